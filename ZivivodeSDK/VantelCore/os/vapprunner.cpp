/*
 * Runs one program at a time from a name and an argument string, with no input and its output
 * discarded. Both start forms go through launch, which builds the command, starts it with the
 * recorded environment and connects onFinished; start then also waits for the end. A failure
 * passes through fail, which stores the text and emits error, while m_startFailure keeps the
 * detailed cause. kill only sends the signal and sets m_killed; onFinished reports the stop.
 */
#include "vapprunner.h"

#include "vutils.h"
#include "logging/loggederror.h"
#include "os/childprocess.h"
#include "os/startenvironment.h"

#include <QLoggingCategory>

#include <csignal>
#include <sys/types.h>

namespace VantelSDK {

Q_LOGGING_CATEGORY(lcAppRunner, "VAppRunner")

namespace {

const char *const kCouldNotStart = "Application could not to start";
const char *const kEndedWithCode = "Application ended with code %1";
const char *const kStopped = "Application was stopped";

} // namespace

VAppRunner::VAppRunner(QObject *parent)
    : QObject(parent)
{
}

VAppRunner::~VAppRunner()
{
    if (m_process && m_process->state() != QProcess::NotRunning) {
        // Let the program run on; its process object goes away once the program has ended.
        QProcess *process = m_process;
        // Without this, the end of the program could call onFinished on a destroyed object.
        process->disconnect(this);
        // As a child of this object the process would be deleted with it, and deleting a running
        // QProcess kills its program.
        process->setParent(nullptr);
        connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), process,
                &QObject::deleteLater);
    }
}

void VAppRunner::setAppName(const QString &app)
{
    if (m_app == app)
        return;
    m_app = app;
    emit appChanged(m_app);
}

void VAppRunner::setArguments(const QString &args)
{
    if (m_args == args)
        return;
    m_args = args;
    emit argsChanged(m_args);
}

void VAppRunner::setRunAsAdmin(bool runAsAdmin)
{
    m_runAsAdmin = runAsAdmin;
}

void VAppRunner::setRunHidden(bool runHidden)
{
    m_runHidden = runHidden;
}

bool VAppRunner::runAsAdmin() const
{
    return m_runAsAdmin;
}

bool VAppRunner::runHidden() const
{
    return m_runHidden;
}

QString VAppRunner::errorString() const
{
    return m_errorString;
}

QString VAppRunner::startFailure() const
{
    return m_startFailure;
}

void VAppRunner::assign(const QString &app, const QString &args, bool runAsAdmin, bool runHidden)
{
    setAppName(app);
    setArguments(args);
    setRunAsAdmin(runAsAdmin);
    setRunHidden(runHidden);
}

bool VAppRunner::start(const QString &app, const QString &args, bool runAsAdmin, bool runHidden)
{
    assign(app, args, runAsAdmin, runHidden);
    return start();
}

bool VAppRunner::startDetached(const QString &app, const QString &args, bool runAsAdmin, bool runHidden)
{
    assign(app, args, runAsAdmin, runHidden);
    return startDetached();
}

bool VAppRunner::start()
{
    if (!launch())
        return false;
    // onFinished runs inside this wait, so `finished` and a possible `error` are emitted before
    // start returns. The true below tells that the program started, not that it succeeded.
    m_process->waitForFinished(-1);
    return true;
}

bool VAppRunner::startDetached()
{
    return launch();
}

bool VAppRunner::launch()
{
    // Refused before anything is changed, so the running program keeps its process object and its
    // signals.
    if (m_process && m_process->state() != QProcess::NotRunning) {
        qCWarning(lcAppRunner) << "A program is still running:" << m_process->program();
        m_startFailure = QStringLiteral("%1 is still running").arg(m_process->program());
        fail(QString::fromLatin1(kCouldNotStart));
        return false;
    }
    if (m_app.isEmpty()) {
        m_startFailure = QStringLiteral("no program is named");
        fail(QString::fromLatin1(kCouldNotStart));
        return false;
    }
    // Only the arguments are split, so a program path with spaces stays whole. The string -a "b c"
    // gives two arguments, -a and b c.
    QStringList argv = QStringList{m_app} + QProcess::splitCommand(m_args);
    if (m_runAsAdmin)
        argv = VUtils::elevatedCommand(argv);

    delete m_process;
    auto *process = new ChildProcess(this);
    process->setProgram(argv.first());
    process->setArguments(argv.mid(1));
    // With the null device there are no pipes to read, so the program cannot stall on a full one.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    StartEnvironment::applyTo(*process);
    // A kill of an earlier program must not mark this one as stopped.
    m_killed = false;

    process->start();
    if (!process->waitForStarted(-1)) {
        qCWarning(lcAppRunner) << "Could not start" << argv << loggedError(process);
        // A first word other than m_app means that the command which asks for the rights failed to
        // start, not the program itself.
        m_startFailure = argv.first() == m_app ? process->errorString()
                                               : QStringLiteral("administrator rights cannot be asked for (%1: %2)")
                                                     .arg(argv.first(), process->errorString());
        delete process;
        fail(QString::fromLatin1(kCouldNotStart));
        return false;
    }
    m_startFailure.clear();
    m_process = process;
    connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this, &VAppRunner::onFinished);
    emit started();
    return true;
}

void VAppRunner::onFinished(int exitCode, QProcess::ExitStatus status)
{
    QProcess *process = m_process;
    // Cleared before the signals below, so a receiver of `finished` may launch the next program.
    // The old object is deleted later because this slot runs inside its signal.
    m_process = nullptr;
    if (process)
        process->deleteLater();

    // A program ended by a signal reports 128 + the signal number, as shells do.
    const int code = status == QProcess::NormalExit ? exitCode : 128 + exitCode;
    // Read before `finished` is emitted, as a launch from a receiver resets it. After kill the
    // code is 128 + 9 = 137, and the message says stopped instead of naming that code.
    const bool killed = m_killed;
    m_killed = false;
    emit finished(code);
    if (killed)
        fail(QString::fromLatin1(kStopped));
    else if (code != 0)
        fail(QString::fromLatin1(kEndedWithCode).arg(static_cast<uint>(code)));
}

bool VAppRunner::kill()
{
    if (!m_process || m_process->state() != QProcess::Running)
        return false;
    const qint64 pid = m_process->processId();
    // A pid of 0 would send the signal to the launcher's own process group.
    if (pid <= 0 || ::kill(static_cast<pid_t>(pid), SIGKILL) != 0)
        return false;
    m_killed = true;
    return true;
}

void VAppRunner::fail(const QString &message)
{
    // Stored before the signal, so a receiver can already read errorString.
    m_errorString = message;
    emit error(message);
}

} // namespace VantelSDK
