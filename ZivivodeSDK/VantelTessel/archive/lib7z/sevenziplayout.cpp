/*
 * Reads the headers of a 7z archive into `folders`, the packed blocks and how to decode them, and
 * `files`, the items and where their data lies in a folder. `read` checks the start header and
 * loads the header block; while that block is itself packed, it decodes it and starts over with
 * the result. `readStreams` then fills a `Streams`, using `readFolder` for the coders, and
 * `readFiles` hands the streams out to the items in order. Parsing goes through `Reader`, whose
 * failure state sticks, so callers can read several values and check `ok` once. Blocks have to be
 * read in stored order, since earlier counts give later ones their length.
 */
#include "archive/lib7z/sevenziplayout.h"

#include "archive/lib7z/extractcallback.h"
#include "archive/lib7z/folderdecoder.h"
#include "archive/lib7z/instream.h"

#include "os/crc32.h"

#include <algorithm>
#include <limits>

namespace Lib7z {
namespace {

constexpr uchar kSignature[6] = {'7', 'z', 0xBC, 0xAF, 0x27, 0x1C};
// Signature 6, version 2, checksum 4, then offset 8, size 8 and checksum 4 of the headers. Offsets
// stored in the archive count from the end of these 32 bytes.
constexpr quint64 kSignatureHeaderSize = 32;
// Headers are a few bytes per item; anything larger is not an archive worth reading here.
constexpr quint64 kMaxHeaderSize = quint64(64) << 20;
// Each pass of the loop in `read` takes one level, so at most three packed levels can precede the
// plain headers.
constexpr int kMaxHeaderLevels = 4;
// Together with the stream limit below, this gives a folder at most 16 inputs and 16 outputs,
// which keeps the loops in `readFolder` short.
constexpr quint64 kMaxCoders = 4;
constexpr quint64 kMaxCoderStreams = 4;

// Tags that open the blocks and properties of a 7z header. The format fixes their values, and they
// are stored as variable-length numbers.
enum Id : quint64 {
    kEnd = 0x00,
    kHeader = 0x01,
    kArchiveProperties = 0x02,
    kAdditionalStreamsInfo = 0x03,
    kMainStreamsInfo = 0x04,
    kFilesInfo = 0x05,
    kPackInfo = 0x06,
    kUnpackInfo = 0x07,
    kSubStreamsInfo = 0x08,
    kSize = 0x09,
    kCrc = 0x0A,
    kFolder = 0x0B,
    kCodersUnpackSize = 0x0C,
    kNumUnpackStream = 0x0D,
    kEmptyStream = 0x0E,
    kEmptyFile = 0x0F,
    kAnti = 0x10,
    kName = 0x11,
    kEncodedHeader = 0x17,
};

quint32 crc32(const QByteArray &data)
{
    return VantelSDK::Crc32::compute(0, reinterpret_cast<const uchar *>(data.constData()), size_t(data.size()));
}

// Built byte by byte, so neither alignment nor the host's byte order matters.
quint32 littleEndian32(const uchar *p)
{
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint64 littleEndian64(const uchar *p)
{
    return quint64(littleEndian32(p)) | quint64(littleEndian32(p + 4)) << 32;
}

// Reads header bytes; any read past the end, or any value that cannot be, sets `ok` to false and
// gives zeros from then on.
class Reader
{
public:
    // Keeps pointers only, so the bytes must outlive the reader.
    Reader(const uchar *data, quint64 size) : m_data(data), m_end(data + size) {}

    bool ok() const { return m_ok; }
    // Moving to the end makes `left` 0, so later reads find nothing. The false result lets a
    // parser write `return r.fail()`.
    bool fail() { m_ok = false; m_data = m_end; return false; }
    quint64 left() const { return quint64(m_end - m_data); }
    const uchar *here() const { return m_data; }

    quint8 byte()
    {
        if (!m_ok || m_data == m_end) {
            fail();
            return 0;
        }
        return *m_data++;
    }

    // 7-Zip's variable-length number: the leading one bits of the first byte count the bytes that
    // follow, lowest first; the rest of the first byte gives the highest bits.
    quint64 number()
    {
        // Example: 0x81 0x05. The top bit is set, so one byte follows and gives 5; the next bit is
        // clear, so the remaining bits of 0x81, which are 1, go above it: 5 + (1 << 8) = 261. A
        // first byte of 0xFF is followed by eight bytes that hold the whole value.
        const quint8 first = byte();
        quint8 mask = 0x80;
        quint64 value = 0;
        for (int i = 0; i < 8; ++i) {
            if ((first & mask) == 0)
                return value | (quint64(first & (mask - 1)) << (8 * i));
            value |= quint64(byte()) << (8 * i);
            mask >>= 1;
        }
        return value;
    }

    // A count of things each at least `minBytes` long that the rest of the header must hold.
    quint64 count(quint64 minBytes = 1)
    {
        const quint64 n = number();
        // Stops a damaged count before anything is allocated for it. With 10 bytes left and
        // `minBytes` 2, counts up to 10 / 2 + 1 = 6 pass; the reads that follow decide about the
        // rest.
        if (n > left() / std::max<quint64>(minBytes, 1) + 1) {
            fail();
            return 0;
        }
        return n;
    }

    quint32 uint32()
    {
        if (left() < 4) {
            fail();
            return 0;
        }
        const quint32 value = littleEndian32(m_data);
        m_data += 4;
        return value;
    }

    void skip(quint64 n)
    {
        if (n > left()) {
            fail();
            return;
        }
        m_data += n;
    }

    QByteArray bytes(quint64 n)
    {
        if (n > left()) {
            fail();
            return QByteArray();
        }
        const QByteArray value(reinterpret_cast<const char *>(m_data), int(n));
        m_data += n;
        return value;
    }

    QVector<bool> bits(quint64 n)
    {
        QVector<bool> value;
        // Bits are packed from the highest down, and a new byte is taken for every eighth item:
        // 0xA0 with `n` 3 gives true, false, true. Testing `n` first keeps the vector in
        // proportion to the header.
        if (n > left() * 8) {
            fail();
            return value;
        }
        value.resize(int(n));
        quint8 current = 0;
        for (quint64 i = 0; i < n; ++i) {
            if (i % 8 == 0)
                current = byte();
            value[int(i)] = (current & (0x80 >> (i % 8))) != 0;
        }
        return value;
    }

    // "All defined" flag, or a bit field.
    // Each defined item is followed by four bytes, so the rest of the header bounds `n`.
    QVector<bool> definedBits(quint64 n)
    {
        if (byte() == 0)
            return bits(n);
        // Tested before the vector is made, so a huge `n` cannot claim memory.
        if (n > left() / 4) {
            fail();
            return QVector<bool>();
        }
        return QVector<bool>(int(n), true);
    }

    // A property of `size` bytes skipped whole.
    void skipData() { skip(number()); }

private:
    const uchar *m_data;
    const uchar *m_end;
    bool m_ok = true;
};

struct Digests
{
    // Both vectors have one entry per item; `values` stays 0 where `defined` is false.
    QVector<bool> defined;
    QVector<quint32> values;
};

Digests readDigests(Reader &r, quint64 n)
{
    Digests d;
    d.defined = r.definedBits(n);
    d.values.resize(d.defined.size());
    for (int i = 0; i < d.defined.size() && r.ok(); ++i) {
        if (d.defined.at(i))
            d.values[i] = r.uint32();
    }
    if (quint64(d.defined.size()) != n)
        r.fail();
    return d;
}

// The folders and the data streams in them, as one streams-info block describes them.
struct Streams
{
    QVector<SevenZipLayout::Folder> folders;
    QVector<int> streamsPerFolder;
    QVector<quint64> streamSizes; // all folders' streams, in order
    // Runs in step with `streamSizes`, as does `streamCrcs`.
    QVector<bool> streamCrcDefined;
    QVector<quint32> streamCrcs;
};

// One coder as stored, in 7-Zip's numbering of streams.
struct StoredCoder
{
    QByteArray method;
    QByteArray properties;
    quint64 inStreams = 1;
    quint64 outStreams = 1;
};

// A folder's coders as stored, in 7-Zip's numbering of their streams.
struct StoredFolder
{
    quint64 outStreams = 0;
    quint64 packedStreams = 0;
    quint64 mainOut = 0;     // the output nothing is bound to: the folder's data
    QVector<quint64> chain;  // outputs of the plain chain's coders in decoding order, if it is one
};

// Reads one folder's coders and keeps them when they form a plain chain: one coder, or a filter
// whose input is bound to the output of a second coder that reads the packed bytes.
bool readFolder(Reader &r, SevenZipLayout::Folder *folder, StoredFolder *stored)
{
    const quint64 numCoders = r.number();
    if (numCoders == 0 || numCoders > kMaxCoders)
        return r.fail();
    QVector<StoredCoder> coders;
    quint64 totalIn = 0;
    quint64 totalOut = 0;
    for (quint64 i = 0; i < numCoders; ++i) {
        const quint8 flags = r.byte();
        if (flags & 0xC0)
            return r.fail(); // alternative methods, reserved bit
        StoredCoder coder;
        // The low four bits give the length of the method id, bit 0x10 announces stream counts and
        // bit 0x20 properties.
        coder.method = r.bytes(flags & 0x0F);
        if (flags & 0x10) {
            coder.inStreams = r.number();
            coder.outStreams = r.number();
            if (coder.inStreams == 0 || coder.inStreams > kMaxCoderStreams || coder.outStreams == 0
                || coder.outStreams > kMaxCoderStreams)
                return r.fail();
        }
        if (flags & 0x20)
            coder.properties = r.bytes(r.number());
        totalIn += coder.inStreams;
        totalOut += coder.outStreams;
        coders.append(coder);
    }
    // Each output but one feeds an input; inputs left over read packed streams. Four coders with
    // one output each, one of them with four inputs and three with one, have 7 inputs and 4
    // outputs: 3 pairs and 7 - 3 = 4 packed streams.
    const quint64 bindPairs = totalOut - 1;
    if (totalIn < bindPairs + 1)
        return r.fail();
    QVector<QPair<quint64, quint64>> binds;
    for (quint64 i = 0; i < bindPairs; ++i) {
        const quint64 in = r.number();
        const quint64 out = r.number();
        binds.append({in, out});
    }
    stored->packedStreams = totalIn - bindPairs;
    // A single packed stream has no index stored. The indices of several are read just to get past
    // them.
    if (stored->packedStreams > 1) {
        for (quint64 i = 0; i < stored->packedStreams; ++i)
            r.number();
    }
    stored->outStreams = totalOut;
    if (!r.ok())
        return false;
    // There is one pair fewer than there are outputs, so exactly one unbound output also proves
    // that the bound ones are all different and in range.
    int unbound = 0;
    for (quint64 out = 0; out < totalOut; ++out) {
        if (std::none_of(binds.cbegin(), binds.cend(), [out](const auto &bind) { return bind.second == out; })) {
            stored->mainOut = out;
            ++unbound;
        }
    }
    if (unbound != 1)
        return r.fail();

    // The list stays empty for other shapes of folder. That is not an error here: the rest of the
    // layout is still read.
    folder->coders.clear();
    const auto simple = [](const StoredCoder &c) { return c.inStreams == 1 && c.outStreams == 1; };
    if (numCoders == 1 && simple(coders.at(0))) {
        folder->coders = {{coders.at(0).method, coders.at(0).properties}};
        stored->chain = {0};
    } else if (numCoders == 2 && simple(coders.at(0)) && simple(coders.at(1))) {
        // Coder `second` reads what coder `first` gives; `first` reads the packed bytes.
        const quint64 second = binds.at(0).first;
        const quint64 first = binds.at(0).second;
        // Each coder has one input and one output here, so stream numbers equal coder numbers. A
        // pair of input 0 and output 1 means that coder 0 reads what coder 1 gives, and the chain
        // is 1, then 0.
        if (second != first && second < 2 && first < 2) {
            folder->coders = {{coders.at(int(first)).method, coders.at(int(first)).properties},
                              {coders.at(int(second)).method, coders.at(int(second)).properties}};
            stored->chain = {first, second};
        }
    }
    return true;
}

// `id` carries the tag that has been read but not yet handled from one block to the next. Pack
// info, unpack info and sub-streams info may each be missing but must come in this order.
// `streamLength` is the archive's length and bounds the packed data of the folders.
bool readStreams(Reader &r, quint64 streamLength, Streams *streams)
{
    quint64 id = r.number();
    quint64 packPosition = 0;
    QVector<quint64> packSizes;
    if (id == kPackInfo) {
        packPosition = r.number();
        const quint64 count = r.count();
        for (;;) {
            id = r.number();
            if (id == kEnd || !r.ok())
                break;
            if (id == kSize) {
                for (quint64 i = 0; i < count && r.ok(); ++i)
                    packSizes.append(r.number());
            } else if (id == kCrc) {
                // Read and dropped. These checksums have no size in front of them, so `skipData`
                // would lose the place.
                readDigests(r, count);
            } else {
                r.skipData();
            }
        }
        // A block that counts streams but never gives their sizes ends here too.
        if (quint64(packSizes.size()) != count)
            return r.fail();
        id = r.number();
    }

    QVector<StoredFolder> stored;
    if (id == kUnpackInfo) {
        if (r.number() != kFolder)
            return r.fail();
        // A folder takes two bytes at least: the number of coders and the flags of one coder.
        const quint64 count = r.count(2);
        if (r.byte() != 0)
            return r.fail(); // folders kept in another stream
        for (quint64 i = 0; i < count && r.ok(); ++i) {
            SevenZipLayout::Folder folder;
            StoredFolder coders;
            if (!readFolder(r, &folder, &coders))
                return false;
            streams->folders.append(folder);
            stored.append(coders);
        }
        if (r.number() != kCodersUnpackSize)
            return r.fail();
        // The sizes come after the last folder, one for each coder output, which is why the output
        // counts were kept in `stored`.
        for (int f = 0; f < streams->folders.size() && r.ok(); ++f) {
            SevenZipLayout::Folder &folder = streams->folders[f];
            QVector<quint64> sizes;
            for (quint64 i = 0; i < stored.at(f).outStreams; ++i)
                sizes.append(r.number());
            folder.unpackSize = sizes.value(int(stored.at(f).mainOut));
            // Same order as `folder.coders`, so a coder and its output size share an index;
            // `unpackSize` is the size at the unbound output.
            for (const quint64 out : stored.at(f).chain)
                folder.sizes.append(sizes.value(int(out)));
        }
        for (;;) {
            id = r.number();
            if (id == kEnd || !r.ok())
                break;
            if (id == kCrc) {
                const Digests d = readDigests(r, quint64(streams->folders.size()));
                for (int f = 0; f < streams->folders.size() && f < d.defined.size(); ++f) {
                    streams->folders[f].crcDefined = d.defined.at(f);
                    streams->folders[f].crc = d.values.at(f);
                }
            } else {
                r.skipData();
            }
        }
        id = r.number();
    }
    if (!r.ok())
        return false;

    // Every folder takes its packed streams in turn.
    quint64 packed = 0;
    quint64 offset = kSignatureHeaderSize + packPosition;
    // True only if the addition wrapped around.
    if (offset < packPosition)
        return r.fail();
    for (int f = 0; f < streams->folders.size(); ++f) {
        SevenZipLayout::Folder &folder = streams->folders[f];
        const quint64 packedStreams = stored.at(f).packedStreams;
        if (packed + packedStreams > quint64(packSizes.size()))
            return r.fail();
        // With `packPosition` 0 and packed sizes 100 and 50, two folders of one stream each start
        // at 32 and 132.
        folder.packOffset = offset;
        folder.packSize = packSizes.at(int(packed));
        if (packedStreams != 1)
            folder.coders.clear(); // several packed streams: no plain chain
        for (quint64 i = 0; i < packedStreams; ++i) {
            const quint64 size = packSizes.at(int(packed++));
            if (offset + size < offset)
                return r.fail();
            offset += size;
        }
        if (offset > streamLength)
            return r.fail();
    }

    // One stream per folder holds when the sub-streams block, or the counts in it, are missing.
    streams->streamsPerFolder = QVector<int>(streams->folders.size(), 1);
    const bool subStreams = id == kSubStreamsInfo;
    if (subStreams) {
        id = r.number();
        for (;;) {
            // The counts come before sizes and checksums, because they decide how many of those to
            // read.
            if (id == kNumUnpackStream) {
                quint64 total = 0;
                for (int f = 0; f < streams->folders.size() && r.ok(); ++f) {
                    const quint64 n = r.number();
                    total += n;
                    // A folder with `n` streams stores `n` - 1 sizes of at least one byte each, so
                    // `n` cannot exceed the bytes left plus one. The cap on `total` keeps stream
                    // indices within int.
                    if (n > r.left() + 1 || total > quint64(std::numeric_limits<int>::max() / 2))
                        return r.fail();
                    streams->streamsPerFolder[f] = int(n);
                }
                id = r.number();
                continue;
            }
            if (id == kCrc || id == kSize || id == kEnd || !r.ok())
                break;
            r.skipData();
            id = r.number();
        }
    }
    for (int f = 0; f < streams->folders.size() && r.ok(); ++f) {
        const int n = streams->streamsPerFolder.at(f);
        if (n == 0)
            continue;
        quint64 sum = 0;
        if (id == kSize) {
            // The last stream's size is not stored but is what remains of the folder: with
            // `unpackSize` 100 and stored sizes 30 and 20, the third stream has 50. A folder with
            // a single stream stores no size and takes all of it.
            for (int i = 1; i < n; ++i) {
                const quint64 size = r.number();
                sum += size;
                if (sum < size)
                    return r.fail();
                streams->streamSizes.append(size);
            }
        } else if (n > 1) {
            return r.fail();
        }
        const quint64 unpackSize = streams->folders.at(f).unpackSize;
        if (sum > unpackSize)
            return r.fail();
        streams->streamSizes.append(unpackSize - sum);
    }
    if (id == kSize)
        id = r.number();

    // Streams whose checksum the folder does not give already: those of folders with several
    // streams or without a checksum of their own.
    quint64 digestCount = 0;
    // One folder with a single stream and its own checksum, plus one folder with three streams,
    // gives 3.
    for (int f = 0; f < streams->folders.size(); ++f) {
        const int n = streams->streamsPerFolder.at(f);
        if (n != 1 || !streams->folders.at(f).crcDefined)
            digestCount += quint64(n);
    }
    Digests digests;
    while (id != kEnd && r.ok()) {
        if (id == kCrc)
            digests = readDigests(r, digestCount);
        else
            r.skipData();
        id = r.number();
    }
    // Indexes `digests` only, so folders that lend their own checksum do not move it. `value`
    // gives false and 0 where no checksum block was present.
    int next = 0;
    for (int f = 0; f < streams->folders.size() && r.ok(); ++f) {
        const SevenZipLayout::Folder &folder = streams->folders.at(f);
        const int n = streams->streamsPerFolder.at(f);
        if (n == 1 && folder.crcDefined) {
            streams->streamCrcDefined.append(true);
            streams->streamCrcs.append(folder.crc);
            continue;
        }
        for (int i = 0; i < n; ++i, ++next) {
            streams->streamCrcDefined.append(digests.defined.value(next));
            streams->streamCrcs.append(digests.values.value(next));
        }
    }
    // The sub-streams' end, then the streams' own.
    if (id != kEnd || (subStreams && r.number() != kEnd))
        return r.fail();
    return r.ok();
}

// Works in two steps: the first loop collects the properties, each of which covers many items at
// once, and the second gives each item with data the next stream.
bool readFiles(Reader &r, const Streams &streams, QVector<SevenZipLayout::File> *files)
{
    const quint64 count = r.count();
    QVector<bool> emptyStream(int(count), false);
    QVector<bool> emptyFile;
    QVector<bool> anti;
    QVector<QString> names;
    int emptyStreams = 0;
    for (;;) {
        const quint64 type = r.number();
        if (type == kEnd || !r.ok())
            break;
        const quint64 size = r.number();
        if (size > r.left())
            return r.fail();
        // A reader of its own confines a property to its `size` bytes. `r` has already moved past
        // them, so unknown types and leftover bytes are passed over.
        Reader property(r.here(), size);
        r.skip(size);
        switch (type) {
        case kEmptyStream:
            emptyStream = property.bits(count);
            // `kEmptyFile` and `kAnti` hold one bit for each item without data, not for each item,
            // so this count has to be known before they are read.
            emptyStreams = int(std::count(emptyStream.cbegin(), emptyStream.cend(), true));
            break;
        case kEmptyFile:
            emptyFile = property.bits(quint64(emptyStreams));
            break;
        case kAnti:
            anti = property.bits(quint64(emptyStreams));
            break;
        case kName: {
            if (property.byte() != 0)
                return r.fail(); // names kept in another stream
            // Each name is UTF-16LE, ended by a zero.
            while (quint64(names.size()) < count && property.ok()) {
                QString name;
                for (;;) {
                    const quint8 low = property.byte();
                    // The low byte comes first: 0x41 0x00 is the unit 0x0041. Units are kept as
                    // they are, so a surrogate pair is appended as two.
                    const quint16 unit = quint16(low | property.byte() << 8);
                    if (unit == 0 || !property.ok())
                        break;
                    name.append(QChar(unit));
                }
                names.append(name);
            }
            break;
        }
        default:
            break;
        }
        if (!property.ok())
            return r.fail();
    }
    // Every item needs a name entry, even if the name is empty.
    if (!r.ok() || quint64(names.size()) != count)
        return r.fail();

    int stream = 0;
    int folder = 0;
    int inFolder = 0;
    quint64 offset = 0;
    // Index into `emptyFile` and `anti`; it moves only on items without data.
    int empty = 0;
    for (quint64 i = 0; i < count; ++i) {
        SevenZipLayout::File file;
        file.name = names.at(int(i));
        file.hasData = !emptyStream.at(int(i));
        if (!file.hasData) {
            // An item without data is a directory unless marked as an empty file. With
            // empty-stream bits 0, 1, 1 and empty-file bits 0, 1, the second item is a directory
            // and the third an empty file.
            file.isDirectory = !emptyFile.value(empty);
            file.isAnti = anti.value(empty);
            ++empty;
            files->append(file);
            continue;
        }
        // A loop, since several folders in a row may hold no streams. `offset` counts within one
        // folder's unpacked data, so it starts again at 0.
        while (folder < streams.folders.size() && inFolder >= streams.streamsPerFolder.at(folder)) {
            ++folder;
            inFolder = 0;
            offset = 0;
        }
        if (folder >= streams.folders.size() || stream >= streams.streamSizes.size())
            return r.fail();
        file.folder = folder;
        file.offset = offset;
        file.size = streams.streamSizes.at(stream);
        file.crcDefined = streams.streamCrcDefined.value(stream);
        file.crc = streams.streamCrcs.value(stream);
        // Streams lie back to back in the unpacked folder: sizes 30 and 20 give offsets 0 and 30.
        offset += file.size;
        ++inFolder;
        ++stream;
        files->append(file);
    }
    // A stream left unclaimed means that items and streams do not match.
    if (stream != streams.streamSizes.size())
        return r.fail();
    return true;
}

} // namespace

// `why` must not be null; it is set on each failing path. `files` may be partly filled after a
// failure, so the results count only when this returns true.
bool SevenZipLayout::read(InStream &stream, QString *why)
{
    folders.clear();
    files.clear();
    const quint64 length = stream.length();
    uchar start[kSignatureHeaderSize];
    if (length < kSignatureHeaderSize || readAt(stream, 0, start, kSignatureHeaderSize) != S_OK
        || !std::equal(kSignature, kSignature + 6, start)) {
        *why = QStringLiteral("no 7z signature at the start");
        return false;
    }
    // The checksum at byte 8 covers the 20 bytes from 12 on, so offset, size and header checksum
    // are used only after it matches. Byte 6 is the major version and must be 0.
    if (start[6] != 0 || VantelSDK::Crc32::compute(0, start + 12, 20) != littleEndian32(start + 8)) {
        *why = QStringLiteral("start header of an unknown version or damaged");
        return false;
    }
    const quint64 headerOffset = littleEndian64(start + 12);
    const quint64 headerSize = littleEndian64(start + 20);
    const quint32 headerCrc = littleEndian32(start + 28);
    // The order of the tests keeps the unsigned subtractions from wrapping: the size is checked
    // against the length before it is subtracted. With a length of 1000 and a header of 68 bytes,
    // the offset may be at most 1000 - 32 - 68 = 900.
    if (headerSize == 0 || headerSize > kMaxHeaderSize || headerSize > length - kSignatureHeaderSize
        || headerOffset > length - kSignatureHeaderSize - headerSize) {
        *why = QStringLiteral("headers out of place");
        return false;
    }
    QByteArray header(int(headerSize), Qt::Uninitialized);
    if (readAt(stream, kSignatureHeaderSize + headerOffset, header.data(), quint32(headerSize)) != S_OK
        || crc32(header) != headerCrc) {
        *why = QStringLiteral("headers unreadable or damaged");
        return false;
    }

    for (int level = 0; level < kMaxHeaderLevels; ++level) {
        // Points into `header`, so each pass needs a new reader once `header` has been replaced.
        Reader r(reinterpret_cast<const uchar *>(header.constData()), quint64(header.size()));
        const quint64 id = r.number();
        if (id == kEncodedHeader) {
            // The headers themselves are packed in a folder.
            Streams packed;
            if (!readStreams(r, length, &packed) || packed.folders.size() != 1) {
                *why = QStringLiteral("packed headers not understood");
                return false;
            }
            const Folder &folder = packed.folders.at(0);
            // The size is checked before decoding because the unpacked headers are gathered in
            // memory.
            if (!FolderDecoder::supports(folder) || folder.unpackSize > kMaxHeaderSize) {
                *why = QStringLiteral("packed headers of an unsupported method");
                return false;
            }
            QByteArray unpacked;
            const FolderSpan whole = FolderDecoder::wholeFolder(folder);
            qint32 result = ExtractCallback::OK;
            FolderDecoder decoder;
            // The output is joined in `unpacked` as it arrives. Both the return value and `result`
            // must report success, and the checksum is compared only if the folder has one.
            const HRESULT hr = decoder.decode(stream, folder, whole, [&unpacked](const uchar *data, size_t size) {
                unpacked.append(reinterpret_cast<const char *>(data), int(size));
                return S_OK;
            }, &result);
            if (hr != S_OK || result != ExtractCallback::OK || (folder.crcDefined && crc32(unpacked) != folder.crc)) {
                *why = QStringLiteral("packed headers damaged");
                return false;
            }
            header = unpacked;
            continue;
        }
        if (id != kHeader) {
            *why = QStringLiteral("headers not understood");
            return false;
        }
        quint64 next = r.number();
        if (next == kArchiveProperties) {
            // Each archive property is an id followed by a sized block; none of them is used.
            while (r.ok() && r.number() != kEnd)
                r.skipData();
            next = r.number();
        }
        if (next == kAdditionalStreamsInfo) {
            *why = QStringLiteral("headers with additional streams");
            return false;
        }
        Streams streams;
        // Without this block `streams` stays empty, and `readFiles` then accepts only items
        // without data.
        if (next == kMainStreamsInfo) {
            if (!readStreams(r, length, &streams)) {
                *why = QStringLiteral("streams not understood");
                return false;
            }
            next = r.number();
        }
        if (next == kFilesInfo) {
            if (!readFiles(r, streams, &files)) {
                *why = QStringLiteral("items not understood");
                return false;
            }
            next = r.number();
        }
        if (next != kEnd || !r.ok()) {
            *why = QStringLiteral("headers not understood");
            return false;
        }
        // Assigned last, so `folders` stays empty unless the whole header was understood.
        folders = streams.folders;
        return true;
    }
    *why = QStringLiteral("headers packed too deep");
    return false;
}

} // namespace Lib7z
