// Reading the install record at the largest size a record may have, for each kind of record that
// costs its reader most:
//   - InstallRecord's first lookup (the file read, parsed, its names sorted, one name found), next
//     to jq parsing the same file and sorting its names (`jq '.files.game | keys | length'`,
//     skipped when jq is not installed) and to a plain read of the file's bytes; every kind also
//     against the record as save() writes it (names in order: nothing to sort), round by round;
//   - the names alone: std::stable_sort over std::string_view, as the record sorts them, next to a
//     sort by 8-byte slices of the names (a pass reads 8 bytes of each name still in question and
//     compares numbers; a part all names share costs one pass and no sort), which the record used
//     before; made by hand, it is first checked against std::stable_sort over generated names that
//     prefix one another, and both must give the same order on every kind.
// The sides take turns, their order rotating from round to round; the report gives median and
// range over the rounds (CPU time of the reading thread, or of jq's process) and the load.
//
//   bench_installrecord [work folder] [rounds]      (defaults /tmp/zivivode-bench-installrecord, 5)

#include "transactor/installrecord.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <random>
#include <string_view>
#include <vector>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using Vantel::InstallRecord;

namespace {

constexpr qint64 kLargest = InstallRecord::MaxFileSize;
const QByteArray kLastName = "zz/last.bin";

double threadCpuMs()
{
    timespec ts = {};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

QByteArray identityHex(quint32 n)
{
    InstallRecord::FileIdentity identity;
    identity.inode = n;
    identity.size = 1;
    return identity.toHex();
}

QByteArray base36(quint32 n)
{
    return QByteArray::number(n, 36);
}

// A record of one kind, as large as a record may be, and where its names lie in it (for the
// kinds whose names need no decoding).
struct Record
{
    QByteArray data;
    std::vector<std::pair<quint32, quint32>> names; // offset, size
};

// `entry(n)` gives the n-th entry's name (empty: no more) and its value; the names are written as
// they come, the last entry is kLastName.
Record makeRecord(const std::function<QByteArray(quint32 n, QByteArray *value)> &entry, bool plainNames)
{
    Record record;
    const QByteArray last = '"' + kLastName + "\":\"" + identityHex(0) + "\"}}}";
    record.data = "{\"files\":{\"game\":{";
    record.data.reserve(int(kLargest));
    for (quint32 n = 0;; ++n) {
        QByteArray value;
        const QByteArray name = entry(n, &value);
        if (name.isEmpty() || record.data.size() + name.size() + value.size() + 4 > kLargest - last.size())
            break;
        record.data += '"';
        if (plainNames)
            record.names.emplace_back(quint32(record.data.size()), quint32(name.size()));
        record.data += name + "\":" + value + ',';
    }
    if (plainNames)
        record.names.emplace_back(quint32(record.data.size() + 1), quint32(kLastName.size()));
    record.data += last;
    return record;
}

// Names of a usual path length, as a game's files have them.
std::vector<QByteArray> usualNames()
{
    std::vector<QByteArray> names;
    for (int region = 0; region < 100; ++region) {
        for (int chunk = 0; chunk < 100; ++chunk) {
            for (int asset = 0; asset < 100; ++asset) {
                names.push_back(QByteArrayLiteral("data/levels/region") + QByteArray::number(region).rightJustified(2, '0')
                                + "/chunk" + QByteArray::number(chunk).rightJustified(4, '0') + "/textures/asset_"
                                + QByteArray::number(asset).rightJustified(6, '0') + ".bin");
            }
        }
    }
    return names;
}

// Names that share their first `shared` bytes, in random order.
std::function<QByteArray(quint32, QByteArray *)> sharingPrefix(int shared, quint32 seed)
{
    QByteArray prefix;
    while (prefix.size() < shared)
        prefix += "shared/folder/";
    prefix.truncate(shared);
    auto order = std::make_shared<std::vector<quint32>>();
    const size_t count = size_t(kLargest) / size_t(shared + 80) + 1;
    for (quint32 n = 0; n < count; ++n)
        order->push_back(n);
    std::shuffle(order->begin(), order->end(), std::mt19937(seed));
    return [prefix, order](quint32 n, QByteArray *value) {
        *value = '"' + identityHex(n) + '"';
        return n < order->size() ? prefix + base36(order->at(n)) : QByteArray();
    };
}

struct Kind
{
    QByteArray name;
    Record record;
};

std::vector<Kind> makeKinds()
{
    std::vector<Kind> kinds;
    const std::vector<QByteArray> usual = usualNames();
    std::vector<quint32> shuffled(usual.size());
    for (quint32 n = 0; n < shuffled.size(); ++n)
        shuffled[n] = n;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(1));
    std::vector<quint32> shortOrder(size_t(kLargest) / 72);
    for (quint32 n = 0; n < shortOrder.size(); ++n)
        shortOrder[n] = n;
    std::shuffle(shortOrder.begin(), shortOrder.end(), std::mt19937(2));
    const QByteArray earlierTail(32, '0');
    const QByteArray escaped = QByteArray("\\u00e9").repeated(2000);

    kinds.push_back({"as save() writes it", makeRecord(
                                                [&](quint32 n, QByteArray *value) {
                                                    *value = '"' + identityHex(n) + '"';
                                                    return n < usual.size() ? usual[n] : QByteArray();
                                                },
                                                true)});
    kinds.push_back({"the same names shuffled", makeRecord(
                                                    [&](quint32 n, QByteArray *value) {
                                                        *value = '"' + identityHex(n) + '"';
                                                        return n < usual.size() ? usual[shuffled[n]] : QByteArray();
                                                    },
                                                    true)});
    kinds.push_back({"short names in number order", makeRecord(
                                                        [](quint32 n, QByteArray *value) {
                                                            *value = '"' + identityHex(n) + '"';
                                                            return base36(n);
                                                        },
                                                        true)});
    kinds.push_back({"identities of earlier versions", makeRecord(
                                                           [&](quint32 n, QByteArray *value) {
                                                               *value = '"' + QByteArray(16, '0') + identityHex(n) + earlierTail + '"';
                                                               return base36(n);
                                                           },
                                                           true)});
    kinds.push_back({"long names of escaped characters", makeRecord(
                                                             [&](quint32 n, QByteArray *value) {
                                                                 *value = '"' + identityHex(n) + '"';
                                                                 return base36(n) + escaped;
                                                             },
                                                             false)});
    kinds.push_back({"values that are no identity", makeRecord(
                                                        [](quint32 n, QByteArray *value) {
                                                            *value = "[{\"a\":[1,2.5e3,true,null]},\"x\"]";
                                                            return base36(n);
                                                        },
                                                        false)});
    kinds.push_back({"short names shuffled", makeRecord(
                                                 [&](quint32 n, QByteArray *value) {
                                                     *value = '"' + identityHex(n) + '"';
                                                     return n < shortOrder.size() ? base36(shortOrder[n]) : QByteArray();
                                                 },
                                                 true)});
    for (const int shared : {8, 24, 64, 256, 4000}) {
        kinds.push_back({"names sharing their first " + QByteArray::number(shared) + " bytes, shuffled",
                         makeRecord(sharingPrefix(shared, quint32(shared)), true)});
    }
    return kinds;
}

// ---- the sorts of the names alone ----

struct Entry // as the record keeps its files
{
    quint32 offset;
    quint32 size;
    InstallRecord::FileIdentity identity;
};

std::string_view nameOf(const char *base, const Entry &entry)
{
    return {base + entry.offset, entry.size};
}

void standardSort(const char *base, std::vector<Entry> &entries)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [base](const Entry &a, const Entry &b) { return nameOf(base, a) < nameOf(base, b); });
}

