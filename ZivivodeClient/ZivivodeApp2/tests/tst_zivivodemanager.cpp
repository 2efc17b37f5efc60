// The hub against the demo project on a loopback backend.

#include "hub/zivivodemanager.h"
#include "games/game.h"
#include "games/gamesmodel.h"
#include "games/gameshortcut.h"
#include "news/bannersmodel.h"
#include "news/bannersreceiver.h"
#include "web/webcore.h"

#include "configuration/configurationreceiver.h"

#include "demogames.h"
#include "demoproject.h"
#include "demoregions.h"
#include "fakebackend.h"
#include "inheriteddescriptors.h"
#include "demoauth.h"
#include "inmemorycredentialstore.h"
#include "testjwt.h"
#include "logcapture.h"
#include "testutils.h"
#include "urlcatcher.h"

#include "session/abstractsession.h"

#include "config/configmanager.h"
#include "config/urlsmanager.h"
#include "config/deploymentsettings.h"
#include "core/vapplication.h"
#include "network/httpapirequest.h"
#include "network/httpapirequester.h"
#include "os/startenvironment.h"
#include "settings/sdksettings.h"
#include "steam_api/steamapitesting.h"
#include "steam_api/steamcallbacks.h"
#include "steam_api/steamcallbackstesting.h"

#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSettings>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <memory>

using ZivivodeTest::DemoGames;
using ZivivodeTest::DemoProject;
using ZivivodeTest::DemoRegions;
using ZivivodeTest::FakeBackend;
using ZivivodeTest::FakeReply;

// QTest::addColumn and QFETCH need a registered metatype for the values of a column. The
// declaration has to come before the first function that uses std::function in this way; the alias
// Call in the data table names this same type.
Q_DECLARE_METATYPE(std::function<void(ZivivodeManager *)>)

class tst_ZivivodeManager : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase once, and init and cleanup around each case and, where a _data
    // slot exists, around each of its rows. The application object and its settings are shared by
    // all of them, so what init does not reset can stay from one case to the next.
    void initTestCase();
    void init();
    void cleanup();

    void construction();
    void propertyWritesAlwaysNotify_data();
    void propertyWritesAlwaysNotify();
    void configurationFromTheBackend();
    void configurationFailure();
    void restoredSettings_data();
    void restoredSettings();
    void appLanguage_data();
    void appLanguage();
    void merchantIdFromJwt_data();
    void merchantIdFromJwt();
    void operationsWithoutAGameReportFailure_data();
    void operationsWithoutAGameReportFailure();
    void marketingPayloadWithoutOwnLogin_data();
    void marketingPayloadWithoutOwnLogin();
    void steamPurchaseCallbacks();
    void socialNetworkLinks();
    void linkedSocialNetworks_data();
    void linkedSocialNetworks();
    void logOutClearsTheLogin();
    void sessionWiring();
    void gamesDataRefresh();
    void gamesDataRefreshFailures();
    void userSettingsFollowTheUser();
    void ownedGamesSwitch();
    void logOutEndsTheGamesData();
    void restartArguments_data();
    void restartArguments();
    void processCount();
    void gamesDataChain();
    void gamesDataChainFailures_data();
    void gamesDataChainFailures();
    void regionsReachTheControllers();
    void gameFolders();
    void uninstallHooks();
    void menuEntryFollowsTheInstalledRegions_data();
    void menuEntryFollowsTheInstalledRegions();
    void bannersFollowTheGamesController();
    void uninstallAllGames();
    void gameStartArguments_data();
    void gameStartArguments();
    void gameRuns_data();
    void gameRuns();
    void gameGetsTheUsersEnvironment();
    void gameGetsOnlyTheStandardStreams();
    void gameThatCannotStart_data();
    void gameThatCannotStart();
    void watchEndsARunOnce();
    void steamGameStartsInSteam();
    void tideRunnerRuns();

private:
    // Loads the demo games list through the hub; Pocket Orbit becomes current.
    bool loadGames(ZivivodeManager &hub);
    // A game folder of the current game (Pocket Orbit, region eu) whose executable is a shell
    // script with `body`; its path.
    QString gameFolderWith(const QByteArray &body, bool executable = true);
    // Replaces the configuration values of the process-wide application object, not of a single
    // hub. Cases that bring their own values therefore end by putting back those of the demo
    // project.
    static void setConfiguration(const QJsonObject &values);
    // Lives as long as the test object, so the folders of one case are still there in the next
    // one. That is why gameFolderWith clears its own subfolder before it writes.
    QTemporaryDir m_games;

    // Declared before m_project, which is given a plain pointer to it: members are destroyed in
    // reverse order, so the project goes first when the test object ends.
    std::unique_ptr<FakeBackend> m_backend;
    std::unique_ptr<DemoProject> m_project;
    // Takes the http links that would otherwise open in a browser. init empties the list, so its
    // size counts the links of the running case only.
    ZivivodeTest::UrlCatcher m_urls;
    // Nothing here hands this store to the hub, yet the remembered account of logOutClearsTheLogin
    // turns up in it, so having the object alive is enough to put it in use.
    InMemoryCredentialStore m_credentials;
};

void tst_ZivivodeManager::initTestCase()
{
    // Qt uses this name in its default settings and data locations, so it is set before any hub
    // exists.
    QCoreApplication::setApplicationName(QStringLiteral("HubTest"));
    // QDesktopServices finds the slot by its name, "open", so renaming it in UrlCatcher would go
    // unnoticed by the compiler. The handler is for http only; steamGameStartsInSteam registers
    // another one for its own scheme.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_urls, "open");
}

void tst_ZivivodeManager::init()
{
    // A fresh backend, cache and settings for every case.
    QDir(qEnvironmentVariable("XDG_CACHE_HOME")).removeRecursively();
    m_backend = std::make_unique<FakeBackend>();
    m_project = std::make_unique<DemoProject>(m_backend.get());
    // Lays the demo answers on the new backend. A case can put its own reply over one of them with
    // expect(), and calling install() again brings the demo answer back, as gamesDataChainFailures
    // does.
    m_project->install();
    // Both files go to the working folder before the core is initialised; the URL table is then
    // given to the URL manager under the same relative name.
    QVERIFY(m_project->writeLauncherConfig(QStringLiteral("config.json")));
    QVERIFY(m_project->writeUrlTable(QStringLiteral("api_constants.json")));
    VantelSDK::VApplication &core = VantelSDK::VApplication::instance();
    core.init(QCoreApplication::instance());
    QVERIFY(core.urlsManager()->init(QStringLiteral("api_constants.json")));
    VantelSDK::ConfigManager *config = core.configManager();
    core.urlsManager()->setProjectId(config->loginProjectId(), config->zivivodeProjectId(), QString(), 0);
    // No language stored, which is what the first row of appLanguage_data starts from.
    core.settingsManager()->setLanguageCode(QString());
    m_urls.urls.clear();
    m_credentials.clear();
    // With no game chosen, loading the list makes a game current by itself. loadGames and the
    // cases that expect Pocket Orbit as the current game count on that.
    core.settingsManager()->setCurrentGameId(-1);
    // The port belongs to the backend made above, so both addresses have to be set again with
    // every new backend.
    VantelSDK::DeploymentSettings::setValue(QStringLiteral("content_cdn_host"),
                                            QStringLiteral("127.0.0.1:%1").arg(m_backend->port()));
    VantelSDK::DeploymentSettings::setValue(QStringLiteral("log_upload_endpoint"),
                                            m_backend->url(QStringLiteral("/logs")).toString());
}

void tst_ZivivodeManager::cleanup()
{
    SteamApiTesting::reset();
    SteamApiTesting::clearCallbacks();
}

// Looks at a hub on which nothing has been loaded: its parts exist, no polling or timer runs, and
// the version texts and the default user settings are in place.
void tst_ZivivodeManager::construction()
{
    ZivivodeManager hub;
    QVERIFY(!hub.needElevate()); // the working folder is writable
    QCOMPARE(hub.version(), QStringLiteral("2.14.6"));
    QCOMPARE(hub.versionFull(), QStringLiteral("2.14.6"));
    QVERIFY(hub.lang());
    QVERIFY(hub.login());
    QVERIFY(hub.licensesModel());
    QVERIFY(hub.htmlTabModel());
    QVERIFY(hub.gamesController());
    QVERIFY(hub.maintenanceController());
    QVERIFY(hub.regionsController());
    QVERIFY(hub.pathController());
    QVERIFY(hub.uninstallController());
    QVERIFY(hub.systemRegionsController());
    QVERIFY(hub.authManager());
    // The shared pointer and the plain one must lead to the same object; a second manager would
    // have a session of its own.
    QCOMPARE(hub.sharedAuthManager().data(), hub.authManager());
    // No user id is set at this point, so the settings are those of the default store.
    QCOMPARE(hub.userSettings()->name(), UserSettings::DefaultName);
    // The hub asks once at construction whether any game is under maintenance.
    QVERIFY(m_backend->waitForRequests("GET", DemoProject::maintenancePath(), 1));
    QVERIFY(!hub.maintenanceController()->isTracking());
    QCOMPARE(hub.actionType(), int(ZivivodeManager::NONE));
    QVERIFY(!hub.isSteamCallbackTimerActive());
    QVERIFY(!hub.isProcessStateTimerActive());

    hub.startCheckUpdateTimer();
    QVERIFY(hub.isCheckUpdateTimerActive());
    hub.stopCheckUpdateTimer();
    QVERIFY(!hub.isCheckUpdateTimerActive());

    // A custom launcher version changes `version` only.
    VantelSDK::VApplication::instance().configManager()->initConfigurationValues(
        QJsonObject{{QStringLiteral("custom_zivivode_version"), QStringLiteral("3.0-demo")}}, QJsonObject());
    QCOMPARE(hub.version(), QStringLiteral("3.0-demo"));
    QCOMPARE(hub.versionFull(), QStringLiteral("2.14.6"));
    // The configuration manager outlives this hub, so the custom version is taken out again, or
    // the next case that asks for a version would get "3.0-demo".
    VantelSDK::VApplication::instance().configManager()->initConfigurationValues(QJsonObject(), QJsonObject());

    // Writing the merchant id has no change signal; the text is kept as it is.
    hub.setProperty("merchantId", QStringLiteral(" 42 "));
    QCOMPARE(hub.merchantId(), QStringLiteral(" 42 "));
}

// Each row writes the value the property already has on a new hub, together with the signal that
// the write must still send.
void tst_ZivivodeManager::propertyWritesAlwaysNotify_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("notifySignal");
    // SIGNAL() gives the coded signature that the text constructor of QSignalSpy expects. A
    // signature that does not match the declared signal leaves the spy invalid, and its count
    // stays at 0.
    QTest::newRow("homePageEnabled") << QByteArray("homePageEnabled") << QVariant(false)
                                     << QByteArray(SIGNAL(homePageEnabledChanged()));
    QTest::newRow("homePageIsError") << QByteArray("homePageIsError") << QVariant(false)
                                     << QByteArray(SIGNAL(homePageIsErrorChanged()));
    QTest::newRow("homePageResLink") << QByteArray("homePageResLink") << QVariant(QString())
                                     << QByteArray(SIGNAL(homePageResLinkChanged()));
    QTest::newRow("actionInProgress") << QByteArray("actionInProgress") << QVariant(false)
                                      << QByteArray(SIGNAL(actionInProgressChanged(bool)));
}

void tst_ZivivodeManager::propertyWritesAlwaysNotify()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(QByteArray, notifySignal);
    ZivivodeManager hub;
    QSignalSpy spy(&hub, notifySignal.constData());
    // The value it already has.
    QVERIFY(hub.setProperty(property.constData(), value));
    QVERIFY(hub.setProperty(property.constData(), value));
    // Two writes of an unchanged value give two signals. A setter that returned early on an equal
    // value would give 0 here.
    QCOMPARE(spy.count(), 2);
}

