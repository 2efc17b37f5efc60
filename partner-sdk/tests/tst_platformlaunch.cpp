// Launch, attach and the platform protocol against the fake platform client on the real socket.

#include "fakeplatformclientprocess.h"
#include "common/sdklog.h"
#include "launch.h"
#include "platform/platformpipe.h"
#include "platform/platformprotocol.h"
#include "platform/registrystore.h"
#include "testutils.h"

#include <QtTest>

#include <atomic>
#include <csignal>
#include <cstring>
#include <mutex>
#include <unistd.h>
#include <vector>

using namespace PelkoZivivodeSDK;
using ZivivodeTest::FakePlatformClientProcess;

namespace {

// Guards g_statuses: the watcher and the heartbeat report from the SDK's threads while the test's
// thread counts.
std::mutex g_statusMutex;
// Holds the statuses in the order they arrived, from both sources mixed, until clearStatuses()
// empties it.
std::vector<int32_t> g_statuses;

// The SDK takes a plain function pointer, which can't carry an object, so the results go to
// globals. The value is copied at once, so the pointer isn't needed after the return.
void recordStatus(int32_t *status)
{
    std::lock_guard<std::mutex> lock(g_statusMutex);
    g_statuses.push_back(*status);
}

// Takes the lock afresh on each call, so a QTRY macro can poll it while reports keep coming in.
int countStatus(int32_t value)
{
    std::lock_guard<std::mutex> lock(g_statusMutex);
    return int(std::count(g_statuses.begin(), g_statuses.end(), value));
}

void clearStatuses()
{
    std::lock_guard<std::mutex> lock(g_statusMutex);
    g_statuses.clear();
}

// The SDK's log lines while it exists, from any thread.
class SdkLines
{
public:
    // The sink is one for the whole process, so only one of these objects may exist at a time: a
    // second would take over the lines, and its end would silence the first.
    SdkLines()
    {
        SdkLog::setSink([this](const std::string &line) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_lines.push_back(QString::fromStdString(line));
        });
    }
    // The sink holds `this`, so it has to be taken out before the lines and their mutex are
    // destroyed.
    ~SdkLines() { SdkLog::setSink(nullptr); }

    // The lines that hold `text`.
    int count(const QString &text) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return int(std::count_if(m_lines.begin(), m_lines.end(), [&text](const QString &line) { return line.contains(text); }));
    }
    QString all() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return QStringList(m_lines.begin(), m_lines.end()).join(QLatin1Char('\n'));
    }

private:
    // Mutable, because the const readers have to lock it as well.
    mutable std::mutex m_mutex;
    std::vector<QString> m_lines;
};

// The pipe's waits that can end on its I/O time-out, as it logs them.
const QString IoTimedOut = QStringLiteral("within 2000 ms");

// Counts finished callbacks. It doubles as the signal that the other login globals are filled in.
std::atomic<int> g_loginCalls {0};
std::atomic<int32_t> g_loginError {-1};
// Not atomic itself: it is written before g_loginCalls goes up, and the test reads it only after
// seeing the new count.
PlatformLoginInfo g_loginInfo;

void recordLogin(PlatformLoginInfo *info, int32_t error)
{
    g_loginError = error;
    if (info)
        g_loginInfo = *info;
    // Has to stay last. Counting earlier would let the waiting test read an error or a ticket that
    // is not stored yet.
    ++g_loginCalls;
}

std::atomic<int> g_playTimeCalls {0};
std::atomic<int32_t> g_playTimeState {-1};

// Same order as recordLogin(): first the state, then the count that tells the test to look at it.
void recordPlayTime(int32_t *state)
{
    g_playTimeState = *state;
    ++g_playTimeCalls;
}

const std::string kRootKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Wow6432Node\\PelkoGame\\PelkoSkyhall";

// An empty path writes an empty value, which the launch treats like a missing InstallDir.
void publishInstallDir(const QString &path)
{
    RegistryStore().write(kRootKey, {{"InstallDir", path.toStdString()}});
}

