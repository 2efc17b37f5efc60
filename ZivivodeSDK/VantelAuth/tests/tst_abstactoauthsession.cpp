// The OAuth 2.0 session base: the token requests it sends, what each token reply leads to, the
// state it generates and what it keeps out of the log.

#include "authtestenvironment.h"

#include "session/abstactoauthsession.h"

#include "logcapture.h"

#include "settings/sdksettings.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using VantelSDK::AbstactOAuthSession;
using VantelSDK::LoginError;
using ZivivodeTest::FakeReply;

namespace {

const QString TokenPath = QStringLiteral("/api/oauth2/token");

// The base with an authorization code handed in directly.
class CodeSession : public AbstactOAuthSession
{
public:
    CodeSession() : AbstactOAuthSession(AuthTestEnvironment::newRequester()) {}
    // Tests start each request themselves through exchange() or refresh().
    void tryLogin() override {}
    void exchange(const QString &code, const QString &redirectUri) { _oauthGetJwt(code, redirectUri, false); }
    QString newState() const { return _generateState(); }
    QJsonObject sessionState() const override { return parameterState(); }
    void setSessionState(const QJsonObject &state) override { setParameterState(state); }
};

// Every signal of a session, in order.
struct Recorder
{
    // The spies count from here on, so a recorder has to exist before the request whose signals it
    // should see.
    explicit Recorder(AbstactOAuthSession *session)
        : refreshed(session, &AbstactOAuthSession::refreshed)
        , error(session, &AbstactOAuthSession::error)
        , finished(session, &AbstactOAuthSession::loginFinished)
    {
    }
    // Counts results since the recorder was built, not since the last call: after a second request
    // the caller waits for 2. A result is one `refreshed` or one `error`; `loginFinished` is not
    // counted. Returns false when the time-out passes first.
    bool waitForResults(int count)
    {
        QElapsedTimer clock;
        clock.start();
        while (refreshed.count() + error.count() < count && clock.elapsed() < ZivivodeTest::EventTimeout)
            QTest::qWait(10);
        return refreshed.count() + error.count() >= count;
    }
    QSignalSpy refreshed;
    QSignalSpy error;
    QSignalSpy finished;
};

// Percent escapes are decoded, but QUrlQuery leaves a bare "+" as it is. "RT%2B" and "RT+"
// therefore both read as "RT+", and only formBodies(), which compares the raw bytes, can tell
// whether the value was encoded.
QString formField(const ZivivodeTest::FakeRequest &request, const QString &name)
{
    return QUrlQuery(QString::fromLatin1(request.body)).queryItemValue(name, QUrl::FullyDecoded);
}

} // namespace

class TestAbstactOAuthSession : public QObject
{
    Q_OBJECT

private slots:
    void tokenReplies_data();
    void tokenReplies();
    void formBodies_data();
    void formBodies();
    void refreshRenewsWithoutSigningInAgain();
    void restoredStateRefreshes();
    void states();
};

// Each row is played to a session that already holds the refresh token "RT1", so the last column
// tells whether the reply replaced it. The code column matters only for rows with an error text.
void TestAbstactOAuthSession::tokenReplies_data()
{
    QTest::addColumn<FakeReply>("reply");
    QTest::addColumn<QString>("error");        // empty: `refreshed` and `loginFinished`
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("refreshToken"); // held afterwards

    const QString jwt = AuthTestEnvironment::token();
    const QByteArray both = AuthTestEnvironment::json({{"access_token", jwt}, {"refresh_token", "RT2+/="}});
    QTest::newRow("both tokens") << FakeReply::json(both) << QString() << 0 << "RT2+/=";
    QTest::newRow("access token alone keeps the refresh token")
        << FakeReply::json(AuthTestEnvironment::json({{"access_token", jwt}})) << QString() << 0 << "RT1";
    // The refresh token of such a reply is dropped along with it: "RT9" must not replace "RT1".
    QTest::newRow("no access token") << FakeReply::json(AuthTestEnvironment::json({{"refresh_token", "RT9"}}))
                                     << "exchange code failed: no access token" << int(LoginError::Unused) << "RT1";
    // The description is found both inside an error object, as here, and in the flat
    // error_description of the next row.
    QTest::newRow("refused grant")
        << FakeReply::json(R"({"error":{"code":"invalid_grant","description":"Code expired"}})", 400) << "Code expired"
        << int(LoginError::Unused) << "RT1";
    QTest::newRow("plain OAuth error") << FakeReply::json(R"({"error":"invalid_grant","error_description":"Gone"})", 400)
                                       << "Gone" << int(LoginError::Unused) << "RT1";
    QTest::newRow("401 without a body") << FakeReply::withStatus(401) << "exchange code failed *401"
                                        << int(LoginError::Unused) << "RT1";
    // The status decides the code and the body the text: a 503 is a NetworkError even though its
    // description is shown, while the 400 and 401 rows give Unused.
    QTest::newRow("server failure") << FakeReply::json(R"({"error":{"description":"Try later"}})", 503) << "Try later"
                                    << int(LoginError::NetworkError) << "RT1";
    // A dropped connection has no HTTP status, hence the 0 at the end of the text.
    QTest::newRow("no answer") << FakeReply::dropConnection() << "exchange code failed *0"
                               << int(LoginError::NetworkError) << "RT1";
    // Here the reply does carry an access token, and its refresh token "RT3" is taken over before
    // the access token is refused. This differs from the reply without an access token, which
    // leaves "RT1" in place.
    const QString foreign = AuthTestEnvironment::token({{"vantel_login_project_id", "other-project"}});
    QTest::newRow("token of another login project")
        << FakeReply::json(AuthTestEnvironment::json({{"access_token", foreign}, {"refresh_token", "RT3"}}))
        << "Token is invalid" << int(LoginError::Unused) << "RT3";
}

