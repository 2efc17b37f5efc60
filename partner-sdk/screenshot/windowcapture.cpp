/*
 * Captures the visible part of a process's window from the X server. It finds the window, converts
 * its position to screen coordinates, clips it to the screen and reads that rectangle from the
 * root window. The server's pixel format is then checked and the rows are copied into a
 * PixelImage. Each failure returns early with a reason in `error` and `ok` still false.
 */
#include "windowcapture.h"

#include "common/x11display.h"

#include <xcb/xcb.h>

#include <algorithm>

namespace PelkoZivivodeSDK {

WindowCapture::Result WindowCapture::captureProcessWindow(pid_t pid)
{
    Result result;
    const X11Display display;
    if (!display.isOpen()) {
        result.error = display.error();
        return result;
    }
    xcb_connection_t *c = display.connection();
    const xcb_setup_t *setup = xcb_get_setup(c);
    const xcb_screen_t *screen = display.screen();
    const xcb_window_t root = display.root();
    const xcb_window_t window = display.findWindowOf(
        pid, [&](xcb_window_t w) { return display.isVisibleTopLevel(w) && !display.hasOwner(w); });
    if (window == XCB_WINDOW_NONE) {
        result.error = "no visible top-level window of process " + std::to_string(pid);
        return result;
    }

    auto geometry = xcbReply(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    // The position in the geometry reply is relative to the parent window, so the window's origin
    // is translated to the root.
    auto position = xcbReply(xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, root, 0, 0), nullptr));
    // The window belongs to another process and can vanish after it was found, in which case a
    // reply is null.
    if (!geometry || !position) {
        result.error = "the window went away";
        return result;
    }
    // These keep the window's unclipped origin and may be negative, while the image covers only
    // the part on the screen.
    result.left = position->dst_x;
    result.top = position->dst_y;
    // What shows on the screen: the window's rectangle within the screen.
    const int x0 = std::max<int>(0, position->dst_x);
    const int y0 = std::max<int>(0, position->dst_y);
    // A window 800 wide at -100 gives x0 = 0 and x1 = 700, so 700 columns are read.
    const int x1 = std::min<int>(screen->width_in_pixels, position->dst_x + geometry->width);
    const int y1 = std::min<int>(screen->height_in_pixels, position->dst_y + geometry->height);
    if (x1 <= x0 || y1 <= y0) {
        result.error = "the window is off the screen";
        return result;
    }
    const uint16_t width = uint16_t(x1 - x0);
    const uint16_t height = uint16_t(y1 - y0);
    // Reading from the root gives what the screen shows, including other windows lying on top. The
    // rectangle must lie within the screen or the server rejects the request, hence the clipping
    // above.
    auto image = xcbReply(xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, int16_t(x0), int16_t(y0), width, height, ~0u), nullptr));
    if (!image) {
        result.error = "the screen could not be read";
        return result;
    }
    int bitsPerPixel = 0;
    int scanlinePad = 32;
    // The image reply carries only a depth; the bits stored per pixel and the row padding come
    // from the server's format list. With no matching entry bitsPerPixel stays 0 and is refused
    // below.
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
    // Rows are padded in bits: 701 pixels of 24 bits are 16824 bits, rounded up to 526 units of
    // 32, which makes 2104 bytes.
    const std::size_t stride = ((std::size_t(width) * std::size_t(bitsPerPixel) + std::size_t(scanlinePad) - 1)
                                / std::size_t(scanlinePad)) * std::size_t(scanlinePad) / 8;
    const std::size_t length = std::size_t(xcb_get_image_data_length(image.get()));
    // The copy below trusts the computed size, so a shorter reply has to be refused first.
    if (length < stride * height) {
        result.error = "short image from the X server";
        return result;
    }
    const uint8_t *data = xcb_get_image_data(image.get());
    result.image.width = width;
    result.image.height = height;
    result.image.bitsPerPixel = bitsPerPixel;
    result.image.stride = stride;
    // The pixels are copied because `data` points into the reply, which the result must outlive.
    result.image.pixels.assign(data, data + stride * height);
    result.ok = true;
    return result;
}

} // namespace PelkoZivivodeSDK
