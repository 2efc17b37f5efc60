// The tests' own waits (testwaits.h, testutils.h): bounded by the clock, whatever their checks cost.

#include "testutils.h"

#include <QThread>
#include <QTimer>
#include <QtTest>

class TestTestWaits : public QObject
{
    Q_OBJECT

private slots:
    // An expression that takes a while to evaluate (as a program run or a screen grab does on a
    // busy machine) is tried until the time-out has passed, not once per step of it: a time-out
    // of 2 s with evaluations of 200 ms or more gives at most a dozen of them, not forty.
    void slowExpressionEndsAtTheTimeout()
    {
        int evaluations = 0;
        const auto slowFalse = [&evaluations] {
            ++evaluations;
            QThread::msleep(200);
            return false;
        };
        {
            QTRY_LOOP_IMPL(slowFalse(), 2000, 50);
            Q_UNUSED(qt_test_i);
        }
        QVERIFY2(evaluations >= 1 && evaluations <= 2000 / 200 + 2, qPrintable(QString::number(evaluations)));
    }

    // A wait beside the code under test is pending while that code runs shorter than it, and has
    // ended once the code has run longer.
    void parallelWaitComparesWithTheSameClock()
    {
        {
            const ZivivodeTest::ParallelWait wait(ZivivodeTest::EventTimeout);
            QVERIFY(wait.pending());
        }
        const ZivivodeTest::ParallelWait shortWait(10);
        QTRY_VERIFY(!shortWait.pending());
        QCOMPARE(shortWait.ms(), 10);
    }

    // A time-out of the code under test that falls due first fires first, while a LoopTimeout
    // started with it is pending, however late the thread gets to both: here it is held up past
    // both before its event loop runs.
    void loopTimeoutKeepsTheOrderOfTimers()
    {
        const ZivivodeTest::LoopTimeout longer(100);
        bool pendingWhenShorterFired = false;
        bool shorterFired = false;
        QTimer::singleShot(50, Qt::CoarseTimer, this, [&] {
            shorterFired = true;
            pendingWhenShorterFired = longer.pending();
        });
        QThread::msleep(300);
        QTRY_VERIFY(shorterFired);
        QVERIFY(pendingWhenShorterFired);
        QTRY_VERIFY(!longer.pending());
        QCOMPARE(longer.ms(), 100);
    }
};

QTEST_GUILESS_MAIN(TestTestWaits)
#include "tst_testwaits.moc"
