#include "windowcontroller.h"

#include "app/launcherend.h"

#include "core/vapplication.h"
#include "metrics/metricssender.h"
#include "settings/sdksettings.h"
#include "windows/cursorblinktimeout.h"
#include "windows/sliceincubationcontroller.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlIncubator>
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

// Creates a window's objects in slices, as the engine's incubation controller runs them, with the
// window hidden until it is complete; tells once it is complete or has failed.
class WindowController::WindowIncubator : public QQmlIncubator
{
public:
    explicit WindowIncubator(std::function<void(WindowIncubator *)> done)
        : QQmlIncubator(QQmlIncubator::Asynchronous)
        , m_done(std::move(done))
    {
    }

protected:
    void setInitialState(QObject *object) override
    {
        // Before its bindings and its completion: a half-made window never shows. (Until then a
        // window cannot tell whether its document asks for it to show.)
        if (qobject_cast<QQuickWindow *>(object))
            object->setProperty("visible", false);
    }

    void statusChanged(Status status) override
    {
        if (status == QQmlIncubator::Ready || status == QQmlIncubator::Error) {
            // Called from inside the engine's incubation: the result is taken after it returns.
            QTimer::singleShot(0, WindowController::instance(), [done = m_done, this] { done(this); });
        }
    }

private:
    std::function<void(WindowIncubator *)> m_done;
};

WindowController::WindowController() = default;

WindowController::~WindowController()
{
    cancelPendingWindow();
}

void WindowController::setEngine(QQmlEngine *engine)
{
    m_engine = engine;
    if (!m_incubation)
        m_incubation = new SliceIncubationController(this);
    if (engine)
        engine->setIncubationController(m_incubation);
    if (!m_cursorBlink)
        m_cursorBlink = new CursorBlinkTimeout(this);
}

void WindowController::holdUntilFirstWindow()
{
    m_holding = true;
}

void WindowController::afterFirstWindow(QObject *context, std::function<void()> work, const char *what)
{
    std::function<void()> turn = LauncherEnd::instance()->later(context, what, std::move(work));
    if (m_holding)
        m_heldWork.append(std::move(turn));
    else
        turn();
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
    // A window drawn while the launcher ends (in a local wait of its clean-up) starts nothing: the
    // end has dropped the work.
    for (const std::function<void()> &turn : std::exchange(m_heldWork, {}))
        turn();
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
    MetricsSender::instance()->sendUIEventMetrics(QStringLiteral("main_window"), QStringLiteral("open_window"),
                                                  QString(), true);
    loadWindow(QUrl(QStringLiteral("qrc:/qml/MainWindow/MainWindow.qml")), false, true);
    compileTrayIcon();
    const std::function<void()> prepare = [this, serial = m_loadSerial] {
        if (serial == m_loadSerial)
            emit mainWindowPreparing();
    };
    QTimer::singleShot(0, this, LauncherEnd::instance()->later(this, "the main window's preparation", prepare));
}

void WindowController::whenLoaded(QQmlComponent *component, const QUrl &url, bool async,
                                  const std::function<bool(QQmlComponent *)> &handler)
{
    // Loaded in the caller's stead, resource documents are ready (or failed) as soon as loadUrl
    // returns; compiled on the loader thread, or loaded later, a document reports through
    // statusChanged. Either way the handler runs once.
    auto handled = std::make_shared<bool>(false);
    const auto check = [component, handler, handled]() {
        const QQmlComponent::Status status = component->status();
        if (*handled || status == QQmlComponent::Loading || status == QQmlComponent::Null)
            return;
        *handled = true;
        if (!handler(component))
            component->deleteLater();
    };
    connect(component, &QQmlComponent::statusChanged, this, check);
    component->loadUrl(url, async ? QQmlComponent::Asynchronous : QQmlComponent::PreferSynchronous);
    check();
}

void WindowController::compileTrayIcon()
{
    if (!m_engine || (m_trayDocument && m_trayDocument->engine() == m_engine))
        return;
    if (m_trayDocument)
        m_trayDocument->deleteLater();
    // The engine's child: it goes with the engine.
    m_trayDocument = new QQmlComponent(m_engine, QUrl(QString::fromLatin1(trayDocument)), QQmlComponent::Asynchronous,
                                       m_engine);
}

