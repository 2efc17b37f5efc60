// The failure table: each cell installs, updates (by patch, or by the whole game when the patch
// fails), repairs or uninstalls the tiny game through the launcher's hub and the real engine, and
// meets its failure at its step: the launcher asked to end or killed (a child launcher, tablechild,
// ends so at the step's hold; the next start is the test's hub), a log-out, a full disk (the
// file-operation seam; a preloaded library for the 7-Zip console program), a folder lock the file
// system refuses, another launcher of the same or another user, the game folder, its data folder or
// the update folder swapped for a link (at the step's hold). Then the game must be as it was and
// playable, with an error of the cause's type and a main button that works, or the new build whole;
// never files that block the next try, a repair mark on a whole game, a write outside the game and
// update folders, a success that is not one. The page's main button is derived by the page's own
// rules (GamePageState.js) from the hub, and pressed: its action must bring the new build whole.

#include "failuretabletest.h"

#include "hub/zivivodemanager.h"
#include "regions/regionscontroller.h"
#include "uninstall/uninstallcontroller.h"

#include "filelockrefusal.h"
#include "gamesfixture.h"
#include "testuserattributes.h"
#include "tinygame.h"

#include "demogames.h"
#include "demoproject.h"
#include "enginetestutils.h"
#include "fakebackend.h"
#include "testutils.h"

#include "archive/sevenzipprogram.h"
#include "core/vapplication.h"
#include "network/httpapirequester.h"
#include "os/faultpoints.h"
#include "os/updatejournal.h"
#include "settings/sdksettings.h"
#include "transactor/installrecord.h"
#include "transactor/installsteps.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJSEngine>
#include <QLoggingCategory>
#include <QMutex>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QWaitCondition>
#include <QtTest>

#include <atomic>
#include <memory>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

using namespace FailureTable;
using VantelSDK::FaultPoints;
using ZivivodeTest::DemoGames;

namespace {

VantelSDK::SDKSettings *settings()
{
    return VantelSDK::VApplication::instance().settingsManager();
}

const QString Eu = QStringLiteral("eu");
constexpr qlonglong Project = DemoGames::PocketOrbitProject;
constexpr qint64 GameId = DemoGames::PocketOrbitId;
// A run of the tiny game takes a second or two; a busy machine may take many times that.
constexpr int RunTimeout = 180000;

bool isLink(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool present(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// The files of the game folder as the player's game has them: the launcher's own records, journal
// and version file and the installers' logs left out.
QMap<QString, QByteArray> gameFiles(const QString &game)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(game, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(game).relativeFilePath(path);
        if (relative == QLatin1String(".version") || relative.endsWith(QLatin1String(".log"))
            || relative.startsWith(QLatin1String(Vantel::InstallRecord::FileName))
            || relative.startsWith(QLatin1String(Vantel::InstallSteps::FileName))
            || relative.startsWith(QLatin1String(VantelSDK::UpdateJournal::FolderName) + QLatin1Char('/')))
            continue;
        files.insert(relative, ZivivodeTest::readFile(path));
    }
    return files;
}

// What one load or uninstallation reported.
struct Run
{
    bool succeeded = false;
    bool failed = false;
    bool stopped = false;
    QString errorType;
    QString message;
    bool checkInternet = false;
    bool repair = false;
    bool installerRefused = false;
    int repairNeed = 0;
    int repairCause = 0;
    QStringList notRestored; // as the page shows them, relative to the game folder
    bool uninstallRefused = false;
    bool uninstallFinished = false;
    QStringList leftBehind;
    QList<QMetaObject::Connection> connections;

    QString summary() const
    {
        QStringList parts;
        if (succeeded)
            parts << QStringLiteral("succeeded");
        if (failed)
            parts << QStringLiteral("failed (type \"%1\", need %2, cause %3: %4)")
                         .arg(errorType)
                         .arg(repairNeed)
                         .arg(repairCause)
                         .arg(message.left(160));
        if (stopped)
            parts << QStringLiteral("stopped");
        if (uninstallRefused)
            parts << QStringLiteral("uninstall refused");
        if (uninstallFinished)
            parts << QStringLiteral("uninstall finished");
        if (!leftBehind.isEmpty())
            parts << QStringLiteral("left behind ") + leftBehind.join(QLatin1Char(' '));
        return parts.isEmpty() ? QStringLiteral("no end") : parts.join(QStringLiteral(", "));
    }
};

// The hold of a cell's step: the working thread waits there until the test has acted.
struct Gate
{
    QMutex mutex;
    QWaitCondition opened;
    bool reached = false;
    bool open = false;
    bool onMainThread = false;
    QString subject;
};

// A full disk, met at the cell's step: from then on every write and file creation fails.
struct Disk
{
    Fault fault;
    std::atomic<bool> armed{false};
    std::atomic<bool> full{false};
    std::atomic<int> refusals{0};
};

struct ChildResult
{
    bool ended = false;
    QProcess::ExitStatus status = QProcess::NormalExit;
    int exitCode = -1;
    QStringList lines;
};

QList<Kind> shardKinds;
bool shardLocksRefused = false;

} // namespace

class FailureTableTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyCellIsRunOrLeftOutWithAReason();
    void cell_data();
    void cell();

private:
    bool inShard(const Cell &cell) const;
    QString gamePath() const { return m_root->filePath(QStringLiteral("games/eu/game/")); }
    QString tempPath() const { return m_root->filePath(QStringLiteral("games/eu/update/")); }
    QString game() const { return QDir::cleanPath(gamePath()); }
    QString update() const { return QDir::cleanPath(tempPath()); }
    QString outside() const { return m_root->filePath(QStringLiteral("outside")); }
    QString regionFolder() const { return m_root->filePath(QStringLiteral("games/eu")); }

