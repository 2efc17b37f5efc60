// What the game page's banner row and the news screen's banner carousel draw while nobody touches
// them, on a private X server with the Qt Quick back end the launcher picks there (the software
// one: the server's OpenGL is Mesa's rasteriser), on the real receivers and models: a carousel
// changes its banner only while it is seen; where the window is drawn on the processor each change
// is one step drawn in one frame, with no picture loaded, and elsewhere the change slides (a
// picture of the slide is kept); a sale countdown wakes and draws only when the time it shows changes.

#include "carouselchanges.h"
#include "fixturetypes.h"
#include "framecounter.h"
#include "launcherbackend.h"
#include "newsscreensfixture.h"
#include "qmltestharness.h"
#include "qmlwarninglog.h"

#include "news/bannersnewsmodel.h"
#include "news/bannersreceiver.h"
#include "news/newsreceiver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <cmath>
#include <memory>
#include <vector>

namespace {

const QString ListUrl = QStringLiteral("qrc:/qml/MainWindow/AdBanners/HorisontalListView.qml");
const QString NewsCarouselUrl = QStringLiteral("qrc:/qml/MainWindow/NewsWindow/BannerNewsComponent.qml");

// Stands in for the main window.
const QByteArray MainWindowQml =
    "import QtQuick 2.10\n"
    "import QtQuick.Window 2.13\n"
    "import \"qrc:/qml/MainWindow/GamePageState.js\" as State\n"
    "Window {\n"
    "    width: 1000; height: 625\n"
    "    function openStoreWindow(game, sku) {}\n"
    "    function openStoreScreen() {}\n"
    "    function getUrlQueryItem(url, item) { return State.urlQueryItem(url, item) }\n"
    "}\n";

// Counts the frames a window draws (on its render thread) since it was made.
class TimedFrameCounter
{
public:
    explicit TimedFrameCounter(QQuickWindow *window)
        : m_counter(window)
    {
        m_clock.start();
    }
    int frames() const { return m_counter.frames(); }
    QString report() const { return QStringLiteral("%1 frames in %2 ms").arg(frames()).arg(m_clock.elapsed()); }

private:
    FrameCounter m_counter;
    QElapsedTimer m_clock;
};

// Counts the times the pictures (Image items) under an item change their source.
class PictureChanges
{
public:
    explicit PictureChanges(QQuickItem *root) { collect(root); }
    int count() const
    {
        int changes = 0;
        for (const auto &spy : m_spies)
            changes += spy->count();
        return changes;
    }

private:
    void collect(QQuickItem *item)
    {
        if (item->inherits("QQuickImageBase"))
            m_spies.push_back(std::make_unique<QSignalSpy>(item, SIGNAL(sourceChanged(QUrl))));
        for (QQuickItem *child : item->childItems())
            collect(child);
    }

    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
};

} // namespace

class TestBannerFrames : public QObject
{
    Q_OBJECT

private:
    QmlTestHarness *m_harness = nullptr;
    NewsScreensFixture *m_fixture = nullptr;
    QObject *m_mainWindow = nullptr;

    QObject *fixture(const char *name) const { return m_harness->fixture(QLatin1String(name)); }
    QObject *game() const
    {
        return fixture("ZivivodeManager")->property("gamesController").value<QObject *>()->property("currentGame").value<QObject *>();
    }

    QObject *createQml(const QByteArray &qml) { return m_harness->createFromData(qml, QStringLiteral("qrc:/fixtures/Inline.qml")); }

    // The row over the given groups, 760 x 269, in the host window, drawn and settled.
    QQuickItem *bannerRow(BannersReceiver *receiver)
    {
        const QVariantMap style = fixture("UIStyleManager")->property("style").toMap();
        auto *row = qobject_cast<QQuickItem *>(m_harness->create(ListUrl, {
            {QStringLiteral("model"), QVariant::fromValue<QObject *>(receiver->model())},
            {QStringLiteral("mainWindow"), QVariant::fromValue(m_mainWindow)},
            {QStringLiteral("style"), style.value(QStringLiteral("default_game_page")).toMap().value(QStringLiteral("banner_component"))}}));
        if (row) {
            row->setSize(QSizeF(760, 269));
            QmlTestHarness::waitUntilSettled(row->window());
        }
        return row;
    }

