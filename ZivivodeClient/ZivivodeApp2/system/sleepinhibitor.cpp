#include "system/sleepinhibitor.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>
#include <QLoggingCategory>

#include <fcntl.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcSleepInhibitor, "SleepInhibitor")

SleepInhibitor::SleepInhibitor(QObject *parent)
    : SleepInhibitor(QDBusConnection::systemBus(), parent)
{
}

SleepInhibitor::SleepInhibitor(const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
{
}

SleepInhibitor::~SleepInhibitor()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void SleepInhibitor::_logOnce(const QString &text)
{
    if (m_logged)
        return;
    m_logged = true;
    qCInfo(lcSleepInhibitor).noquote() << text;
}

void SleepInhibitor::acquire(const QString &why)
{
    m_wanted = true;
    if (m_fd >= 0 || m_pending)
        return;
    if (!m_bus.isConnected()) {
        _logOnce(QStringLiteral("No system bus: the machine may sleep during a load"));
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
    QString who = QCoreApplication::applicationName();
    if (who.isEmpty())
        who = QStringLiteral("zivivode");
    call << QStringLiteral("sleep") << who << why << QStringLiteral("block");
    m_pending = true;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
        call->deleteLater();
        int fd = -1;
        QString error;
        {
            const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *call;
            if (reply.isError()) {
                error = reply.error().message();
            } else {
                const QDBusUnixFileDescriptor lock = reply.value();
                // Our own descriptor: the answer's copy is dropped below.
                fd = lock.isValid() ? ::fcntl(lock.fileDescriptor(), F_DUPFD_CLOEXEC, 0) : -1;
                if (fd < 0)
                    error = QStringLiteral("no lock in the answer");
            }
        }
        // The answer holds a copy of the descriptor: free it now, or a release would leave the lock
        // held until the watcher is deleted.
        static_cast<QDBusPendingCall &>(*call) = QDBusPendingCall::fromCompletedCall(QDBusMessage());
        _onReply(fd, error);
    });
}

void SleepInhibitor::_onReply(int fd, const QString &error)
{
    m_pending = false;
    if (fd < 0) {
        _logOnce(QStringLiteral("The login manager keeps no sleep lock for us: ") + error);
        return;
    }
    if (!m_wanted) {
        ::close(fd);
        return;
    }
    m_fd = fd;
    qCDebug(lcSleepInhibitor) << "Sleep is blocked";
    emit heldChanged(true);
}

void SleepInhibitor::release()
{
    m_wanted = false;
    if (m_fd < 0)
        return;
    ::close(m_fd);
    m_fd = -1;
    qCDebug(lcSleepInhibitor) << "Sleep is allowed again";
    emit heldChanged(false);
}
