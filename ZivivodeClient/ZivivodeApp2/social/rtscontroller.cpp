#include "rtscontroller.h"

#include "app/launcherend.h"
#include "social/socialurls.h"

#include "config/urlsmanager.h"
#include "core/vapplication.h"
#include "logging/loggederror.h"
#include "logging/redaction.h"
#include "network/vnetworkaccessmanager.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QUrl>

#include <algorithm>

Q_LOGGING_CATEGORY(logCatRTS, "logCatRTS")

namespace {

const int CredentialsTimeoutMs = 30000;
const int LoggedFrameLength = 200;

RTSController *g_instance = nullptr;

// A frame or reply shortened for a log line, without secrets.
QString excerpt(const QString &text)
{
    const QString shortened = text.size() > LoggedFrameLength ? text.left(LoggedFrameLength) + QStringLiteral("...") : text;
    return VantelSDK::redactSecrets(shortened);
}

// A JSON value as text: strings as they are, numbers and booleans written out.
QString asText(const QJsonValue &value)
{
    return value.isString() ? value.toString() : value.toVariant().toString();
}

// Whether the socket's error text names this HTTP status (the handshake's answer), as a whole
// number, so that a port such as 40312 is not taken for it. QWebSocket names most statuses
// ("Unhandled http status code: 403 (Forbidden)."), but reports a 400 without a version header as
// "Unknown error condition encountered".
bool hasStatus(const QString &text, int status)
{
    if (status == 400 && text.contains(QLatin1String("Unknown error condition encountered")))
        return true;
    return text.contains(QRegularExpression(QStringLiteral("(?<!\\d)%1(?!\\d)").arg(status)));
}

} // namespace

RTSController *RTSController::instance()
{
    if (!g_instance) {
        g_instance = new RTSController;
        // Destroyed with the application object, while the event loop's objects still exist.
        qAddPostRoutine(destroyInstance);
    }
    return g_instance;
}

void RTSController::destroyInstance()
{
    delete g_instance;
    g_instance = nullptr;
}

RTSController::RTSController()
    : QObject(nullptr)
{
    replaceSocket();

    m_retryTimer.setSingleShot(true);
    connect(&m_retryTimer, &QTimer::timeout, this, &RTSController::reinitConnection);
    m_resumeTimer.setSingleShot(true);
    connect(&m_resumeTimer, &QTimer::timeout, this, [this] {
        if (m_closingByRequest || m_state != State::ResumeWait)
            return;
        m_state = State::Resuming;
        openSocket(resumeAddress(m_connectUrl, m_tag, m_time));
    });

    subscribeOwnUpdates();
}

RTSController::~RTSController()
{
    if (m_rtsConnected)
        closeConnection();
    if (m_socket)
        m_socket->disconnect(this);
}

void RTSController::replaceSocket()
{
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
        m_socket->deleteLater();
    }
    // A fresh socket per connection: a QWebSocket keeps the text of its last handshake failure
    // for good, and a later failure would be read with it.
    m_socket = new QWebSocket(QString(), QWebSocketProtocol::Version13, this);
    connect(m_socket, &QWebSocket::connected, this, &RTSController::onSocketConnected);
    connect(m_socket, &QWebSocket::disconnected, this, &RTSController::reinitSession);
    connect(m_socket, &QWebSocket::textMessageReceived, this, &RTSController::onHaveNewUpdate);
    connect(m_socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this,
            &RTSController::onSocketError);
    connect(m_socket, &QWebSocket::sslErrors, this, [](const QList<QSslError> &errors) {
        for (const QSslError &error : errors)
            qCDebug(logCatRTS).noquote() << "RTS certificate not accepted:" << error.errorString();
    });
}

void RTSController::subscribeOwnUpdates()
{
    subscribeToUpdate(QStringLiteral("hello"), this, [](const QVariant &) { qCDebug(logCatRTS) << "Hello from RTS"; });
    subscribeToUpdate(QStringLiteral("session_connected"), this,
                      [](const QVariant &) { qCDebug(logCatRTS) << "Rts session connected"; });
    m_ownSubscribed = true;
}

