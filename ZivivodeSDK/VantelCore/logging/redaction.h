#pragma once

#include "vantelcore_export.h"

#include <QString>

namespace VantelSDK {

// Hides secrets in text that is about to be logged: bearer tokens, JSON web tokens, the user and
// password of a URL, and the values of names that end in token, password, ticket, secret, key
// (access, API, secret and private keys, also written with "-": "X-Api-Key"; "key" alone for game
// keys) or otp, and of the name "hash" alone, as name=value, name: value and "name": value, as a
// name and a value streamed as two items or as a pair, and as streamed maps and lists; a URL path
// segment after such a name ("/by_access_key/<key>/") and the path of a loopback address given as
// login_url; "code" and "state" only as query or form parameters (an OAuth authorization code and
// state). A password may be an ordinary word or several: after a password name, words are masked
// up to a separator or a word that carries a sentence on ("password is wrong" stays). Quoted texts
// that hold escaped quotes (JSON streamed by QDebug) are masked in their unescaped form. Every
// logger of the system passes its text through this one function.
VANTELCORE_EXPORT QString redactSecrets(const QString &text);

} // namespace VantelSDK
