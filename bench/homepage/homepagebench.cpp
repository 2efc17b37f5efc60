// homepagebench: the launcher's home-page side, timed.
//
//   homepagebench page <archive url>
//       Downloads and unpacks the archive through HomePageDownloader into the cache location
//       ($XDG_CACHE_HOME) and prints "ms <n>": from updateHomePage() to `ready`, after one request
//       to the same server (the launcher has made several by the time the home page loads).
//   homepagebench language <games>
//       The hub against the demo project (on the fake backend, on a thread of its own) with that
//       many games: three language changes, each timed as the call that makes it and as the
//       longest stall of the GUI thread in the 3 s after it (the news of every game reload).
//   homepagebench banners <banners> <items>
//       The banner parse of the game page: a reply of that many banners for a store of that many
//       virtual items, decoded and parsed 20 times; median and worst.

#include "hub/zivivodemanager.h"
#include "news/bannersmodel.h"
#include "news/bannersreceiver.h"
#include "web/homepagedownloader.h"

#include "demogames.h"
#include "demoproject.h"
#include "fakebackend.h"

#include "config/configmanager.h"
#include "config/deploymentsettings.h"
#include "config/urlsmanager.h"
#include "core/vapplication.h"
#include "network/httpapirequester.h"
#include "network/vnetworkaccessmanager.h"
#include "settings/sdksettings.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QtWebEngine/qtwebengineglobal.h>

#include <algorithm>
#include <functional>
#include <memory>

#include <unistd.h>

using ZivivodeTest::DemoGames;
using ZivivodeTest::DemoProject;
using ZivivodeTest::FakeBackend;
using ZivivodeTest::FakeReply;

namespace {

QTextStream out(stdout);

// Runs the event loop until `done` holds or `ms` passed; false on time-out.
bool waitFor(const std::function<bool()> &done, int ms = 30000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// The longest gap between ticks of a 1 ms timer over `ms`: how long the thread's event loop was
// kept from running.
qint64 longestStall(int ms)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed() / 1000;
        longest = std::max(longest, now - last);
        last = now;
    });
    tick.start();
    waitFor([&] { return clock.elapsed() >= ms; }, ms + 1000);
    return longest;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

// The demo project on a fake backend of its own thread (so that answering is not the GUI
// thread's work), and the core pointed at it as the launcher's start-up does.
class DemoServer
{
public:
    DemoServer()
    {
        m_thread.start();
        m_context.moveToThread(&m_thread);
        QMetaObject::invokeMethod(&m_context, [this] {
            backend = std::make_unique<FakeBackend>();
            project = std::make_unique<DemoProject>(backend.get());
            project->install();
        }, Qt::BlockingQueuedConnection);
        QDir::setCurrent(m_folder.path());
        project->writeLauncherConfig(QStringLiteral("config.json"));
        project->writeUrlTable(QStringLiteral("api_constants.json"));
        VantelSDK::VApplication &core = VantelSDK::VApplication::instance();
        core.init(QCoreApplication::instance());
        core.urlsManager()->init(QStringLiteral("api_constants.json"));
        VantelSDK::ConfigManager *config = core.configManager();
        core.urlsManager()->setProjectId(config->loginProjectId(), config->zivivodeProjectId(), QString(), 0);
        config->initConfigurationValues(
            project->projectConfiguration().value(QStringLiteral("configuration_json")).toObject(), QJsonObject());
        core.settingsManager()->setLanguageCode(QStringLiteral("en"));
        core.settingsManager()->setSystemRegion(QStringLiteral("US"));
        VantelSDK::DeploymentSettings::setValue(QStringLiteral("content_cdn_host"),
                                                QStringLiteral("127.0.0.1:%1").arg(backend->port()));
    }

