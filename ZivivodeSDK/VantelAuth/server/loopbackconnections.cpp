#include "loopbackconnections.h"

#include "server/bufferedserverrequest.h"
#include "server/bufferedserverresponse.h"

#include <Poco/Exception.h>
#include <Poco/Net/HTTPRequest.h>
#include <Poco/Net/HTTPRequestHandler.h>
#include <Poco/Net/HTTPRequestHandlerFactory.h>
#include <Poco/Net/IPAddress.h>
#include <Poco/String.h>
#include <Poco/Timestamp.h>

#include <QLoggingCategory>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>
#include <sstream>

#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace VantelSDK {

Q_LOGGING_CATEGORY(lcLoopbackConnections, "HttpServer")

namespace {

Poco::Net::SocketAddress socketAddress(const QHostAddress &host, quint16 port)
{
    Poco::Net::IPAddress address;
    if (!Poco::Net::IPAddress::tryParse(host.toString().toStdString(), address))
        return Poco::Net::SocketAddress();
    return Poco::Net::SocketAddress(address, port);
}

// The length of the request head up to and including its empty line, or -1 while incomplete.
int headLength(const QByteArray &buffer)
{
    const int crlf = buffer.indexOf("\r\n\r\n");
    const int lf = buffer.indexOf("\n\n");
    if (crlf >= 0 && (lf < 0 || crlf < lf))
        return crlf + 4;
    return lf >= 0 ? lf + 2 : -1;
}

// False when the head gives the body's length more than once, and not always the same.
bool hasOneBodyLength(const Poco::Net::HTTPRequest &head)
{
    const std::string *first = nullptr;
    for (const auto &field : head) {
        if (Poco::icompare(field.first, Poco::Net::HTTPMessage::CONTENT_LENGTH) != 0)
            continue;
        if (!first)
            first = &field.second;
        else if (Poco::trim(field.second) != Poco::trim(*first))
            return false;
    }
    return true;
}

// A listening socket whose new connections wait in the system's queue, as long as the system
// allows, while the server has no room for them: Qt asks for a queue of 50, which turns most of a
// burst away, and those clients try again only a second later. Sockets waiting to be taken read
// no more than a whole request ahead from the system.
class Listener : public QTcpServer
{
public:
    Listener(qint64 readBufferSize, QObject *parent)
        : QTcpServer(parent)
        , m_readBufferSize(readBufferSize)
    {
    }

    bool listenOn(const QHostAddress &address, quint16 port)
    {
        if (!listen(address, port))
            return false;
        // Listening again only sets the queue's length.
        ::listen(static_cast<int>(socketDescriptor()), SOMAXCONN);
        return true;
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QTcpSocket(this);
        socket->setReadBufferSize(m_readBufferSize);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            ::close(static_cast<int>(descriptor));
            return;
        }
        addPendingConnection(socket);
    }

private:
    const qint64 m_readBufferSize;
};

} // namespace

class LoopbackConnections::Connection : public QObject
{
public:
    enum class State { Reading, Handling, Answering };

    Connection(quint64 serial, QTcpSocket *socket, QObject *parent)
        : QObject(parent)
        , serial(serial)
        , socket(socket)
        , client(socketAddress(socket->peerAddress(), socket->peerPort()))
        , local(socketAddress(socket->localAddress(), socket->localPort()))
    {
        socket->setParent(this);
        deadline.setSingleShot(true);
    }

    const quint64 serial;
    QTcpSocket *const socket;
    const Poco::Net::SocketAddress client;
    const Poco::Net::SocketAddress local;
    QTimer deadline;
    State state = State::Reading;
    QByteArray buffer;
    std::unique_ptr<Poco::Net::HTTPRequest> head;
    int headLength = 0;
    qint64 bodyLength = 0;
    // The client went away, or the server stops, while the handler ran.
    bool goneWhileHandled = false;
};

LoopbackConnections::LoopbackConnections(Poco::Net::HTTPRequestHandlerFactory &factory, const Limits &limits,
                                         QObject *parent)
    : QObject(parent)
    , m_factory(factory)
    , m_limits(limits)
    , m_params(new Poco::Net::HTTPServerParams)
{
    m_params->setKeepAlive(false);
    m_params->setTimeout(Poco::Timespan(Poco::Timespan::TimeDiff(limits.requestTimeoutMs) * 1000));
}

