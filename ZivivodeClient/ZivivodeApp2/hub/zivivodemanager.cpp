#include "zivivodemanager.h"

#include "configuration/configurationreceiver.h"
#include "language/languagemanager.h"
#include "licenses/licensesmodel.h"
#include "licenses/logininfo.h"
#include "models/htmltabmodel.h"
#include "restoredsettings/restoredsettingscontroller.h"
#include "utils/zivivodeutils.h"
#include "web/webengineprocess.h"
#include "web/webgame.h"
#include "web/webserver.h"

#include "jwt/qjsonwebtoken.h"
#include "redeem/keyredeemer.h"
#include "session/abstractsession.h"

#include "analytics/eventstracker.h"
#include "config/configmanager.h"
#include "config/urlsmanager.h"
#include "core/vapplication.h"
#include "logging/errorlogger.h"
#include "logging/logmanager.h"
#include "logging/redaction.h"
#include "network/httpapirequest.h"
#include "network/httpapirequester.h"
#include "network/vnetworkaccessmanager.h"
#include "os/vutils.h"
#include "settings/sdksettings.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QJsonArray>
#include <QLoggingCategory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

Q_LOGGING_CATEGORY(lcZivivodeManager, "ZivivodeManager")

namespace {

const char *const LauncherVersion = "2.14.6";

VantelSDK::ConfigManager *config()
{
    return VantelSDK::VApplication::instance().configManager();
}

VantelSDK::SDKSettings *settings()
{
    return VantelSDK::VApplication::instance().settingsManager();
}

VantelSDK::UrlsManager *urls()
{
    return VantelSDK::VApplication::instance().urlsManager();
}

QString notAvailableText()
{
    return QCoreApplication::translate("ZivivodeManager", "This feature is not available yet.");
}

// Components of later subsystems that the hub's operations call.
const char *const Games = "GamesController";
const char *const Downloads = "DownloadController";
const char *const Uninstalling = "UninstallController";

} // namespace

