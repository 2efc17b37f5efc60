// End to end: the real zivivode program killed with SIGSEGV leaves a crash report, which its next
// start sends to the demo backend's crash-report service in the background; a service that
// refuses or never answers leaves the report for a later start and does not hold the start up.

#include "launcherrun.h"

#include "democrashreports.h"
#include "demoproject.h"
#include "fakebackend.h"
#include "testutils.h"
#include "xvfbserver.h"

#include "system/crashreportuploader.h"

#include <QDir>
#include <QTest>

#include <csignal>
#include <memory>

using ZivivodeTest::DemoCrashReports;
using ZivivodeTest::DemoProject;
using ZivivodeTest::FakeBackend;
using ZivivodeTest::FakeReply;

namespace {

// Each case drives a real launcher process through LauncherRun and watches it from two sides: the
// report folders on disk and the requests recorded by a FakeBackend. init() empties the XDG
// folders and builds a new backend before each case, so both counts start at zero. crashWithSegv()
// makes the report by killing a launcher that has logged its first window; a further
// startLauncher() then does the sending, on the same program folder, URL table and environment.
const QString FirstWindow = QStringLiteral("First window: ZivivodeUpdateWindow");

QString reportRoot()
{
    return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/crashreports/zivivode");
}

QStringList reports()
{
    // Each report is a folder of its own, and its name is what the upload carries as report_id. A
    // root that does not exist also lists as empty, so an empty list covers both "never written"
    // and "all removed".
    return QDir(reportRoot()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class tst_LauncherCrashReports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(!qEnvironmentVariable("DISPLAY").isEmpty());
        m_programFolder = QDir::current().absoluteFilePath(QStringLiteral("program"));
        m_urlTablePath = QDir::current().absoluteFilePath(QStringLiteral("api_constants.json"));
        QVERIFY(LauncherRun::prepareProgramFolder(m_programFolder));
        // Copied once for all launcher runs, so DISPLAY has to be set by now: the xcb platform
        // chosen below needs it.
        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    }

    void init()
    {
        // removeRecursively() deletes the folder itself too, so mkpath(".") makes it again, empty.
        // A report left by an earlier case would break the counts of one below.
        for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
            QDir folder(qEnvironmentVariable(variable));
            QVERIFY(folder.removeRecursively());
            QVERIFY(folder.mkpath(QStringLiteral(".")));
        }
        m_backend = std::make_unique<FakeBackend>();
        DemoProject project(m_backend.get());
        project.install();
        // The launcher stays at its update window.
        project.holdUpdateCheck();
        QVERIFY(project.writeLauncherConfig(m_programFolder + QStringLiteral("/config.json")));
        QVERIFY(project.writeUrlTable(m_urlTablePath));
    }

    void reportSentAtTheNextStart()
    {
        const qint64 crashedPid = crashWithSegv();
        QVERIFY(crashedPid > 0);
        const QStringList left = reports();
        QCOMPARE(left.size(), 1);
        // The crashed run has sent nothing itself, so the request awaited below comes from the
        // next start.
        QVERIFY(m_backend->requests("POST", DemoCrashReports::path()).isEmpty());

        auto next = startLauncher();
        QVERIFY(next);
        QVERIFY(next->waitForOutput(FirstWindow));
        QVERIFY(m_backend->waitForRequests("POST", DemoCrashReports::path(), 1, ZivivodeTest::EventTimeout));
        const ZivivodeTest::FakeRequest request = m_backend->requests("POST", DemoCrashReports::path()).first();
        QList<DemoCrashReports::Part> parts;
        QVERIFY(DemoCrashReports::parse(request, &parts));
        QCOMPARE(DemoCrashReports::field(parts, QStringLiteral("database")), QByteArray("zivivode"));
        QCOMPARE(DemoCrashReports::field(parts, QStringLiteral("application")), QByteArray("zivivode_win"));
        QCOMPARE(DemoCrashReports::field(parts, QStringLiteral("version")), QByteArray("2.14.6"));
        QCOMPARE(DemoCrashReports::field(parts, QStringLiteral("report_id")), left.first().toUtf8());
        // Split into lines so that contains() compares whole lines: with pid 123, a line "pid:
        // 1234" does not match, as it would in a plain text search.
        const QStringList report = QString::fromUtf8(DemoCrashReports::field(parts, QStringLiteral("report"))).split('\n');
        QVERIFY(report.contains(QStringLiteral("signal: 11 SIGSEGV")));
        QVERIFY(report.contains(QStringLiteral("pid: %1").arg(crashedPid)));
        QVERIFY(!DemoCrashReports::field(parts, QStringLiteral("backtrace")).isEmpty());
        QVERIFY(DemoCrashReports::field(parts, QStringLiteral("maps")).contains("zivivode"));
        // The crashed run's log, up to its first window.
        QVERIFY(DemoCrashReports::field(parts, QStringLiteral("attachment")).contains(FirstWindow.toUtf8()));
        QVERIFY(DemoCrashReports::describe(request).contains(
            QStringLiteral("zivivode_win 2.14.6 (zivivode), signal 11 SIGSEGV, pid %1").arg(crashedPid)));

        // Accepted, so removed; sent once.
        QTRY_VERIFY_WITH_TIMEOUT(reports().isEmpty(), ZivivodeTest::EventTimeout);
        // Ended before the requests are counted, so a second send at any time in this run would
        // show up as 2.
        QVERIFY(next->terminate());
        QCOMPARE(m_backend->requests("POST", DemoCrashReports::path()).size(), 1);
    }

