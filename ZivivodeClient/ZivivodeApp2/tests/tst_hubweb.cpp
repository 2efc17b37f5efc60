// The hub's web side against the demo project with its home page on: the home page downloaded,
// unpacked and followed over the web channel while the real engine installs, pauses, stops and
// uninstalls a demo game; the unpacked page itself in the embedded browser on the hub's channel;
// and the demo web game started through the hub in its own window. On a private X server.

#include "hub/zivivodemanager.h"
#include "startup/homepagedownloaderaction.h"
#include "regions/regionscontroller.h"
#include "uninstall/uninstallcontroller.h"
#include "web/homepagedownloader.h"
#include "web/webcore.h"
#include "web/webengineprocess.h"

#include "gamesfixture.h"
#include "qmltestharness.h"
#include "testuserattributes.h"
#include "webchannelclient.h"
#include "xvfbserver.h"

#include "library/uiassets.h"

#include "demoengine.h"
#include "demogames.h"
#include "demoproject.h"
#include "demoweb.h"
#include "fakebackend.h"
#include "testjwt.h"

#include "core/vapplication.h"
#include "network/httpapirequester.h"
#include "settings/sdksettings.h"

#include <QDir>
#include <QFileInfo>
#include <QJSEngine>
#include <QQmlEngine>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>
#include <QtWebEngine/qtwebengineglobal.h>

#include <memory>

#include <unistd.h>

using ZivivodeTest::DemoGames;
using ZivivodeTest::DemoWeb;

namespace {

// Looked up through the application instance at each call, so no test keeps the pointer across
// init(), which runs GamesFixture::initCore() again.
VantelSDK::SDKSettings *settings()
{
    return VantelSDK::VApplication::instance().settingsManager();
}

// The region key for the settings calls; gamePath() and tempPath() spell the same region in their
// folder names, so a change here needs one there.
const QString Eu = QStringLiteral("eu");
// The name under which the hub's object is published on the web channel; page reads and calls go
// through it.
const QString Core = QStringLiteral("core");

// Returns an empty object when no game has this id. A value() read from that is undefined, which
// equals neither QJsonValue(true) nor QJsonValue(false), so a missing game fails both kinds of
// check instead of passing for "not installed".
QJsonObject gameOf(const QJsonValue &gamesModel, qint64 id)
{
    const QJsonArray games = gamesModel.toArray();
    for (const QJsonValue &game : games) {
        // JSON holds numbers as doubles; going through QVariant compares the ids as integers.
        if (game.toObject().value(QLatin1String("id")).toVariant().toLongLong() == id)
            return game.toObject();
    }
    return QJsonObject();
}

// Whether `wanted` occurs in `values` in this order (others may come between).
bool inOrder(const QList<QJsonValue> &values, const QList<QJsonValue> &wanted)
{
    // Index of the next wanted value still to be found. With INSTALLING, INSTALLING, PAUSED,
    // INSTALLING, NONE against INSTALLING, PAUSED, INSTALLING, NONE it goes 1, 1, 2, 3, 4 and so
    // reaches the wanted size.
    int next = 0;
    for (const QJsonValue &value : values) {
        // The size is tested first: values may follow after the last wanted one was found, and
        // at(next) would then be out of range.
        if (next < wanted.size() && value == wanted.at(next))
            ++next;
    }
    return next == wanted.size();
}

void saveScreenshot(QQuickWindow *window, const QString &name)
{
    QmlTestHarness::saveScreenshot(window, QStringLiteral(SCREENSHOT_DIR), name);
}

} // namespace

// Qt Test runs init() before and cleanup() after each test function, so each test builds its own
// hub with makeHub() and shares none with the others. Only m_demo lives through the whole run;
// init() starts it again and reinstalls its project.
class tst_HubWeb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void homePageFollowsTheLoads();
    void homePageInTheBrowser();
    void webGameOpensOnce();

private:
    // A hub signed in to the demo project with the home page on: the configuration loaded (the
    // web channel's server listening), the home page ready and the games data loaded with the
    // game `currentGameId` current.
    void makeHub(qint64 currentGameId);
    // The subject is the same id that init() writes to the settings as the user id; the two must
    // stay equal for the hub and the store to mean one user.
    static QString userToken() { return ZivivodeTest::mintJwt({{QStringLiteral("sub"), QStringLiteral("demo-user-1")}}); }
    // Pocket Orbit's folders in region eu.
    void useFolders();
    // Valid only between init() and cleanup(), while m_games exists.
    QString gamePath() const { return m_games->filePath(QStringLiteral("eu/game/")); }
    QString tempPath() const { return m_games->filePath(QStringLiteral("eu/update/")); }

    GamesFixture::DemoBackend m_demo;
    // Has to outlive the hub, whose loads write into it. cleanup() resets the hub first, and the
    // members' reverse order of destruction would do the same.
    std::unique_ptr<QTemporaryDir> m_games;
    std::unique_ptr<ZivivodeManager> m_hub;
    std::unique_ptr<HomePageDownloader> m_homePage;
};

// Qt derives per-application paths from the application name, so it is set before any test touches
// the settings. mkpath() also succeeds when the directory is already there.
void tst_HubWeb::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("HubWebTest"));
    QVERIFY(QDir().mkpath(QStringLiteral(SCREENSHOT_DIR)));
}

