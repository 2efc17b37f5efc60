/*
 * Listens on a loopback port, peeks at each opening HTTP request until its header block is
 * complete, then either refuses it with 400 or passes the socket, request still unread, to a
 * QWebSocketServer. A connection travels from Front through onIncoming() and onOpeningData() to
 * onNewClient(), which fills the client list that the sending and closing functions walk. The
 * status set for handshakes is read while a request is being handled, so set it before the client
 * connects. The waiting functions run the event loop of the calling thread, which has to be the
 * server's own thread for anything to arrive.
 */
#include "fakerealtimeserver.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSslSocket>
#include <QTcpServer>
#include <QWebSocket>
#include <QWebSocketCorsAuthenticator>
#include <QWebSocketServer>

#include <functional>

namespace ZivivodeTest {

namespace {

// Tested only while the end of the headers is still missing; a request whose headers are already
// complete is not measured against it.
const int MaximumOpeningRequest = 64 * 1024;

// The condition is tested before the deadline, so one that already holds succeeds even with a
// timeout of 0.
bool waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        // Socket events are delivered here; without this the state that `done` looks at would not
        // change on this thread.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

} // namespace

// "/rts?tag=a1" gives "/rts"; a target without a question mark is returned whole.
QString RealtimeHandshake::path() const
{
    const int question = target.indexOf(QLatin1Char('?'));
    return question < 0 ? target : target.left(question);
}

// "/rts?tag=a1" gives "tag=a1", still percent-encoded. The result is empty both without a question
// mark and with nothing after it.
QString RealtimeHandshake::query() const
{
    const int question = target.indexOf(QLatin1Char('?'));
    return question < 0 ? QString() : target.mid(question + 1);
}

// The first header of that name wins, whatever its case. A missing header and one with an empty
// value both give an empty result.
QByteArray RealtimeHandshake::header(const QByteArray &name) const
{
    for (const auto &header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return header.second;
    }
    return QByteArray();
}

// Accepts the TCP connections (and their TLS) and hands each to the server.
class FakeRealtimeServer::Front : public QTcpServer
{
public:
    explicit Front(FakeRealtimeServer *owner)
        : QTcpServer(owner)
        , m_owner(owner)
    {
    }

protected:
    // Builds the socket itself, so QTcpServer's own queue of pending connections stays unused.
    void incomingConnection(qintptr descriptor) override
    {
        QTcpSocket *socket;
        if (m_owner->m_tls) {
            auto *secure = new QSslSocket(m_owner);
            secure->setSocketDescriptor(descriptor);
            // The identity must be in place before startServerEncryption() begins the handshake.
            secure->setLocalCertificate(m_owner->m_certificate);
            secure->setPrivateKey(m_owner->m_key);
            secure->setPeerVerifyMode(QSslSocket::VerifyNone);
            // A client that refuses the certificate ends the handshake; nothing to do here.
            connect(secure, QOverload<const QList<QSslError> &>::of(&QSslSocket::sslErrors), secure,
                    [](const QList<QSslError> &) {});
            secure->startServerEncryption();
            socket = secure;
        } else {
            socket = new QTcpSocket(m_owner);
            socket->setSocketDescriptor(descriptor);
        }
        // Handed over while TLS may still be negotiating: QSslSocket announces readyRead for
        // decrypted data, so onOpeningData() sees plain HTTP in both modes.
        m_owner->onIncoming(socket);
    }

private:
    FakeRealtimeServer *m_owner;
};

FakeRealtimeServer::FakeRealtimeServer(QObject *parent)
    : QObject(parent)
{
    setUp();
}

FakeRealtimeServer::FakeRealtimeServer(const QSslCertificate &certificate, const QSslKey &key, QObject *parent)
    : QObject(parent)
    , m_tls(true)
    , m_certificate(certificate)
    , m_key(key)
{
    setUp();
}

FakeRealtimeServer::~FakeRealtimeServer()
{
    // Cut while m_clients still exists, so that no disconnected handler edits the list or emits
    // clientDisconnected during destruction.
    for (const QPointer<QWebSocket> &client : qAsConst(m_clients)) {
        if (client)
            client->disconnect(this);
    }
}

void FakeRealtimeServer::setUp()
{
    qRegisterMetaType<ZivivodeTest::RealtimeHandshake>();
    // Non-secure even for wss, since Front's socket has already removed the TLS. This server is
    // not told to listen; its connections come from onOpeningData().
    m_server = new QWebSocketServer(QStringLiteral("fake-realtime"), QWebSocketServer::NonSecureMode, this);
    connect(m_server, &QWebSocketServer::originAuthenticationRequired, this,
            [this](QWebSocketCorsAuthenticator *authenticator) { authenticator->setAllowed(m_handshakeStatus != 403); });
    connect(m_server, &QWebSocketServer::newConnection, this, &FakeRealtimeServer::onNewClient);
    m_front = new Front(this);
    // Comes last, when m_server is ready to take connections. No port is given, so the system
    // picks a free one; a failure shows in isListening().
    m_front->listen(QHostAddress::LocalHost);
}

bool FakeRealtimeServer::isListening() const
{
    return m_front->isListening();
}

quint16 FakeRealtimeServer::port() const
{
    return m_front->serverPort();
}

QUrl FakeRealtimeServer::url(const QString &pathAndQuery) const
{
    // The path goes in last: a later arg() would take an encoded "%3A" in it for a place marker.
    return QUrl(QStringLiteral("%1://127.0.0.1:%2%3")
                    .arg(m_tls ? QStringLiteral("wss") : QStringLiteral("ws"))
                    .arg(port())
                    .arg(pathAndQuery));
}

// Clients already connected are not affected. Values other than 400 and 403 let the handshake go
// on.
void FakeRealtimeServer::setHandshakeStatus(int status)
{
    m_handshakeStatus = status;
}

void FakeRealtimeServer::onIncoming(QTcpSocket *socket)
{
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onOpeningData(socket); });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}

