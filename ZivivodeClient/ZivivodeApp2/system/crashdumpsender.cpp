#include "system/crashdumpsender.h"

#include "system/crashreportuploader.h"

#include "config/deploymentsettings.h"
#include "crashreport/minidmpsender.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <atomic>
#include <cstring>
#include <exception>
#include <new>

#include <unistd.h>

Q_LOGGING_CATEGORY(lcCrashDumpSender, "CrashDumpSender")

namespace {

constexpr const char *kApplication = "zivivode_win";
constexpr const char *kVersion = "2.14.6";
constexpr std::size_t kGuardBytes = 20971520;
constexpr unsigned int kSenderFlags = 0x2014;
constexpr std::size_t kPathCapacity = 4096;

CrashReport::MiniDmpSender *g_sender = nullptr;
QString g_logPath;

// The log path as the callback reads it inside a signal handler: two buffers, the published one
// named by an atomic index, so that a crash while the path changes still sees a whole path.
char g_logPathBuffers[2][kPathCapacity];
std::atomic<int> g_logPathIndex{-1};

void publishLogPath(const QString &path)
{
    const QByteArray encoded = QFile::encodeName(path);
    if (encoded.size() >= static_cast<int>(kPathCapacity)) {
        qCWarning(lcCrashDumpSender) << "Log path too long for crash reports:" << path;
        g_logPathIndex.store(-1);
        return;
    }
    const int next = g_logPathIndex.load() == 0 ? 1 : 0;
    std::memcpy(g_logPathBuffers[next], encoded.constData(), static_cast<std::size_t>(encoded.size()) + 1);
    g_logPathIndex.store(encoded.isEmpty() ? -1 : next);
}

QString programFolder()
{
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

} // namespace

void initCrashdumpSender()
{
    if (g_sender)
        return;
    // The start-up has not moved into the program's folder yet: read its config.json by path.
    VantelSDK::DeploymentSettings::load(QDir(programFolder()).filePath(QStringLiteral("config.json")));
    const QByteArray database = VantelSDK::DeploymentSettings::value(QStringLiteral("crash_report_database")).toUtf8();

    auto *sender = new CrashReport::MiniDmpSender(database.constData(), kApplication, kVersion, nullptr, kSenderFlags);
    // SIGABRT and the fatal signals are the sender's own; a pure virtual call ends in terminate.
    std::set_terminate(raiseFatalError);
    std::set_new_handler(raiseFatalError);
    sender->setGuardByteBufferSize(kGuardBytes);
    g_sender = sender;
    sender->setCallback(crashDumpCallback);
}

void setCrashDumpLogFile(const QString &path)
{
    if (!g_sender)
        qCCritical(lcCrashDumpSender) << "Failed set logs path. Invoke initCrashdumpSender()";
    g_logPath = path;
    publishLogPath(path);
}

bool crashDumpCallback(unsigned int, void *, void *)
{
    if (!g_sender) {
        // Inside a signal handler: no logging framework, only a plain write.
        static const char message[] = "CrashDumpSender: Failed send logs. Invoke initCrashdumpSender()\n";
        [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, message, sizeof message - 1);
        return true;
    }
    const int index = g_logPathIndex.load();
    if (index >= 0)
        g_sender->sendAdditionalFile(g_logPathBuffers[index]);
    return true;
}

CrashReportUploader *startCrashReportUpload(QObject *parent)
{
    if (!g_sender || !*g_sender->reportFolder())
        return nullptr;
    const QString folder = QFile::decodeName(g_sender->reportFolder());
    CrashReportUploader::Identity identity;
    identity.database = QDir(folder).dirName();
    identity.application = QString::fromLatin1(kApplication);
    identity.version = QString::fromLatin1(kVersion);
    const QUrl service(VantelSDK::DeploymentSettings::value(QStringLiteral("crash_report_upload_url")));
    auto *uploader = new CrashReportUploader(folder, service, identity, parent);
    uploader->start();
    return uploader;
}

void raiseFatalError()
{
    CrashReport::MiniDmpSender::raiseFatalError("fatal runtime error");
}
