/*
 * Waits for the redirect of one browser sign-in at a time. start() arms the timer and the server,
 * and the first redirect, server error or time-out ends the wait and is reported by a signal.
 * m_waiting marks a wait as open, so results that come after its end are dropped. m_starts numbers
 * the waits, so that a browser callback can tell its own from a later one.
 */
#include "loopbackredirectwait.h"

#include "server/ihttpserver.h"

#include "os/externalurl.h"

#include <QLoggingCategory>

namespace VantelSDK {

Q_LOGGING_CATEGORY(lcRedirectWait, "logCatSosialAuth")

LoopbackRedirectWait::LoopbackRedirectWait(IHttpServer *server, QObject *parent)
    : QObject(parent)
    , m_server(server)
{
    // Ownership passes to this object, which deletes the server with itself.
    m_server->setParent(this);
    m_timeout.setInterval(60000);
    m_timeout.setSingleShot(true);
    // The server's results come from its own threads through its factory: taken in turn here.
    connect(m_server, &IHttpServer::callbackSuccess, this, &LoopbackRedirectWait::onCallbackSuccess, Qt::QueuedConnection);
    connect(m_server, &IHttpServer::callbackError, this, &LoopbackRedirectWait::onCallbackError, Qt::QueuedConnection);
    connect(&m_timeout, &QTimer::timeout, this, &LoopbackRedirectWait::onTimeout);
}

int LoopbackRedirectWait::port() const
{
    return m_server->port();
}

bool LoopbackRedirectWait::start(const QString &key)
{
    m_timeout.stop();
    m_timeout.start();
    m_server->setSignInKey(key);
    // Results arrive queued, so none is handled before m_waiting is set below.
    m_server->start();
    m_waiting = true;
    ++m_starts;
    return m_server->port() != 0;
}

void LoopbackRedirectWait::stop()
{
    m_timeout.stop();
    if (m_waiting)
        m_server->stop();
    m_waiting = false;
}

void LoopbackRedirectWait::openInBrowser(const QUrl &url, const std::function<void()> &notOpened,
                                         const std::function<void()> &opened)
{
    // If wait 1 is replaced by wait 2, a late callback of wait 1 compares 2 with 1 and leaves the
    // new timer alone.
    const quint64 start = m_starts;
    auto failed = [this, start, notOpened](const QString &) {
        if (!m_waiting || m_starts != start)
            return;
        // Pasting the offered address into a browser takes its time: no time-out then.
        m_timeout.stop();
        notOpened();
    };
    auto done = [this, start, opened] {
        if (m_waiting && m_starts == start)
            opened();
    };
    if (!ExternalUrl::open(url, this, failed, done))
        failed(QString());
}

void LoopbackRedirectWait::onCallbackSuccess(const QString &data, const QString &csrfToken)
{
    if (!m_waiting)
        return;
    // Stopping before the signal lets a receiver call start() again without its new wait being
    // stopped here.
    stop();
    emit redirected(data, csrfToken);
}

void LoopbackRedirectWait::onCallbackError()
{
    if (!m_waiting)
        return;
    stop();
    qCCritical(lcRedirectWait) << "Can't get JWT token";
    emit failed(tr("Network error"), QStringLiteral("Social auth: network error"));
}

void LoopbackRedirectWait::onTimeout()
{
    if (!m_waiting)
        return;
    stop();
    emit failed(tr("Authorization timeout"), QStringLiteral("Social auth: Timeout error"));
}

} // namespace VantelSDK