    void violation(const QString &what) { m_violations << what; }
    void makeHub();
    bool loadGamesAndRegions();
    void nextStart();
    void signInAgain();
    void watch(Run &run, bool uninstall);
    void unwatch(Run &run);
    bool ended(const Run &run, bool uninstall) const;
    bool waitForEnd(Run &run, bool uninstall);
    bool start(Kind kind, Run &run);
    bool loadToTheEnd(Kind kind);
    void setUp(Kind kind);
    void armHold(const Hold &hold);
    void armFullDisk(const Fault &fault, const Hold &after);
    void disarm();
    bool waitForHold(const Run &run, bool uninstall);
    void openGate();
    void swapForLink(const QString &path);
    void undoSwaps();
    void saveSettings();
    ChildResult runChild(const QStringList &arguments, bool otherUser);
    void secondLauncher(bool otherUser);
    QStringList childArguments(const QString &what) const;
    // The state checks: what is on disk, the mark, the record, what the hub offers.
    int buildOnDisk();
    QString differences();
    // `ended`: after a load the launcher was told had succeeded.
    void checkState(const Cell &cell, const QString &moment, bool ended);
    void checkNothingOutside();
    QString mainButton();
    // The notice the page shows for a failed run, by its own rules.
    QString failureNotice(const Run &run);
    // The run's files not put back all lie below the subfolder the cell replaced by a link.
    static bool hiddenBehindLink(const Cell &cell, const Run &run);
    void checkNotice(const Cell &cell, const Run &run);
    // A repair mark that stays is told at the next start as the launcher's end only when the
    // launcher ended during the work.
    void checkNoticeAtNextStart(const Cell &cell);
    void pressMainButton(const Cell &cell);
    void checkUpdates();

    GamesFixture::DemoBackend m_demo;
    std::unique_ptr<TinyGame> m_tiny;
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<ZivivodeManager> m_hub;
    QJSEngine m_page;
    std::shared_ptr<Gate> m_gate;
    std::shared_ptr<Disk> m_disk;
    QStringList m_swapped;
    QStringList m_violations;
    QStringList m_childLines;
    QString m_realSevenZip;
    QElapsedTimer m_clock;
};

bool FailureTableTest::inShard(const Cell &cell) const
{
    if (shardLocksRefused)
        return cell.failure == Failure::LockRefused;
    return cell.failure != Failure::LockRefused && shardKinds.contains(cell.kind);
}

void FailureTableTest::initTestCase()
{
    // One line per cell says what it met; the launcher's own lines would bury them.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\ndefault.info=true"));
    if (shardLocksRefused)
        QVERIFY2(ZivivodeTest::folderLocksRefused, "the file systems of this process still lock folders");
    m_demo.start();
    settings()->setCDNLink(m_demo.project->projectConfiguration().value(QStringLiteral("default_cdn")).toString());
    settings()->setP2pEnabled(false);
    m_tiny = std::make_unique<TinyGame>(m_demo.backend.get(), Project, Eu);
    m_tiny->install();
    m_realSevenZip = Vantel::SevenZipProgram::path();
    QVERIFY(!m_realSevenZip.isEmpty());

    QFile rules(QStringLiteral(GAME_PAGE_STATE_JS));
    QVERIFY(rules.open(QIODevice::ReadOnly));
    QString script = QString::fromUtf8(rules.readAll());
    script.remove(QRegularExpression(QStringLiteral("^\\.pragma[^\\n]*"), QRegularExpression::MultilineOption));
    const QJSValue loaded = m_page.evaluate(script, rules.fileName());
    QVERIFY2(!loaded.isError(), qPrintable(loaded.toString()));
    m_clock.start();
}

void FailureTableTest::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    m_violations.clear();
    m_childLines.clear();
    m_swapped.clear();
    settings()->setRegionCode(Project, Eu);
    settings()->setGamePath(Project, Eu, gamePath());
    settings()->setGameTempPath(Project, Eu, tempPath());
    settings()->setGameInstalled(Project, Eu, false);
    settings()->setGameRepairNeed(Project, Eu, 0);
    settings()->setCurrentGameId(GameId);
    settings()->setUserId(QStringLiteral("demo-user-1"));
    QVERIFY(QDir().mkpath(outside()));
    QVERIFY(ZivivodeTest::writeFile(outside() + QStringLiteral("/canary.txt"), "not the game's\n"));
    m_tiny->setLatest(TinyGame::OldBuild);
    m_tiny->setExtractor(QString());
    m_tiny->setPatchDamaged(false);
    makeHub();
}

void FailureTableTest::cleanup()
{
    disarm();
    Vantel::SevenZipProgram::setPath(QString());
    if (m_hub && m_hub->isLoadRunning()) {
        QSignalSpy stopped(m_hub->downloadController(), &DownloadController::stopped);
        m_hub->stopLoad();
        stopped.wait(ZivivodeTest::EventTimeout);
    }
    if (m_hub && !QTest::qWaitFor([this] { return !m_hub->uninstallController()->isBusy(); }, ZivivodeTest::EventTimeout))
        qWarning("A removal of game files did not end");
    m_hub.reset();
    undoSwaps();
    m_root.reset();
}

void FailureTableTest::makeHub()
{
    m_hub = std::make_unique<ZivivodeManager>();
    m_hub->requester()->authorized({{QStringLiteral("access_token"), QStringLiteral("bearer-of-the-test")}});
    m_hub->requester()->setTransferTimeout(ZivivodeTest::EventTimeout);
    m_hub->gamesController()->setUserAttributesFactory(
        [requester = m_hub->requester()](Game *game) { return new TestUserAttributes(requester, game); });
    QVERIFY2(loadGamesAndRegions(), qPrintable(m_violations.join(QStringLiteral("; "))));
    // The launcher that stays (the start-up's call): what a load that did not end left is put back.
    m_hub->beginGameFolderRecovery();
    if (!QTest::qWaitFor([this] { return !m_hub->gameFolderRecovering(); }, RunTimeout))
        violation(QStringLiteral("the start never finished putting the game folder back"));
}

bool FailureTableTest::loadGamesAndRegions()
{
    QSignalSpy loaded(m_hub.get(), &ZivivodeManager::loadGamesDataFinished);
    m_hub->updateGamesData();
    if (!loaded.wait(ZivivodeTest::EventTimeout) || !m_hub->gamesController()->currentGame()) {
        violation(QStringLiteral("the games list did not load"));
        return false;
    }
    // The game's regions: its stored one, Europe, becomes current.
    QSignalSpy regions(m_hub->regionsController(), &RegionsController::loadRegionsListFinished);
    m_hub->regionsController()->loadRegionsList(m_hub->gamesController()->allGamesModel()->rawList());
    if (!regions.wait(ZivivodeTest::EventTimeout) || m_hub->regionsController()->currentRegion().regionCode() != Eu) {
        violation(QStringLiteral("the game's region did not load"));
        return false;
    }
    m_hub->gamesController()->onRegionCodeChanged(Eu);
    m_hub->uninstallController()->onRegionCodeChanged(Eu);
    return true;
}

