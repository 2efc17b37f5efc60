/*
 * Loads a game's news list and news banners from two endpoints into two models, with a cache file
 * per project and game to fall back on. loadAllNews starts both loads, and loadNextNewsPage
 * continues the list from the next_url that parseNews kept. Every load captures m_generation, and
 * its handlers publish nothing once setGameId, a newer loadAllNews or the launcher's end has
 * raised it. Loading needs the URLs manager, the settings manager and a game id other than -1; the
 * cache also needs the config manager.
 */
#include "news/newsreceiver.h"

#include "app/launcherend.h"
#include "news/bannersnewsmodel.h"
#include "news/newsmodel.h"
#include "utils/zivivodeutils.h"

#include "config/configmanager.h"
#include "config/urlsmanager.h"
#include "network/httpapirequest.h"
#include "network/httpapirequester.h"
#include "settings/sdksettings.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkReply>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>

Q_LOGGING_CATEGORY(lcNewsReceiver, "NewsReceiver")

namespace {

// The project id fills the first place and the game id the second, so project "p" and game 12 give
// "/p_12_news.tmp". The path methods, readCache and writeCache all build on these patterns and
// have to agree.
const QString NewsCachePattern = QStringLiteral("/%1_%2_news.tmp");
const QString BannersCachePattern = QStringLiteral("/%1_%2_newsBanners.tmp");

// Going through QVariant accepts a number as well as a string of digits. A missing or unreadable
// value becomes 0, the start of 1970.
QDateTime fromSeconds(const QJsonValue &value)
{
    return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(value.toVariant().toULongLong()), Qt::UTC).toLocalTime();
}

// The items of `key`, stably ordered by their ISO date-time "date"; items without one keep their place
// relative to each other and come first.
QJsonArray sortedByDate(const QJsonArray &items)
{
    QVector<QJsonValue> sorted(items.begin(), items.end());
    std::stable_sort(sorted.begin(), sorted.end(), [](const QJsonValue &a, const QJsonValue &b) {
        const QDateTime left = QDateTime::fromString(a.toObject().value(QLatin1String("date")).toString(), Qt::ISODate);
        const QDateTime right = QDateTime::fromString(b.toObject().value(QLatin1String("date")).toString(), Qt::ISODate);
        // An item without a valid date sorts before one with a date, and two such items compare as
        // equal. Returning false for that pair keeps the strict weak ordering that
        // std::stable_sort requires.
        if (!left.isValid() || !right.isValid())
            return !left.isValid() && right.isValid();
        return left < right;
    });
    QJsonArray result;
    for (const QJsonValue &value : sorted)
        result.append(value);
    return result;
}

// A request ends once, by its reply or by its time-out: the timer is stopped before it goes, so
// that a time-out already due (a stalled event loop) never follows the reply.
void endTimer(QTimer *timer)
{
    // The callers hold the timer in a QPointer, which is null once the timer is gone.
    if (!timer)
        return;
    timer->stop();
    timer->disconnect();
    timer->deleteLater();
}

// After a time-out: the timer goes, and the request with it, so that a late reply is never read.
void abandon(QTimer *timer, VantelSDK::HttpApiRequest *request, QObject *receiver)
{
    endTimer(timer);
    if (request) {
        request->disconnect(receiver);
        request->deleteLater();
    }
}

// A port that is not written out counts as -1, so an https address with an explicit 443 and the
// same address without it are different origins.
bool sameOrigin(const QUrl &a, const QUrl &b)
{
    return a.scheme() == b.scheme() && a.host() == b.host() && a.port(-1) == b.port(-1);
}

// Read once by each constructor, so a change reaches only receivers created afterwards.
int defaultRequestTimeout = 5000;

} // namespace

void NewsReceiver::setDefaultRequestTimeout(int msecs)
{
    defaultRequestTimeout = msecs;
}

NewsReceiver::NewsReceiver(QSharedPointer<VantelSDK::IHttpApiRequester> requester, NewsModel *newsModel,
                           BannersNewsModel *bannersNewsModel, QObject *parent)
    : QObject(parent)
    , m_requester(requester)
    , m_newsModel(newsModel)
    , m_bannersNewsModel(bannersNewsModel)
    , m_requestTimeout(defaultRequestTimeout)
{
}

