#include "logging/loggederror.h"

#include "logging/sourcetexts.h"

#include <QAbstractSocket>
#include <QFileDevice>
#include <QNetworkReply>
#include <QProcess>

namespace VantelSDK {

namespace {

// QFileDevice::FileError has no meta-object names.
const char *fileErrorName(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::NoError: return "NoError";
    case QFileDevice::ReadError: return "ReadError";
    case QFileDevice::WriteError: return "WriteError";
    case QFileDevice::FatalError: return "FatalError";
    case QFileDevice::ResourceError: return "ResourceError";
    case QFileDevice::OpenError: return "OpenError";
    case QFileDevice::AbortError: return "AbortError";
    case QFileDevice::TimeOutError: return "TimeOutError";
    case QFileDevice::UnspecifiedError: return "UnspecifiedError";
    case QFileDevice::RemoveError: return "RemoveError";
    case QFileDevice::RenameError: return "RenameError";
    case QFileDevice::PositionError: return "PositionError";
    case QFileDevice::ResizeError: return "ResizeError";
    case QFileDevice::PermissionsError: return "PermissionsError";
    case QFileDevice::CopyError: return "CopyError";
    }
    return nullptr;
}

} // namespace

QString loggedError(const char *codeName, const QString &description)
{
    // Qt's descriptions come from its catalogs through source-text translators: put back.
    const QString english = sourceText(description);
    if (!codeName || !*codeName)
        return english;
    if (english.isEmpty())
        return QString::fromLatin1(codeName);
    return QString::fromLatin1(codeName) + QStringLiteral(" (") + english + QLatin1Char(')');
}

QString loggedError(const QIODevice *device)
{
    if (!device)
        return QString();
    const QString description = device->errorString();
    // Without a code the description stands alone.
    if (const auto *reply = qobject_cast<const QNetworkReply *>(device))
        return loggedError(reply->error() == QNetworkReply::NoError ? nullptr : QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error()),
                           description);
    if (const auto *file = qobject_cast<const QFileDevice *>(device))
        return loggedError(file->error() == QFileDevice::NoError ? nullptr : fileErrorName(file->error()), description);
    if (const auto *socket = qobject_cast<const QAbstractSocket *>(device))
        return loggedError(socket->error(), description);
    if (const auto *process = qobject_cast<const QProcess *>(device))
        return loggedError(process->error(), description);
    return loggedError(nullptr, description);
}

} // namespace VantelSDK
