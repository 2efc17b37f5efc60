#include "app/gametypewrapper.h"
#include "app/launcherend.h"
#include "app/quitsignalwatcher.h"
#include "app/startup.h"
#include "commandline/commandline.h"
#include "deeplinks/deeplinkmanager.h"
#include "engine/enginelibrary.h"
#include "hub/zivivodemanager.h"
#include "instance/instancemanager.h"
#include "language/languagemanager.h"
#include "licenses/logininfo.h"
#include "metrics/metricssender.h"
#include "shadowmode/runshadowmode.h"
#include "startup/starter.h"
#include "style/uistylemanager.h"
#include "system/crashdumpsender.h"
#include "system/screenscalehelper.h"
#include "system/windowseventsfilter.h"
#include "utils/guilibrary.h"
#include "utils/latelibrary.h"
#include "utils/ssldefaults.h"
#include "utils/urlschemeregistrar.h"
#include "utils/zivivodeutils.h"
#include "web/browserlibrary.h"
#include "web/homepagedownloader.h"
#include "windows/refusingnetworkfactory.h"
#include "windows/scenebackend.h"
#include "windows/windowcontroller.h"

#include "credentials/credentialqueue.h"

#include "config/configmanager.h"
#include "config/deploymentsettings.h"
#include "core/vapplication.h"
#include "logging/errorlogger.h"
#include "logging/errorloggersettings.h"
#include "logging/logmanager.h"
#include "network/vnetworkaccessmanager.h"
#include "os/dynamiclibloader.h"
#include "settings/sdksettings.h"
#include "steam_api/steamcallbacks.h"
#include "sysinfo/systeminfomanager.h"
#include "os/externalurl.h"
#include "os/ownfolder.h"
#include "os/startenvironment.h"
#include "os/quitawarewait.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QMessageBox>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QtQml>

#include <memory>

