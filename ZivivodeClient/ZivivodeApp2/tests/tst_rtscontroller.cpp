// The real-time channel against a loopback backend and WebSocket server.

#include "social/rtscontroller.h"

#include "socialfixture.h"

#include "fakebackend.h"
#include "fakerealtimeserver.h"
#include "logcapture.h"
#include "tlsidentity.h"

#include "utils/ssldefaults.h"

#include "config/deploymentsettings.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QWebSocket>

using ZivivodeTest::FakeRealtimeServer;
using ZivivodeTest::FakeReply;
using ZivivodeTest::FakeRequest;
using ZivivodeTest::LogCapture;

// Each test follows some part of one path: the access key is posted to /connect, the reply names a
// session and a connect_url, a WebSocket is opened there, and each frame is dispatched by its
// update_type. Frames also carry a tag and a time, which the channel keeps, so that a dropped
// socket can be resumed where it stopped without new credentials.
class tst_RTSController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void resumeAddress_data();
    void resumeAddress();
    void sessionAndFrames();
    void subscribersLastFirstWithOwnCopies();
    void unusualFrames_data();
    void unusualFrames();
    void emptyAccessKeySendsNothing();
    void credentialFailuresBackOff_data();
    void credentialFailuresBackOff();
    void oneAttemptAtATime();
    void dropAndResume();
    void failedResumeIsTriedAgain();
    void noReopenAfterClose();
    void deinitWhileNotConnectedKeepsKeyAndAddress();
    void logOutCancelsPendingWork_data();
    void logOutCancelsPendingWork();
    void handshakeRefused_data();
    void handshakeRefused();
    void errorWatchSurvivesClose();
    void secondInitDispatchesOnce();
    void rtsConnectedNotifiesChangesOnly();
    void tls();

private:
    // The controller is a singleton, so all tests drive the same object; init() starts the fixture
    // anew before each of them.
    RTSController *channel() const { return RTSController::instance(); }
    // Tells a resume from a new session: a resume reuses the known address and leaves this count
    // as it was, while a new session costs one more request.
    int credentialRequests() const
    {
        return m_fixture.demo.backend->requests("POST", QStringLiteral("/connect")).size();
    }

    // Holds the HTTP backend that answers /connect and the WebSocket server. The latter may be
    // reset by a test, as failedResumeIsTriedAgain() does to close its port.
    SocialFixture::Channel m_fixture;
};

void tst_RTSController::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("RtsTest"));
}

void tst_RTSController::init()
{
    // Runs before each test and each data row. Tests compare totals, such as one handshake after
    // one connect, so the counts must not carry over from the test before.
    m_fixture.start();
}

void tst_RTSController::resumeAddress_data()
{
    QTest::addColumn<QString>("connectUrl");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("address");
    // The colon and the plus sign in the time must be percent-encoded; a bare plus in a query is
    // often read as a space.
    QTest::newRow("plain") << "ws://h/rts" << "a1" << "10:00+1" << "ws://h/rts?tag=a1&time=10%3A00%2B1";
    // The address already has a query, so the new parameters are joined with an ampersand and the
    // session stays in front.
    QTest::newRow("query kept") << "wss://h/rts?session=S1" << "a1" << "10:00+1"
                                << "wss://h/rts?session=S1&tag=a1&time=10%3A00%2B1";
    // A question mark with nothing after it must lead neither to a second one nor to a stray
    // ampersand before the tag.
    QTest::newRow("empty query") << "ws://h/rts?" << "a1" << "t" << "ws://h/rts?tag=a1&time=t";
    // A fragment ends an address, so the parameters have to go in before it and not at the end of
    // the string.
    QTest::newRow("fragment last") << "ws://h/rts#x" << "a1" << "t" << "ws://h/rts?tag=a1&time=t#x";
    // Left as they are, the ampersand and the equals sign would split the tag into a second
    // parameter. An empty time still appears as a parameter without a value.
    QTest::newRow("delimiters in the tag") << "ws://h/rts" << "a&b=c" << "" << "ws://h/rts?tag=a%26b%3Dc&time=";
    QTest::newRow("no frame yet") << "ws://h/rts" << "" << "" << "ws://h/rts?tag=&time=";
}

