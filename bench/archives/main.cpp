// Extraction speed of the archive controller's two stages against the 7-Zip console program and
// bsdtar (libarchive) on the same data: an LZMA2 7z archive and a zip of a few hundred MB in many
// files. The five ways take turns within each round, the order rotating from round to round; after
// every run the extracted tree is compared with the source, file by file: contents, permissions and
// modification times (outside the timing).
// Every round prints its times, the in-process stage's ratio to the round's fastest other program
// and the machine's load; the report gives the median and range of each time and of the ratios.
//
//   bench_archives [work folder] [megabytes] [rounds] [archive...]
//   bench_archives --extract ARCHIVE FOLDER [THREADS]     (one in-process extraction, nothing else)
//
// The work folder (default /tmp/zivivode-bench-archives) keeps the generated data and archives
// between runs; every extraction goes to a fresh folder that is removed afterwards. Further
// archives (the install benchmark's build, say) are measured after these; their trees are
// compared with what `7z x` made of them once, kept in the work folder's "reference" folder.

#include "archive/archivecontroller.h"
#include "archive/lib7z/lib7z.h"
#include "archive/sevenzipprogram.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QRandomGenerator>
#include <QTextStream>
#include <QVector>

#include <algorithm>
#include <functional>

#include <unistd.h>

namespace {

QTextStream out(stdout);

// The in-process stage next to the round's fastest other program: it decodes on several threads
// where the archive allows, as `7z x` does, so at most a fifth more time, for the callbacks and the
// checks of every entry.
constexpr double kAim = 1.2;

bool run(const QString &program, const QStringList &arguments, const QString &folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    process.closeWriteChannel();
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Game-like content: half incompressible (textures, audio), half text-like data that LZMA
// squeezes several times, in files from a few KiB to several MiB.
void generate(const QString &folder, qint64 totalBytes)
{
    QRandomGenerator random(20240601);
    const QList<QByteArray> words = QByteArray("texture mesh shader level player enemy sound quest item dialog "
                                               "vertex normal index weapon armor spell terrain water light shadow")
                                        .split(' ');
    qint64 written = 0;
    for (int n = 0; written < totalBytes; ++n) {
        const QString dir = folder + QStringLiteral("/pack%1/sub%2").arg(n % 16).arg(n % 7);
        QDir().mkpath(dir);
        const qint64 size = (n % 10 == 0) ? 4 * 1024 * 1024 + random.bounded(4 * 1024 * 1024)
                                          : 8 * 1024 + random.bounded(256 * 1024);
        QByteArray data;
        data.reserve(int(size));
        if (random.bounded(2) == 0) {
            data.resize(int(size));
            random.fillRange(reinterpret_cast<quint32 *>(data.data()), int(size / 4));
        } else {
            while (data.size() < size) {
                data += words.at(int(random.bounded(words.size())));
                data += random.bounded(8) == 0 ? '\n' : ' ';
                data += QByteArray::number(random.bounded(1000));
                data += ' ';
            }
            data.truncate(int(size));
        }
        QFile file(dir + QStringLiteral("/file%1.dat").arg(n));
        if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size()) {
            out << "cannot write " << file.fileName() << Qt::endl;
            ::exit(1);
        }
        file.flush();
        // Some programs among the data, and times of their own, on whole even seconds (what every
        // format keeps, zip's two-second times included).
        if (n % 5 == 0)
            file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther);
        file.setFileTime(QDateTime::fromSecsSinceEpoch(1600000000 + 2 * qint64(random.bounded(10000000))),
                         QFileDevice::FileModificationTime);
        written += data.size();
    }
}

void warm(const QString &path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        while (!file.read(1 << 20).isEmpty()) {
        }
    }
}

// Whether `extracted` holds exactly the files of `source`, with the same contents, permissions and
// modification times (to the second); `why` names the first difference.
bool sameTree(const QString &source, const QString &extracted, QString *why)
{
    int files = 0;
    QDirIterator it(source, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(source).relativeFilePath(path);
        QFile a(path);
        QFile b(extracted + QLatin1Char('/') + relative);
        if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.size() != b.size()) {
            *why = relative + QStringLiteral(" is missing or of another size");
            return false;
        }
        if (a.permissions() != b.permissions()) {
            *why = relative + QStringLiteral(" has the permissions %1, not %2")
                                  .arg(int(b.permissions()), 0, 16)
                                  .arg(int(a.permissions()), 0, 16);
            return false;
        }
        const qint64 time = QFileInfo(a).lastModified().toSecsSinceEpoch();
        const qint64 extractedTime = QFileInfo(b).lastModified().toSecsSinceEpoch();
        if (time != extractedTime) {
            *why = relative + QStringLiteral(" was modified at %1, not at %2").arg(extractedTime).arg(time);
            return false;
        }
        for (;;) {
            const QByteArray x = a.read(1 << 20);
            if (x != b.read(1 << 20)) {
                *why = relative + QStringLiteral(" differs");
                return false;
            }
            if (x.isEmpty())
                break;
        }
        ++files;
    }
    int found = 0;
    QDirIterator all(extracted, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (all.hasNext()) {
        all.next();
        ++found;
    }
    if (found != files) {
        *why = QStringLiteral("%1 files extracted, %2 in the source").arg(found).arg(files);
        return false;
    }
    return true;
}

