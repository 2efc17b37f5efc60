// The signed-in user's account and presence against a loopback backend.

#include "social/rtscontroller.h"
#include "social/zivivodeuser.h"

#include "socialfixture.h"

#include "fakebackend.h"
#include "fakerealtimeserver.h"
#include "logcapture.h"

#include "config/configmanager.h"
#include "core/vapplication.h"
#include "network/httpapirequester.h"
#include "settings/sdksettings.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using ZivivodeTest::FakeReply;
using ZivivodeTest::FakeRequest;
using ZivivodeTest::LogCapture;

namespace {

// The application-wide settings object. Checks on what was really stored build a fresh
// VantelSDK::SDKSettings instead of asking this one.
VantelSDK::SDKSettings *settings()
{
    return VantelSDK::VApplication::instance().settingsManager();
}

// Replaces the project configuration with one that holds just this flag; the second argument stays
// empty. The configuration belongs to the application singleton and outlives a test, which is why
// init() puts the flag back to false each time.
void setMultipleInstances(bool enabled)
{
    VantelSDK::VApplication::instance().configManager()->initConfigurationValues(
        QJsonObject{{QStringLiteral("multiple_instances_game_on_same_account_enabled"), enabled}}, QJsonObject());
}

// Builds the compact body of a presence reply: presence("away") gives {"presence":"away"}. The
// name goes in unchecked, so a misspelt one would reach the user as an unknown status.
QByteArray presence(const char *name)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("presence"), QLatin1String(name)}}).toJson(QJsonDocument::Compact);
}

} // namespace

// Each test makes its own ZivivodeUser against a fake backend and feeds it realtime updates,
// mostly by handing them straight to the dispatcher instead of over a socket. Qt Test runs the
// private slots in declaration order on one object, with init() and cleanup() around every test
// function and every data row. State that survives a user, namely the settings file, the project
// configuration and the RTSController singleton, therefore has to be put back between tests.
class tst_ZivivodeUser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void statusNames();
    void sessionStartReportsOnline();
    void sessionConnectedRules_data();
    void sessionConnectedRules();
    void pushedInGame_data();
    void pushedInGame();
    void gameRestoresTheStatusBefore();
    void lateReportIsNotTheGame_data();
    void lateReportIsNotTheGame();
    void failedPresenceReadKeepsTheStatus();
    void failedReportMarksTheSession_data();
    void failedReportMarksTheSession();
    void reportsNeverBlock();
    void reportBeforeSessionSendsNothing();
    void heldUpThreadIsNoTimeout();
    void meInfo();
    void nickNameStates_data();
    void nickNameStates();
    void resetForgetsTheUser();

private:
    // The user with session S1, its first presence read answered `first`.
    std::unique_ptr<ZivivodeUser> startedUser(const QByteArray &first = presence("online"));
    // Bodies of the presence POSTs the backend has recorded, in its order of arrival.
    // clearRequests() on the backend starts the list afresh.
    QList<QJsonObject> reports() const;

    SocialFixture::Channel m_fixture;
};

// Runs once, ahead of the first init(), so the application name is already set when the tests
// first touch the settings.
void tst_ZivivodeUser::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("PresenceTest"));
}

// The fixture starts first because the lines below need its backend. The default presence answer
// is "offline", which makes a user that starts a session report online; a test that wants silence
// has to answer with another status, such as "away".
void tst_ZivivodeUser::init()
{
    m_fixture.start();
    setMultipleInstances(false);
    // The marker is persistent, so one left by an earlier run that was cut short would add an
    // extra report to the first session started here.
    settings()->setCorruptedRtsSession(QString());
    m_fixture.demo.backend->expect("POST", QStringLiteral("/presence"), FakeReply::json("{}"));
    m_fixture.demo.backend->expect("GET", QStringLiteral("/presence"), FakeReply::json(presence("offline")));
}

// Qt Test calls this after a failed test too, so a marker written before a failing check does not
// reach the next test.
void tst_ZivivodeUser::cleanup()
{
    settings()->setCorruptedRtsSession(QString());
}

