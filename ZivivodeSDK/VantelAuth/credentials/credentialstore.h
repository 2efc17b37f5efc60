#pragma once

#include "credentials/credentialrecord.h"
#include "vantelauth_export.h"

#include <QString>

namespace VantelSDK {

// Where saved credentials live: one record per target. Synchronous: a GUI reaches it through
// CredentialQueue, whose thread makes every call; a program without a GUI may call it on one thread.
class VANTELAUTH_EXPORT CredentialStore
{
public:
    virtual ~CredentialStore();

    // The record of `target` in `record`; false (and an empty record) when there is none or it
    // cannot be read.
    virtual bool read(const QString &target, CredentialRecord &record) = 0;
    // Writes the record over any earlier one of its target.
    virtual bool write(const CredentialRecord &record) = 0;
    // Removes the record of `target`; false when it cannot be removed.
    virtual bool remove(const QString &target) = 0;

    // The failure of the last call: the store's code (0 after a success) and its text.
    int lastErrorCode() const { return m_lastErrorCode; }
    QString lastErrorString() const { return m_lastErrorString; }
    // The last read or remove failed only because the target has no record.
    bool lastErrorWasNotFound() const { return m_notFound; }

    // The store the credential helpers use: the Secret Service unless one was set.
    static CredentialStore *current();
    // Makes `store` (not owned; it must outlive its use) the current one; null restores the
    // Secret Service.
    static void setCurrent(CredentialStore *store);

protected:
    void setLastError(int code, const QString &text, bool notFound = false);

private:
    int m_lastErrorCode = 0;
    QString m_lastErrorString;
    bool m_notFound = false;
};

} // namespace VantelSDK
