#pragma once

// A test process on whose file systems no folder can be locked (folderlockfilter.h), and another
// launcher of the same computer that holds a game folder through the launcher's own lock meanwhile.

#include "folderlockfilter.h"

#include "os/gamefolderlock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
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
// a launcher does, says "held", "held by the launcher's own lock" (for every user's launchers),
// "held by the launcher's own lock, for this user's launchers only" or "not held: <why>", and keeps
// it until its input closes. -1 otherwise.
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
    switch (lock.ownLockReach()) {
    case VantelSDK::GameFolderLock::Reach::None:
        std::cout << "held" << std::endl;
        break;
    case VantelSDK::GameFolderLock::Reach::Computer:
        std::cout << "held by the launcher's own lock" << std::endl;
        break;
    case VantelSDK::GameFolderLock::Reach::User:
        std::cout << "held by the launcher's own lock, for this user's launchers only" << std::endl;
        break;
    }
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    return 0;
}

// The environment of a launcher with a home and runtime folder of its own below `root` (made here), as
// another user's launcher has.
inline QProcessEnvironment anotherHome(const QString &root)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString home = root + QStringLiteral("/home");
    const QString runtime = root + QStringLiteral("/run");
    QDir().mkpath(home + QStringLiteral("/.config"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), home + QStringLiteral("/.local/state"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    return environment;
}

// Another launcher (this test program as the holder) that holds `folder` until this object ends; with
// `environment`, it runs in that one (another home and runtime folder, say).
class LauncherLockHolder
{
public:
    explicit LauncherLockHolder(const QString &folder,
                                const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
    {
        m_process.setProcessEnvironment(environment);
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

    // What the holder said (holdFolderIfAsked).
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