// Brings a user to the point where its session is S1 and its first presence read is done. The
// session update is what triggers the read; networkStatusInited marks its end. On a time-out it
// returns null, since QVERIFY cannot be used in a function that returns a value, so callers must
// check the pointer before using it.
std::unique_ptr<ZivivodeUser> tst_ZivivodeUser::startedUser(const QByteArray &first)
{
    m_fixture.demo.backend->expect("GET", QStringLiteral("/presence"), FakeReply::json(first));
    auto user = std::make_unique<ZivivodeUser>(m_fixture.demo.requester);
    // The spy has to exist before the update is dispatched, otherwise a signal sent early would be
    // missed and the wait would run to its limit.
    QSignalSpy read(user.get(), &User::networkStatusInited);
    SocialFixture::Channel::dispatch({{"update_type", "session_connected"}, {"session", "S1"}});
    if (!read.wait(ZivivodeTest::EventTimeout))
        return nullptr;
    return user;
}

QList<QJsonObject> tst_ZivivodeUser::reports() const
{
    QList<QJsonObject> bodies;
    for (const FakeRequest &request : m_fixture.demo.backend->requests("POST", QStringLiteral("/presence")))
        bodies << QJsonDocument::fromJson(request.body).object();
    return bodies;
}

// A number without a status, such as 7, gives an empty name. The way back is case-sensitive and
// falls to offline for what it does not know, so NS_OFFLINE as a result does not prove that the
// name was "offline".
void tst_ZivivodeUser::statusNames()
{
    QCOMPARE(User::networkStatusName(User::NS_IN_GAME), QStringLiteral("in_game"));
    QCOMPARE(User::networkStatusName(7), QString());
    QCOMPARE(User::networkStatusFromName(QStringLiteral("away")), User::NS_AWAY);
    QCOMPARE(User::networkStatusFromName(QStringLiteral("Away")), User::NS_OFFLINE);
    QCOMPARE(User::networkStatusFromName(QStringLiteral("busy")), User::NS_OFFLINE);
    QVERIFY(User::palette().contains(ZivivodeUser(m_fixture.demo.requester).color()));
}

// The session's start reads the presence (the id encoded) and, the user being offline, reports
// online under the session; the service's push then sets the status.
void tst_ZivivodeUser::sessionStartReportsOnline()
{
    m_fixture.demo.backend->expect("GET", QStringLiteral("/api/users/me"),
                                   FakeReply::json(R"({"id":"u 1&x","picture":"p","nickname":"n","name":"N"})"));
    ZivivodeUser user(m_fixture.demo.requester);
    QSignalSpy inited(&user, &ZivivodeUser::inited);
    // The presence read names the user by id, so the id has to be loaded before the session
    // starts.
    user.requestMeInfo();
    QVERIFY(inited.wait(ZivivodeTest::EventTimeout));

    // A real connection is needed here because the last step sends its push from the realtime
    // server, not through dispatch().
    QVERIFY(m_fixture.connect());
    SocialFixture::Channel::dispatch({{"update_type", "session_connected"}, {"session", "S7"}});
    QVERIFY(m_fixture.demo.backend->waitForRequests("POST", QStringLiteral("/presence"), 1));
    const FakeRequest read = m_fixture.demo.backend->requests("GET", QStringLiteral("/presence")).constLast();
    // The id "u 1&x" must arrive with the space as %20 and the ampersand as %26. A bare ampersand
    // would end the value and the server would look up "u 1".
    QCOMPARE(read.query, QStringLiteral("user=u%201%26x"));
    QCOMPARE(reports(), (QList<QJsonObject>{{{"session", "S7"}, {"presence", "online"}}}));
    QCOMPARE(user.sessionId(), QStringLiteral("S7"));
    QCOMPARE(user.networkStatus(), User::NS_OFFLINE); // until the service says so

    m_fixture.realtime->sendUpdate({{"update_type", "self_presence_changed"}, {"presence_new", "online"}});
    QTRY_COMPARE(user.networkStatus(), User::NS_ONLINE);
}

// One read is the one made by startedUser() for S1. A second one appears only when the S2 update
// is accepted, as a new session starts with a new presence read.
void tst_ZivivodeUser::sessionConnectedRules_data()
{
    QTest::addColumn<bool>("channelConnected");
    QTest::addColumn<QString>("expectedSession");
    QTest::addColumn<int>("reads");
    QTest::newRow("connected: ignored") << true << "S1" << 1;
    QTest::newRow("not connected: taken") << false << "S2" << 2;
}

