// The games controller against the demo project's games list on a loopback backend.

#include "games/gamescontroller.h"

#include "demogames.h"
#include "demoproject.h"
#include "fakebackend.h"
#include "gamesfixture.h"
#include "logcapture.h"
#include "testutils.h"
#include "testuserattributes.h"

#include "games/gameshortcut.h"

#include "config/configmanager.h"
#include "core/vapplication.h"
#include "network/httpapirequester.h"
#include "settings/sdksettings.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <utility>

using ZivivodeTest::DemoGames;
using ZivivodeTest::DemoProject;
using ZivivodeTest::FakeBackend;
using ZivivodeTest::FakeReply;

// Runs a games controller against a loopback backend and checks what it leaves behind in its
// models, signals, stored settings and desktop menu entries. Before each test or data row, init()
// restarts the demo backend and forgets the stored installations; the test then queues its own
// replies if it needs them, builds a controller on the shared requester and loads the games list.
// The settings and configuration belong to the application and not to a controller, so values a
// test stores there outlive its controller. Spies are created before the action they watch,
// because they record just the signals sent after their construction.
class tst_GamesController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void loadsTheDemoGames();
    void languageReachesEveryNewsReceiver();
    void listWithoutGames();
    void storedGameNotListed();
    void storedGameListed();
    void currentGameChoice();
    void reloadMerges();
    void gameOfAnotherKindIsReplaced();
    void failureText();
    void queryValuesAreEncoded();
    void maintenanceReachesItsGame();
    void ownedGames();
    // Qt Test pairs this slot with the one of the same name without the _data ending and runs that
    // one once for each row, calling init() again before each row. A renamed test has to take its
    // _data slot along.
    void installingRule_data();
    void installingRule();
    void installedBookkeeping();
    void installingGameDeletedByLogOut();
    void ownershipWithoutTheMakersLogin();
    void ownershipAnswers();
    void shortcutEntry();
    void shortcutIcons_data();
    void shortcutIcons();
    void shortcutFolderGoesWithItsLastEntry_data();
    void shortcutFolderGoesWithItsLastEntry();
    void stoppedInstallKeepsTheEntryOfAnInstalledRegion_data();
    void stoppedInstallKeepsTheEntryOfAnInstalledRegion();

private:
    // Returns false on a timeout. A list request that fails does not send loadGamesListFinished,
    // so a test that expects a failure has to wait for loadGamesListFailed itself.
    bool load(GamesController &controller);
    void serveGames(const QJsonArray &games);
    static VantelSDK::SDKSettings *settings() { return VantelSDK::VApplication::instance().settingsManager(); }

    GamesFixture::DemoBackend m_demo;
};

void tst_GamesController::initTestCase()
{
    // QStandardPaths builds the application's data folder from this name, so it has to be set
    // before a test asks for the image cache path.
    QCoreApplication::setApplicationName(QStringLiteral("GamesControllerTest"));
}

void tst_GamesController::init()
{
    // The token is an easily found text: loadsTheDemoGames() looks for it in the request's
    // Authorization header and then in the captured log.
    m_demo.start(QStringLiteral("bearer-of-the-test"));
    settings()->removeAllGameInstallations();
}

// Starts the request and runs the event loop until the finished signal arrives. Finished does not
// mean that games came: answers without a games list, such as an HTML page, also end here with
// true.
bool tst_GamesController::load(GamesController &controller)
{
    QSignalSpy finished(&controller, &GamesController::loadGamesListFinished);
    controller.loadGamesList();
    return finished.wait(ZivivodeTest::EventTimeout);
}

// Queues an answer for the list request with the array under the "games" key. An empty array still
// sends that key, which the controller takes as "no games", unlike an answer that lacks the key.
void tst_GamesController::serveGames(const QJsonArray &games)
{
    m_demo.backend->expect("GET", DemoGames::gamesListPath(),
                      FakeReply::json(QJsonDocument(QJsonObject{{QStringLiteral("games"), games}}).toJson()));
}

// Counts the news requests that follow a language change. Four are expected: one for the launcher
// and one for each of the three demo games.
void tst_GamesController::languageReachesEveryNewsReceiver()
{
    GamesController controller(m_demo.requester);
    QVERIFY(controller.newsModel() && controller.bannersNewsModel() && controller.newsReceiver());
    QVERIFY(load(controller));
    const QString newsPath = QStringLiteral("/projects/1001/news");
    // Loading the list has already asked for news, so only requests from this index on are
    // compared.
    const int before = m_demo.backend->requests("GET", newsPath).size();

    // The launcher-wide news and each listed game's news reload in the new language.
    emit controller.localeChanged(QStringLiteral("en"));
    QVERIFY(m_demo.backend->waitForRequests("GET", newsPath, before + 4, ZivivodeTest::EventTimeout));
    QStringList queries;
    const auto requests = m_demo.backend->requests("GET", newsPath);
    for (int i = before; i < requests.size(); ++i)
        queries.append(requests.at(i).query);
    // Each game has to appear in exactly one query. Finding the total alone would let one game
    // reload twice while another is left out.
    for (const qint64 id : {qint64(DemoGames::PocketOrbitId), qint64(DemoGames::LanternKeepId), qint64(DemoGames::TideRunnerId)})
        QVERIFY2(queries.filter(QStringLiteral("game_id=%1").arg(id)).size() == 1, qPrintable(queries.join(QLatin1Char(' '))));
    // Exactly one query has no game_id, the launcher-wide one. With four queries, three carry the
    // item.
    QCOMPARE(queries.filter(QStringLiteral("game_id=")).size(), queries.size() - 1);
}

