#pragma once

#include <QList>
#include <QObject>
#include <QTimer>

class QTcpSocket;

// Connections that a hostile local process opens to a loopback server and holds: idle ones that
// send nothing, or slow ones that send the start of a request and then, every 100 ms, one more
// byte of a header that never ends. They are never closed from this side while the object lives.
class LoopbackFlood : public QObject
{
public:
    enum Kind { Idle, Slow };

    LoopbackFlood(Kind kind, int port, int count);
    ~LoopbackFlood() override;

    // Connections whose attempt has come to an end so far: established, or closed by the server
    // before they were.
    int settled() const { return m_settled; }
    // Connections the server has closed so far.
    int closedByServer() const { return m_closed; }

private:
    void settle(QTcpSocket *socket);

    Kind m_kind;
    QList<QTcpSocket *> m_sockets;
    QList<QTcpSocket *> m_settledSockets;
    QTimer m_trickle;
    int m_settled = 0;
    int m_closed = 0;
};
