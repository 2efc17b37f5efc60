/*
 * Runs queued downloads a few at a time and passes on what they report. addDownload() enters a
 * download in m_active and in m_queue; _startNext() moves it from the queue to _start(), which
 * connects its signals and runs it, and _end() gives the slot back. When a running download
 * finishes or fails, its handler calls _startNext() again, which keeps the queue moving.
 */
#include "download/downloadspool.h"

#include "download/download.h"
#include "download/downloadobserver.h"

#include <QLoggingCategory>
#include <QMutexLocker>

namespace Vantel {

Q_LOGGING_CATEGORY(lcDownloadsPool, "DownloadsPool")

DownloadsPool::DownloadsPool(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<QNetworkReply::NetworkError>();
}

DownloadsPool::~DownloadsPool()
{
    // Started downloads are children of the pool (see _start()) and are deleted by QObject;
    // waiting ones have no parent and must be released here.
    QMutexLocker locker(&m_mutex);
    for (Download *download : m_queue) {
        download->disconnect(this);
        download->deleteLater();
    }
    m_queue.clear();
}

void DownloadsPool::addDownload(const QString &file, const QString &url, const DownloadReuse &reuse)
{
    // m_active holds waiting downloads as well as running ones, so this one lookup finds both
    // kinds of duplicate.
    if (m_active.contains(file)) {
        qCDebug(lcDownloadsPool) << "Already loading" << file;
        return;
    }
    auto *download = new Download;
    download->setFile(file);
    download->setUrl(url);
    download->setReuse(reuse);
    m_active.insert(file, download);
    {
        QMutexLocker locker(&m_mutex);
        m_queue.push_back(download);
    }
    _startNext();
    _updateTransferState();
}

void DownloadsPool::setObserver(const QString &file, DownloadObserver *observer)
{
    if (observer)
        m_observers.insert(file, observer);
    else
        m_observers.remove(file);
}

DownloadObserver *DownloadsPool::_observer(const QString &file) const
{
    return m_observers.value(file, nullptr);
}

void DownloadsPool::abortAll()
{
    {
        QMutexLocker locker(&m_mutex);
        for (Download *download : m_queue)
            download->deleteLater();
        m_queue.clear();
    }
    // The map is emptied and each download disconnected before abort(), so nothing it emits gets
    // back to the pool. _end() isn't reached this way, which is why m_running is reset by hand
    // below.
    const auto downloads = m_active.values();
    m_active.clear();
    for (Download *download : downloads) {
        download->disconnect(this);
        download->abort();
        download->deleteLater();
    }
    m_running = 0;
    m_paused = false;
    _updateTransferState();
}

void DownloadsPool::pause()
{
    if (m_paused)
        return;
    m_paused = true;
    for (Download *download : qAsConst(m_active))
        download->pause();
    _updateTransferState();
}

void DownloadsPool::resume()
{
    if (!m_paused)
        return;
    m_paused = false;
    // A copy is walked, because a download that reports its end from inside resume() is taken out
    // of m_active by _end().
    const auto downloads = m_active.values();
    for (Download *download : downloads)
        download->resume();
    _startNext();
    _updateTransferState();
}

int DownloadsPool::runningCount() const { return m_running; }

int DownloadsPool::waitingCount() const
{
    QMutexLocker locker(&m_mutex);
    return int(m_queue.size());
}

bool DownloadsPool::contains(const QString &file) const
{
    return m_active.contains(file);
}

void DownloadsPool::_startNext()
{
    while (!m_paused && m_running < kMaxRunning) {
        Download *download = nullptr;
        {
            // The lock covers the queue access alone. _start() can call an observer, which may
            // call addDownload() and take the same non-recursive mutex again.
            QMutexLocker locker(&m_mutex);
            if (m_queue.empty())
                return;
            download = m_queue.front();
            m_queue.pop_front();
        }
        _start(download);
    }
}

void DownloadsPool::_start(Download *download)
{
    ++m_running;
    download->setParent(this);
    const QString file = download->file();
    const QString url = download->url();
    connect(download, &Download::progress, this, [this, file](qint64 done, qint64 total) {
        if (DownloadObserver *observer = _observer(file))
            observer->onDownloadProgress(file, done, total);
        emit downloadProgress(file, done, total, QNetworkReply::NoError);
    });
    connect(download, &Download::downloadFinished, this, [this, download, file] {
        const DownloadResult result = download->result();
        // Ending comes before the reports: the slot is free and the file has left m_active, so an
        // observer may add the same file again at once.
        _end(download);
        if (DownloadObserver *observer = _observer(file))
            observer->onDownloadFinished(file, result);
        emit replyFinished(file);
        _startNext();
        _updateTransferState();
    });
    connect(download, &Download::downloadError, this, [this, download, file](QNetworkReply::NetworkError error) {
        const QString text = download->errorString();
        const bool diskFull = download->failedForSpace();
        _end(download);
        if (DownloadObserver *observer = _observer(file))
            observer->onDownloadError(file, error, text, diskFull);
        emit replyError(file, error);
        _startNext();
        _updateTransferState();
    });
    connect(download, &Download::downloadSpeed, this, [this, url](double value) { emit speed(url, value); });
    connect(download, &Download::transferStateChanged, this, &DownloadsPool::_updateTransferState);
    // A failed start frees its slot and needs no _startNext(), as the caller's loop goes on: with
    // four running, a failure brings the count from five back to four and the next waiting
    // download is taken.
    if (!download->run()) {
        const QString text = download->errorString();
        _end(download);
        if (DownloadObserver *observer = _observer(file))
            observer->onDownloadError(file, QNetworkReply::UnknownServerError, text, false);
        emit replyError(file, QNetworkReply::UnknownServerError);
    }
}

void DownloadsPool::_updateTransferState()
{
    TransferState state = TransferState::Idle;
    if (!m_paused) {
        for (const Download *download : qAsConst(m_active))
            state = combined(state, download->transferState());
    }
    if (state == m_transferState)
        return;
    m_transferState = state;
    emit transferStateChanged(state);
}

void DownloadsPool::_end(Download *download)
{
    download->disconnect(this);
    download->deleteLater();
    // Compares the pointer too, so that an entry that belongs to another download of the same file
    // stays.
    if (m_active.value(download->file()) == download)
        m_active.remove(download->file());
    --m_running;
}

} // namespace Vantel
