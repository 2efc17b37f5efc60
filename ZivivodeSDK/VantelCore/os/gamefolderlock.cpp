#include "os/gamefolderlock.h"

#include "os/folderlockfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <cerrno>
#include <cstring>
#include <list>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace VantelSDK {

namespace {

// One descriptor, and one flock, per folder and process, shared by the lock objects that hold it.
struct Held
{
    dev_t device;
    ino_t inode;
    int fd; // the folder's flock, or -1
    int holders;
    // The launcher's own lock, the folder's file system refusing its lock.
    FolderLockFile::Claim claim;
    GameFolderLock::Reach reach;
};

struct Registry
{
    QMutex mutex;
    std::list<Held> folders;
    // The folders held by the launcher's own lock so far, as named, with the narrowest reach.
    QHash<QString, GameFolderLock::Reach> ownLockNames;

    void noteOwnLock(const QString &gameFolder, GameFolderLock::Reach reach)
    {
        GameFolderLock::Reach &noted = ownLockNames[QDir::cleanPath(gameFolder)];
        if (noted != GameFolderLock::Reach::User)
            noted = reach;
    }
};

// Never destroyed: a lock may still be let go of by a thread that outlives the static objects.
Registry &registry()
{
    static Registry *instance = new Registry;
    return *instance;
}

QString errorText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

} // namespace

GameFolderLock::~GameFolderLock()
{
    unlock();
}

int GameFolderLock::openFolder(const QString &gameFolder, QString *error)
{
    if (gameFolder.isEmpty()) {
        if (error)
            *error = QStringLiteral("No game folder");
        errno = ENOENT;
        return -1;
    }
    QString path = QDir::cleanPath(gameFolder);
    const QFileInfo info(path);
    if (info.isSymLink()) {
        // Resolved once: from here on the descriptor names the folder, not the link.
        path = info.canonicalFilePath();
        if (path.isEmpty()) {
            if (error)
                *error = QStringLiteral("The game folder %1 is a link that leads nowhere").arg(gameFolder);
            errno = ENOENT;
            return -1;
        }
    }
    const int fd = ::open(QFile::encodeName(path).constData(), kFolderFlags);
    if (fd < 0 && error) {
        const int code = errno;
        *error = QStringLiteral("Can't open the game folder %1: %2").arg(gameFolder, errorText(code));
        errno = code;
    }
    return fd;
}

GameFolderLock::State GameFolderLock::tryLock(const QString &gameFolder)
{
    if (m_key)
        return State::Locked;
    m_error.clear();
    const int fd = openFolder(gameFolder, &m_error);
    if (fd < 0)
        return State::Failed;
    const State state = tryLock(fd, gameFolder);
    ::close(fd);
    return state;
}

GameFolderLock::State GameFolderLock::tryLock(int folderFd, const QString &gameFolder)
{
    if (m_key)
        return State::Locked;
    m_error.clear();
    struct stat st {};
    const int code = ::fstat(folderFd, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
    if (code != 0) {
        m_error = QStringLiteral("Can't open the game folder %1: %2").arg(gameFolder, errorText(code));
        return State::Failed;
    }
    Registry &all = registry();
    QMutexLocker locker(&all.mutex);
    for (Held &held : all.folders) {
        if (held.device == st.st_dev && held.inode == st.st_ino) {
            ++held.holders;
            m_key = &held;
            m_reach = held.reach;
            if (held.reach != Reach::None)
                all.noteOwnLock(gameFolder, held.reach);
            return State::Locked;
        }
    }
    // A description of the folder of its own: the flock lasts exactly as long as the registry
    // keeps it, whatever the caller does with its descriptor.
    const int fd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        m_error = QStringLiteral("Can't open the game folder %1: %2").arg(gameFolder, errorText(errno));
        return State::Failed;
    }
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const int lockError = errno;
        ::close(fd);
        if (lockError == EWOULDBLOCK) {
            m_error = QStringLiteral("Another process works on the game folder %1").arg(gameFolder);
            return State::Busy;
        }
        const QString refusal = QStringLiteral("Can't lock the game folder %1: %2").arg(gameFolder, errorText(lockError));
        // The launchers of this computer are still kept apart, by a lock of their own.
        FolderLockFile::Claim claim;
        QString why;
        switch (FolderLockFile::take(folderFd, &claim, &why)) {
        case FolderLockFile::Result::Taken: {
            const Reach reach = claim.reach() == FolderLockFile::Reach::Computer ? Reach::Computer : Reach::User;
            all.folders.push_back({st.st_dev, st.st_ino, -1, 1, std::move(claim), reach});
            m_key = &all.folders.back();
            m_reach = reach;
            m_error = why.isEmpty() ? refusal : refusal + QStringLiteral("; ") + why;
            all.noteOwnLock(gameFolder, reach);
            return State::Locked;
        }
        case FolderLockFile::Result::Busy:
            m_error = QStringLiteral("Another process works on the game folder %1: %2").arg(gameFolder, why);
            return State::Busy;
        case FolderLockFile::Result::Failed:
            break;
        }
        m_error = refusal + QStringLiteral("; nor by the launcher's own lock: ") + why;
        return State::Unsupported;
    }
    all.folders.push_back({st.st_dev, st.st_ino, fd, 1, {}, Reach::None});
    m_key = &all.folders.back();
    m_reach = Reach::None;
    return State::Locked;
}

void GameFolderLock::unlock()
{
    if (!m_key)
        return;
    Registry &all = registry();
    QMutexLocker locker(&all.mutex);
    for (auto it = all.folders.begin(); it != all.folders.end(); ++it) {
        if (&*it != m_key)
            continue;
        if (--it->holders == 0) {
            // Closing the only descriptor of the open file lets go of the flock; the claim lets go
            // of the launcher's own lock.
            if (it->fd >= 0)
                ::close(it->fd);
            all.folders.erase(it);
        }
        break;
    }
    m_key = nullptr;
    m_reach = Reach::None;
}

bool GameFolderLock::wasHeldByOwnLock(const QString &gameFolder)
{
    return ownLockReachOf(gameFolder) != Reach::None;
}

GameFolderLock::Reach GameFolderLock::ownLockReachOf(const QString &gameFolder)
{
    Registry &all = registry();
    QMutexLocker locker(&all.mutex);
    return all.ownLockNames.value(QDir::cleanPath(gameFolder), Reach::None);
}

QString GameFolderLock::ownLockNote(const QString &gameFolder)
{
    const QString folder = QDir::toNativeSeparators(QDir::cleanPath(gameFolder));
    if (ownLockReachOf(gameFolder) == Reach::User)
        return QStringLiteral("The file system of the game folder %1 does not let the launcher lock it, and there is "
                              "no shared lock folder the launchers of every user can use. The launcher keeps only "
                              "this user's other instances from changing the folder at the same time, not a launcher "
                              "of another user of this computer nor one on another computer that shares the folder: "
                              "do not install, update, repair or uninstall the game there meanwhile.")
            .arg(folder);
    return QStringLiteral("The file system of the game folder %1 does not let the launcher lock it. The launcher "
                          "keeps its own instances on this computer, those of every user, from changing the folder at "
                          "the same time, but not a launcher on another computer that shares the folder: do not "
                          "install, update, repair or uninstall the game there meanwhile.")
        .arg(folder);
}

} // namespace VantelSDK
