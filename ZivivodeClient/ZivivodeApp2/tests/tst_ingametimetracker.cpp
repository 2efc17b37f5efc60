// The play-time tracker with a user-attributes client talking to a loopback backend.

#include "games/ingametimetracker.h"
#include "games/usersettings.h"

#include "demoproject.h"
#include "fakebackend.h"
#include "gamesfixture.h"
#include "logcapture.h"
#include "testuserattributes.h"

#include "network/httpapirequester.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using ZivivodeTest::DemoProject;
using ZivivodeTest::FakeBackend;
using ZivivodeTest::FakeReply;

namespace {

const QString GetPath = QStringLiteral("/api/attributes/users/me/get");
const QString UpdatePath = QStringLiteral("/api/attributes/users/me/update");
constexpr qint64 GameId = 101;
constexpr int Project = 42;

// Builds the body of a get reply as the backend would send it, with the time as text:
// stored(60000) gives [{"key":"in_game_time_101","value":"60000"}].
QByteArray stored(qint64 msecs)
{
    return QJsonDocument(QJsonArray{QJsonObject{{QStringLiteral("key"), QStringLiteral("in_game_time_%1").arg(GameId)},
                                                {QStringLiteral("value"), QString::number(msecs)}}})
        .toJson(QJsonDocument::Compact);
}

} // namespace

// Each test gets a running demo backend, a settings store named after the test function and a game
// object that owns the tracker. Played time is made by moving m_now, while replies and timer ticks
// take real time.
class tst_InGameTimeTracker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fiveSecondsOfPlay();
    void failedGetKeepsTheTime();
    void tickDuringAnExchangeSurvives();
    void overlappingUploadsCountOnce();
    void startStopAndInterval();
    void clockGoingBack();
    void ticksAddUp();
    void userSettingsNames_data();
    void userSettingsNames();

private:
    InGameTimeTracker *makeTracker(qint64 localTime);
    void play(InGameTimeTracker *tracker, qint64 msecs);
    // The values the update requests sent for the game, oldest first.
    QStringList uploadedValues() const;
    qint64 serverValue();

    GamesFixture::DemoBackend m_demo;
    std::shared_ptr<UserSettings> m_userSettings;
    std::unique_ptr<QObject> m_game;
    // The time the trackers see. It stands still unless a test moves it, so the expected sums are
    // exact.
    QDateTime m_now;
};

void tst_InGameTimeTracker::initTestCase()
{
    // Qt builds AppConfigLocation from the application name, so this has to be set before the
    // first UserSettings is made.
    QCoreApplication::setApplicationName(QStringLiteral("TrackerTest"));
}

void tst_InGameTimeTracker::init()
{
    m_demo.start(QStringLiteral("player-token"));
    m_userSettings = std::make_shared<UserSettings>(QStringLiteral("tracker-") + QLatin1String(QTest::currentTestFunction()));
    m_game = std::make_unique<QObject>();
    m_now = QDateTime(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC);
}

void tst_InGameTimeTracker::cleanup()
{
    // The tracker and its client were made with the game as parent and go with it here, while the
    // backend and the m_now that the clock reads still exist.
    m_game.reset();
}

InGameTimeTracker *tst_InGameTimeTracker::makeTracker(qint64 localTime)
{
    // The store is filled before the tracker is made, because construction already uploads what it
    // finds there: with 4000 the tracker is uploading on return, with 0 it skips.
    m_userSettings->setInGameTime(GameId, localTime);
    auto *attributes = new TestUserAttributes(m_demo.requester, m_game.get());
    attributes->setPublisherID(Project);
    attributes->setUserID(QStringLiteral("demo-user-1"));
    auto *tracker = new InGameTimeTracker(GameId, m_userSettings, attributes, m_game.get());
    // The lambda reads m_now at each call, so a later change of m_now is seen by a running
    // tracker.
    tracker->setClock([this] { return m_now; });
    return tracker;
}