NewsReceiver::~NewsReceiver() = default;

void NewsReceiver::setUrlsManager(VantelSDK::UrlsManager *urlsManager)
{
    m_urlsManager = urlsManager;
}

void NewsReceiver::setSettingsManager(VantelSDK::SDKSettings *settingsManager)
{
    m_settingsManager = settingsManager;
}

// Passing null detaches the old manager and leaves m_enabled at its last value.
void NewsReceiver::setConfigManager(VantelSDK::ConfigManager *configManager)
{
    if (m_configManager)
        disconnect(m_configManager, nullptr, this, nullptr);
    m_configManager = configManager;
    if (!configManager)
        return;
    // The setting is read at once and again at initFinished, so the result is right whether the
    // manager is ready now or becomes ready later.
    updateEnabled();
    connect(configManager, &VantelSDK::ConfigManager::initFinished, this, &NewsReceiver::updateEnabled);
}

void NewsReceiver::updateEnabled()
{
    m_enabled = !m_configManager->hideNews();
}

void NewsReceiver::setBannersIsLoading(bool loading)
{
    if (m_bannersIsLoading == loading)
        return;
    m_bannersIsLoading = loading;
    emit bannersIsLoadingChanged();
}

void NewsReceiver::setNewsIsLoading(bool loading)
{
    if (m_newsIsLoading == loading)
        return;
    m_newsIsLoading = loading;
    emit newsIsLoadingChanged();
}

void NewsReceiver::setLoadFailed(bool failed)
{
    if (m_loadFailed == failed)
        return;
    m_loadFailed = failed;
    emit loadFailedChanged();
}

// Expects an "error" object with a "message" string. Each step yields an empty value when its part
// is missing, so a body that is not JSON gives an empty message instead of failing.
QString NewsReceiver::errorMessageFromReply(const QByteArray &body)
{
    const QJsonObject error = QJsonDocument::fromJson(body).object().value(QLatin1String("error")).toObject();
    return error.value(QLatin1String("message")).toString();
}

QString NewsReceiver::newsCachePath(const QString &projectId, qint64 gameId)
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
        + NewsCachePattern.arg(projectId).arg(gameId);
}

QString NewsReceiver::bannersCachePath(const QString &projectId, qint64 gameId)
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
        + BannersCachePattern.arg(projectId).arg(gameId);
}

// Only switches the game and starts no load. Clearing m_nextUrl keeps paging from continuing the
// previous game's list, and the raised generation drops replies still on their way for it. While
// news are disabled the id is not stored.
void NewsReceiver::setGameId(qulonglong gameId)
{
    if (!m_enabled)
        return;
    m_gameId = static_cast<qint64>(gameId);
    m_nextUrl.clear();
    ++m_generation;
}

// The locale itself is not used; the change just restarts both loads for the current game.
void NewsReceiver::onLocaleChanged(QString)
{
    if (!m_enabled)
        return;
    if (m_gameId == -1) {
        qCWarning(lcNewsReceiver) << "GameID isn't specified";
        return;
    }
    loadAllNews();
}

// The filters are appended with "&", so the given address must already contain a query. Region
// "EU" and game 12 add "&region=EU&game_id=12"; an empty region or game 0 adds nothing. The
// settings manager must be set, which loadAllNews checks beforehand.
QUrl NewsReceiver::withFilters(const QString &url) const
{
    QString filtered = url;
    const QString region = m_settingsManager->systemRegion();
    // Encoding keeps a character such as "&" in the region from starting another parameter.
    if (!region.isEmpty())
        filtered += QStringLiteral("&region=") + QString::fromUtf8(QUrl::toPercentEncoding(region));
    if (m_gameId != 0)
        filtered += QStringLiteral("&game_id=") + QString::number(m_gameId);
    return QUrl(filtered);
}

// Page and redirect addresses come from replies and may point to another host. The shared
// requester serves only addresses with the scheme, host and port of the news list; others go
// through a plain requester, created on first need and kept for later calls.
VantelSDK::IHttpApiRequester *NewsReceiver::requesterFor(const QUrl &url) const
{
    const QUrl service(m_urlsManager ? m_urlsManager->listNewsUrl() : QString());
    if (sameOrigin(url, service))
        return m_requester.data();
    auto *self = const_cast<NewsReceiver *>(this);
    if (!self->m_plainRequester)
        self->m_plainRequester.reset(new VantelSDK::HttpApiRequester);
    return self->m_plainRequester.data();
}

