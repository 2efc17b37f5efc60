#include "deeplinks/loginlink.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

namespace {

// Clocks of the issuer and of this machine may differ this much.
constexpr qint64 kClockSkewSecs = 60;
// Time claims beyond this many seconds from the epoch (in either direction) are refused: no real
// token carries them, and within it the claim converts exactly and the skew cannot overflow.
constexpr double kMaxClaimSecs = 9007199254740992.0; // 2^53

// The claim (a JSON number) as whole seconds; false when it lies outside the range above.
bool claimSeconds(const QJsonValue &value, qint64 *seconds)
{
    const double number = value.toDouble();
    if (!(number >= -kMaxClaimSecs && number <= kMaxClaimSecs))
        return false;
    *seconds = qint64(number);
    return true;
}

bool isBase64Url(const QString &part)
{
    if (part.isEmpty())
        return false;
    for (const QChar c : part) {
        const bool ok = (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') || c == QLatin1Char('_');
        if (!ok)
            return false;
    }
    // A base64 text never leaves a single character in its last group.
    return part.size() % 4 != 1;
}

QJsonObject decodeObject(const QString &part, bool *ok)
{
    const QByteArray bytes = QByteArray::fromBase64(part.toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    *ok = error.error == QJsonParseError::NoError && document.isObject();
    return document.object();
}

} // namespace

QString LoginLink::jwtFromLink(const QString &link, const QString &zivivodeProjectId, QString *error)
{
    const QString prefix = QStringLiteral("v") + zivivodeProjectId + QStringLiteral(":--login--");
    QString reason;
    QString jwt;
    if (zivivodeProjectId.isEmpty() || !link.startsWith(prefix)) {
        reason = QStringLiteral("not a login link of this launcher");
    } else {
        jwt = link.mid(prefix.size());
        reason = checkJwt(jwt, QDateTime::currentSecsSinceEpoch());
    }
    if (error)
        *error = reason;
    return reason.isEmpty() ? jwt : QString();
}

QString LoginLink::checkJwt(const QString &jwt, qint64 nowSecs)
{
    if (jwt.isEmpty())
        return QStringLiteral("no token");
    if (jwt.size() > kMaxJwtLength)
        return QStringLiteral("token too long");
    const QStringList parts = jwt.split(QLatin1Char('.'));
    if (parts.size() != 3)
        return QStringLiteral("not a signed token of three parts");
    for (const QString &part : parts) {
        if (!isBase64Url(part))
            return QStringLiteral("token part is not base64url");
    }

    bool ok = false;
    const QJsonObject header = decodeObject(parts.at(0), &ok);
    if (!ok)
        return QStringLiteral("token header is not a JSON object");
    const QString algorithm = header.value(QStringLiteral("alg")).toString();
    if (algorithm.isEmpty() || algorithm.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("token is not signed");
    const QJsonValue type = header.value(QStringLiteral("typ"));
    if (!type.isUndefined() && type.toString().compare(QLatin1String("JWT"), Qt::CaseInsensitive) != 0)
        return QStringLiteral("token type is not JWT");

    const QJsonObject payload = decodeObject(parts.at(1), &ok);
    if (!ok)
        return QStringLiteral("token payload is not a JSON object");
    const QJsonValue expires = payload.value(QStringLiteral("exp"));
    if (!expires.isUndefined()) {
        qint64 seconds = 0;
        if (!expires.isDouble())
            return QStringLiteral("token expiry is not a number");
        if (!claimSeconds(expires, &seconds))
            return QStringLiteral("token expiry is out of range");
        if (seconds + kClockSkewSecs <= nowSecs)
            return QStringLiteral("token has expired");
    }
    const QJsonValue notBefore = payload.value(QStringLiteral("nbf"));
    if (!notBefore.isUndefined()) {
        qint64 seconds = 0;
        if (!notBefore.isDouble())
            return QStringLiteral("token start is not a number");
        if (!claimSeconds(notBefore, &seconds))
            return QStringLiteral("token start is out of range");
        if (seconds - kClockSkewSecs > nowSecs)
            return QStringLiteral("token is not valid yet");
    }
    return QString();
}
