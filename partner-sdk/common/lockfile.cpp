/*
 * Claims a shared path by creating a lock file that must not exist yet, so the file system decides
 * which process wins. When the file is already there, lock() asks tryTakeOverStale() whether its
 * holder is gone, and otherwise sleeps and retries until the deadline. m_locked records a
 * successful claim, and unlock(), which the destructor also runs, removes the file only when it is
 * set.
 */
#include "lockfile.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <time.h>
#include <unistd.h>

#include "fileutil.h"

namespace PelkoZivivodeSDK {

namespace {
constexpr int kStaleSeconds = 30;
}

LockFile::LockFile(std::string path)
    : m_path(std::move(path))
{
}

LockFile::~LockFile()
{
    unlock();
}

bool LockFile::lock(int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // O_EXCL makes the open fail with EEXIST when the file exists, so testing and claiming are
        // one atomic step.
        const int fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            char host[256] = {};
            ::gethostname(host, sizeof host - 1);
            const std::string contents = std::to_string(::getpid()) + '\n'
                + FileUtil::baseName(FileUtil::executablePath()) + '\n' + host + '\n';
            const ssize_t n = ::write(fd, contents.data(), contents.size());
            ::close(fd);
            // A half-written file would look like a held lock to others, so it is removed and the
            // call fails at once.
            if (n != ssize_t(contents.size())) {
                ::unlink(m_path.c_str());
                return false;
            }
            m_locked = true;
            return true;
        }
        if (errno != EEXIST)
            return false;
        if (tryTakeOverStale())
            continue;
        // Checked after an attempt, so a timeout of 0 still tries once.
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

bool LockFile::tryTakeOverStale()
{
    std::string contents;
    struct stat st {};
    if (::stat(m_path.c_str(), &st) != 0)
        return errno == ENOENT; // gone meanwhile: try again
    bool stale = ::time(nullptr) - st.st_mtime > kStaleSeconds;
    if (!stale && FileUtil::readFile(m_path, contents)) {
        char host[256] = {};
        ::gethostname(host, sizeof host - 1);
        const std::size_t first = contents.find('\n');
        // For "412\napp\nbox\n" the host is the text between the second and third newline, "box".
        // With fewer newlines the host stays empty and counts as this machine.
        const std::size_t second = first == std::string::npos ? first : contents.find('\n', first + 1);
        const std::size_t third = second == std::string::npos ? second : contents.find('\n', second + 1);
        const long pid = std::strtol(contents.c_str(), nullptr, 10);
        const std::string lockHost = third == std::string::npos ? std::string() : contents.substr(second + 1, third - second - 1);
        // A pid means something only on its own host. Signal 0 just probes, and only ESRCH proves
        // the process gone: EPERM means it runs under another user.
        if (pid > 0 && (lockHost.empty() || lockHost == host))
            stale = ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
    }
    if (!stale)
        return false;
    // ENOENT is as good as success, since the path is free; lock() must still win the exclusive
    // open.
    return ::unlink(m_path.c_str()) == 0 || errno == ENOENT;
}

void LockFile::unlock()
{
    if (!m_locked)
        return;
    ::unlink(m_path.c_str());
    m_locked = false;
}

} // namespace PelkoZivivodeSDK
