#pragma once

#include "vantelcore_export.h"

#include <QMetaEnum>
#include <QString>

#include <type_traits>

class QIODevice;

namespace VantelSDK {

// An error as the log writes it, whatever the user's language: the name of its code and Qt's
// description in English, "ConnectionRefusedError (Connection refused)". Qt describes errors in
// the interface language (errorString()); the screen shows that description as it is.
VANTELCORE_EXPORT QString loggedError(const char *codeName, const QString &description);

// The error of a network reply, a file, a socket or a process (by its code), or of any other
// device (its description alone). Empty for none.
VANTELCORE_EXPORT QString loggedError(const QIODevice *device);

// An error of a code that Qt's meta-object system names (QNetworkReply::NetworkError,
// QAbstractSocket::SocketError, QProcess::ProcessError, ...).
template <typename Enum, typename = std::enable_if_t<std::is_enum<Enum>::value>>
QString loggedError(Enum code, const QString &description)
{
    return loggedError(QMetaEnum::fromType<Enum>().valueToKey(int(code)), description);
}

} // namespace VantelSDK
