#pragma once

#include <atomic>
#include <csignal>
#include <cstddef>

namespace CrashReport {

class ReportWriter;

// The fatal signals a crash layer catches: SIGSEGV, SIGBUS, SIGILL, SIGFPE and SIGABRT, handled on
// an alternate stack so that a stack overflow is caught too. The dispositions it replaces are kept,
// so that a caught signal still ends the process as it would have: through the handler that was
// there before (another crash layer of the process, which then writes its own report from the same
// siginfo and context) or by the system's default. One object per crash layer.
class FatalSignals
{
public:
    using Handler = void (*)(int signal, siginfo_t *info, void *context);

    static constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
    static constexpr std::size_t kCount = sizeof kSignals / sizeof kSignals[0];

    // Installs `handler` for the five signals (each blocking the others while it runs) and gives
    // the calling thread `stack` (`size` bytes) as its alternate signal stack, unless `keepStack`
    // and the thread already has one.
    void install(Handler handler, char *stack, std::size_t size, bool keepStack);
    // Puts back the dispositions and the stack that install replaced.
    void restore();

    // Async-signal-safe. True for the first thread that reports a crash; false when this thread is
    // already reporting (a fault inside its own report). Another thread's crash meanwhile waits for
    // the end of the process.
    bool claim();

    // Async-signal-safe; the last call of the layer's handler, with the arguments it got. Hands
    // the signal on to the disposition that was there before: a program's handler is installed
    // again and called with `signal`, `info` and `context` as they are (what happens after it
    // returns is what would have happened without this layer); the default (also when the
    // signal was ignored or the handler is this layer's) is installed and the signal raised, to
    // end the process when the caller's handler returns.
    void endWith(int signal, siginfo_t *info, void *context) const;

    // "SIGSEGV" and so on; "" for other signals. Async-signal-safe.
    static const char *name(int signal);

    // Async-signal-safe: the report lines "signal: 11 SIGSEGV", and as far as known "code: ",
    // "address: " (the fault's) and "instruction: " (where it happened).
    static void describe(ReportWriter &out, int signal, const siginfo_t *info, const void *context);

    // The calling thread's id. Async-signal-safe.
    static long currentThread();

    // For a handler: writes the calling thread's stack to `out`, one frame a line as
    // backtrace_symbols_fd() writes them. Reading the stack and naming its symbols wait for the
    // dynamic loader's locks, which the crash may have left held (a thread interrupted inside
    // fork() holds the allocator's locks, for which another thread's dlopen() waits holding the
    // loader's lock): each gets kStepSeconds, after which the frames' addresses alone are written
    // (maps.txt names their modules), or a line that says the stack could not be read.
    static constexpr unsigned kStepSeconds = 2;
    static void writeBacktrace(ReportWriter &out);

private:
    Handler m_handler = nullptr;
    struct sigaction m_previous[kCount] = {};
    stack_t m_previousStack = {};
    bool m_stackReplaced = false;
    std::atomic<long> m_reportingThread {0};
};

} // namespace CrashReport