void RTSController::setRetryDelays(int firstMs, int maximumMs)
{
    m_firstRetryDelayMs = qMax(0, firstMs);
    m_maximumRetryDelayMs = qMax(m_firstRetryDelayMs, maximumMs);
    m_nextRetryDelayMs = m_firstRetryDelayMs;
}

void RTSController::setResumeDelayLimit(int limitMs)
{
    m_resumeDelayLimitMs = qMax(1, limitMs);
}

QString RTSController::resumeAddress(const QString &connectUrl, const QString &tag, const QString &time)
{
    return Social::withQueryItems(connectUrl, {{QStringLiteral("tag"), tag}, {QStringLiteral("time"), time}});
}

void RTSController::setRtsConnected(bool rtsConnected)
{
    if (m_rtsConnected == rtsConnected)
        return;
    m_rtsConnected = rtsConnected;
    emit rtsConnectedChanged(m_rtsConnected);
}

void RTSController::setAccessKey(QString key)
{
    m_accessKey = key;
}

QString RTSController::sessionId()
{
    return m_sessionId;
}

// --- subscriptions ----------------------------------------------------------------------------

void RTSController::subscribeToUpdate(const QString &updateType, updateFunction func)
{
    m_subscriptions[updateType].append(Subscriber{std::move(func), nullptr, false, ++m_lastSubscriberId});
}

void RTSController::subscribeToUpdate(const QString &updateType, QObject *context, updateFunction func)
{
    if (!context)
        return;
    // The controller's own subscribers go with it; its destroyed() comes after its members.
    if (context != this && !m_watchedContexts.contains(context)) {
        m_watchedContexts.insert(context);
        connect(context, &QObject::destroyed, this, [this](QObject *gone) { unsubscribe(gone); });
    }
    m_subscriptions[updateType].append(Subscriber{std::move(func), context, true, ++m_lastSubscriberId});
}

void RTSController::unsubscribe(QObject *context)
{
    for (auto it = m_subscriptions.begin(); it != m_subscriptions.end();) {
        QVector<Subscriber> &subscribers = it.value();
        subscribers.erase(std::remove_if(subscribers.begin(), subscribers.end(),
                                         [context](const Subscriber &s) {
                                             return s.hasContext && (s.context == context || !s.context);
                                         }),
                          subscribers.end());
        it = subscribers.isEmpty() ? m_subscriptions.erase(it) : std::next(it);
    }
    if (context && m_watchedContexts.remove(context))
        disconnect(context, &QObject::destroyed, this, nullptr);
    if (context == this)
        m_ownSubscribed = false;
}

void RTSController::clearSubscriptions()
{
    m_subscriptions.clear();
    for (QObject *context : qAsConst(m_watchedContexts))
        disconnect(context, &QObject::destroyed, this, nullptr);
    m_watchedContexts.clear();
    m_ownSubscribed = false;
}

int RTSController::subscriberCount(const QString &updateType) const
{
    int count = 0;
    for (const Subscriber &subscriber : m_subscriptions.value(updateType))
        count += !subscriber.hasContext || subscriber.context ? 1 : 0;
    return count;
}

void RTSController::execute(QString updateType, QVariant params)
{
    const QVector<Subscriber> subscribers = m_subscriptions.value(updateType);
    if (subscribers.isEmpty()) {
        qCDebug(logCatRTS) << "Can't found method for processing" << updateType;
        return;
    }
    // The one subscribed last runs first. A subscriber may change the subscriptions: those dropped
    // meanwhile are not called.
    for (int i = subscribers.size() - 1; i >= 0; --i) {
        const Subscriber &subscriber = subscribers.at(i);
        if (subscriber.hasContext && !subscriber.context)
            continue;
        if (!isSubscribed(updateType, subscriber.id))
            continue;
        const QVariant copy = params;
        subscriber.func(copy);
    }
}

bool RTSController::isSubscribed(const QString &updateType, quint64 id) const
{
    const auto it = m_subscriptions.constFind(updateType);
    if (it == m_subscriptions.constEnd())
        return false;
    return std::any_of(it->cbegin(), it->cend(), [id](const Subscriber &s) { return s.id == id; });
}

// --- session ----------------------------------------------------------------------------------

void RTSController::initConnection()
{
    m_nextRetryDelayMs = m_firstRetryDelayMs;
    requestCredentials();
}

