// Throughput of the launcher's message handler next to spdlog doing the same work: each line
// formatted once and written at once (no buffering across lines) to standard output and to two
// files. The two sides alternate within every round, in turns of order, at 1 and at 4 threads; the
// report gives, per thread count, the median and the range of the ratio handler / spdlog over the
// rounds. Run with standard output sent to /dev/null or a pipe; results go to standard error.
//
//   bench_logging [lines per run] [rounds]
#include "logging/logmanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Lines per second of `lines` lines written by `threads` threads, each calling work(count).
double linesPerSecond(int lines, int threads, const std::function<void(int)> &work)
{
    std::vector<std::thread> workers;
    const int perThread = lines / threads;
    const auto start = Clock::now();
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&work, perThread] { work(perThread); });
    for (auto &worker : workers)
        worker.join();
    const std::chrono::duration<double> seconds = Clock::now() - start;
    return perThread * threads / seconds.count();
}

struct Summary
{
    double median;
    double low;
    double high;
};

Summary summarise(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.front(), values.back()};
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir data;
    if (!data.isValid())
        return 1;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Vantel"));
    QCoreApplication::setApplicationName(QStringLiteral("bench_logging"));

    const int lines = argc > 1 ? std::atoi(argv[1]) : 400000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 9;

    // A typical launcher line, and one that carries a token (masked before it is written).
    const QString plain = QStringLiteral("GET https://api.example.com/launcher/v2/projects/7/games?locale=en_US answered 200 in 12 ms");
    const QString secret = QStringLiteral("POST https://login.example.com/oauth/token body grant_type=refresh_token&refresh_token=rt-5f1e9a77c0");
    const std::string plainUtf8 = plain.toStdString();

    VantelSDK::LogManager &manager = VantelSDK::LogManager::instance(false);
    const QMessageLogContext context(nullptr, 0, nullptr, "Bench");
    const std::string folder = QFile::encodeName(manager.logFolder()).toStdString();

    auto console = std::make_shared<spdlog::sinks::stdout_sink_mt>();
    auto launcherFile = std::make_shared<spdlog::sinks::basic_file_sink_mt>(folder + "spdlog_launcher.txt", true);
    auto dailyFile = std::make_shared<spdlog::sinks::basic_file_sink_mt>(folder + "spdlog_daily.txt", false);
    spdlog::logger logger("Bench", {console, launcherFile, dailyFile});
    logger.set_pattern("%Y-%m-%dT%H:%M:%S\t%l\t%n\t%v");
    logger.flush_on(spdlog::level::trace);

    const auto ours = [&](int count) {
        for (int i = 0; i < count; ++i)
            VantelSDK::messageHandler(QtInfoMsg, context, plain);
    };
    const auto oursSecret = [&](int count) {
        for (int i = 0; i < count; ++i)
            VantelSDK::messageHandler(QtInfoMsg, context, secret);
    };
    const auto theirs = [&](int count) {
        for (int i = 0; i < count; ++i)
            logger.info(plainUtf8);
    };

    std::fprintf(stderr, "%d lines per run, %d rounds; each line to stdout and two files, written at once;\n"
                         "the sides alternate within each round, the first side changing every round\n",
                 lines, rounds);
    for (const int threads : {1, 4}) {
        std::vector<double> ratios;
        std::vector<double> oursRates;
        std::vector<double> theirRates;
        std::vector<double> secretRates;
        for (int round = 0; round < rounds; ++round) {
            double a = 0;
            double b = 0;
            if (round % 2 == 0) {
                a = linesPerSecond(lines, threads, ours);
                b = linesPerSecond(lines, threads, theirs);
            } else {
                b = linesPerSecond(lines, threads, theirs);
                a = linesPerSecond(lines, threads, ours);
            }
            ratios.push_back(a / b);
            oursRates.push_back(a);
            theirRates.push_back(b);
            secretRates.push_back(linesPerSecond(lines, threads, oursSecret));
        }
        const Summary ratio = summarise(ratios);
        const Summary mine = summarise(oursRates);
        const Summary other = summarise(theirRates);
        const Summary masked = summarise(secretRates);
        std::fprintf(stderr, "%d thread%s:\n", threads, threads == 1 ? "" : "s");
        std::fprintf(stderr, "  message handler           %10.0f lines/s (%.0f..%.0f)\n", mine.median, mine.low, mine.high);
        std::fprintf(stderr, "  message handler, secrets  %10.0f lines/s (%.0f..%.0f)\n", masked.median, masked.low, masked.high);
        std::fprintf(stderr, "  spdlog 3 sinks, flush_on  %10.0f lines/s (%.0f..%.0f)\n", other.median, other.low, other.high);
        std::fprintf(stderr, "  ratio handler / spdlog    %10.2f (%.2f..%.2f)\n", ratio.median, ratio.low, ratio.high);
    }
    return 0;
}