struct SortKey
{
    quint64 slice = 0;
    quint32 entry = 0;
};

// The 8 bytes of a name from `depth` on as a big-endian number, zeros past its end: as no name
// holds a zero byte, the byte order of names is the order of these numbers, slice by slice.
quint64 sliceOf(std::string_view name, size_t depth)
{
    if (depth + 8 <= name.size())
        return qFromBigEndian<quint64>(name.data() + depth);
    quint64 slice = 0;
    for (size_t i = depth; i < depth + 8; ++i)
        slice = slice << 8 | (i < name.size() ? uchar(name[i]) : 0);
    return slice;
}

void sliceSort(const char *base, const Entry *entries, SortKey *begin, SortKey *end, size_t depth)
{
    while (end - begin > 1) {
        bool same = true;
        bool longer = true;
        for (SortKey *key = begin; key != end; ++key) {
            const Entry &entry = entries[key->entry];
            key->slice = sliceOf(nameOf(base, entry), depth);
            same = same && key->slice == begin->slice;
            longer = longer && entry.size > depth + 8;
        }
        if (same && longer) {
            depth += 8;
            continue;
        }
        std::sort(begin, end, [](const SortKey &a, const SortKey &b) {
            return a.slice != b.slice ? a.slice < b.slice : a.entry < b.entry;
        });
        for (SortKey *group = begin; group != end;) {
            SortKey *next = std::find_if(group, end, [group](const SortKey &key) { return key.slice != group->slice; });
            // The names that end in this slice are equal and come before those that go on.
            SortKey *goOn = std::stable_partition(group, next, [&](const SortKey &key) { return entries[key.entry].size <= depth + 8; });
            if (next - goOn > 1)
                sliceSort(base, entries, goOn, next, depth + 8);
            group = next;
        }
        return;
    }
}

