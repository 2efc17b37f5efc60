/*
 * Creates the launcher's controllers, connects them to one another and to the page, and runs the
 * work that crosses them: start-up, games data, loads, the recovery of game folders, update checks
 * and the start of games. A load goes from startLoad() through DownloadController to
 * onLoadFinished(), onLoadFailed() or onLoadStopped(), with its target kept in m_load because the
 * current game may change meanwhile. What a load or a recovery leaves behind is judged by
 * decideGameEnd() and kept as a repair need, which startGame() obeys. A start of an installed game
 * goes from startGame() to startGameProcess(), often by way of a token refresh, and then to
 * runGameProcess().
 */
#include "zivivodemanager.h"

#include "app/launcherend.h"
#include "configuration/configurationreceiver.h"
#include "engine/enginelibrary.h"
#include "games/game.h"
#include "games/userattributesclient.h"
#include "metrics/metricssender.h"
#include "language/languagemanager.h"
#include "licenses/licensesmodel.h"
#include "licenses/logininfo.h"
#include "models/htmltabmodel.h"
#include "restoredsettings/restoredsettingscontroller.h"
#include "social/rtscontroller.h"
#include "system/sleepinhibitor.h"
#include "utils/zivivodeutils.h"
#include "web/browserlibrary.h"
#include "web/webengineprocess.h"
#include "web/webgame.h"
#include "web/webserver.h"
#include "windows/windowcontroller.h"

#include "jwt/qjsonwebtoken.h"
#include "session/abstractsession.h"

#include "analytics/eventstracker.h"
#include "config/configmanager.h"
#include "config/urlsmanager.h"
#include "analytics/eventstracker.h"
#include "client/vantelsteam.h"
#include "core/vapplication.h"
#include "logging/errorlogger.h"
#include "logging/loggederror.h"
#include "logging/logmanager.h"
#include "logging/redaction.h"
#include "network/httpapirequest.h"
#include "network/httpapirequester.h"
#include "network/vnetworkaccessmanager.h"
#include "os/gamefolderlock.h"
#include "os/ownfolder.h"
#include "os/updatejournal.h"
#include "os/vutils.h"
#include "settings/sdksettings.h"
#include "os/externalurl.h"
#include "os/childprocess.h"
#include "os/startenvironment.h"

#include <QCoreApplication>
#include <QTimer>
#include <QDir>
#include <QFutureWatcher>
#include <QFileInfo>
#include <QJsonArray>
#include <QLoggingCategory>
#include <QMetaMethod>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSet>
#include <QUrl>
#include <QtConcurrent>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

const char *const UninstallEvent = "Game Uninstallation Event";

// A file of the game that came over the network (a repair downloads the game file by file)
// carries no executable bit: the game's program gets it for each of owner, group and others who
// may read it. A link or anything but a regular file is left as it is.
void makeRunnable(const QString &program)
{
    // The check and the change use one descriptor, so the mode is set on the very file that was
    // examined even if the path is replaced in between. O_NOFOLLOW makes open() fail when the last
    // part of the path is a link.
    const int fd = ::open(QFile::encodeName(program).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && !(st.st_mode & S_IXUSR)) {
        // Shifting the read bits (0444) right by two gives the execute bits (0111) of the same
        // classes: 0644 becomes 0755 and 0640 becomes 0750. The mask 0777 leaves out the
        // set-user-id, set-group-id and sticky bits.
        const mode_t mode = (st.st_mode & 0777) | ((st.st_mode & 0444) >> 2);
        if (::fchmod(fd, mode) == 0) {
            qCInfo(lcZivivodeManager).noquote() << "The game's program was not executable; made it so:" << program;
        } else {
            // Kept before the log call, which may itself change errno.
            const int error = errno;
            qCWarning(lcZivivodeManager).noquote() << "The game's program is not executable and its mode could not be"
                                                   << "changed:" << program << "-" << qt_error_string(error);
        }
    }
    ::close(fd);
}

const char *const CheckingUpdates = "checking_updates";

// Event names of a load by moment and action type (INSTALLING, UPDATING, REPAIRING).
struct LoadEvent
{
    const char *moment;
    // trackLoadEvent() picks the pair by m_actionType - 1, so the pairs must stay in the order
    // INSTALLING, UPDATING, REPAIRING.
    const char *names[3][2]; // the analytics event, the event's name
};
const LoadEvent LoadEvents[] = {
    {"start",
     {{"StartGameInstallation", "Game installation start"},
      {"StartGameUpdating", "Game updating start"},
      {"StartGameRepainig", "Game repairing start"}}},
    {"finished",
     {{"GameInstallationFinished", "Game installation finished"},
      {"GameUpdatingFinished", "Game updating finished"},
      {"GameRepairingFinished", "Game repairing finished"}}},
    {"stopped",
     {{"GameInstallationStopped", "Game installation stopped"},
      {"GameUpdatingStopped", "Game updating stopped"},
      {"GameRepairingStopped", "Game repairing stopped"}}},
    {"failed",
     {{"GameInstallationFailed", "Game installation failed"},
      {"GameUpdatingFailed", "Game updating failed"},
      {"GameRepairingFailed", "Game repairing failed"}}},
};

// The folders on the way to `folder` that do not exist yet, `folder` first.
QStringList missingFolders(const QString &folder)
{
    // Climbs from the folder to the first thing that exists. If /games exists, /games/eu/game/
    // gives /games/eu/game and then /games/eu. The list is only meaningful before the folders are
    // created, so setGamePaths() asks for it ahead of its mkpath().
    QStringList missing;
    // Without the clean-up a trailing slash would make the first parent the same folder again.
    QString current = QDir::cleanPath(folder);
    while (!current.isEmpty()) {
        const QFileInfo info(current);
        // exists() follows links and is false for a link whose target is gone, yet the link
        // occupies the name, so it ends the climb too.
        if (info.exists() || info.isSymLink())
            break;
        missing << current;
        const QString parent = info.path();
        // The root is its own parent; the loop would not end there otherwise.
        if (parent == current)
            break;
        current = parent;
    }
    return missing;
}

// A text of the hub that a notice keeps: translated when the page shows it.
VantelSDK::TranslatableText shownLater(const char *source)
{
    // The context has to be the class name under which the QT_TR_NOOP texts of the hub are
    // collected, or no translation is found for them later.
    return VantelSDK::TranslatableText("ZivivodeManager", source);
}

} // namespace

