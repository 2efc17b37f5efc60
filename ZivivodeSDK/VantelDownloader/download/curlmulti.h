#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QTimer>
#include <QVector>

#include <curl/curl.h>

class QSocketNotifier;

namespace Vantel {

class HttpGet;

// The libcurl multi handle of one thread, driven by that thread's event loop: libcurl names the
// sockets and the time-out it waits for, socket notifiers and a timer hand them back. Transfers
// sharing it share its connections (keep-alive). Data arrive in libcurl's callbacks, where no
// multi call is allowed: what a transfer's receiver starts or stops there is carried out once
// libcurl has returned. Created on first use in a thread and deleted when that thread ends.
class CurlMulti : public QObject
{
    Q_OBJECT

public:
    static CurlMulti *instance();
    ~CurlMulti() override;

    void add(HttpGet *get);
    // Takes the transfer out; its easy handle is freed here or, from inside a callback, once the
    // callback has returned.
    void release(HttpGet *get);
    // Called by a transfer whose receiver was handed data, to be told once libcurl has returned.
    void markActive(HttpGet *get);
    // The application's certificate authorities when it named them (PEM), else empty: libcurl
    // then uses the system's.
    QByteArray authorities();

private:
    struct Socket
    {
        QSocketNotifier *read = nullptr;
        QSocketNotifier *write = nullptr;
    };

    CurlMulti();
    static int onSocket(CURL *easy, curl_socket_t fd, int what, void *self, void *socketData);
    static int onTimer(CURLM *multi, long timeoutMs, void *self);
    void act(curl_socket_t fd, int events);
    void settle();
    void finishDone();
    void free(CURL *easy);
    static HttpGet *getOf(CURL *easy);
    void watch(curl_socket_t fd, int what);

    CURLM *m_multi = nullptr;
    QTimer m_timer;
    int m_acting = 0;                 // inside curl_multi_socket_action (its callbacks)
    QVector<CURL *> m_pendingAdds;
    QVector<CURL *> m_pendingReleases;
    QVector<QPointer<HttpGet>> m_active; // handed data during the current action
    QHash<curl_socket_t, Socket> m_sockets;
    QHash<CURL *, bool> m_attached;   // easy handles in the multi handle
    QList<QSslCertificate> m_authorityList;
    QByteArray m_authorities;
};

} // namespace Vantel
