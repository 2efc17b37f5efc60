/*
 * Runs a program with posix_spawn and turns its output and its end into signals on this object's
 * event loop. start makes the pipes and a pidfd and queues begin; begin emits started and only
 * then watches them; drain reports what a pipe holds; onEnded reaps the child, drains the rest and
 * emits finished. m_run ties these steps together: start and kill raise it, and a queued step that
 * carries an older number reports nothing. After a signal is emitted the code checks that the
 * object and the run still exist, as a receiver may end either.
 */
#include "os/spawnedprocess.h"

#include "os/startsignals.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QPointer>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <limits>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace VantelSDK {

namespace {

Q_LOGGING_CATEGORY(lcSpawnedProcess, "SpawnedProcess")

constexpr int kKillWaitMs = 5000;
// What one notification of a pipe reads at most, so that a fast writer does not hold the loop.
constexpr qint64 kReadPerNotification = 1 << 20;

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The -1 makes a second call harmless; the number of a closed descriptor may already belong to
// another file.
void closeDescriptor(int &fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// Appends what `fd` holds now, up to `limit` bytes; true at its end of file (or a read error).
bool readAvailable(int fd, QByteArray &into, qint64 limit)
{
    char buffer[64 * 1024];
    // The limit is checked between reads, so the last one may pass it by less than a buffer. At 1
    // MiB, 16 full reads of 64 KiB end the loop with false, and the notifier fires again for the
    // rest.
    while (limit > 0) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) {
            into.append(buffer, int(got));
            limit -= got;
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        // A read of 0 means that every write end is closed; EAGAIN means an empty pipe that may
        // still get data, so the pipe is kept.
        return got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    }
    return false;
}

// The owner of the file actions and attributes of one spawn.
struct SpawnSetup
{
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;

    SpawnSetup()
    {
        ::posix_spawn_file_actions_init(&actions);
        ::posix_spawnattr_init(&attributes);
    }
    ~SpawnSetup()
    {
        ::posix_spawn_file_actions_destroy(&actions);
        ::posix_spawnattr_destroy(&attributes);
    }
    // A copy would destroy the same actions and attributes twice.
    SpawnSetup(const SpawnSetup &) = delete;
    SpawnSetup &operator=(const SpawnSetup &) = delete;
};

} // namespace

SpawnedProcess::SpawnedProcess(QObject *parent)
    : QObject(parent)
{
}

SpawnedProcess::~SpawnedProcess()
{
    kill(kKillWaitMs);
}

