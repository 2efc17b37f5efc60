#pragma once

#include "vantelcore_export.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

namespace VantelSDK {

// The table of web-service URL templates. A template holds numbered placeholders "%1".."%9"; a
// getter fills the lowest-numbered ones with the project values it knows and returns the rest for
// the caller, who fills them, in the same order, with fillUrl:
//     UrlsManager::fillUrl(urls->gamesListUrl(), {locale, jwt, platform})   // %2, %3, %4
// Callers pass plain values: fillUrl percent-encodes them for the part of the URL they land in.
// Written on the main thread during start-up; read from any thread afterwards.
class VANTELCORE_EXPORT UrlsManager : public QObject
{
    Q_OBJECT

public:
    UrlsManager();

    // Loads the table from a resource or file path. On failure (unreadable, not JSON, not an
    // object, or empty) logs the reason, keeps the previous table and returns false.
    bool init(const QString &path);
    void setProjectId(const QString &loginProjectId, const QString &zivivodeProjectId,
                      const QString &playfabProjectId, int oauthClientId);
    QString zivivodeProjectId() const;

    // Replaces, in one scan, the lowest-numbered placeholders still in `urlTemplate` with
    // `values` in order: the first value goes into the lowest number, the second into the next.
    // A placeholder is "%" and a digit 1-9 not followed by a hexadecimal digit, so percent-escapes
    // such as "%3A" are never taken for one, and inserted text is never scanned again. Values are
    // percent-encoded for where they land: none in the scheme and host, path-safe in the path,
    // query-safe (":/@?" kept) in the query and fragment.
    Q_INVOKABLE static QString fillUrl(const QString &urlTemplate, const QStringList &values);

    // Getters. "Leaves" names the placeholders the caller fills with fillUrl.
    Q_INVOKABLE QString accessUrl() const;
    Q_INVOKABLE QString adsBannersUrl() const;
    Q_INVOKABLE QString bannerNewsUrl() const;
    Q_INVOKABLE QString captchaUrl() const;
    Q_INVOKABLE QString changeRelationshipsUrl() const;          // leaves %1 (access key)
    Q_INVOKABLE QString coinloftUrl() const;
    Q_INVOKABLE QString charactersListUrl() const;               // leaves %1, %2, %3
    Q_INVOKABLE QString eventTrackingSendUrl() const;
    QString exchangeOtpUrl() const;                              // leaves %1 (one-time password)
    QString filteredBannersUrl() const;
    Q_INVOKABLE QString gameAccessUrl() const;
    Q_INVOKABLE QString gamesListUrl() const;                    // leaves %2 locale, %3 JWT, %4 platform
    Q_INVOKABLE QString gamesMaintenance() const;
    Q_INVOKABLE QString getStoreTokenUrl() const;
    Q_INVOKABLE QString getUserAttributesUrl() const;
    Q_INVOKABLE QString tesselGetRegionsUrl() const;             // leaves %1
    Q_INVOKABLE QString tesselUrl() const;                       // leaves %1, %2, %3, %4
    Q_INVOKABLE QString initRtsUrl() const;
    Q_INVOKABLE QString initTempRtsUrl() const;
    Q_INVOKABLE QString zivivodeUpdateUrl(const QString &platform) const;
    Q_INVOKABLE QString linkCreateAccount() const;               // leaves %2, %3, %4
    Q_INVOKABLE QString linkRestorePass() const;                 // leaves %2, %3, %4
    Q_INVOKABLE QString linkSocialNetworkUrl() const;            // leaves %1, %2, %3
    Q_INVOKABLE QString listNewsUrl() const;
    Q_INVOKABLE QString loadLinkedSocialNetworksUrl() const;
    Q_INVOKABLE QString logUrl() const;
    QString loginAuthViaSocialNetwork() const;                   // leaves %1
    Q_INVOKABLE QString loginUrl() const;
    Q_INVOKABLE QString mailruBuy() const;
    Q_INVOKABLE QString mailruLoginUrl() const;                  // leaves %3, %4; "&fields=" after them
    Q_INVOKABLE QString meInfoUrl() const;
    QString metricsCollectionUrl() const;
    Q_INVOKABLE QString notificationsListUrl() const;
    Q_INVOKABLE QString oauthExchangeCodeUrl() const;
    Q_INVOKABLE QString oauthLoginUrl() const;                   // leaves %3 (state)
    Q_INVOKABLE QString oneNewsUrl(const QString &ID) const;
    Q_INVOKABLE QString playfabCrossAuthUrl() const;             // leaves %4, %5
    Q_INVOKABLE QString playfabLoginUrl() const;
    Q_INVOKABLE QString playfabSteamLoginUrl() const;
    Q_INVOKABLE QString presenceUrl() const;
    Q_INVOKABLE QString projectLocalesUrl() const;
    Q_INVOKABLE QString proxyLoginUrl() const;
    Q_INVOKABLE QString purchaseTokenUrl() const;
    Q_INVOKABLE QString redeemKeyUrl() const;
    QString refreshTokenUrl() const;
    QString releaseTemplateUrl() const;                          // leaves %1
    QString restoredSettingsUrl() const;
    Q_INVOKABLE QString searchUserUrl() const;                   // leaves %1
    Q_INVOKABLE QString socialNetworksGroupsUrl() const;
    Q_INVOKABLE QString socialNetworksListUrl() const;
    Q_INVOKABLE QString socialRelationshipsUrl() const;
    Q_INVOKABLE QString steamAuthResponseUrl() const;            // leaves %1
    Q_INVOKABLE QString steamLoginUrl() const;                   // leaves %3, %4; "&fields=" after them
    Q_INVOKABLE QString steamOAuthLoginUrl() const;              // leaves %3, %4, %5
    Q_INVOKABLE QString steamSetEmailUrl() const;
    Q_INVOKABLE QString dravoLoginUrl() const;                   // leaves %2, %3, %4, %5
    Q_INVOKABLE QString dravoSetEmailUrl() const;
    Q_INVOKABLE QString storeItemsListUrl() const;
    Q_INVOKABLE QString storePaymentUrl() const;
    Q_INVOKABLE QString storePurchaseUrl() const;
    Q_INVOKABLE QString storeTokenUrl() const;
    Q_INVOKABLE QString storeUrl() const;
    Q_INVOKABLE QString unlinkSocialNetworkUrl() const;          // leaves %2
    Q_INVOKABLE QString updateUserAttributesUrl() const;
    QString updateVersionUrl() const;                            // leaves %1, %2
    Q_INVOKABLE QString validateJWTUrl() const;
    Q_INVOKABLE QString virtualItemsUrl() const;
    Q_INVOKABLE QString widgetSettingsUrl() const;

private:
    QString urlTemplate(const char *key) const;
    QString filled(const char *key, const QStringList &values) const;
    QString withAuthFields(const QString &url) const;
    static QString languageCode();
    static QString callbackUrl();
    static QString accessKey();

    QString m_loginProjectId;
    int m_oauthClientId = 0;
    QString m_zivivodeProjectId;
    QString m_playfabProjectId;
    QJsonObject m_table;
};

} // namespace VantelSDK
