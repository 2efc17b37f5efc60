// Install-path questions: folder names, default folders, folder checks, volumes.

#include "paths/pathcontroller.h"

#include "games/game.h"

#include "testutils.h"

#include "core/vapplication.h"
#include "os/updatejournal.h"
#include "os/vutils.h"
#include "settings/sdksettings.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using VantelSDK::VUtils;

// Checks PathController's answers about install folders without touching system rights. The
// data-driven tests fetch a row, lay out a folder in a temporary directory where they need one,
// install a fake VUtils platform through usePlatform(), and compare the result code, the number of
// commands run and the error text. The fake replaces three things: the process's user id, the
// write probe and the command runner. It stays in force until cleanup() puts the default back, so
// a test that calls usePlatform() must do so before the PathController call it means to steer. The
// volume tests read mount points, both from a made-up table and from the running machine.
class tst_PathController : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void folderNames_data();
    void folderNames();
    void defaultPath_data();
    void defaultPath();
    void installationDirectory_data();
    void installationDirectory();
    void prepareDirectory_data();
    void prepareDirectory();
    void driveLabels();
    void drivesOfAMountTable();
    void drivesOfThisMachine();

private:
    // A platform whose process is elevated or not, whose write probe fails for `locked`, and whose
    // rights commands end with `commandExit` (recorded in `commands`).
    void usePlatform(bool elevated, const QString &locked, int commandExit);

    // One entry per call of the fake command runner, its arguments joined by blanks. The tests
    // compare only how many there are, so a command that failed counts as well.
    QStringList m_commands;
};

// QtTest runs this after each test function and after each data row, also when a check in it
// failed.
void tst_PathController::cleanup()
{
    // The platform is set through a static call and outlives the test, so a fake left in place
    // would steer the next row. Its command runner also holds a pointer to this object.
    VUtils::setPlatform(VUtils::Platform());
    m_commands.clear();
}

// The lambdas capture the plain arguments by value because they run long after this method has
// returned.
void tst_PathController::usePlatform(bool elevated, const QString &locked, int commandExit)
{
    VUtils::Platform platform;
    // User id 0 is root, which stands for an elevated launcher here; 1000 stands for an ordinary
    // user.
    platform.effectiveUid = [elevated] { return elevated ? 0u : 1000u; };
    // The probe compares path text only: with `locked` set to the temporary root, everything below
    // it counts as not writable, whatever its real mode. An empty `locked` makes every folder
    // writable, even one that does not exist.
    platform.canCreateFileIn = [locked](const QString &folder) {
        return locked.isEmpty() || !QDir::cleanPath(folder).startsWith(locked);
    };
    platform.runAndWait = [this, commandExit](const QStringList &argv) {
        // Recorded before the exit code matters, so the rows can tell "failed at the first
        // command" (1) from "went through both" (2).
        m_commands << argv.join(QLatin1Char(' '));
        // The rights command of an elevated launcher creates the folder as mkdir would.
        if (commandExit == 0 && argv.first().endsWith(QLatin1String("mkdir")))
            QDir().mkpath(argv.last());
        // Every command of a row ends with the same code; a row cannot let the first succeed and
        // the second fail.
        return commandExit;
    };
    VUtils::setPlatform(platform);
}

// The rows fix which characters vanish, what is trimmed at the ends and when nothing usable is
// left. An empty result tells the caller to find another name, as defaultPath() shows.
void tst_PathController::folderNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folder");
    // The colon and the question mark are removed, not replaced, and the two blanks at the end go:
    // "My: Game?  " becomes "My Game".
    QTest::newRow("punctuation and trailing blanks") << QStringLiteral("My: Game?  ") << QStringLiteral("My Game");
    QTest::newRow("only forbidden characters") << QStringLiteral("***") << QString();
    // Nine forbidden characters stand between ten letters, so one that slipped through would show
    // between its two neighbours.
    QTest::newRow("every forbidden character") << QStringLiteral("a:b?c\"d<e>f|g\\h/i*j") << QStringLiteral("abcdefghij");
    QTest::newRow("parent folder") << QStringLiteral("..") << QString();
    // The end is a mix of dot, blank, dot, so trimming has to go on over both kinds and not make
    // one pass for each.
    QTest::newRow("dots and blanks around") << QStringLiteral("..Orbit. .") << QStringLiteral("Orbit");
    // Without the slash the name is "...", which is nothing but dots, so no name remains.
    QTest::newRow("dots through a slash") << QStringLiteral("./..") << QString();
    // Only trailing blanks are trimmed; leading ones belong to the name.
    QTest::newRow("leading blanks stay") << QStringLiteral("  Keep") << QStringLiteral("  Keep");
    QTest::newRow("inner dots stay") << QStringLiteral("Tide.Runner 2") << QStringLiteral("Tide.Runner 2");
    QTest::newRow("empty") << QString() << QString();
}

