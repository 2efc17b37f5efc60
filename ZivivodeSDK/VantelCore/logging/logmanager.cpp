#include "logmanager.h"

#include "config/deploymentsettings.h"
#include "logging/logscollector.h"
#include "logging/logsink.h"
#include "logging/redaction.h"
#include "logging/sourcetexts.h"
#include "os/heldfolder.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include <unistd.h>

namespace VantelSDK {

Q_LOGGING_CATEGORY(lcLogManager, "LogManager")

namespace {

const int kMaxLogAgeDays = 14;
const int kMaxReasonLength = 100;

// Set while the manager is being made on this thread: its own messages (the collector's set-up
// lines, the deployment settings' first read) then go to standard error instead of re-entering
// the construction.
thread_local bool t_constructing = false;

const char *levelWord(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return "DEBUG";
    case QtWarningMsg:
        return "WARNING";
    case QtCriticalMsg:
        return "CRITICAL";
    case QtFatalMsg:
        return "ALERT";
    case QtInfoMsg:
        return "INFO";
    }
    return "";
}

// What one pass over a message found.
enum ScanFlags : unsigned {
    MayHoldSecret = 1, // a word that one of redactSecrets' patterns keys on (letter case ignored)
    MayBeDropped = 2,  // a word of the messages that are never written
};

// Words looked for while a message is encoded, lower case, at most 8 characters each: every text
// that redactSecrets changes holds one of the first group; every dropped message one of the second.
struct Keyword
{
    const char *word;
    unsigned flag;
};
const Keyword kKeywords[] = {
    {"token", MayHoldSecret},  {"pass", MayHoldSecret},     {"ticket", MayHoldSecret},   {"secret", MayHoldSecret},
    {"key", MayHoldSecret},    {"sentry", MayHoldSecret},   {"otp", MayHoldSecret},      {"jwt", MayHoldSecret},
    {"verifier", MayHoldSecret}, {"auth", MayHoldSecret},   {"cookie", MayHoldSecret},   {"bearer", MayHoldSecret},
    {"basic", MayHoldSecret},  {"eyj", MayHoldSecret},      {"hash", MayHoldSecret},     {"code", MayHoldSecret},
    {"localhos", MayHoldSecret}, {"state", MayHoldSecret},    {"@", MayHoldSecret},
    {"children", MayBeDropped}, {"libpng", MayBeDropped},
};

// The keywords by their last letter, as (value, mask) pairs over the last eight characters seen,
// one byte per character, the newest in the lowest byte.
struct KeywordTable
{
    struct Entry
    {
        quint64 value;
        quint64 mask;
        unsigned flag;
    };
    Entry entries[32];
    quint8 first[128] = {}; // index + 1 of the first entry ending in the letter; 0 for none
    quint8 count[128] = {};

    KeywordTable()
    {
        int n = 0;
        for (int letter = 0; letter < 128; ++letter) {
            for (const Keyword &keyword : kKeywords) {
                const std::size_t length = std::strlen(keyword.word);
                if (keyword.word[length - 1] != letter)
                    continue;
                quint64 value = 0;
                for (std::size_t i = 0; i < length; ++i)
                    value = (value << 8) | quint8(keyword.word[i]);
                const quint64 mask = length >= 8 ? ~quint64(0) : (quint64(1) << (8 * length)) - 1;
                if (!count[letter])
                    first[letter] = quint8(n + 1);
                ++count[letter];
                entries[n++] = {value, mask, keyword.flag};
            }
        }
    }
};

const KeywordTable &keywordTable()
{
    static const KeywordTable table;
    return table;
}

// How a line's continuation lines begin: a message can hold line breaks, but never a line that
// reads like one of the log's own (those begin with the time stamp).
const char kContinuation[] = "\n\t| ";
constexpr std::size_t kContinuationLength = sizeof kContinuation - 1;

// One formatted line: a placeholder for the time stamp, then "\tLEVEL\tcategory\tmessage\n" in
// UTF-8, line breaks in the message marked as continuations. The message is read once, and the
// same pass notes the words that call for redaction or dropping. Short lines live in a per-thread
// buffer; only long ones allocate.
class Line
{
public:
    Line(const char *level, const char *category, const QString &message)
    {
        const std::size_t levelLength = std::strlen(level);
        const std::size_t categoryLength = std::strlen(category);
        const std::size_t capacity = LogSink::kStampLength + 3 + levelLength + categoryLength
            + std::size_t(message.size()) * kContinuationLength + 1;
        if (capacity <= sizeof t_buffer) {
            m_data = t_buffer;
            m_capacity = sizeof t_buffer;
        } else {
            m_heap.reset(new char[capacity]);
            m_data = m_heap.get();
            m_capacity = capacity;
        }
        char *out = m_data + LogSink::kStampLength;
        *out++ = '\t';
        std::memcpy(out, level, levelLength);
        out += levelLength;
        *out++ = '\t';
        std::memcpy(out, category, categoryLength);
        out += categoryLength;
        *out++ = '\t';
        m_messageStart = out;
        finish(encode(message, out));
    }

