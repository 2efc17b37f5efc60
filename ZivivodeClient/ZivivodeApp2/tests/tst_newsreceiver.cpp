// News lists, banner news and single news against a loopback backend.

#include "news/bannersnewsmodel.h"
#include "news/newsmodel.h"
#include "news/newspicker.h"
#include "news/newsreceiver.h"

#include "demoproject.h"
#include "fakebackend.h"
#include "gamesfixture.h"
#include "logcapture.h"

#include "config/configmanager.h"
#include "config/urlsmanager.h"
#include "core/vapplication.h"
#include "network/httpapirequest.h"
#include "network/httpapirequester.h"
#include "settings/sdksettings.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include <memory>
#include <vector>

using ZivivodeTest::FakeReply;

namespace {

// The project id is part of each path, so the demo configuration has to use project 1001 for these
// expectations to be hit.
const QString NewsPath = QStringLiteral("/projects/1001/news");
const QString BannerNewsPath = QStringLiteral("/projects/1001/banner_news");

// Builds a news reply in which each field follows from the id: 2 gives title "N2", date 1700000002
// and image "//i/2". Without a next URL the key is left out altogether, which is how a last page
// looks.
QByteArray page(const QList<int> &ids, const QString &nextUrl = QString())
{
    QJsonArray news;
    for (int id : ids)
        news.append(QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("title"), QStringLiteral("N%1").arg(id)},
                                {QStringLiteral("date"), 1700000000 + id}, {QStringLiteral("image"), QStringLiteral("//i/%1").arg(id)}});
    QJsonObject object{{QStringLiteral("news"), news}};
    if (!nextUrl.isEmpty())
        object.insert(QStringLiteral("next_url"), nextUrl);
    return QJsonDocument(object).toJson();
}

// A banner reply with a single entry, hence the row count of 1 that the tests expect. Its image
// has a full URL, unlike the scheme-less ones of page().
QByteArray bannerNews(int id)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("banner_news"), QJsonArray{QJsonObject{
        {QStringLiteral("id"), id}, {QStringLiteral("title"), QStringLiteral("B")}, {QStringLiteral("image"), QStringLiteral("https://i/b")}}}}}).toJson();
}

// Joins the ids in row order, such as "1,2,3", so one comparison catches missing, doubled and
// misplaced rows.
QString ids(const NewsModel &model)
{
    QStringList list;
    for (int row = 0; row < model.rowCount(); ++row)
        list.append(model.data(model.index(row), NewsModel::IdRole).toString());
    return list.join(QLatin1Char(','));
}

// The REST client, keeping the requests it made.
class RecordingRequester : public VantelSDK::HttpApiRequester
{
public:
    // Leaves the request to the base class and only notes it, in the order the requests are made.
    VantelSDK::HttpApiRequest *get(const QUrl &url) override
    {
        VantelSDK::HttpApiRequest *request = VantelSDK::HttpApiRequester::get(url);
        requests.append(request);
        return request;
    }
    // Guarded pointers, because the requests may be deleted while the list still holds them; an
    // entry then turns null, which a test waits for.
    QList<QPointer<VantelSDK::HttpApiRequest>> requests;
};

// A news receiver with models of its own, wired to the application's shared managers. Game id 0
// stands for the news of all games and puts no game_id into the query.
struct Receiver
{
    // A request gives up after `requestTimeout`: cases that wait for a time-out set it short.
    explicit Receiver(QSharedPointer<VantelSDK::IHttpApiRequester> requester, qulonglong gameId = 0,
                      int requestTimeout = ZivivodeTest::EventTimeout)
        : receiver(requester, &news, &banners)
    {
        // The managers belong to the application and are shared by all receivers, so a region or
        // language set through them outlives a single receiver.
        VantelSDK::VApplication &core = VantelSDK::VApplication::instance();
        receiver.setSettingsManager(core.settingsManager());
        receiver.setUrlsManager(core.urlsManager());
        receiver.setConfigManager(core.configManager());
        receiver.setGameId(gameId);
        receiver.setRequestTimeout(requestTimeout);
    }
    // Waits for both lists and returns false if they are still loading at the time limit. With no
    // load running it returns true at once, so call it after starting one.
    bool waitIdle()
    {
        return QTest::qWaitFor([this] { return !receiver.newsIsLoading() && !receiver.bannersIsLoading(); }, ZivivodeTest::EventTimeout);
    }
    // The models stand before the receiver because it gets their addresses: they are constructed
    // first and destroyed last.
    NewsModel news;
    BannersNewsModel banners;
    NewsReceiver receiver;
};

} // namespace

