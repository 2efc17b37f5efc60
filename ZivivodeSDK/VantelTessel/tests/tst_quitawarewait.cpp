// Local waits on pool threads end when the application ends, whichever way it ends: the
// application's destructor waits for the pool, and once it has begun, queued reports never arrive.

#include "os/quitawarewait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <memory>

using VantelSDK::QuitAwareWait;

namespace {

struct ProbeRun
{
    bool ended = false;
    int exitCode = -1;
    QByteArray output;
    qint64 elapsedMs = 0;
};

// Runs the probe; gives up (and kills it) after `limitMs`.
ProbeRun runProbe(const QString &mode, const QString &folder, int limitMs)
{
    ProbeRun run;
    QProcess probe;
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    probe.start(QStringLiteral(QUITWAITPROBE), {mode, folder});
    if (!probe.waitForStarted(ZivivodeTest::EventTimeout))
        return run;
    run.ended = probe.waitForFinished(limitMs);
    run.elapsedMs = clock.elapsed();
    if (!run.ended) {
        probe.kill();
        probe.waitForFinished(ZivivodeTest::EventTimeout);
    }
    run.exitCode = probe.exitStatus() == QProcess::NormalExit ? probe.exitCode() : -1;
    run.output = probe.readAllStandardOutput();
    return run;
}

} // namespace

class TestQuitAwareWait : public QObject
{
    Q_OBJECT

private slots:
    // In this process: done() before exec() and stop() from another thread end the wait, and the
    // first end is the answer.
    void endsAtOnceOrFromAnotherThread()
    {
        {
            QuitAwareWait wait;
            wait.done();
            wait.stop();
            QCOMPARE(wait.exec(), QuitAwareWait::End::Done);
        }
        QuitAwareWait wait;
        std::unique_ptr<QThread> stopper(QThread::create([&wait] {
            QThread::msleep(50);
            wait.stop();
        }));
        stopper->start();
        QCOMPARE(wait.exec(), QuitAwareWait::End::Stopped);
        stopper->wait();
        QVERIFY(!QuitAwareWait::applicationEnding());
    }

    // A report queued to the waiting thread still reaches it.
    void deliversQueuedReports()
    {
        QuitAwareWait wait;
        QTimer::singleShot(10, wait.context(), [&wait] { wait.done(); });
        QCOMPARE(wait.exec(), QuitAwareWait::End::Done);
    }

    // The probe ends at every moment of the application's end.
    void probeEndsWithTheApplication_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QByteArray>("outcome");
        QTest::newRow("extraction, the event loop quits") << "extract-quit" << QByteArray("job-ended not-extracted");
        QTest::newRow("extraction, the application is destroyed") << "extract-destroy" << QByteArray("job-ended not-extracted");
        QTest::newRow("extraction starts in the destructor") << "extract-at-end" << QByteArray("job-ended not-extracted");
        QTest::newRow("image download, the event loop quits") << "image-quit" << QByteArray("job-ended not-loaded");
        QTest::newRow("image download, the application is destroyed") << "image-destroy" << QByteArray("job-ended not-loaded");
    }

    void probeEndsWithTheApplication()
    {
        QFETCH(QString, mode);
        QFETCH(QByteArray, outcome);
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const ProbeRun measure = runProbe(QStringLiteral("quick"), work.path(), 10 * ZivivodeTest::EventTimeout);
        QVERIFY2(measure.ended && measure.exitCode == 0, measure.output.constData());
        QVERIFY(measure.output.contains("job-ended not-extracted"));

        // The console program sleeps for ten minutes and the server never answers: without the
        // end of the wait, the run would last that long or for ever. The ceiling, a fraction of
        // that, only decides when this test gives up on the probe.
        const int limit = 2 * ZivivodeTest::EventTimeout;
        const ProbeRun run = runProbe(mode, work.path(), limit);
        QVERIFY2(run.ended, qPrintable(QStringLiteral("still running after %1 ms (a prompt run took %2 ms)").arg(limit).arg(measure.elapsedMs)));
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.output.contains(outcome), run.output.constData());
    }
};

QTEST_GUILESS_MAIN(TestQuitAwareWait)
#include "tst_quitawarewait.moc"
