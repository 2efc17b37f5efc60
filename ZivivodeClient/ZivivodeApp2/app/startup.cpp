#include "startup.h"

#include "app/crashmarker.h"
#include "app/launcherend.h"
#include "deeplinks/deeplinkmanager.h"
#include "deeplinks/loginlink.h"
#include "games/gamepagedownloader.h"
#include "hub/zivivodemanager.h"
#include "instance/instancemanager.h"
#include "licenses/logininfo.h"
#include "metrics/metricssender.h"
#include "news/newspicker.h"
#include "social/rtscontroller.h"
#include "social/socialcomposer.h"
#include "social/socialgroupsmanager.h"
#include "social/usermanager.h"
#include "social/zivivodeuser.h"
#include "style/uistylemanager.h"
#include "update/zivivodeupdater.h"
#include "utils/zivivodeutils.h"
#include "web/homepagedownloader.h"
#include "windows/scenerenderer.h"
#include "windows/windowcontroller.h"

#include "manager/authmanager.h"
#include "redeem/keyredeemerror.h"
#include "session/loginerror.h"

#include "analytics/eventstracker.h"
#include "config/configmanager.h"
#include "config/deploymentsettings.h"
#include "config/urlsmanager.h"
#include "core/vapplication.h"
#include "logging/logmanager.h"
#include "network/httpapirequester.h"
#include "network/vimagecacher.h"
#include "settings/sdksettings.h"
#include "os/childprocess.h"
#include "os/startenvironment.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QJsonObject>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QSysInfo>
#include <QTimer>
#include <QVersionNumber>
#include <QtQml>

Q_LOGGING_CATEGORY(lcMain, "Main")

