#include "actions/installaction.h"

#include "analytics/eventstracker.h"
#include "core/vapplication.h"
#include "os/faultpoints.h"
#include "os/vapprunner.h"
#include "os/vutils.h"
#include "transactor/installsteps.h"
#include "transactor/transactor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

namespace Vantel {

Q_LOGGING_CATEGORY(lcInstall, "InstallAction")

namespace {

const QString kTag = QStringLiteral("InstallAction");

// Whether the confined path `program` lies in the game folder `gamePath`.
bool isInGameFolder(const QString &program, const QString &gamePath)
{
    return !gamePath.isEmpty() && program.startsWith(QDir::cleanPath(gamePath) + QLatin1Char('/'));
}

} // namespace

InstallAction::InstallAction(Transactor *transactor, const QString &type, const QString &program,
                             const QString &arguments)
    : Action(transactor, type)
    , m_programAttribute(program)
    , m_arguments(arguments)
{
    m_program = transactor->confinedFileName(program, &m_refusedReason);
}

InstallAction::~InstallAction()
{
    _stop();
}

bool InstallAction::isSync() const { return false; }

bool InstallAction::isSuccessCode(int exitCode)
{
    // 3010 and 1641: done, a restart is needed; 1638: already installed.
    return exitCode == 0 || exitCode == 3010 || exitCode == 1641 || exitCode == 1638;
}

InstallRecord::Verdict InstallAction::_verdict()
{
    Transactor *t = transactor();
    if (!t || !m_refusedReason.isEmpty())
        return InstallRecord::Verdict::Unknown;
    const QFileInfo info(m_program);
    if (!info.isFile() || info.isSymLink())
        return InstallRecord::Verdict::Unknown;
    return t->installedFileVerdict(m_program);
}

bool InstallAction::startsProgram()
{
    return transactor() && m_refusedReason.isEmpty() && _verdict() == InstallRecord::Verdict::Unchanged;
}

void InstallAction::run()
{
    Transactor *t = transactor();
    if (!t)
        return;
    t->setPhase(QStringLiteral("Installing redist"));
    qCInfo(lcInstall) << "Start install " << m_programAttribute;
    const bool confined = m_refusedReason.isEmpty();
    const InstallRecord::Verdict verdict = _verdict();
    if (m_onlyWhenNotRun && (!confined || verdict == InstallRecord::Verdict::Unknown)) {
        // A step an earlier document of the build asked for, whose program is not in the game as
        // this transaction leaves it: it can never run, and failing would fail every repair.
        const QString why = !confined ? m_refusedReason
            : QFileInfo::exists(m_program) ? QStringLiteral("it is no file the launcher installed for this game")
                                           : QStringLiteral("it is not in the game");
        qCWarning(lcInstall).noquote() << "Install step dropped, it can never run:" << _shownName() << "-" << why;
        t->dropInstallStep(m_program.isEmpty() ? m_programAttribute : m_program, m_arguments);
        emit success();
        return;
    }
    if (!confined) {
        qCCritical(lcInstall).noquote() << "Install refused:" << m_refusedReason;
        // The document names a program outside the game folders: no repair brings it there.
        _fail(_shownName().isEmpty()
                  ? tr("Refused to run an install step that names no program.")
                  : refusalText(_shownName(), tr("it is not inside the game folders")),
              QStringLiteral("Refused"));
        return;
    }
    if (verdict != InstallRecord::Verdict::Unchanged) {
        QString why;
        if (verdict == InstallRecord::Verdict::Changed)
            why = tr("it has changed since the launcher installed it");
        else if (!QFileInfo::exists(m_program) && !QFileInfo(m_program).isSymLink())
            why = tr("there is no such file");
        else
            why = tr("it is no file the launcher installed for this game");
        qCCritical(lcInstall).noquote() << "Install refused:" << m_program << "-" << why;
        // A repair restores the game folder's files; a file of a temporary folder is this
        // transaction's own, which no repair brings.
        if (isInGameFolder(m_program, t->gamePath()))
            t->refuseInstallStep();
        _fail(refusalText(_shownName(), why), QStringLiteral("Refused"));
        return;
    }
    m_digest = InstallSteps::digestOf(m_program);
    if (m_onlyWhenNotRun && t->installStepHasRun(m_program, m_arguments, m_digest)) {
        qCInfo(lcInstall).noquote() << "Not run again:" << m_program << "ran before as it is";
        t->installStepSucceeded(m_program, m_arguments, m_digest);
        emit success();
        return;
    }
    // A file that came over the network carries no executable bit; a mode change keeps it the
    // file the launcher installed.
    if (!(QFile::permissions(m_program) & QFile::ExeOwner))
        QFile::setPermissions(m_program, QFile::permissions(m_program) | QFile::ExeOwner);
    m_runner = new VantelSDK::VAppRunner(this);
    m_runner->setAppName(m_program);
    connect(m_runner.data(), &VantelSDK::VAppRunner::finished, this, &InstallAction::_onFinished);
    m_runner->setArguments(m_arguments);
    m_runner->setRunAsAdmin(true);
    VantelSDK::FaultPoints::hold(VantelSDK::HoldPoint::InstallStart, m_program);
    if (m_runner->startDetached())
        return;
    // The runner's error text says only that the program did not start; the system says why.
    const QString errorText = m_runner->startFailure().isEmpty() ? m_runner->errorString() : m_runner->startFailure();
    qCCritical(lcInstall).noquote() << "Install error " + errorText;
    VantelSDK::EventsTracker::instance().trackEvent(QStringLiteral("Error"), kTag, QStringLiteral("Failed to start"));
    if (VantelSDK::VApplication::instance().configManager()->continueOnRedistError()) {
        emit success();
        return;
    }
    emit error(tr("Failed to start %1").arg(_shownPath()) + QLatin1Char('\n') + errorText, kTag);
}

void InstallAction::_onFinished(int exitCode)
{
    if (!transactor())
        return;
    qCDebug(lcInstall) << "Install finished:" << "File :" << m_program << "Code :" << exitCode;
    if (isSuccessCode(exitCode)) {
        qCInfo(lcInstall) << "Install success";
        transactor()->installStepSucceeded(m_program, m_arguments, m_digest);
        emit success();
        return;
    }
    if (VantelSDK::VApplication::instance().configManager()->continueOnRedistError()) {
        qCInfo(lcInstall) << "Install failed with code" << exitCode << "; going on as configured";
        emit success();
        return;
    }
    _fail(tr("The installer %1 ended with code %2").arg(_shownPath()).arg(exitCode),
          QStringLiteral("Failed with code ") + QString::number(exitCode));
}

QString InstallAction::refusalText(const QString &program, const QString &why)
{
    return tr("Refused to run %1: %2.").arg(VantelSDK::VUtils::isolatedPath(program), why);
}

QString InstallAction::_shownName() const
{
    // The confined path is clean; a refused one is shown as the document gave it.
    return m_program.isEmpty() ? m_programAttribute : m_program;
}

QString InstallAction::_shownPath() const
{
    return VantelSDK::VUtils::isolatedPath(_shownName());
}

void InstallAction::_fail(const QString &message, const QString &event)
{
    VantelSDK::EventsTracker::instance().trackEvent(QStringLiteral("Error"), kTag, event);
    emit error(message, kTag);
}

void InstallAction::stop()
{
    _stop();
    Action::stop();
}

void InstallAction::_stop()
{
    if (!m_runner)
        return;
    m_runner->disconnect(this);
    m_runner->kill();
}

} // namespace Vantel
