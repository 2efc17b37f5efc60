/*
 * Holds the launcher's games as a Qt list model sorted by ascending ordering, and answers lookups
 * by id, project id and row. A server entry arrives as a variant map: addGame builds a Game from
 * it and updateGame refreshes a listed one, both through fillGame, and only then is the game's row
 * worked out, since the position depends on the ordering just read. Changes to the list are
 * bracketed by the model's begin and end calls, and updateCount then announces a new size. Signal
 * connections to each listed game let the model forward its results and drop it when it is
 * destroyed.
 */
#include "games/gamesmodel.h"

#include "web/webgame.h"

#include "games/gameentry.h"
#include "utils/zivivodeutils.h"

#include "config/configmanager.h"
#include "core/vapplication.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <algorithm>

Q_LOGGING_CATEGORY(lcGamesModel, "GamesModel")

namespace {

// A missing key gives an empty string, so callers can't tell an absent value from an empty one.
QString text(const QVariantMap &entry, const char *key)
{
    return entry.value(QLatin1String(key)).toString();
}

// A missing key gives false. For a string, Qt takes "", "0" and "false" as false and other text as
// true.
bool flag(const QVariantMap &entry, const char *key)
{
    return entry.value(QLatin1String(key)).toBool();
}

QString url(const QVariantMap &entry, const char *key)
{
    return ZivivodeUtils::addHttpPrefix(text(entry, key));
}

} // namespace

GamesModel::GamesModel(QSharedPointer<VantelSDK::IHttpApiRequester> requester,
                       QSharedPointer<VantelSDK::AuthManager> authManager, QObject *parent)
    : QAbstractListModel(parent)
    , m_requester(std::move(requester))
    , m_authManager(std::move(authManager))
{
}

// clear() cuts the connections first, so no destroyed signal from a game reaches a model that is
// itself being torn down.
GamesModel::~GamesModel()
{
    clear();
}

int GamesModel::rowCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return m_games.size();
}

QVariant GamesModel::data(const QModelIndex &index, int role) const
{
    // An invalid index has row -1 and ends here too, giving an invalid QVariant.
    if (index.row() < 0 || index.row() >= m_games.size())
        return QVariant();
    const Game *game = m_games.at(index.row());
    switch (role) {
    case IdRole: return game->id();
    case PublisherProjectIdRole: return game->publisherProjectId();
    case OrderingRole: return game->ordering();
    case StoreEnabledRole: return game->storeEnabled();
    case BuyOptionEnabledRole: return game->buyOptionEnabled();
    case StoreLinkRole: return game->storeLink();
    case NotificationsEnabledRole: return game->notificationsEnabled();
    case GamePageEnabledRole: return game->gamePageEnabled();
    case KeyRedeemEnabledRole: return game->keyRedeemEnabled();
    case LocaleRole: return game->locale();
    case DescriptionRole: return game->description();
    case GenreRole: return game->genre();
    case SystemRequirementsRole: return game->systemRequirements();
    case GameLinkRole: return game->gameLink();
    case ExecutiveFileRole: return game->executiveFile();
    case InstallationDirectoryRole: return game->installationDirectory();
    case NameRole: return game->name();
    case GameIconRole: return game->icon();
    case GameSkuRole: return game->sku();
    case GameParentIdRole: return game->parentId();
    case AutoKeyRedeemBuyRole: return game->autoKeyRedeemBuy();
    case WebSiteRole: return game->webSite();
    case ReturnUrlRole: return game->returnUrl();
    case ValidateNameRole: return game->validateName();
    case IsNewRole: return game->isNew();
    case IsFeatureRole: return game->isFeature();
    case BigFeatureImageRole: return game->bigFeatureImage();
    case SmallFeatureImageRole: return game->smallFeatureImage();
    case GameLogoRole: return game->gameLogo();
    case DetailsRole: return game->details();
    case TitleRole: return game->title();
    case PackagesRole: return game->packages();
    case OwnershipRole: return game->ownership();
    case FreeAccessEnabledRole: return game->freeAccessEnabled();
    default: return QVariant();
    }
}

