/*
 * A scripted HTTP/1.x server on the loopback address. Bytes from a connection gather in its
 * buffer; processBuffer() takes whole requests out of it, logs them, gets a reply from replyFor()
 * and has answer() write it. A connection's `busy` and `hanging` flags hold back its next request
 * while an answer is delayed, paced or stalled. Sockets and timers run on the event loop, while
 * the mutex guards the routes, the log and the adding and removing of connections; it is not
 * recursive, so signals and handlers must run without it.
 */
#include "fakebackend.h"

#include <QCryptographicHash>
#include <QHash>
#include <QMutex>
#include <QPair>
#include <QHostAddress>
#include <QLocale>
#include <QNetworkReply>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <utility>

namespace ZivivodeTest {

namespace {

// Applies to headers that are still incomplete too, so a client that never ends them gets a 431
// instead of filling memory.
constexpr int kMaxHeaderBytes = 64 * 1024;
// A larger Content-Length gets a 413, a larger chunked body a 400. The limit of 268435456 fits an
// int, which the casts of body sizes in this file rely on.
constexpr qint64 kMaxBodyBytes = 256 * 1024 * 1024;

// An unlisted status gets the word "Status", so the status line has a phrase for any number a test
// picks.
QByteArray standardReason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 202: return "Accepted";
    case 204: return "No Content";
    case 206: return "Partial Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 304: return "Not Modified";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 409: return "Conflict";
    case 410: return "Gone";
    case 413: return "Payload Too Large";
    case 416: return "Range Not Satisfiable";
    case 422: return "Unprocessable Entity";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    default: return "Status";
    }
}

// Gives the first header of that name. An empty result can mean a missing header or an empty
// value; hasHeaderNamed() tells the two apart.
QByteArray headerValue(const FakeHeaders &headers, const QByteArray &name)
{
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return QByteArray();
}

bool hasHeaderNamed(const FakeHeaders &headers, const QByteArray &name)
{
    return std::any_of(headers.cbegin(), headers.cend(), [&](const auto &h) {
        return h.first.compare(name, Qt::CaseInsensitive) == 0;
    });
}

// GMT is quoted and therefore plain text to Qt: it is matched and written but sets no time zone.
// The functions that use this format have to see to UTC themselves.
const char kHttpDateFormat[] = "ddd, dd MMM yyyy hh:mm:ss 'GMT'";

// An HTTP date; invalid when the text is none.
QDateTime parseHttpDate(const QByteArray &text)
{
    // The C locale keeps the day and month names English whatever the system's language is.
    QDateTime time = QLocale::c().toDateTime(QString::fromLatin1(text.trimmed()), QLatin1String(kHttpDateFormat));
    // Relabels the time without shifting it: 12:00 read as local time becomes 12:00 UTC.
    time.setTimeSpec(Qt::UTC);
    return time;
}

// For a weak comparison W/"a" and "a" are the same tag, so the mark is cut off.
QByteArray opaqueTag(const QByteArray &tag)
{
    return tag.startsWith("W/") ? tag.mid(2) : tag;
}

// Whether an If-None-Match list names `etag` (weak comparison).
bool noneMatchNames(const QByteArray &list, const QByteArray &etag)
{
    for (const QByteArray &item : list.split(',')) {
        const QByteArray tag = item.trimmed();
        // "*" matches even a reply without a tag. The check for an empty `etag` keeps an empty
        // list item from matching such a reply.
        if (tag == "*" || (!etag.isEmpty() && opaqueTag(tag) == opaqueTag(etag)))
            return true;
    }
    return false;
}

// Whether an If-Range value names the version of a reply with these validators: a tag compared
// strongly, a date exactly.
bool ifRangeHolds(const QByteArray &value, const QByteArray &etag, const QByteArray &lastModified)
{
    const QByteArray condition = value.trimmed();
    // A quote or W/ marks a tag, anything else is read as a date. A weak tag on either side fails,
    // because parts of two bodies that are merely equivalent must not be joined.
    if (condition.startsWith('"') || condition.startsWith("W/"))
        return !condition.startsWith("W/") && !etag.startsWith("W/") && condition == etag;
    const QDateTime date = parseHttpDate(condition);
    // Without the check for validity, two texts that are no dates could count as equal.
    return date.isValid() && date == parseHttpDate(lastModified);
}

