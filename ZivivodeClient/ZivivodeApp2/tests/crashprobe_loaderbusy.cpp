// A library whose initialisation never ends, so that the thread loading it holds the dynamic
// loader's lock for ever. It first writes one byte to the descriptor CRASHPROBE_READY_FD names.
#include <cstdlib>

#include <unistd.h>

__attribute__((constructor)) static void neverEnds()
{
    if (const char *fd = std::getenv("CRASHPROBE_READY_FD")) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = ::write(std::atoi(fd), &byte, 1);
    }
    for (;;)
        ::pause();
}
