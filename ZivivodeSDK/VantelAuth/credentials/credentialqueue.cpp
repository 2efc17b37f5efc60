#include "credentialqueue.h"

#include "credentials/credentials.h"
#include "credentials/credentialstore.h"
#include "credentials/secretservicecredentialstore.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <memory>
#include <utility>

namespace VantelSDK {

namespace {

CredentialQueue *g_queue = nullptr;

// The store's verdict on its last call, read right after the call on the queue's thread.
CredentialQueue::Result lastResult(bool ok)
{
    const CredentialStore *store = CredentialStore::current();
    CredentialQueue::Result result;
    result.ok = ok;
    if (!ok) {
        result.notFound = store->lastErrorWasNotFound();
        result.error = store->lastErrorString();
    }
    return result;
}

} // namespace

CredentialQueue *CredentialQueue::instance()
{
    if (!g_queue) {
        g_queue = new CredentialQueue;
        qAddPostRoutine(&CredentialQueue::end);
    }
    return g_queue;
}

CredentialQueue::CredentialQueue()
    : m_thread(new QThread)
    , m_worker(new QObject)
{
    m_thread->setObjectName(QStringLiteral("Credentials"));
    m_worker->moveToThread(m_thread);
    m_thread->start();
}

CredentialQueue::~CredentialQueue() = default;

void CredentialQueue::end()
{
    if (!g_queue || !g_queue->m_thread->isRunning())
        return;
    // After the calls asked for before: writes and removals are not lost at the end of a run. A
    // store that hangs beyond its own time limits is left behind.
    g_queue->m_held = false;
    const QVector<HeldJob> held = std::exchange(g_queue->m_heldJobs, {});
    for (const HeldJob &job : held) {
        if (job.keptAtEnd)
            g_queue->post(job.job);
    }
    g_queue->waitForJobs(SecretServiceCredentialStore::DefaultTimeoutMs * 4);
    g_queue->m_thread->quit();
    g_queue->m_thread->wait(SecretServiceCredentialStore::DefaultTimeoutMs);
}

bool CredentialQueue::flush(int timeoutMs)
{
    if (!m_thread->isRunning())
        return true;
    release();
    return waitForJobs(timeoutMs);
}

bool CredentialQueue::waitForJobs(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    QMutexLocker locker(&m_jobsMutex);
    while (m_runningJobs > 0) {
        if (!m_jobsEnded.wait(&m_jobsMutex, deadline))
            return false;
    }
    return true;
}

void CredentialQueue::post(std::function<void()> job, bool keptAtEnd)
{
    if (!m_thread->isRunning())
        return;
    if (m_held) {
        m_heldJobs.append(HeldJob{std::move(job), keptAtEnd});
        return;
    }
    {
        QMutexLocker locker(&m_jobsMutex);
        ++m_runningJobs;
    }
    QMetaObject::invokeMethod(
        m_worker,
        [this, job = std::move(job)] {
            job();
            QMutexLocker locker(&m_jobsMutex);
            if (--m_runningJobs == 0)
                m_jobsEnded.wakeAll();
        },
        Qt::QueuedConnection);
}

void CredentialQueue::hold()
{
    m_held = true;
}

void CredentialQueue::release()
{
    if (!m_held)
        return;
    m_held = false;
    const QVector<HeldJob> jobs = std::exchange(m_heldJobs, {});
    for (const HeldJob &job : jobs)
        post(job.job);
}

void CredentialQueue::deliver(QPointer<QObject> context, bool hasContext, std::function<void()> handler)
{
    QMetaObject::invokeMethod(
        this,
        [context, hasContext, handler = std::move(handler)] {
            if (hasContext && !context)
                return;
            handler();
        },
        Qt::QueuedConnection);
}

void CredentialQueue::read(const QString &target, QObject *context, ReadHandler handler)
{
    const QPointer<QObject> guard(context);
    const bool hasContext = context != nullptr;
    post([this, target, guard, hasContext, handler = std::move(handler)] {
        // readCredential logs what went wrong; the store still holds the reason.
        const CredentialRecord record = readCredential(target);
        const Result result = lastResult(!record.target.isEmpty());
        if (handler)
            deliver(guard, hasContext, [handler, record, result] { handler(record, result); });
    }, false);
}

void CredentialQueue::write(const CredentialRecord &record, QObject *context, Handler handler)
{
    const QPointer<QObject> guard(context);
    const bool hasContext = context != nullptr;
    post([this, record, guard, hasContext, handler = std::move(handler)] {
        const Result result = lastResult(writeCredential(record));
        deliver(guard, hasContext, [this, handler, target = record.target, result] {
            if (result.ok)
                emit written(target);
            else
                emit writeFailed(target, result.error);
            if (handler)
                handler(result);
        });
    });
}

void CredentialQueue::remove(const QString &target, QObject *context, Handler handler)
{
    const QPointer<QObject> guard(context);
    const bool hasContext = context != nullptr;
    post([this, target, guard, hasContext, handler = std::move(handler)] {
        const Result result = lastResult(deleteCredential(target));
        if (handler)
            deliver(guard, hasContext, [handler, result] { handler(result); });
    });
}

void CredentialQueue::whenDone(QObject *context, std::function<void()> handler)
{
    const QPointer<QObject> guard(context);
    const bool hasContext = context != nullptr;
    post([this, guard, hasContext, handler = std::move(handler)] { deliver(guard, hasContext, handler); });
}

} // namespace VantelSDK