// Decodes a complete chunked body at the start of `data`. Returns the bytes consumed, 0 when the
// body is not complete yet, -1 when it is malformed or too large.
qint64 decodeChunked(const QByteArray &data, QByteArray &body)
{
    // Starts from the beginning on every call, since nothing is kept between calls. For
    // "4\r\nWiki\r\n0\r\n\r\n" the first chunk moves `pos` to 3 and then 9, the last size line to
    // 12, and the result is 14, the whole length.
    qint64 pos = 0;
    body.clear();
    for (;;) {
        const int lineEnd = data.indexOf("\r\n", int(pos));
        if (lineEnd < 0)
            return 0;
        QByteArray sizeText = data.mid(int(pos), lineEnd - int(pos));
        const int ext = sizeText.indexOf(';');
        if (ext >= 0)
            sizeText.truncate(ext);
        bool ok = false;
        const qint64 size = sizeText.trimmed().toLongLong(&ok, 16);
        // The size is checked before the chunk has arrived, so a body that is too large is refused
        // without waiting for it.
        if (!ok || size < 0 || body.size() + size > kMaxBodyBytes)
            return -1;
        pos = lineEnd + 2;
        // The search starts two bytes back, at the line break of the size line itself. Without
        // trailers that break and the empty line form the end mark; with trailers the mark comes
        // after the last of them.
        if (size == 0) {
            // Trailers end with an empty line.
            const int end = data.indexOf("\r\n\r\n", int(pos) - 2);
            return end < 0 ? 0 : end + 4;
        }
        // The two extra bytes are the line break that follows the chunk's data.
        if (data.size() < pos + size + 2)
            return 0;
        body.append(data.mid(int(pos), int(size)));
        pos += size + 2;
    }
}

// A server whose connections can be TLS: each socket starts its server handshake at once and
// reads decrypted data like a plain one.
class TlsCapableServer : public QTcpServer
{
public:
    using QTcpServer::QTcpServer;

    // Only connections accepted afterwards use TLS; those already open stay plain.
    void enableTls(const QSslCertificate &certificate, const QSslKey &key)
    {
        m_certificate = certificate;
        m_key = key;
        m_tls = true;
    }
    bool isTls() const { return m_tls; }

protected:
    // Runs for each accepted descriptor. The plain case is left to Qt, which makes the socket and
    // queues it itself.
    void incomingConnection(qintptr descriptor) override
    {
        if (!m_tls) {
            QTcpServer::incomingConnection(descriptor);
            return;
        }
        auto *socket = new QSslSocket(this);
        // A socket that cannot take the descriptor is not queued, so FakeBackend never sees it.
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        // The certificate and key have to be in place before the handshake starts, as the server
        // presents them in it.
        socket->setLocalCertificate(m_certificate);
        socket->setPrivateKey(m_key);
        socket->setPeerVerifyMode(QSslSocket::VerifyNone);
        socket->startServerEncryption();
        // Queued before the handshake is done. nextPendingConnection() then returns it like a
        // plain socket, and readyRead comes once there is decrypted data.
        addPendingConnection(socket);
    }

private:
    bool m_tls = false;
    QSslCertificate m_certificate;
    QSslKey m_key;
};

} // namespace

// ---- FakeReply ----

FakeReply FakeReply::ok(const QByteArray &body, const QByteArray &contentType)
{
    FakeReply r;
    r.body = body;
    // An empty type leaves the header out altogether.
    if (!contentType.isEmpty())
        r.headers.append({"Content-Type", contentType});
    return r;
}

FakeReply FakeReply::json(const QByteArray &json, int statusCode)
{
    FakeReply r = ok(json, "application/json");
    r.statusCode = statusCode;
    return r;
}

FakeReply FakeReply::withStatus(int statusCode, const QByteArray &body)
{
    FakeReply r;
    r.statusCode = statusCode;
    r.body = body;
    return r;
}

FakeReply FakeReply::redirect(int statusCode, const QByteArray &location)
{
    FakeReply r = withStatus(statusCode);
    r.headers.append({"Location", location});
    return r;
}

// processBuffer() aborts the socket for this kind and never calls answer(), so the client gets no
// status line. A delay set with delayed() still passes first.
FakeReply FakeReply::dropConnection()
{
    FakeReply r;
    r.kind = Drop;
    return r;
}

// The request is logged and signalled, then the connection stays open and silent. A delay has no
// effect on it.
FakeReply FakeReply::noAnswer()
{
    FakeReply r;
    r.kind = NoAnswer;
    return r;
}

FakeReply &FakeReply::header(const QByteArray &name, const QByteArray &value)
{
    headers.append({name, value});
    return *this;
}

// Used only while the status goes out as set here. When answer() turns a 200 into 206, 304 or 416,
// the standard phrase takes its place.
FakeReply &FakeReply::reason(const QByteArray &phrase)
{
    reasonPhrase = phrase;
    return *this;
}

FakeReply &FakeReply::delayed(int ms)
{
    delayMs = ms;
    return *this;
}

// The Content-Length still names the whole body, so the client can tell that it was cut short. A
// stall, or a pace on a body that is sent, goes first in answer() and leaves this without effect.
FakeReply &FakeReply::dropAfter(qint64 bodyBytes)
{
    dropAfterBytes = bodyBytes;
    return *this;
}

// The reply then neither offers ranges nor heeds a Range header: the whole body goes out with 200.
FakeReply &FakeReply::noRanges()
{
    rangesEnabled = false;
    return *this;
}

// With 0 only the headers are sent. The rest is kept with the connection until finishStalledNow()
// sends it.
FakeReply &FakeReply::stallAfter(qint64 bodyBytes)
{
    stallAfterBytes = bodyBytes;
    return *this;
}

