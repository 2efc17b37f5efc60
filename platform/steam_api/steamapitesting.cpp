#include "steamapitesting.h"
#include "steamclientstate.h"

namespace SteamApiTesting {

void setClientRunning(bool running)
{
    SteamApi::ClientState &state = SteamApi::clientState();
    const std::lock_guard<std::mutex> lock(state.mutex);
    state.clientRunning.store(running);
    if (!running) {
        state.holders = 0;
        state.initialized.store(false);
    }
}

void setClientSilent(bool silent)
{
    SteamApi::clientState().clientSilent.store(silent);
}

void setOverlayEnabled(bool enabled)
{
    SteamApi::clientState().overlayEnabled.store(enabled);
}

void setDlcs(const std::vector<SteamApi::Dlc> &dlcs)
{
    SteamApi::ClientState &state = SteamApi::clientState();
    const std::lock_guard<std::mutex> lock(state.dlcMutex);
    state.dlcs = dlcs;
}

void setSteamId(SteamApi::SteamId id)
{
    SteamApi::ClientState &state = SteamApi::clientState();
    const std::lock_guard<std::mutex> lock(state.mutex);
    state.steamId = id;
}

void setPersonaName(const std::string &name)
{
    SteamApi::ClientState &state = SteamApi::clientState();
    const std::lock_guard<std::mutex> lock(state.mutex);
    state.personaName = name;
}

void setLicences(const std::vector<SteamApi::AppId> &apps)
{
    SteamApi::ClientState &state = SteamApi::clientState();
    const std::lock_guard<std::mutex> lock(state.mutex);
    state.licences = apps;
}

void setAuthTicket(const std::vector<unsigned char> &ticket, int result)
{
    SteamApi::ClientState &state = SteamApi::clientState();
    const std::lock_guard<std::mutex> lock(state.mutex);
    state.ticket = ticket;
    state.ticketResult = result;
}

void setSubscribedItems(const std::vector<SteamApi::UgcItem> &items)
{
    SteamApi::ClientState &state = SteamApi::clientState();
    const std::lock_guard<std::mutex> lock(state.mutex);
    state.subscribedItems = items;
}

void setUgcFault(int query, SteamApi::UgcFault fault, int result)
{
    if (query < 0)
        return;
    SteamApi::ClientState &state = SteamApi::clientState();
    const std::lock_guard<std::mutex> lock(state.mutex);
    if (state.ugcFaults.size() <= static_cast<std::size_t>(query))
        state.ugcFaults.resize(static_cast<std::size_t>(query) + 1, {SteamApi::UgcFault::None, 0});
    state.ugcFaults[static_cast<std::size_t>(query)] = {fault, result};
}

std::vector<SteamApi::UgcQuery> ugcQueries()
{
    SteamApi::ClientState &state = SteamApi::clientState();
    const std::lock_guard<std::mutex> lock(state.mutex);
    return state.ugcQueries;
}

void resetUgc()
{
    SteamApi::ClientState &state = SteamApi::clientState();
    const std::lock_guard<std::mutex> lock(state.mutex);
    state.subscribedItems.clear();
    state.ugcFaults.clear();
    state.ugcQueries.clear();
}

Counters counters()
{
    SteamApi::ClientState &state = SteamApi::clientState();
    const std::lock_guard<std::mutex> lock(state.mutex);
    Counters result;
    result.initCalls = state.initCalls.load();
    result.shutdownCalls = state.shutdownCalls.load();
    result.runCallbacksCalls = state.runCallbacksCalls.load();
    result.holders = state.holders;
    return result;
}

void reset()
{
    setDlcs({});
    resetUgc();
    SteamApi::ClientState &state = SteamApi::clientState();
    const std::lock_guard<std::mutex> lock(state.mutex);
    state.holders = 0;
    state.initialized.store(false);
    state.clientRunning.store(false);
    state.clientSilent.store(false);
    state.overlayEnabled.store(false);
    state.initCalls.store(0);
    state.shutdownCalls.store(0);
    state.runCallbacksCalls.store(0);
    state.steamId = 0;
    state.personaName.clear();
    state.licences.clear();
    state.ticket.clear();
    state.ticketResult = SteamApi::ResultOK;
}

} // namespace SteamApiTesting
