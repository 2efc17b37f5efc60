/*
 * Exchanges a grant for tokens with a form-encoded POST and keeps the pair in one parameter map. A
 * first sign-in and a renewal both pass through _oauthGetJwt, whose reply goes to onTokenReply: a
 * good answer stores a new refresh token and then hands the JWT to _onJwtReceived, a bad one ends
 * in fail. On this path the access token enters the map only after _applyJWT has accepted it. A
 * flag keeps renewals from announcing the end of the sign-in again.
 */
#include "abstactoauthsession.h"

#include "analytics/eventstracker.h"
#include "config/configmanager.h"
#include "config/urlsmanager.h"
#include "core/vapplication.h"
#include "logging/redaction.h"
#include "network/httpapirequest.h"
#include "network/ihttpapirequester.h"

#include <QJsonDocument>
#include <QLoggingCategory>
#include <QPair>
#include <QRandomGenerator>
#include <QUrl>
#include <QVector>

namespace VantelSDK {

const QString AbstactOAuthSession::SessionAccessToken = QStringLiteral("access_token");
const QString AbstactOAuthSession::SessionRefreshToken = QStringLiteral("refresh_token");

namespace {

// An application/x-www-form-urlencoded body with every name and value percent-encoded ("+" too,
// which a form decoder would take for a space).
QByteArray formBody(const QVector<QPair<QString, QString>> &fields)
{
    // The fields "code" = "a+b" and "client_id" = "7" give "code=a%2Bb&client_id=7".
    QByteArray body;
    for (const auto &field : fields) {
        if (!body.isEmpty())
            body += '&';
        body += QUrl::toPercentEncoding(field.first) + '=' + QUrl::toPercentEncoding(field.second);
    }
    return body;
}

// The answer says nothing about the grant: no answer at all, a time-out or a server failure.
bool isTransientFailure(int httpStatus)
{
    // 408 (time-out) and 429 (too many requests) are the 4xx codes that can pass with time; a 400
    // or 401 counts as a verdict on the grant.
    return httpStatus == 0 || httpStatus == 408 || httpStatus == 429 || httpStatus >= 500;
}

} // namespace

const QLoggingCategory &AbstactOAuthSession::logC()
{
    static const QLoggingCategory category("VantelSDK.Auth.AbstactOAuthSession");
    return category;
}

AbstactOAuthSession::AbstactOAuthSession(QSharedPointer<IHttpApiRequester> requester, QObject *parent)
    : AbstractSession(std::move(requester), parent)
{
}

bool AbstactOAuthSession::isRefreshable() const
{
    return true;
}

QJsonObject AbstactOAuthSession::sessionState() const
{
    // Empty unless a kind overrides it; parameterState() and setParameterState() can do the work
    // for one that does.
    return QJsonObject();
}

void AbstactOAuthSession::setSessionState(const QJsonObject &state)
{
    Q_UNUSED(state)
}

QJsonObject AbstactOAuthSession::parameterState() const
{
    // A token the map does not hold is written as JSON null, which setParameterState() reads back
    // as an empty string.
    return QJsonObject{{SessionAccessToken, QJsonValue::fromVariant(m_parameters.value(SessionAccessToken))},
                       {SessionRefreshToken, QJsonValue::fromVariant(m_parameters.value(SessionRefreshToken))}};
}

void AbstactOAuthSession::setParameterState(const QJsonObject &state)
{
    // Only the map is filled: the JWT is not applied and no signal is sent. m_signedIn stays as it
    // was, so in a newly restored session the first successful refresh() still runs _finishAuth().
    m_parameters.insert(SessionAccessToken, state.value(SessionAccessToken).toString());
    m_parameters.insert(SessionRefreshToken, state.value(SessionRefreshToken).toString());
}

QString AbstactOAuthSession::refreshToken() const
{
    return m_parameters.value(SessionRefreshToken).toString();
}

QString AbstactOAuthSession::_generateState() const
{
    // Twelve picks from 62 characters give about 71 bits of randomness.
    return _randomText(12);
}

void AbstactOAuthSession::refresh()
{
    // False once the session has logged out; a requester that asked has then already been given
    // its error, so there is nothing left to send.
    if (!_takeAuthorizationRequest())
        return;
    _oauthGetJwt(QString(), VApplication::instance().configManager()->callbackUrl(), true);
}

void AbstactOAuthSession::_oauthGetJwt(const QString &code, const QString &redirectUri, bool refresh)
{
    QVector<QPair<QString, QString>> fields;
    // A refresh ignores `code`, which is why refresh() passes an empty one.
    if (refresh) {
        fields.append({QStringLiteral("grant_type"), QStringLiteral("refresh_token")});
        fields.append({QStringLiteral("refresh_token"), refreshToken()});
    } else {
        fields.append({QStringLiteral("grant_type"), QStringLiteral("authorization_code")});
        fields.append({QStringLiteral("code"), code});
    }
    fields.append({QStringLiteral("client_id"), QString::number(VApplication::instance().configManager()->oauthClientId())});
    fields.append({QStringLiteral("redirect_uri"), redirectUri});

    const QUrl url(VApplication::instance().urlsManager()->oauthExchangeCodeUrl());
    HttpApiRequest *request = _getApi()->post(url, formBody(fields), QStringLiteral("application/x-www-form-urlencoded"));
    // The handler is tied to the session: logout() disconnects it, so a late reply cannot store
    // tokens in a session that has ended.
    _whenFinished(request, [this](HttpApiRequest *finished, const QByteArray &data) { onTokenReply(finished, data); });
}

void AbstactOAuthSession::fail(const QString &text, LoginError::Error code, const QString &reportTitle,
                               const QString &details)
{
    qCCritical(logC()).noquote() << redactSecrets(text);
    EventsTracker::instance().trackVantelEvent(QStringLiteral("ExchangeOAuthCodeFailed"), QVariant());
    _logError(reportTitle, details);
    emit error(text, code);
}

void AbstactOAuthSession::onTokenReply(HttpApiRequest *request, const QByteArray &data)
{
    // A body that is not a JSON object parses to an empty one, which then holds neither a token
    // nor an error.
    const QJsonObject answer = QJsonDocument::fromJson(data).object();
    if (request->noErrors()) {
        if (!answer.contains(SessionAccessToken)) {
            fail(QStringLiteral("exchange code failed: no access token"), LoginError::Unused,
                 QStringLiteral("VantelOAuthLogin: Authorization failed"), QStringLiteral("no access token in the answer"));
            return;
        }
        // A reply without a refresh token leaves the one the session holds in force.
        const QString newRefreshToken = answer.value(SessionRefreshToken).toString();
        // Stored before the JWT is taken, because _onJwtReceived sends the whole map with
        // `refreshed`; in the other order receivers would get the old refresh token.
        if (!newRefreshToken.isEmpty())
            updateRefreshToken(newRefreshToken);
        _onJwtReceived(answer.value(SessionAccessToken).toString());
        return;
    }

    const int status = request->httpStatusCode();
    const LoginError::Error code = isTransientFailure(status) ? LoginError::NetworkError : LoginError::Unused;
    const QJsonValue errorValue = answer.value(QStringLiteral("error"));
    if (!errorValue.isUndefined()) {
        // The login API's {"error": {"description"}}, or the plain OAuth 2.0 form.
        QString description = errorValue.toObject().value(QStringLiteral("description")).toString();
        // With {"error": "invalid_grant"} toObject() is empty, so the text becomes
        // error_description, or "invalid_grant" when that is missing too.
        if (description.isEmpty())
            description = answer.value(QStringLiteral("error_description")).toString(errorValue.toString());
        qCCritical(logC()).noquote() << _replyText(answer);
        fail(description, code, QStringLiteral("VantelOAuthLogin: Failed auth"), description);
        return;
    }
    const QString message = QStringLiteral("exchange code failed ") + request->errorString() + QString::number(status);
    fail(message, code, QStringLiteral("VantelOAuthLogin: Authorization failed"), message);
}

void AbstactOAuthSession::updateRefreshToken(const QString &token)
{
    qCDebug(logC()) << "Refresh token changed from [***] to [***]";
    m_parameters.insert(SessionRefreshToken, token);
}

void AbstactOAuthSession::_onJwtReceived(const QString &jwt)
{
    // A refused JWT leaves the map's access token and m_signedIn as they were.
    if (!_applyJWT(jwt)) {
        qCCritical(logC()) << "The access token was refused";
        _logError(QStringLiteral("VantelOAuthLogin: Failed auth"), QStringLiteral("the access token was refused"));
        emit error(tr("Token is invalid"), LoginError::Unused);
        return;
    }
    m_parameters.insert(SessionAccessToken, jwt);
    // Also clears the answer owed to a requester, through the connection made in the base's
    // constructor.
    emit refreshed(m_parameters);
    if (m_signedIn)
        return;
    // Set before _finishAuth(), so that a token taken from within loginFinished does not announce
    // the sign-in again.
    m_signedIn = true;
    _finishAuth();
}

} // namespace VantelSDK
