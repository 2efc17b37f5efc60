#include "screenshottaker.h"

#include "bmpimage.h"
#include "common/fileutil.h"
#include "common/sdklog.h"
#include "windowcapture.h"

#include <chrono>
#include <cstdio>

namespace PelkoZivivodeSDK {

namespace {
constexpr const char *kArea = "screenshot";
}

std::string ScreenshotTaker::platformDirectory(const std::string &clientPath)
{
    if (clientPath.empty() || clientPath.find('/') == std::string::npos)
        return "screenshot/";
    return FileUtil::dirName(clientPath) + "/screenshot/";
}

std::string ScreenshotTaker::fileName(const std::tm &local, int milliseconds)
{
    char name[64];
    std::snprintf(name, sizeof name, "%04d%02d%02d%02d%02d%02d%03d.jpg", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, milliseconds);
    return name;
}

int32_t ScreenshotTaker::TakeScreenshot(pid_t callerPid, const std::string &clientPath)
{
    if (callerPid <= 0) {
        SdkLog::write(kArea, "no game window: nothing was launched");
        return -1;
    }
    const WindowCapture::Result capture = WindowCapture::captureProcessWindow(callerPid);
    if (!capture.ok) {
        SdkLog::write(kArea, "not saved: " + capture.error);
        return -1;
    }
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const int milliseconds = int(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm local {};
    localtime_r(&seconds, &local);

    const std::string folder = platformDirectory(clientPath);
    if (!FileUtil::makePath(folder)) {
        SdkLog::write(kArea, "cannot create " + folder);
        return -1;
    }
    const std::string path = folder + fileName(local, milliseconds);
    const std::string bmp = encodeBmp(capture.image);
    std::string error;
    if (bmp.empty() || !FileUtil::writeAtomically(path, bmp, &error)) {
        SdkLog::write(kArea, "cannot write " + path + (error.empty() ? std::string() : ": " + error));
        return -1;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_left = capture.left;
        m_top = capture.top;
        m_width = capture.image.width;
        m_height = capture.image.height;
        m_lastFile = path;
    }
    SdkLog::write(kArea, "saved " + path);
    return 0;
}

std::string ScreenshotTaker::lastFile() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastFile;
}

} // namespace PelkoZivivodeSDK
