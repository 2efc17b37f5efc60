/*
 * Connects a game with the platform client: it finds or starts the client, attaches to it over a
 * pipe, and serves login, play time, report, shop and screenshot calls. A launch call comes first,
 * because it records the game and process ids that later requests carry, and the payment pages
 * also need login information that was read before. Pipe commands go through
 * PlatformPipeRequest(), while the asynchronous calls run on counted, detached workers. Shared
 * request and payment data is guarded by m_stateMutex, and the callbacks have recursive mutexes of
 * their own, held while they run.
 */
#include "launch.h"

#include "common/fileutil.h"
#include "crash/crashhandler.h"
#include "common/sdklog.h"
#include "common/textconv.h"
#include "platform/platformpipe.h"
#include "platform/platformpresence.h"
#include "platform/processlauncher.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace PelkoZivivodeSDK {

namespace {

constexpr const char *kArea = "launch";
constexpr const char *kPlatformWindow = "Dravo";
constexpr const char *kLauncherWindow = "DravoZivivode";
constexpr int kStartWaitMs = 2000;

// Returns at most `maxBytes` bytes of the text, and an empty string for null. One more byte is
// reserved for the terminator: a limit of 31 uses 32 bytes of the field, and 2047 uses all 2048.
std::string cut(const char *text, std::size_t maxBytes)
{
    char field[2048] = {};
    TextConv::copyToField(field, std::min(sizeof field, maxBytes + 1), text ? std::string(text) : std::string());
    return field;
}

bool platformWindowShown()
{
    return PlatformPresence::windowExists(kPlatformWindow) || PlatformPresence::windowExists(kLauncherWindow);
}

// Gives a newly started client a moment to show a window, then leaves it running on its own.
void settleStartedClient(pid_t pid)
{
    // Waits up to 2000 ms for a window. A client that ended without showing one is only logged, so
    // the caller's result does not change; any other is handed over to be reaped when it ends.
    if (!ProcessLauncher::waitUntil(pid, kStartWaitMs, platformWindowShown) && ProcessLauncher::childEnded(pid)) {
        SdkLog::write(kArea, "the platform client ended right after its start");
        return;
    }
    ProcessLauncher::reapLater(pid);
}

bool readableFile(const std::string &path)
{
    return ::access(path.c_str(), R_OK) == 0;
}

} // namespace

// The instance is made at the first call. C++ runs the initialization of a local static once, even
// when several threads arrive together.
IPelkoLaunch *GetZivivode()
{
    // Never destroyed: the SDK's worker threads may still run while the process exits.
    static Launch *const instance = new Launch();
    return instance;
}

Launch::Launch()
    : Launch(SdkSettings::load(), RegistryStore())
{
}

Launch::Launch(SdkSettings settings, RegistryStore store)
    : m_registry(std::move(store))
    , m_shop(std::move(settings))
{
    CrashHandler::install();
}

// Workers are detached but use this object, so it must outlive them: the monitor is stopped first,
// then the count has to reach zero.
Launch::~Launch()
{
    m_monitor.stop();
    std::unique_lock<std::mutex> lock(m_workerMutex);
    m_workersDone.wait(lock, [this] { return m_workers == 0; });
}

// True once beginLaunch() has recorded a process id and a game id other than -1, even if the
// launch failed afterwards.
bool Launch::isLaunched() const
{
    return m_callerPid.load() != 0 && m_gameId.load() != -1;
}

// Added to pipe and shop error codes before the game sees them, so the code depends on the kind of
// launch.
int32_t Launch::errorOffset() const
{
    return m_steamMode ? Result::SteamOffset : Result::OfficialOffset;
}

// Takes a snapshot, so that a request can be built and sent without holding the state lock.
RequestContext Launch::requestContext() const
{
    RequestContext c;
    c.gameId = m_gameId;
    c.callerPid = m_callerPid;
    c.steamMode = m_steamMode;
    c.playTimeParameter = m_playTimeParameter;
    std::lock_guard<std::mutex> lock(m_stateMutex);
    c.steamUserId = m_steamUserId;
    c.reportType = m_reportType;
    c.reportText = m_reportText;
    c.reportValue = m_reportValue;
    return c;
}

PaymentParams Launch::paymentParams() const
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_payment;
}

std::u16string Launch::recordedClientPath() const
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_clientPath;
}

