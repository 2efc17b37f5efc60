// Whether Qt Quick draws a window on the processor, as the documents read it through the attached
// SceneRenderer.software: the renderer names that mean a rasteriser and those that do not, and real
// windows on a private X server, drawn with Mesa's OpenGL (llvmpipe) or with the software back end
// (the test runs under both). And what the start-up keeps of the renderer for the next start
// (SceneBackend): the display it holds for, read through the probe program.

#include "app/startup.h"
#include "windows/openglprobe.h"
#include "windows/scenebackend.h"
#include "windows/scenerenderer.h"

#include "logcapture.h"
#include "qmltestharness.h"
#include "testutils.h"
#include "xvfbserver.h"

#include <QDir>
#include <QFile>
#include <QOpenGLContext>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QtTest>

#include <functional>
#include <memory>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

Q_DECLARE_METATYPE(QSGRendererInterface::GraphicsApi)

namespace {

QString probeProgram()
{
    return qEnvironmentVariable("ZIVIVODE_BINARY_DIR") + QStringLiteral("/bin/") + QLatin1String(OpenGlProbe::ProgramName);
}

QString memoPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/zivivode/opengl.ini");
}

// A copy of the system's files that choose the OpenGL driver, under a folder of its own.
class DriverFiles
{
public:
    DriverFiles()
        : m_root(QDir::current().absoluteFilePath(QStringLiteral("driver-files")))
    {
        QDir(m_root).removeRecursively();
        write(QStringLiteral("etc/ld.so.cache"), "cache");
        write(QStringLiteral("usr/share/drirc.d/00-mesa-defaults.conf"), "<driconf/>");
        write(QStringLiteral("dev/dri/card0"), QByteArray());
        write(QStringLiteral("dev/dri/renderD128"), QByteArray());
        write(QStringLiteral("proc/sys/kernel/random/boot_id"), "c0ffee\n");
    }
    ~DriverFiles() { QDir(m_root).removeRecursively(); }

    QString root() const { return m_root; }
    QString path(const QString &relative) const { return m_root + QLatin1Char('/') + relative; }
    bool write(const QString &relative, const QByteArray &data) const { return ZivivodeTest::writeFile(path(relative), data); }

private:
    QString m_root;
};

// The display key a process of the user `uid` with the supplementary group `group` (none: -1)
// computes, in a child process that takes on that identity.
QByteArray keyAs(uid_t uid, gid_t primary, int group, const QString &root)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return QByteArray();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        const gid_t groups[] = {gid_t(group)};
        if (::setgroups(group < 0 ? 0 : 1, groups) != 0 || ::setgid(primary) != 0 || ::setuid(uid) != 0)
            ::_exit(1);
        const QByteArray key = SceneBackend::displayKey(root);
        ::_exit(::write(fds[1], key.constData(), size_t(key.size())) == key.size() ? 0 : 1);
    }
    ::close(fds[1]);
    QByteArray key;
    char buffer[256];
    ssize_t n = 0;
    while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0)
        key.append(buffer, int(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? key : QByteArray();
}

} // namespace

using DriverChange = std::function<bool(const DriverFiles &)>;
Q_DECLARE_METATYPE(DriverChange)

class tst_SceneRenderer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Startup::registerQmlTypes(); }
    void isSoftware_data();
    void isSoftware();
    void windowsAnswer();
    void rendererKeptForTheNextStart();
    void keptOffTheCallingThread();
    void keyFollowsWhatChoosesTheDriver_data();
    void keyFollowsWhatChoosesTheDriver();
    void keyFollowsTheXServer();
    void keyFollowsAccessToTheDevices();
    void namedBackendKeepsNothing_data();
    void namedBackendKeepsNothing();
    void gpuDeviceOpen_data();
    void gpuDeviceOpen();
    // Last: it sets the software back end for the rest of the process.
    void withoutGpuDeviceDrawsAtOnce();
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
    QTest::newRow("SwiftShader") << Api::OpenGL << QByteArray("Google SwiftShader") << true;
    QTest::newRow("D3D12 on the Windows rasteriser") << Api::OpenGL << QByteArray("D3D12 (Microsoft Basic Render Driver)") << true;
    QTest::newRow("Windows's own OpenGL") << Api::OpenGL << QByteArray("GDI Generic") << true;
    QTest::newRow("D3D12 on a GPU") << Api::OpenGL << QByteArray("D3D12 (NVIDIA GeForce RTX 3060)") << false;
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

