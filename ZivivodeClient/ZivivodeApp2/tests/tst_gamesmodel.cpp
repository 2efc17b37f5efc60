// Game records, the games-list entry parser and the games model.

#include "games/gameentry.h"
#include "games/gamesmodel.h"
#include "news/newsreceiver.h"

#include "logcapture.h"
#include "testutils.h"

#include "config/configmanager.h"
#include "core/vapplication.h"
#include "settings/sdksettings.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Reads through the VApplication singleton, so it depends on initTestCase() having run init(). The
// settings outlive a single test, which is why the path tests below each work on project ids of
// their own.
VantelSDK::SDKSettings *settings()
{
    return VantelSDK::VApplication::instance().settingsManager();
}

// Goes through real JSON text so that the values carry the variant types a parsed reply has. Text
// that does not parse gives an empty map without any error, and such an entry has no page gate.
QVariant entry(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object().toVariantMap();
}

// A minimal listed entry with the given members added.
QVariant listed(const QJsonObject &members)
{
    // Project 42 is deliberate: it is the project that has a custom page and game links in the
    // configuration set up by initTestCase(). A test that wants neither must override
    // publisher_project_id.
    QJsonObject object{{QStringLiteral("game_page_enabled"), true}, {QStringLiteral("id"), 15},
                       {QStringLiteral("publisher_project_id"), 42}, {QStringLiteral("name"), QStringLiteral("Game")}};
    // insert() replaces a value already stored under the key, so a member overrides its default:
    // passing id 16 gives an entry with id 16, not 15.
    for (auto it = members.constBegin(); it != members.constEnd(); ++it)
        object.insert(it.key(), it.value());
    return object.toVariantMap();
}

} // namespace

// Each test works on a fresh model, but the application object, its configuration and its settings
// are shared by the whole run.
class tst_GamesModel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once, before the first test; init() is called before each test function
    // and again before each data row.
    void initTestCase();
    void init();

    // Game record
    void freshGame();
    void drmTypeProperty_data();
    void drmTypeProperty();
    void freeAccessFollowsTheDistribution();
    void artListAndSkipUpdate();
    void playInSteam();

    // Entry parser
    void parser_data();
    void parser();
    void gameLinksLastOneWins();
    void customPage();
    void parsedGameAsMap();
    void relativePaths_data();
    void relativePaths();
    void relativePathUnchangedWritesNothing();

    // Model
    void orderedInsert();
    void sameGameTwice();
    void lookups();
    void hasUpdates();
    void roles();
    void clear();
    void updateInPlace();
    void gamesDeletedElsewhereLeaveTheModel();

private:
    // Replaced by init(), so a test may fill it freely. Pointers to games taken from it must not
    // be kept beyond the test.
    std::unique_ptr<GamesModel> m_model;
    // Never assigned, so the games and models here are built with a null requester. A test must
    // not start anything that needs a network request.
    QSharedPointer<VantelSDK::IHttpApiRequester> m_requester;
};

void tst_GamesModel::initTestCase()
{
    // Qt builds its per-application standard paths from this name, so it is set before anything
    // can ask for such a path.
    QCoreApplication::setApplicationName(QStringLiteral("GamesModelTest"));
    const QByteArray config = R"({"zivivode_project_id": "1001", "custom_game_pages": {"42": "http://pages.example/p42.zip"}})";
    // Written before init() so that it is in place when the application starts up. The page
    // address that customPage() expects comes only from this file.
    QVERIFY(ZivivodeTest::writeFile(QStringLiteral("config.json"), config));
    VantelSDK::VApplication::instance().init(QCoreApplication::instance());
    // Project 42 appears twice, with project 7 in between, so that gameLinksLastOneWins() can tell
    // the last match from the first one and from the entry of another project.
    VantelSDK::VApplication::instance().configManager()->initConfigurationValues(
        QJsonDocument::fromJson(R"({"game_specific_links": [
            {"project_id": 42, "link_support": "https://first/support", "link_community": "https://first/community"},
            {"project_id": 7, "link_support": "https://other/support"},
            {"project_id": 42, "link_support": "https://second/support", "link_community": "https://second/community"}]})")
            .object(),
        QJsonObject());
}

void tst_GamesModel::init()
{
    // The new model is built before the old one is destroyed, so two models exist for a moment.
    // The data-driven tests rely on the fresh start: parser() expects a count of exactly 0 or 1 in
    // each row.
    m_model = std::make_unique<GamesModel>(m_requester);
}

// --- Game record ------------------------------------------------------------------------------

