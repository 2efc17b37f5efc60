// One whole install of Pocket Orbit through the launcher's hub, as the install window drives it
// (`setGamePaths`, `setActionType(INSTALLING)`, `canStartLoad`, `startLoad` ... `loadingFinished`),
// against the demo project on a loopback backend; the update service answers with a build whose
// archive lies on another loopback server (bench/download/cdnserver).
//
//   bench_install <archive url> <archive size> <extracted size> <work folder>
//
// The game goes to <work folder>/games/eu/game/. The backend, the hub, the games list and the
// region are set up first; the install is timed from `startLoad` to `loadingFinished`, before the
// hub removes the update folder with the archive. It logs as the launcher does: every level, to
// standard output and the log files. Meanwhile it measures, through the real signals:
//   - a 10 ms timer on the GUI thread: how late each timeout comes (the gap to the one before);
//   - the engine's ticks (one statistics report of its thread, seen as `torrentTrafficsChanged`),
//     the progress reports the download controller received (`progress`) per tick, and what the
//     controller emitted of its progress properties, with the emits that repeated the last value.
// The timer runs from `startLoad` until the hub has removed the update folder after the install.
// Prints "key value..." lines: seconds (the install), phases, gamePath, timer, ticks, emits.

#include "hub/zivivodemanager.h"
#include "download/downloadcontroller.h"
#include "games/gamescontroller.h"
#include "games/gamesmodel.h"
#include "regions/regionscontroller.h"

#include "demogames.h"
#include "demoproject.h"
#include "fakebackend.h"
#include "gamesfixture.h"

#include "engine/installengine.h"

#include "core/vapplication.h"
#include "logging/logmanager.h"
#include "network/httpapirequester.h"
#include "settings/sdksettings.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

using ZivivodeTest::DemoGames;

namespace {

QTextStream out(stdout);

VantelSDK::SDKSettings *settings()
{
    return VantelSDK::VApplication::instance().settingsManager();
}

[[noreturn]] void fail(const QString &why)
{
    out << "error " << why << Qt::endl;
    std::exit(1);
}

// Runs the event loop (sleeping while nothing happens, as the launcher's does) until `done` holds,
// or fails after `seconds`.
void waitFor(const std::function<bool()> &done, int seconds, const QString &what)
{
    if (done())
        return;
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    check.start(5);
    QTimer::singleShot(seconds * 1000, &loop, [&] { fail(QStringLiteral("timed out waiting for ") + what); });
    loop.exec();
}

// The install document of the demo's build 57, for an archive anywhere.
QByteArray installDocument(const QString &archiveUrl, qint64 archiveSize, qint64 extractedSize)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<actions>\n"
                          "  <action type=\"extracted_size\" data_size=\"%1\"/>\n"
                          "  <action type=\"download\" size=\"%2\" link=\"%3\" to=\"$temp_path/game.7z\"/>\n"
                          "  <action type=\"wait_actions\"/>\n"
                          "  <action type=\"extract\" file=\"$temp_path/game.7z\" to=\"$game_path\"/>\n"
                          "  <action type=\"version\" version=\"57\"/>\n"
                          "</actions>\n")
        .arg(extractedSize)
        .arg(archiveSize)
        .arg(archiveUrl.toHtmlEscaped())
        .toUtf8();
}

// Counts the emits of one property signal and those that repeated the value before.
template <typename T>
struct EmitCount
{
    T last;
    int emits = 0;
    int repeats = 0;
    void add(T value)
    {
        ++emits;
        if (value == last)
            ++repeats;
        last = value;
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("InstallBench"));
    // The launcher's logging: its one filter rule, and its handlers (the start-up one until the
    // configuration is read, as the log manager reads it).
    qInstallMessageHandler(VantelSDK::startupMessageHandler);
    QLoggingCategory::setFilterRules(QStringLiteral("VantelSDK.Core.HttpApiRequest.Body=false"));
    const QStringList arguments = app.arguments();
    if (arguments.size() != 5)
        fail(QStringLiteral("usage: bench_install <archive url> <archive size> <extracted size> <work folder>"));
    const QString archiveUrl = arguments.at(1);
    const qint64 archiveSize = arguments.at(2).toLongLong();
    const qint64 extractedSize = arguments.at(3).toLongLong();
    const QString work = QDir(arguments.at(4)).absolutePath();
    // The core writes config.json and the URL table into the working folder.
    if (!QDir().mkpath(work) || !QDir::setCurrent(work))
        fail(QStringLiteral("cannot use ") + work);

