// zivivode-demo-backend: serves the demo project on 127.0.0.1 for a launcher started against it.
//
//   zivivode-demo-backend --url-table FILE --config FILE [--quiet] [--update-check-delay MS | --hold-update-check]
//                         [--login form|oauth|playfab] [--cdn-rate BYTES_PER_SECOND] [--maintenance]
//                         [--no-home-page] [--port N]
//   zivivode-demo-backend --print-login-link
//
// Prints "port <n>" once it listens, writes the URL-table file and the launcher's config.json, then
// logs every request it answers (unless --quiet), with a line "crash-report ..." that sums up each
// crash report it took, until it is ended with SIGINT or SIGTERM.
// --port asks for the port of an earlier run, so that what a launcher cached of that run (its
// configuration's addresses) still reaches it, as a real backend's address stays; when the port is
// taken another one is used.
// --print-login-link prints the demo account's login link for the launcher's --scheme and ends.
// The project has its home page, the web game and Pocket Orbit's store unless --no-home-page.

#include "democrashreports.h"
#include "demoengine.h"
#include "demoplatform.h"
#include "demoproject.h"
#include "demosocial.h"
#include "fakebackend.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The handler writes to [1] and the event loop watches [0]. They are global because a signal
// handler is given nothing but the signal's number.
int signalPipe[2] = {-1, -1};

// Can interrupt the program at any point, so it must not use Qt, allocate memory or take a lock. A
// failed write is ignored: if the socket is full, the bytes already in it wake the event loop
// anyway.
void onSignal(int)
{
    const char byte = 1;
    // Nothing else is async-signal-safe here; the event loop reads the byte and quits.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

// Turns SIGINT and SIGTERM into an ordinary QCoreApplication::quit(). The socket pair and the
// notifier are made before the handlers, so no signal finds the descriptors unset. A signal that
// comes before exec() is not lost, since its byte waits in the socket until the loop looks at it.
// Returns false as soon as one step fails.
bool installQuitOnSignals(QCoreApplication &application)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return false;
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &application);
    QObject::connect(notifier, &QSocketNotifier::activated, &application, &QCoreApplication::quit);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // Lets system calls that the signal interrupts carry on, where the kernel supports it, instead
    // of failing with EINTR.
    action.sa_flags = SA_RESTART;
    return ::sigaction(SIGINT, &action, nullptr) == 0 && ::sigaction(SIGTERM, &action, nullptr) == 0;
}

} // namespace

