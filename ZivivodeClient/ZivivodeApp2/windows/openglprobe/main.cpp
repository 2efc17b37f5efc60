// zivivode-openglprobe: tells the launcher which OpenGL renderer a context on its display gets, so
// that the graphics driver is loaded in this short-lived process and never in the launcher.
//
// Runs on the platform given with -platform (the launcher's own) and writes the renderer's name
// (GL_RENDERER) as one line to its output. Exit codes: 0 with the name written, 1 when no OpenGL
// context can be made current there, 2 when the application cannot start.

#include "windows/openglrenderername.h"

#include <QGuiApplication>
#include <QOpenGLContext>

#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    QOpenGLContext context;
    if (!context.create())
        return 1;
    QByteArray line = openGlRendererName(&context);
    if (line.isEmpty())
        return 1;
    // One line: a name never holds a line break, but the launcher reads only the first line anyway.
    line.replace('\n', ' ');
    line += '\n';
    return std::fwrite(line.constData(), 1, size_t(line.size()), stdout) == size_t(line.size()) && std::fflush(stdout) == 0 ? 0 : 2;
}