// Follows a first load with nothing prepared: the models, the picture and support links, the
// choice of a current game, the request itself and the log.
void tst_GamesController::loadsTheDemoGames()
{
    // The capture starts before the controller exists, so it also covers what is logged during
    // construction and loading.
    ZivivodeTest::LogCapture log;
    GamesController controller(m_demo.requester);
    QSignalSpy current(&controller, &GamesController::currentGameChanged);
    QVERIFY(load(controller));

    GamesModel *games = controller.allGamesModel();
    QCOMPARE(games->count(), 3);
    QCOMPARE(games->getGameByIndex(0)->name(), QStringLiteral("Pocket Orbit"));
    QCOMPARE(games->getGameByIndex(2)->name(), QStringLiteral("Tide Runner"));
    // While the owned-only switch is off, gamesModel() hands out the very model of the full list;
    // ownedGames() covers the other setting.
    QCOMPARE(controller.gamesModel(), games);
    // Free games are not put in the owned model by loading. That takes updateBoughtGamesList() or
    // an ownership answer.
    QCOMPARE(controller.ownedGamesModel()->count(), 0);

    // The escaped protocol-relative logo came through the content-host prefix, the plain one
    // through the http prefix.
    const auto at = [this](const QString &path) { return m_demo.backend->url(path).toString(); };
    Game *lanternKeep = controller.gameByID(DemoGames::LanternKeepId);
    QCOMPARE(lanternKeep->gameLogo(), at(DemoGames::picturePath(DemoGames::LanternKeepId, QStringLiteral("logo"))));
    Game *tideRunner = controller.gameByID(DemoGames::TideRunnerId);
    QCOMPARE(tideRunner->icon(), at(DemoGames::picturePath(DemoGames::TideRunnerId, QStringLiteral("icon"))));
    QCOMPARE(tideRunner->linkSupport(), at(QStringLiteral("/support/tide-runner")));
    QVERIFY(tideRunner->customGamePageDownloader()->isExist());
    QVERIFY(lanternKeep->packages().size() == 1 && !lanternKeep->ownership());

    // No stored game: the first one becomes current and is stored.
    QCOMPARE(current.count(), 1);
    QCOMPARE(controller.currentGame(), games->getGameByIndex(0));
    QCOMPARE(settings()->currentGameId(), DemoGames::PocketOrbitId);
    QCOMPARE(settings()->publisherProjectId(), qlonglong(DemoGames::PocketOrbitProject));

    // The bearer token went with the request and never into the log; the JWT item is there, empty.
    const ZivivodeTest::FakeRequest request = m_demo.backend->requests("GET", DemoGames::gamesListPath()).first();
    QCOMPARE(request.header("Authorization"), QByteArray("Bearer bearer-of-the-test"));
    // Presence is checked separately from the value, because queryItemValue() returns an empty
    // string both for an empty item and for a missing one.
    QVERIFY(request.queryItems().hasQueryItem(QStringLiteral("jwt")));
    QVERIFY(!log.contains(QStringLiteral("bearer-of-the-test")));

    // No user-attributes client yet, so no play-time tracker either.
    QVERIFY(!tideRunner->inGameTimeTracker());
}

// Three answers carry no games but mean different things: JSON without a "games" key, a body that
// is not JSON, and an empty "games" array. All three end with the finished signal, and only the
// last one clears games that are already listed.
void tst_GamesController::listWithoutGames()
{
    m_demo.backend->expect("GET", DemoGames::gamesListPath(), FakeReply::json(R"({"projects": []})"));
    GamesController controller(m_demo.requester);
    QSignalSpy current(&controller, &GamesController::currentGameChanged);
    QVERIFY(load(controller));
    QCOMPARE(controller.allGamesModel()->count(), 0);
    QVERIFY(!controller.currentGame());
    QCOMPARE(current.count(), 0);

    // After a real list, a broken answer takes nothing away ...
    m_demo.project->install();
    QVERIFY(load(controller));
    QCOMPARE(controller.allGamesModel()->count(), 3);
    m_demo.backend->expect("GET", DemoGames::gamesListPath(), FakeReply::ok("<html>maintenance</html>"));
    QVERIFY(load(controller));
    QCOMPARE(controller.allGamesModel()->count(), 3);
    QVERIFY(controller.currentGame());

    // ... while an empty list means there are no games.
    serveGames(QJsonArray());
    // The earlier loads have sent this signal too, so the spy is emptied to count the empty list's
    // effect alone.
    current.clear();
    QVERIFY(load(controller));
    QCOMPARE(controller.allGamesModel()->count(), 0);
    QCOMPARE(current.count(), 1);
    // Listeners get one signal with a null game, so a slot on currentGameChanged must cope with a
    // null pointer.
    QVERIFY(!current.first().first().value<Game *>());
    QVERIFY(!controller.currentGame());
}

// A stored id that the list does not contain, here 7, falls back to the first game, and the
// replacement is written back to the settings. Each of the dependent signals is sent once.
void tst_GamesController::storedGameNotListed()
{
    settings()->setCurrentGameId(7);
    GamesController controller(m_demo.requester);
    QSignalSpy gameId(&controller, &GamesController::currentGameIdChanged);
    QSignalSpy projectId(&controller, &GamesController::currentPublisherProjectIdChanged);
    QSignalSpy installed(&controller, &GamesController::gameInstalledChanged);
    QSignalSpy installing(&controller, &GamesController::isGameInstallingChanged);
    QVERIFY(load(controller));
    QCOMPARE(controller.currentGame(), controller.allGamesModel()->getGameByIndex(0));
    QCOMPARE(settings()->currentGameId(), DemoGames::PocketOrbitId);
    QCOMPARE(gameId.count(), 1);
    QCOMPARE(gameId.first().first().toLongLong(), DemoGames::PocketOrbitId);
    QCOMPARE(projectId.count(), 1);
    QCOMPARE(installed.count(), 1);
    QCOMPARE(installing.count(), 1);
    // The signal comes even though nothing is being installed: a change of game reports the
    // installing state anew, with false here.
    QCOMPARE(installing.first().first().toBool(), false);
}

// A stored id that is in the list wins over the first position: Tide Runner is the last of the
// three games and still becomes current.
void tst_GamesController::storedGameListed()
{
    settings()->setCurrentGameId(DemoGames::TideRunnerId);
    GamesController controller(m_demo.requester);
    QVERIFY(load(controller));
    QCOMPARE(controller.currentGameId(), DemoGames::TideRunnerId);
    QCOMPARE(controller.currentPublisherProjectId(), qlonglong(DemoGames::TideRunnerProject));
    // Tide Runner is bundled: its path in the program folder is stored, not installed here.
    const QString bundled = QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(DemoGames::TideRunnerPath);
    QCOMPARE(settings()->gamePath(DemoGames::TideRunnerProject, QString()), bundled);
    // A stored path alone does not make a game installed; that is a separate flag.
    QVERIFY(!controller.gameInstalled());
}

