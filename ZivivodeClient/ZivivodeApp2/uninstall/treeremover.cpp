#include "uninstall/treeremover.h"

#include "os/mountinfo.h"
#include "os/ownfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace TreeRemover {

namespace {

QString canonicalOrClean(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
}

// The path with the links of its parent folders resolved; the last name stays as it is.
QString resolvedParents(const QString &path)
{
    const QString clean = QDir::cleanPath(path);
    const QFileInfo info(clean);
    if (clean == QLatin1String("/"))
        return clean;
    const QString parent = canonicalOrClean(info.path());
    return parent == QLatin1String("/") ? parent + info.fileName() : parent + QLatin1Char('/') + info.fileName();
}

bool isSameOrAncestor(const QString &path, const QString &folder)
{
    return folder == path || path == QLatin1String("/") || folder.startsWith(path + QLatin1Char('/'));
}

} // namespace

QStringList protectedFolders()
{
    QStringList folders{QDir::homePath(), QCoreApplication::applicationDirPath()};
    for (QStandardPaths::StandardLocation location :
         {QStandardPaths::DesktopLocation, QStandardPaths::DocumentsLocation, QStandardPaths::MusicLocation,
          QStandardPaths::MoviesLocation, QStandardPaths::PicturesLocation, QStandardPaths::DownloadLocation,
          QStandardPaths::GenericDataLocation, QStandardPaths::GenericConfigLocation,
          QStandardPaths::GenericCacheLocation, QStandardPaths::RuntimeLocation}) {
        folders << QStandardPaths::standardLocations(location);
    }
    QStringList canonical;
    for (const QString &folder : qAsConst(folders)) {
        if (folder.isEmpty())
            continue;
        const QString path = canonicalOrClean(folder);
        if (!canonical.contains(path))
            canonical << path;
    }
    return canonical;
}

namespace {

QString reasonFor(const QString &path, bool mountPointAllowed)
{
    if (path.trimmed().isEmpty())
        return QStringLiteral("the path is empty");
    if (QDir::isRelativePath(path))
        return QStringLiteral("the path is relative");
    const QString target = resolvedParents(path);
    if (target == QLatin1String("/"))
        return QStringLiteral("it is the root folder");
    const QList<VantelSDK::MountEntry> mounts = VantelSDK::MountInfo::read();
    for (const VantelSDK::MountEntry &mount : mounts) {
        if (mountPointAllowed && mount.mountPoint == target)
            continue;
        if (isSameOrAncestor(target, mount.mountPoint))
            return QStringLiteral("it is or holds the mount point %1").arg(mount.mountPoint);
    }
    const QStringList folders = protectedFolders();
    for (const QString &folder : folders) {
        if (isSameOrAncestor(target, folder))
            return QStringLiteral("it is or holds %1").arg(folder);
    }
    return QString();
}

} // namespace

QString refusalReason(const QString &path)
{
    return reasonFor(path, false);
}

QString contentsRefusalReason(const QString &path)
{
    return reasonFor(path, true);
}

bool isMountPoint(const QString &path)
{
    if (path.trimmed().isEmpty() || QDir::isRelativePath(path))
        return false;
    const QString target = resolvedParents(path);
    const QList<VantelSDK::MountEntry> mounts = VantelSDK::MountInfo::read();
    return std::any_of(mounts.cbegin(), mounts.cend(),
                       [&target](const VantelSDK::MountEntry &mount) { return mount.mountPoint == target; });
}

QString mountPointInside(const QString &path)
{
    if (path.trimmed().isEmpty() || QDir::isRelativePath(path) || QFileInfo(path).isSymLink())
        return QString();
    const QString target = resolvedParents(path);
    const QString prefix = target == QLatin1String("/") ? target : target + QLatin1Char('/');
    QStringList inside;
    const QList<VantelSDK::MountEntry> mounts = VantelSDK::MountInfo::read();
    for (const VantelSDK::MountEntry &mount : mounts) {
        if (mount.mountPoint.startsWith(prefix) && mount.mountPoint != target)
            inside << mount.mountPoint;
    }
    inside.sort();
    return inside.value(0);
}

bool removeTree(const QString &path)
{
    return VantelSDK::OwnFolder::removeTree(path);
}

} // namespace TreeRemover
