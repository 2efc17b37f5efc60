#pragma once

#include "zivivodeapp_export.h"

#include <QJsonDocument>
#include <QLoggingCategory>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QUrl>

class BannersNewsModel;
class NewsModel;

namespace VantelSDK {
class ConfigManager;
class HttpApiRequester;
class IHttpApiRequester;
class SDKSettings;
class UrlsManager;
} // namespace VantelSDK

ZIVIVODEAPP_EXPORT Q_DECLARE_LOGGING_CATEGORY(lcNewsReceiver)

// Loads the news list (paged) and the banner news of one game (0: all games) into the given models,
// keeps the first page and the banner news in cache files per project and game and falls back to
// them when a request fails or times out. Replies that are not JSON objects count as failures and
// never replace a cache file; a reply of a load that a later full load or game change replaced is
// dropped; a failed later page keeps the pages already read. Pages and redirects on another origin
// than the news service are fetched without the bearer token; redirects are followed at most
// MaxRedirects times. A request's time-out counts from the moment it is on the wire, not while it
// waits for a connection behind other requests to the same host. GUI thread only.
class ZIVIVODEAPP_EXPORT NewsReceiver : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool bannersIsLoading READ bannersIsLoading WRITE setBannersIsLoading NOTIFY bannersIsLoadingChanged)
    Q_PROPERTY(bool newsIsLoading READ newsIsLoading WRITE setNewsIsLoading NOTIFY newsIsLoadingChanged)
    // The last full load did not get the first page or the banner news from the service (an error
    // or a time-out; a cache file may stand in); the next full load clears it.
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY loadFailedChanged)

public:
    static constexpr int MaxRedirects = 5;

    NewsReceiver(QSharedPointer<VantelSDK::IHttpApiRequester> requester, NewsModel *newsModel,
                 BannersNewsModel *bannersNewsModel, QObject *parent = nullptr);
    ~NewsReceiver() override;

    void setUrlsManager(VantelSDK::UrlsManager *urlsManager);
    void setSettingsManager(VantelSDK::SDKSettings *settingsManager);
    void setConfigManager(VantelSDK::ConfigManager *configManager);

    bool bannersIsLoading() const { return m_bannersIsLoading; }
    void setBannersIsLoading(bool loading);
    bool newsIsLoading() const { return m_newsIsLoading; }
    void setNewsIsLoading(bool loading);
    bool loadFailed() const { return m_loadFailed; }
    bool isEnabled() const { return m_enabled; }
    qint64 gameId() const { return m_gameId; }
    void setRequestTimeout(int msecs) { m_requestTimeout = msecs; }
    // The time-out receivers made from now on start with (5000 ms; tests on a busy machine raise it).
    static void setDefaultRequestTimeout(int msecs);

    // The "error"."message" text of a reply body, or an empty text.
    static QString errorMessageFromReply(const QByteArray &body);
    // The news and banner-news cache files of a project and game.
    static QString newsCachePath(const QString &projectId, qint64 gameId);
    static QString bannersCachePath(const QString &projectId, qint64 gameId);

    Q_INVOKABLE bool loadNextNewsPage();
    Q_INVOKABLE void loadAllNews();
    Q_INVOKABLE QString errorMessage() const { return m_errorMessage; }

public slots:
    bool hasNextNewsPage() const { return !m_nextUrl.isEmpty(); }
    void setGameId(qulonglong gameId);
    void onLocaleChanged(QString langCode);

signals:
    void newsListLoaded();
    void bannersListLoaded();
    void bannersIsLoadingChanged();
    void newsIsLoadingChanged();
    void loadFailedChanged();

private:
    struct PageFlags
    {
        bool clearModel = false;
        bool saveToCache = false;
        bool fallBackToCache = false;
    };

    void loadNews(const QUrl &url, PageFlags flags, int redirects = 0);
    void loadBannerNews(const QUrl &url, bool saveToCache);
    // Whether a load may start: not once the launcher's end has begun.
    bool startsLoad();
    QUrl withFilters(const QString &url) const;
    VantelSDK::IHttpApiRequester *requesterFor(const QUrl &url) const;
    void parseNews(const QJsonDocument &document);
    void parseBannerNews(const QJsonDocument &document);
    QJsonDocument readCache(const QString &pattern) const;
    void writeCache(const QString &pattern, const QJsonDocument &document) const;
    void updateEnabled();
    void setLoadFailed(bool failed);

    QSharedPointer<VantelSDK::IHttpApiRequester> m_requester;
    NewsModel *m_newsModel = nullptr;
    BannersNewsModel *m_bannersNewsModel = nullptr;
    VantelSDK::UrlsManager *m_urlsManager = nullptr;
    VantelSDK::SDKSettings *m_settingsManager = nullptr;
    VantelSDK::ConfigManager *m_configManager = nullptr;
    qint64 m_gameId = -1;
    QString m_nextUrl;
    QString m_errorMessage;
    bool m_bannersIsLoading = false;
    bool m_newsIsLoading = false;
    bool m_loadFailed = false;
    bool m_enabled = true;
    int m_requestTimeout;
    // Bumped by every full load and game change; replies of older loads are dropped.
    quint64 m_generation = 0;
    // Fetches pages on other origins than the news service's, without the bearer token.
    QSharedPointer<VantelSDK::HttpApiRequester> m_plainRequester;
};
