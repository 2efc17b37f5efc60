/*
 * Shows a short-lived X11 window with one line of text. show() opens a private display connection
 * and passes it to showOn(), which creates the window and runs the event loop until a deadline or
 * a stop signal. The text is decoded to code points once and redrawn on exposure by drawText(),
 * which asks Fonts for a font per character. Whatever is tied to the connection is released before
 * show() closes it.
 */
#include "screenshotnotice.h"

#include "common/sdklog.h"

#include <X11/Xatom.h>
#include <X11/Xft/Xft.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <poll.h>
#include <unistd.h>
#include <vector>

namespace PelkoZivivodeSDK {

namespace {

constexpr const char *kArea = "screenshot";
constexpr const char *kFontPattern = "sans-serif:lang=zh-cn:pixelsize=16";
constexpr int kTextLeft = 20;
constexpr int kTextTop = 10;
constexpr int kFirstPaintLimitMs = 10000;

using Clock = std::chrono::steady_clock;

// The primary font and, per character it lacks, a font that has it.
class Fonts
{
public:
    // The primary font may be null when none could be opened. primary() must be checked before
    // fontFor() or drawText() is used, as both rely on it.
    Fonts(Display *display, int screen)
        : m_display(display)
        , m_screen(screen)
        , m_primary(XftFontOpenName(display, screen, kFontPattern))
    {
    }
    ~Fonts()
    {
        // Closing needs a live connection, so a Fonts object must be gone before XCloseDisplay().
        for (XftFont *font : m_fallbacks)
            XftFontClose(m_display, font);
        if (m_primary)
            XftFontClose(m_display, m_primary);
    }
    // A copy would close the same fonts a second time.
    Fonts(const Fonts &) = delete;
    Fonts &operator=(const Fonts &) = delete;

    XftFont *primary() const { return m_primary; }

