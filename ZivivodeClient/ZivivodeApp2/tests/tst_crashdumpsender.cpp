/*
 * Starts a separate probe program that crashes in a chosen way and checks the report folder it
 * leaves behind, since a crash inside the test process would end the test run. The probe inherits
 * XDG_DATA_HOME from the test, so both sides agree on where the reports lie. init() removes all
 * reports first, which lets the tests expect an exact number of folders. A test runs the probe
 * with runProbe(), checks how it ended, finds the folder through reports(), and reads the files in
 * it.
 */
#include "signalrecorderchecks.h"
#include "testutils.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QtTest>

#include <csignal>

#include <sys/time.h>
#include <utime.h>

class TestCrashDumpSender : public QObject
{
    Q_OBJECT

private:
    static QString probePath()
    {
        return qEnvironmentVariable("ZIVIVODE_BINARY_DIR") + QStringLiteral("/tests/crashprobe");
    }

    static QString reportRoot(const QString &database)
    {
        return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/crashreports/") + database;
    }

    // Sorted by name, which oldReportsArePruned() relies on when it takes the first entry. A
    // collection folder that does not exist gives an empty list.
    static QStringList reports(const QString &database)
    {
        return QDir(reportRoot(database)).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }

    // Runs the program to its end; its process id.
    static qint64 runProbe(QProcess &probe, const QString &program, const QString &mode,
                           const QStringList &options = QStringList())
    {
        probe.start(program, QStringList{mode} + options);
        // Read before the wait, because QProcess returns 0 as the id once the process has ended.
        // The tests need it to recognise the report's name and its pid line.
        const qint64 pid = probe.processId();
        // A time-out only warns here. The exit status then is not CrashExit, so the caller's own
        // check is what fails the test.
        if (!probe.waitForFinished(ZivivodeTest::EventTimeout))
            qWarning() << "probe did not end:" << probe.errorString();
        return pid;
    }

private slots:
    void init()
    {
        QDir(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/crashreports")).removeRecursively();
    }

    // reportLine has to equal a whole line of the report. An empty traceFunction means that no
    // function name is looked for in the backtrace, only that there is one. The signal numbers are
    // those of Linux, for example 7 for SIGBUS.
    void crashLeavesReportWithLog_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("reportLine");
        QTest::addColumn<QString>("traceFunction");

        QTest::newRow("null pointer") << "segv" << "signal: 11 SIGSEGV" << "crashWithNullPointer";
        QTest::newRow("stack overflow") << "overflow" << "signal: 11 SIGSEGV" << "recurseForever";
        QTest::newRow("bus error") << "bus" << "signal: 7 SIGBUS" << "crashWithBusError";
        QTest::newRow("division by zero") << "fpe" << "signal: 8 SIGFPE" << "divideByZero";
        QTest::newRow("illegal instruction") << "ill" << "signal: 4 SIGILL" << "";
        QTest::newRow("abort") << "abort" << "signal: 6 SIGABRT" << "";
        // Here and in the next row the telling line is not the signal but the text the report
        // gives for the cause.
        QTest::newRow("uncaught exception") << "terminate" << "exception: probe failure" << "";
        QTest::newRow("failed allocation") << "oom" << "reason: fatal runtime error" << "allocateTooMuch";
    }

