#include "logsink.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace VantelSDK {

namespace {

// The last second each thread formatted; lines come in bursts, so localtime_r runs about once a
// second per thread. Plain data: safe to use while the thread's destructors run.
struct StampCache
{
    qint64 seconds = LLONG_MIN;
    int day = 0;
    char text[LogSink::kStampLength] = {};
};
thread_local StampCache t_stamp;

void put2(char *out, int value)
{
    out[0] = char('0' + value / 10 % 10);
    out[1] = char('0' + value % 10);
}

const StampCache &stampFor(qint64 seconds)
{
    StampCache &cache = t_stamp;
    if (cache.seconds == seconds)
        return cache;
    const time_t t = time_t(seconds);
    struct tm local {};
    if (!localtime_r(&t, &local))
        std::memset(&local, 0, sizeof local);
    const int year = local.tm_year + 1900;
    char *out = cache.text;
    put2(out, year / 100);
    put2(out + 2, year % 100);
    out[4] = '-';
    put2(out + 5, local.tm_mon + 1);
    out[7] = '-';
    put2(out + 8, local.tm_mday);
    out[10] = 'T';
    put2(out + 11, local.tm_hour);
    out[13] = ':';
    put2(out + 14, local.tm_min);
    out[16] = ':';
    put2(out + 17, local.tm_sec);
    cache.day = year * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
    cache.seconds = seconds;
    return cache;
}

QString dailyNameOf(const StampCache &stamp)
{
    // "yyyy-MM-dd..." -> "dd.MM.yy.txt"
    const char *s = stamp.text;
    const char name[] = {s[8], s[9], '.', s[5], s[6], '.', s[2], s[3], '.', 't', 'x', 't'};
    return QString::fromLatin1(name, int(sizeof name));
}

} // namespace

qint64 LogSink::systemClock()
{
    struct timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    return qint64(now.tv_sec);
}

void LogSink::formatStamp(qint64 secsSinceEpoch, char *out)
{
    std::memcpy(out, stampFor(secsSinceEpoch).text, kStampLength);
}

QString LogSink::dailyFileName(qint64 secsSinceEpoch)
{
    return dailyNameOf(stampFor(secsSinceEpoch));
}

LogSink::LogSink(const QString &folder, const QString &fileName, Mode mode, Clock clock)
    : m_folder(folder)
    , m_fileName(fileName)
    , m_mode(mode)
    , m_clock(clock)
{
    if (m_mode == Mode::Daily) {
        const StampCache &stamp = stampFor(m_clock());
        m_day = stamp.day;
        m_fileName = dailyNameOf(stamp);
    }
    QDir().mkpath(m_folder);
    const int fd = openFile(m_fileName);
    m_fd = fd;
    m_failed = fd < 0;
    if (fd < 0)
        return;
    noteWriteKind(fd);
    struct stat info {};
    if (::fstat(fd, &info) == 0)
        m_size = info.st_size;
    if (m_mode == Mode::Truncate) {
        // The lock lives as long as the descriptor. A running launcher holds it, so a second start
        // (a deep link, a hand-over) appends instead of cutting the running one's file.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) {
            // Should emptying fail, the file is still appended to.
            if (::ftruncate(fd, 0) == 0)
                m_size = 0;
        } else {
            m_shared = true;
        }
    }
}

LogSink::LogSink(int fd, Clock clock)
    : m_mode(Mode::Append)
    , m_clock(clock)
    , m_fd(fd)
    , m_ownsFd(false)
{
    if (fd < 0)
        m_failed = true;
    else
        noteWriteKind(fd);
}

LogSink::~LogSink()
{
    const int fd = m_fd.load();
    if (m_ownsFd && fd >= 0)
        ::close(fd);
}

int LogSink::openFile(const QString &fileName)
{
    const QByteArray path = QFile::encodeName(QDir(m_folder).filePath(fileName));
    return ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
}

void LogSink::noteWriteKind(int fd)
{
    // The kernel writes to a file, a terminal or /dev/null whole, and to a pipe up to PIPE_BUF
    // bytes; a socket or anything else may split a write between concurrent writers.
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        m_lockedWrites = true;
    else if (S_ISFIFO(info.st_mode))
        m_wholeWriteLimit = PIPE_BUF;
    else if (!S_ISREG(info.st_mode) && !S_ISCHR(info.st_mode))
        m_lockedWrites = true;
}

bool LogSink::isOpen() const
{
    return !m_failed.load(std::memory_order_relaxed);
}

QString LogSink::fileName() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_fileName;
}

