#include "httpapirequest.h"

#include "logging/loggederror.h"
#include "logging/redaction.h"
#include "network/httpapirequester.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace VantelSDK {

HttpApiRequest::HttpApiRequest(HttpApi::Method method, QObject *parent, const QNetworkRequest &request,
                               const QByteArray &body)
    : QObject(parent)
    , m_method(method)
    , m_request(request)
    , m_body(body)
{
}

HttpApiRequest::HttpApiRequest(HttpApi::Method method, const QUrl &url, QObject *parent, const QByteArray &body)
    : HttpApiRequest(method, parent, QNetworkRequest(url), body)
{
}

HttpApiRequest::~HttpApiRequest() = default;

const QLoggingCategory &HttpApiRequest::logC()
{
    static const QLoggingCategory category("VantelSDK.Core.HttpApiRequest.Body", QtInfoMsg);
    return category;
}

void HttpApiRequest::run(QNetworkAccessManager *manager, bool ignoreSslErrors)
{
    m_manager = manager;
    switch (m_method) {
    case HttpApi::Get:
        m_reply = manager->get(m_request);
        break;
    case HttpApi::Post:
        m_reply = manager->post(m_request, m_body);
        break;
    case HttpApi::Put:
        m_reply = manager->put(m_request, m_body);
        break;
    case HttpApi::Patch:
        m_reply = manager->sendCustomRequest(m_request, QByteArrayLiteral("PATCH"), m_body);
        break;
    }
    m_reply->setParent(this);
    if (ignoreSslErrors)
        m_reply->ignoreSslErrors();
    connect(m_reply, &QNetworkReply::finished, this, &HttpApiRequest::onReplyFinished);
    m_answerBegun = false;
    m_unanswered = false;
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &HttpApiRequest::onAnswerBegun);
    connect(m_reply, &QNetworkReply::readyRead, this, &HttpApiRequest::onAnswerBegun);
    connect(m_reply, &QNetworkReply::uploadProgress, this, [this](qint64 bytesSent) {
        if (bytesSent > 0 && !m_answerBegun && m_answerTimeout > 0)
            startAnswerWait();
    });
    if (m_answerTimeout > 0)
        startAnswerWait();
    emit sent();
}

void HttpApiRequest::setAnswerTimeout(int msecs)
{
    m_answerTimeout = qMax(0, msecs);
    if (m_answerTimeout == 0) {
        if (m_answerTimer)
            m_answerTimer->stop();
    } else if (isOnTheWire() && !m_answerBegun) {
        startAnswerWait();
    }
}

void HttpApiRequest::startAnswerWait()
{
    if (!m_answerTimer) {
        m_answerTimer = new QTimer(this);
        m_answerTimer->setSingleShot(true);
        connect(m_answerTimer, &QTimer::timeout, this, &HttpApiRequest::onAnswerWaitOver);
    }
    m_answerTimer->start(m_answerTimeout);
}

void HttpApiRequest::onAnswerBegun()
{
    m_answerBegun = true;
    if (m_answerTimer)
        m_answerTimer->stop();
}

void HttpApiRequest::onAnswerWaitOver()
{
    if (!m_reply || m_answerBegun)
        return;
    // What the network thread has posted to the reply already (its headers, its end) counts.
    const QPointer<HttpApiRequest> self(this);
    QCoreApplication::sendPostedEvents(m_reply, QEvent::MetaCall);
    if (!self || !isOnTheWire() || m_answerBegun)
        return;
    m_unanswered = true;
    // Finishes the reply at once: onReplyFinished() reports it.
    m_reply->abort();
}

bool HttpApiRequest::isOnTheWire() const
{
    return m_reply && !m_reply->isFinished();
}

void HttpApiRequest::timeOnTheWire(QTimer *timer, int msecs)
{
    timer->setSingleShot(true);
    timer->setInterval(msecs);
    connect(this, &HttpApiRequest::sent, timer, qOverload<>(&QTimer::start));
    connect(this, &HttpApiRequest::rateLimitError, timer, &QTimer::stop);
    connect(this, &HttpApiRequest::invalidTokenError, timer, &QTimer::stop);
    timer->installEventFilter(this);
    if (isOnTheWire())
        timer->start();
}

