#pragma once

#include <QJsonObject>
#include <QString>

namespace ZivivodeTest {

class FakeBackend;

// The demo project's login API: the login widget settings, the own login (plain and proxy), the
// OAuth 2.0 login, token and social endpoints, token validation and the one-time password
// "demo-otp" (the user attributes that check its token by use are DemoGames').
namespace DemoAuth {

constexpr const char *Login = "demo@example.test";
constexpr const char *Password = "zivivode-demo";
constexpr const char *BannedLogin = "banned@example.test";
constexpr const char *Otp = "demo-otp";
constexpr const char *TrackingPayload = "demo-campaign";
constexpr int OAuthClientId = 7;
constexpr const char *SocialProvider = "google";
// The bytes of the session ticket the Steam cross-authentications accept.
constexpr const char *SteamTicket = "demo-steam-ticket";
// The PlayFab title of the PlayFab mode.
constexpr const char *PlayfabTitle = "DEMOTITLE";

// How the demo project signs in: the login form alone, OAuth 2.0 (client id 7, provider "google"),
// or PlayFab (title DEMOTITLE).
enum class Mode { Form, OAuth, Playfab };
// "form", "oauth" or "playfab"; false for anything else.
bool modeFromName(const QString &name, Mode *mode);

// The claims of the demo account's token, for `loginProjectId`.
QJsonObject accountClaims(const QString &loginProjectId);

// The project configuration values of the mode ("oauth_enabled", "oauth_client_id").
QJsonObject configurationValues(Mode mode);

// Routes the login API. The widget settings list no provider (form) or "google" (OAuth); GET
// /callback is the page the browser lands on after a sign-in in it.
// Own login, POST /api/login and /api/proxy/login: the demo account gets {"login_url": "<the
// request's login_url>?token=<JWT>"}, the banned one HTTP 400 with code "002-040", everyone else
// HTTP 401 with code "003-001".
// OAuth login, POST /api/oauth2/login: the same accounts; the demo one gets {"login_url":
// "<redirect_uri>?code=C&state=<the request's state>"}.
// GET /api/oauth2/social/google/login_redirect: 302 to "<redirect_uri>?code=C&state=<state>".
// GET /api/oauth2/social/steam/cross_auth with the session ticket SteamTicket in hexadecimal: the
// same 302; another ticket gets HTTP 401.
// POST /api/oauth2/token: a code once, with the redirect_uri it was issued for, or a refresh
// token once (a new one replaces it; refresh tokens hold "+", "/" and "="): {"access_token",
// "refresh_token"}. Anything else: HTTP 400 with an error object.
// POST /api/token/validate: 204 for a token of this backend, else 401.
// GET /otp/demo-otp, once (then 404): {"tracking_payload": "demo-campaign"} with "jwt" (form) or
// "access_token" and "refresh_token" (OAuth).
void installRoutes(FakeBackend *backend, const QString &loginProjectId, Mode mode = Mode::Form);

} // namespace DemoAuth

} // namespace ZivivodeTest
