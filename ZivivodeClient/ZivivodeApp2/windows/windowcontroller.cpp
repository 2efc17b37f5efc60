#include "windowcontroller.h"

#include "core/vapplication.h"
#include "metrics/metricssender.h"
#include "settings/sdksettings.h"
#include "windows/cursorblinktimeout.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>

#include <memory>
#include <utility>

#include <malloc.h>

Q_LOGGING_CATEGORY(lcWindowController, "WindowController")

namespace {
const char *const trayDocument = "qrc:/qml/UI/SystemTrayIcon.qml";
const char *const errorDocument = "qrc:/qml/FileErrorWindow/FileErrorWindow.qml";
// Held work goes this long after the first window was made even when no window has drawn (a
// platform that never exposes it).
constexpr int FirstFrameFallbackMs = 10000;
} // namespace

WindowController *WindowController::instance()
{
    // Lives until the process ends.
    static WindowController *const controller = new WindowController;
    return controller;
}

WindowController::WindowController() = default;

void WindowController::setEngine(QQmlEngine *engine)
{
    m_engine = engine;
    if (!m_cursorBlink)
        m_cursorBlink = new CursorBlinkTimeout(this);
}

void WindowController::holdUntilFirstWindow()
{
    m_holding = true;
}

void WindowController::afterFirstWindow(QObject *context, std::function<void()> work)
{
    if (!m_holding) {
        work();
        return;
    }
    m_heldWork.append({QPointer<QObject>(context), context != nullptr, std::move(work)});
}

void WindowController::watchFirstFrame(QQuickWindow *window)
{
    if (!m_holding)
        return;
    // Drawn on the render thread; the work runs on this one.
    connect(window, &QQuickWindow::frameSwapped, this, &WindowController::releaseHeldWork, Qt::QueuedConnection);
    QTimer::singleShot(FirstFrameFallbackMs, this, [this] {
        if (m_holding)
            qCWarning(lcWindowController) << "No window has been drawn yet; the start-up goes on without waiting";
        releaseHeldWork();
    });
}

void WindowController::releaseHeldWork()
{
    if (!m_holding)
        return;
    m_holding = false;
    qCInfo(lcWindowController) << "First window drawn";
    const QVector<HeldWork> held = std::exchange(m_heldWork, {});
    for (const HeldWork &entry : held) {
        if (!entry.hasContext || entry.context)
            entry.work();
    }
    emit firstWindowDrawn();
}

void WindowController::openLoginWindow() { openWindow("qrc:/qml/LoginWindow/LoginWindow.qml"); }
void WindowController::openJwtLoginWindow() { openWindow("qrc:/qml/JwtLoginWindow/JwtLoginWindow.qml"); }
void WindowController::openErrorWindow() { openWindow(errorDocument); }
void WindowController::openGameStartErrorWindow() { openWindow("qrc:/qml/ErrorWindows/GameStartErrorWindow.qml"); }
void WindowController::openUpdateWindow() { loadWindow(updateWindowUrl(), true); }

QUrl WindowController::updateWindowUrl()
{
    return QUrl(QStringLiteral("qrc:/qml/ZivivodeUpdateWindow/ZivivodeUpdateWindow.qml"));
}

void WindowController::preloadWindow(const QUrl &url)
{
    if (!m_engine)
        return;
    m_preloaded.append(new QQmlComponent(m_engine, url, QQmlComponent::Asynchronous, this));
}
void WindowController::openSteamLoginWindow() { openWindow("qrc:/qml/SteamLoginWindow/SteamLoginWindow.qml"); }
void WindowController::openDravoLoginWindow() { openWindow("qrc:/qml/DravoLoginWindow/DravoLoginWindow.qml"); }
void WindowController::openMailLoginWindow() { openWindow("qrc:/qml/MailruLoginWindow/MailruLoginWindow.qml"); }
void WindowController::openAskPermissionsWindow() { openWindow("qrc:/qml/AskPermissionsWindow/AskPermissionsWindow.qml"); }
void WindowController::openFakeWindow() { openWindow("qrc:/main.qml"); }

void WindowController::openWindow(const char *url)
{
    loadWindow(QUrl(QString::fromLatin1(url)), true);
}

