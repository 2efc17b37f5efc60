#pragma once

#include "zivivodeapp_export.h"

#include <QByteArray>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QSGRendererInterface>
#include <qqml.h>

class QQuickWindow;

// Tells the documents whether Qt Quick draws a window on the processor: with its software back
// end, or with OpenGL through a rasteriser such as Mesa's llvmpipe or softpipe. There each frame
// redraws the whole window at a real cost, so a document leaves out the movements it makes on its
// own. Attached to an item as `SceneRenderer.software`, which follows the item's window: false
// until the window's renderer is known (at once for the software back end, with the window's next
// frame for OpenGL, whose renderer name is read in its context).
class ZIVIVODEAPP_EXPORT SceneRenderer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool software READ software NOTIFY softwareChanged)

public:
    explicit SceneRenderer(QObject *attachee);

    bool software() const { return m_software; }

    // Whether a scene graph of `api` draws on the processor; `glRenderer` is OpenGL's
    // GL_RENDERER text.
    static bool isSoftware(QSGRendererInterface::GraphicsApi api, const QByteArray &glRenderer);

    // GL_RENDERER of the OpenGL a new window would get, read in the application's shared context
    // (or, without one, a context of its own) made current on an offscreen surface; null when no
    // such context can be made current (no GPU driver, a platform without OpenGL).
    static QByteArray openGlRenderer();

    // The renderer a start found is kept for the next start on the same display, in the user's
    // cache folder. A display is the X server or compositor, the variables that choose its OpenGL
    // driver and the state of the installed drivers (the loader's cache, the GPU devices), so a
    // driver installed or removed, or the next boot, finds nothing kept. A start that finds a
    // rasteriser kept needs no OpenGL context: no shared context, no driver loaded, the software
    // scene graph at once. Only the X11 platform keeps it.
    static QByteArray rememberedRenderer();
    // Keeps `glRenderer`; null forgets what was kept.
    static void rememberRenderer(const QByteArray &glRenderer);

    static SceneRenderer *qmlAttachedProperties(QObject *object);

signals:
    void softwareChanged();

private:
    void followWindow(QQuickWindow *window);
    void update();

    QPointer<QObject> m_windowRenderer;
    QMetaObject::Connection m_windowConnection;
    bool m_software = false;
};

QML_DECLARE_TYPEINFO(SceneRenderer, QML_HAS_ATTACHED_PROPERTIES)
