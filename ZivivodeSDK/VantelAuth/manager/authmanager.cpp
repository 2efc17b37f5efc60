/*
 * Runs one sign-in session at a time, together with remembering it, restoring it, one-time
 * passwords and the login widget settings. Each loginVia method creates a session, makes it
 * current through _setCurrentSession and then starts it; the session reports back by signals. With
 * remember-me on, a refresh saves the session's refresh token through the credential queue, and
 * tryAutoLogin starts from the copy in m_savedState. The constructor only requests that copy, so
 * tryAutoLogin gives false until savedStateLoadedChanged has been emitted.
 */
#include "authmanager.h"

#include "credentials/credentialqueue.h"
#include "credentials/nativesecurejsonobjectstorage.h"
#include "credentials/savedlogin.h"
#include "session/dravosession.h"
#include "session/jwtloginsession.h"
#include "session/mailrusession.h"
#include "session/playfabloginsession.h"
#include "session/steamoauthsession.h"
#include "session/steamplayfabsession.h"
#include "session/steamsession.h"
#include "session/socialnetworkoauthsession.h"
#include "session/socialnetworksession.h"
#include "session/vantelloginoauthsession.h"
#include "session/vantelloginsession.h"
#include "validation/vantelloginjwtvalidator.h"

#include "config/configmanager.h"
#include "config/deploymentsettings.h"
#include "config/urlsmanager.h"
#include "core/vapplication.h"
#include "logging/redaction.h"
#include "network/httpapirequest.h"
#include "network/httpapirequester.h"
#include "settings/sdksettings.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QUrl>