void WindowController::openMainWindow()
{
    // One tray icon: a main window opened again keeps the one that is there.
    if (!m_trayIcon && !m_trayPending && m_engine) {
        m_trayPending = true;
        whenLoaded(new QQmlComponent(m_engine), QUrl(QString::fromLatin1(trayDocument)),
                   [this](QQmlComponent *component) { onTrayStatus(component); });
    }
    MetricsSender::instance()->sendUIEventMetrics(QStringLiteral("main_window"), QStringLiteral("open_window"),
                                                  QString(), true);
    loadWindow(QUrl(QStringLiteral("qrc:/qml/MainWindow/MainWindow.qml")), false);
}

void WindowController::whenLoaded(QQmlComponent *component, const QUrl &url,
                                  const std::function<void(QQmlComponent *)> &handler)
{
    // Resource documents are ready (or failed) as soon as loadUrl returns; a document that loads
    // later reports through statusChanged. Either way the handler runs once.
    auto handled = std::make_shared<bool>(false);
    const auto check = [component, handler, handled]() {
        const QQmlComponent::Status status = component->status();
        if (*handled || status == QQmlComponent::Loading || status == QQmlComponent::Null)
            return;
        *handled = true;
        handler(component);
        component->deleteLater();
    };
    connect(component, &QQmlComponent::statusChanged, this, check);
    component->loadUrl(url);
    check();
}

void WindowController::onTrayStatus(QQmlComponent *component)
{
    m_trayPending = false;
    if (component->status() == QQmlComponent::Ready) {
        QObject *tray = component->create();
        if (m_trayIcon)
            delete tray;
        else
            m_trayIcon = tray;
    } else {
        logFailure(component, QUrl(QString::fromLatin1(trayDocument)));
    }
}

void WindowController::logFailure(QQmlComponent *component, const QUrl &url)
{
    qCCritical(lcWindowController).noquote() << "Loading window" << url.toString() << " failed!";
    qCCritical(lcWindowController) << "Errors: ";
    const QList<QQmlError> errors = component->errors();
    for (const QQmlError &error : errors)
        qCCritical(lcWindowController).noquote() << error.toString();
}

void WindowController::loadWindow(const QUrl &url, bool releasesTray)
{
    if (!m_engine) {
        qCCritical(lcWindowController).noquote() << "Loading window" << url.toString() << " failed! No QML engine.";
        windowFailed(url, QStringLiteral("the interface is not ready"));
        return;
    }
    m_engine->trimComponentCache();
    whenLoaded(new QQmlComponent(m_engine), url,
               [this, url, releasesTray](QQmlComponent *component) { onWindowStatus(component, url, releasesTray); });
}

void WindowController::onWindowStatus(QQmlComponent *component, const QUrl &url, bool releasesTray)
{
    if (component->status() != QQmlComponent::Ready) {
        logFailure(component, url);
        const QList<QQmlError> errors = component->errors();
        windowFailed(url, errors.isEmpty() ? QStringLiteral("it could not be loaded") : errors.first().description());
        return;
    }
    QObject *object = component->create();
    auto *window = qobject_cast<QQuickWindow *>(object);
    if (!window) {
        delete object;
        if (!object) {
            logFailure(component, url);
            const QList<QQmlError> errors = component->errors();
            windowFailed(url, errors.isEmpty() ? QStringLiteral("it could not be created") : errors.first().description());
        } else {
            qCCritical(lcWindowController).noquote() << "Loading window" << url.toString()
                                                     << " failed! Its root object is not a window.";
            windowFailed(url, QStringLiteral("its root object is not a window"));
        }
        return;
    }
    // Documents compiled ahead for this window have served.
    for (const QPointer<QQmlComponent> &preloaded : std::exchange(m_preloaded, {})) {
        if (preloaded)
            preloaded->deleteLater();
    }
    if (!window->isVisible() && window->property("showsWhenNeeded").toBool()) {
        // It may never show (the main window replaces it): the current window stays meanwhile.
        releaseWaitingWindow();
        m_waiting = window;
        qCInfo(lcWindowController).noquote() << "Window waits to show:" << window->objectName();
        connect(window, &QWindow::visibleChanged, this, [this, window, releasesTray](bool visible) {
            if (visible && m_waiting == window) {
                m_waiting = nullptr;
                adoptWindow(window, releasesTray);
            }
        });
        return;
    }
    adoptWindow(window, releasesTray);
}