void tst_RTSController::resumeAddress()
{
    QFETCH(QString, connectUrl);
    QFETCH(QString, tag);
    QFETCH(QString, time);
    QFETCH(QString, address);
    // The static function builds the address from its arguments alone, so no connection is needed.
    // Whole strings are compared, which also fixes the order: tag before time.
    QCOMPARE(RTSController::resumeAddress(connectUrl, tag, time), address);
}

// A session: credentials without a bearer token, the socket opened on the named address, frames
// handed to the subscribers, the access key in no log line.
void tst_RTSController::sessionAndFrames()
{
    LogCapture log;
    QVariantList received;
    // Declared after the list that the subscriber writes to, so it is destroyed first and takes
    // the subscription with it while the list still exists.
    QObject context;
    channel()->subscribeToUpdate(QStringLiteral("news"), &context, [&received](QVariant update) { received << update; });

    QVERIFY(m_fixture.connect(QStringLiteral("secret-key-77")));
    const FakeRequest credentials = m_fixture.demo.backend->requests("POST", QStringLiteral("/connect")).constLast();
    QCOMPARE(credentials.header("Content-Type"), QByteArray("application/json"));
    QVERIFY(!credentials.hasHeader("Authorization"));
    const QJsonObject body = QJsonDocument::fromJson(credentials.body).object();
    // Comparing the whole object shows that the key travels in the body as auth_token and that no
    // other field is sent.
    QCOMPARE(body, (QJsonObject{{"auth_token", "secret-key-77"}, {"client", "zivivode"}}));
    QCOMPARE(channel()->sessionId(), QStringLiteral("S1"));
    QVERIFY(m_fixture.realtime->waitForClients(1));
    QCOMPARE(m_fixture.realtime->handshakes().constLast().target, QStringLiteral("/rts?session=S1"));

    QCOMPARE(m_fixture.realtime->sendUpdate({{"update_type", "news"}, {"n", 1}}, "a1", "10:00"), 1);
    QCOMPARE(m_fixture.realtime->sendUpdate({{"update_type", "hello"}}, "a2", "10:01"), 1);
    // Two frames were sent and one is received: the subscriber to "news" does not get the "hello"
    // frame.
    QTRY_COMPARE(received.size(), 1);
    QCOMPARE(received.first().toMap().value("n").toInt(), 1);
    // This line is logged for the second frame. Waiting for it makes sure that frame has been
    // handled before its tag and time are compared below.
    QTRY_VERIFY(log.contains("logCatRTS: Hello from RTS"));
    QCOMPARE(channel()->tag(), QStringLiteral("a2"));
    QCOMPARE(channel()->time(), QStringLiteral("10:01"));
    QVERIFY(log.contains("RTS session started"));
    // The capture began before the key was set, so this covers the whole session from the
    // credentials request on.
    QVERIFY(log.linesContaining("secret-key-77").isEmpty());
}

