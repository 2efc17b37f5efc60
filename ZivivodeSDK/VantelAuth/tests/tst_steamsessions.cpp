// Steam sign-in, plain, over OAuth 2.0 and through PlayFab, against the fake Steam client and the
// demo login API: the ticket, the cross-authentication, the token checks and the e-mail step.

#include "authtestenvironment.h"

#include "manager/authmanager.h"
#include "platform/steamticketrequest.h"
#include "session/steamoauthsession.h"
#include "session/steamplayfabsession.h"
#include "session/steamsession.h"

#include "demoauth.h"
#include "demoplatform.h"
#include "logcapture.h"
#include "testjwt.h"

#include "config/configmanager.h"
#include "config/urlsmanager.h"
#include "core/vapplication.h"
#include "settings/sdksettings.h"
#include "steam_api/steamapitesting.h"

#include <QtTest>

#include <functional>
#include <memory>

using VantelSDK::AbstractSession;
using VantelSDK::LoginError;
using VantelSDK::SteamOAuthSession;
using VantelSDK::SteamPlayfabSession;
using VantelSDK::SteamSession;
using VantelSDK::SteamTicketRequest;
using ZivivodeTest::FakeReply;
using ZivivodeTest::FakeRequest;

namespace {

// The plain and the OAuth sign-in ask different endpoints, so a request counted on one of these
// paths says nothing about the other.
const QString SteamPath = QStringLiteral("/api/social/steam/cross_auth");
const QString SteamOAuthPath = QStringLiteral("/api/oauth2/social/steam/cross_auth");

// Copies by iterator range, so the length comes from the byte array and not from a terminator.
// Zero bytes inside a ticket survive, which the "with zero bytes" row of ticketBecomesHex needs.
std::vector<unsigned char> bytesOf(const QByteArray &data)
{
    return std::vector<unsigned char>(data.begin(), data.end());
}

// The form in which the tests expect the ticket on the wire: two lower-case digits for each byte,
// so a byte 0x0a reads "0a". The comparisons are case-sensitive.
QString demoTicketHex()
{
    return QString::fromLatin1(QByteArray(ZivivodeTest::DemoAuth::SteamTicket).toHex());
}

// PlayFab login on, with the demo title.
void usePlayfab(const QString &authFields = QString())
{
    AuthTestEnvironment::configure({{QStringLiteral("use_playfab_login"), true},
                                    {QStringLiteral("auth_fields"), authFields},
                                    {QStringLiteral("playfab_project_id"), QLatin1String(ZivivodeTest::DemoAuth::PlayfabTitle)}});
    // The URL manager gets the title as well as the configuration does; playfabSignsIn expects to
    // find it in the path of the login request.
    VantelSDK::VApplication::instance().urlsManager()->setProjectId(
        QLatin1String(ZivivodeTest::DemoProject::LoginProjectId), QLatin1String(ZivivodeTest::DemoProject::ProjectId),
        QLatin1String(ZivivodeTest::DemoAuth::PlayfabTitle), 0);
}

// A running Steam client that hands out the demo ticket, signed in as "Player One".
void startSteam(const QByteArray &ticket = QByteArray(ZivivodeTest::DemoAuth::SteamTicket), int result = 1)
{
    // The reset has to come first: it takes the running client away again, as notRunning uses it,
    // so after the lines below it would undo them.
    SteamApiTesting::reset();
    SteamApiTesting::setClientRunning(true);
    SteamApiTesting::setPersonaName("Player One");
    // With the default result of 1 the sign-in goes on with this ticket. badTicket passes 2
    // together with the same bytes to make the client report a failure.
    SteamApiTesting::setAuthTicket(bytesOf(ticket), result);
}

// Decodes the value fully, so a percent-encoded callback address can be compared with its plain
// text. A parameter that is absent gives an empty string, which then fails a comparison with the
// expected value.
QString query(const FakeRequest &request, const char *name)
{
    return request.queryItems().queryItemValue(QLatin1String(name), QUrl::FullyDecoded);
}

// The token travels in the query of the redirect's address. It is percent-encoded so that a
// character such as & or # in it could not end the parameter early.
FakeReply redirectWithToken(const QString &token)
{
    return FakeReply::redirect(302, ("http://127.0.0.1/callback?token=" + QUrl::toPercentEncoding(token)));
}

// What one run of a session led to. `finished` and `needEmail` stand for exactly one signal: a
// session that emits loginFinished twice has a count of 2 and reads as not finished. `errorText`
// keeps the first error, and `refreshed` is a plain count, so tests can tell none from one or
// more.
struct Outcome
{
    bool finished = false;
    bool needEmail = false;
    QString errorText;
    int refreshed = 0;
};

// Starts the session and waits for its end: signed in, e-mail needed or an error.
template <class Session>
Outcome run(Session &session, const std::function<void()> &start, int ms = ZivivodeTest::EventTimeout)
{
    // The spies are attached before start() because a session can report its end inside that call,
    // as notRunning shows; a spy made afterwards would miss the signal and the wait would run to
    // its limit. needSendEmail is taken from the concrete session type, the other three signals
    // through AbstractSession.
    QSignalSpy finished(&session, &AbstractSession::loginFinished);
    QSignalSpy error(&session, &AbstractSession::error);
    QSignalSpy refreshed(&session, &AbstractSession::refreshed);
    QSignalSpy needEmail(&session, &Session::needSendEmail);
    start();
    QElapsedTimer clock;
    clock.start();
    // `refreshed` does not end this wait. A run whose one signal is `refreshed` lasts the full
    // `ms` and then returns with both flags false, no error text and a count of 1.
    while (finished.count() + error.count() + needEmail.count() == 0 && clock.elapsed() < ms)
        QTest::qWait(20);
    // Keeps the event loop going a little after the first end, so that a duplicate or
    // contradicting signal, or a `refreshed` that follows loginFinished, is still counted below.
    QTest::qWait(100);
    Outcome outcome;
    outcome.finished = finished.count() == 1;
    outcome.needEmail = needEmail.count() == 1;
    outcome.refreshed = refreshed.count();
    if (!error.isEmpty()) {
        // The error's code is folded into its text: with any code other than Unused the suffix is
        // added, and a test that compares the text with the bare message fails. Tests that check
        // `errorText` therefore check the code too.
        outcome.errorText = error.first().at(0).toString();
        if (error.first().at(1).value<LoginError::Error>() != LoginError::Unused)
            outcome.errorText += QStringLiteral(" (code not Unused)");
    }
    return outcome;
}

// Hands tryLogin() to run() as the start action, so that it is called with the spies already in
// place. The lambda may hold the session by reference, since run() returns before the session can
// go out of scope.
template <class Session>
Outcome signIn(Session &session, int ms = ZivivodeTest::EventTimeout)
{
    return run(session, [&session] { session.tryLogin(); }, ms);
}

} // namespace

