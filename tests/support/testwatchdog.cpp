// Part of every test program (beside isolation.cpp): ends a test that hangs, with the stacks of its
// threads and of its child processes in its output.
//
// Each test function gets a bound of its own, counted from its own start: initTestCase, each data
// function, each row of a test function (its init, the function and its cleanup), cleanupTestCase
// and what runs after the last of them. The whole program is bounded too, a little inside the
// TIMEOUT ctest gives it, so that the stacks are written before ctest ends the program. When a
// bound has passed, the watchdog writes a FAIL line naming the function, the threads of the test
// and of every process below it (from /proc: state and kernel wait channel of each thread, and the
// stacks gdb reads where tracing is allowed), ends those processes and ends the test with 124.
//
// Environment (seconds; zivivode_add_test sets them from the test's TIMEOUT and the factor):
//   ZIVIVODE_TEST_FUNCTION_TIMEOUT  bound of a test function (0: no watchdog)
//   ZIVIVODE_TEST_TIMEOUT           ctest's TIMEOUT of the whole program (unset: none)
//   ZIVIVODE_TEST_DUMP_TIME         time kept for writing the stacks before ctest's TIMEOUT
//   ZIVIVODE_TEST_TIMES             a file that gets "<program>\t<function>\t<milliseconds>" for
//                                   every function the watchdog bounded (for setting TIMEOUTs)
//
// The hook: Qt Test starts every test function, init and cleanup of the test object through
// QMetaMethod::invoke, a call from the Qt Test library into Qt Core that the program's own
// definition below takes (as any program may define a symbol of a shared library it uses); it
// hands the call on to Qt Core's. QTest::qExec is taken the same way, to learn the test object.
// Qt Test's own watchdog (QTEST_FUNCTION_TIMEOUT) stays off: it can count from an earlier function
// when its thread misses a change on a busy machine, and it shows no child process.
#include <QByteArray>
#include <QMetaMethod>
#include <QObject>
#include <QStringList>
#include <QtTest/qtestcase.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <dirent.h>
#include <errno.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

const Clock::time_point programStart = Clock::now();

// Written with write(2): a hung thread may hold the lock of stdio's stream.
void say(const std::string &text)
{
    const char *data = text.data();
    size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(STDERR_FILENO, data, left);
        if (written <= 0)
            return;
        data += written;
        left -= size_t(written);
    }
}

std::string readText(const std::string &path, size_t limit = 4096)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::string();
    std::string text;
    char buffer[1024];
    ssize_t got;
    while (text.size() < limit && (got = ::read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, size_t(got));
    ::close(fd);
    return text;
}

std::string trimmed(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ' || text.back() == '\0'))
        text.pop_back();
    return text;
}

// The fields of /proc/<pid>/stat after the command name: state is [0], parent [1].
std::vector<std::string> statFields(const std::string &stat)
{
    std::vector<std::string> fields;
    const size_t close = stat.rfind(')');
    if (close == std::string::npos)
        return fields;
    size_t at = close + 2;
    while (at < stat.size()) {
        const size_t space = stat.find(' ', at);
        fields.push_back(stat.substr(at, space == std::string::npos ? std::string::npos : space - at));
        if (space == std::string::npos)
            break;
        at = space + 1;
    }
    return fields;
}

std::vector<std::string> entries(const std::string &folder)
{
    std::vector<std::string> names;
    if (DIR *dir = ::opendir(folder.c_str())) {
        while (const dirent *entry = ::readdir(dir)) {
            if (entry->d_name[0] >= '0' && entry->d_name[0] <= '9')
                names.emplace_back(entry->d_name);
        }
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end(), [](const std::string &a, const std::string &b) { return std::stol(a) < std::stol(b); });
    return names;
}

// Every process below `root`, parents before their children.
std::vector<pid_t> descendants(pid_t root)
{
    std::multimap<pid_t, pid_t> children;
    for (const std::string &name : entries("/proc")) {
        const std::vector<std::string> fields = statFields(readText("/proc/" + name + "/stat"));
        if (fields.size() > 1)
            children.emplace(pid_t(std::stol(fields[1])), pid_t(std::stol(name)));
    }
    std::vector<pid_t> found;
    std::vector<pid_t> queue{root};
    while (!queue.empty()) {
        const pid_t parent = queue.front();
        queue.erase(queue.begin());
        const auto range = children.equal_range(parent);
        for (auto it = range.first; it != range.second; ++it) {
            found.push_back(it->second);
            queue.push_back(it->second);
        }
    }
    return found;
}