void tst_PathController::folderNames()
{
    QFETCH(QString, name);
    QFETCH(QString, folder);
    QCOMPARE(sanitizeFolderName(name), folder);
}

// The expected path is games folder, launcher folder, game folder. Each name is sanitized by
// itself, and an id takes the place of a name that ends up empty.
void tst_PathController::defaultPath_data()
{
    QTest::addColumn<QString>("gamesDirectory");
    QTest::addColumn<QString>("launcherName");
    QTest::addColumn<QString>("gameName");
    QTest::addColumn<QString>("path");
    // The slash is dropped before the path is joined, so "A/B" gives the one folder "AB" and not
    // "B" inside "A".
    QTest::newRow("slash in the game's name") << QStringLiteral("Games") << QStringLiteral("Zivivode")
                                              << QStringLiteral("A/B") << QStringLiteral("Games/Zivivode/AB");
    // A slash already at the end of the games folder must not be doubled in the result.
    QTest::newRow("games folder with a slash") << QStringLiteral("Games/") << QStringLiteral("Zivivode")
                                               << QStringLiteral("A/B") << QStringLiteral("Games/Zivivode/AB");
    // "<*>" sanitizes to nothing, so the id "1001" passed by the test names the launcher's folder.
    QTest::newRow("launcher name of forbidden characters")
        << QStringLiteral("Games") << QStringLiteral("<*>") << QStringLiteral("Orbit") << QStringLiteral("Games/1001/Orbit");
    // ".." sanitizes to nothing and the project id 42 steps in. Joined as it is, it would lead
    // back up to /srv/games.
    QTest::newRow("game name that climbs") << QStringLiteral("/srv/games") << QStringLiteral("Zivivode")
                                           << QStringLiteral("..") << QStringLiteral("/srv/games/Zivivode/42");
}

void tst_PathController::defaultPath()
{
    QFETCH(QString, gamesDirectory);
    QFETCH(QString, launcherName);
    QFETCH(QString, gameName);
    QFETCH(QString, path);
    Game game(QString(), Vantel::GameTypeWrapper::PC, {});
    game.setName(gameName);
    // This is the number that names the folder when the game's own name leaves nothing.
    game.setPublisherProjectId(42);
    PathController paths;
    // The last argument must not show up in the path, as each row gives a games folder of its own.
    QCOMPARE(paths.getCurrentGameDefaultPath(gamesDirectory, launcherName, QStringLiteral("1001"), &game,
                                             QStringLiteral("/ignored")),
             path);
}

// Each row pairs a folder state with the rights of the process. `existsAfter` tells whether the
// target is there at the end, and `commands` how many rights commands were run on the way.
void tst_PathController::installationDirectory_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("elevated");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<int>("commandExit");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("existsAfter");
    QTest::addColumn<int>("commands");
    using P = PathController;
    QTest::newRow("missing: created") << "missing" << false << false << 0 << int(P::NoError) << true << 0;
    // Two commands: the mkdir that the fake carries out, then one more on the new folder.
    QTest::newRow("missing, elevated: created with rights") << "missing" << true << false << 0 << int(P::NoError) << true << 2;
    // The first command fails, so no second one follows and the folder is still missing.
    QTest::newRow("missing, elevated, command fails") << "missing" << true << false << 1
                                                     << int(P::AdministratorPermissionsError) << false << 1;
    QTest::newRow("empty") << "empty" << false << false << 0 << int(P::NoError) << true << 0;
    // The folder is already there, so the mkdir falls away and one command remains.
    QTest::newRow("empty, elevated: rights fixed") << "empty" << true << false << 0 << int(P::NoError) << true << 1;
    // A failed rights command turns the result into an error but leaves the existing folder in
    // place.
    QTest::newRow("empty, elevated, rights fail") << "empty" << true << false << 1
                                                 << int(P::AdministratorPermissionsError) << true << 1;
    // Without elevation no command is tried: the failed write probe alone decides.
    QTest::newRow("empty, not writable") << "empty" << false << true << 0 << int(P::AdministratorPermissionsError) << true << 0;
    QTest::newRow("a file in it") << "file" << false << false << 0 << int(P::DirIsNotEmptyError) << true << 0;
    QTest::newRow("a folder in it") << "folder" << false << false << 0 << int(P::DirIsNotEmptyError) << true << 0;
    // Hidden entries are not counted by the emptiness test.
    QTest::newRow("only hidden entries") << "hidden" << false << false << 0 << int(P::NoError) << true << 0;
    // An install of the launcher's that did not end, or that the settings do not know: it goes on
    // there. A link in the journal folder's place, or a game installed there, keeps it refused.
    QTest::newRow("an unfinished install (its repair mark)") << "marked" << false << false << 0 << int(P::NoError)
                                                             << true << 0;
    QTest::newRow("an install the settings do not know (its record)") << "recorded" << false << false << 0
                                                                      << int(P::NoError) << true << 0;
    QTest::newRow("a link named as the launcher's journal folder") << "linked journal" << false << false << 0
                                                                   << int(P::DirIsNotEmptyError) << true << 0;
    // The disk holds the same files as in the unfinished install above; only the settings tell the
    // two apart.
    QTest::newRow("an installed game's folder") << "installed" << false << false << 0 << int(P::DirIsNotEmptyError)
                                                << true << 0;
}

