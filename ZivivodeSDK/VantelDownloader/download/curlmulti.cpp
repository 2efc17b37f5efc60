/*
 * Drives libcurl's multi interface from the Qt event loop, with one instance per thread. libcurl
 * asks for socket and timer watches through onSocket() and onTimer(), and their events come back
 * through act(). While libcurl is at work there, add() and release() only note their handles;
 * settle() then carries them out, notifies the active transfers and ends the completed ones. A
 * released handle is freed by this class, while one whose HttpGet is still alive stays with that
 * object.
 */
#include "download/curlmulti.h"

#include "download/httpget.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QSslConfiguration>
#include <QThread>

#include <mutex>

namespace Vantel {

namespace {

thread_local CurlMulti *t_multi = nullptr;

void deleteMainThreadMulti()
{
    delete t_multi;
}

} // namespace

CurlMulti *CurlMulti::instance()
{
    if (t_multi)
        return t_multi;
    // libcurl's global setup must be done once before the first handle is made, even when several
    // threads get here together.
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    auto *multi = new CurlMulti;
    t_multi = multi;
    QThread *thread = QThread::currentThread();
    const QCoreApplication *application = QCoreApplication::instance();
    // The application's thread is cleaned up when QCoreApplication is destroyed. Another thread
    // does it on finished, with a direct connection so that the destructor runs in that thread and
    // clears the right t_multi.
    if (application && application->thread() == thread)
        qAddPostRoutine(deleteMainThreadMulti);
    else
        connect(thread, &QThread::finished, multi, [multi] { delete multi; }, Qt::DirectConnection);
    return multi;
}

CurlMulti::CurlMulti()
{
    m_multi = curl_multi_init();
    curl_multi_setopt(m_multi, CURLMOPT_SOCKETFUNCTION, &CurlMulti::onSocket);
    curl_multi_setopt(m_multi, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(m_multi, CURLMOPT_TIMERFUNCTION, &CurlMulti::onTimer);
    curl_multi_setopt(m_multi, CURLMOPT_TIMERDATA, this);
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] { act(CURL_SOCKET_TIMEOUT, 0); });
}

CurlMulti::~CurlMulti()
{
    if (t_multi == this)
        t_multi = nullptr;
    // Transfers still alive keep their easy handles and free them themselves.
    const auto attached = m_attached.keys();
    for (CURL *easy : attached) {
        curl_multi_remove_handle(m_multi, easy);
        if (!getOf(easy))
            HttpGet::freeEasy(easy);
    }
    // Handles released before they were ever added are not in m_attached, so the loop above missed
    // them. The others it has already freed, which is why m_attached is cleared only afterwards.
    for (CURL *easy : qAsConst(m_pendingReleases)) {
        if (!m_attached.contains(easy))
            HttpGet::freeEasy(easy);
    }
    m_attached.clear();
    curl_multi_cleanup(m_multi);
}

// The handle points to a relay and not to the HttpGet itself, so it can outlive the object: after
// release() this returns null.
HttpGet *CurlMulti::getOf(CURL *easy)
{
    char *relay = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &relay);
    return relay ? reinterpret_cast<HttpGet::Relay *>(relay)->get : nullptr;
}

void CurlMulti::add(HttpGet *get)
{
    // libcurl refuses to add or remove handles from within its own callbacks, so the add waits for
    // settle().
    if (m_acting) {
        m_pendingAdds.append(get->m_easy);
        return;
    }
    m_attached.insert(get->m_easy, true);
    curl_multi_add_handle(m_multi, get->m_easy);
}

void CurlMulti::release(HttpGet *get)
{
    CURL *easy = get->m_easy;
    if (!easy)
        return;
    // Cutting the relay first means that libcurl's later events no longer reach the HttpGet. The
    // cleared m_easy makes a second release() do nothing.
    get->m_relay->get = nullptr;
    get->m_easy = nullptr;
    get->m_relay = nullptr;
    // Otherwise settle() would attach a handle that has just been freed.
    m_pendingAdds.removeAll(easy);
    if (m_acting)
        m_pendingReleases.append(easy);
    else
        free(easy);
}

void CurlMulti::free(CURL *easy)
{
    // A handle may be unattached here, because it was never added or because finishDone() has
    // taken it out.
    if (m_attached.remove(easy))
        curl_multi_remove_handle(m_multi, easy);
    HttpGet::freeEasy(easy);
}

