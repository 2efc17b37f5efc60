#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVector>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace Vantel {

// Writes the blocks of one download and their CRC-32 chain to its data and control-sum files on a
// writer thread, in the order they were handed over, while the engine thread receives the next
// ones. Each block goes to its own place in the data file, then its chain value (the CRC-32 of the
// file up to the block's end) to the control-sum file; block 0 brings the header (block size, total
// size). So the chain never names data that is not in the file. The first failed write stops the
// writer: the blocks queued after it are dropped, and blocksDone() stays at the last whole block.
//
// The engine thread takes block buffers from a small set (takeBuffer), fills one and queues it;
// when too few are free it waits for `bufferFreed`, called on the engine thread through the given
// context object, as is `failed`.
class BlockWriter
{
public:
    BlockWriter(QObject *context, std::function<void()> bufferFreed, std::function<void()> failed);
    // Waits for the writer's work.
    ~BlockWriter();

    // Where the chain goes on: `blocksDone` blocks of `blockSize` with chain value `checksum`, in
    // files of `totalSize` bytes; `buffers` block buffers. Only while idle (after drain()).
    void reset(int dataFd, int checkSumFd, int blockSize, int buffers, qint64 totalSize, qint64 blocksDone,
               quint32 checksum);
    // The total size written into the header with block 0.
    void setTotalSize(qint64 totalSize);
    // Whether `count` buffers are free; when not, `bufferFreed` comes once they are.
    bool hasFree(int count);
    int bufferCount() const;
    // A free buffer of one block (after hasFree()).
    char *takeBuffer();
    // Hands over the next block: `size` bytes of a buffer from takeBuffer().
    void queue(char *buffer, int size);
    // Gives back a buffer that is not queued.
    void giveBack(char *buffer);
    // Waits until every queued block is written or dropped.
    void drain();

    // Valid after drain().
    qint64 blocksDone() const;
    quint32 checksum() const;
    bool hasFailed() const;
    // Which write failed ("132" data, "138" block size, "140" total size, "146" chain value) and why.
    QString failure() const;

private:
    struct Job
    {
        char *buffer;
        int size;
        qint64 index;
    };

    void run();
    bool write(const Job &job, quint32 *value, QString *why);

    QObject *m_context; // outlives the writer's work (the owner drains it first)
    std::function<void()> m_onBufferFreed;
    std::function<void()> m_onFailed;

    mutable std::mutex m_mutex;
    std::condition_variable m_idle;
    std::deque<Job> m_jobs;
    QVector<char *> m_free;
    QVector<QByteArray> m_buffers;
    bool m_running = false;         // a writer task is at work
    int m_wanted = 0;               // free buffers the engine waits for
    int m_dataFd = -1;
    int m_checkSumFd = -1;
    int m_blockSize = 0;
    qint64 m_totalSize = 0;
    qint64 m_nextIndex = 0;         // index of the next queued block
    qint64 m_blocksDone = 0;
    quint32 m_checksum = 0;
    bool m_failed = false;
    QString m_failure;
};

} // namespace Vantel
