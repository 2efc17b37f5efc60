/*
 * Opens one xcb connection and answers window questions with blocking request and reply pairs. The
 * constructor either sets both the connection and the screen or leaves both null with a reason in
 * m_error, so callers must check isOpen() before any look-up. Property look-ups first resolve
 * names through atom(), and a failed request or missing property turns into an empty result, 0 or
 * false. Each reply is held by xcbReply(), which frees it on every return path.
 */
#include "x11display.h"

#include <cstring>

namespace PelkoZivivodeSDK {

X11Display::X11Display()
{
    const char *display = std::getenv("DISPLAY");
    if (!display || !*display) {
        m_error = "no X11 display";
        return;
    }
    int screenNumber = 0;
    // xcb_connect() returns an object even on failure, which must still be passed to
    // xcb_disconnect().
    xcb_connection_t *c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        m_error = std::string("cannot open the X11 display ") + display;
        return;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    // Steps to the screen named by $DISPLAY; rem reaches 0 when the display has fewer screens than
    // that.
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    if (!screens.rem) {
        xcb_disconnect(c);
        m_error = "no such X11 screen";
        return;
    }
    m_connection = c;
    // Points into the connection's own set-up data, so it is valid only until the disconnect in
    // the destructor.
    m_screen = screens.data;
}

X11Display::~X11Display()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

xcb_atom_t X11Display::atom(const char *name, bool onlyIfExists) const
{
    // Each call is a round trip to the server. The null error argument means a failure shows up
    // just as a null reply.
    auto r = xcbReply(xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, onlyIfExists ? 1 : 0, uint16_t(std::strlen(name)), name), nullptr));
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::vector<xcb_window_t> X11Display::topLevelWindows() const
{
    std::vector<xcb_window_t> list;
    const xcb_atom_t clientList = atom("_NET_CLIENT_LIST");
    if (clientList != XCB_ATOM_NONE) {
        // The length counts 32-bit units, so up to 65536 windows are read.
        auto r = xcbReply(xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, root(), clientList, XCB_ATOM_WINDOW, 0, 65536), nullptr));
        if (r && r->format == 32) {
            const auto *data = static_cast<const xcb_window_t *>(xcb_get_property_value(r.get()));
            // The value length is in bytes: 12 bytes are three windows.
            list.assign(data, data + xcb_get_property_value_length(r.get()) / 4);
        }
    }
    // Also covers a property that is absent, of another type or empty, as when no window manager
    // runs.
    if (list.empty()) {
        auto tree = xcbReply(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, root()), nullptr));
        if (tree) {
            const xcb_window_t *children = xcb_query_tree_children(tree.get());
            list.assign(children, children + xcb_query_tree_children_length(tree.get()));
        }
    }
    return list;
}

pid_t X11Display::windowProcess(xcb_window_t window) const
{
    const xcb_atom_t pidAtom = atom("_NET_WM_PID");
    if (pidAtom == XCB_ATOM_NONE)
        return 0;
    auto r = xcbReply(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    // Checks format and size before the cast, since clients set this property themselves and may
    // store anything.
    if (!r || r->format != 32 || xcb_get_property_value_length(r.get()) < 4)
        return 0;
    return pid_t(*static_cast<const uint32_t *>(xcb_get_property_value(r.get())));
}

std::string X11Display::title(xcb_window_t window) const
{
    auto text = [&](xcb_atom_t property, xcb_atom_t type) {
        if (property == XCB_ATOM_NONE || type == XCB_ATOM_NONE)
            return std::string();
        // 1024 units of four bytes, so a title is cut at 4096 bytes.
        auto r = xcbReply(xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, property, type, 0, 1024), nullptr));
        if (!r || r->format != 8)
            return std::string();
        return std::string(static_cast<const char *>(xcb_get_property_value(r.get())),
                           std::size_t(xcb_get_property_value_length(r.get())));
    };
    const std::string name = text(atom("_NET_WM_NAME"), atom("UTF8_STRING"));
    // The older property is asked for only when the first gives no text, which saves a round trip.
    return name.empty() ? text(XCB_ATOM_WM_NAME, XCB_ATOM_STRING) : name;
}

bool X11Display::isVisibleTopLevel(xcb_window_t window) const
{
    auto a = xcbReply(xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
    // Viewable means the window and all its ancestors are mapped; it may still be covered by
    // others. Override-redirect windows, such as menus and tooltips, bypass the window manager.
    return a && a->map_state == XCB_MAP_STATE_VIEWABLE && !a->override_redirect
        && a->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT;
}

bool X11Display::hasOwner(xcb_window_t window) const
{
    auto r = xcbReply(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1), nullptr));
    // A property holding 0 counts as no owner.
    return r && r->format == 32 && xcb_get_property_value_length(r.get()) >= 4
        && *static_cast<const xcb_window_t *>(xcb_get_property_value(r.get())) != XCB_WINDOW_NONE;
}

} // namespace PelkoZivivodeSDK
