/*
 * Plays a login server on a `FakeBackend`. `installRoutes` registers handlers that check the demo
 * account and answer with freshly minted tokens or with redirects that carry a code. The OAuth
 * handlers share one `OAuthState`: the login, social and Steam routes put codes in, and the token
 * route takes them out again. Refresh tokens are not stored when issued; a keyed hash inside them
 * proves their origin, and the state remembers just the used ones.
 */
#include "demoauth.h"

#include "fakebackend.h"
#include "testjwt.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QSet>
#include <QUrl>
#include <QUrlQuery>

#include <memory>

namespace ZivivodeTest {

namespace DemoAuth {

namespace {

// Has to stay the same between runs, because a token issued by an earlier process is checked with
// it.
const QByteArray RefreshTokenSecret = QByteArrayLiteral("zivivode-demo-refresh-tokens");
// Puts "+" and "/" into each token, so a client that forgets to percent-encode is noticed: a raw
// "+/" reaches `takeRefreshToken` as " /" and fails the prefix check.
const QString RefreshTokenPrefix = QStringLiteral("+/");

FakeReply jsonReply(const QJsonObject &object, int status = 200)
{
    return FakeReply::json(QJsonDocument(object).toJson(QJsonDocument::Compact), status);
}

// Wraps both texts as {"error": {"code": ..., "description": ...}}, the one shape the refusals
// with a body share.
FakeReply errorReply(int status, const char *code, const char *description)
{
    const QJsonObject error{{QStringLiteral("code"), QLatin1String(code)}, {QStringLiteral("description"), QLatin1String(description)}};
    return jsonReply(QJsonObject{{QStringLiteral("error"), error}}, status);
}

// Fills whole 32-bit words, so `count` has to be a multiple of 4; the callers ask for 8 and 12. A
// remainder would stay uninitialised.
QByteArray randomBytes(int count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), count / 4);
    return bytes;
}

// Cuts the 32-byte hash to 16 bytes. With the 8-byte nonce in front that makes 24, which base64
// turns into 32 characters without padding.
QByteArray refreshTokenMac(const QByteArray &nonce)
{
    return QMessageAuthenticationCode::hash(nonce, RefreshTokenSecret, QCryptographicHash::Sha256).left(16);
}

// What the token and login endpoints remember between requests. Refresh tokens carry their own
// proof, so those of an earlier run of the backend still work; each is taken once per run.
struct OAuthState
{
    QHash<QString, QString> codes; // code -> the redirect_uri it was issued for
    // Filled only with tokens that passed the check, and kept for as long as the routes hold the
    // state.
    QSet<QString> usedRefreshTokens;
    bool otpUsed = false;

    // The "c+/" in front needs percent-encoding in a URL, like the refresh token's prefix. The 12
    // random bytes add 16 characters, so a code has 19.
    QString newCode(const QString &redirectUri)
    {
        const QString code = QStringLiteral("c+/") + QString::fromLatin1(randomBytes(12).toBase64(QByteArray::Base64UrlEncoding));
        codes.insert(code, redirectUri);
        return code;
    }

    // Static because issuing leaves no trace in the state; the proof travels inside the token.
    static QString newRefreshToken()
    {
        // 24 bytes: no padding of their own, so the token ends in "=" for good measure.
        const QByteArray nonce = randomBytes(8);
        // Two characters of prefix, 32 of base64 and the final "=" give 35.
        return RefreshTokenPrefix + QString::fromLatin1((nonce + refreshTokenMac(nonce)).toBase64()) + QLatin1Char('=');
    }

