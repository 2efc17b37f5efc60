/*
 * Decodes a three-part token into header, payload and signature, without verifying the signature.
 * parseToken works on a second token object and copies the documents over through parseHeaderText
 * and parsePayloadText once both are accepted. The header's algorithm and m_algorithm change
 * together.
 */
#include "qjsonwebtoken.h"

#include <QJsonObject>
#include <QJsonParseError>
#include <QStringList>

namespace {

// A non-empty JSON object, or a null document.
QJsonDocument objectDocument(const QString &json)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    // Stricter than valid JSON: "{}" and "[1]" both parse, yet both give a null document here.
    if (error.error != QJsonParseError::NoError || document.isNull() || document.isEmpty() || !document.isObject())
        return QJsonDocument();
    return document;
}

QString fromBase64Url(const QString &part)
{
    return QString::fromUtf8(QByteArray::fromBase64(part.toLatin1(), QByteArray::Base64UrlEncoding));
}

} // namespace

QJsonWebToken::QJsonWebToken()
    : m_payload(QJsonObject())
{
    setAlgorithmName(QStringLiteral("HS256"));
}

bool QJsonWebToken::isSupportedAlgorithm(const QString &name)
{
    for (const char *supported : {"HS256", "HS384", "HS512"}) {
        if (name.compare(QLatin1String(supported), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool QJsonWebToken::setAlgorithmName(const QString &name)
{
    if (!isSupportedAlgorithm(name))
        return false;
    m_algorithm = name;
    // The name keeps its letter case: "hs256" is accepted and written to the header as "hs256".
    m_header = QJsonDocument(QJsonObject{{QStringLiteral("typ"), QStringLiteral("JWT")}, {QStringLiteral("alg"), name}});
    return true;
}

bool QJsonWebToken::parseHeaderText(const QString &json)
{
    const QJsonDocument document = objectDocument(json);
    if (document.isNull())
        return false;
    const QString algorithm = document.object().value(QStringLiteral("alg")).toString();
    if (!isSupportedAlgorithm(algorithm))
        return false;
    m_header = document;
    m_algorithm = algorithm;
    return true;
}

bool QJsonWebToken::parsePayloadText(const QString &json)
{
    const QJsonDocument document = objectDocument(json);
    if (document.isNull())
        return false;
    m_payload = document;
    return true;
}

bool QJsonWebToken::parseToken(const QString &token)
{
    const QStringList parts = token.split(QLatin1Char('.'));
    // Empty parts count: "a.b." has three parts and an empty signature, while "a.b" has two and is
    // refused.
    if (parts.size() != 3)
        return false;

    QJsonWebToken decoded;
    bool encoded = decoded.parseHeaderText(fromBase64Url(parts.at(0))) && decoded.parsePayloadText(fromBase64Url(parts.at(1)));
    if (!encoded) {
        // Starts afresh, as the header may have been accepted before the payload failed. Both
        // parts must share one form: an encoded header with a plain JSON payload fails both
        // attempts.
        decoded = QJsonWebToken();
        if (!decoded.parseHeaderText(parts.at(0)) || !decoded.parsePayloadText(parts.at(1)))
            return false;
    }

    // Both documents were accepted above, so these cannot fail.
    parseHeaderText(QString::fromUtf8(decoded.m_header.toJson(QJsonDocument::Indented)));
    parsePayloadText(QString::fromUtf8(decoded.m_payload.toJson(QJsonDocument::Indented)));
    // The signature follows the form of the other parts: decoded bytes for an encoded token, the
    // text itself as UTF-8 for a plain one.
    m_signature = encoded ? QByteArray::fromBase64(parts.at(2).toLatin1(), QByteArray::Base64UrlEncoding)
                          : parts.at(2).toUtf8();
    return true;
}
