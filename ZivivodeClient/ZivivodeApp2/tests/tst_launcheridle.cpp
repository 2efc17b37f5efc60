// The launcher left alone sleeps: its GUI thread wakes only when something happens. The launcher's
// own start-up, hub and windows against the demo project on a private X server, drawn with the back
// end the launcher picks there (the software one: the server's OpenGL is Mesa's rasteriser): the
// login window as it opens, then the game page reached as a player reaches it (signed in, the home
// page shown, then Library). Wake-ups are counted as the start-up bench counts them: the voluntary
// context switches of a thread, each a time it slept and was woken.

#include "app/startup.h"

#include "launcherbackend.h"
#include "launcherwindows.h"

#include "qmltestharness.h"
#include "qmlwarninglog.h"
#include "testutils.h"

#include <QAbstractEventDispatcher>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QMap>
#include <QMultiHash>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTimer>
#include <QtTest>

#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The voluntary context switches of a thread of this process.
qint64 voluntarySwitches(const QString &thread)
{
    QFile status(QStringLiteral("/proc/self/task/%1/status").arg(thread));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("voluntary_ctxt_switches:"))
            return line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    }
    return 0;
}

// The threads of this process whose name begins with `name`.
QStringList threadsNamed(const QByteArray &name)
{
    QStringList threads;
    const QStringList tasks = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &task : tasks) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith(name))
            threads << task;
    }
    return threads;
}

qint64 voluntarySwitches(const QStringList &threads)
{
    qint64 count = 0;
    for (const QString &thread : threads)
        count += voluntarySwitches(thread);
    return count;
}

// What wakes the GUI thread while its event loop runs alone for a while: its wake-ups, the times
// the event dispatcher goes back to sleep (once per wake-up that found work), and the timer events
// delivered, by receiver (a QTimer by its owner); and the wake-ups of Qt's bearer thread.
class IdleWatch : public QObject
{
public:
    void run(int milliseconds)
    {
        QEventLoop loop;
        QTimer end;
        end.setSingleShot(true);
        connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);
        const QMetaObject::Connection sleeps = connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                                                       this, [this] { ++m_dispatcherSleeps; });
        const QString gui = QString::number(::syscall(SYS_gettid));
        const QStringList bearer = threadsNamed("Qt bearer");
        qApp->installEventFilter(this);
        QElapsedTimer clock;
        clock.start();
        const qint64 guiBefore = voluntarySwitches(gui);
        const qint64 bearerBefore = voluntarySwitches(bearer);
        end.start(milliseconds);
        loop.exec();
        m_wakeUps = voluntarySwitches(gui) - guiBefore;
        m_bearerWakeUps = voluntarySwitches(bearer) - bearerBefore;
        m_bearerThreads = bearer.size();
        m_seconds = clock.elapsed() / 1000.0;
        qApp->removeEventFilter(this);
        disconnect(sleeps);
        qInfo().noquote() << describe();
    }

    // At most two a second.
    bool fewTimers() const { return timerEvents() <= 2 * m_seconds; }
    bool fewDispatcherSleeps() const { return m_dispatcherSleeps <= 2 * m_seconds; }
    bool fewWakeUps() const { return m_wakeUps <= 2 * m_seconds; }
    qint64 bearerWakeUps() const { return m_bearerWakeUps; }

    QString describe() const
    {
        QStringList timers;
        for (auto it = m_timers.cbegin(); it != m_timers.cend(); ++it)
            timers << QStringLiteral("%1 %2").arg(QString::fromLatin1(it.key())).arg(it.value());
        QStringList posted;
        for (auto it = m_posted.cbegin(); it != m_posted.cend(); ++it)
            posted << QStringLiteral("%1 %2").arg(QString::fromLatin1(it.key())).arg(it.value());
        return QStringLiteral("GUI thread: %1 wake-ups (%2 a second) and %3 sleeps of the event loop in %4 s; timer events: %5; "
                              "posted timer events: %8; %6 wake-ups of %7 bearer threads")
            .arg(m_wakeUps)
            .arg(m_wakeUps / m_seconds, 0, 'f', 2)
            .arg(m_dispatcherSleeps)
            .arg(m_seconds)
            .arg(timers.join(QStringLiteral(", ")))
            .arg(m_bearerWakeUps)
            .arg(m_bearerThreads)
            .arg(posted.join(QStringLiteral(", ")));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Timer) {
            QByteArray name = watched->metaObject()->className();
            if (qobject_cast<QTimer *>(watched) && watched->parent())
                name += QByteArray("(") + watched->parent()->metaObject()->className() + ')';
            // A timer event with no timer is posted work (the browser's threads hand the GUI
            // thread its tasks so): it wakes the thread as any posted event does.
            if (static_cast<QTimerEvent *>(event)->timerId() == 0)
                ++m_posted[name];
            else
                ++m_timers[name];
        }
        return false;
    }

private:
    int timerEvents() const
    {
        int count = 0;
        for (int n : m_timers)
            count += n;
        return count;
    }

    qint64 m_wakeUps = 0;
    int m_dispatcherSleeps = 0;
    qint64 m_bearerWakeUps = 0;
    int m_bearerThreads = 0;
    double m_seconds = 0;
    QMap<QByteArray, int> m_timers;
    QMap<QByteArray, int> m_posted;
};

