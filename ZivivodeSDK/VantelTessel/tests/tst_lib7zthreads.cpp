// The in-process stage decoding one 7z archive on several threads: what it writes, what it
// reports and how it stops must be what it writes, reports and does on one thread.

#include "archive/lib7z/extractcallback.h"
#include "archive/lib7z/folderdecoder.h"
#include "archive/lib7z/lib7z.h"
#include "archive/lib7z/lockholder.h"
#include "archive/lib7z/progresscb.h"
#include "archive/lib7z/qiodeviceinstream.h"
#include "archive/lib7z/qiodeviceoutstream.h"

#include "os/crc32.h"

#include "archivetestutils.h"
#include "logcapture.h"
#include "testutils.h"
#include "testwaits.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <thread>

using namespace Lib7z;

namespace {

// The start of the log line for a single thread. A reason may follow it after a colon, so it is
// searched for as a part of a line.
const QString kOne = QStringLiteral("Extracting on one thread");

// Whether the extraction the log tells of shared its work among threads.
bool onSeveralThreads(const ZivivodeTest::LogCapture &log)
{
    // The first text alone would match the line for one thread as well. A log that says nothing
    // about threads counts as no.
    return log.contains(QStringLiteral("Extracting on ")) && !log.contains(kOne);
}

// Answers as it is told, and notes every call and the thread it came on.
class Progress : public ProgressCB
{
public:
    // Makes every onProgress() answer false, which ends the extraction.
    bool stop = false;
    // Called inside the first onProgress(), before that call gives its answer.
    std::function<void()> onFirstProgress;
    std::function<bool()> onNoSpace; // the answer to a full disk, false when unset
    QList<QPair<qint64, qint64>> steps;
    QList<QList<LockHolder>> lockedCalls;
    QStringList noSpaceCalls;
    QStringList problems;
    // The threads of all four callbacks together. The class has no lock: it relies on being called
    // only by the thread that started the extraction, which is what the tests compare this set
    // with.
    QSet<QThread *> threads;

    bool onProgress(qint64 total, qint64 completed) override
    {
        threads << QThread::currentThread();
        steps << qMakePair(total, completed);
        // The step has already been added, so a size of 1 marks the first call.
        if (onFirstProgress && steps.size() == 1)
            onFirstProgress();
        return !stop;
    }
    bool onFileLocked(const QString &, const QList<LockHolder> &holders) override
    {
        threads << QThread::currentThread();
        lockedCalls << holders;
        // Never waits for the holder, so a locked file ends in a failure.
        return false;
    }
    bool onNoDiskSpace(const QString &path) override
    {
        threads << QThread::currentThread();
        noSpaceCalls << path;
        return onNoSpace && onNoSpace();
    }
    void onProblem(const QString &text) override
    {
        threads << QThread::currentThread();
        problems << text;
    }
};

// Text that compresses well. The same size and seed always give the same bytes, so a test can make
// the expected content anew instead of keeping it.
QByteArray words(int size, quint32 seed)
{
    QRandomGenerator random(seed);
    static const QList<QByteArray> list = QByteArray("mesh level quest shader light water enemy sound").split(' ');
    QByteArray data;
    while (data.size() < size)
        data += list.at(int(random.bounded(list.size()))) + QByteArray::number(random.bounded(100)) + ' ';
    // The loop stops after the word that reaches `size`, which may be a few bytes too many.
    data.truncate(size);
    return data;
}

// Bytes spread evenly over all 256 values. They do not compress, so LZMA2 stores them as they are.
QByteArray noise(int size, quint32 seed)
{
    QByteArray data(size, '\0');
    QRandomGenerator random(seed);
    for (char &c : data)
        c = char(random.bounded(256));
    return data;
}

// The sample tree with files that span many blocks, a program, a private file and an empty one,
// and a time of its own, to the 100 ns the format keeps, on every entry.
void makeTree(const QString &folder)
{
    ArchiveTest::makeSampleTree(folder);
    // With the 64 KiB blocks of kBlocks this file spans 24 of them.
    QVERIFY(ZivivodeTest::writeFile(folder + QStringLiteral("/big/words.txt"), words(1536 * 1024, 1)));
    QVERIFY(ZivivodeTest::writeFile(folder + QStringLiteral("/big/noise.bin"), noise(400 * 1024, 2)));
    QVERIFY(ZivivodeTest::writeFile(folder + QStringLiteral("/bin/tool"), words(100 * 1024, 3)));
    QVERIFY(ZivivodeTest::writeFile(folder + QStringLiteral("/private.cfg"), "secret\n"));
    QVERIFY(ZivivodeTest::writeFile(folder + QStringLiteral("/empty.dat"), QByteArray()));
    // chmod() is not subject to the process's umask, so the modes are exactly these on every
    // machine.
    QVERIFY(::chmod(QFile::encodeName(folder + QStringLiteral("/bin/tool")).constData(), 0755) == 0);
    QVERIFY(::chmod(QFile::encodeName(folder + QStringLiteral("/private.cfg")).constData(), 0600) == 0);

    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << it.next();
    // Deepest first, so that setting a folder's time comes after everything inside it.
    std::sort(entries.begin(), entries.end(), [](const QString &a, const QString &b) { return a > b; });
    // Steps of 3607 seconds give each entry a time of its own, so times swapped between entries
    // would show.
    qint64 second = 1600000000;
    for (const QString &entry : qAsConst(entries)) {
        // Access time, then modification time. The fraction comes from the seconds: 1600003607
        // leaves 3607, times 100 is 360700 ns. It is a multiple of 100 ns, so the archive can keep
        // it without rounding.
        const timespec times[2] = {{second, 0}, {second, long(second % 10000) * 100}};
        // Sets the time of a link itself and not that of its target.
        QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(entry).constData(), times, AT_SYMLINK_NOFOLLOW) == 0);
        second += 3607;
    }
}

