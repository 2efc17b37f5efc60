/*
 * Checks how ConfigManager reads its two JSON files from disk and how it merges two configuration
 * objects, the first normally taking precedence over the second, into the values its getters
 * return. Cases for reading write config.json, and local_theme.json where needed, into the working
 * directory and call init(); cases for merging pass JSON objects straight to
 * initConfigurationValues(). The merge rules are a table of rows, each naming one key, whose
 * getter is looked up in a map from key to function. All cases share one settings object, so the
 * values that steer a merge are put back before each case and each row.
 */
#include "config/configmanager.h"
#include "core/vapplication.h"
#include "settings/sdksettings.h"
#include "testutils.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <map>

using VantelSDK::ConfigManager;
using VantelSDK::SDKSettings;
using VantelSDK::VApplication;

namespace {

// Text that does not parse, or whose top level is not an object, gives an empty object without an
// error. A typing mistake in a row's JSON therefore behaves like "{}" and shows up only as a wrong
// expected value.
QJsonObject object(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

// What a release template always gives, so that a merge logs only about the key under test.
QJsonObject templateDefaults(QJsonObject second = {}, const QString &keyUnderTest = QString())
{
    // 60000 lies above the 30000 to which the merge raises a low update interval, so this default
    // causes no warning. The other three take ConfigManager's own constants and so follow any
    // change to them.
    const QJsonObject defaults{{"check_update_interval", 60000},
                               {"cdn_block_size", ConfigManager::DefaultCdnBlockSize},
                               {"cdn_network_timeout", ConfigManager::DefaultCdnNetworkTimeout},
                               {"cdn_try_load_count", ConfigManager::DefaultCdnTryLoadCount}};
    // Adds only what the caller did not name, so a value given in a row is kept, and so is an
    // explicit null, because contains() is true for it. The key under test is left out even when
    // absent: that is how the "named in neither" rows reach the merge with no value at all. With
    // the default empty keyUnderTest all four keys are filled in.
    for (auto it = defaults.begin(); it != defaults.end(); ++it) {
        if (it.key() != keyUnderTest && !second.contains(it.key()))
            second.insert(it.key(), it.value());
    }
    return second;
}

// Each merged key's getter, as a variant.
const std::map<QString, std::function<QVariant(const ConfigManager &)>> &getters()
{
    // Built once, on the first call, and handed out by reference. A row in mergeRules_data() can
    // only use a key listed here. The two getters cast to int do so to make their variants hold
    // the same type as the plain integers that the rows expect.
    static const std::map<QString, std::function<QVariant(const ConfigManager &)>> table = {
        {"callback_url", [](const ConfigManager &c) { return QVariant(c.callbackUrl()); }},
        {"create_account_link", [](const ConfigManager &c) { return QVariant(c.createAccountLink()); }},
        {"restore_password_link", [](const ConfigManager &c) { return QVariant(c.restorePasswordLink()); }},
        {"use_login_links", [](const ConfigManager &c) { return QVariant(c.isLoginLinksEnabled()); }},
        {"oauth_enabled", [](const ConfigManager &c) { return QVariant(c.oauthEnabled()); }},
        {"oauth_client_id", [](const ConfigManager &c) { return QVariant(c.oauthClientId()); }},
        {"ga_tracking_id", [](const ConfigManager &c) { return QVariant(c.gaTrackingId()); }},
        {"link_support", [](const ConfigManager &c) { return QVariant(c.linkSupport()); }},
        {"hide_email", [](const ConfigManager &c) { return QVariant(c.hideEmail()); }},
        {"hide_zivivode_in_tray", [](const ConfigManager &c) { return QVariant(c.hideInTrayOption()); }},
        {"check_update_interval", [](const ConfigManager &c) { return QVariant(c.checkUpdateInterval()); }},
        {"games_directory", [](const ConfigManager &c) { return QVariant(c.gamesDirectory()); }},
        {"use_vantel_login", [](const ConfigManager &c) { return QVariant(c.useVantelLogin()); }},
        {"store_token_life_time", [](const ConfigManager &c) { return QVariant(int(c.storeTokenLifeTime())); }},
        {"playfab_project_id", [](const ConfigManager &c) { return QVariant(c.playfabProjectId()); }},
        {"cdn_block_size", [](const ConfigManager &c) { return QVariant(c.cdnBlockSize()); }},
        {"cdn_network_timeout", [](const ConfigManager &c) { return QVariant(c.cdnNetworkTimeout()); }},
        {"cdn_try_load_count", [](const ConfigManager &c) { return QVariant(c.cdnTryLoadCount()); }},
        {"steam_app_id", [](const ConfigManager &c) { return QVariant(c.steamAppId()); }},
        {"rpc_debug_port", [](const ConfigManager &c) { return QVariant(int(c.rpcPort())); }},
        {"auth_fields", [](const ConfigManager &c) { return QVariant(c.authFields()); }},
        {"custom_analytics", [](const ConfigManager &c) { return QVariant(c.customAnalyticsSetting()); }},
        {"disable_game_updates_in_steam", [](const ConfigManager &c) { return QVariant(c.isSteamGameUpdatesDisabled()); }},
        {"disable_zivivode_updates_in_steam", [](const ConfigManager &c) { return QVariant(c.isSteamZivivodeUpdatesDisabled()); }},
        {"close_steam_zivivode_when_game_start", [](const ConfigManager &c) { return QVariant(c.isCloseZivivodeWhenSteamGameStart()); }},
        {"continue_on_redist_error", [](const ConfigManager &c) { return QVariant(c.continueOnRedistError()); }},
        {"hide_game_banners", [](const ConfigManager &c) { return QVariant(c.hideGameBanners()); }},
        {"main_window_resize_enabled", [](const ConfigManager &c) { return QVariant(c.isMainWindowResizeEnabled()); }},
        {"multiple_instances_game_on_same_account_enabled",
         [](const ConfigManager &c) { return QVariant(c.multipleInstancesGameOnSameAccountEnabled()); }},
        {"game_specific_links", [](const ConfigManager &c) { return c.gameSpecificLinks(); }},
        {"login_main_social_button_enabled", [](const ConfigManager &c) { return QVariant(c.loginMainSocialButtonEnabled()); }},
        {"game_arguments", [](const ConfigManager &c) { return QVariant(c.gameArguments()); }},
    };
    return table;
}

} // namespace

// Each case builds its own ConfigManager, so merged values do not carry over between cases. What
// does carry over is the settings object and the files in the working directory, which init()
// resets.
class TestConfigManager : public QObject
{
    Q_OBJECT

private slots:
    // The organisation and application names are set before the settings are fetched, so that
    // whatever derives a storage place from them sees the test's names and not an empty one.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("VantelTest"));
        QCoreApplication::setApplicationName(QStringLiteral("Configuration"));
        m_settings = VApplication::instance().settingsManager();
        QVERIFY(m_settings);
    }