// Runs one code exchange against the row's reply and checks the signals, the stored JWT and the
// refresh token held afterwards.
void TestAbstactOAuthSession::tokenReplies()
{
    QFETCH(FakeReply, reply);
    QFETCH(QString, error);
    QFETCH(int, code);
    QFETCH(QString, refreshToken);
    AuthTestEnvironment environment;
    environment.backend().expect("POST", TokenPath, reply);
    CodeSession session;
    session.setSessionState({{"refresh_token", "RT1"}});
    Recorder recorder(&session);
    session.exchange(QStringLiteral("C"), QStringLiteral("http://localhost:1"));
    QVERIFY(recorder.waitForResults(1));
    // waitForResults() returns at the first result, so this pause lets a second, unwanted signal
    // arrive before the counts are checked.
    QTest::qWait(50);

    if (error.isEmpty()) {
        QCOMPARE(recorder.error.count(), 0);
        // One announcement, carrying both tokens, then the sign-in.
        QCOMPARE(recorder.refreshed.count(), 1);
        const QVariantMap parameters = recorder.refreshed.first().first().toMap();
        // For a reply with the access token alone, the map still has to name "RT1", the refresh
        // token the session goes on using.
        QCOMPARE(parameters, (QVariantMap{{"access_token", AuthTestEnvironment::token()}, {"refresh_token", refreshToken}}));
        QCOMPARE(recorder.finished.count(), 1);
        QCOMPARE(session.jwt(), AuthTestEnvironment::token());
    } else {
        QCOMPARE(recorder.refreshed.count(), 0);
        QCOMPARE(recorder.finished.count(), 0);
        QCOMPARE(recorder.error.count(), 1);
        const QString text = recorder.error.first().at(0).toString();
        // The expected text is a pattern, not a literal: some rows contain "*".
        QVERIFY2(AuthTestEnvironment::matchesPattern(error, text),
                 qPrintable(text));
        QCOMPARE(int(recorder.error.first().at(1).value<LoginError::Error>()), code);
        // A refused token is not kept anywhere.
        QCOMPARE(session.jwt(), QString());
        QCOMPARE(AuthTestEnvironment::settings()->getJWT(), QString());
    }
    // Checked after success and failure alike, since both can change or keep the token.
    QCOMPARE(session.sessionParameters().value("refresh_token").toString(), refreshToken);
}

// The bodies are compared byte for byte, so the order of the fields counts as well as their
// encoding.
void TestAbstactOAuthSession::formBodies_data()
{
    QTest::addColumn<bool>("refresh");
    QTest::addColumn<QByteArray>("body");
    // Values are percent-encoded one by one: "+" must not reach the server as a space.
    QTest::newRow("code") << false
                          << QByteArray("grant_type=authorization_code&code=c%2B%2F%3D%20x&client_id=7"
                                        "&redirect_uri=http%3A%2F%2Flocalhost%3A4711");
    // Ends at "redirect_uri=" because the callback address comes from the environment, which
    // exists only once the test function runs; formBodies() appends it.
    QTest::newRow("refresh") << true << QByteArray("grant_type=refresh_token&refresh_token=r%2B%2F%3D&client_id=7&redirect_uri=");
}

