// The login facade against the demo login API: session replacement, remember me, log-out, the
// widget settings and the saved state.

#include "authtestenvironment.h"
#include "testbrowser.h"

#include "manager/authmanager.h"
#include "session/socialnetworkoauthsession.h"
#include "session/vantelloginoauthsession.h"
#include "session/vantelloginsession.h"

#include "demoauth.h"
#include "logcapture.h"
#include "testutils.h"

#include "config/configmanager.h"
#include "network/httpapirequest.h"
#include "network/httpapirequester.h"
#include "config/deploymentsettings.h"
#include "core/vapplication.h"
#include "settings/sdksettings.h"

#include "credentials/credentialqueue.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWaitCondition>

#include <functional>
#include <memory>
#include <QtTest>

using VantelSDK::AbstractSession;
using VantelSDK::AuthManager;
using VantelSDK::HttpApiRequester;
using VantelSDK::LoginError;
using VantelSDK::VantelLoginSession;
using ZivivodeTest::FakeReply;

namespace {

// Taken from the demo account the fake backend's login route knows, so a sign-in with this pair
// succeeds, while the tests for failure keep the login and change only the password.
const QString DemoLogin = QLatin1String(ZivivodeTest::DemoAuth::Login);
const QString DemoPassword = QLatin1String(ZivivodeTest::DemoAuth::Password);
// Asked for as soon as an AuthManager is constructed, without any call from the test. A test that
// wants its own answer here must therefore queue it with expect() before it creates the manager.
const QString WidgetSettings = QStringLiteral("/api/widget/settings");

// Looked up on each call, so no test holds on to the pointer. What the tests read here is the
// stored setting, which can differ from the facade's own flag: rememberMe() ends with the facade
// switched on and this setting still false.
VantelSDK::SDKSettings *settings()
{
    return VantelSDK::VApplication::instance().settingsManager();
}

// The session state lies beside the account under its own target, the account's name with
// "Session" appended. The two entries come and go separately: a log-out without "remember me"
// removes the account but leaves the session state.
QString sessionTarget()
{
    return AuthTestEnvironment::accountTarget() + QStringLiteral("Session");
}

QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Rewrites config.json with `changes` and reads it again.
void reconfigure(AuthTestEnvironment &environment, const QJsonObject &changes)
{
    // The changes are laid over the complete launcher configuration, so a test names only the keys
    // it cares about. A key replaces its old value whole: a new "auth_urls" array takes the place
    // of the old one and is not merged with it.
    QJsonObject config = environment.project().launcherConfig();
    for (auto it = changes.begin(); it != changes.end(); ++it)
        config.insert(it.key(), it.value());
    QFile file(QStringLiteral("config.json"));
    // A failed QVERIFY returns only from this helper. The test is marked as failed, but its body
    // goes on with the configuration as it was.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(config).toJson());
    // Closed before init() reads the same path, since buffered bytes might otherwise not be in the
    // file yet. Callers run this before they create the AuthManager, whose constructor already
    // sends the request that depends on the configuration.
    file.close();
    VantelSDK::VApplication::instance().configManager()->init(QStringLiteral("config.json"));
}

// Waits until the facade has read the saved session state.
bool waitForSavedState(AuthManager &manager)
{
    // The flag is checked first because the signal may already have been emitted; waiting for it
    // then would use up the whole time-out. The result is the flag itself, so a time-out and a
    // late load are both reported as they stand.
    if (!manager.savedStateLoaded())
        QSignalSpy(&manager, &AuthManager::savedStateLoadedChanged).wait(ZivivodeTest::EventTimeout);
    return manager.savedStateLoaded();
}

// Waits until the facade's provider list has been answered, well or badly.
bool waitForProviders(AuthManager &manager)
{
    // The spies are attached after the manager was constructed and has sent its request. That is
    // early enough because the answer is delivered by the event loop, which does not run until
    // wait(); no event processing may come between the constructor and this call.
    QSignalSpy providers(&manager, &AuthManager::socialProvidersChanged);
    QSignalSpy error(&manager, &AuthManager::error);
    // Only the provider signal ends the wait early. After an error the wait runs to its end and
    // the error count then turns the result to true, so a test that expects a failure should wait
    // for the error signal itself, as providersFailure() does.
    return providers.wait(ZivivodeTest::EventTimeout) || error.count() > 0;
}

} // namespace

// Qt Test runs the private slots one by one, and a slot ending in _data fills the table for the
// slot of the same name, which then runs once per row. The application object, its settings and
// the credential queue outlive a single test, so each test sets the values it depends on instead
// of counting on what the one before left.
class TestAuthManager : public QObject
{
    Q_OBJECT

private slots:
    void signsInWithTheForm();
    void twoLoginsInARow();
    void tryAgainInsideAnErrorHandler();
    void rememberMe();
    void logout_data();
    void logout();
    void sessionErrorRemovesSavedState();
    void providers();
    void providersWithoutSocialLinks_data();
    void providersWithoutSocialLinks();
    void providersFailure_data();
    void providersFailure();
    void loginForm_data();
    void loginForm();
    void oauthProviderQuery();
    void oauthAvailability_data();
    void oauthAvailability();
    void autoLogin_data();
    void autoLogin();
    void sessionTypeNames();
    void rememberedSessionReturns_data();
    void rememberedSessionReturns();
    void restoreFailures_data();
    void restoreFailures();
    void rememberMeLater();
    void loginViaJwt();
    void sessionEndsDuringRefresh_data();
    void sessionEndsDuringRefresh();
    void slowKeyringNeverHoldsTheCaller();
    void cannotRemember();
    void heldCallsWaitInOrder();
};

void TestAuthManager::signsInWithTheForm()
{
    AuthTestEnvironment environment;
    AuthManager manager;
    QVERIFY(waitForProviders(manager));
    // One request after construction alone: the facade asks by itself, and asks once.
    QCOMPARE(environment.backend().requests("GET", WidgetSettings).size(), 1);
    QSignalSpy changed(&manager, &AuthManager::currentSessionChanged);
    manager.loginViaVantelLogin(DemoLogin, DemoPassword, true);
    // Checked straight after the call, with no event loop in between: the session becomes current
    // when the login begins, not when it succeeds. Listeners can thus connect to its signals
    // before any answer arrives.
    QCOMPARE(changed.count(), 1);
    auto *session = qobject_cast<VantelLoginSession *>(manager.CurrentSession());
    QVERIFY(session);
    // The facade is the session's parent and so its owner. Code that keeps a session beyond the
    // next login needs a QPointer, as the tests below use.
    QCOMPARE(session->parent(), &manager);
    QCOMPARE(session->login(), DemoLogin);
    QSignalSpy finished(session, &AbstractSession::loginFinished);
    QVERIFY(finished.wait(ZivivodeTest::EventTimeout));
    QCOMPARE(session->userId(), QStringLiteral("demo-user-1"));
    QCOMPARE(environment.credentials().record(AuthTestEnvironment::accountTarget()).secret, DemoPassword);
    QCOMPARE(settings()->rememberMe(), true);
    // The saved account was not looked at for a typed one.
    QVERIFY(!environment.credentials().readTargets().contains(AuthTestEnvironment::accountTarget()));
}

