/*
 * Runs one verify step of a transaction, in one of two modes chosen by whether a checksum was
 * given. With a checksum, one file is checked inside run() and the outcome is emitted before run()
 * returns; without one, run() starts the controller on a whole folder and the outcome comes later
 * through verifyFinished. The constructor confines the paths and keeps a refusal for run() to
 * report. When the verification itself fails, links in the way are looked for first, as they give
 * their own error type.
 */
#include "actions/verifyaction.h"

#include "analytics/eventstracker.h"
#include "patching/binariescontroller.h"
#include "transactor/transactor.h"

#include <QFileInfo>
#include <QLoggingCategory>

namespace Vantel {

Q_LOGGING_CATEGORY(lcVerify, "VerifyAction")

namespace {

const QString kTag = QStringLiteral("VerifyAction");

} // namespace

VerifyAction::VerifyAction(Transactor *transactor, const QString &target, const QString &patchFolder,
                           const QString &checksum)
    : Action(transactor, QStringLiteral("verify"))
    , m_checksum(checksum)
    , m_controller(new BinariesController(this))
{
    // A refusal is kept and not emitted here, as no caller can have connected to the signals of an
    // object still being built.
    QString reason;
    m_target = transactor->confinedFileName(target, &reason);
    if (m_target.isEmpty())
        m_refusedReason = reason;
    // The patch folder is confined only when it will be used. If both paths are refused, the
    // target's reason is the one kept.
    if (checksum.isEmpty()) {
        m_patchFolder = transactor->confinedFileName(patchFolder, &reason);
        if (m_patchFolder.isEmpty() && m_refusedReason.isEmpty())
            m_refusedReason = reason;
    }
}

bool VerifyAction::isSync() const { return false; }

void VerifyAction::run()
{
    if (!transactor())
        return;
    qCInfo(lcVerify) << "Start verify patched files in" << m_target;
    // Must come before any use of the paths, because a refused path is empty.
    if (!m_refusedReason.isEmpty()) {
        qCCritical(lcVerify).noquote() << "Can't verify files:" << m_refusedReason;
        _fail(tr("Error on verify files step"), QStringLiteral("Can't verify files"));
        return;
    }
    if (!m_checksum.isEmpty()) {
        if (m_controller->verifyPatchedFile(transactor()->heldPath(m_target), m_checksum.toLatin1())) {
            transactor()->recordInstalledFiles(m_controller->takePlacedFiles());
            emit success();
            return;
        }
        if (_failForLinks())
            return;
        _fail(QStringLiteral("Verify file ") + m_target + QStringLiteral(" finished with error"),
              QStringLiteral("Verify file finished with error"));
        return;
    }
    // The patch is read from the update folder the transaction holds.
    const QString patchFolder = transactor()->heldPath(m_patchFolder);
    if (!QFileInfo(patchFolder).isDir()) {
        qCCritical(lcVerify).noquote() << QStringLiteral("can't verify files in %1").arg(m_target)
                                       << "Can't verify files, patch_rules does not exist";
        _fail(tr("Error on verify files step"), QStringLiteral("Can't find patch rules"));
        return;
    }
    if (!QFileInfo(m_target).isDir()) {
        qCCritical(lcVerify) << "can't verify files" << "Can't verify files, binaries dir does not exist";
        _fail(tr("Error on verify files step"), QStringLiteral("Can't verify files"));
        return;
    }
    // Queued, so progress is passed on from the event loop and not from within the controller's
    // emit.
    connect(m_controller, &BinariesController::verifyProgress, this, &VerifyAction::progressChanged,
            Qt::QueuedConnection);
    connect(m_controller, &BinariesController::verifyFinished, this, [this](bool ok) {
        // Drops both connections made in run(); left in place, they would make a repeated run()
        // handle each signal twice.
        m_controller->disconnect(this);
        // The Transactor can be gone by the time the result arrives; the step then ends without a
        // signal.
        if (!transactor())
            return;
        // The files the verification put in place, also when another one failed.
        transactor()->recordInstalledFiles(m_controller->takePlacedFiles());
        if (ok) {
            emit success();
        } else if (!_failForLinks()) {
            _fail(tr("Error on verify files step"), QStringLiteral("Verify files finished with error"));
        }
    });
    // On false the step fails here at once, with the handlers cut off first so that it cannot end
    // a second time.
    if (!m_controller->verifyPatchedFiles(transactor()->heldPath(m_target), patchFolder)) {
        m_controller->disconnect(this);
        _fail(tr("Error on verify files step"), QStringLiteral("Can't verify files"));
    }
}

void VerifyAction::cancelWork()
{
    m_controller->cancel();
}

// True means that the error has already been emitted, so the caller must not emit another. With
// several links, only the first is named.
bool VerifyAction::_failForLinks()
{
    const QStringList linksInWay = m_controller->takeLinksInWay();
    if (linksInWay.isEmpty())
        return false;
    // A folder swapped for a link before a file was put in place: nothing went through it.
    const QString message = Transactor::folderReplacedMessage(Transactor::namedPath(linksInWay.constFirst()));
    qCCritical(lcVerify).noquote() << message;
    VantelSDK::EventsTracker::instance().trackEvent(QStringLiteral("Error"), kTag,
                                                    QStringLiteral("Verify files finished with error"));
    emit error(message, QLatin1String(Transactor::GameFolderMovedType));
    return true;
}

void VerifyAction::_fail(const QString &message, const QString &event)
{
    VantelSDK::EventsTracker::instance().trackEvent(QStringLiteral("Error"), kTag, event);
    emit error(message, kTag);
}

} // namespace Vantel
