/*
 * Checks the steps an archive goes through, singly and together: finding the volumes of a split
 * archive, joining them into one stream, choosing the format from the file name, listing,
 * extracting and writing files to disk. Input is built in temporary folders, partly with
 * libarchive and the 7-Zip program, and the resulting trees, return codes and messages are
 * compared. A function ending in _data fills a table, whose rows Qt Test passes one at a time to
 * the test of the same name. RecordingProgress plays the user, answering the library's questions
 * and keeping them for comparison. The output stream's fault injector is shared by the tests, so
 * cleanup() clears it after each run.
 */
#include "archive/archivevolumes.h"
#include "archive/lib7z/inmultivolstream.h"
#include "archive/lib7z/lib7z.h"
#include "archive/lib7z/lockholder.h"
#include "archive/lib7z/progresscb.h"
#include "archive/lib7z/qiodeviceinstream.h"
#include "archive/lib7z/qiodeviceoutstream.h"

#include "archivetestutils.h"
#include "testutils.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <cerrno>

using namespace Lib7z;

namespace {

// Records every decision it is asked for and answers with the given values.
class RecordingProgress : public ProgressCB
{
public:
    // The answer to onFileLocked(). While it is false, a locked file is given up after one
    // question.
    bool grantWaits = false;
    // Pairs of total and completed bytes in the order they were reported, so that a test can check
    // that they never fall.
    QList<QPair<qint64, qint64>> progress;
    QList<QList<LockHolder>> lockedCalls;
    QStringList noSpaceCalls;

