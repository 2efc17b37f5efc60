#pragma once

#include "session/abstactoauthsession.h"
#include "vantelauth_export.h"

namespace VantelSDK {

// Signs in with the own account (login and password) through the login API's OAuth 2.0 login
// endpoint: its answer carries an authorization code for the state this session sent, which the
// base exchanges for tokens. Restored from a saved state with setSessionState and refresh instead.
// The login and password are kept as the saved account only with "remember me" on. GUI thread only.
class VANTELAUTH_EXPORT VantelLoginOAuthSession : public AbstactOAuthSession
{
    Q_OBJECT
    // The login sent as "username"; hides the base's e-mail claim of the same name.
    Q_PROPERTY(QString login READ login WRITE setLogin NOTIFY loginChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(bool rememberMe READ rememberMe WRITE setRememberMe NOTIFY rememberMeChanged)

public:
    enum SavedAccount { ReadSavedAccount, IgnoreSavedAccount };

    // Starts with the saved login and password unless told to ignore them; "remember me" starts on.
    VantelLoginOAuthSession(QSharedPointer<IHttpApiRequester> requester, QObject *parent = nullptr,
                            SavedAccount savedAccount = ReadSavedAccount);

    QString login() const { return m_login; }
    QString password() const { return m_password; }
    bool rememberMe() const { return m_rememberMe; }

    void tryLogin() override;
    QJsonObject sessionState() const override;
    void setSessionState(const QJsonObject &state) override;

public slots:
    void setLogin(const QString &login);
    void setPassword(const QString &password);
    void setRememberMe(bool rememberMe);
    // Also removes the saved login and password.
    void logout() override;

signals:
    void loginChanged(QString login);
    void passwordChanged(QString password);
    void rememberMeChanged(bool rememberMe);
    // The login API asks for a CAPTCHA to be solved first.
    void captchaIsNeeded();
    // Declared for the login window; this session does not emit it.
    void privatePolicyIsNeeded(QString url);

private:
    void onLoginAnswer(HttpApiRequest *request, const QByteArray &data, const QString &state);
    // Handles the address of a successful answer.
    void acceptLoginUrl(const QString &loginUrl, const QString &state);
    void fail(const QString &text, const QString &reportTitle, const QString &details, const char *event);

    QString m_login;
    QString m_password;
    bool m_rememberMe = true;
};

} // namespace VantelSDK
