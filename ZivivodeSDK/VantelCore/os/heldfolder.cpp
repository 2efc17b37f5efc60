/*
 * Turns paths inside a folder held open into paths through this process's /proc descriptor entry,
 * which keep reaching the same directory when its name is moved or replaced, and turns them back
 * into the name for display. hold() records the pair in the object and in a mutex-guarded
 * registry: below() reads the first, shown() the second. The path helpers split off the
 * descriptor's head and refuse links after it; ordinary paths are resolved as usual. The
 * descriptor is neither duplicated nor closed by hold() and release(), so its owner must keep it
 * open while such paths are used.
 */
#include "os/heldfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace VantelSDK {

namespace {

QMutex registryAccess;
QHash<QString, QString> registry; // prefix -> name
// Size of the registry, written under the mutex but read without it, so that shown() can skip the
// lock while nothing is held.
std::atomic<int> held{0};

QString ownFdFolder()
{
    return QStringLiteral("/proc/%1/fd/").arg(::getpid());
}

bool isInside(const QString &path, const QString &root)
{
    // The added slash keeps "/games/ab" out of "/games/a".
    return path == root || path.startsWith(root + QLatin1Char('/'));
}

} // namespace

HeldFolder::~HeldFolder()
{
    release();
}

void HeldFolder::hold(int folderFd, const QString &name)
{
    const QString prefix = ownFdFolder() + QString::number(folderFd);
    const QString clean = QDir::cleanPath(name);
    if (prefix == m_prefix && clean == m_name)
        return;
    // The former folder is dropped before the arguments are checked: a negative descriptor or an
    // empty name leaves the object holding nothing.
    release();
    if (folderFd < 0 || clean.isEmpty())
        return;
    m_prefix = prefix;
    m_name = clean;
    QMutexLocker locker(&registryAccess);
    registry.insert(m_prefix, m_name);
    held = registry.size();
}

void HeldFolder::release()
{
    if (m_prefix.isEmpty())
        return;
    {
        QMutexLocker locker(&registryAccess);
        registry.remove(m_prefix);
        held = registry.size();
    }
    m_prefix.clear();
    m_name.clear();
}

QString HeldFolder::below(const QString &path) const
{
    if (m_prefix.isEmpty() || path.isEmpty())
        return path;
    const QString clean = QDir::cleanPath(path);
    if (!isInside(clean, m_name))
        return path;
    // With "/games/a" held as descriptor 7 of process 42, "/games/a/data" becomes
    // "/proc/42/fd/7/data".
    return m_prefix + clean.mid(m_name.size());
}

QString HeldFolder::shown(const QString &text)
{
    if (held.load() == 0 || !text.contains(QLatin1String("/proc/")))
        return text;
    QString result = text;
    QMutexLocker locker(&registryAccess);
    for (auto it = registry.cbegin(); it != registry.cend(); ++it) {
        // "/fd/1" is no head of "/fd/12".
        int at = 0;
        while ((at = result.indexOf(it.key(), at)) >= 0) {
            const int end = at + it.key().size();
            if (end < result.size() && result.at(end).isDigit()) {
                at = end;
                continue;
            }
            result.replace(at, it.key().size(), it.value());
            // Goes on behind the inserted name, so a name that itself contains the prefix cannot
            // make the loop endless.
            at += it.value().size();
        }
    }
    return result;
}

bool HeldFolder::splitHead(const QString &path, QString *head, QString *rest)
{
    const QString own = ownFdFolder();
    const QString clean = QDir::cleanPath(path);
    if (!clean.startsWith(own))
        return false;
    int end = own.size();
    while (end < clean.size() && clean.at(end).isDigit())
        ++end;
    // At least one digit, then the end or a slash: "/proc/42/fd/7/data" gives the head
    // "/proc/42/fd/7" and the rest "data", while "/proc/42/fd/7x" is refused.
    if (end == own.size() || (end < clean.size() && clean.at(end) != QLatin1Char('/')))
        return false;
    if (head)
        *head = clean.left(end);
    if (rest)
        *rest = clean.mid(end + 1);
    return true;
}

QString HeldFolder::pathOf(int fd)
{
    return ownFdFolder() + QString::number(fd);
}

int HeldFolder::openBelow(const QString &root, const QString &relative, bool create)
{
    constexpr int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    // Links are followed here, since a descriptor's /proc entry is itself one; each part below is
    // opened with O_NOFOLLOW.
    int fd = ::open(QFile::encodeName(root).constData(), flags);
    const QStringList parts = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        if (fd < 0)
            return -1;
        if (part == QLatin1String(".") || part == QLatin1String("..")) {
            ::close(fd);
            errno = EINVAL;
            return -1;
        }
        const QByteArray name = QFile::encodeName(part);
        int next = ::openat(fd, name.constData(), flags | O_NOFOLLOW);
        if (next < 0 && errno == ENOENT && create) {
            // EEXIST means someone else made the entry in between; the second open still refuses
            // it if it is a link or no folder.
            if (::mkdirat(fd, name.constData(), 0755) == 0 || errno == EEXIST)
                next = ::openat(fd, name.constData(), flags | O_NOFOLLOW);
        }
        if (next < 0 && errno == ENOTDIR) {
            // O_NOFOLLOW reports a link as ELOOP, but not every file system does.
            struct stat st;
            if (::fstatat(fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode))
                errno = ELOOP;
        }
        // close() may change errno, and the caller needs the reason the open failed.
        const int code = errno;
        ::close(fd);
        errno = code;
        fd = next;
    }
    return fd;
}

int HeldFolder::openFolder(const QString &path, bool create)
{
    QString head;
    QString rest;
    if (splitHead(path, &head, &rest))
        return openBelow(head, rest, create);
    const QByteArray name = QFile::encodeName(path);
    int fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT && create && QDir().mkpath(path))
        fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return fd;
}

QString HeldFolder::canonical(const QString &path)
{
    QString head;
    if (!splitHead(path, &head, nullptr))
        return QFileInfo(path).canonicalFilePath();
    const QString clean = QDir::cleanPath(path);
    const int end = head.size();
    struct stat st;
    // stat() goes through the /proc link, so this fails once the descriptor is closed or if it is
    // no folder.
    if (::stat(QFile::encodeName(head).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return QString();
    QString current = head;
    const QStringList parts = clean.mid(end).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        current += QLatin1Char('/') + part;
        // Checked part by part, because lstat() spares only the last part from being followed; a
        // missing part also gives an empty result.
        if (::lstat(QFile::encodeName(current).constData(), &st) != 0 || S_ISLNK(st.st_mode))
            return QString();
    }
    return current;
}

} // namespace VantelSDK
