#pragma once

#include "core/translatabletext.h"
#include "otp/iotpexchanger.h"
#include "otp/otpexchanger.h"
#include "otp/otpprovider.h"
#include "session/abstractsession.h"
#include "session/loginerror.h"
#include "vantelauth_export.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QUrlQuery>
#include <QVariantList>
#include <QVariantMap>

class QUrl;

namespace VantelSDK {

class IHttpApiRequester;

// The one entry point of sign-in. A login slot creates the matching session, makes it the current
// session (the previous one is logged out and released) and starts it; the results arrive as the
// session's signals. The facade also keeps the "remember me" choice, saves the refresh state of an
// OAuth 2.0 session while it is on and restores it at the next start (tryAutoLogin), signs in with
// a one-time password left in the registry, loads the login widget settings (the social providers
// and whether the login form shows) and logs out. Each facade is independent: its own REST client,
// current session and saved state. GUI thread only.
class VANTELAUTH_EXPORT AuthManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool rememberMe READ rememberMe WRITE setRememberMe NOTIFY rememberMeChanged)
    Q_PROPERTY(QVariantList socialProviders READ socialProviders NOTIFY socialProvidersChanged)
    Q_PROPERTY(VantelSDK::AbstractSession *CurrentSession READ CurrentSession NOTIFY currentSessionChanged)
    Q_PROPERTY(bool isOAuth2Available READ isOAuth2Available CONSTANT)
    Q_PROPERTY(bool isAutologin READ isAutologin NOTIFY isAutologinChanged)
    // The saved session state has been read (off the GUI thread): tryAutoLogin can answer.
    Q_PROPERTY(bool savedStateLoaded READ savedStateLoaded NOTIFY savedStateLoadedChanged)
    // Why the account cannot be remembered on this computer (the Secret Service is locked or
    // missing), in the language of the moment it is read; empty while it can be.
    Q_PROPERTY(QString rememberMeError READ rememberMeError NOTIFY rememberMeErrorChanged)
    // The last request for the login widget settings failed (the login service could not be
    // reached or answered with an error); cleared when the next request is sent.
    Q_PROPERTY(bool socialProvidersFailed READ socialProvidersFailed NOTIFY socialProvidersFailedChanged)

public:
    // Kinds of saved session state; the key texts are what the saved state holds.
    enum SessionType { Undefined = 0, OAuth2 = 1, VantelOAuth2 = 2 };
    Q_ENUM(SessionType)

    // Reads "remember me" from the settings, starts reading the saved session state and asks for
    // the login widget settings at once.
    explicit AuthManager(QObject *parent = nullptr);
    ~AuthManager() override;

    AbstractSession *CurrentSession() const { return m_currentSession; }
    bool rememberMe() const { return m_rememberMe; }
    // Switching it on saves the state of a current OAuth 2.0 session; switching it off removes the
    // saved session state and the saved login and password and stores false in the settings.
    void setRememberMe(bool rememberMe);
    bool isAutologin() const { return m_isAutologin; }
    bool savedStateLoaded() const { return m_savedStateLoaded; }
    QString rememberMeError() const { return m_rememberMeError.toString(); }
    // OAuth 2.0 is configured: enabled, with a client id above 0.
    bool isOAuth2Available() const;
    QVariantList socialProviders() const { return m_socialProviders; }
    bool socialProvidersFailed() const { return m_socialProvidersFailed; }

    static QString sessionTypeToString(SessionType type);
    // Undefined for an unknown text.
    static SessionType stringToSessionType(const QString &text);

    // The REST client of this facade's sessions.
    QSharedPointer<IHttpApiRequester> requester() const { return m_requester; }

    static const QLoggingCategory &logC();

