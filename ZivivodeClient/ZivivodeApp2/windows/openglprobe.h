#pragma once

#include "zivivodeapp_export.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class QProcess;

// What a look at a display's OpenGL found: nothing (not looked at, or no answer), no usable OpenGL,
// or the renderer's name (GL_RENDERER).
struct ZIVIVODEAPP_EXPORT OpenGlFinding
{
    enum State { Unknown, NoOpenGl, Renderer };

    State state = Unknown;
    QByteArray renderer;

    static OpenGlFinding noOpenGl() { return {NoOpenGl, QByteArray()}; }
    static OpenGlFinding of(const QByteArray &renderer) { return {Renderer, renderer}; }

    bool isKnown() const { return state != Unknown; }
    // Qt Quick would draw on the processor there: without OpenGL, or through a rasteriser.
    bool onProcessor() const;
    // For the log: the renderer's name, "no OpenGL" or "unknown".
    QString describe() const;

    bool operator==(const OpenGlFinding &other) const { return state == other.state && renderer == other.renderer; }
    bool operator!=(const OpenGlFinding &other) const { return !(*this == other); }
};

// Reads the OpenGL renderer of the display in a child process, the probe program beside the
// launcher ("zivivode-openglprobe"): the graphics driver is loaded there and goes with it, and no
// thread of the launcher races with Qt's lazily set up OpenGL integration. One probe per object;
// finished() comes once, also when the probe cannot start or dies (an Unknown finding).
class ZIVIVODEAPP_EXPORT OpenGlProbe : public QObject
{
    Q_OBJECT

public:
    static const char *const ProgramName;

    // `program`: the probe's path; empty: the one in the launcher's folder.
    explicit OpenGlProbe(const QString &program = QString(), QObject *parent = nullptr);
    ~OpenGlProbe() override;

    // Starts the probe on the application's platform.
    void start();
    bool isRunning() const;
    bool isFinished() const { return m_finished; }
    // Blocks until the probe has answered, at most `timeoutMs`; true when it has. Only for the
    // start-up before any window exists.
    bool waitForFinished(int timeoutMs);
    OpenGlFinding finding() const { return m_finding; }
    // The probe program could not be started (missing or not executable): it has answered nothing.
    bool failedToStart() const;

signals:
    void finished(const OpenGlFinding &finding);

private:
    void conclude();

    QString m_program;
    std::unique_ptr<QProcess> m_process;
    QByteArray m_errorOutput;
    OpenGlFinding m_finding;
    bool m_finished = false;
};

Q_DECLARE_METATYPE(OpenGlFinding)
