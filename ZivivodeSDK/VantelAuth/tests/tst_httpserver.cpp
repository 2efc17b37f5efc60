// The loopback redirect server: where it listens, how it routes, what the browser gets and which
// result reaches the GUI thread, for both schemes.

#include "authtestenvironment.h"
#include "loopbackflood.h"
#include "testbrowser.h"

#include "server/handlerfactory.h"
#include "server/handleroauthfactory.h"
#include "server/httpserver.h"

#include "logcapture.h"
#include "testjwt.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QNetworkInterface>
#include <QTcpSocket>
#include <QtTest>

using VantelSDK::HandlerFactory;
using VantelSDK::HandlerOAuthFactory;
using VantelSDK::HttpServer;
using VantelSDK::IHttpServer;

namespace {

// Results as they arrive, with the thread they arrive on.
struct Results : QObject
{
    QStringList successes; // "data|csrfToken"
    int errors = 0;
    // Turns false at the first result on another thread and stays so. With no results it remains
    // true, so it says something only next to a check of the count.
    bool allOnMainThread = true;

    // The tests call this before start(), so no result can be missed. Using this object as context
    // ends the connections when it is destroyed.
    void watch(IHttpServer *server)
    {
        connect(server, &IHttpServer::callbackSuccess, this, [this](const QString &data, const QString &token) {
            allOnMainThread = allOnMainThread && QThread::currentThread() == qApp->thread();
            successes << data + QLatin1Char('|') + token;
        });
        connect(server, &IHttpServer::callbackError, this, [this] {
            allOnMainThread = allOnMainThread && QThread::currentThread() == qApp->thread();
            ++errors;
        });
    }
    // Successes and errors together, so waiting for 1 ends on either and the test can then say
    // which one came.
    int count() const { return successes.size() + errors; }
};

// Blocks until the connection is made, refused or timed out. The socket closes on return without
// having sent a byte, so to the server this is a client that makes no request.
bool canConnect(const QHostAddress &address, quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(address, port);
    return socket.waitForConnected(ZivivodeTest::EventTimeout);
}

QUrl loopback(int port, const QString &pathAndQuery)
{
    // The path goes in last: an escape in it, such as %20, would be taken for a place marker by a
    // further arg().
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(pathAndQuery));
}

} // namespace

// Most tests follow one path: set the sign-in key, watch the results, start the server on a port
// it picks, send requests as a browser or as raw bytes, then compare the answer with what was
// reported. The OAuth handlers expect the key as the state parameter, the older ones as the path.
class TestHttpServer : public QObject
{
    Q_OBJECT

private slots:
    void listensOnLoopbackOnly();
    void oauthRequests_data();
    void oauthRequests();
    void everyAcceptedRequestReports();
    void ipv6Loopback();
    void tokenRequests_data();
    void tokenRequests();
    void tokenInFormBody();
    void slowClientsDoNotHoldUpOthers_data();
    void slowClientsDoNotHoldUpOthers();
    void malformedRequests_data();
    void malformedRequests();
    void redirectAnsweredDuringBurst_data();
    void redirectAnsweredDuringBurst();
};

void TestHttpServer::listensOnLoopbackOnly()
{
    AuthTestEnvironment environment;
    HttpServer<HandlerOAuthFactory> server;
    // Port 0 means not started; after start() the real port is known at once, with no need to
    // wait.
    QCOMPARE(server.port(), 0);
    server.start();
    const int port = server.port();
    QVERIFY(port > 0);
    QVERIFY(canConnect(QHostAddress::LocalHost, port));
    // Not on any other address of this machine.
    for (const QHostAddress &address : QNetworkInterface::allAddresses()) {
        // Loopback addresses are left out, as the server may answer there, and so is IPv6, which
        // ipv6Loopback() deals with.
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
            QVERIFY2(!canConnect(address, port), qPrintable(address.toString()));
    }

    // Captured from here on, so the messages looked for below come from the repeated start() and
    // stop() and not from the first start.
    ZivivodeTest::LogCapture log;
    server.start();
    QVERIFY(log.contains(QStringLiteral("Can't start local server. It's already started on port %1").arg(port)));
    // The second start() leaves the running server alone: a new port would break a redirect
    // address already given to the browser.
    QCOMPARE(server.port(), port);

    server.stop();
    // The port is closed once stop() returns; the next stop() does no more than log.
    QVERIFY(!canConnect(QHostAddress::LocalHost, port));
    server.stop();
    QVERIFY(log.contains(QStringLiteral("Can't stop local server. Server does not started")));
}

