/*
 * Answers the news and banner requests of the demo project from a small fixed set of news built in
 * code. installRoutes() registers handlers on the backend, and the news list and single-news
 * handlers both rebuild their data from allNews(), so an id found in the list can also be fetched
 * alone. The news list is filtered by game first and cut into pages afterwards. Nothing is stored
 * between requests, so the same request gets the same news each time.
 */
#include "demonews.h"

#include "demogames.h"
#include "demoproject.h"
#include "fakebackend.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace ZivivodeTest {
namespace DemoNews {

namespace {

const QString ProjectPath = QStringLiteral("/projects/%1").arg(QLatin1String(DemoProject::ProjectId));

// The date is derived from the id, one hour per step: news 11 gets 1765000000 + 11 * 3600 =
// 1765039600, so a higher id is also a later date. The sum is computed as an int, which holds for
// ids up to about 106000.
QJsonObject news(int id, qint64 gameId, const QString &title)
{
    return QJsonObject{
        {QStringLiteral("id"), id},
        {QStringLiteral("game_id"), gameId},
        {QStringLiteral("date"), 1765000000 + id * 3600},
        {QStringLiteral("title"), title},
        {QStringLiteral("text_short"), QStringLiteral("What changed in %1.").arg(title)},
        // The screen shows the title above the text: the text does not repeat it.
        {QStringLiteral("text_long"), QStringLiteral("<p>The full story of %1, with a list:</p><ul><li>one</li><li>two</li></ul>").arg(title)},
        {QStringLiteral("image"), QString()},
    };
}

// A game id of 0 marks news that belongs to no game. The ids are referred to by the "opennews:"
// actions in installRoutes(), and the number of entries decides whether the list has a second
// page, so both depend on changes here.
QList<QJsonObject> allNews()
{
    return {news(11, 0, QStringLiteral("Winter season")), news(12, DemoGames::PocketOrbitId, QStringLiteral("Pocket Orbit 1.2")),
            news(13, DemoGames::LanternKeepId, QStringLiteral("Lantern Keep event")), news(14, 0, QStringLiteral("Launcher update")),
            news(15, DemoGames::TideRunnerId, QStringLiteral("Tide Runner tides"))};
}

QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// The group is the same for each banner and carries its game id as a string, while news() writes
// it as a number. An item id of 0 stands for a banner without an item.
QJsonObject banner(int id, int order, const QString &type, const QString &action, const QString &title, int itemId = 0)
{
    return QJsonObject{
        {QStringLiteral("id"), id}, {QStringLiteral("group_id"), 1}, {QStringLiteral("order"), order},
        {QStringLiteral("type"), type}, {QStringLiteral("action"), action}, {QStringLiteral("item_id"), itemId},
        {QStringLiteral("group"), QJsonObject{{QStringLiteral("id"), 1}, {QStringLiteral("game_id"), QString::number(DemoGames::PocketOrbitId)},
                                              {QStringLiteral("size"), QStringLiteral("medium")}, {QStringLiteral("title"), QStringLiteral("Featured")}}},
        {QStringLiteral("localized_contents"), QJsonArray{QJsonObject{{QStringLiteral("locale"), QStringLiteral("en")},
                                                                      {QStringLiteral("title"), title},
                                                                      {QStringLiteral("description"), title + QStringLiteral(" for Pocket Orbit")},
                                                                      {QStringLiteral("image"), QString()}}}},
    };
}

} // namespace

void installRoutes(FakeBackend *backend)
{
    // Captured by value in the handler, which runs after this function has returned.
    const QUrl base = backend->url(QStringLiteral("/"));
    backend->handle("GET", ProjectPath + QStringLiteral("/news"), [base](const FakeRequest &request) {
        const QUrlQuery query = request.queryItems();
        // A missing or non-numeric "game_id" converts to 0, which lets all news through. With a
        // real id, the news of no game drops out too.
        const qint64 gameId = query.queryItemValue(QStringLiteral("game_id")).toLongLong();
        QJsonArray items;
        for (const QJsonObject &item : allNews())
            if (gameId == 0 || item.value(QStringLiteral("game_id")).toVariant().toLongLong() == gameId)
                items.append(item);
        // Only the presence of "page" counts, not its value.
        const bool second = query.hasQueryItem(QStringLiteral("page"));
        QJsonArray page;
        // The first page holds indexes 0 to 2, the second the rest: of the five unfiltered news,
        // 11 to 13 and then 14 and 15. A filtered list of one entry leaves the second page empty.
        for (int i = second ? 3 : 0; i < items.size() && i < (second ? items.size() : 3); ++i)
            page.append(items.at(i));
        QJsonObject body{{QStringLiteral("news"), page}};
        // The next address keeps the query of this request, so a filter carries over to the second
        // page. The second page itself names no successor, which ends the paging.
        if (!second && items.size() > 3) {
            QUrl next = base.resolved(QUrl(request.path));
            QUrlQuery nextQuery(query);
            nextQuery.addQueryItem(QStringLiteral("page"), QStringLiteral("2"));
            next.setQuery(nextQuery);
            body.insert(QStringLiteral("next_url"), next.toString());
        }
        return FakeReply::json(json(body));
    });
    // The actions open news 11 and 12, which have to exist in allNews().
    backend->expect("GET", ProjectPath + QStringLiteral("/banner_news"), FakeReply::json(json(QJsonObject{
        {QStringLiteral("banner_news"), QJsonArray{
            QJsonObject{{QStringLiteral("id"), 21}, {QStringLiteral("date"), 1765000000}, {QStringLiteral("title"), QStringLiteral("Winter season")},
                        {QStringLiteral("action"), QStringLiteral("opennews:11")}, {QStringLiteral("image"), QString()}},
            QJsonObject{{QStringLiteral("id"), 22}, {QStringLiteral("date"), 1765003600}, {QStringLiteral("title"), QStringLiteral("Pocket Orbit 1.2")},
                        {QStringLiteral("action"), QStringLiteral("opennews:12")}, {QStringLiteral("image"), QString()}}}}})));
    backend->handle("GET", ProjectPath + QStringLiteral("/news/*"), [](const FakeRequest &request) {
        // The last path segment is the id. Text that is no number becomes 0, which no news has, so
        // it ends in the 404 below.
        const int id = request.path.section(QLatin1Char('/'), -1).toInt();
        for (const QJsonObject &item : allNews())
            if (item.value(QStringLiteral("id")).toInt() == id)
                return FakeReply::json(json(item));
        return FakeReply::json(R"({"error":{"message":"News not found"}})", 404);
    });
    backend->handle("POST", ProjectPath + QStringLiteral("/banners"), [](const FakeRequest &) {
        QJsonObject item = banner(34, 4, QStringLiteral("item"), QString(), QStringLiteral("Star pack on sale"), 1);
        return FakeReply::json(json(QJsonObject{{QStringLiteral("banners"), QJsonArray{
            banner(31, 1, QStringLiteral("article"), QStringLiteral("opennews:12"), QStringLiteral("What's new")),
            banner(32, 2, QString(), QStringLiteral("openurl:https://example.org/pocket-orbit"), QStringLiteral("Community site")),
            banner(33, 3, QStringLiteral("game"), QString(), QStringLiteral("Pocket Orbit Deluxe"), 1),
            item}}}));
    });
}

} // namespace DemoNews
} // namespace ZivivodeTest
