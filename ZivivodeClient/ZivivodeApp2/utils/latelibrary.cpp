#include "utils/latelibrary.h"

#include "app/launcherend.h"

#include "os/startenvironment.h"
#include "os/startsignals.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLibrary>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <utility>
#include <dlfcn.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/auxv.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

Q_LOGGING_CATEGORY(lcLateLibrary, "LateLibrary")

namespace {

QMutex openersMutex;
QList<QThread *> openers;

// Called as the application goes (QCoreApplication's destructor), before its objects do.
void waitForOpeners()
{
    const QList<QThread *> threads = [] {
        QMutexLocker locker(&openersMutex);
        return std::exchange(openers, {});
    }();
    for (QThread *thread : threads) {
        thread->wait();
        delete thread;
    }
}

// This process's dynamic loader, by the path the kernel ran it from ("/lib64/ld-linux-x86-64.so.2").
QByteArray dynamicLoader()
{
    Dl_info info = {};
    const auto base = reinterpret_cast<void *>(getauxval(AT_BASE));
    return base && dladdr(base, &info) && info.dli_fname ? QByteArray(info.dli_fname) : QByteArray();
}

// What the dynamic loader's --list (which ldd runs) prints for `library`: empty when it cannot run.
QByteArray loaderList(const QString &library)
{
    const QByteArray loader = dynamicLoader();
    int output[2];
    if (loader.isEmpty() || ::pipe2(output, O_CLOEXEC) != 0)
        return QByteArray();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // None of the launcher's other descriptors.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    QByteArray file = QFile::encodeName(library);
    QByteArray list = QByteArrayLiteral("--list");
    QByteArray program = loader;
    char *const arguments[] = {program.data(), list.data(), file.data(), nullptr};
    // The user's environment, as every program the launcher starts gets it.
    const QStringList variables = VantelSDK::StartEnvironment::environment().toStringList();
    QList<QByteArray> texts;
    texts.reserve(variables.size());
    std::vector<char *> environment;
    environment.reserve(size_t(variables.size()) + 1);
    for (const QString &variable : variables) {
        texts << QFile::encodeName(variable);
        environment.push_back(texts.last().data());
    }
    environment.push_back(nullptr);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    VantelSDK::StartSignals::applyTo(&attributes);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, loader.constData(), &actions, &attributes, arguments, environment.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    QByteArray text;
    if (spawned == 0) {
        char buffer[4096];
        for (;;) {
            const ssize_t read = ::read(output[0], buffer, sizeof buffer);
            if (read > 0)
                text.append(buffer, int(read));
            else if (read == 0 || errno != EINTR)
                break;
        }
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            text.clear();
    }
    ::close(output[0]);
    return text;
}

} // namespace

QStringList LateLibrary::dependencies(const QString &library)
{
    // Lines "\tname => /path (0x...)" and "\t/path (0x...)"; the vDSO and "name => not found"
    // name no file.
    QStringList files;
    const QList<QByteArray> lines = loaderList(library).split('\n');
    for (const QByteArray &line : lines) {
        QByteArray entry = line.trimmed();
        const int arrow = entry.indexOf(" => ");
        if (arrow >= 0)
            entry = entry.mid(arrow + 4);
        const int address = entry.lastIndexOf(" (0x");
        if (address > 0 && entry.startsWith('/'))
            files << QFile::decodeName(entry.left(address));
    }
    return files;
}

qint64 LateLibrary::openDependenciesOneByOne(const QString &library)
{
    qint64 longest = 0;
    const QStringList files = dependencies(library);
    // Those needed last first, so that each opening maps few libraries; one already open costs
    // nothing. Never closed, as the library itself is not.
    for (auto file = files.crbegin(); file != files.crend(); ++file) {
        QElapsedTimer clock;
        clock.start();
        if (!::dlopen(QFile::encodeName(*file).constData(), RTLD_LAZY | RTLD_LOCAL))
            continue;
        const qint64 spent = clock.nsecsElapsed();
        longest = std::max(longest, spent);
        if (spent < PauseAfterNs)
            continue;
        // The lock goes to a thread that waits for it.
        QThread::usleep(PauseUs);
    }
    return longest;
}

