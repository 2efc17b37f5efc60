/*
 * Puts unpacked data into a file it opens itself, or into a caller's QIODevice, and turns failures
 * into questions to `ProgressCB`. `open` goes through `openOnce`, which sets `m_ownFile`,
 * `m_device` and `m_fd` together; a non-negative `m_fd` then tells the other methods to bypass Qt
 * and call the system directly. `Write`, `WriteAt` and `writeAll` all end in the private `write`,
 * whose loop repeats a failed write for as long as the callback agrees. `setMTime` belongs after
 * the last write and before `close`, which gives up the descriptor and resets those three members.
 */
#include "archive/lib7z/qiodeviceoutstream.h"

#include "archive/lib7z/lib7zlog.h"
#include "archive/lib7z/lockholder.h"
#include "archive/lib7z/progresscb.h"

#include "os/faultpoints.h"

#include <QMutex>

#include <algorithm>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace Lib7z {
namespace {

// Guards `injector`, which streams on several threads may consult. It stays locked while the
// injector runs, so an injector that calls `setFaultInjector` would deadlock.
QMutex injectorMutex;
QIODeviceOutStream::FaultInjector injector;

// The stream's own seam first, then the process-wide one.
int injectedFault(QIODeviceOutStream::FaultPoint point, const QString &path)
{
    {
        QMutexLocker lock(&injectorMutex);
        if (injector) {
            if (const int fault = injector(point, path))
                return fault;
        }
    }
    return VantelSDK::FaultPoints::fault(point == QIODeviceOutStream::FaultPoint::Open
                                             ? VantelSDK::FaultPoints::Operation::Open
                                             : VantelSDK::FaultPoints::Operation::Write,
                                         path);
}

// Windows refuses to replace a file that another program opened without sharing; here the
// closest thing is a lock that another process holds on it.
bool lockedByOthers(int fd)
{
    // An `flock` lock belongs to the open file description, so one taken through another
    // descriptor conflicts even inside this process. Errors other than EWOULDBLOCK, such as a file
    // system without `flock`, count as not locked.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return errno == EWOULDBLOCK;
    ::flock(fd, LOCK_UN);
    struct flock probe;
    std::memset(&probe, 0, sizeof probe);
    // A write lock conflicts with read and write locks alike, and the zeroed start and length
    // cover the whole file. `F_OFD_GETLK` also requires `l_pid` to be 0, and it sets `l_type` to
    // F_UNLCK when nothing conflicts.
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    if (::fcntl(fd, F_OFD_GETLK, &probe) != 0)
        return false;
    return probe.l_type != F_UNLCK;
}

} // namespace

QIODeviceOutStream::QIODeviceOutStream(QIODevice *device, ProgressCB *progress)
    : m_device(device)
    , m_progress(progress)
{
}

QIODeviceOutStream::QIODeviceOutStream(ProgressCB *progress)
    : m_progress(progress)
{
}

QIODeviceOutStream::~QIODeviceOutStream()
{
    // The result of this close is lost; a caller that must know whether it failed calls `close`
    // first.
    if (m_ownFile)
        close(); // a caller's device stays as the caller left it
}

void QIODeviceOutStream::setFaultInjector(FaultInjector faultInjector)
{
    QMutexLocker lock(&injectorMutex);
    injector = std::move(faultInjector);
}

// Makes one attempt and returns 0 or an errno value. The members change only once every step has
// succeeded.
int QIODeviceOutStream::openOnce(const QString &path)
{
    if (const int fault = injectedFault(FaultPoint::Open, path))
        return fault;
    // There is no O_TRUNC here because the content must survive until the lock check below has
    // passed. O_NOFOLLOW makes a link at the last path component fail with ELOOP.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno;
    if (lockedByOthers(fd)) {
        ::close(fd);
        return EBUSY;
    }
    // Only a file that has content is emptied: ext4 writes a file out when it is closed after a
    // truncation to nothing, which would turn every new file into a flush of its own.
    struct stat st;
    if (::fstat(fd, &st) != 0 || (st.st_size > 0 && ::ftruncate(fd, 0) != 0)) {
        const int error = errno;
        ::close(fd);
        return error;
    }
    auto file = QSharedPointer<QFile>::create(path);
    // DontCloseHandle leaves the descriptor to this class, so `close` can call `::close` itself
    // and see its result.
    if (!file->open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle)) {
        ::close(fd);
        return EIO;
    }
    m_ownFile = file;
    m_device = file.data();
    m_fd = fd;
    return 0;
}

