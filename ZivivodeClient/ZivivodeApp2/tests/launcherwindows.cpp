#include "launcherwindows.h"

#include "app/gametypewrapper.h"
#include "app/startup.h"
#include "configuration/configurationreceiver.h"
#include "hub/zivivodemanager.h"
#include "news/bannersreceiver.h"
#include "news/newsreceiver.h"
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
#include "session/abstractsession.h"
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

LauncherWindows::LauncherWindows() = default;

LauncherWindows::~LauncherWindows() = default;

void LauncherWindows::start(bool homePage)
{
    m_backend = std::make_unique<ZivivodeTest::FakeBackend>();
    m_project = std::make_unique<ZivivodeTest::DemoProject>(m_backend.get());
    m_project->setHomePage(homePage);
    m_project->install();
    // The working folder is the program folder: the style, its images, the fonts, the translations
    // and the configuration are read from there.
    const QString bin = qEnvironmentVariable("ZIVIVODE_BINARY_DIR") + QStringLiteral("/bin/");
    for (const char *entry : {"UIStyle.json", "images", "img", "data", "fonts", "translations"})
        QVERIFY2(QFile::link(bin + QLatin1String(entry), QLatin1String(entry)), entry);
    QVERIFY(m_project->writeLauncherConfig(QStringLiteral("config.json")));
    QVERIFY(m_project->writeUrlTable(QStringLiteral("api_constants.json")));

    // News and banner requests give up after 5 s of wall-clock time, which a busy machine can pass.
    NewsReceiver::setDefaultRequestTimeout(ZivivodeTest::EventTimeout);
    BannersReceiver::setDefaultRequestTimeout(ZivivodeTest::EventTimeout);
    // So do the configuration's and the login settings' waits for an answer to begin: the backend
    // answers on this thread, which the windows' making holds up.
    ConfigurationReceiver::setDefaultAnswerTimeout(ZivivodeTest::EventTimeout);
    VantelSDK::AbstractSession::setWidgetSettingsAnswerTimeout(ZivivodeTest::EventTimeout);

    // The start-up's own routines make the engine, the hub and the root context, as in the program.
    InitGui();
    m_engine = new QQmlApplicationEngine;
    QmlWarningLog::instance()->watch(m_engine);
    QVERIFY(Startup::initApplication(qApp, m_engine, {{QStringLiteral("apiConstantsPath"), QStringLiteral("api_constants.json")}}));
    m_hub = Startup::hub();
    const QJsonObject project = m_project->projectConfiguration();
    VantelSDK::VApplication::instance().configManager()->initConfigurationValues(
        project.value(QStringLiteral("configuration_json")).toObject(), QJsonObject());
    VantelSDK::DeploymentSettings::setValue(QStringLiteral("content_cdn_host"), QStringLiteral("127.0.0.1:%1").arg(m_backend->port()));
    VantelSDK::SDKSettings *settings = VantelSDK::VApplication::instance().settingsManager();
    settings->setLanguageCode(QStringLiteral("en"));
    // The content host the project configuration names, as the start-up chain sets it.
    settings->setCDNLink(project.value(QStringLiteral("default_cdn")).toString());
    settings->setP2pEnabled(false);
    settings->setCurrentGameId(ZivivodeTest::DemoGames::PocketOrbitId);
    settings->setUserId(QStringLiteral("demo-user-1"));
    settings->setLogin(QStringLiteral("demo@example.test"));

    // The start-up chain's configuration step (the offered languages, the home page, the theme)
    // and, with the home page on, its home-page step.
    QSignalSpy configured(m_hub, &ZivivodeManager::loadZivivodeConfigurationFinished);
    m_hub->loadZivivodeConfiguration();
    QVERIFY(configured.count() > 0 || configured.wait(ZivivodeTest::EventTimeout));
    QCOMPARE(m_hub->homePageEnabled(), homePage);
    if (homePage) {
        HomePageDownloader *downloader = Startup::homePageDownloader();
        Vantel::Zivivode::HomePageDownloaderAction(downloader, m_hub).execute();
        QVERIFY(QTest::qWaitFor([downloader] { return downloader->ready() || downloader->isError(); }, ZivivodeTest::EventTimeout));
        QVERIFY(downloader->ready());
    }

    // The QML types, the root context, the style and the window controller, as the program's
    // start-up sets them.
    qmlRegisterUncreatableType<Vantel::GameTypeWrapper>("GameType", 1, 0, "GameType", QStringLiteral("enum type"));
    m_engine->rootContext()->setContextProperty(QStringLiteral("softwareRenderEnabled"), false);
    Startup::loadFontsOnce(m_engine->rootContext());
    Startup::setRootContextProperties(m_engine->rootContext());
    Startup::registerQmlTypes();
    UIStyleManager::instance()->loadStyle(QDir::currentPath() + QStringLiteral("/UIStyle.json"), m_hub->uiTheme());
    QVERIFY(!UIStyleManager::instance()->isError());
    WindowController *windows = WindowController::instance();
    windows->setEngine(m_engine);

    windows->openLoginWindow();
    QTRY_VERIFY(windows->currentWindow() && windows->currentWindow()->objectName() == QLatin1String("login_window"));
    QQuickWindow *login = windows->currentWindow();
    QVERIFY(QTest::qWaitForWindowExposed(login));
    m_login = login;
}

