/*
 * Carries out one HTTP download by handing it to the Transactor's pool and waiting for the pool's
 * observer calls. The constructor maps the target, run() queues the transfer with what _reuse()
 * allows to be kept, and the calls end in _finish() or _handleError(). The file goes by two names,
 * m_targetFile for records and messages and m_transferFile for the writing, and the step observes
 * both. An end that arrives during a pause is stored and handled by resume(). m_finished and
 * m_failed keep a step that has ended from being run again.
 */
#include "actions/downloadaction.h"

#include "actions/diskfull.h"
#include "analytics/eventstracker.h"
#include "download/download.h"
#include "download/downloadspool.h"
#include "os/faultpoints.h"
#include "transactor/transactor.h"

#include <QFileInfo>
#include <QLoggingCategory>

namespace Vantel {

Q_LOGGING_CATEGORY(lcDownloadAction, "DownloadAction")

namespace {

const QString kTag = QStringLiteral("DownloadAction");

} // namespace

const QString DownloadAction::UnreachableType = QStringLiteral("ServerUnreachable");

DownloadAction::DownloadAction(Transactor *transactor, const QString &type, const QString &link,
                               const QString &targetFile, const QString &alternativeUrl)
    : Action(transactor, type)
    , m_pool(transactor->getDownloadsPool())
    , m_link(link)
    , m_requestedLink(link)
    , m_alternativeUrl(alternativeUrl)
{
    // A refused target leaves m_targetFile empty and its reason in m_refusedReason. The error has
    // to wait for run(), since nobody can be connected to the signal during construction.
    if (!targetFile.isEmpty()) {
        // A link at the target is not followed: the finished download replaces it.
        m_targetFile = transactor->confinedFileName(targetFile, &m_refusedReason, Transactor::FinalLink::Own);
        if (!m_targetFile.isEmpty() && m_pool)
            m_pool->setObserver(m_targetFile, this);
    }
}

DownloadAction::~DownloadAction()
{
    _disconnectFromDownloadsPool();
}

// run() returns while the transfer is still going; the end comes through the observer calls.
bool DownloadAction::isSync() const { return false; }

// Also called by resume() and after the switch to the alternative address, so it has to cope with
// a transfer path and an observer left from an earlier run.
void DownloadAction::run()
{
    Transactor *t = transactor();
    if (!t || m_finished || m_failed)
        return;
    qCDebug(lcDownloadAction).noquote() << "start download. Url = " + Download::urlForLog(m_link);
    t->setPhase(QStringLiteral("Downloading Files"));
    // Checked before the empty target, because a refused target is empty too and would be reported
    // as undefined.
    if (!m_refusedReason.isEmpty()) {
        qCCritical(lcDownloadAction).noquote() << "Can't start download:" << m_refusedReason;
        _fail(tr("Can't start download. %1").arg(m_refusedReason), QStringLiteral("Target path refused"), kTag);
        return;
    }
    if (m_targetFile.isEmpty()) {
        qCCritical(lcDownloadAction) << "Can't start download. Destination dir is undefined";
        _fail(tr("Can't start download. Destination dir is undefined"),
              QStringLiteral("Can't start download. Destination dir is undefined"), kTag);
        return;
    }
    // Written into the folder the transaction holds, whatever its name leads to meanwhile.
    const QString transferFile = t->heldPath(m_targetFile);
    // The held path can differ from that of an earlier run. The old one is then no longer
    // observed, unless it is the target's own name, whose registration from the constructor stays.
    if (m_pool && transferFile != m_transferFile) {
        if (!m_transferFile.isEmpty() && m_transferFile != m_targetFile)
            m_pool->setObserver(m_transferFile, nullptr);
        m_transferFile = transferFile;
        m_pool->setObserver(m_transferFile, this);
    }
    if (m_pool)
        m_pool->addDownload(m_transferFile, m_link, _reuse());
}

// Needs a Transactor and a current m_transferFile, both of which run() has seen to: the size and
// date of the kept file are read through that path.
DownloadReuse DownloadAction::_reuse()
{
    DownloadReuse reuse;
    m_askedKept = false;
    Transactor *t = transactor();
    HttpValidator kept;
    // Asked by the document's address even after a switch, because _finish() notes the download
    // under that address.
    const bool downloaded = t->isDownloaded(m_targetFile, m_requestedLink, &kept);
    const QString link = Download::urlForLog(m_link);
    if (t->isRepair()) {
        // A repair takes no file of earlier transactions, nor partial data that the server cannot
        // confirm.
        if (downloaded)
            qCInfo(lcDownloadAction).noquote() << "Repair: downloading" << m_targetFile << "again from" << link;
        reuse.resumeUnvalidated = false;
        return reuse;
    }
    if (!downloaded)
        return reuse;
    // The server's date is sent back only as the date of the version received then: a later one
    // would have a server confirm every version dated before it.
    kept = kept.datedNoLaterThan(QFileInfo(m_transferFile).lastModified());
    qint64 done = 0;
    qint64 size = 0;
    getProgress(done, size);
    // With a total of 1000 a kept file of 800 bytes is not reused; a total of 0 means no size is
    // known and skips the check. The total is the document's size at first, and later the one the
    // transfer last reported.
    if (size > 0 && QFileInfo(m_transferFile).size() != size) {
        qCInfo(lcDownloadAction).noquote() << "Kept download" << m_targetFile << "is not of the size the document gives;"
                                           << "downloading it again from" << link;
    } else if (!kept.canConfirm() || m_link != m_requestedLink) {
        // The version was named by the document's address, if at all.
        qCInfo(lcDownloadAction).noquote() << "Kept download" << m_targetFile << "names no version of"
                                           << link + QStringLiteral("; downloading it again");
    } else {
        qCInfo(lcDownloadAction).noquote() << "Kept download" << m_targetFile << "is reused if" << link
                                           << "still is" << QString::fromLatin1(kept.ifChangedValue());
        // Only this branch hands over a version to confirm. m_askedKept lets _finish() tell a
        // refreshed file from an ordinary download in the log.
        reuse.kept = kept;
        m_askedKept = true;
    }
    return reuse;
}

// The pool is not told about the pause. While it lasts, progress is dropped and the end of the
// transfer is stored.
void DownloadAction::pause() {}

// The stored end is taken and cleared first, since handling a failure may start a new transfer
// whose end must not be mixed with the old one. If nothing ended, run() queues the download again,
// and returns at once for a step that has failed.
void DownloadAction::resume()
{
    const Ended ended = m_endedWhilePaused;
    m_endedWhilePaused = Ended::No;
    if (ended == Ended::Finished)
        _finish(m_pausedResult);
    else if (ended == Ended::Failed)
        _handleError(m_pausedError, m_pausedErrorText, m_pausedDiskFull);
    else if (!m_finished)
        run();
}

// The observers go first, so the pool has no way to report to a step that has lost its Transactor.
void DownloadAction::stop()
{
    _disconnectFromDownloadsPool();
    Action::stop();
}

// The pool may report under either name; reports for other files are ignored.
void DownloadAction::onDownloadProgress(const QString &file, qint64 done, qint64 total)
{
    if ((file != m_targetFile && file != m_transferFile) || isPaused())
        return;
    setProgress(done, total);
}

void DownloadAction::onDownloadFinished(const QString &file, const DownloadResult &result)
{
    if (file != m_targetFile && file != m_transferFile)
        return;
    // Done before the pause check, as the transfer is over even if its result has to wait. The
    // speed is kept by address, so this must also come before _handleError() changes m_link.
    if (Transactor *t = transactor())
        t->setFileDownloadSpeed(m_link, 0);
    if (isPaused()) {
        m_endedWhilePaused = Ended::Finished;
        m_pausedResult = result;
        return;
    }
    _finish(result);
}

// Everything is recorded before success() is emitted, so whatever the signal sets off already
// finds the file noted.
void DownloadAction::_finish(const DownloadResult &result)
{
    _disconnectFromDownloadsPool();
    m_finished = true;
    if (result.unchanged) {
        qCInfo(lcDownloadAction).noquote() << "Reusing the kept download" << m_targetFile << "(unchanged on the server)";
    } else if (m_askedKept) {
        qCInfo(lcDownloadAction).noquote() << "Refreshed the kept download" << m_targetFile
                                           << "(the server has another version)";
    }
    if (Transactor *t = transactor()) {
        t->recordInstalledFiles({m_targetFile});
        // A version named by the alternative address says nothing about the document's.
        t->noteDownloaded(m_targetFile, m_requestedLink, m_link == m_requestedLink ? result.version : HttpValidator());
        // A negative inode means the file's identity is not known, and nothing is noted.
        if (result.inode >= 0)
            t->noteFinishedDownload(m_targetFile, {result.device, result.inode});
    }
    qCDebug(lcDownloadAction).noquote() << "Finish download from url" << Download::urlForLog(m_link) << " to file"
                                        << m_targetFile;
    VantelSDK::FaultPoints::hold(VantelSDK::HoldPoint::DownloadFinished, m_targetFile);
    emit success();
}

void DownloadAction::onDownloadError(const QString &file, QNetworkReply::NetworkError error,
                                     const QString &errorText, bool diskFull)
{
    if (file != m_targetFile && file != m_transferFile)
        return;
    if (Transactor *t = transactor())
        t->setFileDownloadSpeed(m_link, 0);
    if (isPaused()) {
        m_endedWhilePaused = Ended::Failed;
        m_pausedError = error;
        m_pausedErrorText = errorText;
        m_pausedDiskFull = diskFull;
        return;
    }
    _handleError(error, errorText, diskFull);
}

// The order of the cases matters: a stopped step stays silent, a full disk ends the step without a
// second try, and then the alternative address is used up before a local or network error is
// reported.
void DownloadAction::_handleError(QNetworkReply::NetworkError error, const QString &errorText, bool diskFull)
{
    Transactor *t = transactor();
    if (!t)
        return; // stopped: the transfer was cancelled on purpose
    // Another address fills the same disk.
    if (diskFull) {
        qCCritical(lcDownloadAction).noquote() << errorText;
        const QString file = Transactor::namedPath(m_targetFile);
        _fail(DiskFull::message(DiskFull::Work::Download, file, t->downloadSpaceNeeded(m_targetFile)),
              QStringLiteral("Disk full"), QLatin1String(DiskFull::Type));
        return;
    }
    if (!m_alternativeUrl.isEmpty()) {
        qCDebug(lcDownloadAction).noquote() << "Download error. Use Alternative Url = "
                                                   + Download::urlForLog(m_alternativeUrl);
        m_link = m_alternativeUrl;
        // Cleared before the new run, so a second failure finds no alternative and ends the step
        // instead of looping.
        m_alternativeUrl.clear();
        run();
        return;
    }
    const QString link = Download::urlForLog(m_link);
    qCCritical(lcDownloadAction) << " Alternative Url is empty : ";
    // A text means the failure was a local one, such as writing the file; without it the network
    // code is all there is to report.
    if (!errorText.isEmpty()) {
        qCCritical(lcDownloadAction).noquote() << errorText;
        // Named by the folder's name, not by the descriptor the transfer wrote through.
        _fail(tr("Download of %1 failed: %2").arg(link, Transactor::namedPath(errorText)),
              QStringLiteral("Local file error"), kTag);
        return;
    }
    qCCritical(lcDownloadAction).noquote() << QStringLiteral("network error url = %1 code = %2").arg(link).arg(error);
    // Only an unreachable server gets its own error type; other network errors carry the class
    // name.
    _fail(tr("network error url = %1 code = %2").arg(link).arg(error),
          QStringLiteral("Network error, code = ") + QString::number(error),
          Download::isUnreachable(error) ? UnreachableType : kTag);
}

// The observers are removed and m_failed is set before error() is emitted, so a receiver that
// calls back into run() starts nothing. The event text stays untranslated while the message is
// meant for the player.
void DownloadAction::_fail(const QString &message, const QString &event, const QString &errorType)
{
    VantelSDK::EventsTracker::instance().trackEvent(QStringLiteral("Error"), kTag, event);
    _disconnectFromDownloadsPool();
    m_failed = true;
    emit error(message, errorType);
}

// Clears both names, because the pool was given a plain pointer to this step under each. It may be
// called repeatedly, and the pool may already be gone, which the QPointer shows as null.
void DownloadAction::_disconnectFromDownloadsPool()
{
    if (m_pool && !m_targetFile.isEmpty())
        m_pool->setObserver(m_targetFile, nullptr);
    if (m_pool && !m_transferFile.isEmpty())
        m_pool->setObserver(m_transferFile, nullptr);
}

} // namespace Vantel
