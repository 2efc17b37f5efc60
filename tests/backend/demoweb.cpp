/*
 * Registers a small web site on a shared FakeBackend and builds the JSON that leads a launcher to
 * it. install() reads the archive, the compiled-in page files and the pictures once and hands
 * their bytes to the backend as fixed replies; with the home page on it adds the games list and
 * the regions. The addresses in the JSON are made from the same path functions as the routes,
 * joined to base(), so the two agree while the backend keeps its port.
 */
#include "demoweb.h"

#include "demogames.h"
#include "demoregions.h"
#include "fakebackend.h"

#include <QFile>
#include <QJsonDocument>

// Q_INIT_RESOURCE refers to a function at global scope, so it cannot be expanded inside
// ZivivodeTest; this wrapper stays outside the namespace for that reason.
static void initDemoWebResources()
{
    Q_INIT_RESOURCE(demoweb);
}

namespace ZivivodeTest {

namespace {

// install() routes a picture for each kind. starDrift() links the first four; "art" is reachable
// only by its path.
const char *const PictureKinds[] = {"icon", "logo", "small", "big", "art"};

struct PageFile
{
    // Serves both as the file name in the resource folder and as the last part of the address,
    // except for index.html, which answers at the folder's own address.
    const char *name;
    const char *contentType;
};

const PageFile StarDriftFiles[] = {
    {"index.html", "text/html; charset=utf-8"},
    {"style.css", "text/css; charset=utf-8"},
    {"game.js", "text/javascript; charset=utf-8"},
};

} // namespace

// The backend is kept as a plain pointer and must outlive this object. The resources are
// registered here, before install() can open them.
DemoWeb::DemoWeb(FakeBackend *backend)
    : m_backend(backend)
{
    initDemoWebResources();
}

QString DemoWeb::base() const
{
    // The port is read on each call. An address built before FakeBackend::listenOn() moves the
    // server keeps the old port, so the port has to be settled first.
    return QStringLiteral("http://127.0.0.1:%1").arg(m_backend->port());
}

QString DemoWeb::homePageArchivePath()
{
    return QStringLiteral("/cdn/home/home_page.7z");
}

QString DemoWeb::starDriftPath()
{
    return QStringLiteral("/web/star-drift/");
}

QByteArray DemoWeb::homePageArchive()
{
    QFile file(QStringLiteral(DEMO_HOME_PAGE_ARCHIVE));
    // An unreadable file gives empty bytes, which install() turns into a 404 instead of an empty
    // archive.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QJsonObject DemoWeb::withHomePage(QJsonObject configuration) const
{
    configuration.insert(QStringLiteral("home_page_enabled"), true);
    configuration.insert(QStringLiteral("home_page_custom_build"), true);
    configuration.insert(QStringLiteral("home_page_res_link"), base() + homePageArchivePath());
    const QString options = QStringLiteral("configuration_json");
    // toObject() returns a copy, or an empty object when the key is missing, so the changed
    // options have to be put back below; their other entries are kept.
    QJsonObject values = configuration.value(options).toObject();
    values.insert(QStringLiteral("use_jwt_in_js"), true);
    configuration.insert(options, values);
    return configuration;
}

QJsonObject DemoWeb::starDrift() const
{
    const QString cdn = base();
    QJsonObject game = DemoGames::gameEntry(StarDriftId, StarDriftProject, 4, QStringLiteral("Star Drift"), QString());
    const QJsonObject values{
        {QStringLiteral("type"), QStringLiteral("web")},
        {QStringLiteral("genre"), QStringLiteral("Casual")},
        {QStringLiteral("description"), QStringLiteral("Catch the stars that drift across the night sky. Plays in its own window.")},
        {QStringLiteral("installation_directory"), QString()},
        {QStringLiteral("is_new"), true},
        {QStringLiteral("game_icon"), cdn + DemoGames::picturePath(StarDriftId, QStringLiteral("icon"))},
        {QStringLiteral("game_logo"), cdn + DemoGames::picturePath(StarDriftId, QStringLiteral("logo"))},
        {QStringLiteral("small_feature_image"), cdn + DemoGames::picturePath(StarDriftId, QStringLiteral("small"))},
        {QStringLiteral("big_feature_image"), cdn + DemoGames::picturePath(StarDriftId, QStringLiteral("big"))},
        {QStringLiteral("web_config"),
         QJsonObject{
             {QStringLiteral("address"), cdn + starDriftPath()},
             {QStringLiteral("privacy_policy"), cdn + QStringLiteral("/web/privacy")},
             {QStringLiteral("term_of_use"), cdn + QStringLiteral("/web/terms")},
             {QStringLiteral("can_resize"), true},
             {QStringLiteral("fullscreen"), true},
             {QStringLiteral("min_width"), 800},
             {QStringLiteral("max_width"), 1280},
             {QStringLiteral("min_height"), 500},
             {QStringLiteral("max_height"), 800},
         }},
    };
    // insert() replaces, so a value from this table wins over one that gameEntry() set under the
    // same key.
    for (auto it = values.begin(); it != values.end(); ++it)
        game.insert(it.key(), it.value());
    return game;
}

QJsonArray DemoWeb::games() const
{
    QJsonArray games = DemoGames(m_backend).games();
    for (int i = 0; i < games.size(); ++i) {
        QJsonObject game = games.at(i).toObject();
        // Going through QVariant accepts the id both as a number and as a string of digits.
        if (game.value(QStringLiteral("id")).toVariant().toLongLong() == DemoGames::PocketOrbitId) {
            game.insert(QStringLiteral("store_enabled"), true);
            // at() and toObject() gave a copy; without this the list would keep the entry as it
            // was.
            games.replace(i, game);
        }
    }
    games.append(starDrift());
    return games;
}

void DemoWeb::install(bool homePage)
{
    const QByteArray archive = homePageArchive();
    m_backend->expect("GET", homePageArchivePath(),
                      archive.isEmpty() ? FakeReply::withStatus(404)
                                        : FakeReply::ok(archive, "application/x-7z-compressed"));
    for (const PageFile &file : StarDriftFiles) {
        QFile resource(QStringLiteral(":/demoweb/star-drift/") + QLatin1String(file.name));
        resource.open(QIODevice::ReadOnly);
        // index.html becomes "/web/star-drift/" and style.css "/web/star-drift/style.css", so the
        // page can name its files by relative links.
        const QString path = starDriftPath() + (qstrcmp(file.name, "index.html") == 0 ? QString() : QLatin1String(file.name));
        m_backend->expect("GET", path, FakeReply::ok(resource.readAll(), file.contentType));
    }
    m_backend->expect("GET", QStringLiteral("/web/privacy"),
                      FakeReply::ok("<!DOCTYPE html><title>Privacy</title><p>Star Drift keeps your score only.</p>",
                                    "text/html; charset=utf-8"));
    m_backend->expect("GET", QStringLiteral("/web/terms"),
                      FakeReply::ok("<!DOCTYPE html><title>Terms</title><p>Catch stars fairly.</p>",
                                    "text/html; charset=utf-8"));
    for (const char *kind : PictureKinds) {
        const QString name = QLatin1String(kind);
        m_backend->expect("GET", DemoGames::picturePath(StarDriftId, name),
                          FakeReply::ok(DemoGames::picture(StarDriftId, name), "image/png"));
    }
    // Routes for the two paths below that were made earlier stay as they are when the home page is
    // off; otherwise the same method and path replace them.
    if (!homePage)
        return;
    m_backend->expect("GET", DemoGames::gamesListPath(), FakeReply::json(DemoGames(m_backend).gamesListBody(games())));
    m_backend->expect("GET", DemoRegions::regionsPath(StarDriftProject),
                      FakeReply::json(QJsonDocument(DemoRegions::regions(StarDriftProject)).toJson(QJsonDocument::Compact)));
}

} // namespace ZivivodeTest
