// fake-platform-client: the partner platform's client as the tests need it, the server side of
// the platform socket. Plain C++, one process, one thread.
//
// It listens on the AF_UNIX SOCK_SEQPACKET socket "<runtime>/PelkoSkyhall{2A0B142BA09B4D43959BF7F17D669D4C}",
// publishes its windows as "<runtime>/PelkoSkyhall/<title>.pid" (holding its process id), prints
// "ready <pid>" on standard output once it serves, and answers each request with one reply. It
// ends on SIGTERM or SIGINT (removing its socket and window files) and ignores switches that start
// with a single dash ("-GameID=7"), which is how the SDK starts the platform client.
//
// Options (also taken from the environment variable FAKE_PLATFORM_CLIENT_OPTIONS, whitespace-
// separated, before those of the command line):
//   --runtime-dir DIR          folder of the socket and window files (default $XDG_RUNTIME_DIR)
//   --windows LIST             comma-separated window titles to publish (default "Dravo"; "" none)
//   --attach STATUS            status of the attach reply (default 0)
//   --platform-pid PID         process id named by the attach reply (default: its own)
//   --bind TEXT                result text of the bind reply (default "Success")
//   --login NAME,ID,AREA,TICKET[,OPAQUE]
//                              the login record (default demo-user,demo-id,7,demo-dravo-ticket,0);
//                              a field as long as its slot is sent without a terminator
//   --login-status N           status of the login reply (default 0)
//   --playtime SECONDS[,LIMIT] the play-time reply (default -1,0)
//   --reply CMD=SPEC           a scripted reply to command CMD; repeated for the same command they
//                              answer in order and the last one stays. SPEC is items joined by "+":
//                                ok            the normal reply
//                                silent        no reply (the connection stays open)
//                                close         close without a reply
//                                exit          end the whole process without a reply
//                                delay=MS      answer after MS milliseconds
//                                number=N      reply number N
//                                gameid=N      reply game id N
//                                status=N      reply status N
//                                size=N        cut or zero-extend the reply to N bytes
//                                hex=BYTES     send these bytes as the reply
//   --heartbeat-fail-after N   heartbeats after the Nth are answered with status 1
//   --exit-after-attach MS     end itself MS milliseconds after a successful attach
//   --log FILE                 append "<command> <bytes> <hex of the message>" per request
//   --args-file FILE           write its own arguments there, one per line, at start
//   --drop-to-uid UID          after binding the socket, serve as that user (peer-check tests)
//   --x11-windows              also show each published window on the X11 display ($DISPLAY), titled
//                              and with _NET_WM_PID set, and log each request to activate one of them
//                              (a _NET_ACTIVE_WINDOW message to the root window, as a window manager
//                              receives it) as "activate <title> <source>" in the --log file
//   --publish-install-dir      publish its own program as the platform's InstallDir in the registry
//                              store the SDK reads (<root>/PelkoGame/PelkoSkyhall.conf, <root> as
//                              the SDK finds it), as an installed platform client does; on its end,
//                              while the value still names this program, the value it replaced is
//                              put back (or the value removed when there was none)

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>
#include <poll.h>
#include <algorithm>

#include <xcb/xcb.h>

#include "common/fileutil.h"
#include "platform/registrystore.h"

