/*
 * Carries one request and one reply between the game and the platform client over a Unix socket in
 * the user's runtime folder. transact() checks the folder and the socket file, connects within a
 * budget of steps, checks who is at the other end, and only then sends. Each call opens its own
 * connection and closes it on return. The waits also watch cancelFd, so a stopping monitor can
 * break off an exchange. Results are 0, 4 for a failed or cancelled exchange, 5 for no client and
 * 6 for a refusal.
 */
#include "platformpipe.h"

#include "common/sdklog.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace PelkoZivivodeSDK {

namespace {

constexpr const char *kArea = "pipe";

// Owns the connected descriptor and closes it on each later return of transact. Copying is deleted
// because two owners would close the same number twice.
class Fd
{
public:
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

enum class Wait { Ready, TimedOut, Cancelled, Error };

// Waits for `events` on `fd`, or for `cancelFd` to become readable.
Wait waitFor(int fd, short events, int timeoutMs, int cancelFd)
{
    // A fixed deadline keeps the total near timeoutMs however often a signal interrupts poll:
    // interrupted after 500 of 2000 ms, the next poll gets about 1500.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        pollfd fds[2] = {{fd, events, 0}, {cancelFd, POLLIN, 0}};
        const int left = int(std::chrono::duration_cast<std::chrono::milliseconds>(
                                 deadline - std::chrono::steady_clock::now()).count());
        const int n = ::poll(fds, cancelFd >= 0 ? 2 : 1, std::max(0, left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Wait::Error;
        // Tested before the socket, so a cancel wins when both are ready.
        if (cancelFd >= 0 && (fds[1].revents & POLLIN))
            return Wait::Cancelled;
        // Hang-up and error events count as ready too, since poll sets them unasked; the send or
        // recv that follows then finds out what happened.
        if (n > 0 && fds[0].revents)
            return Wait::Ready;
        if (left <= 0)
            return Wait::TimedOut;
    }
}

// Returns false once cancelFd is readable, as poll gives 0 only when the time ran out. With a
// negative cancelFd it is a plain sleep.
bool sleepCancellable(int ms, int cancelFd)
{
    if (cancelFd < 0) {
        ::usleep(useconds_t(ms) * 1000);
        return true;
    }
    pollfd fd = {cancelFd, POLLIN, 0};
    return ::poll(&fd, 1, ms) == 0;
}

enum class Connect { Connected, Absent, Busy, Denied, Failed };

// Sorts errno by what transact does next: Absent and Busy use up a step of the budget and are
// tried again, while Denied ends the call with 6 and Failed with 4.
Connect tryConnect(int fd, const sockaddr_un &address)
{
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0)
        return Connect::Connected;
    switch (errno) {
    case ENOENT:
    case ECONNREFUSED: // a socket file that nobody serves
        return Connect::Absent;
    case EAGAIN:
    case EINPROGRESS:
        return Connect::Busy;
    case EACCES:
    case EPERM:
        return Connect::Denied;
    default:
        return Connect::Failed;
    }
}

} // namespace

// Returns an empty string on failure. `denied` tells a folder that exists but is not private from
// one that is missing, which transact turns into 6 or 5. Both pointers may be null.
std::string PlatformPipe::runtimeDir(std::string *error, bool *denied)
{
    if (denied)
        *denied = false;
    const uid_t uid = ::geteuid();
    const char *env = std::getenv("XDG_RUNTIME_DIR");
    // A relative XDG_RUNTIME_DIR is ignored like an unset one; user 1000 then gets /run/user/1000.
    const std::string dir = env && *env == '/' ? std::string(env) : "/run/user/" + std::to_string(uid);
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        if (error)
            *error = "no runtime folder " + dir;
        return std::string();
    }
    // The mask 077 covers the rights of group and others: mode 0700 passes, while 0750 leaves 050
    // and is refused.
    if (st.st_uid != uid || (st.st_mode & 077) != 0) {
        if (error)
            *error = "runtime folder " + dir + " is not private to this user";
        if (denied)
            *denied = true;
        return std::string();
    }
    return dir;
}

std::string PlatformPipe::socketPath(std::string *error, bool *denied)
{
    const std::string dir = runtimeDir(error, denied);
    return dir.empty() ? dir : dir + '/' + kSocketName;
}

