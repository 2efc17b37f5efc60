// The launcher runs of the program tests (launcherrun.h), on stand-in programs.

#include "launcherrun.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A program folder whose "zivivode" is the shell script `script`.
bool writeProgram(const QTemporaryDir &folder, const QByteArray &script)
{
    QFile program(folder.filePath(QStringLiteral("zivivode")));
    if (!program.open(QIODevice::WriteOnly) || program.write("#!/bin/sh\n" + script) < 0)
        return false;
    program.close();
    return program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
}

} // namespace

class TestLauncherRun : public QObject
{
    Q_OBJECT

private slots:
    // A launcher that keeps writing without ever reaching the awaited line is not waited for
    // beyond the wait's own limit: the wait ends while it still runs and writes.
    void waitEndsAtItsLimitWhileTheLauncherWrites()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(writeProgram(folder, "while :; do echo still starting; sleep 0.05; done\n"));
        LauncherRun run(folder.path(), {});
        QVERIFY(run.start());
        QVERIFY(!run.waitForOutput(QStringLiteral("never written"), ZivivodeTest::EventTimeout, 1000));
        QVERIFY(run.isRunning());
        QVERIFY(run.hasOutput(QStringLiteral("still starting")));
    }

    // The line ends the wait however long the launcher wrote before it; a launcher that ends
    // without it ends the wait too.
    void waitEndsAtTheLineOrTheEnd_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<bool>("found");
        QTest::newRow("the line after others")
            << QByteArray("for i in 1 2 3 4 5; do echo starting $i; done\necho main window shown\nexec sleep 600\n") << true;
        QTest::newRow("ended without it") << QByteArray("echo starting\nexit 3\n") << false;
    }

    void waitEndsAtTheLineOrTheEnd()
    {
        QFETCH(QByteArray, script);
        QFETCH(bool, found);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(writeProgram(folder, script));
        LauncherRun run(folder.path(), {});
        QVERIFY(run.start());
        QCOMPARE(run.waitForOutput(QStringLiteral("main window shown")), found);
        QCOMPARE(run.isRunning(), found);
    }
};

QTEST_GUILESS_MAIN(TestLauncherRun)
#include "tst_launcherrun.moc"