// The order matters: the backend and project first, then the core set up from them, and only then
// the settings, which are reached through that core.
void tst_HubWeb::init()
{
    m_demo.start();
    // The demo project again, now with its home page, web game and store.
    m_demo.project->setHomePage(true);
    m_demo.project->install();
    GamesFixture::initCore(*m_demo.project, *m_demo.backend);
    // With peers off, the loads depend on the CDN alone, whose rate the tests set to pace them.
    settings()->setP2pEnabled(false);
    settings()->setUserId(QStringLiteral("demo-user-1"));
    m_games = std::make_unique<QTemporaryDir>();
    useFolders();
    // Written out so that a test does not depend on what an earlier one left: both the load test
    // and the browser test change this flag.
    settings()->setGameInstalled(DemoGames::PocketOrbitProject, Eu, false);
}

// Called by init() and once more after the uninstall, which removes the game folder; mkpath()
// creates what is missing and accepts what is there.
void tst_HubWeb::useFolders()
{
    settings()->setRegionCode(DemoGames::PocketOrbitProject, Eu);
    settings()->setGamePath(DemoGames::PocketOrbitProject, Eu, gamePath());
    settings()->setGameTempPath(DemoGames::PocketOrbitProject, Eu, tempPath());
    QVERIFY(QDir().mkpath(gamePath()));
    QVERIFY(QDir().mkpath(tempPath()));
}

// Runs after a failed test as well. A QVERIFY that fails returns from the test at once and may
// leave a load running, so the load is stopped here before its hub and folders go.
void tst_HubWeb::cleanup()
{
    if (m_hub && m_hub->isLoadRunning()) {
        QSignalSpy stopped(m_hub->downloadController(), &DownloadController::stopped);
        m_hub->stopLoad();
        // The result is not checked: if no stop is reported within the timeout, the teardown goes
        // on all the same.
        stopped.wait(ZivivodeTest::EventTimeout);
    }
    // The hub goes before the temporary directory, so that its files are not removed under a live
    // hub.
    m_hub.reset();
    m_homePage.reset();
    m_games.reset();
    settings()->setJWT(QString());
}

// A failed check in here returns only from this function, not from the test that called it. Each
// caller must therefore ask QTest::currentTestFailed() right afterwards and return, or it would go
// on with a half-built hub.
void tst_HubWeb::makeHub(qint64 currentGameId)
{
    // Has to be in the settings before the games load; the last check below proves that the load
    // made this game the current one.
    settings()->setCurrentGameId(currentGameId);
    m_hub = std::make_unique<ZivivodeManager>();
    // The store knows the user by the token's subject.
    m_hub->requester()->authorized({{QStringLiteral("access_token"), userToken()}});
    // Set before loadGamesData(), so that it is in place when the games of that load need their
    // attributes. The lambda holds only the requester pointer, which belongs to the hub.
    m_hub->gamesController()->setUserAttributesFactory(
        [requester = m_hub->requester()](Game *game) { return new TestUserAttributes(requester, game); });

    // The spy is made before the call, and wait() counts only signals that arrive while it waits,
    // so this relies on the configuration finishing asynchronously.
    QSignalSpy configured(m_hub.get(), &ZivivodeManager::loadZivivodeConfigurationFinished);
    m_hub->loadZivivodeConfiguration();
    QVERIFY(configured.wait(ZivivodeTest::EventTimeout));
    QVERIFY(m_hub->homePageEnabled());
    QCOMPARE(m_hub->homePageResLink(), m_demo.backend->url(DemoWeb::homePageArchivePath()).toString());
    // The port is what the pages connect to, so a zero here would make every later channel check
    // fail for an unclear reason.
    QVERIFY(m_hub->webCore()->port() > 0);

    // The start-up's home-page step, wired as the program wires it.
    m_homePage = std::make_unique<HomePageDownloader>();
    // Connected before the step runs, so that an error reported early still reaches the hub.
    connect(m_homePage.get(), &HomePageDownloader::isErrorChanged, m_hub.get(), &ZivivodeManager::setHomePageIsError);
    // The action is a temporary and is gone at the end of this statement, while the download goes
    // on; the wait below therefore watches the downloader, not the action.
    Vantel::Zivivode::HomePageDownloaderAction(m_homePage.get(), m_hub.get()).execute();
    // Waiting for either outcome ends the wait at once on an error instead of using up the
    // timeout; the next check then turns the error into a failure.
    QVERIFY(QTest::qWaitFor([this] { return m_homePage->ready() || m_homePage->isError(); }, ZivivodeTest::EventTimeout));
    QVERIFY(m_homePage->ready());
    const QDir page = QFileInfo(m_homePage->homePagePath()).dir();
    // Being ready is not taken as proof of a complete unpacking: each file the page needs is
    // looked for beside the page itself, and the failure message names the missing one.
    for (const char *file : {"index.html", "home.js", "home.css", "qwebchannel.js"})
        QVERIFY2(page.exists(QLatin1String(file)), file);

    QSignalSpy loaded(m_hub.get(), &ZivivodeManager::loadGamesDataFinished);
    QSignalSpy failed(m_hub.get(), &ZivivodeManager::loadGamesDataFailed);
    m_hub->loadGamesData();
    // Unlike wait(), this looks at what the spies have collected, so a signal sent during
    // loadGamesData() itself counts too.
    QVERIFY(QTest::qWaitFor([&] { return !loaded.isEmpty() || !failed.isEmpty(); }, ZivivodeTest::EventTimeout));
    // The message is evaluated even when the check passes, so the first failure is read only if
    // there is one; first() on an empty list is invalid.
    QVERIFY2(failed.isEmpty(), failed.isEmpty() ? "" : qPrintable(failed.first().first().toString()));
    QVERIFY(m_hub->gamesController()->currentGame());
    QCOMPARE(m_hub->gamesController()->currentGame()->id(), currentGameId);
}

