// The session base: taking a JWT, choosing the login endpoint, and the login error codes.

#include "authtestenvironment.h"

#include "session/abstractsession.h"

#include "core/vapplication.h"
#include "logging/errorlogger.h"
#include "network/httpapirequester.h"
#include "settings/sdksettings.h"
#include "testutils.h"

#include <QtTest>

using VantelSDK::AbstractSession;
using VantelSDK::HttpApiRequester;
using VantelSDK::LoginError;
using ZivivodeTest::FakeReply;

namespace {

// Makes the protected JWT step callable and counts the calls of tryLogin(), so that tests can see
// whether checkLoginType() went on to the login.
class TestSession : public AbstractSession
{
    Q_OBJECT
public:
    TestSession() : AbstractSession(QSharedPointer<VantelSDK::IHttpApiRequester>(new VantelSDK::HttpApiRequester)) {}
    using AbstractSession::_processJWT;
    void tryLogin() override { ++tryLoginCalls; }
    int tryLoginCalls = 0;
};

// Reached through the application singleton, so values outlive a single session; a test that
// relies on an earlier value sets it first.
VantelSDK::SDKSettings *settings()
{
    return VantelSDK::VApplication::instance().settingsManager();
}

} // namespace

class TestAbstractSession : public QObject
{
    Q_OBJECT

private slots:
    void claimsAppliedInOrder();
    void merchantId_data();
    void merchantId();
    void refusedTokenIsNotKept_data();
    void refusedTokenIsNotKept();
    void sameTokenTwice();
    void emptyClaimLeavesItsTag();
    void loginType_data();
    void loginType();
    void loggedOutSessionIgnoresLateAnswers();
    void refreshWithoutRenewal();
    void loginErrorCodes_data();
    void loginErrorCodes();
};

// Feeds in one valid token and follows its claims to the places they end up in: signals, the
// session's own getters, the settings and the error logger's tags.
void TestAbstractSession::claimsAppliedInOrder()
{
    AuthTestEnvironment environment;
    TestSession session;
    QStringList order;
    // Returns a slot that takes any arguments, so one helper fits signals with different
    // signatures. `name` is captured by value because the parameter is gone by the time a signal
    // fires; `order` outlives the outer lambda and is captured by reference.
    const auto record = [&order](const char *name) {
        return [&order, name](auto...) { order << QLatin1String(name); };
    };
    connect(&session, &AbstractSession::jwtChanged, this, record("jwt"));
    connect(&session, &AbstractSession::loginChanged, this, record("login"));
    connect(&session, &AbstractSession::userIdChanged, this, record("userId"));
    connect(&session, &AbstractSession::userNameChanged, this, record("userName"));
    connect(&session, &AbstractSession::accessKeyChanged, this, record("accessKey"));
    connect(&session, &AbstractSession::merchantIdChanged, this, record("merchantId"));
    connect(&session, &AbstractSession::externalUserIdChanged, this, record("externalUserId"));
    connect(&session, &AbstractSession::refreshed, this, record("refreshed"));
    QSignalSpy refreshed(&session, &AbstractSession::refreshed);

    // The token gets this claim on top of its usual ones, as externalUserIdChanged is part of the
    // expected order.
    const QString jwt = AuthTestEnvironment::token({{QStringLiteral("external_account_id"), QStringLiteral("ext-9")}});
    QVERIFY(session._processJWT(jwt));

    // `refreshed` has to come last: a slot connected to it may then read any of the claims from
    // the session.
    QCOMPARE(order, (QStringList{"jwt", "login", "userId", "userName", "accessKey", "merchantId", "externalUserId", "refreshed"}));
    QCOMPARE(session.jwt(), jwt);
    QCOMPARE(session.login(), QStringLiteral("demo@example.test"));
    QCOMPARE(session.userId(), QStringLiteral("demo-user-1"));
    QCOMPARE(session.userName(), QStringLiteral("Demo Player"));
    QCOMPARE(session.accessKey(), QStringLiteral("demo-access-key-1"));
    QCOMPARE(session.merchantId(), QStringLiteral("1234567"));
    QCOMPARE(session.externalUserId(), QStringLiteral("ext-9"));
    // The plain base session announces the access token alone, with no refresh_token key.
    QCOMPARE(refreshed.first().first().toMap(), (QVariantMap{{QStringLiteral("access_token"), jwt}}));

    QCOMPARE(settings()->getJWT(), jwt);
    QCOMPARE(settings()->login(), QStringLiteral("demo@example.test"));
    QCOMPARE(settings()->userId(), QStringLiteral("demo-user-1"));
    QCOMPARE(settings()->userName(), QStringLiteral("Demo Player"));
    QCOMPARE(settings()->accessKey(), QStringLiteral("demo-access-key-1"));
    QCOMPARE(settings()->externalUserId(), QStringLiteral("ext-9"));
    // The tags use their own names: the user name is filed under "username" and the external id
    // under "external_account_id".
    const QMap<QString, QString> tags = VantelSDK::ErrorLogger::instance().additionalTags();
    QCOMPARE(tags.value(QStringLiteral("user_id")), QStringLiteral("demo-user-1"));
    QCOMPARE(tags.value(QStringLiteral("username")), QStringLiteral("Demo Player"));
    QCOMPARE(tags.value(QStringLiteral("external_account_id")), QStringLiteral("ext-9"));
}

