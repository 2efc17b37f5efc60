/*
 * Keeps the games list, the current game, ownership, store access, install state and menu entries
 * in step and announces their changes. A received list updates the records of m_allGamesModel in
 * place and then settles the current game, whose change starts the requests for virtual items and
 * a store token. Ownership answers mark the games and fill m_ownedGamesModel with the same Game
 * pointers. The current project id and the region code together select the install state in the
 * settings, while a running install keeps its own pair. Answers arrive later through signals
 * connected in the constructor, so the current game may have changed by then.
 */
#include "games/gamescontroller.h"

#include "games/gameshortcut.h"
#include "games/ingametimetracker.h"
#include "news/bannersnewsmodel.h"
#include "news/newsmodel.h"
#include "news/newsreceiver.h"
#include "utils/zivivodeutils.h"

#include "style/uistylemanager.h"

#include "manager/authmanager.h"
#include "redeem/keyredeeminfo.h"
#include "session/abstractsession.h"

#include "config/configmanager.h"
#include "config/urlsmanager.h"
#include "core/vapplication.h"
#include "logging/errorinfo.h"
#include "logging/errorlogger.h"
#include "logging/redaction.h"
#include "network/httpapirequest.h"
#include "network/ihttpapirequester.h"
#include "network/imageloader.h"
#include "settings/sdksettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QHash>
#include <QSet>
#include <QThreadPool>
#include <QUrl>

#include <algorithm>

Q_LOGGING_CATEGORY(lcGamesController, "GamesController")

namespace {

VantelSDK::SDKSettings *settings()
{
    return VantelSDK::VApplication::instance().settingsManager();
}

} // namespace

// The callback given to m_storeTokenRequest reads m_commerce, which is not set until the body
// runs, so no store token may be requested before that.
GamesController::GamesController(QSharedPointer<VantelSDK::IHttpApiRequester> requester,
                                 QSharedPointer<VantelSDK::AuthManager> authManager, QObject *parent)
    : QObject(parent)
    , m_requester(std::move(requester))
    , m_authManager(std::move(authManager))
    , m_storeTokenRequest([this](const VantelSDK::RequestInfo &info) { m_commerce->receiveStoreToken(info); })
{
    m_allGamesModel = new GamesModel(m_requester, m_authManager, this);
    m_ownedGamesModel = new GamesModel(m_requester, m_authManager, this);
    m_userSettings = std::make_shared<UserSettings>(UserSettings::DefaultName);
    m_programFolder = QDir(QDir::fromNativeSeparators(QCoreApplication::applicationDirPath())).absolutePath();
    // Registered by name so that these signal arguments can cross queued connections.
    qRegisterMetaType<QMap<qint64, QVariantList>>("QMap<qint64,QVariantList>");
    qRegisterMetaType<VantelSDK::KeyRedeemError::Error>("VantelSDK::KeyRedeemError::Error");
    VantelSDK::Commerce::registerMetaTypes();

    m_commerce = new VantelSDK::Commerce(m_requester, m_authManager, this);
    m_keyRedeemer = new VantelSDK::KeyRedeemer(m_requester, m_authManager, this);
    // Computed in 64 bits; a configured life time of 2 gives 7200.
    m_commerce->setCacheDuration(qint64(VantelSDK::VApplication::instance().configManager()->storeTokenLifeTime()) * 3600);

    // The news of all games.
    m_newsModel = new NewsModel(this);
    emit newsModel_changed();
    m_bannersNewsModel = new BannersNewsModel(this);
    emit bannersNewsModel_changed();
    m_newsReceiver = new NewsReceiver(m_requester, m_newsModel, m_bannersNewsModel, this);
    VantelSDK::VApplication &core = VantelSDK::VApplication::instance();
    m_newsReceiver->setSettingsManager(core.settingsManager());
    m_newsReceiver->setUrlsManager(core.urlsManager());
    m_newsReceiver->setConfigManager(core.configManager());
    m_newsReceiver->setGameId(0);

    connect(this, &GamesController::localeChanged, this, &GamesController::onLocaleChanged);
    connect(m_commerce, &VantelSDK::Commerce::accessInfoReceiveFinished, this,
            &GamesController::_onRequestGameOwnershipFinished);
    connect(m_commerce, &VantelSDK::Commerce::tokenReceiveFinished, this, &GamesController::_onTokenReceivedFinish);
    connect(m_commerce, &VantelSDK::Commerce::gameKeyTokenReceiveFinished, this,
            &GamesController::_onGameKeyTokenReceiveFinished);
    connect(m_commerce, &VantelSDK::Commerce::purchaseTokenReceiveFinished, this,
            &GamesController::_onPurchaseTokenReceiveFinished);
    connect(m_keyRedeemer, &VantelSDK::KeyRedeemer::redeemKeyFinished, this, &GamesController::_onRedeemKeyFinished);
    // The model reports for whichever game was asked about. An answer that comes after the user
    // has moved to another game is dropped here.
    connect(m_allGamesModel, &GamesModel::loadingVirtualItemsListFinished, this,
            [this](Game *game, bool success, const QVariantList &items) {
                if (game && game == m_currentGame)
                    emit loadingVirtualItemsListFinished(success, items);
            });
    // A failed token also ends the wait for virtual items. The signal is shared by the store, game
    // key and purchase tokens, so a failure of each of them has this effect.
    connect(this, &GamesController::getStoreTokenFailed, this,
            [this] { emit loadingVirtualItemsListFinished(false, QVariantList()); });
    connect(this, &GamesController::currentGameChanged, this, &GamesController::onCurrentGameChangedForStore);
}