ZivivodeManager::ZivivodeManager(QObject *parent)
    : QObject(parent)
    , m_microTxnCallback(this, &ZivivodeManager::onMicroTxnAuthorizationResponseReceived)
{
    m_authManager = QSharedPointer<VantelSDK::AuthManager>(new VantelSDK::AuthManager);
    m_requester = QSharedPointer<VantelSDK::HttpApiRequester>(new VantelSDK::HttpApiRequester);
    m_keyRedeemer = new VantelSDK::KeyRedeemer(m_requester, m_authManager, this);
    connect(m_keyRedeemer, &VantelSDK::KeyRedeemer::redeemKeyFinished, this, &ZivivodeManager::onRedeemKeyFinished);
    m_userSettings = std::make_shared<UserSettings>(UserSettings::DefaultName);

    m_htmlTabModel = new HtmlTabModel(config(), this);
    m_restoredSettingsController = QSharedPointer<RestoredSettingsController>(new RestoredSettingsController(this));

    qRegisterMetaType<ZivivodeManager::ACTION_TYPE>("ZivivodeManager::ACTION_TYPE");

    m_needElevate = !VantelSDK::VUtils::checkAccessToWrite(QDir::currentPath());

    connect(m_authManager.data(), &VantelSDK::AuthManager::currentSessionChanged, this,
            &ZivivodeManager::onCurrentSessionChanged);
    m_steamCallbackTimer.setInterval(SteamCallbackIntervalMs);
    connect(&m_steamCallbackTimer, &QTimer::timeout, this, [] { SteamAPI_RunCallbacks(); });

    m_gamesController = new GamesController(m_requester, this);
    emit gamesControllerChanged(m_gamesController);
    m_licensesModel = new LicensesModel(this);
    emit licensesModelChanged(m_licensesModel);
    m_languageManager = new LanguageManager(this);
    m_pathController = new PathController(this);
    m_configurationReceiver = new ConfigurationReceiver(this);
    m_maintenanceController = new MaintenanceController(m_requester, this);
    emit maintenanceControllerChanged(m_maintenanceController);
    m_loginInfo = new LoginInfo(this);
    qCInfo(lcZivivodeManager) << "Not in this build yet: the regions, download, uninstall and system-region controllers";

    m_bannersReceiver = new BannersReceiver(m_requester, this);
    emit bannersReceiverChanged(m_bannersReceiver);
    connect(m_gamesController, &GamesController::currentGameIdChanged, this, [this](qlonglong gameId) {
        Game *game = m_gamesController->gameByID(static_cast<qulonglong>(gameId));
        m_bannersReceiver->onGameIdChanged(static_cast<qulonglong>(gameId), game ? game->packages() : QVariantList());
    });
    connect(m_languageManager, &LanguageManager::codeChanged, m_bannersReceiver, &BannersReceiver::onLocaleChanged);

    m_webCore = new WebCore(m_requester, this);
    emit webCoreChanged(m_webCore);
    connect(m_languageManager, &LanguageManager::codeChanged, m_webCore, &WebCore::init);
    connect(this, &ZivivodeManager::publisherLogoUrlChanged, m_webCore, &WebCore::setPublisherLogo);
    connect(this, &ZivivodeManager::loadGamesDataFinished, this, &ZivivodeManager::updateWebCoreGames);
    connect(m_gamesController, &GamesController::gameInstalledChanged, this, &ZivivodeManager::updateWebCoreGames);

    m_webEngineProcess.reset(new Vantel::WebEngineProcess(this));
    connect(m_webEngineProcess.data(), &Vantel::WebEngineProcess::errorOccurred, this,
            &ZivivodeManager::webProcessErrorOccurred);

    connect(m_maintenanceController, &MaintenanceController::maintenanceInfoGetted, m_gamesController,
            &GamesController::setMaintenanceInfo);

    connect(this, &ZivivodeManager::loadZivivodeConfigurationFinished, this,
            &ZivivodeManager::onLoadZivivodeConfigurationFinished);

    // Whether Steam game updates are disabled is known only once the project configuration is in,
    // so the periodic check looks at it on every tick.
    m_checkUpdateTimer.setSingleShot(true);
    connect(&m_checkUpdateTimer, &QTimer::timeout, this, &ZivivodeManager::onCheckUpdateTimeout);

    const auto showOwnedGamesOnly = [this] {
        m_gamesController->setShowOwnedGamesOnly(m_homePageEnabled && !m_homePageIsError);
    };
    connect(this, &ZivivodeManager::homePageIsErrorChanged, this, showOwnedGamesOnly);
    connect(this, &ZivivodeManager::homePageEnabledChanged, this, showOwnedGamesOnly);
    connect(settings(), &VantelSDK::SDKSettings::userIdChanged, this, &ZivivodeManager::onUserIdChanged);
    connect(this, &ZivivodeManager::loadGamesDataFinished, this, [this] {
        m_maintenanceController->requestMaintenanceInfo();
        m_maintenanceController->startTrackingMaintenanceStatus();
    });

    m_maintenanceController->checkMaintainingIsActive();

    m_processStateTimer.setInterval(ProcessStateIntervalMs);
    connect(&m_processStateTimer, &QTimer::timeout, this, &ZivivodeManager::onProcessStateTimeout);
}

ZivivodeManager::~ZivivodeManager() = default;

void ZivivodeManager::logUnavailable(const char *operation, const char *component)
{
    qCWarning(lcZivivodeManager).nospace() << operation << ": " << component << " is not available yet";
}

QString ZivivodeManager::version() const
{
    const QString custom = config()->customZivivodeVersion();
    return custom.isEmpty() ? QString::fromLatin1(LauncherVersion) : custom;
}

QString ZivivodeManager::versionFull() const
{
    return QString::fromLatin1(LauncherVersion);
}

