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

bool NativeSecureJsonObjectStorage::save(const QJsonObject &object)
{
    return writeCredential(storageKey(), QString(), QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented)));
}

QJsonObject NativeSecureJsonObjectStorage::read()
{
    return QJsonDocument::fromJson(readCredential(storageKey()).secret.toUtf8()).object();
}

void NativeSecureJsonObjectStorage::remove()
{
    deleteCredential(storageKey());
}

} // namespace VantelSDK