    // Writes `message` in place of the one given at construction (its redacted form).
    void replaceMessage(const QString &message)
    {
        const std::size_t prefix = std::size_t(m_messageStart - m_data);
        const std::size_t capacity = prefix + std::size_t(message.size()) * kContinuationLength + 1;
        if (capacity > m_capacity) {
            char *larger = new char[capacity];
            std::memcpy(larger, m_data, prefix);
            m_heap.reset(larger);
            m_data = larger;
            m_messageStart = larger + prefix;
            m_capacity = capacity;
        }
        finish(encode(message, m_messageStart));
    }

    char *data() { return m_data; }
    std::size_t size() const { return m_size; }
    unsigned flags() const { return m_flags; }

private:
    void finish(char *out)
    {
        *out++ = '\n';
        m_size = std::size_t(out - m_data);
    }

    char *encode(const QString &text, char *out)
    {
        const KeywordTable &table = keywordTable();
        const QChar *chars = text.constData();
        const int size = text.size();
        quint64 window = 0;
        unsigned flags = 0;
        for (int i = 0; i < size; ++i) {
            const uint u = chars[i].unicode();
            if (u < 0x80) {
                if (u == '\n' || u == '\r') {
                    if (u == '\r' && i + 1 < size && chars[i + 1] == QLatin1Char('\n'))
                        ++i;
                    std::memcpy(out, kContinuation, kContinuationLength);
                    out += kContinuationLength;
                    window = 0;
                    continue;
                }
                *out++ = char(u);
                const uint lower = (u >= 'A' && u <= 'Z') ? u + ('a' - 'A') : u;
                window = (window << 8) | lower;
                if (const uint n = table.count[lower]) {
                    const KeywordTable::Entry *entry = table.entries + table.first[lower] - 1;
                    for (uint k = 0; k < n; ++k, ++entry) {
                        if ((window & entry->mask) == entry->value)
                            flags |= entry->flag;
                    }
                }
                continue;
            }
            // Caseless matching folds the long s and the Kelvin sign onto "s" and "k"; any other
            // character ends a word.
            if (u == 0x017F || u == 0x212A) {
                window = (window << 8) | (u == 0x017F ? 's' : 'k');
                flags |= MayHoldSecret;
            } else {
                window = 0;
            }
            if (u >= 0x2066 && u <= 0x2069) {
                // Direction isolates that keep a path whole in a window's sentence: in the log they
                // only stand between the text and a search for it.
                continue;
            }
            if (u == 0x2028 || u == 0x2029 || u == 0x85) {
                std::memcpy(out, kContinuation, kContinuationLength);
                out += kContinuationLength;
            } else if (u < 0x800) {
                *out++ = char(0xC0 | (u >> 6));
                *out++ = char(0x80 | (u & 0x3F));
            } else if (QChar::isHighSurrogate(u) && i + 1 < size && chars[i + 1].isLowSurrogate()) {
                const uint ucs4 = QChar::surrogateToUcs4(ushort(u), chars[i + 1].unicode());
                ++i;
                *out++ = char(0xF0 | (ucs4 >> 18));
                *out++ = char(0x80 | ((ucs4 >> 12) & 0x3F));
                *out++ = char(0x80 | ((ucs4 >> 6) & 0x3F));
                *out++ = char(0x80 | (ucs4 & 0x3F));
            } else {
                // A lone surrogate becomes U+FFFD.
                const uint code = QChar::isSurrogate(u) ? 0xFFFD : u;
                *out++ = char(0xE0 | (code >> 12));
                *out++ = char(0x80 | ((code >> 6) & 0x3F));
                *out++ = char(0x80 | (code & 0x3F));
            }
        }
        m_flags = flags;
        return out;
    }

