#pragma once

#include "zivivodeapp_export.h"

#include "games/game.h"
#include "games/gamesmodel.h"
#include "games/iuserattributes.h"
#include "games/usersettings.h"
#include "maintenance/maintenanceinfo.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

#include <functional>
#include <memory>

#include "commerce/commerce.h"
#include "redeem/keyredeemerror.h"
#include "redeem/keyredeemer.h"

namespace VantelSDK {
class AuthManager;
class IHttpApiRequester;
}

// The launcher's hub for the publisher's games: loads the games list into the all-games model,
// keeps the owned games in a second model, chooses the current game and keeps the choice in the
// settings ("GAME_ID", "PUBLISHER_PID"), and hands maintenance notices to the games. GUI thread
// only.
//
// A games list that arrives again is merged into the models by game id: listed games are updated
// in place (so their play-time trackers, pages and maintenance notices stay), new ones are added,
// games no longer listed are removed, and the current game is chosen again. An answer without a
// "games" array lists nothing and removes nothing.
//
// It also owns the store clients: ownership of packages, store, game-key and purchase tokens (the
// payment page address), the current game's virtual items and game-key redemption.
class ZIVIVODEAPP_EXPORT GamesController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(GamesModel *gamesModel READ gamesModel NOTIFY gamesModelChanged)
    Q_PROPERTY(GamesModel *ownedGamesModel READ ownedGamesModel CONSTANT)
    Q_PROPERTY(GamesModel *allGamesModel READ allGamesModel CONSTANT)
    Q_PROPERTY(Game *currentGame READ currentGame NOTIFY currentGameChanged)
    Q_PROPERTY(qlonglong currentGameId READ currentGameId NOTIFY currentGameIdChanged)
    Q_PROPERTY(qlonglong currentPublisherProjectId READ currentPublisherProjectId NOTIFY currentPublisherProjectIdChanged)
    Q_PROPERTY(bool gameInstalled READ gameInstalled WRITE setGameInstalled NOTIFY gameInstalledChanged)
    Q_PROPERTY(bool isGameInstalling READ isGameInstalling NOTIFY isGameInstallingChanged)
    Q_PROPERTY(QString storeUrl READ storeUrl WRITE setStoreUrl NOTIFY storeUrlChanged)
    Q_PROPERTY(QObject *newsModel READ newsModel NOTIFY newsModel_changed)
    Q_PROPERTY(QObject *bannersNewsModel READ bannersNewsModel NOTIFY bannersNewsModel_changed)
    Q_PROPERTY(QObject *newsReceiver READ newsReceiver NOTIFY newsReceiver_changed)