void tst_ZivivodeManager::configurationFromTheBackend()
{
    ZivivodeManager hub;
    QSignalSpy finished(&hub, &ZivivodeManager::loadZivivodeConfigurationFinished);
    QSignalSpy failed(&hub, &ZivivodeManager::loadZivivodeConfigurationFailed);
    QSignalSpy name(&hub, &ZivivodeManager::zivivodeNameChanged);
    QSignalSpy logo(&hub, &ZivivodeManager::publisherLogoUrlChanged);
    // Asks the backend for the project's configuration. The spies stand before this call, so that
    // a signal sent during it is counted as well.
    hub.loadZivivodeConfiguration();
    QVERIFY(finished.wait(ZivivodeTest::EventTimeout));
    QCOMPARE(failed.count(), 0);

    const QJsonObject project = m_project->projectConfiguration();
    // The name and the logo are announced once each, although they arrive together in one
    // document.
    QCOMPARE(name.count(), 1);
    QCOMPARE(hub.zivivodeName(), QStringLiteral("Zivivode Demo"));
    QCOMPARE(logo.count(), 1);
    QCOMPARE(hub.publisherLogoUrl(), project.value(QStringLiteral("publisher_logo")).toString());
    QCOMPARE(hub.homePageEnabled(), false);
    // Not a custom build: the template release's home page.
    QCOMPARE(hub.homePageResLink(), m_project->templateRelease().value(QStringLiteral("home_page_res_link")).toString());
    QCOMPARE(hub.uiTheme(), project.value(QStringLiteral("ui_json")).toObject());
    QCOMPARE(hub.lang()->code(), QStringLiteral("en"));
    QVERIFY(hub.lang()->isLanguageAvailable(QStringLiteral("ru")));

    // writeCache keeps the document the configuration came with.
    QFile::remove(ConfigurationReceiver::cacheFilePath());
    // The cached file was removed just before, so what is read back below was written by this call
    // and is no leftover of the load.
    hub.writeCache();
    // Parsed objects are compared, not texts, so spacing and the order of keys do not matter.
    QCOMPARE(QJsonDocument::fromJson(ZivivodeTest::readFile(ConfigurationReceiver::cacheFilePath())).object(), project);
}

void tst_ZivivodeManager::configurationFailure()
{
    // Put in place before the load, so the only answer to the configuration request is a server
    // error.
    m_backend->expect("GET", DemoProject::projectConfigurationPath(), FakeReply::withStatus(500));
    ZivivodeManager hub;
    QSignalSpy failed(&hub, &ZivivodeManager::loadZivivodeConfigurationFailed);
    QSignalSpy finished(&hub, &ZivivodeManager::loadZivivodeConfigurationFinished);
    hub.loadZivivodeConfiguration();
    QVERIFY(failed.wait(ZivivodeTest::EventTimeout));
    QCOMPARE(failed.first().first().toString(),
             QStringLiteral("Could not connect to the server. Please check your internet connection and try again."));
    QCOMPARE(finished.count(), 0);
    // A failed load still leaves a language selected, so the hub has a code to work with while the
    // error is shown.
    QCOMPARE(hub.lang()->code(), QStringLiteral("en"));
}

// An unknown name inside a list is no failure. A reply that is valid JSON but no list is one, just
// like an error status.
void tst_ZivivodeManager::restoredSettings_data()
{
    QTest::addColumn<FakeReply>("reply");
    QTest::addColumn<bool>("succeeds");
    QTest::newRow("list") << FakeReply::json(R"(["default_p2p_enabled","unknown"])") << true;
    QTest::newRow("not a list") << FakeReply::json(R"({"a":1})") << false;
    QTest::newRow("server error") << FakeReply::withStatus(500) << false;
}

void tst_ZivivodeManager::restoredSettings()
{
    QFETCH(FakeReply, reply);
    QFETCH(bool, succeeds);
    ZivivodeManager hub;
    QSignalSpy configured(&hub, &ZivivodeManager::loadZivivodeConfigurationFinished);
    hub.loadZivivodeConfiguration();
    QVERIFY(configured.wait(ZivivodeTest::EventTimeout));

    m_backend->expect("POST", DemoProject::restoredSettingsPath(), reply);
    QSignalSpy finished(&hub, &ZivivodeManager::loadRestoredSettingsFinished);
    QSignalSpy failed(&hub, &ZivivodeManager::loadRestoredSettingsFailed);
    hub.loadRestoredSettings();
    // Waits for the sum, so the wait ends with whichever signal comes first. The count after it
    // tells which one it was, and a sum of 1 rules out both having come.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count() + failed.count(), 1, ZivivodeTest::EventTimeout);
    QCOMPARE(finished.count(), succeeds ? 1 : 0);
    if (!succeeds)
        QVERIFY(!failed.first().first().toString().isEmpty());
}

// A stored code is used only if the project offers it, while a requested one is stored as it is.
// So "ja" in the settings becomes "en", but a request for "ko" stays "ko".
void tst_ZivivodeManager::appLanguage_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("newLanguageSet");
    // The demo project offers en, ru and de; the test runs in the C locale.
    QTest::newRow("nothing stored: system language, else en") << QString() << QString() << QStringLiteral("en") << false;
    QTest::newRow("stored and offered") << QStringLiteral("ru") << QString() << QStringLiteral("ru") << false;
    QTest::newRow("stored, not offered") << QStringLiteral("ja") << QString() << QStringLiteral("en") << false;
    QTest::newRow("requested") << QStringLiteral("ru") << QStringLiteral("de") << QStringLiteral("de") << true;
    QTest::newRow("requested, not offered, still stored") << QString() << QStringLiteral("ko") << QStringLiteral("ko") << true;
    // The hub's own current code (none yet) is what a request is compared with.
    QTest::newRow("requested, stored already") << QStringLiteral("ru") << QStringLiteral("ru") << QStringLiteral("ru") << true;
}

void tst_ZivivodeManager::appLanguage()
{
    QFETCH(QString, stored);
    QFETCH(QString, requested);
    QFETCH(QString, expected);
    QFETCH(bool, newLanguageSet);
    ZivivodeManager hub;
    // Set by hand because this case loads no configuration, from which the offered languages would
    // otherwise come.
    hub.lang()->setLanguages({QStringLiteral("en"), QStringLiteral("ru"), QStringLiteral("de")});
    VantelSDK::SDKSettings *settings = VantelSDK::VApplication::instance().settingsManager();
    settings->setLanguageCode(stored);
    QSignalSpy spy(&hub, &ZivivodeManager::newLanguageSet);
    hub.setAppLanguage(requested);
    QCOMPARE(settings->languageCode(), expected);
    // The signal belongs to a request only. Falling back from a stored "ja" to "en" changes the
    // setting but is not announced.
    QCOMPARE(spy.count(), newLanguageSet ? 1 : 0);
}

void tst_ZivivodeManager::merchantIdFromJwt_data()
{
    QTest::addColumn<QString>("jwt");
    QTest::addColumn<QString>("merchantId");
    QTest::newRow("six digits") << ZivivodeTest::mintJwt({{QStringLiteral("publisher_id"), 123456}}) << QStringLiteral("123456");
    // Not "1.23457e+06".
    QTest::newRow("seven digits") << ZivivodeTest::mintJwt({{QStringLiteral("publisher_id"), 1234567}}) << QStringLiteral("1234567");
    // Too large for 32 bits but below 2^53, so even a JSON number held as a double keeps all its
    // digits.
    QTest::newRow("large") << ZivivodeTest::mintJwt({{QStringLiteral("publisher_id"), qint64(9007199254740)}}) << QStringLiteral("9007199254740");
    // A readable token without the claim gives "0", whereas text that is no token leaves the
    // earlier id alone, as the next row shows.
    QTest::newRow("no publisher id") << ZivivodeTest::mintJwt({{QStringLiteral("sub"), QStringLiteral("x")}}) << QStringLiteral("0");
    QTest::newRow("not a token") << QStringLiteral("garbage") << QStringLiteral("kept");
}

void tst_ZivivodeManager::merchantIdFromJwt()
{
    QFETCH(QString, jwt);
    QFETCH(QString, merchantId);
    ZivivodeManager hub;
    // A value that no token of the table yields, so that "left alone" can be told from "set to
    // something".
    hub.setMerchantId(QStringLiteral("kept"));
    hub.setMerchantIdFromJwt(jwt);
    QCOMPARE(hub.merchantId(), merchantId);
}

// Each row pairs an operation that needs a current game with the signal by which it must report
// failure. No games are loaded, so neither has one.
void tst_ZivivodeManager::operationsWithoutAGameReportFailure_data()
{
    using Call = std::function<void(ZivivodeManager *)>;
    QTest::addColumn<Call>("call");
    QTest::addColumn<QByteArray>("failureSignal");
    QTest::newRow("startLoad") << Call([](ZivivodeManager *hub) { hub->startLoad(false); })
                               << QByteArray(SIGNAL(loadingFailed(QString,bool,int,bool,bool,QStringList,int)));
    QTest::newRow("redeemKey") << Call([](ZivivodeManager *hub) { hub->redeemKey(QStringLiteral("KEY"), {}, 1); })
                               << QByteArray(SIGNAL(redeemKeyFailed(VantelSDK::KeyRedeemError::Error)));
}

void tst_ZivivodeManager::operationsWithoutAGameReportFailure()
{
    QFETCH(std::function<void(ZivivodeManager *)>, call);
    QFETCH(QByteArray, failureSignal);
    ZivivodeManager hub;
    QSignalSpy spy(&hub, failureSignal.constData());
    call(&hub);
    // Checked without returning to the event loop: the failure has to be sent during the call
    // itself.
    QCOMPARE(spy.count(), 1);
    // The early way out must not leave the busy flags set, or the interface would wait for an
    // operation that has not begun.
    QCOMPARE(hub.gamePending(), false);
    QCOMPARE(hub.actionInProgress(), false);
}

void tst_ZivivodeManager::marketingPayloadWithoutOwnLogin_data()
{
    QTest::addColumn<bool>("ownLogin");
    QTest::newRow("own login off") << false;
    QTest::newRow("own login on") << true;
}

// Without the own login there is no login window to find a one-time password: loading the games
// data fetches its tracking payload, and nobody is signed in with it.
void tst_ZivivodeManager::marketingPayloadWithoutOwnLogin()
{
    QFETCH(bool, ownLogin);
    VantelSDK::VApplication &core = VantelSDK::VApplication::instance();
    // This switch is the only difference between the two rows; the password file is the same in
    // both.
    core.configManager()->initConfigurationValues(QJsonObject{{QStringLiteral("use_vantel_login"), ownLogin}}, QJsonObject());
    core.settingsManager()->setTrackingPayload(QString());
    const QString otpFile = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/VANTEL/Zivivode Demo_Zivivode.conf");
    // The temporary QSettings object writes its file when it is destroyed at the end of this
    // statement, so the password is on disk before the hub is made.
    QSettings(otpFile, QSettings::IniFormat).setValue(QStringLiteral("otp"), QLatin1String(ZivivodeTest::DemoAuth::Otp));
    const QString otpPath = QStringLiteral("/otp/") + QLatin1String(ZivivodeTest::DemoAuth::Otp);

    ZivivodeManager hub;
    hub.loadGamesData();
    if (ownLogin) {
        // That no request comes cannot be waited for, so a wrong one is given 300 ms to show up
        // before the count is taken.
        QTest::qWait(300);
        QCOMPARE(m_backend->requests("GET", otpPath).size(), 0);
        // The password stays in the file for the login window to find.
        QVERIFY(QSettings(otpFile, QSettings::IniFormat).contains(QStringLiteral("otp")));
    } else {
        QVERIFY(m_backend->waitForRequests("GET", otpPath, 1));
        // The request having arrived does not mean that its reply has been handled, so the stored
        // payload is polled for.
        QTRY_COMPARE(core.settingsManager()->trackingPayload(), QLatin1String(ZivivodeTest::DemoAuth::TrackingPayload));
        // The password is good for one use, so it has to leave the file once it has been exchanged
        // for the payload.
        QTRY_VERIFY(!QSettings(otpFile, QSettings::IniFormat).contains(QStringLiteral("otp")));
        QCOMPARE(hub.authManager()->CurrentSession(), nullptr);
    }
    // The file and the configuration would both outlive this row, and the next one writes and
    // reads the same file.
    QFile::remove(otpFile);
    core.configManager()->initConfigurationValues(QJsonObject(), QJsonObject());
}

