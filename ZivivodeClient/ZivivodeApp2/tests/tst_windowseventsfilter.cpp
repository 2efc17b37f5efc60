/*
 * Plays logind on a private message bus and checks that PrepareForSleep signals come out of
 * WindowsEventsFilter as its sleep and wake-up signals. initTestCase starts the daemon and
 * registers the login1 name on the "manager" connection, which the cases look up again by that
 * name. The data-driven case sends one signal from the manager or from an unrelated connection,
 * then an opposite one from the manager, so that a report left out can be told from a late one.
 * The connections are dropped before the daemon is ended.
 */
#include "system/windowseventsfilter.h"

#include "testutils.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QtTest>

namespace {

const QString kService = QStringLiteral("org.freedesktop.login1");

// In logind's signal the argument is true before the machine goes to sleep and false after it has
// woken up.
QDBusMessage prepareForSleep(bool start)
{
    QDBusMessage message = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                                      QStringLiteral("org.freedesktop.login1.Manager"),
                                                      QStringLiteral("PrepareForSleep"));
    message << start;
    return message;
}

} // namespace

// Power events from a private message bus on which this test plays the power manager.
class TestWindowsEventsFilter : public QObject
{
    Q_OBJECT

private:
    QProcess m_daemon;
    QString m_address;

private slots:
    void initTestCase()
    {
        m_address = ZivivodeTest::startBusDaemon(m_daemon);
        QVERIFY2(!m_address.isEmpty(), qPrintable(m_daemon.errorString()));
        QDBusConnection manager = QDBusConnection::connectToBus(m_address, QStringLiteral("manager"));
        QVERIFY(manager.isConnected());
        // Owning this name is all that sets the manager apart from "other", which sends the same
        // path, interface and member.
        QVERIFY(manager.registerService(kService));
    }

    void cleanupTestCase()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("manager"));
        QDBusConnection::disconnectFromBus(QStringLiteral("other"));
        QDBusConnection::disconnectFromBus(QStringLiteral("launcher"));
        m_daemon.terminate();
        m_daemon.waitForFinished(ZivivodeTest::EventTimeout);
    }

    void reportsSleepAndWakeUp_data()
    {
        QTest::addColumn<QString>("sender");
        QTest::addColumn<bool>("start");
        QTest::addColumn<int>("sleeps");
        QTest::addColumn<int>("wakeUps");

        QTest::newRow("going to sleep") << "manager" << true << 1 << 0;
        QTest::newRow("woken up") << "manager" << false << 0 << 1;
        QTest::newRow("another program claims sleep") << "other" << true << 0 << 0;
        QTest::newRow("another program claims wake-up") << "other" << false << 0 << 0;
    }

    void reportsSleepAndWakeUp()
    {
        QFETCH(QString, sender);
        QFETCH(bool, start);
        QFETCH(int, sleeps);
        QFETCH(int, wakeUps);

        WindowsEventsFilter filter(QDBusConnection::connectToBus(m_address, QStringLiteral("launcher")));
        QVERIFY(filter.isListening());
        QSignalSpy sleep(&filter, &WindowsEventsFilter::sleepEventEmited);
        QSignalSpy wakeUp(&filter, &WindowsEventsFilter::wakeUpEventEmited);

        QDBusConnection from = QDBusConnection::connectToBus(m_address, sender);
        QVERIFY(from.send(prepareForSleep(start)));
        // A marker from the manager afterwards: once it arrives, the signal above has been handled.
        QDBusConnection manager(QStringLiteral("manager"));
        QVERIFY(manager.send(prepareForSleep(!start)));
        QSignalSpy &marker = start ? wakeUp : sleep;
        QVERIFY(marker.wait(ZivivodeTest::EventTimeout));
        // The marker adds one to the opposite counter. For "going to sleep" that gives 1 sleep and
        // 0 + 1 wake-ups; for another program claiming sleep, 0 and 1.
        QCOMPARE(sleep.size(), sleeps + (start ? 0 : 1));
        QCOMPARE(wakeUp.size(), wakeUps + (start ? 1 : 0));
    }

    void withoutBusNothingIsReported()
    {
        WindowsEventsFilter filter(QDBusConnection(QStringLiteral("no such connection")));
        QVERIFY(!filter.isListening());
        long result = 0;
        // Returning false leaves the event to Qt; the null message must not be read.
        QVERIFY(!filter.nativeEventFilter("xcb_generic_event_t", nullptr, &result));
    }
};

QTEST_GUILESS_MAIN(TestWindowsEventsFilter)
#include "tst_windowseventsfilter.moc"
