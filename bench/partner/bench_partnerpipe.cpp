// bench_partnerpipe [runs] [exchanges]: the time of one login-information exchange (connect,
// request, reply, close) over the platform socket, against the fake platform client, measured as
// `exchanges` back-to-back GetLoginInfo calls per run. Prints each run, then median and range.

#include "launch.h"
#include "platform/processlauncher.h"
#include "platform/registrystore.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ftw.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace PelkoZivivodeSDK;

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const int exchanges = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1000;

    // A private runtime folder and registry root for the run.
    char root[] = "/tmp/bench-partner.XXXXXX";
    if (!::mkdtemp(root))
        return 1;
    const std::string runtime = std::string(root) + "/run";
    ::mkdir(runtime.c_str(), 0700);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    ::setenv("ZIVIVODE_REGISTRY_ROOT", root, 1);
    RegistryStore().write("HKLM\\SOFTWARE\\Wow6432Node\\PelkoGame\\PelkoSkyhall", {{"InstallDir", "/x"}});

    const pid_t client = ProcessLauncher::start({FAKE_PLATFORM_CLIENT});
    if (client < 0)
        return 1;
    const std::string marker = runtime + "/PelkoSkyhall/Dravo.pid";
    for (int i = 0; i < 500 && ::access(marker.c_str(), F_OK) != 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));

    Launch launch{SdkSettings(), RegistryStore()};
    int rc = launch.LaunchOfficialA("Bench", 7, nullptr);
    if (rc != 0) {
        std::fprintf(stderr, "attach failed: %d\n", rc);
        ::kill(client, SIGTERM);
        return 1;
    }
    launch.Release(); // no heartbeat traffic during the measurement

    std::vector<double> perExchangeUs;
    for (int run = 0; run < runs; ++run) {
        int failures = 0;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < exchanges; ++i) {
            int32_t error = 0;
            launch.GetLoginInfo(&error);
            failures += error != 0;
        }
        const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count()
            / exchanges;
        perExchangeUs.push_back(us);
        std::printf("run %d: %d exchanges, %.1f us per exchange, %d failed\n", run + 1, exchanges, us, failures);
    }
    std::sort(perExchangeUs.begin(), perExchangeUs.end());
    std::printf("per exchange: median %.1f us, range %.1f-%.1f us over %d runs\n", perExchangeUs[perExchangeUs.size() / 2],
                perExchangeUs.front(), perExchangeUs.back(), runs);

    ::kill(client, SIGTERM);
    int status = 0;
    ::waitpid(client, &status, 0);
    ::nftw(root, [](const char *path, const struct stat *, int, FTW *) { return ::remove(path); }, 16,
           FTW_DEPTH | FTW_PHYS);
    return 0;
}