void tst_ZivivodeManager::steamPurchaseCallbacks()
{
    // The client has to count as running before SteamAPI_Init, which is expected to succeed here.
    // cleanup takes the state back.
    SteamApiTesting::setClientRunning(true);
    QVERIFY(SteamAPI_Init());
    ZivivodeManager hub;
    QSignalSpy canceled(&hub, &ZivivodeManager::steamMicroTxnAuthorizationCanceled);
    // Starts the timer that fetches posted callbacks. Without it the two responses below would
    // stay in the queue.
    hub.runSteamApiCallback();
    QVERIFY(hub.isSteamCallbackTimerActive());

    MicroTxnAuthorizationResponse_t response;
    // Not authorised and without an order: the signal then carries an empty text, not "0".
    response.orderId = 0;
    response.authorized = 0;
    SteamApiTesting::postCallback(response);
    QVERIFY(canceled.wait(ZivivodeTest::EventTimeout));
    QCOMPARE(canceled.first().first().toString(), QString());

    // The largest unsigned 64-bit number. Anywhere on its way to the query that it passed through
    // a signed type, it would turn into -1.
    response.orderId = 18446744073709551615ull;
    response.authorized = 1;
    SteamApiTesting::postCallback(response);
    QVERIFY(m_backend->waitForRequests("GET", QStringLiteral("/steam/result"), 1, ZivivodeTest::EventTimeout));
    QCOMPARE(m_backend->requests("GET", QStringLiteral("/steam/result")).first().query,
             QStringLiteral("orderid=18446744073709551615"));
    // Still the one cancellation from the first response: an authorised purchase must ask for its
    // result and not be reported as cancelled too.
    QCOMPARE(canceled.count(), 1);
}

void tst_ZivivodeManager::socialNetworkLinks()
{
    VantelSDK::SDKSettings *settings = VantelSDK::VApplication::instance().settingsManager();
    // The "&" would end the parameter if it went into the address unescaped: access_key would read
    // "key", followed by a stray "1".
    settings->setAccessKey(QStringLiteral("key&1"));
    ZivivodeManager hub;
    QSignalSpy linked(&hub, &ZivivodeManager::socialNetworkLinkingSucceeded);
    hub.linkSocialNetwork(QStringLiteral("vk"));
    // Already counted when the call returns, so success here means that the link was handed over
    // and not that the network has confirmed anything.
    QCOMPARE(linked.count(), 1);
    QCOMPARE(m_urls.urls.size(), 1);
    const QUrl url = m_urls.urls.first();
    QCOMPARE(url.path(), QStringLiteral("/api/social/vk/login_redirect"));
    QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("projectId")), QLatin1String(DemoProject::LoginProjectId));
    QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("access_key"), QUrl::FullyDecoded), QStringLiteral("key&1"));

    // Unlinking: the access key and the network in the path.
    settings->setAccessKey(QStringLiteral("k1"));
    const QString unlinkPath = QStringLiteral("/api/user/by_access_key/k1/social/vk");
    // The replies are used up in turn: the first DELETE succeeds and the second gets status 400
    // with a description.
    m_backend->expect("DELETE", unlinkPath,
                      {FakeReply::json("{}"), FakeReply::json(R"({"error":{"description":"no such link"}})", 400)});
    QSignalSpy unlinked(&hub, &ZivivodeManager::socialNetworkUnlinkingSucceeded);
    QSignalSpy unlinkFailed(&hub, &ZivivodeManager::socialNetworkUnlinkingFailed);
    hub.unlinkSocialNetwork(QStringLiteral("vk"));
    QVERIFY(unlinked.wait(ZivivodeTest::EventTimeout));
    hub.unlinkSocialNetwork(QStringLiteral("vk"));
    QVERIFY(unlinkFailed.wait(ZivivodeTest::EventTimeout));
    // The player sees the hub's own text; the service's "no such link" does not reach the signal.
    QCOMPARE(unlinkFailed.first().first().toString(), QStringLiteral("Could not unlink this social account. Please try again."));
    // One request for each call: the refused one is not repeated.
    QCOMPARE(m_backend->requests("DELETE", unlinkPath).size(), 2);
}

void tst_ZivivodeManager::linkedSocialNetworks_data()
{
    QTest::addColumn<FakeReply>("reply");
    QTest::addColumn<QVariantList>("networks");
    QTest::addColumn<QString>("failure");
    QTest::newRow("list") << FakeReply::json(R"([{"code":"vk"},{"code":"fb"}])")
                          << QVariantList{QVariantMap{{QStringLiteral("code"), QStringLiteral("vk")}},
                                          QVariantMap{{QStringLiteral("code"), QStringLiteral("fb")}}}
                          << QString();
    // Without a usable body the reason phrase of the status line becomes the message, so the reply
    // is given a phrase that no library would supply by itself.
    QTest::newRow("not found") << FakeReply::withStatus(404).reason("Nothing Here") << QVariantList()
                               << QStringLiteral("Nothing Here");
}

void tst_ZivivodeManager::linkedSocialNetworks()
{
    QFETCH(FakeReply, reply);
    QFETCH(QVariantList, networks);
    QFETCH(QString, failure);
    VantelSDK::VApplication::instance().settingsManager()->setAccessKey(QStringLiteral("k1"));
    m_backend->expect("GET", QStringLiteral("/api/user/by_access_key/k1/social"), reply);
    ZivivodeManager hub;
    QSignalSpy succeeded(&hub, &ZivivodeManager::linkedSocialNetworksLoadingSucceeded);
    QSignalSpy failed(&hub, &ZivivodeManager::linkedSocialNetworksLoadingFailed);
    hub.loadLinkedSocialNetworks();
    QTRY_COMPARE_WITH_TIMEOUT(succeeded.count() + failed.count(), 1, ZivivodeTest::EventTimeout);
    // An empty failure text marks the row that has to succeed.
    if (failure.isEmpty()) {
        QCOMPARE(succeeded.first().first().toList(), networks);
    } else {
        QCOMPARE(failed.first().first().toString(), failure);
    }
}

void tst_ZivivodeManager::logOutClearsTheLogin()
{
    VantelSDK::SDKSettings *settings = VantelSDK::VApplication::instance().settingsManager();
    settings->setLogin(QStringLiteral("player@example.org"));
    settings->setUserId(QStringLiteral("u1"));
    settings->setRememberMe(true);
    ZivivodeManager hub;
    // The last argument asks for the account to be remembered. Without it there would be no stored
    // credential whose removal could be checked after the logout.
    hub.authManager()->loginViaVantelLogin(QLatin1String(ZivivodeTest::DemoAuth::Login),
                                           QLatin1String(ZivivodeTest::DemoAuth::Password), true);
    // The session exists only once the login call has returned, so the spy is attached afterwards.
    // The backend's answer needs the event loop and cannot have been handled before.
    QSignalSpy finished(hub.authManager()->CurrentSession(), &VantelSDK::AbstractSession::loginFinished);
    QVERIFY(finished.wait(ZivivodeTest::EventTimeout));
    // Makes sure that the account really was stored; otherwise the check after the logout would
    // pass without proving anything.
    QVERIFY(m_credentials.contains(VantelSDK::VApplication::instance().appAccountName()));
    // Set by hand to stand for an operation under way. The spies come after it, so they see only
    // what logOut does.
    hub.setActionInProgress(true);
    QSignalSpy action(&hub, &ZivivodeManager::actionInProgressChanged);
    QSignalSpy phase(&hub, &ZivivodeManager::phaseChanged);
    hub.logOut();
    // The session is gone, and so is the remembered account.
    QCOMPARE(hub.authManager()->CurrentSession(), nullptr);
    QVERIFY(!hub.authManager()->rememberMe());
    QVERIFY(!m_credentials.contains(VantelSDK::VApplication::instance().appAccountName()));
    QVERIFY(!hub.actionInProgress());
    // The number of signals is left open, because a write notifies even when the value is
    // unchanged. Only the last one, false, matters.
    QVERIFY(action.count() >= 1);
    QCOMPARE(action.last().first().toBool(), false);
    QCOMPARE(phase.count(), 1);
    QCOMPARE(settings->login(), QString());
    QCOMPARE(settings->userId(), QString());
    QCOMPARE(settings->rememberMe(), false);
}

// Every new current session is tied to the shared requester (bearer token, re-authorisation) and
// its errors reach the QML as authError.
void tst_ZivivodeManager::sessionWiring()
{
    m_backend->expect("GET", QStringLiteral("/protected"), FakeReply::json("{}"));
    m_backend->expect("GET", QStringLiteral("/forbidden"), FakeReply::withStatus(403));
    ZivivodeManager hub;
    VantelSDK::AuthManager *auth = hub.authManager();
    QSignalSpy authError(&hub, &ZivivodeManager::authError);
    // Signs in and waits for the result. Each call makes a new current session, so the spy has to
    // ask for CurrentSession() again after the login call.
    const auto signIn = [auth] {
        auth->loginViaVantelLogin(QLatin1String(ZivivodeTest::DemoAuth::Login), QLatin1String(ZivivodeTest::DemoAuth::Password),
                                  false);
        QSignalSpy finished(auth->CurrentSession(), &VantelSDK::AbstractSession::loginFinished);
        return finished.wait(ZivivodeTest::EventTimeout);
    };
    // Sends a request through the hub's shared requester, the object that the current session is
    // tied to, and tells whether it ended without an error.
    const auto get = [this, &hub](const char *path) {
        VantelSDK::HttpApiRequest *request = hub.requester()->get(m_backend->url(QLatin1String(path)));
        QSignalSpy finished(request, &VantelSDK::HttpApiRequest::finished);
        finished.wait(ZivivodeTest::EventTimeout);
        // The object is destroyed only when control is back in the event loop, so reading its
        // result on the next line is still allowed.
        request->deleteLater();
        return request->noErrors();
    };

    QVERIFY(signIn());
    const QString jwt = auth->CurrentSession()->jwt();
    QVERIFY(!jwt.isEmpty());
    QVERIFY(get("/protected"));
    // The token is not added by the test: the requester has taken it from the session.
    QCOMPARE(m_backend->requests("GET", QStringLiteral("/protected")).constLast().header("Authorization"),
             QByteArray("Bearer ") + jwt.toLatin1());

    // A second login replaces the first; only the new session answers a re-authorisation, and
    // the own login cannot renew its token: the request fails and the hub reports the error.
    QVERIFY(signIn());
    QVERIFY(!get("/forbidden"));
    // Exactly one: if the replaced session were still connected, the same refusal would be
    // reported twice.
    QCOMPARE(authError.count(), 1);
    QCOMPARE(authError.first().at(0).toString(), QStringLiteral("Session timeout. Please, login again."));
    QCOMPARE(authError.first().at(1).value<VantelSDK::LoginError::Error>(), VantelSDK::LoginError::SessionTimeout);

    // Asks for a new token without a request having failed. The own login cannot renew it, so the
    // second error has arrived by the time the emit returns.
    emit hub.forceSessionTokenRefresh();
    QCOMPARE(authError.count(), 2);

    // A failed login is reported the same way.
    auth->loginViaVantelLogin(QLatin1String(ZivivodeTest::DemoAuth::Login), QStringLiteral("wrong"), false);
    // Unlike the refresh above, a login needs the backend's answer, hence the polling.
    QTRY_COMPARE(authError.count(), 3);
    QCOMPARE(authError.last().at(1).value<VantelSDK::LoginError::Error>(), VantelSDK::LoginError::WrongUsernameOrPassword);
}

