// The main window as a new user walks it, end to end: the launcher's own start-up, hub and windows
// against the demo project with its home page, web game and store, signed in through the login
// window. The home page, the library, the news and one news item, the store, the settings' About
// section with a licence, and the log-out: what each shows is checked in its page or item and kept
// as a picture in SCREENSHOT_DIR ("-software" added under the software scene graph), and the log
// stays free of the warnings that this walk used to raise. Each case starts from a main window of
// its own, signed into anew on the home page, and opens the screen it shows itself.

#include "hub/zivivodemanager.h"
#include "windows/windowcontroller.h"

#include "launcherwindows.h"

#include "logcapture.h"
#include "qmltestharness.h"
#include "qmlwarninglog.h"
#include "xvfbserver.h"

#include "library/uiassets.h"

#include <QDateTime>
#include <QLocale>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QtTest>
#include <QtWebEngine/qtwebengineglobal.h>

#include <memory>

#include <unistd.h>

namespace {

// The demo news item 11, "Winter season": its publication time.
const qint64 WinterSeasonDate = 1765000000 + 11 * 3600;

// The date as the launcher's news screens write it (DateHelper, the short form of the language).
QString launcherDate(qint64 seconds)
{
    return QLocale(QStringLiteral("en")).toString(QDateTime::fromSecsSinceEpoch(seconds).date(), QLocale::ShortFormat);
}

// Whether the page's body text is drawn in a face other than the browser's serif default.
const char *const NotSerif =
    "(function () { var s = document.createElement('span'); s.textContent = 'Hamburgefonstiv 0123456789';"
    " document.body.appendChild(s); var own = s.getBoundingClientRect().width; s.style.fontFamily = 'serif';"
    " var serif = s.getBoundingClientRect().width; s.remove(); return own !== serif; })()";

} // namespace

class tst_MainWindowRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void homePage();
    void library();
    void htmlGamePage();
    void news();
    void oneNews();
    void store();
    void aboutAndLicence();
    void logOut();

private:
    QObject *find(const char *name) const { return QmlTestHarness::findByName(m_window, QLatin1String(name)); }
    QString screen() const { return m_window->property("screenName").toString(); }
    // Waits until the browser view has loaded its page.
    static bool loaded(QObject *view);
    static void shoot(QQuickWindow *window, const char *name)
    {
        QmlTestHarness::saveScreenshot(window, QStringLiteral(SCREENSHOT_DIR), QLatin1String(name));
    }

    std::unique_ptr<ZivivodeTest::LogCapture> m_log;
    LauncherWindows m_launcher;
    QQuickWindow *m_window = nullptr;
};

void tst_MainWindowRoad::initTestCase()
{
    m_log = std::make_unique<ZivivodeTest::LogCapture>();
    m_launcher.start(true);
}

void tst_MainWindowRoad::init()
{
    m_window = nullptr;
    m_launcher.restartAtLogin();
    if (QTest::currentTestFailed())
        return;
    m_launcher.signIn();
    m_window = m_launcher.mainWindow();
    QVERIFY(m_window);
    QTRY_COMPARE(screen(), QStringLiteral("homeScreen"));
}

void tst_MainWindowRoad::cleanup()
{
    QCOMPARE(QmlWarningLog::instance()->take(), QStringList());
}

void tst_MainWindowRoad::cleanupTestCase()
{
    m_launcher.stop();
    QCOMPARE(QmlWarningLog::instance()->take(), QStringList());
    // None of the warnings that the walk used to raise.
    for (const char *warning : {"Another operation in progress", "No Icon set", "Unexpected null receiver",
                                "timeout error"})
        QVERIFY2(!m_log->contains(QLatin1String(warning)), warning);
}

bool tst_MainWindowRoad::loaded(QObject *view)
{
    return view && QTest::qWaitFor([view] {
        return view->property("loadProgress").toInt() == 100 && !view->property("loading").toBool();
    }, ZivivodeTest::EventTimeout);
}

// The publisher's home page: its games, its news dated as the launcher dates them, a margin under
// the cards as at their sides, and the publisher's logo.
void tst_MainWindowRoad::homePage()
{
    QObject *view = find("home_view");
    QVERIFY(loaded(view));
    QVERIFY(QmlTestHarness::pageShows(view, QStringLiteral("Array.from(document.querySelectorAll('#games .name')).map(e => e.textContent).join('|')"),
                                      QStringLiteral("Pocket Orbit|Lantern Keep|Tide Runner|Star Drift")));
    QVERIFY(QmlTestHarness::pageShows(view, QStringLiteral("document.querySelector('#news .item time').textContent"),
                                      launcherDate(WinterSeasonDate)));
    QVERIFY(QmlTestHarness::pageShows(view, QStringLiteral("document.getElementById('publisher-logo').naturalWidth > 0"), true));
    const int sideMargin = QmlTestHarness::runJavaScript(view, QStringLiteral(
        "Math.round(document.querySelector('#games').getBoundingClientRect().left)")).toInt();
    const int bottomMargin = QmlTestHarness::runJavaScript(view, QStringLiteral(
        "(function () { var cards = document.querySelectorAll('#games .game');"
        " return Math.round(window.innerHeight - cards[cards.length - 1].getBoundingClientRect().bottom); })()")).toInt();
    QVERIFY2(sideMargin > 0 && bottomMargin >= sideMargin,
             qPrintable(QStringLiteral("%1 px under the cards, %2 px beside them").arg(bottomMargin).arg(sideMargin)));
    shoot(m_window, "road-HomePage");
}

