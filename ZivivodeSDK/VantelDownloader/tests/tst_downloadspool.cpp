/*
 * Runs the download pool against a local scripted HTTP server and checks three things: the file
 * that results, what is left beside it, and the requests the server saw. A typical test puts
 * partial files on disk, queues answers for a path, and runs one download to its end. It then
 * reads the range of the last request to learn how much data was kept. Block size, stall time-out
 * and attempts are set through one configure call, which must come before the pool that is to use
 * them. Some tests also change process-wide state, which they restore before the next test.
 */
#include "download/download.h"
#include "download/downloadobserver.h"
#include "download/downloadspool.h"
#include "enginetestutils.h"
#include "fakebackend.h"
#include "logcapture.h"
#include "os/faultpoints.h"
#include "testutils.h"
#include "tlsidentity.h"

#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <unistd.h>

using Vantel::DownloadsPool;
using ZivivodeTest::FakeBackend;
using ZivivodeTest::FakeReply;
using ZivivodeTest::FakeRequest;

namespace {

// The unit in which downloaded data are verified and kept, 65536 bytes here. The test file is ten
// such blocks plus 100 bytes, 655460 in all, so it ends in an eleventh, short block and the tail
// case is exercised wherever the whole file is fetched.
constexpr int kBlock = 64 * 1024;

// Built once and then shared. The fixed seed makes the bytes the same in each run and on each
// call, so the server's body, the partial files and the expected result can be compared with one
// another.
QByteArray content()
{
    static QByteArray data;
    if (data.isEmpty()) {
        QRandomGenerator generator(103);
        data.resize(10 * kBlock + 100);
        for (char &c : data)
            c = char(generator.generate());
    }
    return data;
}

// The Range header the downloader is expected to send. Its end is the file size itself, one past
// the last byte's index, which HTTP allows because a server cuts the end to what it has. For two
// kept blocks it reads "bytes=131072-655460".
QByteArray range(qint64 from)
{
    return "bytes=" + QByteArray::number(from) + '-' + QByteArray::number(content().size());
}

// How one run ended. If the wait timed out, both fields keep their initial values, so a hung
// download differs from a finished one and from a failed one.
struct Outcome
{
    bool finished = false;
    // The network error code of the failure. Those codes start at 0, so -1 can stand for "no error
    // reported".
    int error = -1;
};

// Other bytes of the same size: the content re-uploaded.
QByteArray otherContent()
{
    // Inverting the bits changes each byte, so no block of this file can pass for a block of the
    // first one, while the equal length defeats a check by size alone.
    QByteArray data = content();
    for (char &c : data)
        c = char(~c);
    return data;
}

// Runs one download of `url` into `target` through a pool and waits for its end.
Outcome load(const QString &target, const QString &url, int timeoutMs = ZivivodeTest::EventTimeout,
             const Vantel::DownloadReuse &reuse = Vantel::DownloadReuse())
{
    // The pool lives only as long as this call. A second call therefore starts from what is on
    // disk, with nothing remembered in memory from the first.
    DownloadsPool pool;
    QSignalSpy finished(&pool, &DownloadsPool::replyFinished);
    QSignalSpy failed(&pool, &DownloadsPool::replyError);
    // The spies are in place before this call because a download can fail inside it, before the
    // event loop runs, as the test of a file URL shows.
    pool.addDownload(target, url, reuse);
    (void)QTest::qWaitFor([&] { return !finished.isEmpty() || !failed.isEmpty(); }, timeoutMs);
    // Read from the spies after the wait, whose own result is dropped: a time-out shows here as
    // neither finished nor failed.
    Outcome outcome;
    outcome.finished = !finished.isEmpty();
    if (!failed.isEmpty())
        outcome.error = failed.at(0).at(1).toInt();
    return outcome;
}

// What the pool reports of one target's failure.
struct FailureObserver : Vantel::DownloadObserver
{
    void onDownloadProgress(const QString &, qint64, qint64) override {}
    void onDownloadFinished(const QString &, const Vantel::DownloadResult &) override { ++finished; }
    void onDownloadError(const QString &, QNetworkReply::NetworkError, const QString &text, bool full) override
    {
        ++failed;
        errorText = text;
        diskFull = full;
    }
    int finished = 0;
    int failed = 0;
    QString errorText;
    bool diskFull = false;
};

} // namespace

// QtTest runs each slot once for each row of its _data twin, with init and cleanup around every
// row, so rows share neither disk files nor the server's request log.
class TestDownloadsPool : public QObject
{
    Q_OBJECT

    FakeBackend *m_backend = nullptr;
    QTemporaryDir *m_folder = nullptr;
    // Lies in a subfolder that init does not create. A download with nothing on disk thus also has
    // to make its own folder.
    QString m_target;

private slots:
    void init()
    {
        m_backend = new FakeBackend(this);
        // The default answer, the whole file. It serves any number of requests until a test sets
        // another answer for the same path.
        m_backend->expect("GET", QStringLiteral("/file"), FakeReply::ok(content()));
        m_folder = new QTemporaryDir;
        m_target = m_folder->filePath(QStringLiteral("data/file.bin"));
        // Block size, stall time-out in milliseconds, and how many attempts in a row may pass
        // without data. Tests that need other values call this again before they create their
        // pool.
        EngineTest::configure(kBlock, 1000, 3);
    }

    void cleanup()
    {
        // Deleted here and not left to the parent object, which lives until the last test: the
        // next row needs a new server with an empty request log. Deleting the temporary folder
        // removes its files from disk.
        delete m_backend;
        delete m_folder;
    }

    // What is on disk before the download decides what is asked for; the result is always the
    // server's file, and the partial files are gone.
    void resume_data()
    {
        QTest::addColumn<qint64>("dataBytes");
        QTest::addColumn<int>("chainBlockSize");
        QTest::addColumn<int>("chainBlocks");
        QTest::addColumn<int>("damagedBlock"); // -1: none
        QTest::addColumn<QByteArray>("expectedRange"); // empty: a plain GET; "none": no request

        QTest::newRow("nothing on disk") << qint64(0) << kBlock << 0 << -1 << QByteArray();
        // 163840 bytes are on disk but the chain covers only 131072 of them. The half block has no
        // checksum to prove it, so the request starts at 131072.
        QTest::newRow("2.5 blocks, chain of 2: the half block is cut")
            << qint64(2 * kBlock + kBlock / 2) << kBlock << 2 << -1 << range(2 * kBlock);
        // Blocks 0 and 1 still verify, block 2 does not. The three intact blocks behind it are
        // given up as well, because a download continues from one offset and cannot fill a hole.
        QTest::newRow("damaged third block is fetched again")
            << qint64(6 * kBlock) << kBlock << 6 << 2 << range(2 * kBlock);
        // Eight entries of 32 KiB describe the same 262144 bytes as four of 64 KiB would, so data
        // and chain agree with each other. Only the block size differs from the configured one,
        // and that alone makes the download start over.
        QTest::newRow("another block size discards the partial file")
            << qint64(4 * kBlock) << kBlock / 2 << 8 << -1 << QByteArray();
        // Eleven entries: ten full blocks and the last one of 100 bytes. Everything verifies and
        // the size is complete, so the file is put in place without asking the server.
        QTest::newRow("complete partial file is renamed unfetched")
            << qint64(content().size()) << kBlock << 11 << -1 << QByteArray("none");
        // Two entries have no data behind them. The resume point is the end of the verified data,
        // 196608, and not the 327680 bytes the chain speaks of.
        QTest::newRow("chain longer than the data")
            << qint64(3 * kBlock) << kBlock << 5 << -1 << range(3 * kBlock);
    }