namespace {

quint32 secondsSinceEpoch()
{
    return static_cast<quint32>(QDateTime::currentSecsSinceEpoch());
}

// The end of every run that reached the event loop: the windows go before the interface library
// and the engine, and the engine before the application.
void releaseWindows()
{
    WindowController::instance()->exit();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Adding a variable to the environment reallocates it under any thread reading it at that moment
// (libsecret's and GLib's D-Bus lookups, OpenSSL), so every variable written once threads run gets
// its place here first, and later writes only replace it. Qt WebEngine sets force_s3tc_enable when
// the browser starts; the launcher writes QTWEBENGINE_CHROMIUM_FLAGS once its settings are read.
// Returns the Qt Quick back end asked for in QT_QUICK_BACKEND; "opengl", which Qt 5 knows only as
// its default, leaves the environment.
QByteArray prepareEnvironment()
{
    if (!qEnvironmentVariableIsSet("force_s3tc_enable"))
        qputenv("force_s3tc_enable", QByteArrayLiteral("true"));
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", QByteArray());
    Startup::quietNetworkBearer();
    const QByteArray backend = qgetenv("QT_QUICK_BACKEND");
    if (backend == "opengl")
        qunsetenv("QT_QUICK_BACKEND");
    return backend;
}

// Once the event loop has returned, a further request to end (a second SIGTERM) must not cut the
// clean-up short: quitting would also end its short local waits, such as the session-stop metric.
void endQuitRequests(QuitSignalWatcher &watcher)
{
    QObject::disconnect(&watcher, &QuitSignalWatcher::quitRequested, nullptr, nullptr);
}

// Whether the launcher was asked to end while it was starting (a signal counts from its arrival);
// the end has then begun.
bool endedDuringStartUp()
{
    if (!LauncherEnd::hasBegun())
        return false;
    LauncherEnd::instance()->begin(LauncherEnd::Cause::Signal);
    qCInfo(lcMain) << "The request to end came during the start-up";
    return true;
}

// The event loop, unless the launcher was asked to end while it was starting.
int runEventLoop()
{
    return endedDuringStartUp() ? 0 : QApplication::exec();
}

} // namespace

int zivivodeMain(int argc, char **argv, GuiLibrary::EntryPoint initGui, GuiLibrary::EntryPoint freeGui)
{
    // The programs the launcher starts get the user's environment, not what it sets for itself.
    VantelSDK::StartEnvironment::record();
    const QByteArray requestedBackend = prepareEnvironment();
    // What is logged before the log files open is kept for them. A request to end (SIGTERM) is
    // caught from the start, before the crash marker exists, so that it ends the run normally.
    qInstallMessageHandler(VantelSDK::startupMessageHandler);
    QuitSignalWatcher::installHandlers();

    // Start time; REST bodies stay out of the log.
    const quint32 startTime = secondsSinceEpoch();
    QLoggingCategory::setFilterRules(QStringLiteral("VantelSDK.Core.HttpApiRequest.Body=false"));

    // Crash reports and the crash marker, before anything else can fail. The crash-report
    // layer reads the deployment of the program's own config.json, which everything after uses.
    initCrashdumpSender();
    Startup::checkPreviousCrash(argc, argv);

    // There are no console code pages here. Per-monitor scale factors come from the system's
    // DPI library when it can be loaded; otherwise Qt scales each screen itself.
    const auto libLoader = QSharedPointer<VantelSDK::DynamicLibLoader>::create();
    auto scaleHelper = std::make_unique<ScreenScaleHelper>(libLoader);
    if (scaleHelper->isLoaded()) {
        scaleHelper->apply();
        qputenv("QT_SCREEN_SCALE_FACTORS", scaleHelper->scaleFactors().toUtf8());
    } else {
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    }

    // Steam, only for a Steam auto-login start.
    bool steamInitialised = false;
    const bool steamAutoLogin = ZivivodeUtils::hasSteamAutoLoginFlag(argc, argv);
    if (steamAutoLogin) {
        steamInitialised = SteamAPI_Init();
        if (!steamInitialised)
            qCWarning(lcMain) << "SteamAPI_Init Error!";
    }

    // Qt Quick sizes its texture atlas after the window (2048 x 1024, 8 MB, for the main window,
    // kept in memory by a software renderer); the launcher's small images need far less.
    if (!qEnvironmentVariableIsSet("QSG_ATLAS_WIDTH") && !qEnvironmentVariableIsSet("QSG_ATLAS_HEIGHT")) {
        qputenv("QSG_ATLAS_WIDTH", QByteArrayLiteral("512"));
        qputenv("QSG_ATLAS_HEIGHT", QByteArrayLiteral("512"));
    }

    // Qt Quick's back end (SceneBackend): where the last start on this display found a GPU
    // renderer, OpenGL draws, through a context Qt makes with the application and shares with the
    // embedded browser (loaded once the first window has been drawn, BrowserLibrary). Where it
    // found a rasteriser or no OpenGL, the software scene graph draws and no OpenGL context is
    // made. Otherwise a probe reads the renderer meanwhile. Then the application (with widgets,
    // for message boxes and the tray).
    const SceneBackend::Plan scenePlan = SceneBackend::prepare(requestedBackend, steamAutoLogin);
    QApplication application(argc, argv);
    // The saved credentials' writes are made, and their thread ended, while the application can
    // still run them: on every way out of main, also a second instance's.
    const auto credentialsEnd = qScopeGuard(&VantelSDK::CredentialQueue::end);
    VantelSDK::ExternalUrl::install();
    SceneBackend sceneBackend(scenePlan);
    // The end has one owner, with which deferred work registers: it begins at a request to end,
    // at the last window's close or at the application's quit, and drops that work.
    LauncherEnd *end = LauncherEnd::instance();
    end->watch(&application);
    QuitSignalWatcher quitSignals;
    QObject::connect(&quitSignals, &QuitSignalWatcher::quitRequested, &application, [end] {
        end->begin(LauncherEnd::Cause::Signal);
        QCoreApplication::quit();
    });
    // Local waits on any thread end when the application quits, from the start of the run on.
    VantelSDK::QuitAwareWait::watchApplication();
    Startup::sendPendingCrashReport();
    // The system's certificate authorities are read meanwhile, for the TLS defaults set later.
    ZivivodeUtils::prepareSslDefaults();

    // The program's folder is the working folder from here on; the application's name comes
    // from its config.json. An unusable configuration leaves only the error window: nothing is
    // written to any settings store (its folder would be another product's, or none at all).
    QString configurationProblem;
    bool hardwareAcceleration = false;
    {
        // (The deployment of this folder's config.json was read at the start.)
        QDir::setCurrent(QCoreApplication::applicationDirPath());
        VantelSDK::ConfigManager early;
        early.init(QStringLiteral("config.json"));
        configurationProblem = Startup::configurationError(early);
        hardwareAcceleration = early.useHardwareAcceleration();
        QCoreApplication::setApplicationVersion(QString::fromLatin1(Startup::LauncherVersion));
        if (configurationProblem.isEmpty()) {
            QCoreApplication::setApplicationName(Startup::applicationName(early));
            VantelSDK::SDKSettings *settings = VantelSDK::VApplication::instance().settingsManager();
            if (!settings->hasHardwareAccelerationOption())
                settings->setHardwareAcceleration(hardwareAcceleration);
            hardwareAcceleration = settings->getHardwareAcceleration();
        }
    }

    // Sleep and wake; until the hub exists they are only logged. Never freed.
    auto *powerEvents = new WindowsEventsFilter;
    application.installNativeEventFilter(powerEvents);
    QCoreApplication::processEvents();
    QObject::connect(powerEvents, &WindowsEventsFilter::sleepEventEmited, [] {
        qCDebug(lcMain) << "System go into sleeping mode";
        if (ZivivodeManager *hub = Startup::hub())
            hub->sleepZivivode();
    });
    QObject::connect(powerEvents, &WindowsEventsFilter::wakeUpEventEmited, [] {
        qCDebug(lcMain) << "System wake up";
        if (ZivivodeManager *hub = Startup::hub())
            hub->wakeUpZivivode();
    });

    // The command line (it writes to the settings store).
    QVariantMap &launchOptions = ZivivodeUtils::launchOptions();
    if (configurationProblem.isEmpty())
        ZivivodeUtils::parseCommandLine(QCoreApplication::arguments(), launchOptions);

    // The QML engine.
    qmlRegisterUncreatableType<Vantel::GameTypeWrapper>("GameType", 1, 0, "GameType",
                                                        QStringLiteral("Not creatable as it is an enum type"));
    auto *engine = new QQmlApplicationEngine;
    // What the documents fetch from the network stops with the launcher's end (a window being made
    // is completed before it goes).
    static RefusingNetworkFactory qmlNetwork([] { return LauncherEnd::hasBegun(); });
    engine->setNetworkAccessManagerFactory(&qmlNetwork);
    engine->rootContext()->setContextProperty(QStringLiteral("softwareRenderEnabled"), false);
    WindowController::instance()->setEngine(engine);

    // A shadow-mode run only starts the Steam game; the interface library is not bound.
    if (steamInitialised && launchOptions.value(QStringLiteral("v_zivivode_shadow_mode")).toBool()) {
        setCrashDumpLogFile(VantelSDK::LogManager::instance(true).getCurrentLogFileName());
        Startup::prepareErrorWindows(engine->rootContext());
        const int result = ZivivodeUtils::runShadowMode(launchOptions, &application, engine);
        releaseWindows();
        delete engine;
        return result;
    }

    // The log files of a normal run.
    setCrashDumpLogFile(VantelSDK::LogManager::instance(false).getCurrentLogFileName());

    // Cookie switches.
    VantelSDK::VNetworkAccessManager::getManager();
    if (ZivivodeUtils::hasCookieTesselApiFlag(argc, argv))
        VantelSDK::VNetworkAccessManager::setTesselApiCookiesEnabled(true);
    if (ZivivodeUtils::hasCookieZivivodeApiFlag(argc, argv))
        VantelSDK::VNetworkAccessManager::setZivivodeApiCookiesEnabled(true);

    // The interface library.
    auto gui = std::make_unique<GuiLibrary>(initGui, freeGui);
    if (!gui->isLoaded()) {
        qCDebug(lcMain).noquote() << "Fail load gui library from " + QCoreApplication::applicationDirPath()
                + QStringLiteral("/libuiassets.so");
        gui.reset();
        delete engine;
        return 0;
    }

    // From here on every message goes to the log files.
    qInstallMessageHandler(VantelSDK::messageHandler);
    qCInfo(lcMain).noquote() << "Zivivode version: " + QString::fromLatin1(Startup::LauncherVersion);
    qCInfo(lcMain).noquote() << "Zivivode build mode: RELEASE";
    qCInfo(lcMain).noquote() << Startup::operatingSystemVersionLine();

    // What the first window does not need waits until it has been drawn: the browser library,
    // which the main window's home page needs first, and the engine library (the installation
    // engine, the archive code and the libraries behind them), both opened off the GUI thread, the
    // saved credentials (the Secret Service), the link handler's registration, the news and the
    // home page.
    WindowController::instance()->holdUntilFirstWindow();
    WindowController::instance()->afterFirstWindow(
        nullptr, [] { LateLibrary::openInBackground({[] { BrowserLibrary::open(); }, [] { EngineLibrary::open(); }}); },
        "the late libraries' opening");
    VantelSDK::CredentialQueue::instance()->hold();
    WindowController::instance()->afterFirstWindow(
        nullptr, [] { VantelSDK::CredentialQueue::instance()->release(); }, "the saved credentials' reading");

    // Before the first window: Qt Quick's back end, a kept renderer checked again once that window
    // has been drawn, and the browser's flags, which follow what the user set, without the GPU path
    // where OpenGL draws on the processor.
    const auto chooseSceneBackend = [&sceneBackend, hardwareAcceleration](bool steamOverlay) {
        sceneBackend.choose(steamOverlay);
        WindowController::instance()->afterFirstWindow(
            &sceneBackend, [&sceneBackend] { sceneBackend.recheck(); }, "the renderer's check");
        const QByteArray browserFlags = Startup::webEngineFlags(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), hardwareAcceleration,
                                                                sceneBackend.openGlOnProcessor());
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", browserFlags);
        qCInfo(lcMain).noquote() << "Embedded browser flags:" << QString::fromLocal8Bit(browserFlags);
    };

