// End-to-end start-up of the real zivivode program against the demo project on a fake backend,
// rendered on a private Xvfb server.

#include "launcherrun.h"

#include "configuration/configurationreceiver.h"
#include "windows/scenebackend.h"
#include "demoproject.h"
#include "fakebackend.h"
#include "testutils.h"
#include "xvfbserver.h"

#include <QRegularExpression>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <csignal>

using ZivivodeTest::DemoProject;
using ZivivodeTest::FakeBackend;
using ZivivodeTest::FakeReply;

namespace {

const QString ConnectionError =
    QStringLiteral("Could not connect to the server. Please check your internet connection and try again.");
const QString FirstWindow = QStringLiteral("First window: ZivivodeUpdateWindow");
const QString ErrorWindow = QStringLiteral("Error window:");

// The metrics records the backend received, oldest first.
QList<QJsonObject> metricsRecords(const FakeBackend &backend)
{
    QList<QJsonObject> records;
    const QList<ZivivodeTest::FakeRequest> requests = backend.requests("POST", DemoProject::metricsPath());
    for (const ZivivodeTest::FakeRequest &request : requests)
        records.append(QJsonDocument::fromJson(request.body).object());
    return records;
}

int countRecords(const FakeBackend &backend, const QString &type, const QString &eventName = QString())
{
    int count = 0;
    const QList<QJsonObject> records = metricsRecords(backend);
    for (const QJsonObject &record : records) {
        if (record.value(QStringLiteral("type")).toString() == type
            && (eventName.isEmpty() || record.value(QStringLiteral("event_name")).toString() == eventName))
            ++count;
    }
    return count;
}

// Index of the first request for `path` in the backend's log; -1 when none came.
int requestIndex(const FakeBackend &backend, const QByteArray &method, const QString &path)
{
    const QList<ZivivodeTest::FakeRequest> requests = backend.requests();
    for (int i = 0; i < requests.size(); ++i) {
        if (requests.at(i).method == method && requests.at(i).path == path)
            return i;
    }
    return -1;
}

// Pixels of the area brighter than mid-grey: text and lines on the launcher's dark windows.
int brightIn(const QImage &picture, const QRect &area)
{
    int bright = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            bright += qGray(picture.pixel(x, y)) > 160 ? 1 : 0;
    }
    return bright;
}

} // namespace

class tst_LauncherStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void startsAgainstTheBackend();
    void deferredWorkFollowsTheFirstWindow();
    void startedProgramsGetTheUsersEnvironment();
    void engineLibrariesFollowTheFirstWindow();
    void browserStartsBesideTheUpdateWindow_data();
    void browserStartsBesideTheUpdateWindow();
    void errorWindowWithoutBackend();
    void runsWithoutOpenGl();
    void sceneGraphOnARasteriser_data();
    void sceneGraphOnARasteriser();
    void keptRasteriserIsCheckedAfterTheFirstWindow();
    void rendererReadWithoutTheProbeProgram();
    void browserTakesNoGpuPathOnARasteriser_data();
    void browserTakesNoGpuPathOnARasteriser();
    void errorWindowForAnUnusableConfiguration_data();
    void errorWindowForAnUnusableConfiguration();
    void stalledBackendGivesTheErrorWindowInTime();
    void startsOfflineFromTheCachedConfiguration();
    void crashedRunIsReportedOnce();
    void earlyQuitRequestIsNoCrash_data();
    void earlyQuitRequestIsNoCrash();
    void secondStartReportsNoCrash();
    void unansweredSecondStartSaysSoInTheLanguage_data();
    void unansweredSecondStartSaysSoInTheLanguage();
    void refusedSchemeStartEndsAtOnce();

private:
    // Serves the demo project (with its home page when asked) on a new backend and writes the
    // launcher's config.json and URL table.
    void serveDemoProject(bool homePage = false);
    std::unique_ptr<LauncherRun> startLauncher();
    // The window of that title is mapped on the test's X server.
    bool windowShown(const QString &title) const;
    // Some top-level window is mapped there.
    bool anyWindowShown() const;
    // The picture of the window of that title as the X server shows it; null when it is not there.
    QImage windowPicture(const QString &title) const;
    QString crashMarkerPath() const;
    // The launcher's own log of this run (the folder follows the product name).
    QByteArray launcherLog(const QString &applicationName = QStringLiteral("Zivivode Demo")) const;
    // What the launcher keeps of the display's OpenGL renderer for the next start.
    static QString rendererMemoPath();
    // The environment of a start that picks its Qt Quick back end itself.
    QProcessEnvironment backendPickedEnvironment() const;

    QString m_programFolder;
    QString m_urlTablePath;
    QProcessEnvironment m_environment;
    std::unique_ptr<FakeBackend> m_backend;
};

void tst_LauncherStartup::initTestCase()
{
    QVERIFY(!qEnvironmentVariable("DISPLAY").isEmpty());
    m_programFolder = QDir::current().absoluteFilePath(QStringLiteral("program"));
    m_urlTablePath = QDir::current().absoluteFilePath(QStringLiteral("api_constants.json"));
    QVERIFY(LauncherRun::prepareProgramFolder(m_programFolder));
    m_environment = QProcessEnvironment::systemEnvironment();
    m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    m_environment.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"), QStringLiteral("--from-the-user"));
}

void tst_LauncherStartup::init()
{
    // Every case starts as on a fresh machine: no settings, caches or crash marker.
    for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        QDir folder(qEnvironmentVariable(variable));
        QVERIFY(folder.removeRecursively());
        QVERIFY(folder.mkpath(QStringLiteral(".")));
    }
    serveDemoProject();
}

void tst_LauncherStartup::serveDemoProject(bool homePage)
{
    m_backend = std::make_unique<FakeBackend>();
    DemoProject project(m_backend.get());
    project.setHomePage(homePage);
    project.install();
    // Unless a case says otherwise the update check's answer is held: the launcher stays at its
    // update window.
    project.holdUpdateCheck();
    QVERIFY(project.writeLauncherConfig(m_programFolder + QStringLiteral("/config.json")));
    QVERIFY(project.writeUrlTable(m_urlTablePath));
}