void tst_RTSController::subscribersLastFirstWithOwnCopies()
{
    QStringList calls;
    QObject context;
    channel()->subscribeToUpdate(QStringLiteral("x"), &context, [&calls](QVariant update) {
        calls << QStringLiteral("first:") + update.toMap().value("v").toString();
    });
    // Subscribed second but called first. It overwrites its own argument, and the earlier
    // subscriber must still read the value that was sent: "second:changed" comes first, then
    // "first:sent".
    channel()->subscribeToUpdate(QStringLiteral("x"), &context, [&calls](QVariant update) {
        QVariantMap changed = update.toMap();
        changed.insert("v", "changed");
        update = changed;
        calls << QStringLiteral("second:") + update.toMap().value("v").toString();
    });
    QVERIFY(m_fixture.connect());
    m_fixture.realtime->sendUpdate({{"update_type", "x"}, {"v", "sent"}});
    QTRY_COMPARE(calls, (QStringList{"second:changed", "first:sent"}));

    // A subscriber goes with its context.
    {
        QObject shortLived;
        channel()->subscribeToUpdate(QStringLiteral("x"), &shortLived, [&calls](QVariant) { calls << "gone"; });
        QCOMPARE(channel()->subscriberCount(QStringLiteral("x")), 3);
    }
    QCOMPARE(channel()->subscriberCount(QStringLiteral("x")), 2);
    // One call removes both subscriptions made with this context, taking the count from 2 to 0.
    channel()->unsubscribe(&context);
    QCOMPARE(channel()->subscriberCount(QStringLiteral("x")), 0);
}

// Frames that are not what the service sends are logged and dispatched as they read.
void tst_RTSController::unusualFrames_data()
{
    // An empty "logged" means that no particular line is asked for, and an empty "dispatchedType"
    // that the subscriber must not be called. The last two columns are the channel's tag and time
    // after the frame.
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("logged");
    QTest::addColumn<QString>("dispatchedType");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("time");
    QTest::newRow("not JSON") << "hello there" << "not a JSON object" << "" << "" << "";
    // Valid JSON but not an object, so it is handled like text that cannot be parsed.
    QTest::newRow("an array") << "[1,2]" << "not a JSON object" << "" << "" << "";
    // The tag and time are taken over even though the update has no type to dispatch by.
    QTest::newRow("no update_type") << R"({"tag":"a","time":"b","update":{}})" << "without update_type" << "" << "a" << "b";
    // A frame without tag and time still reaches its subscriber, and both values become empty.
    QTest::newRow("no tag, no time") << R"({"update":{"update_type":"y"}})" << "without tag, time" << "y" << "" << "";
    // A numeric tag is kept as its text, so 7 is reported as "7".
    QTest::newRow("number tag") << R"({"tag":7,"time":"b","update":{"update_type":"y"}})" << "" << "y" << "7" << "b";
}

void tst_RTSController::unusualFrames()
{
    QFETCH(QString, frame);
    QFETCH(QString, logged);
    QFETCH(QString, dispatchedType);
    QFETCH(QString, tag);
    QFETCH(QString, time);

    QObject context;
    int dispatched = 0;
    channel()->subscribeToUpdate(QStringLiteral("y"), &context, [&dispatched](QVariant) { ++dispatched; });
    QVERIFY(m_fixture.connect());
    // Gives the channel a tag and time to lose. Rows that expect empty values thus prove that the
    // next frame replaced "old" and did not leave it in place. Type "z" has no subscriber, and the
    // log line it causes names "z", so it cannot pass for the empty type awaited below.
    m_fixture.realtime->sendUpdate({{"update_type", "z"}}, "old", "old");
    LogCapture log;
    m_fixture.realtime->sendText(frame);
    // When no subscriber is to be called there is no call to wait for, so the log line shows that
    // the frame has been handled; only then does a count of 0 mean anything.
    if (dispatchedType.isEmpty()) {
        QTRY_VERIFY(log.contains("Can't found method for processing \"\""));
        QCOMPARE(dispatched, 0);
    } else {
        QTRY_COMPARE(dispatched, 1);
    }
    if (!logged.isEmpty())
        QVERIFY2(log.contains(logged), qPrintable(log.lines().join('\n')));
    QCOMPARE(channel()->tag(), tag);
    QCOMPARE(channel()->time(), time);
}

void tst_RTSController::emptyAccessKeySendsNothing()
{
    LogCapture log;
    channel()->setAccessKey(QString());
    channel()->initConnection();
    // Checked without running the event loop: initConnection() refuses an empty key before it
    // returns.
    QVERIFY(log.contains("Can't connect to RTS, access key is empty"));
    // Leaves time for a request to reach the backend, so that the count of 0 is not just an early
    // look.
    QTest::qWait(300);
    QCOMPARE(credentialRequests(), 0);
    // -1 is the value for no retry pending; an empty key is not treated as a failure to try again.
    QCOMPARE(channel()->scheduledRetryMs(), -1);
}

