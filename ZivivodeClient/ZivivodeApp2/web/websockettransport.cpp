/*
 * Passes web channel messages through one socket: incoming text is parsed and handed on by
 * messageReceived, outgoing objects are written as compact JSON.
 */
#include "web/websockettransport.h"

#include <QJsonDocument>
#include <QWebSocket>

Q_LOGGING_CATEGORY(lcWebSocketTransport, "WebSocketTransport")

WebSocketTransport::WebSocketTransport(QWebSocket *socket)
    : QWebChannelAbstractTransport(socket)
    , m_socket(socket)
{
    connect(socket, &QWebSocket::textMessageReceived, this, &WebSocketTransport::textMessageReceived);
    // On disconnect the transport goes first, from the event loop, and its destructor then
    // schedules the socket.
    connect(socket, &QWebSocket::disconnected, this, &WebSocketTransport::deleteLater);
}

WebSocketTransport::~WebSocketTransport()
{
    // The socket is this object's parent, so deleting it directly here would destroy the transport
    // a second time.
    m_socket->deleteLater();
}

void WebSocketTransport::sendMessage(const QJsonObject &message)
{
    m_socket->sendTextMessage(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
}

void WebSocketTransport::textMessageReceived(const QString &messageData)
{
    QJsonParseError error;
    const QJsonDocument message = QJsonDocument::fromJson(messageData.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        qCWarning(lcWebSocketTransport) << "Failed to parse text message as JSON object:" << messageData;
        qCWarning(lcWebSocketTransport) << "Error is:" << error.errorString();
        return;
    }
    // Valid JSON can still be an array such as [1,2], which messageReceived cannot carry.
    if (!message.isObject()) {
        qCWarning(lcWebSocketTransport) << "Received JSON message that is not an object: " << messageData;
        return;
    }
    emit messageReceived(message.object(), this);
}