void TestHttpServer::oauthRequests_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("success"); // "code|state"; empty: none
    QTest::addColumn<int>("errors");
    // The sign-in's state is "S T". Only a request that carries it can end the sign-in: with a
    // code it succeeds, without one (the provider refused) it fails; any other request gets an
    // error page and is not reported.
    QTest::newRow("code and state") << "/?code=C&state=S%20T" << 302 << "C|S T" << 0;
    QTest::newRow("other order") << "/?state=S%20T&code=C" << 302 << "C|S T" << 0;
    // With code given twice, C1 is reported and C2 ignored.
    QTest::newRow("first value counts") << "/?code=C1&state=S%20T&code=C2" << 302 << "C1|S T" << 0;
    // Values are decoded once before they are reported: a%2Bb%2F%3D arrives as a+b/=.
    QTest::newRow("encoded values") << "/?code=a%2Bb%2F%3D&state=S%20T" << 302 << "a+b/=|S T" << 0;
    // The path decides first: a right code and state under another path still get 404.
    QTest::newRow("other path") << "/callback?code=C&state=S%20T" << 404 << "" << 0;
    QTest::newRow("favicon") << "/favicon.ico" << 404 << "" << 0;
    QTest::newRow("no query") << "/" << 400 << "" << 0;
    QTest::newRow("no state") << "/?code=C" << 400 << "" << 0;
    QTest::newRow("other state") << "/?code=C&state=X" << 400 << "" << 0;
    // The state is compared exactly, so s t does not pass for S T.
    QTest::newRow("state of another case") << "/?code=C&state=s%20t" << 400 << "" << 0;
    QTest::newRow("provider refused") << "/?error=access_denied&state=S%20T" << 400 << "" << 1;
    // Parameter names are case-sensitive as well. Code is not code, so this counts as a request
    // with the right state and no code, and ends the sign-in as a refusal does.
    QTest::newRow("Code in another case") << "/?Code=C&state=S%20T" << 400 << "" << 1;
}

void TestHttpServer::oauthRequests()
{
    QFETCH(QString, request);
    QFETCH(int, status);
    QFETCH(QString, success);
    QFETCH(int, errors);
    AuthTestEnvironment environment;
    HttpServer<HandlerOAuthFactory> server;
    // The key is set in decoded form; the requests carry it as S%20T.
    server.setSignInKey(QStringLiteral("S T"));
    Results results;
    results.watch(&server);
    server.start();

    QString location;
    QByteArray body;
    // The redirect itself is examined, not followed: status 302 and its target come back.
    QCOMPARE(TestBrowser::fetch(loopback(server.port(), request), &location, &body), status);
    // Status 400 has two texts. The one about a failed sign-in goes with a reported error, the
    // other with a request that was not reported.
    if (status == 302)
        QCOMPARE(location, environment.callbackUrl());
    else if (status == 404)
        QCOMPARE(body, QByteArray("Not Found Url"));
    else if (errors > 0)
        QCOMPARE(body, QByteArray("Sign-in failed, return to the launcher"));
    else
        QCOMPARE(body, QByteArray("This request is not part of the sign-in in progress"));

    if (!success.isEmpty() || errors > 0)
        QTRY_COMPARE(results.count(), 1);
    else
        QTest::qWait(200);
    QCOMPARE(results.successes, success.isEmpty() ? QStringList() : QStringList{success});
    QCOMPARE(results.errors, errors);
    QVERIFY(results.allOnMainThread);
}