void FailureTableTest::nextStart()
{
    // The launcher started again reads the settings as the one that ended left them on the disk.
    m_hub.reset();
    settings()->settingsSync();
    makeHub();
    m_hub->reportUnrestoredFiles();
}

void FailureTableTest::signInAgain()
{
    settings()->setUserId(QStringLiteral("demo-user-1"));
    settings()->setCurrentGameId(GameId);
    m_hub->requester()->authorized({{QStringLiteral("access_token"), QStringLiteral("bearer-of-the-test")}});
    loadGamesAndRegions();
}

void FailureTableTest::watch(Run &run, bool uninstall)
{
    ZivivodeManager *hub = m_hub.get();
    if (uninstall) {
        UninstallController *uninstaller = hub->uninstallController();
        run.connections << connect(uninstaller, &UninstallController::uninstallFinished, this,
                                   [&run] { run.uninstallFinished = true; });
        run.connections << connect(uninstaller, &UninstallController::uninstallLeftBehind, this,
                                   [&run](const QStringList &folders) { run.leftBehind = folders; });
        run.connections << connect(uninstaller, &UninstallController::uninstallRefused, this,
                                   [&run] { run.uninstallRefused = true; });
        return;
    }
    run.connections << connect(hub, &ZivivodeManager::loadingFinished, this, [&run] { run.succeeded = true; });
    run.connections << connect(hub, &ZivivodeManager::loadingFailed, this,
                               [&run](const QString &message, bool checkInternet, int need, bool repair,
                                      bool installerRefused, const QStringList &notRestored, int cause) {
                                   run.failed = true;
                                   run.notRestored = notRestored;
                                   run.message = message;
                                   run.checkInternet = checkInternet;
                                   run.repair = repair;
                                   run.installerRefused = installerRefused;
                                   run.repairNeed = need;
                                   run.repairCause = cause;
                               });
    run.connections << connect(hub->downloadController(), &DownloadController::error, this,
                               [&run](const QString &, const QString &type) {
                                   if (run.errorType.isEmpty())
                                       run.errorType = type;
                               });
    run.connections << connect(hub->downloadController(), &DownloadController::stopped, this,
                               [&run] { run.stopped = true; });
    // The player agrees to the installers.
    run.connections << connect(hub->downloadController(), &DownloadController::installActionsStarted, hub,
                               &ZivivodeManager::resumeLoad, Qt::QueuedConnection);
}

void FailureTableTest::unwatch(Run &run)
{
    for (const QMetaObject::Connection &connection : qAsConst(run.connections))
        disconnect(connection);
    run.connections.clear();
}

bool FailureTableTest::ended(const Run &run, bool uninstall) const
{
    if (!m_hub)
        return true;
    if (m_hub->uninstallController()->isBusy())
        return false;
    if (uninstall)
        return run.uninstallFinished || run.uninstallRefused;
    // A load that could not put the folder back hands it to the hub, which tries once more.
    return (run.succeeded || run.failed || run.stopped) && !m_hub->isLoadRunning()
        && !m_hub->downloadController()->isWaitingForEngine() && !m_hub->gameFolderRecovering();
}

bool FailureTableTest::waitForEnd(Run &run, bool uninstall)
{
    const bool done = QTest::qWaitFor([&] { return ended(run, uninstall); }, RunTimeout);
    unwatch(run);
    if (!done)
        violation(QStringLiteral("the run did not end: ") + run.summary());
    return done;
}

bool FailureTableTest::start(Kind kind, Run &run)
{
    watch(run, kind == Kind::Uninstall);
    m_hub->setCanStartLoad(true);
    switch (kind) {
    case Kind::FirstInstall:
        // The install window gives the library folder the player chose.
        m_hub->setGamePaths(m_root->filePath(QStringLiteral("games")));
        m_hub->setActionType(ZivivodeManager::INSTALLING);
        m_hub->startLoad(false);
        break;
    case Kind::PatchUpdate:
    case Kind::WholeGameFallback:
        m_hub->setActionType(ZivivodeManager::UPDATING);
        m_hub->startLoad(false);
        break;
    case Kind::Repair:
        m_hub->setActionType(ZivivodeManager::REPAIRING);
        m_hub->startLoad(true);
        break;
    case Kind::Uninstall:
        // As the page does: with the region's update folder.
        m_hub->stopLoad();
        if (!m_hub->uninstallController()->startUninstalAsync(true))
            run.uninstallRefused = true;
        break;
    }
    return true;
}

bool FailureTableTest::loadToTheEnd(Kind kind)
{
    Run run;
    start(kind, run);
    if (!waitForEnd(run, kind == Kind::Uninstall))
        return false;
    if (!run.succeeded && !run.uninstallFinished) {
        violation(QStringLiteral("%1 did not succeed: %2").arg(nameOf(kind), run.summary()));
        return false;
    }
    return true;
}

void FailureTableTest::setUp(Kind kind)
{
    const int before = buildBefore(kind);
    if (before == 0) {
        m_tiny->setLatest(TinyGame::NewBuild);
        return;
    }
    m_tiny->setLatest(before);
    QVERIFY2(loadToTheEnd(Kind::FirstInstall), qPrintable(m_violations.join(QStringLiteral("; "))));
    QCOMPARE(buildOnDisk(), before);
    m_tiny->setLatest(TinyGame::NewBuild);
    if (kind == Kind::WholeGameFallback)
        m_tiny->setPatchDamaged(true);
    if (kind == Kind::Repair) {
        // What the player repairs: a file of the game damaged, and the launcher's word that the game
        // must be repaired (as after a load that could not put it back).
        QVERIFY(ZivivodeTest::writeFile(gamePath() + QStringLiteral("data/world.pak"), "damaged"));
        m_hub->setRepairNeed(Project, Eu, ZivivodeManager::RepairRequired);
    }
}

