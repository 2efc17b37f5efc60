/*
 * Asks the driver behind a context for its renderer name, and leaves no context current after a
 * successful read.
 */
#include "windows/openglrenderername.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

QByteArray openGlRendererName(QOpenGLContext *context)
{
    if (!context->isValid())
        return QByteArray();
    QOffscreenSurface surface;
    surface.setFormat(context->format());
    surface.create();
    if (!surface.isValid() || !context->makeCurrent(&surface))
        return QByteArray();
    const GLubyte *name = context->functions()->glGetString(GL_RENDERER);
    // Copied while the context is still current; a null name becomes an empty array.
    const QByteArray text = name ? QByteArray(reinterpret_cast<const char *>(name)) : QByteArray();
    context->doneCurrent();
    return text;
}
