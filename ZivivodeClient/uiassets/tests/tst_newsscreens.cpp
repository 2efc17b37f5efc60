// The game page's banner row and the news screens on the launcher's real banner and news
// receivers and models, filled by a loopback backend: carousels, prices and sale badges, every
// click action, paging, errors and the single news page in the browser view.

#include "fixturecalls.h"
#include "fixturetypes.h"
#include "newsscreensfixture.h"
#include "qmltestharness.h"
#include "qmlwarninglog.h"

#include "news/bannersmodel.h"
#include "news/bannersnewsmodel.h"
#include "news/bannersreceiver.h"
#include "news/newsmodel.h"
#include "news/newsreceiver.h"
#include "windows/sliceincubationcontroller.h"

#include "demoproject.h"
#include "fakebackend.h"
#include "gamesfixture.h"
#include "urlcatcher.h"

#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using ZivivodeTest::FakeReply;

namespace {

// The banner row and the news screen are created from the launcher's own QML resources, so the
// names the tests search for, such as advertising_banner_3, are object names set in those files.
// Renaming one there makes the lookups here return null.
const QString ListUrl = QStringLiteral("qrc:/qml/MainWindow/AdBanners/HorisontalListView.qml");
const QString NewsScreenUrl = QStringLiteral("qrc:/qml/MainWindow/NewsWindow/NewsScreen.qml");

// Stands in for the main window: records what the screens ask of it.
const QByteArray MainWindowQml =
    "import QtQuick 2.10\n"
    "import QtQuick.Window 2.13\n"
    "import \"qrc:/qml/MainWindow/GamePageState.js\" as State\n"
    "Window {\n"
    "    signal called(string name, var args)\n"
    "    property bool allNewsSelected: false\n"
    "    width: 1000; height: 625\n"
    "    function openStoreWindow(game, sku) { called(\"openStoreWindow\", [game, sku]) }\n"
    "    function openStoreScreen() { called(\"openStoreScreen\", []) }\n"
    "    function getUrlQueryItem(url, item) { return State.urlQueryItem(url, item) }\n"
    "}\n";

// Builds a path below the demo project's root. Replies are registered and requests counted through
// this one function, so both sides name the same path: newsPath("news") gives /projects/, the
// project id, then /news.
QString newsPath(const QString &tail = QString())
{
    return QStringLiteral("/projects/%1/").arg(QLatin1String(ZivivodeTest::DemoProject::ProjectId)) + tail;
}

// Makes the body of one page of the news list. Each entry is derived from its id: id 2 gives the
// title "News 2", the short text "<i>Short</i> 2" and the date 1765000002. The markup is there so
// that a test can see it shown as plain text.
QByteArray newsPage(const QList<int> &ids, const QString &nextUrl = QString())
{
    QJsonArray items;
    for (int id : ids)
        items.append(QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("game_id"), 0}, {QStringLiteral("date"), 1765000000 + id},
                                 {QStringLiteral("title"), QStringLiteral("News %1").arg(id)},
                                 {QStringLiteral("text_short"), QStringLiteral("<i>Short</i> %1").arg(id)}});
    QJsonObject page{{QStringLiteral("news"), items}};
    // The last page carries no next_url key at all rather than an empty one. In newsListAndPaging
    // the page with 1, 2, 3 has the key and the page with 4, 5 does not, which ends the paging.
    if (!nextUrl.isEmpty())
        page.insert(QStringLiteral("next_url"), nextUrl);
    return QJsonDocument(page).toJson();
}

} // namespace

// Drives the QML screens through object names and properties, while the receivers and models
// beneath them read from a backend in the same process. Each test and each data row gets a new
// fixture, harness, current game and host window from init, and cleanup takes them down and fails
// the test if an unexpected QML warning was logged. Tests load data first, build a screen with
// bannerRow or newsScreen, then act and compare. Only the URL catcher lives through the whole run.
class TestNewsScreens : public QObject
{
    Q_OBJECT

private:
    // Both pointers are valid from init to cleanup only. The harness holds the QML side, the
    // fixture the receivers and models the QML is bound to, and this decides the order in which
    // they are made and deleted.
    QmlTestHarness *m_harness = nullptr;
    NewsScreensFixture *m_fixture = nullptr;
    // The window built from MainWindowQml. Screens get it as their mainWindow property, and its
    // called signal is what tests spy on. Init replaces it for every test, so no test may keep it.
    QObject *m_mainWindow = nullptr;
    // Held by value in the test object because the URL handlers set once in initTestCase keep
    // pointing at it through all tests. Init clears only its list.
    ZivivodeTest::UrlCatcher m_browser;

    QObject *fixture(const char *name) const { return m_harness->fixture(QLatin1String(name)); }
    QObject *games() const { return fixture("ZivivodeManager")->property("gamesController").value<QObject *>(); }
    // Reads the property afresh on each call, so it follows whatever the controller holds now. It
    // is the game init puts there; before that step there is none to use.
    QObject *game() const { return games()->property("currentGame").value<QObject *>(); }

    // The URL is the base against which QML resolves names, including the implicit import of its
    // own directory. Init depends on that for FixtureGame, since it imports nothing but QtQml.
    QObject *createQml(const QByteArray &qml)
    {
        return m_harness->createFromData(qml, QStringLiteral("qrc:/fixtures/Inline.qml"));
    }

    // Digs the banner part out of the style's nested maps. A missing level gives an empty map
    // instead of an error, so a renamed key shows up later as wrong sizes or QML warnings, not
    // here.
    QVariantMap bannerStyle() const
    {
        const QVariantMap style = fixture("UIStyleManager")->property("style").toMap();
        return style.value(QStringLiteral("default_game_page")).toMap().value(QStringLiteral("banner_component")).toMap();
    }

    // Writes the flag on the current game while the screens are bound to it, so it can be changed
    // before a row is built or while one is shown. The group test does both.
    void setOwned(bool owned) { game()->setProperty("ownership", owned); }

    // The row over the given groups, 760 x 269, in the host window.
    QQuickItem *bannerRow(BannersReceiver *receiver)
    {
        // The model is passed explicitly as a QObject pointer so that the variant has the type QML
        // expects of an object property. If creation fails or the root is no item, the cast gives
        // null and the caller has to check.
        auto *row = qobject_cast<QQuickItem *>(m_harness->create(ListUrl, {
            {QStringLiteral("model"), QVariant::fromValue<QObject *>(receiver->model())},
            {QStringLiteral("mainWindow"), QVariant::fromValue(m_mainWindow)},
            {QStringLiteral("style"), bannerStyle()}}));
        if (row) {
            // Nothing lays the row out here, so its size is set by hand. The height of 269
            // matters: the group widths the tests expect are computed from it.
            row->setSize(QSizeF(760, 269));
            // Delegates are positioned when a frame is made. Without this wait a test could look
            // for a banner, or click where it is not yet.
            QmlTestHarness::waitForFrame(row->window());
        }
        return row;
    }

