// Checking a JWT at the login API (both forms), the JWT login, and the validator of one-time
// password tokens.

#include "authtestenvironment.h"
#include "testutils.h"

#include "session/jwtloginsession.h"
#include "validation/jwtchecker.h"
#include "validation/vantelloginjwtvalidator.h"

#include <QJsonDocument>
#include "testjwt.h"

#include <QtTest>

using VantelSDK::AbstractSession;
using VantelSDK::JwtLoginSession;
using VantelSDK::JWTchecker;
using VantelSDK::LoginError;
using VantelSDK::VantelLoginJwtValidator;
using ZivivodeTest::FakeReply;

namespace {

const QString ValidatePath = QStringLiteral("/api/token/validate");
const QString AttributesPath = QStringLiteral("/api/attributes/users/me/get");

} // namespace

// Three users of the login API against the fake backend: the checker called directly, the session
// that logs in through it, and a separate validator that tries the token as a bearer on an
// endpoint.
class TestJwtValidation : public QObject
{
    Q_OBJECT

private slots:
    void checkerForms_data();
    void checkerForms();
    void synchronousCheckIsBounded();
    void jwtLogin_data();
    void jwtLogin();
    void validator_data();
    void validator();
};

void TestJwtValidation::checkerForms_data()
{
    QTest::addColumn<FakeReply>("reply");
    QTest::addColumn<bool>("synchronous");
    QTest::addColumn<bool>("asynchronous");
    QTest::newRow("204") << FakeReply::withStatus(204) << true << true;
    // Any success counts for the waiting form; only "No Content" for the other.
    QTest::newRow("200") << FakeReply::json("{}") << true << false;
    QTest::newRow("401") << FakeReply::withStatus(401) << false << false;
    // A dropped connection has to end as not valid in both forms; the asynchronous one still emits
    // its signal.
    QTest::newRow("no answer") << FakeReply::dropConnection() << false << false;
}

void TestJwtValidation::checkerForms()
{
    QFETCH(FakeReply, reply);
    QFETCH(bool, synchronous);
    QFETCH(bool, asynchronous);
    AuthTestEnvironment environment;
    // This one scripted reply serves both calls below.
    environment.backend().expect("POST", ValidatePath, reply);
    JWTchecker checker;
    QCOMPARE(checker.validateJWT(QStringLiteral("the-jwt")), synchronous);
    // Created after the synchronous call, so it sees nothing but the asynchronous answer.
    QSignalSpy validated(&checker, &JWTchecker::jwtValidated);
    checker.validateJWTAsync(QStringLiteral("the-jwt"));
    QVERIFY(validated.wait(ZivivodeTest::EventTimeout));
    QCOMPARE(validated.first().first().toBool(), asynchronous);

    for (const ZivivodeTest::FakeRequest &request : environment.backend().requests("POST", ValidatePath)) {
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        // Compared as parsed JSON, so spacing in the body does not matter.
        QCOMPARE(QJsonDocument::fromJson(request.body).object(), (QJsonObject{{"token", "the-jwt"}}));
    }
}

void TestJwtValidation::synchronousCheckIsBounded()
{
    AuthTestEnvironment environment;
    // The request stays open without a reply, so the call can return only through its time-out.
    environment.backend().expect("POST", ValidatePath, FakeReply::noAnswer());
    JWTchecker checker;
    QCOMPARE(checker.syncTimeout(), 15000);
    checker.setSyncTimeout(300);
    // The time-out set here ends the check, not the default one: before a time-out of the
    // default's length on the same thread has fired.
    const ZivivodeTest::LoopTimeout defaultWait(15000);
    // Running out of time counts as not valid, just like a refusal.
    QVERIFY(!checker.validateJWT(QStringLiteral("the-jwt")));
    QVERIFY(defaultWait.pending());
}

// The forged token is signed with another secret. The one of another login project comes from the
// same source as the good token and differs in its project claim, so a good signature alone is not
// enough.
void TestJwtValidation::jwtLogin_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<bool>("finished");
    QTest::newRow("token of the login API") << AuthTestEnvironment::token() << true;
    QTest::newRow("refused by the login API") << ZivivodeTest::mintJwt(QJsonObject(), "forged") << false;
    QTest::newRow("another login project") << AuthTestEnvironment::token({{"vantel_login_project_id", "other"}}) << false;
    QTest::newRow("empty") << QString() << false;
}

