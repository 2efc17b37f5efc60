/*
 * Runs the engine's torrent_download action against a fake HTTP backend and a fake tracker, and
 * checks which way the data arrived and what was left on disk. init() publishes the same bytes
 * twice, as a torrent and as a plain file under the CDN link; document() describes the download,
 * start() hands it to a Transactor, and the spies in Run collect the outcome. A test that wants
 * the torrent to deliver starts a seeder first and waits for it to reach the tracker; without one
 * the action gets no payload and falls back to HTTP. The peer-to-peer switch and the no-payload
 * time-out outlive a test function, so init() sets them again each time.
 */
#include "core/vapplication.h"
#include "demoengine.h"
#include "enginetestutils.h"
#include "fakebackend.h"
#include "faketracker.h"
#include "logcapture.h"
#include "settings/settings.h"
#include "testutils.h"
#include "torrent/torrentsession.h"
#include "transactor/installrecord.h"
#include "transactor/transactor.h"
#include "actions/torrentdownloadaction.h"

#include <QUrlQuery>
#include <QDir>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <libtorrent/bencode.hpp>
#include <libtorrent/create_torrent.hpp>
#include <libtorrent/hasher.hpp>

#include <unistd.h>

using Vantel::Transactor;
using ZivivodeTest::DemoEngine;
using ZivivodeTest::FakeBackend;
using ZivivodeTest::FakeReply;
using ZivivodeTest::FakeTracker;

namespace {

// 8388731 bytes: the odd 123 keep the size off any multiple of 4 or of a piece length, so the
// short last word and the short last piece are exercised too.
constexpr int kDataSize = 8 * 1024 * 1024 + 123;

// The same seed gives the same bytes, so a failure can be repeated with identical data and piece
// hashes.
QByteArray randomData(int size, quint32 seed)
{
    QRandomGenerator generator(seed);
    QByteArray data(size, Qt::Uninitialized);
    // fillRange() writes whole 32-bit words. For kDataSize that is 2097182 words, or 8388728
    // bytes, and the loop below fills the 3 bytes left over; without it they would stay
    // uninitialized.
    generator.fillRange(reinterpret_cast<quint32 *>(data.data()), size / 4);
    for (int i = size / 4 * 4; i < size; ++i)
        data[i] = char(generator.generate());
    return data;
}

// The switch is kept in two places, the launcher's settings and the engine's copy, and both have
// to agree for a plain on or off. p2pSwitch() sets them one after the other by hand where it turns
// peer-to-peer on.
void setP2p(bool enabled)
{
    VantelSDK::VApplication::instance().settingsManager()->setP2pEnabled(enabled);
    Vantel::engineSettings.setP2pEnabled(enabled);
}

// The local sockets of this process: "<local address hex>:<port hex>" of listening TCP and bound
// UDP sockets, from /proc.
QStringList boundSockets()
{
    // The tables under /proc/self/net list the sockets of the whole network namespace, other
    // processes' included. The inodes of this process's own descriptors are gathered first to pick
    // its rows out.
    QSet<QString> inodes;
    // QDir::System is needed because a descriptor of a socket is neither a regular file nor a
    // folder to Qt and would otherwise be left out of the list.
    const QFileInfoList fds = QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::Files);
    for (const QFileInfo &fd : fds) {
        char buffer[256] = {};
        // readlink() writes no terminating zero, so the length it returns is what bounds the text.
        // A descriptor closed since the listing gives -1 and ends up as an empty string, which the
        // test below passes over.
        const ssize_t n = ::readlink(QFile::encodeName(fd.filePath()).constData(), buffer, sizeof buffer - 1);
        const QString text = n > 0 ? QString::fromLatin1(buffer, int(n)) : QString();
        if (text.startsWith(QLatin1String("socket:[")))
            inodes.insert(text.mid(8, text.size() - 9));
    }
    QStringList bound;
    for (const char *table : {"tcp", "tcp6", "udp", "udp6"}) {
        QFile file(QStringLiteral("/proc/self/net/") + QLatin1String(table));
        // A table can be absent, for example the tcp6 and udp6 ones where IPv6 is off; the others
        // still count.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // The first line holds the column titles.
        file.readLine();
        while (!file.atEnd()) {
            // The columns are padded with a varying number of blanks, so they are squeezed before
            // the split. Field 1 is then the local address and port, field 3 the state and field 9
            // the inode.
            const QStringList fields = QString::fromLatin1(file.readLine()).simplified().split(QLatin1Char(' '));
            if (fields.size() < 10 || !inodes.contains(fields.at(9)))
                continue;
            // State 0A is LISTEN. Connected TCP sockets are dropped by it, while UDP has no such
            // state, so each UDP socket of this process is reported.
            const bool tcp = QLatin1String(table).startsWith(QLatin1String("tcp"));
            if (tcp && fields.at(3) != QLatin1String("0A"))
                continue; // not listening
            bound << QLatin1String(table) + QLatin1Char(' ') + fields.at(1);
        }
    }
    return bound;
}

