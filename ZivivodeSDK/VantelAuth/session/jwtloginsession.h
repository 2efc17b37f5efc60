#pragma once

#include "session/abstractsession.h"
#include "vantelauth_export.h"

namespace VantelSDK {

class JWTchecker;

// Signs in with a JWT handed over from outside (a login link): the login API must answer its
// validation with 204, and the JWT must belong to this login project. Not refreshable.
class VANTELAUTH_EXPORT JwtLoginSession : public AbstractSession
{
    Q_OBJECT

public:
    JwtLoginSession(QSharedPointer<IHttpApiRequester> requester, QObject *parent = nullptr);

    void setJwtToken(const QString &jwt) { m_jwtToken = jwt; }

    void tryLogin() override;

private:
    void onValidated(bool valid);

    QString m_jwtToken;
    JWTchecker *m_checker;
};

} // namespace VantelSDK
