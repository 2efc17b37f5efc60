// The real program, asked to end at each moment of its start and of an automatic sign-in (by
// SIGTERM or by closing its window as its close button does), always ends, with exit code 0:
// nothing it started may keep the application from ending, and nothing starts once it has been
// asked to end, also in the local waits of its clean-up.

#include "launcherrun.h"

#include "demoauth.h"
#include "demogames.h"
#include "demoplatform.h"
#include "demoproject.h"
#include "fakebackend.h"
#include "testutils.h"
#include "xvfbserver.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTest>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <iterator>
#include <memory>

#include <csignal>

// Where the launcher is asked to end during a sign-in that needs no input.
enum class SignIn {
    Not,
    // A login link's sign-in, in its window, while its token is checked: the answer comes once the
    // end has begun.
    TokenCheck,
    // A one-time password's, once signed in, while the games list and the real-time session are
    // on their way.
    GamesData,
    // A one-time password's, while the main window is being made.
    MainWindow,
    // A one-time password's, while its answer is on its way: it comes once the end has begun.
    OneTimePassword,
};

// What the start-up waits for when the launcher is asked to end: its answer comes once the end
// has begun.
enum class StartUp {
    Any,
    // The previous run's crash report, before the hub is made.
    CrashReport,
    // The project configuration, the start-up chain's first step.
    Configuration,
};

Q_DECLARE_METATYPE(SignIn)
Q_DECLARE_METATYPE(StartUp)

using ZivivodeTest::DemoGames;
using ZivivodeTest::DemoProject;
using ZivivodeTest::FakeBackend;
using ZivivodeTest::FakeReply;

namespace {

const QString UpdateWindowTitle = QStringLiteral("Update");
const QString LoginWindowTitle = QStringLiteral("Zivivode Demo");
const QString TokenCheckPath = QStringLiteral("/api/token/validate");
const QString RealTimeSessionPath = QStringLiteral("/connect");
const QString MeInfoPath = QStringLiteral("/api/users/me");

// Log lines of work starting, and of a sign-in's success: none may follow the request to end.
const char *const StartLines[] = {
    "Starting the embedded browser", "Start update home page", "Loading the games list", "Loading regions success",
    "Set application language", "Load news list", "Load banner news list", "RTS session started", "Window: ",
    "User authorized successfully.", "SET REGIONS CONTROLLER" /* the hub's making */,
};

// The requests of the hub's making.
const QString WidgetSettingsPath = QStringLiteral("/api/widget/settings");
// The requests that follow a sign-in.
const QString PresencePath = QStringLiteral("/presence");
const QString RelationshipsPrefix = QStringLiteral("/api/users/by_access_key/");

// A window that goes away while it is looked at is no failure.
int ignoreXError(Display *, XErrorEvent *)
{
    return 0;
}

// Asks the top-level window titled one of `titles` to close, as a window manager's close does (the
// launcher's own close button closes the window the same way). False when there is none.
// The title a window manager shows: _NET_WM_NAME, else WM_NAME. Qt leaves WM_NAME empty for a
// window without a title of its own (the main window), which shows the application's name.
QString windowTitle(Display *display, Window window)
{
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &items, &after, &data) == Success
        && data) {
        const QString title = QString::fromUtf8(reinterpret_cast<const char *>(data), int(items));
        XFree(data);
        if (type == utf8 && !title.isEmpty())
            return title;
    }
    char *name = nullptr;
    if (!XFetchName(display, window, &name) || !name)
        return QString();
    const QString title = QString::fromLocal8Bit(name);
    XFree(name);
    return title;
}

bool closeWindow(const QStringList &titles)
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    XErrorHandler previous = XSetErrorHandler(ignoreXError);
    bool sent = false;
    Window root = DefaultRootWindow(display);
    Window rootReturn = 0;
    Window parent = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, root, &rootReturn, &parent, &children, &count)) {
        const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
        const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
        for (unsigned int i = 0; i < count; ++i) {
            XWindowAttributes attributes;
            const bool match = titles.contains(windowTitle(display, children[i]))
                && XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable;
            if (!match)
                continue;
            XEvent event = {};
            event.xclient.type = ClientMessage;
            event.xclient.window = children[i];
            event.xclient.message_type = protocols;
            event.xclient.format = 32;
            event.xclient.data.l[0] = long(deleteWindow);
            event.xclient.data.l[1] = CurrentTime;
            sent = XSendEvent(display, children[i], False, NoEventMask, &event) != 0 || sent;
        }
        XFree(children);
    }
    XSync(display, False);
    XCloseDisplay(display);
    XSetErrorHandler(previous);
    return sent;
}