void tst_MainWindowRoad::library()
{
    QmlTestHarness::clickWhenShown(find("tab_game"));
    QTRY_COMPARE(screen(), QStringLiteral("gameScreen"));
    auto *logo = qobject_cast<QQuickItem *>(find("games_list_publisher_logo"));
    QVERIFY(logo);
    QTRY_COMPARE(logo->property("status").toInt(), 1); // Image.Ready
    QVERIFY(logo->isVisible());
    shoot(m_window, "road-Library");

    // The install window offers the desktop's menu entry.
    QmlTestHarness::clickWhenShown(find("game_page_main_button"));
    auto *install = qobject_cast<QQuickWindow *>(find("game_install_window"));
    QVERIFY(install);
    QTRY_VERIFY(install->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(install));
    QObject *menuEntry = QmlTestHarness::findByName(install, QStringLiteral("install_shortcut"));
    QVERIFY(menuEntry && menuEntry->property("visible").toBool() && menuEntry->property("checked").toBool());
    QTRY_VERIFY_WITH_TIMEOUT(install->property("installEnabled").toBool(), ZivivodeTest::EventTimeout);
    shoot(install, "road-GameInstallWindow");
    QmlTestHarness::clickWhenShown(QmlTestHarness::findByName(install, QStringLiteral("install_cancel")));
    QTRY_VERIFY(!install->isVisible());
}

// Tide Runner has a page of its own: its HTML page stands in place of the game page.
void tst_MainWindowRoad::htmlGamePage()
{
    QObject *loader = find("main_window_loader");
    QVERIFY(loader);
    QmlTestHarness::clickWhenShown(find("tab_game"));
    QTRY_COMPARE(screen(), QStringLiteral("gameScreen"));
    QmlTestHarness::clickWhenShown(find("games_list_row_1"));
    QTRY_VERIFY_WITH_TIMEOUT(loader->property("source").toUrl().fileName() == QLatin1String("HTMLGamePage.qml"), ZivivodeTest::EventTimeout);
    QCOMPARE(screen(), QStringLiteral("gameScreen"));
    auto *page = loader->property("item").value<QObject *>();
    QVERIFY(page);
    QObject *view = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((view = QmlTestHarness::findByName(page, QStringLiteral("html_game_page_view"))), ZivivodeTest::EventTimeout);
    QVERIFY(loaded(view));
    QVERIFY(view->property("url").toUrl().isLocalFile());
    QVERIFY(QmlTestHarness::pageShows(view, QStringLiteral("document.querySelector('h1').textContent"), QStringLiteral("Tide Runner")));
    shoot(m_window, "road-HTMLGamePage");
    // Back to Pocket Orbit: its own game page again.
    QmlTestHarness::clickWhenShown(find("games_list_row_0"));
    QTRY_VERIFY_WITH_TIMEOUT(loader->property("source").toUrl().fileName() == QLatin1String("GameComponent.qml"), ZivivodeTest::EventTimeout);
}

void tst_MainWindowRoad::news()
{
    QmlTestHarness::clickWhenShown(find("tab_news"));
    QTRY_COMPARE(screen(), QStringLiteral("newsScreen"));
    QTRY_VERIFY(find("news_item_0"));
    shoot(m_window, "road-News");
}

