#pragma once

#include "vanteldownloader_export.h"

#include "download/httpvalidator.h"
#include "download/transferstate.h"

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>

class QFile;
class QTimer;

namespace Vantel {

class HttpGet;

// What a download may take from earlier transfers of its target.
struct DownloadReuse
{
    // The target is the complete file of this version: it is asked for only if it changed
    // (If-None-Match, else If-Modified-Since), and a 304 that names this version and no other
    // (HttpValidator::isConfirmedBy) finishes the download leaving the target as it is. An
    // attempt that fails, or a 304 that names another version, drops it: the next attempts
    // download the file as usual.
    HttpValidator kept;
    // Whether partial data that no validator ties to a version of the server's file (left by an
    // earlier version of the launcher, or sent without ETag and Last-Modified) are resumed all the
    // same, as long as the server's size is still theirs, or started over.
    bool resumeUnvalidated = true;
};

// What a finished download brought.
struct DownloadResult
{
    // The version of the target as its server named it (empty when it named none, or when partial
    // data without one were resumed).
    HttpValidator version;
    // The server confirmed the kept target (304), which was left as it is.
    bool unchanged = false;
    // The finished target's device and inode as it was put in place (-1 when unknown).
    qint64 device = -1;
    qint64 inode = -1;
};

// One HTTP transfer into a target file, resumable across attempts, stops and program restarts.
//
// The data goes to "<file>_download" and, block by block, a CRC-32 chain into
// "<file>_download.cs" (little-endian: int32 block size, int64 total size, then one uint32 chain
// value per complete block, each the CRC-32 of the data from byte 0 to the end of its block).
// The version of the file the data belong to, as the answer that began them named it, goes to
// "<file>_download.validator" (HttpValidator's JSON; none when the answer named none) before the
// first block's chain value. A new attempt verifies the blocks on disk against the chain (once
// per Download) and asks only for the rest with a byte range and, when the version is known,
// If-Range: a server whose file has changed since answers with the whole new file, which starts
// over from byte 0, as does a 206 that names another version. The finished file replaces the
// target atomically.
//
// Only a 200 reply (or a 206 starting at the resume offset, for the stored total) is written;
// a 200 to a range request starts over from byte 0. Every attempt has a time-out without data;
// after the configured number of attempts in a row that wrote no block the download fails. Its
// verified blocks stay for the next start to resume from (only files without any are removed). A
// failed write (full disk) fails it at once, keeping the verified blocks too. While it runs, the
// download tells whether data arrive (transferState()): it counts as stalled once nothing has come
// for stallNoticeDelay(), or at once when an attempt ended without its data, until data come again.
// Lives on the engine thread; the transfer goes through that thread's libcurl multi handle
// (HttpGet), and each piece goes from libcurl's receive buffer straight to its place in the data
// file, its CRC-32 taken on the way; a block's chain value follows once the block's last byte is
// written. So the data file may hold part of the next block beyond the chain (as after a killed
// run); an attempt that ends cuts it off again.
//
// The target's folder is the launcher's own: the target and its partial files are reached below
// the folder's descriptor without following a link, a link (or anything but a regular file) in the
// place of one is removed as what it is, and partial files replaced while open are opened again
// before the next attempt.
class VANTELDOWNLOADER_EXPORT Download : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString file READ file WRITE setFile NOTIFY fileChanged)
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)

public:
    static constexpr int kDefaultBlockSize = 1048576;
    static constexpr int kSpeedIntervalMs = 2000;
    static constexpr int kHeaderSize = 12;

    explicit Download(QObject *parent = nullptr);
    // Aborts a running transfer; the partial files stay for a later resume.
    ~Download() override;

    QString file() const;
    QString url() const;
    // Why the download failed locally; empty after a network failure.
    QString errorString() const;
    // The local failure was a write that found its disk full (ENOSPC, EDQUOT).
    bool failedForSpace() const { return m_failedForSpace; }
    bool isPaused() const { return m_paused; }
    // Set before run().
    void setReuse(const DownloadReuse &reuse);
    // What the download brought, once it has finished.
    DownloadResult result() const;
    // Idle before run(), while paused and once ended.
    TransferState transferState() const { return m_transferState; }

    // The URL as it may be logged: without user information, query and fragment.
    static QString urlForLog(const QString &url);
    // Whether a transfer error means that the server (or the proxy) could not be reached or
    // stopped answering, rather than that it answered with something unusable.
    static bool isUnreachable(QNetworkReply::NetworkError error);