// One long scenario in which each stage starts from the state the last one left: install, update
// and repair offers, uninstall, new install. The hub is driven directly and the results are mostly
// read back over the channel, so checks on the page's values wait for them to arrive.
void tst_HubWeb::homePageFollowsTheLoads()
{
    makeHub(DemoGames::PocketOrbitId);
    if (QTest::currentTestFailed())
        return;
    WebChannelClient page;
    QVERIFY(page.open(m_hub->webCore()->port(), QStringLiteral("file://")));
    // The channel's objects must be announced before their properties can be read or their methods
    // called.
    QVERIFY(page.initialize().contains(Core));

    // The catalogue as the page sees it: owned, installed and web games.
    const QJsonValue games = page.property(Core, QStringLiteral("gamesModel"));
    QCOMPARE(games.toArray().size(), 4);
    QCOMPARE(gameOf(games, DemoGames::PocketOrbitId).value(QLatin1String("installed")), QJsonValue(false));
    QCOMPARE(gameOf(games, DemoGames::PocketOrbitId).value(QLatin1String("hasUserGame")), QJsonValue(true));
    QCOMPARE(gameOf(games, DemoGames::LanternKeepId).value(QLatin1String("hasUserGame")), QJsonValue(false));
    QCOMPARE(gameOf(games, DemoWeb::StarDriftId).value(QLatin1String("name")), QJsonValue(QStringLiteral("Star Drift")));
    QCOMPARE(page.property(Core, QStringLiteral("currentGameStatus")), QJsonValue(QStringLiteral("NONE")));
    QCOMPARE(page.property(Core, QStringLiteral("port")), QJsonValue(m_hub->webCore()->port()));

    // The news of all games, page by page.
    const auto newsCount = [&page] { return page.property(Core, QStringLiteral("newsModel")).toArray().size(); };
    page.invoke(Core, QStringLiteral("init"), {});
    // The first call brings 3 items and the next adds 2, giving 5: the model grows and earlier
    // pages stay in it.
    QVERIFY(page.waitUntil([&] { return newsCount() == 3; }));
    QCOMPARE(page.property(Core, QStringLiteral("haveNextNews")), QJsonValue(true));
    QCOMPARE(page.property(Core, QStringLiteral("newsModel")).toArray().first().toObject().value(QLatin1String("title")),
             QJsonValue(QStringLiteral("Winter season")));
    page.invoke(Core, QStringLiteral("getNextNews"), {});
    QVERIFY(page.waitUntil([&] { return newsCount() == 5; }));
    // Polled on its own, because this property may reach the page after the longer list does.
    QVERIFY(page.waitUntil([&] { return page.property(Core, QStringLiteral("haveNextNews")) == QJsonValue(false); }));

    // An install, paced so that its progress is seen moving, paused and resumed on the way.
    const auto status = [&page] { return page.property(Core, QStringLiteral("currentGameStatus")).toString(); };
    // property() gives the latest value the page has, values() the ones it has received so far, in
    // order; the later checks on order and starting points need the latter.
    const auto progressValues = [&page] { return page.values(Core, QStringLiteral("progress")); };
    m_demo.project->engine()->setCdnRate(4 * 1024 * 1024);
    QSignalSpy finished(m_hub.get(), &ZivivodeManager::loadingFinished);
    // The kind of load and the permission to start are set before startLoad(); the new install
    // further down follows the same order.
    m_hub->setActionType(ZivivodeManager::INSTALLING);
    m_hub->setCanStartLoad(true);
    m_hub->startLoad(false);
    QVERIFY(page.waitUntil([&] { return status() == QLatin1String("INSTALLING"); }));
    QCOMPARE(page.property(Core, QStringLiteral("currentGameId")), QJsonValue(double(DemoGames::PocketOrbitId)));
    // Both bounds are strict, so the pause below falls in the middle of the load and not before
    // its first or after its last byte.
    QVERIFY(page.waitUntil([&] {
        const int percent = page.property(Core, QStringLiteral("progress")).toInt();
        return percent > 0 && percent < 100;
    }));
    m_hub->pauseLoad();
    // The page must have seen PAUSED before the load resumes. A pause and resume within one of the
    // channel's update intervals could pass unseen, and the check of the status order below would
    // fail.
    QVERIFY(page.waitUntil([&] { return status() == QLatin1String("PAUSED"); }));
    m_hub->resumeLoad();
    QVERIFY(finished.wait(ZivivodeTest::EventTimeout));
    QVERIFY(page.waitUntil([&] { return status() == QLatin1String("NONE"); }));
    // The installed flag travels in the games model, apart from the status, and may arrive later,
    // so it gets a wait of its own.
    QVERIFY(page.waitUntil([&] {
        return gameOf(page.property(Core, QStringLiteral("gamesModel")), DemoGames::PocketOrbitId)
                   .value(QLatin1String("installed")) == QJsonValue(true);
    }));
    // -1 stands for no current game; the uninstall below ends with the same value.
    QCOMPARE(page.property(Core, QStringLiteral("currentGameId")), QJsonValue(-1));
    // INSTALLING is wanted twice, before and after the pause; other values in between do no harm.
    QVERIFY(inOrder(page.values(Core, QStringLiteral("currentGameStatus")),
                    {QStringLiteral("INSTALLING"), QStringLiteral("PAUSED"), QStringLiteral("INSTALLING"), QStringLiteral("NONE")}));
    // Collects the different values only. Progress of 0, 0, 35, 35, 100 gives three and passes; a
    // jump from 0 straight to 100 gives two and fails.
    QList<int> seen;
    for (const QJsonValue &value : progressValues()) {
        QVERIFY(value.toInt() >= 0 && value.toInt() <= 100);
        if (!seen.contains(value.toInt()))
            seen << value.toInt();
    }
    QVERIFY2(seen.size() >= 3, qPrintable(QString::number(seen.size())));

    // Build 58 is published: the game's page offers UPDATE, and so does its card, not Play. A game
    // that must be repaired offers its repair; once that need is gone, Play again.
    const auto pocketOrbit = [&page] { return gameOf(page.property(Core, QStringLiteral("gamesModel")), DemoGames::PocketOrbitId); };
    QCOMPARE(pocketOrbit().value(QLatin1String("updateRequired")), QJsonValue(false));
    QSignalSpy checked(m_hub.get(), &ZivivodeManager::checkUpdatesFinished);
    // The finished signal may come while the hub is still in a phase, so the check for updates
    // waits until it has none.
    QTRY_VERIFY_WITH_TIMEOUT(m_hub->phase().isEmpty(), ZivivodeTest::EventTimeout);
    m_hub->checkUpdates();
    QVERIFY(checked.wait(ZivivodeTest::EventTimeout));
    QVERIFY(m_hub->hasUpdates(DemoGames::PocketOrbitId, Eu));
    QVERIFY(page.waitUntil([&] { return pocketOrbit().value(QLatin1String("updateRequired")) == QJsonValue(true); }));
    QCOMPARE(pocketOrbit().value(QLatin1String("repairRequired")), QJsonValue(false));
    // A repair need hides a pending update. The pair update/repair goes from true/false to
    // false/true and, once the need is cleared, back to true/false without another checkUpdates(),
    // so the update is remembered meanwhile.
    m_hub->setRepairNeed(DemoGames::PocketOrbitProject, Eu, ZivivodeManager::RepairRequired);
    QVERIFY(page.waitUntil([&] { return pocketOrbit().value(QLatin1String("repairRequired")) == QJsonValue(true); }));
    QCOMPARE(pocketOrbit().value(QLatin1String("updateRequired")), QJsonValue(false));
    m_hub->setRepairNeed(DemoGames::PocketOrbitProject, Eu, ZivivodeManager::RepairNotNeeded);
    QVERIFY(page.waitUntil([&] { return pocketOrbit().value(QLatin1String("repairRequired")) == QJsonValue(false); }));
    QCOMPARE(pocketOrbit().value(QLatin1String("updateRequired")), QJsonValue(true));
    // Games that are not installed need neither.
    QCOMPARE(gameOf(page.property(Core, QStringLiteral("gamesModel")), DemoGames::LanternKeepId).value(QLatin1String("updateRequired")),
             QJsonValue(false));

    // Uninstalling: its own status and progress, then the game is no longer installed. It may end
    // within one of the channel's update intervals, so its steps are read from the object itself.
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(tempPath()), ZivivodeTest::EventTimeout);
    UninstallController *uninstaller = m_hub->uninstallController();
    // The region is given to both controllers before the uninstall starts, as each keeps its own.
    m_hub->gamesController()->onRegionCodeChanged(Eu);
    uninstaller->onRegionCodeChanged(Eu);
    // The spies are made before the uninstall starts, so that no step is missed; each signal
    // carries the new value as its first argument.
    QSignalSpy statuses(m_hub->webCore(), &WebCore::currentGameStatusChanged);
    QSignalSpy ids(m_hub->webCore(), &WebCore::currentGameIdChanged);
    QSignalSpy percents(m_hub->webCore(), &WebCore::progressChanged);
    const int progressBefore = m_hub->webCore()->property("progress").toInt();
    uninstaller->startUninstalAsync(false);
    // Exactly two changes are expected for the whole run, so a status repeated or slipped in
    // between would show up here.
    QTRY_COMPARE_WITH_TIMEOUT(statuses.size(), 2, ZivivodeTest::EventTimeout);
    QCOMPARE(statuses.at(0).at(0).toString(), QStringLiteral("UNINSTALLING"));
    QCOMPARE(statuses.at(1).at(0).toString(), QStringLiteral("NONE"));
    QCOMPARE(ids.first().first().toLongLong(), DemoGames::PocketOrbitId);
    QCOMPARE(ids.last().first().toLongLong(), -1);
    // It starts from 0, which is a change only when the load's last report was not 0 (the last
    // phase of a quick load may report no size).
    if (progressBefore != 0)
        QCOMPARE(percents.first().first().toInt(), 0);
    QVERIFY(!percents.isEmpty() && percents.last().first().toInt() > 0);
    QVERIFY(page.waitUntil([&] {
        return status() == QLatin1String("NONE")
            && gameOf(page.property(Core, QStringLiteral("gamesModel")), DemoGames::PocketOrbitId)
                   .value(QLatin1String("installed")) == QJsonValue(false);
    }));
    // The folder itself is gone, not only the installed flag.
    QVERIFY(!QFileInfo::exists(gamePath()));

    // A new install starts from 0 %, not from where the last operation ended; its stop ends it.
    m_demo.project->engine()->setCdnRate(512 * 1024);
    // The uninstall removed the game folder, so the folders are made again.
    useFolders();
    // These two sizes mark where the new operation begins in the page's history. If 40 progress
    // values have come so far, at(40) below is the first one of this install, and it must not be
    // the end value of an earlier operation.
    const int statusesBefore = page.values(Core, QStringLiteral("currentGameStatus")).size();
    const int progressAtStart = progressValues().size();
    m_hub->setActionType(ZivivodeManager::INSTALLING);
    m_hub->setCanStartLoad(true);
    m_hub->startLoad(false);
    QVERIFY(page.waitUntil([&] { return status() == QLatin1String("INSTALLING"); }));
    QVERIFY(page.waitUntil([&] { return progressValues().size() > progressAtStart; }));
    QVERIFY(progressValues().at(progressAtStart).toInt() < 100);
    m_hub->stopLoad();
    // The status was already NONE before this install, so NONE alone proves nothing. The history
    // must have grown by at least two, INSTALLING and the closing NONE: from 9 entries to 11 or
    // more.
    QVERIFY(page.waitUntil([&] {
        return status() == QLatin1String("NONE") && !m_hub->isLoadRunning()
            && page.values(Core, QStringLiteral("currentGameStatus")).size() > statusesBefore + 1;
    }));
}

