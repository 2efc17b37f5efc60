// Banner groups for the game page against a loopback backend.

#include "news/bannersmodel.h"
#include "news/bannersreceiver.h"

#include "demoproject.h"
#include "fakebackend.h"
#include "gamesfixture.h"

#include "config/configmanager.h"
#include "core/vapplication.h"
#include "network/httpapirequester.h"
#include "settings/sdksettings.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <ctime>
#include <limits>

using ZivivodeTest::FakeReply;

namespace {

const QString BannersPath = QStringLiteral("/projects/1001/banners");

QJsonObject banner(int id, int groupId, int order, const QString &type = QString(), const QJsonValue &gameId = 12)
{
    return QJsonObject{
        {QStringLiteral("id"), id},
        {QStringLiteral("group_id"), groupId},
        {QStringLiteral("order"), order},
        {QStringLiteral("type"), type},
        {QStringLiteral("group"), QJsonObject{{QStringLiteral("id"), groupId}, {QStringLiteral("game_id"), gameId},
                                              {QStringLiteral("size"), QStringLiteral("big")}, {QStringLiteral("title"), QStringLiteral("G")}}},
        {QStringLiteral("localized_contents"),
         QJsonArray{QJsonObject{{QStringLiteral("locale"), QStringLiteral("en")}, {QStringLiteral("title"), QStringLiteral("T%1").arg(id)},
                                {QStringLiteral("image"), QStringLiteral("//cdn/%1.png").arg(id)}}}},
    };
}

// The object is taken by value, so the key is added to a copy, or replaced there, and calls can be
// nested around banner().
QJsonObject with(QJsonObject object, const QString &key, const QJsonValue &value)
{
    object.insert(key, value);
    return object;
}

// Banner ids of the model, group by group: "3:1,2|7:5".
QString layout(const BannersModel *model)
{
    QStringList groups;
    for (const BannerGroup &group : model->groups()) {
        QStringList ids;
        for (const QVariant &b : group.banners)
            ids.append(b.toMap().value(QStringLiteral("id")).toString());
        groups.append(QString::number(group.id) + QLatin1Char(':') + ids.join(QLatin1Char(',')));
    }
    // A model without groups gives "", while a group kept without banners would show as "3:", so
    // the rows can tell a dropped group from an empty one.
    return groups.join(QLatin1Char('|'));
}

} // namespace

// Each test makes its own receiver on the shared requester, feeds it through its slots as the
// application's signals would, and compares the model's layout once bannersLoaded has come. The
// cache file, the settings and the configuration outlive a receiver, so they are put back between
// tests.
class tst_BannersReceiver : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void filtering_data();
    void filtering();
    void storeKeys();
    void cacheFallback_data();
    void cacheFallback();
    void knownKeySendsNothing();
    void waitForAConnectionIsNotTimed();
    void lateReplyForEarlierGame();
    void parseIsFast();

private:
    // Runs one load of game 12 with the given reply; returns the model's layout.
    QString load(BannersReceiver &receiver, const QList<FakeReply> &replies);
    GamesFixture::DemoBackend m_demo;
};

void tst_BannersReceiver::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("BannersTest"));
}

void tst_BannersReceiver::init()
{
    // Qt Test calls init() before each test function and again for each data row. Removing the
    // cache file keeps banners saved by one row from answering the failed request of the next.
    // Region US and language "en" are what the region row and the contents made by banner() rely
    // on.
    m_demo.start(QStringLiteral("t1"));
    QFile::remove(BannersReceiver::cacheFilePath());
    auto *settings = VantelSDK::VApplication::instance().settingsManager();
    settings->setSystemRegion(QStringLiteral("US"));
    settings->setStoreEnabled(true);
    settings->setLanguageCode(QStringLiteral("en"));
}