// Credentials that give no session are asked for again, 100, 200, 400 and 400 ms later here; a
// connected session starts the delays again.
void tst_RTSController::credentialFailuresBackOff_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    // The reply has status 200 and offers a session and an address, yet the error in it must win
    // and no socket may be opened.
    QTest::newRow("error beside a session")
        << 200 << QByteArray(R"({"error":{"code":401,"exception":"E","message":"m"},"session":"S9","connect_url":"ws://127.0.0.1:1/x"})");
    QTest::newRow("failure without JSON") << 500 << QByteArray();
    QTest::newRow("empty connect_url") << 200 << QByteArray(R"({"session":"S9","connect_url":""})");
    // The address is well formed, but its scheme is not that of a WebSocket, so it counts as a
    // failed reply like the others.
    QTest::newRow("not a WebSocket address") << 200 << QByteArray(R"({"session":"S9","connect_url":"http://127.0.0.1:1/x"})");
}

void tst_RTSController::credentialFailuresBackOff()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    LogCapture log;
    m_fixture.failCredentials(status, body);
    channel()->setAccessKey(QStringLiteral("key-1"));
    channel()->initConnection();

    // Each retry is pending only until it goes out: its delay is read from the line the channel
    // logs as it schedules it.
    static const QRegularExpression scheduled(QStringLiteral("New RTS credentials in (\\d+) ms"));
    // Reads the number out of each matching line in the order logged, so a line ending in "200 ms"
    // gives 200.
    const auto delays = [&log] {
        QList<int> found;
        for (const QString &line : log.linesContaining(QStringLiteral("New RTS credentials in")))
            found << scheduled.match(line).captured(1).toInt();
        return found;
    };
    QVERIFY(m_fixture.demo.backend->waitForRequests("POST", QStringLiteral("/connect"), 4));
    // The fourth delay is logged only when the fourth request has failed, which may be after the
    // backend has seen it. The delay doubles from 100 to 200 to 400 and then stays at 400.
    QTRY_VERIFY(delays().size() >= 4);
    QCOMPARE(delays().mid(0, 4), (QList<int>{100, 200, 400, 400}));
    // Further failures keep the longest delay, as the channel reports it while one is pending.
    QTRY_COMPARE(channel()->scheduledRetryMs(), 400);
    QVERIFY(!channel()->rtsConnected());
    QCOMPARE(m_fixture.realtime->handshakes().size(), 0);
    // Only the first row carries an error object; the line shows its code, exception and message
    // in that order.
    if (status == 200 && body.contains("error"))
        QVERIFY(log.contains("Have error on init RTS step 401 E m"));

    // The service is back: the pending retry connects, and a later refusal starts at 100 ms again.
    m_fixture.serveSessions();
    QTRY_VERIFY_WITH_TIMEOUT(channel()->rtsConnected(), ZivivodeTest::EventTimeout);
    // The refusal is set before the drop, so the resume meets it and new credentials are needed.
    // The delay is then 100 and not the 400 reached earlier, because a session had connected in
    // between.
    m_fixture.realtime->setHandshakeStatus(403);
    m_fixture.realtime->dropClients();
    QTRY_COMPARE_WITH_TIMEOUT(channel()->scheduledRetryMs(), 100, ZivivodeTest::EventTimeout);
}

