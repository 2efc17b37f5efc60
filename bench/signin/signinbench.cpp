// The loopback redirect server of a sign-in in the browser under a churn of new connections.
//
// Each round starts an OAuth 2.0 redirect server, as a sign-in does, and a local thread that opens
// `rate` new connections a second to it: idle ones that send nothing, or ones that send a whole
// junk request at once (answered 404) and never read the answer. Once the server has been past its
// connection limit many times over, the browser's redirect is sent once, without a retry, on a
// connection of its own, and its answer awaited. Reported per kind of churn: the redirects
// answered (302) and reported by the server, the churn's slowest rate over the rounds, and the time
// from sending the redirect to its answer (median and largest), next to the same redirect on a
// quiet server in the same run.
//
//   bench_signin [rounds] [rate]        (default 30 rounds, 20000 connections a second)
// Results go to standard output, one line per kind.

#include "authtestenvironment.h"
#include "loopbackflood.h"
#include "testbrowser.h"

#include "server/handleroauthfactory.h"
#include "server/httpserver.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using VantelSDK::HandlerOAuthFactory;
using VantelSDK::HttpServer;
using VantelSDK::IHttpServer;

namespace {

// More connections than the server holds, many times over.
const int ChurnBeforeRedirect = 1000;

struct Figures
{
    int answered = 0;
    int reported = 0;
    double slowestRate = 0;
    std::vector<double> answerMs;
};

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double largest(const std::vector<double> &values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

// Rounds with a churn of `rate` new connections a second, each sending `junk` (none: idle), or a
// quiet server for a rate of 0.
Figures run(int rounds, int rate, const QByteArray &junk)
{
    Figures figures;
    figures.slowestRate = rate;
    for (int round = 0; round < rounds; ++round) {
        HttpServer<HandlerOAuthFactory> server;
        server.setSignInKey(QStringLiteral("S"));
        int reported = 0;
        QObject::connect(&server, &IHttpServer::callbackSuccess, &server, [&reported] { ++reported; });
        server.start();
        std::unique_ptr<LoopbackChurn> churn;
        if (rate > 0) {
            churn = std::make_unique<LoopbackChurn>(server.port(), rate, junk);
            while (churn->opened() < ChurnBeforeRedirect)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        const QByteArray request = "GET /?code=R" + QByteArray::number(round) + "&state=S HTTP/1.1\r\nHost: localhost:"
            + QByteArray::number(server.port()) + "\r\n\r\n";
        QElapsedTimer clock;
        clock.start();
        const int status = TestBrowser::rawExchange(server.port(), request);
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        if (churn)
            figures.slowestRate = std::min(figures.slowestRate, churn->rate());
        churn.reset();
        if (status == 302) {
            ++figures.answered;
            figures.answerMs.push_back(ms);
            // The result crosses to this thread queued.
            QElapsedTimer wait;
            wait.start();
            while (reported == 0 && wait.elapsed() < 10000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        figures.reported += reported;
        server.stop();
    }
    return figures;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    for (const char *variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(variable, QFile::encodeName(home.path()));
    QDir::setCurrent(home.path());
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("bench_signin"));
    // Log lines are not what is measured.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    const QStringList arguments = application.arguments();
    const int rounds = arguments.size() > 1 ? arguments.at(1).toInt() : 30;
    const int rate = arguments.size() > 2 ? arguments.at(2).toInt() : 20000;
    if (rounds <= 0 || rate <= 0) {
        std::fprintf(stderr, "usage: bench_signin [rounds] [rate]\n");
        return 2;
    }
    AuthTestEnvironment environment;

    const Figures quiet = run(rounds, 0, QByteArray());
    std::printf("churn rate slowest_rate answered reported rounds answer_median_ms answer_max_ms quiet_median_ms\n");
    const struct
    {
        const char *name;
        QByteArray junk;
    } kinds[] = {
        {"idle", QByteArray()},
        {"requests", "GET /favicon.ico HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"},
    };
    for (const auto &kind : kinds) {
        const Figures figures = run(rounds, rate, kind.junk);
        std::printf("%s %d %.0f %d %d %d %.2f %.2f %.2f\n", kind.name, rate, figures.slowestRate, figures.answered,
                    figures.reported, rounds, median(figures.answerMs), largest(figures.answerMs), median(quiet.answerMs));
        std::fflush(stdout);
    }
    return 0;
}
