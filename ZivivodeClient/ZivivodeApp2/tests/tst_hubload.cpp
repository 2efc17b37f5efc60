// The hub's load side through its QML-invokable methods: a demo game installed over HTTP from the
// demo project on a loopback backend by the real engine, paused, stopped, failed, checked for
// updates, played and uninstalled, and the hub's answers about disk space and the game's store
// links.

#include "hub/zivivodemanager.h"
#include "regions/regionscontroller.h"
#include "uninstall/uninstallcontroller.h"
#include "system/sleepinhibitor.h"
#include "games/gameshortcut.h"

#include "fakeloginmanager.h"
#include "gamesfixture.h"
#include "testuserattributes.h"

#include "demoengine.h"
#include "demogames.h"
#include "demoproject.h"
#include "fakebackend.h"
#include "folderlockholder.h"
#include "logcapture.h"
#include "markingtranslator.h"
#include "testutils.h"

#include "engine/installengine.h"

#include "archive/lib7z/qiodeviceoutstream.h"

#include "config/configmanager.h"
#include "core/vapplication.h"
#include "network/httpapirequester.h"
#include "os/updatejournal.h"
#include "settings/sdksettings.h"
#include "transactor/gamefolderbackup.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QProcess>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

using ZivivodeTest::DemoEngine;
using ZivivodeTest::DemoGames;

namespace {

VantelSDK::SDKSettings *settings()
{
    return VantelSDK::VApplication::instance().settingsManager();
}

const QString Eu = QStringLiteral("eu");

// What an update of build 60 to 61 leaves in `game` (ending in "/") when the launcher is killed
// in the middle of it: the journal the engine wrote before its patch, then the patched files.
void leaveUpdateJournal(const QString &game)
{
    QTemporaryDir patch;
    QVERIFY(ZivivodeTest::writeFile(game + QStringLiteral(".version"), "&game=60"));
    QVERIFY(ZivivodeTest::writeFile(game + QStringLiteral("bin/pocket-orbit"), "old build"));
    const QJsonArray rules{QJsonObject{{QStringLiteral("rule"), QStringLiteral("copy")},
                                       {QStringLiteral("relative_path"), QStringLiteral("bin/pocket-orbit")}}};
    QVERIFY(ZivivodeTest::writeFile(patch.filePath(QStringLiteral("patchRules.json")), QJsonDocument(rules).toJson()));
    Vantel::GameFolderBackup backup(game);
    QString error;
    QVERIFY2(backup.keepForPatch(
                 game, patch.path(), [](const QString &path) { return path; }, {}, &error),
             qPrintable(error));
    // A patch replaces files, it never writes into them (the journal holds their links).
    for (const auto &file : {qMakePair(QStringLiteral(".version"), QByteArray("&game=61")),
                             qMakePair(QStringLiteral("bin/pocket-orbit"), QByteArray("new build"))}) {
        QVERIFY(ZivivodeTest::writeFile(game + file.first + QStringLiteral(".new"), file.second));
        QVERIFY(::rename(QFile::encodeName(game + file.first + QStringLiteral(".new")).constData(),
                         QFile::encodeName(game + file.first).constData()) == 0);
    }
}

// Holds the global thread pool's only thread, so that a folder operation started meanwhile waits
// (and its controller stays busy) until open().
class PoolGate
{
public:
    PoolGate()
        : m_maxThreads(QThreadPool::globalInstance()->maxThreadCount())
    {
        QThreadPool::globalInstance()->waitForDone();
        QThreadPool::globalInstance()->setMaxThreadCount(1);
        QThreadPool::globalInstance()->start([this] { m_gate.acquire(); });
    }
    ~PoolGate()
    {
        open();
        QThreadPool::globalInstance()->waitForDone();
        QThreadPool::globalInstance()->setMaxThreadCount(m_maxThreads);
    }
    void open()
    {
        if (!m_opened.exchange(true))
            m_gate.release();
    }

private:
    int m_maxThreads;
    QSemaphore m_gate;
    std::atomic<bool> m_opened{false};
};

} // namespace

class tst_HubLoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void installsPocketOrbit_data();
    void installsPocketOrbit();
    void playsAndUninstalls();
    void repairedGamePlays();
    void pauseHoldsTheTransfer();
    void stopOfAFirstInstallLeavesNothing();
    void stopOfAnUpdateKeepsTheGame();
    void failureRemovesOnlyTheLoadedGame();
    void failedFirstInstallLeavesNothing_data();
    void failedFirstInstallLeavesNothing();
    void installRefusedBeforeItWrites();
    void notEnoughSpace();
    void periodicCheck_data();
    void periodicCheck();
    void isEnoughSpaceWhileSizesAreMeasured();
    void disabledUpdatesSayWhy();
    void loadWaitsWhileFilesAreRemoved();
    void splitBuildWaitsForConsent();
    void uninstallRemovesTheFoldersItMade_data();
    void uninstallRemovesTheFoldersItMade();
    void sleepAndWake_data();
    void sleepAndWake();
    void sleepLockOnlyDuringALoad();
    void storeLinks_data();
    void storeLinks();
    void stoppedInstallOfARegionKeepsTheMenuEntryOfAnother_data();
    void stoppedInstallOfARegionKeepsTheMenuEntryOfAnother();
    void failedInstallOfARegionLeavesTheMenuEntryOnAnother_data();
    void failedInstallOfARegionLeavesTheMenuEntryOnAnother();
    void menuEntryLeftOnARegionNotInstalledIsFitted_data();
    void menuEntryLeftOnARegionNotInstalledIsFitted();
    void menuEntryOfARegionLoadedAgainStays();
    void linkLeavesTheRegionOfALoad();
    void failedUpdateLeavesARepairNeed_data();
    void failedUpdateLeavesARepairNeed();
    void stoppedUpdateThatCouldNotPutFilesBack();
    void repairNeedSetAtAnyTime();
    void interruptedUpdateIsPutBackFirst_data();
    void interruptedUpdateIsPutBackFirst();
    void interruptedRepairWaitsForARepair();
    void repairRefusedWhileAnotherLauncherWrites();
    void untrustedJournalIsLeftAlone_data();
    void untrustedJournalIsLeftAlone();
    void strandedFirstInstallGoesOn_data();
    void strandedFirstInstallGoesOn();
    void loadEndedAfterItsStampIsWhole_data();
    void loadEndedAfterItsStampIsWhole();

private:
    // A hub signed in to the demo project with Pocket Orbit as its current game, installed into
    // m_games/eu/ when asked to.
    void makeHub();
    // Pocket Orbit's build of the split region installed from the project's content host, where its
    // updates come from too (the content host stays set until the case's end).
    bool installSplitBuild();
    Game *currentGame() const { return m_hub->gamesController()->currentGame(); }
    QString gamePath(const QString &region = Eu) const { return m_games->filePath(region + QStringLiteral("/game/")); }
    QString tempPath(const QString &region = Eu) const { return m_games->filePath(region + QStringLiteral("/update/")); }
    void useFolders(qlonglong project, const QString &region);
    // Starts a load of the current game of type `type` and waits for its first bytes on disk.
    void startPacedLoad(ZivivodeManager::ACTION_TYPE type);
    QString partialPath() const { return tempPath() + QStringLiteral("game.7z_download"); }
    qint64 partialSize() const { return QFileInfo(partialPath()).size(); }
    static QStringList filesBelow(const QString &folder);
    // Pocket Orbit's menu entry, and the link of its page in a region.
    static QString menuEntry();
    QString pageLink(const QString &region) const;
    // The update service answers with a build no disk can take.
    void expectABuildTooLarge();
    // Loads the games' regions: Pocket Orbit's stored one, Europe, becomes current.
    void loadRegions();
    // Runs a load of the current game to its end, agreeing to its installers; true when it
    // finished.
    bool loadToTheEnd(ZivivodeManager::ACTION_TYPE type);
    // What loadAction() said whenever loadToTheEnd's load halted before its installers.
    QList<int> m_actionsAtConsent;
    // The settings file as it is saved.
    static QByteArray savedSettings();
    // The files of Pocket Orbit's build below `folder` that differ from the build's.
    static QStringList differingFiles(const QString &folder);
    // The GET requests of the build's archive so far.
    int archiveRequests() const;

    GamesFixture::DemoBackend m_demo;
    std::unique_ptr<QTemporaryDir> m_games;
    // The content host setting installSplitBuild() replaced, put back at the case's end.
    QString m_savedCdn;
    bool m_cdnSaved = false;
    std::unique_ptr<ZivivodeManager> m_hub;
};

void tst_HubLoad::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("HubLoadTest"));
}

void tst_HubLoad::init()
{
    m_demo.start();
    // The content host of this test's backend, not one an earlier test left behind: a link to a
    // backend that is gone is only given up after the download's network time-out.
    settings()->setCDNLink(m_demo.project->projectConfiguration().value(QStringLiteral("default_cdn")).toString());
    settings()->setP2pEnabled(false);
    m_games = std::make_unique<QTemporaryDir>();
    useFolders(DemoGames::PocketOrbitProject, Eu);
    useFolders(DemoGames::LanternKeepProject, QString());
    settings()->setGameInstalled(DemoGames::PocketOrbitProject, Eu, false);
    settings()->setGameInstalled(DemoGames::LanternKeepProject, QString(), false);
    for (const QString &region : {Eu, QString::fromLatin1(DemoEngine::SplitRegion)})
        settings()->setGameRepairNeed(DemoGames::PocketOrbitProject, region, 0);
    settings()->setGameRepairNeed(DemoGames::LanternKeepProject, QString(), 0);
    settings()->setCurrentGameId(DemoGames::PocketOrbitId);
    settings()->setUserId(QStringLiteral("demo-user-1"));
    makeHub();
}

void tst_HubLoad::cleanup()
{
    if (m_hub && m_hub->isLoadRunning()) {
        QSignalSpy stopped(m_hub->downloadController(), &DownloadController::stopped);
        m_hub->stopLoad();
        stopped.wait(ZivivodeTest::EventTimeout);
    }
    m_hub.reset();
    m_games.reset();
    if (m_cdnSaved) {
        settings()->setCDNLink(m_savedCdn);
        m_cdnSaved = false;
    }
}

bool tst_HubLoad::installSplitBuild()
{
    if (!m_cdnSaved) {
        m_savedCdn = settings()->cdnLink();
        m_cdnSaved = true;
    }
    settings()->setCDNLink(m_demo.project->projectConfiguration().value(QStringLiteral("default_cdn")).toString());
    useFolders(DemoGames::PocketOrbitProject, QLatin1String(DemoEngine::SplitRegion));
    return !QTest::currentTestFailed() && loadToTheEnd(ZivivodeManager::INSTALLING);
}

void tst_HubLoad::useFolders(qlonglong project, const QString &region)
{
    settings()->setRegionCode(project, region);
    const QString folder = region.isEmpty() ? QStringLiteral("default") : region;
    settings()->setGamePath(project, region, gamePath(folder));
    settings()->setGameTempPath(project, region, tempPath(folder));
    QVERIFY(QDir().mkpath(gamePath(folder)));
    QVERIFY(QDir().mkpath(tempPath(folder)));
}

void tst_HubLoad::makeHub()
{
    m_hub = std::make_unique<ZivivodeManager>();
    m_hub->requester()->authorized({{QStringLiteral("access_token"), QStringLiteral("bearer-of-the-test")}});
    // The backend's answers may take as long as the test's waits on a busy machine.
    m_hub->requester()->setTransferTimeout(ZivivodeTest::EventTimeout);
    // Play time goes to the demo backend's user attributes.
    m_hub->gamesController()->setUserAttributesFactory(
        [requester = m_hub->requester()](Game *game) { return new TestUserAttributes(requester, game); });
    QSignalSpy loaded(m_hub.get(), &ZivivodeManager::loadGamesDataFinished);
    m_hub->updateGamesData();
    QVERIFY(loaded.wait(ZivivodeTest::EventTimeout));
    QVERIFY(currentGame());
    QCOMPARE(currentGame()->publisherProjectId(), DemoGames::PocketOrbitProject);
}

