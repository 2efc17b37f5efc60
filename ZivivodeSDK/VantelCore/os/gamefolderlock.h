#pragma once

#include "vantelcore_export.h"

#include <QString>

namespace VantelSDK {

// A claim on a game folder that holds across processes: an exclusive flock() on a descriptor of the
// folder itself (opened without following a link). A launcher holds it while it changes the folder
// (a transaction, the put-back of one that did not end, an uninstall), so that no other launcher
// touches a folder one is working on; the kernel lets go of it when its process ends, however it
// ends. Inside one process the claim is shared: every lock object of the process on the same folder
// takes it (the process's own work on a folder is ordered by its own means). Any thread.
class VANTELCORE_EXPORT GameFolderLock
{
public:
    enum class State { Unlocked, Locked, Busy, Failed };

    GameFolderLock() = default;
    ~GameFolderLock();
    GameFolderLock(const GameFolderLock &) = delete;
    GameFolderLock &operator=(const GameFolderLock &) = delete;

    // Tries to take the folder without waiting: Locked, Busy when another process holds it, Failed
    // when the folder cannot be opened (missing, a link, not a folder); errorString() says why.
    State tryLock(const QString &gameFolder);
    void unlock();
    bool isLocked() const { return m_key != nullptr; }
    QString errorString() const { return m_error; }

private:
    void *m_key = nullptr; // the process-wide entry of the folder
    QString m_error;
};

} // namespace VantelSDK
