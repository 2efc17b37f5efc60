#pragma once

#include "vantelcore_export.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <sys/types.h>

class QSocketNotifier;

namespace VantelSDK {

// A program run whose output the launcher reads, started by posix_spawn: the new process borrows
// the launcher's memory until the program executes instead of a copy of it, which would cost the
// caller after the launcher's size. The program gets standard input at its end (a question reads
// end of input instead of waiting), its output and error on pipes read on this object's thread,
// none of the launcher's other descriptors, and its signals as StartSignals has them.
//
// Everything is reported from the event loop, never from inside a call: after `start` either
// `started`, then the output, then `finished`; or `failedToStart`. Once `kill` was called or the
// object is destroyed, nothing more is reported for that run.
class VANTELCORE_EXPORT SpawnedProcess : public QObject
{
    Q_OBJECT

public:
    enum class Channels { Merged, Separate };

    explicit SpawnedProcess(QObject *parent = nullptr);
    // Kills a running program and waits for its end (see `kill`).
    ~SpawnedProcess() override;

    // Starts `program` (searched in PATH when its name holds no '/') with `arguments`, in
    // `workingFolder` unless that is empty, and the launcher's environment. With Merged channels
    // standard error goes where standard output goes. A program still running is killed first.
    void start(const QString &program, const QStringList &arguments, const QString &workingFolder,
               Channels channels = Channels::Merged);
    bool isRunning() const { return m_pid > 0; }
    QString program() const { return m_program; }
    // Why the last start failed.
    QString errorString() const { return m_error; }

    // Kills a running program and waits up to `milliseconds` for its end; one that takes longer
    // (stuck in the kernel) is reaped when it ends. No signal of this run follows.
    void kill(int milliseconds);

signals:
    void started();
    void failedToStart();
    void standardOutput(const QByteArray &bytes);
    void standardError(const QByteArray &bytes);
    // The program has ended; all it wrote has been reported. With `crashed` it died by the signal
    // `exitCode`.
    void finished(int exitCode, bool crashed);

private:
    struct Pipe
    {
        int fd = -1;
        QSocketNotifier *notifier = nullptr;
    };

    void begin(quint64 run);
    // Reports what the pipe holds now, up to `limit` bytes; false when a receiver ended the run.
    bool drain(Pipe &pipe, bool errorChannel, qint64 limit);
    void onEnded(quint64 run);
    void release(Pipe &pipe);
    void releaseAll();

    QString m_program;
    QString m_error;
    pid_t m_pid = 0;
    int m_pidFd = -1;
    QSocketNotifier *m_endNotifier = nullptr;
    Pipe m_output;
    Pipe m_errors;
    // Each start and each kill begins a new run: a queued report of an older one is dropped.
    quint64 m_run = 0;
};

} // namespace VantelSDK