GamesController::~GamesController() = default;

GamesModel *GamesController::gamesModel() const
{
    // The model to show. Loading a list and looking up ownership work on m_allGamesModel whatever
    // this returns.
    return m_showOwnedGamesOnly ? m_ownedGamesModel : m_allGamesModel;
}

bool GamesController::gameInstalled() const
{
    return settings()->currentGameInstalled();
}

bool GamesController::isGameInstalling() const
{
    // Answers for the current game and region, not for the program as a whole. With project 10
    // installing in region "eu", the answer is false while project 20 is current or while region
    // "us" is chosen. An empty current region matches whichever region is installing, and a
    // negative installing id skips the project test.
    if (m_installingPublisherProjectId >= 0
        && (!m_currentGame || m_installingPublisherProjectId != m_currentGame->publisherProjectId()))
        return false;
    if (!m_regionCode.isEmpty() && m_regionCode != m_installingRegion)
        return false;
    return m_isGameInstalling;
}

void GamesController::clearGamesModels()
{
    m_allGamesModel->clear();
    m_ownedGamesModel->clear();
}

void GamesController::resetCurrentGame()
{
    // Drops just the pointer: the ids and the settings stay and no signal is sent. With the
    // pointer gone, _setCurrentGame accepts the same game again.
    m_currentGame = nullptr;
}

void GamesController::setShowOwnedGamesOnly(bool ownedOnly)
{
    m_showOwnedGamesOnly = ownedOnly;
    emit gamesModelChanged();
}

void GamesController::setUserSettings(std::shared_ptr<UserSettings> userSettings)
{
    m_userSettings = std::move(userSettings);
}

void GamesController::setUserAttributesFactory(UserAttributesFactory factory)
{
    m_userAttributesFactory = std::move(factory);
}

// --- game access ------------------------------------------------------------------------------

void GamesController::requestGameOwnership(Game *game)
{
    if (game)
        requestGamesOwnership({game});
}

void GamesController::requestGamesOwnership(const QList<Game *> &games)
{
    const QString language = settings()->languageCode();
    const QString country = settings()->systemRegion().toUpper();
    QList<VantelSDK::RequestInfo> requests;
    // Built beside the requests, one record per package, as the answer to use when nobody is
    // asked.
    QList<OwnershipRecord> notOwned;
    for (const Game *game : games) {
        if (!game)
            continue;
        const QVariantList packages = game->packages();
        for (const QVariant &package : packages) {
            const QString sku = package.toMap().value(QStringLiteral("sku")).toString();
            requests.append(VantelSDK::RequestInfo(sku, game->publisherProjectId(), language, country));
            notOwned.append({sku, game->publisherProjectId(), false});
        }
    }
    // Without the maker's login nothing is owned; without a package there is nothing to ask.
    if (!VantelSDK::VApplication::instance().configManager()->useVantelLogin() || requests.isEmpty()) {
        // Goes through the same path as a real answer, so games with free access still become
        // owned. Even an empty list brings the finishing signals, and the caller is not left
        // waiting.
        applyOwnership(notOwned);
        return;
    }
    m_commerce->receiveAccessInfo(requests);
}

void GamesController::_onRequestGameOwnershipFinished(VantelSDK::CommerceError error, VantelSDK::accessInfoMap accessInfo)
{
    // A failed check leaves the ownership known so far untouched.
    if (error.code != VantelSDK::CommerceError::NoError) {
        qCInfo(lcGamesController).noquote() << "Checking game access failed! " + error.message;
        emit checkGameAccessFailed();
        return;
    }
    QList<OwnershipRecord> records;
    for (auto it = accessInfo.constBegin(); it != accessInfo.constEnd(); ++it)
        records.append({it.key().sku, it.key().projectId, it.value()});
    applyOwnership(records);
}