// A success does not close the sign-in on the server: a second request with the same state is
// answered and reported too, in order of arrival.
void TestHttpServer::everyAcceptedRequestReports()
{
    AuthTestEnvironment environment;
    HttpServer<HandlerOAuthFactory> server;
    server.setSignInKey(QStringLiteral("S"));
    Results results;
    results.watch(&server);
    server.start();
    QCOMPARE(TestBrowser::fetch(loopback(server.port(), QStringLiteral("/?code=A&state=S"))), 302);
    QCOMPARE(TestBrowser::fetch(loopback(server.port(), QStringLiteral("/?code=B&state=S"))), 302);
    QTRY_COMPARE(results.successes, (QStringList{QStringLiteral("A|S"), QStringLiteral("B|S")}));
}

void TestHttpServer::ipv6Loopback()
{
    AuthTestEnvironment environment;
    HttpServer<HandlerOAuthFactory> server;
    server.setSignInKey(QStringLiteral("S"));
    Results results;
    results.watch(&server);
    server.start();
    // Skips instead of failing, because a machine may have IPv6 turned off.
    if (!canConnect(QHostAddress::LocalHostIPv6, server.port()))
        QSKIP("no IPv6 loopback on this machine");
    // An IPv6 address needs the brackets in a URL to keep its colons apart from the port.
    QCOMPARE(TestBrowser::fetch(QUrl(QStringLiteral("http://[::1]:%1/?code=C&state=S").arg(server.port()))), 302);
    // "localhost", as the redirect URI names it, reaches the server whichever address it resolves to.
    QCOMPARE(TestBrowser::fetch(QUrl(QStringLiteral("http://localhost:%1/?code=D&state=S").arg(server.port()))), 302);
    QTRY_COMPARE(results.successes, (QStringList{QStringLiteral("C|S"), QStringLiteral("D|S")}));
}

// In this scheme the key is the whole path, with or without a closing slash. A wrong path gives
// 404 before the token is looked at; a right path without a token gives 400 but no error, so the
// sign-in can still succeed.
void TestHttpServer::tokenRequests_data()
{
    QTest::addColumn<QString>("path");  // the sign-in key is "k3y"
    QTest::addColumn<QString>("token"); // "valid", "refused" or "" (none)
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("successes");
    QTest::addColumn<int>("errors");
    QTest::newRow("checked token") << "/k3y/" << "valid" << 302 << 1 << 0;
    QTest::newRow("key without slash") << "/k3y" << "valid" << 302 << 1 << 0;
    QTest::newRow("refused token") << "/k3y/" << "refused" << 400 << 0 << 1;
    QTest::newRow("no token") << "/k3y/" << "" << 400 << 0 << 0;
    // A page or process of this machine that does not know the key cannot hand in a token.
    QTest::newRow("without the key") << "/" << "valid" << 404 << 0 << 0;
    QTest::newRow("other key") << "/k3z/" << "valid" << 404 << 0 << 0;
    QTest::newRow("below the key") << "/k3y/x" << "valid" << 404 << 0 << 0;
}

void TestHttpServer::tokenRequests()
{
    QFETCH(QString, path);
    QFETCH(QString, token);
    QFETCH(int, status);
    QFETCH(int, successes);
    QFETCH(int, errors);
    AuthTestEnvironment environment;
    HttpServer<HandlerFactory> server;
    server.setSignInKey(QStringLiteral("k3y"));
    Results results;
    results.watch(&server);
    server.start();
    // The refused token is a well-formed JWT signed with another secret, so that it fails at the
    // login API and not while being parsed. Rows without a token get it as well but never send it.
    const QString jwt = token == QLatin1String("valid") ? AuthTestEnvironment::token()
                                                       : ZivivodeTest::mintJwt(QJsonObject(), "not the backend's");
    // The row without a token still sends a query, x=1, so the missing token is the one thing
    // wrong with it.
    const QString query = path + (token.isEmpty() ? QStringLiteral("?x=1") : QStringLiteral("?token=") + jwt);
    QString location;
    QCOMPARE(TestBrowser::fetch(loopback(server.port(), query), &location), status);
    if (successes + errors > 0)
        QTRY_COMPARE(results.count(), 1);
    else
        QTest::qWait(200);
    QCOMPARE(results.successes.size(), successes);
    QCOMPARE(results.errors, errors);
    QVERIFY(results.allOnMainThread);
    if (successes) {
        QCOMPARE(location, environment.callbackUrl());
        // This scheme reports no second value, so the entry is the token followed by a bare
        // separator.
        QCOMPARE(results.successes.constFirst(), jwt + QLatin1Char('|'));
    }
    // The token was checked at the login API as {"token": <JWT>}, or not at all.
    const auto checks = environment.backend().requests("POST", QStringLiteral("/api/token/validate"));
    // A caller that does not know the key can't make the server send requests to the login API:
    // rows with status 404 expect no check at all.
    const bool checked = !token.isEmpty() && status != 404;
    QCOMPARE(checks.size(), checked ? 1 : 0);
    if (checked)
        QCOMPARE(QJsonDocument::fromJson(checks.constFirst().body).object(), (QJsonObject{{QStringLiteral("token"), jwt}}));
}

