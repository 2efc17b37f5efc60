#pragma once

#include "zivivodeapp_export.h"

#include "network/httpapirequester.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QVariantList>

namespace VantelSDK {
class HttpApiRequest;
class HttpApiRequester;
} // namespace VantelSDK

// Fetches the project configuration from the launcher API, then the updated-version
// configuration when config.json names one, then the launcher template release; stores what the
// core reads (CDN, chat switch, links, ConfigManager::initConfigurationValues, the URL table's
// project ids) and keeps the rest for the hub.
//
// Each document that arrives as a non-empty JSON object is cached in the application's cache
// folder; when a request fails (a refused connection, no answer begun within the answer wait, an
// answer that stalls for the transfer time-out, an HTTP error, or a body that is no such object)
// its cached copy is used, so a launcher that was configured once also starts offline. Without a
// usable copy the sequence stops with loadZivivodeConfigurationFailed(). Once the server has left
// a request of the sequence unanswered, the later steps take their cached copies without asking
// again: a server that takes connections and never answers costs one answer wait, about what a
// refused connection costs.
// Once the launcher's end has begun (LauncherEnd) no request starts and the reply under way is
// dropped: the sequence then stops without an outcome.
class ZIVIVODEAPP_EXPORT ConfigurationReceiver : public QObject
{
    Q_OBJECT

public:
    // A request whose answer has begun is given up after this long without traffic.
    static constexpr int kTransferTimeoutMs = 15000;
    // A request is given up when its answer has not begun this long after it was sent.
    static constexpr int kAnswerTimeoutMs = VantelSDK::HttpApiRequester::kStartupAnswerTimeoutMs;
    // The template release asked for when the project does not choose its own.
    static constexpr int kDefaultTemplateReleaseId = 47;

    explicit ConfigurationReceiver(QObject *parent = nullptr);
    ~ConfigurationReceiver() override;

    // Starts the whole sequence.
    void loadProjectConfiguration();

    // Keeps `document` as the configuration document and writes it to the cache file, replacing
    // the file atomically. A null or empty document is not written. False when the write failed.
    bool writeCache(const QJsonDocument &document);

    // Milliseconds without traffic after which a request of the sequence is given up.
    void setTransferTimeout(int msecs);
    // Milliseconds after its send within which a request's answer must begin.
    void setAnswerTimeout(int msecs);
    // The answer wait of receivers made from now on; kAnswerTimeoutMs unless set (tests).
    static void setDefaultAnswerTimeout(int msecs);

    // "<cache folder>/<launcher project id>_conf.tmp".
    static QString cacheFilePath();
    // The cached copies of the updated-version configuration and of a template release.
    static QString updatedVersionCachePath(int updatedVersionId);
    static QString templateReleaseCachePath(int templateReleaseId);

    QVariantList locales() const { return m_locales; }
    bool homePageEnabled() const { return m_homePageEnabled; }
    bool homePageCustomBuild() const { return m_homePageCustomBuild; }
    bool homePageShowLastUpdates() const { return m_homePageShowLastUpdates; }
    bool templateReleaseIdChosen() const { return m_mfEnabled; }
    QString homePageResLink() const { return m_homePageResLink; }
    QString templateHomePageResLink() const { return m_templateHomePageResLink; }
    QString publisherLogo() const { return m_publisherLogo; }
    QString name() const { return m_name; }
    int templateReleaseId() const { return m_templateReleaseId; }
    QJsonObject projectConfiguration() const { return m_projectConfiguration; }
    QJsonObject templateDefaults() const { return m_templateDefaults; }
    QJsonObject configurationObject() const { return m_configurationObject; }
    QJsonObject uiObject() const { return m_uiObject; }
    QJsonDocument configurationDocument() const { return m_configurationDocument; }

signals:
    void loadProjectConfigurationFinished();
    void loadUpdatedVersionFinished();
    void loadTemplateReleaseFinished();
    // The whole sequence succeeded.
    void loadZivivodeConfigurationFinished();
    // A step failed; the sequence stopped.
    void loadZivivodeConfigurationFailed();

private:
    void onProjectConfigurationLoaded();
    void onUpdatedVersionLoaded();
    void onTemplateReleaseLoaded();
    void loadUpdatedVersion();
    void loadTemplateRelease();
    void takeUpdatedVersion(const QJsonDocument &document);
    void takeTemplateRelease(const QJsonDocument &document);
    // After an unanswered request of this sequence: the cached copy at `cachePath` (null when
    // there is none), which the step then takes without asking.
    QJsonDocument cachedInsteadOfAsking(const QString &cachePath, const char *what) const;
    // Takes the values of a project or updated-version configuration; false when it cannot be used.
    bool parseConfiguration(const QJsonObject &configuration);
    // The request of the step `what`; null once the launcher's end has begun.
    VantelSDK::HttpApiRequest *get(const QString &url, const char *what);
    void fail(const QString &logLine, VantelSDK::HttpApiRequest *request, const QString &collectLogsReason);

    QSharedPointer<VantelSDK::HttpApiRequester> m_requester;
    QPointer<VantelSDK::HttpApiRequest> m_request; // the step's request under way
    bool m_serverSilent = false; // a request of this sequence went unanswered

    QVariantList m_locales;
    bool m_homePageEnabled = false;
    bool m_homePageCustomBuild = false;
    bool m_homePageShowLastUpdates = false;
    bool m_mfEnabled = false;
    QString m_homePageResLink;
    QString m_templateHomePageResLink;
    QString m_publisherLogo;
    QString m_name;
    int m_templateReleaseId = 0;
    QJsonObject m_projectConfiguration;
    QJsonObject m_templateDefaults;
    QJsonObject m_configurationObject;
    QJsonObject m_uiObject;
    QJsonDocument m_configurationDocument;
};
