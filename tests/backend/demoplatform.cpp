/*
 * Plays the login service and PlayFab for the demo account: each handler compares the request with
 * fixed credentials and answers with a redirect, a session or an error. The cross-authentication
 * routes end in a redirect whose "token" item is a freshly minted JWT. PlayFab takes two steps: a
 * client login returns a session ticket and id, and the PlayFab cross-authentication then
 * exchanges these for the token. The handlers keep no state between requests, so the second step
 * also works without the first.
 */
#include "demoplatform.h"

#include "demoauth.h"
#include "fakebackend.h"
#include "testjwt.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

namespace ZivivodeTest::DemoPlatform {

namespace {

// Full decoding matters for tickets with reserved characters: "demo%2Bticket%2F1%3D" has to
// compare equal to "demo+ticket/1=". A missing item gives an empty string, which then fails the
// comparison with the expected value.
QString item(const FakeRequest &request, const char *name)
{
    return request.queryItems().queryItemValue(QLatin1String(name), QUrl::FullyDecoded);
}

// A 302 to `target` with one more query item.
FakeReply redirectTo(const QString &target, const QString &name, const QString &value)
{
    // Starting from the target's own query keeps the items it already has.
    QUrl url(target);
    QUrlQuery query(url);
    // QUrlQuery does not escape a "+" or a literal percent sequence by itself, so the value is
    // encoded first. "Invalid PlayFab session" travels as "Invalid%20PlayFab%20session".
    query.addQueryItem(name, QString::fromLatin1(QUrl::toPercentEncoding(value)));
    url.setQuery(query);
    return FakeReply::redirect(302, url.toString(QUrl::FullyEncoded).toUtf8());
}

// The login API's error shape with status 401. Only the description differs between the callers.
FakeReply refused(const char *description)
{
    const QJsonObject error{{QStringLiteral("code"), QStringLiteral("003-001")},
                            {QStringLiteral("description"), QLatin1String(description)}};
    return FakeReply::json(QJsonDocument(QJsonObject{{QStringLiteral("error"), error}}).toJson(QJsonDocument::Compact), 401);
}

// PlayFab's error shape differs from the login API's: status 400, repeated as "code" in the body,
// and the messages listed under the name of the field at fault.
FakeReply playfabRefusal(const QString &field, const QString &message)
{
    const QJsonObject answer{{QStringLiteral("code"), 400},
                             {QStringLiteral("error"), QStringLiteral("InvalidParams")},
                             {QStringLiteral("errorMessage"), QStringLiteral("Invalid input parameters")},
                             {QStringLiteral("errorDetails"), QJsonObject{{field, QJsonArray{message}}}}};
    return FakeReply::json(QJsonDocument(answer).toJson(QJsonDocument::Compact), 400);
}

// Hands out the same ticket and id that the PlayFab cross-authentication route compares with, so
// the two must stay in step.
FakeReply playfabSession()
{
    const QJsonObject data{{QStringLiteral("SessionTicket"), QLatin1String(PlayfabSessionTicket)},
                           {QStringLiteral("PlayFabId"), QLatin1String(PlayfabId)}};
    return FakeReply::json(QJsonDocument(QJsonObject{{QStringLiteral("code"), 200}, {QStringLiteral("data"), data}}).toJson(QJsonDocument::Compact));
}

// toHex() writes lower-case digits and the callers compare case-sensitively, so a ticket sent in
// upper-case hexadecimal is refused.
QString steamTicketHex()
{
    return QString::fromLatin1(QByteArray(DemoAuth::SteamTicket).toHex());
}

} // namespace

void installRoutes(FakeBackend *backend, const QString &loginProjectId)
{
    // Holds its own copy of the project id, because the handlers call it after this function has
    // returned. A token is minted per request, not once at installation.
    const auto token = [loginProjectId] { return mintJwt(DemoAuth::accountClaims(loginProjectId)); };

    backend->handle("GET", QStringLiteral("/api/social/steam/cross_auth"), [token](const FakeRequest &request) {
        if (item(request, "session_ticket") != steamTicketHex())
            return refused("Unknown Steam session ticket");
        return redirectTo(item(request, "login_url"), QStringLiteral("token"), token());
    });

    // Unlike the other cross-authentications, this one ignores any "login_url" and redirects to a
    // page of the backend itself. The path has to match the landing route registered below.
    const QString landing = backend->url(QStringLiteral("/mailru-landing")).toString();
    backend->handle("GET", QStringLiteral("/api/social/mailru/cross_auth"), [token, landing](const FakeRequest &request) {
        if (item(request, "uid") != QLatin1String(MailRuUid) || item(request, "hash") != QLatin1String(MailRuHash))
            return refused("Unknown Mail.Ru account");
        return redirectTo(landing, QStringLiteral("token"), token());
    });
    backend->expect("GET", QStringLiteral("/mailru-landing"),
                    FakeReply::ok("<!DOCTYPE html><title>Signed in</title><p>Signed in with Mail.Ru.</p>", "text/html; charset=utf-8"));

    backend->handle("POST", QStringLiteral("/api/token/update"), [](const FakeRequest &request) {
        // A body that is not a JSON object parses to an empty object, so an empty token string
        // goes through the check.
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        if (!isMintedJwt(body.value(QStringLiteral("token")).toString()))
            return refused("Invalid token");
        return FakeReply::json("{}");
    });

    // The host name is the first path segment here, because DemoProject::moveToBackend() turns a
    // host with a placeholder into one when it redirects an address to the backend.
    const QString title = QStringLiteral("/%1.title-api.example/Client/").arg(QLatin1String(DemoAuth::PlayfabTitle));
    backend->handle("POST", title + QStringLiteral("LoginWithEmailAddress"), [](const FakeRequest &request) {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        // The title is checked before the credentials, so a request wrong in both reports the
        // title.
        if (body.value(QStringLiteral("TitleId")).toString() != QLatin1String(DemoAuth::PlayfabTitle))
            return playfabRefusal(QStringLiteral("TitleId"), QStringLiteral("Unknown title"));
        if (body.value(QStringLiteral("Email")).toString() != QLatin1String(DemoAuth::Login)
            || body.value(QStringLiteral("Password")).toString() != QLatin1String(DemoAuth::Password))
            return playfabRefusal(QStringLiteral("Password"), QStringLiteral("Invalid email address or password"));
        return playfabSession();
    });
    backend->handle("POST", title + QStringLiteral("LoginWithSteam"), [](const FakeRequest &request) {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        if (body.value(QStringLiteral("TitleId")).toString() != QLatin1String(DemoAuth::PlayfabTitle))
            return playfabRefusal(QStringLiteral("TitleId"), QStringLiteral("Unknown title"));
        if (body.value(QStringLiteral("SteamTicket")).toString() != steamTicketHex())
            return playfabRefusal(QStringLiteral("SteamTicket"), QStringLiteral("Invalid Steam ticket"));
        return playfabSession();
    });
    backend->handle("GET", QStringLiteral("/api/social/playfab/cross_auth"), [token](const FakeRequest &request) {
        // A bad session goes back to the callback as an "error" item instead of a 401, so the
        // caller has to read the redirect's query to tell failure from success.
        const QString callback = item(request, "login_url");
        if (item(request, "session_ticket") != QLatin1String(PlayfabSessionTicket) || item(request, "playfab_id") != QLatin1String(PlayfabId))
            return redirectTo(callback, QStringLiteral("error"), QStringLiteral("Invalid PlayFab session"));
        return redirectTo(callback, QStringLiteral("token"), token());
    });

    backend->handle("GET", QStringLiteral("/api/social/dravo/cross_auth"), [token](const FakeRequest &request) {
        // The area is compared as text: "7" matches, "07" does not.
        if (item(request, "session_ticket") != QLatin1String(DravoTicket) || item(request, "area_id") != QString::number(DravoArea))
            return refused("Unknown partner ticket");
        return redirectTo(item(request, "login_url"), QStringLiteral("token"), token());
    });
}

QString loginLink(const QString &launcherProjectId, const QString &loginProjectId)
{
    // The launcher's project id forms the scheme, while the token's claims are made for the login
    // project. The two ids are not interchangeable.
    return QStringLiteral("v%1:--login--%2").arg(launcherProjectId, mintJwt(DemoAuth::accountClaims(loginProjectId)));
}

} // namespace ZivivodeTest::DemoPlatform
