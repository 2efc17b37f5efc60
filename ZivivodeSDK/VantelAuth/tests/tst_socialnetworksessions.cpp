// Social-network sign-in in the browser, over OAuth 2.0 and the older token scheme: the address
// opened, the loopback redirect, the exchange, and every way the wait can end.

#include "authtestenvironment.h"
#include "loopbackflood.h"
#include "testbrowser.h"

#include "session/socialnetworkoauthsession.h"
#include "session/socialnetworksession.h"
#include "server/httpservercore.h"
#include "os/externalurl.h"
#include "os/startenvironment.h"

#include "demoauth.h"
#include "logcapture.h"

#include <QDesktopServices>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTcpSocket>
#include "testjwt.h"

#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

using VantelSDK::AbstractSession;
using VantelSDK::LoginError;
using VantelSDK::SocialNetworkOAuthSession;
using VantelSDK::SocialNetworkSession;
using ZivivodeTest::FakeReply;
using ZivivodeTest::FakeRequest;

namespace {

const QString TokenPath = QStringLiteral("/api/oauth2/token");
const QString Google = QLatin1String(ZivivodeTest::DemoAuth::SocialProvider);

// True when a connection to `port` is accepted. The sign-in's server closes once its answer has
// gone out, after the sign-in ended: a check that it stopped listening waits for that.
bool serverListens(int port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    return socket.waitForConnected(ZivivodeTest::EventTimeout);
}

struct Outcome
{
    bool finished = false;
    QString errorText;
    int openFailures = 0;
};

// Waits for the session's end: signed in, an error, or a browser that did not open.
template <class Session>
Outcome waitFor(Session &session, QSignalSpy &finished, QSignalSpy &error, QSignalSpy &openFailed, int ms = ZivivodeTest::EventTimeout)
{
    QElapsedTimer clock;
    clock.start();
    while (finished.count() + error.count() + openFailed.count() == 0 && clock.elapsed() < ms)
        QTest::qWait(10);
    QTest::qWait(100);
    Outcome outcome;
    outcome.finished = finished.count() == 1;
    outcome.openFailures = openFailed.count();
    if (!error.isEmpty()) {
        outcome.errorText = error.first().at(0).toString();
        if (error.first().at(1).value<LoginError::Error>() != LoginError::Unused)
            outcome.errorText += QStringLiteral(" (code not Unused)");
    }
    Q_UNUSED(session)
    return outcome;
}

template <class Session>
Outcome signIn(Session &session, int ms = ZivivodeTest::EventTimeout)
{
    QSignalSpy finished(&session, &AbstractSession::loginFinished);
    QSignalSpy error(&session, &AbstractSession::error);
    QSignalSpy openFailed(&session, &Session::openUrlExternallyError);
    session.tryLogin();
    return waitFor(session, finished, error, openFailed, ms);
}

// Has no "open" method: QDesktopServices then reports that nothing opened the address.
class BrokenBrowser : public QObject
{
public:
    BrokenBrowser()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "noSuchMethod");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "noSuchMethod");
    }
    ~BrokenBrowser() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }
};

// Runs the event loop until the session has signed in or failed.
void waitForEnd(AbstractSession &session)
{
    QEventLoop loop;
    QObject::connect(&session, &AbstractSession::loginFinished, &loop, &QEventLoop::quit);
    QObject::connect(&session, &AbstractSession::error, &loop, &QEventLoop::quit);
    QTimer::singleShot(ZivivodeTest::EventTimeout, &loop, &QEventLoop::quit);
    loop.exec();
}

// Makes sessions that sign in in the browser: over OAuth, or with the older scheme, whose
// provider page sends the browser back with a token.
std::function<std::unique_ptr<AbstractSession>()> browserSessions(AuthTestEnvironment &environment, bool oauth)
{
    if (oauth) {
        environment.useOAuth();
        return [] { return std::make_unique<SocialNetworkOAuthSession>(AuthTestEnvironment::newRequester(), Google); };
    }
    const QString token = AuthTestEnvironment::token();
    environment.backend().handle("GET", QStringLiteral("/provider/login"), [token](const FakeRequest &request) {
        const QString back = request.queryItems().queryItemValue(QStringLiteral("login_url"), QUrl::FullyDecoded);
        return FakeReply::redirect(302, (back + QStringLiteral("/?token=") + token).toUtf8());
    });
    const QString link = environment.backend().url(QStringLiteral("/provider/login")).toString();
    return [link]() -> std::unique_ptr<AbstractSession> {
        auto older = std::make_unique<SocialNetworkSession>(AuthTestEnvironment::newRequester());
        older->setNetworkLink(link);
        return older;
    };
}

