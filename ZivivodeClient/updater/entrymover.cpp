#include "entrymover.h"

#include "updatelog.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <thread>

namespace {

constexpr auto RetryInterval = std::chrono::milliseconds(100);

// Failures that no wait can mend.
bool isPermanent(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
    case EISDIR:
    case EINVAL:
    case ENAMETOOLONG:
    case ELOOP:
    case EROFS:
        return true;
    default:
        return false;
    }
}

} // namespace

EntryMover::EntryMover(UpdateLog &log)
    : m_log(log)
{
}

bool EntryMover::move(const std::filesystem::path &from, const std::filesystem::path &to, Deadline deadline,
                      const std::string &retryText, std::string *error)
{
    int attempts = 0;
    for (;;) {
        ++attempts;
        const int injected = m_fault ? m_fault(from) : 0;
        if (injected == 0 && std::rename(from.c_str(), to.c_str()) == 0) {
            if (attempts > 1)
                m_log.line("   Moved after " + std::to_string(attempts) + " attempts.");
            return true;
        }
        const int code = injected != 0 ? injected : errno;
        if (code == EXDEV)
            return copyThenRemove(from, to, error);
        *error = std::strerror(code);
        if (isPermanent(code) || std::chrono::steady_clock::now() >= deadline) {
            m_log.line("   Gave up after " + std::to_string(attempts) + " attempts: " + *error);
            return false;
        }
        if (attempts == 1)
            m_log.line(retryText + " (" + *error + ")");
        std::this_thread::sleep_for(RetryInterval);
    }
}

bool EntryMover::copyThenRemove(const std::filesystem::path &from, const std::filesystem::path &to, std::string *error)
{
    namespace fs = std::filesystem;
    std::error_code code;
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks, code);
    if (code) {
        *error = code.message();
        fs::remove_all(to, code);
        return false;
    }
    fs::remove_all(from, code);
    if (code)
        m_log.line("   Copied, but can't remove " + from.string() + ": " + code.message());
    return true;
}