FakeReply &FakeReply::paced(qint64 rate)
{
    bytesPerSecond = rate;
    return *this;
}

// With no length given, the end of the connection is the only sign that the body is complete, so
// the reply has to close it.
FakeReply &FakeReply::noLength()
{
    withoutLength = true;
    closeConnection = true;
    return *this;
}

FakeReply &FakeReply::closing()
{
    closeConnection = true;
    return *this;
}

// The tag is made from the body as it is now, so the body must be set first; changing it later
// would leave a tag of the old content.
FakeReply &FakeReply::versioned(const QDateTime &modified)
{
    headers.append({"ETag", etagOf(body)});
    headers.append({"Last-Modified", httpDate(modified)});
    return *this;
}

QByteArray FakeReply::etagOf(const QByteArray &body)
{
    // Routes serve the same few bodies to every request: each is hashed once. A body is known by
    // its bytes' address and size, and the cache holds a copy of it, so that address is not
    // reused for other bytes while it is cached.
    struct Tagged
    {
        QByteArray body;
        QByteArray etag;
    };
    static QMutex mutex;
    static QHash<QPair<const char *, int>, Tagged> cache;
    // A body with equal bytes at another address is hashed again; it gets the same tag, only
    // later.
    const QPair<const char *, int> key(body.constData(), body.size());
    {
        QMutexLocker locker(&mutex);
        const auto it = cache.constFind(key);
        if (it != cache.constEnd())
            return it->etag;
    }
    // Hashed without the lock, so a large body does not hold up other threads. Two threads may
    // both hash the same body, but they get the same tag and the second insert changes nothing.
    // The 32 hex digits are half of the SHA-256.
    const QByteArray etag = '"' + QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex().left(32) + '"';
    QMutexLocker locker(&mutex);
    // The copies keep whole bodies in memory, so the cache is emptied at 256 entries instead of
    // growing without end.
    if (cache.size() >= 256)
        cache.clear();
    cache.insert(key, {body, etag});
    return etag;
}

QByteArray FakeReply::httpDate(const QDateTime &time)
{
    // Milliseconds are dropped. answer() reads the header's text back before comparing, so both
    // sides of a date comparison have whole seconds.
    return QLocale::c().toString(time.toUTC(), QLatin1String(kHttpDateFormat)).toLatin1();
}

// ---- FakeRequest ----

QByteArray FakeRequest::header(const QByteArray &name) const
{
    return headerValue(headers, name);
}

bool FakeRequest::hasHeader(const QByteArray &name) const
{
    return hasHeaderNamed(headers, name);
}

// ---- FakeBackend ----

FakeBackend::FakeBackend(QObject *parent)
    : QObject(parent)
    , m_server(new TlsCapableServer(this))
{
    // Needed for passing a FakeRequest through queued signals and for recording it in a
    // QSignalSpy.
    qRegisterMetaType<ZivivodeTest::FakeRequest>();
    connect(m_server, &QTcpServer::newConnection, this, &FakeBackend::onNewConnection);
    // Port 0 has the system choose a free port, so several backends can run side by side. A
    // failure is only logged here; isListening() tells the caller.
    if (!m_server->listen(QHostAddress::LocalHost, 0))
        qWarning("FakeBackend: cannot listen on 127.0.0.1: %s", qPrintable(m_server->errorString()));
    // Kept apart from the server, which forgets its port when it closes; resume() needs it to come
    // back at the same address.
    m_port = m_server->serverPort();
}

FakeBackend::~FakeBackend()
{
    // Done while the connection table and the mutex still exist, since the sockets' disconnected
    // handlers use both.
    closeAllConnections();
}

bool FakeBackend::isListening() const
{
    return m_server->isListening();
}

quint16 FakeBackend::port() const
{
    return m_port;
}

// Moves the server to `port`. The old socket is closed first and taken up again when the new port
// cannot be had. Open connections are not touched, as closing the server only ends its listening.
bool FakeBackend::listenOn(quint16 port)
{
    if (port == m_port && m_server->isListening())
        return true;
    m_server->close();
    if (m_server->listen(QHostAddress::LocalHost, port)) {
        m_port = m_server->serverPort();
        return true;
    }
    m_server->listen(QHostAddress::LocalHost, m_port);
    return false;
}

void FakeBackend::enableTls(const QSslCertificate &certificate, const QSslKey &key)
{
    static_cast<TlsCapableServer *>(m_server)->enableTls(certificate, key);
}

QUrl FakeBackend::url(const QString &pathAndQuery) const
{
    QString tail = pathAndQuery;
    if (!tail.startsWith(QLatin1Char('/')))
        tail.prepend(QLatin1Char('/'));
    const bool tls = static_cast<const TlsCapableServer *>(m_server)->isTls();
    // The tail is filled in last: otherwise a percent sign in it, as in "%20", could be taken for
    // a place marker by a later arg().
    return QUrl(QStringLiteral("%1://127.0.0.1:%2%3").arg(tls ? "https" : "http").arg(port()).arg(tail));
}