QString launcherLog()
{
    return QString::fromUtf8(ZivivodeTest::readFile(qEnvironmentVariable("XDG_DATA_HOME")
                                                    + QStringLiteral("/Zivivode Demo/logs/zivivode_log.txt")));
}

// What a failure shows (cleanup()): the launcher's log file, whose end its output to the terminal
// lacks, and the backtrace of any crash report it wrote. Apart from the check's own message, which
// Qt Test cuts at 1024 characters.
QString failureReport()
{
    QString report = QStringLiteral("--- the launcher's log, its last 30000 characters ---\n") + launcherLog().right(30000);
    QDirIterator reports(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/crashreports"), {QStringLiteral("backtrace.txt")},
                         QDir::Files, QDirIterator::Subdirectories);
    while (reports.hasNext())
        report += QStringLiteral("\n--- ") + reports.next() + QStringLiteral(" ---\n")
            + QString::fromUtf8(ZivivodeTest::readFile(reports.filePath()));
    return report;
}

} // namespace

class tst_LauncherQuit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void endsWhenAsked_data();
    void endsWhenAsked();

private:
    // The launcher signs in by itself with a one-time password once its update check is done.
    void signInWithOneTimePassword();

    QString m_programFolder;
    QString m_urlTablePath;
    QProcessEnvironment m_environment;
    std::unique_ptr<FakeBackend> m_backend;
};

void tst_LauncherQuit::initTestCase()
{
    QVERIFY(!qEnvironmentVariable("DISPLAY").isEmpty());
    m_programFolder = QDir::current().absoluteFilePath(QStringLiteral("program"));
    m_urlTablePath = QDir::current().absoluteFilePath(QStringLiteral("api_constants.json"));
    QVERIFY(LauncherRun::prepareProgramFolder(m_programFolder));
    m_environment = QProcessEnvironment::systemEnvironment();
    m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
}

void tst_LauncherQuit::init()
{
    for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        QDir folder(qEnvironmentVariable(variable));
        QVERIFY(folder.removeRecursively());
        QVERIFY(folder.mkpath(QStringLiteral(".")));
    }
    // The demo project with its home page; the update check's answer is held, so the launcher
    // stays at its update window. The session's last metric is answered after the launcher has
    // given up on it, so that its clean-up waits as long as it ever does: whatever would start in
    // that wait does.
    m_backend = std::make_unique<FakeBackend>();
    DemoProject project(m_backend.get());
    project.setHomePage(true);
    project.install();
    project.holdUpdateCheck();
    m_backend->handle("POST", DemoProject::metricsPath(), [](const ZivivodeTest::FakeRequest &request) {
        // A previous crash's report too: the start-up waits for it.
        const bool late = request.body.contains("\"session_stop\"") || request.body.contains("\"crash\"");
        return late ? FakeReply::json("{}").delayed(3000) : FakeReply::json("{}");
    });
    QVERIFY(project.writeLauncherConfig(m_programFolder + QStringLiteral("/config.json")));
    QVERIFY(project.writeUrlTable(m_urlTablePath));
}

void tst_LauncherQuit::cleanup()
{
    if (QTest::currentTestFailed())
        qInfo().noquote() << failureReport();
}

