/*
 * Makes a change to a game's files undoable: before a patch runs, the files its rules name are
 * linked or copied into a journal folder inside the game folder, and a journal with a keyed MAC
 * lists them together with what the patch will add. A transaction calls keepForPatch() ahead of a
 * patch and ends either in restore(), which puts the earlier state back, or in drop() or
 * conclude(), which discard the kept files. A journal found at a start therefore stands for a
 * transaction that did not end: concludeInterrupted() finishes one whose install record was
 * already written, and recover() deals with the others. When the whole game is written, a repair
 * mark takes the journal's place. Files are moved and removed relative to the descriptor m_gameFd,
 * and claim() admits one object of the process at a time to a folder.
 */
#include "transactor/gamefolderbackup.h"

#include "os/faultpoints.h"
#include "os/gamefolderlock.h"
#include "os/ownfolder.h"
#include "os/updatejournal.h"
#include "patching/fileops.h"
#include "patching/patchrulekeys.h"
#include "transactor/installrecord.h"
#include "transactor/installsteps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QMessageAuthenticationCode>
#include <QMutex>
#include <QRandomGenerator>
#include <QSet>
#include <QWaitCondition>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Vantel {

Q_LOGGING_CATEGORY(lcBackup, "GameFolderBackup")

using VantelSDK::OwnFolder;
using VantelSDK::UpdateJournal;

