/*
 * Posts a JWT to the validation endpoint and turns the reply into a yes or no. validateJWT()
 * blocks its caller in a local event loop, while validateJWTAsync() returns at once and answers by
 * signal. Both send through _sendRequest() and dispose of the request themselves.
 */
#include "jwtchecker.h"

#include "config/urlsmanager.h"
#include "core/vapplication.h"
#include "network/httpapirequest.h"
#include "network/httpapirequester.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace VantelSDK {

Q_LOGGING_CATEGORY(lcJwtChecker, "JWTchecker")

JWTchecker::JWTchecker(QObject *parent)
    : JWTchecker(QSharedPointer<IHttpApiRequester>(new HttpApiRequester), parent)
{
}

JWTchecker::JWTchecker(QSharedPointer<IHttpApiRequester> requester, QObject *parent)
    : QObject(parent)
    , m_requester(std::move(requester))
{
}

JWTchecker::~JWTchecker() = default;

QByteArray JWTchecker::_makeRequestBody(const QString &jwt) const
{
    return QJsonDocument(QJsonObject{{QStringLiteral("token"), jwt}}).toJson(QJsonDocument::Indented);
}

HttpApiRequest *JWTchecker::_sendRequest(const QString &jwt)
{
    const QUrl url(VApplication::instance().urlsManager()->validateJWTUrl());
    return m_requester->post(url, _makeRequestBody(jwt), QStringLiteral("application/json"));
}

bool JWTchecker::validateJWT(const QString &jwt)
{
    qCInfo(lcJwtChecker) << "Start checking JWT";
    // Other code can run while the loop below spins, so a QPointer is used: it turns null if the
    // request is deleted meanwhile.
    QPointer<HttpApiRequest> request = _sendRequest(jwt);
    QEventLoop loop;
    bool answered = false;
    // `loop` is the context object, so the connection ends with it and a late reply can't touch
    // the locals captured by reference.
    connect(request, &HttpApiRequest::finished, &loop, [&] {
        answered = true;
        loop.quit();
    });
    QTimer::singleShot(m_syncTimeoutMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!answered) {
        qCInfo(lcJwtChecker) << "Can't validate JWT: no answer within" << m_syncTimeoutMs << "ms";
        if (request)
            request->deleteLater();
        return false;
    }
    // Deletion waits for the event loop, so the request can still be read below.
    request->deleteLater();
    if (request->noErrors()) {
        qCInfo(lcJwtChecker) << "Validate JWT Success";
        return true;
    }
    qCInfo(lcJwtChecker) << "Can't validate JWT";
    qCInfo(lcJwtChecker).noquote() << QString::number(request->httpStatusCode()) + QLatin1Char(':') + request->errorForLog();
    return false;
}

void JWTchecker::validateJWTAsync(const QString &jwt)
{
    HttpApiRequest *request = _sendRequest(jwt);
    connect(request, &HttpApiRequest::finished, this, [this, request] {
        request->deleteLater();
        emit jwtValidated(request->httpStatusCode() == 204);
    });
}

} // namespace VantelSDK
