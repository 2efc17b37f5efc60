#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class QProcess;
class QTimer;

// Small helpers shared by the tests. Every test runs with its own HOME, XDG folders and working
// folder (tests/support/isolated-run), so plain relative paths and QStandardPaths are safe to use.
namespace ZivivodeTest {

// The source tree's root, for test data files.
QString sourcePath(const QString &relative = QString());

// Writes `data` to `path`, creating missing folders; fails the calling test on error.
bool writeFile(const QString &path, const QByteArray &data);

// The whole file, or an empty array when it cannot be read.
QByteArray readFile(const QString &path);

// Every file below `folder` (hidden ones included), by its path relative to `folder`, with its
// content.
QMap<QString, QByteArray> treeOf(const QString &folder);

// The bytes of a partial download that its checksum chain ("<partial>.cs": block size, total size,
// then a CRC-32 per whole block) vouches for: what a pause or a stop keeps of it.
qint64 verifiedDownloadSize(const QString &partial);

// A Steam client's library under `home` as the client leaves it, with application `appId`
// installed in steamapps/common/<installDir> and `executable` there (relative to it); false when a
// file cannot be written.
bool writeSteamLibrary(const QString &home, const QString &appId, const QString &installDir, const QString &executable);

// Starts `daemon` as a private session bus ("dbus-daemon --nofork") listening in the temporary
// folder and returns its address, or an empty string when it did not start.
QString startBusDaemon(QProcess &daemon);

// The names of this process's threads other than the main one, as the system keeps them (at most
// 15 characters; a thread that has not named itself yet has the program's name), once none of
// `awaited` is among them or after `timeoutMs`: a thread that has finished its work may take a
// moment to leave the process.
QStringList otherThreadNames(const QStringList &awaited = QStringList(), int timeoutMs = 0);

// The main function of a probe of what outlives the application object: makes the application,
// runs `run` with its arguments, destroys it and prints "threads after the application: " and
// otherThreadNames(awaited) (waiting at most 10 s). Returns what `run` returned.
int runAndReportThreads(int argc, char **argv, const std::function<int(const QStringList &)> &run,
                        const QStringList &awaited);

// For a case whose effects stay with the process (an application's quit, the launcher's end, the
// first use of a process-wide service): runs the current test function, with its current data row,
// in a process of its own (this program, with `variables` added to its environment) and reports
// its outcome here; true then, and the caller returns. In that process: false, and the caller runs
// the case.
//     if (ZivivodeTest::ranInOwnProcess())
//         return;
bool ranInOwnProcess(const QMap<QString, QString> &variables = {});
// As ranInOwnProcess, with what a test program gets from isolated-run made anew for that process:
// HOME, the XDG and runtime folders, TMPDIR and the working folder, so that the case finds none of
// the files (settings, installed games, links) that other cases wrote.
bool ranInFreshProcess();

// A time-out of `ms` on the calling thread's timers, started with the code under test: the order of
// two events, not a duration. The timers of one thread fire in the order they fall due, however
// late the thread gets to them, so code on this thread that ends on a shorter time-out of its own
// ends while a LoopTimeout of a longer one is pending, and code that sits out the longer one does
// not.
class LoopTimeout
{
public:
    explicit LoopTimeout(int ms);
    ~LoopTimeout();
    LoopTimeout(const LoopTimeout &) = delete;
    LoopTimeout &operator=(const LoopTimeout &) = delete;

    // The time-out has not fired yet.
    bool pending() const;
    int ms() const { return m_ms; }

private:
    const int m_ms;
    std::unique_ptr<QTimer> m_timer;
};

// A wait of `ms` on a thread of its own, started with the code under test and timed by the same
// clock and scheduler: how long such a wait takes on this machine while that code runs. Code that
// must not sit out a time-out of T ends while a ParallelWait(T) started with it is pending; code
// that must sit it out once, and no more, ends while a ParallelWait(2 * T) is pending.
class ParallelWait
{
public:
    explicit ParallelWait(int ms);
    // Stops the wait if it is still pending.
    ~ParallelWait();
    ParallelWait(const ParallelWait &) = delete;
    ParallelWait &operator=(const ParallelWait &) = delete;

    // The wait has not ended yet.
    bool pending() const { return !m_over.load(); }
    int ms() const { return m_ms; }

private:
    const int m_ms;
    std::atomic<bool> m_over{false};
    std::mutex m_mutex;
    std::condition_variable m_stop;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace ZivivodeTest
