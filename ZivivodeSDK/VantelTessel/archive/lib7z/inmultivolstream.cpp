#include "archive/lib7z/inmultivolstream.h"

#include "archive/lib7z/lib7zlog.h"
#include "archive/lib7z/qiodeviceinstream.h"

#include <algorithm>

namespace Lib7z {

InMultiVolStream::InMultiVolStream(ProgressCB *progress)
    : m_progress(progress)
{
}

std::shared_ptr<QIODeviceInStream> InMultiVolStream::openPart(const QString &path) const
{
    auto stream = std::make_shared<QIODeviceInStream>(m_progress);
    stream->setRegularFileOnly(true);
    if (!stream->open(path)) {
        qCWarning(lcLib7z) << "Can not open volume" << path;
        return nullptr;
    }
    return stream;
}

HRESULT InMultiVolStream::addVolumes(const QStringList &paths)
{
    m_parts.clear();
    m_open.clear();
    quint64 offset = 0;
    for (const QString &path : paths) {
        const std::shared_ptr<QIODeviceInStream> stream = openPart(path);
        if (!stream) {
            m_parts.clear();
            return E_FAIL;
        }
        Part part;
        part.path = path;
        part.size = stream->length();
        part.globalOffset = offset;
        offset += part.size;
        m_parts.append(part);
    }
    m_totalLength = offset;
    m_position = 0;
    m_currentPart = 0;
    return S_OK;
}

std::shared_ptr<InStream> InMultiVolStream::clone(ProgressCB *progress) const
{
    QStringList paths;
    for (const Part &part : m_parts)
        paths.append(part.path);
    auto copy = std::make_shared<InMultiVolStream>(progress);
    if (copy->addVolumes(paths) != S_OK || copy->length() != m_totalLength)
        return nullptr;
    return copy;
}

HRESULT InMultiVolStream::usePart(int index)
{
    const int at = m_open.indexOf(index);
    if (at >= 0) {
        m_open.remove(at);
        m_open.append(index);
        return S_OK;
    }
    Part &part = m_parts[index];
    part.stream = openPart(part.path);
    if (!part.stream)
        return E_FAIL;
    // A volume that changed size since it was counted would shift every later offset.
    if (part.stream->length() != part.size) {
        qCWarning(lcLib7z) << "Volume changed while reading:" << part.path;
        part.stream.reset();
        return E_FAIL;
    }
    part.localPosition = 0;
    m_open.append(index);
    while (m_open.size() > MaxOpenVolumes) {
        m_parts[m_open.takeFirst()].stream.reset();
    }
    return S_OK;
}

int InMultiVolStream::findPart(quint64 position) const
{
    // Bisection, starting from the part of the last read.
    int left = 0;
    int right = m_parts.size();
    int mid = std::min(std::max(m_currentPart, 0), right - 1);
    for (;;) {
        const Part &part = m_parts.at(mid);
        if (position < part.globalOffset)
            right = mid;
        else if (position >= part.globalOffset + part.size)
            left = mid + 1;
        else
            return mid;
        if (left >= right)
            return -1;
        mid = (left + right) / 2;
    }
}

HRESULT InMultiVolStream::Read(void *data, quint32 size, quint32 *processed)
{
    if (processed)
        *processed = 0;
    if (size == 0 || m_position >= m_totalLength)
        return S_OK;

    const int index = findPart(m_position);
    if (index < 0)
        return E_FAIL;
    m_currentPart = index;
    const HRESULT opened = usePart(index);
    if (opened != S_OK)
        return opened;
    Part &part = m_parts[index];

    const quint64 local = m_position - part.globalOffset;
    if (local != part.localPosition) {
        quint64 moved = 0;
        const HRESULT hr = part.stream->Seek(qint64(local), SeekSet, &moved);
        if (hr != S_OK)
            return hr;
        part.localPosition = moved;
    }

    const quint32 wanted = quint32(std::min<quint64>(size, part.size - local));
    quint32 done = 0;
    const HRESULT hr = part.stream->Read(data, wanted, &done);
    m_position += done;
    part.localPosition += done;
    if (processed)
        *processed = done;
    return hr;
}

HRESULT InMultiVolStream::Seek(qint64 offset, quint32 origin, quint64 *newPosition)
{
    qint64 target = 0;
    switch (origin) {
    case SeekSet:
        target = offset;
        break;
    case SeekCur:
        target = qint64(m_position) + offset;
        break;
    case SeekEnd:
        target = qint64(m_totalLength) + offset;
        break;
    default:
        return STG_E_INVALIDFUNCTION;
    }
    if (target < 0)
        return E_NEGATIVE_SEEK;
    m_position = quint64(target);
    if (newPosition)
        *newPosition = m_position;
    return S_OK;
}

} // namespace Lib7z