// The fake Steam client is shared by the whole process, so init() and cleanup() put it into a
// known state around each test. The test functions create their AuthTestEnvironment before the
// session or manager, so that the session is destroyed first and the backend outlives it. Replies
// that differ from the demo API's own are registered with expect() before the sign-in starts.
class TestSteamSessions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void notRunning_data();
    void notRunning();
    void ticketBecomesHex_data();
    void ticketBecomesHex();
    void emailRule_data();
    void emailRule();
    void refusedTokens_data();
    void refusedTokens();
    void badTicket();
    void silentClientTimesOut();
    void sendEmail_data();
    void sendEmail();
    void replacedSessionKeepsSteam();

    void oauthSignsIn();
    void oauthStateMismatch_data();
    void oauthStateMismatch();
    void oauthRefusedToken();
    void oauthRefreshAfterEmailStep();

    void playfabSignsIn();
    void playfabRefusesTicket();
};

// Qt Test calls this before each test function and again for each data row, so a row starts with a
// running client and the demo ticket. A test that needs another client changes it after this.
void TestSteamSessions::init()
{
    startSteam();
}

// Runs after the test function has returned, also when a check in it failed, so the session and
// the environment on its stack are already gone when the client is reset.
void TestSteamSessions::cleanup()
{
    SteamApiTesting::reset();
}

// `kind` picks the session class in notRunning(): 0 is the plain session, 1 the OAuth one, and any
// other value the PlayFab one. The number is needed because the constructor is chosen at run time.
void TestSteamSessions::notRunning_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("plain") << 0;
    QTest::newRow("oauth") << 1;
    QTest::newRow("playfab") << 2;
}