void slicedSort(const char *base, std::vector<Entry> &entries)
{
    std::vector<SortKey> keys(entries.size());
    for (size_t i = 0; i < keys.size(); ++i)
        keys[i].entry = quint32(i);
    sliceSort(base, entries.data(), keys.data(), keys.data() + keys.size(), 0);
    std::vector<Entry> sorted;
    sorted.reserve(keys.size());
    for (const SortKey &key : keys)
        sorted.push_back(entries[key.entry]);
    entries.swap(sorted);
}

// Whether the slice sort orders names that prefix one another as std::stable_sort does: names cut
// from a few stems at every length up to 24 bytes, with short tails that may be empty, shuffled.
bool slicesAgreeWithStandard()
{
    std::mt19937 random(7);
    std::string stems[4];
    for (std::string &stem : stems) {
        for (int i = 0; i < 24; ++i)
            stem += "ab.-/"[random() % 5];
    }
    std::string names;
    std::vector<Entry> entries;
    for (int n = 0; n < 200000; ++n) {
        std::string name = stems[random() % 4].substr(0, random() % 25);
        for (int tail = int(random() % 5); tail > 0; --tail)
            name += "ab~\xc3\xa9"[random() % 5];
        if (name.empty())
            continue;
        entries.push_back({quint32(names.size()), quint32(name.size()), {}});
        names += name;
    }
    std::vector<Entry> standard = entries;
    standardSort(names.data(), standard);
    slicedSort(names.data(), entries);
    return std::equal(standard.begin(), standard.end(), entries.begin(), entries.end(),
                      [](const Entry &a, const Entry &b) { return a.offset == b.offset; });
}

// ---- the sides of the reading ----

double readWithRecord(const QString &folder, bool *found)
{
    InstallRecord record;
    record.setFolders({{QStringLiteral("game"), folder}});
    const double start = threadCpuMs();
    // The file does not exist: a recorded name is "changed".
    *found = record.check(folder + QLatin1Char('/') + QString::fromLatin1(kLastName)) == InstallRecord::Verdict::Changed;
    return threadCpuMs() - start;
}

double readBytes(const QString &file)
{
    const double start = threadCpuMs();
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    const size_t capacity = size_t(kLargest) + 1;
    const std::unique_ptr<char[]> buffer(new char[capacity]);
    size_t size = 0;
    for (ssize_t n; fd >= 0 && (n = ::read(fd, buffer.get() + size, capacity - size)) > 0;)
        size += size_t(n);
    if (fd >= 0)
        ::close(fd);
    return threadCpuMs() - start;
}

