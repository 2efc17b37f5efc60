// One-time passwords: where they are read from, their exchange, and the sign-in the facade makes
// of the answer.

#include "authtestenvironment.h"

#include "manager/authmanager.h"
#include "otp/otpexchanger.h"
#include "otp/otpprovider.h"
#include "session/vantelloginoauthsession.h"
#include "session/vantelloginsession.h"

#include "demoauth.h"
#include "logcapture.h"

#include "os/registrykey.h"
#include "settings/sdksettings.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include "testjwt.h"

#include <QtTest>

using VantelSDK::AbstractSession;
using VantelSDK::AuthManager;
using VantelSDK::IOtpExchanger;
using VantelSDK::LoginError;
using VantelSDK::OtpExchanger;
using VantelSDK::OtpProvider;
using ZivivodeTest::FakeReply;

namespace {

// The tests write the password into the file as the literal demo-otp, while the expected request
// path and the log check use this constant, so the two must stay equal.
const QString DemoOtp = QLatin1String(ZivivodeTest::DemoAuth::Otp);

// An unset variable gives an empty string, and the paths built from it would then start at the
// file system root, so the tests need XDG_CONFIG_HOME set.
QString configHome()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME");
}

// The file an outside tool leaves the one-time password of the demo product in.
QString demoOtpFile()
{
    // The same file as in the "product" row of provider_data(): folder VANTEL, then the product
    // name with _Zivivode appended.
    return configHome() + QStringLiteral("/VANTEL/Zivivode Demo_Zivivode.conf");
}

// Replaces the whole file, so nothing from an earlier row survives. A folder that could not be
// made shows up as a failed open, and the destructor closes the file, so the text can be read as
// soon as this returns.
bool writeFile(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

// A missing file and an empty one both read as empty, so a check that "otp=" is gone also holds
// when the file itself was removed.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Follows a one-time password outwards in three steps: the provider alone on a settings file, the
// exchanger alone against a fake backend, then AuthManager doing both and signing in. Qt Test runs
// a slot once for each row of its _data() partner. Rows share the files below XDG_CONFIG_HOME and
// the tracking payload in the settings, so each test writes or clears what it depends on first.
class TestOtp : public QObject
{
    Q_OBJECT

private slots:
    void provider_data();
    void provider();
    void exchange_data();
    void exchange();
    void passwordIsOnePathSegment();
    void facade_data();
    void facade();
    void marketingPayloadOnly();
};

void TestOtp::provider_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("file"); // below XDG_CONFIG_HOME; empty: none
    QTest::newRow("product") << "Zivivode Demo" << "VANTEL/Zivivode Demo_Zivivode.conf";
    // Without a product the key is the VANTEL key itself, kept in VANTEL.conf beside the folder,
    // with no _Zivivode suffix.
    QTest::newRow("no product") << QString() << "VANTEL.conf";
    // Pasted into the file name this would give VANTEL/../evil_Zivivode.conf, that is
    // evil_Zivivode.conf directly in the config folder.
    QTest::newRow("slash in the product") << "../evil" << QString();
}

void TestOtp::provider()
{
    QFETCH(QString, product);
    QFETCH(QString, file);
    // A file the slashed name would reach if it left the folder.
    const QString escaped = configHome() + QStringLiteral("/evil_Zivivode.conf");
    // Written for every row with a value of its own, so a read that strayed here would return
    // "outside" instead of abc-123 or nothing.
    QVERIFY(writeFile(escaped, "[General]\notp=outside\n"));
    if (!file.isEmpty())
        QVERIFY(writeFile(configHome() + QLatin1Char('/') + file, "[General]\notp=abc-123\nother=kept\n"));

    OtpProvider provider;
    provider.setProjectName(product);
    // The slashed product still appears unchanged in the reported path; it is read() that must
    // come back empty for it.
    QCOMPARE(provider.path(), product.isEmpty() ? QStringLiteral("HKEY_CURRENT_USER\\Software\\VANTEL")
                                                : QStringLiteral("HKEY_CURRENT_USER\\Software\\VANTEL\\") + product + QStringLiteral("_Zivivode"));
    QCOMPARE(provider.read(), file.isEmpty() ? QString() : QStringLiteral("abc-123"));
    provider.remove();
    // In the slash row there was nothing to read before either, so there this shows that remove()
    // does no harm without a usable file.
    QCOMPARE(provider.read(), QString());
    if (!file.isEmpty())
        QCOMPARE(VantelSDK::RegistryKey(provider.path()).value(QStringLiteral("other")), QStringLiteral("kept"));
    // Compared byte for byte, as remove() must not have reached this file any more than read()
    // did.
    QCOMPARE(readFile(escaped), QByteArray("[General]\notp=outside\n"));
    QFile::remove(escaped);
}

