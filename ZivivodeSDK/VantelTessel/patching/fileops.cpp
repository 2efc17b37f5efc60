#include "patching/fileops.h"

#include "os/faultpoints.h"
#include "os/heldfolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Vantel {

namespace {

constexpr qint64 kFallbackChunk = 1024 * 1024;
constexpr qint64 kCopyChunk = 64 * 1024 * 1024;

FileOps::BlockResult copyByReadWrite(int in, int out, qint64 length, qint64 *copied, int *error)
{
    std::vector<char> buffer(size_t(qMin(length, kFallbackChunk)));
    while (*copied < length) {
        const size_t want = size_t(qMin<qint64>(qint64(buffer.size()), length - *copied));
        const ssize_t got = ::read(in, buffer.data(), want);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            *error = errno;
            return FileOps::BlockResult::ReadFailed;
        }
        if (got == 0)
            break;
        ssize_t done = 0;
        while (done < got) {
            const ssize_t put = ::write(out, buffer.data() + done, size_t(got - done));
            if (put < 0) {
                if (errno == EINTR)
                    continue;
                *error = errno;
                return FileOps::BlockResult::WriteFailed;
            }
            done += put;
        }
        *copied += got;
    }
    return FileOps::BlockResult::Ok;
}

} // namespace

FileOps::BlockResult FileOps::copyBlock(int in, int out, qint64 length, qint64 *copied,
                                        int *error)
{
    *copied = 0;
    *error = 0;
    while (*copied < length) {
        const ssize_t moved = ::copy_file_range(in, nullptr, out, nullptr,
                                                size_t(length - *copied), 0);
        if (moved > 0) {
            *copied += moved;
            continue;
        }
        if (moved == 0)
            return BlockResult::Ok; // end of the source
        if (errno == EINTR)
            continue;
        if (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP
            || errno == EPERM) {
            // Not offered for this pair of files: copy through user space instead.
            qint64 rest = 0;
            const BlockResult result = copyByReadWrite(in, out, length - *copied, &rest, error);
            *copied += rest;
            return result;
        }
        *error = errno;
        // The kernel does not say which side failed; running out of space is a write failure.
        return errno == EIO ? BlockResult::ReadFailed : BlockResult::WriteFailed;
    }
    return BlockResult::Ok;
}

namespace {

// The file a copy is written to, beside its target: removed again unless kept.
class CopyOutput
{
public:
    ~CopyOutput()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_kept && !m_path.isEmpty())
            ::unlink(QFile::encodeName(m_path).constData());
    }

    // `temporary` made afresh (what stands there removed first, a link never followed), so that a
    // journal can name the file before it exists; without it, a new uniquely named hidden file.
    // False with errno set.
    bool open(const QString &target, const QString &temporary)
    {
        if (!temporary.isEmpty()) {
            const QByteArray name = QFile::encodeName(temporary);
            if (::unlink(name.constData()) != 0 && errno != ENOENT)
                return false;
            m_fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (m_fd >= 0)
                m_path = temporary;
            return m_fd >= 0;
        }
        const QFileInfo info(target);
        QByteArray name = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName()
                                            + QStringLiteral(".XXXXXX"));
        m_fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (m_fd >= 0)
            m_path = QFile::decodeName(name);
        return m_fd >= 0;
    }

    int handle() const { return m_fd; }
    QString fileName() const { return m_path; }
    void keep() { m_kept = true; }
    bool close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd = -1;
    QString m_path;
    bool m_kept = false;
};

} // namespace

