// The watchdog of every test program (testwatchdog.cpp), on a test program made to hang
// (hangingtest.cpp) with short bounds set through its environment.

#include "testutils.h"

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString hangingTest()
{
    return qEnvironmentVariable("ZIVIVODE_BINARY_DIR") + QStringLiteral("/tests/hangingtest");
}

struct Run
{
    bool finished = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int exitCode = -1;
    qint64 pid = 0;
    QString output;
};

// Runs the hanging test program with `variables` set (an empty value removes a variable) until it
// ends; the ceiling only decides when this test gives up on it.
Run runHangingTest(const QStringList &arguments, const QMap<QString, QString> &variables)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (auto it = variables.constBegin(); it != variables.constEnd(); ++it) {
        if (it.value().isEmpty())
            environment.remove(it.key());
        else
            environment.insert(it.key(), it.value());
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(hangingTest(), arguments);
    Run run;
    if (!process.waitForStarted(ZivivodeTest::EventTimeout))
        return run;
    run.pid = process.processId();
    run.finished = process.waitForFinished(3 * ZivivodeTest::EventTimeout);
    if (!run.finished) {
        process.kill();
        process.waitForFinished(ZivivodeTest::EventTimeout);
    }
    run.status = process.exitStatus();
    run.exitCode = process.exitCode();
    run.output = QString::fromUtf8(process.readAll());
    return run;
}

// The lines the watchdog wrote about process `pid`: its heading, its threads and its stacks, up to
// the next process.
QString processSection(const QString &output, qint64 pid)
{
    const QString heading = QStringLiteral("--- process %1 ").arg(pid);
    const int start = output.indexOf(heading);
    if (start < 0)
        return QString();
    const int next = output.indexOf(QStringLiteral("\n--- process "), start + heading.size());
    const int end = output.indexOf(QStringLiteral("\nFAIL!  :"), start);
    const int stop = next < 0 ? end : (end < 0 ? next : qMin(next, end));
    return output.mid(start, stop < 0 ? -1 : stop - start);
}

// Whether a gdb started by a process may read that process and its siblings: no Yama policy, or
// one that lets any process of the same user trace.
bool tracingAllowed()
{
    if (QStandardPaths::findExecutable(QStringLiteral("gdb")).isEmpty())
        return false;
    QFile scope(QStringLiteral("/proc/sys/kernel/yama/ptrace_scope"));
    return !scope.exists() || (scope.open(QIODevice::ReadOnly) && scope.readAll().trimmed() == "0");
}

} // namespace

class TestTestWatchdog : public QObject
{
    Q_OBJECT

private slots:
    // A function that hangs ends the program, whichever bound it passes: its own or the program's
    // (set a little inside ctest's TIMEOUT). Before that the threads of the test and of its child
    // process are written, with their stacks where tracing is allowed, and the child is ended.
    void hungFunctionEndsWithItsStacks_data()
    {
        QTest::addColumn<QString>("functionTimeout");
        QTest::addColumn<QString>("programTimeout");
        QTest::addColumn<QString>("failure");
        QTest::newRow("the function's bound")
            << "5" << "" << "FAIL!  : HangingTest::hangs() has run longer than 5 s, the bound of a test function";
        QTest::newRow("the program's bound")
            << "3600" << "24" << "FAIL!  : HangingTest::hangs() is still running near the end of the program's time (ctest's TIMEOUT of 24 s";
    }

    void hungFunctionEndsWithItsStacks()
    {
        QFETCH(QString, functionTimeout);
        QFETCH(QString, programTimeout);
        QFETCH(QString, failure);
        const Run run = runHangingTest({}, {{QStringLiteral("ZIVIVODE_TEST_FUNCTION_TIMEOUT"), functionTimeout},
                                            {QStringLiteral("ZIVIVODE_TEST_TIMEOUT"), programTimeout},
                                            {QStringLiteral("ZIVIVODE_TEST_DUMP_TIME"), QStringLiteral("60")},
                                            {QStringLiteral("ZIVIVODE_TEST_TIMES"), QString()}});
        QVERIFY2(run.finished, qPrintable(run.output));
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 124);