// Separates the three signals of a game change. The object, the game id and the publisher project
// can change independently, and each signal follows its own value.
void tst_GamesController::currentGameChoice()
{
    GamesController controller(m_demo.requester);
    QVERIFY(load(controller));
    Game *first = controller.currentGame();

    const auto setCurrent = [&controller](Game *game) {
        // The slot is called by name through the meta-object, and invokeMethod() returns false if
        // no slot fits the name and the argument type, so renaming the slot fails here at run time
        // and not in the compiler.
        QVERIFY(QMetaObject::invokeMethod(&controller, "_setCurrentGame", Q_ARG(Game *, game)));
    };
    QSignalSpy current(&controller, &GamesController::currentGameChanged);
    QSignalSpy gameId(&controller, &GamesController::currentGameIdChanged);
    QSignalSpy projectId(&controller, &GamesController::currentPublisherProjectIdChanged);

    // Another object with the current id changes nothing.
    Game twin(QString(), Vantel::GameTypeWrapper::PC, m_demo.requester);
    twin.setId(first->id());
    // The project differs from the current game's on purpose: if the twin were accepted, the
    // project signal would show it as well.
    twin.setPublisherProjectId(99);
    setCurrent(&twin);
    QCOMPARE(controller.currentGame(), first);
    QCOMPARE(current.count() + gameId.count() + projectId.count(), 0);

    // A game of the same publisher project: a new id, the same project.
    Game sibling(QString(), Vantel::GameTypeWrapper::PC, m_demo.requester);
    sibling.setId(555);
    sibling.setPublisherProjectId(first->publisherProjectId());
    sibling.setStoreEnabled(true);
    setCurrent(&sibling);
    QCOMPARE(gameId.count(), 1);
    // The sibling has the id 555 but the project of the first game, so the id signal is sent and
    // the project signal is not.
    QCOMPARE(projectId.count(), 0);
    QCOMPARE(current.count(), 1);
    QCOMPARE(settings()->currentGameId(), qlonglong(555));
    // The store setting follows the current game: it was switched on for the sibling alone and is
    // now in the settings.
    QVERIFY(settings()->isStoreEnabled());
    // A null game is ignored here and the count stays at 1. Having no current game is reached
    // through resetCurrentGame() or an empty list.
    setCurrent(nullptr);
    QCOMPARE(current.count(), 1);
    // The sibling is a local declared after the controller and so is destroyed before it. Putting
    // the listed game back keeps the controller from ending with a pointer to a dead object.
    setCurrent(first);
}

// Loads twice and checks that the second list is merged into the first: games with a known id keep
// their object, tracker and owned state, new ones are added, and missing ones are removed and
// deleted.
void tst_GamesController::reloadMerges()
{
    GamesController controller(m_demo.requester);
    // The factory has to be set before the list is loaded, since the trackers are looked up right
    // after the first load. The attributes are created with the game as parent, which is how
    // findChild() reaches them below.
    controller.setUserAttributesFactory([this](Game *game) { return new TestUserAttributes(m_demo.requester, game); });
    settings()->setCurrentGameId(DemoGames::TideRunnerId);
    QVERIFY(load(controller));
    GamesModel *games = controller.allGamesModel();
    // A QPointer turns null when its object is deleted, so these tell a kept game from one that
    // was deleted and created again.
    QPointer<Game> pocketOrbit = controller.gameByID(DemoGames::PocketOrbitId);
    QPointer<Game> lanternKeep = controller.gameByID(DemoGames::LanternKeepId);
    QPointer<Game> tideRunner = controller.gameByID(DemoGames::TideRunnerId);
    QCOMPARE(controller.currentGame(), tideRunner.data());
    QPointer<InGameTimeTracker> tracker = pocketOrbit->inGameTimeTracker();
    QVERIFY(tracker);
    QCOMPARE(tracker->gameId(), DemoGames::PocketOrbitId);
    auto *attributes = pocketOrbit->findChild<TestUserAttributes *>();
    QCOMPARE(attributes->publisherID(), DemoGames::PocketOrbitProject);
    // The play-time key ends in the game's id, 101 for Pocket Orbit, so games do not share a
    // stored time.
    QCOMPARE(attributes->keys(), QStringList{QStringLiteral("in_game_time_101")});
    controller.updateBoughtGamesList();
    QCOMPARE(controller.ownedGamesModel()->count(), 2);

    // Next time Pocket Orbit is renamed and goes last, Tide Runner is gone and a new game is in.
    QJsonArray list = DemoGames(m_demo.backend.get()).games();
    QJsonObject renamed = list.at(0).toObject();
    renamed.insert(QStringLiteral("name"), QStringLiteral("Pocket Orbit Deluxe"));
    renamed.insert(QStringLiteral("ordering"), 9);
    // The new game is a copy of Tide Runner with its own id, project and name. As nothing in the
    // list has Tide Runner's id any more, that game counts as gone.
    QJsonObject added = list.at(2).toObject();
    added.insert(QStringLiteral("id"), 104);
    added.insert(QStringLiteral("publisher_project_id"), 45);
    added.insert(QStringLiteral("name"), QStringLiteral("Reef Diver"));
    // Pocket Orbit is first in this array but has ordering 9. It ends at index 2 below, so the
    // ordering value decides the place in the model and not the position in the answer.
    serveGames(QJsonArray{renamed, list.at(1), added});

    QSignalSpy current(&controller, &GamesController::currentGameChanged);
    QSignalSpy rowsMoved(games, &QAbstractItemModel::rowsMoved);
    QVERIFY(load(controller));
    QCOMPARE(games->count(), 3);
    // Pointers are compared and not just ids, because other code may hold on to a game across a
    // reload.
    QCOMPARE(games->getGameByIndex(0), lanternKeep.data());
    QCOMPARE(games->getGameByIndex(1)->name(), QStringLiteral("Reef Diver"));
    QCOMPARE(games->getGameByIndex(2), pocketOrbit.data());
    // The change of place is reported as one row move. A model reset or a removal followed by an
    // insertion would make views lose their state for that row.
    QCOMPARE(rowsMoved.count(), 1);
    QCOMPARE(pocketOrbit->name(), QStringLiteral("Pocket Orbit Deluxe"));
    QCOMPARE(pocketOrbit->inGameTimeTracker(), tracker.data());
    // A second load must not hang another tracker on a game it already knows.
    QCOMPARE(pocketOrbit->findChildren<InGameTimeTracker *>().size(), 1);
    QVERIFY(controller.gameByID(104)->inGameTimeTracker());
    // The owned model follows: the vanished game left it.
    QCOMPARE(controller.ownedGamesModel()->count(), 1);
    QCOMPARE(controller.ownedGamesModel()->getGameByIndex(0), pocketOrbit.data());

    // The current game vanished: the first listed game took its place.
    QCOMPARE(controller.currentGame(), lanternKeep.data());
    QCOMPARE(current.count(), 1);
    QCOMPARE(settings()->currentGameId(), DemoGames::LanternKeepId);
    // The removed game is deleted later, from the event loop, so its pointer is waited for and not
    // checked at once.
    QTRY_VERIFY(!tideRunner);
    QVERIFY(tracker);
}