// The claim is a JSON number, held as a double, while the session keeps it as text. The rows cover
// where that conversion can go wrong.
void TestAbstractSession::merchantId_data()
{
    QTest::addColumn<QJsonValue>("publisherId");
    QTest::addColumn<QString>("merchantId");
    QTest::newRow("small") << QJsonValue(42) << "42";
    QTest::newRow("six digits") << QJsonValue(123456) << "123456";
    // Not the exponent form "1.23457e+06".
    QTest::newRow("seven digits") << QJsonValue(1234567) << "1234567";
    // Still below 2^53, so the double holds it exactly and no digit may be lost.
    QTest::newRow("thirteen digits") << QJsonValue(qint64(9007199254740)) << "9007199254740";
    QTest::newRow("fraction") << QJsonValue(1.5) << "1.5";
    // Null gives "0" rather than an empty text.
    QTest::newRow("missing") << QJsonValue(QJsonValue::Null) << "0";
    // A string is not parsed, even when it holds digits: "77" gives "0", not "77".
    QTest::newRow("text") << QJsonValue(QStringLiteral("77")) << "0";
}

void TestAbstractSession::merchantId()
{
    QFETCH(QJsonValue, publisherId);
    QFETCH(QString, merchantId);
    AuthTestEnvironment environment;
    TestSession session;
    QVERIFY(session._processJWT(AuthTestEnvironment::token({{QStringLiteral("publisher_id"), publisherId}})));
    QCOMPARE(session.merchantId(), merchantId);
}

// Tokens that must be turned down: text that is no token, and tokens whose project id isn't the
// expected string.
void TestAbstractSession::refusedTokenIsNotKept_data()
{
    QTest::addColumn<QString>("jwt");
    QTest::newRow("not a token") << QStringLiteral("garbage");
    QTest::newRow("empty") << QString();
    QTest::newRow("another login project")
        << AuthTestEnvironment::token({{QStringLiteral("vantel_login_project_id"), QStringLiteral("other")}});
    // The project id has to be a JSON string; a number is refused whatever its value.
    QTest::newRow("project id as a number") << AuthTestEnvironment::token({{QStringLiteral("vantel_login_project_id"), 1001}});
    // A default QJsonValue is null, so the claim has no usable value.
    QTest::newRow("no project id") << AuthTestEnvironment::token({{QStringLiteral("vantel_login_project_id"), QJsonValue()}});
}

void TestAbstractSession::refusedTokenIsNotKept()
{
    QFETCH(QString, jwt);
    AuthTestEnvironment environment;
    // Planted so that the test can tell an untouched setting from one cleared by the refusal.
    settings()->setJWT(QStringLiteral("earlier"));
    TestSession session;
    QSignalSpy refreshed(&session, &AbstractSession::refreshed);
    QSignalSpy jwtChanged(&session, &AbstractSession::jwtChanged);
    // The refusal is reported by the return value alone; the signals checked below stay silent.
    QVERIFY(!session._processJWT(jwt));
    QCOMPARE(session.jwt(), QString());
    QCOMPARE(session.accessKey(), QString());
    // A bad token must not cost the user the one stored before it.
    QCOMPARE(settings()->getJWT(), QStringLiteral("earlier"));
    QCOMPARE(refreshed.count(), 0);
    QCOMPARE(jwtChanged.count(), 0);
}

// Taking the same token again is a success, not a no-op: listeners to `refreshed` hear of both
// calls.
void TestAbstractSession::sameTokenTwice()
{
    AuthTestEnvironment environment;
    TestSession session;
    QSignalSpy jwtChanged(&session, &AbstractSession::jwtChanged);
    QSignalSpy userNameChanged(&session, &AbstractSession::userNameChanged);
    QSignalSpy refreshed(&session, &AbstractSession::refreshed);
    const QString jwt = AuthTestEnvironment::token();
    QVERIFY(session._processJWT(jwt));
    QVERIFY(session._processJWT(jwt));
    // jwtChanged fires only when the value differs, while userNameChanged and `refreshed` fire for
    // each accepted token. Code that must react to each renewal can't rely on jwtChanged.
    QCOMPARE(jwtChanged.count(), 1);
    QCOMPARE(userNameChanged.count(), 2);
    QCOMPARE(refreshed.count(), 2);
}

