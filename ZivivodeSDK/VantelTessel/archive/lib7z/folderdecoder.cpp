#include "archive/lib7z/folderdecoder.h"

#include "archive/lib7z/extractcallback.h"
#include "archive/lib7z/instream.h"

#include <QByteArray>

#include <lzma.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace Lib7z {
namespace {

constexpr int kBufferSize = 1 << 20;
// Spans start no closer than this many packed bytes: a chunk may be a few bytes long, and a span
// for each would take many times the memory of the archive.
constexpr quint64 kMinSpanPacked = 16 << 10;
// The chunk headers are read through a window of this many packed bytes.
constexpr quint32 kHeaderWindow = 4 << 10;
// The chunk headers read to find the spans: this many in any folder, and one more for every so
// many bytes of the folder, packed and unpacked, so that finding the spans costs a small part of
// decoding them however small the chunks are. Encoders make chunks of tens of kilobytes at least.
constexpr quint64 kHeadersAlways = 4096;
constexpr quint64 kBytesPerHeader = 1024;

const QByteArray kLzma2("\x21", 1);
const QByteArray kLzma("\x03\x01\x01", 3);
const QByteArray kX86("\x03\x03\x01\x03", 4);

bool isBranchFilter(const SevenZipLayout::Coder &coder)
{
    return coder.method == kX86 && coder.properties.isEmpty();
}

// The dictionary size the coder's properties declare; 0 when they are not valid.
quint64 declaredDictionary(const SevenZipLayout::Coder &coder)
{
    const auto *p = reinterpret_cast<const uchar *>(coder.properties.constData());
    if (coder.method == kLzma2 && coder.properties.size() == 1 && p[0] <= 40)
        return p[0] == 40 ? 0xFFFFFFFFu : quint64(2 | (p[0] & 1)) << (p[0] / 2 + 11);
    if (coder.method == kLzma && coder.properties.size() == 5) {
        const int lc = p[0] % 9;
        const int lp = p[0] / 9 % 5;
        const int pb = p[0] / 45;
        if (p[0] >= 9 * 5 * 5 || lc + lp > 4 || pb > 4)
            return 0;
        return quint64(p[1]) | quint64(p[2]) << 8 | quint64(p[3]) << 16 | quint64(p[4]) << 24;
    }
    return 0;
}

// The packed bytes of a folder as the chunk headers are read from them, in order, a window at a
// time.
class HeaderReader
{
public:
    HeaderReader(InStream &in, const SevenZipLayout::Folder &folder) : m_in(in), m_folder(folder) {}

    // Copies `size` bytes at `offset` of the folder's packed bytes to `to`.
    bool read(quint64 offset, uchar *to, quint32 size)
    {
        if (offset < m_from || offset + size > m_from + m_size) {
            m_from = offset;
            m_size = quint32(std::min<quint64>(kHeaderWindow, m_folder.packSize - offset));
            if (m_size < size || readAt(m_in, m_folder.packOffset + offset, m_window, m_size) != S_OK) {
                m_size = 0;
                return false;
            }
        }
        std::memcpy(to, m_window + (offset - m_from), size);
        return true;
    }

private:
    InStream &m_in;
    const SevenZipLayout::Folder &m_folder;
    quint64 m_from = 0;
    quint32 m_size = 0;
    uchar m_window[kHeaderWindow];
};

} // namespace

struct FolderDecoder::State
{
    lzma_stream stream = LZMA_STREAM_INIT;
    QByteArray in{kBufferSize, Qt::Uninitialized};
    QByteArray out{kBufferSize, Qt::Uninitialized};

    ~State() { lzma_end(&stream); }
};

FolderDecoder::FolderDecoder() = default;

FolderDecoder::~FolderDecoder() = default;

bool FolderDecoder::supports(const SevenZipLayout::Folder &folder)
{
    const int n = folder.coders.size();
    if (n < 1 || n > 2 || folder.sizes.size() != n || folder.sizes.last() != folder.unpackSize)
        return false;
    if (declaredDictionary(folder.coders.at(0)) == 0)
        return false;
    // A branch filter changes no sizes.
    return n == 1 || (isBranchFilter(folder.coders.at(1)) && folder.sizes.at(0) == folder.sizes.at(1));
}

FolderSpan FolderDecoder::wholeFolder(const SevenZipLayout::Folder &folder)
{
    FolderSpan span;
    span.packOffset = folder.packOffset;
    span.packSize = folder.packSize;
    span.unpackSize = span.codedSize = folder.unpackSize;
    return span;
}