// A known id that comes back with another type cannot keep its object. The controller puts a new
// one in its place, moves the current game over to it and deletes the old one.
void tst_GamesController::gameOfAnotherKindIsReplaced()
{
    settings()->setCurrentGameId(DemoGames::TideRunnerId);
    GamesController controller(m_demo.requester);
    QVERIFY(load(controller));
    QPointer<Game> before = controller.currentGame();

    QJsonArray list = DemoGames(m_demo.backend.get()).games();
    QJsonObject web = list.at(2).toObject();
    web.insert(QStringLiteral("type"), QStringLiteral("web"));
    list.replace(2, web);
    serveGames(list);
    QSignalSpy current(&controller, &GamesController::currentGameChanged);
    QSignalSpy gameId(&controller, &GamesController::currentGameIdChanged);
    QVERIFY(load(controller));

    Game *after = controller.gameByID(DemoGames::TideRunnerId);
    QVERIFY(after != before.data());
    QCOMPARE(after->gameType(), Vantel::GameTypeWrapper::Web);
    QCOMPARE(controller.currentGame(), after);
    // The object changed, so currentGameChanged is sent; the id did not, so currentGameIdChanged
    // is not. This differs from currentGameChoice(), where a foreign object with the current id is
    // turned away.
    QCOMPARE(current.count(), 1);
    QCOMPARE(gameId.count(), 0);
    QCOMPARE(controller.allGamesModel()->count(), 3);
    QTRY_VERIFY(!before);
}

// An HTTP error sends the failed signal with a text for the user, sends no finished signal, and
// leaves the games and the current game as they were.
void tst_GamesController::failureText()
{
    GamesController controller(m_demo.requester);
    QVERIFY(load(controller));
    Game *current = controller.currentGame();

    // The reply is queued after the first load, so there are games and a current game that the
    // failure could take away.
    m_demo.backend->expect("GET", DemoGames::gamesListPath(), FakeReply::withStatus(500, "down"));
    QSignalSpy failed(&controller, &GamesController::loadGamesListFailed);
    QSignalSpy finished(&controller, &GamesController::loadGamesListFinished);
    controller.loadGamesList();
    QVERIFY(failed.wait(ZivivodeTest::EventTimeout));
    QVERIFY(failed.first().first().toString().contains(QLatin1String("Internal Server Error")));
    QCOMPARE(finished.count(), 0);
    QCOMPARE(controller.allGamesModel()->count(), 3);
    QCOMPARE(controller.currentGame(), current);
}

void tst_GamesController::queryValuesAreEncoded()
{
    // A space, "&", "=" and "#" each have a meaning in a URL. Put in unescaped, "&x=1" would
    // become an item of its own and "#" would cut off the rest of the query.
    settings()->setLanguageCode(QStringLiteral("pt BR&x=1#"));
    GamesController controller(m_demo.requester);
    QVERIFY(load(controller));
    const ZivivodeTest::FakeRequest request = m_demo.backend->requests("GET", DemoGames::gamesListPath()).first();
    QCOMPARE(request.queryItems().queryItemValue(QStringLiteral("locale"), QUrl::FullyDecoded), QStringLiteral("pt BR&x=1#"));
    QVERIFY(!request.queryItems().hasQueryItem(QStringLiteral("x")));
    QCOMPARE(request.queryItems().queryItemValue(QStringLiteral("platform")), QStringLiteral("windows"));
    QCOMPARE(request.queryItems().queryItemValue(QStringLiteral("jwt")), QString());
}

// A notice is matched to its game by id. One for an unknown id and a null one are both dropped
// without touching a game.
void tst_GamesController::maintenanceReachesItsGame()
{
    GamesController controller(m_demo.requester);
    QVERIFY(load(controller));
    Game *tideRunner = controller.gameByID(DemoGames::TideRunnerId);
    Game *pocketOrbit = controller.gameByID(DemoGames::PocketOrbitId);
    MaintenanceInfo *defaultInfo = pocketOrbit->maintenance();

    // An unlisted game's notice reaches no game, not even the first one.
    MaintenanceInfo unlisted(7, true, QStringLiteral("Elsewhere"), QString());
    controller.setMaintenanceInfo(&unlisted);
    controller.setMaintenanceInfo(nullptr);
    QCOMPARE(pocketOrbit->maintenance(), defaultInfo);

    QSignalSpy changed(tideRunner, &Game::maintenance_changed);
    MaintenanceInfo notice(DemoGames::TideRunnerId, true, QStringLiteral("Harbour works"), QStringLiteral("Back soon"));
    controller.setMaintenanceInfo(&notice);
    // The game refers to the caller's object and not to a copy, so a notice has to live as long as
    // the game may be asked for it.
    QCOMPARE(tideRunner->maintenance(), &notice);
    QCOMPARE(changed.count(), 1);
    // The map form of a game nests the notice under "maintenance".
    QCOMPARE(tideRunner->toVariantMap().value(QStringLiteral("maintenance")).toMap().value(QStringLiteral("title")).toString(),
             QStringLiteral("Harbour works"));
}

// Switches the visible model to the owned games, fills that model twice, then empties everything
// as a log-out does.
void tst_GamesController::ownedGames()
{
    GamesController controller(m_demo.requester);
    QVERIFY(load(controller));
    QSignalSpy modelChanged(&controller, &GamesController::gamesModelChanged);
    controller.setShowOwnedGamesOnly(true);
    controller.setShowOwnedGamesOnly(true);
    // The signal is sent for each call, also when the value stays the same: two calls with true
    // give two signals.
    QCOMPARE(modelChanged.count(), 2);
    QCOMPARE(controller.gamesModel(), controller.ownedGamesModel());

    // The two free games are owned; the key-redemption game is not.
    controller.updateBoughtGamesList();
    controller.updateBoughtGamesList();
    GamesModel *owned = controller.ownedGamesModel();
    // The second update adds nothing, so repeating the call does not list a game twice.
    QCOMPARE(owned->count(), 2);
    QCOMPARE(owned->getGameByIndex(0)->id(), DemoGames::PocketOrbitId);
    QCOMPARE(owned->getGameByIndex(1)->id(), DemoGames::TideRunnerId);

    // Log-out empties both; the games go once.
    QPointer<Game> shared = owned->getGameByIndex(0);
    controller.clearGamesModels();
    controller.resetCurrentGame();
    QCOMPARE(owned->count(), 0);
    QCOMPARE(controller.allGamesModel()->count(), 0);
    QVERIFY(!controller.currentGame());
    // The id outlives the reset although there is no current game object. It lets the next load
    // choose the same game again.
    QCOMPARE(controller.currentGameId(), DemoGames::PocketOrbitId);
    QTRY_VERIFY(!shared);
}

