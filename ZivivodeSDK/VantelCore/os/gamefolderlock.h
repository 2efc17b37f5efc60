#pragma once

#include "vantelcore_export.h"

#include <QString>

namespace VantelSDK {

// A claim on a game folder that holds across processes: an exclusive flock() on the folder itself.
// A launcher holds it while it changes the folder (a transaction, the put-back of one that did not
// end, an uninstall), so that no other launcher touches a folder one is working on; the kernel lets
// go of it when its process ends, however it ends. Inside one process the claim is shared: every
// lock object of the process on the same folder takes it (the process's own work on a folder is
// ordered by its own means). Any thread.
//
// Where the folder's file system refuses the lock (a network file system without its lock
// service), the claim is a lock of the launcher's own instead (isOwnLock(), FolderLockFile): in the
// computer's shared lock folder it keeps the launchers of every user of this computer apart; where
// that folder is not usable, only this user's (ownLockReach()). It never keeps out a launcher of
// another computer sharing the folder (ownLockNote() says what it covers).
//
// The folder is opened once (openFolder): a game folder that is itself a symbolic link is resolved
// to its target first, so that the lock and every write made below the descriptor reach the same
// folder, whatever is renamed or linked in its place afterwards.
class VANTELCORE_EXPORT GameFolderLock
{
public:
    enum class State {
        Unlocked,
        Locked,
        Busy, // another process holds the folder
        Failed, // the folder cannot be opened (missing, not a folder)
        Unsupported, // its file system refuses the lock, and the launcher's own lock cannot be taken
    };

    // Which launchers the launcher's own lock keeps out.
    enum class Reach {
        None, // not held by the launcher's own lock
        Computer, // every user's launchers on this computer
        User, // only this user's launchers
    };

    GameFolderLock() = default;
    ~GameFolderLock();
    GameFolderLock(const GameFolderLock &) = delete;
    GameFolderLock &operator=(const GameFolderLock &) = delete;

    // Opens the game folder as a transaction works on it: a folder that is itself a link is resolved
    // once, then opened without following a link. The descriptor (the caller closes it), or -1 with
    // errno set and `error` saying why.
    static int openFolder(const QString &gameFolder, QString *error = nullptr);

    // Tries to take the folder without waiting; errorString() says why it could not.
    State tryLock(const QString &gameFolder);
    // The same for the folder open at `folderFd` (named `gameFolder` in messages): the lock is on
    // that very folder.
    State tryLock(int folderFd, const QString &gameFolder);
    void unlock();
    bool isLocked() const { return m_key != nullptr; }
    // Locked by the launcher's own lock only; errorString() then says why the folder's was refused.
    bool isOwnLock() const { return m_reach != Reach::None; }
    Reach ownLockReach() const { return m_reach; }
    QString errorString() const { return m_error; }

    // Whether a lock of this process has held `gameFolder` (as named to tryLock) by the launcher's
    // own lock since the process started: the player is to hear what that lock does not cover.
    static bool wasHeldByOwnLock(const QString &gameFolder);
    // The narrowest reach with which the launcher's own lock has held `gameFolder` since the process
    // started (User once it held it for this user's launchers only).
    static Reach ownLockReachOf(const QString &gameFolder);
    // What the launcher's own lock on `gameFolder` does not cover (for the log).
    static QString ownLockNote(const QString &gameFolder);

private:
    void *m_key = nullptr; // the process-wide entry of the folder
    QString m_error;
    Reach m_reach = Reach::None;
};

} // namespace VantelSDK
