#pragma once

#include <QString>

namespace VantelSDK {

// The claims of the signed-in user's token that store requests carry, each as text and empty when
// absent. The signature is not checked: the token is the current session's own.
struct StoreUser
{
    // There is a token to read.
    bool signedIn = false;
    QString sub;
    QString externalAccountId;
    QString email;
    QString username;
    // The Steam OpenID identity address of a Steam sign-in.
    QString id;

    // A token that is not three dot-separated parts gives a signed-in user without claims.
    static StoreUser fromJwt(const QString &jwt);

    // The id the store knows the account by: externalAccountId, or sub without one.
    QString accountId() const { return externalAccountId.isEmpty() ? sub : externalAccountId; }

    bool operator==(const StoreUser &other) const;
    bool operator!=(const StoreUser &other) const { return !(*this == other); }
};

} // namespace VantelSDK