namespace Startup {

namespace {

const char *const NotCreatable = "NOT MAY CREATE";

// Process-wide values of the start-up, alive until the process ends.
struct State
{
    CrashMarker *crashMarker = nullptr; // never freed: an exit() after main still releases it
    bool crashPending = false;
    QString crashZivivodeProjectId;
    QString crashLoginProjectId;
    QString crashMetricsUrl;
    ZivivodeManager *hub = nullptr;
    SocialComposer *socialComposer = nullptr; // never freed
    QString requestedGameId;
    bool fontsLoaded = false;
    HomePageDownloader *homePageDownloader = nullptr; // never freed: lives as long as the process
};

State &state()
{
    static State s;
    return s;
}

VantelSDK::SDKSettings *settings()
{
    return VantelSDK::VApplication::instance().settingsManager();
}

VantelSDK::ConfigManager *config()
{
    return VantelSDK::VApplication::instance().configManager();
}

// The folder of the running program, also before the application object exists.
QString programFolder()
{
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
}

} // namespace

QString apiConstantsArgument(int argc, char **argv)
{
    const QString name = QStringLiteral("api_constants");
    for (int i = 1; i < argc; ++i) {
        QString argument = QString::fromLocal8Bit(argv[i]);
        int dashes = 0;
        while (dashes < 2 && dashes < argument.size() && argument.at(dashes) == QLatin1Char('-'))
            ++dashes;
        if (dashes == 0)
            continue;
        argument = argument.mid(dashes);
        if (argument.startsWith(QLatin1String("vla_")))
            argument = argument.mid(4);
        if (argument == name)
            return i + 1 < argc ? QString::fromLocal8Bit(argv[i + 1]) : QString();
        if (argument.startsWith(name + QLatin1Char('=')))
            return argument.mid(name.size() + 1);
    }
    return QString();
}

QString configurationError(const VantelSDK::ConfigManager &configuration)
{
    if (configuration.isError())
        return configuration.errorMessage();
    if (configuration.zivivodeProjectId().isEmpty()
        || (configuration.loginProjectId().isEmpty() && configuration.useVantelLogin()))
        return QStringLiteral("ERROR! Login or launcher projectId is empty. Zivivode will be closed.");
    return QString();
}

QString applicationName(const VantelSDK::ConfigManager &configuration)
{
    const QString name = ZivivodeUtils::sanitizeName(configuration.productName());
    return name.isEmpty() ? configuration.zivivodeProjectId() : name;
}

void checkPreviousCrash(int argc, char **argv)
{
    State &s = state();
    // The program's own config.json, wherever the launcher was started from: the marker's name must
    // not depend on the working folder. Without a usable configuration there is no program identity
    // to keep a marker for, and nothing is written.
    VantelSDK::ConfigManager configuration;
    configuration.init(programFolder() + QStringLiteral("/config.json"));
    if (!configurationError(configuration).isEmpty()) {
        qCWarning(lcMain) << "The configuration is unusable: no crash marker is kept";
        return;
    }
    const QString zivivodeProjectId = configuration.zivivodeProjectId();
    // The marker lives in the program's own data folder, which its name decides.
    QCoreApplication::setApplicationName(applicationName(configuration));

    s.crashMarker = new CrashMarker(CrashMarker::markerPath(zivivodeProjectId));
    if (!s.crashMarker->check())
        return;

    qCInfo(lcMain) << "The previous run did not end normally";
    s.crashPending = true;
    s.crashZivivodeProjectId = zivivodeProjectId;
    s.crashLoginProjectId = configuration.loginProjectId();

    // The table this run will use: a relative api_constants path names a file in the program's
    // folder, where the run looks for it.
    QString table = apiConstantsArgument(argc, argv);
    if (!table.isEmpty() && QDir::isRelativePath(table))
        table = QDir(programFolder()).absoluteFilePath(table);
    VantelSDK::UrlsManager urls;
    if (table.isEmpty() || !urls.init(table))
        urls.init(QStringLiteral(":/api_constants.json"));
    s.crashMetricsUrl = urls.metricsCollectionUrl();
}

void sendPendingCrashReport()
{
    State &s = state();
    if (!s.crashPending)
        return;
    s.crashPending = false;
    MetricsSender *sender = MetricsSender::instance();
    sender->init(s.crashZivivodeProjectId, s.crashLoginProjectId, s.crashMetricsUrl);
    sender->sendMetrics({{QStringLiteral("type"), QStringLiteral("crash")}}, false);
}

void sendStartMetrics(quint32 startTime, bool updated)
{
    const auto send = [startTime, updated] {
        MetricsSender *metrics = MetricsSender::instance();
        metrics->sendEventMetrics(QStringLiteral("event"),
                                  settings()->isFirstLaunch() ? QStringLiteral("zivivode_start_first_time")
                                                              : QStringLiteral("zivivode_start"),
                                  QString(), true);
        settings()->setZivivodeFirstLaunch(false);
        if (updated)
            metrics->sendEventMetrics(QStringLiteral("event"), QStringLiteral("zivivode_updated"), QString(), true);
        metrics->sendSessionStartMetrics(startTime);
    };
    QTimer::singleShot(0, LauncherEnd::instance()->later(nullptr, "the start metrics", send));
}

void releaseCrashMarker()
{
    if (state().crashMarker)
        state().crashMarker->release();
}

QByteArray webEngineFlags(const QByteArray &userFlags, bool hardwareAcceleration, bool openGlOnProcessor)
{
    // No remote-debugging port: it would let any local process drive the embedded browser. Qt's
    // own QTWEBENGINE_REMOTE_DEBUGGING opens one for a developer who asks for it.
    QByteArray flags = QByteArrayLiteral("--disable-logging ");
    // Where OpenGL draws on the processor, or is missing, the browser takes no GPU path either.
    if (hardwareAcceleration && !openGlOnProcessor)
        flags += QByteArrayLiteral("--ignore-gpu-blacklist --enable-oop-rasterization --force-gpu-rasterization ");
    else
        flags += QByteArrayLiteral("--disable-gpu");
    const QByteArray user = userFlags.trimmed();
    return user.isEmpty() ? flags : user + ' ' + flags;
}

void quietNetworkBearer()
{
    if (!qEnvironmentVariableIsSet("QT_EXCLUDE_GENERIC_BEARER"))
        qputenv("QT_EXCLUDE_GENERIC_BEARER", QByteArrayLiteral("1"));
}

QString operatingSystemVersionLine()
{
    const QVersionNumber kernel = QVersionNumber::fromString(QSysInfo::kernelVersion());
    return QStringLiteral("OperationSystemVersion: %1 v%2.%3.%4")
        .arg(QSysInfo::prettyProductName())
        .arg(kernel.majorVersion())
        .arg(kernel.minorVersion())
        .arg(kernel.microVersion());
}

bool initApplication(QApplication *application, QQmlApplicationEngine *engine, const QVariantMap &launchOptions)
{
    UIStyleManager::instance()->loadNewsStyle(QStringLiteral("data/newsStyle.txt"));
    UIStyleManager::instance()->loadLicenseStyle(QStringLiteral("data/licensesStyle.txt"));

    VantelSDK::VApplication &core = VantelSDK::VApplication::instance();
    core.init(application);

    VantelSDK::ConfigManager *configuration = core.configManager();
    const QString problem = configurationError(*configuration);
    if (!problem.isEmpty()) {
        engine->rootContext()->setContextProperty(QStringLiteral("errorMessage"), problem);
        if (!configuration->isError())
            qCCritical(lcMain) << "ERROR! Login or launcher projectId is empty";
        return false;
    }

    VantelSDK::LogManager::instance().setZivivodeID(configuration->zivivodeProjectId());

    VantelSDK::UrlsManager *urls = core.urlsManager();
    const QString apiConstantsPath = launchOptions.value(QStringLiteral("apiConstantsPath")).toString();
    if (launchOptions.contains(QStringLiteral("apiConstantsPath")))
        urls->init(apiConstantsPath);
    urls->setProjectId(configuration->loginProjectId(), configuration->zivivodeProjectId(),
                       configuration->playfabProjectId(), configuration->oauthClientId());

    auto *hub = new ZivivodeManager;
    state().hub = hub;
    QObject::connect(DeepLinkManager::instance(), &DeepLinkManager::gameRegionRequested, hub,
                     &ZivivodeManager::onGameRegionRequested);

    const auto present = [&launchOptions](const char *key) {
        return !launchOptions.value(QLatin1String(key)).isNull();
    };
    LoginInfo *login = hub->login();
    if (present("mailRuAutoLogin")) {
        login->setMailRuAutoLogin(true);
        login->setMailRuUID(launchOptions.value(QStringLiteral("mailRuPersonId")).toString());
        login->setMailRuToken(launchOptions.value(QStringLiteral("mailRuToken")).toString());
    }
    if (present("dravoAutoLogin"))
        login->setDravoAutoLogin(true);
    if (present("serverAnswerPath"))
        hub->setServerAnswerPath(launchOptions.value(QStringLiteral("serverAnswerPath")).toString());

    if (launchOptions.value(QStringLiteral("uninstall_all_games")).toBool()) {
        WindowController::instance()->openFakeWindow();
        MetricsSender::instance()->init(configuration->zivivodeProjectId(), configuration->loginProjectId(),
                                        urls->metricsCollectionUrl());
        MetricsSender::instance()->sendEventMetrics(QStringLiteral("event"), QStringLiteral("zivivode_uninstall"),
                                                    QString(), false);
        hub->uninstallAllGames();
        // A controlled end: exit() releases the crash marker.
        std::exit(0);
    }

    if (present("additional_game_arguments"))
        hub->setAdditionalGameArguments(launchOptions.value(QStringLiteral("additional_game_arguments")).toStringList());
    if (present("lang"))
        settings()->setLanguageCode(launchOptions.value(QStringLiteral("lang")).toString());
    state().socialComposer = createSocialComposer(hub);
    hub->setGameArguments(launchOptions.value(QStringLiteral("game_arguments")).toMap());
    const QString fakeRegion = launchOptions.value(QStringLiteral("fakeRegion")).toString();
    if (!fakeRegion.isEmpty())
        settings()->setSystemRegion(fakeRegion);
    return true;
}

bool checkSchemeArguments(int argc, char **argv, bool noOtherInstance)
{
    const QString projectId = config()->zivivodeProjectId();
    const QString prefix = QStringLiteral("v") + projectId;
    if (argc < 3)
        return true;
    const QString option = QString::fromLocal8Bit(argv[1]);
    const QString link = QString::fromLocal8Bit(argv[2]);
    const bool scheme = option == QLatin1String("--scheme");
    const QString windowLink = prefix + QStringLiteral(":--link");
    const QString loginLink = prefix + QStringLiteral(":--login--");
    if (scheme && link.startsWith(windowLink)) {
        // The manager checks every part of the link; only a game id it accepts goes to a running
        // launcher.
        DeepLinkManager::instance()->processDeepLink(link, false, noOtherInstance);
        state().requestedGameId = DeepLinkManager::requestedGameId(link, projectId);
        return true;
    }
    if (scheme && link.startsWith(loginLink)) {
        // Any web page can start a login link: only a well-formed, current JWT is kept, and the
        // JWT login still validates it with the login service.
        QString error;
        const QString jwt = LoginLink::jwtFromLink(link, projectId, &error);
        if (jwt.isEmpty())
            qCWarning(lcMain).noquote() << "Login link refused:" << error;
        else
            settings()->setJWT(jwt);
        return true;
    }
    return !(argc == 3 && scheme);
}

SocialComposer *createSocialComposer(ZivivodeManager *hub)
{
    auto *composer = new SocialComposer(hub->requester());
    QObject::connect(hub, &ZivivodeManager::GameProcessIsActiveChanged, composer,
                     &SocialComposer::gameProcessIsActiveChanged);
    QObject::connect(hub, &ZivivodeManager::loggedOut, composer, &SocialComposer::reset);
    return composer;
}

QString requestedGameId()
{
    return state().requestedGameId;
}

void registerQmlTypes()
{
    qmlRegisterType<ZivivodeUpdater>("VAntel.ui", 1, 0, "ZivivodeUpdater");
    qmlRegisterType<GamePageDownloader>("Vantel.ui", 1, 0, "GamePageDownloader");
    qmlRegisterType<NewsPicker>("VAntel.ui", 1, 0, "NewsPicker");
    qmlRegisterType<VantelSDK::VImageCacher>("VantelSDK", 1, 0, "VImageCacher");
    qmlRegisterType<SocialGroupsManager>("VAntel.ui", 1, 0, "SocialGroupsManager");
    qmlRegisterUncreatableType<DeepLinkManager>("VAntel.ui", 1, 0, "DeepLink", QLatin1String(NotCreatable));
    qmlRegisterUncreatableType<ZivivodeUser>("VAntel.ui", 1, 0, "ZivivodeUser", QLatin1String(NotCreatable));
    qmlRegisterUncreatableType<UserManager>("VAntel.ui", 1, 0, "UserManager", QLatin1String(NotCreatable));
    qmlRegisterUncreatableType<ZivivodeManager>("VAntel.ui", 1, 0, "ZivivodeType", QLatin1String(NotCreatable));
    qmlRegisterUncreatableType<SceneRenderer>("VAntel.ui", 1, 0, "SceneRenderer", QLatin1String(NotCreatable));
    qmlRegisterUncreatableMetaObject(VantelSDK::LoginError::staticMetaObject, "VantelSDK", 1, 0, "LoginError",
                                     QLatin1String(NotCreatable));
    qmlRegisterUncreatableType<VantelSDK::AuthManager>("VantelSDK", 1, 0, "AuthManager", QLatin1String(NotCreatable));
    qmlRegisterUncreatableMetaObject(VantelSDK::KeyRedeemError::staticMetaObject, "VantelSDK", 1, 0, "KeyRedeemError",
                                     QLatin1String(NotCreatable));
}

void setRootContextProperties(QQmlContext *context)
{
    context->setContextProperty(QStringLiteral("ZivivodeManager"), state().hub);
    context->setContextProperty(QStringLiteral("WindowController"), WindowController::instance());
    context->setContextProperty(QStringLiteral("UIStyleManager"), UIStyleManager::instance());
    context->setContextProperty(QStringLiteral("EventsTracker"), &VantelSDK::EventsTracker::instance());
    context->setContextProperty(QStringLiteral("DeepLinkManager"), DeepLinkManager::instance());
    context->setContextProperty(QStringLiteral("RTSController"), RTSController::instance());
    context->setContextProperty(QStringLiteral("socialComposer"), state().socialComposer);
    context->setContextProperty(QStringLiteral("vApp"), &VantelSDK::VApplication::instance());
    context->setContextProperty(QStringLiteral("HomePageDownloader"), homePageDownloader());
    context->setContextProperty(QStringLiteral("MetricsSender"), MetricsSender::instance());
}

HomePageDownloader *homePageDownloader()
{
    if (!state().homePageDownloader) {
        state().homePageDownloader = new HomePageDownloader;
        if (state().hub)
            QObject::connect(state().homePageDownloader, &HomePageDownloader::isErrorChanged, state().hub,
                             &ZivivodeManager::setHomePageIsError);
    }
    return state().homePageDownloader;
}

void loadFontsOnce(QQmlContext *context)
{
    if (!state().fontsLoaded) {
        state().fontsLoaded = true;
        loadFonts(context);
    }
}

void prepareErrorWindows(QQmlContext *context)
{
    // The error windows show texts in the launcher's fonts and ask the hub (null before it exists)
    // for the current language; they may open before the rest of the start-up has run.
    loadFontsOnce(context);
    context->setContextProperty(QStringLiteral("ZivivodeManager"), state().hub);
    context->setContextProperty(QStringLiteral("WindowController"), WindowController::instance());
    context->setContextProperty(QStringLiteral("UIStyleManager"), UIStyleManager::instance());
}

void showError(QQmlApplicationEngine *engine, const QString &message)
{
    qCWarning(lcMain).noquote() << "Error window:" << message;
    prepareErrorWindows(engine->rootContext());
    engine->rootContext()->setContextProperty(QStringLiteral("errorMessage"), message);
    WindowController::instance()->openErrorWindow();
}

void onStarterSuccess(QQmlApplicationEngine *engine, QApplication *application)
{
    UIStyleManager *style = UIStyleManager::instance();
    style->loadStyle(QDir::currentPath() + QStringLiteral("/UIStyle.json"), state().hub->uiTheme());
    if (style->isError()) {
        showError(engine, style->errorMessage());
        return;
    }
    const QString icon = style->style().toMap().value(QStringLiteral("app_icon")).toString();
    if (!icon.isEmpty() && QFileInfo::exists(icon))
        application->setWindowIcon(QIcon(QDir::current().absoluteFilePath(icon)));

    VantelSDK::EventsTracker &tracker = VantelSDK::EventsTracker::instance();
    tracker.initGTracking(VantelSDK::DeploymentSettings::value(QStringLiteral("ga_launcher_tracking_id")),
                          config()->gaTrackingId(), QStringLiteral("false"), config()->zivivodeProjectId());
    tracker.initCustomAnalyticsTracking(config()->customAnalyticsSetting());
    tracker.setGPlatform(settings()->platform());
    tracker.trackVantelEvent(QStringLiteral("ZivivodeStart"), QVariant());

    WindowController *windows = WindowController::instance();
    if (state().hub->needElevate()) {
        qCInfo(lcMain) << "First window: AskPermissionsWindow";
        windows->openAskPermissionsWindow();
    } else if (state().hub->login()->mailRuAutoLogin()) {
        qCInfo(lcMain) << "First window: MailruLoginWindow";
        windows->openMailLoginWindow();
    } else if (config()->isSteamZivivodeUpdatesDisabled()) {
        qCInfo(lcMain) << "First window: SteamLoginWindow";
        windows->openSteamLoginWindow();
    } else {
        qCInfo(lcMain) << "First window: ZivivodeUpdateWindow";
        windows->openUpdateWindow();
        // The browser starts beside the update window, which the player only watches (its bar
        // and close button stop meanwhile), rather than beside the login window.
        state().hub->startBrowserBesideTheFirstWindow();
    }
}

ZivivodeManager *hub()
{
    return state().hub;
}

bool relaunch(ZivivodeUtils::InstanceManager &instance, const QString &program, const QStringList &arguments,
              qint64 *pid)
{
    // Released first: a launcher that found the lock still held would only hand its start over
    // to this one, which is ending.
    instance.release();
    // The new launcher reads the settings from the file.
    settings()->settingsSync();
    qCInfo(lcMain) << "Starting the launcher again";
    VantelSDK::ChildProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    VantelSDK::StartEnvironment::applyTo(process);
    return process.startDetached(pid);
}

} // namespace Startup
