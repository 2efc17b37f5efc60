// The partner-platform sign-in: an injected partner interface for every launch result and login
// record, and the real partner SDK against its fake platform client.

#include "authtestenvironment.h"

#include "session/dravosession.h"

#include "demoplatform.h"
#include "fakeplatformclientprocess.h"
#include "logcapture.h"

#include "pelkozivivodesdk.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <mutex>

using PelkoZivivodeSDK::PlatformLoginInfo;
using VantelSDK::AbstractSession;
using VantelSDK::DravoSession;
using VantelSDK::LoginError;
using ZivivodeTest::FakeRequest;
namespace DemoPlatform = ZivivodeTest::DemoPlatform;

namespace {

const QString DravoPath = QStringLiteral("/api/social/dravo/cross_auth");

// The partner interface as a test scripts it: the launch result, the login record and its error
// code; it records the calls and the threads they came on.
class ScriptedLaunch : public PelkoZivivodeSDK::IPelkoLaunch
{
public:
    // Atomic because the session uses these from another thread while the test reads them, and
    // tryAgainAfterRelease() even rewrites launchResult between two sessions.
    std::atomic<int> launchResult{0};
    std::atomic<int> loginInfoError{0};
    std::atomic<int> launches{0};
    std::atomic<int> releases{0};
    std::atomic<bool> callbackSet{false};
    std::atomic<bool> calledOnGuiThread{false};
    std::atomic<bool> launchedAfterRelease{false};
    // Stays -1 until a launch passes its game id, so a missing launch can't be mistaken for an id.
    std::atomic<int> appId{-1};
    // Plain members, unlike those above: a test changes areaId or ticket before tryLogin() at the
    // latest, and reads gameCode after the launch that wrote it.
    int areaId = DemoPlatform::DravoArea;
    QByteArray ticket = DemoPlatform::DravoTicket;
    std::string gameCode;
    // Taken at construction, so the object has to be created on the GUI thread for noteThread() to
    // compare with the right one.
    QThread *guiThread = QThread::currentThread();

    // Every session of these tests launches once and, after its end, releases the interface on the
    // SDK's worker thread: those calls must not outlive this object (it lives on the stack).
    ~ScriptedLaunch()
    {
        // A session declared after this object is destroyed before it, so its Release may still be
        // sleeping here. With no launch the loop ends at once (0 < 0), and the time limit keeps a
        // release that never comes from hanging the run.
        QElapsedTimer clock;
        clock.start();
        while (releases < launches && clock.elapsed() < ZivivodeTest::EventTimeout)
            QThread::msleep(5);
    }

    int32_t LaunchOfficialExA(const char *gameName, int32_t gameId, const char *, PelkoZivivodeSDK::StatusCallback callback) override
    {
        noteThread();
        gameCode = gameName;
        appId = gameId;
        callbackSet = callback != nullptr;
        // The callback runs inside the launch itself, on the calling thread, so the session has to
        // cope with a status before it even knows the launch result.
        if (callback) {
            int32_t status = 1; // the client went away: the session's callback must not end the process
            callback(&status);
        }
        // Release() counts itself when it is done, so this becomes true for a launch that starts
        // after an earlier release has ended, and stays false for one that overlaps it.
        if (releases > 0)
            launchedAfterRelease = true;
        // Counted last: a test that sees launches reach 1 finds the game code, the id and the
        // callback flag already recorded.
        ++launches;
        return launchResult;
    }
    PlatformLoginInfo GetLoginInfo(int32_t *error) override
    {
        noteThread();
        *error = loginInfoError;
        // The record is filled in even when an error code is returned, which is what lets
        // loginRecordFaults() offer a usable ticket together with a failure.
        PlatformLoginInfo info;
        // Zeroing the whole record also supplies the terminator of the ticket copied below.
        std::memset(&info, 0, sizeof info);
        info.areaId = areaId;
        // At most sizeof info.ticket - 1 bytes are copied, so the last byte stays zero and a
        // longer ticket is cut off. An empty ticket copies nothing and leaves an empty string.
        std::memcpy(info.ticket, ticket.constData(), std::min<size_t>(ticket.size(), sizeof info.ticket - 1));
        return info;
    }
    void Release() override
    {
        noteThread();
        // Makes the release last long enough for a test to start a new session, or end the
        // application, while it is under way. The count goes up after the sleep and so means
        // finished releases, not started ones.
        QThread::msleep(100);
        ++releases;
    }

