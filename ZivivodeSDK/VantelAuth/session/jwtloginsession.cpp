/*
 * Hands the stored token to the checker and, on a positive answer, to _processJWT, so both must
 * accept it before the login finishes; either refusal gives the same error.
 */
#include "jwtloginsession.h"

#include "validation/jwtchecker.h"

namespace VantelSDK {

JwtLoginSession::JwtLoginSession(QSharedPointer<IHttpApiRequester> requester, QObject *parent)
    : AbstractSession(std::move(requester), parent)
    , m_checker(new JWTchecker(this))
{
}

void JwtLoginSession::tryLogin()
{
    m_checker->validateJWTAsync(m_jwtToken);
    connect(m_checker, &JWTchecker::jwtValidated, this, &JwtLoginSession::onValidated);
}

void JwtLoginSession::onValidated(bool valid)
{
    // One answer per attempt.
    disconnect(m_checker, nullptr, this, nullptr);
    // An answer that comes after logout emits neither success nor error.
    if (_isLoggedOut())
        return;
    if (valid && _processJWT(m_jwtToken)) {
        _finishAuth();
        return;
    }
    emit error(tr("Token is invalid"), LoginError::Unused);
}

} // namespace VantelSDK