bool HttpApiRequest::eventFilter(QObject *watched, QEvent *event)
{
    auto *timer = qobject_cast<QTimer *>(watched);
    if (event->type() != QEvent::Timer || !timer || !m_reply
        || static_cast<QTimerEvent *>(event)->timerId() != timer->timerId())
        return QObject::eventFilter(watched, event);
    // The network thread hands the reply over through queued calls to it: those already posted
    // are delivered before the time-out is believed.
    const QPointer<HttpApiRequest> self(this);
    const QPointer<QTimer> watchedTimer(timer);
    QCoreApplication::sendPostedEvents(m_reply, QEvent::MetaCall);
    if (self && isOnTheWire())
        return false;
    if (watchedTimer)
        watchedTimer->stop();
    return true;
}

bool HttpApiRequest::noErrors() const
{
    return m_finishedNormally && m_reply && m_reply->error() == QNetworkReply::NoError;
}

int HttpApiRequest::httpStatusCode() const
{
    return m_reply ? m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
}

QString HttpApiRequest::httpReasonPhrase() const
{
    return m_reply ? m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString() : QString();
}

QString HttpApiRequest::errorString() const
{
    if (m_unanswered)
        return QStringLiteral("No answer within %1 ms").arg(m_answerTimeout);
    return m_reply ? m_reply->errorString() : QString();
}

QString HttpApiRequest::errorForLog() const
{
    // The answer wait ends the reply as cancelled: the log says why.
    if (m_unanswered)
        return errorString();
    return loggedError(m_reply);
}

QByteArray HttpApiRequest::data() const
{
    return m_data;
}

QNetworkReply *HttpApiRequest::httpReply() const
{
    return m_reply;
}

bool HttpApiRequest::isInvalidTokenReply() const
{
    return m_reply && m_reply->error() == QNetworkReply::ContentAccessDenied;
}

bool HttpApiRequest::isRateLimit() const
{
    return m_reply && m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 429;
}

void HttpApiRequest::setAuthorizationToken(const QByteArray &token)
{
    m_request.setRawHeader(QByteArrayLiteral("Authorization"), QByteArrayLiteral("Bearer ") + token);
}

void HttpApiRequest::dropReply()
{
    if (!m_reply)
        return;
    disconnect(m_reply, nullptr, this, nullptr);
    m_reply->deleteLater();
    m_reply = nullptr;
    if (m_answerTimer)
        m_answerTimer->stop();
}

void HttpApiRequest::restart()
{
    // A requester's request goes through it again and uses its current manager.
    auto *requester = qobject_cast<HttpApiRequester *>(parent());
    QNetworkAccessManager *manager = requester ? requester->networkAccessManager() : m_manager.data();
    if (!manager) {
        m_finishedNormally = false;
        emit finished(m_data);
        return;
    }
    dropReply();
    m_finishedNormally = false;
    if (requester)
        requester->send(this);
    else
        run(manager, false);
}

void HttpApiRequest::restartAfterRefresh(const QByteArray &accessToken)
{
    if (!m_waitingForAuthorization)
        return;
    m_waitingForAuthorization = false;
    m_reauthorized = true;
    setAuthorizationToken(accessToken);
    restart();
}

void HttpApiRequest::stopWithLastError()
{
    if (!m_waitingForAuthorization)
        return;
    m_waitingForAuthorization = false;
    emit finished(m_data);
}

void HttpApiRequest::onReplyFinished()
{
    if (m_answerTimer)
        m_answerTimer->stop();
    // A reply that timed out or was cancelled is closed: its data is empty.
    m_data = m_reply->isOpen() ? m_reply->readAll() : QByteArray();

    if (logC().isDebugEnabled()) {
        const QString url = redactSecrets(m_reply->url().toString());
        const char *status = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(m_reply->error());
        qCDebug(logC).noquote() << "Reply(" + url + ") " + "status: " + QString::fromLatin1(status ? status : "");
        qCDebug(logC).noquote() << "Reply(" + url + ") " + "body: " + redactSecrets(QString::fromUtf8(m_data));
    }

    // One re-authorisation per request: a 403 after a restart with a fresh token is final.
    if (isInvalidTokenReply() && !m_reauthorized) {
        m_waitingForAuthorization = true;
        emit invalidTokenError();
        return;
    }
    if (isRateLimit()) {
        emit rateLimitError();
        return;
    }
    m_finishedNormally = true;
    emit finished(m_data);
}

} // namespace VantelSDK
