#pragma once

#include "server/ihttpserver.h"
#include "vantelauth_export.h"

#include <memory>

namespace VantelSDK {

class IHandlerFactory;

// A loopback HTTP server: 127.0.0.1 on a port the system chooses, and [::1] on the same port when
// that binds too. Its connections are served on a thread of its own without blocking
// (LoopbackConnections), so idle or slow clients cannot delay the browser's redirect; the
// scheme's request handlers run there, one request at a time. A server that cannot start reports
// callbackError.
class VANTELAUTH_EXPORT HttpServerCore : public IHttpServer
{
    Q_OBJECT

public:
    ~HttpServerCore() override;

    void start() override;
    // Aborts open connections and closes the listening sockets: later connections are refused.
    void stop() override;
    int port() const override;
    bool isRunning() const { return m_running; }

    // How long a connection's request may take to arrive whole, counted from its acceptance
    // (LoopbackConnections::Limits); servers started later use it. For tests.
    static void setRequestTimeout(int milliseconds);
    static int requestTimeout();

protected:
    explicit HttpServerCore(QObject *parent);
    // A new factory of the server's scheme, owned by the server.
    virtual IHandlerFactory *createFactory() const = 0;

private:
    class ServerThread;

    int m_port = 0;
    bool m_running = false;
    // Both kept after stop() until the next start() replaces them; the thread has ended by then.
    std::unique_ptr<ServerThread> m_thread;
    std::unique_ptr<IHandlerFactory> m_factory;
};

} // namespace VantelSDK