    static QObject *find(QObject *root, const char *name) { return QmlTestHarness::findByName(root, QLatin1String(name)); }

private slots:
    void init()
    {
        QmlWarningLog::instance()->take();
        m_fixture = new NewsScreensFixture;
        m_harness = new QmlTestHarness;
        QObject *current = createQml("import QtQml 2.2\nFixtureGame {}\n");
        current->setProperty("id", NewsScreensFixture::GameId);
        fixture("ZivivodeManager")->property("gamesController").value<QObject *>()->setProperty("currentGame", QVariant::fromValue(current));
        m_mainWindow = createQml(MainWindowQml);
        // Drawn as the launcher would draw it here.
        auto *window = qobject_cast<QQuickWindow *>(m_mainWindow);
        QVERIFY(window);
        QCOMPARE(window->rendererInterface()->graphicsApi(), launcherGraphicsApi());
    }

    void cleanup()
    {
        FixtureSceneRenderer::setSoftware(true);
        delete m_harness;
        m_harness = nullptr;
        delete m_fixture;
        m_fixture = nullptr;
        QCOMPARE(QmlWarningLog::instance()->take(), QStringList());
    }

    // Two wide groups of one banner fill the row; the third, of three banners, lies beyond its
    // right edge. Its switching time does not run, so nothing wakes for it; brought into view, it
    // changes its banner each time, straight from one banner to the next, in one frame.
    void groupSwitchesOnlyInView()
    {
        const QString wide = QStringLiteral("rectangular");
        BannersReceiver *receiver = m_fixture->loadBanners(QJsonArray{
            NewsScreensFixture::banner(1, 3, 1, QString(), QStringLiteral("opennews:1"), QStringLiteral("One"), 0, wide),
            NewsScreensFixture::banner(2, 4, 1, QString(), QStringLiteral("opennews:2"), QStringLiteral("Two"), 0, wide),
            NewsScreensFixture::banner(3, 5, 1, QString(), QStringLiteral("opennews:3"), QStringLiteral("First")),
            NewsScreensFixture::banner(4, 5, 2, QString(), QStringLiteral("opennews:4"), QStringLiteral("Second")),
            NewsScreensFixture::banner(5, 5, 3, QString(), QStringLiteral("opennews:5"), QStringLiteral("Third"))}, {});
        QQuickItem *row = bannerRow(receiver);
        QVERIFY(row);
        QObject *group = find(row, "advertising_banner_5");
        QVERIFY(group);
        QVERIFY(!group->property("inView").toBool());
        QObject *timer = find(group, "advertising_banner_timer");
        QObject *carousel = find(group, "advertising_banner_carousel");
        // Its first picture has settled: the switching would start now if it could be seen.
        QTRY_VERIFY(group->property("_autoSwitchArmed").toBool());
        QVERIFY(!timer->property("running").toBool());
        QCOMPARE(carousel->property("currentIndex").toInt(), 0);

        // Its left part comes into view.
        auto *list = qobject_cast<QQuickItem *>(find(row, "feature_banners_list"));
        QVERIFY(list);
        list->setProperty("contentX", qobject_cast<QQuickItem *>(group)->x() - list->width() + 100);
        group = find(row, "advertising_banner_5");
        QVERIFY(group);
        QTRY_VERIFY(group->property("inView").toBool());
        QTRY_VERIFY(find(group, "advertising_banner_timer")->property("running").toBool());
        carousel = find(group, "advertising_banner_carousel");
        QmlTestHarness::waitForFrame(row->window());
        PictureChanges pictures(qobject_cast<QQuickItem *>(group));
        CarouselChanges watch(carousel);
        QVERIFY(watch.waitForChanges(2));
        QCOMPARE(carousel->property("currentIndex").toInt(), 2);
        QVERIFY2(watch.waitUntilDrawn(), qPrintable(watch.report()));
        qInfo().noquote() << watch.report();
        QVERIFY2(watch.atOnce(), qPrintable(watch.report()));
        // The page dots show and hide the pictures they hold.
        QCOMPARE(pictures.count(), 0);
    }

