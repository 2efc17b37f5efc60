#pragma once

#include "steamapi.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

// Callbacks of the Steam client: an object registers for a callback id and is called with the
// callback's record while SteamAPI_RunCallbacks() runs on the caller's thread. Call results: the
// completion of one asynchronous call, delivered the same way to the object bound to its call
// handle. Without a Steam client nothing is ever delivered.

// Connects to the running Steam client; false when no client runs (the normal case here). Counted
// as SteamApi::init is: pair every successful call with one SteamAPI_Shutdown.
STEAMAPI_EXPORT bool SteamAPI_Init();
// Releases the hold of one successful SteamAPI_Init; the last release disconnects.
STEAMAPI_EXPORT void SteamAPI_Shutdown();

namespace SteamApi {

// Receives the records of one callback id.
class STEAMAPI_EXPORT CallbackBase
{
public:
    virtual ~CallbackBase();

    // Called by SteamAPI_RunCallbacks with the record; `size` is its size in bytes.
    virtual void run(const void *record, std::size_t size) = 0;
};

// Binds a callback record type (which names its id as Record::callbackId) to a member function.
// Registered while it exists: make it a member of the receiving object.
template<class Receiver, class Record>
class MemberCallback : public CallbackBase
{
public:
    using Handler = void (Receiver::*)(Record *record);

    MemberCallback(Receiver *receiver, Handler handler);
    ~MemberCallback() override;

    MemberCallback(const MemberCallback &) = delete;
    MemberCallback &operator=(const MemberCallback &) = delete;

    void run(const void *record, std::size_t size) override;

private:
    Receiver *m_receiver;
    Handler m_handler;
};

// Receives the completion of one call.
class STEAMAPI_EXPORT CallResultBase
{
public:
    virtual ~CallResultBase();

    // Called by SteamAPI_RunCallbacks with the completion record of the bound call; `ioFailure`
    // when the client could not complete the call (the record then says nothing).
    virtual void complete(const void *record, std::size_t size, bool ioFailure) = 0;
};

// Binds the completion of one call (a record type naming its id as Record::callbackId) to a member
// function, which gets the record and whether the call failed on the way. One call at a time:
// binding another call drops the earlier one, whose completion is then never delivered. Make it a
// member of the receiving object, so that it is unbound with it.
template<class Receiver, class Record>
class CallResult : public CallResultBase
{
public:
    using Handler = void (Receiver::*)(Record *record, bool ioFailure);

    CallResult() = default;
    ~CallResult() override;

    CallResult(const CallResult &) = delete;
    CallResult &operator=(const CallResult &) = delete;

    // Binds `call` (nothing when it is 0) after dropping the call bound before.
    void set(SteamAPICall call, Receiver *receiver, Handler handler);
    // Drops the bound call.
    void cancel();
    // Whether a call is bound and its completion has not been delivered yet.
    bool isActive() const { return m_call != 0; }
    SteamAPICall call() const { return m_call; }

    void complete(const void *record, std::size_t size, bool ioFailure) override;

private:
    Receiver *m_receiver = nullptr;
    Handler m_handler = nullptr;
    SteamAPICall m_call = 0;
};

} // namespace SteamApi

// Registers `callback` for the records of `callbackId`; a callback is registered once at most.
STEAMAPI_EXPORT void SteamAPI_RegisterCallback(SteamApi::CallbackBase *callback, int callbackId);
// Removes the registration; nothing is delivered to `callback` afterwards.
STEAMAPI_EXPORT void SteamAPI_UnregisterCallback(SteamApi::CallbackBase *callback);
// Binds the completion of `call` to `callResult`; a completion reaches it once, then the binding
// is gone.
STEAMAPI_EXPORT void SteamAPI_RegisterCallResult(SteamApi::CallResultBase *callResult, SteamApi::SteamAPICall call);
// Removes the binding; the call's completion then reaches nobody.
STEAMAPI_EXPORT void SteamAPI_UnregisterCallResult(SteamApi::CallResultBase *callResult, SteamApi::SteamAPICall call);
// Delivers the records the client has posted since the last call, in order, on the calling
// thread: callbacks to those registered for their ids, call completions to the call result bound
// to their call. Nothing happens without an initialised client. Records posted while it runs wait
// for the next call.
STEAMAPI_EXPORT void SteamAPI_RunCallbacks();

// A store purchase in the overlay was authorised or cancelled by the user.
struct MicroTxnAuthorizationResponse_t
{
    static constexpr int callbackId = 152;

    std::uint32_t appId = 0;
    std::uint64_t orderId = 0;
    std::uint8_t authorized = 0; // non-zero: the user authorised the purchase
};

// The client's answer to SteamApi::User::getAuthSessionTicket.
struct GetAuthSessionTicketResponse_t
{
    static constexpr int callbackId = 163;

    std::uint32_t authTicket = 0; // the handle getAuthSessionTicket returned
    std::int32_t result = 0;      // SteamApi::ResultOK when the ticket is good
};

template<class Receiver, class Record>
SteamApi::MemberCallback<Receiver, Record>::MemberCallback(Receiver *receiver, Handler handler)
    : m_receiver(receiver)
    , m_handler(handler)
{
    SteamAPI_RegisterCallback(this, Record::callbackId);
}

template<class Receiver, class Record>
SteamApi::MemberCallback<Receiver, Record>::~MemberCallback()
{
    SteamAPI_UnregisterCallback(this);
}

template<class Receiver, class Record>
void SteamApi::MemberCallback<Receiver, Record>::run(const void *record, std::size_t size)
{
    static_assert(std::is_trivially_copyable<Record>::value, "callback records are plain data");
    if (size != sizeof(Record))
        return;
    Record copy;
    std::memcpy(&copy, record, sizeof copy);
    (m_receiver->*m_handler)(&copy);
}

template<class Receiver, class Record>
SteamApi::CallResult<Receiver, Record>::~CallResult()
{
    cancel();
}

template<class Receiver, class Record>
void SteamApi::CallResult<Receiver, Record>::set(SteamAPICall call, Receiver *receiver, Handler handler)
{
    cancel();
    m_receiver = receiver;
    m_handler = handler;
    m_call = call;
    if (call)
        SteamAPI_RegisterCallResult(this, call);
}

template<class Receiver, class Record>
void SteamApi::CallResult<Receiver, Record>::cancel()
{
    if (m_call)
        SteamAPI_UnregisterCallResult(this, m_call);
    m_call = 0;
}

template<class Receiver, class Record>
void SteamApi::CallResult<Receiver, Record>::complete(const void *record, std::size_t size, bool ioFailure)
{
    static_assert(std::is_trivially_copyable<Record>::value, "call result records are plain data");
    // The binding is used up: the handler may bind the next call.
    m_call = 0;
    Record copy;
    if (size == sizeof(Record))
        std::memcpy(&copy, record, sizeof copy);
    else
        ioFailure = true; // not a record of this call
    (m_receiver->*m_handler)(&copy, ioFailure);
}
