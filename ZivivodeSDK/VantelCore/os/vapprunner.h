#pragma once

#include "vantelcore_export.h"

#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>

namespace VantelSDK {

// Runs an external program, optionally elevated, and reports its start, its exit code and its
// failures as signals. The arguments are one command-line text, split like QProcess::splitCommand
// does; no shell is involved. The runner's thread needs an event loop for startDetached.
class VANTELCORE_EXPORT VAppRunner : public QObject
{
    Q_OBJECT

public:
    explicit VAppRunner(QObject *parent = nullptr);
    // A program still running is left running; its end is no longer reported.
    ~VAppRunner() override;

    void setAppName(const QString &app);
    void setArguments(const QString &args);
    void setRunAsAdmin(bool runAsAdmin);
    // Kept for callers; programs get no window of their own here, so nothing is hidden.
    void setRunHidden(bool runHidden);
    bool runAsAdmin() const;
    bool runHidden() const;
    QString errorString() const;
    // Why the last start failed, as the system tells it (the program cannot be executed, the
    // elevation tool cannot be started ...); empty when the last start succeeded.
    QString startFailure() const;

    // Starts the program and blocks the calling thread until it ends.
    bool start();
    bool start(const QString &app, const QString &args, bool runAsAdmin, bool runHidden);
    // Starts the program and returns at once; its end arrives as signals on the runner's thread.
    bool startDetached();
    bool startDetached(const QString &app, const QString &args, bool runAsAdmin, bool runHidden);
    // Ends the started program; its end is then reported as a failure.
    bool kill();

signals:
    void started();
    void finished(int code);
    void error(const QString &message);
    void appChanged(const QString &app);
    void argsChanged(const QString &args);

private:
    bool launch();
    void assign(const QString &app, const QString &args, bool runAsAdmin, bool runHidden);
    void onFinished(int exitCode, QProcess::ExitStatus status);
    void fail(const QString &message);

    QString m_app;
    QString m_args;
    bool m_runAsAdmin = false;
    bool m_runHidden = false;
    QString m_errorString;
    QString m_startFailure;
    QPointer<QProcess> m_process;
    bool m_killed = false;
};

} // namespace VantelSDK
