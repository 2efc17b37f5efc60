#include "ignoringprocess.h"

#include <csignal>

namespace ZivivodeTest {

void IgnoringProcess::setupChildProcess()
{
    // Whatever this test was itself started with (a background job ignores SIGINT) is not passed
    // on: only the signals asked for are ignored, none blocked.
    for (int number = 1; number < NSIG; ++number) {
        if (number != SIGKILL && number != SIGSTOP)
            ::signal(number, ignored.contains(number) ? SIG_IGN : SIG_DFL);
    }
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
}

} // namespace ZivivodeTest