// The address that the window offered after no browser opened, pasted into a browser by hand
// later than the time-out would have ended the wait: the server on `port` still waits, and the
// address signs in.
void signInByHand(AbstractSession &session, const QString &address, int port)
{
    QSignalSpy error(&session, &AbstractSession::error);
    QSignalSpy finished(&session, &AbstractSession::loginFinished);
    QTest::qWait(900);
    QCOMPARE(error.count(), 0);
    QVERIFY(serverListens(port));

    TestBrowser browser;
    browser.open(QUrl(address));
    QVERIFY(finished.wait(ZivivodeTest::EventTimeout));
    QCOMPARE(error.count(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!serverListens(port), ZivivodeTest::EventTimeout);
}

QString withoutItem(const QString &address, const QString &name)
{
    QUrl url(address);
    QUrlQuery query(url);
    query.removeAllQueryItems(name);
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

} // namespace

class TestSocialNetworkSessions : public QObject
{
    Q_OBJECT

private slots:
    void oauthSignsIn();
    void oauthScope_data();
    void oauthScope();
    void oauthRedirectFailures_data();
    void oauthRedirectFailures();
    void oauthForeignRequests_data();
    void oauthForeignRequests();
    void oauthTimeout();
    void oauthBrowserDoesNotOpen();
    void tokenSchemeSignsIn_data();
    void tokenSchemeSignsIn();
    void tokenSchemeBrowserDoesNotOpen();
    void tokenSchemeForeignToken();
    void browserProgram_data();
    void browserProgram();
    void noProvider();
    void signInThroughFlood_data();
    void signInThroughFlood();
    void signInThroughChurn_data();
    void signInThroughChurn();
};

void TestSocialNetworkSessions::oauthSignsIn()
{
    AuthTestEnvironment environment;
    environment.useOAuth();
    environment.credentials().write({QStringLiteral("VantelZivivode/Account"), "old", "old"});
    TestBrowser browser;
    SocialNetworkOAuthSession session(AuthTestEnvironment::newRequester(), Google);
    // The obsolete account goes.
    QVERIFY(!environment.credentials().contains(QStringLiteral("VantelZivivode/Account")));
    QSignalSpy ready(&session, &SocialNetworkOAuthSession::loginUrlIsReady);
    ZivivodeTest::LogCapture log;
    const Outcome outcome = signIn(session);
    QVERIFY2(outcome.finished, qPrintable(outcome.errorText));
    QCOMPARE(session.userId(), QStringLiteral("demo-user-1"));

    // The provider page, with this session's state and loopback server.
    QCOMPARE(browser.opened.size(), 1);
    const QUrl page = browser.opened.constFirst();
    QCOMPARE(page.path(), QStringLiteral("/api/oauth2/social/google/login_redirect"));
    QCOMPARE(ready.count(), 1);
    QCOMPARE(QUrl(ready.first().first().toString()), page);
    const QUrlQuery query(page);
    QCOMPARE(query.queryItemValue("client_id"), QStringLiteral("7"));
    QCOMPARE(query.queryItemValue("response_type"), QStringLiteral("code"));
    const QString state = query.queryItemValue("state");
    QVERIFY(QRegularExpression("^[A-Za-z0-9]{12}$").match(state).hasMatch());
    // The state is what makes a redirect this sign-in's own: the log holds the page without it.
    QCOMPARE(log.linesContaining(state), QStringList());
    QVERIFY(log.contains(QStringLiteral("/login_redirect?client_id=7&response_type=code&state=***&redirect_uri=")));
    QVERIFY(log.contains(QStringLiteral("State: ***")));
    const QString redirectUri = query.queryItemValue("redirect_uri", QUrl::FullyDecoded);
    QVERIFY(QRegularExpression("^http://localhost:[0-9]+$").match(redirectUri).hasMatch());
    QCOMPARE(redirectUri, session.redirectUri());

    // The browser landed on the callback page; the code went back with the loopback address.
    QCOMPARE(browser.lastStatus, 302);
    QCOMPARE(browser.lastLocation, environment.callbackUrl());
    const FakeRequest exchange = environment.backend().requests("POST", TokenPath).constFirst();
    QCOMPARE(QUrlQuery(QString::fromLatin1(exchange.body)).queryItemValue("redirect_uri", QUrl::FullyDecoded), redirectUri);
    // The server is gone with the first result.
    QTRY_VERIFY_WITH_TIMEOUT(!serverListens(QUrl(redirectUri).port()), ZivivodeTest::EventTimeout);
}

void TestSocialNetworkSessions::oauthScope_data()
{
    QTest::addColumn<QString>("authFields");
    QTest::addColumn<QString>("scope");
    QTest::newRow("none") << QString() << "offline";
    QTest::newRow("two") << "email,phone" << "offline email phone";
    QTest::newRow("doubled comma") << "email,,phone" << "offline email  phone";
}

void TestSocialNetworkSessions::oauthScope()
{
    QFETCH(QString, authFields);
    QFETCH(QString, scope);
    AuthTestEnvironment environment;
    AuthTestEnvironment::setOAuth(true, 7, authFields);
    TestBrowser browser;
    browser.followRedirects = false;
    SocialNetworkOAuthSession session(AuthTestEnvironment::newRequester(), Google);
    QSignalSpy done(&browser, &TestBrowser::done);
    session.tryLogin();
    QVERIFY(done.wait(ZivivodeTest::EventTimeout));
    QCOMPARE(QUrlQuery(browser.opened.constFirst()).queryItemValue("scope", QUrl::FullyDecoded), scope);
}

void TestSocialNetworkSessions::oauthRedirectFailures_data()
{
    QTest::addColumn<QString>("change"); // what happens to the redirect on its way back
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("status");     // what the browser gets
    QTest::newRow("code missing") << "code" << "Network error" << 400;
}

void TestSocialNetworkSessions::oauthRedirectFailures()
{
    QFETCH(QString, change);
    QFETCH(QString, error);
    QFETCH(int, status);
    AuthTestEnvironment environment;
    environment.useOAuth();
    TestBrowser browser;
    browser.rewriteRedirect = [change](const QString &address) {
        if (change == QLatin1String("code"))
            return withoutItem(address, QStringLiteral("code"));
        return withoutItem(address, QStringLiteral("state")) + QStringLiteral("&state=AAAAAAAAAAAA");
    };
    SocialNetworkOAuthSession session(AuthTestEnvironment::newRequester(), Google);
    const Outcome outcome = signIn(session);
    QVERIFY(!outcome.finished);
    QCOMPARE(outcome.errorText, error);
    QCOMPARE(browser.lastStatus, status);
    QCOMPARE(environment.backend().requests("POST", TokenPath).size(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!serverListens(QUrl(session.redirectUri()).port()), ZivivodeTest::EventTimeout);
}

void TestSocialNetworkSessions::oauthForeignRequests_data()
{
    QTest::addColumn<QString>("request"); // what another page or process sends to the loopback server
    QTest::newRow("bare request") << "/";
    QTest::newRow("code without state") << "/?code=C";
    QTest::newRow("other state") << "/?code=C&state=AAAAAAAAAAAA";
    QTest::newRow("refusal without state") << "/?error=access_denied";
}

// While the user is at the provider, requests to the loopback server without the sign-in's state
// get an error page and neither end nor take over the sign-in: the real redirect still completes it.
void TestSocialNetworkSessions::oauthForeignRequests()
{
    QFETCH(QString, request);
    AuthTestEnvironment environment;
    environment.useOAuth();
    TestBrowser browser;
    browser.followRedirects = false;
    QSignalSpy atProvider(&browser, &TestBrowser::done);
    SocialNetworkOAuthSession session(AuthTestEnvironment::newRequester(), Google);
    QSignalSpy finished(&session, &AbstractSession::loginFinished);
    QSignalSpy error(&session, &AbstractSession::error);
    session.tryLogin();
    QVERIFY(atProvider.count() > 0 || atProvider.wait(ZivivodeTest::EventTimeout));

    QByteArray body;
    QCOMPARE(TestBrowser::fetch(QUrl(session.redirectUri() + request), nullptr, &body), 400);
    QCOMPARE(body, QByteArray("This request is not part of the sign-in in progress"));
    QVERIFY(serverListens(QUrl(session.redirectUri()).port()));

    QCOMPARE(TestBrowser::fetch(QUrl(browser.redirectAddress)), 302);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, ZivivodeTest::EventTimeout);
    QCOMPARE(error.count(), 0);
    QCOMPARE(session.userId(), QStringLiteral("demo-user-1"));
    QCOMPARE(environment.backend().requests("POST", TokenPath).size(), 1);
}

void TestSocialNetworkSessions::oauthTimeout()
{
    AuthTestEnvironment environment;
    environment.useOAuth();
    TestBrowser browser;
    browser.followRedirects = false; // the user never finishes at the provider
    SocialNetworkOAuthSession session(AuthTestEnvironment::newRequester(), Google);
    session.setAuthorizationTimeout(300);
    const Outcome outcome = signIn(session);
    QCOMPARE(outcome.errorText, QStringLiteral("Authorization timeout"));
    // A redirect after that finds no server.
    QTRY_VERIFY_WITH_TIMEOUT(!serverListens(QUrl(session.redirectUri()).port()), ZivivodeTest::EventTimeout);
    QCOMPARE(TestBrowser::fetch(QUrl(browser.redirectAddress)), 0);
}

void TestSocialNetworkSessions::oauthBrowserDoesNotOpen()
{
    AuthTestEnvironment environment;
    environment.useOAuth();
    SocialNetworkOAuthSession session(AuthTestEnvironment::newRequester(), Google);
    session.setAuthorizationTimeout(300);
    QSignalSpy ready(&session, &SocialNetworkOAuthSession::loginUrlIsReady);
    QSignalSpy openFailed(&session, &SocialNetworkOAuthSession::openUrlExternallyError);
    {
        BrokenBrowser broken;
        session.tryLogin();
    }
    QCOMPARE(openFailed.count(), 1);
    QCOMPARE(openFailed.first().first(), ready.first().first());
    signInByHand(session, ready.first().first().toString(), QUrl(session.redirectUri()).port());
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(session.userId(), QStringLiteral("demo-user-1"));
    QCOMPARE(environment.backend().requests("POST", TokenPath).size(), 1);
}

void TestSocialNetworkSessions::tokenSchemeSignsIn_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("error"); // empty: signed in
    QTest::newRow("checked token") << AuthTestEnvironment::token() << QString();
    QTest::newRow("token the login API refuses") << ZivivodeTest::mintJwt(QJsonObject(), "forged") << "Network error";
    // Checked by the login API, but not of this login project.
    QTest::newRow("token of another project")
        << AuthTestEnvironment::token({{"vantel_login_project_id", "other-project"}}) << "Token is invalid";
}

