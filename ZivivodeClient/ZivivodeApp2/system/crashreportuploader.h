#pragma once

#include "zivivodeapp_export.h"

#include "os/processlock.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// Sends the crash reports that earlier runs left in the report folder of the crash layer
// (platform/crashreport: one folder per report) to the crash-report service, in the background:
// one multipart form POST per report, with the text fields "database", "application", "version"
// and "report_id" (the report folder's name) and the report's files as file parts: "report"
// (report.txt), "backtrace" (backtrace.txt), "maps" (maps.txt) and "attachment" (each attached
// file, such as the log, whose secrets were masked when it was written). A report is removed once
// the service accepted it (a 2xx answer) or refused the report itself for good (400, 413, 415,
// 422). A failing service (5xx) or one that asks to come back later (408, 429) gets each report at
// most MaxTries times per run, which then stays for the next start, and the next report is tried.
// A service that does not answer, or another 4xx answer (about the service's address or access, or
// a proxy's sign-in, not about the report), ends the round: every report stays.
// Folders still being written (a name beginning with ".") are left alone, and one sender works on
// a folder at a time.
// Once the launcher's end has begun (LauncherEnd) no report is sent: the reply under way is
// aborted, every report not yet accepted stays for the next start, and the round ends without
// finished().
class ZIVIVODEAPP_EXPORT CrashReportUploader : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxTries = 3;

    struct Identity
    {
        QString database;
        QString application;
        QString version;
    };

    CrashReportUploader(const QString &reportFolder, const QUrl &service, const Identity &identity,
                        QObject *parent = nullptr);
    ~CrashReportUploader() override;

    // Time allowed for one request (60 s by default) and the pause before a further try (5 s).
    void setTimeout(int ms) { m_timeoutMs = ms; }
    void setRetryDelay(int ms) { m_retryDelayMs = ms; }

    // Starts the round and returns at once; finished() ends it.
    void start();
    bool isRunning() const { return m_running; }

signals:
    void reportSent(const QString &report);
    void reportKept(const QString &report, const QString &reason);
    void reportRefused(const QString &report, const QString &reason);
    void finished();

private:
    void next();
    void send();
    void onReply(QNetworkReply *reply);
    void finish();
    // The launcher's end: drops the round.
    void stop();

    QString m_folder;
    QUrl m_service;
    Identity m_identity;
    int m_timeoutMs = 60000;
    int m_retryDelayMs = 5000;
    bool m_running = false;
    std::unique_ptr<VantelSDK::ProcessLock> m_lock;
    QNetworkAccessManager *m_network = nullptr;
    QTimer *m_retry = nullptr;
    QPointer<QNetworkReply> m_reply;
    QStringList m_pending; // report folder names, oldest first
    QString m_current;
    int m_tries = 0;
};
