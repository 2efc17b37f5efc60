#include "lib7z.h"

#include "testutils.h"

#include <QtTest>

#include <archive.h>
#include <archive_entry.h>

#include <sys/stat.h>

namespace {

// Records the hooks; asks to stop once `stopAfter` bytes are done (when set).
class Recorder : public Lib7z::ExtractCallback
{
public:
    bool prepareForFile(const QString &filename) override
    {
        prepared << filename;
        return ExtractCallback::prepareForFile(filename);
    }
    void setCurrentFile(const QString &filename) override
    {
        current << filename;
        ExtractCallback::setCurrentFile(filename);
    }
    int notifyProgress(qint64 done, qint64 total) override
    {
        if (stopped)
            ++callsAfterStop;
        progress.append({done, total});
        if (stopAfter >= 0 && done > stopAfter) {
            stopped = true;
            return 1;
        }
        return 0;
    }

    QStringList prepared;
    QStringList current;
    QVector<QPair<qint64, qint64>> progress;
    qint64 stopAfter = -1;
    bool stopped = false;
    int callsAfterStop = 0;
};

// A device that only reads forward, as a network reply does.
class SequentialDevice : public QIODevice
{
public:
    explicit SequentialDevice(const QByteArray &data)
        : m_data(data)
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_data.size() - m_offset + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 count = qMin<qint64>(maxSize, m_data.size() - m_offset);
        memcpy(data, m_data.constData() + m_offset, size_t(count));
        m_offset += count;
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_data;
    qint64 m_offset = 0;
};

QByteArray randomBytes(int size, quint32 seed)
{
    QByteArray data(size, Qt::Uninitialized);
    QRandomGenerator generator(seed);
    for (char &c : data)
        c = char(generator.bounded(256));
    return data;
}

// Builds an archive in memory from specs: "f:path", "d:path", "p:path" (a FIFO),
// "l:path=>target" (symbolic link), "h:path=>target" (hard link).
QByteArray writeArchive(const QString &format, const QStringList &specs)
{
    struct archive *a = archive_write_new();
    if (format == QLatin1String("zip"))
        archive_write_set_format_zip(a);
    else
        archive_write_set_format_pax_restricted(a);
    QByteArray buffer(1 << 20, '\0');
    size_t used = 0;
    archive_write_open_memory(a, buffer.data(), size_t(buffer.size()), &used);
    for (const QString &spec : specs) {
        const QChar kind = spec.at(0);
        const QStringList pathAndTarget = spec.mid(2).split(QStringLiteral("=>"));
        const QByteArray data = "data of " + pathAndTarget.first().toUtf8();
        struct archive_entry *entry = archive_entry_new();
        archive_entry_copy_pathname(entry, pathAndTarget.first().toUtf8().constData());
        archive_entry_set_perm(entry, 0644);
        if (kind == QLatin1Char('d')) {
            archive_entry_set_filetype(entry, AE_IFDIR);
            archive_entry_set_perm(entry, 0755);
        } else if (kind == QLatin1Char('l')) {
            archive_entry_set_filetype(entry, AE_IFLNK);
            archive_entry_copy_symlink(entry, pathAndTarget.last().toUtf8().constData());
        } else if (kind == QLatin1Char('h')) {
            archive_entry_set_filetype(entry, AE_IFREG);
            archive_entry_copy_hardlink(entry, pathAndTarget.last().toUtf8().constData());
        } else if (kind == QLatin1Char('p')) {
            archive_entry_set_filetype(entry, AE_IFIFO);
        } else {
            archive_entry_set_filetype(entry, AE_IFREG);
            archive_entry_set_size(entry, data.size());
        }
        archive_write_header(a, entry);
        if (kind == QLatin1Char('f'))
            archive_write_data(a, data.constData(), size_t(data.size()));
        archive_entry_free(entry);
    }
    archive_write_close(a);
    archive_write_free(a);
    buffer.resize(int(used));
    return buffer;
}

QStringList treeOf(const QString &root)
{
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << QDir(root).relativeFilePath(it.next());
    entries.sort();
    return entries;
}

} // namespace

