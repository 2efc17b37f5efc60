// The own account over OAuth 2.0 against the demo login API: the login request, the state check,
// the code exchange, the answers that end it and the saved account.

#include "authtestenvironment.h"

#include "session/vantelloginoauthsession.h"

#include "demoauth.h"

#include "settings/sdksettings.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QtTest>

using VantelSDK::AbstractSession;
using VantelSDK::LoginError;
using VantelSDK::VantelLoginOAuthSession;
using ZivivodeTest::FakeReply;
using ZivivodeTest::FakeRequest;

namespace {

// Shared by the scripted replies and the request look-ups, so both sides stay in step.
const QString LoginPath = QStringLiteral("/api/oauth2/login");
const QString TokenPath = QStringLiteral("/api/oauth2/token");
const QString DemoLogin = QLatin1String(ZivivodeTest::DemoAuth::Login);
const QString DemoPassword = QLatin1String(ZivivodeTest::DemoAuth::Password);

// What one login run led to. The flags are true for exactly one emission, so a signal sent twice
// reads as false. The error text can also carry markers added by run(), which spoil a comparison
// with the plain text.
struct Outcome
{
    bool finished = false;
    bool captcha = false;
    QString errorText;
};

// Starts the session as the facade does and waits for its end.
Outcome run(VantelLoginOAuthSession &session)
{
    // The spies are attached before the login starts, so a result signalled during the call itself
    // is counted too.
    QSignalSpy finished(&session, &AbstractSession::loginFinished);
    QSignalSpy error(&session, &AbstractSession::error);
    QSignalSpy captcha(&session, &VantelLoginOAuthSession::captchaIsNeeded);
    session.checkLoginType();
    QElapsedTimer clock;
    clock.start();
    // Any of three signals can end a login, while QSignalSpy::wait() watches just one, hence the
    // polling. After a timeout both flags stay false and the text stays empty.
    while (finished.count() + error.count() + captcha.count() == 0 && clock.elapsed() < ZivivodeTest::EventTimeout)
        QTest::qWait(10);
    QTest::qWait(100); // anything that follows at once
    Outcome outcome;
    outcome.finished = finished.count() == 1;
    outcome.captcha = captcha.count() == 1;
    if (!error.isEmpty()) {
        outcome.errorText = error.first().at(0).toString();
        // Errors are expected to carry the code Unused. Another code is written into the text, so
        // that the caller's check of the text fails and shows why.
        if (error.first().at(1).value<LoginError::Error>() != LoginError::Unused)
            outcome.errorText += QStringLiteral(" (code not Unused)");
    }
    // For example, one finished and one error make 2: the finished flag is true, but the text is
    // no longer empty, and answers() rejects the run.
    if (finished.count() + error.count() + captcha.count() > 1)
        outcome.errorText += QStringLiteral(" (more than one result)");
    return outcome;
}

// A login answer built from the request: "ok" echoes the state, "tampered" changes one character
// of it, "ok+error" adds an error object.
FakeReply loginAnswer(const QString &kind, const FakeRequest &request)
{
    QString state = request.queryItems().queryItemValue(QStringLiteral("state"));
    // Replaces the first character only, so length and the rest still match: "xyz" becomes "Ayz"
    // and "Abc" becomes "Bbc". The switch to B ensures a difference when the state already begins
    // with A.
    if (kind == QLatin1String("tampered"))
        state[0] = state.at(0) == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    // Decoded in full, because the address goes into the answer as plain text with its own query
    // appended.
    const QString redirect = request.queryItems().queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded);
    QJsonObject answer{{"login_url", redirect + QStringLiteral("?code=C0DE&state=") + state}};
    if (kind == QLatin1String("ok+error"))
        answer.insert("error", QJsonObject{{"description", "ignored"}});
    return FakeReply::json(AuthTestEnvironment::json(answer));
}

} // namespace

// signsIn() and answers() go through run() for the whole login. The last two tests call the
// session directly, because they look at a refusal before any request and at the stored account.
// Every test sets up its AuthTestEnvironment before the session that works against it.
class TestVantelLoginOAuthSession : public QObject
{
    Q_OBJECT

private slots:
    void signsIn_data();
    void signsIn();
    void answers_data();
    void answers();
    void emptyPasswordSendsNothing();
    void savedAccount();
};

void TestVantelLoginOAuthSession::signsIn_data()
{
    QTest::addColumn<bool>("rememberMe");
    QTest::newRow("remembered") << true;
    QTest::newRow("not remembered") << false;
}

