#include "os/writefault.h"

#include "os/heldfolder.h"

#include <QMutex>

#include <atomic>

namespace VantelSDK {

namespace {

QMutex injectorMutex;
WriteFault::Injector injector; // guarded by injectorMutex
std::atomic<bool> injectorSet{false};

} // namespace

void WriteFault::set(Injector faultInjector)
{
    QMutexLocker lock(&injectorMutex);
    injector = std::move(faultInjector);
    injectorSet = bool(injector);
}

int WriteFault::at(const QString &path)
{
    // The writes of a run without a test never take the lock.
    if (!injectorSet.load(std::memory_order_relaxed))
        return 0;
    const QString shown = HeldFolder::shown(path);
    QMutexLocker lock(&injectorMutex);
    return injector ? injector(shown) : 0;
}

} // namespace VantelSDK
