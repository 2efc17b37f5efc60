// The two Steam callback pumps of the launcher process, the hub's store pump and the Steam
// library's event loop, over the one Steam layer: a record reaches the hub once, and the library's
// end at quit leaves Steam to the other holders.

#include "hub/zivivodemanager.h"

#include "demoproject.h"
#include "fakebackend.h"

#include "client/steamsdkeventloop.h"
#include "client/vantelsteam.h"
#include "config/configmanager.h"
#include "config/urlsmanager.h"
#include "core/vapplication.h"
#include "steam_api/steamapitesting.h"
#include "steam_api/steamcallbacks.h"
#include "steam_api/steamcallbackstesting.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using ZivivodeTest::DemoProject;
using ZivivodeTest::FakeBackend;

namespace {

const QString OrderResultPath = QStringLiteral("/steam/result");
constexpr int SettleMs = 600; // several ticks of both pumps

MicroTxnAuthorizationResponse_t purchase(quint64 orderId, bool authorized)
{
    MicroTxnAuthorizationResponse_t record;
    record.appId = 480;
    record.orderId = orderId;
    record.authorized = authorized ? 1 : 0;
    return record;
}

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
    std::unique_ptr<FakeBackend> m_backend;
    std::unique_ptr<DemoProject> m_project;
};

void tst_SteamPumps::initTestCase()
{
    m_backend = std::make_unique<FakeBackend>();
    m_project = std::make_unique<DemoProject>(m_backend.get());
    m_project->install();
    QVERIFY(m_project->writeLauncherConfig(QStringLiteral("config.json")));
    QVERIFY(m_project->writeUrlTable(QStringLiteral("api_constants.json")));
    VantelSDK::VApplication &core = VantelSDK::VApplication::instance();
    core.init(QCoreApplication::instance());
    QVERIFY(core.urlsManager()->init(QStringLiteral("api_constants.json")));
    VantelSDK::ConfigManager *config = core.configManager();
    core.urlsManager()->setProjectId(config->loginProjectId(), config->zivivodeProjectId(), QString(), 0);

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
    m_backend->clearRequests();
    ZivivodeManager hub;
    QSignalSpy canceled(&hub, &ZivivodeManager::steamMicroTxnAuthorizationCanceled);
    hub.runSteamApiCallback();
    VantelSDK::VantelSteam steam;
    QVERIFY(hub.isSteamCallbackTimerActive());
    QVERIFY(VantelSDK::SteamSDKEventLoop::instance().isPumping());

    SteamApiTesting::postCallback(purchase(9007199254740993ull, authorized));
    if (authorized) {
        QVERIFY(m_backend->waitForRequests("GET", OrderResultPath, 1));
        QCOMPARE(m_backend->requests("GET", OrderResultPath).first().query, QStringLiteral("orderid=9007199254740993"));
    } else {
        QVERIFY(canceled.wait());
        QCOMPARE(canceled.first().first().toString(), QString());
    }
    QTest::qWait(SettleMs);
    QCOMPARE(m_backend->requests("GET", OrderResultPath).size(), authorized ? 1 : 0);
    QCOMPARE(canceled.count(), authorized ? 0 : 1);
}

void tst_SteamPumps::theLibrarysEndLeavesSteamToTheHub()
{
    ZivivodeManager hub;
    QSignalSpy canceled(&hub, &ZivivodeManager::steamMicroTxnAuthorizationCanceled);
    VantelSDK::VantelSteam steam;
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
    QVERIFY(!VantelSDK::SteamSDKEventLoop::instance().isPumping());
    QCOMPARE(SteamApiTesting::counters().holders, 1);

    hub.runSteamApiCallback();
    SteamApiTesting::postCallback(purchase(1, false));
    QVERIFY(canceled.wait());
    QCOMPARE(canceled.count(), 1);
}

QTEST_MAIN(tst_SteamPumps)
#include "tst_steampumps.moc"