FakeBackend::Route FakeBackend::routeKey(const QByteArray &method, const QString &path)
{
    Route route;
    route.method = method;
    route.path = path;
    if (route.path.endsWith(QLatin1Char('*'))) {
        route.prefix = true;
        route.path.chop(1);
    }
    const int q = route.path.indexOf(QLatin1Char('?'));
    if (q >= 0 && !route.prefix) {
        route.hasQuery = true;
        route.query = route.path.mid(q + 1);
        route.path.truncate(q);
    }
    return route;
}

// Compares what a route matches, not what it answers. The caller must hold m_mutex, and the
// pointer is good only until the list changes.
FakeBackend::Route *FakeBackend::findRoute(const Route &key)
{
    for (Route &existing : m_routes) {
        if (existing.method == key.method && existing.path == key.path && existing.prefix == key.prefix
            && existing.hasQuery == key.hasQuery && existing.query == key.query)
            return &existing;
    }
    return nullptr;
}

void FakeBackend::addRoute(const Route &route)
{
    QMutexLocker locker(&m_mutex);
    if (Route *existing = findRoute(route))
        *existing = route;
    else
        m_routes.append(route);
}

void FakeBackend::answerDelayedNow()
{
    for (const QPointer<QTimer> &delay : qAsConst(m_delays)) {
        if (delay && delay->isActive())
            delay->start(0);
    }
}

void FakeBackend::finishStalledNow()
{
    // Works on a copy of the keys and looks each one up again, because answering one connection
    // can remove entries from the table.
    const QList<QTcpSocket *> sockets = m_connections.keys();
    for (QTcpSocket *socket : sockets) {
        auto it = m_connections.find(socket);
        if (it == m_connections.end() || !it->stalled || !it->socket)
            continue;
        // Both flags have to fall before processBuffer() runs, as it passes over a hanging
        // connection.
        it->stalled = false;
        it->hanging = false;
        socket->write(std::exchange(it->stalledRest, QByteArray()));
        if (it->closeAfterStall)
            socket->disconnectFromHost();
        else
            processBuffer(socket);
    }
}

// `path` must be written as it was when the route was added, with its '*' or query. The delay is
// added to that of the reply: 200 ms of its own and 300 ms here make 500. Returns false when there
// is no such route.
bool FakeBackend::delayReplies(const QByteArray &method, const QString &path, int ms)
{
    QMutexLocker locker(&m_mutex);
    Route *route = findRoute(routeKey(method, path));
    if (route)
        route->extraDelayMs = ms;
    return route != nullptr;
}

void FakeBackend::expect(const QByteArray &method, const QString &path, const QList<FakeReply> &replies)
{
    Route route = routeKey(method, path);
    // An empty list becomes a 404, since replyFor() takes for granted that a route without a
    // handler has at least one reply.
    route.replies = replies.isEmpty() ? QList<FakeReply>{FakeReply::withStatus(404)} : replies;
    addRoute(route);
}

void FakeBackend::expect(const QByteArray &method, const QString &path, const FakeReply &reply)
{
    expect(method, path, QList<FakeReply>{reply});
}

// A route with a handler ignores its list of replies. The handler is called for each matching
// request.
void FakeBackend::handle(const QByteArray &method, const QString &path, const Handler &handler)
{
    Route route = routeKey(method, path);
    route.handler = handler;
    addRoute(route);
}

bool FakeBackend::removeRoute(const QByteArray &method, const QString &path)
{
    QMutexLocker locker(&m_mutex);
    const Route *route = findRoute(routeKey(method, path));
    for (int i = 0; route && i < m_routes.size(); ++i) {
        // findRoute() gives a pointer but the list removes by index, so the position is found by
        // comparing addresses.
        if (&m_routes.at(i) == route) {
            m_routes.removeAt(i);
            return true;
        }
    }
    return false;
}

void FakeBackend::clearRoutes()
{
    QMutexLocker locker(&m_mutex);
    m_routes.clear();
}

QList<FakeRequest> FakeBackend::requests() const
{
    QMutexLocker locker(&m_mutex);
    return m_log;
}

QList<FakeRequest> FakeBackend::requests(const QByteArray &method, const QString &path) const
{
    QMutexLocker locker(&m_mutex);
    QList<FakeRequest> result;
    for (const FakeRequest &r : m_log) {
        // The logged path is as the client sent it: still percent-encoded and without the query.
        if (r.method == method && r.path == path)
            result.append(r);
    }
    return result;
}

int FakeBackend::requestCount() const
{
    QMutexLocker locker(&m_mutex);
    return m_log.size();
}

void FakeBackend::clearRequests()
{
    QMutexLocker locker(&m_mutex);
    m_log.clear();
}

bool FakeBackend::waitForRequests(int count, int timeoutMs)
{
    // qWaitFor() keeps the event loop running, so a backend in the same thread goes on serving.
    // Requests from before the call count too, unless clearRequests() was used.
    return QTest::qWaitFor([&] { return requestCount() >= count; }, timeoutMs);
}

bool FakeBackend::waitForRequests(const QByteArray &method, const QString &path, int count, int timeoutMs)
{
    return QTest::qWaitFor([&] { return requests(method, path).size() >= count; }, timeoutMs);
}

