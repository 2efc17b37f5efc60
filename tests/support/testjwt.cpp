#include "testjwt.h"

#include <QJsonDocument>
#include <QMessageAuthenticationCode>

namespace ZivivodeTest {

QString mintJwt(const QJsonObject &claims, const QByteArray &secret)
{
    const auto part = [](const QByteArray &bytes) {
        return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    };
    const QJsonObject header{{QStringLiteral("alg"), QStringLiteral("HS256")}, {QStringLiteral("typ"), QStringLiteral("JWT")}};
    const QByteArray signingInput = part(QJsonDocument(header).toJson(QJsonDocument::Compact)) + '.'
        + part(QJsonDocument(claims).toJson(QJsonDocument::Compact));
    const QByteArray signature = QMessageAuthenticationCode::hash(signingInput, secret, QCryptographicHash::Sha256);
    return QString::fromLatin1(signingInput + '.' + part(signature));
}

} // namespace ZivivodeTest
