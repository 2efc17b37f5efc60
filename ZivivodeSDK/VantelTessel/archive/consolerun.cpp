#include "archive/consolerun.h"

#include "os/childprocess.h"

#include <QLoggingCategory>

namespace Vantel {
namespace {

Q_LOGGING_CATEGORY(lcConsoleRun, "ConsoleRun")

constexpr int kDefaultInactivityMs = 10 * 60 * 1000;
constexpr int kKillWaitMs = 5000;

} // namespace

ConsoleRun::ConsoleRun(QObject *parent)
    : QObject(parent)
{
    m_watchdog.setSingleShot(true);
    m_watchdog.setInterval(kDefaultInactivityMs);
    connect(&m_watchdog, &QTimer::timeout, this, [this] {
        qCWarning(lcConsoleRun) << "7-Zip wrote nothing for" << m_watchdog.interval() << "ms, stopping it";
        stop();
        emit stalled();
    });
}

ConsoleRun::~ConsoleRun()
{
    stop();
}

void ConsoleRun::setInactivityTimeout(int milliseconds)
{
    m_watchdog.setInterval(milliseconds);
}

void ConsoleRun::start(const QString &program, const QStringList &arguments, const QString &workingFolder,
                       bool dataOnStandardOutput)
{
    stop();
    auto *process = new VantelSDK::ChildProcess(this);
    m_process = process;
    process->setProcessChannelMode(dataOnStandardOutput ? QProcess::SeparateChannels : QProcess::MergedChannels);
    if (dataOnStandardOutput) {
        connect(process, &QProcess::readyReadStandardError, this, [this, process] {
            m_watchdog.start();
            const QByteArray text = process->readAllStandardError().trimmed();
            if (!text.isEmpty())
                qCDebug(lcConsoleRun).noquote() << QString::fromUtf8(text);
        });
    }
    if (!workingFolder.isEmpty())
        process->setWorkingDirectory(workingFolder);
    connect(process, &QProcess::started, this, [this, process] {
        process->closeWriteChannel();
        emit started();
    });
    connect(process, &QProcess::readyReadStandardOutput, this, [this, process] {
        m_watchdog.start();
        emit output(process->readAllStandardOutput());
    });
    connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            [this, process](int exitCode, QProcess::ExitStatus status) {
                const QByteArray rest = process->readAllStandardOutput();
                if (!rest.isEmpty())
                    emit output(rest);
                if (m_process != process)
                    return; // stopped by a receiver of the output
                release();
                emit ended(exitCode, status == QProcess::CrashExit);
            });
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart || m_process != process)
            return;
        qCWarning(lcConsoleRun) << "Failed start 7z." << process->program() << process->errorString();
        release();
        emit failedToStart();
    });
    m_watchdog.start();
    process->start(program, arguments, QIODevice::ReadWrite);
}

QProcess *ConsoleRun::release()
{
    m_watchdog.stop();
    QProcess *process = m_process;
    m_process = nullptr;
    if (process) {
        process->disconnect(this);
        process->deleteLater();
    }
    return process;
}

void ConsoleRun::stop()
{
    QProcess *process = release();
    if (process && process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished(kKillWaitMs);
    }
}

} // namespace Vantel
