#pragma once

#include "zivivodeapp_export.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVector>

#include <atomic>
#include <functional>

class QCoreApplication;

// The one owner of the launcher's end. Work that is to run later on the GUI thread (once a window
// has been drawn, a library has opened, the start-up chain has ended) takes its turn through
// later(); work that starts now and goes on through replies and timers starts only through
// track(), which keeps its stop. The end begins at the first of: a request to end by signal (from
// its arrival, before the event loop reads it), the last window closed when that quits the
// application, the application's quit. Then every piece registered is dropped at once: what waits
// never runs, what goes on is stopped, and nothing starts any more; the callbacks themselves test
// nothing. GUI thread, except hasBegun().
class ZIVIVODEAPP_EXPORT LauncherEnd : public QObject
{
    Q_OBJECT

public:
    enum class Cause { Signal, LastWindowClosed, ApplicationQuit };

    // The process's owner; lives until the process ends.
    static LauncherEnd *instance();
    // Whether the process's end has begun; any thread.
    static bool hasBegun() { return instance()->begun(); }

    explicit LauncherEnd(QObject *parent = nullptr);
    ~LauncherEnd() override;

    // Begins the end when `application` quits, when its last window is closed (while that quits
    // it) and, should it never have run, when it is destroyed.
    void watch(QCoreApplication *application);
    // Begins the end, once: drops every piece registered and runs every stop, and logs why
    // ("Quit requested by ...") and what it dropped and stopped.
    void begin(Cause cause);
    // The application's own quit: begins the end, then quits the application.
    static void quit();
    // Whether the end has begun (a request to end by signal counts before it is read); any thread.
    bool begun() const;

    // Keeps `work` for later and returns the function that runs it: once, on the GUI thread,
    // unless the end has begun by then or `context` (when not null) is gone. The end drops the
    // work; once it has begun, the work is dropped at once. `what` names it in the log.
    std::function<void()> later(QObject *context, const char *what, std::function<void()> work);
    // For work about to start: false once the end has begun (start nothing then); otherwise
    // `stop` runs when the end begins, unless `context` is gone by then. One stop per context and
    // `what`: registering again replaces it. A stop may find its work ended already, and may run
    // inside any handler (the end begins where it is first noticed): it drops and aborts, and
    // destroys no object.
    bool track(QObject *context, const char *what, std::function<void()> stop);

private:
    struct Piece
    {
        QObject *key = nullptr; // the context, also once it is being destroyed
        QPointer<QObject> context;
        bool hasContext = false;
        QByteArray what;
        std::function<void()> work;
    };

    void run(quint64 id);
    // Begins the end when it has begun without being told (a signal not read yet); whether it has.
    bool beginIfBegun();
    void forget(QObject *context);
    void watchContext(QObject *context);

    std::atomic<bool> m_begun{false};
    bool m_ended = false;
    quint64 m_nextId = 0;
    QHash<quint64, Piece> m_waiting;
    QVector<Piece> m_stops;
    QHash<QObject *, QMetaObject::Connection> m_contexts;
};