void LauncherWindows::signIn()
{
    QQuickWindow *login = m_login;
    QVERIFY(login);
    const auto type = [login](const char *field, const char *text) {
        QObject *item = QmlTestHarness::findByName(login, QLatin1String(field));
        QTRY_VERIFY(item && qobject_cast<QQuickItem *>(item)->isVisible());
        QmlTestHarness::waitForFrame(login);
        QmlTestHarness::click(item);
        // A login window after a log-out may hold the last login.
        QTest::keyClick(login, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(login, Qt::Key_Backspace);
        for (const char *c = text; *c; ++c)
            QTest::keyClick(login, *c);
    };
    type("login_input_text_field", ZivivodeTest::DemoAuth::Login);
    type("password_input_text_field", ZivivodeTest::DemoAuth::Password);
    QObject *signInButton = QmlTestHarness::findByName(login, QStringLiteral("login_sign_in_button"));
    QTRY_VERIFY(signInButton->property("isEnabled").toBool());
    QmlTestHarness::click(signInButton);
    // The main window follows once the games data is in.
    WindowController *windows = WindowController::instance();
    QTRY_VERIFY(windows->currentWindow() && windows->currentWindow()->objectName() == QLatin1String("main_window"));
    QQuickWindow *main = windows->currentWindow();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    m_main = main;
}

void LauncherWindows::restartAtLogin()
{
    QVERIFY(m_hub);
    WindowController *windows = WindowController::instance();
    const auto newLoginWindow = [windows](const QPointer<QQuickWindow> &previous) {
        return QTest::qWaitFor([&] {
            QQuickWindow *window = windows->currentWindow();
            return window && window != previous.data() && window->objectName() == QLatin1String("login_window");
        }, ZivivodeTest::EventTimeout);
    };
    if (m_main && windows->currentWindow() == m_main) {
        const QPointer<QQuickWindow> main = m_main;
        QVERIFY(QMetaObject::invokeMethod(main.data(), "logoutClicked"));
        QVERIFY(newLoginWindow(main));
    }
    m_login = nullptr;
    m_main = nullptr;
    m_hub->setAppLanguage(QStringLiteral("en"));
    VantelSDK::VApplication::instance().settingsManager()->setCurrentGameId(ZivivodeTest::DemoGames::PocketOrbitId);
    const QPointer<QQuickWindow> previous = windows->currentWindow();
    windows->openLoginWindow();
    QVERIFY(newLoginWindow(previous));
    QQuickWindow *login = windows->currentWindow();
    QVERIFY(QTest::qWaitForWindowExposed(login));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_login = login;
}

void LauncherWindows::stop()
{
    if (!m_engine)
        return;
    // The windows go before the engine, the engine before the core objects the documents read.
    WindowController::instance()->exit();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete m_engine;
    m_engine = nullptr;
    m_login = nullptr;
    m_main = nullptr;
}

QRectF drawnTextRect(const QQuickItem *text)
{
    const qreal width = text->property("contentWidth").toReal();
    const qreal height = text->property("contentHeight").toReal();
    const int horizontal = text->property("effectiveHorizontalAlignment").toInt();
    qreal x = 0;
    if (horizontal & Qt::AlignRight)
        x = text->width() - width;
    else if (horizontal & Qt::AlignHCenter)
        x = (text->width() - width) / 2;
    const int vertical = text->property("verticalAlignment").toInt();
    qreal y = 0;
    if (vertical & Qt::AlignBottom)
        y = text->height() - height;
    else if (vertical & Qt::AlignVCenter)
        y = (text->height() - height) / 2;
    return text->mapRectToScene(QRectF(x, y, width, height));
}