class tst_NewsReceiver : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void urls_data();
    void urls();
    void paging();
    void redirect();
    void failure_data();
    void failure();
    void failedLaterPageKeepsPages();
    void manyListsAtOnce_data();
    void manyListsAtOnce();
    void replyWhileTheTimeOutIsDue_data();
    void replyWhileTheTimeOutIsDue();
    void languageChangeMidLoad();
    void disabled();
    void picker();
    void pickerAbort();

private:
    // Restarted by init() for each case. It supplies the fake backend and the requester that
    // carries the access token.
    GamesFixture::DemoBackend m_demo;
};

void tst_NewsReceiver::initTestCase()
{
    // The application name is part of Qt's cache location, so init() empties a directory of this
    // test's own and not that of another program.
    QCoreApplication::setApplicationName(QStringLiteral("NewsTest"));
}

// Brings each case to the same start: token "t1", no cached lists, no region, and good answers on
// both paths. Tests then override only the replies they care about.
void tst_NewsReceiver::init()
{
    m_demo.start(QStringLiteral("t1"));
    // Lists saved by an earlier case would otherwise be shown after a failed load, and the rows of
    // failure() without a cache would not get their error.
    QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).removeRecursively();
    VantelSDK::VApplication::instance().settingsManager()->setSystemRegion(QString());
    m_demo.backend->expect("GET", NewsPath, FakeReply::json(page({1, 2})));
    m_demo.backend->expect("GET", BannerNewsPath, FakeReply::json(bannerNews(5)));
    // The picker's cache belongs to the process, not to an object, so it would carry news from one
    // case to the next.
    NewsPicker::clearCache();
}

// A region or game that isn't set leaves its parameter out of the query instead of sending it
// empty.
void tst_NewsReceiver::urls_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<qulonglong>("gameId");
    QTest::addColumn<QString>("query");
    QTest::newRow("all games") << QString() << 0ull << "limit=10&locale=en";
    QTest::newRow("region and game") << "US" << 7ull << "limit=10&locale=en&region=US&game_id=7";
}

void tst_NewsReceiver::urls()
{
    QFETCH(QString, region);
    QFETCH(qulonglong, gameId);
    QFETCH(QString, query);
    VantelSDK::VApplication::instance().settingsManager()->setSystemRegion(region);
    Receiver r(m_demo.requester, gameId);
    QSignalSpy loaded(&r.receiver, &NewsReceiver::newsListLoaded);
    r.receiver.loadAllNews();
    QVERIFY(r.waitIdle());
    QCOMPARE(loaded.size(), 1);
    QCOMPARE(m_demo.backend->requests("GET", NewsPath).last().query, query);
    // The banner query must have the same tail after the locale. "locale" starts at 9 and
    // "locale=en" has 9 characters, so the text from 18 on is compared: "&region=US&game_id=7" in
    // the second row. In the first row nothing is left and the check passes by itself.
    QVERIFY(m_demo.backend->requests("GET", BannerNewsPath).last().query.endsWith(query.mid(query.indexOf(QLatin1String("locale")) + 9)));
    QCOMPARE(ids(r.news), QStringLiteral("1,2"));
    QCOMPARE(r.banners.rowCount(), 1);
    // The reply has "//i/1", without a scheme; the model gives it out as a full http address.
    QCOMPARE(r.news.data(r.news.index(0), NewsModel::ImageRole).toString(), QStringLiteral("http://i/1"));
    QCOMPARE(r.news.data(r.news.index(0), NewsModel::DateRole).toDateTime(), QDateTime::fromSecsSinceEpoch(1700000001));
    // Cache files are kept by project and game, so the two rows look for different files.
    const QString project = VantelSDK::VApplication::instance().configManager()->zivivodeProjectId();
    // The caches are written in the background.
    QTRY_VERIFY(QFile::exists(NewsReceiver::newsCachePath(project, static_cast<qint64>(gameId))));
    QTRY_VERIFY(QFile::exists(NewsReceiver::bannersCachePath(project, static_cast<qint64>(gameId))));
}

