#include "transactor/gamefolderbackup.h"

#include "patching/fileops.h"
#include "patching/patchrulekeys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Vantel {

Q_LOGGING_CATEGORY(lcBackup, "GameFolderBackup")

namespace {

const QString kVersionFile = QStringLiteral(".version");
const QString kRulesFile = QStringLiteral("patchRules.json");

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

// What lies at `path` itself (a link is not followed).
bool lstatOf(const QString &path, struct stat *st)
{
    return ::lstat(encoded(path).constData(), st) == 0;
}

bool isInside(const QString &path, const QString &folder)
{
    return path.startsWith(folder + QLatin1Char('/'));
}

} // namespace

GameFolderBackup::GameFolderBackup(const QString &gameFolder, const QString &backupFolder)
    : m_gameFolder(QDir::cleanPath(gameFolder))
    , m_backupFolder(QDir::cleanPath(backupFolder))
{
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
    if (m_entries.isEmpty()) {
        // Whatever an earlier run left there belongs to no transaction any more.
        QDir(m_backupFolder).removeRecursively();
        if (!QDir().mkpath(m_backupFolder)) {
            *error = QStringLiteral("Can't create the folder %1").arg(m_backupFolder);
            return false;
        }
        const QString version = m_gameFolder + QLatin1Char('/') + kVersionFile;
        struct stat st;
        if (lstatOf(version, &st)) {
            if (!keep(kVersionFile, version, {}, error))
                return false;
        } else {
            noteAdded(kVersionFile);
        }
    }
    for (const QJsonValue &value : rules.array()) {
        const QString relativeToRoot = value.toObject().value(PatchRuleKeys::kRelativePath).toString();
        // A path the patch would refuse makes it fail before it touches anything.
        const QString path = confine(QDir::cleanPath(root + QLatin1Char('/') + relativeToRoot));
        if (path.isEmpty() || !isInside(path, m_gameFolder))
            continue;
        const QString relative = path.mid(m_gameFolder.size() + 1);
        if (m_entries.contains(relative))
            continue;
        struct stat st;
        if (!lstatOf(path, &st)) {
            noteAdded(relative);
            continue;
        }
        if (S_ISDIR(st.st_mode))
            continue; // no rule makes a file of a folder
        if (!keep(relative, path, isInstalled, error))
            return false;
    }
    return true;
}

bool GameFolderBackup::keep(const QString &relative, const QString &path, const IsInstalled &isInstalled,
                            QString *error)
{
    const QString copy = m_backupFolder + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(copy).path());
    ::unlink(encoded(copy).constData());
    // A hard link keeps the file as it is: the patch replaces it by a rename or removes it, and
    // never writes into it.
    if (::linkat(AT_FDCWD, encoded(path).constData(), AT_FDCWD, encoded(copy).constData(), 0) != 0) {
        const int linkError = errno;
        struct stat st;
        bool copied = false;
        QString reason = QString::fromLocal8Bit(std::strerror(linkError));
        if (lstatOf(path, &st) && S_ISLNK(st.st_mode)) {
            QByteArray target(int(st.st_size) + 1, '\0');
            const ssize_t size = ::readlink(encoded(path).constData(), target.data(), size_t(target.size()));
            copied = size >= 0 && ::symlink(target.left(int(size)).constData(), encoded(copy).constData()) == 0;
        } else if (linkError == EXDEV || linkError == EPERM || linkError == EMLINK) {
            copied = FileOps::copyFile(path, copy, &reason);
        }
        if (!copied) {
            *error = QStringLiteral("Can't keep %1: %2").arg(path, reason);
            return false;
        }
    }
    m_entries.insert(relative, {Kind::Kept, isInstalled && isInstalled(path)});
    return true;
}

void GameFolderBackup::noteAdded(const QString &relative)
{
    m_entries.insert(relative, {Kind::Added, false});
    // The folders the patch makes for it go with it.
    QString folder = QFileInfo(relative).path();
    while (!folder.isEmpty() && folder != QLatin1String(".")) {
        struct stat st;
        if (lstatOf(m_gameFolder + QLatin1Char('/') + folder, &st))
            break;
        if (!m_madeFolders.contains(folder))
            m_madeFolders.append(folder);
        folder = QFileInfo(folder).path();
    }
}

QStringList GameFolderBackup::addedFiles() const
{
    QStringList paths;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        if (it->kind == Kind::Added)
            paths.append(m_gameFolder + QLatin1Char('/') + it.key());
    }
    return paths;
}

QStringList GameFolderBackup::restore(QStringList *failures)
{
    QStringList restored;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        const QString target = m_gameFolder + QLatin1Char('/') + it.key();
        struct stat st;
        // What an unfinished patch of the file left beside it.
        const QString rebuilt = target + QStringLiteral(".temp");
        if (lstatOf(rebuilt, &st) && !S_ISDIR(st.st_mode))
            ::unlink(encoded(rebuilt).constData());
        if (it->kind == Kind::Added) {
            if (lstatOf(target, &st) && !S_ISDIR(st.st_mode) && ::unlink(encoded(target).constData()) != 0)
                failures->append(target);
            continue;
        }
        QDir().mkpath(QFileInfo(target).path());
        const QString copy = m_backupFolder + QLatin1Char('/') + it.key();
        if (std::rename(encoded(copy).constData(), encoded(target).constData()) != 0) {
            qCWarning(lcBackup).noquote() << "Can't put back" << target << std::strerror(errno);
            failures->append(target);
            continue;
        }
        if (it->installed)
            restored.append(target);
    }
    QStringList folders = m_madeFolders;
    std::sort(folders.begin(), folders.end(),
              [](const QString &a, const QString &b) { return a.count(QLatin1Char('/')) > b.count(QLatin1Char('/')); });
    for (const QString &folder : qAsConst(folders))
        QDir().rmdir(m_gameFolder + QLatin1Char('/') + folder); // only when empty
    qCInfo(lcBackup) << "Put back" << m_entries.size() << "files of" << m_gameFolder;
    drop();
    return restored;
}

void GameFolderBackup::drop()
{
    m_entries.clear();
    m_madeFolders.clear();
    QDir(m_backupFolder).removeRecursively();
}

} // namespace Vantel
