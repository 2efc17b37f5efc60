// The sign-in windows through another party (Steam, the partner platform, Mail.Ru, a login link)
// on the fixtures of the launcher's objects: their states, the e-mail step and the hand-over.

#include "fixturecalls.h"
#include "qmltestharness.h"
#include "qmlwarninglog.h"

#include <QQuickWindow>
#include <QtTest>

namespace {

// Holds what differs between the three windows, so that one test body can serve them all. The name
// is a prefix for the window's parts: with "steam_login_window", part("_button") looks for
// "steam_login_window_button".
struct Kind
{
    const char *url;
    const char *name;
    // The call expected on authManager when the window opens and again after "Try again". For
    // Steam it holds with both route flags off; steamRoutes() covers the others.
    const char *call;
    const char *checkingTitle;
    const char *checkingDescription;
};

const Kind Steam{"qrc:/qml/SteamLoginWindow/SteamLoginWindow.qml", "steam_login_window", "loginViaSteam",
                 "Authorization in progress", ""};
const Kind Dravo{"qrc:/qml/DravoLoginWindow/DravoLoginWindow.qml", "dravo_login_window", "loginViaDravo",
                 "Authorization in progress", "Check your Dravo client"};
const Kind MailRu{"qrc:/qml/MailruLoginWindow/MailruLoginWindow.qml", "mailru_login_window", "loginViaMail",
                  "Authentication in progress", "Check your Mail.ru client"};

// Test rows carry a string tag because QFETCH needs a type known to the meta-type system, which
// Kind is not. A tag that matches neither comparison gives Steam, so a further kind needs its own
// branch here.
const Kind &kindOf(const QString &tag)
{
    if (tag == QLatin1String("dravo"))
        return Dravo;
    if (tag == QLatin1String("mailru"))
        return MailRu;
    return Steam;
}

} // namespace

// Each test opens one window on a new harness and plays the launcher's side by invoking signals on
// the session or manager fixtures. It then reads back the window's state and texts and the calls
// that FixtureCalls recorded.
class TestPlatformLoginWindows : public QObject
{
    Q_OBJECT

private:
    using Calls = FixtureCalls;

    QmlTestHarness *m_harness = nullptr;
    // Borrowed from the harness: cleanup() deletes the harness and only resets this pointer.
    QQuickWindow *m_window = nullptr;
    // Has to be set before part() is used; open() and jwtWindow() do so.
    QString m_name;

    QObject *fixture(const char *name) const { return m_harness->fixture(QLatin1String(name)); }
    QObject *auth() const { return fixture("ZivivodeManager")->property("authManager").value<QObject *>(); }
    QObject *session() const { return auth()->property("CurrentSession").value<QObject *>(); }
    // Needs an open window. The helpers below use the result unchecked, so a suffix has to name an
    // existing part.
    QObject *part(const char *suffix) const { return QmlTestHarness::findByName(m_window, m_name + QLatin1String(suffix)); }
    QString text(const char *suffix) const { return part(suffix)->property("text").toString(); }
    QQuickWindow *messageDialog() const { return qobject_cast<QQuickWindow *>(part("_message_dialog")); }
    QString state() const { return m_window->property("signInState").toString(); }

    // Returns null only if the document gives no window. One that is not exposed in time causes a
    // warning and is still returned.
    QQuickWindow *open(const Kind &kind)
    {
        m_name = QLatin1String(kind.name);
        m_window = qobject_cast<QQuickWindow *>(m_harness->create(QLatin1String(kind.url)));
        if (m_window) {
            m_window->requestActivate();
            if (!QTest::qWaitForWindowExposed(m_window))
                qWarning("window not exposed");
            // A rendered frame means the items have been laid out, which a later click on a part
            // depends on.
            QmlTestHarness::waitForFrame(m_window);
        }
        return m_window;
    }