void TestAuthManager::twoLoginsInARow()
{
    AuthTestEnvironment environment;
    // The first login's answer comes late, after the second login has begun.
    environment.backend().expect("POST", QStringLiteral("/api/login"),
                                 {FakeReply::json(json({{QStringLiteral("login_url"),
                                                         environment.callbackUrl() + QStringLiteral("?token=")
                                                             + AuthTestEnvironment::token()}}))
                                      .delayed(500)});
    AuthManager manager;
    QSignalSpy changed(&manager, &AuthManager::currentSessionChanged);
    manager.loginViaVantelLogin(QStringLiteral("first@example.test"), QStringLiteral("first-password"), true);
    // The QPointer turns null when the session is destroyed, which lets the test tell "still
    // alive" from "released" without touching a dead object.
    QPointer<AbstractSession> first = manager.CurrentSession();
    QSignalSpy firstFinished(first.data(), &AbstractSession::loginFinished);
    // The first request must have reached the backend before the routes are changed; otherwise it
    // could pick up the quick standard answer and the late success would never happen.
    QVERIFY(environment.backend().waitForRequests("POST", QStringLiteral("/api/login"), 1));

    ZivivodeTest::DemoAuth::installRoutes(&environment.backend(), QStringLiteral("demo-login"));
    manager.loginViaVantelLogin(DemoLogin, DemoPassword, false);
    QCOMPARE(changed.count(), 2);
    QPointer<AbstractSession> second = manager.CurrentSession();
    QVERIFY(second != first);
    QVERIFY(first); // released later, not inside the call
    QSignalSpy secondFinished(second.data(), &AbstractSession::loginFinished);
    QVERIFY(secondFinished.wait(ZivivodeTest::EventTimeout));
    // The replaced session goes once the event loop has run, so this is polled and not checked at
    // once.
    QTRY_VERIFY(!first);
    // Longer than the 500 ms delay of the first answer, so by now that answer would have arrived.
    // Without this pause the checks below could pass merely because it was still due.
    QTest::qWait(700);
    // The replaced session's late success changes nothing.
    QCOMPARE(firstFinished.count(), 0);
    // Neither login may leave the account behind: the first asked to be remembered but was
    // replaced before it finished, and the second was started with remember me off.
    QVERIFY(!environment.credentials().contains(AuthTestEnvironment::accountTarget()));
    QCOMPARE(settings()->rememberMe(), false);
    QCOMPARE(manager.CurrentSession(), second.data());
}

void TestAuthManager::tryAgainInsideAnErrorHandler()
{
    AuthTestEnvironment environment;
    AuthManager manager;
    manager.loginViaVantelLogin(DemoLogin, QStringLiteral("wrong-password"), true);
    QPointer<AbstractSession> first = manager.CurrentSession();
    bool firstAliveInHandler = false;
    // The handler runs while the failed session is still emitting its signal. Were that session
    // deleted inside the new login call, control would return into a destroyed object, so
    // replacement has to defer the deletion.
    connect(first.data(), &AbstractSession::error, this, [&] {
        // The login window's "Try again": a new login from inside the failed session's signal.
        manager.loginViaVantelLogin(DemoLogin, DemoPassword, true);
        // Only recorded here and checked outside, because a failing QVERIFY inside the lambda
        // would return from the lambda and not from the test.
        firstAliveInHandler = !first.isNull();
    });
    // Attached after the first login, so the count of 1 stands for the switch to the second
    // session alone.
    QSignalSpy changed(&manager, &AuthManager::currentSessionChanged);
    QTRY_COMPARE(changed.count(), 1);
    QVERIFY(firstAliveInHandler);
    QSignalSpy finished(manager.CurrentSession(), &AbstractSession::loginFinished);
    QVERIFY(finished.wait(ZivivodeTest::EventTimeout));
    // By now the event loop has run for the whole second login, so the deferred deletion of the
    // failed session must have taken place.
    QVERIFY(!first);
}

void TestAuthManager::rememberMe()
{
    AuthTestEnvironment environment;
    // Set before the manager exists: the facade takes its starting value from the stored setting.
    settings()->setRememberMe(true);
    AuthManager manager;
    QVERIFY(manager.rememberMe());
    // Both entries are put in by hand, so that their absence further down proves a removal and not
    // just that nothing was ever written.
    environment.credentials().write({AuthTestEnvironment::accountTarget(), DemoLogin, DemoPassword});
    environment.credentials().write({sessionTarget(), QString(), QStringLiteral("{}")});
    QSignalSpy changed(&manager, &AuthManager::rememberMeChanged);

    // Setting the value it already has is no change and emits nothing. Bindings that write the
    // value back therefore cannot loop.
    manager.setRememberMe(true);
    QCOMPARE(changed.count(), 0);

    // Off: nothing of the account is kept.
    manager.setRememberMe(false);
    QCOMPARE(changed.count(), 1);
    QVERIFY(!manager.rememberMe());
    QCOMPARE(settings()->rememberMe(), false);
    QVERIFY(!environment.credentials().contains(AuthTestEnvironment::accountTarget()));
    QVERIFY(!environment.credentials().contains(sessionTarget()));

    // On while an own-login session is current: nothing is stored by the facade.
    manager.loginViaVantelLogin(DemoLogin, QStringLiteral("x"), false);
    // The facade's flag and the stored setting part here. The flag changes, which makes the signal
    // count 2, but the setting stays false: for an own login it is written by a successful sign-in
    // with remember me, and this one has not succeeded.
    manager.setRememberMe(true);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(settings()->rememberMe(), false);
}

void TestAuthManager::logout_data()
{
    QTest::addColumn<bool>("rememberMe");
    QTest::newRow("remembered") << true;
    QTest::newRow("not remembered") << false;
}

void TestAuthManager::logout()
{
    QFETCH(bool, rememberMe);
    AuthTestEnvironment environment;
    AuthManager manager;
    manager.loginViaVantelLogin(DemoLogin, DemoPassword, rememberMe);
    QSignalSpy finished(manager.CurrentSession(), &AbstractSession::loginFinished);
    QVERIFY(finished.wait(ZivivodeTest::EventTimeout));
    QPointer<AbstractSession> session = manager.CurrentSession();
    // The sign-in's own argument does not tell the facade about a social or OAuth session's state,
    // so the flag is set on the facade as well. This gives the log-out a flag to switch off in the
    // "remembered" row and none in the other.
    manager.setRememberMe(rememberMe);
    // Written after setRememberMe(), since switching that off removes this entry. In the other
    // order the "not remembered" row would have nothing left to keep.
    environment.credentials().write({sessionTarget(), QString(), QStringLiteral("{\"type\":\"OAuth2\"}")});
    QSignalSpy changed(&manager, &AuthManager::currentSessionChanged);
    QSignalSpy rememberChanged(&manager, &AuthManager::rememberMeChanged);

    manager.logout();
    QCOMPARE(manager.CurrentSession(), nullptr);
    // The current session is already null, yet currentSessionChanged is not emitted for a log-out.
    // Code that must react to a log-out cannot rely on that signal.
    QCOMPARE(changed.count(), 0);
    QTRY_VERIFY(!session);
    QVERIFY(!environment.credentials().contains(AuthTestEnvironment::accountTarget()));
    QVERIFY(!manager.rememberMe());
    QCOMPARE(settings()->rememberMe(), false);
    // One change from true to false for a remembered user; for the other the flag was already
    // false, so there is nothing to announce.
    QCOMPARE(rememberChanged.count(), rememberMe ? 1 : 0);
    // The saved state goes only when the user was remembered.
    QCOMPARE(environment.credentials().contains(sessionTarget()), !rememberMe);
}

