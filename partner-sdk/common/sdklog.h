#pragma once

#include <functional>
#include <string>

namespace PelkoZivivodeSDK {

// The SDK's log: one line per event on the standard error stream, "PelkoZivivodeSDK: <area>: <text>".
// Tickets, keys, signatures and tokens are never passed here.
namespace SdkLog {

void write(const char *area, const std::string &text);

// Tests route the lines elsewhere; an empty sink restores the standard error stream.
void setSink(std::function<void(const std::string &line)> sink);

} // namespace SdkLog
} // namespace PelkoZivivodeSDK