void ZivivodeManager::setMerchantId(const QString &merchantId)
{
    m_merchantId = merchantId;
}

void ZivivodeManager::setActionInProgress(bool actionInProgress)
{
    m_actionInProgress = actionInProgress;
    emit actionInProgressChanged(m_actionInProgress);
}

bool ZivivodeManager::canStartLoad() const
{
    return false;
}

void ZivivodeManager::setCanStartLoad(bool canStartLoad)
{
    Q_UNUSED(canStartLoad)
    logUnavailable("canStartLoad", Downloads);
    emit canStartLoadChanged();
}

void ZivivodeManager::setHomePageEnabled(bool enabled)
{
    m_homePageEnabled = enabled;
    emit homePageEnabledChanged();
}

void ZivivodeManager::setHomePageIsError(bool IsError)
{
    m_homePageIsError = IsError;
    emit homePageIsErrorChanged();
}

void ZivivodeManager::setHomePageResLink(const QString &link)
{
    m_homePageResLink = link;
    emit homePageResLinkChanged();
}

void ZivivodeManager::setPhase(const QString &phase)
{
    m_phase = phase;
    emit phaseChanged(m_phase);
}

void ZivivodeManager::setGameProcessIsActive(bool active)
{
    settings()->setGameStarted(active);
    m_gameProcessIsActive = active;
    emit GameProcessIsActiveChanged(active);
}

void ZivivodeManager::setGamePending(bool pending)
{
    if (m_gamePending == pending)
        return;
    m_gamePending = pending;
    emit gamePendingChanged(pending);
}

// --- start-up: configuration, restored settings, language --------------------------------------

void ZivivodeManager::loadZivivodeConfiguration()
{
    connect(m_configurationReceiver, &ConfigurationReceiver::loadZivivodeConfigurationFinished, this,
            &ZivivodeManager::onConfigurationReceived, Qt::UniqueConnection);
    connect(m_configurationReceiver, &ConfigurationReceiver::loadZivivodeConfigurationFailed, this,
            &ZivivodeManager::onConfigurationFailed, Qt::UniqueConnection);
    m_configurationReceiver->loadProjectConfiguration();
}

void ZivivodeManager::onConfigurationReceived()
{
    m_configurationDocument = m_configurationReceiver->configurationDocument();

    m_languageManager->setLanguages(m_configurationReceiver->locales());
    setAppLanguage(QString());

    m_homePageEnabled = m_configurationReceiver->homePageEnabled();
    emit homePageEnabledChanged();

    m_homePageResLink = m_configurationReceiver->homePageCustomBuild()
        ? m_configurationReceiver->homePageResLink()
        : m_configurationReceiver->templateHomePageResLink();
    emit homePageResLinkChanged();

    const QString logo = m_configurationReceiver->publisherLogo();
    if (logo != m_publisherLogoUrl) {
        m_publisherLogoUrl = ZivivodeUtils::addHttpPrefix(logo);
        emit publisherLogoUrlChanged(m_publisherLogoUrl);
    }

    const QString productName = config()->productName();
    if (!productName.isEmpty()) {
        m_zivivodeName = ZivivodeUtils::sanitizeName(productName.trimmed());
        if (m_zivivodeName.isEmpty())
            m_zivivodeName = config()->zivivodeProjectId();
        emit zivivodeNameChanged(m_zivivodeName);
    }

    m_uiTheme = m_configurationReceiver->uiObject();
    emit loadZivivodeConfigurationFinished();
}

void ZivivodeManager::onConfigurationFailed()
{
    m_languageManager->setLanguages(QVariantList{0});
    setAppLanguage(QString());
    emit loadZivivodeConfigurationFailed(
        tr("Could not connect to the server. Please check your internet connection and try again."));
}