void TestAuthManager::sessionErrorRemovesSavedState()
{
    AuthTestEnvironment environment;
    AuthManager manager;
    // Any content will do, as only the removal is checked. The entry is written after the facade
    // was constructed, so the failed login, not the start, is what must clear it.
    environment.credentials().write({sessionTarget(), QString(), QStringLiteral("{}")});
    manager.loginViaVantelLogin(DemoLogin, QStringLiteral("wrong"), true);
    QSignalSpy error(manager.CurrentSession(), &AbstractSession::error);
    QVERIFY(error.wait(ZivivodeTest::EventTimeout));
    // The error code is the signal's second argument, hence index 1.
    QCOMPARE(error.first().at(1).value<LoginError::Error>(), LoginError::WrongUsernameOrPassword);
    QVERIFY(!environment.credentials().contains(sessionTarget()));
    QVERIFY(!manager.isAutologin());
}

void TestAuthManager::providers()
{
    AuthTestEnvironment environment;
    // Two providers come from the configuration, one with a link and one with a text but no link.
    // Together with the answer below they cover each optional field both present and absent.
    reconfigure(environment,
                {{QStringLiteral("auth_urls"),
                  QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("vk")}, {QStringLiteral("url"), QStringLiteral("http://vk.example/login")}},
                             QJsonObject{{QStringLiteral("name"), QStringLiteral("ok")}, {QStringLiteral("text"), QStringLiteral("OK!")}}}}});
    const QJsonObject answer{
        {QStringLiteral("socialLinks"),
         QJsonObject{{QStringLiteral("primary"),
                      QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("google")},
                                             {QStringLiteral("url"), QStringLiteral("http://g.example/")},
                                             {QStringLiteral("image"), QStringLiteral("g.png")},
                                             {QStringLiteral("color"), QStringLiteral("#fff")},
                                             {QStringLiteral("text_color"), QStringLiteral("black")}}}},
                     {QStringLiteral("secondary"), QJsonArray{QStringLiteral("not an object")}},
                     {QStringLiteral("other"), QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("vk")},
                                                                      {QStringLiteral("url"), QStringLiteral("http://vk.example/login")}}}}}},
        {QStringLiteral("authorization_methods"), QJsonArray{QStringLiteral("password"), QStringLiteral("social")}}};
    // Queued before the manager is created, because the constructor sends the request.
    environment.backend().expect("GET", WidgetSettings, FakeReply::json(json(answer)));
    AuthManager manager;
    QVERIFY(!manager.isSocialProvidersLoaded());
    QSignalSpy changed(&manager, &AuthManager::socialProvidersChanged);
    QVERIFY(changed.wait(ZivivodeTest::EventTimeout));
    QVERIFY(manager.isSocialProvidersLoaded());
    // The configuration's entries come first, then the service's groups in the order primary,
    // secondary, other. That is a fixed order and not the JSON object's own, since QJsonObject
    // keeps its keys sorted and would give "other" first. Title and link are present even when
    // empty, so the entry that is no object becomes a blank pair; image, color, text and
    // text_color appear only when given.
    const QVariantList expected{
        QVariantMap{{"title", "vk"}, {"link", "http://vk.example/login"}},
        QVariantMap{{"title", "ok"}, {"link", ""}, {"text", "OK!"}},
        QVariantMap{{"title", "google"}, {"link", "http://g.example/"}, {"image", "g.png"}, {"color", "#fff"}, {"text_color", "black"}},
        QVariantMap{{"title", ""}, {"link", ""}},
        // Named by the configuration and the service: listed twice.
        QVariantMap{{"title", "vk"}, {"link", "http://vk.example/login"}},
    };
    QCOMPARE(manager.socialProviders(), expected);
    // The signal carries the same list as the getter, so a listener may use either.
    QCOMPARE(changed.first().first().toList(), expected);
    const ZivivodeTest::FakeRequest request = environment.backend().requests("GET", WidgetSettings).constFirst();
    QCOMPARE(request.queryItems().queryItemValue(QStringLiteral("projectId")), QStringLiteral("demo-login"));
    // The callback address is percent-encoded inside the query, so it is decoded in full before
    // the comparison.
    QCOMPARE(request.queryItems().queryItemValue(QStringLiteral("login_url"), QUrl::FullyDecoded), environment.callbackUrl());
    QVERIFY(request.queryItems().hasQueryItem(QStringLiteral("locale")));
}

// An answer without providers leaves none; the form stays as the configuration allows, since
// nothing else would sign in.
void TestAuthManager::providersWithoutSocialLinks_data()
{
    QTest::addColumn<bool>("formBefore");
    QTest::addColumn<bool>("disableLoginForm");
    QTest::newRow("form shown") << true << false;
    QTest::newRow("form not yet shown") << false << false;
    QTest::newRow("form switched off by the configuration") << true << true;
}

void TestAuthManager::providersWithoutSocialLinks()
{
    QFETCH(bool, formBefore);
    QFETCH(bool, disableLoginForm);
    AuthTestEnvironment environment;
    reconfigure(environment, {{QStringLiteral("disable_login_form"), disableLoginForm}});
    // A successful status with an unreadable body counts as an answer, not as a failure:
    // socialProvidersChanged is emitted with an empty list, while isSocialProvidersLoaded() stays
    // false.
    environment.backend().expect("GET", WidgetSettings, FakeReply::ok("not JSON"));
    settings()->setLoginFormEnabled(formBefore);
    AuthManager manager;
    QSignalSpy changed(&manager, &AuthManager::socialProvidersChanged);
    QVERIFY(changed.wait(ZivivodeTest::EventTimeout));
    QCOMPARE(changed.first().first().toList(), QVariantList());
    QVERIFY(!manager.isSocialProvidersLoaded());
    // The form's earlier state plays no part. Shown or hidden before, it ends up shown when
    // disable_login_form is false, and a form that was shown is hidden when it is true.
    QCOMPARE(settings()->loginFormEnabled(), !disableLoginForm);
}