public:
    // Makes the user-attributes client of a game (a child of the game); null makes none.
    using UserAttributesFactory = std::function<IUserAttributes *(Game *game)>;

    explicit GamesController(QSharedPointer<VantelSDK::IHttpApiRequester> requester,
                             QSharedPointer<VantelSDK::AuthManager> authManager = {}, QObject *parent = nullptr);
    ~GamesController() override;

    GamesModel *gamesModel() const;
    GamesModel *ownedGamesModel() const { return m_ownedGamesModel; }
    GamesModel *allGamesModel() const { return m_allGamesModel; }
    Game *currentGame() const { return m_currentGame; }
    qlonglong currentGameId() const { return m_currentGameId; }
    Q_INVOKABLE qlonglong currentPublisherProjectId() const { return m_currentPublisherProjectId; }
    // The current game is installed in its stored region.
    bool gameInstalled() const;
    // An installation started by this launcher runs for the current game in the current region.
    bool isGameInstalling() const;
    // The news of all games (game id 0).
    QObject *newsModel() const;
    QObject *bannersNewsModel() const;
    QObject *newsReceiver() const;
    bool showOwnedGamesOnly() const { return m_showOwnedGamesOnly; }
    QString storeUrl() const { return m_storeUrl; }
    // A non-empty address is stored and announced; an empty one is ignored.
    void setStoreUrl(const QString &storeUrl);
    // The store clients the controller owns.
    VantelSDK::Commerce *storeClient() const { return m_commerce; }
    VantelSDK::KeyRedeemer *keyRedeemer() const { return m_keyRedeemer; }
    std::shared_ptr<UserSettings> userSettings() const { return m_userSettings; }

    // Log-out: empties both models (their games are deleted later).
    void clearGamesModels();
    // Log-out: forgets the current game without a signal; the ids and settings stay, so that the
    // next sign-in finds the same game.
    void resetCurrentGame();
    // The property gamesModel shows the owned games while true; announces gamesModelChanged.
    void setShowOwnedGamesOnly(bool ownedOnly);
    // For trackers made from now on; earlier ones keep theirs.
    void setUserSettings(std::shared_ptr<UserSettings> userSettings);
    // Each game added from now on gets a play-time tracker over a client this makes.
    void setUserAttributesFactory(UserAttributesFactory factory);
    // An installation ended without result: forgets the installing game and region.
    void resetGameInstalling();
    // The region code the current game's folders are kept under.
    QString regionCode() const { return m_regionCode; }
    // The game being installed (null when none or deleted since) and its publisher project.
    Game *installingGame() const { return m_installingGame; }
    qlonglong installingPublisherProjectId() const { return m_installingPublisherProjectId; }

    // One package of a game and whether the player owns it.
    struct OwnershipRecord
    {
        QString sku;
        qint64 publisherProjectId;
        bool owned;
    };

    // Asks the store which packages of the games the player owns (without the maker's login: none,
    // at once, without a request) and applies the answer: checkGameAccessFinished, or
    // checkGameAccessFailed.
    void requestGamesOwnership(const QList<Game *> &games);
    // Redeems a game key for the packages; redeemKeyFinished or redeemKeyFailed follows.
    void redeemKey(const QString &key, const QVariantList &packs, qlonglong publisherProjectId);
    // The store record of a request for the project and package, in the current game's store
    // style (game-specific styles of the UI style override the defaults, and stay in force).
    VantelSDK::RequestInfo makeRequestInfo(qlonglong publisherProjectId, const QString &sku, bool noCache = false);
    // The current game's virtual items from the game's own store client, when the store is on;
    // else an empty successful list at once.
    void requestVirtualItems(Game *game);
    // Applies an ownership answer: a game in it becomes owned when it is free or one of its packages
    // is owned; records of projects that are not listed mark no game; games not in the answer keep
    // their ownership. Then the owned games, checkGameAccessFinished and getPackagesListFinished.
    void applyOwnership(QList<OwnershipRecord> records);

    // Puts the menu entry of the current game (one per game) that opens its page in the launcher
    // in the current region: with the prepared icon beside the program, else the game's icon
    // picture downloaded, else the default icon. The entry is written once the icon is known, for
    // the game and region it was asked for, unless a newer entry or the end of that region's use
    // (keepGameShortCutOn) came meanwhile.
    void createGameShortCut();
    // The current region of the current game is not installed (a first install stopped): the
    // game's entry stays on another installed region, or goes with the last (keepGameShortCutOn).
    Q_INVOKABLE void removeGameShortCut();
    // Fits the menu entry of the listed game of a publisher project to the regions of the game
    // still in use (installed or being installed): with none, the entry goes, and the product's
    // menu folder with its last entry (only an empty folder is removed); an entry that opens none of
    // them is made to open the one the entry it replaced opened, else the first; one that opens one
    // of them stays as it is. A game without an entry gets none.
    void keepGameShortCutOn(qlonglong publisherProjectId, const QStringList &regionsInUse);
    // The folder whose img/GamesIcons holds the prepared icons; the program's own by default.
    void setProgramFolder(const QString &folder);

public slots:
    void loadGamesList();
    Q_INVOKABLE void requestGameOwnership(Game *game);
    Q_INVOKABLE void receiveStoreToken(qlonglong publisherProjectId, bool forced = false);
    Q_INVOKABLE void receivePurschaseToken(QString sku, qlonglong publisherProjectId);
    Q_INVOKABLE void receiveGameKeyToken(QString sku, qlonglong publisherProjectId);
    void updateCurrentGameByIndex(int index);
    // Loads the games list again; the current game is chosen anew from the answer.
    void updateCurrentGameById();
    void updateCurrentGameById(int gameId);
    Game *gameByID(qlonglong gameId);
    void updateCurrentGameByPublisherProjectId(QString publisherProjectId);
    void onRegionCodeChanged(QString regionCode);
    // Stores the installed flag: for the game and region being installed when an installation
    // runs, else for the current game and region (whose stored game folder goes with false).
    void setGameInstalled(bool gameInstalled);
    void setGameHasUpdates(bool gameHasUpdates);
    void setIsGameInstalling(Game *game, QString regionCode, bool isGameInstalling);
    // The launcher-wide news, the store token and the current game's virtual items follow the
    // language; every listed game's news follows it through localeChanged.
    void onLocaleChanged(QString code);
    // Adds the owned games of the all-games model to the owned-games model and chooses the
    // current game again.
    void updateBoughtGamesList();
    void setMaintenanceInfo(MaintenanceInfo *maintenanceInfo);

