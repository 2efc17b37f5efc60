// A program that installs the launcher's crash reports, logs one line through the launcher's log
// manager, names that log for the reports and then fails in the way its argument says:
//   segv, segv-wild (a write to address 0x1234), overflow, abort, terminate, oom, bus, ill, fpe,
//   segv-loader-busy (segv while another thread holds the dynamic loader's lock for ever)
// With a second argument "--recording-handler" it first installs a crash handler of its own, the
// SA_SIGINFO handler of signalrecorder.h, which prints the siginfo and context it is handed.
#include "logging/logmanager.h"
#include "signalrecorder.h"
#include "system/crashdumpsender.h"

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryFile>

#include <cstdio>
#include <csignal>
#include <cstdint>
#include <stdexcept>
#include <thread>

#include <dlfcn.h>

#include <sys/mman.h>
#include <unistd.h>

#define PROBE_FUNCTION extern "C" __attribute__((visibility("default"), noinline))

PROBE_FUNCTION void crashWithNullPointer()
{
    volatile int *pointer = nullptr;
    *pointer = 42;
}

PROBE_FUNCTION void crashAtWildAddress()
{
    volatile int *volatile pointer = reinterpret_cast<int *>(0x1234);
    *pointer = 42;
}

// Recurses until the stack runs out; `limit` is never reached.
PROBE_FUNCTION int recurseForever(int depth, int limit)
{
    volatile char frame[1024];
    frame[0] = static_cast<char>(depth);
    if (depth == limit)
        return frame[0];
    return recurseForever(depth + 1, limit) + frame[0];
}

PROBE_FUNCTION void crashWithBusError()
{
    QTemporaryFile file;
    if (!file.open() || !file.resize(4096))
        return;
    auto *mapped = static_cast<volatile char *>(::mmap(nullptr, 4096, PROT_READ, MAP_SHARED, file.handle(), 0));
    if (mapped == MAP_FAILED)
        return;
    file.resize(0);
    [[maybe_unused]] const char value = mapped[0];
}

volatile int zero = 0;

PROBE_FUNCTION int divideByZero(int divisor)
{
    volatile int dividend = 7;
    return dividend / divisor;
}

PROBE_FUNCTION void allocateTooMuch()
{
    volatile std::size_t size = SIZE_MAX / 4;
    char *volatile block = new char[size];
    block[0] = 1;
}

PROBE_FUNCTION void crashWhileTheLoaderIsBusy()
{
    int ready[2];
    if (::pipe(ready) != 0)
        return;
    ::setenv("CRASHPROBE_READY_FD", QByteArray::number(ready[1]).constData(), 1);
    const QByteArray library = QFile::encodeName(QCoreApplication::applicationDirPath() + QStringLiteral("/libcrashprobe-loaderbusy.so"));
    std::thread([library] { ::dlopen(library.constData(), RTLD_NOW); }).detach();
    char byte = 0;
    if (::read(ready[0], &byte, 1) == 1)
        crashWithNullPointer();
}

int main(int argc, char **argv)
{
    if (argc > 2 && qstrcmp(argv[2], "--recording-handler") == 0)
        SignalRecorder::install();
    initCrashdumpSender();

    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Vantel"));
    QCoreApplication::setApplicationName(QStringLiteral("crashprobe"));
    qInstallMessageHandler(VantelSDK::messageHandler);
    setCrashDumpLogFile(VantelSDK::LogManager::instance(false).getCurrentLogFileName());

    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    qInfo().noquote() << "probe before crash" << mode;

    if (mode == QLatin1String("segv"))
        crashWithNullPointer();
    else if (mode == QLatin1String("segv-loader-busy"))
        crashWhileTheLoaderIsBusy();
    else if (mode == QLatin1String("segv-wild"))
        crashAtWildAddress();
    else if (mode == QLatin1String("overflow"))
        return recurseForever(0, -1);
    else if (mode == QLatin1String("abort"))
        std::abort();
    else if (mode == QLatin1String("terminate"))
        throw std::runtime_error("probe failure");
    else if (mode == QLatin1String("oom"))
        allocateTooMuch();
    else if (mode == QLatin1String("bus"))
        crashWithBusError();
    else if (mode == QLatin1String("ill"))
        __builtin_trap();
    else if (mode == QLatin1String("fpe"))
        return divideByZero(zero);
    std::fputs("no crash\n", stderr);
    return 3;
}