void tst_LauncherQuit::endsWhenAsked_data()
{
    QTest::addColumn<QString>("moment"); // the log line after which the launcher is asked to end
    QTest::addColumn<bool>("byWindow");  // closing the window instead of SIGTERM
    QTest::addColumn<bool>("afterHomePage"); // wait until the home page is in place first
    QTest::addColumn<SignIn>("signIn");
    QTest::addColumn<StartUp>("startUp");

    const struct
    {
        const char *name;
        const char *line;
    } moments[] = {
        {"before the first window", "ConfigManager: init."},
        {"the update check, first window", "First window: ZivivodeUpdateWindow"},
        {"the engine library's opening", "First window drawn"},
        {"the home page's download", "Start update home page"},
        {"the home page's unpack", "Home page res downloaded"},
        {"the engine library open", "Engine library open:"},
    };
    for (const auto &moment : moments) {
        QTest::addRow("SIGTERM, %s", moment.name) << QString::fromLatin1(moment.line) << false << false << SignIn::Not
                                                  << StartUp::Any;
        // Closing needs the window: it is closed once it is there.
        if (qstrcmp(moment.line, "ConfigManager: init.") != 0)
            QTest::addRow("window closed, %s", moment.name)
                << QString::fromLatin1(moment.line) << true << false << SignIn::Not << StartUp::Any;
    }
    QTest::addRow("SIGTERM, after the home page") << QStringLiteral("Engine library open:") << false << true << SignIn::Not
                                                  << StartUp::Any;
    QTest::addRow("window closed, after the home page")
        << QStringLiteral("Engine library open:") << true << true << SignIn::Not << StartUp::Any;
    // Before the first window only a signal can ask.
    QTest::addRow("SIGTERM, the previous crash's report") << QString() << false << false << SignIn::Not << StartUp::CrashReport;
    QTest::addRow("SIGTERM, the project configuration") << QString() << false << false << SignIn::Not << StartUp::Configuration;
    for (const bool byWindow : {false, true}) {
        const char *how = byWindow ? "window closed" : "SIGTERM";
        QTest::addRow("%s, the sign-in's token check", how) << QString() << byWindow << false << SignIn::TokenCheck << StartUp::Any;
        QTest::addRow("%s, the one-time password's answer", how)
            << QString() << byWindow << false << SignIn::OneTimePassword << StartUp::Any;
        QTest::addRow("%s, the games data after the sign-in", how) << QString() << byWindow << false << SignIn::GamesData
                                                                   << StartUp::Any;
        QTest::addRow("%s, the main window's making", how)
            << QStringLiteral("Window MainWindow.qml compiled") << byWindow << false << SignIn::MainWindow << StartUp::Any;
    }
}

void tst_LauncherQuit::signInWithOneTimePassword()
{
    QSettings registry(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/VANTEL/Zivivode Demo_Zivivode.conf"),
                       QSettings::IniFormat);
    registry.setValue(QStringLiteral("otp"), QLatin1String(ZivivodeTest::DemoAuth::Otp));
}

