#include "windowcapture.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace PelkoZivivodeSDK {

namespace {

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> reply(T *r)
{
    return Reply<T>(r, &std::free);
}

xcb_atom_t internAtom(xcb_connection_t *c, const char *name)
{
    auto r = reply(xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(std::strlen(name)), name), nullptr));
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::vector<xcb_window_t> windowList(xcb_connection_t *c, xcb_window_t root, xcb_atom_t property, xcb_atom_t type)
{
    std::vector<xcb_window_t> list;
    if (property == XCB_ATOM_NONE)
        return list;
    auto r = reply(xcb_get_property_reply(c, xcb_get_property(c, 0, root, property, type, 0, 65536), nullptr));
    if (!r || r->format != 32)
        return list;
    const auto *data = static_cast<const xcb_window_t *>(xcb_get_property_value(r.get()));
    list.assign(data, data + xcb_get_property_value_length(r.get()) / 4);
    return list;
}

bool cardinalIs(xcb_connection_t *c, xcb_window_t w, xcb_atom_t property, uint32_t value)
{
    if (property == XCB_ATOM_NONE)
        return false;
    auto r = reply(xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    return r && r->format == 32 && xcb_get_property_value_length(r.get()) >= 4
        && *static_cast<const uint32_t *>(xcb_get_property_value(r.get())) == value;
}

bool hasOwner(xcb_connection_t *c, xcb_window_t w)
{
    auto r = reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, w, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1), nullptr));
    return r && r->format == 32 && xcb_get_property_value_length(r.get()) >= 4
        && *static_cast<const xcb_window_t *>(xcb_get_property_value(r.get())) != XCB_WINDOW_NONE;
}

bool visibleTopLevel(xcb_connection_t *c, xcb_window_t w)
{
    auto a = reply(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr));
    return a && a->map_state == XCB_MAP_STATE_VIEWABLE && !a->override_redirect && a->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT;
}

} // namespace

WindowCapture::Result WindowCapture::captureProcessWindow(pid_t pid)
{
    Result result;
    const char *display = std::getenv("DISPLAY");
    if (!display || !*display) {
        result.error = "no X11 display";
        return result;
    }
    int screenNumber = 0;
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(xcb_connect(nullptr, &screenNumber),
                                                                           &xcb_disconnect);
    xcb_connection_t *c = connection.get();
    if (xcb_connection_has_error(c)) {
        result.error = std::string("cannot open the X11 display ") + display;
        return result;
    }
    const xcb_setup_t *setup = xcb_get_setup(c);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    if (!screens.rem) {
        result.error = "no such X11 screen";
        return result;
    }
    const xcb_screen_t *screen = screens.data;
    const xcb_window_t root = screen->root;

    const xcb_atom_t pidAtom = internAtom(c, "_NET_WM_PID");
    std::vector<xcb_window_t> candidates = windowList(c, root, internAtom(c, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW);
    if (candidates.empty()) {
        auto tree = reply(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr));
        if (tree) {
            const xcb_window_t *children = xcb_query_tree_children(tree.get());
            candidates.assign(children, children + xcb_query_tree_children_length(tree.get()));
        }
    }
    xcb_window_t window = XCB_WINDOW_NONE;
    for (xcb_window_t w : candidates) {
        if (cardinalIs(c, w, pidAtom, uint32_t(pid)) && visibleTopLevel(c, w) && !hasOwner(c, w)) {
            window = w;
            break;
        }
    }
    if (window == XCB_WINDOW_NONE) {
        result.error = "no visible top-level window of process " + std::to_string(pid);
        return result;
    }

    auto geometry = reply(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    auto position = reply(xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, root, 0, 0), nullptr));
    if (!geometry || !position) {
        result.error = "the window went away";
        return result;
    }
    result.left = position->dst_x;
    result.top = position->dst_y;
    // What shows on the screen: the window's rectangle within the screen.
    const int x0 = std::max<int>(0, position->dst_x);
    const int y0 = std::max<int>(0, position->dst_y);
    const int x1 = std::min<int>(screen->width_in_pixels, position->dst_x + geometry->width);
    const int y1 = std::min<int>(screen->height_in_pixels, position->dst_y + geometry->height);
    if (x1 <= x0 || y1 <= y0) {
        result.error = "the window is off the screen";
        return result;
    }
    const uint16_t width = uint16_t(x1 - x0);
    const uint16_t height = uint16_t(y1 - y0);
    auto image = reply(xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, int16_t(x0), int16_t(y0), width, height, ~0u), nullptr));
    if (!image) {
        result.error = "the screen could not be read";
        return result;
    }
    int bitsPerPixel = 0;
    int scanlinePad = 32;
    for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem; xcb_format_next(&it)) {
        if (it.data->depth == image->depth) {
            bitsPerPixel = it.data->bits_per_pixel;
            scanlinePad = it.data->scanline_pad;
        }
    }
    if ((bitsPerPixel != 24 && bitsPerPixel != 32) || setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) {
        result.error = "colour depth " + std::to_string(int(image->depth)) + " is not supported";
        return result;
    }
    const std::size_t stride = ((std::size_t(width) * std::size_t(bitsPerPixel) + std::size_t(scanlinePad) - 1)
                                / std::size_t(scanlinePad)) * std::size_t(scanlinePad) / 8;
    const std::size_t length = std::size_t(xcb_get_image_data_length(image.get()));
    if (length < stride * height) {
        result.error = "short image from the X server";
        return result;
    }
    const uint8_t *data = xcb_get_image_data(image.get());
    result.image.width = width;
    result.image.height = height;
    result.image.bitsPerPixel = bitsPerPixel;
    result.image.stride = stride;
    result.image.pixels.assign(data, data + stride * height);
    result.ok = true;
    return result;
}

} // namespace PelkoZivivodeSDK
