#pragma once

#include <cstdint>

#define STEAMAPI_EXPORT __attribute__((visibility("default")))

// The Steam client interface as the system uses it. Every call is safe without a Steam client:
// initialisation then fails and the queries answer "no".
namespace SteamApi {

// The version name of the utilities interface the system asks for.
inline constexpr const char *UtilsInterfaceVersion = "SteamUtils009";
// The version name of the apps interface the system asks for.
inline constexpr const char *AppsInterfaceVersion = "STEAMAPPS_INTERFACE_VERSION008";
// The version names of the user, friends and Workshop (user-generated content) interfaces.
inline constexpr const char *UserInterfaceVersion = "SteamUser020";
inline constexpr const char *FriendsInterfaceVersion = "SteamFriends017";
inline constexpr const char *UGCInterfaceVersion = "STEAMUGC_INTERFACE_VERSION014";

using AppId = std::uint32_t;
using SteamId = std::uint64_t;
// Handle of an asynchronous call; its completion is delivered by SteamAPI_RunCallbacks to the
// call result bound to it (steamcallbacks.h). 0 is no call.
using SteamAPICall = std::uint64_t;

// Result numbers of the client's records.
inline constexpr int ResultOK = 1;
inline constexpr int ResultFail = 2;

// Connects to the running Steam client. False when no client runs (the normal case here).
// Counted: every successful call is one hold on the connection, which lasts until as many
// `shutdown` calls have released it. A failed call holds nothing.
STEAMAPI_EXPORT bool init();

// Releases one hold taken by a successful `init`; the last release disconnects, and later queries
// answer as without a client. Without a hold it does nothing, so call it only after an `init`
// that succeeded.
STEAMAPI_EXPORT void shutdown();

// Whether a hold is taken: some `init` succeeded and has not been released.
STEAMAPI_EXPORT bool isInitialized();

// The utilities interface of the connected client.
class STEAMAPI_EXPORT Utils
{
public:
    // Whether the client's in-game overlay is enabled.
    bool isOverlayEnabled() const;
};

// The utilities interface of the given version, or null when the client is not initialised or
// does not offer that version.
STEAMAPI_EXPORT const Utils *utils(const char *version = UtilsInterfaceVersion);

// The apps interface of the connected client.
class STEAMAPI_EXPORT Apps
{
public:
    // How many downloadable contents the running application has.
    int getDLCCount() const;
    // The downloadable content at `index`: its app id, whether it is available, and its name as
    // UTF-8 in `name`, cut to `nameSize` - 1 bytes (never inside a character) and terminated.
    // False, with nothing written, for an index out of range or a missing buffer.
    bool getDLCDataByIndex(int index, AppId *appId, bool *available, char *name, int nameSize) const;
};

// The apps interface of the given version, or null when the client is not initialised or does not
// offer that version.
STEAMAPI_EXPORT const Apps *apps(const char *version = AppsInterfaceVersion);

} // namespace SteamApi
