#include "deploymentsettings.h"

#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QReadWriteLock>

namespace VantelSDK {

Q_LOGGING_CATEGORY(lcDeployment, "DeploymentSettings")

namespace {

// The shipped deployment. config.json's "deployment" object overrides any of these.
const QHash<QString, QString> &builtInDefaults()
{
    static const QHash<QString, QString> defaults = {
        // Login service: the default OAuth callback is its blank page.
        {QStringLiteral("login_host"), QStringLiteral("auth.vantel.example")},
        // Object-storage bucket that holds game update files.
        {QStringLiteral("default_cdn_link"), QStringLiteral("https://updates-cdn.vantel.example/")},
        // Service hosts of the built-in URL table (":api_constants.json"). Overriding one moves
        // every template of the table on that host (the login service's is "login_host").
        {QStringLiteral("login_widget_host"), QStringLiteral("login.vantel.example")},
        {QStringLiteral("launcher_api_host"), QStringLiteral("launcher-api.vantel.example")},
        {QStringLiteral("update_service_host"), QStringLiteral("tessel.vantel.example")},
        {QStringLiteral("log_collection_host"), QStringLiteral("logs.vantel.example")},
        {QStringLiteral("payment_result_host"), QStringLiteral("payment-result.vantel.example")},
        {QStringLiteral("games_portal_host"), QStringLiteral("games-portal.example")},
        {QStringLiteral("title_api_host"), QStringLiteral("%1.title-api.example")},
        {QStringLiteral("game_region_host"), QStringLiteral("region-%1.game-regions.example")},
        {QStringLiteral("events_host"), QStringLiteral("events.vantel.example")},
        {QStringLiteral("realtime_host"), QStringLiteral("rts.vantel.example")},
        {QStringLiteral("store_api_host"), QStringLiteral("store-api.vantel.example")},
        {QStringLiteral("payment_page_host"), QStringLiteral("pay.vantel.example")},
        {QStringLiteral("metrics_host"), QStringLiteral("metrics.vantel.example")},
        // Content-delivery host whose scheme-less URLs in games-list answers get "http:".
        {QStringLiteral("content_cdn_host"), QStringLiteral("cdn.vantel.example")},
        // A certificate (PEM, one line or several) trusted besides the system's authorities for
        // the maker's own TLS server; none when empty.
        {QStringLiteral("tls_ca_certificate"), QString()},
        // Crash-report service: the DSN of the launcher's error reports (public key, secret key,
        // host, project id).
        {QStringLiteral("crash_report_dsn"),
         QStringLiteral("https://0c1e5d2a9b7f4e3c8a6d1f0b2e9c7a45:b3e07c91d5a24f68e1c93b07a6d852f1"
                        "@errors.vantel.example/34")},
        // Collection that the launcher's crash reports belong to, and the service that takes them
        // (one form POST per report).
        {QStringLiteral("crash_report_database"), QStringLiteral("zivivode")},
        {QStringLiteral("crash_report_upload_url"), QStringLiteral("https://crash-reports.vantel.example/crash-reports")},
        // Object storage of uploaded logs. "{bucket}" and "{region}" in the endpoint are filled in.
        {QStringLiteral("log_upload_access_key_id"), QStringLiteral("QZT7RW2MPL9KXN4VBD6H")},
        {QStringLiteral("log_upload_secret_access_key"), QStringLiteral("Lw8pRt3nXq6vZc1yHb5mJs0dFk2gNa7eUo4iTr9W")},
        {QStringLiteral("log_upload_bucket"), QStringLiteral("vantel-launcher-logs")},
        {QStringLiteral("log_upload_region"), QStringLiteral("us-east-1")},
        {QStringLiteral("log_upload_endpoint"), QStringLiteral("https://{bucket}.s3.{region}.amazonaws.com")},
        // Event API: the bearer token every installation sends with its events.
        {QStringLiteral("event_api_bearer_token"),
         QStringLiteral("eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9."
                        "eyJpc3MiOiJ6aXZpdm9kZS1sYXVuY2hlciIsImF1ZCI6ImV2ZW50LXRyYWNraW5nIiwic3ViIjoibGF1bmNoZXIi"
                        "LCJzY29wZSI6ImV2ZW50czpzZW5kIiwiaWF0IjoxNTQ2MzAwODAwfQ."
                        "pWznJsURnfl90ub2wEwzhH7giZ5i4PHzCUfNeYuLpfk")},
        // Measurement-protocol collect endpoint of the analytics trackers, and the launcher's own
        // tracking id.
        {QStringLiteral("ga_collect_url"), QStringLiteral("https://www.google-analytics.com/collect")},
        {QStringLiteral("ga_launcher_tracking_id"), QStringLiteral("UA-118462073-1")},
        // Provider links of the login widget settings under OAuth 2.0: their redirect address and
        // their state, the same in every request (it protects nothing).
        {QStringLiteral("login_widget_oauth_redirect_uri"), QStringLiteral("http://localhost:8000")},
        {QStringLiteral("login_widget_oauth_state"), QStringLiteral("50723914")},
        // Key of the enciphered per-user settings files (only its first 16 bytes are used).
        {QStringLiteral("crypto_settings_key"), QStringLiteral("p7Kd2Wq9xLm4Tz8Rv1Nc6Hs3Jb0Yf5Ga")},
        // The installation engine's BitTorrent session: the DHT bootstrap nodes ("host:port", comma
        // separated), the addresses it listens on (the engine's port is added to each), and a
        // switch that keeps it on 127.0.0.1 without DHT, local discovery or port mapping.
        {QStringLiteral("torrent_dht_bootstrap_nodes"),
         QStringLiteral("router.bittorrent.com:6881,router.utorrent.com:6881,dht.transmissionbt.com:6881,"
                        "router.bitcomet.com:6881,dht.aelitis.com:6881")},
        {QStringLiteral("torrent_listen_interfaces"), QStringLiteral("0.0.0.0,[::]")},
        {QStringLiteral("torrent_loopback_only"), QStringLiteral("false")},
    };
    return defaults;
}

struct Store
{
    QReadWriteLock lock;
    QHash<QString, QString> values = builtInDefaults();
    bool loaded = false;
};

Store &store()
{
    static Store s;
    return s;
}

bool loadInto(Store &s, const QString &configPath)
{
    s.loaded = true;
    QFile file(configPath);
    if (!file.open(QIODevice::ReadOnly)) {
        qCInfo(lcDeployment) << "No" << configPath << "- using the built-in deployment";
        return true;
    }
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (!doc.isObject()) {
        qCWarning(lcDeployment) << "Cannot read" << configPath << ":" << error.errorString()
                                << "- using the built-in deployment";
        return false;
    }
    const QJsonValue entry = doc.object().value(QStringLiteral("deployment"));
    if (!entry.isUndefined() && !entry.isObject()) {
        qCWarning(lcDeployment).noquote() << QStringLiteral("The \"deployment\" entry of %1 is not an object;"
                                                           " the built-in hosts, keys and secrets are used").arg(configPath);
        return false;
    }
    const QJsonObject deployment = entry.toObject();
    for (auto it = deployment.begin(); it != deployment.end(); ++it) {
        if (!builtInDefaults().contains(it.key())) {
            qCWarning(lcDeployment) << "Unknown deployment key" << it.key();
            continue;
        }
        if (!it.value().isString()) {
            qCWarning(lcDeployment) << "Deployment key" << it.key() << "is not a string; keeping the default";
            continue;
        }
        s.values.insert(it.key(), it.value().toString());
    }
    return true;
}

} // namespace

QString DeploymentSettings::value(const QString &key)
{
    Store &s = store();
    {
        QReadLocker locker(&s.lock);
        if (s.loaded) {
            const auto it = s.values.constFind(key);
            if (it != s.values.constEnd())
                return *it;
            qCWarning(lcDeployment) << "Unknown deployment key" << key;
            return {};
        }
    }
    QWriteLocker locker(&s.lock);
    if (!s.loaded)
        loadInto(s, QStringLiteral("config.json"));
    const QString result = s.values.value(key);
    if (!s.values.contains(key))
        qCWarning(lcDeployment) << "Unknown deployment key" << key;
    return result;
}

bool DeploymentSettings::load(const QString &configPath)
{
    Store &s = store();
    QWriteLocker locker(&s.lock);
    s.values = builtInDefaults();
    return loadInto(s, configPath);
}

void DeploymentSettings::setValue(const QString &key, const QString &value)
{
    Store &s = store();
    QWriteLocker locker(&s.lock);
    if (!s.loaded)
        loadInto(s, QStringLiteral("config.json"));
    s.values.insert(key, value);
}

QString DeploymentSettings::defaultValue(const QString &key)
{
    return builtInDefaults().value(key);
}

QStringList DeploymentSettings::keys()
{
    return builtInDefaults().keys();
}

} // namespace VantelSDK
