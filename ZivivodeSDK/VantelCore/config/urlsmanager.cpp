#include "config/urlsmanager.h"

#include "config/configmanager.h"
#include "config/deploymentsettings.h"
#include "core/vapplication.h"
#include "logging/redaction.h"
#include "settings/sdksettings.h"

#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QUrl>
#include <QVector>

#include <algorithm>

namespace VantelSDK {

Q_LOGGING_CATEGORY(lcUrls, "UrlsManager")

namespace {

// Deployment keys of the service hosts in the built-in table.
const char *const ServiceHostKeys[] = {
    "login_host",         "login_widget_host", "launcher_api_host", "update_service_host", "log_collection_host",
    "payment_result_host", "games_portal_host", "title_api_host",   "game_region_host",    "events_host",
    "realtime_host",      "store_api_host",    "payment_page_host", "metrics_host",
};

struct UrlParts
{
    int authorityStart = 0; // where the host (and user info, port) begins
    int authorityEnd = 0;   // 0 when the text has no scheme
    int queryStart = -1;    // the first "?" or "#" after the authority
};

// The length of the scheme at the start of `url` ("https" of "https://h/"), or -1 when the text
// does not begin with a scheme followed by "://". A "://" further on (a URL in a query value) is
// no scheme.
int schemeLength(const QString &url)
{
    int i = 0;
    while (i < url.size()) {
        const QChar c = url.at(i);
        const bool letter = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
        const bool other = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('+') || c == QLatin1Char('-')
            || c == QLatin1Char('.');
        if (!letter && !(i > 0 && other))
            break;
        ++i;
    }
    return i > 0 && url.midRef(i, 3) == QLatin1String("://") ? i : -1;
}

UrlParts splitUrl(const QString &url)
{
    UrlParts parts;
    const int schemeEnd = schemeLength(url);
    if (schemeEnd >= 0) {
        parts.authorityStart = schemeEnd + 3;
        parts.authorityEnd = url.size();
        for (int i = parts.authorityStart; i < url.size(); ++i) {
            const QChar c = url.at(i);
            if (c == QLatin1Char('/') || c == QLatin1Char('?') || c == QLatin1Char('#')) {
                parts.authorityEnd = i;
                break;
            }
        }
    }
    for (int i = parts.authorityEnd; i < url.size(); ++i) {
        if (url.at(i) == QLatin1Char('?') || url.at(i) == QLatin1Char('#')) {
            parts.queryStart = i;
            break;
        }
    }
    return parts;
}

bool isHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

QString encodeFor(const QString &value, const UrlParts &parts, int position)
{
    if (position < parts.authorityEnd)
        return value;
    if (parts.queryStart >= 0 && position > parts.queryStart)
        return QString::fromLatin1(QUrl::toPercentEncoding(value, QByteArrayLiteral("!$'()*,;:@/?")));
    return QString::fromLatin1(QUrl::toPercentEncoding(value, QByteArrayLiteral("!$&'()*+,;=:@")));
}

// Moves the templates of every service host that the deployment overrides.
void applyDeploymentHosts(QJsonObject &table)
{
    QHash<QString, QString> moved;
    for (const char *key : ServiceHostKeys) {
        const QString name = QLatin1String(key);
        const QString builtIn = DeploymentSettings::defaultValue(name);
        const QString current = DeploymentSettings::value(name);
        if (!current.isEmpty() && current != builtIn)
            moved.insert(builtIn, current);
    }
    if (moved.isEmpty())
        return;
    for (auto it = table.begin(); it != table.end(); ++it) {
        if (!it.value().isString())
            continue;
        QString url = it.value().toString();
        const UrlParts parts = splitUrl(url);
        const QString host = url.mid(parts.authorityStart, parts.authorityEnd - parts.authorityStart);
        const auto target = moved.constFind(host);
        if (parts.authorityEnd == 0 || target == moved.constEnd())
            continue;
        url.replace(parts.authorityStart, host.size(), *target);
        it.value() = url;
    }
}

} // namespace

UrlsManager::UrlsManager()
    : QObject(nullptr)
{
}

bool UrlsManager::init(const QString &path)
{
    qCInfo(lcUrls) << "UrlsManager::init.";
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCCritical(lcUrls) << "Can't open" << path << "Abort!";
        return false;
    }
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    file.close();
    if (parseError.error != QJsonParseError::NoError)
        qCCritical(lcUrls).noquote() << path << "is not JSON:" << parseError.errorString() << "at offset"
                                     << parseError.offset;
    else if (!document.isObject())
        qCCritical(lcUrls).noquote() << path << "does not hold a JSON object";
    QJsonObject table = document.object();
    if (table.isEmpty()) {
        // The table in use stays: an empty one would leave every URL empty.
        qCCritical(lcUrls) << "Input json file is empty. Abort!";
        return false;
    }
    for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
        if (!it.value().isString())
            qCWarning(lcUrls).noquote() << QStringLiteral("%1: \"%2\" is not a string; its URL is empty").arg(path, it.key());
    }
    applyDeploymentHosts(table);
    m_table = table;
    return true;
}

