#include "news/bannersreceiver.h"

#include "news/news.h"
#include "utils/zivivodeutils.h"

#include "config/configmanager.h"
#include "config/urlsmanager.h"
#include "core/vapplication.h"
#include "network/httpapirequest.h"
#include "network/ihttpapirequester.h"
#include "settings/sdksettings.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>

Q_LOGGING_CATEGORY(lcBannersReceiver, "BannersReceiver")

namespace {

QVariant documentVariant(const QJsonDocument &document)
{
    if (document.isArray())
        return document.array().toVariantList();
    if (document.isObject())
        return document.object().toVariantMap();
    return QVariant();
}

QVariantList bannerList(const QVariant &document)
{
    const QVariantMap map = document.toMap();
    if (document.type() == QVariant::Map && map.contains(QStringLiteral("banners")))
        return map.value(QStringLiteral("banners")).toList();
    QVariantList list = document.toList();
    if (list.isEmpty()) {
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            list.append(it.value());
    }
    return list;
}

// The localized content for `language`: the first exact match, else the last "en", else none.
QVariantMap localizedContent(const QVariantList &contents, const QString &language)
{
    QVariantMap english;
    for (const QVariant &entry : contents) {
        const QVariantMap content = entry.toMap();
        const QString locale = content.value(QStringLiteral("locale")).toString();
        if (locale == language)
            return content;
        if (locale == QLatin1String("en"))
            english = content;
    }
    return english;
}

int defaultRequestTimeout = BannersReceiver::RequestTimeoutMs;

} // namespace

void BannersReceiver::setDefaultRequestTimeout(int msecs)
{
    defaultRequestTimeout = msecs;
}

BannersReceiver::BannersReceiver(QSharedPointer<VantelSDK::IHttpApiRequester> requester, QObject *parent)
    : QObject(parent)
    , m_requester(requester)
    , m_model(new BannersModel(this))
    , m_requestTimeout(defaultRequestTimeout)
{
}

QString BannersReceiver::cacheFilePath()
{
    const VantelSDK::ConfigManager *config = VantelSDK::VApplication::instance().configManager();
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
        + QStringLiteral("/%1_banners.tmp").arg(config ? config->zivivodeProjectId() : QString());
}

void BannersReceiver::setLoadingInProgress(bool loading)
{
    if (m_loadingInProgress == loading)
        return;
    m_loadingInProgress = loading;
    emit loadingInProgressChanged(loading);
}

void BannersReceiver::onGameIdChanged(qulonglong gameId, QVariantList packages)
{
    m_gameId = gameId;
    ++m_generation;
    m_storeInfoLoaded = false;
    setLoadingInProgress(true);
    m_model->clearModel();
    if (!packages.isEmpty())
        m_packages = packages;
}

void BannersReceiver::onLocaleChanged(QString)
{
    ++m_generation;
    m_storeInfoLoaded = false;
    setLoadingInProgress(true);
    m_model->clearModel();
}

void BannersReceiver::onStoreInfoloaded(bool success, QVariantList storeData)
{
    m_storeInfoLoaded = success;
    m_storeData = storeData;
    if (m_gameId != 0)
        requestBanners();
}

void BannersReceiver::onPackagesListCreated(QMap<qint64, QVariantList> packages)
{
    m_gamesPackages = packages;
    if (m_gameId != 0)
        requestBanners();
}

QVariantList BannersReceiver::userPackages() const
{
    return m_gamesPackages.value(static_cast<qint64>(m_gameId));
}

QString BannersReceiver::requestKey() const
{
    QString key = QString::number(m_gameId);
    for (const QVariant &package : userPackages())
        key += package.toString();
    return key;
}

