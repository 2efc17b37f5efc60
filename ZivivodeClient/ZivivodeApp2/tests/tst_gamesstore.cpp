// The games controller's store side against the demo store: ownership, key redemption, store
// tokens, virtual items and the store style, signed in through the hub's login facade.

#include "hub/zivivodemanager.h"
#include "style/uistylemanager.h"

#include "authtestenvironment.h"
#include "demoauth.h"
#include "demogames.h"
#include "demostore.h"
#include "logcapture.h"
#include "testutils.h"

#include "commerce/commerce.h"
#include "config/configmanager.h"
#include "core/vapplication.h"
#include "session/abstractsession.h"
#include "settings/sdksettings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using Packages = QMap<qint64, QVariantList>;
using ZivivodeTest::DemoGames;
using ZivivodeTest::FakeReply;
using VantelSDK::KeyRedeemError;
namespace DemoStore = ZivivodeTest::DemoStore;

class tst_GamesStore : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void ownershipAndRedemption();
    void refusedRedemption();
    void storeTokenAndVirtualItems();
    void storeTokenFailure();
    void requestsWhileOneRunsFollowIt();
    void storeDisabledSendsNothing();
    void storeStyle();
    void refreshWithoutAStartStartsNothing();

private:
    bool signIn(ZivivodeManager &hub);
    bool loadGamesData(ZivivodeManager &hub);
    // The demo games with Pocket Orbit's store on.
    void serveGamesWithStore();
    static VantelSDK::SDKSettings *settings() { return VantelSDK::VApplication::instance().settingsManager(); }

    std::unique_ptr<AuthTestEnvironment> m_environment;
};

void tst_GamesStore::init()
{
    m_environment.reset();
    m_environment = std::make_unique<AuthTestEnvironment>();
    VantelSDK::VApplication::instance().configManager()->initConfigurationValues(
        m_environment->project().projectConfiguration().value(QStringLiteral("configuration_json")).toObject(), QJsonObject());
    settings()->setLanguageCode(QStringLiteral("en"));
    settings()->setCurrentGameId(-1);
    settings()->setSystemRegion(QStringLiteral("de"));
}

bool tst_GamesStore::signIn(ZivivodeManager &hub)
{
    VantelSDK::AuthManager *auth = hub.authManager();
    auth->loginViaVantelLogin(QLatin1String(ZivivodeTest::DemoAuth::Login), QLatin1String(ZivivodeTest::DemoAuth::Password), false);
    QSignalSpy finished(auth->CurrentSession(), &VantelSDK::AbstractSession::loginFinished);
    return finished.wait(ZivivodeTest::EventTimeout);
}

bool tst_GamesStore::loadGamesData(ZivivodeManager &hub)
{
    QSignalSpy finished(&hub, &ZivivodeManager::loadGamesDataFinished);
    hub.loadGamesData();
    return finished.wait(ZivivodeTest::EventTimeout);
}

void tst_GamesStore::serveGamesWithStore()
{
    QJsonArray list = DemoGames(&m_environment->backend()).games();
    QJsonObject orbit = list.at(0).toObject();
    orbit.insert(QStringLiteral("store_enabled"), true);
    list.replace(0, orbit);
    m_environment->backend().expect("GET", DemoGames::gamesListPath(),
                                    FakeReply::json(QJsonDocument(QJsonObject{{QStringLiteral("games"), list}}).toJson()));
}

