#pragma once

#include "vanteltessel_export.h"
#include "archive/lib7z/instream.h"

#include <QFile>
#include <QPointer>
#include <QSharedPointer>

class ProgressCB;

namespace Lib7z {

// Reads a Qt device: either one the caller opened and keeps, or a file the stream opens itself.
// A file that cannot be opened or read while other processes hold it goes to the caller's
// `ProgressCB::onFileLocked`, which decides whether to wait and retry.
class VANTELTESSEL_EXPORT QIODeviceInStream : public InStream
{
public:
    QIODeviceInStream(QIODevice *device, ProgressCB *progress);
    explicit QIODeviceInStream(ProgressCB *progress);

    // Opens `path` read-only; repairs missing user permissions and asks about holders.
    bool open(const QString &path);
    // With this set, `open` takes only a regular file: a symbolic link, even to one, or any other
    // kind of file is refused, and nothing about it is changed.
    void setRegularFileOnly(bool regularOnly) { m_regularOnly = regularOnly; }

    HRESULT Read(void *data, quint32 size, quint32 *processed) override;
    HRESULT Seek(qint64 offset, quint32 origin, quint64 *newPosition) override;
    quint64 length() const override;
    quint64 position() const override;

private:
    bool openOwnFile();

    QPointer<QIODevice> m_device;
    QSharedPointer<QFile> m_ownFile;
    ProgressCB *m_progress = nullptr;
    bool m_regularOnly = false;
};

} // namespace Lib7z
