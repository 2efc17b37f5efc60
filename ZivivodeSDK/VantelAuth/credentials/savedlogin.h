#pragma once

#include "credentials/credentialrecord.h"

#include <QString>

#include <functional>

class QObject;

namespace VantelSDK::SavedLogin {

// The target of the login and password of the own login form saved by an earlier sign-in:
// VApplication::appAccountName.
QString target();
// Reads the saved login and password off the GUI thread (CredentialQueue) and hands them to
// `handler` (empty texts when there are none), unless `context` has gone by then.
void read(QObject *context, std::function<void(const CredentialRecord &)> handler);
// After a successful sign-in: the login and password are kept only for a user who asked to be
// remembered, an earlier saved account goes otherwise; the choice is stored in the settings at
// once, the account off the GUI thread.
void keep(const QString &login, const QString &password, bool rememberMe);
void forget();

} // namespace VantelSDK::SavedLogin
