/*
 * Carries out one HTTP GET on a libcurl easy handle driven by the shared CurlMulti. start() sets
 * up the handle and hands it over; libcurl then calls onHeader() and onData(), which collect the
 * headers and pass the body on piece by piece through signals, and end() frees the handle and
 * emits finished(). The callbacks are given a Relay instead of the object itself: its get pointer
 * is cleared when the transfer is let go, so a late callback finds null and stops.
 * headersReceived() comes before the first piece of data.
 */
#include "download/httpget.h"

#include "download/curlmulti.h"

#include <curl/curl.h>

#include <algorithm>

namespace Vantel {

HttpGet::HttpGet(const QUrl &url, QObject *parent)
    : QObject(parent)
    , m_url(url)
{
}

HttpGet::~HttpGet()
{
    if (!m_easy)
        return;
    if (m_multi) {
        m_multi->release(this);
    } else {
        m_relay->get = nullptr;
        freeEasy(m_easy);
    }
}

void HttpGet::setRange(qint64 from, qint64 to)
{
    m_rangeFrom = from;
    m_rangeTo = to;
}

// Drops a header silently if its name or value could break the request apart: a CR or LF in a
// value would begin a header line of its own. Bytes from 0x80 up pass, since the comparison is
// unsigned.
void HttpGet::setRawHeader(const QByteArray &name, const QByteArray &value)
{
    const auto clean = [](const QByteArray &text) {
        return std::all_of(text.cbegin(), text.cend(), [](char c) { return uchar(c) >= 0x20 && c != 0x7f; });
    };
    if (name.isEmpty() || name.contains(':') || name.contains(' ') || !clean(name) || !clean(value))
        return;
    m_requestHeaders.append(name + ": " + value);
}

void HttpGet::freeEasy(CURL *easy)
{
    char *data = nullptr;
    // The relay pointer has to be read before the cleanup destroys the handle, while the header
    // list may be freed only after it, because libcurl uses the list without copying it.
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &data);
    curl_easy_cleanup(easy);
    if (auto *relay = reinterpret_cast<Relay *>(data)) {
        curl_slist_free_all(static_cast<curl_slist *>(relay->headers));
        delete relay;
    }
}

void HttpGet::start()
{
    // A transfer starts once: after an end or an abort(), even one before the first start, the
    // state is no longer Ready.
    if (m_state != State::Ready)
        return;
    m_multi = CurlMulti::instance();
    m_easy = curl_easy_init();
    m_relay = new Relay{this, nullptr, {}};
    CURL *easy = m_easy;
    curl_easy_setopt(easy, CURLOPT_PRIVATE, m_relay);
    // libcurl copies string options, so a temporary will do here. The error buffer and the header
    // list are not copied and live as long as the relay.
    curl_easy_setopt(easy, CURLOPT_URL, m_url.toEncoded().constData());
    const bool secure = m_url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    // A transfer begun over https may be redirected to https alone; one begun over http may go to
    // either.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 1L);
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kBufferSize);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Mozilla/5.0");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, m_relay->errorText);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &HttpGet::onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, m_relay);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpGet::onData);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, m_relay);
    // The bytes as stored: a compressed answer would lose its length and its byte positions.
    auto *headers = curl_slist_append(nullptr, "Accept-Encoding: identity");
    for (const QByteArray &header : qAsConst(m_requestHeaders))
        headers = curl_slist_append(headers, header.constData());
    m_relay->headers = headers;
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    // Both ends are inclusive: from 1048576 to 2097151 gives "1048576-2097151", and a negative end
    // gives "1048576-", everything from there on. A negative start asks for the whole file.
    if (m_rangeFrom >= 0) {
        QByteArray range = QByteArray::number(m_rangeFrom) + '-';
        if (m_rangeTo >= 0)
            range += QByteArray::number(m_rangeTo);
        curl_easy_setopt(easy, CURLOPT_RANGE, range.constData());
    }
    if (secure) {
        const QByteArray authorities = m_multi->authorities();
        if (!authorities.isEmpty()) {
            // CURL_BLOB_COPY makes libcurl take its own copy, as both the blob and the byte array
            // are gone when this block ends.
            curl_blob blob{const_cast<char *>(authorities.constData()), size_t(authorities.size()), CURL_BLOB_COPY};
            curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
        }
    }
    m_state = State::Running;
    m_multi->add(this);
}

void HttpGet::abort()
{
    // Set before the release, so that a callback still to come returns 0 and stops the transfer.
    // No signal is emitted from here.
    m_aborted = true;
    const bool running = m_state == State::Running;
    m_state = State::Ended;
    if (running && m_easy && m_multi)
        m_multi->release(this);
}

QByteArray HttpGet::rawHeader(const QByteArray &name) const
{
    // Searched from the back, so the last of several headers with the same name counts.
    for (auto it = m_headers.crbegin(); it != m_headers.crend(); ++it) {
        if (it->first.compare(name, Qt::CaseInsensitive) == 0)
            return it->second;
    }
    return QByteArray();
}

