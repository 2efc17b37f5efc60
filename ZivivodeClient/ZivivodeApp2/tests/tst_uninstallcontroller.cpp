// Uninstalling: state sequences, progress, refused folders, links, one operation at a time.

#include "uninstall/treeremover.h"
#include "uninstall/uninstallcontroller.h"

#include "folderlockholder.h"
#include "logcapture.h"
#include "testutils.h"

#include "core/vapplication.h"
#include "settings/sdksettings.h"

#include <QCoreApplication>
#include <QProcess>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>

using States = UninstallController::States;
Q_DECLARE_METATYPE(QList<UninstallController::States>)

namespace {

constexpr qlonglong Project = 42;
const QString Region = QStringLiteral("eu");

VantelSDK::SDKSettings *settings()
{
    return VantelSDK::VApplication::instance().settingsManager();
}

// `count` files of a few bytes in `folder`.
bool fill(const QString &folder, int count, const QString &prefix = QStringLiteral("file"))
{
    if (!QDir().mkpath(folder))
        return false;
    for (int i = 0; i < count; ++i) {
        QFile file(QStringLiteral("%1/%2%3.bin").arg(folder, prefix).arg(i, 4, 10, QLatin1Char('0')));
        if (!file.open(QIODevice::WriteOnly) || file.write("data", 4) != 4)
            return false;
    }
    return true;
}

// Small file systems mounted for a test, unmounted (the last first) when it ends.
class Mounts
{
public:
    ~Mounts()
    {
        for (auto it = m_points.crbegin(); it != m_points.crend(); ++it)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), *it});
    }
    bool mount(const QString &point)
    {
        QProcess mount;
        mount.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                              QStringLiteral("size=4m"), QStringLiteral("tmpfs"), point});
        if (!mount.waitForFinished(-1) || mount.exitStatus() != QProcess::NormalExit || mount.exitCode() != 0)
            return false;
        m_points << point;
        return true;
    }

private:
    QStringList m_points;
};

// A controller meant for the test game's folders.
class AimedController : public UninstallController
{
public:
    AimedController()
    {
        onPublisherIdChanged(Project);
        onRegionCodeChanged(Region);
    }
};

// The progress values published through the queued property updates a spy recorded.
QList<int> publishedProgress(const QSignalSpy &updates)
{
    QList<int> values;
    for (const QList<QVariant> &arguments : updates) {
        if (qstrcmp(arguments.first().value<const char *>(), "progress") == 0)
            values << arguments.at(1).toInt();
    }
    return values;
}

} // namespace

class tst_UninstallController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void stateSequences_data();
    void stateSequences();
    void progressOfTenFiles();
    void progressCrossesThreadsOnChangesOnly();
    void entriesOfAFolder();
    void refusedFolders_data();
    void refusedFolders();
    void refusedFoldersAreKept();
    void linksAreNotFollowed();
    void oneOperationAtATime();
    void refusedWhileAnotherLauncherHoldsTheGame();
    void folderWithoutAPath();
    void foldersAreChosenAtTheStart();
    void endIsAnnouncedOnTheControllersThread();
    void refusedWhileADiskIsMountedInside_data();
    void refusedWhileADiskIsMountedInside();
    void gameOnADiskOfItsOwn_data();
    void gameOnADiskOfItsOwn();

private:
    // The states the controller goes through until it is ready again after `finalCount` READY states.
    static QList<States> states(const QSignalSpy &spy);

    QTemporaryDir m_root;
    QString m_game;
    QString m_temp;
};

void tst_UninstallController::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("UninstallTest"));
    VantelSDK::VApplication::instance().init(QCoreApplication::instance());
    qRegisterMetaType<States>();
}

void tst_UninstallController::init()
{
    m_game = m_root.filePath(QStringLiteral("Games/eu/game"));
    m_temp = m_root.filePath(QStringLiteral("Games/eu/update"));
    QDir(m_root.filePath(QStringLiteral("Games"))).removeRecursively();
    QVERIFY(QDir().mkpath(m_game) && QDir().mkpath(m_temp));
    settings()->setGamePath(Project, Region, m_game);
    settings()->setGameTempPath(Project, Region, m_temp);
}

QList<States> tst_UninstallController::states(const QSignalSpy &spy)
{
    QList<States> list;
    for (const QList<QVariant> &arguments : spy)
        list << arguments.first().value<States>();
    return list;
}

