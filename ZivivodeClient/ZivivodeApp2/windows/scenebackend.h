#pragma once

#include "zivivodeapp_export.h"

#include "windows/openglprobe.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QSGRendererInterface>
#include <QString>

#include <functional>

class QOpenGLContext;

// Picks Qt Quick's back end for the launcher's windows. Where OpenGL only rasterises on the
// processor (Mesa's llvmpipe, SwiftShader...) or is missing, every frame would redraw the whole
// window on the processor and each window's first frames would compile shaders, so the software
// back end, which redraws only what changed, draws instead; elsewhere OpenGL draws.
//
// The renderer is read in a child process (OpenGlProbe), so the launcher loads no graphics driver
// it does not draw with, and what a start found is kept for the next start on the same display
// (the user's cache folder, X11 only). A start that finds something kept needs no probe before
// its first window: a kept GPU renderer is read again in the context Qt makes with the
// application, which drawing with OpenGL needs anyway; a kept rasteriser (or no OpenGL) is checked
// again by a probe once the first window has been drawn, and what it finds holds from the next
// start on. Nor does a start where this user can open no GPU device: OpenGL can only draw on the
// processor there, so it draws with the software back end and probes after its first window. A
// display is the X server, the variables that choose its OpenGL driver, the installed drivers (the
// loader's cache, the driver configuration, the GPU devices and the access to them), so a change
// there finds nothing kept.
//
// A back end named in QT_QUICK_BACKEND is Qt's own choice ("opengl" being Qt's default): nothing
// is read or kept then. The Steam overlay draws into the windows' OpenGL: with it, OpenGL draws
// wherever there is any.
class ZIVIVODEAPP_EXPORT SceneBackend : public QObject
{
    Q_OBJECT

public:
    // What the start knew before the application object existed.
    struct Plan
    {
        QByteArray requestedBackend;
        bool steamOverlay = false;
        OpenGlFinding kept;
        // A GPU device this user may open (or indirect rendering): without one, OpenGL can only
        // draw on the processor, so a start without anything kept draws with the software back end
        // at once and reads the renderer once its first window has been drawn.
        bool gpuDevice = true;
        // Drawn with the software back end for certain (no GPU device, or a rasteriser or no
        // OpenGL kept): Qt's X11 platform is to load no OpenGL integration (choose()).
        bool withoutOpenGl = false;
    };

    // Before the application object: reads what was kept for this display and, when the windows
    // will draw with OpenGL from the start, asks Qt for the context they share with the embedded
    // browser (Qt::AA_ShareOpenGLContexts); when they will draw without it for certain, tells Qt's
    // X11 platform to load no OpenGL integration (QT_XCB_GL_INTEGRATION, unless the user set it),
    // until choose(). `requestedBackend` is QT_QUICK_BACKEND as the user set it; `steamOverlay` a
    // start for the Steam overlay.
    static Plan prepare(const QByteArray &requestedBackend, bool steamOverlay);

    // After the application object: starts the probe when the back end depends on a renderer not
    // known yet. `probeProgram`: the probe's path; empty: the one in the launcher's folder.
    explicit SceneBackend(const Plan &plan, const QString &probeProgram = QString(), QObject *parent = nullptr);
    ~SceneBackend() override;

    // Before the first window: sets the back end. `steamOverlay`: a Steam start known only from
    // the settings. Waits for the probe when one runs (at most ProbeWaitMs; the software back end
    // draws when it has not answered by then). A plan without OpenGL has the platform settle on no
    // OpenGL integration here (no GLX or EGL, no driver: the embedded browser would load them on
    // the GUI thread as it starts, only to draw without them), and takes its variable back out
    // of the environment, which programs the launcher starts inherit.
    void choose(bool steamOverlay = false);

    // Once the first window has been drawn: a kept rasteriser (or a display kept without OpenGL),
    // or a start without a GPU device, is checked in a probe; what it finds is kept for the next
    // start.
    void recheck();

    // The back end chosen: Software or OpenGL; Unknown when it is Qt's choice (QT_QUICK_BACKEND).
    QSGRendererInterface::GraphicsApi graphicsApi() const { return m_api; }
    // The windows draw with the software back end because OpenGL would draw on the processor
    // there, or is missing: the embedded browser takes no GPU path either.
    bool openGlOnProcessor() const { return m_openGlOnProcessor; }
    // A probe is running (for a start without anything kept, or a check after the first window).
    bool isProbing() const { return m_probe && m_probe->isRunning(); }

    static constexpr int ProbeWaitMs = 10000;

    // What was kept for this display (Unknown: nothing), once the findings handed to remember()
    // have been kept.
    static OpenGlFinding rememberedFinding();
    // Keeps a finding for the display as it is now (Unknown forgets), on a thread of its own: the
    // caller does not wait for the disk. One after another, in the order given.
    static void remember(const OpenGlFinding &finding);
    // Test seam: when set, it is called on the thread that keeps a finding, before it is written.
    static void setKeepHook(std::function<void()> hook);
    // This user may open a GPU device under `root`: a DRM card or render node, or NVIDIA's
    // control device.
    static bool gpuDeviceOpen(const QString &root = QStringLiteral("/"));
    // The display's identity. `root`: the folder the system's files are read under ("/"; tests
    // use a copy of theirs).
    static QByteArray displayKey(const QString &root = QStringLiteral("/"));

signals:
    // A probe has answered (choose() or recheck()), with what was kept.
    void probed(const OpenGlFinding &finding);

private:
    void startProbe();
    void onProbeFinished(const OpenGlFinding &finding);
    static OpenGlFinding readIn(QOpenGLContext *context);
    static OpenGlFinding readMemo(const QByteArray &display);
    static void keepMemo(const OpenGlFinding &finding, bool keep, const QByteArray &display);
    // Qt's shared context, made now when the application was made without it; false when none can be.
    static bool ensureShareContext();

    Plan m_plan;
    QString m_probeProgram;
    QPointer<OpenGlProbe> m_probe;
    QSGRendererInterface::GraphicsApi m_api = QSGRendererInterface::Unknown;
    bool m_openGlOnProcessor = false;
    bool m_recheck = false;
};