        // The functions before it ran to their end.
        QVERIFY2(run.output.contains(QStringLiteral("PASS   : HangingTest::passes()")), qPrintable(run.output));
        QVERIFY2(run.output.contains(QStringLiteral("PASS   : HangingTest::rows(second)")), qPrintable(run.output));
        QVERIFY2(run.output.contains(failure), qPrintable(run.output));
        QVERIFY2(run.output.contains(QStringLiteral("FAIL!  : HangingTest::hangs() ended by the test watchdog")),
                 qPrintable(run.output));

        const QRegularExpressionMatch childLine = QRegularExpression(QStringLiteral("^child (\\d+)$"),
                                                                     QRegularExpression::MultilineOption)
                                                      .match(run.output);
        QVERIFY2(childLine.hasMatch(), qPrintable(run.output));
        const qint64 child = childLine.captured(1).toLongLong();

        // Every thread of both, from /proc: the test's own (the test function's, the helper's,
        // the watchdog's) and the child's.
        const QString test = processSection(run.output, run.pid);
        const QString started = processSection(run.output, child);
        QVERIFY2(test.count(QStringLiteral("\n  thread ")) >= 3, qPrintable(run.output));
        QVERIFY2(test.contains(QStringLiteral("\"test-watchdog\"")), qPrintable(test));
        QVERIFY2(started.count(QStringLiteral("\n  thread ")) >= 1, qPrintable(run.output));
        QVERIFY2(started.contains(QStringLiteral("(parent %1)").arg(run.pid)), qPrintable(started));
        if (tracingAllowed()) {
            QVERIFY2(test.contains(QStringLiteral("testFunctionWaitsForever")), qPrintable(test));
            QVERIFY2(test.contains(QStringLiteral("helperThreadWaitsForever")), qPrintable(test));
            QVERIFY2(started.contains(QStringLiteral("childWaitsForever")), qPrintable(started));
        } else {
            QVERIFY2(test.contains(QStringLiteral("the threads above are from /proc")), qPrintable(test));
        }

        // The child did not outlive the test.
        const QByteArray stat = ZivivodeTest::readFile(QStringLiteral("/proc/%1/stat").arg(child));
        QVERIFY2(stat.isEmpty() || stat.mid(stat.lastIndexOf(')') + 2, 1) == "Z", stat.constData());
    }

    // Each function, each data function and each row of a function (its init, the function and
    // its cleanup) gets a bound of its own, counted from its own start: the watchdog starts one for
    // each of them, once.
    void eachFunctionIsBoundedFromItsOwnStart_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("functions");
        QTest::newRow("with init and cleanup")
            << QStringList{QStringLiteral("passes"), QStringLiteral("rows")}
            << QStringList{"HangingTest: start", "HangingTest::initTestCase()", "HangingTest::passes()",
                           "HangingTest::rows_data()", "HangingTest::rows(first)", "HangingTest::rows(second)",
                           "HangingTest::cleanupTestCase()"};
        QTest::newRow("without them")
            << QStringList{QStringLiteral("--plain")}
            << QStringList{"PlainTest: start", "PlainTest::first()", "PlainTest::second_data()",
                           "PlainTest::second(a)", "PlainTest::second(b)"};
    }

    void eachFunctionIsBoundedFromItsOwnStart()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, functions);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString times = folder.filePath(QStringLiteral("times"));
        const Run run = runHangingTest(arguments, {{QStringLiteral("ZIVIVODE_TEST_FUNCTION_TIMEOUT"), QStringLiteral("3600")},
                                                   {QStringLiteral("ZIVIVODE_TEST_TIMES"), times}});
        QVERIFY2(run.finished, qPrintable(run.output));
        QCOMPARE(run.status, QProcess::NormalExit);
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));

        // "<program>\t<function>\t<milliseconds>" for each function that has ended; the last
        // bound, after the test functions, ends with the program.
        QStringList bounded;
        const QStringList lines = QString::fromUtf8(ZivivodeTest::readFile(times)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &line : lines) {
            const QStringList fields = line.split(QLatin1Char('\t'));
            QCOMPARE(fields.size(), 3);
            QCOMPARE(fields.at(0), QStringLiteral("hangingtest"));
            bool number = false;
            fields.at(2).toLongLong(&number);
            QVERIFY2(number, qPrintable(line));
            bounded << fields.at(1);
        }
        QCOMPARE(bounded, functions);
    }
};

QTEST_GUILESS_MAIN(TestTestWatchdog)
#include "tst_testwatchdog.moc"