    // Qt Test calls this before every case and, for a case with data, before every row. A
    // config.json left by one row would otherwise be read by the next, for example by the "no
    // config.json" row. Removing a file that does not exist merely returns false, which is ignored
    // here.
    void init()
    {
        QFile::remove(QStringLiteral("config.json"));
        QFile::remove(QStringLiteral("local_theme.json"));
        // mergeRules() switches this on for some rows, and the settings object outlives the row.
        // Left on, it would make the Steam keys count in later cases.
        m_settings->setSteamAutoLogin(false);
    }

    void userSettingDefaults()
    {
        // A user without stored values gets the project's defaults; stored values stay. Every
        // merge stores these defaults in the process's one settings store, so the case runs in a
        // process of its own, on a settings folder of its own.
        QTemporaryDir configHome;
        // The folder must exist before its path is handed to the other process as XDG_CONFIG_HOME.
        QVERIFY(configHome.isValid());
        // When this returns true the case has been dealt with in the process of its own and ends
        // here. The checks below run only where it returns false, which is with the fresh settings
        // folder.
        if (ZivivodeTest::ranInOwnProcess({{QStringLiteral("XDG_CONFIG_HOME"), configHome.path()}}))
            return;
        // The precondition of the whole case: no peer-to-peer choice is stored yet. If one were,
        // the first merge would have no default to apply and the checks after it would prove
        // nothing.
        QVERIFY(!m_settings->hasp2pEnabledOption());
        // Stored before the merge as the user's own choice. The first object then says
        // "game_autoupdate": true, and the value must still be false afterwards.
        m_settings->setAutoupdateEnabled(false);
        ConfigManager configuration;
        configuration.initConfigurationValues(
            object(R"({"default_p2p_enabled": true, "game_autoupdate": true, "hide_zivivode_in_tray": true})"), templateDefaults());
        QVERIFY(m_settings->p2pEnabled());
        QVERIFY(m_settings->hideZivivodeInTray());
        QVERIFY(!m_settings->autoupdateEnabled());

        // The same two keys with the opposite values. The first merge has stored true for both, so
        // they now count as stored values and must not follow the configuration to false.
        configuration.initConfigurationValues(object(R"({"default_p2p_enabled": false, "hide_zivivode_in_tray": false})"), templateDefaults());
        QVERIFY(m_settings->p2pEnabled());
        QVERIFY(m_settings->hideZivivodeInTray());
        // The configuration's own default does follow the latest merge, unlike the stored setting:
        // p2pEnabled() stays true while defaultP2P() is now false.
        QVERIFY(!configuration.defaultP2P());
    }