LoopbackConnections::~LoopbackConnections()
{
    for (const auto &entry : m_connections) {
        Connection *connection = entry.second;
        disconnect(connection->socket, nullptr, connection, nullptr);
        connection->socket->abort();
    }
}

bool LoopbackConnections::listen(QString *error)
{
    const qint64 readBufferSize = qint64(m_limits.maxHeaderBytes) + m_limits.maxBodyBytes;
    auto *v4 = new Listener(readBufferSize, this);
    m_v4 = v4;
    if (!v4->listenOn(QHostAddress(QHostAddress::LocalHost), 0)) {
        *error = m_v4->errorString();
        return false;
    }
    connect(m_v4, &QTcpServer::newConnection, this, [this] { accept(m_v4); });
    connect(m_v4, &QTcpServer::acceptError, this, [this] { onAcceptError(m_v4); });

    // "localhost" may resolve to the IPv6 loopback first.
    auto *v6 = new Listener(readBufferSize, this);
    m_v6 = v6;
    if (v6->listenOn(QHostAddress(QHostAddress::LocalHostIPv6), m_v4->serverPort())) {
        connect(m_v6, &QTcpServer::newConnection, this, [this] { accept(m_v6); });
        connect(m_v6, &QTcpServer::acceptError, this, [this] { onAcceptError(m_v6); });
    } else {
        qCInfo(lcLoopbackConnections).noquote() << "Local server without IPv6:" << m_v6->errorString();
        delete m_v6;
        m_v6 = nullptr;
    }
    return true;
}

int LoopbackConnections::port() const
{
    return m_v4 ? m_v4->serverPort() : 0;
}

void LoopbackConnections::accept(QTcpServer *server)
{
    // While paused, new connections stay queued and are taken when accepting resumes.
    if (m_acceptPaused)
        return;
    while (server->hasPendingConnections()) {
        // The held connections' input, time-outs and closes are served between batches: under a
        // steady stream of new connections Qt would go on accepting without end.
        if (m_takenThisTurn >= m_limits.maxConnections) {
            pauseAccepting();
            return;
        }
        if (!makeRoom()) {
            if (!m_pauseLogged) {
                m_pauseLogged = true;
                qCInfo(lcLoopbackConnections) << "Connection limit reached: new connections wait until a request has been answered";
            }
            pauseAccepting();
            return;
        }
        if (m_takenThisTurn++ == 0)
            queueTurn();
        QTcpSocket *socket = server->nextPendingConnection();
        auto *connection = new Connection(m_nextSerial++, socket, this);
        m_connections.emplace(connection->serial, connection);
        connect(socket, &QTcpSocket::readyRead, connection, [this, connection] { read(connection); });
        connect(socket, &QTcpSocket::disconnected, connection, [this, connection] { drop(connection); });
        connect(&connection->deadline, &QTimer::timeout, connection, [this, connection] { drop(connection); });
        connection->deadline.start(m_limits.requestTimeoutMs);
        // What came while the socket waited to be taken, the client's close too, was signalled
        // before this object listened: it is taken up at the next turn.
        if (socket->bytesAvailable() > 0 || socket->state() != QAbstractSocket::ConnectedState)
            QMetaObject::invokeMethod(connection, [this, connection] { catchUp(connection); }, Qt::QueuedConnection);
    }
}

void LoopbackConnections::catchUp(Connection *connection)
{
    if (m_connections.count(connection->serial) == 0)
        return;
    if (connection->socket->bytesAvailable() > 0)
        read(connection);
    if (connection->state == Connection::State::Reading && connection->socket->state() != QAbstractSocket::ConnectedState)
        drop(connection);
}

void LoopbackConnections::pauseAccepting()
{
    m_acceptPaused = true;
    for (QTcpServer *server : {m_v4, m_v6}) {
        if (server)
            server->pauseAccepting();
    }
}

void LoopbackConnections::roomMayHaveFreed()
{
    if (m_acceptPaused)
        queueTurn();
}

void LoopbackConnections::queueTurn()
{
    if (m_turnQueued)
        return;
    // Queued: this runs from inside the accepting or the handling of a connection.
    m_turnQueued = true;
    QMetaObject::invokeMethod(this, [this] {
        m_turnQueued = false;
        m_takenThisTurn = 0;
        resumeAccepting();
    }, Qt::QueuedConnection);
}

