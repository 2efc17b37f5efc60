#include "xvfbserver.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

XvfbServer::~XvfbServer()
{
    stop();
}

void XvfbServer::stop()
{
    if (m_pid <= 0)
        return;
    const pid_t pid = m_pid;
    m_pid = -1;
    // Xvfb ends on SIGTERM, but one that arrives just before it goes to sleep is seen only at its
    // next event, and no client is left to send one: the signal is sent again every 100 ms until
    // the server has ended (a signal while it sleeps wakes it), SIGKILL after 10 s.
    int status = 0;
    for (int round = 0; round < 100; ++round) {
        ::kill(pid, SIGTERM);
        for (int i = 0; i < 10; ++i) {
            const pid_t ended = ::waitpid(pid, &status, WNOHANG);
            if (ended == pid || (ended < 0 && errno != EINTR))
                return;
            ::usleep(10000);
        }
    }
    ::kill(pid, SIGKILL);
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

bool XvfbServer::start(const char *screenGeometry, int displayNumber)
{
    const std::string display = displayNumber >= 0 ? ":" + std::to_string(displayNumber) : std::string();
    int fds[2];
    if (::pipe(fds) != 0)
        return false;
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return false;
    }
    if (pid == 0) {
        // The server goes with the test, also when the test dies of a signal or aborts. SIGKILL:
        // a SIGTERM that comes just before the server goes to sleep may never be seen (above).
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(127);
        // Xvfb writes the display number it chose to the given descriptor once it is ready.
        ::close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        if (display.empty())
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screenGeometry,
                     "-nolisten", "tcp", "-noreset", static_cast<char *>(nullptr));
        else
            ::execlp("Xvfb", "Xvfb", display.c_str(), "-displayfd", fd.c_str(), "-screen", "0", screenGeometry,
                     "-nolisten", "tcp", "-noreset", static_cast<char *>(nullptr));
        ::_exit(127);
    }
    m_pid = pid;
    ::close(fds[1]);
    std::string number;
    char c = 0;
    ssize_t n = 0;
    while ((n = ::read(fds[0], &c, 1)) > 0 || (n < 0 && errno == EINTR)) {
        if (n > 0 && c == '\n')
            break;
        if (n > 0)
            number += c;
    }
    ::close(fds[0]);
    if (number.empty()) {
        stop(); // the server that could not start is reaped
        return false;
    }
    m_display = QByteArray(":") + QByteArray::fromStdString(number);
    ::setenv("DISPLAY", m_display.constData(), 1);
    return true;
}
