#include "eventstracker.h"

#include "analytics/customanalytics.h"
#include "analytics/ganalytics.h"
#include "analytics/installedbrowsers.h"
#include "config/deploymentsettings.h"
#include "core/vapplication.h"
#include "logging/loggederror.h"
#include "logging/redaction.h"
#include "os/applicationend.h"
#include "steam_api/steamapi.h"
#include "sysinfo/systemprobes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QLocale>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

namespace VantelSDK {

Q_LOGGING_CATEGORY(lcEventsTracker, "EventsTracker")

namespace {

constexpr int kTrackerSendIntervalMs = 5000;
constexpr int kTransferTimeoutMs = 30000;
// How long quitting waits for the trackers to send the session's end, and then at most for the
// sending thread to stop.
constexpr int kSessionEndWaitMs = 2000;
constexpr int kPosterEndMs = 2000;
constexpr int kDlcNameSize = 128;

SDKSettings *settings()
{
    return VApplication::instance().settingsManager();
}

// A map held by `value` as a JSON object; anything else gives {}.
QJsonObject objectOf(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::QVariantMap:
        return QJsonObject::fromVariantMap(value.toMap());
    case QMetaType::QVariantHash:
        return QJsonObject::fromVariantHash(value.toHash());
    case QMetaType::QJsonObject:
        return value.toJsonObject();
    default:
        return QJsonObject();
    }
}

QVariantList downloadableContent()
{
    QVariantList dlcs;
    const SteamApi::Apps *apps = SteamApi::apps();
    if (!apps)
        return dlcs;
    const int count = apps->getDLCCount();
    for (int index = 0; index < count; ++index) {
        SteamApi::AppId id = 0;
        bool available = false;
        char name[kDlcNameSize] = {};
        if (apps->getDLCDataByIndex(index, &id, &available, name, kDlcNameSize))
            dlcs << QVariantMap{{QStringLiteral("name"), QString::fromUtf8(name)}, {QStringLiteral("id"), uint(id)}};
    }
    return dlcs;
}

} // namespace

EventsTracker::EventsTracker(QObject *parent)
    : QObject(parent)
    , m_bearerToken(DeploymentSettings::value(QStringLiteral("event_api_bearer_token")))
    , m_manager(new QNetworkAccessManager(this))
    , m_transferTimeoutMs(kTransferTimeoutMs)
    , m_partnerTracker(new GAnalytics(this))
    , m_zivivodeTracker(new GAnalytics(this))
    , m_customAnalytics(new CustomAnalytics(this))
{
    // The process-wide tracker is never freed: its network thread ends with the application.
    ApplicationEnd::closeNetwork(m_manager);
    connect(m_manager, &QNetworkAccessManager::finished, this, &EventsTracker::onNetFinished);
    SDKSettings *store = settings();
    connect(store, &SDKSettings::userIdChanged, this, [this](const QString &userId) { setUserId(userId); });
    connect(store, &SDKSettings::platformChanged, this, [this](const QString &platform) {
        m_partnerTracker->setPlatform(platform);
        m_zivivodeTracker->setPlatform(platform);
    });
    // The process-wide tracker is never destroyed: the session ends when the application quits.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { endSessions(kSessionEndWaitMs); });
}

EventsTracker::~EventsTracker()
{
    if (m_sessionsEnded)
        return;
    for (GAnalytics *tracker : {m_partnerTracker, m_zivivodeTracker}) {
        if (!tracker->trackingID().isEmpty())
            tracker->endSession();
    }
}

void EventsTracker::endSessions(int waitMs)
{
    if (m_sessionsEnded)
        return;
    m_sessionsEnded = true;
    QList<GAnalytics::Hit> hits;
    for (GAnalytics *tracker : {m_partnerTracker, m_zivivodeTracker}) {
        if (tracker->trackingID().isEmpty())
            continue;
        tracker->endSession();
        hits << tracker->takeQueued();
    }
    if (hits.isEmpty())
        return;

    // The application is quitting: the hits go out from a thread of their own while this one
    // dispatches nothing, since a further quit request handled now would end every later wait of
    // the application's clean-up at once.
    QElapsedTimer timer;
    timer.start();
    // Shared with the thread, which may outlive this call when it does not stop in time.
    const auto sent = std::make_shared<std::atomic<int>>(0);
    QThread *poster = QThread::create([hits, waitMs, sent] {
        QNetworkAccessManager manager;
        QEventLoop loop;
        int left = hits.size();
        for (const GAnalytics::Hit &hit : hits) {
            QNetworkReply *reply = manager.post(hit.request, hit.body);
            QObject::connect(reply, &QNetworkReply::finished, &loop, [&loop, &left, sent, reply] {
                if (reply->error() == QNetworkReply::NoError)
                    ++*sent;
                if (--left == 0)
                    loop.quit();
            });
        }
        QTimer::singleShot(waitMs, &loop, &QEventLoop::quit);
        loop.exec();
    });
    poster->start();
    // The thread ends at the deadline; its posts still running are aborted with its manager.
    if (!poster->wait(static_cast<unsigned long>(waitMs) + kPosterEndMs)) {
        qCWarning(lcEventsTracker) << "The session's end is still being sent; not waiting longer";
        return; // left running: the process is ending
    }
    delete poster;
    if (sent->load() < hits.size())
        qCWarning(lcEventsTracker) << "The session's end was not sent within" << waitMs << "ms";
    else
        qCDebug(lcEventsTracker) << "Session ended in" << timer.elapsed() << "ms";
}