// The kernel keeps one folder per live thread here, so threads that libtorrent starts itself are
// counted as well as Qt's.
int threadCount()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

} // namespace

class TestTorrentDownload : public QObject
{
    Q_OBJECT

    FakeBackend *m_backend = nullptr;
    // Installed on m_backend, so cleanup() lets go of it before the backend is deleted.
    QSharedPointer<FakeTracker> m_tracker;
    QTemporaryDir *m_root = nullptr;
    QString m_game;
    QString m_temp;
    QString m_seed;
    QByteArray m_data;
    QByteArray m_torrent;

    // One transaction with the signals it sent. The spies take the transactor's address, so it has
    // to stay the first member: it is built before them and destroyed after them.
    struct Run
    {
        Transactor transactor;
        QSignalSpy success{&transactor, &Transactor::success};
        QSignalSpy error{&transactor, &Transactor::error};
        QSignalSpy phases{&transactor, &Transactor::phaseChanged};

        // The phases in the order they were first seen, repeats dropped. The empty phase sent at
        // the end of a successful run stays in as a last "" entry.
        QStringList phaseList() const
        {
            QStringList list;
            for (const auto &args : phases)
                list << args.at(0).toString();
            list.removeDuplicates();
            return list;
        }
        // Runs the event loop until the transaction succeeds or fails. True says only that it
        // ended, so callers look at the error spy next; false means that neither signal came
        // within `ms`.
        bool ended(int ms = 60000)
        {
            return QTest::qWaitFor([this] { return !success.isEmpty() || !error.isEmpty(); }, ms);
        }
    };

    // The size is filled in first, and the four strings then go in by a single arg() call, which
    // replaces %2 to %5 in one pass. Chained calls would take a percent sign with a digit inside a
    // URL or path for a placeholder. An empty saveFolder means the game folder.
    QByteArray document(const QString &altTo, const QString &torrentPath = QStringLiteral("/cdn/t/game.dat.torrent"),
                        const QString &saveFolder = QString()) const
    {
        return QStringLiteral("<actions><action type=\"torrent_download\" size=\"%1\" torrent_link=\"%2\" "
                              "file=\"%3/t/game.dat.torrent\" to=\"%4\" alt_data_link=\"files/data.bin\" "
                              "alt_to=\"%5\"/></actions>")
            .arg(kDataSize)
            .arg(m_backend->url(torrentPath).toString(), m_temp, saveFolder.isEmpty() ? m_game : saveFolder, altTo)
            .toUtf8();
    }

    // Signals may come as soon as the actions are added or started, so a test with connections of
    // its own makes them before calling this.
    void start(Run &run, const QByteArray &xml)
    {
        run.transactor.setGamePath(m_game);
        run.transactor.setGameTempPath(m_temp);
        QVERIFY(run.transactor.addActions(xml));
        run.transactor.start();
    }

    // Waits until the tracker knows the seeder, so that the launcher's first announce already gets
    // a peer. It expects exactly one peer for this info hash, so it has to run before the launcher
    // joins the same torrent. `torrent` must hold the same bytes as `torrentFile`, or the wait is
    // for another hash.
    bool startSeeder(EngineTest::Seeder &seeder, const QString &torrentFile, const QByteArray &torrent)
    {
        if (!seeder.start({torrentFile, m_seed}))
            return false;
        const QByteArray hash = DemoEngine::infoHashOf(torrent);
        return QTest::qWaitFor([&] { return m_tracker->peerCount(hash) == 1; }, ZivivodeTest::EventTimeout);
    }