public slots:
    // Signs in with the saved login and password.
    void loginViaVantelLogin();
    // Signs in with the JWT a login link left in the settings.
    void loginViaJwt();
    void loginViaVantelLogin(const QString &login, const QString &password, bool rememberMe);
    // The older browser sign-in with a provider link of the widget settings.
    void loginViaSocialNetwork(const QString &url);
    // Browser sign-in over OAuth 2.0; with a saved state the tokens are renewed instead.
    void loginViaSocialNetworkOAuth(const QString &providerName, const QJsonObject &sessionState = QJsonObject());
    // The own account over OAuth 2.0: saved login and password, typed ones, or a saved state.
    void loginViaVantelLoginOAuth();
    void loginViaVantelLoginOAuth(const QString &login, const QString &password, bool rememberMe);
    void loginViaVantelLoginOAuth(const QJsonObject &sessionState);
    // PlayFab with the saved e-mail and password, or typed ones.
    void loginViaPlayfab();
    void loginViaPlayfab(const QString &login, const QString &password, bool rememberMe);
    // The running Steam client's account, plain or over OAuth 2.0, with the Steam application id.
    void loginViaSteam(const QString &steamAppId);
    void loginViaSteamOAuth(const QString &steamAppId);
    // PlayFab with the running Steam client's ticket.
    void loginViaSteamToPlayfab();
    // The partner platform's client, with the partner application id.
    void loginViaDravo(const QString &dravoAppId);
    // Mail.Ru's person id and token from the command line.
    void loginViaMail(const QString &uid, const QString &ticket);
    // Signs in with a JWT that came from a one-time password, once the login API has accepted it.
    void loginWithOtp(const QString &jwt);
    // Exchanges the one-time password of the registry, if there is one, and signs in with it.
    bool tryLoginWithOtp();
    // The same exchange only for the tracking payload, when the own login is off.
    bool tryGetMarketingPayloadOtp();
    // Asks for the login widget settings. Until an answer has said whether the login form shows,
    // it shows as the local configuration says.
    void loadLoginWidgetSettings();
    void logout();

    // Restores the saved session state; false when there is none to restore, or before it has
    // been read (savedStateLoaded).
    Q_INVOKABLE bool tryAutoLogin();
    Q_INVOKABLE bool isSocialProvidersLoaded() const { return m_socialProvidersLoaded; }

signals:
    void socialProvidersChanged(QVariantList socialProviders);
    void error(QString msg);
    void currentSessionChanged();
    void socialProvidersLoaded();
    void rememberMeChanged();
    void isAutologinChanged();
    void savedStateLoadedChanged();
    void rememberMeErrorChanged();
    void socialProvidersFailedChanged();

private slots:
    void sessionLoginFinished();
    void sessionRefreshed(QVariantMap sessionParameters);
    void sessionError(QString errorMsg, VantelSDK::LoginError::Error errorCode);
    void otpExchanged(VantelSDK::IOtpExchanger::CredentialType credentialType, QJsonObject credentialValue);
    void otpExchangeError();

private:
    void _setCurrentSession(AbstractSession *session);
    // Ends the current session without a signal.
    void closeCurrentSession();
    void setAutologin(bool autologin);
    void saveCurrentSessionState();
    void saveSessionState(const QJsonObject &state);
    void saveRememberMeState();
    void removeSavedSessionState();
    // The target of the saved session state: the account name followed by "Session", taken at
    // each use so that it follows the launcher project id.
    static QString sessionStateTarget();
    void readSavedSessionState();
    void setSavedState(const QJsonObject &state);
    // Follows the saved-credential writes: a failed one of the account or the session state means
    // the account cannot be remembered.
    void onCredentialWritten(const QString &target, bool ok);
    void setRememberMeError(const TranslatableText &error);
    // Reads the one-time password and starts its exchange; false when there is none.
    bool startOtpExchange();

    void emitSocialProvidersChanged();
    QUrlQuery _getQueryForOAuthSocialProviders(const QUrl &url) const;
    void parseProviders(const QJsonArray &providers);
    void setLoginFormEnabled(const QJsonArray &authorizationMethods);
    // The login form as the local configuration says, while no answer has said otherwise.
    void keepLoginFormReachable();
    void setSocialProvidersFailed(bool failed);

    AbstractSession *m_currentSession = nullptr;
    // The saved session state as last read or written; its store is written off the GUI thread.
    QJsonObject m_savedState;
    bool m_savedStateLoaded = false;
    // Found before the language may be chosen (the saved state is read at once): translated when read.
    TranslatableText m_rememberMeError;
    OtpProvider m_otpProvider;
    OtpExchanger m_otpExchanger;
    QVariantList m_socialProviders;
    bool m_socialProvidersLoaded = false;
    bool m_socialProvidersFailed = false;
    // An answer has said whether the login form shows.
    bool m_loginFormAnswered = false;
    bool m_isAutologin = false;
    bool m_rememberMe = false;
    QSharedPointer<IHttpApiRequester> m_requester;
};

} // namespace VantelSDK