bool QIODeviceOutStream::open(const QString &path)
{
    close();
    m_path = path;
    if (openOnce(path) == 0)
        return true;

    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode)) {
        // Never written through, and never repaired: a permission change would reach its target.
        qCWarning(lcLib7z) << "Output path is a link: " << path;
        return false;
    }

    if (::lstat(QFile::encodeName(path).constData(), &st) == 0) {
        // Holders are looked up afresh in each round. Without holders, the one remedy is to repair
        // permissions and try once more; with holders, `onFileLocked` returning true starts
        // another round.
        for (;;) {
            QList<LockHolder> holders;
            lockHolders(path, holders);
            if (holders.isEmpty()) {
                QFile file(path);
                ensurePermissions(file, QFileDevice::ReadUser | QFileDevice::WriteUser);
            }
            if (openOnce(path) == 0)
                return true;
            if (holders.isEmpty() || !m_progress || !m_progress->onFileLocked(path, holders))
                return false;
        }
    }
    qCDebug(lcLib7z) << "Check Permissions " << path;
    return false;
}

qint64 QIODeviceOutStream::devicePosition() const
{
    if (m_fd >= 0)
        return qint64(::lseek(m_fd, 0, SEEK_CUR));
    return m_device ? m_device->pos() : -1;
}

qint64 QIODeviceOutStream::deviceSize() const
{
    if (m_fd >= 0) {
        struct stat st;
        return ::fstat(m_fd, &st) == 0 ? qint64(st.st_size) : -1;
    }
    return m_device ? m_device->size() : -1;
}

bool QIODeviceOutStream::seekDevice(qint64 position)
{
    if (m_fd >= 0)
        return ::lseek(m_fd, position, SEEK_SET) == position;
    return m_device && m_device->seek(position);
}

HRESULT QIODeviceOutStream::Write(const void *data, quint32 size, quint32 *processed)
{
    return write(-1, data, size, processed);
}

HRESULT QIODeviceOutStream::WriteAt(quint64 offset, const void *data, quint32 size, quint32 *processed)
{
    if (m_fd < 0) {
        if (processed)
            *processed = 0;
        return E_FAIL;
    }
    return write(qint64(offset), data, size, processed);
}

HRESULT QIODeviceOutStream::writeAll(const void *data, quint64 size, qint64 offset)
{
    const auto *bytes = static_cast<const char *>(data);
    while (size > 0) {
        quint32 done = 0;
        // `Write` takes a 32-bit size, so larger data goes in pieces: 2.5 GiB becomes two of 1 GiB
        // and one of 0.5 GiB, if no write falls short.
        const quint32 chunk = quint32(std::min<quint64>(size, 1u << 30));
        const HRESULT hr = offset < 0 ? Write(bytes, chunk, &done) : WriteAt(quint64(offset), bytes, chunk, &done);
        if (hr != S_OK)
            return hr;
        if (done == 0)
            return E_FAIL;
        bytes += done;
        size -= done;
        if (offset >= 0)
            offset += done;
    }
    return S_OK;
}

