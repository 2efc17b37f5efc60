#pragma once

#include "logging/logscollectorsettings.h"
#include "vantelcore_export.h"

#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>

class QNetworkAccessManager;
class QThread;

namespace VantelSDK {

// Uploads a copy of one log file to an object-storage bucket: a single PUT signed with AWS
// Signature Version 4. The upload runs on the collector's own thread; `collectLog` returns at once.
// The object's address comes from the deployment value "log_upload_endpoint", in which "{bucket}"
// and "{region}" stand for the settings' bucket and region. The thread ends with the application
// (see ApplicationEnd): the upload under way is aborted, and uploads asked for then or later are
// dropped.
class VANTELCORE_EXPORT LogsCollector : public QObject
{
    Q_OBJECT

public:
    explicit LogsCollector(const LogsCollectorSettings &settings, QObject *parent = nullptr);
    ~LogsCollector() override;

    // Whether the settings were complete; a collector that is not ready never uploads.
    bool ready() const;

    // Sets the first part of the next uploads' object keys; a "/" is appended when missing.
    void setKeyPrefix(const QString &prefix);
    // Sets the file that the next uploads copy.
    void setLogFilePath(const QString &path);

    // Copies the log file to "<time stamp>.txt" in the temporary folder and uploads the copy under
    // the key prefix followed by the time stamp (milliseconds since 1970-01-01 UTC). The copy is
    // removed when the upload ends. Safe to call from any thread. Does nothing once the application
    // has begun to end, or without an application.
    void collectLog();

signals:
    // An upload ended: the object's address, or an empty text when the copy or the upload failed.
    void logCollected(const QString &fileLink);

private:
    bool setSettings(LogsCollectorSettings settings);
    void sendLogsToS3(const QString &filePath, const QString &key);
    // Called with m_mutex held; false when the application is ending.
    bool startUploadThread();
    // Ends the upload thread: what it has queued does nothing, the upload under way is aborted.
    void stop();

    mutable QMutex m_mutex; // guards the settings' log file path and key prefix, and the thread
    LogsCollectorSettings m_settings;
    QString m_endpoint;
    std::atomic<bool> m_ready{false};
    std::atomic<bool> m_stopped{false};
    int m_endCallback = 0;
    QThread *m_thread = nullptr;
    QObject *m_worker = nullptr;            // lives on m_thread
    QNetworkAccessManager *m_network = nullptr; // made on m_thread, child of m_worker
};

} // namespace VantelSDK
