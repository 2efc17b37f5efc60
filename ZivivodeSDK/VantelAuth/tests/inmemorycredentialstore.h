#pragma once

#include "credentials/credentialstore.h"

#include <QHash>

// Credentials in memory, for tests: made current while it exists.
class InMemoryCredentialStore : public VantelSDK::CredentialStore
{
public:
    InMemoryCredentialStore() { setCurrent(this); }
    ~InMemoryCredentialStore() override { setCurrent(nullptr); }

    bool read(const QString &target, VantelSDK::CredentialRecord &record) override
    {
        ++reads;
        record = m_records.value(target);
        if (!m_records.contains(target)) {
            setLastError(1, QStringLiteral("Entry not found"), true);
            return false;
        }
        setLastError(0, QString());
        return true;
    }

    bool write(const VantelSDK::CredentialRecord &record) override
    {
        m_records.insert(record.target, record);
        setLastError(0, QString());
        return true;
    }

    bool remove(const QString &target) override
    {
        const bool removed = m_records.remove(target) > 0;
        setLastError(removed ? 0 : 1, removed ? QString() : QStringLiteral("Entry not found"), !removed);
        return removed;
    }

    bool contains(const QString &target) const { return m_records.contains(target); }
    VantelSDK::CredentialRecord record(const QString &target) const { return m_records.value(target); }
    void clear() { m_records.clear(); }

    int reads = 0;

private:
    QHash<QString, VantelSDK::CredentialRecord> m_records;
};