    // Accepts a token once: it checks the outer form and earlier use first, then recomputes the
    // hash from the nonce the token carries.
    bool takeRefreshToken(const QString &token)
    {
        if (!token.startsWith(RefreshTokenPrefix) || !token.endsWith(QLatin1Char('=')) || usedRefreshTokens.contains(token))
            return false;
        // Removes the prefix and the added "=", so that 35 - 2 - 1 = 32 characters are decoded,
        // back to 24 bytes.
        const QByteArray bytes = QByteArray::fromBase64(token.mid(RefreshTokenPrefix.size(), token.size() - RefreshTokenPrefix.size() - 1).toLatin1());
        // The size is checked before the split into the 8-byte nonce and the 16-byte hash.
        if (bytes.size() != 24 || refreshTokenMac(bytes.left(8)) != bytes.mid(8))
            return false;
        usedRefreshTokens.insert(token);
        return true;
    }
};

// Values of an application/x-www-form-urlencoded body ("+" is a space).
QHash<QString, QString> formValues(const QByteArray &body)
{
    QHash<QString, QString> values;
    for (QByteArray pair : body.split('&')) {
        // Must come before the percent-decoding: "a+b%2Bc" becomes "a b+c", whereas the other
        // order would turn the encoded plus into a space as well.
        pair.replace('+', ' ');
        const int equals = pair.indexOf('=');
        const QString name = QUrl::fromPercentEncoding(pair.left(equals < 0 ? pair.size() : equals));
        // The first of several equal names wins. A name without "=" is kept with an empty value.
        if (!values.contains(name))
            values.insert(name, equals < 0 ? QString() : QUrl::fromPercentEncoding(pair.mid(equals + 1)));
    }
    return values;
}

// `address` with its query extended by `items`, every value percent-encoded.
QString withQuery(const QString &address, const QList<QPair<QString, QString>> &items)
{
    // Items already in the address are kept and the new ones follow them. The values are encoded
    // beforehand because `QUrlQuery` leaves a "+" as it is, and a receiver could read it as a
    // space; a code starting with "c+" therefore goes out as "c%2B".
    QUrl url(address);
    QUrlQuery query(url);
    for (const auto &item : items)
        query.addQueryItem(item.first, QString::fromLatin1(QUrl::toPercentEncoding(item.second)));
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

// A body that is not a JSON object, or lacks a field, yields empty strings here and so does not
// match.
bool isAccount(const QJsonObject &body)
{
    return body.value(QStringLiteral("username")).toString() == QLatin1String(Login)
        && body.value(QStringLiteral("password")).toString() == QLatin1String(Password);
}

// The refusal for anyone but the demo account, or none.
bool refuseAccount(const QJsonObject &body, FakeReply *reply)
{
    // Checked before the password, so the banned login gets its own error whatever password comes
    // with it.
    if (body.value(QStringLiteral("username")).toString() == QLatin1String(BannedLogin)) {
        *reply = errorReply(400, "002-040", "User banned");
        return true;
    }
    if (!isAccount(body)) {
        *reply = errorReply(401, "003-001", "Incorrect username or password");
        return true;
    }
    return false;
}

// A missing item gives an empty string, which the handlers treat the same as an empty one.
QString query(const FakeRequest &request, const char *name)
{
    return request.queryItems().queryItemValue(QLatin1String(name), QUrl::FullyDecoded);
}

} // namespace

// An unknown name leaves `*mode` untouched, so the caller's value survives. The comparison is
// case-sensitive.
bool modeFromName(const QString &name, Mode *mode)
{
    if (name == QLatin1String("form"))
        *mode = Mode::Form;
    else if (name == QLatin1String("oauth"))
        *mode = Mode::OAuth;
    else if (name == QLatin1String("playfab"))
        *mode = Mode::Playfab;
    else
        return false;
    return true;
}

// Apart from the project id the claims are constant, so each token minted from them stands for the
// same user.
QJsonObject accountClaims(const QString &loginProjectId)
{
    return QJsonObject{
        {QStringLiteral("sub"), QStringLiteral("demo-user-1")},
        {QStringLiteral("email"), QLatin1String(Login)},
        {QStringLiteral("username"), QStringLiteral("Demo Player")},
        {QStringLiteral("vantel_login_access_key"), QStringLiteral("demo-access-key-1")},
        {QStringLiteral("publisher_id"), 1234567},
        {QStringLiteral("vantel_login_project_id"), loginProjectId},
    };
}

QJsonObject configurationValues(Mode mode)
{
    if (mode == Mode::Form)
        return QJsonObject();
    if (mode == Mode::Playfab)
        return QJsonObject{{QStringLiteral("use_playfab_login"), true}, {QStringLiteral("playfab_project_id"), QLatin1String(PlayfabTitle)}};
    // The client id is a JSON number here, while the token route receives it as form text and
    // compares it as such.
    return QJsonObject{{QStringLiteral("oauth_enabled"), true}, {QStringLiteral("oauth_client_id"), OAuthClientId}};
}

// The handlers run after this function has returned, so they capture by value; `backend` is held
// as a plain pointer and has to outlive them. The mode changes only the widget settings and the
// one-time password answer: the OAuth routes exist in each mode, and PlayFab is served like the
// form.
void installRoutes(FakeBackend *backend, const QString &loginProjectId, Mode mode)
{
    const bool oauth = mode == Mode::OAuth;
    const QString socialLogin = backend->url(QStringLiteral("/api/oauth2/social/%1/login_redirect").arg(QLatin1String(SocialProvider))).toString();
    const QJsonArray primary = oauth ? QJsonArray{QJsonObject{{QStringLiteral("name"), QLatin1String(SocialProvider)},
                                                              {QStringLiteral("url"), socialLogin}}}
                                     : QJsonArray();
    const QJsonObject widgetSettings{
        {QStringLiteral("proxyLogin"), false},
        {QStringLiteral("socialLinks"),
         QJsonObject{{QStringLiteral("primary"), primary},
                     {QStringLiteral("secondary"), QJsonArray()},
                     {QStringLiteral("other"), QJsonArray()}}},
        {QStringLiteral("authorization_methods"),
         oauth ? QJsonArray{QStringLiteral("password"), QStringLiteral("social")} : QJsonArray{QStringLiteral("password")}},
    };
    backend->expect("GET", QStringLiteral("/api/widget/settings"), jsonReply(widgetSettings));
    // Where the browser lands after a sign-in in it.
    backend->expect("GET", QStringLiteral("/callback"),
                    FakeReply::ok("<!DOCTYPE html><title>Signed in</title><p>You are signed in. Return to the launcher.</p>",
                                  "text/html; charset=utf-8"));

    // Mints on each call instead of reusing one token. The project id is copied, as the reference
    // parameter may be gone by the time a request comes.
    const auto token = [loginProjectId] { return mintJwt(accountClaims(loginProjectId)); };

    // One handler for the plain and the proxy route, which therefore answer alike.
    const auto login = [backend, token](const FakeRequest &request) {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        FakeReply refusal;
        if (refuseAccount(body, &refusal))
            return refusal;
        // Without a "login_url" the token goes to this backend's own /callback page, so a browser
        // still lands somewhere.
        QString callback = query(request, "login_url");
        if (callback.isEmpty())
            callback = backend->url(QStringLiteral("/callback")).toString();
        return jsonReply({{QStringLiteral("login_url"), withQuery(callback, {{QStringLiteral("token"), token()}})}});
    };
    backend->handle("POST", QStringLiteral("/api/login"), login);
    backend->handle("POST", QStringLiteral("/api/proxy/login"), login);

    // Shared by the handlers below, which keep it alive; a code from any login route must be found
    // by the token route.
    auto state = std::make_shared<OAuthState>();
    backend->handle("POST", QStringLiteral("/api/oauth2/login"), [state](const FakeRequest &request) {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        FakeReply refusal;
        if (refuseAccount(body, &refusal))
            return refusal;
        // Looked at after the account, so wrong credentials are reported first even when the
        // address is missing too.
        const QString redirectUri = query(request, "redirect_uri");
        if (redirectUri.isEmpty())
            return errorReply(400, "invalid_request", "redirect_uri is missing");
        const QString code = state->newCode(redirectUri);
        return jsonReply({{QStringLiteral("login_url"),
                           withQuery(redirectUri, {{QStringLiteral("code"), code}, {QStringLiteral("state"), query(request, "state")}})}});
    });
    backend->handle("GET", QStringLiteral("/api/oauth2/social/%1/login_redirect").arg(QLatin1String(SocialProvider)),
                    [state](const FakeRequest &request) {
                        const QString redirectUri = query(request, "redirect_uri");
                        // Unlike the form login above, the redirects also insist on a state.
                        if (redirectUri.isEmpty() || query(request, "state").isEmpty())
                            return errorReply(400, "invalid_request", "redirect_uri or state is missing");
                        const QString code = state->newCode(redirectUri);
                        const QString location = withQuery(redirectUri, {{QStringLiteral("code"), code},
                                                                         {QStringLiteral("state"), query(request, "state")}});
                        return FakeReply::redirect(302, location.toUtf8());
                    });
    backend->handle("GET", QStringLiteral("/api/oauth2/social/steam/cross_auth"), [state](const FakeRequest &request) {
        const QString redirectUri = query(request, "redirect_uri");
        // `toHex` writes lower-case digits and the comparison is exact, so the same ticket in
        // upper case is refused.
        if (query(request, "session_ticket") != QString::fromLatin1(QByteArray(SteamTicket).toHex()))
            return errorReply(401, "003-001", "Unknown Steam session ticket");
        if (redirectUri.isEmpty() || query(request, "state").isEmpty())
            return errorReply(400, "invalid_request", "redirect_uri or state is missing");
        const QString location = withQuery(redirectUri, {{QStringLiteral("code"), state->newCode(redirectUri)},
                                                         {QStringLiteral("state"), query(request, "state")}});
        return FakeReply::redirect(302, location.toUtf8());
    });
    backend->handle("POST", QStringLiteral("/api/oauth2/token"), [state, token](const FakeRequest &request) {
        const QHash<QString, QString> form = formValues(request.body);
        // Comes before the grant is looked at, so a request from an unknown client uses up neither
        // a code nor a refresh token.
        if (form.value(QStringLiteral("client_id")) != QString::number(OAuthClientId))
            return errorReply(400, "invalid_client", "Unknown client");
        const QString grant = form.value(QStringLiteral("grant_type"));
        if (grant == QLatin1String("authorization_code")) {
            const QString code = form.value(QStringLiteral("code"));
            // The `contains` test matters: `value` gives an empty string for an unknown code,
            // which would equal a missing redirect_uri and let the request through.
            if (!state->codes.contains(code) || state->codes.value(code) != form.value(QStringLiteral("redirect_uri")))
                return errorReply(400, "invalid_grant", "The authorization code is not valid");
            // Makes the code single-use; a second exchange fails the test above.
            state->codes.remove(code);
        } else if (grant == QLatin1String("refresh_token")) {
            if (!state->takeRefreshToken(form.value(QStringLiteral("refresh_token"))))
                return errorReply(400, "invalid_grant", "The refresh token is not valid");
        } else {
            return errorReply(400, "unsupported_grant_type", "Unsupported grant type");
        }
        // Both grants end here, so a refresh also hands out a new refresh token in place of the
        // one just used up.
        return jsonReply({{QStringLiteral("access_token"), token()}, {QStringLiteral("refresh_token"), OAuthState::newRefreshToken()}});
    });

    backend->handle("POST", QStringLiteral("/api/token/validate"), [](const FakeRequest &request) {
        // A malformed body gives an empty token, which then goes through the same check.
        const QString jwt = QJsonDocument::fromJson(request.body).object().value(QStringLiteral("token")).toString();
        return isMintedJwt(jwt) ? FakeReply::withStatus(204) : errorReply(401, "003-001", "Invalid token");
    });

    // The password is part of the path, so the request itself needs no check and stays unnamed.
    backend->handle("GET", QStringLiteral("/otp/%1").arg(QLatin1String(Otp)), [state, token, oauth](const FakeRequest &) {
        if (state->otpUsed)
            return FakeReply::withStatus(404);
        // Set on the first request and not cleared by any handler here, so a later one gets 404.
        state->otpUsed = true;
        QJsonObject answer{{QStringLiteral("tracking_payload"), QLatin1String(TrackingPayload)}};
        if (oauth) {
            answer.insert(QStringLiteral("access_token"), token());
            answer.insert(QStringLiteral("refresh_token"), OAuthState::newRefreshToken());
        } else {
            answer.insert(QStringLiteral("jwt"), token());
        }
        return jsonReply(answer);
    });
}

} // namespace DemoAuth

} // namespace ZivivodeTest
