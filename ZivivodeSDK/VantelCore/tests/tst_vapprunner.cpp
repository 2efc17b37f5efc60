#include "os/vapprunner.h"
#include "testutils.h"

#include <QtTest>

#include <QThreadPool>

#include <cerrno>
#include <csignal>
#include <cstring>

using VantelSDK::VAppRunner;

namespace {

// The runner's signals in the order they came.
struct SignalLog
{
    explicit SignalLog(VAppRunner *runner)
    {
        QObject::connect(runner, &VAppRunner::started, runner, [this] { entries << "started"; });
        QObject::connect(runner, &VAppRunner::finished, runner, [this](int code) { entries << QString("finished %1").arg(code); });
        QObject::connect(runner, &VAppRunner::error, runner, [this](const QString &m) { entries << "error " + m; });
    }
    QStringList entries;
};

} // namespace

class TestVAppRunner : public QObject
{
    Q_OBJECT

private slots:
    void changeSignals()
    {
        VAppRunner runner;
        QSignalSpy apps(&runner, &VAppRunner::appChanged);
        QSignalSpy args(&runner, &VAppRunner::argsChanged);
        runner.setAppName("/bin/true");
        runner.setAppName("/bin/true");
        runner.setArguments("-x");
        runner.setArguments("-x");
        runner.setArguments("");
        QCOMPARE(apps.count(), 1);
        QCOMPARE(apps.at(0).at(0).toString(), QString("/bin/true"));
        QCOMPARE(args.count(), 2);
    }

    void runs_data()
    {
        QTest::addColumn<bool>("detached");
        QTest::addColumn<bool>("admin");
        QTest::addColumn<QString>("args");
        QTest::addColumn<QStringList>("expected");
        for (bool detached : {false, true}) {
            const char *mode = detached ? "detached" : "blocking";
            QTest::addRow("%s, code 0", mode) << detached << false << "-c true"
                                               << QStringList{"started", "finished 0"};
            QTest::addRow("%s, code 3", mode) << detached << false << R"(-c "exit 3")"
                                               << QStringList{"started", "finished 3", "error Application ended with code 3"};
            QTest::addRow("%s, crash", mode) << detached << false << R"(-c "kill -SEGV $$")"
                                              << QStringList{"started", "finished 139", "error Application ended with code 139"};
            // One argument text, split as a command line: $0 = x, then "a b" and c.
            QTest::addRow("%s, quoted arguments", mode) << detached << false << R"(-c "exit $#" x "a b" c)"
                                                         << QStringList{"started", "finished 2", "error Application ended with code 2"};
            QTest::addRow("%s, elevated", mode) << detached << true << "-c true"
                                                 << QStringList{"started", "finished 0"};
        }
    }
    void runs()
    {
        QFETCH(bool, detached);
        QFETCH(bool, admin);
        QFETCH(QString, args);
        QFETCH(QStringList, expected);
        VAppRunner runner;
        SignalLog log(&runner);
        QVERIFY(detached ? runner.startDetached("/bin/sh", args, admin, true) : runner.start("/bin/sh", args, admin, true));
        if (detached) {
            QCOMPARE(log.entries, QStringList{"started"});
            QCOMPARE(QThreadPool::globalInstance()->activeThreadCount(), 0);
        }
        QTRY_COMPARE(log.entries, expected);
        QCOMPARE(runner.errorString(), expected.size() == 3 ? expected.last().mid(6) : QString());
        QVERIFY(!runner.kill());
    }

    void failedStart_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("why"); // what startFailure() says
        QTest::newRow("missing") << "/no/such/program" << QString::fromLocal8Bit(strerror(ENOENT));
        QTest::newRow("empty") << "" << "no program is named";
        QTest::newRow("not executable") << "/etc/passwd" << QString::fromLocal8Bit(strerror(EACCES));
    }
    void failedStart()
    {
        QFETCH(QString, program);
        QFETCH(QString, why);
        VAppRunner runner;
        SignalLog log(&runner);
        QVERIFY(!runner.startDetached(program, "", false, false));
        QVERIFY2(runner.startFailure().contains(why), qPrintable(runner.startFailure()));
        QVERIFY(!runner.start());
        QCOMPARE(log.entries, QStringList({"error Application could not to start", "error Application could not to start"}));
        QCOMPARE(runner.errorString(), QString("Application could not to start"));
        QVERIFY2(runner.startFailure().contains(why), qPrintable(runner.startFailure()));
        // A start that succeeds has no failure to tell.
        QVERIFY(runner.start("/bin/true", "", false, false));
        QVERIFY(runner.startFailure().isEmpty());
    }

    void killIsReportedAsFailure()
    {
        VAppRunner runner;
        QVERIFY(!runner.kill());
        SignalLog log(&runner);
        QVERIFY(runner.startDetached("/bin/sleep", "30", false, false));
        // A second start while the program runs is refused.
        QVERIFY(!runner.startDetached());
        QVERIFY(runner.kill());
        QTRY_COMPARE(log.entries.size(), 4);
        QCOMPARE(log.entries.mid(2), (QStringList{"finished 137", "error Application was stopped"}));
        QVERIFY(!runner.kill());
        // The runner can start again.
        QVERIFY(runner.startDetached("/bin/true", "", false, false));
        QTRY_COMPARE(log.entries.last(), QString("finished 0"));
    }

    void destroyedWhileRunning()
    {
        auto *runner = new VAppRunner;
        QVERIFY(runner->startDetached("/bin/sh", R"(-c "echo $$ > pid; exec sleep 30")", false, false));
        QTRY_VERIFY(!ZivivodeTest::readFile("pid").trimmed().isEmpty());
        const pid_t pid = ZivivodeTest::readFile("pid").trimmed().toInt();
        delete runner;
        // The program runs on, and its end touches nothing that was freed.
        QCoreApplication::processEvents();
        QCOMPARE(::kill(pid, 0), 0);
        QCOMPARE(::kill(pid, SIGTERM), 0);
        QTRY_VERIFY(::kill(pid, 0) != 0);
        QTest::qWait(50);
    }
};

QTEST_GUILESS_MAIN(TestVAppRunner)
#include "tst_vapprunner.moc"
