#pragma once

#include <QByteArray>

class QOpenGLContext;

// GL_RENDERER of a created context, read on an offscreen surface of its format; empty when the
// context is not valid, cannot be made current or names no renderer.
QByteArray openGlRendererName(QOpenGLContext *context);
