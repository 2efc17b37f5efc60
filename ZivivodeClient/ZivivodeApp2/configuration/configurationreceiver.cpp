#include "configuration/configurationreceiver.h"

#include "app/launcherend.h"

#include "config/configmanager.h"
#include "config/urlsmanager.h"
#include "core/vapplication.h"
#include "logging/loggederror.h"
#include "logging/logmanager.h"
#include "logging/redaction.h"
#include "network/httpapirequest.h"
#include "network/httpapirequester.h"
#include "settings/sdksettings.h"
#include "utils/zivivodeutils.h"

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonParseError>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QUrl>

Q_LOGGING_CATEGORY(lcConfigurationReceiver, "ConfigurationReceiver")

namespace {

VantelSDK::ConfigManager *config()
{
    return VantelSDK::VApplication::instance().configManager();
}

QString cacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}

QString documentText(const QJsonDocument &document)
{
    return VantelSDK::redactSecrets(QString::fromUtf8(document.toJson(QJsonDocument::Compact)));
}

// The reply body as a document holding a non-empty object; a null document when the request
// failed or the body is anything else.
QJsonDocument receivedObject(const VantelSDK::HttpApiRequest *request)
{
    if (!request->noErrors())
        return QJsonDocument();
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(request->data(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject() || document.object().isEmpty()) {
        qCWarning(lcConfigurationReceiver).noquote()
            << request->request().url().toString(QUrl::RemoveQuery) << "answered without a JSON object";
        return QJsonDocument();
    }
    return document;
}

// A cached document; a null one when there is none or it cannot be used.
QJsonDocument readCache(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return QJsonDocument();
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcConfigurationReceiver).noquote() << "Cannot read the cache file" << path << ":" << VantelSDK::loggedError(&file);
        return QJsonDocument();
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject() || document.object().isEmpty()) {
        qCWarning(lcConfigurationReceiver).noquote() << "Ignoring the corrupt cache file" << path;
        return QJsonDocument();
    }
    return document;
}

// The object a request brought, written to `cachePath`; when it brought none, the copy cached
// there by an earlier run (logged with `what`). Null when there is neither.
QJsonDocument receivedOrCached(const VantelSDK::HttpApiRequest *request, const QString &cachePath, const char *what,
                               bool *received = nullptr)
{
    QJsonDocument document = receivedObject(request);
    if (received)
        *received = !document.isNull();
    if (!document.isNull()) {
        if (!ZivivodeUtils::writeJsonFile(document, cachePath))
            qCWarning(lcConfigurationReceiver).noquote() << "Cannot write the cache file" << cachePath;
        return document;
    }
    document = readCache(cachePath);
    if (!document.isNull())
        qCInfo(lcConfigurationReceiver).noquote() << "Use the cached" << what + (": " + documentText(document));
    return document;
}

int defaultAnswerTimeout = ConfigurationReceiver::kAnswerTimeoutMs;

} // namespace

void ConfigurationReceiver::setDefaultAnswerTimeout(int msecs)
{
    defaultAnswerTimeout = msecs;
}

ConfigurationReceiver::ConfigurationReceiver(QObject *parent)
    : QObject(parent)
    , m_requester(new VantelSDK::HttpApiRequester)
{
    m_requester->setTransferTimeout(kTransferTimeoutMs);
    m_requester->setAnswerTimeout(defaultAnswerTimeout);
    connect(this, &ConfigurationReceiver::loadProjectConfigurationFinished, this,
            &ConfigurationReceiver::onProjectConfigurationLoaded);
    connect(this, &ConfigurationReceiver::loadUpdatedVersionFinished, this,
            &ConfigurationReceiver::onUpdatedVersionLoaded);
    connect(this, &ConfigurationReceiver::loadTemplateReleaseFinished, this,
            &ConfigurationReceiver::onTemplateReleaseLoaded);
}

ConfigurationReceiver::~ConfigurationReceiver() = default;