namespace {

using Clock = std::chrono::steady_clock;

volatile sig_atomic_t g_stop = 0;

void onSignal(int)
{
    g_stop = 1;
}

struct Spec
{
    bool silent = false;
    bool close = false;
    bool exit = false;
    int delayMs = 0;
    std::map<std::string, long long> fields; // number, gameid, status, size
    bool hasHex = false;
    std::vector<uint8_t> hex;
};

struct Options
{
    std::string runtimeDir;
    std::vector<std::string> windows {"Dravo"};
    int attachStatus = 0;
    long long platformPid = 0;
    std::string bindResult = "Success";
    std::string userName = "demo-user";
    std::string userId = "demo-id";
    int area = 7;
    std::string ticket = "demo-dravo-ticket";
    int opaque = 0;
    int loginStatus = 0;
    int playSeconds = -1;
    int playLimit = 0;
    std::map<int, std::deque<Spec>> replies;
    long heartbeatFailAfter = -1;
    long exitAfterAttachMs = -1;
    std::string logFile;
    std::string argsFile;
    long dropToUid = -1;
    bool x11Windows = false;
    bool publishInstallDir = false;
};

// The key whose value InstallDir names the platform client's program.
constexpr const char *kPlatformKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Wow6432Node\\PelkoGame\\PelkoSkyhall";

std::vector<std::string> split(const std::string &text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        parts.push_back(part);
    return parts;
}

void put32(std::vector<uint8_t> &b, std::size_t at, long long value)
{
    const uint32_t v = uint32_t(value);
    for (int i = 0; i < 4; ++i)
        b[at + std::size_t(i)] = uint8_t(v >> (8 * i));
}

int32_t get32(const uint8_t *p)
{
    return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}

// Copies up to `width` bytes; a text as long as the slot ends without a terminator.
void putText(std::vector<uint8_t> &b, std::size_t at, std::size_t width, const std::string &text)
{
    std::memcpy(&b[at], text.data(), std::min(width, text.size()));
}

bool parseSpec(const std::string &text, Spec &spec)
{
    for (const std::string &item : split(text, '+')) {
        const std::size_t eq = item.find('=');
        const std::string name = item.substr(0, eq);
        const std::string value = eq == std::string::npos ? std::string() : item.substr(eq + 1);
        if (name == "ok") {
        } else if (name == "silent") {
            spec.silent = true;
        } else if (name == "close") {
            spec.close = true;
        } else if (name == "exit") {
            spec.exit = true;
        } else if (name == "delay") {
            spec.delayMs = std::atoi(value.c_str());
        } else if (name == "number" || name == "gameid" || name == "status" || name == "size") {
            spec.fields[name] = std::atoll(value.c_str());
        } else if (name == "hex") {
            spec.hasHex = true;
            for (std::size_t i = 0; i + 1 < value.size(); i += 2)
                spec.hex.push_back(uint8_t(std::strtoul(value.substr(i, 2).c_str(), nullptr, 16)));
        } else {
            return false;
        }
    }
    return true;
}

bool parseOptions(const std::vector<std::string> &args, Options &o)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &a = args[i];
        if (a.size() > 1 && a[0] == '-' && a[1] != '-')
            continue; // the platform client's own switches
        auto next = [&](std::string &value) {
            if (i + 1 >= args.size())
                return false;
            value = args[++i];
            return true;
        };
        std::string v;
        if (a == "--runtime-dir" && next(v)) {
            o.runtimeDir = v;
        } else if (a == "--windows" && next(v)) {
            o.windows.clear();
            for (const std::string &w : split(v, ','))
                if (!w.empty())
                    o.windows.push_back(w);
        } else if (a == "--attach" && next(v)) {
            o.attachStatus = std::atoi(v.c_str());
        } else if (a == "--platform-pid" && next(v)) {
            o.platformPid = std::atoll(v.c_str());
        } else if (a == "--bind" && next(v)) {
            o.bindResult = v;
        } else if (a == "--login" && next(v)) {
            const auto f = split(v, ',');
            if (f.size() < 4)
                return false;
            o.userName = f[0];
            o.userId = f[1];
            o.area = std::atoi(f[2].c_str());
            o.ticket = f[3];
            o.opaque = f.size() > 4 ? std::atoi(f[4].c_str()) : 0;
        } else if (a == "--login-status" && next(v)) {
            o.loginStatus = std::atoi(v.c_str());
        } else if (a == "--playtime" && next(v)) {
            const auto f = split(v, ',');
            o.playSeconds = f.empty() ? -1 : std::atoi(f[0].c_str());
            o.playLimit = f.size() > 1 ? std::atoi(f[1].c_str()) : 0;
        } else if (a == "--reply" && next(v)) {
            const std::size_t eq = v.find('=');
            Spec spec;
            if (eq == std::string::npos || !parseSpec(v.substr(eq + 1), spec))
                return false;
            o.replies[std::atoi(v.substr(0, eq).c_str())].push_back(spec);
        } else if (a == "--heartbeat-fail-after" && next(v)) {
            o.heartbeatFailAfter = std::atol(v.c_str());
        } else if (a == "--exit-after-attach" && next(v)) {
            o.exitAfterAttachMs = std::atol(v.c_str());
        } else if (a == "--log" && next(v)) {
            o.logFile = v;
        } else if (a == "--args-file" && next(v)) {
            o.argsFile = v;
        } else if (a == "--x11-windows") {
            o.x11Windows = true;
        } else if (a == "--publish-install-dir") {
            o.publishInstallDir = true;
        } else if (a == "--drop-to-uid" && next(v)) {
            o.dropToUid = std::atol(v.c_str());
        } else {
            std::fprintf(stderr, "fake-platform-client: bad option %s\n", a.c_str());
            return false;
        }
    }
    return true;
}

