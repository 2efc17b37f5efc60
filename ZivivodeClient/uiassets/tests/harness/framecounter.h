#pragma once

#include <QMetaObject>
#include <QObject>
#include <QQuickWindow>

#include <atomic>
#include <memory>

// Counts the frames a window swaps. frameSwapped comes from the render thread, which may be
// emitting it while the counter goes away: the count lives in the connection's functor, which Qt
// keeps alive for a call under way, so the render thread never touches freed memory.
class FrameCounter
{
public:
    explicit FrameCounter(QQuickWindow *window)
        : m_frames(std::make_shared<std::atomic<int>>(0))
    {
        m_connection = QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [frames = m_frames] { frames->fetch_add(1, std::memory_order_relaxed); },
            Qt::DirectConnection);
    }
    ~FrameCounter() { QObject::disconnect(m_connection); }
    FrameCounter(const FrameCounter &) = delete;
    FrameCounter &operator=(const FrameCounter &) = delete;

    int frames() const { return m_frames->load(std::memory_order_relaxed); }

private:
    std::shared_ptr<std::atomic<int>> m_frames;
    QMetaObject::Connection m_connection;
};
