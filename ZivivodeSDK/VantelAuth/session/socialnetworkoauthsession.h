#pragma once

#include "session/abstactoauthsession.h"
#include "vantelauth_export.h"

#include <QUrl>

namespace VantelSDK {

class LoopbackRedirectWait;

// Signs in with a social network in the user's browser over OAuth 2.0: the login API's provider
// page is opened with this session's state and a redirect URI on a loopback server of its own;
// the redirect brings back a code, exchanged for tokens by the base. Restored from a saved state
// with setSessionState and refresh. The server stops after the first result or the authorization
// time-out (60 s); a browser that fails to open leaves it running without the time-out, for a link
// opened by hand, until a result or the session's end. GUI thread only.
class VANTELAUTH_EXPORT SocialNetworkOAuthSession : public AbstactOAuthSession
{
    Q_OBJECT

public:
    SocialNetworkOAuthSession(QSharedPointer<IHttpApiRequester> requester, const QString &providerName,
                              QObject *parent = nullptr);

    const QString &providerName() const { return m_providerName; }
    QJsonObject sessionState() const override;
    void setSessionState(const QJsonObject &state) override;

    // The time the browser has to come back, 60 000 ms by default.
    void setAuthorizationTimeout(int msecs);
    // The loopback server's address, set by tryLogin.
    QString redirectUri() const { return m_redirectUri; }

    static const QLoggingCategory &logC();

public slots:
    void tryLogin() override;
    void logout() override;

signals:
    void loginUrlIsReady(QString url);
    void openUrlExternallyError(QString url);
    // The desktop has opened the sign-in's address in a browser.
    void browserOpened();

private:
    QUrl loginEndpointUrl() const;
    void onRedirected(const QString &code, const QString &state);
    void onFailed(const QString &text, const QString &reportTitle);

    QString m_providerName;
    LoopbackRedirectWait *m_wait;
    QString m_state;
    QString m_redirectUri;
};

} // namespace VantelSDK
