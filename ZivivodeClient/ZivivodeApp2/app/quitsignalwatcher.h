#pragma once

#include "zivivodeapp_export.h"

#include <QObject>

class QSocketNotifier;

// Turns the system's requests to end the process (SIGTERM at log-out or shut-down, SIGINT, SIGHUP)
// into a signal on the event loop, which the start-up answers with a normal quit, so that the
// launcher's clean-up runs: a process ended this way has not crashed. The handlers are installed
// first thing (installHandlers), before the program leaves any trace such as its crash marker; a
// request that comes before the event loop runs is kept (hasQuitRequest), and the launcher's end
// counts from its arrival (LauncherEnd). One watcher per process, made after the application
// object.
class ZIVIVODEAPP_EXPORT QuitSignalWatcher : public QObject
{
    Q_OBJECT

public:
    // Catches the signals from now on; the watcher reports them once it exists. Idempotent.
    static bool installHandlers();
    // Whether a request to end arrived (at any time since installHandlers); any thread.
    static bool hasQuitRequest() { return requestSignal() != 0; }
    // The signal of the first request to end, 0 before one; any thread.
    static int requestSignal();

    explicit QuitSignalWatcher(QObject *parent = nullptr);
    ~QuitSignalWatcher() override;

    bool isInstalled() const { return m_notifier != nullptr; }

signals:
    // A request to end the process arrived.
    void quitRequested(int signalNumber);

private:
    void onReadable();

    QSocketNotifier *m_notifier = nullptr;
};
