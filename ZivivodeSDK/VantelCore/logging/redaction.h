#pragma once

#include "vantelcore_export.h"

#include <QString>

namespace VantelSDK {

// Hides secrets in text that is about to be logged: bearer tokens, JSON web tokens, and the values
// of names that end in token, password, ticket, secret, key (access, API, secret keys; "key" alone
// for game keys) or otp, and of the name "hash" alone, as name=value, name: value and
// "name": value, and a URL path segment after such a name ("/by_access_key/<key>/"); "code" only
// as a query or form parameter (an OAuth authorization code). Every logger of the system passes
// its text through this one function.
VANTELCORE_EXPORT QString redactSecrets(const QString &text);

} // namespace VantelSDK