// One whole play without waiting: stop() adds the clock's difference since start() to the store
// and begins an upload. A negative `msecs` makes the clock go back during the play.
void tst_InGameTimeTracker::play(InGameTimeTracker *tracker, qint64 msecs)
{
    tracker->start();
    m_now = m_now.addMSecs(msecs);
    tracker->stop();
}

QStringList tst_InGameTimeTracker::uploadedValues() const
{
    QStringList values;
    const QList<ZivivodeTest::FakeRequest> updates = m_demo.backend->requests("POST", UpdatePath);
    for (const ZivivodeTest::FakeRequest &request : updates) {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        const QJsonArray attributes = body.value(QLatin1String("attributes")).toArray();
        for (const QJsonValue &attribute : attributes) {
            // The value is read as text, as it was sent; other attributes in the same request are
            // passed over.
            if (attribute.toObject().value(QLatin1String("key")).toString() == QStringLiteral("in_game_time_%1").arg(GameId))
                values << attribute.toObject().value(QLatin1String("value")).toString();
        }
    }
    return values;
}

// Asks the backend through a client of its own, so the result doesn't depend on what the tracker
// holds. Gives -1 on a time-out or a result code other than 0.
qint64 tst_InGameTimeTracker::serverValue()
{
    TestUserAttributes reader(m_demo.requester);
    reader.setPublisherID(Project);
    reader.setUserID(QStringLiteral("demo-user-1"));
    reader.setKey(QStringLiteral("in_game_time_%1").arg(GameId));
    QSignalSpy done(&reader, &IUserAttributes::getFinished);
    reader.get();
    if (!done.wait(ZivivodeTest::EventTimeout) || done.first().first().toInt() != 0)
        return -1;
    return reader.value(QStringLiteral("in_game_time_%1").arg(GameId)).toLongLong();
}

void tst_InGameTimeTracker::fiveSecondsOfPlay()
{
    // The server holds a minute for the game already.
    TestUserAttributes seed(m_demo.requester);
    seed.setPublisherID(Project);
    seed.setUserID(QStringLiteral("demo-user-1"));
    seed.setValue(QStringLiteral("in_game_time_%1").arg(GameId), QStringLiteral("60000"));
    QSignalSpy seeded(&seed, &IUserAttributes::updateFinished);
    seed.update();
    QVERIFY(seeded.wait(ZivivodeTest::EventTimeout));
    // Drops the seeding request, so that uploadedValues() holds the tracker's updates alone.
    m_demo.backend->clearRequests();

    ZivivodeTest::LogCapture log;
    InGameTimeTracker *tracker = makeTracker(0);
    QVERIFY(log.contains(QStringLiteral("nothing to update skip")));
    QVERIFY(!tracker->isUploading());
    play(tracker, 5000);
    QVERIFY(tracker->isUploading());
    // The time is in the store before the server has answered, and stays there until the update
    // succeeds.
    QCOMPARE(m_userSettings->inGameTime(GameId), qint64(5000));
    QTRY_VERIFY(!tracker->isUploading());
    // An update replaces the server's value, so the tracker gets it first and sends the sum: 60000
    // + 5000 = 65000.
    QCOMPARE(uploadedValues(), QStringList{QStringLiteral("65000")});
    QCOMPARE(m_userSettings->inGameTime(GameId), qint64(0));
    // This reading sends a get too, but after the tracker's, so the first recorded get below is
    // still the tracker's.
    QCOMPARE(serverValue(), qint64(65000));
    QVERIFY(log.contains(QStringLiteral("Total in game time 65000 for game with id 101")));
    // The request carried the game's publisher project and the user.
    const QJsonObject get = QJsonDocument::fromJson(m_demo.backend->requests("POST", GetPath).first().body).object();
    QCOMPARE(get.value(QLatin1String("publisher_project_id")).toInt(), Project);
    QCOMPARE(get.value(QLatin1String("keys")).toArray(), QJsonArray{QStringLiteral("in_game_time_101")});
}