void TestSocialNetworkSessions::tokenSchemeSignsIn()
{
    QFETCH(QString, token);
    QFETCH(QString, error);
    AuthTestEnvironment environment;
    AuthTestEnvironment::setOAuth(false, 0, QStringLiteral("email,phone"));
    // The provider sends the browser to the "login_url" it was given, with a token.
    environment.backend().handle("GET", QStringLiteral("/provider/login"), [token](const FakeRequest &request) {
        const QString back = request.queryItems().queryItemValue(QStringLiteral("login_url"), QUrl::FullyDecoded);
        return FakeReply::redirect(302, (back + QStringLiteral("/?token=") + token).toUtf8());
    });
    TestBrowser browser;
    SocialNetworkSession session(AuthTestEnvironment::newRequester());
    session.setNetworkLink(environment.backend().url(QStringLiteral("/provider/login?provider=vk")).toString());
    ZivivodeTest::LogCapture log;
    const Outcome outcome = signIn(session);
    QCOMPARE(outcome.errorText, error);
    QCOMPARE(outcome.finished, error.isEmpty());
    QCOMPARE(session.jwt(), error.isEmpty() ? token : QString());

    // The link's own query first, then the fields and the loopback address.
    const QList<QPair<QString, QString>> items = QUrlQuery(browser.opened.constFirst()).queryItems(QUrl::FullyDecoded);
    QCOMPARE(items.size(), 3);
    QCOMPARE(items.at(0), qMakePair(QStringLiteral("provider"), QStringLiteral("vk")));
    QCOMPARE(items.at(1), qMakePair(QStringLiteral("fields"), QStringLiteral("email,phone")));
    QCOMPARE(items.at(2).first, QStringLiteral("login_url"));
    // The loopback address ends in this sign-in's key.
    QVERIFY(QRegularExpression("^http://localhost:[0-9]+/[A-Za-z0-9]{24}$").match(items.at(2).second).hasMatch());
    // The address opened is logged without that key.
    const QUrl back(items.at(2).second);
    QCOMPARE(log.linesContaining(back.path().mid(1)), QStringList());
    QVERIFY(log.contains(QStringLiteral("login_url=http%3A%2F%2Flocalhost%3A%1%2F***").arg(back.port())));
    QCOMPARE(browser.lastStatus, error == QLatin1String("Network error") ? 400 : 302);
    QTRY_VERIFY_WITH_TIMEOUT(!serverListens(QUrl(items.at(2).second).port()), ZivivodeTest::EventTimeout);
}

