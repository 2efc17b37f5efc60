#pragma once

#include "vantelauth_export.h"

#include <QObject>
#include <QString>

namespace VantelSDK {

// Checks a JWT that came from outside the login flow; answers with `valid` or `invalid`.
class VANTELAUTH_EXPORT IJwtValidator : public QObject
{
    Q_OBJECT

public:
    explicit IJwtValidator(QObject *parent = nullptr);

signals:
    void valid();
    void invalid();

public slots:
    virtual void validate(QString jwt) = 0;
};

} // namespace VantelSDK
