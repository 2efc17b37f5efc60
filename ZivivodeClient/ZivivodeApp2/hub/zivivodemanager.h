#pragma once

#include "zivivodeapp_export.h"

// The types of the QML properties are complete here, so that QML can read them.
#include "download/downloadcontroller.h"
#include "games/gamescontroller.h"
#include "games/usersettings.h"
#include "language/languagemanager.h"
#include "licenses/licensesmodel.h"
#include "licenses/logininfo.h"
#include "maintenance/maintenancecontroller.h"
#include "models/htmltabmodel.h"
#include "news/bannersreceiver.h"
#include "paths/pathcontroller.h"
#include "regions/regionscontroller.h"
#include "regions/systemregionscontroller.h"
#include "steam_api/steamcallbacks.h"
#include "uninstall/uninstallcontroller.h"
#include "web/webcore.h"

#include "manager/authmanager.h"
#include "redeem/keyredeemerror.h"
#include "session/loginerror.h"

#include "core/translatabletext.h"
#include "os/childprocess.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

class ConfigurationReceiver;
class RestoredSettingsController;
class SleepInhibitor;
class WebServer;

namespace Vantel {
class WebEngineProcess;
}

namespace VantelSDK {
class HttpApiRequester;
}

// The launcher's hub: owns the controllers, holds the shared REST requester, wires the controllers
// to each other and is the QML interface's main entry point (root context property
// "ZivivodeManager", QML type "ZivivodeType"). One per process, made by the start-up after the
// configuration has been validated and never freed. GUI thread only.
//
// A native game runs as a child process with its own folder as working folder and the launcher's
// standard output and error; its command line carries the login token as games expect, which no
// log line and no analytics event ever shows. A web game opens in the web-game window.
class ZIVIVODEAPP_EXPORT ZivivodeManager : public QObject
{
    Q_OBJECT