void ConfigurationReceiver::setTransferTimeout(int msecs)
{
    m_requester->setTransferTimeout(msecs);
}

void ConfigurationReceiver::setAnswerTimeout(int msecs)
{
    m_requester->setAnswerTimeout(msecs);
}

QJsonDocument ConfigurationReceiver::cachedInsteadOfAsking(const QString &cachePath, const char *what) const
{
    // Once the end has begun the step asks nothing, through get().
    if (!m_serverSilent || LauncherEnd::hasBegun())
        return QJsonDocument();
    const QJsonDocument document = readCache(cachePath);
    if (!document.isNull())
        qCInfo(lcConfigurationReceiver).noquote()
            << "The server did not answer: use the cached" << what + (": " + documentText(document));
    return document;
}

QString ConfigurationReceiver::cacheFilePath()
{
    return cacheFolder() + QStringLiteral("/%1_conf.tmp").arg(config()->zivivodeProjectId());
}

QString ConfigurationReceiver::updatedVersionCachePath(int updatedVersionId)
{
    return cacheFolder()
        + QStringLiteral("/%1_updated_version_%2.tmp").arg(config()->zivivodeProjectId()).arg(updatedVersionId);
}

QString ConfigurationReceiver::templateReleaseCachePath(int templateReleaseId)
{
    return cacheFolder()
        + QStringLiteral("/%1_release_template_%2.tmp").arg(config()->zivivodeProjectId()).arg(templateReleaseId);
}

bool ConfigurationReceiver::writeCache(const QJsonDocument &document)
{
    if (document.isNull() || (document.isObject() && document.object().isEmpty())
        || (document.isArray() && document.array().isEmpty())) {
        qCWarning(lcConfigurationReceiver) << "An empty project configuration is not cached";
        return false;
    }
    m_configurationDocument = document;
    if (!ZivivodeUtils::writeJsonFile(document, cacheFilePath())) {
        qCWarning(lcConfigurationReceiver).noquote() << "Cannot write the cache file" << cacheFilePath();
        return false;
    }
    return true;
}

void ConfigurationReceiver::fail(const QString &logLine, VantelSDK::HttpApiRequest *request,
                                 const QString &collectLogsReason)
{
    qCDebug(lcConfigurationReceiver).noquote()
        << logLine + QStringLiteral("%1:%2").arg(request->httpStatusCode()).arg(request->httpReasonPhrase());
    if (!request->noErrors())
        qCWarning(lcConfigurationReceiver).noquote() << VantelSDK::redactSecrets(request->errorForLog());
    VantelSDK::LogManager::instance().collectLogs(collectLogsReason);
    emit loadZivivodeConfigurationFailed();
}

VantelSDK::HttpApiRequest *ConfigurationReceiver::get(const QString &url, const char *what)
{
    // The end drops the reply under way: no next step, no failure, no log upload.
    if (!LauncherEnd::instance()->track(this, "the project configuration", [this] {
            if (m_request)
                disconnect(m_request, nullptr, this, nullptr);
        })) {
        qCInfo(lcConfigurationReceiver) << "Not asked for:" << what;
        return nullptr;
    }
    m_request = m_requester->get(QUrl(url));
    return m_request;
}

void ConfigurationReceiver::loadProjectConfiguration()
{
    m_serverSilent = false;
    VantelSDK::HttpApiRequest *request =
        get(VantelSDK::VApplication::instance().urlsManager()->projectLocalesUrl(), "the project configuration");
    if (!request)
        return;
    qCInfo(lcConfigurationReceiver) << "Start loading project configuration";
    connect(request, &VantelSDK::HttpApiRequest::finished, this, [this, request]() {
        request->deleteLater();
        m_serverSilent = request->wasUnanswered();
        bool received = false;
        const QJsonDocument document = receivedOrCached(request, cacheFilePath(), "project configuration", &received);
        if (document.isNull()) {
            fail(QStringLiteral("Loading launcher configuration failed: "), request,
                 QStringLiteral("Failed get project configuration"));
            return;
        }
        if (received)
            m_configurationDocument = document;
        qCDebug(lcConfigurationReceiver).noquote() << "Loading project configuration finished: " + documentText(document);
        qCDebug(lcConfigurationReceiver) << "Loading locales list finished";
        const QJsonObject object = document.object();
        m_publisherLogo = ZivivodeUtils::addHttpPrefix(object.value(QStringLiteral("publisher_logo")).toString());
        m_name = object.value(QStringLiteral("name")).toString();
        m_locales = object.value(QStringLiteral("locales")).toArray().toVariantList();
        m_projectConfiguration = object;
        emit loadProjectConfigurationFinished();
    });
}

