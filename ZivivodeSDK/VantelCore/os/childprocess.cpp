#include "os/childprocess.h"

#include "os/childcode.h"
#include "os/startsignals.h"

#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__has_include)
#if __has_include(<sanitizer/asan_interface.h>)
#include <sanitizer/asan_interface.h>
#endif
#endif
#ifndef ASAN_UNPOISON_MEMORY_REGION
#define ASAN_UNPOISON_MEMORY_REGION(address, size) ((void)(address), (void)(size))
#endif

extern char **environ;

namespace VantelSDK {

namespace {

using CloneFunction = int (*)(int (*)(void *), void *, int, void *, ...);

// The detached start's two processes run in the launcher's memory, on stacks of their own, while
// the starting thread waits: no copy of the launcher is made. What they are given and what they
// report back, the program's process id or the step that failed with its errno, is in here.
struct DetachedStart
{
    enum Step : int { None, SpawnFailed, ChdirFailed, ExecFailed };

    const int *redirects;
    const char *folder;
    const char *file;
    char *const *argv;
    char *const *envp;
    char *programStack;
    CloneFunction clone;
    pid_t started = 0;
    Step failed = None;
    int error = 0;
};

constexpr std::size_t StackSize = 64 * 1024;

// The C library's clone. A sanitizer's runtime puts its own in front of it, which takes the new
// process for a fork and resets the runtime's state for it: in a child that shares the launcher's
// memory, that state is the launcher's.
CloneFunction libraryClone()
{
#ifdef VANTEL_SANITIZED
    static const CloneFunction function = [] {
        void *library = ::dlopen("libc.so.6", RTLD_LAZY | RTLD_NOLOAD);
        void *found = library ? ::dlsym(library, "clone") : nullptr;
        return found ? reinterpret_cast<CloneFunction>(found) : &::clone;
    }();
    return function;
#else
    return &::clone;
#endif
}

// The code below runs in the new processes, in the launcher's memory (or a copy of it for
// QProcess's starts): system calls alone, none through the C library's wrappers, which a
// sanitizer intercepts.

[[noreturn]] VANTEL_CHILD_CODE void exitChild(int code) noexcept
{
    for (;;)
        ::syscall(SYS_exit, code);
}

VANTEL_CHILD_CODE void setCloseOnExec(int fd) noexcept
{
    const long flags = ::syscall(SYS_fcntl, fd, F_GETFD);
    if (flags >= 0 && !(flags & FD_CLOEXEC))
        ::syscall(SYS_fcntl, fd, F_SETFD, flags | FD_CLOEXEC);
}

// `fd` as standard stream `target`, open across exec.
VANTEL_CHILD_CODE void redirect(int fd, int target) noexcept
{
    if (fd < 0)
        return;
    if (fd == target)
        ::syscall(SYS_fcntl, fd, F_SETFD, 0);
    else
        ::syscall(SYS_dup3, fd, target, 0);
}

// The detached program's process, entered with every signal blocked.
VANTEL_CHILD_CODE int execDetached(void *data) noexcept
{
    auto *start = static_cast<DetachedStart *>(data);
    for (int stream = 0; stream < 3; ++stream)
        redirect(start->redirects[stream], stream);
    if (start->folder && ::syscall(SYS_chdir, start->folder) != 0) {
        start->error = errno;
        start->failed = DetachedStart::ChdirFailed;
        exitChild(127);
    }
    ChildProcess::markDescriptorsCloseOnExec();
    // No handler of the launcher's may run here, in its memory: the dispositions are reset
    // before signals are unblocked.
    StartSignals::applyInChild();
    ::syscall(SYS_execve, start->file, start->argv, start->envp ? start->envp : environ);
    start->error = errno;
    start->failed = DetachedStart::ExecFailed;
    exitChild(127);
}

// A session of its own, and a parent that ends once the program executes: the program is nobody's
// child here and outlives the launcher.
VANTEL_CHILD_CODE int startInSession(void *data) noexcept
{
    auto *start = static_cast<DetachedStart *>(data);
    ::syscall(SYS_setsid);
    const pid_t started = start->clone(execDetached, start->programStack, CLONE_VM | CLONE_VFORK | SIGCHLD, start);
    if (started < 0) {
        start->error = errno;
        start->failed = DetachedStart::SpawnFailed;
    } else {
        start->started = started;
    }
    exitChild(0);
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

ChildProcess::ChildProcess(QObject *parent)
    : QProcess(parent)
{
}

VANTEL_CHILD_CODE void ChildProcess::setupChildProcess()
{
    // Qt's start-report pipe is close-on-exec already and stays usable until exec.
    markDescriptorsCloseOnExec();
    // Qt puts SIGPIPE back to its default and leaves the rest as the launcher has it.
    StartSignals::applyInChild();
}

VANTEL_CHILD_CODE void ChildProcess::markDescriptorsCloseOnExec() noexcept
{
#if defined(SYS_close_range) && defined(CLOSE_RANGE_CLOEXEC)
    if (::syscall(SYS_close_range, 3, ~0U, CLOSE_RANGE_CLOEXEC) == 0)
        return;
#endif
    markListedDescriptorsCloseOnExec();
}

VANTEL_CHILD_CODE void ChildProcess::markListedDescriptorsCloseOnExec() noexcept
{
    const int folder = int(::syscall(SYS_openat, AT_FDCWD, "/proc/self/fd", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder < 0) {
        // No /proc: every number the process may have open.
        rlimit limit{};
        const rlim_t last = ::syscall(SYS_prlimit64, 0, RLIMIT_NOFILE, nullptr, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
            ? limit.rlim_cur
            : 65536;
        for (rlim_t fd = 3; fd < last; ++fd)
            setCloseOnExec(int(fd));
        return;
    }
    alignas(dirent64) char buffer[2048];
    for (;;) {
        const ssize_t size = ::syscall(SYS_getdents64, folder, buffer, sizeof buffer);
        if (size <= 0)
            break;
        for (ssize_t at = 0; at < size;) {
            const auto *entry = reinterpret_cast<const dirent64 *>(buffer + at);
            at += entry->d_reclen;
            int fd = 0;
            const char *digit = entry->d_name;
            for (; *digit >= '0' && *digit <= '9' && fd < 1 << 24; ++digit)
                fd = fd * 10 + (*digit - '0');
            if (*digit == '\0' && digit != entry->d_name && fd > 2 && fd != folder)
                setCloseOnExec(fd);
        }
    }
    ::syscall(SYS_close, folder);
}

void ChildProcess::setStandardInputFile(const QString &fileName)
{
    m_redirects[0] = {fileName, false};
    QProcess::setStandardInputFile(fileName);
}

void ChildProcess::setStandardOutputFile(const QString &fileName, OpenMode mode)
{
    m_redirects[1] = {fileName, bool(mode & Append)};
    QProcess::setStandardOutputFile(fileName, mode);
}

void ChildProcess::setStandardErrorFile(const QString &fileName, OpenMode mode)
{
    m_redirects[2] = {fileName, bool(mode & Append)};
    QProcess::setStandardErrorFile(fileName, mode);
}

bool ChildProcess::startDetached(qint64 *pid)
{
    // Everything the new processes need is made here: they only make system calls.
    const QString name = program();
    if (name.isEmpty()) {
        setErrorString(QStringLiteral("No program defined"));
        return false;
    }
    const QProcessEnvironment environment = processEnvironment();
    QString path = name;
    if (!name.contains(QLatin1Char('/'))) {
        const QString found = environment.contains(QStringLiteral("PATH"))
            ? QStandardPaths::findExecutable(name, environment.value(QStringLiteral("PATH")).split(QLatin1Char(':'), Qt::SkipEmptyParts))
            : QStandardPaths::findExecutable(name);
        if (!found.isEmpty())
            path = found;
    }
    const QByteArray file = QFile::encodeName(path);
    QList<QByteArray> texts{file};
    for (const QString &argument : arguments())
        texts << argument.toLocal8Bit();
    std::vector<char *> argv;
    for (QByteArray &text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    // An empty environment is the launcher's own, as for QProcess.
    QList<QByteArray> variables;
    std::vector<char *> envp;
    if (!environment.isEmpty()) {
        for (const QString &variable : environment.toStringList())
            variables << variable.toLocal8Bit();
        for (QByteArray &variable : variables)
            envp.push_back(variable.data());
        envp.push_back(nullptr);
    }
    const QByteArray folder = QFile::encodeName(workingDirectory());

    int redirects[3] = {-1, -1, -1};
    const auto closeRedirects = [&redirects] {
        for (int &fd : redirects) {
            if (fd >= 0)
                ::close(fd);
            fd = -1;
        }
    };
    for (int stream = 0; stream < 3; ++stream) {
        const Redirect &r = m_redirects[stream];
        if (r.fileName.isEmpty())
            continue;
        const int flags = stream == 0 ? O_RDONLY : O_WRONLY | O_CREAT | (r.append ? O_APPEND : O_TRUNC);
        redirects[stream] = ::open(QFile::encodeName(r.fileName).constData(), flags | O_CLOEXEC, 0666);
        if (redirects[stream] < 0) {
            setErrorString(QStringLiteral("Cannot open %1: %2").arg(r.fileName, systemError(errno)));
            closeRedirects();
            return false;
        }
    }
    // The two stacks, one under the other; stacks grow down on every platform Linux runs here.
    void *stacks = ::mmap(nullptr, 2 * StackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (stacks == MAP_FAILED) {
        setErrorString(QStringLiteral("Cannot start %1: %2").arg(name, systemError(errno)));
        closeRedirects();
        return false;
    }
    const CloneFunction clone = libraryClone();
    DetachedStart start{redirects, folder.isEmpty() ? nullptr : folder.constData(), file.constData(), argv.data(),
                        envp.empty() ? nullptr : envp.data(), static_cast<char *>(stacks) + 2 * StackSize, clone};

    // Until both new processes have left this thread's memory: the session's process has ended
    // and the program is executing, or its start failed. No signal handler of the launcher's may
    // run in them, so they start with every signal blocked.
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &previous);
    const pid_t session = clone(startInSession, static_cast<char *>(stacks) + StackSize, CLONE_VM | CLONE_VFORK | SIGCHLD, &start);
    const int spawnError = errno;
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    if (session > 0) {
        while (::waitpid(session, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    // Whatever a sanitizer marked on those stacks would hold for the next mapping at their place.
    ASAN_UNPOISON_MEMORY_REGION(stacks, 2 * StackSize);
    ::munmap(stacks, 2 * StackSize);
    closeRedirects();
    if (session < 0) {
        start.failed = DetachedStart::SpawnFailed;
        start.error = spawnError;
    }
    if (start.failed != DetachedStart::None || start.started <= 0) {
        QString failure = QStringLiteral("no process was made");
        if (start.failed == DetachedStart::ChdirFailed)
            failure = QStringLiteral("cannot enter %1: %2").arg(workingDirectory(), systemError(start.error));
        else if (start.failed != DetachedStart::None)
            failure = systemError(start.error);
        setErrorString(QStringLiteral("Cannot start %1: %2").arg(name, failure));
        return false;
    }
    if (pid)
        *pid = start.started;
    return true;
}

} // namespace VantelSDK
