/*
 * Writes the items of an archive below one output folder and gives them their times and
 * permissions. GetStream checks an item's path, makes its folders and opens its file or creates
 * its link, leaving the item's state in members; SetOperationResult uses that state to close the
 * file and set permissions, if PrepareOperation has chosen extraction. setOutputFolder must come
 * before the first item, and an item must be finished before the next one starts. openFile and
 * finishFile do the same work for a file without that per-item state. Folder times wait for the
 * destructor, since adding entries to a folder changes its time.
 */
#include "archive/lib7z/extractcallback.h"

#include "archive/lib7z/entrypath.h"
#include "archive/lib7z/lib7zlog.h"
#include "archive/lib7z/progresscb.h"
#include "archive/lib7z/qiodeviceoutstream.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Lib7z {
namespace {

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

// Unsafe means that a link lies on the way, which createFolders reports at once; after Failed it
// tries again.
enum class FolderStep { Done, Failed, Unsafe };

// Creates the missing folders of `relativeFolder` below `root`, one level at a time, refusing to
// pass through anything that is not a real folder.
FolderStep makeFolders(const QString &root, const QString &relativeFolder)
{
    QString current = root;
    for (const QString &part : relativeFolder.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        current += QLatin1Char('/') + part;
        struct stat st;
        // lstat looks at the entry itself, where stat would follow a link and report the folder
        // behind it.
        if (::lstat(encoded(current).constData(), &st) == 0) {
            if (S_ISDIR(st.st_mode))
                continue;
            if (S_ISLNK(st.st_mode))
                return FolderStep::Unsafe;
            // lstat succeeded, so errno says nothing useful yet; createFolders builds its message
            // from it.
            errno = ENOTDIR;
            return FolderStep::Failed;
        }
        if (errno != ENOENT)
            return FolderStep::Failed;
        // Another thread may have made the same folder since the lstat above, so EEXIST is
        // accepted here, and the lstat below decides whether a real folder lies there.
        if (::mkdir(encoded(current).constData(), 0755) != 0 && errno != EEXIST)
            return FolderStep::Failed;
        if (::lstat(encoded(current).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
            return FolderStep::Failed;
    }
    return FolderStep::Done;
}

// A new file replaces a link at its place instead of writing through it.
void removeLink(const QString &path)
{
    struct stat st;
    // Only a link is removed; an ordinary file at this path stays for the stream to open.
    if (::lstat(encoded(path).constData(), &st) == 0 && S_ISLNK(st.st_mode))
        ::unlink(encoded(path).constData());
}

} // namespace

// The receiver is kept as a plain pointer and not owned, so it must outlive this object; it may be
// null as far as this class's own calls to it go.
ExtractCallback::ExtractCallback(ProgressCB *progress)
    : m_progress(progress)
{
}

ExtractCallback::~ExtractCallback()
{
    // QMap keeps its keys in ascending order.
    for (auto it = m_directoryTimes.cbegin(); it != m_directoryTimes.cend(); ++it) {
        // The first entry is the access time, which UTIME_OMIT leaves as it is; the second is the
        // modification time.
        const timespec times[2] = {{0, UTIME_OMIT}, it.value()};
        if (::utimensat(AT_FDCWD, encoded(it.key()).constData(), times, AT_SYMLINK_NOFOLLOW) != 0)
            qCWarning(lcLib7z) << "Can not set dir time" << it.key();
    }
    if (m_outStream)
        m_outStream->close();
}

void ExtractCallback::setOutputFolder(const QString &outDir)
{
    // The added separator lets relative paths be appended directly, and other methods cut off
    // exactly one character to get the folder itself: "/a/b" is kept as "/a/b/".
    m_outDir = outDir;
    if (!m_outDir.endsWith(QLatin1Char('/')))
        m_outDir += QLatin1Char('/');
}

HRESULT ExtractCallback::SetTotal(quint64 total)
{
    // Kept because each later SetCompleted call brings only the completed amount, while the
    // receiver is given both.
    m_total = total;
    return S_OK;
}

HRESULT ExtractCallback::SetCompleted(quint64 completed)
{
    // The receiver stops the extraction by returning false; without a receiver this never aborts.
    if (m_progress && !m_progress->onProgress(qint64(m_total), qint64(completed)))
        return E_ABORT;
    return S_OK;
}

// The receiver is a parameter because openFile may be called with another one than the callback's
// own.
HRESULT ExtractCallback::abort(const QString &reason, ProgressCB *progress)
{
    qCWarning(lcLib7z).noquote() << reason;
    if (progress)
        progress->onProblem(reason);
    return E_ABORT;
}

HRESULT ExtractCallback::createFolders(const QString &relativeFolder, const QString &itemPath, ProgressCB *progress) const
{
    const QString root = m_outDir.left(m_outDir.size() - 1);
    const QString folder = QFileInfo(m_outDir + relativeFolder).absoluteFilePath();
    QString reason;
    // Up to three attempts with a pause of 3 ms after each failed one, so that a passing failure
    // does not end the extraction. Folders made by an earlier attempt are simply found by the
    // next.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const FolderStep step = makeFolders(root, relativeFolder);
        if (step == FolderStep::Done)
            return S_OK;
        if (step == FolderStep::Unsafe)
            return abort(QStringLiteral("Unsafe path in archive (a link on the way): ") + itemPath, progress);
        reason = QString::fromLocal8Bit(std::strerror(errno));
        qCWarning(lcLib7z) << "Can't create directory " << folder << " try " << attempt;
        ::usleep(3000);
    }
    return abort(QStringLiteral("Can't create the folder %1: %2").arg(folder, reason), progress);
}

HRESULT ExtractCallback::createLink(const ArchiveItem &item)
{
    // GetStream has set m_diskPath through prepare, so the folders above the link exist by now.
    const QByteArray where = encoded(m_diskPath);
    if (item.kind == ArchiveItem::Kind::SymbolicLink) {
        // The archive's links were checked, in order, before anything was written.
        ::unlink(where.constData()); // a link replaces any file or link at its place
        // The target text is stored as the archive gives it, not resolved or checked again here.
        if (::symlink(encoded(item.linkTarget).constData(), where.constData()) != 0) {
            qCWarning(lcLib7z) << "Can not create link" << m_diskPath << std::strerror(errno);
            return E_ABORT;
        }
        return S_OK;
    }

    // A hard link's target is read from the output folder, not from the folder that holds the
    // link. The file it names must already be on disk, so the order of the items matters.
    QString target;
    if (!EntryPath::relative(item.linkTarget, &target) || target.isEmpty()) {
        qCWarning(lcLib7z) << "Unsafe link in archive: " << m_itemPath << " -> " << item.linkTarget;
        return E_ABORT;
    }
    // The named file must be a regular file that really lies in the output folder.
    const QString targetPath = m_outDir + target;
    // canonicalFilePath resolves links and gives an empty text for a path that does not exist. The
    // separator added to the root in the comparison keeps "/out" from matching "/outside/x".
    const QString root = QFileInfo(m_outDir).canonicalFilePath();
    const QString resolved = QFileInfo(targetPath).canonicalFilePath();
    // The resolved path alone would also accept a link to a file inside the folder; lstat on the
    // unresolved path makes sure that the last part is itself a regular file.
    struct stat st;
    if (root.isEmpty() || !resolved.startsWith(root + QLatin1Char('/'))
        || ::lstat(encoded(targetPath).constData(), &st) != 0 || !S_ISREG(st.st_mode)) {
        qCWarning(lcLib7z) << "Unsafe link in archive: " << m_itemPath << " -> " << item.linkTarget;
        return E_ABORT;
    }
    ::unlink(where.constData());
    if (::link(encoded(targetPath).constData(), where.constData()) != 0) {
        qCWarning(lcLib7z) << "Can not create link" << m_diskPath << std::strerror(errno);
        return E_ABORT;
    }
    return S_OK;
}

HRESULT ExtractCallback::prepare(const ArchiveItem &item, ProgressCB *progress, QString *fullPath) const
{
    QString relativePath;
    const bool isDirectory = item.kind == ArchiveItem::Kind::Directory;
    // Only a folder item may have an empty relative path; it then stands for the output folder,
    // and fullPath is that folder without its trailing separator.
    if (!EntryPath::relative(item.path, &relativePath) || (relativePath.isEmpty() && !isDirectory)) {
        qCWarning(lcLib7z) << "Unsafe path in archive: " << item.path;
        return E_ABORT;
    }
    // For a file or link only the parents are made: "a/b/c.txt" gives "a/b", while "c.txt" gives
    // ".", which needs no folder.
    const QString folder = isDirectory ? relativePath : QFileInfo(relativePath).path();
    if (folder != QLatin1String(".") && !folder.isEmpty()) {
        const HRESULT hr = createFolders(folder, item.path, progress);
        if (hr != S_OK)
            return hr;
    }
    *fullPath = relativePath.isEmpty() ? m_outDir.left(m_outDir.size() - 1) : m_outDir + relativePath;
    return S_OK;
}

HRESULT ExtractCallback::openFile(const ArchiveItem &item, ProgressCB *progress,
                                  std::shared_ptr<QIODeviceOutStream> *stream, QString *diskPath) const
{
    // The caller holds a stream only after S_OK; on every failure below it stays null.
    stream->reset();
    const HRESULT hr = prepare(item, progress, diskPath);
    if (hr != S_OK)
        return hr;
    // This has to come before the open, which would otherwise follow a link and write to the file
    // behind it.
    removeLink(*diskPath);
    auto file = std::make_shared<QIODeviceOutStream>(progress);
    if (!file->open(*diskPath))
        return abort(QStringLiteral("Can't write the file %1").arg(*diskPath), progress);
    *stream = file;
    return S_OK;
}

HRESULT ExtractCallback::GetStream(quint32 index, const ArchiveItem &item,
                                   std::shared_ptr<QIODeviceOutStream> *outStream, qint32 askMode)
{
    Q_UNUSED(index)
    if (outStream)
        outStream->reset();
    // Closes the stream of an earlier item that did not reach SetOperationResult.
    if (m_outStream)
        m_outStream->close();
    m_outStream.reset();

    // Set for tested and skipped items too, since SetOperationResult names the item in its log
    // lines.
    m_itemPath = item.path;
    m_isLink = false;
    // Other modes touch nothing on disk, and the fields below keep the values of the last
    // extracted item. PrepareOperation must therefore get the same mode, or SetOperationResult
    // would apply old permissions to an old path.
    if (askMode != Extract)
        return S_OK;

    m_attributesDefined = item.attributesDefined;
    m_attributes = item.mode;
    m_isDirectory = item.kind == ArchiveItem::Kind::Directory;
    m_timeDefined = item.timeDefined;
    m_modificationTime = item.modificationTime;

    if (item.kind == ArchiveItem::Kind::File) {
        const HRESULT hr = openFile(item, m_progress, &m_outStream, &m_diskPath);
        // The caller and m_outStream share one stream object: the caller writes to it, and
        // SetOperationResult closes it.
        if (outStream)
            *outStream = m_outStream;
        return hr;
    }
    const HRESULT hr = prepare(item, m_progress, &m_diskPath);
    if (hr != S_OK)
        return hr;

    switch (item.kind) {
    case ArchiveItem::Kind::Directory:
        // Only recorded here: files written into the folder later would change its time again.
        if (m_timeDefined)
            m_directoryTimes.insert(m_diskPath, m_modificationTime);
        return S_OK;
    case ArchiveItem::Kind::SymbolicLink:
    case ArchiveItem::Kind::HardLink:
        m_isLink = true;
        return createLink(item);
    case ArchiveItem::Kind::Special:
        m_isLink = true; // nothing is created, so no permissions either
        qCWarning(lcLib7z) << "Skip special file" << item.path;
        return S_OK;
    // Files have already returned above.
    case ArchiveItem::Kind::File:
        break;
    }
    return S_OK;
}

HRESULT ExtractCallback::PrepareOperation(qint32 askMode)
{
    // Read by SetOperationResult, which sets permissions only for extracted items.
    m_extractMode = askMode == Extract;
    return S_OK;
}

QString ExtractCallback::operationResultText(qint32 operationResult)
{
    switch (operationResult) {
    case UnsupportedMethod:
        return QStringLiteral("Unsupported Method");
    case DataError:
        return QStringLiteral("Data Error");
    case CRCError:
        return QStringLiteral("CRC Failed");
    case Unavailable:
        return QStringLiteral("Unavailable data");
    case UnexpectedEnd:
        return QStringLiteral("Unexpected end of data");
    case DataAfterEnd:
        return QStringLiteral("There are some data after the end of the payload data");
    case IsNotArc:
        return QStringLiteral("Is not archive");
    case HeadersError:
        return QStringLiteral("Headers Error");
    default:
        // A code without a text of its own keeps its number, so 9 gives "Error #9".
        // logOperationResult recognises this prefix and then leaves out its own "Error : ".
        return QStringLiteral("Error #") + QString::number(operationResult);
    }
}

void ExtractCallback::logOperationResult(qint32 operationResult, const QString &itemPath)
{
    if (operationResult == OK)
        return;
    const QString text = operationResultText(operationResult);
    if (text.startsWith(QLatin1String("Error #")))
        qCDebug(lcLib7z) << "  :  " << text << itemPath;
    else
        qCDebug(lcLib7z) << "  :  " << "Error : " << text << itemPath;
}

HRESULT ExtractCallback::closeFile(QIODeviceOutStream &stream, bool timeDefined, const timespec &time)
{
    // The time is handed over while the stream is still open.
    if (timeDefined)
        stream.setMTime(time);
    return stream.close();
}

// Mode 04755 on a file becomes 0755 and 0444 becomes 0644; 0555 on a folder becomes 0755.
void ExtractCallback::applyMode(const QString &diskPath, quint32 mode, bool isDirectory)
{
    // Permission bits only (no set-id bits), and the owner can always replace the item in the
    // next update.
    ::chmod(encoded(diskPath).constData(), mode_t(mode & 0777) | (isDirectory ? 0700 : 0600));
}

HRESULT ExtractCallback::finishFile(const ArchiveItem &item, QIODeviceOutStream &stream, const QString &diskPath)
{
    // The permissions are set even when closing fails, and the result of closing is what the
    // caller gets.
    const HRESULT result = closeFile(stream, item.timeDefined, item.modificationTime);
    if (item.attributesDefined)
        applyMode(diskPath, item.mode, false);
    return result;
}

HRESULT ExtractCallback::SetOperationResult(qint32 operationResult)
{
    logOperationResult(operationResult, m_itemPath);

    HRESULT result = S_OK;
    // Null for folders, links and items that are not extracted, whose result is then S_OK. A bad
    // operationResult is only logged and does not change the return value.
    if (m_outStream) {
        result = closeFile(*m_outStream, m_timeDefined, m_modificationTime);
        m_outStream.reset();
    }
    // chmod follows a symbolic link, and a hard link shares its permissions with the file it
    // names, so either would change another item.
    if (m_extractMode && m_attributesDefined && !m_isLink)
        applyMode(m_diskPath, m_attributes, m_isDirectory);
    return result;
}

} // namespace Lib7z
