#include "redaction.h"

#include <QRegularExpression>

namespace VantelSDK {

namespace {

const QString kMask = QStringLiteral("***");

// A name whose value is a secret: any identifier that ends in one of these words, letter case
// ignored, so that "accessToken", "X-Amz-Security-Token", "new_password" and "db_password" count
// as well as "token" and "password". Two-word names may also be written with a blank ("API key").
const QString kSecretEnding = QStringLiteral("token|passwd|password|pass|ticket|secret|access[_ -]?key|api[_ -]?key|secret[_ -]?key|"
                                             "private[_ -]?key|game[_ -]?key|sentry_key|otp|jwt|code_verifier");
// Names whose value a person chose: it may be an ordinary word or several.
const QString kPasswordEnding = QStringLiteral("passw(?:or)?d");
// Names of URL path segments followed by a secret segment ("/by_access_key/<key>/", "/otp/<code>").
const QString kSecretSegmentEnding =
    QStringLiteral("access[_-]?key|api[_-]?key|secret[_-]?key|private[_-]?key|sentry_key|otp|passw(?:or)?d|secret|ticket");

// The whole name: it starts where no name character precedes it. A name of just "key" holds a
// game key, one of just "hash" a signed sign-in value.
const QString kName = QStringLiteral("(?<![A-Za-z0-9_.-])(?:[A-Za-z0-9_.-]*?(?:%1)|key|hash)");
// The name in the forms of running text (name: value, name and value as two items). "key" and
// "hash" are also common nouns there ("registry key", "default key: logs_collector/", "page key
// \"news\"", "deployment key \"awsSecretAccessKey\""): after a word of a sentence they name a
// value only when it holds a digit, as generated keys and hashes do (kProseKeyValue).
const QString kTextName =
    QStringLiteral("(?<![A-Za-z0-9_.-])(?:[A-Za-z0-9_.-]*?(?:%1)|(?<!\\p{L} )(?:key|hash)|(?<=\\p{L} )(?<afterWord>key|hash))");
// Put where the value begins: when the name is "key" or "hash" after a word, the value (perhaps
// quoted) holds a digit.
const QString kProseKeyValue = QStringLiteral(R"re((?(<afterWord>)(?=["']?+[^\s"']*?\d)))re");

// A double-quoted text with backslash escapes.
const QString kQuoted = QStringLiteral(R"re("(?:[^"\\]|\\.)*+")re");
// One character of a value that runs up to the next separator: an escaped character, or any but
// a blank, a separator or a quote. Closing brackets, ")" among them, belong to the value wherever
// more of it follows ("])x", "a])x"); at its end "}" and "]" close the structure that holds the
// value (and alone, the structure around an empty value). A "?" that starts another parameter
// ("?name=") ends it.
const QString kRunCharacter = QStringLiteral(R"re((?:\\.|(?!\?[A-Za-z0-9_.-]++=)[^\s&;"',}\]\\]|[}\]][)}\]]*+(?=[^\s&;,"')}\]])))re");
// A value that runs up to the next separator.
const QString kRun = QStringLiteral("%1++").arg(kRunCharacter);
// A value: a quoted text, a JSON array or object, or a run of characters, in each case with the
// run that follows it up to a separator ("ab"cd is one value).
const QString kValue =
    QStringLiteral(
        R"re((?:(?:(?<array>\[(?:[^\[\]"]++|%1|(?&array))*+\])|(?<object>\{(?:[^{}"]++|%1|(?&object))*+\})|%1|'[^']*+')%2*+|%3))re")
        .arg(kQuoted, kRunCharacter, kRun);
// A parenthesised list as QDebug writes containers: "(QVariant(QString, \"a\"), ...)".
const QString kParenthesised = QStringLiteral(R"re((?<list>\((?:[^()"]++|%1|(?&list))*+\)))re").arg(kQuoted);

// An ordinary word: letters only, in lower case or capitalised or all capitals, perhaps followed by
// punctuation. Tokens, keys, tickets and hashes are generated and do not look like one, so a name
// followed by one is text ("token expired."); only a password may be one.
const QString kOrdinaryWord = QStringLiteral(R"re((?-i:\p{Lu}?\p{Ll}{1,24}|\p{Lu}{1,24})[.,;:!?)]*+(?!\S))re");
// A sentence that a colon introduces: a word in lower case (or capitalised) and, on the same line,
// another word ("setMerchantIdFromJwt: the token is not a readable JWT").
const QString kClause = QStringLiteral(R"re((?-i:\p{Lu}?\p{Ll}{1,24})[,;:]?+[ \t]++\p{L})re");