void tst_ZivivodeUser::sessionConnectedRules()
{
    QFETCH(bool, channelConnected);
    QFETCH(QString, expectedSession);
    QFETCH(int, reads);
    // Set before the user starts, which also shows that the first session, S1, is taken whatever
    // the channel's state. The connected state matters only once the user has a session.
    RTSController::instance()->setProperty("rtsConnected", channelConnected);
    auto user = startedUser();
    QVERIFY(user);
    SocialFixture::Channel::dispatch({{"update_type", "session_connected"}, {"session", "S2"}});
    // A fixed wait, because the connected row expects that nothing happens: an unwanted second
    // read needs time to reach the backend and be counted.
    QTest::qWait(300);
    QCOMPARE(user->sessionId(), expectedSession);
    QCOMPARE(m_fixture.demo.backend->requests("GET", QStringLiteral("/presence")).size(), reads);
    // The controller is shared by the whole process, so the property is put back for the tests
    // that follow.
    RTSController::instance()->setProperty("rtsConnected", false);
}

// A pushed "in_game" is the account playing elsewhere, unless the project lets it play twice.
void tst_ZivivodeUser::pushedInGame_data()
{
    QTest::addColumn<bool>("multipleInstances");
    QTest::addColumn<User::NetworkStatus>("status");
    QTest::newRow("one instance") << false << User::NS_IN_GAME;
    // With several instances allowed, the push is ignored and the status stays at the "away" that
    // the first read gave.
    QTest::newRow("several instances") << true << User::NS_AWAY;
}

void tst_ZivivodeUser::pushedInGame()
{
    QFETCH(bool, multipleInstances);
    QFETCH(User::NetworkStatus, status);
    setMultipleInstances(multipleInstances);
    auto user = startedUser(presence("away"));
    QVERIFY(user);
    QCOMPARE(user->networkStatus(), User::NS_AWAY);
    SocialFixture::Channel::dispatch({{"update_type", "self_presence_changed"}, {"presence_new", "in_game"}});
    QCOMPARE(user->networkStatus(), status);

    // The same rule for a read.
    m_fixture.demo.backend->expect("GET", QStringLiteral("/presence"), FakeReply::json(presence("in_game")));
    // Moves the status away from both earlier results, so the final check can tell an ignored read
    // (still online) from one that was applied (in game).
    user->setNetworkStatus(User::NS_ONLINE);
    QSignalSpy read(user.get(), &User::networkStatusInited);
    user->requestPresence();
    QVERIFY(read.wait(ZivivodeTest::EventTimeout));
    QCOMPARE(user->networkStatus(), multipleInstances ? User::NS_ONLINE : User::NS_IN_GAME);
}

// Follows the status a game has to give back. It is away before the start, the repeated start must
// not save "in_game" over it, and the end brings away back. Both starts are reported, so the
// expected reports are in_game, in_game, away.
void tst_ZivivodeUser::gameRestoresTheStatusBefore()
{
    auto user = startedUser(presence("away"));
    QVERIFY(user);
    QVERIFY(reports().isEmpty()); // away is a known status: nothing to report

    // Each report is awaited before the next: parallel requests may reach the server in any order.
    user->onGameProcessIsActiveChanged(true);
    QCOMPARE(user->networkStatus(), User::NS_IN_GAME);
    QVERIFY(m_fixture.demo.backend->waitForRequests("POST", QStringLiteral("/presence"), 1));
    user->onGameProcessIsActiveChanged(true);
    QVERIFY(m_fixture.demo.backend->waitForRequests("POST", QStringLiteral("/presence"), 2));
    user->onGameProcessIsActiveChanged(false);
    QCOMPARE(user->networkStatus(), User::NS_AWAY);
    // A game's end without its start changes nothing.
    user->onGameProcessIsActiveChanged(false);
    QVERIFY(m_fixture.demo.backend->waitForRequests("POST", QStringLiteral("/presence"), 3));
    // Leaves time for a fourth report, which the unmatched end of a game must not cause, before
    // the count is checked.
    QTest::qWait(200);
    const QList<QJsonObject> sent = reports();
    QCOMPARE(sent.size(), 3);
    QCOMPARE(sent.at(0).value("presence").toString(), QStringLiteral("in_game"));
    QCOMPARE(sent.at(1).value("presence").toString(), QStringLiteral("in_game"));
    QCOMPARE(sent.at(2), (QJsonObject{{"session", "S1"}, {"presence", "away"}}));
}

