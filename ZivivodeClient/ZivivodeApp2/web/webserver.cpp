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
            // After the channel's own connections: the channel has read the message, or let go of
            // the transport, by then.
            connect(transport, &QWebChannelAbstractTransport::messageReceived, this, &WebServer::onClientMessage);
            connect(transport, &QObject::destroyed, this, &WebServer::onPageLeft);
            ++m_pages;
        }
    });
}

void WebServer::onClientMessage(const QJsonObject &message)
{
    // A page that reports itself idle sets the channel looking for property changes every 50 ms,
    // whether anything changed or not, for as long as the page stays idle and after it has gone.
    // Blocking and unblocking the updates stops that timer and sends whatever is pending (also
    // what was held while no page was there); the next change of a published property starts the
    // channel's 50 ms batch again by itself.
    if (message.value(QStringLiteral("type")).toInt() != IdleMessage)
        return;
    m_channel->setBlockUpdates(true);
    m_channel->setBlockUpdates(false);
}

void WebServer::onPageLeft()
{
    // Changes batched for the page that left would go to no page at all, and the channel would
    // write each such batch (the whole games list) to the log: they wait for the next page, which
    // gets them once it says it is idle.
    if (--m_pages == 0)
        m_channel->setBlockUpdates(true);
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
