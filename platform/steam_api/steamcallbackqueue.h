#pragma once

#include "steamcallbacks.h"

#include <deque>
#include <mutex>
#include <vector>

namespace SteamApi {

// The callback registrations, the call-result bindings and the records the (fake) client has
// posted but not yet delivered.
struct CallbackQueue
{
    struct Registration
    {
        CallbackBase *callback;
        int callbackId;
    };
    struct Binding
    {
        CallResultBase *callResult;
        SteamAPICall call;
    };
    struct Record
    {
        int callbackId;
        SteamAPICall call; // 0: a callback; otherwise the completion of this call
        bool ioFailure;
        std::vector<unsigned char> bytes;
    };

    std::mutex mutex; // guards the three lists
    std::vector<Registration> registrations;
    std::vector<Binding> bindings;
    std::deque<Record> pending;
};

// Default visibility: every library that links this layer shares the first copy loaded.
STEAMAPI_EXPORT CallbackQueue &callbackQueue();

// Queues a record for the next SteamAPI_RunCallbacks(): a callback when `call` is 0, otherwise the
// completion of that call.
void postRecord(int callbackId, SteamAPICall call, bool ioFailure, const void *record, std::size_t size);

} // namespace SteamApi
