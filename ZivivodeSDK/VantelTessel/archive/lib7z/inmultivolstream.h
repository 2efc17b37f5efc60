#pragma once

#include "vanteltessel_export.h"
#include "archive/lib7z/instream.h"

#include <QStringList>
#include <QVector>

#include <memory>

class ProgressCB;

namespace Lib7z {

class QIODeviceInStream;

// Presents the volumes of a split archive, in order, as one stream. A volume is opened when the
// reader reaches it, and only the few read last stay open, so an archive of thousands of volumes
// needs no more file descriptors than one of three. Only regular files are volumes.
class VANTELTESSEL_EXPORT InMultiVolStream : public InStream
{
public:
    // Volumes kept open at once.
    static constexpr int MaxOpenVolumes = 4;

    explicit InMultiVolStream(ProgressCB *progress);

    // Takes the volumes in list order, each opened once to see that it can be read and closed
    // again. A volume that is no regular file or cannot be opened fails the call, so a missing
    // part never reads as a shorter archive.
    HRESULT addVolumes(const QStringList &paths);

    HRESULT Read(void *data, quint32 size, quint32 *processed) override;
    HRESULT Seek(qint64 offset, quint32 origin, quint64 *newPosition) override;
    quint64 length() const override { return m_totalLength; }
    quint64 position() const override { return m_position; }
    // The same volumes, opened and checked again.
    std::shared_ptr<InStream> clone(ProgressCB *progress) const override;

private:
    struct Part
    {
        QString path;
        std::shared_ptr<QIODeviceInStream> stream; // null while closed
        quint64 size = 0;
        quint64 globalOffset = 0;
        quint64 localPosition = 0;
    };

    int findPart(quint64 position) const;
    std::shared_ptr<QIODeviceInStream> openPart(const QString &path) const;
    // Opens part `index` when it is closed, closing the one used longest ago when too many are open.
    HRESULT usePart(int index);

    QVector<Part> m_parts;
    QVector<int> m_open; // indices of the open parts, the one used last at the back
    quint64 m_totalLength = 0;
    quint64 m_position = 0;
    int m_currentPart = 0;
    ProgressCB *m_progress = nullptr;
};

} // namespace Lib7z
