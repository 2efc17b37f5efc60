#include "os/gamefolderlock.h"

#include <QDir>
#include <QFile>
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
    int fd;
    int holders;
};

struct Registry
{
    QMutex mutex;
    std::list<Held> folders;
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

int openFolder(const QString &gameFolder)
{
    return ::open(QFile::encodeName(QDir::cleanPath(gameFolder)).constData(),
                  O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

} // namespace

GameFolderLock::~GameFolderLock()
{
    unlock();
}

GameFolderLock::State GameFolderLock::tryLock(const QString &gameFolder)
{
    if (m_key)
        return State::Locked;
    m_error.clear();
    if (gameFolder.isEmpty()) {
        m_error = QStringLiteral("No game folder");
        return State::Failed;
    }
    const int fd = openFolder(gameFolder);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        m_error = QStringLiteral("Can't open the game folder %1: %2").arg(gameFolder, errorText(errno));
        if (fd >= 0)
            ::close(fd);
        return State::Failed;
    }
    Registry &all = registry();
    QMutexLocker locker(&all.mutex);
    for (Held &held : all.folders) {
        if (held.device == st.st_dev && held.inode == st.st_ino) {
            ::close(fd);
            ++held.holders;
            m_key = &held;
            return State::Locked;
        }
    }
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const int code = errno;
        ::close(fd);
        if (code == EWOULDBLOCK) {
            m_error = QStringLiteral("Another process works on the game folder %1").arg(gameFolder);
            return State::Busy;
        }
        m_error = QStringLiteral("Can't lock the game folder %1: %2").arg(gameFolder, errorText(code));
        return State::Failed;
    }
    all.folders.push_back({st.st_dev, st.st_ino, fd, 1});
    m_key = &all.folders.back();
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
}

} // namespace VantelSDK
