/*
 * Performs one GET and follows its redirects by hand, so that scheme, count and origin are checked
 * at each hop. _send() issues a request, _onFinished() stores its outcome in the members and then
 * either sends the next hop or calls _finish(). m_request names the one request whose end counts,
 * and m_done marks the end of the whole query. The accessors read the members of the last hop, so
 * they mean something after finished(). Connect to the signals before calling start().
 */
#include "facade/updateservicequery.h"

#include "logging/loggederror.h"
#include "logging/redaction.h"
#include "network/httpapirequest.h"
#include "network/httpapirequester.h"
#include "network/vnetworkaccessmanager.h"

#include <QLoggingCategory>
#include <QTimer>

namespace Vantel {

Q_LOGGING_CATEGORY(lcUpdateQuery, "VantelDownloader")

UpdateServiceQuery::UpdateServiceQuery(QSharedPointer<VantelSDK::IHttpApiRequester> requester, const QUrl &url,
                                       QObject *parent)
    : QObject(parent)
    , m_requester(std::move(requester))
    , m_firstUrl(url)
    , m_url(url)
{
}

// The request may belong to the shared requester, so it is cut off from this object and deleted
// through the event loop rather than left to report to a query that is gone.
UpdateServiceQuery::~UpdateServiceQuery()
{
    if (m_request) {
        m_request->disconnect(this);
        m_request->deleteLater();
    }
}

void UpdateServiceQuery::start()
{
    // Runs once from start() over all hops together; a redirect does not begin a new waiting time.
    auto *slowTimer = new QTimer(this);
    slowTimer->setSingleShot(true);
    connect(slowTimer, &QTimer::timeout, this, [this] {
        if (!m_done)
            emit slow();
    });
    slowTimer->start(kSlowMs);
    _send(m_firstUrl);
}

bool UpdateServiceQuery::_sameOrigin(const QUrl &url) const
{
    return url.scheme() == m_firstUrl.scheme() && url.host() == m_firstUrl.host()
        && url.port(-1) == m_firstUrl.port(-1);
}

void UpdateServiceQuery::_send(const QUrl &url)
{
    m_url = url;
    VantelSDK::HttpApiRequest *request = nullptr;
    if (_sameOrigin(url) && m_requester) {
        request = m_requester->get(url);
    } else {
        // Another host never sees the bearer token: a plain request of our own.
        QNetworkRequest plain(url);
        plain.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        auto *shared = qobject_cast<VantelSDK::HttpApiRequester *>(m_requester.data());
        // Takes over the shared client's timeout when the requester is that class; another
        // implementation, or none, gets the default.
        plain.setTransferTimeout(shared ? shared->transferTimeout() : VantelSDK::HttpApiRequester::kDefaultTransferTimeoutMs);
        request = new VantelSDK::HttpApiRequest(VantelSDK::HttpApi::Get, this, plain);
        // Without a requester a 403 would wait for ever for a new token, a 429 for its repetition.
        connect(request, &VantelSDK::HttpApiRequest::invalidTokenError, request,
                &VantelSDK::HttpApiRequest::stopWithLastError, Qt::QueuedConnection);
        connect(request, &VantelSDK::HttpApiRequest::rateLimitError, request, [request] {
            QTimer::singleShot(VantelSDK::HttpApiRequester::rateLimitDelay(), request,
                               &VantelSDK::HttpApiRequest::restart);
        });
        request->run(VantelSDK::VNetworkAccessManager::getManager(), false);
    }
    m_request = request;
    connect(request, &VantelSDK::HttpApiRequest::finished, this, [this, request] { _onFinished(request); });
}

void UpdateServiceQuery::_onFinished(VantelSDK::HttpApiRequest *request)
{
    // Only the current request may end the query; a late signal of an earlier hop is ignored.
    if (request != m_request || m_done)
        return;
    request->disconnect(this);
    // Deletion waits for the event loop, so the request can still be read below.
    request->deleteLater();
    m_request = nullptr;
    m_status = request->httpStatusCode();
    m_noErrors = request->noErrors();
    m_errorString = request->errorString();
    m_data = request->data();
    QNetworkReply *reply = request->httpReply();
    // With no reply object there is no code to read, so the error is set to unknown rather than
    // left at NoError.
    m_networkError = reply ? reply->error() : QNetworkReply::UnknownNetworkError;
    static const QList<int> redirectStatuses = {301, 302, 303, 307, 308};
    if (!redirectStatuses.contains(m_status) || !reply) {
        _finish();
        return;
    }
    qCDebug(lcUpdateQuery) << "redirect!";
    const QByteArray location = reply->rawHeader("Location");
    const QUrl target = reply->url().resolved(QUrl::fromEncoded(location));
    if (location.isEmpty() || !target.isValid()) {
        _finish(QStringLiteral("Redirect without a usable Location"));
        return;
    }
    // The count goes up before the test, so five redirects are followed and the sixth ends the
    // query with redirects() at 6.
    if (++m_redirects > kMaxRedirects) {
        _finish(QStringLiteral("Too many redirects"));
        return;
    }
    const QString scheme = target.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        _finish(QStringLiteral("Redirect to an unsupported address"));
        return;
    }
    // Each hop is compared with the one before it, so http to https to http is refused as well,
    // while http to http is followed.
    if (reply->url().scheme().toLower() == QLatin1String("https") && scheme == QLatin1String("http")) {
        _finish(QStringLiteral("Redirect from https to http refused"));
        return;
    }
    qCDebug(lcUpdateQuery).noquote() << "load answer from: " + VantelSDK::redactSecrets(target.toString());
    _send(target);
}

void UpdateServiceQuery::_finish(const QString &errorOverride)
{
    // An override turns the stored redirect answer into a failure; httpStatusCode() still gives
    // the 3xx status, so callers must ask noErrors().
    if (!errorOverride.isEmpty()) {
        m_noErrors = false;
        m_errorString = errorOverride;
        m_networkError = QNetworkReply::ProtocolFailure;
        qCWarning(lcUpdateQuery).noquote() << errorOverride;
    }
    m_done = true;
    emit finished();
}

bool UpdateServiceQuery::noErrors() const { return m_noErrors; }
int UpdateServiceQuery::httpStatusCode() const { return m_status; }
QString UpdateServiceQuery::errorString() const { return m_errorString; }
QString UpdateServiceQuery::errorForLog() const { return VantelSDK::loggedError(m_networkError, m_errorString); }
QByteArray UpdateServiceQuery::data() const { return m_data; }
QNetworkReply::NetworkError UpdateServiceQuery::networkError() const { return m_networkError; }
QUrl UpdateServiceQuery::replyUrl() const { return m_url; }

} // namespace Vantel
