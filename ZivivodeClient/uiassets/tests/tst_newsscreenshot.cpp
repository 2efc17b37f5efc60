/*
 * Feeds canned backend replies through the receivers into the news and banner models, hands these
 * to the QML fixtures as properties, then leads one main window through three screens and saves a
 * picture of each. The order matters: what the QML binds to is set before the window is created,
 * and the window goes from the banner row to the news list and then to a single item. Harness and
 * news fixture are built anew for each data row. The code here compares no pictures; a row fails
 * on a missing item, a timeout or a logged QML warning.
 */
#include "fixturetypes.h"
#include "newsscreensfixture.h"
#include "qmltestharness.h"
#include "qmlwarninglog.h"
#include "xvfbserver.h"

#include "news/bannersnewsmodel.h"
#include "news/bannersreceiver.h"
#include "news/newsmodel.h"
#include "news/newsreceiver.h"

#include "demoproject.h"
#include "fakebackend.h"
#include "gamesfixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using ZivivodeTest::FakeReply;

// The main window's news screen, one news item and the game page's banner row with a sale badge
// on a private X server, left to right and right to left, on the real receivers and models. The
// pictures stay in SCREENSHOT_DIR, named with "-software" under the software scene graph.
class TestNewsScreenshot : public QObject
{
    Q_OBJECT

private:
    // Both objects are made in init() and deleted in cleanup(), so each row starts with new ones.
    QmlTestHarness *m_harness = nullptr;
    NewsScreensFixture *m_fixture = nullptr;

    // An unset variable reads as an empty string and counts as not software.
    static bool software() { return qEnvironmentVariable("QT_QUICK_BACKEND") == QLatin1String("software"); }

    // The directory has to be a string literal set by the build, since QStringLiteral takes no
    // runtime value.
    static void shoot(QQuickWindow *window, const QString &name)
    {
        QmlTestHarness::saveScreenshot(window, QStringLiteral(SCREENSHOT_DIR), name);
    }

    QObject *fixture(const char *name) const { return m_harness->fixture(QLatin1String(name)); }
    QObject *games() const { return fixture("ZivivodeManager")->property("gamesController").value<QObject *>(); }

    // The URL places the inline source under qrc:/fixtures/, against which QML resolves relative
    // paths and types of the same directory; init() uses FixtureGame with no import of its own.
    QObject *createQml(const QByteArray &qml)
    {
        return m_harness->createFromData(qml, QStringLiteral("qrc:/fixtures/Inline.qml"));
    }

    // Two games, the first current; the main window on the game page.
    QQuickWindow *mainWindow(bool rtl)
    {
        // Direction, renderer and game list are all set before the window is created, so its first
        // bindings already see them.
        fixture("ZivivodeManager")->property("lang").value<QObject *>()->setProperty("rtl", rtl);
        m_harness->engine()->rootContext()->setContextProperty(QStringLiteral("softwareRenderEnabled"), software());
        fixture("vApp")->property("configManager").value<QObject *>()->setProperty("newsHidden", false);
        // These ids belong to games and have nothing to do with the news ids 11 to 13 in
        // screens().
        games()->setProperty("gamesModel", QVariant::fromValue(createQml(
            "import QtQuick 2.10\nListModel { Component.onCompleted: {\n"
            "append({ id: 12, name: 'Tide Runner', gameIcon: '' })\n"
            "append({ id: 13, name: 'Pocket Orbit', gameIcon: '' }) } }\n")));
        auto *window = qobject_cast<QQuickWindow *>(m_harness->create(QStringLiteral("qrc:/qml/MainWindow/MainWindow.qml")));
        // QVERIFY cannot be used in a function that returns a value, so a failed creation, a root
        // that is no window and a window not exposed in time all come back as null for the caller
        // to check.
        if (window) {
            window->show();
            if (!QTest::qWaitForWindowExposed(window))
                return nullptr;
        }
        return window;
    }