// One news item in the launcher's own face, with one title and the list's date form.
void tst_MainWindowRoad::oneNews()
{
    QmlTestHarness::clickWhenShown(find("tab_news"));
    QTRY_COMPARE(screen(), QStringLiteral("newsScreen"));
    QTRY_VERIFY(find("news_item_0"));
    QObject *screenItem = find("newsScreen");
    QVERIFY(screenItem);
    QObject *dateItem = find("news_item_date");
    QObject *titleItem = find("news_item_title");
    QVERIFY2(dateItem && titleItem, "the news list shows no item");
    const QString listDate = dateItem->property("text").toString();
    const QString listTitle = titleItem->property("text").toString();
    QVERIFY(QMetaObject::invokeMethod(screenItem, "newsItemClicked", Q_ARG(QVariant, QStringLiteral("12"))));
    QObject *view = find("one_news_view");
    QVERIFY(view);
    QVERIFY(loaded(view));
    QTRY_VERIFY(view->property("height").toReal() > 10);
    QObject *title = find("one_news_title");
    QObject *date = find("one_news_date");
    QVERIFY2(title && date, "the news item shows no title or date");
    QCOMPARE(title->property("text").toString(), listTitle);
    QCOMPARE(date->property("text").toString(), listDate);
    QVERIFY(QmlTestHarness::pageShows(view, QStringLiteral("document.body.innerText.length > 0"), true));
    // The title stands above the text once: no heading of the text repeats it.
    QCOMPARE(QmlTestHarness::runJavaScript(view, QStringLiteral(
                 "Array.from(document.querySelectorAll('h1, h2, h3, h4')).some(h => h.textContent.trim() === %1)")
                 .arg(QLatin1Char('"') + listTitle + QLatin1Char('"'))).toBool(), false);
    QCOMPARE(QmlTestHarness::runJavaScript(view, QLatin1String(NotSerif)).toBool(), true);
    shoot(m_window, "road-OneNews");
    QVERIFY(QMetaObject::invokeMethod(screenItem, "backToAllNewsClicked"));
}

// Pocket Orbit's store: the items the demo store sells, readable on the window's dark background.
void tst_MainWindowRoad::store()
{
    QmlTestHarness::clickWhenShown(find("tab_game"));
    QTRY_COMPARE(screen(), QStringLiteral("gameScreen"));
    QmlTestHarness::clickWhenShown(find("tab_store"));
    QTRY_COMPARE(screen(), QStringLiteral("storeScreen"));
    QObject *view = find("store_view");
    QTRY_VERIFY_WITH_TIMEOUT(view && view->property("visible").toBool(), ZivivodeTest::EventTimeout);
    QVERIFY(loaded(view));
    QVERIFY(QmlTestHarness::pageShows(view, QStringLiteral("Array.from(document.querySelectorAll('.items .name')).map(e => e.textContent).join('|')"),
                                      QStringLiteral("100 fuel cells|500 fuel cells")));
    const QString colour = QmlTestHarness::runJavaScript(view, QStringLiteral("getComputedStyle(document.body).color")).toString();
    const QStringList rgb = colour.mid(colour.indexOf(QLatin1Char('(')) + 1).remove(QLatin1Char(')')).split(QLatin1Char(','));
    QVERIFY2(rgb.size() >= 3, qPrintable(colour));
    QVERIFY2(qGray(rgb.at(0).toInt(), rgb.at(1).toInt(), rgb.at(2).toInt()) > 180, qPrintable(colour));
    shoot(m_window, "road-Store");
}

// The licences of the settings' About section, and one of them in its window.
void tst_MainWindowRoad::aboutAndLicence()
{
    QVERIFY(QMetaObject::invokeMethod(m_window, "zivivodeSettingsClicked"));
    auto *settings = qobject_cast<QQuickWindow *>(find("settings_window"));
    QVERIFY(settings);
    QTRY_VERIFY(settings->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(settings));
    settings->setProperty("selectedTabIndex", 4);
    shoot(settings, "road-About");
    QmlTestHarness::clickWhenShown(QmlTestHarness::findByName(settings, QStringLiteral("license_show_0")));
    auto *licence = qobject_cast<QQuickWindow *>(QmlTestHarness::findByName(settings, QStringLiteral("license_window")));
    QVERIFY(licence);
    QTRY_VERIFY(licence->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(licence));
    const QRect area = licence->screen()->geometry();
    QVERIFY2(area.contains(licence->geometry().topLeft()), qPrintable(QStringLiteral("%1,%2").arg(licence->x()).arg(licence->y())));
    shoot(licence, "road-LicenseWindow");
    licence->close();
    QmlTestHarness::clickWhenShown(QmlTestHarness::findByName(settings, QStringLiteral("settings_cancel")));
    QTRY_VERIFY(!settings->isVisible());
}

void tst_MainWindowRoad::logOut()
{
    QVERIFY(QMetaObject::invokeMethod(m_window, "logoutClicked"));
    WindowController *windows = WindowController::instance();
    QTRY_VERIFY(windows->currentWindow() && windows->currentWindow()->objectName() == QLatin1String("login_window"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_window = nullptr;
    QVERIFY(!m_log->contains(QStringLiteral("Unexpected null receiver")));
}

int main(int argc, char **argv)
{
    // Chromium's sandbox cannot start for root, under which the tests may run.
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QtWebEngine::initialize();
    return execTestOnXvfb<tst_MainWindowRoad>(argc, argv);
}

#include "tst_mainwindowroad.moc"
