/*
 * Fetches the regions of the games one request at a time, keeps them per game, and shows those of
 * the current game in the model. When a pass ends or the game changes, it picks the current
 * region: a requested one first, then the one in the settings, then the first listed. A pass
 * number ties replies to the load that sent them, so a newer load makes older replies void.
 * Choices go through one setter, which decides whether to write the settings and whether to signal
 * a change.
 */
#include "regions/regionscontroller.h"

#include "app/launcherend.h"
#include "games/game.h"

#include "config/urlsmanager.h"
#include "core/vapplication.h"
#include "network/httpapirequest.h"
#include "network/ihttpapirequester.h"
#include "settings/sdksettings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QPointer>
#include <QUrl>

Q_LOGGING_CATEGORY(lcRegionsController, "RegionsController")

namespace {

VantelSDK::SDKSettings *settings()
{
    return VantelSDK::VApplication::instance().settingsManager();
}

} // namespace

RegionsController::RegionsController(QSharedPointer<VantelSDK::IHttpApiRequester> requester, QObject *parent)
    : QObject(parent)
    , m_requester(std::move(requester))
{
    qRegisterMetaType<Region>("Region");
    _setRegionsModel(new RegionsModel(this));
}

RegionsController::~RegionsController() = default;

void RegionsController::_setRegionsModel(RegionsModel *regionsModel)
{
    if (m_regionsModel == regionsModel)
        return;
    m_regionsModel = regionsModel;
    emit regionsModelChanged(m_regionsModel);
}

// Copies the ids out of the games, so the pass does not depend on the Game objects while replies
// are pending. Raising m_pass voids replies still on their way from an earlier load, and
// m_regionsLoaded stays false until the new pass has gone through all its games.
void RegionsController::loadRegionsList(QList<Game *> games)
{
    // One game after another; the launcher's end drops the rest (the replies of an older pass).
    if (!LauncherEnd::instance()->track(this, "the regions", [this] { ++m_pass; }))
        return;
    m_regionsLoaded = false;
    QList<GameRef> refs;
    for (const Game *game : qAsConst(games)) {
        if (!game)
            continue;
        refs.append(GameRef{game->id(), game->publisherProjectId()});
        m_publisherProjects.insert(game->id(), game->publisherProjectId());
    }
    _getGameRegions(refs, ++m_pass);
}

// Handles one game and calls itself from the reply with the rest, starting at the end of the list.
// An empty list is the end of the pass, or a load without games.
void RegionsController::_getGameRegions(QList<GameRef> games, quint64 pass)
{
    if (games.isEmpty()) {
        m_regionsLoaded = true;
        emit loadRegionsListFinished();
        if (m_currentGameId >= 0)
            showCurrentGameRegions();
        return;
    }
    const GameRef game = games.takeLast();
    const QUrl url(VantelSDK::UrlsManager::fillUrl(VantelSDK::VApplication::instance().urlsManager()->tesselGetRegionsUrl(),
                                                   {QString::number(game.publisherProjectId)}));
    VantelSDK::HttpApiRequest *request = m_requester->get(url);
    connect(request, &VantelSDK::HttpApiRequest::finished, this,
            [this, request, game, games, pass](const QByteArray &data) {
                request->deleteLater();
                if (pass != m_pass)
                    return;
                // A failure ends the pass: the remaining games are not asked, m_regionsLoaded
                // stays false and loadRegionsListFinished is not sent. Regions already received
                // stay in the map.
                if (!request->noErrors()) {
                    const QString message = QStringLiteral("Loading regions failed: %1").arg(request->errorString());
                    qCDebug(lcRegionsController).noquote() << message;
                    emit loadRegionsListFailed(message);
                    return;
                }
                qCDebug(lcRegionsController) << "Loading regions success";
                const QJsonDocument document = QJsonDocument::fromJson(data);
                const QVariantList regions = document.isArray() ? document.array().toVariantList() : QVariantList();
                // A single entry without a code means the game has no regions to choose from, so
                // its old entry is removed and the pass goes on. A reply that is not an array is
                // stored as an empty list; the model is given no regions in both cases.
                if (regions.size() == 1 && regions.first().toMap().value(QStringLiteral("code")).toString().isEmpty()) {
                    qCDebug(lcRegionsController) << "regionCode is empty, break";
                    m_regionsByGame.remove(game.gameId);
                } else {
                    m_regionsByGame.insert(game.gameId, regions);
                }
                _getGameRegions(games, pass);
            });
}

// Before the regions are loaded only the id is kept; the end of the pass then shows the regions
// for it.
void RegionsController::onGameIdChanged(qint64 gameId)
{
    m_currentGameId = gameId;
    if (!m_regionsLoaded || gameId < 0)
        return;
    showCurrentGameRegions();
}