void ConfigurationReceiver::onProjectConfigurationLoaded()
{
    if (config()->needUpdatedVersion()) {
        qCInfo(lcConfigurationReceiver) << "Need load updated version configuration";
        loadUpdatedVersion();
        return;
    }
    qCInfo(lcConfigurationReceiver) << "Updated version don't needed";
    if (!parseConfiguration(m_projectConfiguration)) {
        emit loadZivivodeConfigurationFailed();
        return;
    }
    loadTemplateRelease();
}

void ConfigurationReceiver::loadUpdatedVersion()
{
    const int updatedVersionId = config()->updatedVersionId();
    const QJsonDocument cached = cachedInsteadOfAsking(updatedVersionCachePath(updatedVersionId), "updated version configuration");
    if (!cached.isNull()) {
        takeUpdatedVersion(cached);
        return;
    }
    const QString url = VantelSDK::UrlsManager::fillUrl(
        VantelSDK::VApplication::instance().urlsManager()->updateVersionUrl(),
        {config()->zivivodeProjectId(), QString::number(updatedVersionId)});
    VantelSDK::HttpApiRequest *request = get(url, "the updated version configuration");
    if (!request)
        return;
    qCInfo(lcConfigurationReceiver) << "Start load updated version configuration";
    connect(request, &VantelSDK::HttpApiRequest::finished, this, [this, request, updatedVersionId]() {
        request->deleteLater();
        m_serverSilent = request->wasUnanswered();
        const QJsonDocument document =
            receivedOrCached(request, updatedVersionCachePath(updatedVersionId), "updated version configuration");
        if (document.isNull()) {
            fail(QStringLiteral("Loading updated version info failed: "), request,
                 QStringLiteral("Failed get updated version information"));
            return;
        }
        takeUpdatedVersion(document);
    });
}

void ConfigurationReceiver::takeUpdatedVersion(const QJsonDocument &document)
{
    qCDebug(lcConfigurationReceiver).noquote() << "Loading updated version info finished: " + documentText(document);
    m_projectConfiguration = document.object();
    emit loadUpdatedVersionFinished();
}

void ConfigurationReceiver::onUpdatedVersionLoaded()
{
    if (!parseConfiguration(m_projectConfiguration)) {
        emit loadZivivodeConfigurationFailed();
        return;
    }
    loadTemplateRelease();
}

void ConfigurationReceiver::loadTemplateRelease()
{
    const int templateReleaseId = m_mfEnabled ? m_templateReleaseId : kDefaultTemplateReleaseId;
    const QJsonDocument cached = cachedInsteadOfAsking(templateReleaseCachePath(templateReleaseId), "template release");
    if (!cached.isNull()) {
        takeTemplateRelease(cached);
        return;
    }
    const QString url = VantelSDK::UrlsManager::fillUrl(
        VantelSDK::VApplication::instance().urlsManager()->releaseTemplateUrl(), {QString::number(templateReleaseId)});
    VantelSDK::HttpApiRequest *request = get(url, "the release template");
    if (!request)
        return;
    qCInfo(lcConfigurationReceiver) << "Start load template release";
    connect(request, &VantelSDK::HttpApiRequest::finished, this, [this, request, templateReleaseId]() {
        request->deleteLater();
        m_serverSilent = request->wasUnanswered();
        const QJsonDocument document =
            receivedOrCached(request, templateReleaseCachePath(templateReleaseId), "template release");
        if (document.isNull()) {
            fail(QStringLiteral("Loading template release info failed: "), request,
                 QStringLiteral("Failed get release template information"));
            return;
        }
        takeTemplateRelease(document);
    });
}

