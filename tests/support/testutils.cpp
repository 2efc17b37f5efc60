/*
 * Helpers shared by the test programs: files and fixtures on disk, child processes, time-outs and
 * a look at the running threads. A case that needs a process of its own starts the same program
 * again with only that case, and an environment variable tells the child that it is the one to run
 * the body. The two time-out classes differ in their clock: one runs on the caller's event loop,
 * the other on a separate thread. The file helpers report failure through their return value and
 * leave the check to the caller.
 */
#include "testutils.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QThread>
#include <QTimer>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <cstdio>

namespace ZivivodeTest {

// The environment variable wins over the path compiled in; an empty argument gives the root
// itself, without a trailing slash.
QString sourcePath(const QString &relative)
{
    const QString root = qEnvironmentVariable("ZIVIVODE_SOURCE_DIR", QStringLiteral(ZIVIVODE_SOURCE_DIR));
    return relative.isEmpty() ? root : root + QLatin1Char('/') + relative;
}

// The target is replaced only by commit(), which also returns false after a failed write, so the
// result of write() needs no check of its own.
bool writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(data);
    return file.commit();
}

// A file that is missing or can't be opened gives the same empty array as an empty file.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Keys are relative to the folder, so copies in different places compare equal. Empty folders
// leave no entry.
QMap<QString, QByteArray> treeOf(const QString &folder)
{
    QMap<QString, QByteArray> tree;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        tree.insert(QDir(folder).relativeFilePath(path), readFile(path));
    }
    return tree;
}

// The ".cs" file starts with a 4-byte block size and an 8-byte total, both little-endian, followed
// by 4 bytes for each verified block.
qint64 verifiedDownloadSize(const QString &partial)
{
    constexpr int header = 12;
    const QByteArray chain = readFile(partial + QStringLiteral(".cs"));
    if (chain.size() < header)
        return 0;
    const qint64 blockSize = qFromLittleEndian<qint32>(chain.constData());
    const qint64 total = qFromLittleEndian<qint64>(chain.constData() + 4);
    // With blocks of 1024 bytes and a total of 2500, a file of 20 bytes gives 2 * 1024 = 2048; one
    // of 24 bytes gives 3072, cut to 2500 because the last block is short. The division ignores an
    // incomplete entry.
    return std::min((chain.size() - header) / 4 * blockSize, total);
}

// Stops at the first file that can't be written, so false can leave a partial library behind.
bool writeSteamLibrary(const QString &home, const QString &appId, const QString &installDir, const QString &executable)
{
    const QString steam = home + QStringLiteral("/.steam/steam");
    return writeFile(steam + QStringLiteral("/steamapps/libraryfolders.vdf"),
                     "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" + QFile::encodeName(steam) + "\"\n\t}\n}\n")
        && writeFile(steam + QStringLiteral("/steamapps/appmanifest_%1.acf").arg(appId),
                     "\"AppState\"\n{\n\t\"appid\"\t\t\"" + appId.toUtf8() + "\"\n\t\"StateFlags\"\t\t\"4\"\n\t\"installdir\"\t\t\""
                         + installDir.toUtf8() + "\"\n}\n")
        && writeFile(steam + QStringLiteral("/steamapps/common/") + installDir + QLatin1Char('/') + executable, "#!/bin/sh\n");
}

// Returns the bus address, or an empty string on failure. The caller owns the process and has to
// keep it alive as long as the bus is used.
QString startBusDaemon(QProcess &daemon)
{
    daemon.start(QStringLiteral("dbus-daemon"),
                 {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                  QStringLiteral("--address=unix:dir=") + QDir::tempPath()});
    if (!daemon.waitForStarted(EventTimeout))
        return QString();
    // The address line is the sign that the bus is up; waiting for a whole line avoids returning
    // half an address.
    bool ready = daemon.canReadLine();
    while (!ready && daemon.waitForReadyRead(EventTimeout))
        ready = daemon.canReadLine();
    const QString address = QString::fromUtf8(daemon.readLine()).trimmed();
    return address.startsWith(QLatin1String("unix:")) ? address : QString();
}

