// The PlayFab e-mail sign-in and the Mail.Ru sign-in against the demo login API and PlayFab: the
// requests and their encoding, the saved account, and every way the redirects can fail.

#include "authtestenvironment.h"

#include "manager/authmanager.h"
#include "session/mailrusession.h"
#include "session/playfabloginsession.h"

#include "demoauth.h"
#include "demoplatform.h"
#include "logcapture.h"
#include "testjwt.h"

#include "config/urlsmanager.h"
#include "core/vapplication.h"
#include "settings/sdksettings.h"

#include <QtTest>

#include <functional>
#include <memory>

using VantelSDK::AbstractSession;
using VantelSDK::LoginError;
using VantelSDK::MailRuSession;
using VantelSDK::PlayfabLoginSession;
using VantelSDK::PlayfabSessionBase;
using ZivivodeTest::FakeReply;
using ZivivodeTest::FakeRequest;
namespace DemoAuth = ZivivodeTest::DemoAuth;
namespace DemoPlatform = ZivivodeTest::DemoPlatform;


namespace {

// Both paths serve two ends: the rows script a reply for them, and the tests look up the recorded
// requests by them.
const QString MailRuPath = QStringLiteral("/api/social/mailru/cross_auth");
const QString PlayfabCrossAuthPath = QStringLiteral("/api/social/playfab/cross_auth");

// What the user is told in place of a network error text.
const QString NoConnection = QStringLiteral("Could not connect to the server. Please check your internet connection and try again.");
// The failure tables divide by cause: server errors such as 500, 502 and 503 give this text,
// refusals such as 401 and 404 give the text of the service concerned, and a dropped connection
// gives the one above.
const QString ServiceFails = QStringLiteral("The sign-in service is not available right now. Please try again later.");
const QString MailRuRefused = QStringLiteral("Mail.ru did not confirm your account. Please start the game again from your Mail.ru client.");
const QString PlayfabRefused = QStringLiteral("The sign-in through PlayFab was not accepted. Please sign in again.");
// A wrong password, an unknown account and an e-mail that is not valid share this text, so the
// player isn't told which of them it was.
const QString PlayfabWrongPassword = QStringLiteral("The e-mail address or password is incorrect.");

// A refusal of PlayFab's login: its status, error code and developer message, the details of
// InvalidParams under `field`.
FakeReply playfabRefusal(int status, const char *error, const QString &field = QString())
{
    // The body repeats the HTTP status as "code", and its message is a fixed marker that
    // playfabFailures() looks for in the log.
    QJsonObject answer{{QStringLiteral("code"), status},
                       {QStringLiteral("error"), QLatin1String(error)},
                       {QStringLiteral("errorMessage"), QStringLiteral("PlayFab developer message")}};
    // Without a field the answer has no errorDetails at all. With one, the key matters:
    // InvalidParams under Email expects the wrong-password text, under TitleId the general
    // refusal.
    if (!field.isEmpty())
        answer.insert(QStringLiteral("errorDetails"), QJsonObject{{field, QJsonArray{QStringLiteral("PlayFab detail")}}});
    return FakeReply::json(QJsonDocument(answer).toJson(QJsonDocument::Compact), status);
}

// The title's host name is the first segment of the path, so a title "AB" would give
// "/AB.title-api.example/Client/LoginWithEmailAddress". A request for another title is therefore
// not found under this path.
QString playfabLoginPath()
{
    return QStringLiteral("/%1.title-api.example/Client/LoginWithEmailAddress").arg(QLatin1String(DemoAuth::PlayfabTitle));
}

// Switches the login to PlayFab. The title goes both into the configuration and to the URLs
// manager, and the two must agree. The callers create their AuthTestEnvironment before calling
// this.
void usePlayfab()
{
    AuthTestEnvironment::configure({{QStringLiteral("use_playfab_login"), true},
                                    {QStringLiteral("playfab_project_id"), QLatin1String(DemoAuth::PlayfabTitle)}});
    VantelSDK::VApplication::instance().urlsManager()->setProjectId(
        QLatin1String(ZivivodeTest::DemoProject::LoginProjectId), QLatin1String(ZivivodeTest::DemoProject::ProjectId),
        QLatin1String(DemoAuth::PlayfabTitle), 0);
}

// Decodes the value completely, so it can be compared with what the session was given. A parameter
// that isn't in the query comes back as an empty string.
QString query(const FakeRequest &request, const char *name)
{
    return request.queryItems().queryItemValue(QLatin1String(name), QUrl::FullyDecoded);
}

// The result of one signIn() run. If neither signal arrives in time, it stays at false with an
// empty text, which differs from an error that carries a text.
struct Outcome
{
    bool finished = false;
    QString errorText;
};

// Runs one sign-in to its end and turns its signals into a value. The spies are attached before
// start() is called, so a signal sent directly from within start() is counted too.
Outcome signIn(AbstractSession &session, const std::function<void()> &start)
{
    QSignalSpy finished(&session, &AbstractSession::loginFinished);
    QSignalSpy error(&session, &AbstractSession::error);
    start();
    QElapsedTimer clock;
    clock.start();
    // Ends at the first signal of either kind, or at the timeout. qWait() keeps the event loop
    // running, which the network replies need.
    while (finished.count() + error.count() == 0 && clock.elapsed() < ZivivodeTest::EventTimeout)
        QTest::qWait(20);
    // Leaves time for a signal that comes too late or twice. A second loginFinished makes the
    // count 2, and "finished" then stays false.
    QTest::qWait(100);
    Outcome outcome;
    outcome.finished = finished.count() == 1;
    if (!error.isEmpty()) {
        outcome.errorText = error.first().at(0).toString();
        // An unexpected error code is added to the text, so tests that look at the text alone also
        // notice it.
        if (error.first().at(1).value<LoginError::Error>() != LoginError::Unused)
            outcome.errorText += QStringLiteral(" (code not Unused)");
    }
    return outcome;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. The tests that sign in each build their own environment, so no saved
// account or scripted reply is carried over between rows.
class TestCrossAuthSessions : public QObject
{
    Q_OBJECT

private slots:
    void playfabSignsIn_data();
    void playfabSignsIn();
    void playfabWithoutSavedAccount();
    void playfabMessages_data();
    void playfabMessages();
    void playfabFailures_data();
    void playfabFailures();

    void mailRuSignsIn();
    void mailRuEncodesValues_data();
    void mailRuEncodesValues();
    void mailRuFailures_data();
    void mailRuFailures();
};

void TestCrossAuthSessions::playfabSignsIn_data()
{
    QTest::addColumn<bool>("rememberMe");
    QTest::newRow("remembered") << true;
    QTest::newRow("not remembered") << false;
}

// Runs the whole path through the manager: PlayFab login, cross-authentication with the ticket,
// stored settings, saved account and log-out.
void TestCrossAuthSessions::playfabSignsIn()
{
    QFETCH(bool, rememberMe);
    AuthTestEnvironment environment;
    usePlayfab();
    // An older account is in the store beforehand, so both rows have something to show:
    // "remembered" must replace its password, and "not remembered" must remove it.
    environment.credentials().write({AuthTestEnvironment::accountTarget(), QStringLiteral("old@example.test"), QStringLiteral("old")});
    VantelSDK::AuthManager manager;
    const auto start = [&] {
        manager.loginViaPlayfab(QLatin1String(DemoAuth::Login), QLatin1String(DemoAuth::Password), rememberMe);
    };
    // The count is checked right after start() with no event loop in between, so the manager has
    // to set the new session before loginViaPlayfab() returns.
    QSignalSpy changed(&manager, &VantelSDK::AuthManager::currentSessionChanged);
    start();
    QCOMPARE(changed.count(), 1);
    auto *session = qobject_cast<PlayfabLoginSession *>(manager.CurrentSession());
    QVERIFY(session);
    // This spy can be attached after the start because the sign-in needs network replies, and
    // those are handled once wait() runs the event loop.
    QSignalSpy finished(session, &AbstractSession::loginFinished);
    QVERIFY(finished.wait(ZivivodeTest::EventTimeout));

    const QJsonObject body = QJsonDocument::fromJson(environment.backend().requests("POST", playfabLoginPath()).constFirst().body).object();
    QCOMPARE(body.value(QStringLiteral("TitleId")).toString(), QLatin1String(DemoAuth::PlayfabTitle));
    QCOMPARE(body.value(QStringLiteral("Email")).toString(), QLatin1String(DemoAuth::Login));
    // "+", "/" and "=" of the PlayFab ticket arrive encoded, and decode back to the ticket.
    const FakeRequest crossAuth = environment.backend().requests("GET", PlayfabCrossAuthPath).constFirst();
    // Looks at the raw query because query() decodes: a plain "+" and "%2B" would look the same
    // there. The encoded text stands for "demo+ticket/1=".
    QVERIFY2(crossAuth.query.contains(QStringLiteral("session_ticket=demo%2Bticket%2F1%3D")), qPrintable(crossAuth.query));
    QCOMPARE(query(crossAuth, "playfab_id"), QLatin1String(DemoPlatform::PlayfabId));
    QCOMPARE(query(crossAuth, "app_id"), QLatin1String(DemoAuth::PlayfabTitle));
    // The ticket and the PlayFab id must also end up in the settings, not just in the
    // cross-authentication request.
    QCOMPARE(AuthTestEnvironment::settings()->playfabToken(), QLatin1String(DemoPlatform::PlayfabSessionTicket));
    QCOMPARE(AuthTestEnvironment::settings()->playfabId(), QLatin1String(DemoPlatform::PlayfabId));
    QCOMPARE(session->jwt().isEmpty(), false);

    // The own login's rule: the account is kept only for a user who asked to be remembered.
    QCOMPARE(environment.credentials().contains(AuthTestEnvironment::accountTarget()), rememberMe);
    if (rememberMe)
        QCOMPARE(environment.credentials().record(AuthTestEnvironment::accountTarget()).secret, QLatin1String(DemoAuth::Password));
    QCOMPARE(AuthTestEnvironment::settings()->rememberMe(), rememberMe);

    // Log-out takes the saved e-mail and password with it.
    manager.logout();
    // Polls, since the entry may be removed after logout() has returned. In the "not remembered"
    // row the account is already gone, so the check has its force in the other row.
    QTRY_VERIFY(!environment.credentials().contains(AuthTestEnvironment::accountTarget()));
}

// Covers the sign-in from the saved account, first with an empty store and then with a filled one.
void TestCrossAuthSessions::playfabWithoutSavedAccount()
{
    AuthTestEnvironment environment;
    usePlayfab();
    VantelSDK::AuthManager manager;
    // The session to watch doesn't exist until the manager creates it. The spy is therefore made
    // in the handler of currentSessionChanged, early enough to catch an error that follows.
    std::unique_ptr<QSignalSpy> error;
    connect(&manager, &VantelSDK::AuthManager::currentSessionChanged, this,
            [&] { error = std::make_unique<QSignalSpy>(manager.CurrentSession(), &AbstractSession::error); });
    manager.loginViaPlayfab();
    // Still null if the manager did not announce a session during the call, and the next line
    // would then use a null pointer.
    QVERIFY(error);
    QVERIFY(error->wait(10000));
    QCOMPARE(error->count(), 1);
    QCOMPARE(error->first().at(0).toString(),
             QStringLiteral("Could not log in via the saved account.\n Please use your email and password or log in via a social network."));
    QCOMPARE(error->first().at(1).value<LoginError::Error>(), LoginError::Unused);
    // Gives a stray request time to arrive, so the empty list below means that PlayFab was not
    // asked at all.
    QTest::qWait(200);
    QVERIFY(environment.backend().requests("POST", playfabLoginPath()).isEmpty());

    // A saved account is used without being typed again.
    environment.credentials().write({AuthTestEnvironment::accountTarget(), QLatin1String(DemoAuth::Login), QLatin1String(DemoAuth::Password)});
    PlayfabLoginSession saved(AuthTestEnvironment::newRequester());
    // Waits until the session has taken the account from the store. Calling tryLogin() before that
    // could start without the e-mail and password.
    QTRY_COMPARE(saved.login(), QLatin1String(DemoAuth::Login));
    QVERIFY(signIn(saved, [&saved] { saved.tryLogin(); }).finished);
}

void TestCrossAuthSessions::playfabMessages_data()
{
    QTest::addColumn<QJsonObject>("reply");
    QTest::addColumn<QString>("message");
    // The reply names Password before Email, yet Email is expected first, as QJsonObject keeps its
    // keys sorted. Each key adds a blank line, its name and then its entries one per line: "M",
    // then Email with E1 and E2, then Password with P1.
    QTest::newRow("invalid params, keys ascending")
        << QJsonObject{{QStringLiteral("error"), QStringLiteral("InvalidParams")},
                       {QStringLiteral("errorMessage"), QStringLiteral("M")},
                       {QStringLiteral("errorDetails"), QJsonObject{{QStringLiteral("Password"), QJsonArray{QStringLiteral("P1")}},
                                                                    {QStringLiteral("Email"), QJsonArray{QStringLiteral("E1"), QStringLiteral("E2")}}}}}
        << "M\n\n Email: \nE1\nE2\n\n Password: \nP1";
    // Details are added for InvalidParams alone. Here they are present, with a number in place of
    // a text, and the result is still the bare message.
    QTest::newRow("other error") << QJsonObject{{QStringLiteral("error"), QStringLiteral("AccountNotFound")},
                                                {QStringLiteral("errorMessage"), QStringLiteral("User not found")},
                                                {QStringLiteral("errorDetails"), QJsonObject{{QStringLiteral("x"), QJsonArray{1}}}}}
                                 << "User not found";
}

void TestCrossAuthSessions::playfabMessages()
{
    QFETCH(QJsonObject, reply);
    QFETCH(QString, message);
    QCOMPARE(PlayfabSessionBase::playfabErrorMessage(reply), message);
}

void TestCrossAuthSessions::playfabFailures_data()
{
    QTest::addColumn<QString>("password");
    // The path whose reply is replaced by the scripted one. An empty route scripts nothing, so the
    // first row relies on the demo backend to refuse the password "wrong".
    QTest::addColumn<QString>("route");
    QTest::addColumn<FakeReply>("reply");
    QTest::addColumn<QString>("errorText");
    // Shows how far the sign-in got: 0 if it stopped at PlayFab's login, 1 if it received a ticket
    // and went on to the cross-authentication.
    QTest::addColumn<int>("crossAuthRequests");
    const QString password = QLatin1String(DemoAuth::Password);
    // PlayFab's messages are for developers: the player reads what happened in the launcher's words.
    QTest::newRow("wrong password") << "wrong" << QString() << FakeReply() << PlayfabWrongPassword << 0;
    QTest::newRow("password refused") << password << playfabLoginPath()
                                      << playfabRefusal(401, "InvalidEmailOrPassword") << PlayfabWrongPassword << 0;
    QTest::newRow("no such account") << password << playfabLoginPath()
                                     << playfabRefusal(400, "AccountNotFound") << PlayfabWrongPassword << 0;
    // InvalidParams alone doesn't decide the text. This row and "title unknown" have the same
    // status and error code and differ just in the field named in the details.
    QTest::newRow("e-mail not valid") << password << playfabLoginPath()
                                      << playfabRefusal(400, "InvalidParams", QStringLiteral("Email")) << PlayfabWrongPassword << 0;
    QTest::newRow("banned") << password << playfabLoginPath() << playfabRefusal(403, "AccountBanned")
                            << "This account is banned. Please contact support." << 0;
    QTest::newRow("title unknown") << password << playfabLoginPath()
                                   << playfabRefusal(400, "InvalidParams", QStringLiteral("TitleId")) << PlayfabRefused << 0;
    QTest::newRow("other refusal") << password << playfabLoginPath() << playfabRefusal(400, "InvalidTitleId")
                                   << PlayfabRefused << 0;
    // The status counts for more than the body: a 503 with a readable PlayFab error gives the same
    // text as the 503 without one further down.
    QTest::newRow("service fails with a message") << password << playfabLoginPath()
                                                  << playfabRefusal(503, "ServiceUnavailable") << ServiceFails << 0;
    QTest::newRow("PlayFab not reached") << password << playfabLoginPath() << FakeReply::dropConnection() << NoConnection << 0;
    QTest::newRow("PlayFab fails without a message") << password << playfabLoginPath() << FakeReply::withStatus(503) << ServiceFails << 0;
    // An answer that looks successful but has an empty ticket counts as a failure of the service,
    // and the session must not start the cross-authentication with it.
    QTest::newRow("success without ticket")
        << password << playfabLoginPath()
        << FakeReply::json(R"({"data":{"SessionTicket":"","PlayFabId":"PF-DEMO"}})")
        << ServiceFails << 0;
    // The error text of the redirect is shown as it is after decoding: "+" becomes a blank and
    // "%21" becomes "!", which gives "Session expired!".
    QTest::newRow("redirect with error")
        << password << PlayfabCrossAuthPath
        << FakeReply::redirect(302, "http://127.0.0.1/callback?error=Session+expired%21")
        << "Session expired!" << 1;
    // The redirect carries neither a token nor an error, so there is no text to pass on and the
    // general refusal is used.
    QTest::newRow("redirect without anything") << password << PlayfabCrossAuthPath
                                               << FakeReply::redirect(302, "http://127.0.0.1/callback") << PlayfabRefused << 1;
    QTest::newRow("cross-auth refused") << password << PlayfabCrossAuthPath << FakeReply::withStatus(401) << PlayfabRefused << 1;
    QTest::newRow("cross-auth fails") << password << PlayfabCrossAuthPath << FakeReply::withStatus(502) << ServiceFails << 1;
}

void TestCrossAuthSessions::playfabFailures()
{
    QFETCH(QString, password);
    QFETCH(QString, route);
    QFETCH(FakeReply, reply);
    QFETCH(QString, errorText);
    QFETCH(int, crossAuthRequests);
    AuthTestEnvironment environment;
    ZivivodeTest::LogCapture logs;
    usePlayfab();
    // The cross-authentication is a GET and PlayFab's login a POST, so the method follows from the
    // route.
    if (!route.isEmpty())
        environment.backend().expect(route == PlayfabCrossAuthPath ? "GET" : "POST", route, reply);
    // Keeps the credential store out of the test: the e-mail and password are the ones set on the
    // next lines.
    PlayfabLoginSession session(AuthTestEnvironment::newRequester(), nullptr, PlayfabLoginSession::IgnoreSavedAccount);
    session.setLogin(QLatin1String(DemoAuth::Login));
    session.setPassword(password);
    // signIn() returns the text of the first error, so a spy of its own is needed to show that
    // exactly one was sent.
    QSignalSpy error(&session, &AbstractSession::error);
    const Outcome outcome = signIn(session, [&session] { session.tryLogin(); });
    QVERIFY(!outcome.finished);
    QCOMPARE(error.count(), 1);
    QVERIFY2(AuthTestEnvironment::matchesPattern(errorText, outcome.errorText), qPrintable(outcome.errorText));
    // PlayFab's own message still reaches the log for whoever looks into the failure.
    if (reply.body.contains("PlayFab developer message"))
        QVERIFY(!logs.linesContaining(QStringLiteral("PlayFab developer message")).isEmpty());
    QCOMPARE(environment.backend().requests("GET", PlayfabCrossAuthPath).size(), crossAuthRequests);
    // A failed sign-in must leave neither a token in the session nor an account in the store.
    QVERIFY(session.jwt().isEmpty());
    QVERIFY(!environment.credentials().contains(AuthTestEnvironment::accountTarget()));
}

void TestCrossAuthSessions::mailRuSignsIn()
{
    AuthTestEnvironment environment;
    // Starts before the manager exists, so the log lines of the whole sign-in are searched for the
    // hash at the end.
    ZivivodeTest::LogCapture logs;
    VantelSDK::AuthManager manager;
    manager.loginViaMail(QLatin1String(DemoPlatform::MailRuUid), QLatin1String(DemoPlatform::MailRuHash));
    auto *session = qobject_cast<MailRuSession *>(manager.CurrentSession());
    QVERIFY(session);
    QSignalSpy finished(session, &AbstractSession::loginFinished);
    QVERIFY(finished.wait(ZivivodeTest::EventTimeout));
    // The cross-authentication, then its redirect target.
    const QList<FakeRequest> requests = environment.backend().requests("GET", MailRuPath)
        + environment.backend().requests("GET", QStringLiteral("/mailru-landing"));
    // The two lists are joined in a fixed order: index 0 is the cross-authentication and index 1
    // the landing page.
    QCOMPARE(requests.size(), 2);
    QCOMPARE(query(requests.at(0), "login_url"), environment.callbackUrl());
    QVERIFY(!session->jwt().isEmpty());
    // The session takes its token from the redirect address and then requests that address, so
    // both must hold the same value.
    QCOMPARE(query(requests.at(1), "token"), session->jwt());
    // The Mail.Ru token is a credential.
    QVERIFY2(logs.linesContaining(QLatin1String(DemoPlatform::MailRuHash)).isEmpty(),
             qPrintable(logs.linesContaining(QLatin1String(DemoPlatform::MailRuHash)).join(QLatin1Char('\n'))));
}

void TestCrossAuthSessions::mailRuEncodesValues_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QString>("hash");
    // Unencoded, the "&" would end the hash at "a" and smuggle in a second projectId.
    QTest::newRow("ampersand") << "4&2" << "a&projectId=x";
    // An unencoded "#" would start the fragment, and the rest of the address would not be sent.
    QTest::newRow("hash sign") << "42#x" << "h#1";
    // These values contain percent signs of their own. "%2F42" has to travel as "%252F42", or it
    // would arrive as "/42"; "a%2Fb%3" also ends in an incomplete escape.
    QTest::newRow("encoded slash") << "%2F42" << "a%2Fb%3";
    QTest::newRow("plus and blank") << "4 2" << "a+b=";
}

void TestCrossAuthSessions::mailRuEncodesValues()
{
    QFETCH(QString, uid);
    QFETCH(QString, hash);
    AuthTestEnvironment environment;
    MailRuSession session(AuthTestEnvironment::newRequester());
    session.setUid(uid);
    session.setTicked(hash);
    const Outcome outcome = signIn(session, [&session] { session.tryLogin(); });
    // The sign-in is expected to fail with these made-up values. What matters is the recorded
    // request, which must return each value unchanged.
    QVERIFY(!outcome.finished);
    const QList<FakeRequest> requests = environment.backend().requests("GET", MailRuPath);
    QCOMPARE(requests.size(), 1);
    QCOMPARE(query(requests.first(), "uid"), uid);
    QCOMPARE(query(requests.first(), "hash"), hash);
    QCOMPARE(query(requests.first(), "projectId"), QLatin1String(ZivivodeTest::DemoProject::LoginProjectId));
    QCOMPARE(query(requests.first(), "login_url"), environment.callbackUrl());
}

void TestCrossAuthSessions::mailRuFailures_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<FakeReply>("reply");
    QTest::addColumn<QString>("errorText");
    QTest::addColumn<int>("landingRequests");
    // Tells whether the session still holds its token after the error, which depends on whether
    // the failure came before or after the token was accepted.
    QTest::addColumn<bool>("tokenKept");
    QTest::newRow("refused") << MailRuPath << FakeReply::withStatus(401) << MailRuRefused << 0 << false;
    QTest::newRow("service fails") << MailRuPath << FakeReply::withStatus(503) << ServiceFails << 0 << false;
    QTest::newRow("not reached") << MailRuPath << FakeReply::dropConnection() << NoConnection << 0 << false;
    // The target of the redirect exists, but without a token it must not be requested, hence 0
    // landing requests.
    QTest::newRow("no token") << MailRuPath << FakeReply::redirect(302, "http://127.0.0.1/mailru-landing") << MailRuRefused << 0 << false;
    QTest::newRow("no location") << MailRuPath << FakeReply::withStatus(302) << MailRuRefused << 0 << false;
    // A token in the proper format, but with the claims of another login project. It is refused
    // with a text of its own before the landing page is requested, and the session doesn't keep
    // it.
    const QString other = ZivivodeTest::mintJwt(DemoAuth::accountClaims(QStringLiteral("other-login")));
    QTest::newRow("other project") << MailRuPath << FakeReply::redirect(302, "http://127.0.0.1/mailru-landing?token=" + other.toLatin1())
                                   << "Token is invalid" << 0 << false;
    // The token has been accepted by the time the landing page is requested, so it stays in the
    // session although the sign-in ends with an error.
    QTest::newRow("landing fails") << QStringLiteral("/mailru-landing") << FakeReply::withStatus(500) << ServiceFails << 1 << true;
    QTest::newRow("landing refuses") << QStringLiteral("/mailru-landing") << FakeReply::withStatus(404) << MailRuRefused << 1 << true;
}

