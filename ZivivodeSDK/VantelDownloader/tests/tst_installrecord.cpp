// The install record on real files: what keeps a written file the launcher's, records of earlier
// versions, temporary files, and records that are too large, broken or no file at all.

#include "logcapture.h"
#include "patching/fileops.h"
#include "testutils.h"
#include "transactor/installrecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>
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

qint64 threadCpuNs()
{
    timespec ts = {};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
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
// How much more CPU time reading the largest record of any kind may take than reading one of the
// same size as save() writes it: sorting names in random order costs some 5 to 10 times its
// parse; what grows faster than n log n (or reads what it should refuse) costs far more.
constexpr int kSlowerAtMost = 30;

// The CPU time of reading the record in `folder` (at its first lookup), and the verdict for `path`.
qint64 readingTime(const QString &folder, const QString &path, InstallRecord::Verdict *verdict)
{
    InstallRecord record;
    record.setFolders({{QStringLiteral("game"), folder}});
    const qint64 start = threadCpuNs();
    *verdict = record.check(path);
    return threadCpuNs() - start;
}

// `count` numbers from 0 in random order.
std::vector<quint32> shuffledNumbers(size_t count, quint32 seed)
{
    std::vector<quint32> numbers(count);
    for (size_t n = 0; n < count; ++n)
        numbers[n] = quint32(n);
    std::shuffle(numbers.begin(), numbers.end(), std::mt19937(seed));
    return numbers;
}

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

const char *verdictName(InstallRecord::Verdict verdict)
{
    switch (verdict) {
    case InstallRecord::Verdict::Unchanged:
        return "Unchanged";
    case InstallRecord::Verdict::Changed:
        return "Changed";
    case InstallRecord::Verdict::Unknown:
        break;
    }
    return "Unknown";
}

// The names of a record as save() writes it, in the file's order; empty when the file is not in
// that form. The names must need no escapes.
std::vector<std::string> savedNames(const QByteArray &record)
{
    static const QByteArray head = "{\"files\":{\"game\":{";
    static const QByteArray tail = "}}}";
    std::vector<std::string> names;
    if (!record.startsWith(head) || !record.endsWith(tail))
        return {};
    const int end = record.size() - tail.size();
    for (int p = head.size(); p < end;) {
        // "<name>":"<identity>" and a comma before the next
        const int close = record.indexOf('"', p + 1);
        if (record.at(p) != '"' || close < 0 || record.mid(close, 3) != "\":\"")
            return {};
        names.emplace_back(record.constData() + p + 1, size_t(close - p - 1));
        const int identityEnd = record.indexOf('"', close + 3);
        if (identityEnd < 0 || identityEnd + 1 > end)
            return {};
        p = identityEnd + 1;
        if (p < end && record.at(p++) != ',')
            return {};
    }
    return names;
}

// A record file that lists `entries` (name, identity) in the order given, as another writer may.
QByteArray recordListing(const std::vector<std::pair<std::string, QByteArray>> &entries)
{
    QByteArray data = "{\"files\":{\"game\":{";
    for (const auto &entry : entries) {
        if (&entry != &entries.front())
            data += ',';
        data += '"' + QByteArray::fromStdString(entry.first) + "\":\"" + entry.second + '"';
    }
    return data + "}}}";
}

// Random names that meet the byte order's edge cases: each is a prefix of one of a few stems,
// 0 to 24 bytes long (so names end at 8, 16 and 24 bytes as often as anywhere else), and a short
// random tail that may be empty (so names prefix one another), with bytes above ASCII among them.
class NameGenerator
{
public:
    static constexpr int StemLength = 24;

    explicit NameGenerator(quint32 seed)
        : m_random(seed)
    {
        static const char stemBytes[] = "ab.-/";
        for (std::string &stem : m_stems) {
            for (int i = 0; i < StemLength; ++i)
                stem += stemBytes[m_random() % (sizeof stemBytes - 1)];
        }
    }

    // A name that the record can hold (no empty, "." or ".." part); it may come again.
    std::string next()
    {
        static const char *const tailBytes[] = {"a", "b", ".", "-", "~", "\xc3\xa9", "/"};
        for (;;) {
            std::string name = m_stems[m_random() % std::size(m_stems)].substr(0, m_random() % (StemLength + 1));
            for (int n = int(m_random() % 7); n > 0; --n)
                name += tailBytes[m_random() % std::size(tailBytes)];
            if (recordable(name))
                return name;
        }
    }

    std::mt19937 &random() { return m_random; }

private:
    static bool recordable(const std::string &name)
    {
        if (name.empty())
            return false;
        size_t start = 0;
        for (;;) {
            const size_t slash = std::min(name.find('/', start), name.size());
            const std::string part = name.substr(start, slash - start);
            if (part.empty() || part == "." || part == "..")
                return false;
            if (slash == name.size())
                return true;
            start = slash + 1;
        }
    }

    std::mt19937 m_random;
    std::string m_stems[4];
};

} // namespace

