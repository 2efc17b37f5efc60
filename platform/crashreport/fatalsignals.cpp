#include "fatalsignals.h"

#include "reportwriter.h"

#include <execinfo.h>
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

void FatalSignals::endWith(int signal) const
{
    struct sigaction action {};
    const int index = indexOf(signal);
    if (index >= 0)
        action = m_previous[index];
    const bool siginfo = (action.sa_flags & SA_SIGINFO) != 0;
    // An ignored fault would repeat forever, and a handler of ours would report again.
    if ((!siginfo && action.sa_handler == SIG_IGN) || (siginfo && action.sa_sigaction == m_handler)) {
        action.sa_handler = SIG_DFL;
        action.sa_flags = 0;
        sigemptyset(&action.sa_mask);
    }
    ::sigaction(signal, &action, nullptr);
    ::raise(signal);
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

} // namespace CrashReport
