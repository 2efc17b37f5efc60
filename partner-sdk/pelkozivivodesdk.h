#pragma once

// The partner platform SDK: a game process starts or attaches to the platform's client, reads the
// signed-in user's login ticket, tracks play time, sends reports, opens the shop's payment pages and
// takes screenshots. Everything goes through the one object that GetZivivode() returns.
//
// Texts: "A" operations take UTF-8, the others UTF-16 (char16_t). Results are int32 codes, 0 for
// success; pipe and shop errors carry 10000 in Steam mode and 20000 otherwise.

#include "pelkozivivodesdk_export.h"

#include <cstddef>
#include <cstdint>

namespace PelkoZivivodeSDK {

// The login record the platform hands over; hosts read it by these offsets.
struct PlatformLoginInfo
{
    int32_t opaqueValue;
    char userName[64];
    char userId[64];
    int32_t gameId;
    int32_t areaId;
    char ticket[256];
};
static_assert(sizeof(PlatformLoginInfo) == 396, "PlatformLoginInfo is a 396-byte record");
static_assert(offsetof(PlatformLoginInfo, userName) == 4, "userName at 4");
static_assert(offsetof(PlatformLoginInfo, userId) == 68, "userId at 68");
static_assert(offsetof(PlatformLoginInfo, gameId) == 132, "gameId at 132");
static_assert(offsetof(PlatformLoginInfo, areaId) == 136, "areaId at 136");
static_assert(offsetof(PlatformLoginInfo, ticket) == 140, "ticket at 140");

// Status: 0 platform alive, 1 platform process ended, 2 heartbeat failed.
using StatusCallback = void (*)(int32_t *status);
// Play-time state: 0 no play time counted, 1/2/3 first report of one/two/three hours,
// 4 three hours again or the limit reached, 5 nothing new.
using PlayTimeCallback = void (*)(int32_t *state);
// (record, 0) on success, (null, error) on failure.
using LoginInfoCallback = void (*)(PlatformLoginInfo *info, int32_t error);
// (text, length) on success, (null, error) on failure; the text is valid during the call only.
using GoodsListCallback = void (*)(const char *text, int32_t lengthOrError);
// Called when the process crashes, before it ends with its signal: kind (always 2), the crash
// report's id (a GUID), context (null), the signal's siginfo_t. Only async-signal-safe work is
// allowed in it.
using CrashCallback = void (*)(int32_t *kind, const char16_t *minidumpId, void *context, void *exceptionInfo);

namespace Result {
enum : int32_t {
    Ok = 0,

    // Launch codes of the LaunchOfficial forms.
    LaunchBadArguments = 1,
    LaunchNoInstallDir = 2,
    LaunchStartFailed = 3,
    LaunchClientStarted = 100,
    LaunchClientLauncherFound = 101,
    LaunchAttachFailed = 102,

    // Codes of the pipe exchanges (before the mode offset).
    PipeFailed = 4,
    PipeAbsent = 5,
    PipeDenied = 6,

    // Codes of the goods list (before the mode offset).
    ShopRequestFailed = -1,
    ShopBadAnswer = -4,

    SteamOffset = 10000,
    OfficialOffset = 20000,

    NullArgument = 20001,      // also: an attach whose heartbeat thread could not start
    NotLaunched = 20004,       // also: pipe error 4 in official mode, or no thread

    SteamBadArguments = 10001,
    SteamNoClient = 10002,
    SteamStartFailed = 10003,
    SteamWindowTimeout = 10007,

    ScreenshotFailed = -1,
};
} // namespace Result

// The platform interface. The slot order is part of the library's interface: hosts built apart
// call the operations by slot. There is no virtual destructor: the object belongs to the library.
class IPelkoLaunch
{
public:
    virtual int32_t LaunchOfficial(const char16_t *gameName, int32_t gameId, const char16_t *unused) = 0;
    virtual int32_t LaunchOfficialA(const char *gameName, int32_t gameId, const char *unused) = 0;
    virtual int32_t LaunchOfficialEx(const char16_t *gameName, int32_t gameId, const char16_t *unused,
                                     StatusCallback callback) = 0;
    virtual int32_t LaunchOfficialExA(const char *gameName, int32_t gameId, const char *unused,
                                      StatusCallback callback) = 0;
    virtual PlatformLoginInfo GetLoginInfo(int32_t *error) = 0;
    virtual int32_t GetLoginInfoAsync(LoginInfoCallback callback) = 0;
    virtual void QueryPlayTimeAsync(int32_t parameter) = 0;
    virtual int32_t SetPlayTimeCallback(PlayTimeCallback callback) = 0;
    virtual int32_t SetStatusCallback(StatusCallback callback) = 0;
    virtual int32_t SetCrashCallback(CrashCallback callback) = 0;
    virtual int32_t SendReport(const char *type, const char *text, int32_t value) = 0;
    virtual int32_t OpenPaymentPage(const char *goodsId, int32_t amount, const char *roleId, const char *serverId) = 0;
    virtual int32_t RequestGoodsList(const char *language, GoodsListCallback callback) = 0;
    virtual int32_t OpenPaymentPage2(const char *language, const char *currency, const char *orderId,
                                     const char *goodsData, const char *sign) = 0;
    virtual int32_t TakeScreenshot() = 0;
    virtual void Release() = 0;

protected:
    ~IPelkoLaunch() = default;
};

// The one object of the process, created on the first call; never null.
PELKOZIVIVODESDK_EXPORT IPelkoLaunch *GetZivivode();

} // namespace PelkoZivivodeSDK
