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

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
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

// A manager's thread may be waiting for the application's thread when the application's thread
// comes to wait for it to end: a reply's own thread serves the calls that the manager's thread
// makes to it and waits for (to start the body of a request sent again, to ask about TLS errors or
// credentials). While the application's thread waits, nothing serves them: this drops them as they
// come, as an aborted reply needs none of them, and the manager's thread goes on to its end.
class UnservedCallsDropper
{
public:
    explicit UnservedCallsDropper(QList<QNetworkReply *> replies)
        : m_replies(std::move(replies))
    {
        if (!m_replies.isEmpty())
            m_thread = std::thread([this] { run(); });
    }
    ~UnservedCallsDropper()
    {
        if (!m_thread.joinable())
            return;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }

private:
    void run()
    {
        // The replies stay: only the application's thread deletes them, and it waits meanwhile.
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_done) {
            for (QNetworkReply *reply : qAsConst(m_replies))
                QCoreApplication::removePostedEvents(reply, QEvent::MetaCall);
            m_wake.wait_for(lock, std::chrono::milliseconds(2));
        }
    }

    const QList<QNetworkReply *> m_replies;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::thread m_thread;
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
            if (!manager)
                continue;
            // Calls to the replies already waiting in the queue go too.
            const QList<QNetworkReply *> replies = manager->findChildren<QNetworkReply *>();
            for (QNetworkReply *reply : replies)
                QCoreApplication::removePostedEvents(reply, QEvent::MetaCall);
            const UnservedCallsDropper dropper(replies);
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