    // A request to end that came during the start-up so far: the hub, whose making starts its
    // requests, is not made, and the run ends here.
    if (endedDuringStartUp()) {
        endQuitRequests(quitSignals);
        releaseWindows();
        Startup::releaseCrashMarker();
        gui.reset();
        delete engine;
        return 0;
    }

    // The configuration; an unusable one leaves only the error window.
    if (!configurationProblem.isEmpty()) {
        qCCritical(lcMain).noquote() << "The configuration is unusable:" << configurationProblem;
        engine->rootContext()->setContextProperty(QStringLiteral("errorMessage"), configurationProblem);
    }
    if (!configurationProblem.isEmpty() || !Startup::initApplication(&application, engine, launchOptions)) {
        chooseSceneBackend(false);
        Startup::showError(engine, engine->rootContext()->contextProperty(QStringLiteral("errorMessage")).toString());
        const int result = runEventLoop();
        endQuitRequests(quitSignals);
        releaseWindows();
        Startup::releaseCrashMarker();
        gui.reset();
        delete engine;
        return result;
    }
    ZivivodeManager *hub = Startup::hub();
    VantelSDK::SDKSettings *settings = VantelSDK::VApplication::instance().settingsManager();
    VantelSDK::ConfigManager *configuration = VantelSDK::VApplication::instance().configManager();
    VantelSDK::UrlsManager *urls = VantelSDK::VApplication::instance().urlsManager();

