#include "logmanager.h"

#include "config/deploymentsettings.h"
#include "logging/logscollector.h"
#include "logging/logsink.h"
#include "logging/redaction.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QStandardPaths>

#include <csignal>
#include <cstring>
#include <memory>

#include <unistd.h>

namespace VantelSDK {

Q_LOGGING_CATEGORY(lcLogManager, "LogManager")

namespace {

const int kMaxLogAgeDays = 14;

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

// Cheap test run before the regular expressions of redactSecrets: true whenever the text holds
// any word that one of them keys on (letter case ignored, as they do). Most lines hold none.
bool mayHoldSecret(const QString &text)
{
    static const char *const words[] = {"bearer", "basic", "eyj", "token", "jwt", "pass", "ticket", "secret",
                                        "api_key", "apikey", "otp", "code_verifier", "sentry", "authorization",
                                        "cookie", "key"};
    const QChar *chars = text.constData();
    const int size = text.size();
    for (int i = 0; i < size; ++i) {
        ushort c = chars[i].unicode();
        if (c >= 0x80) {
            // Caseless matching folds the long s and the Kelvin sign onto "s" and "k".
            if (c == 0x017F || c == 0x212A)
                return true;
            continue;
        }
        if (c >= 'A' && c <= 'Z')
            c += 'a' - 'A';
        if (c < 'a' || c > 'z' || !std::strchr("abcejkopst", char(c)))
            continue;
        for (const char *word : words) {
            if (word[0] != c)
                continue;
            int k = 1;
            for (; word[k] && i + k < size; ++k) {
                ushort d = chars[i + k].unicode();
                if (d >= 'A' && d <= 'Z')
                    d += 'a' - 'A';
                if (d != ushort(word[k]))
                    break;
            }
            if (!word[k])
                return true;
        }
    }
    return false;
}

// One formatted line: a placeholder for the time stamp, then "\tLEVEL\tcategory\tmessage\n" in
// UTF-8. Short lines live in a per-thread buffer; only long ones allocate.
class Line
{
public:
    Line(const char *level, const char *category, const QString &message)
    {
        const std::size_t levelLength = std::strlen(level);
        const std::size_t categoryLength = std::strlen(category);
        const std::size_t capacity = LogSink::kStampLength + 3 + levelLength + categoryLength
            + std::size_t(message.size()) * 3 + 1;
        if (capacity <= sizeof t_buffer) {
            m_data = t_buffer;
        } else {
            m_heap.reset(new char[capacity]);
            m_data = m_heap.get();
        }
        char *out = m_data + LogSink::kStampLength;
        *out++ = '\t';
        std::memcpy(out, level, levelLength);
        out += levelLength;
        *out++ = '\t';
        std::memcpy(out, category, categoryLength);
        out += categoryLength;
        *out++ = '\t';
        out = encodeUtf8(message, out);
        *out++ = '\n';
        m_size = std::size_t(out - m_data);
    }

    char *data() { return m_data; }
    std::size_t size() const { return m_size; }

private:
    static char *encodeUtf8(const QString &text, char *out)
    {
        const QChar *chars = text.constData();
        const int size = text.size();
        for (int i = 0; i < size; ++i) {
            const uint u = chars[i].unicode();
            if (u < 0x80) {
                *out++ = char(u);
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
        return out;
    }

    static thread_local char t_buffer[8192];
    char *m_data = nullptr;
    std::size_t m_size = 0;
    std::unique_ptr<char[]> m_heap;
};

thread_local char Line::t_buffer[8192];

void ignoreSigpipe()
{
    // Standard output may be a pipe whose reader has gone; a write must then fail with EPIPE, not
    // end the process. A handler someone else installed is left alone.
    struct sigaction current {};
    if (sigaction(SIGPIPE, nullptr, &current) == 0 && !(current.sa_flags & SA_SIGINFO)
        && current.sa_handler == SIG_DFL)
        std::signal(SIGPIPE, SIG_IGN);
}

// Messages logged while the manager is being made.
void writeToStandardError(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    static LogSink *const standardError = new LogSink(STDERR_FILENO);
    const char *category = context.category && *context.category ? context.category : "Empty Category";
    Line line(levelWord(type), category, mayHoldSecret(message) ? redactSecrets(message) : message);
    standardError->write(line.data(), line.size());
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

    removeOldLogs(m_folder);

    const QByteArray dashes(80, '-');
    const QByteArray separator = '\n' + dashes + '\n' + dashes + "\n\n";
    m_dailySink->writeRaw(separator.constData(), std::size_t(separator.size()));
}

LogManager::~LogManager() = default;

void LogManager::messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("Cannot create children for a parent that is in a different thread"))
        || message.contains(QLatin1String("libpng warning: iCCP: known incorrect sRGB profile")))
        return;

    const char *category = context.category && *context.category ? context.category : "Empty Category";
    if (std::strcmp(category, "ApiUsage") == 0)
        return;

    Line line(levelWord(type), category, mayHoldSecret(message) ? redactSecrets(message) : message);
    outToStream(line.data(), line.size(), *m_stdout);
    if (std::strncmp(category, "LibtorrentAlerts", 16) == 0) {
        outToStream(line.data(), line.size(), *m_torrentSink);
        return;
    }
    outToStream(line.data(), line.size(), *m_launcherSink);
    outToStream(line.data(), line.size(), *m_dailySink);
}

void LogManager::outToStream(char *line, std::size_t size, LogSink &stream)
{
    // The sink stamps the line with the time of its own write and follows the day change.
    stream.write(line, size);
}

void LogManager::collectLogs(const QString &reason)
{
    static const QRegularExpression notAllowed(QStringLiteral("[^a-zA-Z-_0-9 ]"));
    QString cleaned = reason;
    cleaned.remove(notAllowed);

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

void LogManager::removeOldLogs(const QString &folder)
{
    const QDate today = QDate::currentDate();
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.lastModified().date().daysTo(today) > kMaxLogAgeDays)
            QFile::remove(info.absoluteFilePath());
    }
}

} // namespace VantelSDK
