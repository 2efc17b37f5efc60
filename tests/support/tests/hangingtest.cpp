// A test program for the watchdog's own test (tst_testwatchdog), built as every test program is.
//
//   hangingtest [Qt Test arguments]          HangingTest: initTestCase, passes, rows (two rows, with
//                                            init and cleanup), hangs, cleanupTestCase
//   hangingtest --plain [Qt Test arguments]  PlainTest: first and second, rows without init
//   hangingtest --child                      prints "child ready" and waits for good
//
// HangingTest first starts a child, this program with --child, and waits for it to be ready
// (before any test function, so that no bound counts that start). HangingTest::hangs prints
// "child <pid>", starts a thread that waits for good and waits for good itself.
#include <QCoreApplication>
#include <QProcess>
#include <QtTest>

#include <cstdio>
#include <cstring>
#include <thread>

#include <unistd.h>

namespace {

// Each waits in a function of its own name, for the stacks to show: kept apart from each other
// (no identical code folding) and from their callers.
volatile int waitingIn = 0;

__attribute__((noipa)) void childWaitsForever()
{
    std::puts("child ready");
    std::fflush(stdout);
    waitingIn = 1;
    for (;;)
        ::pause();
}

__attribute__((noipa)) void helperThreadWaitsForever()
{
    waitingIn = 2;
    for (;;)
        ::pause();
}

__attribute__((noipa)) void testFunctionWaitsForever()
{
    waitingIn = 3;
    for (;;)
        ::pause();
}

} // namespace

class HangingTest : public QObject
{
    Q_OBJECT

public:
    QProcess *child = nullptr;

private slots:
    void initTestCase() {}
    void init() {}
    void passes() { QVERIFY(true); }
    void rows_data()
    {
        QTest::addColumn<int>("value");
        QTest::newRow("first") << 1;
        QTest::newRow("second") << 2;
    }
    void rows()
    {
        QFETCH(int, value);
        QVERIFY(value > 0);
    }
    void hangs()
    {
        QVERIFY(child);
        std::printf("child %lld\n", child->processId());
        std::fflush(stdout);
        std::thread(helperThreadWaitsForever).detach();
        testFunctionWaitsForever();
    }
    void cleanup() {}
    void cleanupTestCase() {}
};

class PlainTest : public QObject
{
    Q_OBJECT

private slots:
    void first() { QVERIFY(true); }
    void second_data()
    {
        QTest::addColumn<int>("value");
        QTest::newRow("a") << 1;
        QTest::newRow("b") << 2;
    }
    void second()
    {
        QFETCH(int, value);
        QVERIFY(value > 0);
    }
};

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--child") == 0)
        childWaitsForever();
    const bool plain = argc > 1 && std::strcmp(argv[1], "--plain") == 0;
    if (plain) {
        argv[1] = argv[0];
        ++argv;
        --argc;
    }
    QCoreApplication app(argc, argv);
    if (plain) {
        PlainTest test;
        return QTest::qExec(&test, argc, argv);
    }
    HangingTest test;
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child")});
    while (child.waitForReadyRead(ZivivodeTest::EventTimeout) && !child.canReadLine()) {
    }
    if (child.readLine() == "child ready\n")
        test.child = &child;
    return QTest::qExec(&test, argc, argv);
}

#include "hangingtest.moc"