void GamesController::applyOwnership(QList<OwnershipRecord> records)
{
    qCInfo(lcGamesController) << "Checking game access success";
    // Sorting by project and sku gives the log and the package lists the same order whatever order
    // the records came in.
    std::sort(records.begin(), records.end(), [](const OwnershipRecord &a, const OwnershipRecord &b) {
        return a.publisherProjectId != b.publisherProjectId ? a.publisherProjectId < b.publisherProjectId : a.sku < b.sku;
    });
    QMap<qint64, QVariantList> packages;
    QMap<qint64, bool> ownedByGame;
    for (const OwnershipRecord &record : qAsConst(records)) {
        qCInfo(lcGamesController).noquote() << "Ownership of package " + record.sku + " : " + QString::number(record.owned);
        Game *game = m_allGamesModel->findGameByPublisherProjectId(record.publisherProjectId);
        if (!game) {
            qCInfo(lcGamesController) << "No listed game of publisher project" << record.publisherProjectId;
            continue;
        }
        if (record.owned)
            packages[game->id()].append(record.sku);
        // One owned package is enough. If a game has packages A (not owned) and B (owned), it
        // counts as owned and its package list holds just B.
        ownedByGame[game->id()] = ownedByGame.value(game->id(), false) || record.owned;
    }
    for (auto it = ownedByGame.constBegin(); it != ownedByGame.constEnd(); ++it) {
        // The id was taken from a game of this same model in the loop above, so the lookup finds
        // it and the pointer is used without a test.
        Game *game = m_allGamesModel->findGameById(it.key());
        const bool owned = game->freeAccessEnabled() || it.value();
        // Sent from here when the value stays the same, so that listeners also hear of a check
        // that changed nothing.
        if (game->ownership() == owned)
            emit game->ownership_changed();
        game->setOwnership(owned);
        qCInfo(lcGamesController).noquote() << "Ownership of game " + game->name() + " : " + QString::number(owned);
    }
    // Comes after the loop, since it reads the ownership set there, and before the signals, so
    // that their listeners find the owned games filled in.
    updateBoughtGamesList();
    emit checkGameAccessFinished();
    emit getPackagesListFinished(packages);
}

// --- key redemption ---------------------------------------------------------------------------

void GamesController::redeemKey(const QString &key, const QVariantList &packs, qlonglong publisherProjectId)
{
    // A refused start is reported through the redeemer's signal too.
    m_keyRedeemer->redeemKey(VantelSDK::KeyRedeemInfo(key, packs, publisherProjectId, settings()->languageCode()));
}

void GamesController::_onRedeemKeyFinished(VantelSDK::KeyRedeemError error)
{
    if (error.code == VantelSDK::KeyRedeemError::NoError) {
        qCInfo(lcGamesController) << "Redeem key success";
        emit redeemKeyFinished();
        return;
    }
    VantelSDK::ErrorInfo info;
    info.message = QStringLiteral("Failed redeem key");
    info.detailedMessage = error.message;
    info.component = QStringLiteral("monetization");
    VantelSDK::ErrorLogger::instance().logError(info);
    qCInfo(lcGamesController).noquote() << "Redeem key failed! " + VantelSDK::redactSecrets(error.message);
    emit redeemKeyFailed(error.code);
}

// --- store tokens and virtual items -----------------------------------------------------------

void GamesController::setStoreUrl(const QString &storeUrl)
{
    // An empty address keeps the one in use.
    if (storeUrl.isEmpty())
        return;
    m_storeUrl = storeUrl;
    emit storeUrlChanged();
}

void GamesController::applyGameSpecificStoreStyle()
{
    // _setCurrentPublisherProjectId writes this id, so the style follows the current game.
    const qint32 project = qint32(settings()->publisherProjectId());
    const QVariantList styles = UIStyleManager::instance()->style().toMap().value(QStringLiteral("game_specific_styles")).toList();
    for (const QVariant &value : styles) {
        const QVariantMap style = value.toMap();
        if (qint32(style.value(QStringLiteral("game_id")).toLongLong()) != project)
            continue;
        // A field that is absent or empty keeps the member's present value. The loop does not stop
        // at the first match, so with two entries for one project the later one wins field by
        // field.
        const auto take = [&style](const char *key, QString &member) {
            const QString text = style.value(QLatin1String(key)).toString();
            if (!text.isEmpty())
                member = text;
        };
        take("store_size", m_storeSize);
        take("store_theme", m_storeTheme);
        take("store_view", m_storeView);
    }
}

// Gathers what the store and item requests share. The style has to be applied first, because its
// three members are copied into the request below. An empty sku asks for the store without naming
// a package.
VantelSDK::RequestInfo GamesController::makeRequestInfo(qlonglong publisherProjectId, const QString &sku, bool noCache)
{
    applyGameSpecificStoreStyle();
    VantelSDK::RequestInfo info(sku, publisherProjectId, settings()->languageCode(), settings()->systemRegion().toUpper());
    info.uiSize = m_storeSize;
    info.uiTheme = m_storeTheme;
    info.itemListView = m_storeView;
    info.useCache = !noCache;
    return info;
}