// The login service cannot be reached: the providers stay as they were, the failure is told
// (before the error signal, which the window follows), and the form shows as the configuration
// allows unless an answer has said otherwise. Asked again once the service is back, the
// providers load.
void TestAuthManager::providersFailure_data()
{
    QTest::addColumn<FakeReply>("failure");
    QTest::addColumn<bool>("disableLoginForm");
    QTest::addColumn<bool>("socialOnlyBefore");
    QTest::addColumn<bool>("formEnabled");
    // The whole server refuses connections, or takes them and answers nothing (its process
    // stopped), instead of the failure; it serves again when the service is back.
    QTest::addColumn<QString>("server");
    QTest::newRow("server error") << FakeReply::withStatus(502) << false << false << true << QString();
    QTest::newRow("connection lost") << FakeReply::dropConnection() << false << false << true << QString();
    QTest::newRow("form switched off by the configuration") << FakeReply::withStatus(502) << true << false << false << QString();
    // The one row with two answers. The first, successful one allows social sign-in only and hides
    // the form; the failure after it must not bring the form back, although the configuration
    // would allow it.
    QTest::newRow("after an answer without the form") << FakeReply::withStatus(502) << false << true << false << QString();
    QTest::newRow("never answered") << FakeReply::noAnswer() << false << false << true << QString();
    // The server column takes precedence in these two rows: the backend gives no answer at all, so
    // the 502 beside it is not what makes the request fail.
    QTest::newRow("server refusing") << FakeReply::withStatus(502) << false << false << true << QStringLiteral("refusing");
    QTest::newRow("server stopped") << FakeReply::withStatus(502) << false << false << true << QStringLiteral("stopped");
}

void TestAuthManager::providersFailure()
{
    QFETCH(FakeReply, failure);
    QFETCH(bool, disableLoginForm);
    QFETCH(bool, socialOnlyBefore);
    QFETCH(bool, formEnabled);
    QFETCH(QString, server);
    AuthTestEnvironment environment;
    reconfigure(environment, {{QStringLiteral("disable_login_form"), disableLoginForm}});
    // A short wait for the answer's first byte: a server that says nothing fails as one that
    // refuses, well before the request's transfer time-out.
    AbstractSession::setWidgetSettingsAnswerTimeout(100);
    // The wait is a static value shared by all sessions. The guard sets it back even if a QVERIFY
    // leaves the test early; otherwise the tests that follow would run with the 100 ms limit.
    auto restoreAnswerWait = qScopeGuard([] { AbstractSession::setWidgetSettingsAnswerTimeout(0); });
    if (server == QLatin1String("refusing"))
        environment.backend().refuseConnections();
    else if (server == QLatin1String("stopped"))
        environment.backend().stopAnswering();
    QList<FakeReply> replies;
    if (socialOnlyBefore) {
        replies << FakeReply::json(json({{QStringLiteral("socialLinks"), QJsonObject()},
                                         {QStringLiteral("authorization_methods"), QJsonArray{QStringLiteral("social")}}}));
    }
    // Replies are used in the order given: with socialOnlyBefore the constructor's request gets
    // the good answer and the second request the failure, without it the first request fails.
    environment.backend().expect("GET", WidgetSettings, replies << failure);
    // As at the launcher's start: nothing has said that the form shows.
    settings()->setLoginFormEnabled(false);
    AuthManager manager;
    if (socialOnlyBefore) {
        QVERIFY(waitForProviders(manager));
        QVERIFY(!settings()->loginFormEnabled());
        // The constructor's request has used up the good answer; this second one meets the
        // failure.
        manager.loadLoginWidgetSettings();
    }
    QSignalSpy error(&manager, &AuthManager::error);
    QSignalSpy changed(&manager, &AuthManager::socialProvidersChanged);
    bool failedAtError = false;
    // Reads the flag at the very moment of the signal. If the facade set it only after emitting, a
    // window that reacts to the error would still see the old value, and this would stay false.
    connect(&manager, &AuthManager::error, this, [&] { failedAtError = manager.socialProvidersFailed(); });
    const ZivivodeTest::ParallelWait transferTimeout(HttpApiRequester::kDefaultTransferTimeoutMs);
    QVERIFY(error.wait(ZivivodeTest::EventTimeout));
    // Still pending means that the error arrived before the default transfer time-out could have
    // run out. For a server that stays silent, the short answer wait must have ended the request.
    QVERIFY(transferTimeout.pending());
    QCOMPARE(error.first().first().toString(), QStringLiteral("Failed download social providers"));
    QVERIFY(failedAtError);
    QVERIFY(manager.socialProvidersFailed());
    QCOMPARE(changed.count(), 0);
    // An earlier success is not undone by a later failure: loaded stays true in the row that had
    // one, and no change of the providers is announced.
    QCOMPARE(manager.isSocialProvidersLoaded(), socialOnlyBefore);
    QCOMPARE(settings()->loginFormEnabled(), formEnabled);

    // The service is back.
    restoreAnswerWait.dismiss();
    AbstractSession::setWidgetSettingsAnswerTimeout(0);
    if (!server.isEmpty())
        QVERIFY(environment.backend().resume());
    const QJsonObject google{{QStringLiteral("name"), QStringLiteral("google")}, {QStringLiteral("url"), QStringLiteral("http://g.example/")}};
    environment.backend().expect("GET", WidgetSettings,
                                 FakeReply::json(json({{QStringLiteral("socialLinks"), QJsonObject{{QStringLiteral("primary"), QJsonArray{google}}}},
                                                       {QStringLiteral("authorization_methods"), QJsonArray{QStringLiteral("password")}}})));
    QSignalSpy failedChanged(&manager, &AuthManager::socialProvidersFailedChanged);
    manager.loadLoginWidgetSettings();
    // The new request clears the failure at once, before any answer is in, so a window can take
    // its error message down as soon as the user tries again.
    QVERIFY(!manager.socialProvidersFailed());
    QCOMPARE(failedChanged.count(), 1);
    QVERIFY(changed.wait(ZivivodeTest::EventTimeout));
    QVERIFY(manager.isSocialProvidersLoaded());
    // The service's providers are appended after those of the configuration, so the one from this
    // answer is the last.
    QCOMPARE(manager.socialProviders().constLast().toMap().value(QStringLiteral("title")).toString(), QStringLiteral("google"));
    QVERIFY(!manager.socialProvidersFailed());
    // Holds for each row, even the one whose configuration switches the form off: the answer lists
    // "password", and that outweighs disable_login_form.
    QVERIFY(settings()->loginFormEnabled());
}

// The service's word comes before the configuration's. With "password" in the list the form shows
// although the configuration disables it; with other methods only, it is hidden although the
// configuration allows it. Just an empty list leaves the choice to disable_login_form.
void TestAuthManager::loginForm_data()
{
    QTest::addColumn<QJsonArray>("methods");
    QTest::addColumn<bool>("disableLoginForm");
    QTest::addColumn<bool>("formEnabled");
    QTest::newRow("password") << QJsonArray{QStringLiteral("password")} << true << true;
    QTest::newRow("social only") << QJsonArray{QStringLiteral("social")} << false << false;
    QTest::newRow("social and password") << QJsonArray{QStringLiteral("social"), QStringLiteral("password")} << true << true;
    QTest::newRow("none, form allowed") << QJsonArray() << false << true;
    QTest::newRow("none, form disabled") << QJsonArray() << true << false;
}