// Counts every connection accepted so far, closed ones included. The same counter gives the
// connection ids, which therefore start at 1.
int FakeBackend::connectionCount() const
{
    QMutexLocker locker(&m_mutex);
    return m_connectionCount;
}

int FakeBackend::openConnectionCount() const
{
    QMutexLocker locker(&m_mutex);
    return m_connections.size();
}

int FakeBackend::busyConnectionCount() const
{
    QMutexLocker locker(&m_mutex);
    // Busy means that an answer waits for its delay or is being paced out. A request left
    // unanswered by noAnswer() does not count.
    return int(std::count_if(m_connections.cbegin(), m_connections.cend(), [](const Connection &c) { return c.busy; }));
}

void FakeBackend::closeAllConnections()
{
    // abort() emits disconnected at once, and that handler locks the mutex and removes the entry.
    // The loop therefore uses a copy of the keys, and the lock is taken only after it; holding it
    // earlier would deadlock.
    const auto sockets = m_connections.keys();
    for (QTcpSocket *socket : sockets) {
        socket->abort();
        socket->deleteLater();
    }
    QMutexLocker locker(&m_mutex);
    m_connections.clear();
}

// Makes the server fall silent with its connections still open. Incoming bytes stay unread,
// delayed answers that fall due go to m_heldWhileStopped, paced ones skip their ticks, and new
// clients wait in the system's queue until resume().
void FakeBackend::stopAnswering()
{
    m_state = State::Stopped;
    m_server->pauseAccepting();
}

void FakeBackend::refuseConnections()
{
    m_state = State::Refusing;
    m_heldWhileStopped.clear();
    // The port is closed before the connections, so a client that reconnects as soon as it is cut
    // off is already refused.
    m_server->close();
    closeAllConnections();
}

// Undoes stopAnswering() or refuseConnections(). When the port cannot be had again the state stays
// as it was, so the call can be repeated.
bool FakeBackend::resume()
{
    if (m_state == State::Refusing && !m_server->listen(QHostAddress::LocalHost, m_port)) {
        qWarning("FakeBackend: cannot listen on 127.0.0.1:%u again: %s", unsigned(m_port), qPrintable(m_server->errorString()));
        return false;
    }
    if (m_state == State::Stopped)
        m_server->resumeAccepting();
    // Has to be set before the steps below: onReadyRead() returns at once while the state is
    // Stopped.
    m_state = State::Serving;
    const QList<std::function<void()>> held = std::exchange(m_heldWhileStopped, {});
    for (const std::function<void()> &answer : held)
        answer();
    // The readyRead signals of bytes that came in the meantime have already passed and may not
    // come again, so each socket is read by hand.
    const QList<QTcpSocket *> sockets = m_connections.keys();
    for (QTcpSocket *socket : sockets)
        onReadyRead(socket);
    onNewConnection();
    return true;
}

void FakeBackend::onNewConnection()
{
    // One newConnection signal can stand for several waiting connections.
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        Connection connection;
        connection.socket = socket;
        {
            QMutexLocker locker(&m_mutex);
            connection.id = ++m_connectionCount;
            m_connections.insert(socket, connection);
        }
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            {
                QMutexLocker locker(&m_mutex);
                m_connections.remove(socket);
            }
            // The socket is still emitting its signal here, so it must not be deleted on the spot.
            socket->deleteLater();
        });
        // Bytes that arrived before readyRead was connected would otherwise lie unread until the
        // client sends more.
        if (socket->bytesAvailable() > 0)
            onReadyRead(socket);
    }
}

void FakeBackend::onReadyRead(QTcpSocket *socket)
{
    if (m_state == State::Stopped)
        return; // read once the server resumes
    auto it = m_connections.find(socket);
    if (it == m_connections.end())
        return;
    it->buffer.append(socket->readAll());
    processBuffer(socket);
}

