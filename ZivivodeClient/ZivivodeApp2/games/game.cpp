/*
 * Keeps one game's values and tells its observers when they change. The plain setters go through
 * assign, which compares, stores and then emits. The constructor wires the buy and key-redeem
 * flags, the publisher project id and the executable to slots that work out the free-access and
 * Steam answers again, and passes a new id to the news receiver. Virtual items take a longer path:
 * the request queue calls the store client, whose finished signal returns to a private slot that
 * stores the items, reports them and then releases the queue.
 */
#include "games/game.h"

#include "news/bannersnewsmodel.h"
#include "news/newsmodel.h"
#include "news/newsreceiver.h"

#include "core/vapplication.h"

#include "shadowmode/steamgamechecker.h"

#include "commerce/commerce.h"

// The companions created in the body are children of the game and are deleted with it. Of the game
// types only Web is recognised; any other number becomes PC. The lambda given to
// m_virtualItemsRequest reads m_commerce when it is called, so it can be set up before the body
// has created the store client.
Game::Game(const QString &steamAppId, int gameType, QSharedPointer<VantelSDK::IHttpApiRequester> requester,
           QSharedPointer<VantelSDK::AuthManager> authManager, QObject *parent)
    : QObject(parent)
    , m_virtualItemsRequest([this](const VantelSDK::RequestInfo &info) { m_commerce->receiveVirtualItemsList(info); })
    , m_steamAppId(steamAppId)
    , m_drmType(steamAppId.isEmpty() ? DrmType::None : DrmType::Steam)
    , m_gameType(gameType == Vantel::GameTypeWrapper::Web ? Vantel::GameTypeWrapper::Web : Vantel::GameTypeWrapper::PC)
{
    m_newsModel = new NewsModel(this);
    m_bannersNewsModel = new BannersNewsModel(this);
    // Has to come before the std::move of the requester into the store client below, which may
    // leave this parameter null.
    m_newsReceiver = new NewsReceiver(requester, m_newsModel, m_bannersNewsModel, this);
    VantelSDK::VApplication &core = VantelSDK::VApplication::instance();
    m_newsReceiver->setSettingsManager(core.settingsManager());
    m_newsReceiver->setUrlsManager(core.urlsManager());
    m_newsReceiver->setConfigManager(core.configManager());
    // Follows changes only: a game whose id stays at the initial -1 gives the receiver no id from
    // here.
    connect(this, &Game::id_changed, m_newsReceiver, [this] { m_newsReceiver->setGameId(static_cast<qulonglong>(m_id)); });
    m_defaultMaintenance = new MaintenanceInfo(this);
    m_commerce = new VantelSDK::Commerce(std::move(requester), std::move(authManager), this);
    connect(m_commerce, &VantelSDK::Commerce::itemsListReceiveFinished, this, &Game::_onVirtualItemsListReceiveFinished);

    // Free access is derived from both flags, so a change of either one has to announce it.
    connect(this, &Game::buyOptionEnabled_changed, this, &Game::onGameDistributionPropertyChanged);
    connect(this, &Game::keyRedeemEnabled_changed, this, &Game::onGameDistributionPropertyChanged);
    // These two repeat the Steam check, so for a Steam game filling in either value looks at the
    // Steam installation again.
    connect(this, &Game::publisherProjectId_changed, this, &Game::onGameInfoPropertyChanged);
    connect(this, &Game::executiveFile_changed, this, &Game::onGameInfoPropertyChanged);

    m_customGamePageDownloader = new GamePageDownloader(this);
    emit customGamePageDownloaderChanged(m_customGamePageDownloader);
}

Game::~Game() = default;

QObject *Game::newsModel() const
{
    return m_newsModel;
}

QObject *Game::bannersNewsModel() const
{
    return m_bannersNewsModel;
}

QObject *Game::newsReceiver() const
{
    return m_newsReceiver;
}

// Concerns the news only; the game's own locale value stays as it is.
void Game::onLocaleChanged(QString code)
{
    m_newsReceiver->onLocaleChanged(code);
}

void Game::receiveVirtualItemsList(const VantelSDK::RequestInfo &info)
{
    m_virtualItemsRequest.request(info);
}

