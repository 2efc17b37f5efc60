// The install record on real files: what keeps a written file the launcher's, records of earlier
// versions, temporary files, and records that are too large, broken or no file at all.

#include "logcapture.h"
#include "patching/fileops.h"
#include "testutils.h"
#include "transactor/installrecord.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/xattr.h>
#include <unistd.h>

using Vantel::InstallRecord;
using Verdict = Vantel::InstallRecord::Verdict;

Q_DECLARE_METATYPE(Vantel::InstallRecord::Verdict)

namespace {

struct stat statOf(const QString &path)
{
    struct stat st = {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st;
}

bool later(const timespec &a, const timespec &b)
{
    return a.tv_sec > b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec > b.tv_nsec);
}

// Waits until the file system's clock has moved past the change time of `path`: from then on,
// every change of the file gives it another change time (and every write another modification
// time).
bool clockPassed(const QString &path)
{
    const timespec changed = statOf(path).st_ctim;
    const QString probe = path + QStringLiteral(".clock");
    const bool passed = QTest::qWaitFor(
        [&] {
            if (!ZivivodeTest::writeFile(probe, "tick"))
                return false;
            return later(statOf(probe).st_ctim, changed);
        },
        ZivivodeTest::EventTimeout);
    QFile::remove(probe);
    return passed;
}

qint64 threadCpuMs()
{
    timespec ts = {};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// A valid identity of a file that does not exist: inode `n`, one byte.
QByteArray identityHex(quint32 n)
{
    InstallRecord::FileIdentity identity;
    identity.inode = n;
    identity.size = 1;
    return identity.toHex();
}

// The largest record a version of the launcher could write: every version reads it.
constexpr qint64 kLargestRecord = 64 * 1024 * 1024;

// CRC-32C as the SSE 4.2 instruction computes it (no inversion): Qt 5's hash of byte arrays under
// a seed other than 0, where the processor has the instruction.
quint32 crc32c(const QByteArray &bytes)
{
    quint32 crc = 0;
    for (const char c : bytes) {
        crc ^= uchar(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? (crc >> 1) ^ 0x82F63B78u : crc >> 1;
    }
    return crc;
}

// Names that Qt 5's byte-array hash maps to one value under every such seed. Each of 51 letters
// may be 'a' or 'b'; CRC is linear, so names of one length whose differences add up to a CRC of
// zero collide, and those combinations of letters form a space of at least 2^19 names.
class CollidingNames
{
public:
    static constexpr int Letters = 51;
    static constexpr int Offset = 2; // after "x/"

    CollidingNames()
        : m_base("x/" + QByteArray(Letters, 'a'))
    {
        // Gaussian elimination over GF(2): a letter whose CRC difference reduces to zero gives a
        // combination of letters that leaves the CRC as it is.
        QPair<quint32, quint64> pivots[32] = {}; // by highest bit: reduced difference, letters
        for (int i = 0; i < Letters; ++i) {
            QByteArray delta(m_base.size(), '\0');
            delta[Offset + i] = 'a' ^ 'b';
            quint32 crc = crc32c(delta);
            quint64 letters = quint64(1) << i;
            for (int bit = 31; bit >= 0 && crc; --bit) {
                if (!(crc >> bit & 1))
                    continue;
                if (!pivots[bit].first) {
                    pivots[bit] = {crc, letters};
                    break;
                }
                crc ^= pivots[bit].first;
                letters ^= pivots[bit].second;
            }
            if (!crc)
                m_kernel.append(letters);
        }
    }

    int count() const { return 1 << m_kernel.size(); }

    QByteArray name(quint32 n) const
    {
        quint64 letters = 0;
        for (int bit = 0; bit < m_kernel.size(); ++bit) {
            if (n >> bit & 1)
                letters ^= m_kernel.at(bit);
        }
        QByteArray name = m_base;
        for (int i = 0; i < Letters; ++i) {
            if (letters >> i & 1)
                name[Offset + i] = 'b';
        }
        return name;
    }

private:
    QByteArray m_base;
    QVector<quint64> m_kernel;
};

} // namespace

class TestInstallRecord : public QObject
{
    Q_OBJECT

    QTemporaryDir *m_root = nullptr;
    QString m_game;
    QString m_temp;

    void folders(InstallRecord &record) const
    {
        record.setFolders({{QStringLiteral("game"), m_game}, {QStringLiteral("game_temp"), m_temp}});
    }
    QString recordFile() const { return m_game + QLatin1Char('/') + QLatin1String(InstallRecord::FileName); }
    Verdict readAgain(const QString &path) const
    {
        InstallRecord record;
        folders(record);
        return record.check(path);
    }

private slots:
    void init()
    {
        m_root = new QTemporaryDir;
        m_game = m_root->filePath(QStringLiteral("game"));
        m_temp = m_root->filePath(QStringLiteral("update"));
        QVERIFY(QDir().mkpath(m_game) && QDir().mkpath(m_temp));
    }

    void cleanup()
    {
        delete m_root;
    }

    void metadataAndContentChanges_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<Verdict>("verdict");
        QTest::newRow("mode changed (chmod)") << "chmod" << Verdict::Unchanged;
        QTest::newRow("owner set again (chown)") << "chown" << Verdict::Unchanged;
        QTest::newRow("a second hard link") << "link" << Verdict::Unchanged;
        QTest::newRow("an extended attribute of a backup tool") << "xattr" << Verdict::Unchanged;
        QTest::newRow("rewritten with the same size") << "rewrite" << Verdict::Changed;
        QTest::newRow("grown") << "append" << Verdict::Changed;
        QTest::newRow("modification time only (touch)") << "touch" << Verdict::Changed;
        QTest::newRow("replaced by a copy with the same size and times") << "replace" << Verdict::Changed;
        QTest::newRow("removed") << "remove" << Verdict::Changed;
    }

    void metadataAndContentChanges()
    {
        QFETCH(QString, change);
        QFETCH(Verdict, verdict);
        const QString file = m_game + QStringLiteral("/redist/setup.sh");
        const QByteArray content = "#!/bin/sh\nexit 0\n";
        QVERIFY(ZivivodeTest::writeFile(file, content));
        InstallRecord written;
        folders(written);
        written.add({file});
        QVERIFY(written.save());
        QCOMPARE(readAgain(file), Verdict::Unchanged);
        QVERIFY(clockPassed(file));
        const struct stat before = statOf(file);
        const QByteArray path = QFile::encodeName(file);

        if (change == QLatin1String("chmod")) {
            QCOMPARE(::chmod(path.constData(), 0700), 0);
        } else if (change == QLatin1String("chown")) {
            QCOMPARE(::chown(path.constData(), before.st_uid, before.st_gid), 0);
        } else if (change == QLatin1String("link")) {
            QCOMPARE(::link(path.constData(), (path + ".link").constData()), 0);
        } else if (change == QLatin1String("xattr")) {
            if (::setxattr(path.constData(), "user.backup.checked", "1", 1, 0) != 0) {
                // Nothing to try where the file system keeps no extended attributes.
                QVERIFY2(errno == ENOTSUP || errno == EOPNOTSUPP, std::strerror(errno));
                qInfo("Extended attributes are not supported here: the row checks nothing");
                return;
            }
        } else if (change == QLatin1String("rewrite")) {
            QFile rewritten(file);
            QVERIFY(rewritten.open(QIODevice::ReadWrite));
            QCOMPARE(rewritten.write("#!/bin/sh\nexit 1\n"), qint64(content.size()));
        } else if (change == QLatin1String("append")) {
            QFile grown(file);
            QVERIFY(grown.open(QIODevice::Append));
            QVERIFY(grown.write("rm -rf ~\n") > 0);
        } else if (change == QLatin1String("touch")) {
            const timespec times[2] = {{0, UTIME_OMIT}, {0, UTIME_NOW}};
            QCOMPARE(::utimensat(AT_FDCWD, path.constData(), times, 0), 0);
        } else if (change == QLatin1String("replace")) {
            const QString copy = file + QStringLiteral(".new");
            QVERIFY(ZivivodeTest::writeFile(copy, content));
            const timespec times[2] = {before.st_atim, before.st_mtim};
            QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(copy).constData(), times, 0), 0);
            QCOMPARE(::rename(QFile::encodeName(copy).constData(), path.constData()), 0);
            QCOMPARE(statOf(file).st_size, before.st_size);
            QCOMPARE(statOf(file).st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        } else if (change == QLatin1String("remove")) {
            QVERIFY(QFile::remove(file));
        }
        if (verdict == Verdict::Unchanged) // the change time moved, as it does for every such change
            QVERIFY(later(statOf(file).st_ctim, before.st_ctim));
        QCOMPARE(written.check(file), verdict);
        QCOMPARE(readAgain(file), verdict);
        QCOMPARE(readAgain(m_game + QStringLiteral("/redist/other.sh")), Verdict::Unknown);
    }

