#pragma once

#include "vantelcore_export.h"

#include <QString>

namespace VantelSDK {

// An exclusive lock on a file that belongs to this process alone: a POSIX record lock, which the
// kernel lets go when the process ends. A flock() (QLockFile's) stays held by every process that
// shares the descriptor, such as a child forked at the very moment the launcher crashed or was
// killed, which may never execute its program: the next launcher would find the lock held for ever.
//
// The process must open the lock file through this class only: closing any other descriptor of
// that file would let the lock go. A second ProcessLock of the same path in this process finds it
// Busy, as another process would. Not thread-safe per object.
class VANTELCORE_EXPORT ProcessLock
{
public:
    enum class Result { Taken, Busy, Failed };

    explicit ProcessLock(const QString &path);
    ~ProcessLock();
    ProcessLock(const ProcessLock &) = delete;
    ProcessLock &operator=(const ProcessLock &) = delete;

    // Takes the lock without waiting, creating the file (mode 0600) when missing.
    Result tryLock();
    void unlock();
    bool isLocked() const { return m_fd >= 0; }

    // The process that holds the lock now (this one's own id when it is held here), or 0 when
    // nobody holds it or the holder cannot be told.
    qint64 holder() const;

    QString path() const { return m_path; }
    QString errorString() const { return m_error; }

private:
    QString m_path;
    QString m_error;
    int m_fd = -1;
};

} // namespace VantelSDK