    // The rest of the interface answers 0 and records neither the call nor its thread.
    int32_t LaunchOfficial(const char16_t *, int32_t, const char16_t *) override { return 0; }
    int32_t LaunchOfficialA(const char *, int32_t, const char *) override { return 0; }
    int32_t LaunchOfficialEx(const char16_t *, int32_t, const char16_t *, PelkoZivivodeSDK::StatusCallback) override { return 0; }
    int32_t GetLoginInfoAsync(PelkoZivivodeSDK::LoginInfoCallback) override { return 0; }
    void QueryPlayTimeAsync(int32_t) override {}
    int32_t SetPlayTimeCallback(PelkoZivivodeSDK::PlayTimeCallback) override { return 0; }
    int32_t SetStatusCallback(PelkoZivivodeSDK::StatusCallback) override { return 0; }
    int32_t SetCrashCallback(PelkoZivivodeSDK::CrashCallback) override { return 0; }
    int32_t SendReport(const char *, const char *, int32_t) override { return 0; }
    int32_t OpenPaymentPage(const char *, int32_t, const char *, const char *) override { return 0; }
    int32_t RequestGoodsList(const char *, PelkoZivivodeSDK::GoodsListCallback) override { return 0; }
    int32_t OpenPaymentPage2(const char *, const char *, const char *, const char *, const char *) override { return 0; }
    int32_t TakeScreenshot() override { return 0; }

private:
    // The flag is set and never cleared, so a single call on the GUI thread marks the whole life
    // of the object.
    void noteThread()
    {
        if (QThread::currentThread() == guiThread)
            calledOnGuiThread = true;
    }
};

// Decodes percent escapes, so a URL passed as a parameter compares equal to its plain text. A
// parameter that is absent gives an empty string.
QString query(const FakeRequest &request, const char *name)
{
    return request.queryItems().queryItemValue(QLatin1String(name), QUrl::FullyDecoded);
}

// What one sign-in attempt led to. After a time-out finished is false and errorText is empty,
// which no test accepts as either success or failure.
struct Outcome
{
    bool finished = false;
    QString errorText;
    qint64 elapsedMs = 0;
};

// Runs one attempt to its first signal, then listens a little longer for a second one.
Outcome signIn(DravoSession &session, int ms = ZivivodeTest::EventTimeout)
{
    // The spies exist before tryLogin(), so a signal emitted from within that call is counted too.
    QSignalSpy finished(&session, &AbstractSession::loginFinished);
    QSignalSpy error(&session, &AbstractSession::error);
    QElapsedTimer clock;
    clock.start();
    session.tryLogin();
    // qWait() keeps the event loop running; a plain sleep would hold back the signals this loop
    // waits for.
    while (finished.count() + error.count() == 0 && clock.elapsed() < ms)
        QTest::qWait(20);
    Outcome outcome;
    // Read before the extra wait below, so the tests of the error delay measure the time to the
    // first signal alone.
    outcome.elapsedMs = clock.elapsed();
    QTest::qWait(100);
    // Exactly one: a second loginFinished during the extra 100 ms turns the outcome into a
    // failure.
    outcome.finished = finished.count() == 1;
    if (!error.isEmpty()) {
        outcome.errorText = error.first().at(0).toString();
        // The suffix makes the text comparison in the tests fail when the message is right but the
        // code is not.
        if (error.first().at(1).value<LoginError::Error>() != LoginError::Unused)
            outcome.errorText += QStringLiteral(" (code not Unused)");
    }
    return outcome;
}

} // namespace

class TestDravoSession : public QObject
{
    Q_OBJECT

private slots:
    void launchResults_data();
    void launchResults();
    void loginRecordFaults_data();
    void loginRecordFaults();
    void deletedBeforeTheDelay();
    void tryAgainAfterRelease();
    void realSdkWithPlatformClient();
    // Last: the application ends.
    void releaseEndsWithTheApplication();
};

// Results 0 and 102 let the sign-in go on to the login record; the other four end it with the
// launcher error.
void TestDravoSession::launchResults_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("signsIn");
    QTest::newRow("attached") << 0 << true;
    QTest::newRow("window found, attach failed") << 102 << true;
    QTest::newRow("bad arguments") << 1 << false;
    QTest::newRow("not installed") << 2 << false;
    QTest::newRow("client started now") << 100 << false;
    QTest::newRow("launcher window") << 101 << false;
}

