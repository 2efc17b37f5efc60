/*
 * Takes a screenshot from capture to saved file and runs the notices that follow. TakeScreenshot()
 * captures the window, builds a timestamped path, encodes and writes the image, records the result
 * and calls startNotice(). Each notice runs on its own thread, kept in a list until it is joined
 * by a later start or by the destructor. A pipe shared by the notices lets the destructor end them
 * early. One mutex guards the last result, another the list of threads.
 */
#include "screenshottaker.h"

#include "bmpimage.h"
#include "common/fileutil.h"
#include "common/sdklog.h"
#include "screenshotnotice.h"
#include "windowcapture.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace PelkoZivivodeSDK {

namespace {
constexpr const char *kArea = "screenshot";
}

ScreenshotTaker::ScreenshotTaker()
{
    // Without a pipe the notices get -1 as their stop descriptor and end only by their own time
    // limits, which the destructor then waits for.
    if (::pipe2(m_stopPipe, O_CLOEXEC) != 0)
        m_stopPipe[0] = m_stopPipe[1] = -1;
}

ScreenshotTaker::~ScreenshotTaker()
{
    if (m_stopPipe[1] >= 0) {
        const char byte = 1;
        // One byte is enough for any number of notices, since none of them reads it and the pipe
        // stays readable.
        [[maybe_unused]] const ssize_t written = ::write(m_stopPipe[1], &byte, 1);
    }
    std::lock_guard<std::mutex> lock(m_noticeMutex);
    // The threads never take this mutex, so joining while holding it cannot deadlock. The pipe is
    // closed only afterwards, because they still poll its read end.
    for (Notice &notice : m_notices)
        notice.thread.join();
    for (int fd : m_stopPipe) {
        if (fd >= 0)
            ::close(fd);
    }
}

void ScreenshotTaker::startNotice(int32_t left, int32_t top, int32_t width, const std::string &path)
{
    std::lock_guard<std::mutex> lock(m_noticeMutex);
    for (auto it = m_notices.begin(); it != m_notices.end();) {
        // The flag is the last thing a thread sets, so this join hardly waits. Erasing an entry
        // without joining would terminate the program, as its thread is still joinable.
        if (it->done->load()) {
            it->thread.join();
            it = m_notices.erase(it);
        } else {
            ++it;
        }
    }
    Notice notice;
    // Shared with the thread, so the flag stays valid when the list moves or erases its entries.
    notice.done = std::make_shared<std::atomic<bool>>(false);
    const ScreenshotNotice::Placement placement {left, top, width};
    const char *display = std::getenv("DISPLAY");
    try {
        // The thread gets its own copies: a later capture changes nothing it reads.
        notice.thread = std::thread([display = std::string(display ? display : ""), placement, path,
                                     stopFd = m_stopPipe[0], done = notice.done] {
            ScreenshotNotice::show(display, placement, path, stopFd);
            done->store(true);
        });
    } catch (const std::system_error &e) {
        // Only the notice is lost; the file is already saved and TakeScreenshot() still returns 0.
        SdkLog::write(kArea, std::string("no notice thread: ") + e.what());
        return;
    }
    m_notices.push_back(std::move(notice));
}

std::string ScreenshotTaker::platformDirectory(const std::string &clientPath)
{
    // A bare file name has no folder to use, so the result is relative to the working directory.
    if (clientPath.empty() || clientPath.find('/') == std::string::npos)
        return "screenshot/";
    return FileUtil::dirName(clientPath) + "/screenshot/";
}

std::string ScreenshotTaker::fileName(const std::tm &local, int milliseconds)
{
    char name[64];
    // tm_year counts from 1900 and tm_mon from 0: 124 and 2 begin the name with "202403".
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
    // Seconds and milliseconds come from one clock reading; two readings could straddle a second
    // and put names out of order.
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
    std::string path = folder + fileName(local, milliseconds);
    if (path.front() != '/') {
        // The full path, as the notice shows it.
        char cwd[4096];
        // If the working directory cannot be read, the path stays relative and the file is still
        // written there.
        if (::getcwd(cwd, sizeof cwd))
            path = std::string(cwd) + '/' + path;
    }
    const std::string bmp = encodeBmp(capture.image);
    std::string error;
    // An empty `bmp` means the encoder refused the image. `error` is then empty as well, which the
    // log line allows for.
    if (bmp.empty() || !FileUtil::writeAtomically(path, bmp, &error)) {
        SdkLog::write(kArea, "cannot write " + path + (error.empty() ? std::string() : ": " + error));
        return -1;
    }
    {
        // Recorded only after a successful write, so a failed attempt keeps the previous file. The
        // lock ends with this block, before startNotice() takes the other mutex.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_left = capture.left;
        m_top = capture.top;
        m_width = capture.image.width;
        m_height = capture.image.height;
        m_lastFile = path;
    }
    SdkLog::write(kArea, "saved " + path);
    startNotice(capture.left, capture.top, capture.image.width, path);
    return 0;
}

std::string ScreenshotTaker::lastFile() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastFile;
}

} // namespace PelkoZivivodeSDK