    QJsonObject news(int id, const QString &title, const QString &picture)
    {
        // Dates are fixed and one day apart by id, so they do not change between runs: id 11 gives
        // 1765950400 and id 12 gives 1766036800. The sum is an int, which holds for ids up to
        // 4426.
        return QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("game_id"), 0}, {QStringLiteral("date"), 1765000000 + id * 86400},
                           {QStringLiteral("title"), title},
                           {QStringLiteral("text_short"), QStringLiteral("%1: the patch notes, the new event calendar and what the "
                                                                         "community asked for in the last weeks.").arg(title)},
                           {QStringLiteral("image"), m_fixture->pictureUrl(picture)}};
    }

private slots:
    void init()
    {
        // Empties the log so that this row does not answer for earlier warnings.
        QmlWarningLog::instance()->take();
        m_fixture = new NewsScreensFixture;
        m_harness = new QmlTestHarness;
        const QStringList colours{QStringLiteral("#2f6f9f"), QStringLiteral("#8f4f2f"), QStringLiteral("#3f7f4f"), QStringLiteral("#6f3f8f")};
        // The index becomes the file name, so the first colour is served as /img/0.png. The
        // banners use all four pictures, the news items the first three.
        for (int i = 0; i < colours.size(); ++i)
            m_fixture->servePicture(QStringLiteral("/img/%1.png").arg(i), colours.at(i));
        QObject *game = createQml("import QtQml 2.2\nFixtureGame {}\n");
        // The id comes from the fixture's constant, so the current game and the fixture agree on
        // it.
        game->setProperty("id", NewsScreensFixture::GameId);
        games()->setProperty("currentGame", QVariant::fromValue(game));
    }

    void cleanup()
    {
        // The harness goes first, because its QML objects still refer to receivers and models
        // obtained from the news fixture.
        delete m_harness;
        m_harness = nullptr;
        delete m_fixture;
        m_fixture = nullptr;
        // Read after both deletions, so warnings raised during teardown count too. It has to stay
        // last: a failed QCOMPARE returns at once and would skip whatever followed.
        QCOMPARE(QmlWarningLog::instance()->take(), QStringList());
    }

    void screens_data()
    {
        QTest::addColumn<bool>("rtl");
        QTest::newRow("ltr") << false;
        QTest::newRow("rtl") << true;
    }

    void screens()
    {
        QFETCH(bool, rtl);
        const QString direction = rtl ? QStringLiteral("-rtl") : QString();
        const QString project = QStringLiteral("/projects/%1/").arg(QLatin1String(ZivivodeTest::DemoProject::ProjectId));

        // The banner row: an item on sale for a day, the game's package, a video and an article.
        BannersReceiver *banners = m_fixture->loadBanners(QJsonArray{
            NewsScreensFixture::banner(1, 3, 1, QStringLiteral("item"), QString(), QStringLiteral("Star pack"), 40,
                                       QStringLiteral("medium"), m_fixture->pictureUrl(QStringLiteral("/img/0.png"))),
            NewsScreensFixture::banner(2, 3, 2, QStringLiteral("game"), QString(), QStringLiteral("Deluxe edition"), 9,
                                       QStringLiteral("medium"), m_fixture->pictureUrl(QStringLiteral("/img/1.png"))),
            NewsScreensFixture::banner(3, 4, 2, QStringLiteral("video"), QStringLiteral("openurl:https://youtu.be/Ab3_x-Y"),
                                       QStringLiteral("Season trailer"), 0, QStringLiteral("rectangular"),
                                       m_fixture->pictureUrl(QStringLiteral("/img/2.png"))),
            NewsScreensFixture::banner(4, 5, 1, QStringLiteral("article"), QStringLiteral("openurl:https://127.0.0.1/site"),
                                       QStringLiteral("Community site with a long title that does not fit"), 0,
                                       QStringLiteral("medium"), m_fixture->pictureUrl(QStringLiteral("/img/3.png"))),
        }, {NewsScreensFixture::virtualItem(40, QStringLiteral("star"), QStringLiteral("3.99"), QStringLiteral("4.99"), 20,
                                            QDateTime::currentDateTimeUtc().addSecs(86400 + 3 * 3600 + 120))});
        // The offer above ends 86400 + 3 * 3600 + 120 = 97320 seconds after the current time, so
        // it is still running whenever the test is.
        fixture("ZivivodeManager")->setProperty("bannersReceiver", QVariant::fromValue<QObject *>(banners));

        // All games' news with pictures, and the demo's banner news.
        m_fixture->demo().backend->expect("GET", project + QStringLiteral("news"), FakeReply::json(QJsonDocument(QJsonObject{
            {QStringLiteral("news"), QJsonArray{news(11, QStringLiteral("Winter season"), QStringLiteral("/img/0.png")),
                                                news(12, QStringLiteral("Pocket Orbit 1.2"), QStringLiteral("/img/1.png")),
                                                news(13, QStringLiteral("Lantern Keep event"), QStringLiteral("/img/2.png"))}}}).toJson()));
        NewsReceiver *receiver = m_fixture->newsReceiver();
        // The reply has to be registered before this request goes out, and the models are passed
        // on only once loading has ended.
        receiver->loadAllNews();
        QVERIFY(m_fixture->waitNewsIdle());
        // The controller and the current game get the same three objects, so a binding through
        // either one finds the same data.
        for (QObject *owner : {games(), games()->property("currentGame").value<QObject *>()}) {
            owner->setProperty("newsReceiver", QVariant::fromValue<QObject *>(receiver));
            owner->setProperty("newsModel", QVariant::fromValue<QObject *>(m_fixture->newsModel()));
            owner->setProperty("bannersNewsModel", QVariant::fromValue<QObject *>(m_fixture->bannersNewsModel()));
        }

        QQuickWindow *window = mainWindow(rtl);
        QVERIFY(window);
        window->setProperty("gameWindowState", QStringLiteral("play"));
        // The banner items come into being some time after the window is shown, so the picture
        // waits for the first of them.
        QTRY_VERIFY(QmlTestHarness::findByName(window, QStringLiteral("advertising_banner_item_0")));
        shoot(window, QStringLiteral("GamePage-banners") + direction);

        QVERIFY(QMetaObject::invokeMethod(window, "newsClicked"));
        QTRY_COMPARE(window->property("screenName").toString(), QStringLiteral("newsScreen"));
        QObject *screen = QmlTestHarness::findByName(window, QStringLiteral("newsScreen"));
        QVERIFY(screen);
        shoot(window, QStringLiteral("NewsScreen") + direction);

        // The id travels as a string inside a QVariant, the type QML gives untyped parameters. The
        // result is not checked here; a call that did not get through shows up as a timeout on the
        // next line.
        QMetaObject::invokeMethod(screen, "newsItemClicked", Q_ARG(QVariant, QStringLiteral("12")));
        QTRY_VERIFY(!FixtureNewsPicker::instances.isEmpty());
        // The test answers for the picker itself. The list entry carried only text_short; the long
        // text of item 12 arrives with this delivery.
        FixtureNewsPicker::instances.last()->deliver({
            {QStringLiteral("id"), 12}, {QStringLiteral("title"), QStringLiteral("Pocket Orbit 1.2: the patch notes")},
            {QStringLiteral("date"), QDateTime::fromSecsSinceEpoch(1765000000)},
            {QStringLiteral("text_long"), QStringLiteral(
                "<h2>What is new</h2><p>The full story of Pocket Orbit 1.2, with a list:</p>"
                "<ul><li>New orbit editor</li><li>Faster loading</li><li>Fixed the <a href='https://127.0.0.1/x' target='_blank'>"
                "known issues</a></li></ul><p>See you in orbit.</p>")}});
        QObject *view = QmlTestHarness::findByName(window, QStringLiteral("one_news_view"));
        QVERIFY(view);
        // Waits for both conditions, so that the picture is not taken of a view that has finished
        // loading but has no laid-out content yet.
        QTRY_VERIFY_WITH_TIMEOUT(!view->property("loading").toBool() && view->property("height").toReal() > 10, ZivivodeTest::EventTimeout);
        shoot(window, QStringLiteral("OneNewsScreen") + direction);
    }
};

// Used in place of QTEST_MAIN, because the X server has to be there before the test opens its
// window.
int main(int argc, char **argv)
{
    return execTestOnXvfb<TestNewsScreenshot>(argc, argv);
}

#include "tst_newsscreenshot.moc"