void TestAuthManager::loginForm()
{
    QFETCH(QJsonArray, methods);
    QFETCH(bool, disableLoginForm);
    QFETCH(bool, formEnabled);
    AuthTestEnvironment environment;
    reconfigure(environment, {{QStringLiteral("disable_login_form"), disableLoginForm}});
    environment.backend().expect("GET", WidgetSettings,
                                 FakeReply::json(json({{QStringLiteral("socialLinks"), QJsonObject()},
                                                       {QStringLiteral("authorization_methods"), methods}})));
    // Starts from the opposite of the expected value, so the test cannot pass when the facade
    // leaves the setting alone.
    settings()->setLoginFormEnabled(!formEnabled);
    AuthManager manager;
    QVERIFY(waitForProviders(manager));
    QCOMPARE(settings()->loginFormEnabled(), formEnabled);
}

void TestAuthManager::oauthProviderQuery()
{
    AuthTestEnvironment environment;
    // Must come before the manager, whose constructor builds the request with the OAuth values in
    // force at that time.
    AuthTestEnvironment::setOAuth(true, 7);
    AuthManager manager;
    QVERIFY(waitForProviders(manager));
    const QUrlQuery query = environment.backend().requests("GET", WidgetSettings).constFirst().queryItems();
    const QString redirect = QStringLiteral("http://localhost:8000");
    QCOMPARE(VantelSDK::DeploymentSettings::defaultValue(QStringLiteral("login_widget_oauth_redirect_uri")), redirect);
    // The default is compared with a fixed address above, while the query is compared with the
    // value in effect, which a deployment may set differently.
    const QString deployedRedirect = VantelSDK::DeploymentSettings::value(QStringLiteral("login_widget_oauth_redirect_uri"));
    // Fetches all values under that name and not just the first, so a login_url that was sent
    // twice would fail the comparison.
    QCOMPARE(query.allQueryItemValues(QStringLiteral("login_url"), QUrl::FullyDecoded), QStringList{deployedRedirect});
    QCOMPARE(query.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded), deployedRedirect);
    QCOMPARE(query.queryItemValue(QStringLiteral("client_id")), QStringLiteral("7"));
    QCOMPARE(query.queryItemValue(QStringLiteral("scope")), QStringLiteral("offline"));
    QCOMPARE(query.queryItemValue(QStringLiteral("response_type")), QStringLiteral("code"));
    const QString state = query.queryItemValue(QStringLiteral("state"));
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9]{8}$")).match(state).hasMatch());
    QCOMPARE(state, VantelSDK::DeploymentSettings::value(QStringLiteral("login_widget_oauth_state")));
    QCOMPARE(query.queryItemValue(QStringLiteral("projectId")), QStringLiteral("demo-login"));
}

// OAuth needs both the switch and a client id above zero: 7 is accepted, 0 and -3 are refused even
// when it is switched on.
void TestAuthManager::oauthAvailability_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("clientId");
    QTest::addColumn<bool>("available");
    QTest::newRow("on") << true << 7 << true;
    QTest::newRow("client id 0") << true << 0 << false;
    QTest::newRow("negative client id") << true << -3 << false;
    QTest::newRow("off") << false << 7 << false;
}

void TestAuthManager::oauthAvailability()
{
    QFETCH(bool, enabled);
    QFETCH(int, clientId);
    QFETCH(bool, available);
    AuthTestEnvironment environment;
    AuthManager manager;
    // Changed after the manager was constructed, so the test also shows that availability is
    // worked out at the time of the call and not remembered from the start.
    AuthTestEnvironment::setOAuth(enabled, clientId);
    QCOMPARE(manager.isOAuth2Available(), available);
}

void TestAuthManager::autoLogin_data()
{
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("warning");
    QTest::newRow("nothing saved") << QString() << QString();
    // The text holds a recognizable token, so the check that no token reaches the log has
    // something to find. An empty warning column means that no particular message is asked for.
    QTest::newRow("not JSON") << QStringLiteral("refresh-token-XYZ") << QString();
    QTest::newRow("Undefined") << QStringLiteral(R"({"type":"Undefined","state":{"refresh_token":"refresh-token-XYZ"}})")
                               << QStringLiteral("Unknown session type: Undefined");
    QTest::newRow("unknown word") << QStringLiteral(R"({"type":"Magic","state":{"refresh_token":"refresh-token-XYZ"}})")
                                  << QStringLiteral("Unknown session type: Magic");
    // The type is valid here, so the restore gets past the type check and must stop at the empty
    // token before it creates a session.
    QTest::newRow("no refresh token") << QStringLiteral(R"({"type":"VantelOAuth2","state":{"refresh_token":""}})")
                                      << QStringLiteral("The saved session holds no refresh token");
}

void TestAuthManager::autoLogin()
{
    QFETCH(QString, saved);
    QFETCH(QString, warning);
    AuthTestEnvironment environment;
    if (!saved.isEmpty())
        environment.credentials().write({sessionTarget(), QString(), saved});
    AuthManager manager;
    QVERIFY(waitForSavedState(manager));
    // Starts after the saved state has been read, so an expected warning must come from
    // tryAutoLogin() itself and not from the loading.
    ZivivodeTest::LogCapture log;
    QVERIFY(!manager.tryAutoLogin());
    QCOMPARE(manager.CurrentSession(), nullptr);
    QVERIFY(!manager.isAutologin());
    if (!warning.isEmpty())
        QVERIFY2(log.contains(warning), qPrintable(log.lines().join('\n')));
    QVERIFY(!log.contains(QStringLiteral("refresh-token-XYZ")));
    // Reading changes nothing.
    QCOMPARE(environment.credentials().contains(sessionTarget()), !saved.isEmpty());
}

// These words are part of the stored format: they are the "type" in the keyring's JSON. Renaming
// one would make states saved earlier read as unknown, and those users would not be signed in
// again. Reading is case-sensitive, so "oauth2" gives Undefined.
void TestAuthManager::sessionTypeNames()
{
    QCOMPARE(AuthManager::sessionTypeToString(AuthManager::OAuth2), QStringLiteral("OAuth2"));
    QCOMPARE(AuthManager::sessionTypeToString(AuthManager::VantelOAuth2), QStringLiteral("VantelOAuth2"));
    QCOMPARE(AuthManager::sessionTypeToString(AuthManager::Undefined), QStringLiteral("Undefined"));
    QCOMPARE(AuthManager::stringToSessionType(QStringLiteral("VantelOAuth2")), AuthManager::VantelOAuth2);
    QCOMPARE(AuthManager::stringToSessionType(QStringLiteral("oauth2")), AuthManager::Undefined);
}