void ZivivodeManager::onLoadZivivodeConfigurationFinished()
{
    if (!m_homePageEnabled || m_webServer)
        return;
    m_webServer = new WebServer(this);
    connect(m_webServer, &WebServer::serverPortChanged, m_webCore, &WebCore::setPort);
    m_webServer->start();
    m_webServer->registerObject(QStringLiteral("core"), m_webCore);
}

void ZivivodeManager::updateWebCoreGames()
{
    // Installed packages join when the games controller reports them per game.
    m_webCore->setGamesModel(m_gamesController->allGamesModel()->getGameList().toList(), {});
}

void ZivivodeManager::loadRestoredSettings()
{
    RestoredSettingsController *controller = m_restoredSettingsController.data();
    connect(controller, &RestoredSettingsController::loadRestoredSettingsFinished, this,
            &ZivivodeManager::loadRestoredSettingsFinished, Qt::UniqueConnection);
    connect(controller, &RestoredSettingsController::loadRestoredSettingsFailed, this,
            &ZivivodeManager::loadRestoredSettingsFailed, Qt::UniqueConnection);
    controller->loadRestoredSettings(m_configurationReceiver->templateDefaults());
}

void ZivivodeManager::setAppLanguage(QString code)
{
    QString current = m_languageCode;
    if (code.isEmpty())
        current = settings()->languageCode();
    if (current.isEmpty()) {
        current = m_languageManager->systemLanguage();
        settings()->setLanguageCode(current);
    }
    if (!m_languageManager->isLanguageAvailable(current))
        current = m_languageManager->codeAt(0);
    settings()->setLanguageCode(current);
    if (!code.isEmpty() && code != current) {
        current = code;
        settings()->setLanguageCode(current);
        emit newLanguageSet();
    }
    m_languageCode = current;
    m_languageManager->setLanguage(current);
}

void ZivivodeManager::writeCache()
{
    if (!m_configurationDocument.isEmpty())
        m_configurationReceiver->writeCache(m_configurationDocument);
    settings()->settingsSync();
}

QString ZivivodeManager::merchantIdFromJwt(const QString &jwt)
{
    QJsonWebToken token;
    if (!token.parseToken(jwt))
        return QString();
    return VantelSDK::AbstractSession::merchantIdText(token.payloadDocument().object().value(QStringLiteral("publisher_id")));
}

void ZivivodeManager::setMerchantIdFromJwt(QString jwt)
{
    const QString merchantId = merchantIdFromJwt(jwt);
    if (merchantId.isEmpty()) {
        qCWarning(lcZivivodeManager) << "setMerchantIdFromJwt: the token is not a readable JWT";
        return;
    }
    m_merchantId = merchantId;
}

// --- games data -------------------------------------------------------------------------------

void ZivivodeManager::loadGamesData()
{
    // Without the own login no login window looks for a one-time password: its tracking payload
    // for the games is fetched here.
    if (!config()->useVantelLogin())
        m_authManager->tryGetMarketingPayloadOtp();
    logUnavailable("loadGamesData", Games);
    emit loadGamesDataFailed(notAvailableText());
}

void ZivivodeManager::updateGamesData()
{
    // One pair of one-shot connections serves every refresh that is under way.
    if (m_updateGamesDataConnections.isEmpty()) {
        m_updateGamesDataConnections
            << connect(m_gamesController, &GamesController::loadGamesListFinished, this,
                       [this] { onUpdateGamesDataEnded(true, QString()); }, Qt::DirectConnection)
            << connect(m_gamesController, &GamesController::loadGamesListFailed, this,
                       [this](const QString &message) { onUpdateGamesDataEnded(false, message); }, Qt::DirectConnection);
    }
    m_gamesController->loadGamesList();
}

void ZivivodeManager::onUpdateGamesDataEnded(bool success, const QString &message)
{
    for (const QMetaObject::Connection &connection : qAsConst(m_updateGamesDataConnections))
        disconnect(connection);
    m_updateGamesDataConnections.clear();
    if (success) {
        emit loadGamesDataFinished();
        return;
    }
    VantelSDK::LogManager::instance(false).collectLogs(QStringLiteral("Failed get games list"));
    emit loadGamesDataFailed(message);
}

