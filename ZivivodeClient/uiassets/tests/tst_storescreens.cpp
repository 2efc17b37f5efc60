// The store window and screen, the redeem window, the home screen, the HTML tab and the web-game
// window on the fixtures of the launcher's objects, with real browser views loading pages from a
// loopback server that the test starts; and how the main window opens them.

#include "fakebackend.h"
#include "fixturecalls.h"
#include "qmltestharness.h"
#include "qmlwarninglog.h"
#include "urlcatcher.h"

#include "redeem/keyredeemerror.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

using ZivivodeTest::FakeReply;

namespace {

// Loads the launcher's QML windows and screens into a test engine whose hub, controllers and
// trackers are fixtures, and lets real browser views fetch pages from a local fake server. A test
// sets fixture properties or emits fixture signals, then reads the state of the QML items, the
// recorded fixture calls, the requests the server saw and the URLs handed to the desktop. Server
// and engine are made anew for each test and data row, while the URL catcher is shared and emptied
// in between. Recorders have to exist before the action they watch, and effects that pass through
// a browser view are polled.
QByteArray page(const QByteArray &title, const QByteArray &body = QByteArray())
{
    // Title and body go in unescaped, so a caller can pass whole script, link or iframe markup as
    // the body. The title is what tests later read back from the browser view to learn which page
    // has loaded.
    return "<!DOCTYPE html><html><head><title>" + title + "</title></head><body>" + body + "</body></html>";
}

} // namespace

// Emits a redemption failure with the hub's own argument type.
class RedeemFailures : public QObject
{
    Q_OBJECT
signals:
    // The parameter is the enum type itself, whereas the fixture hub's signal of the same name is
    // invoked with a plain QVariant. Only this typed signal exercises the conversion of the enum
    // on its way into QML.
    void redeemKeyFailed(VantelSDK::KeyRedeemError::Error error);
};

// Every private slot below is a test of its own, except the QtTest hooks initTestCase, init and
// cleanup and the slots ending in _data, which supply rows to the test of the same name. No test
// may rely on fixture state left by another, because init builds a new harness each time.
class TestStoreScreens : public QObject
{
    Q_OBJECT

private:
    // Owned by the test object through raw pointers: init creates both and cleanup deletes them,
    // so the fixture helpers below work only between those two calls.
    QmlTestHarness *m_harness = nullptr;
    ZivivodeTest::FakeBackend *m_backend = nullptr;
    // Lives as long as the test object, since the desktop URL handlers registered in initTestCase
    // keep pointing at it. Only its list of URLs is reset between tests.
    ZivivodeTest::UrlCatcher m_browser;

    QObject *fixture(const char *name) const { return m_harness->fixture(QLatin1String(name)); }
    QObject *hub() const { return fixture("ZivivodeManager"); }
    // The games controller is reached through the hub's property, the same object the QML
    // documents see, so a property set or a signal emitted on it here is noticed by the screens
    // under test.
    QObject *games() const { return hub()->property("gamesController").value<QObject *>(); }
    QObject *settings() const { return fixture("vApp")->property("settingsManager").value<QObject *>(); }
    // Looks an item up by its object name below the given root. A null result is meaningful:
    // withoutTheBrowser relies on it to show that no browser view was created.
    static QObject *find(QObject *root, const char *name) { return QmlTestHarness::findByName(root, QLatin1String(name)); }

    // Inline QML is given a URL inside qrc:/fixtures, and QML resolves unimported type names
    // against the document's own directory. That is how makeGame can use FixtureGame with nothing
    // but the QtQml import.
    QObject *createQml(const QByteArray &qml)
    {
        return m_harness->createFromData(qml, QStringLiteral("qrc:/fixtures/Inline.qml"));
    }

    // A game of project 77 that the store can sell.
    QObject *makeGame()
    {
        // The project number 77, the package code tide-runner-standard and the other defaults that
        // tests compare against come from FixtureGame; only the store switch is set here.
        QObject *game = createQml("import QtQml 2.2\nFixtureGame {}\n");
        game->setProperty("storeEnabled", true);
        return game;
    }

    // Stands in for the main window: its position, its shadow and the calls the screens make.
    QObject *makeMainWindow()
    {
        // Each function reports itself through the called signal, with its name and a list of
        // arguments, which is what a FixtureCalls recorder on this object reads. The geometry
        // gives the centring check in storeWindowStates fixed numbers, and shadowVisible is a
        // plain property that the windows under test write to.
        return createQml("import QtQml 2.2\nQtObject {\n"
                         "signal called(string name, var args)\n"
                         "property real x: 100; property real y: 50; property real width: 1000; property real height: 625\n"
                         "property bool shadowVisible: false\n"
                         "function openGameScreen() { called('openGameScreen', []) }\n"
                         "function updateMainWindowState(dontCheck) { called('updateMainWindowState', [dontCheck]) }\n}\n");
    }

    // Gives null both when the document could not be created and when its root is not a window, so
    // callers check the result before using it.
    QQuickWindow *createWindow(const char *url, const QVariantMap &properties = QVariantMap())
    {
        auto *window = qobject_cast<QQuickWindow *>(m_harness->create(QLatin1String(url), properties));
        return window;
    }

    // A missing item counts as not visible, so a negated check passes for an item that is absent
    // as well as for one that is hidden. For a Qt Quick item the property is the effective
    // visibility, so a hidden parent makes it false too.
    static bool visible(QObject *item) { return item && item->property("visible").toBool(); }

    // The call returns before the script has run in the browser's own process, and no result is
    // fetched. Tests therefore wait for an effect of the script, such as a new title, URL or
    // state, with the QTRY macros.
    static void runJavaScript(QObject *view, const QString &script)
    {
        QMetaObject::invokeMethod(view, "runJavaScript", Q_ARG(QString, script));
    }

    // Follows the title of the document currently in the view, which makes it a cheap channel for
    // page scripts to report values back to the test.
    static QString title(QObject *view) { return view->property("title").toString(); }

    // Names and arguments of the recorded calls share one index, so both are compared for the same
    // call. The arguments must match completely and in order; other calls before or after do not
    // matter.
    static bool hasCall(const FixtureCalls &calls, const QString &name, const QVariantList &args)
    {
        for (int i = 0; i < calls.spy.size(); ++i) {
            if (calls.names().at(i) == name && calls.args(i) == args)
                return true;
        }
        return false;
    }

