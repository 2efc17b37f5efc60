/*
 * Assembles the whole demo project on one FakeBackend and produces the launcher files that point
 * to it. install() registers the project configuration, the update check, the sinks and the routes
 * of the specialised demo classes. urlTable() and launcherConfig() rewrite the built-in addresses
 * to the backend's local port, so requests made through them reach those routes. Options such as
 * the login mode, home page and maintenance are read while install() runs, so they have to be set
 * before it. The port is written into the answers and files, so it must be known by then and must
 * not change afterwards.
 */
#include "demoproject.h"

#include "demoauth.h"
#include "democrashreports.h"
#include "demoengine.h"
#include "demogames.h"
#include "demonews.h"
#include "demoplatform.h"
#include "demoregions.h"
#include "demosocial.h"
#include "demostore.h"
#include "demoweb.h"
#include "fakebackend.h"
#include "faketracker.h"

#include "config/deploymentsettings.h"

#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStringList>

// The built-in URL table is a resource of this static library; make sure it is linked in.
static void initDemoResources()
{
    // Q_INIT_RESOURCE declares a function of the global namespace, so it cannot be used inside
    // ZivivodeTest. That is why this wrapper stands outside it.
    Q_INIT_RESOURCE(demo);
}

namespace ZivivodeTest {

namespace {

QByteArray toJson(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QByteArray toJson(const QJsonArray &array)
{
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

// The publisher's logo: its mark and its name, light on the launcher's dark windows.
QByteArray publisherLogo()
{
    return QByteArrayLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"48\" viewBox=\"0 0 200 48\">"
        "<circle cx=\"20\" cy=\"24\" r=\"16\" fill=\"#e8772e\"/>"
        "<path d=\"M12 17h16L12 31h16\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"3\" stroke-linecap=\"round\""
        " stroke-linejoin=\"round\"/>"
        "<text x=\"46\" y=\"30\" font-family=\"DejaVu Sans\" font-size=\"17\" font-weight=\"bold\" fill=\"#e8ecf4\">"
        "Zivivode Demo</text></svg>");
}

bool writeDocument(const QJsonDocument &document, const QString &path)
{
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failure
    // leaves an earlier file untouched. A failed write also makes commit() return false, which is
    // why write() is not checked separately.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(document.toJson(QJsonDocument::Indented));
    return file.commit();
}

QString projectPathPrefix()
{
    return QStringLiteral("/projects/") + QLatin1String(DemoProject::ProjectId);
}

} // namespace

DemoProject::DemoProject(FakeBackend *backend)
    : m_backend(backend)
{
    // Has to run before urlTable() reads the table from the resource. Routes are not registered
    // until install().
    initDemoResources();
}

QString DemoProject::projectConfigurationPath() { return projectPathPrefix(); }
// The id in this path is the one that projectConfiguration() names as
// "zivivode_template_release_id" and templateRelease() returns, so the three agree.
QString DemoProject::templateReleasePath()
{
    return QStringLiteral("/release_template/%1").arg(TemplateReleaseId);
}
QString DemoProject::restoredSettingsPath() { return projectPathPrefix() + QStringLiteral("/options/search"); }
QString DemoProject::metricsPath() { return QStringLiteral("/zivivode_metrics"); }
QString DemoProject::maintenancePath() { return projectPathPrefix() + QStringLiteral("/maintenance"); }
QString DemoProject::zivivodeUpdatePath() { return projectPathPrefix() + QStringLiteral("/zivivode_releases/latest"); }

QJsonObject DemoProject::projectConfiguration() const
{
    // The port is read on each call, so the backend must already have its port. The same base
    // serves the links, the logo and the CDN addresses.
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(m_backend->port());
    QJsonObject configuration{
        {QStringLiteral("name"), QStringLiteral("Zivivode Demo")},
        // Every interface language of the launcher.
        {QStringLiteral("locales"), QJsonArray{"en", "ru", "cn", "tw", "fr", "de", "it", "pt", "es", "pl", "cs", "ko", "ar", "bg",
                                               "he", "ja", "tr", "th", "vi", "ro"}},
        {QStringLiteral("publisher_logo"), base + QStringLiteral("/cdn/logo.svg")},
        {QStringLiteral("home_page_enabled"), false},
        {QStringLiteral("home_page_custom_build"), false},
        {QStringLiteral("home_page_show_last_updates"), false},
        {QStringLiteral("home_page_res_link"), QString()},
        {QStringLiteral("is_mf_enabled"), false},
        {QStringLiteral("zivivode_template_release_id"), TemplateReleaseId},
        {QStringLiteral("cdn_urls"), QJsonArray{base + QStringLiteral("/cdn/")}},
        {QStringLiteral("default_cdn"), base + QStringLiteral("/cdn/")},
        {QStringLiteral("chat_and_friends_enabled"), true},
        {QStringLiteral("callback_url"), base + QStringLiteral("/callback")},
        {QStringLiteral("use_vantel_login_links"), false},
        {QStringLiteral("link_create_account"), base + QStringLiteral("/registration")},
        {QStringLiteral("link_restore_password"), base + QStringLiteral("/reset-password")},
        {QStringLiteral("configuration_json"),
         QJsonObject{
             {QStringLiteral("use_vantel_login"), true},
             {QStringLiteral("check_update_interval"), 3600000},
             {QStringLiteral("link_support"), base + QStringLiteral("/support")},
             {QStringLiteral("link_community"), base + QStringLiteral("/community")},
             {QStringLiteral("hide_zivivode_in_tray"), false},
             // The download settings, at the values the launcher uses when a project names none,
             // but for the time a transfer may go without data: a busy machine can hold the backend
             // longer than the launcher's 5 s, so downloads wait as long as the tests' waits.
             {QStringLiteral("cdn_block_size"), 1048576},
             {QStringLiteral("cdn_network_timeout"), ZivivodeTest::EventTimeout},
             {QStringLiteral("cdn_try_load_count"), 1},
         }},
        {QStringLiteral("ui_json"),
         QJsonObject{
             {QStringLiteral("general_styles"), QJsonObject{}},
             {QStringLiteral("game_specific_styles"), QJsonArray{}},
         }},
    };
    const QString projectOptions = QStringLiteral("configuration_json");
    // Options are layered: the values above, then those of the games, then those of the login
    // mode. A key set again by a later layer replaces the earlier value.
    QJsonObject options = DemoGames(m_backend).withConfiguration(configuration.value(projectOptions).toObject());
    const QJsonObject loginValues = DemoAuth::configurationValues(m_loginMode);
    for (auto it = loginValues.begin(); it != loginValues.end(); ++it)
        options.insert(it.key(), it.value());
    // value() returned a copy, so the merged options have to be put back to take effect.
    configuration.insert(projectOptions, options);
    // install() passes the same flag to DemoWeb, which keeps the configuration and the home page
    // routes in agreement.
    return m_homePage ? DemoWeb(m_backend).withHomePage(configuration) : configuration;
}

QJsonObject DemoProject::templateRelease() const
{
    return QJsonObject{
        {QStringLiteral("id"), TemplateReleaseId},
        {QStringLiteral("home_page_res_link"), QString()},
        {QStringLiteral("configuration_schema"),
         QJsonObject{{QStringLiteral("default_result"),
                      QJsonObject{
                          {QStringLiteral("default_p2p_enabled"), false},
                          {QStringLiteral("game_autoupdate"), true},
                      }}}},
    };
}

QJsonArray DemoProject::restoredSettings() const
{
    // An empty list: there are no earlier settings to restore.
    return QJsonArray{};
}

void DemoProject::install()
{
    // The bodies of these answers are built now, not per request. A later change to the login mode
    // or home page does not alter what is already registered.
    m_backend->expect("GET", projectConfigurationPath(), FakeReply::json(toJson(projectConfiguration())));
    m_backend->expect("GET", templateReleasePath(), FakeReply::json(toJson(templateRelease())));
    m_backend->expect("POST", restoredSettingsPath(), FakeReply::json(toJson(restoredSettings())));
    // The path is the one that "publisher_logo" in the project configuration points to.
    m_backend->expect("GET", QStringLiteral("/cdn/logo.svg"), FakeReply::ok(publisherLogo(), "image/svg+xml"));
    DemoGames games(m_backend);
    // Must come before games.install(), which takes the flag into account when it sets up the
    // routes.
    games.setPocketOrbitMaintenance(m_pocketOrbitMaintenance);
    games.install();
    DemoRegions(m_backend).install();
    // Registers the update check without a delay. A test can call delayUpdateCheck() or
    // holdUpdateCheck() for other timing on the same path.
    delayUpdateCheck(0);
    // Sinks: metrics records, analytics events, error reports, crash reports, log uploads.
    m_backend->expect("POST", metricsPath(), FakeReply::json("{}"));
    m_backend->expect("POST", QStringLiteral("/v1/events"), FakeReply::json("{}"));
    m_backend->expect("POST", QStringLiteral("/collect"), FakeReply::ok());
    DemoCrashReports::installRoutes(m_backend);
    DemoAuth::installRoutes(m_backend, QLatin1String(LoginProjectId), m_loginMode);
    DemoPlatform::installRoutes(m_backend, QLatin1String(LoginProjectId));
    DemoStore::installRoutes(m_backend);
    DemoSocial::install(m_backend);
    DemoNews::installRoutes(m_backend);
    DemoWeb(m_backend).install(m_homePage);
    // A wildcard sink for other POST requests below /api/, beside specific routes such as
    // /api/token/update, which are registered before it.
    m_backend->expect("POST", QStringLiteral("/api/*"), FakeReply::json("{}"));
    m_backend->expect("PUT", QStringLiteral("/logs/*"), FakeReply::ok());
    // The engine is kept in a member, so it outlives this call. The update is marked as published
    // before its routes are installed.
    m_engine = QSharedPointer<DemoEngine>::create(m_backend);
    m_engine->setUpdatePublished(true);
    m_engine->install();
    m_tracker = FakeTracker::install(m_backend);
}

void DemoProject::delayUpdateCheck(int ms)
{
    // No newer launcher build than the one config.json names.
    m_backend->expect("GET", zivivodeUpdatePath(),
                      FakeReply::json(toJson(QJsonObject{
                                          {QStringLiteral("build"), QJsonObject{{QStringLiteral("build_number"), 0}}}}))
                          .delayed(ms));
}

void DemoProject::holdUpdateCheck()
{
    // JSON allows white space after the document, so the 65536 spaces make the paced reply long
    // without changing its content. The body stays incomplete until the last of them has been
    // sent, and then parses to build 0.
    m_backend->expect("GET", zivivodeUpdatePath(),
                      FakeReply::json(R"({"build":{"build_number":0}})" + QByteArray(64 * 1024, ' ')).paced(50));
}

QString DemoProject::moveToBackend(const QString &url) const
{
    const int schemeEnd = url.indexOf(QLatin1String("://"));
    if (schemeEnd < 0)
        return url;
    const int authorityStart = schemeEnd + 3;
    // Without a path, query or fragment the authority runs to the end of the address and the rest
    // is empty.
    int authorityEnd = url.size();
    for (int i = authorityStart; i < url.size(); ++i) {
        const QChar c = url.at(i);
        if (c == QLatin1Char('/') || c == QLatin1Char('?') || c == QLatin1Char('#')) {
            authorityEnd = i;
            break;
        }
    }
    QString authority = url.mid(authorityStart, authorityEnd - authorityStart);
    // User information (the keys of an error-report DSN) stays.
    const int at = authority.lastIndexOf(QLatin1Char('@'));
    // The part kept includes the "@". Without one, the index is -1, so this is empty and the
    // mid(at + 1) below takes the whole authority. Removing it first also keeps a percent sign in
    // the user information from counting as a host placeholder.
    const QString userInfo = at >= 0 ? authority.left(at + 1) : QString();
    authority = authority.mid(at + 1);
    QString rest = url.mid(authorityEnd);
    if (authority.contains(QLatin1Char('%'))) {
        const bool separated = rest.isEmpty() || rest.startsWith(QLatin1Char('/'));
        rest = QLatin1Char('/') + authority + (separated ? rest : QLatin1Char('/') + rest);
    }
    // arg() is applied to the address literal alone. Applied to the joined string, it would also
    // replace a "%1" placeholder in the path with the port.
    return QStringLiteral("http://") + userInfo + QStringLiteral("127.0.0.1:%1").arg(m_backend->port()) + rest;
}

// The keys of the built-in table stay and only the values are moved. They are read as strings, so
// a value of another type would end up as an empty string.
QJsonObject DemoProject::urlTable() const
{
    QFile builtIn(QStringLiteral(":/demo/api_constants.json"));
    builtIn.open(QIODevice::ReadOnly);
    QJsonObject table = QJsonDocument::fromJson(builtIn.readAll()).object();
    for (auto it = table.begin(); it != table.end(); ++it)
        it.value() = moveToBackend(it.value().toString());
    return table;
}

QJsonObject DemoProject::launcherConfig() const
{
    const QString authority = QStringLiteral("127.0.0.1:%1").arg(m_backend->port());
    QJsonObject deployment;
    const QStringList keys = VantelSDK::DeploymentSettings::keys();
    for (const QString &key : keys) {
        const QString builtIn = VantelSDK::DeploymentSettings::defaultValue(key);
        // Keys ending in "_host" hold a bare host, so they get address and port without a scheme.
        // Full addresses go through moveToBackend(). A default that fits neither case, such as an
        // address with a "{" placeholder, is left out of the deployment object.
        if (key.endsWith(QLatin1String("_host")) && !builtIn.contains(QLatin1Char('%')))
            deployment.insert(key, authority);
        else if (builtIn.contains(QLatin1String("://")) && !builtIn.contains(QLatin1Char('{')))
            deployment.insert(key, moveToBackend(builtIn));
    }
    // Inserted after the loop so that it replaces a value the loop may have set for this key.
    // Uploads below /logs meet the PUT sink that install() registers.
    deployment.insert(QStringLiteral("log_upload_endpoint"), m_backend->url(QStringLiteral("/logs")).toString());
    // No BitTorrent session of a demo run leaves 127.0.0.1 (no DHT node, no port mapping).
    deployment.insert(QStringLiteral("torrent_loopback_only"), QStringLiteral("true"));
    // Build 1 is higher than the build 0 that the update check reports, so the launcher finds no
    // newer build. Both project ids are those used for the routes.
    return QJsonObject{
        {QStringLiteral("zivivode_project_id"), QLatin1String(ProjectId)},
        {QStringLiteral("login_project_id"), QLatin1String(LoginProjectId)},
        {QStringLiteral("product_name"), QStringLiteral("Zivivode Demo")},
        {QStringLiteral("build_number"), 1},
        {QStringLiteral("use_local_config"), false},
        {QStringLiteral("use_hardware_acceleration"), false},
        {QStringLiteral("custom_game_pages"), DemoGames(m_backend).customGamePages()},
        {QStringLiteral("deployment"), deployment},
    };
}

// Returns false when the file cannot be opened or committed; the folder has to exist already. The
// table holds the current port, so it is valid only for this backend.
bool DemoProject::writeUrlTable(const QString &path) const
{
    return writeDocument(QJsonDocument(urlTable()), path);
}

// Fails under the same conditions as writeUrlTable() and is bound to the backend's port in the
// same way.
bool DemoProject::writeLauncherConfig(const QString &path) const
{
    return writeDocument(QJsonDocument(launcherConfig()), path);
}

} // namespace ZivivodeTest
