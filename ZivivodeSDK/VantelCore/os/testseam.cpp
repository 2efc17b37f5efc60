/*
 * Lets a test hook into named points: hold looks at an atomic flag first, so without a hook it
 * takes no lock.
 */
#include "os/testseam.h"

#include <QMutex>
#include <QMutexLocker>

#include <atomic>

namespace VantelSDK {

namespace {

QMutex hookAccess;
TestSeam::HoldHook holdHook;
std::atomic<bool> hookSet{false};

} // namespace

void TestSeam::setHoldHook(HoldHook hook)
{
    QMutexLocker locker(&hookAccess);
    hookSet = bool(hook);
    holdHook = std::move(hook);
}

void TestSeam::hold(const char *point, const QString &subject)
{
    if (!hookSet.load(std::memory_order_relaxed))
        return;
    // Copied under the lock but run outside it, so a hook may call setHoldHook itself.
    HoldHook hook;
    {
        QMutexLocker locker(&hookAccess);
        hook = holdHook;
    }
    if (hook)
        hook(QString::fromLatin1(point), subject);
}

} // namespace VantelSDK