    GamesFixture::DemoBackend demo;
    demo.start();
    qInstallMessageHandler(VantelSDK::messageHandler);
    settings()->setP2pEnabled(false);
    settings()->setCurrentGameId(DemoGames::PocketOrbitId);
    settings()->setUserId(QStringLiteral("demo-user-1"));
    settings()->setGameInstalled(DemoGames::PocketOrbitProject, QStringLiteral("eu"), false);
    demo.backend->expect("GET", QStringLiteral("/updates"),
                         ZivivodeTest::FakeReply::ok(installDocument(archiveUrl, archiveSize, extractedSize),
                                                     "application/xml"));

    ZivivodeManager hub;
    hub.requester()->authorized({{QStringLiteral("access_token"), QStringLiteral("bearer-of-the-bench")}});
    bool gamesLoaded = false;
    QObject::connect(&hub, &ZivivodeManager::loadGamesDataFinished, [&gamesLoaded] { gamesLoaded = true; });
    hub.updateGamesData();
    waitFor([&] { return gamesLoaded; }, 30, QStringLiteral("the games list"));
    Game *game = hub.gamesController()->currentGame();
    if (!game || game->publisherProjectId() != DemoGames::PocketOrbitProject)
        fail(QStringLiteral("Pocket Orbit is not the current game"));

    // The region the install window shows, then the folder the user picked.
    RegionsController *regions = hub.regionsController();
    bool regionsLoaded = false;
    QObject::connect(regions, &RegionsController::loadRegionsListFinished, [&regionsLoaded] { regionsLoaded = true; });
    regions->onGameIdChanged(DemoGames::PocketOrbitId);
    regions->loadRegionsList(hub.gamesController()->allGamesModel()->rawList());
    waitFor([&] { return regionsLoaded; }, 30, QStringLiteral("the regions"));
    regions->updateCurrentRegionByCode(QStringLiteral("eu"));
    hub.setGamePaths(work + QStringLiteral("/games"));
    const QString region = settings()->regionCode(DemoGames::PocketOrbitProject);
    const QString gamePath = settings()->gamePath(DemoGames::PocketOrbitProject, region);
    const QString tempPath = settings()->gameTempPath(DemoGames::PocketOrbitProject, region);
    if (region != QLatin1String("eu") || !gamePath.startsWith(work))
        fail(QStringLiteral("the game folder is not set: region %1, folder %2").arg(region, gamePath));

    DownloadController *controller = hub.downloadController();
    InstallEngine *engine = controller->engine();