void UrlsManager::setProjectId(const QString &loginProjectId, const QString &zivivodeProjectId,
                               const QString &playfabProjectId, int oauthClientId)
{
    m_loginProjectId = loginProjectId;
    m_zivivodeProjectId = zivivodeProjectId;
    m_playfabProjectId = playfabProjectId;
    m_oauthClientId = oauthClientId;
}

QString UrlsManager::zivivodeProjectId() const
{
    return m_zivivodeProjectId;
}

QString UrlsManager::fillUrl(const QString &urlTemplate, const QStringList &values)
{
    struct Placeholder
    {
        int position;
        int number;
    };
    QVector<Placeholder> placeholders;
    QVector<int> numbers;
    for (int i = 0; i + 1 < urlTemplate.size(); ++i) {
        if (urlTemplate.at(i) != QLatin1Char('%'))
            continue;
        const QChar digit = urlTemplate.at(i + 1);
        if (digit < QLatin1Char('1') || digit > QLatin1Char('9'))
            continue;
        if (i + 2 < urlTemplate.size() && isHexDigit(urlTemplate.at(i + 2)))
            continue;
        const int number = digit.digitValue();
        placeholders.append({i, number});
        if (!numbers.contains(number))
            numbers.append(number);
        ++i;
    }
    std::sort(numbers.begin(), numbers.end());
    if (values.size() > numbers.size() && !urlTemplate.isEmpty())
        qCWarning(lcUrls).noquote() << "fillUrl:" << values.size() << "values for" << numbers.size()
                                    << "placeholders in" << redactSecrets(urlTemplate);

    const int filledCount = std::min<int>(numbers.size(), values.size());
    const UrlParts parts = splitUrl(urlTemplate);
    QString result;
    result.reserve(urlTemplate.size() + 64);
    int copied = 0;
    // The template position right after the last placeholder left for the caller, and the length
    // of the result when that placeholder was its last text (-1: the result does not end in one).
    int leftEnd = -1;
    int resultEndsInLeft = -1;
    for (const Placeholder &placeholder : qAsConst(placeholders)) {
        const int index = numbers.indexOf(placeholder.number);
        if (index >= filledCount) {
            leftEnd = placeholder.position + 2;
            continue;
        }
        result += urlTemplate.midRef(copied, placeholder.position - copied);
        if (leftEnd == placeholder.position)
            resultEndsInLeft = result.size();
        QString value = encodeFor(values.at(index), parts, placeholder.position);
        // Right after a placeholder left for the caller ("%2%1"), also across empty values
        // ("%3%2%1" with an empty %2), a value that begins with a hexadecimal digit would make
        // the two read as a percent-escape ("%3B"): that digit is written escaped instead, which
        // means the same.
        if (resultEndsInLeft == result.size() && !value.isEmpty() && isHexDigit(value.at(0)))
            value.replace(0, 1, QStringLiteral("%%1").arg(value.at(0).unicode(), 2, 16, QLatin1Char('0')).toUpper());
        result += value;
        copied = placeholder.position + 2;
    }
    result += urlTemplate.midRef(copied);
    return result;
}

QString UrlsManager::urlTemplate(const char *key) const
{
    return m_table.value(QLatin1String(key)).toString();
}

QString UrlsManager::filled(const char *key, const QStringList &values) const
{
    return fillUrl(urlTemplate(key), values);
}

QString UrlsManager::withAuthFields(const QString &url) const
{
    const ConfigManager *config = VApplication::instance().configManager();
    const QString fields = config ? config->authFields() : QString();
    if (fields.isEmpty())
        return url;
    return url + QStringLiteral("&fields=") + QString::fromLatin1(QUrl::toPercentEncoding(fields, ","));
}