bool Launch::startWorker(std::function<void()> work)
{
    {
        // Counted before the thread exists; otherwise the destructor could see zero while a worker
        // is just starting. A failed start takes the count back.
        std::lock_guard<std::mutex> lock(m_workerMutex);
        ++m_workers;
    }
    try {
        std::thread([this, work = std::move(work)] {
            work();
            // Notified under the lock, so the destructor cannot go on and destroy the condition
            // variable during the call.
            std::lock_guard<std::mutex> lock(m_workerMutex);
            --m_workers;
            m_workersDone.notify_all();
        }).detach();
        return true;
    } catch (const std::system_error &e) {
        SdkLog::write(kArea, std::string("no worker thread: ") + e.what());
        std::lock_guard<std::mutex> lock(m_workerMutex);
        --m_workers;
        m_workersDone.notify_all();
        return false;
    }
}

// ---- launch and attach ----

void Launch::beginLaunch(int32_t gameId, bool steamMode, const char16_t *channel)
{
    m_steamMode = steamMode;
    m_gameId = gameId;
    m_callerPid = uint32_t(::getpid());
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_channel = channel;
    }
    // GetInstallDir() and registerIfNeeded() work with this root and channel, so beginLaunch() has
    // to come before both.
    m_registry.setRootAndChannel(PlatformRegistry::kPlatformRoot, channel);
}

std::u16string Launch::GetInstallDir()
{
    return m_registry.installDir();
}

// An existing GamePath is left alone. For game 7 on channel "Steam" the key is the root followed
// by "\Steam\7".
void Launch::registerIfNeeded(const std::u16string &gameName)
{
    const std::u16string idText = TextConv::toUtf16(std::to_string(m_gameId.load()));
    const std::u16string key = m_registry.root() + u"\\" + m_registry.channel() + u"\\" + idText;
    if (!m_registry.ReadRegistryString(PlatformRegistry::kRootKey, key, u"GamePath").empty())
        return;
    GameEntry entry;
    entry.appId = idText;
    entry.gameName = gameName;
    // The game is the process that loaded this code, so its own executable is what gets
    // registered.
    entry.gamePath = TextConv::toUtf16(FileUtil::executablePath());
    m_registry.RegisterGame(entry); // launching goes on without a registration
}

// Attaches only when the platform window is already shown. If just the launcher window is there,
// or the client has to be started, it returns a code saying so without attaching, and the game is
// not yet connected.
int32_t Launch::LaunchOfficial(const char16_t *gameName, int32_t gameId, const char16_t *)
{
    if (!gameName || gameId < 0)
        return Result::LaunchBadArguments;
    beginLaunch(gameId, false, u"Official");

    const std::u16string clientPath = GetInstallDir();
    if (clientPath.empty()) {
        SdkLog::write(kArea, "the platform client has published no InstallDir");
        return Result::LaunchNoInstallDir;
    }
    {
        // Kept for TakeScreenshot(), which passes this path on.
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_clientPath = clientPath;
    }
    registerIfNeeded(gameName);

    const bool platformShown = PlatformPresence::windowExists(kPlatformWindow);
    const bool launcherShown = PlatformPresence::windowExists(kLauncherWindow);
    if (platformShown) {
        if (PlatformPipeRequest(PlatformProtocol::Attach, nullptr) == 0)
            return Result::Ok;
        // The window is raised so that the user sees the client that did not accept the game.
        PlatformPresence::bringToFront(kPlatformWindow);
        return Result::LaunchAttachFailed;
    }
    if (launcherShown) {
        PlatformPresence::bringToFront(kLauncherWindow);
        return Result::LaunchClientLauncherFound;
    }
    std::string error;
    const pid_t pid = ProcessLauncher::start(
        {TextConv::toUtf8(clientPath), "-GameID=" + std::to_string(gameId)}, &error);
    if (pid < 0) {
        SdkLog::write(kArea, "cannot start the platform client: " + error);
        return Result::LaunchStartFailed;
    }
    settleStartedClient(pid);
    return Result::LaunchClientStarted;
}

int32_t Launch::LaunchOfficialA(const char *gameName, int32_t gameId, const char *unused)
{
    if (!gameName || gameId < 0)
        return Result::LaunchBadArguments;
    // The converted strings are temporaries that live until the call returns, so the pointers stay
    // valid throughout it.
    return LaunchOfficial(TextConv::toUtf16(gameName).c_str(), gameId, TextConv::toUtf16(unused).c_str());
}