void tst_HubLoad::startPacedLoad(ZivivodeManager::ACTION_TYPE type)
{
    m_demo.project->engine()->setCdnRate(1024 * 1024);
    m_hub->setCanStartLoad(true);
    m_hub->setActionType(type);
    m_hub->startLoad(false);
    // Each step in turn, however long a busy machine takes over them: the update service asked,
    // the transfer begun, then at least one whole block (a pause keeps the blocks, not the bytes
    // of one under way).
    QTRY_VERIFY_WITH_TIMEOUT(!m_demo.backend->requests("GET", QStringLiteral("/updates")).isEmpty(), ZivivodeTest::EventTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(partialPath()), ZivivodeTest::EventTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(ZivivodeTest::verifiedDownloadSize(partialPath()) > 0, ZivivodeTest::EventTimeout);
}

QStringList tst_HubLoad::filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

QString tst_HubLoad::menuEntry()
{
    return GameShortcut::shortcutFolder(VantelSDK::VApplication::instance().configManager()->productName())
        + QStringLiteral("Pocket Orbit.desktop");
}

QString tst_HubLoad::pageLink(const QString &region) const
{
    return GameShortcut::deepLink(VantelSDK::VApplication::instance().configManager()->zivivodeProjectId(),
                                  DemoGames::PocketOrbitId, region);
}

void tst_HubLoad::expectABuildTooLarge()
{
    m_demo.backend->expect("GET", QStringLiteral("/updates"),
                           ZivivodeTest::FakeReply::ok(
                               "<actions><action type=\"extracted_size\" data_size=\"9000000000000000\"/>"
                               "<action type=\"extract\" file=\"$temp_path/x.7z\" to=\"$game_path\"/></actions>"));
}

void tst_HubLoad::loadRegions()
{
    QSignalSpy regions(m_hub->regionsController(), &RegionsController::loadRegionsListFinished);
    m_hub->regionsController()->loadRegionsList(m_hub->gamesController()->allGamesModel()->rawList());
    QVERIFY(regions.wait(ZivivodeTest::EventTimeout));
    QCOMPARE(m_hub->regionsController()->currentRegion().regionCode(), Eu);
}

bool tst_HubLoad::loadToTheEnd(ZivivodeManager::ACTION_TYPE type)
{
    QSignalSpy finished(m_hub.get(), &ZivivodeManager::loadingFinished);
    QSignalSpy failed(m_hub.get(), &ZivivodeManager::loadingFailed);
    const QMetaObject::Connection consent = connect(m_hub->downloadController(), &DownloadController::installActionsStarted,
                                                    m_hub.get(), &ZivivodeManager::resumeLoad, Qt::QueuedConnection);
    const QMetaObject::Connection action = connect(m_hub->downloadController(), &DownloadController::installActionsStarted,
                                                   this, [this] { m_actionsAtConsent << m_hub->loadAction(); });
    m_hub->setActionType(type);
    m_hub->setCanStartLoad(true);
    m_hub->startLoad(type == ZivivodeManager::REPAIRING);
    const bool ended = QTest::qWaitFor([&] { return !finished.isEmpty() || !failed.isEmpty(); }, 120000);
    disconnect(consent);
    disconnect(action);
    if (!failed.isEmpty())
        qWarning().noquote() << "The load failed:" << failed.first().first().toString();
    return ended && failed.isEmpty();
}

QByteArray tst_HubLoad::savedSettings()
{
    if (!QTest::qWaitFor([] { return !settings()->hasPendingChanges(); }, ZivivodeTest::EventTimeout))
        return QByteArray();
    return ZivivodeTest::readFile(settings()->rootPath() + QStringLiteral("zivivode_settings.ini"));
}

QStringList tst_HubLoad::differingFiles(const QString &folder)
{
    QStringList differing;
    const QMap<QString, QByteArray> files = DemoEngine::files();
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        if (ZivivodeTest::readFile(folder + it.key()) != it.value())
            differing << it.key();
    }
    return differing;
}

int tst_HubLoad::archiveRequests() const
{
    int count = 0;
    for (const auto &request : m_demo.backend->requests())
        count += request.method == "GET" && request.path.endsWith(QLatin1String("/game.7z")) ? 1 : 0;
    return count;
}

void tst_HubLoad::installsPocketOrbit_data()
{
    QTest::addColumn<QString>("extractor");
    QTest::newRow("both stages in turn") << QString();
    QTest::newRow("in process") << QStringLiteral("wrapper");
    QTest::newRow("7-Zip program") << QStringLiteral("process");
}

void tst_HubLoad::installsPocketOrbit()
{
    QFETCH(QString, extractor);
    m_demo.project->engine()->setExtractor(extractor);
    QSignalSpy started(m_hub.get(), &ZivivodeManager::loadingStarted);
    QSignalSpy finished(m_hub.get(), &ZivivodeManager::loadingFinished);
    QSignalSpy failed(m_hub.get(), &ZivivodeManager::loadingFailed);
    QStringList phases;
    connect(m_hub.get(), &ZivivodeManager::phaseChanged, this, [&phases](const QString &phase) {
        if (!phase.isEmpty() && !phases.contains(phase))
            phases << phase;
    });

    m_hub->setActionType(ZivivodeManager::INSTALLING);
    m_hub->setCanStartLoad(true);
    QVERIFY(m_hub->canStartLoad());
    m_hub->startLoad(false);
    QCOMPARE(started.size(), 1);
    QVERIFY(m_hub->actionInProgress());
    QVERIFY(finished.wait(ZivivodeTest::EventTimeout));
    QVERIFY2(failed.isEmpty(), failed.isEmpty() ? "" : qPrintable(failed.at(0).at(0).toString()));
    QVERIFY2(phases.size() >= 2, qPrintable(phases.join(QLatin1Char(','))));
    QVERIFY(!m_hub->actionInProgress());
    QCOMPARE(m_hub->actionType(), int(ZivivodeManager::NONE));

    const QMap<QString, QByteArray> files = DemoEngine::files();
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        QVERIFY2(ZivivodeTest::readFile(gamePath() + it.key()) == it.value(), qPrintable(it.key()));
    QCOMPARE(QFileInfo(gamePath() + QStringLiteral("bin/pocket-orbit")).permissions() & 0x7777,
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser
                 | QFileDevice::WriteUser | QFileDevice::ExeUser | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                 | QFileDevice::ReadOther | QFileDevice::ExeOther);
    QVERIFY(ZivivodeTest::readFile(gamePath() + QStringLiteral(".version")).contains("&game=57"));
    QVERIFY(settings()->gameInstalled(DemoGames::PocketOrbitProject, Eu));
    QVERIFY(m_hub->gamesController()->gameInstalled());
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(tempPath()), ZivivodeTest::EventTimeout);

    // Build 58 is published: the installed build 57 has an update.
    QSignalSpy checked(m_hub.get(), &ZivivodeManager::checkUpdatesFinished);
    m_hub->checkUpdates();
    QCOMPARE(m_hub->phase(), QStringLiteral("checking_updates"));
    QVERIFY(checked.wait(ZivivodeTest::EventTimeout));
    QCOMPARE(checked.at(0).at(0).toString(), Eu);
    QCOMPARE(checked.at(0).at(1).toLongLong(), DemoGames::PocketOrbitId);
    QCOMPARE(checked.at(0).at(2).toBool(), true);
    QVERIFY(m_hub->hasUpdates(DemoGames::PocketOrbitId, Eu));
    QVERIFY(m_hub->phase().isEmpty());
    QVERIFY(m_hub->isCheckUpdateTimerActive());
}

void tst_HubLoad::playsAndUninstalls()
{
    QSignalSpy finished(m_hub.get(), &ZivivodeManager::loadingFinished);
    m_hub->setActionType(ZivivodeManager::INSTALLING);
    m_hub->setCanStartLoad(true);
    m_hub->startLoad(false);
    QVERIFY(finished.wait(ZivivodeTest::EventTimeout));
    QVERIFY(m_hub->gameInstalled());
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(tempPath()), ZivivodeTest::EventTimeout);

    // The game runs with its folder as working folder and writes to the launcher's standard output.
    QTemporaryDir outputFolder;
    const QString outputFile = outputFolder.filePath(QStringLiteral("stdout.txt"));
    fflush(stdout);
    const int savedStdout = dup(STDOUT_FILENO);
    const int output = ::open(QFile::encodeName(outputFile).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    QVERIFY(savedStdout >= 0 && output >= 0);
    dup2(output, STDOUT_FILENO);
    ::close(output);
    QSignalSpy active(m_hub.get(), &ZivivodeManager::GameProcessIsActiveChanged);
    m_hub->startGame();
    const bool ended = QTest::qWaitFor([&active] { return active.size() >= 2; }, ZivivodeTest::EventTimeout);
    fflush(stdout);
    dup2(savedStdout, STDOUT_FILENO);
    ::close(savedStdout);
    QVERIFY(ended);
    QCOMPARE(active.at(0).at(0).toBool(), true);
    QCOMPARE(active.at(1).at(0).toBool(), false);
    const QByteArray lines = ZivivodeTest::readFile(outputFile);
    const QByteArray folder = QFile::encodeName(QDir(gamePath() + QStringLiteral("bin")).canonicalPath());
    QVERIFY2(lines.contains("Pocket Orbit build 57: running in " + folder + ", locale "), lines.constData());
    QVERIFY2(lines.contains("Pocket Orbit: bye"), lines.constData());
    QVERIFY(!lines.contains("bearer-of-the-test"));

    // The play time reaches the player's attributes (a few seconds of play).
    const QString playTimeKey = QStringLiteral("in_game_time_%1").arg(DemoGames::PocketOrbitId);
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const auto updates = m_demo.backend->requests("POST", QStringLiteral("/api/attributes/users/me/update"));
            for (const ZivivodeTest::FakeRequest &update : updates) {
                const QJsonObject body = QJsonDocument::fromJson(update.body).object();
                const QJsonArray attributes = body.value(QLatin1String("attributes")).toArray();
                for (const QJsonValue &attribute : attributes) {
                    const QJsonObject item = attribute.toObject();
                    if (item.value(QLatin1String("key")).toString() == playTimeKey
                        && item.value(QLatin1String("value")).toString().toLongLong() >= 5000)
                        return true;
                }
            }
            return false;
        }(),
        15000);

    // Uninstalling: the folder goes, the game is neither installed nor has updates, and both
    // uninstall moments are announced.
    UninstallController *uninstaller = m_hub->uninstallController();
    // The region the regions controller would have chosen.
    m_hub->gamesController()->onRegionCodeChanged(Eu);
    uninstaller->onRegionCodeChanged(Eu);
    m_hub->gamesController()->setGameHasUpdates(true);
    QVERIFY(m_hub->hasUpdates(DemoGames::PocketOrbitId, Eu));
    QSignalSpy uninstallStarted(uninstaller, &UninstallController::uninstallStarted);
    QSignalSpy uninstalled(uninstaller, &UninstallController::uninstallFinished);
    QSignalSpy installed(m_hub->gamesController(), &GamesController::gameInstalledChanged);
    uninstaller->startUninstalAsync(false);
    QCOMPARE(uninstallStarted.size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(uninstalled.size(), 1, ZivivodeTest::EventTimeout);
    QTRY_VERIFY(!installed.isEmpty());
    QCOMPARE(installed.last().at(0).toBool(), false);
    QVERIFY(!QFileInfo::exists(gamePath()));
    QVERIFY(!m_hub->gameInstalled());
    QVERIFY(!settings()->gameInstalled(DemoGames::PocketOrbitProject, Eu));
    QVERIFY(!m_hub->hasUpdates(DemoGames::PocketOrbitId, Eu));
}

