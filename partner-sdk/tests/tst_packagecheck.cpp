// The package self-check against the fake package server: resume, digest, names, sizes.

#include "download/md5.h"
#include "download/packagecheck.h"
#include "fakebackend.h"
#include "testutils.h"

#include <QtTest>

#include <atomic>
#include <thread>

using namespace PelkoZivivodeSDK;
using ZivivodeTest::FakeBackend;
using ZivivodeTest::FakeReply;

namespace {

const QString kBase = QStringLiteral("/Pelko/test/");

// 300000 bytes that are the same in each run. i * 7 repeats every 256 bytes and i / 256 shifts
// each block by one, so index 0 holds 0 and index 256 holds 1. Neighbouring blocks therefore
// differ, and a download joined at the wrong block would show up.
QByteArray package()
{
    QByteArray data;
    for (int i = 0; i < 300000; ++i)
        data.append(char(i * 7 + i / 256));
    return data;
}

// Uses CRLF line ends; other tests here write the file with plain LF or without a final line end,
// so these forms are covered too.
QByteArray config(const QByteArray &name, const QByteArray &md5)
{
    return "[Main]\r\nPkgName=" + name + "\r\nMD5=" + md5 + "\r\n";
}

} // namespace

class TestPackageCheck : public QObject
{
    Q_OBJECT

private:
    QString folder() const { return QDir::current().filePath(QStringLiteral("pkg")); }

    // Runs CheckPackage on a thread while this thread serves the fake server; `ended` says whether
    // it ended while the server still answered (within the tests' wait for an event), rather than
    // waiting for more data than the server will ever send.
    bool check(const FakeBackend &server, bool *ended = nullptr)
    {
        // Written by the worker and polled by this thread, hence atomic. The plain result is read
        // only after join, which orders the two accesses.
        std::atomic<bool> done {false};
        bool result = false;
        const std::string base = server.url(kBase).toString().toStdString();
        std::thread worker([&] {
            result = PackageCheck(SdkSettings()).CheckPackage(folder().toStdString(), base.c_str());
            done = true;
        });
        // qWaitFor keeps this thread's event loop running, which the fake server needs to answer
        // the worker.
        const bool endedInTime = QTest::qWaitFor([&] { return done.load(); }, ZivivodeTest::EventTimeout);
        if (ended)
            *ended = endedInTime;
        // Needed even after a timeout, because the worker holds references to locals of this
        // function.
        worker.join();
        return result;
    }

private slots:
    // Qt Test runs this before each test function and each data row, so no partial file of an
    // earlier case can be resumed by the next.
    void init() { QDir(folder()).removeRecursively(); }

    void resumedAfterADroppedConnection()
    {
        const QByteArray data = package();
        const QByteArray md5 = QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex();
        FakeBackend server;
        server.expect("GET", kBase + "pelko_config.ini", FakeReply::ok(config("Setup.bin", md5)));
        // The first download breaks off after 100000 of 300000 bytes; the second reply serves the
        // repeated check.
        server.expect("GET", kBase + "Setup.bin", {FakeReply::ok(data).dropAfter(100000), FakeReply::ok(data)});

        QVERIFY(!check(server));
        // The partial file holds offsets 0 to 99999, which is why the second run's Range header
        // below must start at 100000.
        QCOMPARE(QFileInfo(folder() + "/Setup.bin.tmp").size(), qint64(100000));
        QVERIFY(!QFile::exists(folder() + "/Setup.bin"));

        QVERIFY(check(server));
        QCOMPARE(ZivivodeTest::readFile(folder() + "/Setup.bin"), data);
        QVERIFY(!QFile::exists(folder() + "/Setup.bin.tmp"));
        QVERIFY(!QFile::exists(folder() + "/pelko_config.ini"));
        const auto requests = server.requests("GET", kBase + "Setup.bin");
        // One request per run: a dropped connection is not retried within the same CheckPackage
        // call.
        QCOMPARE(requests.size(), 2);
        QVERIFY(!requests.at(0).hasHeader("Range"));
        QCOMPARE(requests.at(1).header("Range"), QByteArray("bytes=100000-"));
        QCOMPARE(requests.at(1).header("User-Agent"), QByteArray("Agent"));
    }