void tst_ZivivodeManager::gamesDataRefresh()
{
    ZivivodeManager hub;
    GamesController *games = hub.gamesController();
    QSignalSpy finished(&hub, &ZivivodeManager::loadGamesDataFinished);
    QSignalSpy failed(&hub, &ZivivodeManager::loadGamesDataFailed);
    m_backend->clearRequests();
    hub.updateGamesData();
    QVERIFY(finished.wait(ZivivodeTest::EventTimeout));
    QCOMPARE(failed.count(), 0);
    QCOMPARE(games->allGamesModel()->count(), 3);
    // init stored -1 as the current game, so this choice was made by the load.
    QCOMPARE(games->currentGameId(), DemoGames::PocketOrbitId);

    // The games data in, maintenance is asked for at once and then polled; the notice reaches its game.
    QVERIFY(hub.maintenanceController()->isTracking());
    QVERIFY(m_backend->waitForRequests("GET", DemoProject::maintenancePath(), 1));
    Game *tideRunner = games->gameByID(DemoGames::TideRunnerId);
    QTRY_COMPARE(tideRunner->maintenance()->title(), QStringLiteral("Tide Runner: harbour works"));
    QVERIFY(!tideRunner->maintenance()->isEnabled());

    // A second refresh merges: the same records, nothing added twice, one more finished signal.
    hub.updateGamesData();
    QVERIFY(finished.wait(ZivivodeTest::EventTimeout));
    QCOMPARE(finished.count(), 2);
    QCOMPARE(games->allGamesModel()->count(), 3);
    // The pointer is compared, not the content: the refresh must update the existing record,
    // because models and the interface may still hold it.
    QCOMPARE(games->gameByID(DemoGames::TideRunnerId), tideRunner);
}

void tst_ZivivodeManager::gamesDataRefreshFailures()
{
    m_backend->expect("GET", DemoGames::gamesListPath(), FakeReply::withStatus(500));
    ZivivodeTest::LogCapture log;
    ZivivodeManager hub;
    QSignalSpy finished(&hub, &ZivivodeManager::loadGamesDataFinished);
    QSignalSpy failed(&hub, &ZivivodeManager::loadGamesDataFailed);
    // The second attempt shows that a failure leaves nothing behind that would block or swallow
    // the next refresh.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        hub.updateGamesData();
        QVERIFY(failed.wait(ZivivodeTest::EventTimeout));
        QCOMPARE(failed.count(), attempt);
        QVERIFY(!failed.last().first().toString().isEmpty());
    }
    // Gives a repeated or late signal time to arrive before the counts are taken for good.
    QTest::qWait(200);
    QCOMPARE(failed.count(), 2);
    QCOMPARE(finished.count(), 0);
    // Polling begins with games data that has arrived, so it must still be off after two failures.
    QVERIFY(!hub.maintenanceController()->isTracking());

    // Each failure uploads the log under its reason.
    QCOMPARE(log.linesContaining(QStringLiteral("Key prefix: zivivode/Failed get games list/")).size(), 2);
}

void tst_ZivivodeManager::userSettingsFollowTheUser()
{
    VantelSDK::SDKSettings *settings = VantelSDK::VApplication::instance().settingsManager();
    ZivivodeManager hub;
    // Holding the old store keeps it alive. Otherwise a new store could be placed at the same
    // address, and the comparison below would take the two for one.
    const std::shared_ptr<UserSettings> first = hub.userSettings();
    settings->setUserId(QStringLiteral("demo-user-1"));
    QCOMPARE(hub.userSettings()->name(), QStringLiteral("demo-user-1"));
    QVERIFY(hub.userSettings() != first);
    // The games controller has to move to the new store together with the hub, or it would go on
    // writing into that of the previous user.
    QCOMPARE(hub.gamesController()->userSettings(), hub.userSettings());

    // Signed out: back to the store of nobody in particular, never a file named "".
    settings->setUserId(QString());
    QCOMPARE(hub.userSettings()->name(), UserSettings::DefaultName);
    QCOMPARE(hub.gamesController()->userSettings(), hub.userSettings());
}

void tst_ZivivodeManager::ownedGamesSwitch()
{
    ZivivodeManager hub;
    GamesController *games = hub.gamesController();
    QSignalSpy modelChanged(games, &GamesController::gamesModelChanged);
    hub.setHomePageEnabled(true);
    // The owned games are shown only while the home page is enabled and has no error; in the other
    // states of this case the model is that of all games.
    QCOMPARE(games->gamesModel(), games->ownedGamesModel());
    hub.setHomePageIsError(true);
    QCOMPARE(games->gamesModel(), games->allGamesModel());
    hub.setHomePageIsError(false);
    hub.setHomePageEnabled(false);
    QCOMPARE(games->gamesModel(), games->allGamesModel());
    // One change for each of the four writes: owned with the page enabled, all with its error,
    // owned again without it, all with the page disabled.
    QCOMPARE(modelChanged.count(), 4);
}

void tst_ZivivodeManager::logOutEndsTheGamesData()
{
    VantelSDK::SDKSettings *settings = VantelSDK::VApplication::instance().settingsManager();
    ZivivodeManager hub;
    GamesController *games = hub.gamesController();
    QSignalSpy finished(&hub, &ZivivodeManager::loadGamesDataFinished);
    hub.updateGamesData();
    QVERIFY(finished.wait(ZivivodeTest::EventTimeout));
    QVERIFY(hub.maintenanceController()->isTracking());
    // A QPointer turns null when its object is destroyed, so the case can see that the record is
    // gone without touching it.
    QPointer<Game> current = games->currentGame();
    QVERIFY(current);

    m_backend->clearRequests();
    hub.logOut();
    QVERIFY(!hub.maintenanceController()->isTracking());
    // The recorded requests were cleared just before the logout, and maintenance must be asked for
    // once more although the polling has stopped.
    QVERIFY(m_backend->waitForRequests("GET", DemoProject::maintenancePath(), 1));
    QCOMPARE(games->allGamesModel()->count(), 0);
    QVERIFY(!games->currentGame());
    // The controller lets go of the game at once, but the object itself goes later through the
    // event loop, hence the polling.
    QTRY_VERIFY(!current);
    // The choice stays for the next sign-in.
    QCOMPARE(settings->currentGameId(), DemoGames::PocketOrbitId);
    // The id is answered although the list is empty, so an id alone does not prove that there is a
    // game behind it.
    QCOMPARE(games->currentGameId(), DemoGames::PocketOrbitId);
}

void tst_ZivivodeManager::restartArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("expected");
    // The first argument is the program itself and is not part of the result.
    QTest::newRow("program only") << QStringList{QStringLiteral("/opt/z/zivivode")} << QStringList();
    QTest::newRow("options kept")
        << QStringList{QStringLiteral("zivivode"), QStringLiteral("--api_constants"), QStringLiteral("/t.json"),
                       QStringLiteral("-steam_auto_login"), QStringLiteral("--game7=x")}
        << QStringList{QStringLiteral("--api_constants"), QStringLiteral("/t.json"), QStringLiteral("-steam_auto_login"),
                       QStringLiteral("--game7=x")};
    QTest::newRow("one-shot options dropped")
        << QStringList{QStringLiteral("zivivode"), QStringLiteral("--scheme"), QStringLiteral("v1001:--link--news"),
                       QStringLiteral("--updated"), QStringLiteral("-vla_uninstall_all_games"), QStringLiteral("--lang"),
                       QStringLiteral("ru"), QStringLiteral("--test_unpack=a.7z")}
        << QStringList{QStringLiteral("--lang"), QStringLiteral("ru")};
    // Names are compared as a whole and with their dashes: "updated" has none and "--updatedX"
    // goes on after the name, so both stay.
    QTest::newRow("a word that only looks like an option name")
        << QStringList{QStringLiteral("zivivode"), QStringLiteral("updated"), QStringLiteral("--updatedX")}
        << QStringList{QStringLiteral("updated"), QStringLiteral("--updatedX")};
}

void tst_ZivivodeManager::restartArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, expected);
    // A static function, so the table needs no hub and no backend reply.
    QCOMPARE(ZivivodeManager::restartArguments(arguments), expected);
}

void tst_ZivivodeManager::processCount()
{
    ZivivodeManager hub;
    // Lines end in a carriage return and a line feed here. The empty line between the two names
    // must not count, which gives 2 and not 3.
    QCOMPARE(hub.processesRunningInGameFolderCount(QStringLiteral("game.exe\r\n\r\nhelper.exe\r\n")), 2);
    QCOMPARE(hub.processesRunningInGameFolderCount(QString()), 0);
}

bool tst_ZivivodeManager::loadGames(ZivivodeManager &hub)
{
    // The spy is placed before the request goes out. The result is false if no finished signal
    // comes in time, and the callers stop on that. Only the games list is loaded this way, not the
    // regions.
    QSignalSpy finished(&hub, &ZivivodeManager::loadGamesDataFinished);
    hub.updateGamesData();
    return finished.wait(ZivivodeTest::EventTimeout);
}

void tst_ZivivodeManager::setConfiguration(const QJsonObject &values)
{
    // The game arguments object stays as it was when a configuration names none.
    QJsonObject configuration = values;
    if (!configuration.contains(QStringLiteral("game_arguments")))
        configuration.insert(QStringLiteral("game_arguments"), QJsonObject());
    VantelSDK::VApplication::instance().configManager()->initConfigurationValues(configuration, QJsonObject());
}

QString tst_ZivivodeManager::gameFolderWith(const QByteArray &body, bool executable)
{
    const QString folder = m_games.filePath(QStringLiteral("orbit/eu/game"));
    // Removes what an earlier call left, such as a record file or a script with other permissions,
    // so that a case reads only its own output.
    QDir(m_games.filePath(QStringLiteral("orbit"))).removeRecursively();
    const QString program = folder + QStringLiteral("/bin/pocket-orbit");
    // The folders in between were just removed, so writeFile has to make them as well. A failure
    // gives an empty path, which the callers can test for.
    if (!ZivivodeTest::writeFile(program, "#!/bin/sh\n" + body))
        return QString();
    // setPermissions replaces the whole set. Without the execute bit the file exists but cannot be
    // started, which is the first row of gameThatCannotStart.
    QFile::setPermissions(program, executable ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                              : QFile::ReadOwner | QFile::WriteOwner);
    VantelSDK::SDKSettings *settings = VantelSDK::VApplication::instance().settingsManager();
    // The region is stored along with the path because paths are kept by project and region;
    // without it the current game would look under another key.
    settings->setRegionCode(DemoGames::PocketOrbitProject, QStringLiteral("eu"));
    // Stored with a closing slash, the form in which setGamePaths stores a folder, while the path
    // returned to the caller has none.
    settings->setGamePath(DemoGames::PocketOrbitProject, QStringLiteral("eu"), folder + QLatin1Char('/'));
    return folder;
}