void tst_GamesController::installingRule_data()
{
    QTest::addColumn<qint64>("current");
    QTest::addColumn<QString>("region");
    QTest::addColumn<bool>("installing");
    // Pocket Orbit installs in eu.
    QTest::newRow("another game") << DemoGames::LanternKeepId << QString() << false;
    QTest::newRow("its game, another region") << DemoGames::PocketOrbitId << QStringLiteral("us") << false;
    QTest::newRow("its game, no region yet") << DemoGames::PocketOrbitId << QString() << true;
    QTest::newRow("its game and region") << DemoGames::PocketOrbitId << QStringLiteral("eu") << true;
}

void tst_GamesController::installingRule()
{
    QFETCH(qint64, current);
    QFETCH(QString, region);
    QFETCH(bool, installing);
    GamesController controller(m_demo.requester);
    QVERIFY(load(controller));
    QSignalSpy changed(&controller, &GamesController::isGameInstallingChanged);
    // At this point Pocket Orbit is current and no region is set, so the state is true at once;
    // the row's game and region are applied afterwards.
    controller.setIsGameInstalling(controller.gameByID(DemoGames::PocketOrbitId), QStringLiteral("eu"), true);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toBool(), true);
    controller.updateCurrentGameById(int(current));
    controller.onRegionCodeChanged(region);
    QCOMPARE(controller.isGameInstalling(), installing);
    // The signal carries the value for the current game and region, so it is sent again with the
    // new answer when either of them changes, not just when an installation starts or ends.
    QCOMPARE(changed.last().first().toBool(), installing);

    controller.resetGameInstalling();
    QVERIFY(!controller.isGameInstalling());
    QCOMPARE(changed.last().first().toBool(), false);
}

// Follows the installed flag, the game's path and the update flag through the settings. What
// setGameInstalled() does depends on whether an installation is running: if so it ends the
// installation, and if not it speaks of the current game and region.
void tst_GamesController::installedBookkeeping()
{
    const qlonglong orbit = DemoGames::PocketOrbitProject;
    GamesController controller(m_demo.requester);
    // No current game yet: nothing is stored.
    controller.setGameInstalled(true);
    // With no current game there is no project to store under; the check makes sure that no entry
    // for the project -1 was created instead.
    QVERIFY(!settings()->gameInstalled(-1, QString()));
    QVERIFY(load(controller));
    controller.onRegionCodeChanged(QStringLiteral("eu"));
    // The controller's region and the stored region are set by separate calls, and both have to
    // name "eu" for the lookups below.
    settings()->setRegionCode(orbit, QStringLiteral("eu"));
    settings()->setGamePath(orbit, QStringLiteral("eu"), QStringLiteral("/games/orbit/eu/game/"));

    // During an installation the flag goes to the installing game and region; the path stays.
    QSignalSpy installed(&controller, &GamesController::gameInstalledChanged);
    controller.setIsGameInstalling(controller.currentGame(), QStringLiteral("eu"), true);
    controller.setGameInstalled(false);
    QVERIFY(!controller.isGameInstalling());
    QCOMPARE(settings()->gamePath(orbit, QStringLiteral("eu")), QStringLiteral("/games/orbit/eu/game/"));
    // The previous call to setGameInstalled() ended the installation, so it is started again
    // before the successful case.
    controller.setIsGameInstalling(controller.currentGame(), QStringLiteral("eu"), true);
    controller.setGameInstalled(true);
    QVERIFY(controller.gameInstalled());
    QCOMPARE(installed.last().first().toBool(), true);

    // Outside an installation, false forgets the game's folder too.
    controller.setGameInstalled(false);
    QVERIFY(!settings()->gameInstalled(orbit, QStringLiteral("eu")));
    // An empty path stands for "no folder known". Compare the stopped installation above, which
    // reported false too but kept the path.
    QCOMPARE(settings()->gamePath(orbit, QStringLiteral("eu")), QString());
    QCOMPARE(installed.last().first().toBool(), false);

    // Updates: recorded per game and region; clearing them clears the skipped update.
    Game *current = controller.currentGame();
    // The update is skipped first, so that there is something to clear when the updates flag goes
    // back to false.
    current->skipUpdate();
    controller.setGameHasUpdates(true);
    QVERIFY(controller.gamesModel()->gameHasUpdates(DemoGames::PocketOrbitId, QStringLiteral("eu")));
    QVERIFY(!controller.gamesModel()->gameHasUpdates(DemoGames::PocketOrbitId, QStringLiteral("us")));
    controller.setGameHasUpdates(false);
    QVERIFY(!controller.gamesModel()->gameHasUpdates(DemoGames::PocketOrbitId, QStringLiteral("eu")));
    QVERIFY(!current->isSkipedUpdate());
}

// An installation can outlive the game object it was started for. The controller keeps the project
// and the region on their own, so the result is still stored under the right game after a log-out
// has deleted it.
void tst_GamesController::installingGameDeletedByLogOut()
{
    GamesController controller(m_demo.requester);
    QVERIFY(load(controller));
    QPointer<Game> orbit = controller.gameByID(DemoGames::PocketOrbitId);
    controller.onRegionCodeChanged(QStringLiteral("eu"));
    controller.setIsGameInstalling(orbit, QStringLiteral("eu"), true);
    controller.clearGamesModels();
    controller.resetCurrentGame();
    QTRY_VERIFY(!orbit);
    // The pointer to the installing game has become null and does not dangle.
    QVERIFY(!controller.installingGame());
    // No current game: nothing shows as installing, and the installation's end still lands on
    // the game that was being installed.
    QVERIFY(!controller.isGameInstalling());
    controller.setGameInstalled(true);
    QVERIFY(settings()->gameInstalled(DemoGames::PocketOrbitProject, QStringLiteral("eu")));

    // Signed in again with another game current: the old installation does not show there.
    controller.setIsGameInstalling(nullptr, QString(), false);
    QVERIFY(load(controller));
    // The installation is now Tide Runner's while Pocket Orbit is the game remembered from before
    // the log-out, so by the rule in installingRule_data() nothing shows as installing.
    controller.setIsGameInstalling(controller.gameByID(DemoGames::TideRunnerId), QString(), true);
    QVERIFY(!controller.isGameInstalling());
}