HRESULT QIODeviceOutStream::write(qint64 offset, const void *data, quint32 size, quint32 *processed)
{
    if (processed)
        *processed = 0;
    if (!m_device)
        return E_FAIL;

    // A retry repeats the whole request, which works because a failed system call has written none
    // of it.
    for (;;) {
        qint64 written = -1;
        int error = 0;
        if (m_fd >= 0) {
            error = injectedFault(FaultPoint::Write, m_path);
            if (error == 0) {
                do
                    written = offset < 0 ? ::write(m_fd, data, size) : ::pwrite(m_fd, data, size, offset);
                while (written < 0 && errno == EINTR);
                if (written < 0)
                    error = errno;
            }
        } else {
            written = m_device->write(static_cast<const char *>(data), size);
        }
        if (written != -1) {
            // May be less than `size`: a short write is a success here, and the caller goes on
            // from the count, as `writeAll` does.
            if (processed)
                *processed = quint32(written);
            return S_OK;
        }

        const QString errorText = m_fd >= 0 ? QString::fromLocal8Bit(std::strerror(error)) : m_device->errorString();
        qCWarning(lcLib7z) << "Fail write to pos: " << (offset < 0 ? devicePosition() : offset) << " len: " << size
                           << " " << errorText;
        if (!m_ownFile)
            return E_FAIL;
        // Nothing to wait for: the extraction fails for lack of memory.
        if (error == ENOMEM) {
            if (m_progress)
                m_progress->onOutOfMemory(m_path);
            return E_OUTOFMEMORY;
        }

        struct statvfs volume;
        const bool haveVolume = ::statvfs(QFile::encodeName(m_path).constData(), &volume) == 0;
        if (error == EROFS || (haveVolume && (volume.f_flag & ST_RDONLY)))
            qCWarning(lcLib7z) << "Disk is ReadOnly: " << m_path;

        // The system says so directly; otherwise no whole free block (or no known block size)
        // counts as a full disk.
        const bool noSpace = error == ENOSPC || error == EDQUOT || !haveVolume || volume.f_bsize == 0
            || (quint64(volume.f_bavail) * volume.f_frsize) / volume.f_bsize == 0;
        // With 3 free fragments of 1024 bytes and a block size of 4096, 3072 / 4096 gives 0 and
        // counts as full; 4 fragments give 1 and do not. The callback may free space and ask for a
        // retry by returning true.
        if (noSpace) {
            if (m_progress && m_progress->onNoDiskSpace(m_path))
                continue;
            return E_FAIL;
        }
        // Whatever else went wrong is put to the callback as a locked file, even when `holders` is
        // empty, unlike in `open`.
        QList<LockHolder> holders;
        lockHolders(m_path, holders);
        if (m_progress && m_progress->onFileLocked(m_path, holders))
            continue;
        return E_FAIL;
    }
}

HRESULT QIODeviceOutStream::Seek(qint64 offset, quint32 origin, quint64 *newPosition)
{
    if (!m_device)
        return E_FAIL;
    quint64 clamped = 0;
    const HRESULT hr = deviceSeekTarget(offset, origin, devicePosition(), deviceSize(), &clamped);
    if (hr != S_OK)
        return hr;
    if (!seekDevice(qint64(clamped)))
        return E_FAIL;
    if (newPosition)
        *newPosition = clamped;
    return S_OK;
}

HRESULT QIODeviceOutStream::SetSize(quint64)
{
    return S_OK;
}

void QIODeviceOutStream::setMTime(const timespec &mtime)
{
    if (m_fd < 0)
        return;
    const timespec times[2] = {{0, UTIME_OMIT}, mtime};
    ::futimens(m_fd, times);
}

HRESULT QIODeviceOutStream::close()
{
    if (!m_ownFile) {
        if (m_device && m_device->isOpen())
            m_device->close();
        return S_OK;
    }
    m_ownFile->close();
    m_ownFile.reset();
    m_device = nullptr;
    const int fd = m_fd;
    // Cleared before `::close`, so a failed close still leaves the stream closed and a second call
    // cannot close a reused descriptor number.
    m_fd = -1;
    // After EINTR Linux has already released the descriptor, so this does not count as a failure
    // and the call must not be repeated.
    if (fd >= 0 && ::close(fd) != 0 && errno != EINTR) {
        qCWarning(lcLib7z) << "Can not close output file" << m_path << std::strerror(errno);
        return E_FAIL;
    }
    VantelSDK::FaultPoints::hold(VantelSDK::HoldPoint::UnpackFile, m_path);
    return S_OK;
}

} // namespace Lib7z
