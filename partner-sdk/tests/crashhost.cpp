// A game process that loads the partner SDK, sets a crash callback and then fails in the way its
// first argument says: segv, segv-wild (a write to address 0x1234), bus, ill, fpe, abort. With
// "--host-handler" it first installs a SIGSEGV handler of its own (as a host's crash layer would),
// which says so and ends the process; with "--recording-handler" the SA_SIGINFO handler of
// signalrecorder.h, which prints the siginfo and context it is handed.
// The callback prints "callback kind=<n> id=<id> context=<null|set> signal=<n>" and the host
// handler "host handler <n>", both with write(2) on standard output.
#include "pelkozivivodesdk.h"
#include "signalrecorder.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/mman.h>
#include <unistd.h>

namespace {

void say(const char *text)
{
    [[maybe_unused]] const ssize_t written = ::write(STDOUT_FILENO, text, std::strlen(text));
}

void sayNumber(long value)
{
    char digits[24];
    int n = 0;
    char reversed[24];
    unsigned long v = value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    do {
        reversed[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    int at = 0;
    if (value < 0)
        digits[at++] = '-';
    while (n > 0)
        digits[at++] = reversed[--n];
    digits[at] = '\0';
    say(digits);
}

void onCrash(int32_t *kind, const char16_t *id, void *context, void *exceptionInfo)
{
    say("callback kind=");
    sayNumber(kind ? *kind : -1);
    say(" id=");
    char narrow[64] = {};
    for (int i = 0; id && id[i] && i < 63; ++i)
        narrow[i] = id[i] < 0x80 ? static_cast<char>(id[i]) : '?';
    say(narrow);
    say(context ? " context=set" : " context=null");
    say(" signal=");
    sayNumber(exceptionInfo ? static_cast<const siginfo_t *>(exceptionInfo)->si_signo : -1);
    say("\n");
}

void onHostSignal(int signal)
{
    say("host handler ");
    sayNumber(signal);
    say("\n");
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

extern "C" __attribute__((visibility("default"), noinline)) void crashWithNullPointer()
{
    volatile int *volatile pointer = nullptr;
    *pointer = 42;
}

extern "C" __attribute__((visibility("default"), noinline)) void crashAtWildAddress()
{
    volatile int *volatile pointer = reinterpret_cast<int *>(0x1234);
    *pointer = 42;
}

extern "C" __attribute__((visibility("default"), noinline)) void crashWithBusError()
{
    char path[] = "/tmp/crashhost-XXXXXX";
    const int fd = ::mkstemp(path);
    if (fd < 0 || ::ftruncate(fd, 4096) != 0)
        return;
    auto *mapped = static_cast<volatile char *>(::mmap(nullptr, 4096, PROT_READ, MAP_SHARED, fd, 0));
    ::unlink(path);
    if (mapped == MAP_FAILED || ::ftruncate(fd, 0) != 0)
        return;
    [[maybe_unused]] const char value = mapped[0];
}

volatile int zero = 0;

extern "C" __attribute__((visibility("default"), noinline)) int divideByZero(int divisor)
{
    volatile int dividend = 7;
    return dividend / divisor;
}

int main(int argc, char **argv)
{
    const char *mode = argc > 1 ? argv[1] : "";
    if (argc > 2 && std::strcmp(argv[2], "--host-handler") == 0)
        std::signal(SIGSEGV, onHostSignal);
    if (argc > 2 && std::strcmp(argv[2], "--recording-handler") == 0)
        SignalRecorder::install();

    PelkoZivivodeSDK::IPelkoLaunch *sdk = PelkoZivivodeSDK::GetZivivode();
    sdk->SetCrashCallback(onCrash);
    say("ready\n");

    if (std::strcmp(mode, "segv") == 0)
        crashWithNullPointer();
    else if (std::strcmp(mode, "segv-wild") == 0)
        crashAtWildAddress();
    else if (std::strcmp(mode, "bus") == 0)
        crashWithBusError();
    else if (std::strcmp(mode, "ill") == 0)
        __builtin_trap();
    else if (std::strcmp(mode, "fpe") == 0)
        return divideByZero(zero);
    else if (std::strcmp(mode, "abort") == 0)
        std::abort();
    say("no crash\n");
    return 3;
}
