#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QString>

// Reads the claims of a compact JSON web token: header and payload decoded from base64url (or,
// failing that, taken as plain JSON text), an HMAC algorithm of the HS family in the header. It
// never signs and never checks a signature: trust in a token comes from where it was received.
// Not exported: each deliverable that reads tokens compiles this source into itself.
class QJsonWebToken
{
public:
    // Algorithm "HS256", header {"typ": "JWT", "alg": "HS256"}, an empty object as payload.
    QJsonWebToken();

    // Reads a compact token "header.payload.signature" into this object. On failure the object
    // keeps its previous contents and false is returned.
    bool parseToken(const QString &token);

    QJsonDocument payloadDocument() const { return m_payload; }
    QJsonDocument headerDocument() const { return m_header; }
    QByteArray signature() const { return m_signature; }
    QString algorithmName() const { return m_algorithm; }

    // Stores a supported name and rebuilds the header for it; an unsupported one changes nothing.
    bool setAlgorithmName(const QString &name);
    // "HS256", "HS384" or "HS512", in any letter case.
    static bool isSupportedAlgorithm(const QString &name);

    // The header from JSON text: an object whose "alg" is supported.
    bool parseHeaderText(const QString &json);
    // The payload from JSON text: an object.
    bool parsePayloadText(const QString &json);

private:
    QJsonDocument m_header;
    QJsonDocument m_payload;
    QByteArray m_signature;
    QString m_algorithm;
};