void WindowController::makeTrayIcon()
{
    // One tray icon: a main window opened again keeps the one that is there.
    if (m_trayIcon || m_trayPending || !m_engine)
        return;
    m_trayPending = true;
    if (m_trayDocument && m_trayDocument->engine() == m_engine && m_trayDocument->isReady()) {
        onTrayStatus(m_trayDocument);
        return;
    }
    whenLoaded(new QQmlComponent(m_engine), QUrl(QString::fromLatin1(trayDocument)), false,
               [this](QQmlComponent *component) {
                   onTrayStatus(component);
                   return false;
               });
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
        logFailure(QUrl(QString::fromLatin1(trayDocument)), component->errors());
    }
}

void WindowController::logFailure(const QUrl &url, const QList<QQmlError> &errors)
{
    qCCritical(lcWindowController).noquote() << "Loading window" << url.toString() << " failed!";
    qCCritical(lcWindowController) << "Errors: ";
    for (const QQmlError &error : errors)
        qCCritical(lcWindowController).noquote() << error.toString();
}

void WindowController::windowNotMade(const QUrl &url, const QList<QQmlError> &errors, const QString &otherwise)
{
    logFailure(url, errors);
    windowFailed(url, errors.isEmpty() ? otherwise : errors.first().description());
}

void WindowController::cancelPendingWindow()
{
    ++m_loadSerial;
    if (m_incubator) {
        // The window is completed and then deleted as any window: a half-made one torn down
        // midway leaves the engine's bookkeeping to objects that are gone.
        if (m_incubator->status() == QQmlIncubator::Loading)
            m_incubator->forceCompletion();
        if (m_incubator->status() == QQmlIncubator::Ready)
            delete m_incubator->object();
        m_incubator->clear();
        m_incubator.reset();
    }
    if (m_pendingComponent) {
        // Still compiling, it reports to no one (not even when the engine ends under it).
        disconnect(m_pendingComponent, nullptr, this, nullptr);
        m_pendingComponent->deleteLater();
    }
    m_pendingComponent = nullptr;
}

void WindowController::loadWindow(const QUrl &url, bool releasesTray, bool inSlices)
{
    if (!LauncherEnd::instance()->track(this, "the windows asked for", [this] { forgetWindowsAskedFor(); }))
        return;
    if (m_holdingNext) {
        if (url != QUrl(QString::fromLatin1(errorDocument))) {
            holdWindow([this, url, releasesTray, inSlices] { loadWindow(url, releasesTray, inSlices); });
            qCInfo(lcWindowController).noquote() << "Window" << url.fileName() << "waits for the current window's work";
            return;
        }
        // The error window replaces whatever was waiting.
        m_heldWindow = nullptr;
    }
    // The latest window asked for wins over one still being made.
    cancelPendingWindow();
    if (!m_engine) {
        qCCritical(lcWindowController).noquote() << "Loading window" << url.toString() << " failed! No QML engine.";
        windowFailed(url, QStringLiteral("the interface is not ready"));
        return;
    }
    // The engine's component cache is not trimmed here: QQmlEngine::trimComponentCache takes no
    // lock of the type loader and frees every type's property cache that nothing else holds, while
    // the loader thread may be compiling a document (the first window's, compiled ahead, or an
    // asynchronous Loader's) that has just looked one up and not yet referenced it. The type loader
    // trims its cache itself, under its lock, as the cache grows.
    m_loadTimer.start();
    // In slices only while a window is there to go on drawing meanwhile.
    const bool slices = inSlices && m_window && m_incubation && m_engine->incubationController() == m_incubation;
    const quint64 serial = m_loadSerial;
    auto *component = new QQmlComponent(m_engine);
    if (slices)
        m_pendingComponent = component;
    whenLoaded(component, url, slices, [this, url, releasesTray, slices, serial](QQmlComponent *loaded) {
        if (serial != m_loadSerial)
            return false;
        onWindowStatus(loaded, url, releasesTray, slices);
        return loaded == m_pendingComponent.data();
    });
    // After any other window (the login window), the tray icon's document compiles, ready for the
    // main window; not while the start-up holds its work for the first window.
    if (releasesTray && !m_holding)
        compileTrayIcon();
}

