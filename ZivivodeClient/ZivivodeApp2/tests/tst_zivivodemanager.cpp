// The hub against the demo project on a loopback backend.

#include "hub/zivivodemanager.h"

#include "configuration/configurationreceiver.h"

#include "demogames.h"
#include "demoproject.h"
#include "fakebackend.h"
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
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <algorithm>
#include <functional>
#include <memory>

using ZivivodeTest::DemoGames;
using ZivivodeTest::DemoProject;
using ZivivodeTest::FakeBackend;
using ZivivodeTest::FakeReply;

Q_DECLARE_METATYPE(std::function<void(ZivivodeManager *)>)

class tst_ZivivodeManager : public QObject
{
    Q_OBJECT

private slots:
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
    void unavailableOperationsReportFailure_data();
    void unavailableOperationsReportFailure();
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

private:

    std::unique_ptr<FakeBackend> m_backend;
    std::unique_ptr<DemoProject> m_project;
    ZivivodeTest::UrlCatcher m_urls;
    InMemoryCredentialStore m_credentials;
};

void tst_ZivivodeManager::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("HubTest"));
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_urls, "open");
}

void tst_ZivivodeManager::init()
{
    // A fresh backend, cache and settings for every case.
    QDir(qEnvironmentVariable("XDG_CACHE_HOME")).removeRecursively();
    m_backend = std::make_unique<FakeBackend>();
    m_project = std::make_unique<DemoProject>(m_backend.get());
    m_project->install();
    QVERIFY(m_project->writeLauncherConfig(QStringLiteral("config.json")));
    QVERIFY(m_project->writeUrlTable(QStringLiteral("api_constants.json")));
    VantelSDK::VApplication &core = VantelSDK::VApplication::instance();
    core.init(QCoreApplication::instance());
    QVERIFY(core.urlsManager()->init(QStringLiteral("api_constants.json")));
    VantelSDK::ConfigManager *config = core.configManager();
    core.urlsManager()->setProjectId(config->loginProjectId(), config->zivivodeProjectId(), QString(), 0);
    core.settingsManager()->setLanguageCode(QString());
    m_urls.urls.clear();
    m_credentials.clear();
    core.settingsManager()->setCurrentGameId(-1);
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
    QVERIFY(hub.authManager());
    QCOMPARE(hub.sharedAuthManager().data(), hub.authManager());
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
    VantelSDK::VApplication::instance().configManager()->initConfigurationValues(QJsonObject(), QJsonObject());

    // Writing the merchant id has no change signal; the text is kept as it is.
    hub.setProperty("merchantId", QStringLiteral(" 42 "));
    QCOMPARE(hub.merchantId(), QStringLiteral(" 42 "));
}

void tst_ZivivodeManager::propertyWritesAlwaysNotify_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("notifySignal");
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
    QCOMPARE(spy.count(), 2);
}

void tst_ZivivodeManager::configurationFromTheBackend()
{
    ZivivodeManager hub;
    QSignalSpy finished(&hub, &ZivivodeManager::loadZivivodeConfigurationFinished);
    QSignalSpy failed(&hub, &ZivivodeManager::loadZivivodeConfigurationFailed);
    QSignalSpy name(&hub, &ZivivodeManager::zivivodeNameChanged);
    QSignalSpy logo(&hub, &ZivivodeManager::publisherLogoUrlChanged);
    hub.loadZivivodeConfiguration();
    QVERIFY(finished.wait(10000));
    QCOMPARE(failed.count(), 0);

    const QJsonObject project = m_project->projectConfiguration();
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
    hub.writeCache();
    QCOMPARE(QJsonDocument::fromJson(ZivivodeTest::readFile(ConfigurationReceiver::cacheFilePath())).object(), project);
}

