#pragma once

#include "zivivodeapp_export.h"

#include <QObject>
#include <QString>

// Extracts one archive into a folder through the Lib7z interface of the engine library,
// synchronously on the calling thread; pending events of that thread are processed at every progress report.
class ZIVIVODEAPP_EXPORT Extractor7z : public QObject
{
    Q_OBJECT

public:
    explicit Extractor7z(QObject *parent = nullptr);
    ~Extractor7z() override;

    void setPaths(const QString &archivePath, const QString &targetFolder);
    // Logs every progress report at debug level.
    void setLogProgress(bool logProgress);

    qint64 done() const { return m_done; }
    qint64 total() const { return m_total; }

public slots:
    // True when every entry was extracted; false for an unreadable or unsupported archive, a
    // failed extraction, and an extraction stopped part-way.
    bool start();
    void stop();
    void pause();
    void resume();

signals:
    void progressChanged(qint64 done, qint64 total);
    void progressChanged(qint64 done);

private:
    // Answers the extraction's progress report: 0 to go on, 1 to stop.
    int onProgress(qint64 done, qint64 total);

    QString m_archivePath;
    QString m_targetFolder;
    bool m_stop = false;
    bool m_paused = false;
    bool m_logProgress = false;
    qint64 m_done = 0;
    qint64 m_total = 0;
};
