#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <sys/types.h>
#include <thread>

namespace PelkoZivivodeSDK {

// The two threads that watch an attached platform client: the heartbeat (a request about every
// two seconds) and the process watcher (the client's process through a pidfd, looked at every
// 100 ms). Both report through one function; `stop` ends and joins them within moments, also in
// the middle of an exchange.
class PlatformMonitor
{
public:
    // Runs one heartbeat exchange; `cancelFd` becomes readable when the monitor stops.
    using Heartbeat = std::function<int32_t(int cancelFd)>;
    // Told 0 (alive), 1 (the process ended, once) or 2 (heartbeat failed). `stillRunning` is false
    // once the monitor was stopped, so a report that raced a stop can be dropped.
    using Report = std::function<void(int32_t status, const std::function<bool()> &stillRunning)>;

    static constexpr int kHeartbeatIntervalMs = 2000;
    static constexpr int kWatchIntervalMs = 100;

    PlatformMonitor() = default;
    ~PlatformMonitor();
    PlatformMonitor(const PlatformMonitor &) = delete;
    PlatformMonitor &operator=(const PlatformMonitor &) = delete;

    // Stops a running pair, then starts a new one. 0, or 20001 when the heartbeat thread cannot
    // start (a watcher that cannot start is only logged).
    int32_t start(pid_t platformPid, Heartbeat heartbeat, Report report);
    void stop();
    bool isRunning() const;

private:
    struct Control;

    mutable std::mutex m_mutex;
    std::shared_ptr<Control> m_control;
    std::thread m_heartbeat;
    std::thread m_watcher;
};

} // namespace PelkoZivivodeSDK
