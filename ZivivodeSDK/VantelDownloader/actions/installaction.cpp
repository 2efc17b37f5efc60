#include "actions/installaction.h"

#include "analytics/eventstracker.h"
#include "core/vapplication.h"
#include "os/faultpoints.h"
#include "os/heldfolder.h"
#include "os/ownfolder.h"
#include "os/vapprunner.h"
#include "os/vutils.h"
#include "patching/fileops.h"
#include "transactor/installsteps.h"
#include "transactor/transactor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    // From here the program is the file open below its folder, the folder reached through the
    // folder the transaction holds without following a link: what its names lead to meanwhile
    // changes nothing of what runs.
    QString why;
    const int program = _openProgram(&why);
    if (program < 0) {
        qCCritical(lcInstall).noquote() << "Install refused:" << m_program << "-" << why;
        if (isInGameFolder(m_program, t->gamePath()))
            t->refuseInstallStep();
        _fail(refusalText(_shownName(), why), QStringLiteral("Refused"));
        return;
    }
    m_digest = InstallSteps::digestOf(VantelSDK::HeldFolder::pathOf(program));
    if (m_onlyWhenNotRun && t->installStepHasRun(m_program, m_arguments, m_digest)) {
        ::close(program);
        _release();
        qCInfo(lcInstall).noquote() << "Not run again:" << m_program << "ran before as it is";
        t->installStepSucceeded(m_program, m_arguments, m_digest);
        emit success();
        return;
    }
    // A file that came over the network carries no executable bit; a mode change keeps it the
    // file the launcher installed.
    struct stat st {};
    if (::fstat(program, &st) == 0 && !(st.st_mode & S_IXUSR))
        ::fchmod(program, (st.st_mode & 07777) | S_IXUSR);
    VantelSDK::FaultPoints::hold(VantelSDK::HoldPoint::InstallStart, m_program);
    // Elevation takes a path of its own: a private copy, checked against the program's digest.
    // Without it the program is started through the folder's descriptor.
    QString started;
    if (VantelSDK::VUtils::IsElevated()) {
        started = VantelSDK::HeldFolder::pathOf(m_programFolderFd) + QLatin1Char('/') + QFileInfo(m_program).fileName();
    } else if (!_privateCopy(program, &started, &why)) {
        ::close(program);
        qCCritical(lcInstall).noquote() << "Install error " + why;
        VantelSDK::EventsTracker::instance().trackEvent(QStringLiteral("Error"), kTag, QStringLiteral("Failed to start"));
        _release();
        if (VantelSDK::VApplication::instance().configManager()->continueOnRedistError()) {
            emit success();
            return;
        }
        emit error(tr("Failed to start %1").arg(_shownPath()) + QLatin1Char('\n') + why, kTag);
        return;
    }
    ::close(program);
    qCDebug(lcInstall).noquote() << "Starting" << m_program << "as" << started;
    m_runner = new VantelSDK::VAppRunner(this);
    m_runner->setAppName(started);
    connect(m_runner.data(), &VantelSDK::VAppRunner::finished, this, &InstallAction::_onFinished);
    m_runner->setArguments(m_arguments);
    m_runner->setRunAsAdmin(true);
    if (m_runner->startDetached())
        return;
    _release();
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
    _release();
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
    if (m_runner) {
        m_runner->disconnect(this);
        m_runner->kill();
    }
    _release();
}

int InstallAction::_openProgram(QString *why)
{
    Transactor *t = transactor();
    const QString held = t->heldPath(m_program);
    _release();
    m_programFolderFd = VantelSDK::HeldFolder::openFolder(QFileInfo(held).path());
    if (m_programFolderFd < 0) {
        *why = errno == ELOOP || errno == ENOTDIR ? tr("a link stands in the place of its folder")
                                                  : tr("there is no such file");
        return -1;
    }
    const QByteArray name = QFile::encodeName(QFileInfo(held).fileName());
    const int fd = ::openat(m_programFolderFd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (fd >= 0)
            ::close(fd);
        *why = tr("there is no such file");
        _release();
        return -1;
    }
    // The file open must be the one the record vouched for: found by the same names now, and
    // with the identity recorded.
    const InstallRecord::FileIdentity opened{qint64(st.st_ino), qint64(st.st_size), qint64(st.st_mtim.tv_sec),
                                             qint64(st.st_mtim.tv_nsec)};
    if (opened != InstallRecord::FileIdentity::of(held) || _verdict() != InstallRecord::Verdict::Unchanged) {
        ::close(fd);
        *why = tr("it has changed since the launcher installed it");
        _release();
        return -1;
    }
    return fd;
}

bool InstallAction::_privateCopy(int program, QString *path, QString *why)
{
    // A folder of the user's own (0700) that nothing else knows of.
    QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (base.isEmpty())
        base = QDir::tempPath();
    QByteArray folder = QFile::encodeName(base + QStringLiteral("/zivivode-installer-XXXXXX"));
    if (!::mkdtemp(folder.data())) {
        *why = tr("the installer could not be copied for the administrator's run (%1)")
                   .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    m_privateFolder = QFile::decodeName(folder);
    const QString copy = m_privateFolder + QLatin1Char('/') + QFileInfo(m_program).fileName();
    const int out = ::open(QFile::encodeName(copy).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0700);
    bool ok = out >= 0 && ::lseek(program, 0, SEEK_SET) == 0;
    for (;;) {
        if (!ok)
            break;
        qint64 copied = 0;
        int code = 0;
        constexpr qint64 chunk = 64 * 1024 * 1024;
        ok = FileOps::copyBlock(program, out, chunk, &copied, &code) == FileOps::BlockResult::Ok;
        if (!ok)
            errno = code;
        if (!ok || copied < chunk)
            break;
    }
    ok = ok && ::fsync(out) == 0;
    const int code = errno;
    if (out >= 0)
        ::close(out);
    if (!ok) {
        *why = tr("the installer could not be copied for the administrator's run (%1)")
                   .arg(QString::fromLocal8Bit(std::strerror(code)));
        return false;
    }
    // What runs is checked once it is in its place, as it will be read.
    if (InstallSteps::digestOf(copy) != m_digest) {
        *why = tr("its copy for the administrator's run is not the installer the launcher checked");
        return false;
    }
    *path = copy;
    return true;
}

void InstallAction::_release()
{
    if (m_programFolderFd >= 0) {
        ::close(m_programFolderFd);
        m_programFolderFd = -1;
    }
    if (!m_privateFolder.isEmpty()) {
        VantelSDK::OwnFolder::removeTree(m_privateFolder);
        m_privateFolder.clear();
    }
}

} // namespace Vantel