void TestDravoSession::launchResults()
{
    QFETCH(int, result);
    QFETCH(bool, signsIn);
    AuthTestEnvironment environment;
    ZivivodeTest::LogCapture logs;
    // Declared outside the inner block so that it outlives the session: the release that follows
    // the session's end is counted after the block.
    ScriptedLaunch launch;
    launch.launchResult = result;
    {
        DravoSession session(AuthTestEnvironment::newRequester(), nullptr, QStringLiteral("3001"), &launch);
        const Outcome outcome = signIn(session);
        // These hold for all rows, since the launch is attempted with the same arguments whatever
        // it returns.
        QVERIFY(launch.callbackSet);
        QCOMPARE(launch.gameCode, std::string("Duskmarch"));
        QCOMPARE(int(launch.appId), 3001);
        QVERIFY(!launch.calledOnGuiThread);
        if (signsIn) {
            QVERIFY2(outcome.finished, qPrintable(outcome.errorText));
            const FakeRequest request = environment.backend().requests("GET", DravoPath).constFirst();
            QCOMPARE(query(request, "session_ticket"), QLatin1String(DemoPlatform::DravoTicket));
            QCOMPARE(query(request, "area_id"), QStringLiteral("7"));
            QCOMPARE(query(request, "app_id"), QStringLiteral("3001"));
            QCOMPARE(query(request, "login_url"), environment.callbackUrl());
            // The ticket is a credential: it may go to the backend but must not turn up in a log
            // line.
            QVERIFY(logs.linesContaining(QLatin1String(DemoPlatform::DravoTicket)).isEmpty());
        } else {
            QCOMPARE(outcome.errorText, QStringLiteral("Dravo launcher is not executed"));
            // The error is held back for the delay instead of being shown at once; 50 ms are
            // allowed for timer inaccuracy.
            QVERIFY(outcome.elapsedMs >= DravoSession::LauncherErrorDelayMs - 50);
            QVERIFY(environment.backend().requests("GET", DravoPath).isEmpty());
        }
    }
    // The session's end releases the SDK, off the GUI thread.
    QTRY_COMPARE_WITH_TIMEOUT(int(launch.releases), 1, ZivivodeTest::EventTimeout);
    // Asked again because Release has been recorded since the first check.
    QVERIFY(!launch.calledOnGuiThread);
}

// An error code rules the record out even if it holds a ticket, and an empty ticket rules it out
// even if the code is 0.
void TestDravoSession::loginRecordFaults_data()
{
    QTest::addColumn<int>("loginInfoError");
    QTest::addColumn<QByteArray>("ticket");
    QTest::newRow("not attached") << 20004 << QByteArray();
    QTest::newRow("pipe failed with a ticket") << 20004 << QByteArray(DemoPlatform::DravoTicket);
    QTest::newRow("empty ticket") << 0 << QByteArray();
}

void TestDravoSession::loginRecordFaults()
{
    QFETCH(int, loginInfoError);
    QFETCH(QByteArray, ticket);
    AuthTestEnvironment environment;
    ScriptedLaunch launch;
    // A result that launchResults() shows to be good enough to go on, so the failure can come from
    // the login record alone.
    launch.launchResult = 102;
    launch.loginInfoError = loginInfoError;
    launch.ticket = ticket;
    DravoSession session(AuthTestEnvironment::newRequester(), nullptr, QStringLiteral("3001"), &launch);
    const Outcome outcome = signIn(session);
    QCOMPARE(outcome.errorText, QStringLiteral("Dravo launcher is not executed"));
    QVERIFY(outcome.elapsedMs >= DravoSession::LauncherErrorDelayMs - 50);
    // No request may go out with a record that was refused.
    QVERIFY(environment.backend().requests("GET", DravoPath).isEmpty());
}

