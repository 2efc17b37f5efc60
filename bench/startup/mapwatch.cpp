// Watches an X server for windows that become visible, so that a benchmark learns when a window
// is shown without polling: prints "ready" once it listens, then one line
// "mapped <seconds since the epoch, to the microsecond> <window>" for every top-level window that
// is mapped (menus, tool tips and other override-redirect windows are left out).

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

int main()
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "mapwatch: cannot connect to the X server\n");
        return 1;
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_void_cookie_t cookie = xcb_change_window_attributes_checked(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    if (xcb_generic_error_t *error = xcb_request_check(connection, cookie)) {
        std::fprintf(stderr, "mapwatch: cannot watch the root window (%d)\n", error->error_code);
        std::free(error);
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event);
            if (!map->override_redirect) {
                timespec now;
                clock_gettime(CLOCK_REALTIME, &now);
                std::printf("mapped %lld.%06ld 0x%x\n", static_cast<long long>(now.tv_sec), now.tv_nsec / 1000,
                            map->window);
                std::fflush(stdout);
            }
        }
        std::free(event);
    }
    xcb_disconnect(connection);
    return 0;
}