void ZivivodeManager::onUserIdChanged(const QString &userId)
{
    m_userSettings = std::make_shared<UserSettings>(userId);
    m_gamesController->setUserSettings(m_userSettings);
}

// --- log-out ----------------------------------------------------------------------------------

void ZivivodeManager::logOut()
{
    m_maintenanceController->stopTrackingMaintenanceStatus();
    m_maintenanceController->checkMaintainingIsActive();
    stopLoad();
    m_actionInProgress = false;
    emit actionInProgressChanged(false);
    settings()->setLogin(QString());
    settings()->setUserId(QString());
    settings()->setRememberMe(false);
    m_gamesController->clearGamesModels();
    m_gamesController->resetCurrentGame();
    logUnavailable("logOut: real-time channel", "RTSController");
    m_authManager->logout();
}

// --- session wiring ---------------------------------------------------------------------------

void ZivivodeManager::onCurrentSessionChanged()
{
    VantelSDK::AbstractSession *session = m_authManager->CurrentSession();
    if (!session)
        return;
    // The connections end with the session object.
    VantelSDK::HttpApiRequester *requester = m_requester.data();
    connect(requester, &VantelSDK::IHttpApiRequester::authorizationRequest, session, &VantelSDK::AbstractSession::refresh);
    connect(session, &VantelSDK::AbstractSession::refreshed, requester, &VantelSDK::HttpApiRequester::authorized);
    connect(session, &VantelSDK::AbstractSession::error, requester, &VantelSDK::HttpApiRequester::authorizationError);
    connect(this, &ZivivodeManager::forceSessionTokenRefresh, session, &VantelSDK::AbstractSession::refresh);
    connect(session, &VantelSDK::AbstractSession::error, this,
            [this](const QString &errorMsg, VantelSDK::LoginError::Error errorCode) {
                emit authError(errorMsg, errorCode);
                setGamePending(false);
            });
}

// --- installation control ---------------------------------------------------------------------

void ZivivodeManager::setServerAnswerPath(const QString &path)
{
    m_serverAnswerPath = path;
}

bool ZivivodeManager::haveServerAnswerFile()
{
    return !m_serverAnswerPath.isEmpty();
}

void ZivivodeManager::setActionType(ZivivodeManager::ACTION_TYPE type)
{
    m_actionType = type;
}

bool ZivivodeManager::finishAfterAutoUpdate()
{
    return m_finishAfterAutoUpdate;
}

void ZivivodeManager::startLoad(bool repair, bool autoUpdate)
{
    Q_UNUSED(repair)
    Q_UNUSED(autoUpdate)
    logUnavailable("startLoad", Downloads);
    emit loadingFailed(notAvailableText(), false);
}

void ZivivodeManager::startLoad(bool repair)
{
    startLoad(repair, false);
}

void ZivivodeManager::pauseLoad()
{
    logUnavailable("pauseLoad", Downloads);
}

void ZivivodeManager::resumeLoad()
{
    logUnavailable("resumeLoad", Downloads);
}

void ZivivodeManager::stopLoad()
{
    // No load can run without the download controller, so there is nothing to stop there.
    setPhase(QString());
    m_actionInProgress = false;
    emit actionInProgressChanged(false);
}

void ZivivodeManager::checkUpdates()
{
    logUnavailable("checkUpdates", Games);
}

bool ZivivodeManager::hasUpdates(qlonglong gameId, QString regionCode)
{
    Q_UNUSED(gameId)
    Q_UNUSED(regionCode)
    logUnavailable("hasUpdates", Games);
    return false;
}

void ZivivodeManager::startCheckUpdateTimer()
{
    m_checkUpdateTimer.start(config()->checkUpdateInterval());
}

