#pragma once

#include "redeem/keyredeemerror.h"
#include "redeem/keyredeeminfo.h"
#include "vantelcommerce_export.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVariantMap>

namespace VantelSDK {

class AuthManager;
class HttpApiRequest;
class IHttpApiRequester;

// Activates a game key: sends it to the store once per package that could hold it, from the last
// package of the list to the first, until one accepts it, the store says the key is activated
// already, or no package is left. A failure that is no refusal of the key (no answer in time, a
// transport failure or a server error) ends the redemption at once with that error. Every call of
// redeemKey ends with exactly one redeemKeyFinished. The key is never logged.
//
// Used from the thread it lives in; replies are handled and the signal emitted there.
class VANTELCOMMERCE_EXPORT KeyRedeemer : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultOperationTimeoutMs = 60000;

    KeyRedeemer(QSharedPointer<IHttpApiRequester> requester, QSharedPointer<AuthManager> authManager,
                QObject *parent = nullptr);
    ~KeyRedeemer() override;

    // True when the first request was sent; false when the start was refused (the refusal is
    // signalled too).
    bool redeemKey(const KeyRedeemInfo &info);

    // Milliseconds one package's request may take before the redemption fails.
    void setOperationTimeout(int msecs);
    int operationTimeout() const { return m_operationTimeout; }

signals:
    void redeemKeyFinished(VantelSDK::KeyRedeemError error);

protected:
    // The current session's token; empty without a session.
    QString currentSessionToken() const;
    QVariantMap _createRequestData(const KeyRedeemInfo &info, const QString &jwt, const QString &sku) const;

private:
    // Tries the last package left and takes it off the list.
    void redeemNextPackage();
    void onReply(HttpApiRequest *request);
    void finish(KeyRedeemError::Error code, const QString &message);

    QSharedPointer<IHttpApiRequester> requester;
    QSharedPointer<AuthManager> authManager;
    // 1 while no redemption runs.
    int ready = 1;
    // The running redemption: its packages still to try, and the token it began with.
    KeyRedeemInfo m_info;
    QString m_jwt;
    int m_operationTimeout = DefaultOperationTimeoutMs;
};

} // namespace VantelSDK
