#pragma once

#include "vanteltessel_export.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

namespace VantelSDK {
class SpawnedProcess;
}

namespace Vantel {

// One run of the 7-Zip console program: standard output and error merged (unless asked
// otherwise), nothing ever typed in
// (a question such as a password prompt reads end of input instead of waiting), and stopped when
// it writes nothing for too long. After `start` exactly one of `ended`, `failedToStart` and
// `stalled` follows, unless `stop` came first.
class VANTELTESSEL_EXPORT ConsoleRun : public QObject
{
    Q_OBJECT

public:
    explicit ConsoleRun(QObject *parent = nullptr);
    ~ConsoleRun() override;

    void setInactivityTimeout(int milliseconds);
    // With `dataOnStandardOutput` only standard output is reported (the program writes data
    // there) and what it writes on standard error is logged.
    void start(const QString &program, const QStringList &arguments, const QString &workingFolder,
               bool dataOnStandardOutput = false);
    // Kills a program that is still running; no signal follows.
    void stop();

signals:
    void started();
    void output(const QByteArray &bytes);
    // The program has ended; every byte it wrote has been reported.
    void ended(int exitCode, bool crashed);
    void failedToStart();
    void stalled();

private:
    VantelSDK::SpawnedProcess *m_process;
    QTimer m_watchdog;
};

} // namespace Vantel
