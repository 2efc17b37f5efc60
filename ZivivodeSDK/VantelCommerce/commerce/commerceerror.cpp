/*
 * Builds the outcome values of store operations, with success as NoError and no text.
 */
#include "commerceerror.h"

#include <utility>

namespace VantelSDK {

CommerceError::CommerceError(Error code, QString message)
    : code(code)
    , message(std::move(message))
{
}

CommerceError CommerceError::errNoError()
{
    return CommerceError(NoError);
}

} // namespace VantelSDK
