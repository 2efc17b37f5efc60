#pragma once

#include "vantelsteam_export.h"

#include <QMetaType>
#include <QObject>
#include <QString>

namespace VantelSDK {

// The outcome of a `VantelSteam` operation: a code and its message.
struct VANTELSTEAM_EXPORT VantelSteamError
{
    Q_GADGET
    Q_PROPERTY(int code MEMBER code)
    Q_PROPERTY(QString message MEMBER message)

public:
    int code = 0;
    QString message;
};

} // namespace VantelSDK

Q_DECLARE_METATYPE(VantelSDK::VantelSteamError)