struct Server
{
    Options o;
    std::string socketPath;
    std::string markerDir;
    long heartbeats = 0;
    Clock::time_point exitAt = Clock::time_point::max();

    std::vector<uint8_t> normalReply(int command, int gameId)
    {
        std::vector<uint8_t> r;
        switch (command) {
        case 100:
            r.assign(40, 0);
            put32(r, 0, 101);
            put32(r, 4, gameId);
            putText(r, 8, 32, o.bindResult);
            break;
        case 102:
            r.assign(404, 0);
            put32(r, 0, 103);
            put32(r, 4, gameId);
            put32(r, 8, o.area);
            put32(r, 12, o.loginStatus);
            put32(r, 16, o.opaque);
            putText(r, 20, 64, o.userName);
            putText(r, 84, 64, o.userId);
            putText(r, 148, 256, o.ticket);
            break;
        case 104:
            r.assign(16, 0);
            put32(r, 0, 104);
            put32(r, 4, o.attachStatus);
            put32(r, 8, gameId);
            put32(r, 12, o.platformPid ? o.platformPid : ::getpid());
            break;
        case 106:
            r.assign(20, 0);
            put32(r, 0, 107);
            put32(r, 4, gameId);
            put32(r, 12, o.playSeconds);
            put32(r, 16, o.playLimit);
            break;
        case 112:
            r.assign(12, 0);
            put32(r, 0, 113);
            put32(r, 4, gameId);
            ++heartbeats;
            put32(r, 8, o.heartbeatFailAfter >= 0 && heartbeats > o.heartbeatFailAfter ? 1 : 0);
            break;
        case 116:
            r.assign(12, 0);
            put32(r, 0, 116);
            put32(r, 4, gameId);
            break;
        default:
            r.assign(12, 0);
            put32(r, 0, command + 1);
            put32(r, 4, gameId);
            put32(r, 8, 1);
        }
        return r;
    }

    void apply(const Spec &spec, int command, std::vector<uint8_t> &r)
    {
        if (spec.hasHex) {
            r = spec.hex;
            return;
        }
        const std::size_t gameAt = command == 104 ? 8 : 4;
        const std::size_t statusAt = command == 102 ? 12 : command == 104 ? 4 : 8;
        for (const auto &f : spec.fields) {
            if (f.first == "size") {
                r.resize(std::size_t(f.second), 0);
                continue;
            }
            const std::size_t at = f.first == "number" ? 0 : f.first == "gameid" ? gameAt : statusAt;
            if (r.size() < at + 4)
                r.resize(at + 4, 0);
            put32(r, at, f.second);
        }
    }

    Spec takeSpec(int command)
    {
        auto it = o.replies.find(command);
        if (it == o.replies.end() || it->second.empty())
            return Spec();
        Spec spec = it->second.front();
        if (it->second.size() > 1)
            it->second.pop_front();
        return spec;
    }

    std::ofstream logStream; // opened at start: it stays writable after --drop-to-uid

    void log(const uint8_t *data, std::size_t size, std::size_t fullSize)
    {
        if (!logStream.is_open())
            return;
        std::ostream &out = logStream;
        out << (size >= 4 ? get32(data) : -1) << ' ' << fullSize << ' ';
        static const char hex[] = "0123456789abcdef";
        for (std::size_t i = 0; i < size; ++i)
            out << hex[data[i] >> 4] << hex[data[i] & 0xF];
        out << '\n';
        out.flush();
    }

    void publishWindows()
    {
        ::mkdir(markerDir.c_str(), 0700);
        for (const std::string &title : o.windows) {
            const std::string file = markerDir + '/' + title + ".pid";
            const std::string tmp = file + ".tmp";
            std::ofstream(tmp) << ::getpid() << '\n';
            ::rename(tmp.c_str(), file.c_str());
        }
    }

    std::string publishedProgram; // the InstallDir it wrote
    bool hadInstallDir = false;   // and the one it replaced
    std::string replacedInstallDir;

    bool publishInstallDir()
    {
        const std::string program = PelkoZivivodeSDK::FileUtil::executablePath();
        std::string error;
        PelkoZivivodeSDK::RegistryStore store;
        replacedInstallDir = store.read(kPlatformKey, "InstallDir", &hadInstallDir);
        if (program.empty() || !store.write(kPlatformKey, {{"InstallDir", program}}, &error)) {
            std::fprintf(stderr, "fake-platform-client: cannot publish InstallDir in %s: %s\n", store.root().c_str(),
                         error.c_str());
            return false;
        }
        publishedProgram = program;
        return true;
    }