    // A failed QCOMPARE in here leaves only this helper; the calling test is marked as failed but
    // runs on.
    void verifyChecking(const Kind &kind)
    {
        QCOMPARE(state(), QStringLiteral("checking"));
        QCOMPARE(text("_title"), QLatin1String(kind.checkingTitle));
        QCOMPARE(text("_description"), QLatin1String(kind.checkingDescription));
        QCOMPARE(text("_button"), QStringLiteral("Loading..."));
        QVERIFY(!part("_button")->property("isEnabled").toBool());
        QVERIFY(!part("_email_field")->property("visible").toBool());
    }

    // Opens the window of an account without e-mail and reaches the e-mail step.
    void reachEmailStep()
    {
        QVERIFY(open(Steam));
        // Both sides live in one thread, so invokeMethod() is a direct call and the state can be
        // compared without waiting.
        QMetaObject::invokeMethod(session(), "needSendEmail");
        QCOMPARE(state(), QStringLiteral("email_required"));
    }

    void sendEmail(const QString &address)
    {
        // The text is set as a property, without key events; only the button is really clicked.
        part("_email_field")->setProperty("text", address);
        QmlTestHarness::click(part("_button"));
    }

private slots:
    void init()
    {
        QmlWarningLog::instance()->take();
        m_harness = new QmlTestHarness;
    }

    void cleanup()
    {
        delete m_harness;
        m_harness = nullptr;
        m_window = nullptr;
        // Compared after the harness is gone, so that warnings raised while the window is
        // destroyed are caught too.
        QCOMPARE(QmlWarningLog::instance()->take(), QStringList());
    }

