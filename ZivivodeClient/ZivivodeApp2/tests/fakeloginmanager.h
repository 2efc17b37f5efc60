#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QProcess>
#include <QStringList>

namespace ZivivodeTest {

// Plays the login manager on a private bus: every Inhibit call gets the write end of a pipe, whose
// read end tells whether the caller still holds it.
class FakeLoginManager : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

public:
    ~FakeLoginManager() override;

    // "what|who|why|mode" per call.
    QStringList calls;
    QList<int> readEnds;
    // Answer every call with an error.
    bool refuse = false;

    // Whether the lock of call `i` is still held by someone.
    bool held(int i) const;

public slots:
    QDBusUnixFileDescriptor Inhibit(const QString &what, const QString &who, const QString &why, const QString &mode);
};

// A private bus daemon with a FakeLoginManager on it.
class FakeLoginBus
{
public:
    FakeLoginBus();
    ~FakeLoginBus();

    bool start();
    FakeLoginManager *manager() const { return m_manager; }
    // A connection of the launcher's side to the bus.
    QDBusConnection launcherConnection() const;

private:
    QProcess m_daemon;
    QString m_address;
    FakeLoginManager *m_manager = nullptr;
};

} // namespace ZivivodeTest
