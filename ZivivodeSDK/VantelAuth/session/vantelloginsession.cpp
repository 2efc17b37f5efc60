/*
 * Signs in either with a single-time access token or by posting a login and password, and in both
 * cases ends with a JWT from which an access key must result. tryLogin prefers the token, which
 * goes through the optional validator to jwtValid or jwtInvalid. A password login goes to
 * onLoginAnswer, which sorts the reply into an address or some kind of failure. acceptLoginUrl
 * then finishes the sign-in with the address's token, or opens the address in the browser when no
 * access key comes of it.
 */
#include "vantelloginsession.h"

#include "credentials/savedlogin.h"
#include "validation/ijwtvalidator.h"

#include "analytics/eventstracker.h"
#include "config/urlsmanager.h"
#include "core/vapplication.h"
#include "logging/redaction.h"
#include "network/httpapirequest.h"
#include "network/ihttpapirequester.h"
#include "os/externalurl.h"
#include "settings/sdksettings.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkReply>
#include <QUrl>
#include <QUrlQuery>

namespace VantelSDK {

Q_LOGGING_CATEGORY(lcVantelAuth, "logCatVantelAuth")

namespace {

void trackEvent(const char *name)
{
    EventsTracker::instance().trackVantelEvent(QLatin1String(name), QVariant());
}

} // namespace

VantelLoginSession::VantelLoginSession(QSharedPointer<IHttpApiRequester> requester, QObject *parent,
                                       SavedAccount savedAccount)
    : AbstractSession(std::move(requester), parent)
{
    if (savedAccount == ReadSavedAccount) {
        // The saved account is meant for empty fields only, which the first function tests. The
        // second uses the setters, so bound windows learn of the new values.
        _readSavedAccount([this] { return m_login.isEmpty() && m_password.isEmpty(); },
                          [this](const CredentialRecord &saved) {
                              setLogin(saved.userName);
                              setPassword(saved.secret);
                          });
    }
    m_rememberMe = true;
    emit rememberMeChanged(true);
}

void VantelLoginSession::setLogin(const QString &login)
{
    if (_assign(m_login, login))
        emit loginChanged(m_login);
}

void VantelLoginSession::setPassword(const QString &password)
{
    if (_assign(m_password, password))
        emit passwordChanged(m_password);
}

void VantelLoginSession::setRememberMe(bool rememberMe)
{
    if (_assign(m_rememberMe, rememberMe))
        emit rememberMeChanged(m_rememberMe);
}

void VantelLoginSession::setSingleTimeAccessToken(const QString &token)
{
    // Unlike the other setters, this one signals even when the value stays the same. As long as
    // the token is not empty, tryLogin ignores the login and password.
    m_singleTimeAccessToken = token;
    emit singleTimeAccessTokenChanged();
}

void VantelLoginSession::setJwtValidator(QSharedPointer<IJwtValidator> validator)
{
    // The links to the old validator are cut before it is replaced; otherwise its late answer
    // would still count for this session. Only connections to this object are removed, so other
    // users of the shared validator are not affected. A null validator is allowed.
    if (m_validator)
        disconnect(m_validator.data(), nullptr, this, nullptr);
    m_validator = std::move(validator);
    if (!m_validator)
        return;
    connect(m_validator.data(), &IJwtValidator::valid, this, &VantelLoginSession::jwtValid);
    connect(m_validator.data(), &IJwtValidator::invalid, this, &VantelLoginSession::jwtInvalid);
}

void VantelLoginSession::logout()
{
    AbstractSession::logout();
    // A validation still under way could otherwise report after the logout and sign the session in
    // again.
    if (m_validator)
        disconnect(m_validator.data(), nullptr, this, nullptr);
    SavedLogin::forget();
}

void VantelLoginSession::tryLogin()
{
    if (_waitForSavedAccount())
        return;
    if (!m_singleTimeAccessToken.isEmpty()) {
        // Without a validator the token goes straight to jwtValid, where _processJWT and the
        // access key still decide. With one, tryLogin returns and the result comes by signal.
        if (m_validator)
            m_validator->validate(m_singleTimeAccessToken);
        else
            jwtValid();
        return;
    }
    if (m_login.isEmpty() || m_password.isEmpty()) {
        // This failure has a code of its own, so listeners can tell it from a refusal by the login
        // service.
        emit error(tr("Could not log in via the saved account.\n Please use your email andpassword or log in via a social network."),
                   LoginError::FailedAuthViaSavedAccount);
        _logError(QStringLiteral("VantelLogin: Failed auth via saved account"), QString());
        return;
    }
    UrlsManager *urls = VApplication::instance().urlsManager();
    // Only login type 1 uses loginUrl; any other value, such as 0 or 2, goes to proxyLoginUrl.
    const QUrl url(loginType() == 1 ? urls->loginUrl() : urls->proxyLoginUrl());
    qCDebug(lcVantelAuth).noquote() << "LOGIN URL" << redactSecrets(url.toString());
    // The "remember me" choice is sent to the service as well, besides deciding later what
    // SavedLogin::keep does with the account.
    const QJsonObject body{{QStringLiteral("username"), m_login},
                           {QStringLiteral("password"), m_password},
                           {QStringLiteral("remember_me"), m_rememberMe}};
    HttpApiRequest *request = _getApi()->post(url, QJsonDocument(body).toJson(QJsonDocument::Indented),
                                              QStringLiteral("application/json"));
    _whenFinished(request, [this](HttpApiRequest *finished, const QByteArray &data) { onLoginAnswer(finished, data); });
}

void VantelLoginSession::fail(const QString &text, LoginError::Error code, const QString &reportTitle,
                              const QString &details, bool track)
{
    // Tracking is left out only for an incorrect CAPTCHA, which therefore does not count as a
    // failed password login. As the error signal comes last, its listeners run after the report.
    if (track)
        trackEvent("LoginPassAuthFailed");
    _logError(reportTitle, details);
    emit error(text, code);
}

void VantelLoginSession::onLoginAnswer(HttpApiRequest *request, const QByteArray &data)
{
    // The body is parsed once for all the branches below. If it is not JSON, the object is empty,
    // hasError is false and the description is empty.
    const QJsonObject answer = QJsonDocument::fromJson(data).object();
    const bool hasError = answer.contains(QStringLiteral("error"));
    const QJsonObject errorObject = answer.value(QStringLiteral("error")).toObject();
    const QString description = errorObject.value(QStringLiteral("description")).toString();
    // An error answer that names no code is still a failure.
    const auto failureCode = [&errorObject](LoginError::Error fallback) {
        const LoginError::Error code = LoginError::QStringToLoginError(errorObject.value(QStringLiteral("code")).toString());
        return code == LoginError::NoError ? fallback : code;
    };

    if (request->noErrors()) {
        // There are three outcomes. SignedIn needs nothing more, and Refused has already reported
        // its own failure, so both return. PrivacyPolicyOpened returns only without an "error";
        // with one, control goes on to the error report below, although the browser has been
        // opened.
        if (answer.contains(QStringLiteral("login_url"))) {
            // An "error" beside the address counts only when the login did not go through.
            if (acceptLoginUrl(answer.value(QStringLiteral("login_url")).toString()) != PrivacyPolicyOpened || !hasError)
                return;
        }
        if (hasError) {
            const QString text = QStringLiteral("loading login_url failed ") + description;
            qCCritical(lcVantelAuth).noquote() << redactSecrets(text);
            qCCritical(lcVantelAuth).noquote() << _replyText(answer);
            fail(text, failureCode(LoginError::UnknownError), QStringLiteral("VantelLogin: Login or password is incorrect"),
                 QString());
            return;
        }
        qCCritical(lcVantelAuth) << "The login answer holds neither a login address nor an error";
        fail(tr("Unexpected answer from the login service"), LoginError::UnknownError,
             QStringLiteral("VantelLogin: Unexpected answer"), QString::fromUtf8(data));
        return;
    }

    const QNetworkReply *reply = request->httpReply();
    // The status code or Qt's own error is enough, and the reply may be null. The body's code wins
    // if it maps to a real error; otherwise the result is WrongUsernameOrPassword, while the
    // user's text is the same in both cases.
    if (request->httpStatusCode() == 401 || (reply && reply->error() == QNetworkReply::AuthenticationRequiredError)) {
        qCCritical(lcVantelAuth) << "loading login_url failed";
        qCCritical(lcVantelAuth).noquote() << "Reply: " + redactSecrets(QString::fromUtf8(data));
        fail(tr("Login or password is incorrect"), failureCode(LoginError::WrongUsernameOrPassword),
             QStringLiteral("VantelLogin: Login or password is incorrect"), QString());
        return;
    }
    if (hasError) {
        const LoginError::Error code = failureCode(LoginError::UnknownError);
        qCCritical(lcVantelAuth).noquote() << "loading login_url failed " + redactSecrets(description);
        qCCritical(lcVantelAuth).noquote() << _replyText(answer);
        // The choice depends on the error code, not on the description. Both branches emit error,
        // but the CAPTCHA one skips the tracking and logs no details.
        if (code == LoginError::IncorrectCaptcha)
            fail(description, code, QStringLiteral("VantelLogin: Incorrect captcha"), QString(), false);
        else
            fail(description, code, QStringLiteral("VantelLogin: Failed auth"), description);
        return;
    }
    // This is the last resort for a failed request whose body names no error, such as a lost
    // connection. The text for the user comes from the request, and the longer one goes to the
    // logs.
    const QString text = QStringLiteral("loading login_url failed ") + request->errorForLog()
        + QString::number(request->httpStatusCode());
    qCCritical(lcVantelAuth).noquote() << redactSecrets(text);
    fail(request->errorString(), LoginError::UnknownError, QStringLiteral("VantelLogin: Authorization failed"), text);
}

void VantelLoginSession::jwtValid()
{
    qCDebug(lcVantelAuth) << "Access token validation finished successfully.";
    // The token has to be processed before accessKey() is read. A token that is accepted but gives
    // no access key still fails, with an empty text, so listeners have to go by the code.
    if (_processJWT(m_singleTimeAccessToken) && !accessKey().isEmpty()) {
        _finishAuth();
        return;
    }
    emit error(QString(), LoginError::JwtIsInvalid);
}

void VantelLoginSession::jwtInvalid()
{
    emit error(QString(), LoginError::JwtIsInvalid);
}

VantelLoginSession::LoginUrlOutcome VantelLoginSession::acceptLoginUrl(const QString &loginUrl)
{
    const QUrl url(loginUrl);
    const QString token = QUrlQuery(url).queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded);
    // Both conditions are needed: a readable token without an access key is not a sign-in and goes
    // on to the web address check.
    if (_processJWT(token) && !accessKey().isEmpty()) {
        // The account is handed over only after the token has been accepted, so a mistyped
        // password never replaces a saved one.
        SavedLogin::keep(m_login, m_password, m_rememberMe);
        trackEvent("LoginPassAuthSuccessed");
        _finishAuth();
        return SignedIn;
    }
    // Without an access key the login API sends the user to accept its privacy policy first.
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))) {
        ExternalUrl::open(url);
        // The signal follows the attempt to open the browser and carries the address as received,
        // so a window can show it too. No error is emitted here; the caller adds one if the answer
        // also held an "error".
        emit privatePolicyIsNeeded(loginUrl);
        return PrivacyPolicyOpened;
    }
    qCCritical(lcVantelAuth) << "The login answer's address is not a web address; it is not opened";
    fail(tr("Unexpected answer from the login service"), LoginError::UnknownError,
         QStringLiteral("VantelLogin: Unexpected answer"), QStringLiteral("login_url is not an http(s) address"));
    return Refused;
}

} // namespace VantelSDK