    // The path is the CDN link set in init() followed by the alt_data_link of document(). The
    // count tells the two ways apart: 0 when the torrent delivered, 1 after a fall-back that
    // fetched the file in one request.
    int dataRequests() const { return m_backend->requests("GET", QStringLiteral("/cdn/files/data.bin")).size(); }

private slots:
    void initTestCase()
    {
        EngineTest::configure(64 * 1024, 2000, 3);
        // Made once and not changed afterwards; init() builds the torrent and the HTTP reply from
        // it for each test function and data row.
        m_data = randomData(kDataSize, 2601);
    }

    void init()
    {
        m_backend = new FakeBackend(this);
        m_tracker = FakeTracker::install(m_backend);
        m_root = new QTemporaryDir;
        m_game = m_root->filePath(QStringLiteral("game"));
        m_temp = m_root->filePath(QStringLiteral("temp"));
        m_seed = m_root->filePath(QStringLiteral("seed"));
        QDir().mkpath(m_game);
        QDir().mkpath(m_temp);
        EngineTest::setBaseFolder(m_root->filePath(QStringLiteral("base")));
        // The torrent calls its file data.bin while it is served as game.dat.torrent. The
        // difference lets seederUp() see which of the two names the launcher gives the file.
        m_torrent = DemoEngine::singleFileTorrent(m_data, QStringLiteral("data.bin"),
                                                  m_backend->url(QStringLiteral("/announce")).toString());
        QVERIFY(ZivivodeTest::writeFile(m_seed + QStringLiteral("/data.bin"), m_data));
        QVERIFY(ZivivodeTest::writeFile(m_seed + QStringLiteral("/data.bin.torrent"), m_torrent));
        // These replies are the defaults. A test that needs another answer calls expect() again
        // for the same path before it starts its run.
        m_backend->expect("GET", QStringLiteral("/cdn/t/game.dat.torrent"), FakeReply::ok(m_torrent));
        m_backend->expect("GET", QStringLiteral("/cdn/files/data.bin"), FakeReply::ok(m_data));
        VantelSDK::VApplication::instance().settingsManager()->setCDNLink(m_backend->url(QStringLiteral("/cdn")).toString());
        // Long enough to stay out of the way of tests that do not lower it. The value is static,
        // so a lower one set by an earlier test would otherwise carry over.
        Vantel::TorrentDownloadAction::setNoPayloadTimeout(180000);
        setP2p(true);
    }

    void cleanup()
    {
        // The order matters: the tracker works on the backend, so it goes first. The backend is
        // also a child of this object, but deleting it here detaches it, so it is not deleted
        // twice.
        m_tracker.reset();
        delete m_backend;
        delete m_root;
    }

    void seederUp()
    {
        EngineTest::Seeder seeder;
        QVERIFY(startSeeder(seeder, m_seed + QStringLiteral("/data.bin.torrent"), m_torrent));
        ZivivodeTest::LogCapture log;
        Run run;
        start(run, document(m_game + QStringLiteral("/game.dat")));
        QVERIFY(run.ended());
        QCOMPARE(run.error.count(), 0);
        QCOMPARE(run.phaseList(), (QStringList{"Downloading Game Data", ""}));
        // The data file is named after its .torrent file, whatever the torrent calls it.
        QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/game.dat")), m_data);
        QVERIFY(!QFile::exists(m_game + QStringLiteral("/data.bin")));
        // No HTTP request for the data, so all of it came from the seeder.
        QCOMPARE(dataRequests(), 0);
        // Polled, because the seeder's counter may lag behind the launcher's end of the transfer.
        QTRY_VERIFY(seeder.uploaded() >= kDataSize);
        QVERIFY(log.contains(QStringLiteral("LibtorrentAlerts: StatusAlert: add_torrent_alert: ")));
        QVERIFY(log.contains(QStringLiteral("LibtorrentAlerts: StatusAlert: torrent_added_alert: ")));
        QVERIFY(log.contains(QStringLiteral("LibtorrentAlerts: TrackerAlert: tracker_reply_alert: ")));
        // Nothing went wrong: no alert is logged as an error, and the torrent was not stopped at
        // its tracker by a recheck after it was added.
        QVERIFY2(log.linesContaining(QStringLiteral("ErrorAlert")).isEmpty(),
                 qPrintable(log.linesContaining(QStringLiteral("ErrorAlert")).join(QLatin1Char('\n'))));
        // The launcher's announces while it still lacked data (the seeder's say left=0).
        QStringList events;
        // A stop and restart would show here as a "stopped" or a second "started", and a repeated
        // announce without an event as an empty string; either fails the comparison. The
        // "completed" announce has left=0 and is filtered out with the seeder's.
        for (const ZivivodeTest::FakeRequest &announce : m_backend->requests("GET", QStringLiteral("/announce"))) {
            const QUrlQuery query(announce.query);
            if (query.queryItemValue(QStringLiteral("left")) != QLatin1String("0"))
                events << query.queryItemValue(QStringLiteral("event"));
        }
        QCOMPARE(events, QStringList{QStringLiteral("started")});
    }

