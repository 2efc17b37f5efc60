/*
 * Builds tar streams in memory and checks what the tar extractor writes, what progress it reports
 * and which streams it refuses, then runs extraction jobs through the manager's thread. The
 * helpers header() and entry() produce the blocks that tar_data() joins into streams, and tar()
 * unpacks each row into a fresh temporary game folder. The manager tests poll with QTRY_ macros,
 * since the work happens on another thread and its results appear later.
 */
#include "enginetestutils.h"
#include "extractors/extractor.h"
#include "extractors/extractormanager.h"
#include "extractors/tarextractor.h"
#include "testutils.h"
#include "transactor/transactor.h"

#include <QBuffer>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using Vantel::TarExtractor;

namespace {

// One ustar header block with a correct checksum.
QByteArray header(const QByteArray &name, char type, qint64 size, const QByteArray &magic = QByteArray("ustar\0", 6),
                  const QByteArray &prefix = QByteArray())
{
    QByteArray block(512, '\0');
    block.replace(0, std::min(100, name.size()), name.left(100));
    // Each replacement is as long as the range it replaces, terminating NUL included, so the block
    // stays at 512 bytes and later offsets stay right.
    block.replace(100, 8, QByteArray("0000644") + '\0');
    // Sizes are octal text: 513 becomes "00000001001" and a NUL.
    block.replace(124, 12, QByteArray::number(size, 8).rightJustified(11, '0') + '\0');
    block.replace(136, 12, QByteArray("14000000000") + '\0');
    block[156] = type;
    block.replace(257, 6, magic);
    block.replace(263, 2, "00");
    block.replace(345, std::min(155, prefix.size()), prefix.left(155));
    // The checksum counts its own field as eight spaces, so these must be in place, and the other
    // fields final, before the sum is taken.
    block.replace(148, 8, QByteArray(8, ' '));
    quint32 sum = 0;
    for (char c : block)
        sum += quint8(c);
    block.replace(148, 8, QByteArray::number(sum, 8).rightJustified(6, '0') + '\0' + ' ');
    return block;
}

QByteArray entry(const QByteArray &name, const QByteArray &content)
{
    QByteArray data = header(name, '0', content.size()) + content;
    // Pads the content to whole blocks: 513 bytes leave a remainder of 1 and get 511 zeros. The
    // outer modulo keeps a multiple of 512, or empty content, from gaining an extra block.
    data.append(QByteArray((512 - content.size() % 512) % 512, '\0'));
    return data;
}

} // namespace