    void cleanUp()
    {
        for (const std::string &title : o.windows)
            ::unlink((markerDir + '/' + title + ".pid").c_str());
        ::unlink(socketPath.c_str());
        if (!publishedProgram.empty()) {
            PelkoZivivodeSDK::RegistryStore store;
            bool found = false;
            if (store.read(kPlatformKey, "InstallDir", &found) == publishedProgram && found) {
                if (hadInstallDir)
                    store.write(kPlatformKey, {{"InstallDir", replacedInstallDir}});
                else
                    store.removeValue(kPlatformKey, "InstallDir");
            }
            publishedProgram.clear();
        }
    }
};

// The published windows on the X11 display, and the activation requests for them.
struct X11Windows
{
    xcb_connection_t *c = nullptr;
    xcb_atom_t activeWindow = XCB_ATOM_NONE;
    std::map<xcb_window_t, std::string> titles;

    xcb_atom_t atom(const char *name)
    {
        xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return a;
    }

    bool show(const std::vector<std::string> &windows)
    {
        int screenNumber = 0;
        c = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(c)) {
            std::fprintf(stderr, "fake-platform-client: no X11 display\n");
            return false;
        }
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
        for (int i = 0; i < screenNumber && it.rem; ++i)
            xcb_screen_next(&it);
        const xcb_screen_t *screen = it.data;
        activeWindow = atom("_NET_ACTIVE_WINDOW");
        const xcb_atom_t pidAtom = atom("_NET_WM_PID");
        const xcb_atom_t nameAtom = atom("_NET_WM_NAME");
        const xcb_atom_t utf8 = atom("UTF8_STRING");
        // Messages to the root window reach those who watch its sub-structure.
        const uint32_t rootMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &rootMask);
        int16_t x = 40;
        for (const std::string &title : windows) {
            const xcb_window_t w = xcb_generate_id(c);
            const uint32_t values[] = {screen->white_pixel};
            xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, x, 40, 320, 200, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                              screen->root_visual, XCB_CW_BACK_PIXEL, values);
            const uint32_t pid = uint32_t(::getpid());
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, pidAtom, XCB_ATOM_CARDINAL, 32, 1, &pid);
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                                uint32_t(title.size()), title.data());
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, nameAtom, utf8, 8, uint32_t(title.size()), title.data());
            xcb_map_window(c, w);
            titles[w] = title;
            x = int16_t(x + 340);
        }
        sync();
        return true;
    }

    void sync()
    {
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }

    int fd() const { return c ? xcb_get_file_descriptor(c) : -1; }

    // Logs the activation requests that arrived.
    void readEvents(std::ostream *log)
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
            if ((event->response_type & 0x7F) == XCB_CLIENT_MESSAGE) {
                const auto *message = reinterpret_cast<xcb_client_message_event_t *>(event);
                const auto it = titles.find(message->window);
                if (message->type == activeWindow && it != titles.end() && log) {
                    *log << "activate " << it->second << ' ' << message->data.data32[0] << '\n';
                    log->flush();
                }
            }
            std::free(event);
        }
    }

    ~X11Windows()
    {
        if (c)
            xcb_disconnect(c);
    }
};

struct Pending
{
    int fd;
    Clock::time_point sendAt;
    std::vector<uint8_t> reply;
    bool hold; // never answered
};

} // namespace