// A game that starts and ends while the service is held up: the service applies the "in_game"
// report late, after the player has left the game, and pushes it. That push is not the account
// playing elsewhere: the status stays online and online is what the service is left with.
// Either the report's reply comes late too (the reports go one after the other, so the service
// sees them in order), or the launcher gave up on it (it failed) and the service applies it after
// the next one.
void tst_ZivivodeUser::lateReportIsNotTheGame_data()
{
    QTest::addColumn<bool>("failed");
    QTest::newRow("answered late") << false;
    QTest::newRow("failed, applied late") << true;
}

// The fake service keeps its own record of what it stored and pushes each change back, as the real
// channel would. The user must neither show the late "in_game" nor leave it as the service's last
// word.
void tst_ZivivodeUser::lateReportIsNotTheGame()
{
    QFETCH(bool, failed);
    auto user = startedUser(presence("online"));
    QVERIFY(user);
    QStringList applied; // what the service stored, in order
    auto apply = [&applied](const QString &name) {
        applied << name;
        SocialFixture::Channel::dispatch({{"update_type", "self_presence_changed"}, {"presence_new", name}});
    };
    // Twice the time a report may take, so in the first row "in_game" is stored, pushed and
    // answered only after that time is over.
    constexpr int LateMs = 2 * ZivivodeUser::ReportTimeoutMs;
    m_fixture.demo.backend->handle("POST", QStringLiteral("/presence"), [&](const FakeRequest &request) {
        const QString name = QJsonDocument::fromJson(request.body).object().value("presence").toString();
        if (name == QLatin1String("in_game") && !failed) {
            // The push comes 100 ms before the reply to the same report, so the user sees
            // "in_game" while that report is still open.
            QTimer::singleShot(LateMs, this, [apply, name] { apply(name); });
            return FakeReply::json(presence("in_game")).delayed(LateMs + 100);
        }
        if (name == QLatin1String("in_game"))
            return FakeReply::withStatus(503);
        // Runs once the handler has returned, so the push does not arrive in the middle of
        // answering the request. In the failed row the first online report is stored and then
        // overtaken by the late "in_game"; the contains() guard lets that happen once. The record
        // is then online, in_game, and it can end in online only if the user answers the push with
        // another online report.
        QTimer::singleShot(0, this, [apply, name, failed, &applied] {
            apply(name);
            if (failed && !applied.contains(QLatin1String("in_game")))
                apply(QStringLiteral("in_game"));
        });
        return FakeReply::json(presence("online"));
    });
    // Both calls are made without returning to the event loop, so the game is over before any
    // reply or push can be handled.
    user->onGameProcessIsActiveChanged(true);
    user->onGameProcessIsActiveChanged(false);
    QCOMPARE(user->networkStatus(), User::NS_ONLINE);
    // Both conditions are needed: without the first the test could end before the late push,
    // without the second before the report that corrects it.
    QTRY_VERIFY_WITH_TIMEOUT(applied.contains(QLatin1String("in_game")) && user->pendingReports() == 0,
                             ZivivodeTest::EventTimeout);
    QCOMPARE(user->networkStatus(), User::NS_ONLINE);
    QCOMPARE(applied.constLast(), QStringLiteral("online"));
    QCOMPARE(reports().constFirst().value("presence").toString(), QStringLiteral("in_game"));
}

