/*
 * Unpacks one archive into a folder of the transaction and reports the outcome through the success
 * and error signals. run() resolves both paths, checks downloaded volumes, lists the archive,
 * notes which paths are new, and only then marks the game folder and starts the controller. The
 * listing fills the path lists and size totals that progress, the install record and the cleanup
 * after a failure read later, so that order matters. The controller answers through one of two
 * handlers. Its calls run a local event loop, so the step may be stopped or destroyed inside them,
 * hence the QPointer guards and repeated transactor() checks.
 */
#include "actions/extractaction.h"

#include "actions/diskfull.h"
#include "analytics/eventstracker.h"
#include "archive/archivecontroller.h"
#include "archive/archivevolumes.h"
#include "archive/lib7z/entrypath.h"
#include "archive/lib7z/extractioncheck.h"
#include "os/faultpoints.h"
#include "os/heldfolder.h"
#include "os/updatejournal.h"
#include "os/vutils.h"
#include "transactor/transactor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QStorageInfo>
#include <QVariantMap>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Vantel {

Q_LOGGING_CATEGORY(lcExtract, "ExtractAction")

namespace {

const QString kTag = QStringLiteral("ExtractAction");

// Uses lstat, so a dangling link counts as present: it occupies the name, and what stood there
// before the unpack must not be noted as new and removed later. Any lstat failure reads as absent.
bool present(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// The size of the regular file at `path` (a link is not followed), else 0.
qint64 regularFileSize(const QString &path)
{
    struct stat st;
    // A link or a folder gives 0, so _list() counts the full size of an item that lands on one.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return 0;
    return qint64(st.st_size);
}

} // namespace

// Only the target folder is confined here. Nothing can be connected to error() yet, so a refusal
// is kept in m_refusedReason until run() reports it. The transactor must not be null.
ExtractAction::ExtractAction(Transactor *transactor, const QString &type, const QString &archive,
                             const QString &targetFolder, const QString &stages)
    : Action(transactor, type)
    , m_archiveAttribute(archive)
    , m_stages(stages)
    , m_controller(new ArchiveController(this))
{
    QString reason;
    m_targetFolder = transactor->confinedFileName(targetFolder, &reason);
    if (m_targetFolder.isEmpty())
        m_refusedReason = reason;
}

bool ExtractAction::isSync() const { return false; }

QString ExtractAction::firstVolumeName(const QString &archive)
{
    // The last match counts, so an earlier ".7z" in the path is left alone. Without a match the
    // caller keeps the name it has.
    const int at = archive.lastIndexOf(QLatin1String(".7z"));
    if (at < 0)
        return QString();
    const QString lastPart = archive.mid(archive.lastIndexOf(QLatin1Char('.')) + 1);
    QString name = archive.left(at) + QStringLiteral("-1.7z");
    // The 3 skips ".7z" itself: for "x.7z.001" the match is at 1, so mid(4) puts ".001" back after
    // "x-1.7z".
    if (lastPart != QLatin1String("7z"))
        name += archive.mid(at + 3);
    return name;
}

void ExtractAction::run()
{
    Transactor *t = transactor();
    if (!t)
        return;
    // The archive is confined as it is now: a download before this step has replaced whatever
    // stood at its name.
    QString refused;
    m_archive = t->confinedFileName(m_archiveAttribute, &refused);
    // The archive's own refusal comes first; the reason kept for the target folder is used only
    // when the archive was accepted.
    if (refused.isEmpty())
        refused = m_refusedReason;
    qCInfo(lcExtract) << "start extract" << m_archive << "to" << m_targetFolder;
    if (!refused.isEmpty()) {
        qCCritical(lcExtract).noquote() << "Can't extract:" << refused;
        _fail(tr("Can't extract. %1").arg(refused));
        return;
    }
    // Everything of the unpack goes through the folders the transaction holds: the archive is read
    // from the update folder it holds, whatever that folder's name leads to meanwhile.
    m_targetFolder = t->heldPath(m_targetFolder);
    // m_archive keeps the confined name, while this local one may still change to the first
    // volume.
    QString archive = t->heldPath(m_archive);
    // The test is a real open, not mere existence, so an archive that is there but cannot be read
    // also falls back to the first volume's name.
    if (!QFile(archive).open(QIODevice::ReadOnly)) {
        const QString firstVolume = firstVolumeName(archive);
        if (!firstVolume.isEmpty()) {
            archive = firstVolume;
            qCDebug(lcExtract) << "filename" << archive << "to" << m_targetFolder;
        }
    }
    if (!QFileInfo::exists(archive)) {
        const QString message =
            tr("Error, file %1 is not founded").arg(VantelSDK::VUtils::isolatedPath(Transactor::namedPath(archive)));
        qCCritical(lcExtract).noquote() << message;
        _fail(message);
        return;
    }
    // Either the failure has been reported by now or the step was stopped, so nothing is added
    // here, and no member is touched since the step may be gone. The identity check goes first so
    // that a replaced file is not even listed.
    if (!_checkDownloaded(archive) || !_list(archive))
        return;
    // Has to stand between the listing, which supplies the paths, and the unpack, which creates
    // them: any later, every unpacked path would look as if it had been there before, and a failed
    // unpack would leave it behind.
    _noteNewPaths();
    // Nothing of the game has changed up to here.
    QString markError;
    if (!t->gameFolderChanges(m_targetFolder, &markError)) {
        _fail(markError, QLatin1String(Transactor::GameFolderRestoreType));
        return;
    }
    // The phase begins with its figures: the declared extracted size, or else the archive's own.
    t->setPhase(QStringLiteral("Unpacking"));
    if (!isPaused()) {
        // Clears the figures first; the pair for 0 percent is (0, total) and replaces them only
        // when a total is known.
        setProgress(0, 0);
        const QPair<qint64, qint64> start = _progressAt(0.0);
        if (start.second > 0)
            setProgress(start.first, start.second);
    }
    // Connected only after the listing is done, so that nothing the controller emits during it can
    // end the step.
    connect(m_controller, &ArchiveController::extractError, this, &ExtractAction::_onExtractError);
    connect(m_controller, &ArchiveController::extractSuccess, this, &ExtractAction::_onExtractSuccess);
    VantelSDK::FaultPoints::hold(VantelSDK::HoldPoint::ExtractUnpack, m_archive);
    // stop() passes the cancel on only while this is set, and it can arrive from the event loop
    // inside extractArchive().
    m_running = true;
    m_extracted = archive;
    // Turns null if the step is destroyed during the extraction; neither the progress callback nor
    // the lines after the call may touch a member then.
    const QPointer<ExtractAction> self(this);
    m_controller->extractArchive(archive, m_targetFolder, m_stages, [self](double percent) {
        if (!self || !self->transactor())
            return;
        const QPair<qint64, qint64> progress = self->_progressAt(percent);
        self->setProgress(progress.first, progress.second);
    });
    if (self)
        m_running = false;
}

// Compares the device and inode of each volume with the pair noted when its download finished. A
// volume that is missing or cannot be opened counts as replaced.
bool ExtractAction::_checkDownloaded(const QString &archive)
{
    QStringList volumes;
    QString problem;
    // When the volumes cannot be collected, the archive itself is still checked.
    if (!ArchiveVolumes::collect(archive, &volumes, &problem))
        volumes = QStringList{archive}; // the unpack reports it
    for (const QString &volume : qAsConst(volumes)) {
        QPair<qint64, qint64> key;
        if (!transactor()->finishedDownload(volume, &key))
            continue; // no download of this transaction brought it: taken as it is
        // Opened below its folder without following a link, as the unpack reads it.
        const int folder = VantelSDK::HeldFolder::openFolder(QFileInfo(volume).path());
        // O_NOFOLLOW makes the open fail on a link, and O_NONBLOCK keeps it from hanging on a FIFO
        // put in the file's place, which S_ISREG then rejects.
        const int fd = folder < 0 ? -1
                                  : ::openat(folder, QFile::encodeName(QFileInfo(volume).fileName()).constData(),
                                             O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        struct stat st {};
        // Type and identity are read from the open descriptor, so both describe one file even if
        // the name is given to another meanwhile.
        const bool same = fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && qint64(st.st_dev) == key.first
            && qint64(st.st_ino) == key.second;
        if (fd >= 0)
            ::close(fd);
        if (folder >= 0)
            ::close(folder);
        if (same)
            continue;
        const QString named = Transactor::namedPath(volume);
        qCCritical(lcExtract).noquote() << "Refused to unpack" << named << ": it is not the file its download finished";
        _fail(tr("The file %1 is not the one the launcher downloaded: it was replaced after its download, so nothing "
                 "of it was unpacked. Try again.")
                  .arg(VantelSDK::VUtils::isolatedPath(QDir::toNativeSeparators(named))));
        return false;
    }
    return true;
}

bool ExtractAction::_list(const QString &archive)
{
    // Reset first, because the loop below appends to the lists and adds to the sums.
    m_files.clear();
    m_folders.clear();
    m_unpackedSize = 0;
    m_spaceNeeded = 0;
    QVector<Lib7z::ArchiveItem> items;
    QString problem;
    // Set for the listing too, so that stop() can cancel it.
    m_running = true;
    const QPointer<ExtractAction> self(this);
    const bool listed = m_controller->listArchive(archive, &items, &problem);
    // The step was destroyed during the listing, so not even m_running may be reset.
    if (!self)
        return false;
    m_running = false;
    if (!transactor())
        return false; // stopped meanwhile
    if (!listed) {
        // Unpacked without a listing, its files could not count as the launcher's.
        qCCritical(lcExtract).noquote() << "Can't list" << archive << ":" << problem;
        _fail(tr("Unpacking error, details in logs."));
        return false;
    }
    const QDir target(QDir::cleanPath(m_targetFolder));
    // The launcher's journal folder is its own: an archive that would put anything there is refused
    // before anything of it is unpacked.
    const QString journal = transactor()->gamePath().isEmpty()
        ? QString()
        : QDir::cleanPath(transactor()->heldPath(
            VantelSDK::UpdateJournal::folderOf(QDir(transactor()->gamePath()).absolutePath())));
    // With no game folder the journal path is empty and the test below is off.
    for (const Lib7z::ArchiveItem &item : qAsConst(items)) {
        QString relative;
        if (!Lib7z::EntryPath::relative(item.path, &relative) || relative.isEmpty())
            continue; // refused by the extraction itself
        const QString path = QDir::cleanPath(target.filePath(relative));
        // Compared with a slash added, so that only the folder and what lies in it match: for a
        // journal at "/g/j", "/g/j/a" is refused and "/g/jx" is not.
        if (!journal.isEmpty() && (path == journal || path.startsWith(journal + QLatin1Char('/')))) {
            qCCritical(lcExtract).noquote() << "Refused to unpack" << archive << ": its entry" << item.path
                                            << "lies in the launcher's journal folder" << journal;
            _fail(tr("The archive %1 holds %2, inside the folder %3 that the launcher keeps for itself: nothing of "
                     "it was unpacked. This build of the game cannot be installed as it is, so trying again will not "
                     "help: please contact support.")
                      .arg(QFileInfo(archive).fileName(), item.path, QLatin1String(VantelSDK::UpdateJournal::FolderName)),
                  QLatin1String(BuildRefusedType));
            return false;
        }
        if (item.kind == Lib7z::ArchiveItem::Kind::Directory) {
            m_folders << target.filePath(relative);
        } else {
            // Links land here as well, since only directories are kept apart.
            m_files << target.filePath(relative);
            m_unpackedSize += qint64(item.size);
            // An item of 100 bytes over a file of 70 adds 30; over a file of 120 it adds 0 rather
            // than -20, so a file that shrinks does not hide the need of another. m_unpackedSize
            // grows by 100 in both cases.
            m_spaceNeeded += std::max<qint64>(qint64(item.size) - regularFileSize(m_files.last()), 0);
        }
    }
    return _checkAgainstFolder(archive, items);
}

bool ExtractAction::_checkAgainstFolder(const QString &archive, const QVector<Lib7z::ArchiveItem> &items)
{
    QString problem;
    QString link;
    const QString refusal = refusalAgainstFolder(m_targetFolder, items, QFileInfo(archive).fileName(), &problem, &link);
    if (refusal.isEmpty())
        return true;
    qCCritical(lcExtract).noquote() << "Refused to unpack" << archive << "into" << QDir::cleanPath(m_targetFolder)
                                    << ":" << problem;
    // The link decides the type: with one, the player can put things right and try again; without
    // one, the cause lies in the archive.
    _fail(refusal, QLatin1String(link.isEmpty() ? BuildRefusedType : RefusedType));
    return false;
}

QString ExtractAction::refusalAgainstFolder(const QString &targetFolder, const QVector<Lib7z::ArchiveItem> &items,
                                            const QString &archiveName, QString *problem, QString *folderLink)
{
    // The unpack checks every item again, the archive's own links with their targets (which a
    // listing may not give); here only what already lies in the folder is weighed, so that such a
    // refusal comes before anything of the game is written.
    const QString root = QDir::cleanPath(targetFolder);
    Lib7z::ExtractionCheck check(root);
    // Taken by value because the kind and link target are changed for the check alone; the
    // caller's list stays as listed.
    for (Lib7z::ArchiveItem item : items) {
        if (item.kind == Lib7z::ArchiveItem::Kind::SymbolicLink || item.kind == Lib7z::ArchiveItem::Kind::HardLink) {
            item.kind = Lib7z::ArchiveItem::Kind::File;
            item.linkTarget.clear();
        }
        // The first item refused settles the answer, so the rest are not looked at.
        if (!check.add(item))
            break;
    }
    if (problem)
        *problem = check.problem();
    if (folderLink)
        *folderLink = check.folderLink();
    if (check.problem().isEmpty())
        return QString();
    // A held folder's paths are named by the folder's own name.
    const QString named = Transactor::namedPath(check.problem());
    if (check.folderLink().isEmpty()) {
        return tr("The archive %1 cannot be unpacked safely (%2): nothing of it was unpacked. This build of the game "
                  "cannot be installed as it is, so trying again will not help: please contact support.")
            .arg(archiveName, named);
    }
    // The check gives the link relative to the root. It is joined to the held root to read its
    // target, and both paths are then turned into names the player can recognise.
    const QString held = root + QLatin1Char('/') + check.folderLink();
    const QString link = Transactor::namedPath(held);
    const QString leadsTo = Transactor::namedPath(QFileInfo(held).symLinkTarget());
    return tr("%1 is a link to %2. The launcher writes no file of the game through a link, so nothing of %3 was "
              "unpacked. Move the folder %2 back to %1 in the link's place, then try again.")
        .arg(QDir::toNativeSeparators(link), QDir::toNativeSeparators(leadsTo), archiveName);
}

// Example: with 1000 bytes declared and two extractions sharing them, 50 percent gives (250,
// 1000), and each step ends at 500. With nothing declared and 400 bytes listed, 50 percent gives
// (200, 400).
QPair<qint64, qint64> ExtractAction::_progressAt(double percent) const
{
    // With a declared extracted size, the extractions between two waits fill it in equal shares;
    // without one, this archive's own unpacked size is the total.
    const Transactor *t = transactor();
    // A missing transactor leaves this at 0, so the branch that dereferences t is not entered.
    const qint64 declared = t ? t->totalExtractedSize() : 0;
    const double share = std::min(std::max(percent, 0.0), 100.0) / 100.0;
    if (declared > 0) {
        // A stretch count of 0 means it was not set, and all extraction steps of the transaction
        // share the size. The outer max keeps the divisor at 1 or more.
        const int count = std::max(1, m_concurrentExtractions > 0 ? m_concurrentExtractions
                                                                   : t->getExtractionActionCount());
        return {qint64(double(declared) * share / double(count)), declared};
    }
    return {qint64(double(m_unpackedSize) * share), m_unpackedSize};
}

void ExtractAction::_onExtractSuccess()
{
    // Disconnected first, so that no further signal of the controller can end the step a second
    // time.
    m_controller->disconnect(this);
    Transactor *t = transactor();
    if (!t)
        return;
    // Sets the full share explicitly, so the final figure does not depend on the last percentage
    // the controller reported.
    const QPair<qint64, qint64> done = _progressAt(100.0);
    if (done.second > 0)
        setProgress(done.first, done.second);
    else if (!isPaused())
        setProgress(0, 0);
    qCDebug(lcExtract) << QStringLiteral("Completed unpacking the file ") << m_archive;
    // What the archive brought may be run by a later install step; a file it turned into a folder
    // is gone.
    t->recordInstalledFiles(m_files);
    t->forgetChangedFiles(m_folders);
    // Emitted after the record is updated, so that whatever the signal starts finds the new files
    // in it.
    emit success();
}

// Collects what a failed unpack may take away again. Files are tested one by one; folders are
// followed upwards until one exists.
void ExtractAction::_noteNewPaths()
{
    m_newFiles.clear();
    m_newFolders.clear();
    const QString root = QDir::cleanPath(m_targetFolder);
    QHash<QString, bool> known; // folder -> present before the unpack
    const auto noteFolder = [&](QString folder) {
        // Never climbs above the target folder. Example: for "/g/a/b/f" under the root "/g", with
        // "a" missing, it notes "/g/a/b" and "/g/a", then stops at the existing "/g".
        while (folder == root || folder.startsWith(root + QLatin1Char('/'))) {
            // A folder seen before has had its parents walked too; stopping here also keeps
            // m_newFolders free of duplicates.
            if (known.contains(folder))
                return;
            const bool there = present(folder);
            known.insert(folder, there);
            if (there)
                return;
            m_newFolders << folder;
            folder = QFileInfo(folder).path();
        }
    };
    // The root is noted even when the archive lists nothing, as the unpack may create it.
    noteFolder(root);
    for (const QString &file : qAsConst(m_files)) {
        if (!present(file))
            m_newFiles << file;
        noteFolder(QFileInfo(file).path());
    }
    // Cleaned so that one folder always gives the same key and compares with the cleaned root.
    for (const QString &folder : qAsConst(m_folders))
        noteFolder(QDir::cleanPath(folder));
}

// Removes only paths noted as absent before the unpack, so a file that was overwritten is not
// deleted here.
void ExtractAction::_removeWhatItWrote()
{
    int removed = 0;
    for (const QString &file : qAsConst(m_newFiles)) {
        struct stat st;
        const QByteArray name = QFile::encodeName(file);
        // The unpack may have failed before it reached this file, so a missing one is passed over.
        // For a link, unlink takes the link and not its target.
        if (::lstat(name.constData(), &st) == 0 && !S_ISDIR(st.st_mode) && ::unlink(name.constData()) == 0)
            ++removed;
    }
    // Deepest first; a folder that holds anything else stays.
    QStringList folders = m_newFolders;
    // The number of slashes stands for the depth: "/g/a/b" has three and goes before "/g/a" with
    // two, which could not be empty earlier.
    std::sort(folders.begin(), folders.end(), [](const QString &a, const QString &b) {
        return a.count(QLatin1Char('/')) > b.count(QLatin1Char('/'));
    });
    for (const QString &folder : qAsConst(folders)) {
        // rmdir refuses a folder that is not empty, which is what spares one holding other files.
        if (::rmdir(QFile::encodeName(folder).constData()) == 0)
            ++removed;
    }
    qCInfo(lcExtract) << "Removed" << removed << "entries the failed unpack of" << m_extracted << "had added";
}

// The errors come as a flat list in which marker strings give meaning to the entries after them.
// The special cases are tried from the most specific to the general message, and each emits
// error() once.
void ExtractAction::_onExtractError(const QStringList &errors)
{
    m_controller->disconnect(this);
    if (!transactor())
        return; // stopped: the extraction was cancelled on purpose
    // Done before any error() is emitted, so that a retry started from that signal finds the
    // leftovers removed.
    _removeWhatItWrote();
    // Files it had overwritten before it failed are no longer those the record holds.
    transactor()->forgetChangedFiles(m_files + m_folders);
    QStringList list = errors;
    // This marker may stand anywhere in the list; the bound makes sure that the path after it
    // exists.
    for (int i = 0; i + 1 < list.size(); ++i) {
        if (list.at(i) != QLatin1String(ArchiveController::LinkInWayMarker))
            continue;
        // A folder swapped for a link while the console program ran: nothing went through it.
        const QString folder = Transactor::namedPath(list.at(i + 1));
        const QString message = Transactor::folderReplacedMessage(folder);
        qCCritical(lcExtract).noquote() << message;
        VantelSDK::EventsTracker::instance().trackEvent(QStringLiteral("Error"), kTag, QStringLiteral("Unpacking error"));
        emit error(message, QLatin1String(Transactor::GameFolderMovedType));
        return;
    }
    // Layout here: the marker at 0, the file at 1, the cause at 2. The size is tested first
    // because at() needs a valid index.
    if (list.size() >= 3 && list.at(0) == QLatin1String(ArchiveController::GaveUpMarker)
        && list.at(2) == QLatin1String(ArchiveController::NoDiskSpaceText)) {
        const QString file = Transactor::namedPath(list.at(1));
        // The file itself may be gone or never have been created, so the disk is looked up from
        // the nearest folder that exists.
        const QString disk = QStorageInfo(VantelSDK::VUtils::getFirstExistingDir(file)).rootPath();
        qCCritical(lcExtract).noquote() << "The disk mounted at" << disk << "is full: can't write" << file
                                        << "; the unpack needs" << m_spaceNeeded << "bytes there";
        VantelSDK::EventsTracker::instance().trackEvent(QStringLiteral("Error"), kTag, QStringLiteral("Disk full"));
        emit error(DiskFull::message(DiskFull::Work::Unpack, file, m_spaceNeeded), QLatin1String(DiskFull::Type));
        return;
    }
    if (list.size() >= 3 && list.at(0) == QLatin1String(ArchiveController::GaveUpMarker)
        && list.at(2) == QLatin1String(ArchiveController::OutOfMemoryText)) {
        qCCritical(lcExtract).noquote() << "Out of memory while unpacking" << m_extracted << ":" << list;
        VantelSDK::EventsTracker::instance().trackEvent(QStringLiteral("Error"), kTag, QStringLiteral("Out of memory"));
        emit error(tr("There was not enough memory to unpack %1. Close other programs, then try again.")
                       .arg(QFileInfo(m_extracted).fileName()),
                   kTag);
        return;
    }
    // Reached for other causes of giving up; what remains after the marker goes into the event.
    if (!list.isEmpty() && list.first() == QLatin1String(ArchiveController::GaveUpMarker)) {
        list.removeFirst();
        qCCritical(lcExtract) << "Archive locked error";
        VantelSDK::EventsTracker::instance().trackVantelEvent(
            QStringLiteral("UnpackingBlockedFileError"), QVariantMap{{QStringLiteral("blockProcess"), list}});
    } else {
        qCCritical(lcExtract) << list;
    }
    VantelSDK::EventsTracker::instance().trackEvent(QStringLiteral("Error"), kTag, QStringLiteral("Unpacking error"));
    emit error(tr("Unpacking error, details in logs."), kTag);
}

// The common end of failures found before the unpack starts; later ones go through
// _onExtractError(). An empty errorType becomes the general kTag.
void ExtractAction::_fail(const QString &message, const QString &errorType)
{
    // A step that ends before it unpacks anything still ends in its own phase.
    if (Transactor *t = transactor())
        t->setPhase(QStringLiteral("Unpacking"));
    VantelSDK::EventsTracker::instance().trackEvent(QStringLiteral("Error"), kTag, QStringLiteral("Unpacking error"));
    emit error(message, errorType.isEmpty() ? kTag : errorType);
}

// Only logs: a running unpack goes on, and the base class is not told of the pause.
void ExtractAction::pause()
{
    qCDebug(lcExtract) << "Can't pause unpacking";
}

void ExtractAction::resume()
{
    qCDebug(lcExtract) << "Can't resume unpacking";
}

void ExtractAction::stop()
{
    // The base class goes first: the handlers read a null transactor() as a stop, so an error
    // signalled because of the cancel below is dropped and not shown as a failure.
    Action::stop();
    if (m_running)
        m_controller->stop();
}

} // namespace Vantel