void tst_ZivivodeManager::configurationFailure()
{
    m_backend->expect("GET", DemoProject::projectConfigurationPath(), FakeReply::withStatus(500));
    ZivivodeManager hub;
    QSignalSpy failed(&hub, &ZivivodeManager::loadZivivodeConfigurationFailed);
    QSignalSpy finished(&hub, &ZivivodeManager::loadZivivodeConfigurationFinished);
    hub.loadZivivodeConfiguration();
    QVERIFY(failed.wait(10000));
    QCOMPARE(failed.first().first().toString(),
             QStringLiteral("Could not connect to the server. Please check your internet connection and try again."));
    QCOMPARE(finished.count(), 0);
    QCOMPARE(hub.lang()->code(), QStringLiteral("en"));
}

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
    QVERIFY(configured.wait(10000));

    m_backend->expect("POST", DemoProject::restoredSettingsPath(), reply);
    QSignalSpy finished(&hub, &ZivivodeManager::loadRestoredSettingsFinished);
    QSignalSpy failed(&hub, &ZivivodeManager::loadRestoredSettingsFailed);
    hub.loadRestoredSettings();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count() + failed.count(), 1, 10000);
    QCOMPARE(finished.count(), succeeds ? 1 : 0);
    if (!succeeds)
        QVERIFY(!failed.first().first().toString().isEmpty());
}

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
    hub.lang()->setLanguages({QStringLiteral("en"), QStringLiteral("ru"), QStringLiteral("de")});
    VantelSDK::SDKSettings *settings = VantelSDK::VApplication::instance().settingsManager();
    settings->setLanguageCode(stored);
    QSignalSpy spy(&hub, &ZivivodeManager::newLanguageSet);
    hub.setAppLanguage(requested);
    QCOMPARE(settings->languageCode(), expected);
    QCOMPARE(spy.count(), newLanguageSet ? 1 : 0);
}

void tst_ZivivodeManager::merchantIdFromJwt_data()
{
    QTest::addColumn<QString>("jwt");
    QTest::addColumn<QString>("merchantId");
    QTest::newRow("six digits") << ZivivodeTest::mintJwt({{QStringLiteral("publisher_id"), 123456}}) << QStringLiteral("123456");
    // Not "1.23457e+06".
    QTest::newRow("seven digits") << ZivivodeTest::mintJwt({{QStringLiteral("publisher_id"), 1234567}}) << QStringLiteral("1234567");
    QTest::newRow("large") << ZivivodeTest::mintJwt({{QStringLiteral("publisher_id"), qint64(9007199254740)}}) << QStringLiteral("9007199254740");
    QTest::newRow("no publisher id") << ZivivodeTest::mintJwt({{QStringLiteral("sub"), QStringLiteral("x")}}) << QStringLiteral("0");
    QTest::newRow("not a token") << QStringLiteral("garbage") << QStringLiteral("kept");
}

void tst_ZivivodeManager::merchantIdFromJwt()
{
    QFETCH(QString, jwt);
    QFETCH(QString, merchantId);
    ZivivodeManager hub;
    hub.setMerchantId(QStringLiteral("kept"));
    hub.setMerchantIdFromJwt(jwt);
    QCOMPARE(hub.merchantId(), merchantId);
}

void tst_ZivivodeManager::unavailableOperationsReportFailure_data()
{
    using Call = std::function<void(ZivivodeManager *)>;
    QTest::addColumn<Call>("call");
    QTest::addColumn<QByteArray>("failureSignal");
    QTest::newRow("loadGamesData") << Call([](ZivivodeManager *hub) { hub->loadGamesData(); })
                                   << QByteArray(SIGNAL(loadGamesDataFailed(QString)));
    QTest::newRow("startGame") << Call([](ZivivodeManager *hub) { hub->startGame(); })
                               << QByteArray(SIGNAL(foundGameClientFileFailed(QString)));
    QTest::newRow("startLoad") << Call([](ZivivodeManager *hub) { hub->startLoad(false); })
                               << QByteArray(SIGNAL(loadingFailed(QString,bool)));
    QTest::newRow("redeemKey") << Call([](ZivivodeManager *hub) { hub->redeemKey(QStringLiteral("KEY"), {}, 1); })
                               << QByteArray(SIGNAL(redeemKeyFailed(VantelSDK::KeyRedeemError::Error)));
}

