#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace ZivivodeTest {

// A compact JSON web token (HS256) whose payload is `claims`, signed with `secret`. The system
// reads tokens without checking signatures; the signature is real all the same.
QString mintJwt(const QJsonObject &claims, const QByteArray &secret = QByteArrayLiteral("zivivode-test-secret"));

// Whether `jwt` is a compact HS256 token signed with `secret` (one that mintJwt made).
bool isMintedJwt(const QString &jwt, const QByteArray &secret = QByteArrayLiteral("zivivode-test-secret"));

} // namespace ZivivodeTest
