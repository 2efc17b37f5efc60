/*
 * Carries what the kinds of sign-in share: tracking network requests, reading a JWT into the
 * account's fields, and ending in order. Requests handed to _whenFinished stay listed until their
 * reply comes; logout() cuts the listed ones off from the session and sets a flag, after which
 * later ones are only freed. _applyJWT tests a token before it sets the fields through setters
 * that store and announce them. A requester that asked for a new token is remembered until
 * `refreshed` or `error` answers it, or logout() does.
 */
#include "abstractsession.h"

#include "credentials/savedlogin.h"
#include "jwt/qjsonwebtoken.h"

#include "config/configmanager.h"
#include "config/urlsmanager.h"
#include "core/vapplication.h"
#include "logging/errorlogger.h"
#include "logging/logmanager.h"
#include "logging/redaction.h"
#include "network/httpapirequest.h"
#include "network/ihttpapirequester.h"
#include "settings/sdksettings.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QUrl>

#include <cmath>

namespace VantelSDK {

namespace {

SDKSettings *settings()
{
    return VApplication::instance().settingsManager();
}

} // namespace

const QLoggingCategory &AbstractSession::logC()
{
    static const QLoggingCategory category("VantelSDK.Auth.AbstractSession");
    return category;
}

AbstractSession::AbstractSession(QSharedPointer<IHttpApiRequester> requester, QObject *parent)
    : QObject(parent)
    , m_requester(std::move(requester))
{
    LoginError::registerMetaTypes();
    // Either signal answers a re-authorisation cycle that asked this session.
    connect(this, &AbstractSession::refreshed, this, [this] { m_owedAnswer.clear(); });
    connect(this, &AbstractSession::error, this, [this] { m_owedAnswer.clear(); });
}

AbstractSession::~AbstractSession()
{
    // The derived part is already gone here, so this runs this class's logout() even if a subclass
    // has its own.
    logout();
}

bool AbstractSession::isRefreshable() const
{
    return false;
}

void AbstractSession::refresh()
{
    // A kind without renewal answers at once, so that nobody waits for a `refreshed` that will not
    // come.
    emit error(tr("Session timeout. Please, login again."), LoginError::SessionTimeout);
}

void AbstractSession::logout()
{
    // Set first: the call to authorizationError() below may lead back into this session, and
    // _takeAuthorizationRequest() and _whenFinished() must then already see that it has ended.
    m_loggedOut = true;
    // The member is cleared before the requester is called, so a second logout() from within that
    // call finds no answer owed.
    if (IHttpApiRequester *asker = m_owedAnswer.data()) {
        // The refresh it waits for will not come: its waiting requests end with an error now.
        m_owedAnswer.clear();
        qCInfo(logC()) << "The session ends during a token refresh: the re-authorisation cycle ends with an error";
        asker->authorizationError(tr("Signed out"));
    }
    for (const QPointer<HttpApiRequest> &request : qAsConst(m_pending)) {
        if (!request)
            continue;
        // Cutting the connection also removes the handler's deleteLater(), so the request is set
        // to free itself when it finishes. It is not aborted.
        disconnect(request, nullptr, this, nullptr);
        connect(request, &HttpApiRequest::finished, request, &QObject::deleteLater);
    }
    m_pending.clear();
}

void AbstractSession::_readSavedAccount(std::function<bool()> unset, std::function<void(const CredentialRecord &)> apply)
{
    // Raised before the read starts, so that a tryLogin() that asks _waitForSavedAccount() in the
    // meantime is held back.
    m_readingSavedAccount = true;
    SavedLogin::read(this, [this, unset = std::move(unset), apply = std::move(apply)](const CredentialRecord &record) {
        m_readingSavedAccount = false;
        // Asked when the record arrives, not when the read starts, so that a value set in between
        // can keep the saved one from being applied.
        if (unset())
            apply(record);
        // Comes after apply(), so that the login held back sees the saved account. The flag is
        // lowered before tryLogin(), which may have to wait again. After a logout the login is not
        // started.
        if (m_loginWaitsForSavedAccount && !m_loggedOut) {
            m_loginWaitsForSavedAccount = false;
            tryLogin();
        }
    });
}

bool AbstractSession::_waitForSavedAccount()
{
    if (!m_readingSavedAccount)
        return false;
    // Just a flag, so several attempts during one read lead to a single tryLogin() when it ends.
    m_loginWaitsForSavedAccount = true;
    return true;
}

bool AbstractSession::_takeAuthorizationRequest()
{
    // A sender that is not a requester gives null, as does a plain call outside any signal; the
    // refresh may still go ahead, but no answer is owed.
    auto *asker = qobject_cast<IHttpApiRequester *>(sender());
    if (!m_loggedOut) {
        if (asker)
            m_owedAnswer = asker;
        return true;
    }
    // Answered here because no refresh will start, and so no `refreshed` or `error` would end the
    // requester's cycle.
    if (asker)
        asker->authorizationError(tr("Signed out"));
    return false;
}

void AbstractSession::_whenFinished(HttpApiRequest *request,
                                    const std::function<void(HttpApiRequest *, const QByteArray &)> &handler)
{
    // The session no longer handles replies, but the request still has to be freed.
    if (m_loggedOut) {
        connect(request, &HttpApiRequest::finished, request, &QObject::deleteLater);
        return;
    }
    m_pending.append(request);
    // With the session as context, the connection ends with it and the lambda cannot run on a
    // destroyed object.
    connect(request, &HttpApiRequest::finished, this, [this, request, handler](const QByteArray &data) {
        // Deferred, because the request is still emitting its signal and the handler below reads
        // its status.
        request->deleteLater();
        // Taken off the list before the handler runs, so that a logout() from within it leaves
        // this finished request alone.
        m_pending.removeAll(request);
        handler(request, data);
    });
}

namespace {
// One value for all sessions of the process; a change takes effect with the next checkLoginType().
int s_widgetSettingsAnswerTimeout = AbstractSession::WidgetSettingsAnswerTimeoutMs;
} // namespace

int AbstractSession::widgetSettingsAnswerTimeout()
{
    return s_widgetSettingsAnswerTimeout;
}

void AbstractSession::setWidgetSettingsAnswerTimeout(int msecs)
{
    // Zero or a negative value brings back the default.
    s_widgetSettingsAnswerTimeout = msecs > 0 ? msecs : WidgetSettingsAnswerTimeoutMs;
}

void AbstractSession::checkLoginType()
{
    const QUrl url(VApplication::instance().urlsManager()->widgetSettingsUrl());
    HttpApiRequest *widgetSettings = m_requester->get(url);
    widgetSettings->setAnswerTimeout(widgetSettingsAnswerTimeout());
    _whenFinished(widgetSettings, [this](HttpApiRequest *request, const QByteArray &data) {
        const QJsonObject answer = QJsonDocument::fromJson(data).object();
        if (request->noErrors()) {
            if (answer.contains(QStringLiteral("proxyLogin"))) {
                // True gives 2, false gives 1, and so does an answer with neither this field nor
                // an error; 0 marks a failed load. The type is set before tryLogin() so that the
                // login can go by it.
                m_loginType = answer.value(QStringLiteral("proxyLogin")).toBool() ? 2 : 1;
                tryLogin();
            } else if (answer.contains(QStringLiteral("error"))) {
                // An error may also come in a reply that the request itself counts as successful;
                // no login is tried then.
                const QJsonObject errorObject = answer.value(QStringLiteral("error")).toObject();
                const QString text = QStringLiteral("loading widget settings failed ")
                    + errorObject.value(QStringLiteral("description")).toString();
                qCCritical(logC()).noquote() << redactSecrets(text);
                qCCritical(logC()).noquote() << _replyText(answer);
                m_loginType = 0;
                emit error(text, LoginError::QStringToLoginError(errorObject.value(QStringLiteral("code")).toString()));
                ErrorInfo info;
                info.message = QStringLiteral("Failed load Vantel Login setting");
                info.detailedMessage = text;
                info.component = QStringLiteral("authorization");
                ErrorLogger::instance().logError(info);
            } else {
                m_loginType = 1;
                tryLogin();
            }
            return;
        }
        qCCritical(logC()).noquote() << "loading widget settings failed " + request->errorForLog()
                + QString::number(request->httpStatusCode());
        m_loginType = 0;
        // A repeated failure emits `error` again but not this change, since the flag is already
        // set.
        if (!m_loginSettingsFailed) {
            m_loginSettingsFailed = true;
            emit loginSettingsFailedChanged();
        }
        emit error(tr("Failed load Vantel Login settings"), LoginError::UnknownError);
        _logError(QStringLiteral("Failed load Vantel Login settings"), request->errorForLog());
    });
}

QString AbstractSession::_randomText(int length)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString text;
    text.reserve(length);
    // bounded(62) gives 0 to 61, the indexes of the 26 + 26 + 10 characters, so the array's
    // closing zero at index 62 is not picked.
    for (int i = 0; i < length; ++i)
        text += QLatin1Char(alphabet[QRandomGenerator::system()->bounded(62)]);
    return text;
}

