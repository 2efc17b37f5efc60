/*
 * Downloads game data as a torrent and turns to a plain download from a fallback URL when the
 * torrent can't be used or brings nothing. m_stage drives it: Queued, TorrentFile while the pool
 * fetches the .torrent, Torrent while session ticks reach _onTimer(), and Done. Trouble before the
 * data is complete goes through _startLoadFromAltLink() to Fallback, with Removing in between if
 * the session already has the torrent. Pool callbacks count only for the file in m_observed, so
 * one file is watched at a time. An end reached during a pause is stored and replayed by resume().
 */
#include "actions/torrentdownloadaction.h"

#include "actions/diskfull.h"
#include "actions/downloadaction.h"
#include "analytics/eventstracker.h"
#include "download/download.h"
#include "download/downloadspool.h"
#include "os/vutils.h"
#include "torrent/torrentsession.h"
#include "transactor/transactor.h"

#include <QFile>
#include <QLoggingCategory>

#include <libtorrent/torrent_info.hpp>

#include <algorithm>

namespace Vantel {

Q_LOGGING_CATEGORY(lcTorrentAction, "TorrentDownloadAction")
Q_DECLARE_LOGGING_CATEGORY(lcDownloadAction)

namespace {

// Serves both as the analytics category and as the error type that _fail() sends when its caller
// gives none.
const QString kTag = QStringLiteral("TorrentDownloadAction");
// In milliseconds, so three minutes. It is shared by the whole process, but the ticks are measured
// against m_timeoutMs, which each action gets at construction; a later change doesn't reach an
// action that already exists.
int s_noPayloadTimeoutMs = 180000;
// How long a fallback waits for the session to delete the torrent's partial data.
constexpr int kRemovalTicks = 20;

} // namespace

int TorrentDownloadAction::noPayloadTimeout() { return s_noPayloadTimeoutMs; }
void TorrentDownloadAction::setNoPayloadTimeout(int ms) { s_noPayloadTimeoutMs = ms; }

TorrentDownloadAction::TorrentDownloadAction(Transactor *transactor, const QString &type, const QString &torrentFile,
                                             const QString &saveFolder, const QString &torrentLink,
                                             const QString &fallbackUrl, const QString &fallbackTarget,
                                             const QString &dataSize, int timeoutMs)
    : Action(transactor, type)
    , m_pool(transactor->getDownloadsPool())
    , m_torrentFileAttribute(torrentFile)
    , m_saveFolder(saveFolder)
    , m_torrentLink(torrentLink)
    , m_fallbackUrl(fallbackUrl)
    , m_fallbackTargetAttribute(fallbackTarget)
    , m_dataSize(dataSize.toLongLong())
    , m_timeoutMs(timeoutMs)
    , m_handle(std::make_unique<lt::torrent_handle>())
{
    // A refused .torrent path leaves m_torrentFile empty, which isn't an error: run() then goes to
    // the fallback.
    if (!torrentFile.isEmpty())
        m_torrentFile = transactor->confinedFileName(torrentFile);
    // The attribute is kept beside the confined path so that _beginFallbackDownload() can tell a
    // target that was never given from one that was refused, and can give the reason for the
    // refusal.
    if (!fallbackTarget.isEmpty())
        m_fallbackTarget = transactor->confinedFileName(fallbackTarget, &m_fallbackRefused);
}

TorrentDownloadAction::~TorrentDownloadAction()
{
    // The pool holds a plain pointer to this observer, so it has to be taken back before the
    // object goes.
    _observe(QString());
}

bool TorrentDownloadAction::isSync() const { return false; }

// Moves the pool's callbacks to `file`; an empty name only ends the current watch. The old file is
// released first, while m_observed still names it.
void TorrentDownloadAction::_observe(const QString &file)
{
    if (m_pool && !m_observed.isEmpty())
        m_pool->setObserver(m_observed, nullptr);
    m_observed = file;
    if (m_pool && !file.isEmpty())
        m_pool->setObserver(file, this);
}

void TorrentDownloadAction::run()
{
    Transactor *t = transactor();
    // Only a queued action starts, so a second call can't begin a second transfer.
    if (!t || m_stage != Stage::Queued)
        return;
    m_ticks = 0;
    if (!Transactor::p2pEnabled()) {
        qCInfo(lcTorrentAction) << "Disabled p2p, Start load from alt link";
        _startLoadFromAltLink();
        return;
    }
    if (m_torrentFile.isEmpty() || m_torrentLink.isEmpty()) {
        qCWarning(lcTorrentAction) << "No usable .torrent file" << m_torrentFileAttribute << "start download from altlink";
        _startLoadFromAltLink();
        return;
    }
    m_stage = Stage::TorrentFile;
    // The watch is set before the download is added, so that even an early callback finds its file
    // in m_observed.
    _observe(m_torrentFile);
    qCInfo(lcTorrentAction).noquote() << "Start download torrent file" << "Url = " + Download::urlForLog(m_torrentLink);
    if (m_pool)
        m_pool->addDownload(m_torrentFile, m_torrentLink, _reuse());
}

DownloadReuse TorrentDownloadAction::_reuse() const
{
    // A repair resumes only partial data that the server can confirm.
    DownloadReuse reuse;
    // Without a transactor this is true, as it is outside a repair. Both the .torrent and the
    // fallback file are fetched with this setting.
    reuse.resumeUnvalidated = !(transactor() && transactor()->isRepair());
    return reuse;
}

void TorrentDownloadAction::pause()
{
    // Nothing is expected while paused.
    _tellTransfer(TransferState::Idle);
}

void TorrentDownloadAction::resume()
{
    const Ended ended = m_endedWhilePaused;
    // Cleared before the replay: if the handler still finds the action paused, it stores the end
    // again, and clearing afterwards would lose it.
    m_endedWhilePaused = Ended::No;
    if (ended == Ended::Finished)
        onDownloadFinished(m_observed, DownloadResult());
    else if (ended == Ended::Failed)
        onDownloadError(m_observed, m_pausedError, m_pausedErrorText, m_pausedDiskFull);
}

void TorrentDownloadAction::stop()
{
    // The watch ends first, so a transfer cancelled by the stop can't come back as a failure. Idle
    // is sent before the base class stops, because a stopped action no longer has a transactor to
    // tell.
    _observe(QString());
    _tellTransfer(TransferState::Idle);
    Action::stop();
}

void TorrentDownloadAction::_tellTransfer(TransferState state)
{
    // Only changes are passed on, so _onTimer() may call this on every tick.
    if (m_transferState == state)
        return;
    m_transferState = state;
    if (Transactor *t = transactor())
        t->setTransferState(this, state);
}

void TorrentDownloadAction::onDownloadProgress(const QString &file, qint64 done, qint64 total)
{
    // Progress during a pause is dropped, whereas a finish or an error is kept for resume().
    if (file != m_observed || isPaused())
        return;
    setProgress(done, total);
    if (m_stage == Stage::TorrentFile) {
        if (Transactor *t = transactor())
            t->setFileDownloadSpeed(m_torrentLink, 0); // the small .torrent never counts as speed
    }
}

void TorrentDownloadAction::onDownloadFinished(const QString &file, const DownloadResult &)
{
    // A callback for a file that is no longer watched, such as one from an earlier stage, is
    // ignored.
    if (file != m_observed)
        return;
    if (isPaused()) {
        m_endedWhilePaused = Ended::Finished;
        return;
    }
    if (m_stage == Stage::TorrentFile)
        _onTorrentFileDownloadFinished();
    else if (m_stage == Stage::Fallback)
        _onAltLinkFileDownloadFinished();
}

void TorrentDownloadAction::onDownloadError(const QString &file, QNetworkReply::NetworkError error,
                                            const QString &errorText, bool diskFull)
{
    if (file != m_observed)
        return;
    if (isPaused()) {
        m_endedWhilePaused = Ended::Failed;
        m_pausedError = error;
        m_pausedErrorText = errorText;
        m_pausedDiskFull = diskFull;
        return;
    }
    Transactor *t = transactor();
    if (!t)
        return; // stopped: the transfer was cancelled on purpose
    // Failing to get the .torrent doesn't fail the step; only the fallback's own error does.
    if (m_stage == Stage::TorrentFile) {
        _observe(QString());
        t->setFileDownloadSpeed(m_torrentLink, 0);
        qCWarning(lcTorrentAction) << "Failed upload torrent file" << "start download from altlink";
        _startLoadFromAltLink();
    } else if (m_stage == Stage::Fallback) {
        _onAltLinkFileDownloadError(error, errorText, diskFull);
    }
}

void TorrentDownloadAction::_onTorrentFileDownloadFinished()
{
    Transactor *t = transactor();
    _observe(QString());
    if (!t)
        return;
    // A finish reported by the pool isn't enough, the file must be there to be added to the
    // session.
    if (!QFile::exists(m_torrentFile)) {
        qCCritical(lcTorrentAction) << "File" << m_torrentFile << "is not exists";
        _startLoadFromAltLink();
        return;
    }
    qCDebug(lcTorrentAction) << "Start download from file" << m_torrentFile;
    t->setPhase(QStringLiteral("Downloading Game Data"));
    if (!t->addTorrent(m_torrentFileAttribute, m_saveFolder, *m_handle)) {
        qCCritical(lcTorrentAction) << "Can't add torrent from" << m_torrentFile;
        _startLoadFromAltLink();
        return;
    }
    m_stage = Stage::Torrent;
    _tellTransfer(TransferState::Starting);
    // Listed now, while the handle is valid: after a removal the list is still needed to forget
    // these files.
    m_dataFiles = _dataFiles();
    // _startLoadFromAltLink() makes the same connection; being unique, it can't deliver a tick
    // twice and halve the timeouts.
    connect(t, &Transactor::torrentStatsUpdated, this, &TorrentDownloadAction::_onTimer, Qt::UniqueConnection);
}

void TorrentDownloadAction::_onTimer()
{
    Transactor *t = transactor();
    // Ticks during a pause change no counter, so paused time never adds to the timeout or to the
    // wait for removal.
    if (!t || isPaused() || m_finished)
        return;
    if (m_stage == Stage::Removing) {
        // The counter grows only while the removal is unfinished. On the 20th such tick the
        // fallback starts anyway, about ten seconds at 500 ms a tick, so a removal that never ends
        // can't hold up the step.
        if (t->torrentRemovalFinished(*m_handle) || ++m_removalTicks >= kRemovalTicks)
            _beginFallbackDownload();
        return;
    }
    if (m_stage != Stage::Torrent)
        return;
    // Peer-to-peer switched off during the download takes effect at the next tick.
    if (!Transactor::p2pEnabled()) {
        qCDebug(lcTorrentAction) << "Disabled p2p, Start load from alt link";
        _startLoadFromAltLink();
        return;
    }
    const TorrentSession::TorrentState *state = t->torrentSession()->state(*m_handle);
    if (!state)
        return; // added after the last poll
    const lt::torrent_status &status = state->status;
    setProgress(status.total_wanted_done, status.total_wanted);
    const bool checking = status.state == lt::torrent_status::checking_files
        || status.state == lt::torrent_status::checking_resume_data;
    // A tick counts as idle only when peers could be expected to send: queue position below 5,
    // transaction not paused, no local files being checked. Anything else sets the count back to
    // 0, so the timeout measures one unbroken stretch without payload.
    if (state->peersDownloadRate == 0 && static_cast<int>(status.queue_position) < 5 && !t->isTransactorPaused()
        && !checking)
        ++m_ticks;
    else
        m_ticks = 0;
    // The player hears of a torrent without payload well before its fall-back.
    const int stallTicks = std::max(1, (std::min(stallNoticeDelay(), m_timeoutMs / 2) + 499) / 500);
    // Below stallTicks a silent torrent keeps its last state, so a short gap stays Receiving. With
    // m_timeoutMs at 180000 the notice comes after 180 ticks at the latest (90000 / 500), half of
    // the 360 that end the torrent. Idle, left by a pause, becomes Starting again.
    if (state->peersDownloadRate > 0)
        _tellTransfer(TransferState::Receiving);
    else if (m_ticks >= stallTicks)
        _tellTransfer(TransferState::Stalled);
    else if (m_transferState == TransferState::Idle)
        _tellTransfer(TransferState::Starting);
    if (m_ticks >= std::max(1, m_timeoutMs / 500)) {
        qCWarning(lcTorrentAction) << "Torrent downloading timeout! Start load from alt link";
        _startLoadFromAltLink();
        return;
    }
    // In libtorrent, finished means that all wanted pieces are there and seeding that the whole
    // torrent is; either is enough.
    if (status.state == lt::torrent_status::finished || status.state == lt::torrent_status::seeding) {
        qCWarning(lcTorrentAction) << "Success file" << m_torrentFile;
        // The torrent stays in the session, seeding, until the Transactor ends.
        t->recordInstalledFiles(m_dataFiles);
        _succeed();
    }
}

void TorrentDownloadAction::_startLoadFromAltLink()
{
    Transactor *t = transactor();
    if (!t)
        return;
    t->setPhase(QStringLiteral("Downloading Files"));
    // A valid handle means the session may still be writing the torrent's files. The fallback
    // waits in Removing until _onTimer() sees them gone, or both could work on the same paths.
    if (m_handle->is_valid()) {
        m_stage = Stage::Removing;
        m_removalTicks = 0;
        t->removeTorrent(*m_handle);
        connect(t, &Transactor::torrentStatsUpdated, this, &TorrentDownloadAction::_onTimer, Qt::UniqueConnection);
        return;
    }
    _beginFallbackDownload();
}

void TorrentDownloadAction::_beginFallbackDownload()
{
    Transactor *t = transactor();
    if (!t)
        return;
    disconnect(t, &Transactor::torrentStatsUpdated, this, &TorrentDownloadAction::_onTimer);
    // The session has deleted what the torrent wrote.
    t->forgetChangedFiles(m_dataFiles);
    m_stage = Stage::Fallback;
    qCDebug(lcTorrentAction) << "Start loading file from alternative url;";
    qCDebug(lcTorrentAction) << "Url: " << m_fallbackTargetAttribute;
    qCDebug(lcTorrentAction) << "File " << m_torrentFile;
    if (m_fallbackTargetAttribute.isEmpty()) {
        qCCritical(lcDownloadAction) << "Can't start download from alternative url. Param alt_to is empty";
        _fail(tr("Downloading failed alternative url is empty"), QStringLiteral("Alternative url is empty"));
        return;
    }
    // Given but refused by the game folders, unlike the empty attribute above.
    if (m_fallbackTarget.isEmpty()) {
        qCCritical(lcTorrentAction).noquote() << "Can't start download from alternative url:" << m_fallbackRefused;
        _fail(tr("Can't start download. %1").arg(m_fallbackRefused), QStringLiteral("Target path refused"));
        return;
    }
    // Success is later judged by the file's existence, so an old file must not stand in for the
    // new one. The transaction's note of it goes too.
    if (QFile::exists(m_fallbackTarget)) {
        const bool removed = QFile::remove(m_fallbackTarget);
        qCDebug(lcTorrentAction) << m_fallbackTarget << "is exists" << "remove" << removed;
        t->forgetChangedFiles({m_fallbackTarget});
    }
    _observe(m_fallbackTarget);
    if (m_pool)
        m_pool->addDownload(m_fallbackTarget, m_fallbackUrl, _reuse());
    // The fall-back's transfer is the pool's from here on.
    _tellTransfer(TransferState::Idle);
}

void TorrentDownloadAction::_onAltLinkFileDownloadFinished()
{
    Transactor *t = transactor();
    _observe(QString());
    if (!t)
        return;
    t->setFileDownloadSpeed(m_fallbackUrl, 0);
    // The file is recorded as installed only once it is seen on disk.
    if (QFile::exists(m_fallbackTarget)) {
        t->recordInstalledFiles({m_fallbackTarget});
        _succeed();
        return;
    }
    const QString message =
        tr("Failed upload %1 from %2. File is not exist")
            .arg(VantelSDK::VUtils::isolatedPath(m_fallbackTarget), VantelSDK::VUtils::isolatedPath(Download::urlForLog(m_fallbackUrl)));
    qCCritical(lcTorrentAction).noquote() << message << m_fallbackTarget;
    _fail(message, QStringLiteral("File is not exist"));
}

void TorrentDownloadAction::_onAltLinkFileDownloadError(QNetworkReply::NetworkError error, const QString &errorText,
                                                        bool diskFull)
{
    Transactor *t = transactor();
    _observe(QString());
    if (!t)
        return;
    t->setFileDownloadSpeed(m_fallbackUrl, 0);
    // The causes are tried from the most specific: a full disk with its own error type, then an
    // error with a text, and last a bare network code, which alone can be reported as unreachable.
    if (diskFull) {
        qCCritical(lcTorrentAction).noquote() << errorText;
        _fail(DiskFull::message(DiskFull::Work::Download, Transactor::namedPath(m_fallbackTarget),
                                t->downloadSpaceNeeded(m_fallbackTarget)),
              QStringLiteral("Disk full"), QLatin1String(DiskFull::Type));
        return;
    }
    // A cancelled transfer that the transaction did not ask for is a failure too.
    const QString link = Download::urlForLog(m_fallbackUrl);
    if (!errorText.isEmpty()) {
        qCCritical(lcTorrentAction).noquote() << errorText;
        _fail(tr("Download of %1 failed: %2").arg(link, errorText), QStringLiteral("Local file error"));
        return;
    }
    qCCritical(lcTorrentAction).noquote() << QStringLiteral("network error url = %1 code = %2").arg(link).arg(error);
    _fail(tr("network error url = %1 code = %2").arg(link).arg(error),
          QStringLiteral("Network error, code = ") + QString::number(error),
          Download::isUnreachable(error) ? DownloadAction::UnreachableType : QString());
}

QStringList TorrentDownloadAction::_dataFiles() const
{
    QStringList files;
    const auto info = m_handle->torrent_file();
    // Without metadata there is nothing to list, and the empty result makes the later record and
    // forget calls cover no files.
    if (!info)
        return files;
    const std::string savePath = m_handle->status(lt::torrent_handle::query_save_path).save_path;
    // Each path is joined to the save path: "data/a.bin" under "/games/x" gives
    // "/games/x/data/a.bin".
    for (const lt::file_index_t index : info->files().file_range())
        files << QString::fromStdString(info->files().file_path(index, savePath));
    return files;
}

void TorrentDownloadAction::_succeed()
{
    if (Transactor *t = transactor())
        disconnect(t, &Transactor::torrentStatsUpdated, this, &TorrentDownloadAction::_onTimer);
    // The state is settled before the signal goes out, since a directly connected slot runs inside
    // the emit and may act on this object at once.
    m_finished = true;
    m_stage = Stage::Done;
    _tellTransfer(TransferState::Idle);
    emit success();
}

void TorrentDownloadAction::_fail(const QString &message, const QString &event, const QString &errorType)
{
    VantelSDK::EventsTracker::instance().trackEvent(QStringLiteral("Error"), kTag, event);
    if (Transactor *t = transactor())
        disconnect(t, &Transactor::torrentStatsUpdated, this, &TorrentDownloadAction::_onTimer);
    // Done makes _onTimer() ignore any further tick; m_finished stays false, as it marks success
    // alone.
    m_stage = Stage::Done;
    _tellTransfer(TransferState::Idle);
    emit error(message, errorType.isEmpty() ? kTag : errorType);
}

} // namespace Vantel
