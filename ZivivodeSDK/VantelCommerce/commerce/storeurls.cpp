/*
 * Maps a string key to the address of a store endpoint. A lookup finds the key's table row, asks
 * the urls manager through the row's getter, and falls back to an address built from a deployment
 * host and a fixed path when that answer is empty. Unknown keys give an empty string on both
 * routes.
 */
#include "storeurls.h"

#include "config/deploymentsettings.h"
#include "config/urlsmanager.h"
#include "core/vapplication.h"

namespace VantelSDK {

namespace {

struct StoreUrl
{
    const char *key;
    const char *hostKey; // the deployment setting of its host
    const char *path;
    // A pointer to member, so a new endpoint needs a row and a getter but no new branch in url().
    QString (UrlsManager::*fromTable)() const;
};

const StoreUrl StoreUrlTable[] = {
    {"access_url", "store_api_host", "/api/v2/projects/entitlement", &UrlsManager::accessUrl},
    {"coinloft_url", "payment_page_host", "/coinloft3", &UrlsManager::coinloftUrl},
    {"purchase_token_url", "store_api_host", "/api/v1/payment/token/", &UrlsManager::purchaseTokenUrl},
    {"redeem_key_url", "store_api_host", "/api/v1/game_delivery/vantel_login/redeem_key", &UrlsManager::redeemKeyUrl},
    {"store_token_url", "store_api_host", "/api/v1/vantel_login/coinloft/token", &UrlsManager::storeTokenUrl},
    {"virtual_items_url", "payment_page_host", "/coinloft2/api/virtualitems/", &UrlsManager::virtualItemsUrl},
};

const StoreUrl *find(const QString &key)
{
    for (const StoreUrl &entry : StoreUrlTable) {
        if (key == QLatin1String(entry.key))
            return &entry;
    }
    return nullptr;
}

} // namespace

QString StoreUrls::url(const QString &key)
{
    const StoreUrl *entry = find(key);
    if (!entry)
        return QString();
    const QString fromTable = (VApplication::instance().urlsManager()->*entry->fromTable)();
    return fromTable.isEmpty() ? builtIn(key) : fromTable;
}

QString StoreUrls::builtIn(const QString &key)
{
    const StoreUrl *entry = find(key);
    if (!entry)
        return QString();
    // For "coinloft_url" this joins the scheme, the payment_page_host setting and /coinloft3, so
    // the setting must be a host without scheme or trailing slash.
    return QStringLiteral("https://") + DeploymentSettings::value(QLatin1String(entry->hostKey))
        + QLatin1String(entry->path);
}

// Follows the table's order.
QStringList StoreUrls::keys()
{
    QStringList result;
    for (const StoreUrl &entry : StoreUrlTable)
        result.append(QLatin1String(entry.key));
    return result;
}

} // namespace VantelSDK
