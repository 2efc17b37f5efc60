#pragma once

#include <QJsonObject>
#include <QString>

namespace ZivivodeTest {

class FakeBackend;

// The demo project's login API: the login widget settings and the own login (plain and proxy).
namespace DemoAuth {

constexpr const char *Login = "demo@example.test";
constexpr const char *Password = "zivivode-demo";
constexpr const char *BannedLogin = "banned@example.test";

// The claims of the demo account's token, for `loginProjectId`.
QJsonObject accountClaims(const QString &loginProjectId);

// Routes GET /api/widget/settings, POST /api/login and POST /api/proxy/login. The demo account
// gets {"login_url": "<the request's login_url>?token=<JWT>"}, the banned one HTTP 400 with code
// "002-040", everyone else HTTP 401 with code "003-001".
void installRoutes(FakeBackend *backend, const QString &loginProjectId);

} // namespace DemoAuth

} // namespace ZivivodeTest