EventsTracker &EventsTracker::instance()
{
    // Never destroyed: its network objects must not outlive the application object.
    static EventsTracker *const tracker = [] {
        auto *made = new EventsTracker();
        // A first call from a worker thread must not tie the tracker to that thread's life.
        QCoreApplication *app = QCoreApplication::instance();
        if (app && made->thread() != app->thread())
            made->moveToThread(app->thread());
        return made;
    }();
    return *tracker;
}

template <typename Call>
bool EventsTracker::handOver(Call call)
{
    if (QThread::currentThread() == thread())
        return false;
    QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
    return true;
}

QVariantMap EventsTracker::traits()
{
    SDKSettings *store = settings();
    return {{QStringLiteral("user_id"), store->userId()},
            {QStringLiteral("region"), store->regionCode(store->publisherProjectId())},
            {QStringLiteral("login"), store->login()}};
}

QVariantMap EventsTracker::context()
{
    return {{QStringLiteral("locale"), settings()->languageCode()},
            {QStringLiteral("datetime"), quint64(QDateTime::currentSecsSinceEpoch())}};
}

QVariantMap EventsTracker::trackerValues()
{
    QVariantMap values = context();
    values.insert(traits());
    return values;
}

Event EventsTracker::makeEvent(const QString &type, const QVariant &properties)
{
    Event event;
    event.type = type;
    event.createdAt = QDateTime::currentDateTime();
    event.traits = traits();
    event.context = context();
    event.properties = properties;
    return event;
}

void EventsTracker::trackVantelEvent(const QString &event, const QVariant &props)
{
    // Made here, so that the event carries the caller's time and the settings of the moment.
    enqueue(makeEvent(event, props));
}

void EventsTracker::enqueue(const Event &event)
{
    if (handOver([this, event] { enqueue(event); }))
        return;
    m_queue.append(event);
    if (!m_sending)
        _sendEvent();
}

void EventsTracker::initGTracking(const QString &idForZivivode, const QString &idForPartner, const QString &isTest,
                                  const QString &appId)
{
    if (handOver([=] { initGTracking(idForZivivode, idForPartner, isTest, appId); }))
        return;
    const QString platform = settings()->platform();
    const QList<QPair<GAnalytics *, QString>> trackers = {{m_partnerTracker, idForPartner},
                                                          {m_zivivodeTracker, idForZivivode}};
    for (const auto &[tracker, id] : trackers) {
        tracker->setTrackingID(id);
        tracker->setIsTest(isTest);
        tracker->setZivivodeId(appId);
        tracker->setPlatform(platform);
        if (!id.isEmpty()) {
            tracker->startSession();
            tracker->setSendInterval(kTrackerSendIntervalMs);
        }
    }
}

void EventsTracker::initCustomAnalyticsTracking(const QJsonObject &config)
{
    if (handOver([=] { initCustomAnalyticsTracking(config); }))
        return;
    if (!config.isEmpty())
        m_customAnalytics->init(config);
}

void EventsTracker::setGZivivodeId(const QString &id)
{
    if (handOver([=] { setGZivivodeId(id); }))
        return;
    m_partnerTracker->setZivivodeId(id);
    m_zivivodeTracker->setZivivodeId(id);
}

void EventsTracker::setGPlatform(const QString &platform)
{
    if (handOver([=] { setGPlatform(platform); }))
        return;
    m_partnerTracker->setPlatform(platform);
    m_zivivodeTracker->setPlatform(platform);
}

void EventsTracker::setUserId(const QString &userId)
{
    if (handOver([=] { setUserId(userId); }))
        return;
    m_partnerTracker->setUserId(userId);
    m_zivivodeTracker->setUserId(userId);
    m_customAnalytics->setUserId(userId);
}

void EventsTracker::setTransferTimeout(int milliseconds)
{
    if (handOver([=] { setTransferTimeout(milliseconds); }))
        return;
    m_transferTimeoutMs = milliseconds;
}

