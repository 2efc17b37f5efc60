#pragma once

#include "vanteldownloader_export.h"

#include "download/download.h"

#include <QHash>
#include <QMutex>
#include <QNetworkReply>
#include <QObject>
#include <QString>

#include <deque>

namespace Vantel {

class DownloadObserver;

// The queue of the engine's HTTP transfers: at most five run at once, the rest wait in the order
// they were added. A target that is already running or waiting is not added a second time.
// Reports go to the observer registered for the target file and, for every listener, to the
// pool's signals. transferState() takes the running transfers together: receiving while one
// receives, stalled while none does and one is stalled (Download). Lives on the engine thread.
class VANTELDOWNLOADER_EXPORT DownloadsPool : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaxRunning = 5;

    explicit DownloadsPool(QObject *parent = nullptr);
    // Running downloads end with the pool (their partial files stay); waiting ones are dropped.
    ~DownloadsPool() override;

    // `reuse` says what the download may take from earlier transfers of `file` (Download).
    void addDownload(const QString &file, const QString &url, const DownloadReuse &reuse = DownloadReuse());
    // Reports of `file` go to `observer` (null removes it). The observer must outlive its entry.
    void setObserver(const QString &file, DownloadObserver *observer);
    // Stops every transfer without reports; partial files stay for a later resume.
    void abortAll();
    // Holds every transfer: the running ones end their attempt keeping their verified blocks, no
    // waiting one starts, and no byte comes in until resume(), which continues each from its
    // verified part.
    void pause();
    void resume();
    bool isPaused() const { return m_paused; }

    int runningCount() const;
    int waitingCount() const;
    // Whether a transfer of `file` is running or waiting.
    bool contains(const QString &file) const;
    // Idle while nothing runs or the pool is paused.
    TransferState transferState() const { return m_transferState; }

signals:
    void replyFinished(QString file);
    void replyError(QString file, QNetworkReply::NetworkError networkError);
    void downloadProgress(QString file, qint64 done, qint64 total, QNetworkReply::NetworkError error);
    void speed(QString url, double speed);
    void transferStateChanged(Vantel::TransferState state);

private:
    void _startNext();
    void _start(Download *download);
    void _end(Download *download);
    void _updateTransferState();
    DownloadObserver *_observer(const QString &file) const;

    mutable QMutex m_mutex; // guards the queue while the next download is taken off it
    std::deque<Download *> m_queue;
    QHash<QString, Download *> m_active; // running and waiting downloads by target file
    QHash<QString, DownloadObserver *> m_observers;
    qint8 m_running = 0;
    bool m_paused = false;
    TransferState m_transferState = TransferState::Idle;
};

} // namespace Vantel
