#pragma once

#include "vantelcommerce_export.h"

#include <QString>
#include <QtGlobal>

namespace VantelSDK {

// What one store request is about: the user fields, the project and package, and how the hosted
// payment page looks.
class VANTELCOMMERCE_EXPORT RequestInfo
{
public:
    RequestInfo() = default;
    RequestInfo(QString sku, qint64 projectId, QString language, QString country);

    // With hideEmail, the id sent for the user is userId instead of the account's.
    bool useUserId = false;
    // The user's name is the account's user name and no e-mail is sent.
    bool hideEmail = false;
    QString userId;
    // Sent upper-cased.
    QString country;
    // Publisher project id.
    qint64 projectId = 0;
    QString language;
    // Sku of a package or virtual item.
    QString sku;
    QString uiSize = QStringLiteral("large");
    QString uiTheme = QStringLiteral("dark");
    QString itemListView = QStringLiteral("horizontal_navigation");
    // The store-token cache is read and written for this request.
    bool useCache = true;
    // The store-token body carries the Steam id and a payment method.
    bool steamPayment = false;
    // Payment method 3435 instead of 2595.
    bool altPaymentMethod = false;

    // The fields from useUserId to itemListView are equal; the last three are not compared.
    bool operator==(const RequestInfo &other) const;
    bool operator!=(const RequestInfo &other) const { return !(*this == other); }
    // The order of a map key: projectId as an unsigned number, then sku. Values with equal
    // projectId and sku are one key.
    bool operator<(const RequestInfo &other) const;
};

// Consistent with operator==.
VANTELCOMMERCE_EXPORT uint qHash(const RequestInfo &info, uint seed = 0);

} // namespace VantelSDK
