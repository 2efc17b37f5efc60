#pragma once

#include <cstdint>
#include <string>

namespace PelkoZivivodeSDK {

// The notice after a saved screenshot: a borderless window over the top of the game's window,
// titled "DRAVO PAYMENT", 50 pixels high and as wide as the game's window, that says in silver on
// black where the file went, for 2 s after it was first drawn. It is an override-redirect window
// that asks for no input: the window manager neither frames nor focuses it, and the game keeps the
// keyboard. The text is drawn with Xft and fontconfig, which pick a font with the Chinese glyphs
// and fall back to other fonts for characters it lacks.
class ScreenshotNotice
{
public:
    static constexpr const char *kTitle = "DRAVO PAYMENT";
    static constexpr int kHeight = 50;
    static constexpr int kShowMs = 2000;

    struct Placement
    {
        int32_t left = 0;
        int32_t top = 0;
        int32_t width = 0;
    };

    // The notice's text: "截图成功，保存在下面的位置：" and the file's full path.
    static std::string text(const std::string &path);

    // Shows the notice on the X11 display `display` (as $DISPLAY names it) and returns once it is
    // gone: 2 s after its first paint, or at once when `stopFd` (-1: none) becomes readable. Runs
    // on the caller's thread with a display connection of its own; nothing is shown without one.
    static void show(const std::string &display, const Placement &placement, const std::string &path, int stopFd);
};

} // namespace PelkoZivivodeSDK
