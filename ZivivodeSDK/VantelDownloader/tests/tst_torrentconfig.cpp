/*
 * Checks how TorrentConfigManager takes settings from a JSON file and how PeerInfo and
 * PeerStatsLog turn peers into log lines. configFile() runs once per row of configFile_data(),
 * loading the row's content from a fresh temporary folder and comparing the logged message and one
 * key's value. peerLogLines() feeds one PeerStatsLog with hand-set times in milliseconds, so each
 * call depends on those before it and their order matters.
 */
#include "logcapture.h"
#include "testutils.h"
#include "torrent/peerinfo.h"
#include "torrent/torrentconfigmanager.h"

#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using Vantel::PeerInfo;
using Vantel::TorrentConfigManager;

class TestTorrentConfig : public QObject
{
    Q_OBJECT

private slots:
    void configFile_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("value");
        QTest::newRow("no file") << QByteArray() << "File does not exists. Using Default settings" << "cache_size" << 64;
        QTest::newRow("not an object") << QByteArray("[1,2]") << "SettingsFile is Empty. Use Default setttings"
                                       << "active_limit" << 5;
        // intValue() reads booleans too: false is expected as 0.
        QTest::newRow("one key") << QByteArray("{\"enable_dht\": false}") << "Init libtorrent settings successful"
                                 << "enable_dht" << 0;
        // A value of the wrong type does not fall back to the default, which the first row shows
        // to be 64.
        QTest::newRow("wrong type reads 0") << QByteArray("{\"cache_size\": \"big\"}")
                                            << "Init libtorrent settings successful" << "cache_size" << 0;
        // "teleport" must not become a key: configFile() expects 43 keys after every row.
        QTest::newRow("unknown keys ignored") << QByteArray("{\"teleport\": 1, \"unchoke_slots_limit\": 8}")
                                              << "Init libtorrent settings successful" << "unchoke_slots_limit" << 8;
    }

    void configFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, line);
        QFETCH(QString, key);
        QFETCH(int, value);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("libTorrentConfig.json"));
        // A row without content leaves no file at the path, so load() meets a missing file, not an
        // empty one.
        if (!content.isEmpty())
            QVERIFY(ZivivodeTest::writeFile(path, content));
        ZivivodeTest::LogCapture log;
        TorrentConfigManager manager;
        manager.load(path);
        QVERIFY(log.contains(QStringLiteral("TorrentConfigManager: ") + line));
        QCOMPARE(manager.intValue(key), value);
        // The rest keeps the defaults.
        QCOMPARE(manager.keys().size(), 43);
        QCOMPARE(manager.intValue(QStringLiteral("connections_limit")), 500);
        QCOMPARE(manager.boolValue(QStringLiteral("prefer_rc4")), true);
    }

    void peerLogLines()
    {
        PeerInfo peer;
        // 11 characters and 9 zero bytes; the expected line shows the characters alone.
        peer.pid = QByteArray("-LT1100-abc") + QByteArray(9, '\0');
        peer.client = QStringLiteral("Test 1.0");
        peer.endpoint = QStringLiteral("127.0.0.1:6000");
        // Speeds are divided by 1024 and rounded down: 4096 gives 4, 1023 gives 0.
        peer.downSpeed = 4096;
        peer.upSpeed = 1023;
        peer.source = PeerInfo::FromTracker | PeerInfo::FromPex | PeerInfo::Incoming;
        peer.flags = PeerInfo::Seed;
        QCOMPARE(peer.logLine(), QStringLiteral("Pid: -LT1100-abc; Client: Test 1.0; Download speed: 4 kb/s; upload "
                                                "speed: 0 kb/s; Connection: regular_connection; Source: tracker;incoming;; "
                                                "Is seed: 1024;"));

        // A peer is logged when it appears or changes, else every 30 s, not every tick.
        Vantel::PeerStatsLog log;
        std::vector<PeerInfo> peers{peer};
        QCOMPARE(log.linesFor(peers, 0).size(), 1);
        int lines = 0;
        // The last tick is 29500, just short of 30 s after the line logged at 0.
        for (qint64 now = 500; now < 30000; now += 500) {
            peers[0].downSpeed = now; // speeds alone do not count as a change
            lines += log.linesFor(peers, now).size();
        }
        QCOMPARE(lines, 0);
        QCOMPARE(log.linesFor(peers, 30000).size(), 1);
        peers[0].flags = 0;
        QCOMPARE(log.linesFor(peers, 30500).size(), 1);
        PeerInfo other = peer;
        // The endpoint tells peers apart, as the pid is the same. The first peer, logged at 30500,
        // adds no line at 31000.
        other.endpoint = QStringLiteral("127.0.0.1:6001");
        peers.push_back(other);
        QCOMPARE(log.linesFor(peers, 31000).size(), 1);
        // A peer that left and comes back is new again.
        QCOMPARE(log.linesFor({other}, 31500).size(), 0);
        // The one line is for the first peer, absent at 31500; the other was logged at 31000 and
        // stays quiet.
        QCOMPARE(log.linesFor(peers, 32000).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestTorrentConfig)
#include "tst_torrentconfig.moc"