class TestInstallRecord : public QObject
{
    Q_OBJECT

    QTemporaryDir *m_root = nullptr;
    QString m_game;
    QString m_temp;
    std::unique_ptr<QTemporaryDir> m_saved; // the largest record as save() writes it, made once

    // The game folder of the largest record as save() writes it: names of a usual length, in order;
    // the last is "zz/last.bin". Empty when it cannot be written.
    QString savedLargestRecord()
    {
        if (m_saved)
            return m_saved->filePath(QStringLiteral("game"));
        m_saved = std::make_unique<QTemporaryDir>();
        const QByteArray last = "\"zz/last.bin\":\"" + identityHex(0) + "\"}}}";
        QByteArray data = "{\"files\":{\"game\":{";
        data.reserve(int(kLargestRecord));
        for (quint32 n = 0;; ++n) {
            const QByteArray entry = "\"data/levels/region" + QByteArray::number(n / 1000000).rightJustified(2, '0') + "/chunk"
                + QByteArray::number(n / 1000 % 1000).rightJustified(4, '0') + "/textures/asset_"
                + QByteArray::number(n % 1000).rightJustified(6, '0') + ".bin\":\"" + identityHex(n) + "\",";
            if (data.size() + entry.size() > kLargestRecord - last.size())
                break;
            data += entry;
        }
        data += last;
        if (data.size() < kLargestRecord - 30000
            || !ZivivodeTest::writeFile(m_saved->filePath(QStringLiteral("game/")) + QLatin1String(InstallRecord::FileName), data)) {
            m_saved.reset();
            return QString();
        }
        return m_saved->filePath(QStringLiteral("game"));
    }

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
    QString pathOf(const std::string &name) const { return m_game + QLatin1Char('/') + QString::fromStdString(name); }
    // Fails the test at the first name to which `record` gives another verdict than `expected`.
    void compareVerdicts(InstallRecord &record, const std::map<std::string, Verdict> &expected, const char *stage) const
    {
        for (const auto &[name, verdict] : expected) {
            const Verdict found = record.check(pathOf(name));
            if (found != verdict) {
                QFAIL(qPrintable(QStringLiteral("%1: \"%2\" is %3, expected %4 (of %5 names)")
                                     .arg(QLatin1String(stage), QString::fromStdString(name),
                                          QLatin1String(verdictName(found)), QLatin1String(verdictName(verdict)))
                                     .arg(expected.size())));
            }
        }
    }
    // Fails the test unless the record file lists exactly the names `expected` records (those not
    // Unknown), in byte order.
    void compareSavedOrder(const std::map<std::string, Verdict> &expected, const char *stage) const
    {
        std::vector<std::string> recorded;
        for (const auto &[name, verdict] : expected) {
            if (verdict != Verdict::Unknown)
                recorded.push_back(name);
        }
        const std::vector<std::string> saved = savedNames(ZivivodeTest::readFile(recordFile()));
        if (saved == recorded)
            return;
        const auto differ = std::mismatch(saved.begin(), saved.end(), recorded.begin(), recorded.end());
        QFAIL(qPrintable(QStringLiteral("%1: the file lists %2 names, expected %3; first difference at %4: \"%5\", expected \"%6\"")
                             .arg(QLatin1String(stage))
                             .arg(saved.size())
                             .arg(recorded.size())
                             .arg(differ.first - saved.begin())
                             .arg(differ.first == saved.end() ? QString() : QString::fromStdString(*differ.first),
                                  differ.second == recorded.end() ? QString() : QString::fromStdString(*differ.second))));
    }

