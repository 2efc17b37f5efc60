#pragma once

#include "xvfbserver.h"

#include <QObject>
#include <QStringList>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <sys/types.h>

// A desktop's tray host as the status-notifier protocol announces it on the session bus.
class StatusNotifierWatcher : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)

public:
    bool hostRegistered() const { return true; }
    int protocolVersion() const { return 0; }
    QStringList items() const { return m_items; }

public slots:
    void RegisterStatusNotifierItem(const QString &service) { m_items.append(service); }
    void RegisterStatusNotifierHost(const QString &) {}

signals:
    void StatusNotifierItemRegistered(const QString &service);

private:
    QStringList m_items;
};

// The tray of the tray tests: the watcher on a private session bus, answering on a connection and
// thread of its own, as another program would, while the test's thread waits for its answers.
class TrayHost
{
public:
    ~TrayHost();

    // A private session bus for this process ("dbus-daemon --fork"), set in
    // DBUS_SESSION_BUS_ADDRESS; its pid, or -1. Before the application object exists.
    static pid_t startSessionBus();

    // Registers the watcher; false when the bus refuses it.
    bool start();
    // The items registered with the watcher, asked over the bus.
    QStringList items() const;

private:
    StatusNotifierWatcher *m_watcher = nullptr;
    QThread m_thread;
};

// The main() of a Qt Test class that needs a desktop with a tray: a private session bus, then the
// private X server and the application (execTestOnXvfb); the bus ends with the test.
template <typename Test>
int execTestOnTrayDesktop(int argc, char **argv)
{
    const pid_t bus = TrayHost::startSessionBus();
    if (bus <= 0) {
        std::fprintf(stderr, "cannot start a session bus\n");
        return 1;
    }
    const int result = execTestOnXvfb<Test>(argc, argv);
    ::kill(bus, SIGTERM);
    return result;
}