// What a start found is kept for the next start on the same display, a display without OpenGL
// too; another display finds nothing kept, and a finding without an answer forgets it. The probe
// program reads the renderer a context gets there.
void tst_SceneRenderer::rendererKeptForTheNextStart()
{
    const OpenGlFinding earlier = OpenGlFinding::of("softpipe (an earlier driver)");
    SceneBackend::remember(earlier);
    QCOMPARE(SceneBackend::rememberedFinding(), earlier);
    const QByteArray display = qgetenv("DISPLAY");
    qputenv("DISPLAY", display + ".0");
    QVERIFY(!SceneBackend::rememberedFinding().isKnown());
    qputenv("DISPLAY", display);
    QCOMPARE(SceneBackend::rememberedFinding(), earlier);

    SceneBackend::remember(OpenGlFinding::noOpenGl());
    QCOMPARE(SceneBackend::rememberedFinding(), OpenGlFinding::noOpenGl());
    QVERIFY(SceneBackend::rememberedFinding().onProcessor());

    OpenGlProbe probe(probeProgram());
    QSignalSpy answered(&probe, &OpenGlProbe::finished);
    probe.start();
    QVERIFY(answered.wait(ZivivodeTest::EventTimeout));
    const OpenGlFinding found = probe.finding();
    QCOMPARE(found.state, OpenGlFinding::Renderer);
    QVERIFY2(found.renderer.contains("llvmpipe"), found.renderer.constData());
    QVERIFY(found.onProcessor());
    SceneBackend::remember(found);
    QCOMPARE(SceneBackend::rememberedFinding(), found);

    SceneBackend::remember(OpenGlFinding());
    QVERIFY(!SceneBackend::rememberedFinding().isKnown());
    QVERIFY(!QFile::exists(memoPath()));
}

// Keeping a finding writes the file whole and syncs it to disk: that is done on a thread of its
// own, which the caller does not wait for, one finding after another in the order given.
void tst_SceneRenderer::keptOffTheCallingThread()
{
    QList<QThread *> keepers;
    QMutex keepersMutex;
    SceneBackend::setKeepHook([&] {
        QMutexLocker locker(&keepersMutex);
        keepers << QThread::currentThread();
    });
    const auto hookGone = qScopeGuard([] { SceneBackend::setKeepHook({}); });
    const OpenGlFinding first = OpenGlFinding::of("softpipe (kept first)");
    const OpenGlFinding last = OpenGlFinding::of("llvmpipe (kept last)");
    SceneBackend::remember(first);
    SceneBackend::remember(last);
    QCOMPARE(SceneBackend::rememberedFinding(), last);
    QMutexLocker locker(&keepersMutex);
    QCOMPARE(keepers.size(), 2);
    for (QThread *keeper : qAsConst(keepers))
        QVERIFY(keeper != QThread::currentThread());
}

void tst_SceneRenderer::keyFollowsWhatChoosesTheDriver_data()
{
    using Change = DriverChange;
    const auto setVariable = [](const char *name, const char *value) {
        return Change([name, value](const DriverFiles &) { return qputenv(name, value); });
    };
    QTest::addColumn<Change>("change");
    QTest::newRow("a PRIME offload to another GPU") << setVariable("DRI_PRIME", "1");
    QTest::newRow("NVIDIA's render offload") << setVariable("__NV_PRIME_RENDER_OFFLOAD", "1");
    QTest::newRow("another GLVND vendor") << setVariable("__GLX_VENDOR_LIBRARY_NAME", "nvidia");
    QTest::newRow("another library search") << setVariable("LD_LIBRARY_PATH", "/opt/gl/lib");
    QTest::newRow("a driver configuration installed")
        << Change([](const DriverFiles &files) { return files.write(QStringLiteral("usr/share/drirc.d/50-vendor.conf"), "<driconf/>"); });
    QTest::newRow("the driver configuration changed")
        << Change([](const DriverFiles &files) { return files.write(QStringLiteral("usr/share/drirc.d/00-mesa-defaults.conf"), "<driconf>changed</driconf>"); });
    QTest::newRow("the system's driver configuration") << Change([](const DriverFiles &files) { return files.write(QStringLiteral("etc/drirc"), "<driconf/>"); });
    QTest::newRow("the user's driver configuration")
        << Change([](const DriverFiles &) { return ZivivodeTest::writeFile(QDir::homePath() + QStringLiteral("/.drirc"), "<driconf/>"); });
    QTest::newRow("a library installed") << Change([](const DriverFiles &files) { return files.write(QStringLiteral("etc/ld.so.cache"), "another cache"); });
    QTest::newRow("a GPU device added") << Change([](const DriverFiles &files) { return files.write(QStringLiteral("dev/dri/renderD129"), QByteArray()); });
    QTest::newRow("a GPU device opened to the user")
        << Change([](const DriverFiles &files) { return QFile::setPermissions(files.path(QStringLiteral("dev/dri/renderD128")), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther); });
    QTest::newRow("another boot") << Change([](const DriverFiles &files) { return files.write(QStringLiteral("proc/sys/kernel/random/boot_id"), "beef\n"); });
}

