#include "windows/scenebackend.h"
#include "windows/openglrenderername.h"

#include "windows/scenerenderer.h"
#include "utils/endboundqueue.h"

#include "os/ownfolder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QSettings>
#include <QStandardPaths>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

// Qt's context shared by every OpenGL context of the application (what Qt::AA_ShareOpenGLContexts
// makes with the application), for a start that decides on OpenGL only later.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
QT_END_NAMESPACE

namespace {

// Qt's X11 platform loads the OpenGL integration it names ("none": no GLX or EGL).
const char OpenGlIntegrationVariable[] = "QT_XCB_GL_INTEGRATION";

// The variables that choose the platform, the display, its OpenGL driver and the GPU it draws on:
// Qt's, Mesa's (software rendering, indirect rendering, the Gallium and loader drivers and their
// folder, DRI3, PRIME offload to another GPU, its driver configuration, zink's Vulkan device),
// GLVND's vendor choice, NVIDIA's render offload, and the dynamic loader's (which libraries load).
const char *const DisplayVariables[] = {
    "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", OpenGlIntegrationVariable,
    "LIBGL_ALWAYS_SOFTWARE", "LIBGL_ALWAYS_INDIRECT", "GALLIUM_DRIVER", "MESA_LOADER_DRIVER_OVERRIDE",
    "LIBGL_DRIVERS_PATH", "LIBGL_DRI3_DISABLE", "DRI_PRIME", "DRIRC_CONFIGDIR", "MESA_VK_DEVICE_SELECT",
    "VK_ICD_FILENAMES", "VK_DRIVER_FILES", "__GLX_VENDOR_LIBRARY_NAME", "__EGL_VENDOR_LIBRARY_FILENAMES",
    "__EGL_VENDOR_LIBRARY_DIRS", "__NV_PRIME_RENDER_OFFLOAD", "__NV_PRIME_RENDER_OFFLOAD_PROVIDER",
    "LD_LIBRARY_PATH", "LD_PRELOAD"};

// The loader's cache is rewritten whenever a library is installed or removed (a user-space driver
// among them); Mesa's driver configuration can choose another driver or GPU for a program.
const char *const DriverFiles[] = {"etc/ld.so.cache", "etc/drirc"};
const char *const DriverFolders[] = {"usr/share/drirc.d"};
// The GPU devices: they appear with a kernel driver (and anew at each boot), and whether this user
// may open them decides whether a GPU driver can draw at all.
const char *const DeviceFolders[] = {"dev/dri"};
const char *const DeviceFiles[] = {"dev/nvidiactl", "dev/nvidia0"};

QString memoPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/zivivode/opengl.ini");
}

// One line for a file system entry: its identity and times, followed through links.
QByteArray entryState(const QByteArray &path, bool withAccess)
{
    struct stat status;
    QByteArray line = path;
    if (::stat(path.constData(), &status) != 0)
        return line + " -\n";
    const auto nanoseconds = [](const struct timespec &time) { return QByteArray::number(qint64(time.tv_sec) * 1000000000 + time.tv_nsec); };
    line += ' ' + QByteArray::number(quint64(status.st_ino)) + ' ' + nanoseconds(status.st_mtim) + ' ' + nanoseconds(status.st_ctim)
        + ' ' + QByteArray::number(qint64(status.st_size)) + ' ' + QByteArray::number(quint64(status.st_rdev));
    if (withAccess)
        line += ::access(path.constData(), R_OK | W_OK) == 0 ? " rw" : " no";
    return line + '\n';
}

// A folder and each of its entries.
QByteArray folderState(const QString &folder, bool withAccess)
{
    QByteArray state = entryState(QFile::encodeName(folder), false);
    const QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names)
        state += entryState(QFile::encodeName(folder + QLatin1Char('/') + name), withAccess);
    return state;
}

// The socket of a local X server ("/tmp/.X11-unix/X1" for ":1", "unix:1.0" or such), which each
// server makes anew when it starts; empty for a display reached over the network.
QByteArray xServerSocket(const QByteArray &display, const QString &root)
{
    if (display.startsWith('/'))
        return display;
    const int colon = display.lastIndexOf(':');
    const QByteArray host = display.left(colon);
    if (colon < 0 || (!host.isEmpty() && host != "unix"))
        return QByteArray();
    QByteArray number = display.mid(colon + 1);
    number.truncate(number.indexOf('.') < 0 ? number.size() : number.indexOf('.'));
    bool valid = false;
    number.toUInt(&valid);
    return valid ? QFile::encodeName(root) + "tmp/.X11-unix/X" + number : QByteArray();
}

