#include "raven.h"

#include "logging/redaction.h"
#include "logging/sourcetexts.h"
#include "os/applicationend.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QHostInfo>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslError>
#include <QThread>
#include <QTimer>
#include <QUuid>

Q_LOGGING_CATEGORY(lcRaven, "Raven")

namespace {

const char kClientName[] = "Raven-Qt";
const char kClientVersion[] = "0.2";
const char kRequestIdProperty[] = "RequestIdProperty";
const char kRedirectsProperty[] = "RedirectCount";
const int kWaitForIdleMs = 2000;
// Redirects are followed this often at most, and only to the same scheme, host and port: the
// request carries the DSN's keys.
const int kMaxRedirects = 3;

QRecursiveMutex g_currentMutex;
Raven *g_current = nullptr;
std::atomic<int> g_requestCounter{0};

QString levelWord(int level)
{
    switch (level) {
    case Raven::Debug:
        return QStringLiteral("debug");
    case Raven::Info:
        return QStringLiteral("info");
    case Raven::Warning:
        return QStringLiteral("warning");
    case Raven::Error:
        return QStringLiteral("error");
    case Raven::Fatal:
        return QStringLiteral("fatal");
    default:
        qCDebug(lcRaven) << "Wrong sentry log level, default to error.";
        return QStringLiteral("error");
    }
}

QString firstIpv4Address()
{
    const auto addresses = QNetworkInterface::allAddresses();
    for (const QHostAddress &address : addresses) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
            return address.toString();
    }
    return QStringLiteral("0.0.0.0");
}

// A text as a report carries it, as the log writes it: in the source language of the launcher's
// texts, without the direction isolates that keep a path whole in a window's sentence (they only
// stand between the text and a search for it), its secrets masked.
QString reported(const QString &text)
{
    QString source = VantelSDK::sourceText(text);
    for (const ushort isolate : {0x2066, 0x2067, 0x2068, 0x2069})
        source.remove(QChar(isolate));
    return VantelSDK::redactSecrets(source);
}

QJsonObject redacted(const QJsonObject &object)
{
    QJsonObject result;
    for (auto it = object.begin(); it != object.end(); ++it)
        result.insert(it.key(), it.value().isString() ? QJsonValue(reported(it.value().toString())) : it.value());
    return result;
}

int effectivePort(const QUrl &url)
{
    return url.port(url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80);
}

bool sameOrigin(const QUrl &a, const QUrl &b)
{
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
        && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && effectivePort(a) == effectivePort(b);
}

} // namespace