std::unique_ptr<LauncherRun> tst_LauncherStartup::startLauncher()
{
    auto run = std::make_unique<LauncherRun>(m_programFolder, QStringList{QStringLiteral("--api_constants"), m_urlTablePath},
                                             m_environment);
    if (!run->start())
        return nullptr;
    return run;
}

bool tst_LauncherStartup::windowShown(const QString &title) const
{
    return LauncherRun::windowShown(qEnvironmentVariable("DISPLAY"), title);
}

bool tst_LauncherStartup::anyWindowShown() const
{
    return LauncherRun::windowShown(qEnvironmentVariable("DISPLAY"), QString());
}

QImage tst_LauncherStartup::windowPicture(const QString &title) const
{
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"),
                   {QStringLiteral("-display"), qEnvironmentVariable("DISPLAY"), QStringLiteral("-name"), title});
    if (!xwininfo.waitForFinished(ZivivodeTest::EventTimeout))
        return QImage();
    const QString info = QString::fromLocal8Bit(xwininfo.readAllStandardOutput());
    const auto field = [&info](const QString &name) {
        const QRegularExpression pattern(name + QStringLiteral(":\\s+(-?\\d+)"));
        return pattern.match(info).captured(1).toInt();
    };
    const QRect geometry(field(QStringLiteral("Absolute upper-left X")), field(QStringLiteral("Absolute upper-left Y")),
                         field(QStringLiteral("Width")), field(QStringLiteral("Height")));
    if (!info.contains(QLatin1String("IsViewable")) || geometry.isEmpty())
        return QImage();
    // The private X server composes nothing: the root window holds what is on the screen.
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().copy(geometry);
}

QString tst_LauncherStartup::crashMarkerPath() const
{
    // In the program's own data folder, named after its product.
    return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Zivivode Demo/Crash/crash_")
        + QLatin1String(DemoProject::ProjectId);
}

QByteArray tst_LauncherStartup::launcherLog(const QString &applicationName) const
{
    return ZivivodeTest::readFile(qEnvironmentVariable("XDG_DATA_HOME") + QLatin1Char('/') + applicationName
                                  + QStringLiteral("/logs/zivivode_log.txt"));
}

QString tst_LauncherStartup::rendererMemoPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/zivivode/opengl.ini");
}

QProcessEnvironment tst_LauncherStartup::backendPickedEnvironment() const
{
    QProcessEnvironment environment = m_environment;
    environment.remove(QStringLiteral("QT_QUICK_BACKEND"));
    return environment;
}