void LateLibrary::openInBackground(QVector<std::function<void()>> steps)
{
    QThread *thread = QThread::create([steps = std::move(steps)] {
        for (const std::function<void()> &step : steps) {
            if (LauncherEnd::hasBegun())
                return;
            step();
        }
    });
    thread->setObjectName(QStringLiteral("Late libraries"));
    {
        QMutexLocker locker(&openersMutex);
        if (openers.isEmpty())
            qAddPostRoutine(waitForOpeners);
        openers.append(thread);
    }
    thread->start();
}

LateLibrary::LateLibrary(const char *fileName, const char *entryPoint, const char *what)
    : m_fileName(fileName)
    , m_entryPoint(entryPoint)
    , m_what(what)
{
}

QString LateLibrary::path() const
{
    // Beside this library, wherever the program or a test loaded it from.
    Dl_info info = {};
    if (!dladdr(reinterpret_cast<void *>(&lcLateLibrary), &info) || !info.dli_fname)
        return QString();
    return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath() + QLatin1Char('/') + QLatin1String(m_fileName);
}

void *LateLibrary::object()
{
    QMutexLocker locker(&m_mutex);
    if (m_object || !m_failure.isEmpty())
        return m_object;
    QElapsedTimer clock;
    clock.start();
    // In the background the libraries it needs are opened one at a time first: the loader holds
    // its lock while it maps and relocates, and a thread being started meanwhile (a network
    // access manager starts one for its first request) waits for it, the GUI thread's too.
    const bool guiThread = QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
    const qint64 longestFirst = guiThread ? 0 : openDependenciesOneByOne(path());
    QLibrary library(path());
    using Entry = void *(*)();
    QElapsedTimer own;
    own.start();
    const auto entry = reinterpret_cast<Entry>(library.resolve(m_entryPoint));
    const qint64 longest = std::max(longestFirst, own.nsecsElapsed());
    if (!entry) {
        m_failure = library.errorString();
        qCCritical(lcLateLibrary).noquote() << "Cannot open the" << m_what << library.fileName() << ':' << m_failure;
        settle();
        return nullptr;
    }
    // Never unloaded: the QLibrary going out of scope leaves the library open.
    m_object = entry();
    QString what = QString::fromLatin1(m_what);
    what[0] = what[0].toUpper();
    const QString where = guiThread ? QStringLiteral("on the GUI thread")
                                    : QStringLiteral("in the background; it and the libraries it needs one at a time, the longest in %1 ms")
                                          .arg(longest / 1000000.0, 0, 'f', 1);
    qCInfo(lcLateLibrary).noquote() << what << "open:" << library.fileName() << QStringLiteral("(%1 ms, %2)").arg(clock.elapsed()).arg(where);
    settle();
    return m_object;
}

namespace {

void postToGuiThread(std::function<void()> done)
{
    if (QCoreApplication *application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, std::move(done), Qt::QueuedConnection);
}

} // namespace

void LateLibrary::settle()
{
    const QList<std::function<void()>> waiters = [this] {
        QMutexLocker locker(&m_waitersMutex);
        m_settled = true;
        return std::exchange(m_waiters, {});
    }();
    for (const std::function<void()> &done : waiters)
        postToGuiThread(done);
}

void LateLibrary::whenOpened(QObject *context, std::function<void()> done)
{
    const QByteArray what = QByteArray("what waits for the ") + m_what;
    std::function<void()> guarded = LauncherEnd::instance()->later(context, what.constData(), std::move(done));
    {
        QMutexLocker locker(&m_waitersMutex);
        if (!m_settled) {
            m_waiters.append(std::move(guarded));
            return;
        }
    }
    postToGuiThread(std::move(guarded));
}

bool LateLibrary::isOpen()
{
    QMutexLocker locker(&m_mutex);
    return m_object != nullptr;
}

QString LateLibrary::errorString()
{
    QMutexLocker locker(&m_mutex);
    return m_failure;
}
