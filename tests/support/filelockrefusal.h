#pragma once

// A test process on whose file systems no folder can be locked (folderlockfilter.h), and another
// launcher of the same computer that holds a game folder through the launcher's own lock meanwhile.

#include "folderlockfilter.h"

#include "os/gamefolderlock.h"

#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QtTest>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

namespace ZivivodeTest {

// Whether the filter is set (refuseFolderLocks()).
inline bool folderLocksRefused = false;

constexpr const char *HoldFolderOption = "--hold-folder";

// The test program started as the holder (`HoldFolderOption <folder>`): takes the folder's lock as
// a launcher does, says "held" (or why not), and keeps it until its input closes. -1 otherwise.
inline int holdFolderIfAsked(int argc, char **argv)
{
    if (argc != 3 || std::strcmp(argv[1], HoldFolderOption) != 0)
        return -1;
    VantelSDK::GameFolderLock lock;
    const VantelSDK::GameFolderLock::State state = lock.tryLock(QString::fromLocal8Bit(argv[2]));
    if (state != VantelSDK::GameFolderLock::State::Locked) {
        std::cout << "not held: " << lock.errorString().toStdString() << std::endl;
        return 1;
    }
    std::cout << (lock.isOwnLock() ? "held by the launcher's own lock" : "held") << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    return 0;
}

// Another launcher (this test program as the holder) that holds `folder` until this object ends.
class LauncherLockHolder
{
public:
    explicit LauncherLockHolder(const QString &folder)
    {
        m_process.start(QCoreApplication::applicationFilePath(), {QLatin1String(HoldFolderOption), folder});
        if (QTest::qWaitFor([this] { return m_process.canReadLine() || m_process.state() == QProcess::NotRunning; },
                            ZivivodeTest::EventTimeout))
            m_answer = QString::fromLocal8Bit(m_process.readLine().trimmed());
        else
            m_answer = QStringLiteral("no answer");
    }
    ~LauncherLockHolder() { release(); }
    LauncherLockHolder(const LauncherLockHolder &) = delete;
    LauncherLockHolder &operator=(const LauncherLockHolder &) = delete;

    // What the holder said: "held", "held by the launcher's own lock" or "not held: <why>".
    QString answer() const { return m_answer; }
    void release()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(ZivivodeTest::EventTimeout)) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

private:
    QProcess m_process;
    QString m_answer;
};

// The main function of a test program whose process cannot lock folders: sets the filter before any
// thread starts, serves as the holder when started as one, else runs the tests of `Test` in an
// `Application`.
template <typename Test, typename Application = QCoreApplication>
int execWithFolderLocksRefused(int argc, char **argv)
{
    folderLocksRefused = refuseFolderLocks();
    if (!folderLocksRefused)
        std::perror("seccomp");
    const int held = holdFolderIfAsked(argc, argv);
    if (held >= 0)
        return held;
    Application application(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace ZivivodeTest
