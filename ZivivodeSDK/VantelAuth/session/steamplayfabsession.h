#pragma once

#include "session/playfabsessionbase.h"
#include "vantelauth_export.h"

#include <QString>

namespace VantelSDK {

class SteamTicketRequest;

// Signs in through PlayFab with the session ticket of the running Steam client (PlayFab creates
// the account when needed), then exchanges the PlayFab session ticket for the JWT. It never asks
// for an e-mail; `needSendEmail` is declared for the windows that listen to every Steam kind.
// GUI thread only.
class VANTELAUTH_EXPORT SteamPlayfabSession : public PlayfabSessionBase
{
    Q_OBJECT

public:
    SteamPlayfabSession(QSharedPointer<IHttpApiRequester> requester, QObject *parent = nullptr);
    ~SteamPlayfabSession() override;

    QString steamTicket() const { return m_steamTicket; }

    void tryLogin() override;

    static const QLoggingCategory &logC();

public slots:
    void sendEmail(QString email);

signals:
    void needSendEmail();
    void sendEmailFinished(bool success, QString errorStr);

protected:
    QString _credentialsRefusedText() const override;
    QStringList _credentialFields() const override;

private:
    void _processSteamSessionTicket();

    SteamTicketRequest *m_ticket;
    QString m_steamTicket;
};

} // namespace VantelSDK
