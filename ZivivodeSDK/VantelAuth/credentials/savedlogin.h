#pragma once

#include "credentials/credentialrecord.h"

#include <QString>

namespace VantelSDK::SavedLogin {

// The login and password of the own login form saved by an earlier sign-in (target
// VApplication::appAccountName); empty when there are none.
CredentialRecord read();
// After a successful sign-in: the login and password are kept only for a user who asked to be
// remembered, an earlier saved account goes otherwise; the choice is stored in the settings.
void keep(const QString &login, const QString &password, bool rememberMe);
void forget();

} // namespace VantelSDK::SavedLogin
