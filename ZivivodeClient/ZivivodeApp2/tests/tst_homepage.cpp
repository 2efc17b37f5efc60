// The home page archive and its web channel: download and unpack, the object "core" over a
// WebSocket speaking the web channel protocol, and the Origin check.

#include "app/launcherend.h"
#include "app/quitsignalwatcher.h"
#include "metrics/metricssender.h"
#include "web/homepagedownloader.h"
#include "web/webcore.h"
#include "web/webserver.h"

#include "archivetestutils.h"
#include "demoproject.h"
#include "fakebackend.h"
#include "gamesfixture.h"
#include "logcapture.h"
#include "testutils.h"
#include "webchannelclient.h"

#include "core/vapplication.h"
#include "network/httpapirequester.h"
#include "settings/sdksettings.h"

#include <QDir>

#include <csignal>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebChannel>
#include <QWebSocket>

using ArchiveTest::Item;
using ZivivodeTest::FakeReply;

namespace {

// Tests the download and unpacking of the home page archive, and the web channel through which the
// unpacked page talks to WebCore. The archive tests build real 7z bytes with sevenZip(), queue
// them as replies of a fake backend at this path, and watch HomePageDownloader settle as either
// ready or failed. The channel tests start a WebServer, register a WebCore under the name "core"
// and speak the protocol through WebChannelClient sockets. The tests share one demo backend, which
// init() starts again before each test function or data row.
const QString ArchivePath = QStringLiteral("/home/page.7z");

// A 7z archive of `items` written with 7-Zip from a folder tree.
QByteArray sevenZip(const QList<Item> &items)
{
    // The archive is written beside the tree, not inside it, so 7-Zip does not pack its own
    // output. Only the name and data of an item are used here; its other fields have no effect.
    // The result is an empty byte array when the 7-Zip run fails, and the temporary folder goes
    // away on return.
    QTemporaryDir dir;
    const QString tree = dir.filePath(QStringLiteral("tree"));
    for (const Item &item : items) {
        const QString path = tree + QLatin1Char('/') + item.name;
        // Items such as js/app.js need their parent folder first, because QFile does not create
        // folders when it opens a file for writing. The QFile closes at the end of each pass, so
        // its data is on disk before 7-Zip reads the tree.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(item.data);
    }
    // With an empty item list the loop has created nothing, so the folder handed to 7-Zip is made
    // here.
    QDir().mkpath(tree);
    if (!ArchiveTest::run7z({QStringLiteral("a"), dir.filePath(QStringLiteral("a.7z")), QStringLiteral(".")}, tree))
        return QByteArray();
    QFile archive(dir.filePath(QStringLiteral("a.7z")));
    archive.open(QIODevice::ReadOnly);
    return archive.readAll();
}

using ChannelClient = WebChannelClient;

} // namespace

// Qt Test runs the private slots in the order of declaration. A slot whose name ends in _data
// fills the table for the slot of the same name, which then runs once per row.
class tst_HomePage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void archives_data();
    void archives();
    void newUpdateAbortsRunning();
    void serverThatStopsAnswering_data();
    void serverThatStopsAnswering();
    void channelOrigin_data();
    void channelOrigin();
    void coreOverChannel();
    void pageThatLeftGetsNothing();
    void initNotReentered();
    // It marks its process as ending: run in a process of its own.
    void stopAndTheRunsEnd();

private:
    // Holds the backend and the requester that the WebCore tests use. Replies queued with expect()
    // belong to the test that queues them, since init() starts the backend anew.
    GamesFixture::DemoBackend m_demo;
};

void tst_HomePage::initTestCase()
{
    // Done once, before any downloader exists, because Qt builds its per-application standard
    // folders from this name.
    QCoreApplication::setApplicationName(QStringLiteral("HomePageTest"));
}