void WindowController::onWindowStatus(QQmlComponent *component, const QUrl &url, bool releasesTray, bool inSlices)
{
    if (component->status() != QQmlComponent::Ready) {
        m_pendingComponent = nullptr;
        windowNotMade(url, component->errors(), QStringLiteral("it could not be loaded"));
        return;
    }
    qCInfo(lcWindowController).noquote() << "Window" << url.fileName() << "compiled in" << m_loadTimer.elapsed() << "ms";
    if (inSlices && m_engine && m_engine->incubationController() == m_incubation) {
        createInSlices(component, url, releasesTray);
        return;
    }
    m_pendingComponent = nullptr;
    const quint64 serial = m_loadSerial;
    QObject *object = component->create();
    // The launcher's end may begin in the window's own handlers as it is made: it is not shown.
    if (serial != m_loadSerial) {
        qCInfo(lcWindowController).noquote() << "Window" << url.fileName() << "not shown: the launcher is ending";
        if (auto *window = qobject_cast<QWindow *>(object))
            window->setVisible(false);
        if (object)
            object->deleteLater();
        return;
    }
    onWindowCreated(object, component, url, releasesTray);
}

void WindowController::createInSlices(QQmlComponent *component, const QUrl &url, bool releasesTray)
{
    const quint64 serial = m_loadSerial;
    m_incubator = std::make_unique<WindowIncubator>([this, serial, url, releasesTray](WindowIncubator *incubator) {
        if (serial == m_loadSerial && incubator == m_incubator.get())
            onSlicesDone(incubator, url, releasesTray);
    });
    component->create(*m_incubator);
}

void WindowController::onSlicesDone(WindowIncubator *incubator, const QUrl &url, bool releasesTray)
{
    QObject *object = incubator->status() == QQmlIncubator::Ready ? incubator->object() : nullptr;
    const QList<QQmlError> errors = incubator->errors();
    // The window (or nothing) is ours now; the incubator and the component have served.
    const std::unique_ptr<WindowIncubator> done = std::move(m_incubator);
    done->clear();
    QQmlComponent *component = std::exchange(m_pendingComponent, nullptr);
    if (component)
        component->deleteLater();
    if (!object) {
        windowNotMade(url, errors, QStringLiteral("it could not be created"));
        return;
    }
    // Shown now that it is complete, unless it shows itself once the user is needed.
    if (qobject_cast<QQuickWindow *>(object) && !object->property("showsWhenNeeded").toBool())
        object->setProperty("visible", true);
    onWindowCreated(object, nullptr, url, releasesTray);
}