void GamesController::receiveStoreToken(qlonglong publisherProjectId, bool forced)
{
    // Every store-token request may use the cache; `forced` only marks a reload of the store.
    Q_UNUSED(forced)
    if (!settings()->isStoreEnabled())
        return;
    // Store tokens go through m_storeTokenRequest and not straight to m_commerce;
    // _onTokenReceivedFinish tells it when the answer is in. The game key and purchase tokens
    // below do not use it.
    m_storeTokenRequest.request(makeRequestInfo(publisherProjectId, QString()));
}

void GamesController::receiveGameKeyToken(QString sku, qlonglong publisherProjectId)
{
    m_commerce->receiveGameKeyToken(makeRequestInfo(publisherProjectId, sku));
}

void GamesController::receivePurschaseToken(QString sku, qlonglong publisherProjectId)
{
    m_commerce->receivePurschaseToken(makeRequestInfo(publisherProjectId, sku));
}

// Shared end of the three token requests. failureCode is the one code that counts as failure for
// the calling request; other codes, such as OperationInProgress, send no signal. A success for
// which no address can be built still reports completion but leaves the store address as it was.
void GamesController::onStoreToken(const VantelSDK::CommerceError &err, int failureCode, const QString &token)
{
    if (err.code == VantelSDK::CommerceError::NoError) {
        const QString url = VantelSDK::Commerce::storeURL(token);
        if (!url.isEmpty()) {
            m_storeUrl = url;
            emit storeUrlChanged();
        }
        emit getStoreTokenFinished();
    } else if (err.code == failureCode) {
        emit getStoreTokenFailed();
    }
}

void GamesController::_onTokenReceivedFinish(VantelSDK::CommerceError err, QString token)
{
    onStoreToken(err, VantelSDK::CommerceError::FailedStoreToken, token);
    // OperationInProgress means that an earlier request is still running, so the end is not
    // reported yet.
    if (err.code != VantelSDK::CommerceError::OperationInProgress)
        m_storeTokenRequest.finished();
}

void GamesController::_onGameKeyTokenReceiveFinished(VantelSDK::CommerceError err, QString token)
{
    onStoreToken(err, VantelSDK::CommerceError::FailedGameKeyToken, token);
}

void GamesController::_onPurchaseTokenReceiveFinished(VantelSDK::CommerceError err, QString storeToken,
                                                      QString purchaseToken)
{
    // The address is built from the purchase token alone.
    Q_UNUSED(storeToken)
    onStoreToken(err, VantelSDK::CommerceError::FailedPurchaseToken, purchaseToken);
}

void GamesController::requestVirtualItems(Game *game)
{
    if (!game)
        return;
    // With the store off, an empty list is reported as a success, so that a listener waiting for
    // the items is released.
    if (settings()->isStoreEnabled()) {
        game->receiveVirtualItemsList(makeRequestInfo(game->publisherProjectId(), game->sku()));
        return;
    }
    emit loadingVirtualItemsListFinished(true, QVariantList());
}

// Runs at the end of each change of the current game. Without login or store it reports an empty
// list, with items already loaded it reports those, and otherwise it asks for both the items and a
// store token.
void GamesController::onCurrentGameChangedForStore(Game *game)
{
    if (!game)
        return;
    if (!VantelSDK::VApplication::instance().configManager()->useVantelLogin() || !settings()->isStoreEnabled()) {
        emit loadingVirtualItemsListFinished(true, QVariantList());
        return;
    }
    if (game->virtualItemsLoaded()) {
        emit loadingVirtualItemsListFinished(true, game->virtualItems());
        // The address has not changed and no new token is requested; the signal makes listeners
        // read it again for the new game.
        emit storeUrlChanged();
        return;
    }
    requestVirtualItems(game);
    // The project id is already that of the new game, because _setCurrentGame stores it before it
    // emits currentGameChanged.
    receiveStoreToken(m_currentPublisherProjectId, false);
}

QObject *GamesController::newsModel() const
{
    return m_newsModel;
}

QObject *GamesController::bannersNewsModel() const
{
    return m_bannersNewsModel;
}

QObject *GamesController::newsReceiver() const
{
    return m_newsReceiver;
}

void GamesController::onLocaleChanged(QString code)
{
    // Language is part of the token and item requests, so both are made again. Without a current
    // game requestVirtualItems does nothing.
    m_newsReceiver->onLocaleChanged(code);
    receiveStoreToken(m_currentPublisherProjectId, false);
    requestVirtualItems(m_currentGame);
}

// --- choosing the current game ----------------------------------------------------------------

void GamesController::updateCurrentGameByIndex(int index)
{
    if (gamesModel()->count() > 0)
        _setCurrentGame(gamesModel()->getGameByIndex(index));
}

// Without an id the list is loaded again, and the choice falls to chooseCurrentGame once the
// answer has arrived.
void GamesController::updateCurrentGameById()
{
    loadGamesList();
}

void GamesController::updateCurrentGameById(int gameId)
{
    _setCurrentGame(gamesModel()->getGameById(gameId));
}

