#include "qmltestharness.h"
#include "qmlwarninglog.h"
#include "xvfbserver.h"

#include "session/loginerror.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTranslator>
#include <QtTest>

// The login window on a private X server, in the states a user meets: the form with a typed
// login and provider buttons, a refused password, the game-access panel after a sign-in, and, in
// English and in Arabic, a password still too short and the address of a provider sign-in when
// no browser opened. The pictures stay in SCREENSHOT_DIR.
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

    struct LoginScreen
    {
        QObject *hub = nullptr;
        QObject *auth = nullptr;
        QQuickWindow *window = nullptr; // null when the window did not show
    };

    // The login window loaded in `engine` (its QML warnings logged) and shown, right to left when
    // `rightToLeft`, with four sign-in providers delivered and the demo account's name typed.
    static LoginScreen openLoginWindow(QQmlApplicationEngine &engine, bool rightToLeft = false)
    {
        QmlWarningLog::instance()->watch(&engine);
        QObject *fixtures = QmlTestHarness::installFixtures(&engine);
        LoginScreen screen;
        screen.hub = fixtures->property("zivivodeManager").value<QObject *>();
        screen.hub->property("lang").value<QObject *>()->setProperty("rtl", rightToLeft);
        screen.auth = screen.hub->property("authManager").value<QObject *>();
        engine.load(QUrl(QStringLiteral("qrc:/qml/LoginWindow/LoginWindow.qml")));
        auto *window = engine.rootObjects().size() == 1 ? qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst()) : nullptr;
        if (!window || !QTest::qWaitForWindowExposed(window))
            return screen;
        screen.window = window;

        QVariantList providers;
        for (const char *code : {"vantel", "google", "facebook", "steam"})
            providers << QVariantMap{{QStringLiteral("title"), QLatin1String(code)}, {QStringLiteral("link"), QStringLiteral("http://127.0.0.1/")}};
        QMetaObject::invokeMethod(screen.auth, "deliverProviders", Q_ARG(QVariant, providers));
        QmlTestHarness::findByName(window, QStringLiteral("login_input_text_field"))->setProperty("text", QStringLiteral("demo@example.test"));
        return screen;
    }

    // The columns of `item`'s area in `image` (a grab of its window) that hold ink: pixels that
    // differ from the area's top left pixel. Empty when nothing is drawn there.
    static QPair<int, int> inkColumns(const QImage &image, QQuickItem *item)
    {
        const qreal ratio = image.devicePixelRatio();
        const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const QRect pixels(int(area.x() * ratio), int(area.y() * ratio), int(area.width() * ratio), int(area.height() * ratio));
        const QRgb background = image.pixel(pixels.topLeft());
        int first = -1;
        int last = -1;
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
                if (image.pixel(x, y) != background) {
                    if (first < 0)
                        first = x - pixels.left();
                    last = x - pixels.left();
                    break;
                }
            }
        }
        return {first, last};
    }


private slots:
    void states()
    {
        QmlWarningLog::instance()->take();
        QQmlApplicationEngine engine;
        const LoginScreen screen = openLoginWindow(engine);
        QVERIFY(screen.window);
        QQuickWindow *window = screen.window;
        QObject *hub = screen.hub;
        QObject *auth = screen.auth;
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

    // The line under a password that is still too short, and the info window of a provider
    // sign-in whose browser did not open, which shows the address to copy. Right to left in
    // Arabic: the rule's line starts at the right.
    void passwordRuleAndProviderLink_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("english") << QString();
        QTest::newRow("arabic") << QStringLiteral("ar");
    }

    void passwordRuleAndProviderLink()
    {
        QFETCH(QString, language);
        QTranslator translator;
        if (!language.isEmpty()) {
            QVERIFY(translator.load(QStringLiteral(TRANSLATIONS_DIR "/gui/zivivode_") + language));
            QCoreApplication::installTranslator(&translator);
        }
        const QString suffix = language.isEmpty() ? QString() : QLatin1Char('-') + language;

        QmlWarningLog::instance()->take();
        QQmlApplicationEngine engine;
        const LoginScreen screen = openLoginWindow(engine, !language.isEmpty());
        QVERIFY(screen.window);
        QQuickWindow *window = screen.window;
        QObject *auth = screen.auth;
        QmlTestHarness::findByName(window, QStringLiteral("password_input_text_field"))->setProperty("text", QStringLiteral("1234"));
        auto *rule = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(window, QStringLiteral("login_password_rule")));
        QVERIFY(rule && rule->isVisible());
        if (!language.isEmpty())
            QVERIFY(rule->property("text").toString() != QLatin1String("Enter at least 6 characters"));
        const QImage form = grab(window);
        QVERIFY(save(form, QStringLiteral("LoginWindow-password-rule%1.png").arg(suffix)));
        const QPair<int, int> ink = inkColumns(form, rule);
        QVERIFY2(ink.first >= 0, "the rule's line is not drawn");
        const int width = int(rule->width() * form.devicePixelRatio());
        if (language.isEmpty())
            QVERIFY2(ink.first < width - 1 - ink.second, "the rule's line does not start at the left");
        else
            QVERIFY2(width - 1 - ink.second < ink.first, "the rule's line does not start at the right");

        QmlTestHarness::click(QmlTestHarness::findByName(window, QStringLiteral("login_provider_icon_facebook")));
        auto *info = qobject_cast<QQuickWindow *>(QmlTestHarness::findByName(window, QStringLiteral("login_window_info_window")));
        QVERIFY(info);
        const QString url = QStringLiteral("https://login.example/social/facebook?projectId=2&fields=email"
                                           "&login_url=http%3A%2F%2Flocalhost%3A4711%2FQk7fZ0aLmP3xR9sT2vW5yB8n");
        QObject *session = auth->property("CurrentSession").value<QObject *>();
        QVERIFY(session);
        QMetaObject::invokeMethod(session, "loginUrlIsReady", Q_ARG(QString, url));
        QMetaObject::invokeMethod(session, "openUrlExternallyError", Q_ARG(QString, url));
        QTRY_VERIFY(info->isExposed());
        auto *link = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(info, QStringLiteral("open_url_externally_link")));
        QVERIFY(link && link->isVisible());
        const QImage shown = grab(info);
        QVERIFY(save(shown, QStringLiteral("LoginWindow-provider-link%1.png").arg(suffix)));
        QVERIFY2(inkColumns(shown, link).first >= 0, "the address is not drawn");
        QCOMPARE(QmlWarningLog::instance()->take(), QStringList());
        QCoreApplication::removeTranslator(&translator);
    }
};

int main(int argc, char **argv)
{
    return execTestOnXvfb<TestLoginWindowScreenshot>(argc, argv);
}

#include "tst_loginwindowscreenshot.moc"
