#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

namespace VantelSDK {

class IHttpServer;

// The wait of a browser sign-in for the browser to come back to a loopback server: the server
// runs and the authorization time-out (60 s) is armed from start() until the first result, the
// time-out, or stop(). Later results are dropped. GUI thread only.
class LoopbackRedirectWait : public QObject
{
    Q_OBJECT

public:
    // Takes `server` over.
    LoopbackRedirectWait(IHttpServer *server, QObject *parent);

    void setTimeout(int msecs) { m_timeout.setInterval(msecs); }
    // Starts the server for the sign-in bound to `key` (IHttpServer::setSignInKey). False when the
    // server could not start; `failed` follows then.
    bool start(const QString &key);
    void stop();
    // Keeps the server waiting without a time limit: for an address the user opens by hand.
    void stopTimeout() { m_timeout.stop(); }
    bool isWaiting() const { return m_waiting; }
    // The port the server listens on, 0 before start().
    int port() const;

signals:
    // What the redirect carried (see IHttpServer::callbackSuccess).
    void redirected(const QString &data, const QString &csrfToken);
    // The text for the user and the title of the error report.
    void failed(const QString &text, const QString &reportTitle);

private:
    void onCallbackSuccess(const QString &data, const QString &csrfToken);
    void onCallbackError();
    void onTimeout();

    IHttpServer *m_server;
    QTimer m_timeout;
    bool m_waiting = false;
};

} // namespace VantelSDK
