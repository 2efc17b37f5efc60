#pragma once

#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace VantelSDK {

// Sends named events as JSON to the endpoint the project configuration names, at most one per
// timer tick, oldest first. Until it has a URL it sends nothing. An event whose post fails stays
// first and is posted again at a later tick, until the endpoint refuses it for good (a client error
// other than 408 and 429) or it has failed `MaxAttempts` times; the queue keeps at most
// `MaxQueuedEvents` events, dropping the oldest. `trackEvent` and `setUserId` may be called from
// any thread; the client and its timer live on one thread. The timer runs only while there is an
// event to send.
class CustomAnalytics : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxAttempts = 10;
    static constexpr int MaxQueuedEvents = 1000;
    static constexpr int DefaultIntervalMs = 2000;
    static constexpr int MinIntervalMs = 1000;

    explicit CustomAnalytics(QObject *parent = nullptr);
    // Events still queued are dropped.
    ~CustomAnalytics() override;

    // Applies the configuration object: "Url" (empty or missing keeps the current one; only an
    // http or https address is taken), "sendIntervalMsec" (at least 1000) and "custom_fields".
    void init(const QJsonObject &config);
    void setUserId(const QString &userId);
    // Queues one event with the client's user and session ids, the time and the custom fields.
    void trackEvent(const QString &name);
    // The timer's tick: posts the oldest event, unless there is no URL or a post is in flight.
    void sendQueuedEvent();

    // How long a post may stall before it counts as failed (30000 ms by default).
    void setTransferTimeout(int milliseconds);

    QString url() const;
    int sendInterval() const;
    QString sessionId() const;
    int queuedCount() const;

public slots:
    void onNetFinished(QNetworkReply *reply);

private:
    struct QueuedEvent
    {
        QString eventName;
        QString userId;
        QString sessionId;
        QString timestamp;
        QString eventId;
        QJsonObject customFields;
        int failedAttempts = 0;
    };

    static QByteArray body(const QueuedEvent &event);
    // Starts the timer when an event waits and there is a URL to send it to; from any thread.
    void wake();

    mutable QMutex m_mutex; // guards everything below but the manager and the timer
    QList<QueuedEvent> m_queue;
    QString m_sessionId;
    QString m_userId;
    bool m_sending = false;
    QString m_url;
    QJsonObject m_customFields;
    int m_transferTimeoutMs;

    QNetworkAccessManager *m_manager;
    QTimer *m_timer;
};

} // namespace VantelSDK