// A repair downloads the game file by file, without the modes the build's archive gives them: the
// game it brought back starts all the same.
void tst_HubLoad::repairedGamePlays()
{
    QVERIFY(loadToTheEnd(ZivivodeManager::INSTALLING));
    const QString program = gamePath() + QStringLiteral("bin/pocket-orbit");
    QVERIFY(QFile::remove(program));
    QVERIFY(loadToTheEnd(ZivivodeManager::REPAIRING));
    QVERIFY(QFileInfo(program).isFile());

    QSignalSpy refused(m_hub.get(), &ZivivodeManager::foundGameClientFileFailed);
    QSignalSpy active(m_hub.get(), &ZivivodeManager::GameProcessIsActiveChanged);
    m_hub->startGame();
    QVERIFY(QTest::qWaitFor([&active] { return active.size() >= 2; }, ZivivodeTest::EventTimeout));
    QCOMPARE(refused.size(), 0);
    QCOMPARE(active.at(0).at(0).toBool(), true);
    QCOMPARE(active.at(1).at(0).toBool(), false);
    QVERIFY(QFileInfo(program).permissions() & QFileDevice::ExeOwner);
}

void tst_HubLoad::pauseHoldsTheTransfer()
{
    QSignalSpy finished(m_hub.get(), &ZivivodeManager::loadingFinished);
    ZivivodeTest::LogCapture log;
    QLoggingCategory::setFilterRules(QStringLiteral("Download.debug=true"));
    const auto rules = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
    // A short time without data, that the pause must not run into; a transfer that a busy
    // machine holds up for as long begins again instead of failing.
    QJsonObject options = m_demo.project->projectConfiguration().value(QStringLiteral("configuration_json")).toObject();
    options.insert(QStringLiteral("cdn_network_timeout"), 2000);
    options.insert(QStringLiteral("cdn_try_load_count"), 1000);
    VantelSDK::VApplication::instance().configManager()->initConfigurationValues(options, QJsonObject());
    startPacedLoad(ZivivodeManager::INSTALLING);
    m_hub->pauseLoad();
    // The pause reaches the engine's thread when that thread comes to it. It has taken effect once
    // the transfer's connection is closed and the partial file is cut back to its verified blocks.
    // Then, for longer than a transfer may go without data, nothing more arrives and nothing times
    // out.
    QTRY_VERIFY_WITH_TIMEOUT(m_demo.backend->busyConnectionCount() == 0
                                 && partialSize() == ZivivodeTest::verifiedDownloadSize(partialPath()),
                             ZivivodeTest::EventTimeout);
    log.clear();
    const qint64 kept = partialSize();
    QVERIFY(kept > 0);
    QTest::qWait(VantelSDK::VApplication::instance().configManager()->cdnNetworkTimeout() + 1000);
    QCOMPARE(partialSize(), kept);
    QVERIFY(finished.isEmpty());
    QCOMPARE(m_demo.backend->busyConnectionCount(), 0);
    QVERIFY2(!log.contains(QStringLiteral("Download timer timeout!")), qPrintable(log.lines().join(QLatin1Char('\n'))));

    m_demo.project->engine()->setCdnRate(0);
    m_hub->resumeLoad();
    QVERIFY(finished.wait(ZivivodeTest::EventTimeout));
    const QMap<QString, QByteArray> files = DemoEngine::files();
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        QVERIFY2(ZivivodeTest::readFile(gamePath() + it.key()) == it.value(), qPrintable(it.key()));
}

void tst_HubLoad::stopOfAFirstInstallLeavesNothing()
{
    QSignalSpy stopped(m_hub->downloadController(), &DownloadController::stopped);
    QSignalSpy failed(m_hub.get(), &ZivivodeManager::loadingFailed);
    startPacedLoad(ZivivodeManager::INSTALLING);
    m_hub->stopLoad();
    QVERIFY(!m_hub->actionInProgress());
    QVERIFY(m_hub->phase().isEmpty());
    QVERIFY(stopped.wait(ZivivodeTest::EventTimeout));
    // The game folder goes; the partial download stays in the update folder for a later start.
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(gamePath()), ZivivodeTest::EventTimeout);
    QVERIFY(failed.isEmpty());
    QVERIFY(!m_hub->isLoadRunning());
    QVERIFY(!settings()->gameInstalled(DemoGames::PocketOrbitProject, Eu));
}

void tst_HubLoad::stopOfAnUpdateKeepsTheGame()
{
    // An installed build 56 stands in for the game being updated.
    QVERIFY(ZivivodeTest::writeFile(gamePath() + QStringLiteral("bin/pocket-orbit"), "old build"));
    settings()->setGameInstalled(DemoGames::PocketOrbitProject, Eu, true);
    QSignalSpy stopped(m_hub->downloadController(), &DownloadController::stopped);
    QSignalSpy failed(m_hub.get(), &ZivivodeManager::loadingFailed);
    startPacedLoad(ZivivodeManager::UPDATING);
    m_hub->stopLoad();
    QVERIFY(stopped.wait(ZivivodeTest::EventTimeout));
    QTest::qWait(500);
    QCOMPARE(ZivivodeTest::readFile(gamePath() + QStringLiteral("bin/pocket-orbit")), QByteArray("old build"));
    QVERIFY(settings()->gameInstalled(DemoGames::PocketOrbitProject, Eu));
    // The game is as it was: nothing failed, nothing is to repair.
    QVERIFY(failed.isEmpty());
    QCOMPARE(m_hub->repairNeed(), int(ZivivodeManager::RepairNotNeeded));
}

void tst_HubLoad::failureRemovesOnlyTheLoadedGame()
{
    // Lantern Keep is installed; Pocket Orbit's first install fails while Lantern Keep is current.
    const QString keep = gamePath(QStringLiteral("default")) + QStringLiteral("bin/lantern-keep");
    QVERIFY(ZivivodeTest::writeFile(keep, "installed"));
    settings()->setGameInstalled(DemoGames::LanternKeepProject, QString(), true);
    DemoEngine *engine = m_demo.project->engine();
    engine->setAnswer(DemoEngine::Answer::ErrorText);
    engine->setAnswerDelay(2000);
    QVERIFY(ZivivodeTest::writeFile(gamePath() + QStringLiteral("partial.bin"), "left by the load"));

    QSignalSpy failed(m_hub.get(), &ZivivodeManager::loadingFailed);
    m_hub->setCanStartLoad(true);
    m_hub->setActionType(ZivivodeManager::INSTALLING);
    m_hub->startLoad(false);
    settings()->setCurrentGameId(DemoGames::LanternKeepId);
    QSignalSpy loaded(m_hub.get(), &ZivivodeManager::loadGamesDataFinished);
    m_hub->updateGamesData();
    QVERIFY(loaded.wait(ZivivodeTest::EventTimeout));
    QCOMPARE(currentGame()->publisherProjectId(), DemoGames::LanternKeepProject);

    QVERIFY(failed.wait(ZivivodeTest::EventTimeout));
    QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("Build not found"));
    QVERIFY(!m_hub->lastLoadRefused());
    QVERIFY(!m_hub->actionInProgress());
    QCOMPARE(m_hub->actionType(), int(ZivivodeManager::NONE));
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(gamePath()), ZivivodeTest::EventTimeout);
    QCOMPARE(ZivivodeTest::readFile(keep), QByteArray("installed"));
    QVERIFY(settings()->gameInstalled(DemoGames::LanternKeepProject, QString()));
    QVERIFY(!settings()->gameInstalled(DemoGames::PocketOrbitProject, Eu));
}

// A first install that fails, or that the disk cannot take and the player discards, leaves neither
// the game folder nor what it or an earlier try downloaded into the update folder.
void tst_HubLoad::failedFirstInstallLeavesNothing_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("refused by the service") << QStringLiteral("refused");
    QTest::newRow("the disk lacks space") << QStringLiteral("no space");
    QTest::newRow("the disk fills up while unpacking") << QStringLiteral("disk full");
}

void tst_HubLoad::failedFirstInstallLeavesNothing()
{
    QFETCH(QString, end);
    QVERIFY(ZivivodeTest::writeFile(tempPath() + QStringLiteral("old.7z_download"), QByteArray(64 * 1024, 'x')));
    QVERIFY(ZivivodeTest::writeFile(tempPath() + QStringLiteral(".downloaded.json"), "{\"files\":{}}"));
    DemoEngine *engine = m_demo.project->engine();
    engine->setCdnRate(0);
    if (end == QLatin1String("refused")) {
        engine->setAnswer(DemoEngine::Answer::ErrorText);
    } else if (end == QLatin1String("no space")) {
        expectABuildTooLarge();
    } else {
        Lib7z::QIODeviceOutStream::setFaultInjector([](Lib7z::QIODeviceOutStream::FaultPoint point, const QString &) {
            return point == Lib7z::QIODeviceOutStream::FaultPoint::Write ? ENOSPC : 0;
        });
    }
    const auto restore = qScopeGuard([] { Lib7z::QIODeviceOutStream::setFaultInjector({}); });
    QSignalSpy failed(m_hub.get(), &ZivivodeManager::loadingFailed);
    QSignalSpy noSpace(m_hub.get(), &ZivivodeManager::notEnoughDiskSpaceError);
    m_hub->setCanStartLoad(true);
    m_hub->setActionType(ZivivodeManager::INSTALLING);
    m_hub->startLoad(false);
    QTRY_VERIFY_WITH_TIMEOUT(failed.size() + noSpace.size() == 1, ZivivodeTest::EventTimeout);
    if (end == QLatin1String("disk full"))
        QVERIFY2(failed.at(0).at(0).toString().startsWith(QLatin1String("The disk mounted at")),
                 qPrintable(failed.at(0).at(0).toString()));
    if (end == QLatin1String("no space")) {
        // The folders stay for Try again, until the player discards the install, as the window does.
        QTRY_VERIFY_WITH_TIMEOUT(!m_hub->isLoadRunning(), ZivivodeTest::EventTimeout);
        QVERIFY(QFileInfo::exists(gamePath()) && QFileInfo::exists(tempPath()));
        m_hub->setActionType(ZivivodeManager::NONE);
        m_hub->stopLoad();
    }
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(tempPath()) && !QFileInfo::exists(gamePath()), ZivivodeTest::EventTimeout);
    QVERIFY(!m_hub->isLoadRunning());
    QVERIFY(!settings()->gameInstalled(DemoGames::PocketOrbitProject, Eu));
}

// A first install that the engine refuses before it writes anything (a file of the player's where
// the launcher keeps its journal) is told as such: its message names the file, and the page says
// why instead of "try again".
void tst_HubLoad::installRefusedBeforeItWrites()
{
    const QString blocker = gamePath() + QLatin1String(VantelSDK::UpdateJournal::FolderName);
    QVERIFY(ZivivodeTest::writeFile(blocker, "the player's"));
    QSignalSpy failed(m_hub.get(), &ZivivodeManager::loadingFailed);
    QVERIFY(!loadToTheEnd(ZivivodeManager::INSTALLING));
    QCOMPARE(failed.size(), 1);
    const QString message = failed.at(0).at(0).toString();
    QVERIFY2(message.contains(QDir::cleanPath(blocker)), qPrintable(message));
    QVERIFY(m_hub->lastLoadRefused());
    // Another try cannot help while the file is there: nothing promises one.
    QVERIFY(m_hub->lastLoadRefusalFinal());
}

