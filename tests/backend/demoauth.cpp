#include "demoauth.h"

#include "fakebackend.h"
#include "testjwt.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>
#include <QUrlQuery>

namespace ZivivodeTest {

namespace DemoAuth {

namespace {

FakeReply errorReply(int status, const char *code, const char *description)
{
    const QJsonObject error{{QStringLiteral("code"), QLatin1String(code)}, {QStringLiteral("description"), QLatin1String(description)}};
    return FakeReply::json(QJsonDocument(QJsonObject{{QStringLiteral("error"), error}}).toJson(QJsonDocument::Compact), status);
}

} // namespace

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

void installRoutes(FakeBackend *backend, const QString &loginProjectId)
{
    const QJsonObject widgetSettings{
        {QStringLiteral("proxyLogin"), false},
        {QStringLiteral("socialLinks"),
         QJsonObject{{QStringLiteral("primary"), QJsonArray()},
                     {QStringLiteral("secondary"), QJsonArray()},
                     {QStringLiteral("other"), QJsonArray()}}},
        {QStringLiteral("authorization_methods"), QJsonArray{QStringLiteral("password")}},
    };
    backend->expect("GET", QStringLiteral("/api/widget/settings"),
                    FakeReply::json(QJsonDocument(widgetSettings).toJson(QJsonDocument::Compact)));

    const auto login = [backend, loginProjectId](const FakeRequest &request) {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        const QString user = body.value(QStringLiteral("username")).toString();
        if (user == QLatin1String(BannedLogin))
            return errorReply(400, "002-040", "User banned");
        if (user != QLatin1String(Login) || body.value(QStringLiteral("password")).toString() != QLatin1String(Password))
            return errorReply(401, "003-001", "Incorrect username or password");
        QString callback = request.queryItems().queryItemValue(QStringLiteral("login_url"), QUrl::FullyDecoded);
        if (callback.isEmpty())
            callback = backend->url(QStringLiteral("/callback")).toString();
        QUrl loginUrl(callback);
        QUrlQuery query(loginUrl);
        query.addQueryItem(QStringLiteral("token"), mintJwt(accountClaims(loginProjectId)));
        loginUrl.setQuery(query);
        return FakeReply::json(
            QJsonDocument(QJsonObject{{QStringLiteral("login_url"), loginUrl.toString(QUrl::FullyEncoded)}}).toJson(QJsonDocument::Compact));
    };
    backend->handle("POST", QStringLiteral("/api/login"), login);
    backend->handle("POST", QStringLiteral("/api/proxy/login"), login);
}

} // namespace DemoAuth

} // namespace ZivivodeTest
