/*
 * Presents one game as a QObject whose properties the QML can read and bind to. Values arrive
 * through setters, most of which share the private assign template, and getters return the stored
 * value, except that free access and the Steam answer are worked out on every read. The Steam id,
 * the DRM type and the game type are fixed at construction. The store client, news objects, page
 * downloader and default notice are created with the game and die with it, while a maintenance
 * notice or a play-time tracker comes from outside and is only pointed to.
 */
#pragma once

#include "zivivodeapp_export.h"

#include "app/gametypewrapper.h"
#include "games/art.h"
#include "games/gamepagedownloader.h"
#include "games/serialstorerequest.h"
#include "games/ingametimetracker.h"
#include "maintenance/maintenanceinfo.h"

#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include "commerce/commerceerror.h"
#include "commerce/requestinfo.h"

// Only declared here, so the news headers stay out of every file that includes this one. The
// conversion to QObject in newsModel() and its neighbours needs the complete classes, which is why
// those getters are defined in game.cpp.
class BannersNewsModel;
class NewsModel;
class NewsReceiver;

namespace VantelSDK {
// Only pointers to these appear below, so incomplete types are enough; code that calls into
// storeClient() has to include the header of Commerce itself.
class AuthManager;
class Commerce;
class IHttpApiRequester;
}

// Whether a game is also sold through Steam: fixed by a non-empty Steam application id.
enum class DrmType { None = 0, Steam = 1 };