// With the login switched off in the configuration, ownership is settled from the list alone: free
// games are owned, others are not, and no request is sent.
void tst_GamesController::ownershipWithoutTheMakersLogin()
{
    VantelSDK::ConfigManager *config = VantelSDK::VApplication::instance().configManager();
    config->initConfigurationValues(QJsonObject{{QStringLiteral("use_vantel_login"), false}}, QJsonObject());
    GamesController controller(m_demo.requester);
    QVERIFY(load(controller));
    Game *lanternKeep = controller.gameByID(DemoGames::LanternKeepId);
    // Starts from the wrong state on purpose, so that the check has something to take away and its
    // change signal can be counted.
    lanternKeep->setOwnership(true);
    m_demo.backend->clearRequests();
    QSignalSpy finished(&controller, &GamesController::checkGameAccessFinished);
    QSignalSpy packages(&controller, &GamesController::getPackagesListFinished);
    QSignalSpy ownership(lanternKeep, &Game::ownership_changed);
    controller.requestGamesOwnership(controller.allGamesModel()->rawList());
    // There is no wait here: both signals have been sent by the time the call returns. Callers
    // have to connect before they ask.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(packages.count(), 1);
    using Packages = QMap<qint64, QVariantList>;
    QVERIFY(packages.first().first().value<Packages>().isEmpty());
    QVERIFY(!lanternKeep->ownership());
    QCOMPARE(ownership.count(), 1);
    QVERIFY(controller.gameByID(DemoGames::PocketOrbitId)->ownership());
    QCOMPARE(controller.ownedGamesModel()->count(), 2);
    QCOMPARE(m_demo.backend->requestCount(), 0);
    // The configuration manager is shared by the whole application, so the project's own values
    // are put back; otherwise the login would stay switched off until something set them again.
    config->initConfigurationValues(
        m_demo.project->projectConfiguration().value(QStringLiteral("configuration_json")).toObject(), QJsonObject());
}

// Feeds ownership records straight in, each with a package name, a publisher project and whether
// it is owned. They are grouped by project, and the result is reported by game id.
void tst_GamesController::ownershipAnswers()
{
    GamesController controller(m_demo.requester);
    QVERIFY(load(controller));
    Game *lanternKeep = controller.gameByID(DemoGames::LanternKeepId);
    Game *pocketOrbit = controller.gameByID(DemoGames::PocketOrbitId);
    QSignalSpy packages(&controller, &GamesController::getPackagesListFinished);
    QSignalSpy ownership(pocketOrbit, &Game::ownership_changed);
    const QString standard = QStringLiteral("lantern-keep-standard");
    // Two packages of one game, one owned; a record of a project that is not listed.
    controller.applyOwnership({{QStringLiteral("lantern-keep-deluxe"), DemoGames::LanternKeepProject, false},
                               {standard, DemoGames::LanternKeepProject, true},
                               {QStringLiteral("elsewhere"), 99, true}});
    // One owned package is enough: the deluxe record says false, the standard one true, and the
    // game counts as owned whatever the order.
    QVERIFY(lanternKeep->ownership());
    using Packages = QMap<qint64, QVariantList>;
    const Packages result = packages.first().first().value<Packages>();
    QCOMPARE(result.keys(), QList<qint64>{DemoGames::LanternKeepId});
    // Just the owned package is passed on, so the deluxe one is missing from the list.
    QCOMPARE(result.value(DemoGames::LanternKeepId), QVariantList{standard});
    // The first game is not the unlisted project's stand-in, and keeps its state untouched.
    QCOMPARE(ownership.count(), 0);
    // Lantern Keep joins the two free games, which count as owned without any record.
    QCOMPARE(controller.ownedGamesModel()->count(), 3);

    // A free game stays owned whatever its packages say.
    controller.applyOwnership({{QStringLiteral("orbit"), DemoGames::PocketOrbitProject, false}});
    QVERIFY(pocketOrbit->ownership());
    // This time there is a record for Pocket Orbit, so its ownership is set and the signal is
    // sent, with true although the package itself is not owned.
    QCOMPARE(ownership.count(), 1);
}

// Covers the text of a menu entry and the file and folder names made from outside values: the
// product name, the game's name and the region code.
void tst_GamesController::shortcutEntry()
{
    // A product name that needs cleaning, and a game name with a slash, quotes and a line break.
    VantelSDK::ConfigManager *config = VantelSDK::VApplication::instance().configManager();
    QJsonArray list = DemoGames(m_demo.backend.get()).games();
    QJsonObject odd = list.at(0).toObject();
    odd.insert(QStringLiteral("name"), QStringLiteral("Orbit/\"Two\"\nLines"));
    list.replace(0, odd);
    serveGames(list);
    GamesController controller(m_demo.requester);
    QTemporaryDir program;
    controller.setProgramFolder(program.path());
    QVERIFY(load(controller));
    const QString productName = config->productName();
    QCOMPARE(productName, QStringLiteral("Zivivode Demo"));

    const QString folder = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation)
        + QStringLiteral("/Zivivode Demo/");
    // Outer spaces, the colon and the exclamation mark go, while the space between the words
    // stays, so this gives the same folder as the plain product name.
    QCOMPARE(GameShortcut::shortcutFolder(QStringLiteral("  Zivivode: Demo!  ")), folder);
    // If cleaning leaves nothing, the result is an empty string and not the applications folder
    // itself. Callers have to check for that before they add a file name.
    QCOMPARE(GameShortcut::shortcutFolder(QStringLiteral("?!..")), QString());
    // A game without a usable name is filed under its id, here 42, so the entry never ends up with
    // an empty name.
    QCOMPARE(GameShortcut::shortcutFileName(QString(), 42), QStringLiteral("42.desktop"));

    const QString prepared = GameShortcut::preparedIconPath(program.path(), DemoGames::PocketOrbitProject);
    // The prepared icon has to be in the program folder before the entry is made, because its
    // presence is what avoids the download.
    QVERIFY(ZivivodeTest::writeFile(prepared, DemoGames::picture(DemoGames::PocketOrbitId, QStringLiteral("icon"))));
    // The menu's folder as it is before any entry, whatever an earlier case put there.
    QVERIFY(QDir(folder).removeRecursively());
    m_demo.backend->clearRequests();
    controller.createGameShortCut();
    // The prepared icon is used as it is: written at once, nothing downloaded.
    QCOMPARE(m_demo.backend->requestCount(), 0);
    const QDir entries(folder);
    const QStringList files = entries.entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    QVERIFY(!files.first().contains(QLatin1Char('/')) && !files.first().contains(QLatin1Char('\n')));
    const QString text = QString::fromUtf8(ZivivodeTest::readFile(entries.filePath(files.first())));
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.first(), QStringLiteral("[Desktop Entry]"));
    QVERIFY(lines.contains(QStringLiteral("Type=Application")));
    // The line break is written as a backslash and an "n", which keeps the value on one line.
    // Written raw, the rest of the name would start a line of its own in the entry and could be
    // read as another key.
    QVERIFY(lines.contains(QStringLiteral("Comment=Orbit/\"Two\"\\nLines")));
    QVERIFY(lines.contains(QStringLiteral("Icon=") + prepared));
    QVERIFY(lines.contains(QStringLiteral("Name=Orbit/\"Two\"\\nLines")));
    // The entry starts this program with the game's link, as the launcher's URL handler does.
    const QString exec = QStringLiteral("Exec=\"") + QCoreApplication::applicationFilePath() + QStringLiteral("\" --scheme ");
    // The link is made of the project 1001, the page and the game id 101, with no region as none
    // is set.
    QVERIFY2(lines.contains(exec + QStringLiteral("\"v1001:--link--game_window--101\"")), qPrintable(text));
    // An exact count catches a line that a name has slipped in, which the searches above would not
    // notice.
    QCOMPARE(lines.size(), 8);
    // In a region, the entry opens the game's page in that region; a region code a link cannot
    // carry leaves the link without one.
    const QString entryPath = entries.filePath(files.first());
    for (const auto &region : {std::make_pair(QStringLiteral("us"), QStringLiteral("--101--us")),
                               std::make_pair(QStringLiteral("../../up"), QStringLiteral("--101"))}) {
        controller.onRegionCodeChanged(region.first);
        controller.createGameShortCut();
        // The search includes the line breaks and the closing quote, so the whole line has to
        // match. Without them, "--101" would also be found in a link that goes on with "--us".
        QVERIFY(QString::fromUtf8(ZivivodeTest::readFile(entryPath))
                    .contains(QLatin1Char('\n') + exec + QStringLiteral("\"v1001:--link--game_window") + region.second + QStringLiteral("\"\n")));
    }
    controller.onRegionCodeChanged(QString());

    // Removal takes the entry, and the folder it leaves empty.
    controller.removeGameShortCut();
    QVERIFY(!QFileInfo::exists(entries.filePath(files.first())));
    QVERIFY(!QFileInfo::exists(folder));
}

