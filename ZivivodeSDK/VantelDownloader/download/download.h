#pragma once

#include "vanteldownloader_export.h"

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QFile;
class QTimer;

namespace Vantel {

class BlockWriter;
class HttpGet;

// One HTTP transfer into a target file, resumable across attempts, stops and program restarts.
//
// The data goes to "<file>_download" and, block by block, a CRC-32 chain into
// "<file>_download.cs" (little-endian: int32 block size, int64 total size, then one uint32 chain
// value per complete block, each the CRC-32 of the data from byte 0 to the end of its block).
// A new attempt verifies the blocks on disk against the chain (once per Download) and asks only
// for the rest with a byte range. The finished file replaces the target atomically.
//
// Only a 200 reply (or a 206 starting at the resume offset, for the stored total) is written;
// a 200 to a range request starts over from byte 0. Every attempt has a time-out without data;
// after the configured number of attempts in a row that wrote no block the download fails and
// its partial files are removed. A failed write (full disk) fails it at once, keeping the verified
// blocks. Lives on the engine thread; the transfer goes through that thread's libcurl multi handle
// (HttpGet), from the receive buffer into the block being filled; full blocks are written with
// their chain values on a writer thread (BlockWriter) while the next ones arrive.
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
    bool isPaused() const { return m_paused; }

    // The URL as it may be logged: without user information, query and fragment.
    static QString urlForLog(const QString &url);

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

private:
    void _verifyOnDisk();
    void _truncateToVerified();
    void _settle();
    void _queueBlock();
    void _onMetaData();
    void _onData(const char *data, qint64 size);
    void _onBufferFreed();
    void _onWriteFailed();
    void _onReceived();
    void _onReplyFinished();
    void _onNetworkTimeout();
    void _onSpeedTimeout();
    void _reject(QNetworkReply::NetworkError error, const QString &why);
    void _endAttempt();
    void _complete();
    void _failLocally(const QString &text);
    void _closeFiles();
    qint64 _offset() const { return m_blocksDone * qint64(m_blockSize); }

    QString m_file;
    QString m_url;
    QFile *m_data = nullptr;
    QFile *m_checkSum = nullptr;
    QPointer<HttpGet> m_reply;
    QTimer *m_networkTimer = nullptr;
    QTimer *m_speedTimer = nullptr;

    std::unique_ptr<BlockWriter> m_writer;
    bool m_writerReady = false;     // the writer knows the files and where the chain goes on
    int m_blockSize = kDefaultBlockSize;
    qint64 m_blocksDone = 0;        // complete blocks: on disk, or handed to the writer
    qint64 m_totalSize = -1;
    quint32 m_checksum = 0;         // chain value after m_blocksDone blocks, once the writer is settled
    char *m_block = nullptr;        // the block being received (a writer buffer)
    int m_filled = 0;               // bytes of m_block received so far
    bool m_held = false;            // the transfer waits for a free block buffer
    int m_attempts = 0;
    bool m_firstWrite = false;
    qint64 m_speedCounter = 0;

    bool m_verified = false;        // the disk was checked against the chain in this object
    bool m_rejected = false;        // the current reply is refused; the timer ends the attempt
    bool m_ended = false;           // finished, failed or aborted
    bool m_paused = false;
    QNetworkReply::NetworkError m_lastError = QNetworkReply::NoError;
    QString m_errorString;
};

} // namespace Vantel
