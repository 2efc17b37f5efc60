/*
 * Works through the packages of one redemption as a chain of asynchronous requests. redeemKey
 * checks the input, stores it with the session's token and sends the first request; onReply then
 * either sends the next one or calls finish, which frees the object and emits the outcome. `ready`
 * guards the stored state, so a second start is refused while the chain runs.
 */
#include "keyredeemer.h"

#include "commerce/replywatch.h"
#include "commerce/storeurls.h"
#include "commerce/storeuser.h"

#include "manager/authmanager.h"
#include "network/httpapirequest.h"
#include "network/ihttpapirequester.h"
#include "session/abstractsession.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QUrl>
#include <QVariant>

#include <utility>

namespace VantelSDK {

namespace {

Q_LOGGING_CATEGORY(lcKeyRedeemer, "KeyRedeemer")

QString text(const QJsonValue &value)
{
    return value.isObject() || value.isArray() ? QString() : value.toVariant().toString();
}

} // namespace

KeyRedeemer::KeyRedeemer(QSharedPointer<IHttpApiRequester> requester, QSharedPointer<AuthManager> authManager,
                         QObject *parent)
    : QObject(parent)
    , requester(std::move(requester))
    , authManager(std::move(authManager))
{
    // Done before the first emission, because a queued connection can't carry an unregistered
    // argument type.
    KeyRedeemError::registerMetaTypes();
}

KeyRedeemer::~KeyRedeemer() = default;

void KeyRedeemer::setOperationTimeout(int msecs)
{
    // Zero and negative values become 1 ms. redeemNextPackage reads the value per request, so a
    // change applies from the next package on.
    m_operationTimeout = qMax(1, msecs);
}

QString KeyRedeemer::currentSessionToken() const
{
    if (!authManager)
        return QString();
    const AbstractSession *session = authManager->CurrentSession();
    return session ? session->jwt() : QString();
}

bool KeyRedeemer::redeemKey(const KeyRedeemInfo &info)
{
    if (!ready) {
        qCWarning(lcKeyRedeemer) << "Can't start redeem key cause another operation in progress";
        // Goes out on the same signal as the running redemption's outcome; the code tells them
        // apart, and the running state stays untouched.
        emit redeemKeyFinished(KeyRedeemError(KeyRedeemError::OperationInProgress, QStringLiteral("Operation already in progress.")));
        return false;
    }
    if (info.packs.isEmpty()) {
        emit redeemKeyFinished(KeyRedeemError(KeyRedeemError::NoPacks, tr("No packs in redeem info")));
        return false;
    }
    if (info.key.isEmpty()) {
        emit redeemKeyFinished(KeyRedeemError(KeyRedeemError::KeyInvalid, tr("Passed key is empty!")));
        return false;
    }
    ready = 0;
    m_info = info;
    // Kept for the whole chain: it supplies the user ids of each request, and onReply compares it
    // with the current session before going on.
    m_jwt = currentSessionToken();
    redeemNextPackage();
    return true;
}

QVariantMap KeyRedeemer::_createRequestData(const KeyRedeemInfo &info, const QString &jwt, const QString &sku) const
{
    // With external_account_id "ext-7" and sub "demo-user-1", user_id is "ext-7" and
    // vantel_login_user_id is "demo-user-1"; without the external id both are "demo-user-1".
    const StoreUser user = StoreUser::fromJwt(jwt);
    return QVariantMap{
        {QStringLiteral("user_id"), user.accountId()},
        {QStringLiteral("vantel_login_user_id"), user.sub},
        {QStringLiteral("digital_content_sku"), sku},
        {QStringLiteral("language"), info.language},
        {QStringLiteral("key"), info.key},
        {QStringLiteral("project_id"), info.projectId},
    };
}

void KeyRedeemer::redeemNextPackage()
{
    // takeLast needs a non-empty list, which redeemKey and onReply check beforehand. From packages
    // [a, b], b is sent first and [a] remains.
    const QString sku = m_info.packs.takeLast().toMap().value(QStringLiteral("sku")).toString();
    qCInfo(lcKeyRedeemer).noquote() << "Redeeming package with sku: " + sku;
    HttpApiRequest *request = requester->post(QUrl(StoreUrls::url(QStringLiteral("redeem_key_url"))),
                                              jsonBody(_createRequestData(m_info, m_jwt, sku)),
                                              QStringLiteral("application/json"));
    awaitReply(request, this, m_operationTimeout, [this](HttpApiRequest *finished) { onReply(finished); });
}

void KeyRedeemer::onReply(HttpApiRequest *request)
{
    if (!request) {
        finish(KeyRedeemError::FailedRedeemKey, tr("Error: %1. Code: %2").arg(tr("Operation timed out")).arg(0));
        return;
    }
    if (request->noErrors()) {
        qCInfo(lcKeyRedeemer) << "Key redeemed";
        finish(KeyRedeemError::NoError, tr("No error"));
        return;
    }

    const QJsonObject body = jsonObject(request->data());
    KeyRedeemError::Error result = KeyRedeemError::FailedRedeemKey;
    QString errorText = request->errorString();
    if (body.contains(QStringLiteral("errorMessage")))
        errorText = text(body.value(QStringLiteral("errorMessage")));
    const qint64 errorCode = body.value(QStringLiteral("errorCode")).toVariant().toLongLong();
    // The error message is itself a JSON text whose "message" names the store's code.
    const QString storeMessage = text(jsonObject(errorText.toUtf8()).value(QStringLiteral("message")));
    // The codes are looked for inside the message, so text around them does not matter. An answer
    // with neither code stays FailedRedeemKey.
    if (storeMessage.contains(QLatin1String("2000-0004")))
        result = KeyRedeemError::KeyInvalid;
    if (storeMessage.contains(QLatin1String("2000-0006")))
        result = KeyRedeemError::KeyAlreadyActivated;
    const QString message = tr("Error: %1. Code: %2").arg(errorText).arg(errorCode);

    // Only a client-error answer is the store refusing the key for this package; anything else
    // would refuse every package alike.
    const int status = request->httpStatusCode();
    const bool refused = status >= 400 && status < 500;
    // KeyInvalid does not stop the chain while packages are left, since another package may hold
    // the key. The error reported after several refusals is that of the last package tried.
    if (m_info.packs.isEmpty() || result == KeyRedeemError::KeyAlreadyActivated || !refused) {
        finish(result, message);
        return;
    }
    // The next package would be redeemed for whoever is signed in now.
    if (StoreUser::fromJwt(currentSessionToken()) != StoreUser::fromJwt(m_jwt)) {
        finish(KeyRedeemError::FailedRedeemKey,
               tr("Error: %1. Code: %2").arg(tr("The signed-in user changed during the redemption")).arg(0));
        return;
    }
    redeemNextPackage();
}

void KeyRedeemer::finish(KeyRedeemError::Error code, const QString &message)
{
    // State is reset before the signal, so a slot may call redeemKey again; resetting afterwards
    // would wipe the redemption it had just started.
    ready = 1;
    m_info = KeyRedeemInfo();
    m_jwt.clear();
    emit redeemKeyFinished(KeyRedeemError(code, message));
}

} // namespace VantelSDK