void GamesController::updateCurrentGameByPublisherProjectId(QString publisherProjectId)
{
    bool ok = false;
    // "abc", "-5" and an empty text all fail the conversion, and the current game stays.
    const uint id = publisherProjectId.toUInt(&ok);
    if (!ok) {
        qCWarning(lcGamesController) << "Not a publisher project id:" << publisherProjectId;
        return;
    }
    _setCurrentGame(gamesModel()->getGameByPublisherProjectId(id));
}

// --- install bookkeeping ----------------------------------------------------------------------

void GamesController::onRegionCodeChanged(QString regionCode)
{
    // Stored before the signals, since isGameInstalling() compares it with the region being
    // installed.
    m_regionCode = regionCode;
    emit isGameInstallingChanged(isGameInstalling());
    emit gameInstalledChanged(gameInstalled());
}

// Records the end of an install or a change outside one. A running install is booked on the
// project and region it was started for: if project 10 was installing in "eu" and the user has
// moved to project 20, the result still goes to 10 and "eu". Outside an install the current
// project and region are meant.
void GamesController::setGameInstalled(bool gameInstalled)
{
    if (m_currentPublisherProjectId < 0)
        return;
    if (m_isGameInstalling) {
        // Cleared before the signals below, so that isGameInstalling() already answers false.
        m_isGameInstalling = false;
        settings()->setGameInstalled(m_installingPublisherProjectId, m_installingRegion, gameInstalled);
    } else {
        settings()->setGameInstalled(m_currentPublisherProjectId, m_regionCode, gameInstalled);
        // The path is forgotten just on this branch; an install that ends with false keeps its
        // stored path.
        if (!gameInstalled)
            settings()->removeGamePath(m_currentPublisherProjectId, m_regionCode);
    }
    emit isGameInstallingChanged(isGameInstalling());
    emit gameInstalledChanged(gameInstalled);
}

void GamesController::setGameHasUpdates(bool gameHasUpdates)
{
    if (!m_currentGame)
        return;
    gamesModel()->setGameHasUpdates(m_currentGameId, m_regionCode, gameHasUpdates);
    // Once there is nothing to update, an earlier choice to skip the update no longer applies and
    // the next one is offered afresh.
    if (!gameHasUpdates)
        m_currentGame->setIsSkipedUpdate(false);
}

void GamesController::setIsGameInstalling(Game *game, QString regionCode, bool isGameInstalling)
{
    m_isGameInstalling = isGameInstalling;
    m_installingGame = game;
    // The id is copied beside the pointer because the result is booked by id and region. Without a
    // game it becomes -1, which makes isGameInstalling() skip its project test.
    m_installingPublisherProjectId = game ? game->publisherProjectId() : -1;
    m_installingRegion = regionCode;
    // Sends the argument as given, whereas isGameInstalling() also compares the current game and
    // region.
    emit isGameInstallingChanged(isGameInstalling);
}

void GamesController::resetGameInstalling()
{
    m_isGameInstalling = false;
    m_installingGame = nullptr;
    m_installingPublisherProjectId = -1;
    m_installingRegion.clear();
    emit isGameInstallingChanged(isGameInstalling());
    emit gameInstalledChanged(gameInstalled());
}

// --- menu entries -----------------------------------------------------------------------------

void GamesController::createGameShortCut()
{
    if (!m_currentGame)
        return;
    // The picture may arrive much later, and a new games list can delete the record meanwhile; the
    // guarded pointer then reads as null.
    const QPointer<Game> game = m_currentGame;
    const qlonglong project = game->publisherProjectId();
    const QString region = m_regionCode;
    // This entry replaces one still being made for the game.
    const quint64 ticket = ++m_shortcutTicket;
    // Keyed by project, so a game has at most one pending entry, and a new call replaces the one
    // before it.
    m_pendingShortcuts.insert(project, PendingShortcut{ticket, region});
    // Last step of each route below. If the user asks twice, with tickets 5 and 6, the picture for
    // 5 finds 6 pending and writes nothing. keepGameShortCutOn can erase the pending record too,
    // which stops an entry for a region that is gone.
    const auto write = [this, game, project, region, ticket](const QString &iconPath) {
        const auto pending = m_pendingShortcuts.constFind(project);
        if (pending == m_pendingShortcuts.constEnd() || pending->ticket != ticket)
            return;
        m_pendingShortcuts.remove(project);
        if (game)
            writeGameShortCut(*game, region, iconPath);
    };
    const QString prepared = GameShortcut::preparedIconPath(m_programFolder, project);
    // A prepared icon in the program folder needs no download, so the entry is written before this
    // call returns.
    if (QFileInfo::exists(prepared)) {
        write(prepared);
        return;
    }
    const QString pictureUrl = game->icon();
    const QString cached = GameShortcut::cachedPicturePath(project, pictureUrl);
    const QString converted = GameShortcut::convertedIconPath(project);
    // An old picture must not stand in for the new one. The folders are made beforehand because
    // QImage::save does not create them.
    QFile::remove(cached);
    QDir().mkpath(QFileInfo(cached).path());
    QDir().mkpath(QFileInfo(converted).path());
    auto *loader = new VantelSDK::ImageLoader(pictureUrl, cached);
    // The loader runs on a pool thread. With this object as context the handlers run on its own
    // thread, so m_pendingShortcuts needs no lock.
    connect(loader, &VantelSDK::ImageLoader::fileLoaded, this, [this, write, cached, converted] {
        // A picture that is not an image leaves the default icon.
        const QImage image(cached);
        // Saved again as PNG whatever format was delivered, so the entry points at one known kind
        // of file.
        const bool made = !image.isNull() && image.save(converted, "PNG");
        write(made ? converted : GameShortcut::defaultIconPath(m_programFolder));
    });
    // A failed download still gives the game its entry, with the default icon.
    connect(loader, &VantelSDK::ImageLoader::fileNotLoaded, this,
            [this, write] { write(GameShortcut::defaultIconPath(m_programFolder)); });
    QThreadPool::globalInstance()->start(loader);
}

