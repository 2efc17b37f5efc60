#include "httpapirequester.h"

#include "network/httpapirequest.h"
#include "network/vnetworkaccessmanager.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QTimer>

#include <memory>

namespace VantelSDK {

HttpApiRequester::HttpApiRequester(QObject *parent)
    : IHttpApiRequester(parent)
    , m_manager(new VNetworkAccessManager(this))
{
}

HttpApiRequester::~HttpApiRequester() = default;

HttpApiRequest *HttpApiRequester::get(const QUrl &url)
{
    return exec(HttpApi::Get, url, QByteArray(), QStringLiteral("application/json"));
}

HttpApiRequest *HttpApiRequester::post(const QUrl &url, const QByteArray &body, QString contentType)
{
    return exec(HttpApi::Post, url, body, contentType);
}

HttpApiRequest *HttpApiRequester::patch(const QUrl &url, const QByteArray &body, QString contentType)
{
    return exec(HttpApi::Patch, url, body, contentType);
}

HttpApiRequest *HttpApiRequester::exec(HttpApi::Method method, const QUrl &url, const QByteArray &body,
                                       QString contentType)
{
    auto *request = new HttpApiRequest(method, this, createRequest(url, contentType), body);
    request->setAnswerTimeout(m_answerTimeout);
    bind(request);
    send(request);
    return request;
}

void HttpApiRequester::send(HttpApiRequest *request)
{
    const QUrl url = request->request().url();
    const int defaultPort = url.scheme() == QLatin1String("https") ? 443 : 80;
    const QString host = url.scheme() + QStringLiteral("://") + url.host() + QLatin1Char(':') + QString::number(url.port(defaultPort));
    if (m_onTheWire.value(host) >= ConnectionsPerHost) {
        m_waiting[host].enqueue(request);
        return;
    }
    ++m_onTheWire[host];
    request->run(m_manager, false);
    // The connection is free again once the reply has finished or, cut off, has gone.
    auto released = std::make_shared<bool>(false);
    const auto release = [this, host, released] {
        if (*released)
            return;
        *released = true;
        if (--m_onTheWire[host] <= 0)
            m_onTheWire.remove(host);
        sendWaiting(host);
    };
    QNetworkReply *reply = request->httpReply();
    connect(reply, &QNetworkReply::finished, this, release);
    connect(reply, &QObject::destroyed, this, release);
}

void HttpApiRequester::sendWaiting(const QString &host)
{
    auto waiting = m_waiting.find(host);
    while (waiting != m_waiting.end() && !waiting->isEmpty() && m_onTheWire.value(host) < ConnectionsPerHost) {
        const QPointer<HttpApiRequest> next = waiting->dequeue();
        if (waiting->isEmpty())
            m_waiting.erase(waiting);
        if (next)
            send(next);
        waiting = m_waiting.find(host);
    }
}

void HttpApiRequester::dropWaiting()
{
    m_waiting.clear();
}

void HttpApiRequester::setNetworkAccessManager(QNetworkAccessManager *manager)
{
    if (m_manager && m_manager->parent() == this)
        delete m_manager;
    m_manager = manager;
}

QNetworkAccessManager *HttpApiRequester::networkAccessManager() const
{
    return m_manager;
}

void HttpApiRequester::setTransferTimeout(int msecs)
{
    m_transferTimeout = msecs;
}

int HttpApiRequester::transferTimeout() const
{
    return m_transferTimeout;
}

void HttpApiRequester::setAnswerTimeout(int msecs)
{
    m_answerTimeout = qMax(0, msecs);
}

void HttpApiRequester::setRateLimitDelayFunction(std::function<int()> delayMs)
{
    m_rateLimitDelay = std::move(delayMs);
}

int HttpApiRequester::rateLimitDelay()
{
    return 1000 + 1000 * int(QRandomGenerator::global()->bounded(10u));
}

QNetworkRequest HttpApiRequester::createRequest(const QUrl &url, const QString &contentType)
{
    QNetworkRequest request(url);
    if (!m_token.isEmpty())
        request.setRawHeader(QByteArrayLiteral("Authorization"), QByteArrayLiteral("Bearer ") + m_token);
    if (!contentType.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    if (m_transferTimeout > 0)
        request.setTransferTimeout(m_transferTimeout);
    return request;
}

void HttpApiRequester::bind(HttpApiRequest *request)
{
    connect(request, &HttpApiRequest::invalidTokenError, this, &HttpApiRequester::onHttpApiRequestInvalidTokenError);
    connect(request, &HttpApiRequest::rateLimitError, this, &HttpApiRequester::onHttpApiRequestRateLimit);
    connect(this, &HttpApiRequester::restartRequests, request, &HttpApiRequest::restartAfterRefresh);
    connect(this, &HttpApiRequester::stopRequestsWithError, request, &HttpApiRequest::stopWithLastError);
}

void HttpApiRequester::onHttpApiRequestInvalidTokenError()
{
    if (m_authorizationCycle)
        return; // the request joins the cycle under way
    if (isSignalConnected(QMetaMethod::fromSignal(&IHttpApiRequester::authorizationRequest))) {
        m_authorizationCycle = true;
        emit authorizationRequest();
        return;
    }
    stopWithoutReceiver();
}

void HttpApiRequester::stopWithoutReceiver()
{
    emit stopRequestsWithError(QCoreApplication::translate("HttpApiRequester", "Authorization required!"));
}

void HttpApiRequester::disconnectNotify(const QMetaMethod &signal)
{
    // Qt calls this with its connection locks held, also from the receiver's destructor and
    // before that receiver's connection is removed: look at the receivers later, on this thread.
    // An invalid method stands for a disconnection from every signal.
    if (signal.isValid() && signal != QMetaMethod::fromSignal(&IHttpApiRequester::authorizationRequest))
        return;
    QMetaObject::invokeMethod(this, [this] { onAuthorizationReceiverGone(); }, Qt::QueuedConnection);
}

void HttpApiRequester::onAuthorizationReceiverGone()
{
    if (!m_authorizationCycle || isSignalConnected(QMetaMethod::fromSignal(&IHttpApiRequester::authorizationRequest)))
        return;
    // Nobody is left to answer the cycle under way.
    m_authorizationCycle = false;
    stopWithoutReceiver();
}

void HttpApiRequester::authorized(QMap<QString, QVariant> sessionParameters)
{
    m_token = sessionParameters.value(QStringLiteral("access_token")).toByteArray();
    m_authorizationCycle = false;
    emit restartRequests(m_token);
}

void HttpApiRequester::authorizationError(QString errorMessage)
{
    m_authorizationCycle = false;
    emit stopRequestsWithError(errorMessage);
}

void HttpApiRequester::onHttpApiRequestRateLimit()
{
    auto *request = qobject_cast<HttpApiRequest *>(sender());
    if (!request)
        return;
    const int delay = m_rateLimitDelay ? m_rateLimitDelay() : rateLimitDelay();
    QTimer::singleShot(delay, request, &HttpApiRequest::restart);
}

} // namespace VantelSDK