void tst_GamesModel::freshGame()
{
    // An empty Steam id is what makes this a game without DRM; the type is fixed here, at
    // construction.
    Game game(QString(), Vantel::GameTypeWrapper::PC, m_requester);
    QCOMPARE(game.drmType(), DrmType::None);
    QVERIFY(!game.isPlayInSteam());
    QVERIFY(game.customGamePageDownloader());
    // The downloader object is there even when the game has no custom page, so callers ask
    // isExist() rather than testing the pointer.
    QVERIFY(!game.customGamePageDownloader()->isExist());
    QVERIFY(game.maintenance());
    QVERIFY(!game.inGameTimeTracker());
    // The game's own news list, banner news and receiver; the receiver follows the game's id.
    QVERIFY(game.newsModel());
    QVERIFY(game.bannersNewsModel());
    QVERIFY(game.gameNewsReceiver());
    // A second game is used so that the first one keeps its unset id for the map checks below.
    Game other(QString(), Vantel::GameTypeWrapper::PC, m_requester);
    other.setId(7);
    QCOMPARE(other.gameNewsReceiver()->gameId(), qint64(7));

    const QVariantMap map = game.toVariantMap();
    // The number of keys is fixed: parsedGameAsMap() expects the same 36 for a filled game. Adding
    // or removing a key means changing both tests.
    QCOMPARE(map.size(), 36);
    // An id that was never set is -1. This differs from a parsed entry without an id, which reads
    // as 0 (see the "wrong types" row of the parser data).
    QCOMPARE(map.value(QStringLiteral("id")).toLongLong(), qint64(-1));
    QCOMPARE(map.value(QStringLiteral("publisher_project_id")).toInt(), -1);
    QCOMPARE(map.value(QStringLiteral("arts")).toList().size(), 0);
    // Free access is on by default because neither the buy option nor key redeeming has been
    // switched on.
    QCOMPARE(map.value(QStringLiteral("freeAccessEnabled")).toBool(), true);
    const QVariantMap maintenance = map.value(QStringLiteral("maintenance")).toMap();
    // Comparing the whole nested map also catches an extra key, which single lookups would miss.
    QCOMPARE(maintenance, (QVariantMap{{QStringLiteral("id"), qlonglong(-1)}, {QStringLiteral("isEnabled"), false},
                                       {QStringLiteral("title"), QString()}, {QStringLiteral("message"), QString()}}));
    // These names must stay out of the map. The failing name is passed on as the message, since
    // the loop would otherwise not show which one was found.
    for (const char *absent : {"multiple_key_redeem_enabled", "virtualItems", "isPlayInSteam", "gameType", "linkSupport"})
        QVERIFY2(!map.contains(QLatin1String(absent)), absent);
}

void tst_GamesModel::drmTypeProperty_data()
{
    QTest::addColumn<QString>("steamAppId");
    QTest::addColumn<DrmType>("drmType");
    QTest::newRow("no Steam id") << QString() << DrmType::None;
    QTest::newRow("Steam id") << QStringLiteral("228980") << DrmType::Steam;
}

// A read-only, constant property fixed by the Steam application id.
void tst_GamesModel::drmTypeProperty()
{
    QFETCH(QString, steamAppId);
    QFETCH(DrmType, drmType);
    Game game(steamAppId, Vantel::GameTypeWrapper::PC, m_requester);
    // Looks the property up by name, as QML does. An unknown name gives index -1 and an invalid
    // property, so isValid() has to be checked before the other calls mean anything.
    const QMetaProperty property = game.metaObject()->property(game.metaObject()->indexOfProperty("drmType"));
    QVERIFY(property.isValid());
    QVERIFY(property.isConstant());
    QVERIFY(!property.isWritable());
    // The value is checked both through the meta-object and through the getter, so the two cannot
    // drift apart.
    QCOMPARE(property.read(&game).value<DrmType>(), drmType);
    QCOMPARE(game.drmType(), drmType);
}

void tst_GamesModel::freeAccessFollowsTheDistribution()
{
    Game game(QString(), Vantel::GameTypeWrapper::PC, m_requester);
    // Set before the spies are attached, so that they record only what the distribution switches
    // cause.
    game.setOwnership(true);
    QSignalSpy freeAccess(&game, &Game::freeAccessEnabledChanged);
    QSignalSpy ownership(&game, &Game::ownership_changed);
    // Traced: buy option on makes free access false, buy option off makes it true again, key
    // redeeming on makes it false. That is three changes and three signals, each carrying the new
    // value.
    game.setBuyOptionEnabled(true);
    game.setBuyOptionEnabled(false);
    game.setKeyRedeemEnabled(true);
    QCOMPARE(freeAccess.count(), 3);
    QCOMPARE(freeAccess.at(0).first().toBool(), false);
    QCOMPARE(freeAccess.at(1).first().toBool(), true);
    QCOMPARE(freeAccess.at(2).first().toBool(), false);
    // The setters leave ownership alone even when free access goes away. Ownership is derived from
    // the buy option only when an entry is parsed, as the "ownership of a game for sale" row
    // shows.
    QCOMPARE(ownership.count(), 0);
    QVERIFY(game.ownership());
}

