/*
 * Works out where a game can be installed, checks and makes folders for that, and lists the
 * volumes that can hold one. Folder names are first stripped to what a file system accepts, then
 * joined into a default path. The installation check tells an empty or missing folder from one
 * with entries and leaves the making of a missing folder to the same code that prepares folders on
 * request. Volumes come from the kernel's mount table, filtered by type, place and write access.
 * The calls share only the last error text, which the folder checks clear when they start, so it
 * has to be read before the next check.
 */
#include "paths/pathcontroller.h"

#include "games/game.h"

#include "core/vapplication.h"
#include "os/mountinfo.h"
#include "os/updatejournal.h"
#include "os/vutils.h"
#include "settings/sdksettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QQmlEngine>
#include <QSet>
#include <QStorageInfo>

#include <algorithm>

#include <sys/statvfs.h>

Q_LOGGING_CATEGORY(lcPathController, "PathController")

namespace {

using VantelSDK::VUtils;

// Compares text only, so both paths must be clean and absolute. The added slash keeps
// "/run/mediabox" from counting as under "/run/media"; a folder of "/" already ends in one and
// gets no second.
bool isUnder(const QString &path, const QString &folder)
{
    return path == folder || path.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

// Kernel, runtime and package mounts are never install targets; removable media under /run/media
// are.
bool isSystemMountPoint(const QString &point)
{
    // Must come before the loop: "/run" is in the list below and would otherwise rule out
    // "/run/media/user/disk" too.
    if (isUnder(point, QStringLiteral("/run/media")))
        return false;
    for (const char *system : {"/proc", "/sys", "/dev", "/run", "/boot", "/snap", "/var/lib/docker"}) {
        if (isUnder(point, QLatin1String(system)))
            return true;
    }
    return false;
}

bool isDiskFileSystem(const VantelSDK::MountEntry &entry)
{
    // Network shares have sources such as "host:/export" instead of a device node, so they are
    // recognised by file system type. Mounts that match neither test, tmpfs for example, are left
    // out.
    static const QSet<QString> network{QStringLiteral("nfs"), QStringLiteral("nfs4"), QStringLiteral("cifs"),
                                       QStringLiteral("smb3"), QStringLiteral("9p"), QStringLiteral("virtiofs")};
    return entry.source.startsWith(QLatin1String("/dev/")) || network.contains(entry.fileSystem);
}

// A mounted, writable file system with room in it.
bool isWritableVolume(const QString &path)
{
    struct statvfs info {};
    if (::statvfs(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    // f_blocks is the total size, not the free space; zero means a file system with no storage of
    // its own. The read-only flag is checked here as well because it describes the state at this
    // moment, while the mount table was read earlier.
    if ((info.f_flag & ST_RDONLY) || info.f_blocks == 0)
        return false;
    return VUtils::checkAccessToWrite(path);
}

} // namespace

// Forbidden characters go first, since dropping them can bare a dot at the end: "..My: Game.?"
// becomes "..My Game.", then "My Game". Blanks at the start stay. The loop ends with the first
// pass that removes nothing, which also covers a name that has become empty.
QString sanitizeFolderName(const QString &name)
{
    static const QString forbidden = QStringLiteral(":?\"<>|\\/*");
    QString result;
    result.reserve(name.size());
    for (const QChar c : name) {
        if (!forbidden.contains(c))
            result += c;
    }
    // Trailing blanks and dots, leading dots.
    for (;;) {
        const int before = result.size();
        while (result.endsWith(QLatin1Char(' ')) || result.endsWith(QLatin1Char('.')))
            result.chop(1);
        while (result.startsWith(QLatin1Char('.')))
            result.remove(0, 1);
        if (result.size() == before)
            break;
    }
    return result;
}

PathController::PathController(QObject *parent)
    : QObject(parent)
{
    // The static makes the registration run once, with the first controller constructed, however
    // many follow.
    static const int registered = qmlRegisterType<PathController>("VAntel.ui", 1, 0, "PathController");
    Q_UNUSED(registered)
}

// Returns false in every case so that callers can write "return fail(...)"; the reason goes to
// both errorString() and the log.
bool PathController::fail(const QString &reason)
{
    m_error = reason;
    qCWarning(lcPathController).noquote() << reason;
    return false;
}

// With "/games", "My: Launcher" and a game "Quest?" the result is "/games/My Launcher/Quest". A
// name with nothing left after cleaning is replaced by the project id, as an empty part would
// merge the folder with its parent. Without a game the path ends at the launcher folder, and QDir
// takes off the trailing slash.
QString PathController::getCurrentGameDefaultPath(const QString &gamesDirectory, const QString &zivivodeName,
                                                  const QString &zivivodeProjectId, const Game *currentGame,
                                                  const QString &drive) const
{
    Q_UNUSED(drive)
    QString path = gamesDirectory;
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    const QString launcherFolder = sanitizeFolderName(zivivodeName);
    path += (launcherFolder.isEmpty() ? zivivodeProjectId : launcherFolder) + QLatin1Char('/');
    if (currentGame) {
        const QString gameFolder = sanitizeFolderName(currentGame->name());
        path += gameFolder.isEmpty() ? QString::number(currentGame->publisherProjectId()) : gameFolder;
    }
    return QDir(path).path();
}

bool PathController::holdsUnfinishedInstall(const QString &path)
{
    // The cleaned form is needed for the comparison with the installed paths below, where
    // "/games/a/" and "/games/a" must count as one folder.
    const QString clean = QDir::cleanPath(path);
    const QFileInfo info(clean);
    if (clean.isEmpty() || info.isSymLink() || !info.isDir())
        return false;
    const QFileInfo journal(VantelSDK::UpdateJournal::folderOf(clean));
    const QFileInfo record(clean + QStringLiteral("/.install_record.json"));
    if (!(journal.isDir() && !journal.isSymLink()) && !(record.isFile() && !record.isSymLink()))
        return false;
    // An installed game's folder is that game's, whatever is installed there next.
    const QStringList installed =
        VantelSDK::VApplication::instance().settingsManager()->installedGamePaths();
    return std::none_of(installed.cbegin(), installed.cend(),
                        [&clean](const QString &folder) { return QDir::cleanPath(folder) == clean; });
}

PathController::PathControllerError PathController::checkInstallationDirectory(const QString &path)
{
    m_error.clear();
    const QDir folder(path);
    // A missing folder also counts as empty here and goes on to prepareDirectory below.
    if (!folder.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (!holdsUnfinishedInstall(path)) {
            // Set directly rather than through fail(), so choosing a folder with entries in it
            // leaves no warning in the log.
            m_error = tr("The folder is %1.").arg(VUtils::isolatedPath(QDir::toNativeSeparators(QDir::cleanPath(path))));
            return DirIsNotEmptyError;
        }
        qCInfo(lcPathController).noquote() << "The folder" << QDir::cleanPath(path)
                                            << "holds what an install of the launcher's left there: the install goes on from it";
    }
    if (folder.exists()) {
        if (!VUtils::checkAccessToWrite(path)) {
            fail(tr("The folder %1 cannot be written to.").arg(QDir::toNativeSeparators(path)));
            return AdministratorPermissionsError;
        }
        if (VUtils::IsElevated() && !VUtils::changeACL(path)) {
            fail(tr("The folder %1 could not be given to you: %2").arg(QDir::toNativeSeparators(path), VUtils::lastFolderCommandError()));
            return AdministratorPermissionsError;
        }
        return NoError;
    }
    // Reached when no folder exists at the path. prepareDirectory clears the error text and sets
    // its own, so errorString() still fits the result returned here.
    return prepareDirectory(path, false) ? NoError : AdministratorPermissionsError;
}

// An existing folder that is writable needs an ACL change only while elevated; one that is not
// writable gets it only with changeAcl. A missing folder is made in either mode, whatever
// changeAcl says: through makeDirAndSetACL when elevated, otherwise with mkpath, which makes
// missing parents too.
bool PathController::prepareDirectory(const QString &path, bool changeAcl)
{
    m_error.clear();
    const QString shown = QDir::toNativeSeparators(path);
    if (QFileInfo(path).isDir()) {
        if (VUtils::checkAccessToWrite(path)) {
            if (VUtils::IsElevated() && !VUtils::changeACL(path))
                return fail(tr("The folder %1 could not be given to you: %2").arg(shown, VUtils::lastFolderCommandError()));
            return true;
        }
        if (!changeAcl)
            return fail(tr("The folder %1 cannot be written to.").arg(shown));
        if (!VUtils::changeACL(path))
            return fail(tr("The folder %1 cannot be written to, and it could not be given to you: %2")
                            .arg(shown, VUtils::lastFolderCommandError()));
        return true;
    }
    if (VUtils::IsElevated()) {
        if (!VUtils::makeDirAndSetACL(path))
            return fail(tr("The folder %1 could not be made: %2").arg(shown, VUtils::lastFolderCommandError()));
        return true;
    }
    if (!QDir().mkpath(path))
        return fail(tr("The folder %1 could not be made.").arg(shown));
    return true;
}

QString PathController::getDriveLabel(const QString &path) const
{
    const QString existing = VUtils::getFirstExistingDir(path);
    if (QDir::isRelativePath(existing))
        return getDriveLabel(QDir::currentPath());
    const QString absolute = QDir::cleanPath(existing);
    const QString home = QDir::cleanPath(QDir::homePath());
    // With the home folder /home/u on the root volume, /home/u/Games gives "/home/u" and /opt/x
    // gives "/". A disk mounted at /home/u/disk has a root path of its own and keeps it.
    const QString root = QStorageInfo(absolute).rootPath();
    // A disk mounted below the home folder is named by its own mount point.
    if (isUnder(absolute, home) && QStorageInfo(home).rootPath() == root)
        return home;
    return root;
}

QString PathController::zivivodePath() const
{
    return QDir::currentPath();
}

QString PathController::zivivodeDriveLabel() const
{
    return getDriveLabel(zivivodePath());
}

QVariantList PathController::getDrivesList() const
{
    QFile file(QStringLiteral("/proc/self/mountinfo"));
    return drivesOf(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), QDir::homePath());
}

QVariantList PathController::drivesOf(const QByteArray &mountinfo, const QString &home)
{
    const QList<VantelSDK::MountEntry> mounts = VantelSDK::MountInfo::parse(mountinfo);
    const QString homePath = QDir::cleanPath(home);
    // Points into mounts and is compared by address below, so the list must not change while this
    // pointer is in use.
    const VantelSDK::MountEntry *homeVolume = VantelSDK::MountInfo::holderOf(mounts, homePath);

    QStringList paths;
    // The home volume skips the file system type test, so a home folder on an unusual file system
    // is still offered. When it is not writable it is left out entirely, because the loop passes
    // over it.
    if (homeVolume && !homeVolume->isReadOnly() && isWritableVolume(homePath))
        paths << homePath;
    for (const VantelSDK::MountEntry &entry : mounts) {
        if (&entry == homeVolume || entry.isReadOnly() || !isDiskFileSystem(entry) || isSystemMountPoint(entry.mountPoint))
            continue;
        // A mount hidden by a later mount on the same point is not reachable.
        if (VantelSDK::MountInfo::holderOf(mounts, entry.mountPoint) != &entry)
            continue;
        // The write check comes last because it goes to the file system itself; the earlier tests
        // need only the parsed table.
        if (paths.contains(entry.mountPoint) || !isWritableVolume(entry.mountPoint))
            continue;
        paths << entry.mountPoint;
    }

    QVariantList drives;
    for (const QString &path : qAsConst(paths))
        drives << QVariantMap{{QStringLiteral("name"), path}, {QStringLiteral("code"), path}};
    return drives;
}
