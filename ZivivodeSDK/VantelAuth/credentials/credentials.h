#pragma once

#include "credentials/credentialrecord.h"
#include "vantelauth_export.h"

#include <QString>

namespace VantelSDK {

// The helpers wait for the store (up to its time limit): a GUI uses CredentialQueue instead.

// The saved credential of `target`; three empty texts when there is none or it cannot be read.
VANTELAUTH_EXPORT CredentialRecord readCredential(const QString &target);
// Saves the user name and secret under `target`; logs two warnings and gives false on failure.
VANTELAUTH_EXPORT bool writeCredential(const QString &target, const QString &userName, const QString &secret);
VANTELAUTH_EXPORT bool writeCredential(const CredentialRecord &record);
// Removes the credential of `target`; false when it cannot be removed.
VANTELAUTH_EXPORT bool deleteCredential(const QString &target);

// The saved account of launchers from before the launcher project id was part of its target.
constexpr const char *ObsoleteAccountTarget = "VantelZivivode/Account";

} // namespace VantelSDK