    // True lets the extraction go on, so this class never stops one.
    bool onProgress(qint64 total, qint64 completed) override
    {
        progress << qMakePair(total, completed);
        return true;
    }
    bool onFileLocked(const QString &, const QList<LockHolder> &holders) override
    {
        lockedCalls << holders;
        return grantWaits;
    }
    // False gives the file up, so the write that met the full disk fails instead of being tried
    // again.
    bool onNoDiskSpace(const QString &path) override
    {
        noSpaceCalls << path;
        return false;
    }
};

// Packs `data` as a bare compressed stream, with no container around it. The result gathers the
// outcome of opening, writing the header, writing the data and closing.
bool writeRaw(const QString &path, int filter, const QByteArray &data)
{
    struct archive *a = archive_write_new();
    // The raw format stores the bytes of one entry and nothing about it. The pathname set below is
    // therefore not kept, and an item extracted later has to get its name from the archive's file
    // name.
    archive_write_set_format_raw(a);
    archive_write_add_filter(a, filter);
    bool ok = archive_write_open_filename(a, QFile::encodeName(path).constData()) == ARCHIVE_OK;
    struct archive_entry *entry = archive_entry_new();
    archive_entry_set_pathname(entry, "data");
    // The raw format accepts regular files only, so the type must be set before the header is
    // written.
    archive_entry_set_filetype(entry, AE_IFREG);
    archive_entry_set_size(entry, data.size());
    // archive_write_data() returns the number of bytes taken, so a short write counts as a failure
    // too. After a failed open neither call is made.
    ok = ok && archive_write_header(a, entry) == ARCHIVE_OK
        && archive_write_data(a, data.constData(), size_t(data.size())) == data.size();
    archive_entry_free(entry);
    // Closing flushes the last compressed bytes and can fail itself. It stands left of && so that
    // it also runs when an earlier step has failed.
    ok = archive_write_close(a) == ARCHIVE_OK && ok;
    archive_write_free(a);
    return ok;
}

// QProcess gives the process id as qint64 while a holder's is compared as quint32, hence the cast.
bool holdsPid(const QList<LockHolder> &holders, qint64 pid)
{
    for (const LockHolder &h : holders) {
        if (h.pid == quint32(pid))
            return true;
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(QList<int>)

class TestLib7z : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before all other tests and skips them if it fails, so none of them meets a
    // library that is not initialised.
    void initTestCase() { QVERIFY(initLibrary()); }
    // Runs after every test and every data row, also when a check has failed and left the test
    // early. An injected fault therefore cannot reach the next one.
    void cleanup() { QIODeviceOutStream::setFaultInjector({}); }

    void multiVolumeStreamReadsAcrossParts()
    {
        QTemporaryDir dir;
        const QByteArray first(100, 'a');
        // 39 + 1 = 40 bytes, which makes 140 with the first part. The single 'c' shows whether the
        // very last byte arrives.
        const QByteArray second = QByteArray(39, 'b') + 'c';
        QVERIFY(ZivivodeTest::writeFile(dir.filePath(QStringLiteral("v.001")), first));
        QVERIFY(ZivivodeTest::writeFile(dir.filePath(QStringLiteral("v.002")), second));

        InMultiVolStream stream(nullptr);
        QCOMPARE(stream.addVolumes({dir.filePath(QStringLiteral("v.001")), dir.filePath(QStringLiteral("v.002"))}), S_OK);
        QCOMPARE(stream.length(), quint64(140));

        quint64 position = 0;
        // Position 95 leaves five bytes of the first part.
        QCOMPARE(stream.Seek(95, SeekSet, &position), S_OK);
        char buffer[64];
        quint32 done = 0;
        // Ten bytes are asked for and five come: a read ends at the end of a volume instead of
        // going on into the next. Callers have to repeat it until they have enough.
        QCOMPARE(stream.Read(buffer, 10, &done), S_OK);
        QCOMPARE(QByteArray(buffer, int(done)), QByteArray(5, 'a'));
        // Now at 100, the first byte of the second part; of the 64 bytes asked for, the remaining
        // 40 come.
        QCOMPARE(stream.Read(buffer, 64, &done), S_OK);
        QCOMPARE(QByteArray(buffer, int(done)), second);
        // The end of the stream is a successful read of zero bytes, not an error.
        QCOMPARE(stream.Read(buffer, 64, &done), S_OK);
        QCOMPARE(done, quint32(0));

        // Back into the first part after reading the second.
        QCOMPARE(stream.Seek(-45, SeekEnd, &position), S_OK);
        // 140 - 45 = 95 again, and three bytes read from there leave the position at 98.
        QCOMPARE(stream.Read(buffer, 3, &done), S_OK);
        QCOMPARE(QByteArray(buffer, int(done)), QByteArray(3, 'a'));

        // A seek to before the start fails and must leave the position where the last read left
        // it, at 98.
        QCOMPARE(stream.Seek(-1, SeekSet, &position), E_NEGATIVE_SEEK);
        QCOMPARE(stream.position(), quint64(98));
        // Origins other than the start, the current position and the end are refused.
        QCOMPARE(stream.Seek(0, 3, &position), STG_E_INVALIDFUNCTION);

        // A volume that does not exist is noticed when the list is added, not when reading reaches
        // it.
        InMultiVolStream missing(nullptr);
        QCOMPARE(missing.addVolumes({dir.filePath(QStringLiteral("v.001")), dir.filePath(QStringLiteral("v.003"))}), E_FAIL);
    }

    // A split archive of more volumes than a process may have open files reads through with a
    // handful of descriptors: each volume is opened as the reader reaches it.
    void manyVolumesReadWithFewDescriptors()
    {
        QTemporaryDir dir;
        QStringList paths;
        QByteArray whole;
        // 1100 files are more than the 1024 descriptors that Linux commonly allows a process, so a
        // stream that kept them all open would fail there.
        for (int i = 1; i <= 1100; ++i) {
            // Every volume is eight bytes and holds its own number, such as "......1" and a line
            // feed, so swapped or skipped volumes show in the text.
            const QByteArray part = QByteArray::number(i).rightJustified(7, '.') + '\n';
            paths << dir.filePath(QStringLiteral("game.7z.%1").arg(i, 4, 10, QLatin1Char('0')));
            QVERIFY(ZivivodeTest::writeFile(paths.last(), part));
            whole += part;
        }
        // Counts the entries of /proc/self/fd. The descriptor that the listing itself opens is in
        // every count, so it cancels out of differences. QDir::System is needed to see descriptors
        // of pipes, sockets and devices.
        const auto openFiles = [] { return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size(); };
        const int before = openFiles();
        InMultiVolStream stream(nullptr);
        QCOMPARE(stream.addVolumes(paths), S_OK);
        QCOMPARE(stream.length(), quint64(whole.size()));
        // Adding the volumes already yields the whole length, yet none of them may stay open
        // afterwards.
        QVERIFY(openFiles() <= before);

        QByteArray read;
        int most = 0;
        char buffer[37]; // never a whole number of volumes
        for (;;) {
            quint32 done = 0;
            QCOMPARE(stream.Read(buffer, sizeof buffer, &done), S_OK);
            if (done == 0)
                break;
            read.append(buffer, int(done));
            // Counted after every read, when the volumes needed for it have just been opened, so
            // that the highest number is caught.
            most = std::max(most, openFiles() - before);
        }
        QCOMPARE(read, whole);
        QVERIFY2(most <= InMultiVolStream::MaxOpenVolumes, qPrintable(QString::number(most)));
        // Back to the start and across the first volumes again, reopening them.
        quint64 position = 0;
        // Offset 4 lies inside "......1\n", which leaves the four bytes "..1\n". The next read
        // brings all eight bytes of the second volume, though twelve are asked for.
        QCOMPARE(stream.Seek(4, SeekSet, &position), S_OK);
        quint32 done = 0;
        QCOMPARE(stream.Read(buffer, 12, &done), S_OK);
        QCOMPARE(QByteArray(buffer, int(done)), QByteArray("..1\n"));
        QCOMPARE(stream.Read(buffer, 12, &done), S_OK);
        QCOMPARE(QByteArray(buffer, int(done)), QByteArray("......2\n"));
    }

    // Only regular files are volumes: a link, even to a volume, is no part of the stream.
    void multiVolumeStreamRefusesLinks()
    {
        QTemporaryDir dir;
        QVERIFY(ZivivodeTest::writeFile(dir.filePath(QStringLiteral("v.001")), "first"));
        QVERIFY(ZivivodeTest::writeFile(dir.filePath(QStringLiteral("elsewhere")), "second"));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("elsewhere")), dir.filePath(QStringLiteral("v.002"))));
        // Unreadable, so that opening it would try to repair its permissions.
        QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("elsewhere")), QFile::WriteOwner));
        // Read back instead of assumed, because Qt also reports flags for the current user, which
        // setPermissions() was not given.
        const QFile::Permissions before = QFile::permissions(dir.filePath(QStringLiteral("elsewhere")));
        InMultiVolStream stream(nullptr);
        // One volume that is no regular file is enough to refuse the whole list, although the
        // first one is fine.
        QCOMPARE(stream.addVolumes({dir.filePath(QStringLiteral("v.001")), dir.filePath(QStringLiteral("v.002"))}), E_FAIL);
        // Nothing about the link's target was touched.
        QCOMPARE(QFile::permissions(dir.filePath(QStringLiteral("elsewhere"))), before);
    }

    void inStreamSeekStopsAtTheEnd()
    {
        QTemporaryDir dir;
        QVERIFY(ZivivodeTest::writeFile(dir.filePath(QStringLiteral("f")), QByteArray(50, 'x')));
        QIODeviceInStream stream(nullptr);
        QVERIFY(stream.open(dir.filePath(QStringLiteral("f"))));
        quint64 position = 0;
        // 50 + 100 would be 150. The seek succeeds all the same and stops at the file's size, 50,
        // and so does the absolute seek to 150 below.
        QCOMPARE(stream.Seek(100, SeekEnd, &position), S_OK);
        QCOMPARE(position, quint64(50));
        QCOMPARE(stream.Seek(150, SeekSet, &position), S_OK);
        QCOMPARE(position, quint64(50));
        QCOMPARE(stream.Seek(0, 7, &position), STG_E_INVALIDFUNCTION);
        QVERIFY(!QIODeviceInStream(nullptr).open(dir.filePath(QStringLiteral("missing"))));
    }

    // `files` are created in an empty folder and `named` is the one handed to collect(). `volumes`
    // are expected back in that order, and `error` is the expected message, with %1 for the
    // folder. An empty `error` means success.
    void volumes_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("named");
        QTest::addColumn<QStringList>("volumes");
        QTest::addColumn<QString>("error");

        // Numbers without leading zeros, so that sorting by name and sorting by number give
        // different orders.
        QStringList eleven;
        for (int i = 1; i <= 11; ++i)
            eleven << QStringLiteral("game.7z.%1").arg(i); // name order would put 10 and 11 before 2
        // The three extra files must stay out: one has no number, one has another base name
        // because of its leading dot, and one ends in a letter. Naming volume 3 shows that the
        // search does not have to start from the first.
        QTest::newRow("any volume names all, in number order")
            << (eleven + QStringList{QStringLiteral("game.7z"), QStringLiteral(".game.7z.12"), QStringLiteral("game.7z.x")})
            << QStringLiteral("game.7z.3") << eleven << QString();
        // Created in reverse order, next to a volume of another archive that shares only the start
        // of its name.
        QTest::newRow("split zip") << QStringList{QStringLiteral("g.zip.002"), QStringLiteral("g.zip.001"), QStringLiteral("g.7z.003")}
                                   << QStringLiteral("g.zip.001")
                                   << QStringList{QStringLiteral("g.zip.001"), QStringLiteral("g.zip.002")} << QString();
        // Volumes must be numbered without a gap. The message names the first missing one with as
        // many digits as its neighbours have.
        QTest::newRow("gap") << QStringList{QStringLiteral("g.7z.001"), QStringLiteral("g.7z.003")} << QStringLiteral("g.7z.001")
                             << QStringList() << QStringLiteral("Missing volume: %1/g.7z.002");
        // Counting starts at 1 even when the volume named by the caller is a later one.
        QTest::newRow("first missing") << QStringList{QStringLiteral("g.7z.002")} << QStringLiteral("g.7z.002") << QStringList()
                                       << QStringLiteral("Missing volume: %1/g.7z.001");
        // A name without a number at its end is an archive by itself, even with a numbered file
        // beside it.
        QTest::newRow("plain archive") << QStringList{QStringLiteral("g.7z"), QStringLiteral("g.7z.001")} << QStringLiteral("g.7z")
                                       << QStringList{QStringLiteral("g.7z")} << QString();
        // Links and folders named like volumes ("name->target" is a link, "name/" a folder).
        QTest::newRow("link to a volume") << QStringList{QStringLiteral("g.7z.001"), QStringLiteral("g.7z.002->g.7z.001"),
                                                         QStringLiteral("g.7z.003")}
                                          << QStringLiteral("g.7z.001") << QStringList()
                                          << QStringLiteral("Volume is not a regular file: %1/g.7z.002");
        // The volume the caller names is held to the same rule as those found next to it.
        QTest::newRow("named volume is a link") << QStringList{QStringLiteral("real.7z.001"), QStringLiteral("g.7z.001->real.7z.001")}
                                                << QStringLiteral("g.7z.001") << QStringList()
                                                << QStringLiteral("Volume is not a regular file: %1/g.7z.001");
        // A test for existence that follows links would call this volume missing. What is expected
        // is the refusal of something that is there but is no regular file.
        QTest::newRow("dangling link") << QStringList{QStringLiteral("g.7z.001"), QStringLiteral("g.7z.002->gone")}
                                       << QStringLiteral("g.7z.001") << QStringList()
                                       << QStringLiteral("Volume is not a regular file: %1/g.7z.002");
        QTest::newRow("folder") << QStringList{QStringLiteral("g.7z.001"), QStringLiteral("g.7z.002/")}
                                << QStringLiteral("g.7z.001") << QStringList()
                                << QStringLiteral("Volume is not a regular file: %1/g.7z.002");
    }

    void volumes()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, named);
        QFETCH(QStringList, volumes);
        QFETCH(QString, error);
        QTemporaryDir dir;
        for (const QString &file : files) {
            // For "g.7z.002->gone" the arrow is at 8, so the link is named by the first eight
            // characters and its target starts at 10. The target stays relative, which the system
            // resolves from the link's own folder.
            const int arrow = file.indexOf(QLatin1String("->"));
            if (arrow > 0)
                QVERIFY(QFile::link(file.mid(arrow + 2), dir.filePath(file.left(arrow))));
            else if (file.endsWith(QLatin1Char('/')))
                QVERIFY(QDir(dir.path()).mkdir(file.chopped(1)));
            else
                QVERIFY(ZivivodeTest::writeFile(dir.filePath(file), "v"));
        }
        QStringList found;
        QString message;
        bool refused = false;
        QCOMPARE(Vantel::ArchiveVolumes::collect(dir.filePath(named), &found, &message, &refused), error.isEmpty());
        // `refused` tells a volume that is no regular file from one that is missing; both make
        // collect() return false.
        QCOMPARE(refused, error.startsWith(QLatin1String("Volume is not")));
        QStringList expected;
        for (const QString &v : volumes)
            expected << dir.filePath(v);
        // A failed search must leave the list empty, as the rows with an error expect no volumes.
        QCOMPARE(found, expected);
        // The message must stay empty on success.
        QCOMPARE(message, error.isEmpty() ? QString() : error.arg(dir.path()));
    }

    // `suffix` is what formatSuffix() makes of the name, and `known` says whether a format is
    // registered for that suffix.
    void formats_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("known");
        // The suffix returned is the name of the format, "bz", not the text in the file name.
        QTest::newRow("bz2") << QStringLiteral("/x/data.bz2") << QStringLiteral("bz") << true;
        QTest::newRow("tar.gz") << QStringLiteral("data.tar.gz") << QStringLiteral("gz") << true;
        // The volume number is dropped first, so the suffix is that of the archive as a whole.
        QTest::newRow("volume") << QStringLiteral("game.7z.001") << QStringLiteral("7z") << true;
        // "tgz" is not taken apart into tar and gz, and so has no format.
        QTest::newRow("tgz") << QStringLiteral("data.tgz") << QStringLiteral("tgz") << false;
        // The suffix keeps its case and is looked up with it, so "ZIP" is not found.
        QTest::newRow("upper case") << QStringLiteral("DATA.ZIP") << QStringLiteral("ZIP") << false;
        QTest::newRow("no suffix") << QStringLiteral("data") << QString() << false;
    }

    void formats()
    {
        QFETCH(QString, file);
        QFETCH(QString, suffix);
        QFETCH(bool, known);
        QCOMPARE(formatSuffix(file), suffix);
        QCOMPARE(!formatClassId(suffix).isNull(), known);
    }

    // `item` is the one file expected in the output folder; an empty one means that extraction
    // must fail.
    void singleStreamFormats_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("item");
        // Only the last suffix is removed: the tar file inside is the result and is not unpacked
        // further.
        QTest::newRow("gz") << QStringLiteral("data.tar.gz") << int(ARCHIVE_FILTER_GZIP) << QStringLiteral("data.tar");
        QTest::newRow("bz2") << QStringLiteral("data.bz2") << int(ARCHIVE_FILTER_BZIP2) << QStringLiteral("data");
        QTest::newRow("lzma") << QStringLiteral("blob.lzma") << int(ARCHIVE_FILTER_LZMA) << QStringLiteral("blob");
        // The format follows from the file name, not from the content, so a gzip stream with this
        // name must fail.
        QTest::newRow("gz content named bz2") << QStringLiteral("data.bz2") << int(ARCHIVE_FILTER_GZIP) << QString();
    }

    void singleStreamFormats()
    {
        QFETCH(QString, name);
        QFETCH(int, filter);
        QFETCH(QString, item);
        QTemporaryDir dir;
        const QByteArray content = QByteArray("payload ").repeated(1000);
        QVERIFY(writeRaw(dir.filePath(name), filter, content));
        QFile device(dir.filePath(name));
        QVERIFY(device.open(QIODevice::ReadOnly));
        const QString out = dir.filePath(QStringLiteral("out"));
        QDir().mkpath(out);
        RecordingProgress progress;
        // With an output folder and no list for entries the call extracts. The stream carries no
        // usable name, so the item's name comes from that of the opened file: "blob.lzma" gives
        // "blob".
        QCOMPARE(extractOrList(&progress, &device, nullptr, out, nullptr), !item.isEmpty());
        if (!item.isEmpty())
            QCOMPARE(ArchiveTest::treeOf(out), (QMap<QString, QByteArray>{{item, content}}));
    }

    void listsArchives()
    {
        QTemporaryDir dir;
        QVERIFY(ZivivodeTest::writeFile(dir.filePath(QStringLiteral("src/a.txt")), "12345"));
        QVERIFY(ZivivodeTest::writeFile(dir.filePath(QStringLiteral("src/sub/b.txt")), "1"));
        QVERIFY(ArchiveTest::run7z({QStringLiteral("a"), QStringLiteral("-bd"), QStringLiteral("-tzip"),
                                    dir.filePath(QStringLiteral("l.zip")), dir.filePath(QStringLiteral("src/*"))},
                                   dir.path()));
        QFile device(dir.filePath(QStringLiteral("l.zip")));
        QVERIFY(device.open(QIODevice::ReadOnly));
        QVector<ArchiveEntry> entries;
        // Without an output folder and with a list for the entries the call only lists. No
        // progress object is needed.
        QVERIFY(extractOrList(nullptr, &device, nullptr, QString(), &entries));
        // A map by path, so that the order of entries in the archive does not matter.
        QMap<QString, QPair<bool, quint64>> listed;
        for (const ArchiveEntry &e : entries)
            listed.insert(e.path, qMakePair(e.isDirectory, e.uncompressedSize));
        // Folders are listed with a slash at the end and a size of zero.
        QCOMPARE(listed, (QMap<QString, QPair<bool, quint64>>{{QStringLiteral("a.txt"), {false, 5}},
                                                               {QStringLiteral("sub/"), {true, 0}},
                                                               {QStringLiteral("sub/b.txt"), {false, 1}}}));

        // The same archive once more, this time by path as a list of one volume instead of as an
        // open device.
        const QStringList volumes{dir.filePath(QStringLiteral("l.zip"))};
        QVector<ArchiveEntry> again;
        QVERIFY(extractOrList(nullptr, nullptr, &volumes, QString(), &again));
        QCOMPARE(again.size(), entries.size());
    }

    void refusesBadRequests()
    {
        QTemporaryDir dir;
        QVERIFY(ZivivodeTest::writeFile(dir.filePath(QStringLiteral("a.7z.001")), "x"));
        QVERIFY(ZivivodeTest::writeFile(dir.filePath(QStringLiteral("a.zip.002")), "x"));
        QFile device(dir.filePath(QStringLiteral("a.7z.001")));
        QVERIFY(device.open(QIODevice::ReadOnly));
        const QStringList mixed{dir.filePath(QStringLiteral("a.7z.001")), dir.filePath(QStringLiteral("a.zip.002"))};
        QVector<ArchiveEntry> entries;
        // Neither a device nor volumes: there is nothing to read.
        QVERIFY(!extractOrList(nullptr, nullptr, nullptr, dir.path(), nullptr));
        // Both a device and volumes: the source must be one or the other.
        QVERIFY(!extractOrList(nullptr, &device, &mixed, dir.path(), &entries));
        // Numbers that follow each other do not suffice, as these volumes belong to archives of
        // different names.
        QVERIFY(!extractOrList(nullptr, nullptr, &mixed, dir.path(), nullptr));
        // The target folder does not exist; the two tests that extract above and below create
        // theirs first.
        QVERIFY(!extractVolumes(nullptr, {dir.filePath(QStringLiteral("a.7z.001"))}, dir.filePath(QStringLiteral("none"))));
    }

    void encryptedArchiveFails()
    {
        QTemporaryDir dir;
        QVERIFY(ZivivodeTest::writeFile(dir.filePath(QStringLiteral("src/secret.txt")), "secret"));
        QVERIFY(ArchiveTest::run7z({QStringLiteral("a"), QStringLiteral("-bd"), QStringLiteral("-tzip"), QStringLiteral("-pword"),
                                    dir.filePath(QStringLiteral("e.zip")), dir.filePath(QStringLiteral("src/*"))},
                                   dir.path()));
        const QString out = dir.filePath(QStringLiteral("out"));
        QDir().mkpath(out);
        // Zip encrypts the data but leaves the names readable, so extraction gets as far as the
        // item. It must then fail without leaving even an empty file behind.
        QVERIFY(!extractVolumes(nullptr, {dir.filePath(QStringLiteral("e.zip"))}, out));
        QVERIFY(QDir(out).isEmpty());
    }

    void extractionReportsProgressAndKeepsLinksOut()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("out"));
        const QString outside = dir.filePath(QStringLiteral("outside.txt"));
        QVERIFY(ZivivodeTest::writeFile(outside, "keep"));
        QDir().mkpath(out);
        // A link planted where the archive has a file is replaced, never written through.
        QVERIFY(QFile::link(outside, out + QStringLiteral("/readme.txt")));
        // The first item meets the planted link. The second, 3 MiB of one letter, gives the
        // progress something to count.
        QVERIFY(ArchiveTest::writeArchive(dir.filePath(QStringLiteral("a.zip")), QStringLiteral("zip"),
                                          {{QStringLiteral("readme.txt"), ArchiveTest::Item::File, "new", {}},
                                           {QStringLiteral("big.bin"), ArchiveTest::Item::File, QByteArray(3 << 20, 'z'), {}}}));
        RecordingProgress progress;
        QVERIFY(extractVolumes(&progress, {dir.filePath(QStringLiteral("a.zip"))}, out));
        QCOMPARE(ZivivodeTest::readFile(outside), QByteArray("keep"));
        QVERIFY(!QFileInfo(out + QStringLiteral("/readme.txt")).isSymLink());
        QCOMPARE(ZivivodeTest::readFile(out + QStringLiteral("/readme.txt")), QByteArray("new"));

        QVERIFY(!progress.progress.isEmpty());
        // Progress is measured in bytes of the archive on disk, not in unpacked bytes, so the
        // total is far below 3 MiB.
        const qint64 total = QFileInfo(dir.filePath(QStringLiteral("a.zip"))).size();
        qint64 previous = 0;
        for (const auto &step : progress.progress) {
            QCOMPARE(step.first, total);
            // Steps may repeat a value but never fall or pass the total.
            QVERIFY(step.second >= previous && step.second <= total);
            previous = step.second;
        }
        QCOMPARE(progress.progress.constLast().second, total);
    }

    // A file can be held in two ways: open in another program, or running as a program itself.
    void lockHoldersFromProc_data()
    {
        QTest::addColumn<bool>("runIt");
        QTest::newRow("open file") << false;
        QTest::newRow("running program") << true;
    }

    void lockHoldersFromProc()
    {
        QFETCH(bool, runIt);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("held-program"));
        QVERIFY(QFile::copy(QStringLiteral("/usr/bin/sleep"), file));
        QList<LockHolder> none;
        // A file that nobody holds gives 0 and an empty list, which is success.
        QCOMPARE(lockHolders(file, none), 0);
        QVERIFY(none.isEmpty());

        QProcess holder;
        // The shell opens the file as descriptor 3 and then replaces itself with sleep. That keeps
        // both the descriptor and the process id, so the started process is the holder in either
        // case.
        if (runIt)
            holder.start(file, {QStringLiteral("30")});
        else
            holder.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exec 3<\"$0\"; exec /usr/bin/sleep 30"), file});
        QVERIFY(holder.waitForStarted());
        QList<LockHolder> holders;
        // Repeated until it holds, since the new process may not have got to the file yet. The
        // list is cleared before each try, so that the check sees that try's holders alone.
        QTRY_VERIFY((holders.clear(), lockHolders(file, holders), holdsPid(holders, holder.processId())));
        holder.kill();
        holder.waitForFinished();
        for (const LockHolder &h : holders) {
            if (h.pid != quint32(holder.processId()))
                continue;
            QCOMPARE(h.appName, runIt ? QStringLiteral("held-program") : QStringLiteral("sleep"));
            QCOMPARE(h.imagePath, runIt ? file : QStringLiteral("/usr/bin/sleep"));
        }
        QList<LockHolder> missing;
        // Failures are returned as errno values, here for a file that does not exist.
        QCOMPARE(lockHolders(dir.filePath(QStringLiteral("absent")), missing), ENOENT);
    }

    void readOnlyFileIsReplaced()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("out"));
        const QString file = out + QStringLiteral("/ro.txt");
        QVERIFY(ZivivodeTest::writeFile(file, "old"));
        QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        // Mode 04555 gives nobody the right to write. The file is expected to end up with 0755, as
        // the owner's write permission is added to the archive's 0555.
        QVERIFY(ArchiveTest::writeArchive(dir.filePath(QStringLiteral("a.tar")), QStringLiteral("tar"),
                                          {{QStringLiteral("ro.txt"), ArchiveTest::Item::File, "new", {}, 04555}}));
        QVERIFY(extractVolumes(nullptr, {dir.filePath(QStringLiteral("a.tar"))}, out));
        QCOMPARE(ZivivodeTest::readFile(file), QByteArray("new"));
        // The archive's permission bits, without set-id bits, and the owner can replace it next time.
        QCOMPARE(int(QFileInfo(file).permissions() & 0x7077),
                 int(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                     | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther));
    }

    void outStreamDecisions()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("locked.dat"));
        QVERIFY(ZivivodeTest::writeFile(path, "old"));

        // Locked by another process: its holders are reported and the old content stays.
        QProcess holder;
        ArchiveTest::startLockHolder(holder, path);
        QList<LockHolder> holders;
        // Waits for exactly one holder by the name of sleep, so that open() is tried only once the
        // lock is surely in place.
        QTRY_VERIFY((holders.clear(), lockHolders(path, holders), holders.size() == 1 && holders.constFirst().appName == QLatin1String("sleep")));
        RecordingProgress locked;
        // The stream asks onFileLocked() once, gets false, and open() fails.
        QVERIFY(!QIODeviceOutStream(&locked).open(path));
        QCOMPARE(locked.lockedCalls.size(), 1);
        QVERIFY(holdsPid(locked.lockedCalls.constFirst(), holder.processId()));
        holder.kill();
        holder.waitForFinished();
        QCOMPARE(ZivivodeTest::readFile(path), QByteArray("old"));

        // No space: the no-space decision at once, never a wait.
        QIODeviceOutStream::setFaultInjector([](QIODeviceOutStream::FaultPoint point, const QString &) {
            // A value other than 0 makes the operation fail with that errno. Only writes are hit,
            // so the open() below still succeeds.
            return point == QIODeviceOutStream::FaultPoint::Write ? ENOSPC : 0;
        });
        RecordingProgress full;
        QIODeviceOutStream stream(&full);
        QVERIFY(stream.open(path));
        // Any value but 0 will do here: it shows that a failing Write() sets the count itself.
        quint32 done = 7;
        QCOMPARE(stream.Write("data", 4, &done), E_FAIL);
        QCOMPARE(done, quint32(0));
        QCOMPARE(full.noSpaceCalls, QStringList{path});
        QVERIFY(full.lockedCalls.isEmpty());

        // A link at the place is refused, and its target keeps its permissions.
        QIODeviceOutStream::setFaultInjector({});
        const QString target = dir.filePath(QStringLiteral("target"));
        QVERIFY(ZivivodeTest::writeFile(target, "t"));
        // Without write permission for the owner, so that an attempt to make the target writable
        // would show in the check at the end.
        QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner));
        QVERIFY(QFile::link(target, dir.filePath(QStringLiteral("link"))));
        QVERIFY(!QIODeviceOutStream(nullptr).open(dir.filePath(QStringLiteral("link"))));
        QCOMPARE(QFile::permissions(target) & QFileDevice::WriteOwner, QFileDevice::Permissions());
    }
};

// A main() without a graphical application, so the tests need no display. The moc file has to be
// included because the class with Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(TestLib7z)
#include "tst_lib7z.moc"