void BannersReceiver::requestBanners()
{
    setLoadingInProgress(true);
    const QString key = requestKey();
    const auto cached = m_replyCache.constFind(key);
    if (cached != m_replyCache.cend()) {
        parseBanners(cached.value());
        emit bannersLoaded();
        setLoadingInProgress(false);
        return;
    }

    VantelSDK::VApplication &core = VantelSDK::VApplication::instance();
    QJsonObject body;
    body.insert(QStringLiteral("store_app_ids"), QJsonArray::fromStringList([this] {
                    QStringList ids;
                    for (const QVariant &package : userPackages())
                        ids.append(package.toString());
                    return ids;
                }()));
    body.insert(QStringLiteral("show_unpublished"), false);
    if (m_gameId > 0)
        body.insert(QStringLiteral("game_id"), static_cast<qint64>(m_gameId));

    QPointer<QTimer> timer = new QTimer(this);
    QPointer<VantelSDK::HttpApiRequest> request = m_requester->post(
        QUrl(core.urlsManager()->filteredBannersUrl()), QJsonDocument(body).toJson(QJsonDocument::Indented),
        QStringLiteral("application/json"));
    const quint64 generation = m_generation;

    // Ends a request once: publishes `document` unless the game or the language changed since.
    auto publish = [this, generation](const QVariant &document) {
        if (generation == m_generation)
            parseBanners(document);
        else
            qCInfo(lcBannersReceiver) << "Banners of an earlier game or language are not shown";
        emit bannersLoaded();
        setLoadingInProgress(false);
    };

    connect(request, &VantelSDK::HttpApiRequest::finished, this, [this, request, timer, key, publish] {
        request->deleteLater();
        if (timer)
            timer->deleteLater();
        QVariant document;
        bool good = false;
        if (request->noErrors()) {
            const QJsonDocument reply = QJsonDocument::fromJson(request->data());
            if (reply.isObject() || reply.isArray()) {
                good = true;
                ZivivodeUtils::writeJsonFileLater(reply, cacheFilePath());
                document = documentVariant(reply);
                m_replyCache.insert(key, document);
                qCInfo(lcBannersReceiver) << "Bannerslist loading is finished!";
            } else {
                qCWarning(lcBannersReceiver) << "Bannerslist loading is failed." << "The reply is not a JSON document";
            }
        } else {
            qCWarning(lcBannersReceiver) << "Bannerslist loading is failed." << request->errorForLog();
        }
        if (!good) {
            m_model->clearModel();
            const QJsonDocument file = ZivivodeUtils::readJsonFile(cacheFilePath());
            if (!file.isEmpty() && !file.isNull()) {
                document = documentVariant(file);
                m_replyCache.insert(key, document);
            }
        }
        publish(document);
    });
    connect(timer, &QTimer::timeout, this, [this, request, timer, publish] {
        qCWarning(lcBannersReceiver) << "Can't getting banner info, timeout error";
        timer->disconnect();
        timer->deleteLater();
        const QJsonDocument file = ZivivodeUtils::readJsonFile(cacheFilePath());
        if (!file.isEmpty() && !file.isNull()) {
            if (request) {
                request->disconnect(this);
                request->deleteLater();
            }
            publish(documentVariant(file));
            return;
        }
        emit bannersLoaded();
        setLoadingInProgress(false);
    });
    request->timeOnTheWire(timer, m_requestTimeout);
}

