#pragma once

#include "zivivodeapp_export.h"

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QUrl>

#include <functional>

class QQmlComponent;
class QQmlEngine;

// Decides which top-level QML window the launcher shows: at most one at a time, created from a
// window document of the interface resources; a new window replaces the current one once it has
// been created. A window that cannot be opened leaves the current one in place and opens the
// error window with the reason ("errorMessage"); when not even that opens and no window is left,
// the application ends with status 1. With the main window it creates the tray icon, once. GUI
// thread only.
class ZIVIVODEAPP_EXPORT WindowController : public QObject
{
    Q_OBJECT

public:
    static WindowController *instance();

    // The engine every window is created with (not owned); set once before the first window.
    void setEngine(QQmlEngine *engine);

    Q_INVOKABLE void openLoginWindow();
    Q_INVOKABLE void openJwtLoginWindow();
    Q_INVOKABLE void openErrorWindow();
    Q_INVOKABLE void openGameStartErrorWindow();
    Q_INVOKABLE void openUpdateWindow();
    Q_INVOKABLE void openMainWindow();
    Q_INVOKABLE void openSteamLoginWindow();
    Q_INVOKABLE void openDravoLoginWindow();
    Q_INVOKABLE void openMailLoginWindow();
    Q_INVOKABLE void openAskPermissionsWindow();
    Q_INVOKABLE void openFakeWindow();
    // Releases the tray icon and closes and releases the current window.
    Q_INVOKABLE void exit();
    // Raises the current window and asks for it to become active.
    Q_INVOKABLE void move2top();
    // Hides the current window to the tray (when the user wants that and a tray is there), or
    // shows it again.
    Q_INVOKABLE void toggleVisibility();
    Q_INVOKABLE void showTrayMessage();
    Q_INVOKABLE void forceShowWindow();

    // Connected to the application's aboutToQuit: releases the tray icon and hides the window.
    void hideOnQuit();

    QQuickWindow *currentWindow() const { return m_window; }
    QObject *trayIcon() const { return m_trayIcon; }

signals:
    void showMessage();
    // A window document could not be opened (logged, and the error window asked for).
    void windowFailedToOpen(const QUrl &url, const QString &reason);

private:
    WindowController();

    void openWindow(const char *url);
    void loadWindow(const QUrl &url, bool releasesTray);
    void onWindowStatus(QQmlComponent *component, const QUrl &url, bool releasesTray);
    void onTrayStatus(QQmlComponent *component);
    void whenLoaded(QQmlComponent *component, const QUrl &url, const std::function<void(QQmlComponent *)> &handler);
    void logFailure(QQmlComponent *component, const QUrl &url);
    void windowFailed(const QUrl &url, const QString &reason);
    void releaseTrayIcon();
    void releaseWindow(bool close);
    bool canHideToTray() const;

    QPointer<QQmlEngine> m_engine;
    QPointer<QQuickWindow> m_window;
    QPointer<QObject> m_trayIcon;
    bool m_trayPending = false;
};
