#include "utils/endboundqueue.h"

#include "os/applicationend.h"

EndBoundQueue::EndBoundQueue()
{
    m_pool.setMaxThreadCount(1);
}

void EndBoundQueue::run(std::function<void()> task)
{
    QMutexLocker locker(&m_mutex);
    if (!m_watching && !m_ended) {
        // Added without the queue's lock, which the end's callback takes while the application's
        // end holds its own. Two adds meet no harm: the second callback finds the queue ended.
        locker.unlock();
        const bool watched = VantelSDK::ApplicationEnd::add([this] {
            QMutexLocker locker(&m_mutex);
            m_ended = true;
            m_pool.waitForDone();
        }) != 0;
        locker.relock();
        m_watching = m_watching || watched;
    }
    if (m_watching && !m_ended) {
        m_pool.start(std::move(task));
        return;
    }
    locker.unlock();
    m_pool.waitForDone();
    task();
}

void EndBoundQueue::waitForDone()
{
    m_pool.waitForDone();
}