void tst_LauncherStartup::startsAgainstTheBackend()
{
    // The update check's answer begins at once and ends once the update window has been seen.
    m_backend->expect("GET", DemoProject::zivivodeUpdatePath(), FakeReply::json(R"({"build":{"build_number":0}})").stallAfter(0));
    auto run = startLauncher();
    QVERIFY(run);
    QVERIFY2(run->waitForOutput(FirstWindow), qPrintable(run->output()));
    QTRY_VERIFY_WITH_TIMEOUT(windowShown(QStringLiteral("Update")), ZivivodeTest::EventTimeout);
    QVERIFY(!run->hasOutput(ErrorWindow));
    // With no newer launcher the update window goes on to the login window, titled with the
    // product's name.
    QVERIFY(m_backend->waitForRequests("GET", DemoProject::zivivodeUpdatePath(), 1, ZivivodeTest::EventTimeout));
    m_backend->finishStalledNow();
    QTRY_VERIFY2_WITH_TIMEOUT(windowShown(QStringLiteral("Zivivode Demo")), qPrintable(run->output()), ZivivodeTest::EventTimeout);
    QVERIFY(!windowShown(QStringLiteral("Update")));
    QVERIFY(!run->hasOutput(QStringLiteral("ReferenceError")));
    QVERIFY(!run->hasOutput(QStringLiteral("TypeError")));
    // The demo project's configuration leaves no setting to its default with a warning.
    QVERIFY2(!run->hasOutput(QStringLiteral("is missing or not above 0")), qPrintable(run->output()));

    // Project configuration, then the template release it names, then the restored settings (which
    // run beside the rest of the start-up chain: the update check does not wait for them).
    const int configuration = requestIndex(*m_backend, "GET", DemoProject::projectConfigurationPath());
    const int templateRelease = requestIndex(*m_backend, "GET", DemoProject::templateReleasePath());
    const int restored = requestIndex(*m_backend, "POST", DemoProject::restoredSettingsPath());
    QVERIFY(configuration >= 0);
    QVERIFY(configuration < templateRelease);
    QVERIFY(templateRelease < restored);
    const QJsonObject restoredBody =
        QJsonDocument::fromJson(m_backend->requests("POST", DemoProject::restoredSettingsPath()).first().body).object();
    QVERIFY(restoredBody.contains(QStringLiteral("date_by")));

    QTRY_COMPARE_WITH_TIMEOUT(countRecords(*m_backend, QStringLiteral("event"), QStringLiteral("zivivode_start_first_time")), 1, ZivivodeTest::EventTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(countRecords(*m_backend, QStringLiteral("session_start")), 1, ZivivodeTest::EventTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(countRecords(*m_backend, QStringLiteral("systemInfo")) > 0, ZivivodeTest::EventTimeout);
    const QJsonObject start = metricsRecords(*m_backend).first();
    QCOMPARE(start.value(QStringLiteral("zivivode_project_id")).toString(), QLatin1String(DemoProject::ProjectId));
    QCOMPARE(start.value(QStringLiteral("zivivode_version")).toString(), QStringLiteral("2.14.6"));
    QCOMPARE(countRecords(*m_backend, QStringLiteral("crash")), 0);

    // The embedded browser keeps the user's flags and opens no remote-debugging port.
    QVERIFY(run->hasOutput(QStringLiteral("Embedded browser flags: --from-the-user --disable-logging --disable-gpu")));
    QVERIFY(!run->hasOutput(QStringLiteral("remote-debugging-port")));

    QVERIFY(QFile::exists(crashMarkerPath()));
    QVERIFY(run->terminate());
    QCOMPARE(run->exitStatus(), QProcess::NormalExit);
    QCOMPARE(run->exitCode(), 0);
    // Sent before the process ended; the backend may still be reading it.
    QTRY_COMPARE_WITH_TIMEOUT(countRecords(*m_backend, QStringLiteral("session_stop")), 1, ZivivodeTest::EventTimeout);
    QVERIFY(!QFile::exists(crashMarkerPath()));

    // The second start of this user is no longer a first one.
    m_backend->expect("GET", DemoProject::zivivodeUpdatePath(), FakeReply::json(R"({"build":{"build_number":0}})").delayed(4000));
    auto again = startLauncher();
    QVERIFY(again);
    QVERIFY(again->waitForOutput(FirstWindow));
    QTRY_COMPARE_WITH_TIMEOUT(countRecords(*m_backend, QStringLiteral("event"), QStringLiteral("zivivode_start")), 1, ZivivodeTest::EventTimeout);
    QVERIFY(again->terminate());
}

// What the first window does not need is done once it has been drawn: the link handler's entry
// is written and the news list asked for only then.
void tst_LauncherStartup::deferredWorkFollowsTheFirstWindow()
{
    const QString entryWritten = QStringLiteral("URL scheme handler entry written:");
    auto run = startLauncher();
    QVERIFY(run);
    QVERIFY2(run->waitForOutput(entryWritten), qPrintable(run->output()));
    QVERIFY2(run->waitForOutput(QStringLiteral("Load news list")), qPrintable(run->output()));
    const QString output = run->output();
    const int requested = output.indexOf(FirstWindow);
    const int drawn = output.indexOf(QStringLiteral("First window drawn"));
    QVERIFY2(requested >= 0 && drawn > requested, qPrintable(output));
    QVERIFY2(output.indexOf(entryWritten) > drawn, qPrintable(output));
    QVERIFY2(output.indexOf(QStringLiteral("Load news list")) > drawn, qPrintable(output));
    QVERIFY(QFile::exists(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/applications/zivivode-v")
                          + QLatin1String(DemoProject::ProjectId) + QStringLiteral(".desktop")));
    QVERIFY(m_backend->waitForRequests(
        "GET", QStringLiteral("/projects/%1/news").arg(QLatin1String(DemoProject::ProjectId)), 1, ZivivodeTest::EventTimeout));
    QVERIFY(run->terminate());
    QCOMPARE(run->exitCode(), 0);
}

// What the launcher sets for itself (Qt's bearer engine, texture atlas, browser flags) stays out
// of the programs it starts: the desktop's handler registration gets the user's environment.
void tst_LauncherStartup::startedProgramsGetTheUsersEnvironment()
{
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    const QString printed = bin.filePath(QStringLiteral("environment"));
    QFile script(bin.filePath(QStringLiteral("xdg-mime")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nenv > \"$ZIVIVODE_TEST_PRINTED.tmp\" && mv \"$ZIVIVODE_TEST_PRINTED.tmp\" \"$ZIVIVODE_TEST_PRINTED\"\n");
    script.close();
    QVERIFY(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));
    QProcessEnvironment user = m_environment;
    for (const char *name : {"QT_EXCLUDE_GENERIC_BEARER", "QSG_ATLAS_WIDTH", "QSG_ATLAS_HEIGHT", "force_s3tc_enable"})
        user.remove(QLatin1String(name));
    user.insert(QStringLiteral("PATH"), bin.path() + QLatin1Char(':') + user.value(QStringLiteral("PATH")));
    user.insert(QStringLiteral("ZIVIVODE_TEST_PRINTED"), printed);
    LauncherRun run(m_programFolder, QStringList{QStringLiteral("--api_constants"), m_urlTablePath}, user);
    QVERIFY(run.start());
    QVERIFY2(run.waitForOutput(QStringLiteral("Registered the handler of")), qPrintable(run.output()));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(printed), ZivivodeTest::EventTimeout);
    const QStringList lines = QString::fromLocal8Bit(ZivivodeTest::readFile(printed)).split(QLatin1Char('\n'));
    for (const char *name : {"QT_EXCLUDE_GENERIC_BEARER=", "QSG_ATLAS_WIDTH=", "QSG_ATLAS_HEIGHT=", "force_s3tc_enable="}) {
        for (const QString &line : lines)
            QVERIFY2(!line.startsWith(QLatin1String(name)), qPrintable(line));
    }
    QVERIFY(lines.contains(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS=--from-the-user")));
    QVERIFY(lines.contains(QStringLiteral("ZIVIVODE_TEST_PRINTED=") + printed));
    QVERIFY(run.terminate());
    QCOMPARE(run.exitCode(), 0);
}

// The libraries the first window does not need (the installation engine with its BitTorrent, HTTP
// and patching libraries, the archive code, the embedded browser) are loaded only once it has been
// drawn, off the GUI thread, and then work: the home page's archive is unpacked through them, the browser's profile is
// set up (the web views' tests show its pages).
void tst_LauncherStartup::engineLibrariesFollowTheFirstWindow()
{
    serveDemoProject(true);
    // The dynamic loader tells of every library it loads, on the output the log lines go to.
    QProcessEnvironment environment = m_environment;
    environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    LauncherRun run(m_programFolder, {QStringLiteral("--api_constants"), m_urlTablePath}, environment);
    QVERIFY(run.start());
    QVERIFY2(run.waitForOutput(QStringLiteral("Engine library open:")), qPrintable(run.output().right(4000)));
    QVERIFY2(run.waitForOutput(QStringLiteral("Browser library open:")), qPrintable(run.output().right(4000)));
    const QString output = run.output();
    // Opened off the GUI thread, which goes on drawing meanwhile.
    for (const char *line : {"Engine library open:", "Browser library open:"}) {
        const QRegularExpression opened(QRegularExpression::escape(QLatin1String(line)) + QStringLiteral("[^\\n]*\\(\\d+ ms, in the background;"));
        QVERIFY2(output.contains(opened), line);
    }
    const int drawn = output.indexOf(QStringLiteral("First window drawn"));
    QVERIFY(drawn >= 0);
    for (const char *library : {"libZivivodeEngine.so", "libVantelDownloader.so", "libVantelTessel.so",
                                "libtorrent-rasterbar.so", "libarchive.so", "librsync.so", "libZivivodeBrowser.so",
                                "libQt5WebEngineCore.so", "libQt5WebEngine.so"}) {
        const QRegularExpression loading(QStringLiteral("file=\\S*") + QRegularExpression::escape(QLatin1String(library)));
        const int loaded = output.indexOf(loading);
        QVERIFY2(loaded >= 0, library);
        QVERIFY2(loaded > drawn, library);
    }
    QTRY_VERIFY2_WITH_TIMEOUT(
        QFile::exists(qEnvironmentVariable("XDG_CACHE_HOME") + QStringLiteral("/Zivivode Demo/WebData/index.html")),
        qPrintable(run.output().right(4000)), ZivivodeTest::EventTimeout);
    QVERIFY(run.terminate());
    QCOMPARE(run.exitCode(), 0);
}

void tst_LauncherStartup::browserStartsBesideTheUpdateWindow_data()
{
    QTest::addColumn<bool>("homePage");
    QTest::newRow("home page") << true;
    QTest::newRow("no home page") << false;
}

// With the home page, which the main window shows first, the embedded browser starts while the
// update window shows, and the login window the player clicks comes only after that start; without
// it nothing starts the browser before the main window.
void tst_LauncherStartup::browserStartsBesideTheUpdateWindow()
{
    QFETCH(bool, homePage);
    serveDemoProject(homePage);
    m_backend->expect("GET", DemoProject::zivivodeUpdatePath(), FakeReply::json(R"({"build":{"build_number":0}})"));
    auto run = startLauncher();
    QVERIFY(run);
    const QString loginShown = QStringLiteral("Window: login_window");
    const QString browserStarted = QStringLiteral("Embedded browser started in");
    QVERIFY2(run->waitForOutput(loginShown), qPrintable(run->output().right(4000)));
    const QString output = run->output();
    const int updateShown = output.indexOf(QStringLiteral("Window: zivivode_update_window"));
    QVERIFY2(updateShown >= 0, qPrintable(output.right(4000)));
    if (homePage) {
        const int started = output.indexOf(browserStarted);
        QVERIFY2(started > updateShown, qPrintable(output.right(4000)));
        QVERIFY2(output.indexOf(loginShown) > started, qPrintable(output.right(4000)));
    } else {
        QVERIFY2(!output.contains(browserStarted), qPrintable(output.right(4000)));
    }
    QVERIFY(run->terminate());
    QCOMPARE(run->exitCode(), 0);
}

void tst_LauncherStartup::errorWindowWithoutBackend()
{
    // Nothing listens on the backend's port any more.
    m_backend.reset();
    auto run = startLauncher();
    QVERIFY(run);
    QVERIFY2(run->waitForOutput(ErrorWindow + QLatin1Char(' ') + ConnectionError), qPrintable(run->output()));
    QTRY_VERIFY_WITH_TIMEOUT(windowShown(QStringLiteral("Error")), ZivivodeTest::EventTimeout);

    // It stays: the start-up goes on to no other window.
    QTest::qWait(3000);
    QVERIFY(run->isRunning());
    QVERIFY(windowShown(QStringLiteral("Error")));
    QVERIFY(!run->hasOutput(QStringLiteral("First window:")));
    QVERIFY(run->terminate());
    QCOMPARE(run->exitCode(), 0);
}

void tst_LauncherStartup::runsWithoutOpenGl()
{
    // The offscreen platform offers no OpenGL context: the windows are drawn in software instead
    // of the launcher aborting at its first window.
    m_backend.reset();
    QProcessEnvironment environment = m_environment;
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.remove(QStringLiteral("DISPLAY"));
    LauncherRun run(m_programFolder, QStringList{QStringLiteral("--api_constants"), m_urlTablePath}, environment);
    QVERIFY(run.start());
    QVERIFY2(run.waitForOutput(ErrorWindow + QLatin1Char(' ') + ConnectionError), qPrintable(run.output()));
    QTest::qWait(2000);
    QVERIFY2(run.isRunning(), qPrintable(run.output()));
    QVERIFY(run.hasOutput(QStringLiteral("software scene graph")));
    QVERIFY(run.terminate());
    QCOMPARE(run.exitCode(), 0);
}

// The private X server's OpenGL is Mesa's rasteriser: the windows are drawn by the software scene
// graph, unless another back end is asked for. Either way they are drawn whole. The first start
// reads the renderer in the probe's process, the next start on this display takes the rasteriser
// the first one found; neither loads Mesa's driver. A back end asked for by name is taken as it
// is: nothing is read or kept then.
void tst_LauncherStartup::sceneGraphOnARasteriser_data()
{
    QTest::addColumn<QString>("backend"); // QT_QUICK_BACKEND; empty: not set
    QTest::addColumn<bool>("startedBefore");
    QTest::addColumn<bool>("software"); // drawn with the software scene graph
    QTest::addColumn<QString>("chosen"); // the log line's start when the launcher chose it
    QTest::newRow("chosen") << QString() << false << true << QStringLiteral("OpenGL draws on the processor (");
    QTest::newRow("as at the last start") << QString() << true << true << QStringLiteral("OpenGL drew on the processor at the last start (");
    QTest::newRow("OpenGL asked for") << QStringLiteral("opengl") << true << false << QString();
    QTest::newRow("software asked for") << QStringLiteral("software") << false << true << QString();
}

void tst_LauncherStartup::sceneGraphOnARasteriser()
{
    QFETCH(QString, backend);
    QFETCH(bool, startedBefore);
    QFETCH(bool, software);
    QFETCH(QString, chosen);
    // The update check's answer ("no update") trickles in for many minutes, each byte well within
    // the request's transfer time-out: the update window stays until it has been looked at, however
    // long its frames take on a busy machine.
    m_backend->expect("GET", DemoProject::zivivodeUpdatePath(),
                      FakeReply::json(QByteArray(R"({"build":{"build_number":0}})") + QByteArray(64 * 1024, ' '))
                          .paced(50));
    QProcessEnvironment environment = backendPickedEnvironment();
    QFile::remove(rendererMemoPath());
    if (startedBefore) {
        LauncherRun before(m_programFolder, {QStringLiteral("--api_constants"), m_urlTablePath}, environment);
        QVERIFY(before.start());
        QVERIFY2(before.waitForOutput(QStringLiteral("First window drawn")), qPrintable(before.output()));
        // Without a GPU device the renderer is read after the first window.
        QTRY_VERIFY_WITH_TIMEOUT(ZivivodeTest::readFile(rendererMemoPath()).contains("llvmpipe"), ZivivodeTest::EventTimeout);
        QVERIFY(before.terminate());
    }
    const QByteArray keptBefore = ZivivodeTest::readFile(rendererMemoPath());
    if (!backend.isEmpty())
        environment.insert(QStringLiteral("QT_QUICK_BACKEND"), backend);
    LauncherRun run(m_programFolder, {QStringLiteral("--api_constants"), m_urlTablePath}, environment);
    QVERIFY(run.start());
    QVERIFY2(run.waitForOutput(QStringLiteral("First window drawn")), qPrintable(run.output()));
    // Without a GPU device, a start without anything kept draws at once and reads the renderer
    // once its first window is there.
    const bool atOnce = !startedBefore && !SceneBackend::gpuDeviceOpen();
    const QRegularExpression softwareChosen(
        atOnce ? QRegularExpression::escape(QStringLiteral("No GPU device can be opened: OpenGL could only draw on the processor; "
                                                           "using the software scene graph"))
               : QRegularExpression::escape(chosen) + QStringLiteral("(llvmpipe|softpipe)[^;]*; using the software scene graph"));
    QVERIFY2(!chosen.isEmpty() ? softwareChosen.match(run.output()).hasMatch() : !run.hasOutput(QStringLiteral("software scene graph")),
             qPrintable(run.output()));
    // What was found is kept for the next start; a back end asked for keeps nothing.
    if (backend.isEmpty())
        QTRY_VERIFY_WITH_TIMEOUT(ZivivodeTest::readFile(rendererMemoPath()).contains("llvmpipe"), ZivivodeTest::EventTimeout);
    else
        QCOMPARE(ZivivodeTest::readFile(rendererMemoPath()), keptBefore);
    // Mesa's driver is loaded with the first OpenGL context, which the launcher makes only where
    // OpenGL draws: a start without anything kept reads the renderer in the probe's process.
    QFile maps(QStringLiteral("/proc/%1/maps").arg(run.pid()));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    QCOMPARE(maps.readAll().contains("_dri.so"), !software);
    QVERIFY2(!run.hasOutput(QStringLiteral("Could not create scene graph context")), qPrintable(run.output()));
    // The title, the phase's title and the progress bar's frame are drawn. (The root window's
    // picture of a window that OpenGL draws through Mesa on this X server may keep the right part
    // of its first, narrower size; only the title is looked for there.)
    QImage picture;
    const auto drawn = [&] {
        picture = windowPicture(QStringLiteral("Update"));
        if (picture.isNull() || brightIn(picture, QRect(picture.width() / 3, 14, picture.width() / 3, 24)) <= 20)
            return false;
        return !software || (brightIn(picture, QRect(30, 70, 200, 20)) > 20 && brightIn(picture, QRect(30, 90, 460, 40)) > 400);
    };
    const bool whole = QTest::qWaitFor(drawn, ZivivodeTest::EventTimeout);
    const QString name = QStringLiteral("update-window-%1.png")
                             .arg(!software         ? QStringLiteral("opengl")
                                  : !backend.isEmpty() ? QStringLiteral("software-asked")
                                  : startedBefore      ? QStringLiteral("software-remembered")
                                                       : QStringLiteral("software"));
    picture.save(QDir::current().absoluteFilePath(name));
    if (!qEnvironmentVariable("ZIVIVODE_SCREENSHOT_DIR").isEmpty())
        picture.save(qEnvironmentVariable("ZIVIVODE_SCREENSHOT_DIR") + QLatin1Char('/') + name);
    QVERIFY2(whole, qPrintable(QStringLiteral("the update window is not drawn whole: ") + name));
    QVERIFY(run.terminate());
    QCOMPARE(run.exitCode(), 0);
}

// A start that finds a rasteriser kept draws with the software scene graph at once and reads the
// renderer again once its first window has been drawn; a GPU renderer found then (here from a
// stand-in probe beside the program) is what the next start takes: it makes the OpenGL context
// drawing with OpenGL needs (and reads there that this server's OpenGL is still Mesa's rasteriser).
void tst_LauncherStartup::keptRasteriserIsCheckedAfterTheFirstWindow()
{
    m_backend->expect("GET", DemoProject::zivivodeUpdatePath(), FakeReply::json(R"({"build":{"build_number":0}})").delayed(4000));
    const QProcessEnvironment environment = backendPickedEnvironment();
    QFile::remove(rendererMemoPath());
    const QStringList arguments{QStringLiteral("--api_constants"), m_urlTablePath};
    {
        LauncherRun first(m_programFolder, arguments, environment);
        QVERIFY(first.start());
        QVERIFY2(first.waitForOutput(QStringLiteral("First window drawn")), qPrintable(first.output()));
        // Before the first window, or after it where no GPU device can be opened.
        QVERIFY2(first.waitForOutput(QStringLiteral("OpenGL draws on the processor (llvmpipe")), qPrintable(first.output()));
        QVERIFY(first.terminate());
    }
    QVERIFY(ZivivodeTest::readFile(rendererMemoPath()).contains("llvmpipe"));

    const QString standInFolder = QDir::current().absoluteFilePath(QStringLiteral("program-gpu"));
    const QString standIn = standInFolder + QStringLiteral("/zivivode-openglprobe");
    QVERIFY(ZivivodeTest::writeFile(standIn, "#!/bin/sh\necho 'Stand-in GPU (PCIe/SSE2)'\n"));
    QVERIFY(QFile::setPermissions(standIn, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(LauncherRun::prepareProgramFolder(standInFolder));
    QVERIFY(ZivivodeTest::writeFile(standInFolder + QStringLiteral("/config.json"),
                                    ZivivodeTest::readFile(m_programFolder + QStringLiteral("/config.json"))));
    {
        LauncherRun second(standInFolder, arguments, environment);
        QVERIFY(second.start());
        QVERIFY2(second.waitForOutput(QStringLiteral("First window drawn")), qPrintable(second.output()));
        QVERIFY2(second.hasOutput(QStringLiteral("OpenGL drew on the processor at the last start (llvmpipe")), qPrintable(second.output()));
        // Read once the window is there, not before.
        QVERIFY2(second.waitForOutput(QStringLiteral("OpenGL now draws with a GPU (Stand-in GPU (PCIe/SSE2)")), qPrintable(second.output()));
        const QString output = second.output();
        QVERIFY(output.indexOf(QStringLiteral("OpenGL now draws")) > output.indexOf(QStringLiteral("First window drawn")));
        QFile maps(QStringLiteral("/proc/%1/maps").arg(second.pid()));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QVERIFY(!maps.readAll().contains("_dri.so"));
        QVERIFY(second.terminate());
    }
    QVERIFY(ZivivodeTest::readFile(rendererMemoPath()).contains("Stand-in GPU"));

    LauncherRun third(m_programFolder, arguments, environment);
    QVERIFY(third.start());
    QVERIFY2(third.waitForOutput(QStringLiteral("First window drawn")), qPrintable(third.output()));
    QVERIFY2(!third.hasOutput(QStringLiteral("at the last start")), qPrintable(third.output()));
    QVERIFY2(third.hasOutput(QStringLiteral("OpenGL draws on the processor (llvmpipe")), qPrintable(third.output()));
    QFile maps(QStringLiteral("/proc/%1/maps").arg(third.pid()));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    QVERIFY(maps.readAll().contains("_dri.so"));
    QVERIFY(third.terminate());
    QVERIFY(ZivivodeTest::readFile(rendererMemoPath()).contains("llvmpipe"));
}

// A program folder without the probe program (an incomplete installation): where a GPU device can
// be opened, the start reads the renderer in its own process rather than guess, and keeps it as
// the probe's answer would have been.
void tst_LauncherStartup::rendererReadWithoutTheProbeProgram()
{
    m_backend->expect("GET", DemoProject::zivivodeUpdatePath(), FakeReply::json(R"({"build":{"build_number":0}})").delayed(4000));
    const QString folder = QDir::current().absoluteFilePath(QStringLiteral("program-without-probe"));
    QVERIFY(LauncherRun::prepareProgramFolder(folder));
    QVERIFY(QFile::remove(folder + QStringLiteral("/zivivode-openglprobe")));
    QVERIFY(ZivivodeTest::writeFile(folder + QStringLiteral("/config.json"),
                                    ZivivodeTest::readFile(m_programFolder + QStringLiteral("/config.json"))));
    QFile::remove(rendererMemoPath());
    LauncherRun run(folder, {QStringLiteral("--api_constants"), m_urlTablePath}, backendPickedEnvironment());
    QVERIFY(run.start());
    QVERIFY2(run.waitForOutput(QStringLiteral("First window drawn")), qPrintable(run.output()));
    QVERIFY2(run.waitForOutput(QStringLiteral("The OpenGL probe could not start")), qPrintable(run.output()));
    if (SceneBackend::gpuDeviceOpen()) {
        QVERIFY2(run.hasOutput(QStringLiteral("OpenGL draws on the processor (llvmpipe")), qPrintable(run.output()));
        QTRY_VERIFY_WITH_TIMEOUT(ZivivodeTest::readFile(rendererMemoPath()).contains("llvmpipe"), ZivivodeTest::EventTimeout);
    } else {
        // Without a GPU device there is no GPU to leave unused: the driver is not loaded for it,
        // and nothing is kept, so that the next start asks again.
        QVERIFY2(run.hasOutput(QStringLiteral("No GPU device can be opened")), qPrintable(run.output()));
        QFile maps(QStringLiteral("/proc/%1/maps").arg(run.pid()));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QVERIFY(!maps.readAll().contains("_dri.so"));
        QVERIFY(!QFile::exists(rendererMemoPath()));
    }
    QVERIFY(run.terminate());
}

void tst_LauncherStartup::browserTakesNoGpuPathOnARasteriser_data()
{
    QTest::addColumn<bool>("startedBefore");
    QTest::newRow("found at the start") << false;
    QTest::newRow("kept from the last start") << true;
}

// Hardware acceleration on, on a display whose OpenGL is Mesa's rasteriser: the embedded browser
// gets no GPU flags, the windows' software scene graph draws without a GPU path, and so does it.
void tst_LauncherStartup::browserTakesNoGpuPathOnARasteriser()
{
    QFETCH(bool, startedBefore);
    QJsonObject config = DemoProject(m_backend.get()).launcherConfig();
    config.insert(QStringLiteral("use_hardware_acceleration"), true);
    QVERIFY(ZivivodeTest::writeFile(m_programFolder + QStringLiteral("/config.json"), QJsonDocument(config).toJson()));
    const QProcessEnvironment environment = backendPickedEnvironment();
    const QStringList arguments{QStringLiteral("--api_constants"), m_urlTablePath};
    QFile::remove(rendererMemoPath());
    if (startedBefore) {
        LauncherRun before(m_programFolder, arguments, environment);
        QVERIFY(before.start());
        QVERIFY2(before.waitForOutput(QStringLiteral("First window drawn")), qPrintable(before.output()));
        // Without a GPU device the renderer is read after the first window.
        QTRY_VERIFY_WITH_TIMEOUT(ZivivodeTest::readFile(rendererMemoPath()).contains("llvmpipe"), ZivivodeTest::EventTimeout);
        QVERIFY(before.terminate());
    }
    LauncherRun run(m_programFolder, arguments, environment);
    QVERIFY(run.start());
    QVERIFY2(run.waitForOutput(QStringLiteral("First window drawn")), qPrintable(run.output()));
    QVERIFY2(run.hasOutput(QStringLiteral("Embedded browser flags: --from-the-user --disable-logging --disable-gpu")), qPrintable(run.output()));
    QVERIFY2(run.hasOutput(QStringLiteral("; using the software scene graph")), qPrintable(run.output()));
    QVERIFY(!run.hasOutput(QStringLiteral("gpu-rasterization")));
    QVERIFY(run.terminate());
}

void tst_LauncherStartup::errorWindowForAnUnusableConfiguration_data()
{
    QTest::addColumn<QByteArray>("config"); // empty: no config.json at all
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("logged"); // logged before the log files could open
    QTest::newRow("no config.json") << QByteArray()
                                    << QStringLiteral("File config.json isn't exist. Zivivode will be closed.")
                                    << QStringLiteral("Cant open config json file: ");
    QTest::newRow("no launcher project id") << QByteArray(R"({"login_project_id":"x","use_local_config":false})")
                                            << QStringLiteral("ERROR! Login or launcher projectId is empty. Zivivode will be closed.")
                                            << QStringLiteral("The configuration is unusable: no crash marker is kept");
    QTest::newRow("deployment not an object")
        << QByteArray(R"({"login_project_id":"x","use_local_config":false,"deployment":["127.0.0.1"]})")
        << QStringLiteral("ERROR! Login or launcher projectId is empty. Zivivode will be closed.")
        << QStringLiteral("The \"deployment\" entry of ");
}

void tst_LauncherStartup::errorWindowForAnUnusableConfiguration()
{
    QFETCH(QByteArray, config);
    QFETCH(QString, message);
    QFETCH(QString, logged);
    const QString configPath = m_programFolder + QStringLiteral("/config.json");
    QFile::remove(configPath);
    if (!config.isEmpty())
        QVERIFY(ZivivodeTest::writeFile(configPath, config));
    auto run = startLauncher();
    QVERIFY(run);
    QVERIFY2(run->waitForOutput(ErrorWindow + QLatin1Char(' ') + message), qPrintable(run->output()));
    QTRY_VERIFY_WITH_TIMEOUT(windowShown(QStringLiteral("Error")), ZivivodeTest::EventTimeout);
    QTest::qWait(1000);
    QVERIFY(run->isRunning());
    QVERIFY(windowShown(QStringLiteral("Error")));
    QCOMPARE(m_backend->requestCount(), 0);

    // The window has what it uses: no reference errors, its title, its fonts, and its button where
    // the kit puts buttons (right-aligned in the bottom row).
    QVERIFY2(!run->hasOutput(QStringLiteral("is not defined")) && !run->hasOutput(QStringLiteral("fontRegularFamily"))
                 && !run->hasOutput(QStringLiteral("TypeError")),
             qPrintable(run->output()));
    // Drawn once it shows its title (a loaded machine may take a moment for the first frame).
    QImage picture;
    const auto titleDrawn = [&] {
        picture = windowPicture(QStringLiteral("Error"));
        return !picture.isNull() && brightIn(picture, QRect(picture.width() / 4, 4, picture.width() / 2, 24)) > 20;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(titleDrawn(), "no title", ZivivodeTest::EventTimeout);
    const QString screenshot = QDir::current().absoluteFilePath(QStringLiteral("unusable-configuration-%1.png")
                                                                    .arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-')));
    picture.save(screenshot);
    if (!qEnvironmentVariable("ZIVIVODE_SCREENSHOT_DIR").isEmpty())
        picture.save(qEnvironmentVariable("ZIVIVODE_SCREENSHOT_DIR") + QLatin1Char('/') + QFileInfo(screenshot).fileName());
    const int w = picture.width();
    const int h = picture.height();
    // The bottom row below its top line: the OK button at the right, nothing at the left.
    QVERIFY2(brightIn(picture, QRect(w / 2, h - 50, w / 2 - 2, 46)) > 40, "no OK button at the right");
    QCOMPARE(brightIn(picture, QRect(0, h - 50, w / 3, 46)), 0);

    QVERIFY(run->terminate());
    QCOMPARE(run->exitCode(), 0);

    // Nothing was written for a product the launcher could not name: no settings, no crash marker;
    // only the program's own log folder and crash-report store.
    QCOMPARE(QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    QCOMPARE(QDir(qEnvironmentVariable("XDG_DATA_HOME")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral("crashreports"), QStringLiteral("zivivode")}));
    QVERIFY(!QFileInfo::exists(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/zivivode/Crash")));
    // What was said before the log opened is in the log, as often as it was said.
    const QByteArray log = launcherLog(QStringLiteral("zivivode"));
    QVERIFY(log.count(logged.toUtf8()) > 0);
    QCOMPARE(log.count(logged.toUtf8()), run->output().toUtf8().count(logged.toUtf8()));
    QVERIFY(log.contains("Error window: " + message.toUtf8()));
}

void tst_LauncherStartup::stalledBackendGivesTheErrorWindowInTime()
{
    m_backend->expect("GET", DemoProject::projectConfigurationPath(), FakeReply::noAnswer());
    // The error window follows the unanswered request after its transfer time-out, once: the
    // request was made once, so only its own time-out ended it, and no second one was sat out.
    auto run = startLauncher();
    QVERIFY(run);
    QVERIFY2(run->waitForOutput(ErrorWindow + QLatin1Char(' ') + ConnectionError, ZivivodeTest::EventTimeout), qPrintable(run->output()));
    QCOMPARE(m_backend->requests("GET", DemoProject::projectConfigurationPath()).size(), 1);
    QCOMPARE(run->output().count(ErrorWindow + QLatin1Char(' ') + ConnectionError), 1);
    QVERIFY(!run->hasOutput(QStringLiteral("First window:")));
    QVERIFY(run->terminate());
}

void tst_LauncherStartup::startsOfflineFromTheCachedConfiguration()
{
    {
        auto online = startLauncher();
        QVERIFY(online);
        QVERIFY(online->waitForOutput(FirstWindow));
        QVERIFY(online->terminate());
    }
    // The launcher API is down now; the metrics service still answers.
    m_backend->expect("GET", DemoProject::projectConfigurationPath(), FakeReply::withStatus(503));
    m_backend->expect("GET", DemoProject::templateReleasePath(), FakeReply::dropConnection());
    m_backend->clearRequests();
    auto offline = startLauncher();
    QVERIFY(offline);
    QVERIFY2(offline->waitForOutput(FirstWindow), qPrintable(offline->output()));
    QVERIFY(!offline->hasOutput(ErrorWindow));
    QVERIFY(requestIndex(*m_backend, "GET", DemoProject::projectConfigurationPath()) >= 0);
    QVERIFY(offline->terminate());
}

void tst_LauncherStartup::crashedRunIsReportedOnce()
{
    {
        auto crashing = startLauncher();
        QVERIFY(crashing);
        QVERIFY(crashing->waitForOutput(FirstWindow));
        crashing->kill();
    }
    QVERIFY(QFile::exists(crashMarkerPath()));

    auto next = startLauncher();
    QVERIFY(next);
    QVERIFY(next->waitForOutput(FirstWindow));
    QTRY_COMPARE_WITH_TIMEOUT(countRecords(*m_backend, QStringLiteral("crash")), 1, ZivivodeTest::EventTimeout);
    // Said before the log opened, and kept for it.
    QCOMPARE(launcherLog().count("The previous run did not end normally"), 1);
    // This run keeps a marker of its own, so a crash of it would be reported too.
    QVERIFY(QFile::exists(crashMarkerPath()));
    QVERIFY(next->terminate());
    QVERIFY(!QFile::exists(crashMarkerPath()));

    auto after = startLauncher();
    QVERIFY(after);
    QVERIFY(after->waitForOutput(FirstWindow));
    QVERIFY(after->terminate());
    QCOMPARE(countRecords(*m_backend, QStringLiteral("crash")), 1);
}

// A request to end that comes while the launcher is still starting ends it normally: no crash
// marker stays behind and the next start reports no crash.
void tst_LauncherStartup::earlyQuitRequestIsNoCrash_data()
{
    QTest::addColumn<int>("delayMs");
    for (const int delay : {50, 120, 200, 300, 600})
        QTest::addRow("after %d ms", delay) << delay;
}

void tst_LauncherStartup::earlyQuitRequestIsNoCrash()
{
    QFETCH(int, delayMs);
    auto run = startLauncher();
    QVERIFY(run);
    QTest::qWait(delayMs);
    ::kill(static_cast<pid_t>(run->pid()), SIGTERM);
    QTRY_VERIFY_WITH_TIMEOUT(!run->isRunning(), ZivivodeTest::EventTimeout);
    QVERIFY2(!QFile::exists(crashMarkerPath()), qPrintable(run->output()));
    // Once the launcher's own code runs, the signal ends it like a quit.
    if (run->hasOutput(QStringLiteral("ConfigManager: init.")))
        QVERIFY2(run->exitStatus() == QProcess::NormalExit && run->exitCode() == 0, qPrintable(run->output()));

    auto next = startLauncher();
    QVERIFY(next);
    QVERIFY(next->waitForOutput(FirstWindow));
    QVERIFY(next->terminate());
    QCOMPARE(countRecords(*m_backend, QStringLiteral("crash")), 0);
}

void tst_LauncherStartup::secondStartReportsNoCrash()
{
    auto first = startLauncher();
    QVERIFY(first);
    QVERIFY(first->waitForOutput(FirstWindow));
    QVERIFY(QFile::exists(crashMarkerPath()));

    // The second start hands its request to the running launcher and ends by itself.
    auto second = startLauncher();
    QVERIFY(second);
    QVERIFY(second->waitForOutput(QStringLiteral("A running launcher owns the crash marker")));
    QTRY_VERIFY_WITH_TIMEOUT(!second->isRunning(), ZivivodeTest::EventTimeout);
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QVERIFY2(second->hasOutput(QStringLiteral("Another instance is launched")), qPrintable(second->output()));
    QVERIFY(first->isRunning());
    // The running launcher's marker survives the second start's end.
    QVERIFY(QFile::exists(crashMarkerPath()));
    QVERIFY(first->terminate());
    QVERIFY(!QFile::exists(crashMarkerPath()));

    auto third = startLauncher();
    QVERIFY(third);
    QVERIFY(third->waitForOutput(FirstWindow));
    QVERIFY(third->terminate());
    QCOMPARE(countRecords(*m_backend, QStringLiteral("crash")), 0);
}

void tst_LauncherStartup::unansweredSecondStartSaysSoInTheLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("title");
    QTest::newRow("de") << "de" << "Fehler";
    QTest::newRow("ar") << "ar" << QString::fromUtf8("خطأ");
}

// A second start whose request the running launcher does not answer tells the user in a message
// box, in the user's language.
void tst_LauncherStartup::unansweredSecondStartSaysSoInTheLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, title);
    auto first = startLauncher();
    QVERIFY(first);
    QVERIFY(first->waitForOutput(FirstWindow));
    // The running launcher stops answering.
    QCOMPARE(::kill(static_cast<pid_t>(first->pid()), SIGSTOP), 0);
    LauncherRun second(m_programFolder,
                       {QStringLiteral("--api_constants"), m_urlTablePath, QStringLiteral("--lang"), code}, m_environment);
    QVERIFY(second.start());
    QVERIFY(second.waitForOutput(QStringLiteral("Another instance is launched")));
    const bool shown = QTest::qWaitFor([&] { return windowShown(title) || !second.isRunning(); }, ZivivodeTest::EventTimeout);
    QVERIFY2(shown && windowShown(title), qPrintable(second.output()));
    QVERIFY(!windowShown(QStringLiteral("Error")));
    QVERIFY(second.terminate());
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(::kill(static_cast<pid_t>(first->pid()), SIGCONT), 0);
    QVERIFY(first->terminate());
}

void tst_LauncherStartup::refusedSchemeStartEndsAtOnce()
{
    LauncherRun refused(m_programFolder, {QStringLiteral("--scheme"), QStringLiteral("v1001:--other--thing")}, m_environment);
    QVERIFY(refused.start());
    QTRY_VERIFY_WITH_TIMEOUT(!refused.isRunning(), ZivivodeTest::EventTimeout);
    QCOMPARE(refused.exitCode(), 0);
    QVERIFY(!refused.hasOutput(QStringLiteral("First window:")));
    // A controlled end: it leaves no marker behind, so the next start reports no crash.
    QVERIFY(!QFile::exists(crashMarkerPath()));
    auto next = startLauncher();
    QVERIFY(next);
    QVERIFY(next->waitForOutput(FirstWindow));
    QVERIFY(next->terminate());
    QCOMPARE(countRecords(*m_backend, QStringLiteral("crash")), 0);
}

// The test is a client of the same private X server: it looks at the launcher's windows there.
int main(int argc, char **argv)
{
    return execTestOnXvfb<tst_LauncherStartup>(argc, argv);
}
#include "tst_launcherstartup.moc"
