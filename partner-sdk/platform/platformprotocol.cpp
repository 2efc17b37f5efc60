/*
 * Lays out requests as bytes, checks replies before reading values from them, and turns play-time
 * figures into a state. A command number selects a layout in buildRequest, and the matching read
 * function tests the reply's number and game id first. The layouts are fixed offsets that both
 * ends must agree on. The functions keep no state; only PlayTimeState does, behind its mutex.
 */
#include "platformprotocol.h"

#include "common/textconv.h"

#include <cstring>

namespace PelkoZivivodeSDK {
namespace PlatformProtocol {

// Writes the lowest byte first whatever the host's byte order: 100 becomes 64 00 00 00 in hex. The
// caller must provide four writable bytes.
void put32(uint8_t *at, int32_t value)
{
    const uint32_t v = uint32_t(value);
    at[0] = uint8_t(v);
    at[1] = uint8_t(v >> 8);
    at[2] = uint8_t(v >> 16);
    at[3] = uint8_t(v >> 24);
}

int32_t get32(const uint8_t *at)
{
    // Each byte is widened to unsigned before the shift; as a plain int, a top byte of 128 or more
    // would overflow when shifted by 24.
    return int32_t(uint32_t(at[0]) | (uint32_t(at[1]) << 8) | (uint32_t(at[2]) << 16) | (uint32_t(at[3]) << 24));
}

namespace {

void putText(uint8_t *at, std::size_t width, const std::string &text)
{
    TextConv::copyToField(reinterpret_cast<char *>(at), width, text);
}

} // namespace

std::vector<uint8_t> buildRequest(int32_t command, const RequestContext &c)
{
    std::vector<uint8_t> r;
    switch (command) {
    case Bind:
        r.assign(72, 0);
        put32(&r[4], c.gameId);
        putText(&r[8], 64, c.steamUserId);
        break;
    case LoginInfo:
        r.assign(80, 0);
        put32(&r[4], c.gameId);
        put32(&r[8], 0);
        put32(&r[12], c.steamMode ? 1 : 0);
        if (c.steamMode)
            putText(&r[16], 64, c.steamUserId);
        break;
    // The text takes bytes 12 to 75, so the process id follows at 76 and the size is 80. Outside
    // steam mode the text stays zero.
    case Attach:
        r.assign(80, 0);
        put32(&r[4], c.gameId);
        put32(&r[8], c.steamMode ? 1 : 0);
        if (c.steamMode)
            putText(&r[12], 64, c.steamUserId);
        put32(&r[76], int32_t(c.callerPid));
        break;
    case PlayTime:
        r.assign(12, 0);
        put32(&r[4], c.gameId);
        put32(&r[8], c.playTimeParameter);
        break;
    case Heartbeat:
        r.assign(8, 0);
        put32(&r[4], c.gameId);
        break;
    case Report:
        // Offsets add up as 12 + 32 = 44, 44 + 2048 = 2092, then two integers up to 2100.
        r.assign(2100, 0);
        put32(&r[4], c.gameId);
        put32(&r[8], int32_t(c.callerPid));
        putText(&r[12], 32, c.reportType);
        putText(&r[44], 2048, c.reportText);
        put32(&r[2092], c.reportValue);
        put32(&r[2096], 1);
        break;
    default:
        // Returns before the command number is stored, since the vector is empty here and has no
        // first bytes to write to.
        return r;
    }
    put32(&r[0], command);
    return r;
}

int32_t readBindReply(const uint8_t *reply, int32_t gameId)
{
    if (get32(reply) != 101 || get32(reply + 4) != gameId)
        return 4;
    const std::string result = TextConv::fromField(reinterpret_cast<const char *>(reply + 8), 32);
    return result == "Success" ? 0 : 6;
}

int32_t readLoginInfoReply(const uint8_t *reply, int32_t gameId, PlatformLoginInfo &info)
{
    // Tested before info is touched, so a refused reply leaves the caller's structure as it was.
    if (get32(reply) != 103 || get32(reply + 12) != 0 || get32(reply + 4) != gameId)
        return 4;
    std::memset(&info, 0, sizeof info);
    info.opaqueValue = get32(reply + 16);
    // Fields are copied whole but always end in NUL, whatever the reply held.
    std::memcpy(info.userName, reply + 20, sizeof info.userName - 1);
    std::memcpy(info.userId, reply + 84, sizeof info.userId - 1);
    info.gameId = get32(reply + 4);
    info.areaId = get32(reply + 8);
    std::memcpy(info.ticket, reply + 148, sizeof info.ticket - 1);
    return 0;
}

int32_t readAttachReply(const uint8_t *reply, int32_t gameId, uint32_t &platformPid)
{
    // Here the status is at offset 4 and the game id at 8, the reverse of the heartbeat and report
    // replies.
    if (get32(reply) != Attach || get32(reply + 8) != gameId || get32(reply + 4) != 0)
        return 4;
    platformPid = uint32_t(get32(reply + 12));
    return 0;
}

int32_t readPlayTimeReply(const uint8_t *reply, int32_t gameId, int32_t &seconds, int32_t &limitFlag)
{
    if (get32(reply) != 107 || get32(reply + 4) != gameId)
        return 4;
    seconds = get32(reply + 12);
    limitFlag = get32(reply + 16);
    return 0;
}

int32_t readHeartbeatReply(const uint8_t *reply, int32_t gameId)
{
    return get32(reply) == 113 && get32(reply + 4) == gameId && get32(reply + 8) == 0 ? 0 : 4;
}

int32_t readReportReply(const uint8_t *reply, int32_t gameId)
{
    return get32(reply) == Report && get32(reply + 4) == gameId && get32(reply + 8) == 0 ? 0 : 4;
}

} // namespace PlatformProtocol

int32_t PlayTimeState::evaluate(int32_t seconds, int32_t limitFlag)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The first reply in a band gives its one-time state, later ones the repeat state: 3700
    // seconds gives 1, then 3800 gives 5, then 7300 gives 2.
    auto band = [&](int index, int32_t first, int32_t again) {
        if (!m_reported[index]) {
            m_reported[index] = true;
            m_state = first;
        } else {
            m_state = again;
        }
    };
    // -1 sets the state to 0 but leaves the once-flags set. Other values below 3600 match no
    // branch, so the previous state stays.
    if (seconds == -1)
        m_state = 0;
    else if (seconds >= 3600 && seconds < 7200)
        band(0, 1, 5);
    else if (seconds >= 7200 && seconds < 10800)
        band(1, 2, 5);
    else if (seconds >= 10800)
        band(2, 3, 4);
    // Applied last, so it overrides the band's result, yet the band's once-flag is already used:
    // 3700 with a flag of 1 gives 4, and 3700 with 0 after that gives 5.
    if (limitFlag > 0)
        m_state = 4;
    return m_state;
}

int32_t PlayTimeState::state() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_state;
}

} // namespace PelkoZivivodeSDK
