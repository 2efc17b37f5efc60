#pragma once

#include "session/abstractsession.h"
#include "vantelauth_export.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace VantelSDK {

// What both PlayFab session kinds share: they log in at PlayFab in their own way, then hand the
// reply here. A PlayFab session ticket is exchanged for the login API's JWT at the PlayFab
// cross-authentication endpoint; the ticket is kept in memory as the PlayFab token and the player
// id is stored as the PlayFab id. GUI thread only.
class VANTELAUTH_EXPORT PlayfabSessionBase : public AbstractSession
{
    Q_OBJECT

protected:
    // The error-report titles of one kind.
    struct ReportTitles
    {
        QString loginFailed;
        QString authRequestFailed;
        QString redirectFailed;
    };

    PlayfabSessionBase(QSharedPointer<IHttpApiRequester> requester, const QLoggingCategory &category,
                       ReportTitles titles, QObject *parent);

    // The PlayFab title id: the configured PlayFab project id.
    static QString titleId();
    // Handles PlayFab's login reply: a session ticket goes on to the cross-authentication,
    // anything else ends in `error` with PlayFab's message.
    void _onPlayfabLoginReply(HttpApiRequest *request, const QByteArray &data);
    // Called with the JWT applied, before `loginFinished`.
    virtual void _onSignedIn() {}
    // What the player is told when PlayFab refuses the kind's credentials, and the fields of
    // PlayFab's "errorDetails" that name them.
    virtual QString _credentialsRefusedText() const = 0;
    virtual QStringList _credentialFields() const = 0;

    QString playfabSessionTicket() const { return m_playfabSessionTicket; }
    QString playfabId() const { return m_playfabId; }

public:
    // PlayFab's failure text: "errorMessage", and for "InvalidParams" every "errorDetails" key in
    // ascending order with its messages.
    static QString playfabErrorMessage(const QJsonObject &reply);
    // PlayFab's refusal (its HTTP status and reply) in the player's words: refused credentials, a
    // banned account, a service that failed or could not be reached, else a sign-in not accepted.
    // PlayFab's own message is written for developers, in English; it goes to the log only.
    QString playfabRefusalText(int httpStatus, const QJsonObject &reply) const;

private:
    void _processPlayfabSessionTicket();
    void _onCrossAuthReply(HttpApiRequest *request);
    // What the user is told when PlayFab or the login API turns the sign-in down without a word.
    static QString refusedText();

    const QLoggingCategory &m_category;
    ReportTitles m_titles;
    QString m_playfabSessionTicket;
    QString m_playfabId;
};

} // namespace VantelSDK