QHash<int, QByteArray> GamesModel::roleNames() const
{
    // Built once, on the first call. Delegates refer to these strings, whose spelling mixes
    // underscores and camel case, so renaming one breaks its users without a compile error. A new
    // role needs a line both here and in data().
    static const QHash<int, QByteArray> names = {
        {IdRole, "id"},
        {PublisherProjectIdRole, "publisher_project_id"},
        {OrderingRole, "ordering"},
        {StoreEnabledRole, "store_enabled"},
        {BuyOptionEnabledRole, "buy_option_enabled"},
        {StoreLinkRole, "store_link"},
        {NotificationsEnabledRole, "notifications_enabled"},
        {GamePageEnabledRole, "game_page_enabled"},
        {KeyRedeemEnabledRole, "key_redeem_enabled"},
        {LocaleRole, "locale"},
        {DescriptionRole, "description"},
        {GenreRole, "genre"},
        {SystemRequirementsRole, "system_requirements"},
        {GameLinkRole, "game_link"},
        {ExecutiveFileRole, "executive_file"},
        {InstallationDirectoryRole, "installation_directory"},
        {NameRole, "name"},
        {GameIconRole, "gameIcon"},
        {GameSkuRole, "gameSku"},
        {GameParentIdRole, "gameParentId"},
        {AutoKeyRedeemBuyRole, "autoKeyRedeemBuy"},
        {WebSiteRole, "webSite"},
        {ReturnUrlRole, "returnUrl"},
        {ValidateNameRole, "validateName"},
        {IsNewRole, "isNew"},
        {IsFeatureRole, "isFeature"},
        {BigFeatureImageRole, "bigFeatureImage"},
        {SmallFeatureImageRole, "smallFeatureImage"},
        {GameLogoRole, "gameLogo"},
        {DetailsRole, "details"},
        {TitleRole, "title"},
        {PackagesRole, "packages"},
        {OwnershipRole, "ownership"},
        {FreeAccessEnabledRole, "freeAccessEnabled"},
    };
    return names;
}

void GamesModel::setProgramFolder(const QString &folder)
{
    m_programFolder = folder;
}

QString GamesModel::programFolder() const
{
    // An unset folder means the running executable's own. fillGame reads this when it applies
    // relative paths, so a later setProgramFolder doesn't affect games already filled until they
    // are updated.
    return m_programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : m_programFolder;
}

// Returns the new game, already listed and with the model as its QObject parent, or null when the
// entry has no enabled game page. The type picks the class: web games become a WebGame with its
// parsed "web_config", and the others a plain Game.
Game *GamesModel::addGame(QVariant v)
{
    const QVariantMap entry = v.toMap();
    if (!flag(entry, "game_page_enabled"))
        return nullptr;

    const Vantel::GameTypeWrapper::Type type = GameEntry::parseGameType(text(entry, "type"));
    Game *game = type == Vantel::GameTypeWrapper::Web
        ? new WebGame(Vantel::GameWebConfigParser().parse(entry.value(QStringLiteral("web_config"))),
                      text(entry, "steam_app_id"), type, m_requester, m_authManager, this)
        : new Game(text(entry, "steam_app_id"), type, m_requester, m_authManager, this);
    if (type == Vantel::GameTypeWrapper::PC)
        game->setCanSkipUpdate(flag(entry, "can_skip_update"));
    // Filling comes before listing: insertRow reads the ordering, and views may ask for the data
    // as soon as the row appears.
    fillGame(game, entry, true);
    addGame(game);
    return game;
}

// Refreshes a listed game in place, so pointers to it stay valid. False means nothing was changed:
// the game is null or not listed, its page is now disabled, or the entry describes a different
// kind of game.
bool GamesModel::updateGame(Game *game, const QVariant &v)
{
    const QVariantMap entry = v.toMap();
    if (!game || !m_games.contains(game) || !flag(entry, "game_page_enabled"))
        return false;
    // Type and Steam app id are given to the constructor, and the type also chose the class, so an
    // entry that differs in either can't be applied to the existing object.
    if (GameEntry::parseGameType(text(entry, "type")) != game->gameType()
        || text(entry, "steam_app_id") != game->steamAppId())
        return false;
    fillGame(game, entry, false);
    // The ordering may have changed in fillGame, so until this call the list can be out of order.
    gameUpdated(game);
    return true;
}

