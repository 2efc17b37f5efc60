#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QWebSocketServer;

namespace ZivivodeUtils {

// The first launcher's end of the single-instance channel. It lives on a thread of its own, so
// that a request is answered at once however busy the GUI thread is: a connection from 127.0.0.1
// without an Origin and with the launcher's token may send one text message of at most 4096 bytes;
// "showOnTop..." is answered "success" and passed on as requestReceived (the text after the last
// ":"), any other text "error". Everything else is refused and closed.
class InstanceServer : public QObject
{
    Q_OBJECT

public:
    InstanceServer(const QString &name, const QByteArray &token);

    // Listens on 127.0.0.1, on a port the system chooses; the port, 0 when it cannot. Call on the
    // server's thread.
    Q_INVOKABLE quint16 listen();
    // Stops listening and drops the connections. Call on the server's thread.
    Q_INVOKABLE void close();

    static constexpr quint64 MaxMessageSize = 4096;

signals:
    // Emitted on the server's thread once the request has been answered.
    void requestReceived(const QString &gameId);

private:
    void onNewConnection();
    void onMessage(const QString &message);

    QString m_name;
    QByteArray m_token;
    QWebSocketServer *m_server = nullptr;
};

} // namespace ZivivodeUtils