void TestSocialNetworkSessions::tokenSchemeBrowserDoesNotOpen()
{
    AuthTestEnvironment environment;
    const QString token = AuthTestEnvironment::token();
    environment.backend().handle("GET", QStringLiteral("/provider/login"), [token](const FakeRequest &request) {
        const QString back = request.queryItems().queryItemValue(QStringLiteral("login_url"), QUrl::FullyDecoded);
        return FakeReply::redirect(302, (back + QStringLiteral("/?token=") + token).toUtf8());
    });
    SocialNetworkSession session(AuthTestEnvironment::newRequester());
    session.setNetworkLink(environment.backend().url(QStringLiteral("/provider/login")).toString());
    session.setAuthorizationTimeout(300);
    QSignalSpy ready(&session, &SocialNetworkSession::loginUrlIsReady);
    QSignalSpy openFailed(&session, &SocialNetworkSession::openUrlExternallyError);
    {
        BrokenBrowser broken;
        session.tryLogin();
    }
    QCOMPARE(openFailed.count(), 1);
    const QString address = ready.first().first().toString();
    signInByHand(session, address, QUrl(QUrlQuery(QUrl(address)).queryItemValue("login_url", QUrl::FullyDecoded)).port());
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(session.jwt(), token);
}

// The desktop's handler program: one that fails is heard of as a handler that could not be
// started (the window then offers the address to copy), one that succeeds as the browser opened;
// either way the address followed by hand signs in.
void TestSocialNetworkSessions::browserProgram_data()
{
    QTest::addColumn<bool>("oauth");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("oauth, fails") << true << 3;
    QTest::newRow("token scheme, fails") << false << 3;
    QTest::newRow("oauth, opens") << true << 0;
    QTest::newRow("token scheme, opens") << false << 0;
}