// A new initConnection() replaces whatever attempt was pending: one reply is taken, one session opens.
void tst_RTSController::oneAttemptAtATime()
{
    // The first attempt gets a usable reply, but 600 ms late. If it were still taken, its session
    // "late" would replace the one opened in the meantime.
    m_fixture.demo.backend->expect("POST", QStringLiteral("/connect"),
                                   FakeReply::json(QJsonDocument(QJsonObject{{"session", "late"},
                                                                             {"connect_url", m_fixture.realtime->url("/rts?session=late").toString()}})
                                                       .toJson(),
                                                   200)
                                       .delayed(600));
    channel()->setAccessKey(QStringLiteral("key-1"));
    channel()->initConnection();
    // The first request must have reached the backend before the fixture starts again; otherwise
    // there would be no pending attempt to replace.
    QVERIFY(m_fixture.demo.backend->waitForRequests(1));
    m_fixture.start();
    QVERIFY(m_fixture.connect());
    // Longer than the 600 ms delay, so a late reply has had its chance to do harm before the
    // session and the handshakes are checked.
    QTest::qWait(1000);
    QCOMPARE(channel()->sessionId(), QStringLiteral("S1"));
    QCOMPARE(m_fixture.realtime->handshakes().size(), 1);
}

// A dropped session is reopened on the resume address; frames go on reaching each subscriber once.
void tst_RTSController::dropAndResume()
{
    QObject context;
    int calls = 0;
    channel()->subscribeToUpdate(QStringLiteral("n"), &context, [&calls](QVariant) { ++calls; });
    QSignalSpy connected(channel(), &RTSController::rtsConnectedChanged);
    QVERIFY(m_fixture.connect());
    // The plus sign in the time makes the resume address below depend on correct encoding.
    m_fixture.realtime->sendUpdate({{"update_type", "n"}}, "a1", "10:00+1");
    QTRY_COMPARE(calls, 1);

    m_fixture.realtime->dropClients();
    QVERIFY(m_fixture.realtime->waitForHandshakes(2));
    QCOMPARE(m_fixture.realtime->handshakes().at(1).target, QStringLiteral("/rts?session=S1&tag=a1&time=10%3A00%2B1"));
    QTRY_VERIFY(channel()->rtsConnected());
    QCOMPARE(connected.size(), 3); // true, false, true
    // Still the one request from connecting: the resume used the address it had and asked for no
    // new credentials.
    QCOMPARE(credentialRequests(), 1);
    QCOMPARE(channel()->sessionId(), QStringLiteral("S1"));

    m_fixture.realtime->sendUpdate({{"update_type", "n"}}, "a2", "10:01");
    QTRY_COMPARE(calls, 2);
    // A frame delivered twice through the new socket would raise the count to 3; the wait gives a
    // second delivery time to show.
    QTest::qWait(200);
    QCOMPARE(calls, 2);
}

// A resume that finds no server is tried again with the same resume address.
void tst_RTSController::failedResumeIsTriedAgain()
{
    QVERIFY(m_fixture.connect());
    m_fixture.realtime->sendUpdate({{"update_type", "n"}}, "a1", "t1");
    // The frame must have been handled before the drop, or the channel would have no tag to resume
    // with.
    QTRY_COMPARE(channel()->tag(), QStringLiteral("a1"));
    LogCapture log;
    m_fixture.realtime->dropClients();
    m_fixture.realtime.reset(); // the port is closed now
    // The second error shows that the channel tried again after a failed attempt. The credentials
    // count of 1 and the unchanged tag below show that it stayed with the resume.
    QTRY_VERIFY_WITH_TIMEOUT(log.linesContaining("RTS socket error").size() >= 2, ZivivodeTest::EventTimeout);
    QVERIFY(!channel()->rtsConnected());
    QCOMPARE(credentialRequests(), 1);
    QCOMPARE(channel()->tag(), QStringLiteral("a1"));
}

