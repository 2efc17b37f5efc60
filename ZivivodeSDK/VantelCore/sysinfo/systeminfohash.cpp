#include "systeminfohash.h"

#include "logging/loggederror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUuid>

namespace VantelSDK {

Q_LOGGING_CATEGORY(lcSystemInfoHash, "SystemInfoHash")

SystemInfoHash &SystemInfoHash::instance()
{
    static SystemInfoHash store(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                                + QStringLiteral("/sysInfoHash"));
    return store;
}

SystemInfoHash::SystemInfoHash(const QString &path)
    : m_path(path)
{
}

QString SystemInfoHash::path() const
{
    return m_path;
}

QString SystemInfoHash::hashOf(const QString &text)
{
    return QUuid::createUuidV3(QUuid(), text.toUtf8()).toString();
}

QString SystemInfoHash::saveHash(const QString &text)
{
    if (text.isEmpty())
        return {};
    const QString hash = hashOf(text);
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    file.setDirectWriteFallback(true);
    const QByteArray data = hash.toLatin1();
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        qCWarning(lcSystemInfoHash) << "Cannot write" << m_path << loggedError(&file);
        return {};
    }
    return hash;
}

QString SystemInfoHash::loadHash()
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll());
}

} // namespace VantelSDK