bool FileOps::copyFile(const QString &source, const QString &target, QString *error, const QByteArray &sha512Hex,
                       int *writeError, const QString &temporary)
{
    int noWriteError = 0;
    int &failedWrite = writeError ? *writeError : noWriteError;
    failedWrite = 0;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        *error = source + QStringLiteral(" - ") + in.errorString();
        return false;
    }
    CopyOutput out;
    if (!out.open(target, temporary)) {
        failedWrite = errno;
        *error = target + QStringLiteral(" - ") + QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    if (const int fault = VantelSDK::FaultPoints::fault(VantelSDK::FaultPoints::Operation::Write, target)) {
        failedWrite = fault;
        *error = target + QStringLiteral(" - ") + QString::fromLocal8Bit(std::strerror(fault));
        return false;
    }
    for (;;) {
        qint64 moved = 0;
        int code = 0;
        const BlockResult result = copyBlock(in.handle(), out.handle(), kCopyChunk, &moved, &code);
        if (result != BlockResult::Ok) {
            if (result == BlockResult::WriteFailed)
                failedWrite = code;
            *error = target + QStringLiteral(" - ") + QString::fromLocal8Bit(std::strerror(code));
            return false;
        }
        if (moved < kCopyChunk)
            break;
    }
    struct stat sourceStat {};
    if (::fstat(in.handle(), &sourceStat) == 0)
        ::fchmod(out.handle(), sourceStat.st_mode & 0777);
    if (!sha512Hex.isEmpty()) {
        // The copy as it is on the disk, read back through its own descriptor.
        QCryptographicHash hash(QCryptographicHash::Sha512);
        bool read = ::lseek(out.handle(), 0, SEEK_SET) == 0;
        std::vector<char> buffer(static_cast<size_t>(kFallbackChunk));
        while (read) {
            const ssize_t got = ::read(out.handle(), buffer.data(), buffer.size());
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0) {
                read = got == 0;
                break;
            }
            hash.addData(buffer.data(), int(got));
        }
        const QByteArray computed = read ? hash.result().toHex() : QByteArray();
        if (computed != sha512Hex) {
            *error = QStringLiteral("Checksum's are not matched\n%1\nexpect %2\nresult %3")
                         .arg(target, QString::fromLatin1(sha512Hex), QString::fromLatin1(computed));
            return false;
        }
    }
    if (!out.close()) {
        failedWrite = errno;
        *error = target + QStringLiteral(" - ") + QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // The subject's name is made only for a test's seam: it takes the held folders' registry lock.
    if (VantelSDK::FaultPoints::armed())
        VantelSDK::FaultPoints::hold(VantelSDK::HoldPoint::CopyPlace, VantelSDK::HeldFolder::shown(target));
    if (!replaceFile(out.fileName(), target, error))
        return false;
    out.keep();
    return true;
}

bool FileOps::replaceFile(const QString &from, const QString &to, QString *error)
{
    if (const int fault = VantelSDK::FaultPoints::fault(VantelSDK::FaultPoints::Operation::Rename, to))
        errno = fault;
    else if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    if (error) {
        *error = QStringLiteral("can't replace %1 with %2: %3")
                     .arg(to, from, QString::fromLocal8Bit(std::strerror(errno)));
    }
    return false;
}

bool FileOps::writeFile(const QString &path, const QByteArray &data, QString *error)
{
    if (QFileInfo(path).isSymLink())
        QFile::remove(path);
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

QStringList FileOps::listFiles(const QString &folder)
{
    QStringList files;
    QDirIterator it(QFileInfo(folder).absoluteFilePath(), QDir::Files | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();
    return files;
}

bool FileOps::hasVisibleEntries(const QString &folder)
{
    const QDir dir(folder);
    return dir.exists()
        && !dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::NoSort).isEmpty();
}

QByteArray FileOps::identity(const QString &path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return QByteArray();
    const qint64 fields[] = {qint64(st.st_dev),        qint64(st.st_ino),         qint64(st.st_size),
                             qint64(st.st_mtim.tv_sec), qint64(st.st_mtim.tv_nsec), qint64(st.st_ctim.tv_sec),
                             qint64(st.st_ctim.tv_nsec)};
    return QByteArray(reinterpret_cast<const char *>(fields), int(sizeof fields));
}

} // namespace Vantel
