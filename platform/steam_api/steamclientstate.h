#pragma once

#include "steamapi.h"
#include "steamugc.h"
#include "steamuser.h"

#include <atomic>
#include <cstring>
#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace SteamApi {

// What the (fake) Steam client reports. Without a test driving it, no client runs.
struct Dlc
{
    AppId id = 0;
    std::string name; // UTF-8
    bool available = false;
};

// A Workshop item the user subscribed to.
struct UgcItem
{
    PublishedFileId id = 0;
    std::string title;       // UTF-8; each text is cut to its record field, terminator dropped when it fills it
    std::string description; // UTF-8
    std::string tags;        // UTF-8, comma-separated
    std::uint32_t state = 0; // state flags
};

// How the client handles one details query.
enum class UgcFault {
    None,
    CreateFails,         // createQueryUGCDetailsRequest answers 0
    SendFails,           // sendQueryUGCRequest answers 0
    CompletesWithResult, // the completion carries the given result and no items
    IOFailure,           // the completion comes with its I/O-failure flag set
};

// One details query the client was asked to make.
struct UgcQuery
{
    UGCQueryHandle handle = 0;
    std::vector<PublishedFileId> ids;
    bool longDescription = false;
    SteamAPICall call = 0;  // 0 until sent
    bool succeeded = false; // completed with results
    bool released = false;
};

struct ClientState
{
    std::atomic<bool> clientRunning{false};
    std::atomic<bool> clientSilent{false}; // runs, but answers no ticket and completes no call
    std::atomic<bool> overlayEnabled{false};
    std::atomic<bool> initialized{false};
    std::atomic<int> initCalls{0};
    std::atomic<int> shutdownCalls{0};
    std::atomic<int> runCallbacksCalls{0};

    std::mutex dlcMutex; // guards dlcs
    std::vector<Dlc> dlcs;

    std::mutex mutex; // guards everything below
    int holders = 0;  // successful inits not yet released
    SteamId steamId = 0;
    std::vector<AppId> licences;
    std::string personaName;
    std::vector<unsigned char> ticket;
    int ticketResult = ResultOK;
    AuthTicket lastTicket = 0;
    std::vector<UgcItem> subscribedItems;
    std::vector<std::pair<UgcFault, int>> ugcFaults; // per query, in the order they are created
    std::vector<UgcQuery> ugcQueries;
    UGCQueryHandle nextQueryHandle = 0x1000;
    SteamAPICall nextCall = 0x100000;
};

// Default visibility: every library that links this layer shares the first copy loaded.
STEAMAPI_EXPORT ClientState &clientState();

// The interface object while the client is initialised and when `version` is the one offered;
// null otherwise.
template<class Interface>
const Interface *offeredInterface(const char *version, const char *offeredVersion)
{
    static const Interface instance;
    if (!isInitialized() || !version || std::strcmp(version, offeredVersion) != 0)
        return nullptr;
    return &instance;
}

} // namespace SteamApi
