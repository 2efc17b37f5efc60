#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

class UpdateLog;

// Moves files and folders within the install, trying again every 100 ms while a failure may
// pass (a file in use, a permission being changed), up to a deadline.
class EntryMover
{
public:
    using Deadline = std::chrono::steady_clock::time_point;

    explicit EntryMover(UpdateLog &log);

    // Test seam: asked before each attempt to move an entry; a non-zero errno fails that attempt
    // as the system would.
    using Fault = std::function<int(const std::filesystem::path &from)>;
    void setFault(Fault fault) { m_fault = std::move(fault); }

    // Moves `from` to `to`, which must not exist. Across file systems the entry is copied, then
    // removed. On the first failed attempt `retryText` is written. False with `error` set when
    // the move did not succeed by `deadline` or cannot succeed.
    bool move(const std::filesystem::path &from, const std::filesystem::path &to, Deadline deadline,
              const std::string &retryText, std::string *error);

private:
    bool copyThenRemove(const std::filesystem::path &from, const std::filesystem::path &to, std::string *error);

    UpdateLog &m_log;
    Fault m_fault;
};
