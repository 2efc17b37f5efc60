/*
 * Serves a list of three made-up games with their pictures, maintenance notices, a page archive
 * and user attributes. games() builds the entries from gameEntry(), gamesListBody() turns them
 * into the text that is sent, and install() registers the routes. Lists and pictures are finished
 * when install() runs, with the backend's port written into the addresses, so the port must be
 * settled by then. Only the attributes change with requests; their two handlers share a store in
 * memory. withConfiguration() and customGamePages() aren't registered here but return pieces for a
 * caller to send.
 */
#include "demogames.h"

#include "demoproject.h"
#include "fakebackend.h"
#include "testjwt.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QJsonDocument>
#include <QLinearGradient>
#include <QMap>
#include <QMutex>
#include <QPainter>
#include <QSize>

#include <memory>

namespace ZivivodeTest {

namespace {

// Each kind is the file name in a picture's address. install() draws one picture per game and
// kind, so a kind added here gets its routes at once, in 640x360 unless pictureSize() knows it.
const char *const PictureKinds[] = {"icon", "logo", "small", "big", "art"};

QSize pictureSize(const QString &kind)
{
    if (kind == QLatin1String("icon"))
        return {64, 64};
    if (kind == QLatin1String("logo"))
        return {256, 96};
    if (kind == QLatin1String("small"))
        return {320, 180};
    if (kind == QLatin1String("big"))
        return {960, 360};
    // "art" ends up here, as does a kind without a size of its own.
    return {640, 360};
}

QColor gameColour(qint64 gameId)
{
    switch (gameId) {
    case DemoGames::PocketOrbitId: return QColor(0x2b, 0x4c, 0xc9);
    case DemoGames::LanternKeepId: return QColor(0xd9, 0x8a, 0x1f);
    // Tide Runner's colour, and that of an id the list doesn't have.
    default: return QColor(0x12, 0x7a, 0x8a);
    }
}

// The user attributes the backend keeps, per bearer token, publisher project and key.
struct AttributeStore
{
    QMutex mutex;
    QHash<QString, QString> values;

