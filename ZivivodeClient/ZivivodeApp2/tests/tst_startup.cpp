// The start-up's own routines: browser flags, the raw api_constants probe, the crash marker and
// quit requests by signal.

#include "app/crashmarker.h"
#include "app/quitsignalwatcher.h"
#include "app/startup.h"

#include "testutils.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <csignal>
#include <memory>
#include <thread>
#include <vector>

#include <unistd.h>

// Where a check has a _data() partner, QTest runs it once for each row of that table and fetches
// the columns by name. The slots share no state except the signal watcher, and the marker cases
// keep apart by using the ids 77, 78 and 79.
class tst_Startup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void webEngineFlags_data();
    void webEngineFlags();
    void apiConstantsArgument_data();
    void apiConstantsArgument();
    void operatingSystemVersionLine();
    void crashMarker_data();
    void crashMarker();
    void releaseKeepsAMarkerTakenByAnother();
    void crashedRunsMarkerIsReplacedInOneStep();
    void quitSignals_data();
    void quitSignals();

private:
    std::unique_ptr<QuitSignalWatcher> m_quitSignals; // one per process
};

void tst_Startup::initTestCase()
{
    // A test started in the background inherits ignored SIGINT (and SIGHUP under nohup), which
    // the watcher leaves alone.
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP})
        ::signal(signalNumber, SIG_DFL);
    // Built only after the reset above: the watcher leaves an ignored signal alone, so an
    // inherited SIG_IGN would make the SIGINT or SIGHUP row of quitSignals() fail.
    m_quitSignals = std::make_unique<QuitSignalWatcher>();
}

void tst_Startup::webEngineFlags_data()
{
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<bool>("hardwareAcceleration");
    QTest::addColumn<bool>("openGlOnProcessor");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("no user flags, no acceleration") << QByteArray() << false << false
                                                    << QByteArray("--disable-logging --disable-gpu");
    // The expected text ends in a blank, and QCOMPARE compares every byte, so a change that trims
    // the result fails this row.
    QTest::newRow("no user flags, acceleration")
        << QByteArray() << true << false
        << QByteArray("--disable-logging --ignore-gpu-blacklist --enable-oop-rasterization --force-gpu-rasterization ");
    // OpenGL on the processor outweighs the setting: with both values true the result is the same
    // as without acceleration.
    QTest::newRow("acceleration, OpenGL on the processor") << QByteArray() << true << true
                                                           << QByteArray("--disable-logging --disable-gpu");
    QTest::newRow("no acceleration, OpenGL on the processor") << QByteArray() << false << true
                                                              << QByteArray("--disable-logging --disable-gpu");
    QTest::newRow("user flags come first") << QByteArray("--no-sandbox --lang=de") << false << false
                                           << QByteArray("--no-sandbox --lang=de --disable-logging --disable-gpu");
    // Three blanks count as no user flags. Were they kept, the result would start with blanks
    // instead of --disable-logging.
    QTest::newRow("blank user flags") << QByteArray("   ") << false << false << QByteArray("--disable-logging --disable-gpu");
}

void tst_Startup::webEngineFlags()
{
    QFETCH(QByteArray, user);
    QFETCH(bool, hardwareAcceleration);
    QFETCH(bool, openGlOnProcessor);
    QFETCH(QByteArray, expected);
    const QByteArray flags = Startup::webEngineFlags(user, hardwareAcceleration, openGlOnProcessor);
    QCOMPARE(flags, expected);
    // These two checks do not depend on the table: a row added with one of these words in its
    // expected text would still fail here.
    QVERIFY(!flags.contains("remote-debugging"));
    QVERIFY(!flags.contains("ppapi"));
}

