/*
 * Sets up what an auth test runs against: a fake backend, a demo project tied to it, and the SDK
 * core configured to match. The core comes from VApplication::instance(), so its state is shared
 * by the environments of one process, and the constructor sets the configuration and login
 * settings again each time. Configuration changes go through configure, with setOAuth and useOAuth
 * built on top of it. The other functions mint tokens and read back what the backend received.
 */
#include "authtestenvironment.h"

#include "demoauth.h"
#include "testjwt.h"

#include "config/configmanager.h"
#include "config/urlsmanager.h"
#include "core/vapplication.h"
#include "network/httpapirequester.h"
#include "settings/sdksettings.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QTest>

using ZivivodeTest::DemoProject;
using ZivivodeTest::FakeBackend;

AuthTestEnvironment::AuthTestEnvironment()
    : m_backend(std::make_unique<FakeBackend>())
    , m_project(std::make_unique<DemoProject>(m_backend.get()))
{
    m_project->install();
    if (!m_project->writeLauncherConfig(QStringLiteral("config.json")) || !m_project->writeUrlTable(QStringLiteral("api_constants.json")))
        qFatal("cannot write the demo project's files");
    VantelSDK::VApplication &core = VantelSDK::VApplication::instance();
    core.init(QCoreApplication::instance());
    core.urlsManager()->init(QStringLiteral("api_constants.json"));
    VantelSDK::ConfigManager *config = core.configManager();
    config->setCallBackUrl(m_backend->url(QStringLiteral("/callback")).toString());
    setOAuth(false, 0);
    VantelSDK::SDKSettings *settings = core.settingsManager();
    settings->setRememberMe(false);
    settings->setJWT(QString());
    settings->setAccessKey(QString());
    settings->setLoginFormEnabled(false);
}

// Members go in reverse order of declaration: first the credential store, which flushes the queued
// calls, then the project, and last the backend whose raw pointer the project was given.
AuthTestEnvironment::~AuthTestEnvironment() = default;

QString AuthTestEnvironment::accountTarget()
{
    return QStringLiteral("VantelZivivode_%1/Account").arg(QLatin1String(DemoProject::ProjectId));
}

QString AuthTestEnvironment::callbackUrl() const
{
    return m_backend->url(QStringLiteral("/callback")).toString();
}

QString AuthTestEnvironment::token(const QJsonObject &changes)
{
    QJsonObject claims = ZivivodeTest::DemoAuth::accountClaims(QLatin1String(DemoProject::LoginProjectId));
    // With changes {"a": null, "b": 5} the claim "a" is dropped and "b" becomes 5, replacing any
    // value the demo account had.
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        if (it.value().isNull())
            claims.remove(it.key());
        else
            claims.insert(it.key(), it.value());
    }
    return ZivivodeTest::mintJwt(claims);
}

void AuthTestEnvironment::setOAuth(bool enabled, int clientId, const QString &authFields)
{
    configure({{QStringLiteral("oauth_enabled"), enabled},
               {QStringLiteral("oauth_client_id"), clientId},
               {QStringLiteral("auth_fields"), authFields}});
}

void AuthTestEnvironment::configure(const QJsonObject &values)
{
    // Every call starts from these defaults, so a value passed to an earlier call must be passed
    // again to be part of this configuration. A key also present in `values` overrides the
    // default.
    QJsonObject configuration{
        {QStringLiteral("use_vantel_login"), true},
        {QStringLiteral("check_update_interval"), 3600000},
        {QStringLiteral("cdn_block_size"), 1048576},
        {QStringLiteral("cdn_network_timeout"), 5000},
        {QStringLiteral("cdn_try_load_count"), 1},
    };
    for (auto it = values.begin(); it != values.end(); ++it)
        configuration.insert(it.key(), it.value());
    VantelSDK::VApplication &core = VantelSDK::VApplication::instance();
    VantelSDK::ConfigManager *config = core.configManager();
    config->initConfigurationValues(configuration, QJsonObject());
    // The ids are read back from the configuration, so this has to follow initConfigurationValues
    // or the URL table would get the previous ones.
    core.urlsManager()->setProjectId(config->loginProjectId(), config->zivivodeProjectId(), QString(), config->oauthClientId());
}

void AuthTestEnvironment::useOAuth()
{
    ZivivodeTest::DemoAuth::installRoutes(m_backend.get(), QLatin1String(DemoProject::LoginProjectId),
                                          ZivivodeTest::DemoAuth::Mode::OAuth);
    setOAuth(true, ZivivodeTest::DemoAuth::OAuthClientId);
}

QStringList AuthTestEnvironment::trackedEvents() const
{
    QStringList names;
    const QList<ZivivodeTest::FakeRequest> requests = m_backend->requests("POST", QStringLiteral("/v1/events"));
    // One name per request, in the order of the list: a body that is not a JSON object, or has no
    // "type", adds an empty string.
    for (const ZivivodeTest::FakeRequest &request : requests)
        names << QJsonDocument::fromJson(request.body).object().value(QStringLiteral("type")).toString();
    return names;
}

QSharedPointer<VantelSDK::IHttpApiRequester> AuthTestEnvironment::newRequester()
{
    return QSharedPointer<VantelSDK::IHttpApiRequester>(new VantelSDK::HttpApiRequester);
}

VantelSDK::SDKSettings *AuthTestEnvironment::settings()
{
    return VantelSDK::VApplication::instance().settingsManager();
}

QByteArray AuthTestEnvironment::json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

bool AuthTestEnvironment::matchesPattern(const QString &pattern, const QString &text)
{
    const int star = pattern.indexOf(QLatin1Char('*'));
    if (star < 0)
        return text == pattern;
    // The size check keeps the two ends from sharing characters: "ab*ba" needs at least 4, so
    // "abba" matches but "aba" does not, though it starts with "ab" and ends with "ba". A second
    // "*" is compared literally.
    return text.startsWith(pattern.left(star)) && text.endsWith(pattern.mid(star + 1)) && text.size() >= pattern.size() - 1;
}