// Copies an entry into `game`, then adds what the configuration holds for its project. `fresh` is
// true for a game just created and false for a refresh, where ownership and an unchanged custom
// page are kept. Later steps read back what earlier ones set: the project id, executive file and
// name must be in place before the lookups, relative paths and validated name that use them.
void GamesModel::fillGame(Game *game, const QVariantMap &entry, bool fresh)
{
    VantelSDK::ConfigManager *config = VantelSDK::VApplication::instance().configManager();

    // A missing or non-numeric value converts to 0.
    game->setId(entry.value(QStringLiteral("id")).toLongLong());
    game->setPublisherProjectId(static_cast<int>(entry.value(QStringLiteral("publisher_project_id")).toLongLong()));
    game->setOrdering(static_cast<uint>(entry.value(QStringLiteral("ordering")).toLongLong()));
    game->setStoreEnabled(flag(entry, "store_enabled"));
    game->setBuyOptionEnabled(flag(entry, "buy_option_enabled"));
    game->setNotificationsEnabled(flag(entry, "notifications_enabled"));
    game->setGamePageEnabled(flag(entry, "game_page_enabled"));
    game->setKeyRedeemEnabled(flag(entry, "key_redeem_enabled"));
    game->setMultipleKeyRedeemEnabled(flag(entry, "multiple_key_redeem_enabled"));
    game->setLocale(text(entry, "locale"));
    game->setDescription(text(entry, "description"));
    game->setGenre(text(entry, "genre"));
    game->setSystemRequirements(text(entry, "system_requirements"));
    game->setExecutiveFile(text(entry, "executive_file"));
    game->setInstallationDirectory(text(entry, "installation_directory"));
    game->setSku(text(entry, "sku"));
    game->setIsNew(flag(entry, "is_new"));
    game->setIsFeature(flag(entry, "is_feature"));
    game->setDetails(text(entry, "details"));
    game->setTitle(text(entry, "title"));
    game->setName(text(entry, "name"));

    // Free games are owned; for the others the store's answer counts once there is one.
    if (fresh || game->freeAccessEnabled())
        game->setOwnership(game->freeAccessEnabled());

    const QMap<int, QString> customPages = config->getCustomGamePages();
    const auto page = customPages.constFind(game->publisherProjectId());
    if (page != customPages.constEnd()) {
        qCInfo(lcGamesModel).noquote() << QStringLiteral("Custom page enabled for game ") + QString::number(game->id());
        GamePageDownloader *downloader = game->customGamePageDownloader();
        // On a refresh the page is set again only if its address or project changed. A project
        // without a custom page leaves the downloader untouched.
        if (fresh || downloader->url() != page.value() || downloader->publisherProjectId() != game->publisherProjectId())
            downloader->setPageInfo(page.value(), game->publisherProjectId());
    }

    bool autoKeyRedeem = false;
    // One store link value yields two settings: the link to keep and, through the out parameter,
    // whether a key is redeemed automatically on purchase.
    const QString storeLink = GameEntry::storeLink(text(entry, "store_link"), &autoKeyRedeem);
    game->setAutoKeyRedeemBuy(autoKeyRedeem);
    game->setStoreLink(storeLink);

    game->setSmallFeatureImage(url(entry, "small_feature_image"));
    game->setGameLogo(url(entry, "game_logo"));
    game->setBigFeatureImage(url(entry, "big_feature_image"));
    game->setReturnUrl(url(entry, "return_url"));
    game->setWebSite(url(entry, "url"));
    game->setGameLink(url(entry, "game_link"));
    const QString icon = text(entry, "game_icon");
    // "picture" stands in when the entry has no "game_icon".
    game->setIcon(ZivivodeUtils::addHttpPrefix(icon.isEmpty() ? text(entry, "picture") : icon));

    game->setPackages(GameEntry::buyablePackages(entry.value(QStringLiteral("packages")).toList()));

    const QMap<QString, QVariant> relativePaths = config->relativeGamePaths();
    const QString projectKey = QString::number(game->publisherProjectId());
    if (relativePaths.contains(projectKey))
        GameEntry::applyRelativeGamePaths(relativePaths.value(projectKey).toList(), game->executiveFile(), programFolder());

    ArtList arts;
    const QVariantList artEntries = entry.value(QStringLiteral("arts")).toList();
    for (const QVariant &art : artEntries)
        arts.append(Art::fromEntry(art.toMap()));
    // The art list is replaced as a whole, so art missing from the new entry disappears from the
    // game.
    game->replaceArtList(arts);

    qCInfo(lcGamesModel).noquote() << QStringLiteral("Redeem key for game %1(%2) :").arg(game->name()).arg(game->publisherProjectId())
                                   << game->keyRedeemEnabled();

    game->setValidateName(ZivivodeUtils::sanitizeName(game->name()));

    const QVariantList links = config->gameSpecificLinks().toList();
    // The loop doesn't stop at a match, so with several entries for one project the last one wins.
    // Without a match the game's links stay as they were.
    for (const QVariant &linkValue : links) {
        const QVariantMap link = linkValue.toMap();
        if (link.value(QStringLiteral("project_id")).toInt() != game->publisherProjectId())
            continue;
        game->setLinkSupport(link.value(QStringLiteral("link_support")).toString());
        game->setLinkCommunity(link.value(QStringLiteral("link_community")).toString());
    }
}