namespace {

// Used for the first token as well as for its renewal; the form field grant_type tells the two
// apart.
const QString TokenPath = QStringLiteral("/api/oauth2/token");

// The saved session state, as the Secret Service holds it.
QString savedState(AuthTestEnvironment &environment)
{
    return environment.credentials().record(sessionTarget()).secret;
}

// Waits for the end of the facade's current session: true when it signed in.
bool waitForSignIn(AuthManager &manager)
{
    AbstractSession *session = manager.CurrentSession();
    if (!session)
        return false;
    QSignalSpy finished(session, &AbstractSession::loginFinished);
    QSignalSpy error(session, &AbstractSession::error);
    QElapsedTimer clock;
    clock.start();
    // QSignalSpy::wait() watches a single signal, so both spies are polled in short steps. A
    // failed sign-in then ends the wait right away and does not cost the full time-out.
    while (finished.count() + error.count() == 0 && clock.elapsed() < ZivivodeTest::EventTimeout)
        QTest::qWait(10);
    return finished.count() == 1;
}

// The body is a URL-encoded form, which has the same syntax as a query, so QUrlQuery can take it
// apart. Full decoding turns a value sent as RT%2B back into RT+.
QString formField(const ZivivodeTest::FakeRequest &request, const char *name)
{
    return QUrlQuery(QString::fromLatin1(request.body)).queryItemValue(QLatin1String(name), QUrl::FullyDecoded);
}

} // namespace

void TestAuthManager::rememberedSessionReturns_data()
{
    QTest::addColumn<bool>("social");
    QTest::newRow("own account") << false;
    QTest::newRow("social network") << true;
}

void TestAuthManager::rememberedSessionReturns()
{
    QFETCH(bool, social);
    AuthTestEnvironment environment;
    environment.useOAuth();
    TestBrowser browser;
    QString refreshToken;
    {
        // The inner block ends the first facade's life before the second begins, as between two
        // runs of the launcher. Only the credential store and the settings carry over.
        AuthManager first;
        // Needed for the social sign-in, whose call takes no remember-me argument.
        first.setRememberMe(true);
        if (social)
            first.loginViaSocialNetworkOAuth(QLatin1String(ZivivodeTest::DemoAuth::SocialProvider));
        else
            first.loginViaVantelLoginOAuth(DemoLogin, DemoPassword, true);
        QVERIFY(waitForSignIn(first));
        refreshToken = qobject_cast<VantelSDK::AbstactOAuthSession *>(first.CurrentSession())
                           ->sessionParameters().value("refresh_token").toString();
        QVERIFY(!refreshToken.isEmpty());
        // Indented JSON with the refresh token only, and the provider of a social session.
        const QString text = savedState(environment);
        QVERIFY2(text.contains(QStringLiteral("\n    \"")), qPrintable(text));
        QJsonObject expected{{"type", social ? "OAuth2" : "VantelOAuth2"}, {"state", QJsonObject{{"refresh_token", refreshToken}}}};
        if (social)
            expected.insert("provider", "google");
        // The whole object is compared, so any extra key, such as an access token, would fail
        // here.
        QCOMPARE(QJsonDocument::fromJson(text.toUtf8()).object(), expected);
        QCOMPARE(settings()->rememberMe(), true);
    }

    // The next start: a new facade signs in from the saved state alone.
    environment.backend().clearRequests();
    ZivivodeTest::LogCapture log;
    AuthManager second;
    // The state is read in the background; the automatic sign-in can only work from what has
    // arrived.
    QVERIFY(waitForSavedState(second));
    QVERIFY(second.tryAutoLogin());
    QVERIFY(second.isAutologin());
    if (social)
        QCOMPARE(qobject_cast<VantelSDK::SocialNetworkOAuthSession *>(second.CurrentSession())->providerName(), QStringLiteral("google"));
    else
        QVERIFY(qobject_cast<VantelSDK::VantelLoginOAuthSession *>(second.CurrentSession()));
    QVERIFY(waitForSignIn(second));
    QCOMPARE(second.CurrentSession()->userId(), QStringLiteral("demo-user-1"));
    // In the social row the one opening belongs to the first sign-in. A restore needs neither the
    // browser nor the password, so this count does not grow and no login request is sent.
    QCOMPARE(browser.opened.size(), social ? 1 : 0);
    QCOMPARE(environment.backend().requests("POST", QStringLiteral("/api/oauth2/login")).size(), 0);
    const auto tokenRequests = environment.backend().requests("POST", TokenPath);
    QCOMPARE(tokenRequests.size(), 1);
    QCOMPARE(formField(tokenRequests.constFirst(), "grant_type"), QStringLiteral("refresh_token"));
    QCOMPARE(formField(tokenRequests.constFirst(), "refresh_token"), refreshToken);
    // The renewed token replaces the saved one; the refresh tokens stay out of the log.
    const QString renewed = QJsonDocument::fromJson(savedState(environment).toUtf8()).object()
                                .value("state").toObject().value("refresh_token").toString();
    // Each use of a refresh token brings a new one here, and the next start depends on that one
    // having been stored in place of the old.
    QVERIFY(!renewed.isEmpty() && renewed != refreshToken);
    QVERIFY(log.contains(QStringLiteral("Trying to restore last saved session from")));
    QVERIFY(!log.contains(refreshToken));
    QVERIFY(!log.contains(renewed));
}

void TestAuthManager::restoreFailures_data()
{
    QTest::addColumn<FakeReply>("reply");
    QTest::addColumn<bool>("kept");
    // Offline or a failing server says nothing about the grant: the session returns next time.
    QTest::newRow("server failure") << FakeReply::withStatus(503) << true;
    QTest::newRow("no answer") << FakeReply::dropConnection() << true;
    // A refusal of the grant, given as a 400 with an error body or as a plain 401, means that the
    // token will not work again, so the saved state is removed. Keeping it would repeat the same
    // failure at each start.
    QTest::newRow("grant refused") << FakeReply::json(R"({"error":{"description":"invalid_grant"}})", 400) << false;
    QTest::newRow("401") << FakeReply::withStatus(401) << false;
}

void TestAuthManager::restoreFailures()
{
    QFETCH(FakeReply, reply);
    QFETCH(bool, kept);
    AuthTestEnvironment environment;
    environment.useOAuth();
    environment.backend().expect("POST", TokenPath, reply);
    const QString saved = QStringLiteral(R"({"type":"VantelOAuth2","state":{"refresh_token":"RT+/="}})");
    environment.credentials().write({sessionTarget(), QString(), saved});
    AuthManager manager;
    QVERIFY(waitForSavedState(manager));
    // True only says that a restore has begun; its outcome arrives with the session's signals. So
    // the call succeeds here even though the sign-in then fails.
    QVERIFY(manager.tryAutoLogin());
    QVERIFY(!waitForSignIn(manager));
    QVERIFY(!manager.isAutologin());
    QCOMPARE(environment.credentials().contains(sessionTarget()), kept);
    // The entry must be unchanged and not merely present: a failed attempt may not rewrite the
    // token that the next start will try.
    if (kept)
        QCOMPARE(savedState(environment), saved);
}