void tst_HubLoad::notEnoughSpace()
{
    m_hub->setCanStartLoad(true);
    QSignalSpy message(m_hub.get(), &ZivivodeManager::notEnoughDiskSpaceError);
    QSignalSpy canStart(m_hub.get(), &ZivivodeManager::canStartLoadChanged);
    m_hub->setActionInProgress(true);
    emit m_hub->downloadController()->engine()->notEnoughSpace(gamePath(), 1536, 1024 * 1024 * 1024);
    QCOMPARE(message.size(), 1);
    const QString text = message.at(0).at(0).toString();
    const QString root = QStorageInfo(gamePath()).rootPath();
    QVERIFY2(text.startsWith(QLatin1String("<p>Not enough disk space.</p><p>")), qPrintable(text));
    // The drive's folder isolated left to right, so that it reads whole in a right-to-left sentence.
    QVERIFY2(text.contains(QStringLiteral(" is available on \u2066%1\u2069 but 1.0 GB is required.</p>").arg(root)), qPrintable(text));
    QVERIFY2(text.endsWith(QLatin1String("<p></p><p>Clear some space and try again.</p>")), qPrintable(text));
    QVERIFY(!m_hub->canStartLoad());
    QCOMPARE(canStart.size(), 1);
    QVERIFY(!m_hub->actionInProgress());
    QVERIFY(m_hub->isCheckUpdateTimerActive());

    // A real load whose build does not fit: nothing is transferred, the load ends and the game is
    // neither installing nor installed.
    expectABuildTooLarge();
    QSignalSpy finished(m_hub.get(), &ZivivodeManager::loadingFinished);
    m_hub->setCanStartLoad(true);
    m_hub->setActionType(ZivivodeManager::INSTALLING);
    m_hub->startLoad(false);
    QVERIFY(m_hub->gamesController()->isGameInstalling());
    QTRY_COMPARE_WITH_TIMEOUT(message.size(), 2, ZivivodeTest::EventTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(!m_hub->isLoadRunning(), ZivivodeTest::EventTimeout);
    QVERIFY(!m_hub->gamesController()->isGameInstalling());
    QVERIFY(!m_hub->sleepInhibitor()->isHeld());
    QVERIFY(finished.isEmpty());
    QVERIFY(!settings()->gameInstalled(DemoGames::PocketOrbitProject, Eu));
}

void tst_HubLoad::periodicCheck_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<bool>("checks");
    QTest::newRow("installed and owned") << QString() << true;
    QTest::newRow("not owned") << QStringLiteral("unowned") << false;
    QTest::newRow("not installed") << QStringLiteral("uninstalled") << false;
    QTest::newRow("a game runs") << QStringLiteral("playing") << false;
    QTest::newRow("a load runs") << QStringLiteral("loading") << false;
}

void tst_HubLoad::periodicCheck()
{
    QFETCH(QString, situation);
    QFETCH(bool, checks);
    // A load of the whole game runs long enough at the paced rate; a check finds build 58.
    if (situation == QLatin1String("loading"))
        startPacedLoad(ZivivodeManager::INSTALLING);
    else
        QVERIFY(ZivivodeTest::writeFile(gamePath() + QStringLiteral(".version"), "&game=57"));
    settings()->setGameInstalled(DemoGames::PocketOrbitProject, Eu, situation != QLatin1String("uninstalled"));
    currentGame()->setOwnership(situation != QLatin1String("unowned"));
    if (situation == QLatin1String("playing"))
        QVERIFY(QMetaObject::invokeMethod(m_hub.get(), "processStarted"));
    QSignalSpy started(m_hub.get(), &ZivivodeManager::checkUpdatesStarted);
    QSignalSpy finished(m_hub.get(), &ZivivodeManager::checkUpdatesFinished);

    QVERIFY(QMetaObject::invokeMethod(m_hub.get(), "onCheckUpdateTimeout"));
    QVERIFY(m_hub->isCheckUpdateTimerActive());
    QCOMPARE(started.size(), checks ? 1 : 0);
    if (checks) {
        QVERIFY(finished.wait(ZivivodeTest::EventTimeout));
        QCOMPARE(finished.at(0).at(2).toBool(), true);
    } else {
        QTest::qWait(300);
        QVERIFY(finished.isEmpty());
        QVERIFY(m_demo.backend->requests("GET", QStringLiteral("/updates")).size() <= (situation == QLatin1String("loading") ? 1 : 0));
    }
}

void tst_HubLoad::isEnoughSpaceWhileSizesAreMeasured()
{
    const qlonglong tooMuch = std::numeric_limits<qlonglong>::max() / 2;
    QVERIFY(!m_hub->isEnoughSpace(gamePath(), tooMuch));
    QVERIFY(m_hub->isEnoughSpace(gamePath(), 1024));
    m_hub->downloadController()->setInstalledSizeIsGetting(true);
    QVERIFY(m_hub->isEnoughSpace(gamePath(), tooMuch));
}

void tst_HubLoad::disabledUpdatesSayWhy()
{
    // The page waits for the load it asked for: one that cannot start says why, at once.
    VantelSDK::ConfigManager *config = VantelSDK::VApplication::instance().configManager();
    const QJsonObject configuration =
        m_demo.project->projectConfiguration().value(QStringLiteral("configuration_json")).toObject();
    settings()->setSteamAutoLogin(true);
    QJsonObject off = configuration;
    off.insert(QStringLiteral("disable_game_updates_in_steam"), true);
    config->initConfigurationValues(off, QJsonObject());
    QVERIFY(config->isSteamGameUpdatesDisabled());
    QSignalSpy started(m_hub.get(), &ZivivodeManager::loadingStarted);
    QSignalSpy failed(m_hub.get(), &ZivivodeManager::loadingFailed);
    m_hub->setActionType(ZivivodeManager::INSTALLING);
    m_hub->setCanStartLoad(true);
    m_hub->startLoad(false);
    config->initConfigurationValues(configuration, QJsonObject());
    settings()->setSteamAutoLogin(false);
    QCOMPARE(failed.size(), 1);
    QVERIFY(!failed.at(0).at(0).toString().isEmpty());
    QCOMPARE(failed.at(0).at(1).toBool(), false);
    QVERIFY(started.isEmpty());
    QVERIFY(!m_hub->isLoadRunning());
    QVERIFY(!m_hub->actionInProgress());
    QVERIFY(m_demo.backend->requests("GET", QStringLiteral("/updates")).isEmpty());
}

void tst_HubLoad::loadWaitsWhileFilesAreRemoved()
{
    // A load asked for while game files are being removed begins once the removal is over; a
    // stop meanwhile cancels it.
    auto gate = std::make_unique<PoolGate>();
    UninstallController *uninstaller = m_hub->uninstallController();
    QVERIFY(uninstaller->removeTempPathAsyncFor(DemoGames::PocketOrbitProject, Eu));
    QVERIFY(uninstaller->isBusy());
    QSignalSpy started(m_hub.get(), &ZivivodeManager::loadingStarted);
    QSignalSpy finished(m_hub.get(), &ZivivodeManager::loadingFinished);
    m_hub->setActionType(ZivivodeManager::INSTALLING);
    m_hub->setCanStartLoad(true);
    m_hub->startLoad(false);
    QCOMPARE(started.size(), 1);
    QVERIFY(m_hub->isLoadRunning());
    QTest::qWait(300);
    QVERIFY(m_demo.backend->requests("GET", QStringLiteral("/updates")).isEmpty());
    gate->open();
    QTRY_VERIFY_WITH_TIMEOUT(!m_demo.backend->requests("GET", QStringLiteral("/updates")).isEmpty(), ZivivodeTest::EventTimeout);
    QVERIFY(finished.wait(ZivivodeTest::EventTimeout));
    QVERIFY(settings()->gameInstalled(DemoGames::PocketOrbitProject, Eu));
    gate.reset();

    // Stopped while it waits: it never begins.
    settings()->setGameInstalled(DemoGames::PocketOrbitProject, Eu, false);
    QTRY_VERIFY_WITH_TIMEOUT(!uninstaller->isBusy(), ZivivodeTest::EventTimeout);
    m_demo.backend->clearRequests();
    gate = std::make_unique<PoolGate>();
    QVERIFY(uninstaller->removeTempPathAsyncFor(DemoGames::PocketOrbitProject, Eu));
    m_hub->setActionType(ZivivodeManager::INSTALLING);
    m_hub->startLoad(false);
    QVERIFY(m_hub->isLoadRunning());
    m_hub->stopLoad();
    QTRY_VERIFY_WITH_TIMEOUT(!m_hub->isLoadRunning(), ZivivodeTest::EventTimeout);
    gate->open();
    QTRY_VERIFY_WITH_TIMEOUT(!uninstaller->isBusy(), ZivivodeTest::EventTimeout);
    QTest::qWait(300);
    QVERIFY(m_demo.backend->requests("GET", QStringLiteral("/updates")).isEmpty());
}

void tst_HubLoad::splitBuildWaitsForConsent()
{
    // Pocket Orbit's North American build, in 7-Zip volumes with a redistributable: the load halts
    // before the installer, and a sleep and wake meanwhile do not agree in the user's place.
    const QString us = QLatin1String(DemoEngine::SplitRegion);
    useFolders(DemoGames::PocketOrbitProject, us);
    QSignalSpy consent(m_hub->downloadController(), &DownloadController::installActionsStarted);
    QSignalSpy finished(m_hub.get(), &ZivivodeManager::loadingFinished);
    QSignalSpy failed(m_hub.get(), &ZivivodeManager::loadingFailed);
    m_hub->setActionType(ZivivodeManager::INSTALLING);
    m_hub->setCanStartLoad(true);
    m_hub->startLoad(false);
    QTRY_COMPARE_WITH_TIMEOUT(consent.size(), 1, ZivivodeTest::EventTimeout);
    QCOMPARE(m_hub->loadAction(), int(ZivivodeManager::INSTALLING));
    const QString runtimeLog = gamePath(us) + QStringLiteral("redist/orbit-runtime.log");
    m_hub->sleepZivivode();
    m_hub->wakeUpZivivode();
    QTest::qWait(1000);
    QVERIFY(!QFileInfo::exists(runtimeLog));
    QVERIFY(finished.isEmpty());

    m_hub->resumeLoad();
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty() || !failed.isEmpty(), ZivivodeTest::EventTimeout);
    QVERIFY2(failed.isEmpty(), failed.isEmpty() ? "" : qPrintable(failed.at(0).at(0).toString()));
    QCOMPARE(ZivivodeTest::readFile(runtimeLog), QByteArray("Orbit Runtime 1.0 installed (arguments: --quiet --from-launcher)\n"));
    QVERIFY(ZivivodeTest::readFile(gamePath(us) + QStringLiteral(".version")).contains("&game=60"));
    QVERIFY(settings()->gameInstalled(DemoGames::PocketOrbitProject, us));
    QCOMPARE(m_hub->loadAction(), int(ZivivodeManager::NONE));
}

void tst_HubLoad::uninstallRemovesTheFoldersItMade_data()
{
    QTest::addColumn<bool>("folderExisted");
    QTest::newRow("a folder the launcher made") << false;
    QTest::newRow("a folder that held something before") << true;
}

void tst_HubLoad::uninstallRemovesTheFoldersItMade()
{
    QFETCH(bool, folderExisted);
    const QString folder = m_games->filePath(QStringLiteral("Pocket Orbit"));
    if (folderExisted)
        QVERIFY(ZivivodeTest::writeFile(folder + QStringLiteral("/notes.txt"), "mine"));
    // The region the install window shows, once the regions are in.
    loadRegions();
    m_hub->setGamePaths(folder);
    const QString game = settings()->gamePath(DemoGames::PocketOrbitProject, Eu);
    QCOMPARE(game, folder + QStringLiteral("/eu/game/"));
    QVERIFY(ZivivodeTest::writeFile(game + QStringLiteral("data/world.pak"), "data"));

    UninstallController *uninstaller = m_hub->uninstallController();
    uninstaller->onRegionCodeChanged(Eu);
    QSignalSpy uninstalled(uninstaller, &UninstallController::uninstallFinished);
    QVERIFY(uninstaller->startUninstalAsync(false));
    QTRY_COMPARE_WITH_TIMEOUT(uninstalled.size(), 1, ZivivodeTest::EventTimeout);
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/eu")));
    if (folderExisted)
        QCOMPARE(ZivivodeTest::readFile(folder + QStringLiteral("/notes.txt")), QByteArray("mine"));
    else
        QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(settings()->gameFoldersMade(DemoGames::PocketOrbitProject, Eu).isEmpty());
}

void tst_HubLoad::sleepAndWake_data()
{
    QTest::addColumn<bool>("p2p");
    QTest::addColumn<bool>("userPaused");
    QTest::newRow("peer-to-peer off: paused and resumed") << false << false;
    QTest::newRow("peer-to-peer on: paused and resumed") << true << false;
    QTest::newRow("paused by the user: stays paused") << false << true;
}