signals:
    void newsModel_changed();
    void bannersNewsModel_changed();
    void newsReceiver_changed();
    void currentGameChanged(Game *currentGame);
    void currentGameIdChanged(qlonglong currentGameId);
    void gamesModelChanged();
    void loadGamesListFinished();
    void loadGamesListFailed(QString errorMessage);
    void currentPublisherProjectIdChanged(qlonglong currentPublisherProjectId);
    void gameInstalledChanged(bool gameInstalled);
    void isGameInstallingChanged(bool isGameInstalling);
    void storeEnabledChanged();
    void localeChanged(QString code);
    void checkGameAccessFinished();
    void checkGameAccessFailed();
    void getPackagesListFinished(QMap<qint64, QVariantList> _gamesPackages);
    void redeemKeyFinished();
    void redeemKeyFailed(VantelSDK::KeyRedeemError::Error error);
    void getStoreTokenFinished();
    void getStoreTokenFailed();
    void storeUrlChanged();
    void loadingVirtualItemsListFinished(bool success, QVariantList storeData);

private slots:
    void _setCurrentGame(Game *game);
    void _setCurrentGameId(qlonglong gameId);
    void _setCurrentPublisherProjectId(qlonglong publisherProjectId);
    void _setStoreEnabled(bool storeEnabled);
    void _onRequestGameOwnershipFinished(VantelSDK::CommerceError error, VantelSDK::accessInfoMap accessInfo);
    void _onRedeemKeyFinished(VantelSDK::KeyRedeemError error);
    void _onTokenReceivedFinish(VantelSDK::CommerceError err, QString token);
    void _onGameKeyTokenReceiveFinished(VantelSDK::CommerceError err, QString token);
    void _onPurchaseTokenReceiveFinished(VantelSDK::CommerceError err, QString storeToken, QString purchaseToken);

private:
    void onGamesListReceived(const QByteArray &data);
    void attachCompanions(Game *game);
    void removeGame(Game *game);
    // The stored current game, found in `lookup` (which falls back to its first game), or else the
    // first game of gamesModel.
    void chooseCurrentGame(GamesModel *lookup);
    void writeGameShortCut(const Game &game, const QString &regionCode, const QString &iconPath);
    void applyGameSpecificStoreStyle();
    // A token answer: the payment page of a token, or the failure when `failureCode` came.
    void onStoreToken(const VantelSDK::CommerceError &err, int failureCode, const QString &token);
    void onCurrentGameChangedForStore(Game *game);

    QSharedPointer<VantelSDK::IHttpApiRequester> m_requester;
    QSharedPointer<VantelSDK::AuthManager> m_authManager;
    GamesModel *m_allGamesModel = nullptr;
    GamesModel *m_ownedGamesModel = nullptr;
    QPointer<Game> m_currentGame;
    qlonglong m_currentGameId = -1;
    qlonglong m_currentPublisherProjectId = -1;
    QString m_regionCode;
    bool m_isGameInstalling = false;
    QPointer<Game> m_installingGame;
    // Kept apart from the game, which a log-out may delete while it installs.
    qlonglong m_installingPublisherProjectId = -1;
    QString m_installingRegion;
    bool m_storeEnabled = false;
    bool m_showOwnedGamesOnly = false;
    std::shared_ptr<UserSettings> m_userSettings;
    UserAttributesFactory m_userAttributesFactory;
    QString m_programFolder;
    // Menu entries waiting for their icon, by publisher project: the latest one asked for.
    struct PendingShortcut
    {
        quint64 ticket = 0;
        QString regionCode;
    };
    QHash<qlonglong, PendingShortcut> m_pendingShortcuts;
    // The text of the entry the latest written one replaced, by publisher project, until the
    // entry is next fitted to the regions in use.
    QHash<qlonglong, QString> m_replacedShortcuts;
    quint64 m_shortcutTicket = 0;
    VantelSDK::Commerce *m_commerce = nullptr;
    // Store tokens: one request at a time (the sign-in and a language change both ask).
    SerialStoreRequest m_storeTokenRequest;
    VantelSDK::KeyRedeemer *m_keyRedeemer = nullptr;
    NewsModel *m_newsModel = nullptr;
    BannersNewsModel *m_bannersNewsModel = nullptr;
    NewsReceiver *m_newsReceiver = nullptr;
    QString m_storeUrl;
    QString m_storeSize = QStringLiteral("large");
    QString m_storeTheme = QStringLiteral("dark");
    QString m_storeView = QStringLiteral("horizontal_navigation");
};