void tst_GamesStore::ownershipAndRedemption()
{
    ZivivodeManager hub;
    QVERIFY(signIn(hub));
    GamesController *games = hub.gamesController();
    QSignalSpy packages(games, &GamesController::getPackagesListFinished);
    QVERIFY(loadGamesData(hub));
    // The games list went with the session's token.
    const ZivivodeTest::FakeRequest list = m_environment->backend().requests("GET", DemoGames::gamesListPath()).last();
    QCOMPARE(list.queryItems().queryItemValue(QStringLiteral("jwt")), hub.authManager()->CurrentSession()->jwt());
    Game *lanternKeep = games->gameByID(DemoGames::LanternKeepId);
    QVERIFY(!lanternKeep->ownership());
    QCOMPARE(games->ownedGamesModel()->count(), 2);
    QCOMPARE(packages.count(), 1);
    QVERIFY(packages.first().first().value<Packages>().isEmpty());
    const QList<ZivivodeTest::FakeRequest> asked = m_environment->backend().requests("GET", QStringLiteral("/api/v2/projects/entitlement"));
    QCOMPARE(asked.size(), 1);

    // The demo key unlocks Lantern Keep: the hub refreshes that game's access and reports success.
    QSignalSpy finished(&hub, &ZivivodeManager::redeemKeyFinished);
    QSignalSpy ownership(lanternKeep, &Game::ownership_changed);
    hub.redeemKey(QLatin1String(DemoStore::DemoKey), lanternKeep->packages(), DemoGames::LanternKeepProject);
    QVERIFY(finished.wait(ZivivodeTest::EventTimeout));
    QVERIFY(lanternKeep->ownership());
    QCOMPARE(ownership.count(), 1);
    QCOMPARE(games->ownedGamesModel()->count(), 3);
    QCOMPARE(packages.last().first().value<Packages>().value(DemoGames::LanternKeepId),
             QVariantList{QLatin1String(DemoStore::LanternKeepPackage)});
}

void tst_GamesStore::refusedRedemption()
{
    ZivivodeManager hub;
    QVERIFY(signIn(hub));
    QVERIFY(loadGamesData(hub));
    GamesController *games = hub.gamesController();
    Game *lanternKeep = games->gameByID(DemoGames::LanternKeepId);

    // The key is taken, but the access refresh after it fails: the redemption is reported failed.
    m_environment->backend().expect("GET", QStringLiteral("/api/v2/projects/entitlement"), FakeReply::withStatus(500));
    QSignalSpy hubFailed(&hub, &ZivivodeManager::redeemKeyFailed);
    QSignalSpy hubFinished(&hub, &ZivivodeManager::redeemKeyFinished);
    hub.redeemKey(QLatin1String(DemoStore::DemoKey), lanternKeep->packages(), DemoGames::LanternKeepProject);
    QVERIFY(hubFailed.wait(ZivivodeTest::EventTimeout));
    QCOMPARE(hubFailed.first().first().value<KeyRedeemError::Error>(), KeyRedeemError::FailedRedeemKey);
    QCOMPARE(hubFinished.count(), 0);
    QVERIFY(!lanternKeep->ownership());

    // Spent: "already activated" is told apart, with its code.
    QSignalSpy failed(games, &GamesController::redeemKeyFailed);
    games->redeemKey(QLatin1String(DemoStore::DemoKey), lanternKeep->packages(), DemoGames::LanternKeepProject);
    QVERIFY(failed.wait(ZivivodeTest::EventTimeout));
    QCOMPARE(int(failed.first().first().value<KeyRedeemError::Error>()), 8);
    QTest::qWait(100);
    QCOMPARE(hubFailed.count(), 1);
}

void tst_GamesStore::storeTokenAndVirtualItems()
{
    serveGamesWithStore();
    ZivivodeManager hub;
    QVERIFY(signIn(hub));
    GamesController *games = hub.gamesController();
    QSignalSpy items(games, &GamesController::loadingVirtualItemsListFinished);
    QSignalSpy url(games, &GamesController::storeUrlChanged);
    QSignalSpy tokenFinished(games, &GamesController::getStoreTokenFinished);
    QVERIFY(loadGamesData(hub));
    // Pocket Orbit became current with its store on: its items and a store token were asked for.
    QTRY_VERIFY_WITH_TIMEOUT(items.count() >= 1 && tokenFinished.count() >= 1, ZivivodeTest::EventTimeout);
    QVERIFY(items.last().at(0).toBool());
    QVERIFY(!items.last().at(1).toList().isEmpty());
    Game *orbit = games->currentGame();
    QVERIFY(orbit->virtualItemsLoaded());
    QVERIFY(url.count() >= 1);
    QVERIFY(games->storeUrl().contains(QStringLiteral("access_token=")));

    // Back to the game: the loaded items come at once, without a request.
    games->updateCurrentGameById(int(DemoGames::LanternKeepId));
    QTest::qWait(500);
    m_environment->backend().clearRequests();
    items.clear();
    url.clear();
    games->updateCurrentGameById(int(DemoGames::PocketOrbitId));
    QCOMPARE(items.count(), 1);
    QCOMPARE(items.first().at(1).toList(), orbit->virtualItems());
    QCOMPARE(url.count(), 1);
    QTest::qWait(200);
    QCOMPARE(m_environment->backend().requests("GET", QStringLiteral("/coinloft2/api/virtualitems/")).size(), 0);

    // The purchase token of one item gives the payment page too.
    tokenFinished.clear();
    games->receivePurschaseToken(orbit->virtualItems().first().toMap().value(QStringLiteral("sku")).toString(),
                                 DemoGames::PocketOrbitProject);
    QVERIFY(tokenFinished.wait(ZivivodeTest::EventTimeout));
}

