#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <thread>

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

// A local process that churns through a loopback server's connections: on a thread of its own it
// opens new connections to 127.0.0.1 at a steady rate and sends nothing on them, or `request` at
// once, never reading an answer. It keeps the newest few thousand open on its side (the server may
// close them long before) and resets older ones, so that neither descriptors nor ports run out.
class LoopbackChurn
{
public:
    LoopbackChurn(int port, int perSecond, const QByteArray &request = QByteArray());
    // Stops and resets every connection still open.
    ~LoopbackChurn();
    LoopbackChurn(const LoopbackChurn &) = delete;
    LoopbackChurn &operator=(const LoopbackChurn &) = delete;

    // Connections opened so far.
    qint64 opened() const { return m_opened.load(); }
    // Connections opened per second since the start.
    double rate() const;

private:
    void run(int port, int perSecond, const QByteArray &request);

    std::atomic<bool> m_stop{false};
    std::atomic<qint64> m_opened{0};
    std::atomic<qint64> m_startNs{0};
    std::thread m_thread;
};

// A local process that sends a burst of whole requests at once: on a thread of its own it opens
// `junk` connections to 127.0.0.1 with requests the server answers 404 or 400, then one more
// with `request` (a browser that comes back during the burst), sends each request as soon as its
// connection is established and reads every answer until the server closes. Connections that get
// no answer within the tests' event time-out count as unanswered.
class LoopbackBurst
{
public:
    LoopbackBurst(int port, int junk, const QByteArray &request);
    ~LoopbackBurst();
    LoopbackBurst(const LoopbackBurst &) = delete;
    LoopbackBurst &operator=(const LoopbackBurst &) = delete;

    // Every connection has been answered, closed or given up.
    bool finished() const { return m_finished.load(); }
    // Once finished: the status of the answer to `request`, 0 when it got none.
    int status() const { return m_status; }
    // Once finished: the junk connections that got an answer.
    int junkAnswered() const { return m_junkAnswered; }

private:
    void run(int port, int junk, const QByteArray &request);

    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_finished{false};
    int m_status = 0;
    int m_junkAnswered = 0;
    std::thread m_thread;
};