QString tst_BannersReceiver::load(BannersReceiver &receiver, const QList<FakeReply> &replies)
{
    // The reply and the spy are in place before the receiver is told anything, so neither the
    // request nor the signal can be missed.
    m_demo.backend->expect("POST", BannersPath, replies);
    QSignalSpy loaded(&receiver, &BannersReceiver::bannersLoaded);
    receiver.onGameIdChanged(12, {QVariantMap{{QStringLiteral("item_id"), 9}, {QStringLiteral("sku"), QStringLiteral("pkg-9")},
                                              {QStringLiteral("price"), QStringLiteral("5")}, {QStringLiteral("currency"), QStringLiteral("USD")}}});
    // The game id alone is not the last input: the empty package list, meaning that nothing is
    // owned, follows it here. Store data is never given by this helper, which the row "item before
    // store data" depends on.
    receiver.onPackagesListCreated({});
    // wait() counts only signals emitted while it runs. A load that finished inside the slot call
    // above would end here as "no bannersLoaded", so this helper suits loads that go to the
    // network.
    if (!loaded.wait(ZivivodeTest::EventTimeout))
        return QStringLiteral("no bannersLoaded");
    return layout(receiver.model());
}

void tst_BannersReceiver::filtering_data()
{
    QTest::addColumn<QJsonValue>("reply");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("hideNews");

    // Groups 7 and 3 come out as 3 and 7. Within group 3, banner 3 has order 1 and banner 2 has
    // order 2, hence "3:3,2", whatever their order in the reply.
    QTest::newRow("groups ascending, banners by order") << QJsonValue(QJsonObject{{QStringLiteral("banners"),
        QJsonArray{banner(1, 7, 1), banner(2, 3, 2), banner(3, 3, 1)}}}) << "3:3,2|7:1" << false;
    QTest::newRow("bare array") << QJsonValue(QJsonArray{banner(1, 3, 1)}) << "3:1" << false;
    // The region set in init() is US: banner 1 is for DE only and goes, banner 2 names US, and
    // banner 3 names no region and so is shown everywhere.
    QTest::newRow("region") << QJsonValue(QJsonArray{
        with(banner(1, 3, 1), QStringLiteral("regions"), QJsonArray{QStringLiteral("DE")}),
        with(banner(2, 3, 2), QStringLiteral("regions"), QJsonArray{QStringLiteral("US")}), banner(3, 3, 3)})
        << "3:2,3" << false;
    // The game id "12" as text must match the number 12. Banner 2 belongs to game 13 and takes its
    // group 4 with it.
    QTest::newRow("game id as text, other game") << QJsonValue(QJsonArray{banner(1, 3, 1, QString(), QStringLiteral("12")),
        banner(2, 4, 1, QString(), 13)}) << "3:1" << false;
    // With the news page hidden, the article is dropped. It was the only banner of group 3, so the
    // group must vanish too instead of staying as "3:".
    QTest::newRow("hidden article leaves its group empty") << QJsonValue(QJsonArray{banner(1, 3, 1, QStringLiteral("article")),
        banner(2, 4, 1)}) << "4:2" << true;
    // An item banner needs store data, which has not arrived here, so only the plain banner 2 of
    // the same group is left.
    QTest::newRow("item before store data") << QJsonValue(QJsonArray{banner(1, 3, 1, QStringLiteral("item")), banner(2, 3, 2)})
        << "3:2" << false;
    // A JSON string marks a raw body: filtering() sends its text as it is, without quotes, so the
    // receiver gets something that does not parse.
    QTest::newRow("not JSON") << QJsonValue(QStringLiteral("<html>")) << "" << false;
}

void tst_BannersReceiver::filtering()
{
    QFETCH(QJsonValue, reply);
    QFETCH(QString, expected);
    QFETCH(bool, hideNews);
    VantelSDK::ConfigManager *config = VantelSDK::VApplication::instance().configManager();
    // The configuration belongs to the application, not to the receiver, so it is set for the row
    // before the receiver exists and put back at the end of the test for the functions that
    // follow.
    config->initConfigurationValues(QJsonObject{{QStringLiteral("hide_news_page"), hideNews}}, QJsonObject());
    BannersReceiver receiver(m_demo.requester);
    const QByteArray body = reply.isString() ? reply.toString().toUtf8()
        : reply.isArray() ? QJsonDocument(reply.toArray()).toJson() : QJsonDocument(reply.toObject()).toJson();
    QCOMPARE(load(receiver, {FakeReply::ok(body)}), expected);
    QCOMPARE(receiver.loadingInProgress(), false);
    const QJsonObject request = QJsonDocument::fromJson(m_demo.backend->requests("POST", BannersPath).last().body).object();
    QCOMPARE(request.value(QStringLiteral("game_id")).toInt(), 12);
    // The default of true makes a missing key fail as well: the request has to carry
    // show_unpublished as an explicit false.
    QCOMPARE(request.value(QStringLiteral("show_unpublished")).toBool(true), false);
    QCOMPARE(m_demo.backend->requests("POST", BannersPath).last().header("Authorization"), QByteArray("Bearer t1"));
    config->initConfigurationValues(QJsonObject{{QStringLiteral("hide_news_page"), false}}, QJsonObject());
}

void tst_BannersReceiver::storeKeys()
{
    BannersReceiver receiver(m_demo.requester);
    // The item ids choose where a banner's extra keys come from: 9 is the package passed with the
    // game id, 40 is the item in the store data below, and 41 is in neither.
    const QJsonArray banners{with(banner(1, 3, 1, QStringLiteral("game")), QStringLiteral("item_id"), 9),
                             with(banner(2, 3, 2, QStringLiteral("item")), QStringLiteral("item_id"), 40),
                             with(banner(3, 3, 3, QStringLiteral("item")), QStringLiteral("item_id"), 41)};
    m_demo.backend->expect("POST", BannersPath, FakeReply::json(QJsonDocument(banners).toJson()));
    QSignalSpy loaded(&receiver, &BannersReceiver::bannersLoaded);
    receiver.onGameIdChanged(12, {QVariantMap{{QStringLiteral("item_id"), 9}, {QStringLiteral("sku"), QStringLiteral("pkg-9")},
                                              {QStringLiteral("price"), QStringLiteral("5")}, {QStringLiteral("currency"), QStringLiteral("USD")}}});
    // The end is reckoned from the current time, so the promotion is still running whenever the
    // test is run.
    const QString end = QDateTime::currentDateTimeUtc().addDays(1).toString(Qt::ISODate);
    receiver.onStoreInfoloaded(true, {QVariantMap{{QStringLiteral("virtual_items"), QVariantList{
        QVariantMap{{QStringLiteral("id"), 40}, {QStringLiteral("sku"), QStringLiteral("gold")}, {QStringLiteral("amount"), QStringLiteral("4")},
                    {QStringLiteral("promotion_end_time"), end}, {QStringLiteral("discount_percent"), 20}}}}}});
    QVERIFY(loaded.wait(ZivivodeTest::EventTimeout));
    QCOMPARE(layout(receiver.model()), QStringLiteral("3:1,2,3"));
    const QVariantList maps = receiver.model()->groups().first().banners;
    QCOMPARE(maps.at(0).toMap().value(QStringLiteral("sku")).toString(), QStringLiteral("pkg-9"));
    // A package's "price" arrives in the banner's map under "amount", the key that store items use
    // themselves.
    QCOMPARE(maps.at(0).toMap().value(QStringLiteral("amount")).toString(), QStringLiteral("5"));
    QCOMPARE(maps.at(0).toMap().value(QStringLiteral("image")).toString(), QStringLiteral("http://cdn/1.png"));
    // The store's discount_percent and promotion_end_time become "percent" and "promo_end", the
    // latter as a date that must have parsed.
    QCOMPARE(maps.at(1).toMap().value(QStringLiteral("percent")).toUInt(), 20u);
    QVERIFY(maps.at(1).toMap().value(QStringLiteral("promo_end")).toDateTime().isValid());
    // Once store data is there, an item that the store does not know keeps its banner, only
    // without store keys; compare the row "item before store data", where the banner is left out.
    QVERIFY(!maps.at(2).toMap().contains(QStringLiteral("sku")));

    // The user owns the package (a new request key): its banner goes.
    receiver.onPackagesListCreated({{12, QVariantList{QStringLiteral("pkg-9")}}});
    QVERIFY(loaded.wait(ZivivodeTest::EventTimeout));
    // The owned packages are given by game id, here "pkg-9" for game 12, which is the sku of
    // banner 1. Banners 2 and 3 are items and stay, without the store data being given a second
    // time.
    QCOMPARE(layout(receiver.model()), QStringLiteral("3:2,3"));
}