std::string commandLine(pid_t pid)
{
    std::string text = readText("/proc/" + std::to_string(pid) + "/cmdline", 600);
    std::replace(text.begin(), text.end(), '\0', ' ');
    return trimmed(text);
}

// One line a thread: id, name, state and the kernel function it waits in.
void listThreads(pid_t pid)
{
    const std::string process = "/proc/" + std::to_string(pid);
    const std::vector<std::string> fields = statFields(readText(process + "/stat"));
    say("--- process " + std::to_string(pid) + " (parent " + (fields.size() > 1 ? fields[1] : std::string("?"))
        + "): " + commandLine(pid) + "\n");
    for (const std::string &task : entries(process + "/task")) {
        const std::string folder = process + "/task/" + task;
        const std::vector<std::string> taskFields = statFields(readText(folder + "/stat"));
        say("  thread " + task + " \"" + trimmed(readText(folder + "/comm")) + "\" state "
            + (taskFields.empty() ? std::string("?") : taskFields[0]) + " wchan " + trimmed(readText(folder + "/wchan"))
            + "\n");
    }
}

std::string findProgram(const char *name)
{
    const char *path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    size_t at = 0;
    while (at <= folders.size()) {
        const size_t colon = folders.find(':', at);
        const std::string folder = folders.substr(at, colon == std::string::npos ? std::string::npos : colon - at);
        const std::string candidate = (folder.empty() ? std::string(".") : folder) + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate;
        if (colon == std::string::npos)
            break;
        at = colon + 1;
    }
    return std::string();
}

// The stacks of every thread of `pid` as gdb reads them, within `limit`; false (and what gdb said)
// when it could not read them, as where tracing is refused.
bool writeStacks(pid_t pid, Clock::duration limit)
{
    static const std::string gdb = findProgram("gdb");
    if (gdb.empty()) {
        say("  (no gdb: the stacks are not read; the threads above are from /proc)\n");
        return false;
    }
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
        return false;
    const std::string target = std::to_string(pid);
    std::vector<std::string> arguments{gdb, "-batch", "-nx", "-iex", "set debuginfod enabled off",
                                       "-iex", "set auto-load off", "-p", target,
                                       "-ex", "info threads", "-ex", "thread apply all bt"};
    std::vector<char *> argv;
    for (std::string &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    // Tests reach no address but loopback: no symbol server.
    std::vector<char *> envp;
    for (char **variable = environ; *variable; ++variable) {
        if (std::strncmp(*variable, "DEBUGINFOD_URLS=", 16) != 0)
            envp.push_back(*variable);
    }
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    pid_t child = -1;
    const int spawned = posix_spawn(&child, gdb.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned != 0) {
        ::close(pipeEnds[0]);
        say("  (gdb could not be started; the threads above are from /proc)\n");
        return false;
    }
    std::string output;
    const Clock::time_point end = Clock::now() + limit;
    bool timedOut = false;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        if (left <= 0) {
            timedOut = true;
            break;
        }
        pollfd readable{pipeEnds[0], POLLIN, 0};
        if (::poll(&readable, 1, int(std::min<long long>(left, 1000))) < 0 && errno != EINTR)
            break;
        char buffer[4096];
        const ssize_t got = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (got == 0)
            break;
        if (got > 0 && output.size() < 8 * 1024 * 1024)
            output.append(buffer, size_t(got));
    }
    ::close(pipeEnds[0]);
    if (timedOut)
        ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    const bool read = output.find("\n#0 ") != std::string::npos || output.rfind("#0 ", 0) == 0;
    say(output);
    if (timedOut)
        say("  (gdb took too long and was ended)\n");
    if (!read)
        say("  (gdb could not read the stacks, tracing may be refused; the threads above are from /proc)\n");
    return read;
}

std::string secondsText(long long ms)
{
    std::string text = std::to_string(ms / 1000);
    if (ms % 1000)
        text += "." + std::to_string(ms % 1000 / 100);
    return text;
}

struct Settings
{
    long long functionMs = 0;
    long long programMs = 0; // 0: no bound of the whole program
    long long dumpMs = 0;
    std::string timesFile;
};

long long secondsFromEnvironment(const char *name, long long fallback)
{
    const char *value = std::getenv(name);
    if (!value || !*value)
        return fallback;
    char *end = nullptr;
    const double seconds = std::strtod(value, &end);
    return end && *end == '\0' && seconds >= 0 ? (long long)(seconds * 1000) : fallback;
}

