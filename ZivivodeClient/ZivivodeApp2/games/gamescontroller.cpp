#include "games/gamescontroller.h"

#include "games/ingametimetracker.h"
#include "utils/zivivodeutils.h"

#include "config/urlsmanager.h"
#include "core/vapplication.h"
#include "network/httpapirequest.h"
#include "network/ihttpapirequester.h"
#include "settings/sdksettings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QHash>
#include <QSet>
#include <QUrl>

Q_LOGGING_CATEGORY(lcGamesController, "GamesController")

namespace {

VantelSDK::SDKSettings *settings()
{
    return VantelSDK::VApplication::instance().settingsManager();
}

} // namespace

GamesController::GamesController(QSharedPointer<VantelSDK::IHttpApiRequester> requester, QObject *parent)
    : QObject(parent)
    , m_requester(std::move(requester))
{
    m_allGamesModel = new GamesModel(m_requester, this);
    m_ownedGamesModel = new GamesModel(m_requester, this);
    m_userSettings = std::make_shared<UserSettings>(UserSettings::DefaultName);
}

GamesController::~GamesController() = default;

GamesModel *GamesController::gamesModel() const
{
    return m_showOwnedGamesOnly ? m_ownedGamesModel : m_allGamesModel;
}

bool GamesController::gameInstalled() const
{
    return settings()->currentGameInstalled();
}

bool GamesController::isGameInstalling() const
{
    if (m_installingGame
        && (!m_currentGame || m_installingGame->publisherProjectId() != m_currentGame->publisherProjectId()))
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

Game *GamesController::gameByID(qlonglong gameId)
{
    return m_allGamesModel->getGameById(gameId);
}

// --- the games list ---------------------------------------------------------------------------

void GamesController::loadGamesList()
{
    VantelSDK::VApplication &core = VantelSDK::VApplication::instance();
    // The bearer identity of the current session joins with the login facade.
    const QString jwt;
    const QUrl url(VantelSDK::UrlsManager::fillUrl(core.urlsManager()->gamesListUrl(),
                                                   {settings()->languageCode(), jwt, core.platform()}));
    qCInfo(lcGamesController) << "Loading the games list";
    VantelSDK::HttpApiRequest *request = m_requester->get(url);
    connect(request, &VantelSDK::HttpApiRequest::finished, this, [this, request](const QByteArray &data) {
        request->deleteLater();
        if (!request->noErrors()) {
            qCWarning(lcGamesController).noquote() << "Games list failed:" << request->httpStatusCode()
                                                   << request->errorString();
            emit loadGamesListFailed(request->errorString());
            return;
        }
        onGamesListReceived(data);
    });
}

void GamesController::onGamesListReceived(const QByteArray &data)
{
    const QJsonDocument document = QJsonDocument::fromJson(ZivivodeUtils::fixCdnUrls(data));
    const QJsonValue gamesValue = document.object().value(QLatin1String("games"));
    const bool hadCurrentGame = !m_currentGame.isNull();

    if (gamesValue.isArray()) {
        QHash<qlonglong, Game *> known;
        const QList<Game *> before = m_allGamesModel->rawList();
        for (Game *game : before)
            known.insert(game->id(), game);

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
                known.remove(id);
                listed.remove(game);
                removeGame(game);
            }
            game = m_allGamesModel->addGame(entry);
            if (!game)
                continue;
            known.insert(game->id(), game);
            attachCompanions(game);
            listed.insert(game);
        }
        const QList<Game *> after = m_allGamesModel->rawList();
        for (Game *game : after) {
            if (!listed.contains(game))
                removeGame(game);
        }
    } else {
        // A broken answer (not JSON, another document) lists nothing and takes nothing away.
        qCWarning(lcGamesController) << "The games list answer holds no \"games\" array";
    }

    chooseCurrentGame(m_allGamesModel);
    if (hadCurrentGame && !m_currentGame)
        emit currentGameChanged(nullptr);
    qCInfo(lcGamesController) << "Games list loaded:" << m_allGamesModel->count() << "games";
    emit loadGamesListFinished();
}

void GamesController::attachCompanions(Game *game)
{
    if (!m_userAttributesFactory)
        return;
    IUserAttributes *attributes = m_userAttributesFactory(game);
    if (!attributes)
        return;
    attributes->setPublisherID(game->publisherProjectId());
    attributes->setUserID(settings()->userId());
    auto *tracker = new InGameTimeTracker(game->id(), m_userSettings, attributes, game);
    game->setInGameTimeTracker(tracker);
}

void GamesController::removeGame(Game *game)
{
    if (m_currentGame == game)
        m_currentGame = nullptr;
    m_allGamesModel->removeGame(game);
    m_ownedGamesModel->removeGame(game);
    game->deleteLater();
}

void GamesController::updateBoughtGamesList()
{
    const QList<Game *> games = m_allGamesModel->rawList();
    for (Game *game : games) {
        if (game->ownership())
            m_ownedGamesModel->addGame(game);
    }
    if (m_ownedGamesModel->count() > 0)
        chooseCurrentGame(gamesModel());
}

void GamesController::chooseCurrentGame(GamesModel *lookup)
{
    const qlonglong storedGameId = settings()->currentGameId();
    if (storedGameId > 0)
        _setCurrentGame(lookup->getGameById(storedGameId));
    else if (gamesModel()->count() > 0)
        _setCurrentGame(gamesModel()->getGameByIndex(0));
}

// --- the current game -------------------------------------------------------------------------

void GamesController::_setCurrentGame(Game *game)
{
    if (!game || (m_currentGame && game->id() == m_currentGameId))
        return;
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
    if (game)
        game->setMaintenance(maintenanceInfo);
}
