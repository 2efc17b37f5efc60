#pragma once

#include "steamcallbacks.h"

#include <cstddef>

// Test-only: the fake Steam client posts callback records. Never include this outside tests.
namespace SteamApiTesting {

// Queues a record of `callbackId` for the next SteamAPI_RunCallbacks().
STEAMAPI_EXPORT void postCallback(int callbackId, const void *record, std::size_t size);

template<class Record>
void postCallback(const Record &record)
{
    postCallback(Record::callbackId, &record, sizeof record);
}

// Queues the completion of `call` (a record of `callbackId`) for the next SteamAPI_RunCallbacks().
STEAMAPI_EXPORT void completeCall(SteamApi::SteamAPICall call, int callbackId, const void *record, std::size_t size,
                                  bool ioFailure = false);

template<class Record>
void completeCall(SteamApi::SteamAPICall call, const Record &record, bool ioFailure = false)
{
    completeCall(call, Record::callbackId, &record, sizeof record, ioFailure);
}

// Drops every record not delivered yet.
STEAMAPI_EXPORT void clearCallbacks();

} // namespace SteamApiTesting