// A read that fails does not turn a chosen status into offline, so nothing is reported.
void tst_ZivivodeUser::failedPresenceReadKeepsTheStatus()
{
    auto user = startedUser(presence("away"));
    QVERIFY(user);
    m_fixture.demo.backend->expect("GET", QStringLiteral("/presence"), FakeReply::withStatus(500));
    QSignalSpy read(user.get(), &User::networkStatusInited);
    user->requestPresence();
    QVERIFY(read.wait(ZivivodeTest::EventTimeout));
    QCOMPARE(user->networkStatus(), User::NS_AWAY);
    QTest::qWait(200);
    QVERIFY(reports().isEmpty());

    // A user whose status is not known yet still goes online.
    auto fresh = std::make_unique<ZivivodeUser>(m_fixture.demo.requester);
    QSignalSpy freshRead(fresh.get(), &User::networkStatusInited);
    SocialFixture::Channel::dispatch({{"update_type", "session_connected"}, {"session", "S3"}});
    QVERIFY(freshRead.wait(ZivivodeTest::EventTimeout));
    QVERIFY(m_fixture.demo.backend->waitForRequests("POST", QStringLiteral("/presence"), 1));
    QCOMPARE(reports().constLast(), (QJsonObject{{"session", "S3"}, {"presence", "online"}}));
}

// A failed or unanswered report leaves the user's own session in the settings file; the next
// run's first read reports that session online and clears the marker.
void tst_ZivivodeUser::failedReportMarksTheSession_data()
{
    QTest::addColumn<FakeReply>("reply");
    QTest::addColumn<QString>("warning");
    QTest::newRow("failure") << FakeReply::withStatus(500) << "Error text:";
    QTest::newRow("time-out") << FakeReply::json("{}").delayed(2500) << "Timeout error. Status not be changed";
}

void tst_ZivivodeUser::failedReportMarksTheSession()
{
    QFETCH(FakeReply, reply);
    QFETCH(QString, warning);
    auto user = startedUser(presence("online"));
    QVERIFY(user);
    LogCapture log;
    m_fixture.demo.backend->expect("POST", QStringLiteral("/presence"), reply);
    // The report names another session on purpose: the marker checked below must still hold S1,
    // the user's own session, and not the one in the failed report.
    user->updateStatus(User::NS_AWAY, QStringLiteral("other-session"));
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(warning), ZivivodeTest::EventTimeout);
    QVERIFY(log.contains("RTS error is occured. Write error in settings"));
    // What the next run reads from the file.
    QCOMPARE(VantelSDK::SDKSettings().corruptedRtsSession(), QStringLiteral("S1"));
    // In the time-out row the report stays pending after the warning until its late reply is in,
    // so the first run is let finish before its user goes.
    QTRY_COMPARE_WITH_TIMEOUT(user->pendingReports(), 0, ZivivodeTest::EventTimeout); // a late reply is handled too
    // The old user must be gone before S2 is announced; still listening, it could take that
    // session too and add reports of its own.
    user.reset();

    // The next run.
    m_fixture.demo.backend->expect("POST", QStringLiteral("/presence"), FakeReply::json("{}"));
    m_fixture.demo.backend->expect("GET", QStringLiteral("/presence"), FakeReply::json(presence("offline")));
    // Drops the first run's requests, so the count and the list below cover the second run alone.
    m_fixture.demo.backend->clearRequests();
    ZivivodeUser next(m_fixture.demo.requester);
    QSignalSpy read(&next, &User::networkStatusInited);
    SocialFixture::Channel::dispatch({{"update_type", "session_connected"}, {"session", "S2"}});
    QVERIFY(read.wait(ZivivodeTest::EventTimeout));
    QVERIFY(log.contains("Detect RTS Error in previous launch. Force set Online status"));
    // Two reports are due: the "offline" read makes the user report S2 online, and the marker adds
    // one for S1.
    QVERIFY(m_fixture.demo.backend->waitForRequests("POST", QStringLiteral("/presence"), 2));
    // The reports leave one after the other, in the order they were made.
    QCOMPARE(reports(), (QList<QJsonObject>{{{"session", "S2"}, {"presence", "online"}},
                                            {{"session", "S1"}, {"presence", "online"}}}));
    QVERIFY(VantelSDK::SDKSettings().corruptedRtsSession().isEmpty());
}