// An empty claim must not overwrite a tag, and tags the session knows nothing of must survive.
void TestAbstractSession::emptyClaimLeavesItsTag()
{
    AuthTestEnvironment environment;
    VantelSDK::ErrorLogger &reporter = VantelSDK::ErrorLogger::instance();
    // The logger is a singleton shared with the other tests, so the starting tags are set here
    // explicitly.
    reporter.setAdditionalTags({{QStringLiteral("user_id"), QStringLiteral("earlier-user")}, {QStringLiteral("application"), QStringLiteral("app")}});
    TestSession session;
    // Only the user id is empty; the other claims keep their usual values and are still applied.
    QVERIFY(session._processJWT(AuthTestEnvironment::token({{QStringLiteral("sub"), QString()}})));
    const QMap<QString, QString> tags = reporter.additionalTags();
    QCOMPARE(tags.value(QStringLiteral("user_id")), QStringLiteral("earlier-user"));
    QCOMPARE(tags.value(QStringLiteral("username")), QStringLiteral("Demo Player"));
    // The session adds its tags to the existing ones instead of replacing the set.
    QCOMPARE(tags.value(QStringLiteral("application")), QStringLiteral("app"));
    // A claim the token doesn't carry gets no tag at all, not an empty one.
    QVERIFY(!tags.contains(QStringLiteral("external_account_id")));
}

// A login type of 2 means the answer asked for the proxy login, 1 that it didn't, and 0 that no
// type was chosen. An error code of -1 marks rows that expect no error.
void TestAbstractSession::loginType_data()
{
    QTest::addColumn<FakeReply>("answer");
    QTest::addColumn<int>("loginType");
    QTest::addColumn<int>("tryLoginCalls");
    QTest::addColumn<QString>("errorText");
    QTest::addColumn<int>("errorCode");
    // The wait for the answer's first byte; 0 leaves the session's own.
    QTest::addColumn<int>("answerWaitMs");
    QTest::newRow("proxy") << FakeReply::json(R"({"proxyLogin":true})") << 2 << 1 << QString() << -1 << 0;
    QTest::newRow("plain") << FakeReply::json(R"({"proxyLogin":false})") << 1 << 1 << QString() << -1 << 0;
    // An answer without the flag, or one that isn't JSON at all, counts as the plain login and
    // does not stop the sign-in.
    QTest::newRow("neither") << FakeReply::json("{}") << 1 << 1 << QString() << -1 << 0;
    QTest::newRow("not JSON") << FakeReply::ok("<html>") << 1 << 1 << QString() << -1 << 0;
    // The service's own description is appended to a fixed text, and its code is translated:
    // "003-021" becomes AuthDisabledForthisLogin.
    QTest::newRow("error object") << FakeReply::json(R"({"error":{"code":"003-021","description":"off"}})") << 0 << 0
                                  << QStringLiteral("loading widget settings failed off") << int(LoginError::AuthDisabledForthisLogin) << 0;
    // A failed request gives one fixed text and UnknownError, whether the server answered 500,
    // dropped the connection or stayed silent.
    QTest::newRow("server failure") << FakeReply::withStatus(500) << 0 << 0 << QStringLiteral("Failed load Vantel Login settings")
                                    << int(LoginError::UnknownError) << 0;
    QTest::newRow("connection dropped") << FakeReply::dropConnection() << 0 << 0
                                        << QStringLiteral("Failed load Vantel Login settings") << int(LoginError::UnknownError) << 0;
    // Taken and never answered: the same failure once the answer wait is over, before the
    // request's transfer time-out.
    QTest::newRow("never answered") << FakeReply::noAnswer() << 0 << 0 << QStringLiteral("Failed load Vantel Login settings")
                                    << int(LoginError::UnknownError) << 100;
}

