/*
 * Checks an analytics client that queues events and posts them one at a time as JSON to a local
 * fake backend. Events enter through trackEvent() and leave through sendQueuedEvent(), which the
 * client's timer drives in normal use. Most tests set an interval too long to elapse and call
 * sendQueuedEvent() themselves through tickUntil(); oneEventPerTick() lets the real timer run and
 * watches it with TickPosts. The backend is shared by all tests, and init() clears its routes and
 * requests before each of them.
 */
#include "analytics/customanalytics.h"

#include "fakebackend.h"
#include "logcapture.h"
#include "testwaits.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QNetworkReply>
#include <QSet>
#include <QThread>
#include <QTimer>
#include <QtTest>

using VantelSDK::CustomAnalytics;
using ZivivodeTest::FakeBackend;
using ZivivodeTest::FakeReply;
using ZivivodeTest::FakeRequest;

namespace {

const QString kPath = QStringLiteral("/custom/events");

// Gives the digest as lower-case hex of the UTF-8 text, the form in which eventBody() expects the
// session ID.
QString sha1(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex());
}

// A body that is not a JSON object, or has no such field, gives an empty string, so the comparison
// fails with a readable message.
QString eventNameOf(const FakeRequest &request)
{
    return QJsonDocument::fromJson(request.body).object().value(QStringLiteral("EventName")).toString();
}

// The posts a client makes in each tick of its timer: the replies it has created when a tick
// begins (the timer's event, before the client's handler) and when it ends (a slot of the timer's
// signal connected after the client's own).
class TickPosts : public QObject
{
public:
    // Create this after the client has connected its own slot to the timer. Slots run in the order
    // they were connected, so the one added here sees the replies the client has just created.
    // Replies that exist already are taken as known and never counted.
    TickPosts(CustomAnalytics *client, QTimer *timer)
        : m_client(client)
        , m_timer(timer)
        , m_known(replies())
    {
        timer->installEventFilter(this);
        connect(timer, &QTimer::timeout, this, [this] {
            // A reply unknown when the tick began was created by the client's handler in this
            // tick. Two posts in one tick would add the same number twice.
            const QSet<QNetworkReply *> now = replies();
            for (QNetworkReply *reply : now) {
                if (!m_known.contains(reply))
                    ticksOfPosts << ticks;
            }
            m_known = now;
        });
    }

    int ticks = 0;
    QList<int> ticksOfPosts; // the tick of each post, in order
    int outsideTicks = 0; // posts made between ticks

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // An event filter runs before the timer handles the event, so this is the moment just
        // before timeout is emitted. The ID check leaves out timer events that are not this
        // timer's own.
        if (watched == m_timer && event->type() == QEvent::Timer
            && static_cast<QTimerEvent *>(event)->timerId() == m_timer->timerId()) {
            // Whatever appeared since the last tick ended was posted outside a tick. Making it
            // known here keeps it from being counted again when this tick ends.
            const QSet<QNetworkReply *> now = replies();
            for (QNetworkReply *reply : now)
                outsideTicks += m_known.contains(reply) ? 0 : 1;
            m_known = now;
            ++ticks;
        }
        // The event must go on to the timer; returning true would swallow it and timeout would
        // never be emitted.
        return false;
    }

private:
    // Answered replies are deleted later, never within a tick.
    QSet<QNetworkReply *> replies() const
    {
        // The search is recursive, so it finds replies that are children of the client or of an
        // object the client owns.
        const QList<QNetworkReply *> list = m_client->findChildren<QNetworkReply *>();
        return QSet<QNetworkReply *>(list.begin(), list.end());
    }

    CustomAnalytics *m_client;
    QTimer *m_timer;
    QSet<QNetworkReply *> m_known;
};

} // namespace

class TestCustomAnalytics : public QObject
{
    Q_OBJECT

    FakeBackend *m_backend = nullptr;

    // The default interval is ten minutes, so the client's timer does not fire during a test and
    // only ticks made by hand send events.
    QJsonObject config(int intervalMs = 600000, const QJsonObject &customFields = QJsonObject()) const
    {
        return {{QStringLiteral("Url"), m_backend->url(kPath).toString()},
                {QStringLiteral("sendIntervalMsec"), intervalMs},
                {QStringLiteral("custom_fields"), customFields}};
    }