void EventsTracker::trackEvent(const QString &category, const QString &label, const QString &name)
{
    if (handOver([=] { trackEvent(category, label, name); }))
        return;
    const QVariantMap values = trackerValues();
    for (GAnalytics *tracker : {m_partnerTracker, m_zivivodeTracker}) {
        if (tracker->trackingID().isEmpty())
            continue;
        tracker->sendEvent(category, name, label, QVariant(), values);
        tracker->startSending();
    }
    if (!m_customAnalytics->url().isEmpty())
        m_customAnalytics->trackEvent(category + QStringLiteral(": ") + name);
}

void EventsTracker::trackScreen(const QString &screen)
{
    if (handOver([=] { trackScreen(screen); }))
        return;
    if (screen == m_lastScreen)
        return;
    m_lastScreen = screen;
    const QVariantMap values = trackerValues();
    for (GAnalytics *tracker : {m_partnerTracker, m_zivivodeTracker}) {
        if (!tracker->trackingID().isEmpty())
            tracker->sendScreenView(screen, values);
    }
    if (!m_customAnalytics->url().isEmpty())
        m_customAnalytics->trackEvent(screen);
}

void EventsTracker::sendSteamEvent()
{
    // The screens and the font database belong to the application's thread.
    if (handOver([this] { sendSteamEvent(); }))
        return;
    m_queue.append(_collectSteamInfo());
    qCInfo(lcEventsTracker) << "Start sending steam info event";
    if (!m_sending)
        _sendEvent();
}

Event EventsTracker::_collectSteamInfo() const
{
    QString resolution = QStringLiteral("0x0");
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        resolution = QStringLiteral("%1x%2").arg(screen->size().width()).arg(screen->size().height());

    // Desktop entries carry no program version: each browser is its name and a blank.
    QStringList browsers = InstalledBrowsers::names();
    for (QString &browser : browsers)
        browser += QLatin1Char(' ');

    QString fonts;
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        fonts = QFontDatabase().families().join(QStringLiteral(", "));

    const QVariantMap properties{
        {QStringLiteral("os"), SystemProbes().getOsInfo().type},
        {QStringLiteral("resolution"), resolution},
        {QStringLiteral("lang"), QLocale::system().name()},
        {QStringLiteral("browsers"), browsers.join(QStringLiteral(", "))},
        {QStringLiteral("fonts"), fonts},
        {QStringLiteral("timezone"), QDateTime::currentDateTime().offsetFromUtc() / 60},
        {QStringLiteral("dlc"), downloadableContent()},
    };
    return makeEvent(QStringLiteral("SteamUserEvent"), properties);
}

QByteArray EventsTracker::eventBody(const Event &event)
{
    // Sent in UTC, as its "Z" says.
    const QString createdAt = event.createdAt.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'"));
    qCDebug(lcEventsTracker).noquote() << createdAt;
    const QJsonObject body{
        {QStringLiteral("type"), event.type},
        {QStringLiteral("createdAt"), createdAt},
        {QStringLiteral("traits"), objectOf(event.traits)},
        {QStringLiteral("context"), objectOf(event.context)},
        {QStringLiteral("properties"), objectOf(event.properties)},
    };
    return QJsonDocument(body).toJson(QJsonDocument::Indented);
}

void EventsTracker::_sendEvent()
{
    if (m_queue.isEmpty()) {
        m_sending = false;
        emit allEventsSent();
        return;
    }
    m_sending = true;
    const Event event = m_queue.takeFirst();
    QNetworkRequest request{QUrl(VApplication::instance().urlsManager()->eventTrackingSendUrl())};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setRawHeader(QByteArrayLiteral("authorization"), QByteArrayLiteral("Bearer ") + m_bearerToken.toUtf8());
    // A stalled service must not hold every later event for good.
    request.setTransferTimeout(m_transferTimeoutMs);
    m_manager->post(request, eventBody(event));
}

void EventsTracker::onNetFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    if (!m_sending)
        return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 200 && status <= 299) {
        qCInfo(lcEventsTracker) << "[EventsTracker]: Event successfully sent!";
    } else {
        qCWarning(lcEventsTracker) << "[EventsTracker]: Send event failed!";
        qCWarning(lcEventsTracker).noquote() << "[EventsTracker]: Error: " + QString::number(reply->error());
        qCWarning(lcEventsTracker).noquote() << "[EventsTracker]: Error msg: " + redactSecrets(loggedError(reply));
        qCWarning(lcEventsTracker).noquote() << "[EventsTracker]: Status: " + QString::number(status);
    }
    _sendEvent();
}

} // namespace VantelSDK
