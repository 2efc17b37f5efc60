#pragma once

#include "zivivodeapp_export.h"

#include <QMutex>
#include <QThreadPool>

#include <functional>

// Work run one task after another on a thread of its own, in the order it was queued. The tasks
// queued end with the application; later ones (and all of them without an application) run at once
// on the caller's thread, so that none runs while the static objects are destroyed. Any thread.
class ZIVIVODEAPP_EXPORT EndBoundQueue
{
public:
    EndBoundQueue();

    void run(std::function<void()> task);
    // Waits until the tasks queued so far have run.
    void waitForDone();

private:
    QThreadPool m_pool;
    QMutex m_mutex;
    bool m_watching = false; // the application's end is watched
    bool m_ended = false;
};
