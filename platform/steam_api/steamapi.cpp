#include "steamapi.h"
#include "steamclientstate.h"

#include <algorithm>
#include <cstring>

namespace SteamApi {

ClientState &clientState()
{
    static ClientState state;
    return state;
}

bool init()
{
    ClientState &state = clientState();
    const std::lock_guard<std::mutex> lock(state.mutex);
    state.initCalls.fetch_add(1);
    if (!state.clientRunning.load())
        return false;
    ++state.holders;
    state.initialized.store(true);
    return true;
}

void shutdown()
{
    ClientState &state = clientState();
    const std::lock_guard<std::mutex> lock(state.mutex);
    state.shutdownCalls.fetch_add(1);
    if (state.holders == 0)
        return;
    if (--state.holders == 0)
        state.initialized.store(false);
}

bool isInitialized()
{
    return clientState().initialized.load();
}

bool Utils::isOverlayEnabled() const
{
    const ClientState &state = clientState();
    return state.initialized.load() && state.clientRunning.load() && state.overlayEnabled.load();
}

const Utils *utils(const char *version)
{
    return offeredInterface<Utils>(version, UtilsInterfaceVersion);
}

int Apps::getDLCCount() const
{
    ClientState &state = clientState();
    if (!state.initialized.load())
        return 0;
    const std::lock_guard<std::mutex> lock(state.dlcMutex);
    return static_cast<int>(state.dlcs.size());
}

bool Apps::getDLCDataByIndex(int index, AppId *appId, bool *available, char *name, int nameSize) const
{
    ClientState &state = clientState();
    if (!state.initialized.load() || index < 0 || !appId || !available || !name || nameSize <= 0)
        return false;
    const std::lock_guard<std::mutex> lock(state.dlcMutex);
    if (static_cast<std::size_t>(index) >= state.dlcs.size())
        return false;
    const Dlc &dlc = state.dlcs[static_cast<std::size_t>(index)];
    std::size_t length = std::min(dlc.name.size(), static_cast<std::size_t>(nameSize - 1));
    // Step back over UTF-8 continuation bytes so that no character is cut in half.
    if (length < dlc.name.size()) {
        while (length > 0 && (static_cast<unsigned char>(dlc.name[length]) & 0xC0) == 0x80)
            --length;
    }
    std::memcpy(name, dlc.name.data(), length);
    name[length] = '\0';
    *appId = dlc.id;
    *available = dlc.available;
    return true;
}

const Apps *apps(const char *version)
{
    return offeredInterface<Apps>(version, AppsInterfaceVersion);
}

} // namespace SteamApi