void RegionsController::showCurrentGameRegions()
{
    m_regionsModel->clear();
    m_regionsModel->appendRegions(m_regionsByGame.value(m_currentGameId));
    // The request is taken out and cleared before use, so it works once. One made for another game
    // is dropped here as well.
    const QString requested = m_requestedGameId == m_currentGameId ? m_requestedRegion : QString();
    m_requestedGameId = -1;
    m_requestedRegion.clear();
    if (!requested.isEmpty() && m_regionsModel->containsCode(requested)) {
        updateCurrentRegionByCode(requested);
        return;
    }
    const QString stored = settings()->regionCode(publisherProjectOf(m_currentGameId));
    if (stored.isEmpty() || m_regionsModel->containsCode(stored)) {
        Region region = stored.isEmpty() ? m_regionsModel->regionAt(0) : m_regionsModel->regionByCode(stored);
        region.setGameId(m_currentGameId);
        _setCurrentRegion(region);
        return;
    }
    // The remembered region is not offered now: show the first one and keep the choice.
    qCInfo(lcRegionsController).noquote() << QStringLiteral("Stored region \"%1\" is not listed for game %2")
                                                 .arg(stored)
                                                 .arg(m_currentGameId);
    // If the settings hold "eu" and only "us" is listed, "us" is shown but "eu" stays stored, so
    // it is chosen again once it is offered. An empty list gives a region without a code.
    Region region = m_regionsModel->count() > 0 ? m_regionsModel->regionAt(0) : Region();
    region.setGameId(m_currentGameId);
    _setCurrentRegion(region, false);
}

void RegionsController::updateCurrentRegionByIndex(int index)
{
    // The game id has to be set first, because _setCurrentRegion derives the settings key from it.
    Region region = m_regionsModel->regionAt(index);
    region.setGameId(m_currentGameId);
    _setCurrentRegion(region);
}

void RegionsController::updateCurrentRegionByCode(QString code)
{
    Region region = m_regionsModel->regionByCode(code);
    region.setGameId(m_currentGameId);
    _setCurrentRegion(region);
}

// Acts at once only for the current game with regions loaded, and then ignores a code that is not
// listed. Otherwise the request waits for showCurrentGameRegions, replacing an earlier one.
void RegionsController::requestRegion(qint64 gameId, const QString &regionCode)
{
    if (m_regionsLoaded && gameId == m_currentGameId) {
        if (m_regionsModel->containsCode(regionCode))
            updateCurrentRegionByCode(regionCode);
        return;
    }
    m_requestedGameId = gameId;
    m_requestedRegion = regionCode;
}

// Stores a region that was only shown in place of a missing one; the default region, with game id
// -1, is never stored.
void RegionsController::rememberCurrentRegion()
{
    if (!m_currentRegionStored && m_currentRegion.gameId() >= 0)
        _setCurrentRegion(m_currentRegion);
}

void RegionsController::setLanguage(const QString &code)
{
    m_regionsModel->setLanguage(code);
    if (m_currentRegion.regionCode().isEmpty() || !m_regionsModel->containsCode(m_currentRegion.regionCode()))
        return;
    const QString name = m_regionsModel->regionByCode(m_currentRegion.regionCode()).regionName();
    if (name == m_currentRegion.regionName())
        return;
    // Changed directly because _setCurrentRegion compares only code and game and would take the
    // renamed region for the same one.
    m_currentRegion.setRegionName(name);
    emit currentRegionChanged(m_currentRegion);
}

// Games not seen in any load fall back to the project id in the settings.
qint64 RegionsController::publisherProjectOf(qint64 gameId) const
{
    const auto found = m_publisherProjects.constFind(gameId);
    return found != m_publisherProjects.constEnd() ? found.value() : settings()->publisherProjectId();
}

void RegionsController::_setCurrentRegion(Region region, bool persist)
{
    // The name is left out of the comparison. If "us" is shown unstored and the player picks "us",
    // same is true but the settings are still written, without a change signal.
    const bool same = region.regionCode() == m_currentRegion.regionCode() && region.gameId() == m_currentRegion.gameId();
    // The player picking the region shown in place of a missing one remembers it.
    if (same && (!persist || m_currentRegionStored))
        return;
    if (!same)
        m_currentRegion = region;
    m_currentRegionStored = persist;
    if (persist) {
        settings()->setRegionCode(publisherProjectOf(region.gameId()), region.regionCode());
        settings()->setRegionInfo(QVariantMap{{QStringLiteral("name"), region.regionName()},
                                              {QStringLiteral("code"), region.regionCode()},
                                              {QStringLiteral("game_id"), region.gameId()}});
    }
    if (!same)
        emit currentRegionChanged(m_currentRegion);
}