// Binary search for the first row whose ordering isn't below the game's, which relies on the list
// being sorted. With orderings 10, 20, 20, 30 a new 20 gets row 1, ahead of its equals, and a new
// 40 gets row 4, the end.
int GamesModel::insertRow(const Game *game) const
{
    const auto at = std::lower_bound(m_games.cbegin(), m_games.cend(), game->ordering(),
                                     [](const Game *listed, uint ordering) { return listed->ordering() < ordering; });
    return static_cast<int>(at - m_games.cbegin());
}

void GamesModel::addGame(Game *game)
{
    // Listing a game twice would also connect its signals twice, so a repeated call does nothing.
    if (!game || m_games.contains(game))
        return;
    const int row = insertRow(game);
    beginInsertRows(QModelIndex(), row, row);
    m_games.insert(row, game);
    endInsertRows();
    updateCount();

    connect(game, &Game::loadingVirtualItemListFinished, this, [this, game](bool success, const QVariantList &storeData) {
        emit loadingVirtualItemsListFinished(game, success, storeData);
    });
    // A game deleted elsewhere (the other model's clear, its parent) leaves this list too.
    connect(game, &QObject::destroyed, this, [this, game] {
        // By the time destroyed is emitted the Game part of the object is already gone, so the
        // pointer may only be compared, never dereferenced. The row is looked up now because other
        // insertions and moves may have shifted it.
        const int row = m_games.indexOf(game);
        if (row < 0)
            return;
        beginRemoveRows(QModelIndex(), row, row);
        m_games.removeAt(row);
        endRemoveRows();
        updateCount();
    });
}

// Takes the game out of the list without deleting it; false when it isn't listed.
bool GamesModel::removeGame(Game *game)
{
    const int row = m_games.indexOf(game);
    if (row < 0)
        return false;
    beginRemoveRows(QModelIndex(), row, row);
    m_games.removeAt(row);
    endRemoveRows();
    updateCount();
    // Once unlisted, the game must no longer forward signals through this model. Cutting the
    // connections also lets it be added again without doubling them.
    disconnect(game, nullptr, this, nullptr);
    return true;
}

// Moves the game to the row its ordering now calls for, then tells views that its data changed,
// even if the row stays the same.
void GamesModel::gameUpdated(Game *game)
{
    const int row = m_games.indexOf(game);
    if (row < 0)
        return;
    // The search runs on a copy without the game, because its changed ordering could break the
    // sorting that lower_bound needs.
    QList<Game *> others = m_games;
    others.removeAt(row);
    const auto at = std::lower_bound(others.cbegin(), others.cend(), game->ordering(),
                                     [](const Game *listed, uint ordering) { return listed->ordering() < ordering; });
    const int target = static_cast<int>(at - others.cbegin());
    if (target != row) {
        // Qt counts the destination in rows before the move, while `target` counts them after it.
        // With orderings 10, 20, 30 and the first changed to 40, `target` is 2 and the destination
        // must be 3. Moving up needs no correction.
        beginMoveRows(QModelIndex(), row, row, QModelIndex(), target > row ? target + 1 : target);
        m_games.move(row, target);
        endMoveRows();
    }
    const QModelIndex changed = index(target);
    emit dataChanged(changed, changed);
}