    void errorAndTryAgain_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("steam") << "steam";
        QTest::newRow("dravo") << "dravo";
        QTest::newRow("mailru") << "mailru";
    }

    void errorAndTryAgain()
    {
        QFETCH(QString, kind);
        const Kind &window = kindOf(kind);
        // The recorder has to exist before the window opens, because the sign-in call is made
        // during opening and would otherwise be missed.
        Calls calls(auth());
        QVERIFY(open(window));
        QCOMPARE(m_window->size().width() >= 312, true);
        verifyChecking(window);
        QCOMPARE(calls.names(), QStringList{QLatin1String(window.call)});

        // Only the text reaches the user: the dialog shows "boom" but not the code 17, and the
        // window's own description shows neither.
        QMetaObject::invokeMethod(session(), "error", Q_ARG(QString, QStringLiteral("boom")), Q_ARG(int, 17));
        QCOMPARE(state(), QStringLiteral("error"));
        QCOMPARE(text("_title"), QStringLiteral("Error"));
        QCOMPARE(text("_description"), QStringLiteral("Authentication failed."));
        QCOMPARE(text("_button"), QStringLiteral("Try again"));
        QTRY_VERIFY(messageDialog()->isVisible());
        QCOMPARE(messageDialog()->property("text").toString(), QStringLiteral("Authentication failed.\nError: boom"));
        // The dialog is hidden first so that it cannot take the click meant for the window's
        // button.
        messageDialog()->hide();

        QmlTestHarness::click(part("_button"));
        verifyChecking(window);
        // One call comes from opening the window, the second from the click.
        QCOMPARE(calls.names(), (QStringList{QLatin1String(window.call), QLatin1String(window.call)}));
    }

    void steamRoutes_data()
    {
        QTest::addColumn<bool>("playfab");
        QTest::addColumn<bool>("oauth");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QVariantList>("args");
        // Both flags are on in this row, so it also shows that PlayFab takes precedence over
        // OAuth.
        QTest::newRow("playfab") << true << true << "loginViaSteamToPlayfab" << QVariantList();
        QTest::newRow("oauth") << false << true << "loginViaSteamOAuth" << QVariantList{QStringLiteral("480")};
        QTest::newRow("plain") << false << false << "loginViaSteam" << QVariantList{QStringLiteral("480")};
    }

    void steamRoutes()
    {
        QFETCH(bool, playfab);
        QFETCH(bool, oauth);
        QFETCH(QString, call);
        QFETCH(QVariantList, args);
        // The flags are set before the window opens, since the route is chosen while it opens.
        fixture("vApp")->property("configManager").value<QObject *>()->setProperty("playfabLogin", playfab);
        auth()->setProperty("isOAuth2Available", oauth);
        Calls calls(auth());
        QVERIFY(open(Steam));
        QCOMPARE(calls.names(), QStringList{call});
        QCOMPARE(calls.args(0), args);
        // Under PlayFab login the window never asks for an e-mail address.
        QMetaObject::invokeMethod(session(), "needSendEmail");
        QCOMPARE(state(), playfab ? QStringLiteral("checking") : QStringLiteral("email_required"));
    }

    void emailPattern_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("shortest") << "a@b.c" << true;
        QTest::newRow("inside other text") << "mail: a@b.c please" << true;
        QTest::newRow("no dot after the at sign") << "a.b@c" << false;
        QTest::newRow("nothing before the at sign") << "@b.c" << false;
        QTest::newRow("blank") << "a @b.c" << false;
    }

    void emailPattern()
    {
        QFETCH(QString, address);
        QFETCH(bool, accepted);
        reachEmailStep();
        sendEmail(address);
        QCOMPARE(state(), accepted ? QStringLiteral("email_sending") : QStringLiteral("email_wrong"));
        QCOMPARE(part("_email_error")->property("visible").toBool(), !accepted);
        QCOMPARE(session()->property("sentEmails").toStringList(), accepted ? QStringList{address} : QStringList());
    }

    void emailStep()
    {
        reachEmailStep();
        // Created after the window has opened, so the list compared at the end holds only what the
        // e-mail step causes.
        Calls windows(fixture("WindowController"));
        QCOMPARE(text("_title"), QStringLiteral("Enter your email address"));
        QCOMPARE(text("_button"), QStringLiteral("Send"));
        QVERIFY(part("_email_field")->property("visible").toBool());
        sendEmail(QStringLiteral("player@example.test"));
        QCOMPARE(text("_title"), QStringLiteral("Email sent"));
        QCOMPARE(text("_button"), QStringLiteral("Loading..."));

        // A failed sending is shown and the address may be sent again; the launcher stays.
        QMetaObject::invokeMethod(session(), "sendEmailFinished", Q_ARG(bool, false), Q_ARG(QString, QStringLiteral("offline")));
        QCOMPARE(state(), QStringLiteral("email_required"));
        QTRY_VERIFY(messageDialog()->isVisible());
        QVERIFY(messageDialog()->property("text").toString().contains(QStringLiteral("offline")));
        messageDialog()->hide();
        // This timer leads to the exit call checked below, so it must not be running after a
        // failed sending.
        QVERIFY(!m_window->property("emailTimer").value<QObject *>()->property("running").toBool());

        sendEmail(QStringLiteral("player@example.test"));
        QObject *timer = m_window->property("emailTimer").value<QObject *>();
        // Shortened before the success signal, so that the exit comes well within the time
        // QTRY_COMPARE waits.
        timer->setProperty("interval", 50);
        QMetaObject::invokeMethod(session(), "sendEmailFinished", Q_ARG(bool, true), Q_ARG(QString, QString()));
        QCOMPARE(state(), QStringLiteral("email_sent"));
        QVERIFY(!part("_button")->property("visible").toBool());
        // The whole list is compared, so the failed attempt before must not have caused an exit
        // either.
        QTRY_COMPARE(windows.names(), QStringList{QStringLiteral("exit")});
    }

    void signedInLoadsGames()
    {
        QVERIFY(open(Dravo));
        Calls hub(fixture("ZivivodeManager"));
        Calls metrics(fixture("MetricsSender"));
        Calls windows(fixture("WindowController"));
        QMetaObject::invokeMethod(session(), "loginFinished");
        // The order is part of the check: the merchant id is taken from the token and the update
        // timer started before the games are requested.
        QCOMPARE(hub.names(), (QStringList{"setMerchantIdFromJwt", "startCheckUpdateTimer", "loadGamesData"}));
        QCOMPARE(metrics.names(), (QStringList{"setUserId", "setMerchantId", "sendAuthMetrics"}));
        // Index 2 is sendAuthMetrics, the third recorded call; its last argument names the
        // window's sign-in kind.
        QCOMPARE(metrics.args(2), (QVariantList{QStringLiteral("cross"), QString(), QStringLiteral("dravo")}));
        // The fixture only records loadGamesData, so the test has to report the end of loading
        // itself.
        QMetaObject::invokeMethod(fixture("ZivivodeManager"), "loadGamesDataFinished");
        QCOMPARE(windows.names(), QStringList{QStringLiteral("openMainWindow")});
    }

    // The games data fail after the sign-in: behind the message the window is no longer busy, and
    // "Try again" signs in again and asks for the games once more.
    void gamesDataFailureCanBeTriedAgain()
    {
        QVERIFY(open(MailRu));
        // Created after opening, unlike in errorAndTryAgain(), so the first loginViaMail is not
        // recorded and the list below holds only the one from "Try again".
        Calls calls(auth());
        Calls hub(fixture("ZivivodeManager"));
        QMetaObject::invokeMethod(session(), "loginFinished");
        QMetaObject::invokeMethod(fixture("ZivivodeManager"), "loadGamesDataFailed",
                                  Q_ARG(QString, QStringLiteral("The games could not be loaded.")));
        QCOMPARE(state(), QStringLiteral("error"));
        QCOMPARE(text("_button"), QStringLiteral("Try again"));
        QTRY_VERIFY(messageDialog()->isVisible());
        // The message appears as it was given, without the "Authentication failed." line that a
        // session error gets.
        QCOMPARE(messageDialog()->property("text").toString(), QStringLiteral("The games could not be loaded."));
        messageDialog()->hide();

        QmlTestHarness::click(part("_button"));
        verifyChecking(MailRu);
        QCOMPARE(calls.names(), QStringList{QStringLiteral("loginViaMail")});
        QMetaObject::invokeMethod(session(), "loginFinished");
        // One request for each loginFinished. Only this name is counted because a sign-in makes
        // other calls on the manager as well.
        QCOMPARE(hub.names().count(QStringLiteral("loadGamesData")), 2);
    }

    // Opened by hand because it has no Kind entry: its wording differs, and an error here leads to
    // closing the application instead of another try.
    void jwtWindow()
    {
        Calls calls(auth());
        m_name = QStringLiteral("jwt_login_window");
        m_window = qobject_cast<QQuickWindow *>(m_harness->create(QStringLiteral("qrc:/qml/JwtLoginWindow/JwtLoginWindow.qml")));
        QVERIFY(m_window);
        // Nothing here calls show(), so the document has to make its window visible itself.
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QCOMPARE(calls.names(), QStringList{QStringLiteral("loginViaJwt")});
        QCOMPARE(text("_title"), QStringLiteral("Loading game access details..."));
        Calls hub(fixture("ZivivodeManager"));
        QMetaObject::invokeMethod(session(), "error", Q_ARG(QString, QStringLiteral("Token is invalid")), Q_ARG(int, 17));
        QTRY_VERIFY(messageDialog()->isVisible());
        QCOMPARE(messageDialog()->property("text").toString(), QStringLiteral("Authentication failed.\nDetails: Token is invalid."));
        messageDialog()->hide();
        // Looks for the one call among whatever else was recorded, after the dialog has been
        // hidden.
        QVERIFY(hub.names().contains(QStringLiteral("closeApplication")));
    }
};

QTEST_MAIN(TestPlatformLoginWindows)
#include "tst_platformloginwindows.moc"
