// The games controller against the demo project's games list on a loopback backend.

#include "games/gamescontroller.h"

#include "demogames.h"
#include "demoproject.h"
#include "fakebackend.h"
#include "gamesfixture.h"
#include "logcapture.h"
#include "testuserattributes.h"

#include "core/vapplication.h"
#include "network/httpapirequester.h"
#include "settings/sdksettings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using ZivivodeTest::DemoGames;
using ZivivodeTest::DemoProject;
using ZivivodeTest::FakeBackend;
using ZivivodeTest::FakeReply;

class tst_GamesController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void loadsTheDemoGames();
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

private:
    bool load(GamesController &controller);
    void serveGames(const QJsonArray &games);
    static VantelSDK::SDKSettings *settings() { return VantelSDK::VApplication::instance().settingsManager(); }

    GamesFixture::DemoBackend m_demo;
};

void tst_GamesController::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("GamesControllerTest"));
}

void tst_GamesController::init()
{
    m_demo.start(QStringLiteral("bearer-of-the-test"));
}

bool tst_GamesController::load(GamesController &controller)
{
    QSignalSpy finished(&controller, &GamesController::loadGamesListFinished);
    controller.loadGamesList();
    return finished.wait();
}

void tst_GamesController::serveGames(const QJsonArray &games)
{
    m_demo.backend->expect("GET", DemoGames::gamesListPath(),
                      FakeReply::json(QJsonDocument(QJsonObject{{QStringLiteral("games"), games}}).toJson()));
}

void tst_GamesController::loadsTheDemoGames()
{
    ZivivodeTest::LogCapture log;
    GamesController controller(m_demo.requester);
    QSignalSpy current(&controller, &GamesController::currentGameChanged);
    QVERIFY(load(controller));

    GamesModel *games = controller.allGamesModel();
    QCOMPARE(games->count(), 3);
    QCOMPARE(games->getGameByIndex(0)->name(), QStringLiteral("Pocket Orbit"));
    QCOMPARE(games->getGameByIndex(2)->name(), QStringLiteral("Tide Runner"));
    QCOMPARE(controller.gamesModel(), games);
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
    QVERIFY(request.queryItems().hasQueryItem(QStringLiteral("jwt")));
    QVERIFY(!log.contains(QStringLiteral("bearer-of-the-test")));

    // No user-attributes client yet, so no play-time tracker either.
    QVERIFY(!tideRunner->inGameTimeTracker());
}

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
    current.clear();
    QVERIFY(load(controller));
    QCOMPARE(controller.allGamesModel()->count(), 0);
    QCOMPARE(current.count(), 1);
    QVERIFY(!current.first().first().value<Game *>());
    QVERIFY(!controller.currentGame());
}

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
    QCOMPARE(installing.first().first().toBool(), false);
}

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
    QVERIFY(!controller.gameInstalled());
}

void tst_GamesController::currentGameChoice()
{
    GamesController controller(m_demo.requester);
    QVERIFY(load(controller));
    Game *first = controller.currentGame();

    const auto setCurrent = [&controller](Game *game) {
        QVERIFY(QMetaObject::invokeMethod(&controller, "_setCurrentGame", Q_ARG(Game *, game)));
    };
    QSignalSpy current(&controller, &GamesController::currentGameChanged);
    QSignalSpy gameId(&controller, &GamesController::currentGameIdChanged);
    QSignalSpy projectId(&controller, &GamesController::currentPublisherProjectIdChanged);

    // Another object with the current id changes nothing.
    Game twin(QString(), Vantel::GameTypeWrapper::PC, m_demo.requester);
    twin.setId(first->id());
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
    QCOMPARE(projectId.count(), 0);
    QCOMPARE(current.count(), 1);
    QCOMPARE(settings()->currentGameId(), qlonglong(555));
    QVERIFY(settings()->isStoreEnabled());
    setCurrent(nullptr);
    QCOMPARE(current.count(), 1);
    setCurrent(first);
}