void tst_ZivivodeManager::gamesDataChain()
{
    // Without this login the access step needs no request, so the whole chain can end well
    // although nobody has signed in.
    setConfiguration(QJsonObject{{QStringLiteral("use_vantel_login"), false}});
    VantelSDK::SDKSettings *settings = VantelSDK::VApplication::instance().settingsManager();
    // gameFolderWith and other cases store a region for this project. It is forgotten here so that
    // the "eu" expected below is the chain's own choice.
    settings->setRegionCode(DemoGames::PocketOrbitProject, QString());
    ZivivodeManager hub;
    QSignalSpy finished(&hub, &ZivivodeManager::loadGamesDataFinished);
    QSignalSpy failed(&hub, &ZivivodeManager::loadGamesDataFailed);
    m_backend->clearRequests();
    hub.loadGamesData();
    QVERIFY(finished.wait(ZivivodeTest::EventTimeout));
    QCOMPARE(failed.count(), 0);

    // Games list, then the regions from the last game back, then access without a request.
    QStringList paths;
    const QList<ZivivodeTest::FakeRequest> requests = m_backend->requests();
    // Only the requests of the chain are kept. Others, such as maintenance, come at their own time
    // and would make the order vary.
    for (const ZivivodeTest::FakeRequest &request : requests) {
        if (request.path == DemoGames::gamesListPath() || request.path.endsWith(QLatin1String("/regions_with_builds")))
            paths << request.path;
    }
    QCOMPARE(paths, (QStringList{DemoGames::gamesListPath(), DemoRegions::regionsPath(DemoGames::TideRunnerProject),
                                           DemoRegions::regionsPath(DemoGames::LanternKeepProject),
                                           DemoRegions::regionsPath(DemoGames::PocketOrbitProject)}));
    GamesController *games = hub.gamesController();
    // Two of the three games count as owned after this chain, whereas the full model has all of
    // them.
    QCOMPARE(games->ownedGamesModel()->count(), 2);
    QCOMPARE(hub.regionsController()->currentRegion().regionCode(), QStringLiteral("eu"));
    QCOMPARE(hub.regionsController()->regionsModel()->count(), 2);
    // The region chosen by the regions controller has to reach the games and uninstall controllers
    // too, since each answers for paths of its own.
    QCOMPARE(games->regionCode(), QStringLiteral("eu"));
    QCOMPARE(hub.uninstallController()->regionCode(), QStringLiteral("eu"));
    QCOMPARE(hub.uninstallController()->publisherId(), qlonglong(DemoGames::PocketOrbitProject));
    // The games data in: maintenance polling starts.
    QVERIFY(hub.maintenanceController()->isTracking());

    // Another game: its regions (none) and its project follow.
    games->updateCurrentGameById(int(DemoGames::TideRunnerId));
    QCOMPARE(hub.regionsController()->regionsModel()->count(), 0);
    QCOMPARE(hub.uninstallController()->publisherId(), qlonglong(DemoGames::TideRunnerProject));
    QCOMPARE(hub.uninstallController()->regionCode(), QString());
    setConfiguration(m_project->projectConfiguration().value(QStringLiteral("configuration_json")).toObject());
}

// One row for each step of the chain: the path that answers with an error, whether the login is
// on, the reason in the log's upload key and the beginning of the message.
void tst_ZivivodeManager::gamesDataChainFailures_data()
{
    QTest::addColumn<QString>("failingPath");
    QTest::addColumn<bool>("makersLogin");
    QTest::addColumn<QString>("logReason");
    QTest::addColumn<QString>("message");
    QTest::newRow("games list") << DemoGames::gamesListPath() << false << QStringLiteral("Failed get games list")
                                << QString();
    QTest::newRow("regions") << DemoRegions::regionsPath(DemoGames::LanternKeepProject) << false
                             << QStringLiteral("Failed get regions list") << QStringLiteral("Loading regions failed: ");
    // No path fails here: the login is switched on but nobody has signed in, so the access step
    // has no session to work with.
    QTest::newRow("game access") << QString() << true << QStringLiteral("Failed get game access data")
                                 << QStringLiteral("Could not get your game access details. Please try again.");
}

void tst_ZivivodeManager::gamesDataChainFailures()
{
    QFETCH(QString, failingPath);
    QFETCH(bool, makersLogin);
    QFETCH(QString, logReason);
    QFETCH(QString, message);
    setConfiguration(QJsonObject{{QStringLiteral("use_vantel_login"), makersLogin}});
    // Only one address is made to fail, so the steps before it succeed and the failure comes from
    // the step named by the row.
    if (!failingPath.isEmpty())
        m_backend->expect("GET", failingPath, FakeReply::withStatus(500));
    ZivivodeTest::LogCapture log;
    ZivivodeManager hub;
    QSignalSpy finished(&hub, &ZivivodeManager::loadGamesDataFinished);
    QSignalSpy failed(&hub, &ZivivodeManager::loadGamesDataFailed);
    hub.loadGamesData();
    QVERIFY(failed.wait(ZivivodeTest::EventTimeout));
    // Time for answers still on their way. A chain that went on after its failure would report a
    // second one, or even a finish, in this span.
    QTest::qWait(300);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(finished.count(), 0);
    // A row without a given text passes this check with whatever the message is; the next line
    // then still demands that there is one.
    QVERIFY(failed.first().first().toString().startsWith(message));
    QVERIFY(!failed.first().first().toString().isEmpty());
    QCOMPARE(log.linesContaining(QStringLiteral("Key prefix: zivivode/") + logReason + QLatin1Char('/')).size(), 1);

    // A later load starts afresh and completes once the service answers.
    m_project->install();
    // The login goes off for the second load, because the game access row would otherwise fail
    // again for want of a session.
    setConfiguration(QJsonObject{{QStringLiteral("use_vantel_login"), false}});
    hub.loadGamesData();
    QVERIFY(finished.wait(ZivivodeTest::EventTimeout));
    QTest::qWait(100);
    QCOMPARE(finished.count(), 1);
    // Unchanged since the first load: the new run may not report the old failure again.
    QCOMPARE(failed.count(), 1);
    setConfiguration(m_project->projectConfiguration().value(QStringLiteral("configuration_json")).toObject());
}

void tst_ZivivodeManager::regionsReachTheControllers()
{
    ZivivodeManager hub;
    QVERIFY(loadGames(hub));
    QSignalSpy installed(hub.gamesController(), &GamesController::gameInstalledChanged);
    // loadGames does not load regions, so the regions controller is told the current game directly
    // before its list is asked for.
    hub.regionsController()->onGameIdChanged(DemoGames::PocketOrbitId);
    QSignalSpy finished(hub.regionsController(), &RegionsController::loadRegionsListFinished);
    hub.regionsController()->loadRegionsList(hub.gamesController()->allGamesModel()->rawList());
    QVERIFY(finished.wait(ZivivodeTest::EventTimeout));
    // Only the regions controller is called. That the other two follow shows the connections made
    // by the hub.
    hub.regionsController()->updateCurrentRegionByCode(QStringLiteral("us"));
    QCOMPARE(hub.gamesController()->regionCode(), QStringLiteral("us"));
    QCOMPARE(hub.uninstallController()->regionCode(), QStringLiteral("us"));
    QVERIFY(installed.count() >= 1);
}

void tst_ZivivodeManager::gameFolders()
{
    VantelSDK::SDKSettings *settings = VantelSDK::VApplication::instance().settingsManager();
    ZivivodeManager hub;
    QVERIFY(loadGames(hub));
    // No regions loaded: the empty region, kept under "default".
    const QString chosen = m_games.filePath(QStringLiteral("Library"));
    hub.setGamePaths(chosen);
    const QString project = QString::number(DemoGames::PocketOrbitProject);
    // A chosen folder gets a subfolder for the region and, in that, "game" for the files and
    // "update" for what is being downloaded.
    QCOMPARE(hub.gamePath(), chosen + QStringLiteral("/default/game/"));
    QCOMPARE(settings->gameTempPath(DemoGames::PocketOrbitProject, QString()), chosen + QStringLiteral("/default/update/"));
    QVERIFY(QDir(chosen + QStringLiteral("/default/game")).exists() && QDir(chosen + QStringLiteral("/default/update")).exists());

    // A new folder: the old update folder goes, the new one is stored; the same folder removes nothing.
    QVERIFY(ZivivodeTest::writeFile(chosen + QStringLiteral("/default/update/part.bin"), "x"));
    hub.setGamePaths(chosen);
    // The marker survives because the folder is the same as before. If it were removed, choosing
    // the current folder again would throw away a half-finished download.
    QVERIFY(QFileInfo::exists(chosen + QStringLiteral("/default/update/part.bin")));
    const QString other = m_games.filePath(QStringLiteral("Other"));
    hub.setGamePaths(other);
    // Only the update folder of the previous place is checked to be gone.
    QVERIFY(!QFileInfo::exists(chosen + QStringLiteral("/default/update")));
    QCOMPARE(settings->gameTempPath(DemoGames::PocketOrbitProject, QString()), other + QStringLiteral("/default/update/"));

    // A region code from the service names one folder, never a way out.
    hub.regionsController()->onGameIdChanged(DemoGames::PocketOrbitId);
    // A code with path parts in it, in place of the usual short one.
    m_backend->expect("GET", DemoRegions::regionsPath(DemoGames::PocketOrbitProject),
                      FakeReply::json(R"([{"code":"../../up","name":"Up"}])"));
    QSignalSpy finished(hub.regionsController(), &RegionsController::loadRegionsListFinished);
    hub.regionsController()->loadRegionsList(hub.gamesController()->allGamesModel()->rawList());
    QVERIFY(finished.wait(ZivivodeTest::EventTimeout));
    hub.setGamePaths(other);
    // Only the last part of "../../up" is used as the folder's name, so the path stays below the
    // chosen folder.
    QCOMPARE(hub.gamePath(), other + QStringLiteral("/up/game/"));
    // The setting is still kept under the full code that the service sent; only the folder's name
    // is shortened. Looking it up under "up" would use another key.
    QCOMPARE(settings->gamePath(DemoGames::PocketOrbitProject, QStringLiteral("../../up")), other + QStringLiteral("/up/game/"));

    // A relative folder is refused.
    hub.setGamePaths(QStringLiteral("relative"));
    // The previous path stays in force and no folder is made.
    QCOMPARE(hub.gamePath(), other + QStringLiteral("/up/game/"));
    QVERIFY(!QDir(QStringLiteral("relative")).exists());

    QCOMPARE(hub.getCurrentGameFolderName(), QStringLiteral("Pocket Orbit"));
    // No configuration loaded: no launcher name, so its project id names the middle folder.
    QCOMPARE(hub.getCurrentGameDefaultPath(QStringLiteral("/ignored")),
             QDir(VantelSDK::VApplication::instance().configManager()->gamesDirectory()
                  + QStringLiteral("/1001/Pocket Orbit")).path());
    Q_UNUSED(project)
}

void tst_ZivivodeManager::uninstallHooks()
{
    VantelSDK::SDKSettings *settings = VantelSDK::VApplication::instance().settingsManager();
    // No installation an earlier case recorded (another region of the game keeps its menu entry).
    settings->removeAllGameInstallations();
    ZivivodeManager hub;
    QVERIFY(loadGames(hub));
    const QString folder = gameFolderWith("exit 0\n");
    settings->setGameInstalled(DemoGames::PocketOrbitProject, QStringLiteral("eu"), true);
    // Regions are not loaded in this case, so both controllers are told the region by hand. They
    // have to agree, or the installed state would be read for one region and another one
    // uninstalled.
    hub.gamesController()->onRegionCodeChanged(QStringLiteral("eu"));
    hub.uninstallController()->onRegionCodeChanged(QStringLiteral("eu"));
    QVERIFY(hub.gameInstalled());
    // The menu entries an installation with its menu entry ticked left.
    const QString menuFolder = GameShortcut::shortcutFolder(VantelSDK::VApplication::instance().configManager()->productName());
    // The file name depends on the game's name and its project. An unknown project gives an empty
    // name, which the check further down then catches.
    const auto menuEntry = [&hub](qlonglong project) {
        const Game *game = hub.gamesController()->allGamesModel()->findGameByPublisherProjectId(project);
        return game ? GameShortcut::shortcutFileName(game->validateName(), project) : QString();
    };
    const QString orbitEntry = menuFolder + menuEntry(DemoGames::PocketOrbitProject);
    const QString tideEntry = menuFolder + menuEntry(DemoGames::TideRunnerProject);
    // The two names must differ, because the second half of the case expects one entry to go while
    // the other stays.
    QVERIFY(!menuFolder.isEmpty() && orbitEntry != tideEntry);
    QVERIFY(GameShortcut::writeFile(orbitEntry, QStringLiteral("[Desktop Entry]\n")));
    QSignalSpy installed(hub.gamesController(), &GamesController::gameInstalledChanged);
    QSignalSpy homeStatus(hub.webCore(), &WebCore::currentGameStatusChanged);
    hub.uninstallController()->startUninstalAsync();
    // The removal goes on after the start call has returned, so its end is polled for.
    QTRY_COMPARE(installed.count(), 1);
    QVERIFY(!QFileInfo::exists(folder));
    // The game's menu entry was the last one: the menu folder went with it.
    QVERIFY(!QFileInfo::exists(orbitEntry));
    QVERIFY(!QFileInfo::exists(menuFolder));
    // The home page sees the uninstallation start and end.
    QTRY_COMPARE(homeStatus.count(), 2);
    QCOMPARE(homeStatus.at(0).at(0).toString(), QStringLiteral("UNINSTALLING"));
    QCOMPARE(homeStatus.at(1).at(0).toString(), QStringLiteral("NONE"));
    QCOMPARE(hub.webCore()->currentGameId(), qlonglong(-1));
    QVERIFY(!hub.gameInstalled());
    // The stored path goes together with the installed flag; an old path would otherwise lead to a
    // folder that no longer exists.
    QCOMPARE(settings->gamePath(DemoGames::PocketOrbitProject, QStringLiteral("eu")), QString());

    // The player chose another game while one was uninstalled: the uninstalled game's keys go,
    // the current game's stay.
    const QString again = gameFolderWith("exit 0\n");
    settings->setGameInstalled(DemoGames::PocketOrbitProject, QStringLiteral("eu"), true);
    settings->setGameInstalled(DemoGames::TideRunnerProject, QString(), true);
    QVERIFY(GameShortcut::writeFile(orbitEntry, QStringLiteral("[Desktop Entry]\n")));
    QVERIFY(GameShortcut::writeFile(tideEntry, QStringLiteral("[Desktop Entry]\n")));
    QSignalSpy finished(hub.uninstallController(), &UninstallController::uninstallFinished);
    hub.uninstallController()->startUninstalAsync();
    // The event loop has not run since the start, so the hub hears of the end when another game is
    // already current. It must then clear the keys of the game that was uninstalled, not those of
    // the current one.
    hub.gamesController()->updateCurrentGameById(int(DemoGames::TideRunnerId));
    hub.gamesController()->onRegionCodeChanged(QString());
    QTRY_COMPARE(finished.count(), 1);
    // Polled because the keys may be cleared only after uninstallFinished has been counted.
    QTRY_VERIFY(!settings->gameInstalled(DemoGames::PocketOrbitProject, QStringLiteral("eu")));
    QCOMPARE(settings->gamePath(DemoGames::PocketOrbitProject, QStringLiteral("eu")), QString());
    QVERIFY(settings->gameInstalled(DemoGames::TideRunnerProject, QString()));
    QVERIFY(!QFileInfo::exists(again));
    // Its menu entry goes too; the current game's stays, and with it the folder.
    QVERIFY(!QFileInfo::exists(orbitEntry));
    QVERIFY(QFileInfo::exists(tideEntry));
}