void tst_HomePage::init()
{
    // The start comes first: the metrics address below is taken from the backend, so the sender
    // has to be pointed at it again for every test.
    m_demo.start();
    MetricsSender::instance()->init(QLatin1String(ZivivodeTest::DemoProject::ProjectId), QString(),
                                    m_demo.backend->url(ZivivodeTest::DemoProject::metricsPath()).toString());
}

void tst_HomePage::archives_data()
{
    QTest::addColumn<QList<FakeReply>>("replies");
    QTest::addColumn<bool>("ready");
    const Item index{QStringLiteral("index.html"), Item::File, "<html>home</html>", {}, 0};
    const Item script{QStringLiteral("js/app.js"), Item::File, "var a = 1;", {}, 0};
    const QByteArray good = sevenZip({index, script});
    QTest::newRow("good archive") << QList<FakeReply>{FakeReply::ok(good)} << true;
    QTest::newRow("no index.html") << QList<FakeReply>{FakeReply::ok(sevenZip({script}))} << false;
    QTest::newRow("not an archive") << QList<FakeReply>{FakeReply::ok("<html>")} << false;
    QTest::newRow("404") << QList<FakeReply>{FakeReply::withStatus(404)} << false;
    // The connection drops after half of the valid archive's bytes, so the start of the body looks
    // right and only the missing rest can fail the download.
    QTest::newRow("reset mid-body") << QList<FakeReply>{FakeReply::ok(good).dropAfter(good.size() / 2)} << false;

    QTemporaryDir dir;
    const QString zipPath = dir.filePath(QStringLiteral("hostile.zip"));
    // This archive also holds a valid index.html, so the row can fail only because of the second
    // entry, whose name climbs one folder up. It is a zip although the path served ends in .7z.
    QVERIFY(ArchiveTest::writeArchive(zipPath, QStringLiteral("zip"),
                                      {index, {QStringLiteral("../escaped.txt"), Item::File, "evil", {}, 0}}));
    QFile zip(zipPath);
    zip.open(QIODevice::ReadOnly);
    QTest::newRow("entry escaping the folder") << QList<FakeReply>{FakeReply::ok(zip.readAll())} << false;
}

void tst_HomePage::archives()
{
    QFETCH(QList<FakeReply>, replies);
    QFETCH(bool, ready);
    m_demo.backend->expect("GET", ArchivePath, replies);
    HomePageDownloader downloader;
    // The parent of the working folder is where "../escaped.txt" would land. A file left there by
    // an earlier run is removed first, or the check below would fail for the wrong reason.
    const QString outside = QFileInfo(downloader.workingFolder()).absolutePath() + QStringLiteral("/escaped.txt");
    QFile::remove(outside);
    downloader.setHomePageResLink(m_demo.backend->url(ArchivePath).toString());
    QSignalSpy readyChanged(&downloader, &HomePageDownloader::readyChanged);
    downloader.updateHomePage();
    // Waiting for either outcome lets the failing rows end as soon as the error is known, and the
    // two checks that follow then require exactly one of the flags to be set.
    QVERIFY(QTest::qWaitFor([&] { return downloader.ready() || downloader.isError(); }, ZivivodeTest::EventTimeout));
    QCOMPARE(downloader.ready(), ready);
    QCOMPARE(downloader.isError(), !ready);
    QVERIFY(!QFile::exists(outside));
    // The downloaded archive must be gone from the working folder after a failure as well as after
    // a success.
    QVERIFY(!QFile::exists(downloader.workingFolder() + QStringLiteral("/home_page_temp.7z")));
    if (ready) {
        QCOMPARE(downloader.homePagePath(), QFileInfo(downloader.workingFolder() + QStringLiteral("/index.html")).absoluteFilePath());
        QVERIFY(QFile::exists(downloader.workingFolder() + QStringLiteral("/js/app.js")));
        // Every update starts not ready.
        downloader.updateHomePage();
        QCOMPARE(downloader.ready(), false);
        // Two changes so far: to ready after the first download, and back to not ready inside the
        // second updateHomePage() call. No event loop has run since that call, so the second
        // download cannot have added a third.
        QCOMPARE(readyChanged.size(), 2);
        QVERIFY(QTest::qWaitFor([&] { return downloader.ready(); }, ZivivodeTest::EventTimeout));
    }
}

