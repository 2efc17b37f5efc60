#pragma once

#include "zivivodeapp_export.h"

#include <QLoggingCategory>
#include <QObject>

class QJsonObject;
class QWebChannel;
class QWebSocketServer;

ZIVIVODEAPP_EXPORT Q_DECLARE_LOGGING_CATEGORY(lcWebServer)

// The home page's web channel on a WebSocket server at 127.0.0.1. Only pages whose Origin is
// "file://" (the unpacked home page) may connect; every other origin is refused with HTTP 403, so
// no web site can drive the launcher through it.
class ZIVIVODEAPP_EXPORT WebServer : public QObject
{
    Q_OBJECT

public:
    static const QString AllowedOrigin;

    explicit WebServer(QObject *parent = nullptr);

    // Listens on ConfigManager::startPageDebugPort() (0: a free port); emits serverPortChanged with
    // the port, 0 when listening failed.
    void start();
    void registerObject(const QString &name, QObject *object);
    int port() const;

signals:
    void serverPortChanged(int port);

private:
    // The web channel protocol's message by which a page says it has handled the last updates.
    static constexpr int IdleMessage = 4;

    void onClientMessage(const QJsonObject &message);
    void onPageLeft();

    QWebSocketServer *m_server;
    QWebChannel *m_channel;
    // Pages connected now.
    int m_pages = 0;
};
