#pragma once

#include "zivivodeapp_export.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QSGRendererInterface>
#include <qqml.h>

class QQuickWindow;

ZIVIVODEAPP_EXPORT Q_DECLARE_LOGGING_CATEGORY(lcSceneRenderer)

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
    // GL_RENDERER text, which names the rasterisers known to draw on the processor.
    static bool isSoftware(QSGRendererInterface::GraphicsApi api, const QByteArray &glRenderer);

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
