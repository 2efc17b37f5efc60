// Watches an X server for windows that become visible and for their first drawn picture, so that a
// benchmark learns when a window is shown and when it shows something without polling: prints
// "ready" once it listens, then for every top-level window that is mapped (menus, tool tips and
// other override-redirect windows are left out) one line
//     mapped <seconds since the epoch, to the microsecond> <window> <width>x<height>
// and, once the window holds a drawn picture (more than 8 colours in a sample of its pixels), one
// line
//     drawn <seconds> <window> <width>x<height>
// The server tells of every change of a mapped window's contents (the DAMAGE extension); the
// picture is read back only then. A window that shows nothing for 20 s is given up.

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <set>

#include <sys/uio.h>

namespace {

// The DAMAGE extension's wire format (version 1.1), for want of its client library's headers.
xcb_extension_t damageExtension = {"DAMAGE", 0};
constexpr uint8_t DamageQueryVersion = 0;
constexpr uint8_t DamageCreate = 1;
constexpr uint8_t DamageReportRawRectangles = 0;

struct DamageQueryVersionRequest
{
    uint8_t majorOpcode;
    uint8_t minorOpcode;
    uint16_t length;
    uint32_t majorVersion;
    uint32_t minorVersion;
};

struct DamageCreateRequest
{
    uint8_t majorOpcode;
    uint8_t minorOpcode;
    uint16_t length;
    uint32_t damage;
    uint32_t drawable;
    uint8_t level;
    uint8_t pad[3];
};

struct DamageNotifyEvent
{
    uint8_t responseType;
    uint8_t level;
    uint16_t sequence;
    uint32_t drawable;
    uint32_t damage;
    uint32_t timestamp;
};

// Sends one request of the extension; `isVoid` when it has no reply.
unsigned sendDamageRequest(xcb_connection_t *connection, uint8_t opcode, void *request, size_t size, bool isVoid)
{
    iovec parts[4] = {};
    parts[2].iov_base = request;
    parts[2].iov_len = size;
    xcb_protocol_request_t protocol = {1, &damageExtension, opcode, isVoid ? uint8_t(1) : uint8_t(0)};
    return xcb_send_request(connection, isVoid ? XCB_REQUEST_CHECKED : 0, parts + 2, &protocol);
}

// The extension's first event code; 0 when the server has no DAMAGE.
uint8_t startDamage(xcb_connection_t *connection)
{
    const xcb_query_extension_reply_t *extension = xcb_get_extension_data(connection, &damageExtension);
    if (!extension || !extension->present)
        return 0;
    DamageQueryVersionRequest request = {};
    request.majorVersion = 1;
    request.minorVersion = 1;
    const unsigned sequence = sendDamageRequest(connection, DamageQueryVersion, &request, sizeof request, false);
    xcb_generic_error_t *error = nullptr;
    void *reply = xcb_wait_for_reply(connection, sequence, &error);
    std::free(error);
    if (!reply)
        return 0;
    std::free(reply);
    return extension->first_event;
}

bool watchDamage(xcb_connection_t *connection, xcb_window_t window)
{
    DamageCreateRequest request = {};
    request.damage = xcb_generate_id(connection);
    request.drawable = window;
    request.level = DamageReportRawRectangles;
    const unsigned sequence = sendDamageRequest(connection, DamageCreate, &request, sizeof request, true);
    xcb_generic_error_t *error = xcb_request_check(connection, xcb_void_cookie_t{sequence});
    std::free(error);
    return error == nullptr;
}

struct Watched
{
    uint16_t width;
    uint16_t height;
    double mappedAt;
    bool damaged;
};

double now()
{
    timespec time;
    clock_gettime(CLOCK_REALTIME, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

void report(const char *what, double at, xcb_window_t window, const Watched &watched)
{
    const long long seconds = static_cast<long long>(at);
    const long micros = static_cast<long>((at - static_cast<double>(seconds)) * 1e6);
    std::printf("%s %lld.%06ld 0x%x %ux%u\n", what, seconds, micros, window, watched.width, watched.height);
    std::fflush(stdout);
}

// A drawn window holds more than a few colours; a blank or cleared one holds one or two.
bool drawn(xcb_connection_t *connection, xcb_window_t window, const Watched &watched)
{
    xcb_get_image_cookie_t cookie = xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, watched.width,
                                                  watched.height, ~0u);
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
    if (argc != 1) {
        std::fprintf(stderr, "usage: %s\n", argv[0]);
        return 1;
    }
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "mapwatch: cannot connect to the X server\n");
        return 1;
    }
    const uint8_t damageEvent = startDamage(connection);
    if (!damageEvent) {
        std::fprintf(stderr, "mapwatch: the X server has no DAMAGE extension\n");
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
    // Mapped windows not yet drawn.
    std::map<xcb_window_t, Watched> pending;
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        // Every event waiting is taken in before a damaged window is read back: a frame comes
        // as many rectangles.
        do {
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_MAP_NOTIFY) {
                const double at = now();
                const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event);
                xcb_get_geometry_reply_t *geometry =
                    xcb_get_geometry_reply(connection, xcb_get_geometry(connection, map->window), nullptr);
                if (!map->override_redirect && geometry) {
                    // Read back once at the next pass: a frame drawn before the damage watch
                    // began sends no report.
                    Watched watched = {geometry->width, geometry->height, at, true};
                    report("mapped", at, map->window, watched);
                    if (watchDamage(connection, map->window))
                        pending[map->window] = watched;
                }
                std::free(geometry);
            } else if (type == damageEvent) {
                const auto *damage = reinterpret_cast<const DamageNotifyEvent *>(event);
                const auto it = pending.find(damage->drawable);
                if (it != pending.end())
                    it->second.damaged = true;
            } else if (type == XCB_UNMAP_NOTIFY || type == XCB_DESTROY_NOTIFY) {
                pending.erase(reinterpret_cast<const xcb_unmap_notify_event_t *>(event)->window);
            }
            std::free(event);
        } while ((event = xcb_poll_for_event(connection)));
        const double at = now();
        for (auto it = pending.begin(); it != pending.end();) {
            if (it->second.damaged && drawn(connection, it->first, it->second)) {
                report("drawn", at, it->first, it->second);
                it = pending.erase(it);
            } else if (at - it->second.mappedAt > 20) {
                it = pending.erase(it);
            } else {
                it->second.damaged = false;
                ++it;
            }
        }
    }
    xcb_disconnect(connection);
    return 0;
}