void TestOtp::exchange_data()
{
    QTest::addColumn<FakeReply>("reply");
    QTest::addColumn<int>("type"); // -1: error
    QTest::addColumn<QString>("payload");
    // Answers are sorted by the fields they hold, not by whether a token is valid: "J" cannot be
    // decoded as a JWT, yet it counts as one here.
    QTest::newRow("jwt") << FakeReply::json(R"({"tracking_payload":"camp-1","jwt":"J"})") << int(IOtpExchanger::JwtToken) << "camp-1";
    QTest::newRow("OAuth tokens") << FakeReply::json(R"({"access_token":"A","refresh_token":"R"})") << int(IOtpExchanger::OAuth2)
                                  << QString();
    QTest::newRow("both: the JWT wins") << FakeReply::json(R"({"jwt":"J","access_token":"A","refresh_token":"R"})")
                                        << int(IOtpExchanger::JwtToken) << QString();
    // The payload is kept even when the credentials are unusable.
    QTest::newRow("access token alone") << FakeReply::json(R"({"tracking_payload":"camp-2","access_token":"A"})") << -1 << "camp-2";
    QTest::newRow("not found") << FakeReply::withStatus(404) << -1 << QString();
}

void TestOtp::exchange()
{
    QFETCH(FakeReply, reply);
    QFETCH(int, type);
    QFETCH(QString, payload);
    AuthTestEnvironment environment;
    // The settings outlive a row, so a payload left by an earlier one would otherwise be taken for
    // this row's result.
    AuthTestEnvironment::settings()->setTrackingPayload(QString());
    environment.backend().expect("GET", QStringLiteral("/otp/*"), reply);
    ZivivodeTest::LogCapture log;
    OtpExchanger exchanger;
    QSignalSpy exchanged(&exchanger, &IOtpExchanger::exchanged);
    QSignalSpy error(&exchanger, &IOtpExchanger::error);
    exchanger.exchange(QStringLiteral("otp-SECRET-1"));
    // Waiting for the sum ends on either signal, and a result that gave both at once would make 2
    // and fail. The next check then tells which one came.
    QTRY_COMPARE_WITH_TIMEOUT(exchanged.count() + error.count(), 1, ZivivodeTest::EventTimeout);
    QCOMPARE(error.count(), type < 0 ? 1 : 0);
    if (type >= 0)
        QCOMPARE(int(exchanged.first().first().value<IOtpExchanger::CredentialType>()), type);
    QCOMPARE(AuthTestEnvironment::settings()->trackingPayload(), payload);
    const ZivivodeTest::FakeRequest request = environment.backend().requests().constLast();
    QCOMPARE(request.path, QStringLiteral("/otp/otp-SECRET-1"));
    // Sent without anyone's bearer token; never logged.
    QVERIFY(!request.hasHeader("Authorization"));
    QVERIFY(!log.contains(QStringLiteral("otp-SECRET-1")));
}

void TestOtp::passwordIsOnePathSegment()
{
    AuthTestEnvironment environment;
    // The status does not matter here; a 404 just ends the exchange with a signal to wait for.
    environment.backend().expect("GET", QStringLiteral("/otp/*"), FakeReply::withStatus(404));
    OtpExchanger exchanger;
    QSignalSpy error(&exchanger, &IOtpExchanger::error);
    exchanger.exchange(QStringLiteral("a/b?c#d e"));
    QVERIFY(error.wait(ZivivodeTest::EventTimeout));
    const ZivivodeTest::FakeRequest request = environment.backend().requests().constLast();
    // Left as they are, the slash would start a second segment, the question mark a query and the
    // hash a fragment, which is not sent at all. Encoded they become %2F, %3F and %23, and the
    // space %20.
    QCOMPARE(request.path, QStringLiteral("/otp/a%2Fb%3Fc%23d%20e"));
    QCOMPARE(request.query, QString());
}

