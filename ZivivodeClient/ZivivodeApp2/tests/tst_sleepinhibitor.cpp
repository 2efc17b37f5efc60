#include "system/sleepinhibitor.h"

#include "logcapture.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusUnixFileDescriptor>
#include <QDir>
#include <QProcess>
#include <QtTest>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

// Plays the login manager on a private bus: every Inhibit call gets the write end of a pipe, whose
// read end tells whether the caller still holds it.
class FakeLoginManager : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

public:
    ~FakeLoginManager() override
    {
        for (int fd : qAsConst(readEnds))
            ::close(fd);
    }

    QStringList calls;
    QList<int> readEnds;
    bool refuse = false;

    // Whether the lock of call `i` is still held by someone.
    bool held(int i) const
    {
        pollfd entry{readEnds.at(i), POLLIN, 0};
        // A closed last write end reads as end of file (POLLHUP).
        return ::poll(&entry, 1, 0) == 0;
    }

public slots:
    QDBusUnixFileDescriptor Inhibit(const QString &what, const QString &who, const QString &why, const QString &mode)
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
};

class TestSleepInhibitor : public QObject
{
    Q_OBJECT

    QProcess m_daemon;
    QString m_address;
    FakeLoginManager *m_manager = nullptr;

    QDBusConnection launcherBus() { return QDBusConnection::connectToBus(m_address, QStringLiteral("launcher")); }

private slots:
    void initTestCase()
    {
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                        QStringLiteral("--address=unix:dir=") + QDir::tempPath()});
        QVERIFY2(m_daemon.waitForStarted(5000), qPrintable(m_daemon.errorString()));
        for (int i = 0; i < 50 && !m_daemon.canReadLine(); ++i)
            m_daemon.waitForReadyRead(100);
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        QVERIFY2(m_address.startsWith(QLatin1String("unix:")), qPrintable(m_address));
        QDBusConnection manager = QDBusConnection::connectToBus(m_address, QStringLiteral("manager"));
        QVERIFY(manager.isConnected());
        m_manager = new FakeLoginManager;
        QVERIFY(manager.registerObject(QStringLiteral("/org/freedesktop/login1"), m_manager,
                                       QDBusConnection::ExportAllSlots));
        QVERIFY(manager.registerService(QStringLiteral("org.freedesktop.login1")));
        QCoreApplication::setApplicationName(QStringLiteral("zivivode"));
    }

    void cleanupTestCase()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("manager"));
        QDBusConnection::disconnectFromBus(QStringLiteral("launcher"));
        delete m_manager;
        m_daemon.terminate();
        m_daemon.waitForFinished(5000);
    }

    void init()
    {
        m_manager->calls.clear();
        m_manager->refuse = false;
    }

    void holdsTheLockUntilReleased()
    {
        SleepInhibitor inhibitor(launcherBus());
        QSignalSpy held(&inhibitor, &SleepInhibitor::heldChanged);
        inhibitor.acquire(QStringLiteral("A game is being installed"));
        inhibitor.acquire(QStringLiteral("again"));
        QVERIFY(held.wait(5000));
        QVERIFY(inhibitor.isHeld());
        QCOMPARE(m_manager->calls, QStringList{QStringLiteral("sleep|zivivode|A game is being installed|block")});
        const int lock = m_manager->readEnds.size() - 1;
        QTRY_VERIFY(m_manager->held(lock));

        inhibitor.release();
        QVERIFY(!inhibitor.isHeld());
        QCOMPARE(held.size(), 2);
        QVERIFY(!m_manager->held(lock));

        // Taken again for the next load; the destructor lets it go too.
        {
            SleepInhibitor second(launcherBus());
            second.acquire(QStringLiteral("next load"));
            QTRY_VERIFY(second.isHeld());
            QTRY_VERIFY(m_manager->held(lock + 1));
        }
        QVERIFY(!m_manager->held(lock + 1));
    }

    void aReleaseBeforeTheAnswerKeepsNothing()
    {
        SleepInhibitor inhibitor(launcherBus());
        inhibitor.acquire(QStringLiteral("short load"));
        inhibitor.release();
        QTRY_COMPARE(m_manager->calls.size(), 1);
        const int lock = m_manager->readEnds.size() - 1;
        QTRY_VERIFY(!m_manager->held(lock));
        QTest::qWait(100);
        QVERIFY(!inhibitor.isHeld());
    }

    void withoutLockNothingIsHeldAndSaidOnce_data()
    {
        QTest::addColumn<bool>("bus");
        QTest::newRow("no system bus") << false;
        QTest::newRow("the manager refuses") << true;
    }

    void withoutLockNothingIsHeldAndSaidOnce()
    {
        QFETCH(bool, bus);
        m_manager->refuse = true;
        ZivivodeTest::LogCapture log;
        SleepInhibitor inhibitor(bus ? launcherBus() : QDBusConnection(QStringLiteral("no such connection")));
        for (int load = 0; load < 2; ++load) {
            inhibitor.acquire(QStringLiteral("load"));
            if (bus)
                QTRY_COMPARE(m_manager->calls.size(), load + 1);
            QTest::qWait(100);
            QVERIFY(!inhibitor.isHeld());
            inhibitor.release();
        }
        QCOMPARE(log.linesContaining(QStringLiteral("SleepInhibitor: ")).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestSleepInhibitor)
#include "tst_sleepinhibitor.moc"