void tst_ZivivodeManager::unavailableOperationsReportFailure()
{
    QFETCH(std::function<void(ZivivodeManager *)>, call);
    QFETCH(QByteArray, failureSignal);
    ZivivodeManager hub;
    QSignalSpy spy(&hub, failureSignal.constData());
    call(&hub);
    QCOMPARE(spy.count(), 1);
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
    core.configManager()->initConfigurationValues(QJsonObject{{QStringLiteral("use_vantel_login"), ownLogin}}, QJsonObject());
    core.settingsManager()->setTrackingPayload(QString());
    const QString otpFile = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/VANTEL/Zivivode Demo_Zivivode.conf");
    QSettings(otpFile, QSettings::IniFormat).setValue(QStringLiteral("otp"), QLatin1String(ZivivodeTest::DemoAuth::Otp));
    const QString otpPath = QStringLiteral("/otp/") + QLatin1String(ZivivodeTest::DemoAuth::Otp);

    ZivivodeManager hub;
    hub.loadGamesData();
    if (ownLogin) {
        QTest::qWait(300);
        QCOMPARE(m_backend->requests("GET", otpPath).size(), 0);
        QVERIFY(QSettings(otpFile, QSettings::IniFormat).contains(QStringLiteral("otp")));
    } else {
        QVERIFY(m_backend->waitForRequests("GET", otpPath, 1));
        QTRY_COMPARE(core.settingsManager()->trackingPayload(), QLatin1String(ZivivodeTest::DemoAuth::TrackingPayload));
        QTRY_VERIFY(!QSettings(otpFile, QSettings::IniFormat).contains(QStringLiteral("otp")));
        QCOMPARE(hub.authManager()->CurrentSession(), nullptr);
    }
    QFile::remove(otpFile);
    core.configManager()->initConfigurationValues(QJsonObject(), QJsonObject());
}

void tst_ZivivodeManager::steamPurchaseCallbacks()
{
    SteamApiTesting::setClientRunning(true);
    QVERIFY(SteamAPI_Init());
    ZivivodeManager hub;
    QSignalSpy canceled(&hub, &ZivivodeManager::steamMicroTxnAuthorizationCanceled);
    hub.runSteamApiCallback();
    QVERIFY(hub.isSteamCallbackTimerActive());

    MicroTxnAuthorizationResponse_t response;
    response.orderId = 0;
    response.authorized = 0;
    SteamApiTesting::postCallback(response);
    QVERIFY(canceled.wait(2000));
    QCOMPARE(canceled.first().first().toString(), QString());

    response.orderId = 18446744073709551615ull;
    response.authorized = 1;
    SteamApiTesting::postCallback(response);
    QVERIFY(m_backend->waitForRequests("GET", QStringLiteral("/steam/result"), 1, 5000));
    QCOMPARE(m_backend->requests("GET", QStringLiteral("/steam/result")).first().query,
             QStringLiteral("orderid=18446744073709551615"));
    QCOMPARE(canceled.count(), 1);
}

