// A program that uploads a log with a collector it never deletes while its application ends, as
// the launcher's log manager does. It must end cleanly, with no thread of the collector left once
// the application object has gone: then it prints "threads after the application:" and the names
// of the threads still running besides the main one (Qt's own bearer and D-Bus threads may stay).
//
//   collectorprobe <mode> <endpoint> <log file> <temp folder>
//   at-once    returns from main right after asking for the upload
//   destroy    waits for a line on standard input (the server has the request), then returns
//              without running the event loop: the application's destructor ends the upload
//   quit       runs the event loop until a line arrives on standard input, then returns
//   after-end  asks for the upload once the event loop has returned
#include "config/deploymentsettings.h"
#include "logging/logscollector.h"

#include "testutils.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>

#include <unistd.h>

namespace {

int run(const QStringList &arguments)
{
    const QString mode = arguments.at(1);
    VantelSDK::DeploymentSettings::setValue(QStringLiteral("log_upload_endpoint"), arguments.at(2));
    VantelSDK::LogsCollectorSettings settings;
    settings.logFilePath = arguments.at(3);
    settings.awsAccessKeyId = QStringLiteral("AKIAIOSFODNN7EXAMPLE");
    settings.awsSecretAccessKey = QStringLiteral("wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEY");
    settings.awsBucket = QStringLiteral("launcher-logs");
    settings.awsRegion = QStringLiteral("us-east-1");
    settings.tempPath = arguments.at(4);
    auto *collector = new VantelSDK::LogsCollector(settings); // never deleted

    if (mode == QLatin1String("at-once")) {
        collector->collectLog();
        return 0;
    }
    if (mode == QLatin1String("destroy")) {
        collector->collectLog();
        char line[16];
        return std::fgets(line, sizeof line, stdin) ? 0 : 3;
    }
    if (mode == QLatin1String("quit")) {
        collector->collectLog();
        QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(&input, &QSocketNotifier::activated, QCoreApplication::instance(), &QCoreApplication::quit);
        return QCoreApplication::exec();
    }
    if (mode == QLatin1String("after-end")) {
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        const int code = QCoreApplication::exec();
        collector->collectLog();
        return code;
    }
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    int code = 0;
    {
        QCoreApplication application(argc, argv);
        if (QCoreApplication::arguments().size() != 5)
            return 2;
        code = run(QCoreApplication::arguments());
    }
    // The collector's thread, one just started (it still has the program's name) and the network
    // thread of the collector's manager.
    const QStringList threads = ZivivodeTest::otherThreadNames(
        {QStringLiteral("LogsCollector"), QStringLiteral("collectorprobe"), QStringLiteral("QNetworkAccessM")}, 10000);
    std::printf("threads after the application: %s\n", qPrintable(threads.join(QLatin1Char(','))));
    std::fflush(stdout);
    return code;
}
