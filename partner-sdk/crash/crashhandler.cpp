/*
 * Turns a fatal signal into a report file, offers that file to a local service over a Unix socket,
 * runs the host's callback and then lets the signal end the process. install() does the work that
 * allocates memory, such as building paths, and leaves the results in fixed buffers in g, where
 * onSignal() reads them. Within a crash, makeId() names the report, writeReport() stores it on
 * disk first, and handOver() sends it under one time limit, so a failed hand-over still leaves the
 * file. Code reached from onSignal() must keep to async-signal-safe calls: no heap, no locks, no
 * SdkLog.
 */
#include "crashhandler.h"

#include "common/fileutil.h"
#include "common/sdklog.h"
#include "platform/platformpipe.h"

#include "crashreport/fatalsignals.h"
#include "crashreport/reportwriter.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

namespace PelkoZivivodeSDK {

namespace {

using CrashReport::FatalSignals;
using CrashReport::ReportWriter;

constexpr std::size_t kPathCapacity = 4096;
constexpr std::size_t kIdLength = 36;
// Bounds the memory map's share of a report, since a process can have a very large number of
// mappings.
constexpr unsigned long long kMaxMapsBytes = 4ULL * 1024 * 1024;

// What the handler reads, prepared by install(): fixed buffers only.
struct State
{
    FatalSignals fatalSignals;
    std::atomic<CrashCallback> callback {nullptr};
    char folder[kPathCapacity] = {};  // ends with "/", empty: no folder
    // As large as sun_path, so handOver() can copy the whole array into the address.
    char service[sizeof(sockaddr_un::sun_path)] = {};
    char program[kPathCapacity] = {};
};

// Static storage, so the handler finds it without allocating; an empty string in a path field
// means that feature is off.
State g;
// Needed when the crash is a stack overflow, as the normal stack then has no room. It must hold
// the handler's large locals, among them a 4 KiB path and a 16 KiB chunk.
alignas(16) char g_altStack[128 * 1024];

void copyText(char *dst, std::size_t capacity, const std::string &src)
{
    // append() adds after the text already there, so the buffer must start empty.
    dst[0] = '\0';
    ReportWriter::append(dst, capacity, src.c_str());
}

long elapsedMs(const timespec &since)
{
    timespec now {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    // The nanosecond part may be negative and still sums correctly: from 1.9 s to 2.1 s gives 1000
    // - 800 = 200.
    return (now.tv_sec - since.tv_sec) * 1000 + (now.tv_nsec - since.tv_nsec) / 1000000;
}

// A new GUID in its text form, "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx".
void makeId(char (&id)[kIdLength + 1])
{
    unsigned char bytes[16] = {};
    if (::syscall(SYS_getrandom, bytes, sizeof bytes, 0) != long(sizeof bytes)) {
        // Unique enough within the machine: time, process and thread.
        timespec now {};
        ::clock_gettime(CLOCK_REALTIME, &now);
        const unsigned long long parts[2] = {static_cast<unsigned long long>(now.tv_sec) << 32 ^ static_cast<unsigned long long>(now.tv_nsec),
                                             static_cast<unsigned long long>(::getpid()) << 32 ^ static_cast<unsigned long long>(FatalSignals::currentThread())};
        std::memcpy(bytes, parts, sizeof bytes);
    }
    // Sets the version and variant bits of a random GUID: 0xAB becomes 0x4B in byte 6, and 0xFF
    // becomes 0xBF in byte 8.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    static const char hex[] = "0123456789abcdef";
    std::size_t at = 0;
    for (int i = 0; i < 16; ++i) {
        // Four dashes and 32 digits make the 36 characters of kIdLength.
        if (i == 4 || i == 6 || i == 8 || i == 10)
            id[at++] = '-';
        id[at++] = hex[bytes[i] >> 4];
        id[at++] = hex[bytes[i] & 0xF];
    }
    id[at] = '\0';
}

bool writeReport(const char *path, const char *id, int signal, const siginfo_t *info, const void *context)
{
    ReportWriter out;
    if (!out.open(path))
        return false;
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    out.text("id: ").text(id).text("\n");
    out.text("prod: CrashTestApp\n");
    out.text("ver: 1.0\n");
    out.text("program: ").text(g.program).text("\n");
    out.text("pid: ").number(static_cast<unsigned long long>(::getpid())).text("\n");
    out.text("thread: ").number(static_cast<unsigned long long>(FatalSignals::currentThread())).text("\n");
    out.text("time: ").number(static_cast<unsigned long long>(now.tv_sec)).text("\n");
    FatalSignals::describe(out, signal, info, context);
    out.text("backtrace:\n");
    FatalSignals::writeBacktrace(out);
    out.text("maps:\n");
    // The copy below writes straight to the descriptor, so buffered text has to go out first to
    // keep the order.
    out.flush();
    ReportWriter::copyFileTailTo("/proc/self/maps", out.fd(), kMaxMapsBytes);
    out.close();
    return true;
}

// Waits for `events` on `fd` until `kServiceWaitMs` after `start`.
bool waitFor(int fd, short events, const timespec &start)
{
    for (;;) {
        // Recomputed on each pass, so interruptions do not stretch the limit: 1500 ms after start,
        // poll() gets at most 500.
        const long left = CrashHandler::kServiceWaitMs - elapsedMs(start);
        if (left <= 0)
            return false;
        pollfd p = {fd, events, 0};
        const int n = ::poll(&p, 1, static_cast<int>(left));
        if (n < 0 && errno == EINTR)
            continue;
        // An error or hang-up without the wanted event counts as failure.
        return n > 0 && (p.revents & events);
    }
}

bool sendAll(int fd, const char *data, std::size_t size, const timespec &start)
{
    while (size > 0) {
        if (!waitFor(fd, POLLOUT, start))
            return false;
        // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE inside the
        // handler. A partial send is normal, and the loop goes on with the rest.
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Hands the report to the crash service; true once the service said it stored it.
bool handOver(const char *path)
{
    if (g.service[0] == '\0')
        return false;
    const uid_t uid = ::geteuid();
    struct stat socketFile {};
    // lstat() does not follow a symbolic link, so the path itself must be a socket, owned by this
    // user.
    if (::lstat(g.service, &socketFile) != 0 || !S_ISSOCK(socketFile.st_mode) || socketFile.st_uid != uid)
        return false;
    const int report = ::open(path, O_RDONLY | O_CLOEXEC);
    if (report < 0)
        return false;
    struct stat reportFile {};
    // Non-blocking, so waiting happens in waitFor() and counts against the limit; a connect that
    // cannot finish at once fails, and the report stays on disk.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    bool accepted = false;
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, g.service, sizeof g.service);
    ucred peer {};
    socklen_t peerLength = sizeof peer;
    // One start time for both sending and answer, so the two together share kServiceWaitMs.
    timespec start {};
    ::clock_gettime(CLOCK_MONOTONIC, &start);
    // SO_PEERCRED tells which user is at the other end, which the owner of the socket file alone
    // does not show. Nothing is sent before this matches.
    if (fd >= 0 && ::fstat(report, &reportFile) == 0
        && ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0
        && ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &peerLength) == 0 && peer.uid == uid) {
        char header[64] = "PELKO-CRASH-REPORT 1 ";
        // A report of 5120 bytes gets the header "PELKO-CRASH-REPORT 1 5120" and a newline, which
        // tells the service how many bytes follow.
        ReportWriter::appendNumber(header, sizeof header, static_cast<unsigned long long>(reportFile.st_size));
        ReportWriter::append(header, sizeof header, "\n");
        bool sent = sendAll(fd, header, std::strlen(header), start);
        char chunk[16 * 1024];
        // A read of 0 is the end of the file and leaves sent true; a read error clears it, and
        // then no answer is awaited.
        for (ssize_t n; sent && (n = ::read(report, chunk, sizeof chunk)) != 0;) {
            if (n < 0 && errno == EINTR)
                continue;
            sent = n > 0 && sendAll(fd, chunk, static_cast<std::size_t>(n), start);
        }
        char answer[3] = {};
        std::size_t got = 0;
        // The three bytes of the answer may arrive in pieces, so they are gathered until complete,
        // closed or out of time.
        while (sent && got < sizeof answer && waitFor(fd, POLLIN, start)) {
            const ssize_t n = ::recv(fd, answer + got, sizeof answer - got, 0);
            if (n < 0 && (errno == EINTR || errno == EAGAIN))
                continue;
            if (n <= 0)
                break;
            got += static_cast<std::size_t>(n);
        }
        accepted = got == sizeof answer && std::memcmp(answer, "OK\n", sizeof answer) == 0;
    }
    if (fd >= 0)
        ::close(fd);
    ::close(report);
    return accepted;
}

void onSignal(int signal, siginfo_t *info, void *context)
{
    // The calls below change errno, so it is put back before control passes to endWith().
    const int savedErrno = errno;
    // When claim() refuses, the signal skips the report and the callback and goes straight to
    // endWith().
    if (g.fatalSignals.claim()) {
        char id[kIdLength + 1];
        makeId(id);
        char path[kPathCapacity] = {};
        if (g.folder[0] != '\0') {
            ReportWriter::append(path, sizeof path, g.folder);
            ReportWriter::append(path, sizeof path, id);
            ReportWriter::append(path, sizeof path, ".txt");
        }
        // The order matters: the file is removed only after the service confirmed it. Without a
        // folder the path is empty and no report is written, but the callback still gets an id.
        if (path[0] != '\0' && writeReport(path, id, signal, info, context) && handOver(path))
            ::unlink(path);
        // Loaded once, so a concurrent setCallback() cannot change it between the test and the
        // call.
        if (const CrashCallback callback = g.callback.load()) {
            int32_t kind = 2;
            char16_t wideId[kIdLength + 1];
            // The loop includes index kIdLength to copy the final NUL; the id is plain ASCII, so
            // widening each char is enough.
            for (std::size_t i = 0; i <= kIdLength; ++i)
                wideId[i] = static_cast<char16_t>(id[i]);
            callback(&kind, wideId, nullptr, info);
        }
    }
    errno = savedErrno;
    g.fatalSignals.endWith(signal, info, context);
}

} // namespace

std::string CrashHandler::reportFolder()
{
    const char *dataHome = std::getenv("XDG_DATA_HOME");
    const char *home = std::getenv("HOME");
    std::string folder;
    // Relative values are ignored, since the result would depend on the current directory.
    if (dataHome && dataHome[0] == '/')
        folder = dataHome;
    else if (home && home[0] == '/')
        folder = std::string(home) + "/.local/share";
    else
        return std::string();
    folder += "/PelkoZivivodeSDK/crashreports";
    if (!FileUtil::makePath(folder, true))
        return std::string();
    ::chmod(folder.c_str(), 0700);
    return folder;
}

std::string CrashHandler::servicePath()
{
    const std::string runtime = PlatformPipe::runtimeDir();
    // An empty runtime folder is passed on as it is, and handOver() then gives up at its first
    // check.
    return runtime.empty() ? runtime : runtime + '/' + kServiceFolder + '/' + kServiceName;
}

void CrashHandler::install()
{
    static std::once_flag once;
    // The buffers are filled before the handler is installed, because a crash may come right after
    // that and reads them.
    std::call_once(once, [] {
        const std::string folder = reportFolder();
        // The 6 covers the slash, ".txt" and the NUL around the id, so onSignal() can build the
        // full path without truncation.
        if (folder.empty() || folder.size() + kIdLength + 6 >= kPathCapacity) {
            SdkLog::write("crash", "no folder for crash reports");
            g.folder[0] = '\0';
        } else {
            copyText(g.folder, sizeof g.folder, folder + '/');
        }
        const std::string service = servicePath();
        // A path too long for a socket address leaves the field empty, so reports just stay in the
        // folder.
        if (service.size() < sizeof g.service)
            copyText(g.service, sizeof g.service, service);
        copyText(g.program, sizeof g.program, FileUtil::executablePath());
        // The host's own alternate stack, when it has one, serves this handler too.
        g.fatalSignals.install(onSignal, g_altStack, sizeof g_altStack, true);
    });
}

void CrashHandler::setCallback(CrashCallback callback)
{
    // Atomic, as a crash on another thread may read it at any moment; it works before install()
    // too.
    g.callback.store(callback);
}

} // namespace PelkoZivivodeSDK