// The arguments are checked before the callback is stored, so a call with bad ones leaves the
// earlier callback in place. The callback is set before launching because a successful attach
// starts the monitor that reports to it.
int32_t Launch::LaunchOfficialEx(const char16_t *gameName, int32_t gameId, const char16_t *unused,
                                 StatusCallback callback)
{
    if (!gameName || gameId < 0)
        return Result::LaunchBadArguments;
    if (SetStatusCallback(callback) != 0)
        return Result::NullArgument;
    return LaunchOfficial(gameName, gameId, unused);
}

int32_t Launch::LaunchOfficialExA(const char *gameName, int32_t gameId, const char *unused, StatusCallback callback)
{
    if (!gameName || gameId < 0)
        return Result::LaunchBadArguments;
    if (SetStatusCallback(callback) != 0)
        return Result::NullArgument;
    return LaunchOfficialA(gameName, gameId, unused);
}

// Attach is tried only after Bind has succeeded. Errors of either step are shifted by the Steam
// offset.
int32_t Launch::bindAndAttach()
{
    int32_t rc = PlatformPipeRequest(PlatformProtocol::Bind, nullptr);
    if (rc != 0)
        return Result::SteamOffset + rc;
    rc = PlatformPipeRequest(PlatformProtocol::Attach, nullptr);
    return rc == 0 ? Result::Ok : Result::SteamOffset + rc;
}

// Blocks the caller and looks about once a second: a wait of 3 looks at roughly 0, 1 and 2
// seconds. A wait of 0 gives the timeout without looking. The steady clock keeps changes of the
// system time out of the count.
int32_t Launch::WaitForPlatformWindow()
{
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(m_windowWaitSeconds)) {
        if (PlatformPresence::windowExists(kPlatformWindow))
            return bindAndAttach();
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    }
    SdkLog::write(kArea, "the platform window did not appear within " + std::to_string(m_windowWaitSeconds) + " s");
    return Result::SteamWindowTimeout;
}

// Unlike the official launch, this one waits for the platform window and then binds and attaches,
// so Ok means a connected game. The calling thread is blocked meanwhile.
int32_t Launch::LaunchSteam(const char16_t *authToken, const char16_t *steamUserId, const char16_t *gameName,
                            int32_t steamGameId, int32_t gameId, const char16_t *clientDirectory)
{
    if (!authToken || !steamUserId || !gameName || !clientDirectory)
        return Result::SteamBadArguments;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        // The Bind request takes the account id from here, so it is stored before any pipe
        // request. The command line below gets the uncut id.
        m_steamUserId = cut(TextConv::toUtf8(steamUserId).c_str(), 63);
    }
    beginLaunch(gameId, true, u"Steam");

    std::u16string clientPath = GetInstallDir();
    // A published InstallDir wins. The caller's directory is only the fallback, and the program in
    // it must be readable before going on.
    if (clientPath.empty()) {
        std::u16string dir = clientDirectory;
        if (!dir.empty() && dir.back() != u'/')
            dir += u'/';
        clientPath = dir + kClientProgram;
        if (!readableFile(TextConv::toUtf8(clientPath))) {
            SdkLog::write(kArea, "no platform client at " + TextConv::toUtf8(clientPath));
            return Result::SteamNoClient;
        }
    }
    registerIfNeeded(gameName);

    const bool platformShown = PlatformPresence::windowExists(kPlatformWindow);
    const bool launcherShown = PlatformPresence::windowExists(kLauncherWindow);
    if (platformShown)
        return bindAndAttach();
    // The launcher is already running, so no second client is started; it only has to bring up the
    // platform window.
    if (launcherShown) {
        PlatformPresence::bringToFront(kLauncherWindow);
        return WaitForPlatformWindow();
    }
    std::string error;
    const pid_t pid = ProcessLauncher::start({TextConv::toUtf8(clientPath),
                                              "-SteamGameID=" + std::to_string(steamGameId),
                                              "-GameID=" + std::to_string(gameId),
                                              "-SteamAuthToken=" + TextConv::toUtf8(authToken),
                                              "-SteamUID=" + TextConv::toUtf8(steamUserId)},
                                             &error);
    if (pid < 0) {
        SdkLog::write(kArea, "cannot start the platform client: " + error);
        return Result::SteamStartFailed;
    }
    // Takes up to 2 seconds, and the window wait starts counting only after it.
    settleStartedClient(pid);
    return WaitForPlatformWindow();
}

