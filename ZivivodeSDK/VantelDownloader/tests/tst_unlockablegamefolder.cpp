#include "enginetestutils.h"
#include "filelockrefusal.h"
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

// A game folder whose file system refuses the lock (flock() refused with ENOLCK, as on an NFS mount
// without its lock service): the launcher keeps its own launchers apart by a lock of its own, and
// updates, puts back and removes the game as anywhere else.
class TestUnlockableGameFolder : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    QString m_game;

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