void tst_HomePage::newUpdateAbortsRunning()
{
    const QByteArray good = sevenZip({{QStringLiteral("index.html"), Item::File, "<html>home</html>", {}, 0}});
    // The replies are used in order: the first download gets the answer that stalls, the second
    // gets the whole archive.
    m_demo.backend->expect("GET", ArchivePath, {FakeReply::ok(good).stallAfter(10), FakeReply::ok(good)});
    HomePageDownloader downloader;
    downloader.setHomePageResLink(m_demo.backend->url(ArchivePath).toString());
    downloader.updateHomePage();
    // The first request must have reached the backend before the second update starts; otherwise
    // the second download could take the stalling reply.
    QVERIFY(m_demo.backend->waitForRequests("GET", ArchivePath, 1));
    downloader.updateHomePage();
    QVERIFY(QTest::qWaitFor([&] { return downloader.ready() || downloader.isError(); }, ZivivodeTest::EventTimeout));
    QVERIFY(downloader.ready());
    // The stalled connection has to be closed. One open connection is still accepted, as the
    // finished download may keep its own alive, and the retry allows for the close arriving late.
    QTRY_COMPARE(m_demo.backend->openConnectionCount() <= 1, true);
}

// A server that takes the download and never answers fails it as one that refuses the
// connection does, once the answer wait is over; an answer that stalls part-way fails once the
// transfer time-out is over. Each row leaves the other wait longer than the test's whole wait, so
// only the wait under test can end the download. The page then shows its error.
void tst_HomePage::serverThatStopsAnswering_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<int>("answerTimeout");
    QTest::addColumn<int>("transferTimeout");
    const int longer = 2 * ZivivodeTest::EventTimeout;
    // The text in the first column selects the branch in the test. "stalls" matches neither
    // branch, so that row keeps the queued reply that stops after its first bytes.
    QTest::newRow("refusing") << "refusing" << 100 << longer;
    QTest::newRow("stopped") << "stopped" << 100 << longer;
    QTest::newRow("stalls part-way") << "stalls" << longer << 100;
}

void tst_HomePage::serverThatStopsAnswering()
{
    QFETCH(QString, server);
    QFETCH(int, answerTimeout);
    QFETCH(int, transferTimeout);
    const QByteArray good = sevenZip({{QStringLiteral("index.html"), Item::File, "<html>home</html>", {}, 0}});
    ZivivodeTest::FakeBackend pages;
    pages.expect("GET", ArchivePath, FakeReply::ok(good).stallAfter(10));
    if (server == QLatin1String("refusing"))
        pages.refuseConnections();
    else if (server == QLatin1String("stopped"))
        pages.stopAnswering();

    HomePageDownloader downloader;
    downloader.setHomePageResLink(pages.url(ArchivePath).toString());
    downloader.setAnswerTimeout(answerTimeout);
    downloader.setTransferTimeout(transferTimeout);
    QSignalSpy errors(&downloader, &HomePageDownloader::isErrorChanged);
    downloader.updateHomePage();
    QVERIFY(downloader.updating());
    // The wait sees only a signal sent after it begins. That holds here because updating() was
    // still true just above, so the failure has yet to come through the event loop.
    QVERIFY(errors.wait(ZivivodeTest::EventTimeout));
    QVERIFY(downloader.isError());
    QVERIFY(!downloader.ready());
    QVERIFY(!downloader.updating());
    // No file may remain directly in the working folder, neither a partial archive nor a page.
    QCOMPARE(QDir(downloader.workingFolder()).entryList(QDir::Files), QStringList());
    // The stalled download is asked for once: running into the time-out does not send the request
    // again.
    if (server == QLatin1String("stalls"))
        QCOMPARE(pages.requests("GET", ArchivePath).size(), 1);
}

