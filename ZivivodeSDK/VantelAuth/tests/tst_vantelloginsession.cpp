// The own login session against the demo login API: answers, endpoints, the saved account.

#include "authtestenvironment.h"

#include "session/vantelloginsession.h"

#include "demoauth.h"

#include "logcapture.h"

#include "core/vapplication.h"
#include "network/httpapirequester.h"
#include "settings/sdksettings.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QtTest>

#include "urlcatcher.h"

using VantelSDK::LoginError;
using VantelSDK::VantelLoginSession;
using ZivivodeTest::FakeReply;

namespace {

const QString Login = QStringLiteral("player@example.test");
const QString Password = QStringLiteral("S3cret-p\u00e4ss");

VantelSDK::SDKSettings *settings()
{
    return VantelSDK::VApplication::instance().settingsManager();
}

// A new client for each session, so nothing set on one session's client carries over to the next
// row.
QSharedPointer<VantelSDK::IHttpApiRequester> newRequester()
{
    return QSharedPointer<VantelSDK::IHttpApiRequester>(new VantelSDK::HttpApiRequester);
}

QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Builds {"error":{"description":...}} and adds "code" unless `code` is null. QString() leaves the
// member out, as the row "400 error without a code" needs; an empty but non-null string would
// still be sent as "code":"".
QJsonObject errorObject(const QString &code, const QString &description)
{
    QJsonObject error{{QStringLiteral("description"), description}};
    if (!code.isNull())
        error.insert(QStringLiteral("code"), code);
    return QJsonObject{{QStringLiteral("error"), error}};
}

// The outcome of one login.
struct Outcome
{
    bool finished = false;
    QString errorText;
    // Stays -1 when no error signal came, the value the data rows call `none`.
    int errorCode = -1;
    QString privacyUrl;
};

// Starts the login and turns the signals that follow into an Outcome. The spies exist before
// checkLoginType() runs, so a signal emitted inside that call is counted too. If nothing comes
// within EventTimeout, the defaults are returned and the caller's comparisons decide whether that
// is a failure.
Outcome waitForOutcome(VantelLoginSession &session)
{
    Outcome outcome;
    QSignalSpy finished(&session, &VantelSDK::AbstractSession::loginFinished);
    QSignalSpy error(&session, &VantelSDK::AbstractSession::error);
    QSignalSpy privacy(&session, &VantelLoginSession::privatePolicyIsNeeded);
    session.checkLoginType();
    QElapsedTimer clock;
    clock.start();
    // qWait() keeps the event loop running; a plain sleep would hold back the network replies this
    // loop waits for.
    while (finished.count() + error.count() + privacy.count() == 0 && clock.elapsed() < ZivivodeTest::EventTimeout)
        QTest::qWait(10);
    QTest::qWait(50); // anything that follows at once
    // Exactly one loginFinished counts: a second one within the extra 50 ms makes the count 2 and
    // `finished` false.
    outcome.finished = finished.count() == 1;
    if (!error.isEmpty()) {
        outcome.errorText = error.first().at(0).toString();
        // As an int the error can be compared with -1, which is no value the rows take from
        // LoginError.
        outcome.errorCode = int(error.first().at(1).value<LoginError::Error>());
    }
    if (!privacy.isEmpty())
        outcome.privacyUrl = privacy.first().first().toString();
    return outcome;
}

} // namespace

// Qt Test calls the private slots itself: initTestCase() once, init() before every data row, and a
// _data() slot ahead of the test it feeds. Each test builds its own AuthTestEnvironment and
// session; the URL catcher is the member they share.
class TestVantelLoginSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Pages the session opens through QDesktopServices land in m_browser.urls instead of a
        // real browser. "file" is caught too, so that the row "address not on the web" can show
        // that nothing was opened.
        for (const char *scheme : {"http", "https", "file", "mailto"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), &m_browser, "open");
    }

    // Without this, the URL count checked in loginAnswers() would include pages opened by earlier
    // rows.
    void init() { m_browser.urls.clear(); }

    void loginAnswers_data();
    void loginAnswers();
    void endpointFollowsWidgetSettings_data();
    void endpointFollowsWidgetSettings();
    void savedAccount_data();
    void savedAccount();
    void logoutRemovesSavedAccount();

private:
    ZivivodeTest::UrlCatcher m_browser;
};

