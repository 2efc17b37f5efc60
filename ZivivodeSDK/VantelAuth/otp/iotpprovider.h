#pragma once

#include "vantelauth_export.h"

#include <QObject>
#include <QString>

// Where a one-time password left for the launcher is read from and removed.
class VANTELAUTH_EXPORT IOtpProvider : public QObject
{
    Q_OBJECT

public:
    explicit IOtpProvider(QObject *parent = nullptr);

    virtual QString read() const = 0;
    virtual void remove() = 0;
};