// Here the page's own script is under test. States are set straight on WebCore without running a
// load, the result is read from the page's document, and clicks in the page are followed back to
// WebCore's signals.
void tst_HubWeb::homePageInTheBrowser()
{
    makeHub(DemoGames::PocketOrbitId);
    if (QTest::currentTestFailed())
        return;
    // Local to the test, so the window and its page are destroyed before cleanup() takes down the
    // hub they are connected to.
    QQmlApplicationEngine engine;
    // The alias makes the view reachable from C++ as a property of the window.
    engine.loadData(R"(
        import QtQuick 2.10
        import QtQuick.Window 2.10
        import QtWebEngine 1.10
        Window {
            width: 1100; height: 720; visible: true
            property alias view: view
            WebEngineView { id: view; anchors.fill: parent }
        })");
    // A document that fails to load leaves no root object, so first() below is called only after
    // this check.
    QCOMPARE(engine.rootObjects().size(), 1);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    QObject *view = window->property("view").value<QObject *>();
    QVERIFY(view);
    // The view's C++ class is not public in Qt, so it is handled as a plain QObject through its
    // properties.
    view->setProperty("url", QUrl::fromLocalFile(m_homePage->homePagePath()));
    // Both conditions are needed: before the load has begun, loading is false as well.
    QVERIFY(QTest::qWaitFor([view] { return view->property("loadProgress").toInt() == 100 && !view->property("loading").toBool(); }, ZivivodeTest::EventTimeout));

    // What the home screen runs once the page has loaded: the port, the language JSON-encoded.
    QmlTestHarness::runJavaScript(view, QStringLiteral("openConnection(%1, \"en\", false)").arg(m_hub->webCore()->port()));
    QVERIFY(QmlTestHarness::pageShows(view, QStringLiteral("Array.from(document.querySelectorAll('#games .name')).map(e => e.textContent).join('|')"),
                      QStringLiteral("Pocket Orbit|Lantern Keep|Tide Runner|Star Drift")));
    // Each entry is a game id and a button class, and gives true if that button exists and is
    // shown. A missing button gives null, which join() writes as nothing, so an expected "false"
    // also proves that the button is there but hidden.
    const QString visibleButtons = QStringLiteral(
        "['101 install', '101 play', '102 buy', '102 redeem', '104 play', '104 install']"
        ".map(k => { const [id, b] = k.split(' '); const e = document.querySelector('#game-' + id + ' button.' + b); return e && !e.hidden; })"
        ".join()");
    QVERIFY(QmlTestHarness::pageShows(view, visibleButtons, QStringLiteral("true,false,true,true,true,false")));
    QVERIFY(QmlTestHarness::pageShows(view, QStringLiteral("document.querySelector('#game-102 button.buy').textContent"), QStringLiteral("Buy")));
    QVERIFY(QmlTestHarness::pageShows(view, QStringLiteral("document.querySelectorAll('#news .item').length"), 3));
    QVERIFY(QmlTestHarness::pageShows(view, QStringLiteral("document.getElementById('more-news').hidden"), false));

    // The page follows the launcher's state, and its buttons reach the launcher.
    m_hub->webCore()->setCurrentGameId(DemoGames::PocketOrbitId);
    m_hub->webCore()->setCurrentGameStatus(QStringLiteral("INSTALLING"));
    m_hub->webCore()->setProgress(42);
    QVERIFY(QmlTestHarness::pageShows(view, QStringLiteral("document.querySelector('#game-101 .state').textContent"),
                      QStringLiteral("Installing… 42%")));
    saveScreenshot(window, QStringLiteral("home-page"));
    m_hub->webCore()->setCurrentGameStatus(QStringLiteral("NONE"));
    // A script's click() works on a hidden button too, so the button is checked to be visible
    // before it is clicked.
    QVERIFY(QmlTestHarness::pageShows(view, QStringLiteral("document.querySelector('#game-101 button.install').hidden"), false));
    QSignalSpy install(m_hub->webCore(), &WebCore::needInstallGame);
    QSignalSpy openNews(m_hub->webCore(), &WebCore::openOneNews);
    QmlTestHarness::runJavaScript(view, QStringLiteral("document.querySelector('#game-101 button.install').click()"));
    QmlTestHarness::runJavaScript(view, QStringLiteral("document.querySelector('#news .item a').click()"));
    QVERIFY(QTest::qWaitFor([&] { return !install.isEmpty() && !openNews.isEmpty(); }, ZivivodeTest::EventTimeout));
    QCOMPARE(install.first().first().toInt(), int(DemoGames::PocketOrbitId));
    QCOMPARE(openNews.first().first().toInt(), 11);

    // An installed game whose page offers UPDATE or REPAIR: its card offers the same in place of
    // Play. Update goes the way Play goes (the launcher updates first); Repair opens the page.
    settings()->setGameInstalled(DemoGames::PocketOrbitProject, Eu, true);
    // In the order play, update, repair: "false,true,false" means that only Update is shown. There
    // is no test for null here, so a missing button makes the script fail instead of counting as
    // hidden.
    const QString cardButtons = QStringLiteral(
        "['play', 'update', 'repair'].map(b => !document.querySelector('#game-101 button.' + b).hidden).join()");
    // Publishes the whole games model again with an action for this one game, so each offer can be
    // tried without bringing the hub into the state that leads to it.
    const auto offer = [this](WebCore::InstalledAction action) {
        m_hub->webCore()->setGamesModel(m_hub->gamesController()->allGamesModel()->getGameList().toList(),
                                        m_hub->regionsController()->regionsByGame(),
                                        {{DemoGames::PocketOrbitId, action}});
    };
    offer(WebCore::InstalledAction::Play);
    QVERIFY(QmlTestHarness::pageShows(view, cardButtons, QStringLiteral("true,false,false")));
    offer(WebCore::InstalledAction::Update);
    QVERIFY(QmlTestHarness::pageShows(view, cardButtons, QStringLiteral("false,true,false")));
    QVERIFY(QmlTestHarness::pageShows(view, QStringLiteral("document.querySelector('#game-101 button.update').textContent"),
                                      QStringLiteral("Update")));
    QSignalSpy launch(m_hub->webCore(), &WebCore::needLaunchGameByID);
    QmlTestHarness::runJavaScript(view, QStringLiteral("document.querySelector('#game-101 button.update').click()"));
    QTRY_VERIFY_WITH_TIMEOUT(!launch.isEmpty(), ZivivodeTest::EventTimeout);
    QCOMPARE(launch.first().first().toInt(), int(DemoGames::PocketOrbitId));
    // A load of an installed game is its update.
    m_hub->webCore()->setCurrentGameStatus(QStringLiteral("INSTALLING"));
    m_hub->webCore()->setProgress(30);
    QVERIFY(QmlTestHarness::pageShows(view, QStringLiteral("document.querySelector('#game-101 .state').textContent"),
                                      QStringLiteral("Updating… 30%")));
    m_hub->webCore()->setCurrentGameStatus(QStringLiteral("NONE"));
    // The German and Arabic progress checks further down rely on this 42.
    m_hub->webCore()->setProgress(42);
    offer(WebCore::InstalledAction::Repair);
    QVERIFY(QmlTestHarness::pageShows(view, cardButtons, QStringLiteral("false,false,true")));
    QSignalSpy openGame(m_hub->webCore(), &WebCore::needOpenGameByID);
    QmlTestHarness::runJavaScript(view, QStringLiteral("document.querySelector('#game-101 button.repair').click()"));
    QTRY_VERIFY_WITH_TIMEOUT(!openGame.isEmpty(), ZivivodeTest::EventTimeout);
    QCOMPARE(openGame.first().first().toInt(), int(DemoGames::PocketOrbitId));
    // The same action for a game that is not installed must show none of the three buttons. The
    // flag also stays off for the later checks, which expect the text of an install and not of an
    // update.
    settings()->setGameInstalled(DemoGames::PocketOrbitProject, Eu, false);
    offer(WebCore::InstalledAction::Repair);
    QVERIFY(QmlTestHarness::pageShows(view, cardButtons, QStringLiteral("false,false,false")));

    // Another language, right to left.
    QmlTestHarness::runJavaScript(view, QStringLiteral("changeLang(\"de\", true)"));
    // The direction comes from the second argument and not from the language: German with true
    // reads right to left.
    QVERIFY(QmlTestHarness::pageShows(view, QStringLiteral("document.querySelector('h1').textContent + ' ' + document.documentElement.dir"
                                                    " + ' ' + document.querySelector('#game-104 button.play').textContent"),
                      QStringLiteral("Spiele rtl Spielen")));

    // Every language the project offers, in the terms the launcher's own windows use for the same
    // things (its shipped translations).
    const QString cardTerms = QStringLiteral(
        "[document.querySelectorAll('h1')[1].textContent, document.querySelector('#game-102 button.redeem').textContent,"
        " document.querySelector('#game-102 button.buy').textContent, document.querySelector('#game-101 button.install').textContent,"
        " document.querySelector('#game-101 button.update').textContent, document.querySelector('#game-101 button.repair').textContent]"
        ".join('|')");
    const QJsonArray offered = m_demo.project->projectConfiguration().value(QLatin1String("locales")).toArray();
    QCOMPARE(offered.size(), 20);
    // Hidden buttons keep their text, so Update and Repair can be compared although card 101 shows
    // neither now.
    for (const QJsonValue &language : offered) {
        const QString code = language.toString();
        // Asked directly and not installed in the application, so the test's own interface keeps
        // its language.
        QTranslator launcher;
        const bool translated = launcher.load(QStringLiteral("%1/bin/translations/gui/zivivode_%2.qm")
                                                  .arg(qEnvironmentVariable("ZIVIVODE_BINARY_DIR"), code));
        // English must have no file, because the source texts are English already; each other
        // language must have one. If the environment variable is unset, the path is wrong and the
        // first other language fails here.
        QCOMPARE(translated, code != QLatin1String("en"));
        // A term without a translation comes back empty; the launcher would then show the source
        // text, so that is what the page must show too.
        const auto term = [&launcher](const char *context, const char *source) {
            const QString text = launcher.translate(context, source);
            return text.isEmpty() ? QString::fromLatin1(source) : text;
        };
        const bool rtl = code == QLatin1String("ar") || code == QLatin1String("he");
        QmlTestHarness::runJavaScript(view, QStringLiteral("changeLang(\"%1\", %2)").arg(code, rtl ? QStringLiteral("true") : QStringLiteral("false")));
        // Must keep the order of cardTerms, as both sides are joined into one string and compared
        // whole.
        const QStringList expected{term("MainWindowContent", "News"), term("GameComponent", "Redeem key"),
                                   term("GameComponent", "Buy"), term("OptionsButton", "Install"),
                                   term("OptionsButton", "Update"), term("OptionsButton", "Repair")};
        // The language code is the failure message, since the loop gives no other hint of which
        // one failed.
        QVERIFY2(QmlTestHarness::pageShows(view, cardTerms, expected.join(QLatin1Char('|'))), qPrintable(code));
    }

    // German, with a game installing.
    m_hub->webCore()->setCurrentGameStatus(QStringLiteral("INSTALLING"));
    QmlTestHarness::runJavaScript(view, QStringLiteral("changeLang(\"de\", false)"));
    // German puts a no-break space between the number and the percent sign.
    QVERIFY(QmlTestHarness::pageShows(view, QStringLiteral("document.querySelector('#game-101 .state').textContent"),
                                      QStringLiteral("Installation… 42\u00a0%")));
    saveScreenshot(window, QStringLiteral("home-page-de"));

    // Arabic: the document reads right to left, and each card mirrors cleanly: its buttons start
    // at its right end, in the order they have, the first on the right.
    QmlTestHarness::runJavaScript(view, QStringLiteral("changeLang(\"ar\", true)"));
    // The nu-arab part of the language tag asks for Arabic-Indic digits, which the progress text
    // below is expected to use.
    QVERIFY(QmlTestHarness::pageShows(view, QStringLiteral("getComputedStyle(document.body).direction + ' ' + document.documentElement.lang"),
                                      QStringLiteral("rtl ar-AE-u-nu-arab")));
    // Gives the gap between the row's right edge and Buy's, then whether Buy lies right of Redeem.
    // A row ending at 500 with Buy from 420 to 500 and Redeem from 330 to 410 gives "0,true".
    // Rounding absorbs fractions of a pixel.
    const QString buttonsAtTheEnd = QStringLiteral(
        "(() => { const row = document.querySelector('#game-102 .actions').getBoundingClientRect();"
        " const buy = document.querySelector('#game-102 button.buy').getBoundingClientRect();"
        " const redeem = document.querySelector('#game-102 button.redeem').getBoundingClientRect();"
        " return [Math.round(row.right - buy.right), buy.left > redeem.right].join(); })()");
    QVERIFY(QmlTestHarness::pageShows(view, buttonsAtTheEnd, QStringLiteral("0,true")));
    // A news text in English reads left to right (its full stop at its end), at the page's side.
    QVERIFY(QmlTestHarness::pageShows(view, QStringLiteral("(() => { const s = getComputedStyle(document.querySelector('#news .summary'));"
                                                           " return s.direction + ' ' + s.textAlign; })()"),
                                      QStringLiteral("ltr right")));
    // The expected text ends with an invisible Arabic letter mark after the percent sign; keep it
    // when editing this line.
    QVERIFY(QmlTestHarness::pageShows(view, QStringLiteral("document.querySelector('#game-101 .state').textContent"),
                                      QString::fromUtf8("جارٍ التثبيت… ٤٢٪؜")));
    saveScreenshot(window, QStringLiteral("home-page-ar"));
    m_hub->webCore()->setCurrentGameStatus(QStringLiteral("NONE"));
}

