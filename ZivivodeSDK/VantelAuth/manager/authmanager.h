#pragma once

#include "credentials/nativesecurejsonobjectstorage.h"
#include "session/abstractsession.h"
#include "session/loginerror.h"
#include "vantelauth_export.h"

#include <QJsonArray>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QUrlQuery>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

class QUrl;

namespace VantelSDK {

class IHttpApiRequester;

// The one entry point of sign-in. A login slot creates the matching session, makes it the current
// session (the previous one is logged out and released) and starts it; the results arrive as the
// session's signals. The facade also keeps the "remember me" choice, loads the login widget
// settings (the social providers and whether the login form shows) and logs out. Each facade is
// independent: its own REST client, current session and saved state. GUI thread only.
class VANTELAUTH_EXPORT AuthManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool rememberMe READ rememberMe WRITE setRememberMe NOTIFY rememberMeChanged)
    Q_PROPERTY(QVariantList socialProviders READ socialProviders NOTIFY socialProvidersChanged)
    Q_PROPERTY(VantelSDK::AbstractSession *CurrentSession READ CurrentSession NOTIFY currentSessionChanged)
    Q_PROPERTY(bool isOAuth2Available READ isOAuth2Available CONSTANT)
    Q_PROPERTY(bool isAutologin READ isAutologin NOTIFY isAutologinChanged)

public:
    // Kinds of saved session state; the key texts are what the saved state holds.
    enum SessionType { Undefined = 0, OAuth2 = 1, VantelOAuth2 = 2 };
    Q_ENUM(SessionType)

    // Reads "remember me" from the settings and asks for the login widget settings at once.
    explicit AuthManager(QObject *parent = nullptr);
    ~AuthManager() override;

    AbstractSession *CurrentSession() const { return m_currentSession; }
    bool rememberMe() const { return m_rememberMe; }
    // Switching it off removes the saved session state and the saved login and password and
    // stores false in the settings.
    void setRememberMe(bool rememberMe);
    bool isAutologin() const { return m_isAutologin; }
    // OAuth 2.0 is configured: enabled, with a client id above 0.
    bool isOAuth2Available() const;
    QVariantList socialProviders() const { return m_socialProviders; }

    static QString sessionTypeToString(SessionType type);
    // Undefined for an unknown text.
    static SessionType stringToSessionType(const QString &text);

    // The REST client of this facade's sessions.
    QSharedPointer<IHttpApiRequester> requester() const { return m_requester; }

    static const QLoggingCategory &logC();

public slots:
    // Signs in with the saved login and password.
    void loginViaVantelLogin();
    void loginViaVantelLogin(const QString &login, const QString &password, bool rememberMe);
    void loadLoginWidgetSettings();
    void logout();

    // Restores the saved session state; false when there is none to restore.
    Q_INVOKABLE bool tryAutoLogin();
    Q_INVOKABLE bool isSocialProvidersLoaded() const { return m_socialProvidersLoaded; }

signals:
    void socialProvidersChanged(QVariantList socialProviders);
    void error(QString msg);
    void currentSessionChanged();
    void socialProvidersLoaded();
    void rememberMeChanged();
    void isAutologinChanged();

private slots:
    void sessionLoginFinished();
    void sessionError(QString errorMsg, VantelSDK::LoginError::Error errorCode);

private:
    void _setCurrentSession(AbstractSession *session);
    // Ends the current session without a signal.
    void closeCurrentSession();
    void setAutologin(bool autologin);
    void saveRememberMeState();
    void removeSavedSessionState();

    void emitSocialProvidersChanged();
    QUrlQuery _getQueryForOAuthSocialProviders(const QUrl &url) const;
    void parseProviders(const QJsonArray &providers);
    void setLoginFormEnabled(const QJsonArray &authorizationMethods);

    AbstractSession *m_currentSession = nullptr;
    // The saved session state, under the account name followed by "Session".
    std::unique_ptr<ISecureJsonObjectStorage> m_sessionStorage;
    QVariantList m_socialProviders;
    bool m_socialProvidersLoaded = false;
    bool m_isAutologin = false;
    bool m_rememberMe = false;
    QSharedPointer<IHttpApiRequester> m_requester;
};

} // namespace VantelSDK