Settings readSettings()
{
    Settings settings;
    settings.functionMs = secondsFromEnvironment("ZIVIVODE_TEST_FUNCTION_TIMEOUT", ZIVIVODE_TEST_FUNCTION_TIMEOUT_DEFAULT * 1000LL);
    settings.programMs = secondsFromEnvironment("ZIVIVODE_TEST_TIMEOUT", 0);
    settings.dumpMs = secondsFromEnvironment("ZIVIVODE_TEST_DUMP_TIME", ZIVIVODE_TEST_DUMP_TIME_DEFAULT * 1000LL);
    if (const char *times = std::getenv("ZIVIVODE_TEST_TIMES"))
        settings.timesFile = times;
    return settings;
}

class Watchdog
{
public:
    static Watchdog &instance()
    {
        // Never destroyed: its thread watches the program's end too.
        static Watchdog *watchdog = new Watchdog;
        return *watchdog;
    }

    // Starts the bound of `function`.
    void begin(const std::string &function)
    {
        if (m_settings.functionMs <= 0)
            return;
        std::lock_guard<std::mutex> lock(m_mutex);
        const Clock::time_point now = Clock::now();
        if (!m_settings.timesFile.empty() && !m_function.empty())
            recordTime(m_function, now - m_functionStart);
        m_function = function;
        m_functionStart = now;
        if (!m_thread) {
            m_thread = true;
            std::thread([this] { watch(); }).detach();
        }
        m_changed.notify_all();
    }

private:
    Watchdog()
        : m_settings(readSettings())
    {
    }

    void recordTime(const std::string &function, Clock::duration took)
    {
        const int fd = ::open(m_settings.timesFile.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0)
            return;
        const std::string line = std::string(program_invocation_short_name) + "\t" + function + "\t"
            + std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()) + "\n";
        [[maybe_unused]] const ssize_t written = ::write(fd, line.data(), line.size());
        ::close(fd);
    }

    Clock::time_point programDeadline() const
    {
        if (m_settings.programMs <= 0)
            return Clock::time_point::max();
        // Room for the stacks before ctest's own end, and never less than half the TIMEOUT.
        const long long at = std::max(m_settings.programMs / 2, m_settings.programMs - m_settings.dumpMs);
        return programStart + std::chrono::milliseconds(at);
    }

    void watch()
    {
        pthread_setname_np(pthread_self(), "test-watchdog");
        std::unique_lock<std::mutex> lock(m_mutex);
        bool wholeProgram = false;
        for (;;) {
            const Clock::time_point functionDeadline = m_functionStart + std::chrono::milliseconds(m_settings.functionMs);
            const Clock::time_point deadline = std::min(functionDeadline, programDeadline());
            if (Clock::now() >= deadline) {
                wholeProgram = deadline != functionDeadline;
                break;
            }
            m_changed.wait_until(lock, deadline);
        }
        const std::string function = m_function;
        lock.unlock();
        end(function, wholeProgram);
    }

    [[noreturn]] void end(const std::string &function, bool wholeProgram)
    {
        if (wholeProgram)
            say("FAIL!  : " + function + " is still running near the end of the program's time (ctest's TIMEOUT of "
                + secondsText(m_settings.programMs) + " s, ZIVIVODE_TEST_TIMEOUT)");
        else
            say("FAIL!  : " + function + " has run longer than " + secondsText(m_settings.functionMs)
                + " s, the bound of a test function (ZIVIVODE_TEST_FUNCTION_TIMEOUT)");
        say("; the threads of the test and of its child processes follow\n");

        // Where tracing is allowed only for a process's ancestors, the test may still be read by
        // the gdb it starts itself.
        ::prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY, 0, 0, 0);
        const pid_t self = ::getpid();
        const std::vector<pid_t> children = descendants(self);
        std::vector<pid_t> processes{self};
        processes.insert(processes.end(), children.begin(), children.end());
        const Clock::time_point dumpEnd = Clock::now() + std::chrono::milliseconds(std::max(5000LL, m_settings.dumpMs * 3 / 4));
        for (size_t i = 0; i < processes.size(); ++i) {
            listThreads(processes[i]);
            // The earlier processes (the test first) may take most of what is left; each later one
            // keeps a few seconds.
            const Clock::duration left = dumpEnd - Clock::now();
            const long later = long(processes.size() - i - 1);
            const Clock::duration share = std::max(left / (later + 1), left - later * std::chrono::seconds(3));
            if (share > Clock::duration::zero())
                writeStacks(processes[i], share);
            else
                say("  (no time left for gdb)\n");
        }
        // What the test started must not outlive it, nor hold the pipes ctest reads.
        for (int round = 0; round < 10; ++round) {
            const std::vector<pid_t> left = descendants(self);
            if (left.empty())
                break;
            for (const pid_t pid : left)
                ::kill(pid, SIGKILL);
            for (const pid_t pid : left)
                ::waitpid(pid, nullptr, WNOHANG);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        say("FAIL!  : " + function + " ended by the test watchdog\n");
        // Not flushed: a hung thread may hold the stream's lock (Qt Test flushes each line itself).
        std::_Exit(124);
    }

    const Settings m_settings;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::string m_function;
    Clock::time_point m_functionStart = programStart;
    bool m_thread = false;
};