int32_t PlatformPipe::transact(const uint8_t *request, std::size_t length, uint8_t (&reply)[kReplyBufferSize],
                               std::size_t &replyLength, int cancelFd)
{
    std::memset(reply, 0, sizeof reply);
    replyLength = 0;

    std::string error;
    bool denied = false;
    const std::string path = socketPath(&error, &denied);
    if (path.empty()) {
        SdkLog::write(kArea, error);
        return denied ? 6 : 5;
    }
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // Leaves room for the closing zero byte: with Linux's 108-byte sun_path, 107 characters fit
    // and 108 are refused. The copy below omits that byte, as the structure is already zeroed.
    if (path.size() >= sizeof address.sun_path) {
        SdkLog::write(kArea, "socket path too long: " + path);
        return 5;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size());

    const uid_t uid = ::geteuid();
    // Counts steps used, not measured time: each round that ends Absent or Busy adds kOpenStepMs,
    // whatever it really took.
    int waited = 0;
    int connected = -1;
    while (connected < 0) {
        if (waited >= kOpenBudgetMs) {
            SdkLog::write(kArea, "no platform client at " + path);
            return 5;
        }
        struct stat st {};
        // lstat does not follow a symbolic link, so a link at this path is refused as well. A
        // failing lstat is passed over; connect then reports the missing file as Absent.
        if (::lstat(path.c_str(), &st) == 0 && (!S_ISSOCK(st.st_mode) || st.st_uid != uid)) {
            SdkLog::write(kArea, path + " is not this user's socket; refused");
            return 6;
        }
        const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0) {
            SdkLog::write(kArea, std::string("socket: ") + std::strerror(errno));
            return 4;
        }
        Connect result = tryConnect(fd, address);
        if (result == Connect::Busy) {
            // Every listener slot is taken: retry for one step.
            const auto stepEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(kOpenStepMs);
            while (result == Connect::Busy && std::chrono::steady_clock::now() < stepEnd) {
                if (!sleepCancellable(20, cancelFd)) {
                    ::close(fd);
                    return 4;
                }
                result = tryConnect(fd, address);
            }
        }
        switch (result) {
        case Connect::Connected:
            connected = fd;
            // Continues the while loop, not the switch; `connected` is now set, so the loop ends.
            continue;
        case Connect::Denied:
            ::close(fd);
            SdkLog::write(kArea, "access to " + path + " denied");
            return 6;
        case Connect::Failed:
            SdkLog::write(kArea, std::string("connect: ") + std::strerror(errno));
            ::close(fd);
            return 4;
        case Connect::Absent:
        case Connect::Busy:
            ::close(fd);
            waited += kOpenStepMs;
            continue;
        }
    }
    Fd socket(connected);

    // The file check above looks at the path, this one at the process behind the connection. It
    // comes before the send, so a peer of another user never receives the request.
    ucred peer {};
    socklen_t peerLength = sizeof peer;
    if (::getsockopt(socket.get(), SOL_SOCKET, SO_PEERCRED, &peer, &peerLength) != 0 || peer.uid != uid) {
        SdkLog::write(kArea, "the peer at " + path + " runs as uid " + std::to_string(peer.uid) + ", not "
                                 + std::to_string(uid) + "; refused");
        return 6;
    }

    // The message is a copy with one zero byte added: a request of 10 bytes goes out as 11.
    std::vector<uint8_t> message(request, request + length);
    message.push_back(0);
    for (;;) {
        const Wait w = waitFor(socket.get(), POLLOUT, kIoTimeoutMs, cancelFd);
        if (w != Wait::Ready) {
            SdkLog::write(kArea, w == Wait::Cancelled ? "request cancelled" : "request not taken within 2000 ms");
            return 4;
        }
        // MSG_NOSIGNAL turns a closed peer into an EPIPE error; otherwise SIGPIPE could end the
        // host game.
        const ssize_t n = ::send(socket.get(), message.data(), message.size(), MSG_NOSIGNAL);
        if (n == ssize_t(message.size()))
            break;
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        SdkLog::write(kArea, std::string("send: ") + (n < 0 ? std::strerror(errno) : "short write"));
        return 4;
    }

    for (;;) {
        const Wait w = waitFor(socket.get(), POLLIN, kIoTimeoutMs, cancelFd);
        if (w != Wait::Ready) {
            SdkLog::write(kArea, w == Wait::Cancelled ? "reply wait cancelled" : "no reply within 2000 ms");
            return 4;
        }
        // SOCK_SEQPACKET keeps message borders, so one recv takes the whole reply. MSG_TRUNC makes
        // it return the full length even when the buffer is smaller, which is how a cut reply is
        // noticed.
        const ssize_t n = ::recv(socket.get(), reply, sizeof reply, MSG_TRUNC);
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (n <= 0) {
            SdkLog::write(kArea, n == 0 ? "the platform client closed without a reply"
                                        : std::string("recv: ") + std::strerror(errno));
            return 4;
        }
        if (std::size_t(n) > sizeof reply)
            SdkLog::write(kArea, "reply of " + std::to_string(n) + " bytes cut to " + std::to_string(sizeof reply));
        // Limited to what was really stored. A shorter reply is followed by zeros from the memset
        // at the top; one that fills the buffer has no zero after it.
        replyLength = std::min(std::size_t(n), sizeof reply);
        return 0;
    }
}

} // namespace PelkoZivivodeSDK