void tst_GamesModel::artListAndSkipUpdate()
{
    Game game(QString(), Vantel::GameTypeWrapper::PC, m_requester);
    Art first;
    first.id = 1;
    first.title = QStringLiteral("one");
    Art second;
    second.id = 2;
    // Sets the starting list before the spy exists, so this first change is not counted.
    game.setArtList({first, second});
    QSignalSpy arts(&game, &Game::artList_changed);
    // The ids are still 1, 2 in the same order, so the list counts as unchanged although a title
    // differs, and no signal is sent.
    first.title = QStringLiteral("renamed");
    game.setArtList({first, second});
    QCOMPARE(arts.count(), 0);
    // The same two ids in another order do count as a change.
    game.setArtList({second, first});
    QCOMPARE(arts.count(), 1);

    QSignalSpy skipped(&game, &Game::isSkipedUpdate_changed);
    game.skipUpdate();
    game.skipUpdate();
    // The signal is sent on each call, even when the flag is already set, so a listener must cope
    // with repeats.
    QCOMPARE(skipped.count(), 2);
    QVERIFY(game.isSkipedUpdate());
}

void tst_GamesModel::playInSteam()
{
    // A Steam client's library as it leaves it on disk, with the game installed.
    QVERIFY(ZivivodeTest::writeSteamLibrary(QDir::homePath(), QStringLiteral("228980"), QStringLiteral("Orbit"),
                                            QStringLiteral("bin/orbit")));

    // The id matches the library written above, so the only thing still missing is the name of the
    // executable.
    Game game(QStringLiteral("228980"), Vantel::GameTypeWrapper::PC, m_requester);
    QCOMPARE(game.drmType(), DrmType::Steam);
    QVERIFY(!game.isPlayInSteam()); // no executable named yet
    // Attached after construction, so it counts only the re-evaluations caused by the setters
    // below.
    QSignalSpy changed(&game, &Game::isPlayInSteamChanged);
    game.setExecutiveFile(QStringLiteral("bin/orbit"));
    QVERIFY(game.isPlayInSteam());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toBool(), true);
    // Changing the project id sends the signal again even though the executable stays the same,
    // which brings the count from 1 to 2.
    game.setPublisherProjectId(3);
    QCOMPARE(changed.count(), 2);
    // A name that climbs out of the install folder is never found there.
    game.setExecutiveFile(QStringLiteral("../Other/bin/orbit"));
    QVERIFY(!game.isPlayInSteam());

    // A non-empty id is enough for the Steam DRM type, but an id that is not a number never leads
    // to an installed game, even with an executable named.
    Game notDecimal(QStringLiteral("orbit"), Vantel::GameTypeWrapper::PC, m_requester);
    notDecimal.setExecutiveFile(QStringLiteral("bin/orbit"));
    QCOMPARE(notDecimal.drmType(), DrmType::Steam);
    QVERIFY(!notDecimal.isPlayInSteam());
}

// --- Entry parser -----------------------------------------------------------------------------