// Emits countChanged only when the size differs from the last one announced, so it can be called
// after any change.
void GamesModel::updateCount()
{
    if (m_games.size() == m_count)
        return;
    m_count = m_games.size();
    emit countChanged(m_count);
}

Game *GamesModel::findGameById(qlonglong id) const
{
    for (Game *game : m_games) {
        if (game->id() == id)
            return game;
    }
    return nullptr;
}

Game *GamesModel::findGameByPublisherProjectId(qlonglong publisherProjectId) const
{
    for (Game *game : m_games) {
        if (game->publisherProjectId() == publisherProjectId)
            return game;
    }
    return nullptr;
}

// Unlike findGameById, falls back to the first listed game when the id is unknown, and returns
// null only for an empty list. Callers that need exactly this game must check its id or use
// findGameById.
Game *GamesModel::getGameById(qlonglong id)
{
    if (Game *game = findGameById(id))
        return game;
    qCInfo(lcGamesModel) << "Try get game by unaviable id, return first game";
    if (m_games.isEmpty()) {
        qCInfo(lcGamesModel) << "Games model is Empty";
        return nullptr;
    }
    return m_games.first();
}

Game *GamesModel::getGameByIndex(int index)
{
    if (index >= 0 && index < m_games.size())
        return m_games.at(index);
    qCInfo(lcGamesModel) << "Try get game by unaviable index";
    return nullptr;
}

// Has the same fallback to the first game as getGameById, whereas findGameByPublisherProjectId
// returns null for an unknown project.
Game *GamesModel::getGameByPublisherProjectId(uint publisherProjectId)
{
    for (Game *game : qAsConst(m_games)) {
        if (static_cast<uint>(game->publisherProjectId()) == publisherProjectId)
            return game;
    }
    qCInfo(lcGamesModel) << "Try get game by unaviable publisherProjectId, return first game";
    return m_games.isEmpty() ? nullptr : m_games.first();
}

QString GamesModel::hasUpdatesKey(qlonglong gameId, const QString &regionCode) const
{
    // Game 42 with region "eu" gives "42eu". Setting and reading must build the key in the same
    // way, so both go through here.
    return QString::number(gameId) + regionCode;
}

void GamesModel::setGameHasUpdates(qlonglong gameId, QString regionCode, bool hasUpdates)
{
    if (m_games.isEmpty()) {
        qCInfo(lcGamesModel) << "Games model is Empty";
        return;
    }
    if (!findGameById(gameId)) {
        qCInfo(lcGamesModel) << "Try get game by unaviable id";
        return;
    }
    // Kept per game and region, so one region's flag doesn't overwrite another's. Ids that aren't
    // listed were turned away above.
    m_hasUpdates.insert(hasUpdatesKey(gameId, regionCode), hasUpdates);
}

bool GamesModel::gameHasUpdates(qlonglong gameId, QString regionCode)
{
    if (m_games.isEmpty()) {
        qCInfo(lcGamesModel) << "Games model is Empty";
        return false;
    }
    if (!findGameById(gameId)) {
        qCInfo(lcGamesModel) << "Try get game by unaviable id";
        return false;
    }
    // A region for which nothing was recorded counts as having no updates.
    return m_hasUpdates.value(hasUpdatesKey(gameId, regionCode), false);
}

void GamesModel::clear()
{
    for (Game *game : qAsConst(m_games)) {
        // Disconnecting first keeps the destroyed handler from acting on games this loop is
        // already dropping. deleteLater puts off the deletion, so the pointers remain valid while
        // the rows are removed below.
        disconnect(game, nullptr, this, nullptr);
        game->deleteLater();
    }
    // Qt needs a valid row range, and an empty list would ask to remove rows 0 to -1.
    if (m_games.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, m_games.size() - 1);
    m_games.clear();
    updateCount();
    endRemoveRows();
}

// Gives a snapshot in row order, one map per game; later changes to the games don't alter a list
// already returned.
QVariant GamesModel::getGameList()
{
    QVariantList list;
    list.reserve(m_games.size());
    for (const Game *game : qAsConst(m_games))
        list.append(game->toVariantMap());
    return list;
}
