#include "launcherwindows.h"

#include "app/gametypewrapper.h"
#include "app/startup.h"
#include "hub/zivivodemanager.h"
#include "style/uistylemanager.h"
#include "windows/windowcontroller.h"

#include "demoauth.h"
#include "demoproject.h"
#include "qmltestharness.h"
#include "qmlwarninglog.h"

#include "library/uiassets.h"

#include <QDir>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml>
#include <QtTest>

namespace LauncherWindows {

void prepareProgramFolder(ZivivodeTest::DemoProject *project)
{
    const QString bin = qEnvironmentVariable("ZIVIVODE_BINARY_DIR") + QStringLiteral("/bin/");
    for (const char *entry : {"UIStyle.json", "images", "img", "data", "fonts", "translations"})
        QVERIFY2(QFile::link(bin + QLatin1String(entry), QLatin1String(entry)), entry);
    QVERIFY(project->writeLauncherConfig(QStringLiteral("config.json")));
    QVERIFY(project->writeUrlTable(QStringLiteral("api_constants.json")));
}

void startUp(QQmlApplicationEngine **engine, ZivivodeManager **hub)
{
    InitGui();
    *engine = new QQmlApplicationEngine;
    QmlWarningLog::instance()->watch(*engine);
    QVERIFY(Startup::initApplication(qApp, *engine, {{QStringLiteral("apiConstantsPath"), QStringLiteral("api_constants.json")}}));
    *hub = Startup::hub();
}

void setUpEngine(QQmlApplicationEngine *engine, ZivivodeManager *hub)
{
    qmlRegisterUncreatableType<Vantel::GameTypeWrapper>("GameType", 1, 0, "GameType", QStringLiteral("enum type"));
    engine->rootContext()->setContextProperty(QStringLiteral("softwareRenderEnabled"), false);
    Startup::loadFontsOnce(engine->rootContext());
    Startup::setRootContextProperties(engine->rootContext());
    Startup::registerQmlTypes();
    UIStyleManager::instance()->loadStyle(QDir::currentPath() + QStringLiteral("/UIStyle.json"), hub->uiTheme());
    QVERIFY(!UIStyleManager::instance()->isError());
    WindowController::instance()->setEngine(engine);
}

void openLoginWindow(QQuickWindow **login)
{
    WindowController *windows = WindowController::instance();
    windows->openLoginWindow();
    QTRY_VERIFY(windows->currentWindow() && windows->currentWindow()->objectName() == QLatin1String("login_window"));
    *login = windows->currentWindow();
    QVERIFY(QTest::qWaitForWindowExposed(*login));
}

void signIn(QQuickWindow *login, QQuickWindow **main)
{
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
    QObject *signInButton = QmlTestHarness::findByName(login, QStringLiteral("login_sign_in_button"));
    QTRY_VERIFY(signInButton->property("isEnabled").toBool());
    QmlTestHarness::click(signInButton);
    WindowController *windows = WindowController::instance();
    QTRY_VERIFY_WITH_TIMEOUT(windows->currentWindow() && windows->currentWindow()->objectName() == QLatin1String("main_window"),
                             30000);
    *main = windows->currentWindow();
    QVERIFY(QTest::qWaitForWindowExposed(*main));
    QTRY_COMPARE((*main)->property("screenName").toString(), QStringLiteral("gameScreen"));
}

} // namespace LauncherWindows
