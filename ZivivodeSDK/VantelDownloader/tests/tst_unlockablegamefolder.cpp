#include "enginetestutils.h"
#include "filelockrefusal.h"
#include "os/folderlockfile.h"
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

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A game folder whose file system refuses the lock (flock() refused with ENOLCK, as on an NFS mount
// without its lock service): the launcher keeps the launchers of this computer apart by a lock of its
// own, every user's where the computer's shared lock folder can be used (each test function has a
// private one), and updates, puts back and removes the game as anywhere else.
class TestUnlockableGameFolder : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    QString m_game;
    // The test function's own game folder, shared lock folder and other launcher's home.
    std::unique_ptr<QTemporaryDir> m_case;

    QString caseGame() const { return m_case->filePath(QStringLiteral("game")); }
    QString locks() const { return m_case->filePath(QStringLiteral("locks")); }
    QProcessEnvironment anotherHome() const { return ZivivodeTest::anotherHome(m_case->filePath(QStringLiteral("other"))); }

    // The entries of the shared lock folder that claim the test function's game folder.
    QStringList claims() const
    {
        return QDir(locks()).entryList({QStringLiteral("zivivode-folder-*")}, QDir::AllEntries | QDir::System | QDir::Hidden);
    }

    // The name a launcher of `uid` gives its claim on the test function's game folder.
    QString claimName(uid_t uid) const
    {
        struct stat st {};
        if (::stat(QFile::encodeName(caseGame()).constData(), &st) != 0)
            return QString();
        return QStringLiteral("zivivode-folder-%1-%2.%3.5eed.lock")
            .arg(quint64(st.st_dev), 0, 16)
            .arg(quint64(st.st_ino), 0, 16)
            .arg(uid);
    }

    // A lock on `file` through a description of this process's own, as its launcher holds it; -1 if
    // it cannot be taken. Closing the descriptor lets go.
    static int holdFile(const QString &file)
    {
        const int fd = ::open(QFile::encodeName(file).constData(), O_RDWR | O_CLOEXEC);
        struct flock range {};
        range.l_type = F_WRLCK;
        if (fd >= 0 && ::fcntl(fd, F_OFD_SETLK, &range) != 0) {
            ::close(fd);
            return -1;
        }
        return fd;
    }

private slots:
    void initTestCase()
    {
        if (!ZivivodeTest::folderLocksRefused)
            QFAIL("a filter of system calls cannot be set here");
        m_game = m_root.filePath(QStringLiteral("game"));
        QVERIFY(ZivivodeTest::writeFile(m_game + QStringLiteral("/.version"), "&game=60"));
        QVERIFY(ZivivodeTest::writeFile(m_game + QStringLiteral("/data/world.pak"), "world 60"));
        QVERIFY(QFile::link(m_game, m_root.filePath(QStringLiteral("link"))));
        EngineTest::setBaseFolder(m_root.filePath(QStringLiteral("base")));
        EngineTest::configure(64 * 1024, 1000, 1);
        Vantel::Transactor::applicationPath.clear();
    }

    void init()
    {
        m_case = std::make_unique<QTemporaryDir>();
        QVERIFY(ZivivodeTest::writeFile(caseGame() + QStringLiteral("/.version"), "&game=60"));
        QVERIFY(QDir().mkpath(locks()));
        QCOMPARE(::chmod(QFile::encodeName(locks()).constData(), 01777), 0);
        qputenv(VantelSDK::FolderLockFile::SharedFolderVariable, QFile::encodeName(locks()));
    }

    void cleanup()
    {
        qunsetenv(VantelSDK::FolderLockFile::SharedFolderVariable);
        m_case.reset();
    }

    void launcherLockStandsIn()
    {
        {
            VantelSDK::GameFolderLock lock;
            QCOMPARE(lock.tryLock(m_game), VantelSDK::GameFolderLock::State::Locked);
            QVERIFY(lock.isOwnLock());
            QVERIFY2(lock.errorString().contains(QLatin1String("Can't lock the game folder")), qPrintable(lock.errorString()));
            // Another launcher is kept out, by whatever path it names the folder.
            for (const QString &path : {m_game, m_root.filePath(QStringLiteral("link")), m_game + QStringLiteral("/data/..")}) {
                ZivivodeTest::LauncherLockHolder other(path);
                QVERIFY2(other.answer().startsWith(QLatin1String("not held: Another process works on the game folder")),
                         qPrintable(path + QLatin1String(": ") + other.answer()));
            }
        }
        ZivivodeTest::LauncherLockHolder other(m_root.filePath(QStringLiteral("link")));
        QCOMPARE(other.answer(), QStringLiteral("held by the launcher's own lock"));
        VantelSDK::GameFolderLock lock;
        QCOMPARE(lock.tryLock(m_game), VantelSDK::GameFolderLock::State::Busy);
        // A transaction waits for the other launcher, and changes nothing meanwhile.
        const QMap<QString, QByteArray> before = ZivivodeTest::treeOf(m_game);
        {
            Vantel::Transactor transactor;
            transactor.setGamePath(m_game);
            QSignalSpy error(&transactor, &Vantel::Transactor::error);
            QVERIFY(!transactor.addActions("<actions><action type=\"version\" version=\"61\"/></actions>"));
            QCOMPARE(error.count(), 1);
            QCOMPARE(error.at(0).at(1).toString(), QLatin1String(Vantel::Transactor::GameFolderBusyType));
        }
        QCOMPARE(ZivivodeTest::treeOf(m_game), before);
        other.release();
        QCOMPARE(lock.tryLock(m_game), VantelSDK::GameFolderLock::State::Locked);
    }

    // A launcher with another home and runtime folder, as another user's, is kept out while a
    // transaction holds the folder, and keeps a transaction out while it holds it.
    void launcherOfAnotherHomeIsKeptOut()
    {
        const QProcessEnvironment other = anotherHome();
        {
            Vantel::Transactor transactor;
            transactor.setGamePath(caseGame());
            QVERIFY(transactor.addActions("<actions><action type=\"version\" version=\"61\"/></actions>"));
            ZivivodeTest::LauncherLockHolder holder(caseGame(), other);
            QVERIFY2(holder.answer().startsWith(QLatin1String("not held: Another process works on the game folder")),
                     qPrintable(holder.answer()));
        }
        ZivivodeTest::LauncherLockHolder holder(caseGame(), other);
        QCOMPARE(holder.answer(), QStringLiteral("held by the launcher's own lock"));
        const QMap<QString, QByteArray> before = ZivivodeTest::treeOf(caseGame());
        {
            Vantel::Transactor transactor;
            transactor.setGamePath(caseGame());
            QSignalSpy error(&transactor, &Vantel::Transactor::error);
            QVERIFY(!transactor.addActions("<actions><action type=\"version\" version=\"61\"/></actions>"));
            QCOMPARE(error.count(), 1);
            QCOMPARE(error.at(0).at(1).toString(), QLatin1String(Vantel::Transactor::GameFolderBusyType));
        }
        QCOMPARE(ZivivodeTest::treeOf(caseGame()), before);
    }

    // The claim is a file of this user that every user's launcher can read, whatever the umask, and
    // it goes with the lock.
    void claimFileServesEveryUser()
    {
        const mode_t umaskBefore = ::umask(077);
        VantelSDK::GameFolderLock lock;
        const VantelSDK::GameFolderLock::State state = lock.tryLock(caseGame());
        ::umask(umaskBefore);
        QCOMPARE(state, VantelSDK::GameFolderLock::State::Locked);
        QCOMPARE(lock.ownLockReach(), VantelSDK::GameFolderLock::Reach::Computer);
        const QStringList held = claims();
        QCOMPARE(held.size(), 1);
        QVERIFY2(held.first().startsWith(claimName(::geteuid()).section(QLatin1Char('.'), 0, 1) + QLatin1Char('.')),
                 qPrintable(held.first()));
        struct stat st {};
        QCOMPARE(::lstat(QFile::encodeName(locks() + QLatin1Char('/') + held.first()).constData(), &st), 0);
        QVERIFY(S_ISREG(st.st_mode));
        QCOMPARE(st.st_uid, ::geteuid());
        QCOMPARE(st.st_mode & 07777, mode_t(0644));
        lock.unlock();
        QCOMPARE(claims(), QStringList());
    }

    // What another user can leave or plant in the shared lock folder under a claim's name neither
    // keeps the launcher out nor is followed, waited for or changed; the launcher's own claim still
    // keeps a launcher of another home out. A file of this user that no launcher holds any more
    // (its launcher ended) is removed.
    void plantedEntriesNeitherBlockNorMislead_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("removed");
        QTest::newRow("link to a held file") << "link" << false;
        QTest::newRow("FIFO") << "fifo" << false;
        QTest::newRow("folder") << "folder" << false;
        QTest::newRow("held file claimed for a user who does not own it") << "misnamed" << false;
        QTest::newRow("file of another user that no launcher holds") << "foreign" << false;
        QTest::newRow("file of this user that no launcher holds") << "left over" << true;
    }

    void plantedEntriesNeitherBlockNorMislead()
    {
        QFETCH(QString, entry);
        QFETCH(bool, removed);
        const bool root = ::geteuid() == 0;
        const uid_t someoneElse = root ? 65534 : ::geteuid() + 1;
        const QString target = m_case->filePath(QStringLiteral("held-elsewhere"));
        QVERIFY(ZivivodeTest::writeFile(target, "held"));
        const int targetHold = holdFile(target);
        QVERIFY(targetHold >= 0);
        int plantedHold = -1;
        QString planted;
        if (entry == QLatin1String("link")) {
            planted = locks() + QLatin1Char('/') + claimName(::geteuid());
            QVERIFY(QFile::link(target, planted));
        } else if (entry == QLatin1String("fifo")) {
            planted = locks() + QLatin1Char('/') + claimName(::geteuid());
            QCOMPARE(::mkfifo(QFile::encodeName(planted).constData(), 0666), 0);
        } else if (entry == QLatin1String("folder")) {
            planted = locks() + QLatin1Char('/') + claimName(::geteuid());
            QVERIFY(QDir().mkdir(planted));
        } else if (entry == QLatin1String("misnamed")) {
            // Named for a user who does not own it (and is not root), held meanwhile.
            planted = locks() + QLatin1Char('/') + claimName(root ? 1 : someoneElse);
            QVERIFY(ZivivodeTest::writeFile(planted, QByteArray()));
            if (root)
                QCOMPARE(::chown(QFile::encodeName(planted).constData(), someoneElse, someoneElse), 0);
            plantedHold = holdFile(planted);
            QVERIFY(plantedHold >= 0);
        } else if (entry == QLatin1String("foreign")) {
            if (!root)
                QSKIP("only root can make a file another user owns");
            planted = locks() + QLatin1Char('/') + claimName(someoneElse);
            QVERIFY(ZivivodeTest::writeFile(planted, QByteArray()));
            QCOMPARE(::chown(QFile::encodeName(planted).constData(), someoneElse, someoneElse), 0);
        } else {
            planted = locks() + QLatin1Char('/') + claimName(::geteuid());
            QVERIFY(ZivivodeTest::writeFile(planted, QByteArray()));
        }
        struct stat before {};
        QCOMPARE(::lstat(QFile::encodeName(planted).constData(), &before), 0);
        {
            VantelSDK::GameFolderLock lock;
            QCOMPARE(lock.tryLock(caseGame()), VantelSDK::GameFolderLock::State::Locked);
            QCOMPARE(lock.ownLockReach(), VantelSDK::GameFolderLock::Reach::Computer);
            ZivivodeTest::LauncherLockHolder other(caseGame(), anotherHome());
            QVERIFY2(other.answer().startsWith(QLatin1String("not held: Another process works on the game folder")),
                     qPrintable(other.answer()));
        }
        ::close(targetHold);
        if (plantedHold >= 0)
            ::close(plantedHold);
        struct stat after {};
        if (removed) {
            QCOMPARE(::lstat(QFile::encodeName(planted).constData(), &after), -1);
            QCOMPARE(claims(), QStringList());
            return;
        }
        QCOMPARE(::lstat(QFile::encodeName(planted).constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(ZivivodeTest::readFile(target), QByteArray("held"));
        QCOMPARE(claims(), QStringList{QFileInfo(planted).fileName()});
    }

    // A launcher of another user that holds its claim keeps this one out, and is named.
    void anotherUsersClaimKeepsOut()
    {
        if (::geteuid() != 0)
            QSKIP("only root can make a file another user owns");
        const QString claim = locks() + QLatin1Char('/') + claimName(65534);
        QVERIFY(ZivivodeTest::writeFile(claim, QByteArray()));
        QCOMPARE(::chown(QFile::encodeName(claim).constData(), 65534, 65534), 0);
        const int hold = holdFile(claim);
        QVERIFY(hold >= 0);
        VantelSDK::GameFolderLock lock;
        QCOMPARE(lock.tryLock(caseGame()), VantelSDK::GameFolderLock::State::Busy);
        QVERIFY2(lock.errorString().contains(QLatin1String("uid 65534")), qPrintable(lock.errorString()));
        QCOMPARE(claims(), QStringList{QFileInfo(claim).fileName()});
        ::close(hold);
        QCOMPARE(lock.tryLock(caseGame()), VantelSDK::GameFolderLock::State::Locked);
    }

    // Where the shared lock folder cannot be relied on, the launcher's own lock still keeps this
    // user's launchers out, and says that it keeps out no other user's: another home gets in.
    void unusableSharedFolderKeepsThisUsersLaunchersOnly_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("missing") << "missing";
        QTest::newRow("not sticky") << "0777";
        QTest::newRow("not writable by every user") << "1755";
        QTest::newRow("a link to a shared folder") << "link";
        QTest::newRow("owned by another user") << "foreign";
    }

    void unusableSharedFolderKeepsThisUsersLaunchersOnly()
    {
        QFETCH(QString, folder);
        const QString shared = m_case->filePath(QStringLiteral("shared"));
        if (folder == QLatin1String("link")) {
            QVERIFY(QFile::link(locks(), shared));
        } else if (folder != QLatin1String("missing")) {
            QVERIFY(QDir().mkdir(shared));
            const mode_t mode = folder == QLatin1String("foreign") ? 01777 : mode_t(folder.toUInt(nullptr, 8));
            QCOMPARE(::chmod(QFile::encodeName(shared).constData(), mode), 0);
            if (folder == QLatin1String("foreign")) {
                if (::geteuid() != 0)
                    QSKIP("only root can give a folder to another user");
                QCOMPARE(::chown(QFile::encodeName(shared).constData(), 65534, 65534), 0);
            }
        }
        qputenv(VantelSDK::FolderLockFile::SharedFolderVariable, QFile::encodeName(shared));
        {
            VantelSDK::GameFolderLock lock;
            QCOMPARE(lock.tryLock(caseGame()), VantelSDK::GameFolderLock::State::Locked);
            QCOMPARE(lock.ownLockReach(), VantelSDK::GameFolderLock::Reach::User);
            QVERIFY2(lock.errorString().contains(QLatin1String("only this user's launchers are kept out")),
                     qPrintable(lock.errorString()));
            QVERIFY2(VantelSDK::GameFolderLock::ownLockNote(caseGame()).contains(QLatin1String("keeps only this user's")),
                     qPrintable(VantelSDK::GameFolderLock::ownLockNote(caseGame())));
            ZivivodeTest::LauncherLockHolder sameHome(caseGame());
            QVERIFY2(sameHome.answer().startsWith(QLatin1String("not held: Another process works on the game folder")),
                     qPrintable(sameHome.answer()));
            ZivivodeTest::LauncherLockHolder other(caseGame(), anotherHome());
            QCOMPARE(other.answer(), QStringLiteral("held by the launcher's own lock, for this user's launchers only"));
        }
        QCOMPARE(claims(), QStringList());
        QCOMPARE(QDir(shared).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    void updateProceeds()
    {
        Vantel::Transactor transactor;
        transactor.setGamePath(m_game);
        QSignalSpy error(&transactor, &Vantel::Transactor::error);
        QSignalSpy success(&transactor, &Vantel::Transactor::success);
        QVERIFY(transactor.addActions("<actions><action type=\"version\" version=\"61\"/></actions>"));
        transactor.start();
        QTRY_COMPARE(success.count() + error.count(), 1);
        QVERIFY2(error.isEmpty(), qPrintable(error.isEmpty() ? QString() : error.at(0).at(0).toString()));
        QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/.version")), QByteArray("&game=61"));
    }

    void updateThatDidNotEndIsPutBack()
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
        const Vantel::GameFolderBackup::Outcome outcome = Vantel::Transactor::recoverGameFolder(m_game);
        QVERIFY2(outcome.lockError.isEmpty(), qPrintable(outcome.lockError));
        QVERIFY(outcome.putBack > 0);
        QVERIFY(outcome.failures.isEmpty());
        QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/data/world.pak")), QByteArray("world 60"));
        QVERIFY(!VantelSDK::UpdateJournal::exists(m_game));
    }
};

int main(int argc, char **argv)
{
    return ZivivodeTest::execWithFolderLocksRefused<TestUnlockableGameFolder>(argc, argv);
}

#include "tst_unlockablegamefolder.moc"