// Follows one run from start to close: startGame() makes an engine with its window, the backend's
// recorded requests show what was sent, and the active signal marks both ends of the run.
void tst_HubWeb::webGameOpensOnce()
{
    makeHub(DemoWeb::StarDriftId);
    if (QTest::currentTestFailed())
        return;
    // Kept in a variable so that the header below is compared with the very token put in the
    // settings, which must be there before the game starts.
    const QString jwt = userToken();
    settings()->setJWT(jwt);
    Vantel::WebEngineProcess *process = m_hub->webEngineProcess();
    QSignalSpy started(process, &Vantel::WebEngineProcess::started);
    QSignalSpy failed(process, &Vantel::WebEngineProcess::errorOccurred);
    QSignalSpy active(m_hub.get(), &ZivivodeManager::GameProcessIsActiveChanged);
    m_hub->startGame();
    // The engine exists as soon as startGame() returns, before started is signalled.
    QCOMPARE(process->engines().size(), 1);
    QVERIFY(started.wait(ZivivodeTest::EventTimeout));
    QCOMPARE(active.size(), 1);
    QCOMPARE(active.first().first().toBool(), true);
    // The page asks for its script only after it has arrived itself, so from here on both requests
    // are recorded and can be read without waiting.
    QVERIFY(m_demo.backend->waitForRequests("GET", DemoWeb::starDriftPath() + QStringLiteral("game.js"), 1, ZivivodeTest::EventTimeout));

    // Only the game's own address carries the user's token.
    const QList<ZivivodeTest::FakeRequest> pages = m_demo.backend->requests("GET", DemoWeb::starDriftPath());
    // One request only: the page was not fetched first without the token and then again with it.
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages.first().header("Authorization"), QByteArray("Bearer ") + jwt.toUtf8());
    QVERIFY(pages.first().header("User-Agent").contains("Vantel ZivivodeWebView/2.14.6"));
    QVERIFY(pages.first().header("Accept-Language").startsWith("en"));
    const QList<ZivivodeTest::FakeRequest> scripts = m_demo.backend->requests("GET", DemoWeb::starDriftPath() + QStringLiteral("game.js"));
    QVERIFY(!scripts.first().hasHeader("Authorization"));

    // The window's page got the start-up script: the token and the language.
    QQmlApplicationEngine *engine = process->engines().first();
    QCOMPARE(engine->rootObjects().size(), 1);
    QObject *window = engine->rootObjects().first();
    // The view is found through a property of the window and checked by class name, because its
    // type is not public.
    QObject *view = window->property("contentItemObject").value<QObject *>();
    QVERIFY(view && view->inherits("QQuickWebEngineView"));
    QVERIFY(QmlTestHarness::pageShows(view, QStringLiteral("document.getElementById('player').textContent"), QStringLiteral("Signed in · en")));
    QCOMPARE(window->property("title").toString(), QStringLiteral("Star Drift"));
    saveScreenshot(qobject_cast<QQuickWindow *>(window), QStringLiteral("web-game"));

    // Play again while it runs: nothing more opens.
    m_hub->startGame();
    // There is no signal to wait for when nothing should happen, so a fixed pause gives a second
    // window the time to appear.
    QTest::qWait(500);
    QCOMPARE(process->engines().size(), 1);
    QCOMPARE(started.size(), 1);
    QVERIFY(failed.isEmpty());

    // Closing the window ends the run.
    QVERIFY(QMetaObject::invokeMethod(window, "close"));
    // The second change of the active state; the first came with the start.
    QTRY_COMPARE_WITH_TIMEOUT(active.size(), 2, ZivivodeTest::EventTimeout);
    QCOMPARE(active.last().first().toBool(), false);
    // The engine may go later than the signal, so it is awaited separately. Once it is gone,
    // engine, window and view above must not be used any more.
    QTRY_COMPARE_WITH_TIMEOUT(process->engines().size(), 0, ZivivodeTest::EventTimeout);
}

// The order is fixed: the environment variable must be set before Chromium starts, and
// QtWebEngine::initialize() must run before the application object is created. A value already set
// from outside is left alone.
int main(int argc, char **argv)
{
    // Chromium's sandbox cannot start for root, under which the tests may run.
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QtWebEngine::initialize();
    // The interface library's documents, as the program binds them.
    InitGui();
    return execTestOnXvfb<tst_HubWeb>(argc, argv);
}

#include "tst_hubweb.moc"