// Permissions and modification time of every entry below `folder`, to the nanosecond.
QMap<QString, QString> attributesOf(const QString &folder)
{
    // Keyed by the path relative to `folder`, so that maps of two trees can be compared directly.
    // A value looks like "0755 1600003607.000360700".
    QMap<QString, QString> attributes;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st;
        // lstat() describes a link itself, not what it points to.
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
            continue;
        attributes.insert(QDir(folder).relativeFilePath(path), QStringLiteral("%1 %2.%3")
                                                                   .arg(st.st_mode & 07777, 4, 8, QLatin1Char('0'))
                                                                   .arg(st.st_mtim.tv_sec)
                                                                   .arg(st.st_mtim.tv_nsec, 9, 10, QLatin1Char('0')));
    }
    return attributes;
}

// Packs `source` with the 7-Zip program; the volumes it made, in order.
QStringList pack(const QString &archive, const QStringList &switches, const QString &source)
{
    // "-bd" turns off the progress indicator, and "--" ends the switches, so that the paths after
    // it are never read as such.
    QStringList arguments{QStringLiteral("a"), QStringLiteral("-bd"), QStringLiteral("-t7z")};
    arguments << switches << QStringLiteral("--") << archive << source + QStringLiteral("/*");
    // An empty list stands for failure, which is what the callers check.
    if (!ArchiveTest::run7z(arguments, QFileInfo(archive).path()))
        return {};
    // Without a "-v" switch the archive has exactly the name asked for. With one, only numbered
    // files such as game.7z.001 exist.
    if (QFileInfo::exists(archive))
        return {archive};
    QStringList volumes;
    // Stops at the first number that does not exist.
    for (int n = 1; QFileInfo::exists(archive + QStringLiteral(".%1").arg(n, 3, 10, QLatin1Char('0'))); ++n)
        volumes << archive + QStringLiteral(".%1").arg(n, 3, 10, QLatin1Char('0'));
    return volumes;
}

// The total that progress must report for an archive in volumes: their sizes on disk added up.
qint64 totalSize(const QStringList &volumes)
{
    qint64 total = 0;
    for (const QString &volume : volumes)
        total += QFileInfo(volume).size();
    return total;
}

void flipByte(const QString &path, qint64 offset)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.seek(offset));
    char byte = 0;
    QVERIFY(file.getChar(&byte));
    // Reading the byte moved the position past it, so it has to be set back before writing.
    QVERIFY(file.seek(offset));
    // XOR with a value other than zero changes the byte whatever it was.
    QVERIFY(file.putChar(char(byte ^ 0x5A)));
}

// A `size` of -1 takes everything from `from` to the end, as QByteArray::mid() does.
quint32 crcOf(const QByteArray &data, int from = 0, int size = -1)
{
    const QByteArray part = data.mid(from, size);
    return VantelSDK::Crc32::compute(0, reinterpret_cast<const uchar *>(part.constData()), size_t(part.size()));
}

