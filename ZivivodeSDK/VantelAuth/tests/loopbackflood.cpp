/*
 * Puts a server on the loopback address under three kinds of client load. LoopbackFlood opens a
 * fixed number of Qt sockets and counts their fates in signal handlers, so its thread must run an
 * event loop. LoopbackChurn opens connections at a steady rate, and LoopbackBurst sends one real
 * request behind a row of junk ones; both use non-blocking system sockets on a thread of their
 * own, started by the constructor. Their destructors set m_stop and join that thread.
 */
#include "loopbackflood.h"

#include <QHostAddress>
#include <QTcpSocket>

#include <cerrno>
#include <chrono>
#include <deque>
#include <vector>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

LoopbackFlood::LoopbackFlood(Kind kind, int port, int count)
    : m_kind(kind)
{
    for (int i = 0; i < count; ++i) {
        auto *socket = new QTcpSocket(this);
        connect(socket, &QTcpSocket::connected, this, [this, socket] {
            settle(socket);
            if (m_kind == Slow)
                socket->write("GET /?code=C&state=S HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ");
        });
        // A connection the server closes at once may end in an error before it counts as established.
        connect(socket, &QTcpSocket::errorOccurred, this, [this, socket] {
            // An error on a socket that is not yet unconnected is left to the disconnected
            // handler, so the close is counted once. Here the attempt itself has failed: it counts
            // as settled and closed, and the disconnect stops further signals from counting it
            // again.
            if (socket->state() != QAbstractSocket::UnconnectedState)
                return;
            settle(socket);
            ++m_closed;
            socket->disconnect(this);
        });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            ++m_closed;
            socket->disconnect(this);
        });
        socket->connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
        m_sockets << socket;
    }
    if (kind == Slow) {
        // Each tick adds one byte to the unfinished X-Slow header, about 10 bytes a second per
        // socket. The server keeps seeing traffic, but the blank line that would end the request
        // is not sent.
        connect(&m_trickle, &QTimer::timeout, this, [this] {
            for (QTcpSocket *socket : qAsConst(m_sockets)) {
                if (socket->state() == QAbstractSocket::ConnectedState)
                    socket->write("a");
            }
        });
        m_trickle.start(100);
    }
}

LoopbackFlood::~LoopbackFlood()
{
    m_trickle.stop();
    // The sockets are children of this object, deleted by the QObject destructor after the
    // counters are gone, so their handlers are cut off first.
    for (QTcpSocket *socket : qAsConst(m_sockets))
        socket->disconnect(this);
}

void LoopbackFlood::settle(QTcpSocket *socket)
{
    if (m_settledSockets.contains(socket))
        return;
    m_settledSockets << socket;
    ++m_settled;
}

// The thread starts while the members are being initialised, and run uses m_stop, m_opened and
// m_startNs, so these must be declared before m_thread. The request is captured by value and does
// not depend on the caller's copy.
LoopbackChurn::LoopbackChurn(int port, int perSecond, const QByteArray &request)
    : m_thread([this, port, perSecond, request] { run(port, perSecond, request); })
{
}

LoopbackChurn::~LoopbackChurn()
{
    m_stop = true;
    m_thread.join();
}

double LoopbackChurn::rate() const
{
    const qint64 start = m_startNs.load();
    if (start == 0)
        return 0;
    // The average since the start, counting connections attempted rather than accepted: 5000
    // opened in 500 000 000 ns gives 5000 * 1e9 / 5e8 = 10 000 a second.
    const qint64 now = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
    return now > start ? double(m_opened.load()) * 1e9 / double(now - start) : 0;
}