// The older scheme also takes the token from a form body.
void TestHttpServer::tokenInFormBody()
{
    AuthTestEnvironment environment;
    HttpServer<HandlerFactory> server;
    server.setSignInKey(QStringLiteral("k3y"));
    Results results;
    results.watch(&server);
    server.start();
    // A JWT consists of letters, digits, dots, hyphens and underscores, so it needs no form
    // encoding.
    const QByteArray body = "token=" + AuthTestEnvironment::token().toLatin1();
    QByteArray answer;
    QCOMPARE(TestBrowser::rawExchange(server.port(),
                         "POST /k3y/ HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                         "Content-Type: application/x-www-form-urlencoded\r\n"
                         "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body,
                         &answer),
             302);
    // Header names are case-insensitive, hence the lower case. The leading line break makes sure a
    // whole header line is matched.
    QVERIFY(answer.toLower().contains("\r\nconnection: close\r\n"));
    QTRY_COMPARE(results.count(), 1);
    QCOMPARE(results.successes, QStringList{AuthTestEnvironment::token() + QLatin1Char('|')});
}

void TestHttpServer::slowClientsDoNotHoldUpOthers_data()
{
    // The kind travels as an int, which a test column can hold without registering the enum as a
    // type.
    QTest::addColumn<int>("kind");
    QTest::newRow("idle connection") << int(LoopbackFlood::Idle);
    QTest::newRow("request sent slowly") << int(LoopbackFlood::Slow);
}

// A connection that sends no request, or sends it byte by byte, is served alongside the others
// and closed when its request does not arrive in time, however often it sends a byte.
void TestHttpServer::slowClientsDoNotHoldUpOthers()
{
    QFETCH(int, kind);
    AuthTestEnvironment environment;
    HttpServer<HandlerOAuthFactory> server;
    server.setSignInKey(QStringLiteral("S"));
    Results results;
    results.watch(&server);
    server.start();
    LoopbackFlood slow(LoopbackFlood::Kind(kind), server.port(), 1);
    // The slow client has to be in place before the redirect is sent, or the test would not show
    // the two side by side.
    QTRY_COMPARE(slow.settled(), 1);

    QCOMPARE(TestBrowser::fetch(loopback(server.port(), QStringLiteral("/?code=R&state=S"))), 302);
    // Still open after the redirect was answered: the server did not get to the browser by
    // dropping the slow client first.
    QCOMPARE(slow.closedByServer(), 0);
    QTRY_COMPARE(results.successes, QStringList{QStringLiteral("R|S")});

    // The server closes the connection by itself, within the waiting time of the macro.
    QTRY_COMPARE(slow.closedByServer(), 1);
    // Still the one result of the redirect: the connection that was closed reported neither a
    // success nor an error.
    QCOMPARE(results.count(), 1);
}

