#include "ganalytics.h"

#include "analytics/analyticsidentity.h"
#include "config/deploymentsettings.h"
#include "logging/loggederror.h"
#include "logging/redaction.h"
#include "os/applicationend.h"
#include "sysinfo/systemprobes.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QQueue>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

namespace {

Q_LOGGING_CATEGORY(lcGAnalytics, "GAnalytics")

constexpr int kDefaultSendIntervalMs = 30000;
constexpr qint64 kMaxQueueTimeMs = 14400000; // four hours
constexpr int kTransferTimeoutMs = 30000;

// The Qt version text of the user agent, as the collect endpoint has always seen it.
const QString kQtVersionText = QStringLiteral("5.15.2");

} // namespace

class GAnalytics::Private : public QObject
{
    Q_OBJECT

public:
    struct QueuedMessage
    {
        QUrlQuery query;
        QDateTime time;
    };

    explicit Private(GAnalytics *owner);

    // The hit of a queued message, its age added; false when it is too old to send.
    bool hitOf(const QueuedMessage &message, const QByteArray &connection, GAnalytics::Hit *hit) const;

    // Standard hit parameters, in the order the protocol peer expects them.
    QUrlQuery standardQuery(const QString &hitType) const;
    void enqueue(const QUrlQuery &query);
    void setIsSending(bool sending);
    void log(GAnalytics::LogLevel level, const QString &text) const;
    bool ownsManager() const { return networkManager && networkManager->parent() == this; }

    static void addItem(QUrlQuery &query, const QString &key, const QString &value);
    static void addCustomValues(QUrlQuery &query, const QVariantMap &customValues);
    static QString userAgent(const QString &appName, const QString &appVersion);

    GAnalytics *owner;
    QNetworkAccessManager *networkManager = nullptr;
    QQueue<QueuedMessage> queue;
    QTimer *timer = new QTimer(this); // a child, so that it moves with the client
    GAnalytics::LogLevel logLevel = GAnalytics::Error;
    QString trackingID;
    QString clientID;
    QString userID;
    QString appName;
    QString appVersion;
    QString language;
    QString screenResolution;
    QString viewportSize;
    QString platform;
    QString isTest;
    QString zivivodeId;
    bool isSending = false;
    int transferTimeoutMs = kTransferTimeoutMs;
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };

signals:
    void postNextMessage();

public slots:
    void postMessage();
    void postMessageFinished();
};

GAnalytics::Private::Private(GAnalytics *owner)
    : QObject(owner)
    , owner(owner)
    , clientID(VantelSDK::AnalyticsIdentity::digest())
    , appName(QCoreApplication::applicationName())
    , appVersion(QCoreApplication::applicationVersion())
    , language(QLocale::system().name().toLower().replace(QLatin1Char('_'), QLatin1Char('-')))
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QSize size = screen->size();
        screenResolution = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    } else {
        screenResolution = QStringLiteral("unknown");
    }
    connect(this, &Private::postNextMessage, this, &Private::postMessage);
    connect(timer, &QTimer::timeout, this, &Private::postMessage);
    // Ticks only while a message waits (see enqueue()).
    timer->setInterval(kDefaultSendIntervalMs);
}

QString GAnalytics::Private::userAgent(const QString &appName, const QString &appVersion)
{
    const QString os = VantelSDK::SystemProbes().getOsInfo().type;
    return QStringLiteral("%1/%2 (%3; %4) GAnalytics/1.0 (Qt/%5)")
        .arg(appName, appVersion, os, QLocale::system().name(), kQtVersionText);
}

// Keys and values are percent-encoded here, so that "+", "&", "=" and "%" in them reach the peer
// as the characters they are. An empty value is always written as "key=".
void GAnalytics::Private::addItem(QUrlQuery &query, const QString &key, const QString &value)
{
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(value));
    query.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(key)),
                       encoded.isNull() ? QStringLiteral("") : encoded);
}

void GAnalytics::Private::addCustomValues(QUrlQuery &query, const QVariantMap &customValues)
{
    // A QVariantMap iterates its keys in ascending order.
    for (auto it = customValues.cbegin(); it != customValues.cend(); ++it)
        addItem(query, it.key(), it.value().toString());
}

QUrlQuery GAnalytics::Private::standardQuery(const QString &hitType) const
{
    QUrlQuery query;
    addItem(query, QStringLiteral("v"), QStringLiteral("1"));
    addItem(query, QStringLiteral("tid"), trackingID);
    addItem(query, QStringLiteral("cid"), clientID);
    if (!userID.isEmpty())
        addItem(query, QStringLiteral("uid"), userID);
    addItem(query, QStringLiteral("t"), hitType);
    addItem(query, QStringLiteral("ul"), language);
    addItem(query, QStringLiteral("cd1"), platform);
    addItem(query, QStringLiteral("cd2"), isTest);
    addItem(query, QStringLiteral("cd3"), zivivodeId);
    addItem(query, QStringLiteral("vp"), viewportSize);
    addItem(query, QStringLiteral("sr"), screenResolution);
    return query;
}

