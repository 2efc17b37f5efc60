/*
 * Answers questions about the signed-in user from one shared client state. Each method checks the
 * `initialized` flag first and returns its empty answer (0, `NoAuth` or an empty string) when it
 * is unset; it then reads the rest under the state's mutex. `user` and `friends` hand out the
 * interfaces by version string.
 */
#include "steamuser.h"

#include "steamcallbackqueue.h"
#include "steamcallbacks.h"
#include "steamclientstate.h"

#include <algorithm>
#include <cstring>

namespace SteamApi {

SteamId User::getSteamID() const
{
    ClientState &state = clientState();
    if (!state.initialized.load())
        return 0;
    const std::lock_guard<std::mutex> lock(state.mutex);
    return state.steamId;
}

LicenseAnswer User::userHasLicenseForApp(SteamId steamId, AppId appId) const
{
    ClientState &state = clientState();
    if (!state.initialized.load())
        return NoAuth;
    const std::lock_guard<std::mutex> lock(state.mutex);
    // An id of 0 is refused on its own, since it would equal the state's id whenever that is 0
    // too.
    if (steamId == 0 || steamId != state.steamId)
        return NoAuth;
    const bool owned = std::find(state.licences.begin(), state.licences.end(), appId) != state.licences.end();
    return owned ? HasLicense : DoesNotHaveLicense;
}

AuthTicket User::getAuthSessionTicket(void *ticket, int maxTicketSize, std::uint32_t *ticketLength) const
{
    if (ticketLength)
        *ticketLength = 0;
    ClientState &state = clientState();
    if (!ticket || !ticketLength || maxTicketSize <= 0 || !state.initialized.load())
        return 0;
    GetAuthSessionTicketResponse_t response;
    {
        const std::lock_guard<std::mutex> lock(state.mutex);
        if (state.ticket.size() > static_cast<std::size_t>(maxTicketSize))
            return 0;
        std::memcpy(ticket, state.ticket.data(), state.ticket.size());
        *ticketLength = static_cast<std::uint32_t>(state.ticket.size());
        // Raised only once the ticket fits, so a refused buffer uses up no handle: after 3 the
        // next is 4.
        response.authTicket = ++state.lastTicket;
        response.result = state.ticketResult;
    }
    // A silent client still issues the ticket and its handle but posts no confirmation. The mutex
    // is already released here.
    if (!state.clientSilent.load())
        postRecord(GetAuthSessionTicketResponse_t::callbackId, 0, false, &response, sizeof response);
    return response.authTicket;
}

const User *user(const char *version)
{
    return offeredInterface<User>(version, UserInterfaceVersion);
}

std::string Friends::getPersonaName() const
{
    ClientState &state = clientState();
    if (!state.initialized.load())
        return std::string();
    const std::lock_guard<std::mutex> lock(state.mutex);
    return state.personaName;
}

const Friends *friends(const char *version)
{
    return offeredInterface<Friends>(version, FriendsInterfaceVersion);
}

} // namespace SteamApi
