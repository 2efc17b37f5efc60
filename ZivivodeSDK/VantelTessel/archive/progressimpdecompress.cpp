#include "archive/progressimpdecompress.h"

#include "archive/archivecontroller.h"

#include "archive/lib7z/lib7z.h"

#include <QLoggingCategory>

namespace Vantel {
namespace {

Q_LOGGING_CATEGORY(lcWorker, "ProgressImpDecompress")

constexpr int kLockWaits = 4;
constexpr int kLockWaitMs = 3000;

} // namespace

ProgressImpDecompress::ProgressImpDecompress(const QStringList &volumes, const QString &destination, QObject *parent)
    : QThread(parent)
    , m_volumes(volumes)
    , m_destination(destination)
{
}

ProgressImpDecompress::~ProgressImpDecompress()
{
    cancel();
    wait();
}

void ProgressImpDecompress::run()
{
    if (Lib7z::extractVolumes(this, m_volumes, m_destination)) {
        emit finished();
        return;
    }
    // A failure always reaches the caller with a reason.
    if (m_errors.isEmpty())
        m_errors << QStringLiteral("The archive could not be unpacked in process");
    emit error(m_errors);
}

bool ProgressImpDecompress::cancelled()
{
    if (!m_cancel)
        return false;
    qCDebug(lcWorker) << "break Extract";
    return true;
}

bool ProgressImpDecompress::onProgress(qint64 total, qint64 completed)
{
    if (cancelled())
        return false;
    const double percents = total > 0 ? double(completed) / double(total) * 100.0 : 0.0;
    emit progressSig(percents, QString());
    return true;
}

bool ProgressImpDecompress::onFileLocked(const QString &path, const QList<Lib7z::LockHolder> &holders)
{
    if (cancelled())
        return false;
    if (m_retryCount < kLockWaits) {
        ++m_retryCount;
        qCDebug(lcWorker) << "File is locked, waiting:" << path;
        // Sleep in slices so that an owner going away is not kept waiting.
        for (int slept = 0; slept < kLockWaitMs; slept += 100) {
            if (cancelled())
                return false;
            QThread::msleep(100);
        }
        return true;
    }
    m_errors << QLatin1String(ArchiveController::GaveUpMarker) << path;
    for (const Lib7z::LockHolder &holder : holders)
        m_errors << holder.appName + QLatin1Char(':') + holder.imagePath;
    return false;
}

bool ProgressImpDecompress::onNoDiskSpace(const QString &path)
{
    if (cancelled())
        return false;
    m_errors << QLatin1String(ArchiveController::GaveUpMarker) << path << QLatin1String(ArchiveController::NoDiskSpaceText);
    return false;
}

void ProgressImpDecompress::onOutOfMemory(const QString &path)
{
    if (!m_errors.isEmpty() && m_errors.constFirst() == QLatin1String(ArchiveController::GaveUpMarker))
        return;
    m_errors = QStringList{QLatin1String(ArchiveController::GaveUpMarker), path,
                           QLatin1String(ArchiveController::OutOfMemoryText)}
        + m_errors;
}

void ProgressImpDecompress::onProblem(const QString &text)
{
    // After a locked file or a full disk the list says so already, in its own form.
    if (!m_errors.isEmpty() && m_errors.constFirst() == QLatin1String(ArchiveController::GaveUpMarker))
        return;
    if (!m_errors.contains(text))
        m_errors << text;
}

} // namespace Vantel
