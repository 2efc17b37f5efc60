#include "core/vapplication.h"
#include "settings/sdksettings.h"
#include "trayhost.h"
#include "windowfixtures/traylog.h"
#include "windows/windowcontroller.h"
#include "xvfbserver.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSystemTrayIcon>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <sys/types.h>

// Hiding to the tray and coming back, on an X server whose desktop has a tray (a status-notifier
// host on a private session bus). The window documents are the stand-ins of tst_windowcontroller.
class TestTrayToggle : public QObject
{
    Q_OBJECT

private:
    QQmlEngine *m_engine = nullptr;
    TrayLog m_trayLog;
    TrayHost m_trayHost;

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("ZivivodeTest");
        QCoreApplication::setApplicationName("tst_traytoggle");
        QVERIFY(m_trayHost.start());
        QVERIFY(QSystemTrayIcon::isSystemTrayAvailable());

        m_engine = new QQmlEngine(this);
        m_engine->rootContext()->setContextProperty("WindowController", WindowController::instance());
        m_engine->rootContext()->setContextProperty("trayLog", &m_trayLog);
        m_engine->rootContext()->setContextProperty("loginWaits", false);
        WindowController::instance()->setEngine(m_engine);
    }

    void hideToTrayAndBack()
    {
        VantelSDK::VApplication::instance().settingsManager()->setHideZivivodeInTray(true);
        WindowController *controller = WindowController::instance();
        controller->openMainWindow();
        QQuickWindow *window = controller->currentWindow();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(controller->trayIcon());

        // Hidden to the tray, the process keeps running when its last window is gone.
        controller->toggleVisibility();
        QVERIFY(!window->isVisible());
        QVERIFY(!QGuiApplication::quitOnLastWindowClosed());
        QCOMPARE(controller->currentWindow(), window);

        controller->toggleVisibility();
        QVERIFY(window->isVisible());
        QVERIFY(QGuiApplication::quitOnLastWindowClosed());

        controller->toggleVisibility();
        QVERIFY(!window->isVisible());
        controller->forceShowWindow();
        QVERIFY(window->isVisible());
        QVERIFY(QGuiApplication::quitOnLastWindowClosed());

        // Without the user's wish the window stays, tray or not.
        VantelSDK::VApplication::instance().settingsManager()->setHideZivivodeInTray(false);
        controller->toggleVisibility();
        QVERIFY(window->isVisible());

        // A window other than the main one has no tray to hide in.
        VantelSDK::VApplication::instance().settingsManager()->setHideZivivodeInTray(true);
        controller->openLoginWindow();
        QVERIFY(!controller->trayIcon());
        controller->toggleVisibility();
        QVERIFY(controller->currentWindow()->isVisible());
        controller->exit();
    }


    // The main window comes with a tray icon on both roads to it: signed in through the login
    // window, and signed in automatically, where the login window, made hidden, may show while the
    // main window is being made. With the setting, the close button hides the window to that icon;
    // without it, or once no icon is there, it does not.
    void trayOnBothRoads_data()
    {
        QTest::addColumn<bool>("automatic");
        QTest::newRow("sign-in through the window") << false;
        QTest::newRow("automatic sign-in") << true;
    }

    void trayOnBothRoads()
    {
        QFETCH(bool, automatic);
        WindowController *controller = WindowController::instance();
        VantelSDK::SDKSettings *settings = VantelSDK::VApplication::instance().settingsManager();
        m_engine->rootContext()->setContextProperty("loginWaits", automatic);
        if (automatic)
            controller->openUpdateWindow();
        controller->openLoginWindow();
        QPointer<QQuickWindow> login = automatic ? controller->waitingWindow() : controller->currentWindow();
        QVERIFY(login);
        controller->openMainWindow();
        if (automatic)
            login->show();
        QTRY_VERIFY_WITH_TIMEOUT(controller->currentWindow()
                                     && controller->currentWindow()->title() == QStringLiteral("MainWindow"),
                                 ZivivodeTest::EventTimeout);
        QQuickWindow *window = controller->currentWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(controller->trayIcon());

        settings->setHideZivivodeInTray(false);
        QVERIFY(!controller->hideToTray(window));
        QVERIFY(window->isVisible());
        settings->setHideZivivodeInTray(true);
        QVERIFY(!controller->hideToTray(nullptr));
        QVERIFY(controller->hideToTray(window));
        QVERIFY(!window->isVisible());
        QVERIFY(!QGuiApplication::quitOnLastWindowClosed());
        controller->toggleVisibility();
        QVERIFY(window->isVisible());
        QVERIFY(QGuiApplication::quitOnLastWindowClosed());

        // A tray icon that has gone (hidden by its document): the window stays.
        controller->trayIcon()->setProperty("visible", false);
        QVERIFY(!controller->hideToTray(window));
        controller->toggleVisibility();
        QVERIFY(window->isVisible());

        m_engine->rootContext()->setContextProperty("loginWaits", false);
        controller->exit();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

int main(int argc, char **argv)
{
    return execTestOnTrayDesktop<TestTrayToggle>(argc, argv);
}

#include "tst_traytoggle.moc"
