/*
 * Signs in with a login and password by posting them to the OAuth login address together with a
 * fresh state. The answer is expected to hold a login_url, and acceptLoginUrl checks its state,
 * takes out the authorization code and passes it to the base for the token exchange. Refusals can
 * come with a successful or a failed HTTP status, so onLoginAnswer looks for them in both. Most
 * failures go through fail, which tracks, logs and then emits the error.
 */
#include "vantelloginoauthsession.h"

#include "credentials/savedlogin.h"

#include "analytics/eventstracker.h"
#include "config/configmanager.h"
#include "config/urlsmanager.h"
#include "core/vapplication.h"
#include "logging/redaction.h"
#include "network/httpapirequest.h"
#include "network/ihttpapirequester.h"
#include "settings/sdksettings.h"

#include <QJsonDocument>
#include <QLoggingCategory>
#include <QNetworkReply>
#include <QUrl>
#include <QUrlQuery>

namespace VantelSDK {

Q_LOGGING_CATEGORY(lcVantelOAuth, "logCatVantelOAuth2.0")

VantelLoginOAuthSession::VantelLoginOAuthSession(QSharedPointer<IHttpApiRequester> requester, QObject *parent,
                                                 SavedAccount savedAccount)
    : AbstactOAuthSession(std::move(requester), parent)
{
    if (savedAccount == ReadSavedAccount) {
        // The first function tells whether both fields are still empty, so that values set by the
        // caller are not mistaken for free places. The second fills them through the setters,
        // which makes the change signals go out.
        _readSavedAccount([this] { return m_login.isEmpty() && m_password.isEmpty(); },
                          [this](const CredentialRecord &saved) {
                              setLogin(saved.userName);
                              setPassword(saved.secret);
                          });
    }
    m_rememberMe = true;
    emit rememberMeChanged(true);
}

void VantelLoginOAuthSession::setLogin(const QString &login)
{
    // The signal is sent only if _assign returns true, and it carries the stored value. The other
    // two setters follow the same pattern.
    if (_assign(m_login, login))
        emit loginChanged(m_login);
}

void VantelLoginOAuthSession::setPassword(const QString &password)
{
    if (_assign(m_password, password))
        emit passwordChanged(m_password);
}

void VantelLoginOAuthSession::setRememberMe(bool rememberMe)
{
    if (_assign(m_rememberMe, rememberMe))
        emit rememberMeChanged(m_rememberMe);
}

QJsonObject VantelLoginOAuthSession::sessionState() const
{
    // Nothing is added to the base's state, so this class does not put the login, the password or
    // the "remember me" choice into it.
    return parameterState();
}

void VantelLoginOAuthSession::setSessionState(const QJsonObject &state)
{
    setParameterState(state);
}

void VantelLoginOAuthSession::logout()
{
    // Only the stored account is removed after the base's logout. The m_login and m_password
    // members keep their values, so the fields of a window bound to them stay filled.
    AbstactOAuthSession::logout();
    SavedLogin::forget();
}

void VantelLoginOAuthSession::fail(const QString &text, const QString &reportTitle, const QString &details,
                                   const char *event)
{
    // A null event means that the failure is logged and shown but not tracked. The error signal
    // comes last, so its listeners run after the report has been made.
    if (event)
        EventsTracker::instance().trackVantelEvent(QLatin1String(event), QVariant());
    _logError(reportTitle, details);
    emit error(text, LoginError::Unused);
}

void VantelLoginOAuthSession::tryLogin()
{
    // Nothing is sent and no error is raised when this returns true. The check comes before the
    // one for empty fields, which would otherwise fail while the saved account is still being
    // read.
    if (_waitForSavedAccount())
        return;
    // One missing value is enough to stop: a login without a password is not sent. No event is
    // tracked, because the login service has not been asked.
    if (m_login.isEmpty() || m_password.isEmpty()) {
        fail(tr("Could not log in via the saved account.\n Please use your email and password or log in via a social network."),
             QStringLiteral("VantelOAuthLogin: Failed auth via saved account"), QString(), nullptr);
        return;
    }
    const QString state = _generateState();
    // The state vouches for the answer to this sign-in: it stays out of the log.
    qCDebug(lcVantelOAuth) << "State: ***";
    const QUrl url(UrlsManager::fillUrl(VApplication::instance().urlsManager()->oauthLoginUrl(), {state}));
    // The address contains the state, so it is redacted here for the same reason as above.
    qCDebug(lcVantelOAuth).noquote() << "LOGIN URL" << redactSecrets(url.toString());
    const QJsonObject body{{QStringLiteral("username"), m_login}, {QStringLiteral("password"), m_password}};
    HttpApiRequest *request = _getApi()->post(url, QJsonDocument(body).toJson(QJsonDocument::Indented),
                                              QStringLiteral("application/json"));
    // The state travels with the handler instead of a member, so an answer is checked against the
    // state of its own request.
    _whenFinished(request, [this, state](HttpApiRequest *finished, const QByteArray &data) {
        onLoginAnswer(finished, data, state);
    });
}

void VantelLoginOAuthSession::onLoginAnswer(HttpApiRequest *request, const QByteArray &data, const QString &state)
{
    // A successful status does not yet mean a successful login: the body decides between an
    // address, a refusal and an unexpected answer.
    if (request->noErrors()) {
        const QJsonObject answer = QJsonDocument::fromJson(data).object();
        // The address decides; an "error" beside it counts only when there is none.
        if (answer.contains(QStringLiteral("login_url"))) {
            acceptLoginUrl(answer.value(QStringLiteral("login_url")).toString(), state);
            return;
        }
        if (answer.contains(QStringLiteral("error"))) {
            // A missing "error" object or a field of another type gives an empty description
            // rather than a failure, since Qt's JSON conversions fall back to empty values.
            const QString description = answer.value(QStringLiteral("error")).toObject().value(QStringLiteral("description")).toString();
            qCCritical(lcVantelOAuth).noquote() << "loading login_url failed " + redactSecrets(description);
            qCCritical(lcVantelOAuth).noquote() << _replyText(answer);
            fail(tr("Login or password is incorrect"), QStringLiteral("VantelOAuthLogin: Login or password is incorrect"),
                 QString(), "OAuthLoginPassAuthFailed");
            return;
        }
        qCCritical(lcVantelOAuth) << "The login answer holds neither a login address nor an error";
        fail(tr("Unexpected answer from the login service"), QStringLiteral("VantelOAuthLogin: Unexpected answer"),
             QString(), "OAuthLoginPassAuthFailed");
        return;
    }

    const QNetworkReply *reply = request->httpReply();
    // Either sign of a refused login is enough, and the reply is tested for null before use. This
    // check precedes the parsing of the body, so a 401 gives the fixed text even when the body
    // describes an error.
    if (request->httpStatusCode() == 401 || (reply && reply->error() == QNetworkReply::AuthenticationRequiredError)) {
        qCCritical(lcVantelOAuth) << "loading login_url failed";
        qCCritical(lcVantelOAuth).noquote() << "Reply: " + redactSecrets(QString::fromUtf8(data));
        fail(tr("Login or password is incorrect"), QStringLiteral("VantelOAuthLogin: Login or password is incorrect"),
             QString(), "LoginPassAuthFailed");
        return;
    }
    const QJsonObject answer = QJsonDocument::fromJson(data).object();
    if (answer.contains(QStringLiteral("error"))) {
        const QString description = answer.value(QStringLiteral("error")).toObject().value(QStringLiteral("description")).toString();
        qCCritical(lcVantelOAuth).noquote() << "loading login_url failed " + redactSecrets(description);
        qCCritical(lcVantelOAuth).noquote() << _replyText(answer);
        // The comparison is exact, including case. A match asks for a CAPTCHA through its own
        // signal instead of error and is not tracked as a failed login; any other description is
        // shown to the user as it is.
        if (description == QLatin1String("Invalid captcha")) {
            _logError(QStringLiteral("VantelLogin: Incorrect captcha"), QString());
            emit captchaIsNeeded();
            return;
        }
        fail(description, QStringLiteral("VantelOAuthLogin: Failed auth"), description, "LoginPassAuthFailed");
        return;
    }
    // Reached when the failed reply has no "error" field, for example one without a JSON body. The
    // HTTP status is added at the end of the text, so a 503 ends it with "503".
    const QString message = QStringLiteral("loading login_url failed ") + request->errorForLog()
        + QString::number(request->httpStatusCode());
    qCCritical(lcVantelOAuth).noquote() << redactSecrets(message);
    fail(request->errorString(), QStringLiteral("VantelOAuthLogin: Authorization failed"), message, "LoginPassAuthFailed");
}

void VantelLoginOAuthSession::acceptLoginUrl(const QString &loginUrl, const QString &state)
{
    const QUrlQuery query{QUrl(loginUrl)};
    // A missing item reads as an empty string, which would equal an empty expected state. The
    // second condition refuses that case, so an address without a state can never pass.
    if (query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded) != state || state.isEmpty()) {
        qCCritical(lcVantelOAuth) << "The state of the login address differs from the one sent";
        emit error(tr("Login url is compromised"), LoginError::Unused);
        return;
    }
    const QString code = query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
    if (code.isEmpty()) {
        qCCritical(lcVantelOAuth) << "The login address holds no authorization code";
        fail(tr("Unexpected answer from the login service"), QStringLiteral("VantelOAuthLogin: Unexpected answer"),
             QStringLiteral("no code in login_url"), "OAuthLoginPassAuthFailed");
        return;
    }
    // The login service has accepted the pair by now, so it is handed over before the token
    // exchange, whose later failure does not undo this.
    SavedLogin::keep(m_login, m_password, m_rememberMe);
    EventsTracker::instance().trackVantelEvent(QStringLiteral("OAuthLoginPassAuthSuccessed"), QVariant());
    _oauthGetJwt(code, VApplication::instance().configManager()->callbackUrl(), false);
}

} // namespace VantelSDK