void tst_GamesController::reloadMerges()
{
    GamesController controller(m_demo.requester);
    controller.setUserAttributesFactory([this](Game *game) { return new TestUserAttributes(m_demo.requester, game); });
    settings()->setCurrentGameId(DemoGames::TideRunnerId);
    QVERIFY(load(controller));
    GamesModel *games = controller.allGamesModel();
    QPointer<Game> pocketOrbit = controller.gameByID(DemoGames::PocketOrbitId);
    QPointer<Game> lanternKeep = controller.gameByID(DemoGames::LanternKeepId);
    QPointer<Game> tideRunner = controller.gameByID(DemoGames::TideRunnerId);
    QCOMPARE(controller.currentGame(), tideRunner.data());
    QPointer<InGameTimeTracker> tracker = pocketOrbit->inGameTimeTracker();
    QVERIFY(tracker);
    QCOMPARE(tracker->gameId(), DemoGames::PocketOrbitId);
    auto *attributes = pocketOrbit->findChild<TestUserAttributes *>();
    QCOMPARE(attributes->publisherID(), DemoGames::PocketOrbitProject);
    QCOMPARE(attributes->keys(), QStringList{QStringLiteral("in_game_time_101")});
    controller.updateBoughtGamesList();
    QCOMPARE(controller.ownedGamesModel()->count(), 2);

    // Next time Pocket Orbit is renamed and goes last, Tide Runner is gone and a new game is in.
    QJsonArray list = DemoGames(m_demo.backend.get()).games();
    QJsonObject renamed = list.at(0).toObject();
    renamed.insert(QStringLiteral("name"), QStringLiteral("Pocket Orbit Deluxe"));
    renamed.insert(QStringLiteral("ordering"), 9);
    QJsonObject added = list.at(2).toObject();
    added.insert(QStringLiteral("id"), 104);
    added.insert(QStringLiteral("publisher_project_id"), 45);
    added.insert(QStringLiteral("name"), QStringLiteral("Reef Diver"));
    serveGames(QJsonArray{renamed, list.at(1), added});

    QSignalSpy current(&controller, &GamesController::currentGameChanged);
    QSignalSpy rowsMoved(games, &QAbstractItemModel::rowsMoved);
    QVERIFY(load(controller));
    QCOMPARE(games->count(), 3);
    QCOMPARE(games->getGameByIndex(0), lanternKeep.data());
    QCOMPARE(games->getGameByIndex(1)->name(), QStringLiteral("Reef Diver"));
    QCOMPARE(games->getGameByIndex(2), pocketOrbit.data());
    QCOMPARE(rowsMoved.count(), 1);
    QCOMPARE(pocketOrbit->name(), QStringLiteral("Pocket Orbit Deluxe"));
    QCOMPARE(pocketOrbit->inGameTimeTracker(), tracker.data());
    QCOMPARE(pocketOrbit->findChildren<InGameTimeTracker *>().size(), 1);
    QVERIFY(controller.gameByID(104)->inGameTimeTracker());
    // The owned model follows: the vanished game left it.
    QCOMPARE(controller.ownedGamesModel()->count(), 1);
    QCOMPARE(controller.ownedGamesModel()->getGameByIndex(0), pocketOrbit.data());

    // The current game vanished: the first listed game took its place.
    QCOMPARE(controller.currentGame(), lanternKeep.data());
    QCOMPARE(current.count(), 1);
    QCOMPARE(settings()->currentGameId(), DemoGames::LanternKeepId);
    QTRY_VERIFY(!tideRunner);
    QVERIFY(tracker);
}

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
    QCOMPARE(current.count(), 1);
    QCOMPARE(gameId.count(), 0);
    QCOMPARE(controller.allGamesModel()->count(), 3);
    QTRY_VERIFY(!before);
}

void tst_GamesController::failureText()
{
    GamesController controller(m_demo.requester);
    QVERIFY(load(controller));
    Game *current = controller.currentGame();

    m_demo.backend->expect("GET", DemoGames::gamesListPath(), FakeReply::withStatus(500, "down"));
    QSignalSpy failed(&controller, &GamesController::loadGamesListFailed);
    QSignalSpy finished(&controller, &GamesController::loadGamesListFinished);
    controller.loadGamesList();
    QVERIFY(failed.wait());
    QVERIFY(failed.first().first().toString().contains(QLatin1String("Internal Server Error")));
    QCOMPARE(finished.count(), 0);
    QCOMPARE(controller.allGamesModel()->count(), 3);
    QCOMPARE(controller.currentGame(), current);
}

void tst_GamesController::queryValuesAreEncoded()
{
    settings()->setLanguageCode(QStringLiteral("pt BR&x=1#"));
    GamesController controller(m_demo.requester);
    QVERIFY(load(controller));
    const ZivivodeTest::FakeRequest request = m_demo.backend->requests("GET", DemoGames::gamesListPath()).first();
    QCOMPARE(request.queryItems().queryItemValue(QStringLiteral("locale"), QUrl::FullyDecoded), QStringLiteral("pt BR&x=1#"));
    QVERIFY(!request.queryItems().hasQueryItem(QStringLiteral("x")));
    QCOMPARE(request.queryItems().queryItemValue(QStringLiteral("platform")), QStringLiteral("windows"));
    QCOMPARE(request.queryItems().queryItemValue(QStringLiteral("jwt")), QString());
}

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
    QCOMPARE(tideRunner->maintenance(), &notice);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(tideRunner->toVariantMap().value(QStringLiteral("maintenance")).toMap().value(QStringLiteral("title")).toString(),
             QStringLiteral("Harbour works"));
}

void tst_GamesController::ownedGames()
{
    GamesController controller(m_demo.requester);
    QVERIFY(load(controller));
    QSignalSpy modelChanged(&controller, &GamesController::gamesModelChanged);
    controller.setShowOwnedGamesOnly(true);
    controller.setShowOwnedGamesOnly(true);
    QCOMPARE(modelChanged.count(), 2);
    QCOMPARE(controller.gamesModel(), controller.ownedGamesModel());

    // The two free games are owned; the key-redemption game is not.
    controller.updateBoughtGamesList();
    controller.updateBoughtGamesList();
    GamesModel *owned = controller.ownedGamesModel();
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
    QCOMPARE(controller.currentGameId(), DemoGames::PocketOrbitId);
    QTRY_VERIFY(!shared);
}

QTEST_MAIN(tst_GamesController)
#include "tst_gamescontroller.moc"
