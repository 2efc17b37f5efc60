/*
 * Runs the log-filter script as a child process, writes log text to its standard input and
 * compares what arrives on its standard output. The table-driven case closes the input before it
 * reads, so it checks the complete result; the streaming case reads while the input is still open,
 * so it checks that nothing is held back until the end. The script is found through
 * ZIVIVODE_SOURCE_DIR, which has to be set in the environment.
 */
#include "testwaits.h"

#include <QProcess>
#include <QtTest>

// scripts/log-filter, through which scripts/run shows the launcher's output: log lines below the
// chosen level go, with their continuation lines; everything else passes, line by line.
class TestLogFilter : public QObject
{
    Q_OBJECT

private:
    static QString program() { return qEnvironmentVariable("ZIVIVODE_SOURCE_DIR") + QStringLiteral("/scripts/log-filter"); }

    // The fixed time and source leave only level and message to vary, so expected output can be
    // joined from the same pieces as the input.
    static QByteArray line(const char *level, const char *message)
    {
        return QByteArray("2026-12-15T07:00:00\t") + level + "\tMain\t" + message + '\n';
    }

private slots:
    void dropsLinesBelowTheLevel_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("output");

        const QByteArray debug = line("DEBUG", "Loading regions success") + "\t| with a second line\n";
        // The continuation line contains the word DEBUG yet has to pass at INFO: a filter that
        // looked for level names anywhere in the text would fail here.
        const QByteArray info = line("INFO", "Set application language: de") + "\t| DEBUG in a message\n";
        const QByteArray warning = line("WARNING", "Check update interval is too low.");
        const QByteArray foreign = "Fontconfig warning: ignoring UTF-8\n";
        // The debug entry stands first and last, so dropping is checked both at the start and
        // after a line that was shown.
        const QByteArray all = debug + info + foreign + warning + debug;

        // The level is in lower case here and in upper case in the next rows: both spellings have
        // to work.
        QTest::newRow("info, the run's default") << "info" << all << info + foreign + warning;
        QTest::newRow("debug shows everything") << "DEBUG" << all << all;
        QTest::newRow("warning") << "WARNING" << all << foreign + warning;
        // A library's line ends the dropped message: its own lines always pass.
        QTest::newRow("foreign line after a dropped one") << "INFO" << debug + foreign + "\t| not ours\n"
                                                          << foreign + "\t| not ours\n";
        // An unfinished last line comes out completed: "tail" goes in, "tail\n" is expected.
        QTest::newRow("last line without a line break") << "INFO" << info + "tail" << info + "tail\n";
        QTest::newRow("empty") << "INFO" << QByteArray() << QByteArray();
    }

    void dropsLinesBelowTheLevel()
    {
        QFETCH(QString, level);
        QFETCH(QByteArray, input);
        QProcess filter;
        filter.start(program(), {level});
        QVERIFY2(filter.waitForStarted(ZivivodeTest::EventTimeout), qPrintable(filter.errorString()));
        filter.write(input);
        filter.closeWriteChannel();
        QVERIFY(filter.waitForFinished(ZivivodeTest::EventTimeout));
        QCOMPARE(filter.exitStatus(), QProcess::NormalExit);
        QCOMPARE(filter.exitCode(), 0);
        QTEST(filter.readAllStandardOutput(), "output");
        QCOMPARE(filter.readAllStandardError(), QByteArray());
    }

    // The terminal follows the launcher: a line shows while the launcher still runs.
    void passesEachLineAtOnce()
    {
        QProcess filter;
        filter.start(program(), {QStringLiteral("INFO")});
        QVERIFY(filter.waitForStarted(ZivivodeTest::EventTimeout));
        const QByteArray first = line("INFO", "Zivivode version: 2.14.6");
        filter.write(line("DEBUG", "not shown") + first);
        QByteArray shown;
        // Output can arrive in pieces, so it is collected up to the expected length; after a
        // time-out the comparison below fails on what is there.
        while (shown.size() < first.size() && filter.waitForReadyRead(ZivivodeTest::EventTimeout))
            shown += filter.readAllStandardOutput();
        QCOMPARE(shown, first);
        filter.closeWriteChannel();
        QVERIFY(filter.waitForFinished(ZivivodeTest::EventTimeout));
    }

    void refusesAnUnknownLevel()
    {
        QProcess filter;
        filter.start(program(), {QStringLiteral("verbose")});
        QVERIFY(filter.waitForFinished(ZivivodeTest::EventTimeout));
        QCOMPARE(filter.exitCode(), 2);
        QVERIFY(filter.readAllStandardError().contains("unknown level verbose"));
    }
};

QTEST_GUILESS_MAIN(TestLogFilter)
#include "tst_logfilter.moc"