    // The window has to be exposed before synthetic keys and clicks are sent to it. QVERIFY
    // expands to a bare return on failure, which is why this helper returns void.
    static void showRedeemWindow(QQuickWindow *window, QObject *game)
    {
        QMetaObject::invokeMethod(window, "show", Q_ARG(QVariant, QVariant::fromValue(game)));
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

private slots:
    void initTestCase()
    {
        // The handlers cover schemes that should never get out as well as the web ones. If a
        // screen passed on an smb or file address through QDesktopServices, it would land in the
        // catcher's list and fail a comparison instead of opening something on the machine.
        for (const char *scheme : {"http", "https", "file", "javascript", "smb"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), &m_browser, "open");
    }

    void init()
    {
        // Drops whatever was logged before this test, so that the check in cleanup counts only
        // warnings of the test that has just run.
        QmlWarningLog::instance()->take();
        m_browser.urls.clear();
        m_backend = new ZivivodeTest::FakeBackend;
        // The bare /store path answers with the title "Store" and everything below it with "Store
        // page", so a test can tell from the title whether the view has moved on: /store/next, for
        // instance, gives "Store page". Tests add their own replies for single paths on top of
        // these.
        m_backend->expect("GET", QStringLiteral("/store"), FakeReply::ok(page("Store"), "text/html"));
        m_backend->expect("GET", QStringLiteral("/store/*"), FakeReply::ok(page("Store page"), "text/html"));
        m_backend->expect("GET", QStringLiteral("/site/*"), FakeReply::ok(page("Game site"), "text/html"));
        m_harness = new QmlTestHarness;
    }

    void cleanup()
    {
        // The harness goes first, taking the browser views with it, so no page is still talking to
        // the server when the server is deleted.
        delete m_harness;
        m_harness = nullptr;
        delete m_backend;
        m_backend = nullptr;
        // Runs after the harness is gone, so QML warnings raised while the documents are torn down
        // fail the test too. An empty list is required, which turns every test here into a check
        // for binding and type errors as well.
        QCOMPARE(QmlWarningLog::instance()->take(), QStringList());
    }

    // openWindow asks for a game-key token and waits; the answer loads the page; a failed token
    // shows the error, whose "Refresh page" asks again for the same package.
    void storeWindowStates()
    {
        QObject *main = makeMainWindow();
        QObject *game = makeGame();
        // Both recorders are made before the window, because events.args(0) below is expected to
        // be the very first tracked call, the screen view reported on opening.
        FixtureCalls controller(games());
        FixtureCalls events(fixture("EventsTracker"));
        QQuickWindow *window = createWindow("qrc:/qml/MainWindow/StoreWindow/StoreWindow.qml",
                                            {{QStringLiteral("mainWindow"), QVariant::fromValue(main)}});
        QVERIFY(window);
        // Functions written in QML without typed parameters take QVariant arguments, so the game
        // pointer and the package name are both wrapped; with other argument types invokeMethod
        // would find no matching method.
        QMetaObject::invokeMethod(window, "openWindow", Q_ARG(QVariant, QVariant::fromValue(game)), Q_ARG(QVariant, "pkg-1"));
        QVERIFY(window->isVisible());
        QCOMPARE(window->size(), QSize(720, 600));
        QCOMPARE(window->modality(), Qt::ApplicationModal);
        // The window is centred over the main window: 100 + (1000 - 720) / 2 gives x = 240.
        QCOMPARE(window->x(), 100 + (1000 - 720) / 2);
        QVERIFY(main->property("shadowVisible").toBool());
        QCOMPARE(events.names().first(), QStringLiteral("trackScreen"));
        QCOMPARE(events.args(0), QVariantList({QStringLiteral("Store window")}));
        QCOMPARE(controller.names(), QStringList({QStringLiteral("receiveGameKeyToken")}));
        QCOMPARE(controller.args(0), QVariantList({QStringLiteral("pkg-1"), 77}));
        QCOMPARE(window->property("storeState").toString(), QStringLiteral("loading"));
        QVERIFY(visible(find(window, "store_busy")));

        // Invoking a signal by name emits it, which plays the part of the controller's answer. The
        // state is compared straight afterwards, so the window has to react within the emission,
        // without a trip through the event loop.
        QMetaObject::invokeMethod(games(), "getStoreTokenFailed");
        QCOMPARE(window->property("storeState").toString(), QStringLiteral("error"));
        // The button is polled until it shows, since the click further down needs an item that is
        // really on screen.
        QTRY_VERIFY(visible(find(window, "store_refresh")));
        QCOMPARE(find(window, "store_heading")->property("text").toString(), QStringLiteral("Cannot load store"));
        QCOMPARE(find(window, "store_message")->property("text").toString(), QStringLiteral("Something went wrong..."));
        QVERIFY(!visible(find(window, "store_busy")));

        QmlTestHarness::click(find(window, "store_refresh"));
        QCOMPARE(controller.names().count(QStringLiteral("receiveGameKeyToken")), 2);
        // Index 1 is the second token request. It has to repeat the package and project of the
        // first, so the window must remember what it was opened with.
        QCOMPARE(controller.args(1), QVariantList({QStringLiteral("pkg-1"), 77}));
        QCOMPARE(window->property("storeState").toString(), QStringLiteral("loading"));

        // Setting the URL is the successful answer to the token request: its change starts the
        // load, and the state turns to ready once the page has arrived.
        games()->setProperty("storeUrl", m_backend->url(QStringLiteral("/store")).toString());
        QObject *view = find(window, "store_view");
        QTRY_COMPARE(window->property("storeState").toString(), QStringLiteral("ready"));
        QVERIFY(visible(view));
        QCOMPARE(title(view), QStringLiteral("Store"));

        // A token asked for by another screen does not reach this window.
        games()->setProperty("storeUrl", m_backend->url(QStringLiteral("/store/other")).toString());
        // Something that must not happen cannot be polled for, so the test allows 300 ms for a
        // wrong load to begin and then checks that the view still has the first address.
        QTest::qWait(300);
        QCOMPARE(view->property("url").toUrl(), m_backend->url(QStringLiteral("/store")));
    }

    // The purchase is over on the game's site or at "status=done": the window closes once.
    void storeWindowPurchaseEnds_data()
    {
        QTest::addColumn<QString>("next");
        QTest::addColumn<bool>("closes");
        // Only the third row stays inside the store with an unfinished status. The first ends the
        // purchase by address alone, as /site/welcome lies under the game's web site set in the
        // test; the second ends it by its query although it is still a store page.
        QTest::newRow("game site without status=done") << "/site/welcome" << true;
        QTest::newRow("status=done") << "/store/result?status=done" << true;
        QTest::newRow("another store page") << "/store/next?status=pending" << false;
    }

    void storeWindowPurchaseEnds()
    {
        QFETCH(QString, next);
        QFETCH(bool, closes);
        QObject *game = makeGame();
        // The site is placed on the same loopback server, so a request for it would be seen and
        // could be counted. It is set before the window opens and receives the game.
        game->setProperty("webSite", m_backend->url(QStringLiteral("/site/")).toString());
        QQuickWindow *window = createWindow("qrc:/qml/MainWindow/StoreWindow/StoreWindow.qml");
        QVERIFY(window);
        // The signal is named by its text signature, so the spy needs no definition of the event
        // type. It counts close events, which a look at the window's visibility could not do.
        QSignalSpy closing(window, SIGNAL(closing(QQuickCloseEvent*)));
        QMetaObject::invokeMethod(window, "openWindow", Q_ARG(QVariant, QVariant::fromValue(game)), Q_ARG(QVariant, "pkg-1"));
        games()->setProperty("storeUrl", m_backend->url(QStringLiteral("/store")).toString());
        QTRY_COMPARE(window->property("storeState").toString(), QStringLiteral("ready"));
        // Started only once the store is ready, so the events recorded are those caused by the
        // navigation that follows.
        FixtureCalls events(fixture("EventsTracker"));
        runJavaScript(find(window, "store_view"), QStringLiteral("location.href = '%1'").arg(m_backend->url(next).toString()));
        if (closes) {
            QTRY_VERIFY(!window->isVisible());
            // A second close would come after the window is already hidden. The extra 200 ms gives
            // it time to arrive before the closings are counted.
            QTest::qWait(200);
            QCOMPARE(closing.size(), 1);
            const int at = events.names().indexOf(QStringLiteral("trackEvent"));
            QVERIFY(at >= 0);
            QCOMPARE(events.args(at), QVariantList({QStringLiteral("Store event"), QString(), QStringLiteral("Buy the game")}));
            // The path drops the query, so /store/result?status=done is looked up as
            // /store/result. Zero requests means the window recognised the end of the purchase
            // from the address and stopped the navigation before anything was fetched.
            QCOMPARE(m_backend->requests("GET", QUrl(m_backend->url(next)).path()).size(), 0);
        } else {
            // The counterpart to the closing rows: the page has to load fully first, otherwise the
            // window might still be visible merely because nothing had happened yet.
            QTRY_COMPARE(title(find(window, "store_view")), QStringLiteral("Store page"));
            QVERIFY(window->isVisible());
            QVERIFY(!events.names().contains(QStringLiteral("trackEvent")));
        }
    }

    // A payment address from a web game: no token, no minimise or maximise, new windows to the
    // browser only for web addresses.
    void storeWindowByUrl()
    {
        FixtureCalls controller(games());
        QQuickWindow *window = createWindow("qrc:/qml/MainWindow/StoreWindow/StoreWindow.qml");
        QVERIFY(window);
        QMetaObject::invokeMethod(window, "openWindowByUrl", Q_ARG(QVariant, m_backend->url(QStringLiteral("/store")).toString()),
                                  Q_ARG(QVariant, QStringLiteral("https://game.example/")));
        // The state passes through disable_webview first and is compared directly after the call,
        // before the event loop can move it on to ready.
        QCOMPARE(window->property("storeState").toString(), QStringLiteral("disable_webview"));
        QTRY_COMPARE(window->property("storeState").toString(), QStringLiteral("ready"));
        QVERIFY(controller.names().isEmpty());
        QObject *bar = find(window, "store_window_bar");
        QVERIFY(!bar->property("minimizeButtonVisible").toBool());
        QVERIFY(!bar->property("maximizeButtonVisible").toBool());

        QObject *view = find(window, "store_view");
        // The smb window is requested first on purpose. By the time the https address is in the
        // list, a wrongly forwarded smb address would be there before it, and the comparison with
        // a single entry would fail.
        runJavaScript(view, QStringLiteral("window.open('smb://share/x'); window.open('https://help.example/faq')"));
        QTRY_COMPARE(m_browser.urls, QList<QUrl>({QUrl(QStringLiteral("https://help.example/faq"))}));

        // A click on a link of a scheme the browser does not know reaches no desktop handler.
        m_backend->expect("GET", QStringLiteral("/store/links"), FakeReply::ok(page("Links",
            "<a href='smb://share/clicked' style='display:block;position:fixed;left:0;top:0;right:0;bottom:0'>x</a>"), "text/html"));
        // The address is relative to the page already loaded, so it goes to the same server. The
        // link on the new page is stretched over the whole viewport, which lets a click on the
        // view hit it without any coordinates.
        runJavaScript(view, QStringLiteral("location.href = '/store/links'"));
        QTRY_COMPARE(title(view), QStringLiteral("Links"));
        // The title can be known before the page has been laid out and painted. The pause lets the
        // link cover the view before the click, and the list is emptied so that only the click can
        // add to it.
        QTest::qWait(300);
        m_browser.urls.clear();
        QmlTestHarness::click(view);
        QTest::qWait(1000);
        QCOMPARE(m_browser.urls, QList<QUrl>());

        // A navigation that another one replaces is no failure of the page.
        m_backend->expect("GET", QStringLiteral("/store/slow"), FakeReply::ok(page("Slow"), "text/html").delayed(3000));
        // Counts changes rather than looking only at the final value, so a short trip to loading
        // or error and back to ready would be noticed.
        QSignalSpy states(window, SIGNAL(storeStateChanged()));
        runJavaScript(view, QStringLiteral("location.href = '/store/slow'"));
        // The slow reply is held back for three seconds. Waiting until its request has reached the
        // server guarantees that the next navigation really interrupts one in progress instead of
        // merely coming before it.
        QVERIFY(m_backend->waitForRequests("GET", QStringLiteral("/store/slow"), 1));
        runJavaScript(view, QStringLiteral("location.href = '/store/next'"));
        QTRY_COMPARE(title(view), QStringLiteral("Store page"));
        QTest::qWait(300);
        QCOMPARE(window->property("storeState").toString(), QStringLiteral("ready"));
        QCOMPARE(states.size(), 0);
    }

    // Unlike the store window, the screen is given no game or package: it works from the
    // controller's currentGame, which is therefore set before the screen is created. It reports
    // back by calling openGameScreen on the main window.
    void storeScreen()
    {
        QObject *main = makeMainWindow();
        QObject *game = makeGame();
        games()->setProperty("currentGame", QVariant::fromValue(game));
        FixtureCalls events(fixture("EventsTracker"));
        FixtureCalls controller(games());
        FixtureCalls calls(main);
        QObject *screen = m_harness->create(QStringLiteral("qrc:/qml/MainWindow/StoreWindow/StoreScreen.qml"),
                                            {{QStringLiteral("mainWindow"), QVariant::fromValue(main)}});
        QVERIFY(screen);
        QCOMPARE(screen->objectName(), QStringLiteral("storeScreen"));
        QCOMPARE(events.args(0), QVariantList({QStringLiteral("Store screen")}));
        QCOMPARE(screen->property("storeState").toString(), QStringLiteral("loading"));

        games()->setProperty("storeUrl", m_backend->url(QStringLiteral("/store")).toString());
        QTRY_COMPARE(screen->property("storeState").toString(), QStringLiteral("ready"));
        // The signal alone is emitted and currentGame stays the same object, which is enough to
        // show that the screen drops the ready page and waits for a new token.
        QMetaObject::invokeMethod(games(), "currentGameIdChanged", Q_ARG(QVariant, 1002));
        QCOMPARE(screen->property("storeState").toString(), QStringLiteral("loading"));
        QMetaObject::invokeMethod(games(), "getStoreTokenFailed");
        QCOMPARE(screen->property("storeState").toString(), QStringLiteral("error"));
        QTRY_VERIFY(visible(find(screen, "store_refresh")));
        QmlTestHarness::click(find(screen, "store_refresh"));
        // Earlier steps may have asked for tokens too, so the last such call is taken as the one
        // made by the refresh button. Its second argument is false here; storeScreenSteamOverlay
        // sees true after the overlay has been given up.
        QCOMPARE(controller.args(controller.names().lastIndexOf(QStringLiteral("receiveStoreToken"))),
                 QVariantList({77, false}));

        // A finished payment of a virtual item returns to the game page.
        runJavaScript(find(screen, "store_view"), QStringLiteral("location.href = '%1'")
                          .arg(m_backend->url(QStringLiteral("/store/result?status=done")).toString()));
        QTRY_COMPARE(calls.names(), QStringList({QStringLiteral("openGameScreen")}));
        const int at = events.names().indexOf(QStringLiteral("trackEvent"));
        // The screen and the window report a finished purchase under the same event but with
        // different labels: "Buy the virtual item" here, "Buy the game" in
        // storeWindowPurchaseEnds.
        QCOMPARE(events.args(at), QVariantList({QStringLiteral("Store event"), QString(), QStringLiteral("Buy the virtual item")}));

        // The game's store is switched off.
        game->setProperty("storeEnabled", false);
        // One call to openGameScreen is already recorded from the payment, so a total of two means
        // that switching the store off sent the user back once more.
        QTRY_COMPARE(calls.names().size(), 2);
    }

    // With the Steam overlay on and not showing, the store gives it up after two waits and asks
    // for a token again; a cancelled payment reloads the store with its preferences.
    void storeScreenSteamOverlay()
    {
        // Overlay on but not activated is the combination that leads to the fallback. Both are set
        // before the screen exists, so it starts out with them.
        settings()->setProperty("steamOverlay", true);
        settings()->setProperty("steamOverlayActivated", false);
        games()->setProperty("currentGame", QVariant::fromValue(makeGame()));
        FixtureCalls hubCalls(hub());
        FixtureCalls settingsCalls(settings());
        FixtureCalls controller(games());
        FixtureCalls events(fixture("EventsTracker"));
        QObject *screen = m_harness->create(QStringLiteral("qrc:/qml/MainWindow/StoreWindow/StoreScreen.qml"));
        QVERIFY(screen);
        // Both timers are cut to 300 ms before the store URL arrives, so that the two waits
        // together stay well within the default five-second limit of the QTRY checks.
        find(screen, "store_overlay_check")->setProperty("interval", 300);
        find(screen, "store_overlay_fallback")->setProperty("interval", 300);
        games()->setProperty("storeUrl", m_backend->url(QStringLiteral("/store?token=t")).toString());
        QCOMPARE(hubCalls.names(), QStringList({QStringLiteral("runSteamApiCallback")}));
        QTRY_COMPARE(screen->property("storeState").toString(), QStringLiteral("ready"));

        QObject *view = find(screen, "store_view");
        runJavaScript(view, QStringLiteral("location.href = '%1'")
                                .arg(m_backend->url(QStringLiteral("/store/payment?preferences=card%3Dvisa")).toString()));
        // The value is kept percent-encoded, as card%3Dvisa and not card=visa. It is later
        // appended to the store URL as it stands, where a decoded equals sign would change how the
        // query reads.
        QTRY_COMPARE(screen->property("preferences").toString(), QStringLiteral("card%3Dvisa"));
        runJavaScript(view, QStringLiteral("location.href = '%1'").arg(m_backend->url(QStringLiteral("/store/status")).toString()));
        // Moving on from the payment page to the status page with no overlay showing ends the
        // first wait. The screen then shows its own error state and heading, distinct from the
        // general store error.
        QTRY_COMPARE(screen->property("storeState").toString(), QStringLiteral("overlay_error"));
        QCOMPARE(find(screen, "store_heading")->property("text").toString(), QStringLiteral("Cannot load Steam overlay"));
        QVERIFY(hasCall(events, QStringLiteral("trackEvent"),
                        {QStringLiteral("Error"), QStringLiteral("Steam"), QStringLiteral("Overlay disabled")}));
        // The second wait ends here: the setting is switched off with false, and a new store token
        // is requested with true as its second argument.
        QTRY_VERIFY(settingsCalls.names().contains(QStringLiteral("setSteamOverlayState")));
        QCOMPARE(settingsCalls.args(settingsCalls.names().indexOf(QStringLiteral("setSteamOverlayState"))), QVariantList({false}));
        QCOMPARE(controller.args(controller.names().lastIndexOf(QStringLiteral("receiveStoreToken"))), QVariantList({77, true}));

        QMetaObject::invokeMethod(hub(), "steamMicroTxnAuthorizationCanceled", Q_ARG(QString, QStringLiteral("t")));
        // The test never supplies a new store URL, so the reload is built from the old one:
        // /store?token=t plus the remembered preferences gives
        // /store?token=t&preferences=card%3Dvisa. The t passed with the signal is the same value
        // as the token in that address.
        QTRY_COMPARE(view->property("url").toUrl(), m_backend->url(QStringLiteral("/store?token=t&preferences=card%3Dvisa")));
    }

    // The rows sit on both sides of each limit: 4 to 127 characters are accepted, 3 and 128 are
    // not.
    void redeemKeyLength_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("3") << 3 << false;
        QTest::newRow("4") << 4 << true;
        QTest::newRow("127") << 127 << true;
        QTest::newRow("128") << 128 << false;
    }

