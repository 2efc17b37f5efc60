/*
 * Finds, judges and opens the folder in which a game's unfinished transaction keeps its journal.
 * The queries work on paths and use lstat, so a link is seen as a link and not as what it points
 * to; openFolder works relative to an open descriptor and is the one that changes anything. The
 * queries keep no state, so each answer holds only for the moment of the call.
 */
#include "os/updatejournal.h"

#include <QDir>
#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace VantelSDK {

namespace {

bool lstatOf(const QString &path, struct stat *st)
{
    return ::lstat(QFile::encodeName(path).constData(), st) == 0;
}

} // namespace

QString UpdateJournal::folderOf(const QString &gameFolder)
{
    // "/games/a/" gives "/games/a/.zivivode-journal". An empty game folder would give a path at
    // the root of the file system, which is why the queries test for it first.
    return QDir::cleanPath(gameFolder) + QLatin1Char('/') + QLatin1String(FolderName);
}

QString UpdateJournal::legacyFolderOf(const QString &gameFolder)
{
    if (gameFolder.isEmpty())
        return QString();
    const QString folder = QDir::cleanPath(gameFolder) + QLatin1Char('/') + QLatin1String(LegacyFolderName);
    struct stat st {};
    // A real folder with a real journal: a link or a game's own entry is not the launcher's.
    if (!lstatOf(folder, &st) || !S_ISDIR(st.st_mode)
        || !lstatOf(folder + QLatin1Char('/') + QLatin1String(FileName), &st) || !S_ISREG(st.st_mode))
        return QString();
    // Hidden and system entries are listed too, so that a foreign file of any kind shows that the
    // folder is the game's.
    const QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QString &name : names) {
        if (!isLegacyEntry(QFile::encodeName(name)))
            return QString(); // the game's own folder of that name
    }
    return folder;
}

bool UpdateJournal::isLegacyEntry(const QByteArray &name)
{
    // "journal.json.x1" passes as a temporary file, "journal.jsonx" does not, for want of the dot.
    return name == FileName || name == "files" || name.startsWith(QByteArray(FileName) + '.');
}

bool UpdateJournal::exists(const QString &gameFolder)
{
    if (gameFolder.isEmpty())
        return false;
    struct stat st {};
    // A link counts as well, although nothing is read through it; a plain file of that name does
    // not.
    if (lstatOf(folderOf(gameFolder), &st) && (S_ISDIR(st.st_mode) || S_ISLNK(st.st_mode)))
        return true;
    return !legacyFolderOf(gameFolder).isEmpty();
}

bool UpdateJournal::repairRequired(const QString &gameFolder)
{
    if (gameFolder.isEmpty())
        return false;
    struct stat st {};
    const QString folder = folderOf(gameFolder);
    if (!lstatOf(folder, &st) || !S_ISDIR(st.st_mode))
        return false;
    const QString mark = folder + QLatin1Char('/') + QLatin1String(RepairMarkName);
    return lstatOf(mark, &st) && S_ISREG(st.st_mode);
}

bool UpdateJournal::concluding(const QString &gameFolder)
{
    if (gameFolder.isEmpty())
        return false;
    struct stat st {};
    const QString folder = folderOf(gameFolder);
    if (!lstatOf(folder, &st) || !S_ISDIR(st.st_mode))
        return false;
    const QString name = QLatin1String(ConcludingRecordName);
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QString &entry : names) {
        // Takes "install-record" and "install-record.x1", but only as regular files: the listing
        // follows links, lstat does not.
        if ((entry == name || entry.startsWith(name + QLatin1Char('.')))
            && lstatOf(folder + QLatin1Char('/') + entry, &st) && S_ISREG(st.st_mode))
            return true;
    }
    return false;
}

bool UpdateJournal::isBlocked(const QString &gameFolder)
{
    struct stat st {};
    return !gameFolder.isEmpty() && lstatOf(folderOf(gameFolder), &st) && !S_ISDIR(st.st_mode)
        && !S_ISLNK(st.st_mode);
}

int UpdateJournal::openFolder(int gameFd, bool create)
{
    // O_NOFOLLOW makes the open fail on a link, so the code below can tell what stands there.
    constexpr int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::openat(gameFd, FolderName, flags);
    if (fd >= 0)
        return fd;
    struct stat st {};
    if (::fstatat(gameFd, FolderName, &st, AT_SYMLINK_NOFOLLOW) == 0) {
        if (!S_ISLNK(st.st_mode)) {
            errno = EEXIST; // the game's own entry
            return -1;
        }
        // A link planted in the launcher's place goes, whatever it points to.
        if (::unlinkat(gameFd, FolderName, 0) != 0 && errno != ENOENT)
            return -1;
    } else if (errno != ENOENT) {
        return -1;
    }
    // A link has been removed by now even without `create`, so to the caller the folder is simply
    // missing.
    if (!create) {
        errno = ENOENT;
        return -1;
    }
    // EEXIST means that someone else made an entry since the check; the open below decides whether
    // it is a real folder.
    if (::mkdirat(gameFd, FolderName, 0755) != 0 && errno != EEXIST)
        return -1;
    fd = ::openat(gameFd, FolderName, flags);
    return fd;
}

} // namespace VantelSDK
