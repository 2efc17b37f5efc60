// Late libraries opened in the background: a thread started on another thread meanwhile waits for
// the dynamic loader's lock at most as long as one of the libraries they need takes to open, not
// for the whole opening.

#include "utils/latelibrary.h"

#include "logcapture.h"
#include "testwaits.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <dlfcn.h>
#include <unistd.h>

class tst_LateLibrary : public QObject
{
    Q_OBJECT

private slots:
    void dependenciesAreTheLoadersList();
    void threadsStartWhileTheLibraryOpens();
    void whenOpenedRunsOnTheGuiThreadOnceTheOpeningEnds();
};

// The engine library's files as the loader resolves them: every one exists, the library's own
// libraries beside it among them, and none is listed twice.
void tst_LateLibrary::dependenciesAreTheLoadersList()
{
    LateLibrary engine("libZivivodeEngine.so", "zivivodeEngineLibrary", "engine library");
    const QStringList files = LateLibrary::dependencies(engine.path());
    QVERIFY2(files.size() > 10, qPrintable(files.join(QLatin1Char(' '))));
    for (const QString &file : files)
        QVERIFY2(QFileInfo(file).isFile(), qPrintable(file));
    QCOMPARE(QSet<QString>(files.cbegin(), files.cend()).size(), files.size());
    const QString folder = QFileInfo(engine.path()).absolutePath();
    QVERIFY(files.contains(folder + QStringLiteral("/libVantelDownloader.so")));
    QVERIFY(LateLibrary::dependencies(folder + QStringLiteral("/no-such-library.so")).isEmpty());
}

// A thread's time on a processor and waiting in the run queue for one, in nanoseconds, from the
// scheduler's figures of /proc/thread-self (or of the thread `tid`).
struct Scheduled
{
    qint64 runningNs = 0;
    qint64 waitingNs = 0;
};

static Scheduled scheduled(pid_t tid = 0)
{
    QFile stat(tid ? QStringLiteral("/proc/self/task/%1/schedstat").arg(tid) : QStringLiteral("/proc/thread-self/schedstat"));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> fields = stat.readAll().simplified().split(' ');
    return {fields.value(0).toLongLong(), fields.value(1).toLongLong()};
}

// While another thread opens the engine library (not open in this process yet), this one starts
// threads one after another. True when the opening came in pieces and no start slept much longer
// than the longest piece (which the opening logs), however long the whole opening took; `figures`
// says what was measured.
static bool threadStartsWaitForOnePiece(QString *figures)
{
    ZivivodeTest::LogCapture log;
    LateLibrary engine("libZivivodeEngine.so", "zivivodeEngineLibrary", "engine library");
    if (::dlopen(QFile::encodeName(engine.path()).constData(), RTLD_LAZY | RTLD_NOLOAD)) {
        *figures = QStringLiteral("the engine library was open already");
        return false;
    }
    std::atomic<bool> started{false};
    std::atomic<bool> done{false};
    std::atomic<qint64> openingNs{0};
    std::atomic<pid_t> openerTid{0};
    QThread *opener = QThread::create([&] {
        QElapsedTimer clock;
        clock.start();
        openerTid = ::gettid();
        started = true;
        engine.object();
        openingNs = clock.nsecsElapsed();
        done = true;
    });
    opener->start();
    while (!started)
        QThread::yieldCurrentThread();
    qint64 longestStartNs = 0;
    int starts = 0;
    while (!done) {
        const Scheduled ownBefore = scheduled();
        const Scheduled openerBefore = scheduled(openerTid);
        QElapsedTimer clock;
        clock.start();
        QThread *thread = QThread::create([] {});
        thread->start();
        const qint64 wallNs = clock.nsecsElapsed();
        const Scheduled ownAfter = scheduled();
        const Scheduled openerAfter = scheduled(openerTid);
        // What the machine's load made of the start: this thread running or waiting for a
        // processor, and the opener, which holds the loader's lock, waiting for one.
        const qint64 loadNs = (ownAfter.runningNs - ownBefore.runningNs) + (ownAfter.waitingNs - ownBefore.waitingNs)
            + (openerAfter.waitingNs - openerBefore.waitingNs);
        longestStartNs = std::max(longestStartNs, wallNs - loadNs);
        thread->wait();
        delete thread;
        ++starts;
    }
    opener->wait();
    delete opener;
    const QStringList opened = log.linesContaining(QStringLiteral("Engine library open:"));
    const QRegularExpressionMatch piece =
        QRegularExpression(QStringLiteral("the longest in ([0-9.]+) ms")).match(opened.value(0));
    if (!engine.isOpen() || opened.size() != 1 || !piece.hasMatch()) {
        *figures = QStringLiteral("not opened as expected: %1").arg(opened.join(QLatin1String(" | ")));
        return false;
    }
    const qint64 longestPieceNs = qint64(piece.captured(1).toDouble() * 1e6);
    *figures = QStringLiteral("longest sleep in a thread start %1 ms of %2 starts; opening %3 ms, its longest piece %4 ms")
                   .arg(longestStartNs / 1e6)
                   .arg(starts)
                   .arg(openingNs / 1e6)
                   .arg(longestPieceNs / 1e6);
    // Opened in one piece, a start could sleep the whole opening. In pieces, a start waits for
    // the piece under way (and a few short ones that need no pause), and then gets the lock.
    return longestPieceNs < openingNs / 2 && longestStartNs < 2 * longestPieceNs + 1000000;
}