class TestExtractors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { EngineTest::configure(64 * 1024, 1000, 1); }

    void tar_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QList<qint64>>("progress");

        const QByteArray zeros(1024, '\0');
        // Progress is a running total in which the read that meets the end of the stream counts as
        // a block too, so even no data reports 512.
        QTest::newRow("empty stream") << QByteArray() << true << QStringList() << QList<qint64>{512};
        QTest::newRow("two zero blocks") << zeros << true << QStringList() << QList<qint64>{512, 1024, 1536};
        QTest::newRow("GNU magic") << header("a.txt", '0', 0, QByteArray("ustar  ", 6)) + zeros << false << QStringList()
                                   << QList<qint64>{512};
        // The header gives 512, the padded content adds 1024 in one step, the two zero blocks lead
        // to 2560, and the read at the end gives 3072.
        QTest::newRow("513-byte file") << entry("dir/a.bin", QByteArray(513, 'x')) + zeros << true
                                       << QStringList{"dir/a.bin"} << QList<qint64>{512, 1536, 2048, 2560, 3072};
        QTest::newRow("link and folder: only the folder is made")
            << header("evil", '2', 0) + header("sub", '5', 0) + entry("b.txt", "hi") + zeros << true
            << QStringList{"b.txt"} << QList<qint64>{512, 1024, 1536, 2048, 2560, 3072, 3584};
        QTest::newRow("prefix") << header("c.txt", '0', 0, QByteArray("ustar\0", 6), "deep/er") + zeros << true
                                << QStringList{"deep/er/c.txt"} << QList<qint64>{512, 1024, 1536, 2048};
        // A single report of 512 means the refusal comes at the header, before any content is
        // read.
        QTest::newRow("climbing name") << entry("../out.txt", "x") + zeros << false << QStringList()
                                       << QList<qint64>{512};
        QTest::newRow("absolute name") << entry("/tmp/out.txt", "x") + zeros << false << QStringList()
                                       << QList<qint64>{512};
        QByteArray badSum = entry("d.txt", "x");
        // Changing a name byte after the sum was stored makes the block's real sum one higher than
        // the recorded one.
        badSum[0] = 'e';
        QTest::newRow("checksum mismatch") << badSum << false << QStringList() << QList<qint64>{512};
    }

    void tar()
    {
        QFETCH(QByteArray, stream);
        QFETCH(bool, ok);
        QFETCH(QStringList, files);
        QFETCH(QList<qint64>, progress);
        QTemporaryDir root;
        const QString game = root.filePath(QStringLiteral("game"));
        QDir().mkpath(game);
        Vantel::Transactor transactor;
        transactor.setGamePath(game);
        TarExtractor extractor(&transactor);
        // The spy must be connected before extract() runs, or the first reports would be missed.
        QSignalSpy reports(&extractor, &TarExtractor::progress);
        QBuffer buffer(&stream);
        buffer.open(QIODevice::ReadOnly);
        QCOMPARE(extractor.extract(&buffer, game + QLatin1Char('/')), ok);
        QList<qint64> seen;
        for (const auto &args : reports)
            seen << args.at(0).toLongLong();
        QCOMPARE(seen, progress);
        // The keys come out of the map sorted, so a row has to list its expected files in that
        // order.
        QStringList made = EngineTest::treeOf(game).keys();
        QCOMPARE(made, files);
        // From the game folder, "../out.txt" would land here, outside the tree compared above.
        QVERIFY(!QFile::exists(root.filePath(QStringLiteral("out.txt"))));
        if (files.contains(QStringLiteral("dir/a.bin")))
            QCOMPARE(ZivivodeTest::readFile(game + QStringLiteral("/dir/a.bin")), QByteArray(513, 'x'));
    }

    void managerRunsJobsAndStopsOnFailure()
    {
        QTemporaryDir root;
        const QString game = root.filePath(QStringLiteral("game"));
        QDir().mkpath(game);
        QVERIFY(ZivivodeTest::writeFile(game + QStringLiteral("/a.tar"), entry("x/y.txt", "hello") + QByteArray(1024, '\0')));
        Vantel::Transactor transactor;
        transactor.setGamePath(game);
        QTRY_VERIFY(transactor.extractorManager() && transactor.extractorManager()->isIdle());
        Vantel::ExtractorManager *manager = transactor.extractorManager();
        manager->enqueue(new Vantel::Extractor(&transactor, Vantel::Extractor::Tar, game + QStringLiteral("/a.tar"),
                                               game + QStringLiteral("/out")));
        // Waiting for the content first shows that the job ran; an idle check straight after
        // enqueue() could pass before the thread took it.
        QTRY_COMPARE(ZivivodeTest::readFile(game + QStringLiteral("/out/x/y.txt")), QByteArray("hello"));
        QTRY_VERIFY(manager->isIdle());
        // No a.zip was written, so this job has to fail, and the failure is expected to end the
        // thread instead of returning it to idle.
        manager->enqueue(new Vantel::Extractor(&transactor, Vantel::Extractor::Zip, game + QStringLiteral("/a.zip"),
                                               game + QStringLiteral("/out")));
        QTRY_VERIFY(manager->isFinished());
    }

    void idleManagerEndsPromptly()
    {
        auto *manager = new Vantel::ExtractorManager;
        manager->start();
        // Deleting only after the thread is idle makes the test cover the wake-up of a waiting
        // thread, not one still starting.
        QTRY_VERIFY(manager->isIdle());
        // The idle thread is woken, not waited for: it waits for work without a time-out, so the
        // deletion returns only once it was woken (else the test's watchdog ends the test, with
        // the stacks).
        delete manager;
    }
};

QTEST_GUILESS_MAIN(TestExtractors)
#include "tst_extractors.moc"