// One row is one answer of the login endpoint together with the state expected afterwards. A new
// row must fill all nine columns in the order declared here.
void TestVantelLoginSession::loginAnswers_data()
{
    QTest::addColumn<FakeReply>("reply");
    QTest::addColumn<bool>("rememberMe");
    QTest::addColumn<bool>("finished");
    QTest::addColumn<int>("errorCode");
    // May hold the words PORT and CALLBACK, which loginAnswers() replaces, since the backend's
    // port is known only once the environment exists.
    QTest::addColumn<QString>("errorText");
    // The tracked event to wait for; empty means that neither the success nor the failure event
    // may appear.
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("savedLogin"); // the saved account's login afterwards; "" for none
    QTest::addColumn<bool>("privacyPolicy");
    // Whether the session still holds a JWT afterwards. This is separate from `finished`: in the
    // policy rows the login does not finish, yet the token stays.
    QTest::addColumn<bool>("tokenKept");

    const QString callback = QStringLiteral("http://127.0.0.1:1/callback?token=");
    const auto loginUrl = [&callback](const QString &token) { return json({{QStringLiteral("login_url"), callback + token}}); };
    const QString good = AuthTestEnvironment::token();
    // QJsonValue() is a JSON null, so this token has no usable access key; the rows using it on a
    // web address expect the policy page.
    const QString noAccessKey = AuthTestEnvironment::token({{QStringLiteral("vantel_login_access_key"), QJsonValue()}});
    const QString otherProject = AuthTestEnvironment::token({{QStringLiteral("vantel_login_project_id"), QStringLiteral("other")}});
    const QString incorrect = QStringLiteral("Login or password is incorrect");
    const QString unexpected = QStringLiteral("Unexpected answer from the login service");
    const QString failed = QStringLiteral("LoginPassAuthFailed");
    // The account loginAnswers() stores before the login. A row that expects it back says that an
    // unfinished login leaves the saved account alone.
    const QString earlier = QStringLiteral("earlier@example.test");
    const int none = -1;

    QTest::newRow("signed in, remembered") << FakeReply::json(loginUrl(good)) << true << true << none << QString()
                                           << "LoginPassAuthSuccessed" << Login << false << true;
    // The password is kept only when the user asks for it; an earlier one goes.
    QTest::newRow("signed in, not remembered") << FakeReply::json(loginUrl(good)) << false << true << none << QString()
                                               << "LoginPassAuthSuccessed" << QString() << false << true;
    // A 401 shows the fixed "incorrect" text and not the server's "bad".
    QTest::newRow("401 with a code") << FakeReply::json(json(errorObject("003-001", "bad")), 401) << true << false
                                     << int(LoginError::WrongUsernameOrPassword) << incorrect << failed << earlier << false << false;
    // Never the success code for a refusal.
    QTest::newRow("401 without a body") << FakeReply::withStatus(401) << true << false << int(LoginError::WrongUsernameOrPassword)
                                        << incorrect << failed << earlier << false << false;
    // The code in the body picks the error, here UserBanned, while the text stays the fixed one
    // for a 401. With status 400, as in the next row, the server's description is shown.
    QTest::newRow("401 naming a ban") << FakeReply::json(json(errorObject("002-040", "banned")), 401) << true << false
                                      << int(LoginError::UserBanned) << incorrect << failed << earlier << false << false;
    QTest::newRow("400 banned") << FakeReply::json(json(errorObject("002-040", "User banned")), 400) << true << false
                                << int(LoginError::UserBanned) << "User banned" << failed << earlier << false << false;
    // The one refusal in this table that expects no failure event.
    QTest::newRow("400 captcha") << FakeReply::json(json(errorObject("010-007", "Invalid captcha")), 400) << true << false
                                 << int(LoginError::IncorrectCaptcha) << "Invalid captcha" << QString() << earlier << false << false;
    QTest::newRow("400 error without a code") << FakeReply::json(json(errorObject(QString(), "Nope")), 400) << true << false
                                              << int(LoginError::UnknownError) << "Nope" << failed << earlier << false << false;
    // No error object in the body, so the text is Qt's own message for the failed reply, including
    // the request address.
    QTest::newRow("500 without an error") << FakeReply::withStatus(500, "oops") << true << false << int(LoginError::UnknownError)
                                          << "Error transferring http://127.0.0.1:PORT/api/login?projectId=demo-login&login_url=CALLBACK - server replied: Internal Server Error"
                                          << failed << earlier << false << false;
    // "Connection closed" is a marker here: loginAnswers() then asks just for a non-empty text.
    QTest::newRow("connection dropped") << FakeReply::dropConnection() << true << false << int(LoginError::UnknownError)
                                        << "Connection closed" << failed << earlier << false << false;
    // An error inside a 200 still fails the login; its description follows the prefix "loading
    // login_url failed ".
    QTest::newRow("200 with an error") << FakeReply::json(json(errorObject("003-007", "not confirmed"))) << true << false
                                       << int(LoginError::EmailNotConfirmed) << "loading login_url failed not confirmed" << failed
                                       << earlier << false << false;
    // The login would wait for ever.
    QTest::newRow("200 with neither") << FakeReply::json("{}") << true << false << int(LoginError::UnknownError) << unexpected
                                      << failed << earlier << false << false;
    QTest::newRow("200 not JSON") << FakeReply::ok("<html></html>") << true << false << int(LoginError::UnknownError) << unexpected
                                  << failed << earlier << false << false;
    // Both members in one reply: a login_url whose token signs in wins, and the error is ignored.
    QJsonObject both = errorObject("003-001", "ignored");
    both.insert(QStringLiteral("login_url"), callback + good);
    QTest::newRow("200 with both, signed in") << FakeReply::json(json(both)) << true << true << none << QString()
                                              << "LoginPassAuthSuccessed" << Login << false << true;
    // With a policy address instead, both take effect: the page opens, and the error is reported
    // with its description "ignored" at the end of the text.
    both.insert(QStringLiteral("login_url"), QStringLiteral("https://login.example/policy?token=") + noAccessKey);
    QTest::newRow("200 with both, policy") << FakeReply::json(json(both)) << true << false << int(LoginError::WrongUsernameOrPassword)
                                           << "loading login_url failed ignored" << failed << earlier << true << true;
    QTest::newRow("policy to accept") << FakeReply::json(loginUrl(noAccessKey)) << true << false << none << QString() << QString()
                                      << earlier << true << true;
    // Refused: not kept, not a bearer; the address is a policy page to the session.
    QTest::newRow("token of another project") << FakeReply::json(loginUrl(otherProject)) << true << false << none << QString()
                                              << QString() << earlier << true << false;
    // The scheme decides here: a file address is not opened and the login fails, although its
    // token stays in the session.
    QTest::newRow("address not on the web")
        << FakeReply::json(json({{QStringLiteral("login_url"), QStringLiteral("file:///etc/passwd?token=") + noAccessKey}}))
        << true << false << int(LoginError::UnknownError) << unexpected << failed << earlier << false << true;
}