void SpawnedProcess::start(const QString &program, const QStringList &arguments, const QString &workingFolder,
                           Channels channels)
{
    // Ends the previous run and closes its descriptors, so the members are free for the new one.
    kill(kKillWaitMs);
    const quint64 run = ++m_run;
    m_program = program;
    m_error.clear();
    // The reason can be read as soon as start returns, but the signal is queued. A kill or another
    // start before it is delivered changes m_run and drops it.
    const auto fail = [this, run](const QString &reason) {
        m_error = reason;
        QMetaObject::invokeMethod(
            this,
            [this, run] {
                if (run == m_run)
                    emit failedToStart();
            },
            Qt::QueuedConnection);
    };
    if (program.isEmpty()) {
        fail(QStringLiteral("no program named"));
        return;
    }

    // Everything is made here: the new process only makes system calls until it executes.
    const QByteArray file = QFile::encodeName(program);
    const QByteArray folder = QFile::encodeName(workingFolder);
    // These arrays own the text that argv points into, so they must outlive the spawn call.
    std::vector<QByteArray> encoded;
    encoded.reserve(std::size_t(arguments.size()));
    for (const QString &argument : arguments)
        encoded.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    argv.push_back(const_cast<char *>(file.constData()));
    for (QByteArray &argument : encoded)
        argv.push_back(argument.data());
    // The exec call finds the end of the arguments by this null.
    argv.push_back(nullptr);

    // Merged channels leave `errors` at -1, which closeDescriptor and drain skip. Close-on-exec
    // keeps the pipe ends out of programs that other threads start meanwhile; the copies made by
    // dup2 lose that flag.
    int output[2] = {-1, -1};
    int errors[2] = {-1, -1};
    if (::pipe2(output, O_CLOEXEC) != 0
        || (channels == Channels::Separate && ::pipe2(errors, O_CLOEXEC) != 0)) {
        // Saved first, as the closes below may change errno.
        const int error = errno;
        for (int *fd : {&output[0], &output[1], &errors[0], &errors[1]})
            closeDescriptor(*fd);
        fail(systemError(error));
        return;
    }

    pid_t pid = 0;
    int spawnError = 0;
    {
        // The child carries out the actions in the order they are added. Closing from 3 up has to
        // come last, since it also closes the pipe ends that dup2 copies from.
        SpawnSetup setup;
        ::posix_spawn_file_actions_addopen(&setup.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        ::posix_spawn_file_actions_adddup2(&setup.actions, output[1], STDOUT_FILENO);
        ::posix_spawn_file_actions_adddup2(&setup.actions, channels == Channels::Separate ? errors[1] : output[1],
                                           STDERR_FILENO);
        if (!folder.isEmpty())
            ::posix_spawn_file_actions_addchdir_np(&setup.actions, folder.constData());
        // Sockets and files that libraries open without close-on-exec stay the launcher's.
        ::posix_spawn_file_actions_addclosefrom_np(&setup.actions, STDERR_FILENO + 1);
        // What the launcher ignores or blocks itself does not reach the program.
        StartSignals::applyTo(&setup.attributes);
        // A relative path is looked up after the change of folder: "bin/run" with the folder
        // "/games/a" means "/games/a/bin/run".
        spawnError = file.contains('/')
            ? ::posix_spawn(&pid, file.constData(), &setup.actions, &setup.attributes, argv.data(), environ)
            : ::posix_spawnp(&pid, file.constData(), &setup.actions, &setup.attributes, argv.data(), environ);
    }
    // The launcher must drop its own write ends, or its reads would never come to an end of file.
    closeDescriptor(output[1]);
    closeDescriptor(errors[1]);
    // posix_spawn returns the error number instead of setting errno.
    if (spawnError != 0) {
        closeDescriptor(output[0]);
        closeDescriptor(errors[0]);
        // The working folder is entered before the program is looked for: say which one failed.
        if (!folder.isEmpty() && ::access(folder.constData(), X_OK) != 0)
            fail(QStringLiteral("cannot enter %1: %2").arg(workingFolder, systemError(errno)));
        else
            fail(systemError(spawnError));
        return;
    }

    // Nobody else reaps this child, so the number cannot name another process before waitpid. (The
    // library's pidfd_open() lacks C linkage in this glibc's header.)
    const int pidFd = int(::syscall(SYS_pidfd_open, pid, 0));
    // Without a pidfd nothing would report the end, so the child is killed and reaped here and the
    // start counts as failed.
    if (pidFd < 0) {
        const int error = errno;
        ::kill(pid, SIGKILL);
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        closeDescriptor(output[0]);
        closeDescriptor(errors[0]);
        fail(QStringLiteral("its end cannot be watched: %1").arg(systemError(error)));
        return;
    }
    // Reading goes on until the pipe is empty, which would block without this flag. Only the read
    // ends get it; the program's own writes still block on a full pipe.
    for (const int fd : {output[0], errors[0]}) {
        if (fd >= 0)
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    // isRunning is true from here on, before `started` is emitted.
    m_pid = pid;
    m_pidFd = pidFd;
    m_output.fd = output[0];
    m_errors.fd = errors[0];
    QMetaObject::invokeMethod(
        this, [this, run] { begin(run); }, Qt::QueuedConnection);
}

void SpawnedProcess::begin(quint64 run)
{
    if (run != m_run)
        return;
    const QPointer<SpawnedProcess> self(this);
    emit started();
    // A receiver of `started` may have deleted this object or called kill or start. `self` is
    // tested first, because m_run cannot be read once the object is gone.
    if (!self || run != m_run)
        return;
    // Watched only now, so that nothing is reported before `started`.
    for (Pipe *pipe : {&m_output, &m_errors}) {
        if (pipe->fd < 0)
            continue;
        pipe->notifier = new QSocketNotifier(pipe->fd, QSocketNotifier::Read, this);
        const bool errorChannel = pipe == &m_errors;
        connect(pipe->notifier, &QSocketNotifier::activated, this,
                [this, pipe, errorChannel] { drain(*pipe, errorChannel, kReadPerNotification); });
    }
    // A pidfd becomes readable when its process ends.
    m_endNotifier = new QSocketNotifier(m_pidFd, QSocketNotifier::Read, this);
    connect(m_endNotifier, &QSocketNotifier::activated, this, [this, run] { onEnded(run); });
}

bool SpawnedProcess::drain(Pipe &pipe, bool errorChannel, qint64 limit)
{
    if (pipe.fd < 0)
        return true;
    QByteArray bytes;
    // Released before the signal, so a receiver that kills or restarts finds the pipe closed and
    // nothing touches it afterwards.
    if (readAvailable(pipe.fd, bytes, limit))
        release(pipe);
    if (bytes.isEmpty())
        return true;
    const quint64 run = m_run;
    const QPointer<SpawnedProcess> self(this);
    if (errorChannel)
        emit standardError(bytes);
    else
        emit standardOutput(bytes);
    return self && run == m_run;
}

void SpawnedProcess::onEnded(quint64 run)
{
    if (run != m_run || m_pid <= 0)
        return;
    int status = 0;
    pid_t reaped;
    // WNOHANG keeps the event loop from blocking; 0 means the child has not ended, and a later
    // notification tries again.
    while ((reaped = ::waitpid(m_pid, &status, WNOHANG)) < 0 && errno == EINTR) {
    }
    if (reaped == 0)
        return;
    // A program that returns 3 gives 3 and false, one killed by SIGKILL gives 9 and true. If
    // another waiter took the status, -1 and true remain.
    int exitCode = -1;
    bool crashed = true;
    if (reaped < 0) {
        qCWarning(lcSpawnedProcess) << "The end of" << m_program << "was taken by another waiter:" << systemError(errno);
    } else if (WIFEXITED(status)) {
        exitCode = WEXITSTATUS(status);
        crashed = false;
    } else if (WIFSIGNALED(status)) {
        exitCode = WTERMSIG(status);
    }
    // Once reaped, the number may name another process, so a kill from a receiver below must not
    // find it.
    m_pid = 0;
    if (m_endNotifier) {
        // Disabled before its descriptor is closed, and deleted later because this code may run
        // inside its notification.
        m_endNotifier->setEnabled(false);
        m_endNotifier->deleteLater();
        m_endNotifier = nullptr;
    }
    closeDescriptor(m_pidFd);
    // The program is gone: all it wrote is in the pipes now.
    if (!drain(m_output, false, std::numeric_limits<qint64>::max())
        || !drain(m_errors, true, std::numeric_limits<qint64>::max()))
        return;
    // A child of the program may still hold a write end; the pipes are closed without waiting for
    // it.
    releaseAll();
    emit finished(exitCode, crashed);
}

void SpawnedProcess::release(Pipe &pipe)
{
    if (pipe.notifier) {
        // Possibly inside its own notification.
        pipe.notifier->setEnabled(false);
        pipe.notifier->deleteLater();
        pipe.notifier = nullptr;
    }
    closeDescriptor(pipe.fd);
}

void SpawnedProcess::releaseAll()
{
    release(m_output);
    release(m_errors);
    if (m_endNotifier) {
        m_endNotifier->setEnabled(false);
        m_endNotifier->deleteLater();
        m_endNotifier = nullptr;
    }
    closeDescriptor(m_pidFd);
}

void SpawnedProcess::kill(int milliseconds)
{
    // Raised even when nothing runs, which also drops a queued begin or failedToStart.
    ++m_run;
    if (m_pid > 0) {
        const pid_t pid = m_pid;
        m_pid = 0;
        ::kill(pid, SIGKILL);
        bool reaped = false;
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            const pid_t ended = ::waitpid(pid, nullptr, WNOHANG);
            if (ended < 0 && errno == EINTR)
                continue;
            // Either the child was reaped or waitpid failed, as when another waiter took it; there
            // is nothing left to wait for.
            if (ended != 0) {
                reaped = true;
                break;
            }
            const qint64 left = milliseconds - clock.elapsed();
            if (left <= 0)
                break;
            // Sleeps until the child ends or the time is up: of 5000 ms with 1200 gone, at most
            // 3800. The loop then asks waitpid again.
            pollfd end{m_pidFd, POLLIN, 0};
            ::poll(&end, 1, int(left));
        }
        if (!reaped) {
            qCWarning(lcSpawnedProcess) << m_program << "did not end within" << milliseconds << "ms of its kill";
            // No zombie is left: it is reaped whenever it ends.
            std::thread([pid] {
                // Only the number is captured, so this thread may outlive the object.
                while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
                }
            }).detach();
        }
    }
    // Comes after the wait, which polls m_pidFd.
    releaseAll();
}

} // namespace VantelSDK