    // Builds a key of exactly the wanted length from repeated groups. For 3, "AB12-" is repeated
    // once and cut to 2 characters, and the added Z gives "ABZ"; for 128, 26 repeats make 130
    // characters, cut to 127 before the Z. Ending in a letter keeps the key from finishing on a
    // separator, so only its length decides the outcome.
    void redeemKeyLength()
    {
        QFETCH(int, length);
        QFETCH(bool, enabled);
        QQuickWindow *window = createWindow("qrc:/qml/RedeemWindow/RedeemWindow.qml");
        showRedeemWindow(window, makeGame());
        QObject *field = find(window, "redeem_key");
        const QString key = QStringLiteral("AB12-").repeated(length / 5 + 1).left(length - 1) + QLatin1Char('Z');
        field->setProperty("text", key);
        // Reading the text back shows that the field has not shortened or altered the key;
        // otherwise the button's state would be tested against a different length.
        QCOMPARE(field->property("text").toString(), key);
        QCOMPARE(find(window, "redeem_button")->property("isEnabled").toBool(), enabled);
        FixtureCalls calls(hub());
        QmlTestHarness::click(find(window, "redeem_button"));
        // The click is made in the disabled rows as well, where it must not reach the hub.
        // Checking only the button's property would not prove that.
        QCOMPARE(calls.names().contains(QStringLiteral("redeemKey")), enabled);
    }

