#include "actions/patchaction.h"

#include "actions/diskfull.h"
#include "analytics/eventstracker.h"
#include "patching/binariescontroller.h"
#include "transactor/transactor.h"

#include <QFileInfo>
#include <QLoggingCategory>

namespace Vantel {

Q_LOGGING_CATEGORY(lcPatch, "PatchAction")

namespace {

const QString kTag = QStringLiteral("PatchAction");

} // namespace

PatchAction::PatchAction(Transactor *transactor, const QString &type, const QString &folderToPatch,
                         const QString &patchFolder)
    : Action(transactor, type)
    , m_controller(new BinariesController(this))
{
    QString reason;
    m_folderToPatch = transactor->confinedFileName(folderToPatch, &reason);
    if (m_folderToPatch.isEmpty())
        m_refusedReason = reason;
    m_patchFolder = transactor->confinedFileName(patchFolder, &reason);
    if (m_patchFolder.isEmpty() && m_refusedReason.isEmpty())
        m_refusedReason = reason;
}

bool PatchAction::isSync() const { return false; }

void PatchAction::run()
{
    Transactor *t = transactor();
    if (!t)
        return;
    qCInfo(lcPatch) << "Start apply patch" << m_patchFolder << "to" << m_folderToPatch;
    t->setPhase(QStringLiteral("Applying patch"));
    if (!m_refusedReason.isEmpty()) {
        qCCritical(lcPatch).noquote() << "Can't patch files:" << m_refusedReason;
        _fail(QStringLiteral("Can't patch files"));
        return;
    }
    // The patch is read from the update folder the transaction holds.
    const QString patchFolder = t->heldPath(m_patchFolder);
    if (!QFileInfo(patchFolder).isDir()) {
        qCCritical(lcPatch).noquote() << QStringLiteral("can't patch files in %1").arg(m_folderToPatch)
                                      << "Can't patch files, patch dir does not exist";
        _fail(QStringLiteral("Can't patch files"));
        return;
    }
    if (!QFileInfo(m_folderToPatch).isDir()) {
        qCCritical(lcPatch) << "can't patch files" << "Can't patch files, binaries dir is not exist";
        _fail(QStringLiteral("Can't patch files"));
        return;
    }
    QString keepError;
    if (!t->keepGameFilesFor(m_folderToPatch, patchFolder, &keepError)) {
        qCCritical(lcPatch).noquote() << "Can't patch files:" << keepError;
        _fail(QStringLiteral("Can't keep the game's files"));
        return;
    }
    // Progress comes from the controller's workers; a queued connection never blocks them, so the
    // controller's destructor can always wait for them.
    connect(m_controller, &BinariesController::patchProgress, this, &PatchAction::setProgress, Qt::QueuedConnection);
    connect(m_controller, &BinariesController::finished, this, &PatchAction::_onFinished);
    t->appliedPatchCountIncr();
    // The patch writes through the game folder the transaction holds.
    if (!m_controller->applyPatch(t->heldPath(m_folderToPatch), patchFolder)) {
        // An empty folder or a refused rules file: the controller reports nothing more.
        m_controller->disconnect(this);
        qCCritical(lcPatch) << "The patch could not be started";
        _fail(QStringLiteral("Can't patch files"));
    }
}

void PatchAction::_onFinished(bool ok)
{
    m_controller->disconnect(this);
    if (!transactor())
        return;
    // What the "copy" rules put in place and the "delete" rules removed, also when other rules
    // failed; patched files count once their verification commits them.
    transactor()->recordInstalledFiles(m_controller->takePlacedFiles());
    transactor()->forgetChangedFiles(m_controller->takeRemovedFiles());
    const QStringList linksInWay = m_controller->takeLinksInWay();
    if (!linksInWay.isEmpty()) {
        // A folder swapped for a link while the patch ran: nothing went through it.
        const QString message = Transactor::folderReplacedMessage(Transactor::namedPath(linksInWay.constFirst()));
        qCCritical(lcPatch).noquote() << message;
        VantelSDK::EventsTracker::instance().trackEvent(QStringLiteral("Error"), kTag, QStringLiteral("Patch failed"));
        emit error(message, QLatin1String(Transactor::GameFolderMovedType));
        return;
    }
    if (!ok) {
        QString file;
        if (m_controller->ranOutOfSpace(&file)) {
            const QString message =
                DiskFull::message(DiskFull::Work::Update, Transactor::namedPath(file), m_controller->bytesToWrite());
            qCCritical(lcPatch).noquote() << message;
            VantelSDK::EventsTracker::instance().trackEvent(QStringLiteral("Error"), kTag, QStringLiteral("Disk full"));
            emit error(message, QLatin1String(DiskFull::Type));
            return;
        }
        _fail(QStringLiteral("Patch failed"));
        return;
    }
    if (hasExternalAction())
        runExternalAction();
    else
        emit success();
}

void PatchAction::cancelWork()
{
    m_controller->cancel();
}

void PatchAction::_fail(const QString &event)
{
    VantelSDK::EventsTracker::instance().trackEvent(QStringLiteral("Error"), kTag, event);
    emit error(tr("Error on apply patch step"), kTag);
}

} // namespace Vantel