void LoopbackConnections::resumeAccepting()
{
    if (!m_acceptPaused)
        return;
    if (m_connections.size() >= static_cast<std::size_t>(m_limits.maxConnections) && !victim())
        return;
    m_acceptPaused = false;
    for (QTcpServer *server : {m_v4, m_v6}) {
        if (server)
            server->resumeAccepting();
    }
    for (QTcpServer *server : {m_v4, m_v6}) {
        if (server)
            accept(server);
    }
}

void LoopbackConnections::onAcceptError(QTcpServer *server)
{
    // Out of file descriptors, most likely: free one and try again shortly (Qt stopped accepting).
    qCInfo(lcLoopbackConnections).noquote() << "Local server cannot accept a connection:" << server->errorString();
    if (Connection *connection = victim())
        drop(connection);
    QTimer::singleShot(100, server, [server] { server->resumeAccepting(); });
}

bool LoopbackConnections::makeRoom()
{
    if (m_connections.size() < static_cast<std::size_t>(m_limits.maxConnections))
        return true;
    Connection *connection = victim();
    if (!connection)
        return false;
    if (!m_evictionLogged) {
        m_evictionLogged = true;
        qCInfo(lcLoopbackConnections) << "Connection limit reached: the oldest connections without a request are closed";
    }
    drop(connection);
    return true;
}

LoopbackConnections::Connection *LoopbackConnections::victim() const
{
    // A connection whose answer has gone out entirely goes first: closing it loses nothing.
    for (const auto &entry : m_connections) {
        Connection *connection = entry.second;
        if (connection->state == Connection::State::Answering && connection->socket->bytesToWrite() == 0)
            return connection;
    }
    // Then the oldest that has received nothing at all, and only then the oldest whose request has
    // stalled halfway. Bytes not yet read mean a request under way: such a connection is read at
    // the next turn of the event loop and never closed before.
    Connection *stalled = nullptr;
    for (const auto &entry : m_connections) {
        Connection *connection = entry.second;
        if (connection->state != Connection::State::Reading || hasUnreadInput(connection))
            continue;
        if (connection->buffer.isEmpty())
            return connection;
        if (!stalled)
            stalled = connection;
    }
    return stalled;
}

bool LoopbackConnections::hasUnreadInput(const Connection *connection)
{
    if (connection->socket->bytesAvailable() > 0)
        return true;
    // What the system holds for the socket and Qt has not read yet.
    int pending = 0;
    return ::ioctl(static_cast<int>(connection->socket->socketDescriptor()), FIONREAD, &pending) == 0 && pending > 0;
}

void LoopbackConnections::read(Connection *connection)
{
    if (connection->state == Connection::State::Answering) {
        // Whatever still comes after the request is discarded until the client closes.
        connection->socket->readAll();
        return;
    }
    if (connection->state != Connection::State::Reading)
        return;
    const qint64 room = qint64(m_limits.maxHeaderBytes) + m_limits.maxBodyBytes - connection->buffer.size();
    if (room > 0)
        connection->buffer += connection->socket->read(room);

    if (!connection->head) {
        const int length = headLength(connection->buffer);
        if (length < 0 && connection->buffer.size() <= m_limits.maxHeaderBytes) {
            roomMayHaveFreed();
            return;
        }
        if (length < 0 || length > m_limits.maxHeaderBytes) {
            refuse(connection, Poco::Net::HTTPResponse::HTTP_REQUEST_HEADER_FIELDS_TOO_LARGE);
            return;
        }
        auto head = std::make_unique<Poco::Net::HTTPRequest>();
        qint64 bodyLength = -1;
        try {
            std::istringstream in(std::string(connection->buffer.constData(), static_cast<std::size_t>(length)));
            head->read(in);
            if (hasOneBodyLength(*head))
                bodyLength = head->hasContentLength() ? head->getContentLength64() : 0;
        } catch (const Poco::Exception &) {
            bodyLength = -1;
        }
        if (bodyLength < 0) {
            refuse(connection, Poco::Net::HTTPResponse::HTTP_BAD_REQUEST);
            return;
        }
        // A request body comes with its length.
        if (head->getChunkedTransferEncoding()) {
            refuse(connection, Poco::Net::HTTPResponse::HTTP_LENGTH_REQUIRED);
            return;
        }
        if (bodyLength > m_limits.maxBodyBytes) {
            refuse(connection, Poco::Net::HTTPResponse::HTTP_REQUEST_ENTITY_TOO_LARGE);
            return;
        }
        connection->headLength = length;
        connection->bodyLength = bodyLength;
        connection->head = std::move(head);
        if (connection->head->getExpectContinue() && connection->buffer.size() - length < bodyLength)
            connection->socket->write("HTTP/1.1 100 Continue\r\n\r\n");
    }
    if (connection->buffer.size() - connection->headLength < connection->bodyLength) {
        // Read as far as it has come: it may now be closed for a new connection.
        roomMayHaveFreed();
        return;
    }
    handle(connection);
}