// Runs one row: seeds the environment, logs in, then checks the signals, the opened page, the
// token, the saved account, the remember-me setting, the tracked event and the log.
void TestVantelLoginSession::loginAnswers()
{
    QFETCH(FakeReply, reply);
    QFETCH(bool, rememberMe);
    QFETCH(bool, finished);
    QFETCH(int, errorCode);
    QFETCH(QString, errorText);
    QFETCH(QString, event);
    QFETCH(QString, savedLogin);
    QFETCH(bool, privacyPolicy);
    QFETCH(bool, tokenKept);

    AuthTestEnvironment environment;
    // An account from an earlier login, so that replacing, removing and keeping it can be told
    // apart afterwards.
    environment.credentials().write({AuthTestEnvironment::accountTarget(), QStringLiteral("earlier@example.test"), QStringLiteral("old")});
    // Starts from the opposite value so that a change shows. With rememberMe true the setting
    // begins as false: a finished login must turn it to true, a failed one must leave it false.
    settings()->setRememberMe(!rememberMe);
    environment.backend().expect("POST", QStringLiteral("/api/login"), reply);
    // Has to start before the session is created, otherwise lines logged by its constructor would
    // escape the checks at the end.
    ZivivodeTest::LogCapture log;

    // IgnoreSavedAccount keeps the seeded account out of the session, so the login and password
    // come from the setters below.
    VantelLoginSession session(newRequester(), nullptr, VantelLoginSession::IgnoreSavedAccount);
    session.setLogin(Login);
    session.setPassword(Password);
    session.setRememberMe(rememberMe);
    const Outcome outcome = waitForOutcome(session);

    QCOMPARE(outcome.finished, finished);
    QCOMPARE(outcome.errorCode, errorCode);
    QString expectedText = errorText;
    expectedText.replace(QStringLiteral("PORT"), QString::number(environment.backend().port()));
    // ':' and '/' are excluded from the encoding because they appear unencoded in the query part
    // of Qt's message.
    expectedText.replace(QStringLiteral("CALLBACK"), QString::fromLatin1(QUrl::toPercentEncoding(environment.callbackUrl(), ":/")));
    if (!expectedText.startsWith(QLatin1String("Connection closed")))
        QCOMPARE(outcome.errorText, expectedText);
    else
        QVERIFY(!outcome.errorText.isEmpty());
    QCOMPARE(!outcome.privacyUrl.isEmpty(), privacyPolicy);
    QCOMPARE(m_browser.urls.size(), privacyPolicy ? 1 : 0);
    if (privacyPolicy)
        QCOMPARE(m_browser.urls.first().toString(QUrl::FullyEncoded), outcome.privacyUrl);
    QCOMPARE(!session.jwt().isEmpty(), tokenKept);
    // A token that is not kept must be missing from the settings as well, not just from the
    // session.
    if (!tokenKept)
        QCOMPARE(settings()->getJWT(), QString());

    const VantelSDK::CredentialRecord saved = environment.credentials().record(AuthTestEnvironment::accountTarget());
    // For "signed in, not remembered" the expected name is empty, which means that the earlier
    // account was removed.
    QCOMPARE(saved.userName, savedLogin);
    if (savedLogin == Login)
        QCOMPARE(saved.secret, Password);
    if (finished)
        QCOMPARE(settings()->rememberMe(), rememberMe);
    else
        QCOMPARE(settings()->rememberMe(), !rememberMe);

    // Absence can't be polled for, so this waits a fixed 300 ms for a late event before checking
    // that none came.
    if (event.isEmpty()) {
        QTest::qWait(300);
        QVERIFY(!environment.trackedEvents().contains(QStringLiteral("LoginPassAuthSuccessed")));
        QVERIFY(!environment.trackedEvents().contains(QStringLiteral("LoginPassAuthFailed")));
    } else {
        // The event may reach the backend after the login has ended, hence the polling check.
        QTRY_VERIFY(environment.trackedEvents().contains(event));
    }

    // Nothing secret in the log: not the password, not a token.
    const QStringList lines = log.lines();
    for (const QString &line : lines) {
        QVERIFY2(!line.contains(Password), qPrintable(line));
        // A JWT starts with "eyJ", the Base64 form of the opening {" of its JSON header.
        QVERIFY2(!line.contains(QLatin1String("eyJ")), qPrintable(line));
        // Lets "token=" pass when a '*' follows, the sign of a masked value, or when the line ends
        // there.
        QVERIFY2(!line.contains(QRegularExpression(QStringLiteral("token=[^*]"))), qPrintable(line));
    }
}

