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

} // namespace VantelSDK