void TestAbstactOAuthSession::formBodies()
{
    QFETCH(bool, refresh);
    QFETCH(QByteArray, body);
    AuthTestEnvironment environment;
    environment.useOAuth();
    // Only the request matters here. The 400 makes the session report an error, which ends the
    // wait below.
    environment.backend().expect("POST", TokenPath, FakeReply::withStatus(400));
    CodeSession session;
    // Used by the refresh row alone, where "r+/=" has to arrive as "r%2B%2F%3D".
    session.setSessionState({{"refresh_token", "r+/="}});
    Recorder recorder(&session);
    if (refresh)
        session.refresh();
    else
        session.exchange(QStringLiteral("c+/= x"), QStringLiteral("http://localhost:4711"));
    QVERIFY(recorder.waitForResults(1));
    const ZivivodeTest::FakeRequest request = environment.backend().requests("POST", TokenPath).constFirst();
    QCOMPARE(request.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    // A refresh names the callback page as its redirect URI.
    const QByteArray expected = refresh ? body + QUrl::toPercentEncoding(environment.callbackUrl()) : body;
    QCOMPARE(request.body, expected);
}

// Follows one session through a code exchange, a successful refresh and a failed one, and checks
// that each refresh sends the newest token and that no secret is logged.
void TestAbstactOAuthSession::refreshRenewsWithoutSigningInAgain()
{
    AuthTestEnvironment environment;
    const QString jwt = AuthTestEnvironment::token();
    // The replies are used up in this order: the exchange gets the first, the two refreshes the
    // second and the third.
    environment.backend().expect("POST", TokenPath,
                                 {FakeReply::json(AuthTestEnvironment::json({{"access_token", jwt}, {"refresh_token", "RT-first+"}})),
                                  FakeReply::json(AuthTestEnvironment::json({{"access_token", jwt}, {"refresh_token", "RT-second/"}})),
                                  FakeReply::withStatus(503)});
    // Set up before the session, so that whatever it logs from its construction on is captured.
    ZivivodeTest::LogCapture log;
    CodeSession session;
    Recorder recorder(&session);
    session.exchange(QStringLiteral("CODE-secret"), QStringLiteral("http://localhost:1"));
    QVERIFY(recorder.waitForResults(1));
    // Each refresh starts only after the previous result is in, since it has to send the token
    // that result brought.
    session.refresh();
    QVERIFY(recorder.waitForResults(2));
    session.refresh();
    QVERIFY(recorder.waitForResults(3));
    // Leaves time for a surplus signal to show up in the counts below.
    QTest::qWait(50);

    // Exactly one result per request; the sign-in is announced for the first token only.
    QCOMPARE(recorder.refreshed.count(), 2);
    QCOMPARE(recorder.error.count(), 1);
    QCOMPARE(recorder.finished.count(), 1);
    QCOMPARE(recorder.refreshed.at(1).first().toMap().value("refresh_token").toString(), QStringLiteral("RT-second/"));
    const auto requests = environment.backend().requests("POST", TokenPath);
    // Index 0 is the code exchange, so the refreshes are at 1 and 2.
    QCOMPARE(formField(requests.at(1), QStringLiteral("refresh_token")), QStringLiteral("RT-first+"));
    QCOMPARE(formField(requests.at(2), QStringLiteral("refresh_token")), QStringLiteral("RT-second/"));
    // A failed refresh keeps the token it tried.
    QCOMPARE(session.sessionParameters().value("refresh_token").toString(), QStringLiteral("RT-second/"));
    // The tokens are searched for without their last character: "RT-first" is found in the plain
    // "RT-first+" as well as in the encoded "RT-first%2B".
    for (const QString &secret : {QStringLiteral("CODE-secret"), QStringLiteral("RT-first"), QStringLiteral("RT-second"), jwt})
        QVERIFY2(!log.contains(secret), qPrintable(log.linesContaining(secret).join('\n')));
    // Shows that the capture was working, without which the search for secrets would pass on an
    // empty log. The change of token is logged, its value is not.
    QVERIFY(log.contains(QStringLiteral("Refresh token changed")));
}

// A session given nothing but a saved refresh token has to be able to renew itself.
void TestAbstactOAuthSession::restoredStateRefreshes()
{
    AuthTestEnvironment environment;
    environment.backend().expect("POST", TokenPath, FakeReply::withStatus(400));
    CodeSession session;
    // This holds even before there is a token to refresh with, unlike the plain base session,
    // which reports that it can't be refreshed.
    QVERIFY(session.isRefreshable());
    // An unused session still lists both keys, with null values, rather than leaving them out.
    QCOMPARE(session.sessionState(), (QJsonObject{{"access_token", QJsonValue::Null}, {"refresh_token", QJsonValue::Null}}));
    session.setSessionState({{"refresh_token", "saved-RT"}});
    // The saved state had no access token, and restoring it must not make one up.
    QCOMPARE(session.sessionState().value("access_token").toString(), QString());
    Recorder recorder(&session);
    session.refresh();
    QVERIFY(recorder.waitForResults(1));
    const ZivivodeTest::FakeRequest request = environment.backend().requests("POST", TokenPath).constFirst();
    QCOMPARE(formField(request, QStringLiteral("grant_type")), QStringLiteral("refresh_token"));
    QCOMPARE(formField(request, QStringLiteral("refresh_token")), QStringLiteral("saved-RT"));
}

void TestAbstactOAuthSession::states()
{
    AuthTestEnvironment environment;
    CodeSession session;
    // Anchored at both ends, so a longer state or one with a character that needs escaping in a
    // URL fails.
    const QRegularExpression form(QStringLiteral("^[A-Za-z0-9]{12}$"));
    QSet<QString> seen;
    for (int i = 0; i < 200; ++i) {
        const QString state = session.newState();
        QVERIFY2(form.match(state).hasMatch(), qPrintable(state));
        seen.insert(state);
    }
    // No repeats.
    QCOMPARE(seen.size(), 200);
}

QTEST_MAIN(TestAbstactOAuthSession)

#include "tst_abstactoauthsession.moc"