    // Checks `record` against `expected`, saves it, and checks the file and a fresh read of it.
    void compareAddedSavedRead(InstallRecord &record, const std::map<std::string, Verdict> &expected) const
    {
        compareVerdicts(record, expected, "added");
        if (QTest::currentTestFailed())
            return;
        QVERIFY(record.save());
        compareSavedOrder(expected, "saved");
        if (QTest::currentTestFailed())
            return;
        InstallRecord saved;
        folders(saved);
        compareVerdicts(saved, expected, "read again");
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

    void cleanupTestCase()
    {
        m_saved.reset();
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

    // A game folder reached through a link: its files named by their resolved path (as the
    // patching library names them) are the same files as by the folder's own path.
    void resolvedPathsOfALinkedFolder()
    {
        const QString linked = m_root->filePath(QStringLiteral("linked-game"));
        QVERIFY(QFile::link(m_game, linked));
        const QString kept = QStringLiteral("/data/world.pak");
        const QString gone = QStringLiteral("/data/music.pak");
        for (const QString &name : {kept, gone})
            QVERIFY(ZivivodeTest::writeFile(m_game + name, name.toUtf8()));
        InstallRecord record;
        record.setFolders({{QStringLiteral("game"), linked}});
        const QString resolved = QFileInfo(m_game).canonicalFilePath();
        record.add({resolved + kept, resolved + gone});
        QCOMPARE(record.check(linked + kept), Verdict::Unchanged);
        QVERIFY(QFile::remove(m_game + gone));
        record.forgetChanged({resolved + gone});
        QVERIFY(record.save());
        InstallRecord again;
        again.setFolders({{QStringLiteral("game"), linked}});
        QCOMPARE(again.check(linked + kept), Verdict::Unchanged);
        QCOMPARE(again.check(linked + gone), Verdict::Unknown);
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

    // Names that prefix one another, the shorter ending exactly where a longer one goes on (at 8,
    // 16 or 24 bytes) or just before or after, arriving in various orders; added at once or one by
    // one (each looked up before the next comes), then saved and read again, and read from a file
    // that lists them in the order they came.
    void namesThatPrefixEachOther_data()
    {
        QTest::addColumn<QStringList>("names"); // in the order they arrive
        QTest::addColumn<bool>("oneByOne");
        const QString eight = QStringLiteral("game.exe");
        const QString sixteen = QStringLiteral("data/world.pak00");
        const QString twentyFour = QStringLiteral("redist/runtime_setup.exe");
        QCOMPARE(eight.size(), 8);
        QCOMPARE(sixteen.size(), 16);
        QCOMPARE(twentyFour.size(), 24);
        const QList<QPair<const char *, QStringList>> rows{
            {"8 bytes first", {eight, eight + ".manifest", eight + ".config"}},
            {"16 bytes first", {sixteen, sixteen + ".b", sixteen + ".a"}},
            {"24 bytes first", {twentyFour, twentyFour + ".sig", twentyFour + ".cfg"}},
            {"8 bytes between", {eight + ".manifest", eight, eight + ".config"}},
            {"8 bytes last", {eight + ".manifest", eight + ".config", eight}},
            {"8, 16 and 24 bytes in one chain, shortest first",
             {eight, "game.exe.exe.bak", "game.exe.exe.bak.old.old", "game.exe.exe.bak.old.old.2",
              "game.exe.exe.bak.old.old.1", "game.exe.exe.bak.z", "game.exe.a"}},
            {"7, 8 and 9 bytes", {eight, eight + "2", "game.ex", eight + "1", "game.e"}},
            {"bytes above ASCII after 8 bytes", {eight, eight + QStringLiteral("é"), eight + "~", eight + "-"}},
            {"the short name again", {eight, eight + ".manifest", eight, eight + ".config"}},
        };
        for (const bool oneByOne : {false, true}) {
            for (const auto &row : rows)
                QTest::addRow("%s, %s", row.first, oneByOne ? "one by one" : "at once") << row.second << oneByOne;
        }
    }

    void namesThatPrefixEachOther()
    {
        QFETCH(QStringList, names);
        QFETCH(bool, oneByOne);
        std::map<std::string, Verdict> expected;
        std::vector<std::pair<std::string, QByteArray>> listing;
        for (const QString &name : names) {
            QVERIFY(ZivivodeTest::writeFile(pathOf(name.toStdString()), name.toUtf8()));
            expected[name.toStdString()] = Verdict::Unchanged;
        }
        for (const QString &name : names) {
            listing.emplace_back(name.toStdString(), InstallRecord::FileIdentity::of(pathOf(name.toStdString())).toHex());
            // Names beside the recorded ones are not recorded.
            for (const QString &beside : {name.chopped(1), name + "x", name + ".a"})
                expected.emplace(beside.toStdString(), Verdict::Unknown);
        }

        InstallRecord record;
        folders(record);
        if (oneByOne) {
            std::map<std::string, Verdict> added;
            for (const QString &name : names) {
                record.add({pathOf(name.toStdString())});
                added[name.toStdString()] = Verdict::Unchanged;
                compareVerdicts(record, added, "added one by one");
                if (QTest::currentTestFailed())
                    return;
            }
        } else {
            QStringList paths;
            for (const QString &name : names)
                paths << pathOf(name.toStdString());
            record.add(paths);
        }
        compareAddedSavedRead(record, expected);
        if (QTest::currentTestFailed())
            return;

        QVERIFY(ZivivodeTest::writeFile(recordFile(), recordListing(listing)));
        InstallRecord listed;
        folders(listed);
        compareVerdicts(listed, expected, "read from a file in the order they came");
        if (QTest::currentTestFailed())
            return;
        QVERIFY(ZivivodeTest::writeFile(m_game + QStringLiteral("/readme.txt"), "read me"));
        listed.add({m_game + QStringLiteral("/readme.txt")});
        expected["readme.txt"] = Verdict::Unchanged;
        QVERIFY(listed.save());
        compareSavedOrder(expected, "saved after a read from a file in the order they came");
    }

    // Verdicts and the saved order against std::map, over many random names that share prefixes
    // of every length up to 24 bytes, in random orders: added in batches of random sizes (with
    // lookups between), saved and read again; then read from a file listing them shuffled, where
    // some names come twice and the last of them counts. ZIVIVODE_RECORD_NAMES sets the number of
    // names (the largest check is run with 100000).
    void generatedNamesAgreeWithStdMap_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("count");
        const int count = qEnvironmentVariableIsSet("ZIVIVODE_RECORD_NAMES")
            ? qEnvironmentVariableIntValue("ZIVIVODE_RECORD_NAMES")
            : 20000;
        for (const quint32 seed : {1u, 2u, 3u})
            QTest::addRow("seed %u, %d names", seed, count) << seed << count;
    }

    void generatedNamesAgreeWithStdMap()
    {
        QFETCH(quint32, seed);
        QFETCH(int, count);
        QVERIFY(count > 0);
        NameGenerator generator(seed);
        std::mt19937 &random = generator.random();

        // The names drawn, in the order drawn (names come again); a name that another one has
        // inside it ("a" of "a/b") is a folder, not a file.
        std::vector<std::string> drawn;
        std::map<std::string, Verdict> expected;
        std::set<std::string> folderNames;
        while (int(expected.size()) < count) {
            std::string name = generator.next();
            if (folderNames.count(name))
                continue;
            drawn.push_back(name);
            expected.emplace(name, Verdict::Unchanged);
            for (size_t slash = name.find('/'); slash != std::string::npos; slash = name.find('/', slash + 1)) {
                const std::string folder = name.substr(0, slash);
                if (folderNames.insert(folder).second)
                    expected.erase(folder);
            }
        }
        drawn.erase(std::remove_if(drawn.begin(), drawn.end(), [&](const std::string &name) { return folderNames.count(name); }),
                    drawn.end());
        QStringList failedFiles;
        for (const auto &entry : expected) {
            const QString path = pathOf(entry.first);
            const QByteArray encoded = QFile::encodeName(path);
            int fd = ::open(encoded.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (fd < 0 && errno == ENOENT && QDir().mkpath(QFileInfo(path).path()))
                fd = ::open(encoded.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (fd < 0)
                failedFiles << path;
            else
                ::close(fd);
        }
        QVERIFY2(failedFiles.isEmpty(), qPrintable(failedFiles.mid(0, 5).join(QLatin1Char(' '))));
        // Names that are not recorded: folders, and more names of the same kind.
        for (const std::string &folder : folderNames)
            expected.emplace(folder, Verdict::Unknown);
        for (int absent = 0; absent < count / 4;) {
            if (expected.emplace(generator.next(), Verdict::Unknown).second)
                ++absent;
        }

        InstallRecord record;
        folders(record);
        std::map<std::string, Verdict> added;
        for (size_t next = 0; next < drawn.size();) {
            const size_t batch = std::min(drawn.size() - next, 1 + random() % (drawn.size() / 4 + 1));
            QStringList paths;
            for (; paths.size() < int(batch); ++next) {
                paths << pathOf(drawn[next]);
                added[drawn[next]] = Verdict::Unchanged;
            }
            record.add(paths);
            // Some names, added or not, looked up at once.
            std::map<std::string, Verdict> sample;
            for (int i = 0; i < 200; ++i) {
                const std::string &name = drawn[random() % drawn.size()];
                sample[name] = added.count(name) ? Verdict::Unchanged : Verdict::Unknown;
            }
            compareVerdicts(record, sample, "added in batches");
            if (QTest::currentTestFailed())
                return;
        }
        compareAddedSavedRead(record, expected);
        if (QTest::currentTestFailed())
            return;

        // The file lists the names shuffled; one in eight also comes with a stale identity before
        // its own, and one in sixteen after it (which then counts: the file has changed since).
        std::vector<std::pair<quint64, std::pair<std::string, QByteArray>>> keyed;
        for (auto &[name, verdict] : expected) {
            if (verdict == Verdict::Unknown)
                continue;
            const quint64 key = 1 + random(); // places in [1, 2^32], stale ones before or after
            keyed.push_back({key, {name, InstallRecord::FileIdentity::of(pathOf(name)).toHex()}});
            const quint32 kind = random() % 16;
            if (kind < 2) {
                keyed.push_back({random() % key, {name, identityHex(quint32(keyed.size()))}});
            } else if (kind == 2) {
                keyed.push_back({key + 1 + random(), {name, identityHex(quint32(keyed.size()))}});
                verdict = Verdict::Changed;
            }
        }
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        std::vector<std::pair<std::string, QByteArray>> listing;
        for (auto &entry : keyed)
            listing.push_back(std::move(entry.second));
        QVERIFY(ZivivodeTest::writeFile(recordFile(), recordListing(listing)));
        listing.clear();
        InstallRecord shuffled;
        folders(shuffled);
        compareVerdicts(shuffled, expected, "read from a shuffled file");
        if (QTest::currentTestFailed())
            return;
        QVERIFY(ZivivodeTest::writeFile(m_game + QStringLiteral("/zz"), "added"));
        shuffled.add({m_game + QStringLiteral("/zz")});
        expected["zz"] = Verdict::Unchanged;
        QVERIFY(shuffled.save());
        compareSavedOrder(expected, "saved after a read from a shuffled file");
        if (QTest::currentTestFailed())
            return;
        InstallRecord again;
        folders(again);
        compareVerdicts(again, expected, "read again after a read from a shuffled file");
    }

    // Reading the largest record costs about as much whatever it holds: each kind reads within
    // kSlowerAtMost times the CPU time of a record of the same size as save() writes it (names in
    // order, nothing to sort), the two read by turns. Absolute figures: bench/installrecord.
    void largestRecordsReadWithinAFactorOfASavedOne_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<Verdict>("verdict");
        QTest::newRow("as many entries as fit") << "entries" << Verdict::Unchanged;
        QTest::newRow("entries as earlier versions wrote them") << "earlier" << Verdict::Unchanged;
        QTest::newRow("long names of escaped characters") << "escapes" << Verdict::Unchanged;
        QTest::newRow("values that are no identity") << "other" << Verdict::Unchanged;
        QTest::newRow("names that collide in Qt's byte-array hash") << "colliding" << Verdict::Unchanged;
        // The slowest to sort: many names, compared at random places of the file.
        QTest::newRow("short names in random order") << "shuffled" << Verdict::Unchanged;
        QTest::newRow("names sharing their first 8 bytes, in random order") << "shared 8" << Verdict::Unchanged;
        QTest::newRow("long names sharing their first 256 bytes, in random order") << "shared 256" << Verdict::Unchanged;
        // Refused.
        QTest::newRow("larger than allowed") << "large" << Verdict::Unknown;
        QTest::newRow("nested without end") << "nested" << Verdict::Unknown;
    }

    void largestRecordsReadWithinAFactorOfASavedOne()
    {
        QFETCH(QString, shape);
        QFETCH(Verdict, verdict);
        const QString installer = m_game + QStringLiteral("/redist/setup.sh");
        QVERIFY(ZivivodeTest::writeFile(installer, "#!/bin/sh\n"));
        // The installer's own entry comes last: it counts only when the whole record was read.
        const QByteArray last =
            "\"redist/setup.sh\":\"" + InstallRecord::FileIdentity::of(installer).toHex() + "\"}}}";
        const qint64 room = kLargestRecord - last.size();
        QByteArray data = "{\"files\":{\"game\":{";
        data.reserve(int(kLargestRecord) + 1);
        if (shape == QLatin1String("large")) {
            // Valid, and padded with blanks past the limit.
            data += last;
            data += QByteArray(int(kLargestRecord + 1 - data.size()), ' ');
        } else if (shape == QLatin1String("nested")) {
            data += last.chopped(3) + ",\"x\":";
            data += QByteArray(int(room - data.size()), '[');
            data += "}}}";
        } else {
            const QByteArray earlierTail(32, '0');
            const QByteArray escaped = QByteArray("\u00e9").repeated(2000);
            const CollidingNames colliding;
            if (shape == QLatin1String("colliding")) {
                for (const uint seed : {1u, 0x9e3779b9u, 0xfffffffeu})
                    QCOMPARE(qHash(colliding.name(1), seed), qHash(colliding.name(2), seed));
            }
            QByteArray shared;
            if (shape.startsWith(QLatin1String("shared "))) {
                while (shared.size() < shape.midRef(7).toInt())
                    shared += "shared/folder/";
                shared.truncate(shape.midRef(7).toInt());
            }
            const std::vector<quint32> order = shuffledNumbers(size_t(kLargestRecord / (shared.size() + 72)), 1);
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
                else if (shape == QLatin1String("entries"))
                    entry = '"' + QByteArray::number(n, 36) + "\":\"" + identityHex(n) + "\",";
                else // shuffled or shared
                    entry = n < order.size() ? '"' + shared + QByteArray::number(order[n], 36) + "\":\"" + identityHex(n) + "\","
                                             : QByteArray();
                if (entry.isEmpty() || data.size() + entry.size() > room)
                    break;
                data += entry;
            }
            data += last;
            QVERIFY(data.size() <= kLargestRecord);
            QVERIFY(data.size() > kLargestRecord - 30000);
        }
        QVERIFY(ZivivodeTest::writeFile(recordFile(), data));
        data.clear();
        data.squeeze();

        const QString saved = savedLargestRecord();
        QVERIFY(!saved.isEmpty());
        const QString savedProbe = saved + QStringLiteral("/zz/last.bin");
        qint64 spent = std::numeric_limits<qint64>::max();
        qint64 savedSpent = std::numeric_limits<qint64>::max();
        // By turns, the fastest of each: a moment of contention spoils one reading, not the test.
        for (int turn = 0; turn < 4; ++turn) {
            Verdict found;
            if (turn % 2) {
                spent = std::min(spent, readingTime(m_game, installer, &found));
                QCOMPARE(found, verdict);
            } else {
                savedSpent = std::min(savedSpent, readingTime(saved, savedProbe, &found));
                QCOMPARE(found, Verdict::Changed); // recorded, and no such file
            }
        }
        const QString figures = QStringLiteral("read in %1 ms of CPU time, a record as save() writes it in %2 ms")
                                    .arg(double(spent) / 1e6, 0, 'f', 1)
                                    .arg(double(savedSpent) / 1e6, 0, 'f', 1);
        qInfo("%s", qPrintable(figures));
        QVERIFY2(spent <= kSlowerAtMost * savedSpent, qPrintable(figures));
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
        QCOMPARE(readAgain(installer), Verdict::Unknown);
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