// Handles every items list the store client finishes, whoever asked for it, because it is
// connected to the client's signal and not to one request.
void Game::_onVirtualItemsListReceiveFinished(const VantelSDK::CommerceError &err, const QVariantList &items)
{
    // Not the end of the running request: nothing is reported and the queue is not released, which
    // is left to the answer that does end it.
    if (err.code == VantelSDK::CommerceError::OperationInProgress)
        return;
    if (err.code == VantelSDK::CommerceError::NoError) {
        // Stored without a comparison, so virtualItems_changed is emitted even for an equal list.
        // The items are in place before the loaded flag is raised, so whoever reacts to the flag
        // finds them. An error skips this block and leaves both as they were.
        m_virtualItems = items;
        emit virtualItems_changed();
        m_virtualItemsLoaded = true;
        emit virtualItemsLoaded_changed();
    }
    // After an error this carries false together with the items held from before, which is an
    // empty list if none were ever stored.
    emit loadingVirtualItemListFinished(err.code == VantelSDK::CommerceError::NoError, m_virtualItems);
    // Comes last so that listeners have received this result before the queue is free to go on
    // with a waiting request.
    m_virtualItemsRequest.finished();
}

void Game::setId(qint64 id)
{
    assign(m_id, id, &Game::id_changed);
}

void Game::setPublisherProjectId(int publisherProjectId)
{
    assign(m_publisherProjectId, publisherProjectId, &Game::publisherProjectId_changed);
}

void Game::setOrdering(uint ordering)
{
    assign(m_ordering, ordering, &Game::ordering_changed);
}

void Game::setStoreEnabled(bool storeEnabled)
{
    assign(m_storeEnabled, storeEnabled, &Game::storeEnabled_changed);
}

// A real change also sends freeAccessEnabledChanged, through the constructor's connection.
void Game::setBuyOptionEnabled(bool buyOptionEnabled)
{
    assign(m_buyOptionEnabled, buyOptionEnabled, &Game::buyOptionEnabled_changed);
}

void Game::setStoreLink(const QString & storeLink)
{
    assign(m_storeLink, storeLink, &Game::storeLink_changed);
}

void Game::setNotificationsEnabled(bool notificationsEnabled)
{
    assign(m_notificationsEnabled, notificationsEnabled, &Game::notificationsEnabled_changed);
}

void Game::setGamePageEnabled(bool gamePageEnabled)
{
    assign(m_gamePageEnabled, gamePageEnabled, &Game::gamePageEnabled_changed);
}

void Game::setKeyRedeemEnabled(bool keyRedeemEnabled)
{
    assign(m_keyRedeemEnabled, keyRedeemEnabled, &Game::keyRedeemEnabled_changed);
}

void Game::setMultipleKeyRedeemEnabled(bool multipleKeyRedeemEnabled)
{
    assign(m_multipleKeyRedeemEnabled, multipleKeyRedeemEnabled, &Game::multipleKeyRedeemEnabled_changed);
}

void Game::setLocale(const QString & locale)
{
    assign(m_locale, locale, &Game::locale_changed);
}

void Game::setDescription(const QString & description)
{
    assign(m_description, description, &Game::description_changed);
}

void Game::setGenre(const QString & genre)
{
    assign(m_genre, genre, &Game::genre_changed);
}

void Game::setSystemRequirements(const QString & systemRequirements)
{
    assign(m_systemRequirements, systemRequirements, &Game::systemRequirements_changed);
}

void Game::setGameLink(const QString & gameLink)
{
    assign(m_gameLink, gameLink, &Game::gameLink_changed);
}

// A different value also runs the Steam check again, since that check uses this file.
void Game::setExecutiveFile(const QString & executiveFile)
{
    assign(m_executiveFile, executiveFile, &Game::executiveFile_changed);
}

void Game::setInstallationDirectory(const QString & installationDirectory)
{
    assign(m_installationDirectory, installationDirectory, &Game::installationDirectory_changed);
}

void Game::setName(const QString & name)
{
    assign(m_name, name, &Game::name_changed);
}

void Game::setIcon(const QString & icon)
{
    assign(m_icon, icon, &Game::icon_changed);
}

void Game::setSku(const QString & sku)
{
    assign(m_sku, sku, &Game::sku_changed);
}

void Game::setParentId(const QString & parentId)
{
    assign(m_parentId, parentId, &Game::parentId_changed);
}

void Game::setWebSite(const QString & webSite)
{
    assign(m_webSite, webSite, &Game::webSite_changed);
}

void Game::setReturnUrl(const QString & returnUrl)
{
    assign(m_returnUrl, returnUrl, &Game::returnUrl_changed);
}