int main(int argc, char **argv)
{
    std::vector<std::string> args;
    if (const char *env = std::getenv("FAKE_PLATFORM_CLIENT_OPTIONS")) {
        std::istringstream in(env);
        std::string word;
        while (in >> word)
            args.push_back(word);
    }
    for (int i = 1; i < argc; ++i)
        args.push_back(argv[i]);

    Server s;
    if (!parseOptions(args, s.o))
        return 2;
    if (!s.o.argsFile.empty()) {
        std::ofstream out(s.o.argsFile);
        for (int i = 0; i < argc; ++i)
            out << argv[i] << '\n';
    }
    if (s.o.runtimeDir.empty()) {
        const char *runtime = std::getenv("XDG_RUNTIME_DIR");
        if (!runtime) {
            std::fprintf(stderr, "fake-platform-client: no XDG_RUNTIME_DIR\n");
            return 2;
        }
        s.o.runtimeDir = runtime;
    }
    s.socketPath = s.o.runtimeDir + "/PelkoSkyhall{2A0B142BA09B4D43959BF7F17D669D4C}";
    s.markerDir = s.o.runtimeDir + "/PelkoSkyhall";

    std::signal(SIGTERM, onSignal);
    std::signal(SIGINT, onSignal);
    std::signal(SIGPIPE, SIG_IGN);

    const int listener = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, s.socketPath.c_str(), sizeof address.sun_path - 1);
    ::unlink(s.socketPath.c_str());
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        std::perror("fake-platform-client: bind");
        return 1;
    }
    if (!s.o.logFile.empty())
        s.logStream.open(s.o.logFile, std::ios::app);
    s.publishWindows();
    X11Windows x11;
    if (s.o.x11Windows && !x11.show(s.o.windows))
        return 1;
    if (s.o.dropToUid >= 0 && ::setresuid(uid_t(s.o.dropToUid), uid_t(s.o.dropToUid), uid_t(s.o.dropToUid)) != 0) {
        std::perror("fake-platform-client: setresuid");
        return 1;
    }
    if (::listen(listener, 16) != 0) {
        std::perror("fake-platform-client: listen");
        return 1;
    }
    if (s.o.publishInstallDir && !s.publishInstallDir()) {
        s.cleanUp();
        return 1;
    }
    std::printf("ready %d\n", int(::getpid()));
    std::fflush(stdout);

    std::vector<Pending> pending;
    std::vector<int> fresh; // accepted, request not read yet
    while (!g_stop) {
        if (Clock::now() >= s.exitAt)
            break;
        std::vector<pollfd> fds;
        fds.push_back({listener, POLLIN, 0});
        for (int fd : fresh)
            fds.push_back({fd, POLLIN, 0});
        if (x11.fd() >= 0)
            fds.push_back({x11.fd(), POLLIN, 0});
        const int n = ::poll(fds.data(), fds.size(), 20);
        if (n < 0 && errno != EINTR)
            break;
        if (x11.fd() >= 0)
            x11.readEvents(s.logStream.is_open() ? &s.logStream : nullptr);

        std::vector<int> stillFresh;
        for (std::size_t i = 0; i < fresh.size(); ++i) {
            const short revents = fds[1 + i].revents;
            const int fd = fresh[i];
            if (!(revents & (POLLIN | POLLHUP | POLLERR))) {
                stillFresh.push_back(fd);
                continue;
            }
            uint8_t message[8192];
            const ssize_t got = ::recv(fd, message, sizeof message, MSG_TRUNC);
            if (got <= 0) {
                ::close(fd);
                continue;
            }
            const std::size_t kept = std::min(std::size_t(got), sizeof message);
            s.log(message, kept, std::size_t(got));
            const int command = kept >= 4 ? get32(message) : -1;
            const int gameId = kept >= 8 ? get32(message + 4) : 0;
            const Spec spec = s.takeSpec(command);
            if (spec.exit) {
                s.cleanUp();
                ::_exit(0);
            }
            if (spec.close) {
                ::close(fd);
                continue;
            }
            std::vector<uint8_t> reply = s.normalReply(command, gameId);
            s.apply(spec, command, reply);
            if (command == 104 && s.o.attachStatus == 0 && s.o.exitAfterAttachMs >= 0 && !spec.silent)
                s.exitAt = Clock::now() + std::chrono::milliseconds(s.o.exitAfterAttachMs);
            pending.push_back({fd, Clock::now() + std::chrono::milliseconds(spec.delayMs), reply, spec.silent});
        }
        fresh = stillFresh;
        if (fds[0].revents & POLLIN) {
            const int fd = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0)
                fresh.push_back(fd);
        }

        std::vector<Pending> stillPending;
        for (Pending &p : pending) {
            if (p.hold) {
                // Kept open until the other side gives up.
                pollfd probe = {p.fd, 0, 0};
                if (::poll(&probe, 1, 0) > 0 && (probe.revents & (POLLHUP | POLLERR))) {
                    ::close(p.fd);
                    continue;
                }
                stillPending.push_back(p);
                continue;
            }
            if (Clock::now() < p.sendAt) {
                stillPending.push_back(p);
                continue;
            }
            ::send(p.fd, p.reply.data(), p.reply.size(), MSG_NOSIGNAL);
            ::close(p.fd);
        }
        pending = stillPending;
    }
    s.cleanUp();
    return 0;
}