void tst_GamesModel::parser_data()
{
    QTest::addColumn<QVariant>("entry");
    QTest::addColumn<bool>("created");
    // The keys are looked up with QObject::property(), so they must be the Qt property names
    // (storeLink), not the JSON member names (store_link).
    QTest::addColumn<QVariantMap>("expected"); // property name -> value

    QTest::newRow("no page gate") << entry(R"({"id": 1, "name": "x"})") << false << QVariantMap();
    // Rows that create no game must leave the expected map empty, because parser() reads the
    // expected properties from the returned pointer, which is null here.
    QTest::newRow("page gate false") << entry(R"({"id": 1, "game_page_enabled": false})") << false << QVariantMap();
    // The type is matched without regard to case.
    QTest::newRow("type WEB in capitals")
        << listed({{QStringLiteral("type"), QStringLiteral("WEB")}}) << true
        << QVariantMap{{QStringLiteral("gameType"), QVariant::fromValue(Vantel::GameTypeWrapper::Web)}};
    // An unrecognised type does not reject the entry; it falls back to PC and the remaining
    // members are still read.
    QTest::newRow("unknown type is PC")
        << listed({{QStringLiteral("type"), QStringLiteral("console")}, {QStringLiteral("can_skip_update"), true}}) << true
        << QVariantMap{{QStringLiteral("gameType"), QVariant::fromValue(Vantel::GameTypeWrapper::PC)},
                       {QStringLiteral("canSkipUpdate"), true}};
    // Numbers arriving as text are converted: "77" becomes the 64-bit id 77 and "3" the unsigned
    // ordering 3.
    QTest::newRow("numbers as text")
        << entry(R"({"game_page_enabled": true, "id": "77", "publisher_project_id": "12", "ordering": "3", "steam_app_id": 228980})")
        << true
        << QVariantMap{{QStringLiteral("id"), qint64(77)}, {QStringLiteral("publisherProjectId"), 12},
                       {QStringLiteral("ordering"), 3u}};
    // A member of the wrong JSON type does not reject the entry: an object as name reads as empty
    // text, an array as store_enabled as false, and text as packages as an empty list. The missing
    // id reads as 0.
    QTest::newRow("wrong types read as defaults")
        << entry(R"({"game_page_enabled": true, "name": {"en": "x"}, "store_enabled": [], "packages": "none", "arts": {}})")
        << true
        << QVariantMap{{QStringLiteral("name"), QString()}, {QStringLiteral("storeEnabled"), false},
                       {QStringLiteral("packages"), QVariantList()}, {QStringLiteral("id"), qint64(0)}};
    // The marker sets the flag and is cut off; what is left in storeLink is the item name and no
    // longer an address, so no scheme is added.
    QTest::newRow("auto-redeem marker")
        << listed({{QStringLiteral("store_link"), QStringLiteral("action_open_key_auto_redeem:lantern-keep-standard")}}) << true
        << QVariantMap{{QStringLiteral("autoKeyRedeemBuy"), true}, {QStringLiteral("storeLink"), QStringLiteral("lantern-keep-standard")}};
    // The marker is found anywhere in the text, and everything up to its end is dropped, so the
    // address in front disappears and only "item-2" remains.
    QTest::newRow("auto-redeem marker later in the text")
        << listed({{QStringLiteral("store_link"), QStringLiteral("https://store.example/?action_open_key_auto_redeem:item-2")}})
        << true
        << QVariantMap{{QStringLiteral("autoKeyRedeemBuy"), true}, {QStringLiteral("storeLink"), QStringLiteral("item-2")}};
    // A link starting with two slashes has no scheme; "http:" is put in front.
    QTest::newRow("store link with two slashes")
        << listed({{QStringLiteral("store_link"), QStringLiteral("//store.example/buy")}}) << true
        << QVariantMap{{QStringLiteral("autoKeyRedeemBuy"), false}, {QStringLiteral("storeLink"), QStringLiteral("http://store.example/buy")}};
    // Empty text must stay empty; a scheme added here would turn a missing link into a broken one.
    QTest::newRow("empty store link")
        << listed({{QStringLiteral("store_link"), QString()}}) << true
        << QVariantMap{{QStringLiteral("autoKeyRedeemBuy"), false}, {QStringLiteral("storeLink"), QString()}};
    QTest::newRow("picture instead of an empty icon")
        << listed({{QStringLiteral("game_icon"), QString()}, {QStringLiteral("picture"), QStringLiteral("img/p.png")},
                   {QStringLiteral("url"), QStringLiteral("https://site.example")}})
        << true
        << QVariantMap{{QStringLiteral("icon"), QStringLiteral("http://img/p.png")},
                       {QStringLiteral("webSite"), QStringLiteral("https://site.example")}};
    // Package 1 is dropped because its variant is Steam, package 2 because its variant is
    // disabled. Each enabled DRM Free variant of package 3 gives an item of its own. The price is
    // looked up in the default currency: EUR is missing in the first variant, giving an empty
    // price, and 4.5 in the second, giving the text "4.5".
    QTest::newRow("packages: only enabled DRM Free variants")
        << entry(R"({"game_page_enabled": true, "packages": [
                 {"id": 1, "sku": "a", "default_currency": "USD", "drm": [{"name": "Steam", "enabled": true, "prices": {"USD": "5"}}]},
                 {"id": 2, "sku": "b", "default_currency": "USD", "drm": [{"name": "DRM Free", "enabled": false, "prices": {"USD": "5"}}]},
                 {"id": 3, "sku": "c", "default_currency": "EUR", "drm": [{"name": "DRM Free", "enabled": true, "prices": {"USD": "5"}},
                                                                           {"name": "DRM Free", "enabled": true, "prices": {"EUR": 4.5}}]}]})")
        << true
        << QVariantMap{{QStringLiteral("packages"),
                        QVariantList{QVariantMap{{QStringLiteral("sku"), QStringLiteral("c")}, {QStringLiteral("item_id"), 3},
                                                 {QStringLiteral("price"), QString()}, {QStringLiteral("currency"), QStringLiteral("EUR")}},
                                     QVariantMap{{QStringLiteral("sku"), QStringLiteral("c")}, {QStringLiteral("item_id"), 3},
                                                 {QStringLiteral("price"), QStringLiteral("4.5")}, {QStringLiteral("currency"), QStringLiteral("EUR")}}}}};
    // Parsing a game that is for sale clears both flags; ownership then has to come from
    // elsewhere.
    QTest::newRow("ownership of a game for sale")
        << listed({{QStringLiteral("buy_option_enabled"), true}}) << true
        << QVariantMap{{QStringLiteral("ownership"), false}, {QStringLiteral("freeAccessEnabled"), false}};
    QTest::newRow("free game is owned")
        << listed({}) << true << QVariantMap{{QStringLiteral("ownership"), true}};
    // The outer spaces, the colon and the exclamation mark are removed while the inner space
    // stays, giving "Tide Runner".
    QTest::newRow("name cleaned for the folder")
        << listed({{QStringLiteral("name"), QStringLiteral("  Tide: Runner! ")}}) << true
        << QVariantMap{{QStringLiteral("validateName"), QStringLiteral("Tide Runner")}};
}