int32_t Launch::LaunchSteamA(const char *authToken, const char *steamUserId, const char *gameName,
                             int32_t steamGameId, int32_t gameId, const char *clientDirectory)
{
    if (!authToken || !steamUserId || !gameName || !clientDirectory || steamGameId < 0 || gameId < 0)
        return Result::SteamBadArguments;
    return LaunchSteam(TextConv::toUtf16(authToken).c_str(), TextConv::toUtf16(steamUserId).c_str(),
                       TextConv::toUtf16(gameName).c_str(), steamGameId, gameId,
                       TextConv::toUtf16(clientDirectory).c_str());
}

// ---- the platform protocol ----

int32_t Launch::PlatformPipeRequest(int32_t command, void *out, int cancelFd)
{
    // One snapshot serves both the request and the check of the reply, so a game id that changes
    // in between cannot mix the two.
    const RequestContext context = requestContext();
    const std::vector<uint8_t> request = PlatformProtocol::buildRequest(command, context);
    if (request.empty()) {
        SdkLog::write(kArea, "unknown platform command " + std::to_string(command));
        return Result::PipeFailed;
    }
    uint8_t reply[PlatformPipe::kReplyBufferSize];
    std::size_t replyLength = 0;
    int32_t rc = PlatformPipe::transact(request.data(), request.size(), reply, replyLength, cancelFd);
    // Pipe codes are returned without an offset; callers that pass them to the game add it.
    if (rc != 0)
        return rc;

    using namespace PlatformProtocol;
    // What `out` points to depends on the command: a PlatformLoginInfo for LoginInfo, an int32_t
    // for PlayTime. It may be null, and it is written only after an accepted reply.
    switch (command) {
    case Bind:
        rc = readBindReply(reply, context.gameId);
        if (rc == Result::PipeDenied)
            SdkLog::write(kArea, "the platform refused to bind the Steam account");
        break;
    case LoginInfo: {
        PlatformLoginInfo info;
        rc = readLoginInfoReply(reply, context.gameId, info);
        if (rc == 0 && out)
            std::memcpy(out, &info, sizeof info);
        break;
    }
    case Attach: {
        uint32_t platformPid = 0;
        rc = readAttachReply(reply, context.gameId, platformPid);
        if (rc != 0)
            break;
        m_platformPid = platformPid;
        // Attaching succeeds only if the monitor starts too. Its heartbeats come back into this
        // function with the monitor's own cancel descriptor, and their outcome reaches the game
        // through reportStatus().
        rc = m_monitor.start(
            pid_t(platformPid), [this](int cancel) { return PlatformPipeRequest(Heartbeat, nullptr, cancel); },
            [this](int32_t status, const std::function<bool()> &running) { reportStatus(status, running); });
        break;
    }
    case PlayTime: {
        int32_t seconds = 0;
        int32_t limit = 0;
        rc = readPlayTimeReply(reply, context.gameId, seconds, limit);
        if (rc == 0) {
            const int32_t state = m_playTime.evaluate(seconds, limit);
            if (out)
                *static_cast<int32_t *>(out) = state;
        }
        break;
    }
    case Heartbeat:
        rc = readHeartbeatReply(reply, context.gameId);
        break;
    case Report:
        rc = readReportReply(reply, context.gameId);
        break;
    }
    if (rc == Result::PipeFailed)
        SdkLog::write(kArea, "reply to command " + std::to_string(command) + " not accepted ("
                                 + std::to_string(replyLength) + " bytes, number "
                                 + std::to_string(PlatformProtocol::get32(reply)) + ")");
    return rc;
}

void Launch::reportStatus(int32_t status, const std::function<bool()> &stillRunning)
{
    // Held during the callback, so SetStatusCallback() on another thread waits until a running
    // callback is done. Being recursive, it lets the callback itself set a new one.
    std::lock_guard<std::recursive_mutex> lock(m_statusMutex);
    // Tested under the lock, so a status that was waiting here while the monitor was stopped is
    // dropped.
    if (!stillRunning())
        return;
    if (m_statusCallback) {
        // The callback gets the address of a local copy, valid only during the call.
        int32_t value = status;
        m_statusCallback(&value);
        return;
    }
    // Without a callback, status 0 is ignored and any other status ends the process.
    if (status == 0)
        return;
    SdkLog::write(kArea, status == 1 ? "the platform client has ended; no status callback: the game ends"
                                     : "the platform heartbeat failed; no status callback: the game ends");
    // _exit() skips exit handlers and does not flush stdio, so open streams are flushed first.
    std::fflush(nullptr);
    ::_exit(0);
}

