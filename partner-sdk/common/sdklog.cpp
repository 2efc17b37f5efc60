/*
 * Builds one prefixed line per event and gives it to the installed sink, or to stderr when there
 * is none.
 */
#include "sdklog.h"

#include <cstdio>
#include <mutex>

namespace PelkoZivivodeSDK {
namespace SdkLog {

namespace {

std::mutex &sinkMutex()
{
    // Created on first use, so logging works even during static initialisation.
    static std::mutex mutex;
    return mutex;
}

std::function<void(const std::string &)> &sink()
{
    static std::function<void(const std::string &)> s;
    return s;
}

} // namespace

void write(const char *area, const std::string &text)
{
    const std::string line = std::string("PelkoZivivodeSDK: ") + area + ": " + text;
    // Held while the sink runs, so a sink must not call write() or setSink().
    std::lock_guard<std::mutex> lock(sinkMutex());
    if (sink()) {
        sink()(line);
        return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

void setSink(std::function<void(const std::string &)> s)
{
    std::lock_guard<std::mutex> lock(sinkMutex());
    sink() = std::move(s);
}

} // namespace SdkLog
} // namespace PelkoZivivodeSDK