void tst_HomePage::channelOrigin_data()
{
    QTest::addColumn<QString>("origin");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("unpacked page") << "file://" << true;
    QTest::newRow("web site") << "https://evil.example" << false;
    // Browsers send the literal text "null" as the Origin of a sandboxed frame or a data: page, so
    // it must not be taken for a missing or local origin.
    QTest::newRow("sandboxed or data page") << "null" << false;
    QTest::newRow("loopback site") << "http://127.0.0.1:8080" << false;
}

void tst_HomePage::channelOrigin()
{
    QFETCH(QString, origin);
    QFETCH(bool, allowed);
    WebServer server;
    QSignalSpy port(&server, &WebServer::serverPortChanged);
    server.start();
    // There is no wait before this check: start() reports its port before it returns, so the spy
    // has to be connected earlier.
    QCOMPARE(port.size(), 1);
    QVERIFY(port.first().first().toInt() > 0);
    ChannelClient client;
    QCOMPARE(client.open(port.first().first().toInt(), origin), allowed);
}

void tst_HomePage::coreOverChannel()
{
    WebServer server;
    WebCore core(m_demo.requester);
    QSignalSpy port(&server, &WebServer::serverPortChanged);
    // Connected before start(), because the port is announced during that call and a later
    // connection would leave core without it.
    connect(&server, &WebServer::serverPortChanged, &core, &WebCore::setPort);
    server.start();
    server.registerObject(QStringLiteral("core"), &core);
    QCOMPARE(core.port(), port.first().first().toInt());

    ChannelClient first;
    ChannelClient second;
    QVERIFY(first.open(core.port(), QStringLiteral("file://")));
    QVERIFY(second.open(core.port(), QStringLiteral("file://")));
    first.send({{QStringLiteral("type"), WebChannelClient::Init}, {QStringLiteral("id"), 1}});
    // Replies carry the id of the request they answer. Both clients can use id 1, as each reply
    // goes back over its own socket.
    const QJsonObject init = first.waitFor([](const QJsonObject &m) { return m.value(QStringLiteral("id")).toInt() == 1; });
    QVERIFY(init.value(QStringLiteral("data")).toObject().contains(QStringLiteral("core")));
    second.send({{QStringLiteral("type"), WebChannelClient::Init}, {QStringLiteral("id"), 1}});
    QVERIFY(!second.waitFor([](const QJsonObject &m) { return m.value(QStringLiteral("id")).toInt() == 1; }).isEmpty());

    // A frame that is not an object is dropped; the connection stays.
    first.socket.sendTextMessage(QStringLiteral("[1,2]"));
    // Nothing is checked right here; the method call sent later over the same socket shows that
    // the connection survived both frames.
    first.socket.sendTextMessage(QStringLiteral("not json"));

    // Calling installGameByID(7): the metric, then the signal.
    const QJsonArray methods = init.value(QStringLiteral("data")).toObject().value(QStringLiteral("core")).toObject()
                                   .value(QStringLiteral("methods")).toArray();
    // The init reply describes each method as a pair of name and index, and the call below is made
    // by index. The value -1 remains if the name is not published, which the check after the loop
    // catches.
    int install = -1;
    for (const QJsonValue &m : methods)
        if (m.toArray().at(0).toString() == QLatin1String("installGameByID"))
            install = m.toArray().at(1).toInt();
    QVERIFY(install >= 0);
    QSignalSpy needInstall(&core, &WebCore::needInstallGame);
    // Counted before the call, so that metrics sent earlier cannot satisfy the wait for one more.
    const int metricsBefore = m_demo.backend->requests("POST", ZivivodeTest::DemoProject::metricsPath()).size();
    first.send({{QStringLiteral("type"), WebChannelClient::InvokeMethod}, {QStringLiteral("object"), QStringLiteral("core")},
                {QStringLiteral("method"), install}, {QStringLiteral("args"), QJsonArray{7}}, {QStringLiteral("id"), 2}});
    QVERIFY(needInstall.wait(ZivivodeTest::EventTimeout));
    QCOMPARE(needInstall.first().first().toInt(), 7);
    QVERIFY(m_demo.backend->waitForRequests("POST", ZivivodeTest::DemoProject::metricsPath(), metricsBefore + 1));
    QVERIFY(m_demo.backend->requests("POST", ZivivodeTest::DemoProject::metricsPath()).last().body.contains("push_install"));

    // Both pages see property updates; closing one leaves the other working.
    first.send({{QStringLiteral("type"), WebChannelClient::Idle}});
    // The web channel holds property updates back until a page reports itself idle, so without
    // these messages neither page would receive the changes below.
    second.send({{QStringLiteral("type"), WebChannelClient::Idle}});
    core.setCurrentGameStatus(QStringLiteral("INSTALLING"));
    core.setProgress(40);
    auto update = [](const QJsonObject &m) { return m.value(QStringLiteral("type")).toInt() == WebChannelClient::PropertyUpdate; };
    QVERIFY(!first.waitFor(update).isEmpty());
    QVERIFY(!second.waitFor(update).isEmpty());
    first.socket.close();
    QTest::qWait(200);
    // The update for 40 may still be in the list, and the predicate looks only at the message
    // type, so old messages are dropped before the next change. The page must also report idle
    // again to be sent another update.
    second.messages.clear();
    second.send({{QStringLiteral("type"), WebChannelClient::Idle}});
    core.setProgress(60);
    QVERIFY(!second.waitFor(update).isEmpty());
}

