#pragma once

#include "steamapi.h"
#include "steamclientstate.h"

#include <cstdint>
#include <string>
#include <vector>

// Test-only control of the fake Steam client. Never include this outside tests.
namespace SteamApiTesting {

// Whether a Steam client is running, so that `SteamApi::init` succeeds. Stopping it drops every
// hold: the client is gone.
STEAMAPI_EXPORT void setClientRunning(bool running);

// A running client that never answers: no ticket callback, no call completion.
STEAMAPI_EXPORT void setClientSilent(bool silent);

// What the client answers to the overlay query.
STEAMAPI_EXPORT void setOverlayEnabled(bool enabled);

// The downloadable contents of the running application, in index order.
STEAMAPI_EXPORT void setDlcs(const std::vector<SteamApi::Dlc> &dlcs);

// The signed-in user: Steam id, display name (UTF-8) and the applications they own.
STEAMAPI_EXPORT void setSteamId(SteamApi::SteamId id);
STEAMAPI_EXPORT void setPersonaName(const std::string &name);
STEAMAPI_EXPORT void setLicences(const std::vector<SteamApi::AppId> &apps);

// The bytes of the session ticket the client hands out, and the result its callback carries.
STEAMAPI_EXPORT void setAuthTicket(const std::vector<unsigned char> &ticket, int result = SteamApi::ResultOK);

// The Workshop items the user subscribed to, in the client's order; details queries answer with
// these items.
STEAMAPI_EXPORT void setSubscribedItems(const std::vector<SteamApi::UgcItem> &items);

// How the client handles the `query`-th details query (counted from 0 since the last `resetUgc`);
// `result` is the completion's result for the two completion faults.
STEAMAPI_EXPORT void setUgcFault(int query, SteamApi::UgcFault fault, int result = SteamApi::ResultFail);

// Every details query asked for since the last `resetUgc`, in order (refused ones with handle 0).
STEAMAPI_EXPORT std::vector<SteamApi::UgcQuery> ugcQueries();

// Forgets the subscribed items, the faults and the queries.
STEAMAPI_EXPORT void resetUgc();

// Calls made so far, and the holds taken by successful initialisations not yet released.
struct Counters
{
    int initCalls = 0;
    int shutdownCalls = 0;
    int runCallbacksCalls = 0;
    int holders = 0;
};
STEAMAPI_EXPORT Counters counters();

// Back to the normal state: no client, not initialised, overlay off, no downloadable content, no
// user, no Workshop items, counters at zero.
STEAMAPI_EXPORT void reset();

} // namespace SteamApiTesting
