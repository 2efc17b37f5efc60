#include "demoregions.h"

#include "demogames.h"
#include "fakebackend.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace ZivivodeTest {

DemoRegions::DemoRegions(FakeBackend *backend)
    : m_backend(backend)
{
}

QString DemoRegions::regionsPath(int publisherProjectId)
{
    return QStringLiteral("/projects/%1/regions_with_builds").arg(publisherProjectId);
}

QJsonArray DemoRegions::regions(int publisherProjectId)
{
    if (publisherProjectId == DemoGames::PocketOrbitProject) {
        return QJsonArray{
            QJsonObject{{QStringLiteral("code"), QStringLiteral("eu")}, {QStringLiteral("name"), QStringLiteral("Europe")}},
            QJsonObject{{QStringLiteral("code"), QStringLiteral("us")}, {QStringLiteral("name"), QStringLiteral("North America")}},
        };
    }
    return QJsonArray{QJsonObject{{QStringLiteral("code"), QString()}}};
}

void DemoRegions::install()
{
    for (int project : {DemoGames::PocketOrbitProject, DemoGames::LanternKeepProject, DemoGames::TideRunnerProject}) {
        m_backend->expect("GET", regionsPath(project),
                          FakeReply::json(QJsonDocument(regions(project)).toJson(QJsonDocument::Compact)));
    }
}

} // namespace ZivivodeTest