// One game of the publisher's games list, as the QML reads it. The games-list parser fills the
// listed values (GamesModel::addGame); the games controller attaches the play-time tracker, the
// maintenance notice and the ownership. A game owns its page downloader, a default maintenance
// notice and a store client for its virtual items; the news and banner-news companions are not
// part of this build and read null.
// Writes of an equal value change nothing and emit nothing. GUI thread only.
class ZIVIVODEAPP_EXPORT Game : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint64 id READ id WRITE setId NOTIFY id_changed)
    Q_PROPERTY(int publisherProjectId READ publisherProjectId WRITE setPublisherProjectId NOTIFY publisherProjectId_changed)
    Q_PROPERTY(uint ordering READ ordering WRITE setOrdering NOTIFY ordering_changed)
    Q_PROPERTY(bool storeEnabled READ storeEnabled WRITE setStoreEnabled NOTIFY storeEnabled_changed)
    Q_PROPERTY(bool buyOptionEnabled READ buyOptionEnabled WRITE setBuyOptionEnabled NOTIFY buyOptionEnabled_changed)
    Q_PROPERTY(QString storeLink READ storeLink WRITE setStoreLink NOTIFY storeLink_changed)
    Q_PROPERTY(bool notificationsEnabled READ notificationsEnabled WRITE setNotificationsEnabled NOTIFY notificationsEnabled_changed)
    Q_PROPERTY(bool gamePageEnabled READ gamePageEnabled WRITE setGamePageEnabled NOTIFY gamePageEnabled_changed)
    Q_PROPERTY(bool keyRedeemEnabled READ keyRedeemEnabled WRITE setKeyRedeemEnabled NOTIFY keyRedeemEnabled_changed)
    Q_PROPERTY(bool multipleKeyRedeemEnabled READ multipleKeyRedeemEnabled WRITE setMultipleKeyRedeemEnabled NOTIFY multipleKeyRedeemEnabled_changed)
    Q_PROPERTY(QString locale READ locale WRITE setLocale NOTIFY locale_changed)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY description_changed)
    Q_PROPERTY(QString genre READ genre WRITE setGenre NOTIFY genre_changed)
    Q_PROPERTY(QString systemRequirements READ systemRequirements WRITE setSystemRequirements NOTIFY systemRequirements_changed)
    Q_PROPERTY(QString gameLink READ gameLink WRITE setGameLink NOTIFY gameLink_changed)
    Q_PROPERTY(QString executiveFile READ executiveFile WRITE setExecutiveFile NOTIFY executiveFile_changed)
    Q_PROPERTY(QString installationDirectory READ installationDirectory WRITE setInstallationDirectory NOTIFY installationDirectory_changed)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY name_changed)
    Q_PROPERTY(QString icon READ icon WRITE setIcon NOTIFY icon_changed)
    Q_PROPERTY(QString sku READ sku WRITE setSku NOTIFY sku_changed)
    Q_PROPERTY(QString parentId READ parentId WRITE setParentId NOTIFY parentId_changed)
    Q_PROPERTY(QString webSite READ webSite WRITE setWebSite NOTIFY webSite_changed)
    Q_PROPERTY(QString returnUrl READ returnUrl WRITE setReturnUrl NOTIFY returnUrl_changed)
    Q_PROPERTY(bool autoKeyRedeemBuy READ autoKeyRedeemBuy WRITE setAutoKeyRedeemBuy NOTIFY autoKeyRedeemBuy_changed)
    Q_PROPERTY(QString validateName READ validateName WRITE setValidateName NOTIFY validateName_changed)
    Q_PROPERTY(bool isNew READ isNew WRITE setIsNew NOTIFY isNew_changed)
    Q_PROPERTY(bool isFeature READ isFeature WRITE setIsFeature NOTIFY isFeature_changed)
    Q_PROPERTY(QString bigFeatureImage READ bigFeatureImage WRITE setBigFeatureImage NOTIFY bigFeatureImage_changed)
    Q_PROPERTY(QString gameLogo READ gameLogo WRITE setGameLogo NOTIFY gameLogo_changed)
    Q_PROPERTY(QString smallFeatureImage READ smallFeatureImage WRITE setSmallFeatureImage NOTIFY smallFeatureImage_changed)
    Q_PROPERTY(QString details READ details WRITE setDetails NOTIFY details_changed)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY title_changed)
    Q_PROPERTY(QVariantList packages READ packages WRITE setPackages NOTIFY packages_changed)
    Q_PROPERTY(QVariantList virtualItems READ virtualItems WRITE setVirtualItems NOTIFY virtualItems_changed)
    Q_PROPERTY(bool virtualItemsLoaded READ virtualItemsLoaded WRITE setVirtualItemsLoaded NOTIFY virtualItemsLoaded_changed)
    Q_PROPERTY(ArtList artList READ artList WRITE setArtList NOTIFY artList_changed)
    Q_PROPERTY(MaintenanceInfo *maintenance READ maintenance WRITE setMaintenance NOTIFY maintenance_changed)
    Q_PROPERTY(bool ownership READ ownership WRITE setOwnership NOTIFY ownership_changed)
    Q_PROPERTY(QObject *newsModel READ newsModel NOTIFY newsModel_changed)
    Q_PROPERTY(QObject *bannersNewsModel READ bannersNewsModel NOTIFY bannersNewsModel_changed)
    Q_PROPERTY(QObject *newsReceiver READ newsReceiver NOTIFY newsReceiver_changed)
    Q_PROPERTY(InGameTimeTracker *inGameTimeTracker READ inGameTimeTracker WRITE setInGameTimeTracker NOTIFY inGameTimeTracker_changed)
    Q_PROPERTY(GamePageDownloader *customGamePageDownloader READ customGamePageDownloader CONSTANT)
    Q_PROPERTY(bool freeAccessEnabled READ freeAccessEnabled NOTIFY freeAccessEnabledChanged)
    Q_PROPERTY(bool isPlayInSteam READ isPlayInSteam NOTIFY isPlayInSteamChanged)
    Q_PROPERTY(DrmType drmType READ drmType CONSTANT)
    Q_PROPERTY(bool canSkipUpdate READ canSkipUpdate CONSTANT)
    Q_PROPERTY(bool isSkipedUpdate READ isSkipedUpdate WRITE setIsSkipedUpdate NOTIFY isSkipedUpdate_changed)
    Q_PROPERTY(Vantel::GameTypeWrapper::Type gameType READ gameType CONSTANT)
    Q_PROPERTY(QString linkSupport READ linkSupport WRITE setLinkSupport NOTIFY linkSupport_changed)
    Q_PROPERTY(QString linkCommunity READ linkCommunity WRITE setLinkCommunity NOTIFY linkCommunity_changed)