void WindowController::onWindowCreated(QObject *object, QQmlComponent *component, const QUrl &url, bool releasesTray)
{
    auto *window = qobject_cast<QQuickWindow *>(object);
    if (!window) {
        delete object;
        if (!object && component) {
            windowNotMade(url, component->errors(), QStringLiteral("it could not be created"));
        } else if (object) {
            qCCritical(lcWindowController).noquote() << "Loading window" << url.toString()
                                                     << " failed! Its root object is not a window.";
            windowFailed(url, QStringLiteral("its root object is not a window"));
        }
        return;
    }
    qCInfo(lcWindowController).noquote() << "Window" << url.fileName() << "created in" << m_loadTimer.elapsed() << "ms";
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
    // this one exists. The main window's tray icon is made now, whatever window came between
    // asking for the main window and this (a login window that showed meanwhile released it).
    if (releasesTray)
        releaseTrayIcon();
    releaseWindow(true);
    releaseWaitingWindow();
    m_window = window;
    // A dialog shown while the window was hidden lies under it once the window maps.
    connect(window, &QWindow::visibleChanged, this, [this, window](bool visible) {
        if (visible && m_window == window)
            raiseWithDialogs(window);
    });
    if (!releasesTray)
        makeTrayIcon();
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
    emit windowOpened(window);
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

void WindowController::holdNextWindow(int boundMs)
{
    m_holdingNext = true;
    m_releasingNext = false;
    ++m_holdSerial;
    m_nextWindowBoundMs = boundMs;
}

void WindowController::holdWindow(std::function<void()> load)
{
    if (!m_heldWindow) {
        if (!m_nextWindowBound) {
            m_nextWindowBound = new QTimer(this);
            m_nextWindowBound->setSingleShot(true);
            m_nextWindowBound->setTimerType(Qt::PreciseTimer);
            connect(m_nextWindowBound, &QTimer::timeout, this, [this] {
                qCWarning(lcWindowController) << "The next window waited" << m_nextWindowBoundMs
                                              << "ms for the current window's work; it opens now";
                releaseNextWindow();
            });
        }
        m_nextWindowBound->start(m_nextWindowBoundMs);
    }
    m_heldWindow = std::move(load);
}

void WindowController::releaseNextWindow()
{
    if (!m_holdingNext || m_releasingNext)
        return;
    m_releasingNext = true;
    if (m_nextWindowBound)
        m_nextWindowBound->stop();
    // Input that came during a long call on this thread (the browser's start) is handled in the
    // next turn of the event loop; the held window opens in the turn after, so that it does not
    // replace the current window under a click still on its way there (its close button).
    QTimer::singleShot(0, this, [this, serial = m_holdSerial] {
        QTimer::singleShot(0, this, [this, serial] {
            if (serial == m_holdSerial && m_releasingNext)
                openHeldWindow();
        });
    });
}

void WindowController::openHeldWindow()
{
    m_holdingNext = false;
    m_releasingNext = false;
    const std::function<void()> load = std::exchange(m_heldWindow, nullptr);
    if (!load)
        return;
    // Closed by the player meanwhile (not hidden to the tray): the launcher ends, nothing opens.
    if (m_window && !m_window->isVisible() && !m_window->handle()) {
        qCInfo(lcWindowController) << "The current window was closed while the next one waited: it does not open";
        return;
    }
    load();
}

void WindowController::exit()
{
    m_heldWindow = nullptr;
    cancelPendingWindow();
    releaseTrayIcon();
    releaseWindow(true);
    releaseWaitingWindow();
}

void WindowController::forgetWindowsAskedFor()
{
    // None of them shows: the result of an older load is dropped. A window being made is torn
    // down later, when the application quits (hideOnQuit), from the event loop: the end may begin
    // inside one of that window's own handlers.
    ++m_loadSerial;
    m_heldWindow = nullptr;
}

void WindowController::hideOnQuit()
{
    // A window still being made would be finished on an engine that is going away.
    m_heldWindow = nullptr;
    cancelPendingWindow();
    releaseTrayIcon();
    releaseWaitingWindow();
    if (m_window)
        m_window->hide();
}

void WindowController::move2top()
{
    if (!m_window)
        return;
    QWindow *modal = raiseWithDialogs(m_window);
    (modal ? modal : m_window.data())->requestActivate();
}

QWindow *WindowController::raiseWithDialogs(QWindow *window)
{
    window->raise();
    QWindow *modal = nullptr;
    for (QWindow *dialog : QGuiApplication::topLevelWindows()) {
        if (dialog == window || !dialog->isVisible() || dialog->transientParent() != window)
            continue;
        dialog->raise();
        if (dialog->modality() != Qt::NonModal)
            modal = dialog;
    }
    return modal;
}

bool WindowController::canHideToTray() const
{
    // Without an icon to come back from, a hidden window would be lost to the user.
    if (!m_trayIcon || !QSystemTrayIcon::isSystemTrayAvailable())
        return false;
    // The tray document's icon, or the document itself.
    QObject *icon = m_trayIcon->property("trayIcon").value<QObject *>();
    if (!icon)
        icon = m_trayIcon;
    const QVariant visible = icon->property("visible");
    const QVariant available = icon->property("available");
    return (!visible.isValid() || visible.toBool()) && (!available.isValid() || available.toBool());
}

bool WindowController::hideToTray(QObject *window)
{
    if (!m_window || window != m_window.data() || !m_window->isVisible())
        return false;
    if (!VantelSDK::VApplication::instance().settingsManager()->hideZivivodeInTray() || !canHideToTray())
        return false;
    QGuiApplication::setQuitOnLastWindowClosed(false);
    m_window->hide();
    return true;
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
