// A launcher start reduced to the single-instance gate and the deep links, for tests that need
// real processes:
//
//   shellpeer <launcher project id> [--scheme <link> | --show <window argument> | --busy <ms>]
//
// A first process prints "ready <port>" and then one line per event until it is ended:
//   "openWindow <game id>"   a later start asked to show the window
//   "deepLink <type> <news id> <game id> <current game id>"   a link arrived
// A later process hands its request and link over, prints "handed over" and exits with 0, or
// prints "error" and exits with 1 (where the launcher shows its message box). With "--busy" a first
// process, once ready, holds its GUI thread for that long between the lines "busy" and "idle".
// A first process that reads the line "fork" forks a child that shares its descriptors and never
// executes a program, as a child caught between fork and exec by the launcher's end, and prints
// "forked <pid>".
#include "core/vapplication.h"
#include "deeplinks/deeplinkmanager.h"
#include "instance/instancemanager.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <cstdio>

#include <unistd.h>

namespace {

void say(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Vantel"));
    QCoreApplication::setApplicationName(QStringLiteral("shellpeer"));
    const QStringList arguments = app.arguments();
    if (arguments.size() < 2)
        return 2;
    const QString projectId = arguments.at(1);

    ZivivodeUtils::InstanceManager instance(projectId);
    DeepLinkManager deepLinks(projectId);
    QObject::connect(&instance, &ZivivodeUtils::InstanceManager::openWindow, [&deepLinks](const QString &gameId) {
        say(QStringLiteral("openWindow ") + gameId);
        if (gameId.toLongLong() > 0)
            deepLinks.changeGame(gameId);
    });
    QObject::connect(&deepLinks, &DeepLinkManager::deepLinkReceived, [&deepLinks] {
        say(QStringLiteral("deepLink %1 %2 %3 %4")
                .arg(deepLinks.getLinkType())
                .arg(deepLinks.getNewsID(), deepLinks.getGameID())
                .arg(VantelSDK::VApplication::instance().settingsManager()->currentGameId()));
        deepLinks.clearData();
    });

    // The scheme check of the start-up: a window link is handled here or handed over.
    QString requestedGameId;
    const QString prefix = QStringLiteral("v") + projectId + QStringLiteral(":--link");
    if (arguments.size() == 4 && arguments.at(2) == QLatin1String("--scheme") && arguments.at(3).startsWith(prefix)) {
        const QString link = arguments.at(3);
        deepLinks.processDeepLink(link, false, !instance.isAnotherInstance());
        requestedGameId = DeepLinkManager::requestedGameId(link, projectId);
    } else if (arguments.size() == 4 && arguments.at(2) == QLatin1String("--show")) {
        requestedGameId = arguments.at(3);
    }

    if (instance.isAnotherInstance()) {
        QEventLoop loop;
        int result = 0;
        QObject::connect(&instance, &ZivivodeUtils::InstanceManager::successOpenedWindow, &loop, &QEventLoop::quit);
        QObject::connect(&instance, &ZivivodeUtils::InstanceManager::errorOpeningWindow, [&loop, &result] {
            result = 1;
            loop.quit();
        });
        instance.sendShowOnTop(requestedGameId);
        if (result == 0)
            loop.exec();
        say(result == 0 ? QStringLiteral("handed over") : QStringLiteral("error"));
        return result;
    }

    say(QStringLiteral("ready %1 %2").arg(instance.port()).arg(deepLinks.getLinkType()));
    if (arguments.size() == 4 && arguments.at(2) == QLatin1String("--busy")) {
        const unsigned long busyMs = arguments.at(3).toULong();
        QTimer::singleShot(0, [busyMs] {
            say(QStringLiteral("busy"));
            QThread::msleep(busyMs);
            say(QStringLiteral("idle"));
        });
    }
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&input] {
        char line[16] = {};
        const ssize_t got = ::read(STDIN_FILENO, line, sizeof line - 1);
        if (got <= 0) {
            input.setEnabled(false);
            return;
        }
        if (QByteArray(line).trimmed() != "fork")
            return;
        const pid_t child = ::fork();
        if (child == 0) {
            for (;;)
                ::pause();
        }
        say(QStringLiteral("forked %1").arg(child));
    });
    return app.exec();
}
