#pragma once

#include "zivivodeapp_export.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QUrl>
#include <QVector>

#include <functional>
#include <memory>

class CursorBlinkTimeout;
class SliceIncubationController;
class QQmlComponent;
class QQmlError;
class QQmlEngine;
class QTimer;

// Decides which top-level QML window the launcher shows: at most one at a time, created from a
// window document of the interface resources; a new window replaces the current one once it has
// been created. A window whose root has the property "showsWhenNeeded" set and that is created
// hidden (the login window while an automatic sign-in runs) replaces it only once it shows; until
// then, or until another window replaces both, the current one stays. A window that cannot be
// opened leaves the current one in place and opens the error window with the reason
// ("errorMessage"); when not even that opens and no window is left, the application ends with
// status 1. The main window comes with the tray icon, made when the main window becomes the
// current one (once: a main window opened again keeps it); every other window releases it. A
// window is hidden to the tray only while the tray shows the icon to bring it back. GUI thread
// only.
//
// The main window, the largest document, is compiled on the engine's loader thread and, while a
// window is shown, created in slices between that window's frames (the engine's incubation
// controller, which setEngine() installs), hidden until complete, so that the window on screen
// goes on drawing; it shows and replaces the current one once complete. Another window asked for
// meanwhile cancels it.
class ZIVIVODEAPP_EXPORT WindowController : public QObject
{
    Q_OBJECT

public:
    static WindowController *instance();

    // The engine every window is created with (not owned); set once before the first window. From
    // then on text cursors stop blinking while the user leaves the windows alone, and the engine's
    // asynchronous creation runs in short slices between events.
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
    // Drops a window still being made, releases the tray icon and closes and releases the current
    // window.
    Q_INVOKABLE void exit();
    // Raises the current window and asks for it, or its modal dialog, to become active.
    Q_INVOKABLE void move2top();
    // Raises `window`, then its shown dialogs over it: without a window manager a raise stacks a
    // window over its own dialogs, and a modal one would wait unseen beneath it. The last modal
    // dialog raised, or null.
    static QWindow *raiseWithDialogs(QWindow *window);
    // Hides the current window to the tray (when the user wants that and a tray is there), or
    // shows it again.
    Q_INVOKABLE void toggleVisibility();
    // Hides `window`, when it is the current one, to the tray when the user wants that ("Hide
    // launcher in tray") and the tray shows the icon; whether it did. The main window's close
    // and minimise buttons ask this first.
    Q_INVOKABLE bool hideToTray(QObject *window);
    Q_INVOKABLE void showTrayMessage();
    Q_INVOKABLE void forceShowWindow();

    // Connected to the application's aboutToQuit: drops a window still being made, releases the
    // tray icon and hides the window.
    void hideOnQuit();

    QQuickWindow *currentWindow() const { return m_window; }
    // A window created hidden that replaces the current one once it shows; null when none waits.
    QQuickWindow *waitingWindow() const { return m_waiting; }
    QObject *trayIcon() const { return m_trayIcon; }

    // Starts compiling a window document on the engine's loader thread (the start-up does it
    // while it waits for the network), so that opening that window later finds it compiled. The
    // compiled document is kept until the next window has been opened.
    void preloadWindow(const QUrl &url);
    static QUrl updateWindowUrl();

    // Work the first window does not need: once the start-up has called holdUntilFirstWindow(),
    // afterFirstWindow() keeps it until a window has drawn its first frame (or, should none ever
    // draw, a little while after the first one was made), then runs it in the order it came, on
    // the GUI thread. Without the hold, or once released, the work runs at once. Work whose
    // context object is gone is dropped, and so is all of it once the launcher's end has begun
    // (it waits with LauncherEnd; `what` names it in the log).
    void holdUntilFirstWindow();
    void afterFirstWindow(QObject *context, std::function<void()> work,
                          const char *what = "work held for the first window");
    bool holdsForFirstWindow() const { return m_holding; }

