/*
 * Holds the state a web page reads as properties and turns the page's calls into analytics events
 * and signals. Game data is pushed in through setGamesModel() and the setters, while news is
 * pulled: init() and getNextNews() ask the receiver, which fills a list model, and the fall of its
 * loading flag makes onNewsListLoaded() copy that model into a variant the page can read. The
 * action slots start no game operation themselves; they record the request and emit a signal for
 * the owner to act on.
 */
#include "web/webcore.h"

#include "metrics/metricssender.h"
#include "news/bannersnewsmodel.h"
#include "news/newsmodel.h"
#include "news/newsreceiver.h"

#include "analytics/eventstracker.h"
#include "core/vapplication.h"
#include "settings/sdksettings.h"

namespace {
const QString StartPageEvent = QStringLiteral("StartPage Event");
} // namespace

// The receiver is built from the two models, so they must stay declared before it in the class:
// members are initialised in declaration order. The three are children of this object and go with
// it.
WebCore::WebCore(QSharedPointer<VantelSDK::IHttpApiRequester> requester, QObject *parent)
    : QObject(parent)
    , m_news(new NewsModel(this))
    , m_bannersNews(new BannersNewsModel(this))
    , m_newsReceiver(new NewsReceiver(requester, m_news, m_bannersNews, this))
{
    VantelSDK::VApplication &core = VantelSDK::VApplication::instance();
    m_newsReceiver->setSettingsManager(core.settingsManager());
    m_newsReceiver->setUrlsManager(core.urlsManager());
    m_newsReceiver->setConfigManager(core.configManager());
    m_newsReceiver->setGameId(0);
    // Every page request ends with the loading flag falling, read or failed.
    connect(m_newsReceiver, &NewsReceiver::newsIsLoadingChanged, this, [this] {
        if (!m_newsReceiver->newsIsLoading())
            onNewsListLoaded();
    });
}

WebCore::~WebCore() = default;

// Rebuilds the whole list and emits the change without comparing it to the old one. A key missing
// from a game map reads as 0, false or an empty text.
void WebCore::setGamesModel(const QVariantList &games, const QMap<qint64, QVariantList> &packages,
                            const QMap<qint64, InstalledAction> &actions)
{
    const VantelSDK::SDKSettings *settings = VantelSDK::VApplication::instance().settingsManager();
    QVariantList list;
    list.reserve(games.size());
    for (const QVariant &entry : games) {
        QVariantMap game = entry.toMap();
        // The game itself is asked first, then its packages until one is found. With packages "a"
        // and "b" of which only "b" is installed, the answers are false, false, true, and the game
        // counts as installed.
        bool installed = settings->gameInstalled(game.value(QStringLiteral("publisher_project_id")).toLongLong(), QString());
        const QVariantList gamePackages = packages.value(game.value(QStringLiteral("id")).toLongLong());
        for (auto it = gamePackages.cbegin(); !installed && it != gamePackages.cend(); ++it)
            installed = settings->gameInstalled(game.value(QStringLiteral("publisher_project_id")).toLongLong(),
                                                it->toMap().value(QStringLiteral("code")).toString());
        game.insert(QStringLiteral("installed"), installed);
        game.insert(QStringLiteral("hasUserGame"), game.value(QStringLiteral("ownership")).toBool());
        const InstalledAction action = actions.value(game.value(QStringLiteral("id")).toLongLong(), InstalledAction::Play);
        // Both flags need an installed game: an Update or Repair entry for one that is not
        // installed leaves them false. At most one of them is true, as a game has a single action.
        game.insert(QStringLiteral("updateRequired"), installed && action == InstalledAction::Update);
        game.insert(QStringLiteral("repairRequired"), installed && action == InstalledAction::Repair);
        list.append(game);
    }
    m_gamesModel = list;
    emit gamesModelChanged(m_gamesModel);
}