// Keeps what a start found, one save after another, on a thread of its own: QSettings writes the
// file whole and syncs it to disk, which a busy disk makes the caller wait for.
EndBoundQueue &keeper()
{
    static EndBoundQueue queue;
    return queue;
}

std::function<void()> keepHook;

void releaseShareContext()
{
    QOpenGLContext *context = QOpenGLContext::globalShareContext();
    qt_gl_set_global_share_context(nullptr);
    delete context;
}

} // namespace

SceneBackend::Plan SceneBackend::prepare(const QByteArray &requestedBackend, bool steamOverlay)
{
    Plan plan;
    plan.requestedBackend = requestedBackend;
    plan.steamOverlay = steamOverlay;
    if (!requestedBackend.isEmpty()) {
        // Qt's choice; when that is OpenGL, the browser shares the windows' context.
        if (requestedBackend == "opengl")
            QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        return plan;
    }
    if (!steamOverlay) {
        plan.kept = rememberedFinding();
        plan.gpuDevice = plan.kept.isKnown() || qEnvironmentVariableIsSet("LIBGL_ALWAYS_INDIRECT") || gpuDeviceOpen();
    }
    if (steamOverlay || (plan.kept.state == OpenGlFinding::Renderer && !plan.kept.onProcessor()))
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Set while the process has no other thread; a process that shares OpenGL contexts anyway
    // (one that set up the embedded browser before its application) keeps its integration.
    plan.withoutOpenGl = !steamOverlay && (!plan.gpuDevice || plan.kept.onProcessor())
        && !QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts) && !qEnvironmentVariableIsSet(OpenGlIntegrationVariable);
    if (plan.withoutOpenGl)
        qputenv(OpenGlIntegrationVariable, QByteArrayLiteral("none"));
    return plan;
}

SceneBackend::SceneBackend(const Plan &plan, const QString &probeProgram, QObject *parent)
    : QObject(parent)
    , m_plan(plan)
    , m_probeProgram(probeProgram)
{
    // Only a start without anything kept (and without the overlay's context, which answers
    // itself) where a GPU device can be opened needs the probe's answer before its first window;
    // it runs meanwhile.
    if (m_plan.requestedBackend.isEmpty() && !m_plan.steamOverlay && !m_plan.kept.isKnown() && m_plan.gpuDevice)
        startProbe();
}

SceneBackend::~SceneBackend() = default;

void SceneBackend::choose(bool steamOverlay)
{
    if (!m_plan.requestedBackend.isEmpty()) {
        qCInfo(lcSceneRenderer).noquote() << "Qt Quick's back end as asked for:" << QString::fromLocal8Bit(m_plan.requestedBackend);
        return;
    }
    const bool overlay = m_plan.steamOverlay || steamOverlay;
    if (m_plan.withoutOpenGl) {
        // Qt's X11 platform reads the variable once, the first time it is asked about OpenGL:
        // now, unless the overlay needs OpenGL after all. (Another platform is not asked: that
        // would load its OpenGL integration.)
        if (!overlay && QGuiApplication::platformName() == QLatin1String("xcb"))
            QOpenGLContext::supportsThreadedOpenGL();
        qunsetenv(OpenGlIntegrationVariable);
    }
    OpenGlFinding finding;
    bool kept = false;
    bool noDevice = false;
    if (!m_plan.gpuDevice && !overlay) {
        noDevice = true;
        m_recheck = true;
    } else if (QOpenGLContext *shared = QOpenGLContext::globalShareContext()) {
        // Made with the application for OpenGL (a kept GPU renderer, the overlay): read it there.
        finding = readIn(shared);
        remember(finding);
    } else if (m_plan.kept.isKnown()) {
        finding = m_plan.kept;
        kept = true;
        m_recheck = true;
    } else {
        if (!m_probe)
            startProbe();
        if (!m_probe->waitForFinished(ProbeWaitMs))
            qCWarning(lcSceneRenderer) << "The OpenGL probe has not answered in" << ProbeWaitMs << "ms";
        finding = m_probe->finding();
        // Without its probe program (an incomplete installation) the launcher reads the renderer
        // itself rather than leave a GPU unused; the driver stays loaded in it then.
        if (m_probe->failedToStart()) {
            QOpenGLContext own;
            finding = own.create() ? readIn(&own) : OpenGlFinding::noOpenGl();
            remember(finding);
        }
    }

    if (finding.state == OpenGlFinding::Renderer && (overlay || !finding.onProcessor())) {
        if (ensureShareContext()) {
            qCInfo(lcSceneRenderer).noquote() << QStringLiteral("OpenGL draws (%1)").arg(finding.describe());
            m_api = QSGRendererInterface::OpenGL;
            return;
        }
        qCWarning(lcSceneRenderer) << "No OpenGL context can be created in the launcher; using the software scene graph";
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        m_api = QSGRendererInterface::Software;
        return;
    }
    QString reason;
    if (noDevice)
        reason = QStringLiteral("No GPU device can be opened: OpenGL could only draw on the processor");
    else if (finding.state == OpenGlFinding::Renderer)
        reason = kept ? QStringLiteral("OpenGL drew on the processor at the last start (%1)").arg(finding.describe())
                      : QStringLiteral("OpenGL draws on the processor (%1)").arg(finding.describe());
    else if (finding.state == OpenGlFinding::NoOpenGl)
        reason = kept ? QStringLiteral("No OpenGL context could be created at the last start")
                      : QStringLiteral("No OpenGL context can be created");
    else
        reason = QStringLiteral("The OpenGL renderer is not known");
    qCInfo(lcSceneRenderer).noquote() << reason + QStringLiteral("; using the software scene graph");
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    m_api = QSGRendererInterface::Software;
    m_openGlOnProcessor = noDevice || finding.isKnown();
}

