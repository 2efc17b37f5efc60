#pragma once

#include "zivivodeapp_export.h"

#include "news/bannersmodel.h"

#include <QLoggingCategory>
#include <QMap>
#include <QObject>
#include <QSharedPointer>
#include <QVariantList>
#include <QVariantMap>

namespace VantelSDK {
class IHttpApiRequester;
}

ZIVIVODEAPP_EXPORT Q_DECLARE_LOGGING_CATEGORY(lcBannersReceiver)

// The game page's banner groups for the current game: asks the launcher API for the project's
// banners once store data or the user's package list arrive, keeps those for the region, the game
// and the enabled features, completes "game" banners from the game's packages and "item" banners
// from the store's virtual items, and publishes the groups in `modelbanner`. A reply is kept in
// memory per game and package list and in a cache file per project; a failed or late request falls
// back to the file. A reply that is not a JSON document never replaces the cache file, and a reply
// that arrives after the game or the language changed is not published. GUI thread only.
class ZIVIVODEAPP_EXPORT BannersReceiver : public QObject
{
    Q_OBJECT
    Q_PROPERTY(BannersModel *modelbanner READ model CONSTANT)
    Q_PROPERTY(bool loadingInProgress READ loadingInProgress NOTIFY loadingInProgressChanged)

public:
    static constexpr int RequestTimeoutMs = 5000;

    BannersReceiver(QSharedPointer<VantelSDK::IHttpApiRequester> requester, QObject *parent = nullptr);

    BannersModel *model() const { return m_model; }
    bool loadingInProgress() const { return m_loadingInProgress; }

    // "<cache folder>/<launcher project id>_banners.tmp".
    static QString cacheFilePath();

    // Milliseconds before a request falls back to the cache file (tests shorten it).
    void setRequestTimeout(int msecs) { m_requestTimeout = msecs; }
    // The time-out receivers made from now on start with (tests on a busy machine raise it).
    static void setDefaultRequestTimeout(int msecs);

public slots:
    void onGameIdChanged(qulonglong gameId, QVariantList packages);
    void onLocaleChanged(QString emptyString);
    void onStoreInfoloaded(bool success, QVariantList storeData);
    void onPackagesListCreated(QMap<qint64, QVariantList> packages);

signals:
    void bannersLoaded();
    void loadingInProgressChanged(bool loadingInProgress);

private:
    void setLoadingInProgress(bool loading);
    QString requestKey() const;
    void requestBanners();
    void parseBanners(const QVariant &document);
    QVariantList userPackages() const;

    QSharedPointer<VantelSDK::IHttpApiRequester> m_requester;
    BannersModel *m_model = nullptr;
    bool m_loadingInProgress = false;
    bool m_storeInfoLoaded = false;
    qulonglong m_gameId = 0;
    QVariantList m_storeData;
    QVariantList m_packages;
    QMap<qint64, QVariantList> m_gamesPackages;
    QMap<QString, QVariant> m_replyCache;
    // Bumped by every game or language change: a reply of an older generation is not published.
    quint64 m_generation = 0;
    int m_requestTimeout;
};