// May run several times for one request. Peeking leaves the bytes in the socket, so each call sees
// the request from its start and the WebSocket server can still read it whole.
void FakeRealtimeServer::onOpeningData(QTcpSocket *socket)
{
    const QByteArray head = socket->peek(socket->bytesAvailable());
    const int end = head.indexOf("\r\n\r\n");
    if (end < 0) {
        // An endless request is cut off here and does not appear in handshakes().
        if (head.size() > MaximumOpeningRequest)
            socket->abort();
        return;
    }
    // Needed before the hand-over: the readyRead announced again below would otherwise lead back
    // here and record the request twice.
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);

    RealtimeHandshake handshake;
    const QList<QByteArray> lines = head.left(end).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    handshake.method = requestLine.value(0);
    handshake.target = QString::fromLatin1(requestLine.value(1));
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const int colon = line.indexOf(':');
        if (colon > 0)
            handshake.headers.append(qMakePair(line.left(colon).trimmed(), line.mid(colon + 1).trimmed()));
    }

    if (m_handshakeStatus == 400) {
        handshake.answeredStatus = 400;
        socket->readAll();
        socket->write("HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        // Closes after the pending answer is written, unlike abort(), which would discard it.
        socket->disconnectFromHost();
    } else {
        // The WebSocket server reads the request itself; it waits for data, so the data already
        // here is announced again.
        m_server->handleConnection(socket);
        QMetaObject::invokeMethod(socket, "readyRead", Qt::QueuedConnection);
    }
    m_handshakes.append(handshake);
    emit handshakeReceived(handshake);
}

void FakeRealtimeServer::onNewClient()
{
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (QWebSocket *client = m_server->nextPendingConnection()) {
        client->setParent(this);
        m_clients.append(client);
        connect(client, &QWebSocket::disconnected, this, [this, client] {
            // Removed before the signal, so a receiver of clientDisconnected no longer finds it in
            // the list. Deletion is deferred because the client is still emitting.
            m_clients.removeAll(client);
            client->deleteLater();
            emit clientDisconnected();
        });
        emit clientConnected(client->requestUrl());
    }
}

// Counts since construction, refused requests included, so a test waiting for a reconnect asks for
// one more than before.
bool FakeRealtimeServer::waitForHandshakes(int count, int timeoutMs)
{
    return waitUntil([this, count] { return m_handshakes.size() >= count; }, timeoutMs);
}

int FakeRealtimeServer::clientCount() const
{
    int open = 0;
    // A closing client stays in the list until it has disconnected, hence the check of its state.
    for (const QPointer<QWebSocket> &client : m_clients)
        open += client && client->state() == QAbstractSocket::ConnectedState ? 1 : 0;
    return open;
}

bool FakeRealtimeServer::waitForClients(int count, int timeoutMs)
{
    return waitUntil([this, count] { return clientCount() >= count; }, timeoutMs);
}

QList<QUrl> FakeRealtimeServer::clientUrls() const
{
    QList<QUrl> urls;
    for (const QPointer<QWebSocket> &client : m_clients) {
        if (client && client->state() == QAbstractSocket::ConnectedState)
            urls.append(client->requestUrl());
    }
    return urls;
}

// The result counts the clients the text was queued for, not those that have received it.
int FakeRealtimeServer::sendText(const QString &text)
{
    int reached = 0;
    for (const QPointer<QWebSocket> &client : qAsConst(m_clients)) {
        if (client && client->state() == QAbstractSocket::ConnectedState) {
            client->sendTextMessage(text);
            ++reached;
        }
    }
    return reached;
}

// With {"update_type": "hello"}, "a1" and "10:00" the frame is
// {"tag":"a1","time":"10:00","update":{"update_type":"hello"}}.
int FakeRealtimeServer::sendUpdate(const QVariantMap &update, const QString &tag, const QString &time)
{
    const QJsonObject frame{{QStringLiteral("tag"), tag},
                            {QStringLiteral("time"), time},
                            {QStringLiteral("update"), QJsonObject::fromVariantMap(update)}};
    return sendText(QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact)));
}

void FakeRealtimeServer::dropClients()
{
    // Walks a copy, because aborting can emit disconnected, whose handler removes the client from
    // m_clients.
    const auto clients = m_clients;
    for (const QPointer<QWebSocket> &client : clients) {
        if (client)
            client->abort();
    }
}

void FakeRealtimeServer::closeClients()
{
    const auto clients = m_clients;
    for (const QPointer<QWebSocket> &client : clients) {
        if (client)
            client->close(QWebSocketProtocol::CloseCodeNormal);
    }
}

} // namespace ZivivodeTest