// The rows have three outcomes: signedIn means a session that finishes its login, a sessionError
// of 0 or more means a session that is made and then refused, and neither means that no session is
// made.
void TestOtp::facade_data()
{
    QTest::addColumn<bool>("oauthProject");
    QTest::addColumn<FakeReply>("reply");     // the exchange's answer; an empty body: the demo backend's
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<QString>("facadeError"); // a text the facade's `error` must hold
    QTest::addColumn<int>("sessionError");    // the session's error code; -1: none

    const QString noOAuth = QStringLiteral("OAuth 2.0 sign-in is not enabled");
    // With the backend's own answer, oauthProject alone decides which credentials come back, a JWT
    // here and OAuth tokens in the next row.
    QTest::newRow("JWT") << false << FakeReply() << true << QString() << -1;
    QTest::newRow("OAuth tokens") << true << FakeReply() << true << QString() << -1;
    QTest::newRow("OAuth tokens while OAuth is off")
        << false << FakeReply::json(AuthTestEnvironment::json({{"access_token", AuthTestEnvironment::token()}, {"refresh_token", "R"}}))
        << false << noOAuth << -1;
    QTest::newRow("exchange fails") << false << FakeReply::withStatus(500) << false << QString() << -1;
    QTest::newRow("empty JWT") << false << FakeReply::json(R"({"jwt":""})") << false << QString() << -1;
    // The exchange itself succeeds here and in the next row. It is the session that reports the
    // error, and the facade's own error signal stays silent.
    QTest::newRow("JWT the login API refuses")
        << false << FakeReply::json(AuthTestEnvironment::json({{"jwt", ZivivodeTest::mintJwt(QJsonObject(), "forged")}})) << false
        << QString() << int(LoginError::JwtIsInvalid);
    QTest::newRow("JWT of another project")
        << false << FakeReply::json(AuthTestEnvironment::json({{"jwt", AuthTestEnvironment::token({{"vantel_login_project_id", "x"}})}}))
        << false << QString() << int(LoginError::JwtIsInvalid);
}