// Asks for the widget settings once and checks that the session either goes on to tryLogin() or
// reports an error, not both.
void TestAbstractSession::loginType()
{
    QFETCH(FakeReply, answer);
    QFETCH(int, loginType);
    QFETCH(int, tryLoginCalls);
    QFETCH(QString, errorText);
    QFETCH(int, errorCode);
    QFETCH(int, answerWaitMs);
    AuthTestEnvironment environment;
    environment.backend().expect("GET", QStringLiteral("/api/widget/settings"), answer);
    AbstractSession::setWidgetSettingsAnswerTimeout(answerWaitMs);
    // The time-out is static and would carry over into later sessions. The guard resets it even
    // when a failed check returns from the function early.
    const auto restore = qScopeGuard([] { AbstractSession::setWidgetSettingsAnswerTimeout(0); });
    TestSession session;
    QSignalSpy error(&session, &AbstractSession::error);
    // Started before the request, so that it measures at least the time the request has taken.
    const ZivivodeTest::ParallelWait transferTimeout(HttpApiRequester::kDefaultTransferTimeoutMs);
    session.checkLoginType();
    // Either outcome ends the wait; the checks below then tell which one it was.
    QTRY_VERIFY(session.tryLoginCalls + error.count() > 0);
    // The result has to come before the default transfer time-out is over. This matters most for
    // the unanswered row, where only the 100 ms answer wait may end the request.
    QVERIFY(transferTimeout.pending());
    QCOMPARE(session.loginType(), loginType);
    QCOMPARE(session.tryLoginCalls, tryLoginCalls);
    // Only a login service that could not be reached says so (an answer with an error reached it).
    QCOMPARE(session.loginSettingsFailed(), errorText == QLatin1String("Failed load Vantel Login settings"));
    if (errorCode < 0) {
        QCOMPARE(error.count(), 0);
    } else {
        QCOMPARE(error.count(), 1);
        QCOMPARE(error.first().at(0).toString(), errorText);
        QCOMPARE(error.first().at(1).value<LoginError::Error>(), LoginError::Error(errorCode));
    }
    const ZivivodeTest::FakeRequest request = environment.backend().requests("GET", QStringLiteral("/api/widget/settings")).constFirst();
    QCOMPARE(request.queryItems().queryItemValue(QStringLiteral("projectId")), QStringLiteral("demo-login"));
    // Read fully decoded, because the callback address is itself a URL and travels escaped inside
    // the query.
    QCOMPARE(request.queryItems().queryItemValue(QStringLiteral("login_url"), QUrl::FullyDecoded), environment.callbackUrl());
}

// A logout while the settings request is under way must keep its answer from starting a login or
// reporting an error.
void TestAbstractSession::loggedOutSessionIgnoresLateAnswers()
{
    AuthTestEnvironment environment;
    // The delay makes sure that logout() below runs before the answer arrives.
    environment.backend().expect("GET", QStringLiteral("/api/widget/settings"), FakeReply::json("{}").delayed(300));
    TestSession session;
    QSignalSpy error(&session, &AbstractSession::error);
    session.checkLoginType();
    session.logout();
    // Without a request that really reached the backend, the zero counts below would prove
    // nothing.
    QVERIFY(environment.backend().waitForRequests(1));
    // Well beyond the 300 ms delay, so a late answer would have been handled by now.
    QTest::qWait(800);
    QCOMPARE(session.tryLoginCalls, 0);
    QCOMPARE(error.count(), 0);
}

// A session type that can't renew its token answers refresh() with a time-out error. The error is
// emitted within the call, so no event loop has to run before the count is checked.
void TestAbstractSession::refreshWithoutRenewal()
{
    TestSession session;
    QVERIFY(!session.isRefreshable());
    QSignalSpy error(&session, &AbstractSession::error);
    session.refresh();
    QCOMPARE(error.count(), 1);
    QCOMPARE(error.first().at(0).toString(), QStringLiteral("Session timeout. Please, login again."));
    QCOMPARE(error.first().at(1).value<LoginError::Error>(), LoginError::SessionTimeout);
}

// Pairs codes as the login service sends them with the SDK's error values.
void TestAbstractSession::loginErrorCodes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<LoginError::Error>("error");
    QTest::newRow("empty") << QString() << LoginError::NoError;
    QTest::newRow("captcha") << "010-007" << LoginError::IncorrectCaptcha;
    QTest::newRow("wrong password") << "003-001" << LoginError::WrongUsernameOrPassword;
    QTest::newRow("not confirmed") << "003-007" << LoginError::EmailNotConfirmed;
    QTest::newRow("disabled") << "003-021" << LoginError::AuthDisabledForthisLogin;
    QTest::newRow("banned") << "002-040" << LoginError::UserBanned;
    // One digit short of known codes such as "003-001": a code has to match as a whole, not by its
    // beginning.
    QTest::newRow("unknown") << "003-00" << LoginError::UnknownError;
}

void TestAbstractSession::loginErrorCodes()
{
    QFETCH(QString, code);
    QFETCH(LoginError::Error, error);
    QCOMPARE(LoginError::QStringToLoginError(code), error);
    // A default-constructed error is Unused, which is distinct from NoError. This check and the
    // next don't depend on the row.
    QCOMPARE(LoginError().code(), LoginError::Unused);
    // Pins the number itself, so a value inserted ahead of it in the enumeration is noticed here.
    QCOMPARE(int(LoginError::Unused), 17);
}

// Runs on a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestAbstractSession)

#include "tst_abstractsession.moc"
