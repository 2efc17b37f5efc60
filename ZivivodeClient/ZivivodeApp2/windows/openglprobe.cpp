/*
 * Runs a helper program once and turns the way it ended into an OpenGlFinding. start() launches
 * it; the process's signals or waitForFinished() then lead to conclude(), which reads the exit
 * code and output, logs a missing answer and emits finished(). Several of these paths can be taken
 * for one process, so m_finished lets the first one through and stops the rest.
 */
#include "windows/openglprobe.h"

#include "windows/scenerenderer.h"
#include "logging/loggederror.h"
#include "os/childprocess.h"
#include "os/startenvironment.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QProcess>

namespace {
// What the probe wrote to its error output is logged when it gives no answer, at most this much.
constexpr int ErrorOutputLogged = 2000;
} // namespace

const char *const OpenGlProbe::ProgramName = "zivivode-openglprobe";

// False for an Unknown finding as well, so a caller that must tell "with a GPU" from "no answer"
// also has to ask isKnown().
bool OpenGlFinding::onProcessor() const
{
    return state == NoOpenGl || (state == Renderer && SceneRenderer::isSoftware(QSGRendererInterface::OpenGL, renderer));
}

QString OpenGlFinding::describe() const
{
    switch (state) {
    case NoOpenGl:
        return QStringLiteral("no OpenGL");
    case Renderer:
        return QString::fromUtf8(renderer);
    case Unknown:
        break;
    }
    return QStringLiteral("unknown");
}

OpenGlProbe::OpenGlProbe(const QString &program, QObject *parent)
    : QObject(parent)
    , m_program(program)
{
}

OpenGlProbe::~OpenGlProbe()
{
    // A probe still running (a driver that hangs, or a launcher ending early) goes with this object.
    if (isRunning()) {
        // Disconnected first: the wait below would otherwise deliver the process's end to
        // conclude(), which would emit finished() from an object under destruction.
        m_process->disconnect(this);
        m_process->kill();
        m_process->waitForFinished(1000);
    }
}

void OpenGlProbe::start()
{
    // The process object stays after its end, so a second call does nothing even then.
    if (m_process)
        return;
    if (m_program.isEmpty())
        m_program = QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(ProgramName);
    m_process = std::make_unique<VantelSDK::ChildProcess>();
    m_process->setProgram(m_program);
    m_process->setArguments({QStringLiteral("-platform"), QGuiApplication::platformName()});
    m_process->setStandardInputFile(QProcess::nullDevice());
    // The user's environment: what the launcher set for its own drawing does not steer the probe.
    VantelSDK::StartEnvironment::applyTo(*m_process);
    // QProcess emits finished() only for a process that has started, so a failed start needs this
    // way to conclude(). A crash is reported here too, but finished() follows it.
    connect(m_process.get(), &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            conclude();
    });
    connect(m_process.get(), QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this, &OpenGlProbe::conclude);
    // Only the end of the error output is kept (the dynamic loader's tracing can make it long).
    connect(m_process.get(), &QProcess::readyReadStandardError, this, [this] {
        // With 1990 bytes kept and 100 new ones, the oldest 90 are dropped.
        m_errorOutput = (m_errorOutput + m_process->readAllStandardError()).right(ErrorOutputLogged);
    });
    qCDebug(lcSceneRenderer) << "Reading the OpenGL renderer with" << m_program;
    m_process->start(QIODevice::ReadOnly);
}

bool OpenGlProbe::isRunning() const
{
    return m_process && m_process->state() != QProcess::NotRunning;
}

bool OpenGlProbe::failedToStart() const
{
    // m_finished is tested first because there is no process before start().
    return m_finished && m_process->error() == QProcess::FailedToStart;
}

bool OpenGlProbe::waitForFinished(int timeoutMs)
{
    if (!m_process)
        return false;
    if (!m_finished) {
        // The process emits its signals during this wait, so conclude() may already have run when
        // it returns. After a timeout the probe goes on, and finished() can still come later.
        m_process->waitForFinished(timeoutMs);
        // A probe that could not start has ended too.
        if (!m_finished && m_process->state() == QProcess::NotRunning)
            conclude();
    }
    return m_finished;
}

void OpenGlProbe::conclude()
{
    if (m_finished)
        return;
    m_finished = true;
    // Must come before the exit code checks: a process that never started still reports a normal
    // exit with code 0.
    if (m_process->error() == QProcess::FailedToStart) {
        qCWarning(lcSceneRenderer).noquote() << "The OpenGL probe could not start:" << VantelSDK::loggedError(m_process.get());
    } else if (m_process->exitStatus() == QProcess::NormalExit && m_process->exitCode() == 0) {
        const QByteArray output = m_process->readAllStandardOutput();
        // Without a line break indexOf() gives -1 and left() returns nothing, so a name cut off
        // before its end counts as no answer.
        const QByteArray name = output.left(output.indexOf('\n')).trimmed();
        if (!name.isEmpty())
            m_finding = OpenGlFinding::of(name);
    } else if (m_process->exitStatus() == QProcess::NormalExit && m_process->exitCode() == 1) {
        // Code 1 is the probe's answer that there is no OpenGL; a crash or another code, such as
        // 2, leaves the finding Unknown.
        m_finding = OpenGlFinding::noOpenGl();
    }
    if (!m_finding.isKnown() && m_process->error() != QProcess::FailedToStart) {
        qCWarning(lcSceneRenderer).noquote()
            << QStringLiteral("The OpenGL probe gave no answer (%1, exit code %2):")
                   .arg(m_process->exitStatus() == QProcess::CrashExit ? QStringLiteral("it crashed") : QStringLiteral("it ended"))
                   .arg(m_process->exitCode())
            << QString::fromLocal8Bit((m_errorOutput + m_process->readAllStandardError()).right(ErrorOutputLogged)).trimmed();
    }
    emit finished(m_finding);
}