// Where there is a request line, it carries a valid code and state, so a request that got through
// to a handler would show up as a result.
void TestHttpServer::malformedRequests_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("status");
    QTest::newRow("not HTTP") << QByteArray("hello there\r\n\r\n") << 400;
    // The long header has 40960 bytes and the head is complete.
    QTest::newRow("head over the size limit")
        << "GET /?code=C&state=S HTTP/1.1\r\nX-Long: " + QByteArray(40 * 1024, 'a') + "\r\n\r\n" << 431;
    // The same head without its closing blank line: the limit has to apply while the head is still
    // arriving, or the server would go on collecting it.
    QTest::newRow("head without end over the size limit")
        << "GET /?code=C&state=S HTTP/1.1\r\nX-Long: " + QByteArray(40 * 1024, 'a') << 431;
    // The announced length is enough for the refusal; not one byte of the body is sent.
    QTest::newRow("body over the size limit")
        << QByteArray("POST /?code=C&state=S HTTP/1.1\r\nContent-Length: 1000000\r\n\r\n") << 413;
    // Taking either length would mean guessing where the body ends, so the request is refused.
    QTest::newRow("two lengths of the body that differ")
        << QByteArray("POST /?code=C&state=S HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab") << 400;
    // A body without a stated length is not accepted, even though this one is correct chunked
    // HTTP.
    QTest::newRow("chunked body")
        << QByteArray("POST /?code=C&state=S HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n1\r\na\r\n0\r\n\r\n") << 411;
}

// Requests the server cannot take are answered with an error and reach no handler.
void TestHttpServer::malformedRequests()
{
    QFETCH(QByteArray, request);
    QFETCH(int, status);
    AuthTestEnvironment environment;
    HttpServer<HandlerOAuthFactory> server;
    server.setSignInKey(QStringLiteral("S"));
    Results results;
    results.watch(&server);
    server.start();
    QCOMPARE(TestBrowser::rawExchange(server.port(), request), status);
    // The server goes on serving; results come in the order of the requests.
    QCOMPARE(TestBrowser::fetch(loopback(server.port(), QStringLiteral("/?code=G&state=S"))), 302);
    QTRY_COMPARE(results.count(), 1);
    // G is the only result and results keep the order of requests, so the malformed request before
    // it reported nothing.
    QCOMPARE(results.successes, QStringList{QStringLiteral("G|S")});
}

void TestHttpServer::redirectAnsweredDuringBurst_data()
{
    QTest::addColumn<int>("junk");
    // From the connection limit to several times it.
    QTest::newRow("64 junk requests") << 64;
    QTest::newRow("100 junk requests") << 100;
    QTest::newRow("200 junk requests") << 200;
    QTest::newRow("300 junk requests") << 300;
}

// A local process sends a burst of whole requests at once, more than the server holds, and the
// browser's redirect comes with them, sent once without a retry: it is answered and reported at
// least 19 times of 20.
void TestHttpServer::redirectAnsweredDuringBurst()
{
    QFETCH(int, junk);
    constexpr int rounds = 20;
    AuthTestEnvironment environment;
    HttpServer<HandlerOAuthFactory> server;
    server.setSignInKey(QStringLiteral("S"));
    Results results;
    results.watch(&server);
    server.start();
    int answered = 0;
    int junkAnswered = 0;
    for (int round = 0; round < rounds; ++round) {
        // The round number goes into the code: round 3 sends R3 and must be reported as R3|S, so a
        // result can't be credited to the wrong round.
        const QByteArray request = "GET /?code=R" + QByteArray::number(round) + "&state=S HTTP/1.1\r\nHost: localhost:"
            + QByteArray::number(server.port()) + "\r\nConnection: keep-alive\r\n\r\n";
        LoopbackBurst burst(server.port(), junk, request);
        QTRY_VERIFY(burst.finished());
        junkAnswered += burst.junkAnswered();
        // An unanswered redirect is not a failure by itself; it merely lowers the total judged
        // after the last round.
        if (burst.status() == 302) {
            ++answered;
            // Waits for the report before the next round begins. The size equals the number of
            // answered redirects only if the junk requests reported no success.
            QTRY_COMPARE(results.successes.size(), answered);
            QCOMPARE(results.successes.constLast(), QStringLiteral("R%1|S").arg(round));
        }
    }
    qInfo("%d of %d redirects answered, %d of %d junk requests", answered, rounds, junkAnswered, junk * rounds);
    // With 20 rounds this demands 19 answers, leaving room for one loss.
    QVERIFY2(answered >= rounds - 1, qPrintable(QStringLiteral("%1 of %2 redirects answered").arg(answered).arg(rounds)));
    // The junk must not end the sign-in with an error either.
    QCOMPARE(results.errors, 0);
    QVERIFY(results.allOnMainThread);
}

QTEST_MAIN(TestHttpServer)

#include "tst_httpserver.moc"
