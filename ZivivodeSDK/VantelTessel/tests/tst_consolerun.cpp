// One run of a console program: how it starts, what it is handed, how its end is reported and
// what a stop leaves behind.
#include "archive/consolerun.h"
#include "inheriteddescriptors.h"
#include "testutils.h"
#include "testwaits.h"
#include "writtenmemory.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <memory>
#include <unistd.h>

using Vantel::ConsoleRun;

namespace {

// Everything a run reported, in order.
struct Recorder
{
    QStringList events;
    QByteArray output;
    int exitCode = -1;
    bool crashed = false;

    explicit Recorder(ConsoleRun &run)
    {
        QObject::connect(&run, &ConsoleRun::started, [this] { events << QStringLiteral("started"); });
        QObject::connect(&run, &ConsoleRun::output, [this](const QByteArray &bytes) {
            if (events.isEmpty() || events.last() != QLatin1String("output"))
                events << QStringLiteral("output");
            output += bytes;
        });
        QObject::connect(&run, &ConsoleRun::ended, [this](int code, bool killed) {
            exitCode = code;
            crashed = killed;
            events << QStringLiteral("ended");
        });
        QObject::connect(&run, &ConsoleRun::failedToStart, [this] { events << QStringLiteral("failedToStart"); });
        QObject::connect(&run, &ConsoleRun::stalled, [this] { events << QStringLiteral("stalled"); });
    }

