#pragma once

#include "zivivodeapp_export.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class QTimer;
class QWebSocketServer;

namespace ZivivodeUtils {

// The first launcher's end of the single-instance channel. It lives on a thread of its own, so
// that a request is answered at once however busy the GUI thread is: a connection from 127.0.0.1
// without an Origin and with the launcher's token may send one text message of at most 4096 bytes;
// "showOnTop..." is answered "success" and passed on as requestReceived (the text after the last
// ":"), any other text "error". Everything else is refused and closed. Refusals are logged at most
// once per interval: the first at once, those that follow within the interval as one line with
// their count when it ends, so that nobody can fill the log with connections.
class ZIVIVODEAPP_EXPORT InstanceServer : public QObject
{
    Q_OBJECT

public:
    InstanceServer(const QString &name, const QByteArray &token, int refusalLogIntervalMs = RefusalLogIntervalMs);

    // Listens on 127.0.0.1, on a port the system chooses; the port, 0 when it cannot. Call on the
    // server's thread.
    Q_INVOKABLE quint16 listen();
    // Stops listening and drops the connections. Call on the server's thread.
    Q_INVOKABLE void close();

    static constexpr quint64 MaxMessageSize = 4096;
    static constexpr int RefusalLogIntervalMs = 60000;

signals:
    // Emitted on the server's thread once the request has been answered.
    void requestReceived(const QString &gameId);

private:
    void onNewConnection();
    void onMessage(const QString &message);
    void noteRefusal();
    void logRefusals();

    QString m_name;
    QByteArray m_token;
    QWebSocketServer *m_server = nullptr;
    QTimer *m_refusalInterval;
    int m_unloggedRefusals = 0;
};

} // namespace ZivivodeUtils
