#pragma once

#include "vantelcore_export.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace VantelSDK {

// Operating-system helpers of the launcher and the installation engine: elevation, write access,
// disk space, folder creation and rights, programs running in a game folder, CRC-32 and a URL
// fix-up. Only static operations; safe to call from any thread.
class VANTELCORE_EXPORT VUtils
{
    Q_GADGET

public:
    // What VUtils asks of the operating system. Tests replace single members, for example to see
    // the exact command lines or to make a folder read-only without touching the real one.
    struct Platform
    {
        // The effective user id; 0 means elevated.
        std::function<uint()> effectiveUid;
        // Runs argv[0] with the rest as its arguments and waits for it: the exit code, or -1 when
        // the program could not start or crashed. No shell is involved.
        std::function<int(const QStringList &argv)> runAndWait;
        // Starts argv[0] with the rest as its arguments without waiting: whether it started.
        std::function<bool(const QStringList &argv)> startDetached;
        // Whether a new file can be created in the (existing) folder.
        std::function<bool(const QString &folder)> canCreateFileIn;
        // The stored game folders (the settings store's getPathsForAllInstalledGames).
        std::function<QStringList()> installedGamePaths;
        // The process table.
        QString procRoot;
    };

    static Platform defaultPlatform();
    static Platform platform();
    // Members left empty fall back to the default.
    static void setPlatform(const Platform &platform);

    static bool IsElevated();
    Q_INVOKABLE static bool checkAccessToWrite(const QString &path);
    Q_INVOKABLE static bool haveRequiredAccess();
    static QString getFirstExistingDir(const QString &path);
    static qint64 diskSpaceAvailable(const QString &path);
    static qint64 diskSpaceTotal(const QString &path);
    static bool isEnoughSpace(const QString &path, qint64 bytes);

    // Text forms of the commands that changeACL and makeDirAndSetACL run, quoted so that
    // QProcess::splitCommand gives back the exact argument list. They are never handed to a shell.
    Q_INVOKABLE static QString getChangeACLString(const QString &path);
    Q_INVOKABLE static QString getMakeDirString(const QString &path);
    // Gives the current user the folder tree; true when the command succeeded.
    Q_INVOKABLE static bool changeACL(const QString &path);
    // Creates the folder with its parents, then gives it to the current user; true on success.
    Q_INVOKABLE static bool makeDirAndSetACL(const QString &path);
    // Why the calling thread's last changeACL or makeDirAndSetACL failed, for the user ("administrator
    // rights were not granted"); empty after a success.
    static QString lastFolderCommandError();
    // Runs the command line (split into program and arguments, no shell) elevated and waits:
    // true when it ended with code 0.
    Q_INVOKABLE static bool executeInCmdAsAdministrator(const QString &command);
    // Starts the program elevated without waiting: true when it started.
    Q_INVOKABLE static bool runAsAdministrator(const QString &exe, const QString &args = QString());

    // The executables of running processes inside the folder, separated by "\r\n".
    static QString processesRunningInGameFolder(const QString &folder);

    // Standard CRC-32 (zlib's), continued from crc; a negative or zero length returns crc.
    static quint32 crc32_1byte(const void *data, int len, quint32 crc);

    // The URL with a scheme: "http://" is put in front of a text that has none.
    static QString verifyURL(const QString &url);

    // A file or folder path as a sentence shows it: isolated and read left to right (U+2066 ...
    // U+2069), so that a right-to-left translation keeps it whole and in order.
    static QString isolatedPath(const QString &path);

    // argv as it must run to be elevated: unchanged when the process is elevated, else behind
    // pkexec (which needs the program's absolute path).
    static QStringList elevatedCommand(const QStringList &argv);
    // The inverse of QProcess::splitCommand.
    static QString joinCommand(const QStringList &argv);

private:
    VUtils() = default;
};

} // namespace VantelSDK