void tst_ZivivodeManager::socialNetworkLinks()
{
    VantelSDK::SDKSettings *settings = VantelSDK::VApplication::instance().settingsManager();
    settings->setAccessKey(QStringLiteral("key&1"));
    ZivivodeManager hub;
    QSignalSpy linked(&hub, &ZivivodeManager::socialNetworkLinkingSucceeded);
    hub.linkSocialNetwork(QStringLiteral("vk"));
    QCOMPARE(linked.count(), 1);
    QCOMPARE(m_urls.urls.size(), 1);
    const QUrl url = m_urls.urls.first();
    QCOMPARE(url.path(), QStringLiteral("/api/social/vk/login_redirect"));
    QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("projectId")), QLatin1String(DemoProject::LoginProjectId));
    QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("access_key"), QUrl::FullyDecoded), QStringLiteral("key&1"));

    // Unlinking: the access key and the network in the path.
    settings->setAccessKey(QStringLiteral("k1"));
    const QString unlinkPath = QStringLiteral("/api/user/by_access_key/k1/social/vk");
    m_backend->expect("DELETE", unlinkPath,
                      {FakeReply::json("{}"), FakeReply::json(R"({"error":{"description":"no such link"}})", 400)});
    QSignalSpy unlinked(&hub, &ZivivodeManager::socialNetworkUnlinkingSucceeded);
    QSignalSpy unlinkFailed(&hub, &ZivivodeManager::socialNetworkUnlinkingFailed);
    hub.unlinkSocialNetwork(QStringLiteral("vk"));
    QVERIFY(unlinked.wait(5000));
    hub.unlinkSocialNetwork(QStringLiteral("vk"));
    QVERIFY(unlinkFailed.wait(5000));
    QCOMPARE(unlinkFailed.first().first().toString(), QStringLiteral("Could not unlink this social account. Please try again."));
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
    QTRY_COMPARE_WITH_TIMEOUT(succeeded.count() + failed.count(), 1, 5000);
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
    hub.authManager()->loginViaVantelLogin(QLatin1String(ZivivodeTest::DemoAuth::Login),
                                           QLatin1String(ZivivodeTest::DemoAuth::Password), true);
    QSignalSpy finished(hub.authManager()->CurrentSession(), &VantelSDK::AbstractSession::loginFinished);
    QVERIFY(finished.wait(5000));
    QVERIFY(m_credentials.contains(VantelSDK::VApplication::instance().appAccountName()));
    hub.setActionInProgress(true);
    QSignalSpy action(&hub, &ZivivodeManager::actionInProgressChanged);
    QSignalSpy phase(&hub, &ZivivodeManager::phaseChanged);
    hub.logOut();
    // The session is gone, and so is the remembered account.
    QCOMPARE(hub.authManager()->CurrentSession(), nullptr);
    QVERIFY(!hub.authManager()->rememberMe());
    QVERIFY(!m_credentials.contains(VantelSDK::VApplication::instance().appAccountName()));
    QVERIFY(!hub.actionInProgress());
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
    const auto signIn = [auth] {
        auth->loginViaVantelLogin(QLatin1String(ZivivodeTest::DemoAuth::Login), QLatin1String(ZivivodeTest::DemoAuth::Password),
                                  false);
        QSignalSpy finished(auth->CurrentSession(), &VantelSDK::AbstractSession::loginFinished);
        return finished.wait(5000);
    };
    const auto get = [this, &hub](const char *path) {
        VantelSDK::HttpApiRequest *request = hub.requester()->get(m_backend->url(QLatin1String(path)));
        QSignalSpy finished(request, &VantelSDK::HttpApiRequest::finished);
        finished.wait(5000);
        request->deleteLater();
        return request->noErrors();
    };

    QVERIFY(signIn());
    const QString jwt = auth->CurrentSession()->jwt();
    QVERIFY(!jwt.isEmpty());
    QVERIFY(get("/protected"));
    QCOMPARE(m_backend->requests("GET", QStringLiteral("/protected")).constLast().header("Authorization"),
             QByteArray("Bearer ") + jwt.toLatin1());

    // A second login replaces the first; only the new session answers a re-authorisation, and
    // the own login cannot renew its token: the request fails and the hub reports the error.
    QVERIFY(signIn());
    QVERIFY(!get("/forbidden"));
    QCOMPARE(authError.count(), 1);
    QCOMPARE(authError.first().at(0).toString(), QStringLiteral("Session timeout. Please, login again."));
    QCOMPARE(authError.first().at(1).value<VantelSDK::LoginError::Error>(), VantelSDK::LoginError::SessionTimeout);

    emit hub.forceSessionTokenRefresh();
    QCOMPARE(authError.count(), 2);

    // A failed login is reported the same way.
    auth->loginViaVantelLogin(QLatin1String(ZivivodeTest::DemoAuth::Login), QStringLiteral("wrong"), false);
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
    QVERIFY(finished.wait());
    QCOMPARE(failed.count(), 0);
    QCOMPARE(games->allGamesModel()->count(), 3);
    QCOMPARE(games->currentGameId(), DemoGames::PocketOrbitId);

    // The games data in, maintenance is asked for at once and then polled; the notice reaches its game.
    QVERIFY(hub.maintenanceController()->isTracking());
    QVERIFY(m_backend->waitForRequests("GET", DemoProject::maintenancePath(), 1));
    Game *tideRunner = games->gameByID(DemoGames::TideRunnerId);
    QTRY_COMPARE(tideRunner->maintenance()->title(), QStringLiteral("Tide Runner: harbour works"));
    QVERIFY(!tideRunner->maintenance()->isEnabled());

    // A second refresh merges: the same records, nothing added twice, one more finished signal.
    hub.updateGamesData();
    QVERIFY(finished.wait());
    QCOMPARE(finished.count(), 2);
    QCOMPARE(games->allGamesModel()->count(), 3);
    QCOMPARE(games->gameByID(DemoGames::TideRunnerId), tideRunner);
}