// A report returns at once; the user may go, or be reset, while it waits.
void tst_ZivivodeUser::reportsNeverBlock()
{
    auto user = startedUser(presence("online"));
    QVERIFY(user);
    m_fixture.demo.backend->expect("POST", QStringLiteral("/presence"), FakeReply::json("{}").delayed(800));
    bool otherEventRan = false;
    // A zero timer fires as soon as an event loop turns, so it would reveal a nested loop inside
    // updateStatus().
    QTimer::singleShot(0, this, [&otherEventRan] { otherEventRan = true; });
    user->updateStatus(User::NS_AWAY);
    QVERIFY(!otherEventRan); // no event loop ran inside the call
    QCOMPARE(user->pendingReports(), 1);

    user->updateStatus(User::NS_ONLINE);
    // The reset lets go of the report in flight as well as the one made after it, and forgets the
    // session, so the next updateStatus() has nothing to report under.
    user->reset();
    QCOMPARE(user->pendingReports(), 0);
    user->updateStatus(User::NS_AWAY); // no session any more
    auto other = std::make_unique<ZivivodeUser>(m_fixture.demo.requester);
    SocialFixture::Channel::dispatch({{"update_type", "session_connected"}, {"session", "S4"}});
    // Gives the new user time to read its presence before it makes a report of its own.
    QTest::qWait(100);
    other->updateStatus(User::NS_AWAY);
    other.reset();
    // Well past the 800 ms delay of the replies, so a late answer or a leftover timer has its
    // chance to write the marker before the check.
    QTest::qWait(2000);
    QVERIFY(VantelSDK::SDKSettings().corruptedRtsSession().isEmpty());
}

