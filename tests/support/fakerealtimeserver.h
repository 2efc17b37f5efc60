#pragma once

// FakeRealtimeServer: a WebSocket server on 127.0.0.1 for the real-time channel's tests, listening
// on a free port from construction.
//
//   ZivivodeTest::FakeRealtimeServer server;
//   ... answer the credentials request with {"connect_url": server.url("/rts").toString()} ...
//   QVERIFY(server.waitForClients(1));
//   server.sendUpdate({{"update_type", "hello"}}, "a1", "10:00");
//   server.dropClients();                       // the client sees the connection drop
//   QCOMPARE(server.handshakes().last().query(), QStringLiteral("tag=a1&time=10%3A00"));
//
// A QWebSocketServer does the WebSocket work; a plain responder in front of it reads each opening
// request first, records it, and answers it with 400 itself when told to. Handshakes refused with
// 403 are the QWebSocketServer's own refusal of the origin. With a certificate and key the server
// speaks TLS (wss) on the same port.
//
// Lives on the thread that made it; that thread must run its event loop.

#include "testwaits.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QUrl>
#include <QVariantMap>

class QTcpServer;
class QTcpSocket;
class QWebSocket;
class QWebSocketServer;

namespace ZivivodeTest {

// One opening request as it came (refused ones included).
struct RealtimeHandshake
{
    QByteArray method;
    QString target; // path and query as sent, percent-encoded
    QList<QPair<QByteArray, QByteArray>> headers;
    int answeredStatus = 0; // 400 when the responder refused it; 0 when handed to the WebSocket server

    QString path() const;
    QString query() const;
    QByteArray header(const QByteArray &name) const;
};

class FakeRealtimeServer : public QObject
{
    Q_OBJECT

public:
    explicit FakeRealtimeServer(QObject *parent = nullptr);
    // wss with this identity.
    FakeRealtimeServer(const QSslCertificate &certificate, const QSslKey &key, QObject *parent = nullptr);
    ~FakeRealtimeServer() override;

    bool isListening() const;
    quint16 port() const;
    // "ws://127.0.0.1:<port>" (or "wss://") followed by `pathAndQuery`.
    QUrl url(const QString &pathAndQuery = QStringLiteral("/rts")) const;

    // How the following opening requests are answered: 101 (accepted), 403 (origin refused by the
    // WebSocket server) or 400 (refused by the responder in front).
    void setHandshakeStatus(int status);

    QList<RealtimeHandshake> handshakes() const { return m_handshakes; }
    bool waitForHandshakes(int count, int timeoutMs = ZivivodeTest::EventTimeout);

    // Clients whose handshake completed and that are still open.
    int clientCount() const;
    bool waitForClients(int count, int timeoutMs = ZivivodeTest::EventTimeout);
    // The request URL of each open client, oldest first.
    QList<QUrl> clientUrls() const;

    // Sends a text frame to every open client; the number of clients reached.
    int sendText(const QString &text);
    // Sends {"tag", "time", "update"} to every open client.
    int sendUpdate(const QVariantMap &update, const QString &tag = QStringLiteral("t1"),
                   const QString &time = QStringLiteral("2026-01-01T00:00:00Z"));
    // Ends every client's connection without a closing handshake, as a network failure would.
    void dropClients();
    // Closes every client's connection properly (close frame, code 1000).
    void closeClients();

signals:
    void clientConnected(const QUrl &requestUrl);
    void clientDisconnected();
    void handshakeReceived(const ZivivodeTest::RealtimeHandshake &handshake);

private:
    class Front;

    void setUp();
    void onIncoming(QTcpSocket *socket);
    void onOpeningData(QTcpSocket *socket);
    void onNewClient();

    Front *m_front = nullptr;
    QWebSocketServer *m_server = nullptr;
    bool m_tls = false;
    QSslCertificate m_certificate;
    QSslKey m_key;
    int m_handshakeStatus = 101;
    QList<RealtimeHandshake> m_handshakes;
    QList<QPointer<QWebSocket>> m_clients;
};

} // namespace ZivivodeTest

Q_DECLARE_METATYPE(ZivivodeTest::RealtimeHandshake)