void tst_UninstallController::stateSequences_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QList<States>>("sequence");
    QTest::addColumn<bool>("gameRemoved");
    QTest::addColumn<bool>("tempRemoved");
    QTest::addColumn<int>("finished");
    using U = UninstallController;
    QTest::newRow("uninstall") << "uninstall"
                               << QList<States>{U::STATES_GET_INFO, U::STATES_START_DELETE, U::STATES_END_DELETE,
                                                U::STATES_READY, U::STATES_FINISHED, U::STATES_READY}
                               << true << false << 1;
    QTest::newRow("uninstall with the temporary folder")
        << "uninstall with temp"
        << QList<States>{U::STATES_GET_INFO, U::STATES_START_DELETE, U::STATES_END_DELETE, U::STATES_FINISHED, U::STATES_READY}
        << true << true << 1;
    QTest::newRow("temporary folder") << "temp"
                                      << QList<States>{U::STATES_GET_INFO, U::STATES_START_DELETE, U::STATES_END_DELETE,
                                                       U::STATES_READY}
                                      << false << true << 0;
    QTest::newRow("any folder") << "path"
                                << QList<States>{U::STATES_GET_INFO, U::STATES_START_DELETE, U::STATES_END_DELETE,
                                                 U::STATES_READY}
                                << true << false << 0;
}

void tst_UninstallController::stateSequences()
{
    QFETCH(QString, operation);
    QFETCH(QList<States>, sequence);
    QFETCH(bool, gameRemoved);
    QFETCH(bool, tempRemoved);
    QFETCH(int, finished);
    QVERIFY(fill(m_game, 3) && fill(m_temp, 2));
    QVERIFY(QDir().mkpath(m_game + QStringLiteral("/data/levels")) && fill(m_game + QStringLiteral("/data/levels"), 2));

    AimedController controller;
    QSignalSpy state(&controller, &UninstallController::uninstallStateChanged);
    QSignalSpy started(&controller, &UninstallController::uninstallStarted);
    QSignalSpy tempStarted(&controller, &UninstallController::removeTempPathStarted);
    QSignalSpy done(&controller, &UninstallController::uninstallFinished);
    if (operation == QLatin1String("uninstall") || operation == QLatin1String("uninstall with temp")) {
        controller.startUninstalAsync(operation != QLatin1String("uninstall"));
        // Announced on the caller's thread before the call returns.
        QCOMPARE(started.count(), 1);
    } else if (operation == QLatin1String("temp")) {
        controller.removeTempPathAsync();
        QCOMPARE(tempStarted.count(), 1);
    } else {
        controller.removePath(m_game);
    }
    QTRY_COMPARE(states(state), sequence);
    QTRY_VERIFY(!controller.isBusy());
    QCOMPARE(done.count(), finished);
    QCOMPARE(!QFileInfo::exists(m_game), gameRemoved);
    QCOMPARE(!QFileInfo::exists(m_temp), tempRemoved);
    QCOMPARE(controller.uninstallState(), UninstallController::STATES_READY);
    // Uninstalling leaves the stored folders to the hub.
    QCOMPARE(settings()->gamePath(Project, Region), m_game);
}

void tst_UninstallController::progressOfTenFiles()
{
    QVERIFY(fill(m_game, 10));
    AimedController controller;
    QSignalSpy progress(&controller, &UninstallController::progressChanged);
    QSignalSpy done(&controller, &UninstallController::uninstallFinished);
    controller.startUninstal();
    // Called directly: no start signal, the work runs on this thread and the updates come queued.
    QCOMPARE(done.count(), 1);
    QTRY_COMPARE(controller.uninstallState(), UninstallController::STATES_READY);
    QTRY_COMPARE(progress.count(), 9);
    QList<int> values;
    for (const QList<QVariant> &arguments : progress)
        values << arguments.first().toInt();
    QCOMPARE(values, (QList<int>{10, 20, 30, 40, 50, 60, 70, 80, 90}));
    QVERIFY(!QFileInfo::exists(m_game));
}

void tst_UninstallController::progressCrossesThreadsOnChangesOnly()
{
    QVERIFY(fill(m_game, 1000));
    AimedController controller;
    QSignalSpy updates(&controller, &UninstallController::setPropertyAsync);
    QSignalSpy done(&controller, &UninstallController::uninstallFinished);
    controller.startUninstalAsync();
    QTRY_VERIFY(done.count() >= 1);
    // The spy hears the updates on the worker: read it once the worker has let go.
    QTRY_VERIFY(!controller.isBusy());
    const int progressUpdates = publishedProgress(updates).size();
    // 0 to 100 at most once each, not once per file.
    QVERIFY2(progressUpdates <= 101 && progressUpdates >= 90, qPrintable(QString::number(progressUpdates)));
}