void LoopbackConnections::handle(Connection *connection)
{
    connection->state = Connection::State::Handling;
    connection->deadline.stop();
    const Poco::Net::HTTPRequest &head = *connection->head;
    const std::string body(connection->buffer.constData() + connection->headLength,
                           static_cast<std::size_t>(connection->bodyLength));
    BufferedServerResponse response(head.getMethod() == Poco::Net::HTTPRequest::HTTP_HEAD);
    response.setVersion(head.getVersion());
    response.setDate(Poco::Timestamp());
    BufferedServerRequest request(head, body, connection->client, connection->local, m_params, response);
    try {
        const std::unique_ptr<Poco::Net::HTTPRequestHandler> handler(m_factory.createRequestHandler(request));
        if (handler)
            handler->handleRequest(request, response);
        else
            response.setStatusAndReason(Poco::Net::HTTPResponse::HTTP_NOT_IMPLEMENTED);
    } catch (const Poco::Exception &exception) {
        qCInfo(lcLoopbackConnections).noquote() << "A request failed:" << QString::fromStdString(exception.displayText());
        if (!response.sent())
            response.setStatusAndReason(Poco::Net::HTTPResponse::HTTP_INTERNAL_SERVER_ERROR);
    } catch (const std::exception &exception) {
        qCInfo(lcLoopbackConnections).noquote() << "A request failed:" << exception.what();
        if (!response.sent())
            response.setStatusAndReason(Poco::Net::HTTPResponse::HTTP_INTERNAL_SERVER_ERROR);
    }
    // A handler may wait in a local event loop (the token check), where the client can go away.
    connection->state = Connection::State::Answering;
    if (connection->goneWhileHandled) {
        drop(connection);
        return;
    }
    answer(connection, response.bytes());
}

void LoopbackConnections::refuse(Connection *connection, int status)
{
    connection->state = Connection::State::Answering;
    BufferedServerResponse response(false);
    response.setStatusAndReason(static_cast<Poco::Net::HTTPResponse::HTTPStatus>(status));
    response.setContentType("text/plain; charset=utf-8");
    const std::string text = response.getReason();
    response.sendBuffer(text.data(), text.size());
    answer(connection, response.bytes());
}

void LoopbackConnections::answer(Connection *connection, const std::string &bytes)
{
    connection->state = Connection::State::Answering;
    if (connection->socket->state() != QAbstractSocket::ConnectedState) {
        drop(connection);
        return;
    }
    // A client that does not take its answer and close is cut off as one that sends no request.
    connection->deadline.start(m_limits.requestTimeoutMs);
    QTcpSocket *socket = connection->socket;
    socket->write(bytes.data(), static_cast<qint64>(bytes.size()));
    socket->flush();
    if (socket->bytesToWrite() == 0) {
        closeForWriting(connection);
        return;
    }
    connect(socket, &QTcpSocket::bytesWritten, connection, [this, connection] {
        if (connection->socket->bytesToWrite() == 0)
            closeForWriting(connection);
    });
}

void LoopbackConnections::closeForWriting(Connection *connection)
{
    // A client that has gone while its answer was written has closed the socket.
    if (connection->socket->state() != QAbstractSocket::ConnectedState) {
        drop(connection);
        return;
    }
    // Ends the answer but goes on reading: closing with unread input would reset the connection,
    // and the client could lose the answer. The client's close then drops the connection.
    ::shutdown(static_cast<int>(connection->socket->socketDescriptor()), SHUT_WR);
    connection->socket->readAll();
    roomMayHaveFreed();
}

void LoopbackConnections::drop(Connection *connection)
{
    if (connection->state == Connection::State::Handling) {
        connection->goneWhileHandled = true;
        return;
    }
    if (m_connections.erase(connection->serial) == 0)
        return;
    disconnect(connection->socket, nullptr, connection, nullptr);
    connection->deadline.stop();
    connection->socket->abort();
    connection->deleteLater();
    roomMayHaveFreed();
}

} // namespace VantelSDK