void tst_RTSController::noReopenAfterClose()
{
    QVERIFY(m_fixture.connect());
    // Waits for the server's side of the connection, so that the client count of 0 further down is
    // the result of closing.
    QVERIFY(m_fixture.realtime->waitForClients(1));
    channel()->closeConnection();
    // State, key and address are cleared by the time closeConnection() returns. The wait after
    // them is for a reopening that must not come, so the handshake count stays at 1.
    QVERIFY(!channel()->rtsConnected());
    QVERIFY(channel()->accessKey().isEmpty());
    QVERIFY(channel()->connectUrl().isEmpty());
    QTest::qWait(500);
    QCOMPARE(m_fixture.realtime->handshakes().size(), 1);
    QCOMPARE(m_fixture.realtime->clientCount(), 0);
    QCOMPARE(credentialRequests(), 1);
}

void tst_RTSController::deinitWhileNotConnectedKeepsKeyAndAddress()
{
    QVERIFY(m_fixture.connect(QStringLiteral("key-9")));
    // Status 400 is only logged by the channel, so after the refused resume it stays unconnected
    // and asks for no credentials that could change the key or session checked here.
    m_fixture.realtime->setHandshakeStatus(400);
    m_fixture.realtime->dropClients();
    QTRY_VERIFY(!channel()->rtsConnected());
    QVERIFY(m_fixture.realtime->waitForHandshakes(2)); // the resume, refused

    QObject context;
    channel()->subscribeToUpdate(QStringLiteral("n"), &context, [](QVariant) {});
    channel()->deinitConnection();
    // Unlike closeConnection() on an open session, this call keeps the key, address and session
    // but removes the subscribers, including the one for "hello" that this test did not add.
    QCOMPARE(channel()->accessKey(), QStringLiteral("key-9"));
    QVERIFY(!channel()->connectUrl().isEmpty());
    QCOMPARE(channel()->sessionId(), QStringLiteral("S1"));
    QCOMPARE(channel()->subscriberCount(QStringLiteral("n")), 0);
    QCOMPARE(channel()->subscriberCount(QStringLiteral("hello")), 0);
    LogCapture log;
    // There is no socket to send a frame through, so the update is dispatched directly. The log
    // line confirms that no subscriber is left for the type.
    SocialFixture::Channel::dispatch({{"update_type", "n"}});
    QVERIFY(log.contains("Can't found method for processing \"n\""));
}

// Log-out leaves nothing pending: no credentials retry and no resume fire afterwards.
void tst_RTSController::logOutCancelsPendingWork_data()
{
    QTest::addColumn<bool>("resume");
    QTest::newRow("credentials retry") << false;
    QTest::newRow("resume") << true;
}

void tst_RTSController::logOutCancelsPendingWork()
{
    QFETCH(bool, resume);
    // -1 means that the log-out has not happened yet. The resume case waits for this value to
    // change, as its log-out runs inside a signal.
    int handshakes = -1;
    int requests = -1;
    // The counts are taken just before the log-out, so anything the channel sends afterwards makes
    // the comparisons at the end fail.
    const auto logOut = [&] {
        handshakes = m_fixture.realtime->handshakes().size();
        requests = credentialRequests();
        channel()->deinitConnection();
    };
    if (resume) {
        // The resume waits a random time, possibly none: the log-out comes as the drop has been
        // handled, before the event loop may run the resume (a slot of the socket's signal
        // connected after the channel's own).
        channel()->setResumeDelayLimit(400);
        QVERIFY(m_fixture.connect());
        QWebSocket *socket = nullptr;
        // The channel may own more than one socket object, so the connected one is picked: its
        // disconnected signal is the one the drop will raise.
        for (QWebSocket *candidate : channel()->findChildren<QWebSocket *>()) {
            if (candidate->state() == QAbstractSocket::ConnectedState)
                socket = candidate;
        }
        QVERIFY(socket);
        bool pendingOnDrop = false;
        QObject context; // the socket outlives this function
        connect(socket, &QWebSocket::disconnected, &context, [&] {
            // Read before logOut(), which cancels the resume. Without this check the test would
            // also pass if no resume had been pending at all.
            pendingOnDrop = channel()->isResumePending();
            logOut();
        });
        m_fixture.realtime->dropClients();
        QTRY_VERIFY(handshakes >= 0);
        QVERIFY(pendingOnDrop);
    } else {
        // Failed credentials are asked again and again: a retry is pending between the requests,
        // and the log-out comes while one is, with no event in between.
        m_fixture.failCredentials(500, QByteArray());
        channel()->setAccessKey(QStringLiteral("key-1"));
        channel()->initConnection();
        QTRY_VERIFY(channel()->scheduledRetryMs() > 0);
        logOut();
    }
    QVERIFY(!channel()->isResumePending());
    QCOMPARE(channel()->scheduledRetryMs(), -1);
    // Longer than the resume limit of 400 ms and the longest retry delay seen in
    // credentialFailuresBackOff(), also 400 ms, so work that was still pending would have run by
    // now.
    QTest::qWait(900);
    QCOMPARE(m_fixture.realtime->handshakes().size(), handshakes);
    QCOMPARE(credentialRequests(), requests);
}