void FailureTableTest::armHold(const Hold &hold)
{
    m_gate = std::make_shared<Gate>();
    const std::shared_ptr<Gate> gate = m_gate;
    const std::shared_ptr<Disk> disk = m_disk;
    FaultPoints::setHoldHandler([gate, hold, disk](const QString &point, const QString &subject) {
        if (disk && disk->fault.after.point && point == QLatin1String(disk->fault.after.point)
            && disk->fault.after.matches(subject))
            disk->armed = true;
        if (!hold.point || point != QLatin1String(hold.point) || !hold.matches(subject))
            return;
        QMutexLocker lock(&gate->mutex);
        if (gate->reached)
            return;
        gate->reached = true;
        gate->subject = subject;
        if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
            // The test acts once this call has returned.
            gate->onMainThread = true;
            return;
        }
        QDeadlineTimer deadline(RunTimeout);
        while (!gate->open && !deadline.hasExpired())
            gate->opened.wait(&gate->mutex, deadline);
    });
}

void FailureTableTest::armFullDisk(const Fault &fault, const Hold &after)
{
    m_disk = std::make_shared<Disk>();
    m_disk->fault = fault;
    m_disk->fault.after = after;
    m_disk->armed = after.point == nullptr;
    const std::shared_ptr<Disk> disk = m_disk;
    FaultPoints::setFaultHandler([disk](FaultPoints::Operation operation, const QString &path) {
        const bool takesSpace = operation == FaultPoints::Operation::Write || operation == FaultPoints::Operation::Open;
        if (disk->full && takesSpace) {
            ++disk->refusals;
            return ENOSPC;
        }
        if (!disk->armed || !disk->fault.matches || operation != disk->fault.operation || !disk->fault.matches(path))
            return 0;
        disk->full = true;
        ++disk->refusals;
        return ENOSPC;
    });
    if (!fault.consoleFile.isEmpty()) {
        // The console program meets the full disk at that file.
        const QString wrapper = m_root->filePath(QStringLiteral("tools/7za"));
        QVERIFY(ZivivodeTest::writeFile(wrapper, QStringLiteral("#!/bin/sh\nZIVIVODE_FULL_DISK_AT='%1' LD_PRELOAD='%2' exec '%3' \"$@\"\n")
                                                     .arg(fault.consoleFile, QStringLiteral(FULL_DISK_SHIM), m_realSevenZip)
                                                     .toUtf8()));
        QVERIFY(QFile::setPermissions(wrapper, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        Vantel::SevenZipProgram::setPath(wrapper);
    }
}

void FailureTableTest::disarm()
{
    openGate();
    FaultPoints::setHoldHandler({});
    FaultPoints::setFaultHandler({});
    Vantel::SevenZipProgram::setPath(QString());
    m_disk.reset();
}

bool FailureTableTest::waitForHold(const Run &run, bool uninstall)
{
    const std::shared_ptr<Gate> gate = m_gate;
    const bool held = QTest::qWaitFor(
        [&] {
            QMutexLocker lock(&gate->mutex);
            return gate->reached || ended(run, uninstall);
        },
        RunTimeout);
    QMutexLocker lock(&gate->mutex);
    if (!held || !gate->reached) {
        violation(QStringLiteral("the run never came to the step's hold: ") + run.summary());
        return false;
    }
    return true;
}

void FailureTableTest::openGate()
{
    if (!m_gate)
        return;
    QMutexLocker lock(&m_gate->mutex);
    m_gate->open = true;
    m_gate->opened.wakeAll();
}

void FailureTableTest::swapForLink(const QString &path)
{
    // The folder moves aside (when it is there) and a link to another folder takes its name.
    if (present(path) && !QDir().rename(path, path + QStringLiteral(".moved"))) {
        violation(QStringLiteral("the test could not move ") + path);
        return;
    }
    if (!QFile::link(outside(), path)) {
        violation(QStringLiteral("the test could not make the link ") + path);
        return;
    }
    m_swapped << path;
}

void FailureTableTest::undoSwaps()
{
    while (!m_swapped.isEmpty()) {
        const QString path = m_swapped.takeLast();
        if (isLink(path))
            QFile::remove(path);
        const QString moved = path + QStringLiteral(".moved");
        if (!present(moved))
            continue;
        if (!present(path))
            QDir().rename(moved, path);
        else
            QDir(moved).removeRecursively(); // the launcher made the folder anew meanwhile
    }
}

QStringList FailureTableTest::childArguments(const QString &what) const
{
    return {what, gamePath(), tempPath(), QString::number(Project), Eu,
            QStringLiteral("127.0.0.1:%1").arg(m_demo.backend->port())};
}

void FailureTableTest::saveSettings()
{
    // On disk, as another process reads them.
    if (!QTest::qWaitFor([] { return !settings()->hasPendingChanges(); }, ZivivodeTest::EventTimeout))
        violation(QStringLiteral("the settings were not saved"));
}

ChildResult FailureTableTest::runChild(const QStringList &arguments, bool otherUser)
{
    ChildResult result;
    QProcess child;
    // Another user: a home and a runtime folder of their own.
    QProcessEnvironment environment = otherUser ? ZivivodeTest::anotherHome(m_root->filePath(QStringLiteral("other-user")))
                                                : QProcessEnvironment::systemEnvironment();
    if (!otherUser) {
        // The same launcher: its settings, the install steps' key among them.
        environment.insert(QStringLiteral("TABLECHILD_SETTINGS_OF"), QCoreApplication::applicationName());
    }
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationDirPath() + QStringLiteral("/tablechild"), arguments);
    if (!child.waitForStarted(ZivivodeTest::EventTimeout)) {
        violation(QStringLiteral("the child launcher did not start"));
        return result;
    }
    result.ended = QTest::qWaitFor([&child] { return child.state() == QProcess::NotRunning; }, RunTimeout);
    if (!result.ended) {
        child.kill();
        child.waitForFinished();
        violation(QStringLiteral("the child launcher did not end"));
    }
    result.status = child.exitStatus();
    result.exitCode = child.exitCode();
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        if (!line.isEmpty())
            result.lines << QString::fromUtf8(line);
    }
    m_childLines << result.lines;
    return result;
}