void tst_GamesController::shortcutIcons_data()
{
    QTest::addColumn<QString>("iconUrl");
    // True if the downloaded picture could be read and converted for the entry, false if the
    // program's default icon is expected in its place.
    QTest::addColumn<bool>("converted");
    QTest::addColumn<QString>("cachedSuffix");
    QTest::newRow("downloaded") << QStringLiteral("/cdn/games/101/icon.png") << true << QStringLiteral("png");
    QTest::newRow("download failed") << QStringLiteral("/cdn/missing.jpeg") << false << QStringLiteral("jpeg");
    // The suffix comes from the path and not from the query, so the dots and slashes after "?" do
    // not get into the file name.
    QTest::newRow("not a picture") << QStringLiteral("/cdn/games/101/icon.txt?x=../../a") << false << QStringLiteral("txt");
    // The escaped slashes would lead out of the cache folder if they were decoded into the file
    // name. The suffix stays "png".
    QTest::newRow("suffix that climbs") << QStringLiteral("/cdn/games/101/icon.png/..%2F..%2Fevil") << false
                                        << QStringLiteral("png");
}

// Without a prepared icon the picture is downloaded first and the entry is written afterwards. A
// failed download or an unreadable picture must still give an entry, with the default icon.
void tst_GamesController::shortcutIcons()
{
    QFETCH(QString, iconUrl);
    QFETCH(bool, converted);
    QFETCH(QString, cachedSuffix);
    m_demo.backend->expect("GET", QStringLiteral("/cdn/missing.jpeg"), FakeReply::withStatus(404));
    m_demo.backend->expect("GET", QStringLiteral("/cdn/games/101/icon.txt"), FakeReply::ok("not a picture", "text/plain"));
    GamesController controller(m_demo.requester);
    QTemporaryDir program;
    controller.setProgramFolder(program.path());
    QVERIFY(load(controller));
    const QString url = m_demo.backend->url(iconUrl).toString();
    // The icon is replaced after loading, since the list brings its own, and before the entry is
    // made.
    controller.currentGame()->setIcon(url);
    QCOMPARE(GameShortcut::pictureSuffix(url), cachedSuffix);
    const QString cacheFolder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
        + QStringLiteral("/zivivode/cache/imageCache/");
    QCOMPARE(GameShortcut::cachedPicturePath(42, url), cacheFolder + QStringLiteral("42.") + cachedSuffix);

    const QString entry = GameShortcut::shortcutFolder(QStringLiteral("Zivivode Demo")) + QStringLiteral("Pocket Orbit.desktop");
    // An entry left from an earlier row would satisfy the wait below before the new one is
    // written.
    QFile::remove(entry);
    controller.createGameShortCut();
    // The entry appears once the download has ended, so it has to be waited for here, unlike with
    // a prepared icon.
    QTRY_VERIFY(QFileInfo::exists(entry));
    const QString icon = converted ? GameShortcut::convertedIconPath(DemoGames::PocketOrbitProject)
                                   : GameShortcut::defaultIconPath(program.path());
    QVERIFY(QString::fromUtf8(ZivivodeTest::readFile(entry)).contains(QStringLiteral("\nIcon=") + icon + QLatin1Char('\n')));
    if (converted)
        QCOMPARE(QImage(icon).size(), QSize(64, 64));
}

void tst_GamesController::shortcutFolderGoesWithItsLastEntry_data()
{
    // What else the product's menu folder holds when the game's entry is removed.
    QTest::addColumn<QString>("neighbour");
    QTest::addColumn<bool>("linkedFolder");
    QTest::addColumn<bool>("folderGoes");
    QTest::newRow("nothing") << QString() << false << true;
    QTest::newRow("another game's entry") << QStringLiteral("Lantern Keep.desktop") << false << false;
    QTest::newRow("a file of the user's") << QStringLiteral("notes.txt") << false << false;
    // A plain QDir listing leaves out hidden files. The check for an empty folder must count them,
    // or this file would be lost with the folder.
    QTest::newRow("the desktop's hidden folder settings") << QStringLiteral(".directory") << false << false;
    // The link stays even when the folder behind it is empty, because it was not created by the
    // launcher.
    QTest::newRow("the folder is a link") << QString() << true << false;
}

