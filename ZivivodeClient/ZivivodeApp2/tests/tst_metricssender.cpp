/*
 * Checks what a metrics sender posts over HTTP, when it reports success or failure, and how a
 * machine id is picked from a list of network interfaces. The sender is one shared instance, so
 * init() starts a fresh fake backend before each case, points the sender at it and clears the ids
 * an earlier case may have set. The table-driven record test keeps the call to make as a function
 * in its data row, runs it, waits for the success signal and compares the JSON body the backend
 * received. The machine id cases feed made-up interfaces to a static function and need no request.
 */
#include "fakebackend.h"
#include "logcapture.h"
#include "metrics/machineidentity.h"
#include "metrics/metricssender.h"
#include "testutils.h"

#include <QtTest>

#include <functional>

using ZivivodeTest::FakeBackend;
using ZivivodeTest::FakeReply;

using Send = std::function<void(MetricsSender *)>;
// QtTest keeps the cells of a data table by their meta-type, so the function type has to be
// declared before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(Send)
using Interfaces = QList<MachineIdentity::Interface>;
Q_DECLARE_METATYPE(Interfaces)

namespace {

// Matches a random UUID in the braced lower-case form: the third group starts with the version, 4,
// and the fourth with 8, 9, a or b, the variant. An id without braces or with capitals doesn't
// match.
const QRegularExpression sessionIdPattern(
    "^\\{[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}\\}$");

// The flags are independent: an adapter that is neither loopback nor physical, such as ifb0 in
// machineId_data(), stands for a virtual one.
MachineIdentity::Interface interface(const QString &name, const QString &address, bool loopback, bool physical)
{
    MachineIdentity::Interface i;
    i.name = name;
    i.hardwareAddress = address;
    i.loopback = loopback;
    i.physical = physical;
    return i;
}

} // namespace

class TestMetricsSender : public QObject
{
    Q_OBJECT

private:
    // Owned here: made in init() and deleted in cleanup(). A test that replaces it must delete the
    // old one and leave a valid pointer behind.
    FakeBackend *m_backend = nullptr;
    // Not owned. The same instance serves every test, so whatever a test sets on it lasts until it
    // is set again.
    MetricsSender *m_sender = nullptr;

    // Parses the body of the post with this index. With too few requests it gives an empty object,
    // so the caller's comparison fails instead of the list being read past its end.
    QJsonObject posted(int index)
    {
        const QList<ZivivodeTest::FakeRequest> requests = m_backend->requests("POST", "/zivivode_metrics");
        if (index >= requests.size())
            return QJsonObject();
        return QJsonDocument::fromJson(requests.at(index).body).object();
    }

private slots:
    void init()
    {
        m_backend = new FakeBackend;
        // The standing answer for a test that sets no other: any post to this path succeeds.
        m_backend->expect("POST", "/zivivode_metrics", FakeReply::json("{}"));
        m_sender = MetricsSender::instance();
        m_sender->init("315", "login-abc", m_backend->url("/zivivode_metrics").toString());
        // init() of the sender starts a new session but keeps the user and merchant ids, as
        // idsAndSessions() shows, so they are cleared one by one.
        m_sender->setUserId(QString());
        m_sender->setMerchantId(QString());
    }

    void cleanup()
    {
        delete m_backend;
    }

