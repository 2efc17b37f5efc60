/*
 * Probes and prepares game folders: it tests write access, builds mkdir and chown commands, runs
 * them and repeats a failed one through pkexec. The uid check, the write probe and the running of
 * programs go through a Platform record, which is copied out of a mutex-guarded store for each
 * use, so no lock is held while a command runs. Commands travel as argument lists from their
 * builders to runAndWait or startDetached, and become text only for display or when a caller
 * passes text in. The reason for a failed folder command is kept per thread, so it has to be read
 * on the thread that ran the command.
 */
#include "vutils.h"

#include "crc32.h"

#include "core/vapplication.h"
#include "settings/sdksettings.h"
#include "os/childprocess.h"
#include "os/startenvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMutex>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryFile>

#include <pwd.h>
#include <unistd.h>

namespace VantelSDK {

Q_LOGGING_CATEGORY(lcVUtils, "VUtils")

namespace {

// The caller must have checked that argv is not empty. The same object is returned, so that a
// start call can be chained to the setup.
ChildProcess *prepareProcess(ChildProcess &process, const QStringList &argv)
{
    process.setProgram(argv.value(0));
    process.setArguments(argv.mid(1));
    // With all three streams on the null device, a child waiting for input sees its end at once
    // and its output needs no reader.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    StartEnvironment::applyTo(process);
    return &process;
}

int runAndWaitDefault(const QStringList &argv)
{
    if (argv.isEmpty())
        return -1;
    ChildProcess process;
    prepareProcess(process, argv)->start();
    // A timeout of -1 waits without limit, so false here means that the program could not be
    // started.
    if (!process.waitForStarted(-1))
        return -1;
    process.waitForFinished(-1);
    // The exit code has a meaning only after a normal exit; a crash is reported as -1, like a
    // failed start.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

bool startDetachedDefault(const QStringList &argv)
{
    if (argv.isEmpty())
        return false;
    ChildProcess process;
    prepareProcess(process, argv);
    return process.startDetached();
}

bool canCreateFileInDefault(const QString &folder)
{
    // A unique name, so that no file of the user is truncated or removed by the probe.
    QTemporaryFile probe(folder + QStringLiteral("/PermissionTest.XXXXXX"));
    // Opening creates the file, which is the actual test; the destructor of QTemporaryFile removes
    // it again.
    return probe.open();
}

QStringList installedGamePathsDefault()
{
    return VApplication::instance().settingsManager()->getPathsForAllInstalledGames();
}

struct PlatformStore
{
    QMutex mutex;
    VUtils::Platform platform = VUtils::defaultPlatform();
};

PlatformStore &platformStore()
{
    // Built on the first call, so the defaults are in place whichever function asks first, and C++
    // makes that first construction happen once even with several threads.
    static PlatformStore store;
    return store;
}

QString absolute(const QString &path)
{
    // The path need not exist: a relative one is completed with the working folder and ".." is
    // resolved as text, without following links. In /home, "a/../b" becomes "/home/b".
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QString tool(const QString &name)
{
    const QString found = QStandardPaths::findExecutable(name);
    return found.isEmpty() ? QStringLiteral("/bin/") + name : found;
}

QStringList makeDirCommand(const QString &path)
{
    // With -p, mkdir also succeeds when the folder is already there, so the command can be
    // repeated.
    return {tool(QStringLiteral("mkdir")), QStringLiteral("-p"), QStringLiteral("--"), absolute(path)};
}

// The user the folders are for: the process's user, or, for a process that runs as root through
// sudo or pkexec, the user who started it.
QString ownerIds()
{
    uid_t uid = ::getuid();
    gid_t gid = ::getgid();
    // Only a root process looks for the user behind it. With PKEXEC_UID unset and SUDO_UID at
    // 1000, the folders go to user 1000; if neither holds a number other than 0, they stay with
    // root.
    if (uid == 0) {
        bool ok = false;
        uint invoker = qEnvironmentVariable("PKEXEC_UID").toUInt(&ok);
        if (!ok)
            invoker = qEnvironmentVariable("SUDO_UID").toUInt(&ok);
        if (ok && invoker != 0) {
            uid = invoker;
            const struct passwd *pw = ::getpwuid(uid);
            bool gidOk = false;
            const uint sudoGid = qEnvironmentVariable("SUDO_GID").toUInt(&gidOk);
            // The user's primary group comes first, SUDO_GID serves when the user database has no
            // entry, and the process's own group is the last resort.
            gid = pw ? pw->pw_gid : (gidOk ? sudoGid : gid);
        }
    }
    return QStringLiteral("%1:%2").arg(uid).arg(gid);
}

QStringList changeOwnerCommand(const QString &path)
{
    // Worked out here, before any elevation, so that a chown repeated through pkexec still
    // receives the ids of the user and not those of root.
    const QString owner = ownerIds();
    return {tool(QStringLiteral("chown")), QStringLiteral("-R"), owner, QStringLiteral("--"), absolute(path)};
}

// Runs a command that may work without elevation (the parent folder or the files may already be
// the user's); only when it fails and the process is not elevated is it repeated through pkexec.
thread_local QString t_lastFolderCommandError;

// The command may run twice, so it must bear repetition after a partly done first attempt; mkdir
// -p and chown -R do. For example, chown ends with 1, pkexec then ends with 126, and the stored
// reason says that the rights were not granted.
bool runPrivileged(const QStringList &argv)
{
    // One copy serves both runs, so a setPlatform call in between does not change who runs the
    // command.
    const VUtils::Platform platform = VUtils::platform();
    int code = platform.runAndWait(argv);
    bool elevated = false;
    if (code != 0 && platform.effectiveUid() != 0) {
        qCInfo(lcVUtils) << "Retrying elevated:" << argv;
        elevated = true;
        code = platform.runAndWait(VUtils::elevatedCommand(argv));
    }
    if (code == 0) {
        t_lastFolderCommandError.clear();
        return true;
    }
    // The messages below use the original argv, so they name the tool itself and not pkexec. A
    // code of -1 is tested together with the elevated flag, because it concerns pkexec in one case
    // and the tool in the other.
    qCWarning(lcVUtils) << "Command failed with code" << code << ":" << argv;
    // pkexec ends with 126 when the user dismisses its question and 127 when it is refused.
    if (elevated && code == -1)
        t_lastFolderCommandError = QStringLiteral("administrator rights cannot be asked for (pkexec cannot be started)");
    else if (elevated && (code == 126 || code == 127))
        t_lastFolderCommandError = QStringLiteral("administrator rights were not granted");
    else if (code == -1)
        t_lastFolderCommandError = QStringLiteral("%1 cannot be started").arg(argv.value(0));
    else
        t_lastFolderCommandError = QStringLiteral("%1 failed with exit code %2").arg(argv.value(0)).arg(code);
    return false;
}

} // namespace

VUtils::Platform VUtils::defaultPlatform()
{
    Platform p;
    p.effectiveUid = [] { return static_cast<uint>(::geteuid()); };
    p.runAndWait = runAndWaitDefault;
    p.startDetached = startDetachedDefault;
    p.canCreateFileIn = canCreateFileInDefault;
    p.installedGamePaths = installedGamePathsDefault;
    p.procRoot = QStringLiteral("/proc");
    return p;
}

VUtils::Platform VUtils::platform()
{
    PlatformStore &store = platformStore();
    QMutexLocker locker(&store.mutex);
    return store.platform;
}

void VUtils::setPlatform(const Platform &platform)
{
    // The gaps are filled before the lock is taken. Each call replaces the whole record: a member
    // set by an earlier call is not kept, and an empty Platform brings all the defaults back.
    const Platform defaults = defaultPlatform();
    Platform p = platform;
    if (!p.effectiveUid)
        p.effectiveUid = defaults.effectiveUid;
    if (!p.runAndWait)
        p.runAndWait = defaults.runAndWait;
    if (!p.startDetached)
        p.startDetached = defaults.startDetached;
    if (!p.canCreateFileIn)
        p.canCreateFileIn = defaults.canCreateFileIn;
    if (!p.installedGamePaths)
        p.installedGamePaths = defaults.installedGamePaths;
    if (p.procRoot.isEmpty())
        p.procRoot = defaults.procRoot;
    PlatformStore &store = platformStore();
    QMutexLocker locker(&store.mutex);
    store.platform = p;
}

bool VUtils::IsElevated()
{
    return platform().effectiveUid() == 0;
}

QString VUtils::getFirstExistingDir(const QString &path)
{
    // Climbs with QFileInfo::path, which keeps the root of an absolute path.
    QString current = QDir::cleanPath(path);
    // With only /games present, "/games/a/b" climbs to "/games/a" and then "/games". A plain file
    // on the way is passed over too, since it is not a folder.
    while (!QFileInfo(current).isDir()) {
        const QString parent = QFileInfo(current).path();
        // The root is its own parent; without this test the loop would not end there.
        if (parent == current)
            break;
        current = parent;
    }
    return QDir::fromNativeSeparators(current);
}

bool VUtils::checkAccessToWrite(const QString &path)
{
    // For a folder that does not exist yet, the nearest existing ancestor decides, as that is
    // where it would be created.
    return platform().canCreateFileIn(getFirstExistingDir(path));
}

bool VUtils::haveRequiredAccess()
{
    if (!checkAccessToWrite(QDir::currentPath()))
        return false;
    const QStringList paths = platform().installedGamePaths();
    for (const QString &path : paths) {
        if (!checkAccessToWrite(path))
            return false;
    }
    return true;
}

qint64 VUtils::diskSpaceAvailable(const QString &path)
{
    // QStorageInfo needs an existing path to find the volume, hence the climb first.
    return QStorageInfo(getFirstExistingDir(path)).bytesAvailable();
}

qint64 VUtils::diskSpaceTotal(const QString &path)
{
    return QStorageInfo(getFirstExistingDir(path)).bytesTotal();
}

bool VUtils::isEnoughSpace(const QString &path, qint64 bytes)
{
    // The comparison is strict: with exactly 100 bytes free, a need of 100 counts as too much.
    return bytes < diskSpaceAvailable(path);
}

QString VUtils::getChangeACLString(const QString &path)
{
    return joinCommand(changeOwnerCommand(path));
}

QString VUtils::getMakeDirString(const QString &path)
{
    return joinCommand(makeDirCommand(path));
}

bool VUtils::changeACL(const QString &path)
{
    return runPrivileged(changeOwnerCommand(path));
}

bool VUtils::makeDirAndSetACL(const QString &path)
{
    // chown needs the folder to exist. When mkdir fails, chown is skipped and the stored reason
    // remains that of mkdir.
    return runPrivileged(makeDirCommand(path)) && changeACL(path);
}

QString VUtils::lastFolderCommandError()
{
    return t_lastFolderCommandError;
}

bool VUtils::executeInCmdAsAdministrator(const QString &command)
{
    const QStringList argv = QProcess::splitCommand(command);
    if (argv.isEmpty())
        return false;
    const int code = platform().runAndWait(elevatedCommand(argv));
    if (code != 0)
        qCWarning(lcVUtils) << "Command failed with code" << code << ":" << argv;
    return code == 0;
}

bool VUtils::runAsAdministrator(const QString &exe, const QString &args)
{
    if (exe.isEmpty())
        return false;
    // The program is added as one element, so spaces in its path do not split it; only args is
    // split. "/opt/my app/run" with -a "b c" gives three entries.
    const QStringList argv = QStringList{exe} + QProcess::splitCommand(args);
    const bool started = platform().startDetached(elevatedCommand(argv));
    if (!started)
        qCWarning(lcVUtils) << "Could not start" << argv;
    return started;
}

QStringList VUtils::elevatedCommand(const QStringList &argv)
{
    if (argv.isEmpty() || IsElevated())
        return argv;
    QString program = argv.first();
    // A bare name is looked up in PATH, so "chown" may become "/usr/bin/chown"; a name that is not
    // found is passed on as it is.
    if (!QFileInfo(program).isAbsolute()) {
        const QString found = QStandardPaths::findExecutable(program);
        if (!found.isEmpty())
            program = found;
    }
    return QStringList{tool(QStringLiteral("pkexec")), program} + argv.mid(1);
}

QString VUtils::joinCommand(const QStringList &argv)
{
    QStringList parts;
    parts.reserve(argv.size());
    for (const QString &arg : argv) {
        // An argument stays bare only if it is not empty and holds neither whitespace nor a quote.
        bool plain = !arg.isEmpty();
        for (const QChar c : arg) {
            if (c.isSpace() || c == QLatin1Char('"')) {
                plain = false;
                break;
            }
        }
        if (plain) {
            parts << arg;
        } else {
            QString quoted = arg;
            // splitCommand reads three quotes in a row as one literal quote, so the argument a "b
            // is written as "a """b".
            quoted.replace(QLatin1String("\""), QLatin1String("\"\"\""));
            parts << QLatin1Char('"') + quoted + QLatin1Char('"');
        }
    }
    return parts.join(QLatin1Char(' '));
}

QString VUtils::processesRunningInGameFolder(const QString &folder)
{
    if (folder.isEmpty())
        return {};
    const QFileInfo info(folder);
    // The exe links in the process table hold resolved paths, so the folder's own links must be
    // resolved before comparing.
    QString prefix = info.exists() ? info.canonicalFilePath() : absolute(folder);
    // The closing slash keeps "/games/a" from matching "/games/ab/run".
    if (!prefix.endsWith(QLatin1Char('/')))
        prefix += QLatin1Char('/');

    const QString procRoot = platform().procRoot;
    const QStringList entries = QDir(procRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    static const QLatin1String deleted(" (deleted)");
    QStringList found;
    for (const QString &entry : entries) {
        bool numeric = false;
        // Process folders have positive numbers as names; entries such as "self" or "sys" are
        // passed over.
        if (entry.toLongLong(&numeric) <= 0 || !numeric)
            continue;
        // Unreadable for processes of other users: those are skipped.
        QString exe = QFile::symLinkTarget(procRoot + QLatin1Char('/') + entry + QStringLiteral("/exe"));
        if (exe.isEmpty())
            continue;
        // Linux adds this ending to the link once the executable has been removed or replaced. The
        // existence test keeps a real file whose name happens to end that way.
        if (exe.endsWith(deleted) && !QFileInfo::exists(exe))
            exe.chop(deleted.size());
        if (exe.startsWith(prefix))
            found << exe;
    }
    return found.join(QStringLiteral("\r\n"));
}

quint32 VUtils::crc32_1byte(const void *data, int len, quint32 crc)
{
    // Also keeps a negative length from turning into a huge size_t in the cast below.
    if (len <= 0 || !data)
        return crc;
    return Crc32::compute(crc, static_cast<const uchar *>(data), static_cast<size_t>(len));
}

QString VUtils::verifyURL(const QString &url)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    if (url.isEmpty() || scheme.match(url).hasMatch())
        return url;
    int slashes = 0;
    while (slashes < url.size() && url.at(slashes) == QLatin1Char('/'))
        ++slashes;
    return QStringLiteral("http://") + url.mid(slashes);
}

QString VUtils::isolatedPath(const QString &path)
{
    return QChar(0x2066) + path + QChar(0x2069);
}

} // namespace VantelSDK