void TestSocialNetworkSessions::browserProgram()
{
    QFETCH(bool, oauth);
    QFETCH(int, exitCode);
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    QFile handler(bin.filePath(QStringLiteral("xdg-open")));
    QVERIFY(handler.open(QIODevice::WriteOnly));
    handler.write("#!/bin/sh\nexit " + QByteArray::number(exitCode) + "\n");
    handler.close();
    QVERIFY(handler.setPermissions(handler.permissions() | QFileDevice::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.path().toUtf8() + ':' + path);
    VantelSDK::StartEnvironment::reset();
    VantelSDK::StartEnvironment::record();
    qputenv("PATH", path);
    VantelSDK::ExternalUrl::install();
    const auto restore = qScopeGuard([] {
        for (const QString &scheme : VantelSDK::ExternalUrl::schemes())
            QDesktopServices::unsetUrlHandler(scheme);
        VantelSDK::StartEnvironment::reset();
    });

    AuthTestEnvironment environment;
    const std::unique_ptr<AbstractSession> session = browserSessions(environment, oauth)();
    QSignalSpy ready(session.get(), SIGNAL(loginUrlIsReady(QString)));
    QSignalSpy openFailed(session.get(), SIGNAL(openUrlExternallyError(QString)));
    QSignalSpy opened(session.get(), SIGNAL(browserOpened()));
    session->tryLogin();
    QTRY_COMPARE_WITH_TIMEOUT(openFailed.count() + opened.count(), 1, ZivivodeTest::EventTimeout);
    const QString address = ready.first().first().toString();
    if (exitCode == 0) {
        QCOMPARE(openFailed.count(), 0);
    } else {
        QCOMPARE(opened.count(), 0);
        QCOMPARE(openFailed.first().first().toString(), address);
    }
    const QUrlQuery query{QUrl(address)};
    const QString back = query.queryItemValue(oauth ? "redirect_uri" : "login_url", QUrl::FullyDecoded);
    signInByHand(*session, address, QUrl(back).port());
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(session->userId(), QStringLiteral("demo-user-1"));
    QCOMPARE(openFailed.count() + opened.count(), 1);
}

// The older scheme's address names an unpredictable key: a page of this machine that hands the
// loopback server a valid token of its own account without it signs nobody in.
void TestSocialNetworkSessions::tokenSchemeForeignToken()
{
    AuthTestEnvironment environment;
    const QString token = AuthTestEnvironment::token();
    const QString foreign = AuthTestEnvironment::token({{"sub", "someone-else"}, {"email", "other@example.test"}});
    environment.backend().handle("GET", QStringLiteral("/provider/login"), [token](const FakeRequest &request) {
        const QString back = request.queryItems().queryItemValue(QStringLiteral("login_url"), QUrl::FullyDecoded);
        return FakeReply::redirect(302, (back + QStringLiteral("?token=") + token).toUtf8());
    });
    TestBrowser browser;
    browser.followRedirects = false;
    QSignalSpy atProvider(&browser, &TestBrowser::done);
    SocialNetworkSession session(AuthTestEnvironment::newRequester());
    session.setNetworkLink(environment.backend().url(QStringLiteral("/provider/login")).toString());
    QSignalSpy finished(&session, &AbstractSession::loginFinished);
    QSignalSpy error(&session, &AbstractSession::error);
    session.tryLogin();
    QVERIFY(atProvider.count() > 0 || atProvider.wait(ZivivodeTest::EventTimeout));
    const QUrl back(browser.redirectAddress);
    QVERIFY(QRegularExpression("^/[A-Za-z0-9]{24}$").match(back.path()).hasMatch());

    for (const QString &path : {QStringLiteral("/"), QStringLiteral("/x/")}) {
        QUrl forged(back);
        forged.setPath(path);
        forged.setQuery(QStringLiteral("token=") + foreign);
        QCOMPARE(TestBrowser::fetch(forged), 404);
    }
    QCOMPARE(environment.backend().requests("POST", QStringLiteral("/api/token/validate")).size(), 0);

    QCOMPARE(TestBrowser::fetch(back), 302);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, ZivivodeTest::EventTimeout);
    QCOMPARE(error.count(), 0);
    QCOMPARE(session.jwt(), token);
    QCOMPARE(session.userId(), QStringLiteral("demo-user-1"));
}

