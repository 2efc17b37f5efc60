#pragma once

#include "vanteltessel_export.h"
#include "archive/lib7z/lib7zresult.h"

#include <QFile>
#include <QPointer>
#include <QSharedPointer>

#include <ctime>
#include <functional>

class ProgressCB;

namespace Lib7z {

// Writes one unpacked file. A file the stream opens itself is created or replaced without
// following a symbolic link at its place; when it is held by other processes (run as a program,
// or locked by one), or a write fails, the caller's `ProgressCB` decides whether to wait and retry
// or to give up, and a write that finds no space left goes to `ProgressCB::onNoDiskSpace`.
class VANTELTESSEL_EXPORT QIODeviceOutStream
{
public:
    QIODeviceOutStream(QIODevice *device, ProgressCB *progress);
    explicit QIODeviceOutStream(ProgressCB *progress);
    ~QIODeviceOutStream();

    QIODeviceOutStream(const QIODeviceOutStream &) = delete;
    QIODeviceOutStream &operator=(const QIODeviceOutStream &) = delete;

    // Creates or replaces `path`, write-only.
    bool open(const QString &path);

    HRESULT Write(const void *data, quint32 size, quint32 *processed);
    // Writes at `offset` of a file the stream opened itself, leaving its position alone: several
    // threads may write the parts of one file at once.
    HRESULT WriteAt(quint64 offset, const void *data, quint32 size, quint32 *processed);
    // All of `data`, at the current position when `offset` is negative; E_FAIL when nothing more
    // can be written.
    HRESULT writeAll(const void *data, quint64 size, qint64 offset = -1);
    HRESULT Seek(qint64 offset, quint32 origin, quint64 *newPosition);
    HRESULT SetSize(quint64 newSize);

    // Last-write time of the open file; creation and access times stay.
    void setMTime(const timespec &mtime);
    // Closes the file; a failed close (data that never reached the disk) gives E_FAIL.
    HRESULT close();

    // Test seam: when set, it is asked before every open and write of a file the stream opened
    // itself, and a non-zero errno fails that operation as the system would. The streams ask
    // VantelSDK::FaultPoints too (Open and Write), after it; this one answers for unpacked files only.
    enum class FaultPoint { Open, Write };
    using FaultInjector = std::function<int(FaultPoint point, const QString &path)>;
    static void setFaultInjector(FaultInjector injector);

private:
    int openOnce(const QString &path);
    // At the current position when `offset` is negative.
    HRESULT write(qint64 offset, const void *data, quint32 size, quint32 *processed);
    qint64 devicePosition() const;
    qint64 deviceSize() const;
    bool seekDevice(qint64 position);

    QPointer<QIODevice> m_device;
    QSharedPointer<QFile> m_ownFile;
    int m_fd = -1;
    QString m_path;
    ProgressCB *m_progress = nullptr;
};

} // namespace Lib7z