void tst_Startup::apiConstantsArgument_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");
    // An empty string stands for "not given". QCOMPARE treats a null and an empty QString as
    // equal, so either result passes.
    QTest::newRow("none") << QStringList{QStringLiteral("--lang"), QStringLiteral("ru")} << QString();
    QTest::newRow("value follows") << QStringList{QStringLiteral("--api_constants"), QStringLiteral("/t.json")}
                                   << QStringLiteral("/t.json");
    QTest::newRow("one dash") << QStringList{QStringLiteral("-api_constants"), QStringLiteral("t.json")}
                              << QStringLiteral("t.json");
    // The value starts after the first equals sign: "/a=b.json" comes back whole, where a split at
    // the last one would leave "b.json".
    QTest::newRow("attached") << QStringList{QStringLiteral("--api_constants=/a=b.json")} << QStringLiteral("/a=b.json");
    QTest::newRow("alias") << QStringList{QStringLiteral("--vla_api_constants"), QStringLiteral("u.json")}
                           << QStringLiteral("u.json");
    // The option is the last argument here, so there is no next one to take as its value.
    QTest::newRow("missing value") << QStringList{QStringLiteral("--api_constants")} << QString();
    // One or two leading dashes make the option. With none or with three the word is an ordinary
    // argument, and neither "x" nor "y" is taken as its value.
    QTest::newRow("not the option") << QStringList{QStringLiteral("api_constants"), QStringLiteral("x"),
                                                   QStringLiteral("---api_constants"), QStringLiteral("y")}
                                    << QString();
}

void tst_Startup::apiConstantsArgument()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    arguments.prepend(QStringLiteral("zivivode"));
    // The pointers in argv refer to the bytes held here, so this vector must outlive the call. It
    // is filled completely before the first pointer is taken.
    std::vector<QByteArray> storage;
    for (const QString &argument : arguments)
        storage.push_back(argument.toLocal8Bit());
    // Unlike the argv of main(), this one has no closing null pointer. The count passed along is
    // the only bound, which matters in the row where the value is missing.
    std::vector<char *> argv;
    for (QByteArray &argument : storage)
        argv.push_back(argument.data());
    QCOMPARE(Startup::apiConstantsArgument(int(argv.size()), argv.data()), expected);
}

void tst_Startup::operatingSystemVersionLine()
{
    const QString line = Startup::operatingSystemVersionLine();
    QVERIFY2(QRegularExpression(QStringLiteral("^OperationSystemVersion: .+ v[0-9]+\\.[0-9]+\\.[0-9]+$")).match(line).hasMatch(),
             qPrintable(line));
    // An unknown version written as v0.0.0 would satisfy the pattern above, so it is ruled out
    // separately.
    QVERIFY(!line.contains(QStringLiteral("v0.0.0")));
}

// The owner column picks how crashMarker() prepares the file. "none" matches no branch and leaves
// the file absent, while an empty string writes an empty file, which already counts as a crash.
void tst_Startup::crashMarker_data()
{
    QTest::addColumn<QString>("owner");
    QTest::addColumn<bool>("crashed");
    QTest::addColumn<bool>("owned");
    QTest::newRow("no marker") << QStringLiteral("none") << false << true;
    QTest::newRow("empty marker of an earlier version") << QString() << true << true;
    QTest::newRow("marker of a process that is gone") << QStringLiteral("dead") << true << true;
    QTest::newRow("marker of a running launcher") << QStringLiteral("live") << false << false;
    QTest::newRow("unreadable record") << QStringLiteral("garbage") << true << true;
}

