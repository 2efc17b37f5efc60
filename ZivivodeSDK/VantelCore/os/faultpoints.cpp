#include "os/faultpoints.h"

#include "os/heldfolder.h"

#include <QMutex>
#include <QMutexLocker>

#include <memory>

namespace VantelSDK {

std::atomic<bool> FaultPoints::s_armed{false};

namespace {

QMutex handlersMutex;
std::shared_ptr<const FaultPoints::HoldHandler> holdHandler;
std::shared_ptr<const FaultPoints::FaultHandler> faultHandler;

} // namespace

void FaultPoints::setHoldHandler(HoldHandler handler)
{
    QMutexLocker lock(&handlersMutex);
    holdHandler = handler ? std::make_shared<const HoldHandler>(std::move(handler)) : nullptr;
    rearm();
}

void FaultPoints::setFaultHandler(FaultHandler handler)
{
    QMutexLocker lock(&handlersMutex);
    faultHandler = handler ? std::make_shared<const FaultHandler>(std::move(handler)) : nullptr;
    rearm();
}

void FaultPoints::rearm()
{
    s_armed.store(holdHandler || faultHandler, std::memory_order_relaxed);
}

void FaultPoints::callHold(const char *point, const QString &subject)
{
    std::shared_ptr<const HoldHandler> handler;
    {
        QMutexLocker lock(&handlersMutex);
        handler = holdHandler;
    }
    if (handler)
        (*handler)(QLatin1String(point), HeldFolder::shown(subject));
}

int FaultPoints::callFault(Operation operation, const QString &path)
{
    std::shared_ptr<const FaultHandler> handler;
    {
        QMutexLocker lock(&handlersMutex);
        handler = faultHandler;
    }
    return handler ? (*handler)(operation, HeldFolder::shown(path)) : 0;
}

} // namespace VantelSDK