void tst_UninstallController::entriesOfAFolder()
{
    QVERIFY(ZivivodeTest::writeFile(m_game + QStringLiteral("/a.bin"), "a"));
    QVERIFY(ZivivodeTest::writeFile(m_game + QStringLiteral("/.version"), "&game=57"));
    QVERIFY(QDir().mkpath(m_game + QStringLiteral("/sub")));
    QStringList names;
    const QList<QFileInfo> entries = UninstallController::collectEntries(m_game);
    for (const QFileInfo &entry : entries)
        names << entry.fileName();
    QCOMPARE(names, (QStringList{QStringLiteral("sub"), QStringLiteral(".version"), QStringLiteral("a.bin"),
                                 QStringLiteral("game")}));

    // One file and a sub-folder: progress is published once, as 0.
    QVERIFY(QFile::remove(m_game + QStringLiteral("/.version")));
    AimedController controller;
    QSignalSpy updates(&controller, &UninstallController::setPropertyAsync);
    controller.removePath(m_game);
    QCOMPARE(publishedProgress(updates), QList<int>{0});
    QVERIFY(!QFileInfo::exists(m_game));
}

void tst_UninstallController::refusedFolders_data()
{
    QTest::addColumn<QString>("path");
    const QString home = QDir::homePath();
    QTest::newRow("empty") << QString();
    QTest::newRow("blank") << QStringLiteral("  ");
    QTest::newRow("relative") << QStringLiteral("Games/eu/game");
    QTest::newRow("root") << QStringLiteral("/");
    QTest::newRow("root, spelled long") << QStringLiteral("/usr/..//");
    QTest::newRow("a mount point") << QStringLiteral("/proc");
    QTest::newRow("above a mount point") << QStringLiteral("/sys/..");
    QTest::newRow("home") << home;
    QTest::newRow("home with a trailing slash") << home + QLatin1Char('/');
    QTest::newRow("above home") << QFileInfo(home).path();
    QTest::newRow("documents") << QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QTest::newRow("data home") << QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QTest::newRow("config home") << QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QTest::newRow("program folder") << QCoreApplication::applicationDirPath();
    QTest::newRow("above the program folder") << QCoreApplication::applicationDirPath() + QStringLiteral("/..");
}

void tst_UninstallController::refusedFolders()
{
    QFETCH(QString, path);
    QVERIFY(!TreeRemover::refusalReason(path).isEmpty());
    QVERIFY(UninstallController::collectEntries(path).isEmpty());
}

void tst_UninstallController::refusedFoldersAreKept()
{
    // Real deletions are tried only on the folders of this test's own isolated home.
    const QString root = qEnvironmentVariable("ZIVIVODE_TEST_ROOT");
    if (root.isEmpty() || !QDir::homePath().startsWith(root))
        QSKIP("needs the isolated home of the test runner");
    const QString home = QDir::homePath();
    const QString documents = home + QStringLiteral("/Documents");
    const QString canaryHome = home + QStringLiteral("/canary.txt");
    const QString canaryDocuments = documents + QStringLiteral("/canary.txt");
    QVERIFY(ZivivodeTest::writeFile(canaryHome, "keep") && ZivivodeTest::writeFile(canaryDocuments, "keep"));

    // A symbolic link to the home folder: the link is resolved for the comparison of its parents,
    // and the link itself may go.
    const QString linkToHome = m_root.filePath(QStringLiteral("home-link"));
    QVERIFY(QFile::link(home, linkToHome));

    ZivivodeTest::LogCapture log;
    UninstallController controller;
    for (const QString &path : {home, documents, root, home + QStringLiteral("/.")})
        controller.removePath(path);
    controller.onPublisherIdChanged(Project);
    controller.onRegionCodeChanged(Region);
    settings()->setGamePath(Project, Region, home);
    QSignalSpy done(&controller, &UninstallController::uninstallFinished);
    controller.startUninstalAsync();
    QTRY_VERIFY(done.count() >= 1);
    QVERIFY(QFileInfo::exists(canaryHome) && QFileInfo::exists(canaryDocuments));
    QCOMPARE(log.linesContaining(QStringLiteral("Refused to delete")).size(), 5);

    controller.removePath(linkToHome);
    QVERIFY(!QFileInfo(linkToHome).isSymLink());
    QVERIFY(QFileInfo::exists(canaryHome));
}