void FailureTableTest::secondLauncher(bool otherUser)
{
    saveSettings();
    const ChildResult second = runChild(childArguments(QStringLiteral("second")), otherUser);
    const QString who = otherUser ? QStringLiteral("another user's launcher") : QStringLiteral("a second launcher");
    if (!second.lines.contains(QStringLiteral("uninstall refused")))
        violation(who + QStringLiteral(" was not kept from uninstalling: ") + second.lines.join(QStringLiteral(" | ")));
    if (!second.lines.contains(QStringLiteral("error GameFolderBusy")))
        violation(who + QStringLiteral(" was not kept from repairing: ") + second.lines.join(QStringLiteral(" | ")));
}

static QMap<QString, QByteArray> staleFiles()
{
    // What build 1 has and build 2 no longer brings: a load of the whole game over build 1 writes
    // build 2's files and never removes others (DemoEngine's checks count listed files likewise).
    QMap<QString, QByteArray> stale = TinyGame::files(TinyGame::OldBuild);
    for (const QString &path : TinyGame::files(TinyGame::NewBuild).keys())
        stale.remove(path);
    return stale;
}

QString FailureTableTest::differences()
{
    // How the game folder differs from build 2.
    const QMap<QString, QByteArray> files = gameFiles(game());
    const QMap<QString, QByteArray> wanted = TinyGame::files(TinyGame::NewBuild);
    QStringList lines;
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
        if (!files.contains(it.key()))
            lines << it.key() + QStringLiteral(" missing");
        else if (files.value(it.key()) != it.value())
            lines << it.key() + QStringLiteral(" differs");
    }
    for (const QString &path : files.keys()) {
        if (!wanted.contains(path))
            lines << path + QStringLiteral(" extra");
    }
    return lines.join(QStringLiteral(", "));
}

int FailureTableTest::buildOnDisk()
{
    QMap<QString, QByteArray> files = gameFiles(game());
    if (files.isEmpty())
        return 0;
    if (files == TinyGame::files(TinyGame::OldBuild))
        return TinyGame::OldBuild;
    // Build 2: each of its files as it has it; beside them at most stale files of build 1, untouched.
    const QMap<QString, QByteArray> stale = staleFiles();
    for (auto it = stale.cbegin(); it != stale.cend(); ++it) {
        if (files.value(it.key()) == it.value())
            files.remove(it.key());
    }
    return files == TinyGame::files(TinyGame::NewBuild) ? TinyGame::NewBuild : -1;
}

void FailureTableTest::checkState(const Cell &cell, const QString &moment, bool ended)
{
    const int build = buildOnDisk();
    const bool marked = VantelSDK::UpdateJournal::repairRequired(game());
    const bool installed = settings()->gameInstalled(Project, Eu);
    const int need = m_hub->repairNeedOf(Project, Eu);
    const QString at = moment + QStringLiteral(": ");
    const QByteArray version = ZivivodeTest::readFile(gamePath() + QStringLiteral(".version"));
    if (!installed) {
        // Nothing the launcher counts as the game: only a first install or an uninstallation ends
        // so, and what it left must not block the next INSTALL (the main button shows).
        if (cell.kind != Kind::FirstInstall && cell.kind != Kind::Uninstall)
            violation(at + QStringLiteral("the game is no longer installed for the launcher (build %1 on the disk)").arg(build));
        return;
    }
    if (build == 0) {
        violation(at + QStringLiteral("installed for the launcher, but no game on the disk"));
        return;
    }
    if (build < 0) {
        // Neither build: only where the kind writes the whole game, or takes it away, and then the
        // game must be repaired before it is played.
        // A patch's changes are put back, unless the player put a link where they were: nothing is
        // written through a link, and what could not go back is named.
        const bool mayBeBroken = cell.kind == Kind::WholeGameFallback || cell.kind == Kind::Repair
            || cell.kind == Kind::Uninstall || cell.failure == Failure::SubfolderLink
            || cell.failure == Failure::GameFolderLink;
        if (!mayBeBroken)
            violation(at + QStringLiteral("neither build on the disk (%1)").arg(QStringList(gameFiles(game()).keys()).join(QLatin1Char(' '))));
        if (need != ZivivodeManager::RepairRequired)
            violation(at + QStringLiteral("a broken game offered as playable"));
        return;
    }
    // The record lists the build's files as written, and stale files of build 1 only as they are.
    QStringList expected = TinyGame::files(build).keys();
    QStringList recorded = EngineTest::recordedFiles(game());
    if (build == TinyGame::NewBuild) {
        for (const QString &stale : staleFiles().keys()) {
            if (present(gamePath() + stale))
                expected << stale;
        }
    }
    expected.sort();
    const bool recordWhole = recorded == expected;
    const bool versionRight = version == "&game=" + QByteArray::number(build);
    // A transaction that did not end keeps its mark, and the launcher that was not told of its end
    // its repair need: only one whose version step is done, or a success, leaves the game known to
    // be whole.
    const bool known = recordWhole && versionRight && (ended || cell.step == Step::Record);
    // A game the launcher asks to repair (it could not put back what it changed, or a whole-game
    // write did not end) may hold any version file and record: the repair makes them true.
    const bool doubted = marked || need == ZivivodeManager::RepairRequired;
    if (!doubted && !versionRight)
        violation(at + QStringLiteral("build %1 whole, with the version file \"%2\"").arg(build).arg(QString::fromUtf8(version)));
    if (!doubted && !recordWhole)
        violation(at + QStringLiteral("the record lists [%1]").arg(recorded.join(QLatin1Char(' '))));
    if (marked && known)
        violation(at + QStringLiteral("a repair mark on build %1, whole").arg(build));
    if (need == ZivivodeManager::RepairRequired && known && ended && !marked)
        violation(at + QStringLiteral("the launcher asks for a repair of build %1, whole").arg(build));
    if (!doubted && VantelSDK::UpdateJournal::exists(game()))
        violation(at + QStringLiteral("a journal left in a whole game"));
    // What stays for the next try never blocks it: no temporary record of an ended transaction.
    const QStringList leftovers = QDir(game()).entryList({QLatin1String(Vantel::InstallRecord::FileName) + QStringLiteral(".*"),
                                                         QLatin1String(Vantel::InstallSteps::FileName) + QStringLiteral(".*")},
                                                        QDir::Files | QDir::Hidden);
    if (!leftovers.isEmpty())
        violation(at + QStringLiteral("temporary files left: ") + leftovers.join(QLatin1Char(' ')));
}