void tst_GamesModel::parser()
{
    QFETCH(QVariant, entry);
    QFETCH(bool, created);
    QFETCH(QVariantMap, expected);
    // A refused entry gives a null pointer and must leave the model empty; an accepted one is both
    // inserted and returned.
    Game *game = m_model->addGame(entry);
    QCOMPARE(game != nullptr, created);
    QCOMPARE(m_model->count(), created ? 1 : 0);
    // For refused entries the expected map is empty, so the null pointer is never used.
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it)
        QCOMPARE(game->property(it.key().toLatin1().constData()), it.value());
}

void tst_GamesModel::gameLinksLastOneWins()
{
    Game *game = m_model->addGame(listed({}));
    // Project 42 is configured twice; both links come from the later entry.
    QCOMPARE(game->linkSupport(), QStringLiteral("https://second/support"));
    QCOMPARE(game->linkCommunity(), QStringLiteral("https://second/community"));
    // No entry exists for project 8, so the link is empty rather than taken from another project.
    Game *other = m_model->addGame(listed({{QStringLiteral("publisher_project_id"), 8}}));
    QCOMPARE(other->linkSupport(), QString());
}

void tst_GamesModel::customPage()
{
    // The page folder of a listed game is emptied when the list is read.
    const QString folder = GamePageDownloader::pagesRoot() + QStringLiteral("/42");
    // The old page has to be on disk before the entry is parsed, or the check that its folder is
    // gone would prove nothing.
    QVERIFY(ZivivodeTest::writeFile(folder + QStringLiteral("/index.html"), "<html>old</html>"));
    Game *game = m_model->addGame(listed({}));
    GamePageDownloader *page = game->customGamePageDownloader();
    // isExist() is true although the folder has just been removed: it tells that the configuration
    // names a page for this project, not that the page has been downloaded.
    QVERIFY(page->isExist());
    QCOMPARE(page->url(), QStringLiteral("http://pages.example/p42.zip"));
    QVERIFY(!QFileInfo::exists(folder));

    // Project 43 has no page in the configuration, so the downloader is there but reports nothing.
    Game *withoutPage = m_model->addGame(listed({{QStringLiteral("publisher_project_id"), 43}}));
    QVERIFY(!withoutPage->customGamePageDownloader()->isExist());
}

void tst_GamesModel::parsedGameAsMap()
{
    // The second art carries only an id, to check that a sparse item is kept, and the two links
    // lack a scheme in different ways: "//cdn..." and "cdn...".
    Game *game = m_model->addGame(entry(R"({"game_page_enabled": true, "id": 101, "publisher_project_id": 42,
        "name": "Pocket Orbit", "game_icon": "//cdn.example/i.png", "sku": "po", "is_new": true,
        "arts": [{"id": 11, "locale": "en", "date": 1700000000, "is_draft": false, "ordering": 2, "type": "screenshot",
                  "title": "Orbit", "description": "d", "link": "cdn.example/a.png"},
                 {"id": 12}]})"));
    const QVariantMap map = game->toVariantMap();
    QCOMPARE(map.size(), 36);
    QCOMPARE(map.value(QStringLiteral("id")).toLongLong(), qint64(101));
    // The map uses key names of its own: game_icon appears as gameIcon and sku as gameSku, while
    // is_new keeps its name.
    QCOMPARE(map.value(QStringLiteral("gameIcon")).toString(), QStringLiteral("http://cdn.example/i.png"));
    QCOMPARE(map.value(QStringLiteral("gameSku")).toString(), QStringLiteral("po"));
    QCOMPARE(map.value(QStringLiteral("is_new")).toBool(), true);
    const QVariantList arts = map.value(QStringLiteral("arts")).toList();
    QCOMPARE(arts.size(), 2);
    const QVariantMap art = arts.first().toMap();
    QCOMPARE(art.value(QStringLiteral("date")).toLongLong(), qint64(1700000000));
    QCOMPARE(art.value(QStringLiteral("link")).toString(), QStringLiteral("http://cdn.example/a.png"));
    QCOMPARE(art.value(QStringLiteral("ordering")).toInt(), 2);
    QCOMPARE(arts.at(1).toMap().value(QStringLiteral("id")).toInt(), 12);
    // The list made by the model holds the same map as the game itself, so both outputs change
    // together.
    QCOMPARE(m_model->getGameList().toList().first().toMap(), map);
}