// The opening happens once per process, so each measure runs in a process of its own. The
// machine's other work can stall a single start (the address space's lock, a page read from
// disk) for longer than a piece; a start that waits for the whole opening does so every time.
void tst_LateLibrary::threadsStartWhileTheLibraryOpens()
{
    if (qEnvironmentVariableIsSet("ZIVIVODE_MEASURE_LATE_OPENING")) {
        QString figures;
        const bool fine = threadStartsWaitForOnePiece(&figures);
        qInfo().noquote() << figures;
        QVERIFY2(fine, qPrintable(figures));
        return;
    }
    QStringList tries;
    for (int attempt = 0; attempt < 3; ++attempt) {
        QProcess measure;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ZIVIVODE_MEASURE_LATE_OPENING"), QStringLiteral("1"));
        measure.setProcessEnvironment(environment);
        measure.setProcessChannelMode(QProcess::MergedChannels);
        measure.start(QCoreApplication::applicationFilePath(), {QStringLiteral("threadsStartWhileTheLibraryOpens")});
        QVERIFY(measure.waitForFinished(ZivivodeTest::EventTimeout));
        const QString output = QString::fromLocal8Bit(measure.readAll());
        const QRegularExpressionMatch figures = QRegularExpression(QStringLiteral("longest sleep[^\n]*|not opened[^\n]*|the engine library was open[^\n]*")).match(output);
        tries << (figures.hasMatch() ? figures.captured(0) : output);
        qInfo().noquote() << tries.last();
        if (measure.exitStatus() == QProcess::NormalExit && measure.exitCode() == 0)
            return;
    }
    QFAIL(qPrintable(tries.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(tst_LateLibrary)

#include "tst_latelibrary.moc"

// What waits for a library's opening runs on the GUI thread once an opening on another thread has
// ended (here one that fails), not before; what asks later runs in the next turn; what belongs to
// a context that is gone is dropped.
void tst_LateLibrary::whenOpenedRunsOnTheGuiThreadOnceTheOpeningEnds()
{
    LateLibrary missing("libZivivodeNoSuchLibrary.so", "noSuchEntry", "missing library");
    QStringList ran;
    QObject context;
    auto *gone = new QObject;
    missing.whenOpened(&context, [&] {
        QCOMPARE(QThread::currentThread(), QCoreApplication::instance()->thread());
        ran << QStringLiteral("first");
    });
    missing.whenOpened(gone, [&] { ran << QStringLiteral("gone"); });
    QCoreApplication::processEvents();
    QVERIFY(ran.isEmpty());

    QThread *opener = QThread::create([&] { QVERIFY(!missing.object()); });
    opener->start();
    QVERIFY(opener->wait());
    delete opener;
    delete gone;
    QVERIFY(ran.isEmpty());
    QTRY_COMPARE(ran, QStringList{QStringLiteral("first")});

    missing.whenOpened(&context, [&] { ran << QStringLiteral("later"); });
    QCOMPARE(ran.size(), 1);
    QTRY_COMPARE(ran.last(), QStringLiteral("later"));
    QVERIFY(!missing.errorString().isEmpty());
}
