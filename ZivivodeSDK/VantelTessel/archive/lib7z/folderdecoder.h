#pragma once

#include "vanteltessel_export.h"
#include "archive/lib7z/lib7zresult.h"
#include "archive/lib7z/sevenziplayout.h"

#include <QVector>

#include <atomic>
#include <functional>
#include <memory>

namespace Lib7z {

class InStream;

// A stretch of a folder's packed bytes that decodes alone into a stretch of the folder's data.
struct FolderSpan
{
    quint64 packOffset = 0;   // from the start of the archive
    quint64 packSize = 0;
    quint64 unpackOffset = 0; // in the folder's data
    quint64 unpackSize = 0;
    quint64 codedSize = 0;    // of the data, what comes out of the decoder rather than stored
    bool endsFolder = true;   // reaches the end of the folder's packed bytes
};

// Decodes 7z folders with liblzma: LZMA or LZMA2, alone or followed by the x86 branch filter. A folder of LZMA2 alone also decodes in spans, from each chunk that resets the
// dictionary (an encoder that packs on several threads resets it at every block it hands out).
class VANTELTESSEL_EXPORT FolderDecoder
{
public:
    // Receives the data in order; a result other than S_OK ends the decoding with it.
    using Sink = std::function<HRESULT(const uchar *data, size_t size)>;

    FolderDecoder();
    ~FolderDecoder();
    FolderDecoder(const FolderDecoder &) = delete;
    FolderDecoder &operator=(const FolderDecoder &) = delete;

    static bool supports(const SevenZipLayout::Folder &folder);
    static FolderSpan wholeFolder(const SevenZipLayout::Folder &folder);
    // The spans of a supported folder that decode alone, in order: for LZMA2 alone, one from each
    // dictionary reset to the next (resets a few packed bytes after the last one left out), read
    // from the chunk headers in `in`; otherwise, or when the chunk headers do not add up, the
    // whole folder. A folder of more chunks than its size makes likely is read only so far: the
    // rest of it is the last span.
    static QVector<FolderSpan> spans(InStream &in, const SevenZipLayout::Folder &folder);
    // Bytes of dictionary the decoding of `span` takes.
    static quint64 dictionarySize(const SevenZipLayout::Folder &folder, const FolderSpan &span);

    // Decodes `span` of `folder` from `in`, handing the data to `sink`. S_OK with `*result` OK
    // when the span gave exactly its data; S_OK with the damage found (ExtractCallback's
    // operation results) when it did not; otherwise the failure of the stream or the sink, or
    // E_ABORT once `stop` is set. Adds the packed bytes it reads to `consumed`.
    HRESULT decode(InStream &in, const SevenZipLayout::Folder &folder, const FolderSpan &span, const Sink &sink,
                   qint32 *result, const std::atomic<bool> *stop = nullptr, std::atomic<quint64> *consumed = nullptr);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace Lib7z