void GAnalytics::Private::enqueue(const QUrlQuery &query)
{
    queue.enqueue({query, clock()});
    if (!isSending && !timer->isActive())
        timer->start();
}

void GAnalytics::Private::setIsSending(bool sending)
{
    if (isSending == sending)
        return;
    isSending = sending;
    emit owner->isSendingChanged(sending);
}

void GAnalytics::Private::log(GAnalytics::LogLevel level, const QString &text) const
{
    if (logLevel <= level)
        qCDebug(lcGAnalytics).noquote() << "[Analytics]" << VantelSDK::redactSecrets(text);
}

void GAnalytics::Private::postMessage()
{
    for (;;) {
        if (queue.isEmpty()) {
            // Nothing to send: the timer sleeps until the next message is queued.
            timer->stop();
            setIsSending(false);
            return;
        }
        timer->stop();
        setIsSending(true);

        const QByteArray connection = queue.size() > 1 ? QByteArrayLiteral("keep-alive") : QByteArrayLiteral("close");
        GAnalytics::Hit hit;
        if (!hitOf(queue.head(), connection, &hit)) {
            // Too old to be of use: drop it and go on with the next one.
            queue.dequeue();
            continue;
        }
        if (!networkManager) {
            networkManager = new QNetworkAccessManager(this);
            // Of a tracker that is never freed: the thread of a post under way ends with the
            // application.
            VantelSDK::ApplicationEnd::closeNetwork(networkManager);
        }
        QNetworkReply *reply = networkManager->post(hit.request, hit.body);
        connect(reply, &QNetworkReply::finished, this, &Private::postMessageFinished);
        return;
    }
}

bool GAnalytics::Private::hitOf(const QueuedMessage &message, const QByteArray &connection, GAnalytics::Hit *hit) const
{
    const qint64 age = message.time.msecsTo(clock());
    if (age > kMaxQueueTimeMs)
        return false;
    QUrlQuery query = message.query;
    addItem(query, QStringLiteral("qt"), QString::number(age));
    hit->body = query.toString(QUrl::FullyEncoded).toUtf8();

    hit->request = QNetworkRequest(QUrl(VantelSDK::DeploymentSettings::value(QStringLiteral("ga_collect_url"))));
    hit->request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    hit->request.setHeader(QNetworkRequest::UserAgentHeader, userAgent(appName, appVersion));
    hit->request.setRawHeader(QByteArrayLiteral("Connection"), connection);
    hit->request.setHeader(QNetworkRequest::ContentLengthHeader, hit->body.size());
    // A stalled peer must not stop the queue for good.
    hit->request.setTransferTimeout(transferTimeoutMs);
    return true;
}

void GAnalytics::Private::postMessageFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    reply->deleteLater();
    // A manager this client made serves one post; one handed in by the caller stays the caller's.
    if (ownsManager() && reply->manager() == networkManager) {
        networkManager->deleteLater();
        networkManager = nullptr;
    }

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 200 && status <= 299) {
        log(GAnalytics::Debug, QStringLiteral("Message sent"));
        if (!queue.isEmpty())
            queue.dequeue();
        emit postNextMessage();
        return;
    }
    log(GAnalytics::Error, QStringLiteral("Error posting message: ") + VantelSDK::loggedError(reply));
    timer->start();
    setIsSending(false);
}

GAnalytics::GAnalytics(QObject *parent)
    : QObject(parent)
    , d(new Private(this))
{
}

GAnalytics::GAnalytics(const QString &trackingID, QObject *parent)
    : GAnalytics(parent)
{
    setTrackingID(trackingID);
}

GAnalytics::~GAnalytics()
{
    // Queued hits go with the private part; its post in flight, if any, is aborted.
    delete d;
}

GAnalytics *GAnalytics::instance()
{
    // Never destroyed: its network objects must not outlive the application object.
    static GAnalytics *const client = new GAnalytics();
    return client;
}

GAnalytics::LogLevel GAnalytics::logLevel() const { return d->logLevel; }

void GAnalytics::setLogLevel(LogLevel logLevel)
{
    if (d->logLevel == logLevel)
        return;
    d->logLevel = logLevel;
    emit logLevelChanged();
}

QString GAnalytics::viewportSize() const { return d->viewportSize; }

void GAnalytics::setViewportSize(const QString &viewportSize)
{
    if (d->viewportSize == viewportSize)
        return;
    d->viewportSize = viewportSize;
    emit viewportSizeChanged();
}

QString GAnalytics::language() const { return d->language; }

void GAnalytics::setLanguage(const QString &language)
{
    if (d->language == language)
        return;
    d->language = language;
    emit languageChanged();
}

QString GAnalytics::trackingID() const { return d->trackingID; }

