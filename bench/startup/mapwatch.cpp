// Watches an X server for windows that become visible, so that a benchmark learns when a window
// is shown without polling: prints "ready" once it listens, then one line
// "mapped <seconds since the epoch, to the microsecond> <window> <width>x<height>" for every
// top-level window that is mapped (menus, tool tips and other override-redirect windows are left
// out).
//
// With "--drawn <width>x<height>", a window mapped at that size is then read back from the server
// every 5 ms until it holds a drawn picture (more than 8 colours in a sample of its pixels), which
// gives one more line "drawn <seconds> <window>"; a window that shows nothing for 10 s is given up.

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <set>
#include <vector>

#include <unistd.h>

namespace {

struct Pending
{
    xcb_window_t window;
    uint16_t width;
    uint16_t height;
    double mappedAt;
};

double now()
{
    timespec time;
    clock_gettime(CLOCK_REALTIME, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

void report(const char *what, double at, xcb_window_t window, const char *suffix)
{
    const long long seconds = static_cast<long long>(at);
    const long micros = static_cast<long>((at - static_cast<double>(seconds)) * 1e6);
    std::printf("%s %lld.%06ld 0x%x%s\n", what, seconds, micros, window, suffix);
    std::fflush(stdout);
}

// A drawn window holds more than a few colours; a blank or cleared one holds one or two.
bool drawn(xcb_connection_t *connection, const Pending &pending)
{
    xcb_get_image_cookie_t cookie = xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, pending.window, 0, 0,
                                                  pending.width, pending.height, ~0u);
    xcb_get_image_reply_t *image = xcb_get_image_reply(connection, cookie, nullptr);
    if (!image)
        return false;
    const int length = xcb_get_image_data_length(image);
    const uint8_t *data = xcb_get_image_data(image);
    std::set<uint32_t> colours;
    // Four bytes a pixel at depth 24; every 7th pixel is enough to tell.
    for (int offset = 0; offset + 4 <= length && colours.size() <= 8; offset += 4 * 7) {
        uint32_t pixel = 0;
        std::memcpy(&pixel, data + offset, 4);
        colours.insert(pixel & 0xffffff);
    }
    std::free(image);
    return colours.size() > 8;
}

} // namespace

int main(int argc, char **argv)
{
    unsigned drawnWidth = 0;
    unsigned drawnHeight = 0;
    if (argc == 3 && std::strcmp(argv[1], "--drawn") == 0) {
        if (std::sscanf(argv[2], "%ux%u", &drawnWidth, &drawnHeight) != 2) {
            std::fprintf(stderr, "mapwatch: --drawn takes <width>x<height>\n");
            return 1;
        }
    } else if (argc != 1) {
        std::fprintf(stderr, "usage: mapwatch [--drawn <width>x<height>]\n");
        return 1;
    }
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
    std::vector<Pending> pending;
    for (;;) {
        // Waits for the next event, or only looks for one while windows wait to be drawn.
        xcb_generic_event_t *event = pending.empty() ? xcb_wait_for_event(connection) : xcb_poll_for_event(connection);
        if (!event && xcb_connection_has_error(connection))
            break;
        if (event && (event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const double at = now();
            const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event);
            if (!map->override_redirect) {
                xcb_get_geometry_reply_t *geometry =
                    xcb_get_geometry_reply(connection, xcb_get_geometry(connection, map->window), nullptr);
                char size[32] = " ?x?";
                if (geometry) {
                    std::snprintf(size, sizeof size, " %ux%u", geometry->width, geometry->height);
                    if (geometry->width == drawnWidth && geometry->height == drawnHeight)
                        pending.push_back({map->window, geometry->width, geometry->height, at});
                    std::free(geometry);
                }
                report("mapped", at, map->window, size);
            }
        }
        std::free(event);
        if (event || pending.empty())
            continue;
        for (auto it = pending.begin(); it != pending.end();) {
            if (drawn(connection, *it)) {
                report("drawn", now(), it->window, "");
                it = pending.erase(it);
            } else if (now() - it->mappedAt > 10) {
                it = pending.erase(it);
            } else {
                ++it;
            }
        }
        usleep(5000);
    }
    xcb_disconnect(connection);
    return 0;
}
