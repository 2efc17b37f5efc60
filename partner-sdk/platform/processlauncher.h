#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace PelkoZivivodeSDK {

// Starts programs with an argument list (no shell), in a session of their own, with only the
// standard streams inherited.
namespace ProcessLauncher {

struct Streams
{
    int in = -1;  // -1: inherited
    int out = -1;
};

// The child's pid, or -1 with `error` set. `searchPath`: look the program up in PATH.
pid_t start(const std::vector<std::string> &argv, std::string *error = nullptr, bool searchPath = false,
            Streams streams = Streams());

// Reaps the child on a thread of its own once it ends.
void reapLater(pid_t pid);

// Waits up to `timeoutMs` until `ready()` is true or the child has ended (then reaped). Returns
// true when ready.
template <typename Ready>
bool waitUntil(pid_t pid, int timeoutMs, Ready ready);

bool childEnded(pid_t pid);

} // namespace ProcessLauncher
} // namespace PelkoZivivodeSDK

#include <chrono>
#include <thread>

template <typename Ready>
bool PelkoZivivodeSDK::ProcessLauncher::waitUntil(pid_t pid, int timeoutMs, Ready ready)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (ready())
            return true;
        if (childEnded(pid) || std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}
