// Maintenance notices polled from a loopback backend.

#include "maintenance/maintenancecontroller.h"

#include "games/gamescontroller.h"

#include "demogames.h"
#include "demoproject.h"
#include "fakebackend.h"
#include "gamesfixture.h"
#include "logcapture.h"

#include "network/httpapirequest.h"
#include "network/httpapirequester.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using ZivivodeTest::DemoGames;
using ZivivodeTest::DemoProject;
using ZivivodeTest::FakeBackend;
using ZivivodeTest::FakeReply;

// Each case builds its own MaintenanceController on the requester of the shared demo backend, sets
// the reply with answer() and then calls request(), which returns after the reply was handled. A
// reply set once is served again until another replaces it; answers() relies on that when it asks
// twice.
class tst_MaintenanceController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void answers();
    void activityCheckOnly();
    void unreadableAnswers_data();
    void unreadableAnswers();
    void failedRequest();
    void polling();
    void infosOutliveNoGame();

private:
    void answer(const QByteArray &body);
    bool request(MaintenanceController &controller, bool full = true);

    GamesFixture::DemoBackend m_demo;
};

void tst_MaintenanceController::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("MaintenanceTest"));
}

// QtTest calls this before each test function and again for each data row, so one process starts
// the same m_demo repeatedly.
void tst_MaintenanceController::init()
{
    m_demo.start();
}

void tst_MaintenanceController::answer(const QByteArray &body)
{
    m_demo.backend->expect("GET", DemoProject::maintenancePath(), FakeReply::json(body));
}

// True once one request was sent and its reply handled, false when either wait times out. With
// full set the controller also builds its infos; without it only the activity flag is brought up
// to date.
bool tst_MaintenanceController::request(MaintenanceController &controller, bool full)
{
    // Earlier requests stay in the backend's record, so the wait is for one more than there were:
    // with 2 recorded it waits for the third.
    const int before = m_demo.backend->requests("GET", DemoProject::maintenancePath()).size();
    if (full)
        controller.requestMaintenanceInfo();
    else
        controller.checkMaintainingIsActive();
    // Arrival at the backend is not enough, since the controller changes only when the reply comes
    // back; hence the second wait. That one looks at all requests of the requester, so no other
    // may be left pending.
    if (!m_demo.backend->waitForRequests("GET", DemoProject::maintenancePath(), before + 1))
        return false;
    // A handled reply deletes its request.
    return QTest::qWaitFor([this] { return m_demo.requester->findChildren<VantelSDK::HttpApiRequest *>().isEmpty(); }, ZivivodeTest::EventTimeout);
}

void tst_MaintenanceController::answers()
{
    MaintenanceController controller(m_demo.requester);
    QSignalSpy got(&controller, &MaintenanceController::maintenanceInfoGetted);
    QSignalSpy active(&controller, &MaintenanceController::maintainingIsActiveChanged);

    answer(R"([{"game_id": 5, "title": "Five", "description": "Back at six", "active": true},
               {"game_id": 6, "title": "Six", "description": "", "active": false}])");
    QVERIFY(request(controller));
    // One signal per notice, whether it is active or not.
    QCOMPARE(got.count(), 2);
    QCOMPARE(controller.infos().size(), 2);
    MaintenanceInfo *five = controller.infos().at(0);
    QCOMPARE(five->gameId(), qlonglong(5));
    QCOMPARE(five->message(), QStringLiteral("Back at six"));
    QVERIFY(five->isEnabled());
    // The controller owns its infos, so they are destroyed with it; infosOutliveNoGame() builds on
    // this.
    QCOMPARE(five->parent(), &controller);
    // One active notice of the two is enough for the flag.
    QVERIFY(controller.maintainingIsActive());
    QCOMPARE(active.count(), 1);

    // The same answer again: every value announced again, the flag not.
    QSignalSpy title(five, &MaintenanceInfo::title_changed);
    QSignalSpy message(five, &MaintenanceInfo::message_changed);
    QSignalSpy enabled(five, &MaintenanceInfo::isEnabled_changed);
    QVERIFY(request(controller));
    QCOMPARE(got.count(), 4);
    // Still 2: the repeated notices update the infos of games 5 and 6 in place, so the pointer
    // five stays valid.
    QCOMPARE(controller.infos().size(), 2);
    QCOMPARE(title.count() + message.count() + enabled.count(), 3);
    QCOMPARE(active.count(), 1);

    // A notice of game 0 makes no info but counts as active; [] ends it and touches no info.
    answer(R"([{"game_id": 0, "active": true}])");
    QVERIFY(request(controller));
    QCOMPARE(controller.infos().size(), 2);
    QVERIFY(controller.maintainingIsActive());
    answer("[]");
    QVERIFY(request(controller));
    QVERIFY(!controller.maintainingIsActive());
    // The flag went up with the first answer, stayed up through the repeat and the notice of game
    // 0, and fell with []: two changes.
    QCOMPARE(active.count(), 2);
    // The flag and the infos can disagree: the flag follows the latest answer, while an info keeps
    // its last notice.
    QVERIFY(five->isEnabled());
    QCOMPARE(got.count(), 4);
}