// The order is: build the folder, tell the settings about it, put the fake platform in place, then
// ask.
void tst_PathController::installationDirectory()
{
    QFETCH(QString, setup);
    QFETCH(bool, elevated);
    QFETCH(bool, locked);
    QFETCH(int, commandExit);
    QFETCH(int, result);
    QFETCH(bool, existsAfter);
    QFETCH(int, commands);
    QTemporaryDir root;
    // Three levels below the temporary root, none of them there at first, so the "missing" rows
    // also need the parents created.
    const QString target = root.filePath(QStringLiteral("Games/Zivivode/Orbit"));
    if (setup != QLatin1String("missing"))
        QVERIFY(QDir().mkpath(target));
    if (setup == QLatin1String("file"))
        QVERIFY(ZivivodeTest::writeFile(target + QStringLiteral("/save.dat"), "x"));
    if (setup == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(target + QStringLiteral("/bin")));
    if (setup == QLatin1String("hidden"))
        QVERIFY(ZivivodeTest::writeFile(target + QStringLiteral("/.cache"), "x"));
    const QString journal = VantelSDK::UpdateJournal::folderOf(target);
    // Both setups write a game file and the repair mark. They part only at setGameInstalled()
    // below.
    if (setup == QLatin1String("marked") || setup == QLatin1String("installed")) {
        QVERIFY(ZivivodeTest::writeFile(target + QStringLiteral("/data/world.pak"), "part of it"));
        QVERIFY(ZivivodeTest::writeFile(journal + QLatin1Char('/') + QLatin1String(VantelSDK::UpdateJournal::RepairMarkName),
                                        "The whole game is being written; it needs a repair until that succeeds.\n"));
    }
    if (setup == QLatin1String("recorded")) {
        // The game file makes the folder non-empty, so acceptance has to come from the record next
        // to it.
        QVERIFY(ZivivodeTest::writeFile(target + QStringLiteral("/bin/orbit"), "the game"));
        QVERIFY(ZivivodeTest::writeFile(target + QStringLiteral("/.install_record.json"), "{\"files\":{}}"));
    }
    if (setup == QLatin1String("linked journal")) {
        // The visible folder fails the emptiness test, and the link must not pass for a journal
        // that would excuse it.
        QVERIFY(QDir().mkpath(target + QStringLiteral("/bin")));
        QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("elsewhere"))));
        // QFile::link() takes the existing path first and the name of the link second, so the
        // journal's name points at "elsewhere".
        QVERIFY(QFile::link(root.filePath(QStringLiteral("elsewhere")), journal));
    }
    VantelSDK::SDKSettings *settings = VantelSDK::VApplication::instance().settingsManager();
    // The settings object is shared by all rows, and a failed QCOMPARE returns from the function
    // at once. The guard clears the installed flag on that way out too.
    const auto forget = qScopeGuard([settings] { settings->setGameInstalled(77, QStringLiteral("eu"), false); });
    // Stored with a slash at the end while the check gets the path without one; the "installed"
    // row passes only if both count as the same folder.
    settings->setGamePath(77, QStringLiteral("eu"), target + QLatin1Char('/'));
    // The path is known in every row, but only the "installed" row sets the flag, so a known path
    // alone must not cause a refusal.
    settings->setGameInstalled(77, QStringLiteral("eu"), setup == QLatin1String("installed"));
    usePlatform(elevated, locked ? root.path() : QString(), commandExit);
    PathController paths;
    QCOMPARE(int(paths.checkInstallationDirectory(target)), result);
    QCOMPARE(QDir(target).exists(), existsAfter);
    QCOMPARE(m_commands.size(), commands);
    // A refusal has its reason for the user: the folder the check was about, or the rights.
    if (result == int(PathController::DirIsNotEmptyError))
        QCOMPARE(paths.errorString(), QStringLiteral("The folder is \u2066%1\u2069.").arg(target));
    // Holds both ways: each error code comes with a text, and success comes with none.
    QCOMPARE(paths.errorString().isEmpty(), result == int(PathController::NoError));
    // Nothing of what the folder held went.
    if (setup == QLatin1String("marked"))
        QCOMPARE(ZivivodeTest::readFile(target + QStringLiteral("/data/world.pak")), QByteArray("part of it"));
}