// Right after a sign-in the main window is made, which holds the GUI thread up for a while: a
// report sent just before is answered at once, and that answer is taken, not a time-out.
void tst_ZivivodeUser::heldUpThreadIsNoTimeout()
{
    auto user = startedUser(presence("online"));
    QVERIFY(user);
    LogCapture log;
    user->updateStatus(User::NS_AWAY);
    // Blocks the thread for twice the allowed time, so by the clock the report is overdue when
    // events are next handled. The reply still has to win over the time-out.
    QThread::msleep(2 * ZivivodeUser::ReportTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(user->pendingReports(), 0, ZivivodeTest::EventTimeout);
    // Prints the captured log when it fails, as the condition alone would not say which message
    // appeared.
    QVERIFY2(!log.contains("Timeout error") && !log.contains("RTS error"), qPrintable(log.lines().join('\n')));
    QVERIFY(VantelSDK::SDKSettings().corruptedRtsSession().isEmpty());
    QCOMPARE(reports(), (QList<QJsonObject>{{{"session", "S1"}, {"presence", "away"}}}));
}

// No session update is dispatched here, so the user has no session id. The report is dropped with
// a log line and is not kept for later.
void tst_ZivivodeUser::reportBeforeSessionSendsNothing()
{
    LogCapture log;
    ZivivodeUser user(m_fixture.demo.requester);
    user.updateStatus(User::NS_AWAY);
    QVERIFY(log.contains("ERROR: session id is empty"));
    QTest::qWait(200);
    QVERIFY(reports().isEmpty());
}

// The flag carried by inited tells success from failure. A field absent from the reply, here
// "name", reads as an empty string.
void tst_ZivivodeUser::meInfo()
{
    ZivivodeUser user(m_fixture.demo.requester);
    QSignalSpy inited(&user, &ZivivodeUser::inited);
    QSignalSpy nickName(&user, &User::nickNameChanged);
    m_fixture.demo.backend->expect("GET", QStringLiteral("/api/users/me"),
                                   FakeReply::json(R"({"id":"u1","picture":"http://p/a.png","nickname":"Nick"})"));
    user.requestMeInfo();
    QVERIFY(inited.wait(ZivivodeTest::EventTimeout));
    QCOMPARE(inited.constLast().at(0).toBool(), true);
    QCOMPARE(user.getId(), QStringLiteral("u1"));
    QCOMPARE(user.avatar(), QStringLiteral("http://p/a.png"));
    QCOMPARE(user.nickName(), QStringLiteral("Nick"));
    QCOMPARE(user.name(), QString());
    QCOMPARE(nickName.size(), 1);

    // Two kinds of failure: an error status whose body is valid JSON, and a good status whose body
    // is not. Neither may touch the user, so the id stays "u1" and never becomes the "x" of the
    // first body.
    for (const FakeReply &failure : {FakeReply::withStatus(500, R"({"id":"x"})"), FakeReply::ok("not json")}) {
        m_fixture.demo.backend->expect("GET", QStringLiteral("/api/users/me"), failure);
        user.requestMeInfo();
        QVERIFY(inited.wait(ZivivodeTest::EventTimeout));
        QCOMPARE(inited.constLast().at(0).toBool(), false);
        QCOMPARE(user.getId(), QStringLiteral("u1"));
    }
}

void tst_ZivivodeUser::nickNameStates_data()
{
    QTest::addColumn<FakeReply>("reply");
    QTest::addColumn<ZivivodeUser::PropertyState>("state");
    QTest::addColumn<QString>("nickName");
    QTest::newRow("changed") << FakeReply::json(R"({"id":"u1","nickname":"New"})") << ZivivodeUser::PS_UPDATED << "New";
    // The refused reply carries the new nickname on purpose: the body of an error must not be
    // taken over, so "Old" stays.
    QTest::newRow("refused") << FakeReply::withStatus(400, R"({"nickname":"New"})") << ZivivodeUser::PS_ERROR << "Old";
}

void tst_ZivivodeUser::nickNameStates()
{
    QFETCH(FakeReply, reply);
    QFETCH(ZivivodeUser::PropertyState, state);
    QFETCH(QString, nickName);
    ZivivodeUser user(m_fixture.demo.requester);
    user.setNickName(QStringLiteral("Old"));
    QSignalSpy states(&user, &ZivivodeUser::nickNameStateChanged);
    m_fixture.demo.backend->expect("PATCH", QStringLiteral("/api/users/me"), reply);
    user.changeNickName(QStringLiteral("New"));
    // The state changes within the call, before any reply can be handled, so the interface can
    // show the change as under way at once.
    QCOMPARE(user.nickNameState(), ZivivodeUser::PS_UPDATING);
    QTRY_COMPARE(user.nickNameState(), state);
    // One change to updating and one to the final state; a repeated signal for the same state
    // would break the count.
    QCOMPARE(states.size(), 2);
    QCOMPARE(user.nickName(), nickName);
    const FakeRequest patch = m_fixture.demo.backend->requests("PATCH", QStringLiteral("/api/users/me")).constLast();
    QCOMPARE(QJsonDocument::fromJson(patch.body).object(), (QJsonObject{{"nickname", "New"}}));
}

// A reset has to clear the account data, drop the realtime subscriptions and abandon a read still
// in flight. A late reply would otherwise bring back an account that has signed out.
void tst_ZivivodeUser::resetForgetsTheUser()
{
    m_fixture.demo.backend->expect("GET", QStringLiteral("/api/users/me"), FakeReply::json(R"({"id":"u1","nickname":"Nick"})"));
    auto user = startedUser(presence("away"));
    QVERIFY(user);
    QSignalSpy inited(user.get(), &ZivivodeUser::inited);
    user->requestMeInfo();
    QVERIFY(inited.wait(ZivivodeTest::EventTimeout));
    m_fixture.demo.backend->expect("GET", QStringLiteral("/api/users/me"), FakeReply::json("{}").delayed(300));
    user->requestMeInfo();
    user->reset();
    QCOMPARE(user->networkStatus(), User::NS_OFFLINE);
    QVERIFY(user->getId().isEmpty());
    QVERIFY(user->nickName().isEmpty());
    QVERIFY(user->sessionId().isEmpty());
    // The controller counts subscribers across the process, so zero here, and one further down,
    // hold only while no other user object is alive.
    QCOMPARE(RTSController::instance()->subscriberCount(QStringLiteral("self_presence_changed")), 0);
    // Twice the delay of the pending reply, so a reply that was not dropped would have arrived and
    // raised the count of inited to 2.
    QTest::qWait(600);
    QCOMPARE(inited.size(), 1); // the read in flight was dropped

    // A reset user is not subscribed again by itself; subscribe() has to be called before it can
    // follow a new session. One subscriber for each update shows that nothing was registered
    // twice.
    user->subscribe();
    QCOMPARE(RTSController::instance()->subscriberCount(QStringLiteral("self_presence_changed")), 1);
    QCOMPARE(RTSController::instance()->subscriberCount(QStringLiteral("session_connected")), 1);
}

// Runs the tests under a QCoreApplication, so no display is needed. The .moc include after it is
// required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(tst_ZivivodeUser)
#include "tst_zivivodeuser.moc"
