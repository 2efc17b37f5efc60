#pragma once

#include "vanteldownloader_export.h"

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QUrl>

typedef void CURL;

namespace Vantel {

class CurlMulti;

// One HTTP(S) GET on the calling thread's event loop through libcurl (CurlMulti). The body is
// handed to dataReceived() piece by piece straight from libcurl's receive buffer, without a copy.
// The bytes come as sent: no compression is asked for. Redirects are followed (at most five,
// never from https to http), no proxy is used, and a TLS peer is verified against the
// application's certificate authorities. HTTP/1.1, one connection per transfer; finished
// transfers leave their connection open for the next one to the same server.
//
// headersReceived() comes once, with the final answer's headers, before its first data (or before
// finished() for an answer without a body); dataReceived() is emitted from inside libcurl, where
// abort() is the only thing a receiver may do to a transfer (starting or stopping others is
// fine: it takes effect when libcurl returns); received() follows a burst of
// data once libcurl has returned; finished() ends a transfer that was not aborted. After abort()
// nothing is emitted.
class VANTELDOWNLOADER_EXPORT HttpGet : public QObject
{
    Q_OBJECT

public:
    explicit HttpGet(const QUrl &url, QObject *parent = nullptr);
    ~HttpGet() override;

    // Asks for bytes `from` to `to` (both included; -1: to the end) of the resource.
    void setRange(qint64 from, qint64 to);
    // Adds a request header (before start()); a name or value with a line break or another control
    // character is not sent.
    void setRawHeader(const QByteArray &name, const QByteArray &value);
    void start();
    void abort();

    bool isRunning() const { return m_state == State::Running; }
    int statusCode() const { return m_status; }
    // A header of the final answer (the last one given, the name compared without case).
    QByteArray rawHeader(const QByteArray &name) const;
    bool hasRawHeader(const QByteArray &name) const;
    const QList<QPair<QByteArray, QByteArray>> &rawHeaderPairs() const { return m_headers; }
    QNetworkReply::NetworkError error() const { return m_error; }
    QString errorString() const { return m_errorString; }

    // Receive buffer of each transfer.
    static constexpr long kBufferSize = 256 * 1024;

signals:
    void headersReceived();
    void dataReceived(const char *data, qint64 size);
    void received();
    void finished();

private:
    friend class CurlMulti;
    enum class State { Ready, Running, Ended };
    // What libcurl's callbacks point at: it outlives the transfer object until libcurl lets the
    // easy handle go, and then names no transfer.
    struct Relay
    {
        HttpGet *get;
        void *headers;         // the request's header list
        char errorText[256];   // libcurl's error buffer
    };

    static size_t onHeader(char *line, size_t size, size_t count, void *self);
    static size_t onData(char *data, size_t size, size_t count, void *self);
    bool deliverHeaders();
    void end(int code);
    void notifyReceived();
    static QNetworkReply::NetworkError errorFor(int code, int status);
    // Frees an easy handle that no multi handle holds, with its relay.
    static void freeEasy(CURL *easy);

    QUrl m_url;
    qint64 m_rangeFrom = -1;
    qint64 m_rangeTo = -1;
    QList<QByteArray> m_requestHeaders; // "Name: value"
    CURL *m_easy = nullptr;
    Relay *m_relay = nullptr;
    QPointer<CurlMulti> m_multi;
    State m_state = State::Ready;
    bool m_aborted = false;
    bool m_headersDelivered = false;
    int m_status = 0;
    QList<QPair<QByteArray, QByteArray>> m_headers;
    QNetworkReply::NetworkError m_error = QNetworkReply::NoError;
    QString m_errorString;
};

} // namespace Vantel
