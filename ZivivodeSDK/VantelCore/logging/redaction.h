#pragma once

#include "vantelcore_export.h"

#include <QString>

namespace VantelSDK {

// Hides secrets in text that is about to be logged: bearer tokens, JSON web tokens, and the values
// of token, password, ticket, hash, secret and game-key parameters in query strings, form bodies, JSON and
// headers.
// Every logger of the system passes its text through this one function.
VANTELCORE_EXPORT QString redactSecrets(const QString &text);

} // namespace VantelSDK
