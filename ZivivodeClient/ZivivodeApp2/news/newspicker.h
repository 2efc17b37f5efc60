#pragma once

#include "zivivodeapp_export.h"

#include <QHash>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QVariantMap>

#include "news/newsmodel.h"

namespace VantelSDK {
class HttpApiRequest;
class HttpApiRequester;
class UrlsManager;
} // namespace VantelSDK

ZIVIVODEAPP_EXPORT Q_DECLARE_LOGGING_CATEGORY(lcNewsPicker)

// Loads one news item for the single-news screen: from the given list model when it holds the id,
// else from a process-wide cache of items loaded before (keyed by id and locale), else from the
// one-news endpoint through a REST client of its own that carries no token. A reply that is not a
// JSON object fails and is not cached. abort() drops a pending request. GUI thread only.
class ZIVIVODEAPP_EXPORT NewsPicker : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString newsId READ newsId WRITE setNewsId NOTIFY newsId_changed)
    Q_PROPERTY(QString locale READ locale WRITE setLocale NOTIFY locale_changed)
    Q_PROPERTY(NewsModel *newsModel READ newsModel WRITE setNewsModel NOTIFY newsModel_changed)
    Q_PROPERTY(QVariantMap news READ news WRITE setNews NOTIFY news_changed)

public:
    explicit NewsPicker(QObject *parent = nullptr);
    ~NewsPicker() override;

    QString newsId() const { return m_newsId; }
    void setNewsId(const QString &newsId);
    QString locale() const { return m_locale; }
    void setLocale(const QString &locale);
    NewsModel *newsModel() const { return m_newsModel; }
    void setNewsModel(NewsModel *newsModel);
    QVariantMap news() const { return m_news; }
    void setNews(const QVariantMap &news);

    Q_INVOKABLE void loadOneNews();
    Q_INVOKABLE QString errorMessage() const { return m_errorMessage; }
    Q_INVOKABLE void setUrlsManager(VantelSDK::UrlsManager *urlsManager);
    // Drops the pending request: its reply is never read.
    Q_INVOKABLE void abort();

    // Forgets every item loaded so far (tests).
    static void clearCache();

signals:
    void newsId_changed();
    void locale_changed();
    void newsModel_changed();
    void news_changed();
    void loaded();
    void failed(QString errorMessage);

private:
    static QVariantMap parseOneNews(const QByteArray &body, bool *isObject);

    QString m_newsId;
    QString m_locale = QStringLiteral("en");
    QPointer<NewsModel> m_newsModel;
    QVariantMap m_news;
    QString m_errorMessage;
    VantelSDK::UrlsManager *m_urlsManager = nullptr;
    QSharedPointer<VantelSDK::HttpApiRequester> m_requester;
    QPointer<VantelSDK::HttpApiRequest> m_pending;
};