void ZivivodeManager::resetCheckUpdateTimer()
{
    m_checkUpdateTimer.stop();
    startCheckUpdateTimer();
}

void ZivivodeManager::stopCheckUpdateTimer()
{
    m_checkUpdateTimer.stop();
}

void ZivivodeManager::onCheckUpdateTimeout()
{
    if (config()->isSteamGameUpdatesDisabled())
        return;
    // A check needs an installed, owned current game, which only the games controller knows: with
    // none, there is nothing to check until the next tick.
    startCheckUpdateTimer();
}

bool ZivivodeManager::isEnoughSpace(QString path, qlonglong needSpace)
{
    const QString target = QDir::isRelativePath(path) ? QDir::currentPath() : path;
    return VantelSDK::VUtils::isEnoughSpace(target, needSpace);
}

bool ZivivodeManager::getAccessToDirectory(QString path)
{
    if (VantelSDK::VUtils::IsElevated() || !VantelSDK::VUtils::checkAccessToWrite(path))
        return VantelSDK::VUtils::changeACL(path);
    return true;
}

QString ZivivodeManager::processesRunningInGameFolder()
{
    logUnavailable("processesRunningInGameFolder", Games);
    return QString();
}

int ZivivodeManager::processesRunningInGameFolderCount(QString str)
{
    return str.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).size();
}

void ZivivodeManager::removeAllGameTempPaths()
{
    if (m_actionInProgress)
        return;
    logUnavailable("removeAllGameTempPaths", Uninstalling);
}

void ZivivodeManager::uninstallAllGames()
{
    qCInfo(lcZivivodeManager) << "Start remove all games";
    logUnavailable("uninstallAllGames", Uninstalling);
    qCInfo(lcZivivodeManager) << "Finished removing all games";
}

void ZivivodeManager::setP2pEnabled(bool p2pEnabled)
{
    settings()->setP2pEnabled(p2pEnabled);
    logUnavailable("setP2pEnabled", Downloads);
}

void ZivivodeManager::setGamePaths(QString gamePaths)
{
    Q_UNUSED(gamePaths)
    logUnavailable("setGamePaths", Games);
}

QString ZivivodeManager::gamePath()
{
    logUnavailable("gamePath", Games);
    return QString();
}

bool ZivivodeManager::gameInstalled()
{
    logUnavailable("gameInstalled", Games);
    return false;
}

void ZivivodeManager::sleepZivivode()
{
    if (m_phase.isEmpty())
        return;
    if (settings()->p2pEnabled())
        logUnavailable("sleepZivivode", Downloads);
    else
        stopLoad();
}

void ZivivodeManager::wakeUpZivivode()
{
    if (!m_phase.isEmpty() && settings()->p2pEnabled())
        logUnavailable("wakeUpZivivode", Downloads);
}

QString ZivivodeManager::getCurrentGameDefaultPath(QString drive)
{
    Q_UNUSED(drive)
    // There is no current game without the games controller.
    return QString();
}

QString ZivivodeManager::getCurrentGameFolderName()
{
    return QString();
}

QString ZivivodeManager::getAvailableDiskSpaceText(QString path)
{
    Q_UNUSED(path)
    logUnavailable("getAvailableDiskSpaceText", Downloads);
    return QString();
}

QString ZivivodeManager::getTotalDiskSpaceText(QString path)
{
    Q_UNUSED(path)
    logUnavailable("getTotalDiskSpaceText", Downloads);
    return QString();
}

bool ZivivodeManager::needElevate()
{
    return m_needElevate;
}

// --- play -------------------------------------------------------------------------------------

void ZivivodeManager::setGameArguments(const QVariantMap &arguments)
{
    m_gameArguments = arguments;
}

void ZivivodeManager::setAdditionalGameArguments(const QStringList &arguments)
{
    m_additionalGameArguments = arguments;
}

