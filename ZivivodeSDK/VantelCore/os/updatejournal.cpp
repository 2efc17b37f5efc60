#include "os/updatejournal.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace VantelSDK {

QString UpdateJournal::folderOf(const QString &gameFolder)
{
    return QDir::cleanPath(gameFolder) + QLatin1Char('/') + QLatin1String(FolderName);
}

QString UpdateJournal::legacyFolderOf(const QString &gameFolder)
{
    if (gameFolder.isEmpty())
        return QString();
    const QString folder = QDir::cleanPath(gameFolder) + QLatin1Char('/') + QLatin1String(LegacyFolderName);
    struct stat st {};
    // A real folder with a real journal: a link or a game's own entry is not the launcher's.
    if (::lstat(QFile::encodeName(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode)
        || ::lstat(QFile::encodeName(folder + QLatin1Char('/') + QLatin1String(FileName)).constData(), &st) != 0
        || !S_ISREG(st.st_mode))
        return QString();
    return folder;
}

bool UpdateJournal::exists(const QString &gameFolder)
{
    if (gameFolder.isEmpty())
        return false;
    struct stat st {};
    return ::lstat(QFile::encodeName(folderOf(gameFolder)).constData(), &st) == 0
        || !legacyFolderOf(gameFolder).isEmpty();
}

bool UpdateJournal::repairRequired(const QString &gameFolder)
{
    if (gameFolder.isEmpty())
        return false;
    struct stat st {};
    const QString folder = folderOf(gameFolder);
    if (::lstat(QFile::encodeName(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    const QString mark = folder + QLatin1Char('/') + QLatin1String(RepairMarkName);
    return ::lstat(QFile::encodeName(mark).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace VantelSDK