    // A row gives the contents of both files and the whole error message expected; an empty
    // message means that init() succeeds. A null byte array leaves the file out, which differs
    // from a file with contents that cannot be used.
    void initReadsFiles_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QByteArray>("theme");
        QTest::addColumn<QString>("errorMessage");

        const QByteArray none; // the file does not exist
        const QString noConfig = QStringLiteral("File config.json isn't exist. Zivivode will be closed.");
        const QString corruptConfig = QStringLiteral("File config.json is corrupted. Zivivode will be closed.");
        QTest::newRow("no config.json") << none << none << noConfig;
        // Valid JSON, but with no object at the top. An empty object is treated the same way in
        // the next row, so a configuration has to name at least one key.
        QTest::newRow("array") << QByteArray("[]") << none << corruptConfig;
        QTest::newRow("empty object") << QByteArray("{}") << none << corruptConfig;
        QTest::newRow("not JSON") << QByteArray("{\"build_number\": ") << none << corruptConfig;
        // use_local_config is not named here and the theme is still demanded, so the local
        // configuration is the default. Only an explicit false, as in the last row, makes init()
        // do without the theme.
        QTest::newRow("local config without theme") << QByteArray(R"({"build_number": 3})") << none
                                                    << QStringLiteral("File local_theme.json isn't exist. Zivivode will be closed.");
        QTest::newRow("local config, empty theme") << QByteArray(R"({"build_number": 3})") << QByteArray("[]")
                                                  << QStringLiteral("File local_theme.json is corrupted. Zivivode will be closed.");
        QTest::newRow("local config with theme") << QByteArray(R"({"build_number": 3})")
                                                << QByteArray(R"({"accent": "red"})") << QString();
        QTest::newRow("remote config reads no theme") << QByteArray(R"({"build_number": 3, "use_local_config": false})")
                                                     << none << QString();
    }

    void initReadsFiles()
    {
        QFETCH(QByteArray, config);
        QFETCH(QByteArray, theme);
        QFETCH(QString, errorMessage);
        // isNull() and not isEmpty(), because only a null array stands for a file that does not
        // exist.
        if (!config.isNull())
            QVERIFY(ZivivodeTest::writeFile(QStringLiteral("config.json"), config));
        if (!theme.isNull())
            QVERIFY(ZivivodeTest::writeFile(QStringLiteral("local_theme.json"), theme));

        ConfigManager configuration;
        configuration.init(QStringLiteral("config.json"));
        QCOMPARE(configuration.isError(), !errorMessage.isEmpty());
        QCOMPARE(configuration.errorMessage(), errorMessage);
        // Holds for failing rows too: none of them names a product, so the built-in name must be
        // there even when no configuration could be read.
        QCOMPARE(configuration.productName(), QStringLiteral("Zivivode"));
        // The theme is read after the configuration, so an error about the theme leaves the
        // configuration's values in place. For "local config, empty theme" the message contains
        // "local_theme", configRead is true and the build number is 3 although isError() is true.
        // For "array" it is false and the build number stays 0.
        const bool configRead = errorMessage.isEmpty() || errorMessage.contains(QLatin1String("local_theme"));
        QCOMPARE(configuration.buildNumber(), configRead ? 3 : 0);
        QCOMPARE(configuration.localConfiguration().isEmpty(), !configRead);
        // The theme is filled in only for the row that has a usable theme file. The remote row
        // succeeds without one, which is why a null theme is tested beside the error message.
        QCOMPARE(configuration.localUiTheme().isEmpty(), !errorMessage.isEmpty() || theme.isNull());
    }

    // One file with many keys, among them values at the edge: a zero that counts as given, an
    // empty text, page keys that are not usable ids, and a number written as text.
    void configValues()
    {
        QVERIFY(ZivivodeTest::writeFile(QStringLiteral("config.json"), R"({
            "use_local_config": false,
            "login_project_id": "login-7", "zivivode_project_id": "42",
            "updated_version_id": 0, "is_steam_bundle": true, "start_page_debug_port": 9222,
            "custom_game_pages": {"12": "page", "abc": "x", "0": "y"},
            "use_hardware_acceleration": false, "product_name": "",
            "auth_urls": [{"name": "a"}], "disable_login_form": true,
            "build_number": "17"
        })"));
        // Has to be registered before init() logs the message. It also makes the warning
        // compulsory: Qt Test fails the case if an announced message does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("\"build_number\" is not a number")));
        ConfigManager configuration;
        configuration.init(QStringLiteral("config.json"));
        QVERIFY(!configuration.isError());
        QCOMPARE(configuration.loginProjectId(), QStringLiteral("login-7"));
        QCOMPARE(configuration.zivivodeProjectId(), QStringLiteral("42"));
        // updated_version_id is 0 in the file, yet an updated version is needed: the key being
        // there decides, not its value. wrongTypesInConfig() checks the other side, where the key
        // is absent and the answer is false.
        QVERIFY(configuration.needUpdatedVersion());
        QCOMPARE(configuration.updatedVersionId(), 0);
        QVERIFY(configuration.isSteamBundle());
        QCOMPARE(configuration.startPageDebugPort(), 9222);
        // Of the three entries only "12" survives. "abc" is not a number, and "0" is dropped as
        // well, so an id must be a number other than zero.
        QCOMPARE(configuration.getCustomGamePages(), (QMap<int, QString>{{12, QStringLiteral("page")}}));
        QVERIFY(!configuration.useHardwareAcceleration());
        // An empty text is a valid product name and is kept. The built-in name returns only when
        // the key is absent or has another type.
        QCOMPARE(configuration.productName(), QString());
        QCOMPARE(configuration.socialProviders().size(), 1);
        QVERIFY(configuration.disableLoginForm());
        // The text "17" is not converted: the build number falls back to 0 with the warning
        // announced above, and init() still reports no error.
        QCOMPARE(configuration.buildNumber(), 0);
        QVERIFY(configuration.redirectUrl().isEmpty());
        // The size and both ends of the list are pinned, so adding or removing a key, or moving
        // the first or last one, means changing these lines as well.
        QCOMPARE(configuration.configFields().size(), 42);
        QCOMPARE(configuration.configFields().constFirst(), QStringLiteral("check_update_interval"));
        QCOMPARE(configuration.configFields().constLast(), QStringLiteral("login_main_social_button_enabled"));
    }

    // A key of the wrong type costs a warning and its own value, never the whole configuration:
    // isError() stays false and each getter gives its default.
    void wrongTypesInConfig()
    {
        QVERIFY(ZivivodeTest::writeFile(QStringLiteral("config.json"),
                                        R"({"use_local_config": false, "product_name": 5, "auth_urls": {}, "custom_game_pages": [1]})"));
        // One warning is expected for each key, and a missing one fails the case. A new key of the
        // wrong type in the file above belongs in this list too.
        for (const char *key : {"product_name", "auth_urls", "custom_game_pages"}) {
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("config.json: \"%1\" is not").arg(QLatin1String(key))));
        }
        ConfigManager configuration;
        configuration.init(QStringLiteral("config.json"));
        QVERIFY(!configuration.isError());
        QCOMPARE(configuration.productName(), QStringLiteral("Zivivode"));
        QVERIFY(configuration.socialProviders().isEmpty());
        QVERIFY(configuration.getCustomGamePages().isEmpty());
        QVERIFY(!configuration.needUpdatedVersion());
    }

    // The rows show that the result is always a relative path with forward slashes: drive, leading
    // and trailing separators and parent steps go. For "D:\Games\Zivivode\" that leaves
    // "Games/Zivivode".
    void gamesDirectory_data()
    {
        QTest::addColumn<QString>("configured");
        QTest::addColumn<QString>("expected");
        QTest::newRow("backslashes") << QStringLiteral("Games\\My Games") << QStringLiteral("Games/My Games");
        QTest::newRow("drive") << QStringLiteral("C:/Games/Zivivode") << QStringLiteral("Games/Zivivode");
        QTest::newRow("drive, backslashes") << QStringLiteral("D:\\Games\\Zivivode\\") << QStringLiteral("Games/Zivivode");
        QTest::newRow("parent") << QStringLiteral("../Games") << QStringLiteral("Games");
        QTest::newRow("root") << QStringLiteral("/Games/x") << QStringLiteral("Games/x");
        // Only the dot is taken out, not a separator beside it, so the result keeps two slashes in
        // a row.
        QTest::newRow("dot") << QStringLiteral("Games/./x") << QStringLiteral("Games//x");
        // Blanks next to a separator go, while the blank inside "My Games" in the first row stays.
        QTest::newRow("blanks") << QStringLiteral("Games / x") << QStringLiteral("Games/x");
        // Nothing is left of this path. The merge relies on such an empty result to turn to the
        // second object's directory.
        QTest::newRow("only separators") << QStringLiteral(" / \\ ") << QString();
        QTest::newRow("drive only") << QStringLiteral("C:\\") << QString();
    }

    void gamesDirectory()
    {
        QFETCH(QString, configured);
        QFETCH(QString, expected);
        QCOMPARE(ConfigManager::proccessGamesDirectory(configured), expected);
    }

    // The rows are grouped by the rule their key follows, since keys differ in whether the second
    // object counts, whether the type matters and which settings they depend on. A new key needs a
    // row here and a getter in getters().
    void mergeRules_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<bool>("steamAutoLogin");
        QTest::addColumn<bool>("localConfig");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QVariant>("expected");

        // Most rows need neither Steam auto-login nor a remote configuration nor a warning, so
        // these come last with defaults. An empty warning means that none is announced.
        auto row = [](const char *name, const char *key, const char *first, const char *second, QVariant expected,
                      bool steam = false, bool local = true, const char *warning = "") {
            QTest::newRow(name) << QString::fromLatin1(key) << QByteArray(first) << QByteArray(second) << steam << local
                                << QString::fromLatin1(warning) << expected;
        };

        // First else second: the first object's value when present (not null), else the second's.
        row("first wins", "hide_email", R"({"hide_email": true})", R"({"hide_email": false})", true);
        // A JSON null counts as absent, so the second object's true is used.
        row("null first falls back", "hide_email", R"({"hide_email": null})", R"({"hide_email": true})", true);
        row("named in neither", "hide_email", "{}", "{}", false);
        // Being present is enough for the first object to win, whatever its type. The text "7" is
        // then read as a number without conversion and gives 0, not 7 and not the second object's
        // 5.
        row("first present with another type", "oauth_client_id", R"({"oauth_client_id": "7"})", R"({"oauth_client_id": 5})", 0);
        row("second only", "oauth_client_id", "{}", R"({"oauth_client_id": 5})", 5);
        row("text", "ga_tracking_id", R"({"ga_tracking_id": "UA-1"})", R"({"ga_tracking_id": "UA-2"})", QStringLiteral("UA-1"));
        row("tray default", "hide_zivivode_in_tray", "{}", R"({"hide_zivivode_in_tray": true})", true);
        // 30000 is the lower limit: 10000, a negative number and a missing key all end there with
        // the same warning, while 60000 passes unchanged.
        row("interval too low", "check_update_interval", R"({"check_update_interval": 10000})", "{}", 30000, false, true,
            "Check update interval is too low");
        row("interval negative", "check_update_interval", R"({"check_update_interval": -1})", "{}", 30000, false, true,
            "Check update interval is too low");
        row("interval kept", "check_update_interval", R"({"check_update_interval": 60000})", "{}", 60000);
        row("interval missing", "check_update_interval", "{}", "{}", 30000, false, true, "Check update interval is too low");
        row("games directory normalised", "games_directory", R"({"games_directory": "C:/Games/Zivivode"})", "{}",
            QStringLiteral("Games/Zivivode"));
        // " / " normalises to nothing, so the second object's directory is taken. It is not
        // normalised itself: "D:/Own" keeps its drive.
        row("games directory empty after normalising", "games_directory", R"({"games_directory": " / "})",
            R"({"games_directory": "D:/Own"})", QStringLiteral("D:/Own"));
        row("maker's login named in neither", "use_vantel_login", "{}", "{}", false);
        row("login links named in neither", "use_login_links", "{}", "{}", false);
        row("store token life time", "store_token_life_time", R"({"store_token_life_time": 300})", "{}", 300);
        // The value is clamped to 0 through 32767, with a warning at either end: 40000 becomes
        // 32767, and -5 in the next such row becomes 0.
        row("store token life time too long", "store_token_life_time", R"({"store_token_life_time": 40000})", "{}", 32767,
            false, true, "out of range");
        row("store token life time negative", "store_token_life_time", R"({"store_token_life_time": -5})", "{}", 0, false,
            true, "out of range");
        // Here the number is cut to its low 16 bits and not clamped: 70000 - 65536 = 4464. No
        // warning is announced.
        row("rpc port in 16 bits", "rpc_debug_port", R"({"rpc_debug_port": 70000})", "{}", 70000 & 0xffff);
        // The file gives a number but the getter returns text. With the key in neither object the
        // result is "0", not an empty text.
        row("steam app id as text", "steam_app_id", R"({"steam_app_id": 480})", "{}", QStringLiteral("480"));
        row("steam app id named in neither", "steam_app_id", "{}", "{}", QStringLiteral("0"));
        row("auth fields named in neither", "auth_fields", "{}", "{}", QString());
        row("playfab project", "playfab_project_id", "{}", R"({"playfab_project_id": "AB12"})", QStringLiteral("AB12"));
        row("block size", "cdn_block_size", R"({"cdn_block_size": 2048})", "{}", 2048);
        row("block size named in neither", "cdn_block_size", "{}", "{}", ConfigManager::DefaultCdnBlockSize, false, true,
            "cdn_block_size");
        // The zero is present and so wins over the second object's 4096, and only then is it
        // rejected. The result is the built-in default with a warning, not 4096.
        row("block size zero", "cdn_block_size", R"({"cdn_block_size": 0})", R"({"cdn_block_size": 4096})",
            ConfigManager::DefaultCdnBlockSize, false, true, "cdn_block_size");
        row("time-out negative", "cdn_network_timeout", R"({"cdn_network_timeout": -1})", "{}",
            ConfigManager::DefaultCdnNetworkTimeout, false, true, "cdn_network_timeout");
        row("try count from second", "cdn_try_load_count", "{}", R"({"cdn_try_load_count": 3})", 3);
        row("try count named in neither", "cdn_try_load_count", "{}", "{}", ConfigManager::DefaultCdnTryLoadCount, false,
            true, "cdn_try_load_count");

        // First only: the second object never counts.
        row("redistributable flag", "continue_on_redist_error", R"({"continue_on_redist_error": true})", "{}", true);
        row("redistributable flag in second", "continue_on_redist_error", "{}", R"({"continue_on_redist_error": true})", false);
        row("custom analytics", "custom_analytics", "{\"custom_analytics\": {\"Url\": \"https://a\"}}", "{}",
            QJsonObject{{"Url", "https://a"}});
        row("custom analytics in second", "custom_analytics", "{}", "{\"custom_analytics\": {\"Url\": \"https://a\"}}",
            QJsonObject());
        row("game arguments", "game_arguments", R"({"game_arguments": {"1": "-x"}})", "{}", QJsonObject{{"1", "-x"}});
        // JSON numbers are doubles, hence 1.0 in the expected list. When only the second object
        // has the links, the getter returns an invalid variant and not an empty list.
        row("game links", "game_specific_links", R"({"game_specific_links": [1]})", R"({"game_specific_links": [2]})",
            QVariantList{1.0});
        row("game links in second", "game_specific_links", "{}", R"({"game_specific_links": [2]})", QVariant());

        // Present only as a JSON bool.
        row("banners: string first", "hide_game_banners", R"({"hide_game_banners": "yes"})", R"({"hide_game_banners": true})", true);
        // A real false in the first object stops the search. The text "yes" in the row before does
        // not count as present, so there the second object's true was used.
        row("banners: bool first", "hide_game_banners", R"({"hide_game_banners": false})", R"({"hide_game_banners": true})", false);
        row("resize named in neither", "main_window_resize_enabled", "{}", "{}", false);
        row("instances", "multiple_instances_game_on_same_account_enabled",
            R"({"multiple_instances_game_on_same_account_enabled": true})", "{}", true);
        // This key is on unless told otherwise. Only a JSON false in the first object turns it
        // off; the second object's false and the text "no" both leave it on.
        row("social button only from first", "login_main_social_button_enabled", "{}",
            R"({"login_main_social_button_enabled": false})", true);
        row("social button off", "login_main_social_button_enabled", R"({"login_main_social_button_enabled": false})", "{}", false);
        row("social button not a bool", "login_main_social_button_enabled",
            R"({"login_main_social_button_enabled": "no"})", "{}", true);

        // Steam keys apply only under Steam auto-login.
        row("steam key without steam", "disable_game_updates_in_steam", R"({"disable_game_updates_in_steam": true})", "{}", false);
        // Under Steam the usual order applies again, null included: the first object's null gives
        // way to the second's true.
        row("steam key, null first", "disable_game_updates_in_steam", R"({"disable_game_updates_in_steam": null})",
            R"({"disable_game_updates_in_steam": true})", true, true);
        row("steam launcher updates", "disable_zivivode_updates_in_steam",
            R"({"disable_zivivode_updates_in_steam": true})", "{}", true, true);
        row("steam close", "close_steam_zivivode_when_game_start", "{}",
            R"({"close_steam_zivivode_when_game_start": true})", true, true);

        // Local-only keys apply only with the local configuration; otherwise the setters' values stay.
        row("callback default", "callback_url", "{}", "{\"callback_url\": \"https://second\"}",
            QStringLiteral("https://auth.vantel.example/api/blank"));
        // With a local configuration the address in the first object replaces the one set
        // beforehand, while the second object's address, as in the row before, is passed over for
        // the built-in one.
        row("callback from first", "callback_url", "{\"callback_url\": \"https://cb.example/x\"}", "{}",
            QStringLiteral("https://cb.example/x"));
        // The first object names an address, but with a remote configuration the merge leaves the
        // setter's value alone.
        row("callback, remote configuration", "callback_url", "{\"callback_url\": \"https://cb.example/x\"}", "{}",
            QStringLiteral("https://preset.example/cb"), false, false);
        // The link was set to "preset" before the merge, so the empty result shows that a local
        // configuration overwrites it even when neither object names the key.
        row("create-account link default", "create_account_link", "{}", "{}", QString());
        row("restore link, remote configuration", "restore_password_link", "{}", "{}", QStringLiteral("preset"), false, false);
    }

    void mergeRules()
    {
        QFETCH(QString, key);
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(bool, steamAutoLogin);
        QFETCH(bool, localConfig);
        QFETCH(QString, warning);
        QFETCH(QVariant, expected);
        // Stops a row with a key unknown to getters() with a readable message; at() further down
        // would throw instead.
        QVERIFY2(getters().count(key), qPrintable(key));

        ConfigManager configuration;
        // A new ConfigManager counts as local without init(), so only the remote rows need a file.
        // That file must name use_local_config as false, which also keeps init() from asking for a
        // theme.
        if (!localConfig) {
            QVERIFY(ZivivodeTest::writeFile(QStringLiteral("config.json"), R"({"use_local_config": false})"));
            configuration.init(QStringLiteral("config.json"));
            QVERIFY(!configuration.useLocalConfig());
        }
        // Set before the merge so that the rows for local-only keys can tell a value that was
        // replaced from one that was left alone.
        configuration.setCallBackUrl(QStringLiteral("https://preset.example/cb"));
        configuration.setLinkCreateAccount(QStringLiteral("preset"));
        configuration.setLinkRestorePassword(QStringLiteral("preset"));
        m_settings->setSteamAutoLogin(steamAutoLogin);
        // Escaped because the rows give plain text, not a pattern. It must be announced before the
        // merge that logs it.
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
        // Attached before the merge, since the signal comes while initConfigurationValues() runs
        // and a later spy would count 0.
        QSignalSpy finished(&configuration, &ConfigManager::initFinished);

        // Passing the key keeps its default out of the second object, so a row for a missing key
        // really tests a missing key. The other defaults stay, so no other key adds a warning.
        configuration.initConfigurationValues(object(first), templateDefaults(object(second), key));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(getters().at(key)(configuration), expected);
    }

    void htmlTabsReplacedOnEveryMerge()
    {
        // Four entries of which only "Forum" is usable: the others have an empty name, are no
        // object, or have a number for a name. Unusable entries are skipped without losing the
        // good one.
        const QJsonObject first = object("{\"html_tabs\": [{\"name\": \"Forum\", \"url\": \"https://forum.example/a b\"},"
                                         "{\"name\": \"\", \"url\": \"https://x\"}, 5, {\"name\": 3, \"url\": \"https://y\"}]}");
        ConfigManager configuration;
        configuration.initConfigurationValues(first, templateDefaults());
        // The same object again on purpose: if a merge appended its tabs, the size below would be
        // 2.
        configuration.initConfigurationValues(first, templateDefaults());
        const auto tabs = configuration.getHtmlTabs();
        QCOMPARE(tabs.size(), 1);
        QCOMPARE(tabs.at(0).first, QStringLiteral("Forum"));
        QCOMPARE(tabs.at(0).second, QUrl(QStringLiteral("https://forum.example/a%20b")));

        // A value that is not an array leaves the earlier tab in place, whereas the empty array
        // afterwards is a valid value and clears the list.
        configuration.initConfigurationValues(object(R"({"html_tabs": 1})"), templateDefaults());
        QCOMPARE(configuration.getHtmlTabs().size(), 1);
        configuration.initConfigurationValues(object(R"({"html_tabs": []})"), templateDefaults());
        QVERIFY(configuration.getHtmlTabs().isEmpty());
    }

    void relativeGamePathsGroupedById()
    {
        ConfigManager configuration;
        configuration.initConfigurationValues(
            object(R"({"relative_game_paths": [{"id": 1, "path": "a"}, {"id": 2, "path": "b"}, {"id": 1, "path": "c"}, {"path": "d"}]})"), templateDefaults());
        const QMap<QString, QVariant> paths = configuration.relativeGamePaths();
        // The numeric ids become text keys, and the entry without an id lands under the empty key.
        // QMap sorts its keys, so the empty one comes first.
        QCOMPARE(paths.keys(), QStringList({QString(), QStringLiteral("1"), QStringLiteral("2")}));
        // Entries of one id keep the order of the array: "a", then "c", although the entry for id
        // 2 stood between them.
        const QVariantList game1 = paths.value(QStringLiteral("1")).toList();
        QCOMPARE(game1.size(), 2);
        QCOMPARE(game1.at(1).toMap().value(QStringLiteral("path")).toString(), QStringLiteral("c"));
        QCOMPARE(paths.value(QStringLiteral("2")).toList().size(), 1);

        // With null in the first object and an empty array in the second, the groups of the
        // earlier merge stay as they are.
        configuration.initConfigurationValues(object(R"({"relative_game_paths": null})"), templateDefaults(object(R"({"relative_game_paths": []})")));
        QCOMPARE(configuration.relativeGamePaths(), paths);
    }

private:
    // Fetched once in initTestCase() and not deleted here. Whatever a case stores through it is
    // still there for the next one unless init() puts it back.
    SDKSettings *m_settings = nullptr;
};

// Runs the cases under a QCoreApplication, so they need no display.
QTEST_GUILESS_MAIN(TestConfigManager)
#include "tst_configmanager.moc"
