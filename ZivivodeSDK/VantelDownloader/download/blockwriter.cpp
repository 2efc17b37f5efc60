/*
 * Passes filled block buffers from the engine thread to a pool task that writes them and carries
 * the checksum chain forward. One mutex guards the queue, the free list and the results, but it is
 * released during the writes, so queueing does not wait for the disk. A writer has at most one
 * task at a time: queue() starts it, and run() ends once the queue is empty. A failure lasts until
 * the next reset(), which needs a drain() before it.
 */
#include "download/blockwriter.h"

#include "os/vutils.h"

#include <QRunnable>
#include <QThreadPool>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace Vantel {

namespace {

// The threads that write the downloads' blocks: a few, so that writing keeps pace with the
// engine thread's receiving, each download's blocks in order on one of them at a time.
QThreadPool *writerPool()
{
    // Made on first use and never deleted, so no destructor has to wait for its threads at process
    // exit.
    static QThreadPool *pool = [] {
        auto *created = new QThreadPool;
        created->setMaxThreadCount(2);
        return created;
    }();
    return pool;
}

// A block reaches the file in writes of at most this size: the page cache takes small writes
// into pages it has at hand, while large ones make it allocate large folios, which costs more
// per byte than the copy itself.
constexpr qint64 kWriteSlice = 64 * 1024;

// Writes all of `size` bytes at `offset`; false with errno set on a failed or short write.
bool writeAt(int fd, const char *data, qint64 size, qint64 offset)
{
    // A block of 153600 bytes, for example, goes out as 65536, 65536 and 22528 bytes; a partial
    // write just moves the next start.
    for (qint64 done = 0; done < size;) {
        const ssize_t written = ::pwrite(fd, data + done, size_t(std::min(kWriteSlice, size - done)), off_t(offset + done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write of 0 bytes sets no errno, so one is given here for the failure text to be
            // built from.
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        done += written;
    }
    return true;
}

template <typename T>
bool writeLittleEndianAt(int fd, T value, qint64 offset)
{
    const T stored = qToLittleEndian(value);
    return writeAt(fd, reinterpret_cast<const char *>(&stored), sizeof stored, offset);
}

} // namespace

BlockWriter::BlockWriter(QObject *context, std::function<void()> bufferFreed, std::function<void()> failed)
    : m_context(context)
    , m_onBufferFreed(std::move(bufferFreed))
    , m_onFailed(std::move(failed))
{
}

BlockWriter::~BlockWriter()
{
    // The pool task works on this object's members, so it must have ended before they are
    // destroyed.
    drain();
}

void BlockWriter::reset(int dataFd, int checkSumFd, int blockSize, int buffers, qint64 totalSize, qint64 blocksDone,
                        quint32 checksum)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_dataFd = dataFd;
    m_checkSumFd = checkSumFd;
    // With the same size and count the buffers and the free list stay as they are; otherwise
    // pointers from an earlier takeBuffer() become invalid.
    if (blockSize != m_blockSize || buffers != m_buffers.size()) {
        m_blockSize = blockSize;
        m_buffers.clear();
        m_free.clear();
    }
    if (m_buffers.isEmpty()) {
        m_buffers.resize(buffers);
        for (QByteArray &buffer : m_buffers) {
            buffer.resize(blockSize);
            // The free list points into these arrays, so they must not be resized while their
            // pointers are in use.
            m_free.append(buffer.data());
        }
    }
    m_totalSize = totalSize;
    m_nextIndex = blocksDone;
    m_blocksDone = blocksDone;
    m_checksum = checksum;
    m_failed = false;
    m_failure.clear();
    m_wanted = 0;
}

void BlockWriter::setTotalSize(qint64 totalSize)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_totalSize = totalSize;
}

bool BlockWriter::hasFree(int count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_free.size() >= count)
        return true;
    // Noted under the same lock as the check, so a buffer that run() frees in between cannot be
    // missed.
    m_wanted = count;
    return false;
}

int BlockWriter::bufferCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_buffers.size();
}

char *BlockWriter::takeBuffer()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_free.isEmpty() ? nullptr : m_free.takeLast();
}

void BlockWriter::giveBack(char *buffer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_free.append(buffer);
}

void BlockWriter::queue(char *buffer, int size)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_jobs.push_back({buffer, size, m_nextIndex++});
    // A running task will find the new job: run() sees the queue empty and clears m_running
    // without letting go of the lock.
    if (m_running)
        return;
    m_running = true;
    writerPool()->start(QRunnable::create([this] { run(); }));
}

void BlockWriter::drain()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_running; });
}

qint64 BlockWriter::blocksDone() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_blocksDone;
}

quint32 BlockWriter::checksum() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_checksum;
}

bool BlockWriter::hasFailed() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_failed;
}

QString BlockWriter::failure() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_failure;
}

bool BlockWriter::write(const Job &job, quint32 *value, QString *why)
{
    const auto failedWrite = [why](const char *which) {
        *why = QLatin1String(which) + QLatin1Char(' ') + QString::fromLocal8Bit(std::strerror(errno));
        return false;
    };
    if (job.index == 0) {
        if (!writeLittleEndianAt(m_checkSumFd, qint32(m_blockSize), 0))
            return failedWrite("138");
        if (!writeLittleEndianAt(m_checkSumFd, qint64(m_totalSize), 4))
            return failedWrite("140");
    }
    // The offset counts full blocks: with 65536-byte blocks, block 3 starts at 196608. Only the
    // last block can be shorter without leaving a gap.
    if (!writeAt(m_dataFd, job.buffer, job.size, job.index * qint64(m_blockSize)))
        return failedWrite("132");
    *value = VantelSDK::VUtils::crc32_1byte(job.buffer, job.size, *value);
    // The header takes bytes 0 to 11 (4 for the block size, 8 for the total size), so block 3's
    // value goes to 12 + 4 * 3 = 24.
    if (!writeLittleEndianAt(m_checkSumFd, *value, 12 + 4 * job.index))
        return failedWrite("146");
    return true;
}

void BlockWriter::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_jobs.empty()) {
        const Job job = m_jobs.front();
        // After a failure the remaining jobs still pass through unwritten, so that their buffers
        // become free again and drain() can return.
        const bool skip = m_failed;
        // The chain is continued on a copy, and m_checksum takes it over only once the block and
        // its value are written.
        quint32 value = m_checksum;
        lock.unlock();
        QString why;
        const bool ok = skip || write(job, &value, &why);
        lock.lock();
        m_jobs.pop_front();
        m_free.append(job.buffer);
        bool notifyFailure = false;
        if (!skip) {
            if (ok) {
                m_blocksDone = job.index + 1;
                m_checksum = value;
            } else {
                m_failed = true;
                m_failure = why;
                notifyFailure = true;
            }
        }
        const bool notifyFree = m_wanted > 0 && m_free.size() >= m_wanted;
        if (notifyFree)
            m_wanted = 0;
        // At most one call is posted per block, and a failure goes first. Being queued, it runs in
        // the context object's thread and not under this lock.
        if (notifyFailure || notifyFree) {
            const auto call = notifyFailure ? m_onFailed : m_onBufferFreed;
            QMetaObject::invokeMethod(m_context, call, Qt::QueuedConnection);
        }
    }
    m_running = false;
    // Notified with the lock held, so a drain() in the destructor cannot return and let m_idle be
    // destroyed during this call.
    m_idle.notify_all();
}

} // namespace Vantel