const QRegularExpression::PatternOptions kOptions = QRegularExpression::CaseInsensitiveOption;

// Names that are secrets only as query or form parameters: an OAuth authorization code ("code" in
// a JSON error object is the error's code and stays readable) and the OAuth state, which is all a
// loopback redirect needs to be taken as the sign-in's own.
const QString kSecretParameterNames = QStringLiteral("code|state");

QString unescaped(const QString &content)
{
    QString result;
    result.reserve(content.size());
    for (int i = 0; i < content.size(); ++i) {
        const QChar c = content.at(i);
        if (c != QLatin1Char('\\') || i + 1 == content.size()) {
            result += c;
            continue;
        }
        const QChar next = content.at(++i);
        switch (next.unicode()) {
        case 'n':
            result += QLatin1Char('\n');
            break;
        case 'r':
            result += QLatin1Char('\r');
            break;
        case 't':
            result += QLatin1Char('\t');
            break;
        case 'u': {
            bool ok = false;
            const ushort code = i + 4 < content.size() ? content.midRef(i + 1, 4).toUShort(&ok, 16) : 0;
            if (ok) {
                result += QChar(code);
                i += 4;
            } else {
                result += c;
                result += next;
            }
            break;
        }
        case '"':
        case '\\':
            result += next;
            break;
        default: // an escape this function does not know stays as it is
            result += c;
            result += next;
        }
    }
    return result;
}

QString escaped(const QString &text)
{
    QString result;
    result.reserve(text.size() + text.size() / 4);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"':
        case '\\':
            result += QLatin1Char('\\');
            result += c;
            break;
        case '\n':
            result += QLatin1String("\\n");
            break;
        case '\r':
            result += QLatin1String("\\r");
            break;
        case '\t':
            result += QLatin1String("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                result += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                result += c;
        }
    }
    return result;
}

// Quoted texts that hold escaped quotes (JSON streamed by QDebug, JSON inside a JSON string) are
// masked in their unescaped form, then escaped again; the others stay as they are.
QString redactEscapedTexts(const QString &text)
{
    if (!text.contains(QLatin1String("\\\"")))
        return text;
    QString result;
    int done = 0;
    int at = text.indexOf(QLatin1Char('"'));
    while (at >= 0) {
        int end = at + 1;
        bool hasEscapedQuote = false;
        while (end < text.size() && text.at(end) != QLatin1Char('"')) {
            if (text.at(end) == QLatin1Char('\\') && end + 1 < text.size()) {
                hasEscapedQuote = hasEscapedQuote || text.at(end + 1) == QLatin1Char('"');
                ++end;
            }
            ++end;
        }
        if (end >= text.size())
            break; // no closing quote: no later quote has one either
        if (hasEscapedQuote) {
            const QString content = unescaped(text.mid(at + 1, end - at - 1));
            const QString masked = redactSecrets(content);
            if (masked != content) {
                result += text.midRef(done, at + 1 - done);
                result += escaped(masked);
                done = end;
            }
        }
        at = text.indexOf(QLatin1Char('"'), end + 1);
    }
    if (done == 0)
        return text;
    result += text.midRef(done);
    return result;
}

} // namespace