void GamesController::writeGameShortCut(const Game &game, const QString &regionCode, const QString &iconPath)
{
    const QString folder = GameShortcut::shortcutFolder(VantelSDK::VApplication::instance().configManager()->productName());
    if (folder.isEmpty()) {
        qCWarning(lcGamesController) << "Can't create game shortCat, because validated launcher name is empty";
        return;
    }
    const qlonglong project = game.publisherProjectId();
    // The region is not part of the file name. A game therefore has one entry, and making it for
    // another region overwrites the first.
    const QString path = folder + GameShortcut::shortcutFileName(game.validateName(), project);
    const QString link = GameShortcut::deepLink(VantelSDK::VApplication::instance().configManager()->zivivodeProjectId(),
                                                game.id(), regionCode);
    const QString text = GameShortcut::desktopEntry(game.name(), link, iconPath, project);
    // The entry this one replaces names the region to go back to should this one's region not
    // stay in use.
    QFile replaced(path);
    // Has to be read before writeFile replaces it. When there is no earlier entry, the remembered
    // text is removed too, or keepGameShortCutOn would go by an outdated one.
    if (replaced.open(QIODevice::ReadOnly))
        m_replacedShortcuts.insert(project, QString::fromUtf8(replaced.readAll()));
    else
        m_replacedShortcuts.remove(project);
    if (!GameShortcut::writeFile(path, text))
        qCWarning(lcGamesController) << "Can't write the game's menu entry" << path;
}

void GamesController::setProgramFolder(const QString &folder)
{
    m_programFolder = folder;
}

void GamesController::removeGameShortCut()
{
    if (m_currentPublisherProjectId < 0)
        return;
    // The region being removed may still be listed as installed here, so it is taken out by hand.
    // With "eu" and "us" installed and "eu" current, "us" is left.
    QStringList regions = settings()->installedRegions(m_currentPublisherProjectId);
    regions.removeAll(m_regionCode);
    keepGameShortCutOn(m_currentPublisherProjectId, regions);
}

// Brings a game's menu entry in line with the regions still in use. With none left the entry is
// removed; an entry that opens a region in use stays as it is; otherwise its link is turned to
// another region in use. A game without an entry does not get one.
void GamesController::keepGameShortCutOn(qlonglong publisherProjectId, const QStringList &regionsInUse)
{
    // An entry still waiting for its picture would otherwise appear after its region has gone. One
    // for a region in use is left to finish.
    const auto pending = m_pendingShortcuts.find(publisherProjectId);
    if (pending != m_pendingShortcuts.end() && !regionsInUse.contains(pending->regionCode))
        m_pendingShortcuts.erase(pending);
    // Taken out at once, so the remembered text serves a single call, even one that returns early.
    const QString replaced = m_replacedShortcuts.take(publisherProjectId);
    const Game *game = m_allGamesModel->findGameByPublisherProjectId(publisherProjectId);
    VantelSDK::ConfigManager *config = VantelSDK::VApplication::instance().configManager();
    const QString folder = GameShortcut::shortcutFolder(config->productName());
    if (!game || folder.isEmpty())
        return;
    const QString fileName = GameShortcut::shortcutFileName(game->validateName(), publisherProjectId);
    if (regionsInUse.isEmpty()) {
        if (GameShortcut::removeEntry(folder, fileName))
            qCInfo(lcGamesController) << "The last menu entry is gone, and with it its folder" << folder;
        return;
    }
    QFile file(folder + fileName);
    if (!file.open(QIODevice::ReadOnly))
        return; // the game has no entry
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    // An entry is matched by the full link it would have for a region, since that link is where
    // its region is recorded.
    const auto opensRegion = [&](const QString &entryText, const QString &region) {
        return GameShortcut::opensLink(entryText, GameShortcut::deepLink(config->zivivodeProjectId(), game->id(), region));
    };
    for (const QString &region : regionsInUse) {
        if (opensRegion(text, region))
            return;
    }
    // Back to the region the entry opened before, when it is still in use.
    const auto before = std::find_if(regionsInUse.cbegin(), regionsInUse.cend(),
                                     [&](const QString &region) { return opensRegion(replaced, region); });
    // Say the entry for "us" replaced one for "eu", and "us" is now removed while "asia" and "eu"
    // are in use. The remembered text matches "eu", so that is chosen; without a match it would be
    // "asia", the first in the list.
    const QString region = before != regionsInUse.cend() ? *before : regionsInUse.first();
    const QString link = GameShortcut::deepLink(config->zivivodeProjectId(), game->id(), region);
    // The present text is reused with another link, so no picture has to be fetched again.
    if (GameShortcut::writeFile(file.fileName(), GameShortcut::withLink(text, link)))
        qCInfo(lcGamesController).noquote() << "The menu entry" << file.fileName() << "now opens region" << region;
    else
        qCWarning(lcGamesController) << "Can't write the game's menu entry" << file.fileName();
}

