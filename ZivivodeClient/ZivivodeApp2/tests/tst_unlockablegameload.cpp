// The hub's loads and uninstalls of a game whose folder's file system refuses the lock (flock()
// refused for the whole process): they go ahead under the launcher's own lock, and the page is
// told once per game folder and run which launchers that lock does not keep out.

#include "hub/zivivodemanager.h"
#include "uninstall/uninstallcontroller.h"

#include "filelockrefusal.h"
#include "gamesfixture.h"

#include "demogames.h"
#include "demoproject.h"
#include "fakebackend.h"
#include "testutils.h"

#include "core/vapplication.h"
#include "network/httpapirequester.h"
#include "os/folderlockfile.h"
#include "os/vutils.h"
#include "settings/sdksettings.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <sys/stat.h>

using ZivivodeTest::DemoGames;

namespace {

// Runs real installs, repairs and uninstalls of a demo game through ZivivodeManager and checks the
// text that takeGameFolderLockNotice() hands over. Before each test, init() starts the demo
// backend, writes the settings, makes a fresh temporary game folder and loads the games data into
// a new hub; cleanup() takes hub and folder down again. loadToTheEnd() drives one load from start
// to its finished or failed signal, and the tests then take the notice, which is handed out once.
// main() runs the whole class with folder locks refused, and initTestCase() stops the run if that
// could not be arranged.
VantelSDK::SDKSettings *settings()
{
    return VantelSDK::VApplication::instance().settingsManager();
}

const QString Eu = QStringLiteral("eu");

} // namespace

class tst_UnlockableGameLoad : public QObject
{
    Q_OBJECT

    GamesFixture::DemoBackend m_demo;
    // Held by pointers so that init() can give each test and data row a new folder and hub. Since
    // a notice is given once per game folder, a new path keeps one row's notice from silencing the
    // next.
    std::unique_ptr<QTemporaryDir> m_games;
    std::unique_ptr<ZivivodeManager> m_hub;

    // The path ends in a slash, so the tests append file names such as "bin/pocket-orbit" to it
    // directly.
    QString gamePath() const { return m_games->filePath(QStringLiteral("eu/game/")); }
    QString tempPath() const { return m_games->filePath(QStringLiteral("eu/update/")); }

    // The notice, as the page gets it, for the test's game folder.
    QString expectedNotice() const
    {
        // cleanPath() drops the trailing slash of gamePath(), so the notice must name
        // ".../eu/game", not ".../eu/game/". The text ends with a blank so that a row's second
        // sentence can be appended as it is.
        return QStringLiteral("The file system of the game folder %1 does not let the launcher lock the folder. ")
            .arg(VantelSDK::VUtils::isolatedPath(QDir::toNativeSeparators(QDir::cleanPath(gamePath()))));
    }

    // Runs one load and returns true only if it finished without a failure; a timeout gives false
    // as well, but without the warning. The call blocks in a local event loop, which the queued
    // signals and the network need.
    bool loadToTheEnd(ZivivodeManager::ACTION_TYPE type)
    {
        // Both spies exist before startLoad(), so an end that is signalled during that call is not
        // missed.
        QSignalSpy finished(m_hub.get(), &ZivivodeManager::loadingFinished);
        QSignalSpy failed(m_hub.get(), &ZivivodeManager::loadingFailed);
        // The test answers for the page here: when the install actions start, the load is resumed.
        // The queued connection runs resumeLoad() from the event loop, after the emitting code has
        // returned.
        const QMetaObject::Connection consent =
            connect(m_hub->downloadController(), &DownloadController::installActionsStarted, m_hub.get(),
                    &ZivivodeManager::resumeLoad, Qt::QueuedConnection);
        m_hub->setActionType(type);
        m_hub->setCanStartLoad(true);
        // The argument is true for a repair and false for an install.
        m_hub->startLoad(type == ZivivodeManager::REPAIRING);
        const bool ended = QTest::qWaitFor([&] { return !finished.isEmpty() || !failed.isEmpty(); }, 120000);
        // Without this, a second call in the same test, such as the repair after the install,
        // would have two connections and resume its load twice.
        disconnect(consent);
        if (!failed.isEmpty())
            qWarning().noquote() << "The load failed:" << failed.first().first().toString();
        return ended && failed.isEmpty();
    }

private slots:
    void initTestCase()
    {
        // Without the refusal the ordinary folder lock could succeed and the tests would check the
        // wrong path, so the run fails here before any test starts.
        if (!ZivivodeTest::folderLocksRefused)
            QFAIL("a filter of system calls cannot be set here");
        QCoreApplication::setApplicationName(QStringLiteral("UnlockableLoadTest"));
    }

