#include "fakebackend.h"
#include "qmltestharness.h"
#include "qmlwarninglog.h"
#include "xvfbserver.h"

#include <QFile>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

using ZivivodeTest::FakeReply;

namespace {

// A page as a publisher would make it: a heading, a few tiles, light text on a dark ground.
QByteArray demoPage(const QByteArray &title, const QByteArray &script = QByteArray())
{
    return "<!DOCTYPE html><html><head><meta charset='utf-8'><title>" + title + "</title><style>"
           "body{margin:0;font-family:sans-serif;background:#2b2f38;color:#eee}"
           "h1{margin:24px;font-size:26px}.tiles{display:flex;gap:16px;margin:24px}"
           ".tile{width:180px;height:110px;border-radius:6px;background:linear-gradient(135deg,#e8772e,#7a3cff);padding:12px}"
           "</style></head><body><h1 id=h>" + title + "</h1><div class=tiles>"
           "<div class=tile>Tide Runner</div><div class=tile>Pocket Orbit</div><div class=tile>Sky Loom</div></div>"
           "<p id=c style='margin:24px'></p><script>" + script + "</script></body></html>";
}

} // namespace

// The home screen, the store and redeem windows, an HTML tab that failed and the web-game window
// with its store window, on a private X server, left to right and right to left. The pictures stay
// in SCREENSHOT_DIR.
class TestStoreScreenshot : public QObject
{
    Q_OBJECT

private:
    QmlTestHarness *m_harness = nullptr;
    ZivivodeTest::FakeBackend *m_backend = nullptr;

    static void shoot(QQuickWindow *window, const QString &name)
    {
        QmlTestHarness::saveScreenshot(window, QStringLiteral(SCREENSHOT_DIR), name);
    }

    QObject *fixture(const char *name) const { return m_harness->fixture(QLatin1String(name)); }
    QObject *hub() const { return fixture("ZivivodeManager"); }
    QObject *games() const { return hub()->property("gamesController").value<QObject *>(); }

    QObject *createQml(const QByteArray &qml)
    {
        return m_harness->createFromData(qml, QStringLiteral("qrc:/fixtures/Inline.qml"));
    }

    QObject *demoGames(bool rtl)
    {
        hub()->property("lang").value<QObject *>()->setProperty("rtl", rtl);
        games()->setProperty("gamesModel", QVariant::fromValue(createQml(
            "import QtQuick 2.10\nListModel { Component.onCompleted: {\n"
            "append({ id: 1001, name: 'Tide Runner', gameIcon: '' })\n"
            "append({ id: 1002, name: 'Pocket Orbit', gameIcon: '' }) } }\n")));
        QObject *game = createQml("import QtQml 2.2\nFixtureGame {}\n");
        games()->setProperty("currentGame", QVariant::fromValue(game));
        return game;
    }

    QQuickWindow *showMainWindow()
    {
        auto *window = qobject_cast<QQuickWindow *>(m_harness->create(QStringLiteral("qrc:/qml/MainWindow/MainWindow.qml")));
        if (window && !QTest::qWaitForWindowExposed(window))
            qWarning("main window not exposed");
        return window;
    }

    static QString suffix(bool rtl) { return rtl ? QStringLiteral("-rtl") : QString(); }

private slots:
    void init()
    {
        QmlWarningLog::instance()->take();
        m_backend = new ZivivodeTest::FakeBackend;
        m_backend->expect("GET", QStringLiteral("/store"), FakeReply::ok(demoPage("Store: Tide Runner"), "text/html"));
        m_harness = new QmlTestHarness;
    }

    void cleanup()
    {
        delete m_harness;
        m_harness = nullptr;
        delete m_backend;
        m_backend = nullptr;
        QCOMPARE(QmlWarningLog::instance()->take(), QStringList());
    }

    void screens_data()
    {
        QTest::addColumn<bool>("rtl");
        QTest::newRow("ltr") << false;
        QTest::newRow("rtl") << true;
    }

    // The main window with the home page connected, then an HTML tab that cannot load.
    void screens()
    {
        QFETCH(bool, rtl);
        demoGames(rtl);
        QTemporaryDir dir;
        QFile index(dir.filePath(QStringLiteral("index.html")));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write(demoPage("Welcome back", "function openConnection(port, lang, rtl) {"
                                             " document.getElementById('c').textContent = 'Connected on port ' + port + ', ' + lang; }"));
        index.close();
        hub()->setProperty("webCore", QVariant::fromValue(createQml("import QtQml 2.2\nQtObject { property int port: 4242; function init() {} }\n")));
        hub()->setProperty("homePageEnabled", true);
        QObject *downloader = fixture("HomePageDownloader");
        downloader->setProperty("homePagePath", dir.filePath(QStringLiteral("index.html")));
        downloader->setProperty("ready", true);
        hub()->setProperty("htmlTabModel", QVariant::fromValue(createQml(
            "import QtQuick 2.10\nListModel { ListElement { name: 'Forum'; url: 'http://127.0.0.1:1/forum' } }\n")));

        QQuickWindow *window = showMainWindow();
        QVERIFY(window);
        QTRY_COMPARE(window->property("screenName").toString(), QStringLiteral("homeScreen"));
        QObject *view = QmlTestHarness::findByName(window, QStringLiteral("home_view"));
        QTRY_VERIFY(view->property("title").toString() == QLatin1String("Welcome back") && !view->property("loading").toBool());
        shoot(window, QStringLiteral("HomeScreen") + suffix(rtl));

        downloader->setProperty("ready", false);
        downloader->setProperty("isError", true);
        shoot(window, QStringLiteral("HomeScreen-error") + suffix(rtl));

        QMetaObject::invokeMethod(window, "openHtmlTab", Q_ARG(QVariant, QStringLiteral("Forum")),
                                  Q_ARG(QVariant, QStringLiteral("http://127.0.0.1:1/forum")));
        QObject *tab = QmlTestHarness::findByName(window, QStringLiteral("ForumhtmlTab"));
        QVERIFY(tab);
        QTRY_VERIFY(tab->property("error").toBool());
        shoot(window, QStringLiteral("HTMLTab-error") + suffix(rtl));
    }

