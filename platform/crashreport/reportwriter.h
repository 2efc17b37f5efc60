#pragma once

#include <cstddef>

namespace CrashReport {

// Writes the files of a crash report from inside a signal handler: fixed buffers, no allocation,
// no locks, only system calls that are async-signal-safe. One writer per file; the static helpers
// build texts in caller-owned fixed buffers.
class ReportWriter
{
public:
    ReportWriter() = default;
    ~ReportWriter();
    ReportWriter(const ReportWriter &) = delete;
    ReportWriter &operator=(const ReportWriter &) = delete;

    // Creates (mode 0600) or truncates `path`; false when it cannot be opened.
    bool open(const char *path);
    // Writes what is buffered and closes the file.
    void close();
    bool isOpen() const { return m_fd >= 0; }
    int fd() const { return m_fd; }

    ReportWriter &text(const char *s);
    ReportWriter &number(unsigned long long value);
    ReportWriter &signedNumber(long long value);
    ReportWriter &hex(unsigned long long value);
    // Writes the buffered text to the file.
    void flush();

    // Appends `src` to the text in `dst` (capacity `capacity`, always terminated). False, with the
    // text cut at the capacity, when it does not fit.
    static bool append(char *dst, std::size_t capacity, const char *src);
    static bool appendNumber(char *dst, std::size_t capacity, unsigned long long value);

    // Copies the last `maxBytes` of `source` (all of it when smaller) into a new file `target`.
    // False when either file cannot be opened or a write fails.
    static bool copyFileTail(const char *source, const char *target, unsigned long long maxBytes);
    // The same, written to the open file descriptor `target`.
    static bool copyFileTailTo(const char *source, int target, unsigned long long maxBytes);

    // Writes `size` bytes of `data` to the file descriptor, retrying short writes and interruptions.
    static bool writeAll(int fd, const char *data, std::size_t size);

private:
    void put(const char *data, std::size_t size);

    int m_fd = -1;
    std::size_t m_used = 0;
    char m_buffer[2048];
};

} // namespace CrashReport
