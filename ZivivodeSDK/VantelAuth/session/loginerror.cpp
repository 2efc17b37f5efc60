/*
 * Maps the login API's text codes to enum values through a fixed table, and makes the error types
 * known to Qt's metatype system.
 */
#include "loginerror.h"

#include <QHash>

namespace VantelSDK {

LoginError::Error LoginError::QStringToLoginError(const QString &code)
{
    static const QHash<QString, Error> codes = {
        {QString(), NoError},
        {QStringLiteral("010-007"), IncorrectCaptcha},
        {QStringLiteral("003-001"), WrongUsernameOrPassword},
        {QStringLiteral("003-007"), EmailNotConfirmed},
        {QStringLiteral("003-021"), AuthDisabledForthisLogin},
        {QStringLiteral("002-040"), UserBanned},
    };
    // Codes match whole: "003-007" gives EmailNotConfirmed, while "003-7" falls through to
    // UnknownError.
    return codes.value(code.isEmpty() ? QString() : code, UnknownError);
}

void LoginError::registerMetaTypes()
{
    // The static's initialiser runs at the first call only.
    static const bool registered = [] {
        qRegisterMetaType<LoginError::Error>("VantelSDK::LoginError::Error");
        qRegisterMetaType<LoginError>("VantelSDK::LoginError");
        return true;
    }();
    Q_UNUSED(registered)
}

} // namespace VantelSDK
