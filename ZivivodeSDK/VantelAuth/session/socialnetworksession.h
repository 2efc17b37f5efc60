#pragma once

#include "session/abstractsession.h"
#include "vantelauth_export.h"

namespace VantelSDK {

class LoopbackRedirectWait;

// Signs in with a social network in the user's browser without OAuth 2.0: the provider link of the
// login widget settings is opened with "login_url" pointing at a loopback server of this session,
// whose redirect brings back a JWT that the server has had checked by the login API. The server
// stops after the first result or the authorization time-out (60 s); a browser that fails to open
// leaves it running without the time-out, for a link opened by hand, until a result or the
// session's end. Not refreshable. GUI thread only.
class VANTELAUTH_EXPORT SocialNetworkSession : public AbstractSession
{
    Q_OBJECT

public:
    SocialNetworkSession(QSharedPointer<IHttpApiRequester> requester, QObject *parent = nullptr);

    QString networkLink() const { return m_networkLink; }
    void setAuthorizationTimeout(int msecs);

public slots:
    void setNetworkLink(const QString &networkLink);
    void tryLogin() override;
    void logout() override;

signals:
    void networkLinkChanged(QString networkLink);
    void loginUrlIsReady(QString url);
    void openUrlExternallyError(QString url);
    // The desktop has opened the sign-in's address in a browser.
    void browserOpened();

private:
    void onRedirected(const QString &jwt);
    void onFailed(const QString &text, const QString &reportTitle);

    QString m_networkLink;
    LoopbackRedirectWait *m_wait;
    // The last path segment of the address given as "login_url".
    QString m_signInKey;
};

} // namespace VantelSDK
