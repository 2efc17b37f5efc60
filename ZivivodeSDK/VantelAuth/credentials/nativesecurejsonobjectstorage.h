#pragma once

#include "credentials/isecurejsonobjectstorage.h"
#include "vantelauth_export.h"

#include <QString>

namespace VantelSDK {

// A JSON object saved as the secret of one credential target (with an empty user name), written
// as indented JSON.
class VANTELAUTH_EXPORT NativeSecureJsonObjectStorage : public ISecureJsonObjectStorage
{
public:
    explicit NativeSecureJsonObjectStorage(const QString &key);

    bool save(const QJsonObject &object) override;
    // A missing credential, a secret that is not JSON or JSON that is not an object: empty.
    QJsonObject read() override;
    void remove() override;

    // The secret that holds `object`, and the object a secret holds (empty when it holds none).
    static QString secretOf(const QJsonObject &object);
    static QJsonObject objectOf(const QString &secret);

protected:
    // The credential target.
    virtual QString storageKey() const;

private:
    QString m_key;
};

} // namespace VantelSDK