void TestSocialNetworkSessions::noProvider()
{
    AuthTestEnvironment environment;
    TestBrowser browser;
    SocialNetworkOAuthSession oauth(AuthTestEnvironment::newRequester(), QString());
    SocialNetworkSession older(AuthTestEnvironment::newRequester());
    for (AbstractSession *session : std::initializer_list<AbstractSession *>{&oauth, &older}) {
        QSignalSpy error(session, &AbstractSession::error);
        session->tryLogin();
        QCOMPARE(error.count(), 1);
        QCOMPARE(error.first().first().toString(), QStringLiteral("Social provider not chosen"));
    }
    QCOMPARE(browser.opened.size(), 0);
}

void TestSocialNetworkSessions::signInThroughFlood_data()
{
    QTest::addColumn<bool>("oauth");
    QTest::addColumn<int>("kind");
    QTest::newRow("OAuth, 100 idle connections") << true << int(LoopbackFlood::Idle);
    QTest::newRow("OAuth, 100 requests sent slowly") << true << int(LoopbackFlood::Slow);
    QTest::newRow("token scheme, 100 idle connections") << false << int(LoopbackFlood::Idle);
    QTest::newRow("token scheme, 100 requests sent slowly") << false << int(LoopbackFlood::Slow);
}

// While the user is at the provider, a local process holds 100 connections to the loopback
// server: the browser's redirect still ends the sign-in. The server keeps a connection's request
// waiting ten times longer than the test waits for the sign-in's end here, so a redirect that
// waited for the flood's connections to time out would never end the sign-in in time.
void TestSocialNetworkSessions::signInThroughFlood()
{
    QFETCH(bool, oauth);
    QFETCH(int, kind);
    VantelSDK::HttpServerCore::setRequestTimeout(10 * ZivivodeTest::EventTimeout);
    const auto restore = qScopeGuard([] { VantelSDK::HttpServerCore::setRequestTimeout(0); });
    AuthTestEnvironment environment;
    TestBrowser browser;
    browser.followRedirects = false;
    QSignalSpy atProvider(&browser, &TestBrowser::done);
    const std::unique_ptr<AbstractSession> session = browserSessions(environment, oauth)();
    QSignalSpy finished(session.get(), &AbstractSession::loginFinished);
    QSignalSpy error(session.get(), &AbstractSession::error);
    session->tryLogin();
    QVERIFY(atProvider.count() > 0 || atProvider.wait(ZivivodeTest::EventTimeout));
    // The address the flood holds, whichever one "localhost" resolves to first.
    QUrl back(browser.redirectAddress);
    back.setHost(QStringLiteral("127.0.0.1"));
    LoopbackFlood flood(LoopbackFlood::Kind(kind), back.port(), 100);
    QTRY_COMPARE(flood.settled(), 100);

    QNetworkAccessManager network;
    QNetworkRequest request(back);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QElapsedTimer clock;
    clock.start();
    QNetworkReply *reply = network.get(request);
    waitForEnd(*session);
    const qint64 elapsed = clock.elapsed();
    QVERIFY2(finished.count() == 1, qPrintable(error.isEmpty() ? QStringLiteral("no end") : error.first().first().toString()));
    qInfo("signed in %lld ms after the redirect was sent", elapsed);
    QCOMPARE(error.count(), 0);
    QCOMPARE(session->userId(), QStringLiteral("demo-user-1"));
    ZivivodeTest::waitForReply(reply);
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 302);
    delete reply;
}

