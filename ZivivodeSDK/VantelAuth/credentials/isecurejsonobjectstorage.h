#pragma once

#include "vantelauth_export.h"

#include <QJsonObject>

// A JSON object kept in secure storage.
class VANTELAUTH_EXPORT ISecureJsonObjectStorage
{
public:
    virtual ~ISecureJsonObjectStorage();

    virtual bool save(const QJsonObject &object) = 0;
    // An empty object when nothing readable is stored.
    virtual QJsonObject read() = 0;
    virtual void remove() = 0;
};