void tst_NewsReceiver::paging()
{
    // The next page is a full URL taken from the reply, and the receiver requests it as it stands.
    // The expectation with the query answers it, the one without answers the first page.
    m_demo.backend->expect("GET", NewsPath, FakeReply::json(page({1, 2}, m_demo.backend->url(QStringLiteral("/projects/1001/news?page=2")).toString())));
    m_demo.backend->expect("GET", NewsPath + QStringLiteral("?page=2"), FakeReply::json(page({3})));
    Receiver r(m_demo.requester);
    r.receiver.loadAllNews();
    QVERIFY(r.waitIdle());
    QVERIFY(r.receiver.hasNextNewsPage());
    QVERIFY(r.receiver.loadNextNewsPage());
    QVERIFY(r.waitIdle());
    QCOMPARE(ids(r.news), QStringLiteral("1,2,3"));
    // The second page names no next one, so paging ends: loadNextNewsPage() returns false.
    QVERIFY(!r.receiver.hasNextNewsPage());
    QVERIFY(!r.receiver.loadNextNewsPage());
    // The next page lies on the same origin as the service, so it is requested with the token.
    QCOMPARE(m_demo.backend->requests("GET", NewsPath).last().header("Authorization"), QByteArray("Bearer t1"));
}

void tst_NewsReceiver::redirect()
{
    // A 301 to the same service keeps the token; a next page on another origin ("localhost" is
    // another host than 127.0.0.1) gets none.
    const QString foreign = QStringLiteral("http://localhost:%1/projects/1001/news?page=2").arg(m_demo.backend->port());
    m_demo.backend->expect("GET", NewsPath, FakeReply::redirect(301, "/projects/1001/news?moved=1"));
    m_demo.backend->expect("GET", NewsPath + QStringLiteral("?moved=1"), FakeReply::json(page({1}, foreign)));
    m_demo.backend->expect("GET", NewsPath + QStringLiteral("?page=2"), FakeReply::json(page({2})));
    Receiver r(m_demo.requester);
    r.receiver.loadAllNews();
    QVERIFY(r.waitIdle());
    QCOMPARE(ids(r.news), QStringLiteral("1"));
    QVERIFY(r.receiver.loadNextNewsPage());
    QVERIFY(r.waitIdle());
    QCOMPARE(ids(r.news), QStringLiteral("1,2"));
    // The list holds the requests for this path whatever their query: first the original one, then
    // the redirected one at index 1, and last the page on the other host.
    const auto requests = m_demo.backend->requests("GET", NewsPath);
    QCOMPARE(requests.at(1).header("Authorization"), QByteArray("Bearer t1"));
    QVERIFY(!requests.last().hasHeader("Authorization"));

    // A redirect loop ends.
    m_demo.backend->expect("GET", NewsPath, FakeReply::redirect(301, "/projects/1001/news?loop=1"));
    m_demo.backend->expect("GET", NewsPath + QStringLiteral("?loop=1"), FakeReply::redirect(301, "/projects/1001/news?loop=1"));
    // Drops the earlier requests, since the count below must cover this load only.
    m_demo.backend->clearRequests();
    r.receiver.loadAllNews();
    QVERIFY(r.waitIdle());
    // One original request and then MaxRedirects followed ones; after that the load ends and the
    // receiver is idle again.
    QCOMPARE(m_demo.backend->requests("GET", NewsPath).size(), 1 + NewsReceiver::MaxRedirects);
}

