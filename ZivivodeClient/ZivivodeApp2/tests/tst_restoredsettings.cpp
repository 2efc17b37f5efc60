/*
 * Drives the restored-settings request against a fake HTTP backend and checks what is sent, which
 * local settings a reply changes and how failures are reported. One backend serves most tests,
 * while init() points the core at its port again and puts three settings back to known values
 * before each test or data row. Most tests go through RestoredSettingsController with a JSON
 * object of defaults; the time-out test uses RestoredSettingsReceiver directly, because it sets
 * the two waits there. Results arrive as signals, so the spies are created before the call and the
 * event loop runs until one of them fires.
 */
#include "core/vapplication.h"
#include "fakebackend.h"
#include "logcapture.h"
#include "restoredsettings/restoredsettingscontroller.h"
#include "restoredsettings/restoredsettingsreceiver.h"
#include "settings/sdksettings.h"
#include "startupfixture.h"

#include <QtTest>

using ZivivodeTest::FakeBackend;
using ZivivodeTest::FakeReply;

namespace {
const QString kPath = QStringLiteral("/projects/123/options/search");

// Looked up on each call and not stored, so no test depends on a pointer taken before init() ran
// initCore() again.
VantelSDK::SDKSettings *settings()
{
    return VantelSDK::VApplication::instance().settingsManager();
}
} // namespace

class TestRestoredSettings : public QObject
{
    Q_OBJECT

private:
    // Owned by this test object through its QObject parent. It outlives the single tests, so
    // routes and recorded requests would pile up if init() did not clear them.
    FakeBackend *m_backend = nullptr;

private slots:
    void initTestCase()
    {
        StartupFixture::nameApplication();
        m_backend = new FakeBackend(this);
    }

    void init()
    {
        StartupFixture::initCore(StartupFixture::launcherConfig(), m_backend->port());
        m_backend->clearRoutes();
        m_backend->clearRequests();
        // Each value is the opposite of what a restore in restore_data() can leave: true, true and
        // false. A setting that was touched can therefore be told from one that was not.
        // requestBody() also needs these calls, since it expects a valid change time.
        settings()->setHideEmail(false);
        settings()->setAutoupdateEnabled(false);
        settings()->setP2pEnabled(true);
    }

    void requestBody()
    {
        m_backend->expect("POST", kPath, FakeReply::json("[]"));
        RestoredSettingsController controller;
        QSignalSpy finished(&controller, &RestoredSettingsController::loadRestoredSettingsFinished);
        controller.loadRestoredSettings(QJsonObject());
        QVERIFY(finished.wait(ZivivodeTest::EventTimeout));

        // value(0) gives a default-constructed request when none was recorded, so the checks below
        // fail instead of reading past the end of the list.
        const ZivivodeTest::FakeRequest request = m_backend->requests("POST", kPath).value(0);
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        QVERIFY(!request.hasHeader("Authorization"));
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        // The whole key list is compared, so an extra field in the body fails the test as well as
        // a missing one.
        QCOMPARE(body.keys(), QStringList{QStringLiteral("date_by")});
        // The user changed a setting in init(): its time is sent.
        const QDateTime changed = settings()->getUserManagedSettingsChangeDateTime();
        QVERIFY(changed.isValid());
        QCOMPARE(body.value(QStringLiteral("date_by")).toString(), changed.toString(Qt::ISODate));
        // A line break and four spaces before the key occur in QJsonDocument's indented form and
        // not in its compact one, so this pins the layout of the body too.
        QVERIFY(request.body.contains("\n    \"date_by\""));
    }

    void restore_data()
    {
        // The last three columns are the settings as they must stand after the call; the defaults
        // offered to the controller are the same for each row and stand in restore().
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("hideEmail");
        QTest::addColumn<bool>("autoupdate");
        QTest::addColumn<bool>("p2p");

        // The list names two settings, so both go from false to true. The third also has an entry
        // in the defaults but is not named, and stays true.
        QTest::newRow("named settings get their defaults")
            << QByteArray("[\"hide_email\", \"game_autoupdate\"]") << true << "" << true << true << true;
        // Neither the unknown name nor the number 7 stops the restore: hide_email is still
        // applied. Autoupdate stays false because the list does not name it.
        QTest::newRow("a name without a default is skipped")
            << QByteArray("[\"hide_email\", \"no_such_setting\", 7]") << true << "" << true << false << true;
        // The null default turns the setting from true to false, so a null entry is not treated
        // like a missing one.
        QTest::newRow("a default of null is passed on")
            << QByteArray("[\"default_p2p_enabled\"]") << true << "" << false << false << false;
        QTest::newRow("empty list") << QByteArray("[]") << true << "" << false << false << true;
        // The name inside the object must not be applied, so hideEmail stays false.
        QTest::newRow("object instead of a list")
            << QByteArray("{\"settings\": [\"hide_email\"]}") << false << "Reply does not contains settings list" << false
            << false << true;
    }

