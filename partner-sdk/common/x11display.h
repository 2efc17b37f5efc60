#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

namespace PelkoZivivodeSDK {

// An xcb reply, freed with the object.
template <typename T>
using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
XcbReply<T> xcbReply(T *r)
{
    return XcbReply<T>(r, &std::free);
}

// One connection to the X11 display of $DISPLAY, through xcb, with the window look-ups the SDK
// makes: the top-level windows, which process shows a window (_NET_WM_PID) and its title. Other
// window systems (no DISPLAY, a Wayland session without X11) give no connection.
class X11Display
{
public:
    X11Display();
    ~X11Display();
    X11Display(const X11Display &) = delete;
    X11Display &operator=(const X11Display &) = delete;

    // False, with the reason in error(), when there is no usable display.
    bool isOpen() const { return m_connection != nullptr; }
    const std::string &error() const { return m_error; }

    xcb_connection_t *connection() const { return m_connection; }
    const xcb_screen_t *screen() const { return m_screen; }
    xcb_window_t root() const { return m_screen ? m_screen->root : xcb_window_t(XCB_WINDOW_NONE); }

    xcb_atom_t atom(const char *name, bool onlyIfExists = true) const;

    // The managed windows (_NET_CLIENT_LIST) when a window manager lists them, else the root's children.
    std::vector<xcb_window_t> topLevelWindows() const;
    // The process that says it shows `window` (_NET_WM_PID), or 0.
    pid_t windowProcess(xcb_window_t window) const;
    // _NET_WM_NAME (UTF-8), else WM_NAME.
    std::string title(xcb_window_t window) const;
    // Mapped and viewable, not override-redirect, an input-output window.
    bool isVisibleTopLevel(xcb_window_t window) const;
    // WM_TRANSIENT_FOR names another window.
    bool hasOwner(xcb_window_t window) const;

    // The first top-level window of `pid` that passes `accept` (in the order of topLevelWindows).
    template <typename Accept>
    xcb_window_t findWindowOf(pid_t pid, Accept accept) const
    {
        for (xcb_window_t w : topLevelWindows()) {
            if (windowProcess(w) == pid && accept(w))
                return w;
        }
        return XCB_WINDOW_NONE;
    }

private:
    xcb_connection_t *m_connection = nullptr;
    const xcb_screen_t *m_screen = nullptr;
    std::string m_error;
};

} // namespace PelkoZivivodeSDK
