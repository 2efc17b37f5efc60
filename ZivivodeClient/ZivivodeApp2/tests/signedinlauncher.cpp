/*
 * Brings the launcher up inside the test process against a fake backend, signs a demo account in
 * through the real login window and keeps the resulting main window. start() first puts the
 * program's data and configuration into the working folder, then builds engine, hub and settings,
 * and only then opens windows, because the QML documents read all of these while loading. A failed
 * check returns from start() at once, so the later steps do not run. stop() takes the windows and
 * the engine down again.
 */
#include "signedinlauncher.h"

#include "app/gametypewrapper.h"
#include "app/startup.h"
#include "hub/zivivodemanager.h"
#include "startup/homepagedownloaderaction.h"
#include "style/uistylemanager.h"
#include "web/homepagedownloader.h"
#include "windows/windowcontroller.h"

#include "demoauth.h"
#include "demogames.h"
#include "demoproject.h"
#include "fakebackend.h"

#include "qmltestharness.h"
#include "qmlwarninglog.h"

#include "config/configmanager.h"
#include "config/deploymentsettings.h"
#include "core/vapplication.h"
#include "settings/sdksettings.h"

#include "library/uiassets.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml>
#include <QtTest>

SignedInLauncher::SignedInLauncher() = default;

// Defaulted here, where FakeBackend and DemoProject are complete types, as destroying what the
// smart pointers own requires. The engine is not released here; stop() deletes it.
SignedInLauncher::~SignedInLauncher() = default;

void SignedInLauncher::start(bool homePage)
{
    // The working folder is the program folder: the style, its images, the fonts and the
    // configuration are read from there.
    const QString bin = qEnvironmentVariable("ZIVIVODE_BINARY_DIR") + QStringLiteral("/bin/");
    // The link names are relative, so they land in the working folder. QFile::link does not
    // overwrite, so an entry already there fails the check: each start needs a folder without
    // these names.
    for (const char *entry : {"UIStyle.json", "images", "img", "data", "fonts"})
        QVERIFY2(QFile::link(bin + QLatin1String(entry), QLatin1String(entry)), entry);
    m_backend = std::make_unique<ZivivodeTest::FakeBackend>();
    m_project = std::make_unique<ZivivodeTest::DemoProject>(m_backend.get());
    m_project->setHomePage(homePage);
    m_project->install();
    QVERIFY(m_project->writeLauncherConfig(QStringLiteral("config.json")));
    QVERIFY(m_project->writeUrlTable(QStringLiteral("api_constants.json")));

    // The start-up's own routines make the hub and the root context, as in the program.
    InitGui();
    m_engine = new QQmlApplicationEngine;
    // Watched before any document is loaded, so that warnings from the first window on are caught.
    QmlWarningLog::instance()->watch(m_engine);
    QVERIFY(Startup::initApplication(qApp, m_engine, {{QStringLiteral("apiConstantsPath"), QStringLiteral("api_constants.json")}}));
    m_hub = Startup::hub();
    VantelSDK::ConfigManager *config = VantelSDK::VApplication::instance().configManager();
    config->initConfigurationValues(
        m_project->projectConfiguration().value(QStringLiteral("configuration_json")).toObject(), QJsonObject());
    VantelSDK::DeploymentSettings::setValue(QStringLiteral("content_cdn_host"), QStringLiteral("127.0.0.1:%1").arg(m_backend->port()));
    VantelSDK::SDKSettings *settings = VantelSDK::VApplication::instance().settingsManager();
    settings->setLanguageCode(QStringLiteral("en"));
    settings->setP2pEnabled(false);
    settings->setCurrentGameId(ZivivodeTest::DemoGames::PocketOrbitId);
    settings->setUserId(QStringLiteral("demo-user-1"));
    settings->setLogin(QStringLiteral("demo@example.test"));

    if (homePage) {
        // The start-up chain's configuration and home-page steps: the home page is on and unpacked.
        QSignalSpy configured(m_hub, &ZivivodeManager::loadZivivodeConfigurationFinished);
        m_hub->loadZivivodeConfiguration();
        QVERIFY(configured.wait(10000));
        QVERIFY(m_hub->homePageEnabled());
        HomePageDownloader *downloader = Startup::homePageDownloader();
        Vantel::Zivivode::HomePageDownloaderAction(downloader, m_hub).execute();
        // An error ends the wait too, so a failed download is reported by the next check at once
        // and not after the full 30 seconds.
        QVERIFY(QTest::qWaitFor([downloader] { return downloader->ready() || downloader->isError(); }, 30000));
        QVERIFY(downloader->ready());
    }

    qmlRegisterUncreatableType<Vantel::GameTypeWrapper>("GameType", 1, 0, "GameType", QStringLiteral("enum type"));
    // Context properties are set before a window is made, since bindings look these names up as
    // the document loads.
    m_engine->rootContext()->setContextProperty(QStringLiteral("softwareRenderEnabled"), false);
    Startup::loadFontsOnce(m_engine->rootContext());
    Startup::setRootContextProperties(m_engine->rootContext());
    Startup::registerQmlTypes();
    UIStyleManager::instance()->loadStyle(QDir::currentPath() + QStringLiteral("/UIStyle.json"), m_hub->uiTheme());
    QVERIFY(!UIStyleManager::instance()->isError());
    WindowController::instance()->setEngine(m_engine);

    // Signing in through the login window with the demo account; the main window follows once the
    // games data is in.
    WindowController *windows = WindowController::instance();
    windows->openLoginWindow();
    QTRY_VERIFY(windows->currentWindow() && windows->currentWindow()->objectName() == QLatin1String("login_window"));
    QQuickWindow *login = windows->currentWindow();
    QVERIFY(QTest::qWaitForWindowExposed(login));
    // Key events go to the window, not to a field, so the click must give the field focus first.
    // Waiting for a frame lets the layout settle before the click position is taken.
    const auto type = [login](const char *field, const char *text) {
        QObject *item = QmlTestHarness::findByName(login, QLatin1String(field));
        QTRY_VERIFY(item && qobject_cast<QQuickItem *>(item)->isVisible());
        QmlTestHarness::waitForFrame(login);
        QmlTestHarness::click(item);
        for (const char *c = text; *c; ++c)
            QTest::keyClick(login, *c);
    };
    type("login_input_text_field", ZivivodeTest::DemoAuth::Login);
    type("password_input_text_field", ZivivodeTest::DemoAuth::Password);
    QObject *signIn = QmlTestHarness::findByName(login, QStringLiteral("login_sign_in_button"));
    QTRY_VERIFY(signIn->property("isEnabled").toBool());
    QmlTestHarness::click(signIn);
    // Signing in and fetching the games data take several requests, hence a limit above
    // QTRY_VERIFY's default of five seconds. The wait keeps events running meanwhile.
    QTRY_VERIFY_WITH_TIMEOUT(windows->currentWindow() && windows->currentWindow()->objectName() == QLatin1String("main_window"),
                             30000);
    QQuickWindow *window = windows->currentWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Set last, only once the main window is exposed.
    m_window = window;
}

void SignedInLauncher::stop()
{
    // The windows go before the engine, the engine before the core objects the documents read.
    WindowController::instance()->exit();
    // Delivers pending deleteLater() calls now; otherwise windows waiting for deletion could
    // outlive the engine deleted next.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete m_engine;
    m_engine = nullptr;
    m_window = nullptr;
}