// Sends two events for one click: the specific one with the page's name as its value, and the
// page's common one with the action. For buyGameByID() these are "Push Buy" and "StartPage Event"
// with action "Push Buy".
void WebCore::track(const QString &event, const QString &action)
{
    VantelSDK::EventsTracker::instance().trackVantelEvent(event, QVariant(StartPageEvent));
    VantelSDK::EventsTracker::instance().trackEvent(StartPageEvent, QString(), action);
}

// Analytics and metrics are sent before the signal, so the click is on record before a directly
// connected receiver starts to act. launchGameByID() keeps the same order; the other actions send
// no metrics.
void WebCore::installGameByID(int id)
{
    track(QStringLiteral("Push Install"), QStringLiteral("Push Install"));
    MetricsSender::instance()->sendEventMetrics(QStringLiteral("start_page_event"), QStringLiteral("push_install"),
                                                QString::number(id), true);
    emit needInstallGame(id);
}

void WebCore::launchGameByID(int id)
{
    track(QStringLiteral("Push start"), QStringLiteral("Push start"));
    MetricsSender::instance()->sendEventMetrics(QStringLiteral("start_page_event"), QStringLiteral("start_game"),
                                                QString::number(id), true);
    emit needLaunchGameByID(id);
}

void WebCore::buyGameByID(int id)
{
    track(QStringLiteral("Push Buy"), QStringLiteral("Push Buy"));
    emit needBuyGameByID(id);
}

void WebCore::openGameByID(int id)
{
    track(QStringLiteral("Open Game"), QStringLiteral("Open Game"));
    emit needOpenGameByID(id);
}

void WebCore::openOneNewsById(int id)
{
    track(QStringLiteral("Open News"), QStringLiteral("Open news"));
    emit openOneNews(id);
}

void WebCore::redeemKeyByGameID(int id)
{
    track(QStringLiteral("Push Redeem key"), QStringLiteral("Push Redeem key"));
    emit needRedeemKeyByID(id);
}

// Returns without a result; the page learns of the new entries from newsModelChanged once the
// request ends.
void WebCore::getNextNews()
{
    m_newsReceiver->loadNextNewsPage();
}

// A call made while an earlier full load is still running is dropped, so a page that reloads does
// not start a second one. The guard is lifted in onNewsListLoaded(), or below when no load began.
void WebCore::init()
{
    if (m_loadingAllNews)
        return;
    m_loadingAllNews = true;
    m_newsReceiver->loadAllNews();
    // Nothing was started (news hidden, no URL table): the next init() may try again.
    if (!m_newsReceiver->newsIsLoading())
        m_loadingAllNews = false;
}

// Runs after failed requests too, and then publishes whatever the model holds. The list goes out
// before haveNextNews, so a page reacting to that flag already sees the new entries.
void WebCore::onNewsListLoaded()
{
    m_newsModel = m_news->toVariantList();
    emit newsModelChanged(m_newsModel);
    const bool next = m_newsReceiver->hasNextNewsPage();
    if (next != m_haveNextNews) {
        m_haveNextNews = next;
        emit haveNextNewsChanged(next);
    }
    m_loadingAllNews = false;
}

// Like the next three setters, emits only on a real change: the status starts as "NONE", so
// setting "NONE" first tells the page nothing.
void WebCore::setCurrentGameStatus(QString currentGameStatus)
{
    if (m_currentGameStatus == currentGameStatus)
        return;
    m_currentGameStatus = currentGameStatus;
    emit currentGameStatusChanged(currentGameStatus);
}

void WebCore::setCurrentGameId(qlonglong currentGameId)
{
    if (m_currentGameId == currentGameId)
        return;
    m_currentGameId = currentGameId;
    emit currentGameIdChanged(currentGameId);
}

void WebCore::setProgress(int progress)
{
    if (m_progress == progress)
        return;
    m_progress = progress;
    emit progressChanged(progress);
}

void WebCore::setPort(int port)
{
    if (m_port == port)
        return;
    m_port = port;
    emit portChanged(port);
}

// Emits on each call, even when the logo is the same as before.
void WebCore::setPublisherLogo(QString publisherLogo)
{
    m_publisherLogo = publisherLogo;
    emit publisherLogoChanged(publisherLogo);
}