void Game::setAutoKeyRedeemBuy(bool autoKeyRedeemBuy)
{
    assign(m_autoKeyRedeemBuy, autoKeyRedeemBuy, &Game::autoKeyRedeemBuy_changed);
}

void Game::setValidateName(const QString & validateName)
{
    assign(m_validateName, validateName, &Game::validateName_changed);
}

void Game::setIsNew(bool isNew)
{
    assign(m_isNew, isNew, &Game::isNew_changed);
}

void Game::setIsFeature(bool isFeature)
{
    assign(m_isFeature, isFeature, &Game::isFeature_changed);
}

void Game::setBigFeatureImage(const QString & bigFeatureImage)
{
    assign(m_bigFeatureImage, bigFeatureImage, &Game::bigFeatureImage_changed);
}

void Game::setGameLogo(const QString & gameLogo)
{
    assign(m_gameLogo, gameLogo, &Game::gameLogo_changed);
}

void Game::setSmallFeatureImage(const QString & smallFeatureImage)
{
    assign(m_smallFeatureImage, smallFeatureImage, &Game::smallFeatureImage_changed);
}

void Game::setDetails(const QString & details)
{
    assign(m_details, details, &Game::details_changed);
}

void Game::setTitle(const QString & title)
{
    assign(m_title, title, &Game::title_changed);
}

void Game::setPackages(const QVariantList & packages)
{
    assign(m_packages, packages, &Game::packages_changed);
}

// Leaves the loaded flag alone; only a successful store answer sets both together.
void Game::setVirtualItems(const QVariantList & virtualItems)
{
    assign(m_virtualItems, virtualItems, &Game::virtualItems_changed);
}

void Game::setVirtualItemsLoaded(bool virtualItemsLoaded)
{
    assign(m_virtualItemsLoaded, virtualItemsLoaded, &Game::virtualItemsLoaded_changed);
}

// Art compares by id alone, so a list with the same ids in the same order counts as equal and is
// not stored, even if its titles or links differ. replaceArtList stores such a list.
void Game::setArtList(const ArtList & artList)
{
    assign(m_artList, artList, &Game::artList_changed);
}
void Game::setOwnership(bool ownership)
{
    assign(m_ownership, ownership, &Game::ownership_changed);
}

void Game::setIsSkipedUpdate(bool isSkipedUpdate)
{
    assign(m_isSkipedUpdate, isSkipedUpdate, &Game::isSkipedUpdate_changed);
}

void Game::setLinkSupport(const QString & linkSupport)
{
    assign(m_linkSupport, linkSupport, &Game::linkSupport_changed);
}

void Game::setLinkCommunity(const QString & linkCommunity)
{
    assign(m_linkCommunity, linkCommunity, &Game::linkCommunity_changed);
}
void Game::replaceArtList(const ArtList &artList)
{
    // Has to be worked out before the old list is overwritten. With ids 3, 7 held, a list 3, 7
    // with a new title is stored silently, while 7, 3 is stored and announced.
    const bool changed = m_artList != artList;
    m_artList = artList;
    if (changed)
        emit artList_changed();
}

MaintenanceInfo *Game::maintenance() const
{
    // The QPointer becomes null when the given notice is destroyed, which brings the default one
    // back without any call.
    return m_maintenance ? m_maintenance.data() : m_defaultMaintenance;
}

void Game::setMaintenance(MaintenanceInfo *maintenance)
{
    // Compares what readers would see rather than the raw pointers: passing null while the default
    // is already in effect is no change and emits nothing.
    MaintenanceInfo *effective = maintenance ? maintenance : m_defaultMaintenance;
    if (effective == this->maintenance())
        return;
    // Without this, a replaced notice would still announce a change when it is destroyed later. On
    // the first call the handle is empty and nothing is disconnected.
    disconnect(m_maintenanceDestroyed);
    m_maintenance = maintenance;
    if (maintenance && maintenance != m_defaultMaintenance) {
        // Qt clears QPointers before it emits destroyed, so a listener that reads maintenance() in
        // answer to this signal already gets the default notice. The default one needs no such
        // connection, as it lives as long as the game.
        m_maintenanceDestroyed = connect(maintenance, &QObject::destroyed, this, &Game::maintenance_changed);
    }
    emit maintenance_changed();
}

