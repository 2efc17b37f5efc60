/*
 * Accepts WebSocket connections on the loopback address, admits those with the right token and no
 * Origin, and answers their text messages. listen() builds the server on the calling thread;
 * onNewConnection() checks each socket and ties the admitted ones to onMessage(), which answers
 * before it emits requestReceived(). Refusals go through noteRefusal(), where the running state of
 * m_refusalInterval decides between logging and counting. close() ends the connections and logs
 * the count still open; listen() may be called again afterwards.
 */
#include "instance/instanceserver.h"

#include <QLoggingCategory>
#include <QTimer>
#include <QUrlQuery>
#include <QWebSocket>
#include <QWebSocketCorsAuthenticator>
#include <QWebSocketServer>

Q_DECLARE_LOGGING_CATEGORY(lcInstanceManager)

namespace ZivivodeUtils {

namespace {

const QString kShowOnTop = QStringLiteral("showOnTop");

// Goes through all bytes instead of stopping at the first difference, so the time taken does not
// tell how much of a token matched. An empty token matches nothing, not even another empty one.
bool sameToken(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size() || a.isEmpty())
        return false;
    unsigned char difference = 0;
    for (int i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return difference == 0;
}

} // namespace

InstanceServer::InstanceServer(const QString &name, const QByteArray &token, int refusalLogIntervalMs)
    : m_name(name)
    , m_token(token)
    , m_refusalInterval(new QTimer(this))
{
    // The timer is a child of this object, so moveToThread() takes it along and its timeout runs
    // on the server's thread.
    m_refusalInterval->setSingleShot(true);
    m_refusalInterval->setInterval(refusalLogIntervalMs);
    connect(m_refusalInterval, &QTimer::timeout, this, [this] {
        // While refusals go on, their count comes once per interval; after a quiet interval the
        // next one is logged at once.
        if (m_unloggedRefusals == 0)
            return;
        logRefusals();
        m_refusalInterval->start();
    });
}

quint16 InstanceServer::listen()
{
    // Created here rather than in the constructor, so that it belongs to the thread that runs
    // listen().
    if (!m_server) {
        m_server = new QWebSocketServer(m_name, QWebSocketServer::NonSecureMode, this);
        m_server->setMaxPendingConnections(8);
        // Browsers always send an Origin; the launcher's own client sends none.
        connect(m_server, &QWebSocketServer::originAuthenticationRequired, this,
                [](QWebSocketCorsAuthenticator *authenticator) { authenticator->setAllowed(authenticator->origin().isEmpty()); });
        connect(m_server, &QWebSocketServer::newConnection, this, &InstanceServer::onNewConnection);
    }
    if (!m_server->isListening() && !m_server->listen(QHostAddress::LocalHost, 0))
        qCWarning(lcInstanceManager) << "Fail to start listen websocket";
    return m_server->isListening() ? m_server->serverPort() : 0;
}

void InstanceServer::close()
{
    if (m_server)
        m_server->close();
    for (QWebSocket *socket : findChildren<QWebSocket *>()) {
        socket->abort();
        socket->deleteLater();
    }
    m_refusalInterval->stop();
    // With the timer stopped, no timeout would report the remaining count any more.
    logRefusals();
}

void InstanceServer::noteRefusal()
{
    // Five refusals within one interval give one line at once and, when it ends, one line with the
    // count 4.
    if (m_refusalInterval->isActive()) {
        ++m_unloggedRefusals;
        return;
    }
    qCWarning(lcInstanceManager) << "Refused an instance connection without the launcher's token";
    m_refusalInterval->start();
}

void InstanceServer::logRefusals()
{
    if (m_unloggedRefusals == 0)
        return;
    qCWarning(lcInstanceManager).noquote()
        << QStringLiteral("Refused %1 more instance connections without the launcher's token within %2 s")
               .arg(m_unloggedRefusals)
               .arg(m_refusalInterval->interval() / 1000.0);
    m_unloggedRefusals = 0;
}

void InstanceServer::onNewConnection()
{
    while (QWebSocket *socket = m_server->nextPendingConnection()) {
        // Makes the socket a direct child, which close() relies on to find it.
        socket->setParent(this);
        connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
        const QByteArray token = QUrlQuery(socket->requestUrl()).queryItemValue(QStringLiteral("token")).toLatin1();
        if (!socket->peerAddress().isLoopback() || !socket->origin().isEmpty() || !sameToken(token, m_token)) {
            noteRefusal();
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
            socket->deleteLater();
            continue;
        }
        socket->setMaxAllowedIncomingMessageSize(MaxMessageSize);
        socket->setMaxAllowedIncomingFrameSize(MaxMessageSize);
        connect(socket, &QWebSocket::textMessageReceived, this, &InstanceServer::onMessage);
    }
}

void InstanceServer::onMessage(const QString &message)
{
    // The socket lives on this thread, so the slot is called directly and sender() is the
    // connection to answer.
    auto *socket = qobject_cast<QWebSocket *>(sender());
    if (!message.startsWith(kShowOnTop)) {
        if (socket)
            socket->sendTextMessage(QStringLiteral("error"));
        return;
    }
    if (socket)
        socket->sendTextMessage(QStringLiteral("success"));
    // "showOnTop:abc" passes on "abc". Empty parts are kept so that "showOnTop:" gives an empty
    // text, not "showOnTop".
    emit requestReceived(message.split(QLatin1Char(':'), Qt::KeepEmptyParts).last());
}

} // namespace ZivivodeUtils