QString AbstractSession::_replyText(const QJsonObject &answer)
{
    return QStringLiteral("Reply: ") + redactSecrets(QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Indented)));
}

QString AbstractSession::_requestFailureText(const HttpApiRequest *request, const QString &refused)
{
    // A null request counts as status 0 and so gets the connection text.
    return _statusFailureText(request ? request->httpStatusCode() : 0, refused);
}

QString AbstractSession::_statusFailureText(int status, const QString &refused)
{
    // Status 0 gives the connection text, 503 the service text, and 401 the caller's own
    // `refused`.
    if (status <= 0)
        return tr("Could not connect to the server. Please check your internet connection and try again.");
    if (status >= 500)
        return _serviceFailureText();
    return refused;
}

QString AbstractSession::_serviceFailureText()
{
    return tr("The sign-in service is not available right now. Please try again later.");
}

void AbstractSession::_finishAuth()
{
    emit loginFinished();
}

void AbstractSession::_logError(const QString &title, const QString &details) const
{
    ErrorInfo info;
    info.message = title;
    // Redacted here, so callers can pass the details as they got them; the title goes out
    // unchanged.
    info.detailedMessage = redactSecrets(details);
    info.component = QStringLiteral("authorization");
    ErrorLogger::instance().logError(info);
}