// The language changes while the store token and the items are on their way (as at every
// sign-in): nothing is refused, an equal request is served by the answer under way, and a request
// for another language follows that answer.
void tst_GamesStore::requestsWhileOneRunsFollowIt()
{
    serveGamesWithStore();
    ZivivodeManager hub;
    QVERIFY(signIn(hub));
    GamesController *games = hub.gamesController();
    QSignalSpy signInItems(games, &GamesController::loadingVirtualItemsListFinished);
    QSignalSpy signInToken(games, &GamesController::getStoreTokenFinished);
    QVERIFY(loadGamesData(hub));
    Game *orbit = games->currentGame();
    QVERIFY(orbit);
    const QString tokenPath = QStringLiteral("/api/v1/vantel_login/coinloft/token");
    const QString itemsPath = QStringLiteral("/coinloft2/api/virtualitems/");
    // The sign-in's store requests are all answered: each token request by a token or by the items
    // it opened, each items request by its items. A follow-up sent with the last answer arrives
    // within the pause, and is waited for in turn.
    const auto answered = [&] {
        const int tokensAsked = m_environment->backend().requests("POST", tokenPath).size();
        const int itemsAsked = m_environment->backend().requests("GET", itemsPath).size();
        return signInToken.count() >= 1 && signInItems.count() >= 1 && itemsAsked == signInItems.count()
            && tokensAsked == signInToken.count() + signInItems.count();
    };
    QTRY_VERIFY_WITH_TIMEOUT(answered(), ZivivodeTest::EventTimeout);
    QTest::qWait(300);
    QTRY_VERIFY_WITH_TIMEOUT(answered(), ZivivodeTest::EventTimeout);
    QVERIFY(orbit->virtualItemsLoaded());
    m_environment->backend().clearRequests();

    ZivivodeTest::LogCapture log;
    QSignalSpy items(orbit, &Game::loadingVirtualItemListFinished);
    QSignalSpy tokens(games, &GamesController::getStoreTokenFinished);
    settings()->setLanguageCode(QStringLiteral("de"));
    games->onLocaleChanged(QStringLiteral("de"));
    games->onLocaleChanged(QStringLiteral("de"));
    settings()->setLanguageCode(QStringLiteral("fr"));
    games->onLocaleChanged(QStringLiteral("fr"));
    QTRY_VERIFY_WITH_TIMEOUT(items.count() == 2 && tokens.count() == 2, ZivivodeTest::EventTimeout);
    QTest::qWait(300); // nothing more comes
    QCOMPARE(items.count(), 2);
    QCOMPARE(tokens.count(), 2);
    QVERIFY(items.last().at(0).toBool());
    // Each of the two kinds: the store token alone, and the first stage of the items list.
    const QList<ZivivodeTest::FakeRequest> posted = m_environment->backend().requests("POST", tokenPath);
    QCOMPARE(posted.size(), 4);
    QStringList languages;
    for (const ZivivodeTest::FakeRequest &request : posted)
        languages << QJsonDocument::fromJson(request.body).object().value(QStringLiteral("token_data")).toObject()
                         .value(QStringLiteral("settings")).toObject().value(QStringLiteral("language")).toString();
    languages.sort();
    QCOMPARE(languages, (QStringList{QStringLiteral("de"), QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("fr")}));
    QCOMPARE(m_environment->backend().requests("GET", itemsPath).size(), 2);
    QCOMPARE(log.linesContaining(QStringLiteral("Another operation in progress")), QStringList());
    settings()->setLanguageCode(QStringLiteral("en"));
}