QVector<FolderSpan> FolderDecoder::spans(InStream &in, const SevenZipLayout::Folder &folder)
{
    const QVector<FolderSpan> whole{wholeFolder(folder)};
    if (folder.coders.size() != 1 || folder.coders.at(0).method != kLzma2)
        return whole;

    // Chunk headers: 0 ends the stream; 1 and 2 start a stored chunk (1 resetting the
    // dictionary) of a 16-bit size; from 0x80 an LZMA chunk, 0xE0 and up resetting the
    // dictionary, with 21 bits of data size, 16 bits of packed size and, from 0xC0, properties.
    struct Reset
    {
        quint64 packed;
        quint64 unpacked;
        quint64 coded; // data of LZMA chunks before it
    };
    QVector<Reset> resets;
    quint64 packed = 0;
    quint64 unpacked = 0;
    quint64 coded = 0;
    HeaderReader reader(in, folder);
    const quint64 budget = kHeadersAlways + folder.packSize / kBytesPerHeader + folder.unpackSize / kBytesPerHeader;
    bool cut = false; // the budget ran out before the folder's end
    for (quint64 headers = 0;; ++headers) {
        if (headers == budget) {
            cut = true;
            break;
        }
        uchar h[6];
        const quint64 available = folder.packSize - packed;
        const quint32 wanted = quint32(std::min<quint64>(sizeof h, available));
        if (wanted == 0 || !reader.read(packed, h, wanted))
            return whole;
        const uchar control = h[0];
        if (control == 0)
            break;
        quint64 header = 0;
        quint64 data = 0;
        quint64 size = 0;
        if (control == 1 || control == 2) {
            header = 3;
            size = data = ((quint64(h[1]) << 8) | h[2]) + 1;
        } else if (control >= 0x80) {
            header = control >= 0xC0 ? 6 : 5;
            data = ((quint64(control & 0x1F) << 16) | (quint64(h[1]) << 8) | h[2]) + 1;
            size = ((quint64(h[3]) << 8) | h[4]) + 1;
        } else {
            return whole;
        }
        if (wanted < header)
            return whole;
        if ((control == 1 || control >= 0xE0) && (resets.isEmpty() || packed - resets.constLast().packed >= kMinSpanPacked))
            resets.append({packed, unpacked, coded});
        packed += header + size;
        unpacked += data;
        if (control >= 0x80)
            coded += data;
        if (packed >= folder.packSize || unpacked > folder.unpackSize)
            return whole;
    }
    if ((!cut && unpacked != folder.unpackSize) || resets.size() < 2 || resets.constFirst().packed != 0)
        return whole;
    if (cut) {
        // The rest of the folder is one span, which its decoding checks. Its share of data that
        // is packed rather than stored is taken to be that of the chunks read.
        const quint64 rest = folder.unpackSize - resets.constLast().unpacked;
        const quint64 restCoded = std::min(rest, quint64(double(rest) * double(coded) / double(unpacked)));
        resets.append({folder.packSize, folder.unpackSize, resets.constLast().coded + restCoded});
    } else {
        resets.append({folder.packSize, unpacked, coded}); // the end
    }

    QVector<FolderSpan> result;
    for (int i = 0; i + 1 < resets.size(); ++i) {
        const Reset &from = resets.at(i);
        const Reset &to = resets.at(i + 1);
        FolderSpan span;
        span.packOffset = folder.packOffset + from.packed;
        span.packSize = to.packed - from.packed;
        span.unpackOffset = from.unpacked;
        span.unpackSize = to.unpacked - from.unpacked;
        span.codedSize = to.coded - from.coded;
        span.endsFolder = i + 2 == resets.size();
        result.append(span);
    }
    return result;
}

quint64 FolderDecoder::dictionarySize(const SevenZipLayout::Folder &folder, const FolderSpan &span)
{
    // No match reaches further back than the data decoded since the last reset, so a span never
    // needs more dictionary than it has data.
    const quint64 declared = declaredDictionary(folder.coders.at(0));
    const quint64 reach = folder.coders.size() == 1 ? span.unpackSize : folder.sizes.at(0);
    return std::max<quint64>(LZMA_DICT_SIZE_MIN, std::min(declared, reach));
}