void NewsReceiver::loadAllNews()
{
    if (!m_enabled || m_gameId == -1)
        return;
    if (!m_urlsManager) {
        qCWarning(lcNewsReceiver) << "You must to set UrlsManager first";
        return;
    }
    if (!m_settingsManager) {
        qCWarning(lcNewsReceiver) << "You must to set SDKSettings first";
        return;
    }
    // The generation is raised before the two loads start, so both capture the same new value
    // while older ones become outdated.
    m_nextUrl.clear();
    ++m_generation;
    setLoadFailed(false);
    const QUrl newsListUrl = withFilters(m_urlsManager->listNewsUrl());
    const QUrl bannerNewsUrl = withFilters(m_urlsManager->bannerNewsUrl());
    qCDebug(lcNewsReceiver) << "newsListUrl " << newsListUrl;
    qCDebug(lcNewsReceiver) << "bannerNewsUrl " << bannerNewsUrl;
    // The first page uses all three flags: it empties the model, is saved to the cache file and
    // may fall back to that file.
    loadNews(newsListUrl, {true, true, true});
    loadBannerNews(bannerNewsUrl, true);
}

// Returns false when there is nothing further to load, and true when the call was passed on to a
// load. The true result does not promise that a page will arrive.
bool NewsReceiver::loadNextNewsPage()
{
    if (!m_enabled) {
        qCDebug(lcNewsReceiver) << "Disabled";
        return false;
    }
    if (m_gameId == -1) {
        qCWarning(lcNewsReceiver) << "GameID isn't specified";
        return false;
    }
    if (!m_nextUrl.isEmpty()) {
        // A later page is appended to the rows already there and never touches the cache file. Its
        // address is used as received, without adding the filters again.
        loadNews(QUrl(m_nextUrl), {false, false, false});
        return true;
    }
    // No next address while items are shown means the last page was reached. With both models
    // empty nothing has been loaded yet, or it failed, so the first load is tried again.
    if (m_newsModel->rowCount() > 0 || m_bannersNewsModel->rowCount() > 0)
        return false;
    loadAllNews();
    return true;
}

