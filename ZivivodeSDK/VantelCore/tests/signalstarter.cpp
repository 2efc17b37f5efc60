// Starts a program as the launcher does, from a process whose signals are set up as the
// launcher's are: it catches SIGTERM (its quit handler), ignores SIGUSR2 (as it ignores SIGPIPE)
// and its starting thread blocks SIGINT; what it was itself started with ignored is its starter's
// business.
//
//   signalstarter <road> <program> <argument>
//   road   waited            ChildProcess::start, waited for
//          detached          ChildProcess::startDetached
//          runner            VAppRunner::start
//          runner-detached   VAppRunner::startDetached, waited for its end
//          spawned           SpawnedProcess, waited for its end
//
// Ends with 0 once the program has been started (and, but for "detached", has ended with 0).
#include "os/childprocess.h"
#include "os/spawnedprocess.h"
#include "os/vapprunner.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <csignal>
#include <cstdio>

namespace {

void onTerm(int) {}

bool run(const QString &road, const QString &program, const QString &argument)
{
    if (road == QLatin1String("waited")) {
        VantelSDK::ChildProcess process;
        process.start(program, {argument});
        return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }
    if (road == QLatin1String("detached")) {
        VantelSDK::ChildProcess process;
        process.setProgram(program);
        process.setArguments({argument});
        return process.startDetached();
    }
    if (road == QLatin1String("runner") || road == QLatin1String("runner-detached")) {
        VantelSDK::VAppRunner runner;
        int code = -1;
        QEventLoop loop;
        QObject::connect(&runner, &VantelSDK::VAppRunner::finished, &loop, [&](int finished) {
            code = finished;
            loop.quit();
        });
        const QString arguments = QLatin1Char('"') + argument + QLatin1Char('"');
        if (road == QLatin1String("runner"))
            return runner.start(program, arguments, false, false) && code == 0;
        if (!runner.startDetached(program, arguments, false, false))
            return false;
        loop.exec();
        return code == 0;
    }
    if (road == QLatin1String("spawned")) {
        VantelSDK::SpawnedProcess process;
        bool ended = false;
        QEventLoop loop;
        QObject::connect(&process, &VantelSDK::SpawnedProcess::finished, &loop, [&](int exitCode, bool crashed) {
            ended = exitCode == 0 && !crashed;
            loop.quit();
        });
        QObject::connect(&process, &VantelSDK::SpawnedProcess::failedToStart, &loop, &QEventLoop::quit);
        process.start(program, {argument}, QString());
        loop.exec();
        return ended;
    }
    std::fprintf(stderr, "unknown road %s\n", qPrintable(road));
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 4)
        return 2;
    struct sigaction handler {};
    handler.sa_handler = onTerm;
    sigemptyset(&handler.sa_mask);
    ::sigaction(SIGTERM, &handler, nullptr);
    ::signal(SIGUSR2, SIG_IGN);
    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGINT);
    ::pthread_sigmask(SIG_BLOCK, &blocked, nullptr);
    return run(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3])) ? 0 : 1;
}