// Checks and prepares everything before the event loop starts. Each failed step ends the program
// with 1 before the "port" line is printed, so whoever waits for that line can count on the
// requested files being complete.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zivivode-demo-backend"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Serves the zivivode demo project on 127.0.0.1."));
    parser.addHelpOption();
    const QCommandLineOption urlTableOption(QStringLiteral("url-table"),
                                            QStringLiteral("Write the launcher's URL table to <file>."),
                                            QStringLiteral("file"));
    const QCommandLineOption configOption(QStringLiteral("config"),
                                          QStringLiteral("Write the launcher's config.json to <file>."),
                                          QStringLiteral("file"));
    const QCommandLineOption quietOption(QStringLiteral("quiet"), QStringLiteral("Do not log requests."));
    const QCommandLineOption delayOption(QStringLiteral("update-check-delay"),
                                         QStringLiteral("Answer the launcher's update check after <ms> milliseconds (the launcher gives "
                                                        "up on a check whose answer has not begun within a few seconds)."),
                                         QStringLiteral("ms"), QStringLiteral("0"));
    const QCommandLineOption holdCheckOption(QStringLiteral("hold-update-check"),
                                             QStringLiteral("Begin the answer to the launcher's update check at once and let it trickle "
                                                            "in for many minutes: the launcher stays at its update window."));
    const QCommandLineOption loginOption(QStringLiteral("login"),
                                         QStringLiteral("Sign in with the login form (form), over OAuth 2.0 (oauth) or through PlayFab (playfab)."),
                                         QStringLiteral("mode"), QStringLiteral("form"));
    const QCommandLineOption cdnRateOption(QStringLiteral("cdn-rate"),
                                           QStringLiteral("Send each game file at about <bytes> per second (0: unpaced)."),
                                           QStringLiteral("bytes"), QStringLiteral("0"));
    const QCommandLineOption maintenanceOption(QStringLiteral("maintenance"),
                                               QStringLiteral("Put Pocket Orbit under maintenance."));
    const QCommandLineOption noHomePageOption(QStringLiteral("no-home-page"),
                                              QStringLiteral("Serve the project without its home page, web game and store."));
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("Listen on <port> when it is free."), QStringLiteral("port"),
                                        QStringLiteral("0"));
    const QCommandLineOption linkOption(QStringLiteral("print-login-link"),
                                        QStringLiteral("Print the demo account's login link and end."));
    parser.addOptions({urlTableOption, configOption, quietOption, delayOption, holdCheckOption, loginOption, cdnRateOption,
                       maintenanceOption, noHomePageOption, portOption, linkOption});
    // Ends the program itself for --help, an unknown option or a missing value; below this line
    // the options are well formed, but their values are not checked yet.
    parser.process(application);

    QTextStream out(stdout);
    QTextStream err(stderr);
    // Comes before the backend is made, so printing the link opens no port and needs none of the
    // other options to be valid.
    if (parser.isSet(linkOption)) {
        out << ZivivodeTest::DemoPlatform::loginLink(QLatin1String(ZivivodeTest::DemoProject::ProjectId),
                                                     QLatin1String(ZivivodeTest::DemoProject::LoginProjectId))
            << '\n';
        return 0;
    }

    // The constructor already listens, on a free port picked by the system. --port only moves it
    // afterwards.
    ZivivodeTest::FakeBackend backend;
    if (!backend.isListening()) {
        err << "zivivode-demo-backend: cannot listen on 127.0.0.1\n";
        return 1;
    }
    bool portValid = false;
    const uint port = parser.value(portOption).toUInt(&portValid);
    // toUInt() refuses text that is no number, and negative ones. The upper bound is needed
    // because the cast to quint16 below would wrap: 65536 would become 0.
    if (!portValid || port > 65535) {
        err << "zivivode-demo-backend: --port takes a port number\n";
        return 1;
    }
    // 0 means that no port was asked for. When the port is taken, listenOn() goes back to the
    // earlier one, so this is a notice and not an error. It comes before project.install() because
    // DemoWeb writes the port into the addresses it builds.
    if (port != 0 && !backend.listenOn(quint16(port)))
        err << "zivivode-demo-backend: port " << port << " is taken; listening on " << backend.port() << " instead\n";
    ZivivodeTest::DemoAuth::Mode loginMode;
    // loginMode has no value until this call succeeds, and the program ends when it does not.
    if (!ZivivodeTest::DemoAuth::modeFromName(parser.value(loginOption), &loginMode)) {
        err << "zivivode-demo-backend: --login takes form, oauth or playfab\n";
        return 1;
    }
    ZivivodeTest::DemoProject project(&backend);
    // install() takes no arguments, so what it is to set up has to be told to the project
    // beforehand.
    project.setLoginMode(loginMode);
    project.setPocketOrbitMaintenance(parser.isSet(maintenanceOption));
    project.setHomePage(!parser.isSet(noHomePageOption));
    project.install();
    bool delayValid = false;
    const int delay = parser.value(delayOption).toInt(&delayValid);
    // The delay is checked even with --hold-update-check, which then takes its place, so a bad
    // value is reported in either case.
    if (!delayValid || delay < 0) {
        err << "zivivode-demo-backend: --update-check-delay takes milliseconds\n";
        return 1;
    }
    if (parser.isSet(holdCheckOption))
        project.holdUpdateCheck();
    else
        project.delayUpdateCheck(delay);
    bool rateValid = false;
    // Read as 64 bits, so a rate above 2147483647 bytes per second is still accepted.
    const qint64 cdnRate = parser.value(cdnRateOption).toLongLong(&rateValid);
    if (!rateValid || cdnRate < 0) {
        err << "zivivode-demo-backend: --cdn-rate takes bytes per second\n";
        return 1;
    }
    project.engine()->setCdnRate(cdnRate);

    // The file is written only when its option is given. With neither file option the backend
    // still runs, and the caller has to learn the address from the "port" line.
    if (parser.isSet(urlTableOption) && !project.writeUrlTable(parser.value(urlTableOption))) {
        err << "zivivode-demo-backend: cannot write " << parser.value(urlTableOption) << '\n';
        return 1;
    }
    if (parser.isSet(configOption) && !project.writeLauncherConfig(parser.value(configOption))) {
        err << "zivivode-demo-backend: cannot write " << parser.value(configOption) << '\n';
        return 1;
    }
    if (!installQuitOnSignals(application)) {
        err << "zivivode-demo-backend: cannot watch for SIGINT and SIGTERM\n";
        return 1;
    }

    if (!parser.isSet(quietOption)) {
        // The lambda holds `out` by reference. That works because `out` lives until main()
        // returns, and the signal comes only while the event loop runs.
        QObject::connect(&backend, &ZivivodeTest::FakeBackend::requestReceived, &application,
                         [&out](const ZivivodeTest::FakeRequest &request) {
                             out << "request " << request.method << ' ' << request.path
                                 << (request.query.isEmpty() ? QString() : QLatin1Char('?') + request.query) << '\n';
                             const QString crashReport = ZivivodeTest::DemoCrashReports::describe(request);
                             if (!crashReport.isEmpty())
                                 out << crashReport << '\n';
                             // Without a flush the lines would stay in the stream's buffer, and a
                             // program that reads this output through a pipe would get them late.
                             out.flush();
                         });
        QObject::connect(ZivivodeTest::DemoSocial::of(&backend), &ZivivodeTest::DemoSocial::realtimeEvent, &application,
                         [&out](const QString &line) {
                             out << "realtime " << line << '\n';
                             out.flush();
                         });
    }
    // Clients may connect from here on: the socket already listens, so a connection made before
    // exec() waits in the system's queue and is answered once the loop runs.
    out << "port " << backend.port() << '\n';
    out.flush();
    return application.exec();
}
