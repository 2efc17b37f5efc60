#pragma once

#include "session/abstractsession.h"
#include "vantelauth_export.h"

#include <QString>

namespace VantelSDK {

class SteamTicketRequest;

// Signs in with the Steam account of the running Steam client: a session ticket from the client
// goes with the Steam application id to the login API's Steam cross-authentication endpoint, whose
// redirect carries the JWT. An account without e-mail, when the configuration asks for one, ends in
// `needSendEmail` and the e-mail is completed with sendEmail. GUI thread only.
class VANTELAUTH_EXPORT SteamSession : public AbstractSession
{
    Q_OBJECT

public:
    SteamSession(QSharedPointer<IHttpApiRequester> requester, QObject *parent = nullptr);
    ~SteamSession() override;

    void setSteamAppId(const QString &steamAppId) { m_steamAppId = steamAppId; }
    QString steamAppId() const { return m_steamAppId; }
    // The ticket as hexadecimal text once it has arrived.
    QString sessionTicket() const { return m_sessionTicket; }

    void tryLogin() override;

    static const QLoggingCategory &logC();

public slots:
    void sendEmail(QString email);

signals:
    void needSendEmail();
    void sendEmailFinished(bool success, QString errorStr);

private:
    void _processSessionTicket();
    void _onCrossAuthReply(HttpApiRequest *request);

    SteamTicketRequest *m_ticket;
    QString m_sessionTicket;
    QString m_steamAppId;
};

} // namespace VantelSDK