namespace {

// Returns false in the child, where the caller goes on with the test body, and true in the parent,
// where the result is already reported and the caller has to return.
bool runCaseInOwnProcess(const QMap<QString, QString> &variables, bool freshFolders)
{
    const char *variable = "ZIVIVODE_OWN_PROCESS_CASE";
    QString testCase = QString::fromLatin1(QTest::currentTestFunction());
    if (const char *tag = QTest::currentDataTag())
        testCase += QLatin1Char(':') + QString::fromUtf8(tag);
    // The name includes the data tag, as in "opens:second", so each row gets its own process and
    // the child recognises exactly its row.
    if (qEnvironmentVariable(variable) == testCase)
        return false;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(variable), testCase);
    for (auto it = variables.constBegin(); it != variables.constEnd(); ++it)
        environment.insert(it.key(), it.value());
    // Without the test root the program isolates itself again (isolation.cpp), in folders of its
    // own below this one's temporary folder.
    if (freshFolders)
        environment.remove(QStringLiteral("ZIVIVODE_TEST_ROOT"));
    QProcess own;
    own.setProcessEnvironment(environment);
    own.setProcessChannelMode(QProcess::MergedChannels);
    own.start(QCoreApplication::applicationFilePath(), {testCase});
    const bool ended = own.waitForStarted(EventTimeout) && own.waitForFinished(3 * EventTimeout);
    if (!ended)
        own.kill();
    // After kill() this collects the ended process; after a normal end it returns at once.
    own.waitForFinished(EventTimeout);
    const QString output = QString::fromUtf8(own.readAll());
    // Its result line: "PASS   : <class>::<function>(<tag>)".
    const QString name = QStringLiteral("::%1(%2)").arg(QString::fromLatin1(QTest::currentTestFunction()),
                                                         QString::fromUtf8(QTest::currentDataTag()));
    const QStringList lines = output.split(QLatin1Char('\n'));
    const auto said = [&lines, &name](const char *result) {
        return std::any_of(lines.cbegin(), lines.cend(), [&](const QString &line) {
            return line.startsWith(QLatin1String(result)) && line.trimmed().endsWith(name);
        });
    };
    const QString report = QStringLiteral("in a process of its own:\n") + output;
    // A skipped case also exits with 0, so it is told apart by its result line. A pass needs that
    // line too: exit code 0 alone doesn't show that the case ran.
    if (ended && own.exitStatus() == QProcess::NormalExit && own.exitCode() == 0 && said("SKIP   : "))
        QTest::qSkip(qPrintable(report), __FILE__, __LINE__);
    else if (!ended || own.exitStatus() != QProcess::NormalExit || own.exitCode() != 0 || !said("PASS   : "))
        QTest::qFail(qPrintable(report), __FILE__, __LINE__);
    return true;
}

} // namespace

bool ranInOwnProcess(const QMap<QString, QString> &variables)
{
    return runCaseInOwnProcess(variables, false);
}

bool ranInFreshProcess()
{
    return runCaseInOwnProcess({}, true);
}

LoopTimeout::LoopTimeout(int ms)
    : m_ms(ms)
    , m_timer(new QTimer)
{
    m_timer->setSingleShot(true);
    // A coarse timer may fire up to 5 percent early, 100 ms for a wait of 2000 ms, and so overtake
    // a timer that is due before it.
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->start(ms);
}

LoopTimeout::~LoopTimeout() = default;

// Turns false only once the event loop has handled the timer, so a blocked thread delays it
// together with the other timers of that thread.
bool LoopTimeout::pending() const
{
    return m_timer->isActive();
}

ParallelWait::ParallelWait(int ms)
    : m_ms(ms)
{
    // Counts on a thread of its own, so it runs out even while the caller blocks. wait_for()
    // returns false only when the time passed without a stop request.
    m_thread = std::thread([this] {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_stop.wait_for(lock, std::chrono::milliseconds(m_ms), [this] { return m_stopping; }))
            m_over = true;
    });
}

ParallelWait::~ParallelWait()
{
    {
        // Setting the flag under the mutex keeps the thread from missing the wake-up between its
        // check and its sleep.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_stop.notify_all();
    m_thread.join();
}

// Polls until no awaited name is left or the time is up, and returns the last list either way, so
// a thread that stays shows up in the result. The kernel cuts these names to 15 characters, so
// longer awaited names never match.
QStringList otherThreadNames(const QStringList &awaited, int timeoutMs)
{
    // The main thread's id equals the process id, which is how it is left out.
    const QString main = QString::number(QCoreApplication::applicationPid());
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        QStringList names;
        for (const QString &task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (task != main)
                names << QString::fromUtf8(readFile(QStringLiteral("/proc/self/task/%1/comm").arg(task))).trimmed();
        }
        const bool waiting = std::any_of(names.begin(), names.end(), [&awaited](const QString &name) { return awaited.contains(name); });
        if (!waiting || clock.elapsed() >= timeoutMs)
            return names;
        QThread::msleep(1);
    }
}

int runAndReportThreads(int argc, char **argv, const std::function<int(const QStringList &)> &run,
                        const QStringList &awaited)
{
    // The inner scope destroys the application before the threads are listed, so those it ends
    // itself don't count.
    int code = 0;
    {
        QCoreApplication application(argc, argv);
        code = run(QCoreApplication::arguments());
    }
    const QStringList threads = otherThreadNames(awaited, 10000);
    std::printf("threads after the application: %s\n", qPrintable(threads.join(QLatin1Char(','))));
    std::fflush(stdout);
    return code;
}

} // namespace ZivivodeTest
