// The store client's values: request records as hash and map keys, where store addresses come
// from, and the payment page's address.

#include "commerce/commerce.h"
#include "commerce/requestinfo.h"
#include "commerce/storeurls.h"

#include "testutils.h"

#include "config/deploymentsettings.h"
#include "config/urlsmanager.h"
#include "core/vapplication.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QTest>

#include <functional>

using VantelSDK::Commerce;
using VantelSDK::DeploymentSettings;
using VantelSDK::RequestInfo;
using VantelSDK::StoreUrls;

Q_DECLARE_METATYPE(std::function<void(RequestInfo &)>)

namespace {

using Change = std::function<void(RequestInfo &)>;

const QString TablePath = QStringLiteral("tables/urls.json");

QJsonObject storeTable()
{
    return QJsonObject{
        {QStringLiteral("access_url"), QStringLiteral("http://store.test/api/v2/projects/entitlement")},
        {QStringLiteral("coinloft_url"), QStringLiteral("http://pay.test/coinloft3")},
        {QStringLiteral("purchase_token_url"), QStringLiteral("http://store.test/api/v1/payment/token/")},
        {QStringLiteral("redeem_key_url"), QStringLiteral("http://store.test/api/v1/game_delivery/vantel_login/redeem_key")},
        {QStringLiteral("store_token_url"), QStringLiteral("http://store.test/api/v1/vantel_login/coinloft/token")},
        {QStringLiteral("virtual_items_url"), QStringLiteral("http://pay.test/coinloft2/api/virtualitems/")},
    };
}

void loadTable(const QJsonObject &table)
{
    QVERIFY(ZivivodeTest::writeFile(TablePath, QJsonDocument(table).toJson()));
    QVERIFY(VantelSDK::VApplication::instance().urlsManager()->init(TablePath));
}

} // namespace

class tst_StoreValues : public QObject
{
    Q_OBJECT

private slots:
    void init() { loadTable(storeTable()); }

    void requestInfoKeys_data();
    void requestInfoKeys();
    void equalProjectAndSkuAreOneMapKey();

    void storeAddressesComeFromTheUrlTable();
    void workingFolderFileIsIgnored();
    void missingKeyFallsBackToTheDeploymentHost();

    void storeURL_data();
    void storeURL();
};

void tst_StoreValues::requestInfoKeys_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("equal");
    QTest::newRow("user id") << Change([](RequestInfo &r) { r.userId = QStringLiteral("u2"); }) << false;
    QTest::newRow("country") << Change([](RequestInfo &r) { r.country = QStringLiteral("DE"); }) << false;
    QTest::newRow("project") << Change([](RequestInfo &r) { r.projectId = 43; }) << false;
    QTest::newRow("language") << Change([](RequestInfo &r) { r.language = QStringLiteral("ru"); }) << false;
    QTest::newRow("sku") << Change([](RequestInfo &r) { r.sku = QStringLiteral("other"); }) << false;
    QTest::newRow("ui size") << Change([](RequestInfo &r) { r.uiSize = QStringLiteral("small"); }) << false;
    QTest::newRow("ui theme") << Change([](RequestInfo &r) { r.uiTheme = QStringLiteral("light"); }) << false;
    QTest::newRow("item list view") << Change([](RequestInfo &r) { r.itemListView = QStringLiteral("grid"); }) << false;
    QTest::newRow("use user id") << Change([](RequestInfo &r) { r.useUserId = true; }) << false;
    QTest::newRow("hide e-mail") << Change([](RequestInfo &r) { r.hideEmail = true; }) << false;
    QTest::newRow("texts compared exactly") << Change([](RequestInfo &r) { r.country = QStringLiteral("us"); }) << false;
    QTest::newRow("cache switch") << Change([](RequestInfo &r) { r.useCache = false; }) << true;
    QTest::newRow("Steam payment") << Change([](RequestInfo &r) { r.steamPayment = true; }) << true;
    QTest::newRow("alternative payment") << Change([](RequestInfo &r) { r.altPaymentMethod = true; }) << true;
}

void tst_StoreValues::requestInfoKeys()
{
    QFETCH(Change, change);
    QFETCH(bool, equal);
    const RequestInfo base(QStringLiteral("pack"), 42, QStringLiteral("en"), QStringLiteral("US"));
    RequestInfo changed = base;
    change(changed);
    QCOMPARE(changed == base, equal);
    if (equal) {
        QCOMPARE(qHash(changed, 17), qHash(base, 17));
        QHash<RequestInfo, int> hash{{base, 1}};
        QCOMPARE(hash.value(changed), 1);
    }
}

