#pragma once

#include <QString>

#include <memory>

class QQmlApplicationEngine;
class QQuickWindow;
class ZivivodeManager;

namespace ZivivodeTest {
class DemoProject;
class FakeBackend;
} // namespace ZivivodeTest

// The launcher's own start-up routines, hub and windows in this process, against the demo project
// on a loopback backend, signed in with the demo account through the login window; the working
// folder is made the program folder (style, images, fonts and configuration linked from the
// build's bin folder). Any QML warning is in QmlWarningLog. Call from a test function: a failed
// step fails the test and leaves mainWindow() null.
class SignedInLauncher
{
public:
    SignedInLauncher();
    ~SignedInLauncher();

    // With the demo project's home page, web game and store (DemoProject::setHomePage).
    void start(bool homePage);
    // Ends the windows, then the engine; what stays is the core, as in the program.
    void stop();

    QQuickWindow *mainWindow() const { return m_window; }
    ZivivodeManager *hub() const { return m_hub; }
    QQmlApplicationEngine *engine() const { return m_engine; }
    ZivivodeTest::FakeBackend *backend() const { return m_backend.get(); }
    ZivivodeTest::DemoProject *project() const { return m_project.get(); }

private:
    std::unique_ptr<ZivivodeTest::FakeBackend> m_backend;
    std::unique_ptr<ZivivodeTest::DemoProject> m_project;
    QQmlApplicationEngine *m_engine = nullptr;
    ZivivodeManager *m_hub = nullptr;
    QQuickWindow *m_window = nullptr;
};
