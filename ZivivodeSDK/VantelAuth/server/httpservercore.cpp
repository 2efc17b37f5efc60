#include "httpservercore.h"

#include "server/ihandlerfactory.h"

#include <Poco/Exception.h>
#include <Poco/Net/HTTPRequestHandlerFactory.h>
#include <Poco/Net/HTTPServer.h>
#include <Poco/Net/HTTPServerParams.h>
#include <Poco/Net/ServerSocket.h>
#include <Poco/Net/SocketAddress.h>

#include <QLoggingCategory>
#include <QTimer>

namespace VantelSDK {

Q_LOGGING_CATEGORY(lcHttpServer, "HttpServer")

namespace {

Poco::Net::HTTPServerParams::Ptr serverParams()
{
    Poco::Net::HTTPServerParams::Ptr params = new Poco::Net::HTTPServerParams;
    // One redirect is all a sign-in needs: one thread per address, no connections kept open.
    params->setMaxThreads(1);
    params->setMaxQueued(16);
    params->setKeepAlive(false);
    params->setTimeout(Poco::Timespan(10, 0));
    return params;
}

} // namespace

struct HttpServerCore::Listener
{
    Poco::Net::ServerSocket v4;
    Poco::Net::ServerSocket v6;
    std::shared_ptr<Poco::Net::HTTPServer> serverV6;

    void close()
    {
        v4.close();
        v6.close();
    }
};

HttpServerCore::HttpServerCore(QObject *parent)
    : IHttpServer(parent)
{
}

HttpServerCore::~HttpServerCore()
{
    if (m_running)
        stop();
}

int HttpServerCore::port() const
{
    return m_server ? m_port : 0;
}

void HttpServerCore::start()
{
    if (m_running) {
        qCInfo(lcHttpServer) << "Can't start local server. It's already started on port" << port();
        return;
    }
    IHandlerFactory *factory = createFactory();
    factory->setSignInKey(signInKey());
    connect(factory, &IHandlerFactory::callbackSuccess, this, &IHttpServer::callbackSuccess);
    connect(factory, &IHandlerFactory::callbackError, this, &IHttpServer::callbackError);
    const Poco::Net::HTTPRequestHandlerFactory::Ptr pocoFactory(factory->pocoFactory());

    auto listener = std::make_unique<Listener>();
    std::shared_ptr<Poco::Net::HTTPServer> server;
    int port = 0;
    try {
        listener->v4 = Poco::Net::ServerSocket(Poco::Net::SocketAddress("127.0.0.1", 0));
        port = listener->v4.address().port();
        server = std::make_shared<Poco::Net::HTTPServer>(pocoFactory, listener->v4, serverParams());
    } catch (const Poco::Exception &exception) {
        qCWarning(lcHttpServer).noquote() << "Cannot start local server:" << QString::fromStdString(exception.displayText());
        listener->close();
        // Reported after the caller's start() has returned.
        QTimer::singleShot(0, this, [this] { emit callbackError(); });
        return;
    }
    try {
        // "localhost" may resolve to the IPv6 loopback first.
        listener->v6 = Poco::Net::ServerSocket(Poco::Net::SocketAddress("::1", static_cast<Poco::UInt16>(port)));
        listener->serverV6 = std::make_shared<Poco::Net::HTTPServer>(pocoFactory, listener->v6, serverParams());
    } catch (const Poco::Exception &exception) {
        qCInfo(lcHttpServer).noquote() << "Local server without IPv6:" << QString::fromStdString(exception.displayText());
        listener->v6.close();
        listener->serverV6.reset();
    }

    m_server = server;
    m_listener = std::move(listener);
    m_port = port;
    qCInfo(lcHttpServer) << "Starting local server on port:" << m_port;
    m_server->start();
    if (m_listener->serverV6)
        m_listener->serverV6->start();
    m_running = true;
}

void HttpServerCore::stop()
{
    if (!m_running) {
        qCInfo(lcHttpServer) << "Can't stop local server. Server does not started";
        return;
    }
    qCInfo(lcHttpServer) << "Shutting down local server";
    m_server->stopAll(true);
    if (m_listener->serverV6)
        m_listener->serverV6->stopAll(true);
    m_listener->close();
    m_running = false;
}

} // namespace VantelSDK