    // Keeps the windows asked for from now on (the latest wins; an error window is never kept)
    // until releaseNextWindow(), or until `boundMs` after the first one was asked for, so that a
    // long call on the GUI thread (the embedded browser's start) falls while the current window
    // shows, which asks nothing of the user, rather than while the next one, which does. The
    // current window neither draws nor answers during the call; what the user did to it meanwhile
    // is handled before the held window could replace it (that opens two turns of the event loop
    // after the release), and a current window the user closed meanwhile keeps it shut. Once. No
    // window opens once the launcher's end has begun: the window kept, and one being made, are
    // dropped then.
    static constexpr int NextWindowBoundMs = 30000;
    void holdNextWindow(int boundMs = NextWindowBoundMs);
    void releaseNextWindow();
    bool holdsNextWindow() const { return m_holdingNext; }

signals:
    void showMessage();
    // The held work has been released (a window drew its first frame).
    void firstWindowDrawn();
    // A window document could not be opened (logged, and the error window asked for).
    void windowFailedToOpen(const QUrl &url, const QString &reason);
    // A window has been created and has become the current one.
    void windowOpened(QQuickWindow *window);
    // The main window has been asked for and its document compiles: work it will need that is
    // better done apart from its creation (the embedded browser's start) is done now, in a turn
    // of the event loop of its own.
    void mainWindowPreparing();

private:
    WindowController();
    ~WindowController() override;

    class WindowIncubator;

    void openWindow(const char *url);
    void loadWindow(const QUrl &url, bool releasesTray, bool inSlices = false);
    void onWindowStatus(QQmlComponent *component, const QUrl &url, bool releasesTray, bool inSlices);
    void createInSlices(QQmlComponent *component, const QUrl &url, bool releasesTray);
    void onSlicesDone(WindowIncubator *incubator, const QUrl &url, bool releasesTray);
    void onWindowCreated(QObject *object, QQmlComponent *component, const QUrl &url, bool releasesTray);
    void cancelPendingWindow();
    void adoptWindow(QQuickWindow *window, bool releasesTray);
    void releaseWaitingWindow();
    void makeTrayIcon();
    void onTrayStatus(QQmlComponent *component);
    // Starts compiling the tray icon's document on the loader thread, once; kept compiled.
    void compileTrayIcon();
    // handler answers whether it keeps the component (and deletes it later itself).
    void whenLoaded(QQmlComponent *component, const QUrl &url, bool async,
                    const std::function<bool(QQmlComponent *)> &handler);
    void logFailure(const QUrl &url, const QList<QQmlError> &errors);
    // Logs the errors and reports the first one (`otherwise` when there are none) as windowFailed.
    void windowNotMade(const QUrl &url, const QList<QQmlError> &errors, const QString &otherwise);
    void windowFailed(const QUrl &url, const QString &reason);
    void releaseTrayIcon();
    void releaseWindow(bool close);
    bool canHideToTray() const;
    void watchFirstFrame(QQuickWindow *window);
    void releaseHeldWork();
    void holdWindow(std::function<void()> load);
    // Drops the window kept and the result of a window being made.
    void forgetWindowsAskedFor();
    void openHeldWindow();

    QPointer<QQmlEngine> m_engine;
    QPointer<QQuickWindow> m_window;
    QPointer<QQuickWindow> m_waiting;
    QPointer<QObject> m_trayIcon;
    // The tray icon's document, compiled ahead after the window before the main window (or, without
    // one, when the main window is asked for): the main window's adoption then makes the icon
    // without waiting for the loader thread, which is compiling the main window's screens then.
    QPointer<QQmlComponent> m_trayDocument;
    QVector<QPointer<QQmlComponent>> m_preloaded;
    // The window being compiled or created in slices, if any; each load takes a new serial, and a
    // result of an older one is dropped.
    std::unique_ptr<WindowIncubator> m_incubator;
    QPointer<QQmlComponent> m_pendingComponent;
    quint64 m_loadSerial = 0;
    QElapsedTimer m_loadTimer;
    bool m_trayPending = false;
    bool m_holding = false;
    // The held work's turns, from LauncherEnd.
    QVector<std::function<void()>> m_heldWork;
    bool m_holdingNext = false;
    bool m_releasingNext = false;
    quint64 m_holdSerial = 0;
    int m_nextWindowBoundMs = NextWindowBoundMs;
    QTimer *m_nextWindowBound = nullptr;
    std::function<void()> m_heldWindow;
    CursorBlinkTimeout *m_cursorBlink = nullptr;
    SliceIncubationController *m_incubation = nullptr;
};
