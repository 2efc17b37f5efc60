#pragma once

#include "vantelcommerce_export.h"

#include <QString>
#include <QVariantList>
#include <QtGlobal>

namespace VantelSDK {

// One key redemption: the key as typed and the packages that could hold it.
class VANTELCOMMERCE_EXPORT KeyRedeemInfo
{
public:
    KeyRedeemInfo() = default;
    KeyRedeemInfo(QString key, QVariantList packs, qint64 projectId, QString language);

    QString key;
    // Maps whose member "sku" is a package's sku.
    QVariantList packs;
    // Publisher project id.
    qint64 projectId = 0;
    QString language;
};

} // namespace VantelSDK
