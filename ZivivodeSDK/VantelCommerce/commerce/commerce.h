#pragma once

#include "commerce/commerceerror.h"
#include "commerce/requestinfo.h"
#include "vantelcommerce_export.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

namespace VantelSDK {

class AuthManager;
class HttpApiRequest;
class IHttpApiRequester;
struct StoreUser;

// Which packages of a list the user owns.
typedef QMap<RequestInfo, bool> accessInfoMap;

// The client of the store API and of its hosted payment page. From a RequestInfo and the signed-in
// user's token it obtains a store token (the payment page's access token), a game-key token, a
// purchase token for one virtual item, the virtual items, and which packages the user owns.
//
// Every operation is asynchronous and ends with exactly one emission of its own signal: code 0
// with the result, or the operation's failure code with a message and empty results. One
// operation of each kind runs at a time; a start while its kind runs is refused with code 6 on
// that kind's signal. Each request has a time-out (operationTimeout) that ends the operation with
// its failure code. An answer that arrives after the signed-in user changed (log-out, another
// sign-in) is not used: the operation fails and nothing is cached.
//
// Store tokens are cached for cacheDuration seconds per request body, which holds the user's
// claims and every field of the request that reaches the store (payment method included). The
// cache is emptied whenever the current session changes or ends.
//
// Used from the thread it lives in; replies are handled and signals emitted there.
class VANTELCOMMERCE_EXPORT Commerce : public QObject
{
    Q_OBJECT

public:
    // The operation kinds of the per-kind guard.
    enum Operation {
        StoreTokenOperation = 0,
        GameKeyTokenOperation = 1,
        PurchaseTokenOperation = 2,
        VirtualItemsOperation = 3,
        AccessInfoOperation = 4,
    };

    static constexpr int DefaultOperationTimeoutMs = 60000;

    Commerce(QSharedPointer<IHttpApiRequester> requester, QSharedPointer<AuthManager> authManager,
             QObject *parent = nullptr);
    ~Commerce() override;

    // Ends with tokenReceiveFinished; a fresh cached token answers inside the call.
    void receiveStoreToken(const RequestInfo &info);
    // Ends with gameKeyTokenReceiveFinished.
    void receiveGameKeyToken(const RequestInfo &info);
    // A store token, then the purchase token of info's sku; ends with purchaseTokenReceiveFinished.
    // The kind is free again once the store token has been handled.
    void receivePurschaseToken(const RequestInfo &info);
    // A store token, then the payment host's virtual items; ends with itemsListReceiveFinished.
    void receiveVirtualItemsList(const RequestInfo &info);
    // Ends with accessInfoReceiveFinished; an empty list answers inside the call.
    void receiveAccessInfo(const QList<RequestInfo> &list);

    // The payment page's address for a token (an empty token still gives its query item).
    static QString storeURL(const QString &token);

    // Lifetime of a cached store token; 0 (the value after construction) caches nothing usable.
    void setCacheDuration(qint64 seconds);
    qint64 cacheDuration() const { return m_cacheDuration; }

    // Milliseconds a request may take before its operation fails.
    void setOperationTimeout(int msecs);
    int operationTimeout() const { return m_operationTimeout; }

    // Registers "VantelSDK::CommerceError", "VantelSDK::CommerceError::Error" and
    // "VantelSDK::accessInfoMap" once.
    static void registerMetaTypes();

public slots:
    void clearTokenCache();

signals:
    void tokenReceiveFinished(VantelSDK::CommerceError err, QString token);
    void gameKeyTokenReceiveFinished(VantelSDK::CommerceError err, QString token);
    void purchaseTokenReceiveFinished(VantelSDK::CommerceError err, QString storeToken, QString purchaseToken);
    void itemsListReceiveFinished(VantelSDK::CommerceError err, QVariantList items);
    void accessInfoReceiveFinished(VantelSDK::CommerceError err, VantelSDK::accessInfoMap acessInfo);

protected:
    // False, after the refusal of code 6 on the kind's own signal, while the kind runs.
    bool canStartOperation(int kind);
    void startOperation(int kind);
    void releaseOperation(int kind);

    // The current session's token; empty without a session.
    QString currentSessionToken() const;
    // "Error code: <HTTP status>. Reason: <reason phrase>" (the error text without a status).
    QString requestErrorDescription(const HttpApiRequest *request) const;
    QByteArray createRequestBody(const QVariantMap &map) const;
    QJsonObject createResponseObject(const QByteArray &data) const;

    // The store-token body, the game-key body and the purchase body.
    QVariantMap _requestData(const RequestInfo &info) const;
    QVariantMap _requestGameKeyData(const RequestInfo &info) const;
    QVariantMap _requestPurchaseData(const QString &sku) const;

    void _receivePurchaseToken(const QString &storeToken, const RequestInfo &info);
    void _receiveItemsList(const QString &storeToken);
    void _receiveAccessInfo(QList<RequestInfo> list);

private:
    struct CachedToken
    {
        QString token;
        qint64 expiresAt = 0; // seconds since the epoch
    };
    // A reply of one stage: the body when the request succeeded, else the failure message.
    using StageHandler = std::function<void(bool succeeded, const QByteArray &data, const QString &failure)>;
    // The token of a stage, or an empty one and the failure message.
    using TokenHandler = std::function<void(const QString &token, const QString &failure)>;

    StoreUser currentUser() const;
    // Sends nothing; waits for `request`, begun for `user`, and hands `handler` the outcome. The
    // failure message starts with `stageText`.
    void awaitStage(HttpApiRequest *request, const StoreUser &user, const QString &stageText,
                    const StageHandler &handler);
    // A stage answered with {"token": ...}; a reply without a token gives `missingTokenTemplate`
    // filled with the store's error description, or with `defaultReason` when it reports no error.
    void awaitTokenStage(HttpApiRequest *request, const StoreUser &user, const QString &stageText,
                         const QString &missingTokenTemplate, const QString &defaultReason, const TokenHandler &handler);
    void emitFailure(int kind, const CommerceError &error);
    void onCurrentSessionChanged();

    QSharedPointer<IHttpApiRequester> requester;
    QSharedPointer<AuthManager> authManager;
    // Store tokens by request body.
    QHash<QByteArray, CachedToken> tokenCache;
    QSet<int> runningOperations;
    qint64 m_cacheDuration = 0;
    int m_operationTimeout = DefaultOperationTimeoutMs;
};

} // namespace VantelSDK

Q_DECLARE_METATYPE(VantelSDK::accessInfoMap)
