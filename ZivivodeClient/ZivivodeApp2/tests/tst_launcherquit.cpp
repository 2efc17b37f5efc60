// The real program, asked to end at each moment of its start (by SIGTERM or by closing its window
// as its close button does), always ends, with exit code 0: nothing it started may keep the
// application from ending.

#include "launcherrun.h"

#include "demoproject.h"
#include "fakebackend.h"
#include "testutils.h"
#include "xvfbserver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <memory>

#include <csignal>

using ZivivodeTest::DemoProject;
using ZivivodeTest::FakeBackend;
using ZivivodeTest::FakeReply;

namespace {

const QString UpdateWindowTitle = QStringLiteral("Update");

// A window that goes away while it is looked at is no failure.
int ignoreXError(Display *, XErrorEvent *)
{
    return 0;
}

// Asks the top-level window titled `title` to close, as a window manager's close does (the
// launcher's own close button closes the window the same way). False when there is none.
bool closeWindow(const QString &title)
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
            char *name = nullptr;
            XWindowAttributes attributes;
            if (!XFetchName(display, children[i], &name) || !name)
                continue;
            const bool match = QString::fromLocal8Bit(name) == title
                && XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable;
            XFree(name);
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

} // namespace

class tst_LauncherQuit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void endsWhenAsked_data();
    void endsWhenAsked();

private:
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
    // The demo project with its home page; the update check stays unanswered, so the launcher
    // stays at its update window.
    m_backend = std::make_unique<FakeBackend>();
    DemoProject project(m_backend.get());
    project.setHomePage(true);
    project.install();
    m_backend->expect("GET", DemoProject::zivivodeUpdatePath(), FakeReply::noAnswer());
    QVERIFY(project.writeLauncherConfig(m_programFolder + QStringLiteral("/config.json")));
    QVERIFY(project.writeUrlTable(m_urlTablePath));
}

void tst_LauncherQuit::endsWhenAsked_data()
{
    QTest::addColumn<QString>("moment"); // the log line after which the launcher is asked to end
    QTest::addColumn<bool>("byWindow");  // closing the window instead of SIGTERM
    QTest::addColumn<bool>("afterHomePage"); // wait until the home page is in place first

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
        QTest::addRow("SIGTERM, %s", moment.name) << QString::fromLatin1(moment.line) << false << false;
        // Closing needs the window: it is closed once it is there.
        if (qstrcmp(moment.line, "ConfigManager: init.") != 0)
            QTest::addRow("window closed, %s", moment.name) << QString::fromLatin1(moment.line) << true << false;
    }
    QTest::addRow("SIGTERM, after the home page") << QStringLiteral("Engine library open:") << false << true;
    QTest::addRow("window closed, after the home page") << QStringLiteral("Engine library open:") << true << true;
}

void tst_LauncherQuit::endsWhenAsked()
{
    QFETCH(QString, moment);
    QFETCH(bool, byWindow);
    QFETCH(bool, afterHomePage);
    LauncherRun run(m_programFolder, {QStringLiteral("--api_constants"), m_urlTablePath}, m_environment);
    QVERIFY(run.start());
    QVERIFY2(run.waitForOutput(moment), qPrintable(run.output().right(4000)));
    const QString index = qEnvironmentVariable("XDG_CACHE_HOME") + QStringLiteral("/Zivivode Demo/WebData/index.html");
    if (afterHomePage)
        QTRY_VERIFY2_WITH_TIMEOUT(QFile::exists(index), qPrintable(run.output().right(4000)), ZivivodeTest::EventTimeout);
    if (byWindow) {
        // Asked once: a second request would find no window.
        bool closed = false;
        for (const QElapsedTimer clock = ZivivodeTest::startedClock();
             !(closed = closeWindow(UpdateWindowTitle)) && run.isRunning() && clock.elapsed() < ZivivodeTest::EventTimeout;)
            QTest::qWait(50);
        QVERIFY2(closed, qPrintable(run.output().right(4000)));
    } else {
        ::kill(static_cast<pid_t>(run.pid()), SIGTERM);
    }
    // The end is bounded by what this run took to get here: a launcher that waits for work it
    // started would never end.
    const qint64 limit = qMax<qint64>(ZivivodeTest::EventTimeout, run.elapsed() * 20);
    QTRY_VERIFY2_WITH_TIMEOUT(!run.isRunning(), qPrintable(run.output().right(4000)), int(limit));
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.exitCode(), 0);
    QVERIFY2(!run.hasOutput(QStringLiteral("QThread: Destroyed while thread is still running")), qPrintable(run.output().right(4000)));
}

int main(int argc, char **argv)
{
    return execTestOnXvfb<tst_LauncherQuit>(argc, argv);
}

#include "tst_launcherquit.moc"
