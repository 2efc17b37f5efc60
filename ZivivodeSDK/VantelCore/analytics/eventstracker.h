#pragma once

#include "vantelcore_export.h"

#include "analytics/event.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

class GAnalytics;
class QNetworkAccessManager;
class QNetworkReply;

namespace VantelSDK {

class CustomAnalytics;

// The analytics front end. Product events go to the event API one at a time, oldest first;
// screen views and categorised events go to the partner's and the launcher's analytics trackers
// (each only once it has a tracking id) and to the custom analytics client (once it has a URL).
// Lives on the application's thread; every public operation may be called from any thread and is
// handed over to that thread.
class VANTELCORE_EXPORT EventsTracker : public QObject
{
    Q_OBJECT

public:
    // When the application quits, the configured trackers end their sessions and the quit waits
    // (at most two seconds) until they have sent it.
    explicit EventsTracker(QObject *parent = nullptr);
    // Closes the sessions of the configured trackers, unless the application's quit did.
    ~EventsTracker() override;

    // The process-wide tracker, made on the first call and kept until the process ends.
    static EventsTracker &instance();

    // Queues the event `event` with the caller's values for the event API.
    Q_INVOKABLE void trackVantelEvent(const QString &event, const QVariant &props);
    // Configures the partner tracker with `idForPartner` and the launcher tracker with
    // `idForZivivode`; a tracker with an id starts its session and sends every 5 s.
    Q_INVOKABLE void initGTracking(const QString &idForZivivode, const QString &idForPartner, const QString &isTest,
                                   const QString &appId);
    // A screen view for the trackers and the custom analytics; a repeat of the last screen is ignored.
    Q_INVOKABLE void trackScreen(const QString &screen);
    // An event for the trackers (category, action `name`, label `label`), sent at once, and
    // "<category>: <name>" for the custom analytics.
    Q_INVOKABLE void trackEvent(const QString &category, const QString &label, const QString &name);

    // Configures the custom analytics client with a non-empty configuration object.
    void initCustomAnalyticsTracking(const QJsonObject &config);
    // Queues the "SteamUserEvent" describing this machine and the Steam application's DLC.
    void sendSteamEvent();
    void setGZivivodeId(const QString &id);
    void setGPlatform(const QString &platform);
    void setUserId(const QString &userId);
    // How long a post to the event API may stall before it counts as failed (30000 ms by default).
    void setTransferTimeout(int milliseconds);

signals:
    // The queue has become empty.
    void allEventsSent();

private slots:
    void onNetFinished(QNetworkReply *reply);

private:
    Event _collectSteamInfo() const;
    void _sendEvent();
    // Queues the session's end on each configured tracker and posts what the trackers hold from
    // a thread of its own, waiting up to `waitMs` without dispatching this thread's events; once.
    void endSessions(int waitMs);
    // Runs `call` on the tracker's thread later and returns true when the caller is on another one.
    template <typename Call>
    bool handOver(Call call);
    void enqueue(const Event &event);
    static Event makeEvent(const QString &type, const QVariant &properties);
    static QVariantMap traits();
    static QVariantMap context();
    // The context and traits values in one map.
    static QVariantMap trackerValues();
    static QByteArray eventBody(const Event &event);

    QList<Event> m_queue;
    QString m_bearerToken;
    QNetworkAccessManager *m_manager;
    bool m_sending = false;
    int m_transferTimeoutMs;
    GAnalytics *m_partnerTracker;
    GAnalytics *m_zivivodeTracker;
    CustomAnalytics *m_customAnalytics;
    QString m_lastScreen;
    bool m_sessionsEnded = false;
};

} // namespace VantelSDK