void TestVantelLoginSession::endpointFollowsWidgetSettings_data()
{
    QTest::addColumn<QByteArray>("widgetSettings");
    QTest::addColumn<QString>("path");
    QTest::newRow("plain") << QByteArray(R"({"proxyLogin":false})") << "/api/login";
    // A missing proxyLogin has to act like false.
    QTest::newRow("no choice") << QByteArray("{}") << "/api/login";
    QTest::newRow("proxy") << QByteArray(R"({"proxyLogin":true})") << "/api/proxy/login";
}

void TestVantelLoginSession::endpointFollowsWidgetSettings()
{
    QFETCH(QByteArray, widgetSettings);
    QFETCH(QString, path);
    AuthTestEnvironment environment;
    // Registered before the session is made, so the answer is ready whenever the session asks for
    // the widget settings.
    environment.backend().expect("GET", QStringLiteral("/api/widget/settings"), FakeReply::json(widgetSettings));
    VantelLoginSession session(newRequester(), nullptr, VantelLoginSession::IgnoreSavedAccount);
    // No login reply is scripted in this test; the demo account is the one the backend is expected
    // to accept by itself.
    session.setLogin(QLatin1String(ZivivodeTest::DemoAuth::Login));
    session.setPassword(QLatin1String(ZivivodeTest::DemoAuth::Password));
    session.setRememberMe(false);
    QVERIFY(waitForOutcome(session).finished);

    const QList<ZivivodeTest::FakeRequest> logins = environment.backend().requests("POST", path);
    QCOMPARE(logins.size(), 1);
    const ZivivodeTest::FakeRequest &request = logins.first();
    QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
    QCOMPARE(request.queryItems().queryItemValue(QStringLiteral("projectId")), QStringLiteral("demo-login"));
    // FullyDecoded undoes the percent-encoding, so the value can be compared with the plain
    // callback address.
    QCOMPARE(request.queryItems().queryItemValue(QStringLiteral("login_url"), QUrl::FullyDecoded), environment.callbackUrl());
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    QCOMPARE(body.value(QStringLiteral("username")).toString(), QLatin1String(ZivivodeTest::DemoAuth::Login));
    QCOMPARE(body.value(QStringLiteral("password")).toString(), QLatin1String(ZivivodeTest::DemoAuth::Password));
    // Compared as a QJsonValue because toBool() would also give false for a missing member.
    QCOMPARE(body.value(QStringLiteral("remember_me")), QJsonValue(false));
    QVERIFY(request.body.contains('\n')); // indented
    // The other endpoint must stay untouched: for the row "proxy" this counts the posts to
    // /api/login.
    QCOMPARE(environment.backend().requests("POST", path == "/api/login" ? "/api/proxy/login" : "/api/login").size(), 0);
}