    bool over() const
    {
        return !events.isEmpty() && events.last() != QLatin1String("started") && events.last() != QLatin1String("output");
    }
};

const QString Shell = QStringLiteral("/bin/sh");

bool gone(pid_t pid)
{
    // A zombie still answers: only a reaped process is gone.
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

} // namespace

class TestConsoleRun : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(ZivivodeTest::writeFile(m_dir.filePath(QStringLiteral("plain")), "#!/bin/sh\necho ran\n"));
        QVERIFY(QFile::setPermissions(m_dir.filePath(QStringLiteral("plain")), QFile::ReadOwner | QFile::WriteOwner));
    }

    void endings_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("dataOnStandardOutput");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("crashed");

        const QStringList wrote{"started", "output", "ended"};
        // Standard input is at its end from the start: a question gets no answer instead of a wait.
        QTest::newRow("merged channels, input at its end")
            << Shell << QStringList{"-c", "echo out; echo err >&2; read answer || echo eof; exit 3"} << QString()
            << false << wrote << QByteArray("out\nerr\neof\n") << 3 << false;
        QTest::newRow("data channel: standard error only logged")
            << Shell << QStringList{"-c", "echo data; echo noise >&2"} << QString() << true << wrote
            << QByteArray("data\n") << 0 << false;
        // What it wrote before it died is reported; the death by signal is a crash.
        QTest::newRow("killed by a signal")
            << Shell << QStringList{"-c", "echo last words; kill -SEGV $$"} << QString() << false << wrote
            << QByteArray("last words\n") << int(SIGSEGV) << true;
        // A SIGPIPE the launcher ignores is the program's default again: a writer to a closed pipe ends.
        QTest::newRow("signals at their defaults")
            << Shell << QStringList{"-c", "yes | head -c 2 >/dev/null; echo done"} << QString() << false << wrote
            << QByteArray("done\n") << 0 << false;
        QTest::newRow("working folder") << Shell << QStringList{"-c", "pwd"} << QStringLiteral("/usr/bin") << false
                                        << wrote << QByteArray("/usr/bin\n") << 0 << false;
        QTest::newRow("program searched in PATH")
            << QStringLiteral("printf") << QStringList{"%s-%s", "a b", "c"} << QString() << false << wrote
            << QByteArray("a b-c") << 0 << false;

        const QStringList failed{"failedToStart"};
        QTest::newRow("missing program") << m_dir.filePath(QStringLiteral("none")) << QStringList() << QString()
                                         << false << failed << QByteArray() << -1 << false;
        QTest::newRow("missing program in PATH") << QStringLiteral("zivivode-no-such-program") << QStringList()
                                                 << QString() << false << failed << QByteArray() << -1 << false;
        QTest::newRow("not executable") << m_dir.filePath(QStringLiteral("plain")) << QStringList() << QString() << false
                                        << failed << QByteArray() << -1 << false;
        QTest::newRow("missing working folder") << Shell << QStringList{"-c", "echo ran"}
                                                << m_dir.filePath(QStringLiteral("none")) << false << failed
                                                << QByteArray() << -1 << false;
    }

    void endings()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, folder);
        QFETCH(bool, dataOnStandardOutput);
        QFETCH(QStringList, events);
        QFETCH(QByteArray, output);
        QFETCH(int, exitCode);
        QFETCH(bool, crashed);

        // The launcher ignores SIGPIPE, as Qt's programs do.
        const auto previous = ::signal(SIGPIPE, SIG_IGN);
        const auto restore = qScopeGuard([previous] { ::signal(SIGPIPE, previous); });
        ConsoleRun run;
        Recorder recorder(run);
        run.start(program, arguments, folder, dataOnStandardOutput);
        // Nothing is reported from inside start().
        QVERIFY(recorder.events.isEmpty());
        QTRY_VERIFY(recorder.over());
        QCOMPARE(recorder.events, events);
        QCOMPARE(recorder.output, output);
        if (events.contains(QLatin1String("ended"))) {
            QCOMPARE(recorder.exitCode, exitCode);
            QCOMPARE(recorder.crashed, crashed);
        }
        // Exactly one ending: nothing more comes.
        QTest::qWait(100);
        QCOMPARE(recorder.events, events);
    }

    // The program gets standard input, output and error and none of the launcher's other
    // descriptors, nor the sockets and files that libraries open without close-on-exec.
    void onlyStandardDescriptors()
    {
        const ZivivodeTest::InheritableDescriptors held;
        QVERIFY(held.isValid());
        ConsoleRun run;
        Recorder recorder(run);
        run.start(ZivivodeTest::descriptorLister(), {}, QString());
        QTRY_VERIFY(recorder.over());
        QCOMPARE(recorder.events, (QStringList{"started", "output", "ended"}));
        QCOMPARE(recorder.exitCode, 0);
        QCOMPARE(ZivivodeTest::listedDescriptors(recorder.output), (QList<int>{0, 1, 2}));
        QVERIFY2(recorder.output.startsWith("0 /dev/null\n"), recorder.output.constData());
    }

    // The start lends the caller's memory to the new process until the program executes instead
    // of copying it: a copy (fork) costs the caller time after its size and leaves every page of
    // the caller's write-protected, so that the caller's next write to each page faults.
    void startCopiesNoMemory()
    {
        ZivivodeTest::WrittenMemory memory;
        QVERIFY(memory.isValid());
        // What a copy of the process shows.
        const long afterCopy = memory.faultsAfterFork();
        QVERIFY2(memory.showsACopy(afterCopy), qPrintable(memory.describe(afterCopy)));

        ConsoleRun run;
        Recorder recorder(run);
        run.start(Shell, {QStringLiteral("-c"), QStringLiteral("echo ran")}, QString());
        const long afterStart = memory.faultsRewriting();
        QTRY_VERIFY(recorder.over());
        QVERIFY2(!memory.showsACopy(afterStart), qPrintable(memory.describe(afterStart)));
        QCOMPARE(recorder.events, (QStringList{"started", "output", "ended"}));
    }

    // Stopped, stalled or destroyed while its program runs: the program is killed and reaped (no
    // zombie) before the call returns, and nothing is reported after a stop.
    void endsTheProgram_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("stop") << QStringLiteral("stop");
        QTest::newRow("stop by a receiver of its output") << QStringLiteral("receiver");
        QTest::newRow("destroyed") << QStringLiteral("destroyed");
        QTest::newRow("stalled") << QStringLiteral("stalled");
    }

    void endsTheProgram()
    {
        QFETCH(QString, how);
        auto run = std::make_unique<ConsoleRun>();
        Recorder recorder(*run);
        pid_t pid = 0;
        ConsoleRun *raw = run.get();
        QObject::connect(raw, &ConsoleRun::output, [&](const QByteArray &bytes) {
            if (pid == 0)
                pid = pid_t(bytes.trimmed().toLongLong());
            if (how == QLatin1String("receiver"))
                raw->stop();
        });
        if (how == QLatin1String("stalled"))
            run->setInactivityTimeout(300);
        // It reports its process id, then writes nothing and ignores a polite end.
        run->start(Shell, {QStringLiteral("-c"), QStringLiteral("trap '' TERM; echo $$; exec sleep 600")}, QString());
        QTRY_VERIFY(pid > 0);
        if (how == QLatin1String("stop")) {
            run->stop();
        } else if (how == QLatin1String("destroyed")) {
            run.reset();
        } else if (how == QLatin1String("stalled")) {
            QTRY_VERIFY(recorder.over());
            QCOMPARE(recorder.events.last(), QStringLiteral("stalled"));
        }
        QVERIFY2(gone(pid), qPrintable(QString::number(pid)));
        QTest::qWait(100);
        const QStringList expected = how == QLatin1String("stalled") ? QStringList{"started", "output", "stalled"}
                                                                     : QStringList{"started", "output"};
        QCOMPARE(recorder.events, expected);
    }

    // A run started again after a stop reports only the new program's events.
    void startAgain()
    {
        ConsoleRun run;
        Recorder recorder(run);
        run.start(Shell, {QStringLiteral("-c"), QStringLiteral("echo first; exec sleep 600")}, QString());
        run.stop();
        run.start(Shell, {QStringLiteral("-c"), QStringLiteral("echo second")}, QString());
        QTRY_VERIFY(recorder.over());
        QCOMPARE(recorder.events, (QStringList{"started", "output", "ended"}));
        QCOMPARE(recorder.output, QByteArray("second\n"));
    }
};

QTEST_GUILESS_MAIN(TestConsoleRun)
#include "tst_consolerun.moc"