void tst_InGameTimeTracker::failedGetKeepsTheTime()
{
    m_demo.backend->expect("POST", GetPath, FakeReply::withStatus(500));
    InGameTimeTracker *tracker = makeTracker(0);
    play(tracker, 5000);
    QTRY_VERIFY(!tracker->isUploading());
    QCOMPARE(m_userSettings->inGameTime(GameId), qint64(5000));
    // Without the server's value there is no sum to send: an update with 5000 alone could
    // overwrite a larger total.
    QVERIFY(uploadedValues().isEmpty());

    // The next play uploads both; the server had nothing, which counts as 0.
    m_demo.project->install();
    play(tracker, 3000);
    QTRY_VERIFY(!tracker->isUploading());
    // 0 from the server, 5000 kept from the failed upload and 3000 new make 8000.
    QCOMPARE(uploadedValues(), QStringList{QStringLiteral("8000")});
    QCOMPARE(m_userSettings->inGameTime(GameId), qint64(0));
}

void tst_InGameTimeTracker::tickDuringAnExchangeSurvives()
{
    m_demo.backend->expect("POST", GetPath, FakeReply::json(stored(60000)));
    // The delay holds the first exchange open long enough for the second play to end inside it.
    m_demo.backend->expect("POST", UpdatePath, FakeReply::json("{}").delayed(400));
    InGameTimeTracker *tracker = makeTracker(0);
    play(tracker, 5000);
    // Once the update has arrived its sum is fixed at 65000, so time played from here on can't be
    // part of it.
    QVERIFY(m_demo.backend->waitForRequests("POST", UpdatePath, 1));

    // Two more seconds are counted while the server takes the first five.
    play(tracker, 2000);
    // The first five seconds aren't confirmed yet, so they are still counted: 5000 + 2000.
    QCOMPARE(m_userSettings->inGameTime(GameId), qint64(7000));
    QTRY_VERIFY(!tracker->isUploading());
    // The first success takes off only the 5000 it sent and leaves 2000 for another exchange. The
    // get reply is fixed at 60000, hence 62000 and not 67000.
    QCOMPARE(uploadedValues(), (QStringList{QStringLiteral("65000"), QStringLiteral("62000")}));
    QCOMPARE(m_userSettings->inGameTime(GameId), qint64(0));
}

void tst_InGameTimeTracker::overlappingUploadsCountOnce()
{
    // The slow get lets the play end before the sum is made.
    m_demo.backend->expect("POST", GetPath, FakeReply::json(stored(60000)).delayed(300));
    m_demo.backend->expect("POST", UpdatePath, FakeReply::json("{}"));
    // Four seconds left from an earlier run go up at construction; a play ends meanwhile.
    InGameTimeTracker *tracker = makeTracker(4000);
    QVERIFY(tracker->isUploading());
    play(tracker, 1000);
    QTRY_VERIFY(!tracker->isUploading());
    // Time for a second exchange to show itself, if the end of the play had queued one.
    QTest::qWait(100);
    QCOMPARE(m_demo.backend->requests("POST", GetPath).size(), 1);
    // The one update takes what the store holds when the get is answered: 60000 + 4000 + 1000.
    QCOMPARE(uploadedValues(), QStringList{QStringLiteral("65000")});
    QCOMPARE(m_userSettings->inGameTime(GameId), qint64(0));
}

void tst_InGameTimeTracker::startStopAndInterval()
{
    ZivivodeTest::LogCapture log;
    InGameTimeTracker *tracker = makeTracker(0);
    tracker->stop();
    QVERIFY(log.contains(QStringLiteral("timer not started. Abort")));
    tracker->start();
    tracker->start();
    QVERIFY(log.contains(QStringLiteral("timer already started. Abort")));
    QVERIFY(tracker->isRunning());

    QSignalSpy interval(tracker, &InGameTimeTracker::intervalChanged);
    // Setting the interval already in use emits nothing.
    tracker->setInterval(InGameTimeTracker::DefaultIntervalMs);
    QCOMPARE(interval.count(), 0);
    tracker->setInterval(60000);
    QCOMPARE(interval.count(), 1);
    QCOMPARE(interval.first().first().toLongLong(), qlonglong(60000));
    QTest::qWait(50);
    // Starting and changing the interval upload nothing.
    QCOMPARE(m_demo.backend->requests("POST", GetPath).size(), 0);
}