// With a cached list a failure is covered up: the old news stay and the error text is empty.
// Without one the list is empty and the text comes from the reply's error object or tells of the
// time-out.
void tst_NewsReceiver::failure_data()
{
    QTest::addColumn<FakeReply>("reply");
    QTest::addColumn<bool>("withCache");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("error");
    const QByteArray errorBody = R"({"error":{"message":"Nope"}})";
    QTest::newRow("500 with cache") << FakeReply::withStatus(500, errorBody) << true << "1,2" << "";
    QTest::newRow("500 without cache") << FakeReply::withStatus(500, errorBody) << false << "" << "Nope";
    QTest::newRow("time-out with cache") << FakeReply::noAnswer() << true << "1,2" << "";
    QTest::newRow("time-out without cache") << FakeReply::noAnswer() << false << ""
                                            << "Couldn't get news banners list, timeout error";
    // A 200 whose body is not JSON counts as a failed load and must not replace the good list.
    QTest::newRow("non-JSON 200 keeps the cache") << FakeReply::ok("<html>") << true << "1,2" << "";
}

void tst_NewsReceiver::failure()
{
    QFETCH(FakeReply, reply);
    QFETCH(bool, withCache);
    QFETCH(QString, expected);
    QFETCH(QString, error);
    // The cache is filled by a successful load with the answers from init(), so this has to come
    // before the failing replies are set.
    if (withCache) {
        Receiver first(m_demo.requester);
        first.receiver.loadAllNews();
        QVERIFY(first.waitIdle());
    }
    m_demo.backend->expect("GET", NewsPath, reply);
    m_demo.backend->expect("GET", BannerNewsPath, reply);
    const bool timesOut = reply.kind == FakeReply::NoAnswer;
    // Only the rows without an answer need the short limit; the others keep the long one so that a
    // slow machine doesn't turn their reply into a time-out.
    Receiver r(m_demo.requester, 0, timesOut ? 1500 : ZivivodeTest::EventTimeout);
    r.receiver.loadAllNews();
    QVERIFY(r.waitIdle());
    QCOMPARE(ids(r.news), expected);
    QCOMPARE(r.banners.rowCount(), withCache ? 1 : 0);
    QCOMPARE(r.receiver.errorMessage(), error);
    // Stays true even when cached news are shown: the empty error text alone doesn't mean that the
    // load succeeded.
    QVERIFY(r.receiver.loadFailed());
    // The next full load that gets its answers clears it.
    m_demo.backend->expect("GET", NewsPath, FakeReply::json(page({1, 2})));
    m_demo.backend->expect("GET", BannerNewsPath, FakeReply::json(bannerNews(5)));
    r.receiver.loadAllNews();
    QVERIFY(r.waitIdle());
    QVERIFY(!r.receiver.loadFailed());
}

// A failing second page must leave the rows of the first one in the model, neither clearing them
// nor adding to them.
void tst_NewsReceiver::failedLaterPageKeepsPages()
{
    m_demo.backend->expect("GET", NewsPath, FakeReply::json(page({1, 2}, m_demo.backend->url(QStringLiteral("/projects/1001/news?page=2")).toString())));
    m_demo.backend->expect("GET", NewsPath + QStringLiteral("?page=2"), FakeReply::withStatus(500));
    Receiver r(m_demo.requester);
    r.receiver.loadAllNews();
    QVERIFY(r.waitIdle());
    QVERIFY(r.receiver.loadNextNewsPage());
    QVERIFY(r.waitIdle());
    QCOMPARE(ids(r.news), QStringLiteral("1,2"));
}

