/*
 * Passes three blocking helpers on to whichever store is current and turns its error state into
 * log lines and a plain return value. Each helper asks for the store anew, so a store set between
 * two calls is used from the next one on. The error getters describe the store's last call only,
 * so they must be read before that store is used again.
 */
#include "credentials.h"

#include "credentials/credentialstore.h"

#include <QLoggingCategory>

#include <cstdio>

namespace VantelSDK {

Q_LOGGING_CATEGORY(lcCredentials, "VantelSDK.Auth.Credentials")

CredentialRecord readCredential(const QString &target)
{
    CredentialStore *store = CredentialStore::current();
    CredentialRecord record;
    if (!store->read(target, record)) {
        // Having no record is an ordinary answer, so only other failures are logged.
        if (!store->lastErrorWasNotFound())
            qCWarning(lcCredentials).noquote() << "Cannot read saved credentials:" << store->lastErrorString();
        return CredentialRecord();
    }
    std::fputs("All right!\n", stdout);
    return record;
}

bool writeCredential(const QString &target, const QString &userName, const QString &secret)
{
    return writeCredential(CredentialRecord{target, userName, secret});
}

bool writeCredential(const CredentialRecord &record)
{
    CredentialStore *store = CredentialStore::current();
    if (store->write(record))
        return true;
    qCWarning(lcCredentials).noquote() << "Error while saving credentials: code " + QString::number(store->lastErrorCode());
    qCWarning(lcCredentials).noquote() << "Error while saving credentials: " + store->lastErrorString();
    return false;
}

bool deleteCredential(const QString &target)
{
    CredentialStore *store = CredentialStore::current();
    if (store->remove(target))
        return true;
    if (!store->lastErrorWasNotFound())
        qCWarning(lcCredentials).noquote() << "Cannot remove saved credentials:" << store->lastErrorString();
    return false;
}

} // namespace VantelSDK
