// Uninstalling a game whose folder's file system refuses the lock (flock() refused for the whole
// process): the launcher's own lock keeps another launcher of this computer out, another user's too,
// and the game goes.

#include "uninstall/uninstallcontroller.h"

#include "filelockrefusal.h"
#include "testutils.h"

#include "core/vapplication.h"
#include "settings/sdksettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Checks that an uninstall is refused while another launcher holds the launcher's own lock on the
// game folder, and goes through once that launcher has let go. Each data row builds a small game
// and update folder on disk, enters both paths in the settings and points an UninstallController
// at them. One controller then makes both attempts, the first with a LauncherLockHolder alive and
// the second after its scope has ended. main() runs all of this with folder locks refused.
constexpr qlonglong Project = 42;
const QString Region = QStringLiteral("eu");

} // namespace

class tst_UnlockableGameRemoval : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;

private slots:
    void initTestCase()
    {
        if (!ZivivodeTest::folderLocksRefused)
            QFAIL("a filter of system calls cannot be set here");
        QCoreApplication::setApplicationName(QStringLiteral("UninstallTest"));
        // The settings used by the test come from this application object, so it is initialised
        // before any of them is touched.
        VantelSDK::VApplication::instance().init(QCoreApplication::instance());
    }

    // The other launcher runs in this user's home, or in a home and runtime folder of its own, as
    // another user's does.
    void uninstallWaitsForTheOtherLauncherOnly_data()
    {
        QTest::addColumn<bool>("anotherHome");
        QTest::newRow("same home") << false;
        QTest::newRow("another home and runtime folder") << true;
    }

    void uninstallWaitsForTheOtherLauncherOnly()
    {
        QFETCH(bool, anotherHome);
        // The row's name becomes a folder below m_root, which both rows share, so files left by
        // one row cannot affect the other.
        const QString root = m_root.filePath(QString::fromLatin1(QTest::currentDataTag()));
        const QString game = root + QStringLiteral("/Games/eu/game");
        const QString temp = root + QStringLiteral("/Games/eu/update");
        QVERIFY(ZivivodeTest::writeFile(game + QStringLiteral("/.version"), "&game=60"));
        QVERIFY(ZivivodeTest::writeFile(game + QStringLiteral("/data/world.pak"), "world 60"));
        QVERIFY(ZivivodeTest::writeFile(temp + QStringLiteral("/game.7z"), "left by an update"));
        VantelSDK::SDKSettings *settings = VantelSDK::VApplication::instance().settingsManager();
        // The paths are stored under the same project and region that the controller is given
        // below.
        settings->setGamePath(Project, Region, game);
        settings->setGameTempPath(Project, Region, temp);

        UninstallController controller;
        controller.onPublisherIdChanged(Project);
        controller.onRegionCodeChanged(Region);
        QSignalSpy refused(&controller, &UninstallController::uninstallRefused);
        QSignalSpy done(&controller, &UninstallController::uninstallFinished);
        {
            // The holder lives only in this block; its end is what frees the lock for the second
            // attempt.
            ZivivodeTest::LauncherLockHolder other(game, anotherHome ? ZivivodeTest::anotherHome(root + QStringLiteral("/other"))
                                                                     : QProcessEnvironment::systemEnvironment());
            // Comparing the answer first makes sure the lock is really held, and by the launcher's
            // own means, before the uninstall is tried.
            QCOMPARE(other.answer(), QStringLiteral("held by the launcher's own lock"));
            QVERIFY(!controller.startUninstalAsync(true));
            // Checked without waiting: the refusal must be signalled during the call itself, and
            // the game's files must still be there.
            QCOMPARE(refused.count(), 1);
            QVERIFY(QFileInfo::exists(game + QStringLiteral("/data/world.pak")));
        }
        // The same controller is used again, so a refusal must not keep it from starting later.
        QVERIFY(controller.startUninstalAsync(true));
        QTRY_COMPARE(done.count(), 1);
        // No lock error may remain from the refused attempt once the uninstall has succeeded.
        QVERIFY(controller.lockError().isEmpty());
        // The folder itself must go, not just its files, and so must the update folder with its
        // leftover archive.
        QVERIFY(!QFileInfo::exists(game));
        QVERIFY(!QFileInfo::exists(temp));
    }
};

int main(int argc, char **argv)
{
    return ZivivodeTest::execWithFolderLocksRefused<tst_UnlockableGameRemoval>(argc, argv);
}

#include "tst_unlockablegameremoval.moc"