void tst_HubLoad::sleepAndWake()
{
    // A load keeps its verified data over a sleep, whichever way it transfers.
    QFETCH(bool, p2p);
    QFETCH(bool, userPaused);
    m_hub->setP2pEnabled(p2p);
    QSignalSpy stopped(m_hub->downloadController(), &DownloadController::stopped);
    QSignalSpy paused(m_hub->downloadController(), &DownloadController::paused);
    QSignalSpy resumed(m_hub->downloadController(), &DownloadController::started);
    startPacedLoad(ZivivodeManager::INSTALLING);
    QTRY_VERIFY_WITH_TIMEOUT(!m_hub->phase().isEmpty(), ZivivodeTest::EventTimeout);
    if (userPaused)
        m_hub->pauseLoad();
    const int pausedBefore = paused.size();
    const int startedBefore = resumed.size();

    m_hub->sleepZivivode();
    QCOMPARE(paused.size(), userPaused ? pausedBefore : pausedBefore + 1);
    QVERIFY(m_hub->isLoadRunning());
    QTest::qWait(500);
    const qint64 kept = partialSize();
    QVERIFY(kept > 0);
    QTest::qWait(1500);
    QCOMPARE(partialSize(), kept);
    QVERIFY(stopped.isEmpty());

    m_hub->wakeUpZivivode();
    if (userPaused) {
        QCOMPARE(resumed.size(), startedBefore);
        QTest::qWait(1000);
        QCOMPARE(partialSize(), kept);
    } else {
        QCOMPARE(resumed.size(), startedBefore + 1);
        QTRY_VERIFY_WITH_TIMEOUT(partialSize() > kept, ZivivodeTest::EventTimeout);
    }
    QVERIFY(QFileInfo::exists(gamePath()));
}

void tst_HubLoad::sleepLockOnlyDuringALoad()
{
    ZivivodeTest::FakeLoginBus bus;
    QVERIFY(bus.start());
    m_hub->setSleepInhibitor(new SleepInhibitor(bus.launcherConnection()));
    SleepInhibitor *inhibitor = m_hub->sleepInhibitor();
    QVERIFY(!inhibitor->isHeld());
    QSignalSpy finished(m_hub.get(), &ZivivodeManager::loadingFinished);
    m_hub->setCanStartLoad(true);
    m_hub->setActionType(ZivivodeManager::INSTALLING);
    m_hub->startLoad(false);
    QTRY_VERIFY_WITH_TIMEOUT(inhibitor->isHeld(), ZivivodeTest::EventTimeout);
    QCOMPARE(bus.manager()->calls.size(), 1);
    QVERIFY(bus.manager()->calls.at(0).startsWith(QLatin1String("sleep|")));
    QVERIFY(bus.manager()->calls.at(0).endsWith(QLatin1String("|block")));
    QVERIFY(finished.wait(ZivivodeTest::EventTimeout));
    QVERIFY(!inhibitor->isHeld());
    QTRY_VERIFY(!bus.manager()->held(0));
}

void tst_HubLoad::storeLinks_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("expected");
    QTest::newRow("https kept") << "https://store.example/po" << "https://store.example/po";
    QTest::newRow("http kept") << "http://store.example/po" << "http://store.example/po";
    QTest::newRow("bare host gets http") << "store.example/po" << "http://store.example/po";
    QTest::newRow("http anywhere counts") << "store.example/?from=http" << "store.example/?from=http";
    QTest::newRow("empty") << "" << "http://";
}

void tst_HubLoad::storeLinks()
{
    QFETCH(QString, link);
    QFETCH(QString, expected);
    currentGame()->setStoreLink(link);
    QCOMPARE(m_hub->linkGameBuy(), expected);

    currentGame()->setStoreEnabled(true);
    QVERIFY(m_hub->gameStoreEnabled());
    settings()->setCurrentGameId(DemoGames::LanternKeepId);
    QSignalSpy loaded(m_hub.get(), &ZivivodeManager::loadGamesDataFinished);
    m_hub->updateGamesData();
    QVERIFY(loaded.wait(ZivivodeTest::EventTimeout));
    QCOMPARE(currentGame()->id(), DemoGames::LanternKeepId);
    QVERIFY(!m_hub->gameStoreEnabled());
}

void tst_HubLoad::stoppedInstallOfARegionKeepsTheMenuEntryOfAnother_data()
{
    // Whether North America is installed, with the game's menu entry on it, when a first install
    // in Europe with "Create a menu entry" ticked is stopped.
    QTest::addColumn<bool>("otherRegionInstalled");
    QTest::newRow("North America installed") << true;
    QTest::newRow("no other region") << false;
}

void tst_HubLoad::stoppedInstallOfARegionKeepsTheMenuEntryOfAnother()
{
    QFETCH(bool, otherRegionInstalled);
    const QString us = QStringLiteral("us");
    QVERIFY(QDir(QFileInfo(menuEntry()).path()).removeRecursively());
    if (otherRegionInstalled) {
        settings()->setGameInstalled(DemoGames::PocketOrbitProject, us, true);
        QVERIFY(GameShortcut::writeFile(menuEntry(), GameShortcut::desktopEntry(currentGame()->name(), pageLink(us),
                                                                                QStringLiteral("/icons/orbit.png"),
                                                                                DemoGames::PocketOrbitProject)));
    }
    loadRegions();
    QCOMPARE(m_hub->gamesController()->regionCode(), Eu);
    settings()->setCreateShortCut(true);
    QSignalSpy uninstalled(m_hub->uninstallController(), &UninstallController::uninstallFinished);
    startPacedLoad(ZivivodeManager::INSTALLING);
    // The entry now opens the page in Europe.
    QTRY_VERIFY_WITH_TIMEOUT(GameShortcut::opensLink(QString::fromUtf8(ZivivodeTest::readFile(menuEntry())), pageLink(Eu)),
                             ZivivodeTest::EventTimeout);
    m_hub->stopLoad();
    QTRY_COMPARE_WITH_TIMEOUT(uninstalled.size(), 1, ZivivodeTest::EventTimeout);
    QVERIFY(!QFileInfo::exists(gamePath()));
    if (otherRegionInstalled)
        QVERIFY(GameShortcut::opensLink(QString::fromUtf8(ZivivodeTest::readFile(menuEntry())), pageLink(us)));
    else
        QVERIFY(!QFileInfo::exists(menuEntry()));
    settings()->setGameInstalled(DemoGames::PocketOrbitProject, us, false);
}

void tst_HubLoad::failedInstallOfARegionLeavesTheMenuEntryOnAnother_data()
{
    // How a first install in Europe with "Create a menu entry" ticked ends without the player's
    // Stop on its page, the game's other regions installed, the region its menu entry opened before
    // (empty: no entry), and the region it opens once the install is over (empty: the entry is gone).
    QTest::addColumn<QString>("end");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("entryBefore");
    QTest::addColumn<QString>("entryAfter");
    const QString as = QStringLiteral("as");
    const QString us = QStringLiteral("us");
    for (const char *end : {"refused by the service", "discarded for lack of space", "stopped as the window closes"}) {
        QTest::addRow("%s, North America installed", end) << QString::fromLatin1(end) << QStringList{us} << us << us;
        QTest::addRow("%s, no other region", end) << QString::fromLatin1(end) << QStringList() << QString() << QString();
    }
    QTest::newRow("refused by the service, the entry's region of two installed")
        << QStringLiteral("refused by the service") << QStringList{as, us} << us << us;
}

