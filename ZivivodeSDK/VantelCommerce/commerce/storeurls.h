#pragma once

#include "vantelcommerce_export.h"

#include <QString>
#include <QStringList>

namespace VantelSDK {

// The store client's addresses: "access_url", "coinloft_url", "purchase_token_url",
// "redeem_key_url", "store_token_url" and "virtual_items_url". Each is taken from the launcher's
// URL table (its built-in table or the one the api_constants option names, with the deployment's
// hosts applied), which is read once at start; a key that table leaves empty falls back to its
// built-in address on the deployment's store or payment host. No file is read per request, and
// nothing in the working folder can redirect store traffic.
class VANTELCOMMERCE_EXPORT StoreUrls
{
public:
    // The address of `key`; empty for a key outside the six.
    static QString url(const QString &key);
    // The built-in address of `key` on the deployment's hosts; empty for a key outside the six.
    static QString builtIn(const QString &key);
    static QStringList keys();

    StoreUrls() = delete;
};

} // namespace VantelSDK
