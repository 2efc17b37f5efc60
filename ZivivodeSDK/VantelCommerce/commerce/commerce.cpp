/*
 * Fetches store, game key and purchase tokens, item lists and entitlements over HTTP, and reports
 * results and failures by signal. A receive call first asks canStartOperation(), marks its kind as
 * running, and passes its request to awaitStage() or awaitTokenStage(). These check for timeout, a
 * changed user and a failed request, then call a handler that emits the result. Purchase tokens
 * and item lists take a second request, which uses the store token from the first. Store tokens
 * alone are cached, keyed by request body, until they expire or the cache is cleared.
 */
#include "commerce.h"

#include "commerce/replywatch.h"
#include "commerce/storeurls.h"
#include "commerce/storeuser.h"

#include "logging/redaction.h"
#include "manager/authmanager.h"
#include "network/httpapirequest.h"
#include "network/ihttpapirequester.h"
#include "session/abstractsession.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QPair>
#include <QUrl>
#include <QVariant>

#include <utility>

namespace VantelSDK {

namespace {

Q_LOGGING_CATEGORY(lcCommerce, "VantelCommerce")

const QString JsonContentType = QStringLiteral("application/json");
// The identity address of a Steam OpenID sign-in, in front of the Steam id.
const QString SteamOpenIdPrefix = QStringLiteral("https://steamcommunity.com/openid/id/");

// The wording ends up in the message of a refused start; an unlisted kind gives "unknown" and not
// a null pointer.
const char *operationName(int kind)
{
    switch (kind) {
    case Commerce::StoreTokenOperation: return "receive store token";
    case Commerce::GameKeyTokenOperation: return "receive game key token";
    case Commerce::PurchaseTokenOperation: return "receive purchase token";
    case Commerce::VirtualItemsOperation: return "receive virtual items list";
    case Commerce::AccessInfoOperation: return "receive access information";
    }
    return "unknown";
}

// The same unit as the cache duration, so the two can be added to get an expiry time.
qint64 nowSeconds()
{
    return QDateTime::currentSecsSinceEpoch();
}

// Accepts any scalar: a JSON number 42 becomes "42". Objects, arrays, null and a missing member
// all give an empty string, which callers treat as no value.
QString text(const QJsonValue &value)
{
    return value.isObject() || value.isArray() ? QString() : value.toVariant().toString();
}

// The member "token" of a reply, empty when it has none.
QString tokenOf(const QJsonObject &reply)
{
    return text(reply.value(QStringLiteral("token")));
}

// A reply without a token: the store's description when it reports an error, else `defaultReason`.
QString missingTokenMessage(const QJsonObject &reply, const QString &messageTemplate, const QString &defaultReason)
{
    // An "error" without a description gives an empty reason, not `defaultReason`. With the
    // description "Bad project" and the template "Failed receive store token. Error: %1", the
    // message is "Failed receive store token. Error: Bad project".
    const QString reason = reply.contains(QStringLiteral("error"))
        ? text(reply.value(QStringLiteral("error_description")))
        : defaultReason;
    return messageTemplate.arg(reason);
}

// The e-mail goes to the store unless hidden or unknown; it is then also the user's name.
bool showsEmail(const RequestInfo &info, const StoreUser &user)
{
    return !info.hideEmail && !user.email.isEmpty();
}

// The caller's own userId counts just when both flags are set. With useUserId but without
// hideEmail, the id still comes from the signed-in account.
QString bodyUserId(const RequestInfo &info, const StoreUser &user)
{
    return info.useUserId && info.hideEmail ? info.userId : user.accountId();
}

// The user's name and country, as both token bodies send them.
QVariantMap bodyUser(const RequestInfo &info, const StoreUser &user)
{
    // The country is sent in upper case, "de" as "DE". With the e-mail hidden or unknown, the
    // username takes its place as the name.
    return QVariantMap{
        {QStringLiteral("name"),
         QVariantMap{{QStringLiteral("value"), showsEmail(info, user) ? user.email : user.username},
                     {QStringLiteral("hidden"), true},
                     {QStringLiteral("allow_modify"), false}}},
        {QStringLiteral("country"), QVariantMap{{QStringLiteral("value"), info.country.toUpper()}}},
    };
}

// `url` with its query replaced by the one item "access_token".
QUrl withAccessToken(QUrl url, const QString &token)
{
    // The token is encoded before it enters the query, since '&' or '+' in it would change the
    // query's meaning: "a+b&c" becomes "a%2Bb%26c". StrictMode makes QUrl take this encoded text
    // as given.
    url.setQuery(QStringLiteral("access_token=") + QString::fromLatin1(QUrl::toPercentEncoding(token)),
                 QUrl::StrictMode);
    return url;
}

} // namespace

// Both collaborators are shared. The AuthManager may be null, in which case there is no session
// token and requests are built without a signed-in user.
Commerce::Commerce(QSharedPointer<IHttpApiRequester> requester, QSharedPointer<AuthManager> authManager, QObject *parent)
    : QObject(parent)
    , requester(std::move(requester))
    , authManager(std::move(authManager))
{
    registerMetaTypes();
    // `this->` is needed: the parameter of the same name was moved from above and is empty by now.
    if (this->authManager) {
        connect(this->authManager.data(), &AuthManager::currentSessionChanged, this, &Commerce::onCurrentSessionChanged);
        // A session that was already current sends no change signal, so it is picked up here by
        // hand.
        onCurrentSessionChanged();
    }
}

Commerce::~Commerce() = default;

void Commerce::registerMetaTypes()
{
    // A function-local static runs the lambda once per process, however many Commerce objects are
    // made. Qt needs these registrations to carry the types through queued connections.
    static const bool registered = [] {
        qRegisterMetaType<CommerceError>("VantelSDK::CommerceError");
        qRegisterMetaType<CommerceError::Error>("VantelSDK::CommerceError::Error");
        qRegisterMetaType<accessInfoMap>("VantelSDK::accessInfoMap");
        return true;
    }();
    Q_UNUSED(registered)
}

void Commerce::setCacheDuration(qint64 seconds)
{
    // Applies to tokens cached from now on; entries already stored keep their expiry time.
    m_cacheDuration = seconds;
}

void Commerce::setOperationTimeout(int msecs)
{
    // Zero and negative values become 1 ms, so there is no setting that waits without limit.
    m_operationTimeout = qMax(1, msecs);
}

void Commerce::clearTokenCache()
{
    tokenCache.clear();
}

// Reached from the constructor and from the signal connected there, both behind its null check,
// which is why authManager is used unchecked here.
void Commerce::onCurrentSessionChanged()
{
    // Tokens of the previous user must not outlive the session; a session that ends (log-out
    // deletes it) empties the cache too.
    clearTokenCache();
    // UniqueConnection keeps one connection per session even if the same session is announced
    // again.
    if (AbstractSession *session = authManager->CurrentSession())
        connect(session, &QObject::destroyed, this, &Commerce::clearTokenCache, Qt::UniqueConnection);
}

// --- guard ------------------------------------------------------------------------------------

bool Commerce::canStartOperation(int kind)
{
    // The guard works per kind: a store token and an item list can be fetched at the same time,
    // two store tokens can't.
    if (!runningOperations.contains(kind))
        return true;
    const QString message = QStringLiteral("Can't start %1 operations. ").arg(QLatin1String(operationName(kind)))
        + QStringLiteral("Another operation in progress.");
    qCWarning(lcCommerce).noquote() << message;
    // The refusal goes out on the same signal as a real result, before the caller's receive
    // function returns. The running operation is not affected, so a listener may see this failure
    // first and that operation's result later.
    emitFailure(kind, CommerceError(CommerceError::OperationInProgress, message));
    return false;
}

// Must follow a successful canStartOperation(). From here on each way out has to reach
// releaseOperation(), or this kind stays refused for the life of the object.
void Commerce::startOperation(int kind)
{
    qCDebug(lcCommerce) << "Starting operation:" << kind;
    runningOperations.insert(kind);
}

// Called before the result is emitted, so a slot connected to the result signal can start the same
// kind again at once.
void Commerce::releaseOperation(int kind)
{
    runningOperations.remove(kind);
}

// Sends the error on the signal belonging to `kind`, with empty results in the other arguments. A
// new kind needs a case here, otherwise its refusal would go unreported.
void Commerce::emitFailure(int kind, const CommerceError &error)
{
    switch (kind) {
    case StoreTokenOperation: emit tokenReceiveFinished(error, QString()); break;
    case GameKeyTokenOperation: emit gameKeyTokenReceiveFinished(error, QString()); break;
    case PurchaseTokenOperation: emit purchaseTokenReceiveFinished(error, QString(), QString()); break;
    case VirtualItemsOperation: emit itemsListReceiveFinished(error, QVariantList()); break;
    case AccessInfoOperation: emit accessInfoReceiveFinished(error, accessInfoMap()); break;
    }
}

// --- requests and replies ---------------------------------------------------------------------

QString Commerce::currentSessionToken() const
{
    // Without an AuthManager or a session the token is empty, and currentUser() builds its
    // StoreUser from that empty string.
    if (!authManager)
        return QString();
    const AbstractSession *session = authManager->CurrentSession();
    return session ? session->jwt() : QString();
}

// Parsed anew from the session's JWT on each call, so two calls can differ when the session
// changes in between. awaitStage() uses this to notice a change of user.
StoreUser Commerce::currentUser() const
{
    return StoreUser::fromJwt(currentSessionToken());
}

QString Commerce::requestErrorDescription(const HttpApiRequest *request) const
{
    // Without an HTTP status there is no reason phrase; the error text says what happened (with
    // any token in the address hidden).
    const QString reason = request->httpStatusCode() == 0 && request->httpReasonPhrase().isEmpty()
        ? redactSecrets(request->errorString())
        : request->httpReasonPhrase();
    // A 404 reads "Error code: 404. Reason: Not Found", while a failure without any HTTP answer
    // has code 0.
    return tr("Error code: %1. Reason: %2").arg(request->httpStatusCode()).arg(reason);
}

QByteArray Commerce::createRequestBody(const QVariantMap &map) const
{
    return jsonBody(map);
}

QJsonObject Commerce::createResponseObject(const QByteArray &data) const
{
    return jsonObject(data);
}

// Waits for one reply and calls `handler` with either the data or a failure text that begins with
// `stageText`. `user` is the user the request was sent for; the caller reads it before sending.
void Commerce::awaitStage(HttpApiRequest *request, const StoreUser &user, const QString &stageText,
                          const StageHandler &handler)
{
    // The lambda runs after this function has returned, so it holds copies of its arguments and no
    // references.
    awaitReply(request, this, m_operationTimeout, [this, user, stageText, handler](HttpApiRequest *finished) {
        // A null request stands for the timeout and must be tested first, because the checks below
        // read from it.
        if (!finished) {
            handler(false, QByteArray(), stageText + tr("Error code: %1. Reason: %2").arg(0).arg(tr("Operation timed out")));
            return;
        }
        // Tested ahead of the HTTP result: even a successful answer is dropped when another user
        // is signed in by now, so nobody receives a token or list fetched for someone else.
        if (currentUser() != user) {
            handler(false, QByteArray(), stageText + tr("The signed-in user changed before the answer arrived."));
            return;
        }
        if (!finished->noErrors()) {
            handler(false, QByteArray(), stageText + requestErrorDescription(finished));
            return;
        }
        handler(true, finished->data(), QString());
    });
}

// Adds the reading of the token to awaitStage(). The handler gets either a token with an empty
// message, or an empty token with the reason, so it needs to test the token alone.
void Commerce::awaitTokenStage(HttpApiRequest *request, const StoreUser &user, const QString &stageText,
                               const QString &missingTokenTemplate, const QString &defaultReason,
                               const TokenHandler &handler)
{
    awaitStage(request, user, stageText,
               [this, missingTokenTemplate, defaultReason, handler](bool succeeded, const QByteArray &data, const QString &failure) {
                   // The request itself failed; the text from awaitStage() is passed on unchanged.
                   if (!succeeded) {
                       handler(QString(), failure);
                       return;
                   }
                   const QJsonObject reply = createResponseObject(data);
                   const QString token = tokenOf(reply);
                   // A successful HTTP status is not enough: a reply without a token counts as a
                   // failure too.
                   handler(token, token.isEmpty() ? missingTokenMessage(reply, missingTokenTemplate, defaultReason) : QString());
               });
}

// --- bodies -----------------------------------------------------------------------------------

QVariantMap Commerce::_requestData(const RequestInfo &info) const
{
    // Read within the same synchronous call as the caller's own copy, so the body and the later
    // user check refer to the same user.
    const StoreUser user = currentUser();
    QVariantMap userData = bodyUser(info, user);
    userData.insert(QStringLiteral("id"), QVariantMap{{QStringLiteral("hidden"), true}, {QStringLiteral("value"), bodyUserId(info, user)}});
    // When the e-mail is hidden or unknown the member is left out altogether, not sent empty.
    if (showsEmail(info, user))
        userData.insert(QStringLiteral("email"), QVariantMap{{QStringLiteral("value"), user.email},
                                                             {QStringLiteral("allow_modify"), true},
                                                             {QStringLiteral("hidden"), false}});

    QVariantMap settings{
        {QStringLiteral("project_id"), info.projectId},
        {QStringLiteral("language"), info.language},
        {QStringLiteral("ui"),
         QVariantMap{{QStringLiteral("size"), info.uiSize},
                     {QStringLiteral("theme"), info.uiTheme},
                     {QStringLiteral("desktop"),
                      QVariantMap{{QStringLiteral("virtual_item_list"),
                                   QVariantMap{{QStringLiteral("view"), info.itemListView}}}}}}},
    };
    // Has to come before the final map is built: QVariantMap stores copies, so later changes to
    // userData or settings would not reach the body.
    if (info.steamPayment) {
        QString steamId = user.id;
        // Leaves the bare Steam id when the OpenID prefix is there; an id without it stays as it
        // is.
        steamId.remove(SteamOpenIdPrefix);
        userData.insert(QStringLiteral("steam_id"), QVariantMap{{QStringLiteral("value"), steamId}});
        settings.insert(QStringLiteral("payment_method"), info.altPaymentMethod ? 3435 : 2595);
    }

    return QVariantMap{
        {QStringLiteral("token_data"), QVariantMap{{QStringLiteral("user"), userData}, {QStringLiteral("settings"), settings}}},
        {QStringLiteral("vantel_login_user_id"), user.sub},
    };
}

// The body for a game key: it names the product in a purchase block, which _requestData() does not
// have. The user's e-mail gets no member of its own here, but can still appear as the name.
QVariantMap Commerce::_requestGameKeyData(const RequestInfo &info) const
{
    const StoreUser user = currentUser();
    QVariantMap userData = bodyUser(info, user);
    userData.insert(QStringLiteral("id"), QVariantMap{{QStringLiteral("value"), bodyUserId(info, user)}});
    const QVariantMap settings{
        {QStringLiteral("project_id"), info.projectId},
        {QStringLiteral("language"), info.language},
        {QStringLiteral("ui"),
         QVariantMap{{QStringLiteral("theme"), info.uiTheme},
                     {QStringLiteral("desktop"),
                      QVariantMap{{QStringLiteral("header"), QVariantMap{{QStringLiteral("is_visible"), false}}}}}}},
    };
    // One code entry for the one SKU; the list around it is the form the request uses.
    const QVariantMap code{
        {QStringLiteral("digital_content"), info.sku},
        {QStringLiteral("drm"), QStringLiteral("drmfree")},
        {QStringLiteral("is_activation_required"), true},
    };
    const QVariantMap purchase{
        {QStringLiteral("pin_codes"), QVariantMap{{QStringLiteral("codes"), QVariantList{code}}}},
    };
    return QVariantMap{
        {QStringLiteral("token_data"),
         QVariantMap{{QStringLiteral("user"), userData}, {QStringLiteral("settings"), settings}, {QStringLiteral("purchase"), purchase}}},
        {QStringLiteral("vantel_login_user_id"), user.sub},
    };
}

// The body of the second purchase stage, for one unit of one item. The user isn't named here; that
// link lies in the store token in the address.
QVariantMap Commerce::_requestPurchaseData(const QString &sku) const
{
    const QVariantMap item{{QStringLiteral("sku"), sku}, {QStringLiteral("amount"), 1}};
    return QVariantMap{
        {QStringLiteral("purchase"),
         QVariantMap{{QStringLiteral("virtual_items"), QVariantMap{{QStringLiteral("items"), QVariantList{item}}}}}},
    };
}

// --- store token ------------------------------------------------------------------------------

void Commerce::receiveStoreToken(const RequestInfo &info)
{
    if (!canStartOperation(StoreTokenOperation))
        return;
    startOperation(StoreTokenOperation);

    // Read before the request is sent, as the reference for the user check when the answer
    // arrives.
    const StoreUser user = currentUser();
    // The same bytes serve as cache key and as request body, so whatever changes the request also
    // changes the key. The SKU is not part of this body: calls that differ just in SKU share one
    // entry.
    const QByteArray body = createRequestBody(_requestData(info));
    // Without a signed-in user there is nobody to keep a token for.
    const QByteArray cacheKey = info.useCache && user.signedIn ? body : QByteArray();
    if (!cacheKey.isEmpty()) {
        const auto cached = tokenCache.constFind(cacheKey);
        // A token stored at second 1000 with a duration of 60 expires at 1060: it is served at
        // 1059 and requested again at 1060.
        if (cached != tokenCache.constEnd() && !cached->token.isEmpty() && cached->expiresAt > nowSeconds()) {
            qCInfo(lcCommerce).noquote() << QStringLiteral("Don't need token for sku: %1 ppid: %2").arg(info.sku).arg(info.projectId);
            // Copied before emitting, because a slot may clear the cache and leave `cached`
            // dangling.
            const QString token = cached->token;
            releaseOperation(StoreTokenOperation);
            // A cache hit is answered before receiveStoreToken() returns, a fetched token later
            // from the event loop. Callers must be connected before they call.
            emit tokenReceiveFinished(CommerceError::errNoError(), token);
            return;
        }
    }

    HttpApiRequest *request = requester->post(QUrl(StoreUrls::url(QStringLiteral("store_token_url"))), body, JsonContentType);
    awaitTokenStage(request, user, tr("Failed receive store token."), tr("Failed receive store token. Error: %1"),
                    tr("Unknown error"), [this, cacheKey](const QString &token, const QString &message) {
        releaseOperation(StoreTokenOperation);
        if (token.isEmpty()) {
            emit tokenReceiveFinished(CommerceError(CommerceError::FailedStoreToken, message), QString());
            return;
        }
        // The lifetime counts from the arrival of the answer, not from the call. An empty key
        // means this request does not take part in caching.
        if (!cacheKey.isEmpty())
            tokenCache.insert(cacheKey, CachedToken{token, nowSeconds() + m_cacheDuration});
        emit tokenReceiveFinished(CommerceError::errNoError(), token);
    });
}

// --- game-key token ---------------------------------------------------------------------------

void Commerce::receiveGameKeyToken(const RequestInfo &info)
{
    // The same course as receiveStoreToken(), but with the game key body and no cache: each
    // accepted call sends a request.
    if (!canStartOperation(GameKeyTokenOperation))
        return;
    startOperation(GameKeyTokenOperation);

    const StoreUser user = currentUser();
    HttpApiRequest *request = requester->post(QUrl(StoreUrls::url(QStringLiteral("store_token_url"))),
                                              createRequestBody(_requestGameKeyData(info)), JsonContentType);
    awaitTokenStage(request, user, tr("Failed receive game token."), tr("Failed receive game token. Detailed: %1"),
                    tr("Unknow error"), [this](const QString &token, const QString &message) {
        releaseOperation(GameKeyTokenOperation);
        if (token.isEmpty())
            emit gameKeyTokenReceiveFinished(CommerceError(CommerceError::FailedGameKeyToken, message), QString());
        else
            emit gameKeyTokenReceiveFinished(CommerceError::errNoError(), token);
    });
}

// --- purchase token ---------------------------------------------------------------------------

void Commerce::receivePurschaseToken(const RequestInfo &info)
{
    // First of two stages: fetches a fresh store token, bypassing the cache, and exchanges it for
    // a purchase token in _receivePurchaseToken().
    if (!canStartOperation(PurchaseTokenOperation))
        return;
    startOperation(PurchaseTokenOperation);

    const StoreUser user = currentUser();
    HttpApiRequest *request = requester->post(QUrl(StoreUrls::url(QStringLiteral("store_token_url"))),
                                              createRequestBody(_requestData(info)), JsonContentType);
    awaitTokenStage(request, user, tr("Failed receive purchase token."), tr("Failed receive purchase token. Error: %1"),
                    QString(), [this, info](const QString &token, const QString &message) {
        // The second stage runs unguarded.
        releaseOperation(PurchaseTokenOperation);
        if (token.isEmpty()) {
            emit purchaseTokenReceiveFinished(CommerceError(CommerceError::FailedPurchaseToken, message), QString(), QString());
            return;
        }
        // Still inside the first reply's handler, so the user was checked just before this and the
        // second stage starts with the same one.
        _receivePurchaseToken(token, info);
    });
}

void Commerce::_receivePurchaseToken(const QString &storeToken, const RequestInfo &info)
{
    // Second stage, with its own user check and its own timeout; the whole purchase can thus take
    // up to twice the operation timeout.
    const StoreUser user = currentUser();
    // The store token becomes a path segment, so a '/' in it has to be encoded: "a/b" is sent as
    // "a%2Fb".
    const QUrl url(StoreUrls::url(QStringLiteral("purchase_token_url")) + QLatin1Char('/')
                   + QString::fromLatin1(QUrl::toPercentEncoding(storeToken)));
    HttpApiRequest *request = requester->post(url, createRequestBody(_requestPurchaseData(info.sku)), JsonContentType);
    awaitTokenStage(request, user, tr("Failed receive purchase token."), tr("Failed receive purchase token. Detailed: %1"),
                    QString(), [this, storeToken](const QString &purchaseToken, const QString &message) {
        // Success reports both tokens, the store token first; a failure here reports neither,
        // although the store token was received.
        if (purchaseToken.isEmpty())
            emit purchaseTokenReceiveFinished(CommerceError(CommerceError::FailedPurchaseToken, message), QString(), QString());
        else
            emit purchaseTokenReceiveFinished(CommerceError::errNoError(), storeToken, purchaseToken);
    });
}

// --- virtual items ----------------------------------------------------------------------------

void Commerce::receiveVirtualItemsList(const RequestInfo &info)
{
    // Unlike the purchase, this guard spans both stages: a second call is refused until the list
    // has arrived or a stage has failed.
    if (!canStartOperation(VirtualItemsOperation))
        return;
    startOperation(VirtualItemsOperation);

    const StoreUser user = currentUser();
    HttpApiRequest *request = requester->post(QUrl(StoreUrls::url(QStringLiteral("store_token_url"))),
                                              createRequestBody(_requestData(info)), JsonContentType);
    awaitTokenStage(request, user, tr("Failed receive virtual items list."), tr("Failed receive virtual items list. Error: %1"),
                    QString(), [this](const QString &token, const QString &message) {
        if (token.isEmpty()) {
            // The first stage failed and _receiveItemsList() won't run, so the operation must be
            // released here.
            releaseOperation(VirtualItemsOperation);
            emit itemsListReceiveFinished(CommerceError(CommerceError::FailedVirtualItems, message), QVariantList());
            return;
        }
        _receiveItemsList(token);
    });
}

// Second stage of the item list. It relies on the caller having marked the operation as running
// and releases it when the answer comes.
void Commerce::_receiveItemsList(const QString &storeToken)
{
    const StoreUser user = currentUser();
    HttpApiRequest *request = requester->get(withAccessToken(QUrl(StoreUrls::url(QStringLiteral("virtual_items_url"))), storeToken));
    awaitStage(request, user, tr("Failed receive virtual items list."),
               [this](bool succeeded, const QByteArray &data, const QString &failure) {
                   releaseOperation(VirtualItemsOperation);
                   if (!succeeded) {
                       emit itemsListReceiveFinished(CommerceError(CommerceError::FailedVirtualItems, failure), QVariantList());
                       return;
                   }
                   // A reply that isn't valid JSON or has no "groups" gives an empty list with no
                   // error, which listeners can't tell from a store without items.
                   const QVariantList groups =
                       QJsonDocument::fromJson(data).toVariant().toMap().value(QStringLiteral("groups")).toList();
                   emit itemsListReceiveFinished(CommerceError::errNoError(), groups);
               });
}

// --- entitlement ------------------------------------------------------------------------------

void Commerce::receiveAccessInfo(const QList<RequestInfo> &list)
{
    if (!canStartOperation(AccessInfoOperation))
        return;
    startOperation(AccessInfoOperation);
    // Nothing asked means nothing to send: the answer is an empty map without an error, emitted
    // before this function returns.
    if (list.isEmpty()) {
        releaseOperation(AccessInfoOperation);
        emit accessInfoReceiveFinished(CommerceError::errNoError(), accessInfoMap());
        return;
    }
    _receiveAccessInfo(list);
}

// The request names no products. The whole list of owned packages is fetched, and `list` is
// compared with it afterwards, which is why the lambda keeps a copy.
void Commerce::_receiveAccessInfo(QList<RequestInfo> list)
{
    const StoreUser user = currentUser();
    HttpApiRequest *request = requester->get(QUrl(StoreUrls::url(QStringLiteral("access_url"))));
    awaitStage(request, user, tr("Failed receive access information."),
               [this, list](bool succeeded, const QByteArray &data, const QString &failure) {
                   releaseOperation(AccessInfoOperation);
                   if (!succeeded) {
                       emit accessInfoReceiveFinished(CommerceError(CommerceError::FailedAccessInfo, failure), accessInfoMap());
                       return;
                   }
                   // The owned packages as (project, sku); a reply that is no array owns nothing.
                   QSet<QPair<qint64, QString>> owned;
                   const QJsonArray entries = QJsonDocument::fromJson(data).array();
                   for (const QJsonValue &entry : entries) {
                       const QJsonObject object = entry.toObject();
                       // Going through QVariant accepts the project id as a number or as a numeric
                       // string, 7 as well as "7".
                       owned.insert({object.value(QStringLiteral("project_id")).toVariant().toLongLong(),
                                     text(object.value(QStringLiteral("digital_content_sku")))});
                   }
                   // Each requested entry gets an answer, false when it isn't owned. If the reply
                   // holds project 7 with "a", then (7, "a") maps to true and (7, "b") to false.
                   accessInfoMap result;
                   for (const RequestInfo &info : list)
                       result.insert(info, owned.contains({info.projectId, info.sku}));
                   emit accessInfoReceiveFinished(CommerceError::errNoError(), result);
               });
}

// --- payment page -----------------------------------------------------------------------------

QString Commerce::storeURL(const QString &token)
{
    // Builds the address without sending anything. The token is not checked; an empty one gives an
    // address with an empty access_token.
    return withAccessToken(QUrl(StoreUrls::url(QStringLiteral("coinloft_url"))), token).toString();
}

} // namespace VantelSDK