Game *GamesController::gameByID(qlonglong gameId)
{
    return m_allGamesModel->getGameById(gameId);
}

// --- the games list ---------------------------------------------------------------------------

void GamesController::loadGamesList()
{
    VantelSDK::VApplication &core = VantelSDK::VApplication::instance();
    // Without an auth manager or a session the token is empty, and the list is requested all the
    // same.
    const VantelSDK::AbstractSession *session = m_authManager ? m_authManager->CurrentSession() : nullptr;
    const QString jwt = session ? session->jwt() : QString();
    const QUrl url(VantelSDK::UrlsManager::fillUrl(core.urlsManager()->gamesListUrl(),
                                                   {settings()->languageCode(), jwt, core.platform()}));
    qCInfo(lcGamesController) << "Loading the games list";
    VantelSDK::HttpApiRequest *request = m_requester->get(url);
    connect(request, &VantelSDK::HttpApiRequest::finished, this, [this, request](const QByteArray &data) {
        // Deferred, because the request is still emitting the signal that runs this handler.
        request->deleteLater();
        if (!request->noErrors()) {
            qCWarning(lcGamesController).noquote() << "Games list failed:" << request->httpStatusCode()
                                                   << request->errorForLog();
            // A failed request leaves the models and the current game as they were.
            emit loadGamesListFailed(request->errorString());
            return;
        }
        onGamesListReceived(data);
    });
}

// Merges a received list into the models. Known games are updated in place, so pointers held by
// the owned model and by listeners stay valid; new ones are added, and those no longer listed are
// removed. The current game is settled last, when both models are final.
void GamesController::onGamesListReceived(const QByteArray &data)
{
    const QJsonDocument document = QJsonDocument::fromJson(ZivivodeUtils::fixCdnUrls(data));
    const QJsonValue gamesValue = document.object().value(QLatin1String("games"));
    // Noted before the merge, because removeGame clears the current game without a signal.
    const bool hadCurrentGame = !m_currentGame.isNull();

    if (gamesValue.isArray()) {
        QHash<qlonglong, Game *> known;
        const QList<Game *> before = m_allGamesModel->rawList();
        for (Game *game : before)
            known.insert(game->id(), game);

        // Collects the records confirmed by this answer; those missing from it are removed after
        // the loop.
        QSet<Game *> listed;
        const QJsonArray entries = gamesValue.toArray();
        for (const QJsonValue &value : entries) {
            const QVariant entry = value.toVariant();
            const qlonglong id = entry.toMap().value(QStringLiteral("id")).toLongLong();
            Game *game = known.value(id);
            if (game && m_allGamesModel->updateGame(game, entry)) {
                m_ownedGamesModel->gameUpdated(game);
                listed.insert(game);
                continue;
            }
            // Not shown any more, or of another kind now: a new record takes its place.
            if (game) {
                // Forgotten in both collections before removal, so that a later entry with the
                // same id does not find a record about to be deleted.
                known.remove(id);
                listed.remove(game);
                removeGame(game);
            }
            game = m_allGamesModel->addGame(entry);
            if (!game)
                continue;
            // Entered at once: a second entry with the same id in this answer then updates this
            // record and does not add a twin.
            known.insert(game->id(), game);
            attachCompanions(game);
            listed.insert(game);
        }
        // The loop walks a copy of the list, because removeGame takes games out of the model.
        const QList<Game *> after = m_allGamesModel->rawList();
        for (Game *game : after) {
            if (!listed.contains(game))
                removeGame(game);
        }
    } else {
        // A broken answer (not JSON, another document) lists nothing and takes nothing away.
        qCWarning(lcGamesController) << "The games list answer holds no \"games\" array";
    }

    // Looks in all games, so a stored game is found even while just the owned ones are shown. If
    // the current record survived, _setCurrentGame returns early. If it was replaced by a new one
    // with the same id, the cleared pointer lets the new record through and it is announced.
    chooseCurrentGame(m_allGamesModel);
    // The current game went away and nothing took its place, so listeners must let go of the old
    // pointer.
    if (hadCurrentGame && !m_currentGame)
        emit currentGameChanged(nullptr);
    qCInfo(lcGamesController) << "Games list loaded:" << m_allGamesModel->count() << "games";
    emit loadGamesListFinished();
}