public:
    // `requester` and `authManager` are for the game's store and news companions.
    Game(const QString &steamAppId, int gameType, QSharedPointer<VantelSDK::IHttpApiRequester> requester,
         QSharedPointer<VantelSDK::AuthManager> authManager = {}, QObject *parent = nullptr);
    ~Game() override;

    // Reads -1 until an id is set. Setting a different one also passes it to the news receiver.
    qint64 id() const { return m_id; }
    void setId(qint64 id);
    int publisherProjectId() const { return m_publisherProjectId; }
    void setPublisherProjectId(int publisherProjectId);
    uint ordering() const { return m_ordering; }
    void setOrdering(uint ordering);
    bool storeEnabled() const { return m_storeEnabled; }
    void setStoreEnabled(bool storeEnabled);
    // One of the two inputs of freeAccessEnabled; the other is keyRedeemEnabled.
    bool buyOptionEnabled() const { return m_buyOptionEnabled; }
    void setBuyOptionEnabled(bool buyOptionEnabled);
    QString storeLink() const { return m_storeLink; }
    void setStoreLink(const QString & storeLink);
    bool notificationsEnabled() const { return m_notificationsEnabled; }
    void setNotificationsEnabled(bool notificationsEnabled);
    bool gamePageEnabled() const { return m_gamePageEnabled; }
    void setGamePageEnabled(bool gamePageEnabled);
    bool keyRedeemEnabled() const { return m_keyRedeemEnabled; }
    void setKeyRedeemEnabled(bool keyRedeemEnabled);
    // Independent of keyRedeemEnabled: it has no part in freeAccessEnabled and is not in
    // toVariantMap.
    bool multipleKeyRedeemEnabled() const { return m_multipleKeyRedeemEnabled; }
    void setMultipleKeyRedeemEnabled(bool multipleKeyRedeemEnabled);
    // The locale value stored for this game. onLocaleChanged does not alter it.
    QString locale() const { return m_locale; }
    void setLocale(const QString & locale);
    QString description() const { return m_description; }
    void setDescription(const QString & description);
    QString genre() const { return m_genre; }
    void setGenre(const QString & genre);
    QString systemRequirements() const { return m_systemRequirements; }
    void setSystemRequirements(const QString & systemRequirements);
    QString gameLink() const { return m_gameLink; }
    void setGameLink(const QString & gameLink);
    // Also handed to the Steam check, so changing it makes isPlayInSteam be asked again.
    QString executiveFile() const { return m_executiveFile; }
    void setExecutiveFile(const QString & executiveFile);
    QString installationDirectory() const { return m_installationDirectory; }
    void setInstallationDirectory(const QString & installationDirectory);
    QString name() const { return m_name; }
    void setName(const QString & name);
    QString icon() const { return m_icon; }
    void setIcon(const QString & icon);
    QString sku() const { return m_sku; }
    void setSku(const QString & sku);
    QString parentId() const { return m_parentId; }
    void setParentId(const QString & parentId);
    QString webSite() const { return m_webSite; }
    void setWebSite(const QString & webSite);
    QString returnUrl() const { return m_returnUrl; }
    void setReturnUrl(const QString & returnUrl);
    bool autoKeyRedeemBuy() const { return m_autoKeyRedeemBuy; }
    void setAutoKeyRedeemBuy(bool autoKeyRedeemBuy);
    QString validateName() const { return m_validateName; }
    void setValidateName(const QString & validateName);
    bool isNew() const { return m_isNew; }
    void setIsNew(bool isNew);
    bool isFeature() const { return m_isFeature; }
    void setIsFeature(bool isFeature);
    QString bigFeatureImage() const { return m_bigFeatureImage; }
    void setBigFeatureImage(const QString & bigFeatureImage);
    QString gameLogo() const { return m_gameLogo; }
    void setGameLogo(const QString & gameLogo);
    QString smallFeatureImage() const { return m_smallFeatureImage; }
    void setSmallFeatureImage(const QString & smallFeatureImage);
    QString details() const { return m_details; }
    void setDetails(const QString & details);
    QString title() const { return m_title; }
    void setTitle(const QString & title);
    QVariantList packages() const { return m_packages; }
    void setPackages(const QVariantList & packages);
    // Filled by a successful store answer or by the setter, and kept when a later request fails.
    QVariantList virtualItems() const { return m_virtualItems; }
    void setVirtualItems(const QVariantList & virtualItems);
    // Tells an empty list that the store answered with from one that was not loaded yet. A failed
    // request does not reset it.
    bool virtualItemsLoaded() const { return m_virtualItemsLoaded; }
    void setVirtualItemsLoaded(bool virtualItemsLoaded);
    ArtList artList() const { return m_artList; }
    // Ignores a list whose ids and order match the held one; use replaceArtList when the other
    // fields may have changed.
    void setArtList(const ArtList & artList);

    // Stores the list, and announces it only when its ids changed: a newer games list may change
    // the titles and links of the same artworks.
    void replaceArtList(const ArtList &artList);

    // The notice the maintenance controller gave, or the game's own default one (never null).
    MaintenanceInfo *maintenance() const;
    // A null notice goes back to the default one; a given notice that is destroyed does too.
    void setMaintenance(MaintenanceInfo *maintenance);
    bool ownership() const { return m_ownership; }
    void setOwnership(bool ownership);
    bool isSkipedUpdate() const { return m_isSkipedUpdate; }
    void setIsSkipedUpdate(bool isSkipedUpdate);
    QString linkSupport() const { return m_linkSupport; }
    void setLinkSupport(const QString & linkSupport);
    QString linkCommunity() const { return m_linkCommunity; }
    void setLinkCommunity(const QString & linkCommunity);
    // Set by the constructor and the same object for the whole life of the game, as are the two
    // getters below; the game owns what they return.
    QObject *newsModel() const;
    QObject *bannersNewsModel() const;
    QObject *newsReceiver() const;
    // The same object as newsReceiver(), with its real type for C++ callers.
    NewsReceiver *gameNewsReceiver() const { return m_newsReceiver; }
    // Null until a tracker is attached.
    InGameTimeTracker *inGameTimeTracker() const { return m_inGameTimeTracker; }
    // The game neither takes ownership nor notices the tracker's destruction, so null has to be
    // set before an attached tracker is deleted while the game lives on. Setting the same pointer
    // again emits nothing.
    void setInGameTimeTracker(InGameTimeTracker *tracker);
    GamePageDownloader *customGamePageDownloader() const { return m_customGamePageDownloader; }

    // Neither buyable nor key-redeemable.
    bool freeAccessEnabled() const;
    // Steam has the game installed with its executable: asks the Steam client's files on every
    // call, and answers false without any file access for a game without a Steam id.
    bool isPlayInSteam() const;
    DrmType drmType() const { return m_drmType; }
    // The property is declared CONSTANT and the setter emits nothing, so the value should be set
    // before the QML first reads it; bindings do not follow a later change.
    bool canSkipUpdate() const { return m_canSkipUpdate; }
    void setCanSkipUpdate(bool canSkipUpdate);
    Vantel::GameTypeWrapper::Type gameType() const { return m_gameType; }
    // The text given to the constructor, unchanged; empty for a game without Steam.
    QString steamAppId() const { return m_steamAppId; }

    // The plain-map form the home page and the shell receive.
    QVariantMap toVariantMap() const;
    // Asks the game's own store client for the game's virtual items; the answer comes as
    // loadingVirtualItemListFinished. A request while one runs follows it (SerialStoreRequest).
    void receiveVirtualItemsList(const VantelSDK::RequestInfo &info);
    // Owned by the game and must not be deleted by the caller. An items list that finishes on this
    // client updates the game's virtual items, even if it was asked for directly.
    VantelSDK::Commerce *storeClient() const { return m_commerce; }

    // Marks the update as skipped without looking at canSkipUpdate, so the caller has to check
    // that first.
    Q_INVOKABLE void skipUpdate();

