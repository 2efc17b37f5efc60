#pragma once

#include "app/startup.h"
#include "windows/scenebackend.h"

#include "xvfbserver.h"

#include <QApplication>
#include <QSGRendererInterface>
#include <QTest>

#include <cstdio>

// The Qt Quick back end the launcher's start-up picked for this test process.
inline QSGRendererInterface::GraphicsApi &launcherGraphicsApi()
{
    static QSGRendererInterface::GraphicsApi api = QSGRendererInterface::Unknown;
    return api;
}

// The start-up planned to draw without OpenGL for certain (SceneBackend::Plan::withoutOpenGl).
inline bool &launcherPlannedWithoutOpenGl()
{
    static bool without = false;
    return without;
}

// The main() of a Qt Test class whose windows draw as the launcher's: on a private X server, with
// the environment and the Qt Quick back end the launcher's start-up sets up there (SceneBackend,
// reading the renderer through the probe program of the build; Xvfb's OpenGL is Mesa's
// rasteriser, so that is the software back end). Nothing is kept between test runs: each has a
// cache folder of its own.
template <class Test>
int execTestWithLauncherBackend(int argc, char **argv)
{
    XvfbServer server;
    if (!server.start("1280x800x24")) {
        std::fprintf(stderr, "cannot start Xvfb\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    Startup::quietNetworkBearer();
    const SceneBackend::Plan plan = SceneBackend::prepare(qgetenv("QT_QUICK_BACKEND"), false);
    QApplication app(argc, argv);
    SceneBackend backend(plan, qEnvironmentVariable("ZIVIVODE_BINARY_DIR") + QStringLiteral("/bin/")
                                   + QLatin1String(OpenGlProbe::ProgramName));
    backend.choose();
    launcherGraphicsApi() = backend.graphicsApi();
    launcherPlannedWithoutOpenGl() = plan.withoutOpenGl;
    Test test;
    return QTest::qExec(&test, argc, argv);
}
