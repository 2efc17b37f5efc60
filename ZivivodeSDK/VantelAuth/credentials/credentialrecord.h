#pragma once

#include <QString>

namespace VantelSDK {

// One saved credential: the target it is kept under, a user name and a secret.
struct CredentialRecord
{
    QString target;
    QString userName;
    QString secret;
};

} // namespace VantelSDK