void tst_LauncherQuit::endsWhenAsked()
{
    QFETCH(QString, moment);
    QFETCH(bool, byWindow);
    QFETCH(bool, afterHomePage);
    QFETCH(SignIn, signIn);
    QFETCH(StartUp, startUp);
    // The answers the launcher waits for when it is asked to end come a little later: in its
    // clean-up, unless that drops what waits for them.
    const int answerDelayMs = 300;
    QList<QPair<QByteArray, QString>> awaited;
    QStringList arguments{QStringLiteral("--api_constants"), m_urlTablePath};
    if (startUp == StartUp::CrashReport) {
        // The marker of a run that did not end: its report is sent first, and waited for.
        const QString crashFolder = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Zivivode Demo/Crash");
        QVERIFY(QDir().mkpath(crashFolder));
        QVERIFY(ZivivodeTest::writeFile(crashFolder + QStringLiteral("/crash_") + QLatin1String(DemoProject::ProjectId), QByteArray()));
        awaited = {{"POST", DemoProject::metricsPath()}};
    } else if (startUp == StartUp::Configuration) {
        awaited = {{"GET", DemoProject::projectConfigurationPath()}};
    }
    if (signIn == SignIn::TokenCheck) {
        awaited = {{"POST", TokenCheckPath}};
        arguments = QStringList{QStringLiteral("--scheme"),
                                ZivivodeTest::DemoPlatform::loginLink(QLatin1String(DemoProject::ProjectId),
                                                                      QLatin1String(DemoProject::LoginProjectId))}
            + arguments;
    } else if (signIn == SignIn::GamesData) {
        awaited = {{"GET", DemoGames::gamesListPath()}, {"POST", RealTimeSessionPath}};
        signInWithOneTimePassword();
    } else if (signIn == SignIn::MainWindow) {
        signInWithOneTimePassword();
    } else if (signIn == SignIn::OneTimePassword) {
        awaited = {{"GET", QStringLiteral("/otp/%1").arg(QLatin1String(ZivivodeTest::DemoAuth::Otp))}};
        signInWithOneTimePassword();
    }
    // Signing in follows the update check.
    if (signIn != SignIn::Not)
        DemoProject(m_backend.get()).delayUpdateCheck(0);
    for (const auto &request : qAsConst(awaited))
        QVERIFY(m_backend->delayReplies(request.first, request.second, answerDelayMs));

    LauncherRun run(m_programFolder, arguments, m_environment);
    QVERIFY(run.start());
    if (!moment.isEmpty())
        QVERIFY2(run.waitForOutput(moment), qPrintable(moment));
    for (const auto &request : qAsConst(awaited))
        QVERIFY2(m_backend->waitForRequests(request.first, request.second, 1), qPrintable(request.second));
    const QString index = qEnvironmentVariable("XDG_CACHE_HOME") + QStringLiteral("/Zivivode Demo/WebData/index.html");
    if (afterHomePage)
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(index), ZivivodeTest::EventTimeout);
    if (byWindow) {
        // Asked until the launcher has heard it: a close that reaches a window as the next one
        // replaces it goes with the replaced window, and the player then closes the new one (the
        // main window has the login window's title).
        bool closed = false;
        for (const QElapsedTimer clock = ZivivodeTest::startedClock();
             run.isRunning() && !run.hasOutput(QStringLiteral("Quit requested")) && clock.elapsed() < ZivivodeTest::EventTimeout;) {
            closed = closeWindow({UpdateWindowTitle, LoginWindowTitle}) || closed;
            QTest::qWait(closed ? 250 : 50);
        }
        QVERIFY(closed);
        QVERIFY2(!run.isRunning() || run.hasOutput(QStringLiteral("Quit requested")), "no close reached the launcher");
    } else {
        ::kill(static_cast<pid_t>(run.pid()), SIGTERM);
    }
    // The end is bounded by what this run took to get here: a launcher that waits for work it
    // started would never end.
    const qint64 limit = qMax<qint64>(ZivivodeTest::EventTimeout, run.elapsed() * 20);
    QTRY_VERIFY_WITH_TIMEOUT(!run.isRunning(), int(limit));
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.exitCode(), 0);
    QVERIFY(!run.hasOutput(QStringLiteral("QThread: Destroyed while thread is still running")));
    // Nothing starts once the launcher has been asked to end, the embedded browser least of all:
    // the log says when and how the end began, and names no work begun after that.
    const QString log = launcherLog();
    const int end = log.indexOf(QStringLiteral("Quit requested"));
    QVERIFY2(end >= 0, "the log names no request to end");
    const QString endLine = log.mid(end, log.indexOf(QLatin1Char('\n'), end) - end);
    QVERIFY2(endLine.startsWith(byWindow ? QStringLiteral("Quit requested by closing the last window")
                                         : QStringLiteral("Quit requested by signal 15")),
             qPrintable(endLine));
    for (const char *line : StartLines)
        QVERIFY2(log.indexOf(QLatin1String(line), end) < 0, line);
    // Nothing is torn down under its own handlers either.
    QVERIFY(!log.contains(QStringLiteral("destroyed while one of its QML signal handlers is in progress")));
    // A sign-in answered in the clean-up leads to nothing: no real-time session, no games list, no
    // account, no friends, no presence.
    if (signIn == SignIn::TokenCheck || signIn == SignIn::OneTimePassword) {
        QCOMPARE(m_backend->requests("POST", RealTimeSessionPath).size(), 0);
        QCOMPARE(m_backend->requests("GET", DemoGames::gamesListPath()).size(), 0);
        QCOMPARE(m_backend->requests("GET", MeInfoPath).size(), 0);
        QCOMPARE(m_backend->requests("GET", PresencePath).size() + m_backend->requests("POST", PresencePath).size(), 0);
        for (const ZivivodeTest::FakeRequest &request : m_backend->requests())
            QVERIFY2(!request.path.startsWith(RelationshipsPrefix), qPrintable(request.path));
    }
    // A start-up step answered in the clean-up leads to none after it: no release template, no
    // restored settings, no update check.
    if (startUp == StartUp::Configuration) {
        QCOMPARE(m_backend->requests("GET", DemoProject::templateReleasePath()).size(), 0);
        QCOMPARE(m_backend->requests("POST", DemoProject::restoredSettingsPath()).size(), 0);
        QCOMPARE(m_backend->requests("GET", DemoProject::zivivodeUpdatePath()).size(), 0);
    }
    // A hub that was not made asked nothing.
    if (!log.contains(QLatin1String(StartLines[std::size(StartLines) - 1]))) {
        QCOMPARE(m_backend->requests("GET", WidgetSettingsPath).size(), 0);
        QCOMPARE(m_backend->requests("GET", DemoProject::maintenancePath()).size(), 0);
    }
}

int main(int argc, char **argv)
{
    return execTestOnXvfb<tst_LauncherQuit>(argc, argv);
}

#include "tst_launcherquit.moc"
