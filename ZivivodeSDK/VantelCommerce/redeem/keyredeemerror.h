#pragma once

#include "vantelcommerce_export.h"

#include <QMetaType>
#include <QObject>
#include <QString>

namespace VantelSDK {

// The outcome of a key redemption; the QML tells the user the outcome by `code`.
class VANTELCOMMERCE_EXPORT KeyRedeemError
{
    Q_GADGET
    Q_PROPERTY(Error code MEMBER code)
    Q_PROPERTY(QString message MEMBER message)

public:
    enum Error {
        NoError = 0,
        NetworkError = 1,
        NoPacks = 2,
        AuthInfoInvalid = 3,
        KeyInvalid = 4,
        FailedRedeemKey = 5,
        OperationInProgress = 6,
        UnknownError = 7,
        KeyAlreadyActivated = 8,
    };
    Q_ENUM(Error)

    KeyRedeemError() = default;
    KeyRedeemError(Error code, QString message = QString());

    bool operator==(const KeyRedeemError &other) const { return code == other.code && message == other.message; }

    // Registers "VantelSDK::KeyRedeemError" and "VantelSDK::KeyRedeemError::Error" once.
    static void registerMetaTypes();

    Error code = UnknownError;
    QString message;
};

} // namespace VantelSDK

Q_DECLARE_METATYPE(VantelSDK::KeyRedeemError)
Q_DECLARE_METATYPE(VantelSDK::KeyRedeemError::Error)