void tst_UninstallController::linksAreNotFollowed()
{
    const QString outside = m_root.filePath(QStringLiteral("outside"));
    QVERIFY(QDir().mkpath(outside + QStringLiteral("/saves")) && fill(outside + QStringLiteral("/saves"), 3));
    QVERIFY(ZivivodeTest::writeFile(outside + QStringLiteral("/settings.ini"), "keep"));

    // Links inside the game folder to a folder and to a file outside it.
    QVERIFY(fill(m_game, 2));
    QVERIFY(QFile::link(outside + QStringLiteral("/saves"), m_game + QStringLiteral("/saves")));
    QVERIFY(QDir().mkpath(m_game + QStringLiteral("/config")));
    QVERIFY(QFile::link(outside + QStringLiteral("/settings.ini"), m_game + QStringLiteral("/config/settings.ini")));
    QVERIFY(QFile::link(outside + QStringLiteral("/gone"), m_game + QStringLiteral("/dangling")));
    AimedController controller;
    QSignalSpy done(&controller, &UninstallController::uninstallFinished);
    controller.startUninstalAsync();
    QTRY_VERIFY(done.count() >= 1);
    QVERIFY(!QFileInfo::exists(m_game) && !QFileInfo(m_game).isSymLink());
    QCOMPARE(QDir(outside + QStringLiteral("/saves")).entryList(QDir::Files).size(), 3);
    QVERIFY(QFileInfo::exists(outside + QStringLiteral("/settings.ini")));

    // A game folder that is itself a link: the link goes, the folder it names stays whole.
    const QString linkedGame = m_root.filePath(QStringLiteral("Games/eu/linked"));
    QVERIFY(QFile::link(outside, linkedGame));
    settings()->setGamePath(Project, Region, linkedGame);
    QTRY_VERIFY(!controller.isBusy());
    controller.startUninstalAsync(true);
    QTRY_COMPARE(done.count(), 2);
    QVERIFY(!QFileInfo(linkedGame).isSymLink());
    QCOMPARE(QDir(outside + QStringLiteral("/saves")).entryList(QDir::Files).size(), 3);
    QVERIFY(QFileInfo::exists(outside + QStringLiteral("/settings.ini")));
    QVERIFY(!QFileInfo::exists(m_temp));
}

void tst_UninstallController::oneOperationAtATime()
{
    QVERIFY(fill(m_game, 3000));
    QVERIFY(fill(m_temp, 3));
    AimedController controller;
    QSignalSpy started(&controller, &UninstallController::uninstallStarted);
    QSignalSpy tempStarted(&controller, &UninstallController::removeTempPathStarted);
    QSignalSpy done(&controller, &UninstallController::uninstallFinished);
    QSignalSpy busy(&controller, &UninstallController::busyChanged);
    ZivivodeTest::LogCapture log;
    QVERIFY(controller.startUninstalAsync());
    QVERIFY(controller.isBusy());
    QCOMPARE(busy.count(), 1);
    // Claimed on this thread: whatever the worker does, these are refused now, and their callers
    // hear it.
    QVERIFY(!controller.startUninstalAsync(true));
    QVERIFY(!controller.removeTempPathAsync());
    controller.startUninstal();
    QCOMPARE(started.count(), 1);
    QCOMPARE(tempStarted.count(), 0);
    QCOMPARE(log.linesContaining(QStringLiteral("another folder operation is running")).size(), 3);
    QTRY_VERIFY(done.count() >= 1);
    QTRY_VERIFY(!controller.isBusy());
    QTRY_COMPARE(busy.count(), 2);
    QCOMPARE(done.count(), 1);
    QVERIFY(QFileInfo::exists(m_temp));

    // Once it is over, the next one runs.
    QVERIFY(controller.removeTempPathAsync());
    QCOMPARE(tempStarted.count(), 1);
    QTRY_VERIFY(!QFileInfo::exists(m_temp));
}