void TestSteamSessions::notRunning()
{
    QFETCH(int, kind);
    AuthTestEnvironment environment;
    // Takes away the client that init() started. The absolute count of 0 checked below also needs
    // the counters to start from nothing here.
    SteamApiTesting::reset();
    std::unique_ptr<AbstractSession> session;
    if (kind == 0)
        session.reset(new SteamSession(AuthTestEnvironment::newRequester()));
    else if (kind == 1)
        session.reset(new SteamOAuthSession(AuthTestEnvironment::newRequester()));
    else
        session.reset(new SteamPlayfabSession(AuthTestEnvironment::newRequester()));
    QSignalSpy error(session.get(), &AbstractSession::error);
    session->tryLogin();
    // The count is read straight after tryLogin(), with no event loop in between, so the error has
    // to be emitted within the call itself.
    QCOMPARE(error.count(), 1);
    QCOMPARE(error.first().at(0).toString(), QStringLiteral("Check steam client is running"));
    // No pump runs: the client's callbacks are never asked for.
    QTest::qWait(300);
    QCOMPARE(SteamApiTesting::counters().runCallbacksCalls, 0);
    QVERIFY(environment.backend().requests("GET", SteamPath).isEmpty());
}

void TestSteamSessions::ticketBecomesHex_data()
{
    QTest::addColumn<QByteArray>("ticket");
    // Must arrive as "0a": a conversion that dropped leading zeros would send "a", and the length
    // check of two digits for each byte would fail.
    QTest::newRow("one byte") << QByteArray("\x0a", 1);
    // The explicit length of 4 keeps the zero bytes. Without it the array would end at the first
    // byte, which is zero, and be empty.
    QTest::newRow("with zero bytes") << QByteArray("\x00\xff\x10\x00", 4);
    // 1024 bytes, which become 2048 hexadecimal digits in the query.
    QTest::newRow("full buffer") << QByteArray(1024, '\x7f');
}

void TestSteamSessions::ticketBecomesHex()
{
    QFETCH(QByteArray, ticket);
    AuthTestEnvironment environment;
    // Replaces the demo ticket that init() set. The reply is scripted on the next line because the
    // ticket is not the demo one.
    startSteam(ticket);
    environment.backend().expect("GET", SteamPath, redirectWithToken(AuthTestEnvironment::token()));
    // Created before the session, so that the lines logged while it is set up and signs in are
    // captured too.
    ZivivodeTest::LogCapture logs;
    SteamSession session(AuthTestEnvironment::newRequester());
    session.setSteamAppId(QStringLiteral("480"));
    const Outcome outcome = signIn(session);
    QVERIFY2(outcome.finished, qPrintable(outcome.errorText));
    const QString hex = QString::fromLatin1(ticket.toHex());
    QCOMPARE(hex.size(), 2 * ticket.size());
    const QList<FakeRequest> requests = environment.backend().requests("GET", SteamPath);
    QCOMPARE(requests.size(), 1);
    QCOMPARE(query(requests.first(), "session_ticket"), hex);
    QCOMPARE(query(requests.first(), "app_id"), QStringLiteral("480"));
    QCOMPARE(query(requests.first(), "login_url"), environment.callbackUrl());
    // The ticket is also kept in the settings, in the same hexadecimal form in which it was sent.
    QCOMPARE(AuthTestEnvironment::settings()->steamSessionTicket(), hex);
    QCOMPARE(session.userName(), QStringLiteral("Player One"));
    // A successful sign-in reports `refreshed` once in addition to loginFinished.
    QCOMPARE(outcome.refreshed, 1);
    // The ticket is a credential: never in a log line.
    QVERIFY(logs.linesContaining(hex).isEmpty());
}

// An e-mail address is asked for when the field list names "email" in exactly this spelling and
// the token carries no address; either condition alone lets the sign-in finish.
void TestSteamSessions::emailRule_data()
{
    QTest::addColumn<QString>("authFields");
    QTest::addColumn<bool>("withEmail");
    QTest::addColumn<bool>("needEmail");
    QTest::newRow("asked, missing") << "email" << false << true;
    QTest::newRow("asked, present") << "email" << true << false;
    QTest::newRow("capital E does not ask") << "Email" << false << false;
    QTest::newRow("not asked") << "" << false << false;
}