void TestVantelLoginOAuthSession::signsIn()
{
    QFETCH(bool, rememberMe);
    AuthTestEnvironment environment;
    environment.useOAuth();
    // An older account already sits under the same target. The remembered row has to replace it
    // and the other row has to remove it; with an empty store, "not remembered" would pass without
    // any removal. The login body checked below also shows that the older name and password
    // weren't sent.
    environment.credentials().write({AuthTestEnvironment::accountTarget(), "earlier@example.test", "old"});
    VantelLoginOAuthSession session(AuthTestEnvironment::newRequester(), nullptr, VantelLoginOAuthSession::IgnoreSavedAccount);
    session.setLogin(DemoLogin);
    session.setPassword(DemoPassword);
    session.setRememberMe(rememberMe);
    const Outcome outcome = run(session);
    QVERIFY2(outcome.finished, qPrintable(outcome.errorText));
    QCOMPARE(session.userId(), QStringLiteral("demo-user-1"));
    QVERIFY(!session.sessionParameters().value("refresh_token").toString().isEmpty());

    // Looked up only after the login has finished, since constFirst() needs a recorded request.
    const FakeRequest login = environment.backend().requests("POST", LoginPath).constFirst();
    const QUrlQuery query = login.queryItems();
    QCOMPARE(query.queryItemValue("client_id"), QStringLiteral("7"));
    QCOMPARE(query.queryItemValue("redirect_uri", QUrl::FullyDecoded), environment.callbackUrl());
    QCOMPARE(query.queryItemValue("scope"), QStringLiteral("offline"));
    QCOMPARE(query.queryItemValue("response_type"), QStringLiteral("code"));
    // The state is made by the session, so only its form can be checked: exactly 12 ASCII letters
    // or digits.
    QVERIFY(QRegularExpression("^[A-Za-z0-9]{12}$").match(query.queryItemValue("state")).hasMatch());
    // The OAuth parameters travel in the query, while the name and password go in a JSON body that
    // holds nothing else.
    QCOMPARE(login.header("Content-Type"), QByteArray("application/json"));
    QCOMPARE(QJsonDocument::fromJson(login.body).object(), (QJsonObject{{"username", DemoLogin}, {"password", DemoPassword}}));

    // The code goes back with the callback page as its redirect URI.
    const FakeRequest exchange = environment.backend().requests("POST", TokenPath).constFirst();
    // The token request is form-encoded, unlike the login request, so its body can be parsed as a
    // URL query.
    const QUrlQuery form(QString::fromLatin1(exchange.body));
    QCOMPARE(form.queryItemValue("grant_type"), QStringLiteral("authorization_code"));
    QCOMPARE(form.queryItemValue("redirect_uri", QUrl::FullyDecoded), environment.callbackUrl());

    // The account is kept only for a user who asked to be remembered.
    QCOMPARE(environment.credentials().contains(AuthTestEnvironment::accountTarget()), rememberMe);
    if (rememberMe)
        QCOMPARE(environment.credentials().record(AuthTestEnvironment::accountTarget()).secret, DemoPassword);
    QCOMPARE(AuthTestEnvironment::settings()->rememberMe(), rememberMe);
    // The event may arrive after the login has finished, so it is polled for. The name has to
    // match letter for letter, spelling included.
    QTRY_VERIFY(environment.trackedEvents().contains(QStringLiteral("OAuthLoginPassAuthSuccessed")));
}