void tst_GamesModel::relativePaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("region");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("default region") << QStringLiteral("games/tide/game") << QStringLiteral("default") << true;
    QTest::newRow("named region") << QStringLiteral("games/tide/game") << QStringLiteral("eu") << true;
    // The refused rows name a place outside the program folder, or no folder inside it. Accepting
    // one would let an entry point a game's files at unrelated directories.
    QTest::newRow("absolute") << QStringLiteral("/etc") << QStringLiteral("default") << false;
    QTest::newRow("parent") << QStringLiteral("../outside/game") << QStringLiteral("default") << false;
    // Starts inside the program folder but climbs one level too far: "games/../../outside" comes
    // down to "../outside".
    QTest::newRow("parent in the middle") << QStringLiteral("games/../../outside") << QStringLiteral("default") << false;
    // Backslashes count as separators on each platform, so this is refused on Linux too, where Qt
    // would see a single odd file name.
    QTest::newRow("windows parent") << QStringLiteral("games\\..\\..\\outside") << QStringLiteral("default") << false;
    QTest::newRow("drive") << QStringLiteral("C:\\Games\\Tide") << QStringLiteral("default") << false;
    QTest::newRow("empty") << QString() << QStringLiteral("default") << false;
    // Resolves to the program folder itself, which is not a game folder below it.
    QTest::newRow("the folder itself") << QStringLiteral(".") << QStringLiteral("default") << false;
    // The text contains nothing suspicious; only following the symbolic link that relativePaths()
    // creates shows that the target lies outside.
    QTest::newRow("through a link out") << QStringLiteral("linked/game") << QStringLiteral("default") << false;
}

void tst_GamesModel::relativePaths()
{
    QFETCH(QString, path);
    QFETCH(QString, region);
    QFETCH(bool, accepted);
    // Each row gets a directory of its own, removed with everything in it when the row ends.
    QTemporaryDir root;
    const QString program = root.filePath(QStringLiteral("program"));
    QVERIFY(QDir().mkpath(program + QStringLiteral("/games/tide/game/bin")));
    // The executable named in the call below, placed where the accepted rows point, so that the
    // game can be found installed.
    QVERIFY(ZivivodeTest::writeFile(program + QStringLiteral("/games/tide/game/bin/tide"), "#!/bin/sh\n"));
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("elsewhere/game"))));
    // Makes program/linked lead to elsewhere, next to the program folder. The target game folder
    // does exist, so a refusal cannot be put down to a missing directory.
    QVERIFY(QFile::link(root.filePath(QStringLiteral("elsewhere")), program + QStringLiteral("/linked")));

    // Settings persist between rows, so each row takes the next id, starting at 901. With a shared
    // id a path stored by an accepted row could show up in a refused one.
    static qint64 project = 900;
    ++project;
    // The entry says "default", but the settings keep that region under an empty code.
    const QString regionCode = region == QLatin1String("default") ? QString() : region;
    // Has to exist before the call, since the refusal is logged during it.
    ZivivodeTest::LogCapture log;
    const int refused = GameEntry::applyRelativeGamePaths(
        {QVariantMap{{QStringLiteral("id"), QString::number(project)}, {QStringLiteral("region_code"), region},
                     {QStringLiteral("path"), path}}},
        QStringLiteral("bin/tide"), program);
    // The return value is the number of refused entries, and one entry is passed.
    QCOMPARE(refused, accepted ? 0 : 1);
    if (!accepted) {
        // A refused entry must leave neither path behind and must be visible in the log.
        QCOMPARE(settings()->gamePath(project, regionCode), QString());
        QCOMPARE(settings()->gameTempPath(project, regionCode), QString());
        QVERIFY(log.contains(QStringLiteral("refused")));
        return;
    }
    QCOMPARE(settings()->gamePath(project, regionCode), program + QStringLiteral("/games/tide/game"));
    // The temporary folder is placed beside the game folder, not in it: games/tide/game gives
    // games/tide/update/, with a closing slash.
    QCOMPARE(settings()->gameTempPath(project, regionCode), program + QStringLiteral("/games/tide/update/"));
    QVERIFY(settings()->gameInstalled(project, regionCode));
}

void tst_GamesModel::relativePathUnchangedWritesNothing()
{
    QTemporaryDir program;
    const QString gamePath = program.path() + QStringLiteral("/games/tide/game");
    settings()->setGamePath(777, QString(), gamePath);
    // Differs from the games/tide/update/ that would be derived from the path, so any rewrite
    // would show.
    settings()->setGameTempPath(777, QString(), QStringLiteral("/kept/temp/"));
    // No game files are created under this program folder, so the flag stays set only if the call
    // leaves it alone.
    settings()->setGameInstalled(777, QString(), true);
    GameEntry::applyRelativeGamePaths({QVariantMap{{QStringLiteral("id"), QStringLiteral("777")},
                                                   {QStringLiteral("region_code"), QStringLiteral("default")},
                                                   {QStringLiteral("path"), QStringLiteral("games/tide/game")}}},
                                      QStringLiteral("bin/tide"), program.path());
    QCOMPARE(settings()->gameTempPath(777, QString()), QStringLiteral("/kept/temp/"));
    QVERIFY(settings()->gameInstalled(777, QString()));
}

// --- Model ------------------------------------------------------------------------------------