void TestSteamSessions::emailRule()
{
    QFETCH(QString, authFields);
    QFETCH(bool, withEmail);
    QFETCH(bool, needEmail);
    AuthTestEnvironment environment;
    AuthTestEnvironment::setOAuth(false, 0, authFields);
    // An empty object leaves the demo claims, with their address, as they are. A JSON null for
    // "email" makes a token without an address.
    const QString token = AuthTestEnvironment::token(withEmail ? QJsonObject() : QJsonObject{{QStringLiteral("email"), QJsonValue::Null}});
    environment.backend().expect("GET", SteamPath, redirectWithToken(token));
    SteamSession session(AuthTestEnvironment::newRequester());
    const Outcome outcome = signIn(session);
    QVERIFY2(outcome.errorText.isEmpty(), qPrintable(outcome.errorText));
    QCOMPARE(outcome.needEmail, needEmail);
    // The two ends exclude each other: a session that asks for an address has not signed in yet.
    QCOMPARE(outcome.finished, !needEmail);
    // The token is kept in both cases, because the e-mail step sends it back to the login API.
    QCOMPARE(session.jwt(), token);
}

void TestSteamSessions::refusedTokens_data()
{
    QTest::addColumn<QByteArray>("location");
    QTest::addColumn<QString>("errorText");
    // A readable token whose claims belong to another login project, so the refusal comes from the
    // project check and not from the parsing, as in the "unparsable" row.
    const QString otherProject = ZivivodeTest::mintJwt(ZivivodeTest::DemoAuth::accountClaims(QStringLiteral("other-login")));
    QTest::newRow("no token") << QByteArray("http://127.0.0.1/callback?error=x")
                              << "Login failed. Can't get login information.";
    // An empty location stands for a redirect without a target; refusedTokens() then picks a bare
    // 302 reply.
    QTest::newRow("no location") << QByteArray() << "Login failed. Can't get login information.";
    QTest::newRow("other project") << ("http://127.0.0.1/callback?token=" + otherProject.toLatin1()) << "Token is invalid";
    QTest::newRow("unparsable") << QByteArray("http://127.0.0.1/callback?token=not-a-jwt") << "Token is invalid";
}

void TestSteamSessions::refusedTokens()
{
    QFETCH(QByteArray, location);
    QFETCH(QString, errorText);
    AuthTestEnvironment environment;
    environment.backend().expect("GET", SteamPath, location.isEmpty() ? FakeReply::withStatus(302) : FakeReply::redirect(302, location));
    SteamSession session(AuthTestEnvironment::newRequester());
    const Outcome outcome = signIn(session);
    QCOMPARE(outcome.errorText, errorText);
    QVERIFY(!outcome.finished);
    // A refused token is neither announced nor kept: no `refreshed` was emitted, and the session's
    // token is still empty.
    QCOMPARE(outcome.refreshed, 0);
    QVERIFY(session.jwt().isEmpty());
}

void TestSteamSessions::badTicket()
{
    AuthTestEnvironment environment;
    // The ticket bytes are the demo ones and just the result differs, so the failure comes from
    // the client's result and not from the ticket's content.
    startSteam(QByteArray(ZivivodeTest::DemoAuth::SteamTicket), 2);
    SteamSession session(AuthTestEnvironment::newRequester());
    const Outcome outcome = signIn(session);
    QCOMPARE(outcome.errorText, QStringLiteral("Check Steam client started"));
    // The pump has stopped.
    const int pumped = SteamApiTesting::counters().runCallbacksCalls;
    QTest::qWait(400);
    QCOMPARE(SteamApiTesting::counters().runCallbacksCalls, pumped);
    // Without a usable ticket the login API is not asked at all.
    QVERIFY(environment.backend().requests("GET", SteamPath).isEmpty());
}