void tst_HubLoad::failedInstallOfARegionLeavesTheMenuEntryOnAnother()
{
    QFETCH(QString, end);
    QFETCH(QStringList, installed);
    QFETCH(QString, entryBefore);
    QFETCH(QString, entryAfter);
    const auto uninstall = qScopeGuard([&] {
        for (const QString &region : qAsConst(installed))
            settings()->setGameInstalled(DemoGames::PocketOrbitProject, region, false);
    });
    QVERIFY(QDir(QFileInfo(menuEntry()).path()).removeRecursively());
    for (const QString &region : qAsConst(installed))
        settings()->setGameInstalled(DemoGames::PocketOrbitProject, region, true);
    if (!entryBefore.isEmpty())
        QVERIFY(GameShortcut::writeFile(menuEntry(), GameShortcut::desktopEntry(currentGame()->name(), pageLink(entryBefore),
                                                                                QStringLiteral("/icons/orbit.png"),
                                                                                DemoGames::PocketOrbitProject)));
    // The game's icon is prepared beside the program: the entry is written as the load starts.
    QTemporaryDir program;
    QVERIFY(ZivivodeTest::writeFile(GameShortcut::preparedIconPath(program.path(), DemoGames::PocketOrbitProject), "icon"));
    m_hub->gamesController()->setProgramFolder(program.path());
    loadRegions();
    settings()->setCreateShortCut(true);
    if (end == QLatin1String("refused by the service")) {
        m_demo.project->engine()->setAnswer(DemoEngine::Answer::ErrorText);
    } else if (end == QLatin1String("discarded for lack of space")) {
        expectABuildTooLarge();
    }
    // The entry as it is once the load has ended, before what the load left is removed (which may
    // never be, as when the launcher ends first).
    QString entryAtTheEnd = QStringLiteral("not yet");
    const auto readEntry = [&] {
        const QByteArray text = ZivivodeTest::readFile(menuEntry());
        entryAtTheEnd = QString();
        for (const QString &region : {Eu, QStringLiteral("as"), QStringLiteral("us")}) {
            if (GameShortcut::opensLink(QString::fromUtf8(text), pageLink(region)))
                entryAtTheEnd = region;
        }
    };
    QMetaObject::Connection ended;
    if (end == QLatin1String("refused by the service"))
        ended = connect(m_hub.get(), &ZivivodeManager::loadingFailed, this, readEntry);
    else if (end == QLatin1String("stopped as the window closes"))
        ended = connect(m_hub->downloadController(), &DownloadController::stopped, this, readEntry);
    const auto disconnectEnd = qScopeGuard([&ended] { disconnect(ended); });
    QSignalSpy noSpace(m_hub.get(), &ZivivodeManager::notEnoughDiskSpaceError);
    QSignalSpy uninstalled(m_hub->uninstallController(), &UninstallController::uninstallFinished);
    if (end == QLatin1String("stopped as the window closes")) {
        startPacedLoad(ZivivodeManager::INSTALLING);
    } else {
        m_hub->setCanStartLoad(true);
        m_hub->setActionType(ZivivodeManager::INSTALLING);
        m_hub->startLoad(false);
    }
    QVERIFY(GameShortcut::opensLink(QString::fromUtf8(ZivivodeTest::readFile(menuEntry())), pageLink(Eu)));
    if (end == QLatin1String("discarded for lack of space")) {
        QTRY_COMPARE_WITH_TIMEOUT(noSpace.size(), 1, ZivivodeTest::EventTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(!m_hub->isLoadRunning(), ZivivodeTest::EventTimeout);
        // The player discards the install, as the window does.
        m_hub->setActionType(ZivivodeManager::NONE);
        m_hub->stopLoad();
        readEntry();
    } else if (end == QLatin1String("stopped as the window closes")) {
        m_hub->stopLoad();
    }
    QTRY_VERIFY_WITH_TIMEOUT(entryAtTheEnd != QLatin1String("not yet"), ZivivodeTest::EventTimeout);
    QCOMPARE(entryAtTheEnd, entryAfter);
    // What the load left goes, and the entry stays as it is.
    QTRY_COMPARE_WITH_TIMEOUT(uninstalled.size(), 1, ZivivodeTest::EventTimeout);
    QVERIFY(!QFileInfo::exists(gamePath()));
    QVERIFY(!settings()->gameInstalled(DemoGames::PocketOrbitProject, Eu));
    if (entryAfter.isEmpty())
        QVERIFY(!QFileInfo::exists(menuEntry()));
    else
        QVERIFY(GameShortcut::opensLink(QString::fromUtf8(ZivivodeTest::readFile(menuEntry())), pageLink(entryAfter)));
}

void tst_HubLoad::menuEntryLeftOnARegionNotInstalledIsFitted_data()
{
    // A launcher killed during a first install in Europe left the game's menu entry on Europe,
    // which is not installed; the game's regions installed, and the regions the entry may open once
    // the next launcher has its games list (empty: the entry is gone).
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QStringList>("entryAfter");
    const QString as = QStringLiteral("as");
    const QString us = QStringLiteral("us");
    QTest::newRow("North America installed") << QStringList{us} << QStringList{us};
    QTest::newRow("two others installed") << QStringList{as, us} << QStringList{as, us};
    QTest::newRow("no region installed") << QStringList() << QStringList();
    QTest::newRow("Europe installed after all") << QStringList{Eu, us} << QStringList{Eu};
}

void tst_HubLoad::menuEntryLeftOnARegionNotInstalledIsFitted()
{
    QFETCH(QStringList, installed);
    QFETCH(QStringList, entryAfter);
    const auto uninstall = qScopeGuard([&] {
        for (const QString &region : qAsConst(installed))
            settings()->setGameInstalled(DemoGames::PocketOrbitProject, region, false);
    });
    QVERIFY(QDir(QFileInfo(menuEntry()).path()).removeRecursively());
    for (const QString &region : qAsConst(installed))
        settings()->setGameInstalled(DemoGames::PocketOrbitProject, region, true);
    const QString entryText = GameShortcut::desktopEntry(currentGame()->name(), pageLink(Eu), QStringLiteral("/icons/orbit.png"),
                                                         DemoGames::PocketOrbitProject);
    QVERIFY(GameShortcut::writeFile(menuEntry(), entryText));
    // The next launcher's hub, once it has the games list.
    m_hub.reset();
    makeHub();
    if (entryAfter.isEmpty()) {
        QVERIFY(!QFileInfo::exists(menuEntry()));
        return;
    }
    const QString text = QString::fromUtf8(ZivivodeTest::readFile(menuEntry()));
    const auto opens = std::find_if(entryAfter.cbegin(), entryAfter.cend(),
                                    [this, &text](const QString &region) { return GameShortcut::opensLink(text, pageLink(region)); });
    QVERIFY2(opens != entryAfter.cend(), qPrintable(text));
    // Only the link changes.
    QCOMPARE(text, GameShortcut::withLink(entryText, pageLink(*opens)));
}

void tst_HubLoad::menuEntryOfARegionLoadedAgainStays()
{
    // The files of a stopped first install in Europe are being removed when the player installs
    // it again: the game's entry stays on Europe.
    const QString entryText = GameShortcut::desktopEntry(currentGame()->name(), pageLink(Eu), QStringLiteral("/icons/orbit.png"),
                                                         DemoGames::PocketOrbitProject);
    QVERIFY(GameShortcut::writeFile(menuEntry(), entryText));
    loadRegions();
    settings()->setCreateShortCut(false);
    auto gate = std::make_unique<PoolGate>();
    UninstallController *uninstaller = m_hub->uninstallController();
    // The entry as the hub left it when the removal was over (the hub hears of it first).
    bool removed = false;
    bool loadingWhenRemoved = false;
    QByteArray entryWhenRemoved;
    connect(uninstaller, &UninstallController::uninstallFinished, this, [&] {
        if (std::exchange(removed, true))
            return;
        loadingWhenRemoved = m_hub->isLoadRunning();
        entryWhenRemoved = ZivivodeTest::readFile(menuEntry());
    });
    QVERIFY(uninstaller->startUninstalAsyncFor(DemoGames::PocketOrbitProject, Eu));
    m_hub->setActionType(ZivivodeManager::INSTALLING);
    m_hub->setCanStartLoad(true);
    m_hub->startLoad(false);
    QVERIFY(m_hub->isLoadRunning());
    gate->open();
    QTRY_VERIFY_WITH_TIMEOUT(removed, ZivivodeTest::EventTimeout);
    QVERIFY(loadingWhenRemoved);
    QCOMPARE(QString::fromUtf8(entryWhenRemoved), entryText);
    // The load then installs Europe, and the entry stays.
    QSignalSpy finished(m_hub.get(), &ZivivodeManager::loadingFinished);
    QVERIFY(finished.wait(ZivivodeTest::EventTimeout));
    QCOMPARE(QString::fromUtf8(ZivivodeTest::readFile(menuEntry())), entryText);
}

void tst_HubLoad::linkLeavesTheRegionOfALoad()
{
    // A link of the game's menu entry asks for North America while Europe is being installed.
    loadRegions();
    startPacedLoad(ZivivodeManager::INSTALLING);
    m_hub->onGameRegionRequested(DemoGames::PocketOrbitId, QStringLiteral("us"));
    QCOMPARE(m_hub->regionsController()->currentRegion().regionCode(), Eu);
    QCOMPARE(m_hub->gamesController()->regionCode(), Eu);

    // With no load of the game, the page goes to that region.
    QSignalSpy stopped(m_hub->downloadController(), &DownloadController::stopped);
    m_hub->stopLoad();
    QVERIFY(stopped.wait(ZivivodeTest::EventTimeout));
    m_hub->onGameRegionRequested(DemoGames::PocketOrbitId, QStringLiteral("us"));
    QCOMPARE(m_hub->regionsController()->currentRegion().regionCode(), QStringLiteral("us"));
    QCOMPARE(m_hub->gamesController()->regionCode(), QStringLiteral("us"));
}

void tst_HubLoad::failedUpdateLeavesARepairNeed_data()
{
    QTest::addColumn<bool>("filesNotRestored");
    QTest::addColumn<int>("need");
    QTest::newRow("installer refused: repair advised") << false << int(ZivivodeManager::RepairAdvised);
    QTest::newRow("files not put back: repair required") << true << int(ZivivodeManager::RepairRequired);
}

// The update of Pocket Orbit's North American build 60 to 61 whose runtime installer changed since
// it was installed: the engine refuses it, and may not have put every file back. The hub keeps what
// the game needs in the settings, over a restart, through a repair that fails, until a repair
// succeeds; a game whose files were not put back does not start.
void tst_HubLoad::failedUpdateLeavesARepairNeed()
{
    QFETCH(bool, filesNotRestored);
    QFETCH(int, need);
    const QString us = QLatin1String(DemoEngine::SplitRegion);
    const QByteArray key = "42.us.GAME_REPAIR_NEED";
    QVERIFY(installSplitBuild());
    QCOMPARE(ZivivodeTest::readFile(gamePath(us) + QStringLiteral(".version")), QByteArray("&game=60"));
    QCOMPARE(m_hub->repairNeed(), int(ZivivodeManager::RepairNotNeeded));
    QFile runtime(gamePath(us) + QStringLiteral("redist/orbit-runtime-setup.sh"));
    QVERIFY(runtime.open(QIODevice::Append));
    QCOMPARE(runtime.write("\n"), qint64(1));
    runtime.close();

    QSignalSpy consent(m_hub->downloadController(), &DownloadController::installActionsStarted);
    QSignalSpy failed(m_hub.get(), &ZivivodeManager::loadingFailed);
    QSignalSpy changed(m_hub.get(), &ZivivodeManager::repairNeedChanged);
    m_hub->setActionType(ZivivodeManager::UPDATING);
    m_hub->setCanStartLoad(true);
    m_hub->startLoad(false);
    QCOMPARE(m_hub->loadAction(), int(ZivivodeManager::UPDATING));
    const QString outside = m_games->filePath(QStringLiteral("elsewhere/orbit.cfg"));
    if (filesNotRestored) {
        emit m_hub->downloadController()->engine()->gameFilesNotRestored(
            {gamePath(us) + QStringLiteral("data/world.pak"), gamePath(us) + QStringLiteral("bin/pocket-orbit"), outside});
        // Kept at once: a launcher that ends before the load does still knows.
        QCOMPARE(m_hub->repairNeed(), need);
        QVERIFY(savedSettings().contains(key + '=' + QByteArray::number(need)));
    }
    QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, ZivivodeTest::EventTimeout);
    // No administrator rights are asked for an installer that is refused.
    QCOMPARE(consent.size(), 0);
    const QVariantList args = failed.first();
    QVERIFY2(args.at(0).toString().startsWith(QLatin1String("Refused to run ")), qPrintable(args.at(0).toString()));
    QCOMPARE(args.at(1).toBool(), false);
    QCOMPARE(args.at(2).toInt(), need);
    QCOMPARE(args.at(3).toBool(), false); // not a repair
    QCOMPARE(args.at(4).toBool(), true);  // an installer refused
    QCOMPARE(args.at(5).toStringList(), filesNotRestored ? QStringList({QStringLiteral("data/world.pak"),
                                                                        QStringLiteral("bin/pocket-orbit"), outside})
                                                         : QStringList());
    QCOMPARE(m_hub->repairNeed(), need);
    QCOMPARE(changed.size(), 1);
    QVERIFY(savedSettings().contains(key + '=' + QByteArray::number(need)));

    // A game that must be repaired does not start: the player is told why.
    QSignalSpy refused(m_hub.get(), &ZivivodeManager::foundGameClientFileFailed);
    if (need == ZivivodeManager::RepairRequired) {
        m_hub->startGame();
        QCOMPARE(refused.size(), 1);
        QCOMPARE(refused.first().first().toString(), ZivivodeManager::repairRequiredText());
        QVERIFY(!m_hub->gamePending());
        QVERIFY(!m_hub->gameProcessIsActive());
    }

    // The launcher starts again.
    m_hub.reset();
    makeHub();
    QCOMPARE(m_hub->repairNeed(), need);

    // A repair that fails keeps the need, and its failure does not send the player to a repair.
    QSignalSpy failedRepair(m_hub.get(), &ZivivodeManager::loadingFailed);
    m_demo.project->engine()->setAnswer(DemoEngine::Answer::ErrorText);
    QVERIFY(!loadToTheEnd(ZivivodeManager::REPAIRING));
    m_demo.project->engine()->setAnswer(DemoEngine::Answer::Normal);
    QCOMPARE(failedRepair.size(), 1);
    QCOMPARE(failedRepair.first().at(2).toInt(), int(ZivivodeManager::RepairNotNeeded));
    QCOMPARE(failedRepair.first().at(3).toBool(), true);
    QCOMPARE(m_hub->repairNeed(), need);

    // The repair brings build 61 and its installers: nothing is left to repair.
    QSignalSpy cleared(m_hub.get(), &ZivivodeManager::repairNeedChanged);
    m_actionsAtConsent.clear();
    QVERIFY(loadToTheEnd(ZivivodeManager::REPAIRING));
    QCOMPARE(m_actionsAtConsent, QList<int>{int(ZivivodeManager::REPAIRING)});
    QCOMPARE(ZivivodeTest::readFile(gamePath(us) + QStringLiteral(".version")), QByteArray("&game=61"));
    QCOMPARE(m_hub->repairNeed(), int(ZivivodeManager::RepairNotNeeded));
    QCOMPARE(cleared.size(), 1);
    QVERIFY(!savedSettings().contains(key));
    m_hub.reset();
    makeHub();
    QCOMPARE(m_hub->repairNeed(), int(ZivivodeManager::RepairNotNeeded));
}

// A stopped update whose files could not all be put back: the player hears it as after a failure,
// the game needs its repair, and an uninstallation leaves nothing to repair.
void tst_HubLoad::stoppedUpdateThatCouldNotPutFilesBack()
{
    QVERIFY(ZivivodeTest::writeFile(gamePath() + QStringLiteral("bin/pocket-orbit"), "old build"));
    settings()->setGameInstalled(DemoGames::PocketOrbitProject, Eu, true);
    QSignalSpy failed(m_hub.get(), &ZivivodeManager::loadingFailed);
    startPacedLoad(ZivivodeManager::UPDATING);
    emit m_hub->downloadController()->engine()->gameFilesNotRestored({gamePath() + QStringLiteral("bin/pocket-orbit")});
    m_hub->stopLoad();
    QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, ZivivodeTest::EventTimeout);
    QCOMPARE(failed.first(), (QVariantList{QStringLiteral("The update was stopped."), false,
                                           int(ZivivodeManager::RepairRequired), false, false,
                                           QStringList{QStringLiteral("bin/pocket-orbit")},
                                           int(ZivivodeManager::FilesNotPutBack)}));
    QVERIFY(!m_hub->isLoadRunning());
    QCOMPARE(m_hub->repairNeed(), int(ZivivodeManager::RepairRequired));

    QSignalSpy uninstalled(m_hub->uninstallController(), &UninstallController::uninstallFinished);
    m_hub->uninstallController()->onRegionCodeChanged(Eu);
    QVERIFY(m_hub->uninstallController()->startUninstalAsync(true));
    QTRY_COMPARE_WITH_TIMEOUT(uninstalled.size(), 1, ZivivodeTest::EventTimeout);
    QCOMPARE(m_hub->repairNeed(), int(ZivivodeManager::RepairNotNeeded));
    QVERIFY(!savedSettings().contains("GAME_REPAIR_NEED"));
}

