/*
 * Checks a sleep lock taken from a login manager over D-Bus, using a fake manager on a private
 * bus. Acquiring is asynchronous: the call goes out, and the lock counts as held once the answer
 * arrives. The fake keeps a read end for each lock it gives, which shows whether the launcher
 * still holds its side. The tests cover normal release, release by the destructor, release before
 * the answer, and no lock at all.
 */
#include "system/sleepinhibitor.h"

#include "fakeloginmanager.h"
#include "logcapture.h"

#include <QDBusConnection>
#include <QtTest>


class TestSleepInhibitor : public QObject
{
    Q_OBJECT

    ZivivodeTest::FakeLoginBus m_bus;
    // Belongs to m_bus and is set once the bus has started; all tests share this one manager.
    ZivivodeTest::FakeLoginManager *m_manager = nullptr;

    QDBusConnection launcherBus() { return m_bus.launcherConnection(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_bus.start());
        m_manager = m_bus.manager();
        QCoreApplication::setApplicationName(QStringLiteral("zivivode"));
    }

    // The list of read ends is not cleared, so the tests work out the index of their lock from its
    // current size.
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
        // Asked again while the first answer is pending: no second call is made and the first
        // reason stands.
        inhibitor.acquire(QStringLiteral("again"));
        QVERIFY(held.wait(ZivivodeTest::EventTimeout));
        QVERIFY(inhibitor.isHeld());
        QCOMPARE(m_manager->calls, QStringList{QStringLiteral("sleep|zivivode|A game is being installed|block")});
        const int lock = m_manager->readEnds.size() - 1;
        QTRY_VERIFY(m_manager->held(lock));

        inhibitor.release();
        QVERIFY(!inhibitor.isHeld());
        // One signal for taking the lock and one for letting it go.
        QCOMPARE(held.size(), 2);
        QTRY_VERIFY(!m_manager->held(lock));

        // Taken again for the next load; the destructor lets it go too.
        {
            SleepInhibitor second(launcherBus());
            second.acquire(QStringLiteral("next load"));
            QTRY_VERIFY(second.isHeld());
            QTRY_VERIFY(m_manager->held(lock + 1));
        }
        QTRY_VERIFY(!m_manager->held(lock + 1));
    }

    void aReleaseBeforeTheAnswerKeepsNothing()
    {
        SleepInhibitor inhibitor(launcherBus());
        inhibitor.acquire(QStringLiteral("short load"));
        inhibitor.release();
        QTRY_COMPARE(m_manager->calls.size(), 1);
        const int lock = m_manager->readEnds.size() - 1;
        QTRY_VERIFY(!m_manager->held(lock));
        // Gives a late answer time to arrive; it must not turn the released lock into a held one.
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
            // After a release each acquire() asks the manager anew, even though the previous
            // attempt was refused.
            if (bus)
                QTRY_COMPARE(m_manager->calls.size(), load + 1);
            QTest::qWait(100);
            QVERIFY(!inhibitor.isHeld());
            inhibitor.release();
        }
        // Two failed loads, yet a single line in the log.
        QCOMPARE(log.linesContaining(QStringLiteral("SleepInhibitor: ")).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestSleepInhibitor)
#include "tst_sleepinhibitor.moc"