void tst_GamesModel::orderedInsert()
{
    QList<Game *> games;
    // Equal values are included to pin down ties. The list grows as 5a; 1, 5a; 1, 5b, 5a; 1, 3,
    // 5b, 5a: a game goes in front of those already there with the same ordering.
    for (uint ordering : {5u, 1u, 5u, 3u}) {
        auto *game = new Game(QString(), Vantel::GameTypeWrapper::PC, m_requester, {}, m_model.get());
        // Must come before addGame(), which picks the row from the ordering the game has at that
        // moment.
        game->setOrdering(ordering);
        games.append(game);
        m_model->addGame(game);
    }
    QCOMPARE(m_model->rawList(), (QList<Game *>{games.at(1), games.at(3), games.at(2), games.at(0)}));
}

void tst_GamesModel::sameGameTwice()
{
    QSignalSpy count(m_model.get(), &GamesModel::countChanged);
    auto *game = new Game(QString(), Vantel::GameTypeWrapper::PC, m_requester, {}, m_model.get());
    m_model->addGame(game);
    // Adding a game already in the list, or a null pointer, is ignored: no second row and no
    // further countChanged.
    m_model->addGame(game);
    m_model->addGame(nullptr);
    QCOMPARE(m_model->rowCount(), 1);
    QCOMPARE(count.count(), 1);
}

void tst_GamesModel::lookups()
{
    ZivivodeTest::LogCapture log;
    // With no game to fall back on the result is null, and both messages are logged once: the
    // unknown id and the empty model.
    QVERIFY(!m_model->getGameById(3));
    QCOMPARE(log.linesContaining(QStringLiteral("Try get game by unaviable id, return first game")).size(), 1);
    QCOMPARE(log.linesContaining(QStringLiteral("Games model is Empty")).size(), 1);
    QVERIFY(!m_model->getGameByPublisherProjectId(1));

    // The ordering follows the id, so row 0 is game 10. The project id is one higher than the id,
    // so a lookup by the wrong field would not match.
    for (int id : {10, 20, 30})
        m_model->addGame(listed({{QStringLiteral("id"), id}, {QStringLiteral("publisher_project_id"), id + 1},
                                 {QStringLiteral("ordering"), id}}));
    // Drops the messages of the empty model, so the counts below cover only the filled one.
    log.clear();
    // An unknown id gives the first game, not null, so the result does not prove that the id
    // exists. To find out, use findGameById(), which returns null.
    QCOMPARE(m_model->getGameById(3), m_model->getGameByIndex(0));
    QCOMPARE(log.linesContaining(QStringLiteral("Try get game by unaviable id")).size(), 1);
    QVERIFY(!log.contains(QStringLiteral("Games model is Empty")));
    QVERIFY(!m_model->findGameById(3));
    QCOMPARE(m_model->getGameById(20)->id(), qint64(20));
    QCOMPARE(m_model->getGameByPublisherProjectId(31)->id(), qint64(30));
    // The lookup by project id has the same fallback to the first game.
    QCOMPARE(m_model->getGameByPublisherProjectId(99), m_model->getGameByIndex(0));
    // Lookup by index has no fallback: with three games, -1 and 3 are out of range and give null.
    QVERIFY(!m_model->getGameByIndex(-1));
    QVERIFY(!m_model->getGameByIndex(3));
}

void tst_GamesModel::hasUpdates()
{
    m_model->setGameHasUpdates(15, QStringLiteral("eu"), true); // empty model: nothing
    m_model->addGame(listed({}));
    // Still false, so the call made on the empty model was not kept for a game added later.
    QVERIFY(!m_model->gameHasUpdates(15, QStringLiteral("eu")));
    m_model->setGameHasUpdates(15, QStringLiteral("eu"), true);
    // No game 16 is in the model, so nothing is recorded for it.
    m_model->setGameHasUpdates(16, QStringLiteral("eu"), true);
    QVERIFY(m_model->gameHasUpdates(15, QStringLiteral("eu")));
    // The flag belongs to one id and one region; the empty region code is a region of its own.
    QVERIFY(!m_model->gameHasUpdates(15, QString()));
    QVERIFY(!m_model->gameHasUpdates(16, QStringLiteral("eu")));
    // The flag outlives the game record: a game added again with the same id after clear() still
    // reports its update.
    m_model->clear();
    m_model->addGame(listed({}));
    QVERIFY(m_model->gameHasUpdates(15, QStringLiteral("eu")));
}

void tst_GamesModel::roles()
{
    const QHash<int, QByteArray> names = m_model->roleNames();
    // The roles run without gaps from 257, which is Qt::UserRole + 1, to 290, making 34. Inserting
    // one in the middle would shift the numbers checked below.
    QCOMPARE(names.size(), 34);
    QCOMPARE(names.value(257), QByteArray("id"));
    QCOMPARE(names.value(274), QByteArray("gameIcon"));
    QCOMPARE(names.value(283), QByteArray("bigFeatureImage"));
    QCOMPARE(names.value(290), QByteArray("freeAccessEnabled"));

    Game *game = m_model->addGame(listed({{QStringLiteral("game_icon"), QStringLiteral("https://cdn/i.png")}}));
    const QModelIndex row = m_model->index(0);
    QCOMPARE(m_model->data(row, 257).toLongLong(), qint64(15));
    QCOMPARE(m_model->data(row, 274).toString(), QStringLiteral("https://cdn/i.png"));
    // Roles outside the model's own range give an invalid variant, both the standard display role
    // and 291, just past the last one.
    QVERIFY(!m_model->data(row, Qt::DisplayRole).isValid());
    QVERIFY(!m_model->data(row, 291).isValid());
    // Only row 0 exists, so this index is invalid and must be answered without touching a game.
    QVERIFY(!m_model->data(m_model->index(1), 257).isValid());
    QCOMPARE(m_model->data(row, 290).toBool(), true);
    // data() reads the game at the time of the call, so a change made directly on the game shows
    // at once.
    game->setKeyRedeemEnabled(true);
    QCOMPARE(m_model->data(row, 290).toBool(), false);
}

