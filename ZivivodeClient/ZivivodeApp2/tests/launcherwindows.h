#pragma once

class QQmlApplicationEngine;
class QQuickWindow;
class ZivivodeManager;

namespace ZivivodeTest {
class DemoProject;
}

// The launcher's windows in a test, set up by the program's own start-up routines. Failures are
// reported through QtTest; a caller checks QTest::currentTestFailed().
namespace LauncherWindows {

// Makes the working folder the program's folder: the files the program reads there (style,
// images, fonts, translations) linked from the build's bin folder, and the config.json and URL
// table of `project`.
void prepareProgramFolder(ZivivodeTest::DemoProject *project);

// The start-up's own routines make the engine, the hub and the root context, as in the program.
void startUp(QQmlApplicationEngine **engine, ZivivodeManager **hub);

// After startUp: the QML types, the root context, the style and the window
// controller, as the program's start-up sets them.
void setUpEngine(QQmlApplicationEngine *engine, ZivivodeManager *hub);

// Opens the login window through the window controller and waits until it shows.
void openLoginWindow(QQuickWindow **login);

// Signs the demo account in through the open login window and waits for the main window.
void signIn(QQuickWindow *login, QQuickWindow **main);

} // namespace LauncherWindows