// The test object of the running qExec, and the thread it runs on.
std::atomic<QObject *> testObject{nullptr};
std::atomic<pthread_t> testThread{};
bool rowStartedByInit = false;

std::string functionName(const char *function)
{
    QObject *object = testObject.load();
    std::string name = object ? object->metaObject()->className() : "";
    name += "::";
    name += function ? function : "";
    name += '(';
    if (const char *tag = QTest::currentDataTag())
        name += tag;
    name += ')';
    return name;
}

// Called on the test's thread as Qt Test starts `method` of the test object.
void starting(const QMetaMethod &method)
{
    const QByteArray name = method.name();
    if (name == "cleanup")
        return; // part of its row
    if (name == "init") {
        Watchdog::instance().begin(functionName(QTest::currentTestFunction()));
        rowStartedByInit = true;
        return;
    }
    const bool rowBody = rowStartedByInit && name == QTest::currentTestFunction();
    rowStartedByInit = false;
    if (!rowBody)
        Watchdog::instance().begin(functionName(name.constData()));
}

template<typename Function>
Function realFunction(const char *symbol)
{
    void *address = ::dlsym(RTLD_NEXT, symbol);
    if (!address) {
        std::fprintf(stderr, "test watchdog: %s not found: %s\n", symbol, ::dlerror());
        std::abort();
    }
    return reinterpret_cast<Function>(address);
}

struct QExecScope
{
    explicit QExecScope(QObject *object)
        : previous(testObject.exchange(object))
        , previousThread(testThread.exchange(::pthread_self()))
    {
        rowStartedByInit = false;
        Watchdog::instance().begin(std::string(object->metaObject()->className()) + ": start");
    }
    ~QExecScope()
    {
        Watchdog::instance().begin(std::string(testObject.load()->metaObject()->className())
                                   + ": after its test functions");
        testObject = previous;
        testThread = previousThread;
    }
    QObject *previous;
    pthread_t previousThread;
};

// A case run in a process of its own (ZivivodeTest::ranInOwnProcess) has written its result once
// its functions have run, and its process ends there: the libraries' teardown at exit (the
// browser's can hang) is no part of the case.
int endOwnProcessCase(int result)
{
    if (!std::getenv("ZIVIVODE_OWN_PROCESS_CASE"))
        return result;
    std::fflush(nullptr);
    ::_exit(result);
}

} // namespace

int QTest::qExec(QObject *object, int argc, char **argv)
{
    using Real = int (*)(QObject *, int, char **);
    static const Real real = realFunction<Real>("_ZN5QTest5qExecEP7QObjectiPPc");
    const QExecScope scope(object);
    return endOwnProcessCase(real(object, argc, argv));
}

int QTest::qExec(QObject *object, const QStringList &arguments)
{
    using Real = int (*)(QObject *, const QStringList &);
    static const Real real = realFunction<Real>("_ZN5QTest5qExecEP7QObjectRK11QStringList");
    const QExecScope scope(object);
    return endOwnProcessCase(real(object, arguments));
}

bool QMetaMethod::invoke(QObject *object, Qt::ConnectionType connectionType, QGenericReturnArgument returnValue,
                         QGenericArgument val0, QGenericArgument val1, QGenericArgument val2, QGenericArgument val3,
                         QGenericArgument val4, QGenericArgument val5, QGenericArgument val6, QGenericArgument val7,
                         QGenericArgument val8, QGenericArgument val9) const
{
    using Real = bool (*)(const QMetaMethod *, QObject *, Qt::ConnectionType, QGenericReturnArgument, QGenericArgument,
                          QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument,
                          QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument);
    static const Real real = realFunction<Real>("_ZNK11QMetaMethod6invokeEP7QObjectN2Qt14ConnectionTypeE22QGenericReturnArgument"
                                                "16QGenericArgumentS5_S5_S5_S5_S5_S5_S5_S5_S5_");
    if (object && object == testObject.load(std::memory_order_relaxed) && ::pthread_equal(::pthread_self(), testThread))
        starting(*this);
    return real(this, object, connectionType, returnValue, val0, val1, val2, val3, val4, val5, val6, val7, val8, val9);
}
