#pragma once

#include "zivivodeapp_export.h"

#include <QJsonObject>
#include <QLoggingCategory>
#include <QWebChannelAbstractTransport>

class QWebSocket;

ZIVIVODEAPP_EXPORT Q_DECLARE_LOGGING_CATEGORY(lcWebSocketTransport)

// The web channel's transport over one WebSocket: JSON objects as text frames. Frames that are not
// JSON objects are logged and dropped. A child of its socket; gone when the socket disconnects.
class ZIVIVODEAPP_EXPORT WebSocketTransport : public QWebChannelAbstractTransport
{
    Q_OBJECT

public:
    explicit WebSocketTransport(QWebSocket *socket);
    ~WebSocketTransport() override;

public slots:
    void sendMessage(const QJsonObject &message) override;

private slots:
    void textMessageReceived(const QString &messageData);

private:
    QWebSocket *m_socket;
};