// Makes an entry, puts the row's neighbour beside it, removes the entry again and looks at what is
// left of the folder.
void tst_GamesController::shortcutFolderGoesWithItsLastEntry()
{
    QFETCH(QString, neighbour);
    QFETCH(bool, linkedFolder);
    QFETCH(bool, folderGoes);
    GamesController controller(m_demo.requester);
    QTemporaryDir program;
    controller.setProgramFolder(program.path());
    QVERIFY(load(controller));
    QCOMPARE(controller.currentPublisherProjectId(), qlonglong(DemoGames::PocketOrbitProject));
    const QString folder = GameShortcut::shortcutFolder(QStringLiteral("Zivivode Demo"));
    // The trailing slash has to go: with it, a path to a link means the folder behind the link,
    // and the link itself could be neither created, tested nor removed.
    const QString folderPath = QDir::cleanPath(folder);
    // Removes a link left by an earlier case and fails harmlessly on a real folder. It comes
    // before removeRecursively(), which would otherwise empty the folder the link points to.
    QFile::remove(folderPath);
    QVERIFY(QDir(folderPath).removeRecursively());
    QTemporaryDir linkTarget;
    if (linkedFolder) {
        // A link cannot be created in a folder that does not exist, so the parent is made first.
        QVERIFY(QDir().mkpath(QFileInfo(folderPath).path()));
        QVERIFY(QFile::link(linkTarget.path(), folderPath));
    }
    // With a prepared icon the entry is written during the call, so it can be checked right after
    // without waiting.
    QVERIFY(ZivivodeTest::writeFile(GameShortcut::preparedIconPath(program.path(), DemoGames::PocketOrbitProject),
                                    DemoGames::picture(DemoGames::PocketOrbitId, QStringLiteral("icon"))));
    controller.createGameShortCut();
    const QString entry = folder + QStringLiteral("Pocket Orbit.desktop");
    QVERIFY(QFileInfo::exists(entry));
    if (!neighbour.isEmpty())
        QVERIFY(ZivivodeTest::writeFile(folder + neighbour, "kept"));

    controller.removeGameShortCut();
    QVERIFY(!QFileInfo::exists(entry));
    QCOMPARE(QFileInfo::exists(folderPath), !folderGoes);
    if (!neighbour.isEmpty())
        QCOMPARE(ZivivodeTest::readFile(folder + neighbour), QByteArray("kept"));
    if (linkedFolder) {
        QVERIFY(QFileInfo(folderPath).isSymLink());
        QVERIFY(QFileInfo(linkTarget.path()).isDir());
        // The target is a temporary folder that goes when the function returns, which would leave
        // a dangling link where the menu folder belongs.
        QVERIFY(QFile::remove(folderPath));
    }
    // The applications folder itself is never touched.
    QVERIFY(QFileInfo(QFileInfo(folderPath).path()).isDir());
}

void tst_GamesController::stoppedInstallKeepsTheEntryOfAnInstalledRegion_data()
{
    // Pocket Orbit's first install in Europe is stopped. The game's other installed regions, the
    // region its menu entry opened before ("-": no entry), whether the stopped install was still
    // making its entry (waiting for the icon), and the region the entry opens afterwards ("-": no
    // entry).
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("entryBefore");
    QTest::addColumn<bool>("entryBeingMade");
    QTest::addColumn<QString>("entryAfter");
    const QString eu = QStringLiteral("eu");
    const QString us = QStringLiteral("us");
    const QString none = QStringLiteral("-");
    // The entry opened Europe, whose install is stopped. The United States version is still
    // installed, so the entry is pointed there and not removed.
    QTest::newRow("made for the install, another region installed") << QStringList{us} << eu << false << us;
    QTest::newRow("on the installed region") << QStringList{us} << us << false << us;
    QTest::newRow("no other region") << QStringList() << eu << false << none;
    // Another installed region is no reason to create an entry: if there was none before, there is
    // none afterwards.
    QTest::newRow("no entry, another region installed") << QStringList{us} << none << false << none;
    // Two things have to happen: the pending entry for Europe is dropped, and the existing one for
    // the United States is left in place when the icon arrives.
    QTest::newRow("being made, another region installed") << QStringList{us} << us << true << us;
    QTest::newRow("being made, no other region") << QStringList() << none << true << none;
}

// Removing an entry also has to cancel one still waiting for its icon. Otherwise the late answer
// would write an entry for a region that is not installed.
void tst_GamesController::stoppedInstallKeepsTheEntryOfAnInstalledRegion()
{
    QFETCH(QStringList, installed);
    QFETCH(QString, entryBefore);
    QFETCH(bool, entryBeingMade);
    QFETCH(QString, entryAfter);
    GamesController controller(m_demo.requester);
    QTemporaryDir program;
    controller.setProgramFolder(program.path());
    QVERIFY(load(controller));
    const Game *orbit = controller.currentGame();
    QCOMPARE(controller.currentPublisherProjectId(), qlonglong(DemoGames::PocketOrbitProject));
    // Only the other regions are marked as installed. Europe is not, as its install is the one
    // being stopped.
    for (const QString &region : qAsConst(installed))
        settings()->setGameInstalled(DemoGames::PocketOrbitProject, region, true);
    const QString folder = GameShortcut::shortcutFolder(QStringLiteral("Zivivode Demo"));
    const QString entry = folder + QStringLiteral("Pocket Orbit.desktop");
    QVERIFY(QDir(folder).removeRecursively());
    const auto link = [orbit](const QString &region) {
        return GameShortcut::deepLink(QStringLiteral("1001"), orbit->id(), region);
    };
    // This path differs from the icons the controller picks itself, so the final comparison shows
    // if the entry was written anew and not just given another command.
    const QString icon = QStringLiteral("/icons/orbit.png");
    if (entryBefore != QLatin1String("-"))
        QVERIFY(GameShortcut::writeFile(entry, GameShortcut::desktopEntry(orbit->name(), link(entryBefore), icon,
                                                                          DemoGames::PocketOrbitProject)));
    controller.onRegionCodeChanged(QStringLiteral("eu"));
    const QString converted = GameShortcut::convertedIconPath(DemoGames::PocketOrbitProject);
    // The file's return is the sign below that the download has been handled, so one from an
    // earlier row must not be there.
    QFile::remove(converted);
    if (entryBeingMade)
        controller.createGameShortCut(); // its icon is downloaded

    // No event loop runs between the two calls, so the icon's answer cannot have been handled yet
    // and the entry is still pending.
    controller.removeGameShortCut();
    if (entryBeingMade) {
        // The icon came and was converted: the entry would have been written then.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(converted), ZivivodeTest::EventTimeout);
    }
    if (entryAfter == QLatin1String("-")) {
        QVERIFY(!QFileInfo::exists(entry));
        return;
    }
    // Only its command changes.
    QCOMPARE(QString::fromUtf8(ZivivodeTest::readFile(entry)),
             GameShortcut::desktopEntry(orbit->name(), link(entryAfter), icon, DemoGames::PocketOrbitProject));
}

// The test class is declared in a .cpp file, so the moc output has to be included at the end.
// Without it the class has no meta-object, through which Qt Test finds the slots to run.
QTEST_MAIN(tst_GamesController)
#include "tst_gamescontroller.moc"