public slots:
    // Reloads the game's news for the user's language.
    void onLocaleChanged(QString code);
    // Works out free access again and announces it; connected to changes of the buy and key-redeem
    // flags.
    void onGameDistributionPropertyChanged();
    // Asks the Steam check again and announces its answer; connected to changes of the publisher
    // project id and the executable.
    void onGameInfoPropertyChanged();

signals:
    // The property signals named like this one carry no value: the setter has stored the new one
    // before it emits, so a slot reads it from the getter.
    void id_changed();
    void publisherProjectId_changed();
    void ordering_changed();
    void storeEnabled_changed();
    void buyOptionEnabled_changed();
    void storeLink_changed();
    void notificationsEnabled_changed();
    void gamePageEnabled_changed();
    void keyRedeemEnabled_changed();
    void multipleKeyRedeemEnabled_changed();
    void locale_changed();
    void description_changed();
    void genre_changed();
    void systemRequirements_changed();
    void gameLink_changed();
    void executiveFile_changed();
    void installationDirectory_changed();
    void name_changed();
    void icon_changed();
    void sku_changed();
    void parentId_changed();
    void webSite_changed();
    void returnUrl_changed();
    void autoKeyRedeemBuy_changed();
    void validateName_changed();
    void isNew_changed();
    void isFeature_changed();
    void bigFeatureImage_changed();
    void gameLogo_changed();
    void smallFeatureImage_changed();
    void details_changed();
    void title_changed();
    void packages_changed();
    void virtualItems_changed();
    // Follows virtualItems_changed after a successful answer, so the items can be read by then.
    void virtualItemsLoaded_changed();
    // Means that ids or their order changed. New titles or links for the same ids are stored by
    // replaceArtList without this signal.
    void artList_changed();
    // Also emitted when the given notice is destroyed, at which point maintenance() already
    // returns the default one.
    void maintenance_changed();
    void ownership_changed();
    void newsModel_changed();
    void bannersNewsModel_changed();
    void newsReceiver_changed();
    void inGameTimeTracker_changed();
    void isSkipedUpdate_changed();
    void linkSupport_changed();
    void linkCommunity_changed();
    void customGamePageDownloaderChanged(GamePageDownloader *customGamePageDownloader);
    // Ends a request with either result. When `success` is false, `storeData` holds the earlier
    // items and not an empty answer.
    void loadingVirtualItemListFinished(bool success, QVariantList storeData);
    // May repeat the last value, since it follows each change of either flag and not of the
    // result.
    void freeAccessEnabledChanged(bool freeAccessEnabled);
    // May repeat the last value as well. Nothing here watches Steam, so a game installed there
    // later is not announced until one of the two inputs changes.
    void isPlayInSteamChanged(bool isPlayInSteam);