// Calls itself for each redirect with the same flags and a higher count, so a redirected first
// page still clears, saves and falls back like a direct one.
void NewsReceiver::loadNews(const QUrl &url, PageFlags flags, int redirects)
{
    if (!m_enabled)
        return;
    if (m_gameId == -1) {
        qCWarning(lcNewsReceiver) << "GameID isn't specified";
        return;
    }
    if (!startsLoad())
        return;
    qCInfo(lcNewsReceiver) << "Load news list";
    qCInfo(lcNewsReceiver) << "Url: " << url;
    setNewsIsLoading(true);
    if (flags.clearModel)
        m_newsModel->clear();

    // Both handlers share these two objects, and whichever runs first releases them. The QPointer
    // copies in the lambdas become null on deletion instead of dangling.
    QPointer<QTimer> timer = new QTimer(this);
    QPointer<VantelSDK::HttpApiRequest> request = requesterFor(url)->get(url);
    const quint64 generation = m_generation;

    // The first page falls back to its cache file; `error` stands when there is none.
    auto fallBack = [this, flags](const QString &error) {
        if (flags.fallBackToCache)
            setLoadFailed(true);
        // parseNews also takes next_url from the cached page, so paging can continue from there. A
        // later page gets an empty document here and only sets the error message.
        const QJsonDocument cache = flags.fallBackToCache ? readCache(NewsCachePattern) : QJsonDocument();
        if (cache.isObject())
            parseNews(cache);
        else
            m_errorMessage = error;
    };
    connect(request, &VantelSDK::HttpApiRequest::finished, this, [=] {
        request->deleteLater();
        endTimer(timer);
        // Comes after the request and the timer are released, so an outdated reply still cleans up
        // but leaves the models and the loading flag to the newer load.
        if (generation != m_generation) {
            qCInfo(lcNewsReceiver) << "A news page of an earlier load is dropped";
            return;
        }
        if (request->noErrors() && request->httpStatusCode() == 301) {
            // A relative Location is resolved against the address that answered, so "/v2/news"
            // stays on the same host.
            const QUrl target = url.resolved(QUrl(QString::fromUtf8(request->httpReply()
                ? request->httpReply()->rawHeader("Location") : QByteArray())));
            if (redirects < MaxRedirects && target.isValid() && !target.isEmpty()) {
                // Returning before the loading flag is lowered keeps it raised over the whole
                // chain of redirects.
                loadNews(target, flags, redirects + 1);
                return;
            }
            qCWarning(lcNewsReceiver) << "News list loading failed." << "Too many redirects";
            if (flags.fallBackToCache)
                setLoadFailed(true);
            setNewsIsLoading(false);
            return;
        }
        const QJsonDocument document = QJsonDocument::fromJson(request->data());
        if (request->noErrors() && document.isObject()) {
            // Only the first page is stored, as it was received and before sorting, so a cached
            // page goes through parseNews just like a fresh one.
            if (flags.saveToCache)
                writeCache(NewsCachePattern, document);
            parseNews(document);
            emit newsListLoaded();
        } else {
            qCWarning(lcNewsReceiver) << "News list loading failed.";
            qCWarning(lcNewsReceiver) << "Reply: " << (request->noErrors()
                ? QStringLiteral("the body is not a JSON object") : request->errorForLog());
            // A later page that fails leaves the pages read so far.
            if (flags.clearModel)
                m_newsModel->clear();
            fallBack(errorMessageFromReply(request->data()));
        }
        setNewsIsLoading(false);
    });
    connect(timer, &QTimer::timeout, this, [=] {
        qCWarning(lcNewsReceiver) << "Couldn't get news list, timeout error";
        // Runs before the generation check so that the request and the timer of an outdated load
        // are released as well.
        abandon(timer, request, this);
        if (generation != m_generation)
            return;
        fallBack(QStringLiteral("Couldn't get news list, timeout error"));
        setNewsIsLoading(false);
        // Emitted after a time-out too, whether or not a cached page was found, so this signal
        // alone does not tell that fresh news arrived.
        emit newsListLoaded();
    });
    // The timer is handed over only after both handlers are connected, so a time-out always finds
    // its handler.
    request->timeOnTheWire(timer, m_requestTimeout);
}

// Differs from loadNews in that the old banners stay in the model while the request runs; they are
// removed only once a reply, a failure or a time-out settles the load. Banners come as a single
// list without further pages.
void NewsReceiver::loadBannerNews(const QUrl &url, bool saveToCache)
{
    if (!m_enabled)
        return;
    if (m_gameId == -1) {
        qCWarning(lcNewsReceiver) << "GameID isn't specified";
        return;
    }
    if (!startsLoad())
        return;
    setBannersIsLoading(true);
    qCInfo(lcNewsReceiver) << "Load banner news list";
    qCInfo(lcNewsReceiver) << "Url: " << url;

    QPointer<QTimer> timer = new QTimer(this);
    QPointer<VantelSDK::HttpApiRequest> request = requesterFor(url)->get(url);
    const quint64 generation = m_generation;

    auto fallBack = [this](const QString &error) {
        setLoadFailed(true);
        // parseBannerNews only appends, so the old banners have to go before the cached ones are
        // read. Without a usable cache file the model stays empty.
        m_bannersNewsModel->clear();
        const QJsonDocument cache = readCache(BannersCachePattern);
        if (cache.isObject())
            parseBannerNews(cache);
        else
            m_errorMessage = error;
    };
    connect(request, &VantelSDK::HttpApiRequest::finished, this, [=] {
        request->deleteLater();
        endTimer(timer);
        if (generation != m_generation)
            return;
        const QJsonDocument document = QJsonDocument::fromJson(request->data());
        // A reply without network errors can still have a body that is no JSON object; it takes
        // the failure path and never reaches the cache file.
        if (request->noErrors() && document.isObject()) {
            m_bannersNewsModel->clear();
            if (saveToCache)
                writeCache(BannersCachePattern, document);
            parseBannerNews(document);
            qCInfo(lcNewsReceiver) << "Banner news list loading finished!";
            emit bannersListLoaded();
        } else {
            qCWarning(lcNewsReceiver) << "Banner news list loading failed.";
            qCWarning(lcNewsReceiver) << "Reply: " << (request->noErrors()
                ? QStringLiteral("the body is not a JSON object") : request->errorForLog());
            fallBack(errorMessageFromReply(request->data()));
        }
        setBannersIsLoading(false);
    });
    connect(timer, &QTimer::timeout, this, [=] {
        qCWarning(lcNewsReceiver) << "Couldn't get news banners list, timeout error";
        abandon(timer, request, this);
        if (generation != m_generation)
            return;
        fallBack(QStringLiteral("Couldn't get news banners list, timeout error"));
        setBannersIsLoading(false);
    });
    request->timeOnTheWire(timer, m_requestTimeout);
}

