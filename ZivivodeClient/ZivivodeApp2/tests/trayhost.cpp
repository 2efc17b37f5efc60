#include "trayhost.h"

#include <QDBusConnection>
#include <QDBusInterface>

#include <cstdio>

namespace {

const char *const WatcherConnection = "watcher";

} // namespace

TrayHost::~TrayHost()
{
    if (!m_watcher)
        return;
    // The connection goes first so that no new call reaches the watcher, then its thread is
    // stopped, and only then is the object deleted, as nothing can be running in it.
    QDBusConnection::disconnectFromBus(QLatin1String(WatcherConnection));
    m_thread.quit();
    m_thread.wait();
    delete m_watcher;
}

pid_t TrayHost::startSessionBus()
{
    // The daemon forks, so pclose() returns while the bus lives on.
    FILE *out = popen("dbus-daemon --session --fork --print-address=1 --print-pid=1", "r");
    if (!out)
        return -1;
    char address[512] = {0};
    char pid[32] = {0};
    const bool ok = std::fgets(address, sizeof address, out) && std::fgets(pid, sizeof pid, out);
    pclose(out);
    if (!ok)
        return -1;
    qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray(address).trimmed());
    return pid_t(QByteArray(pid).trimmed().toLong());
}

bool TrayHost::start()
{
    m_watcher = new StatusNotifierWatcher;
    m_watcher->moveToThread(&m_thread);
    m_thread.start();
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QLatin1String(WatcherConnection));
    return bus.isConnected()
           && bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), m_watcher,
                                 QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties
                                     | QDBusConnection::ExportAllSignals)
           && bus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher"));
}

QStringList TrayHost::items() const
{
    QDBusInterface watcher(QStringLiteral("org.kde.StatusNotifierWatcher"), QStringLiteral("/StatusNotifierWatcher"),
                           QStringLiteral("org.kde.StatusNotifierWatcher"));
    return watcher.property("RegisteredStatusNotifierItems").toStringList();
}
