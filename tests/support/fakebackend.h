#pragma once

// FakeBackend: an HTTP/1.1 server on 127.0.0.1 for tests, listening on a free port from construction.
//
//   ZivivodeTest::FakeBackend backend;
//   backend.expect("GET", "/x", {FakeReply::withStatus(403), FakeReply::ok("done")});
//   ... point the client at backend.url("/x") and run it ...
//   QVERIFY(backend.waitForRequests(2));
//   QCOMPARE(backend.requests("GET", "/x").at(1).header("Authorization"), QByteArray("Bearer t2"));
//
// enableTls() turns it into an HTTPS server with the given certificate (url() then says "https").
//
// Routes: a method ("*" for any) and a path. A path with "?query" matches only that exact query text,
// one without matches any query, and one ending in "*" matches every path with that prefix. Exact
// routes win over prefix routes, longer prefixes over shorter ones, and routes with a query over
// routes without. A HEAD request with no HEAD route takes the GET route's reply without its body.
// Unrouted requests get 404.
//
// Each route answers with its reply sequence in order; once the sequence is used up, its last
// reply answers every later request. `handle` routes to a function instead (called on the
// backend's thread). A reply can be delayed, drop the connection (before or part-way through the
// body), stall part-way through the body, be sent at a given rate, or never be answered. "Range: bytes=a-b" requests against a 200 reply are served as 206
// with Content-Range (416 when out of range). Bodies carry Content-Length (unless a reply asks otherwise); connections are
// kept alive unless the request or the reply says "Connection: close".
//
// A 200 reply that carries an ETag or a Last-Modified header (versioned() adds both) answers
// conditional requests as an HTTP server does: If-None-Match that names its tag (weak comparison,
// "*" too), or else If-Modified-Since not earlier than its date, gets 304 with its headers and no
// body; a range request whose If-Range names another version (a tag compared strongly, a date
// exactly) gets the whole body as 200.
//
// The whole server can also stop answering, as a process stopped with SIGSTOP does (connections
// are still taken by the system, nothing is read or answered), or refuse connections, as one that
// has ended does; resume() serves again on the same port.
//
// The backend's sockets live on the thread that created it, so that thread must run its event
// loop (QSignalSpy::wait, QTRY_*, waitForRequests). Routes and the request log are guarded by a
// mutex: the log can be read, and routes set, from any thread.

#include "testwaits.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QTimer>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <functional>

class QNetworkReply;
class QSslCertificate;
class QSslKey;
class QTcpServer;
class QTcpSocket;

namespace ZivivodeTest {

using FakeHeaders = QList<QPair<QByteArray, QByteArray>>;

// One scripted answer.
struct FakeReply
{
    enum Kind {
        Answer,   // status line, headers and body
        Drop,     // close the connection without answering
        NoAnswer, // keep the connection open and never answer
    };

    Kind kind = Answer;
    int statusCode = 200;
    QByteArray reasonPhrase; // empty: the standard phrase of the status code
    FakeHeaders headers;
    QByteArray body;
    int delayMs = 0;                // wait this long before answering (or dropping)
    qint64 dropAfterBytes = -1;     // >= 0: send the headers and this many body bytes, then close
    bool rangesEnabled = true;      // serve "Range" requests against a 200 reply as 206
    qint64 stallAfterBytes = -1;    // >= 0: send the headers and this many body bytes, then nothing more
    qint64 bytesPerSecond = 0;      // > 0: send the body at about this rate
    bool withoutLength = false;     // no Content-Length: the body ends when the connection closes
    bool closeConnection = false;   // answer with "Connection: close" and close afterwards

    static FakeReply ok(const QByteArray &body = QByteArray(), const QByteArray &contentType = QByteArray());
    static FakeReply json(const QByteArray &json, int statusCode = 200);
    static FakeReply withStatus(int statusCode, const QByteArray &body = QByteArray());
    static FakeReply redirect(int statusCode, const QByteArray &location);
    static FakeReply dropConnection();
    static FakeReply noAnswer();

    FakeReply &header(const QByteArray &name, const QByteArray &value);
    FakeReply &reason(const QByteArray &phrase);
    FakeReply &delayed(int ms);
    FakeReply &dropAfter(qint64 bodyBytes);
    FakeReply &noRanges();
    // Sends the headers and `bodyBytes` of the body, then keeps the connection open, silent.
    FakeReply &stallAfter(qint64 bodyBytes);
    // Sends the body in small pieces at about `bytesPerSecond`.
    FakeReply &paced(qint64 bytesPerSecond);
    // Leaves out Content-Length and closes the connection after the body.
    FakeReply &noLength();
    // Names the body's version as a file server does: a strong ETag made from the body and
    // Last-Modified `modified`.
    FakeReply &versioned(const QDateTime &modified);
    // The ETag versioned() gives `body`; computed once for the bytes of one QByteArray.
    static QByteArray etagOf(const QByteArray &body);
    // `time` as an HTTP date ("Sun, 06 Nov 1994 08:49:37 GMT").
    static QByteArray httpDate(const QDateTime &time);
    FakeReply &closing();
};

// One request as received.
struct FakeRequest
{
    QByteArray method;
    QString path;     // as sent, percent-encoded
    QString query;    // as sent, without "?"; empty when none
    FakeHeaders headers;
    QByteArray body;  // decoded when it came chunked
    int connectionId = 0; // the same for requests that came over one kept-alive connection