// The news of all games and of many games load at once, as a language change has them, against a
// backend that holds every answer a second: more requests than the client opens connections to
// the host, so most wait their turn. Every list loads, each within a time-out that counts from
// the moment its request went out.
void tst_NewsReceiver::manyListsAtOnce_data()
{
    // Game 0 is loaded too, and each receiver asks for news and banners: 12 games make 13
    // receivers and 26 requests, 7 games make 16.
    QTest::addColumn<int>("games");
    QTest::addColumn<int>("timeout");
    QTest::newRow("12 games, 5 s") << 12 << 5000;
    // 16 requests: the last four go out after two rounds of answers.
    QTest::newRow("7 games, 2.5 s") << 7 << 2500;
}

void tst_NewsReceiver::manyListsAtOnce()
{
    QFETCH(int, games);
    QFETCH(int, timeout);
    m_demo.backend->expect("GET", NewsPath, FakeReply::json(page({1, 2})).delayed(1000));
    m_demo.backend->expect("GET", BannerNewsPath, FakeReply::json(bannerNews(5)).delayed(1000));
    ZivivodeTest::LogCapture log;
    // Held by pointer because each receiver keeps the addresses of its own models, which must not
    // move when the vector grows.
    std::vector<std::unique_ptr<Receiver>> receivers;
    for (int game = 0; game <= games; ++game)
        receivers.push_back(std::make_unique<Receiver>(m_demo.requester, qulonglong(game), timeout));
    // All loads are started before the first wait; waiting inside this loop would run them one
    // after another and leave no queue.
    for (const auto &r : receivers)
        r->receiver.loadAllNews();
    for (const auto &r : receivers) {
        QVERIFY(r->waitIdle());
        QCOMPARE(ids(r->news), QStringLiteral("1,2"));
        QCOMPARE(r->banners.rowCount(), 1);
        QVERIFY(!r->receiver.loadFailed());
    }
    QCOMPARE(log.linesContaining(QStringLiteral("timeout error")), QStringList());
    // One news request for each receiver, so no list was loaded by asking again.
    QCOMPARE(m_demo.backend->requests("GET", NewsPath).size(), games + 1);
}

// The launcher stalls (a busy GUI thread, a stopped process) until a request's time-out is due, and
// the reply is handled first: the request still ends once, by its reply.
void tst_NewsReceiver::replyWhileTheTimeOutIsDue_data()
{
    QTest::addColumn<bool>("bannerOnly");
    QTest::newRow("news page") << false;
    QTest::newRow("banner news") << true;
}

void tst_NewsReceiver::replyWhileTheTimeOutIsDue()
{
    QFETCH(bool, bannerOnly);
    const int timeout = 3000;
    m_demo.backend->expect("GET", NewsPath, FakeReply::json(page({1, 2}, m_demo.backend->url(QStringLiteral("/projects/1001/news?page=2")).toString())));
    m_demo.backend->expect("GET", NewsPath + QStringLiteral("?page=2"), FakeReply::json(page({3})));
    // The banner news come after the news page has been handled.
    m_demo.backend->expect("GET", BannerNewsPath, FakeReply::json(bannerNews(5)).delayed(300));
    // Replaces the demo requester in order to get hold of the request objects. It needs the token
    // set by hand.
    QSharedPointer<RecordingRequester> requester(new RecordingRequester);
    requester->authorized({{QStringLiteral("access_token"), QStringLiteral("t1")}});
    Receiver r(requester);
    r.receiver.setRequestTimeout(timeout);
    QSignalSpy loaded(&r.receiver, &NewsReceiver::newsListLoaded);
    ZivivodeTest::LogCapture log;
    r.receiver.loadAllNews();
    // Picks which request is stalled. For the news page the first load is finished and the second
    // page requested, so that request is the last one made; otherwise the last one is the banner
    // request of loadAllNews().
    if (!bannerOnly) {
        QVERIFY(r.waitIdle());
        QVERIFY(r.receiver.loadNextNewsPage());
    }
    QPointer<VantelSDK::HttpApiRequest> stalled = requester->requests.last();
    // Runs after the receiver's own handler of the reply, with the time-out overdue.
    connect(stalled.data(), &VantelSDK::HttpApiRequest::finished, this, [timeout] {
        // Blocks this thread for 3200 ms, longer than the 3000 ms limit, so a time-out still armed
        // is overdue. processEvents() then gives it the chance to fire while the finished signal
        // is still being handled.
        QThread::msleep(timeout + 200);
        QCoreApplication::processEvents();
    });
    QVERIFY(r.waitIdle());
    // The guarded pointer turns null once the request has been deleted, so the request is not left
    // behind after the stall.
    QTRY_VERIFY(stalled.isNull());
    QTest::qWait(200); // nothing else is due
    QCOMPARE(ids(r.news), bannerOnly ? QStringLiteral("1,2") : QStringLiteral("1,2,3"));
    // The signal comes once for each page: one page when only the banners are stalled, two in the
    // other row. A request that ended twice could show up as an extra signal.
    QCOMPARE(loaded.size(), bannerOnly ? 1 : 2);
    QCOMPARE(r.banners.rowCount(), 1);
    QCOMPARE(r.receiver.errorMessage(), QString());
    QCOMPARE(log.linesContaining(QStringLiteral("timeout error")), QStringList());
}