    void init()
    {
        m_demo.start();
        settings()->setCDNLink(m_demo.project->projectConfiguration().value(QStringLiteral("default_cdn")).toString());
        settings()->setP2pEnabled(false);
        m_games = std::make_unique<QTemporaryDir>();
        // The region, paths and current game are set before the hub is constructed and asks for
        // its games data.
        settings()->setRegionCode(DemoGames::PocketOrbitProject, Eu);
        settings()->setGamePath(DemoGames::PocketOrbitProject, Eu, gamePath());
        settings()->setGameTempPath(DemoGames::PocketOrbitProject, Eu, tempPath());
        QVERIFY(QDir().mkpath(gamePath()) && QDir().mkpath(tempPath()));
        // Starts as not installed, so that a true value after loadToTheEnd() can only come from
        // the load.
        settings()->setGameInstalled(DemoGames::PocketOrbitProject, Eu, false);
        settings()->setGameRepairNeed(DemoGames::PocketOrbitProject, Eu, 0);
        settings()->setCurrentGameId(DemoGames::PocketOrbitId);
        settings()->setUserId(QStringLiteral("demo-user-1"));
        m_hub = std::make_unique<ZivivodeManager>();
        m_hub->requester()->authorized({{QStringLiteral("access_token"), QStringLiteral("bearer-of-the-test")}});
        m_hub->requester()->setTransferTimeout(ZivivodeTest::EventTimeout);
        // The spy is set up before the request, and the test goes on only when the games data has
        // arrived.
        QSignalSpy loaded(m_hub.get(), &ZivivodeManager::loadGamesDataFinished);
        m_hub->updateGamesData();
        QVERIFY(loaded.wait(ZivivodeTest::EventTimeout));
        QVERIFY(m_hub->gamesController()->currentGame());
    }

    void cleanup()
    {
        // The hub goes before the folder, so that it never outlives the files it works on.
        m_hub.reset();
        m_games.reset();
    }

