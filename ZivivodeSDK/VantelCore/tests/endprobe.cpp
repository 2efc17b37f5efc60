// A program whose objects that are never deleted, as the launcher's process-wide ones, have
// network work under way while its application ends. It must end cleanly, with none of their
// threads left once the application object has gone: then it prints "threads after the
// application:" and the names of the threads still running besides the main one (Qt's own bearer
// and D-Bus threads may stay).
//
//   endprobe <work> <mode> <server port> [<log file> <temp folder>]
//   work       upload    a log collector uploads <log file>, its copy in <temp folder>
//              report    the error logger sends an error report
//              request   a network access manager asks for a page
//   mode       at-once   returns from main right after starting the work
//              destroy   runs a local event loop until a line arrives on standard input (the
//                        server has the request), then returns: the application's event loop never
//                        ran, its destructor ends the work
//              quit      runs the event loop until a line arrives on standard input, then returns
//              after-quit  the event loop runs and returns; then as destroy
//              after-end starts the work once the event loop has returned, and returns
//
//   endprobe server-gone
//              the error logger sends two reports to a server of the probe's own, which answers the
//              first and drops the connection once it has the second; main then returns at once.
//              Prints "ran <ms> ended <ms>": the time until main returned, and from then until the
//              application object was gone.
#include "config/deploymentsettings.h"
#include "logging/errorlogger.h"
#include "logging/logscollector.h"
#include "network/vnetworkaccessmanager.h"

#include "testutils.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkRequest>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <cstdio>
#include <functional>

#include <unistd.h>

namespace {

std::function<void()> work(const QStringList &arguments)
{
    const QString what = arguments.at(1);
    const QString server = QStringLiteral("http://127.0.0.1:%1").arg(arguments.at(3));
    if (what == QLatin1String("upload") && arguments.size() == 6) {
        VantelSDK::DeploymentSettings::setValue(QStringLiteral("log_upload_endpoint"), server + QStringLiteral("/{bucket}"));
        VantelSDK::LogsCollectorSettings settings;
        settings.logFilePath = arguments.at(4);
        settings.awsAccessKeyId = QStringLiteral("AKIAIOSFODNN7EXAMPLE");
        settings.awsSecretAccessKey = QStringLiteral("wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEY");
        settings.awsBucket = QStringLiteral("launcher-logs");
        settings.awsRegion = QStringLiteral("us-east-1");
        settings.tempPath = arguments.at(5);
        auto *collector = new VantelSDK::LogsCollector(settings); // never deleted
        return [collector] { collector->collectLog(); };
    }
    if (what == QLatin1String("report")) {
        VantelSDK::ErrorLoggerSettings settings;
        settings.dsn = QStringLiteral("http://0c1e5d2a:b3e07c91@127.0.0.1:%1/34").arg(arguments.at(3));
        VantelSDK::ErrorLogger::instance(settings); // never deleted
        return [] {
            VantelSDK::ErrorInfo info;
            info.message = QStringLiteral("Failed install game");
            VantelSDK::ErrorLogger::instance().logError(info);
        };
    }
    if (what == QLatin1String("request")) {
        auto *manager = new VantelSDK::VNetworkAccessManager; // never deleted
        return [manager, server] { manager->get(QNetworkRequest(QUrl(server + QStringLiteral("/page")))); };
    }
    return {};
}

int run(const QStringList &arguments)
{
    if (arguments.size() < 4)
        return 2;
    const std::function<void()> start = work(arguments);
    if (!start)
        return 2;
    const QString mode = arguments.at(2);
    if (mode == QLatin1String("at-once")) {
        start();
        return 0;
    }
    if (mode == QLatin1String("destroy") || mode == QLatin1String("quit") || mode == QLatin1String("after-quit")) {
        if (mode == QLatin1String("after-quit")) {
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
            QCoreApplication::exec();
        }
        start();
        QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
        if (mode == QLatin1String("quit")) {
            QObject::connect(&input, &QSocketNotifier::activated, QCoreApplication::instance(), &QCoreApplication::quit);
            return QCoreApplication::exec();
        }
        // A loop of its own: the application's loop never runs, nor returns.
        QEventLoop loop;
        QObject::connect(&input, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
        loop.exec();
        return 0;
    }
    if (mode == QLatin1String("after-end")) {
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        const int code = QCoreApplication::exec();
        start();
        return code;
    }
    return 2;
}

// The second report's connection is dropped as the application ends: the network thread sends it
// again, which needs the application's thread while that thread waits for the network thread.
int serverGone()
{
    QTcpServer &server = *new QTcpServer; // outlives the application, listening
    if (!server.listen(QHostAddress::LocalHost))
        return 2;
    VantelSDK::ErrorLoggerSettings settings;
    settings.dsn = QStringLiteral("http://0c1e5d2a:b3e07c91@127.0.0.1:%1/34").arg(server.serverPort());
    VantelSDK::ErrorLogger::instance(settings); // never deleted
    const auto report = [](const QString &message) {
        VantelSDK::ErrorInfo info;
        info.message = message;
        VantelSDK::ErrorLogger::instance().logError(info);
    };
    QTcpSocket *peer = nullptr;
    QByteArray received;
    int requests = 0;
    QEventLoop loop;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        peer = server.nextPendingConnection();
        QObject::connect(peer, &QTcpSocket::readyRead, [&] {
            received += peer->readAll();
            // A whole request: its headers and a body of the length they give.
            const int end = received.indexOf("\r\n\r\n");
            if (end < 0)
                return;
            const int at = received.toLower().indexOf("content-length:");
            const int length = at < 0 ? 0 : received.mid(at + 15, received.indexOf("\r\n", at) - at - 15).trimmed().toInt();
            if (received.size() < end + 4 + length)
                return;
            received.remove(0, end + 4 + length);
            if (++requests == 1) {
                peer->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 13\r\n\r\n{\"id\":\"5f1e\"}");
                QTimer::singleShot(100, [&] { report(QStringLiteral("Second report")); });
            } else {
                loop.quit();
            }
        });
    });
    report(QStringLiteral("First report"));
    loop.exec();
    // The handlers use this function's variables: they go before it returns.
    server.disconnect();
    peer->disconnect();
    peer->abort();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && qstrcmp(argv[1], "server-gone") == 0) {
        QElapsedTimer clock;
        clock.start();
        qint64 ran = 0;
        int code = 0;
        {
            QCoreApplication application(argc, argv);
            code = serverGone();
            ran = clock.elapsed();
        }
        std::printf("ran %lld ended %lld\n", ran, clock.elapsed() - ran);
        return code;
    }
    // The collector's thread, a network thread, or a thread just started (it still has the
    // program's name).
    return ZivivodeTest::runAndReportThreads(argc, argv, run,
                                             {QStringLiteral("LogsCollector"), QStringLiteral("QNetworkAccessM"), QStringLiteral("endprobe")});
}