// 403: new credentials with the same key; 400: only logged.
void tst_RTSController::handshakeRefused_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("logged");
    QTest::addColumn<int>("credentialRequests");
    // Two requests: the first gives the session that is refused, the second a new one. For 400 the
    // first remains the only one.
    QTest::newRow("403") << 403 << "Need open new connection" << 2;
    QTest::newRow("400") << 400 << "Error: Session already opened." << 1;
}

void tst_RTSController::handshakeRefused()
{
    QFETCH(int, status);
    QFETCH(QString, logged);
    QFETCH(int, credentialRequests);
    LogCapture log;
    m_fixture.realtime->setHandshakeStatus(status);
    // The next session is accepted: the server takes the second handshake, whenever it comes.
    QObject context;
    int handshakes = 0;
    if (status == 403) {
        // The status is switched inside the signal of the second handshake and not after a fixed
        // time, so the test does not depend on how long the channel waits. 101 is the HTTP status
        // that accepts a WebSocket upgrade.
        connect(m_fixture.realtime.get(), &FakeRealtimeServer::handshakeReceived, &context, [&] {
            if (++handshakes == 2)
                m_fixture.realtime->setHandshakeStatus(101);
        });
    }
    channel()->setAccessKey(QStringLiteral("key-3"));
    channel()->initConnection();
    QTRY_VERIFY(log.contains(logged));
    if (status == 403) {
        QTRY_VERIFY_WITH_TIMEOUT(channel()->rtsConnected(), ZivivodeTest::EventTimeout);
        QCOMPARE(handshakes, 2);
        // The first credentials gave S1, whose handshake was refused, so S2 proves that a new
        // session was asked for and not the old one tried again.
        QCOMPARE(channel()->sessionId(), QStringLiteral("S2"));
        QCOMPARE(QJsonDocument::fromJson(m_fixture.demo.backend->requests().constLast().body).object().value("auth_token"),
                 QJsonValue("key-3"));
    } else {
        // Leaves time for a retry that must not come; the first one after a failure would be due
        // after 100 ms.
        QTest::qWait(600);
        QVERIFY(!channel()->rtsConnected());
    }
    // this-> is needed because the fetched column of the same name hides the member function.
    QCOMPARE(this->credentialRequests(), credentialRequests);
}

// Closing a session does not end the error handling of later ones.
void tst_RTSController::errorWatchSurvivesClose()
{
    QVERIFY(m_fixture.connect());
    channel()->closeConnection();
    LogCapture log;
    m_fixture.realtime->setHandshakeStatus(403);
    // closeConnection() has cleared the key, and with an empty one initConnection() would send
    // nothing.
    channel()->setAccessKey(QStringLiteral("key-1"));
    channel()->initConnection();
    QTRY_VERIFY(log.contains("Need open new connection"));
    // The refusal must lead to a scheduled retry as well as a log line, so the handling works in
    // full after a close.
    QTRY_VERIFY(channel()->scheduledRetryMs() > 0);
}

