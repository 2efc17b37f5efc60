#include "fakebackend.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QtTest>

#include <memory>

using ZivivodeTest::FakeBackend;
using ZivivodeTest::FakeReply;

namespace {

struct Result
{
    int status = 0;
    QByteArray body;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray contentRange;
};

Result fetch(QNetworkAccessManager &nam, QNetworkRequest request, const QByteArray &verb = "GET",
             const QByteArray &body = QByteArray())
{
    std::unique_ptr<QNetworkReply> reply(ZivivodeTest::waitForReply(nam.sendCustomRequest(request, verb, body)));
    Result r;
    r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->isOpen())
        r.body = reply->readAll();
    r.error = reply->error();
    r.contentRange = reply->rawHeader("Content-Range");
    return r;
}

// Reads from a raw socket until `predicate` holds for what arrived, or 5 s pass. The event loop
// keeps running meanwhile: the backend answers on this thread.
QByteArray readUntil(QTcpSocket &socket, const std::function<bool(const QByteArray &)> &predicate)
{
    QByteArray data;
    (void)QTest::qWaitFor([&] {
        data += socket.readAll();
        return predicate(data);
    }, ZivivodeTest::EventTimeout);
    return data;
}

} // namespace

class TestFakeBackend : public QObject
{
    Q_OBJECT

private slots:
    void sequenceThenLastRepeats()
    {
        FakeBackend backend;
        QVERIFY(backend.isListening());
        backend.expect("GET", "/x", {FakeReply::withStatus(403, "no"), FakeReply::ok("done").reason("Fine")});
        QNetworkAccessManager nam;

        QNetworkRequest request(backend.url("/x?k=v"));
        request.setRawHeader("Authorization", "Bearer t1");
        const Result first = fetch(nam, request);
        QCOMPARE(first.status, 403);
        QCOMPARE(first.error, QNetworkReply::ContentAccessDenied);
        QCOMPARE(first.body, QByteArray("no"));
        QCOMPARE(fetch(nam, request).body, QByteArray("done"));
        QCOMPARE(fetch(nam, request).body, QByteArray("done"));

        const auto log = backend.requests("GET", "/x");
        QCOMPARE(log.size(), 3);
        QCOMPARE(log.at(0).query, QStringLiteral("k=v"));
        QCOMPARE(log.at(0).header("authorization"), QByteArray("Bearer t1"));
        QVERIFY(backend.requests("POST", "/x").isEmpty());
    }

    void routing_data()
    {
        QTest::addColumn<QByteArray>("verb");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");

        QTest::newRow("query route") << QByteArray("GET") << "/q?a=1" << 200 << QByteArray("with query");
        QTest::newRow("other query") << QByteArray("GET") << "/q?a=2" << 200 << QByteArray("any query");
        QTest::newRow("no query") << QByteArray("GET") << "/q" << 200 << QByteArray("any query");
        QTest::newRow("prefix") << QByteArray("GET") << "/files/a/b.bin" << 200 << QByteArray("files");
        QTest::newRow("longer prefix") << QByteArray("GET") << "/files/special/x" << 200 << QByteArray("special");
        QTest::newRow("encoded path") << QByteArray("GET") << "/sp%20ace" << 200 << QByteArray("space");
        QTest::newRow("any method") << QByteArray("DELETE") << "/any" << 200 << QByteArray("star");
        QTest::newRow("wrong method") << QByteArray("POST") << "/q" << 404 << QByteArray("No route for POST /q\n");
        QTest::newRow("unrouted") << QByteArray("GET") << "/nothing" << 404 << QByteArray("No route for GET /nothing\n");
        QTest::newRow("handler") << QByteArray("PATCH") << "/h?n=7" << 201 << QByteArray("PATCH n=7");
    }

    void routing()
    {
        QFETCH(QByteArray, verb);
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QByteArray, body);

