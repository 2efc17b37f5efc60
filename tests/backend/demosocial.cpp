#include "demosocial.h"

#include "fakebackend.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

#include <memory>

namespace ZivivodeTest {
namespace DemoSocial {

namespace {

struct Links
{
    QMutex mutex;
    QJsonArray linked;
};

} // namespace

void installRoutes(FakeBackend *backend)
{
    auto links = std::make_shared<Links>();
    links->linked.append(QJsonObject{
        {QStringLiteral("provider"), QLatin1String(LinkedProvider)},
        {QStringLiteral("full_name"), QLatin1String(LinkedName)},
        {QStringLiteral("social_id"), QStringLiteral("demo-google-1")},
        {QStringLiteral("picture"), QString()},
        {QStringLiteral("nickname"), QStringLiteral("demo")},
    });
    // .../by_access_key/<key>/social lists, .../social/<provider> with DELETE unlinks.
    static const QRegularExpression route(QStringLiteral("^/api/user/by_access_key/[^/]+/social(?:/([^/]+))?$"));
    backend->handle("*", QStringLiteral("/api/user/by_access_key/*"), [links](const FakeRequest &request) {
        const QRegularExpressionMatch match = route.match(request.path);
        if (!match.hasMatch())
            return FakeReply::withStatus(404);
        QMutexLocker lock(&links->mutex);
        const QString provider = match.captured(1);
        if (provider.isEmpty() && request.method == "GET")
            return FakeReply::json(QJsonDocument(links->linked).toJson(QJsonDocument::Compact));
        if (!provider.isEmpty() && request.method == "DELETE") {
            for (int i = 0; i < links->linked.size(); ++i) {
                if (links->linked.at(i).toObject().value(QStringLiteral("provider")).toString() == provider) {
                    links->linked.removeAt(i);
                    return FakeReply::json("{}");
                }
            }
            return FakeReply::json(R"({"error":{"code":"404","description":"This social account is not linked."}})", 404);
        }
        return FakeReply::withStatus(405);
    });
}

} // namespace DemoSocial
} // namespace ZivivodeTest