constexpr int WatchMs = 10000;
// The game page's banner carousel changes every 4 to 6 s and the embedded browser runs its own
// timers every few seconds: half a minute holds several of each.
constexpr int GamePageWatchMs = 30000;

// The browser's page processes: what its zygotes, this process's children, have forked (they keep
// the zygote's command line).
int browserPageProcesses()
{
    QMultiHash<qint64, qint64> children;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!number || !stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold blanks and parentheses.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1)
            children.insert(fields.at(1).toLongLong(), pid);
    }
    int pages = 0;
    for (qint64 zygote : children.values(QCoreApplication::applicationPid()))
        pages += children.count(zygote);
    return pages;
}

} // namespace

class tst_LauncherIdle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void loginWindowSleeps();
    void gamePageSleeps();

private:
    LauncherWindows m_launcher;
};

void tst_LauncherIdle::initTestCase()
{
    m_launcher.start(true);
}

// Each case begins at a login window made anew, whatever the one before left.
void tst_LauncherIdle::init()
{
    m_launcher.restartAtLogin();
    QVERIFY(m_launcher.loginWindow());
}

void tst_LauncherIdle::cleanupTestCase()
{
    m_launcher.stop();
    QCOMPARE(QmlWarningLog::instance()->take(), QStringList());
}

// The login window as it opens, the login field focused: its text cursor blinks for a while, then
// stays shown; a key brings the blinking back.
void tst_LauncherIdle::loginWindowSleeps()
{
    QQuickWindow *login = m_launcher.loginWindow();
    QVERIFY(login);
    auto *field = qobject_cast<QQuickItem *>(QmlTestHarness::findByName(login, QStringLiteral("login_input_text_field")));
    QTRY_VERIFY(field && field->isVisible());
    QmlTestHarness::waitUntilSettled(login);
    QStyleHints *hints = QGuiApplication::styleHints();
    const int platformFlashTime = hints->cursorFlashTime();
    QVERIFY(platformFlashTime > 0);
    QVERIFY(QTest::qWaitFor([hints] { return hints->cursorFlashTime() == 0; }, 3 * WatchMs));

    IdleWatch watch;
    watch.run(WatchMs);
    QVERIFY2(watch.fewTimers() && watch.fewDispatcherSleeps(), qPrintable(watch.describe()));

    QTest::keyClick(login, Qt::Key_End);
    QCOMPARE(hints->cursorFlashTime(), platformFlashTime);
}

// Signed in, the home page shown (its page connected to the launcher's web channel), then the
// Library tab: the game page with its banner carousel, left alone once the browser has ended the
// home page's process, drawn as the launcher draws it. A banner change every few seconds draws and
// the browser's own timers run: the GUI thread wakes at most twice a second. Qt's bearer thread,
// which every network access manager starts, does not wake at all.
void tst_LauncherIdle::gamePageSleeps()
{
    m_launcher.signIn();
    QQuickWindow *main = m_launcher.mainWindow();
    QVERIFY(main);
    const auto find = [main](const char *name) { return QmlTestHarness::findByName(main, QLatin1String(name)); };
    QTRY_COMPARE(main->property("screenName").toString(), QStringLiteral("homeScreen"));
    QObject *view = find("home_view");
    QVERIFY(view);
    QVERIFY(QmlTestHarness::pageShows(view, QStringLiteral("document.querySelectorAll('#games .name').length"), 4));
    QmlTestHarness::waitUntilSettled(main);
    QVERIFY(browserPageProcesses() > 0);
    // Planned without OpenGL, the launcher has loaded no OpenGL integration or driver, its
    // browser running; what it starts finds the user's environment.
    if (launcherPlannedWithoutOpenGl()) {
        const QByteArray maps = ZivivodeTest::readFile(QStringLiteral("/proc/self/maps"));
        for (const char *library : {"xcb-glx-integration", "xcb-egl-integration", "libGLX_mesa", "_dri.so"})
            QVERIFY2(!maps.contains(library), library);
        QVERIFY(!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"));
    }

    QmlTestHarness::clickWhenShown(find("tab_game"));
    QTRY_COMPARE(main->property("screenName").toString(), QStringLiteral("gameScreen"));
    QObject *carousel = nullptr;
    QTRY_VERIFY((carousel = find("advertising_banner_carousel")) && carousel->property("count").toInt() >= 2);
    QTRY_COMPARE_WITH_TIMEOUT(browserPageProcesses(), 0, ZivivodeTest::EventTimeout);
    QmlTestHarness::waitUntilSettled(main);
    QVERIFY(main->rendererInterface());
    QCOMPARE(main->rendererInterface()->graphicsApi(), launcherGraphicsApi());

    IdleWatch watch;
    watch.run(GamePageWatchMs);
    QVERIFY2(watch.fewTimers(), qPrintable(watch.describe()));
    QVERIFY2(watch.fewWakeUps(), qPrintable(watch.describe()));
    QVERIFY2(watch.bearerWakeUps() == 0, qPrintable(watch.describe()));
    QCOMPARE(QmlWarningLog::instance()->take(), QStringList());
}

int main(int argc, char **argv)
{
    // Chromium's sandbox cannot start for root, under which the tests may run.
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The browser's flags as the program sets them for the demo project (no hardware acceleration).
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", Startup::webEngineFlags(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), false));
    return execTestWithLauncherBackend<tst_LauncherIdle>(argc, argv);
}

#include "tst_launcheridle.moc"