void TestCrossAuthSessions::mailRuFailures()
{
    QFETCH(QString, route);
    QFETCH(FakeReply, reply);
    QFETCH(QString, errorText);
    QFETCH(int, landingRequests);
    QFETCH(bool, tokenKept);
    AuthTestEnvironment environment;
    environment.backend().expect("GET", route, reply);
    MailRuSession session(AuthTestEnvironment::newRequester());
    session.setUid(QLatin1String(DemoPlatform::MailRuUid));
    session.setTicked(QLatin1String(DemoPlatform::MailRuHash));
    const Outcome outcome = signIn(session, [&session] { session.tryLogin(); });
    QVERIFY(!outcome.finished);
    // The text must not be empty either: signIn() returns an empty one when no signal came, and
    // that must not pass as a match.
    QVERIFY2(AuthTestEnvironment::matchesPattern(errorText, outcome.errorText) && !outcome.errorText.isEmpty(),
             qPrintable(outcome.errorText));
    QCOMPARE(environment.backend().requests("GET", QStringLiteral("/mailru-landing")).size(), landingRequests);
    QCOMPARE(!session.jwt().isEmpty(), tokenKept);
}

// Provides the application object whose event loop the waits above depend on. The .moc file is
// included below because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(TestCrossAuthSessions)
#include "tst_crossauthsessions.moc"