void TestSteamSessions::silentClientTimesOut()
{
    AuthTestEnvironment environment;
    // The client still counts as running, so the session gets past the check that notRunning()
    // covers and then waits for an answer that does not come.
    SteamApiTesting::setClientSilent(true);
    SteamSession session(AuthTestEnvironment::newRequester());
    QElapsedTimer clock;
    clock.start();
    // The limit is 10 seconds longer than the ticket request's own, so that the request gives up
    // first. Otherwise run() could return with no error at all.
    const Outcome outcome = signIn(session, SteamTicketRequest::TimeoutMs + 10000);
    QCOMPARE(outcome.errorText, QStringLiteral("Check Steam client started"));
    // badTicket ends with the same message, so the elapsed time is what shows that the request's
    // time limit caused this error and not an early refusal.
    QVERIFY(clock.elapsed() >= SteamTicketRequest::TimeoutMs - 100);
    const int pumped = SteamApiTesting::counters().runCallbacksCalls;
    QTest::qWait(400);
    QCOMPARE(SteamApiTesting::counters().runCallbacksCalls, pumped);
}

void TestSteamSessions::sendEmail_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("success");
    QTest::newRow("accepted") << 200 << true;
    QTest::newRow("refused") << 500 << false;
}

void TestSteamSessions::sendEmail()
{
    QFETCH(int, status);
    QFETCH(bool, success);
    AuthTestEnvironment environment;
    AuthTestEnvironment::setOAuth(false, 0, QStringLiteral("email"));
    const QString token = AuthTestEnvironment::token({{QStringLiteral("email"), QJsonValue::Null}});
    environment.backend().expect("GET", SteamPath, redirectWithToken(token));
    // For status 200 nothing is scripted and the demo login API answers the update itself; just
    // the refusal needs a reply of its own.
    if (status != 200)
        environment.backend().expect("POST", QStringLiteral("/api/token/update"), FakeReply::withStatus(status));
    SteamSession session(AuthTestEnvironment::newRequester());
    // The session has to stop at the e-mail step first: the token it received there is the one
    // that sendEmail() is expected to send.
    QVERIFY(signIn(session).needEmail);

    QSignalSpy sent(&session, &SteamSession::sendEmailFinished);
    session.sendEmail(QStringLiteral("player@example.test"));
    // wait() takes notice of signals emitted after it is called, so the result has to arrive
    // through the event loop and not from within sendEmail().
    QVERIFY(sent.wait(ZivivodeTest::EventTimeout));
    QCOMPARE(sent.first().at(0).toBool(), success);
    // The error text is empty exactly when the update succeeded: a success with a text fails here,
    // and so does a failure without one.
    QCOMPARE(sent.first().at(1).toString().isEmpty(), success);
    const FakeRequest request = environment.backend().requests("POST", QStringLiteral("/api/token/update")).constLast();
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    QCOMPARE(body.value(QStringLiteral("token")).toString(), token);
    QCOMPARE(body.value(QStringLiteral("updatedFields")).toObject().value(QStringLiteral("email")).toString(),
             QStringLiteral("player@example.test"));
}

void TestSteamSessions::replacedSessionKeepsSteam()
{
    AuthTestEnvironment environment;
    VantelSDK::AuthManager manager;
    manager.loginViaSteam(QStringLiteral("480"));
    // Waits until the first session has its ticket and has asked the login API, so that the second
    // call replaces a sign-in that is under way and already holds Steam.
    QVERIFY(QTest::qWaitFor([&] { return !environment.backend().requests("GET", SteamPath).isEmpty(); }, ZivivodeTest::EventTimeout));
    manager.loginViaSteam(QStringLiteral("480"));
    // The spy can be attached only now, because CurrentSession() has to return the second session.
    // Its end comes later, after a network exchange, so nothing is missed.
    QSignalSpy finished(manager.CurrentSession(), &AbstractSession::loginFinished);
    // The first session is gone once the event loop has run; Steam stays initialised.
    QTRY_COMPARE_WITH_TIMEOUT(SteamApiTesting::counters().shutdownCalls, 1, ZivivodeTest::EventTimeout);
    // Two sessions have taken hold of Steam and one has let go, so one holder remains. With none
    // left, the second session would lose the client in the middle of its sign-in.
    QCOMPARE(SteamApiTesting::counters().holders, 1);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, ZivivodeTest::EventTimeout);
    manager.logout();
    // The replaced or logged-out session is released through the event loop, so the count is read
    // after a short wait. At 0 the last holder has let go.
    QTest::qWait(200);
    QCOMPARE(SteamApiTesting::counters().holders, 0);
}