QString AbstractSession::merchantIdText(const QJsonValue &publisherId)
{
    // A missing or non-numeric value counts as 0 and gives "0". 123456789 is written in full,
    // where the six-digit form below would give "1.23457e+08".
    const double value = publisherId.toDouble();
    // Whole numbers up to 2^53 are exact in a double: write them in full, never in exponent form.
    if (std::isfinite(value) && std::floor(value) == value && std::fabs(value) <= 9007199254740992.0)
        return QString::number(static_cast<qint64>(value));
    // Left for fractions, values beyond 2^53 and non-finite ones: 12.5 gives "12.5", 1e16 gives
    // "1e+16".
    return QString::number(value, 'g', 6);
}

bool AbstractSession::_processJWT(const QString &jwt)
{
    if (!_applyJWT(jwt))
        return false;
    // Sent once the fields are set, with a map that holds the access token alone.
    emit refreshed(QVariantMap{{QStringLiteral("access_token"), jwt}});
    return true;
}

bool AbstractSession::_applyJWT(const QString &jwt)
{
    // Both tests come before the first setter, so a refused token changes no field, setting or
    // tag.
    QJsonWebToken token;
    if (!token.parseToken(jwt)) {
        qCWarning(logC()) << "JWT token cannot be read";
        return false;
    }
    const QJsonObject claims = token.payloadDocument().object();
    if (claims.value(QStringLiteral("vantel_login_project_id")).toString()
        != VApplication::instance().configManager()->loginProjectId()) {
        qCCritical(logC()) << "JWT token belongs to another login project";
        return false;
    }

    // A receiver called directly by jwtChanged still sees the previous user's fields, as they are
    // set one after another below. `refreshed`, sent by the callers after this returns, is the
    // point where they all match the token.
    _setJwt(jwt);
    const auto claim = [&claims](const char *name) { return claims.value(QLatin1String(name)).toString(); };
    _setLogin(claim("email"));
    _setUserId(claim("sub"));
    _setUserName(claim("username"));
    _setAccessKey(claim("vantel_login_access_key"));
    _setMerchantId(merchantIdText(claims.value(QStringLiteral("publisher_id"))));
    _setExternalUserId(claim("external_account_id"));

    // An empty claim leaves the tag it would set as it was.
    ErrorLogger &reporter = ErrorLogger::instance();
    // Starts from the tags already there, because the set call below hands over the whole map and
    // tags from elsewhere must stay in it.
    QMap<QString, QString> tags = reporter.additionalTags();
    for (const auto &tag : {std::make_pair("user_id", "sub"), std::make_pair("username", "username"),
                            std::make_pair("external_account_id", "external_account_id")}) {
        const QString value = claim(tag.second);
        if (!value.isEmpty())
            tags.insert(QLatin1String(tag.first), value);
    }
    reporter.setAdditionalTags(tags);
    return true;
}

void AbstractSession::_setToken(const QString &token)
{
    // An unchanged value is neither stored nor announced again. Otherwise the setting and the
    // member are updated before the signal, so that a receiver reading either finds the new value.
    // The setters below with this test keep the same order.
    if (token == m_token)
        return;
    settings()->setToken(token);
    m_token = token;
    emit tokenChanged(m_token);
}

void AbstractSession::_setAccessKey(const QString &accessKey)
{
    if (accessKey == m_accessKey)
        return;
    settings()->setAccessKey(accessKey);
    m_accessKey = accessKey;
    emit accessKeyChanged(m_accessKey);
}

void AbstractSession::_setJwt(const QString &jwt)
{
    if (jwt == m_jwt)
        return;
    settings()->setJWT(jwt);
    m_jwt = jwt;
    emit jwtChanged(m_jwt);
}

void AbstractSession::_setUserId(const QString &userId)
{
    if (userId == m_userId)
        return;
    settings()->setUserId(userId);
    m_userId = userId;
    emit userIdChanged(m_userId);
}

void AbstractSession::_setExternalUserId(const QString &externalUserId)
{
    if (externalUserId == m_externalUserId)
        return;
    settings()->setExternalUserId(externalUserId);
    m_externalUserId = externalUserId;
    emit externalUserIdChanged(m_externalUserId);
}

void AbstractSession::_setLogin(const QString &login)
{
    // No test for an unchanged value here or in the next two setters: each accepted JWT stores or
    // announces these fields again, even when a renewal brings the same ones.
    settings()->setLogin(login);
    LogManager::instance().setUsername(login);
    m_login = login;
    emit loginChanged(m_login);
}

void AbstractSession::_setUserName(const QString &userName)
{
    settings()->setUserName(userName);
    m_userName = userName;
    emit userNameChanged(m_userName);
}

void AbstractSession::_setMerchantId(const QString &merchantId)
{
    // Held in the session only: unlike the setters above, this one writes nothing to the settings.
    m_merchantId = merchantId;
    emit merchantIdChanged(m_merchantId);
}

} // namespace VantelSDK