void tst_RTSController::secondInitDispatchesOnce()
{
    QObject context;
    int calls = 0;
    channel()->subscribeToUpdate(QStringLiteral("n"), &context, [&calls](QVariant) { ++calls; });
    QVERIFY(m_fixture.connect());
    // Connects again while the first session is open. The second session takes its place, hence S2
    // and, after a moment, one client at the server.
    QVERIFY(m_fixture.connect());
    QCOMPARE(channel()->sessionId(), QStringLiteral("S2"));
    // The old socket has to be gone before the frame is sent, or the server would send it to both
    // and the count would say nothing about double dispatch.
    QTRY_COMPARE(m_fixture.realtime->clientCount(), 1);
    m_fixture.realtime->sendUpdate({{"update_type", "n"}});
    QTRY_COMPARE(calls, 1);
    QTest::qWait(200);
    QCOMPARE(calls, 1);
}

void tst_RTSController::rtsConnectedNotifiesChangesOnly()
{
    QSignalSpy spy(channel(), &RTSController::rtsConnectedChanged);
    // setProperty() returns true only for a declared property that could be written, so this also
    // checks that it is writable. The value is already false, so no signal may follow.
    QVERIFY(channel()->setProperty("rtsConnected", false));
    QCOMPARE(spy.size(), 0);
    QVERIFY(m_fixture.connect());
    QCOMPARE(spy.size(), 1);
    channel()->closeConnection();
    // One signal for connecting and one for closing; the second carries false.
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(1).at(0).toBool(), false);
}

// wss: a server whose certificate the deployment trusts is accepted, a stranger's is refused.
void tst_RTSController::tls()
{
    const ZivivodeTest::TlsIdentity trusted = ZivivodeTest::makeTlsIdentity(QStringLiteral("rts-trusted"));
    const ZivivodeTest::TlsIdentity stranger = ZivivodeTest::makeTlsIdentity(QStringLiteral("rts-stranger"));
    QVERIFY(!trusted.isNull() && !stranger.isNull());
    // Only the first certificate is made known to the deployment. It is stored before
    // configureSslDefaults() is called, so that the defaults set there can take it into account.
    VantelSDK::DeploymentSettings::setValue(QStringLiteral("tls_ca_certificate"), QString::fromLatin1(trusted.pem));
    ZivivodeUtils::configureSslDefaults();

    // The trusted server comes first: once it has connected, the failure of the second round can
    // be put down to the certificate, the only thing that differs.
    for (const bool trust : {true, false}) {
        const ZivivodeTest::TlsIdentity &identity = trust ? trusted : stranger;
        FakeRealtimeServer secure(identity.certificate, identity.key);
        const QByteArray credentials =
            QJsonDocument(QJsonObject{{"session", "T1"}, {"connect_url", secure.url("/rts").toString()}}).toJson();
        m_fixture.demo.backend->expect("POST", QStringLiteral("/connect"), FakeReply::json(credentials));
        LogCapture log;
        channel()->setAccessKey(QStringLiteral("key-1"));
        channel()->initConnection();
        if (trust) {
            QTRY_VERIFY_WITH_TIMEOUT(channel()->rtsConnected(), ZivivodeTest::EventTimeout);
            QVERIFY(secure.waitForClients(1));
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(log.contains("RTS socket error"), ZivivodeTest::EventTimeout);
            // An error alone does not rule out a later connection, so the state and the server's
            // client count are checked after a further wait.
            QTest::qWait(300);
            QVERIFY(!channel()->rtsConnected());
            QCOMPARE(secure.clientCount(), 0);
            QVERIFY(log.contains("RTS certificate not accepted"));
        }
        // Ends the session or the pending attempts before the server goes out of scope, so that
        // the channel does not go on trying an address that no longer answers.
        channel()->closeConnection();
    }
}

// No GUI is needed, so a QCoreApplication is enough to run the event loop that the sockets and
// timers depend on.
QTEST_GUILESS_MAIN(tst_RTSController)
#include "tst_rtscontroller.moc"
