#pragma once

#include "zivivodeapp_export.h"

#include <QHash>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QVector>
#include <QWebSocket>

#include <functional>

class QNetworkReply;

ZIVIVODEAPP_EXPORT Q_DECLARE_LOGGING_CATEGORY(logCatRTS)

// The push channel to the real-time service while a user is signed in. initConnection() asks the
// service for a session (POST {"auth_token", "client"} to the URL table's "init_rts_url", without
// a bearer token), opens a WebSocket on the "connect_url" it names and hands the "update" object of
// every JSON text frame to the subscribers of its "update_type", the one subscribed last first.
// A socket that drops while connected is reopened after a random delay on the resume address,
// which carries the "tag" and "time" of the last frame.
//
// Failures: a credentials reply with "error", a failed transfer or a reply without a usable
// "connect_url" is retried after 5 s, the delay doubling up to 60 s and starting again at 5 s once
// a session is connected; at most one attempt is pending. A handshake refused with 403 asks for new
// credentials the same way; 400 ("session already opened") is only logged, and so is any other
// failure to open a session (a certificate that does not verify among them: TLS verification stays
// on). A failed resume is tried again after the retry delay. closeConnection() cancels everything
// pending, and so does the launcher's end (LauncherEnd), after which no session starts.
//
// One per process (instance()), living on the GUI thread until the application object goes.
class ZIVIVODEAPP_EXPORT RTSController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool rtsConnected READ rtsConnected WRITE setRtsConnected NOTIFY rtsConnectedChanged)

public:
    using updateFunction = std::function<void(QVariant)>;

    static constexpr int FirstRetryDelayMs = 5000;
    static constexpr int MaximumRetryDelayMs = 60000;
    static constexpr int ResumeDelayLimitMs = 30000;

    static RTSController *instance();

    bool rtsConnected() const { return m_rtsConnected; }

    // Adds a subscriber for one update type. With a context object, the subscriber goes when the
    // context is destroyed or passed to unsubscribe().
    void subscribeToUpdate(const QString &updateType, updateFunction func);
    void subscribeToUpdate(const QString &updateType, QObject *context, updateFunction func);
    // Drops every subscriber made with this context.
    void unsubscribe(QObject *context);
    int subscriberCount(const QString &updateType) const;

    // The resume address: `connectUrl` with the query items "tag" and "time" added, both
    // percent-encoded as RFC 3986 asks.
    static QString resumeAddress(const QString &connectUrl, const QString &tag, const QString &time);

    QString connectUrl() const { return m_connectUrl; }
    QString accessKey() const { return m_accessKey; }
    QString tag() const { return m_tag; }
    QString time() const { return m_time; }
    // The delay of the pending credentials retry as it was scheduled, or -1 when none is pending.
    int scheduledRetryMs() const { return m_retryTimer.isActive() ? m_retryTimer.interval() : -1; }
    bool isResumePending() const { return m_resumeTimer.isActive(); }

    // Timing, for tests: the first retry delay and its cap, and the upper bound (exclusive) of the
    // random resume delay.
    void setRetryDelays(int firstMs, int maximumMs);
    void setResumeDelayLimit(int limitMs);

public slots:
    void setAccessKey(QString key);
    void initConnection();
    void closeConnection();
    // Log-out: closes a connected session and drops every subscription.
    void deinitConnection();
    void clearSubscriptions();
    QString sessionId();

signals:
    void rtsConnectedChanged(bool rtsConnected);

private slots:
    void setRtsConnected(bool rtsConnected);
    void onRTSCredentialsReturned();
    void createSession(QString connectUrl, QString sessionId);
    void onHaveNewUpdate(QString updateText);
    void execute(QString updateType, QVariant params);
    void reinitSession();
    void reinitConnection();

private:
    enum class State { Idle, Requesting, RetryWait, Connecting, Connected, ResumeWait, Resuming, Failed };

    struct Subscriber
    {
        updateFunction func;
        QPointer<QObject> context;
        bool hasContext = false;
        quint64 id = 0;
    };

    RTSController();
    ~RTSController() override;
    static void destroyInstance();

    void subscribeOwnUpdates();
    bool isSubscribed(const QString &updateType, quint64 id) const;
    void requestCredentials();
    // Ends the session's connection and forgets its addresses and resume marker (not the key).
    void endSession();
    // Drops everything pending and the socket at once, without a closing handshake.
    void dropSession();
    void onSocketConnected();
    void onSocketError(QAbstractSocket::SocketError error);
    void openSocket(const QString &address);
    void replaceSocket();
    void scheduleRetry();
    void abortCredentialsRequest();

    QPointer<QWebSocket> m_socket;
    QString m_connectUrl;
    QString m_sessionId;
    QString m_tag;
    QString m_time;
    QString m_accessKey;
    QHash<QString, QVector<Subscriber>> m_subscriptions;
    QSet<QObject *> m_watchedContexts;
    quint64 m_lastSubscriberId = 0;
    bool m_ownSubscribed = false;
    bool m_rtsConnected = false;
    bool m_closingByRequest = false;

    State m_state = State::Idle;
    QPointer<QNetworkReply> m_credentialsReply;
    QTimer m_retryTimer;
    QTimer m_resumeTimer;
    int m_firstRetryDelayMs = FirstRetryDelayMs;
    int m_maximumRetryDelayMs = MaximumRetryDelayMs;
    int m_nextRetryDelayMs = FirstRetryDelayMs;
    int m_resumeDelayLimitMs = ResumeDelayLimitMs;
};