// ---- login, play time, report ----

PlatformLoginInfo Launch::GetLoginInfo(int32_t *error)
{
    PlatformLoginInfo info;
    // After a failure the game receives a structure of zeros rather than leftover memory.
    std::memset(&info, 0, sizeof info);
    int32_t local = 0;
    int32_t &result = error ? *error : local;
    if (!isLaunched()) {
        result = Result::NotLaunched;
        return info;
    }
    const int32_t rc = PlatformPipeRequest(PlatformProtocol::LoginInfo, &info);
    result = rc == 0 ? 0 : rc + errorOffset();
    // Stored after failures as well: the user id is then empty, and the payment pages refuse until
    // a later call succeeds.
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_payment.opaqueValue = info.opaqueValue;
    m_payment.userName = TextConv::fromField(info.userName, sizeof info.userName);
    m_payment.userId = TextConv::fromField(info.userId, sizeof info.userId);
    m_payment.gameIdText = std::to_string(m_gameId.load());
    // The area id serves as the server id until OpenPaymentPage() sets the one the game names.
    m_payment.serverId = std::to_string(info.areaId);
    return info;
}

// Ok means only that a worker was started; the outcome arrives through the callback on that
// worker's thread.
int32_t Launch::GetLoginInfoAsync(LoginInfoCallback callback)
{
    if (!callback)
        return Result::NullArgument;
    if (!isLaunched())
        return Result::NotLaunched;
    {
        std::lock_guard<std::recursive_mutex> lock(m_loginMutex);
        m_loginCallback = callback;
    }
    const bool started = startWorker([this] {
        std::unique_lock<std::recursive_mutex> lock(m_loginMutex);
        if (!m_loginCallback)
            return;
        // The lock is released during the pipe request, so the game can register another callback
        // meanwhile. The one registered when the reply arrives is called.
        lock.unlock();
        int32_t error = 0;
        PlatformLoginInfo info = GetLoginInfo(&error);
        lock.lock();
        if (!m_loginCallback)
            return;
        // An error comes with a null pointer. Otherwise `info` belongs to the worker and is valid
        // only during the call, so the game must copy what it keeps.
        if (error != 0)
            m_loginCallback(nullptr, error);
        else
            m_loginCallback(&info, 0);
    });
    return started ? Result::Ok : Result::NotLaunched;
}

void Launch::QueryPlayTimeAsync(int32_t parameter)
{
    // Stored before the worker starts, because the worker's request takes the parameter from the
    // shared state.
    m_playTimeParameter = parameter;
    startWorker([this] {
        int32_t state = 0;
        PlatformPipeRequest(PlatformProtocol::PlayTime, &state);
        std::lock_guard<std::recursive_mutex> lock(m_playTimeMutex);
        // Called whatever the request returned; the state stays 0 unless an accepted reply changed
        // it.
        if (m_playTimeCallback)
            m_playTimeCallback(&state);
    });
}

// Null removes the callback, although the result is then NullArgument.
int32_t Launch::SetPlayTimeCallback(PlayTimeCallback callback)
{
    std::lock_guard<std::recursive_mutex> lock(m_playTimeMutex);
    m_playTimeCallback = callback;
    return callback ? Result::Ok : Result::NullArgument;
}

int32_t Launch::SetStatusCallback(StatusCallback callback)
{
    std::lock_guard<std::recursive_mutex> lock(m_statusMutex);
    m_statusCallback = callback;
    return callback ? Result::Ok : Result::NullArgument;
}

int32_t Launch::SetCrashCallback(CrashCallback callback)
{
    // The crash handler reads it without the lock: it runs while the process is crashing.
    std::lock_guard<std::recursive_mutex> lock(m_crashMutex);
    m_crashCallback = callback;
    CrashHandler::setCallback(callback);
    return callback ? Result::Ok : Result::NullArgument;
}