    void recordsOfEarlierVersions()
    {
        // A record as the launcher wrote it before: the identity held the device and the change
        // time too, and temporary files were kept.
        const QString setup = m_game + QStringLiteral("/redist/setup.sh");
        const QString data = m_game + QStringLiteral("/data/world.pak");
        const QString archive = m_temp + QStringLiteral("/patch_60_61.7z");
        for (const QString &file : {setup, data, archive})
            QVERIFY(ZivivodeTest::writeFile(file, file.toUtf8()));
        const auto identity = [](const QString &file) {
            return QString::fromLatin1(Vantel::FileOps::identity(file).toHex());
        };
        QCOMPARE(identity(setup).size(), 112);
        const QJsonObject earlier{
            {QStringLiteral("files"),
             QJsonObject{{QStringLiteral("game"), QJsonObject{{QStringLiteral("redist/setup.sh"), identity(setup)},
                                                             {QStringLiteral("data/world.pak"), identity(data)}}},
                         {QStringLiteral("game_temp"),
                          QJsonObject{{QStringLiteral("patch_60_61.7z"), identity(archive)}}}}}};
        QVERIFY(ZivivodeTest::writeFile(recordFile(), QJsonDocument(earlier).toJson(QJsonDocument::Compact)));
        QVERIFY(clockPassed(setup));
        QCOMPARE(::chmod(QFile::encodeName(setup).constData(), 0755), 0);
        QVERIFY(ZivivodeTest::writeFile(data, "another world"));

        InstallRecord record;
        folders(record);
        QCOMPARE(record.check(setup), Verdict::Unchanged);
        QCOMPARE(record.check(data), Verdict::Changed);
        // Temporary files count for the run that wrote them only.
        QCOMPARE(record.check(archive), Verdict::Unknown);
        // The temporary section leaves the file with the next save; the rest is written in
        // today's form and reads the same.
        QVERIFY(record.hasUnsavedChanges());
        QVERIFY(record.save());
        const QJsonObject saved = QJsonDocument::fromJson(ZivivodeTest::readFile(recordFile())).object();
        const QJsonObject files = saved.value(QStringLiteral("files")).toObject();
        QCOMPARE(files.keys(), QStringList{QStringLiteral("game")});
        const QJsonObject game = files.value(QStringLiteral("game")).toObject();
        QCOMPARE(game.keys(), (QStringList{QStringLiteral("data/world.pak"), QStringLiteral("redist/setup.sh")}));
        QCOMPARE(game.value(QStringLiteral("redist/setup.sh")).toString().size(), 64);
        QCOMPARE(readAgain(setup), Verdict::Unchanged);
        QCOMPARE(readAgain(data), Verdict::Changed);
    }

