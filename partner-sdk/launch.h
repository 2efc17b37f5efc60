/*
 * Ties the registry, the shop client, the screenshot taker and the platform monitor together
 * behind the one object a game talks to. The launch operations fill the state kept here,
 * PlatformPipeRequest builds requests from it, and reportStatus has the shape of the monitor's
 * report function. Numbers that stand alone are atomics, texts and shop blocks share m_stateMutex,
 * and each callback has a mutex of its own.
 */
#pragma once

#include "pelkozivivodesdk.h"

#include "common/sdksettings.h"
#include "platform/platformmonitor.h"
#include "platform/platformprotocol.h"
#include "platform/platformregistry.h"
#include "screenshot/screenshottaker.h"
#include "shop/shopclient.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>

namespace PelkoZivivodeSDK {

// The SDK object behind IPelkoLaunch, with three operations appended after the interface's
// sixteen: LaunchSteam, LaunchSteamA and GetInstallDir. GetZivivode() returns the one instance of
// the process; tests make their own.
class Launch : public IPelkoLaunch
{
public:
    Launch();
    Launch(SdkSettings settings, RegistryStore store);
    // Stops monitoring and waits for the SDK's own workers; the process-wide instance is never destroyed.
    virtual ~Launch();
    Launch(const Launch &) = delete;
    Launch &operator=(const Launch &) = delete;

    int32_t LaunchOfficial(const char16_t *gameName, int32_t gameId, const char16_t *unused) override;
    int32_t LaunchOfficialA(const char *gameName, int32_t gameId, const char *unused) override;
    // StatusCallback is a plain function pointer without a context argument, so a host has to
    // reach its own data through globals or statics.
    int32_t LaunchOfficialEx(const char16_t *gameName, int32_t gameId, const char16_t *unused,
                             StatusCallback callback) override;
    int32_t LaunchOfficialExA(const char *gameName, int32_t gameId, const char *unused,
                              StatusCallback callback) override;
    PlatformLoginInfo GetLoginInfo(int32_t *error) override;
    int32_t GetLoginInfoAsync(LoginInfoCallback callback) override;
    void QueryPlayTimeAsync(int32_t parameter) override;
    int32_t SetPlayTimeCallback(PlayTimeCallback callback) override;
    int32_t SetStatusCallback(StatusCallback callback) override;
    int32_t SetCrashCallback(CrashCallback callback) override;
    int32_t SendReport(const char *type, const char *text, int32_t value) override;
    int32_t OpenPaymentPage(const char *goodsId, int32_t amount, const char *roleId, const char *serverId) override;
    int32_t RequestGoodsList(const char *language, GoodsListCallback callback) override;
    int32_t OpenPaymentPage2(const char *language, const char *currency, const char *orderId, const char *goodsData,
                             const char *sign) override;
    int32_t TakeScreenshot() override;
    void Release() override;

    virtual int32_t LaunchSteam(const char16_t *authToken, const char16_t *steamUserId, const char16_t *gameName,
                                int32_t steamGameId, int32_t gameId, const char16_t *clientDirectory);
    virtual int32_t LaunchSteamA(const char *authToken, const char *steamUserId, const char *gameName,
                                 int32_t steamGameId, int32_t gameId, const char *clientDirectory);
    virtual std::u16string GetInstallDir();

    // One request of the platform protocol built from this object's state, with its reply applied.
    // `out`: the PlatformLoginInfo for 102, the int32 play-time state for 106. 0, 4, 5, 6 or 20001.
    int32_t PlatformPipeRequest(int32_t command, void *out, int cancelFd = -1);

    static constexpr const char16_t *kClientProgram = u"DravoZivivode";

    // Test seams and state.
    void setWindowWaitLimitSeconds(int seconds) { m_windowWaitSeconds = seconds; }
    bool isLaunched() const;
    // Stays true after the platform process has ended, because only the monitor's stop() clears
    // it. It is also true when start() failed to get its heartbeat thread.
    bool isMonitoring() const { return m_monitor.isRunning(); }
    PlatformRegistry &registry() { return m_registry; }
    const ShopClient &shop() const { return m_shop; }
    // Returned by value, like the path below, so the caller keeps a copy and not a reference into
    // state that m_stateMutex guards.
    PaymentParams paymentParams() const;
    std::u16string recordedClientPath() const;

private:
    // The mode's offset for pipe and shop errors: pipe error 5 becomes 10005 in Steam mode and
    // 20005 otherwise.
    int32_t errorOffset() const;
    RequestContext requestContext() const;
    void beginLaunch(int32_t gameId, bool steamMode, const char16_t *channel);
    void registerIfNeeded(const std::u16string &gameName);
    int32_t bindAndAttach();
    int32_t WaitForPlatformWindow();
    // `stillRunning` turns false once the monitor is stopped, which lets a report that was already
    // under way be dropped.
    void reportStatus(int32_t status, const std::function<bool()> &stillRunning);
    bool startWorker(std::function<void()> work);

    // Each of these five atomics can be read without m_stateMutex, but reading two of them gives
    // no common snapshot: another thread may change one in between.
    std::atomic<int32_t> m_gameId {-1};
    std::atomic<uint32_t> m_callerPid {0};
    std::atomic<uint32_t> m_platformPid {0};
    std::atomic<bool> m_steamMode {false};
    std::atomic<int32_t> m_playTimeParameter {10};
    // In seconds, so the default is ten minutes. It is a plain int without a lock: set it before
    // another thread can read it.
    int m_windowWaitSeconds = 600;

    mutable std::mutex m_stateMutex; // the texts below and the shop's blocks
    std::u16string m_channel;
    std::u16string m_clientPath;
    std::string m_steamUserId;
    // Type, text and value describe one report. Change and read them in one hold of the lock, or a
    // new type could meet an old text.
    std::string m_reportType;
    std::string m_reportText;
    int32_t m_reportValue = 0;
    PaymentParams m_payment;
    SecondPageParams m_secondPage;

    // Recursive, so a thread that already holds one of these, such as one running a callback under
    // it, can lock it again without deadlock.
    std::recursive_mutex m_crashMutex;
    std::recursive_mutex m_loginMutex;
    std::recursive_mutex m_goodsMutex; // also guards the shop language
    std::recursive_mutex m_playTimeMutex;
    std::recursive_mutex m_statusMutex;
    CrashCallback m_crashCallback = nullptr;
    LoginInfoCallback m_loginCallback = nullptr;
    GoodsListCallback m_goodsCallback = nullptr;
    PlayTimeCallback m_playTimeCallback = nullptr;
    StatusCallback m_statusCallback = nullptr;
    std::string m_shopLanguage;

    PlayTimeState m_playTime;
    PlatformRegistry m_registry;
    ShopClient m_shop;
    ScreenshotTaker m_screenshots;
    // Members are destroyed in reverse order, so the monitor goes before the state and callbacks
    // above it, and its destructor stops its threads while those still exist. Keep it below
    // whatever its reports use.
    PlatformMonitor m_monitor;

    std::mutex m_workerMutex;
    std::condition_variable m_workersDone;
    // The class keeps no thread handles for its workers, only this count; waiting for them has to
    // go through it and m_workersDone, under m_workerMutex.
    int m_workers = 0;
};

} // namespace PelkoZivivodeSDK