// Runs the whole path for one row: password file, exchange, session, and what is left behind
// afterwards. The backend, the project's settings and the file must be ready before
// tryLoginWithOtp(), which looks for the password at once.
void TestOtp::facade()
{
    QFETCH(bool, oauthProject);
    QFETCH(FakeReply, reply);
    QFETCH(bool, signedIn);
    QFETCH(QString, facadeError);
    QFETCH(int, sessionError);
    AuthTestEnvironment environment;
    if (oauthProject)
        environment.useOAuth();
    // A default reply has status 200 and no body. The status is tested too, so that a failure
    // reply without a body still replaces the backend's answer.
    if (!reply.body.isEmpty() || reply.statusCode != 200)
        environment.backend().expect("GET", QStringLiteral("/otp/") + DemoOtp, reply);
    QVERIFY(writeFile(demoOtpFile(), "[General]\notp=demo-otp\n"));

    ZivivodeTest::LogCapture log;
    AuthManager manager;
    QSignalSpy managerError(&manager, &AuthManager::error);
    // The results of every session the facade makes, counted from its start.
    int finished = 0;
    QList<LoginError::Error> sessionErrors;
    // Connecting when the session changes, not after tryLoginWithOtp() returns, catches signals a
    // session sends early. A second session would add to the same counts and break the expected
    // total of 1.
    connect(&manager, &AuthManager::currentSessionChanged, this, [&] {
        AbstractSession *session = manager.CurrentSession();
        connect(session, &AbstractSession::loginFinished, this, [&] { ++finished; });
        connect(session, &AbstractSession::error, this, [&](const QString &, LoginError::Error code) { sessionErrors << code; });
    });
    // True means only that a password was found and its exchange begun; the result comes later
    // through the event loop.
    QVERIFY(manager.tryLoginWithOtp());
    QVERIFY(manager.isAutologin());
    QVERIFY(environment.backend().waitForRequests("GET", QStringLiteral("/otp/") + DemoOtp, 1));

    // Used once, whatever the answer: the value is gone from the file.
    QTRY_VERIFY(!readFile(demoOtpFile()).contains("otp="));
    if (signedIn || sessionError >= 0) {
        QTRY_COMPARE_WITH_TIMEOUT(finished + sessionErrors.size(), 1, ZivivodeTest::EventTimeout);
        QCOMPARE(finished, signedIn ? 1 : 0);
        if (sessionError >= 0)
            QCOMPARE(int(sessionErrors.constFirst()), sessionError);
    } else {
        // No signal tells that a session was not made, so this gives an unwanted one time to
        // appear.
        QTest::qWait(300);
        QCOMPARE(manager.CurrentSession(), nullptr);
    }
    // An automatic login is still under way only when it succeeded.
    QCOMPARE(manager.isAutologin(), signedIn);
    if (facadeError.isEmpty())
        QCOMPARE(managerError.count(), 0);
    else
        QVERIFY(managerError.count() == 1 && managerError.first().first().toString().contains(facadeError));
    if (signedIn) {
        QCOMPARE(manager.CurrentSession()->userId(), QStringLiteral("demo-user-1"));
        QCOMPARE(AuthTestEnvironment::settings()->trackingPayload(), QLatin1String(ZivivodeTest::DemoAuth::TrackingPayload));
        // The facade's own requests never carried the one-time password's token.
        for (const ZivivodeTest::FakeRequest &request : environment.backend().requests("GET", QStringLiteral("/api/widget/settings")))
            QVERIFY(!request.hasHeader("Authorization"));
    }
    // The row with oauthProject set also signs in, so there is a current session to cast. A
    // failing OAuth row would need this block made conditional on signedIn.
    if (oauthProject) {
        // Signed in over OAuth 2.0 and remembered: its state is saved for the next start.
        QVERIFY(qobject_cast<VantelSDK::VantelLoginOAuthSession *>(manager.CurrentSession()));
        QVERIFY(manager.rememberMe());
        // The session state is a credential record of its own, named after the account's target
        // with "Session" added, and its secret is a JSON text.
        const QJsonObject saved = QJsonDocument::fromJson(
            environment.credentials().record(AuthTestEnvironment::accountTarget() + QStringLiteral("Session")).secret.toUtf8()).object();
        QCOMPARE(saved.value("type").toString(), QStringLiteral("VantelOAuth2"));
        QVERIFY(!saved.value("state").toObject().value("refresh_token").toString().isEmpty());
    }
    // The capture began before the manager was made, so this covers the reading, the exchange and
    // the sign-in.
    QVERIFY(!log.contains(DemoOtp));
    // Nothing left to find.
    QVERIFY(!manager.tryLoginWithOtp());
}

void TestOtp::marketingPayloadOnly()
{
    AuthTestEnvironment environment;
    // Set before the manager is made. With this login off, the password still serves to fetch the
    // tracking payload.
    AuthTestEnvironment::configure({{QStringLiteral("use_vantel_login"), false}});
    AuthTestEnvironment::settings()->setTrackingPayload(QString());
    QVERIFY(writeFile(demoOtpFile(), "[General]\notp=demo-otp\n"));
    AuthManager manager;
    QVERIFY(manager.tryGetMarketingPayloadOtp());
    QVERIFY(!manager.isAutologin());
    // The payload's arrival is the sign that the answer was handled; only after that does the
    // absence of a session mean anything.
    QTRY_COMPARE(AuthTestEnvironment::settings()->trackingPayload(), QLatin1String(ZivivodeTest::DemoAuth::TrackingPayload));
    QTRY_VERIFY(!readFile(demoOtpFile()).contains("otp="));
    QTest::qWait(300);
    // The answer held a JWT, but nobody is signed in with it.
    QCOMPARE(manager.CurrentSession(), nullptr);
    // The password was used up by the first call, so a second finds none and starts nothing.
    QVERIFY(!manager.tryGetMarketingPayloadOtp());
}

QTEST_MAIN(TestOtp)

#include "tst_otp.moc"
