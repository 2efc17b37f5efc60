// The owner of the launcher's end: work that waits for its turn runs once, unless the end has
// begun, its context is gone or it came after the end; stops run once, when the end begins; the
// end begins on each of its roads before work queued meanwhile gets its turn.

#include "app/launcherend.h"
#include "app/quitsignalwatcher.h"

#include "testutils.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <csignal>
#include <memory>

class tst_LauncherEnd : public QObject
{
    Q_OBJECT

private slots:
    void laterRunsOnceUntilTheEnd_data();
    void laterRunsOnceUntilTheEnd();
    void stopsRunOnceWhenTheEndBegins();
    void theApplicationsRoadsBeginTheEnd_data();
    void theApplicationsRoadsBeginTheEnd();
    // A request by signal stays for the rest of the process: the case runs in a process of its own.
    void aRequestBySignalCountsOnArrival();
};

enum class Step { RunTwice, EndFirst, ContextGone, RegisterAfterTheEnd };
Q_DECLARE_METATYPE(Step)

void tst_LauncherEnd::laterRunsOnceUntilTheEnd_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<int>("runs");
    QTest::newRow("asked twice before the end") << Step::RunTwice << 1;
    QTest::newRow("the end first") << Step::EndFirst << 0;
    QTest::newRow("its context gone") << Step::ContextGone << 0;
    QTest::newRow("registered after the end") << Step::RegisterAfterTheEnd << 0;
}

void tst_LauncherEnd::laterRunsOnceUntilTheEnd()
{
    QFETCH(Step, step);
    QFETCH(int, runs);
    LauncherEnd end;
    auto context = std::make_unique<QObject>();
    int ran = 0;
    if (step == Step::RegisterAfterTheEnd)
        end.begin(LauncherEnd::Cause::ApplicationQuit);
    const std::function<void()> turn = end.later(context.get(), "the piece", [&ran] { ++ran; });
    if (step == Step::EndFirst) {
        QTest::ignoreMessage(QtInfoMsg, "Quit requested by the application; dropped: the piece");
        end.begin(LauncherEnd::Cause::ApplicationQuit);
    }
    if (step == Step::ContextGone)
        context.reset();
    turn();
    turn();
    QCOMPARE(ran, runs);
    end.begin(LauncherEnd::Cause::ApplicationQuit);
    turn();
    QCOMPARE(ran, runs);
    QVERIFY(end.begun());
}

void tst_LauncherEnd::stopsRunOnceWhenTheEndBegins()
{
    LauncherEnd end;
    QObject session;
    auto gone = std::make_unique<QObject>();
    QStringList stopped;
    QVERIFY(end.track(&session, "the session", [&] { stopped << QStringLiteral("first"); }));
    // Registered again: the newer stop replaces it.
    QVERIFY(end.track(&session, "the session", [&] { stopped << QStringLiteral("session"); }));
    QVERIFY(end.track(gone.get(), "the gone", [&] { stopped << QStringLiteral("gone"); }));
    QVERIFY(end.track(nullptr, "the loads", [&] { stopped << QStringLiteral("loads"); }));
    gone.reset();
    QVERIFY(stopped.isEmpty());

    QTest::ignoreMessage(QtInfoMsg, "Quit requested by closing the last window; stopped: the loads, the session");
    end.begin(LauncherEnd::Cause::LastWindowClosed);
    QCOMPARE(stopped, QStringList({QStringLiteral("session"), QStringLiteral("loads")}));
    end.begin(LauncherEnd::Cause::ApplicationQuit);
    QCOMPARE(stopped.size(), 2);

    // Once the end has begun nothing starts, and its stop is not kept.
    QVERIFY(!end.track(&session, "the session", [&] { stopped << QStringLiteral("late"); }));
    end.begin(LauncherEnd::Cause::ApplicationQuit);
    QCOMPARE(stopped.size(), 2);
}

void tst_LauncherEnd::theApplicationsRoadsBeginTheEnd_data()
{
    QTest::addColumn<bool>("byWindow");
    QTest::addColumn<QString>("cause");
    QTest::newRow("the last window closed") << true << QStringLiteral("closing the last window");
    QTest::newRow("the application's quit") << false << QStringLiteral("the application");
}

// Work queued just before the application is asked to quit gets its turn only afterwards, in the
// event loop's last turn or in a local wait of the clean-up (as the session's last metric waits):
// it must find the end begun.
void tst_LauncherEnd::theApplicationsRoadsBeginTheEnd()
{
    QFETCH(bool, byWindow);
    QFETCH(QString, cause);
    LauncherEnd end;
    end.watch(QCoreApplication::instance());
    QWindow window;
    window.resize(100, 100);
    if (byWindow) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    int ran = 0;
    const std::function<void()> turn = end.later(nullptr, "the queued piece", [&ran] { ++ran; });
    QTest::ignoreMessage(QtInfoMsg, qPrintable(QStringLiteral("Quit requested by %1; dropped: the queued piece").arg(cause)));
    QTimer::singleShot(0, this, [&] {
        QMetaObject::invokeMethod(QCoreApplication::instance(), turn, Qt::QueuedConnection);
        if (byWindow)
            window.close();
        else
            QCoreApplication::quit();
    });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(end.begun());
    QCoreApplication::processEvents();
    QCOMPARE(ran, 0);
}

void tst_LauncherEnd::aRequestBySignalCountsOnArrival()
{
    if (ZivivodeTest::ranInOwnProcess())
        return;
    QVERIFY(QuitSignalWatcher::installHandlers());
    LauncherEnd end;
    int ran = 0;
    const std::function<void()> turn = end.later(nullptr, "the browser's start", [&ran] { ++ran; });
    QVERIFY(!end.begun());
    QVERIFY(!LauncherEnd::hasBegun());
    ::raise(SIGTERM);
    // Before any event loop has read the request.
    QVERIFY(end.begun());
    QVERIFY(LauncherEnd::hasBegun());
    QTest::ignoreMessage(QtInfoMsg, "Quit requested by signal 15; dropped: the browser's start");
    turn();
    QCOMPARE(ran, 0);
    QVERIFY(!end.track(nullptr, "the regions", [] {}));
}

QTEST_MAIN(tst_LauncherEnd)
#include "tst_launcherend.moc"
