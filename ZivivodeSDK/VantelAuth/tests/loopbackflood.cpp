#include "loopbackflood.h"

#include <QHostAddress>
#include <QTcpSocket>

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
