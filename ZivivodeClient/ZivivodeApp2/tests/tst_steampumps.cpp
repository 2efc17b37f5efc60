// The two Steam callback pumps of the launcher process, the hub's store pump and the Steam
// library's event loop, over the one Steam layer: a record reaches the hub once, and the library's
// end at quit leaves Steam to the other holders.

#include "hub/zivivodemanager.h"

#include "fakebackend.h"
#include "testutils.h"

#include "client/steamsdkeventloop.h"
#include "client/vantelsteam.h"
#include "config/urlsmanager.h"
#include "core/vapplication.h"
#include "steam_api/steamapitesting.h"
#include "steam_api/steamcallbacks.h"
#include "steam_api/steamcallbackstesting.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using ZivivodeTest::FakeBackend;
using ZivivodeTest::FakeReply;

namespace {

const QString OrderResultPath = QStringLiteral("/steam/result");
constexpr int SettleMs = 600; // several ticks of both pumps

} // namespace

class tst_SteamPumps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aPurchaseReachesTheHubOnce_data();
    void aPurchaseReachesTheHubOnce();
    void theLibrarysEndLeavesSteamToTheHub();

private:
    FakeBackend m_backend;
};

void tst_SteamPumps::initTestCase()
{
    // The store's order-id report goes to the loopback backend.
    m_backend.expect("GET", OrderResultPath, FakeReply::json("{}"));
    const QJsonObject urlTable{{QStringLiteral("steam_authorization_response"),
                                QStringLiteral("http://127.0.0.1:") + QString::number(m_backend.port())
                                    + OrderResultPath + QStringLiteral("?orderid=%1")}};
    QVERIFY(ZivivodeTest::writeFile(QStringLiteral("api_constants.json"), QJsonDocument(urlTable).toJson()));
    QVERIFY(VantelSDK::VApplication::instance().urlsManager()->init(QStringLiteral("api_constants.json")));

    SteamApiTesting::reset();
    SteamApiTesting::setClientRunning(true);
    // The start-up's own hold (Steam auto-login), as in the launcher.
    QVERIFY(SteamAPI_Init());
}

void tst_SteamPumps::aPurchaseReachesTheHubOnce_data()
{
    QTest::addColumn<bool>("authorized");
    QTest::newRow("authorised") << true;
    QTest::newRow("cancelled") << false;
}

void tst_SteamPumps::aPurchaseReachesTheHubOnce()
{
    QFETCH(bool, authorized);
    m_backend.clearRequests();
    ZivivodeManager hub;
    QSignalSpy canceled(&hub, &ZivivodeManager::steamMicroTxnAuthorizationCanceled);
    hub.runSteamApiCallback();
    VantelSDK::VantelSteam steam;
    QVERIFY(hub.isSteamCallbackTimerActive());
    QVERIFY(VantelSDK::SteamSDKEventLoop::instance().isPumping());

    SteamApiTesting::postCallback(
        MicroTxnAuthorizationResponse_t{480, 9007199254740993ull, std::uint8_t(authorized ? 1 : 0)});
    if (authorized) {
        QVERIFY(m_backend.waitForRequests("GET", OrderResultPath, 1));
        QCOMPARE(m_backend.requests("GET", OrderResultPath).first().query, QStringLiteral("orderid=9007199254740993"));
    } else {
        QVERIFY(canceled.wait(ZivivodeTest::EventTimeout));
        QCOMPARE(canceled.first().first().toString(), QString());
    }
    QTest::qWait(SettleMs);
    QCOMPARE(m_backend.requests("GET", OrderResultPath).size(), authorized ? 1 : 0);
    QCOMPARE(canceled.count(), authorized ? 0 : 1);
}

// The application's quit ends the library's loop for the rest of the process: the case runs in a
// process of its own.
void tst_SteamPumps::theLibrarysEndLeavesSteamToTheHub()
{
    if (ZivivodeTest::ranInOwnProcess())
        return;
    ZivivodeManager hub;
    QSignalSpy canceled(&hub, &ZivivodeManager::steamMicroTxnAuthorizationCanceled);
    VantelSDK::VantelSteam steam;
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
    QVERIFY(!VantelSDK::SteamSDKEventLoop::instance().isPumping());
    QCOMPARE(SteamApiTesting::counters().holders, 1);

    hub.runSteamApiCallback();
    SteamApiTesting::postCallback(MicroTxnAuthorizationResponse_t{480, 1, 0});
    QVERIFY(canceled.wait(ZivivodeTest::EventTimeout));
    QCOMPARE(canceled.count(), 1);
}

QTEST_MAIN(tst_SteamPumps)
#include "tst_steampumps.moc"