    static QString slot(const FakeRequest &request, qint64 project, const QString &key)
    {
        // Gives for instance "Bearer abc|42|score". The whole header stands for the user, so a new
        // token sees none of the values stored under an old one, and requests without the header
        // share their slots.
        return QString::fromLatin1(request.header("Authorization")) + QLatin1Char('|') + QString::number(project)
            + QLatin1Char('|') + key;
    }
};

} // namespace

DemoGames::DemoGames(FakeBackend *backend)
    : m_backend(backend)
{
}

// The fields that all games have, with the shop functions switched off. games() overrides some of
// them afterwards, which works because inserting a key again replaces its value. The name also
// serves as title and installation directory. ordering is cast because QJsonValue has no
// constructor for uint and the call would be ambiguous.
QJsonObject DemoGames::gameEntry(qint64 id, int project, uint ordering, const QString &name, const QString &executable)
{
    return QJsonObject{
        {QStringLiteral("id"), id},
        {QStringLiteral("publisher_project_id"), project},
        {QStringLiteral("ordering"), static_cast<qint64>(ordering)},
        {QStringLiteral("type"), QStringLiteral("pc")},
        {QStringLiteral("game_page_enabled"), true},
        {QStringLiteral("store_enabled"), false},
        {QStringLiteral("buy_option_enabled"), false},
        {QStringLiteral("notifications_enabled"), true},
        {QStringLiteral("key_redeem_enabled"), false},
        {QStringLiteral("multiple_key_redeem_enabled"), false},
        {QStringLiteral("locale"), QStringLiteral("en")},
        {QStringLiteral("name"), name},
        {QStringLiteral("title"), name},
        {QStringLiteral("executive_file"), executable},
        {QStringLiteral("installation_directory"), name},
        {QStringLiteral("steam_app_id"), QString()},
        {QStringLiteral("is_new"), false},
        {QStringLiteral("is_feature"), false},
        {QStringLiteral("packages"), QJsonArray()},
    };
}

QString DemoGames::base() const
{
    // The port is read at each call, so a text made earlier keeps the port it was made with.
    return QStringLiteral("http://127.0.0.1:%1").arg(m_backend->port());
}

QString DemoGames::gamesListPath()
{
    return DemoProject::projectConfigurationPath() + QStringLiteral("/games");
}

QString DemoGames::pageArchivePath()
{
    return QStringLiteral("/cdn/pages/tide-runner.zip");
}

QString DemoGames::picturePath(qint64 gameId, const QString &kind)
{
    return QStringLiteral("/cdn/games/%1/%2.png").arg(gameId).arg(kind);
}

QJsonArray DemoGames::games() const
{
    const QString cdn = base();
    // Takes the entry by value and returns it with full picture addresses. install() builds its
    // routes with the same picturePath(), so the addresses and the routes can't drift apart.
    const auto pictures = [&cdn](QJsonObject entry, qint64 id) {
        entry.insert(QStringLiteral("game_icon"), cdn + picturePath(id, QStringLiteral("icon")));
        entry.insert(QStringLiteral("game_logo"), cdn + picturePath(id, QStringLiteral("logo")));
        entry.insert(QStringLiteral("small_feature_image"), cdn + picturePath(id, QStringLiteral("small")));
        entry.insert(QStringLiteral("big_feature_image"), cdn + picturePath(id, QStringLiteral("big")));
        // One screenshot per game. Its id is ten times the game's id plus one, so a game 7 would
        // get 71, and two games can't end up with the same one.
        entry.insert(QStringLiteral("arts"),
                     QJsonArray{QJsonObject{
                         {QStringLiteral("id"), id * 10 + 1},
                         {QStringLiteral("locale"), QStringLiteral("en")},
                         {QStringLiteral("date"), 1700000000},
                         {QStringLiteral("is_draft"), false},
                         {QStringLiteral("ordering"), 1},
                         {QStringLiteral("type"), QStringLiteral("screenshot")},
                         {QStringLiteral("title"), entry.value(QStringLiteral("name")).toString() + QStringLiteral(" in play")},
                         {QStringLiteral("description"), QString()},
                         {QStringLiteral("link"), cdn + picturePath(id, QStringLiteral("art"))},
                     }});
        return entry;
    };

    QJsonObject pocketOrbit = pictures(gameEntry(PocketOrbitId, PocketOrbitProject, 1, QStringLiteral("Pocket Orbit"),
                                            QStringLiteral("bin/pocket-orbit")),
                                       PocketOrbitId);
    pocketOrbit.insert(QStringLiteral("genre"), QStringLiteral("Arcade"));
    pocketOrbit.insert(QStringLiteral("description"), QStringLiteral("Keep a handful of moons in orbit around a tiny planet."));

    QJsonObject lanternKeep = pictures(gameEntry(LanternKeepId, LanternKeepProject, 2, QStringLiteral("Lantern Keep"),
                                            QStringLiteral("bin/lantern-keep")),
                                       LanternKeepId);
    lanternKeep.insert(QStringLiteral("genre"), QStringLiteral("Strategy"));
    lanternKeep.insert(QStringLiteral("description"), QStringLiteral("Hold the keep until dawn with the light you have."));
    // Replaces the false from gameEntry(), as the next line does; of the three games this is the
    // one that can be bought and takes keys.
    lanternKeep.insert(QStringLiteral("key_redeem_enabled"), true);
    lanternKeep.insert(QStringLiteral("buy_option_enabled"), true);
    lanternKeep.insert(QStringLiteral("sku"), QStringLiteral("lantern-keep-standard"));
    // Protocol-relative; the list's text escapes its slashes (gamesListBody).
    lanternKeep.insert(QStringLiteral("game_logo"), QStringLiteral("//127.0.0.1:%1").arg(m_backend->port())
                                                        + picturePath(LanternKeepId, QStringLiteral("logo")));
    // The package repeats the sku of the game entry, which ties the two together. The price is
    // sent as a string, not as a number.
    lanternKeep.insert(QStringLiteral("packages"),
                       QJsonArray{QJsonObject{
                           {QStringLiteral("id"), 5001},
                           {QStringLiteral("sku"), QStringLiteral("lantern-keep-standard")},
                           {QStringLiteral("default_currency"), QStringLiteral("USD")},
                           {QStringLiteral("drm"),
                            QJsonArray{QJsonObject{
                                {QStringLiteral("name"), QStringLiteral("DRM Free")},
                                {QStringLiteral("enabled"), true},
                                {QStringLiteral("prices"), QJsonObject{{QStringLiteral("USD"), QStringLiteral("9.99")}}},
                            }}},
                       }});

    QJsonObject tideRunner = pictures(gameEntry(TideRunnerId, TideRunnerProject, 3, QStringLiteral("Tide Runner"),
                                           QStringLiteral("bin/tide-runner")),
                                      TideRunnerId);
    tideRunner.insert(QStringLiteral("genre"), QStringLiteral("Runner"));
    tideRunner.insert(QStringLiteral("description"), QStringLiteral("Race the tide from the harbour to the lighthouse."));
    // No icon of its own: the picture, protocol-relative, stands in.
    tideRunner.insert(QStringLiteral("game_icon"), QString());
    tideRunner.insert(QStringLiteral("picture"), QStringLiteral("//127.0.0.1:%1").arg(m_backend->port())
                                                     + picturePath(TideRunnerId, QStringLiteral("icon")));

    return QJsonArray{pocketOrbit, lanternKeep, tideRunner};
}

QByteArray DemoGames::gamesListBody() const
{
    return gamesListBody(games());
}

// Works on whatever list the caller passes, so an altered one gets the same escaping. If Lantern
// Keep's logo isn't in it, the text is left as Qt wrote it.
QByteArray DemoGames::gamesListBody(const QJsonArray &games) const
{
    QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("games"), games}}).toJson(QJsonDocument::Compact);
    // JSON writers that escape "/" send the protocol-relative logo like this.
    const QByteArray logo = "\"//127.0.0.1:" + QByteArray::number(m_backend->port())
        + picturePath(LanternKeepId, QStringLiteral("logo")).toUtf8() + '"';
    // Qt writes slashes unescaped, so the text is edited after the fact. The search text includes
    // both quotes: only a whole string value matches, and addresses that begin with http: stay as
    // they are. A JSON parser reads the escaped form back as the same address.
    QByteArray escaped = logo;
    escaped.replace("/", "\\/");
    body.replace(logo, escaped);
    return body;
}

