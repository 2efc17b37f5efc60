#pragma once

#include "session/abstractsession.h"
#include "vantelauth_export.h"

#include <QString>

namespace VantelSDK {

// Signs in a player sent by the Mail.Ru games service with their person id and token: both go to
// the login API's Mail.Ru cross-authentication endpoint, whose redirect carries the JWT; the
// redirect target is then requested, and only its success finishes the login. GUI thread only.
class VANTELAUTH_EXPORT MailRuSession : public AbstractSession
{
    Q_OBJECT

public:
    MailRuSession(QSharedPointer<IHttpApiRequester> requester, QObject *parent = nullptr);

    QString uid() const { return m_uid; }
    // The Mail.Ru token, sent as the hash.
    QString ticked() const { return m_ticked; }

    void tryLogin() override;

    static const QLoggingCategory &logC();

public slots:
    void setUid(QString uid);
    void setTicked(QString ticked);

private:
    void _onCrossAuthReply(HttpApiRequest *request, const QByteArray &data);
    void _onRedirectReply(HttpApiRequest *request, const QByteArray &data);
    // What the user is told when the login API does not take the Mail.Ru account.
    static QString refusedText();

    QString m_uid;
    QString m_ticked;
};

} // namespace VantelSDK
