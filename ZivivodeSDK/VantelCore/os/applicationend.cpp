#include "os/applicationend.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QRecursiveMutex>

#include <map>
#include <utility>
#include <vector>

namespace VantelSDK {

namespace {

struct Registry
{
    QMutex mutex; // everything below but `running`
    // Held while the callbacks run, so that remove() never returns while its callback runs.
    QRecursiveMutex running;
    QCoreApplication *watched = nullptr;
    bool ending = false;
    int lastId = 0;
    std::map<int, std::function<void()>> callbacks;

    // Never destroyed: threads that end late may still ask.
    static Registry &get()
    {
        static Registry *registry = new Registry;
        return *registry;
    }

    static void end()
    {
        Registry &registry = get();
        QMutexLocker running(&registry.running);
        std::vector<std::function<void()>> calls;
        {
            QMutexLocker locker(&registry.mutex);
            if (registry.ending)
                return;
            registry.ending = true;
            for (const auto &entry : registry.callbacks)
                calls.push_back(entry.second);
        }
        for (const auto &call : calls)
            call();
    }

    // Under the mutex: false when the end has begun or there is no application.
    bool watch()
    {
        QCoreApplication *application = QCoreApplication::instance();
        if (!application || QCoreApplication::closingDown())
            return false;
        if (application != watched) {
            watched = application;
            ending = false;
            qAddPostRoutine(&Registry::end);
            QObject::connect(application, &QCoreApplication::aboutToQuit, &Registry::end);
        }
        return !ending;
    }
};

} // namespace

bool ApplicationEnd::begun()
{
    Registry &registry = Registry::get();
    QMutexLocker locker(&registry.mutex);
    return !registry.watch();
}

void ApplicationEnd::watch()
{
    begun();
}

int ApplicationEnd::add(std::function<void()> callback)
{
    Registry &registry = Registry::get();
    QMutexLocker locker(&registry.mutex);
    if (!registry.watch())
        return 0;
    // Post routines run last added first: the threads end before the routines that Qt's own
    // classes added meanwhile (the network's among them) tear down what they use.
    qRemovePostRoutine(&Registry::end);
    qAddPostRoutine(&Registry::end);
    const int id = ++registry.lastId;
    registry.callbacks.emplace(id, std::move(callback));
    return id;
}

void ApplicationEnd::remove(int id)
{
    if (id == 0)
        return;
    Registry &registry = Registry::get();
    QMutexLocker running(&registry.running);
    QMutexLocker locker(&registry.mutex);
    registry.callbacks.erase(id);
}

} // namespace VantelSDK
