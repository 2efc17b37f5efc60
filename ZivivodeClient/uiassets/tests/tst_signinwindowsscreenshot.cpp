// The sign-in windows on a private X server (no window manager, so what the screen shows is what
// the windows' stacking gives): a message that opens with its window stays above it with the
// focus, the platform windows wear the common window style with a visible close button, and the
// login window opens at its final size. The pictures stay in SCREENSHOT_DIR.

#include "fixturecalls.h"
#include "qmltestharness.h"
#include "qmlwarninglog.h"
#include "xvfbserver.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QtTest>

namespace {

const QString LoginWindowUrl = QStringLiteral("qrc:/qml/LoginWindow/LoginWindow.qml");

QString screenshotPath(const QString &file)
{
    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    return QStringLiteral(SCREENSHOT_DIR "/") + file;
}

// The content area of a launcher window (inside its shadow margins), in screen coordinates.
QRect contentRect(QQuickWindow *window)
{
    const int left = window->property("shadowLeftWidth").toInt();
    const int top = window->property("shadowTopWidth").toInt();
    return QRect(window->x() + left, window->y() + top, window->property("vWidth").toInt(), window->property("vHeight").toInt());
}

// What the screen shows in `rect`.
QImage screen(const QRect &rect)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height()).toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The share of the pixels of `window`'s content that the screen shows as the window drew them:
// about 1 when the window is on top there, far less when another window covers it.
double shownShare(QQuickWindow *window)
{
    const QRect content = contentRect(window);
    const QImage drawn = window->grabWindow().convertToFormat(QImage::Format_RGB32)
                             .copy(QRect(content.topLeft() - window->position(), content.size()));
    const QImage shown = screen(content);
    if (drawn.size() != shown.size() || drawn.isNull())
        return 0;
    qint64 same = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x)
            same += drawn.pixel(x, y) == shown.pixel(x, y);
    }
    return double(same) / (drawn.width() * drawn.height());
}

