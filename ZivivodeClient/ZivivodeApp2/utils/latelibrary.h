#pragma once

#include "zivivodeapp_export.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QObject;

// A library of the launcher's own that nothing links, beside libZivivodeApp.so, opened on first
// use (from any thread) and never closed. Its entry point, an extern "C" function without
// arguments, returns the library's one interface object.
class ZIVIVODEAPP_EXPORT LateLibrary
{
public:
    // `fileName` such as "libZivivodeEngine.so"; `what` names it in the log ("engine library").
    LateLibrary(const char *fileName, const char *entryPoint, const char *what);

    // The entry point's object, the library opened now unless it is open; null when it cannot be
    // opened (errorString() says why), and then no further attempt is made.
    void *object();
    bool isOpen();
    QString errorString();
    QString path() const;

    // Runs `done` on the GUI thread once an opening of the library has ended (opened or not), or
    // in the next turn when it has already; dropped when `context` (of the GUI thread) is gone
    // by then, or once the launcher's end has begun (it waits with LauncherEnd). It does not open
    // the library itself. Called on the GUI thread.
    void whenOpened(QObject *context, std::function<void()> done);

    // Runs `steps` (each opening late libraries), one after another, on a thread of its own, so
    // that the GUI thread goes on with its events while the loader maps and relocates them; an
    // object() call meanwhile, from any thread, waits for the library it asks for. Once the
    // launcher's end has begun, the steps not begun yet are dropped. The application waits for
    // the thread before it goes. Every call starts a thread of its own.
    static void openInBackground(QVector<std::function<void()>> steps);

    // The files `library` needs, as the dynamic loader resolves them (its --list, which ldd runs
    // too), in its order (breadth first); empty when they cannot be listed.
    static QStringList dependencies(const QString &library);

    // Opens the files `library` needs one at a time, the ones needed last first, and pauses
    // after each that took long, so that a thread waiting for the loader's lock (one being
    // started) gets it between them; returns the longest opening, in nanoseconds. A file that
    // cannot be opened on its own is left to the library's own opening.
    static qint64 openDependenciesOneByOne(const QString &library);
    static constexpr qint64 PauseAfterNs = 1000000;
    static constexpr unsigned long PauseUs = 250;

private:
    const char *m_fileName;
    const char *m_entryPoint;
    const char *m_what;
    QMutex m_mutex;
    void *m_object = nullptr;
    QString m_failure;
    QMutex m_waitersMutex;
    bool m_settled = false;
    QList<std::function<void()>> m_waiters;

    void settle();
};