void SceneBackend::recheck()
{
    if (!m_recheck || m_probe)
        return;
    startProbe();
}

void SceneBackend::startProbe()
{
    m_probe = new OpenGlProbe(m_probeProgram, this);
    connect(m_probe, &OpenGlProbe::finished, this, &SceneBackend::onProbeFinished);
    m_probe->start();
}

void SceneBackend::onProbeFinished(const OpenGlFinding &finding)
{
    // What a check after the first window found, when it is news: nothing was kept, or something else.
    if (m_recheck && finding.isKnown() && finding != m_plan.kept) {
        const bool before = m_plan.kept.isKnown();
        qCInfo(lcSceneRenderer).noquote()
            << QStringLiteral("OpenGL %1draws %2 (%3%4): the next start uses %5")
                   .arg(before ? QStringLiteral("now ") : QString(),
                        finding.onProcessor() ? QStringLiteral("on the processor") : QStringLiteral("with a GPU"), finding.describe(),
                        before ? QStringLiteral("; the last start found %1").arg(m_plan.kept.describe()) : QString(),
                        finding.onProcessor() ? QStringLiteral("the software scene graph") : QStringLiteral("OpenGL"));
    }
    // Nothing new is kept for a probe without an answer: the next start asks again.
    if (finding.isKnown())
        remember(finding);
    emit probed(finding);
}

OpenGlFinding SceneBackend::readIn(QOpenGLContext *context)
{
    const QByteArray name = openGlRendererName(context);
    return name.isEmpty() ? OpenGlFinding::noOpenGl() : OpenGlFinding::of(name);
}

bool SceneBackend::ensureShareContext()
{
    if (QOpenGLContext *shared = QOpenGLContext::globalShareContext())
        return shared->isValid();
    auto *context = new QOpenGLContext;
    context->setFormat(QSurfaceFormat::defaultFormat());
    if (!context->create()) {
        delete context;
        return false;
    }
    qt_gl_set_global_share_context(context);
    // Released with the application, before its platform goes.
    qAddPostRoutine(releaseShareContext);
    return true;
}

OpenGlFinding SceneBackend::rememberedFinding()
{
    keeper().waitForDone();
    return readMemo(displayKey());
}

OpenGlFinding SceneBackend::readMemo(const QByteArray &display)
{
    const QSettings memo(memoPath(), QSettings::IniFormat);
    if (memo.value(QStringLiteral("display")).toString() != QString::fromLatin1(display))
        return OpenGlFinding();
    if (!memo.value(QStringLiteral("opengl"), true).toBool())
        return OpenGlFinding::noOpenGl();
    const QByteArray renderer = memo.value(QStringLiteral("renderer")).toString().toUtf8();
    return renderer.isEmpty() ? OpenGlFinding() : OpenGlFinding::of(renderer);
}

