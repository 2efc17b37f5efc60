#pragma once

#include "vantelauth_export.h"

#include <QMetaType>
#include <QObject>
#include <QString>

namespace VantelSDK {

// The error value of every session kind, and the mapping of the login API's error codes to it.
class VANTELAUTH_EXPORT LoginError
{
    Q_GADGET

public:
    enum Error {
        NoError = 0,
        IncorrectCaptcha = 1,
        WrongUsernameOrPassword = 2,
        EmailNotConfirmed = 3,
        AuthDisabledForthisLogin = 4,
        UserBanned = 5,
        FailedAuthViaSavedAccount = 6,
        DravoIsNotExecuted = 7,
        SteamIsNotExecuted = 8,
        JwtIsInvalid = 9,
        PlayfabTokenIsEmpty = 10,
        PlayfabAuthError = 11,
        SocialPrividerNotChosen = 12,
        SessionTimeout = 13,
        TimeoutError = 14,
        NetworkError = 15,
        UnknownError = 16,
        Unused = 17,
    };
    Q_ENUM(Error)

    LoginError() = default;
    LoginError(Error code) : m_code(code) {}

    Error code() const { return m_code; }
    bool operator==(const LoginError &other) const { return m_code == other.m_code; }

    // The value of a login API error code: "" NoError, "010-007" IncorrectCaptcha, "003-001"
    // WrongUsernameOrPassword, "003-007" EmailNotConfirmed, "003-021" AuthDisabledForthisLogin,
    // "002-040" UserBanned, anything else UnknownError.
    static Error QStringToLoginError(const QString &code);

    // Registers the metatypes "VantelSDK::LoginError::Error" and "VantelSDK::LoginError" once.
    static void registerMetaTypes();

private:
    Error m_code = Unused;
};

} // namespace VantelSDK

Q_DECLARE_METATYPE(VantelSDK::LoginError)
Q_DECLARE_METATYPE(VantelSDK::LoginError::Error)
