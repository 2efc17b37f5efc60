#pragma once

#include "actions/action.h"
#include "download/downloadobserver.h"
#include "download/transferstate.h"

#include <QPointer>
#include <QStringList>

#include <memory>

namespace libtorrent {
struct torrent_handle;
} // namespace libtorrent

namespace Vantel {

class DownloadsPool;

// Loads a .torrent file over HTTP, then its data with the Transactor's BitTorrent session, and
// falls back to an HTTP download of the data when peer-to-peer is off, when the .torrent cannot
// be loaded or added, or when the torrent delivers no payload for the time-out. The fallback
// begins once the torrent and its partial data are gone from the session. A torrent without
// payload for stallNoticeDelay() (at most half the time-out) counts as stalled for the
// Transactor's notice until payload comes; the stall stays told over the fallback's start. A
// fall-back whose server cannot be reached fails as a download step's does
// (DownloadAction::UnreachableType).
class VANTELDOWNLOADER_EXPORT TorrentDownloadAction : public Action, public DownloadObserver
{
    Q_OBJECT

public:
    TorrentDownloadAction(Transactor *transactor, const QString &type, const QString &torrentFile,
                          const QString &saveFolder, const QString &torrentLink, const QString &fallbackUrl,
                          const QString &fallbackTarget, const QString &dataSize, int timeoutMs);
    ~TorrentDownloadAction() override;

    // The time without payload after which a torrent falls back to HTTP (180000 ms unless set).
    static int noPayloadTimeout();
    static void setNoPayloadTimeout(int ms);

    bool isSync() const override;
    void run() override;
    void pause() override;
    void resume() override;
    void stop() override;

    void onDownloadProgress(const QString &file, qint64 done, qint64 total) override;
    void onDownloadFinished(const QString &file, const DownloadResult &result) override;
    void onDownloadError(const QString &file, QNetworkReply::NetworkError error, const QString &errorText,
                         bool diskFull) override;

    // Whether the step has gone over to its HTTP fallback.
    bool usesFallback() const { return m_stage >= Stage::Removing; }

private slots:
    void _onTimer();

private:
    enum class Stage { Queued, TorrentFile, Torrent, Removing, Fallback, Done };
    enum class Ended { No, Finished, Failed };

    void _onTorrentFileDownloadFinished();
    void _onAltLinkFileDownloadFinished();
    void _onAltLinkFileDownloadError(QNetworkReply::NetworkError error, const QString &errorText, bool diskFull);
    void _startLoadFromAltLink();
    // What its HTTP transfers may take from earlier ones.
    DownloadReuse _reuse() const;
    void _beginFallbackDownload();
    void _observe(const QString &file);
    // The files of the added torrent in its save folder.
    QStringList _dataFiles() const;
    // `errorType` empty: the step's class name (the fall-back's unreachable server and a full disk
    // give their own types).
    void _fail(const QString &message, const QString &event, const QString &errorType = QString());
    void _succeed();
    // Tells the Transactor how the torrent transfer stands.
    void _tellTransfer(TransferState state);

    QPointer<DownloadsPool> m_pool;
    QString m_torrentFileAttribute;
    QString m_torrentFile;     // confined; empty when refused
    QString m_saveFolder;
    QString m_torrentLink;
    QString m_fallbackUrl;
    QString m_fallbackTargetAttribute;
    QString m_fallbackTarget;  // confined; empty when refused
    QString m_fallbackRefused;
    QStringList m_dataFiles; // of the torrent, once added
    qint64 m_dataSize = 0;
    int m_timeoutMs;
    int m_ticks = 0;
    TransferState m_transferState = TransferState::Idle;
    int m_removalTicks = 0;
    bool m_finished = false;
    Stage m_stage = Stage::Queued;
    QString m_observed;
    Ended m_endedWhilePaused = Ended::No;
    QNetworkReply::NetworkError m_pausedError = QNetworkReply::NoError;
    QString m_pausedErrorText;
    bool m_pausedDiskFull = false;
    std::unique_ptr<libtorrent::torrent_handle> m_handle;
};

} // namespace Vantel
