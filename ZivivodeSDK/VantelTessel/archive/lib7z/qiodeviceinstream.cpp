#include "archive/lib7z/qiodeviceinstream.h"

#include "archive/lib7z/lib7zlog.h"
#include "archive/lib7z/lockholder.h"
#include "archive/lib7z/progresscb.h"

#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Lib7z {
namespace {

// A name that is there but is no regular file: a link (dangling or not), a folder, a pipe...
bool presentButNotRegular(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode);
}

} // namespace

QIODeviceInStream::QIODeviceInStream(QIODevice *device, ProgressCB *progress)
    : m_device(device)
    , m_progress(progress)
{
}

QIODeviceInStream::QIODeviceInStream(ProgressCB *progress)
    : m_progress(progress)
{
}

bool QIODeviceInStream::openOwnFile()
{
    const QIODevice::OpenMode mode = QIODevice::ReadOnly | QIODevice::Unbuffered;
    if (!m_regularOnly)
        return m_ownFile->open(mode);
    // Not following a link, and not waiting for a writer should the name now be a pipe.
    const int fd = ::open(QFile::encodeName(m_ownFile->fileName()).constData(),
                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || !m_ownFile->open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

bool QIODeviceInStream::open(const QString &path)
{
    m_ownFile = QSharedPointer<QFile>::create(path);
    m_device = m_ownFile.data();
    if (m_regularOnly && presentButNotRegular(path)) {
        qCWarning(lcLib7z) << "Not a regular file:" << path;
        return false;
    }
    if (openOwnFile())
        return true;

    if (QFileInfo::exists(path)) {
        for (;;) {
            if (m_regularOnly && presentButNotRegular(path))
                return false; // replaced meanwhile: its permissions are no business of ours
            QList<LockHolder> holders;
            lockHolders(path, holders);
            if (holders.isEmpty())
                ensurePermissions(*m_ownFile, QFileDevice::ReadUser | QFileDevice::WriteUser);
            if (openOwnFile())
                return true;
            if (holders.isEmpty() || !m_progress || !m_progress->onFileLocked(path, holders))
                return false;
        }
    }

    QFile probe(path);
    if (probe.open(QIODevice::Append)) {
        const QFileDevice::Permissions permissions = probe.permissions();
        probe.close();
        probe.remove(); // the probe must not leave a file behind
        qCWarning(lcLib7z) << "Check file. Try open unexist file without read perm?" << path << " perm: "
                           << permissions;
    } else {
        qCWarning(lcLib7z) << "Check Permissions " << path;
    }
    return false;
}

HRESULT QIODeviceInStream::Read(void *data, quint32 size, quint32 *processed)
{
    if (processed)
        *processed = 0;
    if (!m_device)
        return E_FAIL;
    if (size == 0)
        return S_OK;

    qint64 count = 0;
    for (;;) {
        count = m_device->read(static_cast<char *>(data), size);
        if (count > 0 || (count == 0 && m_device->atEnd()))
            break;
        qCWarning(lcLib7z) << "Fail read from pos: " << m_device->pos() << " len: " << size;
        if (!m_ownFile)
            break;
        QList<LockHolder> holders;
        lockHolders(m_ownFile->fileName(), holders);
        if (!m_progress || !m_progress->onFileLocked(m_ownFile->fileName(), holders))
            return E_FAIL; // giving up is a failure, never a silent end of data
    }
    if (count < 0)
        return E_FAIL;
    if (processed)
        *processed = quint32(count);
    return S_OK;
}

HRESULT QIODeviceInStream::Seek(qint64 offset, quint32 origin, quint64 *newPosition)
{
    if (!m_device)
        return E_FAIL;
    quint64 clamped = 0;
    const HRESULT hr = deviceSeekTarget(offset, origin, m_device->pos(), m_device->size(), &clamped);
    if (hr != S_OK)
        return hr;
    if (!m_device->seek(qint64(clamped)))
        return E_FAIL;
    if (newPosition)
        *newPosition = clamped;
    return S_OK;
}

quint64 QIODeviceInStream::length() const
{
    return m_device ? quint64(m_device->size()) : 0;
}

quint64 QIODeviceInStream::position() const
{
    return m_device ? quint64(m_device->pos()) : 0;
}

} // namespace Lib7z
