/*
 * Answers a demo store's HTTP calls from memory, from handing out tokens to redeeming a key. The
 * store token carries its project number in its own text, so the later handlers parse it back out
 * instead of looking it up in a table of issued tokens. Both token handlers share one counter, and
 * redemption and entitlement share one locked set of packages. Redemption files a package under
 * the user id in the request body, while entitlement looks it up by the user named in the bearer
 * token, so a package shows up only where the two ids are the same text.
 */
#include "demostore.h"

#include "fakebackend.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

namespace ZivivodeTest {

namespace DemoStore {

namespace {

// A store token is this prefix, the project number, a dash and a serial number, such as
// demo-store-42-1. tokenProject() relies on that order.
const QString TokenPrefix = QStringLiteral("demo-store-");

// Packages redeemed per user, kept while the backend runs; handlers run on the backend's thread.
struct Owned
{
    // Guards packages. Redemption holds it from the lookup to the insertion, so two requests at
    // once cannot both redeem the same package.
    QMutex mutex;
    // The entitlement handler splits an entry at its slashes and reads the first three fields, so
    // a user id must not contain a slash.
    QSet<QString> packages; // "<user>/<project>/<sku>"
};

QByteArray json(const QJsonValue &value)
{
    // QJsonDocument takes an array or an object, not a bare value. A value that is neither becomes
    // an empty object here.
    return value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                           : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
}

// The error layout of the two token handlers, always with status 400; key redemption has a layout
// of its own.
FakeReply storeError(const QString &error, const QString &description)
{
    return FakeReply::json(json(QJsonObject{{QStringLiteral("error"), error}, {QStringLiteral("error_description"), description}}), 400);
}

// The key service's refusal: its message is a JSON text naming the store's code.
FakeReply redeemRefusal(const char *code, const QString &text)
{
    // The refusal is JSON inside a JSON string: errorMessage holds the text {"message":"2000-0004
    // Key is invalid"}, which a client has to parse a second time to reach the code.
    const QJsonObject message{{QStringLiteral("message"), QLatin1String(code) + QLatin1Char(' ') + text}};
    return FakeReply::json(json(QJsonObject{{QStringLiteral("errorMessage"), QString::fromUtf8(json(message))},
                                            {QStringLiteral("errorCode"), 2000}}),
                           400);
}

// The "sub" claim of the request's bearer token, read without checking it.
QString bearerUser(const FakeRequest &request)
{
    // Whatever is wrong with the header or the token ends in an empty string, which the
    // entitlement handler answers with 401.
    const QByteArray authorization = request.header("Authorization");
    if (!authorization.startsWith("Bearer "))
        return QString();
    // Seven characters are the scheme and its space. What follows must have the three
    // dot-separated parts of a signed JWT, of which the middle one holds the claims.
    const QList<QByteArray> parts = authorization.mid(7).split('.');
    if (parts.size() != 3)
        return QString();
    // JWT parts use the URL alphabet of Base64. A payload that is not a JSON object yields an
    // empty object below, and so an empty user.
    const QByteArray payload = QByteArray::fromBase64(parts.at(1), QByteArray::Base64UrlEncoding);
    return QJsonDocument::fromJson(payload).object().value(QStringLiteral("sub")).toString();
}

// The project a store token was issued for; -1 for a token of another kind.
int tokenProject(const QString &token)
{
    if (!token.startsWith(TokenPrefix))
        return -1;
    bool ok = false;
    // For demo-store-42-7 the prefix leaves 42-7, and the text before the first dash gives 42. An
    // empty or non-numeric field clears ok and gives -1.
    const int project = token.mid(TokenPrefix.size()).section(QLatin1Char('-'), 0, 0).toInt(&ok);
    return ok ? project : -1;
}

QJsonArray virtualItems()
{
    // The discount is passed in, not worked out from the two amounts, so keep the three in step:
    // 3.99 instead of 4.99 is about 20 percent off.
    const auto item = [](int id, const char *sku, const char *description, double amount, double fullAmount, int discount) {
        return QJsonObject{
            {QStringLiteral("id"), id},
            {QStringLiteral("sku"), QLatin1String(sku)},
            {QStringLiteral("description"), QLatin1String(description)},
            {QStringLiteral("currency"), QStringLiteral("USD")},
            {QStringLiteral("amount"), amount},
            {QStringLiteral("amount_without_discount"), fullAmount},
            {QStringLiteral("promotion_end_time"), QStringLiteral("2030-01-01T00:00:00Z")},
            {QStringLiteral("discount_percent"), discount},
        };
    };
    const QJsonObject group{
        {QStringLiteral("name"), QStringLiteral("Fuel")},
        {QStringLiteral("virtual_items"),
         QJsonArray{item(1, "pocket-orbit-fuel-100", "100 fuel cells", 0.99, 0.99, 0),
                    item(2, "pocket-orbit-fuel-500", "500 fuel cells", 3.99, 4.99, 20)}},
    };
    return QJsonArray{group};
}

QString html(const QString &text)
{
    return text.toHtmlEscaped();
}

// The payment page: the groups of items on sale with their prices, in light colours on the
// launcher's own background (the page itself is transparent).
QByteArray storePage(const QJsonArray &groups)
{
    // Names, descriptions and currencies are escaped as they are inserted; the price is markup
    // built here and goes in as it is.
    QString body;
    for (const QJsonValue &groupValue : groups) {
        const QJsonObject group = groupValue.toObject();
        body += QStringLiteral("<h2>%1</h2><ul class=\"items\">").arg(html(group.value(QStringLiteral("name")).toString()));
        const QJsonArray items = group.value(QStringLiteral("virtual_items")).toArray();
        for (const QJsonValue &itemValue : items) {
            const QJsonObject item = itemValue.toObject();
            const QString currency = item.value(QStringLiteral("currency")).toString();
            const double amount = item.value(QStringLiteral("amount")).toDouble();
            const double full = item.value(QStringLiteral("amount_without_discount")).toDouble();
            const int discount = item.value(QStringLiteral("discount_percent")).toInt();
            QString price = QStringLiteral("<span class=\"price\">%1 %2</span>").arg(amount, 0, 'f', 2).arg(html(currency));
            // An item without a discount shows its price alone. The second fuel item shows 3.99
            // USD, then 4.99 USD struck through and -20%.
            if (discount > 0)
                price += QStringLiteral(" <s>%1 %2</s> <span class=\"sale\">-%3%</span>").arg(full, 0, 'f', 2).arg(html(currency)).arg(discount);
            // Both texts go through one arg() call, so a description that contains a percent sign
            // and a digit is not mistaken for the place of the price.
            body += QStringLiteral("<li><span class=\"name\">%1</span><span>%2</span></li>")
                        .arg(html(item.value(QStringLiteral("description")).toString()), price);
        }
        body += QStringLiteral("</ul>");
    }
    if (groups.isEmpty())
        body = QStringLiteral("<p>Nothing to buy here: redeem the demo key instead.</p>");
    // The body is the only argument, so the style text must not gain a percent sign followed by a
    // digit: arg() would take it for a marker.
    return QStringLiteral(
               "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Demo store</title><style>"
               "html, body { margin: 0; background: transparent; color: #e8ecf4; font: 14px/1.4 \"DejaVu Sans\", sans-serif; }"
               "main { padding: 24px; max-width: 640px; }"
               "h1 { font-size: 22px; margin: 0 0 16px; } h2 { font-size: 16px; margin: 0 0 8px; color: #b8c0d0; }"
               "ul { list-style: none; margin: 0 0 16px; padding: 0; }"
               "li { display: flex; justify-content: space-between; align-items: baseline; gap: 16px; padding: 12px 16px;"
               " margin-bottom: 8px; background: rgba(255, 255, 255, 0.08); border-radius: 6px; }"
               ".price { font-weight: bold; } s { color: #8a93a6; margin-left: 8px; } .sale { color: #f0b35a; margin-left: 8px; }"
               "p { color: #b8c0d0; }"
               "</style></head><body><main><h1>Demo store</h1>%1</main></body></html>")
        .arg(body)
        .toUtf8();
}

} // namespace

void installRoutes(FakeBackend *backend)
{
    // The handlers hold these two objects through shared pointers, as they run after this function
    // has returned. Each call of installRoutes() starts with nothing redeemed and the counter at
    // zero.
    auto owned = std::make_shared<Owned>();
    auto issued = std::make_shared<QAtomicInt>(0);

    backend->handle("POST", QStringLiteral("/api/v1/vantel_login/coinloft/token"), [issued](const FakeRequest &request) {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        if (body.value(QStringLiteral("vantel_login_user_id")).toString().isEmpty())
            return storeError(QStringLiteral("invalid_request"), QStringLiteral("No signed-in user"));
        // A missing level or number reads as project 0, which still gets a token but has no items.
        const int project = body.value(QStringLiteral("token_data")).toObject().value(QStringLiteral("settings")).toObject()
                                .value(QStringLiteral("project_id")).toInt();
        // The counter returns its value before the addition, hence the 1 added for numbers that
        // start at 1. Purchase tokens draw from it too, so a serial number is not used twice.
        const QString token = TokenPrefix + QString::number(project) + QLatin1Char('-') + QString::number(issued->fetchAndAddOrdered(1) + 1);
        return FakeReply::json(json(QJsonObject{{QStringLiteral("token"), token}}));
    });

    backend->handle("POST", QStringLiteral("/api/v1/payment/token/*"), [issued](const FakeRequest &request) {
        // The store token is the last segment of the path, the part the wildcard of the route
        // stands for.
        const QString storeToken = request.path.section(QLatin1Char('/'), -1);
        if (tokenProject(storeToken) < 0)
            return storeError(QStringLiteral("invalid_token"), QStringLiteral("Unknown store token"));
        return FakeReply::json(json(QJsonObject{
            {QStringLiteral("token"), QStringLiteral("demo-purchase-%1").arg(issued->fetchAndAddOrdered(1) + 1)}}));
    });

    backend->handle("GET", QStringLiteral("/coinloft2/api/virtualitems/"), [](const FakeRequest &request) {
        const int project = tokenProject(request.queryItems().queryItemValue(QStringLiteral("access_token")));
        if (project < 0)
            return FakeReply::withStatus(401);
        // A token for another project is still valid: it gets status 200 and an empty list of
        // groups.
        const QJsonArray groups = project == ItemsProject ? virtualItems() : QJsonArray();
        return FakeReply::json(json(QJsonObject{{QStringLiteral("groups"), groups}}));
    });

    backend->handle("GET", QStringLiteral("/coinloft3"), [](const FakeRequest &request) {
        const int project = tokenProject(request.queryItems().queryItemValue(QStringLiteral("access_token")));
        // The page is sent even for an unreadable token: -1 is not the project with items, so the
        // text for an empty store appears instead of a 401.
        return FakeReply::ok(storePage(project == ItemsProject ? virtualItems() : QJsonArray()), "text/html; charset=utf-8");
    });

    backend->handle("GET", QStringLiteral("/api/v2/projects/entitlement"), [owned](const FakeRequest &request) {
        const QString user = bearerUser(request);
        if (user.isEmpty())
            return FakeReply::withStatus(401);
        QJsonArray entries;
        // Held until the reply is built, since the loop walks the set that redemption may add to.
        QMutexLocker lock(&owned->mutex);
        for (const QString &package : qAsConst(owned->packages)) {
            const QStringList fields = package.split(QLatin1Char('/'));
            if (fields.at(0) == user)
                entries.append(QJsonObject{{QStringLiteral("project_id"), fields.at(1).toInt()},
                                           {QStringLiteral("digital_content_sku"), fields.at(2)}});
        }
        return FakeReply::json(json(entries));
    });

    backend->handle("POST", QStringLiteral("/api/v1/game_delivery/vantel_login/redeem_key"), [owned](const FakeRequest &request) {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        const QString user = body.value(QStringLiteral("vantel_login_user_id")).toString();
        const QString sku = body.value(QStringLiteral("digital_content_sku")).toString();
        const int project = body.value(QStringLiteral("project_id")).toInt();
        if (user.isEmpty())
            return FakeReply::json(json(QJsonObject{{QStringLiteral("errorMessage"), QStringLiteral("No signed-in user")},
                                                    {QStringLiteral("errorCode"), 401}}),
                                   401);
        // Key, package and project must all match; the right key sent for another project is
        // refused as invalid too.
        if (body.value(QStringLiteral("key")).toString() != QLatin1String(DemoKey) || sku != QLatin1String(LanternKeepPackage)
            || project != LanternKeepProject)
            return redeemRefusal("2000-0004", QStringLiteral("Key is invalid"));
        const QString package = QStringLiteral("%1/%2/%3").arg(user).arg(project).arg(sku);
        QMutexLocker lock(&owned->mutex);
        // The user is part of the entry, so the same key still works once for each other user.
        if (owned->packages.contains(package))
            return redeemRefusal("2000-0006", QStringLiteral("Key is already activated"));
        owned->packages.insert(package);
        return FakeReply::json("{}");
    });
}

} // namespace DemoStore

} // namespace ZivivodeTest