void FailureTableTest::checkNothingOutside()
{
    const QMap<QString, QByteArray> outsideFiles = ZivivodeTest::treeOf(outside());
    if (outsideFiles.keys() != QStringList{QStringLiteral("canary.txt")})
        violation(QStringLiteral("written outside the game folders: ") + QStringList(outsideFiles.keys()).join(QLatin1Char(' ')));
    if (!present(outside() + QStringLiteral("/canary.txt")))
        violation(QStringLiteral("a file outside the game folders was removed"));
    QStringList entries = QDir(regionFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    entries.removeAll(QStringLiteral("game"));
    entries.removeAll(QStringLiteral("update"));
    if (!entries.isEmpty())
        violation(QStringLiteral("left beside the game folder: ") + entries.join(QLatin1Char(' ')));
}

void FailureTableTest::checkUpdates()
{
    if (!settings()->gameInstalled(Project, Eu))
        return;
    QSignalSpy finished(m_hub.get(), &ZivivodeManager::checkUpdatesFinished);
    QSignalSpy failed(m_hub.get(), &ZivivodeManager::checkUpdatesFailed);
    m_hub->checkUpdates();
    if (!QTest::qWaitFor([&] { return !finished.isEmpty() || !failed.isEmpty(); }, ZivivodeTest::EventTimeout))
        violation(QStringLiteral("the update check did not end"));
}

QString FailureTableTest::mainButton()
{
    // What the page offers, by its own rules, once nothing runs.
    if (!QTest::qWaitFor([this] { return !m_hub->actionInProgress() && !m_hub->gameFolderRecovering(); },
                         ZivivodeTest::EventTimeout))
        violation(QStringLiteral("the page stays busy"));
    Game *current = m_hub->gamesController()->currentGame();
    QJSValue facts = m_page.newObject();
    facts.setProperty(QStringLiteral("isWebGame"), false);
    facts.setProperty(QStringLiteral("isPlayInSteam"), false);
    facts.setProperty(QStringLiteral("owned"), true);
    facts.setProperty(QStringLiteral("installed"), m_hub->gamesController()->gameInstalled());
    facts.setProperty(QStringLiteral("maintenance"), false);
    facts.setProperty(QStringLiteral("serverAnswerFile"), false);
    facts.setProperty(QStringLiteral("actionInProgress"), m_hub->actionInProgress() || m_hub->gameFolderRecovering());
    facts.setProperty(QStringLiteral("hasUpdates"),
                      m_hub->gamesController()->gameInstalled() && m_hub->hasUpdates(GameId, Eu));
    facts.setProperty(QStringLiteral("autoupdate"), false);
    facts.setProperty(QStringLiteral("notEnoughSpaceCanceled"), false);
    facts.setProperty(QStringLiteral("canSkipUpdate"), current && current->canSkipUpdate());
    facts.setProperty(QStringLiteral("dontCheckUpdates"), true);
    facts.setProperty(QStringLiteral("repairNeed"), m_hub->repairNeed());
    facts.setProperty(QStringLiteral("initial"), false);
    const QJSValue result = m_page.globalObject().property(QStringLiteral("derive")).call({facts});
    return result.property(QStringLiteral("state")).toString();
}

QString FailureTableTest::failureNotice(const Run &run)
{
    QJSValue facts = m_page.newObject();
    facts.setProperty(QStringLiteral("repairCause"), run.repairCause);
    facts.setProperty(QStringLiteral("checkInternet"), run.checkInternet);
    facts.setProperty(QStringLiteral("repair"), run.repair);
    facts.setProperty(QStringLiteral("update"), m_hub->lastLoadUpdate());
    facts.setProperty(QStringLiteral("installed"), m_hub->gamesController()->gameInstalled());
    facts.setProperty(QStringLiteral("refused"), m_hub->lastLoadRefused());
    facts.setProperty(QStringLiteral("refusalFinal"), m_hub->lastLoadRefusalFinal());
    facts.setProperty(QStringLiteral("installerRefused"), run.installerRefused);
    facts.setProperty(QStringLiteral("repairNeed"), run.repairNeed);
    facts.setProperty(QStringLiteral("state"), mainButton());
    return m_page.globalObject().property(QStringLiteral("failureNotice")).call({facts}).toString();
}

bool FailureTableTest::hiddenBehindLink(const Cell &cell, const Run &run)
{
    // What the patch kept below a subfolder that a link replaced cannot go back, and the launcher,
    // which reads nothing through the link, cannot tell whether the patch had changed it yet (that
    // depends on which of its rules met the link first): a repair is the safe answer then.
    if (cell.failure != Failure::SubfolderLink || run.repairCause != ZivivodeManager::FilesNotPutBack
        || run.notRestored.isEmpty())
        return false;
    for (const QString &file : run.notRestored) {
        if (!file.startsWith(QLatin1String("data/")))
            return false;
    }
    return true;
}

void FailureTableTest::checkNotice(const Cell &cell, const Run &run)
{
    if (!run.failed)
        return;
    const QString notice = failureNotice(run);
    const int build = buildOnDisk();
    const bool marked = VantelSDK::UpdateJournal::repairRequired(game());
    // The notices that tell the player the installed game stays as it was.
    static const QStringList asItWas{QStringLiteral("updateUnreachedPlayable"), QStringLiteral("updateUnreached"),
                                     QStringLiteral("installerRefusedRepair"), QStringLiteral("installerRefusedOptions"),
                                     QStringLiteral("updateFailedPlayable"), QStringLiteral("updateFailedTryAgain"),
                                     QStringLiteral("updateFailed")};
    if (cell.kind == Kind::FirstInstall) {
        if (!notice.startsWith(QLatin1String("install")))
            violation(QStringLiteral("a first install that failed is told as \"%1\"").arg(notice));
    } else if (build == TinyGame::OldBuild && !marked && notice == QLatin1String("repairCause")
               && !hiddenBehindLink(cell, run)) {
        violation(QStringLiteral("the game as it was is told as unplayable: ") + run.message);
    } else if ((build < 0 || marked) && asItWas.contains(notice)) {
        violation(QStringLiteral("a game that is neither build is told as it was (\"%1\")").arg(notice));
    }
    // A full disk is named: the notice carries the load's own text, never "could not reach the server".
    if (cell.failure == Failure::FullDisk && notice.contains(QLatin1String("Unreached")))
        violation(QStringLiteral("a full disk is told as an unreached server (\"%1\")").arg(notice));
}

void FailureTableTest::checkNoticeAtNextStart(const Cell &cell)
{
    // A first install that did not end is no installed game: its next INSTALL goes on, untold.
    if (!VantelSDK::UpdateJournal::repairRequired(game()) || !settings()->gameInstalled(Project, Eu))
        return;
    saveSettings();
    m_hub.reset();
    settings()->settingsSync();
    makeHub();
    QSignalSpy told(m_hub.get(), &ZivivodeManager::loadingFailed);
    m_hub->reportUnrestoredFiles();
    bool launcherEnded = false;
    for (const QList<QVariant> &notice : qAsConst(told))
        launcherEnded = launcherEnded || notice.at(0).toString().startsWith(QLatin1String("The launcher ended"));
    const bool endedDuringWork = cell.failure == Failure::Kill || cell.failure == Failure::Quit;
    if (launcherEnded != endedDuringWork)
        violation(endedDuringWork ? QStringLiteral("the next start does not tell that the launcher ended during the work")
                                  : QStringLiteral("the next start tells the failure as the launcher's end"));
}

void FailureTableTest::pressMainButton(const Cell &cell)
{
    checkUpdates();
    const QString state = mainButton();
    Kind action;
    if (state == QLatin1String("preinstall")) {
        action = Kind::FirstInstall; // through the install window, with the library folder as before
    } else if (state == QLatin1String("update")) {
        action = Kind::PatchUpdate;
    } else if (state == QLatin1String("repair")) {
        action = Kind::Repair;
    } else if (state == QLatin1String("play")) {
        // PLAY: the game runs, and it is the build it should be.
        QSignalSpy active(m_hub.get(), &ZivivodeManager::GameProcessIsActiveChanged);
        QSignalSpy refused(m_hub.get(), &ZivivodeManager::foundGameClientFileFailed);
        m_hub->startGame();
        if (!QTest::qWaitFor([&] { return active.size() >= 2 || !refused.isEmpty(); }, ZivivodeTest::EventTimeout)
            || !refused.isEmpty())
            violation(QStringLiteral("PLAY did not run the game"));
        if (buildOnDisk() != TinyGame::NewBuild)
            violation(QStringLiteral("PLAY is offered, but the game is build %1").arg(buildOnDisk()));
        return;
    } else {
        violation(QStringLiteral("the page offers no button that works: state \"%1\"").arg(state));
        return;
    }
    // The service's documents as they ship: both unpack stages in turn.
    m_tiny->setExtractor(QString());
    m_tiny->setPatchDamaged(false);
    Run run;
    start(action, run);
    if (!waitForEnd(run, false))
        return;
    if (!run.succeeded) {
        violation(QStringLiteral("the page's %1 failed: %2").arg(state, run.summary()));
        return;
    }
    checkState(cell, QStringLiteral("after the page's ") + state, true);
    if (buildOnDisk() != TinyGame::NewBuild)
        violation(QStringLiteral("the page's %1 brought build %2: %3").arg(state).arg(buildOnDisk()).arg(differences()));
    checkUpdates();
    const QString after = mainButton();
    if (after != QLatin1String("play"))
        violation(QStringLiteral("after the page's %1 the page offers \"%2\"").arg(state, after));
}

void FailureTableTest::everyCellIsRunOrLeftOutWithAReason()
{
    // Every cell belongs to one test program: the one of its kind, or that of a refused lock.
    int run = 0;
    int leftOut = 0;
    for (const Cell &cell : allCells()) {
        if (!inShard(cell))
            continue;
        if (reasonLeftOut(cell).isEmpty())
            ++run;
        else
            ++leftOut;
    }
    QVERIFY(run > 0);
    qInfo().noquote() << QStringLiteral("%1 cells run here, %2 left out with their reasons:").arg(run).arg(leftOut);
    QString last;
    for (const Cell &cell : allCells()) {
        if (!inShard(cell) || reasonLeftOut(cell).isEmpty())
            continue;
        const QString line = nameOf(cell.kind) + QStringLiteral(", ") + nameOf(cell.step) + QStringLiteral(" - ")
            + reasonLeftOut(cell);
        if (line == last) // the same for each failure of the step
            continue;
        // A reason that is the step's, or the failure's.
        const bool forEveryFailure = QStringList(reasonLeftOut(Cell{cell.kind, cell.step, Failure::Quit})) == QStringList(reasonLeftOut(cell));
        qInfo().noquote() << "  " << (forEveryFailure ? line : cell.name() + QStringLiteral(" - ") + reasonLeftOut(cell));
        last = line;
    }
}

void FailureTableTest::cell_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("failure");
    for (const Cell &cell : allCells()) {
        if (inShard(cell) && reasonLeftOut(cell).isEmpty())
            QTest::newRow(qPrintable(cell.name())) << int(cell.kind) << int(cell.step) << int(cell.failure);
    }
}

