// The shadow-mode road of the launcher's start-up, for tests that need it as its own process:
//
//   shadowprobe <launcher arguments...>
//
// With SHADOW_PROBE_CLOSE_WINDOW set, an error window is closed as soon as it shows, after the
// line "window error=<the root context's error>" has been printed. With SHADOW_PROBE_NO_INTERFACE
// set, the interface documents are unregistered first.
#include "app/startup.h"
#include "commandline/commandline.h"
#include "library/uiassets.h"
#include "logging/logmanager.h"
#include "shadowmode/runshadowmode.h"
#include "utils/zivivodeutils.h"
#include "windows/windowcontroller.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("SHADOW_PROBE_NO_INTERFACE"))
        FreeGui();
    else
        InitGui();
    QCoreApplication::setOrganizationName(QStringLiteral("Vantel"));
    // As the start-up names the application before the log manager exists.
    QCoreApplication::setApplicationName(ZivivodeUtils::sanitizeName(
        ZivivodeUtils::readJsonObject(QStringLiteral("config.json")).value(QStringLiteral("product_name")).toString()));
    QVariantMap options;
    ZivivodeUtils::parseCommandLine(app.arguments(), options);
    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("softwareRenderEnabled"), false);
    WindowController::instance()->setEngine(&engine);
    VantelSDK::LogManager::instance(true);
    Startup::prepareErrorWindows(engine.rootContext());

    QTimer closer;
    if (qEnvironmentVariableIsSet("SHADOW_PROBE_CLOSE_WINDOW")) {
        QObject::connect(&closer, &QTimer::timeout, [&engine, &closer] {
            QQuickWindow *window = WindowController::instance()->currentWindow();
            if (!window || !window->isVisible())
                return;
            closer.stop();
            std::printf("window error=%d\n", engine.rootContext()->contextProperty(QStringLiteral("error")).toInt());
            std::fflush(stdout);
            window->close();
        });
        closer.start(50);
    }
    return ZivivodeUtils::runShadowMode(options, &app, &engine);
}