void CurlMulti::markActive(HttpGet *get)
{
    // Each transfer is listed once, so it gets one notifyReceived() per round however often it was
    // marked.
    for (const QPointer<HttpGet> &known : qAsConst(m_active)) {
        if (known == get)
            return;
    }
    m_active.append(get);
}

QByteArray CurlMulti::authorities()
{
    const QList<QSslCertificate> list = QSslConfiguration::defaultConfiguration().caCertificates();
    // The PEM text is rebuilt only when the default certificate list has changed.
    if (list != m_authorityList) {
        m_authorityList = list;
        m_authorities.clear();
        for (const QSslCertificate &certificate : list)
            m_authorities += certificate.toPem();
    }
    return m_authorities;
}

int CurlMulti::onSocket(CURL *, curl_socket_t fd, int what, void *self, void *)
{
    static_cast<CurlMulti *>(self)->watch(fd, what);
    return 0;
}

void CurlMulti::watch(curl_socket_t fd, int what)
{
    if (what == CURL_POLL_REMOVE) {
        const auto it = m_sockets.find(fd);
        if (it == m_sockets.end())
            return;
        // The notifier may be the one whose signal is being handled.
        for (QSocketNotifier *notifier : {it->read, it->write}) {
            if (notifier) {
                notifier->setEnabled(false);
                notifier->deleteLater();
            }
        }
        m_sockets.erase(it);
        return;
    }
    Socket &socket = m_sockets[fd];
    const auto notifier = [this, fd](QSocketNotifier::Type type, int events) {
        auto *created = new QSocketNotifier(qintptr(fd), type, this);
        connect(created, &QSocketNotifier::activated, this,
                [this, fd, events] { act(fd, events); });
        return created;
    };
    // A notifier is made when its direction is first wanted and afterwards only switched: going
    // from both directions to reading alone keeps the write notifier, disabled.
    const bool read = what & CURL_POLL_IN;
    const bool write = what & CURL_POLL_OUT;
    if (read && !socket.read)
        socket.read = notifier(QSocketNotifier::Read, CURL_CSELECT_IN);
    if (socket.read)
        socket.read->setEnabled(read);
    if (write && !socket.write)
        socket.write = notifier(QSocketNotifier::Write, CURL_CSELECT_OUT);
    if (socket.write)
        socket.write->setEnabled(write);
}

int CurlMulti::onTimer(CURLM *, long timeoutMs, void *self)
{
    auto *multi = static_cast<CurlMulti *>(self);
    // A negative time-out cancels the timer. Zero also goes through it, so act() runs from the
    // event loop and never inside this callback, where libcurl must not be re-entered.
    if (timeoutMs < 0)
        multi->m_timer.stop();
    else
        multi->m_timer.start(int(timeoutMs));
    return 0;
}

void CurlMulti::act(curl_socket_t fd, int events)
{
    int running = 0;
    ++m_acting;
    curl_multi_socket_action(m_multi, fd, events, &running);
    --m_acting;
    settle();
}

void CurlMulti::settle()
{
    // In a nested act() the work is left to the outermost one, when libcurl is no longer on the
    // stack.
    if (m_acting)
        return;
    const auto releases = std::exchange(m_pendingReleases, {});
    for (CURL *easy : releases)
        free(easy);
    const auto adds = std::exchange(m_pendingAdds, {});
    for (CURL *easy : adds) {
        m_attached.insert(easy, true);
        curl_multi_add_handle(m_multi, easy);
    }
    if (!m_pendingReleases.isEmpty() || !m_pendingAdds.isEmpty()) {
        settle();
        return;
    }
    // Each may start or stop transfers, this one's included.
    const auto active = std::exchange(m_active, {});
    // The list was taken out first, so transfers marked during these calls go into the next round.
    // The QPointer turns null if an earlier call deleted its object.
    for (const QPointer<HttpGet> &get : active) {
        if (get)
            get->notifyReceived();
    }
    // Comes last, so that a transfer hears of its received data before it is ended.
    finishDone();
}

void CurlMulti::finishDone()
{
    int left = 0;
    while (CURLMsg *message = curl_multi_info_read(m_multi, &left)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        // Handle and result are copied now, as the message is no longer valid once the handle is
        // removed.
        CURL *easy = message->easy_handle;
        const CURLcode code = message->data.result;
        HttpGet *get = getOf(easy);
        if (!get) {
            free(easy);
            continue;
        }
        // The handle is detached before end(), which may then release it or delete its object.
        curl_multi_remove_handle(m_multi, easy);
        m_attached.remove(easy);
        get->end(code);
    }
}

} // namespace Vantel
