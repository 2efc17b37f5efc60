#include "actions/diskfull.h"
#include "archive/lib7z/qiodeviceoutstream.h"
#include "archive/sevenzipprogram.h"
#include "enginetestutils.h"
#include "testutils.h"
#include "transactor/transactor.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

#include <unistd.h>

namespace {

// Blocks without a time limit. A program that cannot be started, crashes or exits with a code
// other than 0 gives false, so callers can wrap the call in QVERIFY.
bool run(const QString &program, const QStringList &arguments, const QString &folder = QString())
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

// A disk that fills up while a game is unpacked onto it: the step says that disk is full and which
// it is, takes away what it wrote, and does not start the console program on the same full disk.
class TestEngineFullDisk : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    QString m_update; // the update folder, on a disk with room
    QString m_archive;

private slots:
    void initTestCase()
    {
        EngineTest::setBaseFolder(m_root.filePath(QStringLiteral("base")));
        EngineTest::configure(64 * 1024, 1000, 1);
        Vantel::Transactor::applicationPath.clear();
        const QString tree = m_root.filePath(QStringLiteral("tree"));
        QVERIFY(ZivivodeTest::writeFile(tree + QStringLiteral("/readme.txt"), "hello\n"));
        // Has to be larger than the 1 MiB disk of the second row. Its size also fixes the amount
        // named in the expected message.
        QVERIFY(ZivivodeTest::writeFile(tree + QStringLiteral("/data/big.pak"), QByteArray(3 * 1024 * 1024, 'x')));
        m_update = m_root.filePath(QStringLiteral("update"));
        m_archive = m_update + QStringLiteral("/game.7z");
        // Running inside the tree with "." stores relative names such as data/big.pak, the path
        // the test later expects under the game folder.
        QVERIFY(run(QStringLiteral("7z"), {QStringLiteral("a"), QStringLiteral("-bd"), QStringLiteral("-t7z"),
                                           QStringLiteral("-mx=0"), QStringLiteral("--"), m_archive, QStringLiteral(".")},
                    tree));
    }

    void fullDiskIsNamed_data()
    {
        QTest::addColumn<bool>("smallDisk");
        QTest::newRow("the writer is refused") << false;
        QTest::newRow("a disk of 1 MiB") << true;
    }

    void fullDiskIsNamed()
    {
        QFETCH(bool, smallDisk);
        QTemporaryDir region(m_root.filePath(QStringLiteral("region-XXXXXX")));
        const QString game = region.filePath(QStringLiteral("game"));
        QVERIFY(QDir().mkpath(game));
        if (smallDisk) {
            // The skip ends this row only; the injected row still runs without root.
            if (::geteuid() != 0)
                QSKIP("mounting a small disk needs root; the refused writer stands for it");
            QVERIFY(run(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                  QStringLiteral("size=1m"), QStringLiteral("tmpfs"), region.path()}));
            // The fresh mount hides the folder made above, so it is made again on the small disk.
            QVERIFY(QDir().mkpath(game));
        } else {
            // Only big.pak gets ENOSPC, so readme.txt is not refused and may already be on disk
            // when the unpack fails.
            Lib7z::QIODeviceOutStream::setFaultInjector([game](Lib7z::QIODeviceOutStream::FaultPoint point,
                                                               const QString &path) {
                return point == Lib7z::QIODeviceOutStream::FaultPoint::Write && path.endsWith(QLatin1String("big.pak"))
                    ? ENOSPC
                    : 0;
            });
        }
        // Declared after region and before the transactor, so on return the transactor goes first,
        // then the disk is unmounted, and only then is the region folder removed.
        const auto restore = qScopeGuard([&] {
            Lib7z::QIODeviceOutStream::setFaultInjector({});
            Vantel::SevenZipProgram::setPath(QString());
            if (smallDisk)
                run(QStringLiteral("umount"), {QStringLiteral("-l"), region.path()});
        });
        // The console program, were it started, logs its call.
        const QString log = m_root.filePath(QStringLiteral("console.log"));
        const QString console = m_root.filePath(QStringLiteral("fake7z"));
        QVERIFY(ZivivodeTest::writeFile(console, QStringLiteral("#!/bin/sh\necho \"$1\" >> '%1'\nexit 2\n").arg(log).toUtf8()));
        QVERIFY(QFile::setPermissions(console, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        Vantel::SevenZipProgram::setPath(console);
        const QString mountPoint = QStorageInfo(game).rootPath();
        // Proves the setup: the region is a mount point of its own only in the small disk row.
        QCOMPARE(mountPoint == region.path(), smallDisk);

        Vantel::Transactor transactor;
        transactor.setGamePath(game);
        transactor.setGameTempPath(m_update);
        QSignalSpy success(&transactor, &Vantel::Transactor::success);
        QSignalSpy error(&transactor, &Vantel::Transactor::error);
        QVERIFY(transactor.addActions(("<actions><action type=\"extract\" file=\"" + m_archive + "\" to=\"" + game
                                       + "\"/><action type=\"wait\"/></actions>")
                                          .toUtf8()));
        transactor.start();
        // Waits for whichever signal comes first, so an unexpected success fails at the next check
        // instead of running into the timeout.
        QTRY_COMPARE(success.count() + error.count(), 1);
        QCOMPARE(error.count(), 1);
        // The expected size uses units of 1024: 3145734 / 1048576 rounds to 3.0, while decimal
        // megabytes would give 3.1.
        const QString file = QDir::toNativeSeparators(game + QStringLiteral("/data/big.pak"));
        // The unpack needs the archive's files: 3 MiB and 6 bytes.
        QCOMPARE(error.at(0).at(0).toString(),
                 QStringLiteral("The disk mounted at \u2066%1\u2069 is full: the file \u2066%2\u2069 could not be "
                                "written. The unpack needs 3.0 MB of free space on that disk. Free some space on that "
                                "disk.")
                     .arg(QDir::toNativeSeparators(mountPoint), file));
        QCOMPARE(error.at(0).at(1).toString(), QLatin1String(Vantel::DiskFull::Type));
        // Hidden and system entries count too, so a leftover partial file or broken link fails the
        // check. A missing game folder also gives an empty list and passes.
        QCOMPARE(QDir(game).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), QStringList());
        QVERIFY(!QFileInfo::exists(log));
    }
};

QTEST_GUILESS_MAIN(TestEngineFullDisk)
#include "tst_enginefulldisk.moc"