    // Gives null both when nothing has that name and when the object found is not a visual item.
    QQuickItem *item(QObject *root, const QString &name) const
    {
        return qobject_cast<QQuickItem *>(QmlTestHarness::findByName(root, name));
    }

    // True only for an item that exists and is visible together with all its parents. A negated
    // check therefore also passes when the item was never created; where that difference matters,
    // tests ask the item itself.
    bool shown(QObject *root, const QString &name) const
    {
        QQuickItem *found = item(root, name);
        return found && found->isVisible();
    }

    // The delegate of the group's carousel that is current.
    QQuickItem *currentBanner(QObject *group) const
    {
        QObject *carousel = QmlTestHarness::findByName(group, QStringLiteral("advertising_banner_carousel"));
        // Delegates are named by their index, so a currentIndex of 1 leads to
        // advertising_banner_item_1. The result changes as the carousel moves and should be
        // fetched anew after each step.
        return carousel ? item(carousel, QStringLiteral("advertising_banner_item_%1").arg(carousel->property("currentIndex").toInt()))
                        : nullptr;
    }

    static QString text(QObject *root, const QString &name)
    {
        QObject *found = QmlTestHarness::findByName(root, name);
        return found ? found->property("text").toString() : QStringLiteral("<none>");
    }

    // Mouse events are sent in window coordinates, so the item's centre is mapped to the scene
    // first. The target must exist and already be in a window.
    void hover(QQuickItem *target)
    {
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseMove(target->window(), centre.toPoint());
    }

    // The news screen over the fixture's all-games news, loaded from the demo backend.
    QQuickItem *newsScreen(const QVariantMap &properties = QVariantMap())
    {
        NewsReceiver *receiver = m_fixture->newsReceiver();
        // The controller gets the receiver and models before the screen is created, so the
        // screen's bindings find them from the start and log no warnings about null objects.
        games()->setProperty("newsReceiver", QVariant::fromValue<QObject *>(receiver));
        games()->setProperty("newsModel", QVariant::fromValue<QObject *>(m_fixture->newsModel()));
        games()->setProperty("bannersNewsModel", QVariant::fromValue<QObject *>(m_fixture->bannersNewsModel()));
        // Selects the news of all games, held by the controller, over those of the current game.
        // The retry test later turns this off to switch to the game's own.
        m_mainWindow->setProperty("allNewsSelected", true);
        // The load is started before the screen exists, and its end is awaited only once the
        // screen has been made. The screen is therefore created while the news are still on their
        // way.
        receiver->loadAllNews();
        QVariantMap props = properties;
        // Inserted after the caller's properties, so the host window wins over a mainWindow passed
        // in by mistake.
        props.insert(QStringLiteral("mainWindow"), QVariant::fromValue(m_mainWindow));
        auto *screen = qobject_cast<QQuickItem *>(m_harness->create(NewsScreenUrl, props));
        if (screen) {
            screen->setSize(QSizeF(800, 520));
            // QVERIFY returns without a value and cannot be used in a function that returns one. A
            // timeout is only reported here, and the test's own checks then fail on what is
            // missing.
            if (!m_fixture->waitNewsIdle())
                qWarning("news still loading");
            QmlTestHarness::waitForFrame(screen->window());
        }
        return screen;
    }

