#pragma once

#include "session/abstractsession.h"
#include "vantelauth_export.h"

class QJsonObject;

namespace VantelSDK {

class IJwtValidator;

// Signs in to the login API with a login (user name or e-mail) and a password, typed in the login
// window or saved by an earlier successful login with "remember me" on. Started through
// checkLoginType, which picks the plain or the proxy login endpoint. Given a single-time access
// token (a JWT from a one-time password) it signs in with that instead, once its validator has
// accepted it. GUI thread only.
class VANTELAUTH_EXPORT VantelLoginSession : public AbstractSession
{
    Q_OBJECT
    // The login sent as "username"; hides the base's e-mail claim of the same name.
    Q_PROPERTY(QString login READ login WRITE setLogin NOTIFY loginChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(bool rememberMe READ rememberMe WRITE setRememberMe NOTIFY rememberMeChanged)
    Q_PROPERTY(QString singleTimeAccessToken READ singleTimeAccessToken WRITE setSingleTimeAccessToken
                   NOTIFY singleTimeAccessTokenChanged)

public:
    enum SavedAccount { ReadSavedAccount, IgnoreSavedAccount };

    // Starts with the saved login and password (target VApplication::appAccountName) unless told
    // to ignore them; "remember me" starts on.
    VantelLoginSession(QSharedPointer<IHttpApiRequester> requester, QObject *parent = nullptr,
                       SavedAccount savedAccount = ReadSavedAccount);

    QString login() const { return m_login; }
    QString password() const { return m_password; }
    bool rememberMe() const { return m_rememberMe; }
    QString singleTimeAccessToken() const { return m_singleTimeAccessToken; }

    // Checks the single-time access token before it is used; without one it is used unchecked.
    void setJwtValidator(QSharedPointer<IJwtValidator> validator);

    void tryLogin() override;

public slots:
    void setLogin(const QString &login);
    void setPassword(const QString &password);
    void setRememberMe(bool rememberMe);
    void setSingleTimeAccessToken(const QString &token);
    // Also removes the saved login and password.
    void logout() override;

signals:
    // The login property's own signal (the base's one announces the e-mail claim).
    void loginChanged(QString login);
    void passwordChanged(QString password);
    void rememberMeChanged(bool rememberMe);
    // Declared for the login window: a CAPTCHA demand arrives as `error` with IncorrectCaptcha.
    void captchaIsNeeded();
    // The login API wants the user to accept its privacy policy, opened in the browser at `url`.
    void privatePolicyIsNeeded(QString url);
    void singleTimeAccessTokenChanged();

private slots:
    void jwtValid();
    void jwtInvalid();

private:
    void onLoginAnswer(HttpApiRequest *request, const QByteArray &data);
    enum LoginUrlOutcome { SignedIn, PrivacyPolicyOpened, Refused };
    // Handles the address of a successful answer; Refused has reported the failure.
    LoginUrlOutcome acceptLoginUrl(const QString &loginUrl);
    void fail(const QString &text, LoginError::Error code, const QString &reportTitle, const QString &details,
              bool trackEvent = true);

    QString m_login;
    QString m_password;
    bool m_rememberMe = true;
    QString m_singleTimeAccessToken;
    QSharedPointer<IJwtValidator> m_validator;
};

} // namespace VantelSDK