    // Ticks the client by hand until the backend has `count` requests; a tick while a post is in
    // flight does nothing.
    bool tickUntil(CustomAnalytics &client, int count)
    {
        QElapsedTimer clock;
        clock.start();
        while (m_backend->requestCount() < count) {
            if (clock.elapsed() > ZivivodeTest::EventTimeout)
                return false;
            client.sendQueuedEvent();
            QTest::qWait(5);
        }
        return true;
    }

private slots:
    void initTestCase()
    {
        m_backend = new FakeBackend(this);
        // The session ID is a hash that includes the user name, so the name is fixed here, before
        // any client is made; eventBody() hashes the same "alice".
        qputenv("USER", "alice");
    }

    // Qt Test calls this before each test function and each data row, so request counts start at
    // zero and posts are accepted unless a test sets other replies.
    void init()
    {
        m_backend->clearRoutes();
        m_backend->clearRequests();
        m_backend->expect("POST", kPath, FakeReply::ok());
    }

    // The two fields are judged apart: a refused or missing Url keeps the earlier one, while the
    // interval of the same object still applies, as in the rows with 3000. An interval of 500 is
    // raised to 1000, and a missing one gives 1000 as well.
    void configuration_data()
    {
        QTest::addColumn<QJsonObject>("object");
        QTest::addColumn<QString>("expectedUrl");
        QTest::addColumn<int>("expectedInterval");
        const QString before = QStringLiteral("https://analytics.example/a");
        const QString after = QStringLiteral("http://127.0.0.1:9/b");
        QTest::newRow("interval below the minimum") << QJsonObject{{"Url", after}, {"sendIntervalMsec", 500}} << after << 1000;
        QTest::newRow("no interval") << QJsonObject{{"Url", after}} << after << 1000;
        QTest::newRow("interval 5000") << QJsonObject{{"Url", after}, {"sendIntervalMsec", 5000}} << after << 5000;
        QTest::newRow("empty Url keeps the URL") << QJsonObject{{"Url", ""}, {"sendIntervalMsec", 3000}} << before << 3000;
        QTest::newRow("missing Url keeps the URL") << QJsonObject{{"sendIntervalMsec", 3000}} << before << 3000;
        QTest::newRow("file URL refused") << QJsonObject{{"Url", "file:///etc/passwd"}} << before << 1000;
        QTest::newRow("URL without host refused") << QJsonObject{{"Url", "https:///x"}} << before << 1000;
    }

    void configuration()
    {
        QFETCH(QJsonObject, object);
        QFETCH(QString, expectedUrl);
        QFETCH(int, expectedInterval);
        CustomAnalytics client;
        QCOMPARE(client.sendInterval(), 2000);
        QVERIFY(client.url().isEmpty());
        // The first call sets the URL that the refusing rows must keep. The 2000 checked above is
        // the interval before any call.
        client.init({{QStringLiteral("Url"), QStringLiteral("https://analytics.example/a")}});
        client.init(object);
        QCOMPARE(client.url(), expectedUrl);
        QCOMPARE(client.sendInterval(), expectedInterval);
    }