// Returns true and takes one whole request off the front of `buffer`. False with `errorStatus` 0
// means that more bytes are needed, and false with another value is the status to refuse the
// request with; in both cases the buffer is left as it was. An unfinished request is parsed from
// its start each time bytes arrive.
bool FakeBackend::parseRequest(QByteArray &buffer, FakeRequest &request, bool &keepAlive, int &errorStatus) const
{
    errorStatus = 0;
    const int headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0) {
        if (buffer.size() > kMaxHeaderBytes)
            errorStatus = 431;
        return false;
    }
    if (headerEnd > kMaxHeaderBytes) {
        errorStatus = 431;
        return false;
    }
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    // trimmed() also removes the '\r' that splitting at '\n' left on the line.
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    if (requestLine.size() != 3 || !requestLine.at(2).startsWith("HTTP/1.")) {
        errorStatus = 400;
        return false;
    }
    request = FakeRequest();
    request.method = requestLine.at(0);
    QByteArray target = requestLine.at(1);
    // A client that talks to a proxy sends a whole address; only the part from the path on is
    // kept. The search starts behind the two slashes so that it does not stop at one of them, and
    // an address without a path means "/".
    if (target.startsWith("http://") || target.startsWith("https://")) {
        const int pathStart = target.indexOf('/', target.indexOf("//") + 2);
        target = pathStart < 0 ? QByteArray("/") : target.mid(pathStart);
    }
    const int q = target.indexOf('?');
    request.path = QString::fromLatin1(q < 0 ? target : target.left(q));
    request.query = q < 0 ? QString() : QString::fromLatin1(target.mid(q + 1));
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const int colon = line.indexOf(':');
        // Refuses a line without a colon and one whose name is empty.
        if (colon <= 0) {
            errorStatus = 400;
            return false;
        }
        request.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }

    const bool http10 = requestLine.at(2) == "HTTP/1.0";
    const QByteArray connection = request.header("Connection").toLower();
    // HTTP/1.1 keeps a connection open unless told to close it, HTTP/1.0 the other way round.
    keepAlive = http10 ? connection.contains("keep-alive") : !connection.contains("close");

    const int bodyStart = headerEnd + 4;
    // Checked before Content-Length, so a request with both is read as chunked.
    if (request.header("Transfer-Encoding").toLower().contains("chunked")) {
        const qint64 used = decodeChunked(buffer.mid(bodyStart), request.body);
        if (used < 0) {
            errorStatus = 400;
            return false;
        }
        if (used == 0)
            return false;
        buffer.remove(0, bodyStart + int(used));
        return true;
    }
    qint64 length = 0;
    if (request.hasHeader("Content-Length")) {
        bool ok = false;
        length = request.header("Content-Length").toLongLong(&ok);
        if (!ok || length < 0) {
            errorStatus = 400;
            return false;
        }
        // Refused by the stated length, before the body has arrived.
        if (length > kMaxBodyBytes) {
            errorStatus = 413;
            return false;
        }
    }
    if (buffer.size() < bodyStart + length)
        return false;
    request.body = buffer.mid(bodyStart, int(length));
    // Bytes of a following request stay at the front of the buffer for the next pass of
    // processBuffer().
    buffer.remove(0, bodyStart + int(length));
    return true;
}

// Answers the requests in a connection's buffer strictly in order. It stops at one whose answer
// takes time; the delay timer or the pacer calls it again when that answer is done, which keeps
// the answers to pipelined requests from mixing.
void FakeBackend::processBuffer(QTcpSocket *socket)
{
    // Looked up afresh on every pass: answering may close the socket and remove its entry.
    for (;;) {
        auto it = m_connections.find(socket);
        if (it == m_connections.end() || it->busy || it->hanging || !it->socket)
            return;
        Connection &connection = *it;
        FakeRequest request;
        bool keepAlive = true;
        int errorStatus = 0;
        if (!parseRequest(connection.buffer, request, keepAlive, errorStatus)) {
            // A broken request is neither logged nor signalled. Where the next one would start is
            // unknown, so the buffer is thrown away and the connection closed after the error.
            if (errorStatus != 0) {
                connection.buffer.clear();
                connection.hanging = true; // nothing more is read from this connection
                answer(socket, FakeRequest(), FakeReply::withStatus(errorStatus).closing(), false);
            }
            return;
        }
        request.connectionId = connection.id;
        {
            QMutexLocker locker(&m_mutex);
            // Logged before replyFor(), so a handler already finds the current request in
            // requests().
            m_log.append(request);
        }
        const FakeReply reply = replyFor(request);
        // The flags are set before the signal: a receiver that runs the event loop could otherwise
        // let the next request overtake this one.
        if (reply.kind == FakeReply::NoAnswer)
            connection.hanging = true;
        else if (reply.delayMs > 0)
            connection.busy = true;
        // `connection` must not be used after this point: the signal's receivers may close it.
        emit requestReceived(request);

        if (reply.kind == FakeReply::NoAnswer)
            return;
        // The client may go away and its socket be deleted during the delay; the guard then turns
        // null and the answer is dropped.
        QPointer<QTcpSocket> guard(socket);
        auto respond = [this, guard, request, reply, keepAlive] {
            if (!guard)
                return;
            if (reply.kind == FakeReply::Drop)
                guard->abort();
            else
                answer(guard, request, reply, keepAlive);
        };
        if (reply.delayMs <= 0) {
            respond();
            continue;
        }
        auto *delay = new QTimer(this);
        delay->setSingleShot(true);
        delay->setTimerType(Qt::PreciseTimer); // never early: tests count on the whole delay
        m_delays.append(delay);
        connect(delay, &QTimer::timeout, this, [this, guard, respond, reply, delay] {
            m_delays.removeAll(delay);
            delay->deleteLater();
            // Kept as one function so that resume() can run it later when the delay ends while the
            // server is stopped.
            const auto answerDue = [this, guard, respond, reply] {
                respond();
                if (!guard)
                    return;
                auto it = m_connections.find(guard.data());
                if (it == m_connections.end() || it->hanging || reply.bytesPerSecond > 0)
                    return; // a stalled connection stays silent; a paced answer ends on its own
                it->busy = false;
                processBuffer(guard.data());
            };
            if (m_state == State::Stopped)
                m_heldWhileStopped.append(answerDue);
            else
                answerDue();
        });
        delay->start(reply.delayMs);
        return;
    }
}

