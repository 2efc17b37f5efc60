/*
 * Makes, walks, empties and removes folders, and replaces files in them, through descriptors
 * rather than full paths. Below an open folder each step names a single entry and refuses to
 * follow a link, so swapping a name for a link cannot lead the walk elsewhere. The path-based
 * calls open the parent in the ordinary way, links included, and then hand the last name to the
 * descriptor-based ones. Errors travel in errno, which is therefore saved before any clean-up call
 * that could change it.
 */
#include "os/ownfolder.h"

#include "os/faultpoints.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace VantelSDK {

namespace {

// O_NOFOLLOW guards only the last component of a path, so these flags are meant for opening one
// name at a time.
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// Empties the folder open at `dirFd` (closed here) without following links.
bool emptyFolder(int dirFd)
{
    // On success the stream owns `dirFd` and closedir() closes it; only on failure must it be
    // closed by hand.
    DIR *dir = ::fdopendir(dirFd);
    if (!dir) {
        ::close(dirFd);
        return false;
    }
    bool ok = true;
    while (dirent *entry = ::readdir(dir)) {
        const char *name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        bool isDir = entry->d_type == DT_DIR;
        // Some file systems don't report the type in the entry, so it is asked for without
        // following a link.
        if (entry->d_type == DT_UNKNOWN) {
            struct stat st {};
            isDir = ::fstatat(::dirfd(dir), name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
        }
        if (isDir) {
            const int child = ::openat(::dirfd(dir), name, kFolderFlags);
            // The call closes `child` whatever its result. A failure is remembered and the loop
            // goes on, so that as much as possible is removed.
            if (child < 0 || !emptyFolder(child)) {
                ok = false;
                continue;
            }
            if (::unlinkat(::dirfd(dir), name, AT_REMOVEDIR) != 0)
                ok = false;
        } else if (::unlinkat(::dirfd(dir), name, 0) != 0 && errno != ENOENT) {
            ok = false;
        }
    }
    ::closedir(dir);
    return ok;
}

} // namespace

bool OwnFolder::make(const QString &path, QString *error)
{
    // Cleaning drops a trailing slash: "/a/b/" would otherwise give an empty file name instead of
    // "b".
    const QString clean = QDir::cleanPath(path);
    const QFileInfo info(clean);
    const QString parent = info.path();
    if (!QDir().mkpath(parent)) {
        if (error)
            *error = QStringLiteral("Can't create the folder %1").arg(parent);
        return false;
    }
    const int parentFd = ::open(QFile::encodeName(parent).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parentFd < 0) {
        if (error)
            *error = QStringLiteral("Can't open the folder %1: %2").arg(parent, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    const int fd = openBelow(parentFd, info.fileName(), true);
    // Saved because close() may change errno before the message is built.
    const int openError = errno;
    ::close(parentFd);
    if (fd < 0) {
        if (error)
            *error = QStringLiteral("Can't create the folder %1: %2").arg(clean, QString::fromLocal8Bit(std::strerror(openError)));
        return false;
    }
    ::close(fd);
    return true;
}

int OwnFolder::openBelow(int rootFd, const QString &relative, bool create)
{
    // Works on a duplicate so that the loop can close each folder it leaves while `rootFd` stays
    // open for the caller. With no names to walk, the duplicate itself is the result.
    int current = ::fcntl(rootFd, F_DUPFD_CLOEXEC, 0);
    if (current < 0)
        return -1;
    const QStringList names = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &name : names) {
        // ".." would climb out of the root, so both dot names are refused rather than resolved.
        if (name == QLatin1String(".") || name == QLatin1String("..")) {
            ::close(current);
            errno = EINVAL;
            return -1;
        }
        const QByteArray encoded = QFile::encodeName(name);
        int next = ::openat(current, encoded.constData(), kFolderFlags);
        if (next < 0 && create) {
            struct stat st {};
            if (::fstatat(current, encoded.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(st.st_mode))
                ::unlinkat(current, encoded.constData(), 0); // a link or a file where a folder belongs
            // EEXIST means that the folder was there already or that someone else made it in
            // between. The second open still refuses a link, so whatever now bears the name is
            // checked again.
            if (::mkdirat(current, encoded.constData(), 0755) == 0 || errno == EEXIST)
                next = ::openat(current, encoded.constData(), kFolderFlags);
        }
        const int openError = errno;
        ::close(current);
        if (next < 0) {
            errno = openError;
            return -1;
        }
        current = next;
    }
    return current;
}

bool OwnFolder::removeTree(const QString &path)
{
    const QString clean = QDir::cleanPath(path);
    const QFileInfo info(clean);
    const int parentFd = ::open(QFile::encodeName(info.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parentFd < 0)
        return errno == ENOENT;
    // The last name goes in unresolved, so a link there is removed and its target left alone.
    const bool removed = removeEntry(parentFd, QFile::encodeName(info.fileName()));
    ::close(parentFd);
    return removed;
}

bool OwnFolder::removeEntry(int dirFd, const QByteArray &name)
{
    struct stat st {};
    if (::fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(st.st_mode))
        return ::unlinkat(dirFd, name.constData(), 0) == 0 || errno == ENOENT;
    const int fd = ::openat(dirFd, name.constData(), kFolderFlags);
    if (fd < 0)
        return false;
    const bool emptied = emptyFolder(fd);
    // The folder is tried even after a failed emptying; what is left inside makes the removal
    // fail.
    return ::unlinkat(dirFd, name.constData(), AT_REMOVEDIR) == 0 && emptied;
}

bool OwnFolder::syncFolder(int dirFd)
{
    return ::fsync(dirFd) == 0;
}

bool OwnFolder::writeFileAt(int dirFd, const QByteArray &name, const QByteArray &data, QString *error, int mode)
{
    const auto fail = [&](int code) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(code));
        return false;
    };
    // The temporary file lies in the same folder because a rename works only within one file
    // system. Should the random name exist already, O_EXCL makes the open fail instead of reusing
    // that file.
    const QByteArray temp = name + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 16);
    const int out = ::openat(dirFd, temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (out < 0)
        return fail(errno);
    const char *at = data.constData();
    qint64 left = data.size();
    // With no fault armed this is 0 and the write goes on.
    if (const int fault = FaultPoints::armed() ? FaultPoints::fault(FaultPoints::Operation::Write, QString::fromUtf8(name)) : 0) {
        ::close(out);
        ::unlinkat(dirFd, temp.constData(), 0);
        return fail(fault);
    }
    while (left > 0) {
        const ssize_t written = ::write(out, at, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        // A write that takes nothing sets no errno, so it is reported as EIO instead of looping
        // for ever.
        if (written <= 0) {
            const int code = written < 0 ? errno : EIO;
            ::close(out);
            ::unlinkat(dirFd, temp.constData(), 0);
            return fail(code);
        }
        // A write may be partial: of 10 bytes with 4 taken, the next round starts at the fifth
        // with 6 left.
        at += written;
        left -= written;
    }
    // The data must reach the disk before the rename; otherwise a crash could leave the final name
    // on an incomplete file.
    const bool synced = ::fdatasync(out) == 0;
    if (synced && FaultPoints::armed())
        FaultPoints::hold(HoldPoint::OwnFileRename, QString::fromUtf8(name));
    if (!synced || ::renameat(dirFd, temp.constData(), dirFd, name.constData()) != 0) {
        // Holds the error of the flush or of the rename, whichever failed, before the clean-up
        // overwrites it.
        const int code = errno;
        ::close(out);
        ::unlinkat(dirFd, temp.constData(), 0);
        return fail(code);
    }
    ::close(out);
    // Makes the rename itself last through a crash. The new file is already in place, so the
    // result stays true whatever this returns.
    syncFolder(dirFd);
    return true;
}

} // namespace VantelSDK