// Creates the controllers and connects them as it goes. Qt calls the slots of a signal in the
// order in which they were connected, so the order of the connect calls below decides which
// handler sees a signal first. Moving connectWebCore() or one of the blocks changes what the page
// sees at the end of a load.
ZivivodeManager::ZivivodeManager(QObject *parent)
    : QObject(parent)
    , m_microTxnCallback(this, &ZivivodeManager::onMicroTxnAuthorizationResponseReceived)
{
    m_authManager = QSharedPointer<VantelSDK::AuthManager>(new VantelSDK::AuthManager);
    m_requester = QSharedPointer<VantelSDK::HttpApiRequester>(new VantelSDK::HttpApiRequester);
    // Requests held back for a free connection would go out after the launcher's end has begun,
    // once the replies ahead of them come: the end drops them, with the work that asked for them.
    LauncherEnd::instance()->track(this, "the requests waiting to be sent", [requester = m_requester] {
        requester->dropWaiting();
    });
    m_userSettings = std::make_shared<UserSettings>(UserSettings::DefaultName);

    m_htmlTabModel = new HtmlTabModel(config(), this);
    m_restoredSettingsController = QSharedPointer<RestoredSettingsController>(new RestoredSettingsController(this));

    qRegisterMetaType<ZivivodeManager::ACTION_TYPE>("ZivivodeManager::ACTION_TYPE");

    // Asked once, for the folder the launcher was started in; needElevate() returns this answer
    // for the whole run.
    m_needElevate = !VantelSDK::VUtils::checkAccessToWrite(QDir::currentPath());

    connect(m_authManager.data(), &VantelSDK::AuthManager::currentSessionChanged, this,
            &ZivivodeManager::onCurrentSessionChanged);
    m_steamCallbackTimer.setInterval(SteamCallbackIntervalMs);
    connect(&m_steamCallbackTimer, &QTimer::timeout, this, [] { SteamAPI_RunCallbacks(); });

    m_gamesController = new GamesController(m_requester, m_authManager, this);
    // Every game's play time is kept in the user attributes of its publisher project.
    m_gamesController->setUserAttributesFactory([requester = m_requester, authManager = m_authManager](Game *game) {
        // The game is the parent, so the client goes when the game goes. The factory holds its own
        // shared pointers to the requester and the authentication manager and so does not depend
        // on the hub's members.
        return new UserAttributesClient(requester, authManager, game);
    });
    emit gamesControllerChanged(m_gamesController);
    m_regionsController = new RegionsController(m_requester, this);
    emit regionsControllerChanged(m_regionsController);
    qCDebug(lcZivivodeManager) << "SET REGIONS CONTROLLER";
    m_pathController = new PathController(this);
    emit pathControllerChanged(m_pathController);
    m_uninstallController = new UninstallController(this);
    emit uninstallControllerChanged(m_uninstallController);
    m_systemRegionsController = new SystemRegionsController(this);
    emit systemRegionsControllerChanged(m_systemRegionsController);
    qCDebug(lcZivivodeManager) << "SET SYSTEM REGIONS CONTROLLER";
    m_licensesModel = new LicensesModel(this);
    emit licensesModelChanged(m_licensesModel);
    m_languageManager = new LanguageManager(this);
    m_configurationReceiver = new ConfigurationReceiver(this);
    m_maintenanceController = new MaintenanceController(m_requester, this);
    emit maintenanceControllerChanged(m_maintenanceController);
    m_loginInfo = new LoginInfo(this);
    m_downloadController = new DownloadController(m_requester, this);
    emit downloadControllerChanged(m_downloadController);
    m_webCore = new WebCore(m_requester, this);
    emit webCoreChanged(m_webCore);
    // Before the hub's own handlers: a stopped or failed first install then removes its leftovers
    // after the page has seen the load end.
    connectWebCore();
    m_sleepInhibitor = new SleepInhibitor(this);
    using DC = DownloadController;
    connect(m_downloadController, &DC::phaseChanged, this, &ZivivodeManager::onLoadPhaseChanged);
    connect(m_downloadController, &DC::appliedPatchCountChanged, this, &ZivivodeManager::appliedPatchCountChanged);
    connect(m_downloadController, &DC::gameDataChecked, this, &ZivivodeManager::onGameDataChecked);
    connect(m_downloadController, &DC::finished, this, &ZivivodeManager::onLoadFinished);
    connect(m_downloadController, &DC::error, this,
            [this](const QString &error, const QString &errorType, bool checkInternet) {
                // The flags must be in m_load before onLoadFailed() runs, because it copies m_load
                // and builds its verdict from that copy.
                m_load.refusedUnchanged = isRefusalBeforeChange(errorType);
                m_load.heldElsewhere = errorType == QLatin1String("GameFolderBusy");
                m_lastRefusalFinal = isFinalRefusal(errorType);
                onLoadFailed(error, checkInternet);
            });
    connect(m_downloadController, &DC::stopped, this, &ZivivodeManager::onLoadStopped);
    connect(m_downloadController, &DC::notEnoughSpace, this, &ZivivodeManager::onNotEnoughSpace);
    connect(m_downloadController, &DC::installActionsStarted, this, [this] { m_load.waitingForConsent = true; });
    connect(m_downloadController, &DC::installStepRefused, this, [this] { m_load.installerRefused = true; });
    connect(m_downloadController, &DC::gameFilesNotRestored, this, &ZivivodeManager::onGameFilesNotRestored);
    connect(m_downloadController, &DC::gameJournalRefused, this, &ZivivodeManager::onGameJournalRefused);
    connect(m_downloadController, &DC::movedGameFolderMarked, this, [this] { m_load.movedFolderMarked = true; });
    // The current game's repair need follows the game and its region.
    connect(m_gamesController, &GamesController::gameInstalledChanged, this, &ZivivodeManager::refreshRepairNeed);
    connect(m_gamesController, &GamesController::currentPublisherProjectIdChanged, this,
            &ZivivodeManager::refreshRepairNeed);
    // The starting value for refreshRepairNeed(), which announces only a need that differs from
    // the last one announced.
    m_announcedRepairNeed = repairNeed();
    // An update that did not end is put back before its game is offered.
    connect(m_gamesController, &GamesController::gameInstalledChanged, this, &ZivivodeManager::recoverCurrentGameFolder);
    connect(m_gamesController, &GamesController::currentPublisherProjectIdChanged, this,
            &ZivivodeManager::recoverCurrentGameFolder);
    // The first putting back waits for beginGameFolderRecovery().
    connect(m_downloadController, &DC::startInstallAction, this, [] {
        VantelSDK::EventsTracker::instance().trackEvent(QStringLiteral("Redist Event"), QStringLiteral("InstallAction"),
                                                        QStringLiteral("Redist install start"));
    });
    connect(m_downloadController, &DC::installActionsFinished, this, [] {
        VantelSDK::EventsTracker::instance().trackEvent(QStringLiteral("Redist Event"), QStringLiteral("InstallAction"),
                                                        QStringLiteral("Redist install finish"));
    });
    connect(m_downloadController, &DC::installActionsFailed, this, [] {
        VantelSDK::EventsTracker::instance().trackEvent(QStringLiteral("Redist Error"), QStringLiteral("InstallAction"),
                                                        QStringLiteral("Redist install failed"));
    });
    connect(m_downloadController, &DC::checkUpdatesFinished, this, &ZivivodeManager::onCheckUpdatesFinished);
    connect(m_downloadController, &DC::checkUpdatesFailed, this, &ZivivodeManager::onCheckUpdatesFailed);

    m_bannersReceiver = new BannersReceiver(m_requester, this);
    emit bannersReceiverChanged(m_bannersReceiver);
    // A game id that is not listed gives no game; the banners then get an empty package list
    // instead of the previous game's.
    connect(m_gamesController, &GamesController::currentGameIdChanged, this, [this](qlonglong gameId) {
        Game *game = m_gamesController->gameByID(static_cast<qulonglong>(gameId));
        m_bannersReceiver->onGameIdChanged(static_cast<qulonglong>(gameId), game ? game->packages() : QVariantList());
    });
    connect(m_gamesController, &GamesController::loadingVirtualItemsListFinished, m_bannersReceiver,
            &BannersReceiver::onStoreInfoloaded);
    connect(m_gamesController, &GamesController::getPackagesListFinished, m_bannersReceiver,
            &BannersReceiver::onPackagesListCreated);
    connect(m_languageManager, &LanguageManager::codeChanged, m_bannersReceiver, &BannersReceiver::onLocaleChanged);
    // Sizes and region names follow the interface language.
    connect(m_languageManager, &LanguageManager::codeChanged, this, [this](const QString &code) {
        m_downloadController->setLocale(LanguageManager::locale(code));
        m_regionsController->setLanguage(code);
    });

    m_webEngineProcess.reset(new Vantel::WebEngineProcess(this));
    connectWebGame();

    connectControllerSignals();

    connect(this, &ZivivodeManager::loadZivivodeConfigurationFinished, this,
            &ZivivodeManager::onLoadZivivodeConfigurationFinished);

    // Whether Steam game updates are disabled is known only once the project configuration is in,
    // so the periodic check looks at it on every tick.
    m_checkUpdateTimer.setSingleShot(true);
    // The timer fires once per start. The end of a check or of a load starts it again, so the
    // interval is counted from the last such end.
    connect(&m_checkUpdateTimer, &QTimer::timeout, this, &ZivivodeManager::onCheckUpdateTimeout);

    const auto showOwnedGamesOnly = [this] {
        // With a working home page the games list shows the owned games only. When that page is
        // off or has failed the list shows them all, so both properties call this again on a
        // change.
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

// Mirrors the running load or uninstallation into m_webCore as one game id, one status and one
// percentage. The download and the uninstallation share that percentage, so each progress signal
// is connected only while its own work runs.
void ZivivodeManager::connectWebCore()
{
    connect(this, &ZivivodeManager::publisherLogoUrlChanged, m_webCore, &WebCore::setPublisherLogo);
    connect(this, &ZivivodeManager::loadGamesDataFinished, this, &ZivivodeManager::updateWebCoreGames);
    connect(m_gamesController, &GamesController::gameInstalledChanged, this, &ZivivodeManager::updateWebCoreGames);
    connect(m_gamesController, &GamesController::checkGameAccessFinished, this, &ZivivodeManager::updateWebCoreGames);

    // The load in progress: the game the load was started for, its state and its percentage.
    using DC = DownloadController;
    connect(m_downloadController, &DC::started, this, [this] {
        // The connection of an earlier start is dropped first, or each further start would deliver
        // the same progress once more. Disconnecting a connection that was never made has no
        // effect.
        disconnect(m_webCoreDownloadProgress);
        m_webCore->setProgress(m_downloadController->progress());
        m_webCoreDownloadProgress = connect(m_downloadController, &DC::progressChanged, m_webCore, &WebCore::setProgress);
        // Normally the load's own game, which need not be the current one any more; the current
        // game stands in when the controller starts without a load of the hub.
        m_webCore->setCurrentGameId(m_load.running ? m_load.gameId : m_gamesController->currentGameId());
        m_webCore->setCurrentGameStatus(QStringLiteral("INSTALLING"));
    });
    const auto loadEnded = [this] {
        // Shared by the three ends of a load. Id -1 with status NONE says that no game is being
        // worked on.
        disconnect(m_webCoreDownloadProgress);
        m_webCore->setCurrentGameId(-1);
        m_webCore->setCurrentGameStatus(QStringLiteral("NONE"));
    };
    connect(m_downloadController, &DC::finished, this, loadEnded);
    connect(m_downloadController, &DC::error, this, loadEnded);
    connect(m_downloadController, &DC::stopped, this, loadEnded);
    connect(m_downloadController, &DC::paused, this,
            [this] { m_webCore->setCurrentGameStatus(QStringLiteral("PAUSED")); });

    connect(m_uninstallController, &UninstallController::uninstallStarted, this, [this] {
        disconnect(m_webCoreUninstallProgress);
        m_webCore->setProgress(0);
        // Set to 0 first and connected after that, so the bar does not begin at the percentage the
        // last load ended with.
        m_webCoreUninstallProgress = connect(m_uninstallController, &UninstallController::progressChanged, m_webCore,
                                             &WebCore::setProgress);
        m_webCore->setCurrentGameId(m_gamesController->currentGameId());
        m_webCore->setCurrentGameStatus(QStringLiteral("UNINSTALLING"));
    });
    connect(m_uninstallController, &UninstallController::uninstallFinished, this, [this] {
        disconnect(m_webCoreUninstallProgress);
        m_webCore->setCurrentGameId(-1);
        m_webCore->setCurrentGameStatus(QStringLiteral("NONE"));
    });
}

// Joins the controllers into a chain: a new current game makes the regions controller choose a
// region, and the new region goes on to the games controller, the uninstall controller and the
// home page.
void ZivivodeManager::connectControllerSignals()
{
    // The embedded browser's start is one long call on this thread: begun while the main window's
    // document compiles, it is not added to that window's creation, whose home page needs it.
    // (While the next window waits for the browser's start beside the first window, that start
    // comes on its own.)
    connect(WindowController::instance(), &WindowController::mainWindowPreparing, this, [this] {
        // webProfile() is called for its effect, the browser's start; the profile it returns is
        // not needed here.
        if (m_homePageEnabled && !WindowController::instance()->holdsNextWindow())
            webProfile();
    });
    connect(m_gamesController, &GamesController::currentGameIdChanged, m_regionsController,
            &RegionsController::onGameIdChanged);
    connect(m_gamesController, &GamesController::currentPublisherProjectIdChanged, m_uninstallController,
            &UninstallController::onPublisherIdChanged);
    // After the banners have dropped the old language's list. The news lists (the home page's and
    // the games') are not needed by the first window: a language set before that window is drawn
    // reaches them once it has been.
    connect(m_languageManager, &LanguageManager::codeChanged, this, [this] {
        if (m_newsWaitForFirstWindow)
            return;
        // Several language changes before the first window end in one refresh. The code is read
        // when that refresh runs, so it asks for the language set last.
        m_newsWaitForFirstWindow = true;
        WindowController::instance()->afterFirstWindow(this, [this] {
            m_newsWaitForFirstWindow = false;
            m_webCore->init();
            emit m_gamesController->localeChanged(m_languageManager->code());
        }, "the news in the language set");
    });
    connect(m_regionsController, &RegionsController::currentRegionChanged, this, [this](const Region &region) {
        m_gamesController->onRegionCodeChanged(region.regionCode());
        m_uninstallController->onRegionCodeChanged(region.regionCode());
        // The home page shows the current game in the region now chosen.
        updateWebCoreGames();
    });
    connect(m_uninstallController, &UninstallController::uninstallFinishedFor, this,
            &ZivivodeManager::onUninstallFinished);
    // Once, at the start: the first games list names the games whose entries are fitted.
    connect(m_gamesController, &GamesController::loadGamesListFinished, this, [this] {
        if (!m_menuEntriesFitted)
            fitMenuEntries();
    });
    connect(m_maintenanceController, &MaintenanceController::maintenanceInfoGetted, m_gamesController,
            &GamesController::setMaintenanceInfo);
    connect(m_uninstallController, &UninstallController::uninstallStarted, this, [] {
        VantelSDK::EventsTracker::instance().trackEvent(QLatin1String(UninstallEvent), QString(),
                                                        QStringLiteral("Game uninstall start"));
    });
    connect(m_uninstallController, &UninstallController::uninstallFinished, this, [] {
        VantelSDK::EventsTracker::instance().trackEvent(QLatin1String(UninstallEvent), QString(),
                                                        QStringLiteral("Game uninstall finished"));
    });
}

// Works for the project and region that were uninstalled, which may differ from those shown by the
// time the removal ends. The controller's setters act on the current game, so they are used only
// when both match; otherwise the settings of that one installation are changed directly.
void ZivivodeManager::onUninstallFinished(qlonglong publisherProjectId, const QString &regionCode)
{
    // Nothing of the game is left to repair.
    setRepairNeed(publisherProjectId, regionCode, RepairNotNeeded);
    if (publisherProjectId == m_gamesController->currentPublisherProjectId()
        && regionCode == m_gamesController->regionCode()) {
        m_gamesController->setGameInstalled(false);
        m_gamesController->setGameHasUpdates(false);
    } else {
        // The player chose another game or region while this one was uninstalled: its own keys go.
        settings()->setGameInstalled(publisherProjectId, regionCode, false);
        settings()->removeGamePath(publisherProjectId, regionCode);
    }
    keepMenuEntryWithout(publisherProjectId, regionCode);
}

// Takes the region out of the installed ones itself, so the result does not depend on whether the
// settings have dropped the installed flag yet.
void ZivivodeManager::keepMenuEntryWithout(qlonglong publisherProjectId, const QString &regionCode)
{
    QStringList installed = settings()->installedRegions(publisherProjectId);
    installed.removeAll(regionCode);
    keepMenuEntryOn(publisherProjectId, installed);
}

// Adds the region of a running load of the same project, which is not installed yet. If "eu" is
// uninstalled while "us" is loading, the installed list is empty but the entry is kept for "us".
void ZivivodeManager::keepMenuEntryOn(qlonglong publisherProjectId, QStringList regions)
{
    if (m_load.running && m_load.publisherProjectId == publisherProjectId && !regions.contains(m_load.regionCode))
        regions.append(m_load.regionCode);
    m_gamesController->keepGameShortCutOn(publisherProjectId, regions);
}

void ZivivodeManager::fitMenuEntries()
{
    QSet<qlonglong> projects;
    for (const Game *game : m_gamesController->allGamesModel()->rawList()) {
        // Set inside the loop on purpose of the rule that an empty list does not count: the flag
        // stays false then and the next games list is tried.
        m_menuEntriesFitted = true;
        const qlonglong project = game->publisherProjectId();
        // Games may share a publisher project, and the entry belongs to the project, so it is
        // fitted once for the first of them.
        if (!projects.contains(project)) {
            projects.insert(project);
            keepMenuEntryOn(project, settings()->installedRegions(project));
        }
    }
}

void ZivivodeManager::onGameRegionRequested(qint64 gameId, const QString &regionCode)
{
    // Other games may still change their region meanwhile; only the page of the game being loaded
    // stays where the load writes.
    if (m_load.running && m_load.gameId == gameId) {
        qCInfo(lcZivivodeManager).noquote() << "Game" << gameId << "is being loaded: its page keeps the load's region";
        return;
    }
    m_regionsController->requestRegion(gameId, regionCode);
}

// A version set in the configuration replaces the built-in one here, while versionFull() keeps
// returning the built-in one.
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

// Emits even when the value is the same, so listeners must bear a repeated signal.
void ZivivodeManager::setActionInProgress(bool actionInProgress)
{
    m_actionInProgress = actionInProgress;
    emit actionInProgressChanged(m_actionInProgress);
}

bool ZivivodeManager::canStartLoad() const
{
    return m_downloadController->canStartLoad();
}

void ZivivodeManager::setCanStartLoad(bool canStartLoad)
{
    m_downloadController->setCanStartLoad(canStartLoad);
    emit canStartLoadChanged();
}

// Takes ownership of the inhibitor, which must not be null. Whether sleep was held off is read
// before the old object is deleted, and the new one takes over that hold, also when a load runs
// that the old one did not cover.
void ZivivodeManager::setSleepInhibitor(SleepInhibitor *inhibitor)
{
    const bool held = m_sleepInhibitor && m_sleepInhibitor->isHeld();
    delete m_sleepInhibitor;
    m_sleepInhibitor = inhibitor;
    m_sleepInhibitor->setParent(this);
    if (held || m_load.running)
        m_sleepInhibitor->acquire(QStringLiteral("A game is being installed"));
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

// The settings are written before the signal goes out, so a listener that reads them there finds
// the new state.
void ZivivodeManager::setGameProcessIsActive(bool active)
{
    settings()->setGameStarted(active);
    m_gameProcessIsActive = active;
    emit GameProcessIsActiveChanged(active);
}

// Pending covers the time from the click on Play until the process is started or the attempt has
// failed, including the wait for a fresh token. startGame() refuses a second click during it.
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
    // The configuration may be asked for again after a failure. Qt::UniqueConnection keeps a
    // repeated call from running the handlers twice for one answer.
    connect(m_configurationReceiver, &ConfigurationReceiver::loadZivivodeConfigurationFinished, this,
            &ZivivodeManager::onConfigurationReceived, Qt::UniqueConnection);
    connect(m_configurationReceiver, &ConfigurationReceiver::loadZivivodeConfigurationFailed, this,
            &ZivivodeManager::onConfigurationFailed, Qt::UniqueConnection);
    m_configurationReceiver->loadProjectConfiguration();
}

// The order matters: the languages must be known before setAppLanguage() can choose among them,
// and the home page fields must be set before the last signal, whose handler starts the web server
// depending on m_homePageEnabled.
void ZivivodeManager::onConfigurationReceived()
{
    m_configurationDocument = m_configurationReceiver->configurationDocument();

    m_languageManager->setLanguages(m_configurationReceiver->locales());
    setAppLanguage(QString());

    m_homePageEnabled = m_configurationReceiver->homePageEnabled();
    emit homePageEnabledChanged();

    // A project with its own home page build uses that build's link; otherwise the template's link
    // is taken.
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
        // The name is used in folder names, so it is cleaned first. When nothing of it is left,
        // the project id takes its place.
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
    // The language is settled before tr() builds the message below, so the page can show the
    // failure in the user's language even without a configuration.
    m_languageManager->setLanguages(QVariantList{0});
    setAppLanguage(QString());
    emit loadZivivodeConfigurationFailed(
        tr("Could not connect to the server. Please check your internet connection and try again."));
}

void ZivivodeManager::onLoadZivivodeConfigurationFinished()
{
    // The configuration can arrive more than once, but the server is made once and then kept.
    if (!m_homePageEnabled || m_webServer)
        return;
    m_webServer = new WebServer(this);
    // Connected before start(), so a port that is announced during the start still reaches
    // m_webCore.
    connect(m_webServer, &WebServer::serverPortChanged, m_webCore, &WebCore::setPort);
    m_webServer->start();
    m_webServer->registerObject(QStringLiteral("core"), m_webCore);
}

void ZivivodeManager::updateWebCoreGames()
{
    // What each installed game's page offers in place of Play, in the region the game is kept
    // in: REPAIR while its files must be restored, UPDATE while an update that may not be skipped
    // is known.
    QMap<qint64, WebCore::InstalledAction> actions;
    const QList<Game *> games = m_gamesController->allGamesModel()->rawList();
    for (const Game *game : games) {
        const qlonglong project = game->publisherProjectId();
        // The region comes from the settings for each project, not from the region shown, since
        // this loop covers games that are not on the screen.
        const QString region = settings()->regionCode(project);
        if (!settings()->gameInstalled(project, region))
            continue;
        // Repair is tested first, so a game that is due for both gets Repair. An installed game
        // without an entry keeps Play, as does one whose known update may be skipped.
        if (repairNeedOf(project, region) == RepairRequired)
            actions.insert(game->id(), WebCore::InstalledAction::Repair);
        else if (!game->canSkipUpdate() && m_gamesController->gamesModel()->gameHasUpdates(game->id(), region))
            actions.insert(game->id(), WebCore::InstalledAction::Update);
    }
    m_webCore->setGamesModel(m_gamesController->allGamesModel()->getGameList().toList(),
                             m_regionsController->regionsByGame(), actions);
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

// An empty code means choose: the saved language, else the system's, else the first of the list
// when that one is not available. A given code wins over this: with "en" in use and "de" asked
// for, "en" is settled first, then "de" differs from it, is saved and is announced by
// newLanguageSet().
void ZivivodeManager::setAppLanguage(QString code)
{
    QString current = m_languageCode;
    if (code.isEmpty())
        current = settings()->languageCode();
    // Reached by a first run with nothing saved, and by a call with a code before a language was
    // ever set.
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

// The document is empty until a configuration was received in this run; the cache of an earlier
// run is then left as it is.
void ZivivodeManager::writeCache()
{
    if (!m_configurationDocument.isEmpty())
        m_configurationReceiver->writeCache(m_configurationDocument);
    settings()->settingsSync();
}

// Reads the publisher_id claim out of the token's payload. A token that cannot be parsed gives an
// empty string, which setMerchantIdFromJwt() takes as a reason to keep the id it has.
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
    // Games list, then regions, then game access (and the language); a new load replaces one
    // under way, and the launcher's end drops the steps not taken yet.
    if (!LauncherEnd::instance()->track(this, "the games data", [this] { clearGamesDataConnections(); }))
        return;
    if (!config()->useVantelLogin())
        m_authManager->tryGetMarketingPayloadOtp();
    // Connections of a load still under way are dropped first, so its answers cannot drive the new
    // load's steps a second time.
    clearGamesDataConnections();
    // Each step has one connection for success and one for failure, and either drops the whole set
    // before it goes on. A later loadGamesListFinished, such as that of updateGamesData(),
    // therefore does not start the regions step again. The request itself is sent last, so an
    // answer given inside the call is heard.
    m_gamesDataConnections
        << connect(
               m_gamesController, &GamesController::loadGamesListFinished, this,
               [this] {
                   // The games step is over; the set is now free for the two connections of the
                   // regions step.
                   clearGamesDataConnections();
                   m_gamesDataConnections
                       << connect(m_regionsController, &RegionsController::loadRegionsListFinished, this,
                                  [this] { requestGamesAccess(); }, Qt::DirectConnection)
                       << connect(m_regionsController, &RegionsController::loadRegionsListFailed, this,
                                  [this](const QString &message) {
                                      onGamesDataStepFailed(QStringLiteral("Failed get regions list"), message);
                                  },
                                  Qt::DirectConnection);
                   m_regionsController->loadRegionsList(m_gamesController->allGamesModel()->rawList());
               },
               Qt::DirectConnection)
        << connect(m_gamesController, &GamesController::loadGamesListFailed, this,
                   [this](const QString &message) { onGamesDataStepFailed(QStringLiteral("Failed get games list"), message); },
                   Qt::DirectConnection);
    m_gamesController->loadGamesList();
}

// The last step of loadGamesData(). The language is settled again before loadGamesDataFinished()
// goes out, so its listeners already work with the chosen one.
void ZivivodeManager::requestGamesAccess()
{
    clearGamesDataConnections();
    m_gamesDataConnections
        << connect(m_gamesController, &GamesController::checkGameAccessFinished, this,
                   [this] {
                       clearGamesDataConnections();
                       setAppLanguage(QString());
                       emit loadGamesDataFinished();
                   },
                   Qt::DirectConnection)
        << connect(m_gamesController, &GamesController::checkGameAccessFailed, this,
                   [this] {
                       onGamesDataStepFailed(QStringLiteral("Failed get game access data"),
                                             tr("Could not get your game access details. Please try again."));
                   },
                   Qt::DirectConnection);
    m_gamesController->requestGamesOwnership(m_gamesController->allGamesModel()->rawList());
}

void ZivivodeManager::clearGamesDataConnections()
{
    for (const QMetaObject::Connection &connection : qAsConst(m_gamesDataConnections))
        disconnect(connection);
    m_gamesDataConnections.clear();
}

// Ends the chain at whichever step failed: with the connections gone, no later answer can lead on
// to loadGamesDataFinished(). logReason goes into the log collection and message to the page.
void ZivivodeManager::onGamesDataStepFailed(const QString &logReason, const QString &message)
{
    clearGamesDataConnections();
    VantelSDK::LogManager::instance(false).collectLogs(logReason);
    emit loadGamesDataFailed(message);
}

void ZivivodeManager::updateGamesData()
{
    // One pair of one-shot connections serves every refresh that is under way.
    if (m_updateGamesDataConnections.isEmpty()) {
        // Fetches the games list alone, without regions or access. If two refreshes overlap, the
        // second finds the pair in place and adds none, so the first answer ends the wait of both
        // with a single signal.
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
    // Dropped before the signals below, whose listeners may ask for another refresh and must then
    // find the list empty to get a new pair.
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
    // Opens the store of the new user; an empty id opens the default one. A play-time tracker that
    // still holds the old store keeps it alive through its shared pointer, so time it adds later
    // stays with the user who played.
    m_userSettings = std::make_shared<UserSettings>(userId);
    m_gamesController->setUserSettings(m_userSettings);
}

// --- log-out ----------------------------------------------------------------------------------

void ZivivodeManager::logOut()
{
    m_maintenanceController->stopTrackingMaintenanceStatus();
    m_maintenanceController->checkMaintainingIsActive();
    // The load is stopped while the games are still listed, since stopLoad() resets the installing
    // game through the games controller, whose models are cleared further down.
    stopLoad();
    m_actionInProgress = false;
    emit actionInProgressChanged(false);
    settings()->setLogin(QString());
    settings()->setUserId(QString());
    settings()->setRememberMe(false);
    m_gamesController->clearGamesModels();
    m_gamesController->resetCurrentGame();
    RTSController::instance()->deinitConnection();
    m_authManager->logout();
    emit loggedOut();
}

// --- session wiring ---------------------------------------------------------------------------

void ZivivodeManager::onCurrentSessionChanged()
{
    // Wires each new session to the requester and the hub. There may be no session, for example
    // after a log-out, and then there is nothing to connect.
    VantelSDK::AbstractSession *session = m_authManager->CurrentSession();
    if (!session)
        return;
    // What the session still reports once the launcher's end has begun (a sign-in whose answer
    // comes in the clean-up) is dropped, so that nothing follows it.
    if (!LauncherEnd::instance()->track(session, "the session's reports", [session] { session->blockSignals(true); }))
        session->blockSignals(true);
    // The connections end with the session object.
    VantelSDK::HttpApiRequester *requester = m_requester.data();
    // The refresh circle: a request that needs authorization asks the session for a new token, and
    // the session's answer lets the requester go on or makes it give up.
    connect(requester, &VantelSDK::IHttpApiRequester::authorizationRequest, session, &VantelSDK::AbstractSession::refresh);
    connect(session, &VantelSDK::AbstractSession::refreshed, requester, &VantelSDK::HttpApiRequester::authorized);
    connect(session, &VantelSDK::AbstractSession::error, requester, &VantelSDK::HttpApiRequester::authorizationError);
    connect(this, &ZivivodeManager::forceSessionTokenRefresh, session, &VantelSDK::AbstractSession::refresh);
    // This runs at every refresh of the token, also one that a request caused. startGameProcess()
    // returns unless a start is pending, which keeps such refreshes from starting a game.
    connect(session, &VantelSDK::AbstractSession::refreshed, this, &ZivivodeManager::startGameProcess);
    connect(session, &VantelSDK::AbstractSession::error, this,
            [this](const QString &errorMsg, VantelSDK::LoginError::Error errorCode) {
                emit authError(errorMsg, errorCode);
                // The refresh that a game start waited for has failed. Without this the start
                // would stay pending and startGame() would refuse every later click.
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

// What the running load does, with repair before update before install; NONE when no load runs. It
// reads m_load and not m_actionType, which can be set before a load begins.
int ZivivodeManager::loadAction() const
{
    if (!m_load.running)
        return NONE;
    return m_load.repair ? REPAIRING : m_load.update ? UPDATING : INSTALLING;
}

bool ZivivodeManager::finishAfterAutoUpdate()
{
    return m_finishAfterAutoUpdate;
}

// Refusals come first and leave m_load as it was. Then the target is recorded, the game is marked
// as installing and the page is told, and only after that does the download controller begin, so
// its signals find everything in place. A refusal is reported by loadingFailed(), except when
// another load runs: that one's own signals go on.
void ZivivodeManager::startLoad(bool repair, bool autoUpdate)
{
    Game *game = m_gamesController->currentGame();
    if (!game) {
        qCWarning(lcZivivodeManager) << "startLoad: there is no current game";
        m_lastLoadRefused = false;
        emit loadingFailed(tr("Select a game first."), false, RepairNotNeeded, repair, false, QStringList(),
                           NoRepairCause);
        return;
    }
    if (m_load.running) {
        // One load at a time: the running one goes on.
        qCWarning(lcZivivodeManager) << "startLoad: a load runs already";
        return;
    }
    // An answer file given by setServerAnswerPath() goes past this switch, since the load then
    // starts from the file.
    if (m_serverAnswerPath.isEmpty() && config()->isSteamGameUpdatesDisabled()) {
        // The controller starts nothing then: the page that waits for the load hears why.
        qCInfo(lcZivivodeManager) << "startLoad: game updates are disabled by the configuration";
        m_lastLoadRefused = false;
        emit loadingFailed(tr("Game installs and updates are turned off in this launcher."), false, RepairNotNeeded, repair,
                           false, QStringList(), NoRepairCause);
        return;
    }
    const qlonglong projectId = game->publisherProjectId();
    // A new target also clears what the last load noted, such as files not put back or a refused
    // installer; those notes would otherwise count against this one.
    m_load = LoadTarget();
    m_load.running = true;
    m_load.publisherProjectId = projectId;
    // The region is fixed here. The user may show another game or region while the load runs, so
    // the later handlers take project and region from m_load.
    m_load.regionCode = settings()->regionCode(projectId);
    m_load.gameId = game->id();
    m_load.repair = repair;
    // An installed game counts as updated even when the action type says otherwise. With
    // INSTALLING set and the region installed already, this is true, and a failure is then treated
    // as that of an update.
    m_load.update = !repair && (m_actionType == UPDATING || settings()->gameInstalled(projectId, m_load.regionCode));
    // The reason kept for this folder belongs to an earlier load and must not explain a journal
    // that this one leaves.
    m_loadEndReasons.remove(QDir::cleanPath(settings()->gamePath(projectId, m_load.regionCode)));
    // This load may be cut short: a mark it leaves then is the launcher's end's.
    settings()->setGameWholeWriteTold(projectId, m_load.regionCode, false);
    m_load.overUnfinishedInstall = !repair && !m_load.update
        && PathController::holdsUnfinishedInstall(settings()->gamePath(projectId, m_load.regionCode));
    if (m_load.overUnfinishedInstall)
        qCInfo(lcZivivodeManager) << "The install goes on from what an earlier one left in the game folder";

    m_sleepInhibitor->acquire(QStringLiteral("A game is being installed"));
    m_gamesController->setIsGameInstalling(game, m_load.regionCode, true);
    m_finishAfterAutoUpdate = autoUpdate;
    m_actionInProgress = true;
    emit loadingStarted();
    emit actionInProgressChanged(true);
    trackLoadEvent("start", QVariantMap{{QStringLiteral("repair"), repair}});

    const QString region = m_load.regionCode;
    const bool update = m_actionType == UPDATING;
    // Captures the project, region and kinds by value, as it may run long after this call, when
    // another game is current.
    const auto begin = [this, projectId, region, repair, update] {
        if (!m_serverAnswerPath.isEmpty())
            m_downloadController->startFromFile(projectId, region, m_serverAnswerPath);
        else
            m_downloadController->start(settings()->gamePath(projectId, region), settings()->gameTempPath(projectId, region),
                                        QString::number(projectId), region, repair, update);
    };
    if (m_uninstallController->isBusy()) {
        // Files of an earlier load or uninstallation are being removed: the load would race the
        // removal, so it begins once that is over (a stop meanwhile cancels it).
        qCInfo(lcZivivodeManager) << "startLoad: the load waits until the removal of game files is over";
        // The connection is kept as a member so that stopLoad() and endLoad() can cut it.
        // busyChanged also comes when a removal begins, hence the second look at isBusy().
        m_pendingLoadStart = connect(m_uninstallController, &UninstallController::busyChanged, this, [this, begin] {
            if (m_uninstallController->isBusy())
                return;
            disconnect(m_pendingLoadStart);
            if (m_load.running)
                begin();
        });
    } else {
        begin();
    }
    if (settings()->needCreateShortCut())
        m_gamesController->createGameShortCut();
}

void ZivivodeManager::startLoad(bool repair)
{
    startLoad(repair, false);
}

void ZivivodeManager::pauseLoad()
{
    // Keeps this pause apart from one made for the system's sleep: wakeUpZivivode() goes on only
    // with a load that the sleep has paused.
    m_load.pausedByUser = true;
    m_downloadController->pause();
}

void ZivivodeManager::resumeLoad()
{
    m_load.pausedByUser = false;
    m_load.pausedForSleep = false;
    // Resuming is the user's answer to the installers' question, so the load no longer counts as
    // waiting for it and a later sleep may pause it.
    m_load.waitingForConsent = false;
    m_downloadController->resume();
}

// Also serves a load that has already ended for lack of space: m_load still names its game then,
// because running is cleared without the other fields. In both cases the phase, the flags and the
// hold on the system's sleep are reset here, without waiting for the controller's stopped signal.
void ZivivodeManager::stopLoad()
{
    // A first install the disk could not take is given up: what it left goes.
    if (!m_load.running && m_load.firstInstallRefusedForSpace) {
        m_load.firstInstallRefusedForSpace = false;
        removeLoadLeftovers(true);
        keepMenuEntryWithout(m_load.publisherProjectId, m_load.regionCode);
    }
    // A load that still waits for a removal of files has not reached the controller; cutting this
    // connection is what cancels it.
    disconnect(m_pendingLoadStart);
    // A load stops even before its first phase (while the update service is asked).
    if (!m_phase.isEmpty() || m_load.running)
        m_downloadController->stop();
    m_phase.clear();
    // The installed flag stays as it was before the load (and announced), whichever game is
    // current now.
    m_gamesController->resetGameInstalling();
    emit phaseChanged(m_phase);
    m_actionInProgress = false;
    emit actionInProgressChanged(false);
    m_sleepInhibitor->release();
}

// Sends one event to each of two trackers, with names taken from LoadEvents by moment and action
// type. It must run before endLoad(), which sets the action type back to NONE and would make this
// return at once.
void ZivivodeManager::trackLoadEvent(const char *moment, const QVariantMap &data, const QString &error)
{
    if (m_actionType < INSTALLING || m_actionType > REPAIRING)
        return;
    for (const LoadEvent &event : LoadEvents) {
        if (qstrcmp(event.moment, moment) != 0)
            continue;
        // Subtracting one maps INSTALLING to the first pair, which holds as long as the three
        // action types are the values 1, 2 and 3.
        const char *const *names = event.names[m_actionType - 1];
        VantelSDK::EventsTracker &tracker = VantelSDK::EventsTracker::instance();
        tracker.trackVantelEvent(QString::fromLatin1(names[0]), data);
        const bool failed = qstrcmp(moment, "failed") == 0;
        // The error text can carry parts of requests, so it is redacted before it leaves the
        // launcher.
        tracker.trackEvent(failed ? QStringLiteral("Game Installation Error") : QStringLiteral("Game Installation Event"),
                           failed ? VantelSDK::redactSecrets(error) : QString(), QString::fromLatin1(names[1]));
    }
}

// Marks the load as over and lets the system sleep again. The project, region and notes stay in
// m_load, so handlers that come later can still tell which game it was. Callers that need the
// action type must read it before this call.
void ZivivodeManager::endLoad()
{
    if (m_actionType >= INSTALLING && m_actionType <= REPAIRING)
        m_actionType = NONE;
    disconnect(m_pendingLoadStart);
    m_load.running = false;
    m_load.pausedByUser = false;
    m_load.pausedForSleep = false;
    m_load.waitingForConsent = false;
    m_sleepInhibitor->release();
}

void ZivivodeManager::onLoadPhaseChanged(const QString &phase)
{
    qCDebug(lcZivivodeManager).noquote() << "[ZivivodeManager] Phase: " + phase;
    setPhase(phase);
}

void ZivivodeManager::onGameDataChecked(bool needGameUpdate)
{
    m_needGameUpdate = needGameUpdate;
    emit gameUpdatesChecked(needGameUpdate);
    // The load goes on when the controller may start it. Otherwise this check was all there was to
    // do, and the progress shown by the page ends here.
    if (m_downloadController->canStartLoad())
        return;
    m_actionInProgress = false;
    emit actionInProgressChanged(false);
    // Nothing is transferred: the load ends here, and no installation runs any more.
    if (needGameUpdate && m_load.running) {
        m_load.running = false;
        m_sleepInhibitor->release();
        m_gamesController->resetGameInstalling();
    }
}

// Everything after endLoad() works on the copy of the target. The installed flag is set before
// needAfterSuccess() and updateWebCoreGames() run, since both the need and the page's actions
// count only for an installed game.
void ZivivodeManager::onLoadFinished()
{
    trackLoadEvent("finished", QVariantMap{{QStringLiteral("success"), true}});
    const LoadTarget load = m_load;
    forgetWholeGameNotice(load);
    endLoad();
    qCDebug(lcZivivodeManager) << "Finished!";
    m_actionInProgress = false;
    emit actionInProgressChanged(false);
    // A negative project id means that m_load names no game; then only the signals go out.
    if (load.publisherProjectId >= 0) {
        // The game the load was started for, even when the current game changed meanwhile: the
        // games controller marks the installing game.
        m_gamesController->setGameInstalled(true);
        // The controller's setter acts on the current game. For a load whose game is no longer
        // shown, the flag is set in the model by game id and region.
        if (isLoadCurrent(load))
            m_gamesController->setGameHasUpdates(false);
        else
            m_gamesController->gamesModel()->setGameHasUpdates(load.gameId, load.regionCode, false);
        m_uninstallController->removeTempPathAsyncFor(load.publisherProjectId, load.regionCode);
        // A repair writes the files as they come over the network, without their modes: the game's
        // program gets its executable bit back, so that the repair mends a game that could not start.
        if (load.repair && isLoadCurrent(load)) {
            // currentGameExecutable() resolves the program of the current game, which is why the
            // condition above requires the load's game to be the current one.
            const QString program = currentGameExecutable();
            if (!program.isEmpty())
                makeRunnable(program);
        }
        // The game is whole and current: no repair is due any more, unless a transaction that
        // wrote the whole game is still to succeed.
        setRepairNeed(load.publisherProjectId, load.regionCode,
                      needAfterSuccess(settings()->gamePath(load.publisherProjectId, load.regionCode)));
        updateWebCoreGames();
    }
    emit loadingFinished();
    resetCheckUpdateTimer();
}

// Decides what the failure means for the game, cleans up, and tells the page last, when the flags,
// the timer and the repair need are settled. The verdict comes from the facts the load noted on
// its way, not from the error text.
void ZivivodeManager::onLoadFailed(const QString &error, bool checkInternet)
{
    trackLoadEvent("failed", QVariantMap{{QStringLiteral("success"), false}}, error);
    // Read here because endLoad() sets the action type back.
    const bool firstInstall = m_actionType == INSTALLING;
    const LoadTarget load = m_load;
    const bool installed = load.publisherProjectId >= 0
        && settings()->gameInstalled(load.publisherProjectId, load.regionCode);
    GameEndFacts facts;
    facts.installed = installed;
    // movedFolderMarked stands for a mark in a folder that has been moved: the path in the
    // settings would not show it.
    facts.marked = load.movedFolderMarked
        || VantelSDK::UpdateJournal::repairRequired(settings()->gamePath(load.publisherProjectId, load.regionCode));
    facts.filesNotRestored = load.filesNotRestored;
    facts.journalRefused = load.journalRefused;
    facts.refusedUnchanged = load.refusedUnchanged;
    facts.heldElsewhere = load.heldElsewhere;
    facts.installerRefused = load.installerRefused;
    facts.repair = load.repair;
    const GameEndVerdict verdict = decideGameEnd(facts);
    const int cause = verdict.cause;
    int need = verdict.need;
    if (need != RepairNotNeeded) {
        // Raising never lowers a need, so the value is read back for the page. If this failure
        // only advises a repair but the game already required one, the page hears RepairRequired.
        raiseRepairNeed(load.publisherProjectId, load.regionCode, need);
        // A game that had to be repaired before still has to.
        need = repairNeedOf(load.publisherProjectId, load.regionCode);
    }
    // A failed first install leaves nothing, its downloads neither, unless its servers could not be
    // reached: then the next try goes on from what they kept.
    if (firstInstall)
        removeLoadLeftovers(!checkInternet);
    // The page hears of a mark this load left now, not as a notice of the launcher's end.
    forgetWholeGameNotice(load);
    // The error is text already made for the user, so it is kept as it is and not looked up for
    // translation.
    noteLoadEndReason(load, VantelSDK::TranslatableText::verbatim(error));
    endLoad();
    // The menu entry does not wait for the leftovers to go (which may never be): it opens no region
    // that is not installed.
    if (load.publisherProjectId >= 0 && !installed)
        keepMenuEntryWithout(load.publisherProjectId, load.regionCode);
    m_actionInProgress = false;
    emit actionInProgressChanged(false);
    resetCheckUpdateTimer();
    // The installed flags stay as they were before the load (and are announced).
    m_gamesController->resetGameInstalling();
    // File names go to the page only when they are the reason; with another cause the list stays
    // empty.
    const QStringList files = cause == FilesNotPutBack
        ? shownGameFiles(settings()->gamePath(load.publisherProjectId, load.regionCode), load.unrestoredFiles)
        : QStringList();
    m_lastLoadRefused = load.refusedUnchanged && cause == NoRepairCause;
    m_lastLoadUpdate = load.update;
    emit loadingFailed(error, checkInternet, need, load.repair, load.installerRefused, files, cause);
}

// Works from the facts alone, without settings or folders, so the places that judge a load or a
// recovery follow the same rules. The cause is what the player is told and the need is what is
// kept. An installed game whose load was refused unchanged over an old mark gives no cause but
// RepairRequired.
ZivivodeManager::GameEndVerdict ZivivodeManager::decideGameEnd(const GameEndFacts &facts)
{
    GameEndVerdict verdict;
    // A game that is not installed has nothing to repair, whatever the other facts say.
    if (!facts.installed)
        return verdict;
    // The mark in a folder another launcher holds is that launcher's work in progress: it is not
    // this launcher's to tell or to keep (repairNeedOf reads it from the folder while it stands).
    const bool marked = facts.marked && !facts.heldElsewhere;
    // Files that could not be put back make the game unplayable until a repair, and so does a
    // transaction that wrote the whole game and did not succeed (it left the game neither old nor
    // new), a folder that could not be locked and a journal that could not be trusted (nothing was
    // put back). A load refused before it changed the game did not leave the mark it finds: the
    // game still needs its repair, and the message says why this load was refused.
    if (facts.filesNotRestored)
        verdict.cause = FilesNotPutBack;
    else if (marked && !facts.refusedUnchanged)
        verdict.cause = facts.launcherEnded ? EndedWhileWritingWholeGame : StoppedBeforeItEnded;
    else if (facts.lockRefused)
        verdict.cause = FolderNotLockable;
    else if (facts.journalRefused)
        verdict.cause = JournalNotTrusted;
    // A refused installer of an installed game stays refused at every try of the update: its files
    // must be restored first, which a repair does; a repair itself is not advised again.
    if (verdict.cause != NoRepairCause || marked)
        verdict.need = RepairRequired;
    else if (facts.installerRefused && !facts.repair)
        verdict.need = RepairAdvised;
    // What the player was told is not told again; the need stays.
    if (facts.told)
        verdict.cause = NoRepairCause;
    // The told flag was applied last, because the need above is derived from the cause; clearing
    // the cause earlier would lose the need with it.
    return verdict;
}

// Sets told, so only the need matters: RepairRequired while the folder still carries the mark,
// otherwise no need. It serves both a finished load and a transaction that the recovery brought to
// its end.
int ZivivodeManager::needAfterSuccess(const QString &gameFolder)
{
    GameEndFacts facts;
    facts.installed = true;
    facts.marked = VantelSDK::UpdateJournal::repairRequired(gameFolder);
    facts.told = true;
    return decideGameEnd(facts).need;
}

// True for errors raised before a file of the game was touched. A mark found after such an error
// is therefore older than this load, and decideGameEnd() does not blame the load for it.
bool ZivivodeManager::isRefusalBeforeChange(const QString &errorType)
{
    // The engine's types (Transactor::GameFolderBlockedType and GameFolderBusyType,
    // ExtractAction::RefusedType and BuildRefusedType).
    return errorType == QLatin1String("GameFolderBlocked") || errorType == QLatin1String("GameFolderBusy")
        || errorType == QLatin1String("ExtractRefused") || errorType == QLatin1String("ExtractBuildRefused");
}

// Takes two of the types that isRefusalBeforeChange() knows. A busy folder is not among them, as
// another launcher may let go of it.
bool ZivivodeManager::isFinalRefusal(const QString &errorType)
{
    return errorType == QLatin1String("GameFolderBlocked") || errorType == QLatin1String("ExtractBuildRefused");
}

// Cleans up after a stop, tries to put back what the engine could not, and speaks to the page only
// if the game was left broken. An ordinary stop ends without a message.
void ZivivodeManager::onLoadStopped()
{
    trackLoadEvent("stopped", QVariantMap{{QStringLiteral("success"), true}});
    const LoadTarget load = m_load;
    // Here the update folder stays, so the downloads of a stopped first install remain for the
    // next try.
    removeLoadLeftovers(false);
    forgetWholeGameNotice(load);
    const VantelSDK::TranslatableText reason = load.repair ? shownLater(QT_TR_NOOP("The repair was stopped."))
                                                           : shownLater(QT_TR_NOOP("The update was stopped."));
    // Kept for a journal the stop left behind: if the recovery fails now or when the game is next
    // shown, the notice gives this reason.
    noteLoadEndReason(load, reason);
    // Must come before recoverGameFolder(), which leaves the folder alone while a running load
    // names the same game and region.
    endLoad();
    if (load.publisherProjectId >= 0 && !settings()->gameInstalled(load.publisherProjectId, load.regionCode))
        keepMenuEntryWithout(load.publisherProjectId, load.regionCode);
    // The engine has let go of the game: what its stop could not put back is tried again.
    if (!load.filesNotRestored && load.publisherProjectId >= 0)
        recoverGameFolder(load.publisherProjectId, load.regionCode, reason);
    // The stop left the game broken: the player is told so, as after a failure. A mark it left is
    // the putting back's to tell (the player stopped that work and knows it did not end).
    GameEndFacts facts;
    facts.installed = load.publisherProjectId >= 0 && settings()->gameInstalled(load.publisherProjectId, load.regionCode);
    facts.filesNotRestored = load.filesNotRestored;
    facts.installerRefused = load.installerRefused;
    facts.repair = load.repair;
    const GameEndVerdict verdict = decideGameEnd(facts);
    // The load was stopped on request and left nothing to explain.
    if (verdict.cause == NoRepairCause)
        return;
    m_lastLoadRefused = false;
    emit loadingFailed(load.repair ? tr("The repair was stopped.") : tr("The update was stopped."), false,
                       verdict.need, load.repair, load.installerRefused,
                       shownGameFiles(settings()->gamePath(load.publisherProjectId, load.regionCode),
                                      load.unrestoredFiles),
                       verdict.cause);
}

// Called at each end of a load, so that the player is not told about a whole-game mark twice, in
// this run or in a later one.
void ZivivodeManager::forgetWholeGameNotice(const LoadTarget &load)
{
    if (load.publisherProjectId < 0)
        return;
    const QString folder = settings()->gamePath(load.publisherProjectId, load.regionCode);
    const QString key = QDir::cleanPath(folder);
    m_wholeGameNoticesTold.insert(key);
    // The end of this load tells the mark it leaves: a later start does not take it for the
    // launcher's end.
    settings()->setGameWholeWriteTold(load.publisherProjectId, load.regionCode,
                                      load.movedFolderMarked || VantelSDK::UpdateJournal::repairRequired(folder));
    const auto notice = m_unreportedNotices.constFind(key);
    // A notice with another cause, such as files that were not put back, has not been told by this
    // load's end and stays.
    if (notice != m_unreportedNotices.cend() && notice->cause == EndedWhileWritingWholeGame)
        m_unreportedNotices.erase(notice);
}

// Can come more than once during a load, so the files are gathered in m_load without duplicates.
// The lasting effect is the repair need; the list serves the message that onLoadFailed() or
// onLoadStopped() sends.
void ZivivodeManager::onGameFilesNotRestored(const QStringList &files)
{
    // The files are those of the last load's game, even when the current game changed meanwhile.
    const LoadTarget &load = m_load;
    if (load.publisherProjectId < 0 || !settings()->gameInstalled(load.publisherProjectId, load.regionCode)) {
        qCWarning(lcZivivodeManager).noquote() << "A load of a game not installed could not put back:"
                                               << files.join(QStringLiteral(", "));
        return;
    }
    qCCritical(lcZivivodeManager).noquote() << "The load of project" << load.publisherProjectId << "in region"
                                            << load.regionCode << "could not put back:" << files.join(QStringLiteral(", "));
    m_load.filesNotRestored = true;
    for (const QString &file : files) {
        if (!m_load.unrestoredFiles.contains(file))
            m_load.unrestoredFiles.append(file);
    }
    // Kept at once: the game must not be played even when the launcher ends before the load does.
    GameEndFacts facts;
    facts.installed = true;
    facts.filesNotRestored = true;
    raiseRepairNeed(load.publisherProjectId, load.regionCode, decideGameEnd(facts).need);
}

void ZivivodeManager::onGameJournalRefused(const QString &reason)
{
    const LoadTarget &load = m_load;
    if (load.publisherProjectId < 0 || !settings()->gameInstalled(load.publisherProjectId, load.regionCode))
        return;
    qCCritical(lcZivivodeManager).noquote() << "The load of project" << load.publisherProjectId << "in region"
                                            << load.regionCode << "found a journal it does not trust:" << reason;
    // Noted for the verdict at the load's end. The need is raised here as well, so that it holds
    // if the launcher ends first.
    m_load.journalRefused = true;
    GameEndFacts facts;
    facts.installed = true;
    facts.journalRefused = true;
    raiseRepairNeed(load.publisherProjectId, load.regionCode, decideGameEnd(facts).need);
}

// The project comes from the settings, like the region, so the answer does not depend on the games
// list having been loaded.
int ZivivodeManager::repairNeed() const
{
    const qlonglong project = settings()->publisherProjectId();
    return repairNeedOf(project, settings()->regionCode(project));
}

// Combines two sources: the need kept in the settings and the mark in the game folder. The
// stronger one wins, so a stored RepairNotNeeded still gives RepairRequired while an installed
// game's folder carries the mark.
int ZivivodeManager::repairNeedOf(qlonglong publisherProjectId, const QString &regionCode) const
{
    if (publisherProjectId < 0)
        return RepairNotNeeded;
    const int need = settings()->gameRepairNeed(publisherProjectId, regionCode);
    // A value this launcher does not know (an edited file) is taken as the strongest need.
    if (need < RepairNotNeeded || need > RepairRequired)
        return RepairRequired;
    // The mark of a transaction that wrote the whole game and did not succeed is the folder's own:
    // it holds even when the load that left it could not see it (the folder was moved away and came
    // back since).
    if (need != RepairRequired && settings()->gameInstalled(publisherProjectId, regionCode)
        && VantelSDK::UpdateJournal::repairRequired(settings()->gamePath(publisherProjectId, regionCode)))
        return RepairRequired;
    return need;
}

// Stores the need as given, even a lower one; raiseRepairNeed() is the call that only goes up.
void ZivivodeManager::setRepairNeed(qlonglong publisherProjectId, const QString &regionCode, int need)
{
    if (need < RepairNotNeeded || need > RepairRequired) {
        qCWarning(lcZivivodeManager) << "setRepairNeed: no such need:" << need;
        return;
    }
    if (publisherProjectId < 0)
        return;
    if (settings()->gameRepairNeed(publisherProjectId, regionCode) != need) {
        qCInfo(lcZivivodeManager).noquote() << "Project" << publisherProjectId << "in region" << regionCode
                                            << "repair need:" << need;
        settings()->setGameRepairNeed(publisherProjectId, regionCode, need);
        updateWebCoreGames();
    }
    // Runs even when the stored value did not change: the need shown also depends on the mark in
    // the folder, which may have come or gone since the last announcement.
    refreshRepairNeed();
}

// Relies on the needs being ordered from not needed over advised to required. It compares with the
// combined need, so a mark in the folder that already requires the repair makes a write
// unnecessary.
void ZivivodeManager::raiseRepairNeed(qlonglong publisherProjectId, const QString &regionCode, int need)
{
    if (repairNeedOf(publisherProjectId, regionCode) < need)
        setRepairNeed(publisherProjectId, regionCode, need);
}

// Folders are kept by their cleaned path, the form recoverGameFolder() inserts. An empty path
// means no installation and so no recovery.
bool ZivivodeManager::gameFolderRecovering() const
{
    const qlonglong project = settings()->publisherProjectId();
    const QString path = settings()->gamePath(project, settings()->regionCode(project));
    return !path.isEmpty() && m_recoveringFolders.contains(QDir::cleanPath(path));
}

bool ZivivodeManager::reportUnrestoredFiles()
{
    const qlonglong project = settings()->publisherProjectId();
    const QString path = settings()->gamePath(project, settings()->regionCode(project));
    const auto it = m_unreportedNotices.constFind(QDir::cleanPath(path));
    if (path.isEmpty() || it == m_unreportedNotices.cend())
        return false;
    // Copied and erased before the signal goes out: a listener may call this again, and the notice
    // must be gone by then. Each notice is thereby shown once.
    const UnrestoredNotice notice = *it;
    m_unreportedNotices.erase(it);
    m_lastLoadRefused = false;
    emit loadingFailed(notice.reason.toString(), false, RepairRequired, false, false, notice.files, notice.cause);
    return true;
}

// Returns the warning once per folder in a run and an empty string after that or when there is
// nothing to say. Taking it marks it as told, so the caller has to show what it gets.
QString ZivivodeManager::takeGameFolderLockNotice()
{
    const qlonglong project = settings()->publisherProjectId();
    const QString path = settings()->gamePath(project, settings()->regionCode(project));
    const QString key = QDir::cleanPath(path);
    // What the launcher's own lock keeps out when the file system offers none. User covers the
    // launchers of this user; the other reach reported here covers those of this computer.
    const VantelSDK::GameFolderLock::Reach reach =
        path.isEmpty() ? VantelSDK::GameFolderLock::Reach::None : VantelSDK::GameFolderLock::ownLockReachOf(path);
    if (reach == VantelSDK::GameFolderLock::Reach::None || m_folderLockNoticesTold.contains(key))
        return QString();
    m_folderLockNoticesTold.insert(key);
    const QString folder = VantelSDK::VUtils::isolatedPath(QDir::toNativeSeparators(key));
    if (reach == VantelSDK::GameFolderLock::Reach::User)
        return tr("The file system of the game folder %1 does not let the launcher lock the folder. The launcher keeps "
                  "only this user's other launchers out of the folder while it changes the game, not the launchers of "
                  "other users of this computer nor a launcher on another computer that uses the same folder. Do not "
                  "install, update, repair or uninstall the game from another user account or another computer while "
                  "this one does.")
            .arg(folder);
    return tr("The file system of the game folder %1 does not let the launcher lock the folder. The launcher keeps "
              "its other copies on this computer out of the folder while it changes the game, but not a launcher on "
              "another computer that uses the same folder. Do not install, update, repair or uninstall the game from "
              "another computer while this one does.")
        .arg(folder);
}

// Opens the gate that recoverGameFolder() checks. Until this call the signals of the games
// controller lead to no recovery, and the first one is made here for the current game.
void ZivivodeManager::beginGameFolderRecovery()
{
    if (m_folderRecoveryBegun)
        return;
    m_folderRecoveryBegun = true;
    recoverCurrentGameFolder();
}

// Only a folder in which a journal remains needs a reason later; without one there is nothing to
// put back and nothing to explain.
void ZivivodeManager::noteLoadEndReason(const LoadTarget &load, const VantelSDK::TranslatableText &reason)
{
    if (load.publisherProjectId < 0)
        return;
    const QString folder = settings()->gamePath(load.publisherProjectId, load.regionCode);
    if (!folder.isEmpty() && VantelSDK::UpdateJournal::exists(folder))
        m_loadEndReasons.insert(QDir::cleanPath(folder), reason);
}

void ZivivodeManager::recoverCurrentGameFolder()
{
    const qlonglong project = settings()->publisherProjectId();
    if (project < 0)
        return;
    const QString region = settings()->regionCode(project);
    // A journal a load of this run left is that load's; any other is left by a launcher that ended.
    const auto ended = m_loadEndReasons.constFind(QDir::cleanPath(settings()->gamePath(project, region)));
    // A reason found here means the page has already heard of that load's end, so atStart is
    // false. Otherwise the journal is from a run that was cut short, and the player has yet to be
    // told.
    if (ended != m_loadEndReasons.cend())
        recoverGameFolder(project, region, *ended, false);
    else
        recoverGameFolder(project, region, shownLater(QT_TR_NOOP("The launcher ended before the update did.")), true);
}

// Checks whether the folder needs work and hands it to runGameFolderRecovery(). It is called at
// each change of game or region, so it must do nothing when there is no journal, a recovery of the
// folder runs, or a load is about to do the same.
void ZivivodeManager::recoverGameFolder(qlonglong publisherProjectId, const QString &regionCode,
                                        const VantelSDK::TranslatableText &reason, bool atStart)
{
    const QString folder = settings()->gamePath(publisherProjectId, regionCode);
    // Done ahead of the other checks, so a reason does not outlive its journal even when no
    // recovery follows.
    if (!folder.isEmpty() && !VantelSDK::UpdateJournal::exists(folder))
        m_loadEndReasons.remove(QDir::cleanPath(folder));
    if (!m_folderRecoveryBegun || folder.isEmpty() || !settings()->gameInstalled(publisherProjectId, regionCode)
        || !VantelSDK::UpdateJournal::exists(folder))
        return;
    // A repair or a full download that did not succeed: the game waits for a repair, whatever its
    // version file says. Nothing is put back into it (a journal beside the mark is void: the next
    // transaction removes it), so the page is not held busy. One that had succeeded when it was cut
    // short is ended first.
    const QString key = QDir::cleanPath(folder);
    if (VantelSDK::UpdateJournal::repairRequired(folder) && !VantelSDK::UpdateJournal::concluding(folder)) {
        noteWholeGameNotWritten(publisherProjectId, regionCode, folder, atStart);
        return;
    }
    // A load of the game puts its folder back itself, first.
    if (m_recoveringFolders.contains(key)
        || (m_load.running && m_load.publisherProjectId == publisherProjectId && m_load.regionCode == regionCode))
        return;
    qCInfo(lcZivivodeManager).noquote() << "A transaction on project" << publisherProjectId << "in region" << regionCode
                                        << "did not end; ending it or putting its files back";
    // Inserted before the signal, since listeners read gameFolderRecovering() to hold the page
    // busy.
    m_recoveringFolders.insert(key);
    emit gameFolderRecoveringChanged();
    runGameFolderRecovery(publisherProjectId, regionCode, folder, reason, atStart);
}

// Handles a folder that carries the mark and has no transaction to finish: the repair need is
// raised, and the player is told if nobody has done so yet.
void ZivivodeManager::noteWholeGameNotWritten(qlonglong publisherProjectId, const QString &regionCode,
                                              const QString &folder, bool atStart)
{
    const QString key = QDir::cleanPath(folder);
    qCInfo(lcZivivodeManager).noquote() << "A transaction that writes the whole game of project" << publisherProjectId
                                        << "in region" << regionCode << "did not succeed: the game needs a repair";
    // A load that was stopped or failed told the page itself, in this run or an earlier one; one
    // the launcher's end cut short is told once the page shows.
    GameEndFacts facts;
    facts.installed = true;
    facts.marked = true;
    facts.launcherEnded = atStart;
    // startLoad() sets the stored flag to false and the end of a load sets it to true when it
    // leaves a mark. So after a kill in the middle of a repair the next run finds false and tells
    // the player; after an ordinary failure it finds true and keeps still.
    facts.told = !atStart || m_wholeGameNoticesTold.contains(key)
        || settings()->gameWholeWriteTold(publisherProjectId, regionCode);
    const GameEndVerdict verdict = decideGameEnd(facts);
    raiseRepairNeed(publisherProjectId, regionCode, verdict.need);
    if (verdict.cause != NoRepairCause) {
        // Stored first and reported only if somebody listens. Without a listener the notice waits
        // until the page calls reportUnrestoredFiles().
        m_unreportedNotices.insert(key, {shownLater(QT_TR_NOOP("The launcher ended while it was writing the game's files.")),
                                         {}, verdict.cause});
        if (isSignalConnected(QMetaMethod::fromSignal(&ZivivodeManager::loadingFailed)))
            reportUnrestoredFiles();
    }
    // Marked as told even when the notice still waits, so a later visit to the same game does not
    // create it again.
    m_wholeGameNoticesTold.insert(key);
}

// The engine works on a thread of the pool, and the watcher brings its result back to the hub's
// thread, where settings and signals are handled. The result is tested in order: busy, concluded,
// marked, and last failed or put back.
void ZivivodeManager::runGameFolderRecovery(qlonglong publisherProjectId, const QString &regionCode,
                                            const QString &folder, const VantelSDK::TranslatableText &reason,
                                            bool atStart)
{
    const QString key = QDir::cleanPath(folder);
    auto *watcher = new QFutureWatcher<EngineLibrary::Recovery>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, publisherProjectId, regionCode, folder, key,
                                                           reason, atStart] {
        watcher->deleteLater();
        const EngineLibrary::Recovery recovery = watcher->result();
        if (recovery.busy) {
            // Another launcher works on the folder: the game stays busy until it lets go.
            qCInfo(lcZivivodeManager).noquote() << "Another launcher works on" << folder << "; trying again in 2 s";
            // The folder stays in m_recoveringFolders while waiting, so the page remains busy and
            // no second recovery begins beside this one.
            QTimer::singleShot(2000, this, [this, publisherProjectId, regionCode, folder, reason, atStart] {
                runGameFolderRecovery(publisherProjectId, regionCode, folder, reason, atStart);
            });
            return;
        }
        m_recoveringFolders.remove(key);
        if (recovery.concluded) {
            // The transaction had succeeded: the game is its new build, as after a load that finished.
            qCInfo(lcZivivodeManager).noquote() << "The transaction on project" << publisherProjectId << "in region"
                                                << regionCode << "had succeeded when it was cut short: it is ended";
            // An older notice about this folder no longer holds, as the game is now whole.
            m_unreportedNotices.remove(key);
            setRepairNeed(publisherProjectId, regionCode, needAfterSuccess(folder));
            emit gameFolderRecoveringChanged();
            return;
        }
        // Looked at again after the engine ran, because what it did may have left the mark as the
        // only thing that counts.
        if (VantelSDK::UpdateJournal::repairRequired(folder)) {
            noteWholeGameNotWritten(publisherProjectId, regionCode, folder, atStart);
            emit gameFolderRecoveringChanged();
            return;
        }
        // Files that could not be put back; or nothing could be put back, or trusted to be: the
        // game's files are unknown.
        GameEndFacts facts;
        facts.installed = true;
        // The three outcomes can be told apart by which fields are filled. When all are empty
        // decideGameEnd() gives no cause, which here means that the files are back.
        facts.filesNotRestored = !recovery.failures.isEmpty();
        facts.lockRefused = !recovery.lockError.isEmpty();
        facts.journalRefused = !recovery.refused.isEmpty();
        const GameEndVerdict verdict = decideGameEnd(facts);
        if (verdict.cause == NoRepairCause) {
            m_unreportedNotices.remove(key);
            qCInfo(lcZivivodeManager).noquote() << "The files of project" << publisherProjectId << "in region"
                                                << regionCode << "are back as they were before the update";
        } else {
            UnrestoredNotice notice{reason, {}, verdict.cause};
            if (verdict.cause == FilesNotPutBack) {
                qCCritical(lcZivivodeManager).noquote() << "Could not put back" << recovery.failures.join(QStringLiteral(", "));
                notice.files = shownGameFiles(folder, recovery.failures);
            } else {
                qCCritical(lcZivivodeManager).noquote() << "Nothing of" << folder << "was put back:"
                                                        << (facts.lockRefused ? recovery.lockError : recovery.refused);
                // The reason says why the update did not end; the lock's error is added on a new
                // line, as it tells the player what to change about the folder.
                if (verdict.cause == FolderNotLockable)
                    notice.reason = reason.followedBy(QStringLiteral("\n"), VantelSDK::TranslatableText::verbatim(recovery.lockError));
            }
            // Raised before the notice is reported, so a page that reacts to the message already
            // finds the game in need of repair.
            raiseRepairNeed(publisherProjectId, regionCode, verdict.need);
            // The page says why when it listens; at start-up it may not be there yet.
            m_unreportedNotices.insert(key, notice);
            if (isSignalConnected(QMetaMethod::fromSignal(&ZivivodeManager::loadingFailed)))
                reportUnrestoredFiles();
        }
        emit gameFolderRecoveringChanged();
    });
    // Captures the folder by value and not the hub, since it runs on another thread.
    watcher->setFuture(QtConcurrent::run([folder] {
        EngineLibrary *engine = EngineLibrary::instance();
        if (!engine) {
            // Without the engine nothing can be put back. A result is still returned, naming the
            // journal's folder, so that the handler above runs and the folder does not stay busy.
            qCCritical(lcZivivodeManager).noquote() << "Can't put back" << folder << ":" << EngineLibrary::errorString();
            return EngineLibrary::Recovery{true, {VantelSDK::UpdateJournal::folderOf(folder)}, false, {}, {}};
        }
        return engine->recoverGameFolder(folder);
    }));
}

// Several signals lead here, many without a real change; comparing with the last announced value
// keeps repairNeedChanged() to actual changes.
void ZivivodeManager::refreshRepairNeed()
{
    const int need = repairNeed();
    if (need == m_announcedRepairNeed)
        return;
    m_announcedRepairNeed = need;
    emit repairNeedChanged();
}

QStringList ZivivodeManager::shownGameFiles(const QString &gameFolder, const QStringList &files)
{
    const QString folder = QDir::cleanPath(gameFolder);
    QStringList shown;
    for (const QString &file : files) {
        const QString path = QDir::cleanPath(file);
        if (!folder.isEmpty() && QDir::isAbsolutePath(path) && path.startsWith(folder + QLatin1Char('/')))
            shown << path.mid(folder.size() + 1);
        else
            shown << file;
    }
    return shown;
}

QString ZivivodeManager::logFolder() const
{
    return QDir::toNativeSeparators(VantelSDK::LogManager::instance(false).logFolder());
}

// Acts only for a game that is not installed and takes its target from m_load. withUpdateFolder
// says whether the downloads go too: a stop keeps them, a failure drops them unless the connection
// was the reason.
void ZivivodeManager::removeLoadLeftovers(bool withUpdateFolder)
{
    // The controller reports a failure or a stop only once the engine has let go of the folders.
    const LoadTarget load = m_load;
    if (load.publisherProjectId < 0 || settings()->gameInstalled(load.publisherProjectId, load.regionCode))
        return; // an installed game keeps its files
    if (load.overUnfinishedInstall) {
        // The folder held more than this load wrote: it stays, and the next install goes on there.
        qCInfo(lcZivivodeManager) << "The game folder of project" << load.publisherProjectId
                                  << "stays for the next install";
        // The game folder itself is kept in this case, but the downloads still follow the caller's
        // wish.
        if (withUpdateFolder)
            m_uninstallController->removeTempPathAsyncFor(load.publisherProjectId, load.regionCode);
        return;
    }
    qCInfo(lcZivivodeManager) << "Removing what the load of project" << load.publisherProjectId << "left";
    // False means that the removal could not begin because another one runs; the rest of the
    // method is for that case.
    if (m_uninstallController->startUninstalAsyncFor(load.publisherProjectId, load.regionCode, withUpdateFolder))
        return;
    // Another folder operation runs (the update folder of an earlier load being cleaned): the
    // leftovers go once it is over, unless a new load of that game has begun meanwhile.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(m_uninstallController, &UninstallController::busyChanged, this,
                          [this, load, connection, withUpdateFolder] {
        // busyChanged comes at the beginning of a removal as well as at its end.
        if (m_uninstallController->isBusy())
            return;
        // The connection lives in a shared pointer so that this handler can cut itself off after
        // one use.
        disconnect(*connection);
        const bool loadingAgain = m_load.running && m_load.publisherProjectId == load.publisherProjectId
            && m_load.regionCode == load.regionCode;
        // The state is read again, as the game may have been installed or its load started anew
        // during the wait; its files are then no leftovers.
        if (!loadingAgain && !settings()->gameInstalled(load.publisherProjectId, load.regionCode))
            m_uninstallController->startUninstalAsyncFor(load.publisherProjectId, load.regionCode, withUpdateFolder);
    });
}

// Both must match, since one project can be installed in several regions: a load for "eu" is not
// current while the page shows "us".
bool ZivivodeManager::isLoadCurrent(const LoadTarget &load) const
{
    const Game *game = m_gamesController->currentGame();
    return game && game->publisherProjectId() == load.publisherProjectId
        && settings()->regionCode(load.publisherProjectId) == load.regionCode;
}

void ZivivodeManager::onNotEnoughSpace(const QString &gamePath, qint64 needSpaceForGame, qint64 needSpaceForTempFiles)
{
    // Remembered so that stopLoad() can remove what a first install left if the user gives up.
    // Without the note a load that has ended would be taken for nothing to clean.
    if (m_load.running && m_actionType == INSTALLING)
        m_load.firstInstallRefusedForSpace = true;
    m_actionInProgress = false;
    emit actionInProgressChanged(false);
    resetCheckUpdateTimer();
    const QString message = tr("<p>Not enough disk space.</p>")
        + tr("<p>%1 is available on %2 but %3 is required.</p>")
              .arg(m_downloadController->getFormattedDataSize(VantelSDK::VUtils::diskSpaceAvailable(gamePath)),
                   VantelSDK::VUtils::isolatedPath(m_pathController->getDriveLabel(gamePath)),
                   m_downloadController->getFormattedDataSize(needSpaceForGame + needSpaceForTempFiles))
        + tr("<p></p><p>Clear some space and try again.</p>");
    emit notEnoughDiskSpaceError(message);
    // Holds the transfer back after the refusal; setCanStartLoad() is the way to allow it again.
    m_downloadController->setCanStartLoad(false);
    emit canStartLoadChanged();
}

// False means that no check was begun, because the game is not installed or a check already runs,
// which the phase tells. The timer is stopped so that it does not fire during the check; both ends
// of the check start it again.
bool ZivivodeManager::startUpdateCheck()
{
    if (!m_gamesController->gameInstalled() || m_phase == QLatin1String(CheckingUpdates))
        return false;
    m_checkUpdateTimer.stop();
    setPhase(QString::fromLatin1(CheckingUpdates));
    if (Game *game = m_gamesController->currentGame()) {
        const qlonglong projectId = game->publisherProjectId();
        const QString region = settings()->regionCode(projectId);
        m_downloadController->checkUpdates(settings()->gamePath(projectId, region), QString::number(projectId), region,
                                           game->id());
    }
    return true;
}

void ZivivodeManager::checkUpdates()
{
    startUpdateCheck();
}

// The flag goes into the model before updateWebCoreGames(), which reads it to decide whether the
// home page offers Update.
void ZivivodeManager::onCheckUpdatesFinished(const QString &regionCode, qint64 gameId, bool hasUpdates)
{
    m_gamesController->gamesModel()->setGameHasUpdates(gameId, regionCode, hasUpdates);
    updateWebCoreGames();
    startCheckUpdateTimer();
    setPhase(QString());
    emit checkUpdatesFinished(regionCode, gameId, hasUpdates);
}

// A failed check leaves the known has-updates flag as it was and only arranges the next try.
void ZivivodeManager::onCheckUpdatesFailed(const QString &regionCode, qint64 gameId)
{
    startCheckUpdateTimer();
    setPhase(QString());
    emit checkUpdatesFailed(regionCode, gameId);
}

bool ZivivodeManager::hasUpdates(qlonglong gameId, QString regionCode)
{
    return m_gamesController->gamesModel()->gameHasUpdates(gameId, regionCode);
}

void ZivivodeManager::startCheckUpdateTimer()
{
    // Starting a timer that already runs begins its interval anew.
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

// A tick leads to a check only when nothing else is going on: no action, no load, no running game,
// and a current game that is installed and owned. The timer starts again in any case, so a tick
// that was skipped is made up for at the next one.
void ZivivodeManager::onCheckUpdateTimeout()
{
    // Whether Steam game updates are disabled is known only once the project configuration is in.
    if (config()->isSteamGameUpdatesDisabled())
        return;
    Game *game = m_gamesController->currentGame();
    if (!m_actionInProgress && !m_load.running && !m_gameProcessIsActive && settings()->currentGameInstalled() && game
        && game->ownership()) {
        startUpdateCheck();
        emit checkUpdatesStarted();
    }
    startCheckUpdateTimer();
}

// While the installed size is still being determined, needSpace is not final, so the answer is yes
// for the moment. A relative path, which includes an empty one, is judged by the current folder's
// file system.
bool ZivivodeManager::isEnoughSpace(QString path, qlonglong needSpace)
{
    if (m_downloadController->installedSizeIsGetting())
        return true;
    const QString target = QDir::isRelativePath(path) ? QDir::currentPath() : path;
    return VantelSDK::VUtils::isEnoughSpace(target, needSpace);
}

bool ZivivodeManager::getAccessToDirectory(QString path)
{
    if (VantelSDK::VUtils::IsElevated() || !VantelSDK::VUtils::checkAccessToWrite(path))
        return VantelSDK::VUtils::changeACL(path);
    return true;
}

// Uses the region kept in the settings for the current game. An empty string stands for no game,
// no folder or no process.
QString ZivivodeManager::processesRunningInGameFolder()
{
    Game *game = m_gamesController->currentGame();
    if (!game)
        return QString();
    const qlonglong project = game->publisherProjectId();
    const QString folder = settings()->gamePath(project, settings()->regionCode(project));
    // Without a folder every process would match.
    if (folder.isEmpty())
        return QString();
    return VantelSDK::VUtils::processesRunningInGameFolder(folder);
}

// Counts the non-empty lines of the text: "a\r\nb\r\n" gives 2 and an empty text gives 0.
int ZivivodeManager::processesRunningInGameFolderCount(QString str)
{
    return str.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).size();
}

void ZivivodeManager::removeAllGameTempPaths()
{
    // The action under way may be using one of these folders for its downloads.
    if (m_actionInProgress)
        return;
    const QStringList paths = settings()->getAllGameTempPaths();
    for (const QString &path : paths)
        m_uninstallController->removePath(path);
}

void ZivivodeManager::uninstallAllGames()
{
    qCInfo(lcZivivodeManager) << "Start remove all games";
    // The paths are collected before removeAllGameInstallations() below, which takes them out of
    // the settings.
    const QStringList paths = settings()->getPathsForAllInstalledGames() + settings()->getAllGameTempPaths();
    for (const QString &path : paths)
        m_uninstallController->removePath(path);
    // The games are gone: no folder, temporary folder or installed mark is kept for them.
    settings()->removeAllGameInstallations();
    // The need of the current game was stored with the installations that are now gone, so the
    // page must hear of the change.
    refreshRepairNeed();
    qCInfo(lcZivivodeManager) << "Finished removing all games";
}

void ZivivodeManager::setP2pEnabled(bool p2pEnabled)
{
    settings()->setP2pEnabled(p2pEnabled);
    m_downloadController->setP2pEnabled(p2pEnabled);
}

// Fixes where the current game in the shown region is installed. The folder /games/x with region
// eu gives /games/x/eu/game/ and /games/x/eu/update/. A relative path is refused, because its
// meaning would change with the launcher's current folder.
void ZivivodeManager::setGamePaths(QString gamePaths)
{
    if (gamePaths.isEmpty() || QDir::isRelativePath(gamePaths)) {
        qCWarning(lcZivivodeManager) << "setGamePaths: not an absolute folder:" << gamePaths;
        return;
    }
    const qlonglong project = m_gamesController->currentPublisherProjectId();
    const QString code = m_regionsController->currentRegion().regionCode();
    const QString base = regionFolderIn(gamePaths);
    const QString gameFolder = base + QStringLiteral("/game/");
    const QString updateFolder = base + QStringLiteral("/update/");

    // The installation goes to the region shown, so it becomes the remembered one.
    m_regionsController->rememberCurrentRegion();
    // What is made here goes again with the game's uninstallation, once it is empty.
    QStringList made = settings()->gameFoldersMade(project, code) + missingFolders(gameFolder)
        + missingFolders(updateFolder);
    // Both lists climb through the same region folder, so it is named twice when it did not exist:
    // /games/x/eu appears once for game and once for update.
    made.removeDuplicates();
    if (!QDir().mkpath(gameFolder))
        qCWarning(lcZivivodeManager) << "setGamePaths: can't create" << gameFolder;
    settings()->setGamePath(project, code, gameFolder);
    // The update folder is the launcher's own: a link in its place is not followed.
    if (!VantelSDK::OwnFolder::make(updateFolder))
        qCWarning(lcZivivodeManager) << "setGamePaths: can't create" << updateFolder;
    settings()->setGameFoldersMade(project, code, made);
    // Read before the new path replaces it. The old folder is removed only if it is another one;
    // otherwise the update folder just made would be deleted.
    const QString oldTemp = settings()->gameTempPath(project, code);
    if (oldTemp != updateFolder) {
        m_uninstallController->removePath(oldTemp);
        settings()->setGameTempPath(project, code, updateFolder);
    }
}

QString ZivivodeManager::regionFolderIn(const QString &installationPath) const
{
    // The region code comes from the update service: it names one folder, never a way out.
    QString regionFolder = sanitizeFolderName(m_regionsController->currentRegion().regionCode());
    // A code that is empty after cleaning would leave no folder name between the two slashes, so a
    // fixed name takes its place.
    if (regionFolder.isEmpty())
        regionFolder = QStringLiteral("default");
    return QDir::cleanPath(installationPath) + QLatin1Char('/') + regionFolder;
}

// Gives the path that setGamePaths() would use for the same choice, without creating or storing
// anything. It is empty for a path that setGamePaths() would refuse.
QString ZivivodeManager::gameFolderFor(QString installationPath)
{
    if (installationPath.isEmpty() || QDir::isRelativePath(installationPath))
        return QString();
    return regionFolderIn(installationPath) + QStringLiteral("/game/");
}

// Looks up the region shown on the page, which can differ from the remembered one until the user
// installs there.
QString ZivivodeManager::gamePath()
{
    return settings()->gamePath(m_gamesController->currentPublisherProjectId(),
                                m_regionsController->currentRegion().regionCode());
}

bool ZivivodeManager::gameInstalled()
{
    return m_gamesController->gameInstalled();
}

void ZivivodeManager::sleepZivivode()
{
    // A load keeps what it has over the sleep, by HTTP as by BitTorrent: it is paused and goes on
    // at the wake. One the user paused, or one halted for the user's consent to its installers,
    // is left as it is (the wake must not agree in the user's place).
    if (!m_load.running || m_load.pausedByUser || m_load.pausedForSleep || m_load.waitingForConsent)
        return;
    qCInfo(lcZivivodeManager) << "The system goes to sleep: the load is paused";
    // Noted before pause(), and apart from pausedByUser, so the wake can tell its own pause from
    // the user's.
    m_load.pausedForSleep = true;
    m_downloadController->pause();
}

// Goes on only with what sleepZivivode() has paused. A resume or the end of the load clears the
// flag, and the wake then does nothing.
void ZivivodeManager::wakeUpZivivode()
{
    if (!m_load.running || !m_load.pausedForSleep)
        return;
    qCInfo(lcZivivodeManager) << "The system woke up: the load goes on";
    m_load.pausedForSleep = false;
    m_downloadController->resume();
}

QString ZivivodeManager::getCurrentGameDefaultPath(QString drive)
{
    Game *game = m_gamesController->currentGame();
    if (!game)
        return QString();
    return m_pathController->getCurrentGameDefaultPath(config()->gamesDirectory(), m_zivivodeName,
                                                       config()->zivivodeProjectId(), game, drive);
}

QString ZivivodeManager::getCurrentGameFolderName()
{
    Game *game = m_gamesController->currentGame();
    if (!game)
        return QString();
    const QString name = sanitizeFolderName(game->name());
    // A name of which nothing remains after cleaning is replaced by the project id, which is made
    // of digits and always gives a folder name.
    return name.isEmpty() ? QString::number(game->publisherProjectId()) : name;
}

QString ZivivodeManager::getAvailableDiskSpaceText(QString path)
{
    return m_downloadController->getFormattedDataSize(VantelSDK::VUtils::diskSpaceAvailable(path));
}

QString ZivivodeManager::getTotalDiskSpaceText(QString path)
{
    return m_downloadController->getFormattedDataSize(VantelSDK::VUtils::diskSpaceTotal(path));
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
    // Only a key that is missing or null leads to the default name; a name written in the
    // configuration replaces it.
    if (value.isUndefined() || value.isNull())
        return defaultName;
    return value.toString();
}

// Reads the list as pairs of switch and value and hides the values except that of --vantel-locale.
// {--vantel-login-token, abc, --vantel-locale, en} becomes {--vantel-login-token, ********,
// --vantel-locale, en}. The pairs must be kept when arguments are added in startGameProcess().
QStringList ZivivodeManager::maskedArguments(const QStringList &arguments)
{
    QStringList masked;
    for (int i = 0; i < arguments.size(); i += 2) {
        masked << arguments.at(i);
        if (i + 1 < arguments.size() && arguments.at(i) == QLatin1String("--vantel-locale"))
            masked << arguments.at(i + 1);
        else
            masked << QStringLiteral("********");
    }
    return masked;
}

QString ZivivodeManager::gameRepairText()
{
    return tr("Could not find the executable game file.\nPlease repair it via Options > Repair.");
}

QString ZivivodeManager::repairRequiredText()
{
    return tr("Some of the game's files could not be put back, so the game cannot be played.\n"
              "Click REPAIR to restore the game's files.");
}

// Chooses the way to play: a web game in its own window, a game started by Steam, or the installed
// program. The checks of the game's files come before the start, and each of them applies to an
// installed game only.
void ZivivodeManager::startGame()
{
    if (m_gameProcessIsActive || m_gamePending)
        return;
    Game *game = m_gamesController->currentGame();
    if (!game) {
        qCWarning(lcZivivodeManager) << "startGame: no current game";
        return;
    }
    if (game->gameType() == Vantel::GameTypeWrapper::Web) {
        auto *webGame = qobject_cast<WebGame *>(game);
        if (!webGame) {
            qCCritical(lcZivivodeManager) << "Fail cast from Game to WebGame";
            return;
        }
        // Kept because the window's signals come later, when another game may be current;
        // connectWebGame() uses it to count the play time.
        m_webGame = webGame;
        m_webEngineProcess->start(webGame->config(), webGame->name());
        return;
    }
    // Tested before the repair need, which the running recovery may still raise or leave alone.
    if (m_gamesController->gameInstalled() && gameFolderRecovering()) {
        qCWarning(lcZivivodeManager) << "startGame: the game's files are being put back";
        return;
    }
    if (m_gamesController->gameInstalled() && repairNeed() == RepairRequired) {
        qCWarning(lcZivivodeManager) << "startGame: the game's files must be repaired first";
        emit foundGameClientFileFailed(repairRequiredText());
        return;
    }
    // Steam is used only when the launcher has no installation of its own; an installed copy goes
    // on to the start below.
    if (game->isPlayInSteam() && !m_gamesController->gameInstalled()) {
        qCInfo(lcZivivodeManager) << "Game availible on Steam. Runing game in steam.";
        VantelSDK::VantelSteam::runApplication(game->steamAppId());
        VantelSDK::EventsTracker::instance().trackEvent(QStringLiteral("Game Event"), QString(),
                                                        QStringLiteral("Game start in Steam"));
        return;
    }
    // Must be set before the refresh is asked for, since startGameProcess() ignores a call without
    // it, and the refreshed token may come back inside the signal.
    setGamePending(true);
    VantelSDK::AbstractSession *session = m_authManager->CurrentSession();
    if (config()->useVantelLogin() && session && session->isRefreshable()) {
        // The session's refreshed token starts the game.
        emit forceSessionTokenRefresh();
        return;
    }
    // Without a refresh there are no session parameters, and startGameProcess() falls back on the
    // token in the settings.
    startGameProcess(QVariantMap());
}

// Returns the program's path only if it is a file inside the game folder, else an empty string.
// The name comes from the games list, so it is checked and not taken on trust; callers treat empty
// as a missing file.
QString ZivivodeManager::currentGameExecutable() const
{
    Game *game = m_gamesController->currentGame();
    if (!game || game->executiveFile().isEmpty())
        return QString();
    const qlonglong project = m_gamesController->currentPublisherProjectId();
    const QString folder = settings()->gamePath(project, settings()->regionCode(project));
    if (folder.isEmpty())
        return QString();
    const QString name = game->executiveFile();
    // cleanPath() resolves ".." in the name, and the canonical paths below also resolve links, so
    // both ways out of the folder are seen. With the folder /g/eu/game, "../tool" becomes
    // /g/eu/tool, which does not begin with /g/eu/game/.
    const QString path = QDir::cleanPath(QDir(folder).absoluteFilePath(name));
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QString canonicalPath = QFileInfo(path).canonicalFilePath();
    if (QDir::isAbsolutePath(name) || canonicalFolder.isEmpty()
        || (!canonicalPath.isEmpty() && !canonicalPath.startsWith(canonicalFolder + QLatin1Char('/')))) {
        qCWarning(lcZivivodeManager) << "The game's executable leaves its folder:" << name;
        return QString();
    }
    // A file that does not exist has an empty canonical path and passes the test above; it is
    // sorted out here.
    return QFileInfo(path).isFile() ? path : QString();
}

// Runs at every token refresh and also directly from startGame(), so the pending flag decides
// whether a start was asked for. It builds the arguments, reports the launch and hands over to
// runGameProcess().
void ZivivodeManager::startGameProcess(QVariantMap sessionParameters)
{
    if (!m_gamePending)
        return;
    const qlonglong project = m_gamesController->currentPublisherProjectId();
    const QString executable = currentGameExecutable();
    if (executable.isEmpty()) {
        qCDebug(lcZivivodeManager) << "Game client file doesn't exist! Abort!";
        emit foundGameClientFileFailed(gameRepairText());
        VantelSDK::LogManager::instance(false).collectLogs(QStringLiteral("Game client doesn't exist"));
        // Ends the attempt, so that Play works again after a repair.
        setGamePending(false);
        return;
    }

    QString language = settings()->languageCode();
    if (language.isEmpty())
        language = m_languageManager->codeAt(0);

    const QJsonObject switches = config()->gameArguments();
    // Switch and value are added together throughout, the form maskedArguments() relies on. The
    // configuration may rename the switches.
    QStringList arguments;
    if (config()->useVantelLogin()) {
        // The token that came with the refresh is preferred; the stored one serves a start without
        // a refresh.
        arguments << gameArgumentName(switches, QStringLiteral("login_token_arg"), QStringLiteral("--vantel-login-token"))
                  << (sessionParameters.contains(QStringLiteral("access_token"))
                          ? sessionParameters.value(QStringLiteral("access_token")).toString()
                          : settings()->getJWT());
    }
    if (config()->usePlayfabLogin()) {
        arguments << gameArgumentName(switches, QStringLiteral("playfab_token_arg"), QStringLiteral("--vantel-playfab-token"))
                  << settings()->playfabToken();
    }
    const QString payload = settings()->trackingPayload();
    if (!payload.isEmpty())
        arguments << gameArgumentName(switches, QStringLiteral("tracking_payload_arg"), QStringLiteral("--tracking-payload"))
                  << payload;
    arguments << gameArgumentName(switches, QStringLiteral("locale_arg"), QStringLiteral("--vantel-locale")) << language;
    qCDebug(lcZivivodeManager) << "ppID: " << project;
    const QString projectKey = QString::number(project);
    // The extra arguments are filed under the project id as text, so those of another game are not
    // passed on. Empty entries are left out, as the game would receive them as arguments of their
    // own.
    if (m_gameArguments.contains(projectKey)) {
        const QStringList own = m_gameArguments.value(projectKey).toStringList();
        qCDebug(lcZivivodeManager) << "Args: " << own;
        for (const QString &argument : own) {
            if (!argument.isEmpty())
                arguments << argument;
        }
    }

    // Made before the log lines and the event below, which must use this list and not the real
    // arguments.
    const QStringList masked = maskedArguments(arguments);
    qCInfo(lcZivivodeManager) << "Start game:";
    qCInfo(lcZivivodeManager).noquote() << "Game file: " + executable;
    qCInfo(lcZivivodeManager) << "Args: " << masked;
    // The event API gets the switch names, never the tokens.
    VantelSDK::EventsTracker::instance().trackVantelEvent(QStringLiteral("GameLaunch"),
                                                          QVariantMap{{QStringLiteral("args"), masked}});
    MetricsSender::instance()->sendEventMetrics(QStringLiteral("event"), QStringLiteral("game_launch"), projectKey, true);
    // The additional arguments are joined only for the process; the log lines and the event above
    // do not contain them.
    runGameProcess(executable, QFileInfo(executable).path(), arguments + m_additionalGameArguments);
    // Cleared after runGameProcess() has marked the process as active, so there is no moment
    // between the two flags in which a second click could start the game again.
    setGamePending(false);
}

// Starts the program in one of two ways: detached when the launcher is to close, or as a watched
// child process. For the child exactly one of three ends is handled: finished, found gone by the
// timer, or failed to start.
void ZivivodeManager::runGameProcess(const QString &executable, const QString &workingDirectory,
                                     const QStringList &arguments)
{
    // A guarded pointer, because the games list may be rebuilt while the process runs; the
    // handlers then find null and skip the play time.
    QPointer<Game> game = m_gamesController->currentGame();
    if (game && game->inGameTimeTracker())
        game->inGameTimeTracker()->start();
    VantelSDK::EventsTracker::instance().trackEvent(QStringLiteral("Game Event"), QString(), QStringLiteral("Game start"));

    if (config()->isCloseZivivodeWhenSteamGameStart()) {
        // The launcher quits now: the game must not depend on it.
        VantelSDK::ChildProcess detached;
        detached.setProgram(executable);
        detached.setArguments(arguments);
        detached.setWorkingDirectory(workingDirectory);
        VantelSDK::StartEnvironment::applyTo(detached);
        detached.startDetached();
        LauncherEnd::quit();
        MetricsSender::instance()->sendEventMetrics(QStringLiteral("event"), QStringLiteral("zivivode_autoclose"),
                                                    QStringLiteral("steam_game"), true);
        return;
    }

    // m_gameProcess is used again for each run, so handlers left over from the last one would
    // answer for this one too.
    disconnectGameRun();
    m_gameRunConnections
        << connect(&m_gameProcess, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
                   [this, game](int, QProcess::ExitStatus status) {
                       // Disconnecting first makes the ends exclude each other: the timer cannot
                       // report a crash for a process whose end is being handled.
                       disconnectGameRun();
                       endGameRun(game, status == QProcess::CrashExit);
                   })
        << connect(this, &ZivivodeManager::gameUnexpectedlyStoped, this,
                   [this, game] {
                       disconnectGameRun();
                       qWarning() << "Game ended unexpectedly!";
                       endGameRun(game, true);
                   })
        << connect(&m_gameProcess, &QProcess::errorOccurred, this, [this, game](QProcess::ProcessError error) {
               // The other errors of a running process do not end it here; a crash is reported by
               // finished(). A process that failed to start never emits finished(), so this is the
               // place that hears of it.
               if (error != QProcess::FailedToStart)
                   return;
               // Known at once: no crash report three seconds later.
               disconnectGameRun();
               qCWarning(lcZivivodeManager).noquote() << "The game could not start: " + VantelSDK::loggedError(&m_gameProcess);
               VantelSDK::EventsTracker::instance().trackEvent(QStringLiteral("Game Error"), QString(),
                                                               QStringLiteral("Game start failed"));
               emit foundGameClientFileFailed(gameRepairText());
               VantelSDK::LogManager::instance(false).collectLogs(QStringLiteral("Game client can't start"));
               if (m_gameProcessIsActive)
                   setGameProcessIsActive(false);
               // The tracker was started before the process and has to be stopped on this path
               // too.
               if (game && game->inGameTimeTracker())
                   game->inGameTimeTracker()->stop();
           });

    // The player's environment as the launcher was started with it, without the launcher's own.
    VantelSDK::StartEnvironment::applyTo(m_gameProcess);
    m_gameProcess.setWorkingDirectory(workingDirectory);
    // The game writes where the launcher writes; nothing is left unread in a pipe.
    m_gameProcess.setProcessChannelMode(QProcess::ForwardedChannels);
    m_gameProcess.setStandardInputFile(QProcess::nullDevice());
    if (!m_gameProcessIsActive)
        setGameProcessIsActive(true);
    // Started before the process: a start that fails at once runs the handler above inside
    // start(), and that handler stops the timer. Started afterwards, the timer would go on for a
    // process that never ran.
    m_processStateTimer.start(ProcessStateIntervalMs);
    m_gameProcess.start(executable, arguments, QIODevice::ReadWrite);
}

void ZivivodeManager::disconnectGameRun()
{
    // The timer belongs to the run like the connections do; left running, it would find no process
    // and report an unexpected end.
    m_processStateTimer.stop();
    for (const QMetaObject::Connection &connection : qAsConst(m_gameRunConnections))
        disconnect(connection);
    m_gameRunConnections.clear();
}

// The common end of a run that did start. A crash is reported in addition to the stop, not in its
// place. The game may be null here if it was deleted meanwhile.
void ZivivodeManager::endGameRun(Game *game, bool crashed)
{
    if (crashed) {
        VantelSDK::EventsTracker::instance().trackEvent(QStringLiteral("Game Error"), QString(),
                                                        QStringLiteral("Game crashed"));
        qWarning() << "Game crashed!";
    }
    if (m_gameProcessIsActive)
        setGameProcessIsActive(false);
    VantelSDK::EventsTracker::instance().trackVantelEvent(QStringLiteral("GameStop"), QVariant());
    VantelSDK::EventsTracker::instance().trackEvent(QStringLiteral("Game Event"), QString(), QStringLiteral("Game stopped"));
    // stop() adds the time since the last tick and begins the upload to the server.
    if (game && game->inGameTimeTracker())
        game->inGameTimeTracker()->stop();
}

QObject *ZivivodeManager::webProfile() const
{
    return m_webEngineProcess->profile();
}

void ZivivodeManager::startBrowserBesideTheFirstWindow()
{
    // The browser's start is one call on this thread that cannot be split, 0.1 to 0.2 s on an
    // idle machine and seconds on a busy one: it falls while the first window (the update window,
    // which only shows its progress) shows, once the browser library has opened in the background,
    // and the next window (the login window, which the player types in) waits for it. Meanwhile
    // the update window's bar and its close button stop: a click on that button is answered once
    // the call has returned, before the next window could replace the window.
    if (!m_homePageEnabled)
        return;
    WindowController *windows = WindowController::instance();
    // Held before the library is asked for, so the next window cannot slip in while it opens. The
    // callback releases it after the browser's start.
    windows->holdNextWindow();
    BrowserLibrary::whenOpened(this, [this, windows] {
        // Once the next window has stopped waiting (its bound passed) the player may be using
        // it: the browser then starts with the main window, as without this.
        if (!windows->holdsNextWindow())
            return;
        webProfile();
        windows->releaseNextWindow();
    });
}

bool ZivivodeManager::isBrowserMissing() const
{
    return m_webEngineProcess->browserMissing();
}

// Gives web games the same bookkeeping as programs: the active flag, the events and the play time.
// The connections are made once for the whole run and find their game through m_webGame.
void ZivivodeManager::connectWebGame()
{
    // The web-game window's page began loading, the window closed, or the page could not be
    // opened: the game that was started, whichever game is current by then.
    using Vantel::WebEngineProcess;
    connect(m_webEngineProcess.data(), &WebEngineProcess::started, this, [this] {
        // Time counts from the page's start and not from the click, so waiting for the browser is
        // not play time.
        if (m_webGame && m_webGame->inGameTimeTracker())
            m_webGame->inGameTimeTracker()->start();
        VantelSDK::EventsTracker::instance().trackEvent(QStringLiteral("Game Event"), QString(),
                                                        QStringLiteral("Web Game start"));
        MetricsSender::instance()->sendEventMetrics(QStringLiteral("event"), QStringLiteral("web_game_launch"),
                                                    QString::number(m_webGame ? m_webGame->publisherProjectId() : 0),
                                                    true);
        if (!m_gameProcessIsActive)
            setGameProcessIsActive(true);
    });
    connect(m_webEngineProcess.data(), &WebEngineProcess::finished, this, [this] {
        if (m_gameProcessIsActive)
            setGameProcessIsActive(false);
        VantelSDK::EventsTracker::instance().trackVantelEvent(QStringLiteral("GameStop"), QVariant());
        VantelSDK::EventsTracker::instance().trackEvent(QStringLiteral("Game Event"), QString(),
                                                        QStringLiteral("Web Game stopped"));
        if (m_webGame && m_webGame->inGameTimeTracker())
            m_webGame->inGameTimeTracker()->stop();
    });
    // An error also ends the play: the flag is cleared and the tracker stopped, so that the
    // launcher does not go on showing a running game.
    connect(m_webEngineProcess.data(), &WebEngineProcess::errorOccurred, this, [this] {
        emit webProcessErrorOccurred();
        if (m_gameProcessIsActive)
            setGameProcessIsActive(false);
        VantelSDK::EventsTracker::instance().trackEvent(QStringLiteral("Game Error"), QString(),
                                                        QStringLiteral("Web Game error occurred"));
        VantelSDK::LogManager::instance(false).collectLogs(QStringLiteral("Web Game error occurred"));
        if (m_webGame && m_webGame->inGameTimeTracker())
            m_webGame->inGameTimeTracker()->stop();
    });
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

// A second way to notice the end of the game, for the case that finished() does not arrive. A
// process that is still starting does not count as gone.
void ZivivodeManager::onProcessStateTimeout()
{
    if (m_gameProcess.state() == QProcess::NotRunning)
        emit gameUnexpectedlyStoped();
}

// --- store, social links, Steam overlay, restart ------------------------------------------------

void ZivivodeManager::redeemKey(QString key, QVariantList sku, qlonglong publisherProjectId)
{
    // One-shot connections: the redemption, then the game's access.
    auto connections = std::make_shared<QList<QMetaObject::Connection>>();
    // The list is shared by all the handlers, so whichever of them runs first can cut the others
    // off, including itself.
    const auto clear = [connections] {
        for (const QMetaObject::Connection &connection : qAsConst(*connections))
            disconnect(connection);
        connections->clear();
    };
    GamesController *games = m_gamesController;
    *connections << connect(games, &GamesController::redeemKeyFailed, games,
                            [this, clear](VantelSDK::KeyRedeemError::Error error) {
                                clear();
                                emit redeemKeyFailed(error);
                            },
                            Qt::DirectConnection)
                 << connect(games, &GamesController::redeemKeyFinished, games,
                            [this, games, clear, connections, publisherProjectId] {
                                // Emptied before the next two connections go into the same list;
                                // the handlers of the second step then clear just their own pair.
                                clear();
                                *connections << connect(games, &GamesController::checkGameAccessFinished, games,
                                                        [this, clear] {
                                                            clear();
                                                            VantelSDK::EventsTracker::instance().trackEvent(
                                                                QStringLiteral("Store event"), QString(),
                                                                QStringLiteral("Redeem key successful"));
                                                            emit redeemKeyFinished();
                                                        },
                                                        Qt::DirectConnection)
                                             << connect(games, &GamesController::checkGameAccessFailed, games,
                                                        [this, clear] {
                                                            clear();
                                                            VantelSDK::LogManager::instance(false).collectLogs(
                                                                QStringLiteral("Failed get game access data"));
                                                            // The key was accepted, but the new access could not
                                                            // be read. The page gets the general failure, since
                                                            // it cannot show the game as owned.
                                                            emit redeemKeyFailed(VantelSDK::KeyRedeemError::FailedRedeemKey);
                                                        },
                                                        Qt::DirectConnection);
                                // Only the game of that project: no other game stands in for it.
                                games->requestGamesOwnership(
                                    {games->allGamesModel()->findGameByPublisherProjectId(publisherProjectId)});
                            },
                            Qt::DirectConnection);
    // Sent after the connections are made, so an answer inside the call is not lost.
    games->redeemKey(key, sku, publisherProjectId);
}

QString ZivivodeManager::linkGameBuy()
{
    Game *game = m_gamesController->currentGame();
    if (!game)
        return QString();
    const QString link = game->storeLink();
    return link.contains(QLatin1String("http")) ? link : QStringLiteral("http://") + link;
}

bool ZivivodeManager::gameStoreEnabled()
{
    Game *game = m_gamesController->currentGame();
    return game && game->storeEnabled();
}


// Opens the linking page in the user's browser. The signal that follows says that the page was
// handed over; how the user fares there is not known here.
void ZivivodeManager::linkSocialNetwork(QString socialNetworkCode)
{
    qCDebug(lcZivivodeManager) << "Start linking social network, code: " << socialNetworkCode;
    const QString url = VantelSDK::UrlsManager::fillUrl(
        urls()->linkSocialNetworkUrl(), {socialNetworkCode, config()->loginProjectId(), settings()->accessKey()});
    VantelSDK::ExternalUrl::open(QUrl(url));
    emit socialNetworkLinkingSucceeded();
}

void ZivivodeManager::unlinkSocialNetwork(QString socialNetworkCode)
{
    const QUrl url(VantelSDK::UrlsManager::fillUrl(urls()->unlinkSocialNetworkUrl(), {socialNetworkCode}));
    // TLS is verified like every other request of the launcher.
    QNetworkReply *reply = VantelSDK::VNetworkAccessManager::getManager()->deleteResource(QNetworkRequest(url));
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        const QJsonObject body = QJsonDocument::fromJson(reply->readAll()).object();
        // The reply is deleted on the return to the event loop, so it may still be read for its
        // error below.
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            const QString description = body.value(QStringLiteral("error")).toObject().value(QStringLiteral("description")).toString();
            // The server's description goes to the log only, after redaction; the user gets the
            // fixed text.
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
    // The request is its own capture, as several may be under way, and it is given up for deletion
    // on both paths. A body that is not a JSON array gives an empty list of networks.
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

// Steam delivers its callbacks, among them the answer to a purchase, from inside
// SteamAPI_RunCallbacks(). Without this timer onMicroTxnAuthorizationResponseReceived() would not
// be called.
void ZivivodeManager::runSteamApiCallback()
{
    m_steamCallbackTimer.start(SteamCallbackIntervalMs);
}

// Steam reports whether the user agreed to the purchase. A refusal is told to the page; an
// approval is passed on to the store under its order id, and the outcome of that request is only
// logged.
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
    LauncherEnd::quit();
}

void ZivivodeManager::restartlauncher()
{
    qCInfo(lcZivivodeManager) << "Restart requested";
    // Set before quit(), so it already holds when the launcher's end begins.
    m_restartRequested = true;
    LauncherEnd::quit();
}

// Returns the arguments for a restarted launcher: without the program's own name and without those
// meant for a single run. {prog, --scheme, x, --vla_updated, --foo} gives {--foo}.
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
        // One or two dashes count as the mark of an option. A plain word has none and is kept,
        // even if it reads like one of the names.
        while (dashes < argument.size() && dashes < 2 && argument.at(dashes) == QLatin1Char('-'))
            ++dashes;
        QString name = argument.mid(dashes);
        if (name.startsWith(QLatin1String("vla_")))
            name = name.mid(4);
        // The value may be attached: --scheme=x is a single argument, while --scheme x takes up
        // two. The name is compared without the attached part.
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
        // The separate value goes with its option; left behind, it would reach the new launcher as
        // an argument of its own.
        if (match->takesValue && !attached && i + 1 < arguments.size())
            ++i;
    }
    return result;
}