    static thread_local char t_buffer[8192];
    char *m_data = nullptr;
    char *m_messageStart = nullptr;
    std::size_t m_capacity = 0;
    std::size_t m_size = 0;
    unsigned m_flags = 0;
    std::unique_ptr<char[]> m_heap;
};

thread_local char Line::t_buffer[8192];

bool isDropped(const QString &message)
{
    return message.contains(QLatin1String("Cannot create children for a parent that is in a different thread"))
        || message.contains(QLatin1String("libpng warning: iCCP: known incorrect sRGB profile"));
}

const char *categoryOf(const QMessageLogContext &context)
{
    return context.category && *context.category ? context.category : "Empty Category";
}

// Formats the message; false when it is not written at all (a dropped message or category).
bool formatLine(std::optional<Line> &line, QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const char *category = categoryOf(context);
    if (std::strcmp(category, "ApiUsage") == 0)
        return false;
    // Texts shown to the user are written in their source language, whatever the user's.
    // Paths through a held folder's descriptor are written with the folder's name.
    const QString logged = HeldFolder::shown(sourceText(message));
    line.emplace(levelWord(type), category, logged);
    if ((line->flags() & MayBeDropped) && isDropped(logged))
        return false;
    if (line->flags() & MayHoldSecret) {
        const QString redacted = redactSecrets(logged);
        if (redacted != logged)
            line->replaceMessage(redacted);
    }
    return true;
}

void ignoreSigpipe()
{
    // Standard output may be a pipe whose reader has gone; a write must then fail with EPIPE, not
    // end the process. A handler someone else installed is left alone.
    struct sigaction current {};
    if (sigaction(SIGPIPE, nullptr, &current) == 0 && !(current.sa_flags & SA_SIGINFO)
        && current.sa_handler == SIG_DFL)
        std::signal(SIGPIPE, SIG_IGN);
}

LogSink &standardError()
{
    static LogSink *const sink = new LogSink(STDERR_FILENO);
    return *sink;
}

// Messages logged while the manager is being made.
void writeToStandardError(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    std::optional<Line> line;
    if (formatLine(line, type, context, message))
        standardError().write(line->data(), line->size());
}

bool isTorrentCategory(const char *category)
{
    return std::strncmp(category, "LibtorrentAlerts", 16) == 0;
}

// Lines of startupMessageHandler kept until the log manager is made. Never destroyed.
struct StartupLines
{
    std::mutex mutex;
    std::vector<std::pair<QByteArray, bool>> lines; // stamped line, of a LibtorrentAlerts category
    std::size_t bytes = 0;
    int dropped = 0;
    LogManager *manager = nullptr; // once it has written the kept lines
};

constexpr std::size_t kMaxStartupBytes = 1 << 20;

StartupLines &startupLines()
{
    static StartupLines *const lines = new StartupLines;
    return *lines;
}

} // namespace

void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (t_constructing) {
        writeToStandardError(type, context, message);
        return;
    }
    LogManager::instance(false).messageHandler(type, context, message);
}

void shadowModeMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (t_constructing) {
        writeToStandardError(type, context, message);
        return;
    }
    LogManager::instance(true).messageHandler(type, context, message);
}

void startupMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    std::optional<Line> line;
    if (!formatLine(line, type, context, message))
        return;
    standardError().write(line->data(), line->size());
    const bool torrent = isTorrentCategory(categoryOf(context));
    StartupLines &kept = startupLines();
    LogManager *manager = nullptr;
    {
        std::lock_guard<std::mutex> lock(kept.mutex);
        manager = kept.manager;
        if (!manager) {
            if (kept.bytes + line->size() <= kMaxStartupBytes) {
                kept.lines.emplace_back(QByteArray(line->data(), int(line->size())), torrent);
                kept.bytes += line->size();
            } else {
                ++kept.dropped;
            }
            return;
        }
    }
    manager->writeToFiles(line->data(), line->size(), torrent);
}

LogManager &LogManager::instance(bool shadowMode)
{
    static LogManager *const manager = [shadowMode] {
        t_constructing = true;
        auto *made = new LogManager(shadowMode);
        t_constructing = false;
        return made;
    }();
    return *manager;
}

LogManager::LogManager(bool shadowMode, QObject *parent)
    : QObject(parent)
{
    ignoreSigpipe();

    QString base = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    m_folder = base + (shadowMode ? QStringLiteral("/logs/shadowMode/") : QStringLiteral("/logs/"));

    m_stdout = std::make_unique<LogSink>(STDOUT_FILENO);
    m_launcherSink = std::make_unique<LogSink>(m_folder, QStringLiteral("zivivode_log.txt"), LogSink::Mode::Truncate);
    m_dailySink = std::make_unique<LogSink>(m_folder, QString(), LogSink::Mode::Daily);
    m_torrentSink = std::make_unique<LogSink>(m_folder, QStringLiteral("libtorrent_log.txt"), LogSink::Mode::Truncate);
    for (const LogSink *sink : {m_launcherSink.get(), m_dailySink.get(), m_torrentSink.get()}) {
        if (!sink->isOpen()) {
            const QByteArray note = "Cannot open the log file " + QFile::encodeName(m_folder + sink->fileName()) + '\n';
            [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, note.constData(), std::size_t(note.size()));
        }
    }

    m_programName = QStringLiteral("Zivivode");
    m_userName = QStringLiteral("default_user");
    m_zivivodeId = QStringLiteral("default_zivivode");

    LogsCollectorSettings settings;
    settings.logFilePath = m_folder + getCurrentDateFileName();
    settings.awsAccessKeyId = DeploymentSettings::value(QStringLiteral("log_upload_access_key_id"));
    settings.awsSecretAccessKey = DeploymentSettings::value(QStringLiteral("log_upload_secret_access_key"));
    settings.awsBucket = DeploymentSettings::value(QStringLiteral("log_upload_bucket"));
    settings.awsRegion = DeploymentSettings::value(QStringLiteral("log_upload_region"));
    settings.keyPrefix = QStringLiteral("zivivode/");
    m_collector = new LogsCollector(settings, this);

    setSizeLimits(DefaultMaxFileBytes, DefaultMaxFolderBytes);

    const QByteArray dashes(80, '-');
    const QByteArray separator = '\n' + dashes + '\n' + dashes + "\n\n";
    m_dailySink->writeRaw(separator.constData(), std::size_t(separator.size()));

    // What was logged before the files were open comes first, with the time it was logged.
    StartupLines &kept = startupLines();
    std::lock_guard<std::mutex> lock(kept.mutex);
    for (const auto &line : kept.lines) {
        const std::size_t size = std::size_t(line.first.size());
        if (line.second) {
            m_torrentSink->writeRaw(line.first.constData(), size);
        } else {
            m_launcherSink->writeRaw(line.first.constData(), size);
            m_dailySink->writeRaw(line.first.constData(), size);
        }
    }
    if (kept.dropped > 0) {
        Line note("WARNING", "LogManager",
                  QStringLiteral("%1 earlier messages were not kept (only standard error has them)").arg(kept.dropped));
        writeToFiles(note.data(), note.size(), false);
    }
    kept.lines = {};
    kept.bytes = 0;
    kept.manager = this;
}

LogManager::~LogManager() = default;

void LogManager::messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    std::optional<Line> line;
    if (!formatLine(line, type, context, message))
        return;
    // Each sink stamps the line with the time of its own write and follows the day change.
    m_stdout->write(line->data(), line->size());
    writeToFiles(line->data(), line->size(), isTorrentCategory(categoryOf(context)));
}

