#pragma once

#include <atomic>
#include <cstdint>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace PelkoZivivodeSDK {

// Saves the game's window as a bitmap in the platform's screenshot folder and shows the notice
// (ScreenshotNotice) over the window, on a thread of its own per screenshot.
class ScreenshotTaker
{
public:
    ScreenshotTaker();
    // Ends the notices still shown and waits for their threads.
    ~ScreenshotTaker();
    ScreenshotTaker(const ScreenshotTaker &) = delete;
    ScreenshotTaker &operator=(const ScreenshotTaker &) = delete;

    // 0 when the file was saved (the notice then shows), -1 otherwise (no window of `callerPid`,
    // no X11 display, a folder or file that cannot be written).
    int32_t TakeScreenshot(pid_t callerPid, const std::string &clientPath);

    // "<folder of the client program>/screenshot/", or "screenshot/" when no client path is known.
    static std::string platformDirectory(const std::string &clientPath);
    // "YYYYMMDDhhmmssmmm.jpg" (zero-padded local time).
    static std::string fileName(const std::tm &local, int milliseconds);

    // The full path of the last saved file.
    std::string lastFile() const;

private:
    struct Notice
    {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    void startNotice(int32_t left, int32_t top, int32_t width, const std::string &path);

    mutable std::mutex m_mutex;
    int32_t m_left = 0;
    int32_t m_top = 0;
    int32_t m_width = 0;
    int32_t m_height = 0;
    std::string m_lastFile;

    std::mutex m_noticeMutex;
    std::vector<Notice> m_notices; // the notices' threads; finished ones are joined at the next start
    int m_stopPipe[2] = {-1, -1};  // readable: every notice ends
};

} // namespace PelkoZivivodeSDK
