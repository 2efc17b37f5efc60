#pragma once

#include <cstdint>
#include <ctime>
#include <mutex>
#include <string>
#include <sys/types.h>

namespace PelkoZivivodeSDK {

// Saves the game's window as a bitmap in the platform's screenshot folder.
class ScreenshotTaker
{
public:
    // 0 when the file was saved, -1 otherwise (no window of `callerPid`, no X11 display, a folder
    // or file that cannot be written).
    int32_t TakeScreenshot(pid_t callerPid, const std::string &clientPath);

    // "<folder of the client program>/screenshot/", or "screenshot/" when no client path is known.
    static std::string platformDirectory(const std::string &clientPath);
    // "YYYYMMDDhhmmssmmm.jpg" (zero-padded local time).
    static std::string fileName(const std::tm &local, int milliseconds);

    std::string lastFile() const;

private:
    mutable std::mutex m_mutex;
    int32_t m_left = 0;
    int32_t m_top = 0;
    int32_t m_width = 0;
    int32_t m_height = 0;
    std::string m_lastFile;
};

} // namespace PelkoZivivodeSDK