Raven::Raven(QObject *parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
{
    // Never freed in the launcher: its network thread ends with the application.
    VantelSDK::ApplicationEnd::closeNetwork(m_network);
    QMutexLocker locker(&g_currentMutex);
    g_current = this;
}

Raven::~Raven()
{
    waitForIdle();
    QMutexLocker locker(&g_currentMutex);
    if (g_current == this)
        g_current = nullptr;
}

Raven *Raven::instance()
{
    QMutexLocker locker(&g_currentMutex);
    if (!g_current)
        new Raven; // becomes the current client
    return g_current;
}

bool Raven::initialize(const QString &dsn)
{
    if (dsn.isEmpty()) {
        qCDebug(lcRaven) << "Raven client is disabled.";
        return true;
    }
    const QUrl url(dsn, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return false;

    m_scheme = url.scheme();
    m_publicKey = url.userName(QUrl::FullyDecoded);
    m_secretKey = url.password(QUrl::FullyDecoded);
    m_host = url.host(QUrl::FullyDecoded);
    if (m_host.contains(QLatin1Char(':')))
        m_host = QLatin1Char('[') + m_host + QLatin1Char(']');
    const QString path = url.path(QUrl::FullyDecoded);
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    m_projectId = path.mid(slash + 1);
    m_pathPrefix = slash > 0 ? path.left(slash) : QString();
    if (url.port(80) != 80)
        m_host += QLatin1Char(':') + QString::number(url.port());

    qCDebug(lcRaven) << "Raven client is ready.";
    m_ready = true;
    return true;
}

QUrl Raven::storeUrl() const
{
    return QUrl(QStringLiteral("%1://%2%3/api/%4/store/").arg(m_scheme, m_host, m_pathPrefix, m_projectId));
}

void Raven::capture(int level, const QString &culprit, const QString &message, const QJsonObject &extra,
                    const QJsonObject &tags)
{
    Raven *client = instance();
    if (!client->isReady()) {
        qCDebug(lcRaven) << "Sentry has not been initialized succefully. Failed to send message.";
        return;
    }

    const QByteArray uuid = QUuid::createUuid().toString().toUtf8();
    QJsonObject event{
        {QStringLiteral("event_id"), QString::fromLatin1(QCryptographicHash::hash(uuid, QCryptographicHash::Md5).toHex())},
        {QStringLiteral("timestamp"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate)},
        {QStringLiteral("server_name"), QHostInfo::localHostName()},
        {QStringLiteral("user"), QJsonObject{{QStringLiteral("ip_address"), firstIpv4Address()}}},
        {QStringLiteral("level"), levelWord(level)},
        {QStringLiteral("culprit"), reported(culprit)},
        {QStringLiteral("message"), reported(message)},
        {QStringLiteral("logger"), QString::fromLatin1(kClientName)},
        {QStringLiteral("platform"), QStringLiteral("c")},
    };
    if (!tags.isEmpty())
        event.insert(QStringLiteral("tags"), redacted(tags));
    if (!extra.isEmpty())
        event.insert(QStringLiteral("extra"), redacted(extra));

    // Requests, the pending map and the counter belong to the client's thread.
    if (QThread::currentThread() == client->thread())
        client->send(event);
    else
        QMetaObject::invokeMethod(client, [client, event] { client->send(event); }, Qt::QueuedConnection);
}

void Raven::send(const QJsonObject &event)
{
    const QString clientId = QStringLiteral("%1/%2").arg(QLatin1String(kClientName), QLatin1String(kClientVersion));
    const QString auth = QStringLiteral("Sentry sentry_version=5,sentry_client=%1,sentry_timestamp=%2,sentry_key=%3,"
                                        "sentry_secret=%4")
                             .arg(clientId, QString::number(QDateTime::currentSecsSinceEpoch()), m_publicKey, m_secretKey);

    QNetworkRequest request(storeUrl());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setHeader(QNetworkRequest::UserAgentHeader, clientId);
    request.setRawHeader("X-Sentry-Auth", auth.toUtf8());
    // Redirects are judged in slotFinished.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

    const int id = ++g_requestCounter;
    m_pending.insert(id, QJsonDocument(event).toJson(QJsonDocument::Indented));
    post(request, id, 0);
}

void Raven::post(const QNetworkRequest &request, int id, int redirects)
{
    QNetworkReply *reply = m_network->post(request, m_pending.value(id));
    reply->setProperty(kRequestIdProperty, id);
    reply->setProperty(kRedirectsProperty, redirects);
    connect(reply, &QNetworkReply::finished, this, &Raven::slotFinished);
    connect(reply, &QNetworkReply::sslErrors, this, &Raven::slotSslError);
}

void Raven::slotFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    reply->deleteLater();
    bool isInt = false;
    int id = reply->property(kRequestIdProperty).toInt(&isInt);
    if (!isInt)
        id = -1;
    if (!m_pending.contains(id)) {
        if (m_pending.isEmpty() && m_waitLoop)
            m_waitLoop->quit();
        return;
    }

    QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (!target.isEmpty())
        target = reply->url().resolved(target);
    if (!target.isEmpty() && target != reply->url()) {
        const int redirects = reply->property(kRedirectsProperty).toInt();
        if (redirects < kMaxRedirects && sameOrigin(target, reply->url())) {
            QNetworkRequest request = reply->request();
            request.setUrl(target);
            post(request, id, redirects + 1);
            return;
        }
        qCDebug(lcRaven).noquote() << "Failed to send log to sentry: redirect to" << target.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery)
                                   << "not followed";
    } else {
        const QByteArray answer = reply->readAll();
        if (reply->error() != QNetworkReply::NoError)
            qCDebug(lcRaven).noquote() << QStringLiteral("Failed to send log to sentry: [%1]:").arg(int(reply->error()))
                    + QString::fromUtf8(answer);
        else
            qCDebug(lcRaven).noquote() << QStringLiteral("Sentry log ID ") + QString::fromUtf8(answer);
    }
    m_pending.remove(id);
    if (m_pending.isEmpty() && m_waitLoop)
        m_waitLoop->quit();
}

void Raven::slotSslError(const QList<QSslError> &errors)
{
    // The request carries the DSN's keys: it never goes through to an unverified peer.
    QStringList texts;
    for (const QSslError &error : errors)
        texts.append(error.errorString());
    qCWarning(lcRaven).noquote() << "Crash report not sent, TLS errors:" << texts.join(QStringLiteral("; "));
}

void Raven::waitForIdle()
{
    if (m_waitLoop) {
        qCCritical(lcRaven) << "Recursive call Raven::waitForIdle";
        return;
    }
    if (m_pending.isEmpty())
        return;

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    m_waitLoop = &loop;
    QElapsedTimer elapsed;
    elapsed.start();
    timer.start(kWaitForIdleMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    m_waitLoop = nullptr;
    if (!timer.isActive())
        qCDebug(lcRaven) << "Raven loop ended on timeout.";
    else
        qCDebug(lcRaven).noquote() << QStringLiteral("Raven client finished, took %1 ms").arg(elapsed.elapsed());
}
