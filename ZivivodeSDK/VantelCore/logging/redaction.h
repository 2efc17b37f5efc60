#pragma once

#include "vantelcore_export.h"

#include <QString>

namespace VantelSDK {

// Hides secrets in text that is about to be logged: bearer tokens, JSON web tokens, the user and
// password of a URL, and the values of names that end in token, password, ticket, secret, key
// (access, API, secret, private and game keys, also written with "-" or a blank: "X-Api-Key", "API
// key"; "key" alone for game keys) or otp, and of the name "hash" alone, as name=value, name:
// value and "name": value, as a name and a value streamed as two items or as a pair, and as
// streamed maps and lists; a URL path segment after such a name ("/by_access_key/<key>/") and the
// path of a loopback address given as login_url; "code" and "state" only as query or form
// parameters (an OAuth authorization code and state). Any run of blanks, line breaks included, may
// stand between a name, its separator and its value; names repeated before a value belong to it
// ("password=password=x").
//
// A name used as a word of a sentence is followed by no value, and the text stays: whether a value
// follows is told by the form, never by a list of words. Tokens, keys, tickets and hashes are
// generated, so an ordinary word after such a name ("token expired"), or a sentence after it and a
// colon ("JWT: no answer within 30 s"), is text; "key" and "hash" after a word of a sentence
// ("default key: logs_collector/") name a value only when it holds a digit. A password may be an
// ordinary word or several: after "password=" or "password:" a word and the words after it on the
// line are masked up to a separator or the next name=value; after a bare password name an ordinary
// word is masked only when the two make up a whole line or tab-separated field ("password
// sunshine"), as a name and a value streamed alone do, while "password too short" and "The
// password manager is not available" stay. Quoted texts that hold escaped quotes (JSON streamed by
// QDebug) are masked in their unescaped form. Every logger of the system passes its text through
// this one function.
VANTELCORE_EXPORT QString redactSecrets(const QString &text);

} // namespace VantelSDK
