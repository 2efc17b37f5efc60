#pragma once

#include <Poco/Net/HTTPServerParams.h>

#include <QObject>
#include <QString>

#include <map>

class QTcpServer;

namespace Poco::Net {
class HTTPRequestHandlerFactory;
}

namespace VantelSDK {

// The connections of a loopback server, served without blocking on the thread that owns this
// object. Each connection gathers its request in its own buffer; the factory's handler runs once
// the request is complete, so an idle or slow client never holds up another one. A request must
// arrive whole within the request time-out counted from the connection's acceptance, and within
// the size limits. At the connection limit a new connection takes the place of one that has had
// its answer, else of the oldest one that has sent nothing, else of the oldest whose request has
// stalled; a request that has arrived, even if not yet read, is always served. When every
// connection has a request under way, accepting pauses until one of them has been answered or
// closed: new connections wait in the system's queue and are read in their turn, none is closed
// unread. Every answer ends its connection.
class LoopbackConnections : public QObject
{
    Q_OBJECT

public:
    struct Limits
    {
        int maxConnections = 64;
        int requestTimeoutMs = 5000;
        int maxHeaderBytes = 32 * 1024;
        int maxBodyBytes = 64 * 1024;
    };

    LoopbackConnections(Poco::Net::HTTPRequestHandlerFactory &factory, const Limits &limits,
                        QObject *parent = nullptr);
    // Aborts the connections still open.
    ~LoopbackConnections() override;

    // Listens on 127.0.0.1 on a port the system chooses, and on [::1] on the same port when that
    // binds too. False, with the reason in `error`, when 127.0.0.1 cannot be bound.
    bool listen(QString *error);
    int port() const;

private:
    class Connection;

    // Takes the server's new connections while there is room for them, at most a connection
    // limit's worth in one turn of the event loop; else pauses accepting.
    void accept(QTcpServer *server);
    // Reads what a connection received, and drops it if it has closed, before it was taken.
    void catchUp(Connection *connection);
    void pauseAccepting();
    // While accepting is paused: a connection may have been answered, read or closed, so room may
    // be made.
    void roomMayHaveFreed();
    // At the next turn of the event loop: a new batch may be taken, and accepting resumes if there
    // is room.
    void queueTurn();
    void resumeAccepting();
    void onAcceptError(QTcpServer *server);
    void read(Connection *connection);
    void handle(Connection *connection);
    void refuse(Connection *connection, int status);
    void answer(Connection *connection, const std::string &bytes);
    void closeForWriting(Connection *connection);
    void drop(Connection *connection);
    // Closes a connection when the limit is reached (victim()); false when none may be closed.
    bool makeRoom();
    // The connection to close for a new one: one whose answer has gone out, else the oldest that
    // has received nothing, else the oldest whose request has stalled; never one whose request is
    // complete or has bytes waiting to be read. Null when there is none.
    Connection *victim() const;
    static bool hasUnreadInput(const Connection *connection);

    Poco::Net::HTTPRequestHandlerFactory &m_factory;
    const Limits m_limits;
    Poco::Net::HTTPServerParams::Ptr m_params;
    QTcpServer *m_v4 = nullptr;
    QTcpServer *m_v6 = nullptr;
    // By acceptance order: the first is the oldest.
    std::map<quint64, Connection *> m_connections;
    quint64 m_nextSerial = 0;
    bool m_acceptPaused = false;
    bool m_turnQueued = false;
    int m_takenThisTurn = 0;
    bool m_evictionLogged = false;
    bool m_pauseLogged = false;
};

} // namespace VantelSDK
