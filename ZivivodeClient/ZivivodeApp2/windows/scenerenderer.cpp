#include "windows/scenerenderer.h"

#include <QLoggingCategory>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRunnable>

Q_LOGGING_CATEGORY(lcSceneRenderer, "SceneRenderer")

namespace {

// OpenGL renderers (parts of their GL_RENDERER text, in lower case) that rasterise on the processor:
// Mesa's (zink on lavapipe names llvmpipe too), SwiftShader, the Windows rasteriser behind D3D12
// ("D3D12 (Microsoft Basic Render Driver)") and Windows's own OpenGL 1.1 ("GDI Generic").
const char *const SoftwareRasterisers[] = {"llvmpipe", "softpipe", "software rasterizer", "swrast", "swiftshader",
                                           "microsoft basic render driver", "gdi generic"};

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
