#include "httpservercore.h"

#include "server/ihandlerfactory.h"
#include "server/loopbackconnections.h"

#include <QLoggingCategory>
#include <QSemaphore>
#include <QThread>
#include <QTimer>

#include <atomic>

namespace VantelSDK {

Q_LOGGING_CATEGORY(lcHttpServer, "HttpServer")

namespace {

std::atomic<int> s_requestTimeoutMs{LoopbackConnections::Limits().requestTimeoutMs};

} // namespace

void HttpServerCore::setRequestTimeout(int milliseconds)
{
    s_requestTimeoutMs = milliseconds > 0 ? milliseconds : LoopbackConnections::Limits().requestTimeoutMs;
}

int HttpServerCore::requestTimeout()
{
    return s_requestTimeoutMs.load();
}

// Runs the server's connections in its own event loop until quit().
class HttpServerCore::ServerThread : public QThread
{
public:
    explicit ServerThread(Poco::Net::HTTPRequestHandlerFactory &factory)
        : m_factory(factory)
    {
    }

    ~ServerThread() override
    {
        quit();
        wait();
    }

    // Starts the thread and waits until it listens, or has ended because it cannot.
    bool startListening(QString *error)
    {
        start();
        m_ready.acquire();
        if (!m_listening) {
            wait();
            *error = m_error;
        }
        return m_listening;
    }

    int port() const { return m_port; }

protected:
    void run() override
    {
        LoopbackConnections::Limits limits;
        limits.requestTimeoutMs = HttpServerCore::requestTimeout();
        LoopbackConnections connections(m_factory, limits);
        m_listening = connections.listen(&m_error);
        m_port = connections.port();
        m_ready.release();
        if (m_listening)
            exec();
    }

private:
    Poco::Net::HTTPRequestHandlerFactory &m_factory;
    QSemaphore m_ready;
    bool m_listening = false;
    int m_port = 0;
    QString m_error;
};

HttpServerCore::HttpServerCore(QObject *parent)
    : IHttpServer(parent)
{
}

HttpServerCore::~HttpServerCore()
{
    if (m_running)
        stop();
    // The thread ends before the factory its handlers use goes.
    m_thread.reset();
}

int HttpServerCore::port() const
{
    return m_thread ? m_port : 0;
}

void HttpServerCore::start()
{
    if (m_running) {
        qCInfo(lcHttpServer) << "Can't start local server. It's already started on port" << port();
        return;
    }
    std::unique_ptr<IHandlerFactory> factory(createFactory());
    factory->setSignInKey(signInKey());
    connect(factory.get(), &IHandlerFactory::callbackSuccess, this, &IHttpServer::callbackSuccess);
    connect(factory.get(), &IHandlerFactory::callbackError, this, &IHttpServer::callbackError);

    auto thread = std::make_unique<ServerThread>(*factory->pocoFactory());
    QString error;
    if (!thread->startListening(&error)) {
        qCWarning(lcHttpServer).noquote() << "Cannot start local server:" << error;
        // Reported after the caller's start() has returned.
        QTimer::singleShot(0, this, [this] { emit callbackError(); });
        return;
    }
    // The previous thread has ended with stop(): its factory can go.
    m_thread = std::move(thread);
    m_factory = std::move(factory);
    m_port = m_thread->port();
    qCInfo(lcHttpServer) << "Starting local server on port:" << m_port;
    m_running = true;
}

void HttpServerCore::stop()
{
    if (!m_running) {
        qCInfo(lcHttpServer) << "Can't stop local server. Server does not started";
        return;
    }
    qCInfo(lcHttpServer) << "Shutting down local server";
    // Also ends a handler's local event loop; the connections are aborted as the thread ends.
    m_thread->quit();
    m_thread->wait();
    m_running = false;
}

} // namespace VantelSDK