void tst_StoreValues::equalProjectAndSkuAreOneMapKey()
{
    RequestInfo a(QStringLiteral("b-pack"), 42, QStringLiteral("en"), QStringLiteral("US"));
    RequestInfo sameKey(QStringLiteral("b-pack"), 42, QStringLiteral("ru"), QStringLiteral("DE"));
    RequestInfo laterSku(QStringLiteral("c-pack"), 42, QString(), QString());
    // Project ids are ordered as unsigned numbers: -1 comes after every other id.
    RequestInfo negative(QStringLiteral("a-pack"), -1, QString(), QString());
    RequestInfo earlierProject(QStringLiteral("z-pack"), 7, QString(), QString());

    QMap<RequestInfo, bool> map;
    map.insert(a, true);
    map.insert(negative, true);
    map.insert(laterSku, true);
    map.insert(earlierProject, true);
    map.insert(sameKey, false);
    QCOMPARE(map.size(), 4);
    QCOMPARE(map.value(a), false);
    const QList<RequestInfo> order = map.keys();
    QCOMPARE(order.at(0).projectId, qint64(7));
    QCOMPARE(order.at(1).sku, QStringLiteral("b-pack"));
    QCOMPARE(order.at(2).sku, QStringLiteral("c-pack"));
    QCOMPARE(order.at(3).projectId, qint64(-1));
}

void tst_StoreValues::storeAddressesComeFromTheUrlTable()
{
    const QJsonObject table = storeTable();
    const QStringList keys = StoreUrls::keys();
    QCOMPARE(keys.size(), 6);
    for (const QString &key : keys)
        QCOMPARE(StoreUrls::url(key), table.value(key).toString());
    QCOMPARE(StoreUrls::url(QStringLiteral("login_url")), QString());
}

void tst_StoreValues::workingFolderFileIsIgnored()
{
    // A table lying in the working folder would send the store requests, with the user's claims
    // and tokens, to another host.
    QJsonObject hostile;
    for (const QString &key : StoreUrls::keys())
        hostile.insert(key, QStringLiteral("http://attacker.test/steal"));
    QVERIFY(ZivivodeTest::writeFile(QStringLiteral("api_constants.json"), QJsonDocument(hostile).toJson()));
    for (const QString &key : StoreUrls::keys())
        QVERIFY2(!StoreUrls::url(key).contains(QLatin1String("attacker")), qPrintable(key));
    QVERIFY(Commerce::storeURL(QStringLiteral("T")).startsWith(QLatin1String("http://pay.test/")));
}

void tst_StoreValues::missingKeyFallsBackToTheDeploymentHost()
{
    QJsonObject table = storeTable();
    table.remove(QStringLiteral("access_url"));
    table.insert(QStringLiteral("coinloft_url"), QString());
    table.insert(QStringLiteral("login_url"), QStringLiteral("http://login.test/"));
    loadTable(table);
    DeploymentSettings::setValue(QStringLiteral("store_api_host"), QStringLiteral("store.deployment.test"));
    DeploymentSettings::setValue(QStringLiteral("payment_page_host"), QStringLiteral("pay.deployment.test"));

    QCOMPARE(StoreUrls::url(QStringLiteral("access_url")),
             QStringLiteral("https://store.deployment.test/api/v2/projects/entitlement"));
    QCOMPARE(StoreUrls::url(QStringLiteral("coinloft_url")), QStringLiteral("https://pay.deployment.test/coinloft3"));
    QCOMPARE(StoreUrls::url(QStringLiteral("store_token_url")), table.value(QStringLiteral("store_token_url")).toString());

    DeploymentSettings::setValue(QStringLiteral("store_api_host"), DeploymentSettings::defaultValue(QStringLiteral("store_api_host")));
    DeploymentSettings::setValue(QStringLiteral("payment_page_host"), DeploymentSettings::defaultValue(QStringLiteral("payment_page_host")));
}

void tst_StoreValues::storeURL_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << QStringLiteral("abc.DEF-123_x~") << QStringLiteral("http://pay.test/coinloft3?access_token=abc.DEF-123_x~");
    QTest::newRow("empty token keeps its item") << QString() << QStringLiteral("http://pay.test/coinloft3?access_token=");
    QTest::newRow("delimiters and plus are encoded")
        << QStringLiteral("a+b/c=d&e#f") << QStringLiteral("http://pay.test/coinloft3?access_token=a%2Bb%2Fc%3Dd%26e%23f");
}

void tst_StoreValues::storeURL()
{
    QFETCH(QString, token);
    QFETCH(QString, expected);
    QJsonObject table = storeTable();
    // A query already in the table's address is replaced.
    table.insert(QStringLiteral("coinloft_url"), QStringLiteral("http://pay.test/coinloft3?theme=dark"));
    loadTable(table);
    QCOMPARE(Commerce::storeURL(token), expected);
}

QTEST_GUILESS_MAIN(tst_StoreValues)
#include "tst_storevalues.moc"