void WindowController::adoptWindow(QQuickWindow *window, bool releasesTray)
{
    qCInfo(lcWindowController).noquote() << "Window:" << window->objectName();
    // The window it replaces (and the tray icon, but for the main window) goes only now that
    // this one exists.
    if (releasesTray)
        releaseTrayIcon();
    releaseWindow(true);
    releaseWaitingWindow();
    m_window = window;
    watchFirstFrame(window);
    const QList<QScreen *> screens = QGuiApplication::screens();
    QScreen *target = nullptr;
    if (screens.size() > 1) {
        const QPoint cursor = QCursor::pos();
        for (QScreen *screen : screens) {
            if (screen->geometry().contains(cursor)) {
                target = screen;
                break;
            }
        }
    }
    if (target) {
        const int width = window->width();
        const int height = window->height();
        const QRect available = target->availableGeometry();
        window->setScreen(target);
        window->setPosition(available.width() / 2 + available.left() - width / 2,
                            available.height() / 2 + available.top() - height / 2);
        window->setWidth(width);
        window->setHeight(height);
    }
    move2top();
}

void WindowController::windowFailed(const QUrl &url, const QString &reason)
{
    const QString name = url.fileName().section(QLatin1Char('.'), 0, 0);
    const QString message = QStringLiteral("The window \"%1\" could not be opened: %2").arg(name, reason);
    qCCritical(lcWindowController).noquote() << message;
    emit windowFailedToOpen(url, reason);
    const QUrl errorWindow(QString::fromLatin1(errorDocument));
    if (url != errorWindow && m_engine) {
        // The error window replaces the current one (which stays until then) and says why.
        m_engine->rootContext()->setContextProperty(QStringLiteral("errorMessage"), message);
        loadWindow(errorWindow, true);
        return;
    }
    // Not even the error window: whatever window the user has stays. Without one the launcher
    // could not be seen or closed, so it ends, with a failure status (once its event loop runs).
    if (!m_window) {
        qCCritical(lcWindowController) << "No window can be shown; the launcher ends";
        QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    }
}

void WindowController::releaseTrayIcon()
{
    if (m_trayIcon) {
        m_trayIcon->deleteLater();
        m_trayIcon = nullptr;
    }
}

void WindowController::releaseWindow(bool close)
{
    // The window is let go first: its own closing handler may come back here (the main window
    // calls exit() when it closes).
    QQuickWindow *window = m_window;
    m_window = nullptr;
    if (!window)
        return;
    if (close)
        window->close();
    else
        window->hide();
    // Once the window is gone with its scene (and, rendered on a thread, with that thread and the
    // heap it used), the memory it held is free: the free pages go back to the system then,
    // instead of staying with the process.
    connect(window, &QObject::destroyed, this, [this] { QTimer::singleShot(0, this, [] { malloc_trim(0); }); });
    window->deleteLater();
}

void WindowController::releaseWaitingWindow()
{
    QQuickWindow *window = m_waiting;
    m_waiting = nullptr;
    if (!window)
        return;
    window->close();
    window->deleteLater();
}

void WindowController::exit()
{
    releaseTrayIcon();
    releaseWindow(true);
    releaseWaitingWindow();
}

void WindowController::hideOnQuit()
{
    releaseTrayIcon();
    releaseWaitingWindow();
    if (m_window)
        m_window->hide();
}

void WindowController::move2top()
{
    if (!m_window)
        return;
    m_window->raise();
    m_window->requestActivate();
}

bool WindowController::canHideToTray() const
{
    // Without a tray to come back from, a hidden window would be lost to the user.
    return m_trayIcon && QSystemTrayIcon::isSystemTrayAvailable();
}

void WindowController::toggleVisibility()
{
    if (!m_window)
        return;
    const bool hideInTray = VantelSDK::VApplication::instance().settingsManager()->hideZivivodeInTray();
    if (hideInTray && m_window->isVisible() && canHideToTray()) {
        QGuiApplication::setQuitOnLastWindowClosed(false);
        m_window->hide();
    } else {
        QGuiApplication::setQuitOnLastWindowClosed(true);
        m_window->show();
        move2top();
    }
}

void WindowController::forceShowWindow()
{
    if (!m_window)
        return;
    QGuiApplication::setQuitOnLastWindowClosed(true);
    m_window->show();
    move2top();
}

void WindowController::showTrayMessage()
{
    emit showMessage();
}