// Changes the headers of an archive packed with them plain ("-mhc=off") and puts their checksums
// right, so that only what `change` did is wrong with them.
void patchHeader(const QString &path, const std::function<void(QByteArray *)> &change)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray archive = file.readAll();
    // A 7z file starts with 32 bytes: signature and version in the first 8, then a checksum of 4
    // and the 20 bytes it covers.
    QVERIFY(archive.size() > 32);
    const auto *start = reinterpret_cast<const uchar *>(archive.constData());
    // The position of the headers is stored relative to the end of those 32 bytes.
    const int offset = 32 + int(qFromLittleEndian<quint64>(start + 12));
    const int size = int(qFromLittleEndian<quint64>(start + 20));
    // The headers must be the last thing in the file, because the new ones are simply put at its
    // end below.
    QCOMPARE(offset + size, archive.size());
    QByteArray header = archive.mid(offset, size);
    QCOMPARE(header.at(0), char(0x01)); // plain
    // `change` may make the header longer or shorter, as its size and checksum are taken
    // afterwards.
    change(&header);
    // The start header: its checksum, then where the headers are, their size and checksum.
    uchar fields[24];
    // The packed data is not touched, so the headers still start where they did.
    qToLittleEndian<quint64>(quint64(offset - 32), fields + 4);
    qToLittleEndian<quint64>(quint64(header.size()), fields + 12);
    qToLittleEndian<quint32>(crcOf(header), fields + 20);
    // Has to come last: this checksum covers the 20 bytes from fields + 4, which include the
    // header's checksum set just before.
    qToLittleEndian<quint32>(crcOf(QByteArray(reinterpret_cast<const char *>(fields + 4), 20)), fields);
    // Signature and version, the new start header, the packed data as it was, then the new
    // headers: 8 + 24 = 32 bytes come before the data.
    archive = archive.left(8) + QByteArray(reinterpret_cast<const char *>(fields), 24) + archive.mid(32, offset - 32) + header;
    // Emptied first, so that no old bytes remain behind a shorter header.
    QVERIFY(file.resize(0) && file.seek(0));
    QCOMPARE(file.write(archive), qint64(archive.size()));
}

// CPU time of the calling thread, which waiting for the processor does not count.
qint64 threadNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Two bytes for each unit in the host's byte order, without a terminator. 7z keeps names in
// little-endian UTF-16, so on a little-endian host this finds them in a header.
QByteArray utf16(const QString &text)
{
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

// LZMA2 whose dictionary starts anew every 64 KiB, as an encoder that packs on several threads
// leaves it at every block.
const QStringList kBlocks{QStringLiteral("-m0=lzma2:d=64k:c=64k")};

} // namespace