// A page that leaves while a change is batched for it (a menu switch, a log out): the batch goes to
// no page and to no log line, and the next page gets it, and what follows, once it is idle.
void tst_HomePage::pageThatLeftGetsNothing()
{
    // Created before the server so that the check at the end covers log lines from the whole
    // exchange.
    ZivivodeTest::LogCapture log;
    WebServer server;
    WebCore core(m_demo.requester);
    QSignalSpy port(&server, &WebServer::serverPortChanged);
    server.start();
    server.registerObject(QStringLiteral("core"), &core);
    QVERIFY(port.size() == 1 && port.first().first().toInt() > 0);
    auto *channel = server.findChild<QWebChannel *>();
    QVERIFY(channel);

    ChannelClient first;
    QVERIFY(first.open(port.first().first().toInt(), QStringLiteral("file://")));
    QVERIFY(!first.initialize().isEmpty());
    core.setProgress(40);
    // The update to 40 must have arrived before the next change, or 50 could be merged with it and
    // the page would leave with nothing batched for it.
    QVERIFY(first.waitUntil([&] { return first.property(QStringLiteral("core"), QStringLiteral("progress")) == 40; }));
    // The page is idle again (it answered the update): the next change is batched for it.
    core.setProgress(50);
    // abort() drops the socket without a closing handshake, while the change to 50 is still
    // waiting to be sent.
    first.socket.abort();
    // Held, not sent to nobody; it stays so until a page asks.
    QTRY_VERIFY_WITH_TIMEOUT(channel->blockUpdates(), ZivivodeTest::EventTimeout);
    core.setCurrentGameStatus(QStringLiteral("INSTALLING"));
    QVERIFY(channel->blockUpdates());

    ChannelClient second;
    QVERIFY(second.open(port.first().first().toInt(), QStringLiteral("file://")));
    QVERIFY(!second.initialize().isEmpty());
    // Both changes made around the first page's departure reach the new page: 50 was set just
    // before the abort and INSTALLING when no page was connected.
    QCOMPARE(second.property(QStringLiteral("core"), QStringLiteral("progress")), QJsonValue(50));
    QCOMPARE(second.property(QStringLiteral("core"), QStringLiteral("currentGameStatus")), QJsonValue(QStringLiteral("INSTALLING")));
    // A change made after initialization proves that live updates flow again, not just that the
    // initial values were right.
    core.setProgress(60);
    QVERIFY(second.waitUntil([&] { return second.property(QStringLiteral("core"), QStringLiteral("progress")) == 60; }));
    QVERIFY(!channel->blockUpdates());
    QVERIFY2(!log.contains(QStringLiteral("not connected to any transports")),
             qPrintable(log.linesContaining(QStringLiteral("not connected to any transports")).join(QLatin1Char('\n'))));
}

