// The hub's key redemption against the demo store: the demo key unlocks Lantern Keep for the
// signed-in user once, other keys are refused, and the QML sees the error values.

#include "app/startup.h"
#include "hub/zivivodemanager.h"

#include "authtestenvironment.h"
#include "demoauth.h"
#include "demostore.h"

#include "commerce/commerce.h"
#include "core/vapplication.h"
#include "network/httpapirequester.h"
#include "session/abstractsession.h"
#include "settings/sdksettings.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using VantelSDK::KeyRedeemError;
namespace DemoStore = ZivivodeTest::DemoStore;

// Qt Test calls init() before each test function and again before each data row, so no test sees
// keys redeemed by another. Each hub is a local of its test and signs in anew.
class tst_HubRedeemKey : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void demoKeyUnlocksLanternKeepOnce();
    void refusedKeys_data();
    void refusedKeys();
    void errorValuesInQml();

private:
    bool signIn(ZivivodeManager &hub);
    static QVariantList lanternKeepPackages();

    // Held by pointer so that init() can destroy and rebuild it between tests; it outlives the hub
    // that each test creates.
    std::unique_ptr<AuthTestEnvironment> m_environment;
};

void tst_HubRedeemKey::init()
{
    // The demo project on a fresh backend (its store forgets every redeemed key), the URL table
    // pointed at it, credentials in memory.
    m_environment.reset();
    // The old environment is already gone here. Assignment alone would construct the new one first
    // and destroy the old one afterwards, so their setup and teardown would overlap.
    m_environment = std::make_unique<AuthTestEnvironment>();
    VantelSDK::VApplication::instance().settingsManager()->setLanguageCode(QStringLiteral("en"));
}

// Returns true once loginFinished arrives within the timeout. Callers wrap it in QVERIFY, which
// ends the test if the wait runs out.
bool tst_HubRedeemKey::signIn(ZivivodeManager &hub)
{
    VantelSDK::AuthManager *auth = hub.authManager();
    auth->loginViaVantelLogin(QLatin1String(ZivivodeTest::DemoAuth::Login), QLatin1String(ZivivodeTest::DemoAuth::Password), false);
    // The session is read after the login call, so the spy sees only signals emitted from then on,
    // while wait() runs the event loop.
    QSignalSpy finished(auth->CurrentSession(), &VantelSDK::AbstractSession::loginFinished);
    return finished.wait(ZivivodeTest::EventTimeout);
}

QVariantList tst_HubRedeemKey::lanternKeepPackages()
{
    // One package, whose sku is the same constant that the access check later asks about.
    return {QVariantMap{{QStringLiteral("sku"), QLatin1String(DemoStore::LanternKeepPackage)},
                        {QStringLiteral("item_id"), 7u},
                        {QStringLiteral("price"), 14.99},
                        {QStringLiteral("currency"), QStringLiteral("USD")}}};
}