    void eventBody()
    {
        // The session ID holds the second in which the client was made. These two readings enclose
        // that second, which may change while the constructor runs.
        const qint64 madeFrom = QDateTime::currentSecsSinceEpoch();
        CustomAnalytics client;
        const qint64 madeTo = QDateTime::currentSecsSinceEpoch();
        client.init(config(600000, {{"platform", "steam"}, {"build", 42}, {"UserId", "override"}}));
        client.setUserId(QStringLiteral("u-7"));
        // The timestamp has whole seconds only: an event tracked at 12:00:05.700 is stamped
        // 12:00:05, which lies before the call. Starting a second earlier allows for that.
        const QDateTime from = QDateTime::currentDateTimeUtc().addMSecs(-1000);
        client.trackEvent(QStringLiteral("Game: Play"));
        const QDateTime to = QDateTime::currentDateTimeUtc();
        QVERIFY(tickUntil(client, 1));
        const FakeRequest request = m_backend->requests().first();
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));

        const QJsonObject sent = QJsonDocument::fromJson(request.body).object();
        const QString timestamp = sent.value("Timestamp").toString();
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$")).match(timestamp).hasMatch(),
                 qPrintable(timestamp));
        const QDateTime stamp = QDateTime::fromString(timestamp, Qt::ISODate);
        QVERIFY(stamp >= from && stamp <= to); // UTC, as its "Z" says
        const QString eventId = sent.value("EventId").toString();
        // The ID carries a time in seconds too. It may be one later than the timestamp, in case
        // the clock moves on between the two.
        QVERIFY(eventId == QStringLiteral("zivivode%1").arg(stamp.toSecsSinceEpoch())
                || eventId == QStringLiteral("zivivode%1").arg(stamp.toSecsSinceEpoch() + 1));
        // Builds the ID for every second in the enclosed range, usually one or two, and accepts a
        // match with any of them.
        QStringList sessionIds;
        for (qint64 secs = madeFrom; secs <= madeTo; ++secs)
            sessionIds << sha1(QDir::currentPath() + QStringLiteral("alice") + QString::number(secs));
        QVERIFY(sessionIds.contains(sent.value("SessionID").toString()));

        // Indented, keys in order; a number field is sent as "", a field named UserId replaces the user.
        const QByteArray expected = QStringLiteral("{\n"
                                                   "    \"EventId\": \"%1\",\n"
                                                   "    \"EventName\": \"Game: Play\",\n"
                                                   "    \"SessionID\": \"%2\",\n"
                                                   "    \"Timestamp\": \"%3\",\n"
                                                   "    \"UserId\": \"override\",\n"
                                                   "    \"build\": \"\",\n"
                                                   "    \"platform\": \"steam\"\n"
                                                   "}\n")
                                        .arg(eventId, sent.value("SessionID").toString(), timestamp)
                                        .toUtf8();
        // The ID, session and timestamp were checked above and are filled in as received, so this
        // comparison is about layout, key order and the custom fields.
        QCOMPARE(request.body, expected);
        // An event leaves the queue only once its reply has been handled, which can be after the
        // backend saw the request.
        QTRY_COMPARE(client.queuedCount(), 0);
    }

    // One event a tick, the first a tick after it was queued; the timer runs only while events wait.
    // The posts are the client's own, read as each tick of its timer begins and ends.
    void oneEventPerTick()
    {
        CustomAnalytics client;
        client.init(config(1000));
        QTimer *timer = client.findChild<QTimer *>();
        // The timer exists from the start but stays idle while the queue is empty, even with a URL
        // set.
        QVERIFY(timer && !timer->isActive());
        QCOMPARE(timer->interval(), 1000);
        TickPosts posts(&client, timer);
        client.trackEvent(QStringLiteral("first"));
        client.trackEvent(QStringLiteral("second"));
        QVERIFY(m_backend->waitForRequests(2, ZivivodeTest::EventTimeout));
        QCOMPARE(posts.outsideTicks, 0);
        QCOMPARE(posts.ticksOfPosts.size(), 2);
        QCOMPARE(posts.ticksOfPosts.at(0), 1);
        // The second post need not come in tick 2: a tick that finds the first post still in
        // flight sends nothing, so any later tick will do.
        QVERIFY2(posts.ticksOfPosts.at(1) > posts.ticksOfPosts.at(0), qPrintable(QString::number(posts.ticksOfPosts.at(1))));
        QCOMPARE(eventNameOf(m_backend->requests().at(0)), QStringLiteral("first"));
        QCOMPARE(eventNameOf(m_backend->requests().at(1)), QStringLiteral("second"));
        QTRY_VERIFY(!timer->isActive());
        // Checked again after the timer has stopped, to show that nothing more was posted while
        // the queue ran empty.
        QCOMPARE(posts.outsideTicks, 0);
        QCOMPARE(posts.ticksOfPosts.size(), 2);
    }

    // A failing event stays first and is retried at later ticks, within bounds.
    void failingEvent_data()
    {
        QTest::addColumn<QList<FakeReply>>("replies");
        QTest::addColumn<QStringList>("posted");
        QTest::addColumn<bool>("unanswered"); // the first post gets no answer: its time-out is short
        const auto ok = FakeReply::ok();
        QTest::newRow("server error, then accepted")
            << QList<FakeReply>{FakeReply::withStatus(500), ok} << QStringList{"A", "A", "B"} << false;
        // The status alone is a success, but the connection ends after 3 of the 10 bytes, so the
        // post must count as failed.
        QTest::newRow("reply cut short, then accepted")
            << QList<FakeReply>{FakeReply::ok("0123456789").dropAfter(3), ok} << QStringList{"A", "A", "B"} << false;
        QTest::newRow("no answer within the transfer time-out, then accepted")
            << QList<FakeReply>{FakeReply::noAnswer(), ok} << QStringList{"A", "A", "B"} << true;
        QTest::newRow("rate limited, then accepted")
            << QList<FakeReply>{FakeReply::withStatus(429), ok} << QStringList{"A", "A", "B"} << false;
        // A 400 is not retried, unlike the 429 above, so A is posted once and B follows.
        QTest::newRow("refused for good: dropped at once")
            << QList<FakeReply>{FakeReply::withStatus(400), ok} << QStringList{"A", "B"} << false;
        QStringList tenTimes;
        for (int i = 0; i < CustomAnalytics::MaxAttempts; ++i)
            tenTimes << "A";
        // As many failures as there are attempts: A uses them all up and is dropped, and the ok
        // that follows is for B.
        QList<FakeReply> failing;
        for (int i = 0; i < CustomAnalytics::MaxAttempts; ++i)
            failing << FakeReply::withStatus(503);
        QTest::newRow("keeps failing: dropped after the last attempt") << (failing << ok) << (tenTimes << "B") << false;
    }

    void failingEvent()
    {
        QFETCH(QList<FakeReply>, replies);
        QFETCH(QStringList, posted);
        QFETCH(bool, unanswered);
        ZivivodeTest::LogCapture logs;
        m_backend->expect("POST", kPath, replies);
        CustomAnalytics client;
        client.init(config());
        // Only a post that gets no answer is timed out: any other may take long on a busy machine.
        if (unanswered)
            client.setTransferTimeout(200);
        client.trackEvent(QStringLiteral("A"));
        client.trackEvent(QStringLiteral("B"));
        // Once the first request has arrived, the time-out goes back to the long one, so the short
        // one applies to that post alone.
        for (int i = 1; i <= posted.size(); ++i) {
            QVERIFY(tickUntil(client, i));
            client.setTransferTimeout(ZivivodeTest::EventTimeout);
        }
        QTRY_COMPARE_WITH_TIMEOUT(client.queuedCount(), 0, ZivivodeTest::EventTimeout);
        // One more tick on an empty queue must send nothing; an extra post would show up in the
        // list of names below.
        client.sendQueuedEvent();
        QTest::qWait(50);
        QStringList names;
        const QList<FakeRequest> requests = m_backend->requests();
        for (const FakeRequest &request : requests)
            names << eventNameOf(request);
        QCOMPARE(names, posted);
        // A retry repeats the body byte for byte, so its EventId and Timestamp are those of the
        // first attempt. The row that drops A at once has no retry to compare.
        if (posted.at(1) == posted.at(0))
            QCOMPARE(requests.at(1).body, requests.at(0).body); // the same event, unchanged
        // Every row starts with a failure, so each must have logged at least one.
        QVERIFY(!logs.linesContaining(QStringLiteral("CustomAnalytics: Send event failed! Error: ")).isEmpty());
        // Replies released with deleteLater() go only when their deferred delete events are
        // handled, so these are sent now, before counting.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(client.findChildren<QNetworkReply *>().size(), 0); // every answered reply released
    }

    void queueIsBounded()
    {
        CustomAnalytics client;
        // The loop runs one past the limit, from "0" up to the limit itself. The oldest event
        // gives way, which is why "1" is the first to be sent below.
        for (int i = 0; i <= CustomAnalytics::MaxQueuedEvents; ++i)
            client.trackEvent(QString::number(i));
        QCOMPARE(client.queuedCount(), CustomAnalytics::MaxQueuedEvents);
        QTest::qWait(50);
        QCOMPARE(m_backend->requestCount(), 0); // no URL, nothing sent
        // Without a URL the timer stays idle although events are waiting; they are kept and go out
        // once init() has supplied one.
        QVERIFY(!client.findChild<QTimer *>()->isActive());
        client.init(config());
        QVERIFY(tickUntil(client, 1));
        QCOMPARE(eventNameOf(m_backend->requests().first()), QStringLiteral("1"));
    }

    void eventsFromOtherThreads()
    {
        CustomAnalytics client;
        client.init(config());
        QList<QThread *> threads;
        for (int t = 0; t < 4; ++t) {
            // The number is captured by value because the loop changes it while threads run. The
            // client is captured by reference and outlives them, as each is waited for below.
            threads << QThread::create([&client, t] {
                for (int i = 0; i < 50; ++i)
                    client.trackEvent(QStringLiteral("%1-%2").arg(t).arg(i));
            });
            threads.last()->start();
        }
        for (QThread *thread : std::as_const(threads)) {
            QVERIFY(thread->wait(ZivivodeTest::EventTimeout));
            delete thread;
        }
        // Four threads with 50 events each: none may be lost when calls overlap.
        QCOMPARE(client.queuedCount(), 200);
        // A QTimer can only be started in its own thread, so the start may need a turn of this
        // thread's event loop.
        QTRY_VERIFY(client.findChild<QTimer *>()->isActive());
        QVERIFY(tickUntil(client, 1));
        // Which thread comes first is open, but each one's events keep their order, so the first
        // post is some thread's event 0, such as "2-0".
        QVERIFY(eventNameOf(m_backend->requests().first()).endsWith(QStringLiteral("-0")));
    }
};

QTEST_GUILESS_MAIN(TestCustomAnalytics)
#include "tst_customanalytics.moc"
