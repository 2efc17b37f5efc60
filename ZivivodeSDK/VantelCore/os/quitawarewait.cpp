#include "os/quitawarewait.h"

#include "os/applicationend.h"

#include <QAbstractEventDispatcher>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

namespace VantelSDK {

struct QuitAwareWaitRegistry
{
    QMutex mutex;
    QSet<QuitAwareWait *> waits;
    bool hooked = false;

    // Never destroyed: a wait may still end on a thread that outlives the static objects.
    static QuitAwareWaitRegistry &get()
    {
        static QuitAwareWaitRegistry *registry = new QuitAwareWaitRegistry;
        return *registry;
    }

    // Called at the application's end, before queued events stop being delivered.
    static void endAll()
    {
        QuitAwareWaitRegistry &registry = get();
        QMutexLocker locker(&registry.mutex);
        for (QuitAwareWait *wait : qAsConst(registry.waits))
            wait->finish(QuitAwareWait::End::ApplicationEnding);
    }

    // Under the mutex: false when the application is ending or there is none.
    bool watch()
    {
        if (!hooked)
            hooked = ApplicationEnd::add(&QuitAwareWaitRegistry::endAll) != 0;
        return hooked && !ApplicationEnd::begun();
    }
};

QuitAwareWait::QuitAwareWait() = default;

QuitAwareWait::~QuitAwareWait()
{
    QuitAwareWaitRegistry &registry = QuitAwareWaitRegistry::get();
    QMutexLocker locker(&registry.mutex);
    registry.waits.remove(this);
}

bool QuitAwareWait::applicationEnding()
{
    QuitAwareWaitRegistry &registry = QuitAwareWaitRegistry::get();
    QMutexLocker locker(&registry.mutex);
    return !registry.watch();
}

void QuitAwareWait::watchApplication()
{
    applicationEnding();
}

void QuitAwareWait::finish(End end)
{
    End running = End::Running;
    if (m_end.compare_exchange_strong(running, end))
        m_loop.wakeUp();
}

void QuitAwareWait::done()
{
    QuitAwareWaitRegistry &registry = QuitAwareWaitRegistry::get();
    QMutexLocker locker(&registry.mutex);
    finish(End::Done);
}

void QuitAwareWait::stop()
{
    QuitAwareWaitRegistry &registry = QuitAwareWaitRegistry::get();
    QMutexLocker locker(&registry.mutex);
    finish(End::Stopped);
}

QuitAwareWait::End QuitAwareWait::exec()
{
    QuitAwareWaitRegistry &registry = QuitAwareWaitRegistry::get();
    {
        QMutexLocker locker(&registry.mutex);
        if (!registry.watch() || !QAbstractEventDispatcher::instance())
            finish(End::ApplicationEnding);
        if (m_end.load() != End::Running)
            return m_end.load();
        registry.waits.insert(this);
    }
    // A wake-up that comes between the test and the wait is kept by the dispatcher, so the loop
    // never sleeps past the end. (QEventLoop::exec would forget an exit() that came before it.)
    while (m_end.load() == End::Running)
        m_loop.processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::EventLoopExec);
    QMutexLocker locker(&registry.mutex);
    registry.waits.remove(this);
    return m_end.load();
}

} // namespace VantelSDK