    void temporaryFilesLeaveTheRecord()
    {
        const QString installer = m_temp + QStringLiteral("/redist/setup.sh");
        const QString game = m_game + QStringLiteral("/bin/game");
        QVERIFY(ZivivodeTest::writeFile(installer, "#!/bin/sh\n"));
        QVERIFY(ZivivodeTest::writeFile(game, "#!/bin/sh\n"));
        InstallRecord record;
        folders(record);
        record.add({installer, game});
        QCOMPARE(record.check(installer), Verdict::Unchanged);
        QVERIFY(record.save());
        QVERIFY(!ZivivodeTest::readFile(recordFile()).contains("setup.sh"));
        // The launcher removes the temporary folder after the load; the record holds nothing of it.
        QVERIFY(QDir(m_temp).removeRecursively());
        QVERIFY(ZivivodeTest::writeFile(installer, "#!/bin/sh\n"));
        QCOMPARE(readAgain(installer), Verdict::Unknown);
        QCOMPARE(readAgain(game), Verdict::Unchanged);
    }

    // The engine forgets a file it has deleted or may have overwritten: its entry goes when the file
    // is no longer the one recorded, and the names beside it stay.
    void changedFilesAreForgotten_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("fromFile"); // recorded by an earlier run, or by this one
        QTest::addColumn<Verdict>("verdict");
        for (const bool fromFile : {true, false}) {
            const char *source = fromFile ? "read from the record file" : "recorded in this run";
            QTest::addRow("removed, %s", source) << "remove" << fromFile << Verdict::Unknown;
            QTest::addRow("rewritten, %s", source) << "rewrite" << fromFile << Verdict::Unknown;
            QTest::addRow("a folder in its place, %s", source) << "folder" << fromFile << Verdict::Unknown;
            QTest::addRow("mode changed only, %s", source) << "chmod" << fromFile << Verdict::Unchanged;
        }
    }

    void changedFilesAreForgotten()
    {
        QFETCH(QString, change);
        QFETCH(bool, fromFile);
        QFETCH(Verdict, verdict);
        const QString file = m_game + QStringLiteral("/data/music.pak");
        const QStringList others{m_game + QStringLiteral("/data/music.pa"), m_game + QStringLiteral("/data/music.pak.bak"),
                                 m_game + QStringLiteral("/data/music.pak0/x.pak"), m_game + QStringLiteral("/data/z.pak")};
        for (const QString &path : others + QStringList{file})
            QVERIFY(ZivivodeTest::writeFile(path, path.toUtf8()));
        InstallRecord record;
        folders(record);
        if (fromFile) {
            InstallRecord earlier;
            folders(earlier);
            earlier.add(others + QStringList{file});
            QVERIFY(earlier.save());
        } else {
            record.add(others + QStringList{file});
        }
        QVERIFY(clockPassed(file));
        const QByteArray path = QFile::encodeName(file);
        if (change == QLatin1String("remove")) {
            QVERIFY(QFile::remove(file));
        } else if (change == QLatin1String("rewrite")) {
            QVERIFY(ZivivodeTest::writeFile(file, "another music"));
        } else if (change == QLatin1String("folder")) {
            QVERIFY(QFile::remove(file) && QDir().mkpath(file));
        } else {
            QCOMPARE(::chmod(path.constData(), 0600), 0);
        }

        record.forgetChanged(others + QStringList{file, m_game + QStringLiteral("/data/never.pak")});
        QCOMPARE(record.check(file), verdict);
        QVERIFY(record.save());
        QCOMPARE(readAgain(file), verdict);
        for (const QString &other : others)
            QVERIFY2(readAgain(other) == Verdict::Unchanged, qPrintable(other));
    }

    void pathsAndNamesAsWritten()
    {
        // Names with quotes, backslashes, control and non-Latin characters come back as written.
        const QStringList names{QStringLiteral("redist/setup \"quoted\".sh"), QStringLiteral("redist/back\\slash.sh"),
                                QStringLiteral("redist/tab\tand\nline.sh"), QStringLiteral("redist/Установка.sh"),
                                QStringLiteral("redist/セットアップ 🚀.sh")};
        QStringList paths;
        for (const QString &name : names) {
            paths << m_game + QLatin1Char('/') + name;
            QVERIFY(ZivivodeTest::writeFile(paths.last(), name.toUtf8()));
        }
        InstallRecord record;
        folders(record);
        record.add(paths);
        QVERIFY(record.save());
        QJsonParseError error;
        QJsonDocument::fromJson(ZivivodeTest::readFile(recordFile()), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        for (const QString &path : paths)
            QVERIFY2(readAgain(path) == Verdict::Unchanged, qPrintable(path));
        // A record written by other JSON writers (escaped forms, whitespace) reads the same.
        const QJsonObject entries{{names.at(3), QString::fromLatin1(InstallRecord::FileIdentity::of(paths.at(3)).toHex())},
                                  {names.at(4), QString::fromLatin1(InstallRecord::FileIdentity::of(paths.at(4)).toHex())}};
        QByteArray indented = QJsonDocument(QJsonObject{{QStringLiteral("files"), QJsonObject{{QStringLiteral("game"), entries}}}})
                                  .toJson(QJsonDocument::Indented);
        indented.replace("Установка", "\\u0423\\u0441\\u0442\\u0430\\u043d\\u043e\\u0432\\u043a\\u0430");
        indented.replace("🚀", "\\ud83d\\ude80");
        QVERIFY(ZivivodeTest::writeFile(recordFile(), indented));
        QCOMPARE(readAgain(paths.at(3)), Verdict::Unchanged);
        QCOMPARE(readAgain(paths.at(4)), Verdict::Unchanged);
        QCOMPARE(readAgain(paths.at(0)), Verdict::Unknown);
    }

    void worstCaseRecordIsReadWithinASecond_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::newRow("as many entries as fit") << "entries";
        QTest::newRow("entries as earlier versions wrote them") << "earlier";
        QTest::newRow("long names of escaped characters") << "escapes";
        QTest::newRow("values that are no identity") << "other";
        QTest::newRow("names that collide in Qt's byte-array hash") << "colliding";
    }

    void worstCaseRecordIsReadWithinASecond()
    {
        QFETCH(QString, shape);
        const QString installer = m_game + QStringLiteral("/redist/setup.sh");
        QVERIFY(ZivivodeTest::writeFile(installer, "#!/bin/sh\n"));
        // The installer's own entry comes last: it counts only when the whole record was read.
        const QByteArray last =
            "\"redist/setup.sh\":\"" + InstallRecord::FileIdentity::of(installer).toHex() + "\"}}}";
        const qint64 room = kLargestRecord - last.size();
        QByteArray data = "{\"files\":{\"game\":{";
        data.reserve(int(kLargestRecord));
        const QByteArray earlierTail(32, '0');
        const QByteArray escaped = QByteArray("\\u00e9").repeated(2000);
        const CollidingNames colliding;
        if (shape == QLatin1String("colliding")) {
            for (const uint seed : {1u, 0x9e3779b9u, 0xfffffffeu})
                QCOMPARE(qHash(colliding.name(1), seed), qHash(colliding.name(2), seed));
        }
        for (quint32 n = 0;; ++n) {
            QByteArray entry;
            if (shape == QLatin1String("colliding"))
                entry = n < quint32(colliding.count()) ? '"' + colliding.name(n) + "\":\"" + identityHex(n) + "\"," : QByteArray();
            else if (shape == QLatin1String("escapes"))
                entry = '"' + QByteArray::number(n, 36) + escaped + "\":\"" + identityHex(n) + "\",";
            else if (shape == QLatin1String("earlier"))
                entry = '"' + QByteArray::number(n, 36) + "\":\"" + QByteArray(16, '0') + identityHex(n) + earlierTail + "\",";
            else if (shape == QLatin1String("other"))
                entry = '"' + QByteArray::number(n, 36) + "\":[{\"a\":[1,2.5e3,true,null]},\"x\"],";
            else
                entry = '"' + QByteArray::number(n, 36) + "\":\"" + identityHex(n) + "\",";
            if (entry.isEmpty() || data.size() + entry.size() > room)
                break;
            data += entry;
        }
        data += last;
        QVERIFY(data.size() <= kLargestRecord);
        QVERIFY(data.size() > kLargestRecord - 30000);
        QVERIFY(ZivivodeTest::writeFile(recordFile(), data));
        data.clear();
        data.squeeze();

        InstallRecord record;
        folders(record);
        const qint64 start = threadCpuMs();
        const Verdict verdict = record.check(installer);
        const qint64 spent = threadCpuMs() - start;
        qInfo("Read in %lld ms of CPU time", spent);
        QCOMPARE(verdict, Verdict::Unchanged);
        QVERIFY2(spent < 1000, qPrintable(QString::number(spent)));
    }

    void untrustedRecords_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("logged");
        QTest::newRow("larger than allowed") << "large" << "is not trusted: it is larger than";
        QTest::newRow("a pipe in its place") << "pipe" << "is not trusted: it is no regular file";
        QTest::newRow("a link to a record elsewhere") << "link" << "is not trusted: it cannot be opened";
        QTest::newRow("cut off") << "cut" << "is broken";
        QTest::newRow("nested without end") << "nested" << "is broken: too deeply nested";
    }

    void untrustedRecords()
    {
        QFETCH(QString, kind);
        QFETCH(QString, logged);
        const QString installer = m_game + QStringLiteral("/redist/setup.sh");
        QVERIFY(ZivivodeTest::writeFile(installer, "#!/bin/sh\n"));
        const QByteArray valid =
            "{\"files\":{\"game\":{\"redist/setup.sh\":\"" + InstallRecord::FileIdentity::of(installer).toHex() + "\"}}}";
        const QByteArray name = QFile::encodeName(recordFile());
        if (kind == QLatin1String("large")) {
            // Valid, with the installer first, and padded with blanks past the limit.
            QVERIFY(ZivivodeTest::writeFile(recordFile(), valid + QByteArray(int(InstallRecord::MaxFileSize), ' ')));
        } else if (kind == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        } else if (kind == QLatin1String("link")) {
            const QString elsewhere = m_root->filePath(QStringLiteral("elsewhere.json"));
            QVERIFY(ZivivodeTest::writeFile(elsewhere, valid));
            QVERIFY(QFile::link(elsewhere, recordFile()));
        } else if (kind == QLatin1String("cut")) {
            QVERIFY(ZivivodeTest::writeFile(recordFile(), valid.left(valid.size() - 2)));
        } else {
            QVERIFY(ZivivodeTest::writeFile(recordFile(), valid.left(valid.size() - 3) + ",\"x\":"
                                                              + QByteArray(1000000, '[') + "}}}"));
        }
        ZivivodeTest::LogCapture log;
        const qint64 start = threadCpuMs();
        QCOMPARE(readAgain(installer), Verdict::Unknown);
        QVERIFY(threadCpuMs() - start < 1000);
        QVERIFY2(log.contains(logged), qPrintable(log.lines().join(QLatin1Char('\n'))));
        // What the engine writes next replaces it.
        InstallRecord record;
        folders(record);
        record.add({installer});
        QVERIFY(record.save());
        QCOMPARE(readAgain(installer), Verdict::Unchanged);
        if (kind == QLatin1String("link")) // replaced, not written through
            QCOMPARE(ZivivodeTest::readFile(m_root->filePath(QStringLiteral("elsewhere.json"))), valid);
    }
};

QTEST_GUILESS_MAIN(TestInstallRecord)
#include "tst_installrecord.moc"
