#pragma once

#include "vanteldownloader_export.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <deque>

namespace Vantel {

class Extractor;

// A worker thread that runs queued extraction jobs one after another; it sleeps while the queue
// is empty. A failed job drops the rest of the queue and ends the thread. Every Transactor runs
// one for its whole life.
class VANTELDOWNLOADER_EXPORT ExtractorManager : public QThread
{
    Q_OBJECT

public:
    explicit ExtractorManager(QObject *parent = nullptr);
    // Drops the queue, stops the thread and waits for it.
    ~ExtractorManager() override;

    // Queues a job (the manager takes it over; it runs on the manager's thread).
    void enqueue(Extractor *job);
    // Whether the thread waits for work.
    bool isIdle() const;

public slots:
    void success();
    void error(QString desc);

protected:
    void run() override;

private:
    void _stop();

    mutable QMutex m_mutex;
    QWaitCondition m_condition;
    std::deque<Extractor *> m_queue;
    bool m_stop = false;
    bool m_idle = false;
};

} // namespace Vantel