    // Error reports; the first call's settings stay for the whole run.
    VantelSDK::ErrorLoggerSettings errorLoggerSettings;
    errorLoggerSettings.dsn = VantelSDK::DeploymentSettings::value(QStringLiteral("crash_report_dsn"));
    errorLoggerSettings.additionalTags.insert(QStringLiteral("zivivode_external_id"), configuration->zivivodeProjectId());
    errorLoggerSettings.additionalTags.insert(QStringLiteral("application"), QStringLiteral("zivivode-client"));
    errorLoggerSettings.additionalTags.insert(QStringLiteral("version"), QString::fromLatin1(Startup::LauncherVersion));
    VantelSDK::ErrorLogger::instance(errorLoggerSettings);

    // A Steam bundle signs in through Steam; metrics know the project.
    if (!settings->isSteamAutoLogin() && configuration->isSteamBundle())
        settings->setSteamAutoLogin(true);
    MetricsSender *metrics = MetricsSender::instance();
    metrics->init(configuration->zivivodeProjectId(), configuration->loginProjectId(), urls->metricsCollectionUrl());

    // The single-instance channel; a later start's request shows this launcher's window.
    ZivivodeUtils::InstanceManager instanceManager(configuration->zivivodeProjectId());
    QObject::connect(&instanceManager, &ZivivodeUtils::InstanceManager::openWindow, &instanceManager,
                     [](const QString &gameId) {
                         if (gameId.toLongLong() > 0)
                             DeepLinkManager::instance()->changeGame(gameId);
                         WindowController::instance()->forceShowWindow();
                     },
                     Qt::DirectConnection);