namespace {

const QString kVersionFile = QStringLiteral(".version");
const QString kRulesFile = QStringLiteral("patchRules.json");
const QString kFilesFolder = QStringLiteral("files");
// Used on both sides: keepForPatch() notes the file under this suffix as a change of its own, and
// putBack() strips it again when it names a failure.
const QString kTempSuffix = QStringLiteral(".temp");
const QString kEntries = QStringLiteral("entries");
const QString kMadeFolders = QStringLiteral("made_folders");
const QString kPath = QStringLiteral("path");
const QString kKind = QStringLiteral("kind");
const QString kInstalled = QStringLiteral("installed");
const QString kKeptKind = QStringLiteral("kept");
const QString kAddedKind = QStringLiteral("added");
const QString kMac = QStringLiteral("mac");
const QString kBuild = QStringLiteral("build");
// Starts the line of the repair mark that markRepairRequired() writes and markedBuild() looks for;
// the two must agree.
const QByteArray kMarkBuild = QByteArrayLiteral("build=");
const QByteArray kRecordFile = QByteArrayLiteral(".install_record.json");
// Opens the message journalMac() authenticates. A journal written under another label no longer
// matches and is refused by readJournal().
const QByteArray kMacLabel = QByteArrayLiteral("update-journal/1");
// A transaction never notes more than this: a larger journal is not one the launcher wrote.
constexpr qint64 kMaxJournalSize = 32 * 1024 * 1024;
// Applied to entries and to made folders separately, by writeJournal() and readJournal() alike, so
// that a journal that could be written is not refused for its size later.
constexpr int kMaxJournalEntries = 200000;
// Also the end test of the loop in copyAt(): a block shorter than this is taken as the last one.
constexpr qint64 kCopyChunk = 4 * 1024 * 1024;

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

QString errorText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// The whole content of the regular file `name` in the folder `dirFd` (not through a link), at most
// `limit` bytes; false when there is no such file or it is larger.
bool readFileAt(int dirFd, const char *name, qint64 limit, QByteArray *data)
{
    // O_NONBLOCK keeps the open from hanging when a FIFO stands under the name; fstat() then turns
    // away whatever is not a regular file.
    const int fd = ::openat(dirFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= limit;
    data->clear();
    while (ok) {
        char buffer[65536];
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        data->append(buffer, int(got));
        // The size was checked before reading, but the file may grow meanwhile, so the limit is
        // applied to the bytes actually read as well. After a false result `data` may hold a part
        // of the file and must not be used.
        ok = data->size() <= limit;
    }
    ::close(fd);
    return ok;
}

// The build a version file's text names ("&game=<n>"); -1 for any other text.
int versionBuild(const QByteArray &text)
{
    if (!text.startsWith("&game="))
        return -1;
    bool ok = false;
    // The prefix has 6 characters: "&game=120" leaves "120" and gives 120, while "&game=12x" fails
    // to convert and "&game=-3" is below zero, so both give -1.
    const int build = text.mid(6).toInt(&ok);
    return ok && build >= 0 ? build : -1;
}

// A file descriptor closed with its holder.
class Fd
{
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    // Lets openGameFolder() return its descriptor by value. The source is left with -1, so one
    // holder closes the descriptor and not two.
    Fd(Fd &&other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }
    int get() const { return m_fd; }
    bool isValid() const { return m_fd >= 0; }
    // The argument is evaluated before the old descriptor is closed, which openGameFolder() relies
    // on when it opens a subfolder through the very descriptor it replaces. Passing the descriptor
    // already held would close it and keep its number.
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

QString parentOf(const QString &relative)
{
    // "data/maps/a.pak" gives "data/maps"; "a.pak" gives an empty string, which stands for the
    // game folder itself.
    const int slash = relative.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : relative.left(slash);
}

QString nameOf(const QString &relative)
{
    // Without a slash lastIndexOf() gives -1, so mid(0) returns the whole name.
    return relative.mid(relative.lastIndexOf(QLatin1Char('/')) + 1);
}

bool isInside(const QString &path, const QString &folder)
{
    // The added slash keeps "/games/foo2/a" from counting as inside "/games/foo". The folder
    // itself is not inside itself either, which is why keepForPatch() compares for equality
    // separately.
    return path.startsWith(folder + QLatin1Char('/'));
}

// A path the journal may name: relative, clean, and outside the journal folder `folderName` (and
// the launcher's journal folder).
bool isJournalPath(const QString &relative, const QString &folderName)
{
    // Comparing with the cleaned path refuses "a//b", "a/./b" and "a/". The zero character is
    // refused because the system calls take the name as a C string and would stop there, acting on
    // another path than the one checked.
    if (relative.isEmpty() || relative.startsWith(QLatin1Char('/')) || relative.contains(QChar(0))
        || QDir::cleanPath(relative) != relative)
        return false;
    const QStringList names = relative.split(QLatin1Char('/'));
    // "../x" and "." are already clean and pass the comparison above, so they need this check. The
    // journal folders are reserved as the first name only; the same name deeper in the game is an
    // ordinary path.
    return !names.contains(QStringLiteral("..")) && !names.contains(QStringLiteral("."))
        && names.constFirst() != QLatin1String(UpdateJournal::FolderName) && names.constFirst() != folderName;
}

// The real folder `relative` below the game folder open at `gameFd`, made where it is missing; a link
// or a file in the way is not followed and fails the walk.
Fd openGameFolder(int gameFd, const QString &relative)
{
    // A duplicate, so that the walk can close what it holds at each step and the caller's
    // descriptor stays open. With an empty `relative` this duplicate of the game folder is the
    // result.
    Fd current(::fcntl(gameFd, F_DUPFD_CLOEXEC, 0));
    for (const QString &name : relative.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const QByteArray entry = encoded(name);
        // An existing entry is no error here: the open below decides whether it is a real folder.
        if (!current.isValid() || (::mkdirat(current.get(), entry.constData(), 0755) != 0 && errno != EEXIST))
            return Fd();
        current.reset(::openat(current.get(), entry.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    }
    return current;
}

// Copies the entry `fromName` of the folder `fromDir` (a regular file or a link, taken as it is) to
// `toName` in `toDir`: the data goes to a new file beside the target and reaches the disk before it
// replaces the target in one rename.
bool copyAt(int fromDir, const QByteArray &fromName, int toDir, const QByteArray &toName, QString *error)
{
    struct stat st {};
    if (::fstatat(fromDir, fromName.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        *error = errorText(errno);
        return false;
    }
    // Copying "a.pak" writes to a name such as ".a.pak.kept-1f3c". It lies in the target's folder
    // because a rename replaces a file in one step only within one file system.
    const QByteArray temp = '.' + toName + ".kept-" + QByteArray::number(QRandomGenerator::global()->generate(), 16);
    if (S_ISLNK(st.st_mode)) {
        // One byte more than the link's length, and filled with zeros. readlinkat() adds no
        // terminator, so the target is cut to the size it returned before symlinkat() takes it.
        QByteArray target(int(st.st_size) + 1, '\0');
        const ssize_t size = ::readlinkat(fromDir, fromName.constData(), target.data(), size_t(target.size()));
        if (size < 0 || ::symlinkat(target.left(int(size)).constData(), toDir, temp.constData()) != 0) {
            *error = errorText(errno);
            return false;
        }
    } else if (S_ISREG(st.st_mode)) {
        const Fd in(::openat(fromDir, fromName.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        // O_EXCL refuses a name that already exists, and mode 0600 keeps the unfinished copy from
        // other users until the real mode is set after the last block.
        Fd out(::openat(toDir, temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!in.isValid() || !out.isValid()) {
            *error = errorText(errno);
            return false;
        }
        for (;;) {
            qint64 moved = 0;
            int code = 0;
            if (FileOps::copyBlock(in.get(), out.get(), kCopyChunk, &moved, &code) != FileOps::BlockResult::Ok) {
                *error = errorText(code);
                ::unlinkat(toDir, temp.constData(), 0);
                return false;
            }
            // A 10 MiB file moves as 4, 4 and 2 MiB and ends on the third block. One of exactly 8
            // MiB needs a third round that moves 0 bytes. copyBlock() must therefore fill a block
            // unless the source has ended.
            if (moved < kCopyChunk)
                break;
        }
        // The sync has to come before the rename: otherwise a power cut could leave the target's
        // name pointing at data that never reached the disk, with the old file already gone.
        if (::fchmod(out.get(), st.st_mode & 07777) != 0 || ::fdatasync(out.get()) != 0) {
            *error = errorText(errno);
            ::unlinkat(toDir, temp.constData(), 0);
            return false;
        }
    } else {
        *error = QStringLiteral("not a regular file");
        return false;
    }
    if (::renameat(toDir, temp.constData(), toDir, toName.constData()) != 0) {
        *error = errorText(errno);
        ::unlinkat(toDir, temp.constData(), 0);
        return false;
    }
    return true;
}

// Compares without returning early, so the time taken tells nothing of where they differ.
bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    // journalMac() gives 64 hex characters, so a text of another length cannot match, and leaving
    // early on the length tells nothing about the expected value.
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (int i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return difference == 0;
}

// The journal form earlier launchers wrote: these keys and no others, at least one entry.
bool hasLegacyForm(const QJsonObject &document)
{
    // Called once readJournal() has found no MAC. An unknown key, "build" included, is enough to
    // refuse the document, since it then isn't the older form.
    for (auto it = document.constBegin(); it != document.constEnd(); ++it) {
        if (it.key() != kEntries && it.key() != kMadeFolders)
            return false;
    }
    if (!document.value(kEntries).isArray() || document.value(kEntries).toArray().isEmpty()
        || (document.contains(kMadeFolders) && !document.value(kMadeFolders).isArray()))
        return false;
    for (const QJsonValue &value : document.value(kEntries).toArray()) {
        // A value that is no object becomes an empty one and passes this key check; readJournal()
        // refuses it afterwards, because its path is empty.
        const QJsonObject entry = value.toObject();
        for (auto it = entry.constBegin(); it != entry.constEnd(); ++it) {
            if (it.key() != kPath && it.key() != kKind && it.key() != kInstalled)
                return false;
        }
    }
    return true;
}

// The game folders some object of this process works on (GameFolderBackup::claim).
struct Claims
{
    // Guards `folders`. It is held only to look at or change the set, not while files are worked
    // on; a folder's presence in the set is what holds others off.
    QMutex mutex;
    QWaitCondition released;
    QSet<QString> folders;
};

Claims &claims()
{
    static Claims instance;
    return instance;
}

} // namespace

// The path is made absolute and clean, because it serves as the key of the claim, as the prefix in
// isInside() and as part of the journal's MAC: one folder has to have one spelling. A given
// descriptor is duplicated and stays the caller's; without one the folder is opened by its path.
// Opening may fail, so methods check m_gameFd before they rely on it.
GameFolderBackup::GameFolderBackup(const QString &gameFolder, int gameFd)
    : m_gameFolder(gameFolder.isEmpty() ? QString() : QDir::cleanPath(QDir(gameFolder).absolutePath()))
    , m_folderName(QLatin1String(UpdateJournal::FolderName))
{
    if (gameFd >= 0)
        m_gameFd = ::fcntl(gameFd, F_DUPFD_CLOEXEC, 0);
    else if (!m_gameFolder.isEmpty())
        m_gameFd = VantelSDK::GameFolderLock::openFolder(m_gameFolder);
}

// Gives up the claim and the descriptor but leaves the disk alone: a journal whose transaction was
// neither restored nor dropped stays for recover().
GameFolderBackup::~GameFolderBackup()
{
    release();
    if (m_gameFd >= 0)
        ::close(m_gameFd);
}

// Waits, without a time limit, until no other object of this process holds the folder. A repeated
// call on the same object returns at once. A second object on the same thread would wait forever
// for the first, so an object made beside a claiming one, as in dropLegacyJournal(), must not
// claim.
void GameFolderBackup::claim()
{
    if (m_claimed || m_gameFolder.isEmpty())
        return;
    Claims &all = claims();
    QMutexLocker locker(&all.mutex);
    bool told = false;
    while (all.folders.contains(m_gameFolder)) {
        // wait() returns false after 1000 ms without a wake-up. That leads to a single log line,
        // and the loop goes on waiting.
        if (!all.released.wait(&all.mutex, 1000) && !told) {
            qCInfo(lcBackup).noquote() << "Waiting for the transaction that works on" << m_gameFolder;
            told = true;
        }
    }
    all.folders.insert(m_gameFolder);
    m_claimed = true;
}

void GameFolderBackup::release()
{
    if (!m_claimed)
        return;
    Claims &all = claims();
    QMutexLocker locker(&all.mutex);
    all.folders.remove(m_gameFolder);
    m_claimed = false;
    // Waiters for different folders share this one condition, so all of them are woken and look
    // for their own folder again.
    all.released.wakeAll();
}

// True when something other than a folder or a link, such as a regular file, has the journal
// folder's name. A link does not count, since recover() removes it. Nothing there, or no open game
// folder, gives false.
bool GameFolderBackup::journalPlaceBlocked() const
{
    struct stat st {};
    return m_gameFd >= 0 && ::fstatat(m_gameFd, UpdateJournal::FolderName, &st, AT_SYMLINK_NOFOLLOW) == 0
        && !S_ISDIR(st.st_mode) && !S_ISLNK(st.st_mode);
}

QString GameFolderBackup::blockedJournalMessage(const QString &gameFolder)
{
    return QStringLiteral("The game folder %1 holds a file named %2 of its own, where the launcher keeps what an "
                          "update changes: the launcher leaves the file as it is and cannot change the game while it "
                          "is there")
        .arg(QDir::cleanPath(gameFolder), QLatin1String(UpdateJournal::FolderName));
}

// Returns a descriptor the caller has to close, or -1 with errno set. Callers build their messages
// from errno, and removeAllButRepairMark() takes ENOENT as "nothing to remove".
int GameFolderBackup::openBackupFolder(bool create) const
{
    if (m_gameFd < 0) {
        // No system call has failed at this point, so errno would otherwise still hold the result
        // of something unrelated.
        errno = EBADF;
        return -1;
    }
    if (m_folderName == QLatin1String(UpdateJournal::FolderName))
        return UpdateJournal::openFolder(m_gameFd, create);
    // An earlier launcher's folder is never made again.
    return OwnFolder::openBelow(m_gameFd, m_folderName, false);
}

// Has to succeed before the patch changes its first file. It turns the patch's rules into paths
// below the game folder, keeps the files that exist, notes those that don't, and writes the
// journal last. Further patches of the same transaction add to the same entries. On false `error`
// is set and the patch must not run, because some of its changes may not be covered.
bool GameFolderBackup::keepForPatch(const QString &folderToPatch, const QString &patchFolder, const Confine &confine,
                                    const IsInstalled &isInstalled, QString *error)
{
    const QString root = QDir::cleanPath(folderToPatch);
    if (m_gameFolder.isEmpty() || (root != m_gameFolder && !isInside(root, m_gameFolder)))
        return true; // nothing of the game folder changes
    const QString rulesPath = QDir(patchFolder).filePath(kRulesFile);
    QFile rulesFile(rulesPath);
    const QJsonDocument rules =
        rulesFile.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(rulesFile.readAll()) : QJsonDocument();
    if (!rules.isArray()) {
        *error = QStringLiteral("Can't read the rules %1").arg(rulesPath);
        return false;
    }
    // After a successful first call the set holds at least the version file, kept or added, so
    // this is true only at the start of a transaction. Emptying the folder at a later patch would
    // throw away the originals kept for the earlier ones.
    const bool first = m_entries.isEmpty();
    if (first) {
        claim();
        // What an earlier run left there belongs to no transaction any more: a journal is put back
        // before a transaction starts, so this is at most an unfinished keep of files no patch
        // touched. A repair mark stays.
        if (journalPlaceBlocked()) {
            *error = blockedJournalMessage(m_gameFolder);
            return false;
        }
        if (!removeAllButRepairMark()) {
            *error = QStringLiteral("Can't empty the folder %1").arg(UpdateJournal::folderOf(m_gameFolder));
            return false;
        }
        const Fd journal(openBackupFolder(true));
        // When the journal folder can't be opened the second open is skipped, so errno still
        // describes the first failure in the message below.
        const Fd files(journal.isValid() ? OwnFolder::openBelow(journal.get(), kFilesFolder, true) : -1);
        if (!files.isValid()) {
            *error = QStringLiteral("Can't make the folder %1: %2").arg(UpdateJournal::folderOf(m_gameFolder), errorText(errno));
            return false;
        }
        // The version file is covered whether or not a rule names it, so that putting files back
        // also returns the build stamp that belongs to them.
        struct stat st {};
        if (::fstatat(m_gameFd, encoded(kVersionFile).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
            if (!keep(kVersionFile, {}, error))
                return false;
        } else {
            noteAdded(kVersionFile);
        }
    }
    // The first call writes a journal even if the rules add no further entry, because the version
    // file is already one.
    bool changed = first;
    for (const QJsonValue &value : rules.array()) {
        const QJsonObject rule = value.toObject();
        const QString relativeToRoot = rule.value(PatchRuleKeys::kRelativePath).toString();
        // A path the patch would refuse makes it fail before it touches anything.
        const QString path = confine(QDir::cleanPath(root + QLatin1Char('/') + relativeToRoot));
        // A path outside the game folder is none of this journal's files, so it is passed over.
        if (path.isEmpty() || !isInside(path, m_gameFolder))
            continue;
        // One more than the folder's length skips the slash: with "/games/x", 8 characters,
        // "/games/x/data/a.pak" becomes "data/a.pak".
        const QString relative = path.mid(m_gameFolder.size() + 1);
        if (!isJournalPath(relative, m_folderName)) {
            *error = QStringLiteral("The patch names %1, which the launcher keeps for itself").arg(path);
            return false;
        }
        // For a "patch" rule on "data/a.pak" the list is "data/a.pak" and "data/a.pak.temp", so a
        // half-written file left by an interruption is removed too.
        QStringList changes{relative};
        // A "patch" rule rebuilds its file beside it first, a "copy" rule writes it there.
        const QString kind = rule.value(PatchRuleKeys::kRule).toString();
        if (kind == QLatin1String("patch") || kind == QLatin1String("copy"))
            changes << relative + kTempSuffix;
        for (const QString &change : qAsConst(changes)) {
            // An earlier patch of this transaction may have changed the file already. Keeping it
            // again would replace the original with that patch's result.
            if (m_entries.contains(change))
                continue;
            changed = true;
            const Fd parent(OwnFolder::openBelow(m_gameFd, parentOf(change), false));
            struct stat st {};
            // ENOENT means the folder doesn't exist yet, so the file will be an added one. After
            // another error it is unknown whether a file is there, and noting it as added could
            // delete the player's file on the way back.
            if (!parent.isValid() && errno != ENOENT) {
                *error = QStringLiteral("Can't keep %1: %2").arg(m_gameFolder + QLatin1Char('/') + change, errorText(errno));
                return false;
            }
            if (!parent.isValid()
                || ::fstatat(parent.get(), encoded(nameOf(change)).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
                noteAdded(change);
                continue;
            }
            if (S_ISDIR(st.st_mode))
                continue; // no rule makes a file of a folder
            if (!keep(change, isInstalled, error))
                return false;
        }
    }
    // The journal is on the disk before the patch gets its go-ahead. It is skipped when the patch
    // names only paths that are already covered.
    return !changed || writeJournal(error);
}

// Puts `relative` at the same path under the journal's "files" folder, so "data/a.pak" is kept as
// "files/data/a.pak", and then adds its entry in memory. The journal on the disk does not name it
// until writeJournal() runs. An interruption in between loses nothing, since the game's own file
// is still in place.
bool GameFolderBackup::keep(const QString &relative, const IsInstalled &isInstalled, QString *error)
{
    const QString path = m_gameFolder + QLatin1Char('/') + relative;
    const Fd journal(openBackupFolder(true));
    const Fd kept(journal.isValid()
                      ? OwnFolder::openBelow(journal.get(), kFilesFolder + QLatin1Char('/') + parentOf(relative), true)
                      : -1);
    const Fd source(m_gameFd >= 0 ? OwnFolder::openBelow(m_gameFd, parentOf(relative), false) : -1);
    if (!kept.isValid() || !source.isValid()) {
        *error = QStringLiteral("Can't keep %1: %2").arg(path, errorText(errno));
        return false;
    }
    const QByteArray name = encoded(nameOf(relative));
    // linkat() does not replace an existing name, so a leftover under this one has to go first.
    OwnFolder::removeEntry(kept.get(), name);
    // A hard link keeps the file as it is: the patch replaces it by a rename or removes it, and
    // never writes into it.
    if (::linkat(source.get(), name.constData(), kept.get(), name.constData(), 0) != 0) {
        // Taken at once, because building the message below may change errno.
        const int linkError = errno;
        QString reason = errorText(linkError);
        // A copy is the way out in three cases: another file system (EXDEV), one that refuses hard
        // links (EPERM), or a file with too many links already (EMLINK). Other errors would most
        // likely stop a copy as well and are reported.
        if ((linkError != EXDEV && linkError != EPERM && linkError != EMLINK)
            || !copyAt(source.get(), name, kept.get(), name, &reason)) {
            *error = QStringLiteral("Can't keep %1: %2").arg(path, reason);
            return false;
        }
    }
    // The kept file's name has to be on the disk before a journal mentions it.
    OwnFolder::syncFolder(kept.get());
    // The flag remembers whether the file was an installed one before the patch, which can't be
    // asked later when its content has changed. putBack() reports such files in restoredInstalled.
    // An empty callback, as for the version file, gives false.
    m_entries.insert(relative, {Kind::Kept, isInstalled && isInstalled(path)});
    return true;
}

// Notes a file that does not exist yet, so that going back means removing it. Without "mods", the
// path "mods/new/a.pak" also records "mods/new" and "mods", and the walk up ends at the first
// folder that exists. It has to run before the patch: afterwards the new folders couldn't be told
// from old ones.
void GameFolderBackup::noteAdded(const QString &relative)
{
    m_entries.insert(relative, {Kind::Added, false});
    // The folders the patch makes for it go with it.
    QString folder = parentOf(relative);
    while (!folder.isEmpty()) {
        struct stat st {};
        if (::fstatat(m_gameFd, encoded(folder).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
            break;
        if (!m_madeFolders.contains(folder))
            m_madeFolders.append(folder);
        folder = parentOf(folder);
    }
}

// The journal without its MAC, which writeJournal() adds. QMap and QJsonObject both keep their
// keys sorted, so the same state gives the same bytes.
QJsonObject GameFolderBackup::journalDocument() const
{
    QJsonArray entries;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        QJsonObject entry{{kPath, it.key()}, {kKind, it->kind == Kind::Kept ? kKeptKind : kAddedKind}};
        if (it->kind == Kind::Kept)
            entry.insert(kInstalled, it->installed);
        entries.append(entry);
    }
    QJsonObject document{{kEntries, entries}, {kMadeFolders, QJsonArray::fromStringList(m_madeFolders)}};
    // Left out when the build is unknown. readJournal() then gives -1, and concludeInterrupted()
    // won't take such an update as succeeded.
    if (m_targetBuild >= 0)
        document.insert(kBuild, m_targetBuild);
    return document;
}

// The MAC covers the label, the folder's length in four bytes with the highest first, the folder's
// UTF-8 path and the compact JSON. For "/games/x" the length is 00 00 00 08; it fixes where the
// path ends and the JSON begins. As the path takes part, a journal is valid only for the folder it
// was written for, and one in a moved or copied game is refused.
QByteArray GameFolderBackup::journalMac(const QJsonObject &document) const
{
    const QByteArray folder = m_gameFolder.toUtf8();
    QByteArray message = kMacLabel;
    const quint32 size = quint32(folder.size());
    const char length[4] = {char(size >> 24), char(size >> 16), char(size >> 8), char(size)};
    message.append(length, 4);
    message += folder;
    message += QJsonDocument(document).toJson(QJsonDocument::Compact);
    return QMessageAuthenticationCode::hash(message, InstallSteps::launcherKey(), QCryptographicHash::Sha256).toHex();
}

// Writes the current entries as the whole journal, replacing what was there; it does not append.
// The limits match those of readJournal().
bool GameFolderBackup::writeJournal(QString *error)
{
    if (m_entries.size() > kMaxJournalEntries || m_madeFolders.size() > kMaxJournalEntries) {
        *error = QStringLiteral("The update changes more than %1 files of %2").arg(kMaxJournalEntries).arg(m_gameFolder);
        return false;
    }
    QJsonObject document = journalDocument();
    // Computed while the document has no "mac" key yet. readJournal() takes the key out again
    // before it computes its own, so both sides see the same content.
    document.insert(kMac, QString::fromLatin1(journalMac(document)));
    const QByteArray data = QJsonDocument(document).toJson(QJsonDocument::Compact);
    if (data.size() > kMaxJournalSize) {
        *error = QStringLiteral("The journal of %1 would be too large").arg(m_gameFolder);
        return false;
    }
    const Fd folder(openBackupFolder(true));
    QString reason;
    if (!folder.isValid()) {
        reason = errorText(errno);
    } else if (OwnFolder::writeFileAt(folder.get(), UpdateJournal::FileName, data, &reason)) {
        return true;
    }
    *error = QStringLiteral("Can't write the journal of %1: %2").arg(m_gameFolder, reason);
    return false;
}

bool GameFolderBackup::holdsOnlyLegacyEntries() const
{
    const Fd folder(openBackupFolder(false));
    // closedir() closes the descriptor it was given, and `folder` is still needed for the check
    // after the loop.
    const int copy = folder.isValid() ? ::fcntl(folder.get(), F_DUPFD_CLOEXEC, 0) : -1;
    DIR *listing = copy >= 0 ? ::fdopendir(copy) : nullptr;
    if (!listing) {
        if (copy >= 0)
            ::close(copy);
        return false;
    }
    bool only = true;
    while (const dirent *entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != ".." && !UpdateJournal::isLegacyEntry(name))
            only = false;
    }
    ::closedir(listing);
    struct stat st {};
    // Its kept files' folder, when there is one, is a real folder.
    return only
        && (::fstatat(folder.get(), "files", &st, AT_SYMLINK_NOFOLLOW) != 0 || S_ISDIR(st.st_mode));
}

// Any verdict but Unknown means that the install record knows the path, whether or not the content
// still matches.
bool GameFolderBackup::isInstalledFile(const QString &relative) const
{
    InstallRecord record;
    record.setFolders({{QStringLiteral("game"), m_gameFolder}});
    record.setGameFolderFd(m_gameFd);
    return record.check(m_gameFolder + QLatin1Char('/') + relative) != InstallRecord::Verdict::Unknown;
}

// Reads and checks the journal, from its file type and size through its MAC or older form to each
// path. The members are set at the very end, so a refusal leaves them as they were. On false
// `refusal` holds the reason, worded to follow a colon or comma in the callers' log lines.
bool GameFolderBackup::readJournal(QString *refusal)
{
    const Fd folder(openBackupFolder(false));
    const Fd file(folder.isValid()
                      ? ::openat(folder.get(), UpdateJournal::FileName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)
                      : -1);
    struct stat st {};
    if (!file.isValid() || ::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        *refusal = QStringLiteral("it is no file that can be read");
        return false;
    }
    if (st.st_size > kMaxJournalSize) {
        *refusal = QStringLiteral("it is larger than any journal the launcher writes");
        return false;
    }
    QFile reader;
    // QFile does not close a descriptor it was handed this way; `file` does, and it outlives
    // `reader`.
    if (!reader.open(file.get(), QIODevice::ReadOnly)) {
        *refusal = QStringLiteral("it cannot be read");
        return false;
    }
    // The read is bounded again in case the file grew since fstat(). Text that does not parse
    // gives an empty object, which has neither a MAC nor the older form and is refused below.
    QJsonObject document = QJsonDocument::fromJson(reader.read(kMaxJournalSize + 1)).object();
    const QJsonValue mac = document.take(kMac);
    if (mac.isUndefined()) {
        // Earlier launchers wrote none; only their folder, holding only what they kept there, may.
        if (m_folderName != QLatin1String(UpdateJournal::LegacyFolderName) || !hasLegacyForm(document)
            || !holdsOnlyLegacyEntries()) {
            *refusal = QStringLiteral("the launcher did not write it");
            return false;
        }
        // A game may ship a folder of that name itself. If the install record lists this very
        // file, it belongs to the game and must not steer what is put back or removed.
        if (isInstalledFile(m_folderName + QLatin1Char('/') + QLatin1String(UpdateJournal::FileName))) {
            *refusal = QStringLiteral("the game's install record names it as a file of the game");
            return false;
        }
    } else if (!sameBytes(mac.toString().toLatin1(), journalMac(document))) {
        *refusal = QStringLiteral("the launcher did not write it for this game folder");
        return false;
    }
    const QJsonArray entryList = document.value(kEntries).toArray();
    const QJsonArray folderList = document.value(kMadeFolders).toArray();
    if (entryList.size() > kMaxJournalEntries || folderList.size() > kMaxJournalEntries) {
        *refusal = QStringLiteral("it is larger than any journal the launcher writes");
        return false;
    }
    QMap<QString, Entry> entries;
    for (const QJsonValue &value : entryList) {
        const QJsonObject entry = value.toObject();
        const QString path = entry.value(kPath).toString();
        const QString kind = entry.value(kKind).toString();
        // Checked even when the MAC matched, because these paths go on to renames and removals.
        // Everything is refused at the first bad path; there is no partial journal.
        if (!isJournalPath(path, m_folderName) || (kind != kKeptKind && kind != kAddedKind)) {
            *refusal = QStringLiteral("it names a path the launcher never keeps");
            return false;
        }
        entries.insert(path, {kind == kKeptKind ? Kind::Kept : Kind::Added, entry.value(kInstalled).toBool()});
    }
    QStringList madeFolders;
    for (const QJsonValue &value : folderList) {
        if (!isJournalPath(value.toString(), m_folderName)) {
            *refusal = QStringLiteral("it names a path the launcher never keeps");
            return false;
        }
        madeFolders << value.toString();
    }
    m_entries = entries;
    m_madeFolders = madeFolders;
    m_targetBuild = document.value(kBuild).toInt(-1);
    return true;
}

// Ends a failed transaction that this object kept files for. The claim is released after the files
// are back, so a waiting object doesn't see them half restored.
GameFolderBackup::Outcome GameFolderBackup::restore()
{
    Outcome outcome = putBack();
    release();
    return outcome;
}

// Works through the entries, erasing those that are done, so that m_entries finally holds just the
// failures. It can be repeated: an entry that already went back in an interrupted earlier run
// counts as done. One failure does not stop the others. The claim is left to the caller.
GameFolderBackup::Outcome GameFolderBackup::putBack()
{
    Outcome outcome;
    // What did not go back, named as the player knows it: a file a rule was writing beside one the
    // journal also holds goes by that one's name.
    const auto noteFailure = [this, &outcome, journaled = m_entries](const QString &relative) {
        // Looks into a copy of the entries, since the loop erases them as it goes. If
        // "data/a.pak.temp" can't be removed and "data/a.pak" is journaled too, the player is told
        // of "data/a.pak", and once even if both fail.
        QString named = relative;
        if (named.endsWith(kTempSuffix) && journaled.contains(named.chopped(kTempSuffix.size())))
            named.chop(kTempSuffix.size());
        named = m_gameFolder + QLatin1Char('/') + named;
        if (!outcome.failures.contains(named))
            outcome.failures << named;
    };
    if (m_gameFd < 0) {
        for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
            noteFailure(it.key());
        qCCritical(lcBackup).noquote() << "Can't open the game folder" << m_gameFolder;
        return outcome;
    }
    const Fd backupFolder(openBackupFolder(false));
    // If the kept files can't be reached, the kept entries fail one by one below, while added
    // files are still removed.
    const Fd keptRoot(backupFolder.isValid() ? OwnFolder::openBelow(backupFolder.get(), kFilesFolder, false) : -1);
    const int total = m_entries.size();
    QSet<QString> touched;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        const QString &relative = it.key();
        const QString target = m_gameFolder + QLatin1Char('/') + relative;
        const QByteArray name = encoded(nameOf(relative));
        QString reason;
        bool done = false;
        if (it->kind == Kind::Added) {
            const Fd parent(OwnFolder::openBelow(m_gameFd, parentOf(relative), false));
            struct stat st {};
            if (!parent.isValid()) {
                done = errno == ENOENT; // its folder is gone, and the file with it
                reason = errorText(errno);
            } else if (::fstatat(parent.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || S_ISDIR(st.st_mode)) {
                // Nothing by that name is left, or a folder has it, which is no file the patch
                // added.
                done = true;
            } else if (::unlinkat(parent.get(), name.constData(), 0) == 0 || errno == ENOENT) {
                done = true;
                ++outcome.removed;
                touched.insert(parentOf(relative));
            } else {
                reason = errorText(errno);
            }
            if (done)
                outcome.added << target;
        } else {
            // The kept file's folder stays when the file goes back; the file leaves it only so.
            const Fd keptParent(keptRoot.isValid() ? OwnFolder::openBelow(keptRoot.get(), parentOf(relative), false)
                                                   : -1);
            struct stat st {};
            if (!keptParent.isValid()) {
                reason = QStringLiteral("the kept copy cannot be reached: %1").arg(errorText(errno));
            } else if (::fstatat(keptParent.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
                // The folder of the kept copy is there but the copy is not: an earlier run moved
                // it back before it was interrupted.
                done = true;
                ++outcome.putBack;
            } else if (!S_ISREG(st.st_mode)) {
                // The launcher keeps regular files only: anything else there is not what it kept.
                reason = QStringLiteral("the kept copy is not a regular file");
            } else {
                // The patch may have removed the folder together with its last file, so it is made
                // again where needed.
                const Fd parent = openGameFolder(m_gameFd, parentOf(relative));
                if (!parent.isValid()) {
                    reason = errorText(errno);
                } else if (::renameat(keptParent.get(), name.constData(), parent.get(), name.constData()) == 0) {
                    // The rename replaces the patched file in one step. If the patch hadn't
                    // touched the file, both names are links to one inode; rename() then does
                    // nothing and reports success, and the spare link goes with the journal
                    // folder.
                    done = true;
                } else if (errno == EXDEV) {
                    // Kept on another file system than its place: copied back, and only then forgotten.
                    done = copyAt(keptParent.get(), name, parent.get(), name, &reason)
                        && ::unlinkat(keptParent.get(), name.constData(), 0) == 0;
                    // copyAt() fills `reason` when it fails. An empty one means the copy worked
                    // and removing the kept file did not, so errno has the cause.
                    if (!done && reason.isEmpty())
                        reason = errorText(errno);
                } else {
                    reason = errorText(errno);
                }
                if (done) {
                    ++outcome.putBack;
                    touched.insert(parentOf(relative));
                }
            }
            if (done && it->installed)
                outcome.restoredInstalled << target;
        }
        if (done) {
            // `relative` refers to the key inside this entry and is invalid from here on; `target`
            // is a string of its own.
            it = m_entries.erase(it);
        } else {
            qCCritical(lcBackup).noquote() << "Can't put back" << target << ":" << reason;
            noteFailure(relative);
            ++it;
        }
    }
    // Back on the disk before the journal goes.
    for (const QString &folder : qAsConst(touched)) {
        const Fd fd(OwnFolder::openBelow(m_gameFd, folder, false));
        if (fd.isValid())
            OwnFolder::syncFolder(fd.get());
    }
    // The folders the patches made, deepest first, when they are empty.
    std::sort(m_madeFolders.begin(), m_madeFolders.end(), [](const QString &a, const QString &b) {
        return a.count(QLatin1Char('/')) > b.count(QLatin1Char('/'));
    });
    for (auto it = m_madeFolders.begin(); it != m_madeFolders.end();) {
        const Fd parent(OwnFolder::openBelow(m_gameFd, parentOf(*it), false));
        struct stat st {};
        const QByteArray name = encoded(nameOf(*it));
        // AT_REMOVEDIR fails on a folder that isn't empty, so one in which the player has put
        // files stays. A folder that is gone, or whose parent can't be opened, is dropped from the
        // list.
        if (!parent.isValid() || ::fstatat(parent.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0
            || (S_ISDIR(st.st_mode) && ::unlinkat(parent.get(), name.constData(), AT_REMOVEDIR) == 0))
            it = m_madeFolders.erase(it);
        else
            ++it;
    }
    qCInfo(lcBackup).noquote() << QStringLiteral("Put back %1 files and removed %2 of %3 entries of %4")
                                      .arg(outcome.putBack)
                                      .arg(outcome.removed)
                                      .arg(total)
                                      .arg(m_gameFolder);
    // Made folders that are not empty don't count as failures: the list is cleared and they stay
    // in the game.
    if (outcome.failures.isEmpty()) {
        m_madeFolders.clear();
        removeFolder();
    } else {
        // What could not go back stays kept, and named, for the next try.
        QString error;
        // The entries that went back are erased by now, so the new journal names just the rest.
        if (!writeJournal(&error))
            qCCritical(lcBackup).noquote() << error;
        qCCritical(lcBackup).noquote() << outcome.failures.size() << "files of" << m_gameFolder
                                       << "could not be put back";
    }
    return outcome;
}

// Ends a successful transaction that writes no record through conclude(): the kept files are no
// longer needed. The claim is released last, so the next object finds the journal folder already
// cleared.
void GameFolderBackup::drop()
{
    m_entries.clear();
    m_madeFolders.clear();
    removeFolder();
    // A journal an earlier launcher could not put back is over too once the game is whole.
    if (m_folderName != QLatin1String(UpdateJournal::LegacyFolderName))
        dropLegacyJournal();
    release();
}

void GameFolderBackup::dropLegacyJournal()
{
    if (UpdateJournal::legacyFolderOf(m_gameFolder).isEmpty())
        return;
    // Works on the same folder under the older name. It makes no claim, because claim() would wait
    // for the one this object may hold.
    GameFolderBackup old(m_gameFolder, m_gameFd);
    old.m_folderName = QLatin1String(UpdateJournal::LegacyFolderName);
    QString refusal;
    // The folder is removed only if its content is accepted as a journal; a game's own folder of
    // that name is left alone.
    if (old.readJournal(&refusal))
        old.removeFolder();
    else
        qCInfo(lcBackup).noquote() << "Left" << UpdateJournal::legacyFolderOf(m_gameFolder)
                                   << "as it is: it is no journal of an earlier launcher," << refusal;
}

void GameFolderBackup::removeFolder()
{
    // The journal goes first: once it is gone the transaction is over, whatever else of the
    // folder an interruption leaves.
    const Fd folder(openBackupFolder(false));
    // The sync puts the removal on the disk before the kept files go. A journal that outlived them
    // would ask for copies that no longer exist.
    if (folder.isValid() && ::unlinkat(folder.get(), UpdateJournal::FileName, 0) == 0)
        OwnFolder::syncFolder(folder.get());
    removeAllButRepairMark();
}

// Empties the journal folder, and removes the folder itself when neither a repair mark nor
// `alsoKeep` has to stay. conclude() passes the record's name there to clear the rest around it.
// Returns true when there was nothing to remove, and false when something could not be removed.
bool GameFolderBackup::removeAllButRepairMark(const QByteArray &alsoKeep)
{
    // Only the launcher's folder, or a link in its place, is removed: a file of the game's there
    // stays.
    const Fd folder(openBackupFolder(false));
    if (!folder.isValid())
        return errno == ENOENT;
    const bool markStays = holdsRepairMark();
    if (!markStays && alsoKeep.isEmpty()) {
        const bool removed = OwnFolder::removeEntry(m_gameFd, encoded(m_folderName));
        OwnFolder::syncFolder(m_gameFd);
        return removed;
    }
    // The game needs a repair: the mark stays, with its folder, until a repair succeeds. The listing
    // takes its own descriptor and closes it.
    const int copy = ::fcntl(folder.get(), F_DUPFD_CLOEXEC, 0);
    DIR *listing = copy >= 0 ? ::fdopendir(copy) : nullptr;
    if (!listing) {
        if (copy >= 0)
            ::close(copy);
        return false;
    }
    // Names are collected first and removed after the listing is closed, because changing a folder
    // while it is read may make readdir() skip entries.
    QList<QByteArray> names;
    while (const dirent *entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != ".." && (!markStays || name != UpdateJournal::RepairMarkName)
            && (alsoKeep.isEmpty() || name != alsoKeep))
            names << name;
    }
    ::closedir(listing);
    bool all = true;
    for (const QByteArray &name : qAsConst(names))
        all = OwnFolder::removeEntry(folder.get(), name) && all;
    OwnFolder::syncFolder(folder.get());
    return all;
}

bool GameFolderBackup::holdsRepairMark() const
{
    // Only the launcher's own journal folder holds the mark (as UpdateJournal::repairRequired()).
    if (m_folderName != QLatin1String(UpdateJournal::FolderName))
        return false;
    const Fd folder(openBackupFolder(false));
    struct stat st {};
    // A link or a folder under the mark's name does not count as a mark.
    return folder.isValid() && ::fstatat(folder.get(), UpdateJournal::RepairMarkName, &st, AT_SYMLINK_NOFOLLOW) == 0
        && S_ISREG(st.st_mode);
}

// Run at a start, with no transaction of the caller under way. It takes the lock against other
// launchers and the claim within the process, then decides by what stands in the journal folder's
// place: a mark means repair, a valid journal is put back, and a folder without a journal is
// cleared. `outcome` tells which case it was; a default one means there was nothing to do.
GameFolderBackup::Outcome GameFolderBackup::recover(const QString &gameFolder, int gameFd)
{
    GameFolderBackup backup(gameFolder, gameFd);
    Outcome outcome;
    if (backup.m_gameFolder.isEmpty() || backup.m_gameFd < 0)
        return outcome;
    // Another launcher working on the folder is left alone: its journal is its own.
    VantelSDK::GameFolderLock lock;
    switch (lock.tryLock(backup.m_gameFd, backup.m_gameFolder)) {
    case VantelSDK::GameFolderLock::State::Busy:
        qCInfo(lcBackup).noquote() << "Not putting back" << backup.m_gameFolder << ":" << lock.errorString();
        outcome.busy = true;
        return outcome;
    case VantelSDK::GameFolderLock::State::Unsupported:
        qCCritical(lcBackup).noquote() << "Not putting back" << backup.m_gameFolder << ":" << lock.errorString();
        outcome.lockError = lock.errorString();
        return outcome;
    default:
        break;
    }
    backup.claim();
    struct stat st {};
    const QByteArray folderName = encoded(backup.m_folderName);
    if (::fstatat(backup.m_gameFd, folderName.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        // A journal an earlier launcher left in a folder of its own name.
        if (UpdateJournal::legacyFolderOf(backup.m_gameFolder).isEmpty())
            return outcome;
        backup.m_folderName = QLatin1String(UpdateJournal::LegacyFolderName);
    } else if (S_ISLNK(st.st_mode)) {
        qCWarning(lcBackup).noquote() << "Removed the link that stood in place of"
                                      << UpdateJournal::folderOf(backup.m_gameFolder);
        // A link is not a folder the launcher made, so what it points to is not read as a journal;
        // just the link is removed.
        OwnFolder::removeEntry(backup.m_gameFd, folderName);
        return outcome;
    } else if (!S_ISDIR(st.st_mode)) {
        qCInfo(lcBackup).noquote() << "The game's own" << UpdateJournal::folderOf(backup.m_gameFolder)
                                   << "is no journal folder: left as it is";
        return outcome;
    }
    const Fd folder(backup.openBackupFolder(false));
    const bool journalFound =
        folder.isValid() && ::fstatat(folder.get(), UpdateJournal::FileName, &st, AT_SYMLINK_NOFOLLOW) == 0;
    const QString journal = backup.m_gameFolder + QLatin1Char('/') + backup.m_folderName + QLatin1Char('/')
        + QLatin1String(UpdateJournal::FileName);
    if (backup.holdsRepairMark()) {
        // A transaction that writes the whole game did not succeed: no earlier state of the files
        // exists to go back to, and a journal beside the mark is void.
        qCWarning(lcBackup).noquote() << "A transaction that writes the whole game of" << backup.m_gameFolder
                                      << "did not succeed: nothing is put back, the game needs a repair";
        backup.removeAllButRepairMark();
        // Taken from the check made before the removal, as the journal is gone by now.
        outcome.journalFound = journalFound;
        outcome.repairRequired = true;
        return outcome;
    }
    if (!journalFound) {
        // A keep that ended before its journal (the patch had not touched the game yet), or the
        // removal of a backup whose transaction had ended: nothing to put back.
        backup.removeAllButRepairMark();
        return outcome;
    }
    outcome.journalFound = true;
    QString refusal;
    if (!backup.readJournal(&refusal)) {
        if (backup.m_folderName == QLatin1String(UpdateJournal::LegacyFolderName)) {
            // A game's own ".kept": not the launcher's, and none of its business.
            qCInfo(lcBackup).noquote() << "Left" << journal << "as it is: it is no journal of an earlier launcher,"
                                       << refusal;
            outcome.journalFound = false;
            return outcome;
        }
        qCCritical(lcBackup).noquote() << "The journal" << journal << "of an update that did not end is not trusted:"
                                       << refusal << "; nothing is put back or removed, the game needs a repair";
        outcome.refused = refusal;
        return outcome;
    }
    qCInfo(lcBackup).noquote() << "An update of" << backup.m_gameFolder << "did not end: putting back"
                               << backup.m_entries.size() << "entries";
    outcome = backup.putBack();
    // The assignment above replaced the whole outcome, including the flag set earlier.
    outcome.journalFound = true;
    return outcome;
}

// Called before the whole game is written, when no files are kept to go back to. The mark is
// written before an old journal is removed: if an interruption leaves both, recover() looks at the
// mark first and ignores the journal. With `targetBuild` 120 the mark gets the line "build=120"; a
// negative one adds no line.
bool GameFolderBackup::markRepairRequired(const QString &gameFolder, QString *error, int gameFd, int targetBuild)
{
    const GameFolderBackup backup(gameFolder, gameFd);
    if (backup.journalPlaceBlocked()) {
        *error = blockedJournalMessage(gameFolder);
        return false;
    }
    const Fd kept(backup.openBackupFolder(true));
    QString reason;
    if (!kept.isValid()) {
        reason = errorText(errno);
    } else if (OwnFolder::writeFileAt(kept.get(), UpdateJournal::RepairMarkName,
                                      "The whole game is being written; it needs a repair until that succeeds.\n"
                                          + (targetBuild >= 0 ? kMarkBuild + QByteArray::number(targetBuild) + '\n'
                                                              : QByteArray()),
                                      &reason)) {
        // The journal folder may have been made just now, so its own name in the game folder has
        // to reach the disk too, or the mark could be lost with it.
        OwnFolder::syncFolder(backup.m_gameFd);
        // What an earlier transaction kept must never go back over the files written from now on.
        if (::unlinkat(kept.get(), UpdateJournal::FileName, 0) == 0)
            OwnFolder::syncFolder(kept.get());
        qCInfo(lcBackup).noquote() << "The whole game of" << backup.m_gameFolder
                                   << "is written: a repair is required until it ends";
        return true;
    }
    *error = QStringLiteral("Can't mark %1 as needing a repair: %2").arg(UpdateJournal::folderOf(backup.m_gameFolder), reason);
    return false;
}

void GameFolderBackup::dropRepairMark(const QString &gameFolder, int gameFd)
{
    // No claim is taken here, so the release() inside drop() has nothing to do.
    GameFolderBackup backup(gameFolder, gameFd);
    const Fd folder(backup.openBackupFolder(false));
    // The mark has to go before drop(), which would otherwise keep it and its folder.
    if (folder.isValid() && ::unlinkat(folder.get(), UpdateJournal::RepairMarkName, 0) == 0)
        OwnFolder::syncFolder(folder.get());
    // The rest goes as at any success, a journal an earlier launcher left with it.
    backup.drop();
}

// The first line starting with "build=" decides: "build=120" gives 120, and an unreadable or
// negative number gives -1 without looking further. A mark written without a build gives -1 as
// well.
int GameFolderBackup::markedBuild(int journalFolderFd)
{
    QByteArray mark;
    if (!readFileAt(journalFolderFd, UpdateJournal::RepairMarkName, 4096, &mark))
        return -1;
    for (const QByteArray &line : mark.split('\n')) {
        if (!line.startsWith(kMarkBuild))
            continue;
        bool ok = false;
        const int build = line.mid(kMarkBuild.size()).toInt(&ok);
        return ok && build >= 0 ? build : -1;
    }
    return -1;
}

// Ends a successful transaction together with its install record. Writing the record into the
// journal folder is the turning point: before it a false return leaves journal, mark and kept
// files as they were, and after it the remaining steps can be taken up again by
// concludeInterrupted(). The mark goes only with `dropMark`.
bool GameFolderBackup::conclude(const QByteArray &record, bool dropMark)
{
    const Fd folder(m_folderName == QLatin1String(UpdateJournal::FolderName) ? openBackupFolder(false) : -1);
    // An empty `record` is refused too, and the log then gives this text as the reason. A failed
    // write puts its own reason here.
    QString reason = folder.isValid() ? QStringLiteral("the record is too large") : errorText(errno);
    if (!folder.isValid() || record.isEmpty()
        || !OwnFolder::writeFileAt(folder.get(), UpdateJournal::ConcludingRecordName, record, &reason)) {
        qCWarning(lcBackup).noquote() << "Can't write the install record into" << UpdateJournal::folderOf(m_gameFolder)
                                      << ":" << reason;
        return false;
    }
    // From here on the transaction is over: what follows is finished at the next start if need be.
    VantelSDK::FaultPoints::hold(VantelSDK::HoldPoint::TransactionConclude, m_gameFolder);
    if (dropMark && ::unlinkat(folder.get(), UpdateJournal::RepairMarkName, 0) == 0)
        OwnFolder::syncFolder(folder.get());
    // As in removeFolder(), the journal's removal is on the disk before the kept files are
    // deleted.
    if (::unlinkat(folder.get(), UpdateJournal::FileName, 0) == 0)
        OwnFolder::syncFolder(folder.get());
    m_entries.clear();
    m_madeFolders.clear();
    removeAllButRepairMark(UpdateJournal::ConcludingRecordName);
    VantelSDK::FaultPoints::hold(VantelSDK::HoldPoint::TransactionConcluded, m_gameFolder);
    // The last step that counts: the rename puts the finished record over the old one in one step,
    // after everything else of the transaction is cleared.
    if (::renameat(folder.get(), UpdateJournal::ConcludingRecordName, m_gameFd, kRecordFile.constData()) == 0) {
        OwnFolder::syncFolder(m_gameFd);
    } else {
        // Written in place instead (the journal folder may be another file system's).
        QString reason = errorText(errno);
        if (!OwnFolder::writeFileAt(m_gameFd, kRecordFile, record, &reason))
            qCWarning(lcBackup).noquote() << "Can't put the install record of" << m_gameFolder << "in place:" << reason;
    }
    removeAllButRepairMark();
    dropLegacyJournal();
    release();
    return true;
}

// Finishes a transaction that was interrupted inside conclude(). It has to run before recover(),
// which would put the files back or clear the record away with the rest of the folder. False means
// there was nothing to finish or its success is not proven, and the folder is left as found for
// recover().
bool GameFolderBackup::concludeInterrupted(const QString &gameFolder, int gameFd)
{
    GameFolderBackup backup(gameFolder, gameFd);
    if (backup.m_gameFd < 0 || backup.journalPlaceBlocked())
        return false;
    const Fd folder(backup.openBackupFolder(false));
    if (!folder.isValid())
        return false;
    // The record, or the new file that was about to become it (complete once it parses as a
    // whole: it is written in one go and reaches the disk before it is renamed).
    const QByteArray name = UpdateJournal::ConcludingRecordName;
    // The finished name comes first, so a temporary file is used only if that one is missing or
    // doesn't parse.
    QList<QByteArray> candidates{name};
    const int copy = ::fcntl(folder.get(), F_DUPFD_CLOEXEC, 0);
    if (DIR *listing = copy >= 0 ? ::fdopendir(copy) : nullptr) {
        while (const dirent *entry = ::readdir(listing)) {
            if (QByteArray(entry->d_name).startsWith(name + '.'))
                candidates << QByteArray(entry->d_name);
        }
        ::closedir(listing);
    } else if (copy >= 0) {
        ::close(copy);
    }
    QByteArray record;
    bool found = false;
    for (const QByteArray &candidate : qAsConst(candidates)) {
        // A record cut short does not parse as JSON, and one without a "files" object is no
        // install record; in both cases the next candidate is tried.
        if (readFileAt(folder.get(), candidate.constData(), InstallRecord::MaxFileSize, &record)
            && QJsonDocument::fromJson(record).object().value(QStringLiteral("files")).isObject()) {
            found = true;
            break;
        }
    }
    if (!found)
        return false;
    struct stat st {};
    QByteArray version;
    const int build = readFileAt(backup.m_gameFd, encoded(kVersionFile).constData(), 64, &version)
        ? versionBuild(version)
        : -1;
    // The mark and the journal, where still there, name the build their transaction stamped last.
    const bool marked = backup.holdsRepairMark();
    // The version file has to carry the build the mark names: a mark for 120 beside "&game=119"
    // means the writing did not get to its end. A mark without a build gives -1 and can't match
    // either.
    if (marked && (build < 0 || markedBuild(folder.get()) != build)) {
        qCInfo(lcBackup).noquote() << "The whole game of" << backup.m_gameFolder
                                   << "was not stamped with the build its mark names: the mark stays";
        return false;
    }
    if (::fstatat(folder.get(), UpdateJournal::FileName, &st, AT_SYMLINK_NOFOLLOW) == 0) {
        QString refusal;
        // The separate test for a negative build matters when both numbers are -1: an unknown
        // target and an unreadable version file would otherwise pass as equal.
        if (!backup.readJournal(&refusal) || backup.m_targetBuild < 0 || backup.m_targetBuild != build) {
            qCInfo(lcBackup).noquote() << "The update of" << backup.m_gameFolder
                                       << "was not stamped with the build its journal names: it is put back";
            return false;
        }
    }
    backup.claim();
    qCInfo(lcBackup).noquote() << "The transaction on" << backup.m_gameFolder << "had succeeded with build" << build
                               << ": ending it";
    // conclude() writes the record again under its finished name, which also covers one found in a
    // temporary file, and clears the entries that readJournal() loaded.
    return backup.conclude(record, true);
}

} // namespace Vantel
