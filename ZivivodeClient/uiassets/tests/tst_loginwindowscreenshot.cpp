#include "qmltestharness.h"
#include "qmlwarninglog.h"
#include "xvfbserver.h"

#include "session/loginerror.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QtTest>

// The login window on a private X server, in the states a user meets: the form with a typed
// login and provider buttons, a refused password, and the game-access panel after a sign-in.
// The pictures stay in SCREENSHOT_DIR.
class TestLoginWindowScreenshot : public QObject
{
    Q_OBJECT

private:
    static QImage grab(QQuickWindow *window)
    {
        QmlTestHarness::waitUntilSettled(window);
        return window->grabWindow();
    }

    static bool save(const QImage &image, const QString &file)
    {
        return QDir().mkpath(QStringLiteral(SCREENSHOT_DIR)) && image.save(QStringLiteral(SCREENSHOT_DIR "/") + file);
    }


private slots:
    void states()
    {
        QmlWarningLog::instance()->take();
        QQmlApplicationEngine engine;
        QmlWarningLog::instance()->watch(&engine);
        QObject *fixtures = QmlTestHarness::installFixtures(&engine);
        QObject *hub = fixtures->property("zivivodeManager").value<QObject *>();
        QObject *auth = hub->property("authManager").value<QObject *>();
        engine.load(QUrl(QStringLiteral("qrc:/qml/LoginWindow/LoginWindow.qml")));
        QCOMPARE(engine.rootObjects().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));

        QVariantList providers;
        for (const char *code : {"vantel", "google", "facebook", "steam"})
            providers << QVariantMap{{QStringLiteral("title"), QLatin1String(code)}, {QStringLiteral("link"), QStringLiteral("http://127.0.0.1/")}};
        QMetaObject::invokeMethod(auth, "deliverProviders", Q_ARG(QVariant, providers));
        QmlTestHarness::findByName(window, QStringLiteral("login_input_text_field"))->setProperty("text", QStringLiteral("demo@example.test"));
        QmlTestHarness::findByName(window, QStringLiteral("password_input_text_field"))->setProperty("text", QStringLiteral("zivivode-demo"));
        QImage form = grab(window);
        QVERIFY(QmlTestHarness::colourCount(form) > 20);
        QVERIFY(save(form, QStringLiteral("LoginWindow-form.png")));

        QmlTestHarness::click(QmlTestHarness::findByName(window, QStringLiteral("login_sign_in_button")));
        QMetaObject::invokeMethod(hub, "authError", Q_ARG(QString, QStringLiteral("Login or password is incorrect")),
                                  Q_ARG(int, int(VantelSDK::LoginError::WrongUsernameOrPassword)));
        auto *message = qobject_cast<QQuickWindow *>(QmlTestHarness::findByName(window, QStringLiteral("login_window_message_dialog")));
        QTRY_VERIFY(message->isExposed());
        QVERIFY(save(grab(message), QStringLiteral("LoginWindow-wrong-password.png")));
        message->hide();

        QmlTestHarness::click(QmlTestHarness::findByName(window, QStringLiteral("login_sign_in_button")));
        QObject *session = auth->property("CurrentSession").value<QObject *>();
        QMetaObject::invokeMethod(session, "loginFinished");
        QImage access = grab(window);
        QVERIFY(save(access, QStringLiteral("LoginWindow-game-access.png")));
        QVERIFY(access != form);
        QCOMPARE(QmlWarningLog::instance()->take(), QStringList());
    }
};

int main(int argc, char **argv)
{
    return execTestOnXvfb<TestLoginWindowScreenshot>(argc, argv);
}

#include "tst_loginwindowscreenshot.moc"