public slots:
    void setFile(const QString &file);
    void setUrl(const QString &url);
    // Opens the partial files and starts the first attempt; false when the files cannot be
    // opened or the URL is not http(s).
    bool run();
    // Starts the next attempt.
    void retry();
    // Ends the transfer without a report; the partial files stay.
    void abort();
    // Ends the running attempt without a report, keeping the verified blocks on disk; nothing is
    // sent or timed out until resume(), which asks for the rest with a byte range. An attempt
    // ended this way does not count against the allowed attempts.
    void pause();
    void resume();

signals:
    void fileChanged(QString file);
    void urlChanged(QString url);
    void progress(qint64 done, qint64 total);
    void downloadFinished();
    void downloadError(QNetworkReply::NetworkError networkError);
    void downloadSpeed(double speed);
    void retryLoad();
    void transferStateChanged(Vantel::TransferState state);

private:
    bool _openFiles();
    bool _filesInPlace() const;
    QByteArray _entry(const char *suffix) const;
    void _verifyOnDisk();
    void _truncateToVerified();
    void _restartChain();
    bool _writePiece(const char *data, int size);
    bool _completeBlock();
    void _dropUnverified();
    void _onMetaData();
    void _onData(const char *data, qint64 size);
    void _onWriteFailed(const char *which, int error);
    void _onWriteFailed(const char *which, const QString &name, const QString &reason);
    bool _writeVersion();
    void _readVersion();
    void _removePartialFiles();
    void _startOver();
    void _completeUnchanged();
    void _onReceived();
    void _onReplyFinished();
    void _onNetworkTimeout();
    void _onSpeedTimeout();
    void _setTransferState(TransferState state);
    // The attempt gets no more data: only the network timer ends it.
    void _waitWithoutData();
    void _reject(QNetworkReply::NetworkError error, const QString &why);
    void _endAttempt();
    void _complete();
    void _failLocally(const QString &text);
    void _closeFiles();
    qint64 _offset() const { return m_blocksDone * qint64(m_blockSize); }

    QString m_file;
    QString m_url;
    int m_folderFd = -1;            // the target's folder, opened without following a link
    QFile *m_data = nullptr;
    QFile *m_checkSum = nullptr;
    QPointer<HttpGet> m_reply;
    QTimer *m_networkTimer = nullptr;
    QTimer *m_speedTimer = nullptr;
    QTimer *m_stallTimer = nullptr;
    TransferState m_transferState = TransferState::Idle;

    int m_blockSize = kDefaultBlockSize;
    qint64 m_blocksDone = 0;        // complete blocks on disk with their chain values
    qint64 m_totalSize = -1;
    quint32 m_checksum = 0;         // chain value after m_blocksDone blocks
    quint32 m_running = 0;          // CRC-32 of the file up to the last byte written
    int m_filled = 0;               // bytes of the next block written so far
    int m_attempts = 0;
    bool m_firstWrite = false;
    qint64 m_speedCounter = 0;

    DownloadReuse m_reuse;
    HttpValidator m_version;        // of the data in the partial file
    bool m_conditional = false;     // the current attempt asked for the kept target only if changed
    bool m_notModified = false;     // … and the server answered that it has not
    bool m_unchanged = false;       // finished by a 304
    qint64 m_finishedDevice = -1;   // the finished target, as it was put in place
    qint64 m_finishedInode = -1;

    bool m_verified = false;        // the disk was checked against the chain in this object
    bool m_rejected = false;        // the current reply is refused; the timer ends the attempt
    bool m_ended = false;           // finished, failed or aborted
    bool m_paused = false;
    QNetworkReply::NetworkError m_lastError = QNetworkReply::NoError;
    QString m_errorString;
    bool m_failedForSpace = false;
};

} // namespace Vantel
