#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class QUrl;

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
    // Opens the sign-in's address in the user's browser. When no browser could be opened (at
    // once, or its program ended in failure), the server goes on waiting, without the time-out,
    // for the address that the user opens by hand, and `notOpened` is called; once the desktop
    // has opened it, `opened` is called. Neither is called when this wait has ended or started
    // again meanwhile.
    void openInBrowser(const QUrl &url, const std::function<void()> &notOpened, const std::function<void()> &opened);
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
    quint64 m_starts = 0;
};

} // namespace VantelSDK
