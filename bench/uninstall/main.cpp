// Uninstall speed: the uninstall controller (asynchronous uninstallation with its progress and
// state updates) against `rm -rf` on two fresh copies of the same game-like tree of about 1 GiB:
// 50 000 small files in 500 folders and a few large ones.
//
//   bench_uninstall [work folder] [runs]
//
// The work folder (default /tmp/zivivode-bench-uninstall) keeps the generated tree between runs;
// each run copies it twice (not timed) and removes one copy each way, alternating which goes
// first. The settings store lives in the work folder too.

#include "uninstall/uninstallcontroller.h"

#include "core/vapplication.h"
#include "settings/sdksettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTextStream>
#include <QTimer>

#include <algorithm>

namespace {

// Each message ends with Qt::endl, whose flush keeps these lines in order with what the child
// programs write straight to the same stdout.
QTextStream out(stdout);

// Waits without a time limit. A program that cannot start, crashes or exits with a code other than
// 0 gives false, and its own messages show up through the forwarded channels.
bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Random data is drawn once per call, for one block of 1 MiB, and a larger file repeats that
// block. A short write counts as a failure.
bool write(const QString &path, qint64 size, QRandomGenerator &random)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray block(1 << 20, Qt::Uninitialized);
    // fillRange counts 32-bit words, not bytes: 1048576 / 4 = 262144 of them cover the block.
    random.fillRange(reinterpret_cast<quint32 *>(block.data()), block.size() / 4);
    // `left` may drop below zero on the last round, so it has to be signed: a size of 1000 writes
    // 1000 bytes and leaves -1047576, which ends the loop.
    for (qint64 left = size; left > 0; left -= block.size()) {
        const qint64 n = std::min<qint64>(left, block.size());
        if (file.write(block.constData(), n) != n)
            return false;
    }
    return true;
}

bool generate(const QString &folder)
{
    // The fixed seed gives a regenerated tree the same file sizes and contents, so results from
    // different work folders stay comparable.
    QRandomGenerator random(20240611);
    for (int dir = 0; dir < 500; ++dir) {
        // Spreads the folders over 25 packs of 20 sets each; folder 27, for example, becomes
        // data/pack2/set27.
        const QString sub = folder + QStringLiteral("/data/pack%1/set%2").arg(dir % 25).arg(dir);
        if (!QDir().mkpath(sub))
            return false;
        for (int n = 0; n < 100; ++n) {
            // bounded() excludes its limit, so sizes run from 512 to 15871 bytes.
            if (!write(sub + QStringLiteral("/asset%1.bin").arg(n), 512 + random.bounded(15 * 1024), random))
                return false;
        }
    }
    for (int n = 0; n < 4; ++n) {
        if (!write(folder + QStringLiteral("/archive%1.pak").arg(n), 160ll << 20, random))
            return false;
    }
    // bin/game has to come last: main() takes its presence as the sign that the tree was
    // generated.
    return QDir().mkpath(folder + QStringLiteral("/bin")) && write(folder + QStringLiteral("/bin/game"), 8 << 20, random);
}

// Publisher 1 and region "bench" must match what main() gives the controller, since the folder to
// remove is stored under that pair.
double removeWithController(UninstallController &controller, const QString &folder)
{
    VantelSDK::VApplication::instance().settingsManager()->setGamePath(1, QStringLiteral("bench"), folder);
    QEventLoop loop;
    bool finished = false;
    // With the local loop as context, the connection ends with this call; otherwise the
    // controller, reused by later runs, would write to a `finished` that no longer exists.
    QObject::connect(&controller, &UninstallController::uninstallFinished, &loop, [&finished] { finished = true; });
    // Until the last queued state has reached this thread.
    QTimer check;
    // The finished signal alone does not stop the clock: the state must be back at ready and the
    // controller idle too. Polling every millisecond adds about that much to the result.
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (finished && controller.uninstallState() == UninstallController::STATES_READY && !controller.isBusy())
            loop.quit();
    });
    QElapsedTimer clock;
    clock.start();
    controller.startUninstalAsync();
    check.start(1);
    loop.exec();
    return clock.nsecsElapsed() / 1e9;
}

// The time includes starting the rm process. A failure ends the whole benchmark, as its time would
// spoil the ratio.
double removeWithRm(const QString &folder)
{
    QElapsedTimer clock;
    clock.start();
    if (!run(QStringLiteral("rm"), {QStringLiteral("-rf"), QStringLiteral("--"), folder})) {
        out << "rm failed" << Qt::endl;
        ::exit(1);
    }
    return clock.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char **argv)
{
    const QString work = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/zivivode-bench-uninstall");
    // atoi turns text that is no number into 0, which becomes one run, so the ratio list below is
    // never empty.
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    // Has to be set before the application objects exist, so that the settings are opened in the
    // work folder and not in the user's own configuration.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(work + QStringLiteral("/config")));
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("UninstallBench"));
    VantelSDK::VApplication::instance().init(&app);
    VantelSDK::VApplication::instance().settingsManager()->setRegionCode(1, QStringLiteral("bench"));

    const QString tree = work + QStringLiteral("/tree");
    if (!QFileInfo::exists(tree + QStringLiteral("/bin/game"))) {
        out << "Generating the tree in " << tree << Qt::endl;
        // Clears what an interrupted generation left behind.
        QDir(tree).removeRecursively();
        if (!generate(tree)) {
            out << "cannot generate the tree" << Qt::endl;
            return 1;
        }
    }

    UninstallController controller;
    controller.onPublisherIdChanged(1);
    controller.onRegionCodeChanged(QStringLiteral("bench"));
    QList<double> ratios;
    for (int i = 0; i < runs; ++i) {
        const QString a = work + QStringLiteral("/copy-a");
        const QString b = work + QStringLiteral("/copy-b");
        // sync writes the fresh copies to disk first, so the removal that goes first does not also
        // pay for that.
        if (!run(QStringLiteral("cp"), {QStringLiteral("-a"), tree, a}) || !run(QStringLiteral("cp"), {QStringLiteral("-a"), tree, b})
            || !run(QStringLiteral("sync"), {})) {
            out << "copy failed" << Qt::endl;
            return 1;
        }
        double ours = 0;
        double rm = 0;
        if (i % 2 == 0) {
            ours = removeWithController(controller, a);
            rm = removeWithRm(b);
        } else {
            rm = removeWithRm(b);
            ours = removeWithController(controller, a);
        }
        // The next `cp -a` needs both names free: with copy-a still there, it would place the tree
        // at copy-a/tree.
        if (QFileInfo::exists(a) || QFileInfo::exists(b)) {
            out << "a copy is left" << Qt::endl;
            return 1;
        }
        // Above 1 the controller is the slower one: 1.5 s against 1.0 s gives 1.50.
        ratios << ours / rm;
        out << QStringLiteral("run %1: controller %2 s, rm -rf %3 s, ratio %4")
                   .arg(i + 1)
                   .arg(ours, 0, 'f', 3)
                   .arg(rm, 0, 'f', 3)
                   .arg(ours / rm, 0, 'f', 2)
            << Qt::endl;
    }
    std::sort(ratios.begin(), ratios.end());
    // With five runs the median is the third value; with an even count it is the upper of the two
    // middle ones, index 2 of four.
    out << QStringLiteral("ratio median %1, range %2 - %3")
               .arg(ratios.at(ratios.size() / 2), 0, 'f', 2)
               .arg(ratios.first(), 0, 'f', 2)
               .arg(ratios.last(), 0, 'f', 2)
        << Qt::endl;
    return 0;
}