    void crashLeavesReportWithLog()
    {
        QFETCH(QString, mode);
        QFETCH(QString, reportLine);
        QFETCH(QString, traceFunction);

        QProcess probe;
        const qint64 pid = runProbe(probe, probePath(), mode);
        QCOMPARE(probe.exitStatus(), QProcess::CrashExit);
        const QByteArray output = probe.readAllStandardOutput();
        // Shows that the probe reached the intended crash and did not die earlier, for example
        // while starting.
        QVERIFY2(output.contains("probe before crash " + mode.toUtf8()), output.constData());

        const QStringList found = reports(QStringLiteral("zivivode"));
        QCOMPARE(found.size(), 1);
        QVERIFY(found.first().startsWith(QLatin1String("zivivode_win-")));
        // The process id at the end of the folder name ties the report to this very run.
        QVERIFY(found.first().endsWith(QLatin1Char('-') + QString::number(pid)));
        const QString folder = reportRoot(QStringLiteral("zivivode")) + QLatin1Char('/') + found.first();

        const QString report = QString::fromUtf8(ZivivodeTest::readFile(folder + QStringLiteral("/report.txt")));
        // Split into lines so that the checks compare complete lines; a search in the whole text
        // would also accept a longer line containing the expected one.
        const QStringList lines = report.split(QLatin1Char('\n'));
        QVERIFY2(lines.contains(reportLine), qPrintable(report));
        QVERIFY(lines.contains(QStringLiteral("application: zivivode_win")));
        QVERIFY(lines.contains(QStringLiteral("version: 2.14.6")));
        QVERIFY(lines.contains(QStringLiteral("flags: 0x2014")));
        QVERIFY(lines.contains(QStringLiteral("callback: true")));
        QVERIFY(lines.contains(QStringLiteral("pid: %1").arg(pid)));

        // The current log is attached, up to the line written just before the crash.
        const QStringList attachments = lines.filter(QRegularExpression(QStringLiteral("^attachment: ")));
        QCOMPARE(attachments.size(), 1);
        // Cuts off the 12 characters of the prefix, so "attachment: /tmp/a.log" becomes
        // "/tmp/a.log". That is the path of the original log; the copy lies in the report folder
        // under the same file name.
        const QString logPath = attachments.first().mid(int(qstrlen("attachment: ")));
        QVERIFY2(QFileInfo(logPath).isAbsolute() && !logPath.endsWith(QLatin1String("(not copied)")), qPrintable(logPath));
        const QByteArray copy = ZivivodeTest::readFile(folder + QLatin1Char('/') + QFileInfo(logPath).fileName());
        QVERIFY(copy.contains("probe before crash " + mode.toUtf8()));
        // Equal bytes mean that the copy is complete and that nothing was added to the log after
        // it was taken.
        QCOMPARE(copy, ZivivodeTest::readFile(logPath));

        const QByteArray trace = ZivivodeTest::readFile(folder + QStringLiteral("/backtrace.txt"));
        QVERIFY(!trace.isEmpty());
        if (!traceFunction.isEmpty())
            QVERIFY2(trace.contains(traceFunction.toUtf8()), trace.constData());
        QVERIFY(ZivivodeTest::readFile(folder + QStringLiteral("/maps.txt")).contains("crashprobe"));
        // Masks out the read bits of group and others and expects none to be set: a report holds
        // log text and memory maps, so its folder is readable by the owner alone.
        QCOMPARE(QFileInfo(folder).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFileDevice::Permissions());
    }

    // A crash while another thread holds the dynamic loader's lock (as one waiting in dlopen for a
    // lock of the crashed thread may): the report is written without what needs the loader, and
    // the process still ends by its signal.
    void crashWhileTheLoaderIsBusy()
    {
        QProcess probe;
        runProbe(probe, probePath(), QStringLiteral("segv-loader-busy"));
        QCOMPARE(probe.exitStatus(), QProcess::CrashExit);
        // For a process ended by a signal, QProcess on Unix gives the signal number as the exit
        // code. This shows that the process died by the original SIGSEGV and not by a later abort
        // inside the crash handling.
        QCOMPARE(probe.exitCode(), SIGSEGV);
        const QStringList found = reports(QStringLiteral("zivivode"));
        QCOMPARE(found.size(), 1);
        const QString folder = reportRoot(QStringLiteral("zivivode")) + QLatin1Char('/') + found.first();
        QVERIFY(ZivivodeTest::readFile(folder + QStringLiteral("/report.txt")).contains("signal: 11 SIGSEGV\n"));
        const QByteArray trace = ZivivodeTest::readFile(folder + QStringLiteral("/backtrace.txt"));
        // The backtrace file is still written, with this note in it, so a reader can tell a
        // skipped trace from a lost one.
        QVERIFY2(trace.contains("the dynamic loader is busy"), trace.constData());
        QVERIFY(ZivivodeTest::readFile(folder + QStringLiteral("/maps.txt")).contains("crashprobe"));
    }

    // A crash handler the program installed before the sender is handed the crash as the system
    // delivered it, once: the same signal, code, fault address and context (whose instruction
    // pointer the report names too).
    void earlierHandlerGetsTheSignalAsDelivered_data() { SignalRecorder::addFaultRows(); }