    void restore()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, succeeds);
        QFETCH(QString, message);

        m_backend->expect("POST", kPath, FakeReply::json(reply));
        const QJsonObject defaults{{QStringLiteral("hide_email"), true},
                                   {QStringLiteral("game_autoupdate"), true},
                                   {QStringLiteral("default_p2p_enabled"), QJsonValue::Null}};
        RestoredSettingsController controller;
        QSignalSpy finished(&controller, &RestoredSettingsController::loadRestoredSettingsFinished);
        QSignalSpy failed(&controller, &RestoredSettingsController::loadRestoredSettingsFailed);
        controller.loadRestoredSettings(defaults);
        // Waiting for the sum lets one line serve both outcomes; the comparison after it tells
        // which signal came.
        QTRY_COMPARE(finished.count() + failed.count(), 1);

        QCOMPARE(finished.count(), succeeds ? 1 : 0);
        // Reading the first entry is in range here: the sum was 1 and finished is 0, so failed
        // holds one signal.
        if (!succeeds)
            QCOMPARE(failed.first().first().toString(), message);
        QTEST(settings()->hideEmail(), "hideEmail");
        QTEST(settings()->autoupdateEnabled(), "autoupdate");
        QTEST(settings()->p2pEnabled(), "p2p");
    }

    void requestFailureChangesNothing()
    {
        // The body is a valid list and the call below offers a default of true for its name. Had
        // the reply been used in spite of status 500, hideEmail would have become true.
        m_backend->expect("POST", kPath, FakeReply::withStatus(500, "[\"hide_email\"]"));
        ZivivodeTest::LogCapture log;
        RestoredSettingsController controller;
        QSignalSpy failed(&controller, &RestoredSettingsController::loadRestoredSettingsFailed);
        controller.loadRestoredSettings(QJsonObject{{QStringLiteral("hide_email"), true}});
        QVERIFY(failed.wait(ZivivodeTest::EventTimeout));
        const QString message = failed.first().first().toString();
        QVERIFY2(message.contains(QStringLiteral("Internal Server Error")), qPrintable(message));
        // The log names the error's code and Qt's English text.
        QVERIFY(log.contains(QStringLiteral("RestoredSettingsReceiver: Restored settings loading failed InternalServerError (")
                             + message + QLatin1Char(')')));
        QVERIFY(!settings()->hideEmail());
    }

    // A server that takes the request and never answers fails it as one that refuses the
    // connection does, once the answer wait is over; an answer that stalls part-way fails once the
    // transfer time-out is over. Each row leaves the other wait longer than the test's whole wait,
    // so only the wait under test can end the request.
    void serverThatStopsAnswering_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<int>("answerTimeout");
        QTest::addColumn<int>("transferTimeout");
        QTest::addColumn<QString>("message");
        const int longer = 2 * ZivivodeTest::EventTimeout;
        QTest::newRow("refusing") << "refusing" << 100 << longer << "Connection refused";
        QTest::newRow("stopped") << "stopped" << 100 << longer << "No answer within 100 ms";
        QTest::newRow("stalls part-way") << "stalls" << longer << 100 << "Operation canceled";
    }

    void serverThatStopsAnswering()
    {
        QFETCH(QString, server);
        QFETCH(int, answerTimeout);
        QFETCH(int, transferTimeout);
        QFETCH(QString, message);
        // This test uses a backend of its own, as it makes the server refuse or fall silent. The
        // shared one stays usable, and init() points the core back at it before the next row.
        FakeBackend api;
        StartupFixture::initCore(StartupFixture::launcherConfig(), api.port());
        // The stalling reply is registered for all rows, but it decides only the "stalls" row,
        // which takes neither branch below.
        api.expect("POST", kPath, FakeReply::json("[\"hide_email\"]").stallAfter(2));
        if (server == QLatin1String("refusing"))
            api.refuseConnections();
        else if (server == QLatin1String("stopped"))
            api.stopAnswering();

        RestoredSettingsReceiver receiver;
        receiver.setAnswerTimeout(answerTimeout);
        receiver.setTransferTimeout(transferTimeout);
        QSignalSpy finished(&receiver, &RestoredSettingsReceiver::getSettingsListFinished);
        QSignalSpy failed(&receiver, &RestoredSettingsReceiver::getSettingsListFailed);
        receiver.getSettingsList();
        QVERIFY(failed.wait(ZivivodeTest::EventTimeout));
        QCOMPARE(failed.first().first().toString(), message);
        QCOMPARE(finished.count(), 0);
    }

    void eachCallReportsOnce()
    {
        // The two replies are used in order: the first call succeeds and the second one fails.
        m_backend->expect("POST", kPath, {FakeReply::json("[]"), FakeReply::withStatus(500)});
        RestoredSettingsController controller;
        QSignalSpy finished(&controller, &RestoredSettingsController::loadRestoredSettingsFinished);
        QSignalSpy failed(&controller, &RestoredSettingsController::loadRestoredSettingsFailed);
        controller.loadRestoredSettings(QJsonObject());
        QVERIFY(finished.wait(ZivivodeTest::EventTimeout));
        // The same controller is used again once its first call has ended, so anything left
        // connected from that call would show up as a second report.
        controller.loadRestoredSettings(QJsonObject());
        QVERIFY(failed.wait(ZivivodeTest::EventTimeout));
        // A duplicate signal could arrive after the one waited for, so the event loop runs a
        // little longer before the counts are compared.
        QTest::qWait(50);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(failed.count(), 1);
    }
};

// The guiless main creates a QCoreApplication, so the test needs no display. The moc output is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestRestoredSettings)
#include "tst_restoredsettings.moc"