void tst_ZivivodeManager::gamesDataRefreshFailures()
{
    m_backend->expect("GET", DemoGames::gamesListPath(), FakeReply::withStatus(500));
    ZivivodeTest::LogCapture log;
    ZivivodeManager hub;
    QSignalSpy finished(&hub, &ZivivodeManager::loadGamesDataFinished);
    QSignalSpy failed(&hub, &ZivivodeManager::loadGamesDataFailed);
    for (int attempt = 1; attempt <= 2; ++attempt) {
        hub.updateGamesData();
        QVERIFY(failed.wait());
        QCOMPARE(failed.count(), attempt);
        QVERIFY(!failed.last().first().toString().isEmpty());
    }
    QTest::qWait(200);
    QCOMPARE(failed.count(), 2);
    QCOMPARE(finished.count(), 0);
    QVERIFY(!hub.maintenanceController()->isTracking());

    // Each failure uploads the log under its reason.
    QCOMPARE(log.linesContaining(QStringLiteral("Key prefix: zivivode/Failed get games list/")).size(), 2);
}

void tst_ZivivodeManager::userSettingsFollowTheUser()
{
    VantelSDK::SDKSettings *settings = VantelSDK::VApplication::instance().settingsManager();
    ZivivodeManager hub;
    const std::shared_ptr<UserSettings> first = hub.userSettings();
    settings->setUserId(QStringLiteral("demo-user-1"));
    QCOMPARE(hub.userSettings()->name(), QStringLiteral("demo-user-1"));
    QVERIFY(hub.userSettings() != first);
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
    QCOMPARE(games->gamesModel(), games->ownedGamesModel());
    hub.setHomePageIsError(true);
    QCOMPARE(games->gamesModel(), games->allGamesModel());
    hub.setHomePageIsError(false);
    hub.setHomePageEnabled(false);
    QCOMPARE(games->gamesModel(), games->allGamesModel());
    QCOMPARE(modelChanged.count(), 4);
}

void tst_ZivivodeManager::logOutEndsTheGamesData()
{
    VantelSDK::SDKSettings *settings = VantelSDK::VApplication::instance().settingsManager();
    ZivivodeManager hub;
    GamesController *games = hub.gamesController();
    QSignalSpy finished(&hub, &ZivivodeManager::loadGamesDataFinished);
    hub.updateGamesData();
    QVERIFY(finished.wait());
    QVERIFY(hub.maintenanceController()->isTracking());
    QPointer<Game> current = games->currentGame();
    QVERIFY(current);

    m_backend->clearRequests();
    hub.logOut();
    QVERIFY(!hub.maintenanceController()->isTracking());
    QVERIFY(m_backend->waitForRequests("GET", DemoProject::maintenancePath(), 1));
    QCOMPARE(games->allGamesModel()->count(), 0);
    QVERIFY(!games->currentGame());
    QTRY_VERIFY(!current);
    // The choice stays for the next sign-in.
    QCOMPARE(settings->currentGameId(), DemoGames::PocketOrbitId);
    QCOMPARE(games->currentGameId(), DemoGames::PocketOrbitId);
}

void tst_ZivivodeManager::restartArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("expected");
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
    QTest::newRow("a word that only looks like an option name")
        << QStringList{QStringLiteral("zivivode"), QStringLiteral("updated"), QStringLiteral("--updatedX")}
        << QStringList{QStringLiteral("updated"), QStringLiteral("--updatedX")};
}

void tst_ZivivodeManager::restartArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, expected);
    QCOMPARE(ZivivodeManager::restartArguments(arguments), expected);
}

void tst_ZivivodeManager::processCount()
{
    ZivivodeManager hub;
    QCOMPARE(hub.processesRunningInGameFolderCount(QStringLiteral("game.exe\r\n\r\nhelper.exe\r\n")), 2);
    QCOMPARE(hub.processesRunningInGameFolderCount(QString()), 0);
}

QTEST_MAIN(tst_ZivivodeManager)
#include "tst_zivivodemanager.moc"