// The offset counts bytes from the start of the whole message, so field(attach, 4) reads bytes 4
// to 7.
int32_t field(const QByteArray &message, int offset)
{
    return PlatformProtocol::get32(reinterpret_cast<const uint8_t *>(message.constData()) + offset);
}

// Cuts a fixed-width slot at its first zero byte. A slot without one comes back at full width, so
// a missing terminator shows up as a text that is too long.
QByteArray text(const QByteArray &message, int offset, int width)
{
    const QByteArray slot = message.mid(offset, width);
    const int nul = slot.indexOf('\0');
    return nul < 0 ? slot : slot.left(nul);
}

} // namespace

// Each case runs the fake client as a separate process and compares two sides: the code Launch
// returns, and the requests the client recorded by number. 104 attaches, 102 asks for the login,
// 112 is the heartbeat, 116 the report, 106 the play time, and 100 comes first in a Steam launch.
class TestPlatformLaunch : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        clearStatuses();
        // The result is ignored because the file need not exist yet. Removal must come before the
        // publishing below, which would otherwise be lost with it.
        QFile::remove(QString::fromStdString(RegistryStore().locate(kRootKey).file));
        publishInstallDir(QStringLiteral("/opt/pelko/DravoZivivode"));
    }

    void attachAndLoginInfo()
    {
        // The list comes back through the reply: "anna" as user name, "u-1" as user id, "T-42" as
        // ticket and 99 as the opaque value.
        FakePlatformClientProcess client({QStringLiteral("--login"), QStringLiteral("anna,u-1,7,T-42,99")});
        QVERIFY(client.start());
        Launch launch;
        QCOMPARE(launch.LaunchOfficialExA("Game", 7, nullptr, &recordStatus), 0);
        // Monitoring starts with a successful attach; the launches that end in another code are
        // checked for the opposite in launchCodes().
        QVERIFY(launch.isMonitoring());

        int32_t error = -1;
        const PlatformLoginInfo info = launch.GetLoginInfo(&error);
        QCOMPARE(error, 0);
        QCOMPARE(info.opaqueValue, 99);
        QCOMPARE(QByteArray(info.userName), QByteArray("anna"));
        QCOMPARE(QByteArray(info.userId), QByteArray("u-1"));
        QCOMPARE(info.gameId, 7);
        QCOMPARE(info.areaId, 7);
        QCOMPARE(QByteArray(info.ticket), QByteArray("T-42"));
        // The shop keeps what the login brought.
        QCOMPARE(launch.paymentParams().userId, std::string("u-1"));
        QCOMPARE(launch.paymentParams().serverId, std::string("7"));

        // Set back right before the request, so that the wait below can only be ended by this
        // request's answer.
        g_loginCalls = 0;
        QCOMPARE(launch.GetLoginInfoAsync(&recordLogin), 0);
        QTRY_COMPARE(g_loginCalls.load(), 1);
        QCOMPARE(g_loginError.load(), 0);
        QCOMPARE(QByteArray(g_loginInfo.ticket), QByteArray("T-42"));

        // The wire: each request is its layout plus one zero byte, integers little-endian.
        const QByteArray attach = client.requests(104).value(0);
        // 80 bytes of layout and the zero byte. The process id at offset 76 is the last field: 76
        // + 4 = 80.
        QCOMPARE(attach.size(), 81);
        QCOMPARE(field(attach, 4), 7);
        // 0 marks an official launch; steamLaunch() expects 1 in the same place.
        QCOMPARE(field(attach, 8), 0);
        QCOMPARE(field(attach, 76), int32_t(::getpid()));
        QCOMPARE(attach.back(), '\0');
        const QByteArray login = client.requests(102).value(0);
        QCOMPARE(login.size(), 81);
        QCOMPARE(field(login, 12), 0);

        // The status callback hears the watcher and the heartbeat while the platform runs.
        QVERIFY(client.waitForRequests(112, 1));
        // More than two reports of 0, so that the watching is seen to go on and not just to begin.
        QTRY_VERIFY(countStatus(0) > 2);
        launch.Release();
        QVERIFY(!launch.isMonitoring());
        // Counted after Release() has returned. If a thread of the monitor were still running, the
        // 300 ms that follow would add to the number.
        const int afterRelease = int(g_statuses.size());
        QTest::qWait(300);
        QCOMPARE(int(g_statuses.size()), afterRelease);
    }

    void launchCodes_data()
    {
        QTest::addColumn<QString>("installDir");
        QTest::addColumn<QStringList>("clientArgs"); // empty: no client running
        QTest::addColumn<int>("gameId");
        QTest::addColumn<bool>("nullName");
        QTest::addColumn<int>("expected");

        // Bad arguments are answered with 1 ahead of the search for a client, so the InstallDir in
        // these rows plays no part.
        QTest::newRow("negative id") << "/x" << QStringList() << -1 << false << 1;
        QTest::newRow("null name") << "/x" << QStringList() << 3 << true << 1;
        QTest::newRow("no InstallDir") << "" << QStringList() << 0 << false << 2;
        // The path is set but names no program, which gives 3, where a missing path gives 2.
        QTest::newRow("client cannot start") << "/nonexistent/DravoZivivode" << QStringList() << 0 << false << 3;
        // The client is running and has its window, but turns the attach down. The code is 102 and
        // InstallDir is not used to start another.
        QTest::newRow("attach refused") << "/x" << QStringList{"--attach", "1"} << 0 << false << 102;
        QTest::newRow("only the launcher window")
            << "/x" << QStringList{"--windows", "DravoZivivode"} << 0 << false << 101;
    }

    void launchCodes()
    {
        QFETCH(QString, installDir);
        QFETCH(QStringList, clientArgs);
        QFETCH(int, gameId);
        QFETCH(bool, nullName);
        QFETCH(int, expected);
        // Replaces the path that init() published; the empty one stands for a machine without the
        // platform.
        publishInstallDir(installDir);
        FakePlatformClientProcess client(clientArgs);
        if (!clientArgs.isEmpty())
            QVERIFY(client.start());
        Launch launch;
        QCOMPARE(launch.LaunchOfficialA(nullName ? nullptr : "Game", gameId, nullptr), expected);
        // None of these rows ends attached, so there must be nothing to watch.
        QVERIFY(!launch.isMonitoring());
        if (expected == 2) {
            // Launched all the same: the login request is sent (and finds no platform).
            int32_t error = 0;
            launch.GetLoginInfo(&error);
            QCOMPARE(error, 20005);
        }
    }

    void nullCallbackAndUnlaunchedObject()
    {
        Launch launch;
        // The null callback is refused before the launch begins. The object therefore stays
        // unlaunched, which the remaining calls of this case depend on.
        QCOMPARE(launch.LaunchOfficialExA("Game", 1, "", nullptr), 20001);
        QVERIFY(!launch.isLaunched());
        // Starts as 0, the code for success, so the check fails if the call leaves it alone.
        int32_t error = 0;
        const PlatformLoginInfo info = launch.GetLoginInfo(&error);
        QCOMPARE(error, 20004);
        PlatformLoginInfo zero;
        // memset also clears the padding between the fields, which the memcmp below compares along
        // with them.
        std::memset(&zero, 0, sizeof zero);
        QCOMPARE(std::memcmp(&info, &zero, sizeof info), 0);
        QCOMPARE(launch.GetLoginInfoAsync(&recordLogin), 20004);
        // The same unlaunched object answers 20001 here and 20004 above, so the callback is
        // checked before the launch state.
        QCOMPARE(launch.GetLoginInfoAsync(nullptr), 20001);
        QCOMPARE(launch.SendReport("t", "x", 1), 20004);
        QCOMPARE(launch.SetStatusCallback(nullptr), 20001);
        QCOMPARE(launch.SetPlayTimeCallback(nullptr), 20001);
        QCOMPARE(launch.SetCrashCallback(nullptr), 20001);
    }

    // First launch: no window, so the client is started and 100 returned without attaching. Second
    // launch: the window is there and the attach gives 0.
    void startsTheClient()
    {
        // No window: the client is started with its game id and publishes its window.
        const QString args = QDir::current().filePath(QStringLiteral("client-args.txt"));
        publishInstallDir(FakePlatformClientProcess::program());
        // The SDK builds the client's command line itself, so the test's own option travels in the
        // environment, which the started process inherits. It must be set before the launch and is
        // removed after it, so that later clients don't see it.
        qputenv("FAKE_PLATFORM_CLIENT_OPTIONS", ("--args-file " + args).toUtf8());
        Launch launch;
        QCOMPARE(launch.LaunchOfficialA("Game", 12, "ignored"), 100);
        qunsetenv("FAKE_PLATFORM_CLIENT_OPTIONS");
        QTRY_VERIFY(QFile::exists(args));
        // The content is polled as well, since the file can exist before the client has written
        // it. The switches begin on the second line.
        QTRY_COMPARE(QString::fromUtf8(ZivivodeTest::readFile(args)).split('\n').value(1), QStringLiteral("-GameID=12"));
        // The next launch finds the window and attaches.
        QCOMPARE(launch.LaunchOfficialA("Game", 12, nullptr), 0);
        launch.Release();
        // The SDK started this client, so no FakePlatformClientProcess object ends it. Its pid
        // file tells which process to stop; left running, it would answer the next cases.
        const QByteArray pidText = ZivivodeTest::readFile(
            QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR")) + QStringLiteral("/PelkoSkyhall/Dravo.pid"));
        QVERIFY(::kill(pid_t(pidText.trimmed().toInt()), SIGTERM) == 0);
    }

    // Two groups: replies that are refused, with an error and an empty ticket, and replies of an
    // odd length that are taken, with whatever part of the ticket arrived.
    void badReplies_data()
    {
        QTest::addColumn<QStringList>("clientArgs");
        QTest::addColumn<int>("expectedError");
        QTest::addColumn<QByteArray>("expectedTicket");

        QTest::newRow("status 1") << QStringList{"--login-status", "1"} << 20004 << QByteArray();
        QTest::newRow("other game") << QStringList{"--reply", "102=gameid=8"} << 20004 << QByteArray();
        QTest::newRow("wrong number") << QStringList{"--reply", "102=number=105"} << 20004 << QByteArray();
        // A short reply is no error: what it doesn't reach stays zero, so the ticket is empty.
        QTest::newRow("16 bytes") << QStringList{"--reply", "102=size=16"} << 0 << QByteArray();
        // The ticket lies in the part that is kept, so the surplus bytes do no harm to it.
        QTest::newRow("longer than 4096") << QStringList{"--reply", "102=size=5000"} << 0 << QByteArray("demo-dravo-ticket");
        // 256 characters fill the whole field. 255 of them are kept and the last place becomes the
        // closing zero.
        QTest::newRow("unterminated ticket")
            << QStringList{"--login", "n,i,7," + QString(256, QLatin1Char('t'))} << 0 << QByteArray(255, 't');
        QTest::newRow("closed without reply") << QStringList{"--reply", "102=close"} << 20004 << QByteArray();
        QTest::newRow("silent") << QStringList{"--reply", "102=silent"} << 20004 << QByteArray();
    }

    void badReplies()
    {
        QFETCH(QStringList, clientArgs);
        QFETCH(int, expectedError);
        QFETCH(QByteArray, expectedTicket);
        FakePlatformClientProcess client(clientArgs);
        QVERIFY(client.start());
        Launch launch;
        QCOMPARE(launch.LaunchOfficialA("Game", 7, nullptr), 0);
        // The write's and the read's time-outs at most: one request, and each of its waits ends
        // once, on its answer or on its own time-out.
        const SdkLines log;
        int32_t error = -1;
        const PlatformLoginInfo info = launch.GetLoginInfo(&error);
        QVERIFY(client.waitForRequests(102, 1));
        // A bad or missing answer must not lead to a second request.
        QCOMPARE(client.requests(102).size(), 1);
        QVERIFY2(log.count(QStringLiteral("request not taken ") + IoTimedOut) <= 1, qPrintable(log.all()));
        QVERIFY2(log.count(QStringLiteral("no reply ") + IoTimedOut) <= 1, qPrintable(log.all()));
        QCOMPARE(error, expectedError);
        QCOMPARE(QByteArray(info.ticket), expectedTicket);
        // Holds for every row, whatever the client sent, so a caller can read the ticket as a C
        // string.
        QCOMPARE(info.ticket[255], '\0');
        launch.Release();
    }

    void otherCommands()
    {
        // The two replies for 116 are used up in order: the first report gets one with a wrong
        // number, the second a proper one.
        FakePlatformClientProcess client(
            {"--playtime", "3600", "--reply", "116=number=117", "--reply", "116=ok"});
        QVERIFY(client.start());
        Launch launch;
        QCOMPARE(launch.LaunchOfficialA("Game", 5, nullptr), 0);
        // The report: its reply numbered 117 is refused, yet SendReport answers 0.
        QCOMPARE(launch.SendReport("crash", "text", 42), 0);
        const QByteArray report = client.requests(116).value(0);
        // The layout adds up from the offsets below: 12 + 32 = 44, 44 + 2048 = 2092, two integers
        // make 2100, and the zero byte makes 2101.
        QCOMPARE(report.size(), 2101);
        QCOMPARE(field(report, 8), int32_t(::getpid()));
        QCOMPARE(text(report, 12, 32), QByteArray("crash"));
        QCOMPARE(text(report, 44, 2048), QByteArray("text"));
        QCOMPARE(field(report, 2092), 42);
        QCOMPARE(field(report, 2096), 1);
        QCOMPARE(launch.PlatformPipeRequest(PlatformProtocol::Report, nullptr), 0);
        QCOMPARE(launch.PlatformPipeRequest(108, nullptr), 4); // not a command of the protocol

        // Play time: 3600 s is the first report of an hour, then nothing new.
        launch.SetPlayTimeCallback(&recordPlayTime);
        // Set to zero after the callback is in place and before the first query, so the counts 1
        // and 2 stand for the two answers.
        g_playTimeCalls = 0;
        launch.QueryPlayTimeAsync(33);
        // Each answer is awaited before the next query, since the state global holds only the
        // latest one.
        QTRY_COMPARE(g_playTimeCalls.load(), 1);
        QCOMPARE(g_playTimeState.load(), 1);
        launch.QueryPlayTimeAsync(33);
        QTRY_COMPARE(g_playTimeCalls.load(), 2);
        // The client still says 3600 s. That hour was already reported as state 1, so the same
        // figure now gives 5.
        QCOMPARE(g_playTimeState.load(), 5);
        // The argument of the query sits at offset 8, the last field: 8 + 4 + 1 zero byte = 13.
        QCOMPARE(field(client.requests(106).value(0), 8), 33);
        QCOMPARE(client.requests(106).value(0).size(), 13);
        launch.Release();
    }

    void monitoring()
    {
        // The heartbeat fails from the second one on: status 2.
        {
            FakePlatformClientProcess client({"--heartbeat-fail-after", "1"});
            QVERIFY(client.start());
            Launch launch;
            QCOMPARE(launch.LaunchOfficialExA("Game", 7, nullptr, &recordStatus), 0);
            QTRY_VERIFY_WITH_TIMEOUT(countStatus(2) >= 1, ZivivodeTest::EventTimeout);
            // Released while the client still runs. Otherwise its end could be reported as status
            // 1 and mix with what this part looks for.
            launch.Release();
        }
        clearStatuses();
        // The platform process ends: status 1, told once, and the watcher ends.
        {
            FakePlatformClientProcess client({"--exit-after-attach", "300"});
            QVERIFY(client.start());
            Launch launch;
            QCOMPARE(launch.LaunchOfficialExA("Game", 7, nullptr, &recordStatus), 0);
            QVERIFY(client.waitForEnd(ZivivodeTest::EventTimeout));
            QTRY_COMPARE(countStatus(1), 1);
            // Time for a second report of 1, which must not come: the end of the platform is told
            // once.
            QTest::qWait(500);
            QCOMPARE(countStatus(1), 1);
            launch.Release();
        }
        clearStatuses();
        // The platform process has ended before the watch begins: status 1 all the same.
        {
            // A process that ends at once supplies a process id that was real but no longer
            // belongs to a running program.
            QProcess ended;
            ended.start(QStringLiteral("true"), QStringList());
            QVERIFY(ended.waitForStarted(ZivivodeTest::EventTimeout));
            // Must be read before waitForFinished(), after which QProcess answers 0.
            const qint64 endedPid = ended.processId();
            QVERIFY(ended.waitForFinished(ZivivodeTest::EventTimeout));
            // The client names that ended process as the platform's. The attach itself works, and
            // only the watcher can find out that the process is gone.
            FakePlatformClientProcess client({"--platform-pid", QString::number(endedPid)});
            QVERIFY(client.start());
            Launch launch;
            QCOMPARE(launch.LaunchOfficialExA("Game", 7, nullptr, &recordStatus), 0);
            QTRY_COMPARE(countStatus(1), 1);
            launch.Release();
        }
    }

    // The client exits on the login request instead of answering. Two things must follow on their
    // own: the call ends with an error, and the watcher reports the end.
    void processEndsMidExchange()
    {
        FakePlatformClientProcess client({"--reply", "102=exit"});
        QVERIFY(client.start());
        Launch launch;
        QCOMPARE(launch.LaunchOfficialExA("Game", 7, nullptr, &recordStatus), 0);
        int32_t error = 0;
        launch.GetLoginInfo(&error);
        QCOMPARE(error, 20004);
        QTRY_COMPARE(countStatus(1), 1);
        launch.Release();
    }

    void releaseThenAttachAgain()
    {
        FakePlatformClientProcess client;
        QVERIFY(client.start());
        // GetZivivode() hands out the same object each time, so what Release() leaves behind would
        // meet the next launch.
        IPelkoLaunch *sdk = GetZivivode();
        QCOMPARE(GetZivivode(), sdk);
        QCOMPARE(sdk->LaunchOfficialExA("Game", 7, nullptr, &recordStatus), 0);
        // Waits for a first report, so that Release() meets a monitor at work and not one that has
        // yet to start.
        QTRY_VERIFY(countStatus(0) > 0);
        // No I/O time-out is sat out: the release ends the pipe's waits.
        {
            const SdkLines log;
            sdk->Release();
            // The log shows how each wait ended. A line about the time-out would mean that the
            // release sat one out instead of breaking it off.
            QVERIFY2(log.count(IoTimedOut) == 0, qPrintable(log.all()));
        }
        // Cleared only after Release(), so a single new 0 in the next 300 ms would betray a thread
        // that lives on.
        clearStatuses();
        QTest::qWait(300);
        QCOMPARE(countStatus(0), 0);
        QCOMPARE(sdk->LaunchOfficialExA("Game", 7, nullptr, &recordStatus), 0);
        QTRY_VERIFY(countStatus(0) > 0);
        sdk->Release();
    }

    void peerMustBeTheSameUser()
    {
        // Only root can let the client change to another user id.
        if (::geteuid() != 0)
            QSKIP("needs root to serve the socket as another user");
        // The socket file is ours, but the process that serves it runs as another user.
        FakePlatformClientProcess client({"--drop-to-uid", "65534"});
        QVERIFY(client.start());
        Launch launch;
        QCOMPARE(launch.LaunchOfficialA("Game", 7, nullptr), 102);
        // The refusal comes before anything is sent, so the other user's process has received no
        // request. The caller sees the same 102 as for a refused attach.
        QCOMPARE(client.requests().size(), 0);
    }

    void socketOfAnotherUser()
    {
        if (::geteuid() != 0)
            QSKIP("needs root to give the socket file to another user");
        FakePlatformClientProcess client;
        QVERIFY(client.start());
        const QByteArray path = QByteArray::fromStdString(PlatformPipe::socketPath());
        // The counterpart to the case above: here the process runs as this user and only the
        // socket file has a foreign owner. The client must be started first, as it creates the
        // file.
        QCOMPARE(::lchown(path.constData(), 65534, 65534), 0);
        Launch launch;
        QCOMPARE(launch.LaunchOfficialA("Game", 7, nullptr), 102);
        QCOMPARE(client.requests().size(), 0);
    }

    void noSocketAtAll()
    {
        // No wait for the socket to appear: with a cancel asked for beforehand, any wait would
        // end the exchange as cancelled (4).
        int cancel[2];
        // The read end serves as the cancel signal. A byte waiting in it makes it readable from
        // the start, so any wait would notice it at once.
        QCOMPARE(::pipe(cancel), 0);
        QCOMPARE(::write(cancel[1], "x", 1), ssize_t(1));
        uint8_t reply[PlatformPipe::kReplyBufferSize];
        std::size_t length = 0;
        const uint8_t request[8] = {112};
        const int32_t result = PlatformPipe::transact(request, sizeof request, reply, length, cancel[0]);
        ::close(cancel[0]);
        ::close(cancel[1]);
        // 5 stands for no platform found; in a login request the same outcome appears as 20005.
        QCOMPARE(result, 5);
    }

    void steamLaunch()
    {
        FakePlatformClientProcess client;
        QVERIFY(client.start());
        Launch launch;
        // The client is already running, so the folder given last isn't needed to start one and
        // may be missing.
        QCOMPARE(launch.LaunchSteamA("token", "steam-7", "Game", 480, 7, "/nowhere"), 0);
        QCOMPARE(text(client.requests(100).value(0), 8, 64), QByteArray("steam-7"));
        // The account text starts at 8 and is 64 wide, which with the zero byte makes 8 + 64 + 1 =
        // 73.
        QCOMPARE(client.requests(100).value(0).size(), 73);
        const QByteArray attach = client.requests(104).value(0);
        QCOMPARE(field(attach, 8), 1);
        // The Steam account fills offsets 12 to 75, directly in front of the process id. In the
        // login request below it sits at 16 instead.
        QCOMPARE(text(attach, 12, 64), QByteArray("steam-7"));
        int32_t error = -1;
        launch.GetLoginInfo(&error);
        QCOMPARE(error, 0);
        QCOMPARE(text(client.requests(102).value(0), 16, 64), QByteArray("steam-7"));
        // Steam launches record no client path for screenshots.
        QVERIFY(launch.recordedClientPath().empty());
        launch.Release();
    }

    // One Launch object goes through all the failures in turn, so a failed launch must not keep
    // the next one from being tried. Each client lives only inside its own block.
    void steamLaunchCodes()
    {
        Launch launch;
        QCOMPARE(launch.LaunchSteamA(nullptr, "u", "Game", 1, 1, "/d"), 10001);
        QCOMPARE(launch.LaunchSteamA("t", "u", "Game", -1, 1, "/d"), 10001);
        publishInstallDir(QString());
        // Neither the registry nor the given folder leads to a client, so there is nothing to
        // start.
        QCOMPARE(launch.LaunchSteamA("t", "u", "Game", 480, 7, "/nonexistent"), 10002);
        {
            FakePlatformClientProcess refused({"--bind", "BindAccountNotMatch"});
            QVERIFY(refused.start());
            publishInstallDir(QStringLiteral("/x"));
            QCOMPARE(launch.LaunchSteamA("t", "u", "Game", 480, 7, "/d"), 10006);
        }
        {
            FakePlatformClientProcess otherGame({"--reply", "100=gameid=9"});
            QVERIFY(otherGame.start());
            QCOMPARE(launch.LaunchSteamA("t", "u", "Game", 480, 7, "/d"), 10004);
            // After a Steam launch a failed exchange carries the Steam offset.
        }
        // The last client is gone by now, so the request finds no platform. After an official
        // launch that would be 20005; here it is 10005.
        int32_t error = 0;
        launch.GetLoginInfo(&error);
        QCOMPARE(error, 10005);
        {
            // Only the launcher window, never the platform window: the wait ends.
            FakePlatformClientProcess launcherOnly({"--windows", "DravoZivivode"});
            QVERIFY(launcherOnly.start());
            // A Steam launch waits for the platform's window where an official one answers 101 at
            // once. The limit keeps that wait to two seconds.
            launch.setWindowWaitLimitSeconds(2);
            QCOMPARE(launch.LaunchSteamA("t", "u", "Game", 480, 7, "/d"), 10007);
        }
    }

    void steamStartsTheClient()
    {
        // No InstallDir: the client is "DravoZivivode" in the given folder, started with the
        // Steam switches, and attached once its window shows.
        publishInstallDir(QString());
        QTemporaryDir dir;
        // The SDK looks for a file of this name in the folder, so a link with the name leads it to
        // the fake client.
        QVERIFY(QFile::link(FakePlatformClientProcess::program(), dir.filePath(QStringLiteral("DravoZivivode"))));
        const QString args = dir.filePath(QStringLiteral("args.txt"));
        qputenv("FAKE_PLATFORM_CLIENT_OPTIONS", ("--args-file " + args).toUtf8());
        Launch launch;
        // Answers 0 where the official launch answers 100, because this call waits for the window
        // and attaches itself.
        QCOMPARE(launch.LaunchSteamA("tok", "s-1", "Game", 480, 7, dir.path().toUtf8().constData()), 0);
        qunsetenv("FAKE_PLATFORM_CLIENT_OPTIONS");
        // No polling here: the client must have come up for the launch to succeed. The first line
        // is skipped below, as the switches start with the second.
        const QStringList argv = QString::fromUtf8(ZivivodeTest::readFile(args)).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(argv.mid(1), (QStringList{"-SteamGameID=480", "-GameID=7", "-SteamAuthToken=tok", "-SteamUID=s-1"}));
        launch.Release();
        const QByteArray pidText = ZivivodeTest::readFile(
            QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR")) + QStringLiteral("/PelkoSkyhall/Dravo.pid"));
        // Started by the SDK, so the test has to stop it by its pid file, after Release() has
        // ended the monitoring.
        QVERIFY(::kill(pid_t(pidText.trimmed().toInt()), SIGTERM) == 0);
    }

    void registersTheGameOnce()
    {
        FakePlatformClientProcess client;
        QVERIFY(client.start());
        Launch launch;
        QCOMPARE(launch.LaunchOfficialA("My Game", 7, nullptr), 0);
        RegistryStore store;
        // Each game has a subkey named after its id, so another id would get an entry of its own.
        const std::string key = kRootKey + "\\Official\\7";
        QCOMPARE(store.read(key, "GameName"), std::string("My Game"));
        // The path recorded is that of the running program, which here is the test itself.
        QCOMPARE(QString::fromStdString(store.read(key, "GamePath")), QCoreApplication::applicationFilePath());
        QCOMPARE(store.read(key, "GameStatus"), std::string("1"));
        // A set GamePath is left alone, even a stale one.
        store.write(key, {{"GamePath", "/stale/path"}});
        // Launched again under another name. Both values must survive: the stale path, and the
        // name from the first launch.
        QCOMPARE(launch.LaunchOfficialA("Renamed", 7, nullptr), 0);
        QCOMPARE(store.read(key, "GamePath"), std::string("/stale/path"));
        QCOMPARE(store.read(key, "GameName"), std::string("My Game"));
        launch.Release();
    }
};

// No case here shows a window of its own, so an application without a GUI is enough and no X
// server is needed.
QTEST_GUILESS_MAIN(TestPlatformLaunch)
#include "tst_platformlaunch.moc"
