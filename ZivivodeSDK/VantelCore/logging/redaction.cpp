#include "redaction.h"

#include <QRegularExpression>

namespace VantelSDK {

namespace {

const QString kMask = QStringLiteral("***");

// Names whose values are secrets, wherever they appear as key=value, "key": "value" or key: value.
const QString kSecretNames = QStringLiteral(
    "access_token|refresh_token|id_token|token|jwt|password|passwd|pass|session_ticket|sessionticket|ticket|access_key|hash|"
    "sz_token|secret|client_secret|secret_key|aws_secret_access_key|api_key|apikey|otp|code_verifier|"
    "x-amz-security-token|sentry_secret|sentry_key|key");

// Names that are secrets only as query or form parameters: an OAuth authorization code ("code" in
// a JSON error object is the error's code and stays readable).
const QString kSecretParameterNames = QStringLiteral("code");

} // namespace

QString redactSecrets(const QString &text)
{
    static const QRegularExpression bearer(
        QStringLiteral("\\b(Bearer|Basic)\\s+[A-Za-z0-9._~+/=-]+"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression jwt(
        QStringLiteral("\\beyJ[A-Za-z0-9_-]{4,}\\.[A-Za-z0-9_-]{4,}\\.[A-Za-z0-9_-]*"));
    // "name": "value" (JSON)
    static const QRegularExpression json(
        QStringLiteral("(\"(?:%1)\"\\s*:\\s*)\"(?:[^\"\\\\]|\\\\.)*\"").arg(kSecretNames),
        QRegularExpression::CaseInsensitiveOption);
    // name=value (query strings, form bodies, cookies)
    static const QRegularExpression param(
        QStringLiteral("(\\b(?:%1|%2)=)[^&\\s;\"',]+").arg(kSecretNames, kSecretParameterNames),
        QRegularExpression::CaseInsensitiveOption);
    // Authorization header and friends: "Authorization: ...", "X-Sentry-Auth: ..."
    static const QRegularExpression header(
        QStringLiteral("(\\b(?:authorization|x-sentry-auth|cookie)\\s*[:=]\\s*)[^\\r\\n]+"),
        QRegularExpression::CaseInsensitiveOption);

    QString result = text;
    result.replace(header, QStringLiteral("\\1") + kMask);
    result.replace(bearer, QStringLiteral("\\1 ") + kMask);
    result.replace(json, QStringLiteral("\\1\"") + kMask + QLatin1Char('"'));
    result.replace(param, QStringLiteral("\\1") + kMask);
    result.replace(jwt, kMask);
    return result;
}

} // namespace VantelSDK
