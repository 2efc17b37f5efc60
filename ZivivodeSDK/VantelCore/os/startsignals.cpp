/*
 * Gives started programs the signal dispositions this process began with. A constructor function
 * fills a bit table when the library is loaded; applyInChild then sets the dispositions by raw
 * system calls in the child, while applyTo writes them into posix_spawn attributes. Nothing
 * changes the table after loading.
 */
#include "os/startsignals.h"

#include "os/childcode.h"

#include <csignal>
#include <cstdint>

#include <sys/syscall.h>
#include <unistd.h>

namespace VantelSDK {

namespace {

constexpr int WordBits = 64;
// One bit per signal. With NSIG at 65, (65 + 63) / 64 gives 2 words: signal 1 is bit 1 of the
// first, signal 64 is bit 0 of the second.
std::uint64_t startIgnored[(NSIG + WordBits - 1) / WordBits] = {};

// The kernel's own sigaction record (not the C library's), for rt_sigaction. Larger than the
// kernel's on purpose: it writes only its own size.
struct KernelAction
{
#if defined(__mips__)
    unsigned int flags;
    void *handler;
#else
    void *handler;
    unsigned long flags;
    void *restorer;
#endif
    unsigned long rest[16];
};
// The kernel's signal set, in bytes.
constexpr unsigned long KernelSetSize = (NSIG - 1) / 8;

VANTEL_CHILD_CODE bool startIgnoredBit(int number) noexcept
{
    return number > 0 && number < NSIG && (startIgnored[number / WordBits] >> (number % WordBits) & 1);
}

__attribute__((constructor)) void recordStartDispositions()
{
    for (int number = 1; number < NSIG; ++number) {
        struct sigaction action {};
        if (::sigaction(number, nullptr, &action) == 0 && action.sa_handler == SIG_IGN)
            startIgnored[number / WordBits] |= std::uint64_t(1) << (number % WordBits);
    }
}

} // namespace

namespace StartSignals {

bool ignoredAtStart(int number) noexcept
{
    return startIgnoredBit(number);
}

VANTEL_CHILD_CODE void applyInChild() noexcept
{
    for (int number = 1; number < NSIG; ++number) {
        // The kernel lets nobody change these two.
        if (number == SIGKILL || number == SIGSTOP)
            continue;
        KernelAction current{};
        if (::syscall(SYS_rt_sigaction, number, nullptr, &current, KernelSetSize) != 0)
            continue;
        void *const wanted = startIgnoredBit(number) ? reinterpret_cast<void *>(SIG_IGN) : reinterpret_cast<void *>(SIG_DFL);
        if (current.handler == wanted)
            continue;
        KernelAction action{};
        action.handler = wanted;
        ::syscall(SYS_rt_sigaction, number, &action, nullptr, KernelSetSize);
    }
    // A set with no bit on blocks nothing.
    const unsigned long none[16] = {};
    ::syscall(SYS_rt_sigprocmask, SIG_SETMASK, none, nullptr, KernelSetSize);
}

void applyTo(posix_spawnattr_t *attributes) noexcept
{
    sigset_t defaults;
    sigfillset(&defaults);
    for (int number = 1; number < NSIG; ++number) {
        // Exec keeps an ignored signal ignored, so leaving it out of the default set is enough.
        if (ignoredAtStart(number))
            sigdelset(&defaults, number);
    }
    sigset_t none;
    sigemptyset(&none);
    // Without the two flags added below, posix_spawn would pay no heed to the set and the mask.
    short flags = 0;
    ::posix_spawnattr_getflags(attributes, &flags);
    ::posix_spawnattr_setsigdefault(attributes, &defaults);
    ::posix_spawnattr_setsigmask(attributes, &none);
    ::posix_spawnattr_setflags(attributes, short(flags | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK));
}

} // namespace StartSignals

} // namespace VantelSDK