void BannersReceiver::parseBanners(const QVariant &document)
{
    m_model->clearModel();
    VantelSDK::VApplication &core = VantelSDK::VApplication::instance();
    const VantelSDK::SDKSettings *settings = core.settingsManager();
    const VantelSDK::ConfigManager *config = core.configManager();
    const QString language = settings->languageCode();
    const QString region = settings->systemRegion();
    const bool hideNews = config && config->hideNews();
    const bool useVantelLogin = config && config->useVantelLogin();
    const bool storeEnabled = settings->isStoreEnabled();

    QVariantList banners = bannerList(document);
    std::sort(banners.begin(), banners.end(), [](const QVariant &a, const QVariant &b) {
        const QVariantMap left = a.toMap();
        const QVariantMap right = b.toMap();
        const int leftGroup = left.value(QStringLiteral("group_id")).toInt();
        const int rightGroup = right.value(QStringLiteral("group_id")).toInt();
        if (leftGroup != rightGroup)
            return leftGroup < rightGroup;
        return left.value(QStringLiteral("order")).toInt() > right.value(QStringLiteral("order")).toInt();
    });

    // Lookups by id, built once: packages by "item_id", virtual items by "id" (the last one wins).
    QHash<quint32, QVariantMap> packagesByItem;
    for (const QVariant &entry : qAsConst(m_packages)) {
        const QVariantMap package = entry.toMap();
        packagesByItem.insert(package.value(QStringLiteral("item_id")).toUInt(), package);
    }
    QHash<quint32, QVariantMap> itemsById;
    for (const QVariant &entry : qAsConst(m_storeData)) {
        const QVariantList items = entry.toMap().value(QStringLiteral("virtual_items")).toList();
        for (const QVariant &item : items)
            itemsById.insert(item.toMap().value(QStringLiteral("id")).toUInt(), item.toMap());
    }
    QSet<QString> ownedSkus;
    for (const QVariant &sku : userPackages())
        ownedSkus.insert(sku.toString());

    QMap<quint32, BannerGroup> groups;
    for (const QVariant &entry : qAsConst(banners)) {
        const QVariantMap banner = entry.toMap();
        const QStringList regions = banner.value(QStringLiteral("regions")).toStringList();
        if (!regions.isEmpty() && !regions.contains(region))
            continue;
        const QVariantMap group = banner.value(QStringLiteral("group")).toMap();
        bool ok = false;
        const qulonglong groupGame = group.value(QStringLiteral("game_id")).toString().toULongLong(&ok);
        if ((ok ? groupGame : 0) != m_gameId)
            continue;
        const QString type = banner.value(QStringLiteral("type")).toString();
        if (hideNews && type == QLatin1String("article"))
            continue;
        const quint32 groupId = group.value(QStringLiteral("id")).toUInt();
        if (!groups.contains(groupId)) {
            BannerGroup created;
            created.id = groupId;
            created.size = group.value(QStringLiteral("size")).toString();
            created.order = group.value(QStringLiteral("order")).toInt();
            groups.insert(groupId, created);
        }
        const QVariantMap content
            = localizedContent(banner.value(QStringLiteral("localized_contents")).toList(), language);
        if (!storeEnabled && type == QLatin1String("item"))
            continue;

        QVariantMap map{
            {QStringLiteral("group_title"), group.value(QStringLiteral("title")).toString()},
            {QStringLiteral("created"), banner.value(QStringLiteral("date")).toUInt()},
            {QStringLiteral("id"), banner.value(QStringLiteral("id")).toUInt()},
            {QStringLiteral("locale"), content.value(QStringLiteral("locale")).toString()},
            {QStringLiteral("title"), content.value(QStringLiteral("title")).toString()},
            {QStringLiteral("image"), newsImageUrl(content.value(QStringLiteral("image")).toString())},
            {QStringLiteral("action"), banner.value(QStringLiteral("action")).toString()},
            {QStringLiteral("description"), content.value(QStringLiteral("description")).toString()},
            {QStringLiteral("type"), type},
            {QStringLiteral("order"), banner.value(QStringLiteral("order")).toInt()},
        };
        const quint32 itemId = banner.value(QStringLiteral("item_id")).toUInt();
        if (type == QLatin1String("game")) {
            if (m_packages.isEmpty())
                continue;
            const auto package = packagesByItem.constFind(itemId);
            if (package != packagesByItem.cend()) {
                const QString sku = package->value(QStringLiteral("sku")).toString();
                map.insert(QStringLiteral("sku"), sku);
                map.insert(QStringLiteral("amount"), package->value(QStringLiteral("price")).toString());
                map.insert(QStringLiteral("currency"), package->value(QStringLiteral("currency")).toString());
                if (ownedSkus.contains(sku))
                    continue;
            }
            if (!useVantelLogin)
                continue;
        } else if (type == QLatin1String("item")) {
            if (m_storeData.isEmpty() || !m_storeInfoLoaded)
                continue;
            const auto item = itemsById.constFind(itemId);
            if (item != itemsById.cend()) {
                map.insert(QStringLiteral("sku"), item->value(QStringLiteral("sku")).toString());
                map.insert(QStringLiteral("description"), item->value(QStringLiteral("description")).toString());
                map.insert(QStringLiteral("currency"), item->value(QStringLiteral("currency")).toString());
                map.insert(QStringLiteral("amount"), item->value(QStringLiteral("amount")).toString());
                map.insert(QStringLiteral("amount_without_discount"),
                           item->value(QStringLiteral("amount_without_discount")).toString());
                const QDateTime end = QDateTime::fromString(
                    item->value(QStringLiteral("promotion_end_time")).toString(), Qt::ISODate);
                if (end.isValid())
                    map.insert(QStringLiteral("promo_end"), end);
                map.insert(QStringLiteral("percent"), item->value(QStringLiteral("discount_percent")).toUInt());
            }
        }
        groups[groupId].banners.append(map);
    }

    for (BannerGroup &group : groups) {
        if (group.banners.isEmpty())
            continue;
        std::sort(group.banners.begin(), group.banners.end(), [](const QVariant &a, const QVariant &b) {
            return a.toMap().value(QStringLiteral("order")).toInt() < b.toMap().value(QStringLiteral("order")).toInt();
        });
        m_model->Add(group);
    }
}