void TestVantelLoginSession::savedAccount_data()
{
    QTest::addColumn<QString>("savedLogin");
    QTest::addColumn<QString>("savedPassword");
    QTest::addColumn<bool>("signsIn");
    QTest::newRow("saved account") << QStringLiteral("demo@example.test") << QStringLiteral("zivivode-demo") << true;
    QTest::newRow("no saved account") << QString() << QString() << false;
    // The name alone is still loaded into the session, but it is not enough to sign in.
    QTest::newRow("saved without a password") << QStringLiteral("demo@example.test") << QString() << false;
}

void TestVantelLoginSession::savedAccount()
{
    QFETCH(QString, savedLogin);
    QFETCH(QString, savedPassword);
    QFETCH(bool, signsIn);
    AuthTestEnvironment environment;
    // The account must be in the store before the session is constructed, since construction is
    // what triggers loading it.
    if (!savedLogin.isEmpty())
        environment.credentials().write({AuthTestEnvironment::accountTarget(), savedLogin, savedPassword});

    VantelLoginSession session(newRequester());
    // The store works through a queue; the getters below are meaningful once it has drained.
    QVERIFY(InMemoryCredentialStore::waitForQueue());
    QCOMPARE(session.login(), savedLogin);
    QCOMPARE(session.password(), savedPassword);
    // Holds in all three rows, even with no account saved.
    QCOMPARE(session.rememberMe(), true);
    const Outcome outcome = waitForOutcome(session);
    QCOMPARE(outcome.finished, signsIn);
    // Without a complete saved account the login must fail locally, with no request sent.
    QCOMPARE(environment.backend().requests("POST", QStringLiteral("/api/login")).size(), signsIn ? 1 : 0);
    if (!signsIn) {
        QCOMPARE(outcome.errorCode, int(LoginError::FailedAuthViaSavedAccount));
        QCOMPARE(outcome.errorText, QStringLiteral("Could not log in via the saved account.\n Please use your email andpassword or log in via a social network."));
    }
}

// Neither a login nor the loading of the saved account is awaited before logout(); the record must
// be gone all the same, and right after the call.
void TestVantelLoginSession::logoutRemovesSavedAccount()
{
    AuthTestEnvironment environment;
    environment.credentials().write({AuthTestEnvironment::accountTarget(), Login, Password});
    VantelLoginSession session(newRequester());
    session.logout();
    QVERIFY(!environment.credentials().contains(AuthTestEnvironment::accountTarget()));
}

// The Q_OBJECT class is declared in this .cpp, so the .moc include below supplies its meta-object
// code; without it the program does not link.
QTEST_MAIN(TestVantelLoginSession)

#include "tst_vantelloginsession.moc"