    QObject *picker() const { return FixtureNewsPicker::instances.isEmpty() ? nullptr : FixtureNewsPicker::instances.last(); }

private slots:
    // Sends everything the launcher opens through QDesktopServices to the catcher, so no real
    // browser starts and tests can compare the exact URLs. The file scheme is caught too: the
    // local file rows could not otherwise show that nothing was passed on.
    void initTestCase()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_browser, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_browser, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_browser, "open");
    }

    // Runs before every test function and again before every data row, so rows share no banners,
    // news or window.
    void init()
    {
        // Drops messages left from before this test. Cleanup then judges only what was logged
        // since.
        QmlWarningLog::instance()->take();
        m_browser.urls.clear();
        FixtureNewsPicker::log.clear();
        // The fixture comes before the harness and goes after it, so its receivers and models
        // outlive the QML objects that use them.
        m_fixture = new NewsScreensFixture;
        m_harness = new QmlTestHarness;
        QObject *current = createQml("import QtQml 2.2\nFixtureGame {}\n");
        current->setProperty("id", NewsScreensFixture::GameId);
        // The current game is in place before any screen is built, because screens and helpers
        // such as setOwned read it from the controller.
        games()->setProperty("currentGame", QVariant::fromValue(current));
        m_mainWindow = createQml(MainWindowQml);
    }

    // Runs after each test, failed ones included. The harness is deleted first, so the screens are
    // gone before the receivers and models they are bound to.
    void cleanup()
    {
        delete m_harness;
        m_harness = nullptr;
        delete m_fixture;
        m_fixture = nullptr;
        // Compared last, so that warnings raised while the screens are torn down count as well. A
        // test that expects messages has to take them from the log itself, as oneNewsPage does.
        QCOMPARE(QmlWarningLog::instance()->take(), QStringList());
    }

    // One banner: no arrows, dots or switching; three: dots, arrows on hover, switching after the
    // first picture; items of a game that is not owned leave the placeholder.
    void groupsAndCarousels()
    {
        m_fixture->servePicture(QStringLiteral("/img/a.png"), QStringLiteral("#2f6f9f"));
        const QString picture = m_fixture->pictureUrl(QStringLiteral("/img/a.png"));
        // Ownership is taken away before the banners load, so the item banner of group 5 is held
        // back from the start.
        setOwned(false);
        // The second number of each banner is its group, and it ends the name of the group's item
        // in the row. The five banners have groups 3, 4, 4, 4 and 5, which makes three rows in the
        // model.
        BannersReceiver *receiver = m_fixture->loadBanners(QJsonArray{
            NewsScreensFixture::banner(1, 3, 1, QString(), QStringLiteral("openurl:https://127.0.0.1/a"), QStringLiteral("Alone"), 0,
                                       QStringLiteral("rectangular"), picture),
            NewsScreensFixture::banner(2, 4, 1, QString(), QString(), QStringLiteral("First"), 0, QStringLiteral("medium"), picture),
            NewsScreensFixture::banner(3, 4, 2, QString(), QString(), QStringLiteral("Second")),
            NewsScreensFixture::banner(4, 4, 3, QString(), QString(), QStringLiteral("Third")),
            NewsScreensFixture::banner(5, 5, 1, QStringLiteral("item"), QString(), QStringLiteral("Gold"), 40),
        }, {NewsScreensFixture::virtualItem(40, QStringLiteral("gold"), QStringLiteral("4"), QStringLiteral("4"), 0)});
        QCOMPARE(receiver->model()->rowCount(), 3);
        QQuickItem *row = bannerRow(receiver);
        QVERIFY(row);

        QQuickItem *single = item(row, QStringLiteral("advertising_banner_3"));
        QVERIFY(single);
        // A group whose first banner is rectangular is 1.7 times as wide as the row is high: 269 *
        // 1.7 is 457.3, rounded to 457, plus 33 beside the picture gives 490. The medium group
        // below is square, 269 + 33 = 302.
        QCOMPARE(single->width(), qRound(269 * 1.7) + 33.0);
        QVERIFY(!shown(single, QStringLiteral("advertising_banner_dots")));
        // The mouse is moved over the banner first, because arrows appear only on hover. Without
        // that, their absence would say nothing about a group of one.
        hover(currentBanner(single));
        QVERIFY(!shown(single, QStringLiteral("advertising_banner_right")));
        QVERIFY(!QmlTestHarness::findByName(single, QStringLiteral("advertising_banner_timer"))->property("running").toBool());
        QCOMPARE(text(single, QStringLiteral("advertising_banner_title")), QStringLiteral("Alone"));
        QVERIFY(shown(single, QStringLiteral("advertising_banner_link_icon")));

        QQuickItem *three = item(row, QStringLiteral("advertising_banner_4"));
        QCOMPARE(three->width(), 269 + 33.0);
        QVERIFY(shown(three, QStringLiteral("advertising_banner_dots")));
        // Dots are numbered from 0, so finding dot 2 shows that there is one for each of the three
        // banners.
        QVERIFY(item(three, QStringLiteral("advertising_banner_dot_2")));
        QObject *timer = QmlTestHarness::findByName(three, QStringLiteral("advertising_banner_timer"));
        // Switching waits for the first picture, which arrives from the backend, so the timer may
        // start some time after the row is shown.
        QTRY_VERIFY(timer->property("running").toBool());
        // The interval is checked as a range, 4000 up to but not including 6000 ms, since no
        // single value is fixed.
        QVERIFY(timer->property("interval").toInt() >= 4000 && timer->property("interval").toInt() < 6000);
        // Groups keep the banners' order.
        QCOMPARE(text(currentBanner(three), QStringLiteral("advertising_banner_title")), QStringLiteral("First"));
        hover(currentBanner(three));
        QTRY_VERIFY(shown(three, QStringLiteral("advertising_banner_right")));
        QVERIFY(row->property("showArrow").toBool());
        QmlTestHarness::click(item(three, QStringLiteral("advertising_banner_right")));
        QObject *carousel = QmlTestHarness::findByName(three, QStringLiteral("advertising_banner_carousel"));
        QTRY_COMPARE(carousel->property("currentIndex").toInt(), 1);
        // Goes back by the first dot, which shows that a dot jumps to its own index while the
        // arrow moves by one.
        QmlTestHarness::click(item(three, QStringLiteral("advertising_banner_dot_0")));
        QTRY_COMPARE(carousel->property("currentIndex").toInt(), 0);

        QQuickItem *items = item(row, QStringLiteral("advertising_banner_5"));
        QVERIFY(shown(items, QStringLiteral("advertising_banner_placeholder")));
        QCOMPARE(QmlTestHarness::findByName(items, QStringLiteral("advertising_banner_carousel"))->property("count").toInt(), 0);
        // The group is already on screen when the game becomes owned. The count has to go from 0
        // to 1 by itself, without the row being built again or the banners reloaded.
        setOwned(true);
        QTRY_COMPARE(QmlTestHarness::findByName(items, QStringLiteral("advertising_banner_carousel"))->property("count").toInt(), 1);
        QVERIFY(!shown(items, QStringLiteral("advertising_banner_placeholder")));
    }

    // Prices, old prices and the sale badge; a promotion that ends while shown takes the badges
    // and old prices of the whole group away.
    void pricesAndPromotionEnd()
    {
        // Three seconds leave time for the checks of the running promotion and still let it end
        // within the later wait. Slow steps added in between would use up that time.
        const QDateTime soon = QDateTime::currentDateTimeUtc().addSecs(3);
        BannersReceiver *receiver = m_fixture->loadBanners(QJsonArray{
            NewsScreensFixture::banner(1, 3, 1, QStringLiteral("item"), QString(), QStringLiteral("Star pack"), 40),
            NewsScreensFixture::banner(2, 3, 2, QStringLiteral("item"), QString(), QStringLiteral("Moon pack"), 41),
            NewsScreensFixture::banner(3, 3, 3, QStringLiteral("game"), QString(), QStringLiteral("Deluxe"), 9),
        }, {NewsScreensFixture::virtualItem(40, QStringLiteral("star"), QStringLiteral("3.99"), QStringLiteral("4.99"), 20, soon),
            NewsScreensFixture::virtualItem(41, QStringLiteral("moon"), QStringLiteral("1.50"), QStringLiteral("2.00"), 25)});
        QQuickItem *row = bannerRow(receiver);
        QVERIFY(row);
        QQuickItem *group = item(row, QStringLiteral("advertising_banner_3"));
        QQuickItem *star = item(group, QStringLiteral("advertising_banner_item_0"));
        QQuickItem *moon = item(group, QStringLiteral("advertising_banner_item_1"));
        QQuickItem *deluxe = item(group, QStringLiteral("advertising_banner_item_2"));
        QCOMPARE(text(star, QStringLiteral("advertising_banner_price")), QStringLiteral("$3.99"));
        QCOMPARE(text(star, QStringLiteral("advertising_banner_old_price")), QStringLiteral("$4.99"));
        QVERIFY(shown(star, QStringLiteral("advertising_banner_old_price")));
        QCOMPARE(text(star, QStringLiteral("advertising_banner_percent")), QStringLiteral("-20%"));
        QVERIFY(shown(star, QStringLiteral("advertising_banner_time_left")));
        // The badge is 138 wide when it also holds the time left. The moon pack has a discount but
        // no end date, so its badge holds the percentage alone and is 50 wide.
        QCOMPARE(item(star, QStringLiteral("advertising_banner_sale"))->width(), 138.0);
        // Only days, hours and minutes are compared, since the seconds depend on how long the test
        // has taken so far.
        QVERIFY(text(star, QStringLiteral("advertising_banner_time_left")).startsWith(QStringLiteral("0d 0h 0m")));
        QCOMPARE(item(moon, QStringLiteral("advertising_banner_sale"))->width(), 50.0);
        QCOMPARE(text(deluxe, QStringLiteral("advertising_banner_price")), QStringLiteral("$5"));
        // Visibility is asked of the items themselves, since shown would also be false for an item
        // that does not exist. The deluxe package has no discount, so its badge and old price are
        // present but hidden.
        QVERIFY(!item(deluxe, QStringLiteral("advertising_banner_sale"))->isVisible());
        QVERIFY(!item(deluxe, QStringLiteral("advertising_banner_old_price"))->isVisible());

        // The end is a property of the whole group. The star pack's promotion runs out, and the
        // moon pack loses its badge and old price with it, although its own discount has no end.
        QTRY_VERIFY_WITH_TIMEOUT(group->property("promotionEnded").toBool(), ZivivodeTest::EventTimeout);
        QVERIFY(!item(star, QStringLiteral("advertising_banner_sale"))->isVisible());
        QVERIFY(!item(moon, QStringLiteral("advertising_banner_sale"))->isVisible());
        QVERIFY(!item(moon, QStringLiteral("advertising_banner_old_price"))->isVisible());
        // Only the sale marks go; the price stays at the $1.50 that was loaded.
        QCOMPARE(text(moon, QStringLiteral("advertising_banner_price")), QStringLiteral("$1.50"));
    }

    // The first two columns describe the banner, the other four what its click must cause. An
    // empty expectation means that nothing of that kind may happen, so each row also checks that a
    // click does not trigger a second action.
    void clicks_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("mainWindowCall");
        QTest::addColumn<QString>("browser");
        QTest::addColumn<QString>("video");
        QTest::addColumn<QString>("news");
        // The expected call is the function's name, a space and the package; clicks puts the same
        // text together from the recorded arguments. The game argument is an object and is
        // compared there.
        QTest::newRow("game") << "game" << "" << "openStoreWindow pkg-9" << "" << "" << "";
        QTest::newRow("item") << "item" << "" << "openStoreScreen" << "" << "" << "";
        QTest::newRow("link") << "" << "openurl:https://127.0.0.1/community" << "" << "https://127.0.0.1/community" << "" << "";
        // A short link has the video id as its path, a watch link in the v parameter. From
        // v=Zz9&t=3 only Zz9 may be taken, without the parameter that follows.
        QTest::newRow("short video link") << "video" << "openurl:https://youtu.be/Ab3_x-Y" << "" << "" << "Ab3_x-Y" << "";
        QTest::newRow("watch link") << "" << "openurl:https://www.youtube.com/watch?v=Zz9&t=3" << "" << "" << "Zz9" << "";
        // A video site address without a usable id still opens, but in the browser like any other
        // link.
        QTest::newRow("video link without an id") << "" << "openurl:https://www.youtube.com/channel/x" << ""
                                                  << "https://www.youtube.com/channel/x" << "" << "";
        // The id here holds an encoded quote character. It must not become part of the player's
        // address, so the whole link goes to the browser unchanged.
        QTest::newRow("video id that is no id") << "" << "openurl:https://youtu.be/a%22b" << "" << "https://youtu.be/a%22b" << "" << "";
        // Every expectation is empty: a file address from a banner opens neither a browser nor
        // anything in the launcher.
        QTest::newRow("local file") << "" << "openurl:file:///etc/passwd" << "" << "" << "" << "";
        QTest::newRow("news") << "article" << "opennews:12" << "" << "" << "" << "12";
    }

    // Each kind of banner: the events, the metric and what opens.
    void clicks()
    {
        QFETCH(QString, type);
        QFETCH(QString, action);
        QFETCH(QString, mainWindowCall);
        QFETCH(QString, browser);
        QFETCH(QString, video);
        QFETCH(QString, news);
        // Banners of type item point at virtual item 40, all others at 9. Item 40 is always
        // served, so rows differ only in the banner itself.
        BannersReceiver *receiver = m_fixture->loadBanners(QJsonArray{
            NewsScreensFixture::banner(1, 3, 1, type, action, QStringLiteral("Banner"), type == QLatin1String("item") ? 40 : 9)},
            {NewsScreensFixture::virtualItem(40, QStringLiteral("gold"), QStringLiteral("4"), QStringLiteral("5"), 20)});
        QQuickItem *row = bannerRow(receiver);
        QVERIFY(row);
        QQuickItem *group = item(row, QStringLiteral("advertising_banner_3"));
        // The recorders are attached once the row is ready and before the click, so they hold only
        // what the click causes.
        FixtureCalls windowCalls(m_mainWindow);
        FixtureCalls tracker(fixture("EventsTracker"));
        FixtureCalls metrics(fixture("MetricsSender"));
        FixtureCalls gameCalls(games());
        QmlTestHarness::click(currentBanner(group));

        // Both the names and their order are fixed: one event for each tracker call, and no third.
        QCOMPARE(tracker.names(), QStringList({QStringLiteral("trackVantelEvent"), QStringLiteral("trackEvent")}));
        QCOMPARE(tracker.args(0).at(0).toString(), QStringLiteral("OpenAdsBanner"));
        // The id reported is the group's number, 3, and not the banner's own id, which is 1.
        QCOMPARE(tracker.args(0).at(1).toMap(), (QVariantMap{{QStringLiteral("type"), type}, {QStringLiteral("id"), QStringLiteral("3")}}));
        // The label ends in the banner's type. For rows without a type it is just the prefix with
        // its trailing space.
        QCOMPARE(tracker.args(1).at(2).toString(), QStringLiteral("Push AdsBanner: ") + type);

        QString call;
        // A single call is turned into the text form used in the data table. With no call the text
        // stays empty, as the rows without a window call expect.
        if (windowCalls.spy.size() == 1) {
            call = windowCalls.names().first();
            if (call == QLatin1String("openStoreWindow")) {
                QCOMPARE(windowCalls.args(0).at(0).value<QObject *>(), game());
                call += QLatin1Char(' ') + windowCalls.args(0).at(1).toString();
            }
        }
        QCOMPARE(call, mainWindowCall);
        // Only the two kinds that lead to a purchase send a metric. It carries the package for a
        // game and the item's sku, here gold, for an item; the other rows must send none.
        if (type == QLatin1String("game") || type == QLatin1String("item")) {
            QCOMPARE(metrics.args(0), (QVariantList{QStringLiteral("gameScreen"),
                                                     type == QLatin1String("game") ? QStringLiteral("buy_package") : QStringLiteral("buy_item"),
                                                     type == QLatin1String("game") ? QStringLiteral("pkg-9") : QStringLiteral("gold")}));
        } else {
            QCOMPARE(metrics.spy.size(), 0);
        }
        // An item banner also makes the controller request a purchase token for the same sku,
        // besides opening the store screen.
        if (type == QLatin1String("item")) {
            QCOMPARE(gameCalls.names(), QStringList({QStringLiteral("receivePurschaseToken")}));
            QCOMPARE(gameCalls.args(0), (QVariantList{QStringLiteral("gold"), 77}));
        }
        QCOMPARE(m_browser.urls, browser.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(browser)});
        QObject *player = QmlTestHarness::findByName(group, QStringLiteral("banner_video_player"));
        // The player exists only after a click on a video link. Its absence is read as an empty
        // id, so one comparison serves all rows.
        QCOMPARE(player ? player->property("videoId").toString() : QString(), video);
        if (player) {
            QVERIFY(player->property("url").toString().startsWith(QStringLiteral("https://www.youtube.com/embed/") + video + QLatin1Char('?')));
            // The player covers the banner but not the 33 that the group's width has beside it.
            QCOMPARE(qobject_cast<QQuickItem *>(player)->width(), group->width() - 33);
            // The signal is named by string because the player is defined in QML and has no C++
            // type to refer to. Closing must report the end exactly once, and the player is
            // removed a little later, hence the wait.
            QSignalSpy terminated(player, SIGNAL(terminated()));
            QMetaObject::invokeMethod(player, "close");
            QCOMPARE(terminated.size(), 1);
            QTRY_VERIFY(!QmlTestHarness::findByName(group, QStringLiteral("banner_video_player")));
        }
        QObject *links = fixture("DeepLinkManager");
        // A news banner opens nothing itself: it hands the id to the deep link manager. For
        // opennews:12 that is "12", for all other rows it stays empty.
        QCOMPARE(links->property("newsId").toString(), news);
    }

    // Right to left the arrows keep their places and the right one shows the previous banner.
    void rightToLeftArrows()
    {
        // Set before the row is built, so the carousel is laid out right to left from the
        // beginning.
        fixture("ZivivodeManager")->property("lang").value<QObject *>()->setProperty("rtl", true);
        BannersReceiver *receiver = m_fixture->loadBanners(QJsonArray{
            NewsScreensFixture::banner(1, 3, 1, QString(), QString(), QStringLiteral("A")),
            NewsScreensFixture::banner(2, 3, 2, QString(), QString(), QStringLiteral("B")),
            NewsScreensFixture::banner(3, 3, 3, QString(), QString(), QStringLiteral("C"))}, {});
        QQuickItem *row = bannerRow(receiver);
        QQuickItem *group = item(row, QStringLiteral("advertising_banner_3"));
        hover(currentBanner(group));
        QQuickItem *right = item(group, QStringLiteral("advertising_banner_right"));
        QQuickItem *left = item(group, QStringLiteral("advertising_banner_left"));
        QTRY_VERIFY(right->isVisible());
        QVERIFY(right->mapToScene(QPointF()).x() > left->mapToScene(QPointF()).x());
        QObject *carousel = QmlTestHarness::findByName(group, QStringLiteral("advertising_banner_carousel"));
        QmlTestHarness::click(right);
        // The carousel starts at 0 and the previous banner wraps round to the last, 2. Three
        // banners are needed to tell this from a step forward, which would give 1.
        QTRY_COMPARE(carousel->property("currentIndex").toInt(), 2);
    }

    void rowMoves_data()
    {
        QTest::addColumn<bool>("rtl");
        QTest::newRow("ltr") << false;
        QTest::newRow("rtl") << true;
    }

    // Five groups in a row that shows about two: the page's next and previous move group by group
    // to the end and back, never past it; the arrows' conditions follow.
    void rowMoves()
    {
        QFETCH(bool, rtl);
        fixture("ZivivodeManager")->property("lang").value<QObject *>()->setProperty("rtl", rtl);
        QJsonArray banners;
        for (int group = 1; group <= 5; ++group)
            banners.append(NewsScreensFixture::banner(group, group, 1, QString(), QString(), QStringLiteral("G%1").arg(group)));
        QQuickItem *row = bannerRow(m_fixture->loadBanners(banners, {}));
        QVERIFY(row);
        QObject *list = QmlTestHarness::findByName(row, QStringLiteral("feature_banners_list"));
        // In a right-to-left layout the row advances to the left, so the two conditions swap
        // roles. The rest of the test uses forward and back and is the same for both directions.
        const char *forward = rtl ? "canMoveLeft" : "canMoveRight";
        const char *back = rtl ? "canMoveRight" : "canMoveLeft";
        QVERIFY(row->property(forward).toBool());
        QVERIFY(!row->property(back).toBool());
        QObject *move = QmlTestHarness::findByName(row, QStringLiteral("horizontal_list_move"));
        // Runs one move and waits for its animation to stop, since contentX read on the way would
        // be a value in between. A timeout leaves only the lambda, not the test, so the
        // comparisons after each step still matter.
        auto step = [&](const char *method) {
            QMetaObject::invokeMethod(row, method);
            QTRY_VERIFY_WITH_TIMEOUT(!move->property("running").toBool(), ZivivodeTest::EventTimeout);
        };
        // The starting position is read instead of taken as 0, because it need not be 0 when the
        // list runs right to left.
        const qreal start = list->property("contentX").toReal();
        int steps = 0;
        // The limit of 10 ends the loop if the condition never turns false. The check after it
        // then fails with the number of steps.
        while (row->property(forward).toBool() && steps < 10) {
            const qreal before = list->property("contentX").toReal();
            step("incrementItem");
            // Compared for difference only, as contentX grows in one direction and shrinks in the
            // other.
            QVERIFY(list->property("contentX").toReal() != before);
            ++steps;
        }
        // About two of the five groups are visible, which leaves around three to bring in. The
        // range of 2 to 4 allows for a partly visible group at the edge.
        QVERIFY2(steps >= 2 && steps <= 4, qPrintable(QString::number(steps)));
        const qreal end = list->property("contentX").toReal();
        // One more step at the end must leave the position as it is, even though nothing stops the
        // page from asking for it.
        step("incrementItem");
        QCOMPARE(list->property("contentX").toReal(), end);
        for (int i = 0; i < 10 && row->property(back).toBool(); ++i)
            step("decrementItem");
        QCOMPARE(list->property("contentX").toReal(), start);
    }

    // The game page's banner area: the row with the receiver's groups, a busy indicator while
    // it loads, nothing when the configuration hides banners. The page comes first; its row,
    // the largest part of it, is made afterwards, between frames.
    void gamePageBannerArea()
    {
        BannersReceiver *receiver = m_fixture->loadBanners(QJsonArray{
            NewsScreensFixture::banner(1, 3, 1, QString(), QString(), QStringLiteral("A"))}, {});
        fixture("ZivivodeManager")->setProperty("bannersReceiver", QVariant::fromValue<QObject *>(receiver));
        games()->setProperty("gamesModel", QVariant::fromValue(createQml(
            "import QtQuick 2.10\nListModel { Component.onCompleted: append({ id: 12, name: 'Tide Runner', gameIcon: '' }) }\n")));
        // The launcher's engine makes what is asked for asynchronously in slices between events.
        SliceIncubationController incubation;
        // The engine does not own the controller. It has to be set before the window is created,
        // or the row would not be made in slices.
        m_harness->engine()->setIncubationController(&incubation);
        auto *window = qobject_cast<QQuickWindow *>(m_harness->create(QStringLiteral("qrc:/qml/MainWindow/MainWindow.qml")));
        QVERIFY(window);
        QVERIFY(item(window, QStringLiteral("game_page_main_button")));
        // Looked for before any event is processed. The main button is already there and the row
        // is not, which shows that the page does not wait for its banners.
        QVERIFY(!item(window, QStringLiteral("horizontal_list_view")));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QmlTestHarness::waitForFrame(window);
        QQuickItem *area = item(window, QStringLiteral("game_page_banners"));
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = item(window, QStringLiteral("horizontal_list_view"))));
        QVERIFY(area && row->isVisible());
        const qreal h = area->height();
        // The row takes the largest of the heights 336, 269 and 226 that fits, or the whole area
        // if none does. An area of 300 gives a row of 269, and one of 200 a row of 200.
        QCOMPARE(row->height(), h >= 336 ? 336.0 : h >= 269 ? 269.0 : h >= 226 ? 226.0 : h);
        // Its banners come in later slices.
        QTRY_VERIFY(item(row, QStringLiteral("advertising_banner_3")));
        QQuickItem *busy = item(window, QStringLiteral("game_page_banners_busy"));
        QVERIFY(busy && !busy->isVisible());
        // The indicator shows while the banners load again, the row hidden meanwhile: read as the
        // visibility of either changes, the load being over by the time this thread looks, on a
        // busy machine.
        QList<QPair<bool, bool>> busyAndRow;
        // Its destruction at the end of the test cuts both connections. The lambda refers to local
        // variables, so the signals must not reach it after that.
        QObject context;
        // Reloading may destroy the row. The pointer then becomes null and the row counts as
        // hidden.
        const QPointer<QQuickItem> shownRow(row);
        const auto record = [&] { busyAndRow.append({busy->isVisible(), shownRow && shownRow->isVisible()}); };
        connect(busy, &QQuickItem::visibleChanged, &context, record);
        connect(row, &QQuickItem::visibleChanged, &context, record);
        // A change of language makes the receiver load again, which brings the busy state back
        // without building a new page.
        receiver->onLocaleChanged(QString());
        QTRY_VERIFY(busyAndRow.contains(qMakePair(true, false)));
    }

    // The carousel and the first page of all games' news; scrolling to the end reads the next
    // page once, with the strip at the bottom while it loads.
    void newsListAndPaging()
    {
        const QString next = m_fixture->demo().backend->url(newsPath(QStringLiteral("news?page=2"))).toString();
        // One handler serves both pages, because they share a path and differ only in the query. A
        // request without a page gets the first three news and the link to the second.
        m_fixture->demo().backend->handle("GET", newsPath(QStringLiteral("news")), [next](const ZivivodeTest::FakeRequest &request) {
            if (!request.queryItems().hasQueryItem(QStringLiteral("page")))
                return FakeReply::json(newsPage({1, 2, 3}, next));
            FakeReply reply = FakeReply::json(newsPage({4, 5}));
            // The delay keeps the second page pending long enough to see the strip and to scroll
            // to the end again during the load.
            reply.delayMs = 1500;
            return reply;
        });
        QQuickItem *screen = newsScreen();
        QVERIFY(screen);
        QCOMPARE(m_fixture->newsModel()->rowCount(), 3);
        QVERIFY(shown(screen, QStringLiteral("banner_news")));
        // The two banner news are the demo backend's own; this test replaces only the list.
        QCOMPARE(QmlTestHarness::findByName(screen, QStringLiteral("banner_news_view"))->property("count").toInt(), 2);
        QVERIFY(shown(screen, QStringLiteral("banner_news_dots")));
        QVERIFY(!shown(screen, QStringLiteral("news_error")));
        QCOMPARE(text(item(screen, QStringLiteral("news_item_0")), QStringLiteral("news_item_title")), QStringLiteral("News 1"));
        QCOMPARE(text(item(screen, QStringLiteral("news_item_0")), QStringLiteral("news_item_text")), QStringLiteral("<i>Short</i> 1"));
        // The tags must appear as they were sent. With any richer format the same text would be
        // shown in italics.
        QCOMPARE(QmlTestHarness::findByName(item(screen, QStringLiteral("news_item_0")), QStringLiteral("news_item_text"))
                     ->property("textFormat").toInt(), int(Qt::PlainText));
        QVERIFY(!text(item(screen, QStringLiteral("news_item_0")), QStringLiteral("news_item_date")).isEmpty());

        // Forgets the request for the first page, so that the count below covers only what
        // scrolling caused.
        m_fixture->demo().backend->clearRequests();
        QObject *scroll = QmlTestHarness::findByName(screen, QStringLiteral("news_scroll"));
        // The largest contentY the view can reach. It must be above zero, otherwise the news fit
        // on the screen and there is no end to scroll to.
        const qreal end = scroll->property("contentHeight").toReal() - scroll->property("height").toReal();
        QVERIFY(end > 0);
        scroll->setProperty("contentY", end);
        QTRY_VERIFY(shown(screen, QStringLiteral("news_loading_strip")));
        // Scrolling to the end again while the page loads asks for nothing more.
        scroll->setProperty("contentY", end - 5);
        scroll->setProperty("contentY", end);
        QVERIFY(m_fixture->waitNewsIdle());
        QCOMPARE(m_fixture->newsModel()->rowCount(), 5);
        // One request for three arrivals at the end: a page that is already loading is not asked
        // for again.
        QCOMPARE(m_fixture->demo().backend->requests("GET", newsPath(QStringLiteral("news"))).size(), 1);
        QTRY_VERIFY(item(screen, QStringLiteral("news_item_4")));
        QTRY_VERIFY(!shown(screen, QStringLiteral("news_loading_strip")));
    }

    // Which message appears depends on whether the banner news arrived. With them on screen, only
    // the list is reported as missing.
    void newsErrors_data()
    {
        QTest::addColumn<bool>("bannersFail");
        QTest::addColumn<QString>("error");
        QTest::newRow("nothing loads") << true << "Cannot load the news article — please try again later.";
        QTest::newRow("only the list fails") << false << "Cannot load the list of news articles — please try again later.";
    }

    void newsErrors()
    {
        QFETCH(bool, bannersFail);
        QFETCH(QString, error);
        m_fixture->demo().backend->expect("GET", newsPath(QStringLiteral("news")), FakeReply::withStatus(500));
        if (bannersFail)
            m_fixture->demo().backend->expect("GET", newsPath(QStringLiteral("banner_news")), FakeReply::withStatus(500));
        QQuickItem *screen = newsScreen();
        QVERIFY(screen);
        QTRY_VERIFY(shown(screen, QStringLiteral("news_error")));
        QCOMPARE(text(screen, QStringLiteral("news_error")), error);
        // Banner news that did load stay visible beside the error about the list.
        QCOMPARE(shown(screen, QStringLiteral("banner_news")), !bannersFail);
    }

    // The three ways a user comes back to news that failed. Each must start a new load by itself.
    void failedLoadRetried_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("the tab again") << "tab";
        QTest::newRow("an entry picked") << "entry";
        QTest::newRow("the game's news") << "game";
    }

    // The list fails while the banner news load. Once the screen or a game on it is shown again,
    // the news load again, and this time they come.
    void failedLoadRetried()
    {
        QFETCH(QString, how);
        const QString listPath = newsPath(QStringLiteral("news"));
        m_fixture->demo().backend->expect("GET", listPath, FakeReply::withStatus(500));
        // The current game gets a receiver and models of its own, apart from those of all games.
        // Both then fail on the same list path, so each way of returning has a failed load to
        // repeat.
        NewsReceiver *gameReceiver = m_fixture->newsReceiver(NewsScreensFixture::GameId);
        game()->setProperty("newsReceiver", QVariant::fromValue<QObject *>(gameReceiver));
        game()->setProperty("newsModel", QVariant::fromValue<QObject *>(m_fixture->newsModel(NewsScreensFixture::GameId)));
        game()->setProperty("bannersNewsModel", QVariant::fromValue<QObject *>(m_fixture->bannersNewsModel(NewsScreensFixture::GameId)));
        gameReceiver->loadAllNews();
        QQuickItem *screen = newsScreen();
        QVERIFY(screen);
        QVERIFY(m_fixture->newsReceiver()->loadFailed() && gameReceiver->loadFailed());
        QCOMPARE(text(screen, QStringLiteral("news_error")), QStringLiteral("Cannot load the list of news articles — please try again later."));

        // From here on the list is served, with two entries. Clearing the requests lets the test
        // count the retry alone.
        m_fixture->demo().backend->expect("GET", listPath, FakeReply::json(newsPage({1, 2})));
        m_fixture->demo().backend->clearRequests();
        if (how == QLatin1String("tab")) {
            // The screen is built directly and not by newsScreen, which would start a load itself
            // and so hide whether the screen does.
            delete screen;
            screen = qobject_cast<QQuickItem *>(m_harness->create(NewsScreenUrl, {{QStringLiteral("mainWindow"), QVariant::fromValue(m_mainWindow)}}));
            QVERIFY(screen);
        } else if (how == QLatin1String("entry")) {
            QVERIFY(QMetaObject::invokeMethod(screen, "newGameSelected"));
        } else {
            // The screen stays and turns to the current game's news, whose failed load is then the
            // one to be repeated.
            m_mainWindow->setProperty("allNewsSelected", false);
        }
        QVERIFY(m_fixture->waitNewsIdle());
        NewsReceiver *receiver = how == QLatin1String("game") ? gameReceiver : m_fixture->newsReceiver();
        QVERIFY(!receiver->loadFailed());
        // Only the receiver whose news are shown may load again. A second request would mean that
        // the other one was retried as well.
        QCOMPARE(m_fixture->demo().backend->requests("GET", listPath).size(), 1);
        QTRY_VERIFY(item(screen, QStringLiteral("news_item_1")));
        QVERIFY(!shown(screen, QStringLiteral("news_error")));
    }

    // A news item opens over the list with the picker set up from the screen; its title stays
    // plain text; back returns to the list and the picker is aborted.
    void oneNewsFromTheList()
    {
        QQuickItem *screen = newsScreen();
        FixtureCalls tracker(fixture("EventsTracker"));
        QmlTestHarness::click(item(item(screen, QStringLiteral("news_item_1")), QStringLiteral("news_item_title")));
        // The second entry of the demo backend's list has id 12, which the event, the screen and
        // the picker must all carry.
        QCOMPARE(tracker.args(0), (QVariantList{QStringLiteral("OpenOneNews"), QVariantMap{{QStringLiteral("id"), QStringLiteral("12")}}}));
        QCOMPARE(screen->property("newsID").toString(), QStringLiteral("12"));
        QTRY_VERIFY(screen->property("oneNewsShown").toBool());
        QVERIFY(!shown(screen, QStringLiteral("news_scroll")));
        // The order matters: the picker has its URLs manager before it is asked to load. The log
        // was emptied in init, so these two are all the calls so far.
        QCOMPARE(FixtureNewsPicker::log, QStringList({QStringLiteral("setUrlsManager"), QStringLiteral("loadOneNews 12 en model")}));
        auto *picker = FixtureNewsPicker::instances.last();
        QCOMPARE(picker->newsModel(), m_fixture->newsModel());
        QVERIFY(shown(screen, QStringLiteral("one_news_busy")));
        picker->deliver({{QStringLiteral("id"), 12}, {QStringLiteral("title"), QStringLiteral("<b>Bold</b> & more")},
                         {QStringLiteral("date"), QDateTime::currentDateTime()}, {QStringLiteral("text_long"), QStringLiteral("<p>Body</p>")}});
        QCOMPARE(text(screen, QStringLiteral("one_news_title")), QStringLiteral("<b>Bold</b> & more"));
        QCOMPARE(QmlTestHarness::findByName(screen, QStringLiteral("one_news_title"))->property("textFormat").toInt(), int(Qt::PlainText));
        QVERIFY(!shown(screen, QStringLiteral("one_news_busy")));

        // Cleared so that the first recorded event below is the one sent by going back.
        tracker.spy.clear();
        QmlTestHarness::click(item(item(screen, QStringLiteral("one_news_back")), QStringLiteral("one_news_back_area")));
        QTRY_VERIFY(!screen->property("oneNewsShown").toBool());
        QCOMPARE(tracker.args(0), (QVariantList{QStringLiteral("News screen")}));
        // Leaving the article stops its load, and the id is reset, so the same news can be opened
        // again.
        QCOMPARE(FixtureNewsPicker::log.last(), QStringLiteral("abort"));
        QCOMPARE(screen->property("newsID").toString(), QString());
        QVERIFY(shown(screen, QStringLiteral("news_scroll")));
    }

    // A news id given at creation opens at once, from the all-games model; a failed load says so.
    void oneNewsFromALink()
    {
        QQuickItem *screen = newsScreen({{QStringLiteral("newsID"), QStringLiteral("14")}});
        // Checked without further waiting, unlike a click in the list: a screen created with an id
        // starts on the article.
        QVERIFY(screen->property("oneNewsShown").toBool());
        QCOMPARE(FixtureNewsPicker::log.last(), QStringLiteral("loadOneNews 14 en model"));
        QCOMPARE(FixtureNewsPicker::instances.last()->newsModel(), m_fixture->newsModel());
        FixtureNewsPicker::instances.last()->fail(QStringLiteral("News not found"));
        QTRY_VERIFY(shown(screen, QStringLiteral("one_news_error")));
        QVERIFY(!shown(screen, QStringLiteral("one_news_busy")));
    }

    // Without the browser library the article's place says so; title, date and back link stay.
    void oneNewsWithoutTheBrowser()
    {
        // Set before the screen is created, since the article's place is decided when it is built.
        fixture("ZivivodeManager")->setProperty("browserMissing", true);
        QQuickItem *screen = newsScreen({{QStringLiteral("newsID"), QStringLiteral("11")}});
        FixtureNewsPicker::instances.last()->deliver({{QStringLiteral("id"), 11}, {QStringLiteral("title"), QStringLiteral("T")},
                                                      {QStringLiteral("text_long"), QStringLiteral("<p>Body</p>")}});
        QCOMPARE(text(screen, QStringLiteral("one_news_title")), QStringLiteral("T"));
        // The browser view must not exist at all, hidden or not, since its library is taken to be
        // missing.
        QVERIFY(!QmlTestHarness::findByName(screen, QStringLiteral("one_news_view")));
        QTRY_VERIFY(shown(screen, QStringLiteral("no_browser_message")));
        QVERIFY(shown(screen, QStringLiteral("one_news_back")));
        QVERIFY(!shown(screen, QStringLiteral("one_news_busy")));
    }

    // The action decides what opens: a news id goes to the screen, a web link to the browser, and
    // a file address nowhere.
    void bannerNewsClicks_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("browser");
        QTest::addColumn<QString>("opened");
        QTest::newRow("news") << "opennews:13" << "" << "13";
        QTest::newRow("link") << "openurl:https://127.0.0.1/event" << "https://127.0.0.1/event" << "";
        QTest::newRow("local file") << "openurl:file:///etc/passwd" << "" << "";
    }

    void bannerNewsClicks()
    {
        QFETCH(QString, action);
        QFETCH(QString, browser);
        QFETCH(QString, opened);
        // A single banner is served with id 21, while the news action names 13. The event must
        // carry the banner's id and the screen the action's, so the two cannot be mixed up
        // unnoticed.
        m_fixture->demo().backend->expect("GET", newsPath(QStringLiteral("banner_news")), FakeReply::json(QJsonDocument(QJsonObject{
            {QStringLiteral("banner_news"), QJsonArray{QJsonObject{{QStringLiteral("id"), 21}, {QStringLiteral("title"), QStringLiteral("Event")},
                                                                   {QStringLiteral("date"), 1765000000}, {QStringLiteral("action"), action}}}}}).toJson()));
        QQuickItem *screen = newsScreen();
        FixtureCalls tracker(fixture("EventsTracker"));
        QmlTestHarness::click(item(screen, QStringLiteral("banner_news_item_0")));
        QCOMPARE(tracker.args(0), (QVariantList{QStringLiteral("OpenNewsBanner"), QVariantMap{{QStringLiteral("id"), QStringLiteral("21")}}}));
        QCOMPARE(m_browser.urls, browser.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(browser)});
        QCOMPARE(screen->property("newsID").toString(), opened);
    }

    // The news page in the browser view reads no local file, and a link opens in the browser
    // while the page stays.
    void oneNewsPage()
    {
        QQuickItem *screen = newsScreen({{QStringLiteral("newsID"), QStringLiteral("11")}});
        // The page tries to read a local file and writes the outcome into its title, because the
        // title can be read from outside through the view's property.
        const QString script = QStringLiteral(
            "<a id='out' target='_blank' href='https://127.0.0.1/more'>more</a>"
            "<script>var x = new XMLHttpRequest(); x.onload = function() { document.title = 'read' };"
            " x.onerror = function() { document.title = 'blocked' }; x.open('GET', 'file:///etc/hostname'); x.send();</script>");
        FixtureNewsPicker::instances.last()->deliver({{QStringLiteral("id"), 11}, {QStringLiteral("title"), QStringLiteral("T")},
                                                      {QStringLiteral("text_long"), script}});
        QObject *view = QmlTestHarness::findByName(screen, QStringLiteral("one_news_view"));
        QVERIFY(view);
        // The view has finished loading before the request inside the page is answered. An empty
        // title or "Document" therefore counts as undecided, and the wait goes on until the script
        // has set its own.
        QTRY_VERIFY_WITH_TIMEOUT(!view->property("loading").toBool() && !view->property("title").toString().isEmpty()
                                 && view->property("title").toString() != QLatin1String("Document"), ZivivodeTest::EventTimeout);
        QCOMPARE(view->property("title").toString(), QStringLiteral("blocked"));
        const QUrl before = view->property("url").toUrl();
        // The link asks for a new window, so it is handed to the browser. The view's own address
        // must be the same as before.
        QMetaObject::invokeMethod(view, "runJavaScript", Q_ARG(QString, QStringLiteral("document.getElementById('out').click()")));
        QTRY_COMPARE_WITH_TIMEOUT(m_browser.urls, QList<QUrl>{QUrl(QStringLiteral("https://127.0.0.1/more"))}, ZivivodeTest::EventTimeout);
        QCOMPARE(view->property("url").toUrl(), before);
        QMetaObject::invokeMethod(view, "runJavaScript", Q_ARG(QString, QStringLiteral("window.location = 'file:///etc/hostname'")));
        // A refused navigation gives no signal to wait for, so the test allows half a second in
        // which the address could have changed.
        QTest::qWait(500);
        QCOMPARE(view->property("url").toUrl(), before);
        // The page's own console reports the refused file access; nothing else is said.
        const QStringList messages = QmlWarningLog::instance()->take();
        // The messages have been taken out of the log, so the check in cleanup finds it empty.
        // Anything that does not name the refused file still fails here.
        for (const QString &message : messages)
            QVERIFY2(message.contains(QLatin1String("file:///etc/hostname")), qPrintable(message));
    }
};

// The class is declared in a source file and not in a header, so the code moc generates for it has
// to be included here, after the class.
QTEST_MAIN(TestNewsScreens)
#include "tst_newsscreens.moc"