// jq's CPU time (user and system) for the names of `file`, sorted; negative when it failed.
double readWithJq(const QString &jq, const QString &file)
{
    const QByteArray program = QFile::encodeName(jq);
    const QByteArray path = QFile::encodeName(file);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::execl(program.constData(), "jq", ".files.game | keys | length", path.constData(), static_cast<char *>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    rusage usage = {};
    if (pid < 0 || ::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

struct Figures
{
    std::vector<double> values;

    QString summary(int precision = 0) const
    {
        if (values.empty())
            return QStringLiteral("-");
        std::vector<double> v = values;
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
        return QStringLiteral("%1 (%2-%3)").arg(median, 0, 'f', precision).arg(v.front(), 0, 'f', precision).arg(v.back(), 0, 'f', precision);
    }
};

QString load()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll().split(' ').mid(0, 3).join(' ')) : QString();
}

void print(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString work = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/zivivode-bench-installrecord");
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const QString jq = QStandardPaths::findExecutable(QStringLiteral("jq"));
    print(QStringLiteral("Records of %1 bytes in %2, %3 rounds; load %4 on %5 processors%6")
              .arg(kLargest)
              .arg(work)
              .arg(rounds)
              .arg(load())
              .arg(::sysconf(_SC_NPROCESSORS_ONLN))
              .arg(jq.isEmpty() ? QStringLiteral("; jq is not installed: its side is left out") : QString()));

    // The slice sort is made by hand: it must order names as the standard sort does.
    if (!slicesAgreeWithStandard()) {
        print(QStringLiteral("the slice sort disagrees with std::stable_sort on names that prefix one another"));
        return 1;
    }
    std::vector<Kind> kinds = makeKinds();
    std::vector<QString> folders;
    for (size_t k = 0; k < kinds.size(); ++k) {
        folders.push_back(work + QStringLiteral("/record-%1").arg(k));
        QDir(folders.back()).removeRecursively();
        QFile file(folders.back() + QLatin1Char('/') + QLatin1String(InstallRecord::FileName));
        if (!QDir().mkpath(folders.back()) || !file.open(QIODevice::WriteOnly) || file.write(kinds[k].record.data) != kinds[k].record.data.size()) {
            print(QStringLiteral("cannot write %1").arg(file.fileName()));
            return 1;
        }
        kinds[k].record.data = QByteArray(); // read again for the sorts
    }

    print(QStringLiteral("\n== reading: CPU ms, median (range); ratios round by round"));
    struct Reading
    {
        Figures ours, jq, bytes, toSaved, toJq;
    };
    std::vector<Reading> readings(kinds.size());
    for (int round = 0; round < rounds; ++round) {
        for (size_t k = 0; k < kinds.size(); ++k) {
            const QString file = folders[k] + QLatin1Char('/') + QLatin1String(InstallRecord::FileName);
            double ours = 0, saved = 0, jqTime = -1, bytes = 0;
            bool found = true, savedFound = true;
            // The sides in turn, the first one changing from round to round.
            for (int side = 0; side < 4; ++side) {
                switch ((side + round) % 4) {
                case 0:
                    ours = readWithRecord(folders[k], &found);
                    break;
                case 1:
                    saved = readWithRecord(folders[0], &savedFound);
                    break;
                case 2:
                    jqTime = jq.isEmpty() ? -1 : readWithJq(jq, file);
                    break;
                default:
                    bytes = readBytes(file);
                    break;
                }
            }
            if (!found || !savedFound) {
                print(QStringLiteral("%1: the last name was not found").arg(QString::fromLatin1(kinds[k].name)));
                return 1;
            }
            Reading &r = readings[k];
            r.ours.values.push_back(ours);
            r.bytes.values.push_back(bytes);
            r.toSaved.values.push_back(ours / saved);
            if (jqTime > 0) {
                r.jq.values.push_back(jqTime);
                r.toJq.values.push_back(ours / jqTime);
            }
        }
        print(QStringLiteral("round %1 done, load %2").arg(round + 1).arg(load()));
    }
    for (size_t k = 0; k < kinds.size(); ++k) {
        const Reading &r = readings[k];
        print(QStringLiteral("%1: ours %2 ms, jq %3 ms, bytes %4 ms; ours/saved record %5, ours/jq %6")
                  .arg(QString::fromLatin1(kinds[k].name), r.ours.summary(), r.jq.summary(), r.bytes.summary(),
                       r.toSaved.summary(2), r.toJq.summary(3)));
    }

    print(QStringLiteral("\n== sorting the names alone: CPU ms, median (range); std::stable_sort / slices round by round"));
    for (size_t k = 0; k < kinds.size(); ++k) {
        Kind &kind = kinds[k];
        if (kind.record.names.empty())
            continue;
        QFile file(folders[k] + QLatin1Char('/') + QLatin1String(InstallRecord::FileName));
        if (!file.open(QIODevice::ReadOnly)) {
            print(QStringLiteral("cannot read %1").arg(file.fileName()));
            return 1;
        }
        kind.record.data = file.readAll();
        const char *base = kind.record.data.constData();
        std::vector<Entry> unsorted;
        for (const auto &name : kind.record.names)
            unsorted.push_back({name.first, name.second, {}});
        Figures standard, slices, ratio;
        for (int round = 0; round < rounds; ++round) {
            std::vector<Entry> a = unsorted, b = unsorted;
            double tStandard = 0, tSlices = 0;
            for (int side = 0; side < 2; ++side) {
                const double start = threadCpuMs();
                if ((side + round) % 2 == 0) {
                    standardSort(base, a);
                    tStandard = threadCpuMs() - start;
                } else {
                    slicedSort(base, b);
                    tSlices = threadCpuMs() - start;
                }
            }
            const bool same = std::equal(a.begin(), a.end(), b.begin(), b.end(),
                                         [](const Entry &x, const Entry &y) { return x.offset == y.offset; });
            const bool ordered = std::is_sorted(a.begin(), a.end(), [base](const Entry &x, const Entry &y) {
                return nameOf(base, x) < nameOf(base, y);
            });
            if (!same || !ordered) {
                print(QStringLiteral("%1: the sorts disagree").arg(QString::fromLatin1(kind.name)));
                return 1;
            }
            standard.values.push_back(tStandard);
            slices.values.push_back(tSlices);
            ratio.values.push_back(tStandard / tSlices);
        }
        print(QStringLiteral("%1 (%2 names): std::stable_sort %3 ms, slices %4 ms, ratio %5")
                  .arg(QString::fromLatin1(kind.name))
                  .arg(kind.record.names.size())
                  .arg(standard.summary(), slices.summary(), ratio.summary(2)));
        kind.record = Record();
    }
    print(QStringLiteral("load %1").arg(load()));
    for (const QString &folder : folders)
        QDir(folder).removeRecursively();
    QDir().rmdir(work);
    return 0;
}
