/*
 * Reads a ustar stream block by block and writes its files and folders below a target folder.
 * extract() checks a header's field endings, magic, checksum and entry name in that order before
 * it touches the disk, then hands the path to _createDirectory or _createFile. Those two go
 * through the Transactor when there is one and otherwise work on the path directly. The same
 * 512-byte buffer serves headers and file data, so what is needed from a header is taken out
 * before the data is read. A failure returns false at once and leaves the entries already unpacked
 * in place.
 */
#include "extractors/tarextractor.h"

#include "archive/lib7z/entrypath.h"
#include "transactor/transactor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <memory>

namespace Vantel {

Q_LOGGING_CATEGORY(lcTar, "TarExtractor")

namespace {

constexpr int kBlock = 512;

// A header field: its text up to the first NUL (the whole field when it has none).
QByteArray field(const char *block, int offset, int width)
{
    const QByteArray raw(block + offset, width);
    const int nul = raw.indexOf('\0');
    return nul >= 0 ? raw.left(nul) : raw;
}

// Whether the field holds a NUL or a blank within its width.
bool terminated(const char *block, int offset, int width)
{
    for (int i = 0; i < width; ++i) {
        if (block[offset + i] == '\0' || block[offset + i] == ' ')
            return true;
    }
    return false;
}

// Parses an octal number field with blanks around it: "0000644 " gives 420. An empty, non-octal or
// negative text gives false, and *value may have been overwritten by then.
bool octal(const QByteArray &text, qint64 *value)
{
    const QByteArray trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    bool ok = false;
    *value = trimmed.toLongLong(&ok, 8);
    return ok && *value >= 0;
}

} // namespace

TarExtractor::TarExtractor(Transactor *transactor, QObject *parent)
    : QObject(parent)
    , m_transactor(transactor)
{
}

bool TarExtractor::_createDirectory(const QString &path) const
{
    if (m_transactor) {
        const QString confined = m_transactor->confinedFileName(path);
        return !confined.isEmpty() && Transactor::createDirectory(confined);
    }
    return Transactor::createDirectory(path);
}

// The caller owns the returned open device; null means the file could not be created.
QIODevice *TarExtractor::_createFile(const QString &path) const
{
    if (m_transactor)
        return m_transactor->createFile(path);
    if (QFileInfo(path).isSymLink())
        return nullptr;
    // NewOnly demands a free name, so the old file has to go first; whatever takes the name in
    // between makes the open fail instead of being written over.
    QFile::remove(path);
    auto *file = new QFile(path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        delete file;
        return nullptr;
    }
    return file;
}

bool TarExtractor::extract(QIODevice *source, const QString &outDir)
{
    qint64 consumed = 0;
    char block[kBlock];
    for (;;) {
        const qint64 read = source->read(block, kBlock);
        consumed += kBlock;
        emit progress(consumed);
        if (read < 0)
            return false;
        if (read < kBlock)
            return true; // the end of the stream
        if (!terminated(block, 100, 8) || !terminated(block, 124, 12) || !terminated(block, 136, 12)
            || !terminated(block, 148, 8) || !terminated(block, 257, 6) || !terminated(block, 345, 155)) {
            qCWarning(lcTar) << "malformed header";
            return false;
        }
        // Tests just the first byte of the name, which skips the zero blocks that end an archive;
        // reading then goes on until the device runs out.
        if (block[0] == '\0')
            continue;
        if (QByteArray(block + 257, 6) != QByteArray("ustar\0", 6)) {
            qCWarning(lcTar) << "not a POSIX ustar header";
            return false;
        }
        quint32 sum = 0;
        for (int i = 0; i < kBlock; ++i)
            sum += quint8(block[i]);
        for (int i = 148; i < 156; ++i)
            sum -= quint8(block[i]);
        // The checksum is defined with its own eight bytes taken as blanks: they were subtracted
        // above, and 8 times 32 is 256.
        sum += 256;
        qint64 expected = 0;
        if (!octal(field(block, 148, 8), &expected) || expected != qint64(sum)) {
            qCWarning(lcTar) << "header checksum mismatch";
            return false;
        }
        const QString name = QString::fromLatin1(field(block, 0, 100));
        const QString prefix = QString::fromLatin1(field(block, 345, 155));
        const QString entry = block[345] != '\0' ? prefix + QLatin1Char('/') + name : name;
        QString relative;
        if (!Lib7z::EntryPath::relative(entry, &relative)) {
            qCWarning(lcTar).noquote() << "entry leaves the target folder:" << entry;
            return false;
        }
        const QString path = outDir + relative;
        const char type = block[156];
        if (type == '0' || type == '\0') {
            qint64 size = 0;
            if (!octal(field(block, 124, 12), &size))
                size = 0;
            const QString parent = QFileInfo(path).path();
            if (!parent.isEmpty() && !_createDirectory(parent))
                return false;
            std::unique_ptr<QIODevice> file(_createFile(path));
            if (!file)
                return false;
            // Data fills whole blocks, the last one padded. A size of 1000 gives (1000 + 511) /
            // 512 = 2 blocks, of which 512 and then 488 bytes are written; the padding must still
            // be read, or the next header would start at the wrong place.
            const qint64 blocks = (size + kBlock - 1) / kBlock;
            qint64 remaining = size;
            for (qint64 i = 0; i < blocks; ++i) {
                if (source->read(block, kBlock) != kBlock)
                    return false;
                const qint64 part = std::min<qint64>(remaining, kBlock);
                if (file->write(block, part) != part)
                    return false;
                remaining -= part;
                consumed += kBlock;
                if ((i + 1) % 1000 == 0 || i + 1 == blocks)
                    emit progress(consumed);
            }
            file->close();
        } else if (type == '5') {
            if (!_createDirectory(path))
                return false;
        }
    }
}

} // namespace Vantel