// Picks the route that fits the request best and takes its next reply. A reply is used up by being
// picked, even if the client never receives it.
FakeReply FakeBackend::replyFor(const FakeRequest &request)
{
    // Routes may be written either percent-encoded or in plain text; both forms are compared.
    const QString decodedPath = QUrl::fromPercentEncoding(request.path.toLatin1());
    Handler handler;
    FakeReply reply;
    bool found = false;
    int extraDelayMs = 0;
    {
        QMutexLocker locker(&m_mutex);
        auto pick = [&](const QByteArray &method) -> Route * {
            Route *best = nullptr;
            int bestScore = -1;
            for (Route &route : m_routes) {
                if (route.method != method && route.method != "*")
                    continue;
                int score = 0;
                if (route.prefix) {
                    if (!request.path.startsWith(route.path) && !decodedPath.startsWith(route.path))
                        continue;
                    score = route.path.size();
                } else {
                    if (route.path != request.path && route.path != decodedPath)
                        continue;
                    if (route.hasQuery && route.query != request.query)
                        continue;
                    score = route.hasQuery ? 2000000 : 1000000;
                }
                if (route.method != "*")
                    score += 1;
                // With equal scores the route added first stays chosen.
                if (score > bestScore) {
                    bestScore = score;
                    best = &route;
                }
            }
            return best;
        };
        Route *route = pick(request.method);
        // A HEAD request without a route of its own uses that for GET; answer() then leaves out
        // the body.
        if (!route && request.method == "HEAD")
            route = pick("GET");
        if (route) {
            found = true;
            extraDelayMs = route->extraDelayMs;
            if (route->handler) {
                handler = route->handler;
            } else {
                // The last reply repeats. With two replies `next` goes 0, 1, 2, and min(2, 1)
                // gives the second one again from the third request on.
                reply = route->replies.at(std::min(route->next, int(route->replies.size()) - 1));
                if (route->next < route->replies.size())
                    ++route->next;
            }
        }
    }
    // Called after the lock is released, so that a handler can add routes or read the log; with
    // the lock held those calls would deadlock.
    if (handler)
        reply = handler(request);
    if (!found) {
        return FakeReply::withStatus(
            404, "No route for " + request.method + ' ' + request.path.toLatin1() + '\n');
    }
    // `reply` is a copy, so the extra delay does not pile up in the stored route.
    reply.delayMs += extraDelayMs;
    return reply;
}