    // The GUI thread's timer.
    QElapsedTimer clock;
    QTimer beat;
    beat.setTimerType(Qt::PreciseTimer);
    beat.setInterval(10);
    qint64 lastBeat = -1;
    qint64 worstLateNs = 0;
    int beats = 0;
    int over50 = 0;
    QObject::connect(&beat, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (lastBeat >= 0) {
            const qint64 late = now - lastBeat - 10'000'000;
            worstLateNs = std::max(worstLateNs, late);
            if (late > 50'000'000)
                ++over50;
        }
        lastBeat = now;
        ++beats;
    });

    // The engine's ticks and the reports between them.
    int ticks = 0;
    int reports = 0;
    int reportsThisTick = 0;
    int mostPerTick = 0;
    QObject::connect(engine, &InstallEngine::progress, [&] {
        ++reports;
        mostPerTick = std::max(mostPerTick, ++reportsThisTick);
    });
    QObject::connect(engine, &InstallEngine::torrentTrafficsChanged, [&] {
        ++ticks;
        reportsThisTick = 0;
    });
    EmitCount<int> progress{controller->progress()};
    EmitCount<qint64> loaded{controller->loadedSize()};
    EmitCount<qint64> total{controller->totalSize()};
    EmitCount<qint64> speed{controller->loadingSpeed()};
    EmitCount<int> peers{controller->peersCount()};
    EmitCount<int> seeds{controller->seedsCount()};
    QObject::connect(controller, &DownloadController::progressChanged, [&](int v) { progress.add(v); });
    QObject::connect(controller, &DownloadController::loadedSizeChanged, [&](qint64 v) { loaded.add(v); });
    QObject::connect(controller, &DownloadController::totalSizeChanged, [&](qint64 v) { total.add(v); });
    QObject::connect(controller, &DownloadController::loadingSpeedChanged, [&](qint64 v) { speed.add(v); });
    QObject::connect(controller, &DownloadController::peersCountChanged, [&](int v) { peers.add(v); });
    QObject::connect(controller, &DownloadController::seedsCountChanged, [&](int v) { seeds.add(v); });

    QStringList phases;
    QObject::connect(&hub, &ZivivodeManager::phaseChanged, [&](const QString &phase) {
        if (!phase.isEmpty() && (phases.isEmpty() || !phases.last().startsWith(phase + QLatin1Char(' '))))
            phases << QStringLiteral("%1 %2").arg(phase).arg(clock.nsecsElapsed() / 1e9, 0, 'f', 3);
    });
    bool finished = false;
    qint64 finishedNs = 0;
    QString failure;
    QObject::connect(&hub, &ZivivodeManager::loadingFinished, [&] {
        finishedNs = clock.nsecsElapsed();
        finished = true;
    });
    QObject::connect(&hub, &ZivivodeManager::loadingFailed,
                     [&failure](const QString &error) { failure = error.isEmpty() ? QStringLiteral("?") : error; });

    hub.setActionType(ZivivodeManager::INSTALLING);
    hub.setCanStartLoad(true);
    if (!hub.canStartLoad())
        fail(QStringLiteral("the hub cannot start a load"));
    clock.start();
    beat.start();
    hub.startLoad(false);
    waitFor([&] { return finished || !failure.isEmpty(); }, 1800, QStringLiteral("the end of the install"));
    const double seconds = finishedNs / 1e9;
    if (!failure.isEmpty())
        fail(QStringLiteral("the install failed: ") + failure);
    if (!settings()->gameInstalled(DemoGames::PocketOrbitProject, region))
        fail(QStringLiteral("the game is not marked installed"));
    // The hub removes the update folder (with the archive) after the install: not timed, but the
    // GUI timer watches that too.
    waitFor([&] { return !QFileInfo::exists(tempPath); }, 120, QStringLiteral("the update folder to go"));
    beat.stop();

    out << "seconds " << QString::number(seconds, 'f', 3) << Qt::endl;
    out << "phases " << phases.join(QStringLiteral(", ")) << Qt::endl;
    out << "gamePath " << gamePath << Qt::endl;
    out << "timer beats " << beats << " worst-late-ms " << QString::number(worstLateNs / 1e6, 'f', 1)
        << " over-50ms " << over50 << Qt::endl;
    out << "ticks " << ticks << " reports " << reports << " most-reports-per-tick " << mostPerTick << Qt::endl;
    out << "emits progress " << progress.emits << " loadedSize " << loaded.emits << " totalSize " << total.emits
        << " loadingSpeed " << speed.emits << " peers " << peers.emits << " seeds " << seeds.emits << " repeats "
        << progress.repeats + loaded.repeats + total.repeats + speed.repeats + peers.repeats + seeds.repeats
        << Qt::endl;
    return 0;
}
