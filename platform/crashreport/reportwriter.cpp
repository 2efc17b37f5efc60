/*
 * Writes text and numbers to a file through a fixed buffer, and offers static helpers that join
 * strings and copy the end of a file. The text and number methods all end in put, which flushes
 * through writeAll when the buffer is full. Everything works on fixed buffers and plain system
 * calls without the heap, which lets a signal handler use it.
 */
#include "reportwriter.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace CrashReport {

namespace {

// One crash is reported at a time (the sender serialises reports), so one copy buffer serves all.
char g_copyBuffer[64 * 1024];

// Digits of `value` in `base`, most significant first, into `out` (at least 21 characters).
std::size_t formatNumber(unsigned long long value, unsigned base, char *out)
{
    char reversed[24];
    std::size_t n = 0;
    // Runs at least once, so 0 gives "0". In base 16, 26 yields first 'a' (26 % 16 = 10), then
    // '1', and the copy below turns them into "1a". A 64-bit value has at most 20 decimal digits.
    do {
        const unsigned digit = static_cast<unsigned>(value % base);
        reversed[n++] = static_cast<char>(digit < 10 ? '0' + digit : 'a' + digit - 10);
        value /= base;
    } while (value != 0 && n < sizeof reversed);
    for (std::size_t i = 0; i < n; ++i)
        out[i] = reversed[n - 1 - i];
    out[n] = '\0';
    return n;
}

} // namespace

ReportWriter::~ReportWriter()
{
    close();
}

bool ReportWriter::open(const char *path)
{
    close();
    do {
        m_fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    } while (m_fd < 0 && errno == EINTR);
    // Drops text that was put while no file was open, which close leaves in the buffer.
    m_used = 0;
    return m_fd >= 0;
}

void ReportWriter::close()
{
    if (m_fd < 0)
        return;
    flush();
    ::close(m_fd);
    m_fd = -1;
}

ReportWriter &ReportWriter::text(const char *s)
{
    if (s)
        put(s, std::strlen(s));
    return *this;
}

ReportWriter &ReportWriter::number(unsigned long long value)
{
    char digits[24];
    put(digits, formatNumber(value, 10, digits));
    return *this;
}

ReportWriter &ReportWriter::signedNumber(long long value)
{
    if (value < 0) {
        put("-", 1);
        // Negating as unsigned also works for the smallest long long, whose positive value does
        // not fit the signed type.
        return number(0ULL - static_cast<unsigned long long>(value));
    }
    return number(static_cast<unsigned long long>(value));
}

ReportWriter &ReportWriter::hex(unsigned long long value)
{
    char digits[24];
    put("0x", 2);
    put(digits, formatNumber(value, 16, digits));
    return *this;
}

void ReportWriter::flush()
{
    if (m_fd >= 0 && m_used > 0)
        writeAll(m_fd, m_buffer, m_used);
    // Emptied even when the write failed or no file is open: put relies on flush to make room, and
    // its loop would otherwise not end.
    m_used = 0;
}

void ReportWriter::put(const char *data, std::size_t size)
{
    while (size > 0) {
        if (m_used == sizeof m_buffer)
            flush();
        const std::size_t room = sizeof m_buffer - m_used;
        const std::size_t chunk = size < room ? size : room;
        std::memcpy(m_buffer + m_used, data, chunk);
        m_used += chunk;
        data += chunk;
        size -= chunk;
    }
}

// `dst` must already be terminated, and `capacity` counts the terminator. With capacity 4, adding
// "cd" to "ab" leaves "abc" and returns false, so a cut text stays usable but is reported.
bool ReportWriter::append(char *dst, std::size_t capacity, const char *src)
{
    if (capacity == 0)
        return false;
    std::size_t used = std::strlen(dst);
    while (*src) {
        if (used + 1 >= capacity) {
            dst[used] = '\0';
            return false;
        }
        dst[used++] = *src++;
    }
    dst[used] = '\0';
    return true;
}

bool ReportWriter::appendNumber(char *dst, std::size_t capacity, unsigned long long value)
{
    char digits[24];
    formatNumber(value, 10, digits);
    return append(dst, capacity, digits);
}

bool ReportWriter::writeAll(int fd, const char *data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // write may take only part of the data; the loop goes on with the rest.
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool ReportWriter::copyFileTail(const char *source, const char *target, unsigned long long maxBytes)
{
    int out;
    do {
        out = ::open(target, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    } while (out < 0 && errno == EINTR);
    if (out < 0)
        return false;
    // The target already exists by now, so a source that cannot be opened leaves an empty file.
    const bool ok = copyFileTailTo(source, out, maxBytes);
    ::close(out);
    return ok;
}

bool ReportWriter::copyFileTailTo(const char *source, int target, unsigned long long maxBytes)
{
    int in;
    do {
        in = ::open(source, O_RDONLY | O_CLOEXEC);
    } while (in < 0 && errno == EINTR);
    if (in < 0)
        return false;

    // Files under /proc report a size of 0: those are read from the start.
    struct stat info {};
    // A 40 MiB file with a limit of 32 MiB is read from 8 MiB on.
    if (::fstat(in, &info) == 0 && info.st_size > 0 && static_cast<unsigned long long>(info.st_size) > maxBytes)
        ::lseek(in, static_cast<off_t>(info.st_size - static_cast<off_t>(maxBytes)), SEEK_SET);

    bool ok = true;
    unsigned long long copied = 0;
    while (copied < maxBytes) {
        const ssize_t got = ::read(in, g_copyBuffer, sizeof g_copyBuffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
            break;
        }
        if (got == 0)
            break;
        std::size_t chunk = static_cast<std::size_t>(got);
        // The limit also holds for files that grow or report no size. With a limit of 100000, a
        // first full read of 65536 bytes leaves 34464 for the second, and the rest of that read is
        // dropped.
        if (copied + chunk > maxBytes)
            chunk = static_cast<std::size_t>(maxBytes - copied);
        if (!writeAll(target, g_copyBuffer, chunk)) {
            ok = false;
            break;
        }
        copied += chunk;
    }
    ::close(in);
    return ok;
}

} // namespace CrashReport