    ~DemoServer()
    {
        QMetaObject::invokeMethod(&m_context, [this] {
            project.reset();
            backend.reset();
        }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }

    std::unique_ptr<FakeBackend> backend;
    std::unique_ptr<DemoProject> project;

private:
    QTemporaryDir m_folder;
    QThread m_thread;
    QObject m_context;
};

int page(const QString &link)
{
    // In the launcher the home page loads after the configuration: the thread's network access
    // manager has been set up by then. One request to the server first does the same here.
    QNetworkReply *warmUp = VantelSDK::VNetworkAccessManager::getManager()->get(
        QNetworkRequest(QUrl(link).resolved(QUrl(QStringLiteral("/warm-up")))));
    waitFor([warmUp] { return warmUp->isFinished(); });
    warmUp->deleteLater();

    HomePageDownloader downloader;
    downloader.setHomePageResLink(link);
    QElapsedTimer clock;
    double downloaded = 0;
    QObject::connect(&downloader, &HomePageDownloader::homePageResDownloaded,
                     [&clock, &downloaded] { downloaded = clock.nsecsElapsed() / 1e6; });
    clock.start();
    downloader.updateHomePage();
    if (!waitFor([&] { return downloader.ready() || downloader.isError(); }, 300000) || !downloader.ready()) {
        out << "failed\n";
        return 1;
    }
    const double total = clock.nsecsElapsed() / 1e6;
    out << "ms " << total << " (download " << downloaded << ", unpack " << total - downloaded << ")\n";
    return 0;
}

int language(int count)
{
    DemoServer demo;
    // `count` games made after Pocket Orbit.
    const QJsonObject model = DemoGames(demo.backend.get()).games().first().toObject();
    QJsonArray games;
    for (int i = 0; i < count; ++i) {
        QJsonObject game = model;
        game.insert(QStringLiteral("id"), 2000 + i);
        game.insert(QStringLiteral("publisher_project_id"), 3000 + i);
        game.insert(QStringLiteral("ordering"), i);
        game.insert(QStringLiteral("name"), QStringLiteral("Game %1").arg(i));
        games.append(game);
    }
    demo.backend->expect("GET", DemoGames::gamesListPath(),
                         FakeReply::json(QJsonDocument(QJsonObject{{QStringLiteral("games"), games}}).toJson(QJsonDocument::Compact)));

    ZivivodeManager hub;
    hub.requester()->authorized({{QStringLiteral("access_token"), QStringLiteral("bench")}});
    bool configured = false;
    QObject::connect(&hub, &ZivivodeManager::loadZivivodeConfigurationFinished, [&configured] { configured = true; });
    hub.loadZivivodeConfiguration();
    bool loaded = false;
    QObject::connect(&hub, &ZivivodeManager::loadGamesDataFinished, [&loaded] { loaded = true; });
    if (!waitFor([&] { return configured; }))
        return 1;
    hub.updateGamesData();
    if (!waitFor([&] { return loaded; }) || hub.gamesController()->allGamesModel()->count() != count) {
        out << "the games did not load\n";
        return 1;
    }
    // What the loads started settles; then the same watch with nothing to do, for comparison.
    longestStall(3000);
    out << "idle: the longest stall " << longestStall(3000) / 1000.0 << " ms\n";

    qint64 worstCall = 0;
    qint64 worstStall = 0;
    for (const char *code : {"ru", "de", "en"}) {
        const int before = demo.backend->requestCount();
        QElapsedTimer clock;
        clock.start();
        hub.setAppLanguage(QLatin1String(code));
        const qint64 call = clock.nsecsElapsed() / 1000;
        const qint64 stall = longestStall(3000);
        out << "language " << code << ": the change took " << call / 1000.0 << " ms, then the longest stall "
            << stall / 1000.0 << " ms; " << demo.backend->requestCount() - before << " requests\n";
        worstCall = std::max(worstCall, call);
        worstStall = std::max(worstStall, stall);
    }
    out << "worst: change " << worstCall / 1000.0 << " ms, stall " << worstStall / 1000.0 << " ms (aim < 50)\n";
    return 0;
}

int banners(int count, int itemCount)
{
    DemoServer demo;
    QJsonArray list;
    const char *const types[] = {"item", "item", "item", "game", "article"};
    for (int i = 0; i < count; ++i) {
        QJsonArray contents;
        for (const char *locale : {"de", "ru", "en"})
            contents.append(QJsonObject{{QStringLiteral("locale"), QLatin1String(locale)},
                                        {QStringLiteral("title"), QStringLiteral("Banner %1").arg(i)},
                                        {QStringLiteral("description"), QStringLiteral("About banner %1").arg(i)},
                                        {QStringLiteral("image"), QStringLiteral("//cdn.example/%1.png").arg(i)}});
        list.append(QJsonObject{
            {QStringLiteral("id"), i + 1}, {QStringLiteral("group_id"), i % 20}, {QStringLiteral("order"), i},
            {QStringLiteral("type"), QLatin1String(types[i % 5])}, {QStringLiteral("item_id"), (i * 7) % itemCount},
            {QStringLiteral("action"), QString()}, {QStringLiteral("date"), 1765000000 + i},
            {QStringLiteral("group"), QJsonObject{{QStringLiteral("id"), i % 20},
                                                  {QStringLiteral("game_id"), QString::number(DemoGames::PocketOrbitId)},
                                                  {QStringLiteral("size"), QStringLiteral("medium")},
                                                  {QStringLiteral("title"), QStringLiteral("Group %1").arg(i % 20)}}},
            {QStringLiteral("localized_contents"), contents}});
    }
    const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("banners"), list}}).toJson(QJsonDocument::Compact);
    demo.backend->expect("POST", QStringLiteral("/projects/%1/banners").arg(QLatin1String(DemoProject::ProjectId)),
                         FakeReply::json(body));
    QVariantList items;
    for (int i = 0; i < itemCount; ++i)
        items.append(QVariantMap{{QStringLiteral("id"), i}, {QStringLiteral("sku"), QStringLiteral("item-%1").arg(i)},
                                 {QStringLiteral("description"), QStringLiteral("Item %1").arg(i)},
                                 {QStringLiteral("currency"), QStringLiteral("USD")}, {QStringLiteral("amount"), QStringLiteral("4.99")},
                                 {QStringLiteral("amount_without_discount"), QStringLiteral("9.99")},
                                 {QStringLiteral("promotion_end_time"), QStringLiteral("2030-01-01T00:00:00Z")},
                                 {QStringLiteral("discount_percent"), 50}});
    QVariantList packages;
    for (int i = 0; i < itemCount; i += 4)
        packages.append(QVariantMap{{QStringLiteral("item_id"), i}, {QStringLiteral("sku"), QStringLiteral("package-%1").arg(i)},
                                    {QStringLiteral("price"), QStringLiteral("19.99")}, {QStringLiteral("currency"), QStringLiteral("USD")}});
    const QVariantList store{QVariantMap{{QStringLiteral("virtual_items"), items}}};
    VantelSDK::VApplication::instance().settingsManager()->setStoreEnabled(true);

    QSharedPointer<VantelSDK::HttpApiRequester> requester(new VantelSDK::HttpApiRequester);
    requester->authorized({{QStringLiteral("access_token"), QStringLiteral("bench")}});
    BannersReceiver receiver(requester);
    bool loaded = false;
    QObject::connect(&receiver, &BannersReceiver::bannersLoaded, [&loaded] { loaded = true; });
    receiver.onGameIdChanged(DemoGames::PocketOrbitId, packages);
    receiver.onStoreInfoloaded(true, store);
    if (!waitFor([&] { return loaded; }) || receiver.model()->rowCount() == 0) {
        out << "the banners did not load\n";
        return 1;
    }
    int shown = 0;
    for (const BannerGroup &group : receiver.model()->groups())
        shown += group.banners.size();

    // The reply's decoding as the receiver does it, then the parse of the remembered reply.
    QList<double> decode;
    QList<double> parse;
    for (int run = 0; run < 20; ++run) {
        QElapsedTimer clock;
        clock.start();
        const QVariantMap document = QJsonDocument::fromJson(body).object().toVariantMap();
        decode.append(clock.nsecsElapsed() / 1e6);
        Q_UNUSED(document)
        clock.restart();
        receiver.onStoreInfoloaded(true, store);
        parse.append(clock.nsecsElapsed() / 1e6);
    }
    out << count << " banners (" << body.size() / 1024 << " KiB) by " << itemCount << " items, " << shown
        << " shown in " << receiver.model()->rowCount() << " groups\n";
    out << "decode: median " << median(decode) << " ms, worst " << *std::max_element(decode.cbegin(), decode.cend()) << " ms\n";
    out << "parse:  median " << median(parse) << " ms, worst " << *std::max_element(parse.cbegin(), parse.cend())
        << " ms (aim < 20)\n";
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // The hub owns the web-game host, which needs the browser engine set up and a GUI application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QtWebEngine::initialize();
    QGuiApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("homepagebench"));
    const QStringList arguments = application.arguments();
    const QString mode = arguments.value(1);
    if (mode == QLatin1String("page") && arguments.size() == 3)
        return page(arguments.at(2));
    if (mode == QLatin1String("language") && arguments.size() == 3)
        return language(arguments.at(2).toInt());
    if (mode == QLatin1String("banners") && arguments.size() == 4)
        return banners(arguments.at(2).toInt(), arguments.at(3).toInt());
    QTextStream(stderr) << "usage: homepagebench page <url> | language <games> | banners <banners> <items>\n";
    return 2;
}