namespace VantelSDK {

namespace {

SDKSettings *settings()
{
    return VApplication::instance().settingsManager();
}

ConfigManager *config()
{
    return VApplication::instance().configManager();
}

TranslatableText keyringProblem()
{
    // The context appears twice: QT_TRANSLATE_NOOP only marks the text for extraction and yields
    // the text alone, so the first argument has to name the same context for a translation to be
    // found.
    return TranslatableText(
        "VantelSDK::AuthManager",
        QT_TRANSLATE_NOOP("VantelSDK::AuthManager", "This computer cannot remember your account: its keyring is locked or not available."));
}

} // namespace

const QLoggingCategory &AuthManager::logC()
{
    static const QLoggingCategory category("VantelSDK.Auth.AuthManager");
    return category;
}

AuthManager::AuthManager(QObject *parent)
    : QObject(parent)
    , m_rememberMe(settings()->rememberMe())
    , m_requester(new HttpApiRequester)
{
    LoginError::registerMetaTypes();
    connect(&m_otpExchanger, &IOtpExchanger::exchanged, this, &AuthManager::otpExchanged);
    connect(&m_otpExchanger, &IOtpExchanger::error, this, &AuthManager::otpExchangeError);
    CredentialQueue *credentials = CredentialQueue::instance();
    // The queue is one shared instance, so its signals can concern other targets as well;
    // onCredentialWritten filters them.
    connect(credentials, &CredentialQueue::written, this, [this](const QString &target) { onCredentialWritten(target, true); });
    connect(credentials, &CredentialQueue::writeFailed, this,
            [this](const QString &target) { onCredentialWritten(target, false); });
    // Both calls only start a request and take the answer in a lambda tied to this object, so
    // neither the saved state nor the social providers can be relied on when the constructor
    // returns.
    readSavedSessionState();
    loadLoginWidgetSettings();
}

AuthManager::~AuthManager()
{
    if (m_currentSession) {
        m_currentSession->logout();
        // Deleted at once, not with deleteLater as in _setCurrentSession: at shutdown no event
        // loop may be left to carry out a deferred deletion.
        delete m_currentSession;
    }
}

bool AuthManager::isOAuth2Available() const
{
    // A client id of zero or below counts as not configured, even when OAuth is enabled.
    return config()->oauthEnabled() && config()->oauthClientId() > 0;
}

// The enumerator's own name is what goes into the saved session state. Renaming an enumerator
// therefore makes states saved earlier unreadable: stringToSessionType gives Undefined for the old
// name and tryAutoLogin refuses it.
QString AuthManager::sessionTypeToString(SessionType type)
{
    return QString::fromLatin1(QMetaEnum::fromType<SessionType>().valueToKey(type));
}

AuthManager::SessionType AuthManager::stringToSessionType(const QString &text)
{
    bool known = false;
    const int value = QMetaEnum::fromType<SessionType>().keyToValue(text.toLatin1().constData(), &known);
    return known ? static_cast<SessionType>(value) : Undefined;
}

// --- sessions ---------------------------------------------------------------------------------

void AuthManager::loginViaVantelLogin()
{
    auto *session = new VantelLoginSession(m_requester, this);
    // The session becomes current before it is started, here and in the other sign-in methods, so
    // that a signal sent while it starts already reaches this object.
    _setCurrentSession(session);
    session->checkLoginType();
}

void AuthManager::loginViaVantelLogin(const QString &login, const QString &password, bool rememberMe)
{
    // The typed account replaces any saved one: no need to read it.
    auto *session = new VantelLoginSession(m_requester, this, VantelLoginSession::IgnoreSavedAccount);
    _setCurrentSession(session);
    session->setLogin(login);
    session->setPassword(password);
    session->setRememberMe(rememberMe);
    session->checkLoginType();
}

void AuthManager::loginViaJwt()
{
    auto *session = new JwtLoginSession(m_requester, this);
    _setCurrentSession(session);
    session->setJwtToken(settings()->getJWT());
    session->tryLogin();
}

void AuthManager::loginViaSocialNetwork(const QString &url)
{
    auto *session = new SocialNetworkSession(m_requester, this);
    _setCurrentSession(session);
    session->setNetworkLink(url);
    session->tryLogin();
}

void AuthManager::loginViaSocialNetworkOAuth(const QString &providerName, const QJsonObject &sessionState)
{
    auto *session = new SocialNetworkOAuthSession(m_requester, providerName, this);
    _setCurrentSession(session);
    // An empty state means a new sign-in by the user. A filled one comes from tryAutoLogin, and
    // the session is refreshed from it instead; the provider name is needed in both cases, as
    // saveSessionState stores it for the next restore.
    if (sessionState.isEmpty()) {
        session->tryLogin();
        return;
    }
    session->setSessionState(sessionState);
    session->refresh();
}

void AuthManager::loginViaVantelLoginOAuth()
{
    auto *session = new VantelLoginOAuthSession(m_requester, this);
    _setCurrentSession(session);
    session->checkLoginType();
}

void AuthManager::loginViaVantelLoginOAuth(const QString &login, const QString &password, bool rememberMe)
{
    // The typed account replaces any saved one: no need to read it.
    auto *session = new VantelLoginOAuthSession(m_requester, this, VantelLoginOAuthSession::IgnoreSavedAccount);
    _setCurrentSession(session);
    session->setLogin(login);
    session->setPassword(password);
    session->setRememberMe(rememberMe);
    session->checkLoginType();
}

// The state comes either from tryAutoLogin, holding a refresh token only, or from otpExchanged,
// holding an access token too. Both cases start with a refresh, not with the login form's account.
void AuthManager::loginViaVantelLoginOAuth(const QJsonObject &sessionState)
{
    auto *session = new VantelLoginOAuthSession(m_requester, this);
    _setCurrentSession(session);
    session->setSessionState(sessionState);
    session->refresh();
}

void AuthManager::loginViaPlayfab()
{
    auto *session = new PlayfabLoginSession(m_requester, this);
    _setCurrentSession(session);
    session->tryLogin();
}

void AuthManager::loginViaPlayfab(const QString &login, const QString &password, bool rememberMe)
{
    auto *session = new PlayfabLoginSession(m_requester, this, PlayfabLoginSession::IgnoreSavedAccount);
    _setCurrentSession(session);
    session->setLogin(login);
    session->setPassword(password);
    session->setRememberMe(rememberMe);
    session->tryLogin();
}

void AuthManager::loginViaSteam(const QString &steamAppId)
{
    auto *session = new SteamSession(m_requester, this);
    _setCurrentSession(session);
    session->setSteamAppId(steamAppId);
    session->tryLogin();
}

void AuthManager::loginViaSteamOAuth(const QString &steamAppId)
{
    auto *session = new SteamOAuthSession(m_requester, this);
    _setCurrentSession(session);
    session->setSteamAppId(steamAppId);
    session->tryLogin();
}

void AuthManager::loginViaSteamToPlayfab()
{
    auto *session = new SteamPlayfabSession(m_requester, this);
    _setCurrentSession(session);
    session->tryLogin();
}

void AuthManager::loginViaDravo(const QString &dravoAppId)
{
    auto *session = new DravoSession(m_requester, this, dravoAppId);
    _setCurrentSession(session);
    session->tryLogin();
}

void AuthManager::loginViaMail(const QString &uid, const QString &ticket)
{
    auto *session = new MailRuSession(m_requester, this);
    _setCurrentSession(session);
    session->setUid(uid);
    session->setTicked(ticket);
    session->tryLogin();
}

void AuthManager::loginWithOtp(const QString &jwt)
{
    QSharedPointer<VantelLoginJwtValidator> validator(new VantelLoginJwtValidator);
    validator->setTestEndpoint(QUrl(VApplication::instance().urlsManager()->getUserAttributesUrl()));
    // Only the token is used: the saved account is not read.
    auto *session = new VantelLoginSession(m_requester, this, VantelLoginSession::IgnoreSavedAccount);
    // Token and validator are both handed over before checkLoginType, the call that starts the
    // sign-in.
    session->setSingleTimeAccessToken(jwt);
    session->setJwtValidator(validator);
    _setCurrentSession(session);
    session->checkLoginType();
}

void AuthManager::_setCurrentSession(AbstractSession *session)
{
    if (session == m_currentSession)
        return;
    // The old session is released later: this may run inside one of its own signals.
    if (m_currentSession) {
        AbstractSession *old = m_currentSession;
        // The pointer is cleared and the signals are cut before logout, because an error emitted
        // by the old session while it logs out would otherwise reach sessionError, which switches
        // autologin off and may remove the saved state that the new session is being restored
        // from.
        m_currentSession = nullptr;
        disconnect(old, nullptr, this, nullptr);
        old->logout();
        old->deleteLater();
    }
    m_currentSession = session;
    if (session) {
        connect(session, &AbstractSession::refreshed, this, &AuthManager::sessionRefreshed);
        connect(session, &AbstractSession::error, this, &AuthManager::sessionError);
        connect(session, &AbstractSession::loginFinished, this, &AuthManager::sessionLoginFinished);
    }
    emit currentSessionChanged();
}

void AuthManager::closeCurrentSession()
{
    if (!m_currentSession)
        return;
    AbstractSession *old = m_currentSession;
    m_currentSession = nullptr;
    disconnect(old, nullptr, this, nullptr);
    old->logout();
    old->deleteLater();
}

void AuthManager::sessionLoginFinished()
{
    qCDebug(logC()) << "User authorized successfully.";
}

void AuthManager::sessionRefreshed(QVariantMap sessionParameters)
{
    // The parameters are not needed: saveCurrentSessionState asks the session itself for its
    // state. As this runs at each refresh, the saved token follows the one the session currently
    // holds.
    Q_UNUSED(sessionParameters)
    if (m_rememberMe)
        saveCurrentSessionState();
}

void AuthManager::sessionError(QString errorMsg, LoginError::Error errorCode)
{
    Q_UNUSED(errorMsg)
    setAutologin(false);
    // A failure that says nothing about the saved grant (offline, a server error) keeps it for
    // the next start.
    if (errorCode == LoginError::NetworkError) {
        qCInfo(logC()) << "The saved session is kept after a network failure";
        return;
    }
    // Every other error code drops the saved state from memory and from the keyring, so
    // tryAutoLogin has nothing to restore until a later sign-in saves a new state.
    removeSavedSessionState();
}

void AuthManager::logout()
{
    qCDebug(logC()) << "AuthManager logout";
    // Closing comes first: it disconnects the session, so no late refresh can save the state again
    // after it has been removed below.
    closeCurrentSession();
    if (m_rememberMe) {
        // The flag is cleared directly, not through setRememberMe(false), which would also call
        // SavedLogin::forget. This path removes the session state and leaves the saved login and
        // password to the session's own logout.
        m_rememberMe = false;
        emit rememberMeChanged();
        removeSavedSessionState();
        saveRememberMeState();
    }
    if (m_isAutologin)
        setAutologin(false);
}

// --- remember me and saved state --------------------------------------------------------------

void AuthManager::setRememberMe(bool rememberMe)
{
    // An unchanged value must stop here: passing false again would otherwise queue two more
    // removals and write the settings once more.
    if (rememberMe == m_rememberMe)
        return;
    m_rememberMe = rememberMe;
    emit rememberMeChanged();
    if (rememberMe) {
        saveCurrentSessionState();
        return;
    }
    removeSavedSessionState();
    // Nothing of the account is kept for a user who no longer wants to be remembered.
    SavedLogin::forget();
    saveRememberMeState();
}

void AuthManager::setAutologin(bool autologin)
{
    if (autologin == m_isAutologin)
        return;
    m_isAutologin = autologin;
    emit isAutologinChanged();
}

void AuthManager::saveCurrentSessionState()
{
    // The cast gives null both for a missing session and for one that is not an OAuth session, so
    // one test covers both.
    const auto *session = qobject_cast<AbstactOAuthSession *>(m_currentSession);
    if (!session)
        return;
    saveSessionState(session->sessionState());
    saveRememberMeState();
}

void AuthManager::saveSessionState(const QJsonObject &state)
{
    // Only the refresh token is taken from the state; an access token in it is never written to
    // the keyring.
    const QString refreshToken = state.value(AbstactOAuthSession::SessionRefreshToken).toString();
    // Nothing to restore from yet.
    if (refreshToken.isEmpty())
        return;
    // A social session is saved as {"type": ..., "provider": ..., "state": {...}}, one of the own
    // login form without "provider". tryAutoLogin reads the same keys, so the two methods must
    // change together.
    QJsonObject saved;
    if (const auto *social = qobject_cast<SocialNetworkOAuthSession *>(m_currentSession)) {
        saved.insert(QStringLiteral("type"), sessionTypeToString(OAuth2));
        saved.insert(QStringLiteral("provider"), social->providerName());
    } else if (qobject_cast<VantelLoginOAuthSession *>(m_currentSession)) {
        saved.insert(QStringLiteral("type"), sessionTypeToString(VantelOAuth2));
    } else {
        // Any other kind of OAuth session is not saved, because tryAutoLogin can restart only the
        // two kinds above.
        return;
    }
    saved.insert(QStringLiteral("state"), QJsonObject{{AbstactOAuthSession::SessionRefreshToken, refreshToken}});
    // The copy in memory is replaced first, so a later tryAutoLogin in this run uses the new state
    // without waiting for the keyring, even if the queued write fails.
    setSavedState(saved);
    CredentialQueue::instance()->write({sessionStateTarget(), QString(), NativeSecureJsonObjectStorage::secretOf(saved)});
}

void AuthManager::saveRememberMeState()
{
    settings()->setRememberMe(m_rememberMe);
    settings()->settingsSync();
}

void AuthManager::removeSavedSessionState()
{
    // Storing an empty object also marks the state as loaded, so a read still under way cannot
    // bring the removed session back.
    setSavedState(QJsonObject());
    CredentialQueue::instance()->remove(sessionStateTarget());
}

void AuthManager::setSavedState(const QJsonObject &state)
{
    // Later calls replace the state silently: savedStateLoadedChanged is emitted once, for the
    // first state to arrive, whether it was read, saved or cleared.
    m_savedState = state;
    if (m_savedStateLoaded)
        return;
    // The state read at construction is older: it is not taken when it comes.
    m_savedStateLoaded = true;
    emit savedStateLoadedChanged();
}

QString AuthManager::sessionStateTarget()
{
    // The suffix keeps this record apart from the saved login, whose target is the bare account
    // name: for "App" the two targets are "App" and "AppSession".
    return VApplication::instance().appAccountName() + QStringLiteral("Session");
}

void AuthManager::readSavedSessionState()
{
    CredentialQueue::instance()->read(
        sessionStateTarget(), this, [this](const CredentialRecord &record, const CredentialQueue::Result &result) {
            // A missing record is normal for a user who was never remembered and raises no
            // problem. A failed read still ends the wait: without a readable object in the record,
            // the state counts as loaded and empty.
            if (!result.ok && !result.notFound)
                setRememberMeError(keyringProblem());
            // A state written or removed meanwhile is newer than the one read.
            if (!m_savedStateLoaded)
                setSavedState(NativeSecureJsonObjectStorage::objectOf(record.secret));
        });
}

void AuthManager::onCredentialWritten(const QString &target, bool ok)
{
    if (target != sessionStateTarget() && target != SavedLogin::target())
        return;
    // One successful write to either target clears the problem, including one raised by the first
    // read or by the other target.
    setRememberMeError(ok ? TranslatableText() : keyringProblem());
}

void AuthManager::setRememberMeError(const TranslatableText &error)
{
    // There is one problem: told when it comes and when it goes.
    if (error.isEmpty() == m_rememberMeError.isEmpty())
        return;
    m_rememberMeError = error;
    if (!error.isEmpty())
        qCWarning(logC()) << "The account cannot be remembered: the saved credentials cannot be read or written";
    emit rememberMeErrorChanged();
}

bool AuthManager::tryAutoLogin()
{
    // Not yet loaded differs from nothing saved: here a new call after savedStateLoadedChanged may
    // succeed.
    if (!m_savedStateLoaded) {
        qCWarning(logC()) << "The saved session has not been read yet";
        return false;
    }
    // A copy is taken because signals sent below, such as a session error, can replace
    // m_savedState while its values are still in use.
    const QJsonObject saved = m_savedState;
    if (saved.isEmpty())
        return false;
    const QString type = saved.value(QStringLiteral("type")).toString();
    // The refresh token stays out of the log.
    qCDebug(logC()).noquote() << "Trying to restore last saved session from "
            + redactSecrets(QString::fromUtf8(QJsonDocument(saved).toJson(QJsonDocument::Indented)));
    const SessionType sessionType = stringToSessionType(type);
    if (sessionType == Undefined) {
        qCWarning(logC()).noquote() << "Unknown session type:" << type;
        return false;
    }
    const QJsonObject state = saved.value(QStringLiteral("state")).toObject();
    if (state.value(AbstactOAuthSession::SessionRefreshToken).toString().isEmpty()) {
        qCWarning(logC()) << "The saved session holds no refresh token";
        return false;
    }
    // Set before the session starts: sessionError clears the flag, and with the reverse order an
    // immediate failure would leave it on.
    setAutologin(true);
    if (sessionType == OAuth2)
        loginViaSocialNetworkOAuth(saved.value(QStringLiteral("provider")).toString(), state);
    else
        loginViaVantelLoginOAuth(state);
    // True says only that a restore was started; its outcome arrives through the session's
    // signals.
    return true;
}

// --- one-time password ------------------------------------------------------------------------

bool AuthManager::startOtpExchange()
{
    m_otpProvider.setProjectName(config()->productName());
    const QString otp = m_otpProvider.read();
    if (otp.isEmpty()) {
        qCDebug(logC()) << "No OTP is found.";
        return false;
    }
    // A live credential: only that it was found goes to the log.
    qCDebug(logC()) << "OTP is found: ***";
    // The answer comes to otpExchanged or otpExchangeError, and each of them removes the password
    // from the provider. Until then it stays in place.
    m_otpExchanger.exchange(otp);
    return true;
}

bool AuthManager::tryLoginWithOtp()
{
    if (!startOtpExchange())
        return false;
    setAutologin(true);
    return true;
}

bool AuthManager::tryGetMarketingPayloadOtp()
{
    // Starts the same exchange as tryLoginWithOtp without raising the autologin flag. The answer
    // still goes through otpExchanged and can therefore start a session.
    return startOtpExchange();
}

void AuthManager::otpExchanged(IOtpExchanger::CredentialType credentialType, QJsonObject credentialValue)
{
    // Used once, whatever follows.
    m_otpProvider.remove();
    if (!config()->useVantelLogin())
        return;
    if (credentialType == IOtpExchanger::JwtToken) {
        const QString jwt = credentialValue.value(QStringLiteral("jwt")).toString();
        if (jwt.isEmpty())
            setAutologin(false);
        else
            loginWithOtp(jwt);
        return;
    }
    if (!isOAuth2Available()) {
        qCWarning(logC()) << "The one-time password gave OAuth 2.0 tokens, but OAuth 2.0 is not configured";
        setAutologin(false);
        emit error(tr("Could not sign in with the one-time password: OAuth 2.0 sign-in is not enabled for this launcher."));
        return;
    }
    // Both tokens are required. One alone ends the attempt without a session, though the password
    // has been used up by then.
    const QString accessToken = credentialValue.value(AbstactOAuthSession::SessionAccessToken).toString();
    const QString refreshToken = credentialValue.value(AbstactOAuthSession::SessionRefreshToken).toString();
    if (accessToken.isEmpty() || refreshToken.isEmpty()) {
        setAutologin(false);
        return;
    }
    // Remembering is switched on before the session starts, so its first refreshed signal finds
    // m_rememberMe set and the new refresh token is saved.
    setRememberMe(true);
    loginViaVantelLoginOAuth(QJsonObject{{AbstactOAuthSession::SessionAccessToken, accessToken},
                                         {AbstactOAuthSession::SessionRefreshToken, refreshToken}});
}

void AuthManager::otpExchangeError()
{
    qCWarning(logC()) << "OTP Exchange finished with error.";
    m_otpProvider.remove();
    setAutologin(false);
}

// --- login widget settings --------------------------------------------------------------------

void AuthManager::loadLoginWidgetSettings()
{
    QUrl url(VApplication::instance().urlsManager()->socialNetworksListUrl());
    if (isOAuth2Available())
        url.setQuery(_getQueryForOAuthSocialProviders(url));
    // Reset at each load, because the setter signals changes only: without this a second failure
    // in a row would go unannounced.
    setSocialProvidersFailed(false);
    HttpApiRequest *request = m_requester->get(url);
    request->setAnswerTimeout(AbstractSession::widgetSettingsAnswerTimeout());
    connect(request, &HttpApiRequest::finished, this, [this, request](const QByteArray &data) {
        // Deletion is deferred until control is back in the event loop, so the request can still
        // be asked for its errors below.
        request->deleteLater();
        if (!request->noErrors()) {
            qCCritical(logC()).noquote() << "Failed load social providers. Error code:"
                                         << QString::number(request->httpStatusCode()) + QLatin1Char(':') + request->errorForLog();
            // Signing in with the form needs no widget settings.
            keepLoginFormReachable();
            setSocialProvidersFailed(true);
            emit error(QStringLiteral("Failed download social providers"));
            return;
        }
        const QJsonObject answer = QJsonDocument::fromJson(data).object();
        if (!answer.contains(QStringLiteral("socialLinks"))) {
            qCCritical(logC()) << "There are no social providers in login settings.";
            keepLoginFormReachable();
            // An answer without this member empties the list, whereas a failed request above
            // leaves the earlier providers in place.
            m_socialProviders.clear();
            emit socialProvidersChanged(m_socialProviders);
            return;
        }
        setLoginFormEnabled(answer.value(QStringLiteral("authorization_methods")).toArray());
        m_socialProviders.clear();
        // Providers from the configuration come first, then the server's groups in the fixed order
        // below. Nothing removes duplicates, so a provider named in both places is listed twice.
        parseProviders(config()->socialProviders());
        const QJsonObject links = answer.value(QStringLiteral("socialLinks")).toObject();
        for (const char *group : {"primary", "secondary", "other"})
            parseProviders(links.value(QLatin1String(group)).toArray());
        emitSocialProvidersChanged();
    });
}

void AuthManager::emitSocialProvidersChanged()
{
    // Set before the signal, so a handler that checks the flag already finds it true.
    m_socialProvidersLoaded = true;
    emit socialProvidersChanged(m_socialProviders);
}

QUrlQuery AuthManager::_getQueryForOAuthSocialProviders(const QUrl &url) const
{
    // The redirect address and the state of the provider links are deployment values; the state
    // is the same in every request and protects nothing.
    const QString redirect = DeploymentSettings::value(QStringLiteral("login_widget_oauth_redirect_uri"));
    QUrlQuery query(url);
    // Other parameters of the address are kept. This one is removed first because addQueryItem
    // appends and does not replace: the address would otherwise carry login_url twice.
    query.removeAllQueryItems(QStringLiteral("login_url"));
    query.addQueryItem(QStringLiteral("login_url"), redirect);
    query.addQueryItem(QStringLiteral("redirect_uri"), redirect);
    query.addQueryItem(QStringLiteral("client_id"), QString::number(config()->oauthClientId()));
    query.addQueryItem(QStringLiteral("scope"), QStringLiteral("offline"));
    query.addQueryItem(QStringLiteral("state"), DeploymentSettings::value(QStringLiteral("login_widget_oauth_state")));
    query.addQueryItem(QStringLiteral("response_type"), QStringLiteral("code"));
    return query;
}

void AuthManager::parseProviders(const QJsonArray &providers)
{
    for (const QJsonValue &value : providers) {
        const QJsonObject provider = value.toObject();
        QVariantMap entry;
        // These four are copied only when present, while "title" and "link" are always set, if
        // need be to an empty text. For example {"name": "N", "url": "U", "color": "red"} becomes
        // color "red", title "N" and link "U".
        for (const char *key : {"text", "image", "color", "text_color"}) {
            const QLatin1String name(key);
            if (provider.contains(name))
                entry.insert(name, provider.value(name).toString());
        }
        entry.insert(QStringLiteral("title"), provider.value(QStringLiteral("name")).toString());
        entry.insert(QStringLiteral("link"), provider.value(QStringLiteral("url")).toString());
        m_socialProviders.append(entry);
    }
}

void AuthManager::keepLoginFormReachable()
{
    // The configuration decides only while no answer with provider links has come. If one load has
    // switched the form off and a later one fails, the form stays off.
    if (!m_loginFormAnswered)
        settings()->setLoginFormEnabled(!config()->disableLoginForm());
}

void AuthManager::setSocialProvidersFailed(bool failed)
{
    if (m_socialProvidersFailed == failed)
        return;
    m_socialProvidersFailed = failed;
    emit socialProvidersFailedChanged();
}

void AuthManager::setLoginFormEnabled(const QJsonArray &authorizationMethods)
{
    m_loginFormAnswered = true;
    // A missing or malformed "authorization_methods" arrives here as an empty array too, and the
    // configuration then decides.
    if (authorizationMethods.isEmpty()) {
        settings()->setLoginFormEnabled(!config()->disableLoginForm());
        return;
    }
    // Only the exact list ["social"] hides the form; ["social", "password"] and ["password"] both
    // show it. With a non-empty list, disableLoginForm of the configuration is not consulted.
    const bool socialOnly = authorizationMethods.size() == 1
        && authorizationMethods.first().toString() == QLatin1String("social");
    settings()->setLoginFormEnabled(!socialOnly);
}

} // namespace VantelSDK