int32_t Launch::SendReport(const char *type, const char *text, int32_t value)
{
    if (!isLaunched() || !type)
        return Result::NotLaunched;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        // The request reads the report from these members, so they are filled before it is sent. A
        // null text becomes an empty one.
        m_reportType = cut(type, 31);
        m_reportText = cut(text, 2047);
        m_reportValue = value;
    }
    // The pipe result is not passed on: Ok means that sending was tried, not that the platform
    // took the report.
    PlatformPipeRequest(PlatformProtocol::Report, nullptr);
    return Result::Ok;
}

// ---- shop ----

int32_t Launch::RequestGoodsList(const char *language, GoodsListCallback callback)
{
    if (!callback || !language)
        return Result::NullArgument;
    {
        std::lock_guard<std::recursive_mutex> lock(m_goodsMutex);
        // Copied because the worker needs the language after this call has returned. The payment
        // page uses it too.
        m_shopLanguage = cut(language, 63);
        m_goodsCallback = callback;
    }
    const bool started = startWorker([this] {
        std::unique_lock<std::recursive_mutex> lock(m_goodsMutex);
        if (!m_goodsCallback)
            return;
        // Taken under the lock, which is then released so that the fetch does not hold up other
        // calls that need it.
        const std::string language = m_shopLanguage;
        lock.unlock();
        const ShopClient::GoodsList list = m_shop.FetchGoodsList(paymentParams(), language);
        const int32_t offset = errorOffset();
        lock.lock();
        if (!m_goodsCallback)
            return;
        // On success the second argument is the length of the text in bytes; on failure the text
        // is null and the argument is the shifted error code. The text lives only as long as the
        // call.
        if (list.code == 0)
            m_goodsCallback(list.text.c_str(), int32_t(list.text.size()));
        else
            m_goodsCallback(nullptr, list.code + offset);
    });
    return started ? Result::Ok : Result::NotLaunched;
}

int32_t Launch::OpenPaymentPage(const char *goodsId, int32_t amount, const char *roleId, const char *serverId)
{
    if (!goodsId || !roleId || !serverId)
        return Result::NullArgument;
    PaymentParams params;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        // An empty user id means that GetLoginInfo() has not delivered one yet.
        if (m_payment.userId.empty()) {
            SdkLog::write(kArea, "payment page asked for before the login information was read");
            return Result::NotLaunched;
        }
        m_payment.goodsId = cut(goodsId, 63);
        m_payment.amount = amount;
        m_payment.roleId = cut(roleId, 63);
        m_payment.serverId = cut(serverId, 63);
        params = m_payment;
    }
    std::string language;
    {
        // Locked only after the state lock is released. A goods callback runs with this mutex held
        // and may take the state lock, so nesting them here the other way round could deadlock.
        std::lock_guard<std::recursive_mutex> lock(m_goodsMutex);
        language = m_shopLanguage;
    }
    m_shop.ShowPaymentPage(params, language);
    return Result::Ok;
}

int32_t Launch::OpenPaymentPage2(const char *language, const char *currency, const char *orderId,
                                 const char *goodsData, const char *sign)
{
    if (!language || !currency || !orderId || !goodsData || !sign)
        return Result::NullArgument;
    SecondPageParams page;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        if (m_payment.userId.empty()) {
            SdkLog::write(kArea, "payment page asked for before the login information was read");
            return Result::NotLaunched;
        }
        // The user and game ids come from the stored login information, the rest from the caller.
        // The goods data is the one text that is not cut.
        m_secondPage.userId = m_payment.userId;
        m_secondPage.gameIdText = m_payment.gameIdText;
        m_secondPage.language = cut(language, 63);
        m_secondPage.currency = cut(currency, 63);
        m_secondPage.orderId = cut(orderId, 63);
        m_secondPage.sign = cut(sign, 63);
        m_secondPage.goodsData = goodsData;
        // The page is shown from a copy, so the state lock is not held while it opens.
        page = m_secondPage;
    }
    m_shop.ShowPaymentPage2(page);
    return Result::Ok;
}

// ---- screenshots and release ----

int32_t Launch::TakeScreenshot()
{
    return m_screenshots.TakeScreenshot(pid_t(m_callerPid.load()), TextConv::toUtf8(recordedClientPath()));
}

// Stops only the monitor. The object stays usable, and workers already running are not waited for.
void Launch::Release()
{
    m_monitor.stop();
}

} // namespace PelkoZivivodeSDK
