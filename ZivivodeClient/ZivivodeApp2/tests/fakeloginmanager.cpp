#include "fakeloginmanager.h"

#include "testutils.h"

#include <QDBusError>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace ZivivodeTest {

FakeLoginManager::~FakeLoginManager()
{
    for (int fd : qAsConst(readEnds))
        ::close(fd);
}

bool FakeLoginManager::held(int i) const
{
    pollfd entry{readEnds.at(i), POLLIN, 0};
    // A closed last write end reads as end of file (POLLHUP).
    return ::poll(&entry, 1, 0) == 0;
}

QDBusUnixFileDescriptor FakeLoginManager::Inhibit(const QString &what, const QString &who, const QString &why,
                                                  const QString &mode)
{
    calls << QStringList{what, who, why, mode}.join(QLatin1Char('|'));
    int ends[2];
    if (refuse || ::pipe2(ends, O_CLOEXEC) != 0) {
        sendErrorReply(QDBusError::AccessDenied, QStringLiteral("Permission denied"));
        return QDBusUnixFileDescriptor();
    }
    readEnds << ends[0];
    QDBusUnixFileDescriptor lock(ends[1]); // a copy of its own
    ::close(ends[1]);
    return lock;
}

FakeLoginBus::FakeLoginBus() = default;

FakeLoginBus::~FakeLoginBus()
{
    QDBusConnection::disconnectFromBus(QStringLiteral("manager"));
    QDBusConnection::disconnectFromBus(QStringLiteral("launcher"));
    delete m_manager;
    m_daemon.terminate();
    m_daemon.waitForFinished(ZivivodeTest::EventTimeout);
}

bool FakeLoginBus::start()
{
    m_address = ZivivodeTest::startBusDaemon(m_daemon);
    if (m_address.isEmpty())
        return false;
    QDBusConnection manager = QDBusConnection::connectToBus(m_address, QStringLiteral("manager"));
    if (!manager.isConnected())
        return false;
    m_manager = new FakeLoginManager;
    return manager.registerObject(QStringLiteral("/org/freedesktop/login1"), m_manager, QDBusConnection::ExportAllSlots)
        && manager.registerService(QStringLiteral("org.freedesktop.login1"));
}

QDBusConnection FakeLoginBus::launcherConnection() const
{
    return QDBusConnection::connectToBus(m_address, QStringLiteral("launcher"));
}

} // namespace ZivivodeTest
