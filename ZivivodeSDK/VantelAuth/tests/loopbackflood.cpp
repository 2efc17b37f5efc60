#include "loopbackflood.h"

#include <QHostAddress>
#include <QTcpSocket>

#include <chrono>
#include <deque>

#include <netinet/in.h>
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

LoopbackChurn::LoopbackChurn(int port, int perSecond)
    : m_thread([this, port, perSecond] { run(port, perSecond); })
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
    const qint64 now = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
    return now > start ? double(m_opened.load()) * 1e9 / double(now - start) : 0;
}

void LoopbackChurn::run(int port, int perSecond)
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
        const auto due = static_cast<qint64>(seconds * perSecond);
        while (m_opened.load() < due && !m_stop.load()) {
            const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            if (fd < 0)
                break;
            // Non-blocking: the handshake completes (or not) without this thread.
            ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address);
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
