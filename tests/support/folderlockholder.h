#pragma once

#include <QProcess>
#include <QString>
#include <QtTest>

namespace ZivivodeTest {

// Another process that holds a game folder's lock (flock on the folder, as a launcher does) until
// this object ends: flock(1) takes it, then its command waits for its input to close.
class FolderLockHolder
{
public:
    explicit FolderLockHolder(const QString &folder)
    {
        m_process.start(QStringLiteral("flock"),
                        {QStringLiteral("--exclusive"), QStringLiteral("--close"), folder, QStringLiteral("sh"),
                         QStringLiteral("-c"), QStringLiteral("echo held; exec cat >/dev/null")});
        m_held = QTest::qWaitFor([this] { return m_process.canReadLine() || m_process.state() == QProcess::NotRunning; },
                                 120000)
            && m_process.readLine().trimmed() == "held";
    }
    ~FolderLockHolder() { release(); }
    FolderLockHolder(const FolderLockHolder &) = delete;
    FolderLockHolder &operator=(const FolderLockHolder &) = delete;

    bool isHeld() const { return m_held; }
    // Ends the holder; the lock is free once this returns.
    void release()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(120000)) {
            m_process.kill();
            m_process.waitForFinished();
        }
        m_held = false;
    }

private:
    QProcess m_process;
    bool m_held = false;
};

} // namespace ZivivodeTest