    void newsCarouselSwitchesOnlyWhenShown_data()
    {
        QTest::addColumn<bool>("software");
        QTest::newRow("drawn on the processor") << true;
        QTest::newRow("drawn by a graphics chip") << false;
    }

    // The news screen's banner carousel, hidden (scrolled away or covered by an article), stops its
    // switching time: no change, nothing wakes for it. Shown again, it changes as the game page's
    // banners do: where the processor draws, in one step and one frame with no picture loaded;
    // elsewhere it slides.
    void newsCarouselSwitchesOnlyWhenShown()
    {
        QFETCH(bool, software);
        FixtureSceneRenderer::setSoftware(software);
        NewsReceiver *receiver = m_fixture->newsReceiver();
        receiver->loadAllNews();
        QVERIFY(m_fixture->waitNewsIdle());
        const QVariantMap style = fixture("UIStyleManager")->property("style").toMap();
        auto *block = qobject_cast<QQuickItem *>(m_harness->create(NewsCarouselUrl, {
            {QStringLiteral("bannerModel"), QVariant::fromValue<QObject *>(m_fixture->bannersNewsModel())},
            {QStringLiteral("style"), style.value(QStringLiteral("news_screen"))}}));
        QVERIFY(block);
        QObject *view = find(block, "banner_news_view");
        QObject *timer = find(block, "banner_news_timer");
        QVERIFY(view && timer);
        QCOMPARE(view->property("count").toInt(), 2);
        QTRY_VERIFY(timer->property("running").toBool());
        QmlTestHarness::waitUntilSettled(block->window());

        block->setVisible(false);
        QVERIFY(!timer->property("running").toBool());

        block->setVisible(true);
        QVERIFY(timer->property("running").toBool());
        QmlTestHarness::waitForFrame(block->window());
        PictureChanges pictures(block);
        CarouselChanges watch(view);
        QVERIFY(watch.waitForChanges(2));
        QVERIFY2(watch.waitUntilDrawn(), qPrintable(watch.report()));
        QTRY_VERIFY2(!CarouselChanges::between(view->property("offset").toReal()), qPrintable(watch.report()));
        qInfo().noquote() << watch.report();
        QCOMPARE(view->property("currentIndex").toInt(), 0);
        if (software) {
            QVERIFY2(watch.atOnce(), qPrintable(watch.report()));
            QCOMPARE(pictures.count(), 0);
        } else {
            QVERIFY2(watch.betweenBanners() > 0 && watch.slideTime() >= 250, qPrintable(watch.report()));
        }
    }

