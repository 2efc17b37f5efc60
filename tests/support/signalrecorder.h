#pragma once

// A program's own crash handler, as the crash-layer tests install it before a layer: an SA_SIGINFO
// handler for SIGSEGV, SIGBUS, SIGILL, SIGFPE and SIGABRT that writes what it was handed to
// standard output,
//     "previous handler signal=<n> code=<n> address=0x<hex> instruction=0x<hex>\n"
// (the instruction pointer of the context; "instruction=none" without a context), puts the default
// disposition back and returns, so that the fault happens again and ends the process with its
// signal (abort raises once more by itself). Plain C++, async-signal-safe.

#include <csignal>
#include <cstring>
#include <initializer_list>

#include <ucontext.h>
#include <unistd.h>

namespace SignalRecorder {

namespace detail {

inline void say(const char *text)
{
    [[maybe_unused]] const ssize_t written = ::write(STDOUT_FILENO, text, std::strlen(text));
}

inline void sayNumber(unsigned long long value, unsigned base, bool negative = false)
{
    char reversed[32];
    int n = 0;
    do {
        reversed[n++] = "0123456789abcdef"[value % base];
        value /= base;
    } while (value != 0);
    char digits[40];
    int at = 0;
    if (negative)
        digits[at++] = '-';
    else if (base == 16) {
        digits[at++] = '0';
        digits[at++] = 'x';
    }
    while (n > 0)
        digits[at++] = reversed[--n];
    digits[at] = '\0';
    say(digits);
}

inline void onSignal(int signal, siginfo_t *info, void *context)
{
    say("previous handler signal=");
    sayNumber(static_cast<unsigned long long>(signal), 10);
    say(" code=");
    const long long code = info ? info->si_code : 0;
    sayNumber(code < 0 ? 0ULL - static_cast<unsigned long long>(code) : static_cast<unsigned long long>(code), 10, code < 0);
    say(" address=");
    sayNumber(info ? reinterpret_cast<unsigned long long>(info->si_addr) : 0ULL, 16);
    say(" instruction=");
#if defined(__x86_64__)
    if (context)
        sayNumber(static_cast<unsigned long long>(static_cast<const ucontext_t *>(context)->uc_mcontext.gregs[REG_RIP]), 16);
    else
        say("none");
#else
    say("none");
#endif
    say("\n");
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    ::sigaction(signal, &byDefault, nullptr);
}

} // namespace detail

inline void install()
{
    struct sigaction action {};
    action.sa_sigaction = detail::onSignal;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT})
        ::sigaction(signal, &action, nullptr);
}

} // namespace SignalRecorder
