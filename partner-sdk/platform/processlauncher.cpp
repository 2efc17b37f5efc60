/*
 * Starts a child through posix_spawn with a clean signal state and no descriptors above the
 * standard streams, and collects its exit status later. After a successful start the caller owns
 * the pid and must have it reaped once, either by reapLater or by polling childEnded.
 */
#include "processlauncher.h"

#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <system_error>
#include <sys/wait.h>
#include <thread>

extern char **environ;

namespace PelkoZivivodeSDK {
namespace ProcessLauncher {

pid_t start(const std::vector<std::string> &argv, std::string *error, bool searchPath, Streams streams)
{
    if (argv.empty() || argv[0].empty()) {
        if (error)
            *error = "no program";
        return -1;
    }
    std::vector<char *> args;
    // The pointers borrow the strings in argv, which must stay unchanged until the spawn call
    // returns. The list has to end in a null pointer.
    for (const std::string &a : argv)
        args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    if (streams.in >= 0)
        posix_spawn_file_actions_adddup2(&actions, streams.in, 0);
    if (streams.out >= 0)
        posix_spawn_file_actions_adddup2(&actions, streams.out, 1);
    // File actions run in the order added. Closing from 3 upwards before the dup2 steps would
    // close the very descriptors they copy.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    // Blocked and ignored signals survive exec, so without the mask and default settings the child
    // would inherit the host's.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGTERM);
    sigaddset(&defaults, SIGCHLD);
    posix_spawnattr_setsigdefault(&attributes, &defaults);

    pid_t pid = -1;
    const int rc = searchPath ? posix_spawnp(&pid, args[0], &actions, &attributes, args.data(), environ)
                              : posix_spawn(&pid, args[0], &actions, &attributes, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // posix_spawn returns the error number itself, so rc and not errno goes to strerror.
    if (rc != 0) {
        if (error)
            *error = argv[0] + ": " + std::strerror(rc);
        return -1;
    }
    return pid;
}

void reapLater(pid_t pid)
{
    if (pid <= 0)
        return;
    try {
        std::thread([pid] {
            int status = 0;
            // An ended child stays a zombie until waited for. A signal can interrupt the wait,
            // which is then repeated.
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    } catch (const std::system_error &) {
    }
}

bool childEnded(pid_t pid)
{
    int status = 0;
    const pid_t r = ::waitpid(pid, &status, WNOHANG);
    // 0 means still running. ECHILD means there is no such child left to wait for, for instance
    // because it was already reaped, and counts as ended.
    return r == pid || (r < 0 && errno == ECHILD);
}

} // namespace ProcessLauncher
} // namespace PelkoZivivodeSDK