QString UrlsManager::languageCode()
{
    const SDKSettings *settings = VApplication::instance().settingsManager();
    return settings ? settings->languageCode() : QString();
}

QString UrlsManager::callbackUrl()
{
    const ConfigManager *config = VApplication::instance().configManager();
    return config ? config->callbackUrl() : QString();
}

QString UrlsManager::accessKey()
{
    const SDKSettings *settings = VApplication::instance().settingsManager();
    return settings ? settings->accessKey() : QString();
}

QString UrlsManager::accessUrl() const { return urlTemplate("access_url"); }
QString UrlsManager::adsBannersUrl() const { return filled("ads_banners_url", {m_zivivodeProjectId, languageCode()}); }
QString UrlsManager::bannerNewsUrl() const { return filled("banner_news_url", {m_zivivodeProjectId, languageCode()}); }
QString UrlsManager::captchaUrl() const { return filled("captcha_url", {m_loginProjectId, callbackUrl()}); }
QString UrlsManager::changeRelationshipsUrl() const { return urlTemplate("change_relationships_url"); }
QString UrlsManager::coinloftUrl() const { return urlTemplate("coinloft_url"); }
QString UrlsManager::charactersListUrl() const { return urlTemplate("characters_list_url"); }
QString UrlsManager::eventTrackingSendUrl() const { return urlTemplate("event_tracking_send_url"); }
QString UrlsManager::exchangeOtpUrl() const { return urlTemplate("exchange_otp_url"); }
QString UrlsManager::filteredBannersUrl() const { return filled("filtered_banners_url", {m_zivivodeProjectId}); }

QString UrlsManager::gameAccessUrl() const
{
    const SDKSettings *settings = VApplication::instance().settingsManager();
    const QString userId = settings ? settings->userId() : QString();
    const QString externalUserId = settings ? settings->externalUserId() : QString();
    return filled("check_game_access_url", {userId, externalUserId.isEmpty() ? userId : externalUserId});
}

QString UrlsManager::gamesListUrl() const { return filled("games_list_url", {m_zivivodeProjectId}); }
QString UrlsManager::gamesMaintenance() const { return filled("games_maintenance", {m_zivivodeProjectId}); }
QString UrlsManager::getStoreTokenUrl() const { return urlTemplate("get_store_token_url"); }
QString UrlsManager::getUserAttributesUrl() const { return urlTemplate("get_user_attributes_url"); }
QString UrlsManager::tesselGetRegionsUrl() const { return urlTemplate("tessel_get_regions_url"); }
QString UrlsManager::tesselUrl() const { return urlTemplate("tessel_url"); }
QString UrlsManager::initRtsUrl() const { return urlTemplate("init_rts_url"); }
QString UrlsManager::initTempRtsUrl() const { return urlTemplate("init_temp_rts_url"); }

QString UrlsManager::zivivodeUpdateUrl(const QString &platform) const
{
    return filled("zivivode_update_url", {m_zivivodeProjectId, platform});
}

QString UrlsManager::linkCreateAccount() const { return filled("link_create_acc", {m_loginProjectId}); }
QString UrlsManager::linkRestorePass() const { return filled("link_restore_pass", {m_loginProjectId}); }
QString UrlsManager::linkSocialNetworkUrl() const { return urlTemplate("link_social_networks_url"); }
QString UrlsManager::listNewsUrl() const { return filled("list_news_url", {m_zivivodeProjectId, languageCode()}); }
QString UrlsManager::loadLinkedSocialNetworksUrl() const { return filled("load_linked_social_networks_url", {accessKey()}); }
QString UrlsManager::logUrl() const { return urlTemplate("log_url"); }
QString UrlsManager::loginAuthViaSocialNetwork() const { return urlTemplate("loginapi_auth_via_social_network"); }
QString UrlsManager::loginUrl() const { return filled("login_url", {m_loginProjectId, callbackUrl()}); }
QString UrlsManager::mailruBuy() const { return urlTemplate("mailru_link_buy"); }

QString UrlsManager::mailruLoginUrl() const
{
    return withAuthFields(filled("mailru_login_url", {m_loginProjectId, callbackUrl()}));
}

