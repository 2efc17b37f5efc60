// tablechild: a launcher of the failure table that runs one load or uninstallation of the tiny game
// through the launcher's own controllers, against the test's backend, and may end at a step:
//
//   tablechild <what> <game folder> <update folder> <project> <region> <backend authority>
//              [<kind> <step> kill|quit]
//
// <what>: "install", "update", "repair", "uninstall", or "second": another launcher that tries to
// uninstall the game and then to repair it (each must be refused while the first holds the folder).
// With <kind> <step>, it ends itself at the table's hold of that step: "kill" with SIGKILL, "quit"
// as the launcher is asked to end (LauncherEnd), letting the load stop as it does then.
//
// The test's working folder holds the URL table (api_constants.json). Output lines: "held" at the
// hold; "success", "error <type>", "uninstall refused", "uninstall finished" and "uninstall left
// behind" as the work ends. Exit code 0 once done (also after a quit), 3 when it did not end.

#include "app/launcherend.h"
#include "download/downloadcontroller.h"
#include "uninstall/uninstallcontroller.h"

#include "failuretable.h"

#include "config/configmanager.h"
#include "config/deploymentsettings.h"
#include "config/urlsmanager.h"
#include "core/vapplication.h"
#include "network/httpapirequester.h"
#include "os/faultpoints.h"
#include "settings/sdksettings.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonObject>
#include <QSemaphore>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <cstdio>

#include <unistd.h>

namespace {

void say(const QString &line)
{
    QTextStream out(stdout);
    out << line << '\n';
    out.flush();
    std::fflush(stdout);
}

// Runs `work` on the application's thread and waits for it.
void onMainThread(const std::function<void()> &work)
{
    if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
        work();
        return;
    }
    QSemaphore done;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&] {
            work();
            done.release();
        },
        Qt::QueuedConnection);
    done.acquire();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QString settingsOf = qEnvironmentVariable("TABLECHILD_SETTINGS_OF");
    if (!settingsOf.isEmpty())
        QCoreApplication::setApplicationName(settingsOf);
    const QStringList args = application.arguments();
    if (args.size() != 7 && args.size() != 10) {
        QTextStream(stderr) << "usage: tablechild <what> <game> <update> <project> <region> <authority> "
                               "[<kind> <step> kill|quit]\n";
        return 2;
    }
    const QString what = args.at(1);
    const QString game = args.at(2);
    const QString update = args.at(3);
    const qlonglong project = args.at(4).toLongLong();
    const QString region = args.at(5);
    const QString authority = args.at(6);

    VantelSDK::VApplication &core = VantelSDK::VApplication::instance();
    core.init(&application);
    if (!core.urlsManager()->init(QStringLiteral("api_constants.json"))) {
        QTextStream(stderr) << "tablechild: no URL table in the working folder\n";
        return 2;
    }
    VantelSDK::DeploymentSettings::setValue(QStringLiteral("content_cdn_host"), authority);
    core.configManager()->initConfigurationValues(
        QJsonObject{{QStringLiteral("cdn_block_size"), 64 * 1024}, {QStringLiteral("cdn_network_timeout"), 20000},
                    {QStringLiteral("cdn_try_load_count"), 3}},
        QJsonObject());
    VantelSDK::SDKSettings *settings = core.settingsManager();
    settings->setP2pEnabled(false);
    settings->setCDNLink(QStringLiteral("http://%1/cdn/").arg(authority));
    settings->setGamePath(project, region, game);
    settings->setGameTempPath(project, region, update);
    settings->setRegionCode(project, region);

    if (args.size() == 10) {
        FailureTable::Kind kind;
        FailureTable::Step step;
        const QString action = args.at(9);
        if (!FailureTable::kindFromKey(args.at(7), &kind) || !FailureTable::stepFromKey(args.at(8), &step)
            || (action != QLatin1String("kill") && action != QLatin1String("quit"))) {
            QTextStream(stderr) << "tablechild: no such cell\n";
            return 2;
        }
        const FailureTable::Hold hold = FailureTable::holdFor(kind, step);
        auto reached = std::make_shared<std::atomic<bool>>(false);
        VantelSDK::FaultPoints::setHoldHandler([hold, reached, action](const QString &point, const QString &subject) {
            if (point != QLatin1String(hold.point) || !hold.matches(subject) || reached->exchange(true))
                return;
            say(QStringLiteral("held"));
            if (action == QLatin1String("kill"))
                ::kill(::getpid(), SIGKILL);
            // Asked to end while the step works: the work goes on as it does then.
            onMainThread([] { LauncherEnd::quit(); });
        });
    }

    QSharedPointer<VantelSDK::HttpApiRequester> requester(new VantelSDK::HttpApiRequester);
    requester->authorized({{QStringLiteral("access_token"), QStringLiteral("bearer-of-the-table")}});
    auto *controller = new DownloadController(requester);
    auto *uninstaller = new UninstallController;
    uninstaller->onPublisherIdChanged(project);
    uninstaller->onRegionCodeChanged(region);
    bool ended = false;
    const auto end = [&ended](const QString &line) {
        say(line);
        ended = true;
        QCoreApplication::quit();
    };
    QObject::connect(controller, &DownloadController::installActionsStarted, controller, &DownloadController::resume,
                     Qt::QueuedConnection);
    QObject::connect(controller, &DownloadController::finished, &application, [&] { end(QStringLiteral("success")); });
    QObject::connect(controller, &DownloadController::error, &application,
                     [&](const QString &, const QString &errorType) { end(QStringLiteral("error ") + errorType); });
    QObject::connect(controller, &DownloadController::stopped, &application, [&] { end(QStringLiteral("stopped")); });
    QObject::connect(uninstaller, &UninstallController::uninstallLeftBehind, &application,
                     [](const QStringList &folders) { say(QStringLiteral("uninstall left behind ") + folders.join(QLatin1Char(' '))); });

    const QString projectId = QString::number(project);
    const auto load = [&](bool repair, bool isUpdate) {
        controller->setCanStartLoad(true);
        controller->start(game, update, projectId, region, repair, isUpdate);
    };
    if (what == QLatin1String("install")) {
        load(false, false);
    } else if (what == QLatin1String("update")) {
        load(false, true);
    } else if (what == QLatin1String("repair")) {
        load(true, false);
    } else if (what == QLatin1String("uninstall")) {
        QObject::connect(uninstaller, &UninstallController::uninstallFinished, &application,
                         [&] { end(QStringLiteral("uninstall finished")); });
        if (!uninstaller->startUninstalAsync(true))
            end(QStringLiteral("uninstall refused"));
    } else if (what == QLatin1String("second")) {
        // Whatever it is allowed to start runs to its end before the next try.
        QObject::connect(uninstaller, &UninstallController::uninstallFinished, &application, [&] {
            say(QStringLiteral("uninstall finished"));
            load(true, false);
        });
        if (!uninstaller->startUninstalAsync(true)) {
            say(QStringLiteral("uninstall refused"));
            load(true, false);
        }
    } else {
        QTextStream(stderr) << "tablechild: nothing to do: " << what << '\n';
        return 2;
    }
    application.exec();
    // As the launcher ends: the engine lets go of the game before the process goes.
    delete controller;
    delete uninstaller;
    if (!ended && !LauncherEnd::hasBegun())
        return 3;
    return 0;
}