    // Typing keeps only groups of letters and digits joined by single separators; Enter with an
    // empty key says so.
    void redeemKeyInput()
    {
        QQuickWindow *window = createWindow("qrc:/qml/RedeemWindow/RedeemWindow.qml");
        showRedeemWindow(window, makeGame());
        QObject *field = find(window, "redeem_key");
        // The named item wraps the real text input, which it exposes as its field property. Focus
        // has to go to the inner input, or the window would have nowhere to deliver the keys.
        QObject *input = field->property("field").value<QObject *>();
        QMetaObject::invokeMethod(input, "forceActiveFocus");
        QTest::keyClick(window, Qt::Key_Return);
        QVERIFY(visible(find(window, "redeem_error")));
        QCOMPARE(find(window, "redeem_error")->property("text").toString(), QStringLiteral("You can't redeem an empty key"));
        // Keys are sent one at a time so that each passes through the typing filter with the text
        // so far. From "-AB--C" the leading dash and the second of the two dashes are refused,
        // which leaves "AB-C".
        for (const char c : QByteArray("-AB--C"))
            QTest::keyClick(window, c);
        // The char overloads of keyClick cover Latin letters and signs only, so the accented
        // letter is sent as an event carrying its own text. It is refused, and "D x" then
        // completes "AB-CD x", with the single space accepted as a separator.
        QTest::sendKeyEvent(QTest::Click, window, Qt::Key_Eacute, QStringLiteral("\u00e9"), Qt::NoModifier);
        for (const char c : QByteArray("D x"))
            QTest::keyClick(window, c);
        QCOMPARE(field->property("text").toString(), QStringLiteral("AB-CD x"));
        // The message about the empty key must go away once something has been typed, without
        // another attempt to redeem.
        QVERIFY(!visible(find(window, "redeem_error")));
    }