void TestJwtValidation::jwtLogin()
{
    QFETCH(QString, token);
    QFETCH(bool, finished);
    AuthTestEnvironment environment;
    JwtLoginSession session(AuthTestEnvironment::newRequester());
    QVERIFY(!session.isRefreshable());
    QSignalSpy finishedSpy(&session, &AbstractSession::loginFinished);
    QSignalSpy error(&session, &AbstractSession::error);
    QSignalSpy refreshed(&session, &AbstractSession::refreshed);
    session.setJwtToken(token);
    session.tryLogin();
    // Waits for whichever signal comes first; the checks below tell which one it was.
    QTRY_COMPARE_WITH_TIMEOUT(finishedSpy.count() + error.count(), 1, ZivivodeTest::EventTimeout);
    QCOMPARE(finishedSpy.count(), finished ? 1 : 0);
    // After a refusal the session must hold no token at all, not the one it was given.
    QCOMPARE(session.jwt(), finished ? token : QString());
    // A refused token never becomes anyone's bearer.
    QCOMPARE(refreshed.count(), finished ? 1 : 0);
    if (!finished) {
        QCOMPARE(error.first().at(0).toString(), QStringLiteral("Token is invalid"));
        QCOMPARE(error.first().at(1).value<LoginError::Error>(), LoginError::Unused);
    }
    // Holds for the empty token too: it is not turned away locally but sent to the login API as an
    // empty string.
    QCOMPARE(QJsonDocument::fromJson(environment.backend().requests("POST", ValidatePath).constFirst().body).object(),
             (QJsonObject{{"token", token}}));
    // One answer per attempt: a late answer of the checker reaches nothing.
    emit session.findChild<JWTchecker *>()->jwtValidated(true);
    QCOMPARE(finishedSpy.count() + error.count(), 1);
}

void TestJwtValidation::validator_data()
{
    QTest::addColumn<bool>("endpoint");
    QTest::addColumn<QString>("token");
    QTest::addColumn<bool>("valid");
    QTest::newRow("accepted bearer") << true << AuthTestEnvironment::token() << true;
    QTest::newRow("refused bearer") << true << ZivivodeTest::mintJwt(QJsonObject(), "forged") << false;
    // Without an endpoint a good token is reported invalid, as nothing can confirm it.
    QTest::newRow("no test endpoint") << false << AuthTestEnvironment::token() << false;
}

void TestJwtValidation::validator()
{
    QFETCH(bool, endpoint);
    QFETCH(QString, token);
    QFETCH(bool, valid);
    AuthTestEnvironment environment;
    VantelLoginJwtValidator validator;
    if (endpoint)
        validator.setTestEndpoint(environment.backend().url(AttributesPath));
    QSignalSpy validSpy(&validator, &VantelLoginJwtValidator::valid);
    QSignalSpy invalidSpy(&validator, &VantelLoginJwtValidator::invalid);
    validator.validate(token);
    // One of the two signals has to come even when no request is sent, or a caller would wait for
    // ever.
    QTRY_COMPARE_WITH_TIMEOUT(validSpy.count() + invalidSpy.count(), 1, ZivivodeTest::EventTimeout);
    QCOMPARE(validSpy.count(), valid ? 1 : 0);
    const auto requests = environment.backend().requests("POST", AttributesPath);
    // No endpoint means no request, so the invalid result of that row was reached without the
    // backend.
    QCOMPARE(requests.size(), endpoint ? 1 : 0);
    if (endpoint) {
        QCOMPARE(requests.constFirst().header("Authorization"), "Bearer " + token.toLatin1());
        // The token travels in the header alone; the POST has an empty body.
        QCOMPARE(requests.constFirst().body, QByteArray());
    }
}

QTEST_MAIN(TestJwtValidation)

#include "tst_jwtvalidation.moc"
