#include "os/applicationend.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QRecursiveMutex>
#include <QSet>
#include <QThread>

#include <map>
#include <utility>
#include <vector>

namespace VantelSDK {

namespace {

struct Registry
{
    struct Callback
    {
        std::function<void()> call;
        bool again;
    };

    QMutex mutex; // everything below but `running`
    // Held while the callbacks run, so that remove() never returns while its callback runs.
    QRecursiveMutex running;
    QCoreApplication *watched = nullptr;
    bool ending = false;
    bool destroying = false;
    int lastId = 0;
    std::map<int, Callback> callbacks;

    // Never destroyed: threads that end late may still ask.
    static Registry &get()
    {
        static Registry *registry = new Registry;
        return *registry;
    }

    // From aboutToQuit, and from the first step of the application's destructor (a post routine).
    static void end(bool destructor)
    {
        Registry &registry = get();
        QMutexLocker running(&registry.running);
        std::vector<std::function<void()>> calls;
        {
            QMutexLocker locker(&registry.mutex);
            if (destructor ? registry.destroying : registry.ending)
                return;
            const bool first = !registry.ending;
            registry.ending = true;
            registry.destroying = registry.destroying || destructor;
            for (const auto &entry : registry.callbacks) {
                if (first || entry.second.again)
                    calls.push_back(entry.second.call);
            }
        }
        for (const auto &call : calls)
            call();
    }
    static void endAtQuit() { end(false); }
    static void endAtDestructor() { end(true); }

    // Under the mutex: false when the end has begun or there is no application.
    bool watch()
    {
        QCoreApplication *application = QCoreApplication::instance();
        if (!application || QCoreApplication::closingDown())
            return false;
        if (application != watched) {
            watched = application;
            ending = false;
            destroying = false;
            qAddPostRoutine(&Registry::endAtDestructor);
            QObject::connect(application, &QCoreApplication::aboutToQuit, &Registry::endAtQuit);
        }
        return !ending;
    }
};

// The network access managers of closeNetwork.
struct Managers
{
    QMutex mutex;
    QSet<QNetworkAccessManager *> managers;
    bool watching = false;

    static Managers &get()
    {
        static Managers *managers = new Managers;
        return *managers;
    }

    static void close()
    {
        Managers &registry = get();
        QList<QPointer<QNetworkAccessManager>> own;
        {
            QMutexLocker locker(&registry.mutex);
            for (QNetworkAccessManager *manager : qAsConst(registry.managers)) {
                if (manager->thread() == QThread::currentThread())
                    own.append(manager);
            }
        }
        // An aborted reply's handlers run at once and may delete a manager.
        for (const QPointer<QNetworkAccessManager> &manager : qAsConst(own)) {
            if (!manager)
                continue;
            for (QNetworkReply *reply : manager->findChildren<QNetworkReply *>())
                reply->abort();
            if (manager)
                manager->clearConnectionCache(); // ends the manager's thread
        }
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

int ApplicationEnd::add(std::function<void()> callback, When when)
{
    Registry &registry = Registry::get();
    QMutexLocker locker(&registry.mutex);
    if (!registry.watch())
        return 0;
    // Post routines run last added first: the threads end before the routines that Qt's own
    // classes added meanwhile (the network's among them) tear down what they use.
    qRemovePostRoutine(&Registry::endAtDestructor);
    qAddPostRoutine(&Registry::endAtDestructor);
    const int id = ++registry.lastId;
    registry.callbacks.emplace(id, Registry::Callback{std::move(callback), when == When::AlsoAtDestructor});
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

void ApplicationEnd::closeNetwork(QNetworkAccessManager *manager)
{
    Managers &registry = Managers::get();
    QMutexLocker locker(&registry.mutex);
    // Once more in the application's destructor: a request of the clean-up after the event loop
    // starts a new thread.
    if (!registry.watching)
        registry.watching = add(&Managers::close, When::AlsoAtDestructor) != 0;
    registry.managers.insert(manager);
    QObject::connect(manager, &QObject::destroyed, [manager] {
        Managers &registry = Managers::get();
        QMutexLocker locker(&registry.mutex);
        registry.managers.remove(manager);
    });
}

} // namespace VantelSDK
