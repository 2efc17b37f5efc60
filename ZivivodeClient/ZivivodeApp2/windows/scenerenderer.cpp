#include "windows/scenerenderer.h"

#include <QCryptographicHash>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRunnable>
#include <QSettings>
#include <QStandardPaths>

#include <sys/stat.h>

Q_LOGGING_CATEGORY(lcSceneRenderer, "SceneRenderer")

namespace {

// OpenGL renderers (their GL_RENDERER text in lower case) that rasterise on the processor.
const char *const SoftwareRasterisers[] = {"llvmpipe", "softpipe", "software rasterizer", "swrast"};

// The variables that choose the platform, the display and its OpenGL driver.
const char *const DisplayVariables[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "QT_XCB_GL_INTEGRATION",
                                        "LIBGL_ALWAYS_SOFTWARE", "GALLIUM_DRIVER", "MESA_LOADER_DRIVER_OVERRIDE",
                                        "__GLX_VENDOR_LIBRARY_NAME", "LIBGL_DRIVERS_PATH"};
// Files that change with the graphics drivers: the loader's cache is rewritten whenever a library
// is installed or removed (a user-space driver among them), and the GPU devices appear with a
// kernel driver (and anew at each boot).
const char *const DriverFiles[] = {"/etc/ld.so.cache", "/dev/dri"};

QString rendererMemoPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/zivivode/opengl.ini");
}

QString displayKey()
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const char *name : DisplayVariables) {
        hash.addData(name);
        hash.addData("=", 1);
        hash.addData(qgetenv(name));
        hash.addData("\n", 1);
    }
    for (const char *path : DriverFiles) {
        struct stat status;
        const qint64 changed = ::stat(path, &status) == 0 ? qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec : -1;
        hash.addData(path);
        hash.addData(QByteArray::number(changed));
    }
    return QString::fromLatin1(hash.result().toHex());
}

// GL_RENDERER read in `context`, made current on an offscreen surface in the calling thread.
QByteArray rendererOf(QOpenGLContext *context)
{
    if (!context->isValid())
        return QByteArray();
    QOffscreenSurface surface;
    surface.setFormat(context->format());
    surface.create();
    if (!surface.isValid() || !context->makeCurrent(&surface))
        return QByteArray();
    const GLubyte *name = context->functions()->glGetString(GL_RENDERER);
    QByteArray text = name ? QByteArray(reinterpret_cast<const char *>(name)) : QByteArray("");
    context->doneCurrent();
    return text;
}

bool isOpenGL(QSGRendererInterface::GraphicsApi api)
{
    return api == QSGRendererInterface::OpenGL || api == QSGRendererInterface::OpenGLRhi;
}

// What one window is drawn with: a child of the window, made when an item first asks.
class WindowRenderer : public QObject
{
    Q_OBJECT

public:
    static WindowRenderer *of(QQuickWindow *window)
    {
        auto *found = window->findChild<WindowRenderer *>(QString(), Qt::FindDirectChildrenOnly);
        return found ? found : new WindowRenderer(window);
    }

    bool software() const { return m_software; }

signals:
    void softwareChanged();

private:
    explicit WindowRenderer(QQuickWindow *window)
        : QObject(window)
    {
        QSGRendererInterface *renderer = window->rendererInterface();
        const QSGRendererInterface::GraphicsApi api = renderer ? renderer->graphicsApi() : QSGRendererInterface::Unknown;
        if (!isOpenGL(api)) {
            settle(api, QByteArray());
            return;
        }
        // The renderer's name comes from the window's own context, which is current in the render
        // thread while a frame is synchronised; the window stands still meanwhile, so this object
        // is alive for the call.
        WindowRenderer *self = this;
        window->scheduleRenderJob(QRunnable::create([self, api] {
            QOpenGLContext *context = QOpenGLContext::currentContext();
            const GLubyte *name = context ? context->functions()->glGetString(GL_RENDERER) : nullptr;
            const QByteArray text = name ? QByteArray(reinterpret_cast<const char *>(name)) : QByteArray();
            QMetaObject::invokeMethod(self, [self, api, text] { self->settle(api, text); }, Qt::QueuedConnection);
        }), QQuickWindow::BeforeSynchronizingStage);
    }

    void settle(QSGRendererInterface::GraphicsApi api, const QByteArray &name)
    {
        const bool software = SceneRenderer::isSoftware(api, name);
        qCInfo(lcSceneRenderer) << parent() << "is drawn with graphics API" << int(api) << name
                                << (software ? "on the processor" : "");
        if (software == m_software)
            return;
        m_software = software;
        emit softwareChanged();
    }

    bool m_software = false;
};

} // namespace

SceneRenderer::SceneRenderer(QObject *attachee)
    : QObject(attachee)
{
    if (auto *item = qobject_cast<QQuickItem *>(attachee)) {
        connect(item, &QQuickItem::windowChanged, this, &SceneRenderer::followWindow);
        followWindow(item->window());
    } else {
        followWindow(qobject_cast<QQuickWindow *>(attachee));
    }
}

bool SceneRenderer::isSoftware(QSGRendererInterface::GraphicsApi api, const QByteArray &glRenderer)
{
    if (api == QSGRendererInterface::Software)
        return true;
    if (!isOpenGL(api))
        return false;
    const QByteArray name = glRenderer.toLower();
    for (const char *rasteriser : SoftwareRasterisers) {
        if (name.contains(rasteriser))
            return true;
    }
    return false;
}

QByteArray SceneRenderer::openGlRenderer()
{
    // The context Qt makes at start for sharing with the windows answers when there is one.
    if (QOpenGLContext *shared = QOpenGLContext::globalShareContext())
        return rendererOf(shared);
    QOpenGLContext own;
    return own.create() ? rendererOf(&own) : QByteArray();
}

QByteArray SceneRenderer::rememberedRenderer()
{
    const QSettings memo(rendererMemoPath(), QSettings::IniFormat);
    if (memo.value(QStringLiteral("display")).toString() != displayKey())
        return QByteArray();
    return memo.value(QStringLiteral("renderer")).toString().toUtf8();
}

void SceneRenderer::rememberRenderer(const QByteArray &glRenderer)
{
    const bool keep = !glRenderer.isNull() && QGuiApplication::platformName() == QLatin1String("xcb");
    if (keep ? rememberedRenderer() == glRenderer : !QFile::exists(rendererMemoPath()))
        return;
    QSettings memo(rendererMemoPath(), QSettings::IniFormat);
    memo.clear();
    if (keep) {
        memo.setValue(QStringLiteral("display"), displayKey());
        memo.setValue(QStringLiteral("renderer"), QString::fromUtf8(glRenderer));
    }
    memo.sync();
    if (memo.status() != QSettings::NoError)
        qCWarning(lcSceneRenderer) << "The OpenGL renderer could not be kept in" << memo.fileName();
}

SceneRenderer *SceneRenderer::qmlAttachedProperties(QObject *object)
{
    return new SceneRenderer(object);
}

void SceneRenderer::followWindow(QQuickWindow *window)
{
    disconnect(m_windowConnection);
    WindowRenderer *renderer = window ? WindowRenderer::of(window) : nullptr;
    m_windowRenderer = renderer;
    if (renderer)
        m_windowConnection = connect(renderer, &WindowRenderer::softwareChanged, this, &SceneRenderer::update);
    update();
}

void SceneRenderer::update()
{
    auto *renderer = static_cast<WindowRenderer *>(m_windowRenderer.data());
    const bool software = renderer && renderer->software();
    if (software == m_software)
        return;
    m_software = software;
    emit softwareChanged();
}

#include "scenerenderer.moc"