    // A second start hands its request to the running launcher and ends.
    if (!settings->isSteamAutoLogin()) {
        const bool schemeAccepted = Startup::checkSchemeArguments(argc, argv, !instanceManager.isAnotherInstance());
        if (instanceManager.isAnotherInstance()) {
            qCDebug(lcMain) << "Another instance is launched. Trying to show a window!";
            QEventLoop loop;
            bool answered = false;
            QObject::connect(&instanceManager, &ZivivodeUtils::InstanceManager::successOpenedWindow, &loop, [&] {
                answered = true;
                loop.quit();
            });
            QObject::connect(&instanceManager, &ZivivodeUtils::InstanceManager::errorOpeningWindow, &loop,
                             [&] {
                                 answered = true;
                                 // In the user's language, Qt's texts of the box (its button) too.
                                 const QString language = settings->languageCode();
                                 hub->lang()->setLanguages({language});
                                 hub->lang()->setLanguage(language);
                                 QMessageBox::warning(
                                     nullptr, QCoreApplication::translate("Main", "Error"),
                                     QCoreApplication::translate("Main", "Another instance of Zivivode client already exist!"));
                                 loop.quit();
                             },
                             Qt::DirectConnection);
            instanceManager.sendShowOnTop(Startup::requestedGameId());
            if (!answered)
                loop.exec();
            Startup::releaseCrashMarker();
            gui.reset();
            delete engine;
            return 0;
        }
        if (!schemeAccepted) {
            Startup::releaseCrashMarker();
            gui.reset();
            delete engine;
            return 0;
        }
    }

    // Only the launcher that stays puts game folders back: a start that hands over touches none.
    hub->beginGameFolderRecovery();

    // The crash reports of earlier runs go to the crash-report service in the background, until the
    // end begins.
    startCrashReportUpload(&application);

    // Qt Quick's back end, before the first window (a back end named in QT_QUICK_BACKEND, and the
    // Steam overlay's OpenGL, are left as they are).
    chooseSceneBackend(settings->isSteamAutoLogin());
    ZivivodeUtils::configureSslDefaults();

    // The start metrics, unless the end begins before the event loop runs.
    Startup::sendStartMetrics(startTime, ZivivodeUtils::hasUpdatedFlag(argc, argv));

    // The link handler (once the first window is drawn), and an empty temporary folder.
    WindowController::instance()->afterFirstWindow(
        nullptr, [] { ZivivodeUtils::registerUrlScheme(); }, "the link handler's registration");
    const QString tempFolder = settings->tempPath();
    VantelSDK::OwnFolder::removeTree(tempFolder);

    // Fonts, the QML context and types.
    Startup::loadFontsOnce(engine->rootContext());
    QObject::connect(engine, &QQmlApplicationEngine::quit, &application, &LauncherEnd::quit);
    Startup::setRootContextProperties(engine->rootContext());
    Startup::registerQmlTypes();
    // The first window's document (the update window, unless the start-up goes elsewhere)
    // compiles while the start-up chain waits for the network.
    if (!hub->needElevate() && !hub->login()->mailRuAutoLogin() && !settings->isSteamAutoLogin())
        WindowController::instance()->preloadWindow(WindowController::updateWindowUrl());

    // The start-up chain; its outcome opens the first window or the error window.
    auto systemInfoManager = QSharedPointer<VantelSDK::ISystemInfoManager>(new VantelSDK::SystemInfoManager);
    auto *starter = new Vantel::Zivivode::Starter(hub, Startup::homePageDownloader(), systemInfoManager);
    // Its one outcome (a local wait of the clean-up may still deliver it) waits with the end's
    // owner: once the end has begun, no window opens.
    struct Outcome
    {
        bool failed = false;
        QStringList messages;
    };
    const auto outcome = std::make_shared<Outcome>();
    const std::function<void()> openFirstWindow =
        end->later(engine, "the start-up's window", [engine, &application, outcome] {
            if (outcome->failed)
                Startup::showError(engine, outcome->messages.join(QLatin1Char(';')));
            else
                Startup::onStarterSuccess(engine, &application);
        });
    QObject::connect(starter, &Vantel::Zivivode::Starter::success, engine, openFirstWindow);
    QObject::connect(starter, &Vantel::Zivivode::Starter::error, engine,
                     [outcome, openFirstWindow](const QStringList &messages) {
                         *outcome = {true, messages};
                         openFirstWindow();
                     });
    starter->start();

    // The event loop; windows are hidden when the application quits.
    QObject::connect(&application, &QCoreApplication::aboutToQuit, WindowController::instance(),
                     &WindowController::hideOnQuit);
    const int result = runEventLoop();
    endQuitRequests(quitSignals);

    // The clean-up of a normal run.
    VantelSDK::OwnFolder::removeTree(tempFolder);
    metrics->sendSessionStopMetrics(secondsSinceEpoch());
    Startup::releaseCrashMarker();
    systemInfoManager.reset();
    releaseWindows();
    gui.reset();
    delete engine;

    if (hub->restartRequested()) {
        const QStringList arguments = ZivivodeManager::restartArguments(QCoreApplication::arguments());
        if (!Startup::relaunch(instanceManager, QCoreApplication::applicationFilePath(), arguments))
            qCCritical(lcMain) << "Restarting the launcher failed";
    }
    return result;
}