// Both loaders call this before creating a request and give up when it returns false.
bool NewsReceiver::startsLoad()
{
    // The launcher's end drops the pages on their way (their replies belong to an older load).
    return LauncherEnd::instance()->track(this, "the news", [this] { ++m_generation; });
}

// Appends to the model without clearing it, which is what lets later pages extend the list; the
// loader clears beforehand where needed.
void NewsReceiver::parseNews(const QJsonDocument &document)
{
    const QJsonObject page = document.object();
    const QJsonArray items = sortedByDate(page.value(QLatin1String("news")).toArray());
    for (const QJsonValue &value : items) {
        const QJsonObject item = value.toObject();
        News news;
        // Accepts 42 as well as "42". A missing field becomes 0, and for game_id that marks the
        // item as news of all games.
        news.id = item.value(QLatin1String("id")).toVariant().toUInt();
        news.gameId = item.value(QLatin1String("game_id")).toVariant().toUInt();
        news.date = fromSeconds(item.value(QLatin1String("date")));
        news.text_short = item.value(QLatin1String("text_short")).toString();
        news.text_long = item.value(QLatin1String("text_long")).toString();
        news.title = item.value(QLatin1String("title")).toString();
        news.image = newsImageUrl(item.value(QLatin1String("image")).toString());
        m_newsModel->Add(news);
    }
    // Left empty when the page names no successor, which loadNextNewsPage takes as the end of the
    // list.
    m_nextUrl = page.value(QLatin1String("next_url")).toString();
}

void NewsReceiver::parseBannerNews(const QJsonDocument &document)
{
    const QJsonArray items = sortedByDate(document.object().value(QLatin1String("banner_news")).toArray());
    for (const QJsonValue &value : items) {
        const QJsonObject item = value.toObject();
        BannersNews banner;
        banner.id = item.value(QLatin1String("id")).toVariant().toUInt();
        banner.date = fromSeconds(item.value(QLatin1String("date")));
        banner.action = item.value(QLatin1String("action")).toString();
        banner.title = item.value(QLatin1String("title")).toString();
        banner.image = newsImageUrl(item.value(QLatin1String("image")).toString());
        m_bannersNewsModel->addBanner(banner);
    }
}

// Returns a null document when the game id or the config manager is missing. The callers test
// isObject, so this counts the same as having no cached page and their error message stands.
QJsonDocument NewsReceiver::readCache(const QString &pattern) const
{
    if (m_gameId == -1) {
        qCWarning(lcNewsReceiver) << "GameID isn't specified";
        return QJsonDocument();
    }
    if (!m_configManager) {
        qCWarning(lcNewsReceiver) << "Can't read cache. You have to set ConfigManager first";
        return QJsonDocument();
    }
    return ZivivodeUtils::readJsonFile(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
                                       + pattern.arg(m_configManager->zivivodeProjectId()).arg(m_gameId));
}

void NewsReceiver::writeCache(const QString &pattern, const QJsonDocument &document) const
{
    if (m_gameId == -1) {
        qCWarning(lcNewsReceiver) << "GameID isn't specified";
        return;
    }
    if (!m_configManager) {
        qCWarning(lcNewsReceiver) << "Can't write cache. You have to set ConfigManager first";
        return;
    }
    // The path is put together exactly as in readCache; a change on one side only would leave the
    // fallback without its file.
    ZivivodeUtils::writeJsonFileLater(document, QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
                                                    + pattern.arg(m_configManager->zivivodeProjectId()).arg(m_gameId));
}
