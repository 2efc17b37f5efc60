#pragma once

#include <QString>

namespace ZivivodeTest {

class FakeBackend;

// The demo project's platform sign-ins on the login API and PlayFab: the Steam, Mail.Ru, PlayFab
// and partner-platform cross-authentications and the e-mail completion.
namespace DemoPlatform {

// Mail.Ru's person id and token (sent as the hash) that sign in.
constexpr const char *MailRuUid = "42";
constexpr const char *MailRuHash = "demo-mailru";
// What PlayFab hands out for the demo account.
constexpr const char *PlayfabSessionTicket = "demo+ticket/1=";
constexpr const char *PlayfabId = "PF-DEMO";
// The partner platform's service ticket and area of the demo account.
constexpr const char *DravoTicket = "demo-dravo-ticket";
constexpr int DravoArea = 7;

// Routes, each answering the demo account's token (for `loginProjectId`) in a redirect that is
// not followed:
// GET /api/social/steam/cross_auth with DemoAuth::SteamTicket in hexadecimal: 302 to
// "<login_url>?token=<JWT>"; another ticket: 401.
// GET /api/social/mailru/cross_auth with uid 42 and hash demo-mailru: 302 to
// "<backend>/mailru-landing?token=<JWT>", which answers 200; anything else: 401.
// POST /api/token/update with a token of this backend: 200, else 401.
// POST /DEMOTITLE.title-api.example/Client/LoginWithEmailAddress with the demo account's e-mail
// and password, and .../Client/LoginWithSteam with the Steam ticket (both with TitleId DEMOTITLE):
// {"data": {"SessionTicket", "PlayFabId"}}; anything else: 400 "InvalidParams".
// GET /api/social/playfab/cross_auth with that ticket and id: 302 to "<login_url>?token=<JWT>",
// else to "<login_url>?error=<message>".
// GET /api/social/dravo/cross_auth with the partner ticket and area 7: 302 to
// "<login_url>?token=<JWT>"; anything else: 401.
void installRoutes(FakeBackend *backend, const QString &loginProjectId);

// The login link a deep link hands the launcher: "v1001:--login--<JWT>".
QString loginLink(const QString &launcherProjectId, const QString &loginProjectId);

} // namespace DemoPlatform

} // namespace ZivivodeTest