    Q_PROPERTY(QString zivivodeName READ zivivodeName NOTIFY zivivodeNameChanged)
    Q_PROPERTY(bool GameProcessIsActive READ gameProcessIsActive NOTIFY GameProcessIsActiveChanged)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString versionFull READ versionFull CONSTANT)
    Q_PROPERTY(QString merchantId READ merchantId WRITE setMerchantId)
    Q_PROPERTY(QString phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(bool actionInProgress READ actionInProgress WRITE setActionInProgress NOTIFY actionInProgressChanged)
    Q_PROPERTY(bool canStartLoad READ canStartLoad WRITE setCanStartLoad NOTIFY canStartLoadChanged)
    Q_PROPERTY(bool needGameUpdate READ needGameUpdate NOTIFY gameUpdatesChecked)
    Q_PROPERTY(bool gamePending READ gamePending NOTIFY gamePendingChanged)
    Q_PROPERTY(int repairNeed READ repairNeed NOTIFY repairNeedChanged)
    Q_PROPERTY(bool gameFolderRecovering READ gameFolderRecovering NOTIFY gameFolderRecoveringChanged)
    // The load loadingFailed() told of was refused before it changed anything of the game, for a
    // cause its message names with what the player can do: trying again alone cannot help.
    Q_PROPERTY(bool lastLoadRefused READ lastLoadRefused NOTIFY loadingFailed)
    // That refusal's cause is one another try cannot remove (the build itself, or a file that may
    // have come with the game): the message says whom to ask, and nothing promises a new try.
    Q_PROPERTY(bool lastLoadRefusalFinal READ lastLoadRefusalFinal NOTIFY loadingFailed)
    // The load loadingFailed() told of was an update of the installed game.
    Q_PROPERTY(bool lastLoadUpdate READ lastLoadUpdate NOTIFY loadingFailed)
    Q_PROPERTY(VantelSDK::AuthManager *authManager READ authManager CONSTANT)
    Q_PROPERTY(GamesController *gamesController READ gamesController NOTIFY gamesControllerChanged)
    Q_PROPERTY(BannersReceiver *bannersReceiver READ bannersReceiver NOTIFY bannersReceiverChanged)
    Q_PROPERTY(RegionsController *regionsController READ regionsController NOTIFY regionsControllerChanged)
    Q_PROPERTY(DownloadController *downloadController READ downloadController NOTIFY downloadControllerChanged)
    Q_PROPERTY(UninstallController *uninstallController READ uninstallController NOTIFY uninstallControllerChanged)
    Q_PROPERTY(SystemRegionsController *systemRegionsController READ systemRegionsController NOTIFY systemRegionsControllerChanged)
    Q_PROPERTY(LicensesModel *licensesModel READ licensesModel NOTIFY licensesModelChanged)
    Q_PROPERTY(WebCore *webCore READ webCore NOTIFY webCoreChanged)
    Q_PROPERTY(LanguageManager *lang READ lang CONSTANT)
    Q_PROPERTY(LoginInfo *login READ login CONSTANT)
    Q_PROPERTY(PathController *pathController READ pathController NOTIFY pathControllerChanged)
    Q_PROPERTY(MaintenanceController *maintenanceController READ maintenanceController NOTIFY maintenanceControllerChanged)
    Q_PROPERTY(bool homePageEnabled READ homePageEnabled WRITE setHomePageEnabled NOTIFY homePageEnabledChanged)
    Q_PROPERTY(bool homePageIsError READ homePageIsError WRITE setHomePageIsError NOTIFY homePageIsErrorChanged)
    Q_PROPERTY(QString homePageResLink READ homePageResLink WRITE setHomePageResLink NOTIFY homePageResLinkChanged)
    Q_PROPERTY(QString publisherLogoUrl READ publisherLogoUrl NOTIFY publisherLogoUrlChanged)
    Q_PROPERTY(HtmlTabModel *htmlTabModel READ htmlTabModel CONSTANT)

public:
    enum ACTION_TYPE { NONE = 0, INSTALLING = 1, UPDATING = 2, REPAIRING = 3 };
    Q_ENUM(ACTION_TYPE)
    // How much an installed game needs a repair: advised after an update whose installer was
    // refused (the build it has still plays, and trying the update again cannot help), required
    // when a load could not put the game's files back (it must not be played).
    enum RepairNeed { RepairNotNeeded = 0, RepairAdvised = 1, RepairRequired = 2 };
    Q_ENUM(RepairNeed)
    // Why a load or a putting back left the game needing its repair (loadingFailed): files of it
    // could not be put back; a transaction that wrote the whole game stopped before it ended; the
    // journal of an update that did not end could not be trusted; the game folder cannot be locked,
    // so nothing was put back; the launcher ended while a transaction wrote the whole game (found at
    // the next start).
    enum RepairCause { NoRepairCause = 0, FilesNotPutBack = 1, StoppedBeforeItEnded = 2, JournalNotTrusted = 3,
                       FolderNotLockable = 4, EndedWhileWritingWholeGame = 5 };
    Q_ENUM(RepairCause)

    // What the game folder and the hub know when a load ends, or when what a load left is put back
    // or concluded.
    struct GameEndFacts
    {
        bool installed = false; // the launcher counts the game as installed
        bool marked = false; // the folder carries the mark of a whole-game write that did not succeed
        bool filesNotRestored = false; // files the load changed could not be put back
        bool journalRefused = false; // the journal a load left could not be trusted
        bool lockRefused = false; // the folder's file system refuses the lock: nothing was put back
        bool refusedUnchanged = false; // the load was refused before it changed the game
        bool heldElsewhere = false; // refused: another launcher holds the folder (its mark is its work's)
        bool installerRefused = false; // an installer of the load was refused
        bool repair = false; // the load was a repair
        bool launcherEnded = false; // found at a start: the launcher ended before the work did
        bool told = false; // the player was told of this end already
    };
    struct GameEndVerdict
    {
        int need = RepairNotNeeded; // RepairNeed
        int cause = NoRepairCause; // RepairCause: the notice the page shows, if any
    };
    // The one rule for every end of a load and every putting back: what the game needs and why.
    static GameEndVerdict decideGameEnd(const GameEndFacts &facts);

    // Interval of the game-process watch and of the Steam callback pump.
    static constexpr int ProcessStateIntervalMs = 3000;
    static constexpr int SteamCallbackIntervalMs = 100;

    explicit ZivivodeManager(QObject *parent = nullptr);
    ~ZivivodeManager() override;

    QString zivivodeName() const { return m_zivivodeName; }
    bool gameProcessIsActive() const { return m_gameProcessIsActive; }
    QString version() const;
    QString versionFull() const;
    QString merchantId() const { return m_merchantId; }
    void setMerchantId(const QString &merchantId);
    QString phase() const { return m_phase; }
    bool actionInProgress() const { return m_actionInProgress; }
    void setActionInProgress(bool actionInProgress);
    bool canStartLoad() const;
    void setCanStartLoad(bool canStartLoad);
    bool needGameUpdate() const { return m_needGameUpdate; }
    bool gamePending() const { return m_gamePending; }
    // The repair need of the current game in its stored region.
    int repairNeed() const;
    // A game's repair need (RepairNeed), kept in the settings per game and region until a load of
    // the game succeeds or the game is uninstalled; required, too, while the installed game's folder
    // holds the mark of a whole-game transaction that did not succeed (UpdateJournal).
    int repairNeedOf(qlonglong publisherProjectId, const QString &regionCode) const;
    // Whether the current game's folder is being put back from an update of it that did not end:
    // until then the game is neither offered nor started.
    bool gameFolderRecovering() const;
    bool lastLoadRefused() const { return m_lastLoadRefused; }
    bool lastLoadRefusalFinal() const { return m_lastLoadRefused && m_lastRefusalFinal; }
    bool lastLoadUpdate() const { return m_lastLoadUpdate; }
    // Whether an engine error of `errorType` refused a load before it changed the game, for a cause
    // of the game folder or of the build that its message names.
    static bool isRefusalBeforeChange(const QString &errorType);
    // Whether such a refusal's cause is one another try cannot remove.
    static bool isFinalRefusal(const QString &errorType);
    // Starts putting back the game folders whose updates did not end, now and whenever the current
    // game changes; called once the process is the launcher that stays (a second start that hands
    // over to the running one never touches a game folder).
    void beginGameFolderRecovery();
    // Tells the page (loadingFailed) about the current game's files that a putting back found
    // before the page listened; false when there is nothing to tell.
    Q_INVOKABLE bool reportUnrestoredFiles();
    // What the current game's page is to tell, once per game folder and run, when the folder's file
    // system refused the lock on it and only the launcher's own lock held it (a load, a putting back
    // or an uninstall): another computer sharing the folder is not kept out, nor, where the lock
    // reached only this user's launchers, another user's launcher. Empty otherwise.
    Q_INVOKABLE QString takeGameFolderLockNotice();
    // Sets a game's repair need, at any time: the page follows the current game's.
    Q_INVOKABLE void setRepairNeed(qlonglong publisherProjectId, const QString &regionCode, int need);
    // The folder of the launcher's log files, for the messages that send the player to support.
    Q_INVOKABLE QString logFolder() const;
    VantelSDK::AuthManager *authManager() const { return m_authManager.data(); }
    GamesController *gamesController() const { return m_gamesController; }
    BannersReceiver *bannersReceiver() const { return m_bannersReceiver; }
    RegionsController *regionsController() const { return m_regionsController; }
    DownloadController *downloadController() const { return m_downloadController; }
    UninstallController *uninstallController() const { return m_uninstallController; }
    SystemRegionsController *systemRegionsController() const { return m_systemRegionsController; }
    LicensesModel *licensesModel() const { return m_licensesModel; }
    WebCore *webCore() const { return m_webCore; }
    Vantel::WebEngineProcess *webEngineProcess() const { return m_webEngineProcess.data(); }
    // The browser profile of the launcher's own views; the browser starts with the first view.
    Q_INVOKABLE QObject *webProfile() const;
    // Starts the embedded browser while the first window shows, holding the next window until it
    // has started (at most WindowController::NextWindowBoundMs); only with the home page, which
    // the main window shows first. The first window neither draws nor answers during the start.
    void startBrowserBesideTheFirstWindow();
    // True once the embedded browser was asked for and could not be started.
    Q_INVOKABLE bool isBrowserMissing() const;
    // The home page's channel server; null until the configuration enabled the home page.
    WebServer *webServer() const { return m_webServer; }
    LanguageManager *lang() const { return m_languageManager; }
    LoginInfo *login() const { return m_loginInfo; }
    PathController *pathController() const { return m_pathController; }
    MaintenanceController *maintenanceController() const { return m_maintenanceController; }
    bool homePageEnabled() const { return m_homePageEnabled; }
    void setHomePageEnabled(bool enabled);
    bool homePageIsError() const { return m_homePageIsError; }
    QString homePageResLink() const { return m_homePageResLink; }
    void setHomePageResLink(const QString &link);
    QString publisherLogoUrl() const { return m_publisherLogoUrl; }
    HtmlTabModel *htmlTabModel() const { return m_htmlTabModel; }

    // The main login facade, shared with the store and user-attributes clients.
    QSharedPointer<VantelSDK::AuthManager> sharedAuthManager() const { return m_authManager; }
    // The signed-in user's enciphered settings, renewed whenever the user id changes.
    std::shared_ptr<UserSettings> userSettings() const { return m_userSettings; }
    // The shared REST requester handed to the controllers.
    QSharedPointer<VantelSDK::HttpApiRequester> requester() const { return m_requester; }
    // The project's UI theme from the configuration receiver, for the style manager.
    QJsonObject uiTheme() const { return m_uiTheme; }
    int actionType() const { return m_actionType; }
    QString serverAnswerPath() const { return m_serverAnswerPath; }
    QVariantMap gameArguments() const { return m_gameArguments; }
    QStringList additionalGameArguments() const { return m_additionalGameArguments; }
    bool isCheckUpdateTimerActive() const { return m_checkUpdateTimer.isActive(); }
    bool isSteamCallbackTimerActive() const { return m_steamCallbackTimer.isActive(); }
    bool isProcessStateTimerActive() const { return m_processStateTimer.isActive(); }
    // Keeps the machine awake from startLoad to the end of the load.
    SleepInhibitor *sleepInhibitor() const { return m_sleepInhibitor; }
    // Replaces the inhibitor (the hub takes it over), for tests on a bus of their own.
    void setSleepInhibitor(SleepInhibitor *inhibitor);
    // A load runs: from startLoad until it finished, failed, was stopped or may not start.
    bool isLoadRunning() const { return m_load.running; }

    // Called by the start-up.
    void setServerAnswerPath(const QString &path);
    void uninstallAllGames();
    void setAdditionalGameArguments(const QStringList &arguments);
    void setGameArguments(const QVariantMap &arguments);

    Q_INVOKABLE void writeCache();
    Q_INVOKABLE void setP2pEnabled(bool p2pEnabled);
    Q_INVOKABLE void logOut();
    Q_INVOKABLE void setAppLanguage(QString code);
    Q_INVOKABLE QString processesRunningInGameFolder();
    Q_INVOKABLE int processesRunningInGameFolderCount(QString str);
    Q_INVOKABLE bool gameInstalled();
    Q_INVOKABLE bool haveServerAnswerFile();
    Q_INVOKABLE void checkUpdates();
    Q_INVOKABLE bool hasUpdates(qlonglong gameId, QString regionCode);
    Q_INVOKABLE void startLoad(bool repair, bool autoUpdate);
    Q_INVOKABLE void startLoad(bool repair);
    Q_INVOKABLE void resumeLoad();
    Q_INVOKABLE void pauseLoad();
    Q_INVOKABLE void stopLoad();
    Q_INVOKABLE bool getAccessToDirectory(QString path);
    Q_INVOKABLE void setGamePaths(QString gamePaths);
    // The game folder setGamePaths(installationPath) makes for the current region; empty for a path
    // that is not absolute.
    Q_INVOKABLE QString gameFolderFor(QString installationPath);
    Q_INVOKABLE QString gamePath();
    Q_INVOKABLE void startGame();
    Q_INVOKABLE void removeAllGameTempPaths();
    Q_INVOKABLE void setActionType(ZivivodeManager::ACTION_TYPE type);
    // What the running load does to its game (ACTION_TYPE): REPAIRING, UPDATING (the game was
    // installed when it started), INSTALLING; NONE while no load runs.
    Q_INVOKABLE int loadAction() const;
    Q_INVOKABLE void closeApplication();
    Q_INVOKABLE QString linkGameBuy();
    Q_INVOKABLE bool gameStoreEnabled();
    Q_INVOKABLE void linkSocialNetwork(QString socialNetworkCode);
    Q_INVOKABLE void unlinkSocialNetwork(QString socialNetworkCode);
    Q_INVOKABLE void loadLinkedSocialNetworks();
    Q_INVOKABLE void setMerchantIdFromJwt(QString jwt);
    Q_INVOKABLE void loadGamesData();
    Q_INVOKABLE void redeemKey(QString key, QVariantList sku, qlonglong publisherProjectId);
    Q_INVOKABLE bool needElevate();
    Q_INVOKABLE QString getCurrentGameDefaultPath(QString drive);
    Q_INVOKABLE QString getCurrentGameFolderName();
    Q_INVOKABLE QString getAvailableDiskSpaceText(QString path);
    Q_INVOKABLE QString getTotalDiskSpaceText(QString path);
    Q_INVOKABLE bool isEnoughSpace(QString path, qlonglong needSpace);
    Q_INVOKABLE void restartlauncher();

    // restartlauncher() was called: the start-up starts the launcher again once this run has
    // released its single-instance channel.
    bool restartRequested() const { return m_restartRequested; }
    // The arguments of the restarted launcher: the running one's, without the program and the
    // one-shot options (a scheme link, "updated", "uninstall_all_games", "test_unpack").
    static QStringList restartArguments(const QStringList &arguments);

    // The merchant id of a JWT payload's "publisher_id", a whole number in decimal ("0" without
    // one); empty when the token cannot be read.
    static QString merchantIdFromJwt(const QString &jwt);
    // The text of a game argument's switch name in the configuration's game arguments.
    static QString gameArgumentName(const QJsonObject &gameArguments, const QString &key, const QString &defaultName);
    // A game's command line as the log shows it: every second element from the second on is
    // "********", except the value after "--vantel-locale"; a last unpaired element is followed by
    // "********".
    static QStringList maskedArguments(const QStringList &arguments);
    // The message of a game that cannot be found or started.
    static QString gameRepairText();
    // The message of a game that may not start before it is repaired.
    static QString repairRequiredText();
    // Files of a game as the player reads them: relative to the game folder when they lie in it.
    static QStringList shownGameFiles(const QString &gameFolder, const QStringList &files);

public slots:
    bool finishAfterAutoUpdate();
    void startCheckUpdateTimer();
    void resetCheckUpdateTimer();
    void stopCheckUpdateTimer();
    void startCheckGameProcessStateTimer();
    void stopCheckGameProcessStateTimer();
    void runSteamApiCallback();
    void updateGamesData();
    void setHomePageIsError(bool IsError);
    void sleepZivivode();
    void wakeUpZivivode();
    // Builds the current game's command line and starts it; nothing unless a start is pending.
    // Runs at once for a start without a token refresh, else on the session's `refreshed`.
    void startGameProcess(QVariantMap sessionParameters);
    // A link asked for the game's page in this region (the start-up connects the links here): the
    // regions controller shows it, unless a load of that game runs, whose region its page keeps.
    void onGameRegionRequested(qint64 gameId, const QString &regionCode);

    // Run by the start-up chain.
    void loadZivivodeConfiguration();
    void loadRestoredSettings();

signals:
    void zivivodeNameChanged(QString zivivodeName);
    void GameProcessIsActiveChanged(bool GameProcessIsActive);
    void phaseChanged(QString phase);
    void actionInProgressChanged(bool actionInProgress);
    void canStartLoadChanged();
    void gameUpdatesChecked(bool needUpdates);
    void gamePendingChanged(bool pending);
    void gamesControllerChanged(GamesController *gamesController);
    void bannersReceiverChanged(BannersReceiver *bannersReceiver);
    void regionsControllerChanged(RegionsController *regionsController);
    void downloadControllerChanged(DownloadController *downloadController);
    void uninstallControllerChanged(UninstallController *uninstallController);
    void systemRegionsControllerChanged(SystemRegionsController *systemRegionsControlller);
    void licensesModelChanged(LicensesModel *licensesModel);
    void webCoreChanged(WebCore *webCore);
    void pathControllerChanged(PathController *pathController);
    void maintenanceControllerChanged(MaintenanceController *maintenanceController);
    void homePageEnabledChanged();
    void homePageIsErrorChanged();
    void homePageResLinkChanged();
    void publisherLogoUrlChanged(QString url);

    void newLanguageSet();
    void loadGamesDataFailed(QString msg);
    void loadGamesDataFinished();
    void loadZivivodeConfigurationFinished();
    void loadZivivodeConfigurationFailed(QString message);
    void loadRestoredSettingsFinished();
    void loadRestoredSettingsFailed(QString message);
    // The current game cannot be started: the message says why and what to do.
    void foundGameClientFileFailed(QString message);
    void appliedPatchCountChanged(int done, int total);
    void loadingFinished();
    void loadingStarted();
    // A load failed, or was stopped without its game's files put back. `repairNeed` is what the
    // failure leaves the installed game needing (RepairNeed): advised after a refused installer of
    // an update, required for the `repairCause` (RepairCause) the load met: then, when files could
    // not be put back, `filesNotRestored` names them (as shownGameFiles gives them). `repair`: the
    // load was a repair; `installerRefused`: one of its installers was refused (it changed since
    // the launcher installed it).
    void loadingFailed(QString errorMsg, bool checkInternet, int repairNeed, bool repair, bool installerRefused,
                       QStringList filesNotRestored, int repairCause);
    // The current game's repair need changed.
    void repairNeedChanged();
    void gameFolderRecoveringChanged();
    void notEnoughDiskSpaceError(QString message);
    void checkUpdatesStarted();
    void checkUpdatesFailed(QString regionCode, qlonglong gameId);
    void checkUpdatesFinished(QString regionCode, qlonglong gameId, bool hasUpdates);
    void redeemKeyFinished();
    void redeemKeyFailed(VantelSDK::KeyRedeemError::Error error);
    // The current session's error.
    void authError(QString error, VantelSDK::LoginError::Error errorCode);
    void steamMicroTxnAuthorizationCanceled(QString token);
    void socialNetworkLinkingSucceeded();
    void socialNetworkUnlinkingFailed(QString message);
    void socialNetworkUnlinkingSucceeded();
    void linkedSocialNetworksLoadingSucceeded(QVariantList networks);
    void linkedSocialNetworksLoadingFailed(QString message);
    void webProcessErrorOccurred();
    void forceSessionTokenRefresh();
    void gameUnexpectedlyStoped();
    // logOut() has ended the session: the social layer forgets the user.
    void loggedOut();
    // Declared for the QML; never emitted.
    void gameInstalledChanged(bool gameInstalled);
    void checkLocateGameFinished(bool result, QString message);
    void gettingStoreTokenSuccess(QString token);
    void gettingStoreTokenFailed(QString error);
    void socialNetworkLinkingFailed(QString message);
    void socialRelationshipsLoadingSucceeded(QVariantList relationships);

private slots:
    void processStarted();
    // The periodic update check.
    void onCheckUpdateTimeout();
    void onLoadZivivodeConfigurationFinished();
    // The home page's games list from the games data and the installed flags.
    void updateWebCoreGames();

private:
    void onMicroTxnAuthorizationResponseReceived(MicroTxnAuthorizationResponse_t *response);
    // The current region's folder below the installation path (the game and update folders' parent).
    QString regionFolderIn(const QString &installationPath) const;
    // Keeps the home page's object current: games, publisher logo, news language, and the load or
    // uninstallation under way with its progress.
    void connectWebCore();
    void connectControllerSignals();
    // The web-game window's start, end and failure as a game run.
    void connectWebGame();
    void onUninstallFinished(qlonglong publisherProjectId, const QString &regionCode);
    // The game's menu entry stays on a region of the game still installed, or being installed,
    // other than `regionCode`; it goes with the last.
    void keepMenuEntryWithout(qlonglong publisherProjectId, const QString &regionCode);
    // The game's menu entry stays on one of `regions` or the region being loaded, else goes.
    void keepMenuEntryOn(qlonglong publisherProjectId, QStringList regions);
    // Fits each listed game's menu entry to the regions installed: a launcher killed during a
    // first install left it on that region, with no end of the load to fit it.
    void fitMenuEntries();
    void runGameProcess(const QString &executable, const QString &workingDirectory, const QStringList &arguments);
    // The end of a game run: `crashed` after a crash exit or a process that vanished.
    void endGameRun(Game *game, bool crashed);
    void disconnectGameRun();
    // The executable of the current game inside its stored game folder; empty (logged) when the
    // game names none, when the name is absolute or leaves the folder, or when the file is missing.
    QString currentGameExecutable() const;
    void requestGamesAccess();
    void onGamesDataStepFailed(const QString &logReason, const QString &message);
    void clearGamesDataConnections();
    // Ties a new current session to the shared requester and to the hub.
    void onCurrentSessionChanged();
    void onConfigurationReceived();
    void onConfigurationFailed();
    void onProcessStateTimeout();
    // Handlers of the download controller's reports.
    void onLoadPhaseChanged(const QString &phase);
    void onGameDataChecked(bool needGameUpdate);
    void onLoadFinished();
    void onLoadFailed(const QString &error, bool checkInternet);
    void onLoadStopped();
    void onGameFilesNotRestored(const QStringList &files);
    void onGameJournalRefused(const QString &reason);
    // Raises a game's repair need to `need` (a lower one is kept).
    void raiseRepairNeed(qlonglong publisherProjectId, const QString &regionCode, int need);
    // Announces the current game's repair need when it differs from the one announced last.
    void refreshRepairNeed();
    // Puts a game's folder back, off the GUI thread, when it holds the journal of an update that
    // did not end (the launcher ended during it, or a stop could not put every file back); a file
    // that cannot go back makes the game's repair required, and the current game's page says why
    // with `reason`. `atStart`: the launcher ended during a transaction that wrote the whole game
    // (its mark is there), and the page is told so once.
    // A transaction that had succeeded when it was cut short is ended by the engine first.
    void recoverGameFolder(qlonglong publisherProjectId, const QString &regionCode,
                           const VantelSDK::TranslatableText &reason, bool atStart = false);
    void recoverCurrentGameFolder();
    // Runs the putting back of `folder` (already counted in m_recoveringFolders); while another
    // process holds the folder it stays there and is tried again every 2 s.
    void runGameFolderRecovery(qlonglong publisherProjectId, const QString &regionCode, const QString &folder,
                               const VantelSDK::TranslatableText &reason, bool atStart);
    // The need of a game whose transaction succeeded: none, unless the folder still carries the mark
    // of a whole-game write (decideGameEnd).
    static int needAfterSuccess(const QString &gameFolder);
    // The folder holds the mark of a transaction that wrote the whole game and did not succeed.
    void noteWholeGameNotWritten(qlonglong publisherProjectId, const QString &regionCode, const QString &folder,
                                 bool atStart);
    void onNotEnoughSpace(const QString &gamePath, qint64 needSpaceForGame, qint64 needSpaceForTempFiles);
    void onCheckUpdatesFinished(const QString &regionCode, qint64 gameId, bool hasUpdates);
    void onCheckUpdatesFailed(const QString &regionCode, qint64 gameId);
    // The analytics events of a load's `moment` ("start", "finished", "stopped", "failed").
    void trackLoadEvent(const char *moment, const QVariantMap &data, const QString &error = QString());
    // The end of a load: the action type returns to NONE (after a typed load), sleep is allowed.
    void endLoad();
    // Asks the controller for the current game's updates; false when there is nothing to check.
    bool startUpdateCheck();
    // Removes what a load left of the game it was started for, once nothing writes there; with
    // `withUpdateFolder`, what it downloaded too.
    void removeLoadLeftovers(bool withUpdateFolder);
    struct LoadTarget;
    // The load's game is the current game, in the region the load was started for.
    bool isLoadCurrent(const LoadTarget &load) const;
    // A load of the game has ended: what it left is told by its own end, not as a notice of the
    // launcher's end.
    void forgetWholeGameNotice(const LoadTarget &load);
    // A load of the game has ended, for `reason`: when it left its journal, a later putting back
    // of the folder tells that reason.
    void noteLoadEndReason(const LoadTarget &load, const VantelSDK::TranslatableText &reason);
    void setPhase(const QString &phase);
    void setGameProcessIsActive(bool active);
    void setGamePending(bool pending);
    void onUserIdChanged(const QString &userId);
    void onUpdateGamesDataEnded(bool success, const QString &message);

    // Registered for the whole life of the hub.
    SteamApi::MemberCallback<ZivivodeManager, MicroTxnAuthorizationResponse_t> m_microTxnCallback;

    QTimer m_processStateTimer;
    QTimer m_checkUpdateTimer;
    QTimer m_steamCallbackTimer;
    VantelSDK::ChildProcess m_gameProcess;

    QSharedPointer<VantelSDK::AuthManager> m_authManager;
    // The REST client of the hub and of the controllers it makes.
    QSharedPointer<VantelSDK::HttpApiRequester> m_requester;
    std::shared_ptr<UserSettings> m_userSettings;
    HtmlTabModel *m_htmlTabModel = nullptr;
    GamesController *m_gamesController = nullptr;
    RegionsController *m_regionsController = nullptr;
    PathController *m_pathController = nullptr;
    UninstallController *m_uninstallController = nullptr;
    SystemRegionsController *m_systemRegionsController = nullptr;
    QSharedPointer<RestoredSettingsController> m_restoredSettingsController;
    LicensesModel *m_licensesModel = nullptr;
    LanguageManager *m_languageManager = nullptr;
    ConfigurationReceiver *m_configurationReceiver = nullptr;
    MaintenanceController *m_maintenanceController = nullptr;
    BannersReceiver *m_bannersReceiver = nullptr;
    WebCore *m_webCore = nullptr;
    WebServer *m_webServer = nullptr;
    QSharedPointer<Vantel::WebEngineProcess> m_webEngineProcess;
    // The web game last started: its window's signals act on it.
    QPointer<Game> m_webGame;
    // The download's and the uninstallation's progress while the home page follows them.
    QMetaObject::Connection m_webCoreDownloadProgress;
    QMetaObject::Connection m_webCoreUninstallProgress;
    // A load that waits for the uninstall controller to be free before it begins.
    QMetaObject::Connection m_pendingLoadStart;
    LoginInfo *m_loginInfo = nullptr;
    DownloadController *m_downloadController = nullptr;
    SleepInhibitor *m_sleepInhibitor = nullptr;
    // The game and region a load was started for: its end acts on them even when the current game
    // changed meanwhile.
    struct LoadTarget
    {
        bool running = false;
        qlonglong publisherProjectId = -1;
        qlonglong gameId = -1;
        QString regionCode;
        bool pausedByUser = false;
        bool pausedForSleep = false;
        // Halted before its installers until the user agrees (resumeLoad).
        bool waitingForConsent = false;
        // An installer of the load was refused.
        bool installerRefused = false;
        // A repair of the game.
        bool repair = false;
        // An update of the installed game.
        bool update = false;
        // The load could not put files of the game back: these, as the engine named them.
        bool filesNotRestored = false;
        QStringList unrestoredFiles;
        // The load found the journal of an update that did not end and did not trust it.
        bool journalRefused = false;
        // The load wrote the whole game into its folder, which was moved or replaced meanwhile: the
        // folder carries the repair mark where its path no longer leads.
        bool movedFolderMarked = false;
        // A first install the disk could not take: a stop (the player's Discard) removes what
        // earlier tries of it left; a new start (Try again) keeps it.
        bool firstInstallRefusedForSpace = false;
        // The engine refused the load before it changed the game (lastLoadRefused).
        bool refusedUnchanged = false;
        // Refused because another launcher holds the game folder.
        bool heldElsewhere = false;
        // A first install that goes on in a game folder holding an install of the launcher's that
        // did not end (PathController::holdsUnfinishedInstall): what it leaves stays for the next
        // one, and nothing of the folder is removed that the launcher cannot tell for its own.
        bool overUnfinishedInstall = false;
    } m_load;
    bool m_lastLoadRefused = false;
    bool m_lastRefusalFinal = false;
    bool m_lastLoadUpdate = false;
    // The one-shot connections of a running updateGamesData.
    QList<QMetaObject::Connection> m_updateGamesDataConnections;
    // The one-shot connections of the running loadGamesData step.
    QList<QMetaObject::Connection> m_gamesDataConnections;
    // The connections of the running game process.
    QList<QMetaObject::Connection> m_gameRunConnections;

    QString m_phase;
    bool m_actionInProgress = false;
    int m_actionType = NONE;
    bool m_needGameUpdate = false;
    bool m_finishAfterAutoUpdate = false;
    QString m_serverAnswerPath;
    bool m_needElevate = false;
    bool m_gameProcessIsActive = false;
    bool m_gamePending = false;
    // The current game's repair need as last announced.
    int m_announcedRepairNeed = RepairNotNeeded;
    // Game folders being put back (recoverGameFolder).
    QSet<QString> m_recoveringFolders;
    bool m_folderRecoveryBegun = false;
    // What a putting back could not put back, by game folder, until the page is told (in the
    // language of that moment).
    struct UnrestoredNotice
    {
        VantelSDK::TranslatableText reason;
        QStringList files; // as shownGameFiles gives them
        int cause = FilesNotPutBack; // RepairCause
    };
    QHash<QString, UnrestoredNotice> m_unreportedNotices;
    // Why a load of this run ended with its game folder's journal left, by game folder: the reason
    // a later putting back of that folder tells, instead of the launcher's end.
    QHash<QString, VantelSDK::TranslatableText> m_loadEndReasons;
    // Game folders whose interrupted whole-game write the page has been told of (or that a load of
    // this run left so).
    QSet<QString> m_wholeGameNoticesTold;
    // Game folders whose refused lock the page has been told of (takeGameFolderLockNotice).
    QSet<QString> m_folderLockNoticesTold;
    QVariantMap m_gameArguments;
    QStringList m_additionalGameArguments;
    QString m_zivivodeName;
    QString m_merchantId;
    QString m_publisherLogoUrl;
    bool m_newsWaitForFirstWindow = false;
    bool m_menuEntriesFitted = false;
    bool m_homePageEnabled = false;
    bool m_homePageIsError = false;
    QString m_homePageResLink;
    QString m_languageCode;
    QJsonDocument m_configurationDocument;
    QJsonObject m_uiTheme;
    bool m_restartRequested = false;
};

Q_DECLARE_METATYPE(ZivivodeManager::ACTION_TYPE)
