// A library that run-bench preloads into the launcher (LD_PRELOAD) to time how long its GUI thread
// goes without running its event loop: a 10 ms timer on that thread notes its own lateness, the time
// between two of its ticks beyond 10 ms. Into the file STALLWATCH_FILE names it writes
//     frame <seconds since the epoch>                 once, at the first frame any Qt Quick window shows
//     stall <seconds since the epoch> <ms late>       for every tick late by STALLWATCH_MS (default 20) or more
// (the first tick after the first frame counts from that frame: the start-up's held work runs then)
// each line at once, and ends its timer once the file STALLWATCH_FILE.stop exists (the bench's idle
// measurement must not count its ticks). At the first frame it copies /proc/self/maps to
// STALLWATCH_FILE.maps: what the process had mapped by then. The launcher's children do not
// inherit the preload.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <sys/stat.h>

namespace {

constexpr int TickMs = 10;

// Plain data only: set before C++ objects of this library are made.
FILE *output = nullptr;
char stopFile[4096];
char mapsFile[4096];
int thresholdMs = 20;
std::atomic<bool> frameSeen{false};
std::atomic<qint64> frameNs{0};

void copyMaps()
{
    FILE *from = std::fopen("/proc/self/maps", "r");
    FILE *to = from ? std::fopen(mapsFile, "w") : nullptr;
    char buffer[65536];
    size_t size;
    while (to && (size = std::fread(buffer, 1, sizeof buffer, from)) > 0)
        std::fwrite(buffer, 1, size, to);
    if (to)
        std::fclose(to);
    if (from)
        std::fclose(from);
}

qint64 monotonicNs()
{
    timespec time;
    clock_gettime(CLOCK_MONOTONIC, &time);
    return static_cast<qint64>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

double epochSeconds()
{
    timespec time;
    clock_gettime(CLOCK_REALTIME, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// Before main, while only one thread runs: children (the embedded browser's processes, helper
// programs) start without the preload.
__attribute__((constructor)) void prepare()
{
    const char *file = std::getenv("STALLWATCH_FILE");
    if (file && *file) {
        output = std::fopen(file, "w");
        std::snprintf(stopFile, sizeof stopFile, "%s.stop", file);
        std::snprintf(mapsFile, sizeof mapsFile, "%s.maps", file);
        if (const char *ms = std::getenv("STALLWATCH_MS"))
            thresholdMs = std::max(1, std::atoi(ms));
    }
    unsetenv("LD_PRELOAD");
    unsetenv("STALLWATCH_FILE");
    unsetenv("STALLWATCH_MS");
}

class StallWatch : public QObject
{
public:
    explicit StallWatch(QObject *parent)
        : QObject(parent)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(TickMs);
        connect(&m_timer, &QTimer::timeout, this, &StallWatch::tick);
        m_timer.start();
        m_sinceTick.start();
        // A window is seen before it is first drawn, when it is exposed.
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Expose || event->type() == QEvent::UpdateRequest) {
            if (auto *window = qobject_cast<QQuickWindow *>(object))
                watch(window);
        }
        return false;
    }

private:
    void tick()
    {
        const qint64 elapsed = m_sinceTick.restart();
        if (!frameSeen.load())
            return;
        if (m_filtering) {
            m_filtering = false;
            QCoreApplication::instance()->removeEventFilter(this);
        }
        struct stat info;
        if (stat(stopFile, &info) == 0) {
            m_timer.stop();
            return;
        }
        qint64 late = elapsed - TickMs;
        // The tick whose wait took in the first frame counts from that frame on: the work the
        // start-up held for it runs then, but the first window's own drawing came before.
        if (!m_afterFrame) {
            m_afterFrame = true;
            late = std::min(late, (monotonicNs() - frameNs.load()) / 1000000);
        }
        if (late >= thresholdMs) {
            std::fprintf(output, "stall %.6f %lld\n", epochSeconds(), static_cast<long long>(late));
            std::fflush(output);
        }
    }

    void watch(QQuickWindow *window)
    {
        if (m_watched.contains(window))
            return;
        m_watched.append(window);
        // On the render thread under OpenGL's threaded loop, on this one otherwise.
        connect(window, &QQuickWindow::frameSwapped, window, [] {
            bool expected = false;
            if (frameSeen.compare_exchange_strong(expected, true)) {
                frameNs = monotonicNs();
                std::fprintf(output, "frame %.6f\n", epochSeconds());
                std::fflush(output);
                copyMaps();
            }
        }, Qt::DirectConnection);
    }

    QTimer m_timer;
    QElapsedTimer m_sinceTick;
    bool m_afterFrame = false;
    QList<QPointer<QQuickWindow>> m_watched;
    bool m_filtering = true;
};

void start()
{
    if (output && qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        new StallWatch(QCoreApplication::instance());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(start)