void tst_MaintenanceController::activityCheckOnly()
{
    MaintenanceController controller(m_demo.requester);
    QSignalSpy got(&controller, &MaintenanceController::maintenanceInfoGetted);
    answer(R"([{"game_id": 5, "title": "Five", "active": true}])");
    QVERIFY(request(controller, false));
    QVERIFY(controller.maintainingIsActive());
    QCOMPARE(got.count(), 0);
    QVERIFY(controller.infos().isEmpty());
}

void tst_MaintenanceController::unreadableAnswers_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("object") << QByteArray(R"({"maintenance": true, "games": []})");
    QTest::newRow("not JSON") << QByteArray("<html>busy</html>");
    // This one parses as an array, but its elements are not objects.
    QTest::newRow("array of numbers") << QByteArray("[1, 2, 3]");
    QTest::newRow("empty") << QByteArray();
}

void tst_MaintenanceController::unreadableAnswers()
{
    QFETCH(QByteArray, body);
    MaintenanceController controller(m_demo.requester);
    // A good answer comes first, so that the flag is up and one info exists; otherwise the checks
    // below could not tell a cleared flag from one that was never set.
    answer(R"([{"game_id": 5, "active": true}])");
    QVERIFY(request(controller));
    QSignalSpy got(&controller, &MaintenanceController::maintenanceInfoGetted);
    answer(body);
    QVERIFY(request(controller));
    QVERIFY(!controller.maintainingIsActive());
    QCOMPARE(got.count(), 0);
    QCOMPARE(controller.infos().size(), 1);
}

void tst_MaintenanceController::failedRequest()
{
    MaintenanceController controller(m_demo.requester);
    answer(R"([{"game_id": 5, "active": true}])");
    QVERIFY(request(controller));
    ZivivodeTest::LogCapture log;
    m_demo.backend->expect("GET", DemoProject::maintenancePath(), FakeReply::withStatus(503));
    QSignalSpy active(&controller, &MaintenanceController::maintainingIsActiveChanged);
    QVERIFY(request(controller));
    // Unlike an unreadable body, a failed request leaves the flag as it was.
    QVERIFY(controller.maintainingIsActive());
    QCOMPARE(active.count(), 0);
    QVERIFY(log.contains(QStringLiteral("Getting maintenance info failed\n503:Service Unavailable")));
}

void tst_MaintenanceController::polling()
{
    // The interval must lie between 5 and 10 minutes. Twenty controllers are tried because it may
    // differ from one to the next.
    for (int i = 0; i < 20; ++i) {
        MaintenanceController controller(m_demo.requester);
        QVERIFY(controller.pollingInterval() >= 300000);
        QVERIFY(controller.pollingInterval() <= 600000);
    }
    MaintenanceController controller(m_demo.requester);
    QVERIFY(!controller.isTracking());
    controller.startTrackingMaintenanceStatus();
    // Some of the period has to pass first, or a restart could not be seen: with 300000 ms, about
    // 299880 remain now, and a restart would bring back 300000.
    QTest::qWait(120);
    const int remaining = controller.remainingTimeMs();
    controller.startTrackingMaintenanceStatus();
    // A second start does not restart the period: the time left only goes down.
    QVERIFY(remaining > 0);
    QVERIFY(controller.remainingTimeMs() <= remaining);
    controller.stopTrackingMaintenanceStatus();
    // One stop ends the tracking although start was called twice; starts are not counted.
    QVERIFY(!controller.isTracking());
}

void tst_MaintenanceController::infosOutliveNoGame()
{
    // The demo's notice reaches Tide Runner through the games controller.
    GamesController games(m_demo.requester);
    QSignalSpy loaded(&games, &GamesController::loadGamesListFinished);
    games.loadGamesList();
    QVERIFY(loaded.wait(ZivivodeTest::EventTimeout));
    Game *tideRunner = games.gameByID(DemoGames::TideRunnerId);
    // Taken before any notice arrives, so this is the game's own info, to which it has to return
    // later.
    MaintenanceInfo *defaultInfo = tideRunner->maintenance();

    // On the heap, so that it can be deleted while the games controller still lives.
    auto *controller = new MaintenanceController(m_demo.requester);
    connect(controller, &MaintenanceController::maintenanceInfoGetted, &games, &GamesController::setMaintenanceInfo);
    QVERIFY(request(*controller));
    // A QPointer becomes null when its object is destroyed, which shows below that the notice went
    // with its controller.
    QPointer<MaintenanceInfo> notice = tideRunner->maintenance();
    QVERIFY(notice != defaultInfo);
    QCOMPARE(notice->title(), QStringLiteral("Tide Runner: harbour works"));

    // The controller goes first (as at exit): its notices with it, the game falls back to its own.
    QSignalSpy changed(tideRunner, &Game::maintenance_changed);
    delete controller;
    QVERIFY(!notice);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(tideRunner->maintenance(), defaultInfo);
    // The map made from the game must follow the fallback as well: its maintenance id is -1 again,
    // not that of the deleted notice.
    QCOMPARE(tideRunner->toVariantMap().value(QStringLiteral("maintenance")).toMap().value(QStringLiteral("id")).toLongLong(),
             qint64(-1));
}

QTEST_MAIN(tst_MaintenanceController)
#include "tst_maintenancecontroller.moc"
