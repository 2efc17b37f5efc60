#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace PelkoZivivodeSDK {

// One request/reply exchange with the platform client over its socket: an AF_UNIX
// SOCK_SEQPACKET socket (one message per request and per reply) named
// "PelkoSkyhall{2A0B142BA09B4D43959BF7F17D669D4C}" in the user's runtime folder. The runtime
// folder must belong to the user and be closed to others, the socket file must be the user's,
// and the peer that answers must run as the same user.
class PlatformPipe
{
public:
    static constexpr std::size_t kReplyBufferSize = 4096;
    static constexpr int kOpenBudgetMs = 2000;  // counted in 500-ms waits for the socket
    static constexpr int kOpenStepMs = 500;
    static constexpr int kIoTimeoutMs = 2000;   // for the write and for the read
    static constexpr const char *kSocketName = "PelkoSkyhall{2A0B142BA09B4D43959BF7F17D669D4C}";

    // $XDG_RUNTIME_DIR, else /run/user/<uid>; empty (and `error` set) when it is missing, or when
    // it is not the user's or open to others (`denied`).
    static std::string runtimeDir(std::string *error = nullptr, bool *denied = nullptr);
    static std::string socketPath(std::string *error = nullptr, bool *denied = nullptr);

    // Sends `length` request bytes followed by one zero byte and reads one reply into `reply`
    // (zero-filled; a longer reply is cut). Returns 0, 4 (exchange failed, time-out, or cancelled
    // through `cancelFd` becoming readable), 5 (no socket within the budget) or 6 (denied, or a
    // socket or peer that is not the user's).
    static int32_t transact(const uint8_t *request, std::size_t length, uint8_t (&reply)[kReplyBufferSize],
                            std::size_t &replyLength, int cancelFd = -1);
};

} // namespace PelkoZivivodeSDK