QJsonArray DemoGames::maintenance() const
{
    // This notice is in the list at all times but not active. The one for Pocket Orbit is active
    // and appears only while its flag is set, so a reader has to look at the field and not just at
    // the presence of an entry.
    QJsonArray list{QJsonObject{
        {QStringLiteral("game_id"), TideRunnerId},
        {QStringLiteral("title"), QStringLiteral("Tide Runner: harbour works")},
        {QStringLiteral("description"), QStringLiteral("The harbour level is being rebuilt. Play goes on meanwhile.")},
        {QStringLiteral("active"), false},
    }};
    if (m_pocketOrbitMaintenance) {
        // Unlike the plain text above, this description holds HTML, with a full link to the
        // backend in it.
        list.append(QJsonObject{
            {QStringLiteral("game_id"), PocketOrbitId},
            {QStringLiteral("title"), QStringLiteral("Pocket Orbit: station upgrade")},
            {QStringLiteral("description"),
             QStringLiteral("The station is being upgraded. Follow the works on <a href=\"%1/status/pocket-orbit\">the status page</a>.")
                 .arg(base())},
            {QStringLiteral("active"), true},
        });
    }
    return list;
}

QJsonObject DemoGames::withConfiguration(QJsonObject configuration) const
{
    // The configuration is a copy, so the caller's object stays as it was. Its other members are
    // kept, and members with the two names set here are replaced.
    configuration.insert(QStringLiteral("relative_game_paths"),
                         QJsonArray{QJsonObject{
                             {QStringLiteral("id"), TideRunnerProject},
                             {QStringLiteral("region_code"), QStringLiteral("default")},
                             {QStringLiteral("path"), QLatin1String(TideRunnerPath)},
                         }});
    // These links go by project number, whereas the maintenance list goes by game id.
    configuration.insert(QStringLiteral("game_specific_links"),
                         QJsonArray{QJsonObject{
                             {QStringLiteral("project_id"), TideRunnerProject},
                             {QStringLiteral("link_support"), base() + QStringLiteral("/support/tide-runner")},
                             {QStringLiteral("link_community"), base() + QStringLiteral("/community/tide-runner")},
                         }});
    return configuration;
}

QJsonObject DemoGames::customGamePages() const
{
    // Member names in JSON are strings, so the project number is written as text.
    return QJsonObject{{QString::number(TideRunnerProject), base() + pageArchivePath()}};
}

QByteArray DemoGames::pageArchive()
{
    QFile file(QStringLiteral(DEMO_PAGE_ARCHIVE));
    // A file that can't be opened looks the same as an empty one; install() answers 404 in both
    // cases.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray DemoGames::picture(qint64 gameId, const QString &kind)
{
    // The drawing depends on nothing but the id and the kind, so the pictures need no files.
    const QSize size = pictureSize(kind);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    const QColor colour = gameColour(gameId);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, colour.darker(160));
    gradient.setColorAt(1, colour.lighter(130));
    // A new QImage has undefined pixels, so this first fill must cover the whole area.
    painter.fillRect(image.rect(), gradient);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour.lighter(170));
    // Both circles scale with the shorter side, which keeps them round and whole in wide pictures.
    // For the logo, 256x96, the unit is 96: the large circle has a radius of 28.8 around (128,
    // 48), the small one 7.68 around (161.6, 33.6).
    const int unit = qMin(size.width(), size.height());
    painter.drawEllipse(QPointF(size.width() * 0.5, size.height() * 0.5), unit * 0.3, unit * 0.3);
    painter.setBrush(QColor(255, 255, 255, 150));
    painter.drawEllipse(QPointF(size.width() * 0.5 + unit * 0.35, size.height() * 0.35), unit * 0.08, unit * 0.08);
    // The painter has to be done with the image before it is encoded.
    painter.end();
    return toPng(image);
}

