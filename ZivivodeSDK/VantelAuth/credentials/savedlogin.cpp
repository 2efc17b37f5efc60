#include "savedlogin.h"

#include "credentials/credentials.h"

#include "core/vapplication.h"
#include "settings/sdksettings.h"

namespace VantelSDK::SavedLogin {

namespace {

QString target()
{
    return VApplication::instance().appAccountName();
}

} // namespace

CredentialRecord read()
{
    return readCredential(target());
}

void keep(const QString &login, const QString &password, bool rememberMe)
{
    if (rememberMe)
        writeCredential(target(), login, password);
    else
        deleteCredential(target());
    VApplication::instance().settingsManager()->setRememberMe(rememberMe);
}

void forget()
{
    deleteCredential(target());
}

} // namespace VantelSDK::SavedLogin