void tst_BannersReceiver::cacheFallback_data()
{
    QTest::addColumn<FakeReply>("failure");
    QTest::addColumn<bool>("withCache");
    QTest::addColumn<QString>("expected");
    QTest::newRow("500 with cache") << FakeReply::withStatus(500) << true << "3:1";
    QTest::newRow("500 without cache") << FakeReply::withStatus(500) << false << "";
    // A success status is not enough: a body that is not JSON has to be handled like a failed
    // request, showing the saved banners and leaving the file alone.
    QTest::newRow("non-JSON 200 keeps the cache") << FakeReply::ok("<html>oops</html>") << true << "3:1";
    QTest::newRow("time-out with cache") << FakeReply::noAnswer() << true << "3:1";
}

void tst_BannersReceiver::cacheFallback()
{
    QFETCH(FakeReply, failure);
    QFETCH(bool, withCache);
    QFETCH(QString, expected);
    // The first receiver fills the cache file by a good load and is destroyed at the end of this
    // block, so the second one has to get the banner from the file.
    if (withCache) {
        BannersReceiver first(m_demo.requester);
        QCOMPARE(load(first, {FakeReply::json(QJsonDocument(QJsonArray{banner(1, 3, 1)}).toJson())}), QStringLiteral("3:1"));
    }
    BannersReceiver receiver(m_demo.requester);
    // Shortened for the row without any answer, where only the receiver's own time-out can end the
    // load that load() waits for.
    receiver.setRequestTimeout(1000);
    QCOMPARE(load(receiver, {failure}), expected);
    QCOMPARE(receiver.loadingInProgress(), false);
    // A failure neither creates the cache file nor deletes it. The check after this one makes sure
    // that the file still holds a JSON array and was not overwritten by the failed reply's body.
    QCOMPARE(QFile::exists(BannersReceiver::cacheFilePath()), withCache);
    if (withCache)
        QVERIFY(QJsonDocument::fromJson([] { QFile f(BannersReceiver::cacheFilePath()); f.open(QIODevice::ReadOnly); return f.readAll(); }()).isArray());
}

void tst_BannersReceiver::knownKeySendsNothing()
{
    BannersReceiver receiver(m_demo.requester);
    QCOMPARE(load(receiver, {FakeReply::json(QJsonDocument(QJsonArray{banner(1, 3, 1)}).toJson())}), QStringLiteral("3:1"));
    // Counted after the first load, so that the later comparisons show whether anything more was
    // sent.
    const int sent = m_demo.backend->requests("POST", BannersPath).size();
    QSignalSpy loaded(&receiver, &BannersReceiver::bannersLoaded);
    // The locale change starts a new load, which then waits for the package list. With that list
    // the inputs are the same as before, so the remembered reply is used.
    receiver.onLocaleChanged(QString());
    QVERIFY(receiver.loadingInProgress());
    receiver.onPackagesListCreated({});
    // There is no wait here on purpose: the signal must have come within the slot call, before the
    // event loop could have delivered a network reply.
    QCOMPARE(loaded.size(), 1);
    QCOMPARE(receiver.loadingInProgress(), false);
    QCOMPARE(layout(receiver.model()), QStringLiteral("3:1"));
    QCOMPARE(m_demo.backend->requests("POST", BannersPath).size(), sent);

    // Game 0: stored, nothing sent.
    receiver.onGameIdChanged(0, {});
    receiver.onPackagesListCreated({});
    QCOMPARE(m_demo.backend->requests("POST", BannersPath).size(), sent);
    QCOMPARE(receiver.model()->rowCount(), 0);
}

// Every connection to the service is taken by slower requests when the banners are asked for:
// the request waits its turn, and its time-out counts only from when it goes out.
void tst_BannersReceiver::waitForAConnectionIsNotTimed()
{
    // The numbers only work together: up to 1500 ms for a free connection and 1000 ms for the
    // reply make about 2500 ms, over the 2000 ms time-out. Counted from the sending, the request
    // needs 1000 ms and succeeds. Counted from the asking, it would be given up, and with no cache
    // file the layout would not be "3:1".
    m_demo.backend->expect("GET", QStringLiteral("/slow"), FakeReply::ok("{}").delayed(1500));
    for (int i = 0; i < VantelSDK::HttpApiRequester::ConnectionsPerHost; ++i)
        m_demo.requester->get(m_demo.backend->url(QStringLiteral("/slow")));
    BannersReceiver receiver(m_demo.requester);
    receiver.setRequestTimeout(2000);
    QCOMPARE(load(receiver, {FakeReply::json(QJsonDocument(QJsonArray{banner(1, 3, 1)}).toJson()).delayed(1000)}),
             QStringLiteral("3:1"));
}