void LoopbackChurn::run(int port, int perSecond, const QByteArray &request)
{
    // 0.4 s worth at 10 000 a second: far longer than the server keeps an idle connection under
    // such a churn, far fewer than the descriptors and ports at hand.
    constexpr std::size_t keptOpen = 4000;
    std::deque<int> open;
    // Closed with a reset: no TIME_WAIT holds the port afterwards.
    const auto reset = [](int fd) {
        const linger hard{1, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
        ::close(fd);
    };
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<quint16>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);

    const auto start = std::chrono::steady_clock::now();
    m_startNs = std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
    while (!m_stop.load()) {
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The target follows from the total time elapsed, so late wake-ups are made up for: at 10
        // 000 a second, 20 are due after 2 ms, and if 5 were opened so far the inner loop opens
        // 15.
        const auto due = static_cast<qint64>(seconds * perSecond);
        while (m_opened.load() < due && !m_stop.load()) {
            const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            // Without a descriptor the round ends uncounted, so the connection stays due and is
            // tried again after the sleep.
            if (fd < 0)
                break;
            // Non-blocking: the handshake completes (or not) without this thread. On loopback it
            // has mostly completed when connect() returns, and the request goes with it.
            ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address);
            // A send before the handshake is complete fails and is not repeated, which leaves that
            // connection open but silent. MSG_NOSIGNAL turns a closed peer into an error instead
            // of a SIGPIPE.
            if (!request.isEmpty())
                ::send(fd, request.constData(), std::size_t(request.size()), MSG_NOSIGNAL);
            open.push_back(fd);
            if (open.size() > keptOpen) {
                reset(open.front());
                open.pop_front();
            }
            ++m_opened;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    for (const int fd : open)
        reset(fd);
}

LoopbackBurst::LoopbackBurst(int port, int junk, const QByteArray &request)
    : m_thread([this, port, junk, request] { run(port, junk, request); })
{
}

LoopbackBurst::~LoopbackBurst()
{
    m_stop = true;
    m_thread.join();
}

void LoopbackBurst::run(int port, int junk, const QByteArray &request)
{
    // What the server answers 404 (any path but the redirect's) and 400 (not HTTP).
    const QByteArray junkRequests[] = {
        "GET /favicon.ico HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n",
        "hello there\r\n\r\n",
        "GET /callback?code=C&state=S HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n",
    };
    struct Client
    {
        int fd = -1;
        QByteArray request;
        qint64 sent = 0;
        QByteArray answer;
        bool done = false;
    };
    std::vector<Client> clients(std::size_t(junk) + 1);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<quint16>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    for (std::size_t i = 0; i < clients.size(); ++i) {
        Client &client = clients[i];
        // The real request goes last, behind the junk: with junk = 4 the clients send junk 0, 1,
        // 2, 0 and then `request`.
        client.request = i + 1 < clients.size() ? junkRequests[i % 3] : request;
        client.fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (client.fd < 0
            || (::connect(client.fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 && errno != EINPROGRESS)) {
            client.done = true;
            continue;
        }
        // On loopback the connection is mostly established at once: the request goes with it.
        const ssize_t sent = ::send(client.fd, client.request.constData(), std::size_t(client.request.size()), MSG_NOSIGNAL);
        if (sent > 0)
            client.sent = sent;
    }

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ZivivodeTest::EventTimeout);
    std::vector<pollfd> polled;
    std::vector<Client *> polledClients;
    while (!m_stop.load() && std::chrono::steady_clock::now() < deadline) {
        polled.clear();
        polledClients.clear();
        for (Client &client : clients) {
            if (client.done)
                continue;
            // A client first writes out its request, then waits for the answer. The pointers kept
            // beside the poll entries stay valid because `clients` is not resized after its
            // construction.
            const short events = client.sent < client.request.size() ? POLLOUT : POLLIN;
            polled.push_back(pollfd{client.fd, events, 0});
            polledClients.push_back(&client);
        }
        if (polled.empty())
            break;
        if (::poll(polled.data(), polled.size(), 50) <= 0)
            continue;
        for (std::size_t i = 0; i < polled.size(); ++i) {
            Client &client = *polledClients[i];
            const short events = polled[i].revents;
            // POLLERR and POLLHUP arrive unasked and also pass this check; the send or recv below
            // then meets the error and ends the client.
            if (events == 0)
                continue;
            if (client.sent < client.request.size()) {
                const ssize_t sent = ::send(client.fd, client.request.constData() + client.sent,
                                            std::size_t(client.request.size() - client.sent), MSG_NOSIGNAL);
                if (sent > 0)
                    client.sent += sent;
                else if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
                    client.done = true;
                continue;
            }
            char buffer[4096];
            const ssize_t received = ::recv(client.fd, buffer, sizeof buffer, 0);
            // The answer is complete when the server closes the connection; one it keeps open is
            // held until the deadline or m_stop.
            if (received > 0)
                client.answer.append(buffer, int(received));
            else if (received == 0 || (errno != EAGAIN && errno != EWOULDBLOCK))
                client.done = true;
        }
    }

    // "HTTP/1.1 404 Not Found" gives 404; an empty answer or one that does not start with "HTTP/"
    // gives 0, which counts as unanswered.
    const auto statusOf = [](const QByteArray &answer) {
        const QList<QByteArray> statusLine = answer.left(answer.indexOf('\r')).split(' ');
        return statusLine.size() > 1 && statusLine.at(0).startsWith("HTTP/") ? statusLine.at(1).toInt() : 0;
    };
    for (std::size_t i = 0; i < clients.size(); ++i) {
        const Client &client = clients[i];
        if (client.fd >= 0)
            ::close(client.fd);
        const int status = statusOf(client.answer);
        if (i + 1 == clients.size())
            m_status = status;
        else if (status != 0)
            ++m_junkAnswered;
    }
    // Set last, after m_status and m_junkAnswered have their final values, and also when the
    // deadline or m_stop ended the loop.
    m_finished = true;
}
