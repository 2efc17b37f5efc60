#include "os/updatejournal.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace VantelSDK {

QString UpdateJournal::folderOf(const QString &gameFolder)
{
    return QDir::cleanPath(gameFolder) + QLatin1Char('/') + QLatin1String(FolderName);
}

bool UpdateJournal::exists(const QString &gameFolder)
{
    if (gameFolder.isEmpty())
        return false;
    struct stat st {};
    return ::lstat(QFile::encodeName(folderOf(gameFolder)).constData(), &st) == 0;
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