// The start-up may set a need at any time: the current game's is announced once per change, a
// need of another region or game is kept without a word, and an unknown value is refused.
void tst_HubLoad::repairNeedSetAtAnyTime()
{
    QSignalSpy changed(m_hub.get(), &ZivivodeManager::repairNeedChanged);
    m_hub->setRepairNeed(DemoGames::PocketOrbitProject, Eu, ZivivodeManager::RepairRequired);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(m_hub->repairNeed(), int(ZivivodeManager::RepairRequired));
    m_hub->setRepairNeed(DemoGames::PocketOrbitProject, Eu, ZivivodeManager::RepairRequired);
    m_hub->setRepairNeed(DemoGames::PocketOrbitProject, QStringLiteral("us"), ZivivodeManager::RepairAdvised);
    m_hub->setRepairNeed(DemoGames::LanternKeepProject, QString(), ZivivodeManager::RepairAdvised);
    m_hub->setRepairNeed(DemoGames::PocketOrbitProject, Eu, 3);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(m_hub->repairNeed(), int(ZivivodeManager::RepairRequired));
    QCOMPARE(m_hub->repairNeedOf(DemoGames::LanternKeepProject, QString()), int(ZivivodeManager::RepairAdvised));

    // The player looks at the game's other region.
    settings()->setRegionCode(DemoGames::PocketOrbitProject, QStringLiteral("us"));
    m_hub->gamesController()->onRegionCodeChanged(QStringLiteral("us"));
    QCOMPARE(changed.size(), 2);
    QCOMPARE(m_hub->repairNeed(), int(ZivivodeManager::RepairAdvised));
    settings()->setRegionCode(DemoGames::PocketOrbitProject, Eu);
    m_hub->gamesController()->onRegionCodeChanged(Eu);
    QCOMPARE(m_hub->repairNeed(), int(ZivivodeManager::RepairRequired));

    // Uninstalling every game forgets every need.
    m_hub->uninstallAllGames();
    QCOMPARE(m_hub->repairNeed(), int(ZivivodeManager::RepairNotNeeded));
    QCOMPARE(m_hub->repairNeedOf(DemoGames::LanternKeepProject, QString()), int(ZivivodeManager::RepairNotNeeded));
    QCOMPARE(changed.size(), 4);
}

// An update that did not end (the launcher was killed during it) left its journal: the game is put
// back before it is offered or started, once the hub is the launcher that stays, and not while
// another launcher holds the folder. What cannot go back makes the game's repair required, and the
// page is told why.
void tst_HubLoad::interruptedUpdateIsPutBackFirst_data()
{
    QTest::addColumn<bool>("blocked");
    QTest::addColumn<bool>("held");
    QTest::newRow("put back") << false << false;
    QTest::newRow("a link stands where a folder was") << true << false;
    QTest::newRow("held by another launcher, then put back") << false << true;
}

void tst_HubLoad::interruptedUpdateIsPutBackFirst()
{
    QFETCH(bool, blocked);
    QFETCH(bool, held);
    const QString game = gamePath();
    const QString kept = VantelSDK::UpdateJournal::folderOf(game);
    leaveUpdateJournal(game);
    if (QTest::currentTestFailed())
        return;
    const QString elsewhere = m_games->filePath(QStringLiteral("elsewhere"));
    if (blocked) {
        QVERIFY(QDir().rename(game + QStringLiteral("bin"), elsewhere));
        QVERIFY(QFile::link(elsewhere, game + QStringLiteral("bin")));
    }
    settings()->setGameInstalled(DemoGames::PocketOrbitProject, Eu, true);
    QSignalSpy recovering(m_hub.get(), &ZivivodeManager::gameFolderRecoveringChanged);
    std::unique_ptr<ZivivodeTest::FolderLockHolder> holder;
    if (held) {
        holder = std::make_unique<ZivivodeTest::FolderLockHolder>(game);
        QVERIFY(holder->isHeld());
    }
    ZivivodeTest::LogCapture log;

    // The game is looked at (as when the launcher starts): a hub that may yet hand over to a
    // running launcher touches nothing.
    m_hub->gamesController()->onRegionCodeChanged(Eu);
    QVERIFY(!m_hub->gameFolderRecovering());
    QCOMPARE(ZivivodeTest::readFile(game + QStringLiteral(".version")), QByteArray("&game=61"));
    // The launcher that stays: the game is not offered until it is back.
    m_hub->beginGameFolderRecovery();
    QVERIFY(m_hub->gameFolderRecovering());
    m_hub->startGame();
    QVERIFY(!m_hub->gamePending());
    if (held) {
        // Tried again while the other launcher holds it, and left as it is.
        QTRY_VERIFY_WITH_TIMEOUT(log.linesContaining(QStringLiteral("trying again")).size() >= 2, ZivivodeTest::EventTimeout);
        QVERIFY(m_hub->gameFolderRecovering());
        QCOMPARE(ZivivodeTest::readFile(game + QStringLiteral(".version")), QByteArray("&game=61"));
        QVERIFY(QFileInfo::exists(kept + QStringLiteral("/journal.json")));
        holder->release();
    }
    QTRY_VERIFY_WITH_TIMEOUT(!m_hub->gameFolderRecovering(), ZivivodeTest::EventTimeout);
    QCOMPARE(recovering.size(), 2);
    QCOMPARE(ZivivodeTest::readFile(game + QStringLiteral(".version")), QByteArray("&game=60"));
    // Nobody listened while it went on (as at start-up, before the main window): the page asks.
    QSignalSpy failed(m_hub.get(), &ZivivodeManager::loadingFailed);
    QCOMPARE(m_hub->reportUnrestoredFiles(), blocked);
    QVERIFY(!m_hub->reportUnrestoredFiles());
    if (!blocked) {
        QCOMPARE(ZivivodeTest::readFile(game + QStringLiteral("bin/pocket-orbit")), QByteArray("old build"));
        QVERIFY(!QFileInfo::exists(kept));
        QCOMPARE(m_hub->repairNeed(), int(ZivivodeManager::RepairNotNeeded));
        QCOMPARE(failed.size(), 0);
        return;
    }
    QCOMPARE(ZivivodeTest::readFile(elsewhere + QStringLiteral("/pocket-orbit")), QByteArray("new build"));
    QCOMPARE(m_hub->repairNeed(), int(ZivivodeManager::RepairRequired));
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.first(), (QVariantList{QStringLiteral("The launcher ended before the update did."), false,
                                           int(ZivivodeManager::RepairRequired), false, false,
                                           QStringList{QStringLiteral("bin/pocket-orbit")},
                                           int(ZivivodeManager::FilesNotPutBack)}));
    // Still kept for a later try.
    QVERIFY(VantelSDK::UpdateJournal::exists(game));
}

// A repair killed once it had begun to write the game left the mark of a transaction that writes
// the whole game (the engine's tests kill it at each stage): whatever the version file says, the
// game needs its repair at the next start, through a repair that fails, until one succeeds.
void tst_HubLoad::interruptedRepairWaitsForARepair()
{
    const QString us = QLatin1String(DemoEngine::SplitRegion);
    QVERIFY(installSplitBuild());
    QCOMPARE(ZivivodeTest::readFile(gamePath(us) + QStringLiteral(".version")), QByteArray("&game=60"));
    const QString kept = VantelSDK::UpdateJournal::folderOf(gamePath(us));
    QVERIFY(ZivivodeTest::writeFile(kept + QLatin1Char('/') + QLatin1String(VantelSDK::UpdateJournal::RepairMarkName),
                                    "killed"));

    m_hub.reset();
    makeHub();
    m_hub->beginGameFolderRecovery();
    QCOMPARE(m_hub->repairNeed(), int(ZivivodeManager::RepairRequired));
    // Nothing to put back: the page is not held BUSY for it, but it hears why REPAIR is offered.
    QVERIFY(!m_hub->gameFolderRecovering());
    {
        // Found at the start, told once the page shows: in the language chosen in between.
        ZivivodeTest::MarkingTranslator chosenLanguage;
        QSignalSpy told(m_hub.get(), &ZivivodeManager::loadingFailed);
        QVERIFY(m_hub->reportUnrestoredFiles());
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first(), (QVariantList{ZivivodeTest::MarkingTranslator::marked(
                                                 QStringLiteral("The launcher ended while it was writing the game's files.")),
                                             false, int(ZivivodeManager::RepairRequired), false, false, QStringList(),
                                             int(ZivivodeManager::EndedWhileWritingWholeGame)}));
        QVERIFY(!m_hub->reportUnrestoredFiles());
    }
    QVERIFY(VantelSDK::UpdateJournal::repairRequired(gamePath(us)));
    QSignalSpy refused(m_hub.get(), &ZivivodeManager::foundGameClientFileFailed);
    m_hub->startGame();
    QCOMPARE(refused.size(), 1);
    QVERIFY(!m_hub->gamePending());

    // Settings lost or edited: the mark on the disk still says it.
    settings()->setGameRepairNeed(DemoGames::PocketOrbitProject, us, ZivivodeManager::RepairNotNeeded);
    m_hub.reset();
    makeHub();
    m_hub->beginGameFolderRecovery();
    QCOMPARE(m_hub->repairNeed(), int(ZivivodeManager::RepairRequired));

    QSignalSpy failedRepair(m_hub.get(), &ZivivodeManager::loadingFailed);
    m_demo.project->engine()->setAnswer(DemoEngine::Answer::ErrorText);
    QVERIFY(!loadToTheEnd(ZivivodeManager::REPAIRING));
    m_demo.project->engine()->setAnswer(DemoEngine::Answer::Normal);
    QCOMPARE(failedRepair.size(), 1);
    QCOMPARE(failedRepair.first().at(2).toInt(), int(ZivivodeManager::RepairRequired));
    // What the page is told is what happened: a repair that stopped before it ended, no files that
    // could not be put back (nothing was tried).
    QCOMPARE(failedRepair.first().at(5).toStringList(), QStringList());
    QCOMPARE(failedRepair.first().at(6).toInt(), int(ZivivodeManager::StoppedBeforeItEnded));
    QCOMPARE(m_hub->repairNeed(), int(ZivivodeManager::RepairRequired));

    // A repair refused before it writes (the player's data folder is a link to another disk) is told
    // as that refusal, not as a repair that had begun to write; the game still needs its repair.
    const QString data = gamePath(us) + QStringLiteral("data");
    const QString moved = m_games->filePath(QStringLiteral("other disk/data"));
    QVERIFY(QDir().mkpath(QFileInfo(moved).path()));
    QVERIFY(QDir().rename(data, moved));
    QVERIFY(QFile::link(moved, data));
    QSignalSpy refusedRepair(m_hub.get(), &ZivivodeManager::loadingFailed);
    QVERIFY(!loadToTheEnd(ZivivodeManager::REPAIRING));
    QCOMPARE(refusedRepair.size(), 1);
    QVERIFY2(refusedRepair.first().at(0).toString().startsWith(QDir::cleanPath(data) + QStringLiteral(" is a link to ")),
             qPrintable(refusedRepair.first().at(0).toString()));
    QCOMPARE(refusedRepair.first().at(2).toInt(), int(ZivivodeManager::RepairRequired));
    QCOMPARE(refusedRepair.first().at(6).toInt(), int(ZivivodeManager::NoRepairCause));
    QVERIFY(m_hub->lastLoadRefused());
    // The player can move the folder back, then try again.
    QVERIFY(!m_hub->lastLoadRefusalFinal());
    QVERIFY(VantelSDK::UpdateJournal::repairRequired(gamePath(us)));
    QVERIFY(QFile::remove(data));
    QVERIFY(QDir().rename(moved, data));

    QVERIFY(loadToTheEnd(ZivivodeManager::REPAIRING));
    QCOMPARE(ZivivodeTest::readFile(gamePath(us) + QStringLiteral(".version")), QByteArray("&game=61"));
    QCOMPARE(m_hub->repairNeed(), int(ZivivodeManager::RepairNotNeeded));
    QVERIFY(!QFileInfo::exists(kept));
    m_hub.reset();
    makeHub();
    m_hub->beginGameFolderRecovery();
    QCOMPARE(m_hub->repairNeed(), int(ZivivodeManager::RepairNotNeeded));
}