void tst_NewsReceiver::languageChangeMidLoad()
{
    // The expectations include the whole query, so each language has its own answer and the
    // resulting id tells which one was used: 1 is English, 2 is German.
    m_demo.backend->expect("GET", NewsPath + QStringLiteral("?limit=10&locale=en"), FakeReply::json(page({1})).delayed(800));
    m_demo.backend->expect("GET", NewsPath + QStringLiteral("?limit=10&locale=de"), FakeReply::json(page({2})));
    Receiver r(m_demo.requester);
    r.receiver.loadAllNews();
    // The English request must already be on its way, or the change of language would come before
    // the load rather than during it.
    QVERIFY(m_demo.backend->waitForRequests("GET", NewsPath, 1));
    VantelSDK::VApplication::instance().settingsManager()->setLanguageCode(QStringLiteral("de"));
    r.receiver.onLocaleChanged(QStringLiteral("de"));
    QVERIFY(r.waitIdle());
    // Outlasts the 800 ms delay of the English reply, so a late overwrite of the list would be
    // seen.
    QTest::qWait(1200); // the English reply arrives late and is dropped
    QCOMPARE(ids(r.news), QStringLiteral("2"));
    // The language is shared by the whole application and init() doesn't reset it, while the other
    // cases expect "locale=en".
    VantelSDK::VApplication::instance().settingsManager()->setLanguageCode(QStringLiteral("en"));
}

// With the news page hidden by the configuration, the receiver doesn't take a game id, which stays
// -1, has no next page to load and sends no news request.
void tst_NewsReceiver::disabled()
{
    VantelSDK::ConfigManager *config = VantelSDK::VApplication::instance().configManager();
    config->initConfigurationValues(QJsonObject{{QStringLiteral("hide_news_page"), true}}, QJsonObject());
    NewsModel news;
    BannersNewsModel banners;
    NewsReceiver receiver(m_demo.requester, &news, &banners);
    receiver.setConfigManager(config);
    receiver.setUrlsManager(VantelSDK::VApplication::instance().urlsManager());
    receiver.setSettingsManager(VantelSDK::VApplication::instance().settingsManager());
    receiver.setGameId(5);
    QCOMPARE(receiver.gameId(), -1);
    receiver.loadAllNews();
    QVERIFY(!receiver.loadNextNewsPage());
    // Time for a request to reach the backend, so that the count of 0 means more than that none
    // had arrived yet.
    QTest::qWait(200);
    QCOMPARE(m_demo.backend->requests("GET", NewsPath).size(), 0);
}