void tst_HomePage::initNotReentered()
{
    m_demo.backend->expect("GET", QStringLiteral("/projects/1001/news"), {FakeReply::withStatus(500).delayed(300),
        FakeReply::json(R"({"news":[{"id":3,"title":"x"}]})")});
    m_demo.backend->expect("GET", QStringLiteral("/projects/1001/banner_news"), FakeReply::json("{}"));
    WebCore core(m_demo.requester);
    QSignalSpy news(&core, &WebCore::newsModelChanged);
    core.init();
    // No event loop runs between the two calls, so the first request is certainly still open. The
    // single request counted below shows that the second call sent none of its own.
    core.init();
    QVERIFY(news.wait(ZivivodeTest::EventTimeout));
    QCOMPARE(m_demo.backend->requests("GET", QStringLiteral("/projects/1001/news")).size(), 1);
    // The failed page did not block the next init().
    core.init();
    // One entry in the model can come only from the second queued reply, since the first was the
    // 500.
    QVERIFY(QTest::qWaitFor([&] { return core.newsModel().toList().size() == 1; }, ZivivodeTest::EventTimeout));
}

// stop() ends the download under way and applies nothing; once the run has begun to end (here a
// SIGTERM) an update starts nothing.
void tst_HomePage::stopAndTheRunsEnd()
{
    // The launcher's end is the process's: the case runs in a process of its own.
    if (ZivivodeTest::ranInOwnProcess())
        return;
    const QByteArray good = sevenZip({{QStringLiteral("index.html"), Item::File, "<html>home</html>", {}, 0}});
    m_demo.backend->expect("GET", ArchivePath, {FakeReply::ok(good).stallAfter(10), FakeReply::ok(good)});
    HomePageDownloader downloader;
    downloader.setHomePageResLink(m_demo.backend->url(ArchivePath).toString());
    downloader.updateHomePage();
    // Makes sure that stop() meets a download already under way rather than one that has not
    // reached the backend.
    QVERIFY(m_demo.backend->waitForRequests("GET", ArchivePath, 1));
    downloader.stop();
    QTRY_COMPARE(m_demo.backend->openConnectionCount(), 0);
    // Leaves time for a late result of the stopped download to show up; it must end as neither
    // ready nor failed.
    QTest::qWait(200);
    QVERIFY(!downloader.ready());
    QVERIFY(!downloader.isError());

    // The handlers must be in place before the signal is raised, as the default action of SIGTERM
    // would end the process and the test with it.
    QVERIFY(QuitSignalWatcher::installHandlers());
    QVERIFY(!LauncherEnd::hasBegun());
    ::raise(SIGTERM);
    // Checked without running the event loop: raise() returns only after the handler has run, so
    // the end must be marked by then.
    QVERIFY(LauncherEnd::hasBegun());
    downloader.updateHomePage();
    QTest::qWait(300);
    // The one request is that of the stopped download. The second queued reply, a whole archive,
    // stays unused, so an update that did start would raise this count.
    QCOMPARE(m_demo.backend->requests("GET", ArchivePath).size(), 1);
    QVERIFY(!downloader.ready());
    QVERIFY(!downloader.isError());
}

// Supplies main() with a Qt application object and its event loop, which the network waits and
// spies above depend on.
QTEST_MAIN(tst_HomePage)
#include "tst_homepage.moc"
