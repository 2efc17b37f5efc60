#include "archive/consolerun.h"

#include "os/spawnedprocess.h"

#include <QLoggingCategory>

namespace Vantel {
namespace {

Q_LOGGING_CATEGORY(lcConsoleRun, "ConsoleRun")

constexpr int kDefaultInactivityMs = 10 * 60 * 1000;
constexpr int kKillWaitMs = 5000;

} // namespace

ConsoleRun::ConsoleRun(QObject *parent)
    : QObject(parent)
    , m_process(new VantelSDK::SpawnedProcess(this))
{
    m_watchdog.setSingleShot(true);
    m_watchdog.setInterval(kDefaultInactivityMs);
    connect(&m_watchdog, &QTimer::timeout, this, [this] {
        qCWarning(lcConsoleRun) << "7-Zip wrote nothing for" << m_watchdog.interval() << "ms, stopping it";
        stop();
        emit stalled();
    });
    connect(m_process, &VantelSDK::SpawnedProcess::started, this, &ConsoleRun::started);
    connect(m_process, &VantelSDK::SpawnedProcess::standardOutput, this, [this](const QByteArray &bytes) {
        m_watchdog.start();
        emit output(bytes);
    });
    // Only with separate channels.
    connect(m_process, &VantelSDK::SpawnedProcess::standardError, this, [this](const QByteArray &bytes) {
        m_watchdog.start();
        const QByteArray text = bytes.trimmed();
        if (!text.isEmpty())
            qCDebug(lcConsoleRun).noquote() << QString::fromUtf8(text);
    });
    connect(m_process, &VantelSDK::SpawnedProcess::finished, this, [this](int exitCode, bool crashed) {
        m_watchdog.stop();
        emit ended(exitCode, crashed);
    });
    connect(m_process, &VantelSDK::SpawnedProcess::failedToStart, this, [this] {
        m_watchdog.stop();
        qCWarning(lcConsoleRun) << "Failed start 7z." << m_process->program() << m_process->errorString();
        emit failedToStart();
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
    m_watchdog.start();
    m_process->start(program, arguments, workingFolder,
                    dataOnStandardOutput ? VantelSDK::SpawnedProcess::Channels::Separate
                                         : VantelSDK::SpawnedProcess::Channels::Merged);
}

void ConsoleRun::stop()
{
    m_watchdog.stop();
    m_process->kill(kKillWaitMs);
}

} // namespace Vantel