void TestDravoSession::deletedBeforeTheDelay()
{
    AuthTestEnvironment environment;
    ScriptedLaunch launch;
    launch.launchResult = 2;
    // The trailing underscore avoids Qt's signals macro.
    int signals_ = 0;
    // Context of both connections. It is declared after the counter and so destroyed first, which
    // ends the connections before the counter they refer to is gone.
    QObject watcher;
    auto *session = new DravoSession(AuthTestEnvironment::newRequester(), nullptr, QStringLiteral("3001"), &launch);
    connect(session, &AbstractSession::error, &watcher, [&signals_] { ++signals_; });
    connect(session, &AbstractSession::loginFinished, &watcher, [&signals_] { ++signals_; });
    session->tryLogin();
    QTRY_COMPARE_WITH_TIMEOUT(int(launch.launches), 1, ZivivodeTest::EventTimeout);
    // Gives the launch result time to reach the session, so that the deletion falls into the delay
    // and not before it. This wait has to stay shorter than LauncherErrorDelayMs.
    QTest::qWait(200);
    delete session;
    // Outlasts the whole delay, so an error still pending after the deletion would have been
    // counted.
    QTest::qWait(DravoSession::LauncherErrorDelayMs + 500);
    QCOMPARE(signals_, 0);
}

void TestDravoSession::tryAgainAfterRelease()
{
    AuthTestEnvironment environment;
    ScriptedLaunch launch;
    launch.launchResult = 101;
    auto *first = new DravoSession(AuthTestEnvironment::newRequester(), nullptr, QStringLiteral("3001"), &launch);
    QCOMPARE(signIn(*first).errorText, QStringLiteral("Dravo launcher is not executed"));
    // "Try again": a new session while the old one's Release is still under way.
    launch.launchResult = 0;
    // Starts a release of at least 100 ms; the second session is created and asks for its launch
    // within that time.
    delete first;
    DravoSession second(AuthTestEnvironment::newRequester(), nullptr, QStringLiteral("3001"), &launch);
    const Outcome outcome = signIn(second);
    QVERIFY2(outcome.finished, qPrintable(outcome.errorText));
    // Success alone would not show the order: this proves that the second launch waited until the
    // first session's release was over.
    QVERIFY(launch.launchedAfterRelease);
}

void TestDravoSession::realSdkWithPlatformClient()
{
    AuthTestEnvironment environment;
    // Where the platform client is installed, as its registry key says.
    QTemporaryDir registry;
    qputenv("ZIVIVODE_REGISTRY_ROOT", registry.path().toUtf8());
    QSettings installKey(registry.filePath(QStringLiteral("PelkoGame/PelkoSkyhall.conf")), QSettings::IniFormat);
    installKey.setValue(QStringLiteral("InstallDir"), QStringLiteral("/opt/pelko/DravoZivivode"));
    // Writes the file now. Without it the value could still be in memory when the SDK looks for
    // the install directory.
    installKey.sync();
    // The second argument comes out as anna,u-1,7 and then the ticket, so the area and ticket
    // expected at the end are the ones this process was given.
    ZivivodeTest::FakePlatformClientProcess client(
        {QStringLiteral("--login"), QStringLiteral("anna,u-1,%1,%2").arg(DemoPlatform::DravoArea).arg(QLatin1String(DemoPlatform::DravoTicket))});
    QVERIFY(client.start());
    // No interface is passed here, which makes the session use the real SDK.
    DravoSession session(AuthTestEnvironment::newRequester(), nullptr, QStringLiteral("3001"));
    const Outcome outcome = signIn(session);
    QVERIFY2(outcome.finished, qPrintable(outcome.errorText));
    const FakeRequest request = environment.backend().requests("GET", DravoPath).constFirst();
    QCOMPARE(query(request, "area_id"), QStringLiteral("7"));
    QCOMPARE(query(request, "session_ticket"), QLatin1String(DemoPlatform::DravoTicket));
}

// A session deleted just before the application ends: its release (on the SDK's worker thread, a
// tenth of a second here) is over once the event loop has returned, not left to run while the
// static objects are destroyed.
void TestDravoSession::releaseEndsWithTheApplication()
{
    AuthTestEnvironment environment;
    ScriptedLaunch launch;
    launch.launchResult = 101;
    auto *session = new DravoSession(AuthTestEnvironment::newRequester(), nullptr, QStringLiteral("3001"), &launch);
    QCOMPARE(signIn(*session).errorText, QStringLiteral("Dravo launcher is not executed"));
    delete session;
    // Quitting has to happen from inside the event loop: a quit() before exec() would have no
    // effect and exec() would not return.
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
    // Compared directly, without a waiting macro: the release must already be over when exec()
    // returns. One still in its 100 ms sleep would leave the count at 0.
    QCOMPARE(int(launch.releases), 1);
}

QTEST_MAIN(TestDravoSession)
#include "tst_dravosession.moc"
