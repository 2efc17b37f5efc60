#pragma once

#include "steamapi.h"

#include <cstdint>
#include <string>

// The signed-in Steam user and their friends list, as the system asks the client about them.
namespace SteamApi {

// Answers of `User::userHasLicenseForApp`.
enum LicenseAnswer : int {
    HasLicense = 0,
    DoesNotHaveLicense = 1,
    NoAuth = 2, // the user is not known to the client
};

// Handle of an authentication ticket; 0 is none.
using AuthTicket = std::uint32_t;

// The user interface of the connected client.
class STEAMAPI_EXPORT User
{
public:
    // The Steam id of the signed-in user; 0 without a client.
    SteamId getSteamID() const;

    // Whether the user `steamId` owns `appId`: `HasLicense` only when it is the signed-in user and
    // the client lists a licence for the application.
    LicenseAnswer userHasLicenseForApp(SteamId steamId, AppId appId) const;

    // Writes a session ticket for the signed-in user into `ticket` (at most `maxTicketSize` bytes)
    // and its length into `ticketLength`, and returns its handle. The client confirms the ticket
    // later with a GetAuthSessionTicketResponse_t callback (steamcallbacks.h) carrying the handle
    // and the result (`ResultOK` when the ticket is good). 0, with a length of 0 and no callback,
    // when the buffer is missing or too small or no client is connected.
    AuthTicket getAuthSessionTicket(void *ticket, int maxTicketSize, std::uint32_t *ticketLength) const;
};

// The user interface of the given version, or null when the client is not initialised or does not
// offer that version.
STEAMAPI_EXPORT const User *user(const char *version = UserInterfaceVersion);

// The friends interface of the connected client.
class STEAMAPI_EXPORT Friends
{
public:
    // The signed-in user's display name as UTF-8; empty without a client.
    std::string getPersonaName() const;
};

// The friends interface of the given version, or null when the client is not initialised or does
// not offer that version.
STEAMAPI_EXPORT const Friends *friends(const char *version = FriendsInterfaceVersion);

} // namespace SteamApi