    void records_data()
    {
        QTest::addColumn<Send>("send");
        QTest::addColumn<QJsonObject>("own");        // the record's own fields
        QTest::addColumn<bool>("currentTimestamp");  // "timestamp" is the sending time

        // Arguments left out still go into the record, as empty strings; the comparison in
        // records() fails if a field is dropped.
        QTest::newRow("auth, only the type")
            << Send([](MetricsSender *s) { s->sendAuthMetrics("jwt"); })
            << QJsonObject{{"type", "auth"}, {"auth_type", "jwt"}, {"social_provider", ""}, {"cross_provider", ""}} << true;
        QTest::newRow("auth, cross")
            << Send([](MetricsSender *s) { s->sendAuthMetrics("cross", "", "steam"); })
            << QJsonObject{{"type", "auth"}, {"auth_type", "cross"}, {"social_provider", ""}, {"cross_provider", "steam"}} << true;
        QTest::newRow("buy")
            << Send([](MetricsSender *s) { s->sendPurchaseEventMetrics("homeScreen", "buy_item", "sku-1"); })
            << QJsonObject{{"type", "buy"}, {"screen_name", "homeScreen"}, {"event_name", "buy_item"},
                           {"sku_purchase", "sku-1"}, {"action_data", ""}} << true;
        QTest::newRow("crash") << Send([](MetricsSender *s) { s->sendCrashMetrics(); })
                               << QJsonObject{{"type", "crash"}} << true;
        QTest::newRow("error") << Send([](MetricsSender *s) { s->sendErrorMetrics("zivivode_update", "timeout"); })
                               << QJsonObject{{"type", "error"}, {"error_type", "zivivode_update"}, {"action_data", "timeout"}}
                               << true;
        QTest::newRow("event, synchronous")
            << Send([](MetricsSender *s) { s->sendEventMetrics("event", "zivivode_uninstall", "", false); })
            << QJsonObject{{"type", "event"}, {"event_name", "zivivode_uninstall"}, {"action_data", ""}} << true;
        QTest::newRow("start page event")
            << Send([](MetricsSender *s) { s->sendEventMetrics("start_page_event", "push_install", "12"); })
            << QJsonObject{{"type", "start_page_event"}, {"event_name", "push_install"}, {"action_data", "12"}} << true;
        // This call takes the screen before the window: "news" ends up in screen_name and
        // "main_window" in window_name. The ui event in the next row starts with the window.
        QTest::newRow("navigation")
            << Send([](MetricsSender *s) { s->sendNavigationEventMetrics("news", "main_window", "open_screen"); })
            << QJsonObject{{"type", "navigation"}, {"window_name", "main_window"}, {"screen_name", "news"},
                           {"event_name", "open_screen"}, {"action_data", ""}} << true;
        QTest::newRow("ui event")
            << Send([](MetricsSender *s) { s->sendUIEventMetrics("main_window", "push_install", "77"); })
            << QJsonObject{{"type", "ui_event"}, {"window_name", "main_window"}, {"event_name", "push_install"},
                           {"action_data", "77"}} << true;
        const quint32 start = 1700000000;
        // The start goes out as local time in text form and is the time given, not that of
        // sending, so it is compared exactly.
        QTest::newRow("session start keeps its time")
            << Send([start](MetricsSender *s) { s->sendSessionStartMetrics(start); })
            << QJsonObject{{"type", "session_start"},
                           {"timestamp", QDateTime::fromSecsSinceEpoch(start).toString("yyyy-MM-dd HH:mm:ss")}}
            << false;
        // Unlike the start, the stop goes out as a JSON number, 1700000000 + 60 = 1700000060. The
        // cast is needed because QJsonValue has a constructor for qint64 but none for an unsigned
        // type.
        QTest::newRow("session stop, a number, synchronous")
            << Send([start](MetricsSender *s) { s->sendSessionStopMetrics(start + 60); })
            << QJsonObject{{"type", "session_stop"}, {"timestamp", qint64(start) + 60}} << false;
        // The sender's common fields overwrite fields of the same name; numbers stay numbers.
        QTest::newRow("record with common names")
            << Send([](MetricsSender *s) {
                   // The row expects only type and download_time of its own. records() adds the
                   // sender's values for the other three, so a surviving "forged", "x" or "0"
                   // makes the comparison fail.
                   s->sendMetrics({{"type", "download"}, {"user_id", "forged"}, {"machineId", "x"},
                                   {"zivivode_version", "0"}, {"download_time", 12.5}},
                                  true);
               })
            << QJsonObject{{"type", "download"}, {"download_time", 12.5}} << true;
    }