    void reportStaysWhenTheServiceFails_data()
    {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<int>("requests");
        // A refused report is tried again within the same start, up to MaxTries; an unanswered
        // request stays open, so just one is awaited.
        QTest::newRow("refusing") << FakeReply::withStatus(500) << CrashReportUploader::MaxTries;
        QTest::newRow("never answering") << FakeReply::noAnswer() << 1;
    }

    void reportStaysWhenTheServiceFails()
    {
        QFETCH(FakeReply, reply);
        QFETCH(int, requests);
        m_backend->expect("POST", DemoCrashReports::path(), reply);
        QVERIFY(crashWithSegv() > 0);
        const QStringList left = reports();
        QCOMPARE(left.size(), 1);

        // The start goes on to its first window, and on with its work, while the report is tried.
        auto next = startLauncher();
        QVERIFY(next);
        QVERIFY(m_backend->waitForRequests("POST", DemoCrashReports::path(), requests, ZivivodeTest::EventTimeout));
        QVERIFY2(next->waitForOutput(FirstWindow), qPrintable(next->output()));
        QVERIFY(m_backend->waitForRequests("GET", DemoProject::zivivodeUpdatePath(), 1, ZivivodeTest::EventTimeout));
        QCOMPARE(reports(), left);
        QVERIFY(next->terminate());
        // Checked again after the end: stopping with a request still open must neither drop the
        // report nor add another.
        QCOMPARE(reports(), left);

        // A later start sends it.
        DemoCrashReports::installRoutes(m_backend.get());
        auto later = startLauncher();
        QVERIFY(later);
        QTRY_VERIFY_WITH_TIMEOUT(reports().isEmpty(), ZivivodeTest::EventTimeout);
        QVERIFY(later->terminate());
    }

private:
    // Gives null when the process does not start, which callers must check; QVERIFY cannot be used
    // here because it returns without a value.
    std::unique_ptr<LauncherRun> startLauncher()
    {
        auto run = std::make_unique<LauncherRun>(
            m_programFolder, QStringList{QStringLiteral("--api_constants"), m_urlTablePath}, m_environment);
        if (!run->start())
            return nullptr;
        return run;
    }

    // A launcher run that reached its first window, killed with SIGSEGV; its process id.
    qint64 crashWithSegv()
    {
        auto run = startLauncher();
        if (!run || !run->waitForOutput(FirstWindow))
            return 0;
        // Read before the signal, since QProcess gives 0 as the id of a program that has ended.
        const qint64 pid = run->pid();
        // For a process killed by a signal, QProcess on Unix gives CrashExit with the signal's
        // number as exit code, here 11. A launcher that caught the signal and then exited normally
        // with 11 would fail the CrashExit check.
        if (!run->sendSignal(SIGSEGV) || run->exitStatus() != QProcess::CrashExit || run->exitCode() != SIGSEGV)
            return 0;
        return pid;
    }

    QString m_programFolder;
    QString m_urlTablePath;
    QProcessEnvironment m_environment;
    std::unique_ptr<FakeBackend> m_backend;
};

// Stands in for QTEST_MAIN so that the cases run under execTestOnXvfb(); initTestCase() checks
// that a display is set.
int main(int argc, char **argv)
{
    return execTestOnXvfb<tst_LauncherCrashReports>(argc, argv);
}

#include "tst_launchercrashreports.moc"
