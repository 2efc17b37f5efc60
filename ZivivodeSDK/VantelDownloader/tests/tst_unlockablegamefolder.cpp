#include "enginetestutils.h"
#include "os/gamefolderlock.h"
#include "os/updatejournal.h"
#include "testutils.h"
#include "transactor/gamefolderbackup.h"
#include "transactor/transactor.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstddef>
#include <cstdio>

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

namespace {

// The process from here on sees every flock() refused with ENOLCK, as on a file system whose locks
// are not served (an NFS mount without its lock service).
bool refuseFileLocks()
{
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_flock, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (ENOLCK & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

bool g_refused = false;

} // namespace

// A game folder whose file system refuses the lock: the launcher changes nothing there (it could
// not keep another launcher out meanwhile) and says so, instead of going on unlocked.
class TestUnlockableGameFolder : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    QString m_game;

private slots:
    void initTestCase()
    {
        if (!g_refused)
            QSKIP("a filter of system calls cannot be set here");
        m_game = m_root.filePath(QStringLiteral("game"));
        QVERIFY(ZivivodeTest::writeFile(m_game + QStringLiteral("/.version"), "&game=60"));
        QVERIFY(ZivivodeTest::writeFile(m_game + QStringLiteral("/data/world.pak"), "world 60"));
        EngineTest::setBaseFolder(m_root.filePath(QStringLiteral("base")));
        EngineTest::configure(64 * 1024, 1000, 1);
        Vantel::Transactor::applicationPath.clear();
    }

    void lockIsUnsupported()
    {
        VantelSDK::GameFolderLock lock;
        QCOMPARE(lock.tryLock(m_game), VantelSDK::GameFolderLock::State::Unsupported);
        QVERIFY2(lock.errorString().contains(QLatin1String("Can't lock the game folder")), qPrintable(lock.errorString()));
        QVERIFY(!lock.isLocked());
    }

    void transactionIsRefused()
    {
        const QMap<QString, QByteArray> before = ZivivodeTest::treeOf(m_game);
        Vantel::Transactor transactor;
        transactor.setGamePath(m_game);
        QSignalSpy error(&transactor, &Vantel::Transactor::error);
        QVERIFY(!transactor.addActions("<actions><action type=\"version\" version=\"61\"/></actions>"));
        QCOMPARE(error.count(), 1);
        QCOMPARE(error.at(0).at(1).toString(), QLatin1String(Vantel::Transactor::GameFolderUnlockableType));
        QVERIFY2(error.at(0).at(0).toString().startsWith(QLatin1String("The launcher could not lock the game folder")),
                 qPrintable(error.at(0).at(0).toString()));
        QVERIFY(Vantel::Transactor::isGameFolderRefusal(error.at(0).at(1).toString()));
        transactor.start();
        QCOMPARE(ZivivodeTest::treeOf(m_game), before);
    }

    void updateThatDidNotEndIsNotPutBack()
    {
        const QString patch = m_root.filePath(QStringLiteral("patch"));
        const QJsonArray rules{QJsonObject{{QStringLiteral("rule"), QStringLiteral("copy")},
                                           {QStringLiteral("relative_path"), QStringLiteral("data/world.pak")}}};
        QVERIFY(ZivivodeTest::writeFile(patch + QStringLiteral("/patchRules.json"), QJsonDocument(rules).toJson()));
        {
            Vantel::GameFolderBackup backup(m_game);
            QString error;
            QVERIFY2(backup.keepForPatch(m_game, patch, [](const QString &path) { return path; }, {}, &error),
                     qPrintable(error));
            QVERIFY(QFile::remove(m_game + QStringLiteral("/data/world.pak")));
            QVERIFY(ZivivodeTest::writeFile(m_game + QStringLiteral("/data/world.pak"), "world 61"));
        }
        const QMap<QString, QByteArray> before = ZivivodeTest::treeOf(m_game);
        const Vantel::GameFolderBackup::Outcome outcome = Vantel::Transactor::recoverGameFolder(m_game);
        QVERIFY(!outcome.lockError.isEmpty());
        QCOMPARE(outcome.putBack, 0);
        QCOMPARE(ZivivodeTest::treeOf(m_game), before);
        QVERIFY(VantelSDK::UpdateJournal::exists(m_game));
    }
};

int main(int argc, char **argv)
{
    // Before any thread starts: each inherits the filter.
    g_refused = refuseFileLocks();
    if (!g_refused)
        std::perror("seccomp");
    QCoreApplication application(argc, argv);
    TestUnlockableGameFolder test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_unlockablegamefolder.moc"
