/*
 * Builds the request value, moving its by-value arguments into the members to avoid copies.
 */
#include "keyredeeminfo.h"

#include <utility>

namespace VantelSDK {

KeyRedeemInfo::KeyRedeemInfo(QString key, QVariantList packs, qint64 projectId, QString language)
    : key(std::move(key))
    , packs(std::move(packs))
    , projectId(projectId)
    , language(std::move(language))
{
}

} // namespace VantelSDK
