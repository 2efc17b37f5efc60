#pragma once

#include "vantelauth_export.h"

#include <QByteArray>
#include <QObject>
#include <QSharedPointer>
#include <QString>

namespace VantelSDK {

class HttpApiRequest;
class IHttpApiRequester;

// Asks the login API whether a JWT is valid: POST {"token": jwt} to the token validation endpoint.
class VANTELAUTH_EXPORT JWTchecker : public QObject
{
    Q_OBJECT

public:
    static constexpr int kDefaultSyncTimeoutMs = 15000;

    // With a REST client of its own.
    explicit JWTchecker(QObject *parent = nullptr);
    JWTchecker(QSharedPointer<IHttpApiRequester> requester, QObject *parent = nullptr);
    ~JWTchecker() override;

    // Waits in a local event loop for the answer, at most syncTimeout(): any 2xx is valid; no
    // answer in time is not.
    bool validateJWT(const QString &jwt);
    // Answers with jwtValidated: valid only for 204 No Content.
    void validateJWTAsync(const QString &jwt);

    void setSyncTimeout(int msecs) { m_syncTimeoutMs = msecs; }
    int syncTimeout() const { return m_syncTimeoutMs; }

signals:
    void jwtValidated(bool valid);

private:
    QByteArray _makeRequestBody(const QString &jwt) const;
    HttpApiRequest *_sendRequest(const QString &jwt);

    QSharedPointer<IHttpApiRequester> m_requester;
    int m_syncTimeoutMs = kDefaultSyncTimeoutMs;
};

} // namespace VantelSDK
