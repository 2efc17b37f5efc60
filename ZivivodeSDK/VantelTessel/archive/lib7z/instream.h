#pragma once

#include "vanteltessel_export.h"
#include "archive/lib7z/lib7zresult.h"

#include <QtGlobal>

#include <memory>

class ProgressCB;

namespace Lib7z {

// A readable, seekable byte stream that the archive reader pulls from.
class VANTELTESSEL_EXPORT InStream
{
public:
    virtual ~InStream();

    virtual HRESULT Read(void *data, quint32 size, quint32 *processed) = 0;
    virtual HRESULT Seek(qint64 offset, quint32 origin, quint64 *newPosition) = 0;

    // Length of the whole stream and the current position, for progress.
    virtual quint64 length() const = 0;
    virtual quint64 position() const = 0;

    // A stream of its own over the same bytes, for another thread, that asks `progress` about
    // files it finds locked; null when the stream cannot be opened again.
    virtual std::shared_ptr<InStream> clone(ProgressCB *progress) const;
};

// Reads exactly `size` bytes at `offset`; E_FAIL when the stream ends before.
VANTELTESSEL_EXPORT HRESULT readAt(InStream &stream, quint64 offset, void *data, quint32 size);

} // namespace Lib7z