bool HttpGet::hasRawHeader(const QByteArray &name) const
{
    for (const auto &pair : m_headers) {
        if (pair.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

size_t HttpGet::onHeader(char *line, size_t size, size_t count, void *self)
{
    const size_t length = size * count;
    HttpGet *get = static_cast<Relay *>(self)->get;
    // Returning fewer bytes than were passed in makes libcurl end the transfer with a write error.
    if (!get || get->m_aborted)
        return 0;
    const QByteArray text = QByteArray::fromRawData(line, int(length)).trimmed();
    if (text.startsWith("HTTP/")) {
        // Every answer (an interim one, a redirect) begins anew.
        const QList<QByteArray> parts = text.split(' ');
        // "HTTP/1.1 206 Partial Content" gives 206; a status line without a number gives 0.
        get->m_status = parts.size() > 1 ? parts.at(1).toInt() : 0;
        get->m_headers.clear();
    } else if (const int colon = text.indexOf(':'); colon > 0) {
        get->m_headers.append({text.left(colon).trimmed(), text.mid(colon + 1).trimmed()});
    }
    return length;
}

size_t HttpGet::onData(char *data, size_t size, size_t count, void *self)
{
    const size_t length = size * count;
    auto *relay = static_cast<Relay *>(self);
    HttpGet *get = relay->get;
    if (!get || get->m_aborted)
        return 0;
    if (!get->m_headersDelivered && !get->deliverHeaders())
        return 0;
    // The piece lies in libcurl's buffer and is valid only during this call, so a receiver must
    // use or copy it at once. Afterwards relay->get has to be tested before get is touched, which
    // may point to a deleted object.
    emit get->dataReceived(data, qint64(length));
    // The receiver may have stopped or even deleted the transfer.
    if (!relay->get || get->m_aborted)
        return 0;
    get->m_multi->markActive(get);
    return length;
}

bool HttpGet::deliverHeaders()
{
    // Set before the signal, so the headers go out once. The QPointer notices a receiver that
    // deletes this object; false tells the caller to touch no member any more.
    m_headersDelivered = true;
    QPointer<HttpGet> self(this);
    emit headersReceived();
    return self && !m_aborted;
}

void HttpGet::notifyReceived()
{
    if (m_state == State::Running && !m_aborted)
        emit received();
}

void HttpGet::end(int code)
{
    CURL *easy = m_easy;
    // Taken out of the multi handle by now: freed here.
    m_relay->get = nullptr;
    // The text is copied out because freeEasy() deletes the relay that holds it. The members are
    // cleared first, so a receiver that deletes this object during a signal below finds nothing
    // left to free in the destructor.
    const QString text = QString::fromLocal8Bit(m_relay->errorText);
    m_easy = nullptr;
    m_relay = nullptr;
    freeEasy(easy);
    m_state = State::Ended;
    if (code == CURLE_OK) {
        // An answer without a body, such as a 304, never reached onData(), so its headers are
        // delivered here. A 404 also ends with CURLE_OK and sets no error: the receiver has to
        // look at the status.
        if (!m_headersDelivered && !deliverHeaders())
            return;
    } else {
        m_error = errorFor(code, m_status);
        m_errorString = text.isEmpty() ? QString::fromLatin1(curl_easy_strerror(CURLcode(code))) : text;
    }
    emit finished();
}

// Translates libcurl's codes into Qt's. The status matters for an unsupported protocol alone:
// after a 302 the redirect's target was refused, otherwise the requested address itself was. A
// connection closed before the announced length (CURLE_PARTIAL_FILE) counts as closed by the
// server.
QNetworkReply::NetworkError HttpGet::errorFor(int code, int status)
{
    switch (code) {
    case CURLE_COULDNT_CONNECT:
        return QNetworkReply::ConnectionRefusedError;
    case CURLE_COULDNT_RESOLVE_HOST:
        return QNetworkReply::HostNotFoundError;
    case CURLE_COULDNT_RESOLVE_PROXY:
        return QNetworkReply::ProxyNotFoundError;
    case CURLE_OPERATION_TIMEDOUT:
        return QNetworkReply::TimeoutError;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
        return QNetworkReply::SslHandshakeFailedError;
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_PARTIAL_FILE:
        return QNetworkReply::RemoteHostClosedError;
    case CURLE_TOO_MANY_REDIRECTS:
        return QNetworkReply::TooManyRedirectsError;
    case CURLE_UNSUPPORTED_PROTOCOL:
        // A redirect to an address of another kind (https to http, or not http at all).
        return status >= 300 && status < 400 ? QNetworkReply::InsecureRedirectError
                                             : QNetworkReply::ProtocolUnknownError;
    case CURLE_URL_MALFORMAT:
        return QNetworkReply::ProtocolInvalidOperationError;
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_HTTP2:
    case CURLE_BAD_CONTENT_ENCODING:
        return QNetworkReply::ProtocolFailure;
    case CURLE_ABORTED_BY_CALLBACK:
    case CURLE_WRITE_ERROR:
        return QNetworkReply::OperationCanceledError;
    default:
        return QNetworkReply::UnknownNetworkError;
    }
}

} // namespace Vantel
