/*
 * Turns a JWT into a plain value whose fields can be compared, so callers can ask whether two
 * tokens stand for the same user even where the token text differs.
 */
#include "storeuser.h"

#include "jwt/qjsonwebtoken.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QVariant>

namespace VantelSDK {

namespace {

QString claim(const QJsonObject &payload, const char *name)
{
    // An object or array counts as an absent claim, and a number becomes its text.
    const QJsonValue value = payload.value(QLatin1String(name));
    return value.isObject() || value.isArray() ? QString() : value.toVariant().toString();
}

} // namespace

StoreUser StoreUser::fromJwt(const QString &jwt)
{
    StoreUser user;
    if (jwt.isEmpty())
        return user;
    // Set before parsing, so a malformed token still compares unequal to having no token.
    user.signedIn = true;
    QJsonWebToken token;
    if (!token.parseToken(jwt))
        return user;
    const QJsonObject payload = token.payloadDocument().object();
    user.sub = claim(payload, "sub");
    user.externalAccountId = claim(payload, "external_account_id");
    user.email = claim(payload, "email");
    user.username = claim(payload, "username");
    user.id = claim(payload, "id");
    return user;
}

bool StoreUser::operator==(const StoreUser &other) const
{
    return signedIn == other.signedIn && sub == other.sub && externalAccountId == other.externalAccountId
        && email == other.email && username == other.username && id == other.id;
}

} // namespace VantelSDK