private slots:
    // Stores the items on success, reports the result and then releases m_virtualItemsRequest. An
    // "operation in progress" answer is ignored entirely.
    void _onVirtualItemsListReceiveFinished(const VantelSDK::CommerceError &err, const QVariantList &items);

private:
    // The shared body of the plain setters. T is deduced from both the member and the value, so
    // the two must have exactly the same type or the call does not compile. The signal must be one
    // without parameters.
    template <typename T>
    void assign(T &member, const T &value, void (Game::*changed)())
    {
        // Equality is that of T, which for ArtList means ids only. A value equal to the initial
        // one is silent too: setOrdering(0) on a new game emits nothing, setOrdering(5) stores 5
        // and emits once.
        if (member == value)
            return;
        // Stored before the signal, because slots read the new value through the getter.
        member = value;
        emit(this->*changed)();
    }

    // Not a valid id but the mark of a game that was not filled in yet; the publisher project id
    // starts the same way.
    qint64 m_id = -1;
    int m_publisherProjectId = -1;
    uint m_ordering = 0;
    bool m_storeEnabled = false;
    // Starts false like m_keyRedeemEnabled, so a new game counts as free until one of the two is
    // set.
    bool m_buyOptionEnabled = false;
    QString m_storeLink;
    bool m_notificationsEnabled = false;
    bool m_gamePageEnabled = false;
    bool m_keyRedeemEnabled = false;
    bool m_multipleKeyRedeemEnabled = false;
    QString m_locale;
    QString m_description;
    QString m_genre;
    QString m_systemRequirements;
    QString m_gameLink;
    QString m_executiveFile;
    QString m_installationDirectory;
    QString m_name;
    QString m_icon;
    QString m_sku;
    QString m_parentId;
    QString m_webSite;
    QString m_returnUrl;
    bool m_autoKeyRedeemBuy = false;
    QString m_validateName;
    bool m_isNew = false;
    bool m_isFeature = false;
    QString m_bigFeatureImage;
    QString m_gameLogo;
    QString m_smallFeatureImage;
    QString m_details;
    QString m_title;
    QVariantList m_packages;
    QVariantList m_virtualItems;
    // Set by a successful answer or by its setter; nothing in the class itself sets it back to
    // false.
    bool m_virtualItemsLoaded = false;
    // Lets one store request run at a time. Each one it starts must be ended by finished(), or
    // those waiting behind it would not be started.
    SerialStoreRequest m_virtualItemsRequest;
    ArtList m_artList;
    // A child of the game, created in the constructor, so maintenance() has something to return
    // whenever no other notice is in effect.
    MaintenanceInfo *m_defaultMaintenance = nullptr;
    // The notice given from outside, not owned. A QPointer, so that it reads null once its owner
    // deletes it; null means that the default applies.
    QPointer<MaintenanceInfo> m_maintenance;
    // The link to the destroyed signal of the current notice, kept so that it can be cut when
    // another notice takes its place.
    QMetaObject::Connection m_maintenanceDestroyed;
    bool m_ownership = false;
    // Set by skipUpdate or the setter; toVariantMap does not carry it.
    bool m_isSkipedUpdate = false;
    QString m_linkSupport;
    QString m_linkCommunity;
    // A plain pointer, not cleared when the tracker is destroyed; see setInGameTimeTracker.
    InGameTimeTracker *m_inGameTimeTracker = nullptr;
    GamePageDownloader *m_customGamePageDownloader = nullptr;
    // This and the four pointers around it are filled in the body of the constructor and not
    // changed afterwards. The objects have the game as their parent, so QObject deletes them and
    // no destructor code is needed.
    NewsModel *m_newsModel = nullptr;
    BannersNewsModel *m_bannersNewsModel = nullptr;
    NewsReceiver *m_newsReceiver = nullptr;
    // Created after m_virtualItemsRequest, whose function uses it, so no request may be made
    // before the constructor has finished.
    VantelSDK::Commerce *m_commerce = nullptr;
    QString m_steamAppId;
    // Derived once from whether the Steam id is empty, and never set again, which is why the
    // property can be CONSTANT.
    DrmType m_drmType = DrmType::None;
    bool m_canSkipUpdate = false;
    // Either Web or PC, as the constructor folds other numbers into PC.
    Vantel::GameTypeWrapper::Type m_gameType = Vantel::GameTypeWrapper::PC;
};

// Lets the enum be carried in a QVariant, which reading the drmType property by name relies on.
Q_DECLARE_METATYPE(DrmType)
