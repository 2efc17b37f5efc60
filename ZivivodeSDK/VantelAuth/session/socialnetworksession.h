#pragma once

#include "session/abstractsession.h"
#include "vantelauth_export.h"

#include <QTimer>

namespace VantelSDK {

class IHttpServer;

// Signs in with a social network in the user's browser without OAuth 2.0: the provider link of the
// login widget settings is opened with "login_url" pointing at a loopback server of this session,
// whose redirect brings back a JWT that the server has had checked by the login API. The server
// stops after the first result or the authorization time-out (60 s); a browser that fails to open
// leaves it running until then, for a link opened by hand. Not refreshable. GUI thread only.
class VANTELAUTH_EXPORT SocialNetworkSession : public AbstractSession
{
    Q_OBJECT

public:
    SocialNetworkSession(QSharedPointer<IHttpApiRequester> requester, QObject *parent = nullptr);

    QString networkLink() const { return m_networkLink; }
    void setAuthorizationTimeout(int msecs) { m_timeout.setInterval(msecs); }

public slots:
    void setNetworkLink(const QString &networkLink);
    void tryLogin() override;
    void logout() override;

signals:
    void networkLinkChanged(QString networkLink);
    void loginUrlIsReady(QString url);
    void openUrlExternallyError(QString url);

private:
    void stopWaiting();
    void onCallbackSuccess(const QString &jwt);
    void onCallbackError();
    void onTimeout();

    QString m_networkLink;
    QTimer m_timeout;
    IHttpServer *m_server = nullptr;
    bool m_waiting = false;
};

} // namespace VantelSDK