QString redactSecrets(const QString &text)
{
    static const QString name = kName.arg(kSecretEnding);
    static const QString textName = kTextName.arg(kSecretEnding);
    // A value, or names repeated before it ("password=password=x"), which are part of it; those may
    // end the text, so that a text of many names is matched once rather than tried at each name.
    static const auto valueAfterNames = [](const QString &value) {
        return QStringLiteral(R"re((?<names>(?:%1\s*+(?:=|:(?![:/]))\s*+)++)?+(?:%2|(?(<names>)|(*FAIL))))re").arg(name, value);
    };
    static const QRegularExpression bearer(QStringLiteral("\\b(Bearer|Basic)\\s+[A-Za-z0-9._~+/=-]+"), kOptions);
    static const QRegularExpression jwt(QStringLiteral("\\beyJ[A-Za-z0-9_-]{4,}\\.[A-Za-z0-9_-]{4,}\\.[A-Za-z0-9_-]*"));
    // "name": value (JSON; strings, numbers, literals, arrays and objects alike)
    static const QRegularExpression json(QStringLiteral("(\"%1\"\\s*:\\s*)%2").arg(name, valueAfterNames(kValue)), kOptions);
    // name=value, name = value (query strings, form bodies, cookies, settings)
    static const QRegularExpression assignment(QStringLiteral("(%1\\s*=\\s*)%2").arg(name, valueAfterNames(kValue)), kOptions);
    // password=value, password: value in text (not in a query or a form body, whose values hold
    // no blanks) when the value is an ordinary word: it may be the first word of a phrase, and the
    // words that follow it on the line are masked with it, up to a separator or the next
    // name=value. A value that is not a word is one item, and a name repeated before the value is
    // part of it (the rules below).
    static const QRegularExpression phrase(
        QStringLiteral(R"re(((?<![?&;/])(?<![A-Za-z0-9_.-])[A-Za-z0-9_.-]*?(?:%1)\s*+(?:=|:(?![:/]))\s*+)(?![^\s=:]*+\s*+[=:])(?=%3)%2(?:[ \t]++(?![^\s=:]*+[=:])%2)*+)re")
            .arg(kPasswordEnding, kRun, kOrdinaryWord),
        kOptions);
    // name=value for names that are secrets only as query or form parameters
    static const QRegularExpression parameter(
        QStringLiteral("((?<![A-Za-z0-9_.-])(?:%1)=)[^&\\s;\"',]+").arg(kSecretParameterNames), kOptions);
    // name: value (headers, plain text); not "::" or "://"; not a sentence, unless after a password
    // name (above)
    static const QRegularExpression colon(
        QStringLiteral("(%1\\s*:(?![:/])\\s*)%4(?!%3)%2").arg(textName, valueAfterNames(kValue), kClause, kProseKeyValue),
        kOptions);
    // /name/value in a URL path
    static const QRegularExpression segment(
        QStringLiteral("(/[A-Za-z0-9_.-]*?(?:%1)/)[^/?#\\s]+").arg(kSecretSegmentEnding), kOptions);
    // ("name", QVariant(Type, value)) of a QVariantMap or QVariantHash streamed to the log, the
    // value also a list or a map; ("name", (...)) of a map whose values are lists
    static const QRegularExpression variant(
        QStringLiteral(R"re(("%1",\s*)(?:(QVariant\([^,()]*,\s*)(?:%2|\w*%3|[^()]*)|\w*(?&list)))re")
            .arg(name, kQuoted, kParenthesised),
        kOptions);
    // ("name",value) of a pair streamed to the log (QPair, std::pair), the value a number or a word
    static const QRegularExpression pair(QStringLiteral(R"re(("%1",\s*)(?!\w*\()[^\s"'(),]++)re").arg(name), kOptions);
    // name "value", "name" "value", ("name", "value"), ("name","value"): a name and its value
    // streamed as two items, apart by any blanks
    static const QRegularExpression items(
        QStringLiteral("(%1\"?(?:,\\s*|\\s+))%2\"(?:[^\"\\\\]|\\\\.)*\"").arg(textName, kProseKeyValue), kOptions);
    // name value, streamed as two items without quotes, apart by any blanks, when the value is not
    // an ordinary word. Found from the blank back to the name, which is much quicker than trying a
    // name at every place: first the name's last letter, then the value, then the whole name.
    static const QString lastLetters = [] {
        QString letters = QStringLiteral("yh"); // key, hash
        for (const QString &ending : kSecretEnding.split(QLatin1Char('|'))) {
            if (!letters.contains(ending.back()))
                letters += ending.back();
        }
        return letters;
    }();
    static const QString nameBeforeBlank = [] {
        // Each name and a blank of fixed length, as a look-behind needs: "access[_ -]?key" gives four.
        static const QString separator = QStringLiteral("[_ -]?");
        QStringList names;
        for (const QString &ending : kSecretEnding.split(QLatin1Char('|'))) {
            if (ending.contains(separator)) {
                for (const char *replacement : {"_", "-", " ", ""})
                    names << QString(ending).replace(separator, QLatin1String(replacement));
            } else {
                names << ending;
            }
        }
        // "key" and "hash" alone as in kTextName: not after a word of a sentence
        names << QStringLiteral("(?<![A-Za-z0-9_.-])(?<!\\p{L} )key") << QStringLiteral("(?<![A-Za-z0-9_.-])(?<!\\p{L} )hash");
        return names.join(QLatin1String("\\s|")) + QLatin1String("\\s");
    }();
    static const QRegularExpression unquotedItems(
        QStringLiteral(R"re((?<=[%1])(?=\s++(?=\S*?[\p{L}\p{N}])(?!["'(\[{<=:])(?!%3))(\s(?:(?<=%2)|(?<=\p{L} key\s|\p{L} hash\s)(?=\s*+\S*?\d))\s*+)\S++)re")
            .arg(lastLetters, nameBeforeBlank, kOrdinaryWord),
        kOptions);
    // password value, streamed as two items without quotes, when the two make up a whole line or a
    // tab-separated field ("password sunshine", "password\tsunshine"): a password may be an
    // ordinary word. Inside a sentence the word after the name is text ("password too short",
    // "The password manager is not available").
    static const QRegularExpression passwordField(
        QStringLiteral(R"re((?m)((?:^|\t)[ \t]*+[A-Za-z0-9_.-]*?(?:%1)\s++)(?!["'(\[{<=:])\S++(?=[ \t]*+\r?$|\t))re")
            .arg(kPasswordEnding),
        kOptions);
    // name%3Dvalue inside a percent-encoded parameter (also encoded twice, %253D), up to the
    // encoded "&"; "code", "state" and "hash" count there too, after an encoded "?", "&" or "/"
    static const QRegularExpression encoded(
        QStringLiteral("((?:%(?:25)?(?:3F|26|2F|3B)(?:code|state|hash)|%1)%(?:25)?3D)(?:(?!%(?:25)?26)[^&\\s;\"',}\\]#])+")
            .arg(name),
        kOptions);
    // The path of a loopback address handed to a login page as where to send the browser back:
    // whoever knows it can hand in a sign-in there.
    static const QRegularExpression loopbackPath(
        QStringLiteral(R"re(((?:login_url[=":\s]{1,4}https?://localhost:\d+/|localhost%(?:25)?3A\d+%(?:25)?2F))[^/?#&%\s"',;]+)re"),
        kOptions);
    // The user and password of a URL ("https://user:password@host/")
    static const QRegularExpression userInfo(QStringLiteral(R"re((\b[a-z][a-z0-9+.-]*://)[^\s/?#"'<>]*@)re"), kOptions);
    // Authorization header and friends: "Authorization: ...", "X-Sentry-Auth: ...", the rest of the line.
    static const QRegularExpression header(
        QStringLiteral("(\\b(?:authorization|x-sentry-auth|cookie)\\s*[:=]\\s*)[^\\r\\n]+"), kOptions);

    static const QString mask = QStringLiteral("\\1") + kMask;
    static const QString quotedMask = QStringLiteral("\\1\"") + kMask + QLatin1Char('"');
    static const QString bearerMask = QStringLiteral("\\1 ") + kMask;
    static const QString variantMask = QStringLiteral("\\1\\2\"") + kMask + QLatin1Char('"');
    static const QString userInfoMask = QStringLiteral("\\1") + kMask + QLatin1Char('@');

    // Each rule runs only when the text holds a character or word that its matches need: most
    // lines skip most rules.
    QString result = redactEscapedTexts(text);
    const auto has = [&result](const char *word) { return result.contains(QLatin1String(word), Qt::CaseInsensitive); };
    const bool quotes = result.contains(QLatin1Char('"'));
    const bool password = has("passw");
    if (has("auth") || has("cookie"))
        result.replace(header, mask);
    if (has("bearer") || has("basic"))
        result.replace(bearer, bearerMask);
    if (quotes) {
        result.replace(json, quotedMask);
        result.replace(variant, variantMask);
        result.replace(pair, quotedMask);
        result.replace(items, quotedMask);
    }
    if (result.contains(QLatin1Char('%')))
        result.replace(encoded, mask);
    if (has("localhost"))
        result.replace(loopbackPath, mask);
    if (result.contains(QLatin1Char('@')) && result.contains(QLatin1String("://")))
        result.replace(userInfo, userInfoMask);
    if (password && (result.contains(QLatin1Char('=')) || result.contains(QLatin1Char(':'))))
        result.replace(phrase, mask);
    if (result.contains(QLatin1Char('='))) {
        result.replace(assignment, mask);
        if (has("code") || has("state"))
            result.replace(parameter, mask);
    }
    if (result.contains(QLatin1Char(':')))
        result.replace(colon, mask);
    result.replace(unquotedItems, mask);
    if (password)
        result.replace(passwordField, mask);
    if (result.contains(QLatin1Char('/')))
        result.replace(segment, mask);
    if (result.contains(QLatin1String("eyJ")))
        result.replace(jwt, kMask);
    return result;
}

} // namespace VantelSDK
