#include "customanalytics.h"

#include "analytics/analyticsidentity.h"
#include "logging/loggederror.h"
#include "logging/redaction.h"
#include "os/applicationend.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>
#include <QUrl>

namespace VantelSDK {

Q_LOGGING_CATEGORY(lcCustomAnalytics, "CustomAnalytics")

namespace {

constexpr int kTransferTimeoutMs = 30000;

// A refusal that no later attempt will change.
bool isPermanentRefusal(int httpStatus)
{
    return httpStatus >= 400 && httpStatus < 500 && httpStatus != 408 && httpStatus != 429;
}

} // namespace

CustomAnalytics::CustomAnalytics(QObject *parent)
    : QObject(parent)
    , m_sessionId(AnalyticsIdentity::digest(QString::number(QDateTime::currentSecsSinceEpoch())))
    , m_transferTimeoutMs(kTransferTimeoutMs)
    , m_manager(new QNetworkAccessManager(this))
    , m_timer(new QTimer(this))
{
    // Part of the process-wide tracker, never freed: its network thread ends with the application.
    ApplicationEnd::closeNetwork(m_manager);
    connect(m_manager, &QNetworkAccessManager::finished, this, &CustomAnalytics::onNetFinished);
    connect(m_timer, &QTimer::timeout, this, &CustomAnalytics::sendQueuedEvent);
    // Ticks only while an event waits for a client that has a URL (see wake()).
    m_timer->setInterval(DefaultIntervalMs);
}

CustomAnalytics::~CustomAnalytics() = default;

void CustomAnalytics::init(const QJsonObject &config)
{
    const QString url = config.value(QStringLiteral("Url")).toString();
    const QUrl parsed(url, QUrl::StrictMode);
    const bool usable = parsed.isValid() && !parsed.host().isEmpty()
        && (parsed.scheme() == QLatin1String("https") || parsed.scheme() == QLatin1String("http"));
    if (!url.isEmpty() && !usable)
        qCWarning(lcCustomAnalytics).noquote() << "Not an http(s) address, keeping the current URL:" << redactSecrets(url);

    m_timer->setInterval(qMax(MinIntervalMs, config.value(QStringLiteral("sendIntervalMsec")).toInt()));

    QMutexLocker locker(&m_mutex);
    if (usable)
        m_url = url;
    m_customFields = config.value(QStringLiteral("custom_fields")).toObject();
    locker.unlock();
    wake();
}

void CustomAnalytics::setUserId(const QString &userId)
{
    QMutexLocker locker(&m_mutex);
    m_userId = userId;
}

void CustomAnalytics::trackEvent(const QString &name)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QMutexLocker locker(&m_mutex);
    QueuedEvent event;
    event.eventName = name;
    event.userId = m_userId;
    event.sessionId = m_sessionId;
    event.timestamp = now.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
    event.eventId = QStringLiteral("zivivode") + QString::number(now.toSecsSinceEpoch());
    event.customFields = m_customFields;
    m_queue.append(event);
    if (m_queue.size() > MaxQueuedEvents) {
        // The oldest event not in flight goes.
        const QueuedEvent dropped = m_queue.takeAt(m_sending ? 1 : 0);
        qCWarning(lcCustomAnalytics).noquote() << "Queue full, dropping event" << dropped.eventName;
    }
    locker.unlock();
    wake();
}

void CustomAnalytics::wake()
{
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, &CustomAnalytics::wake, Qt::QueuedConnection);
        return;
    }
    QMutexLocker locker(&m_mutex);
    if (!m_queue.isEmpty() && !m_url.isEmpty() && !m_timer->isActive())
        m_timer->start();
}

void CustomAnalytics::sendQueuedEvent()
{
    QMutexLocker locker(&m_mutex);
    if (m_queue.isEmpty() || m_url.isEmpty()) {
        if (m_queue.isEmpty())
            m_sending = false;
        // Nothing to send: the timer sleeps until an event or a URL comes.
        m_timer->stop();
        return;
    }
    if (m_sending)
        return;
    m_sending = true;
    QNetworkRequest request{QUrl(m_url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    // A stalled endpoint must not hold the queue for good.
    request.setTransferTimeout(m_transferTimeoutMs);
    const QByteArray payload = body(m_queue.first());
    locker.unlock();
    // Outside the lock: a reply that fails at once finishes from inside post().
    m_manager->post(request, payload);
}

void CustomAnalytics::onNetFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    QMutexLocker locker(&m_mutex);
    if (!m_sending)
        return;
    if (reply->error() != QNetworkReply::NoError) {
        qCWarning(lcCustomAnalytics).noquote().nospace()
            << "Send event failed!" << " Error: " << int(reply->error())
            << " Error msg: " << redactSecrets(loggedError(reply));
        if (!m_queue.isEmpty()) {
            QueuedEvent &event = m_queue.first();
            ++event.failedAttempts;
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (isPermanentRefusal(status)) {
                qCWarning(lcCustomAnalytics).noquote()
                    << QStringLiteral("Event refused with status %1, dropping %2").arg(status).arg(event.eventName);
                m_queue.removeFirst();
            } else if (event.failedAttempts >= MaxAttempts) {
                qCWarning(lcCustomAnalytics).noquote()
                    << QStringLiteral("Event failed %1 times, dropping %2").arg(event.failedAttempts).arg(event.eventName);
                m_queue.removeFirst();
            }
        }
    } else {
        qCInfo(lcCustomAnalytics) << "Event successfully sent!";
        if (!m_queue.isEmpty())
            m_queue.removeFirst();
    }
    m_sending = false;
}

QByteArray CustomAnalytics::body(const QueuedEvent &event)
{
    QJsonObject object{
        {QStringLiteral("EventName"), event.eventName}, {QStringLiteral("SessionID"), event.sessionId},
        {QStringLiteral("UserId"), event.userId},       {QStringLiteral("EventId"), event.eventId},
        {QStringLiteral("Timestamp"), event.timestamp},
    };
    for (auto it = event.customFields.constBegin(); it != event.customFields.constEnd(); ++it)
        object.insert(it.key(), it.value().isString() ? it.value().toString() : QString());
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

void CustomAnalytics::setTransferTimeout(int milliseconds)
{
    QMutexLocker locker(&m_mutex);
    m_transferTimeoutMs = milliseconds;
}

QString CustomAnalytics::url() const
{
    QMutexLocker locker(&m_mutex);
    return m_url;
}

int CustomAnalytics::sendInterval() const
{
    return m_timer->interval();
}

QString CustomAnalytics::sessionId() const
{
    QMutexLocker locker(&m_mutex);
    return m_sessionId;
}

int CustomAnalytics::queuedCount() const
{
    QMutexLocker locker(&m_mutex);
    return m_queue.size();
}

} // namespace VantelSDK
