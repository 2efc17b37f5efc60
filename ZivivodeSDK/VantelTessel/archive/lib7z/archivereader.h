#pragma once

#include "archive/lib7z/archiveentry.h"
#include "archive/lib7z/archiveitem.h"
#include "archive/lib7z/lib7zresult.h"

#include <QByteArray>
#include <QUuid>
#include <QVector>

#include <archive.h>

#include <memory>

namespace Lib7z {

class ArchiveOpenCallback;
class ExtractCallback;
class ExtractionCheck;
class PasswordCallback;
class InStream;
class QIODeviceOutStream;

// The handler of one archive format, read through libarchive from an `InStream`: the format is
// fixed by the handler's class id, never guessed from the content.
class ArchiveReader
{
public:
    // `rawItemName` names the one item of a single-stream format (gz, bz, lzma).
    ArchiveReader(const QUuid &classId, const QString &rawItemName);
    ~ArchiveReader();

    ArchiveReader(const ArchiveReader &) = delete;
    ArchiveReader &operator=(const ArchiveReader &) = delete;

    // False when no handler exists for the class id.
    bool isValid() const { return m_kind != Kind::None; }

    // Opens the stream as an archive of this format and reads its headers up to the first item.
    HRESULT Open(const std::shared_ptr<InStream> &stream, ArchiveOpenCallback *openCallback);
    // Every item, in archive order.
    HRESULT List(QVector<ArchiveEntry> *entries);
    // Feeds every item to `check` (then finishes it) and opens the archive again at its first
    // item; E_ABORT when the check refuses the archive. Single-stream formats hold one item named
    // by the reader and are not read for it.
    HRESULT Check(ExtractionCheck *check);
    // Extracts every item through the callback. A damaged item (checksum or data error) stops
    // the extraction with E_FAIL after its result has been reported. A checked 7z archive whose
    // data can be shared among threads is decoded on several (see ParallelExtraction).
    HRESULT Extract(ExtractCallback *callback);
    void Close();

private:
    enum class Kind { None, Zip, SevenZip, Tar, GZip, BZip2, Lzma };

    static la_ssize_t readCallback(struct archive *a, void *client, const void **buffer);
    static la_int64_t seekCallback(struct archive *a, void *client, la_int64_t offset, int whence);
    static const char *passphraseCallback(struct archive *a, void *client);

    bool nextHeader(HRESULT *result);
    ArchiveItem currentItem() const;
    qint32 dataErrorResult() const;
    HRESULT copyData(ExtractCallback *callback, const std::shared_ptr<QIODeviceOutStream> &out, qint32 *result);
    HRESULT reportProgress(ExtractCallback *callback);

    Kind m_kind = Kind::None;
    QString m_rawItemName;
    struct archive *m_archive = nullptr;
    struct archive_entry *m_entry = nullptr;
    bool m_entryPending = false;
    bool m_atEnd = false;
    std::shared_ptr<InStream> m_stream;
    QByteArray m_buffer;
    PasswordCallback *m_passwordCallback = nullptr; // the open, then the extraction callback
    ArchiveOpenCallback *m_openCallback = nullptr;
    quint64 m_completed = 0;
    int m_lastPermille = -1;
    QVector<ArchiveItem> m_checkedItems; // of a 7z archive, by Check

};

} // namespace Lib7z
