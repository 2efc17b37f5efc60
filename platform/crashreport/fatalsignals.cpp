#include "fatalsignals.h"

#include "reportwriter.h"

#include <atomic>
#include <csetjmp>

#include <execinfo.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

namespace CrashReport {

namespace {

int indexOf(int signal)
{
    for (std::size_t i = 0; i < FatalSignals::kCount; ++i) {
        if (FatalSignals::kSignals[i] == signal)
            return static_cast<int>(i);
    }
    return -1;
}

constexpr int kMaxFrames = 128;

// The thread running a limited step, and where its time-out jumps to.
std::atomic<long> g_stepThread {0};
sigjmp_buf g_stepEscape;

void onStepTimeout(int)
{
    const long thread = g_stepThread.load();
    if (thread == 0)
        return;
    // The alarm reaches any thread of the process: it is handed to the one that waits.
    if (thread != FatalSignals::currentThread()) {
        ::syscall(SYS_tgkill, ::getpid(), thread, SIGALRM);
        return;
    }
    siglongjmp(g_stepEscape, 1);
}

// Runs `step`, giving it up after FatalSignals::kStepSeconds; true when it ran to its end. What
// the step held stays held: only the process's end may follow.
template <typename Step>
bool withinLimit(Step step)
{
    struct sigaction action {};
    action.sa_handler = onStepTimeout;
    action.sa_flags = SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    struct sigaction previous {};
    ::sigaction(SIGALRM, &action, &previous);
    sigset_t alarmOnly;
    sigemptyset(&alarmOnly);
    sigaddset(&alarmOnly, SIGALRM);
    sigset_t before;
    ::pthread_sigmask(SIG_UNBLOCK, &alarmOnly, &before);
    volatile bool finished = false;
    if (sigsetjmp(g_stepEscape, 1) == 0) {
        g_stepThread.store(FatalSignals::currentThread());
        ::alarm(FatalSignals::kStepSeconds);
        step();
        finished = true;
    }
    ::alarm(0);
    g_stepThread.store(0);
    ::sigaction(SIGALRM, &previous, nullptr);
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return finished;
}

} // namespace

void FatalSignals::install(Handler handler, char *stack, std::size_t size, bool keepStack)
{
    m_handler = handler;
    m_reportingThread.store(0);

    // The first backtrace loads the unwinder; in a signal handler that would allocate.
    void *frame[1];
    ::backtrace(frame, 1);

    stack_t current {};
    ::sigaltstack(nullptr, &current);
    m_stackReplaced = !(keepStack && !(current.ss_flags & SS_DISABLE));
    if (m_stackReplaced) {
        stack_t ours {};
        ours.ss_sp = stack;
        ours.ss_size = size;
        ours.ss_flags = 0;
        ::sigaltstack(&ours, &m_previousStack);
    }

    struct sigaction action {};
    action.sa_sigaction = handler;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signal : kSignals)
        sigaddset(&action.sa_mask, signal);
    for (std::size_t i = 0; i < kCount; ++i)
        ::sigaction(kSignals[i], &action, &m_previous[i]);
}

void FatalSignals::restore()
{
    for (std::size_t i = 0; i < kCount; ++i)
        ::sigaction(kSignals[i], &m_previous[i], nullptr);
    if (m_stackReplaced) {
        if (m_previousStack.ss_flags & SS_DISABLE) {
            stack_t disable {};
            disable.ss_flags = SS_DISABLE;
            ::sigaltstack(&disable, nullptr);
        } else {
            ::sigaltstack(&m_previousStack, nullptr);
        }
        m_stackReplaced = false;
    }
    m_handler = nullptr;
}

bool FatalSignals::claim()
{
    const long self = currentThread();
    long expected = 0;
    if (m_reportingThread.compare_exchange_strong(expected, self))
        return true;
    if (expected == self)
        return false;
    for (;;)
        ::pause();
}

void FatalSignals::endWith(int signal, siginfo_t *info, void *context) const
{
    struct sigaction previous {};
    const int index = indexOf(signal);
    if (index >= 0)
        previous = m_previous[index];
    const bool siginfo = (previous.sa_flags & SA_SIGINFO) != 0;
    // SIG_DFL and SIG_IGN mean the same with or without SA_SIGINFO. An ignored fault would repeat
    // forever, and a handler of ours would report again: both end by the default.
    const bool programHandler = previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN
        && !(siginfo && previous.sa_sigaction == m_handler);
    if (!programHandler) {
        struct sigaction byDefault {};
        byDefault.sa_handler = SIG_DFL;
        sigemptyset(&byDefault.sa_mask);
        ::sigaction(signal, &byDefault, nullptr);
        ::raise(signal);
        return;
    }

    // The handler is called as the system would have called it: with this very signal's siginfo
    // and context (a handler may read them, or change the context to resume elsewhere), with its
    // own mask added, and installed again, so that whatever follows its return (the faulting
    // instruction once more, a raise of its own, abort's second raise) reaches it or what it put
    // in its place. A one-shot handler finds the default installed, as the system leaves it.
    struct sigaction installed = previous;
    if (previous.sa_flags & SA_RESETHAND) {
        installed = {};
        installed.sa_handler = SIG_DFL;
        sigemptyset(&installed.sa_mask);
    }
    ::sigaction(signal, &installed, nullptr);
    sigset_t mask = previous.sa_mask;
    if (!(previous.sa_flags & SA_NODEFER))
        sigaddset(&mask, signal);
    sigset_t before;
    ::pthread_sigmask(SIG_BLOCK, &mask, &before);
    if (siginfo)
        previous.sa_sigaction(signal, info, context);
    else
        previous.sa_handler(signal);
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

const char *FatalSignals::name(int signal)
{
    switch (signal) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGILL: return "SIGILL";
    case SIGFPE: return "SIGFPE";
    case SIGABRT: return "SIGABRT";
    default: return "";
    }
}

void FatalSignals::describe(ReportWriter &out, int signal, const siginfo_t *info, const void *context)
{
    out.text("signal: ").number(static_cast<unsigned long long>(signal)).text(" ").text(name(signal)).text("\n");
    if (info) {
        out.text("code: ").signedNumber(info->si_code).text("\n");
        out.text("address: ").hex(reinterpret_cast<unsigned long long>(info->si_addr)).text("\n");
    }
#if defined(__x86_64__)
    if (context) {
        const auto *uc = static_cast<const ucontext_t *>(context);
        out.text("instruction: ").hex(static_cast<unsigned long long>(uc->uc_mcontext.gregs[REG_RIP])).text("\n");
    }
#endif
}

long FatalSignals::currentThread()
{
    return static_cast<long>(::syscall(SYS_gettid));
}

void FatalSignals::writeBacktrace(ReportWriter &out)
{
    void *frames[kMaxFrames];
    volatile int count = 0;
    if (!withinLimit([&] { count = ::backtrace(frames, kMaxFrames); })) {
        out.text("(the stack could not be read: the dynamic loader is busy)\n");
        return;
    }
    out.flush();
    if (withinLimit([&] { ::backtrace_symbols_fd(frames, count, out.fd()); }))
        return;
    out.text("(no symbols: the dynamic loader is busy)\n");
    for (int i = 0; i < count; ++i)
        out.text("[").hex(reinterpret_cast<unsigned long long>(frames[i])).text("]\n");
}

} // namespace CrashReport