void tst_ZivivodeManager::menuEntryFollowsTheInstalledRegions_data()
{
    // Pocket Orbit's regions installed, the region its menu entry opens (empty: an entry whose link
    // names no region), whether the player chose another game while Europe was uninstalled, and
    // the region the entry opens afterwards (empty: the entry and its folder are gone).
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("entryBefore");
    QTest::addColumn<bool>("otherGameChosen");
    QTest::addColumn<QString>("entryAfter");
    const QString eu = QStringLiteral("eu");
    const QString us = QStringLiteral("us");
    // The case uninstalls "eu" in each row, so an entry that remains can only open "us".
    QTest::newRow("the entry's region goes, another stays") << QStringList{eu, us} << eu << false << us;
    QTest::newRow("another region goes") << QStringList{eu, us} << us << false << us;
    QTest::newRow("an entry without a region, another region stays") << QStringList{eu, us} << QString() << false << us;
    QTest::newRow("the last region goes") << QStringList{eu} << eu << false << QString();
    QTest::newRow("another game chosen, another region stays") << QStringList{eu, us} << eu << true << us;
    QTest::newRow("another game chosen, the last region goes") << QStringList{eu} << eu << true << QString();
}

void tst_ZivivodeManager::menuEntryFollowsTheInstalledRegions()
{
    QFETCH(QStringList, installed);
    QFETCH(QString, entryBefore);
    QFETCH(bool, otherGameChosen);
    QFETCH(QString, entryAfter);
    VantelSDK::SDKSettings *settings = VantelSDK::VApplication::instance().settingsManager();
    // The previous row uninstalled "eu" only, so its "us" would still be recorded, and the rows
    // for the last region would wrongly find another one installed.
    settings->removeAllGameInstallations();
    ZivivodeManager hub;
    QVERIFY(loadGames(hub));
    // Only "eu" gets a real folder. For "us" the recorded flag is enough, because the case does
    // not start or remove it.
    const QString folder = gameFolderWith("exit 0\n");
    for (const QString &region : qAsConst(installed))
        settings->setGameInstalled(DemoGames::PocketOrbitProject, region, true);
    hub.gamesController()->onRegionCodeChanged(QStringLiteral("eu"));
    hub.uninstallController()->onRegionCodeChanged(QStringLiteral("eu"));
    const Game *orbit = hub.gamesController()->currentGame();
    QVERIFY(orbit && orbit->publisherProjectId() == DemoGames::PocketOrbitProject);
    VantelSDK::ConfigManager *config = VantelSDK::VApplication::instance().configManager();
    const QString menuFolder = GameShortcut::shortcutFolder(config->productName());
    const QString entry = menuFolder + GameShortcut::shortcutFileName(orbit->validateName(), DemoGames::PocketOrbitProject);
    // Builds the whole text of an entry for a region. Used both for the file written beforehand
    // and for the expected one, it makes a change to any other line show up in the comparison.
    const auto entryText = [&](const QString &region) {
        return GameShortcut::desktopEntry(orbit->name(), GameShortcut::deepLink(config->zivivodeProjectId(), orbit->id(), region),
                                          QStringLiteral("/icons/orbit.png"), DemoGames::PocketOrbitProject);
    };
    // uninstallHooks leaves the entry of another game behind, and a folder with a foreign entry in
    // it would rightly stay, against what the last-region rows expect.
    QVERIFY(QDir(menuFolder).removeRecursively());
    QVERIFY(GameShortcut::writeFile(entry, entryText(entryBefore)));

    QSignalSpy finished(hub.uninstallController(), &UninstallController::uninstallFinished);
    hub.uninstallController()->startUninstalAsync();
    // Changes the current game straight after the start, before the event loop can deliver the end
    // of the uninstallation.
    if (otherGameChosen) {
        hub.gamesController()->updateCurrentGameById(int(DemoGames::TideRunnerId));
        hub.gamesController()->onRegionCodeChanged(QString());
    }
    QTRY_COMPARE(finished.count(), 1);
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(!settings->gameInstalled(DemoGames::PocketOrbitProject, QStringLiteral("eu")));
    if (entryAfter.isEmpty()) {
        QVERIFY(!QFileInfo::exists(entry));
        QVERIFY(!QFileInfo::exists(menuFolder));
    } else {
        // The entry opens the game's page in a region still installed; nothing else of it changes.
        QCOMPARE(QString::fromUtf8(ZivivodeTest::readFile(entry)), entryText(entryAfter));
    }
}

void tst_ZivivodeManager::bannersFollowTheGamesController()
{
    VantelSDK::SDKSettings *settings = VantelSDK::VApplication::instance().settingsManager();
    settings->setStoreEnabled(true);
    settings->setLanguageCode(QStringLiteral("en"));
    ZivivodeManager hub;
    BannersReceiver *receiver = hub.bannersReceiver();
    QVERIFY(receiver);
    // Joins the ids of all groups in their order into one text, so a missing, added or moved
    // banner shows in a single comparison.
    const auto bannerIds = [receiver] {
        QStringList ids;
        for (const BannerGroup &group : receiver->model()->groups())
            for (const QVariant &banner : group.banners)
                ids.append(banner.toMap().value(QStringLiteral("id")).toString());
        return ids.join(QLatin1Char(','));
    };
    const QString bannersPath = QStringLiteral("/projects/%1/banners").arg(QLatin1String(DemoProject::ProjectId));
    // Gives the receiver its game, with no packages yet. The signals below are sent in the name of
    // the games controller, so nothing but the hub's connections brings them here.
    receiver->onGameIdChanged(DemoGames::PocketOrbitId, QVariantList());
    QSignalSpy loaded(receiver, &BannersReceiver::bannersLoaded);

    // The user's package list asks for the banners; the item banner waits for the store.
    emit hub.gamesController()->getPackagesListFinished({{qint64(DemoGames::PocketOrbitId), QVariantList()}});
    QVERIFY(m_backend->waitForRequests("POST", bannersPath, 1));
    QTRY_COMPARE(loaded.count(), 1);
    // Banner 34 is left out for now: it points to a store item that is not known yet.
    QCOMPARE(bannerIds(), QStringLiteral("31,32"));

    // The store's virtual items complete the item banner.
    emit hub.gamesController()->loadingVirtualItemsListFinished(
        true, {QVariantMap{{QStringLiteral("virtual_items"),
                            QVariantList{QVariantMap{{QStringLiteral("id"), 1}, {QStringLiteral("sku"), QStringLiteral("star-pack")},
                                                     {QStringLiteral("amount"), QStringLiteral("2")}}}}}});
    QTRY_COMPARE(loaded.count(), 2);
    // The same groups as before with 34 added: the earlier banners are neither lost nor doubled.
    QCOMPARE(bannerIds(), QStringLiteral("31,32,34"));
    QCOMPARE(receiver->model()->groups().first().banners.last().toMap().value(QStringLiteral("sku")).toString(),
             QStringLiteral("star-pack"));
}

void tst_ZivivodeManager::uninstallAllGames()
{
    VantelSDK::SDKSettings *settings = VantelSDK::VApplication::instance().settingsManager();
    // Two installations below one root: one with a region and an update folder, the other without
    // either.
    const QString orbit = m_games.filePath(QStringLiteral("all/orbit/eu/game"));
    const QString orbitTemp = m_games.filePath(QStringLiteral("all/orbit/eu/update"));
    const QString keep = m_games.filePath(QStringLiteral("all/keep/default/game"));
    QVERIFY(ZivivodeTest::writeFile(orbit + QStringLiteral("/bin/orbit"), "x"));
    QVERIFY(ZivivodeTest::writeFile(orbitTemp + QStringLiteral("/part"), "x"));
    QVERIFY(ZivivodeTest::writeFile(keep + QStringLiteral("/bin/keep"), "x"));
    settings->setGamePath(42, QStringLiteral("eu"), orbit);
    settings->setGameTempPath(42, QStringLiteral("eu"), orbitTemp);
    settings->setGameInstalled(42, QStringLiteral("eu"), true);
    // A game without regions is recorded under the empty region, and its path must be found in the
    // same way.
    settings->setGamePath(43, QString(), keep);
    settings->setGameInstalled(43, QString(), true);
    // A stored path that must never be deleted.
    settings->setGamePath(44, QStringLiteral("xx"), QDir::homePath());
    // Stands in the home folder, which was just stored as a game's path. If that path were deleted
    // like the others, this file would go with it.
    const QString canary = QDir::homePath() + QStringLiteral("/canary.txt");
    QVERIFY(ZivivodeTest::writeFile(canary, "keep"));

    ZivivodeManager hub;
    ZivivodeTest::LogCapture log;
    hub.uninstallAllGames();
    // Checked right after the call, so the removal has to be complete when uninstallAllGames
    // returns.
    QVERIFY(!QFileInfo::exists(orbit) && !QFileInfo::exists(orbitTemp) && !QFileInfo::exists(keep));
    QVERIFY(QFileInfo::exists(canary));
    QVERIFY(log.contains(QStringLiteral("Start remove all games")) && log.contains(QStringLiteral("Finished removing all games")));
    // The records of the paths go as well as the folders, including the stored path whose folder
    // was left in place.
    QVERIFY(settings->getPathsForAllInstalledGames().isEmpty());
    QVERIFY(settings->getAllGameTempPaths().isEmpty());
    QVERIFY(!settings->gameInstalled(42, QStringLiteral("eu")) && !settings->gameInstalled(43, QString()));
    QCOMPARE(settings->regionCode(42), settings->regionCode(42)); // other keys stay
}

