#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

// One run of the real zivivode program from a prepared program folder (a copy of the program with
// links to the libraries and data of the build's bin folder beside it, and a config.json of its
// own). The program's output (log lines) is collected; waits spin the caller's event loop, so an
// in-process fake backend keeps answering.
class LauncherRun
{
public:
    // Prepares `programFolder` (once per folder) from the build's bin folder.
    static bool prepareProgramFolder(const QString &programFolder);

    LauncherRun(const QString &programFolder, const QStringList &arguments,
                const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
    ~LauncherRun();

    // The longest waitForOutput waits for its line, however much the launcher writes meanwhile.
    static constexpr int OutputLimitMs = 3 * ZivivodeTest::EventTimeout;

    bool start();
    // Waits until a line holding `text` has been written, as long as the launcher runs and goes on
    // writing: false once it has ended without the line, has written nothing for `silenceMs`, or
    // `limitMs` have passed (a launcher that keeps writing without reaching the line). A busy
    // machine makes a start slow, not silent.
    bool waitForOutput(const QString &text, int silenceMs = ZivivodeTest::EventTimeout, int limitMs = OutputLimitMs);
    bool hasOutput(const QString &text) const;
    // Asks the launcher to end (SIGTERM) and waits for it; false when it did not end in time.
    bool terminate(int timeoutMs = ZivivodeTest::EventTimeout);
    // Ends it the hard way, as a crash would.
    void kill();
    // Sends it `signal` (SIGSEGV: a crash as the system would deliver it) and waits for its end;
    // false when it did not end in time.
    bool sendSignal(int signal, int timeoutMs = ZivivodeTest::EventTimeout);
    bool isRunning() const;
    int exitCode() const;
    QProcess::ExitStatus exitStatus() const;
    QString output() const { return QString::fromUtf8(m_output); }
    qint64 pid() const;
    // A top-level window titled `title` (any window for an empty title), of `size` when that is
    // valid, is mapped on the X server `display`; several windows may match, any mapped one counts.
    static bool windowShown(const QString &display, const QString &title, const QSize &size = QSize());
    // The sizes of the mapped top-level windows titled `title` (any for an empty title) on the X
    // server `display`, only those of size `only` when it is valid; an invalid size for a window
    // whose geometry could not be read.
    static QList<QSize> shownWindowSizes(const QString &display, const QString &title, const QSize &only = QSize());

    // Milliseconds since start().
    qint64 elapsed() const { return m_clock.elapsed(); }

private:
    void collect();

    QString m_programFolder;
    QStringList m_arguments;
    std::unique_ptr<QProcess> m_process;
    QByteArray m_output;
    QElapsedTimer m_clock;
    QElapsedTimer m_lastOutput; // since the latest output
};
