/*
 * Builds the outcome value and makes its types known to Qt's meta-type system.
 */
#include "keyredeemerror.h"

#include <utility>

namespace VantelSDK {

KeyRedeemError::KeyRedeemError(Error code, QString message)
    : code(code)
    , message(std::move(message))
{
}

void KeyRedeemError::registerMetaTypes()
{
    // The static initializer runs once, so repeated calls register nothing again.
    static const bool registered = [] {
        qRegisterMetaType<KeyRedeemError>("VantelSDK::KeyRedeemError");
        qRegisterMetaType<KeyRedeemError::Error>("VantelSDK::KeyRedeemError::Error");
        return true;
    }();
    Q_UNUSED(registered)
}

} // namespace VantelSDK
