#include "redaction.h"

#include <QRegularExpression>

namespace VantelSDK {

namespace {

const QString kMask = QStringLiteral("***");

// A name whose value is a secret: any identifier that ends in one of these words, letter case
// ignored, so that "accessToken", "X-Amz-Security-Token", "new_password" and "db_password" count
// as well as "token" and "password".
const QString kSecretEnding = QStringLiteral(
    "token|passwd|password|pass|ticket|secret|access_?key|api_?key|secret_?key|sentry_key|otp|jwt|code_verifier");
// Names of URL path segments followed by a secret segment ("/by_access_key/<key>/", "/otp/<code>").
const QString kSecretSegmentEnding = QStringLiteral("access_?key|api_?key|secret_?key|sentry_key|otp|passw(?:or)?d|secret|ticket");

// The whole name: it starts where no name character precedes it. A name of just "key" holds a
// game key, one of just "hash" a signed sign-in value.
const QString kName = QStringLiteral("(?<![A-Za-z0-9_.-])(?:[A-Za-z0-9_.-]*?(?:%1)|key|hash)");
// A value: quoted (JSON, cookies) or a run up to the next separator.
const QString kValue = QStringLiteral("(?:\"(?:[^\"\\\\]|\\\\.)*\"|'[^']*'|[^\\s&;\"',}\\]]+)");

const QRegularExpression::PatternOptions kOptions = QRegularExpression::CaseInsensitiveOption;

// Names that are secrets only as query or form parameters: an OAuth authorization code ("code" in
// a JSON error object is the error's code and stays readable).
const QString kSecretParameterNames = QStringLiteral("code");

} // namespace

QString redactSecrets(const QString &text)
{
    static const QString name = kName.arg(kSecretEnding);
    static const QRegularExpression bearer(QStringLiteral("\\b(Bearer|Basic)\\s+[A-Za-z0-9._~+/=-]+"), kOptions);
    static const QRegularExpression jwt(QStringLiteral("\\beyJ[A-Za-z0-9_-]{4,}\\.[A-Za-z0-9_-]{4,}\\.[A-Za-z0-9_-]*"));
    // "name": value (JSON; strings, numbers and literals alike)
    static const QRegularExpression json(QStringLiteral("(\"%1\"\\s*:\\s*)%2").arg(name, kValue), kOptions);
    // name=value, name = value (query strings, form bodies, cookies, settings)
    static const QRegularExpression assignment(QStringLiteral("(%1\\s*=\\s*)%2").arg(name, kValue), kOptions);
    // name=value for names that are secrets only as query or form parameters
    static const QRegularExpression parameter(
        QStringLiteral("((?<![A-Za-z0-9_.-])(?:%1)=)[^&\\s;\"',]+").arg(kSecretParameterNames), kOptions);
    // name: value (headers, plain text); not "::" or "://"
    static const QRegularExpression colon(QStringLiteral("(%1\\s*:(?![:/])\\s*)%2").arg(name, kValue), kOptions);
    // /name/value in a URL path
    static const QRegularExpression segment(
        QStringLiteral("(/[A-Za-z0-9_.-]*?(?:%1)/)[^/?#\\s]+").arg(kSecretSegmentEnding), kOptions);
    // ("name", QVariant(Type, value)): a QVariantMap or QVariantHash streamed to the log
    static const QRegularExpression variant(
        QStringLiteral("(\"%1\",\\s*QVariant\\([^,()]*,\\s*)(?:\"(?:[^\"\\\\]|\\\\.)*\"|[^()]*)").arg(name), kOptions);
    // name "value", "name" "value", ("name", "value"): a name and its value streamed as two items
    static const QRegularExpression items(
        QStringLiteral("(%1\"?,?[ \\t]+)\"(?:[^\"\\\\]|\\\\.)*\"").arg(name), kOptions);
    // name%3Dvalue inside a percent-encoded parameter (also encoded twice, %253D), up to the
    // encoded "&"; "code" and "hash" count there too, after an encoded "?", "&" or "/"
    static const QRegularExpression encoded(
        QStringLiteral("((?:%(?:25)?(?:3F|26|2F|3B)(?:code|hash)|%1)%(?:25)?3D)(?:(?!%(?:25)?26)[^&\\s;\"',}\\]#])+")
            .arg(name),
        kOptions);
    // Authorization header and friends: "Authorization: ...", "X-Sentry-Auth: ...", the rest of the line.
    static const QRegularExpression header(
        QStringLiteral("(\\b(?:authorization|x-sentry-auth|cookie)\\s*[:=]\\s*)[^\\r\\n]+"), kOptions);

    QString result = text;
    result.replace(header, QStringLiteral("\\1") + kMask);
    result.replace(bearer, QStringLiteral("\\1 ") + kMask);
    result.replace(json, QStringLiteral("\\1\"") + kMask + QLatin1Char('"'));
    result.replace(variant, QStringLiteral("\\1\"") + kMask + QLatin1Char('"'));
    result.replace(items, QStringLiteral("\\1\"") + kMask + QLatin1Char('"'));
    result.replace(encoded, QStringLiteral("\\1") + kMask);
    result.replace(assignment, QStringLiteral("\\1") + kMask);
    result.replace(parameter, QStringLiteral("\\1") + kMask);
    result.replace(colon, QStringLiteral("\\1") + kMask);
    result.replace(segment, QStringLiteral("\\1") + kMask);
    result.replace(jwt, kMask);
    return result;
}

} // namespace VantelSDK