// Packs trees with the 7-Zip program, or builds LZMA2 data by hand, and decodes them with a set
// number of threads. The captured log proves that an extraction really was shared among threads,
// for otherwise a run that fell back to one thread would pass unnoticed. Worker threads are
// steered through the fault injector, which runs on the thread doing the write. Values it shares
// with the test are therefore atomic.
class TestLib7zThreads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(initLibrary());
        // Made once for all tests, which only pack it and compare with it, and so must leave it
        // unchanged.
        makeTree(m_source);
    }

    // Both settings live outside the test object and would carry over into the next test, also
    // after a failed check.
    void cleanup()
    {
        setExtractionThreads(0);
        QIODeviceOutStream::setFaultInjector({});
    }

    void sameAsOnOneThread_data()
    {
        QTest::addColumn<QStringList>("switches");
        QTest::newRow("LZMA2 blocks") << kBlocks;
        // In volumes of 200 KiB, so the threads read across the borders between files.
        QTest::newRow("LZMA2 blocks in volumes") << kBlocks + QStringList{QStringLiteral("-v200k")};
        // With "-ms=off" every file gets a folder of its own, so the work can be shared out by
        // folder instead of by block.
        QTest::newRow("a folder per file") << QStringList{QStringLiteral("-ms=off")};
        QTest::newRow("LZMA folders") << QStringList{QStringLiteral("-ms=off"), QStringLiteral("-m0=lzma")};
        QTest::newRow("x86 filter before LZMA2") << QStringList{QStringLiteral("-ms=off"), QStringLiteral("-mf=BCJ")};
    }

    void sameAsOnOneThread()
    {
        QFETCH(QStringList, switches);
        QTemporaryDir work;
        const QStringList volumes = pack(work.filePath(QStringLiteral("game.7z")), switches, m_source);
        QVERIFY(!volumes.isEmpty());
        const QString one = work.filePath(QStringLiteral("one"));
        const QString several = work.filePath(QStringLiteral("several"));
        QDir().mkpath(one);
        QDir().mkpath(several);

        ZivivodeTest::LogCapture log;
        // The run on one thread comes first and serves as the reference for the other.
        setExtractionThreads(1);
        Progress single;
        QVERIFY(extractVolumes(&single, volumes, one));
        QVERIFY(log.contains(kOne));

        // Without this the line from the first run would still be in the log, and
        // onSeveralThreads() would say no.
        log.clear();
        setExtractionThreads(4);
        Progress parallel;
        QVERIFY(extractVolumes(&parallel, volumes, several));
        QVERIFY2(onSeveralThreads(log), qPrintable(log.lines().join(QLatin1Char('\n'))));

        QCOMPARE(ArchiveTest::treeOf(several), ArchiveTest::treeOf(m_source));
        // Compared with the source and with the first run, so a fault common to both runs would
        // show as well.
        QCOMPARE(ArchiveTest::treeOf(several), ArchiveTest::treeOf(one));
        QCOMPARE(attributesOf(several), attributesOf(one));
        QCOMPARE(attributesOf(several), attributesOf(m_source));

        // Progress of the whole archive, rising to its end, all on this thread.
        QCOMPARE(parallel.threads, QSet<QThread *>{QThread::currentThread()});
        QVERIFY(!parallel.steps.isEmpty());
        // Counted in packed bytes over all volumes, whatever the number of threads.
        const qint64 total = totalSize(volumes);
        qint64 previous = 0;
        for (const auto &step : qAsConst(parallel.steps)) {
            QCOMPARE(step.first, total);
            QVERIFY(step.second >= previous && step.second <= total);
            previous = step.second;
        }
        QCOMPARE(parallel.steps.constLast().second, total);
    }

    void damagedBlockFails_data()
    {
        // One file: two blocks of random data, which LZMA2 stores as they are (a chunk header of
        // three bytes, then the block), then text that it packs.
        QTest::addColumn<qint64>("offset");
        // The offsets count from the start of the file, whose first 32 bytes are the 7z start
        // header. 32 + 65539 + 3 + 1000 = 66574 is inside the second stored block, and 32 + 2 *
        // 65539 + 6 + 100 = 131216 is inside the first packed chunk. An empty `result` leaves the
        // kind of error open.
        QTest::addColumn<QString>("result");
        // Only the file's CRC, put together from the parts the threads wrote, shows the damage.
        QTest::newRow("stored data") << qint64(32 + 65539 + 3 + 1000) << QStringLiteral("CRC Failed");
        // Behind the six bytes of the first packed chunk's header.
        QTest::newRow("packed data") << qint64(32 + 2 * 65539 + 6 + 100) << QString();
    }

    void damagedBlockFails()
    {
        QFETCH(qint64, offset);
        QFETCH(QString, result);
        QTemporaryDir work;
        // The 128 KiB of random data make the two stored blocks. The 1 MiB of text outweighs them,
        // so the archive is still shared among threads.
        QVERIFY(ZivivodeTest::writeFile(work.filePath(QStringLiteral("src/data.bin")), noise(2 * 65536, 4) + words(1024 * 1024, 5)));
        const QStringList volumes = pack(work.filePath(QStringLiteral("game.7z")), kBlocks, work.filePath(QStringLiteral("src")));
        QCOMPARE(volumes.size(), 1);
        flipByte(volumes.first(), offset);

        // Both runs read the same damaged archive, and both have to fail.
        for (const int threads : {1, 4}) {
            const QString out = work.filePath(QStringLiteral("out%1").arg(threads));
            QDir().mkpath(out);
            setExtractionThreads(threads);
            ZivivodeTest::LogCapture log;
            QVERIFY(!extractVolumes(nullptr, volumes, out));
            QVERIFY(log.contains(QStringLiteral("Extract Error")));
            QCOMPARE(onSeveralThreads(log), threads > 1);
            if (threads == 1)
                continue;
            // The item and what is wrong with it.
            const QStringList lines = log.linesContaining(QStringLiteral("Error : "));
            // Exactly one line, even though other threads were working on the same file when the
            // damage was found.
            QCOMPARE(lines.size(), 1);
            QVERIFY2(lines.constFirst().contains(QLatin1String("data.bin")), qPrintable(lines.constFirst()));
            if (!result.isEmpty())
                QVERIFY2(lines.constFirst().contains(result), qPrintable(lines.constFirst()));
        }
    }

    // Random data is written by one thread: threads would only wait for each other to write it.
    void storedDataStaysOnOneThread()
    {
        QTemporaryDir work;
        // 1 MiB that is stored against 200 KiB that is packed, so stored data clearly prevails.
        QVERIFY(ZivivodeTest::writeFile(work.filePath(QStringLiteral("src/data.bin")), noise(1024 * 1024, 6)));
        QVERIFY(ZivivodeTest::writeFile(work.filePath(QStringLiteral("src/words.txt")), words(200 * 1024, 7)));
        const QStringList volumes = pack(work.filePath(QStringLiteral("game.7z")), kBlocks, work.filePath(QStringLiteral("src")));
        QVERIFY(!volumes.isEmpty());
        const QString out = work.filePath(QStringLiteral("out"));
        QDir().mkpath(out);
        setExtractionThreads(4);
        ZivivodeTest::LogCapture log;
        QVERIFY(extractVolumes(nullptr, volumes, out));
        // The reason is part of the text checked, so one thread chosen for another reason would
        // not pass.
        QVERIFY2(log.contains(QStringLiteral("Extracting on one thread: its data is mostly stored")),
                 qPrintable(log.lines().join(QLatin1Char('\n'))));
        QCOMPARE(ArchiveTest::treeOf(out), ArchiveTest::treeOf(work.filePath(QStringLiteral("src"))));
    }

    void stopsWhileThreadsRun()
    {
        QTemporaryDir work;
        const QStringList volumes = pack(work.filePath(QStringLiteral("game.7z")), kBlocks, m_source);
        QVERIFY(!volumes.isEmpty());
        const QString out = work.filePath(QStringLiteral("out"));
        QDir().mkpath(out);

        // Every write waits until the progress has been asked for, so the stop comes while all
        // threads are busy.
        std::atomic<bool> asked{false};
        QIODeviceOutStream::setFaultInjector([&](QIODeviceOutStream::FaultPoint point, const QString &) {
            // The deadline keeps the threads from waiting forever if progress is never asked for.
            // Operations other than writes pass at once.
            const QDeadlineTimer deadline(ZivivodeTest::EventTimeout);
            while (point == QIODeviceOutStream::FaultPoint::Write && !asked && !deadline.hasExpired())
                QThread::msleep(1);
            return 0;
        });
        setExtractionThreads(4);
        ZivivodeTest::LogCapture log;
        Progress progress;
        progress.stop = true;
        // Lets the waiting writes go on just before the same call answers with a stop.
        progress.onFirstProgress = [&] { asked = true; };
        QVERIFY(!extractVolumes(&progress, volumes, out));
        QVERIFY(onSeveralThreads(log));
        // After the answer to stop, progress must not be asked for again.
        QCOMPARE(progress.steps.size(), 1);
        QCOMPARE(progress.threads, QSet<QThread *>{QThread::currentThread()});
        // The stop came before everything was written, so the tree must differ from the source.
        QVERIFY(ArchiveTest::treeOf(out) != ArchiveTest::treeOf(m_source));
    }

    void decisionsComeToTheCallingThread_data()
    {
        QTest::addColumn<bool>("fullDisk");
        QTest::newRow("locked file") << false;
        QTest::newRow("full disk") << true;
    }

    void decisionsComeToTheCallingThread()
    {
        QFETCH(bool, fullDisk);
        QTemporaryDir work;
        const QStringList volumes = pack(work.filePath(QStringLiteral("game.7z")), kBlocks, m_source);
        QVERIFY(!volumes.isEmpty());
        const QString out = work.filePath(QStringLiteral("out"));
        const QString target = out + QStringLiteral("/big/words.txt");
        QDir().mkpath(out);
        QProcess holder;
        qint64 holderPid = 0;
        if (fullDisk) {
            QIODeviceOutStream::setFaultInjector([target](QIODeviceOutStream::FaultPoint point, const QString &path) {
                // Only this one file meets the full disk; all others are written normally.
                return point == QIODeviceOutStream::FaultPoint::Write && path == target ? ENOSPC : 0;
            });
        } else {
            // The file must exist before the extraction, since the other process needs something
            // to hold.
            QVERIFY(ZivivodeTest::writeFile(target, "old"));
            ArchiveTest::startLockHolder(holder, target);
            QList<LockHolder> holders;
            // Waits until the holder is seen, as otherwise the extraction could come before the
            // lock.
            QTRY_VERIFY((holders.clear(), lockHolders(target, holders), holders.size() == 1));
            // Kept now, because processId() gives 0 once the process has ended, and the comparison
            // comes after that.
            holderPid = holder.processId();
        }

        setExtractionThreads(4);
        ZivivodeTest::LogCapture log;
        Progress progress;
        // The result is only stored here, so that the holder is ended before the first check that
        // could leave the test. For the full disk no holder was started, and both calls do
        // nothing.
        const bool extracted = extractVolumes(&progress, volumes, out);
        holder.kill();
        holder.waitForFinished();
        QVERIFY(!extracted);
        QVERIFY(onSeveralThreads(log));
        // The threads that wrote met the problem, but the questions must have come on the thread
        // that called extractVolumes().
        QCOMPARE(progress.threads, QSet<QThread *>{QThread::currentThread()});
        if (fullDisk) {
            // One question for the file, even if several threads were writing to it.
            QCOMPARE(progress.noSpaceCalls, QStringList{target});
        } else {
            QCOMPARE(progress.lockedCalls.size(), 1);
            QCOMPARE(progress.lockedCalls.constFirst().size(), 1);
            QCOMPARE(qint64(progress.lockedCalls.constFirst().constFirst().pid), holderPid);
            // A file that stays locked keeps its old content.
            QCOMPARE(ZivivodeTest::readFile(target), QByteArray("old"));
            QVERIFY2(progress.problems.join(QLatin1Char('\n')).contains(target), qPrintable(progress.problems.join(QLatin1Char('\n'))));
        }
    }

    // Two items at one path: the later one is what stays, as on one thread, even when the two
    // are written at once.
    void samePathTwice_data()
    {
        // Names of as many characters as those they replace.
        QTest::addColumn<QString>("first");
        // All names have six characters, so a replacement leaves every offset in the header as it
        // was. In the second row a backslash separates folders just as a slash does, so two
        // different names lead to one path.
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("path");
        QTest::newRow("the same name") << QStringLiteral("aa.txt") << QStringLiteral("aa.txt") << QStringLiteral("aa.txt");
        QTest::newRow("names of the same path") << QStringLiteral("a/b.tx") << QStringLiteral("a\\b.tx") << QStringLiteral("a/b.tx");
    }

    void samePathTwice()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, path);
        QTemporaryDir work;
        const QString src = work.filePath(QStringLiteral("src"));
        // 24 times the size of the other file, so without any ordering between the threads the
        // first item would tend to be finished last and win.
        QVERIFY(ZivivodeTest::writeFile(src + QStringLiteral("/aa.txt"), words(1536 * 1024, 8)));
        QVERIFY(ZivivodeTest::writeFile(src + QStringLiteral("/ab.txt"), words(64 * 1024, 9)));
        // A folder per file, so that each goes to a thread of its own.
        const QStringList volumes = pack(work.filePath(QStringLiteral("game.7z")),
                                         {QStringLiteral("-ms=off"), QStringLiteral("-mhc=off")}, src);
        QCOMPARE(volumes.size(), 1);
        patchHeader(volumes.first(), [&](QByteArray *header) {
            for (const auto &name : {qMakePair(QStringLiteral("aa.txt"), first), qMakePair(QStringLiteral("ab.txt"), second)}) {
                // Each name must occur exactly once, so that the replacement cannot touch anything
                // else. This works only because "-mhc=off" leaves the header uncompressed.
                QCOMPARE(header->count(utf16(name.first)), 1);
                header->replace(utf16(name.first), utf16(name.second));
            }
        });

        // On other threads, the first write finds the disk full, and the caller makes it wait
        // until both items have been opened.
        const QString target = work.filePath(QStringLiteral("several/") + path);
        // Decoding on one thread runs on the caller, so the injector does nothing there and acts
        // only in the run with four threads.
        const std::thread::id caller = std::this_thread::get_id();
        std::atomic<int> opened{0};
        std::atomic<bool> failedOnce{false};
        QIODeviceOutStream::setFaultInjector([&](QIODeviceOutStream::FaultPoint point, const QString &at) {
            if (at != target || std::this_thread::get_id() == caller)
                return 0;
            if (point == QIODeviceOutStream::FaultPoint::Open) {
                // Counts the openings of the shared path, for which onNoSpace waits.
                ++opened;
                return 0;
            }
            // exchange() lets exactly one write fail, even if two threads get here together.
            return point == QIODeviceOutStream::FaultPoint::Write && !failedOnce.exchange(true) ? ENOSPC : 0;
        });
        Progress progress;
        progress.onNoSpace = [&] {
            const QDeadlineTimer deadline(ZivivodeTest::EventTimeout);
            // Returns as soon as both items are open, so that they are being written at the same
            // time. The deadline keeps the test from hanging if the second is never opened.
            while (opened < 2 && !deadline.hasExpired())
                QThread::msleep(1);
            // True has the failed write tried again, and this time the injector lets it pass.
            return true;
        };

        for (const int threads : {1, 4}) {
            const QString out = work.filePath(threads == 1 ? QStringLiteral("one") : QStringLiteral("several"));
            QDir().mkpath(out);
            setExtractionThreads(threads);
            QVERIFY(extractVolumes(&progress, volumes, out));
            // The later item is the 64 KiB one, made anew here from its size and seed.
            QVERIFY2(ZivivodeTest::readFile(out + QLatin1Char('/') + path) == words(64 * 1024, 9), qPrintable(out));
        }
    }

    // LZMA2 of tiny chunks that each start the dictionary anew: its spans stay few, and still
    // decode into the whole.
    void tinyChunksMakeFewSpans()
    {
        const QByteArray data = words(200 * 1000, 10);
        QByteArray packed;
        // Four bytes for each byte of data: the control byte, a size field that holds the size
        // less one and so is zero, and the byte itself.
        for (const char byte : data)
            packed += QByteArray("\x01\x00\x00", 3) + byte; // one stored byte, dictionary reset
        // A control byte of zero ends LZMA2 data.
        packed += '\0';
        QBuffer buffer(&packed);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QIODeviceInStream in(&buffer, nullptr);

        SevenZipLayout::Folder folder;
        // A single LZMA2 coder, described as the headers of an archive would describe it.
        folder.coders = {{QByteArray("\x21", 1), QByteArray("\x10", 1)}};
        folder.sizes = {quint64(data.size())};
        folder.packSize = quint64(packed.size());
        folder.unpackSize = quint64(data.size());
        const QVector<FolderSpan> spans = FolderDecoder::spans(in, folder);
        // The packed data has 4 * 200000 + 1 = 800001 bytes, so at most 781 spans are allowed
        // although decoding could start anew at 200000 places. More than one is required, or there
        // would be nothing to share out.
        QVERIFY2(spans.size() > 1 && spans.size() <= packed.size() / 1024, qPrintable(QString::number(spans.size())));

        QByteArray decoded;
        // One decoder for all spans, so nothing left over from one may disturb the next.
        FolderDecoder decoder;
        for (const FolderSpan &span : spans) {
            // Spans must follow each other without gap or overlap: each starts where the output so
            // far ends.
            QCOMPARE(span.unpackOffset, quint64(decoded.size()));
            // Not a valid outcome, so decode() has to set it. Its return value and this result are
            // separate, and both must report success.
            qint32 result = -1;
            QCOMPARE(decoder.decode(in, folder, span, [&](const uchar *bytes, size_t size) {
                decoded.append(reinterpret_cast<const char *>(bytes), int(size));
                return S_OK;
            }, &result), S_OK);
            QCOMPARE(result, qint32(ExtractCallback::OK));
        }
        QVERIFY(decoded == data);
    }

    // Finding the spans of a folder of one-byte chunks, read from a file as the stage reads it,
    // costs a small part of decoding them.
    void findingSpansCostsLittle_data()
    {
        QTest::addColumn<char>("control"); // of every chunk after the first
        QTest::newRow("each chunk resets the dictionary") << char(0x01);
        QTest::newRow("one reset, then chunks that keep the dictionary") << char(0x02);
    }

    void findingSpansCostsLittle()
    {
        QFETCH(char, control);
        // 262144 bytes, and so as many chunks, which makes the cost of each single chunk count.
        const QByteArray data = words(256 * 1024, 12);
        QByteArray packed;
        packed.reserve(data.size() * 4 + 1);
        // The first chunk always resets the dictionary, as LZMA2 data has to begin that way. In
        // the second row it is the only chunk that does.
        for (int i = 0; i < data.size(); ++i)
            packed += QByteArray(1, i == 0 ? '\x01' : control) + QByteArray(2, '\0') + data.at(i);
        packed += '\0';
        QTemporaryDir work;
        const QString path = work.filePath(QStringLiteral("folder.lzma2"));
        QVERIFY(ZivivodeTest::writeFile(path, packed));
        QIODeviceInStream in(nullptr);
        QVERIFY(in.open(path));

        SevenZipLayout::Folder folder;
        folder.coders = {{QByteArray("\x21", 1), QByteArray("\x10", 1)}};
        folder.sizes = {quint64(data.size())};
        folder.packSize = quint64(packed.size());
        folder.unpackSize = quint64(data.size());
        // Both measurements cover work done on this thread, so its CPU time is a fair measure even
        // on a busy machine.
        qint64 started = threadNanoseconds();
        const QVector<FolderSpan> spans = FolderDecoder::spans(in, folder);
        const qint64 planning = threadNanoseconds() - started;

        started = threadNanoseconds();
        QByteArray decoded;
        // Reserved in advance, so that growing the buffer does not add to the time for decoding.
        decoded.reserve(data.size());
        FolderDecoder decoder;
        for (const FolderSpan &span : spans) {
            qint32 result = -1;
            QCOMPARE(decoder.decode(in, folder, span, [&](const uchar *bytes, size_t size) {
                decoded.append(reinterpret_cast<const char *>(bytes), int(size));
                return S_OK;
            }, &result), S_OK);
            QCOMPARE(result, qint32(ExtractCallback::OK));
        }
        const qint64 unpacking = threadNanoseconds() - started;
        // Compared after the clock was read, so the comparison is not part of the measured time.
        QVERIFY(decoded == data);
        // Finding the spans may take less than a tenth of the decoding: with 20 ms for decoding,
        // it has to stay below 2 ms.
        QVERIFY2(planning * 10 < unpacking, qPrintable(QStringLiteral("%1 spans found in %2 µs, decoded in %3 µs")
                                                           .arg(spans.size()).arg(planning / 1000).arg(unpacking / 1000)));
    }

    // Memory that runs out on a thread fails the extraction; the process goes on.
    void outOfMemoryOnAThreadFails()
    {
        QTemporaryDir work;
        const QStringList volumes = pack(work.filePath(QStringLiteral("game.7z")), kBlocks, m_source);
        QVERIFY(!volumes.isEmpty());
        const QString out = work.filePath(QStringLiteral("out"));
        QDir().mkpath(out);
        const std::thread::id caller = std::this_thread::get_id();
        std::atomic<bool> thrown{false};
        QIODeviceOutStream::setFaultInjector([&](QIODeviceOutStream::FaultPoint point, const QString &) -> int {
            // Thrown once, and only on a thread other than the caller's. An exception that leaves
            // a thread's function would end the process, so it has to be caught there and turned
            // into a failure of the whole extraction.
            if (point == QIODeviceOutStream::FaultPoint::Write && std::this_thread::get_id() != caller
                && !thrown.exchange(true))
                throw std::bad_alloc();
            return 0;
        });
        setExtractionThreads(4);
        ZivivodeTest::LogCapture log;
        QVERIFY(!extractVolumes(nullptr, volumes, out));
        // Shows that the exception really was thrown and that the extraction did not fail for
        // another reason before it.
        QVERIFY(thrown);
        QVERIFY(onSeveralThreads(log));
        QVERIFY2(log.contains(QStringLiteral("Out of memory while extracting")), qPrintable(log.lines().join(QLatin1Char('\n'))));
    }

private:
    // Has to be declared before m_source, because members are initialised in the order of their
    // declaration and m_source takes its path from this folder. The folder and the sample tree are
    // removed along with the test object.
    QTemporaryDir m_root;
    const QString m_source = m_root.filePath(QStringLiteral("src"));
};

// Runs the tests without a graphical application. The moc file included after it holds the
// generated code for the class above.
QTEST_GUILESS_MAIN(TestLib7zThreads)
#include "tst_lib7zthreads.moc"