void tst_NewsReceiver::picker()
{
    // From the model, without a request; then from the endpoint and the process-wide cache.
    Receiver r(m_demo.requester);
    r.receiver.loadAllNews();
    QVERIFY(r.waitIdle());
    NewsPicker fromModel;
    fromModel.setNewsModel(&r.news);
    fromModel.setNewsId(QStringLiteral("2"));
    QSignalSpy modelLoaded(&fromModel, &NewsPicker::loaded);
    fromModel.loadOneNews();
    // The signal has already come when loadOneNews() returns, without the event loop having run:
    // the news was found in the model.
    QCOMPARE(modelLoaded.size(), 1);
    QCOMPARE(fromModel.news().value(QStringLiteral("title")).toString(), QStringLiteral("N2"));

    m_demo.backend->expect("GET", NewsPath + QStringLiteral("/42"),
                           FakeReply::json(R"({"id":42,"date":0,"text_long":"<p>x</p>","image":"//i/42"})"));
    // Each round has a picker of its own, so only a cache shared between pickers can spare the
    // third request. The locale must be part of its key, or "de" would get the English entry.
    for (const QString &locale : {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("en")}) {
        NewsPicker picker;
        picker.setUrlsManager(VantelSDK::VApplication::instance().urlsManager());
        picker.setNewsId(QStringLiteral("42"));
        picker.setLocale(locale);
        QSignalSpy loaded(&picker, &NewsPicker::loaded);
        picker.loadOneNews();
        // A cached entry may be reported before loadOneNews() returns. wait() only notices later
        // signals, so the count is looked at first.
        QVERIFY(loaded.size() == 1 || loaded.wait(ZivivodeTest::EventTimeout));
        QCOMPARE(picker.news().value(QStringLiteral("title")).toString(), QString());
        QCOMPARE(picker.news().value(QStringLiteral("image")).toString(), QStringLiteral("http://i/42"));
        // A date of 0 is a real value, the start of 1970, and must not be treated as missing.
        QCOMPARE(picker.news().value(QStringLiteral("date")).toDateTime(), QDateTime::fromSecsSinceEpoch(0));
    }
    const auto requests = m_demo.backend->requests("GET", NewsPath + QStringLiteral("/42"));
    QCOMPARE(requests.size(), 2); // en and de; the second en came from the cache
    // The picker asks without the access token, unlike the receiver's lists.
    QVERIFY(!requests.first().hasHeader("Authorization"));
    QCOMPARE(requests.first().query, QStringLiteral("locale=en"));

    // Not an object: fails and is not cached.
    m_demo.backend->expect("GET", NewsPath + QStringLiteral("/43"), FakeReply::json("[1]"));
    NewsPicker bad;
    bad.setUrlsManager(VantelSDK::VApplication::instance().urlsManager());
    bad.setNewsId(QStringLiteral("43"));
    QSignalSpy failed(&bad, &NewsPicker::failed);
    bad.loadOneNews();
    QVERIFY(failed.wait(ZivivodeTest::EventTimeout));
    // The second try must fail with a new signal, as wait() doesn't count the first one. A cached
    // bad reply would not send the picker to the backend again.
    bad.loadOneNews();
    QVERIFY(failed.wait(ZivivodeTest::EventTimeout));
}

// After abort() the picker stays silent: the reply, due after 300 ms, must lead to neither loaded
// nor failed within the 800 ms watched.
void tst_NewsReceiver::pickerAbort()
{
    m_demo.backend->expect("GET", NewsPath + QStringLiteral("/44"), FakeReply::json(R"({"id":44})").delayed(300));
    NewsPicker picker;
    picker.setUrlsManager(VantelSDK::VApplication::instance().urlsManager());
    picker.setNewsId(QStringLiteral("44"));
    QSignalSpy loaded(&picker, &NewsPicker::loaded);
    QSignalSpy failed(&picker, &NewsPicker::failed);
    picker.loadOneNews();
    picker.abort();
    QTest::qWait(800);
    QCOMPARE(loaded.size() + failed.size(), 0);
}

QTEST_GUILESS_MAIN(tst_NewsReceiver)
#include "tst_newsreceiver.moc"