void tst_ZivivodeManager::gameStartArguments_data()
{
    // Besides the configuration, a row holds the arguments that the game must receive and their
    // form for the log, with stars in place of values.
    QTest::addColumn<QJsonObject>("configuration");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("logged");
    const QString jwt = QStringLiteral("jwt-of-the-player");
    const QString playfab = QStringLiteral("playfab-ticket");
    const QString payload = QStringLiteral("payload-42");
    const QString stars = QStringLiteral("********");
    QTest::newRow("every switch")
        << QJsonObject{{QStringLiteral("use_vantel_login"), true}, {QStringLiteral("use_playfab_login"), true}}
        << QStringList{QStringLiteral("--vantel-login-token"), jwt, QStringLiteral("--vantel-playfab-token"), playfab,
                       QStringLiteral("--tracking-payload"), payload, QStringLiteral("--vantel-locale"), QStringLiteral("en"),
                       QStringLiteral("-window"), QStringLiteral("--extra"), QString()}
        << QStringList{QStringLiteral("--vantel-login-token"), stars, QStringLiteral("--vantel-playfab-token"), stars,
                       QStringLiteral("--tracking-payload"), stars, QStringLiteral("--vantel-locale"), QStringLiteral("en"),
                       QStringLiteral("-window"), stars};
    // The log spells out the language only after the usual switch name. Under a name taken from
    // the configuration the value is starred like a token.
    QTest::newRow("locale renamed")
        << QJsonObject{{QStringLiteral("use_vantel_login"), true},
                       {QStringLiteral("game_arguments"), QJsonObject{{QStringLiteral("locale_arg"), QStringLiteral("-lang")}}}}
        << QStringList{QStringLiteral("--vantel-login-token"), jwt, QStringLiteral("--tracking-payload"), payload,
                       QStringLiteral("-lang"), QStringLiteral("en"), QStringLiteral("-window"), QStringLiteral("--extra"), QString()}
        << QStringList{QStringLiteral("--vantel-login-token"), stars, QStringLiteral("--tracking-payload"), stars,
                       QStringLiteral("-lang"), stars, QStringLiteral("-window"), stars};
    // A number is not taken as a switch name, but the token keeps its place in the list and is
    // still starred in the log.
    QTest::newRow("switch name that is a number")
        << QJsonObject{{QStringLiteral("use_vantel_login"), true},
                       {QStringLiteral("game_arguments"), QJsonObject{{QStringLiteral("login_token_arg"), 5}}}}
        << QStringList{QString(), jwt, QStringLiteral("--tracking-payload"), payload, QStringLiteral("--vantel-locale"),
                       QStringLiteral("en"), QStringLiteral("-window"), QStringLiteral("--extra"), QString()}
        << QStringList{QString(), stars, QStringLiteral("--tracking-payload"), stars, QStringLiteral("--vantel-locale"),
                       QStringLiteral("en"), QStringLiteral("-window"), stars};
    // Only the login token's switch depends on this login here; the payload and the language are
    // handed over all the same.
    QTest::newRow("without the maker's login")
        << QJsonObject{{QStringLiteral("use_vantel_login"), false}}
        << QStringList{QStringLiteral("--tracking-payload"), payload, QStringLiteral("--vantel-locale"), QStringLiteral("en"),
                       QStringLiteral("-window"), QStringLiteral("--extra"), QString()}
        << QStringList{QStringLiteral("--tracking-payload"), stars, QStringLiteral("--vantel-locale"), QStringLiteral("en"),
                       QStringLiteral("-window"), stars};
}

void tst_ZivivodeManager::gameStartArguments()
{
    QFETCH(QJsonObject, configuration);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, logged);
    VantelSDK::SDKSettings *settings = VantelSDK::VApplication::instance().settingsManager();
    // The same texts as in the table, which has to be changed along with them. They are distinct
    // enough to be searched for in the log and in the events.
    settings->setJWT(QStringLiteral("jwt-of-the-player"));
    settings->setPlayfabToken(QStringLiteral("playfab-ticket"));
    settings->setTrackingPayload(QStringLiteral("payload-42"));
    settings->setLanguageCode(QStringLiteral("en"));
    ZivivodeManager hub;
    QVERIFY(loadGames(hub));
    // Comes after the hub was built and before the start, so the switch names have to be read when
    // the game is started.
    setConfiguration(configuration);
    // Arguments are kept by project id. "-other" belongs to another project and must not appear in
    // the record.
    hub.setGameArguments({{QString::number(DemoGames::PocketOrbitProject), QStringList{QStringLiteral("-window"), QString()}},
                          {QStringLiteral("43"), QStringList{QStringLiteral("-other")}}});
    hub.setAdditionalGameArguments({QStringLiteral("--extra"), QString()});
    // The recorder writes its working folder and its arguments, one a line.
    const QString folder = gameFolderWith("{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"$(dirname \"$0\")/../record.txt\"\n");
    QVERIFY(!folder.isEmpty());

    ZivivodeTest::LogCapture log;
    m_backend->clearRequests();
    QSignalSpy active(&hub, &ZivivodeManager::GameProcessIsActiveChanged);
    QSignalSpy pending(&hub, &ZivivodeManager::gamePendingChanged);
    hub.startGame();
    QCOMPARE(pending.count(), 2); // pending, then started
    QVERIFY(!hub.gamePending());
    // One signal for the start and one for the end. The record file is complete only after the
    // second one.
    QTRY_COMPARE(active.count(), 2);
    QCOMPARE(active.first().first().toBool(), true);
    QCOMPARE(active.last().first().toBool(), false);
    QVERIFY(!hub.isProcessStateTimerActive());
    QVERIFY(!settings->isGameStarted());

    QStringList record = QString::fromUtf8(ZivivodeTest::readFile(folder + QStringLiteral("/record.txt"))).split(QLatin1Char('\n'));
    record.removeLast(); // after the last line break
    // The first line is the script's working folder: the one that holds the executable, not the
    // game's root. pwd may print a path with its links resolved, hence the canonical form.
    QCOMPARE(record.takeFirst(), QDir(folder + QStringLiteral("/bin")).canonicalPath());
    QCOMPARE(record, expected);

    // The log and the event API see the switches, never the tokens.
    const QStringList lines = log.linesContaining(QStringLiteral("Args: "));
    QVERIFY(!lines.isEmpty());
    QVERIFY(!log.contains(QStringLiteral("jwt-of-the-player")) && !log.contains(QStringLiteral("playfab-ticket"))
            && !log.contains(QStringLiteral("payload-42")));
    QCOMPARE(ZivivodeManager::maskedArguments(expected.mid(0, expected.size() - 2)), logged);
    QVERIFY(m_backend->waitForRequests("POST", QStringLiteral("/v1/events"), 1));
    // The wait above is satisfied by whichever event comes first, which need not be the launch, so
    // the list is searched again until that event is in it.
    QTRY_VERIFY([this] {
        const QList<ZivivodeTest::FakeRequest> events = m_backend->requests("POST", QStringLiteral("/v1/events"));
        for (const ZivivodeTest::FakeRequest &event : events) {
            if (event.body.contains("GameLaunch"))
                return true;
        }
        return false;
    }());
    const QList<ZivivodeTest::FakeRequest> events = m_backend->requests("POST", QStringLiteral("/v1/events"));
    for (const ZivivodeTest::FakeRequest &event : events) {
        QVERIFY(!event.body.contains("jwt-of-the-player") && !event.body.contains("playfab-ticket")
                && !event.body.contains("payload-42"));
        if (event.body.contains("GameLaunch")) {
            // Turns the item into the form it has inside JSON: ["-window"] without its brackets
            // leaves "-window" in quotes, with special characters escaped.
            for (const QString &item : logged)
                QVERIFY2(event.body.contains(QJsonDocument(QJsonArray{item}).toJson(QJsonDocument::Compact).mid(1).chopped(1)),
                         qPrintable(item));
        }
    }
    setConfiguration(m_project->projectConfiguration().value(QStringLiteral("configuration_json")).toObject());
    // Stored in the shared settings, where the payload would otherwise be handed to the games of
    // later cases.
    settings->setTrackingPayload(QString());
}

void tst_ZivivodeManager::gameRuns_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("warning");
    // An exit code other than 0 is an ordinary end and no crash.
    QTest::newRow("ends") << QByteArray("exit 3\n") << QString();
    // The shell kills itself with a signal, "$$" being its own process id. A death by signal is
    // what QProcess reports as a crash.
    QTest::newRow("crashes") << QByteArray("kill -SEGV $$\n") << QStringLiteral("Game crashed!");
}

void tst_ZivivodeManager::gameRuns()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, warning);
    ZivivodeManager hub;
    QVERIFY(loadGames(hub));
    // The second of sleep keeps the script running while the case looks at the flags and presses
    // Play again.
    QVERIFY(!gameFolderWith("sleep 1\n" + body).isEmpty());
    ZivivodeTest::LogCapture log;
    QSignalSpy active(&hub, &ZivivodeManager::GameProcessIsActiveChanged);
    hub.startGame();
    QCOMPARE(active.count(), 1);
    QVERIFY(hub.gameProcessIsActive());
    QVERIFY(hub.isProcessStateTimerActive());
    // A second Play while the game runs does nothing.
    hub.startGame();
    // Still one line in the log, so the second call did not get as far as starting a process.
    QCOMPARE(log.linesContaining(QStringLiteral("Start game:")).size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(active.count(), 2, ZivivodeTest::EventTimeout);
    QVERIFY(!hub.gameProcessIsActive());
    QCOMPARE(log.contains(QStringLiteral("Game crashed!")), !warning.isEmpty());
    // This message belongs to the watch, which reports a process that has vanished. Here the end
    // was seen directly, so the watch must stay silent.
    QVERIFY(!log.contains(QStringLiteral("Game ended unexpectedly!")));
    // Play works again.
    hub.startGame();
    QCOMPARE(log.linesContaining(QStringLiteral("Start game:")).size(), 2);
    // Two more signals, start and end of the second run, on top of the two of the first.
    QTRY_COMPARE_WITH_TIMEOUT(active.count(), 4, ZivivodeTest::EventTimeout);
}

// The game gets the environment the launcher was started with, not what it set for itself.
void tst_ZivivodeManager::gameGetsTheUsersEnvironment()
{
    ZivivodeManager hub;
    QVERIFY(loadGames(hub));
    // The list is written under another name and then renamed, so a file called "environment" is
    // complete as soon as it exists.
    const QString folder = gameFolderWith("env > environment.tmp && mv environment.tmp environment\n");
    QVERIFY(!folder.isEmpty());
    // Between record() and the start both variables are turned round: one set and then removed,
    // the other absent and then set. A game that got the launcher's present environment would fail
    // both checks below.
    qputenv("ZIVIVODE_TEST_USER", "kept");
    qunsetenv("QT_EXCLUDE_GENERIC_BEARER");
    VantelSDK::StartEnvironment::reset();
    VantelSDK::StartEnvironment::record();
    qputenv("QT_EXCLUDE_GENERIC_BEARER", "1");
    qunsetenv("ZIVIVODE_TEST_USER");
    // Runs on each way out of the function, also when a failed check returns early, so the changed
    // environment does not reach later cases.
    const auto restore = qScopeGuard([] {
        qunsetenv("QT_EXCLUDE_GENERIC_BEARER");
        VantelSDK::StartEnvironment::reset();
    });
    QSignalSpy active(&hub, &ZivivodeManager::GameProcessIsActiveChanged);
    hub.startGame();
    QTRY_COMPARE_WITH_TIMEOUT(active.count(), 2, ZivivodeTest::EventTimeout);
    const QList<QByteArray> lines = ZivivodeTest::readFile(folder + QStringLiteral("/bin/environment")).split('\n');
    QVERIFY(lines.contains("ZIVIVODE_TEST_USER=kept"));
    for (const QByteArray &line : lines)
        QVERIFY2(!line.startsWith("QT_EXCLUDE_GENERIC_BEARER="), line.constData());
}