    void resume()
    {
        QFETCH(qint64, dataBytes);
        QFETCH(int, chainBlockSize);
        QFETCH(int, chainBlocks);
        QFETCH(int, damagedBlock);
        QFETCH(QByteArray, expectedRange);
        if (dataBytes > 0) {
            EngineTest::writePartial(m_target, content(), dataBytes, chainBlockSize, chainBlocks);
            if (damagedBlock >= 0) {
                QFile partial(m_target + QStringLiteral("_download"));
                QVERIFY(partial.open(QIODevice::ReadWrite));
                // For block 2 this is offset 131089, 17 bytes into the block. The write stays
                // within the file, so its size is unchanged and only the checksum can reveal the
                // damage. The file is closed at the end of this scope, before the download reads
                // it.
                partial.seek(qint64(damagedBlock) * kBlock + 17);
                partial.write("DAMAGE");
            }
        }
        const Outcome outcome = load(m_target, m_backend->url(QStringLiteral("/file")).toString());
        QVERIFY(outcome.finished);
        QCOMPARE(ZivivodeTest::readFile(m_target), content());
        QVERIFY(!QFile::exists(m_target + QStringLiteral("_download")));
        QVERIFY(!QFile::exists(m_target + QStringLiteral("_download.cs")));
        const QList<FakeRequest> requests = m_backend->requests("GET", QStringLiteral("/file"));
        if (expectedRange == "none") {
            // The plain comparison of contents above would also pass if the file had been fetched
            // again, so the empty request log is what proves the rename.
            QVERIFY(requests.isEmpty());
            return;
        }
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.at(0).header("Range"), expectedRange);
        // Offsets, sizes and checksums count the file's own bytes. A compressed transfer would
        // have other offsets, so the download asks for none.
        QCOMPARE(requests.at(0).header("Accept-Encoding"), QByteArray("identity"));
    }

    // Answers that must never reach the file: the next attempt gets the real one.
    void refusedAnswers_data()
    {
        QTest::addColumn<FakeReply>("first");
        QTest::addColumn<int>("partialBlocks"); // verified blocks on disk before the download
        QTest::addColumn<QByteArray>("secondRange");
        QTest::newRow("404 body") << FakeReply::withStatus(404, "not found, sorry") << 0 << QByteArray();
        QTest::newRow("500 body") << FakeReply::withStatus(500, "internal trouble") << 0 << QByteArray();
        // The redirect leads to port 1 of the loopback address, not to this server. Both requests
        // counted for this row are therefore attempts at the original address.
        QTest::newRow("302 body") << FakeReply::redirect(302, "http://[::1]:1/").closing() << 0 << QByteArray();
        // Without an announced length a cut-off body could not be told from a complete one. The
        // answer is refused although its bytes are right, and nothing of it is kept.
        QTest::newRow("no length") << FakeReply::ok(content()).noLength() << 0 << QByteArray();
        // The blocks that did arrive are kept; the rest is asked for.
        QTest::newRow("shorter than announced")
            << FakeReply::ok(content().left(kBlock * 2 + 7))
                   .header("Content-Length", QByteArray::number(content().size()))
                   .closing()
            << 0 << range(2 * kBlock);
        // Three verified blocks are on disk, so bytes from 196608 on were asked for, but the
        // answer declares bytes 0 to 65535. Appending them would put the file's start into its
        // middle. The kept blocks stay, and the second request repeats the same offset.
        QTest::newRow("206 from the wrong offset")
            << FakeReply::withStatus(206, content().left(kBlock))
                   .header("Content-Range", "bytes 0-65535/" + QByteArray::number(content().size()))
            << 3 << range(3 * kBlock);
    }

    void refusedAnswers()
    {
        QFETCH(FakeReply, first);
        QFETCH(int, partialBlocks);
        QFETCH(QByteArray, secondRange);
        if (partialBlocks > 0)
            EngineTest::writePartial(m_target, content(), qint64(partialBlocks) * kBlock, kBlock, partialBlocks);
        // Queued answers are given in order, one for each request: the first attempt gets the
        // answer to be refused, the second the whole file.
        m_backend->expect("GET", QStringLiteral("/file"), {first, FakeReply::ok(content())});
        const Outcome outcome = load(m_target, m_backend->url(QStringLiteral("/file")).toString());
        QVERIFY(outcome.finished);
        QCOMPARE(ZivivodeTest::readFile(m_target), content());
        const QList<FakeRequest> requests = m_backend->requests("GET", QStringLiteral("/file"));
        QCOMPARE(requests.size(), 2);
        // Shows what the first attempt left behind. The short answer carried 131079 of 655460
        // bytes: two blocks were completed and are kept, the 7 bytes after them are not, so the
        // second request starts at 131072.
        QCOMPARE(requests.at(1).header("Range"), secondRange);
    }

    // A download stopped part-way (the program ended) is resumed by a later one only while the
    // server still has the version its data belong to: the range is asked for with If-Range, and
    // a server whose file has changed, even to one of the same size, sends the whole new file.
    void resumeAcrossRuns_data()
    {
        QTest::addColumn<QString>("validators"); // what the server names its file by
        QTest::addColumn<bool>("reuploaded");    // other bytes of the same size at the second run
        QTest::addColumn<bool>("resumeUnvalidated");
        QTest::addColumn<QString>("ifRange");    // the If-Range sent: "tag", "date" or none
        QTest::addColumn<bool>("resumed");       // the second run asked for a range

        QTest::newRow("tagged, unchanged: resumed") << "tag and date" << false << true << "tag" << true;
        // A range is still asked for, because the client cannot know of the change. The tag in
        // If-Range no longer matches, so the server sends the whole file with status 200 and the
        // old blocks are dropped.
        QTest::newRow("tagged, re-uploaded: starts over") << "tag and date" << true << true << "tag" << true;
        // Without a tag the date has to carry the decision. The second upload is dated an hour
        // later, and that is the only sign of the change, as the size is the same.
        QTest::newRow("dated only, re-uploaded: starts over") << "date" << true << true << "date" << true;
        // A weak tag may not go into If-Range: the data name no version, and are resumed as long
        // as the size holds, unless that is not wanted (a repair).
        QTest::newRow("weak tag: resumed by its size") << "weak tag" << false << true << QString() << true;
        // With resuming of unversioned data switched off, the three blocks on disk are not used,
        // and the second request is a plain GET without Range.
        QTest::newRow("weak tag, in a repair: starts over") << "weak tag" << false << false << QString() << false;
        // The switch concerns only data that name no version. A strong tag lets the server vouch
        // for the kept blocks, so they are resumed here too.
        QTest::newRow("tagged, in a repair: resumed") << "tag and date" << false << false << "tag" << true;
    }

    void resumeAcrossRuns()
    {
        QFETCH(QString, validators);
        QFETCH(bool, reuploaded);
        QFETCH(bool, resumeUnvalidated);
        QFETCH(QString, ifRange);
        QFETCH(bool, resumed);
        const QDateTime published(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC);
        // Builds the server's answer for one body with the validators of the row. The weak tag is
        // derived from the body, so the same bytes carry the same tag in both runs.
        const auto serve = [&](const QByteArray &body, const QDateTime &modified) {
            FakeReply reply = FakeReply::ok(body);
            if (validators == QLatin1String("tag and date"))
                reply.versioned(modified);
            else if (validators == QLatin1String("date"))
                reply.header("Last-Modified", FakeReply::httpDate(modified));
            else
                reply.header("ETag", "W/\"" + QByteArray::number(qHash(body)) + '"');
            return reply;
        };
        const QString url = m_backend->url(QStringLiteral("/file")).toString();
        // A long stall time-out keeps the first run from giving up or starting a new attempt while
        // the test waits for its third block. Otherwise more than two requests could be counted.
        EngineTest::configure(kBlock, ZivivodeTest::EventTimeout, 3);
        // Stops 100 bytes into the fourth block, so the run leaves three whole blocks and a piece
        // that must not be resumed.
        m_backend->expect("GET", QStringLiteral("/file"), serve(content(), published).stallAfter(3 * kBlock + 100));
        {
            // The inner scope stands for a program that ends: leaving it destroys the pool in the
            // middle of a transfer that has stalled but not failed.
            DownloadsPool pool;
            pool.addDownload(m_target, url);
            // The chain file is a header plus four bytes for each verified block. Waiting for
            // three entries, and not for the size of the data file, makes sure that the blocks are
            // recorded before the pool is destroyed.
            QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(m_target + QStringLiteral("_download.cs")).size(),
                                      qint64(Vantel::Download::kHeaderSize + 3 * 4), ZivivodeTest::EventTimeout);
        }
        const QByteArray current = reuploaded ? otherContent() : content();
        m_backend->expect("GET", QStringLiteral("/file"), serve(current, published.addSecs(reuploaded ? 3600 : 0)));
        const Outcome outcome = load(m_target, url, ZivivodeTest::EventTimeout, {Vantel::HttpValidator(), resumeUnvalidated});
        QVERIFY(outcome.finished);
        QVERIFY(ZivivodeTest::readFile(m_target) == current);
        const QList<FakeRequest> requests = m_backend->requests("GET", QStringLiteral("/file"));
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.at(1).header("Range"), resumed ? range(3 * kBlock) : QByteArray());
        // Names the version the kept blocks came from, even where the server has another one by
        // now. Sending the current version's tag would let old and new bytes be joined.
        const QByteArray expectedIfRange = ifRange == QLatin1String("tag") ? FakeReply::etagOf(content())
            : ifRange == QLatin1String("date")                           ? FakeReply::httpDate(published)
                                                                         : QByteArray();
        QCOMPARE(requests.at(1).header("If-Range"), expectedIfRange);
        // Hidden files are listed too. Apart from the finished file nothing may remain, neither
        // the partial data nor the chain nor the stored version.
        const QStringList left = QDir(m_folder->filePath(QStringLiteral("data"))).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(left, QStringList{QStringLiteral("file.bin")});
    }

    // The version beside partial data is read from disk: a value that could carry a header of its
    // own is not sent, and the data count as naming no version.
    void versionThatIsNoHeaderValueIsNotSent()
    {
        EngineTest::writePartial(m_target, content(), 3 * kBlock, kBlock, 3);
        // The JSON escapes decode to a quoted tag followed by a line break and a header line. Sent
        // as it is, the value would end the If-Range header and add one more to the request.
        QVERIFY(ZivivodeTest::writeFile(m_target + QStringLiteral("_download.validator"),
                                        "{\"etag\":\"\\\"v1\\\"\\r\\nX-Injected: 1\"}"));
        QVERIFY(load(m_target, m_backend->url(QStringLiteral("/file")).toString()).finished);
        QCOMPARE(ZivivodeTest::readFile(m_target), content());
        const FakeRequest request = m_backend->requests("GET", QStringLiteral("/file")).at(0);
        QVERIFY(!request.hasHeader("X-Injected"));
        QVERIFY(!request.hasHeader("If-Range"));
        // The three blocks are still used: with the stored version rejected, the default settings
        // let them be resumed by size, like data that never had a version.
        QCOMPARE(request.header("Range"), range(3 * kBlock));
    }

    // A 304 confirms the kept version only when it names that version, and no other.
    void notModifiedConfirms_data()
    {
        QTest::addColumn<QByteArray>("keptTag");
        QTest::addColumn<QByteArray>("answerTag");
        QTest::addColumn<QByteArray>("answerDate");
        QTest::addColumn<bool>("confirms");
        const QByteArray date = "Fri, 01 Mar 2024 12:00:00 GMT";
        QTest::newRow("the same tag and date") << QByteArray("\"v1\"") << QByteArray("\"v1\"") << date << true;
        // A bare 304 says nothing about which version it means, so it confirms none, even though
        // nothing in it contradicts the kept one.
        QTest::newRow("no validator") << QByteArray("\"v1\"") << QByteArray() << QByteArray() << false;
        QTest::newRow("no validator, the kept version dated only") << QByteArray() << QByteArray() << QByteArray() << false;
        QTest::newRow("the same tag alone") << QByteArray("\"v1\"") << QByteArray("\"v1\"") << QByteArray() << true;
        QTest::newRow("the same date alone") << QByteArray("\"v1\"") << QByteArray() << date << true;
        QTest::newRow("the same weak tag alone") << QByteArray("W/\"v1\"") << QByteArray("W/\"v1\"") << QByteArray() << false;
        // A weak tag only promises equivalent content, not equal bytes. Together with the same
        // date it is accepted, while the row before shows that alone it is not.
        QTest::newRow("the same weak tag and date") << QByteArray("W/\"v1\"") << QByteArray("W/\"v1\"") << date << true;
        QTest::newRow("another strong tag") << QByteArray("\"v1\"") << QByteArray("\"v2\"") << date << false;
        // The letters between the quotes are equal, but one tag is strong and the other weak. They
        // count as different, and the equal date does not outweigh that.
        QTest::newRow("the kept tag made weak") << QByteArray("\"v1\"") << QByteArray("W/\"v1\"") << date << false;
        QTest::newRow("another weak tag") << QByteArray("W/\"v1\"") << QByteArray("W/\"v0\"") << date << false;
        QTest::newRow("an earlier date") << QByteArray() << QByteArray() << QByteArray("Thu, 01 Feb 2024 12:00:00 GMT")
                                         << false;
        // The answer names a version by a tag that was never seen with the kept data. The date
        // agrees, yet the unknown tag wins and the answer does not confirm.
        QTest::newRow("a tag the kept version has none of") << QByteArray() << QByteArray("\"v1\"") << date << false;
    }

    void notModifiedConfirms()
    {
        QFETCH(QByteArray, keptTag);
        QFETCH(QByteArray, answerTag);
        QFETCH(QByteArray, answerDate);
        QFETCH(bool, confirms);
        // The kept date is the same for all rows. Only the kept tag, which may be empty, and the
        // answer vary.
        const Vantel::HttpValidator kept(keptTag, "Fri, 01 Mar 2024 12:00:00 GMT");
        QCOMPARE(kept.isConfirmedBy(Vantel::HttpValidator(answerTag, answerDate)), confirms);
    }

    // The date sent back in If-Modified-Since is one the server could have given the version
    // when it was received: an HTTP date (any of its three forms) not later than that.
    void dateOfTheReceivedVersion_data()
    {
        QTest::addColumn<QByteArray>("date");
        QTest::addColumn<int>("receivedAfter"); // seconds from Fri, 01 Mar 2024 12:00:00 GMT
        QTest::addColumn<bool>("kept");
        QTest::newRow("earlier") << QByteArray("Fri, 01 Mar 2024 12:00:00 GMT") << 3600 << true;
        QTest::newRow("the same second") << QByteArray("Fri, 01 Mar 2024 12:00:00 GMT") << 0 << true;
        // Received at 11:59:59 while the date says 12:00:00. With the row before, this fixes the
        // limit: equal is kept, one second more is dropped.
        QTest::newRow("a second later") << QByteArray("Fri, 01 Mar 2024 12:00:00 GMT") << -1 << false;
        QTest::newRow("years later") << QByteArray("Sat, 01 Mar 2031 12:00:00 GMT") << 3600 << false;
        QTest::newRow("RFC 850 form") << QByteArray("Friday, 01-Mar-24 12:00:00 GMT") << 0 << true;
        QTest::newRow("asctime form") << QByteArray("Fri Mar  1 12:00:00 2024") << 0 << true;
        // Text that does not parse as an HTTP date is dropped although the version was received
        // later than any date in question.
        QTest::newRow("no date") << QByteArray("yesterday-ish") << 3600 << false;
    }

    void dateOfTheReceivedVersion()
    {
        QFETCH(QByteArray, date);
        QFETCH(int, receivedAfter);
        QFETCH(bool, kept);
        const QDateTime received = QDateTime(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC).addSecs(receivedAfter);
        const Vantel::HttpValidator version = Vantel::HttpValidator("\"v1\"", date).datedNoLaterThan(received);
        // A date that is kept comes back byte for byte. The two older forms are recognised but not
        // rewritten into the modern one.
        QCOMPARE(version.lastModified(), kept ? date : QByteArray());
        // Dropping the date leaves the tag alone, so the version can still be named by it.
        QCOMPARE(version.etag(), QByteArray("\"v1\""));
    }

    // A server that answers a range asked with If-Range by a range of another version (it ignores
    // If-Range) has it refused: the next attempt starts over.
    void rangeOfAnotherVersionStartsOver()
    {
        const QDateTime published(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC);
        const QString url = m_backend->url(QStringLiteral("/file")).toString();
        EngineTest::configure(kBlock, ZivivodeTest::EventTimeout, 3);
        // Stops exactly at the end of the second block: two blocks are verified and no loose bytes
        // follow them.
        m_backend->expect("GET", QStringLiteral("/file"), FakeReply::ok(content()).versioned(published).stallAfter(2 * kBlock));
        {
            DownloadsPool pool;
            pool.addDownload(m_target, url);
            QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(m_target + QStringLiteral("_download.cs")).size(),
                                      qint64(Vantel::Download::kHeaderSize + 2 * 4), ZivivodeTest::EventTimeout);
        }
        const QByteArray size = QByteArray::number(content().size());
        // The 206 is right in all but its tag: it starts at 131072, ends at 655459 and gives the
        // same total of 655460. Its ETag names the other content, which is the one sign that its
        // bytes do not belong behind the kept ones.
        m_backend->expect("GET", QStringLiteral("/file"),
                          {FakeReply::withStatus(206, otherContent().mid(2 * kBlock))
                               .header("Content-Range", "bytes " + QByteArray::number(2 * kBlock) + '-'
                                           + QByteArray::number(content().size() - 1) + '/' + size)
                               .header("ETag", FakeReply::etagOf(otherContent())),
                           FakeReply::ok(otherContent()).versioned(published.addSecs(3600))});
        // The first run needed a long wait to stay alive. This run has to get past a refused
        // answer, so it goes back to a short stall time-out, with three attempts allowed.
        EngineTest::configure(kBlock, 1000, 3);
        QVERIFY(load(m_target, url).finished);
        QVERIFY(ZivivodeTest::readFile(m_target) == otherContent());
        const QList<FakeRequest> requests = m_backend->requests("GET", QStringLiteral("/file"));
        // One request from the first run, then the refused range and the fresh start from the
        // second.
        QCOMPARE(requests.size(), 3);
        QCOMPARE(requests.at(1).header("If-Range"), FakeReply::etagOf(content()));
        // The refusal also discards the two kept blocks. Asking again with the same range would
        // only get the same mixed-up answer.
        QCOMPARE(requests.at(2).header("Range"), QByteArray());
    }

    void rangeIgnoredStartsOver()
    {
        // A server that answers a range request with the whole file (200, even with
        // "Accept-Ranges: bytes") is written from byte 0, never appended.
        EngineTest::writePartial(m_target, content(), 4 * kBlock, kBlock, 4);
        m_backend->expect("GET", QStringLiteral("/file"), FakeReply::ok(content()).noRanges().header("Accept-Ranges", "bytes"));
        QVERIFY(load(m_target, m_backend->url(QStringLiteral("/file")).toString()).finished);
        QCOMPARE(m_backend->requests("GET", QStringLiteral("/file")).at(0).header("Range"), range(4 * kBlock));
        // Had the whole body been appended to the four kept blocks, the file would have 262144 +
        // 655460 = 917604 bytes.
        QCOMPARE(ZivivodeTest::readFile(m_target), content());
    }

    // Blocks smaller than what the network hands over at once, and larger than the file.
    void blockSizes_data()
    {
        QTest::addColumn<int>("blockSize");
        QTest::addColumn<int>("verifiedBlocks"); // on disk before the download
        // 37 blocks are 151552 bytes. A single read from the network can complete several blocks
        // of this size, so one piece of data has to be split across block ends.
        QTest::newRow("4 KiB, resumed") << 4096 << 37;
        // A size that is no power of two, so block ends fall at odd places. Three blocks make
        // 15000 bytes, and the request must start exactly there.
        QTest::newRow("5000 bytes, resumed") << 5000 << 3;
        // The whole file is one short block of 655460 bytes. No block is ever filled, and only the
        // end of the file completes it.
        QTest::newRow("larger than the file") << 4 * 1024 * 1024 << 0;
    }

    void blockSizes()
    {
        QFETCH(int, blockSize);
        QFETCH(int, verifiedBlocks);
        EngineTest::configure(blockSize, 1000, 3);
        // The 17 bytes past the last verified block must be cut away again: the expected range
        // starts at the block's end, not at the file's.
        if (verifiedBlocks > 0)
            EngineTest::writePartial(m_target, content(), qint64(verifiedBlocks) * blockSize + 17, blockSize,
                                     verifiedBlocks);
        QVERIFY(load(m_target, m_backend->url(QStringLiteral("/file")).toString()).finished);
        QCOMPARE(ZivivodeTest::readFile(m_target), content());
        QCOMPARE(m_backend->requests("GET", QStringLiteral("/file")).at(0).header("Range"),
                 verifiedBlocks > 0 ? range(qint64(verifiedBlocks) * blockSize) : QByteArray());
    }

    // Partial files already at their verified size are left alone until data arrives: on ext4 a
    // file truncated to nothing is written out at its close, and the engine thread waits for it.
    void untouchedUntilDataArrives_data()
    {
        QTest::addColumn<int>("verifiedBlocks");
        QTest::newRow("empty partial files") << 0;
        QTest::newRow("three verified blocks") << 3;
    }

    void untouchedUntilDataArrives()
    {
        QFETCH(int, verifiedBlocks);
        // The attempt must not time out while the test looks at the files, since the end of an
        // attempt could touch them.
        EngineTest::configure(kBlock, ZivivodeTest::EventTimeout, 3);
        const QString partial = m_target + QStringLiteral("_download");
        if (verifiedBlocks > 0) {
            EngineTest::writePartial(m_target, content(), qint64(verifiedBlocks) * kBlock, kBlock, verifiedBlocks);
        } else {
            ZivivodeTest::writeFile(partial, QByteArray());
            ZivivodeTest::writeFile(partial + QStringLiteral(".cs"), QByteArray());
        }
        // A date in the past that no write made during the test could leave behind. If the files
        // still carry it afterwards, they were not written or truncated.
        const QDateTime old(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
        for (const QString &path : {partial, partial + QStringLiteral(".cs")}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
        }
        // 0 or 196608: at once the size of the partial file, the offset the answer must start from
        // and the size expected at the end.
        const qint64 from = qint64(verifiedBlocks) * kBlock;
        FakeReply silent = verifiedBlocks > 0
            ? FakeReply::withStatus(206, content().mid(int(from)))
                  .header("Content-Range", "bytes " + QByteArray::number(from) + '-'
                                               + QByteArray::number(content().size() - 1) + '/'
                                               + QByteArray::number(content().size()))
            : FakeReply::ok(content());
        // The body is held back, so the download has sent its request but has no data to write.
        m_backend->expect("GET", QStringLiteral("/file"), silent.stallAfter(0));
        DownloadsPool pool;
        pool.addDownload(m_target, m_backend->url(QStringLiteral("/file")).toString());
        // The request's range depends on the verified blocks, so once it has reached the server,
        // the partial files have been examined. That is the moment to look at their times.
        QTRY_COMPARE_WITH_TIMEOUT(m_backend->requests("GET", QStringLiteral("/file")).size(), 1,
                                  ZivivodeTest::EventTimeout);
        QCOMPARE(QFileInfo(partial).lastModified().toUTC(), old);
        QCOMPARE(QFileInfo(partial + QStringLiteral(".cs")).lastModified().toUTC(), old);
        QCOMPARE(QFileInfo(partial).size(), from);
    }

    // HTTPS: the peer is checked against the application's certificate authorities, and a
    // redirect never leads from https to plain http.
    void https_data()
    {
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<bool>("redirectToHttp");
        QTest::addColumn<int>("error"); // -1: finished
        // The certificate is not among the accepted authorities, so the handshake itself fails and
        // no request for the file is answered.
        QTest::newRow("unknown authority") << false << false << int(QNetworkReply::SslHandshakeFailedError);
        QTest::newRow("trusted") << true << false << -1;
        QTest::newRow("redirect to http") << true << true << int(QNetworkReply::InsecureRedirectError);
    }

    void https()
    {
        QFETCH(bool, trusted);
        QFETCH(bool, redirectToHttp);
        QFETCH(int, error);
        // Made once and shared by the rows, which differ only in whether the certificate is
        // accepted.
        static const ZivivodeTest::TlsIdentity identity = ZivivodeTest::makeTlsIdentity(QStringLiteral("cdn"));
        QVERIFY(!identity.certificate.isNull());
        FakeBackend secure;
        secure.enableTls(identity.certificate, identity.key);
        if (redirectToHttp)
            secure.expect("GET", QStringLiteral("/file"),
                          FakeReply::redirect(302, m_backend->url(QStringLiteral("/file")).toEncoded()));
        else
            secure.expect("GET", QStringLiteral("/file"), FakeReply::ok(content()));
        // The default TLS configuration belongs to the whole process. It is saved here so that the
        // following rows and tests do not inherit the added authority.
        const QSslConfiguration original = QSslConfiguration::defaultConfiguration();
        if (trusted) {
            QSslConfiguration configuration = original;
            // Adds the server's own certificate to the system's authorities, which makes the
            // server acceptable without switching the check off.
            configuration.setCaCertificates(QSslConfiguration::systemCaCertificates() << identity.certificate);
            QSslConfiguration::setDefaultConfiguration(configuration);
        }
        // The handshake may be slow on a busy machine or under a sanitizer. A finished download
        // ends by its event, so its stall time-out is the test's whole wait; a failed attempt ends
        // only when the stall time-out runs out, which must leave the handshake time to fail.
        EngineTest::configure(kBlock, error < 0 ? ZivivodeTest::EventTimeout : ZivivodeTest::EventTimeout / 6, 1);
        const Outcome outcome = load(m_target, secure.url(QStringLiteral("/file")).toString());
        // Restored before the comparisons: a failed QCOMPARE returns from the function at once and
        // would skip it.
        QSslConfiguration::setDefaultConfiguration(original);
        QCOMPARE(outcome.error, error);
        QCOMPARE(outcome.finished, error < 0);
        if (error < 0)
            QCOMPARE(ZivivodeTest::readFile(m_target), content());
        // Proves that the redirect was refused before anything was sent over plain http, and not
        // merely that the download failed afterwards.
        QVERIFY(m_backend->requests("GET", QStringLiteral("/file")).isEmpty());
    }

    void stalls_data()
    {
        QTest::addColumn<qint64>("stallAfter");
        QTest::addColumn<FakeReply>("then");
        QTest::addColumn<int>("keptBlocks"); // -1: the download finishes
        QTest::addColumn<int>("error");
        // With one attempt allowed, a stall after a written block starts a new attempt; a stall
        // before the first block fails the download and removes its partial files. A server that
        // no longer answers that new attempt, or answers it with an error, fails the download too,
        // but the verified blocks stay and the next download of the file resumes from them.
        QTest::newRow("after three blocks") << qint64(3 * kBlock + 10) << FakeReply::ok(content()) << -1 << -1;
        // 65535 bytes, one short of a block. Nothing can be verified, so this counts as an attempt
        // without progress, and the single allowed one is used up.
        QTest::newRow("before the first block")
            << qint64(kBlock - 1) << FakeReply::ok(content()) << 0 << int(QNetworkReply::TimeoutError);
        // The first attempt brought three blocks, which earns a second one. That one brings
        // nothing and ends the download, but the blocks survive on disk.
        QTest::newRow("after three blocks, then no answer")
            << qint64(3 * kBlock + 10) << FakeReply::noAnswer() << 3 << int(QNetworkReply::TimeoutError);
        QTest::newRow("after three blocks, then 503")
            << qint64(3 * kBlock + 10) << FakeReply::withStatus(503, "busy") << 3
            << int(QNetworkReply::ServiceUnavailableError);
    }

    void stalls()
    {
        QFETCH(qint64, stallAfter);
        QFETCH(FakeReply, then);
        QFETCH(int, keptBlocks);
        QFETCH(int, error);
        EngineTest::configure(kBlock, 800, 1);
        m_backend->expect("GET", QStringLiteral("/file"), {FakeReply::ok(content()).stallAfter(stallAfter), then});
        const Outcome outcome = load(m_target, m_backend->url(QStringLiteral("/file")).toString());
        QCOMPARE(outcome.finished, keptBlocks < 0);
        const QList<FakeRequest> requests = m_backend->requests("GET", QStringLiteral("/file"));
        if (keptBlocks < 0) {
            QCOMPARE(ZivivodeTest::readFile(m_target), content());
            // Two requests although one attempt is configured: the limit counts attempts in a row
            // without progress, and a verified block starts the count anew.
            QCOMPARE(requests.size(), 2);
            QCOMPARE(requests.at(1).header("Range"), range(3 * kBlock));
            return;
        }
        QCOMPARE(outcome.error, error);
        // With nothing kept, no second request was made. With blocks kept, the second request is
        // the one that failed.
        QCOMPARE(requests.size(), keptBlocks > 0 ? 2 : 1);
        // The final name appears only for a complete file. A failed download must not leave
        // anything under it.
        QVERIFY(!QFile::exists(m_target));
        if (keptBlocks == 0) {
            QVERIFY(!QFile::exists(m_target + QStringLiteral("_download")));
            QVERIFY(!QFile::exists(m_target + QStringLiteral("_download.cs")));
            return;
        }
        // Measures what still verifies on disk, 196608 bytes in these rows, not merely how long
        // the partial file is.
        QCOMPARE(ZivivodeTest::verifiedDownloadSize(m_target + QStringLiteral("_download")), qint64(keptBlocks) * kBlock);

        // The server answers again: only the rest is fetched.
        m_backend->expect("GET", QStringLiteral("/file"), FakeReply::ok(content()));
        QVERIFY(load(m_target, m_backend->url(QStringLiteral("/file")).toString()).finished);
        QCOMPARE(ZivivodeTest::readFile(m_target), content());
        // The request log goes on across answers and pools, so the newest entry belongs to the
        // download just run.
        QCOMPARE(m_backend->requests("GET", QStringLiteral("/file")).last().header("Range"),
                 range(qint64(keptBlocks) * kBlock));
    }

    // A transfer that gets no data says so before the attempt ends, whether its server accepts
    // and never answers, refuses the connection, answers with an error or stops sending part-way,
    // and counts as receiving again once data come. `attempts` in a row without data are allowed.
    void stallIsToldBeforeTheAttemptEnds_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<int>("attempts");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<int>("requests");
        // Stalled is told once, although two attempts fail. The error comes before Idle, so Idle
        // is the last event in each row.
        const QStringList failed{"Starting", "Stalled", "error", "Idle"};
        QTest::newRow("accepts and never answers") << "hangs" << 2 << failed << 2;
        // No request reaches a server that refuses the connection, hence 0, but the states told
        // are the same as for one that stays silent.
        QTest::newRow("refuses the connection") << "refuses" << 2 << failed << 0;
        QTest::newRow("answers 503") << "503" << 2 << failed << 2;
        QTest::newRow("stops part-way, then answers")
            << "stops" << 1 << QStringList{"Starting", "Receiving", "Stalled", "Receiving", "finished", "Idle"} << 2;
    }

    void stallIsToldBeforeTheAttemptEnds()
    {
        QFETCH(QString, server);
        QFETCH(int, attempts);
        QFETCH(QStringList, events);
        QFETCH(int, requests);
        EngineTest::configure(kBlock, 2000, attempts);
        QString url = m_backend->url(QStringLiteral("/file")).toString();
        if (server == QLatin1String("hangs")) {
            m_backend->expect("GET", QStringLiteral("/file"), FakeReply::noAnswer());
        } else if (server == QLatin1String("503")) {
            m_backend->expect("GET", QStringLiteral("/file"), FakeReply::withStatus(503, "busy"));
        } else if (server == QLatin1String("stops")) {
            m_backend->expect("GET", QStringLiteral("/file"),
                              {FakeReply::ok(content()).stallAfter(3 * kBlock + 10), FakeReply::ok(content())});
        } else {
            // Destroyed at the end of this block, after its address was taken. The port then has
            // no listener, and connecting to it is refused.
            FakeBackend closed;
            url = closed.url(QStringLiteral("/file")).toString();
        }
        DownloadsPool pool;
        QStringList seen;
        // Number of requests the server had seen when Stalled was told. For a silent server with
        // two attempts it is 1 of 2: the state came during the first attempt or at its end, before
        // the next was sent.
        int requestsWhenStalled = -1;
        // Indexed by the numeric value of the state, so the order must follow the enumeration. The
        // three signals write into one list, which shows their order relative to each other.
        const char *names[] = {"Idle", "Starting", "Stalled", "Receiving"};
        connect(&pool, &DownloadsPool::transferStateChanged, this, [&](Vantel::TransferState state) {
            seen << QLatin1String(names[int(state)]);
            if (state == Vantel::TransferState::Stalled)
                requestsWhenStalled = m_backend->requests("GET", QStringLiteral("/file")).size();
        });
        connect(&pool, &DownloadsPool::replyError, this, [&] { seen << QStringLiteral("error"); });
        connect(&pool, &DownloadsPool::replyFinished, this, [&] { seen << QStringLiteral("finished"); });
        pool.addDownload(m_target, url);
        // Waits for Idle and not for the finish or the error, because Idle comes after them and
        // the list is complete only then.
        QVERIFY(QTest::qWaitFor([&] { return !seen.isEmpty() && seen.constLast() == QLatin1String("Idle"); },
                                ZivivodeTest::EventTimeout));
        QCOMPARE(seen, events);
        QCOMPARE(pool.transferState(), Vantel::TransferState::Idle);
        const QList<FakeRequest> sent = m_backend->requests("GET", QStringLiteral("/file"));
        QCOMPARE(sent.size(), requests);
        // Told before the attempt that stalled ended: the next one was not asked for yet.
        QVERIFY2(requestsWhenStalled < std::max(requests, 1), qPrintable(QString::number(requestsWhenStalled)));
        if (server == QLatin1String("stops")) {
            QCOMPARE(sent.at(1).header("Range"), range(3 * kBlock));
            QCOMPARE(ZivivodeTest::readFile(m_target), content());
        }
    }

    void fullDiskKeepsVerifiedBlocks_data()
    {
        QTest::addColumn<int>("blockSize");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("keptBlocks");
        // The limit is 204800 bytes. Three blocks take 196608, and the fourth would end at 262144,
        // past the limit.
        QTest::newRow("small blocks") << kBlock << 200 * 1024 << 3;
        // A block larger than one write: the second block's first write passes, its last fails.
        QTest::newRow("a block in several writes") << 5 * kBlock << 600 * 1024 << 1;
    }

    void fullDiskKeepsVerifiedBlocks()
    {
        QFETCH(int, blockSize);
        QFETCH(int, limit);
        QFETCH(int, keptBlocks);
        EngineTest::configure(blockSize, 1000, 3);
        // The file-size limit makes writes past `limit` fail as on a full disk.
        signal(SIGXFSZ, SIG_IGN);
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit limited = old;
        // Only the soft limit is lowered. A process without special rights may raise it again up
        // to the hard limit, which is needed for the second half of the test.
        limited.rlim_cur = rlim_t(limit);
        // The limit's signal is ignored by now. Its default action would end the process, whereas
        // ignored it lets the write return an error the download can handle.
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        DownloadsPool pool;
        QSignalSpy failed(&pool, &DownloadsPool::replyError);
        pool.addDownload(m_target, m_backend->url(QStringLiteral("/file")).toString());
        const bool ended = failed.wait(ZivivodeTest::EventTimeout);
        // Lifted before any check, since the limit holds for the whole process and a failed check
        // would return with it still in force.
        setrlimit(RLIMIT_FSIZE, &old);
        QVERIFY(ended);
        // Exactly whole blocks. Bytes of the failed block that fitted under the limit are cut off
        // again: with 320 KiB blocks and a 600 KiB limit, 327680 bytes remain.
        QCOMPARE(QFileInfo(m_target + QStringLiteral("_download")).size(), qint64(keptBlocks) * blockSize);
        // A header of 12 bytes and 4 for each kept block: 24 for three blocks, 16 for one. The
        // chain must not list a block that the data file lacks.
        QCOMPARE(QFileInfo(m_target + QStringLiteral("_download.cs")).size(), qint64(12 + keptBlocks * 4));
        QVERIFY(!QFile::exists(m_target));

        // With room again, only the rest is fetched.
        QVERIFY(load(m_target, m_backend->url(QStringLiteral("/file")).toString()).finished);
        QCOMPARE(ZivivodeTest::readFile(m_target), content());
        QCOMPARE(m_backend->requests("GET", QStringLiteral("/file")).last().header("Range"),
                 range(qint64(keptBlocks) * blockSize));
    }

    // A write the system refuses ends the download at once with the verified blocks kept; the
    // failure tells whether the disk was full.
    void refusedWriteSaysWhetherTheDiskIsFull_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("diskFull");
        QTest::newRow("no space left") << ENOSPC << true;
        QTest::newRow("the user's share used up") << EDQUOT << true;
        QTest::newRow("an input/output error") << EIO << false;
    }

    void refusedWriteSaysWhetherTheDiskIsFull()
    {
        QFETCH(int, error);
        QFETCH(bool, diskFull);
        const QString partial = m_target + QStringLiteral("_download");
        // The fourth block's first write fails.
        using Operation = VantelSDK::FaultPoints::Operation;
        // The handler returns the error number a write is to fail with, or 0 to let it through. It
        // goes by the partial file's size on disk, so writes pass until 196608 bytes are there.
        // Other paths and operations are left alone.
        VantelSDK::FaultPoints::setFaultHandler([partial, error](Operation operation, const QString &path) {
            return operation == Operation::Write && path == partial && QFileInfo(partial).size() >= 3 * kBlock ? error
                                                                                                                : 0;
        });
        // The handler is process-wide and is removed on every way out, including a failed check.
        // The guard is declared before the pool and so acts after the pool is gone.
        const auto restore = qScopeGuard([] { VantelSDK::FaultPoints::setFaultHandler({}); });
        DownloadsPool pool;
        FailureObserver observer;
        pool.setObserver(m_target, &observer);
        QSignalSpy failed(&pool, &DownloadsPool::replyError);
        pool.addDownload(m_target, m_backend->url(QStringLiteral("/file")).toString());
        QVERIFY(failed.wait(ZivivodeTest::EventTimeout));
        QCOMPARE(observer.failed, 1);
        QCOMPARE(observer.diskFull, diskFull);
        // The system's own message for the error has to be part of the text, so that a user can
        // tell a full disk from a broken one.
        QVERIFY2(observer.errorText.contains(QString::fromLocal8Bit(std::strerror(error))), qPrintable(observer.errorText));
        // No second request, although three attempts are allowed: another attempt would run into
        // the same refusal, so a failed write is not treated like a stall.
        QCOMPARE(m_backend->requests("GET", QStringLiteral("/file")).size(), 1);
        QCOMPARE(QFileInfo(partial).size(), qint64(3 * kBlock));
        QVERIFY(!QFile::exists(m_target));
    }

    void targetReplacedWhole()
    {
        // Three times as long as the new file. Writing over it in place would leave old bytes
        // behind the new ones, so only a real replacement passes.
        ZivivodeTest::writeFile(m_target, QByteArray(3 * content().size(), 'o'));
        QVERIFY(load(m_target, m_backend->url(QStringLiteral("/file")).toString()).finished);
        QCOMPARE(ZivivodeTest::readFile(m_target), content());
    }

    // A link planted where the download keeps a file (or its folder) is removed as a link: the
    // file it points to stays as it was, and the download completes. Planted before a first run,
    // before a run that resumes partial data, and while a run waits for its next attempt.
    void plantedLinks_data()
    {
        QTest::addColumn<QString>("when");
        QTest::addColumn<QString>("suffix"); // of the target's name; "/" for its folder
        // The data, the chain, the stored version, a ".new" file beside it, the target itself, and
        // the folder around them. With three moments for planting and one pair left out, this
        // makes 17 rows.
        const QStringList suffixes{QStringLiteral("_download"), QStringLiteral("_download.cs"),
                                   QStringLiteral("_download.validator"), QStringLiteral("_download.validator.new"),
                                   QString(), QStringLiteral("/")};
        for (const QString when : {QStringLiteral("fresh"), QStringLiteral("resumed"), QStringLiteral("retry")}) {
            for (const QString &suffix : suffixes) {
                if (when == QLatin1String("retry") && suffix == QLatin1String("/"))
                    continue; // the running download holds its folder open
                const QString name = suffix.isEmpty() ? QStringLiteral("target") : suffix;
                QTest::newRow(qPrintable(when + QStringLiteral(": ") + name)) << when << suffix;
            }
        }
    }

    void plantedLinks()
    {
        QFETCH(QString, when);
        QFETCH(QString, suffix);
        // Stands for a place the download has no business in. Both the file in it and the list of
        // its entries are checked at the end.
        const QString outside = m_folder->filePath(QStringLiteral("outside"));
        const QString victim = outside + QStringLiteral("/victim");
        QVERIFY(QDir().mkpath(outside));
        QVERIFY(ZivivodeTest::writeFile(victim, "outside\n"));
        const QString data = m_folder->filePath(QStringLiteral("data"));
        // Puts the link in place at the moment each case needs. It returns nothing, as the checks
        // used inside require of the function they stand in.
        const auto plant = [&] {
            if (suffix == QLatin1String("/")) {
                // An existing folder is moved aside with its partial files, so the name is free
                // for the link. In a first run there is no folder yet and nothing to move.
                QVERIFY(!QFileInfo::exists(data) || QDir().rename(data, data + QStringLiteral(".moved")));
                QVERIFY(QFile::link(outside, data));
                return;
            }
            const QString at = m_target + suffix;
            // A link cannot be created over an existing file, so the download's own file makes way
            // for it first.
            QFile::remove(at);
            QVERIFY(QDir().mkpath(data));
            QVERIFY(QFile::link(victim, at));
        };
        const QDateTime published(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC);
        const QString url = m_backend->url(QStringLiteral("/file")).toString();
        const FakeReply whole = FakeReply::ok(content()).versioned(published);
        bool finished = false;
        if (when == QLatin1String("fresh")) {
            plant();
            m_backend->expect("GET", QStringLiteral("/file"), whole);
            finished = load(m_target, url).finished;
        } else {
            const QString chain = m_target + QStringLiteral("_download.cs");
            const qint64 threeBlocks = Vantel::Download::kHeaderSize + 3 * 4;
            FakeReply stalling = whole;
            // Three whole blocks and 10 bytes, then silence. This holds the download at a known
            // point, with 24 bytes in its chain file, while the link is planted.
            stalling.stallAfter(3 * kBlock + 10);
            if (when == QLatin1String("resumed")) {
                EngineTest::configure(kBlock, ZivivodeTest::EventTimeout, 3);
                m_backend->expect("GET", QStringLiteral("/file"), stalling);
                {
                    DownloadsPool pool;
                    pool.addDownload(m_target, url);
                    QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(chain).size(), threeBlocks, ZivivodeTest::EventTimeout);
                }
                plant();
                m_backend->expect("GET", QStringLiteral("/file"), whole);
                finished = load(m_target, url).finished;
            } else {
                // The stalled attempt times out; the next one finds the link.
                EngineTest::configure(kBlock, 1500, 3);
                // The second answer is queued beforehand, because the next attempt starts by
                // itself once the stall time-out of 1.5 seconds has run out.
                m_backend->expect("GET", QStringLiteral("/file"), {stalling, whole});
                DownloadsPool pool;
                QSignalSpy done(&pool, &DownloadsPool::replyFinished);
                QSignalSpy failed(&pool, &DownloadsPool::replyError);
                pool.addDownload(m_target, url);
                QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(chain).size(), threeBlocks, ZivivodeTest::EventTimeout);
                // Has to happen between the third block and the stall time-out, while the transfer
                // is still waiting. Reaching that point is why the chain file's size is polled
                // first.
                plant();
                QVERIFY(QTest::qWaitFor([&] { return !done.isEmpty() || !failed.isEmpty(); }, ZivivodeTest::EventTimeout));
                finished = !done.isEmpty();
            }
        }
        // Checked before the download's own result, so that a write through the link is reported
        // as such and not as some failed download.
        QCOMPARE(ZivivodeTest::readFile(victim), QByteArray("outside\n"));
        // Catches files created through a linked folder, which the victim's content would not
        // show. The System filter also lists links that lead nowhere.
        QCOMPARE(QDir(outside).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("victim")});
        QVERIFY(finished);
        // Reading the target follows links, so equal content alone would not show that the name is
        // now a file of its own.
        QVERIFY(!QFileInfo(m_target).isSymLink());
        QCOMPARE(ZivivodeTest::readFile(m_target), content());
        QCOMPARE(QDir(data).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("file.bin")});
    }

    void noSecretsInLogs()
    {
        ZivivodeTest::LogCapture log;
        m_backend->expect("GET", QStringLiteral("/signed"), FakeReply::withStatus(404));
        EngineTest::configure(kBlock, 300, 1);
        // The outcome does not matter here. One attempt and a short time-out bring the failure,
        // and with it the log lines, quickly.
        load(m_target, m_backend->url(QStringLiteral("/signed?token=s3cr3t&Signature=abc123")).toString());
        // Shows that the address was logged at all. Without this, the two checks after it would
        // also pass on an empty log.
        QVERIFY(log.contains(QStringLiteral("/signed")));
        QVERIFY(!log.contains(QStringLiteral("s3cr3t")));
        QVERIFY(!log.contains(QStringLiteral("abc123")));
    }

    void onlyHttp()
    {
        DownloadsPool pool;
        QSignalSpy failed(&pool, &DownloadsPool::replyError);
        pool.addDownload(m_target, QStringLiteral("file:///etc/passwd"));
        // No event loop has run since the call, so the address was refused inside addDownload
        // itself, before any file was created.
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(1).toInt(), int(QNetworkReply::UnknownServerError));
        QVERIFY(!QFile::exists(m_target + QStringLiteral("_download")));
    }

    void pauseHoldsTrafficAndResumeContinues()
    {
        // Slowed down so that the transfer is still under way when the pool is paused.
        m_backend->expect("GET", QStringLiteral("/file"), FakeReply::ok(content()).paced(256 * 1024));
        DownloadsPool pool;
        QSignalSpy finished(&pool, &DownloadsPool::replyFinished);
        const QString url = m_backend->url(QStringLiteral("/file")).toString();
        pool.addDownload(m_target, url);
        const QString waiting = m_folder->filePath(QStringLiteral("waiting.bin"));
        const QString partial = m_target + QStringLiteral("_download");
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(partial).size() >= 2 * kBlock, ZivivodeTest::EventTimeout);

        pool.pause();
        QVERIFY(pool.isPaused());
        const qint64 kept = QFileInfo(partial).size();
        // Pausing leaves whole blocks only. What had arrived of an unfinished block is cut, so the
        // later request can start at a block's end.
        QCOMPARE(kept % kBlock, 0);
        // The transfer's connection is closed, and a download added meanwhile waits.
        QTRY_COMPARE_WITH_TIMEOUT(m_backend->openConnectionCount(), 0, ZivivodeTest::EventTimeout);
        pool.addDownload(waiting, url);
        // Longer than the stall time-out of one second set in init. If the paused transfer still
        // counted as stalled, a second request would show up in this time.
        QTest::qWait(1500);
        QCOMPARE(QFileInfo(partial).size(), kept);
        QCOMPARE(m_backend->requests("GET", QStringLiteral("/file")).size(), 1);
        QVERIFY(!QFile::exists(waiting + QStringLiteral("_download")));
        QVERIFY(finished.isEmpty());

        // From here on the server answers at full speed, both for the rest of the first file and
        // for the one that waited.
        m_backend->expect("GET", QStringLiteral("/file"), FakeReply::ok(content()));
        pool.resume();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, ZivivodeTest::EventTimeout);
        const QList<FakeRequest> requests = m_backend->requests("GET", QStringLiteral("/file"));
        // The paused transfer, its continuation, and the download that was added during the pause.
        QCOMPARE(requests.size(), 3);
        // After resuming, two downloads start and their order is not fixed, so the continued range
        // is looked for in both requests.
        QByteArrayList ranges;
        for (const FakeRequest &request : requests.mid(1))
            ranges << request.header("Range");
        QVERIFY2(ranges.contains(range(kept)), ranges.join(", ").constData());
        QCOMPARE(ZivivodeTest::readFile(m_target), content());
        QCOMPARE(ZivivodeTest::readFile(waiting), content());
    }

    // The bytes go from the network to the file as they come: nothing holds a block in memory,
    // so a large configured block costs no memory, and the file is whole at the end.
    void noBlockHeldInMemory()
    {
        // 32 MiB for a block and 40 MiB for the file: one full block and a short one. Holding a
        // block in memory would stand out clearly from normal use.
        constexpr int kLargeBlock = 32 << 20;
        QByteArray large(kLargeBlock + (8 << 20), Qt::Uninitialized);
        // Filled as 32-bit words, which works out evenly as the size is a multiple of four.
        QRandomGenerator(47).fillRange(reinterpret_cast<quint32 *>(large.data()), large.size() / 4);
        EngineTest::configure(kLargeBlock, ZivivodeTest::EventTimeout, 3);
        // Paced, so that the server's own send buffer stays small.
        m_backend->expect("GET", QStringLiteral("/large"), FakeReply::ok(large).paced(64 << 20));
        // The second field of statm is the number of resident pages, turned into bytes by the page
        // size. A file that cannot be opened gives -1, which the check on the first value catches.
        const auto resident = [] {
            QFile statm(QStringLiteral("/proc/self/statm"));
            if (!statm.open(QIODevice::ReadOnly))
                return qint64(-1);
            return statm.readAll().split(' ').value(1).toLongLong() * qint64(sysconf(_SC_PAGESIZE));
        };
        // Taken after the test data were filled, so their 40 MiB are already counted and do not
        // appear as growth.
        const qint64 before = resident();
        QVERIFY(before > 0);
        qint64 peak = before;
        DownloadsPool pool;
        QSignalSpy finished(&pool, &DownloadsPool::replyFinished);
        // Sampled with each progress signal, since a block held only during the transfer would be
        // gone again by its end.
        connect(&pool, &DownloadsPool::downloadProgress, this, [&] { peak = std::max(peak, resident()); });
        pool.addDownload(m_target, m_backend->url(QStringLiteral("/large")).toString());
        QVERIFY(finished.wait(ZivivodeTest::EventTimeout));
        // Allows 8 MiB of growth, a quarter of one block, for buffers and everything else in the
        // process, server included.
        QVERIFY2(peak - before < (8 << 20), qPrintable(QStringLiteral("%1 MiB more resident").arg((peak - before) >> 20)));
        QVERIFY(ZivivodeTest::readFile(m_target) == large);
    }

    void fiveAtOnce()
    {
        // Slowed down so that none of the transfers ends before the counts below are read.
        m_backend->expect("GET", QStringLiteral("/file"), FakeReply::ok(content()).paced(2 * 1024 * 1024));
        DownloadsPool pool;
        QSignalSpy finished(&pool, &DownloadsPool::replyFinished);
        for (int i = 0; i < 6; ++i)
            pool.addDownload(m_folder->filePath(QStringLiteral("f%1").arg(i)), m_backend->url(QStringLiteral("/file")).toString());
        // The same target a second time. It joins neither the running nor the waiting ones, so
        // seven calls give 5 + 1 downloads, six finishes and six requests.
        pool.addDownload(m_folder->filePath(QStringLiteral("f0")), m_backend->url(QStringLiteral("/file")).toString());
        // At most five run together, and the sixth starts only when a place becomes free.
        QCOMPARE(pool.runningCount(), 5);
        QCOMPARE(pool.waitingCount(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 6, ZivivodeTest::EventTimeout);
        QCOMPARE(m_backend->requests("GET", QStringLiteral("/file")).size(), 6);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(ZivivodeTest::readFile(m_folder->filePath(QStringLiteral("f%1").arg(i))), content());
    }
};

// Sets up an application object without a GUI, enough for the event loop that network and timers
// need. The moc output has to be included after it because the class is declared in a source file.
QTEST_GUILESS_MAIN(TestDownloadsPool)
#include "tst_downloadspool.moc"
