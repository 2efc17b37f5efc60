// The real zivivode program without a Steam client, with and without Steam auto-login: it loads
// the Steam library, starts against the demo backend and ends cleanly.

#include "launcherrun.h"

#include "demoproject.h"
#include "fakebackend.h"
#include "xvfbserver.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <memory>

using ZivivodeTest::DemoProject;
using ZivivodeTest::FakeBackend;
using ZivivodeTest::FakeReply;

namespace {

// Counts the POSTs to the metrics path whose JSON body has the type "crash". A body that doesn't
// parse, or has no type, yields an empty string and is not counted.
int crashRecords(const FakeBackend &backend)
{
    int count = 0;
    const QList<ZivivodeTest::FakeRequest> requests = backend.requests("POST", DemoProject::metricsPath());
    for (const ZivivodeTest::FakeRequest &request : requests) {
        if (QJsonDocument::fromJson(request.body).object().value(QStringLiteral("type")).toString() == QLatin1String("crash"))
            ++count;
    }
    return count;
}

// Reads the kernel's list of files mapped into a running process, which shows whether a shared
// library is really loaded. The process must still be alive; if the list can't be opened the
// result is empty, so a search in it fails.
QByteArray mappedFiles(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

} // namespace

class tst_LauncherSteam : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startsAndEndsWithoutSteam_data();
    void startsAndEndsWithoutSteam();

private:
    XvfbServer m_xvfb;
    QString m_programFolder;
    QProcessEnvironment m_environment;
};

void tst_LauncherSteam::initTestCase()
{
    QVERIFY(m_xvfb.start("1280x800x24"));
    m_programFolder = QDir::current().absoluteFilePath(QStringLiteral("program"));
    QVERIFY(LauncherRun::prepareProgramFolder(m_programFolder));
    m_environment = QProcessEnvironment::systemEnvironment();
    // The display name is read only after the X server has started. The variables go into this
    // copy, which is handed to the launched program, not into the test's own environment.
    m_environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(m_xvfb.display()));
    m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
}

void tst_LauncherSteam::startsAndEndsWithoutSteam_data()
{
    QTest::addColumn<QStringList>("flags");
    QTest::newRow("plain start") << QStringList();
    QTest::newRow("Steam auto-login") << QStringList{QStringLiteral("-steam_auto_login")};
}

void tst_LauncherSteam::startsAndEndsWithoutSteam()
{
    QFETCH(QStringList, flags);
    // Each data row gets its own backend, so the crash count at the end covers this run alone. It
    // is declared before the project, which holds a pointer to it, and so outlives it.
    FakeBackend backend;
    DemoProject project(&backend);
    project.install();
    // The update window stays while the run is looked at.
    project.holdUpdateCheck();
    QVERIFY(project.writeLauncherConfig(m_programFolder + QStringLiteral("/config.json")));
    const QString urlTable = QDir::current().absoluteFilePath(QStringLiteral("api_constants.json"));
    QVERIFY(project.writeUrlTable(urlTable));

    // The second row, for example, runs with --api_constants, the table path and
    // -steam_auto_login.
    LauncherRun run(m_programFolder, QStringList{QStringLiteral("--api_constants"), urlTable} + flags, m_environment);
    QVERIFY(run.start());
    QVERIFY2(run.waitForOutput(QStringLiteral("First window: ZivivodeUpdateWindow")), qPrintable(run.output()));
    // The Steam library is loaded with the program; Steam itself is absent.
    QVERIFY(mappedFiles(run.pid()).contains("/libVantelSteam.so"));
    QVERIFY(!run.hasOutput(QStringLiteral("VANTELSTEAM: steam api inited")));
    // The init error must appear exactly when a flag was passed: absent in the plain row, present
    // with auto-login.
    QCOMPARE(run.hasOutput(QStringLiteral("SteamAPI_Init Error!")), !flags.isEmpty());

    QVERIFY(run.terminate());
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.exitCode(), 0);
    // Qt prints this warning when a timer is stopped from a thread other than its own, so it would
    // reveal a wrong teardown order even with exit code 0.
    QVERIFY2(!run.hasOutput(QStringLiteral("Timers cannot be stopped")), qPrintable(run.output()));
    QCOMPARE(crashRecords(backend), 0);
}

// The test process creates no windows itself, so it needs no display; only the launched program
// uses the virtual one.
QTEST_GUILESS_MAIN(tst_LauncherSteam)
#include "tst_launchersteam.moc"
