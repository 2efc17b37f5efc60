#pragma once

#include "credentials/credentialrecord.h"
#include "vantelauth_export.h"

#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>
#include <QWaitCondition>

#include <functional>

class QThread;

namespace VantelSDK {

// The saved credentials as the GUI sees them: every read, write and removal runs on a thread of
// its own, one after another in the order they were asked for, through the credential helpers (so
// a Secret Service that is slow, locked or absent never holds the GUI thread up). Each result comes
// back on the thread that owns the queue (the GUI thread), to a handler whose context object is
// still alive. The calls already asked for are completed before the application ends.
class VANTELAUTH_EXPORT CredentialQueue : public QObject
{
    Q_OBJECT

public:
    // How a call ended: `ok`, or the store's error text; `notFound` when only the target was missing.
    struct Result
    {
        bool ok = false;
        bool notFound = false;
        QString error;
    };
    using ReadHandler = std::function<void(const CredentialRecord &record, const Result &result)>;
    using Handler = std::function<void(const Result &result)>;

    // The process's queue, made on first use on the calling thread, which must be the GUI thread.
    static CredentialQueue *instance();

    // The record of `target` (three empty texts when there is none or it cannot be read).
    void read(const QString &target, QObject *context, ReadHandler handler);
    void write(const CredentialRecord &record, QObject *context = nullptr, Handler handler = Handler());
    void remove(const QString &target, QObject *context = nullptr, Handler handler = Handler());
    // `handler` runs once every call asked for before has ended.
    void whenDone(QObject *context, std::function<void()> handler);
    // Blocks the caller until the calls asked for so far have been made to the store (their
    // results are delivered later as usual); false after `timeoutMs`. For the end of a run, and
    // before a store is replaced.
    bool flush(int timeoutMs);

    // While held, the calls asked for wait (in order) until release(); flush() and end() release
    // them. The launcher holds them until its first window is drawn.
    void hold();
    void release();
    bool isHeld() const { return m_held; }

    // Ends the queue's thread once the writes and removals asked for so far have been made; reads
    // still held are dropped (nobody waits for them any more). The store needs the application's
    // event dispatching and session bus: call it before the application object is destroyed (the
    // application's end calls it too, when that is too late for the store). Later calls are not
    // made. GUI thread.
    static void end();

signals:
    // A write that failed, whoever asked for it: the target and the store's error text.
    void writeFailed(const QString &target, const QString &error);
    // A write that succeeded.
    void written(const QString &target);

private:
    CredentialQueue();
    ~CredentialQueue() override;

    struct HeldJob
    {
        std::function<void()> job;
        bool keptAtEnd = true; // a write or removal, as opposed to a read
    };

    // Blocks until every job posted has ended (a job's store call runs a local event loop, in
    // which later jobs and a quit posted to the thread would run too); false after `timeoutMs`.
    bool waitForJobs(int timeoutMs);

    // Runs `job` on the queue's thread; its result, if any, is handed back by deliver().
    void post(std::function<void()> job, bool keptAtEnd = true);
    // Calls `handler` on the queue's own thread, unless it had a context that has gone.
    void deliver(QPointer<QObject> context, bool hasContext, std::function<void()> handler);

    QThread *m_thread;
    QObject *m_worker;
    bool m_held = false;
    QVector<HeldJob> m_heldJobs;
    QMutex m_jobsMutex;
    QWaitCondition m_jobsEnded;
    int m_runningJobs = 0; // posted and not ended; under m_jobsMutex
};

} // namespace VantelSDK