void TestSteamSessions::oauthSignsIn()
{
    AuthTestEnvironment environment;
    environment.useOAuth();
    SteamOAuthSession session(AuthTestEnvironment::newRequester());
    session.setSteamAppId(QStringLiteral("480"));
    // Nothing is scripted here: the demo login API answers both the cross-authentication and the
    // exchange of the code for tokens.
    const Outcome outcome = signIn(session);
    QVERIFY2(outcome.finished, qPrintable(outcome.errorText));
    QCOMPARE(outcome.refreshed, 1);
    QCOMPARE(session.userName(), QStringLiteral("Player One"));
    const QList<FakeRequest> requests = environment.backend().requests("GET", SteamOAuthPath);
    QCOMPARE(requests.size(), 1);
    // Filled in order: state, application id, ticket.
    QVERIFY(QRegularExpression(QStringLiteral("^[A-Za-z0-9]{12}$")).match(query(requests.first(), "state")).hasMatch());
    QCOMPARE(query(requests.first(), "app_id"), QStringLiteral("480"));
    QCOMPARE(query(requests.first(), "session_ticket"), demoTicketHex());
    QCOMPARE(query(requests.first(), "redirect_uri"), environment.callbackUrl());
    // The event is sent separately from the sign-in and may arrive after it has ended, so a
    // missing event is waited for before the check fails.
    QVERIFY(environment.trackedEvents().contains(QStringLiteral("OAuthSteamAuthSuccessed"))
            || QTest::qWaitFor([&] { return environment.trackedEvents().contains(QStringLiteral("OAuthSteamAuthSuccessed")); }, ZivivodeTest::EventTimeout));
}

void TestSteamSessions::oauthStateMismatch_data()
{
    QTest::addColumn<QByteArray>("location");
    // This state has the right form, 12 letters or digits, so it can be refused only by comparing
    // it with the one the session sent.
    QTest::newRow("other state") << QByteArray("http://127.0.0.1/callback?code=c&state=AAAAAAAAAAAA");
    QTest::newRow("no state") << QByteArray("http://127.0.0.1/callback?code=c");
}

void TestSteamSessions::oauthStateMismatch()
{
    QFETCH(QByteArray, location);
    AuthTestEnvironment environment;
    environment.useOAuth();
    environment.backend().expect("GET", SteamOAuthPath, FakeReply::redirect(302, location));
    SteamOAuthSession session(AuthTestEnvironment::newRequester());
    const Outcome outcome = signIn(session);
    QCOMPARE(outcome.errorText, QStringLiteral("Login url is compromised"));
    // The code is not exchanged: the state is checked before anything from the redirect is used.
    QVERIFY(environment.backend().requests("POST", QStringLiteral("/api/oauth2/token")).isEmpty());
}

void TestSteamSessions::oauthRefusedToken()
{
    AuthTestEnvironment environment;
    environment.useOAuth();
    // The redirect and its state are those of the demo API and pass; the token from the exchange
    // is the part that belongs to another project. This path reports "JWT is invalid", while the
    // plain session says "Token is invalid".
    const QString otherProject = ZivivodeTest::mintJwt(ZivivodeTest::DemoAuth::accountClaims(QStringLiteral("other-login")));
    environment.backend().expect("POST", QStringLiteral("/api/oauth2/token"),
                                 FakeReply::json(AuthTestEnvironment::json({{QStringLiteral("access_token"), otherProject},
                                                                            {QStringLiteral("refresh_token"), QStringLiteral("r1")}})));
    SteamOAuthSession session(AuthTestEnvironment::newRequester());
    const Outcome outcome = signIn(session);
    QCOMPARE(outcome.errorText, QStringLiteral("JWT is invalid"));
    QVERIFY(!outcome.finished);
    QCOMPARE(outcome.refreshed, 0);
    QVERIFY(session.jwt().isEmpty());
}