QString UrlsManager::meInfoUrl() const { return urlTemplate("me_info_url"); }
QString UrlsManager::metricsCollectionUrl() const { return urlTemplate("metricsCollection_url"); }
QString UrlsManager::notificationsListUrl() const { return filled("notifications_url", {m_zivivodeProjectId, languageCode()}); }
QString UrlsManager::oauthExchangeCodeUrl() const { return urlTemplate("exchange_code_url"); }

QString UrlsManager::oauthLoginUrl() const
{
    return filled("oauth_login_url", {QString::number(m_oauthClientId), callbackUrl()});
}

QString UrlsManager::oneNewsUrl(const QString &ID) const
{
    return filled("one_news_url", {m_zivivodeProjectId, ID, languageCode()});
}

QString UrlsManager::playfabCrossAuthUrl() const
{
    return filled("playfab_cross_auth_url", {m_loginProjectId, m_playfabProjectId, callbackUrl()});
}

QString UrlsManager::playfabLoginUrl() const { return filled("playfab_login_url", {m_playfabProjectId}); }
QString UrlsManager::playfabSteamLoginUrl() const { return filled("playfab_steam_login_url", {m_playfabProjectId}); }
QString UrlsManager::presenceUrl() const { return urlTemplate("presence_url"); }
QString UrlsManager::projectLocalesUrl() const { return filled("project_locales_url", {m_zivivodeProjectId}); }
QString UrlsManager::proxyLoginUrl() const { return filled("proxy_login_url", {m_loginProjectId, callbackUrl()}); }
QString UrlsManager::purchaseTokenUrl() const { return urlTemplate("purchase_token_url"); }
QString UrlsManager::redeemKeyUrl() const { return urlTemplate("redeem_key_url"); }
QString UrlsManager::refreshTokenUrl() const { return urlTemplate("refresh_token_url"); }
QString UrlsManager::releaseTemplateUrl() const { return urlTemplate("release_template_url"); }
QString UrlsManager::restoredSettingsUrl() const { return filled("restored_settings_url", {m_zivivodeProjectId}); }
QString UrlsManager::searchUserUrl() const { return urlTemplate("search_user_url"); }
QString UrlsManager::socialNetworksGroupsUrl() const { return urlTemplate("social_networks_groups_url"); }

QString UrlsManager::socialNetworksListUrl() const
{
    return filled("social_network_list_url", {m_loginProjectId, languageCode(), callbackUrl()});
}

QString UrlsManager::socialRelationshipsUrl() const { return filled("social_relationships_url", {accessKey()}); }
QString UrlsManager::steamAuthResponseUrl() const { return urlTemplate("steam_authorization_response"); }

QString UrlsManager::steamLoginUrl() const
{
    return withAuthFields(filled("steam_login_url", {m_loginProjectId, callbackUrl()}));
}

QString UrlsManager::steamOAuthLoginUrl() const
{
    return filled("steam_oauth_login_url", {QString::number(m_oauthClientId), callbackUrl()});
}

QString UrlsManager::steamSetEmailUrl() const { return filled("steam_set_email_url", {m_loginProjectId, callbackUrl()}); }
QString UrlsManager::dravoLoginUrl() const { return filled("dravo_login_url", {m_loginProjectId}); }
QString UrlsManager::dravoSetEmailUrl() const { return filled("dravo_set_email_url", {m_loginProjectId, callbackUrl()}); }
QString UrlsManager::storeItemsListUrl() const { return urlTemplate("store_items_list_url"); }
QString UrlsManager::storePaymentUrl() const { return urlTemplate("store_payment_url"); }
QString UrlsManager::storePurchaseUrl() const { return urlTemplate("store_purchase_url"); }
QString UrlsManager::storeTokenUrl() const { return urlTemplate("store_token_url"); }
QString UrlsManager::storeUrl() const { return urlTemplate("store_url"); }
QString UrlsManager::unlinkSocialNetworkUrl() const { return filled("unlink_social_networks_url", {accessKey()}); }
QString UrlsManager::updateUserAttributesUrl() const { return urlTemplate("update_user_attributes_url"); }
QString UrlsManager::updateVersionUrl() const { return urlTemplate("updated_version_url"); }
QString UrlsManager::validateJWTUrl() const { return urlTemplate("validate_jwt_url"); }
QString UrlsManager::virtualItemsUrl() const { return urlTemplate("virtual_items_url"); }
QString UrlsManager::widgetSettingsUrl() const { return filled("widget_settings_url", {m_loginProjectId, callbackUrl()}); }

} // namespace VantelSDK