class TestLib7z : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_source;
    QHash<QString, QByteArray> m_files;

    // Packs the test tree with the 7-Zip console program.
    QString packWith7z(const QString &type)
    {
        const QString archive = m_dir.filePath(QStringLiteral("tree.") + type);
        QFile::remove(archive);
        QProcess sevenZip;
        sevenZip.setWorkingDirectory(m_source);
        sevenZip.start(QStringLiteral("7z"), {QStringLiteral("a"), QStringLiteral("-t") + type, QStringLiteral("-snl"),
                                               archive, QStringLiteral(".")});
        if (!sevenZip.waitForFinished(60000) || sevenZip.exitCode() != 0)
            qWarning() << sevenZip.readAll();
        return archive;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty(), "the 7z program is needed");
        Lib7z::init();
        m_source = m_dir.filePath(QStringLiteral("source"));
        m_files = {{QStringLiteral("readme.txt"), "hello"},
                   {QStringLiteral("bin/zivivode"), randomBytes(300 * 1024, 1)},
                   {QStringLiteral("lib/deep/a.dat"), randomBytes(70 * 1000, 2)}};
        for (auto it = m_files.cbegin(); it != m_files.cend(); ++it)
            QVERIFY(ZivivodeTest::writeFile(m_source + QLatin1Char('/') + it.key(), it.value()));
        QVERIFY(QFile::setPermissions(m_source + QStringLiteral("/bin/zivivode"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                          | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
        QVERIFY(QDir(m_source).mkpath(QStringLiteral("empty")));
        QVERIFY(QFile::link(QStringLiteral("bin/zivivode"), m_source + QStringLiteral("/link")));
    }

    void extractsArchivesOf7z_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("7z") << QStringLiteral("7z");
        QTest::newRow("zip") << QStringLiteral("zip");
    }

    void extractsArchivesOf7z()
    {
        QFETCH(QString, type);
        QFile archive(packWith7z(type));
        QVERIFY(archive.open(QIODevice::ReadOnly));
        QVERIFY(Lib7z::isSupportedArchive(&archive));
        QCOMPARE(archive.pos(), qint64(0));

        const QString out = m_dir.filePath(QStringLiteral("out-") + type + QStringLiteral("/new"));
        Recorder recorder;
        Lib7z::extractArchive(&archive, out, &recorder);

        QCOMPARE(treeOf(out), treeOf(m_source));
        for (auto it = m_files.cbegin(); it != m_files.cend(); ++it)
            QCOMPARE(ZivivodeTest::readFile(out + QLatin1Char('/') + it.key()), it.value());
        QVERIFY(QFileInfo(out + QStringLiteral("/bin/zivivode")).isExecutable());
        QVERIFY(QFileInfo(out + QStringLiteral("/empty")).isDir());
        QCOMPARE(QFile::symLinkTarget(out + QStringLiteral("/link")), out + QStringLiteral("/bin/zivivode"));

        // Progress grows to the sum of the file sizes, and every entry was announced.
        qint64 expected = 0;
        for (const QByteArray &data : qAsConst(m_files))
            expected += data.size();
        QVERIFY(recorder.progress.size() > 3);
        QCOMPARE(recorder.progress.last(), qMakePair(expected, expected));
        for (int i = 1; i < recorder.progress.size(); ++i)
            QVERIFY(recorder.progress.at(i).first >= recorder.progress.at(i - 1).first);
        QVERIFY(recorder.current.contains(out + QStringLiteral("/lib/deep/a.dat")));
        QVERIFY(recorder.current.contains(out + QStringLiteral("/empty")));
        QVERIFY(recorder.prepared.contains(out + QStringLiteral("/link")));
        QVERIFY(!recorder.prepared.contains(out + QStringLiteral("/empty")));
        QCOMPARE(recorder.currentFile(), recorder.current.last());
    }

    void stopsWhenAsked()
    {
        QFile archive(packWith7z(QStringLiteral("7z")));
        QVERIFY(archive.open(QIODevice::ReadOnly));
        Recorder recorder;
        recorder.stopAfter = 0;
        try {
            Lib7z::extractArchive(&archive, m_dir.filePath(QStringLiteral("stopped")), &recorder);
            QFAIL("a stop must end the extraction with an exception");
        } catch (const Lib7z::SevenZipException &e) {
            QCOMPARE(e.message(), QStringLiteral("Extraction stopped"));
            QCOMPARE(QString::fromUtf8(e.what()), e.message());
        }
        QVERIFY(recorder.stopped);
        QCOMPARE(recorder.callsAfterStop, 0);
    }

    void replacesExistingEntriesWithoutFollowingLinks()
    {
        const QString out = m_dir.filePath(QStringLiteral("existing"));
        const QString outside = m_dir.filePath(QStringLiteral("outside.dat"));
        QVERIFY(ZivivodeTest::writeFile(outside, "keep me"));
        QVERIFY(ZivivodeTest::writeFile(out + QStringLiteral("/readme.txt"), "old"));
        QVERIFY(QFile::setPermissions(out + QStringLiteral("/readme.txt"), QFile::ReadOwner));
        QVERIFY(QDir(out).mkpath(QStringLiteral("lib/deep")));
        QVERIFY(QFile::link(outside, out + QStringLiteral("/lib/deep/a.dat")));

        QFile archive(packWith7z(QStringLiteral("7z")));
        QVERIFY(archive.open(QIODevice::ReadOnly));
        Lib7z::extractArchive(&archive, out);

        QCOMPARE(ZivivodeTest::readFile(out + QStringLiteral("/readme.txt")), QByteArray("hello"));
        QVERIFY(!QFileInfo(out + QStringLiteral("/lib/deep/a.dat")).isSymLink());
        QCOMPARE(ZivivodeTest::readFile(out + QStringLiteral("/lib/deep/a.dat")), m_files.value(QStringLiteral("lib/deep/a.dat")));
        QCOMPARE(ZivivodeTest::readFile(outside), QByteArray("keep me"));
    }

    void recognisesArchives_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("sequential");
        QTest::addColumn<bool>("supported");
        const QByteArray sevenZip = ZivivodeTest::readFile(packWith7z(QStringLiteral("7z")));
        QTest::newRow("7z") << sevenZip << false << true;
        QTest::newRow("7z, sequential") << sevenZip << true << true;
        QTest::newRow("zip") << ZivivodeTest::readFile(packWith7z(QStringLiteral("zip"))) << false << true;
        QTest::newRow("tar") << writeArchive(QStringLiteral("tar"), {QStringLiteral("f:a")}) << false << true;
        QTest::newRow("text") << QByteArray("just some text, not an archive\n") << false << false;
        QTest::newRow("empty") << QByteArray() << false << false;
    }

    void recognisesArchives()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, sequential);
        QFETCH(bool, supported);
        SequentialDevice forward(data);
        QBuffer buffer(&data);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QIODevice *device = sequential ? static_cast<QIODevice *>(&forward) : &buffer;
        QCOMPARE(Lib7z::isSupportedArchive(device), supported);
        QCOMPARE(device->pos(), qint64(0));
        if (supported && sequential) {
            const QString out = m_dir.filePath(QStringLiteral("sequential"));
            Lib7z::extractArchive(device, out);
            QCOMPARE(treeOf(out), treeOf(m_source));
        }
    }

    void refusesHostileArchives_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("specs");
        const QString outside = m_dir.filePath(QStringLiteral("victim/evil.txt"));
        const QString first = QStringLiteral("f:first.txt");
        QTest::newRow("parent folder") << QStringLiteral("zip") << QStringList{first, QStringLiteral("f:../victim/evil.txt")};
        QTest::newRow("parent inside path") << QStringLiteral("zip") << QStringList{first, QStringLiteral("f:a/../../victim/evil.txt")};
        QTest::newRow("backslash parent") << QStringLiteral("zip") << QStringList{first, QStringLiteral("f:..\\victim\\evil.txt")};
        QTest::newRow("absolute path") << QStringLiteral("tar") << QStringList{first, QStringLiteral("f:") + outside};
        QTest::newRow("absolute link") << QStringLiteral("tar") << QStringList{first, QStringLiteral("l:passwd=>/etc/passwd")};
        QTest::newRow("link up") << QStringLiteral("tar") << QStringList{first, QStringLiteral("l:up=>../victim")};
        QTest::newRow("link through link") << QStringLiteral("tar") << QStringList{first, QStringLiteral("l:root=>."), QStringLiteral("l:up=>root/..")};
        QTest::newRow("link loop") << QStringLiteral("tar") << QStringList{first, QStringLiteral("l:a=>b"), QStringLiteral("l:b=>a")};
        QTest::newRow("write through link") << QStringLiteral("tar")
                                            << QStringList{first, QStringLiteral("d:dir"), QStringLiteral("l:inner=>dir"),
                                                           QStringLiteral("f:inner/evil.txt")};
        QTest::newRow("link replaces folder") << QStringLiteral("tar") << QStringList{first, QStringLiteral("f:dir/a"), QStringLiteral("l:dir=>.")};
        QTest::newRow("hard link up") << QStringLiteral("tar") << QStringList{first, QStringLiteral("h:hard=>../victim/evil.txt")};
        QTest::newRow("fifo") << QStringLiteral("tar") << QStringList{first, QStringLiteral("p:pipe")};
        QTest::newRow("link named like the folder") << QStringLiteral("tar") << QStringList{first, QStringLiteral("l:.=>..")};
        QTest::newRow("hard link to a link")
            << QStringLiteral("tar") << QStringList{first, QStringLiteral("d:sub"), QStringLiteral("l:sub/up=>.."),
                                                    QStringLiteral("h:up=>sub/up")};
        QTest::newRow("link that a later link turns outside")
            << QStringLiteral("tar") << QStringList{first, QStringLiteral("l:x=>sub/y"), QStringLiteral("d:sub"),
                                                    QStringLiteral("l:sub/y=>../..")};
    }

    void refusesHostileArchives()
    {
        QFETCH(QString, format);
        QFETCH(QStringList, specs);
        const QString victim = m_dir.filePath(QStringLiteral("victim"));
        QDir(victim).removeRecursively();
        QVERIFY(QDir().mkpath(victim));
        const QString out = m_dir.filePath(QStringLiteral("hostile/out"));
        QDir(m_dir.filePath(QStringLiteral("hostile"))).removeRecursively();

        QByteArray data = writeArchive(format, specs);
        QBuffer buffer(&data);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        Recorder recorder;
        try {
            Lib7z::extractArchive(&buffer, out, &recorder);
            QFAIL("the archive must be refused");
        } catch (const Lib7z::SevenZipException &e) {
            QVERIFY2(e.message().startsWith(QLatin1String("Refused archive entry")), qPrintable(e.message()));
        }
        // Nothing was written, inside or outside.
        QCOMPARE(treeOf(out), QStringList());
        QCOMPARE(treeOf(victim), QStringList());
        QVERIFY(recorder.current.isEmpty());
    }

    void keepsLinksThatStayInside()
    {
        QByteArray data = writeArchive(QStringLiteral("tar"),
                                       {QStringLiteral("f:readme.txt"), QStringLiteral("d:docs"),
                                        QStringLiteral("l:docs/latest=>../readme.txt"), QStringLiteral("l:here=>docs/.."),
                                        QStringLiteral("h:copy=>readme.txt")});
        QBuffer buffer(&data);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        const QString out = m_dir.filePath(QStringLiteral("links"));
        Lib7z::extractArchive(&buffer, out);
        QCOMPARE(ZivivodeTest::readFile(out + QStringLiteral("/docs/latest")), QByteArray("data of readme.txt"));
        QCOMPARE(QFileInfo(out + QStringLiteral("/here")).symLinkTarget(), QFileInfo(out).canonicalFilePath());
        struct stat original, copy;
        QCOMPARE(::stat(QFile::encodeName(out + QStringLiteral("/readme.txt")).constData(), &original), 0);
        QCOMPARE(::stat(QFile::encodeName(out + QStringLiteral("/copy")).constData(), &copy), 0);
        QCOMPARE(copy.st_ino, original.st_ino);
    }

    void reportsBadInput_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("open");
        const QByteArray sevenZip = ZivivodeTest::readFile(packWith7z(QStringLiteral("7z")));
        QTest::newRow("not open") << sevenZip << false;
        QTest::newRow("not an archive") << QByteArray("plain text") << true;
        QTest::newRow("truncated") << sevenZip.left(sevenZip.size() / 2) << true;
    }

    void reportsBadInput()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, open);
        QBuffer buffer(&data);
        if (open)
            QVERIFY(buffer.open(QIODevice::ReadOnly));
        QVERIFY_EXCEPTION_THROWN(Lib7z::extractArchive(&buffer, m_dir.filePath(QStringLiteral("bad"))),
                                 Lib7z::SevenZipException);
        QVERIFY_EXCEPTION_THROWN(Lib7z::extractArchive(nullptr, m_dir.filePath(QStringLiteral("bad"))),
                                 Lib7z::SevenZipException);
    }
};

QTEST_GUILESS_MAIN(TestLib7z)
#include "tst_lib7zfacade.moc"
