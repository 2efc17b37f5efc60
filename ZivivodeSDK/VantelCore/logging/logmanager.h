#pragma once

#include "vantelcore_export.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <cstddef>
#include <memory>

namespace VantelSDK {

class LogSink;
class LogsCollector;

// Message handlers for qInstallMessageHandler: every message of the process goes, in the common
// line format, to standard output and to the log files of `LogManager::instance`.
VANTELCORE_EXPORT void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);
// The same in shadow mode: the files are those of the "logs/shadowMode/" folder.
VANTELCORE_EXPORT void shadowModeMessageHandler(QtMsgType type, const QMessageLogContext &context,
                                                const QString &message);
// For the time before the log files can be opened (the program installs it first thing): lines go
// to standard error and are kept, so that the log manager, once made, writes them to its files
// ahead of everything else, with the time they were logged. Lines logged after the manager exists
// go to its files at once.
VANTELCORE_EXPORT void startupMessageHandler(QtMsgType type, const QMessageLogContext &context,
                                             const QString &message);

// The process-wide sink of Qt's logging. Lines look like
//   2024-03-05T14:07:09<TAB>INFO<TAB>Category<TAB>message
// and go to standard output, to "zivivode_log.txt" (emptied at start), to the day's file
// "dd.MM.yy.txt" (appended; a run starts with a separator block) and, for the categories that
// begin with "LibtorrentAlerts", to "libtorrent_log.txt" instead of the other two files. Secrets
// in messages are masked before anything is written, and each line break of a message starts a
// continuation line "<TAB>| ...", which never reads as a line of its own. Safe to call from every
// thread.
//
// The log folder is bounded by age and by size: files last changed more than 14 days ago go; a file
// being written that reaches DefaultMaxFileBytes becomes its previous part ("zivivode_log.txt"
// becomes "zivivode_log.1.txt", replacing the older part) and starts again empty; and the oldest
// files go while the folder, with the files being written counted at that size, would hold more
// than DefaultMaxFolderBytes. The files being written never go.
class VANTELCORE_EXPORT LogManager : public QObject
{
    Q_OBJECT

public:
    // The one manager, made by the first call with that call's flag; later flags are ignored. It is
    // never destroyed, so that threads that still log while the process exits find it intact.
    static LogManager &instance(bool shadowMode = false);

    void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);

    // Uploads today's log file under the key "zivivode/<reason>/<launcher id>/<user name>/<time>".
    // Only ASCII letters, digits, "-", "_" and blanks of the reason are kept, runs of blanks become
    // one and the reason is cut to 100 characters.
    void collectLogs(const QString &reason);

    // Absolute path of today's daily file.
    QString getCurrentLogFileName() const;
    // The folder of the log files, ending with "/".
    QString logFolder() const { return m_folder; }

    static constexpr qint64 DefaultMaxFileBytes = 32 << 20;
    static constexpr qint64 DefaultMaxFolderBytes = 256 << 20;
    // Bounds the files from now on and trims the folder at once.
    void setSizeLimits(qint64 maxFileBytes, qint64 maxFolderBytes);

    void setZivivodeID(const QString &id);
    void setUsername(const QString &name);
    void setProgramName(const QString &name);

    ~LogManager() override;

private:
    explicit LogManager(bool shadowMode, QObject *parent = nullptr);

    friend void startupMessageHandler(QtMsgType, const QMessageLogContext &, const QString &);

    QString getCurrentDateFileName() const;
    // The launcher's two files, or the BitTorrent file.
    void writeToFiles(char *line, std::size_t size, bool torrent);
    // Removes the files of the folder that are too old, then the oldest ones while the folder is
    // too large; the files being written stay. Logs nothing (it runs inside the message handler).
    void removeOldLogs(const QString &folder);

    QString m_folder;
    std::unique_ptr<LogSink> m_stdout;
    std::unique_ptr<LogSink> m_launcherSink;
    std::unique_ptr<LogSink> m_dailySink;
    std::unique_ptr<LogSink> m_torrentSink;
    std::atomic<qint64> m_maxFileBytes{DefaultMaxFileBytes};
    std::atomic<qint64> m_maxFolderBytes{DefaultMaxFolderBytes};
    std::atomic<bool> m_removing{false};

    mutable QMutex m_mutex; // guards the names below and serialises uploads
    QString m_programName;
    QString m_userName;
    QString m_zivivodeId;
    LogsCollector *m_collector = nullptr;
};

} // namespace VantelSDK
