#include "os/childprocess.h"

#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace VantelSDK {

namespace {

// What the detached start's helper processes report to the launcher through a close-on-exec pipe:
// the program's process id, or the step that failed with its errno. The pipe's end of file without
// a failure means that the program is executing.
struct Report
{
    enum Step : int { Forked, ForkFailed, ChdirFailed, ExecFailed };
    int step;
    int error;
    pid_t pid;
};

void send(int fd, Report::Step step, int error, pid_t pid = 0) noexcept
{
    const Report report{step, error, pid};
    while (::write(fd, &report, sizeof report) < 0 && errno == EINTR) {
    }
}

void setCloseOnExec(int fd) noexcept
{
    const int flags = ::fcntl(fd, F_GETFD);
    if (flags >= 0 && !(flags & FD_CLOEXEC))
        ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
}

// `fd` as standard stream `target`, open across exec.
void redirect(int fd, int target) noexcept
{
    if (fd < 0)
        return;
    if (fd == target)
        ::fcntl(fd, F_SETFD, 0);
    else
        ::dup2(fd, target);
}

// The detached program's process: never returns.
[[noreturn]] void execDetached(int reportFd, const int redirects[3], const char *folder, const char *file,
                               char *const argv[], char *const envp[]) noexcept
{
    // The launcher ignores SIGPIPE (Qt does), which would survive exec; its mask would too.
    ::signal(SIGPIPE, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    for (int stream = 0; stream < 3; ++stream)
        redirect(redirects[stream], stream);
    if (folder && ::chdir(folder) != 0) {
        send(reportFd, Report::ChdirFailed, errno);
        ::_exit(127);
    }
    ChildProcess::markDescriptorsCloseOnExec();
    if (envp)
        ::execve(file, argv, envp);
    else
        ::execv(file, argv);
    send(reportFd, Report::ExecFailed, errno);
    ::_exit(127);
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

void ChildProcess::setupChildProcess()
{
    // Qt's start-report pipe is close-on-exec already and stays usable until exec.
    markDescriptorsCloseOnExec();
}

void ChildProcess::markDescriptorsCloseOnExec() noexcept
{
#ifdef CLOSE_RANGE_CLOEXEC
    if (::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0)
        return;
#endif
    markListedDescriptorsCloseOnExec();
}

void ChildProcess::markListedDescriptorsCloseOnExec() noexcept
{
    const int folder = ::open("/proc/self/fd", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        // No /proc: every number the process may have open.
        rlimit limit{};
        const rlim_t last = ::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
            ? limit.rlim_cur
            : 65536;
        for (rlim_t fd = 3; fd < last; ++fd)
            setCloseOnExec(int(fd));
        return;
    }
    alignas(dirent64) char buffer[2048];
    for (;;) {
        const ssize_t size = ::getdents64(folder, buffer, sizeof buffer);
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
    ::close(folder);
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
    // Everything the new processes need is made here: after fork they only make system calls.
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
    int reportPipe[2];
    if (::pipe2(reportPipe, O_CLOEXEC) != 0) {
        setErrorString(QStringLiteral("Cannot start %1: %2").arg(name, systemError(errno)));
        closeRedirects();
        return false;
    }

    const pid_t helper = ::fork();
    if (helper == 0) {
        // A session of its own, and a parent that ends at once: the program is nobody's child
        // here and outlives the launcher.
        ::close(reportPipe[0]);
        ::setsid();
        const pid_t started = ::fork();
        if (started == 0)
            execDetached(reportPipe[1], redirects, folder.isEmpty() ? nullptr : folder.constData(), file.constData(),
                         argv.data(), envp.empty() ? nullptr : envp.data());
        if (started < 0)
            send(reportPipe[1], Report::ForkFailed, errno);
        else
            send(reportPipe[1], Report::Forked, 0, started);
        ::_exit(0);
    }
    const int forkError = errno;
    ::close(reportPipe[1]);
    closeRedirects();
    if (helper < 0) {
        ::close(reportPipe[0]);
        setErrorString(QStringLiteral("Cannot start %1: %2").arg(name, systemError(forkError)));
        return false;
    }
    while (::waitpid(helper, nullptr, 0) < 0 && errno == EINTR) {
    }

    // Until the program executes or its start fails: the pipe's end of file.
    pid_t started = 0;
    QString failure;
    for (;;) {
        Report report{};
        const ssize_t got = ::read(reportPipe[0], &report, sizeof report);
        if (got < 0 && errno == EINTR)
            continue;
        if (got != ssize_t(sizeof report))
            break;
        if (report.step == Report::Forked) {
            started = report.pid;
        } else if (report.step == Report::ChdirFailed) {
            failure = QStringLiteral("cannot enter %1: %2").arg(workingDirectory(), systemError(report.error));
        } else {
            failure = systemError(report.error);
        }
    }
    ::close(reportPipe[0]);
    if (started <= 0 || !failure.isEmpty()) {
        setErrorString(QStringLiteral("Cannot start %1: %2").arg(name, failure.isEmpty() ? QStringLiteral("no process was made") : failure));
        return false;
    }
    if (pid)
        *pid = started;
    return true;
}

} // namespace VantelSDK
