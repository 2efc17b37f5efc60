#pragma once

#include "zivivodeapp_export.h"

#include <QLoggingCategory>
#include <QString>

class CrashReportUploader;
class QObject;

ZIVIVODEAPP_EXPORT Q_DECLARE_LOGGING_CATEGORY(lcCrashDumpSender)

// The launcher's crash reports. initCrashdumpSender is the first call of main: from then on a
// crash of any kind (a fatal signal, an uncaught exception, a failed allocation, abort) leaves a
// report folder with the launcher's current log (platform/crashreport) and ends the process. The
// next start sends the reports to the crash-report service (startCrashReportUpload).

// Installs the sender and the fatal-error handlers, once. The report collection is the
// deployment value "crash_report_database" of the config.json beside the program.
ZIVIVODEAPP_EXPORT void initCrashdumpSender();

// The log file to attach to every later report. Kept also before initCrashdumpSender (logged).
ZIVIVODEAPP_EXPORT void setCrashDumpLogFile(const QString &path);

// The sender's callback: attaches the log file; always true. Async-signal-safe.
ZIVIVODEAPP_EXPORT bool crashDumpCallback(unsigned int code, void *info, void *context);

// Starts sending the reports of earlier runs to the deployment's crash-report service
// ("crash_report_upload_url") in the background (CrashReportUploader, owned by `parent`); null when
// there is no sender or no report folder.
ZIVIVODEAPP_EXPORT CrashReportUploader *startCrashReportUpload(QObject *parent);

// The handler of every fatal runtime error path: writes a report and ends the process.
[[noreturn]] ZIVIVODEAPP_EXPORT void raiseFatalError();
