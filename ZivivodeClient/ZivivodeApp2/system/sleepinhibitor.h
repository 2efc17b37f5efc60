#pragma once

#include "zivivodeapp_export.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>

// Keeps the machine awake while held: a "sleep" inhibitor lock in block mode, taken from the
// system's login manager (logind) over the system bus. The lock is a file descriptor the manager
// hands out; closing it releases the lock. The request does not block the caller; a release that
// comes before the answer drops the lock as soon as it arrives. Without a system bus, or when the
// manager refuses, nothing is held and the log says so once.
class ZIVIVODEAPP_EXPORT SleepInhibitor : public QObject
{
    Q_OBJECT

public:
    // On the system bus.
    explicit SleepInhibitor(QObject *parent = nullptr);
    // On `bus`.
    explicit SleepInhibitor(const QDBusConnection &bus, QObject *parent = nullptr);
    // Releases a held lock.
    ~SleepInhibitor() override;

    // Asks for the lock (nothing when it is held or asked for already); `why` is shown by the
    // system to whoever tries to sleep meanwhile.
    void acquire(const QString &why);
    void release();

    // Whether the lock is held now.
    bool isHeld() const { return m_fd >= 0; }

signals:
    void heldChanged(bool held);

private:
    void _onReply(int fd, const QString &error);
    void _logOnce(const QString &text);

    QDBusConnection m_bus;
    int m_fd = -1;
    bool m_wanted = false;
    bool m_pending = false;
    bool m_logged = false;
};
