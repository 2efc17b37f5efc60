#include "lib7z.h"

#include "archivereader.h"
#include "extractplan.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStorageInfo>
#include <QTemporaryFile>

#include <archive.h>
#include <archive_entry.h>

#include <memory>
#include <mutex>

namespace Lib7z {
inline namespace Facade {

Q_LOGGING_CATEGORY(lcLib7z, "Lib7z")

namespace {

// Bytes looked at to recognise the archive of a sequential device.
constexpr qint64 SniffSize = 64 * 1024;

struct WriterDeleter
{
    void operator()(struct archive *a) const { archive_write_free(a); }
};
using DiskWriter = std::unique_ptr<struct archive, WriterDeleter>;

QString writerError(struct archive *writer)
{
    const char *text = archive_error_string(writer);
    return text ? QString::fromLocal8Bit(text) : QStringLiteral("unknown error");
}

void openArchive(ArchiveReader &reader)
{
    if (!reader.open())
        throw SevenZipException(QStringLiteral("Cannot open the archive: %1").arg(reader.errorString()));
}

// The next header, or null at the end of the archive.
struct archive_entry *nextHeader(const ArchiveReader &reader)
{
    struct archive_entry *header = nullptr;
    const int result = archive_read_next_header(reader.handle(), &header);
    if (result == ARCHIVE_EOF)
        return nullptr;
    if (result < ARCHIVE_WARN)
        throw SevenZipException(QStringLiteral("Cannot read the archive: %1").arg(reader.errorString()));
    return header;
}

// Reads every header once: the checks need the whole archive before anything is written.
ExtractPlan planExtraction(QIODevice *device, qint64 start, const QString &target)
{
    ArchiveReader reader(device);
    openArchive(reader);
    ExtractPlan plan(target);
    while (struct archive_entry *header = nextHeader(reader)) {
        if (!plan.add(header))
            throw SevenZipException(plan.error());
    }
    if (!plan.finish())
        throw SevenZipException(plan.error());
    if (!device->seek(start))
        throw SevenZipException(QStringLiteral("Cannot read the archive: %1").arg(device->errorString()));
    return plan;
}

class Extraction
{
public:
    Extraction(QIODevice *device, const QString &outDir, ExtractCallback *callback)
        : m_device(device), m_outDir(outDir), m_callback(callback)
    {
    }

    void run(const ExtractPlan &plan)
    {
        m_total = plan.totalBytes();
        DiskWriter writer(archive_write_disk_new());
        if (!writer)
            throw SevenZipException(QStringLiteral("Out of memory"));
        archive_write_disk_set_options(writer.get(), ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_SECURE_SYMLINKS
                                                         | ARCHIVE_EXTRACT_SECURE_NODOTDOT);
        ArchiveReader reader(m_device);
        openArchive(reader);

        reportProgress();
        const QVector<ExtractPlan::Entry> &entries = plan.entries();
        int index = 0;
        while (struct archive_entry *header = nextHeader(reader)) {
            const QString rawPath = ExtractPlan::entryPath(header);
            QStringList parts;
            if (!ExtractPlan::cleanRelativePath(rawPath, &parts) || parts.isEmpty())
                continue; // the target folder itself: planned without an entry
            if (index >= entries.size() || entries.at(index).path != parts.join(QLatin1Char('/')))
                throw SevenZipException(QStringLiteral("The archive changed while it was extracted"));
            writeEntry(reader, writer.get(), header, entries.at(index++));
        }
        if (archive_write_close(writer.get()) < ARCHIVE_WARN)
            throw SevenZipException(QStringLiteral("Cannot finish the extraction: %1").arg(writerError(writer.get())));
    }

private:
    void reportProgress()
    {
        if (m_done > m_total)
            m_total = m_done;
        if (m_callback && m_callback->notifyProgress(m_done, m_total) != 0)
            throw SevenZipException(QStringLiteral("Extraction stopped"));
    }

    void writeEntry(const ArchiveReader &reader, struct archive *writer, struct archive_entry *header,
                    const ExtractPlan::Entry &entry)
    {
        const QString fullPath = m_outDir + QLatin1Char('/') + entry.path;
        archive_entry_copy_pathname(header, QFile::encodeName(fullPath).constData());
        if (!entry.hardlink.isEmpty())
            archive_entry_copy_hardlink(header, QFile::encodeName(m_outDir + QLatin1Char('/') + entry.hardlink).constData());
        else if (entry.isSymlink)
            archive_entry_copy_symlink(header, QFile::encodeName(entry.linkTarget).constData());

        if (m_callback) {
            m_callback->setCurrentFile(fullPath);
            if (!entry.isDirectory && !m_callback->prepareForFile(fullPath))
                throw SevenZipException(QStringLiteral("Cannot replace %1").arg(fullPath));
        }

        int result = archive_write_header(writer, header);
        if (result < ARCHIVE_WARN)
            throw SevenZipException(QStringLiteral("Cannot write %1: %2").arg(fullPath, writerError(writer)));
        if (result == ARCHIVE_WARN)
            qCWarning(lcLib7z) << "Writing" << fullPath << ":" << writerError(writer);

        if (!entry.isDirectory && !entry.isSymlink) {
            const void *block = nullptr;
            size_t size = 0;
            la_int64_t offset = 0;
            for (;;) {
                result = archive_read_data_block(reader.handle(), &block, &size, &offset);
                if (result == ARCHIVE_EOF)
                    break;
                if (result < ARCHIVE_WARN)
                    throw SevenZipException(QStringLiteral("Cannot extract %1: %2").arg(entry.path, reader.errorString()));
                if (archive_write_data_block(writer, block, size, offset) < ARCHIVE_WARN)
                    throw SevenZipException(QStringLiteral("Cannot write %1: %2").arg(fullPath, writerError(writer)));
                m_done += qint64(size);
                reportProgress();
            }
        }
        if (archive_write_finish_entry(writer) < ARCHIVE_WARN)
            throw SevenZipException(QStringLiteral("Cannot write %1: %2").arg(fullPath, writerError(writer)));
        reportProgress();
    }

    QIODevice *m_device;
    QString m_outDir;
    ExtractCallback *m_callback;
    qint64 m_done = 0;
    qint64 m_total = 0;
};

} // namespace

void init()
{
    static std::once_flag once;
    std::call_once(once, [] { qCDebug(lcLib7z) << "Archive library:" << archive_version_details(); });
}

namespace {

// With `headOnly` (the first bytes of a sequential device) a recognised format is enough; a
// whole archive must also yield its first header.
bool recognise(QIODevice *device, bool headOnly)
{
    ArchiveReader reader(device);
    if (!reader.open())
        return false;
    struct archive_entry *header = nullptr;
    const int result = archive_read_next_header(reader.handle(), &header);
    const bool recognised = archive_format(reader.handle()) != 0;
    return result == ARCHIVE_OK || result == ARCHIVE_WARN || (recognised && (headOnly || result == ARCHIVE_EOF));
}

} // namespace

bool isSupportedArchive(QIODevice *device)
{
    if (!device || !device->isReadable())
        return false;
    if (device->isSequential()) {
        QBuffer head;
        head.setData(device->peek(SniffSize));
        head.open(QIODevice::ReadOnly);
        return recognise(&head, true);
    }
    const qint64 start = device->pos();
    const bool supported = recognise(device, false);
    device->seek(start);
    return supported;
}

void extractArchive(QIODevice *device, const QString &outDir, ExtractCallback *callback)
{
    init();
    if (!device || !device->isReadable())
        throw SevenZipException(QStringLiteral("The archive is not open for reading"));
    if (outDir.isEmpty() || !QDir().mkpath(outDir))
        throw SevenZipException(QStringLiteral("Cannot create the folder %1").arg(outDir));
    // Links below resolve against the real folder, so no link of the path itself gets in the way.
    const QString target = QFileInfo(outDir).canonicalFilePath();

    // Both passes need to read the archive again from its start.
    std::unique_ptr<QTemporaryFile> spool;
    if (device->isSequential()) {
        spool = std::make_unique<QTemporaryFile>();
        if (!spool->open())
            throw SevenZipException(QStringLiteral("Cannot buffer the archive: %1").arg(spool->errorString()));
        QByteArray chunk;
        while (!(chunk = device->read(256 * 1024)).isEmpty()) {
            if (spool->write(chunk) != chunk.size())
                throw SevenZipException(QStringLiteral("Cannot buffer the archive: %1").arg(spool->errorString()));
        }
        spool->seek(0);
        device = spool.get();
    }

    const qint64 start = device->pos();
    const ExtractPlan plan = planExtraction(device, start, target);
    const QStorageInfo storage(target);
    if (storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < plan.totalBytes()) {
        throw SevenZipException(QStringLiteral("Not enough disk space in %1: %2 bytes needed, %3 available")
                                    .arg(target).arg(plan.totalBytes()).arg(storage.bytesAvailable()));
    }
    qCDebug(lcLib7z) << "Extracting" << plan.entries().size() << "entries," << plan.totalBytes() << "bytes, into" << target;
    Extraction(device, target, callback).run(plan);
    qCDebug(lcLib7z) << "Extracted into" << target;
}

} // namespace Facade
} // namespace Lib7z