void Game::setInGameTimeTracker(InGameTimeTracker *tracker)
{
    if (m_inGameTimeTracker == tracker)
        return;
    m_inGameTimeTracker = tracker;
    emit inGameTimeTracker_changed();
}

bool Game::freeAccessEnabled() const
{
    // With both flags at their initial false the answer is true; setting either one makes it
    // false.
    return !m_buyOptionEnabled && !m_keyRedeemEnabled;
}

bool Game::isPlayInSteam() const
{
    if (m_drmType != DrmType::Steam)
        return false;
    // Made anew for each call, so no earlier answer is reused. An id that is not a number converts
    // to 0 here, although any non-empty id makes the game a Steam one.
    Vantel::SteamGameChecker checker(m_steamAppId.toLongLong(), m_executiveFile);
    return checker.isGameInstalled();
}

void Game::setCanSkipUpdate(bool canSkipUpdate)
{
    // Emits nothing, unlike the other setters.
    m_canSkipUpdate = canSkipUpdate;
}

void Game::skipUpdate()
{
    // Emits on each call, even if the flag is already set, whereas setIsSkipedUpdate stays silent
    // for an equal value.
    m_isSkipedUpdate = true;
    emit isSkipedUpdate_changed();
}

void Game::onGameDistributionPropertyChanged()
{
    // Sent after each change of a flag, not only when the answer differs: turning on buying and
    // then key redeeming reports false twice.
    emit freeAccessEnabledChanged(freeAccessEnabled());
}

void Game::onGameInfoPropertyChanged()
{
    // Likewise sent with the fresh answer even if it equals the last one.
    emit isPlayInSteamChanged(isPlayInSteam());
}

QVariantMap Game::toVariantMap() const
{
    QVariantList arts;
    arts.reserve(m_artList.size());
    // Turned into plain maps because a receiver of the map is not expected to know the Art type.
    for (const Art &art : m_artList)
        arts.append(art.toVariantMap());
    // The keys are what receivers look up, and they do not follow one pattern: m_icon goes out as
    // "gameIcon" but m_isNew as "is_new". Not every property is included; virtual items, the
    // multiple-key flag, the update-skipping flags, the support and community links and the Steam
    // data are left out.
    return QVariantMap{
        {QStringLiteral("id"), m_id},
        {QStringLiteral("publisher_project_id"), m_publisherProjectId},
        {QStringLiteral("ordering"), m_ordering},
        {QStringLiteral("store_enabled"), m_storeEnabled},
        {QStringLiteral("buy_option_enabled"), m_buyOptionEnabled},
        {QStringLiteral("store_link"), m_storeLink},
        {QStringLiteral("notifications_enabled"), m_notificationsEnabled},
        {QStringLiteral("game_page_enabled"), m_gamePageEnabled},
        {QStringLiteral("key_redeem_enabled"), m_keyRedeemEnabled},
        {QStringLiteral("locale"), m_locale},
        {QStringLiteral("description"), m_description},
        {QStringLiteral("genre"), m_genre},
        {QStringLiteral("system_requirements"), m_systemRequirements},
        {QStringLiteral("game_link"), m_gameLink},
        {QStringLiteral("executive_file"), m_executiveFile},
        {QStringLiteral("installation_directory"), m_installationDirectory},
        {QStringLiteral("name"), m_name},
        {QStringLiteral("gameIcon"), m_icon},
        {QStringLiteral("gameSku"), m_sku},
        {QStringLiteral("gameParentId"), m_parentId},
        {QStringLiteral("autoKeyRedeemBuy"), m_autoKeyRedeemBuy},
        {QStringLiteral("webSite"), m_webSite},
        {QStringLiteral("returnUrl"), m_returnUrl},
        {QStringLiteral("validateName"), m_validateName},
        {QStringLiteral("is_new"), m_isNew},
        {QStringLiteral("is_feature"), m_isFeature},
        {QStringLiteral("big_feature_image"), m_bigFeatureImage},
        {QStringLiteral("game_logo"), m_gameLogo},
        {QStringLiteral("small_feature_image"), m_smallFeatureImage},
        {QStringLiteral("details"), m_details},
        {QStringLiteral("title"), m_title},
        {QStringLiteral("packages"), m_packages},
        {QStringLiteral("ownership"), m_ownership},
        {QStringLiteral("freeAccessEnabled"), freeAccessEnabled()},
        {QStringLiteral("arts"), arts},
        {QStringLiteral("maintenance"), maintenance()->toVariantMap()},
    };
}
