#include "platformpresence.h"

#include "common/fileutil.h"
#include "common/sdklog.h"
#include "platformpipe.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace PelkoZivivodeSDK {
namespace PlatformPresence {

std::string markerDir()
{
    const std::string runtime = PlatformPipe::runtimeDir();
    return runtime.empty() ? runtime : runtime + "/PelkoSkyhall";
}

std::string markerFile(const std::string &title)
{
    const std::string dir = markerDir();
    return dir.empty() || !FileUtil::isPlainName(title) ? std::string() : dir + '/' + title + ".pid";
}

pid_t windowOwner(const std::string &title)
{
    const std::string file = markerFile(title);
    struct stat st {};
    if (file.empty() || ::stat(file.c_str(), &st) != 0 || st.st_uid != ::geteuid())
        return 0;
    std::string text;
    if (!FileUtil::readFile(file, text))
        return 0;
    char *end = nullptr;
    const long pid = std::strtol(text.c_str(), &end, 10);
    if (pid <= 0 || end == text.c_str())
        return 0;
    if (::kill(pid_t(pid), 0) != 0 && errno != EPERM)
        return 0;
    return pid_t(pid);
}

void bringToFront(const std::string &title)
{
    SdkLog::write("presence", "window \"" + title + "\" of the platform client should come to the front");
}

} // namespace PlatformPresence
} // namespace PelkoZivivodeSDK
