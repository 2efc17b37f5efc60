/*
 * Keeps the engine's port and peer-to-peer switch in the native per-user settings store and works
 * out the folders the engine writes to. The two values go through QSettings under one mutex; the
 * base folder is a plain member that is never stored, so it lasts only as long as the object. The
 * mutex is not recursive: applicationFolder(), and tempFolder() through it, lock it themselves and
 * must not be called with it held.
 */
#include "settings/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QStandardPaths>

#include <unistd.h>

namespace Vantel {

Q_LOGGING_CATEGORY(lcEngineSettings, "VantelDownloader.Settings")

Settings engineSettings(QStringLiteral("Tarnox"), QStringLiteral("DuskmarchZivivode"));

namespace {

const QString kPortKey = QStringLiteral("port");
const QString kP2pKey = QStringLiteral("p2p");
constexpr int kDefaultPort = 6881;

// Callers append names directly to the result: "/games//" becomes "/games/", "/" stays as it is,
// and an empty text stays empty.
QString withOneSlash(QString folder)
{
    while (folder.endsWith(QLatin1Char('/')) && folder.size() > 1)
        folder.chop(1);
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString defaultApplicationFolder()
{
    // applicationDirPath() needs an application object; without one the per-user data folder is
    // used.
    const QString program = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    if (!program.isEmpty() && ::access(QFile::encodeName(program).constData(), W_OK) == 0)
        return program;
    QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (data.isEmpty())
        data = QDir::homePath() + QStringLiteral("/.local/share/zivivode");
    QDir().mkpath(data);
    return data;
}

} // namespace

Settings::Settings(const QString &organization, const QString &application, QObject *parent)
    : QSettings(QSettings::NativeFormat, QSettings::UserScope, organization, application, parent)
{
}

int Settings::port() const
{
    QMutexLocker locker(&m_mutex);
    return value(kPortKey, kDefaultPort).toInt();
}

void Settings::setPort(int port)
{
    QMutexLocker locker(&m_mutex);
    setValue(kPortKey, port);
    sync();
}

void Settings::setP2pEnabled(bool enabled)
{
    {
        QMutexLocker locker(&m_mutex);
        if (value(kP2pKey, true).toBool() != enabled) {
            setValue(kP2pKey, enabled);
            sync();
        }
    }
    // Emitted after the lock is released, so a directly connected slot can call port() without a
    // deadlock.
    emit p2pChange();
}

QString Settings::applicationFolder() const
{
    QString folder;
    {
        QMutexLocker locker(&m_mutex);
        folder = m_applicationFolder;
    }
    if (folder.isEmpty())
        return withOneSlash(defaultApplicationFolder());
    if (!QFileInfo::exists(folder))
        QDir().mkpath(folder);
    return withOneSlash(folder);
}

QString Settings::tempFolder() const
{
    const QString folder = applicationFolder() + QStringLiteral("tmp/");
    // mkdir() makes one level, which suffices because applicationFolder() has tried to create the
    // parent. A failure is logged and the path is returned all the same.
    if (!QFileInfo::exists(folder) && !QDir().mkdir(folder))
        qCWarning(lcEngineSettings) << "Can't create the temporary folder" << folder;
    return folder;
}

void Settings::setApplicationFolder(const QString &folder)
{
    QMutexLocker locker(&m_mutex);
    m_applicationFolder = folder;
}

} // namespace Vantel
