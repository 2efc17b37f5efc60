#include "os/folderlockfile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace VantelSDK {
namespace FolderLockFile {

namespace {

QString errorText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// The folder's path as the kernel names the open folder: the same for every path that leads to it.
QString canonicalPathOf(int folderFd)
{
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(folderFd);
    QByteArray target(4096, Qt::Uninitialized);
    const ssize_t length = ::readlink(link.constData(), target.data(), size_t(target.size()));
    if (length <= 0 || length >= target.size())
        return QString();
    return QFile::decodeName(target.left(int(length)));
}

bool makePrivateFolder(const QByteArray &path)
{
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
}

} // namespace

QString folder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return QString();
    return runtime + QStringLiteral("/zivivode/folder-locks");
}

Result take(int folderFd, int *fd, QString *error)
{
    *fd = -1;
    const QString path = canonicalPathOf(folderFd);
    const QString locks = folder();
    if (path.isEmpty() || locks.isEmpty()) {
        *error = QStringLiteral("no runtime folder for the launcher's own lock");
        return Result::Failed;
    }
    const QByteArray parent = QFile::encodeName(QFileInfo(locks).path());
    if (!makePrivateFolder(parent) || !makePrivateFolder(QFile::encodeName(locks))) {
        *error = QStringLiteral("can't make %1: %2").arg(locks, errorText(errno));
        return Result::Failed;
    }
    const QByteArray name = QCryptographicHash::hash(QFile::encodeName(path), QCryptographicHash::Sha256).toHex();
    const QString file = locks + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".lock");
    const int lockFd = ::open(QFile::encodeName(file).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (lockFd < 0) {
        *error = QStringLiteral("can't open %1: %2").arg(file, errorText(errno));
        return Result::Failed;
    }
    // A lock of the open file description, released with its last descriptor as a flock() is.
    struct flock range {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    int result;
    do {
        result = ::fcntl(lockFd, F_OFD_SETLK, &range);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const int code = errno;
        ::close(lockFd);
        if (code == EAGAIN || code == EACCES)
            return Result::Busy;
        *error = QStringLiteral("can't lock %1: %2").arg(file, errorText(code));
        return Result::Failed;
    }
    *fd = lockFd;
    return Result::Taken;
}

} // namespace FolderLockFile
} // namespace VantelSDK