QString ZivivodeManager::gameArgumentName(const QJsonObject &gameArguments, const QString &key,
                                          const QString &defaultName)
{
    const QJsonValue value = gameArguments.value(key);
    if (value.isUndefined() || value.isNull())
        return defaultName;
    return value.toString();
}

void ZivivodeManager::startGame()
{
    if (m_gameProcessIsActive || m_gamePending)
        return;
    Game *game = m_gamesController->currentGame();
    if (game && game->gameType() == Vantel::GameTypeWrapper::Web) {
        auto *webGame = qobject_cast<WebGame *>(game);
        if (!webGame) {
            qCCritical(lcZivivodeManager) << "Fail cast from Game to WebGame";
            return;
        }
        m_webEngineProcess->start(webGame->config(), webGame->name());
        return;
    }
    logUnavailable("startGame", Games);
    emit foundGameClientFileFailed(notAvailableText());
}

void ZivivodeManager::startCheckGameProcessStateTimer()
{
    m_processStateTimer.start(ProcessStateIntervalMs);
}

void ZivivodeManager::stopCheckGameProcessStateTimer()
{
    m_processStateTimer.stop();
}

void ZivivodeManager::processStarted()
{
    if (!m_gameProcessIsActive)
        setGameProcessIsActive(true);
}

void ZivivodeManager::onProcessStateTimeout()
{
    if (m_gameProcess.state() == QProcess::NotRunning)
        emit gameUnexpectedlyStoped();
}

// --- store, social links, Steam overlay, restart ------------------------------------------------

void ZivivodeManager::redeemKey(QString key, QVariantList sku, qlonglong publisherProjectId)
{
    // Every call ends in redeemKeyFinished or redeemKeyFailed, a refused one inside the call.
    m_keyRedeemer->redeemKey(VantelSDK::KeyRedeemInfo(key, sku, publisherProjectId, settings()->languageCode()));
}

void ZivivodeManager::onRedeemKeyFinished(const VantelSDK::KeyRedeemError &error)
{
    if (error.code == VantelSDK::KeyRedeemError::NoError) {
        qCInfo(lcZivivodeManager) << "Redeem key success";
        // The game's access is refreshed by the games controller once it owns the store clients.
        VantelSDK::EventsTracker::instance().trackEvent(QStringLiteral("Store event"), QString(),
                                                        QStringLiteral("Redeem key successful"));
        emit redeemKeyFinished();
        return;
    }
    VantelSDK::ErrorInfo info;
    info.message = QStringLiteral("Failed redeem key");
    info.detailedMessage = error.message;
    info.component = QStringLiteral("monetization");
    VantelSDK::ErrorLogger::instance().logError(info);
    qCInfo(lcZivivodeManager).noquote() << "Redeem key failed! " + VantelSDK::redactSecrets(error.message);
    emit redeemKeyFailed(error.code);
}

QString ZivivodeManager::linkGameBuy()
{
    logUnavailable("linkGameBuy", Games);
    return QString();
}

bool ZivivodeManager::gameStoreEnabled()
{
    logUnavailable("gameStoreEnabled", Games);
    return false;
}

void ZivivodeManager::linkSocialNetwork(QString socialNetworkCode)
{
    qCDebug(lcZivivodeManager) << "Start linking social network, code: " << socialNetworkCode;
    const QString url = VantelSDK::UrlsManager::fillUrl(
        urls()->linkSocialNetworkUrl(), {socialNetworkCode, config()->loginProjectId(), settings()->accessKey()});
    QDesktopServices::openUrl(QUrl(url));
    emit socialNetworkLinkingSucceeded();
}

