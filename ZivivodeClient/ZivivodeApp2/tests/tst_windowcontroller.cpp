#include "app/launcherend.h"
#include "core/vapplication.h"
#include "fakebackend.h"
#include "logcapture.h"
#include "testutils.h"
#include "testwaits.h"
#include "metrics/metricssender.h"
#include "settings/sdksettings.h"
#include "windowfixtures/traylog.h"
#include "windows/windowcontroller.h"

#include <QCloseEvent>
#include <QtTest>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlComponent>
#include <QQmlNetworkAccessManagerFactory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSystemTrayIcon>

#include <cstring>
#include <vector>

using Opener = void (WindowController::*)();
Q_DECLARE_METATYPE(Opener)

// Begins the launcher's end when a window document asks.
class EndTrigger : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE void begin() { LauncherEnd::instance()->begin(LauncherEnd::Cause::ApplicationQuit); }
};

// The window documents here are stand-ins at the resource paths of the real ones.
class TestWindowController : public QObject
{
    Q_OBJECT

private:
    QQmlEngine *m_engine = nullptr;
    TrayLog m_trayLog;
    WindowController *m_controller = nullptr;

    static qint64 anonymousResidentKb()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("RssAnon:"))
                return line.mid(8).trimmed().split(' ').value(0).toLongLong();
        }
        return -1;
    }

    // Opens a window and waits until it is the current one (the main window, made in slices while
    // another window is shown, comes after the call returns).
    QQuickWindow *open(Opener opener, const QString &title)
    {
        (m_controller->*opener)();
        QQuickWindow *window = m_controller->currentWindow();
        if (!window || window->title() != title) {
            QSignalSpy opened(m_controller, &WindowController::windowOpened);
            opened.wait(ZivivodeTest::EventTimeout);
        }
        window = m_controller->currentWindow();
        return window && window->title() == title ? window : nullptr;
    }

    static void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("ZivivodeTest");
        QCoreApplication::setApplicationName("tst_windowcontroller");
        m_controller = WindowController::instance();
        QCOMPARE(WindowController::instance(), m_controller);

        // Before there is any window these do nothing.
        m_controller->move2top();
        m_controller->toggleVisibility();
        m_controller->forceShowWindow();
        m_controller->hideOnQuit();
        m_controller->exit();
        QVERIFY(!m_controller->currentWindow());
        QVERIFY(!m_controller->trayIcon());
        QVERIFY(QGuiApplication::quitOnLastWindowClosed());

        m_engine = new QQmlEngine(this);
        m_engine->rootContext()->setContextProperty("WindowController", m_controller);
        m_engine->rootContext()->setContextProperty("trayLog", &m_trayLog);
        m_engine->rootContext()->setContextProperty("loginWaits", false);
        m_controller->setEngine(m_engine);
    }

    void cleanup()
    {
        m_engine->rootContext()->setContextProperty("loginWaits", false);
        m_controller->exit();
        m_controller->releaseNextWindow();
        QTRY_VERIFY(!m_controller->holdsNextWindow());
        settle();
        QGuiApplication::setQuitOnLastWindowClosed(true);
    }

    // The main window's adoption makes the tray icon without the engine's loader thread: its
    // document is compiled ahead, after the window before the main window. In the launcher the
    // loader thread is busy with the main window's screens at the adoption; here a document it
    // fetches, whose request is held on that thread, stands in.
    void trayIconDoesNotWaitForTheLoaderThread()
    {
        struct Hold
        {
            QMutex mutex;
            QWaitCondition released;
            bool release = false;
            bool boundPassed = false;
        };
        // Both outlive the case: the loader thread keeps the manager the factory made.
        static Hold hold;
        // The loader thread's network access manager: a request for the held document waits there
        // until the test lets it go (or, should the test thread never come back, a bound passes).
        struct HoldingManager : QNetworkAccessManager
        {
            Hold *hold = nullptr;
            QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *data) override
            {
                if (request.url().host() == QLatin1String("held.invalid")) {
                    QMutexLocker lock(&hold->mutex);
                    QDeadlineTimer bound(ZivivodeTest::EventTimeout);
                    while (!hold->release && !hold->boundPassed)
                        hold->boundPassed = !hold->released.wait(&hold->mutex, bound);
                }
                return QNetworkAccessManager::createRequest(op, QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:1/"))), data);
            }
        };
        struct Factory : QQmlNetworkAccessManagerFactory
        {
            Hold *hold = nullptr;
            QNetworkAccessManager *create(QObject *parent) override
            {
                auto *manager = new HoldingManager;
                manager->hold = hold;
                manager->setParent(parent);
                return manager;
            }
        };
        static Factory factory;
        factory.hold = &hold;
        m_engine->setNetworkAccessManagerFactory(&factory);
        // The first case to open a main window: the engine has not compiled a tray document yet.
        QVERIFY(!m_controller->trayIcon());
        QPointer<QQuickWindow> update = open(&WindowController::openUpdateWindow, "ZivivodeUpdateWindow");
        QVERIFY(update);
        QVERIFY(QTest::qWaitForWindowExposed(update));

        QSignalSpy opened(m_controller, &WindowController::windowOpened);
        m_controller->openMainWindow();
        QQmlComponent held(m_engine, QUrl(QStringLiteral("http://held.invalid/Held.qml")), QQmlComponent::Asynchronous);
        QTRY_VERIFY(!opened.isEmpty());
        const bool trayMade = m_controller->trayIcon() != nullptr;
        {
            QMutexLocker lock(&hold.mutex);
            hold.release = true;
            hold.released.wakeAll();
        }
        QTRY_VERIFY(held.status() != QQmlComponent::Loading);
        m_engine->setNetworkAccessManagerFactory(nullptr);
        QCOMPARE(m_controller->currentWindow()->title(), QStringLiteral("MainWindow"));
        QVERIFY(trayMade);
        QVERIFY2(!hold.boundPassed, "the main window's adoption waited for the loader thread");
    }

    void opensOneWindowAtATime_data()
    {
        QTest::addColumn<Opener>("opener");
        QTest::addColumn<QString>("title");
        QTest::newRow("login") << &WindowController::openLoginWindow << "LoginWindow";
        QTest::newRow("error") << &WindowController::openErrorWindow << "FileErrorWindow";
        QTest::newRow("game start error") << &WindowController::openGameStartErrorWindow << "GameStartErrorWindow";
        QTest::newRow("update") << &WindowController::openUpdateWindow << "ZivivodeUpdateWindow";
        QTest::newRow("main") << &WindowController::openMainWindow << "MainWindow";
        QTest::newRow("steam login") << &WindowController::openSteamLoginWindow << "SteamLoginWindow";
        QTest::newRow("mail login") << &WindowController::openMailLoginWindow << "MailruLoginWindow";
        QTest::newRow("ask permissions") << &WindowController::openAskPermissionsWindow << "AskPermissionsWindow";
        QTest::newRow("fake") << &WindowController::openFakeWindow << "main";
    }

    void opensOneWindowAtATime()
    {
        QFETCH(Opener, opener);
        QFETCH(QString, title);

        m_controller->openUpdateWindow();
        QPointer<QQuickWindow> first = m_controller->currentWindow();
        QVERIFY(first);
        QVERIFY(first->isVisible());

        QQuickWindow *second = open(opener, title);
        QVERIFY(second);
        QVERIFY(second != first);
        QCOMPARE(second->isVisible(), title != "main");
        QVERIFY(!first->isVisible());
        settle();
        QVERIFY(!first);

        int windows = 0;
        const QWindowList all = QGuiApplication::allWindows();
        for (QWindow *window : all)
            windows += qobject_cast<QQuickWindow *>(window) ? 1 : 0;
        QCOMPARE(windows, 1);
    }

    // Once a window has replaced another, the memory the process freed goes back to the system.
    void freedMemoryReturnsAfterAWindowChange()
    {
        m_controller->openUpdateWindow();
        // 40 MiB freed in the middle of the heap, between blocks still in use: it stays with the
        // process until the heap is trimmed.
        std::vector<char *> blocks;
        for (int i = 0; i < 40 * 1024; ++i) {
            blocks.push_back(new char[1024]);
            std::memset(blocks.back(), 1, 1024);
        }
        std::vector<char *> kept;
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            if (i % 64 == 63)
                kept.push_back(blocks[i]);
            else
                delete[] blocks[i];
        }
        const qint64 before = anonymousResidentKb();
        m_controller->openLoginWindow();
        settle();
        QTRY_VERIFY2_WITH_TIMEOUT(anonymousResidentKb() < before - 20 * 1024,
                                  qPrintable(QStringLiteral("%1 kB before").arg(before)), ZivivodeTest::EventTimeout);
        for (char *block : kept)
            delete[] block;
    }

    // The main window brings the tray icon, once; any other window releases it.
    void trayIconOnce()
    {
        ZivivodeTest::FakeBackend backend;
        backend.expect("POST", "/zivivode_metrics", ZivivodeTest::FakeReply::json("{}"));
        MetricsSender::instance()->init("315", "abc", backend.url("/zivivode_metrics").toString());
        m_trayLog.created = m_trayLog.destroyed = m_trayLog.messages = 0;

        QVERIFY(open(&WindowController::openMainWindow, "MainWindow"));
        QPointer<QObject> tray = m_controller->trayIcon();
        QVERIFY(tray);
        QCOMPARE(m_trayLog.created, 1);
        QVERIFY(open(&WindowController::openMainWindow, "MainWindow"));
        settle();
        QCOMPARE(m_controller->trayIcon(), tray.data());
        QCOMPARE(m_trayLog.created, 1);
        QCOMPARE(m_trayLog.destroyed, 0);

        m_controller->showTrayMessage();
        QCOMPARE(m_trayLog.messages, 1);

        m_controller->openLoginWindow();
        settle();
        QVERIFY(!tray);
        QVERIFY(!m_controller->trayIcon());
        QCOMPARE(m_trayLog.destroyed, 1);
        QVERIFY(open(&WindowController::openMainWindow, "MainWindow"));
        QVERIFY(m_controller->trayIcon());
        QCOMPARE(m_trayLog.created, 2);

        // Each main window reports its opening.
        QVERIFY(backend.waitForRequests(3));
        for (const ZivivodeTest::FakeRequest &request : backend.requests()) {
            const QJsonObject record = QJsonDocument::fromJson(request.body).object();
            QCOMPARE(record.value("type").toString(), QString("ui_event"));
            QCOMPARE(record.value("window_name").toString(), QString("main_window"));
            QCOMPARE(record.value("event_name").toString(), QString("open_window"));
            QCOMPARE(record.value("action_data").toString(), QString());
        }
    }

    void exitAndQuit()
    {
        QPointer<QQuickWindow> window = open(&WindowController::openMainWindow, "MainWindow");
        QVERIFY(window);
        QPointer<QObject> tray = m_controller->trayIcon();
        m_controller->hideOnQuit();
        settle();
        QVERIFY(window);
        QVERIFY(!window->isVisible());
        QCOMPARE(m_controller->currentWindow(), window.data());
        QVERIFY(!tray);

        m_controller->forceShowWindow();
        QVERIFY(window->isVisible());
        m_controller->exit();
        settle();
        QVERIFY(!window);
        QVERIFY(!m_controller->currentWindow());
        m_controller->exit();
    }

    // Log-out: the login window replaces the main window, whose closing handler ends the windows
    // (exit()) while it is being let go.
    void mainWindowThatExitsWhenItCloses()
    {
        m_engine->rootContext()->setContextProperty("closingEndsWindows", true);
        QPointer<QQuickWindow> main = open(&WindowController::openMainWindow, "MainWindow");
        QVERIFY(main);
        ZivivodeTest::LogCapture log;
        m_controller->openLoginWindow();
        QQuickWindow *login = m_controller->currentWindow();
        QVERIFY(login);
        QCOMPARE(login->title(), QStringLiteral("LoginWindow"));
        QVERIFY(login->isVisible());
        settle();
        QVERIFY(!main);
        QVERIFY(!m_controller->trayIcon());
        QCOMPARE(m_controller->currentWindow(), login);
        m_engine->rootContext()->setContextProperty("closingEndsWindows", false);
        QCOMPARE(log.linesContaining(QStringLiteral("QCoreApplication::postEvent")), QStringList());
    }

    // A window made hidden that shows when the user is needed (the login window during an
    // automatic sign-in) leaves the current window in place until it shows, or until another
    // window replaces both: the launcher is never without a window meanwhile, so it does not quit.
    void hiddenWindowReplacesOnceShown_data()
    {
        QTest::addColumn<Opener>("next");
        QTest::addColumn<QString>("title");
        QTest::newRow("it shows") << Opener(nullptr) << "LoginWindow";
        QTest::newRow("the main window opens") << &WindowController::openMainWindow << "MainWindow";
        QTest::newRow("an error window opens") << &WindowController::openErrorWindow << "FileErrorWindow";
    }

    void hiddenWindowReplacesOnceShown()
    {
        QFETCH(Opener, next);
        QFETCH(QString, title);
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        m_controller->openUpdateWindow();
        QPointer<QQuickWindow> update = m_controller->currentWindow();
        m_engine->rootContext()->setContextProperty("loginWaits", true);
        m_controller->openLoginWindow();
        QPointer<QQuickWindow> login = m_controller->waitingWindow();
        QVERIFY(login);
        QCOMPARE(login->title(), QStringLiteral("LoginWindow"));
        QVERIFY(!login->isVisible());
        QCOMPARE(m_controller->currentWindow(), update.data());
        settle();
        QVERIFY(update && update->isVisible());

        QQuickWindow *current = nullptr;
        if (next) {
            current = open(next, title);
        } else {
            login->show();
            current = m_controller->currentWindow();
        }
        QVERIFY(current);
        QCOMPARE(current->title(), title);
        QVERIFY(current->isVisible());
        QVERIFY(!m_controller->waitingWindow());
        settle();
        QVERIFY(!update);
        QCOMPARE(!login, next != nullptr);
        QCOMPARE(lastClosed.count(), 0);
    }

    // An automatic sign-in that takes long: the login window, made hidden, shows while the main
    // window asked for from it is still being made. The main window still comes with the tray
    // icon, and the login window in between has none.
    void mainWindowAfterLoginShownMeanwhileHasTrayIcon()
    {
        m_trayLog.created = m_trayLog.destroyed = 0;
        QPointer<QQuickWindow> update = open(&WindowController::openUpdateWindow, "ZivivodeUpdateWindow");
        QVERIFY(update);
        QVERIFY(QTest::qWaitForWindowExposed(update));
        m_engine->rootContext()->setContextProperty("loginWaits", true);
        m_controller->openLoginWindow();
        QPointer<QQuickWindow> login = m_controller->waitingWindow();
        QVERIFY(login);
        m_controller->openMainWindow();
        QCOMPARE(m_controller->currentWindow(), update.data());
        login->show();
        QCOMPARE(m_controller->currentWindow(), login.data());
        QVERIFY(!m_controller->trayIcon());
        QTRY_VERIFY_WITH_TIMEOUT(m_controller->currentWindow()
                                     && m_controller->currentWindow()->title() == QStringLiteral("MainWindow"),
                                 ZivivodeTest::EventTimeout);
        QVERIFY(m_controller->trayIcon());
        settle();
        QCOMPARE(m_trayLog.created - m_trayLog.destroyed, 1);
    }

    // Hidden to the tray only when the user wants that and a tray is there to come back from.
    void toggleVisibility_data()
    {
        QTest::addColumn<bool>("hideInTray");
        QTest::newRow("hide-in-tray off") << false;
        QTest::newRow("hide-in-tray on, no system tray") << true;
    }

    void toggleVisibility()
    {
        QFETCH(bool, hideInTray);
        QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
        VantelSDK::VApplication::instance().settingsManager()->setHideZivivodeInTray(hideInTray);
        QQuickWindow *window = open(&WindowController::openMainWindow, "MainWindow");
        QVERIFY(window);
        QGuiApplication::setQuitOnLastWindowClosed(false);
        m_controller->toggleVisibility();
        QVERIFY(window->isVisible());
        QVERIFY(QGuiApplication::quitOnLastWindowClosed());

        window->hide();
        m_controller->toggleVisibility();
        QVERIFY(window->isVisible());

        // Nor does the close button hide it: the launcher quits as without the setting.
        QVERIFY(!m_controller->hideToTray(window));
        QVERIFY(window->isVisible());
        QVERIFY(QGuiApplication::quitOnLastWindowClosed());
    }

    // A window that fails to open leaves the current one until the error window, which says why,
    // has replaced it; the launcher never ends up without a window.
    void documentsThatFail_data()
    {
        QTest::addColumn<Opener>("opener");
        QTest::addColumn<QString>("logged");
        QTest::addColumn<QString>("shown");
        QTest::newRow("does not load") << &WindowController::openDravoLoginWindow
                                       << "Loading window qrc:/qml/DravoLoginWindow/DravoLoginWindow.qml  failed!"
                                       << "The window \"DravoLoginWindow\" could not be opened: ";
        QTest::newRow("not a window") << &WindowController::openJwtLoginWindow << "Its root object is not a window"
                                      << "The window \"JwtLoginWindow\" could not be opened: its root object is not a window";
    }

    void documentsThatFail()
    {
        QFETCH(Opener, opener);
        QFETCH(QString, logged);
        QFETCH(QString, shown);
        m_engine->rootContext()->setContextProperty("errorMessage", QString());
        QPointer<QQuickWindow> previous = open(&WindowController::openMainWindow, "MainWindow");
        QVERIFY(previous);
        QPointer<QObject> tray = m_controller->trayIcon();
        QSignalSpy failed(m_controller, &WindowController::windowFailedToOpen);
        QSignalSpy visibility(previous.data(), &QWindow::visibleChanged);
        ZivivodeTest::LogCapture log;

        (m_controller->*opener)();
        QCOMPARE(failed.size(), 1);
        // The main window was closed only once the error window existed.
        QCOMPARE(visibility.size(), 1);
        QQuickWindow *error = m_controller->currentWindow();
        QVERIFY(error);
        QCOMPARE(error->title(), QStringLiteral("FileErrorWindow"));
        QVERIFY(error->isVisible());
        const QString message = m_engine->rootContext()->contextProperty("errorMessage").toString();
        QVERIFY2(message.startsWith(shown), qPrintable(message));
        QVERIFY2(log.contains(logged), qPrintable(log.lines().join('\n')));
        QVERIFY(log.contains(message));
        settle();
        QVERIFY(!previous);
        QVERIFY(!tray);
    }

    // While a window is shown the main window is made without stopping it: the call returns
    // before the main window exists, the shown window stays current and goes on drawing frames
    // until the main window replaces it, complete with its content and never shown half-made; a
    // window asked for meanwhile wins, and the main window never appears.
    void mainWindowIsMadeBesideTheShownWindow()
    {
        QPointer<QQuickWindow> update = open(&WindowController::openUpdateWindow, "ZivivodeUpdateWindow");
        QVERIFY(update);
        QVERIFY(QTest::qWaitForWindowExposed(update));
        QSignalSpy opened(m_controller, &WindowController::windowOpened);
        QSignalSpy frames(update.data(), &QQuickWindow::frameSwapped);
        int framesWhenOpened = -1;
        bool contentWhenOpened = false;
        QObject guard;
        connect(m_controller, &WindowController::windowOpened, &guard, [&](QQuickWindow *window) {
            framesWhenOpened = frames.count();
            contentWhenOpened = window->property("content").value<QObject *>() != nullptr;
        });
        m_controller->openMainWindow();
        QCOMPARE(m_controller->currentWindow(), update.data());
        QVERIFY(opened.isEmpty());
        // The shown window asks for frames meanwhile (as its progress animation does); a main
        // window visible before it is the current one would show half-made.
        bool shownEarly = false;
        QTimer redraw;
        connect(&redraw, &QTimer::timeout, update.data(), [&] {
            update->update();
            for (QWindow *window : QGuiApplication::allWindows()) {
                if (window->title() == QStringLiteral("MainWindow") && window->isVisible()
                    && window != m_controller->currentWindow())
                    shownEarly = true;
            }
        });
        redraw.start(0);
        QVERIFY(opened.wait(ZivivodeTest::EventTimeout));
        redraw.stop();
        QCOMPARE(m_controller->currentWindow()->title(), QStringLiteral("MainWindow"));
        QVERIFY(m_controller->currentWindow()->isVisible());
        QVERIFY(!shownEarly);
        QVERIFY(contentWhenOpened);
        QVERIFY(m_controller->trayIcon());
        QVERIFY(framesWhenOpened >= 1);
        settle();
        QVERIFY(!update);

        // Asked for again and overtaken by the login window before it is made.
        update = open(&WindowController::openUpdateWindow, "ZivivodeUpdateWindow");
        QVERIFY(update);
        QVERIFY(QTest::qWaitForWindowExposed(update));
        m_controller->openMainWindow();
        m_controller->openLoginWindow();
        QPointer<QQuickWindow> login = m_controller->currentWindow();
        QVERIFY(login);
        QCOMPARE(login->title(), QStringLiteral("LoginWindow"));
        QVERIFY(QTest::qWaitForWindowExposed(login));
        QSignalSpy loginFrames(login.data(), &QQuickWindow::frameSwapped);
        login->update();
        QVERIFY(loginFrames.wait(ZivivodeTest::EventTimeout));
        settle();
        QCOMPARE(m_controller->currentWindow(), login.data());
        for (QWindow *window : QGuiApplication::allWindows())
            QVERIFY(window->title() != QStringLiteral("MainWindow"));
    }

    // While the next window is held, a window asked for waits and the current one stays, until the
    // hold is released or its bound has passed since the first request; the latest request wins.
    // An error window does not wait.
    void nextWindowWaitsUntilReleased_data()
    {
        QTest::addColumn<Opener>("next");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("released");
        QTest::newRow("login, released") << &WindowController::openLoginWindow << "LoginWindow" << true;
        QTest::newRow("main, released") << &WindowController::openMainWindow << "MainWindow" << true;
        QTest::newRow("login, after the bound") << &WindowController::openLoginWindow << "LoginWindow" << false;
        QTest::newRow("error window") << &WindowController::openErrorWindow << "FileErrorWindow" << false;
    }

    void nextWindowWaitsUntilReleased()
    {
        QFETCH(Opener, next);
        QFETCH(QString, title);
        QFETCH(bool, released);
        const bool waits = title != QLatin1String("FileErrorWindow");
        m_controller->openUpdateWindow();
        QPointer<QQuickWindow> update = m_controller->currentWindow();
        QVERIFY(update);
        settle();

        // Released by hand, the bound is out of the test's reach.
        const int boundMs = released ? 3600000 : 300;
        m_controller->holdNextWindow(boundMs);
        QVERIFY(m_controller->holdsNextWindow());
        QSignalSpy opened(m_controller, &WindowController::windowOpened);
        QElapsedTimer sinceAsked;
        sinceAsked.start();
        if (waits)
            m_controller->openSteamLoginWindow();
        (m_controller->*next)();
        if (waits) {
            for (int turn = 0; turn < 5; ++turn)
                settle();
            QCOMPARE(m_controller->currentWindow(), update.data());
            QCOMPARE(opened.count(), 0);
            if (released)
                m_controller->releaseNextWindow();
        }
        QQuickWindow *current = m_controller->currentWindow();
        while ((!current || current->title() != title) && opened.wait(ZivivodeTest::EventTimeout))
            current = m_controller->currentWindow();
        QVERIFY(current);
        QCOMPARE(current->title(), title);
        QCOMPARE(opened.count(), 1);
        if (waits && !released)
            QVERIFY2(sinceAsked.elapsed() >= boundMs, qPrintable(QString::number(sinceAsked.elapsed())));
        QCOMPARE(m_controller->holdsNextWindow(), !waits);
        settle();
        QVERIFY(!update);
    }

    // What the user did to the current window while the GUI thread was busy (the browser's start),
    // still in the event queue when the held window is released, is handled before that window
    // would replace it: a close of the current window keeps the held one shut; anything else
    // lets it open.
    void inputDuringTheHoldComesFirst_data()
    {
        QTest::addColumn<bool>("closed");
        QTest::newRow("current window closed") << true;
        QTest::newRow("current window left alone") << false;
    }

    void inputDuringTheHoldComesFirst()
    {
        QFETCH(bool, closed);
        QGuiApplication::setQuitOnLastWindowClosed(false);
        m_controller->openUpdateWindow();
        QPointer<QQuickWindow> update = m_controller->currentWindow();
        QVERIFY(update);
        settle();
        m_controller->holdNextWindow(3600000);
        m_controller->openLoginWindow();
        QSignalSpy opened(m_controller, &WindowController::windowOpened);
        QCoreApplication::postEvent(update, closed ? static_cast<QEvent *>(new QCloseEvent)
                                                   : new QEvent(QEvent::UpdateRequest));
        m_controller->releaseNextWindow();
        QTRY_VERIFY(!m_controller->holdsNextWindow());
        settle();
        if (closed) {
            QCOMPARE(opened.count(), 0);
            QVERIFY(update && !update->isVisible());
        } else {
            QTRY_COMPARE(opened.count(), 1);
            QCOMPARE(m_controller->currentWindow()->title(), QStringLiteral("LoginWindow"));
        }
    }

    // Work held for the first window waits until a window has drawn a frame, then runs in the
    // order it came; work whose context is gone is dropped; after that, work runs at once.
    void workWaitsForTheFirstFrame()
    {
        QStringList done;
        m_controller->holdUntilFirstWindow();
        QVERIFY(m_controller->holdsForFirstWindow());
        m_controller->afterFirstWindow(nullptr, [&done] { done << QStringLiteral("first"); });
        auto *gone = new QObject;
        m_controller->afterFirstWindow(gone, [&done] { done << QStringLiteral("gone"); });
        QObject context;
        m_controller->afterFirstWindow(&context, [&done] { done << QStringLiteral("second"); });
        delete gone;
        QCoreApplication::processEvents();
        QVERIFY(done.isEmpty());

        QSignalSpy drawn(m_controller, &WindowController::firstWindowDrawn);
        m_controller->openUpdateWindow();
        QQuickWindow *window = m_controller->currentWindow();
        QVERIFY(window);
        QSignalSpy frames(window, &QQuickWindow::frameSwapped);
        QVERIFY(done.isEmpty());
        QVERIFY(drawn.wait(ZivivodeTest::EventTimeout));
        QVERIFY(frames.count() >= 1);
        QCOMPARE(done, QStringList({QStringLiteral("first"), QStringLiteral("second")}));
        QVERIFY(!m_controller->holdsForFirstWindow());

        m_controller->afterFirstWindow(nullptr, [&done] { done << QStringLiteral("later"); });
        QCOMPARE(done.last(), QStringLiteral("later"));
        QCOMPARE(drawn.count(), 1);
    }

    // When not even the error window opens, the window the user has stays; with none at all the
    // launcher ends with a failure status instead of running on invisibly. That asks the
    // application to end, for the rest of the process: the case runs in a process of its own.
    void errorWindowThatFailsToo()
    {
        if (ZivivodeTest::ranInOwnProcess())
            return;
        struct BreakErrorWindow : QQmlAbstractUrlInterceptor
        {
            QUrl intercept(const QUrl &url, DataType type) override
            {
                if (type == QmlFile && url.path() == QLatin1String("/qml/FileErrorWindow/FileErrorWindow.qml"))
                    return QUrl(QStringLiteral("qrc:/qml/DravoLoginWindow/DravoLoginWindow.qml"));
                return url;
            }
        } interceptor;
        m_engine->setUrlInterceptor(&interceptor);
        // An error window of an earlier case stays compiled in the engine's cache, which serves it
        // without asking the interceptor: it goes first (nothing is compiling now).
        m_engine->trimComponentCache();

        m_controller->openUpdateWindow();
        QPointer<QQuickWindow> current = m_controller->currentWindow();
        QVERIFY(current);
        QSignalSpy failed(m_controller, &WindowController::windowFailedToOpen);
        m_controller->openDravoLoginWindow();
        QCOMPARE(failed.size(), 2);
        settle();
        QCOMPARE(m_controller->currentWindow(), current.data());
        QVERIFY(current && current->isVisible());

        m_controller->exit();
        settle();
        QEventLoop loop;
        QTimer::singleShot(10000, &loop, [&loop] { loop.exit(-1); });
        m_controller->openDravoLoginWindow();
        QCOMPARE(loop.exec(), 1);
        QVERIFY(!m_controller->currentWindow());
        m_engine->setUrlInterceptor(nullptr);
    }

    // Once the launcher's end has begun - here inside the completion of the main window being
    // made, as a sign-in's last step may begin it - no window opens: not that one, nor the one the
    // current window's work kept, nor any asked for later, and no work waits for a first window.
    // The window being made is torn down by the application's quit, not under its own handler
    // (Qt ends the process when an object goes while one of its handlers runs). The end is the
    // process's: the case runs in a process of its own.
    void nothingOpensOnceTheLauncherEnds()
    {
        if (ZivivodeTest::ranInOwnProcess())
            return;
        EndTrigger trigger;
        m_engine->rootContext()->setContextProperty("endOnCompletion", &trigger);
        m_controller->openUpdateWindow();
        QPointer<QQuickWindow> update = m_controller->currentWindow();
        QVERIFY(update);
        settle();
        QSignalSpy opened(m_controller, &WindowController::windowOpened);
        m_controller->openMainWindow();
        m_controller->holdNextWindow();
        m_controller->openLoginWindow();
        QTRY_VERIFY(LauncherEnd::hasBegun());

        QStringList done;
        m_controller->afterFirstWindow(nullptr, [&done] { done << QStringLiteral("later"); });
        m_controller->releaseNextWindow();
        m_controller->openErrorWindow();
        QSignalSpy preparing(m_controller, &WindowController::mainWindowPreparing);
        m_controller->openMainWindow();
        for (int turn = 0; turn < 5; ++turn)
            settle();
        QVERIFY(done.isEmpty());
        QCOMPARE(opened.count(), 0);
        QCOMPARE(preparing.count(), 0);
        QCOMPARE(m_controller->currentWindow(), update.data());
        m_controller->hideOnQuit();
        settle();
        m_engine->rootContext()->setContextProperty("endOnCompletion", QVariant());
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestWindowController test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowcontroller.moc"