void tst_InGameTimeTracker::clockGoingBack()
{
    ZivivodeTest::LogCapture log;
    m_demo.backend->expect("POST", GetPath, FakeReply::withStatus(500));
    InGameTimeTracker *tracker = makeTracker(0);
    play(tracker, -10000);
    // A negative difference is not subtracted: one default interval is counted in its place, while
    // the log names the raw -10000.
    QCOMPARE(m_userSettings->inGameTime(GameId), InGameTimeTracker::DefaultIntervalMs);
    QVERIFY(log.contains(QStringLiteral("player has played -10000 msecs")));
    QTRY_VERIFY(!tracker->isUploading());
}

void tst_InGameTimeTracker::ticksAddUp()
{
    m_demo.backend->expect("POST", GetPath, FakeReply::withStatus(500));
    InGameTimeTracker *tracker = makeTracker(0);
    // Ticks come every 20 ms of real time, but what they count is the difference in m_now.
    tracker->setInterval(20);
    tracker->start();
    m_now = m_now.addMSecs(1500);
    // The first tick counts the time since start, later ones nothing more.
    QTRY_COMPARE(m_userSettings->inGameTime(GameId), qint64(1500));
    // Room for several more ticks; m_now stands still, so each adds 0.
    QTest::qWait(100);
    QCOMPARE(m_userSettings->inGameTime(GameId), qint64(1500));
    // Ticks write to the local store only; the upload waits for stop().
    QVERIFY(m_demo.backend->requests("POST", GetPath).isEmpty());

    // The store keeps it enciphered on disk: a second reader sees it.
    UserSettings reader(QStringLiteral("tracker-") + QLatin1String(QTest::currentTestFunction()));
    QCOMPARE(reader.inGameTime(GameId), qint64(1500));
    tracker->stop();
}

void tst_InGameTimeTracker::userSettingsNames_data()
{
    QTest::addColumn<QString>("name");
    // True where the name can serve as a file name unchanged.
    QTest::addColumn<bool>("plain");
    QTest::newRow("user id") << QStringLiteral("demo-user-1") << true;
    QTest::newRow("climbing") << QStringLiteral("../../escaped") << false;
    QTest::newRow("absolute") << QStringLiteral("/tmp/escaped") << false;
    QTest::newRow("backslash") << QStringLiteral("..\\escaped") << false;
    QTest::newRow("dot dot") << QStringLiteral("..") << false;
}

void tst_InGameTimeTracker::userSettingsNames()
{
    QFETCH(QString, name);
    QFETCH(bool, plain);
    const QString store = UserSettings::storeName(name);
    QCOMPARE(store == name, plain);
    // Appended to the settings folder, such a name can't lead out of it.
    QVERIFY(!store.contains(QLatin1Char('/')) && store != QLatin1String(".."));
    {
        // The scope ends this object before the file is looked for and read again.
        UserSettings settings(name);
        // name() keeps the name as given, even where the store name differs.
        QCOMPARE(settings.name(), name);
        settings.setInGameTime(GameId, 1234);
    }
    // Written in the settings folder under the store name, and read back from there.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QVERIFY(QFileInfo::exists(folder + QLatin1Char('/') + store));
    // Where the "absolute" row would land if its name were used as a path; the next check does the
    // same for "climbing".
    QVERIFY(!QFileInfo::exists(QDir::tempPath() + QStringLiteral("/escaped")));
    QVERIFY(!QFileInfo::exists(QDir(folder).absoluteFilePath(QStringLiteral("../../escaped"))));
    // A new object given the original name arrives at the same store name, so the mapping is
    // repeatable.
    QCOMPARE(UserSettings(name).inGameTime(GameId), qint64(1234));
    QCOMPARE(UserSettings::storeName(QString()), UserSettings::DefaultName);
}

QTEST_MAIN(tst_InGameTimeTracker)
#include "tst_ingametimetracker.moc"