// Whatever chooses another OpenGL driver or GPU for the next start makes another display, which
// finds nothing kept; the same state gives the same key again.
void tst_SceneRenderer::keyFollowsWhatChoosesTheDriver()
{
    QFETCH(DriverChange, change);
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const DriverFiles files;
    const QByteArray before = SceneBackend::displayKey(files.root());
    QCOMPARE(SceneBackend::displayKey(files.root()), before);
    QVERIFY(change(files));
    const QByteArray after = SceneBackend::displayKey(files.root());
    for (const char *name : {"DRI_PRIME", "__NV_PRIME_RENDER_OFFLOAD", "__GLX_VENDOR_LIBRARY_NAME", "LD_LIBRARY_PATH"}) {
        if (environment.contains(QLatin1String(name)))
            qputenv(name, environment.value(QLatin1String(name)).toLocal8Bit());
        else
            qunsetenv(name);
    }
    QFile::remove(QDir::homePath() + QStringLiteral("/.drirc"));
    QVERIFY(after != before);
}

// Two X servers, one after the other on the same display number, are two displays. The number is
// taken from a range above the ones servers choosing their own take (other tests' servers), so
// that none of those takes it between the two.
void tst_SceneRenderer::keyFollowsTheXServer()
{
    const QByteArray display = qgetenv("DISPLAY");
    XvfbServer first;
    int number = 600 + int(QCoreApplication::applicationPid() % 200);
    bool started = false;
    for (int tries = 0; tries < 50 && !started; ++tries, ++number)
        started = first.start("640x480x24", number);
    QVERIFY(started);
    --number;
    const QByteArray firstKey = SceneBackend::displayKey();
    QCOMPARE(SceneBackend::displayKey(), firstKey);
    first.stop();
    XvfbServer second;
    started = second.start("640x480x24", number);
    const QByteArray secondKey = SceneBackend::displayKey();
    QCOMPARE(qgetenv("DISPLAY"), first.display());
    qputenv("DISPLAY", display);
    QVERIFY(started);
    QVERIFY(secondKey != firstKey);
}

// A user given a GPU device (added to the group that may open it) makes another display: the
// driver that could not open it before can now.
void tst_SceneRenderer::keyFollowsAccessToTheDevices()
{
    if (::geteuid() != 0)
        QSKIP("taking on another user's identity needs root");
    const DriverFiles files;
    const gid_t renderGroup = 4242;
    const QByteArray device = QFile::encodeName(files.path(QStringLiteral("dev/dri/renderD128")));
    QCOMPARE(::chown(device.constData(), 0, renderGroup), 0);
    QCOMPARE(::chmod(device.constData(), 0660), 0);
    // The way to the fixture is open to that user (the test's own folders).
    const QString testRoot = qEnvironmentVariable("ZIVIVODE_TEST_ROOT");
    QVERIFY(!testRoot.isEmpty() && files.root().startsWith(testRoot));
    for (QString folder = QFileInfo(files.path(QStringLiteral("dev/dri"))).absoluteFilePath(); folder.startsWith(testRoot);
         folder = QFileInfo(folder).absolutePath())
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    const uid_t nobody = 65534;
    const QByteArray without = keyAs(nobody, nobody, -1, files.root());
    const QByteArray with = keyAs(nobody, nobody, int(renderGroup), files.root());
    QVERIFY(!without.isEmpty() && !with.isEmpty());
    QCOMPARE(keyAs(nobody, nobody, -1, files.root()), without);
    QVERIFY(with != without);
}

void tst_SceneRenderer::namedBackendKeepsNothing_data()
{
    QTest::addColumn<QByteArray>("backend");
    QTest::addColumn<bool>("keptBefore");
    QTest::newRow("software, nothing kept") << QByteArray("software") << false;
    QTest::newRow("software, a rasteriser kept") << QByteArray("software") << true;
    QTest::newRow("OpenGL, nothing kept") << QByteArray("opengl") << false;
    QTest::newRow("OpenGL, a rasteriser kept") << QByteArray("opengl") << true;
}

