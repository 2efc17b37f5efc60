// Whether Qt Quick draws a window on the processor, as the documents read it through the attached
// SceneRenderer.software: the renderer names that mean a rasteriser and those that do not, and real
// windows on a private X server, drawn with Mesa's OpenGL (llvmpipe) or with the software back end
// (the test runs under both).

#include "app/startup.h"
#include "windows/scenerenderer.h"

#include "logcapture.h"
#include "qmltestharness.h"
#include "xvfbserver.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(QSGRendererInterface::GraphicsApi)

class tst_SceneRenderer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Startup::registerQmlTypes(); }
    void isSoftware_data();
    void isSoftware();
    void windowsAnswer();
    void rendererKeptForTheNextStart();
};

void tst_SceneRenderer::isSoftware_data()
{
    using Api = QSGRendererInterface;
    QTest::addColumn<QSGRendererInterface::GraphicsApi>("api");
    QTest::addColumn<QByteArray>("renderer");
    QTest::addColumn<bool>("software");
    QTest::newRow("software back end") << Api::Software << QByteArray() << true;
    QTest::newRow("llvmpipe") << Api::OpenGL << QByteArray("llvmpipe (LLVM 15.0.6, 256 bits)") << true;
    QTest::newRow("llvmpipe through the RHI") << Api::OpenGLRhi << QByteArray("llvmpipe (LLVM 15.0.6, 256 bits)") << true;
    QTest::newRow("softpipe") << Api::OpenGL << QByteArray("softpipe") << true;
    QTest::newRow("classic rasteriser") << Api::OpenGL << QByteArray("Software Rasterizer") << true;
    QTest::newRow("zink on lavapipe")
        << Api::OpenGL << QByteArray("zink (Vulkan 1.3(llvmpipe (LLVM 15.0.6, 256 bits) (MESA_LLVMPIPE)))") << true;
    QTest::newRow("Intel") << Api::OpenGL << QByteArray("Mesa Intel(R) UHD Graphics 620 (KBL GT2)") << false;
    QTest::newRow("AMD, its compiler named")
        << Api::OpenGL << QByteArray("AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)") << false;
    QTest::newRow("NVIDIA") << Api::OpenGL << QByteArray("NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2") << false;
    QTest::newRow("name not read") << Api::OpenGL << QByteArray() << false;
    QTest::newRow("Vulkan") << Api::VulkanRhi << QByteArray() << false;
}

void tst_SceneRenderer::isSoftware()
{
    QFETCH(QSGRendererInterface::GraphicsApi, api);
    QFETCH(QByteArray, renderer);
    QFETCH(bool, software);
    QCOMPARE(SceneRenderer::isSoftware(api, renderer), software);
}

// An item in a window from the start, and one added to another window after that window has drawn:
// both learn that their window is drawn on the processor. With OpenGL the renderer's name was read.
void tst_SceneRenderer::windowsAnswer()
{
    ZivivodeTest::LogCapture log;
    QQmlEngine engine;
    QQmlComponent windowComponent(&engine);
    windowComponent.setData("import QtQuick 2.10\nimport QtQuick.Window 2.13\nimport VAntel.ui 1.0\n"
                            "Window { width: 200; height: 100; visible: true\n"
                            "    Item { objectName: \"early\"; property bool software: SceneRenderer.software }\n"
                            "}\n", QUrl(QStringLiteral("qrc:/Early.qml")));
    std::unique_ptr<QObject> first(windowComponent.create());
    QVERIFY2(first, qPrintable(windowComponent.errorString()));
    QObject *early = first->findChild<QObject *>(QStringLiteral("early"));
    QVERIFY(early);
    QTRY_VERIFY(early->property("software").toBool());

    QQuickWindow second;
    second.resize(200, 100);
    second.show();
    QVERIFY(QTest::qWaitForWindowExposed(&second));
    QmlTestHarness::waitForFrame(&second);
    QQmlComponent itemComponent(&engine);
    itemComponent.setData("import QtQuick 2.10\nimport VAntel.ui 1.0\n"
                          "Rectangle { width: 50; height: 50; property bool software: SceneRenderer.software }\n",
                          QUrl(QStringLiteral("qrc:/Late.qml")));
    auto *late = qobject_cast<QQuickItem *>(itemComponent.beginCreate(engine.rootContext()));
    QVERIFY2(late, qPrintable(itemComponent.errorString()));
    late->setParentItem(second.contentItem());
    itemComponent.completeCreate();
    QTRY_VERIFY(late->property("software").toBool());

    if (second.rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL)
        QCOMPARE(log.linesContaining(QStringLiteral("llvmpipe")).size(), 2);
    delete late;
}

// What a start found is kept for the next start on the same display; another display finds nothing
// kept, and a display without OpenGL forgets it.
void tst_SceneRenderer::rendererKeptForTheNextStart()
{
    const QByteArray earlier("softpipe (an earlier driver)");
    SceneRenderer::rememberRenderer(earlier);
    QCOMPARE(SceneRenderer::rememberedRenderer(), earlier);
    const QByteArray display = qgetenv("DISPLAY");
    qputenv("DISPLAY", display + ".0");
    QVERIFY(SceneRenderer::rememberedRenderer().isNull());
    qputenv("DISPLAY", display);
    QCOMPARE(SceneRenderer::rememberedRenderer(), earlier);

    const QByteArray found = SceneRenderer::openGlRenderer();
    QVERIFY2(found.contains("llvmpipe"), found.constData());
    SceneRenderer::rememberRenderer(found);
    QCOMPARE(SceneRenderer::rememberedRenderer(), found);

    SceneRenderer::rememberRenderer(QByteArray());
    QVERIFY(SceneRenderer::rememberedRenderer().isNull());
}

int main(int argc, char **argv)
{
    return execTestOnXvfb<tst_SceneRenderer>(argc, argv);
}

#include "tst_scenerenderer.moc"
