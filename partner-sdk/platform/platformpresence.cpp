/*
 * Goes from a window title to the process that shows it, and from there to an activation request
 * sent through X11. The title gives a marker file, the file a process id, and the id a top-level
 * window; a step that fails ends the search with an empty string, 0 or false. Nothing is kept
 * between calls, so an answer holds only for the moment it was read.
 */
#include "platformpresence.h"

#include "common/fileutil.h"
#include "common/sdklog.h"
#include "common/x11display.h"
#include "platformpipe.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace PelkoZivivodeSDK {
namespace PlatformPresence {

std::string markerDir()
{
    const std::string runtime = PlatformPipe::runtimeDir();
    return runtime.empty() ? runtime : runtime + "/PelkoSkyhall";
}

std::string markerFile(const std::string &title)
{
    const std::string dir = markerDir();
    // The title becomes part of a file name, so one that isPlainName refuses yields an empty path,
    // just as a missing runtime folder does.
    return dir.empty() || !FileUtil::isPlainName(title) ? std::string() : dir + '/' + title + ".pid";
}

pid_t windowOwner(const std::string &title)
{
    const std::string file = markerFile(title);
    struct stat st {};
    if (file.empty() || ::stat(file.c_str(), &st) != 0 || st.st_uid != ::geteuid())
        return 0;
    std::string text;
    if (!FileUtil::readFile(file, text))
        return 0;
    char *end = nullptr;
    const long pid = std::strtol(text.c_str(), &end, 10);
    // strtol stops at the first character that is no digit, so "1234" with a line break reads as
    // 1234. Zero and negative numbers must not reach kill, which would take them as process
    // groups.
    if (pid <= 0 || end == text.c_str())
        return 0;
    // Signal 0 delivers nothing and only tests that the process exists. EPERM also proves that it
    // exists, so it counts as alive.
    if (::kill(pid_t(pid), 0) != 0 && errno != EPERM)
        return 0;
    return pid_t(pid);
}

bool bringToFront(const std::string &title)
{
    const char *area = "presence";
    const pid_t owner = windowOwner(title);
    if (owner <= 0) {
        SdkLog::write(area, "no window \"" + title + "\" of the platform client to bring to the front");
        return false;
    }
    const X11Display display;
    if (!display.isOpen()) {
        SdkLog::write(area, "window \"" + title + "\" not brought to the front: " + display.error());
        return false;
    }
    // The client's window of that title; else any top-level window the client shows.
    xcb_window_t window = display.findWindowOf(owner, [&](xcb_window_t w) { return display.title(w) == title; });
    if (window == XCB_WINDOW_NONE)
        window = display.findWindowOf(owner, [&](xcb_window_t w) { return !display.hasOwner(w); });
    const xcb_atom_t activate = display.atom("_NET_ACTIVE_WINDOW", false);
    if (window == XCB_WINDOW_NONE || activate == XCB_ATOM_NONE) {
        SdkLog::write(area, "the platform client (process " + std::to_string(owner) + ") shows no X11 window \"" + title
                                + "\"");
        return false;
    }
    // Source 2: a request made for the user, who started the game, which window managers do not
    // hold back as focus stealing.
    xcb_client_message_event_t event {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = activate;
    event.data.data32[0] = 2;
    event.data.data32[1] = XCB_CURRENT_TIME;
    event.data.data32[2] = XCB_WINDOW_NONE;
    xcb_connection_t *c = display.connection();
    // The message goes to the root window with both substructure masks, because that is where a
    // window manager listens; the window to activate is named inside the event.
    const xcb_void_cookie_t cookie = xcb_send_event_checked(
        c, 0, display.root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char *>(&event));
    // No error means that the X server took the event, not that the window manager acted on it.
    // The error block belongs to the caller and is released with free.
    if (xcb_generic_error_t *error = xcb_request_check(c, cookie)) {
        SdkLog::write(area, "the request to activate window \"" + title + "\" failed (X11 error "
                                + std::to_string(int(error->error_code)) + ")");
        std::free(error);
        return false;
    }
    return true;
}

} // namespace PlatformPresence
} // namespace PelkoZivivodeSDK
