#pragma once

#include "vantelcore_export.h"

#include <QDateTime>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class QSettings;

namespace VantelSDK {

// The user's settings: values persisted in "zivivode_settings.ini" in the per-user configuration
// folder, and session values kept in memory for the running process. Every operation is safe to
// call from any thread; signals are emitted on the calling thread, outside the store's lock.
// A persisted setter changes the value at once; the file is saved once per batch of changes: at
// the next turn of the event loop of the store's thread, by settingsSync() (call it before
// anything outside the process relies on a value), and when the store or the process ends. Setting
// a value a key already holds writes nothing. A failed save is logged and the values stay readable
// from memory.
class VANTELCORE_EXPORT SDKSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool loginFormEnabled READ loginFormEnabled WRITE setLoginFormEnabled NOTIFY loginFormEnabledChanged)

public:
    // Opens the settings file under the organisation and application names set at this moment,
    // and moves the installed games of an older settings file in the working folder into it.
    SDKSettings();
    ~SDKSettings() override;

    // Starts recording the time of user-managed changes ("USER_MANAGED_SETTING_UPDATED").
    void Init();
    // Saves pending changes to the file now; false when the file cannot be written.
    bool settingsSync();
    // Whether changes wait for the next save.
    bool hasPendingChanges() const;

    // The per-user configuration folder, ending in "/".
    QString rootPath() const;
    // rootPath() + "tmp", created when missing, without a trailing separator.
    QString tempPath() const;

    QStringList getAllGameTempPaths() const;
    QStringList getPathsForAllInstalledGames() const;
    // The game folders of the games and regions marked installed.
    QStringList installedGamePaths() const;
    // Forgets every game's folder, temporary folder, made folders, installed mark and repair need
    // ("%1.%2.GAME_PATH", "%1.%2.GAME_TEMP_PATH", "%1.%2.GAME_FOLDERS_MADE",
    // "%1.%2.GAME_INSTALLED", "%1.%2.GAME_REPAIR_NEED"), saved at once.
    void removeAllGameInstallations();
    QDateTime getUserManagedSettingsChangeDateTime() const;
    bool hideZivivodeIsEmpty() const;
    bool hasHardwareAccelerationOption() const;
    bool isFirstLaunch() const;
    void setZivivodeFirstLaunch(bool firstLaunch);
    QString corruptedRtsSession() const;
    void setCorruptedRtsSession(const QString &session);
    QString trackingPayload() const;
    void setTrackingPayload(const QString &payload);

    // Applies user settings restored from the launcher API ("hide_email", "hide_zivivode_in_tray",
    // "default_p2p_enabled", "game_autoupdate"), each only when the map holds it.
    virtual void resetUserManagedSettings(QVariantMap settings);

    // Persisted values.
    Q_INVOKABLE qlonglong currentGameId() const;
    Q_INVOKABLE void setCurrentGameId(qlonglong id);
    Q_INVOKABLE qlonglong publisherProjectId() const;
    Q_INVOKABLE void setPublisherProjectId(qlonglong id);
    Q_INVOKABLE QString installationDrive() const;
    Q_INVOKABLE void setInstallationDrive(const QString &installationDrive);
    Q_INVOKABLE void setRememberMe(bool rememberMe);
    Q_INVOKABLE bool rememberMe() const;
    Q_INVOKABLE void setLogin(const QString &login);
    Q_INVOKABLE QString login() const;
    Q_INVOKABLE void setUserLogin(const QString &userLogin);
    Q_INVOKABLE QString userLogin() const;
    Q_INVOKABLE void setUserName(const QString &userName);
    Q_INVOKABLE QString userName() const;
    Q_INVOKABLE bool hasHideEmailOption() const;
    Q_INVOKABLE void setHideEmail(bool hide);
    Q_INVOKABLE bool hideEmail() const;
    Q_INVOKABLE void setPlayfabId(const QString &playfabId);
    Q_INVOKABLE QString playfabId() const;
    Q_INVOKABLE bool hasp2pEnabledOption() const;
    Q_INVOKABLE void setP2pEnabled(bool p2p);
    Q_INVOKABLE bool p2pEnabled() const;
    Q_INVOKABLE bool hasAutoupdateEnabledOption() const;
    Q_INVOKABLE void setAutoupdateEnabled(bool autoupdate);
    Q_INVOKABLE bool autoupdateEnabled() const;
    // -1 stores the default port 6881.
    Q_INVOKABLE void setPort(int port);
    Q_INVOKABLE int port() const;
    Q_INVOKABLE void setFullScreenMode(bool fullScreenMode);
    Q_INVOKABLE bool getFullScreenMode() const;
    Q_INVOKABLE void setHardwareAcceleration(bool hardwareAcceleration);
    Q_INVOKABLE bool getHardwareAcceleration() const;
    Q_INVOKABLE QString languageCode() const;
    Q_INVOKABLE void setLanguageCode(const QString &languageCode);
    Q_INVOKABLE QString gamePath(qlonglong gameId, const QString &regionCode) const;
    Q_INVOKABLE void setGamePath(qlonglong gameId, const QString &regionCode, const QString &gamePath);
    Q_INVOKABLE QString gameTempPath(qlonglong gameId, const QString &regionCode) const;
    Q_INVOKABLE void setGameTempPath(qlonglong gameId, const QString &regionCode, const QString &gameTempPath);
    // The folders the launcher created for a game's folders ("%1.%2.GAME_FOLDERS_MADE"); an empty
    // list removes the key.
    QStringList gameFoldersMade(qlonglong gameId, const QString &regionCode) const;
    void setGameFoldersMade(qlonglong gameId, const QString &regionCode, const QStringList &folders);
    Q_INVOKABLE void removeGamePath(qlonglong gameId, const QString &regionCode);
    Q_INVOKABLE void removeGameTempPath(qlonglong gameId, const QString &regionCode);
    Q_INVOKABLE bool gameInstalled(qlonglong gameId, const QString &regionCode) const;
    Q_INVOKABLE void setGameInstalled(qlonglong gameId, const QString &regionCode, bool gameInstalled);
    // How much the installed game needs a repair ("%1.%2.GAME_REPAIR_NEED"), as the launcher's
    // hub counts it (0 none); 0 removes the key.
    int gameRepairNeed(qlonglong gameId, const QString &regionCode) const;
    void setGameRepairNeed(qlonglong gameId, const QString &regionCode, int need);
    // Whether the player has been told of the repair mark a whole-game write left in the game's
    // folder when its load ended ("%1.%2.GAME_WHOLE_WRITE_TOLD"); false removes the key.
    bool gameWholeWriteTold(qlonglong gameId, const QString &regionCode) const;
    void setGameWholeWriteTold(qlonglong gameId, const QString &regionCode, bool told);
    // The region codes the game is marked installed in, in the order of their keys.
    QStringList installedRegions(qlonglong gameId) const;
    // Whether the game of "PUBLISHER_PID" is installed in its stored region.
    Q_INVOKABLE bool currentGameInstalled() const;
    Q_INVOKABLE void setRegionCode(qlonglong gameId, const QString &regionCode);
    Q_INVOKABLE QString regionCode(qlonglong gameId) const;
    Q_INVOKABLE void setRegionInfo(const QVariant &regionInfo);
    Q_INVOKABLE QVariant getRegionInfo() const;
    Q_INVOKABLE void setNeverShowSocialLinkingWindow(bool neverShowSocialLinkingWindow);
    Q_INVOKABLE bool neverShowSocialLinkingWindow() const;
    Q_INVOKABLE void setHideZivivodeInTray(bool hideInTray);
    Q_INVOKABLE bool hideZivivodeInTray() const;

    // Session values.
    Q_INVOKABLE void setToken(const QString &token);
    Q_INVOKABLE QString token() const;
    Q_INVOKABLE void setAccessKey(const QString &accessKey);
    Q_INVOKABLE QString accessKey() const;
    Q_INVOKABLE void setJWT(const QString &jwt);
    Q_INVOKABLE QString getJWT() const;
    Q_INVOKABLE void setSocialNetwork(const QString &socialNetwork);
    Q_INVOKABLE QString socialNetwork() const;
    Q_INVOKABLE void setCreateShortCut(bool createShortCut);
    Q_INVOKABLE bool needCreateShortCut() const;
    Q_INVOKABLE void setHasUserGame(qlonglong gameId, bool hasUserGame);
    Q_INVOKABLE bool hasUserGame(qlonglong gameId) const;
    // Whether the user has the game of "GAME_ID".
    Q_INVOKABLE bool hasUserCurrentGame() const;
    Q_INVOKABLE bool isOpacityEnabled() const;
    Q_INVOKABLE void setOpacityEnabled(bool enabled);
    Q_INVOKABLE void setSteamAutoLogin(bool isSteamAutoLogin);
    Q_INVOKABLE bool isSteamAutoLogin() const;
    Q_INVOKABLE void setSteamOverlayState(bool steamOverlayState);
    Q_INVOKABLE bool steamOverlayState() const;
    // Asks the Steam client whether its in-game overlay is enabled; false without a Steam client.
    Q_INVOKABLE bool isSteamOverlayActivated() const;
    Q_INVOKABLE bool isChatEnabled() const;
    Q_INVOKABLE QString platform() const;

    void setChatEnabled(bool enabled);
    void setUserId(const QString &userId);
    QString userId() const;
    void setExternalUserId(const QString &externalUserId);
    QString externalUserId() const;
    void setPlayfabToken(const QString &playfabToken);
    QString playfabToken() const;
    void setGameStarted(bool started);
    bool isGameStarted() const;
    void setTestMode(bool testMode);
    bool testMode() const;
    void setZivivodeTestMode(bool testMode);
    bool zivivodeTestMode() const;
    void setStoreEnabled(const bool &enabled);
    bool isStoreEnabled() const;
    void setLoginFormEnabled(bool enabled);
    bool loginFormEnabled() const;
    void setPlatform(const QString &platform);
    void setCustomVersion(const QString &version);
    QString customVersion() const;
    void setStage(const QString &stage);
    QString stage() const;
    void setGameStage(const QString &gameStage);
    QString gameStage() const;
    void setSystemRegion(const QString &systemRegion);
    QString systemRegion() const;
    void setSteamSessionticket(const QString &ticket);
    QString steamSessionTicket() const;
    // An empty link selects the default CDN link.
    void setCDNLink(const QString &link);
    QString cdnLink() const;

