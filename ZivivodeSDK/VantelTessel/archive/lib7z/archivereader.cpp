#include "archive/lib7z/archivereader.h"

#include "archive/lib7z/archiveopencallback.h"
#include "archive/lib7z/extractcallback.h"
#include "archive/lib7z/extractioncheck.h"
#include "archive/lib7z/instream.h"
#include "archive/lib7z/lib7z.h"
#include "archive/lib7z/lib7zlog.h"
#include "archive/lib7z/parallelextraction.h"
#include "archive/lib7z/qiodeviceoutstream.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <cerrno>

namespace Lib7z {
namespace {

constexpr int kReadBufferSize = 1 << 20;

QString entryText(const char *utf8, const char *local)
{
    if (utf8)
        return QString::fromUtf8(utf8);
    return local ? QString::fromLocal8Bit(local) : QString();
}

} // namespace

ArchiveReader::ArchiveReader(const QUuid &classId, const QString &rawItemName)
    : m_rawItemName(rawItemName)
{
    const std::pair<const char *, Kind> table[] = {
        {"zip", Kind::Zip}, {"7z", Kind::SevenZip}, {"tar", Kind::Tar},
        {"gz", Kind::GZip}, {"bz", Kind::BZip2},    {"lzma", Kind::Lzma},
    };
    for (const auto &row : table) {
        if (!classId.isNull() && formatClassId(QLatin1String(row.first)) == classId)
            m_kind = row.second;
    }
}

ArchiveReader::~ArchiveReader()
{
    Close();
}

la_ssize_t ArchiveReader::readCallback(struct archive *a, void *client, const void **buffer)
{
    auto *self = static_cast<ArchiveReader *>(client);
    quint32 done = 0;
    const HRESULT hr = self->m_stream->Read(self->m_buffer.data(), quint32(self->m_buffer.size()), &done);
    if (hr != S_OK) {
        archive_set_error(a, EIO, "Can not read the archive");
        return -1;
    }
    *buffer = self->m_buffer.constData();
    return la_ssize_t(done);
}

la_int64_t ArchiveReader::seekCallback(struct archive *, void *client, la_int64_t offset, int whence)
{
    auto *self = static_cast<ArchiveReader *>(client);
    const quint32 origin = whence == SEEK_SET ? SeekSet : whence == SEEK_CUR ? SeekCur : SeekEnd;
    quint64 position = 0;
    if (self->m_stream->Seek(offset, origin, &position) != S_OK)
        return ARCHIVE_FATAL;
    return la_int64_t(position);
}

const char *ArchiveReader::passphraseCallback(struct archive *, void *client)
{
    // No password is ever defined: asking ends the operation.
    auto *self = static_cast<ArchiveReader *>(client);
    QString password;
    if (self->m_passwordCallback)
        self->m_passwordCallback->CryptoGetTextPassword(&password);
    return nullptr;
}

HRESULT ArchiveReader::Open(const std::shared_ptr<InStream> &stream, ArchiveOpenCallback *openCallback)
{
    Close();
    if (!isValid() || !stream)
        return E_FAIL;
    m_stream = stream;
    m_passwordCallback = openCallback;
    m_openCallback = openCallback;
    m_buffer.resize(kReadBufferSize);
    m_archive = archive_read_new();

    int filter = ARCHIVE_FILTER_NONE;
    switch (m_kind) {
    case Kind::Zip:
        archive_read_support_format_zip_seekable(m_archive);
        break;
    case Kind::SevenZip:
        archive_read_support_format_7zip(m_archive);
        break;
    case Kind::Tar:
        archive_read_support_format_tar(m_archive);
        break;
    case Kind::GZip:
        archive_read_support_format_raw(m_archive);
        archive_read_support_filter_gzip(m_archive);
        filter = ARCHIVE_FILTER_GZIP;
        break;
    case Kind::BZip2:
        archive_read_support_format_raw(m_archive);
        archive_read_support_filter_bzip2(m_archive);
        filter = ARCHIVE_FILTER_BZIP2;
        break;
    case Kind::Lzma:
        archive_read_support_format_raw(m_archive);
        archive_read_support_filter_lzma(m_archive);
        filter = ARCHIVE_FILTER_LZMA;
        break;
    case Kind::None:
        break;
    }
    archive_read_set_passphrase_callback(m_archive, this, &ArchiveReader::passphraseCallback);
    archive_read_set_read_callback(m_archive, &ArchiveReader::readCallback);
    archive_read_set_seek_callback(m_archive, &ArchiveReader::seekCallback);
    archive_read_set_callback_data(m_archive, this);

    if (archive_read_open1(m_archive) != ARCHIVE_OK) {
        qCDebug(lcLib7z) << archive_error_string(m_archive);
        return E_FAIL;
    }
    // A single-stream format is only that format when its compression was recognised.
    if (filter != ARCHIVE_FILTER_NONE && archive_filter_code(m_archive, 0) != filter)
        return E_FAIL;
    HRESULT result = S_OK;
    if (!nextHeader(&result))
        return result == S_OK ? S_OK : E_FAIL;
    return S_OK;
}

bool ArchiveReader::nextHeader(HRESULT *result)
{
    *result = S_OK;
    if (m_entryPending)
        return true;
    if (m_atEnd)
        return false;
    const int r = archive_read_next_header(m_archive, &m_entry);
    if (r == ARCHIVE_EOF) {
        m_atEnd = true;
        return false;
    }
    if (r < ARCHIVE_WARN) {
        qCWarning(lcLib7z) << "Headers Error" << archive_error_string(m_archive);
        *result = E_FAIL;
        return false;
    }
    m_entryPending = true;
    return true;
}

ArchiveItem ArchiveReader::currentItem() const
{
    ArchiveItem item;
    const bool raw = m_kind == Kind::GZip || m_kind == Kind::BZip2 || m_kind == Kind::Lzma;
    item.path = raw ? m_rawItemName : entryText(archive_entry_pathname_utf8(m_entry), archive_entry_pathname(m_entry));
    const mode_t type = archive_entry_filetype(m_entry);
    const char *hardlink = archive_entry_hardlink(m_entry);
    if (hardlink && *hardlink) {
        item.kind = ArchiveItem::Kind::HardLink;
        item.linkTarget = entryText(archive_entry_hardlink_utf8(m_entry), hardlink);
    } else if (type == AE_IFDIR) {
        item.kind = ArchiveItem::Kind::Directory;
    } else if (type == AE_IFLNK) {
        item.kind = ArchiveItem::Kind::SymbolicLink;
        item.linkTarget = entryText(archive_entry_symlink_utf8(m_entry), archive_entry_symlink(m_entry));
    } else if (type == AE_IFREG || raw) {
        item.kind = ArchiveItem::Kind::File;
    } else {
        item.kind = ArchiveItem::Kind::Special;
    }
    item.mode = quint32(archive_entry_perm(m_entry));
    item.attributesDefined = !raw && item.mode != 0;
    if (archive_entry_mtime_is_set(m_entry)) {
        item.timeDefined = true;
        item.modificationTime.tv_sec = archive_entry_mtime(m_entry);
        item.modificationTime.tv_nsec = archive_entry_mtime_nsec(m_entry);
    }
    if (archive_entry_size_is_set(m_entry)) {
        item.sizeDefined = true;
        item.size = quint64(archive_entry_size(m_entry));
    }
    return item;
}

qint32 ArchiveReader::dataErrorResult() const
{
    const QString text = QString::fromUtf8(archive_error_string(m_archive)).toLower();
    if (text.contains(QLatin1String("crc")) || text.contains(QLatin1String("checksum")))
        return ExtractCallback::CRCError;
    if (text.contains(QLatin1String("truncated")) || text.contains(QLatin1String("premature"))
        || text.contains(QLatin1String("unexpected end")))
        return ExtractCallback::UnexpectedEnd;
    if (text.contains(QLatin1String("unsupported")) || text.contains(QLatin1String("not supported")))
        return ExtractCallback::UnsupportedMethod;
    return ExtractCallback::DataError;
}

HRESULT ArchiveReader::List(QVector<ArchiveEntry> *entries)
{
    if (!m_archive)
        return E_FAIL;
    entries->clear();
    HRESULT result = S_OK;
    while (nextHeader(&result)) {
        m_entryPending = false;
        const ArchiveItem item = currentItem();
        ArchiveEntry entry;
        entry.path = item.path;
        entry.isDirectory = item.kind == ArchiveItem::Kind::Directory;
        entry.uncompressedSize = item.size;
        if (archive_entry_birthtime_is_set(m_entry))
            entry.time = QDateTime::fromSecsSinceEpoch(archive_entry_birthtime(m_entry), Qt::UTC);
        entries->append(entry);
    }
    return result;
}

HRESULT ArchiveReader::Check(ExtractionCheck *check)
{
    if (!m_archive)
        return E_FAIL;
    if (m_kind == Kind::GZip || m_kind == Kind::BZip2 || m_kind == Kind::Lzma) {
        ArchiveItem item;
        item.path = m_rawItemName;
        return check->add(item) && check->finish() ? S_OK : E_ABORT;
    }
    m_checkedItems.clear();
    HRESULT result = S_OK;
    while (nextHeader(&result)) {
        m_entryPending = false;
        const ArchiveItem item = currentItem();
        if (m_kind == Kind::SevenZip)
            m_checkedItems.append(item);
        if (!check->add(item))
            return E_ABORT;
    }
    if (result != S_OK)
        return result;
    if (!check->finish())
        return E_ABORT;

    const std::shared_ptr<InStream> stream = m_stream;
    ArchiveOpenCallback *openCallback = m_openCallback;
    quint64 position = 0;
    if (stream->Seek(0, SeekSet, &position) != S_OK)
        return E_FAIL;
    return Open(stream, openCallback);
}

HRESULT ArchiveReader::reportProgress(ExtractCallback *callback)
{
    const quint64 total = m_stream->length();
    // The position of the archive stream; it only ever grows here, so reading headers that lie
    // at the end first does not make it jump back and forth.
    m_completed = std::min(total, std::max(m_completed, m_stream->position()));
    const int permille = total == 0 ? 0 : int(m_completed * 1000 / total);
    if (permille == m_lastPermille)
        return S_OK;
    m_lastPermille = permille;
    return callback->SetCompleted(m_completed);
}

HRESULT ArchiveReader::copyData(ExtractCallback *callback, const std::shared_ptr<QIODeviceOutStream> &out, qint32 *result)
{
    qint64 written = 0;
    for (;;) {
        const void *block = nullptr;
        size_t size = 0;
        la_int64_t offset = 0;
        const int r = archive_read_data_block(m_archive, &block, &size, &offset);
        if (r == ARCHIVE_EOF)
            return S_OK;
        if (r != ARCHIVE_OK) {
            qCWarning(lcLib7z) << archive_error_string(m_archive);
            *result = dataErrorResult();
            return r == ARCHIVE_FATAL ? E_FAIL : S_OK;
        }
        if (out) {
            // Holes of sparse items are written as zeros.
            static const QByteArray zeros(64 * 1024, '\0');
            while (offset > written) {
                const qint64 gap = std::min<qint64>(offset - written, zeros.size());
                const HRESULT hr = out->writeAll(zeros.constData(), quint64(gap));
                if (hr != S_OK)
                    return hr;
                written += gap;
            }
            const HRESULT hr = out->writeAll(block, size);
            if (hr != S_OK)
                return hr;
            written += qint64(size);
        }
        const HRESULT hr = reportProgress(callback);
        if (hr != S_OK)
            return hr;
    }
}

HRESULT ArchiveReader::Extract(ExtractCallback *callback)
{
    if (!m_archive)
        return E_FAIL;
    m_passwordCallback = callback;
    m_completed = 0;
    m_lastPermille = -1;
    if (m_kind == Kind::SevenZip && !m_checkedItems.isEmpty()) {
        ParallelExtraction parallel(*m_stream, m_checkedItems, callback);
        QString why;
        if (parallel.plan(&why))
            return parallel.run();
        qCDebug(lcLib7z).noquote() << "Extracting on one thread:" << why;
    }
    callback->SetTotal(m_stream->length());

    quint32 index = 0;
    HRESULT result = S_OK;
    while (nextHeader(&result)) {
        m_entryPending = false;
        const ArchiveItem item = currentItem();
        if (item.kind == ArchiveItem::Kind::File && archive_entry_is_data_encrypted(m_entry)) {
            // Asked before the file is created, so an encrypted item leaves nothing behind.
            QString password;
            if (callback->CryptoGetTextPassword(&password) != S_OK)
                return E_ABORT;
        }
        std::shared_ptr<QIODeviceOutStream> out;
        HRESULT hr = callback->GetStream(index, item, &out, ExtractCallback::Extract);
        if (hr != S_OK)
            return hr;
        callback->PrepareOperation(ExtractCallback::Extract);

        qint32 operationResult = ExtractCallback::OK;
        if (item.kind == ArchiveItem::Kind::File) {
            hr = copyData(callback, out, &operationResult);
            if (hr != S_OK)
                return hr;
        }
        hr = callback->SetOperationResult(operationResult);
        if (hr != S_OK)
            return hr;
        if (operationResult != ExtractCallback::OK)
            return E_FAIL; // a damaged item fails the extraction instead of passing as unpacked
        ++index;
    }
    if (result != S_OK)
        return result;
    m_completed = m_stream->length();
    return callback->SetCompleted(m_completed);
}

void ArchiveReader::Close()
{
    if (m_archive) {
        archive_read_free(m_archive);
        m_archive = nullptr;
    }
    m_entry = nullptr;
    m_entryPending = false;
    m_atEnd = false;
    m_stream.reset();
    m_passwordCallback = nullptr;
    m_openCallback = nullptr;
}

} // namespace Lib7z
