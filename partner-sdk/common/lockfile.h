#pragma once

#include <string>

namespace PelkoZivivodeSDK {

// An exclusive lock on a shared file, held through "<file>.lock" in the format of QLockFile (pid,
// program name and host name on three lines), so that programs that use QSettings on the same file
// respect it. A lock left by a process that is gone, or older than 30 s, is taken over.
class LockFile
{
public:
    explicit LockFile(std::string path);
    ~LockFile();
    LockFile(const LockFile &) = delete;
    LockFile &operator=(const LockFile &) = delete;

    // Waits up to `timeoutMs` for the lock.
    bool lock(int timeoutMs = 5000);
    void unlock();

private:
    bool tryTakeOverStale();

    std::string m_path;
    bool m_locked = false;
};

} // namespace PelkoZivivodeSDK