void TestVantelLoginOAuthSession::answers_data()
{
    QTest::addColumn<QString>("kind");     // a login answer of loginAnswer(), or "scripted"
    QTest::addColumn<FakeReply>("reply");  // for "scripted"
    QTest::addColumn<QString>("outcome");  // "finished", "captcha" or the error text
    QTest::addColumn<int>("exchanges");

    const QString incorrect = QStringLiteral("Login or password is incorrect");
    // The empty FakeReply() only fills the column; answers() uses the reply for scripted rows
    // alone.
    QTest::newRow("state matches") << "ok" << FakeReply() << "finished" << 1;
    QTest::newRow("state differs in one character") << "tampered" << FakeReply() << "Login url is compromised" << 0;
    // The address decides: an error beside a good one changes nothing.
    QTest::newRow("address and error") << "ok+error" << FakeReply() << "finished" << 1;
    // The server's own description "x" is dropped for a 401 and the fixed text shown instead.
    QTest::newRow("401") << "scripted" << FakeReply::json(R"({"error":{"description":"x"}})", 401) << incorrect << 0;
    // This description turns a 400 into the captcha signal, with no error beside it. The next row
    // has the same status and another description, which reaches the user word for word.
    QTest::newRow("captcha") << "scripted" << FakeReply::json(R"({"error":{"description":"Invalid captcha"}})", 400) << "captcha"
                             << 0;
    QTest::newRow("other refusal") << "scripted" << FakeReply::json(R"({"error":{"description":"Account locked"}})", 400)
                                   << "Account locked" << 0;
    // An error without an address counts as wrong credentials even with status 200, just like the
    // 401 row.
    QTest::newRow("200 with an error") << "scripted" << FakeReply::json(R"({"error":{"description":"x"}})") << incorrect << 0;
    QTest::newRow("200 with neither") << "scripted" << FakeReply::json("{}") << "Unexpected answer from the login service" << 0;
    // There is a code in the address, but a missing state is treated like a wrong one, so the code
    // is never exchanged.
    QTest::newRow("address without a state") << "scripted"
                                             << FakeReply::json(R"({"login_url":"http://127.0.0.1:1/callback?code=C"})")
                                             << "Login url is compromised" << 0;
    // The expected text is a pattern for matchesPattern(), not a literal message.
    QTest::newRow("server failure") << "scripted" << FakeReply::withStatus(502) << "*Bad Gateway" << 0;
}

void TestVantelLoginOAuthSession::answers()
{
    QFETCH(QString, kind);
    QFETCH(FakeReply, reply);
    QFETCH(QString, outcome);
    QFETCH(int, exchanges);
    AuthTestEnvironment environment;
    environment.useOAuth();
    // A matching or altered state can't be scripted beforehand, as it is known only once the
    // request arrives. Those rows build the answer in a handler; kind is captured by value, so the
    // handler keeps its own copy.
    if (kind == QLatin1String("scripted"))
        environment.backend().expect("POST", LoginPath, reply);
    else
        environment.backend().handle("POST", LoginPath, [kind](const FakeRequest &request) { return loginAnswer(kind, request); });
    // Scripted for every row, including those that must not get this far. There, the count of
    // token requests at the end shows that it went unused.
    environment.backend().expect("POST", TokenPath,
                                 FakeReply::json(AuthTestEnvironment::json({{"access_token", AuthTestEnvironment::token()},
                                                                            {"refresh_token", "RT"}})));
    VantelLoginOAuthSession session(AuthTestEnvironment::newRequester());
    session.setLogin(QStringLiteral("player@example.test"));
    session.setPassword(QStringLiteral("pässwörd"));
    const Outcome result = run(session);
    if (outcome == QLatin1String("finished")) {
        // The empty text matters as much as the flag: it rules out a second result after the good
        // one.
        QVERIFY2(result.finished && result.errorText.isEmpty(), qPrintable(result.errorText));
    } else if (outcome == QLatin1String("captcha")) {
        QVERIFY(result.captcha);
        QCOMPARE(result.errorText, QString());
    } else {
        // The flag is checked apart from the text, so a login that both failed and finished can't
        // pass.
        QVERIFY(!result.finished);
        QVERIFY2(AuthTestEnvironment::matchesPattern(outcome, result.errorText),
                 qPrintable(result.errorText));
    }
    // Either 1, when the code was exchanged, or 0, when the login ended before that step.
    QCOMPARE(environment.backend().requests("POST", TokenPath).size(), exchanges);
    // The account is kept only after the state has matched.
    QCOMPARE(environment.credentials().contains(AuthTestEnvironment::accountTarget()), exchanges > 0);
}

void TestVantelLoginOAuthSession::emptyPasswordSendsNothing()
{
    AuthTestEnvironment environment;
    environment.useOAuth();
    VantelLoginOAuthSession session(AuthTestEnvironment::newRequester());
    session.setLogin(DemoLogin);
    QSignalSpy error(&session, &AbstractSession::error);
    // Called directly, with a login but no password set and no account stored. The session has to
    // end with the message about the saved account.
    session.tryLogin();
    // This relies on the error coming after tryLogin() has returned. If it were emitted during the
    // call, wait() would look for a second one and time out.
    QVERIFY(error.wait(ZivivodeTest::EventTimeout));
    QCOMPARE(error.count(), 1);
    QCOMPARE(error.first().at(0).toString(),
             QStringLiteral("Could not log in via the saved account.\n Please use your email and password or log in via a social network."));
    QCOMPARE(error.first().at(1).value<LoginError::Error>(), LoginError::Unused);
    // Leaves time for a stray login request to arrive before the count is taken.
    QTest::qWait(100);
    QCOMPARE(environment.backend().requests("POST", LoginPath).size(), 0);
}

void TestVantelLoginOAuthSession::savedAccount()
{
    AuthTestEnvironment environment;
    {
        // With an empty store the session starts with no login and no password, yet with
        // rememberMe on. The block ends this session before the account is written.
        VantelLoginOAuthSession session(AuthTestEnvironment::newRequester());
        QCOMPARE(session.login(), QString());
        QCOMPARE(session.password(), QString());
        QVERIFY(session.rememberMe());
    }
    environment.credentials().write({AuthTestEnvironment::accountTarget(), DemoLogin, DemoPassword});
    // Created after the record is written, since the session picks up the stored account without
    // being asked by the test.
    VantelLoginOAuthSession session(AuthTestEnvironment::newRequester());
    // The store works through a queue, so it has to be drained before the getters below can show
    // the account.
    QVERIFY(InMemoryCredentialStore::waitForQueue());
    QCOMPARE(session.login(), DemoLogin);
    QCOMPARE(session.password(), DemoPassword);
    // Logging out also deletes the stored record, so a later session has no account to pick up.
    session.logout();
    QVERIFY(!environment.credentials().contains(AuthTestEnvironment::accountTarget()));
}

// Each of the two test files brings its own main(), so they have to be built as separate programs.
QTEST_MAIN(TestVantelLoginOAuthSession)

#include "tst_vantelloginoauthsession.moc"
