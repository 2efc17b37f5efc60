#include "vantelloginsession.h"

#include "credentials/credentials.h"

#include "analytics/eventstracker.h"
#include "config/urlsmanager.h"
#include "core/vapplication.h"
#include "logging/redaction.h"
#include "network/httpapirequest.h"
#include "network/ihttpapirequester.h"
#include "settings/sdksettings.h"

#include <QDesktopServices>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkReply>
#include <QUrl>
#include <QUrlQuery>

namespace VantelSDK {

Q_LOGGING_CATEGORY(lcVantelAuth, "logCatVantelAuth")

namespace {

QString accountTarget()
{
    return VApplication::instance().appAccountName();
}

void trackEvent(const char *name)
{
    EventsTracker::instance().trackVantelEvent(QLatin1String(name), QVariant());
}

// The reply as indented JSON for the log, without its secrets.
QString replyText(const QJsonObject &answer)
{
    return QStringLiteral("Reply: ") + redactSecrets(QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Indented)));
}

} // namespace

VantelLoginSession::VantelLoginSession(QSharedPointer<IHttpApiRequester> requester, QObject *parent,
                                       SavedAccount savedAccount)
    : AbstractSession(std::move(requester), parent)
{
    if (savedAccount == ReadSavedAccount) {
        const CredentialRecord saved = readCredential(accountTarget());
        setLogin(saved.userName);
        setPassword(saved.secret);
    }
    m_rememberMe = true;
    emit rememberMeChanged(true);
}

void VantelLoginSession::setLogin(const QString &login)
{
    if (login == m_login)
        return;
    m_login = login;
    emit loginChanged(m_login);
}

void VantelLoginSession::setPassword(const QString &password)
{
    if (password == m_password)
        return;
    m_password = password;
    emit passwordChanged(m_password);
}

void VantelLoginSession::setRememberMe(bool rememberMe)
{
    if (rememberMe == m_rememberMe)
        return;
    m_rememberMe = rememberMe;
    emit rememberMeChanged(m_rememberMe);
}

void VantelLoginSession::logout()
{
    AbstractSession::logout();
    deleteCredential(accountTarget());
}

void VantelLoginSession::tryLogin()
{
    if (m_login.isEmpty() || m_password.isEmpty()) {
        emit error(tr("Could not log in via the saved account.\n Please use your email andpassword or log in via a social network."),
                   LoginError::FailedAuthViaSavedAccount);
        _logError(QStringLiteral("VantelLogin: Failed auth via saved account"), QString());
        return;
    }
    UrlsManager *urls = VApplication::instance().urlsManager();
    const QUrl url(loginType() == 1 ? urls->loginUrl() : urls->proxyLoginUrl());
    qCDebug(lcVantelAuth).noquote() << "LOGIN URL" << redactSecrets(url.toString());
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
    if (track)
        trackEvent("LoginPassAuthFailed");
    _logError(reportTitle, details);
    emit error(text, code);
}

void VantelLoginSession::onLoginAnswer(HttpApiRequest *request, const QByteArray &data)
{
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
        if (answer.contains(QStringLiteral("login_url"))) {
            // An "error" beside the address counts only when the login did not go through.
            if (acceptLoginUrl(answer.value(QStringLiteral("login_url")).toString()) != PrivacyPolicyOpened || !hasError)
                return;
        }
        if (hasError) {
            const QString text = QStringLiteral("loading login_url failed ") + description;
            qCCritical(lcVantelAuth).noquote() << redactSecrets(text);
            qCCritical(lcVantelAuth).noquote() << replyText(answer);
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
        qCCritical(lcVantelAuth).noquote() << replyText(answer);
        if (code == LoginError::IncorrectCaptcha)
            fail(description, code, QStringLiteral("VantelLogin: Incorrect captcha"), QString(), false);
        else
            fail(description, code, QStringLiteral("VantelLogin: Failed auth"), description);
        return;
    }
    const QString text = QStringLiteral("loading login_url failed ") + request->errorString()
        + QString::number(request->httpStatusCode());
    qCCritical(lcVantelAuth).noquote() << redactSecrets(text);
    fail(request->errorString(), LoginError::UnknownError, QStringLiteral("VantelLogin: Authorization failed"), text);
}

VantelLoginSession::LoginUrlOutcome VantelLoginSession::acceptLoginUrl(const QString &loginUrl)
{
    const QUrl url(loginUrl);
    const QString token = QUrlQuery(url).queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded);
    if (_processJWT(token) && !accessKey().isEmpty()) {
        // The password is kept only for a user who asked to be remembered.
        if (m_rememberMe)
            writeCredential(accountTarget(), m_login, m_password);
        else
            deleteCredential(accountTarget());
        VApplication::instance().settingsManager()->setRememberMe(m_rememberMe);
        trackEvent("LoginPassAuthSuccessed");
        _finishAuth();
        return SignedIn;
    }
    // Without an access key the login API sends the user to accept its privacy policy first.
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))) {
        QDesktopServices::openUrl(url);
        emit privatePolicyIsNeeded(loginUrl);
        return PrivacyPolicyOpened;
    }
    qCCritical(lcVantelAuth) << "The login answer's address is not a web address; it is not opened";
    fail(tr("Unexpected answer from the login service"), LoginError::UnknownError,
         QStringLiteral("VantelLogin: Unexpected answer"), QStringLiteral("login_url is not an http(s) address"));
    return Refused;
}

} // namespace VantelSDK