void FailureTableTest::cell()
{
    QFETCH(int, kind);
    QFETCH(int, step);
    QFETCH(int, failure);
    const Cell cell{Kind(kind), Step(step), Failure(failure)};
    const qint64 startedAt = m_clock.elapsed();
    setUp(cell.kind);
    if (QTest::currentTestFailed())
        return;
    m_tiny->setExtractor(extractorFor(cell.step));
    const bool uninstall = cell.kind == Kind::Uninstall;
    const Hold hold = holdFor(cell.kind, cell.step);
    Run run;

    if (cell.failure == Failure::Kill || cell.failure == Failure::Quit) {
        // A launcher of its own, ended at the step; then the launcher starts again.
        saveSettings();
        const QString what = cell.kind == Kind::FirstInstall ? QStringLiteral("install")
            : cell.kind == Kind::Repair                      ? QStringLiteral("repair")
            : uninstall                                      ? QStringLiteral("uninstall")
                                                             : QStringLiteral("update");
        const bool kill = cell.failure == Failure::Kill;
        const ChildResult child = runChild(childArguments(what) << keyOf(cell.kind) << keyOf(cell.step)
                                                                << (kill ? QStringLiteral("kill") : QStringLiteral("quit")),
                                           false);
        if (!child.lines.contains(QStringLiteral("held")))
            violation(QStringLiteral("the launcher never came to the step's hold: ") + child.lines.join(QStringLiteral(" | ")));
        if (kill && child.status != QProcess::CrashExit)
            violation(QStringLiteral("the launcher was not killed"));
        if (!kill && (child.status != QProcess::NormalExit || child.exitCode != 0))
            violation(QStringLiteral("the launcher asked to end did not end as it should (%1)").arg(child.exitCode));
        for (const QString &line : child.lines) {
            if (!kill && (line.startsWith(QLatin1String("error")) || line == QLatin1String("success")))
                violation(QStringLiteral("the launcher that ended reported: ") + line);
        }
        nextStart();
    } else {
        if (cell.failure == Failure::FullDisk) {
            const Fault fault = faultFor(cell.kind, cell.step);
            armFullDisk(fault, fault.after);
            armHold(Hold{}); // arms the full disk where it waits for a step
        } else {
            armHold(hold);
        }
        start(cell.kind, run);
        if (cell.failure != Failure::FullDisk && waitForHold(run, uninstall)) {
            switch (cell.failure) {
            case Failure::LogOut:
                m_hub->logOut();
                break;
            case Failure::LockRefused:
                secondLauncher(false);
                secondLauncher(true);
                break;
            case Failure::SecondLauncher:
                secondLauncher(false);
                break;
            case Failure::SecondLauncherOtherUser:
                secondLauncher(true);
                break;
            case Failure::GameFolderLink:
                swapForLink(game());
                break;
            case Failure::SubfolderLink:
                swapForLink(gamePath() + QStringLiteral("data"));
                break;
            case Failure::UpdateFolderLink:
                swapForLink(update());
                break;
            default:
                break;
            }
        }
        openGate();
        waitForEnd(run, uninstall);
        const int refusals = m_disk ? int(m_disk->refusals) : 0;
        disarm();
        // A success is told of the game at its folder's path, as the player finds it. At the record
        // and version step the last check is past: the game in the folder the launcher held counts.
        if (run.succeeded && cell.step != Step::Record && buildOnDisk() != TinyGame::NewBuild)
            violation(QStringLiteral("a success that is not: build %1 at the game's path").arg(buildOnDisk()));
        if (run.uninstallFinished && run.leftBehind.isEmpty() && buildOnDisk() != 0)
            violation(QStringLiteral("an uninstallation that ended with the game still there"));
        undoSwaps();

        // What the run reported.
        if (run.message.contains(QLatin1String("The launcher ended")))
            violation(QStringLiteral("told as the launcher's end, which it was not: ") + run.message);
        switch (cell.failure) {
        case Failure::FullDisk: {
            const QString consoleFile = faultFor(cell.kind, cell.step).consoleFile;
            if (refusals == 0 && consoleFile.isEmpty())
                violation(QStringLiteral("the full disk was never met"));
            if (!run.failed || run.errorType != QLatin1String(DiskFullType))
                violation(QStringLiteral("a full disk ended as: ") + run.summary());
            // The console program names no file: the launcher finds the one it could not write.
            else if (!consoleFile.isEmpty() && !run.message.contains(consoleFile))
                violation(QStringLiteral("a full disk met by the console is told without its file: ") + run.message);
            break;
        }
        case Failure::LogOut:
            if (!run.errorType.isEmpty())
                violation(QStringLiteral("a log-out ended as: ") + run.summary());
            signInAgain();
            break;
        case Failure::LockRefused:
        case Failure::SecondLauncher:
        case Failure::SecondLauncherOtherUser:
            if (!run.succeeded && !run.uninstallFinished)
                violation(QStringLiteral("the launcher that held the game did not end its work: ") + run.summary());
            break;
        case Failure::GameFolderLink:
            if (!uninstall && cell.step != Step::Record
                && (!run.failed || run.errorType != QLatin1String("GameFolderMoved")))
                violation(QStringLiteral("a game folder swapped for a link ended as: ") + run.summary());
            break;
        case Failure::SubfolderLink:
        case Failure::UpdateFolderLink:
            // Refused, the message names the link (or the folder it replaced).
            if (run.failed && run.errorType != QLatin1String("ExtractRefused")
                && run.errorType != QLatin1String("GameFolderMoved"))
                violation(QStringLiteral("a folder swapped for a link ended as: ") + run.summary());
            break;
        default:
            break;
        }
        if (run.succeeded && cell.step == Step::Record && buildOnDisk() != TinyGame::NewBuild)
            violation(QStringLiteral("a success that is not: build %1 on the disk").arg(buildOnDisk()));
    }
    checkNothingOutside();
    checkState(cell, QStringLiteral("after the failure"), run.succeeded);
    checkNotice(cell, run);
    checkNoticeAtNextStart(cell);
    const QString result = QStringLiteral("%1 -> %2 | on disk: build %3%4, button: %5%6")
                               .arg(cell.name(), run.summary())
                               .arg(buildOnDisk())
                               .arg(VantelSDK::UpdateJournal::repairRequired(game()) ? QStringLiteral(" (marked)") : QString(),
                                    mainButton(),
                                    m_childLines.isEmpty() ? QString() : QStringLiteral(" | child: ") + m_childLines.join(QStringLiteral(" / ")));
    pressMainButton(cell);
    checkNothingOutside();
    qInfo().noquote() << QStringLiteral("[%1 ms]").arg(m_clock.elapsed() - startedAt) << result;

    QVERIFY2(m_violations.isEmpty(), qPrintable(m_violations.join(QStringLiteral("; "))));
}

namespace FailureTable {

int runShard(const QList<Kind> &kinds, bool locksRefused, int argc, char **argv)
{
    shardKinds = kinds;
    shardLocksRefused = locksRefused;
    if (locksRefused)
        return ZivivodeTest::execWithFolderLocksRefused<FailureTableTest, QApplication>(argc, argv);
    QApplication application(argc, argv);
    FailureTableTest test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace FailureTable

#include "failuretabletest.moc"