void RTSController::reinitConnection()
{
    requestCredentials();
}

void RTSController::requestCredentials()
{
    if (!LauncherEnd::instance()->track(this, "the real-time session", [this] { dropSession(); }))
        return;
    m_closingByRequest = false;
    m_retryTimer.stop();
    m_resumeTimer.stop();
    abortCredentialsRequest();
    if (!m_ownSubscribed)
        subscribeOwnUpdates();
    if (m_accessKey.isEmpty()) {
        qCDebug(logCatRTS) << "Can't connect to RTS, access key is empty";
        m_state = State::Idle;
        return;
    }

    // Whatever the socket still does belongs to an earlier session.
    m_state = State::Requesting;
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->close(QWebSocketProtocol::CloseCodeNormal);
    setRtsConnected(false);

    const QString address = VantelSDK::VApplication::instance().urlsManager()->initRtsUrl();
    QNetworkRequest request{QUrl(address)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setTransferTimeout(CredentialsTimeoutMs);
    const QJsonObject body{{QStringLiteral("auth_token"), m_accessKey}, {QStringLiteral("client"), QStringLiteral("zivivode")}};
    m_credentialsReply = VantelSDK::VNetworkAccessManager::getManager()->post(request, QJsonDocument(body).toJson(QJsonDocument::Indented));
    connect(m_credentialsReply.data(), &QNetworkReply::finished, this, &RTSController::onRTSCredentialsReturned);
}

void RTSController::abortCredentialsRequest()
{
    if (!m_credentialsReply)
        return;
    QNetworkReply *reply = m_credentialsReply.data();
    m_credentialsReply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void RTSController::scheduleRetry()
{
    m_state = State::RetryWait;
    qCDebug(logCatRTS) << "New RTS credentials in" << m_nextRetryDelayMs << "ms";
    m_retryTimer.start(m_nextRetryDelayMs);
    m_nextRetryDelayMs = qMin(m_maximumRetryDelayMs, m_nextRetryDelayMs * 2);
}

void RTSController::onRTSCredentialsReturned()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    reply->deleteLater();
    if (reply != m_credentialsReply)
        return;
    m_credentialsReply = nullptr;

    const QJsonDocument document = QJsonDocument::fromJson(reply->readAll());
    const QJsonObject object = document.object();
    if (object.contains(QStringLiteral("error"))) {
        const QJsonObject error = object.value(QStringLiteral("error")).toObject();
        qCDebug(logCatRTS).noquote() << "Have error on init RTS step" << error.value(QStringLiteral("code")).toDouble()
                                     << excerpt(error.value(QStringLiteral("exception")).toString())
                                     << excerpt(error.value(QStringLiteral("message")).toString());
        scheduleRetry();
        return;
    }
    if (!document.isObject()) {
        qCDebug(logCatRTS).noquote() << "RTS credentials request failed:"
                                     << reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()
                                     << excerpt(VantelSDK::loggedError(reply));
        scheduleRetry();
        return;
    }
    const QString connectUrl = asText(object.value(QStringLiteral("connect_url")));
    const QUrl url(connectUrl, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (connectUrl.isEmpty() || !url.isValid() || (scheme != QLatin1String("ws") && scheme != QLatin1String("wss"))) {
        qCDebug(logCatRTS).noquote() << "RTS credentials hold no WebSocket address:" << excerpt(connectUrl);
        scheduleRetry();
        return;
    }
    createSession(connectUrl, asText(object.value(QStringLiteral("session"))));
}

void RTSController::createSession(QString connectUrl, QString sessionId)
{
    m_connectUrl = connectUrl;
    m_sessionId = sessionId;
    m_tag.clear();
    m_time.clear();
    m_state = State::Connecting;
    openSocket(m_connectUrl);
}

void RTSController::openSocket(const QString &address)
{
    // The process's TLS configuration as it is now (the deployment's trusted certificate
    // included); peers are verified.
    replaceSocket();
    m_socket->setSslConfiguration(QSslConfiguration::defaultConfiguration());
    m_socket->open(QUrl(address, QUrl::TolerantMode));
}

void RTSController::onSocketConnected()
{
    if (m_state != State::Connecting && m_state != State::Resuming)
        return;
    m_state = State::Connected;
    m_nextRetryDelayMs = m_firstRetryDelayMs;
    qCDebug(logCatRTS) << "RTS session started";
    setRtsConnected(true);
}

void RTSController::onSocketError(QAbstractSocket::SocketError error)
{
    const QString text = m_socket->errorString();
    if (m_state == State::Idle || m_closingByRequest) {
        qCDebug(logCatRTS).noquote() << "RTS socket after close:" << error << text;
        return;
    }
    // A connected session that fails ends in a drop (reinitSession); the handshake's status
    // matters only while a session opens.
    const bool opening = m_state == State::Connecting || m_state == State::Resuming;
    if (!opening) {
        qCDebug(logCatRTS).noquote() << "RTS socket error" << error << text << m_socket->error();
        return;
    }
    if (hasStatus(text, 403)) {
        qCDebug(logCatRTS).noquote() << "Need open new connection" << text;
        endSession();
        setRtsConnected(false);
        scheduleRetry();
        return;
    }
    if (hasStatus(text, 400)) {
        qCDebug(logCatRTS) << "Error: Session already opened.";
        m_state = State::Failed;
        return;
    }
    qCDebug(logCatRTS).noquote() << "RTS socket error" << error << text << m_socket->error();
    if (m_state == State::Resuming) {
        // The service is not back yet: the same session is tried again later.
        m_state = State::ResumeWait;
        m_resumeTimer.start(m_nextRetryDelayMs);
        m_nextRetryDelayMs = qMin(m_maximumRetryDelayMs, m_nextRetryDelayMs * 2);
    } else if (m_state == State::Connecting) {
        m_state = State::Failed;
    }
}

void RTSController::onHaveNewUpdate(QString updateText)
{
    if (m_state != State::Connected)
        return;
    const QJsonDocument document = QJsonDocument::fromJson(updateText.toUtf8());
    const QJsonObject frame = document.object();
    if (!document.isObject()) {
        qCDebug(logCatRTS).noquote() << "RTS frame is not a JSON object:" << excerpt(updateText);
    } else {
        QStringList missing;
        for (const char *key : {"tag", "time"}) {
            if (!frame.contains(QLatin1String(key)))
                missing << QLatin1String(key);
        }
        if (!frame.value(QStringLiteral("update")).toObject().contains(QStringLiteral("update_type")))
            missing << QStringLiteral("update_type");
        if (!missing.isEmpty())
            qCDebug(logCatRTS).noquote() << "RTS frame without" << missing.join(QStringLiteral(", ")) << ":" << excerpt(updateText);
    }
    m_tag = asText(frame.value(QStringLiteral("tag")));
    m_time = asText(frame.value(QStringLiteral("time")));
    const QVariantMap update = frame.value(QStringLiteral("update")).toObject().toVariantMap();
    execute(update.value(QStringLiteral("update_type")).toString(), update);
}

void RTSController::reinitSession()
{
    if (m_closingByRequest || m_state != State::Connected)
        return;
    setRtsConnected(false);
    m_state = State::ResumeWait;
    const int delay = int(QRandomGenerator::global()->bounded(quint32(m_resumeDelayLimitMs)));
    qCDebug(logCatRTS) << "RTS connection dropped, resuming in" << delay << "ms";
    m_resumeTimer.start(delay);
}

void RTSController::endSession()
{
    m_retryTimer.stop();
    m_resumeTimer.stop();
    abortCredentialsRequest();
    m_connectUrl.clear();
    m_sessionId.clear();
    m_tag.clear();
    m_time.clear();
    m_state = State::Idle;
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->close(QWebSocketProtocol::CloseCodeNormal);
}

void RTSController::closeConnection()
{
    m_closingByRequest = true;
    m_accessKey.clear();
    endSession();
    setRtsConnected(false);
}

void RTSController::deinitConnection()
{
    if (m_rtsConnected) {
        closeConnection();
    } else {
        // Nothing pending survives a log-out; the key and the last addresses stay.
        dropSession();
    }
    clearSubscriptions();
}

void RTSController::dropSession()
{
    m_closingByRequest = true;
    m_retryTimer.stop();
    m_resumeTimer.stop();
    abortCredentialsRequest();
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->abort();
    m_state = State::Idle;
}
