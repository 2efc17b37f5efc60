#pragma once

#include "actions/action.h"
#include "download/downloadobserver.h"

#include <QPointer>

namespace Vantel {

class DownloadsPool;

// Loads one file over HTTP through the Transactor's download pool, switching once to the
// alternative URL when the first fails. The target must lie in the game, game temp or engine
// temp folder, its folder reached through no link that leads out; a link at the target itself is
// replaced by the file, never followed. A refused target fails the step before anything is
// written. Reports that arrive
// while the step is paused are kept and delivered on resume. A file of the game temp folder that an
// earlier try completed from the same address, untouched since and of the size the document gives
// (when it gives one), is taken as it is when the server confirms that it still has that version
// (a conditional request answered 304); otherwise, and always in a repair, it is downloaded again.
// A transfer that fails because its server cannot be reached (Download::isUnreachable) fails the
// step with the error type UnreachableType.
class VANTELDOWNLOADER_EXPORT DownloadAction : public Action, public DownloadObserver
{
    Q_OBJECT

public:
    // The error type of a step whose server could not be reached or stopped answering.
    static const QString UnreachableType;

    DownloadAction(Transactor *transactor, const QString &type, const QString &link, const QString &targetFile,
                   const QString &alternativeUrl);
    ~DownloadAction() override;

    // The mapped target, empty when the answer's target was refused.
    QString targetFile() const { return m_targetFile; }

    bool isSync() const override;
    void run() override;
    void pause() override;
    void resume() override;
    void stop() override;

    void onDownloadProgress(const QString &file, qint64 done, qint64 total) override;
    void onDownloadFinished(const QString &file, const DownloadResult &result) override;
    void onDownloadError(const QString &file, QNetworkReply::NetworkError error, const QString &errorText,
                         bool diskFull) override;

private slots:
    void _disconnectFromDownloadsPool();

private:
    enum class Ended { No, Finished, Failed };

    void _fail(const QString &message, const QString &event, const QString &errorType);
    void _finish(const DownloadResult &result);
    // What the transfer may take from earlier downloads of the target.
    DownloadReuse _reuse();
    void _handleError(QNetworkReply::NetworkError error, const QString &errorText, bool diskFull);

    QPointer<DownloadsPool> m_pool;
    QString m_link;
    QString m_requestedLink; // as the document gives it, before any switch to the alternative
    QString m_targetFile;
    // The target as the transfer writes it: through the folder the transaction holds.
    QString m_transferFile;
    QString m_refusedReason;
    QString m_alternativeUrl;
    bool m_finished = false;
    bool m_failed = false;
    bool m_askedKept = false; // the transfer confirms a kept target
    // A transfer that ended while the step was paused.
    Ended m_endedWhilePaused = Ended::No;
    DownloadResult m_pausedResult;
    QNetworkReply::NetworkError m_pausedError = QNetworkReply::NoError;
    QString m_pausedErrorText;
    bool m_pausedDiskFull = false;
};

} // namespace Vantel