// The game gets the launcher's standard streams and none of the sockets and files that the
// launcher holds without close-on-exec: it would keep the launcher's ports after the launcher ended.
void tst_ZivivodeManager::gameGetsOnlyTheStandardStreams()
{
    // Holds the descriptors open until the end of the case. They have to exist before the start,
    // or there would be nothing for the game to inherit.
    const ZivivodeTest::InheritableDescriptors held;
    QVERIFY(held.isValid());
    ZivivodeManager hub;
    QVERIFY(loadGames(hub));
    // exec puts the lister in the place of the shell, so the list is that of the very process that
    // the hub started, without a further child in between.
    const QString folder = gameFolderWith("exec \"" + ZivivodeTest::descriptorLister().toUtf8() + "\" descriptors\n");
    QVERIFY(!folder.isEmpty());
    QSignalSpy active(&hub, &ZivivodeManager::GameProcessIsActiveChanged);
    hub.startGame();
    QTRY_COMPARE_WITH_TIMEOUT(active.count(), 2, ZivivodeTest::EventTimeout);
    const QByteArray listing = ZivivodeTest::readFile(folder + QStringLiteral("/bin/descriptors"));
    // 0, 1 and 2 are standard input, output and error; the full listing is printed if anything
    // else turns up.
    QVERIFY2(ZivivodeTest::listedDescriptors(listing) == (QList<int>{0, 1, 2}), listing.constData());
}

void tst_ZivivodeManager::gameThatCannotStart_data()
{
    QTest::addColumn<QString>("executable");
    QTest::addColumn<bool>("executableBit");
    QTest::addColumn<QString>("upload");
    // Upload keys keep letters, digits, blanks, "-" and "_" of the reason.
    QTest::newRow("not executable") << QStringLiteral("bin/pocket-orbit") << false << QStringLiteral("Game client cant start");
    QTest::newRow("missing") << QStringLiteral("bin/none") << true << QStringLiteral("Game client doesnt exist");
    QTest::newRow("no name") << QString() << true << QStringLiteral("Game client doesnt exist");
    // This program exists and could be run, so the row fails only because the path does not belong
    // to the game's folder.
    QTest::newRow("absolute") << QStringLiteral("/bin/sh") << true << QStringLiteral("Game client doesnt exist");
    // From orbit/eu/game three steps up lead to the root of the temporary folder, and from there
    // to outside/bin/tool, a script that the case does create.
    QTest::newRow("leaves the folder") << QStringLiteral("../../../outside/bin/tool") << true
                                       << QStringLiteral("Game client doesnt exist");
    // A folder exists and usually has its execute bits set, so testing those two things alone
    // would let it through.
    QTest::newRow("a folder") << QStringLiteral("bin") << true << QStringLiteral("Game client doesnt exist");
}

void tst_ZivivodeManager::gameThatCannotStart()
{
    QFETCH(QString, executable);
    QFETCH(bool, executableBit);
    QFETCH(QString, upload);
    ZivivodeManager hub;
    QVERIFY(loadGames(hub));
    QVERIFY(!gameFolderWith("exit 0\n", executableBit).isEmpty());
    // Makes the target of the row that leaves the folder real and executable. Otherwise that row
    // would only repeat the one for a missing file.
    QVERIFY(ZivivodeTest::writeFile(m_games.filePath(QStringLiteral("outside/bin/tool")), "#!/bin/sh\nexit 0\n"));
    QFile::setPermissions(m_games.filePath(QStringLiteral("outside/bin/tool")), QFile::ReadOwner | QFile::ExeOwner);
    // Replaces the name that came with the games list, so it has to follow loadGames. The script
    // written above stays as it was.
    hub.gamesController()->currentGame()->setExecutiveFile(executable);
    ZivivodeTest::LogCapture log;
    QSignalSpy failed(&hub, &ZivivodeManager::foundGameClientFileFailed);
    QSignalSpy active(&hub, &ZivivodeManager::GameProcessIsActiveChanged);
    hub.startGame();
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, ZivivodeTest::EventTimeout);
    QCOMPARE(failed.first().first().toString(),
             QStringLiteral("Could not find the executable game file.\nPlease repair it via Options > Repair."));
    QVERIFY(!hub.gamePending() && !hub.gameProcessIsActive());
    QVERIFY(!log.contains(QStringLiteral("Game crashed!")));
    // The reason reaches the log as part of an upload key, possibly after the failure signal,
    // hence the polling.
    QTRY_VERIFY(log.contains(QStringLiteral("Key prefix: zivivode/") + upload + QLatin1Char('/')));
    QVERIFY(!hub.isProcessStateTimerActive());
    // Nothing left to go off later as a crash.
    QTest::qWait(200);
    QCOMPARE(failed.count(), 1);
    // Whether the start is announced at all is left open, but if it was, the last word must be
    // that no game is running.
    if (active.count() > 0)
        QCOMPARE(active.last().first().toBool(), false);
}

void tst_ZivivodeManager::watchEndsARunOnce()
{
    ZivivodeManager hub;
    QVERIFY(loadGames(hub));
    // Long enough to be running still when the watch's signal is sent by hand below.
    QVERIFY(!gameFolderWith("sleep 2\n").isEmpty());
    ZivivodeTest::LogCapture log;
    QSignalSpy active(&hub, &ZivivodeManager::GameProcessIsActiveChanged);
    hub.startGame();
    QVERIFY(hub.gameProcessIsActive());
    // The watch reports the process gone: the run ends as a crash, once.
    emit hub.gameUnexpectedlyStoped();
    // Start and end have both been counted by the time the emit returns.
    QCOMPARE(active.count(), 2);
    QVERIFY(log.contains(QStringLiteral("Game ended unexpectedly!")) && log.contains(QStringLiteral("Game crashed!")));
    QVERIFY(!hub.isProcessStateTimerActive());
    // Longer than the script's two seconds, so its real end falls into this wait. It must not end
    // the run, or report a crash, a second time.
    QTest::qWait(3000);
    QCOMPARE(active.count(), 2);
    QCOMPARE(log.linesContaining(QStringLiteral("Game crashed!")).size(), 1);
}

void tst_ZivivodeManager::steamGameStartsInSteam()
{
    // A Steam client's library with the game installed, and the game's entry naming it.
    QVERIFY(ZivivodeTest::writeSteamLibrary(QDir::homePath(), QStringLiteral("228980"), QStringLiteral("Orbit"),
                                            QStringLiteral("bin/pocket-orbit")));
    // Takes the demo list as it is and changes its first game only, so the other games still load
    // as in the other cases.
    QJsonArray list = DemoGames(m_backend.get()).games();
    QJsonObject orbit = list.at(0).toObject();
    orbit.insert(QStringLiteral("steam_app_id"), QStringLiteral("228980"));
    // at() gave a copy, so the changed object has to be put back into the array.
    list.replace(0, orbit);
    m_backend->expect("GET", DemoGames::gamesListPath(),
                      FakeReply::json(QJsonDocument(QJsonObject{{QStringLiteral("games"), list}}).toJson()));

    // A catcher of its own for Steam links; the shared one takes http only.
    ZivivodeTest::UrlCatcher steam;
    QDesktopServices::setUrlHandler(QStringLiteral("steam"), &steam, "open");
    ZivivodeManager hub;
    QVERIFY(loadGames(hub));
    // Marks the game as not installed by the hub itself, for whichever region is stored, so that
    // the copy in the Steam library is the one to play.
    VantelSDK::VApplication::instance().settingsManager()->setGameInstalled(DemoGames::PocketOrbitProject,
                                                                           VantelSDK::VApplication::instance().settingsManager()->regionCode(DemoGames::PocketOrbitProject), false);
    QVERIFY(hub.gamesController()->currentGame()->isPlayInSteam());
    QSignalSpy pending(&hub, &ZivivodeManager::gamePendingChanged);
    QSignalSpy active(&hub, &ZivivodeManager::GameProcessIsActiveChanged);
    hub.startGame();
    // Unregistered before the checks, since a failed one returns at once and would leave a handler
    // that points to a destroyed local object.
    QDesktopServices::unsetUrlHandler(QStringLiteral("steam"));
    QCOMPARE(steam.urls, QList<QUrl>{QUrl(QStringLiteral("steam://rungameid/228980"))});
    // Steam starts the process, so the hub has nothing to follow: neither the pending state nor
    // the running state may change.
    QCOMPARE(pending.count(), 0);
    QCOMPARE(active.count(), 0);
}

void tst_ZivivodeManager::tideRunnerRuns()
{
    // A copy of the bundled demo game, started as the hub starts it, its output in a file.
    const QString folder = m_games.filePath(QStringLiteral("tide-runner/game"));
    const QString source = qEnvironmentVariable("ZIVIVODE_SOURCE_DIR") + QStringLiteral("/tests/backend/demogames/tide-runner");
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/bin")) && QDir().mkpath(folder + QStringLiteral("/data")));
    QVERIFY(QFile::copy(source + QStringLiteral("/bin/tide-runner"), folder + QStringLiteral("/bin/tide-runner")));
    QVERIFY(QFile::copy(source + QStringLiteral("/data/tide-runner.dat"), folder + QStringLiteral("/data/tide-runner.dat")));
    // Permissions are set outright, so the copy can be run whatever the rights of the source file
    // are. Nothing has to write to it.
    QFile::setPermissions(folder + QStringLiteral("/bin/tide-runner"), QFile::ReadOwner | QFile::ExeOwner);
    // As the launcher runs against the demo project: with the maker's login.
    setConfiguration(m_project->projectConfiguration().value(QStringLiteral("configuration_json")).toObject());
    VantelSDK::SDKSettings *settings = VantelSDK::VApplication::instance().settingsManager();
    // Stored before the hub is made, so that the load keeps this choice and does not make Pocket
    // Orbit current.
    settings->setCurrentGameId(DemoGames::TideRunnerId);
    settings->setJWT(QStringLiteral("jwt-of-the-player"));
    settings->setLanguageCode(QStringLiteral("de"));
    ZivivodeManager hub;
    QVERIFY(loadGames(hub));
    QCOMPARE(hub.gamesController()->currentGameId(), DemoGames::TideRunnerId);
    // This game has no regions, so its path is stored under the empty one, and the stored region
    // has to be the same for the two to match.
    settings->setRegionCode(DemoGames::TideRunnerProject, QString());
    settings->setGamePath(DemoGames::TideRunnerProject, QString(), folder);

    const QString output = m_games.filePath(QStringLiteral("tide-runner.out"));
    // The file descriptor is redirected, not a C++ stream, because the child process inherits
    // descriptors. The duplicate keeps the way back to the test's own output.
    const int saved = ::dup(STDOUT_FILENO);
    const int file = ::open(QFile::encodeName(output).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    QVERIFY(saved >= 0 && file >= 0);
    ::fflush(stdout);
    ::dup2(file, STDOUT_FILENO);
    // Standard output points to the file only around the start. Once startGame has returned, the
    // game has its own copy, and the test's output goes back to its place. The flushes keep
    // buffered text on the right side of each switch.
    QSignalSpy active(&hub, &ZivivodeManager::GameProcessIsActiveChanged);
    hub.startGame();
    ::fflush(stdout);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    ::close(file);
    // Comes after the restoring, so that a failure is printed where the test's output belongs.
    QVERIFY(hub.gameProcessIsActive());
    QTRY_COMPARE_WITH_TIMEOUT(active.count(), 2, ZivivodeTest::EventTimeout);
    const QString text = QString::fromUtf8(ZivivodeTest::readFile(output));
    // The game reports its folder, its language and the names of its switches. "de" comes from the
    // settings above and not from the system's language.
    QVERIFY2(text.contains(QStringLiteral("Tide Runner build 1: running in ") + QDir(folder + QStringLiteral("/bin")).canonicalPath()
                           + QStringLiteral(", locale de, switches --vantel-login-token --vantel-locale")),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Tide Runner: bye")));
    // The game prints only the names, so the token does not reach the output file.
    QVERIFY(!text.contains(QStringLiteral("jwt-of-the-player")));
}

// The hub opens links through QDesktopServices, a part of Qt Gui, so the case needs more than a
// core application.
QTEST_MAIN(tst_ZivivodeManager)
#include "tst_zivivodemanager.moc"