void tst_PathController::prepareDirectory_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("elevated");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("changeAcl");
    QTest::addColumn<int>("commandExit");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("commands");
    QTest::newRow("writable") << true << false << false << false << 0 << true << 0;
    QTest::newRow("writable, elevated: rights fixed") << true << true << false << false << 0 << true << 1;
    QTest::newRow("not writable") << true << false << true << false << 0 << false << 0;
    // The fake probe goes on reporting the folder as locked, so success here follows from the
    // command's exit code 0.
    QTest::newRow("not writable, rights asked for") << true << false << true << true << 0 << true << 1;
    // After the first command ends with an error a second one is tried; both get 126, and only
    // then does the call give up.
    QTest::newRow("not writable, rights refused") << true << false << true << true << 126 << false << 2;
    QTest::newRow("missing") << false << false << false << false << 0 << true << 0;
    // As for the installation folder: one command creates it, the other follows on the new folder.
    QTest::newRow("missing, elevated") << false << true << false << false << 0 << true << 2;
}

// `changeAcl` decides whether a folder that is not writable may lead to a rights command when the
// process is not elevated.
void tst_PathController::prepareDirectory()
{
    QFETCH(bool, exists);
    QFETCH(bool, elevated);
    QFETCH(bool, locked);
    QFETCH(bool, changeAcl);
    QFETCH(int, commandExit);
    QFETCH(bool, result);
    QFETCH(int, commands);
    QTemporaryDir root;
    const QString target = root.filePath(QStringLiteral("launcher"));
    if (exists)
        QVERIFY(QDir().mkpath(target));
    usePlatform(elevated, locked ? root.path() : QString(), commandExit);
    PathController paths;
    QCOMPARE(paths.prepareDirectory(target, changeAcl), result);
    QCOMPARE(m_commands.size(), commands);
    // Holds for the failing rows too, since their folder was there beforehand and a refusal must
    // not remove it.
    QVERIFY(QDir(target).exists());
    // A failure says which folder; a success leaves no reason behind from an earlier call.
    QCOMPARE(paths.errorString().contains(target), !result);
    // The same PathController is used again, now with nothing locked, so a text left from the
    // failure would be seen.
    if (!result) {
        usePlatform(false, QString(), 0);
        QVERIFY(paths.prepareDirectory(target));
        QVERIFY(paths.errorString().isEmpty());
    }
}

// The first half runs for any user. The second half mounts a real file system and is skipped
// unless the test runs as root.
void tst_PathController::driveLabels()
{
    PathController paths;
    const QString home = QDir::cleanPath(QDir::homePath());
    // Folders under the home folder lie on the volume named by it, whether or not they exist yet.
    QCOMPARE(paths.getDriveLabel(home + QStringLiteral("/Games/Zivivode/Orbit")), home);
    // A relative path is resolved against the current directory, so both calls must name the same
    // volume.
    QCOMPARE(paths.getDriveLabel(QStringLiteral("relative/folder")), paths.getDriveLabel(QDir::currentPath()));
    QCOMPARE(paths.zivivodeDriveLabel(), paths.getDriveLabel(QDir::currentPath()));
    QCOMPARE(paths.zivivodePath(), QDir::currentPath());
    // The path itself does not exist, so the answer has to come from the nearest folder that does,
    // which lies on the /proc mount.
    QCOMPARE(paths.getDriveLabel(QStringLiteral("/proc/self/not-there")), QStorageInfo(QStringLiteral("/proc")).rootPath());

    // A disk mounted below the home folder is named by its mount point, not by the home folder.
    if (::geteuid() != 0)
        QSKIP("mounting a disk below the home folder needs root");
    const QString region = home + QStringLiteral("/Games/Zivivode/eu");
    QVERIFY(QDir().mkpath(region));
    QProcess mount;
    // A tmpfs needs no disk or image file, yet gives the region folder a mount point of its own.
    mount.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                          QStringLiteral("size=1m"), QStringLiteral("tmpfs"), region});
    // waitForFinished(-1) waits without a limit. The exit code means something only after a normal
    // exit, so both are checked.
    QVERIFY(mount.waitForFinished(-1) && mount.exitStatus() == QProcess::NormalExit && mount.exitCode() == 0);
    // Set only once the mount has succeeded. The -l option detaches it even if something still
    // uses it.
    const auto unmount = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), region}); });
    QCOMPARE(paths.getDriveLabel(region + QStringLiteral("/game/")), region);
    // The sibling folder "na" lies outside the new mount, so it still belongs to the home volume.
    QCOMPARE(paths.getDriveLabel(home + QStringLiteral("/Games/Zivivode/na/game/")), home);
}

