#pragma once

#include "bmpimage.h"

#include <cstdint>
#include <string>
#include <sys/types.h>

namespace PelkoZivivodeSDK {

// The top-level window of a process and its pixels, from the X11 display through xcb. Other
// window systems (no DISPLAY, or a Wayland session without X11) offer no capture: `capture`
// fails with a reason.
class WindowCapture
{
public:
    struct Result
    {
        bool ok = false;
        std::string error;
        int32_t left = 0;
        int32_t top = 0;
        PixelImage image;
    };

    // The first visible top-level window of `pid` that has no owner, as it shows on the screen.
    static Result captureProcessWindow(pid_t pid);
};

} // namespace PelkoZivivodeSDK