// Settles the status and body first (unchanged, then range), writes the headers for the result,
// and then picks one way of sending: stalled, paced, cut short or whole.
void FakeBackend::answer(QTcpSocket *socket, const FakeRequest &request, const FakeReply &reply, bool keepAlive)
{
    int status = reply.statusCode;
    QByteArray body = reply.body;
    FakeHeaders extra;
    const qint64 total = reply.body.size();
    const QByteArray etag = headerValue(reply.headers, "ETag");
    const QByteArray lastModified = headerValue(reply.headers, "Last-Modified");
    const bool versioned = status == 200 && (!etag.isEmpty() || !lastModified.isEmpty());
    const bool readRequest = request.method == "GET" || request.method == "HEAD";

    if (versioned && readRequest) {
        bool unchanged = false;
        // The tag takes precedence: when If-None-Match is sent, If-Modified-Since is not looked
        // at, even if the tag does not match.
        if (request.hasHeader("If-None-Match")) {
            unchanged = noneMatchNames(request.header("If-None-Match"), etag);
        } else if (request.hasHeader("If-Modified-Since")) {
            const QDateTime since = parseHttpDate(request.header("If-Modified-Since"));
            const QDateTime modified = parseHttpDate(lastModified);
            unchanged = since.isValid() && modified.isValid() && modified <= since;
        }
        if (unchanged) {
            status = 304;
            body.clear();
        }
    }
    // When If-Range names another version, the Range header is ignored and the whole new body is
    // sent. A reply without validators never satisfies it.
    const bool rangeHolds = !request.hasHeader("If-Range")
        || (versioned && ifRangeHolds(request.header("If-Range"), etag, lastModified));

    if (status == 200 && reply.rangesEnabled) {
        if (!hasHeaderNamed(reply.headers, "Accept-Ranges"))
            extra.append(qMakePair(QByteArray("Accept-Ranges"), QByteArray("bytes")));
        // Matches a single range only; a list of ranges or another unit is answered with the whole
        // body.
        static const QRegularExpression rangeRe(QStringLiteral("^bytes=(\\d*)-(\\d*)$"));
        const auto match = rangeRe.match(QString::fromLatin1(request.header("Range").trimmed()));
        if (rangeHolds && match.hasMatch() && !(match.captured(1).isEmpty() && match.captured(2).isEmpty())) {
            qint64 first = 0;
            qint64 last = total - 1;
            bool valid = true;
            if (match.captured(1).isEmpty()) { // suffix: the last n bytes
                first = std::max<qint64>(0, total - match.captured(2).toLongLong());
            } else {
                first = match.captured(1).toLongLong();
                if (!match.captured(2).isEmpty()) {
                    last = std::min(last, match.captured(2).toLongLong());
                    valid = match.captured(2).toLongLong() >= first;
                }
            }
            if (valid && first < total && first <= last) {
                status = 206;
                body = reply.body.mid(int(first), int(last - first + 1));
                extra.append({"Content-Range", QByteArray("bytes ") + QByteArray::number(first) + '-'
                                  + QByteArray::number(last) + '/' + QByteArray::number(total)});
            } else if (valid) {
                status = 416;
                body.clear();
                extra.append(qMakePair(QByteArray("Content-Range"), "bytes */" + QByteArray::number(total)));
            }
        }
    }

    const bool close = !keepAlive || reply.closeConnection;
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' '
        + (reply.reasonPhrase.isEmpty() || status != reply.statusCode ? standardReason(status) : reply.reasonPhrase)
        + "\r\n";
    for (const auto &h : reply.headers)
        out += h.first + ": " + h.second + "\r\n";
    for (const auto &h : extra)
        out += h.first + ": " + h.second + "\r\n";
    // A Content-Length set on the reply wins, so a test can state a wrong one. For HEAD the size
    // is that of the body which GET would send.
    if (!hasHeaderNamed(reply.headers, "Content-Length") && !reply.withoutLength && status != 304)
        out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    if (!hasHeaderNamed(reply.headers, "Connection"))
        out += close ? "Connection: close\r\n" : "Connection: keep-alive\r\n";
    out += "\r\n";

    if (status == 304) {
        // No body, so nothing of it to pace, stall or cut.
        socket->write(out);
        if (close)
            socket->disconnectFromHost();
        return;
    }
    const bool head = request.method == "HEAD";
    if (reply.stallAfterBytes >= 0) {
        const int sent = head ? 0 : int(std::min<qint64>(reply.stallAfterBytes, body.size()));
        out += body.left(sent);
        // The headers name the full length, so the client keeps waiting for the missing bytes.
        socket->write(out);
        auto it = m_connections.find(socket);
        if (it != m_connections.end()) {
            it->hanging = true; // nothing more is sent or read on this connection
            it->stalled = true;
            it->stalledRest = head ? QByteArray() : body.mid(sent);
            it->closeAfterStall = close;
        }
        return;
    }
    if (reply.bytesPerSecond > 0 && !head && !body.isEmpty()) {
        socket->write(out);
        auto it = m_connections.find(socket);
        if (it != m_connections.end())
            it->busy = true;
        constexpr int kTickMs = 20;
        // At 100000 bytes per second each tick of 20 ms sends 2000 bytes. Below 50 per second the
        // division gives 0, and the minimum of 1 keeps the answer moving.
        const qint64 chunk = std::max<qint64>(1, reply.bytesPerSecond * kTickMs / 1000);
        // The timer belongs to the socket and is deleted with it when the client leaves early.
        auto *pacer = new QTimer(socket);
        // The lambda's captures are constant, so the count of sent bytes is kept behind a shared
        // pointer.
        auto sent = std::make_shared<qint64>(0);
        QPointer<QTcpSocket> guard(socket);
        connect(pacer, &QTimer::timeout, this, [this, guard, pacer, sent, body, chunk, close] {
            if (!guard || m_state == State::Stopped)
                return;
            if (guard->bytesToWrite() > 4 * chunk)
                return; // the client reads slower than the rate
            const qint64 n = std::min<qint64>(chunk, body.size() - *sent);
            guard->write(body.constData() + *sent, n);
            *sent += n;
            if (*sent < body.size())
                return;
            pacer->stop();
            pacer->deleteLater();
            if (close) {
                guard->disconnectFromHost();
                return;
            }
            auto it = m_connections.find(guard.data());
            if (it == m_connections.end())
                return;
            // The paced answer is complete, so a request that came in meanwhile can now be served.
            it->busy = false;
            processBuffer(guard.data());
        });
        pacer->start(kTickMs);
        return;
    }
    if (reply.dropAfterBytes >= 0) {
        if (!head)
            out += body.left(int(std::min<qint64>(reply.dropAfterBytes, body.size())));
        socket->write(out);
        // Sends what is already written before closing, where abort() would discard it and the
        // client would get fewer bytes than asked for.
        socket->disconnectFromHost();
        return;
    }
    if (!head)
        out += body;
    socket->write(out);
    if (close)
        socket->disconnectFromHost();
}

// Returns the same reply whether it finished or the time ran out, so the caller has to check
// isFinished(). The event loop runs while it waits, which lets a backend in the same thread
// answer.
QNetworkReply *waitForReply(QNetworkReply *reply, int timeoutMs)
{
    (void)QTest::qWaitFor([reply] { return reply->isFinished(); }, timeoutMs);
    return reply;
}

} // namespace ZivivodeTest