void tst_GamesModel::clear()
{
    QSignalSpy removing(m_model.get(), &QAbstractItemModel::rowsAboutToBeRemoved);
    QSignalSpy count(m_model.get(), &GamesModel::countChanged);
    m_model->clear();
    // Clearing an empty model sends nothing; the sum is 0 only if both spies stayed silent.
    QCOMPARE(removing.count() + count.count(), 0);

    // A QPointer turns null when its object is destroyed, which lets the test watch the deletion
    // without touching freed memory.
    QPointer<Game> game = m_model->addGame(listed({}));
    m_model->clear();
    QCOMPARE(removing.count(), 1);
    QCOMPARE(count.last().first().toInt(), 0);
    // The game may still be alive when clear() returns; QTRY_VERIFY runs the event loop until it
    // is gone.
    QTRY_VERIFY(!game);
}

void tst_GamesModel::updateInPlace()
{
    // The orderings 1 and 2 put first in row 0, so raising it to 3 below must move it behind
    // second.
    Game *first = m_model->addGame(listed({{QStringLiteral("ordering"), 1}}));
    Game *second = m_model->addGame(listed({{QStringLiteral("id"), 16}, {QStringLiteral("ordering"), 2}}));
    // A free game is owned after parsing, so the flag is switched off by hand here.
    first->setOwnership(false); // as a store answer could have left it
    QSignalSpy moved(m_model.get(), &QAbstractItemModel::rowsMoved);
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    QVERIFY(m_model->updateGame(first, listed({{QStringLiteral("ordering"), 3}, {QStringLiteral("name"), QStringLiteral("Renamed")},
                                               {QStringLiteral("buy_option_enabled"), true}})));
    QCOMPARE(m_model->rawList(), (QList<Game *>{second, first}));
    // The row is moved rather than removed and inserted, so views keep their state for it. The
    // several changed values are reported in a single dataChanged.
    QCOMPARE(moved.count(), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(first->name(), QStringLiteral("Renamed"));
    QVERIFY(!first->ownership());

    // Another kind of game, or one no longer shown, cannot be updated in place.
    QVERIFY(!m_model->updateGame(first, listed({{QStringLiteral("type"), QStringLiteral("web")}})));
    // The Steam id is given at construction and decides the constant DRM type, so an existing
    // record cannot take on another one.
    QVERIFY(!m_model->updateGame(first, listed({{QStringLiteral("steam_app_id"), QStringLiteral("5")}})));
    QVERIFY(!m_model->updateGame(first, listed({{QStringLiteral("game_page_enabled"), false}})));
    // The refused entries carry the default name "Game", so the old name shows that nothing was
    // written before the refusal.
    QCOMPARE(first->name(), QStringLiteral("Renamed"));
    // Removing only takes the game off the list and does not destroy it: the same pointer is
    // passed again below, and the test deletes it at the end. The second call returns false.
    QVERIFY(m_model->removeGame(first));
    QVERIFY(!m_model->removeGame(first));
    QCOMPARE(m_model->count(), 1);
    delete first;
}

void tst_GamesModel::gamesDeletedElsewhereLeaveTheModel()
{
    // As in the games controller: the all-games model owns the games, the owned model lists them.
    auto *all = new GamesModel(m_requester);
    GamesModel owned(m_requester);
    // The inner call parses the entry and creates the game; the outer one only lists the same
    // pointer in the second model.
    owned.addGame(all->addGame(listed({})));
    owned.addGame(all->addGame(listed({{QStringLiteral("id"), 16}})));
    QSignalSpy count(&owned, &GamesModel::countChanged);
    // Destroys the games along with their model. No event loop runs before the checks, so the
    // second model has to drop the dead pointers during the deletion itself.
    delete all;
    QCOMPARE(owned.count(), 0);
    QCOMPARE(owned.rawList().size(), 0);
    QCOMPARE(count.last().first().toInt(), 0);
    // Runs any pending deleteLater() calls now, while the second model still exists, so that a
    // late deletion would show in this test and not in another.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Creates the application object that initTestCase() passes to init(). The class is declared in a
// source file, so its generated meta-object code has to be included right after.
QTEST_MAIN(tst_GamesModel)
#include "tst_gamesmodel.moc"
