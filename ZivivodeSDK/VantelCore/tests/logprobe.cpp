// A tiny program that logs through the launcher's message handler, for tests that need separate
// processes (a second launcher, a closed standard output, shadow mode).
//
//   logprobe [--shadow] [--handler-first | --early] command...
//     --handler-first  installs the handler before making the log manager
//     --early          installs the start-up handler only; the command "open" then makes the log
//                      manager and installs the handler
//     log:TEXT         info line in the category "Main"
//     torrent:TEXT     info line in the category "LibtorrentAlerts: TrackerAlert"
//     api:TEXT         info line in the category "ApiUsage"
//     repeat:N:TEXT    N info lines "TEXT <i>" in the category "Main"
//     limits:F:D       bounds each log file to F bytes and the folder to D bytes
//     wait             reads one line from standard input
//     brokenstdout     makes standard output a pipe whose reader has gone
#include "logging/logmanager.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <cstdio>
#include <cstring>

#include <unistd.h>

Q_LOGGING_CATEGORY(lcMain, "Main")
Q_LOGGING_CATEGORY(lcTorrent, "LibtorrentAlerts: TrackerAlert")
Q_LOGGING_CATEGORY(lcApiUsage, "ApiUsage")

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Vantel"));
    QCoreApplication::setApplicationName(QStringLiteral("logprobe"));

    QStringList commands = app.arguments().mid(1);
    const bool shadow = !commands.isEmpty() && commands.first() == QLatin1String("--shadow");
    if (shadow)
        commands.removeFirst();
    const bool handlerFirst = !commands.isEmpty() && commands.first() == QLatin1String("--handler-first");
    const bool early = !commands.isEmpty() && commands.first() == QLatin1String("--early");
    if (early) {
        commands.removeFirst();
        qInstallMessageHandler(VantelSDK::startupMessageHandler);
    } else if (handlerFirst) {
        commands.removeFirst();
        qInstallMessageHandler(shadow ? VantelSDK::shadowModeMessageHandler : VantelSDK::messageHandler);
        VantelSDK::LogManager::instance(shadow);
    } else {
        VantelSDK::LogManager::instance(shadow);
        qInstallMessageHandler(shadow ? VantelSDK::shadowModeMessageHandler : VantelSDK::messageHandler);
    }

    for (const QString &command : qAsConst(commands)) {
        const QString text = command.section(QLatin1Char(':'), 1);
        if (command.startsWith(QLatin1String("log:"))) {
            qCInfo(lcMain).noquote() << text;
        } else if (command.startsWith(QLatin1String("torrent:"))) {
            qCInfo(lcTorrent).noquote() << text;
        } else if (command.startsWith(QLatin1String("api:"))) {
            qCInfo(lcApiUsage).noquote() << text;
        } else if (command.startsWith(QLatin1String("repeat:"))) {
            const int count = command.section(QLatin1Char(':'), 1, 1).toInt();
            const QString line = command.section(QLatin1Char(':'), 2);
            for (int i = 0; i < count; ++i)
                qCInfo(lcMain).noquote() << line << i;
        } else if (command.startsWith(QLatin1String("limits:"))) {
            VantelSDK::LogManager::instance(shadow).setSizeLimits(command.section(QLatin1Char(':'), 1, 1).toLongLong(),
                                                                  command.section(QLatin1Char(':'), 2, 2).toLongLong());
        } else if (command == QLatin1String("open")) {
            VantelSDK::LogManager::instance(shadow);
            qInstallMessageHandler(shadow ? VantelSDK::shadowModeMessageHandler : VantelSDK::messageHandler);
        } else if (command == QLatin1String("wait")) {
            char buffer[16];
            if (!std::fgets(buffer, sizeof buffer, stdin))
                return 3;
        } else if (command == QLatin1String("brokenstdout")) {
            int fds[2];
            if (::pipe(fds) != 0 || ::dup2(fds[1], STDOUT_FILENO) < 0)
                return 4;
            ::close(fds[0]);
            ::close(fds[1]);
        } else {
            std::fprintf(stderr, "unknown command %s\n", qPrintable(command));
            return 2;
        }
    }
    return 0;
}