void ZivivodeManager::unlinkSocialNetwork(QString socialNetworkCode)
{
    const QUrl url(VantelSDK::UrlsManager::fillUrl(urls()->unlinkSocialNetworkUrl(), {socialNetworkCode}));
    // TLS is verified like every other request of the launcher.
    QNetworkReply *reply = VantelSDK::VNetworkAccessManager::getManager()->deleteResource(QNetworkRequest(url));
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        const QJsonObject body = QJsonDocument::fromJson(reply->readAll()).object();
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            const QString description = body.value(QStringLiteral("error")).toObject().value(QStringLiteral("description")).toString();
            qCWarning(lcZivivodeManager).noquote() << "Unlink social Network failed: " + VantelSDK::redactSecrets(description);
            emit socialNetworkUnlinkingFailed(tr("Could not unlink this social account. Please try again."));
            return;
        }
        qCDebug(lcZivivodeManager) << "Unlink Network Link finished";
        emit socialNetworkUnlinkingSucceeded();
    });
}

void ZivivodeManager::loadLinkedSocialNetworks()
{
    VantelSDK::HttpApiRequest *request = m_requester->get(QUrl(urls()->loadLinkedSocialNetworksUrl()));
    connect(request, &VantelSDK::HttpApiRequest::finished, this, [this, request](const QByteArray &data) {
        request->deleteLater();
        if (request->noErrors()) {
            qCDebug(lcZivivodeManager) << "Loading Link Social Networks finished";
            emit linkedSocialNetworksLoadingSucceeded(QJsonDocument::fromJson(data).array().toVariantList());
            return;
        }
        qCDebug(lcZivivodeManager).noquote() << "Loading Link Social Networks failed: "
                                             << QString::number(request->httpStatusCode()) + QLatin1Char(':')
                + request->httpReasonPhrase();
        emit linkedSocialNetworksLoadingFailed(request->httpReasonPhrase());
    });
}

void ZivivodeManager::runSteamApiCallback()
{
    m_steamCallbackTimer.start(SteamCallbackIntervalMs);
}

void ZivivodeManager::onMicroTxnAuthorizationResponseReceived(MicroTxnAuthorizationResponse_t *response)
{
    if (!response->authorized) {
        emit steamMicroTxnAuthorizationCanceled(QString());
        return;
    }
    const QString url = VantelSDK::UrlsManager::fillUrl(urls()->steamAuthResponseUrl(),
                                                        {QString::number(response->orderId)});
    VantelSDK::HttpApiRequest *request = m_requester->get(QUrl(url));
    connect(request, &VantelSDK::HttpApiRequest::finished, this, [request] {
        request->deleteLater();
        if (request->noErrors())
            qInfo() << "Send store orderId successfully";
        else
            qCritical().noquote() << "Send orderId failed: " + QString::number(request->httpStatusCode())
                    + QLatin1Char(':') + request->httpReasonPhrase();
    });
}

void ZivivodeManager::closeApplication()
{
    QCoreApplication::quit();
}

void ZivivodeManager::restartlauncher()
{
    qCInfo(lcZivivodeManager) << "Restart requested";
    m_restartRequested = true;
    QCoreApplication::quit();
}

QStringList ZivivodeManager::restartArguments(const QStringList &arguments)
{
    struct OneShot
    {
        const char *name;
        bool takesValue;
    };
    static const OneShot oneShots[] = {
        {"scheme", true}, {"updated", false}, {"uninstall_all_games", false}, {"test_unpack", true}};
    QStringList result;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        int dashes = 0;
        while (dashes < argument.size() && dashes < 2 && argument.at(dashes) == QLatin1Char('-'))
            ++dashes;
        QString name = argument.mid(dashes);
        if (name.startsWith(QLatin1String("vla_")))
            name = name.mid(4);
        const int equals = name.indexOf(QLatin1Char('='));
        const bool attached = equals >= 0;
        if (attached)
            name.truncate(equals);
        const OneShot *match = nullptr;
        if (dashes > 0) {
            for (const OneShot &oneShot : oneShots) {
                if (name == QLatin1String(oneShot.name))
                    match = &oneShot;
            }
        }
        if (!match) {
            result.append(argument);
            continue;
        }
        if (match->takesValue && !attached && i + 1 < arguments.size())
            ++i;
    }
    return result;
}