void tst_BannersReceiver::lateReplyForEarlierGame()
{
    BannersReceiver receiver(m_demo.requester);
    m_demo.backend->expect("POST", BannersPath, FakeReply::json(QJsonDocument(QJsonArray{banner(1, 3, 1)}).toJson()).delayed(500));
    QSignalSpy loaded(&receiver, &BannersReceiver::bannersLoaded);
    receiver.onGameIdChanged(12, {});
    receiver.onPackagesListCreated({});
    // The game may change only once the backend has the request. Otherwise the request for game 12
    // might not be under way, and there would be no late reply to test.
    QVERIFY(m_demo.backend->waitForRequests("POST", BannersPath, 1));
    receiver.onGameIdChanged(13, {});
    QVERIFY(loaded.wait(ZivivodeTest::EventTimeout));
    // The reply held banner 1 of game 12, but the current game is 13 by now, so nothing of it may
    // show in the model.
    QCOMPARE(receiver.model()->rowCount(), 0);
}

void tst_BannersReceiver::parseIsFast()
{
    // The remembered reply is parsed again without the network, for 50 banners by 20 items and for
    // ten times both. The thread's own CPU time is measured (other work on a busy machine does not
    // count), the least of a few runs: the work grows with the banners and the items, not with
    // their product, so ten times both takes far less than a hundred times as long.
    const auto threadCpuNs = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
    };
    // Gives the least CPU time of one parse in nanoseconds, or -1 when the first load fails or the
    // model has not the 20 groups that i % 20 makes. The item ids wrap at itemCount, so each
    // banner finds its item: with 20 items, banner 21 points to item 0 again.
    const auto parseNs = [&](int bannerCount, int itemCount) -> qint64 {
        QJsonArray banners;
        for (int i = 0; i < bannerCount; ++i)
            banners.append(with(banner(i + 1, i % 20, i, QStringLiteral("item")), QStringLiteral("item_id"), i % itemCount));
        QVariantList items;
        for (int i = 0; i < itemCount; ++i)
            items.append(QVariantMap{{QStringLiteral("id"), i}, {QStringLiteral("sku"), QStringLiteral("s%1").arg(i)}});
        BannersReceiver receiver(m_demo.requester);
        m_demo.backend->expect("POST", BannersPath, FakeReply::json(QJsonDocument(banners).toJson()));
        QSignalSpy loaded(&receiver, &BannersReceiver::bannersLoaded);
        receiver.onGameIdChanged(12, {});
        receiver.onStoreInfoloaded(true, {QVariantMap{{QStringLiteral("virtual_items"), items}}});
        if (!loaded.wait(ZivivodeTest::EventTimeout) || receiver.model()->rowCount() != 20)
            return -1;
        qint64 least = std::numeric_limits<qint64>::max();
        for (int run = 0; run < 5; ++run) {
            const qint64 before = threadCpuNs();
            // The same store data gives a known request key, so the whole parse happens inside
            // this call and on this thread, which is what makes the thread's clock the right
            // measure.
            receiver.onStoreInfoloaded(true, {QVariantMap{{QStringLiteral("virtual_items"), items}}});
            least = std::min(least, threadCpuNs() - before);
        }
        return least;
    };
    // 50 by 20 is 1000 pairs and 500 by 200 is 100000. Work that follows the sum grows about 10
    // times and work that follows the product about 100 times; the limit of 30 lies between them
    // with room for noise.
    const qint64 small = parseNs(50, 20);
    const qint64 large = parseNs(500, 200);
    // This also catches the -1 of a failed load, which would otherwise make the ratio meaningless.
    QVERIFY(small > 0 && large > 0);
    qInfo("50 banners by 20 items parsed in %.2f ms of CPU, 500 by 200 in %.2f ms", small / 1e6, large / 1e6);
    QVERIFY2(large < 30 * small, qPrintable(QStringLiteral("%1 times as long").arg(double(large) / small, 0, 'f', 1)));
}

QTEST_GUILESS_MAIN(tst_BannersReceiver)
#include "tst_bannersreceiver.moc"
