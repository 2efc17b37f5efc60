#include "credentialqueue.h"

#include "credentials/credentials.h"
#include "credentials/credentialstore.h"
#include "credentials/secretservicecredentialstore.h"

#include <QCoreApplication>
#include <QSemaphore>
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
        qAddPostRoutine(&CredentialQueue::finish);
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

void CredentialQueue::finish()
{
    if (!g_queue || !g_queue->m_thread->isRunning())
        return;
    // After the calls asked for before: writes and removals are not lost at the end of a run. A
    // store that hangs beyond its own time limits is left behind.
    g_queue->release();
    QThread *thread = g_queue->m_thread;
    g_queue->post([thread] { thread->quit(); });
    thread->wait(SecretServiceCredentialStore::DefaultTimeoutMs * 4);
}

bool CredentialQueue::flush(int timeoutMs)
{
    if (!m_thread->isRunning())
        return true;
    release();
    auto done = std::make_shared<QSemaphore>();
    post([done] { done->release(); });
    return done->tryAcquire(1, timeoutMs);
}

void CredentialQueue::post(std::function<void()> job)
{
    if (m_held) {
        m_heldJobs.append(std::move(job));
        return;
    }
    QMetaObject::invokeMethod(m_worker, std::move(job), Qt::QueuedConnection);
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
    const QVector<std::function<void()>> jobs = std::exchange(m_heldJobs, {});
    for (const std::function<void()> &job : jobs)
        post(job);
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
    });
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