public slots:
    void setPlayerStatus(int status);
    int getPlayerStatus();

signals:
    void autoupdateEnabledChanged(bool autoUpdateEnabled);
    void p2pEnabledChanged(bool p2pEnabled);
    void platformChanged(QString platform);
    void userIdChanged(QString _userId);
    void loginFormEnabledChanged(bool enabled);
    void userManagedSettingChanged();

protected:
    virtual void _setUserManagedSettingDateTimeConnect();
    void _updateUserManagedSettingsDateTime(const QDateTime &dateTime);

private:
    bool isNeedMergeOldSettings() const;
    void mergeOldSettings();

    // Callers hold m_mutex.
    QVariant _value(const QString &key, const QVariant &defaultValue = QVariant()) const;
    bool _contains(const QString &key) const;
    // Changes the value (nothing when the key holds it already) and asks for a save.
    void _write(const QString &key, const QVariant &value);
    void _remove(const QString &key);
    void _changed();
    bool _sync();
    void _reopen();

    // Saves what the last changes left pending (the save asked for by _changed).
    void savePending();
    // Saves every store still alive with changes pending: the process is ending.
    static void saveAllAtExit();

    QVariant readValue(const QString &key, const QVariant &defaultValue = QVariant()) const;
    bool containsKey(const QString &key) const;
    void writeValue(const QString &key, const QVariant &value);
    void writeUserManagedBool(const QString &key, bool value);
    QStringList valuesOfKeysEndingWith(const QString &suffix) const;

    static QString perGameKey(const QString &keyTemplate, qlonglong gameId, const QString &regionCode);

    mutable QMutex m_mutex;
    bool m_pendingChanges = false;
    bool m_saveRequested = false;
    QString m_rootPath;
    QString m_filePath;
    std::unique_ptr<QSettings> m_settings;

    QString m_token;
    QString m_jwt;
    QString m_userId;
    QString m_externalUserId;
    QString m_playfabToken;
    bool m_gameStarted = false;
    bool m_testMode = false;
    bool m_zivivodeTestMode = false;
    bool m_steamAutoLogin = false;
    bool m_steamOverlayState = false;
    bool m_opacityEnabled = true;
    bool m_storeEnabled = false;
    bool m_createShortCut = false;
    bool m_chatEnabled = false;
    bool m_loginFormEnabled = false;
    QString m_platform = QStringLiteral("default");
    QString m_customVersion;
    QString m_stage;
    QString m_gameStage;
    QString m_accessKey;
    QString m_systemRegion;
    QString m_steamSessionTicket;
    QString m_socialNetwork;
    QString m_cdnLink;
    QMap<qlonglong, bool> m_userGames;
};

} // namespace VantelSDK
