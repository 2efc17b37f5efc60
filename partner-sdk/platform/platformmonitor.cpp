/*
 * Watches one attached client from two threads that share a stop signal. start() makes a fresh
 * Control for the pair; the watcher polls the process and reports 1 when it ends or 0 after a
 * quiet interval, while the heartbeat thread runs the caller's exchange and reports 0 or 2. stop()
 * raises the signal, takes the threads out of the object and then joins or detaches them. The
 * thread bodies hold the Control and copies of the callbacks, not the PlatformMonitor itself.
 */
#include "platformmonitor.h"

#include "common/sdklog.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/syscall.h>
#include <system_error>
#include <unistd.h>

namespace PelkoZivivodeSDK {

namespace {

constexpr const char *kArea = "monitor";

// A pidfd becomes readable when its process ends, so poll can wait for that and for a cancel at
// once. Returns -1 with errno set on failure; ESRCH means that no such process exists.
int openPidfd(pid_t pid)
{
    return int(::syscall(SYS_pidfd_open, pid, 0));
}

} // namespace

// The stop signal of one pair of threads. It is shared, so the descriptor is closed only when the
// last holder lets go, and a detached thread never polls a number that has been reused.
struct PlatformMonitor::Control
{
    std::atomic<bool> stopped {false};
    int cancelFd = -1;
    std::mutex mutex;
    std::condition_variable wake;

    Control() : cancelFd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}
    ~Control()
    {
        if (cancelFd >= 0)
            ::close(cancelFd);
    }
    void stop()
    {
        {
            // The flag changes under the mutex so that the heartbeat thread cannot miss the
            // wake-up between testing the flag and going to sleep.
            std::lock_guard<std::mutex> lock(mutex);
            stopped = true;
        }
        wake.notify_all();
        if (cancelFd >= 0) {
            // Nobody reads the counter back, so after this write the descriptor stays readable for
            // each later poll, in the watcher and in an exchange that was given it.
            const uint64_t one = 1;
            (void)!::write(cancelFd, &one, sizeof one);
        }
    }
};

PlatformMonitor::~PlatformMonitor()
{
    // Destroying a std::thread that is still joinable would terminate the process.
    stop();
}

int32_t PlatformMonitor::start(pid_t platformPid, Heartbeat heartbeat, Report report)
{
    // The old pair must be gone first: assigning to a joinable std::thread terminates the process.
    stop();
    std::lock_guard<std::mutex> lock(m_mutex);
    auto control = std::make_shared<Control>();
    auto running = [control] { return !control->stopped.load(); };

    // Opened here, not on the watcher thread: a process that ends before that thread runs is still
    // seen to end. One that has ended already has ended for the watcher too.
    const int pidfd = openPidfd(platformPid);
    const bool alreadyEnded = pidfd < 0 && errno == ESRCH;
    if (pidfd < 0 && !alreadyEnded)
        SdkLog::write(kArea, "cannot watch the platform process " + std::to_string(platformPid) + ": "
                                 + std::strerror(errno));
    try {
        m_watcher = std::thread([control, platformPid, pidfd, alreadyEnded, report, running] {
            if (alreadyEnded) {
                SdkLog::write(kArea, "the platform process " + std::to_string(platformPid) + " has ended");
                report(1, running);
                return;
            }
            if (pidfd < 0)
                return;
            while (!control->stopped) {
                pollfd fds[2] = {{pidfd, POLLIN, 0}, {control->cancelFd, POLLIN, 0}};
                const int n = ::poll(fds, 2, kWatchIntervalMs);
                if (n < 0 && errno == EINTR)
                    continue;
                if (n < 0 || (fds[1].revents & POLLIN))
                    break;
                if (fds[0].revents & POLLIN) {
                    SdkLog::write(kArea, "the platform process " + std::to_string(platformPid) + " has ended");
                    report(1, running);
                    break; // told once; nothing more to watch
                }
                if (n == 0)
                    report(0, running);
            }
            ::close(pidfd);
        });
    } catch (const std::system_error &e) {
        SdkLog::write(kArea, std::string("no watcher thread: ") + e.what());
        if (pidfd >= 0)
            ::close(pidfd);
    }

    try {
        m_heartbeat = std::thread([control, heartbeat, report, running] {
            // The wait comes first, so the first exchange runs one interval after the start, not
            // at once.
            while (!control->stopped) {
                {
                    std::unique_lock<std::mutex> wait(control->mutex);
                    if (control->wake.wait_for(wait, std::chrono::milliseconds(kHeartbeatIntervalMs),
                                               [&] { return control->stopped.load(); }))
                        break;
                }
                const int32_t code = heartbeat(control->cancelFd);
                // An exchange cut short by the stop may return an error; without this check it
                // would be reported as a failed heartbeat.
                if (control->stopped)
                    break;
                if (code != 0)
                    SdkLog::write(kArea, "heartbeat failed with " + std::to_string(code));
                report(code == 0 ? 0 : 2, running);
            }
        });
    } catch (const std::system_error &e) {
        SdkLog::write(kArea, std::string("no heartbeat thread: ") + e.what());
        // Stored although the call fails: the watcher may already run, and stop() can end it only
        // through this control.
        m_control = control;
        return 20001;
    }
    m_control = control;
    return 0;
}

void PlatformMonitor::stop()
{
    // Moved out under the lock but joined after its release, because a report that calls
    // isRunning() or stop() needs m_mutex and could not finish otherwise. A second stop() finds no
    // control and no joinable thread, and does nothing.
    std::thread heartbeat;
    std::thread watcher;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_control)
            m_control->stop();
        m_control.reset();
        heartbeat = std::move(m_heartbeat);
        watcher = std::move(m_watcher);
    }
    // A report that stops the monitor runs on one of its threads, which cannot join itself; the
    // other waits for the report's lock, so neither is joined then. Both hold their own control.
    const auto self = std::this_thread::get_id();
    const bool fromInside = heartbeat.get_id() == self || watcher.get_id() == self;
    for (std::thread *t : {&heartbeat, &watcher}) {
        if (!t->joinable())
            continue;
        if (fromInside)
            t->detach();
        else
            t->join();
    }
}

bool PlatformMonitor::isRunning() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_control && !m_control->stopped;
}

} // namespace PelkoZivivodeSDK