void tst_HubRedeemKey::demoKeyUnlocksLanternKeepOnce()
{
    ZivivodeManager hub;
    QVERIFY(signIn(hub));
    QSignalSpy finished(&hub, &ZivivodeManager::redeemKeyFinished);
    QSignalSpy failed(&hub, &ZivivodeManager::redeemKeyFailed);

    hub.redeemKey(QLatin1String(DemoStore::DemoKey), lanternKeepPackages(), DemoStore::LanternKeepProject);
    // wait() counts only emissions that arrive after it starts, so success has to be reported
    // after redeemKey() has returned.
    QVERIFY(finished.wait(ZivivodeTest::EventTimeout));
    QCOMPARE(failed.count(), 0);

    // The store now lists the package for this user.
    VantelSDK::Commerce commerce(hub.requester(), hub.sharedAuthManager());
    QSignalSpy access(&commerce, &VantelSDK::Commerce::accessInfoReceiveFinished);
    const VantelSDK::RequestInfo package(QLatin1String(DemoStore::LanternKeepPackage), DemoStore::LanternKeepProject,
                                         QStringLiteral("en"), QStringLiteral("US"));
    commerce.receiveAccessInfo({package});
    QVERIFY(access.wait(ZivivodeTest::EventTimeout));
    QCOMPARE(access.first().at(0).value<VantelSDK::CommerceError>().code, VantelSDK::CommerceError::NoError);
    // The map is looked up with the same RequestInfo that was requested. A missing entry yields
    // false, so it fails here just like a denied one.
    QCOMPARE(access.first().at(1).value<VantelSDK::accessInfoMap>().value(package), true);

    // The key is spent.
    hub.redeemKey(QLatin1String(DemoStore::DemoKey), lanternKeepPackages(), DemoStore::LanternKeepProject);
    QVERIFY(failed.wait(ZivivodeTest::EventTimeout));
    // This spy has counted since before the first redemption, so 1 means the second attempt added
    // no success.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(failed.first().at(0).value<KeyRedeemError::Error>(), KeyRedeemError::KeyAlreadyActivated);
}

void tst_HubRedeemKey::refusedKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariantList>("packages");
    QTest::addColumn<int>("error");
    QTest::newRow("another key") << QStringLiteral("LKEEP-DEMO-0000-ZIVI") << lanternKeepPackages() << int(KeyRedeemError::KeyInvalid);
    // The key itself is the valid one and the store is fresh for this row, so only the empty
    // package list can cause the refusal.
    QTest::newRow("no packages") << QString::fromLatin1(DemoStore::DemoKey) << QVariantList() << int(KeyRedeemError::NoPacks);
    QTest::newRow("empty key") << QString() << lanternKeepPackages() << int(KeyRedeemError::KeyInvalid);
}

void tst_HubRedeemKey::refusedKeys()
{
    QFETCH(QString, key);
    QFETCH(QVariantList, packages);
    QFETCH(int, error);
    ZivivodeManager hub;
    QVERIFY(signIn(hub));
    QSignalSpy finished(&hub, &ZivivodeManager::redeemKeyFinished);
    QSignalSpy failed(&hub, &ZivivodeManager::redeemKeyFailed);
    hub.redeemKey(key, packages, DemoStore::LanternKeepProject);
    // A refusal may be emitted inside redeemKey() itself. wait() would miss it and time out, so
    // the count is checked first.
    QVERIFY(failed.count() == 1 || failed.wait(ZivivodeTest::EventTimeout));
    // Keeps events running for another 100 ms, so that a duplicate failure or a late success would
    // show up in the counts below.
    QTest::qWait(100);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(int(failed.first().at(0).value<KeyRedeemError::Error>()), error);
}

void tst_HubRedeemKey::errorValuesInQml()
{
    // The types must be registered before setData() compiles the text, or the VantelSDK import
    // would not resolve.
    Startup::registerQmlTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.15\n"
                      "import VantelSDK 1.0\n"
                      "QtObject {\n"
                      "    property int activated: KeyRedeemError.KeyAlreadyActivated\n"
                      "    property int failed: KeyRedeemError.FailedRedeemKey\n"
                      "    property int invalid: KeyRedeemError.KeyInvalid\n"
                      "}\n",
                      QUrl());
    // create() returns null if the text failed to compile, and otherwise hands ownership to the
    // caller. Declared after the engine, the object is destroyed before it.
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(object->property("activated").toInt(), int(KeyRedeemError::KeyAlreadyActivated));
    QCOMPARE(object->property("failed").toInt(), int(KeyRedeemError::FailedRedeemKey));
    QCOMPARE(object->property("invalid").toInt(), int(KeyRedeemError::KeyInvalid));
}

// Supplies a main() that creates the application object first, which the event loops behind the
// waits depend on.
QTEST_MAIN(tst_HubRedeemKey)
#include "tst_hubredeemkey.moc"
