/*
 * Passes an archive extraction's progress to its Extractor7z and answers whether to go on, so
 * pause and stop take effect between two progress reports.
 */
#include "extractors/myextractcallback.h"

#include "extractors/extractor7z.h"
#include "transactor/transactor.h"

#include <QCoreApplication>
#include <QThread>

namespace Vantel {

MyExtractCallBack::MyExtractCallBack(Extractor7z *extractor)
    : m_extractor(extractor)
{
}

bool MyExtractCallBack::onProgress(qint64 total, qint64 completed)
{
    m_extractor->reportProgress(completed, total);
    QCoreApplication::processEvents();
    if (m_extractor->stopRequested())
        return false;
    // Polls every 500 ms on the extracting thread; processEvents lets work queued to this thread
    // run meanwhile, and a stop request ends the wait even while still paused.
    while (m_extractor->transactor() && m_extractor->transactor()->isTransactorPaused()
           && !m_extractor->stopRequested()) {
        QThread::msleep(500);
        QCoreApplication::processEvents();
    }
    return !m_extractor->stopRequested();
}

bool MyExtractCallBack::onFileLocked(const QString &, const QList<Lib7z::LockHolder> &)
{
    return false;
}

bool MyExtractCallBack::onNoDiskSpace(const QString &)
{
    return false;
}

} // namespace Vantel
