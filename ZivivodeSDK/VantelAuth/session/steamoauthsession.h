#pragma once

#include "session/abstactoauthsession.h"
#include "vantelauth_export.h"

#include <QString>

namespace VantelSDK {

class SteamTicketRequest;

// Signs in with the Steam account of the running Steam client over OAuth 2.0: the session ticket
// goes to the login API's OAuth 2.0 Steam cross-authentication endpoint, whose redirect carries an
// authorization code and the state; the code is exchanged by the OAuth base, so the session can be
// refreshed. The first token of an account without e-mail, when the configuration asks for one,
// ends in `needSendEmail`; a refresh always ends in `refreshed` or `error`. GUI thread only.
class VANTELAUTH_EXPORT SteamOAuthSession : public AbstactOAuthSession
{
    Q_OBJECT

public:
    SteamOAuthSession(QSharedPointer<IHttpApiRequester> requester, QObject *parent = nullptr);
    ~SteamOAuthSession() override;

    void setSteamAppId(const QString &steamAppId) { m_steamAppId = steamAppId; }
    QString steamAppId() const { return m_steamAppId; }
    QString sessionTicket() const { return m_sessionTicket; }

    void tryLogin() override;

    static const QLoggingCategory &logC();

public slots:
    void sendEmail(QString email);

signals:
    void needSendEmail();
    void sendEmailFinished(bool success, QString errorStr);

protected:
    void _onJwtReceived(const QString &jwt) override;

private:
    void _processSessionTicket();
    void _onCrossAuthReply(HttpApiRequest *request, const QString &state);

    SteamTicketRequest *m_ticket;
    QString m_sessionTicket;
    QString m_steamAppId;
    bool m_tokenReceived = false;
};

} // namespace VantelSDK
