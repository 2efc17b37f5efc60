#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QScopedPointer>
#include <QSharedPointer>
#include <QString>
#include <QVariantList>

#include <map>
#include <memory>

class BannersNewsModel;
class BannersReceiver;
class NewsModel;
class NewsReceiver;
class QObject;

namespace GamesFixture {
struct DemoBackend;
}

// The launcher's banner and news objects for the news and banner documents: the real receivers and
// models, filled by the demo backend or by replies the tests give it, for game `GameId`.
class NewsScreensFixture
{
public:
    static constexpr int GameId = 12;

    NewsScreensFixture();
    ~NewsScreensFixture();

    GamesFixture::DemoBackend &demo() { return *m_demo; }

    // A banner of group `groupId` for the game, as the launcher API gives it.
    static QJsonObject banner(int id, int groupId, int order, const QString &type, const QString &action,
                              const QString &title, int itemId = 0, const QString &size = QStringLiteral("medium"),
                              const QString &image = QString());
    // A PNG picture of the given colour with a few stripes, served by the backend at `path`.
    void servePicture(const QString &path, const QString &colour);
    // An image address on the backend.
    QString pictureUrl(const QString &path) const;

    // Loads `banners` through a new banners receiver, with the game's package "pkg-9" (item 9,
    // 5 USD) and the virtual items given; returns the receiver (owned by the fixture) once loaded.
    BannersReceiver *loadBanners(const QJsonArray &banners, const QVariantList &virtualItems);
    static QVariantMap virtualItem(int id, const QString &sku, const QString &amount, const QString &oldAmount,
                                   int percent, const QDateTime &promotionEnd = QDateTime());

    // The news receiver of all games (game id 0) or of one game, with its two models, not loading
    // yet; made on first use.
    NewsReceiver *newsReceiver(qint64 gameId = 0);
    NewsModel *newsModel(qint64 gameId = 0) { return news(gameId).model.get(); }
    BannersNewsModel *bannersNewsModel(qint64 gameId = 0) { return news(gameId).bannersModel.get(); }
    // Waits until no news receiver loads anything.
    bool waitNewsIdle();

private:
    struct News
    {
        std::unique_ptr<NewsModel> model;
        std::unique_ptr<BannersNewsModel> bannersModel;
        std::unique_ptr<NewsReceiver> receiver;
    };
    News &news(qint64 gameId);

    std::unique_ptr<GamesFixture::DemoBackend> m_demo;
    std::unique_ptr<BannersReceiver> m_banners;
    std::map<qint64, News> m_news;
};
