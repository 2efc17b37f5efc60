#pragma once

#include "vantelcore_export.h"

#include <QString>

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>

namespace VantelSDK {

// One destination of log lines: a file in a folder, or an inherited descriptor such as standard
// output. Every line is one write(2), so nothing sits in a user-space buffer. Writers take no lock
// where the kernel keeps each write whole (files, terminals, pipes up to PIPE_BUF bytes); for other
// descriptors, and longer lines to a pipe, the sink serialises them. A day change swaps the daily
// file under the same descriptor number (dup2), so writers never see it closed.
//
// A line handed to `write` starts with kStampLength bytes that the sink fills, under its lock, with
// the local time of the write ("yyyy-MM-ddTHH:mm:ss").
class VANTELCORE_EXPORT LogSink
{
public:
    enum class Mode {
        // Emptied when opened, unless another process holds the file (see below); then appended to.
        Truncate,
        // Appended to.
        Append,
        // Appended to; the file name is the local date "dd.MM.yy.txt" and follows the date: after a
        // write on a later day than the current file's, the sink reopens under the new date's name.
        Daily,
    };

    // Seconds since 1970-01-01 UTC.
    using Clock = qint64 (*)();
    static qint64 systemClock();

    static constexpr int kStampLength = 19;

    // A file sink. Creates the folder with its missing parents. Every file is opened for appending,
    // so that processes sharing it never overwrite each other; a Truncate sink takes an exclusive
    // advisory lock on its file for its lifetime and empties the file only when it gets that lock.
    // A second process that finds the file locked appends to the running one's file instead.
    LogSink(const QString &folder, const QString &fileName, Mode mode, Clock clock = systemClock);
    // A sink writing to a descriptor it does not own (standard output). It stops writing for good
    // once the descriptor reports a closed pipe or another hard error.
    explicit LogSink(int fd, Clock clock = systemClock);
    ~LogSink();

    LogSink(const LogSink &) = delete;
    LogSink &operator=(const LogSink &) = delete;

    // Stamps and writes one line. `line` must hold at least kStampLength bytes; its first
    // kStampLength bytes are overwritten.
    void write(char *line, std::size_t length);
    // Writes raw bytes without a stamp.
    void writeRaw(const char *data, std::size_t length);

    // Caps the file's size: once a write takes the file to `maxBytes` or beyond, the file becomes
    // its previous part (previousPartName, replacing an older one) and the sink goes on in a new,
    // empty file of its name, so that the run's latest lines are always at hand and the two parts
    // stay within about twice the cap. `rotated` then runs on the writing thread, outside the
    // sink's locks; it must not log. A sink that shares its file with another process leaves the
    // file to that process. 0: no cap (the default).
    void setMaxFileSize(qint64 maxBytes, std::function<void()> rotated = {});
    // The name of a file's previous part: ".1" before the extension ("zivivode_log.1.txt").
    static QString previousPartName(const QString &fileName);

    bool isOpen() const;
    QString folder() const { return m_folder; }
    QString fileName() const;
    // True when a Truncate sink found its file held by another process and appends to it.
    bool sharesFileWithAnotherProcess() const { return m_shared; }

    // "dd.MM.yy.txt" of the local date at `secsSinceEpoch`.
    static QString dailyFileName(qint64 secsSinceEpoch);
    // "yyyy-MM-ddTHH:mm:ss" of the local time at `secsSinceEpoch` into `out` (kStampLength bytes).
    static void formatStamp(qint64 secsSinceEpoch, char *out);

private:
    // Opens folder + file name; -1 on failure.
    int openFile(const QString &fileName);
    void noteWriteKind(int fd);
    void writeLine(int fd, const char *data, std::size_t length);
    bool writeAll(int fd, const char *data, std::size_t length);
    void changeDay(int day, const QString &fileName);
    void noteWritten(std::size_t length);
    void rotate();

    mutable std::mutex m_mutex;       // the file name, day changes, rotations and m_rotated
    std::mutex m_writeMutex;          // writes that the kernel would not keep whole
    const QString m_folder;
    QString m_fileName;
    const Mode m_mode;
    const Clock m_clock;
    std::atomic<int> m_fd{-1};
    bool m_ownsFd = true;
    bool m_shared = false;
    bool m_lockedWrites = false;      // every write takes m_writeMutex
    std::size_t m_wholeWriteLimit = 0; // longer writes take m_writeMutex (0: none)
    std::atomic<int> m_day{0};        // local date of the daily file, as yyyymmdd
    std::atomic<bool> m_failed{false};
    std::atomic<qint64> m_maxSize{0};
    std::atomic<qint64> m_size{0};    // of the current file, as far as this process knows
    std::function<void()> m_rotated;
};

} // namespace VantelSDK