    void earlierHandlerGetsTheSignalAsDelivered()
    {
        QFETCH(QString, mode);
        QFETCH(int, signal);
        QFETCH(int, code);
        QFETCH(qulonglong, address);

        QProcess probe;
        runProbe(probe, probePath(), mode, {QStringLiteral("--recording-handler")});
        QCOMPARE(probe.exitStatus(), QProcess::CrashExit);
        // The earlier handler must not swallow the crash: after it has run, the process still has
        // to end by the same signal.
        QCOMPARE(probe.exitCode(), signal);
        const QStringList found = reports(QStringLiteral("zivivode"));
        QCOMPARE(found.size(), 1);
        const QString report = QString::fromUtf8(ZivivodeTest::readFile(reportRoot(QStringLiteral("zivivode"))
                                                                        + QLatin1Char('/') + found.first() + QStringLiteral("/report.txt")));
        // Two accounts of one crash are compared with the expected row: what the earlier handler
        // printed to standard output, and what the report says.
        SignalRecorder::verifyHandedAsDelivered(QString::fromUtf8(probe.readAllStandardOutput()), report, signal, code, address);
    }

    // The collection comes from the config.json beside the program, not from the working folder.
    void collectionFromDeploymentBesideProgram()
    {
        const QString programFolder = QDir::current().absoluteFilePath(QStringLiteral("program"));
        QVERIFY(QDir().mkpath(programFolder));
        const QString program = programFolder + QStringLiteral("/crashprobe");
        // The program is copied so that "beside the program" and the working folder become two
        // different places, each with its own config.json.
        QVERIFY(QFile::copy(probePath(), program));
        QVERIFY(ZivivodeTest::writeFile(programFolder + QStringLiteral("/config.json"),
                                        "{\"deployment\": {\"crash_report_database\": \"beside/program\"}}"));
        // The decoy: the probe is started in the test's working folder, so looking there for the
        // configuration would create a working_folder collection.
        QVERIFY(ZivivodeTest::writeFile(QStringLiteral("config.json"),
                                        "{\"deployment\": {\"crash_report_database\": \"working_folder\"}}"));

        QProcess probe;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The copy runs from another folder, so the place of the shared libraries is given
        // explicitly. The rest of the environment is kept, XDG_DATA_HOME included, or the report
        // would land elsewhere.
        environment.insert(QStringLiteral("LD_LIBRARY_PATH"), qEnvironmentVariable("ZIVIVODE_BINARY_DIR") + QStringLiteral("/bin"));
        probe.setProcessEnvironment(environment);
        runProbe(probe, program, QStringLiteral("segv"));
        QCOMPARE(probe.exitStatus(), QProcess::CrashExit);

        // Path characters are dropped from the collection name, so the reports stay in their root.
        QCOMPARE(reports(QStringLiteral("besideprogram")).size(), 1);
        QVERIFY(reports(QStringLiteral("working_folder")).isEmpty());
        // Exactly one folder in the root: "beside/program" became the flat name besideprogram and
        // no nested folder called beside was made.
        QCOMPARE(QDir(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/crashreports")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("besideprogram")});
    }

    void oldReportsArePruned()
    {
        const QString root = reportRoot(QStringLiteral("zivivode"));
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // Creates old-00 to old-24, each one second younger than the one before. The number is
        // padded to two digits so that the order by name equals the order by age.
        for (int i = 0; i < 25; ++i) {
            const QString old = root + QStringLiteral("/old-%1").arg(i, 2, 10, QLatin1Char('0'));
            QVERIFY(QDir().mkpath(old));
            struct utimbuf times {};
            // The times are set by hand because folders created within a moment of each other
            // would hardly differ in age. All lie at least 9976 seconds in the past, so the new
            // report is clearly the youngest.
            times.actime = times.modtime = static_cast<time_t>(now - 10000 + i);
            QCOMPARE(::utime(QFile::encodeName(old).constData(), &times), 0);
        }

        QProcess probe;
        runProbe(probe, probePath(), QStringLiteral("abort"));
        QCOMPARE(probe.exitStatus(), QProcess::CrashExit);

        const QStringList kept = reports(QStringLiteral("zivivode"));
        // 25 old folders and the new one make 26; keeping 20 removes the six oldest, old-00 to
        // old-05.
        QCOMPARE(kept.size(), 20);
        // The 19 newest old reports and the new one.
        QCOMPARE(kept.first(), QStringLiteral("old-06"));
        QCOMPARE(kept.filter(QStringLiteral("zivivode_win-")).size(), 1);
    }
};

// No GUI application is needed, as the crashes happen in child processes.
QTEST_GUILESS_MAIN(TestCrashDumpSender)
#include "tst_crashdumpsender.moc"
