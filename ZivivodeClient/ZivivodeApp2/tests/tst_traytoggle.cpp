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

};

int main(int argc, char **argv)
{
    return execTestOnTrayDesktop<TestTrayToggle>(argc, argv);
}

#include "tst_traytoggle.moc"