void ConfigurationReceiver::takeTemplateRelease(const QJsonDocument &document)
{
    const QJsonObject object = document.object();
    m_templateDefaults = object.value(QStringLiteral("configuration_schema"))
                             .toObject()
                             .value(QStringLiteral("default_result"))
                             .toObject();
    m_templateHomePageResLink = object.value(QStringLiteral("home_page_res_link")).toString();
    qCDebug(lcConfigurationReceiver).noquote() << "Loading template release info finished: " + documentText(document);
    emit loadTemplateReleaseFinished();
}

bool ConfigurationReceiver::parseConfiguration(const QJsonObject &configuration)
{
    qCInfo(lcConfigurationReceiver) << "Start parse configuration";
    VantelSDK::ConfigManager *configManager = config();
    VantelSDK::SDKSettings *settings = VantelSDK::VApplication::instance().settingsManager();

    const QJsonValue configurationJson = configuration.value(QStringLiteral("configuration_json"));
    if (configurationJson.isNull() && !configManager->useLocalConfig())
        return false;

    const QJsonArray cdnUrls = configuration.value(QStringLiteral("cdn_urls")).toArray();
    settings->setCDNLink(cdnUrls.isEmpty() ? configuration.value(QStringLiteral("default_cdn")).toString()
                                           : cdnUrls.first().toString());
    qCDebug(lcConfigurationReceiver) << "Use CDN:" << settings->cdnLink();

    settings->setChatEnabled(configuration.value(QStringLiteral("chat_and_friends_enabled")).toBool());
    qCDebug(lcConfigurationReceiver) << "isChatEnabled = " << settings->isChatEnabled();

    m_templateReleaseId = configuration.value(QStringLiteral("zivivode_template_release_id")).toInt();
    m_mfEnabled = configuration.value(QStringLiteral("is_mf_enabled")).toBool();
    qDebug() << "_mfEnabled: " << m_mfEnabled;

    if (!configManager->useLocalConfig()) {
        qCInfo(lcConfigurationReceiver) << "Use configuration from API";
        configManager->setCallBackUrl(configuration.value(QStringLiteral("callback_url")).toString());
        if (!configuration.value(QStringLiteral("use_vantel_login_links")).toBool()) {
            configManager->setLinkCreateAccount(configuration.value(QStringLiteral("link_create_account")).toString());
            configManager->setLinkRestorePassword(
                configuration.value(QStringLiteral("link_restore_password")).toString());
        }
        m_configurationObject = configurationJson.toObject();
        m_uiObject = configuration.value(QStringLiteral("ui_json")).toObject();
    } else {
        qCInfo(lcConfigurationReceiver) << "Use local configuration";
        m_configurationObject = configManager->localConfiguration();
        m_uiObject = configManager->localUiTheme();
    }

    m_homePageEnabled = configuration.value(QStringLiteral("home_page_enabled")).toBool();
    m_homePageCustomBuild = configuration.value(QStringLiteral("home_page_custom_build")).toBool();
    m_homePageShowLastUpdates = configuration.value(QStringLiteral("home_page_show_last_updates")).toBool();
    m_homePageResLink = configuration.value(QStringLiteral("home_page_res_link")).toString();
    return true;
}

void ConfigurationReceiver::onTemplateReleaseLoaded()
{
    VantelSDK::ConfigManager *configManager = config();
    configManager->initConfigurationValues(m_configurationObject, m_templateDefaults);
    VantelSDK::VApplication::instance().urlsManager()->setProjectId(
        configManager->loginProjectId(), configManager->zivivodeProjectId(), configManager->playfabProjectId(),
        configManager->oauthClientId());
    emit loadZivivodeConfigurationFinished();
}
