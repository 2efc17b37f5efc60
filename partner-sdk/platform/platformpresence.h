#pragma once

#include <string>
#include <sys/types.h>

namespace PelkoZivivodeSDK {

// Whether the platform client shows a window of a given title. The client publishes each of its
// windows ("Dravo", "DravoZivivode") as a file "<runtime folder>/PelkoSkyhall/<title>.pid" that
// holds its process id; a window exists while that file is the user's and names a live process.
namespace PlatformPresence {

std::string markerDir();
std::string markerFile(const std::string &title);
// The process that shows the window, or 0.
pid_t windowOwner(const std::string &title);
inline bool windowExists(const std::string &title) { return windowOwner(title) > 0; }

// Asks the window manager to activate the client's window of that title (the X11 top-level
// window whose _NET_WM_PID is the client's, preferring the one with that title) through the
// standard _NET_ACTIVE_WINDOW request: it comes to the front, and a minimised window is shown again.
// False (logged) when the request could not be sent: no such window, no X11 display.
bool bringToFront(const std::string &title);

} // namespace PlatformPresence
} // namespace PelkoZivivodeSDK
