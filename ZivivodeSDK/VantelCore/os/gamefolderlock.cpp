#include "os/gamefolderlock.h"

#include "os/folderlockfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>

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
    int fd;
    int holders;
    bool ownLock; // held by the launcher's lock file, the folder's file system refusing its lock
};

struct Registry
{
    QMutex mutex;
    std::list<Held> folders;
    QSet<QString> ownLockNames; // the folders held by the launcher's own lock so far, as named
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
            m_ownLock = held.ownLock;
            if (held.ownLock)
                all.ownLockNames.insert(QDir::cleanPath(gameFolder));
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
        int ownFd = -1;
        QString why;
        switch (FolderLockFile::take(folderFd, &ownFd, &why)) {
        case FolderLockFile::Result::Taken:
            all.folders.push_back({st.st_dev, st.st_ino, ownFd, 1, true});
            m_key = &all.folders.back();
            m_ownLock = true;
            m_error = refusal;
            all.ownLockNames.insert(QDir::cleanPath(gameFolder));
            return State::Locked;
        case FolderLockFile::Result::Busy:
            m_error = QStringLiteral("Another process works on the game folder %1").arg(gameFolder);
            return State::Busy;
        case FolderLockFile::Result::Failed:
            break;
        }
        m_error = refusal + QStringLiteral("; nor by the launcher's own lock: ") + why;
        return State::Unsupported;
    }
    all.folders.push_back({st.st_dev, st.st_ino, fd, 1, false});
    m_key = &all.folders.back();
    m_ownLock = false;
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
            // Closing the only descriptor of the open file lets go of the flock.
            ::close(it->fd);
            all.folders.erase(it);
        }
        break;
    }
    m_key = nullptr;
    m_ownLock = false;
}

bool GameFolderLock::wasHeldByOwnLock(const QString &gameFolder)
{
    Registry &all = registry();
    QMutexLocker locker(&all.mutex);
    return all.ownLockNames.contains(QDir::cleanPath(gameFolder));
}

QString GameFolderLock::ownLockNote(const QString &gameFolder)
{
    return QStringLiteral("The file system of the game folder %1 does not let the launcher lock it. The launcher "
                          "keeps its own instances on this computer from changing the folder at the same time, but "
                          "not a launcher on another computer that shares the folder: do not install, update, repair "
                          "or uninstall the game there meanwhile.")
        .arg(QDir::toNativeSeparators(QDir::cleanPath(gameFolder)));
}

} // namespace VantelSDK
