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
    const QString folder = folderOf(gameFolder);
    struct stat st {};
    if (::lstat(QFile::encodeName(folder).constData(), &st) != 0)
        return false;
    return !S_ISDIR(st.st_mode)
        || ::lstat(QFile::encodeName(folder + QLatin1Char('/') + QLatin1String(FileName)).constData(), &st) == 0;
}

} // namespace VantelSDK
