#include "steamcallbacks.h"
#include "steamcallbackqueue.h"
#include "steamclientstate.h"

#include <algorithm>

namespace SteamApi {

CallbackBase::~CallbackBase() = default;

CallResultBase::~CallResultBase() = default;

CallbackQueue &callbackQueue()
{
    static CallbackQueue queue;
    return queue;
}

void postRecord(int callbackId, SteamAPICall call, bool ioFailure, const void *record, std::size_t size)
{
    CallbackQueue &queue = callbackQueue();
    const auto *bytes = static_cast<const unsigned char *>(record);
    const std::lock_guard<std::mutex> lock(queue.mutex);
    queue.pending.push_back({callbackId, call, ioFailure, std::vector<unsigned char>(bytes, bytes + size)});
}

namespace {

void deliverCallback(CallbackQueue &queue, const CallbackQueue::Record &record)
{
    std::vector<CallbackBase *> receivers;
    {
        const std::lock_guard<std::mutex> lock(queue.mutex);
        for (const auto &registration : queue.registrations) {
            if (registration.callbackId == record.callbackId)
                receivers.push_back(registration.callback);
        }
    }
    for (CallbackBase *receiver : receivers) {
        // A receiver unregistered by an earlier one in this round gets nothing more.
        bool registered = false;
        {
            const std::lock_guard<std::mutex> lock(queue.mutex);
            registered = std::any_of(queue.registrations.begin(), queue.registrations.end(),
                                     [receiver](const CallbackQueue::Registration &registration) {
                                         return registration.callback == receiver;
                                     });
        }
        if (registered)
            receiver->run(record.bytes.data(), record.bytes.size());
    }
}

void deliverCompletion(CallbackQueue &queue, const CallbackQueue::Record &record)
{
    // Each binding of the call is taken off the list just before it runs, so one that an earlier
    // handler removed (or destroyed) is never reached.
    for (;;) {
        CallResultBase *target = nullptr;
        {
            const std::lock_guard<std::mutex> lock(queue.mutex);
            auto &bindings = queue.bindings;
            const auto it = std::find_if(bindings.begin(), bindings.end(), [&record](const CallbackQueue::Binding &binding) {
                return binding.call == record.call;
            });
            if (it == bindings.end())
                return;
            target = it->callResult;
            bindings.erase(it);
        }
        target->complete(record.bytes.data(), record.bytes.size(), record.ioFailure);
    }
}

} // namespace

} // namespace SteamApi

bool SteamAPI_Init()
{
    return SteamApi::init();
}

void SteamAPI_Shutdown()
{
    SteamApi::shutdown();
}

void SteamAPI_RegisterCallback(SteamApi::CallbackBase *callback, int callbackId)
{
    if (!callback)
        return;
    SteamApi::CallbackQueue &queue = SteamApi::callbackQueue();
    const std::lock_guard<std::mutex> lock(queue.mutex);
    for (const auto &registration : queue.registrations) {
        if (registration.callback == callback)
            return;
    }
    queue.registrations.push_back({callback, callbackId});
}

void SteamAPI_UnregisterCallback(SteamApi::CallbackBase *callback)
{
    SteamApi::CallbackQueue &queue = SteamApi::callbackQueue();
    const std::lock_guard<std::mutex> lock(queue.mutex);
    auto &registrations = queue.registrations;
    registrations.erase(std::remove_if(registrations.begin(), registrations.end(),
                                       [callback](const SteamApi::CallbackQueue::Registration &registration) {
                                           return registration.callback == callback;
                                       }),
                        registrations.end());
}

void SteamAPI_RegisterCallResult(SteamApi::CallResultBase *callResult, SteamApi::SteamAPICall call)
{
    if (!callResult || !call)
        return;
    SteamApi::CallbackQueue &queue = SteamApi::callbackQueue();
    const std::lock_guard<std::mutex> lock(queue.mutex);
    for (const auto &binding : queue.bindings) {
        if (binding.callResult == callResult && binding.call == call)
            return;
    }
    queue.bindings.push_back({callResult, call});
}

void SteamAPI_UnregisterCallResult(SteamApi::CallResultBase *callResult, SteamApi::SteamAPICall call)
{
    SteamApi::CallbackQueue &queue = SteamApi::callbackQueue();
    const std::lock_guard<std::mutex> lock(queue.mutex);
    auto &bindings = queue.bindings;
    bindings.erase(std::remove_if(bindings.begin(), bindings.end(),
                                  [callResult, call](const SteamApi::CallbackQueue::Binding &binding) {
                                      return binding.callResult == callResult && binding.call == call;
                                  }),
                   bindings.end());
}

void SteamAPI_RunCallbacks()
{
    SteamApi::clientState().runCallbacksCalls.fetch_add(1);
    if (!SteamApi::isInitialized())
        return;
    SteamApi::CallbackQueue &queue = SteamApi::callbackQueue();
    std::deque<SteamApi::CallbackQueue::Record> records;
    {
        const std::lock_guard<std::mutex> lock(queue.mutex);
        records.swap(queue.pending);
    }
    for (const auto &record : records) {
        if (record.call == 0)
            SteamApi::deliverCallback(queue, record);
        else
            SteamApi::deliverCompletion(queue, record);
    }
}