    // Tries the primary font, then the fallbacks already opened, and only then asks fontconfig for
    // a new one. Fonts returned here stay owned by this object.
    XftFont *fontFor(FcChar32 ch)
    {
        if (XftCharExists(m_display, m_primary, ch))
            return m_primary;
        for (XftFont *font : m_fallbacks) {
            if (XftCharExists(m_display, font, ch))
                return font;
        }
        FcPattern *pattern = FcNameParse(reinterpret_cast<const FcChar8 *>(kFontPattern));
        FcCharSet *charset = FcCharSetCreate();
        // Adding the character to the pattern makes the match prefer fonts that cover it, with the
        // language and size of the primary font kept in the request.
        FcCharSetAddChar(charset, ch);
        FcPatternAddCharSet(pattern, FC_CHARSET, charset);
        FcCharSetDestroy(charset);
        FcResult result = FcResultNoMatch;
        FcPattern *match = XftFontMatch(m_display, m_screen, pattern, &result);
        FcPatternDestroy(pattern);
        // On success the opened font takes over `match`; only when opening fails must it be
        // destroyed here.
        XftFont *font = match ? XftFontOpenPattern(m_display, match) : nullptr;
        if (!font) {
            if (match)
                FcPatternDestroy(match);
            return m_primary; // drawn as the primary font's missing-glyph box
        }
        // Fontconfig returns the closest match, which may still lack the character. Such a font is
        // closed rather than kept as a fallback.
        if (!XftCharExists(m_display, font, ch)) {
            XftFontClose(m_display, font);
            return m_primary;
        }
        m_fallbacks.push_back(font);
        return font;
    }

private:
    Display *m_display;
    int m_screen;
    XftFont *m_primary;
    std::vector<XftFont *> m_fallbacks;
};

// Decodes UTF-8 for Xft's 32-bit drawing calls. File paths may hold arbitrary bytes, so bad input
// is replaced rather than refused.
std::vector<FcChar32> codePoints(const std::string &utf8)
{
    std::vector<FcChar32> text;
    const auto *p = reinterpret_cast<const FcChar8 *>(utf8.data());
    int left = int(utf8.size());
    while (left > 0) {
        FcChar32 ch = 0;
        const int used = FcUtf8ToUcs4(p, &ch, left);
        // A bad byte becomes U+FFFD and decoding resumes at the next one, so the loop always
        // advances: the bytes 41 FF 42 give U+0041, U+FFFD and U+0042.
        if (used <= 0) {
            ch = 0xFFFD;
            ++p;
            --left;
        } else {
            p += used;
            left -= used;
        }
        text.push_back(ch);
    }
    return text;
}

// Draws the text in runs of one font each, from the left, on one baseline.
void drawText(Display *display, XftDraw *draw, const XftColor &colour, Fonts &fonts, const std::vector<FcChar32> &text)
{
    int x = kTextLeft;
    // The baseline comes from the primary font even for runs in a fallback font, so that mixed
    // runs line up.
    const int baseline = kTextTop + fonts.primary()->ascent;
    std::size_t start = 0;
    while (start < text.size()) {
        XftFont *font = fonts.fontFor(text[start]);
        std::size_t end = start + 1;
        // Comparing pointers works because fontFor() returns the same opened font again for
        // characters it covers.
        while (end < text.size() && fonts.fontFor(text[end]) == font)
            ++end;
        const FcChar32 *run = text.data() + start;
        const int length = int(end - start);
        XftDrawString32(draw, &colour, font, x, baseline, run, length);
        XGlyphInfo extents {};
        XftTextExtents32(display, font, run, length, &extents);
        // xOff is the advance to the next origin, not the width of the ink, so spaces at the end
        // of a run keep their room.
        x += extents.xOff;
        start = end;
    }
}

// `count` is in items of `format` bits, not in bytes. For format 32 Xlib expects an array of long,
// which an Atom matches in size.
void setProperty(Display *display, Window window, const char *name, Atom type, int format, const void *data, int count)
{
    XChangeProperty(display, window, XInternAtom(display, name, False), type, format, PropModeReplace,
                    static_cast<const unsigned char *>(data), count);
}

void showOn(Display *display, const ScreenshotNotice::Placement &placement, const std::string &path, int stopFd)
{
    const int screen = DefaultScreen(display);
    Fonts fonts(display, screen);
    if (!fonts.primary()) {
        SdkLog::write(kArea, "no notice: no font");
        return;
    }

    XSetWindowAttributes attributes {};
    attributes.override_redirect = True;
    attributes.background_pixel = BlackPixel(display, screen);
    attributes.border_pixel = BlackPixel(display, screen);
    // Painting is driven by Expose events alone; without this mask the text would never be drawn.
    attributes.event_mask = ExposureMask;
    // X refuses windows of zero width, hence the minimum of 1.
    const Window window = XCreateWindow(display, RootWindow(display, screen), placement.left, placement.top,
                                        unsigned(std::max(1, placement.width)), unsigned(ScreenshotNotice::kHeight), 0, CopyFromParent,
                                        InputOutput, CopyFromParent,
                                        CWOverrideRedirect | CWBackPixel | CWBorderPixel | CWEventMask, &attributes);
    XStoreName(display, window, ScreenshotNotice::kTitle);
    const std::string title = ScreenshotNotice::kTitle;
    setProperty(display, window, "_NET_WM_NAME", XInternAtom(display, "UTF8_STRING", False), 8, title.data(),
                int(title.size()));
    XClassHint classHint {};
    char className[] = "DRAVO";
    classHint.res_name = className;
    classHint.res_class = className;
    XSetClassHint(display, window, &classHint);
    XWMHints hints {};
    hints.flags = InputHint;
    hints.input = False;
    XSetWMHints(display, window, &hints);
    const Atom type = XInternAtom(display, "_NET_WM_WINDOW_TYPE_NOTIFICATION", False);
    setProperty(display, window, "_NET_WM_WINDOW_TYPE", XA_ATOM, 32, &type, 1);

    XftDraw *draw = XftDrawCreate(display, window, DefaultVisual(display, screen), DefaultColormap(display, screen));
    XftColor silver {};
    const XRenderColor silverValue = {0xC0C0, 0xC0C0, 0xC0C0, 0xFFFF};
    XftColorAllocValue(display, DefaultVisual(display, screen), DefaultColormap(display, screen), &silverValue, &silver);
    const std::vector<FcChar32> characters = codePoints(ScreenshotNotice::text(path));

    XMapRaised(display, window);
    XFlush(display);

    // Until 2 s after the first paint (or a stop); repaints as often as the server asks.
    const Clock::time_point start = Clock::now();
    // At first this is the limit for the first paint, so a window that never gets an Expose event
    // still ends after 10 s.
    Clock::time_point end = start + std::chrono::milliseconds(kFirstPaintLimitMs);
    bool painted = false;
    for (;;) {
        // Drain Xlib's queue before polling: events it has already read from the socket would not
        // wake poll().
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            // A count of 0 marks the last Expose of a series, so one redraw of the whole text
            // serves them all.
            if (event.type == Expose && event.xexpose.count == 0) {
                drawText(display, draw, silver, fonts, characters);
                XFlush(display);
                if (!painted) {
                    painted = true;
                    // Set at the first paint only, so later repaints do not prolong the notice.
                    end = Clock::now() + std::chrono::milliseconds(ScreenshotNotice::kShowMs);
                }
            }
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        if (left <= 0)
            break;
        pollfd fds[2] = {{ConnectionNumber(display), POLLIN, 0}, {stopFd, POLLIN, 0}};
        // A timeout or an interrupted poll just goes round again, where the remaining time is
        // computed afresh. The stop byte is left unread, so other notices on the same descriptor
        // see it too.
        if (::poll(fds, stopFd >= 0 ? 2 : 1, int(left)) > 0 && stopFd >= 0 && (fds[1].revents & POLLIN))
            break;
    }
    if (!painted)
        SdkLog::write(kArea, "the notice was never drawn");

    XftColorFree(display, DefaultVisual(display, screen), DefaultColormap(display, screen), &silver);
    // The draw object refers to the window, so it goes first.
    XftDrawDestroy(draw);
    XDestroyWindow(display, window);
}

} // namespace

std::string ScreenshotNotice::text(const std::string &path)
{
    return "截图成功，保存在下面的位置：" + path;
}

void ScreenshotNotice::show(const std::string &displayName, const Placement &placement, const std::string &path,
                            int stopFd)
{
    // An empty name counts as no display and is not passed on to Xlib.
    Display *display = displayName.empty() ? nullptr : XOpenDisplay(displayName.c_str());
    if (!display) {
        SdkLog::write(kArea, "no notice: cannot open the X11 display " + displayName);
        return;
    }
    // The fonts are closed when showOn() returns, which leaves the connection free to be closed.
    showOn(display, placement, path, stopFd);
    XCloseDisplay(display);
}

} // namespace PelkoZivivodeSDK