    // An install and then a repair, each under the launcher's own lock: the first end tells, the
    // second does not tell again.
    void loadsTellOnce()
    {
        // Nothing is waiting yet, so the notice taken after the install comes from that load.
        QVERIFY(m_hub->takeGameFolderLockNotice().isEmpty());
        QVERIFY(loadToTheEnd(ZivivodeManager::INSTALLING));
        QVERIFY(settings()->gameInstalled(DemoGames::PocketOrbitProject, Eu));
        // Taking the notice also clears it: the next call returns an empty string.
        const QString notice = m_hub->takeGameFolderLockNotice();
        QVERIFY2(notice.startsWith(expectedNotice()), qPrintable(notice));
        QVERIFY2(notice.contains(QLatin1String("not a launcher on another computer that uses the same folder")),
                 qPrintable(notice));
        QVERIFY(m_hub->takeGameFolderLockNotice().isEmpty());

        // A damaged file: the repair goes ahead, and is not told again.
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(tempPath()), ZivivodeTest::EventTimeout);
        // A file of the installed game is overwritten, and its original first lines must be back
        // after the repair.
        const QString start = gamePath() + QStringLiteral("bin/pocket-orbit");
        QVERIFY(ZivivodeTest::writeFile(start, "damaged"));
        QVERIFY(loadToTheEnd(ZivivodeManager::REPAIRING));
        QVERIFY(ZivivodeTest::readFile(start).startsWith("#!/bin/sh\n# Pocket Orbit"));
        QVERIFY(m_hub->takeGameFolderLockNotice().isEmpty());
    }

    // An uninstall that is the first to meet the refused lock tells it, as the page asks at the
    // uninstall's last state (before the game's keys go): which launchers were kept out, those of
    // every user of this computer or, without a usable shared lock folder, only this user's.
    void uninstallTells_data()
    {
        QTest::addColumn<bool>("sharedFolder");
        QTest::addColumn<QString>("keptOut");
        QTest::newRow("shared lock folder")
            << true << "The launcher keeps its other copies on this computer out of the folder while it changes the game, but "
                       "not a launcher on another computer that uses the same folder.";
        QTest::newRow("no usable shared lock folder")
            << false << "The launcher keeps only this user's other launchers out of the folder while it changes the game, "
                        "not the launchers of other users of this computer nor a launcher on another computer that uses "
                        "the same folder.";
    }

    void uninstallTells()
    {
        QFETCH(bool, sharedFolder);
        QFETCH(QString, keptOut);
        const QString locks = m_games->filePath(QStringLiteral("locks"));
        if (sharedFolder) {
            QVERIFY(QDir().mkpath(locks));
            QCOMPARE(::chmod(QFile::encodeName(locks).constData(), 01777), 0);
        }
        // In the second row the variable names a folder that was never created, which makes the
        // shared lock folder unusable.
        qputenv(VantelSDK::FolderLockFile::SharedFolderVariable, QFile::encodeName(locks));
        // The guard also unsets the variable when a failed QVERIFY returns early, so the next row
        // does not inherit it.
        const auto restore = qScopeGuard([] { qunsetenv(VantelSDK::FolderLockFile::SharedFolderVariable); });
        // The installed game is made by hand, two files and the installed flag, so no earlier load
        // can have used up the notice.
        QVERIFY(ZivivodeTest::writeFile(gamePath() + QStringLiteral(".version"), "&game=57"));
        QVERIFY(ZivivodeTest::writeFile(gamePath() + QStringLiteral("data/world.pak"), "world 57"));
        settings()->setGameInstalled(DemoGames::PocketOrbitProject, Eu, true);
        UninstallController *uninstaller = m_hub->uninstallController();
        m_hub->gamesController()->onRegionCodeChanged(Eu);
        uninstaller->onRegionCodeChanged(Eu);
        QString notice;
        // The notice is taken inside the handler, at the finished state; after uninstallFinished
        // it would be too late to match what the page does.
        connect(uninstaller, &UninstallController::uninstallStateChanged, this, [&] {
            if (uninstaller->uninstallState() == UninstallController::STATES_FINISHED)
                notice = m_hub->takeGameFolderLockNotice();
        });
        QSignalSpy uninstalled(uninstaller, &UninstallController::uninstallFinished);
        QVERIFY(uninstaller->startUninstalAsync(false));
        QTRY_COMPARE_WITH_TIMEOUT(uninstalled.size(), 1, ZivivodeTest::EventTimeout);
        QVERIFY(!QFileInfo::exists(gamePath() + QStringLiteral("data/world.pak")));
        // The first sentence and the row's second one must follow each other directly, so a wrong
        // choice of launchers fails the row.
        QVERIFY2(notice.startsWith(expectedNotice() + keptOut), qPrintable(notice));
    }
};

int main(int argc, char **argv)
{
    return ZivivodeTest::execWithFolderLocksRefused<tst_UnlockableGameLoad, QApplication>(argc, argv);
}

#include "tst_unlockablegameload.moc"