// The launcher's own style file, its images taken from beside it.
void useProgramStyle(QmlTestHarness &harness)
{
    QFile file(QStringLiteral(PROGRAM_FOLDER "/UIStyle.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QObject *styles = harness.fixture(QStringLiteral("UIStyleManager"));
    styles->setProperty("style", QJsonDocument::fromJson(file.readAll()).toVariant());
    styles->setProperty("appDir", QUrl::fromLocalFile(QStringLiteral(PROGRAM_FOLDER "/")).toString());
}

} // namespace

class TestSignInWindowsScreenshot : public QObject
{
    Q_OBJECT

private slots:
    void init() { QmlWarningLog::instance()->take(); }
    void cleanup() { QCOMPARE(QmlWarningLog::instance()->take(), QStringList()); }

    // The Steam sign-in fails before its window shows ("Check steam client is running"); the
    // launcher then brings that window to the front. The message stays above it, with the focus,
    // and once it is closed "Try again" signs in again.
    void messageAboveItsWindow()
    {
        QmlTestHarness harness;
        QObject *auth = harness.fixture(QStringLiteral("ZivivodeManager"))->property("authManager").value<QObject *>();
        auth->setProperty("startError", QStringLiteral("Check steam client is running"));
        FixtureCalls calls(auth);
        auto *window = qobject_cast<QQuickWindow *>(harness.create(QStringLiteral("qrc:/qml/SteamLoginWindow/SteamLoginWindow.qml")));
        QVERIFY(window);
        // What the window controller does with a window it has just made.
        window->raise();
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *message = qobject_cast<QQuickWindow *>(QmlTestHarness::findByName(window, QStringLiteral("steam_login_window_message_dialog")));
        QVERIFY(message);
        QTRY_VERIFY_WITH_TIMEOUT(message->isExposed(), ZivivodeTest::EventTimeout);
        QCOMPARE(message->transientParent(), window);
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::focusWindow(), message, ZivivodeTest::EventTimeout);
        QmlTestHarness::waitForFrame(message);
        QTRY_VERIFY_WITH_TIMEOUT(shownShare(message) > 0.9, ZivivodeTest::EventTimeout);
        screen(contentRect(window).united(contentRect(message))).save(screenshotPath(QStringLiteral("SteamLoginWindow-message.png")));

        QTest::keyClick(message, Qt::Key_Escape);
        QTRY_VERIFY(!message->isVisible());
        QCOMPARE(window->property("signInState").toString(), QStringLiteral("error"));
        auth->setProperty("startError", QString());
        QmlTestHarness::click(QmlTestHarness::findByName(window, QStringLiteral("steam_login_window_button")));
        QCOMPARE(calls.names().count(QStringLiteral("loginViaSteam")), 2);
        QCOMPARE(window->property("signInState").toString(), QStringLiteral("checking"));
    }

    // The Steam, partner and Mail.Ru windows in the launcher's own style: the colours of the other
    // windows and a close button that shows.
    void platformWindowsInTheCommonStyle_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("name");
        QTest::newRow("steam") << "qrc:/qml/SteamLoginWindow/SteamLoginWindow.qml" << "steam_login_window";
        QTest::newRow("partner") << "qrc:/qml/DravoLoginWindow/DravoLoginWindow.qml" << "dravo_login_window";
        QTest::newRow("mail.ru") << "qrc:/qml/MailruLoginWindow/MailruLoginWindow.qml" << "mailru_login_window";
    }

    void platformWindowsInTheCommonStyle()
    {
        QFETCH(QString, url);
        QFETCH(QString, name);
        QmlTestHarness harness;
        useProgramStyle(harness);
        const QVariantMap loginStyle = harness.fixture(QStringLiteral("UIStyleManager"))->property("style").toMap()
                                           .value(QStringLiteral("login_window")).toMap();
        auto *window = qobject_cast<QQuickWindow *>(harness.create(url));
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *close = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(window, name + QStringLiteral("_close_button")));
        QVERIFY(close);
        QTRY_COMPARE(close->property("status").toInt(), 1); // Image.Ready: the style's close icon
        QVERIFY(close->isVisible());
        QVERIFY(close->opacity() > 0.5);
        QCOMPARE(close->width(), 14.0);

        QmlTestHarness::waitForFrame(window);
        const QImage drawn = window->grabWindow();
        const QRect content(window->property("shadowLeftWidth").toInt(), window->property("shadowTopWidth").toInt(),
                            window->property("vWidth").toInt(), window->property("vHeight").toInt());
        // The background of the login window.
        QCOMPARE(QColor(drawn.pixel(content.left() + 8, content.top() + 120)).name(),
                 QColor(loginStyle.value(QStringLiteral("primary_window_bg_color")).toString()).name());
        // The close icon draws light strokes on it.
        const QPointF iconCentre = close->mapToScene(QPointF(close->width() / 2, close->height() / 2));
        int light = 0;
        for (int dy = -6; dy <= 6; ++dy) {
            for (int dx = -6; dx <= 6; ++dx)
                light += qGray(drawn.pixel(int(iconCentre.x()) + dx, int(iconCentre.y()) + dy)) > 160;
        }
        QVERIFY2(light >= 8, qPrintable(QString::number(light)));
        QVERIFY(drawn.copy(content).save(screenshotPath(name + QStringLiteral("-style.png"))));
    }

    // The login window opens at the size it keeps: with the login service's settings in (a list
    // with or without providers), its first frame already has the final layout.
    void loginWindowOpensAtItsFinalSize_data()
    {
        QTest::addColumn<int>("providers");
        QTest::newRow("form only") << 0;
        QTest::newRow("one provider") << 1;
        QTest::newRow("providers") << 4;
    }

    void loginWindowOpensAtItsFinalSize()
    {
        QFETCH(int, providers);
        QmlTestHarness harness;
        QObject *auth = harness.fixture(QStringLiteral("ZivivodeManager"))->property("authManager").value<QObject *>();
        QVariantList list;
        for (const char *code : {"google", "facebook", "vk", "steam"}) {
            if (list.size() < providers)
                list << QVariantMap{{QStringLiteral("title"), QLatin1String(code)}, {QStringLiteral("link"), QStringLiteral("http://127.0.0.1/")}};
        }
        QMetaObject::invokeMethod(auth, "deliverProviders", Q_ARG(QVariant, list));

        QQmlComponent component(harness.engine(), QUrl(LoginWindowUrl));
        QObject *object = component.beginCreate(harness.engine()->rootContext());
        auto *window = qobject_cast<QQuickWindow *>(object);
        QVERIFY(window);
        int firstFrameHeight = -1;
        connect(window, &QQuickWindow::frameSwapped, this, [&firstFrameHeight, window] {
            if (firstFrameHeight < 0)
                firstFrameHeight = window->height();
        }, Qt::DirectConnection);
        component.completeCreate();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(firstFrameHeight > 0);
        // The layout of the list: top 82; the main button (48 and 32 above) with a provider, the
        // form (32 + 204), the row of further providers (32 and 28 above) and 29; the links.
        QObject *basePart = QmlTestHarness::findByName(window, QStringLiteral("login_base_part"));
        const qreal links = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(window, QStringLiteral("login_links")))->height();
        const qreal expected = 82 + (providers > 0 ? 80 : 0) + 32 + 204 + (providers > 1 ? 60 : 0) + 29 + links;
        QTRY_COMPARE(window->property("vHeight").toReal(), expected);
        QCOMPARE(basePart->property("state").toString(), QStringLiteral("ready"));
        QCOMPARE(firstFrameHeight, window->height());
        window->grabWindow().save(screenshotPath(QStringLiteral("LoginWindow-opened-%1.png").arg(providers)));
        delete window;
    }

    // This computer cannot remember the account: the login window says so below "Remember me".
    void loginWindowCannotRemember()
    {
        QmlTestHarness harness;
        QObject *auth = harness.fixture(QStringLiteral("ZivivodeManager"))->property("authManager").value<QObject *>();
        QMetaObject::invokeMethod(auth, "deliverProviders", Q_ARG(QVariant, QVariantList()));
        auth->setProperty("rememberMeError",
                          QStringLiteral("This computer cannot remember your account: its keyring is locked or not available."));
        auto *window = qobject_cast<QQuickWindow *>(harness.create(LoginWindowUrl));
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QmlTestHarness::findByName(window, QStringLiteral("login_input_text_field"))->setProperty("text", QStringLiteral("demo@example.test"));
        QmlTestHarness::click(QmlTestHarness::findByName(window, QStringLiteral("login_remember_me")));
        auto *notice = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(window, QStringLiteral("login_remember_me_notice")));
        QVERIFY(notice);
        QTRY_VERIFY(notice->isVisible());
        QmlTestHarness::saveScreenshot(window, QStringLiteral(SCREENSHOT_DIR), QStringLiteral("LoginWindow-cannot-remember"));
    }
};

int main(int argc, char **argv)
{
    return execTestOnXvfb<TestSignInWindowsScreenshot>(argc, argv);
}

#include "tst_signinwindowsscreenshot.moc"