void SceneBackend::remember(const OpenGlFinding &finding)
{
    // The display as it is now, which the finding was made on.
    const bool keep = finding.isKnown() && QGuiApplication::platformName() == QLatin1String("xcb");
    const QByteArray display = keep ? displayKey() : QByteArray();
    keeper().run([finding, keep, display] { keepMemo(finding, keep, display); });
}

void SceneBackend::setKeepHook(std::function<void()> hook)
{
    keeper().waitForDone();
    keepHook = std::move(hook);
}

void SceneBackend::keepMemo(const OpenGlFinding &finding, bool keep, const QByteArray &display)
{
    if (keepHook)
        keepHook();
    const QString path = memoPath();
    const QFileInfo entry(path);
    if (!keep) {
        if ((entry.exists() || entry.isSymLink()) && !QFile::remove(path))
            qCWarning(lcSceneRenderer) << "What was kept of the OpenGL renderer could not be removed:" << path;
        return;
    }
    if (readMemo(display) == finding)
        return;
    // The cache folder is the launcher's own; a link in the memo's place is replaced, not written
    // through.
    QString problem;
    if (!VantelSDK::OwnFolder::make(entry.absolutePath(), &problem)) {
        qCWarning(lcSceneRenderer).noquote() << "The OpenGL renderer could not be kept:" << problem;
        return;
    }
    if (entry.isSymLink())
        QFile::remove(path);
    QSettings memo(path, QSettings::IniFormat);
    memo.clear();
    memo.setValue(QStringLiteral("display"), QString::fromLatin1(display));
    if (finding.state == OpenGlFinding::NoOpenGl)
        memo.setValue(QStringLiteral("opengl"), false);
    else
        memo.setValue(QStringLiteral("renderer"), QString::fromUtf8(finding.renderer));
    memo.sync();
    if (memo.status() != QSettings::NoError)
        qCWarning(lcSceneRenderer) << "The OpenGL renderer could not be kept in" << memo.fileName();
}

bool SceneBackend::gpuDeviceOpen(const QString &root)
{
    const QString base = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    const auto openable = [](const QString &path) { return ::access(QFile::encodeName(path).constData(), R_OK | W_OK) == 0; };
    const QString dri = base + QLatin1String(DeviceFolders[0]);
    const QStringList nodes = QDir(dri).entryList({QStringLiteral("card*"), QStringLiteral("renderD*")}, QDir::AllEntries | QDir::System);
    for (const QString &node : nodes) {
        if (openable(dri + QLatin1Char('/') + node))
            return true;
    }
    return openable(base + QLatin1String(DeviceFiles[0]));
}

QByteArray SceneBackend::displayKey(const QString &root)
{
    const QString base = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const char *name : DisplayVariables) {
        hash.addData(name);
        hash.addData(qEnvironmentVariableIsSet(name) ? "=" + qgetenv(name) + '\n' : QByteArray(" unset\n"));
    }
    // The X server itself: another server on the same display number has another socket.
    const QByteArray socket = xServerSocket(qgetenv("DISPLAY"), base);
    if (!socket.isEmpty())
        hash.addData(entryState(socket, false));
    for (const char *file : DriverFiles)
        hash.addData(entryState(QFile::encodeName(base + QLatin1String(file)), false));
    for (const char *folder : DriverFolders)
        hash.addData(folderState(base + QLatin1String(folder), false));
    hash.addData(entryState(QFile::encodeName(QDir::homePath() + QStringLiteral("/.drirc")), false));
    if (qEnvironmentVariableIsSet("DRIRC_CONFIGDIR"))
        hash.addData(folderState(qEnvironmentVariable("DRIRC_CONFIGDIR"), false));
    for (const char *folder : DeviceFolders)
        hash.addData(folderState(base + QLatin1String(folder), true));
    for (const char *file : DeviceFiles)
        hash.addData(entryState(QFile::encodeName(base + QLatin1String(file)), true));
    // The boot: a GPU's driver may come or go with it even where no device folder tells.
    QFile boot(base + QStringLiteral("proc/sys/kernel/random/boot_id"));
    if (boot.open(QIODevice::ReadOnly))
        hash.addData(boot.readAll());
    return hash.result().toHex();
}
