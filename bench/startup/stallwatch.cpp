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
//
// With STALLWATCH_STACKS=<ms> a thread of its own samples the GUI thread's stack every <ms> while
// a tick is overdue by 10 ms or more (a signal to that thread takes its backtrace), into
// STALLWATCH_FILE.stacks:
//     sample <seconds since the epoch> <ms overdue>
//       <library>+<offset> <symbol>                   one line a frame, innermost first
// Symbols are the dynamic ones; addr2line -f -C -e <library> <offset> names the others.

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
#include <cstring>
#include <ctime>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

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
// The GUI thread's last tick, for the stack sampler.
std::atomic<qint64> lastTickNs{0};
int sampleEveryMs = 0;
FILE *stacksOutput = nullptr;
pthread_t guiThread;
constexpr int MaxFrames = 64;
void *sampleFrames[MaxFrames];
std::atomic<int> sampleDepth{-1};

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
    if (const char *ms = std::getenv("STALLWATCH_STACKS"); output && ms && std::atoi(ms) > 0) {
        sampleEveryMs = std::atoi(ms);
        char stacksFile[4096];
        std::snprintf(stacksFile, sizeof stacksFile, "%s.stacks", file);
        stacksOutput = std::fopen(stacksFile, "w");
    }
    unsetenv("LD_PRELOAD");
    unsetenv("STALLWATCH_FILE");
    unsetenv("STALLWATCH_MS");
    unsetenv("STALLWATCH_STACKS");
}

// Runs on the GUI thread, in the signal: only the backtrace, which the sampler thread waits for.
void takeSample(int)
{
    sampleDepth.store(backtrace(sampleFrames, MaxFrames));
}

void writeFrame(void *address)
{
    Dl_info info{};
    if (!dladdr(address, &info) || !info.dli_fname) {
        std::fprintf(stacksOutput, "  ?+%p\n", address);
        return;
    }
    const char *name = std::strrchr(info.dli_fname, '/');
    name = name ? name + 1 : info.dli_fname;
    const auto offset = static_cast<unsigned long>(static_cast<char *>(address) - static_cast<char *>(info.dli_fbase));
    int status = 0;
    char *demangled = info.dli_sname ? abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status) : nullptr;
    std::fprintf(stacksOutput, "  %s+0x%lx %s\n", name, offset,
                 demangled ? demangled : info.dli_sname ? info.dli_sname : "?");
    std::free(demangled);
}

void *sampler(void *)
{
    const qint64 everyNs = static_cast<qint64>(sampleEveryMs) * 1000000;
    for (;;) {
        timespec pause{0, static_cast<long>(everyNs)};
        nanosleep(&pause, nullptr);
        const qint64 last = lastTickNs.load();
        const qint64 overdueNs = monotonicNs() - last - TickMs * 1000000LL;
        if (last == 0 || overdueNs < 10000000)
            continue;
        sampleDepth.store(-1);
        if (pthread_kill(guiThread, SIGPROF) != 0)
            return nullptr;
        for (int i = 0; i < 1000 && sampleDepth.load() < 0; ++i) {
            timespec wait{0, 100000};
            nanosleep(&wait, nullptr);
        }
        const int depth = sampleDepth.load();
        if (depth < 0)
            continue;
        std::fprintf(stacksOutput, "sample %.6f %lld\n", epochSeconds(), static_cast<long long>(overdueNs / 1000000));
        for (int i = 2; i < depth; ++i) // past the handler and the signal's return
            writeFrame(sampleFrames[i]);
        std::fflush(stacksOutput);
    }
}

void startSampler()
{
    guiThread = pthread_self();
    void *warm[2];
    backtrace(warm, 2); // loads the unwinder now, not in the signal
    struct sigaction action{};
    action.sa_handler = takeSample;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGPROF, &action, nullptr);
    pthread_t thread;
    if (pthread_create(&thread, nullptr, sampler, nullptr) == 0)
        pthread_detach(thread);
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
        if (stacksOutput)
            lastTickNs.store(monotonicNs());
        if (m_filtering) {
            m_filtering = false;
            QCoreApplication::instance()->removeEventFilter(this);
        }
        struct stat info;
        if (stat(stopFile, &info) == 0) {
            lastTickNs.store(0);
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
    if (output && qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        new StallWatch(QCoreApplication::instance());
        if (stacksOutput)
            startSampler();
    }
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(start)