bool LogSink::writeAll(int fd, const char *data, std::size_t length)
{
    while (length > 0) {
        const ssize_t written = ::write(fd, data, length);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            // A closed pipe or descriptor will not come back; anything else (a full disk) may.
            if (!m_ownsFd && errno != EAGAIN)
                m_failed = true;
            return false;
        }
        data += written;
        length -= std::size_t(written);
    }
    return true;
}

void LogSink::writeLine(int fd, const char *data, std::size_t length)
{
    if (m_lockedWrites || (m_wholeWriteLimit && length > m_wholeWriteLimit)) {
        std::lock_guard<std::mutex> lock(m_writeMutex);
        writeAll(fd, data, length);
    } else {
        writeAll(fd, data, length);
    }
}

void LogSink::write(char *line, std::size_t length)
{
    if (m_failed.load(std::memory_order_relaxed) && m_mode != Mode::Daily)
        return;
    const StampCache &stamp = stampFor(m_clock());
    const int fd = m_fd.load(std::memory_order_acquire);
    if (fd >= 0) {
        std::memcpy(line, stamp.text, kStampLength);
        writeLine(fd, line, length);
        noteWritten(length);
    }
    // A new day: this line went to the previous day's file, the next ones go to the new file.
    if (m_mode == Mode::Daily && stamp.day != m_day.load(std::memory_order_relaxed))
        changeDay(stamp.day, dailyNameOf(stamp));
}

void LogSink::changeDay(int day, const QString &fileName)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_day.load() == day)
        return;
    m_day = day;
    QDir().mkpath(m_folder);
    const int opened = openFile(fileName);
    if (opened < 0) {
        // The lines go on to the file at hand rather than nowhere; the next day change tries again.
        const QByteArray note = "Cannot open the log file " + QFile::encodeName(QDir(m_folder).filePath(fileName)) + '\n';
        [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, note.constData(), std::size_t(note.size()));
        return;
    }
    const int current = m_fd.load();
    if (current < 0) {
        m_fd.store(opened, std::memory_order_release);
    } else {
        // The same descriptor number now reaches the new file; a write under way finishes in
        // either file.
        ::dup2(opened, current);
        ::close(opened);
    }
    m_fileName = fileName;
    m_failed = false;
    struct stat info {};
    m_size = ::fstat(m_fd.load(), &info) == 0 ? qint64(info.st_size) : 0;
}

void LogSink::writeRaw(const char *data, std::size_t length)
{
    if (m_failed.load(std::memory_order_relaxed))
        return;
    const int fd = m_fd.load(std::memory_order_acquire);
    if (fd >= 0) {
        writeLine(fd, data, length);
        noteWritten(length);
    }
}

void LogSink::setMaxFileSize(qint64 maxBytes, std::function<void()> rotated)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_rotated = std::move(rotated);
    }
    m_maxSize = std::max<qint64>(maxBytes, 0);
    noteWritten(0);
}

QString LogSink::previousPartName(const QString &fileName)
{
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0)
        return fileName + QStringLiteral(".1");
    return fileName.left(dot) + QStringLiteral(".1") + fileName.mid(dot);
}

void LogSink::noteWritten(std::size_t length)
{
    const qint64 max = m_maxSize.load(std::memory_order_relaxed);
    if (max > 0 && m_size.fetch_add(qint64(length), std::memory_order_relaxed) + qint64(length) >= max)
        rotate();
}

void LogSink::rotate()
{
    std::function<void()> rotated;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const int current = m_fd.load();
        const qint64 max = m_maxSize.load();
        struct stat info {};
        if (!m_ownsFd || m_shared || current < 0 || max <= 0 || ::fstat(current, &info) != 0)
            return;
        if (info.st_size < max) {
            m_size = info.st_size; // another writer rotated it first
            return;
        }
        const QDir folder(m_folder);
        const QByteArray path = QFile::encodeName(folder.filePath(m_fileName));
        const QByteArray previous = QFile::encodeName(folder.filePath(previousPartName(m_fileName)));
        const int opened = ::rename(path.constData(), previous.constData()) == 0 ? openFile(m_fileName) : -1;
        if (opened < 0) {
            // The bound holds all the same: the file starts again, its lines are lost.
            if (::ftruncate(current, 0) == 0)
                m_size = 0;
            return;
        }
        if (m_mode == Mode::Truncate)
            ::flock(opened, LOCK_EX | LOCK_NB);
        // As on a day change, a write under way finishes in either file.
        ::dup2(opened, current);
        ::close(opened);
        m_size = 0;
        rotated = m_rotated;
    }
    if (rotated)
        rotated();
}

} // namespace VantelSDK