QByteArray DemoGames::toPng(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Nothing is written for a null image, and the returned array stays empty.
    image.save(&buffer, "PNG");
    return png;
}

void DemoGames::install()
{
    // The reply holds finished text: a change to the port after this isn't seen until the route is
    // registered again.
    m_backend->expect("GET", gamesListPath(), FakeReply::json(gamesListBody()));
    // maintenance() is asked now and not at each request, so a flag changed later needs this route
    // to be registered anew.
    m_backend->expect("GET", DemoProject::maintenancePath(),
                      FakeReply::json(QJsonDocument(maintenance()).toJson(QJsonDocument::Compact)));

    for (qint64 id : {PocketOrbitId, LanternKeepId, TideRunnerId}) {
        // 3 games and 5 kinds make 15 routes. Tide Runner's icon is among them although its
        // game_icon is empty, because its "picture" field points there.
        for (const char *kind : PictureKinds) {
            const QString name = QLatin1String(kind);
            m_backend->expect("GET", picturePath(id, name), FakeReply::ok(picture(id, name), "image/png"));
        }
    }

    const QByteArray archive = pageArchive();
    m_backend->expect("GET", pageArchivePath(),
                      archive.isEmpty() ? FakeReply::withStatus(404) : FakeReply::ok(archive, "application/zip"));

    // Both handlers hold the store, so it lives as long as either of them. Each install() starts
    // with an empty one, and values posted to earlier handlers don't carry over.
    auto store = std::make_shared<AttributeStore>();
    m_backend->handle("POST", QStringLiteral("/api/attributes/users/me/get"), [store](const FakeRequest &request) {
        // A token checked by using it (the one-time password's): an empty request with that bearer.
        if (request.body.isEmpty()) {
            const QByteArray authorization = request.header("Authorization");
            // "Bearer " is 7 characters long; what follows must be a token that isMintedJwt()
            // accepts. A missing header fails the first test and gets 401.
            const bool known = authorization.startsWith("Bearer ") && isMintedJwt(QString::fromLatin1(authorization.mid(7)));
            return known ? FakeReply::json("[]") : FakeReply::withStatus(401);
        }
        // A body that isn't JSON parses to an empty object, lacks a user_id and so ends in the 422
        // below. A user_id sent as a number does too, since toString() gives text only for a
        // string.
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        // The detour through QVariant accepts the project as a number or as text: 42 and "42" lead
        // to the same slot.
        const qint64 project = body.value(QLatin1String("publisher_project_id")).toVariant().toLongLong();
        if (body.value(QLatin1String("user_id")).toString().isEmpty())
            return FakeReply::withStatus(422, R"({"error":"user_id is required"})");
        QJsonArray values;
        // Held until the answer is put together. The update handler holds it for its whole loop
        // too, so a reader sees all attributes of an update or none.
        QMutexLocker locker(&store->mutex);
        const QJsonArray keys = body.value(QLatin1String("keys")).toArray();
        for (const QJsonValue &key : keys) {
            const auto found = store->values.constFind(AttributeStore::slot(request, project, key.toString()));
            // A key that was never stored is left out of the answer, neither sent as empty nor
            // treated as an error; the list can be shorter than the keys asked for.
            if (found != store->values.constEnd())
                values.append(QJsonObject{{QStringLiteral("key"), key.toString()}, {QStringLiteral("value"), found.value()}});
        }
        return FakeReply::json(QJsonDocument(values).toJson(QJsonDocument::Compact));
    });
    m_backend->handle("POST", QStringLiteral("/api/attributes/users/me/update"), [store](const FakeRequest &request) {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        const qint64 project = body.value(QLatin1String("publisher_project_id")).toVariant().toLongLong();
        QMutexLocker locker(&store->mutex);
        const QJsonArray attributes = body.value(QLatin1String("attributes")).toArray();
        for (const QJsonValue &value : attributes) {
            const QJsonObject attribute = value.toObject();
            // Inserting replaces the earlier value, so the last one wins, also when a key occurs
            // twice in one request. The slot must be built as in the get handler, or the value
            // wouldn't be found again.
            store->values.insert(AttributeStore::slot(request, project, attribute.value(QLatin1String("key")).toString()),
                                 attribute.value(QLatin1String("value")).toString());
        }
        // The answer is the same when there was nothing to store: without an attributes array the
        // loop doesn't run and the store stays as it was.
        return FakeReply::json("{}");
    });
}

} // namespace ZivivodeTest