void TestSteamSessions::oauthRefreshAfterEmailStep()
{
    AuthTestEnvironment environment;
    environment.useOAuth();
    // useOAuth() is given no fields, so this later call sets the ones in force. With "email" among
    // them and no address in the token below, the sign-in stops at the e-mail step.
    AuthTestEnvironment::setOAuth(true, ZivivodeTest::DemoAuth::OAuthClientId, QStringLiteral("email"));
    const QString noEmail = AuthTestEnvironment::token({{QStringLiteral("email"), QJsonValue::Null}});
    environment.backend().expect("POST", QStringLiteral("/api/oauth2/token"),
                                 FakeReply::json(AuthTestEnvironment::json({{QStringLiteral("access_token"), noEmail},
                                                                            {QStringLiteral("refresh_token"), QStringLiteral("r1")}})));
    SteamOAuthSession session(AuthTestEnvironment::newRequester());
    const Outcome first = signIn(session);
    QVERIFY2(first.needEmail, qPrintable(first.errorText));
    QVERIFY(!first.finished);

    // A renewal (the launcher's re-authorisation) ends in `refreshed`, not in another e-mail request.
    const Outcome renewed = run(session, [&session] { session.refresh(); });
    QVERIFY(!renewed.needEmail);
    QVERIFY2(renewed.errorText.isEmpty(), qPrintable(renewed.errorText));
    // run() makes new spies each time, so this is the renewal's own signal and does not include
    // one from the first sign-in.
    QCOMPARE(renewed.refreshed, 1);
    // The first request to this path exchanged the code, the last one is the renewal. It has to
    // carry "r1", the refresh token from the reply scripted above, which shows that the session
    // kept it although the sign-in had not finished.
    const QString form = QString::fromUtf8(environment.backend().requests("POST", QStringLiteral("/api/oauth2/token")).constLast().body);
    QVERIFY(form.contains(QStringLiteral("refresh_token=r1")));
}

void TestSteamSessions::playfabSignsIn()
{
    AuthTestEnvironment environment;
    // The demo token has an e-mail claim; the kind never asks for one anyway.
    usePlayfab(QStringLiteral("email"));
    SteamPlayfabSession session(AuthTestEnvironment::newRequester());
    const Outcome outcome = signIn(session);
    QVERIFY2(outcome.finished, qPrintable(outcome.errorText));
    QVERIFY(!outcome.needEmail);
    // The title that usePlayfab() gave the URL manager opens the path, followed by the method that
    // logs in with Steam.
    const QString loginPath = QStringLiteral("/%1.title-api.example/Client/LoginWithSteam").arg(QLatin1String(ZivivodeTest::DemoAuth::PlayfabTitle));
    const QJsonObject body = QJsonDocument::fromJson(environment.backend().requests("POST", loginPath).constFirst().body).object();
    // PlayFab gets the ticket in the same hexadecimal form as the login API does in the plain and
    // OAuth sign-ins.
    QCOMPARE(body.value(QStringLiteral("SteamTicket")).toString(), demoTicketHex());
    QCOMPARE(body.value(QStringLiteral("CreateAccount")), QJsonValue(true));
    // Both values come from PlayFab's own reply and are kept in the settings beside the login
    // token.
    QCOMPARE(AuthTestEnvironment::settings()->playfabToken(), QLatin1String(ZivivodeTest::DemoPlatform::PlayfabSessionTicket));
    QCOMPARE(AuthTestEnvironment::settings()->playfabId(), QLatin1String(ZivivodeTest::DemoPlatform::PlayfabId));
}

void TestSteamSessions::playfabRefusesTicket()
{
    AuthTestEnvironment environment;
    // Replaces the ticket that init() set. The client hands it out with a good result, so the
    // refusal comes from PlayFab's side and not from Steam's.
    startSteam("another-ticket");
    usePlayfab();
    SteamPlayfabSession session(AuthTestEnvironment::newRequester());
    const Outcome outcome = signIn(session);
    // PlayFab's message is for developers; the player reads what to do.
    QCOMPARE(outcome.errorText, QStringLiteral("Steam did not confirm your account. Please make sure that Steam is running and signed in, then try again."));
    // The refusal ends the sign-in before the second step, in which the login API would be asked
    // to accept the PlayFab account.
    QVERIFY(environment.backend().requests("GET", QStringLiteral("/api/social/playfab/cross_auth")).isEmpty());
}

QTEST_MAIN(TestSteamSessions)
#include "tst_steamsessions.moc"