void GAnalytics::setTrackingID(const QString &trackingID)
{
    if (d->trackingID == trackingID)
        return;
    d->trackingID = trackingID;
    emit trackingIDChanged();
}

int GAnalytics::sendInterval() const { return d->timer->interval(); }

void GAnalytics::setSendInterval(int milliseconds)
{
    if (d->timer->interval() == milliseconds)
        return;
    d->timer->setInterval(milliseconds);
    emit sendIntervalChanged();
}

bool GAnalytics::isSending() const { return d->isSending; }

void GAnalytics::setUserId(const QString &userId)
{
    if (d->userID != userId)
        d->userID = userId;
}

void GAnalytics::setPlatform(const QString &platform)
{
    if (d->platform != platform)
        d->platform = platform;
}

void GAnalytics::setIsTest(const QString &isTest)
{
    if (d->isTest != isTest)
        d->isTest = isTest;
}

void GAnalytics::setZivivodeId(const QString &zivivodeId)
{
    if (d->zivivodeId != zivivodeId)
        d->zivivodeId = zivivodeId;
}

void GAnalytics::setNetworkAccessManager(QNetworkAccessManager *networkAccessManager)
{
    if (d->networkManager == networkAccessManager)
        return;
    if (d->ownsManager())
        d->networkManager->deleteLater();
    d->networkManager = networkAccessManager;
}

QNetworkAccessManager *GAnalytics::networkAccessManager() const { return d->networkManager; }

void GAnalytics::startSending()
{
    if (!d->isSending)
        emit d->postNextMessage();
}

QList<GAnalytics::Hit> GAnalytics::takeQueued()
{
    // The head is in flight while a post runs: it stays for that post to finish.
    QList<Hit> hits;
    const int first = d->isSending ? 1 : 0;
    while (d->queue.size() > first) {
        const Private::QueuedMessage message = d->queue.takeAt(first);
        Hit hit;
        if (d->hitOf(message, QByteArrayLiteral("close"), &hit))
            hits << hit;
    }
    return hits;
}

void GAnalytics::setTransferTimeout(int milliseconds)
{
    d->transferTimeoutMs = milliseconds;
}

void GAnalytics::setClock(const std::function<QDateTime()> &clock)
{
    d->clock = clock ? clock : [] { return QDateTime::currentDateTime(); };
}

void GAnalytics::sendScreenView(const QString &screenName, const QVariantMap &customValues)
{
    d->log(Info, QStringLiteral("ScreenView: %1").arg(screenName));
    QUrlQuery query = d->standardQuery(QStringLiteral("screenview"));
    Private::addItem(query, QStringLiteral("cd"), screenName);
    Private::addItem(query, QStringLiteral("an"), d->appName);
    Private::addItem(query, QStringLiteral("av"), d->appVersion);
    Private::addCustomValues(query, customValues);
    d->enqueue(query);
}

void GAnalytics::sendAppView(const QString &screenName, const QVariantMap &customValues)
{
    sendScreenView(screenName, customValues);
}

void GAnalytics::sendEvent(const QString &category, const QString &action, const QString &label,
                           const QVariant &value, const QVariantMap &customValues)
{
    QUrlQuery query = d->standardQuery(QStringLiteral("event"));
    Private::addItem(query, QStringLiteral("an"), d->appName);
    Private::addItem(query, QStringLiteral("av"), d->appVersion);
    Private::addItem(query, QStringLiteral("ec"), category);
    Private::addItem(query, QStringLiteral("ea"), action);
    if (!label.isEmpty())
        Private::addItem(query, QStringLiteral("el"), label);
    if (value.isValid())
        Private::addItem(query, QStringLiteral("ev"), value.toString());
    Private::addCustomValues(query, customValues);
    d->enqueue(query);
}

void GAnalytics::sendException(const QString &exceptionDescription, bool exceptionFatal, const QVariantMap &customValues)
{
    QUrlQuery query = d->standardQuery(QStringLiteral("exception"));
    Private::addItem(query, QStringLiteral("an"), d->appName);
    Private::addItem(query, QStringLiteral("av"), d->appVersion);
    Private::addItem(query, QStringLiteral("exd"), exceptionDescription);
    Private::addItem(query, QStringLiteral("exf"), exceptionFatal ? QStringLiteral("1") : QStringLiteral("0"));
    Private::addCustomValues(query, customValues);
    d->enqueue(query);
}

void GAnalytics::startSession()
{
    sendEvent(QStringLiteral("Session"), QStringLiteral("Start"), QString(), QVariant(),
              {{QStringLiteral("sc"), QStringLiteral("start")}});
}

void GAnalytics::endSession()
{
    sendEvent(QStringLiteral("Session"), QStringLiteral("End"), QString(), QVariant(),
              {{QStringLiteral("sc"), QStringLiteral("end")}});
}

#include "ganalytics.moc"
