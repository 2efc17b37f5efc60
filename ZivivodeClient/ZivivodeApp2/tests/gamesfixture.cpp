#include "gamesfixture.h"

#include "demoproject.h"
#include "fakebackend.h"

#include "config/configmanager.h"
#include "config/deploymentsettings.h"
#include "config/urlsmanager.h"
#include "core/vapplication.h"
#include "network/httpapirequester.h"
#include "settings/sdksettings.h"

#include <QCoreApplication>
#include <QTest>

namespace GamesFixture {

void initCore(ZivivodeTest::DemoProject &project, ZivivodeTest::FakeBackend &backend)
{
    QVERIFY(project.writeLauncherConfig(QStringLiteral("config.json")));
    QVERIFY(project.writeUrlTable(QStringLiteral("api_constants.json")));
    VantelSDK::VApplication &core = VantelSDK::VApplication::instance();
    core.init(QCoreApplication::instance());
    QVERIFY(core.urlsManager()->init(QStringLiteral("api_constants.json")));
    VantelSDK::ConfigManager *config = core.configManager();
    core.urlsManager()->setProjectId(config->loginProjectId(), config->zivivodeProjectId(), QString(), 0);
    config->initConfigurationValues(
        project.projectConfiguration().value(QStringLiteral("configuration_json")).toObject(), QJsonObject());
    core.settingsManager()->setCurrentGameId(-1);
    core.settingsManager()->setLanguageCode(QStringLiteral("en"));

    const QString authority = QStringLiteral("127.0.0.1:%1").arg(backend.port());
    VantelSDK::DeploymentSettings::setValue(QStringLiteral("content_cdn_host"), authority);
    VantelSDK::DeploymentSettings::setValue(QStringLiteral("log_upload_endpoint"),
                                            backend.url(QStringLiteral("/logs")).toString());
}

DemoBackend::DemoBackend() = default;
DemoBackend::~DemoBackend() = default;

void DemoBackend::start(const QString &bearerToken)
{
    requester.reset();
    project.reset();
    backend = std::make_unique<ZivivodeTest::FakeBackend>();
    project = std::make_unique<ZivivodeTest::DemoProject>(backend.get());
    project->install();
    initCore(*project, *backend);
    requester.reset(new VantelSDK::HttpApiRequester);
    if (!bearerToken.isEmpty())
        requester->authorized({{QStringLiteral("access_token"), bearerToken}});
}

} // namespace GamesFixture
