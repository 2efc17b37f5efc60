#include "os/folderlockfile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace VantelSDK {
namespace FolderLockFile {

namespace {

constexpr const char *DefaultSharedFolder = "/run/lock";
constexpr mode_t ClaimMode = 0644; // others read it to see whether it is held
constexpr int MakeAttempts = 5;

QString errorText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// The part of a claim file's name that names the folder: its device and inode.
QByteArray keyOf(const struct stat &folder)
{
    return QByteArray::number(quint64(folder.st_dev), 16) + '-' + QByteArray::number(quint64(folder.st_ino), 16);
}

QString userName(uid_t uid)
{
    struct passwd entry {};
    struct passwd *found = nullptr;
    char buffer[1024];
    if (::getpwuid_r(uid, &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_name)
        return QStringLiteral("%1 (uid %2)").arg(QString::fromLocal8Bit(found->pw_name)).arg(uid);
    return QStringLiteral("uid %1").arg(uid);
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// An exclusive lock of the open file description, released with its last descriptor.
int setLock(int fd, short type)
{
    struct flock range {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    int result;
    do {
        result = ::fcntl(fd, F_OFD_SETLK, &range);
    } while (result != 0 && errno == EINTR);
    return result == 0 ? 0 : errno;
}

// Whether a lock is held on the file open at `fd` (by any open file description but this one).
bool isLocked(int fd)
{
    struct flock range {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_GETLK, &range) == 0 && range.l_type != F_UNLCK;
}

bool makePrivateFolder(const QByteArray &path)
{
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
}

// Network file systems: their locks do not reach the other computers, or are refused.
bool isNetworkFileSystem(long type)
{
    switch (static_cast<unsigned long>(type)) {
    case 0x6969: // NFS
    case 0x517B: // SMB
    case 0xFF534D42: // CIFS
    case 0xFE534D42: // SMB2
    case 0x73757245: // Coda
    case 0x564C: // NCP
    case 0x5346414F: // AFS
    case 0x00C36400: // Ceph
    case 0x01021997: // 9P
    case 0x65735546: // FUSE
        return true;
    default:
        return false;
    }
}

// The lock of this user's launchers: a file of the user's runtime folder.
Result takeUserLock(const QByteArray &key, int *fd, QString *why)
{
    const QString locks = userFolder();
    if (locks.isEmpty()) {
        *why = QStringLiteral("no runtime folder");
        return Result::Failed;
    }
    const QByteArray parent = QFile::encodeName(QFileInfo(locks).path());
    if (!makePrivateFolder(parent) || !makePrivateFolder(QFile::encodeName(locks))) {
        *why = QStringLiteral("can't make %1: %2").arg(locks, errorText(errno));
        return Result::Failed;
    }
    const QString file = locks + QLatin1Char('/') + QString::fromLatin1(key) + QStringLiteral(".lock");
    const int lockFd = ::open(QFile::encodeName(file).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (lockFd < 0) {
        *why = QStringLiteral("can't open %1: %2").arg(file, errorText(errno));
        return Result::Failed;
    }
    struct stat st {};
    if (::fstat(lockFd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(lockFd);
        *why = QStringLiteral("%1 is not a file of this user").arg(file);
        return Result::Failed;
    }
    const int code = setLock(lockFd, F_WRLCK);
    if (code != 0) {
        ::close(lockFd);
        if (code == EAGAIN || code == EACCES) {
            *why = QStringLiteral("another launcher of this user holds %1").arg(file);
            return Result::Busy;
        }
        *why = QStringLiteral("can't lock %1: %2").arg(file, errorText(code));
        return Result::Failed;
    }
    *fd = lockFd;
    return Result::Taken;
}

// Opens the shared lock folder when it is one every launcher can rely on: a local folder, not a
// link, with the sticky bit, writable by every user, owned by root or by this user (its owner could
// remove anyone's files). -1 with `why` otherwise.
int openSharedFolder(const QString &path, QString *why)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        *why = QStringLiteral("can't open %1: %2").arg(path, errorText(errno));
        return -1;
    }
    struct stat st {};
    struct statfs fs {};
    if (::fstat(fd, &st) != 0 || ::fstatfs(fd, &fs) != 0) {
        *why = QStringLiteral("can't read %1: %2").arg(path, errorText(errno));
    } else if ((st.st_mode & S_ISVTX) == 0 || (st.st_mode & S_IWOTH) == 0) {
        *why = QStringLiteral("%1 is not a folder that every user can write to with the sticky bit set").arg(path);
    } else if (st.st_uid != 0 && st.st_uid != ::geteuid()) {
        *why = QStringLiteral("%1 belongs to %2, neither root nor this user").arg(path, userName(st.st_uid));
    } else if (isNetworkFileSystem(fs.f_type)) {
        *why = QStringLiteral("%1 is on a network file system").arg(path);
    } else {
        return fd;
    }
    ::close(fd);
    return -1;
}

// Makes this launcher's file `name` in the folder open at `folderFd`, already locked when it
// appears where others look (an unnamed file, locked, then linked in; else made and locked at
// once). -1 with errno set.
int makeLockedFile(int folderFd, const QByteArray &name)
{
    int fd = ::openat(folderFd, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, ClaimMode);
    if (fd >= 0) {
        // Readable by every user whatever the umask.
        int code = ::fchmod(fd, ClaimMode) == 0 ? setLock(fd, F_WRLCK) : errno;
        if (code == 0) {
            const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
            if (::linkat(AT_FDCWD, self.constData(), folderFd, name.constData(), AT_SYMLINK_FOLLOW) == 0)
                return fd;
            code = errno;
        }
        ::close(fd);
        errno = code;
        return -1;
    }
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        return -1;
    fd = ::openat(folderFd, name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, ClaimMode);
    if (fd < 0)
        return -1;
    struct stat st {};
    int code = ::fchmod(fd, ClaimMode) == 0 ? setLock(fd, F_WRLCK) : errno;
    // Seen unlocked for a moment, it may have been taken for a left-over file and removed.
    if (code == 0 && (::fstat(fd, &st) != 0 || st.st_nlink == 0))
        code = EAGAIN;
    if (code != 0) {
        ::unlinkat(folderFd, name.constData(), 0);
        ::close(fd);
        errno = code;
        return -1;
    }
    return fd;
}

// Removes a file of this user that no launcher holds any more (its launcher ended without
// letting go): taken first, so that no launcher can be holding it when it goes.
void removeLeftOver(int folderFd, const char *name, const struct stat &seen)
{
    const int fd = ::openat(folderFd, name, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat st {};
    struct stat now {};
    if (::fstat(fd, &st) == 0 && sameFile(st, seen) && setLock(fd, F_WRLCK) == 0
        && ::fstatat(folderFd, name, &now, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(now, st))
        ::unlinkat(folderFd, name, 0);
    ::close(fd);
}

// Looks at the other files of the folder's claims (`prefix` then "<uid>.<random>.lock") but
// `own`: whether one is held, and by whose launcher. A file counts only when it is a regular file
// owned by the user its name gives, or by root; a link is not followed and a FIFO not waited for.
bool heldByAnother(int folderFd, const QByteArray &prefix, const QByteArray &own, uid_t *holder)
{
    const int listFd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *dir = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
    if (!dir) {
        if (listFd >= 0)
            ::close(listFd);
        return false;
    }
    const uid_t self = ::geteuid();
    bool held = false;
    while (!held) {
        const struct dirent *entry = ::readdir(dir);
        if (!entry)
            break;
        const QByteArray name(entry->d_name);
        if (!name.startsWith(prefix) || name == own || !name.endsWith(".lock"))
            continue;
        const QList<QByteArray> parts = name.mid(prefix.size()).split('.');
        bool numeric = false;
        const uid_t named = parts.size() == 3 ? uid_t(parts.at(0).toUInt(&numeric)) : 0;
        if (!numeric)
            continue;
        const int fd = ::openat(folderFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && (st.st_uid == named || st.st_uid == 0)) {
            if (isLocked(fd)) {
                held = true;
                *holder = named;
            } else if (named == self && st.st_uid == self) {
                removeLeftOver(folderFd, entry->d_name, st);
            }
        }
        ::close(fd);
    }
    ::closedir(dir);
    return held;
}

struct SharedLock
{
    QString folder;
    int folderFd = -1;
    int fd = -1;
    QByteArray name;
};

Result takeSharedLock(const QByteArray &key, SharedLock *lock, QString *why)
{
    const QString folder = sharedFolder();
    const int dirFd = openSharedFolder(folder, why);
    if (dirFd < 0)
        return Result::Failed;
    const QByteArray prefix = "zivivode-folder-" + key + '.';
    const QByteArray user = QByteArray::number(uint(::geteuid()));
    int lockFd = -1;
    QByteArray name;
    int code = 0;
    for (int attempt = 0; attempt < MakeAttempts && lockFd < 0; ++attempt) {
        name = prefix + user + '.' + QByteArray::number(QRandomGenerator::system()->generate64(), 16) + ".lock";
        lockFd = makeLockedFile(dirFd, name);
        code = errno;
        if (lockFd < 0 && code != EEXIST && code != EAGAIN)
            break;
    }
    if (lockFd < 0) {
        *why = QStringLiteral("can't make a lock file in %1: %2").arg(folder, errorText(code));
        ::close(dirFd);
        return Result::Failed;
    }
    uid_t holder = 0;
    if (heldByAnother(dirFd, prefix, name, &holder)) {
        *why = QStringLiteral("a launcher of %1 holds it (%2)").arg(userName(holder), folder);
        ::unlinkat(dirFd, name.constData(), 0);
        ::close(lockFd);
        ::close(dirFd);
        return Result::Busy;
    }
    *lock = {folder, dirFd, lockFd, name};
    return Result::Taken;
}

} // namespace

Claim::Claim(Claim &&other) noexcept
{
    *this = std::move(other);
}

Claim &Claim::operator=(Claim &&other) noexcept
{
    if (this != &other) {
        release();
        m_userFd = std::exchange(other.m_userFd, -1);
        m_sharedFolderFd = std::exchange(other.m_sharedFolderFd, -1);
        m_sharedFd = std::exchange(other.m_sharedFd, -1);
        m_sharedName = std::exchange(other.m_sharedName, QByteArray());
        m_sharedFolder = std::exchange(other.m_sharedFolder, QString());
    }
    return *this;
}

QString Claim::sharedFile() const
{
    return m_sharedFd >= 0 ? m_sharedFolder + QLatin1Char('/') + QString::fromLatin1(m_sharedName) : QString();
}

void Claim::release()
{
    if (m_sharedFd >= 0) {
        // Removed while still held, and only if it is still this claim's file.
        struct stat held {};
        struct stat named {};
        if (::fstat(m_sharedFd, &held) == 0
            && ::fstatat(m_sharedFolderFd, m_sharedName.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0
            && sameFile(held, named))
            ::unlinkat(m_sharedFolderFd, m_sharedName.constData(), 0);
        ::close(m_sharedFd);
        ::close(m_sharedFolderFd);
    }
    if (m_userFd >= 0)
        ::close(m_userFd);
    m_userFd = m_sharedFd = m_sharedFolderFd = -1;
    m_sharedName.clear();
    m_sharedFolder.clear();
}

QString sharedFolder()
{
    const QString folder = qEnvironmentVariable(SharedFolderVariable);
    return folder.isEmpty() ? QString::fromLatin1(DefaultSharedFolder) : folder;
}

QString userFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return QString();
    return runtime + QStringLiteral("/zivivode/folder-locks");
}

Result take(int folderFd, Claim *claim, QString *error)
{
    claim->release();
    struct stat st {};
    if (::fstat(folderFd, &st) != 0) {
        *error = QStringLiteral("can't read the folder: %1").arg(errorText(errno));
        return Result::Failed;
    }
    const QByteArray key = keyOf(st);
    QString userWhy;
    int userFd = -1;
    const Result user = takeUserLock(key, &userFd, &userWhy);
    if (user == Result::Busy) {
        *error = userWhy;
        return Result::Busy;
    }
    QString sharedWhy;
    SharedLock lock;
    const Result shared = takeSharedLock(key, &lock, &sharedWhy);
    if (shared == Result::Busy) {
        if (userFd >= 0)
            ::close(userFd);
        *error = sharedWhy;
        return Result::Busy;
    }
    if (user != Result::Taken && shared != Result::Taken) {
        *error = QStringLiteral("%1; %2").arg(sharedWhy, userWhy);
        return Result::Failed;
    }
    claim->m_userFd = userFd;
    claim->m_sharedFolderFd = lock.folderFd;
    claim->m_sharedFd = lock.fd;
    claim->m_sharedName = lock.name;
    claim->m_sharedFolder = lock.folder;
    error->clear();
    if (shared != Result::Taken)
        *error = QStringLiteral("only this user's launchers are kept out: %1").arg(sharedWhy);
    return Result::Taken;
}

} // namespace FolderLockFile
} // namespace VantelSDK