    // Each row must make the check fail and leave no file behind. The two rows with odd names
    // carry the package's real digest, so a wrong digest is not what they are about.
    void refused_data()
    {
        QTest::addColumn<QByteArray>("configBody"); // empty: no configuration on the server
        QTest::addColumn<QString>("leftOver");      // a file that must not exist afterwards

        const QByteArray data = package();
        const QByteArray md5 = QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex();
        QTest::newRow("digest mismatch") << config("Setup.bin", QByteArray(32, '0')) << "Setup.bin";
        QTest::newRow("no configuration") << QByteArray() << "Setup.bin";
        QTest::newRow("no digest") << QByteArray("[Main]\nPkgName=Setup.bin\n") << "Setup.bin";
        QTest::newRow("name leaves the folder") << config("../x", md5) << "../x";
        QTest::newRow("name is a path") << config("sub/x", md5) << "sub/x";
    }

    void refused()
    {
        QFETCH(QByteArray, configBody);
        QFETCH(QString, leftOver);
        FakeBackend server;
        if (!configBody.isEmpty())
            server.expect("GET", kBase + "pelko_config.ini", FakeReply::ok(configBody));
        server.expect("GET", kBase + "Setup.bin", FakeReply::ok(package()));
        QVERIFY(!check(server));
        // Neither the final name nor its partial file may be left over.
        QVERIFY(!QFile::exists(folder() + '/' + leftOver));
        QVERIFY(!QFile::exists(folder() + '/' + leftOver + ".tmp"));
    }

    // A configuration without PkgName falls back to PelkoSkyhall_Setup.exe.
    void defaultPackageName()
    {
        const QByteArray data("setup");
        FakeBackend server;
        server.expect("GET", kBase + "pelko_config.ini",
                      FakeReply::ok("[Main]\nMD5=" + QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex()));
        server.expect("GET", kBase + "PelkoSkyhall_Setup.exe", FakeReply::ok(data));
        QVERIFY(check(server));
        QCOMPARE(ZivivodeTest::readFile(folder() + "/PelkoSkyhall_Setup.exe"), data);
    }

    void hugeAnnouncedLengths()
    {
        // The configuration (kept in memory) and the package (checked against free space) both
        // announce far more than they may take; neither is waited for.
        FakeBackend server;
        // Seven bytes are sent while 99999999999 are announced. A client waiting for the rest
        // would leave `ended` false, so the test checks it as well as the failure.
        server.expect("GET", kBase + "pelko_config.ini",
                      FakeReply::ok("[Main]\n").header("Content-Length", "99999999999"));
        bool ended = false;
        QVERIFY(!check(server, &ended));
        QVERIFY(ended);

        server.expect("GET", kBase + "pelko_config.ini", FakeReply::ok(config("Setup.bin", QByteArray(32, 'a'))));
        // This length still fits a signed 64-bit number, so it is turned down for its size and not
        // as an unreadable value.
        server.expect("GET", kBase + "Setup.bin",
                      FakeReply::ok("abc").header("Content-Length", "999999999999999999").noRanges());
        QVERIFY(!check(server, &ended));
        QVERIFY(ended);
        QVERIFY(!QFile::exists(folder() + "/Setup.bin"));
    }

    void rangeBeyondTheEnd()
    {
        // A partial file longer than the package: 416, and the partial file is dropped.
        const QByteArray data("0123456789");
        // 20 bytes are on disk while the package has 10, so resuming would ask for a start past
        // its end.
        ZivivodeTest::writeFile(folder() + "/Setup.bin.tmp", QByteArray(20, 'x'));
        FakeBackend server;
        server.expect("GET", kBase + "pelko_config.ini",
                      FakeReply::ok(config("Setup.bin", QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex())));
        server.expect("GET", kBase + "Setup.bin", FakeReply::ok(data));
        QVERIFY(!check(server));
        QVERIFY(!QFile::exists(folder() + "/Setup.bin.tmp"));
        // With the partial file gone, the second run starts from the beginning and succeeds.
        QVERIFY(check(server));
    }

    void fileDigest()
    {
        ZivivodeTest::writeFile(folder() + "/f", "The quick brown fox jumps over the lazy dog");
        // A well-known MD5 example. The digest is in lower case, and a file that cannot be read
        // gives an empty string instead of an error.
        QCOMPARE(Md5::ofFile((folder() + "/f").toStdString()), std::string("9e107d9d372bb6826bd81d3542a419d6"));
        QVERIFY(Md5::ofFile((folder() + "/missing").toStdString()).empty());
    }
};

// The class is declared in a .cpp file, so the moc output has to be included below for its slots
// to be found.
QTEST_GUILESS_MAIN(TestPackageCheck)
#include "tst_packagecheck.moc"