// drivesOf() is static and takes the table as text, so mounts that this machine lacks can be
// described in the format of /proc/self/mountinfo.
void tst_PathController::drivesOfAMountTable()
{
    QTemporaryDir root;
    const QString home = QDir::cleanPath(QDir::homePath());
    // These folders really exist. "gone" and "net" appear in the table only, so that their rows
    // point at nothing.
    for (const char *folder : {"data", "ro", "shm", "locked", "shadow", "with space"})
        QVERIFY(QDir().mkpath(root.filePath(QLatin1String(folder))));
    const QByteArray base = QFile::encodeName(root.path());
    // Fields before the lone "-" include the mount point and its options; the file system type
    // follows it. Some rows carry an extra field such as "shared:1" before the dash, so the type
    // cannot be found by counting. "ro" is read-only in its mount options although its last field
    // says rw. "shadow" is mounted twice and must be listed once. The blank in "with space" is
    // written as \040, as the kernel does, and has to be decoded.
    const QByteArray table = "21 1 0:30 / / rw,relatime - overlay overlay rw\n"
                             "22 21 8:1 / " + QFile::encodeName(home) + " rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
                             "23 21 8:17 / " + base + "/data rw,relatime - ext4 /dev/sdb1 rw\n"
                             "24 21 8:18 / " + base + "/ro ro,relatime - ext4 /dev/sdb2 rw\n"
                             "25 21 0:40 / " + base + "/shm rw,nosuid - tmpfs tmpfs rw\n"
                             "26 21 0:5 / /proc rw,nosuid - proc proc rw\n"
                             "27 21 8:33 / " + base + "/locked rw - ext4 /dev/sdc1 rw\n"
                             "28 21 8:49 / " + base + "/shadow rw - ext4 /dev/sdd1 rw\n"
                             "29 21 8:50 / " + base + "/shadow rw - ext4 /dev/sdd2 rw\n"
                             "30 21 8:51 / " + base + "/gone rw - ext4 /dev/sde1 rw\n"
                             "31 21 8:52 / " + base + "/with\\040space rw master:3 - xfs /dev/sdf1 rw\n"
                             "32 21 0:60 / " + base + "/net rw - nfs4 server:/export rw\n"
                             "garbage line\n";
    // Only "locked" fails the probe. The fake would accept "gone" as writable, so its absence from
    // the result has to come from the folder not existing.
    usePlatform(false, root.filePath(QStringLiteral("locked")), 0);
    const QVariantList drives = PathController::drivesOf(table, home);
    QStringList names;
    for (const QVariant &drive : drives) {
        const QVariantMap map = drive.toMap();
        // Both keys carry the same mount path here.
        QCOMPARE(map.value(QStringLiteral("code")), map.value(QStringLiteral("name")));
        names << map.value(QStringLiteral("name")).toString();
    }
    // The network mount's folder does not exist here, so it is not a writable volume.
    QCOMPARE(names, (QStringList{home, root.filePath(QStringLiteral("data")), root.filePath(QStringLiteral("shadow")),
                                 root.filePath(QStringLiteral("with space"))}));

    // A read-only home volume is not offered.
    const QByteArray readOnlyHome = "22 21 8:1 / " + QFile::encodeName(home) + " ro - ext4 /dev/sda1 rw\n";
    QVERIFY(PathController::drivesOf(readOnlyHome, home).isEmpty());
}

// Uses the default platform and the real mount table. What is mounted differs by machine, so only
// general rules are checked: home comes first, and each volume listed is an existing folder.
void tst_PathController::drivesOfThisMachine()
{
    PathController paths;
    const QVariantList drives = paths.getDrivesList();
    QVERIFY(!drives.isEmpty());
    QCOMPARE(drives.first().toMap().value(QStringLiteral("name")).toString(), QDir::cleanPath(QDir::homePath()));
    for (const QVariant &drive : drives)
        QVERIFY(QDir(drive.toMap().value(QStringLiteral("code")).toString()).exists());
}

// The generated moc code is included below because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_MAIN(tst_PathController)
#include "tst_pathcontroller.moc"