// One run into an empty folder, after the previous output has been written back so that one
// run's disk writes do not slow the next; the result is checked against the source.
double timed(const QString &target, const QString &source, const QString &name, const std::function<bool()> &job)
{
    QDir(target).removeRecursively();
    ::sync();
    QElapsedTimer timer;
    timer.start();
    const bool ok = job();
    const double seconds = timer.nsecsElapsed() / 1e9;
    QString why;
    if (!ok || !sameTree(source, target, &why)) {
        out << name << " FAILED " << why << Qt::endl;
        ::exit(1);
    }
    QDir(target).removeRecursively();
    return seconds;
}

// The machine's load averages, for the report.
QString load()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    const QList<QByteArray> fields = file.open(QIODevice::ReadOnly) ? file.readAll().split(' ') : QList<QByteArray>();
    return QStringLiteral("load %1 on %2 processors")
        .arg(QString::fromLatin1(fields.mid(0, 3).join(' ')))
        .arg(::sysconf(_SC_NPROCESSORS_ONLN));
}

QString summary(QVector<double> values, int precision)
{
    std::sort(values.begin(), values.end());
    const int n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return QStringLiteral("median %1, range %2-%3")
        .arg(median, 0, 'f', precision)
        .arg(values.first(), 0, 'f', precision)
        .arg(values.last(), 0, 'f', precision);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--extract")) {
        // One in-process extraction alone, for timing as a whole process beside `7z x`.
        if (args.size() < 4) {
            out << "usage: bench_archives --extract ARCHIVE FOLDER [THREADS]" << Qt::endl;
            return 2;
        }
        Lib7z::setExtractionThreads(args.value(4, QStringLiteral("0")).toInt());
        Vantel::ArchiveController controller;
        return controller.extractArchive(args.at(2), args.at(3), QStringLiteral("wrapper")) ? 0 : 1;
    }
    const QString work = args.value(1, QStringLiteral("/tmp/zivivode-bench-archives"));
    const qint64 megabytes = args.value(2, QStringLiteral("400")).toLongLong();
    const int rounds = std::max(1, args.value(3, QStringLiteral("7")).toInt());
    const QString program = QFileInfo::exists(QStringLiteral("/usr/bin/7z")) ? QStringLiteral("/usr/bin/7z")
                                                                              : Vantel::SevenZipProgram::path();
    if (program.isEmpty()) {
        out << "The 7-Zip console program is needed (p7zip-full)." << Qt::endl;
        return 1;
    }
    Vantel::SevenZipProgram::setPath(program);

    const QString source = work + QStringLiteral("/source");
    if (!QFileInfo::exists(source)) {
        out << "generating " << megabytes << " MB of data in " << source << Qt::endl;
        generate(source, megabytes * 1024 * 1024);
    }
    const QString sevenZip = work + QStringLiteral("/bench.7z");
    const QString zip = work + QStringLiteral("/bench.zip");
    if (!QFileInfo::exists(sevenZip)) {
        out << "packing " << sevenZip << " (LZMA2, level 5)" << Qt::endl;
        if (!run(program, {QStringLiteral("a"), QStringLiteral("-t7z"), QStringLiteral("-m0=lzma2"), QStringLiteral("-mx5"),
                           QStringLiteral("--"), sevenZip, source + QStringLiteral("/*")},
                 work))
            return 1;
    }
    if (!QFileInfo::exists(zip)) {
        out << "packing " << zip << " (Deflate, level 5)" << Qt::endl;
        if (!run(program, {QStringLiteral("a"), QStringLiteral("-tzip"), QStringLiteral("-mx5"), QStringLiteral("--"), zip,
                           source + QStringLiteral("/*")},
                 work))
            return 1;
    }

    int files = 0;
    qint64 bytes = 0;
    {
        QProcess count;
        count.start(QStringLiteral("find"), {source, QStringLiteral("-type"), QStringLiteral("f"), QStringLiteral("-printf"), QStringLiteral("%s\\n")});
        count.waitForFinished(-1);
        for (const QByteArray &line : count.readAllStandardOutput().split('\n')) {
            if (!line.isEmpty()) {
                ++files;
                bytes += line.toLongLong();
            }
        }
    }
    out << "data: " << files << " files, " << bytes / (1024 * 1024) << " MiB unpacked; " << load() << Qt::endl;

    // Each archive with the tree its extractions must give.
    QList<QPair<QString, QString>> archives = {{sevenZip, source}, {zip, source}};
    for (const QString &extra : args.mid(4)) {
        const QString archive = QFileInfo(extra).absoluteFilePath();
        const QString tree = work + QStringLiteral("/reference/") + QFileInfo(archive).fileName();
        if (!QFileInfo::exists(tree)) {
            out << "unpacking " << archive << " with 7z x as the reference" << Qt::endl;
            if (!run(program, {QStringLiteral("x"), QStringLiteral("-y"), QStringLiteral("-o") + tree + QStringLiteral(".part"),
                               QStringLiteral("--"), archive},
                     work)
                || !QDir().rename(tree + QStringLiteral(".part"), tree)) {
                out << "cannot unpack " << archive << Qt::endl;
                return 1;
            }
        }
        archives.append({archive, tree});
    }

    const QString target = work + QStringLiteral("/out");
    for (const auto &entry : qAsConst(archives)) {
        const QString archive = entry.first;
        const QString tree = entry.second;
        warm(archive);
        out << Qt::endl << QFileInfo(archive).fileName() << " (" << QFileInfo(archive).size() / (1024 * 1024) << " MiB)" << Qt::endl;
        Vantel::ArchiveController controller;
        const QList<QPair<QString, std::function<bool()>>> ways = {
            {QStringLiteral("in-process stage"),
             [&] { return controller.extractArchive(archive, target, QStringLiteral("wrapper")); }},
            {QStringLiteral("console stage"),
             [&] { return controller.extractArchive(archive, target, QStringLiteral("process")); }},
            {QStringLiteral("7z x"),
             [&] {
                 return run(program, {QStringLiteral("x"), QStringLiteral("-y"), QStringLiteral("-o") + target,
                                      QStringLiteral("--"), archive},
                            work);
             }},
            {QStringLiteral("7z x -mmt1"),
             [&] {
                 return run(program, {QStringLiteral("x"), QStringLiteral("-y"), QStringLiteral("-mmt1"),
                                      QStringLiteral("-o") + target, QStringLiteral("--"), archive},
                            work);
             }},
            {QStringLiteral("bsdtar -xf"),
             [&] {
                 return QDir().mkpath(target)
                        && run(QStringLiteral("bsdtar"), {QStringLiteral("-xf"), archive, QStringLiteral("-C"), target}, work);
             }},
        };
        QVector<QVector<double>> times(ways.size());
        QVector<double> consoleToPlain, inProcessToSingle, inProcessToPlain, inProcessToBsdtar, inProcessToFastest;
        for (int round = 0; round < rounds; ++round) {
            for (int turn = 0; turn < ways.size(); ++turn) {
                const int way = (turn + round) % ways.size();
                times[way] << timed(target, tree, ways.at(way).first, ways.at(way).second);
            }
            consoleToPlain << times[1].last() / times[2].last();
            inProcessToSingle << times[0].last() / times[3].last();
            inProcessToPlain << times[0].last() / times[2].last();
            inProcessToBsdtar << times[0].last() / times[4].last();
            // The peer is the round's fastest of the other programs.
            int fastest = 2;
            for (int way = 3; way < ways.size(); ++way) {
                if (times[way].last() < times[fastest].last())
                    fastest = way;
            }
            inProcessToFastest << times[0].last() / times[fastest].last();
            QString line = QStringLiteral("  round %1:").arg(round);
            for (int way = 0; way < ways.size(); ++way)
                line += QStringLiteral(" %1 %2 s;").arg(ways.at(way).first).arg(times[way].last(), 0, 'f', 2);
            out << line << QStringLiteral(" in-process / fastest peer (%1) %2 (%3)\n")
                               .arg(ways.at(fastest).first)
                               .arg(inProcessToFastest.last(), 0, 'f', 2)
                               .arg(load());
            out.flush();
        }
        for (int way = 0; way < ways.size(); ++way)
            out << QStringLiteral("  %1 %2 s\n").arg(ways.at(way).first, -18).arg(summary(times[way], 2));
        out << QStringLiteral("  console / 7z x            %1\n").arg(summary(consoleToPlain, 2))
            << QStringLiteral("  in-process / 7z x -mmt1   %1\n").arg(summary(inProcessToSingle, 2))
            << QStringLiteral("  in-process / 7z x         %1\n").arg(summary(inProcessToPlain, 2))
            << QStringLiteral("  in-process / bsdtar -xf   %1\n").arg(summary(inProcessToBsdtar, 2))
            << QStringLiteral("  in-process / fastest peer %1   (aim <= %2)\n").arg(summary(inProcessToFastest, 2)).arg(kAim, 0, 'f', 2)
            << QStringLiteral("  (%1 rounds; every extracted tree checked against the source; %2)\n").arg(rounds).arg(load());
        out.flush();
    }
    return 0;
}