// A journal the launcher did not write for this game folder (the game shipped it, or it names
// what an update never touched) is not followed: nothing is put back or removed, it stays where it
// is, and the page hears that the game's state could not be trusted, so the game waits for a
// repair. An earlier launcher's ".kept" that holds the game's own files is no journal at all.
// Another launcher writes the whole game and holds the folder, its mark there: a repair started
// here is refused before it changes anything and told as that refusal, not as a repair of this
// launcher's that had begun to write. The need is the folder's while the mark stands; nothing of
// it stays here once the other launcher is done.
void tst_HubLoad::repairRefusedWhileAnotherLauncherWrites()
{
    const QString us = QLatin1String(DemoEngine::SplitRegion);
    QVERIFY(installSplitBuild());
    const QString mark = VantelSDK::UpdateJournal::folderOf(gamePath(us)) + QLatin1Char('/')
        + QLatin1String(VantelSDK::UpdateJournal::RepairMarkName);
    QVERIFY(ZivivodeTest::writeFile(mark, "another launcher's repair"));
    auto other = std::make_unique<ZivivodeTest::FolderLockHolder>(gamePath(us));
    QVERIFY(other->isHeld());

    QSignalSpy failed(m_hub.get(), &ZivivodeManager::loadingFailed);
    QVERIFY(!loadToTheEnd(ZivivodeManager::REPAIRING));
    QCOMPARE(failed.size(), 1);
    // Nothing was asked of the servers: none was unreached.
    QCOMPARE(failed.first().at(1).toBool(), false);
    QCOMPARE(failed.first().at(6).toInt(), int(ZivivodeManager::NoRepairCause));
    QVERIFY(m_hub->lastLoadRefused());
    QVERIFY(VantelSDK::UpdateJournal::repairRequired(gamePath(us)));
    QCOMPARE(m_hub->repairNeed(), int(ZivivodeManager::RepairRequired));

    QVERIFY(QFile::remove(mark));
    other.reset();
    QCOMPARE(m_hub->repairNeed(), int(ZivivodeManager::RepairNotNeeded));
    QVERIFY(loadToTheEnd(ZivivodeManager::REPAIRING));
}

void tst_HubLoad::untrustedJournalIsLeftAlone_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("trusted");
    QTest::newRow("in the journal folder") << ".zivivode-journal" << false;
    QTest::newRow("in a .kept folder with the game's saves") << ".kept" << true;
}

void tst_HubLoad::untrustedJournalIsLeftAlone()
{
    QFETCH(QString, folder);
    QFETCH(bool, trusted);
    const QString game = gamePath();
    QVERIFY(ZivivodeTest::writeFile(game + QStringLiteral(".version"), "&game=61"));
    QVERIFY(ZivivodeTest::writeFile(game + QStringLiteral("readme.txt"), "read me"));
    QVERIFY(ZivivodeTest::writeFile(game + folder + QStringLiteral("/saves/slot1.sav"), "slot 1"));
    const QJsonObject added{{QStringLiteral("path"), QStringLiteral("readme.txt")}, {QStringLiteral("kind"), QStringLiteral("added")}};
    QVERIFY(ZivivodeTest::writeFile(game + folder + QStringLiteral("/journal.json"),
                                    QJsonDocument(QJsonObject{{QStringLiteral("entries"), QJsonArray{added}}}).toJson()));
    const QMap<QString, QByteArray> before = ZivivodeTest::treeOf(game);
    settings()->setGameInstalled(DemoGames::PocketOrbitProject, Eu, true);
    m_hub->gamesController()->onRegionCodeChanged(Eu);
    m_hub->beginGameFolderRecovery();
    QTRY_VERIFY_WITH_TIMEOUT(!m_hub->gameFolderRecovering(), ZivivodeTest::EventTimeout);
    QCOMPARE(ZivivodeTest::treeOf(game), before);
    QSignalSpy failed(m_hub.get(), &ZivivodeManager::loadingFailed);
    QCOMPARE(m_hub->reportUnrestoredFiles(), !trusted);
    if (trusted) {
        QCOMPARE(m_hub->repairNeed(), int(ZivivodeManager::RepairNotNeeded));
        return;
    }
    QCOMPARE(m_hub->repairNeed(), int(ZivivodeManager::RepairRequired));
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.first(), (QVariantList{QStringLiteral("The launcher ended before the update did."), false,
                                           int(ZivivodeManager::RepairRequired), false, false, QStringList(),
                                           int(ZivivodeManager::JournalNotTrusted)}));
}

// A first install cut short while it unpacked (the engine killed, or the folder as an earlier
// launcher left it after a quit or a kill, its mark naming no build) is no game at the next start,
// so the page offers INSTALL; INSTALL into the same folder is accepted and goes on from what is
// there to the whole build. A file the launcher never wrote stays, also through an install that
// fails there meanwhile.
void tst_HubLoad::strandedFirstInstallGoesOn_data()
{
    QTest::addColumn<bool>("killed");
    QTest::newRow("the engine killed while unpacking") << true;
    QTest::newRow("left so by an earlier launcher") << false;
}

void tst_HubLoad::strandedFirstInstallGoesOn()
{
    QFETCH(bool, killed);
    const QString game = QDir::cleanPath(gamePath());
    const QString kept = VantelSDK::UpdateJournal::folderOf(game);
    if (killed) {
        QTemporaryDir work;
        const QString document = work.filePath(QStringLiteral("install.xml"));
        QString text = QString::fromUtf8(m_demo.project->engine()->installDocument());
        text.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
        text.replace(QStringLiteral("$game_path"), game);
        text.replace(QStringLiteral("$temp_path/"), tempPath());
        QString cdn = settings()->cdnLink();
        if (!cdn.endsWith(QLatin1Char('/')))
            cdn += QLatin1Char('/');
        text.replace(QStringLiteral("$cdn_url/"), cdn);
        QVERIFY(ZivivodeTest::writeFile(document, text.toUtf8()));
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.setStandardOutputFile(QProcess::nullDevice());
        child.start(QCoreApplication::applicationDirPath() + QStringLiteral("/updatechild"),
                    {document, work.filePath(QStringLiteral("base")), game, tempPath(), QStringLiteral("unpack"),
                     QStringLiteral("whole")});
        QVERIFY(child.waitForStarted());
        QVERIFY(QTest::qWaitFor([&] { return child.state() == QProcess::NotRunning; }, 120000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    } else {
        QVERIFY(ZivivodeTest::writeFile(gamePath() + QStringLiteral("bin/pocket-orbit"), "#!/bin/sh\n"));
        QVERIFY(ZivivodeTest::writeFile(gamePath() + QStringLiteral("data/world.pak"), "the first blocks"));
        QVERIFY(ZivivodeTest::writeFile(kept + QLatin1Char('/') + QLatin1String(VantelSDK::UpdateJournal::RepairMarkName),
                                        "The whole game is being written; it needs a repair until that succeeds.\n"));
    }
    QVERIFY(VantelSDK::UpdateJournal::repairRequired(game));
    QVERIFY(!QDir(game).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
    const QString mine = gamePath() + QStringLiteral("saves/mine.sav");
    QVERIFY(ZivivodeTest::writeFile(mine, "the player's"));

    // The next start: no game, INSTALL, and the folder the install window picks is accepted.
    m_hub.reset();
    makeHub();
    m_hub->beginGameFolderRecovery();
    QVERIFY(!m_hub->gameInstalled());
    QCOMPARE(m_hub->repairNeed(), int(ZivivodeManager::RepairNotNeeded));
    QCOMPARE(m_hub->pathController()->checkInstallationDirectory(gamePath()), PathController::NoError);

    // An install that fails there takes nothing away.
    const QMap<QString, QByteArray> before = ZivivodeTest::treeOf(game);
    m_demo.project->engine()->setAnswer(DemoEngine::Answer::ErrorText);
    QVERIFY(!loadToTheEnd(ZivivodeManager::INSTALLING));
    m_demo.project->engine()->setAnswer(DemoEngine::Answer::Normal);
    QTRY_VERIFY_WITH_TIMEOUT(!m_hub->uninstallController()->isBusy(), ZivivodeTest::EventTimeout);
    QCOMPARE(ZivivodeTest::treeOf(game), before);
    QCOMPARE(m_hub->pathController()->checkInstallationDirectory(gamePath()), PathController::NoError);

    QVERIFY(loadToTheEnd(ZivivodeManager::INSTALLING));
    QVERIFY(settings()->gameInstalled(DemoGames::PocketOrbitProject, Eu));
    QCOMPARE(differingFiles(gamePath()), QStringList());
    QCOMPARE(ZivivodeTest::readFile(gamePath() + QStringLiteral(".version")), QByteArray("&game=57"));
    QVERIFY(!QFileInfo::exists(kept));
    QCOMPARE(ZivivodeTest::readFile(mine), QByteArray("the player's"));
    QCOMPARE(m_hub->repairNeed(), int(ZivivodeManager::RepairNotNeeded));
}

// A load ended after its version step, while its install record went through the journal folder
// (a first install whose end the launcher never heard, or a repair): the next start ends it as its
// success would, so a whole game is never left asking for a repair. The first install is then
// installed by INSTALL into its folder without fetching the build again.
void tst_HubLoad::loadEndedAfterItsStampIsWhole_data()
{
    QTest::addColumn<bool>("repair");
    QTest::newRow("a first install") << false;
    QTest::newRow("a repair") << true;
}

void tst_HubLoad::loadEndedAfterItsStampIsWhole()
{
    QFETCH(bool, repair);
    // Build 57 stays the latest: what the next start leaves is the end of the cut-short load alone.
    m_demo.project->engine()->setUpdatePublished(false);
    QVERIFY(loadToTheEnd(ZivivodeManager::INSTALLING));
    const QString game = QDir::cleanPath(gamePath());
    const QString kept = VantelSDK::UpdateJournal::folderOf(game);
    const QString record = gamePath() + QStringLiteral(".install_record.json");
    const QByteArray recorded = ZivivodeTest::readFile(record);
    QVERIFY(!recorded.isEmpty());
    // As a process ended between the record reaching the journal folder and the mark going leaves it.
    QVERIFY(ZivivodeTest::writeFile(kept + QLatin1Char('/') + QLatin1String(VantelSDK::UpdateJournal::RepairMarkName),
                                    "The whole game is being written; it needs a repair until that succeeds.\nbuild=57\n"));
    QVERIFY(ZivivodeTest::writeFile(kept + QLatin1Char('/') + QLatin1String(VantelSDK::UpdateJournal::ConcludingRecordName),
                                    recorded));
    QVERIFY(QFile::remove(record));
    settings()->setGameInstalled(DemoGames::PocketOrbitProject, Eu, repair);
    if (repair)
        settings()->setGameRepairNeed(DemoGames::PocketOrbitProject, Eu, ZivivodeManager::RepairRequired);

    m_hub.reset();
    makeHub();
    m_hub->beginGameFolderRecovery();
    if (!repair) {
        QVERIFY(!m_hub->gameInstalled());
        QCOMPARE(m_hub->pathController()->checkInstallationDirectory(gamePath()), PathController::NoError);
        const int fetched = archiveRequests();
        QVERIFY(loadToTheEnd(ZivivodeManager::INSTALLING));
        QCOMPARE(archiveRequests(), fetched);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!m_hub->gameFolderRecovering(), ZivivodeTest::EventTimeout);
    QVERIFY(settings()->gameInstalled(DemoGames::PocketOrbitProject, Eu));
    QCOMPARE(m_hub->repairNeed(), int(ZivivodeManager::RepairNotNeeded));
    QVERIFY(!QFileInfo::exists(kept));
    QCOMPARE(ZivivodeTest::readFile(record), recorded);
    QCOMPARE(differingFiles(gamePath()), QStringList());
    QVERIFY(!m_hub->reportUnrestoredFiles());
}

QTEST_MAIN(tst_HubLoad)
#include "tst_hubload.moc"