void GamesController::attachCompanions(Game *game)
{
    connect(this, &GamesController::localeChanged, game, &Game::onLocaleChanged, Qt::UniqueConnection);
    // Without a factory, or when it returns null, the game has no time tracker.
    if (!m_userAttributesFactory)
        return;
    IUserAttributes *attributes = m_userAttributesFactory(game);
    if (!attributes)
        return;
    // Both ids are set before the attributes are handed to the tracker.
    attributes->setPublisherID(game->publisherProjectId());
    attributes->setUserID(settings()->userId());
    // The game is the parent, so the tracker is deleted with it.
    auto *tracker = new InGameTimeTracker(game->id(), m_userSettings, attributes, game);
    game->setInGameTimeTracker(tracker);
}

void GamesController::removeGame(Game *game)
{
    // No signal is sent here: onGamesListReceived announces the loss once it knows whether another
    // game follows.
    if (m_currentGame == game)
        m_currentGame = nullptr;
    m_allGamesModel->removeGame(game);
    m_ownedGamesModel->removeGame(game);
    // Deferred until control returns to the event loop, since code further up the call chain may
    // still use the pointer. By then both models have let go of it.
    game->deleteLater();
}

void GamesController::updateBoughtGamesList()
{
    const QList<Game *> games = m_allGamesModel->rawList();
    for (Game *game : games) {
        if (game->ownership())
            m_ownedGamesModel->addGame(game);
    }
    // While no game is owned the current game is left alone.
    if (m_ownedGamesModel->count() > 0)
        chooseCurrentGame(gamesModel());
}

void GamesController::chooseCurrentGame(GamesModel *lookup)
{
    // The stored choice comes first and is looked up in the given model. If that lookup yields
    // null, _setCurrentGame ignores it and there is no step to the first game; the first game of
    // the shown model is taken when no positive id is stored.
    const qlonglong storedGameId = settings()->currentGameId();
    if (storedGameId > 0)
        _setCurrentGame(lookup->getGameById(storedGameId));
    else if (gamesModel()->count() > 0)
        _setCurrentGame(gamesModel()->getGameByIndex(0));
}

// --- the current game -------------------------------------------------------------------------

void GamesController::_setCurrentGame(Game *game)
{
    // Both tests matter: the same id is accepted again when the pointer was cleared, as happens
    // after resetCurrentGame or when a record was replaced.
    if (!game || (m_currentGame && game->id() == m_currentGameId))
        return;
    // The order counts. The pointer and the project id are set before the game id, whose setter
    // announces the install state at once. currentGameChanged comes last, because
    // onCurrentGameChangedForStore reads the store flag and the project id stored here.
    m_currentGame = game;
    _setCurrentPublisherProjectId(game->publisherProjectId());
    _setCurrentGameId(game->id());
    _setStoreEnabled(game->storeEnabled());
    emit currentGameChanged(game);
}

void GamesController::_setCurrentGameId(qlonglong gameId)
{
    if (gameId == m_currentGameId)
        return;
    // Saved before the signals, since gameInstalled() reads its answer from the settings.
    settings()->setCurrentGameId(gameId);
    m_currentGameId = gameId;
    emit currentGameIdChanged(gameId);
    emit isGameInstallingChanged(isGameInstalling());
    emit gameInstalledChanged(gameInstalled());
}

void GamesController::_setCurrentPublisherProjectId(qlonglong publisherProjectId)
{
    if (publisherProjectId == m_currentPublisherProjectId)
        return;
    settings()->setPublisherProjectId(publisherProjectId);
    m_currentPublisherProjectId = publisherProjectId;
    emit currentPublisherProjectIdChanged(publisherProjectId);
}

void GamesController::_setStoreEnabled(bool storeEnabled)
{
    // Written and announced without comparing, so each newly chosen game sends storeEnabledChanged
    // even if the value is the same.
    m_storeEnabled = storeEnabled;
    settings()->setStoreEnabled(storeEnabled);
    emit storeEnabledChanged();
}

// --- maintenance ------------------------------------------------------------------------------

void GamesController::setMaintenanceInfo(MaintenanceInfo *maintenanceInfo)
{
    if (!maintenanceInfo)
        return;
    const int gameId = static_cast<int>(maintenanceInfo->gameId());
    Game *game = m_allGamesModel->findGameById(gameId);
    // A notice about a game that is not in the list is dropped.
    if (game)
        game->setMaintenance(maintenanceInfo);
}
