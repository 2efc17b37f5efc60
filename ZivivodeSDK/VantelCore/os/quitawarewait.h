#pragma once

#include "vantelcore_export.h"

#include <QEventLoop>

#include <atomic>

namespace VantelSDK {

// A local event loop in which a thread waits for an outcome that a signal brings. Unlike a bare
// QEventLoop it also ends when the application begins to end (its event loop has returned, or
// its destructor has started): from then on queued signals and timers no longer reach the
// waiting thread, and the application's destructor waits for the global pool's threads. A wait
// that starts once the application is ending returns at once. stop() ends it from any thread.
class VANTELCORE_EXPORT QuitAwareWait
{
public:
    enum class End { Running, Done, Stopped, ApplicationEnding };

    QuitAwareWait();
    ~QuitAwareWait();
    QuitAwareWait(const QuitAwareWait &) = delete;
    QuitAwareWait &operator=(const QuitAwareWait &) = delete;

    // The object to use as the context of connections whose slots call done(); it lives in the
    // waiting thread.
    QObject *context() { return &m_loop; }

    // Dispatches the thread's events until done(), stop() or the application's end; the first of
    // them is the answer. Returns at once when one of them came before.
    End exec();
    // Ends the wait with its outcome; any thread.
    void done();
    // Ends the wait without an outcome; any thread.
    void stop();
    End end() const { return m_end.load(); }

    // True once the application's event loop has returned or its destructor has begun (or there
    // is no application). Work that would wait for queued signals should not start then.
    static bool applicationEnding();
    // Watches the running application's end; waits do it themselves, the program's main may do it
    // early so that nothing depends on the first wait's moment.
    static void watchApplication();

private:
    friend struct QuitAwareWaitRegistry;
    void finish(End end);

    QEventLoop m_loop;
    std::atomic<End> m_end{End::Running};
};

} // namespace VantelSDK