// Another launcher works on the game folder: the uninstallation is refused, removes nothing and
// says so; once the folder is free it runs.
void tst_UninstallController::refusedWhileAnotherLauncherHoldsTheGame()
{
    QVERIFY(fill(m_game, 3));
    QVERIFY(fill(m_temp, 2));
    AimedController controller;
    QSignalSpy started(&controller, &UninstallController::uninstallStarted);
    QSignalSpy refused(&controller, &UninstallController::uninstallRefused);
    QSignalSpy done(&controller, &UninstallController::uninstallFinished);
    {
        ZivivodeTest::FolderLockHolder holder(m_game);
        QVERIFY(holder.isHeld());
        QVERIFY(!controller.startUninstalAsync(true));
        controller.startUninstal(true);
        QCOMPARE(refused.count(), 2);
        QCOMPARE(refused.at(0), (QVariantList{Project, Region}));
        QCOMPARE(started.count(), 0);
        QVERIFY(!controller.isBusy());
        QCOMPARE(QDir(m_game).entryList(QDir::Files).size(), 3);
        QCOMPARE(QDir(m_temp).entryList(QDir::Files).size(), 2);
    }
    QCOMPARE(done.count(), 0);
    QVERIFY(controller.startUninstalAsync(true));
    QTRY_COMPARE(done.count(), 1);
    QVERIFY(!QFileInfo::exists(m_game));
    QVERIFY(!QFileInfo::exists(m_temp));
}

void tst_UninstallController::folderWithoutAPath()
{
    settings()->removeGamePath(Project, Region);
    AimedController controller;
    QSignalSpy state(&controller, &UninstallController::uninstallStateChanged);
    QSignalSpy done(&controller, &UninstallController::uninstallFinished);
    controller.startUninstalAsync();
    QTRY_VERIFY(done.count() >= 1);
    QTRY_VERIFY(!state.isEmpty() && state.last().first().value<States>() == UninstallController::STATES_READY);
    QVERIFY(states(state).contains(UninstallController::STATES_FINISHED));
    QVERIFY(QFileInfo::exists(m_game));
}

void tst_UninstallController::foldersAreChosenAtTheStart()
{
    QVERIFY(fill(m_game, 200));
    AimedController controller;
    QSignalSpy finishedFor(&controller, &UninstallController::uninstallFinishedFor);
    controller.startUninstalAsync();
    // The player picks another game meanwhile.
    controller.onPublisherIdChanged(43);
    controller.onRegionCodeChanged(QString());
    QTRY_VERIFY(finishedFor.count() >= 1);
    QCOMPARE(finishedFor.first().at(0).toLongLong(), Project);
    QCOMPARE(finishedFor.first().at(1).toString(), Region);
    QVERIFY(!QFileInfo::exists(m_game));
}

void tst_UninstallController::endIsAnnouncedOnTheControllersThread()
{
    // A receiver connected directly, a signal spy among them, runs on the controller's thread,
    // never on the worker's while the controller's thread goes on.
    QVERIFY(fill(m_game, 3));
    AimedController controller;
    std::atomic<QThread *> finishedOn{nullptr};
    std::atomic<QThread *> finishedForOn{nullptr};
    connect(&controller, &UninstallController::uninstallFinishedFor, &controller,
            [&finishedForOn] { finishedForOn = QThread::currentThread(); }, Qt::DirectConnection);
    connect(&controller, &UninstallController::uninstallFinished, &controller,
            [&finishedOn] { finishedOn = QThread::currentThread(); }, Qt::DirectConnection);
    QVERIFY(controller.startUninstalAsync());
    QTRY_VERIFY(finishedOn.load());
    QCOMPARE(finishedForOn.load(), QThread::currentThread());
    QCOMPARE(finishedOn.load(), QThread::currentThread());
    QTRY_VERIFY(!controller.isBusy());
}

void tst_UninstallController::gameOnADiskOfItsOwn_data()
{
    QTest::addColumn<QString>("stamp"); // the launcher's file on the disk, none when empty
    QTest::addColumn<bool>("emptied");
    QTest::newRow("the game's own disk") << ".version" << true;
    QTest::newRow("an installation that ended before the version") << ".install_record.json" << true;
    QTest::newRow("a disk that holds no installed game") << "" << false;
}

