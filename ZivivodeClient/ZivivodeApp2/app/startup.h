#pragma once

#include "zivivodeapp_export.h"

#include "utils/guilibrary.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class QApplication;
class QQmlApplicationEngine;
class HomePageDownloader;
class QQmlContext;
class SocialComposer;
class ZivivodeManager;
namespace VantelSDK {
class ConfigManager;
}
namespace ZivivodeUtils {
class InstanceManager;
}

ZIVIVODEAPP_EXPORT Q_DECLARE_LOGGING_CATEGORY(lcMain)

// The routines of the program's start-up (zivivodeMain runs them in order) and the process-wide
// values they share. Main thread only.
namespace Startup {

// The launcher's version.
inline constexpr const char *LauncherVersion = "2.14.6";

// Why the configuration cannot run the launcher (the message the error window shows); empty when
// it can.
ZIVIVODEAPP_EXPORT QString configurationError(const VantelSDK::ConfigManager &configuration);

// The application's name: the product name made safe for file names, else the launcher project
// id. It decides the program's settings and data folders.
ZIVIVODEAPP_EXPORT QString applicationName(const VantelSDK::ConfigManager &configuration);

// Reads the program folder's "config.json", gives the application its name and takes the crash
// marker (CrashMarker) in the program's data folder; nothing when the configuration is unusable.
// When the previous run crashed, the "crash" metrics record is prepared for
// sendPendingCrashReport, addressed as this run's other records will be: from the URL table the
// command line names (api_constants), else the built-in one, with the deployment's hosts.
ZIVIVODEAPP_EXPORT void checkPreviousCrash(int argc, char **argv);

// Sends the "crash" record that checkPreviousCrash prepared, once the application object exists;
// waits for the reply (at most one second) so that a short run still delivers it.
ZIVIVODEAPP_EXPORT void sendPendingCrashReport();

// The start's metrics ("zivivode_start" or "zivivode_start_first_time", "zivivode_updated" when
// `updated`, "session_start" at `startTime`), from the event loop's first turn. Once the end has
// begun they are not sent, and a first start stays the first.
ZIVIVODEAPP_EXPORT void sendStartMetrics(quint32 startTime, bool updated);

// Removes this run's crash marker (a controlled end).
ZIVIVODEAPP_EXPORT void releaseCrashMarker();

// The value of the api_constants option (also "--api_constants=<path>" and the "vla_" alias) in
// the raw arguments; empty when absent.
ZIVIVODEAPP_EXPORT QString apiConstantsArgument(int argc, char **argv);

// The embedded browser's flags: what the user set in QTWEBENGINE_CHROMIUM_FLAGS, followed by the
// launcher's own ("--disable-logging " and the GPU flags, or "--disable-gpu": without hardware
// acceleration, and where OpenGL draws on the processor or is missing, `openGlOnProcessor`).
ZIVIVODEAPP_EXPORT QByteArray webEngineFlags(const QByteArray &userFlags, bool hardwareAcceleration,
                                             bool openGlOnProcessor = false);

// Every QNetworkAccessManager starts Qt's bearer thread, which Qt 5 cannot be told to leave out;
// its generic engine reads the network interfaces every 10 s and wakes the GUI thread with what it
// found, for the managers' network accessibility, which the launcher never asks. Without that
// engine the thread sleeps: the system's network manager (NetworkManager, ConnMan), when there is
// one, still tells of changes, and without one the managers never refuse a request on a guess.
// Call before the first manager exists, before any other thread runs (it sets a variable of the
// environment, QT_EXCLUDE_GENERIC_BEARER, unless the user set it).
ZIVIVODEAPP_EXPORT void quietNetworkBearer();

// "OperationSystemVersion: <name> v<major>.<minor>.<micro>" of the running kernel.
ZIVIVODEAPP_EXPORT QString operatingSystemVersionLine();

// Validates the configuration, fills the URL table's project ids, makes the hub and hands it the
// launch options. False (with the root context property "errorMessage" set) when the
// configuration is unusable.
ZIVIVODEAPP_EXPORT bool initApplication(QApplication *application, QQmlApplicationEngine *engine,
                                        const QVariantMap &launchOptions);

// A scheme start ("--scheme" and a link of the launcher's scheme as the first two arguments): a
// window link goes to the deep-link manager (handled here, or handed to the running launcher), a
// login link's JWT is kept when it passes the login-link checks. False when the run is to end at
// once (a scheme start with any other link and nothing after it).
ZIVIVODEAPP_EXPORT bool checkSchemeArguments(int argc, char **argv, bool noOtherInstance);

// The social composer of the launcher: made with the hub's shared requester, fed the hub's
// game-process flag and reset by its log-out. initApplication makes the one of the process.
ZIVIVODEAPP_EXPORT SocialComposer *createSocialComposer(ZivivodeManager *hub);

// The game id of a game-window link given to checkSchemeArguments; empty otherwise.
ZIVIVODEAPP_EXPORT QString requestedGameId();

ZIVIVODEAPP_EXPORT void registerQmlTypes();
ZIVIVODEAPP_EXPORT void setRootContextProperties(QQmlContext *context);

// Loads the style and opens the first window; on a style error opens the error window instead.
ZIVIVODEAPP_EXPORT void onStarterSuccess(QQmlApplicationEngine *engine, QApplication *application);

// The process's home-page downloader, made on first use; its isErrorChanged drives the hub's
// home-page error flag.
ZIVIVODEAPP_EXPORT HomePageDownloader *homePageDownloader();

// The launcher's fonts as root context properties (loadFonts), the first time only.
ZIVIVODEAPP_EXPORT void loadFontsOnce(QQmlContext *context);

// Gives the error windows what they use: the fonts and the root context properties
// "ZivivodeManager" (null before the hub exists), "WindowController" and "UIStyleManager".
ZIVIVODEAPP_EXPORT void prepareErrorWindows(QQmlContext *context);

// Sets "errorMessage" and opens the error window, prepared as above.
ZIVIVODEAPP_EXPORT void showError(QQmlApplicationEngine *engine, const QString &message);

// The hub, once initApplication has made it.
ZIVIVODEAPP_EXPORT ZivivodeManager *hub();

// Starts `program` with `arguments` as a new launcher, detached, once `instance` has let go of
// the single-instance lock: the new launcher is then the running one, not a second start that
// hands over to this ending one. `pid` gets the new process's id. False when it could not start.
ZIVIVODEAPP_EXPORT bool relaunch(ZivivodeUtils::InstanceManager &instance, const QString &program,
                                 const QStringList &arguments, qint64 *pid = nullptr);

} // namespace Startup

// The program: every step of the start-up, the event loop and the clean-up, with the interface
// library's two entry points (the program links that library, this one does not). Returns the
// exit code.
ZIVIVODEAPP_EXPORT int zivivodeMain(int argc, char **argv, GuiLibrary::EntryPoint initGui,
                                    GuiLibrary::EntryPoint freeGui);
