// torrentbench: one BitTorrent step of the engine, as an installation runs it: a Transactor with
// one "torrent_download" step loads the .torrent over HTTP, then the data with its session on
// 127.0.0.1 (no DHT, discovery or port mapping), into an empty or a complete game folder (the
// latter measures the recheck). Messages go through the launcher's log handler, every level on,
// as in the launcher; the log files land under $HOME.
//
//   torrentbench <.torrent URL> <game folder> <temp folder> <base folder> <data size>
//
// The log goes to standard output. On standard error it prints
// "torrent <s> total <s> shutdown <s> maxrss_kb <kB>": the step's time from the start of its
// BitTorrent stage to success, the time from the start of the program to success, the time the
// Transactor takes to go, and the peak resident set. Exits 0 when the step succeeded without
// falling back to HTTP. With TORRENTBENCH_TRACE set, every statistics tick adds
// "trace <ms since start> <bytes done> <peers>".

#include "config/deploymentsettings.h"
#include "core/vapplication.h"
#include "logging/logmanager.h"
#include "settings/settings.h"
#include "transactor/transactor.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QTextStream>
#include <QUrl>

#include <sys/resource.h>

#include <memory>

int main(int argc, char **argv)
{
    QElapsedTimer clock;
    clock.start();
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() != 6) {
        QTextStream(stderr) << "usage: torrentbench <.torrent URL> <game folder> <temp folder> <base folder> <size>\n";
        return 2;
    }
    const QUrl torrentUrl(args.at(1));
    const QString game = QDir(args.at(2)).absolutePath();
    const QString temp = QDir(args.at(3)).absolutePath();
    const QString base = QDir(args.at(4)).absolutePath();
    const QString size = args.at(5);
    QDir().mkpath(game);
    QDir().mkpath(temp);
    QDir().mkpath(base);

    // The deployment settings are read before the log handler goes in, as the launcher does.
    VantelSDK::DeploymentSettings::setValue(QStringLiteral("torrent_loopback_only"), QStringLiteral("true"));
    qInstallMessageHandler(VantelSDK::messageHandler);
    auto &app = VantelSDK::VApplication::instance();
    app.configManager()->initConfigurationValues(QJsonObject{{QStringLiteral("cdn_block_size"), 1 << 20},
                                                             {QStringLiteral("cdn_network_timeout"), 10000},
                                                             {QStringLiteral("cdn_try_load_count"), 3}},
                                                 QJsonObject());
    Vantel::engineSettings.setPort(0);
    Vantel::engineSettings.setApplicationFolder(base);
    app.settingsManager()->setP2pEnabled(true);
    Vantel::engineSettings.setP2pEnabled(true);
    // The fallback points at a file the server lacks: a run that falls back fails.
    app.settingsManager()->setCDNLink(torrentUrl.resolved(QUrl(QStringLiteral("/cdn"))).toString());

    const QString name = torrentUrl.fileName();
    const QString dataName = name.endsWith(QLatin1String(".torrent")) ? name.chopped(8) : name;
    const QByteArray document =
        QStringLiteral("<actions><action type=\"torrent_download\" size=\"%1\" torrent_link=\"%2\" file=\"%3/%4\" "
                       "to=\"%5\" alt_data_link=\"files/missing\" alt_to=\"%5/%6\"/></actions>")
            .arg(size, torrentUrl.toString(), temp, name, game, dataName)
            .toUtf8();

    auto transactor = std::make_unique<Vantel::Transactor>();
    bool fellBack = false;
    bool succeeded = false;
    qint64 torrentStarted = -1;
    qint64 ended = -1;
    QObject::connect(transactor.get(), &Vantel::Transactor::phaseChanged, &application, [&](const QString &phase) {
        if (phase == QLatin1String("Downloading Game Data") && torrentStarted < 0)
            torrentStarted = clock.nsecsElapsed();
        else if (phase == QLatin1String("Downloading Files"))
            fellBack = true;
    });
    QObject::connect(transactor.get(), &Vantel::Transactor::success, &application, [&] {
        ended = clock.nsecsElapsed();
        succeeded = true;
        QCoreApplication::exit(0);
    });
    QObject::connect(transactor.get(), &Vantel::Transactor::error, &application,
                     [&](const QString &description, const QString &type) {
                         ended = clock.nsecsElapsed();
                         QTextStream(stderr) << "step failed: " << type << ": " << description << '\n';
                         QCoreApplication::exit(1);
                     });
    if (qEnvironmentVariableIsSet("TORRENTBENCH_TRACE"))
        QObject::connect(transactor.get(), &Vantel::Transactor::torrentStats, &application, [&](qint64 down, qint64) {
            QTextStream(stderr) << "trace " << clock.elapsed() << ' ' << down << ' ' << transactor->getPeersCount() << '\n';
        });
    transactor->setGamePath(game);
    transactor->setGameTempPath(temp);
    if (!transactor->addActions(document)) {
        QTextStream(stderr) << "document refused\n";
        return 1;
    }
    transactor->start();
    application.exec();
    transactor.reset();
    const qint64 gone = clock.nsecsElapsed();

    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](qint64 ns) { return QString::number(ns / 1e9, 'f', 3); };
    QTextStream(stderr) << "torrent " << seconds(torrentStarted >= 0 ? ended - torrentStarted : 0) << " total "
                        << seconds(ended) << " shutdown " << seconds(gone - ended) << " maxrss_kb " << usage.ru_maxrss
                        << '\n';
    if (fellBack)
        QTextStream(stderr) << "the step fell back to HTTP\n";
    return succeeded && !fellBack ? 0 : 1;
}
