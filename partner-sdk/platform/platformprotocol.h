#pragma once

#include "pelkozivivodesdk.h"

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace PelkoZivivodeSDK {

// What a request carries from the SDK object.
struct RequestContext
{
    int32_t gameId = -1;
    uint32_t callerPid = 0;
    bool steamMode = false;
    std::string steamUserId;     // at most 63 bytes go on the wire
    int32_t playTimeParameter = 10;
    std::string reportType;      // at most 31 bytes
    std::string reportText;      // at most 2047 bytes
    int32_t reportValue = 0;
};

// The messages of the platform protocol: 32-bit little-endian integers and zero-filled,
// NUL-terminated text fields. Requests carry even numbers; replies the number plus one, except
// attach and report replies, which carry the request's own number.
namespace PlatformProtocol {

enum Command : int32_t {
    Bind = 100,
    LoginInfo = 102,
    Attach = 104,
    PlayTime = 106,
    Heartbeat = 112,
    Report = 116,
};

// The request's layout bytes (without the trailing zero the transport adds); empty for a command
// that is none of the six.
std::vector<uint8_t> buildRequest(int32_t command, const RequestContext &context);

// Reply checks: 0 when accepted, 4 otherwise (6 for a refused bind). `reply` is the zero-filled
// 4096-byte buffer, so a short reply reads as zeros past its end.
int32_t readBindReply(const uint8_t *reply, int32_t gameId);
int32_t readLoginInfoReply(const uint8_t *reply, int32_t gameId, PlatformLoginInfo &info);
int32_t readAttachReply(const uint8_t *reply, int32_t gameId, uint32_t &platformPid);
int32_t readPlayTimeReply(const uint8_t *reply, int32_t gameId, int32_t &seconds, int32_t &limitFlag);
int32_t readHeartbeatReply(const uint8_t *reply, int32_t gameId);
int32_t readReportReply(const uint8_t *reply, int32_t gameId);

void put32(uint8_t *at, int32_t value);
int32_t get32(const uint8_t *at);

} // namespace PlatformProtocol

// The play-time state and its once-flags (one, two and three hours), kept for the process.
class PlayTimeState
{
public:
    // Applies one reply and returns the new state.
    int32_t evaluate(int32_t seconds, int32_t limitFlag);
    int32_t state() const;

private:
    mutable std::mutex m_mutex;
    int32_t m_state = 5;
    bool m_reported[3] = {false, false, false};
};

} // namespace PelkoZivivodeSDK
