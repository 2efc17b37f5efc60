#pragma once

#include "vantelcommerce_export.h"

#include <QMetaType>
#include <QObject>
#include <QString>

namespace VantelSDK {

// The outcome of a store operation: a code and, on failure, a text for the log.
class VANTELCOMMERCE_EXPORT CommerceError
{
    Q_GADGET
    Q_PROPERTY(Error code MEMBER code)
    Q_PROPERTY(QString message MEMBER message)

public:
    enum Error {
        NoError = 0,
        FailedStoreToken = 1,
        FailedGameKeyToken = 2,
        // Either stage.
        FailedPurchaseToken = 3,
        // Either stage.
        FailedVirtualItems = 4,
        FailedAccessInfo = 5,
        // A start was refused: an operation of the same kind is running.
        OperationInProgress = 6,
    };
    Q_ENUM(Error)

    CommerceError() = default;
    CommerceError(Error code, QString message = QString());

    static CommerceError errNoError();

    bool operator==(const CommerceError &other) const { return code == other.code && message == other.message; }

    Error code = NoError;
    QString message;
};

} // namespace VantelSDK

Q_DECLARE_METATYPE(VantelSDK::CommerceError)
Q_DECLARE_METATYPE(VantelSDK::CommerceError::Error)
