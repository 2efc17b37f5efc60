#pragma once

#include "vanteltessel_export.h"
#include "archive/lib7z/progresscb.h"

#include <QStringList>
#include <QThread>

#include <atomic>

namespace Vantel {

// The in-process stage of an extraction: unpacks the volumes on its own thread and decides,
// for the archive layer, how long to wait for locked files. One extraction gets four waits of
// three seconds in all, shared by all its files.
class VANTELTESSEL_EXPORT ProgressImpDecompress : public QThread, public ProgressCB
{
    Q_OBJECT

public:
    ProgressImpDecompress(const QStringList &volumes, const QString &destination, QObject *parent = nullptr);
    ~ProgressImpDecompress() override;

    // Asks a running extraction to stop at its next decision; set by the owner before it waits
    // for the thread.
    void cancel() { m_cancel = true; }

    bool onProgress(qint64 total, qint64 completed) override;
    bool onFileLocked(const QString &path, const QList<Lib7z::LockHolder> &holders) override;
    bool onNoDiskSpace(const QString &path) override;
    void onProblem(const QString &text) override;
    void onOutOfMemory(const QString &path) override;

signals:
    // The stage's own signals, distinct from the thread's start and end notifications. `started`
    // is declared for callers that connect it and never emitted: the extraction's start is the
    // Decompressor's.
    void started();
    void finished();
    void error(QStringList error);
    void progressSig(double percents, QString file);

protected:
    void run() override;

private:
    bool cancelled();

    const QStringList m_volumes;
    const QString m_destination;
    int m_retryCount = 0;
    QStringList m_errors;
    std::atomic<bool> m_cancel{false};
};

} // namespace Vantel
