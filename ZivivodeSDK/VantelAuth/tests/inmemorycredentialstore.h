#pragma once

#include "credentials/credentialqueue.h"
#include "credentials/credentialstore.h"

#include <QElapsedTimer>
#include <QHash>
#include <QStringList>
#include <QMutex>
#include <QMutexLocker>
#include <QTest>

#include <atomic>

// Credentials in memory, for tests: made current while it exists. The credential queue calls it on
// its own thread; the test reads it on its own, once the calls asked for so far have ended.
// Failing writes or reads stand in for a locked keyring.
class InMemoryCredentialStore : public VantelSDK::CredentialStore
{
public:
    InMemoryCredentialStore() { setCurrent(this); }
    ~InMemoryCredentialStore() override
    {
        // The calls still queued use this store: they are made first.
        VantelSDK::CredentialQueue::instance()->flush(30000);
        setCurrent(nullptr);
    }

    // Runs the event loop until every credential call asked for so far has ended.
    static bool waitForQueue(int timeoutMs = 30000)
    {
        bool done = false;
        QObject context;
        VantelSDK::CredentialQueue::instance()->whenDone(&context, [&done] { done = true; });
        QElapsedTimer clock;
        clock.start();
        while (!done && clock.elapsed() < timeoutMs)
            QTest::qWait(5);
        return done;
    }

    bool read(const QString &target, VantelSDK::CredentialRecord &record) override
    {
        QMutexLocker locker(&m_mutex);
        m_readTargets.append(target);
        if (failReads) {
            record = VantelSDK::CredentialRecord();
            setLastError(2, QStringLiteral("The collection is locked"));
            return false;
        }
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
        QMutexLocker locker(&m_mutex);
        if (failWrites) {
            setLastError(2, QStringLiteral("The collection is locked"));
            return false;
        }
        m_records.insert(record.target, record);
        setLastError(0, QString());
        return true;
    }

    bool remove(const QString &target) override
    {
        QMutexLocker locker(&m_mutex);
        const bool removed = m_records.remove(target) > 0;
        setLastError(removed ? 0 : 1, removed ? QString() : QStringLiteral("Entry not found"), !removed);
        return removed;
    }

    // What the store holds once the credential calls asked for so far have ended.
    bool contains(const QString &target) const
    {
        waitForQueue();
        QMutexLocker locker(&m_mutex);
        return m_records.contains(target);
    }
    VantelSDK::CredentialRecord record(const QString &target) const
    {
        waitForQueue();
        QMutexLocker locker(&m_mutex);
        return m_records.value(target);
    }
    // The targets read so far, in order.
    QStringList readTargets() const
    {
        waitForQueue();
        QMutexLocker locker(&m_mutex);
        return m_readTargets;
    }
    void clear()
    {
        QMutexLocker locker(&m_mutex);
        m_records.clear();
    }

    std::atomic<bool> failWrites{false};
    std::atomic<bool> failReads{false};

private:
    mutable QMutex m_mutex;
    QHash<QString, VantelSDK::CredentialRecord> m_records;
    QStringList m_readTargets;
};