    // Where the window is drawn by a graphics chip, the automatic change slides the next banner in
    // over half a second, as a flick does; mid-slide both pictures show, side by side.
    void changeSlidesOnAGraphicsChip()
    {
        FixtureSceneRenderer::setSoftware(false);
        const QString red = QStringLiteral("/pictures/red.png");
        const QString blue = QStringLiteral("/pictures/blue.png");
        m_fixture->servePicture(red, QStringLiteral("#c03030"));
        m_fixture->servePicture(blue, QStringLiteral("#3050c0"));
        BannersReceiver *receiver = m_fixture->loadBanners(QJsonArray{
            NewsScreensFixture::banner(1, 5, 1, QString(), QStringLiteral("opennews:1"), QStringLiteral("First"), 0,
                                       QStringLiteral("rectangular"), m_fixture->pictureUrl(red)),
            NewsScreensFixture::banner(2, 5, 2, QString(), QStringLiteral("opennews:2"), QStringLiteral("Second"), 0,
                                       QStringLiteral("rectangular"), m_fixture->pictureUrl(blue))}, {});
        QQuickItem *row = bannerRow(receiver);
        QVERIFY(row);
        auto *carousel = qobject_cast<QQuickItem *>(find(row, "advertising_banner_carousel"));
        QVERIFY(carousel);
        QCOMPARE(carousel->property("highlightMoveDuration").toInt(), 500);
        QTRY_VERIFY(find(row, "advertising_banner_timer")->property("running").toBool());

        const auto distance = [carousel] { return CarouselChanges::distance(carousel->property("offset").toReal()); };
        CarouselChanges watch(carousel);
        // A picture taken halfway: the carousel is well between two banners before it is taken and
        // still between them after (a busy machine may need another change for that).
        QImage picture;
        for (int change = 1; picture.isNull() && change <= 3; ++change) {
            QVERIFY(watch.waitForChanges(change));
            if (!QTest::qWaitFor([&distance] { return distance() > 0.2; }, ZivivodeTest::EventTimeout))
                break;
            const QImage grabbed = row->window()->grabWindow();
            if (distance() > 0.1)
                picture = grabbed;
            QTRY_VERIFY2(distance() < 0.01, qPrintable(watch.report()));
        }
        QVERIFY2(!picture.isNull(), qPrintable(watch.report()));
        QVERIFY2(watch.frames() > 2 * watch.changes(), qPrintable(watch.report()));
        QVERIFY2(watch.slideTime() >= 250, qPrintable(watch.report()));

        QVERIFY(QDir().mkpath(QStringLiteral(SCREENSHOT_DIR)));
        QVERIFY(picture.save(QStringLiteral(SCREENSHOT_DIR "/banner-slide.png")));
        // Along the middle of the carousel: red at one side, blue at the other.
        const QRectF area = carousel->mapRectToScene(QRectF(0, 0, carousel->width(), carousel->height()));
        const qreal ratio = row->window()->effectiveDevicePixelRatio();
        const int y = int(area.center().y() * ratio);
        int reds = 0;
        int blues = 0;
        for (int x = int(area.left() * ratio) + 2; x < int(area.right() * ratio) - 2; x += 4) {
            const QColor colour = picture.pixelColor(x, y);
            reds += colour.red() > 2 * colour.blue() ? 1 : 0;
            blues += colour.blue() > 2 * colour.red() ? 1 : 0;
        }
        QVERIFY2(reds > 5 && blues > 5, qPrintable(QStringLiteral("%1 red and %2 blue samples; %3").arg(reds).arg(blues).arg(watch.report())));
    }

    // An item on sale until two days and four seconds from now: the badge counts down in days, hours
    // and minutes, so its timer wakes when the minute shown ends, not every second, and the window
    // draws then.
    void countdownWakesWhenItsTimeChanges()
    {
        game()->setProperty("ownership", true);
        const QDateTime end = QDateTime::currentDateTimeUtc().addDays(2).addSecs(4);
        BannersReceiver *receiver = m_fixture->loadBanners(
            QJsonArray{NewsScreensFixture::banner(1, 3, 1, QStringLiteral("item"), QString(), QStringLiteral("Star pack"), 40)},
            {NewsScreensFixture::virtualItem(40, QStringLiteral("star"), QStringLiteral("3.99"), QStringLiteral("4.99"), 20, end)});
        QQuickItem *row = bannerRow(receiver);
        QVERIFY(row);
        QObject *timeLeft = find(row, "advertising_banner_time_left");
        QVERIFY(timeLeft);
        QObject *countdown = find(row, "advertising_banner_countdown");
        QVERIFY(countdown);
        QVERIFY(countdown->property("running").toBool());
        QmlTestHarness::waitUntilSettled(row->window());
        QSignalSpy ticks(countdown, SIGNAL(triggered()));
        TimedFrameCounter counter(row->window());

        // The four seconds' end shows, by a tick at that moment.
        QTRY_COMPARE_WITH_TIMEOUT(timeLeft->property("text").toString(), QStringLiteral("1d 23h 59m "), ZivivodeTest::EventTimeout);
        QVERIFY2(ticks.count() <= 2, qPrintable(QStringLiteral("%1 ticks").arg(ticks.count())));
        QVERIFY2(counter.frames() <= 2, qPrintable(counter.report()));
        // The next one comes when that minute ends (a second at least), however long the machine took.
        const qint64 toMinuteEnd = QDateTime::currentDateTimeUtc().msecsTo(end) % 60000;
        const int interval = countdown->property("interval").toInt();
        QVERIFY2(interval > 1000 || toMinuteEnd < 2000,
                 qPrintable(QStringLiteral("next tick in %1 ms, the minute ends in %2 ms").arg(interval).arg(toMinuteEnd)));
    }
};

int main(int argc, char **argv)
{
    return execTestWithLauncherBackend<TestBannerFrames>(argc, argv);
}

#include "tst_bannerframes.moc"
