#include "os/heldfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

#include <atomic>

#include <sys/stat.h>
#include <unistd.h>

namespace VantelSDK {

namespace {

QMutex registryAccess;
QHash<QString, QString> registry; // prefix -> name
std::atomic<int> held{0};

QString ownFdFolder()
{
    return QStringLiteral("/proc/%1/fd/").arg(::getpid());
}

bool isInside(const QString &path, const QString &root)
{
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
            at += it.value().size();
        }
    }
    return result;
}

QString HeldFolder::canonical(const QString &path)
{
    const QString own = ownFdFolder();
    const QString clean = QDir::cleanPath(path);
    if (!clean.startsWith(own))
        return QFileInfo(path).canonicalFilePath();
    int end = own.size();
    while (end < clean.size() && clean.at(end).isDigit())
        ++end;
    if (end == own.size() || (end < clean.size() && clean.at(end) != QLatin1Char('/')))
        return QFileInfo(path).canonicalFilePath();
    const QString head = clean.left(end);
    struct stat st;
    if (::stat(QFile::encodeName(head).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return QString();
    QString current = head;
    const QStringList parts = clean.mid(end).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        current += QLatin1Char('/') + part;
        if (::lstat(QFile::encodeName(current).constData(), &st) != 0 || S_ISLNK(st.st_mode))
            return QString();
    }
    return current;
}

} // namespace VantelSDK