HRESULT FolderDecoder::decode(InStream &in, const SevenZipLayout::Folder &folder, const FolderSpan &span,
                              const Sink &sink, qint32 *result, const std::atomic<bool> *stop,
                              std::atomic<quint64> *consumed)
{
    *result = ExtractCallback::OK;
    if (!supports(folder)) {
        *result = ExtractCallback::UnsupportedMethod;
        return S_OK;
    }
    if (!m_state) {
        try {
            m_state = std::make_unique<State>();
        } catch (const std::bad_alloc &) {
            return E_OUTOFMEMORY;
        }
    }
    lzma_stream &stream = m_state->stream;

    // liblzma lists a chain from the data's side.
    lzma_options_lzma lzma{};
    lzma_filter filters[3];
    int count = 0;
    for (int i = folder.coders.size() - 1; i >= 0; --i) {
        const SevenZipLayout::Coder &coder = folder.coders.at(i);
        if (coder.method == kX86) {
            filters[count++] = {LZMA_FILTER_X86, nullptr};
        } else {
            lzma.dict_size = quint32(dictionarySize(folder, span));
            if (coder.method == kLzma) {
                const auto props = uchar(coder.properties.at(0));
                lzma.lc = props % 9;
                lzma.lp = props / 9 % 5;
                lzma.pb = props / 45;
                // The size is known; an end marker after it is allowed.
                lzma.ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM;
                lzma.ext_size_low = quint32(folder.sizes.at(0));
                lzma.ext_size_high = quint32(folder.sizes.at(0) >> 32);
                filters[count++] = {LZMA_FILTER_LZMA1EXT, &lzma};
            } else {
                filters[count++] = {LZMA_FILTER_LZMA2, &lzma};
            }
        }
    }
    filters[count] = {LZMA_VLI_UNKNOWN, nullptr};
    const lzma_ret init = lzma_raw_decoder(&stream, filters);
    if (init == LZMA_MEM_ERROR)
        return E_OUTOFMEMORY;
    if (init != LZMA_OK) {
        *result = ExtractCallback::UnsupportedMethod;
        return S_OK;
    }

    // A span that stops before the folder's end is an LZMA2 stream without its end: one zero byte
    // ends it.
    static const uchar endOfStream = 0;
    bool endGiven = span.endsFolder;
    quint64 position = span.packOffset;
    quint64 left = span.packSize;
    quint64 produced = 0;
    auto *inBuffer = reinterpret_cast<uchar *>(m_state->in.data());
    auto *outBuffer = reinterpret_cast<uchar *>(m_state->out.data());
    stream.avail_in = 0;
    for (;;) {
        if (stop && *stop)
            return E_ABORT;
        if (stream.avail_in == 0) {
            if (left > 0) {
                const quint32 chunk = quint32(std::min<quint64>(left, kBufferSize));
                const HRESULT hr = readAt(in, position, inBuffer, chunk);
                if (hr != S_OK)
                    return hr;
                position += chunk;
                left -= chunk;
                if (consumed)
                    *consumed += chunk;
                stream.next_in = inBuffer;
                stream.avail_in = chunk;
            } else if (!endGiven) {
                stream.next_in = &endOfStream;
                stream.avail_in = 1;
                endGiven = true;
            }
        }
        stream.next_out = outBuffer;
        stream.avail_out = kBufferSize;
        const lzma_ret ret = lzma_code(&stream, left == 0 && endGiven ? LZMA_FINISH : LZMA_RUN);
        const size_t got = kBufferSize - stream.avail_out;
        if (got > 0) {
            if (got > span.unpackSize - produced) {
                *result = ExtractCallback::DataError;
                return S_OK;
            }
            const HRESULT hr = sink(outBuffer, got);
            if (hr != S_OK)
                return hr;
            produced += got;
        }
        if (ret == LZMA_STREAM_END)
            break;
        if (ret == LZMA_OK)
            continue;
        if (ret == LZMA_MEM_ERROR)
            return E_OUTOFMEMORY;
        *result = ret == LZMA_BUF_ERROR ? ExtractCallback::UnexpectedEnd : ExtractCallback::DataError;
        return S_OK;
    }
    // The stream must end with the span's data; a span cut short of its folder must also have
    // used all its packed bytes before the end it was given.
    if (produced != span.unpackSize || (!span.endsFolder && (left > 0 || stream.avail_in > 0)))
        *result = ExtractCallback::DataError;
    return S_OK;
}

} // namespace Lib7z
