/*
 * Finds one news item and publishes it as a map, announcing the outcome with loaded or failed.
 * loadOneNews asks the list model, then the shared cache, then the network; the first two answer
 * before the call returns, while a network reply arrives later in the finished handler. The id and
 * the locale form the cache key, so both have to be set before loading, and the URLs manager is
 * needed only once the first two sources have missed.
 */
#include "news/newspicker.h"

#include "news/newsmodel.h"
#include "news/newsreceiver.h"

#include "config/urlsmanager.h"
#include "network/httpapirequest.h"
#include "network/httpapirequester.h"

#include <QJsonDocument>
#include <QJsonObject>

Q_LOGGING_CATEGORY(lcNewsPicker, "NewsPicker")

namespace {

// Created on first use and shared by all pickers of the process. The key is the id followed
// directly by the locale, such as "12en" for item 12 in "en".
QHash<QString, QVariantMap> &newsCache()
{
    static QHash<QString, QVariantMap> cache;
    return cache;
}

} // namespace

NewsPicker::NewsPicker(QObject *parent)
    : QObject(parent)
    , m_requester(new VantelSDK::HttpApiRequester)
{
}

NewsPicker::~NewsPicker()
{
    abort();
}

void NewsPicker::setNewsId(const QString &newsId)
{
    if (m_newsId == newsId)
        return;
    m_newsId = newsId;
    emit newsId_changed();
}

void NewsPicker::setLocale(const QString &locale)
{
    if (m_locale == locale)
        return;
    m_locale = locale;
    emit locale_changed();
}

void NewsPicker::setNewsModel(NewsModel *newsModel)
{
    if (m_newsModel == newsModel)
        return;
    m_newsModel = newsModel;
    emit newsModel_changed();
}

void NewsPicker::setNews(const QVariantMap &news)
{
    if (m_news == news)
        return;
    m_news = news;
    emit news_changed();
}

void NewsPicker::setUrlsManager(VantelSDK::UrlsManager *urlsManager)
{
    m_urlsManager = urlsManager;
}

void NewsPicker::clearCache()
{
    newsCache().clear();
}

// Disconnecting comes first because deleteLater only takes effect in the event loop, and the
// request could still finish before that. Neither loaded nor failed is emitted for a dropped
// request.
void NewsPicker::abort()
{
    if (!m_pending)
        return;
    m_pending->disconnect(this);
    m_pending->deleteLater();
    m_pending = nullptr;
}

void NewsPicker::loadOneNews()
{
    if (m_newsModel) {
        // A text that is not a number turns into 0, and an item with id 0 counts as not found, so
        // such an id falls through to the cache.
        const News found = m_newsModel->newsById(m_newsId.toInt());
        if (found.id != 0) {
            // Assigned without setNews, so news_changed is emitted even when the map equals the
            // one already shown.
            m_news = found.toVariantMap();
            emit news_changed();
            emit loaded();
            return;
        }
    }
    const auto cached = newsCache().constFind(m_newsId + m_locale);
    if (cached != newsCache().cend()) {
        m_news = cached.value();
        emit news_changed();
        emit loaded();
        return;
    }
    if (!m_urlsManager) {
        m_errorMessage = QStringLiteral("You must to set UrlsManager first");
        qCWarning(lcNewsPicker) << m_errorMessage;
        emit failed(m_errorMessage);
        return;
    }
    const QUrl url(m_urlsManager->oneNewsUrl(m_newsId));
    qCInfo(lcNewsPicker) << "Load one news";
    qCInfo(lcNewsPicker) << "Url: " << url;
    VantelSDK::HttpApiRequest *request = m_requester->get(url);
    m_pending = request;
    connect(request, &VantelSDK::HttpApiRequest::finished, this, [this, request] {
        // The request is the sender of the running signal, so it may only be deleted later.
        request->deleteLater();
        // By now m_pending may hold a newer request, which has to stay reachable for abort().
        if (m_pending == request)
            m_pending = nullptr;
        // An error reply may carry a JSON object too, and a successful one may not, so both
        // conditions are tested below.
        bool isObject = false;
        const QVariantMap news = parseOneNews(request->data(), &isObject);
        if (request->noErrors() && isObject) {
            qCInfo(lcNewsPicker) << "One news loading is finished!";
            newsCache().insert(m_newsId + m_locale, news);
            m_news = news;
            emit news_changed();
            emit loaded();
            return;
        }
        qCWarning(lcNewsPicker) << "One news loading is failed.";
        qCWarning(lcNewsPicker) << "Reply:" << request->httpStatusCode() << ":" << request->httpReasonPhrase();
        m_errorMessage = NewsReceiver::errorMessageFromReply(request->data());
        emit failed(m_errorMessage);
    });
}

// Fills all six keys whatever the body holds: a missing field becomes an empty string, so readers
// of the map need no check for absent keys. The caller must look at isObject, because a body that
// is no object yields six empty strings.
QVariantMap NewsPicker::parseOneNews(const QByteArray &body, bool *isObject)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    *isObject = document.isObject();
    const QJsonObject object = document.object();
    QVariantMap news;
    for (const char *key : {"id", "date", "text_short", "title", "text_long", "image"}) {
        const QString name = QLatin1String(key);
        if (!object.contains(name)) {
            qCDebug(lcNewsPicker) << "Can't get field " << name << " for object from json.";
            news.insert(name, QString());
            continue;
        }
        const QJsonValue value = object.value(name);
        if (name == QLatin1String("date")) {
            // The date is taken as seconds since 1970 and has to be a whole number: 86400 gives 2
            // January 1970 UTC, shown in local time, while 1.5 or a string counts as 0.
            const double seconds = value.toDouble();
            const bool whole = value.isDouble() && seconds == static_cast<qint32>(seconds);
            news.insert(name, QDateTime::fromSecsSinceEpoch(whole ? static_cast<qint32>(seconds) : 0, Qt::UTC).toLocalTime());
        } else if (name == QLatin1String("image")) {
            news.insert(name, newsImageUrl(value.toString()));
        } else {
            news.insert(name, value.toVariant());
        }
    }
    return news;
}