    void windows_data()
    {
        QTest::addColumn<bool>("rtl");
        QTest::newRow("ltr") << false;
        QTest::newRow("rtl") << true;
    }

    // The store window loading, failing and showing its page; the redeem window's states.
    void windows()
    {
        QFETCH(bool, rtl);
        QObject *game = demoGames(rtl);
        QQuickWindow *main = showMainWindow();
        QVERIFY(main);
        QMetaObject::invokeMethod(main, "openStoreWindow", Q_ARG(QVariant, QVariant::fromValue(game)), Q_ARG(QVariant, "pkg-1"));
        auto *store = qobject_cast<QQuickWindow *>(QmlTestHarness::findByName(main, QStringLiteral("store_window")));
        shoot(store, QStringLiteral("StoreWindow-loading") + suffix(rtl));
        shoot(main, QStringLiteral("StoreWindow-main-dimmed") + suffix(rtl));
        QMetaObject::invokeMethod(games(), "getStoreTokenFailed");
        shoot(store, QStringLiteral("StoreWindow-error") + suffix(rtl));
        QmlTestHarness::click(QmlTestHarness::findByName(store, QStringLiteral("store_refresh")));
        games()->setProperty("storeUrl", m_backend->url(QStringLiteral("/store")).toString());
        QTRY_COMPARE(store->property("storeState").toString(), QStringLiteral("ready"));
        shoot(store, QStringLiteral("StoreWindow-ready") + suffix(rtl));
        store->close();

        QMetaObject::invokeMethod(main, "openRedeemWindow", Q_ARG(QVariant, QVariant::fromValue(game)));
        auto *redeem = qobject_cast<QQuickWindow *>(QmlTestHarness::findByName(main, QStringLiteral("redeem_window")));
        QmlTestHarness::findByName(redeem, QStringLiteral("redeem_key"))->setProperty("text", QStringLiteral("AAAA-BBBB-CCCC"));
        shoot(redeem, QStringLiteral("RedeemWindow") + suffix(rtl));
        QmlTestHarness::click(QmlTestHarness::findByName(redeem, QStringLiteral("redeem_button")));
        shoot(redeem, QStringLiteral("RedeemWindow-loading") + suffix(rtl));
        QMetaObject::invokeMethod(hub(), "redeemKeyFailed", Q_ARG(QVariant, 8));
        shoot(redeem, QStringLiteral("RedeemWindow-error") + suffix(rtl));
        QmlTestHarness::click(QmlTestHarness::findByName(redeem, QStringLiteral("redeem_button")));
        QMetaObject::invokeMethod(hub(), "redeemKeyFinished");
        shoot(redeem, QStringLiteral("RedeemWindow-successful") + suffix(rtl));
        redeem->close();
    }

    // The web game, and its payment page in the store window over it.
    void webGame()
    {
        const QString payment = QStringLiteral("http://localhost:%1/store").arg(m_backend->port());
        m_backend->expect("GET", QStringLiteral("/game"), FakeReply::ok(demoPage("Sky Loom",
            "document.getElementById('c').textContent = 'Buy coins at ' + '" + payment.toUtf8() + "';"), "text/html"));
        QObject *host = fixture("WebEngineProcess");
        host->setProperty("gameName", QStringLiteral("Sky Loom"));
        host->setProperty("gameUrl", m_backend->url(QStringLiteral("/game")).toString());
        host->setProperty("minWidth", 960);
        host->setProperty("minHeight", 600);
        auto *window = qobject_cast<QQuickWindow *>(m_harness->create(QStringLiteral("qrc:/webprocess/WebProcess.qml")));
        QVERIFY(window);
        QObject *view = QmlTestHarness::findByName(window, QStringLiteral("web_game_view"));
        QTRY_VERIFY(view->property("title").toString() == QLatin1String("Sky Loom") && !view->property("loading").toBool());
        shoot(window, QStringLiteral("WebGameWindow"));

        QMetaObject::invokeMethod(window, "openStoreWindow", Q_ARG(QVariant, payment));
        auto *store = qobject_cast<QQuickWindow *>(window->property("storeWindow").value<QObject *>());
        QVERIFY(store);
        QTRY_COMPARE(store->property("storeState").toString(), QStringLiteral("ready"));
        shoot(store, QStringLiteral("WebGameWindow-store"));
        shoot(window, QStringLiteral("WebGameWindow-dimmed"));
        store->close();
        window->close();
    }
};

int main(int argc, char **argv)
{
    return execTestOnXvfb<TestStoreScreenshot>(argc, argv);
}

#include "tst_storescreenshot.moc"
