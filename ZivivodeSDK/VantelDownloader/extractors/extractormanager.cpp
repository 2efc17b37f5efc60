/*
 * Runs queued extraction jobs one after another on its own thread. enqueue() takes ownership of a
 * job and wakes run(), which deletes it when done. The mutex guards the queue and the stop and
 * idle flags. The first failure, like destruction, discards the waiting jobs and ends the thread
 * for good.
 */
#include "extractors/extractormanager.h"

#include "extractors/extractor.h"

#include <QLoggingCategory>
#include <QMutexLocker>

namespace Vantel {

Q_LOGGING_CATEGORY(lcExtractorManager, "ExtractorManager")

ExtractorManager::ExtractorManager(QObject *parent)
    : QThread(parent)
{
}

ExtractorManager::~ExtractorManager()
{
    _stop();
    wait();
    qCDebug(lcExtractorManager) << "ExtractorManager destructor\n";
}

void ExtractorManager::enqueue(Extractor *job)
{
    QMutexLocker locker(&m_mutex);
    if (m_stop) {
        delete job;
        return;
    }
    // Must be called from the thread the job lives in, and the job must have no parent, or Qt
    // refuses the move.
    job->moveToThread(this);
    m_queue.push_back(job);
    m_condition.wakeAll();
}

bool ExtractorManager::isIdle() const
{
    QMutexLocker locker(&m_mutex);
    return m_idle;
}

void ExtractorManager::run()
{
    for (;;) {
        QMutexLocker locker(&m_mutex);
        // The condition is tested again after each wake-up, since a wake-up alone does not promise
        // a job.
        while (!m_stop && m_queue.empty()) {
            m_idle = true;
            m_condition.wait(&m_mutex);
        }
        m_idle = false;
        if (m_stop)
            return;
        Extractor *job = m_queue.front();
        m_queue.pop_front();
        // Released while the job runs, so enqueue() and isIdle() do not wait for a whole
        // extraction.
        locker.unlock();
        connect(job, &Extractor::success, this, &ExtractorManager::success);
        connect(job, &Extractor::error, this, &ExtractorManager::error);
        job->start();
        // The manager object lives in the thread that created it, so error() arrives there queued,
        // perhaps after the next job would have begun. Asking the job directly stops the queue at
        // once.
        const bool failed = job->hasFailed();
        delete job;
        if (failed)
            _stop();
    }
}

void ExtractorManager::success() {}

void ExtractorManager::error(QString desc)
{
    qCWarning(lcExtractorManager).noquote() << "extraction failed:" << desc;
    _stop();
}

void ExtractorManager::_stop()
{
    QMutexLocker locker(&m_mutex);
    for (Extractor *job : m_queue)
        delete job;
    m_queue.clear();
    m_stop = true;
    m_condition.wakeAll();
}

} // namespace Vantel