    // The numbers are the error values passed through the fixture hub's signal. Values 4 and 1
    // lead to the same text, so the message alone does not tell these two failures apart.
    void redeemFailures_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("message");
        QTest::newRow("failed") << 5 << "Key redemption failed. Check if the key is correct or contact support.";
        QTest::newRow("invalid") << 4 << "This key is invalid, please try another one";
        QTest::newRow("already activated") << 8 << "You have already activated this game package";
        QTest::newRow("network") << 1 << "This key is invalid, please try another one";
    }

    // A failure shows its message and lets the user try again; the success after it is handled
    // once, and a late second answer changes nothing.
    void redeemFailures()
    {
        QFETCH(int, error);
        QFETCH(QString, message);
        QObject *main = makeMainWindow();
        // The shadow is raised by hand, so that the last check of the test can show the redeem
        // window lowering it on closing; starting from false, that check would prove nothing.
        main->setProperty("shadowVisible", true);
        QQuickWindow *window = createWindow("qrc:/qml/RedeemWindow/RedeemWindow.qml",
                                            {{QStringLiteral("mainWindow"), QVariant::fromValue(main)}});
        showRedeemWindow(window, makeGame());
        // The content and the drop shadow's margins.
        QCOMPARE(window->size(), QSize(326 + 26, 211 + 26));
        QObject *field = find(window, "redeem_key");
        field->setProperty("text", QStringLiteral("AAAA-BBBB"));
        FixtureCalls calls(hub());
        FixtureCalls mainCalls(main);
        QmlTestHarness::click(find(window, "redeem_button"));
        // The hub receives the key as typed, a list of packages holding one map with the package
        // code, and the project number, in that order.
        QCOMPARE(calls.args(0), QVariantList({QStringLiteral("AAAA-BBBB"),
                                              QVariantList({QVariantMap{{QStringLiteral("code"), QStringLiteral("tide-runner-standard")}}}),
                                              77}));
        QCOMPARE(window->property("redeemState").toString(), QStringLiteral("loading"));
        QCOMPARE(find(window, "redeem_button")->property("text").toString(), QStringLiteral("Loading..."));
        // While an answer is pending both buttons are disabled, so the same key cannot be sent
        // twice and the window cannot be dismissed with its button in the middle of a redemption.
        QVERIFY(!find(window, "redeem_button")->property("isEnabled").toBool());
        QVERIFY(!find(window, "redeem_cancel")->property("isEnabled").toBool());
        QVERIFY(visible(find(window, "redeem_busy")));

        QMetaObject::invokeMethod(hub(), "redeemKeyFailed", Q_ARG(QVariant, error));
        QCOMPARE(window->property("redeemState").toString(), QStringLiteral("redeem"));
        QTRY_VERIFY(visible(find(window, "redeem_error")));
        QCOMPARE(find(window, "redeem_error")->property("text").toString(), message);

        // The key is still in the field after the failure, so the second attempt needs no typing
        // and brings the count of redeemKey calls to two.
        QmlTestHarness::click(find(window, "redeem_button"));
        QCOMPARE(calls.names().count(QStringLiteral("redeemKey")), 2);
        // Two successes and then a failure arrive with no request in between. Only the first may
        // count: the main window is updated a single time, and the late failure does not take the
        // window out of its successful state.
        QMetaObject::invokeMethod(hub(), "redeemKeyFinished");
        QMetaObject::invokeMethod(hub(), "redeemKeyFinished");
        QMetaObject::invokeMethod(hub(), "redeemKeyFailed", Q_ARG(QVariant, 4));
        QCOMPARE(window->property("redeemState").toString(), QStringLiteral("successful"));
        QCOMPARE(mainCalls.names(), QStringList({QStringLiteral("updateMainWindowState")}));
        QTRY_VERIFY(visible(find(window, "redeem_thanks")));
        QVERIFY(!visible(find(window, "redeem_button")));
        // The cancel button doubles as the closing button after success, with its text changed to
        // OK. Clicking it hides the window and takes the main window's shadow away.
        QCOMPARE(find(window, "redeem_cancel")->property("text").toString(), QStringLiteral("OK"));
        QmlTestHarness::click(find(window, "redeem_cancel"));
        QVERIFY(!window->isVisible());
        QVERIFY(!main->property("shadowVisible").toBool());
    }

    // The hub's failure reaches the documents as the value they compare with KeyRedeemError.
    void redeemErrorFromTheHub()
    {
        // Registration comes before the probe is compiled, because the probe's document imports
        // VantelSDK 1.0 and uses the KeyRedeemError name from it.
        VantelSDK::KeyRedeemError::registerMetaTypes();
        RedeemFailures hub;
        // The context property has to exist before the probe is created, since its Connections
        // object looks the name up as its target.
        m_harness->engine()->rootContext()->setContextProperty(QStringLiteral("redeemFailures"), &hub);
        // The comparison uses the strict operator, which does no conversion. It is true only if
        // the signal's argument reaches JavaScript as the same kind of value as the enum constant,
        // so an opaque wrapped value would leave matched false.
        QObject *probe = createQml("import QtQml 2.2\nimport VantelSDK 1.0\nQtObject {\n"
                                   "property bool matched: false\n"
                                   "property Connections c: Connections { target: redeemFailures\n"
                                   "function onRedeemKeyFailed(error) { matched = error === KeyRedeemError.KeyAlreadyActivated } }\n}\n");
        QVERIFY(probe);
        emit hub.redeemKeyFailed(VantelSDK::KeyRedeemError::KeyAlreadyActivated);
        QVERIFY(probe->property("matched").toBool());
    }

    // The page contract: openConnection once loaded and changeLang on a language change, the
    // language handed over as a value whatever it holds.
    void homeScreen()
    {
        QTemporaryDir dir;
        QFile index(dir.filePath(QStringLiteral("index.html")));
        QVERIFY(index.open(QIODevice::WriteOnly));
        // Both functions write their own tag and their arguments into the title, joined by bars.
        // The test can thus read from outside which function was called and with which values.
        index.write(page("home", "<script>"
                                 "function openConnection(port, lang, rtl) { document.title = ['open', port, lang, rtl].join('|') }"
                                 "function changeLang(lang, rtl) { document.title = ['lang', lang, rtl].join('|') }"
                                 "</script>"));
        index.close();
        QObject *core = createQml("import QtQml 2.2\nQtObject { signal called(string name, var args); property int port: 4242;"
                                  " function init() { called('init', []) } }\n");
        hub()->setProperty("webCore", QVariant::fromValue(core));
        // The language holds quotes, a bracket and a comment mark. Pasted raw into script text it
        // would end the string early; it can only turn up unchanged in the title if it is handed
        // over as a properly quoted value.
        settings()->setProperty("language", QStringLiteral("x', 1);alert(\"y\")//"));
        // Attached before the screen is created, because init on the web core is expected during
        // creation and would otherwise be missed.
        FixtureCalls init(core);
        FixtureCalls events(fixture("EventsTracker"));
        QObject *downloader = fixture("HomePageDownloader");
        QObject *screen = m_harness->create(QStringLiteral("qrc:/qml/MainWindow/HomeComponent.qml"));
        QVERIFY(screen);
        QCOMPARE(init.names(), QStringList({QStringLiteral("init")}));
        QCOMPARE(events.args(0), QVariantList({QStringLiteral("Home screen")}));
        QVERIFY(visible(find(screen, "home_busy")));

        // The path is in place before ready turns true, so the screen has a file to load at the
        // moment it learns that the page is available.
        downloader->setProperty("homePagePath", dir.filePath(QStringLiteral("index.html")));
        downloader->setProperty("ready", true);
        QObject *view = find(screen, "home_view");
        QTRY_COMPARE(title(view), QStringLiteral("open|4242|x', 1);alert(\"y\")//|false"));
        QTRY_VERIFY(!visible(find(screen, "home_busy")));

        QObject *lang = hub()->property("lang").value<QObject *>();
        // The direction is set first, so it is already true when the new language code arrives and
        // changeLang is called with both: lang|ar'|true.
        lang->setProperty("rtl", true);
        lang->setProperty("code", QStringLiteral("ar'"));
        QTRY_COMPARE(title(view), QStringLiteral("lang|ar'|true"));
    }

    // A page that could not be loaded says so with "Try again", which asks the downloader again;
    // while that runs the screen is busy, and a new failure brings the message back.
    void homeScreenError()
    {
        QObject *downloader = fixture("HomePageDownloader");
        // The error is present before the screen exists, so the screen has to read the
        // downloader's current state and cannot depend on seeing a change.
        downloader->setProperty("isError", true);
        QObject *screen = m_harness->create(QStringLiteral("qrc:/qml/MainWindow/HomeComponent.qml"));
        QVERIFY(screen);
        // One rendered frame gives the items their layout before visibility is checked and the
        // button is clicked.
        QmlTestHarness::waitForFrame(m_harness->windowOf(screen));
        QVERIFY(visible(find(screen, "home_error")));
        QCOMPARE(find(screen, "home_error")->property("text").toString(),
                 QStringLiteral("Could not load the page content.\nPlease try again later."));
        QVERIFY(!visible(find(screen, "home_busy")));
        QVERIFY(!visible(find(screen, "home_view")));

        QVERIFY(visible(find(screen, "home_retry")));
        QCOMPARE(find(screen, "home_retry")->property("text").toString(), QStringLiteral("Try again"));
        FixtureCalls calls(downloader);
        QmlTestHarness::click(find(screen, "home_retry"));
        QCOMPARE(calls.names(), QStringList{QStringLiteral("updateHomePage")});
        // The fixture only records the request, so the test plays the download itself by switching
        // updating on and off. The error flag stays true throughout, which shows that a running
        // update takes precedence over the message and that the message returns once it ends.
        downloader->setProperty("updating", true);
        QVERIFY(visible(find(screen, "home_busy")));
        QVERIFY(!visible(find(screen, "home_error")));
        QVERIFY(!visible(find(screen, "home_retry")));
        downloader->setProperty("updating", false);
        QVERIFY(visible(find(screen, "home_error")));
        QVERIFY(visible(find(screen, "home_retry")));
        QVERIFY(!visible(find(screen, "home_busy")));
    }

    // Without the browser library the hub has no profile: no browser view is made, a message
    // stands where the page would be, no busy or load-error state is shown, and nothing warns.
    void withoutTheBrowser_data()
    {
        // The view column names the item that must not exist at all, while the hidden column lists
        // items that may exist but must not show. The video row leaves both empty, so it is
        // checked only for the message and for the absence of warnings.
        QTest::addColumn<QString>("document");
        QTest::addColumn<QVariantMap>("properties");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QStringList>("hidden");
        QTest::newRow("home") << "qrc:/qml/MainWindow/HomeComponent.qml" << QVariantMap() << "home_view"
                              << QStringList{QStringLiteral("home_busy"), QStringLiteral("home_error")};
        QTest::newRow("html tab") << "qrc:/qml/MainWindow/HTMLTab.qml"
                                  << QVariantMap{{QStringLiteral("pageUrl"), QStringLiteral("http://127.0.0.1:1/tab")}}
                                  << "html_tab_view" << QStringList{QStringLiteral("html_tab_busy"), QStringLiteral("html_tab_retry")};
        QTest::newRow("store page") << "qrc:/qml/MainWindow/StoreWindow/StorePage.qml" << QVariantMap() << "store_view"
                                    << QStringList{QStringLiteral("store_busy"), QStringLiteral("store_refresh")};
        QTest::newRow("video") << "qrc:/qml/MainWindow/AdBanners/VideoComponent.qml"
                               << QVariantMap{{QStringLiteral("videoId"), QStringLiteral("dQw4w9WgXcQ")}} << "" << QStringList();
    }

    void withoutTheBrowser()
    {
        QFETCH(QString, document);
        QFETCH(QVariantMap, properties);
        QFETCH(QString, view);
        QFETCH(QStringList, hidden);
        // Set before the document is created, since the point is that a browser view is never
        // made, not that it is removed later.
        hub()->setProperty("browserMissing", true);
        QObject *downloader = fixture("HomePageDownloader");
        QTemporaryDir dir;
        QFile index(dir.filePath(QStringLiteral("index.html")));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write(page("home"));
        index.close();
        // A real page is offered as ready, so in the home row the missing browser is the only
        // thing that keeps it from being shown.
        downloader->setProperty("homePagePath", index.fileName());
        downloader->setProperty("ready", true);
        QObject *screen = m_harness->create(document, properties);
        QVERIFY(screen);
        QmlTestHarness::waitForFrame(m_harness->windowOf(screen));
        // These functions would normally act on the view. Calling them without one must have no
        // effect, and a type error inside them would be logged and fail the warning check in
        // cleanup.
        if (document.endsWith(QLatin1String("StorePage.qml"))) {
            QMetaObject::invokeMethod(screen, "load", Q_ARG(QVariant, m_backend->url(QStringLiteral("/store"))));
            QMetaObject::invokeMethod(screen, "openMenu", Q_ARG(QVariant, 10), Q_ARG(QVariant, 10));
        }
        QVERIFY(visible(find(screen, "no_browser_message")));
        QVERIFY(find(screen, "no_browser_message")->property("text").toString().contains(QLatin1String("browser could not be started")));
        if (!view.isEmpty())
            QVERIFY(!find(screen, view.toLatin1().constData()));
        for (const QString &name : hidden)
            QVERIFY2(!visible(find(screen, name.toLatin1().constData())), qPrintable(name));
        // In the store row load was called with this very address, so an empty list shows that
        // nothing else fetched the page in place of the browser.
        QVERIFY(m_backend->requests("GET", QStringLiteral("/store")).isEmpty());
    }

    // With no page address there is nothing to wait for: after the first frame the tab already
    // shows its error and the retry button, and the view stays hidden. The given custom name
    // becomes the tab's object name.
    void htmlTabWithoutUrl()
    {
        QObject *tab = m_harness->create(QStringLiteral("qrc:/qml/MainWindow/HTMLTab.qml"),
                                         {{QStringLiteral("customObjectName"), QStringLiteral("ForumhtmlTab")}});
        QVERIFY(tab);
        QCOMPARE(tab->objectName(), QStringLiteral("ForumhtmlTab"));
        QmlTestHarness::waitForFrame(m_harness->windowOf(tab));
        QVERIFY(visible(find(tab, "html_tab_error")));
        QVERIFY(visible(find(tab, "html_tab_retry")));
        QVERIFY(!visible(find(tab, "html_tab_view")));
    }

    // A failed load shows the error; "Try again" loads the page again; links that open a window
    // go to the browser when they are web addresses.
    void htmlTabRetry()
    {
        // The replies are used up in order, one for each request: the first connection is dropped
        // and the second request gets the page. Success after the click therefore proves that a
        // new request was made.
        m_backend->expect("GET", QStringLiteral("/tab"), {FakeReply::dropConnection(),
                                                         FakeReply::ok(page("Tab", "<a id=a href='about:blank'>x</a>"), "text/html")});
        QObject *tab = m_harness->create(QStringLiteral("qrc:/qml/MainWindow/HTMLTab.qml"),
                                         {{QStringLiteral("pageUrl"), m_backend->url(QStringLiteral("/tab")).toString()}});
        QVERIFY(tab);
        QTRY_VERIFY(tab->property("error").toBool());
        QTRY_VERIFY(visible(find(tab, "html_tab_retry")));
        QmlTestHarness::click(find(tab, "html_tab_retry"));
        QObject *view = find(tab, "html_tab_view");
        QTRY_COMPARE(title(view), QStringLiteral("Tab"));
        // The title can be known before the load has finished, so the cleared error and the
        // visible view are polled separately.
        QTRY_VERIFY(!tab->property("error").toBool());
        QTRY_VERIFY(visible(view));
        runJavaScript(view, QStringLiteral("window.open('smb://share/x'); window.open('http://news.example/a')"));
        QTRY_COMPARE(m_browser.urls, QList<QUrl>({QUrl(QStringLiteral("http://news.example/a"))}));
    }

    // Resizing needs all three: a maximum above the minimum, the host's permission and a minimum
    // that fits the desktop. The window opens at its minimum width, and -1 stands for the
    // desktop's width, which is known only at run time.
    void webGameSize_data()
    {
        QTest::addColumn<qreal>("minWidth");
        QTest::addColumn<qreal>("maxWidth");
        QTest::addColumn<bool>("canResize");
        QTest::addColumn<bool>("resizable");
        QTest::addColumn<int>("width");
        QTest::newRow("resizable") << 640.0 << 1024.0 << true << true << 640;
        QTest::newRow("equal widths") << 800.0 << 800.0 << true << false << 800;
        QTest::newRow("host says no") << 640.0 << 1024.0 << false << false << 640;
        QTest::newRow("wider than the desktop") << 100000.0 << 200000.0 << true << false << -1;
    }

    void webGameSize()
    {
        QFETCH(qreal, minWidth);
        QFETCH(qreal, maxWidth);
        QFETCH(bool, canResize);
        QFETCH(bool, resizable);
        QFETCH(int, width);
        QObject *host = fixture("WebEngineProcess");
        // The window takes its limits from the host object, so all of them are set before it is
        // created. The blank page keeps the network out of a test that is only about size.
        host->setProperty("minWidth", minWidth);
        host->setProperty("maxWidth", maxWidth);
        host->setProperty("canResize", canResize);
        host->setProperty("gameUrl", QStringLiteral("about:blank"));
        QQuickWindow *window = createWindow("qrc:/webprocess/WebProcess.qml");
        QVERIFY(window);
        QCOMPARE(window->property("resizeEnabled").toBool(), resizable);
        // The available width leaves out areas reserved by the system, such as a dock. A minimum
        // of 100000 is brought down to it, which also leaves no room for resizing.
        const int desktop = window->screen()->availableGeometry().width();
        QCOMPARE(window->width(), width < 0 ? desktop : width);
        QCOMPARE(window->title(), QStringLiteral("Tide Runner"));
        window->close();
    }

    // The game page loads with the start-up script; started() comes once; payment pages in a frame
    // or a new window open the store window, other new windows the browser.
    void webGame()
    {
        const QString payment = QStringLiteral("http://localhost:%1/store/pay").arg(m_backend->port());
        // The inline script runs while the page is being parsed, so the title becomes the token
        // only if the host's start-up script was already in place; otherwise it would be "none".
        // The iframe asks for the payment page by itself, without any click.
        m_backend->expect("GET", QStringLiteral("/game"), FakeReply::ok(page("game",
            "<script>document.title = window.zivivodeParams ? window.zivivodeParams.jwt_token : 'none'</script>"
            "<iframe src='" + payment.toUtf8() + "'></iframe>"), "text/html"));
        QObject *host = fixture("WebEngineProcess");
        host->setProperty("gameUrl", m_backend->url(QStringLiteral("/game")).toString());
        host->setProperty("userScript", QStringLiteral("window.zivivodeParams={jwt_token:'t-1',locale:'en'};"));
        QSignalSpy started(host, SIGNAL(started()));
        QSignalSpy finished(host, SIGNAL(finished()));
        QSignalSpy failed(host, SIGNAL(errorOccurred()));
        QQuickWindow *window = createWindow("qrc:/webprocess/WebProcess.qml");
        QVERIFY(window);
        QObject *view = find(window, "web_game_view");
        QTRY_COMPARE(title(view), QStringLiteral("t-1"));

        // The frame's payment page shows in the store window; the game stays where it was.
        QTRY_VERIFY(window->property("storeWindow").value<QObject *>());
        auto *store = qobject_cast<QQuickWindow *>(window->property("storeWindow").value<QObject *>());
        QVERIFY(store->isVisible());
        QCOMPARE(store->y(), window->y() + 32);
        QCOMPARE(store->height(), window->height());
        QTRY_COMPARE(store->property("storeState").toString(), QStringLiteral("ready"));
        QCOMPARE(find(store, "store_view")->property("url").toUrl(), QUrl(payment));
        QCOMPARE(view->property("url").toUrl(), m_backend->url(QStringLiteral("/game")));
        // The frame and the store window could each have fetched the page. One request in all
        // means that the frame's navigation was stopped and only the store window went to the
        // server.
        QCOMPARE(m_backend->requests("GET", QStringLiteral("/store/pay")).size(), 1);
        store->close();
        // The property has to be empty again before the next step, since the later checks for a
        // store window would otherwise be met by the one just closed.
        QTRY_VERIFY(!window->property("storeWindow").value<QObject *>());

        runJavaScript(view, QStringLiteral("window.open('%1'); window.open('https://forum.example/t'); window.open('smb://share/x')")
                                .arg(payment));
        QTRY_COMPARE(m_browser.urls, QList<QUrl>({QUrl(QStringLiteral("https://forum.example/t"))}));
        QTRY_VERIFY(window->property("storeWindow").value<QObject *>());
        qobject_cast<QQuickWindow *>(window->property("storeWindow").value<QObject *>())->close();

        // Loaded again, the page's frame asks for the payment page again; the game started once.
        QTRY_VERIFY(!window->property("storeWindow").value<QObject *>());
        // Reloading runs through the whole start again, including the frame's payment page, so the
        // store window must open a second time while the count of started stays at one.
        runJavaScript(view, QStringLiteral("location.reload()"));
        QTRY_VERIFY(window->property("storeWindow").value<QObject *>());
        qobject_cast<QQuickWindow *>(window->property("storeWindow").value<QObject *>())->close();
        QCOMPARE(started.size(), 1);
        // The frame navigations that were diverted to the store window must not be taken for
        // failed loads of the game, although they never completed in the page.
        QCOMPARE(failed.size(), 0);
        window->close();
        QCOMPARE(finished.size(), 1);
    }

    // A game page that fails to load reports the failure and closes the window.
    void webGameLoadFails()
    {
        m_backend->expect("GET", QStringLiteral("/game"), FakeReply::dropConnection());
        QObject *host = fixture("WebEngineProcess");
        host->setProperty("gameUrl", m_backend->url(QStringLiteral("/game")).toString());
        QSignalSpy started(host, SIGNAL(started()));
        QSignalSpy finished(host, SIGNAL(finished()));
        QSignalSpy failed(host, SIGNAL(errorOccurred()));
        QQuickWindow *window = createWindow("qrc:/webprocess/WebProcess.qml");
        QVERIFY(window);
        QTRY_COMPARE(failed.size(), 1);
        // The start is reported even though the page never arrives, and the finish follows from
        // the window closing itself, so whoever listens to the host gets a complete start and end
        // along with the error.
        QCOMPARE(started.size(), 1);
        QCOMPARE(finished.size(), 1);
        QVERIFY(!window->isVisible());
    }

    // How the main window opens these: the home page's buy and redeem requests, the store window's
    // end, the Home and Store tabs.
    void mainWindowWiring()
    {
        QObject *game = makeGame();
        // With this flag on, a purchase goes through the launcher's own store window, using
        // storeLink as the package to request a token for. The last purchase below turns it off
        // and takes the web site route.
        game->setProperty("autoKeyRedeemBuy", true);
        game->setProperty("storeLink", QStringLiteral("pkg-9"));
        game->setProperty("ownership", false);
        // The model answers lookups for the id 1001 only and returns null for others. The game
        // itself is set from outside afterwards, because the list row holds just plain values.
        QObject *model = createQml("import QtQuick 2.10\nListModel {\n"
                                   "property var game: null\nfunction getGameById(id) { return id === 1001 ? game : null }\n"
                                   "Component.onCompleted: append({ id: 1001, name: 'Tide Runner', gameIcon: '' }) }\n");
        model->setProperty("game", QVariant::fromValue(game));
        games()->setProperty("gamesModel", QVariant::fromValue(model));
        games()->setProperty("allGamesModel", QVariant::fromValue(model));
        games()->setProperty("currentGame", QVariant::fromValue(game));
        // The signals declare int parameters, so they are invoked below with int arguments and not
        // with QVariant as elsewhere. Their names are the requests that the home page can send to
        // the main window.
        QObject *core = createQml("import QtQml 2.2\nQtObject { property int port: 0; function init() {}\n"
                                  "signal openOneNews(int id); signal needInstallGame(int gameID); signal needLaunchGameByID(int gameID)\n"
                                  "signal needBuyGameByID(int gameID); signal needOpenGameByID(int gameID); signal needRedeemKeyByID(int gameID) }\n");
        hub()->setProperty("webCore", QVariant::fromValue(core));
        hub()->setProperty("homePageEnabled", true);
        // Created last, once the hub, both game models and the web core are in place, so that its
        // bindings and connections find them from the start.
        auto *main = qobject_cast<QQuickWindow *>(m_harness->create(QStringLiteral("qrc:/qml/MainWindow/MainWindow.qml")));
        QVERIFY(main);
        QVERIFY(QTest::qWaitForWindowExposed(main));
        QTRY_COMPARE(main->property("screenName").toString(), QStringLiteral("homeScreen"));

        FixtureCalls metrics(fixture("MetricsSender"));
        FixtureCalls controller(games());
        QMetaObject::invokeMethod(core, "needBuyGameByID", Q_ARG(int, 1001));
        // The purchase is reported together with the screen it came from, the kind of purchase and
        // the game's name in the service, before the token request is looked at.
        QCOMPARE(metrics.args(metrics.names().indexOf(QStringLiteral("sendPurchaseEventMetrics"))),
                 QVariantList({QStringLiteral("homeScreen"), QStringLiteral("buy_package"), QStringLiteral("tide-runner")}));
        QCOMPARE(controller.args(controller.names().indexOf(QStringLiteral("receiveGameKeyToken"))),
                 QVariantList({QStringLiteral("pkg-9"), 77}));
        auto *store = qobject_cast<QQuickWindow *>(find(main, "store_window"));
        QVERIFY(store && store->isVisible());
        QVERIFY(main->property("shadowVisible").toBool());
        store->close();
        // Closing the store does not tell whether anything was bought, so the main window goes
        // into a processing state and asks the controller for the game's ownership again.
        QCOMPARE(main->property("gameWindowState").toString(), QStringLiteral("processing"));
        QVERIFY(!main->property("shadowVisible").toBool());
        QCOMPARE(controller.names().last(), QStringLiteral("requestGameOwnership"));

        QMetaObject::invokeMethod(core, "needRedeemKeyByID", Q_ARG(int, 1001));
        auto *redeem = qobject_cast<QQuickWindow *>(find(main, "redeem_window"));
        QVERIFY(redeem && redeem->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(redeem));
        // The request carries only an id; the redeem window has to hold the very object that the
        // model returned for it.
        QCOMPARE(redeem->property("game").value<QObject *>(), game);
        QVERIFY(main->property("shadowVisible").toBool());
        QmlTestHarness::click(find(redeem, "redeem_cancel"));
        QVERIFY(!main->property("shadowVisible").toBool());

        // A game bought on the web site: the browser, then the launcher exits.
        game->setProperty("autoKeyRedeemBuy", false);
        FixtureCalls windows(fixture("WindowController"));
        QMetaObject::invokeMethod(core, "needBuyGameByID", Q_ARG(int, 1001));
        // The whole list is compared, so exit has to be called once and no other window controller
        // function may be called along with it.
        QCOMPARE(windows.names(), QStringList({QStringLiteral("exit")}));

        // The tab is waited for after the game has become owned and playable, since the earlier
        // steps left the window in its processing state.
        game->setProperty("ownership", true);
        main->setProperty("gameWindowState", QStringLiteral("play"));
        QTRY_VERIFY(visible(find(main, "tab_store")));
        QmlTestHarness::click(find(main, "tab_store"));
        QCOMPARE(main->property("screenName").toString(), QStringLiteral("storeScreen"));
        QmlTestHarness::click(find(main, "tab_home"));
        QCOMPARE(main->property("screenName").toString(), QStringLiteral("homeScreen"));

        // A web game has no installed build to check: Play on the home page starts it at once.
        game->setProperty("gameType", 1);
        // The game is marked as not installed, which would matter for one with local files, so the
        // start that follows shows that this state is not consulted.
        games()->setProperty("gameInstalled", false);
        FixtureCalls hubCalls(hub());
        QMetaObject::invokeMethod(core, "needLaunchGameByID", Q_ARG(int, 1001));
        QTRY_VERIFY(hubCalls.names().contains(QStringLiteral("startGame")));
        // Checked after startGame has been recorded, so an update check made on the way to the
        // start would already be in the list.
        QVERIFY(!hubCalls.names().contains(QStringLiteral("checkUpdates")));
        QCOMPARE(main->property("gameWindowState").toString(), QStringLiteral("play"));
    }
};

// Generates the main function that runs the slots in their declared order. The moc output is
// included after it because both classes with Q_OBJECT are defined in this source file and not in
// a header.
QTEST_MAIN(TestStoreScreens)
#include "tst_storescreens.moc"