// A game folder that is a mount point loses what the game put there and stays, with the file
// system's lost+found; what cannot go is named, and the uninstallation still ends.
void tst_UninstallController::gameOnADiskOfItsOwn()
{
    QFETCH(QString, stamp);
    const bool stamped = !stamp.isEmpty();
    QFETCH(bool, emptied);
    Mounts mounts;
    if (!mounts.mount(m_game))
        QSKIP("mounting a file system is not allowed here");
    QVERIFY(TreeRemover::isMountPoint(m_game));
    QVERIFY(fill(m_game + QStringLiteral("/bin"), 2) && fill(m_game + QStringLiteral("/data"), 3));
    QVERIFY(ZivivodeTest::writeFile(m_game + QStringLiteral("/readme.txt"), "read me"));
    QVERIFY(QDir().mkpath(m_game + QStringLiteral("/lost+found")));
    if (stamped)
        QVERIFY(ZivivodeTest::writeFile(m_game + QLatin1Char('/') + stamp, "{}"));
    QVERIFY(fill(m_temp, 2));

    ZivivodeTest::LogCapture log;
    AimedController controller;
    QSignalSpy state(&controller, &UninstallController::uninstallStateChanged);
    QSignalSpy left(&controller, &UninstallController::uninstallLeftBehind);
    QSignalSpy done(&controller, &UninstallController::uninstallFinished);
    QVERIFY(controller.startUninstalAsync(true));
    QTRY_COMPARE(done.count(), 1);
    QTRY_VERIFY(!controller.isBusy());
    QCOMPARE(states(state).constLast(), UninstallController::STATES_READY);
    QVERIFY(states(state).contains(UninstallController::STATES_FINISHED));
    QVERIFY(!QFileInfo::exists(m_temp));
    QVERIFY(QFileInfo(m_game).isDir());
    QVERIFY(TreeRemover::isMountPoint(m_game));
    const QStringList held = QDir(m_game).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    if (emptied) {
        QCOMPARE(held, QStringList{QStringLiteral("lost+found")});
        QCOMPARE(left.count(), 0);
    } else {
        QVERIFY2(held.contains(QStringLiteral("bin")) && held.contains(QStringLiteral("data")), qPrintable(held.join(' ')));
        QCOMPARE(left.count(), 1);
        QCOMPARE(left.first().first().toStringList(), QStringList{m_game});
        QVERIFY(!log.linesContaining(QStringLiteral("Refused to delete")).isEmpty());
    }
}

// Another disk mounted inside the game folder (the game folder on a disk of its own or not): the
// folder could not go, so the uninstallation is refused before it removes anything, and says
// where; nothing counts as uninstalled. Once the disk is unmounted, it runs.
void tst_UninstallController::refusedWhileADiskIsMountedInside_data()
{
    QTest::addColumn<bool>("ownDisk");
    QTest::newRow("a game folder") << false;
    QTest::newRow("a game folder on a disk of its own") << true;
}

void tst_UninstallController::refusedWhileADiskIsMountedInside()
{
    QFETCH(bool, ownDisk);
    auto mounts = std::make_unique<Mounts>();
    QVERIFY(QDir().mkpath(m_game));
    if (ownDisk && !mounts->mount(m_game))
        QSKIP("mounting a file system is not allowed here");
    QVERIFY(ZivivodeTest::writeFile(m_game + QStringLiteral("/.version"), "&game=60"));
    QVERIFY(fill(m_game + QStringLiteral("/bin"), 2) && fill(m_game + QStringLiteral("/saves"), 0));
    if (!mounts->mount(m_game + QStringLiteral("/saves")))
        QSKIP("mounting a file system is not allowed here");
    QVERIFY(fill(m_game + QStringLiteral("/saves"), 1));
    QVERIFY(fill(m_temp, 2));
    const QMap<QString, QByteArray> before = ZivivodeTest::treeOf(m_game);

    AimedController controller;
    QSignalSpy started(&controller, &UninstallController::uninstallStarted);
    QSignalSpy done(&controller, &UninstallController::uninstallFinished);
    QSignalSpy left(&controller, &UninstallController::uninstallLeftBehind);
    QVERIFY(!controller.startUninstalAsync(true));
    QCOMPARE(controller.refusedMountPoint(), m_game + QStringLiteral("/saves"));
    QVERIFY(!controller.isBusy());
    controller.startUninstal(true);
    QCOMPARE(started.count(), 0);
    QCOMPARE(done.count(), 0);
    QCOMPARE(left.count(), 0);
    QCOMPARE(ZivivodeTest::treeOf(m_game), before);
    QCOMPARE(QDir(m_temp).entryList(QDir::Files).size(), 2);

    QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_game + QStringLiteral("/saves")});
    QVERIFY(controller.startUninstalAsync(true));
    QVERIFY(controller.refusedMountPoint().isEmpty());
    QTRY_COMPARE(done.count(), 1);
    QTRY_VERIFY(!controller.isBusy());
    QCOMPARE(QFileInfo::exists(m_game), ownDisk);
}

QTEST_MAIN(tst_UninstallController)
#include "tst_uninstallcontroller.moc"
