#include "testjwt.h"

#include <QJsonDocument>
#include <QMessageAuthenticationCode>

namespace ZivivodeTest {

namespace {

QByteArray part(const QByteArray &bytes)
{
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

QByteArray signature(const QByteArray &signingInput, const QByteArray &secret)
{
    return part(QMessageAuthenticationCode::hash(signingInput, secret, QCryptographicHash::Sha256));
}

} // namespace

QString mintJwt(const QJsonObject &claims, const QByteArray &secret)
{
    const QJsonObject header{{QStringLiteral("alg"), QStringLiteral("HS256")}, {QStringLiteral("typ"), QStringLiteral("JWT")}};
    const QByteArray signingInput = part(QJsonDocument(header).toJson(QJsonDocument::Compact)) + '.'
        + part(QJsonDocument(claims).toJson(QJsonDocument::Compact));
    return QString::fromLatin1(signingInput + '.' + signature(signingInput, secret));
}

bool isMintedJwt(const QString &jwt, const QByteArray &secret)
{
    const QByteArray token = jwt.toLatin1();
    const int lastDot = token.lastIndexOf('.');
    if (token.count('.') != 2 || lastDot < 0)
        return false;
    return token.mid(lastDot + 1) == signature(token.left(lastDot), secret);
}

} // namespace ZivivodeTest