    // First value of a header, matched without regard to letter case; empty when absent.
    QByteArray header(const QByteArray &name) const;
    bool hasHeader(const QByteArray &name) const;
    QUrlQuery queryItems() const { return QUrlQuery(query); }
};

class FakeBackend : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<FakeReply(const FakeRequest &)>;

    explicit FakeBackend(QObject *parent = nullptr);
    ~FakeBackend() override;

    bool isListening() const;
    quint16 port() const;
    // Listens on `port` from now on (open connections stay); false, and still on the old port,
    // when it cannot be had.
    bool listenOn(quint16 port);

    // Serves HTTPS from now on, with this certificate and key.
    void enableTls(const QSslCertificate &certificate, const QSslKey &key);

    // "http://127.0.0.1:<port>" followed by `pathAndQuery` ("/x?a=1").
    QUrl url(const QString &pathAndQuery = QStringLiteral("/")) const;

    // Routes `method` `path` to the reply sequence, replacing an earlier route of the same key.
    void expect(const QByteArray &method, const QString &path, const QList<FakeReply> &replies);
    void expect(const QByteArray &method, const QString &path, const FakeReply &reply);
    void handle(const QByteArray &method, const QString &path, const Handler &handler);
    // Delays every later answer of the route `method` `path` (a handler's too) by `ms` more;
    // false when there is no such route.
    bool delayReplies(const QByteArray &method, const QString &path, int ms);
    // Sends every answer still held back by its delay at once: a long delay then holds an answer
    // until the test has seen what it waited for, however long the machine takes.
    void answerDelayedNow();
    // Removes the route of `method` `path` as expect() or handle() set it (a route it shadowed
    // answers again); false when there is none.
    bool removeRoute(const QByteArray &method, const QString &path);
    // Sends the rest of every stalled answer (FakeReply::stallAfter) and ends it as it would
    // have ended: an answer begun at once, finished when the test has seen what it waited for.
    void finishStalledNow();
    void clearRoutes();

    // The request log, oldest first; filtered by method and path (without query) when given.
    QList<FakeRequest> requests() const;
    QList<FakeRequest> requests(const QByteArray &method, const QString &path) const;
    int requestCount() const;
    void clearRequests();

    // Runs the calling thread's event loop until at least `count` requests (of the route when
    // given) have been received; false on time-out.
    bool waitForRequests(int count, int timeoutMs = ZivivodeTest::EventTimeout);
    bool waitForRequests(const QByteArray &method, const QString &path, int count, int timeoutMs = ZivivodeTest::EventTimeout);

    // Connections accepted so far, and those still open.
    int connectionCount() const;
    int openConnectionCount() const;
    // Open connections whose answer is still under way (delayed or paced): one the client
    // closes stops counting.
    int busyConnectionCount() const;

    // Closes every open connection, answered or not.
    void closeAllConnections();

    // From now on the server takes connections (into the system's listening queue) and requests
    // but reads and answers nothing, on new connections and on those open already; answers that
    // a delay or a pace holds back wait too.
    void stopAnswering();
    // From now on the server refuses connections; those open are cut.
    void refuseConnections();
    // Serves again after either, on the same port, answering what came meanwhile; false when the
    // port cannot be listened on again.
    bool resume();

signals:
    void requestReceived(const ZivivodeTest::FakeRequest &request);

private:
    struct Route
    {
        QByteArray method;
        QString path;      // without the trailing "*" of a prefix route
        QString query;
        bool hasQuery = false;
        bool prefix = false;
        QList<FakeReply> replies;
        int next = 0;
        Handler handler;
        int extraDelayMs = 0;
    };
    struct Connection
    {
        QPointer<QTcpSocket> socket;
        QByteArray buffer;
        int id = 0;
        bool busy = false;     // a delayed answer is pending
        bool hanging = false;  // never answered
        // A stalled answer's rest, and whether the connection closes after it.
        QByteArray stalledRest;
        bool stalled = false;
        bool closeAfterStall = false;
    };

    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void processBuffer(QTcpSocket *socket);
    bool parseRequest(QByteArray &buffer, FakeRequest &request, bool &keepAlive, int &errorStatus) const;
    static Route routeKey(const QByteArray &method, const QString &path);
    // Under the mutex.
    Route *findRoute(const Route &key);
    void addRoute(const Route &route);
    FakeReply replyFor(const FakeRequest &request);
    void answer(QTcpSocket *socket, const FakeRequest &request, const FakeReply &reply, bool keepAlive);

    enum class State { Serving, Stopped, Refusing };

    QTcpServer *m_server = nullptr;
    quint16 m_port = 0;
    State m_state = State::Serving;
    QList<std::function<void()>> m_heldWhileStopped; // answers due while the server was stopped
    QHash<QTcpSocket *, Connection> m_connections;
    QList<QPointer<QTimer>> m_delays; // of answers held back
    int m_connectionCount = 0;

    mutable QMutex m_mutex; // guards m_routes and m_log
    QList<Route> m_routes;
    QList<FakeRequest> m_log;
};

// Runs the event loop until `reply` has finished, or `timeoutMs` have passed; returns `reply`.
QNetworkReply *waitForReply(QNetworkReply *reply, int timeoutMs = ZivivodeTest::EventTimeout);

} // namespace ZivivodeTest

Q_DECLARE_METATYPE(ZivivodeTest::FakeRequest)
Q_DECLARE_METATYPE(ZivivodeTest::FakeReply)
