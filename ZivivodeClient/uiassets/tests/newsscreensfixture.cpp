#include "newsscreensfixture.h"

#include "news/bannersnewsmodel.h"
#include "news/bannersreceiver.h"
#include "news/newsmodel.h"
#include "news/newsreceiver.h"

#include "demoproject.h"
#include "fakebackend.h"
#include "gamesfixture.h"

#include "core/vapplication.h"
#include "network/httpapirequester.h"
#include "settings/sdksettings.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>

using ZivivodeTest::FakeReply;

NewsScreensFixture::NewsScreensFixture()
    : m_demo(std::make_unique<GamesFixture::DemoBackend>())
{
    m_demo->start(QStringLiteral("t1"));
    QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).removeRecursively();
    VantelSDK::SDKSettings *settings = VantelSDK::VApplication::instance().settingsManager();
    settings->setSystemRegion(QStringLiteral("US"));
    settings->setStoreEnabled(true);
    settings->setLanguageCode(QStringLiteral("en"));
}

NewsScreensFixture::~NewsScreensFixture()
{
    m_news.clear();
    m_banners.reset();
}

QJsonObject NewsScreensFixture::banner(int id, int groupId, int order, const QString &type, const QString &action,
                                       const QString &title, int itemId, const QString &size,
                                       const QString &image)
{
    return QJsonObject{
        {QStringLiteral("id"), id},
        {QStringLiteral("group_id"), groupId},
        {QStringLiteral("order"), order},
        {QStringLiteral("type"), type},
        {QStringLiteral("action"), action},
        {QStringLiteral("item_id"), itemId},
        {QStringLiteral("group"), QJsonObject{{QStringLiteral("id"), groupId}, {QStringLiteral("game_id"), GameId},
                                              {QStringLiteral("size"), size}, {QStringLiteral("title"), QStringLiteral("Featured")}}},
        {QStringLiteral("localized_contents"),
         QJsonArray{QJsonObject{{QStringLiteral("locale"), QStringLiteral("en")}, {QStringLiteral("title"), title},
                                {QStringLiteral("description"), title + QStringLiteral(": what it brings")},
                                {QStringLiteral("image"), image}}}},
    };
}

void NewsScreensFixture::servePicture(const QString &path, const QString &colour)
{
    QImage image(640, 360, QImage::Format_RGB32);
    image.fill(QColor(colour));
    QPainter painter(&image);
    for (int i = 0; i < 8; ++i)
        painter.fillRect(QRect(i * 90 - 40, 0, 30, 360), QColor(colour).lighter(115 + i * 5));
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    m_demo->backend->expect("GET", path, FakeReply::ok(png, "image/png"));
}

QString NewsScreensFixture::pictureUrl(const QString &path) const
{
    return m_demo->backend->url(path).toString();
}

QVariantMap NewsScreensFixture::virtualItem(int id, const QString &sku, const QString &amount, const QString &oldAmount,
                                            int percent, const QDateTime &promotionEnd)
{
    QVariantMap item{{QStringLiteral("id"), id}, {QStringLiteral("sku"), sku}, {QStringLiteral("amount"), amount},
                     {QStringLiteral("amount_without_discount"), oldAmount}, {QStringLiteral("currency"), QStringLiteral("USD")},
                     {QStringLiteral("discount_percent"), percent},
                     {QStringLiteral("description"), QStringLiteral("%1 for the season").arg(sku)}};
    if (promotionEnd.isValid())
        item.insert(QStringLiteral("promotion_end_time"), promotionEnd.toUTC().toString(Qt::ISODate));
    return item;
}

BannersReceiver *NewsScreensFixture::loadBanners(const QJsonArray &banners, const QVariantList &virtualItems)
{
    m_banners.reset(new BannersReceiver(m_demo->requester));
    m_demo->backend->expect("POST", QStringLiteral("/projects/%1/banners").arg(QLatin1String(ZivivodeTest::DemoProject::ProjectId)),
                            FakeReply::json(QJsonDocument(QJsonObject{{QStringLiteral("banners"), banners}}).toJson()));
    QSignalSpy loaded(m_banners.get(), &BannersReceiver::bannersLoaded);
    m_banners->onGameIdChanged(GameId, {QVariantMap{{QStringLiteral("item_id"), 9}, {QStringLiteral("sku"), QStringLiteral("pkg-9")},
                                                    {QStringLiteral("price"), QStringLiteral("5")},
                                                    {QStringLiteral("currency"), QStringLiteral("USD")}}});
    m_banners->onStoreInfoloaded(true, {QVariantMap{{QStringLiteral("virtual_items"), virtualItems}}});
    if (!loaded.wait(ZivivodeTest::EventTimeout))
        qWarning("banners not loaded");
    return m_banners.get();
}

NewsScreensFixture::News &NewsScreensFixture::news(qint64 gameId)
{
    News &news = m_news[gameId];
    if (!news.receiver) {
        news.model = std::make_unique<NewsModel>();
        news.bannersModel = std::make_unique<BannersNewsModel>();
        news.receiver = std::make_unique<NewsReceiver>(m_demo->requester, news.model.get(), news.bannersModel.get());
        VantelSDK::VApplication &core = VantelSDK::VApplication::instance();
        news.receiver->setSettingsManager(core.settingsManager());
        news.receiver->setUrlsManager(core.urlsManager());
        news.receiver->setConfigManager(core.configManager());
        news.receiver->setRequestTimeout(ZivivodeTest::EventTimeout);
        news.receiver->setGameId(qulonglong(gameId));
    }
    return news;
}

NewsReceiver *NewsScreensFixture::newsReceiver(qint64 gameId)
{
    return news(gameId).receiver.get();
}

bool NewsScreensFixture::waitNewsIdle()
{
    return QTest::qWaitFor([this] {
        return !m_news.empty() && std::all_of(m_news.begin(), m_news.end(), [](const std::pair<const qint64, News> &news) {
            return !news.second.receiver->newsIsLoading() && !news.second.receiver->bannersIsLoading();
        });
    }, ZivivodeTest::EventTimeout);
}