void tst_Startup::crashMarker()
{
    QFETCH(QString, owner);
    QFETCH(bool, crashed);
    QFETCH(bool, owned);

    const QString path = CrashMarker::markerPath(QStringLiteral("77"));
    QVERIFY(path.endsWith(QStringLiteral("/Crash/crash_77")));
    // The rows share one path, so what the row before left there has to go first.
    QFile::remove(path);

    // Declared outside the branches because the process must still run when check() and release()
    // look at its record. In the other rows it is never started, and the kill and wait at the end
    // do nothing.
    QProcess running;
    if (owner == QLatin1String("live")) {
        running.start(QStringLiteral("sleep"), {QStringLiteral("30")});
        QVERIFY(running.waitForStarted(ZivivodeTest::EventTimeout));
        // The record of another process, as that process would write it.
        QFile stat(QStringLiteral("/proc/%1/stat").arg(running.processId()));
        QVERIFY(stat.open(QIODevice::ReadOnly));
        const QByteArray text = stat.readAll();
        // The command name, the second field, stands in brackets and may itself hold blanks or
        // brackets, so the split begins after the last closing one. The list then starts at field
        // 3, and index 19 is field 22, the start time of the process.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        const QByteArray record = QByteArray::number(running.processId()) + ' ' + fields.at(19);
        QVERIFY(CrashMarker::isLiveOwner(record));
        QVERIFY(ZivivodeTest::writeFile(path, record));
    } else if (owner == QLatin1String("dead")) {
        // A process id that no longer runs, or runs with another start time.
        QProcess gone;
        gone.start(QStringLiteral("true"), QStringList());
        QVERIFY(gone.waitForFinished(ZivivodeTest::EventTimeout));
        const QByteArray record = QByteArray::number(gone.processId()) + " 1";
        QVERIFY(!CrashMarker::isLiveOwner(record));
        QVERIFY(ZivivodeTest::writeFile(path, record));
    } else if (owner == QLatin1String("garbage")) {
        QVERIFY(ZivivodeTest::writeFile(path, "not a record"));
    } else if (owner.isEmpty()) {
        QVERIFY(ZivivodeTest::writeFile(path, QByteArray()));
    }
    const QByteArray before = ZivivodeTest::readFile(path);

    CrashMarker marker(path);
    // check() comes before isOwned() because it also claims the marker: where the row expects
    // ownership, the file holds this process's record afterwards.
    QCOMPARE(marker.check(), crashed);
    QCOMPARE(marker.isOwned(), owned);
    QVERIFY(QFile::exists(path));
    if (owned)
        QCOMPARE(ZivivodeTest::readFile(path), CrashMarker::ownerRecord());
    else
        QCOMPARE(ZivivodeTest::readFile(path), before);

    // A controlled end removes only this process's own marker.
    marker.release();
    QCOMPARE(QFile::exists(path), !owned);
    running.kill();
    running.waitForFinished(ZivivodeTest::EventTimeout);
}

void tst_Startup::releaseKeepsAMarkerTakenByAnother()
{
    const QString path = CrashMarker::markerPath(QStringLiteral("78"));
    QFile::remove(path);
    CrashMarker marker(path);
    QVERIFY(!marker.check());
    QVERIFY(marker.isOwned());
    // The object still counts itself as the owner while the file names another. release()
    // therefore has to go by the content of the file, not by its own earlier claim.
    QVERIFY(ZivivodeTest::writeFile(path, "1 2"));
    marker.release();
    QCOMPARE(ZivivodeTest::readFile(path), QByteArray("1 2"));
}

// The marker of a crashed run becomes this run's without a moment in between when there is none:
// a crash at that moment is still reported by the next start.
void tst_Startup::crashedRunsMarkerIsReplacedInOneStep()
{
    const QString path = CrashMarker::markerPath(QStringLiteral("79"));
    const QByteArray native = QFile::encodeName(path);
    QVERIFY(ZivivodeTest::writeFile(path, "1 1"));
    std::atomic<bool> stop{false};
    std::atomic<int> missing{0};
    // The thread only samples, so a short gap can fall between two looks. Repeating the
    // replacement forty times gives it more chances to see one.
    std::thread watcher([&] {
        while (!stop)
            missing += ::access(native.constData(), F_OK) != 0 ? 1 : 0;
    });
    // Holding on to the markers keeps their destructors from running while the thread is watching.
    std::vector<std::unique_ptr<CrashMarker>> markers;
    for (int i = 0; i < 40; ++i) {
        // The record of a process that is gone, written in place.
        QFile file(path);
        // Append keeps the open from truncating or replacing the file. It is emptied and rewritten
        // under the same name, so the test itself never makes the path disappear.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Append));
        QVERIFY(file.resize(0));
        file.write("1 1");
        file.close();
        markers.push_back(std::make_unique<CrashMarker>(path));
        QVERIFY(markers.back()->check());
    }
    // The count is read only after the join, when the thread can no longer add to it.
    stop = true;
    watcher.join();
    QCOMPARE(missing.load(), 0);
    markers.back()->release();
}

void tst_Startup::quitSignals_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

void tst_Startup::quitSignals()
{
    QFETCH(int, signalNumber);
    QVERIFY(m_quitSignals->isInstalled());
    QSignalSpy requested(m_quitSignals.get(), &QuitSignalWatcher::quitRequested);
    ::raise(signalNumber);
    // Checked before the event loop runs: the handler records the request at once, while
    // quitRequested arrives only during the wait below.
    QVERIFY(QuitSignalWatcher::hasQuitRequest());
    QVERIFY(requested.wait(ZivivodeTest::EventTimeout));
    QCOMPARE(requested.first().first().toInt(), signalNumber);
}

QTEST_GUILESS_MAIN(tst_Startup)
#include "tst_startup.moc"
