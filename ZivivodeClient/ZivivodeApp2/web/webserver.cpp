#include "web/webserver.h"

#include "web/websockettransport.h"

#include "config/configmanager.h"
#include "core/vapplication.h"

#include <QHostAddress>
#include <QJsonObject>
#include <QWebChannel>
#include <QWebSocket>
#include <QWebSocketCorsAuthenticator>
#include <QWebSocketServer>

Q_LOGGING_CATEGORY(lcWebServer, "WebServer")

const QString WebServer::AllowedOrigin = QStringLiteral("file://");

WebServer::WebServer(QObject *parent)
    : QObject(parent)
    , m_server(new QWebSocketServer(QStringLiteral("Zivivode websoket server"), QWebSocketServer::NonSecureMode, this))
    , m_channel(new QWebChannel(this))
{
    connect(m_server, &QWebSocketServer::originAuthenticationRequired, this,
            [](QWebSocketCorsAuthenticator *authenticator) {
                const bool allowed = authenticator->origin() == AllowedOrigin;
                if (!allowed)
                    qCWarning(lcWebServer) << "Refused a web channel connection from the origin" << authenticator->origin();
                authenticator->setAllowed(allowed);
            });
    connect(m_server, &QWebSocketServer::newConnection, this, [this] {
        while (QWebSocket *socket = m_server->nextPendingConnection()) {
            auto *transport = new WebSocketTransport(socket);
            m_channel->connectTo(transport);
            // After the channel's own connection: the channel has read the message by then.
            connect(transport, &QWebChannelAbstractTransport::messageReceived, this, &WebServer::onClientMessage);
        }
    });
}

void WebServer::onClientMessage(const QJsonObject &message)
{
    // A page that reports itself idle sets the channel looking for property changes every 50 ms,
    // whether anything changed or not, for as long as the page stays idle and after it has gone.
    // Blocking and unblocking the updates stops that timer and sends whatever is pending; the
    // next change of a published property starts the channel's 50 ms batch again by itself.
    if (message.value(QStringLiteral("type")).toInt() != IdleMessage || m_channel->blockUpdates())
        return;
    m_channel->setBlockUpdates(true);
    m_channel->setBlockUpdates(false);
}

void WebServer::start()
{
    const VantelSDK::ConfigManager *config = VantelSDK::VApplication::instance().configManager();
    const quint16 port = static_cast<quint16>(config ? config->startPageDebugPort() : 0);
    if (!m_server->listen(QHostAddress::LocalHost, port))
        qCWarning(lcWebServer) << "The web channel cannot listen:" << m_server->errorString();
    emit serverPortChanged(this->port());
}

int WebServer::port() const
{
    return m_server->isListening() ? m_server->serverPort() : 0;
}

void WebServer::registerObject(const QString &name, QObject *object)
{
    m_channel->registerObject(name, object);
}
