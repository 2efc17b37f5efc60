#include "os/processlock.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QSet>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace VantelSDK {

namespace {

// The paths this process holds: the kernel would grant a second record lock of the same process,
// and closing the second object's descriptor would drop the first one's.
QMutex g_heldMutex;
QSet<QString> g_held;

struct flock wholeFile(short type)
{
    struct flock range {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    return range;
}

int openLockFile(const QString &path)
{
    return ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
}

} // namespace

ProcessLock::ProcessLock(const QString &path)
    : m_path(QDir::cleanPath(QDir::current().absoluteFilePath(path)))
{
}

ProcessLock::~ProcessLock()
{
    unlock();
}

ProcessLock::Result ProcessLock::tryLock()
{
    if (m_fd >= 0)
        return Result::Taken;
    QMutexLocker locker(&g_heldMutex);
    if (g_held.contains(m_path))
        return Result::Busy;
    const int fd = openLockFile(m_path);
    if (fd < 0) {
        m_error = QStringLiteral("can't open %1: %2").arg(m_path, QString::fromLocal8Bit(std::strerror(errno)));
        return Result::Failed;
    }
    struct flock range = wholeFile(F_WRLCK);
    int result;
    do {
        result = ::fcntl(fd, F_SETLK, &range);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const int code = errno;
        ::close(fd);
        if (code == EAGAIN || code == EACCES)
            return Result::Busy;
        m_error = QStringLiteral("can't lock %1: %2").arg(m_path, QString::fromLocal8Bit(std::strerror(code)));
        return Result::Failed;
    }
    // The holder's id in the file too, for a person who looks.
    const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
    if (::ftruncate(fd, 0) == 0)
        [[maybe_unused]] const ssize_t written = ::pwrite(fd, pid.constData(), size_t(pid.size()), 0);
    g_held.insert(m_path);
    m_fd = fd;
    m_error.clear();
    return Result::Taken;
}

void ProcessLock::unlock()
{
    if (m_fd < 0)
        return;
    QMutexLocker locker(&g_heldMutex);
    // Closing the descriptor lets the lock go; the file stays, so that nobody locks an unlinked one.
    ::close(m_fd);
    m_fd = -1;
    g_held.remove(m_path);
}

qint64 ProcessLock::holder() const
{
    if (m_fd >= 0)
        return qint64(::getpid());
    QMutexLocker locker(&g_heldMutex);
    if (g_held.contains(m_path))
        return qint64(::getpid());
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return 0;
    // F_GETLK asks as a writer would; it needs no write access to the file.
    struct flock range = wholeFile(F_WRLCK);
    const bool asked = ::fcntl(fd, F_GETLK, &range) == 0;
    ::close(fd);
    return asked && range.l_type != F_UNLCK && range.l_pid > 0 ? qint64(range.l_pid) : 0;
}

} // namespace VantelSDK
