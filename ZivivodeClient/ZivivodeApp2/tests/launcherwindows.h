#pragma once

#include <QPointer>
#include <QQuickWindow>
#include <QRectF>

#include <memory>

class QQmlApplicationEngine;
class QQuickItem;
class ZivivodeManager;

namespace ZivivodeTest {
class DemoProject;
class FakeBackend;
} // namespace ZivivodeTest

// The launcher's own start-up routines, hub and windows in this process, against the demo project
// on a loopback backend. The working folder is made the program folder (style, images, fonts and
// translations linked from the build's bin folder, the project's config.json and URL table). Any
// QML warning is in QmlWarningLog. Call the steps from test functions: a failed step fails the
// test and leaves its window null.
class LauncherWindows
{
public:
    LauncherWindows();
    ~LauncherWindows();

    // Starts as the program does up to its login window: the project's configuration (with the
    // demo project's home page, web game and store when `homePage`, the home page unpacked), the
    // engine, the style and the window controller; the login window open and shown.
    void start(bool homePage = false);
    // Signs the demo account in through the login window and waits until the main window shows.
    void signIn();
    // Back to what start() leaves, in a login window made anew: signed out through the main window's
    // log-out when it shows, the language English and the current game Pocket Orbit, as start() set
    // them, before the new window is made.
    void restartAtLogin();
    // Ends the windows, then the engine; what stays is the core, as in the program. Nothing when
    // start() did not run.
    void stop();

    QQuickWindow *loginWindow() const { return m_login; }
    QQuickWindow *mainWindow() const { return m_main; }
    ZivivodeManager *hub() const { return m_hub; }
    QQmlApplicationEngine *engine() const { return m_engine; }
    ZivivodeTest::FakeBackend *backend() const { return m_backend.get(); }
    ZivivodeTest::DemoProject *project() const { return m_project.get(); }

private:
    std::unique_ptr<ZivivodeTest::FakeBackend> m_backend;
    std::unique_ptr<ZivivodeTest::DemoProject> m_project;
    QQmlApplicationEngine *m_engine = nullptr;
    ZivivodeManager *m_hub = nullptr;
    QPointer<QQuickWindow> m_login;
    QPointer<QQuickWindow> m_main;
};

// Where a Text item draws its text, in the window: its content's size placed as its alignments put
// it in the item.
QRectF drawnTextRect(const QQuickItem *text);
