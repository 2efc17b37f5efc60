// The launcher left alone sleeps: its GUI thread wakes only when something happens. The launcher's
// own start-up, hub and windows against the demo project, drawn through Mesa's OpenGL on a private X
// server: the login window as it opens, then the game page reached as a player reaches it (signed
// in, the home page shown, then Library).

#include "app/startup.h"

#include "launcherwindows.h"

#include "qmltestharness.h"
#include "qmlwarninglog.h"
#include "xvfbserver.h"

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
#include <QtWebEngine/qtwebengineglobal.h>

#include <unistd.h>

namespace {

// What wakes the GUI thread while its event loop runs alone for a while: the times the event
// dispatcher goes back to sleep (once per wake-up that found work), and the timer events delivered,
// by receiver (a QTimer by its owner).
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
                                                       this, [this] { ++m_wakeUps; });
        qApp->installEventFilter(this);
        QElapsedTimer clock;
        clock.start();
        end.start(milliseconds);
        loop.exec();
        m_seconds = clock.elapsed() / 1000.0;
        qApp->removeEventFilter(this);
        disconnect(sleeps);
        qInfo().noquote() << describe();
    }

    // At most two a second.
    bool fewTimers() const { return timerEvents() <= 2 * m_seconds; }
    bool fewWakeUps() const { return m_wakeUps <= 2 * m_seconds; }

    QString describe() const
    {
        QStringList timers;
        for (auto it = m_timers.cbegin(); it != m_timers.cend(); ++it)
            timers << QStringLiteral("%1 %2").arg(QString::fromLatin1(it.key())).arg(it.value());
        return QStringLiteral("%1 wake-ups in %2 s; timer events: %3").arg(m_wakeUps).arg(m_seconds).arg(timers.join(QStringLiteral(", ")));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Timer) {
            QByteArray name = watched->metaObject()->className();
            if (qobject_cast<QTimer *>(watched) && watched->parent())
                name += QByteArray("(") + watched->parent()->metaObject()->className() + ')';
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

    int m_wakeUps = 0;
    double m_seconds = 0;
    QMap<QByteArray, int> m_timers;
};

constexpr int WatchMs = 10000;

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
    void loginWindowSleeps();
    void gamePageSleeps();

private:
    LauncherWindows m_launcher;
};

void tst_LauncherIdle::initTestCase()
{
    m_launcher.start(true);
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
    QVERIFY2(watch.fewTimers() && watch.fewWakeUps(), qPrintable(watch.describe()));

    QTest::keyClick(login, Qt::Key_End);
    QCOMPARE(hints->cursorFlashTime(), platformFlashTime);
}

// Signed in, the home page shown (its page connected to the launcher's web channel), then the
// Library tab: the game page with its banner carousel, left alone once the browser has ended the
// home page's process. A banner change every few seconds draws and animates; nothing else runs.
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

    QmlTestHarness::clickWhenShown(find("tab_game"));
    QTRY_COMPARE(main->property("screenName").toString(), QStringLiteral("gameScreen"));
    QObject *carousel = nullptr;
    QTRY_VERIFY((carousel = find("advertising_banner_carousel")) && carousel->property("count").toInt() >= 2);
    QTRY_COMPARE_WITH_TIMEOUT(browserPageProcesses(), 0, ZivivodeTest::EventTimeout);
    QmlTestHarness::waitUntilSettled(main);

    IdleWatch watch;
    watch.run(WatchMs);
    QVERIFY2(watch.fewTimers(), qPrintable(watch.describe()));
    QCOMPARE(QmlWarningLog::instance()->take(), QStringList());
}

int main(int argc, char **argv)
{
    // Chromium's sandbox cannot start for root, under which the tests may run.
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The browser's flags as the program sets them for the demo project (no hardware acceleration).
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", Startup::webEngineFlags(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), false));
    QtWebEngine::initialize();
    return execTestOnXvfb<tst_LauncherIdle>(argc, argv);
}

#include "tst_launcheridle.moc"