void TestAuthManager::rememberMeLater()
{
    AuthTestEnvironment environment;
    environment.useOAuth();
    // The first token reply holds no refresh token: there is nothing to restore from yet.
    environment.backend().expect("POST", TokenPath,
                                 {FakeReply::json(json({{"access_token", AuthTestEnvironment::token()}})),
                                  FakeReply::json(json({{"access_token", AuthTestEnvironment::token()}, {"refresh_token", "RT-2"}}))});
    AuthManager manager;
    manager.loginViaVantelLoginOAuth(DemoLogin, DemoPassword, false);
    QVERIFY(waitForSignIn(manager));
    QVERIFY(!environment.credentials().contains(sessionTarget()));
    // Switching it on is accepted, but nothing is written: a state without a refresh token could
    // not be restored, as autoLogin() shows.
    manager.setRememberMe(true);
    QVERIFY(!environment.credentials().contains(sessionTarget()));

    // The next renewal brings one; with remember me on it is saved at once.
    QSignalSpy refreshed(manager.CurrentSession(), &AbstractSession::refreshed);
    manager.CurrentSession()->refresh();
    QVERIFY(refreshed.wait(ZivivodeTest::EventTimeout));
    QCOMPARE(QJsonDocument::fromJson(savedState(environment).toUtf8()).object().value("state").toObject(),
             (QJsonObject{{"refresh_token", "RT-2"}}));
    QCOMPARE(settings()->rememberMe(), true);

    // Switched on while such a session is current: saved there and then.
    environment.credentials().remove(sessionTarget());
    manager.setRememberMe(false);
    manager.setRememberMe(true);
    QVERIFY(environment.credentials().contains(sessionTarget()));
}

void TestAuthManager::loginViaJwt()
{
    AuthTestEnvironment environment;
    // A login link left its token in the settings.
    settings()->setJWT(AuthTestEnvironment::token());
    AuthManager manager;
    manager.loginViaJwt();
    QVERIFY(waitForSignIn(manager));
    QCOMPARE(manager.CurrentSession()->userId(), QStringLiteral("demo-user-1"));
    // The token is checked by the service before the sign-in counts as finished, and it is sent
    // there once.
    QCOMPARE(environment.backend().requests("POST", QStringLiteral("/api/token/validate")).size(), 1);
}

namespace {

// The launcher's wiring of its shared REST client to each new current session.
void wireLikeTheLauncher(AuthManager &manager, VantelSDK::HttpApiRequester &shared)
{
    // The client is the context object, so the connection ends with it. The links to a session end
    // with that session, which is why each new current session has to be wired again.
    QObject::connect(&manager, &AuthManager::currentSessionChanged, &shared, [&manager, &shared] {
        AbstractSession *session = manager.CurrentSession();
        if (!session)
            return;
        QObject::connect(&shared, &VantelSDK::IHttpApiRequester::authorizationRequest, session, &AbstractSession::refresh);
        QObject::connect(session, &AbstractSession::refreshed, &shared, &VantelSDK::HttpApiRequester::authorized);
        QObject::connect(session, &AbstractSession::error, &shared, &VantelSDK::HttpApiRequester::authorizationError);
    });
}

// Whether `request` has finished, with an error, within the time a busy machine may need.
bool endsWithError(VantelSDK::HttpApiRequest *request, QSignalSpy &finished)
{
    QElapsedTimer clock;
    clock.start();
    while (finished.isEmpty() && clock.elapsed() < ZivivodeTest::EventTimeout)
        QTest::qWait(20);
    // Exactly one finished signal is accepted: none means that the request was left hanging, and
    // two would mean that it was ended twice. The request is asked for its error only after it has
    // finished.
    return finished.count() == 1 && !request->noErrors();
}

} // namespace

void TestAuthManager::sessionEndsDuringRefresh_data()
{
    QTest::addColumn<bool>("logout");
    QTest::newRow("log-out") << true;
    QTest::newRow("another sign-in") << false;
}

// A 403 on the shared REST client asks the current session for a new token; when that session goes
// away before it answers, the cycle ends with an error and later 403s are not left waiting.
void TestAuthManager::sessionEndsDuringRefresh()
{
    QFETCH(bool, logout);
    AuthTestEnvironment environment;
    environment.useOAuth();
    AuthManager manager;
    VantelSDK::HttpApiRequester shared;
    // Wired before the sign-in, because currentSessionChanged is emitted within the login call and
    // a later connection would miss this session.
    wireLikeTheLauncher(manager, shared);
    manager.loginViaVantelLoginOAuth(DemoLogin, DemoPassword, false);
    QVERIFY(waitForSignIn(manager));

    // The refresh the 403 asks for never comes back.
    const int tokenRequests = environment.backend().requests("POST", TokenPath).size();
    environment.backend().expect("POST", TokenPath, FakeReply::noAnswer());
    environment.backend().expect("GET", QStringLiteral("/api/store"), FakeReply::withStatus(403));
    VantelSDK::HttpApiRequest *first = shared.get(environment.backend().url(QStringLiteral("/api/store")));
    QSignalSpy firstFinished(first, &VantelSDK::HttpApiRequest::finished);
    // Makes sure that the renewal is under way before the session is taken away. Without this wait
    // the session might go first, and the test would cover a different case.
    QVERIFY(environment.backend().waitForRequests("POST", TokenPath, tokenRequests + 1, ZivivodeTest::EventTimeout));

    if (logout) {
        manager.logout();
    } else {
        // A sign-in that is still under way when the next 403 comes.
        environment.backend().expect("POST", QStringLiteral("/api/login"), FakeReply::noAnswer());
        manager.loginViaVantelLogin(DemoLogin, DemoPassword, false);
    }
    QVERIFY(endsWithError(first, firstFinished));

    // A second refused request after the first cycle has ended. If the client still took a renewal
    // to be running, this request would be queued behind it and would not finish.
    VantelSDK::HttpApiRequest *second = shared.get(environment.backend().url(QStringLiteral("/api/store")));
    QSignalSpy secondFinished(second, &VantelSDK::HttpApiRequest::finished);
    QVERIFY(endsWithError(second, secondFinished));
}

namespace {

// A keyring that takes its time over every call, on whichever thread asks.
// A keyring that answers only once the test lets it: each call waits while the store is shut
// (should the test never open it, it opens by itself after a minute).
class HeldCredentialStore : public InMemoryCredentialStore
{
public:
    bool read(const QString &target, VantelSDK::CredentialRecord &record) override
    {
        // Waits before the stored data is touched, so while the store is shut a call has had no
        // effect yet. The gate's mutex is released again when pass() returns, and is not held
        // during the actual access.
        pass();
        return InMemoryCredentialStore::read(target, record);
    }
    bool write(const VantelSDK::CredentialRecord &record) override
    {
        pass();
        return InMemoryCredentialStore::write(record);
    }
    bool remove(const QString &target) override
    {
        pass();
        return InMemoryCredentialStore::remove(target);
    }

    void shut()
    {
        QMutexLocker locker(&m_gate);
        m_open = false;
    }
    void open()
    {
        QMutexLocker locker(&m_gate);
        m_open = true;
        // Wakes every waiting call, not just one, since several threads may stand at the gate.
        m_opened.wakeAll();
    }
    bool isOpen() const
    {
        QMutexLocker locker(&m_gate);
        return m_open;
    }

private:
    // Were the GUI thread itself to wait here, nobody would be left to call open(). The deadline
    // ends that: the gate opens itself, isOpen() then reports true, and noWaitIn() takes it as a
    // sign that the caller was held. The test fails instead of hanging.
    void pass()
    {
        QMutexLocker locker(&m_gate);
        QDeadlineTimer deadline(ZivivodeTest::EventTimeout);
        // A loop, because a wait condition can wake without cause. wait() gives the mutex up while
        // it sleeps, which is what lets open() and isOpen() in meanwhile.
        while (!m_open) {
            if (!m_opened.wait(&m_gate, deadline))
                m_open = true;
        }
    }

