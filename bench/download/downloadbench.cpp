// downloadbench: loads files through the engine's HTTP download pool (at most five at once, CRC-32
// control sums written per block), as the engine's download steps do.
//
//   downloadbench <base url> <output folder> <block size> <name>...
//
// Prints "elapsed <seconds> failed <count> maxrss_kb <peak resident set>" and exits 0 when every
// file arrived. A run over partial files left by a killed run resumes them. It logs as the launcher
// does: every level, to standard output and the log files (under $XDG_DATA_HOME).

#include "core/vapplication.h"
#include "download/downloadspool.h"
#include "logging/logmanager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QTextStream>
#include <QTimer>

#include <sys/resource.h>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // The launcher's logging: its one filter rule, and its handlers (the start-up one until the
    // configuration is read, as the log manager reads it).
    qInstallMessageHandler(VantelSDK::startupMessageHandler);
    QLoggingCategory::setFilterRules(QStringLiteral("VantelSDK.Core.HttpApiRequest.Body=false"));
    const QStringList args = application.arguments();
    if (args.size() < 5) {
        QTextStream(stderr) << "usage: downloadbench <base url> <output folder> <block size> <name>...\n";
        return 2;
    }
    VantelSDK::VApplication::instance().configManager()->initConfigurationValues(
        QJsonObject{{QStringLiteral("cdn_block_size"), args.at(3).toInt()},
                    {QStringLiteral("cdn_network_timeout"), 10000},
                    {QStringLiteral("cdn_try_load_count"), 3}},
        QJsonObject());
    qInstallMessageHandler(VantelSDK::messageHandler);
    Vantel::DownloadsPool pool;
    const int count = args.size() - 4;
    int ended = 0;
    int failed = 0;
    auto end = [&] {
        if (++ended == count)
            QCoreApplication::exit(failed == 0 ? 0 : 1);
    };
    QObject::connect(&pool, &Vantel::DownloadsPool::replyFinished, &application, end);
    QObject::connect(&pool, &Vantel::DownloadsPool::replyError, &application, [&] {
        ++failed;
        end();
    });
    QElapsedTimer timer;
    timer.start();
    // Added once the event loop runs: a file already whole on disk ends within addDownload(), and
    // an exit asked for before the loop runs would be lost.
    QTimer::singleShot(0, &application, [&] {
        for (int i = 4; i < args.size(); ++i)
            pool.addDownload(args.at(2) + QLatin1Char('/') + args.at(i), args.at(1) + QLatin1Char('/') + args.at(i));
    });
    const int code = application.exec();
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    QTextStream(stdout) << "elapsed " << QString::number(timer.elapsed() / 1000.0, 'f', 3) << " failed " << failed
                        << " maxrss_kb " << usage.ru_maxrss << '\n';
    return code;
}
