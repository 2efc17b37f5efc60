/*
 * Keeps one JSON object as text in the secret of a credential, going through the blocking
 * credential helpers under storageKey. The two conversions are static, so code that queues its own
 * credential writes can produce and read the same text.
 */
#include "nativesecurejsonobjectstorage.h"

#include "credentials/credentials.h"

#include <QJsonDocument>

ISecureJsonObjectStorage::~ISecureJsonObjectStorage() = default;

namespace VantelSDK {

NativeSecureJsonObjectStorage::NativeSecureJsonObjectStorage(const QString &key)
    : m_key(key)
{
}

QString NativeSecureJsonObjectStorage::storageKey() const
{
    return m_key;
}

QString NativeSecureJsonObjectStorage::secretOf(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

QJsonObject NativeSecureJsonObjectStorage::objectOf(const QString &secret)
{
    // Text that does not parse gives a null document, whose object() is empty, as is that of an
    // array.
    return QJsonDocument::fromJson(secret.toUtf8()).object();
}

bool NativeSecureJsonObjectStorage::save(const QJsonObject &object)
{
    return writeCredential(storageKey(), QString(), secretOf(object));
}

QJsonObject NativeSecureJsonObjectStorage::read()
{
    return objectOf(readCredential(storageKey()).secret);
}

void NativeSecureJsonObjectStorage::remove()
{
    deleteCredential(storageKey());
}

} // namespace VantelSDK
