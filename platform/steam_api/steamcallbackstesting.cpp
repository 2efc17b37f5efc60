#include "steamcallbackstesting.h"
#include "steamcallbackqueue.h"

namespace SteamApiTesting {

void postCallback(int callbackId, const void *record, std::size_t size)
{
    SteamApi::postRecord(callbackId, 0, false, record, size);
}

void completeCall(SteamApi::SteamAPICall call, int callbackId, const void *record, std::size_t size, bool ioFailure)
{
    SteamApi::postRecord(callbackId, call, ioFailure, record, size);
}

void clearCallbacks()
{
    SteamApi::CallbackQueue &queue = SteamApi::callbackQueue();
    const std::lock_guard<std::mutex> lock(queue.mutex);
    queue.pending.clear();
}

} // namespace SteamApiTesting