void tst_GamesStore::storeTokenFailure()
{
    serveGamesWithStore();
    ZivivodeManager hub;
    QVERIFY(signIn(hub));
    QVERIFY(loadGamesData(hub));
    GamesController *games = hub.gamesController();
    QTest::qWait(300);
    // Signed out, the store has no user: the token fails and the items follow as failed.
    hub.authManager()->logout();
    QSignalSpy failed(games, &GamesController::getStoreTokenFailed);
    QSignalSpy items(games, &GamesController::loadingVirtualItemsListFinished);
    QSignalSpy url(games, &GamesController::storeUrlChanged);
    games->receiveStoreToken(DemoGames::PocketOrbitProject, true);
    QVERIFY(failed.wait(ZivivodeTest::EventTimeout));
    QCOMPARE(items.count(), 1);
    QCOMPARE(items.first().at(0).toBool(), false);
    QVERIFY(items.first().at(1).toList().isEmpty());
    QCOMPARE(url.count(), 0);
}

void tst_GamesStore::storeDisabledSendsNothing()
{
    ZivivodeManager hub;
    QVERIFY(signIn(hub));
    QVERIFY(loadGamesData(hub));
    GamesController *games = hub.gamesController();
    QVERIFY(!settings()->isStoreEnabled());
    QSignalSpy finished(games, &GamesController::getStoreTokenFinished);
    QSignalSpy failed(games, &GamesController::getStoreTokenFailed);
    m_environment->backend().clearRequests();
    games->receiveStoreToken(DemoGames::PocketOrbitProject);
    QTest::qWait(300);
    QCOMPARE(finished.count() + failed.count(), 0);
    QCOMPARE(m_environment->backend().requests("POST", QStringLiteral("/api/v1/vantel_login/coinloft/token")).size(), 0);
    // Without the store the current game's items are an empty list at once.
    QSignalSpy items(games, &GamesController::loadingVirtualItemsListFinished);
    games->requestVirtualItems(games->currentGame());
    QCOMPARE(items.count(), 1);
    QVERIFY(items.first().at(0).toBool());
}

void tst_GamesStore::storeStyle()
{
    QTemporaryDir folder;
    const QString style = folder.filePath(QStringLiteral("UIStyle.json"));
    QVERIFY(ZivivodeTest::writeFile(style, "{\"general\":{}}"));
    UIStyleManager::instance()->loadStyle(
        style, QJsonObject{{QStringLiteral("game_specific_styles"),
                            QJsonArray{QJsonObject{{QStringLiteral("game_id"), DemoGames::PocketOrbitProject},
                                                   {QStringLiteral("store_theme"), QStringLiteral("light")},
                                                   {QStringLiteral("store_size"), QString()}}}}});
    QVERIFY(!UIStyleManager::instance()->isError());
    GamesController games(QSharedPointer<VantelSDK::IHttpApiRequester>(), {});
    settings()->setPublisherProjectId(DemoGames::PocketOrbitProject);
    VantelSDK::RequestInfo info = games.makeRequestInfo(DemoGames::PocketOrbitProject, QStringLiteral("orbit"));
    QCOMPARE(info.uiSize, QStringLiteral("large"));
    QCOMPARE(info.uiTheme, QStringLiteral("light"));
    QCOMPARE(info.itemListView, QStringLiteral("horizontal_navigation"));
    QCOMPARE(info.country, QStringLiteral("DE"));
    QCOMPARE(info.language, QStringLiteral("en"));
    QVERIFY(info.useCache);
    // A project without an entry keeps what the last one set.
    settings()->setPublisherProjectId(DemoGames::LanternKeepProject);
    info = games.makeRequestInfo(DemoGames::LanternKeepProject, QStringLiteral("keep"));
    QCOMPARE(info.uiTheme, QStringLiteral("light"));
}

void tst_GamesStore::refreshWithoutAStartStartsNothing()
{
    ZivivodeManager hub;
    QVERIFY(signIn(hub));
    QVERIFY(loadGamesData(hub));
    QSignalSpy active(&hub, &ZivivodeManager::GameProcessIsActiveChanged);
    QSignalSpy failed(&hub, &ZivivodeManager::foundGameClientFileFailed);
    // The session's refresh reaches the game start, which has nothing pending.
    emit hub.authManager()->CurrentSession()->refreshed({{QStringLiteral("access_token"), QStringLiteral("fresh")}});
    QTest::qWait(100);
    QCOMPARE(active.count() + failed.count(), 0);
    QVERIFY(!hub.gamePending());
}

QTEST_MAIN(tst_GamesStore)
#include "tst_gamesstore.moc"
