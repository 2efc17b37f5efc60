#include "archive/lib7z/instream.h"

namespace Lib7z {

InStream::~InStream() = default;

std::shared_ptr<InStream> InStream::clone(ProgressCB *) const
{
    return nullptr;
}

HRESULT readAt(InStream &stream, quint64 offset, void *data, quint32 size)
{
    quint64 position = 0;
    HRESULT hr = stream.Seek(qint64(offset), SeekSet, &position);
    if (hr != S_OK)
        return hr;
    if (position != offset)
        return E_FAIL;
    auto *bytes = static_cast<char *>(data);
    while (size > 0) {
        quint32 done = 0;
        hr = stream.Read(bytes, size, &done);
        if (hr != S_OK)
            return hr;
        if (done == 0)
            return E_FAIL;
        bytes += done;
        size -= done;
    }
    return S_OK;
}

} // namespace Lib7z