    // Mutable so that the const isOpen() can lock it. It guards m_open, which the test's thread
    // and the keyring's thread both use.
    mutable QMutex m_gate;
    QWaitCondition m_opened;
    bool m_open = true;
};

} // namespace

// The saved credentials are read, written and removed off the calling (GUI) thread: with a slow
// keyring a sign-in with "remember me", switching it off and a log-out return at once, without
// running an event loop inside, and the keyring still ends up as they leave it.
void TestAuthManager::slowKeyringNeverHoldsTheCaller()
{
    AuthTestEnvironment environment;
    // Declared after the environment, which has a store of its own; the later checks on
    // keyring.contains() show that the facade's calls reach this one. The manager is declared
    // after it and so is destroyed first.
    HeldCredentialStore keyring;
    // The call returns while the keyring is still held, and no event ran inside it; the keyring
    // answers afterwards.
    const auto noWaitIn = [&keyring](const std::function<void()> &call) {
        QObject context; // takes the event along when it goes
        bool eventRan = false;
        // A timer of zero length fires as soon as any event loop runs. If the call ran one inside
        // itself to wait for the keyring, the flag would be set.
        QTimer::singleShot(0, &context, [&eventRan] { eventRan = true; });
        keyring.shut();
        call();
        // Must be read before open(): an open gate at this point means that the deadline passed
        // while the call was waiting.
        const bool held = !keyring.isOpen();
        keyring.open();
        return held && !eventRan;
    };
    settings()->setRememberMe(true);
    std::unique_ptr<AuthManager> manager;
    QVERIFY(noWaitIn([&] { manager = std::make_unique<AuthManager>(); }));
    QVERIFY(noWaitIn([&] { manager->loginViaVantelLogin(); }));
    QVERIFY(waitForSavedState(*manager));
    // A real sign-in with the gate open, so that the account is in the keyring and the calls below
    // have something to remove.
    manager->loginViaVantelLogin(DemoLogin, DemoPassword, true);
    QVERIFY(waitForSignIn(*manager));
    QVERIFY(keyring.contains(AuthTestEnvironment::accountTarget()));
    QVERIFY(noWaitIn([&] { manager->setRememberMe(false); }));
    QVERIFY(noWaitIn([&] { manager->logout(); }));
    QVERIFY(!keyring.contains(AuthTestEnvironment::accountTarget()));
    // The destructor is held to the same rule: closing the facade may not wait for a slow keyring
    // either.
    QVERIFY(noWaitIn([&] { manager.reset(); }));
}

// A keyring that cannot be read or written (locked, or no Secret Service): the facade says that
// the account cannot be remembered, until a write succeeds again.
void TestAuthManager::cannotRemember()
{
    AuthTestEnvironment environment;
    // Set before the manager is created, since its first read starts with it.
    environment.credentials().failReads = true;
    AuthManager manager;
    // A read that fails still ends the loading. Otherwise a start with a locked keyring would wait
    // for good.
    QVERIFY(waitForSavedState(manager));
    QVERIFY(!manager.rememberMeError().isEmpty());
    QVERIFY(!manager.tryAutoLogin());

    environment.credentials().failReads = false;
    manager.loginViaVantelLogin(DemoLogin, DemoPassword, true);
    QSignalSpy changed(&manager, &AuthManager::rememberMeErrorChanged);
    QVERIFY(waitForSignIn(manager));
    // The account was written: it can be remembered after all.
    QTRY_VERIFY(manager.rememberMeError().isEmpty());
    // One change, from the message to empty. The spy was attached after the failed read, so that
    // earlier change is not counted.
    QCOMPARE(changed.count(), 1);

    environment.credentials().failWrites = true;
    ZivivodeTest::LogCapture log;
    manager.loginViaVantelLogin(DemoLogin, DemoPassword, true);
    QVERIFY(waitForSignIn(manager));
    QTRY_COMPARE(manager.rememberMeError(),
                 QStringLiteral("This computer cannot remember your account: its keyring is locked or not available."));
    QCOMPARE(changed.count(), 2);
    QVERIFY(log.contains(QStringLiteral("Error while saving credentials: code 2")));
    QVERIFY(!log.contains(DemoPassword));
    // A write of another target says nothing about the account.
    VantelSDK::CredentialQueue::instance()->write({QStringLiteral("elsewhere"), QString(), QStringLiteral("x")});
    // Lets the failed write run to its end first; without it the unchanged count would prove
    // nothing.
    QVERIFY(InMemoryCredentialStore::waitForQueue());
    QCOMPARE(changed.count(), 2);
}

// While the queue is held (the launcher's first window is not drawn yet) its calls wait; released,
// they are made in the order they were asked for; flush() releases them, so none is lost at the end.
void TestAuthManager::heldCallsWaitInOrder()
{
    InMemoryCredentialStore store;
    // The queue is one object for the whole process, so a test that holds it must also let it go,
    // or the calls of later tests would be stuck.
    VantelSDK::CredentialQueue *queue = VantelSDK::CredentialQueue::instance();
    const QString target = QStringLiteral("held");
    queue->hold();
    QVERIFY(queue->isHeld());
    queue->write({target, QStringLiteral("first"), QStringLiteral("one")});
    QObject context;
    QStringList seen;
    // The read stands between two writes to the same target, so its answer reveals the order:
    // "first" if it kept its place, "second" if the writes were made ahead of it.
    queue->read(target, &context, [&seen](const VantelSDK::CredentialRecord &record, const VantelSDK::CredentialQueue::Result &) {
        seen << record.userName;
    });
    queue->write({target, QStringLiteral("second"), QStringLiteral("two")});
    // Gives the queue ample time to make a call it should be holding back.
    QTest::qWait(200);
    QVERIFY(seen.isEmpty());
    QVERIFY(queue->isHeld());

    queue->release();
    QVERIFY(!queue->isHeld());
    QVERIFY(InMemoryCredentialStore::waitForQueue());
    // The whole list is compared, so the callback must have run exactly once. The store itself
    // ends with "second", because the last write was made last.
    QCOMPARE(seen, QStringList{QStringLiteral("first")});
    QCOMPARE(store.record(target).userName, QStringLiteral("second"));

    queue->hold();
    queue->remove(target);
    // Nobody calls release() this time: flush() lets the held removal go and waits for it, and
    // true means that it was done within the time allowed.
    QVERIFY(queue->flush(ZivivodeTest::EventTimeout));
    QVERIFY(!queue->isHeld());
    QVERIFY(!store.contains(target));
}

// Supplies main() with the application object that the event loop, the timers and the network
// replies need. The .moc file is included below because a class with Q_OBJECT is declared in this
// source file and not in a header.
QTEST_MAIN(TestAuthManager)

#include "tst_authmanager.moc"