void TestSocialNetworkSessions::signInThroughChurn_data()
{
    QTest::addColumn<bool>("oauth");
    QTest::addColumn<QByteArray>("junk"); // sent on every new connection; empty: none
    const QByteArray notFound = "GET /favicon.ico HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    QTest::newRow("OAuth, idle connections") << true << QByteArray();
    QTest::newRow("OAuth, whole requests") << true << notFound;
    QTest::newRow("token scheme, idle connections") << false << QByteArray();
    QTest::newRow("token scheme, whole requests") << false << notFound;
}

// While the user is at the provider, a local process opens 10 000 new connections a second to the
// loopback server: idle ones, or ones that send a whole request at once and never read the answer.
// The browser's redirect, sent once and not retried, is answered and signs in at least 29 times
// of 30.
void TestSocialNetworkSessions::signInThroughChurn()
{
    QFETCH(bool, oauth);
    QFETCH(QByteArray, junk);
    constexpr int rounds = 30;
    constexpr int perSecond = 10000;
    AuthTestEnvironment environment;
    const auto newSession = browserSessions(environment, oauth);
    TestBrowser browser;
    browser.followRedirects = false;
    int answered = 0;
    int signedIn = 0;
    double slowestChurn = perSecond;
    for (int round = 0; round < rounds; ++round) {
        QSignalSpy atProvider(&browser, &TestBrowser::done);
        const std::unique_ptr<AbstractSession> session = newSession();
        QSignalSpy finished(session.get(), &AbstractSession::loginFinished);
        session->tryLogin();
        QVERIFY(atProvider.count() > 0 || atProvider.wait(ZivivodeTest::EventTimeout));
        const QUrl back(browser.redirectAddress);
        LoopbackChurn churn(back.port(), perSecond, junk);
        // The server has been past its connection limit many times over when the browser comes back.
        QTRY_VERIFY(churn.opened() >= 1000);
        QByteArray target = back.path(QUrl::FullyEncoded).toUtf8();
        if (target.isEmpty())
            target = "/";
        target += '?' + back.query(QUrl::FullyEncoded).toUtf8();
        const QByteArray request = "GET " + target + " HTTP/1.1\r\nHost: " + back.authority().toUtf8() + "\r\nConnection: close\r\n\r\n";
        if (TestBrowser::rawExchange(back.port(), request) == 302) {
            ++answered;
            if (finished.isEmpty())
                waitForEnd(*session);
        }
        signedIn += finished.count();
        slowestChurn = std::min(slowestChurn, churn.rate());
    }
    qInfo("%d of %d redirects answered; the slowest churn opened %.0f connections a second", answered, rounds, slowestChurn);
    QVERIFY2(answered >= rounds - 1, qPrintable(QStringLiteral("%1 of %2 redirects answered").arg(answered).arg(rounds)));
    QCOMPARE(signedIn, answered);
}

QTEST_MAIN(TestSocialNetworkSessions)

#include "tst_socialnetworksessions.moc"
