// End to end: the real zivivode started for the partner platform's sign-in (-dravo_auto_login)
// next to the stand-in platform client that the demo run starts, which publishes its program as
// the platform's InstallDir: the launcher attaches, exchanges the partner ticket at the login API
// and loads the games; without a client it says that none runs.

#include "launcherrun.h"

#include "demoplatform.h"
#include "demoproject.h"
#include "fakebackend.h"
#include "fakeplatformclientprocess.h"
#include "testutils.h"
#include "xvfbserver.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QUrlQuery>

#include <memory>

using ZivivodeTest::DemoProject;
using ZivivodeTest::FakeBackend;
using ZivivodeTest::FakePlatformClientProcess;

namespace {

const QString CrossAuthPath = QStringLiteral("/api/social/dravo/cross_auth");
const QString GamesStep = QStringLiteral("Games list loaded:");

QString installDirFile()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/PelkoGame/PelkoSkyhall.conf");
}

} // namespace

class tst_LauncherPartner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void signsInThroughTheStandInClient();
    void withoutClientSaysNoneRuns();

private:
    std::unique_ptr<LauncherRun> startLauncher();

    XvfbServer m_xvfb;
    QString m_programFolder;
    QString m_urlTablePath;
    QProcessEnvironment m_environment;
    std::unique_ptr<FakeBackend> m_backend;
};

void tst_LauncherPartner::initTestCase()
{
    QVERIFY(m_xvfb.start("1280x800x24"));
    m_programFolder = QDir::current().absoluteFilePath(QStringLiteral("program"));
    m_urlTablePath = QDir::current().absoluteFilePath(QStringLiteral("api_constants.json"));
    QVERIFY(LauncherRun::prepareProgramFolder(m_programFolder));
    m_environment = QProcessEnvironment::systemEnvironment();
    m_environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(m_xvfb.display()));
    m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
}

void tst_LauncherPartner::init()
{
    QFile::remove(installDirFile());
    m_backend = std::make_unique<FakeBackend>();
    DemoProject project(m_backend.get());
    project.install();
    QVERIFY(project.writeLauncherConfig(m_programFolder + QStringLiteral("/config.json")));
    QVERIFY(project.writeUrlTable(m_urlTablePath));
}

std::unique_ptr<LauncherRun> tst_LauncherPartner::startLauncher()
{
    auto run = std::make_unique<LauncherRun>(
        m_programFolder, QStringList{QStringLiteral("--api_constants"), m_urlTablePath, QStringLiteral("-dravo_auto_login")},
        m_environment);
    if (!run->start())
        return nullptr;
    return run;
}

void tst_LauncherPartner::signsInThroughTheStandInClient()
{
    FakePlatformClientProcess client({QStringLiteral("--publish-install-dir")});
    QVERIFY(client.start());
    QVERIFY(QFile::exists(installDirFile()));

    std::unique_ptr<LauncherRun> run = startLauncher();
    QVERIFY(run);
    QVERIFY2(run->waitForOutput(GamesStep), qPrintable(run->output()));
    // Attached, then the login record read: the platform's ticket went to the login API.
    QCOMPARE(client.requests(104).size(), 1);
    QVERIFY(!client.requests(102).isEmpty());
    const QList<ZivivodeTest::FakeRequest> exchanges = m_backend->requests("GET", CrossAuthPath);
    QCOMPARE(exchanges.size(), 1);
    const QUrlQuery query = exchanges.first().queryItems();
    QCOMPARE(query.queryItemValue(QStringLiteral("session_ticket")), QLatin1String(ZivivodeTest::DemoPlatform::DravoTicket));
    QCOMPARE(query.queryItemValue(QStringLiteral("area_id")), QString::number(ZivivodeTest::DemoPlatform::DravoArea));
    QVERIFY(!run->hasOutput(QStringLiteral("Dravo launcher is not executed")));
    // The ticket never reaches the log.
    QVERIFY(!run->hasOutput(QLatin1String(ZivivodeTest::DemoPlatform::DravoTicket)));

    QVERIFY(run->terminate());
    QCOMPARE(run->exitStatus(), QProcess::NormalExit);
    // The client takes its InstallDir back when it ends.
    client.stop();
    QVERIFY(!QString::fromUtf8(ZivivodeTest::readFile(installDirFile())).contains(QLatin1String("InstallDir")));
}

void tst_LauncherPartner::withoutClientSaysNoneRuns()
{
    std::unique_ptr<LauncherRun> run = startLauncher();
    QVERIFY(run);
    QVERIFY2(run->waitForOutput(QStringLiteral("the platform client has published no InstallDir")), qPrintable(run->output()));
    QVERIFY2(run->waitForOutput(QStringLiteral("Dravo launcher is not executed")), qPrintable(run->output()));
    QVERIFY(m_backend->requests("GET", CrossAuthPath).isEmpty());
    QVERIFY(run->terminate());
}

QTEST_GUILESS_MAIN(tst_LauncherPartner)
#include "tst_launcherpartner.moc"
