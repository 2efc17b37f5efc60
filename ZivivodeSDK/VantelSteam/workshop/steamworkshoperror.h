#pragma once

#include "vantelsteam_export.h"

#include <QMetaType>
#include <QObject>
#include <QString>

namespace VantelSDK {

// The outcome of a Workshop operation: 0 and an empty message for none, otherwise one of the
// codes of `SteamWorkshop` with its message.
struct VANTELSTEAM_EXPORT SteamWorkshopError
{
    Q_GADGET
    Q_PROPERTY(int code MEMBER code)
    Q_PROPERTY(QString message MEMBER message)

public:
    enum Code {
        NoError = 0,
        RequestNotCreated = 1, // also: a single-item request not sent
        RequestNotSent = 2,
        QueryFailed = 3,
        SteamNotInitialized = 4,
    };

    int code = NoError;
    QString message;
};

} // namespace VantelSDK

Q_DECLARE_METATYPE(VantelSDK::SteamWorkshopError)