    // viaTorrent is true where the .torrent itself was fetched, even if it proves unusable; it is
    // false where the action never gets that far.
    void fallsBackToHttp_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<bool>("viaTorrent"); // the .torrent arrived: "Downloading Game Data" came first
        QTest::newRow("seeder down: no payload within the time-out") << "timeout" << true;
        QTest::newRow("peer-to-peer off at start") << "p2p off" << false;
        QTest::newRow(".torrent answers 404") << "404" << false;
        QTest::newRow(".torrent cannot be added") << "garbage" << true;
        QTest::newRow("multi-file torrent with a link out of its folder") << "link" << true;
    }

    void fallsBackToHttp()
    {
        QFETCH(QString, situation);
        QFETCH(bool, viaTorrent);
        // The situations replace a setting or a reply before the run starts. The garbage is valid
        // bencode whose info is the integer 3 instead of a dictionary. The link torrent has a
        // folder "dir" with a 5-byte file and a symbolic link that points to ../../../etc.
        QString torrentPath = QStringLiteral("/cdn/t/game.dat.torrent");
        if (situation == QLatin1String("timeout"))
            Vantel::TorrentDownloadAction::setNoPayloadTimeout(2000);
        else if (situation == QLatin1String("p2p off"))
            setP2p(false);
        else if (situation == QLatin1String("404"))
            torrentPath = QStringLiteral("/cdn/t/missing.torrent");
        else if (situation == QLatin1String("garbage"))
            m_backend->expect("GET", torrentPath, FakeReply::ok("d4:infoi3ee"));
        else if (situation == QLatin1String("link"))
            m_backend->expect("GET", torrentPath,
                              FakeReply::ok("d4:infod5:filesld6:lengthi5e4:pathl1:aeed4:attr1:l6:lengthi0e4:pathl1:be"
                                            "12:symlink pathl2:..2:..3:etceee4:name3:dir12:piece lengthi16384e6:pieces20:"
                                            "aaaaaaaaaaaaaaaaaaaaee"));
        Run run;
        start(run, document(m_game + QStringLiteral("/game.dat"), torrentPath));
        QVERIFY(run.ended());
        QCOMPARE(run.error.count(), 0);
        // The phase before the closing "": of {"Downloading Game Data", "Downloading Files", ""}
        // mid(1, 1) takes "Downloading Files", and of {"Downloading Files", ""} mid(0, 1) takes
        // the same. value(0) gives an empty string instead of asserting if there is none.
        QCOMPARE(run.phaseList().mid(run.phaseList().size() - 2, 1).value(0), QStringLiteral("Downloading Files"));
        QCOMPARE(run.phaseList().contains(QStringLiteral("Downloading Game Data")), viaTorrent);
        QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/game.dat")), m_data);
        QCOMPARE(dataRequests(), 1);
        // "dir" is the name inside the link torrent; nothing of that torrent may have been written
        // to the game folder.
        QVERIFY(!QFile::exists(m_game + QStringLiteral("/dir")));
    }

    // A torrent without payload is told as a stall well before its fall-back to HTTP, and the
    // notice stands over the fall-back's start until its data come; a fall-back whose server does
    // not answer either fails as a server that cannot be reached.
    void stallToldBeforeTheFallBack_data()
    {
        QTest::addColumn<bool>("cdnAnswers");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("the fall-back gets its data")
            << true << QStringList{"Downloading Game Data", "stalled", "Downloading Files", "flowing", "success"};
        QTest::newRow("the fall-back's server accepts and never answers")
            << false << QStringList{"Downloading Game Data", "stalled", "Downloading Files", "error ServerUnreachable", "flowing"};
    }

    void stallToldBeforeTheFallBack()
    {
        QFETCH(bool, cdnAnswers);
        QFETCH(QStringList, events);
        // No seeder: the torrent gets no payload.
        Vantel::TorrentDownloadAction::setNoPayloadTimeout(2000);
        if (!cdnAnswers)
            m_backend->expect("GET", QStringLiteral("/cdn/files/data.bin"), FakeReply::noAnswer());
        Run run;
        // One list for phases, stall notices and the outcome, since separate spies would not show
        // how they follow each other.
        QStringList seen;
        // Drops the empty phase and immediate repeats. A phase sent again after a stall notice
        // would be recorded a second time and fail the comparison.
        connect(&run.transactor, &Transactor::phaseChanged, this, [&seen](const QString &phase) {
            if (!phase.isEmpty() && (seen.isEmpty() || seen.constLast() != phase))
                seen << phase;
        });
        connect(&run.transactor, &Transactor::stalledChanged, this,
                [&seen](bool stalled) { seen << (stalled ? "stalled" : "flowing"); });
        connect(&run.transactor, &Transactor::success, this, [&seen] { seen << "success"; });
        connect(&run.transactor, &Transactor::error, this,
                [&seen](const QString &, const QString &type) { seen << "error " + type; });
        start(run, document(m_game + QStringLiteral("/game.dat")));
        QVERIFY(run.ended());
        // In the failing row "flowing" comes after the error, which already satisfies ended().
        // Comparing before the stall is withdrawn would miss that last entry.
        QTRY_VERIFY(!run.transactor.isStalled());
        QCOMPARE(seen, events);
        if (cdnAnswers)
            QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/game.dat")), m_data);
    }

    // A file of an earlier install that the step removes before its download fails leaves the
    // install record: whether the session deleted it with the torrent or the fallback did.
    void failedFallbackForgetsTheRemovedFile_data()
    {
        QTest::addColumn<bool>("p2p");
        QTest::newRow("peer-to-peer off: the fallback removes it") << false;
        QTest::newRow("no payload: the torrent is removed with its file") << true;
    }

    void failedFallbackForgetsTheRemovedFile()
    {
        QFETCH(bool, p2p);
        const QString target = m_game + QStringLiteral("/game.dat");
        QVERIFY(ZivivodeTest::writeFile(target, "the earlier build's data"));
        {
            // The record is saved and gone before the transaction starts, so the run finds it on
            // disk as an earlier install would have left it.
            Vantel::InstallRecord record;
            record.setFolders({{QStringLiteral("game"), m_game}});
            record.add({target});
            QVERIFY(record.save());
        }
        QCOMPARE(EngineTest::recordedFiles(m_game), QStringList{QStringLiteral("game.dat")});
        setP2p(p2p);
        Vantel::TorrentDownloadAction::setNoPayloadTimeout(1000);
        // The fall-back has to fail: a successful one would write the file again and record it.
        m_backend->expect("GET", QStringLiteral("/cdn/files/data.bin"), FakeReply::withStatus(404));
        Run run;
        start(run, document(target));
        QVERIFY(run.ended());
        QCOMPARE(run.error.count(), 1);
        // Makes sure that the row took its intended way: through the torrent with peer-to-peer on,
        // straight to the fall-back with it off.
        QCOMPARE(run.phaseList().contains(QStringLiteral("Downloading Game Data")), p2p);
        QVERIFY(!QFile::exists(target));
        QCOMPARE(EngineTest::recordedFiles(m_game), QStringList());
    }

    void emptyFallbackTargetFails()
    {
        // With the torrent ruled out the action goes straight to the fall-back, whose alt_to is
        // empty here.
        setP2p(false);
        Run run;
        start(run, document(QString()));
        QVERIFY(run.ended());
        QCOMPARE(run.error.count(), 1);
        QCOMPARE(run.error.at(0).at(0).toString(), QStringLiteral("Downloading failed alternative url is empty"));
        QCOMPARE(run.error.at(0).at(1).toString(), QStringLiteral("TorrentDownloadAction"));
        // The missing target is noticed before anything is requested from the server.
        QCOMPARE(dataRequests(), 0);
    }

    void p2pOffMidTransfer()
    {
        // No seeder: the torrent waits for peers until the switch goes off.
        Run run;
        start(run, document(m_game + QStringLiteral("/game.dat")));
        QTRY_VERIFY_WITH_TIMEOUT(run.phaseList().contains(QStringLiteral("Downloading Game Data")), ZivivodeTest::EventTimeout);
        // Gives the torrent time to be running in the session, so that the switch goes off during
        // the transfer and not while it is being added. The long time-out from init() still
        // stands, so the fall-back is the switch's doing.
        QTest::qWait(1200);
        setP2p(false);
        QVERIFY(run.ended(30000));
        QCOMPARE(run.error.count(), 0);
        QCOMPARE(run.phaseList(), (QStringList{"Downloading Game Data", "Downloading Files", ""}));
        QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/game.dat")), m_data);
    }

    void multiFileTorrentKeepsItsNames()
    {
        // Together the two parts are m_data again, so the size in document() still holds. 3 MiB is
        // exactly 192 pieces of 16 KiB, so b.bin starts on a piece boundary; its 5243003 bytes
        // fill 320 pieces and leave 123 bytes for the last one.
        const QByteArray a = m_data.left(3 * 1024 * 1024);
        const QByteArray b = m_data.mid(3 * 1024 * 1024);
        QVERIFY(ZivivodeTest::writeFile(m_seed + QStringLiteral("/pack/a.bin"), a));
        QVERIFY(ZivivodeTest::writeFile(m_seed + QStringLiteral("/pack/sub/b.bin"), b));
        lt::file_storage storage;
        storage.add_file("pack/a.bin", a.size());
        storage.add_file("pack/sub/b.bin", b.size());
        lt::create_torrent creator(storage, 16 * 1024, lt::create_torrent::v1_only);
        creator.add_tracker(m_backend->url(QStringLiteral("/announce")).toString().toStdString());
        // Reads the files from disk to hash them, at m_seed followed by the paths in `storage`.
        // Both must be written before this, and under exactly these names.
        lt::set_piece_hashes(creator, m_seed.toStdString());
        std::vector<char> bytes;
        lt::bencode(std::back_inserter(bytes), creator.generate());
        const QByteArray torrent(bytes.data(), int(bytes.size()));
        QVERIFY(ZivivodeTest::writeFile(m_seed + QStringLiteral("/pack.torrent"), torrent));
        m_backend->expect("GET", QStringLiteral("/cdn/t/game.dat.torrent"), FakeReply::ok(torrent));
        EngineTest::Seeder seeder;
        QVERIFY(startSeeder(seeder, m_seed + QStringLiteral("/pack.torrent"), torrent));
        Run run;
        start(run, document(m_game + QStringLiteral("/game.dat")));
        QVERIFY(run.ended());
        QCOMPARE(run.error.count(), 0);
        // With several files the torrent's own folder and names are kept; game.dat, the name for a
        // single file and for the fall-back, plays no part.
        QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/pack/a.bin")), a);
        QCOMPARE(ZivivodeTest::readFile(m_game + QStringLiteral("/pack/sub/b.bin")), b);
        QCOMPARE(dataRequests(), 0);
    }

    void p2pSwitch()
    {
        // A fresh store: the launcher's switch is off, the engine's own copy says on.
        setP2p(false);
        Transactor transactor;
        transactor.setGamePath(m_game);
        transactor.setGameTempPath(m_temp);
        lt::torrent_handle handle;
        // Goes to the session directly, without a download action, so that the handle can be
        // inspected while the switch changes.
        QVERIFY(transactor.addTorrent(m_torrent, QStringLiteral("game.dat.torrent"), m_game, handle));
        // The torrent does name a tracker, but with the switch off it is held back, so nothing is
        // announced.
        QVERIFY(handle.trackers().empty());
        lt::settings_pack settings = transactor.torrentSession()->currentSettings();
        for (int name : {lt::settings_pack::enable_dht, lt::settings_pack::enable_lsd, lt::settings_pack::enable_upnp,
                         lt::settings_pack::enable_natpmp})
            QVERIFY(!settings.get_bool(name));

        // Turned on for the first time: the first torrent's trackers come back.
        VantelSDK::VApplication::instance().settingsManager()->setP2pEnabled(true);
        Vantel::engineSettings.setP2pEnabled(true);
        // Lets reactions queued by the change of the settings run before the trackers are read.
        QCoreApplication::processEvents();
        QCOMPARE(handle.trackers().size(), size_t(1));
        QCOMPARE(QString::fromStdString(handle.trackers().at(0).url), m_backend->url(QStringLiteral("/announce")).toString());
        QVERIFY(!transactor.torrentSession()->isPaused());
        setP2p(false);
        QCoreApplication::processEvents();
        QVERIFY(handle.trackers().empty());

        // Loopback only: nothing of the session listens beyond 127.0.0.1.
        const QStringList sockets = boundSockets();
        // An empty list would let the loop below pass without having checked anything.
        QVERIFY(!sockets.isEmpty());
        for (const QString &socket : sockets)
            QVERIFY2(socket.startsWith(QLatin1String("tcp 0100007F:")) || socket.startsWith(QLatin1String("udp 0100007F:")),
                     qPrintable(socket));

        // The services follow the switch where loopback-only does not rule them out.
        Vantel::TorrentSession::Options open;
        // settingsFor() is static and its pack is only read here; no session is started with these
        // open hosts.
        open.listenHosts = QStringList{QStringLiteral("0.0.0.0")};
        open.bootstrapNodes = QStringLiteral("dht.example:6881");
        for (bool on : {false, true}) {
            const lt::settings_pack pack = Vantel::TorrentSession::settingsFor(open, on);
            for (int name : {lt::settings_pack::enable_dht, lt::settings_pack::enable_lsd,
                             lt::settings_pack::enable_upnp, lt::settings_pack::enable_natpmp})
                QCOMPARE(pack.get_bool(name), on);
        }
        Vantel::TorrentSession::Options loopback = open;
        loopback.loopbackOnly = true;
        const lt::settings_pack pack = Vantel::TorrentSession::settingsFor(loopback, true);
        QCOMPARE(QString::fromStdString(pack.get_str(lt::settings_pack::listen_interfaces)), QStringLiteral("127.0.0.1:6881"));
        QVERIFY(pack.get_str(lt::settings_pack::dht_bootstrap_nodes).empty());
        QVERIFY(!pack.get_bool(lt::settings_pack::enable_dht));
    }

    void destroyedMidDownload()
    {
        // Counted before the transactor exists, so the session's threads are the difference.
        const int threadsBefore = threadCount();
        // On the heap, so that the destruction in mid-download is a step of the test and not the
        // end of a scope.
        auto *run = new Run;
        start(*run, document(m_game + QStringLiteral("/game.dat")));
        QTRY_VERIFY_WITH_TIMEOUT(run->phaseList().contains(QStringLiteral("Downloading Game Data")), ZivivodeTest::EventTimeout);
        QTest::qWait(600);
        // Shows that the session's threads are running; otherwise the last check would pass
        // without any having ended.
        QVERIFY(threadCount() > threadsBefore);
        // The session's stop announces are bounded by their time-out, a second (libtorrent's own
        // is five), and the deletion ends.
        Vantel::TorrentSession::Options options;
        for (bool p2p : {false, true})
            QCOMPARE(Vantel::TorrentSession::settingsFor(options, p2p).get_int(lt::settings_pack::stop_tracker_timeout), 1);
        delete run;
        // Polled, since an ended thread may take a moment to leave /proc. "At most" rather than
        // "equal", because threads that were there before the run may have ended too.
        QTRY_VERIFY_WITH_TIMEOUT(threadCount() <= threadsBefore, ZivivodeTest::EventTimeout);
    }
};

// Provides a main() with a QCoreApplication and no GUI, so the test runs without a display. The
// .moc include below is needed because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestTorrentDownload)
#include "tst_torrentdownload.moc"
