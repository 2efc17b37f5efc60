#include "transactor/gamefolderbackup.h"

#include "os/gamefolderlock.h"
#include "os/ownfolder.h"
#include "os/updatejournal.h"
#include "patching/fileops.h"
#include "patching/patchrulekeys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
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
const QString kTempSuffix = QStringLiteral(".temp");
const QString kEntries = QStringLiteral("entries");
const QString kMadeFolders = QStringLiteral("made_folders");
const QString kPath = QStringLiteral("path");
const QString kKind = QStringLiteral("kind");
const QString kInstalled = QStringLiteral("installed");
const QString kKeptKind = QStringLiteral("kept");
const QString kAddedKind = QStringLiteral("added");
// A transaction never notes more than this: a larger journal is not one the launcher wrote.
constexpr qint64 kMaxJournalSize = 32 * 1024 * 1024;
constexpr int kMaxJournalEntries = 200000;
constexpr qint64 kCopyChunk = 4 * 1024 * 1024;

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

QString errorText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// A file descriptor closed with its holder.
class Fd
{
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    Fd(Fd &&other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }
    int get() const { return m_fd; }
    bool isValid() const { return m_fd >= 0; }
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

Fd openFolder(const QString &path)
{
    return Fd(::open(encoded(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

QString parentOf(const QString &relative)
{
    const int slash = relative.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : relative.left(slash);
}

QString nameOf(const QString &relative)
{
    return relative.mid(relative.lastIndexOf(QLatin1Char('/')) + 1);
}

bool isInside(const QString &path, const QString &folder)
{
    return path.startsWith(folder + QLatin1Char('/'));
}

// A path the journal may name: relative, clean, and outside the journal folder `folderName` (and
// the launcher's journal folder).
bool isJournalPath(const QString &relative, const QString &folderName)
{
    if (relative.isEmpty() || relative.startsWith(QLatin1Char('/')) || relative.contains(QChar(0))
        || QDir::cleanPath(relative) != relative)
        return false;
    const QStringList names = relative.split(QLatin1Char('/'));
    return !names.contains(QStringLiteral("..")) && !names.contains(QStringLiteral("."))
        && names.constFirst() != QLatin1String(UpdateJournal::FolderName) && names.constFirst() != folderName;
}

// The real folder `relative` below the game folder open at `gameFd`, made where it is missing; a link
// or a file in the way is not followed and fails the walk.
Fd openGameFolder(int gameFd, const QString &relative)
{
    Fd current(::fcntl(gameFd, F_DUPFD_CLOEXEC, 0));
    for (const QString &name : relative.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const QByteArray entry = encoded(name);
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
    const QByteArray temp = '.' + toName + ".kept-" + QByteArray::number(QRandomGenerator::global()->generate(), 16);
    if (S_ISLNK(st.st_mode)) {
        QByteArray target(int(st.st_size) + 1, '\0');
        const ssize_t size = ::readlinkat(fromDir, fromName.constData(), target.data(), size_t(target.size()));
        if (size < 0 || ::symlinkat(target.left(int(size)).constData(), toDir, temp.constData()) != 0) {
            *error = errorText(errno);
            return false;
        }
    } else if (S_ISREG(st.st_mode)) {
        const Fd in(::openat(fromDir, fromName.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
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
            if (moved < kCopyChunk)
                break;
        }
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

// Writes `data` as the file `name` of the folder `dirFd` in one step, on the disk when this returns.
bool writeFileAt(int dirFd, const QByteArray &name, const QByteArray &data, QString *error)
{
    const QByteArray temp = name + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 16);
    Fd out(::openat(dirFd, temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!out.isValid()) {
        *error = errorText(errno);
        return false;
    }
    const char *at = data.constData();
    qint64 left = data.size();
    while (left > 0) {
        const ssize_t written = ::write(out.get(), at, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            *error = errorText(errno);
            ::unlinkat(dirFd, temp.constData(), 0);
            return false;
        }
        at += written;
        left -= written;
    }
    if (::fdatasync(out.get()) != 0 || ::renameat(dirFd, temp.constData(), dirFd, name.constData()) != 0) {
        *error = errorText(errno);
        ::unlinkat(dirFd, temp.constData(), 0);
        return false;
    }
    OwnFolder::syncFolder(dirFd);
    return true;
}

// The game folders some object of this process works on (GameFolderBackup::claim).
struct Claims
{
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

GameFolderBackup::GameFolderBackup(const QString &gameFolder)
    : m_gameFolder(QDir::cleanPath(gameFolder))
    , m_folderName(QLatin1String(UpdateJournal::FolderName))
    , m_backupFolder(UpdateJournal::folderOf(gameFolder))
{
}

GameFolderBackup::~GameFolderBackup()
{
    release();
}

void GameFolderBackup::claim()
{
    if (m_claimed || m_gameFolder.isEmpty())
        return;
    Claims &all = claims();
    QMutexLocker locker(&all.mutex);
    bool told = false;
    while (all.folders.contains(m_gameFolder)) {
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
    all.released.wakeAll();
}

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
    const bool first = m_entries.isEmpty();
    if (first) {
        claim();
        // What an earlier run left there belongs to no transaction any more: a journal is put back
        // before a transaction starts, so this is at most an unfinished keep of files no patch
        // touched. A repair mark stays.
        if (!removeAllButRepairMark() || !OwnFolder::make(m_backupFolder + QLatin1Char('/') + kFilesFolder, error)) {
            if (error->isEmpty())
                *error = QStringLiteral("Can't empty the folder %1").arg(m_backupFolder);
            return false;
        }
        struct stat st {};
        if (::lstat(encoded(m_gameFolder + QLatin1Char('/') + kVersionFile).constData(), &st) == 0) {
            if (!keep(kVersionFile, {}, error))
                return false;
        } else {
            noteAdded(kVersionFile);
        }
    }
    bool changed = first;
    for (const QJsonValue &value : rules.array()) {
        const QJsonObject rule = value.toObject();
        const QString relativeToRoot = rule.value(PatchRuleKeys::kRelativePath).toString();
        // A path the patch would refuse makes it fail before it touches anything.
        const QString path = confine(QDir::cleanPath(root + QLatin1Char('/') + relativeToRoot));
        if (path.isEmpty() || !isInside(path, m_gameFolder))
            continue;
        const QString relative = path.mid(m_gameFolder.size() + 1);
        if (!isJournalPath(relative, m_folderName)) {
            *error = QStringLiteral("The patch names %1, which the launcher keeps for itself").arg(path);
            return false;
        }
        QStringList changes{relative};
        // A "patch" rule rebuilds its file beside it first.
        if (rule.value(PatchRuleKeys::kRule).toString() == QLatin1String("patch"))
            changes << relative + kTempSuffix;
        for (const QString &change : qAsConst(changes)) {
            if (m_entries.contains(change))
                continue;
            changed = true;
            struct stat st {};
            if (::lstat(encoded(m_gameFolder + QLatin1Char('/') + change).constData(), &st) != 0) {
                noteAdded(change);
                continue;
            }
            if (S_ISDIR(st.st_mode))
                continue; // no rule makes a file of a folder
            if (!keep(change, isInstalled, error))
                return false;
        }
    }
    return !changed || writeJournal(error);
}

bool GameFolderBackup::keep(const QString &relative, const IsInstalled &isInstalled, QString *error)
{
    const QString path = m_gameFolder + QLatin1Char('/') + relative;
    const Fd game = openFolder(m_gameFolder);
    const Fd kept(game.isValid() ? OwnFolder::openBelow(game.get(), m_folderName + QLatin1Char('/')
                                                                       + kFilesFolder + QLatin1Char('/')
                                                                       + parentOf(relative),
                                                        true)
                                 : -1);
    const Fd source(game.isValid() ? OwnFolder::openBelow(game.get(), parentOf(relative), false) : -1);
    if (!kept.isValid() || !source.isValid()) {
        *error = QStringLiteral("Can't keep %1: %2").arg(path, errorText(errno));
        return false;
    }
    const QByteArray name = encoded(nameOf(relative));
    OwnFolder::removeEntry(kept.get(), name);
    // A hard link keeps the file as it is: the patch replaces it by a rename or removes it, and
    // never writes into it.
    if (::linkat(source.get(), name.constData(), kept.get(), name.constData(), 0) != 0) {
        const int linkError = errno;
        QString reason = errorText(linkError);
        if ((linkError != EXDEV && linkError != EPERM && linkError != EMLINK)
            || !copyAt(source.get(), name, kept.get(), name, &reason)) {
            *error = QStringLiteral("Can't keep %1: %2").arg(path, reason);
            return false;
        }
    }
    OwnFolder::syncFolder(kept.get());
    m_entries.insert(relative, {Kind::Kept, isInstalled && isInstalled(path)});
    return true;
}

void GameFolderBackup::noteAdded(const QString &relative)
{
    m_entries.insert(relative, {Kind::Added, false});
    // The folders the patch makes for it go with it.
    QString folder = parentOf(relative);
    while (!folder.isEmpty()) {
        struct stat st {};
        if (::lstat(encoded(m_gameFolder + QLatin1Char('/') + folder).constData(), &st) == 0)
            break;
        if (!m_madeFolders.contains(folder))
            m_madeFolders.append(folder);
        folder = parentOf(folder);
    }
}

bool GameFolderBackup::writeJournal(QString *error)
{
    if (m_entries.size() > kMaxJournalEntries || m_madeFolders.size() > kMaxJournalEntries) {
        *error = QStringLiteral("The update changes more than %1 files of %2").arg(kMaxJournalEntries).arg(m_gameFolder);
        return false;
    }
    QJsonArray entries;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        QJsonObject entry{{kPath, it.key()}, {kKind, it->kind == Kind::Kept ? kKeptKind : kAddedKind}};
        if (it->kind == Kind::Kept)
            entry.insert(kInstalled, it->installed);
        entries.append(entry);
    }
    const QByteArray data = QJsonDocument(QJsonObject{{kEntries, entries},
                                                      {kMadeFolders, QJsonArray::fromStringList(m_madeFolders)}})
                                .toJson(QJsonDocument::Compact);
    if (data.size() > kMaxJournalSize) {
        *error = QStringLiteral("The journal of %1 would be too large").arg(m_gameFolder);
        return false;
    }
    const Fd game = openFolder(m_gameFolder);
    const Fd folder(game.isValid() ? OwnFolder::openBelow(game.get(), m_folderName, true) : -1);
    QString reason;
    if (!folder.isValid()) {
        reason = errorText(errno);
    } else if (writeFileAt(folder.get(), UpdateJournal::FileName, data, &reason)) {
        return true;
    }
    *error = QStringLiteral("Can't write the journal of %1: %2").arg(m_backupFolder, reason);
    return false;
}

bool GameFolderBackup::readJournal()
{
    const Fd game = openFolder(m_gameFolder);
    const Fd folder(game.isValid() ? OwnFolder::openBelow(game.get(), m_folderName, false) : -1);
    const Fd file(folder.isValid() ? ::openat(folder.get(), UpdateJournal::FileName, O_RDONLY | O_NOFOLLOW | O_CLOEXEC) : -1);
    struct stat st {};
    if (!file.isValid() || ::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxJournalSize)
        return false;
    QFile reader;
    if (!reader.open(file.get(), QIODevice::ReadOnly))
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(reader.readAll());
    if (!document.isObject())
        return false;
    const QJsonArray entryList = document.object().value(kEntries).toArray();
    const QJsonArray folderList = document.object().value(kMadeFolders).toArray();
    if (entryList.size() > kMaxJournalEntries || folderList.size() > kMaxJournalEntries)
        return false;
    QMap<QString, Entry> entries;
    for (const QJsonValue &value : entryList) {
        const QJsonObject entry = value.toObject();
        const QString path = entry.value(kPath).toString();
        const QString kind = entry.value(kKind).toString();
        if (!isJournalPath(path, m_folderName) || (kind != kKeptKind && kind != kAddedKind))
            return false;
        entries.insert(path, {kind == kKeptKind ? Kind::Kept : Kind::Added, entry.value(kInstalled).toBool()});
    }
    QStringList madeFolders;
    for (const QJsonValue &value : folderList) {
        if (!isJournalPath(value.toString(), m_folderName))
            return false;
        madeFolders << value.toString();
    }
    m_entries = entries;
    m_madeFolders = madeFolders;
    return true;
}

GameFolderBackup::Outcome GameFolderBackup::restore()
{
    Outcome outcome = putBack();
    release();
    return outcome;
}

GameFolderBackup::Outcome GameFolderBackup::putBack()
{
    Outcome outcome;
    const Fd game = openFolder(m_gameFolder);
    if (!game.isValid()) {
        for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
            outcome.failures << m_gameFolder + QLatin1Char('/') + it.key();
        qCCritical(lcBackup).noquote() << "Can't open the game folder" << m_gameFolder << errorText(errno);
        return outcome;
    }
    const Fd keptRoot(OwnFolder::openBelow(game.get(), m_folderName + QLatin1Char('/') + kFilesFolder,
                                           false));
    const int total = m_entries.size();
    QSet<QString> touched;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        const QString &relative = it.key();
        const QString target = m_gameFolder + QLatin1Char('/') + relative;
        const QByteArray name = encoded(nameOf(relative));
        QString reason;
        bool done = false;
        if (it->kind == Kind::Added) {
            const Fd parent(OwnFolder::openBelow(game.get(), parentOf(relative), false));
            struct stat st {};
            if (!parent.isValid()) {
                done = errno == ENOENT; // its folder is gone, and the file with it
                reason = errorText(errno);
            } else if (::fstatat(parent.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || S_ISDIR(st.st_mode)) {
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
                done = true;
                ++outcome.putBack;
            } else if (!S_ISREG(st.st_mode)) {
                // The launcher keeps regular files only: anything else there is not what it kept.
                reason = QStringLiteral("the kept copy is not a regular file");
            } else {
                const Fd parent = openGameFolder(game.get(), parentOf(relative));
                if (!parent.isValid()) {
                    reason = errorText(errno);
                } else if (::renameat(keptParent.get(), name.constData(), parent.get(), name.constData()) == 0) {
                    done = true;
                } else if (errno == EXDEV) {
                    // Kept on another file system than its place: copied back, and only then forgotten.
                    done = copyAt(keptParent.get(), name, parent.get(), name, &reason)
                        && ::unlinkat(keptParent.get(), name.constData(), 0) == 0;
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
            it = m_entries.erase(it);
        } else {
            qCCritical(lcBackup).noquote() << "Can't put back" << target << ":" << reason;
            outcome.failures << target;
            ++it;
        }
    }
    // Back on the disk before the journal goes.
    for (const QString &folder : qAsConst(touched)) {
        const Fd fd(OwnFolder::openBelow(game.get(), folder, false));
        if (fd.isValid())
            OwnFolder::syncFolder(fd.get());
    }
    // The folders the patches made, deepest first, when they are empty.
    std::sort(m_madeFolders.begin(), m_madeFolders.end(), [](const QString &a, const QString &b) {
        return a.count(QLatin1Char('/')) > b.count(QLatin1Char('/'));
    });
    for (auto it = m_madeFolders.begin(); it != m_madeFolders.end();) {
        const Fd parent(OwnFolder::openBelow(game.get(), parentOf(*it), false));
        struct stat st {};
        const QByteArray name = encoded(nameOf(*it));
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
    if (outcome.failures.isEmpty()) {
        m_madeFolders.clear();
        removeFolder();
    } else {
        // What could not go back stays kept, and named, for the next try.
        QString error;
        if (!writeJournal(&error))
            qCCritical(lcBackup).noquote() << error;
        qCCritical(lcBackup).noquote() << outcome.failures.size() << "files of" << m_gameFolder
                                       << "could not be put back";
    }
    return outcome;
}

void GameFolderBackup::drop()
{
    m_entries.clear();
    m_madeFolders.clear();
    removeFolder();
    // A journal an earlier launcher could not put back is over too once the game is whole.
    const QString legacy = UpdateJournal::legacyFolderOf(m_gameFolder);
    if (!legacy.isEmpty() && m_folderName != QLatin1String(UpdateJournal::LegacyFolderName)) {
        GameFolderBackup old(m_gameFolder);
        old.m_folderName = QLatin1String(UpdateJournal::LegacyFolderName);
        old.m_backupFolder = legacy;
        old.removeFolder();
    }
    release();
}

void GameFolderBackup::removeFolder()
{
    // The journal goes first: once it is gone the transaction is over, whatever else of the
    // folder an interruption leaves.
    const Fd game = openFolder(m_gameFolder);
    const Fd folder(game.isValid() ? OwnFolder::openBelow(game.get(), m_folderName, false)
                                   : -1);
    if (folder.isValid() && ::unlinkat(folder.get(), UpdateJournal::FileName, 0) == 0)
        OwnFolder::syncFolder(folder.get());
    removeAllButRepairMark();
}

bool GameFolderBackup::removeAllButRepairMark()
{
    if (!holdsRepairMark())
        return OwnFolder::removeTree(m_backupFolder);
    // The game needs a repair: the mark stays, with its folder, until a repair succeeds. The listing
    // takes its own descriptor and closes it.
    const Fd game = openFolder(m_gameFolder);
    const Fd folder(game.isValid() ? OwnFolder::openBelow(game.get(), m_folderName, false) : -1);
    const int copy = folder.isValid() ? ::fcntl(folder.get(), F_DUPFD_CLOEXEC, 0) : -1;
    DIR *listing = copy >= 0 ? ::fdopendir(copy) : nullptr;
    if (!listing) {
        if (copy >= 0)
            ::close(copy);
        return false;
    }
    QList<QByteArray> names;
    while (const dirent *entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != ".." && name != UpdateJournal::RepairMarkName)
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
    const Fd game = openFolder(m_gameFolder);
    const Fd folder(game.isValid() ? OwnFolder::openBelow(game.get(), m_folderName, false) : -1);
    struct stat st {};
    return folder.isValid() && ::fstatat(folder.get(), UpdateJournal::RepairMarkName, &st, AT_SYMLINK_NOFOLLOW) == 0
        && S_ISREG(st.st_mode);
}

GameFolderBackup::Outcome GameFolderBackup::recover(const QString &gameFolder)
{
    GameFolderBackup backup(gameFolder);
    Outcome outcome;
    if (backup.m_gameFolder.isEmpty())
        return outcome;
    // Another launcher working on the folder is left alone: its journal is its own.
    VantelSDK::GameFolderLock lock;
    if (lock.tryLock(backup.m_gameFolder) == VantelSDK::GameFolderLock::State::Busy) {
        qCInfo(lcBackup).noquote() << "Not putting back" << backup.m_gameFolder << ":" << lock.errorString();
        outcome.busy = true;
        return outcome;
    }
    backup.claim();
    struct stat st {};
    if (::lstat(encoded(backup.m_backupFolder).constData(), &st) != 0) {
        // A journal an earlier launcher left in a folder of its own name.
        const QString legacy = UpdateJournal::legacyFolderOf(backup.m_gameFolder);
        if (legacy.isEmpty())
            return outcome;
        backup.m_folderName = QLatin1String(UpdateJournal::LegacyFolderName);
        backup.m_backupFolder = legacy;
    }
    const QString journal = backup.m_backupFolder + QLatin1Char('/') + QLatin1String(UpdateJournal::FileName);
    if (::lstat(encoded(backup.m_backupFolder).constData(), &st) == 0 && !S_ISDIR(st.st_mode)) {
        qCWarning(lcBackup).noquote() << "Removed what stood in place of" << backup.m_backupFolder;
        OwnFolder::removeTree(backup.m_backupFolder);
        return outcome;
    }
    const bool journalFound = ::lstat(encoded(journal).constData(), &st) == 0;
    if (backup.holdsRepairMark()) {
        // A transaction that writes the whole game did not succeed: no earlier state of the files
        // exists to go back to, and a journal beside the mark is void.
        qCWarning(lcBackup).noquote() << "A transaction that writes the whole game of" << backup.m_gameFolder
                                      << "did not succeed: nothing is put back, the game needs a repair";
        backup.removeAllButRepairMark();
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
    if (!backup.readJournal()) {
        qCCritical(lcBackup).noquote() << "Can't read the journal" << journal
                                       << "of an update that did not end: the game's files cannot be put back";
        outcome.failures << journal;
        return outcome;
    }
    qCInfo(lcBackup).noquote() << "An update of" << backup.m_gameFolder << "did not end: putting back"
                               << backup.m_entries.size() << "entries";
    outcome = backup.putBack();
    outcome.journalFound = true;
    return outcome;
}

bool GameFolderBackup::markRepairRequired(const QString &gameFolder, QString *error)
{
    const QString folder = QDir::cleanPath(gameFolder);
    const Fd game = openFolder(folder);
    const Fd kept(game.isValid() ? OwnFolder::openBelow(game.get(), QLatin1String(UpdateJournal::FolderName), true) : -1);
    QString reason;
    if (!kept.isValid()) {
        reason = errorText(errno);
    } else if (writeFileAt(kept.get(), UpdateJournal::RepairMarkName,
                           "The whole game is being written; it needs a repair until that succeeds.\n", &reason)) {
        OwnFolder::syncFolder(game.get());
        // What an earlier transaction kept must never go back over the files written from now on.
        if (::unlinkat(kept.get(), UpdateJournal::FileName, 0) == 0)
            OwnFolder::syncFolder(kept.get());
        qCInfo(lcBackup).noquote() << "The whole game of" << folder << "is written: a repair is required until it ends";
        return true;
    }
    *error = QStringLiteral("Can't mark %1 as needing a repair: %2").arg(folder, reason);
    return false;
}

void GameFolderBackup::dropRepairMark(const QString &gameFolder)
{
    GameFolderBackup backup(gameFolder);
    const Fd game = openFolder(backup.m_gameFolder);
    const Fd folder(game.isValid() ? OwnFolder::openBelow(game.get(), backup.m_folderName, false) : -1);
    if (folder.isValid() && ::unlinkat(folder.get(), UpdateJournal::RepairMarkName, 0) == 0)
        OwnFolder::syncFolder(folder.get());
    // The rest goes as at any success, a journal an earlier launcher left with it.
    backup.drop();
}

} // namespace Vantel
