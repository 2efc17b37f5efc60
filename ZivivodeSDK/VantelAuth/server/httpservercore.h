#pragma once

#include "server/ihttpserver.h"
#include "vantelauth_export.h"

#include <memory>

namespace Poco::Net {
class HTTPServer;
}

namespace VantelSDK {

class IHandlerFactory;

// A POCO HTTP server on the loopback interface: 127.0.0.1 on a port the system chooses, and [::1]
// on the same port when that binds too. At most one request is served at a time per address, on
// POCO's threads, without keep-alive. A server that cannot start reports callbackError.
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

protected:
    explicit HttpServerCore(QObject *parent);
    // A new factory of the server's scheme, owned by the POCO server once started.
    virtual IHandlerFactory *createFactory() const = 0;

private:
    struct Listener;

    int m_port = 0;
    bool m_running = false;
    std::shared_ptr<Poco::Net::HTTPServer> m_server;
    std::unique_ptr<Listener> m_listener;
};

} // namespace VantelSDK