// A back end named in QT_QUICK_BACKEND is Qt's choice: no probe, no OpenGL context of the
// launcher's own (only Qt's shared one for OpenGL, asked for before the application exists), and
// what was kept for the display stays as it was.
void tst_SceneRenderer::namedBackendKeepsNothing()
{
    QFETCH(QByteArray, backend);
    QFETCH(bool, keptBefore);
    QFile::remove(memoPath());
    const OpenGlFinding kept = OpenGlFinding::of("softpipe");
    if (keptBefore) {
        SceneBackend::remember(kept);
        QCOMPARE(SceneBackend::rememberedFinding(), kept);
    }
    const QByteArray memoBefore = ZivivodeTest::readFile(memoPath());
    const bool shared = QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, false);
    QOpenGLContext *const sharedContext = QOpenGLContext::globalShareContext();

    const SceneBackend::Plan plan = SceneBackend::prepare(backend, false);
    QCOMPARE(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts), backend == "opengl");
    SceneBackend scene(plan, probeProgram());
    QVERIFY(!scene.isProbing());
    scene.choose();
    scene.recheck();
    QVERIFY(!scene.isProbing());
    QCOMPARE(scene.graphicsApi(), QSGRendererInterface::Unknown);
    QVERIFY(!scene.openGlOnProcessor());
    QCOMPARE(QOpenGLContext::globalShareContext(), sharedContext);
    QCOMPARE(QFile::exists(memoPath()), keptBefore);
    QCOMPARE(ZivivodeTest::readFile(memoPath()), memoBefore);
    QCOMPARE(SceneBackend::rememberedFinding(), keptBefore ? kept : OpenGlFinding());

    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, shared);
    QFile::remove(memoPath());
}

void tst_SceneRenderer::gpuDeviceOpen_data()
{
    QTest::addColumn<QStringList>("removed");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<bool>("open");
    QTest::newRow("card and render node") << QStringList() << QStringList() << true;
    QTest::newRow("render node only") << QStringList{QStringLiteral("dev/dri/card0")} << QStringList() << true;
    QTest::newRow("card only") << QStringList{QStringLiteral("dev/dri/renderD128")} << QStringList() << true;
    QTest::newRow("no device")
        << QStringList{QStringLiteral("dev/dri/card0"), QStringLiteral("dev/dri/renderD128")} << QStringList() << false;
    QTest::newRow("only the folders of links")
        << QStringList{QStringLiteral("dev/dri/card0"), QStringLiteral("dev/dri/renderD128")}
        << QStringList{QStringLiteral("dev/dri/by-path/placeholder")} << false;
    QTest::newRow("NVIDIA's control device")
        << QStringList{QStringLiteral("dev/dri/card0"), QStringLiteral("dev/dri/renderD128")}
        << QStringList{QStringLiteral("dev/nvidiactl")} << true;
}

// Whether a GPU driver could open a device at all, read from the device nodes.
void tst_SceneRenderer::gpuDeviceOpen()
{
    QFETCH(QStringList, removed);
    QFETCH(QStringList, added);
    QFETCH(bool, open);
    const DriverFiles files;
    for (const QString &path : removed)
        QVERIFY(QFile::remove(files.path(path)));
    for (const QString &path : added)
        QVERIFY(files.write(path, QByteArray()));
    QCOMPARE(SceneBackend::gpuDeviceOpen(files.root()), open);
}

// Without a GPU device and without anything kept, the first window is drawn by the software back
// end with no probe to wait for; the renderer is read once that window is there, and kept.
void tst_SceneRenderer::withoutGpuDeviceDrawsAtOnce()
{
    QFile::remove(memoPath());
    SceneBackend::Plan plan;
    plan.gpuDevice = false;
    SceneBackend scene(plan, probeProgram());
    QVERIFY(!scene.isProbing());
    scene.choose();
    QVERIFY(!scene.isProbing());
    QCOMPARE(scene.graphicsApi(), QSGRendererInterface::Software);
    QVERIFY(scene.openGlOnProcessor());
    QVERIFY(!QFile::exists(memoPath()));

    QSignalSpy probed(&scene, &SceneBackend::probed);
    scene.recheck();
    QVERIFY(scene.isProbing());
    QVERIFY(probed.wait(ZivivodeTest::EventTimeout));
    const OpenGlFinding found = SceneBackend::rememberedFinding();
    QVERIFY2(found.renderer.contains("llvmpipe"), found.renderer.constData());
    QFile::remove(memoPath());
}

int main(int argc, char **argv)
{
    return execTestOnXvfb<tst_SceneRenderer>(argc, argv);
}

#include "tst_scenerenderer.moc"