    void records()
    {
        QFETCH(Send, send);
        QFETCH(QJsonObject, own);
        QFETCH(bool, currentTimestamp);

        // The spy has to exist before the call: a synchronous send can emit its signal before it
        // returns.
        QSignalSpy success(m_sender, &MetricsSender::sendingSuccess);
        // The stamp in the record has whole seconds. A record sent at 12:00:05.7 reads 12:00:05,
        // which is before the moment of the call, so the lower bound is set a second earlier.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        send(m_sender);
        QVERIFY(m_backend->waitForRequests(1));
        QTRY_COMPARE(success.count(), 1);

        const ZivivodeTest::FakeRequest request = m_backend->requests().first();
        QCOMPARE(request.header("User-Agent"), QByteArray("Zivivode/2.14.6"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        // The body is indented JSON: a line break and four spaces stand before a top-level key.
        // Compact output would fail here although it parses to the same object.
        QVERIFY(request.body.contains("\n    \"type\""));

        // The expectation is the row's own fields plus the common ones that every record carries.
        QJsonObject expected = own;
        expected.insert("zivivode_version", "2.14.6");
        expected.insert("zivivode_project_id", "315");
        expected.insert("login_project_id", "login-abc");
        expected.insert("user_id", "");
        expected.insert("merchant_id", "");
        expected.insert("session_id", m_sender->sessionId());
        expected.insert("machineId", MachineIdentity::machineId());
        QJsonObject body = posted(0);
        // A time of sending can't be known beforehand, so it is checked against a range and taken
        // out before the rest is compared.
        if (currentTimestamp) {
            const QDateTime stamp = QDateTime::fromString(body.value("timestamp").toString(), "yyyy-MM-dd HH:mm:ss");
            QVERIFY2(stamp.isValid() && stamp >= before && stamp <= QDateTime::currentDateTime(),
                     qPrintable(body.value("timestamp").toString()));
            body.remove("timestamp");
        }
        // Compares whole objects, so a field too many fails just as a missing or changed one does.
        QCOMPARE(body, expected);
    }

    void idsAndSessions()
    {
        QSignalSpy success(m_sender, &MetricsSender::sendingSuccess);
        const QString first = m_sender->sessionId();
        QVERIFY2(sessionIdPattern.match(first).hasMatch(), qPrintable(first));
        // Sent without waiting for the reply. The ids and the session change right after it, and
        // the record must still carry the values from the moment of the call.
        m_sender->sendCrashMetrics();
        m_sender->setUserId("u-1");
        m_sender->setMerchantId("1234567");
        // A second init() must give a new session id while the user and merchant ids set just
        // above stay in force.
        m_sender->init("315", "login-abc", m_backend->url("/zivivode_metrics").toString());
        const QString second = m_sender->sessionId();
        QVERIFY(sessionIdPattern.match(second).hasMatch());
        QVERIFY(second != first);
        m_sender->sendCrashMetrics();
        QTRY_COMPARE(success.count(), 2);

        // Requests may arrive in either order; tell them apart by their session.
        QJsonObject before = posted(0), after = posted(1);
        if (before.value("session_id").toString() != first)
            std::swap(before, after);
        QCOMPARE(before.value("session_id").toString(), first);
        QCOMPARE(before.value("user_id").toString(), QString());
        QCOMPARE(before.value("merchant_id").toString(), QString());
        QCOMPARE(after.value("session_id").toString(), second);
        QCOMPARE(after.value("user_id").toString(), QString("u-1"));
        QCOMPARE(after.value("merchant_id").toString(), QString("1234567"));
    }

    // An empty list sends nothing, and otherwise each record becomes a post of its own whose type
    // is overwritten: "other" arrives as "systemInfo".
    void systemInfo()
    {
        m_sender->sendSystemInfoMetrics({});
        // Gives a wrongly sent request time to arrive before the count is checked.
        QTest::qWait(200);
        QCOMPARE(m_backend->requestCount(), 0);

        QSignalSpy success(m_sender, &MetricsSender::sendingSuccess);
        QList<QVariantMap> records;
        for (int i = 0; i < 5; ++i)
            records.append({{"type", "other"}, {"part", i}});
        m_sender->sendSystemInfoMetrics(records);
        QTRY_COMPARE(success.count(), 5);
        // A set, because the five posts may arrive in a different order from the records.
        QSet<int> parts;
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(posted(i).value("type").toString(), QString("systemInfo"));
            parts.insert(posted(i).value("part").toInt());
        }
        QCOMPARE(parts, (QSet<int>{0, 1, 2, 3, 4}));
    }

    // A synchronous send waits for its reply at most about a second; failures are reported.
    void synchronousWait_data()
    {
        QTest::addColumn<int>("kind"); // 0: answered, 1: no answer, 2: HTTP error, 3: refused
        QTest::addColumn<bool>("timesOut"); // the send sits out its wait of a second
        QTest::addColumn<int>("successes");
        QTest::addColumn<int>("failures");
        QTest::newRow("answered") << 0 << false << 1 << 0;
        // Neither signal is expected: a request given up after the wait counts as no success and
        // no failure.
        QTest::newRow("no answer") << 1 << true << 0 << 0;
        QTest::newRow("server error") << 2 << false << 0 << 1;
        QTest::newRow("refused") << 3 << false << 0 << 1;
    }

    void synchronousWait()
    {
        QFETCH(int, kind);
        QFETCH(bool, timesOut);
        if (kind == 1)
            m_backend->expect("POST", "/zivivode_metrics", FakeReply::noAnswer());
        if (kind == 2)
            m_backend->expect("POST", "/zivivode_metrics", FakeReply::withStatus(500));
        // The URL is read while the backend still exists. A new backend takes its place so that
        // cleanup() doesn't delete the old one twice, while the sender keeps posting to the old
        // URL.
        if (kind == 3) {
            const QString url = m_backend->url("/zivivode_metrics").toString();
            delete m_backend;
            m_backend = new FakeBackend; // the old port is closed now
            m_sender->init("315", "login-abc", url);
        }
        QSignalSpy success(m_sender, &MetricsSender::sendingSuccess);
        QSignalSpy failure(m_sender, &MetricsSender::sendingFailed);
        ZivivodeTest::LogCapture log;
        // The send's wait and the reply are on this thread: it ends before a time-out of the
        // wait's second on the same thread, or of two when it sits the wait out.
        const ZivivodeTest::LoopTimeout wait(timesOut ? 2000 : 1000);
        QElapsedTimer timer;
        timer.start();
        m_sender->sendEventMetrics("ui_event", "push_close_app", "", false);
        // Read straight after the call, before other work can use up the time limit.
        const bool inTime = wait.pending();
        const qint64 elapsed = timer.elapsed();
        QVERIFY2(inTime, qPrintable(QStringLiteral("%1 ms, longer than a wait of %2 ms").arg(elapsed).arg(wait.ms())));
        // Shows that the send really waited. The limit is 950 rather than 1000 ms to leave room
        // for a timer that fires slightly early.
        if (timesOut)
            QVERIFY2(elapsed >= 950, qPrintable(QString::number(elapsed)));
        // No event loop has run since the call returned, so these signals came from within the
        // synchronous send itself.
        QTEST(int(success.count()), "successes");
        QTEST(int(failure.count()), "failures");
        if (failure.count())
            QVERIFY(log.contains("Sending failed"));
        // An abandoned request reports nothing later either.
        QTest::qWait(300);
        QTEST(int(success.count()), "successes");
        QTEST(int(failure.count()), "failures");
    }

    void asynchronousReturnsAtOnce()
    {
        m_backend->expect("POST", "/zivivode_metrics", FakeReply::json("{}").delayed(500));
        QSignalSpy success(m_sender, &MetricsSender::sendingSuccess);
        m_sender->sendEventMetrics("event", "zivivode_start");
        // No wait inside: the answer, half a second later, had not come when the call returned.
        QCOMPARE(success.count(), 0);
        QVERIFY(success.wait(ZivivodeTest::EventTimeout));
    }

    void machineId_data()
    {
        QTest::addColumn<Interfaces>("interfaces");
        QTest::addColumn<QString>("systemId");
        QTest::addColumn<QString>("source"); // the text the id is made from

        const auto lo = interface("lo", "00:00:00:00:00:00", true, false);
        const auto eth = interface("eth0", "02:FC:00:00:00:01", false, true);
        const auto wlan = interface("wlan0", "A4:5E:60:00:00:02", false, true);
        const auto ifb = interface("ifb0", "C2:A3:EE:E7:D6:09", false, false);
        const auto zero = interface("eth1", "00:00:00:00:00:00", false, true);
        // Rows are ordered by preference: the first physical interface with a usable address, then
        // the system id, then a virtual address. With both eth0 and wlan0 present, list order
        // decides for eth0.
        QTest::newRow("loopback first") << Interfaces{lo, eth, wlan} << "m-id" << "02:FC:00:00:00:01";
        QTest::newRow("virtual before physical") << Interfaces{lo, ifb, wlan} << "m-id" << "A4:5E:60:00:00:02";
        QTest::newRow("all-zero physical skipped") << Interfaces{zero, eth} << "" << "02:FC:00:00:00:01";
        // The system id is trimmed before use: "0123abcd\n" gives the same id as "0123abcd".
        QTest::newRow("only virtual: system id") << Interfaces{lo, ifb} << "0123abcd\n" << "0123abcd";
        QTest::newRow("only virtual, no system id") << Interfaces{lo, ifb} << "" << "C2:A3:EE:E7:D6:09";
        QTest::newRow("loopback only") << Interfaces{lo} << "" << "";
        QTest::newRow("no interface") << Interfaces{} << "" << "";
    }

    void machineId()
    {
        QFETCH(Interfaces, interfaces);
        QFETCH(QString, systemId);
        QFETCH(QString, source);
        const QString id = MachineIdentity::machineId(interfaces, systemId);
        QCOMPARE(id, MachineIdentity::idOf(source));
        // Recomputes the id apart from idOf(): a name-based version 3 UUID over the UTF-8 text
        // with a null namespace. A change of that recipe would give known machines new ids.
        if (!source.isEmpty()) {
            QCOMPARE(id, QUuid::createUuidV3(QUuid(), source.toUtf8()).toString());
            QCOMPARE(QUuid(id).version(), QUuid::Md5);
        }
    }

    // Here the first interface of the system is the loopback one, alike on every machine.
    void thisMachineIsNotTheLoopbackId()
    {
        const QString id = MachineIdentity::machineId();
        QVERIFY(!id.isEmpty());
        QVERIFY(id != MachineIdentity::idOf("00:00:00:00:00:00"));
        QCOMPARE(m_sender->machineId(), id);
    }
};

// Runs with a QCoreApplication: an event loop for the network and timers, but no display needed.
QTEST_GUILESS_MAIN(TestMetricsSender)
#include "tst_metricssender.moc"