void LogManager::writeToFiles(char *line, std::size_t size, bool torrent)
{
    if (torrent) {
        m_torrentSink->write(line, size);
        return;
    }
    m_launcherSink->write(line, size);
    m_dailySink->write(line, size);
}

void LogManager::collectLogs(const QString &reason)
{
    static const QRegularExpression notAllowed(QStringLiteral("[^a-zA-Z-_0-9 ]"));
    QString cleaned = reason;
    cleaned.remove(notAllowed);
    // A readable name: the blanks left where characters went become one, and the name stays short.
    cleaned = cleaned.simplified().left(kMaxReasonLength).trimmed();

    QMutexLocker locker(&m_mutex);
    const QString prefix = QStringLiteral("zivivode/%1/%2/%3/").arg(cleaned, m_zivivodeId, m_userName);
    qCDebug(lcLogManager).noquote() << "Key prefix:" << prefix;
    m_collector->setKeyPrefix(prefix);
    // Today's file, not the one of the day the manager was made: a run that crossed midnight
    // uploads the log that holds the failure.
    m_collector->setLogFilePath(getCurrentLogFileName());
    m_collector->collectLog();
}

QString LogManager::getCurrentDateFileName() const
{
    return LogSink::dailyFileName(LogSink::systemClock());
}

QString LogManager::getCurrentLogFileName() const
{
    return QDir::toNativeSeparators(QFileInfo(m_folder + getCurrentDateFileName()).absoluteFilePath());
}

void LogManager::setZivivodeID(const QString &id)
{
    qCInfo(lcLogManager).noquote() << QStringLiteral("LOG MANAGER: New launcher id: ") + id;
    QMutexLocker locker(&m_mutex);
    m_zivivodeId = id;
}

void LogManager::setUsername(const QString &name)
{
    QMutexLocker locker(&m_mutex);
    m_userName = name;
}

void LogManager::setProgramName(const QString &name)
{
    QMutexLocker locker(&m_mutex);
    m_programName = name;
}

void LogManager::setSizeLimits(qint64 maxFileBytes, qint64 maxFolderBytes)
{
    m_maxFileBytes = maxFileBytes;
    m_maxFolderBytes = maxFolderBytes;
    for (LogSink *sink : {m_launcherSink.get(), m_dailySink.get(), m_torrentSink.get()})
        sink->setMaxFileSize(maxFileBytes, [this] { removeOldLogs(m_folder); });
    removeOldLogs(m_folder);
}

void LogManager::removeOldLogs(const QString &folder)
{
    if (m_removing.exchange(true))
        return; // another thread is at it
    const auto done = qScopeGuard([this] { m_removing = false; });
    const QDate today = QDate::currentDate();
    const QStringList current{m_launcherSink->fileName(), m_dailySink->fileName(), m_torrentSink->fileName()};
    struct Kept
    {
        QDateTime modified;
        qint64 size;
        QString path;
        bool current;
    };
    std::vector<Kept> kept;
    qint64 total = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QDateTime modified = info.lastModified();
        // A file being written stays however old its last line: this process's files and, under the
        // same names, those of another launcher running beside it (a file written seldom, such as
        // the BitTorrent log, may not have changed for weeks).
        const bool written = current.contains(info.fileName());
        if (!written && modified.date().daysTo(today) > kMaxLogAgeDays) {
            QFile::remove(info.absoluteFilePath());
            continue;
        }
        kept.push_back({modified, info.size(), info.absoluteFilePath(), written});
        // A file being written counts with the size it may reach before it is cut.
        total += written ? std::max(info.size(), m_maxFileBytes.load()) : info.size();
    }
    const qint64 maxBytes = m_maxFolderBytes.load();
    if (maxBytes <= 0 || total <= maxBytes)
        return;
    std::sort(kept.begin(), kept.end(), [](const Kept &a, const Kept &b) { return a.modified < b.modified; });
    for (const Kept &file : kept) {
        if (total <= maxBytes)
            break;
        if (!file.current && QFile::remove(file.path))
            total -= file.size;
    }
}

} // namespace VantelSDK