        FakeBackend backend;
        backend.expect("GET", "/q?a=1", FakeReply::ok("with query"));
        backend.expect("GET", "/q", FakeReply::ok("any query"));
        backend.expect("GET", "/files/*", FakeReply::ok("files"));
        backend.expect("GET", "/files/special/*", FakeReply::ok("special"));
        backend.expect("GET", "/sp ace", FakeReply::ok("space"));
        backend.expect("*", "/any", FakeReply::ok("star"));
        backend.handle("PATCH", "/h", [](const ZivivodeTest::FakeRequest &r) {
            return FakeReply::withStatus(201, r.method + ' ' + r.query.toLatin1());
        });
        QNetworkAccessManager nam;
        const Result r = fetch(nam, QNetworkRequest(backend.url(path)), verb);
        QCOMPARE(r.status, status);
        QCOMPARE(r.body, body);
    }

    void ranges_data()
    {
        QTest::addColumn<QByteArray>("range");
        QTest::addColumn<bool>("rangesEnabled");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentRange");

        QTest::newRow("none") << QByteArray() << true << 200 << QByteArray("0123456789") << QByteArray();
        QTest::newRow("first four") << QByteArray("bytes=0-3") << true << 206 << QByteArray("0123") << QByteArray("bytes 0-3/10");
        QTest::newRow("open end") << QByteArray("bytes=7-") << true << 206 << QByteArray("789") << QByteArray("bytes 7-9/10");
        QTest::newRow("suffix") << QByteArray("bytes=-2") << true << 206 << QByteArray("89") << QByteArray("bytes 8-9/10");
        QTest::newRow("clamped") << QByteArray("bytes=8-100") << true << 206 << QByteArray("89") << QByteArray("bytes 8-9/10");
        QTest::newRow("beyond end") << QByteArray("bytes=10-") << true << 416 << QByteArray() << QByteArray("bytes */10");
        QTest::newRow("reversed ignored") << QByteArray("bytes=5-2") << true << 200 << QByteArray("0123456789") << QByteArray();
        QTest::newRow("ranges off") << QByteArray("bytes=0-3") << false << 200 << QByteArray("0123456789") << QByteArray();
    }

    void ranges()
    {
        QFETCH(QByteArray, range);
        QFETCH(bool, rangesEnabled);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentRange);

        FakeBackend backend;
        FakeReply reply = FakeReply::ok("0123456789");
        if (!rangesEnabled)
            reply.noRanges();
        backend.expect("GET", "/f", reply);
        QNetworkAccessManager nam;
        QNetworkRequest request(backend.url("/f"));
        if (!range.isEmpty())
            request.setRawHeader("Range", range);
        const Result r = fetch(nam, request);
        QCOMPARE(r.status, status);
        QCOMPARE(r.body, body);
        QCOMPARE(r.contentRange, contentRange);
    }

    // A versioned reply answers conditional requests as an HTTP server does.
    void conditionals_data()
    {
        const QByteArray tag = FakeReply::etagOf("0123456789");
        const QDateTime modified(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC);
        const QByteArray date = FakeReply::httpDate(modified);
        QTest::addColumn<QByteArray>("headers"); // "Name: value" lines
        QTest::addColumn<bool>("versioned");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");

        QTest::newRow("no condition") << QByteArray() << true << 200 << QByteArray("0123456789");
        QTest::newRow("If-None-Match, its tag") << "If-None-Match: " + tag << true << 304 << QByteArray();
        QTest::newRow("If-None-Match, its tag marked weak") << "If-None-Match: W/" + tag << true << 304 << QByteArray();
        QTest::newRow("If-None-Match, a list with its tag") << "If-None-Match: \"x\", " + tag << true << 304 << QByteArray();
        QTest::newRow("If-None-Match, *") << QByteArray("If-None-Match: *") << true << 304 << QByteArray();
        QTest::newRow("If-None-Match, another tag") << QByteArray("If-None-Match: \"x\"") << true << 200 << QByteArray("0123456789");
        QTest::newRow("If-None-Match, unversioned reply") << "If-None-Match: " + tag << false << 200 << QByteArray("0123456789");
        QTest::newRow("If-Modified-Since, its date") << "If-Modified-Since: " + date << true << 304 << QByteArray();
        QTest::newRow("If-Modified-Since, later") << "If-Modified-Since: " + FakeReply::httpDate(modified.addSecs(1)) << true
                                                  << 304 << QByteArray();
        QTest::newRow("If-Modified-Since, earlier") << "If-Modified-Since: " + FakeReply::httpDate(modified.addSecs(-1))
                                                    << true << 200 << QByteArray("0123456789");
        QTest::newRow("If-None-Match decides over If-Modified-Since")
            << "If-None-Match: \"x\"\nIf-Modified-Since: " + date << true << 200 << QByteArray("0123456789");
        QTest::newRow("If-Range, its tag") << "Range: bytes=4-\nIf-Range: " + tag << true << 206 << QByteArray("456789");
        QTest::newRow("If-Range, its date") << "Range: bytes=4-\nIf-Range: " + date << true << 206 << QByteArray("456789");
        QTest::newRow("If-Range, another tag") << QByteArray("Range: bytes=4-\nIf-Range: \"x\"") << true << 200
                                               << QByteArray("0123456789");
        QTest::newRow("If-Range, its tag marked weak") << "Range: bytes=4-\nIf-Range: W/" + tag << true << 200
                                                       << QByteArray("0123456789");
        QTest::newRow("If-Range, another date") << "Range: bytes=4-\nIf-Range: " + FakeReply::httpDate(modified.addSecs(1))
                                                << true << 200 << QByteArray("0123456789");
        QTest::newRow("If-Range, unversioned reply") << "Range: bytes=4-\nIf-Range: " + tag << false << 200
                                                     << QByteArray("0123456789");
    }

    void conditionals()
    {
        QFETCH(QByteArray, headers);
        QFETCH(bool, versioned);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        FakeBackend backend;
        FakeReply reply = FakeReply::ok("0123456789");
        if (versioned)
            reply.versioned(QDateTime(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC));
        backend.expect("GET", "/f", reply);
        QNetworkAccessManager nam;
        QNetworkRequest request(backend.url("/f"));
        for (const QByteArray &line : headers.split('\n')) {
            const int colon = line.indexOf(':');
            if (colon > 0)
                request.setRawHeader(line.left(colon), line.mid(colon + 1).trimmed());
        }
        const Result r = fetch(nam, request);
        QCOMPARE(r.status, status);
        QCOMPARE(r.body, body);
        // The connection carries the next answer after a 304 as after any other.
        const Result next = fetch(nam, QNetworkRequest(backend.url("/f")));
        QCOMPARE(next.status, 200);
        QCOMPARE(next.body, QByteArray("0123456789"));
        QCOMPARE(backend.connectionCount(), 1);
    }

    // Two pipelined requests on one raw connection, one of them with a chunked body: both are
    // framed by Content-Length, answered in order, and the connection stays open between them.
    void keepAliveAndFraming()
    {
        FakeBackend backend;
        backend.expect("POST", "/a", FakeReply::ok("first").delayed(50));
        backend.expect("GET", "/b", FakeReply::ok("second"));
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, backend.port());
        QVERIFY(socket.waitForConnected(ZivivodeTest::EventTimeout));
        socket.write("POST /a HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n"
                     "3\r\nabc\r\n4\r\ndefg\r\n0\r\n\r\n"
                     "GET /b HTTP/1.1\r\nHost: x\r\n\r\n");
        const QByteArray data = readUntil(socket, [](const QByteArray &d) { return d.endsWith("second"); });
        QVERIFY2(data.startsWith("HTTP/1.1 200 OK\r\n"), data.constData());
        QVERIFY(data.contains("Content-Length: 5\r\nConnection: keep-alive\r\n\r\nfirst"));
        QVERIFY(data.indexOf("first") < data.indexOf("second"));
        QVERIFY(data.endsWith("Content-Length: 6\r\nConnection: keep-alive\r\n\r\nsecond"));
        QCOMPARE(socket.state(), QAbstractSocket::ConnectedState);

        const auto log = backend.requests();
        QCOMPARE(log.size(), 2);
        QCOMPARE(log.at(0).body, QByteArray("abcdefg"));
        QCOMPARE(log.at(0).connectionId, log.at(1).connectionId);
        QCOMPARE(backend.connectionCount(), 1);
    }

    void closingReplyEndsConnection()
    {
        FakeBackend backend;
        backend.expect("GET", "/c", FakeReply::ok("bye").closing());
        QNetworkAccessManager nam;
        QCOMPARE(fetch(nam, QNetworkRequest(backend.url("/c"))).body, QByteArray("bye"));
        QCOMPARE(fetch(nam, QNetworkRequest(backend.url("/c"))).body, QByteArray("bye"));
        const auto log = backend.requests();
        QCOMPARE(log.size(), 2);
        QVERIFY(log.at(0).connectionId != log.at(1).connectionId);
        QTRY_COMPARE(backend.openConnectionCount(), 0);
    }

    void failures_data()
    {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<QNetworkReply::NetworkError>("error");

        QTest::newRow("drop") << FakeReply::dropConnection() << QNetworkReply::RemoteHostClosedError;
        QTest::newRow("drop after delay") << FakeReply::dropConnection().delayed(100) << QNetworkReply::RemoteHostClosedError;
        QTest::newRow("drop mid-body") << FakeReply::ok("0123456789").dropAfter(4) << QNetworkReply::RemoteHostClosedError;
        QTest::newRow("never answered") << FakeReply::noAnswer() << QNetworkReply::OperationCanceledError;
    }

    void failures()
    {
        QFETCH(FakeReply, reply);
        QFETCH(QNetworkReply::NetworkError, error);

        FakeBackend backend;
        backend.expect("GET", "/f", reply);
        QNetworkAccessManager nam;
        QNetworkRequest request(backend.url("/f"));
        // The reply's own time-out ends a request that gets no answer (OperationCanceledError); a
        // dropped connection ends it before that time-out (RemoteHostClosedError).
        request.setTransferTimeout(500);
        const Result r = fetch(nam, request);
        QCOMPARE(r.error, error);
        QVERIFY(backend.requests("GET", "/f").size() >= 1);
    }

    // Stopped, the server still takes connections but reads and answers nothing: not on a
    // connection kept from before, not on a new one, not an answer whose delay ends meanwhile.
    // Resumed, it answers them all. Refusing, it refuses connections; resumed, it serves again
    // on the same port.
    void stopAndRefuse()
    {
        FakeBackend backend;
        backend.expect("GET", "/a", FakeReply::ok("a"));
        backend.expect("GET", "/late", FakeReply::ok("late").delayed(ZivivodeTest::EventTimeout));
        const QUrl before = backend.url("/a");
        QNetworkAccessManager nam;
        QCOMPARE(fetch(nam, QNetworkRequest(before)).body, QByteArray("a"));
        std::unique_ptr<QNetworkReply> late(nam.get(QNetworkRequest(backend.url("/late"))));
        QVERIFY(backend.waitForRequests("GET", "/late", 1));

        backend.stopAnswering();
        backend.answerDelayedNow();
        std::unique_ptr<QNetworkReply> again(nam.get(QNetworkRequest(before)));
        QTcpSocket fresh;
        fresh.connectToHost(QHostAddress::LocalHost, backend.port());
        QVERIFY(fresh.waitForConnected(ZivivodeTest::EventTimeout));
        fresh.write("GET /a HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        QTest::qWait(300);
        QVERIFY(!late->isFinished());
        QVERIFY(!again->isFinished());
        QCOMPARE(fresh.bytesAvailable(), qint64(0));
        QCOMPARE(backend.requests("GET", "/a").size(), 1);

        QVERIFY(backend.resume());
        QCOMPARE(ZivivodeTest::waitForReply(late.get())->readAll(), QByteArray("late"));
        QCOMPARE(ZivivodeTest::waitForReply(again.get())->readAll(), QByteArray("a"));
        QVERIFY(readUntil(fresh, [](const QByteArray &data) { return data.endsWith("\r\n\r\na"); }).endsWith("\r\n\r\na"));

        backend.refuseConnections();
        QCOMPARE(fetch(nam, QNetworkRequest(before)).error, QNetworkReply::ConnectionRefusedError);
        QVERIFY(backend.resume());
        QCOMPARE(backend.url("/a"), before);
        QCOMPARE(fetch(nam, QNetworkRequest(before)).body, QByteArray("a"));
    }

    void delayAndHead()
    {
        FakeBackend backend;
        backend.expect("GET", "/d", FakeReply::ok("payload").delayed(300));
        QNetworkAccessManager nam;
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(fetch(nam, QNetworkRequest(backend.url("/d"))).body, QByteArray("payload"));
        QVERIFY(timer.elapsed() >= 290);

        std::unique_ptr<QNetworkReply> head(nam.head(QNetworkRequest(backend.url("/d"))));
        QSignalSpy finished(head.get(), &QNetworkReply::finished);
        QVERIFY(finished.wait(ZivivodeTest::EventTimeout));
        QCOMPARE(head->header(QNetworkRequest::ContentLengthHeader).toInt(), 7);
        QVERIFY(head->readAll().isEmpty());
        QCOMPARE(backend.requests("HEAD", "/d").size(), 1);
    }

    // A route's later answers, a handler's too, come that much later; the delay stays when the
    // route is answered again.
    void delayReplies()
    {
        FakeBackend backend;
        backend.handle("GET", "/h", [](const ZivivodeTest::FakeRequest &) { return FakeReply::ok("handled"); });
        QVERIFY(!backend.delayReplies("GET", "/none", 300));
        QVERIFY(backend.delayReplies("GET", "/h", 300));
        QNetworkAccessManager nam;
        for (int i = 0; i < 2; ++i) {
            QElapsedTimer timer;
            timer.start();
            QCOMPARE(fetch(nam, QNetworkRequest(backend.url("/h"))).body, QByteArray("handled"));
            QVERIFY(timer.elapsed() >= 290);
        }
    }

    void stallAndPace()
    {
        FakeBackend backend;
        const QByteArray body(64 * 1024, 'x');
        backend.expect("GET", "/stall", FakeReply::ok(body).stallAfter(1000));
        backend.expect("GET", "/paced", FakeReply::ok(body).paced(256 * 1024));
        QNetworkAccessManager nam;

        // A stalled answer delivers its first bytes, then nothing: the reply stays unfinished.
        std::unique_ptr<QNetworkReply> stalled(nam.get(QNetworkRequest(backend.url("/stall"))));
        QTRY_COMPARE_WITH_TIMEOUT(stalled->bytesAvailable(), qint64(1000), ZivivodeTest::EventTimeout);
        QTest::qWait(300);
        QVERIFY(!stalled->isFinished());
        QCOMPARE(stalled->bytesAvailable(), qint64(1000));
        // Finished on demand: the rest comes, and the connection serves on.
        backend.finishStalledNow();
        QCOMPARE(ZivivodeTest::waitForReply(stalled.get())->readAll(), body);
        QCOMPARE(stalled->error(), QNetworkReply::NoError);

        // 64 KiB at 256 KiB/s takes about a quarter of a second, and arrives whole; the connection
        // then serves the next request.
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(fetch(nam, QNetworkRequest(backend.url("/paced"))).body, body);
        QVERIFY2(timer.elapsed() >= 180, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(fetch(nam, QNetworkRequest(backend.url("/paced"))).body, body);

        // Without a length the body ends with the connection.
        backend.expect("GET", "/open", FakeReply::ok("until the end").noLength());
        std::unique_ptr<QNetworkReply> open(ZivivodeTest::waitForReply(nam.get(QNetworkRequest(backend.url("/open")))));
        QVERIFY(!open->header(QNetworkRequest::ContentLengthHeader).isValid());
        QCOMPARE(open->readAll(), QByteArray("until the end"));
    }

    void signalsAndWaitsForRequests()
    {
        FakeBackend backend;
        backend.expect("POST", "/p", FakeReply::json("{}"));
        QSignalSpy received(&backend, &FakeBackend::requestReceived);
        QNetworkAccessManager nam;
        QNetworkRequest request(backend.url("/p"));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "text/plain");
        std::unique_ptr<QNetworkReply> reply(nam.post(request, QByteArray("body")));
        QVERIFY(backend.waitForRequests("POST", "/p", 1));
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.at(0).at(0).value<ZivivodeTest::FakeRequest>().body, QByteArray("body"));
        QVERIFY(!backend.waitForRequests(2, 200));
        backend.clearRequests();
        QCOMPARE(backend.requestCount(), 0);
    }
};


QTEST_GUILESS_MAIN(TestFakeBackend)
#include "tst_fakebackend.moc"
