/*
 * Sends reads, writes and removals of the saved login to the shared credential queue, all under
 * one target, so callers get no direct result from the store.
 */
#include "savedlogin.h"

#include "credentials/credentialqueue.h"

#include "core/vapplication.h"
#include "settings/sdksettings.h"

namespace VantelSDK::SavedLogin {

QString target()
{
    return VApplication::instance().appAccountName();
}

void read(QObject *context, std::function<void(const CredentialRecord &)> handler)
{
    // The queue's result is dropped here: a handler sees only the record and cannot tell a missing
    // account from a failed read.
    CredentialQueue::instance()->read(target(), context,
                                      [handler = std::move(handler)](const CredentialRecord &record,
                                                                     const CredentialQueue::Result &) { handler(record); });
}

void keep(const QString &login, const QString &password, bool rememberMe)
{
    if (rememberMe)
        CredentialQueue::instance()->write(CredentialRecord{target(), login, password});
    else
        CredentialQueue::instance()->remove(target());
    VApplication::instance().settingsManager()->setRememberMe(rememberMe);
}

void forget()
{
    CredentialQueue::instance()->remove(target());
}

} // namespace VantelSDK::SavedLogin
