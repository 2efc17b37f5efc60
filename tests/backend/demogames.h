#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

class QImage;

namespace ZivivodeTest {

class FakeBackend;

// The demo project's games on a FakeBackend: the games list with pictures the backend draws
// itself, Tide Runner's page archive, the maintenance list and the user-attribute routes (values
// kept in memory per bearer token, publisher project and key). The games list keeps one picture
// address protocol-relative with escaped slashes and one without escapes, so the launcher's
// content-host and http prefixes are needed.
//
// | game          | id  | publisher project | access                                         |
// | Pocket Orbit  | 101 | 42                | free                                           |
// | Lantern Keep  | 102 | 43                | key redemption, package "lantern-keep-standard"|
// | Tide Runner   | 103 | 44                | free, bundled in the program folder, own page  |
class DemoGames
{
public:
    static constexpr qint64 PocketOrbitId = 101;
    static constexpr qint64 LanternKeepId = 102;
    static constexpr qint64 TideRunnerId = 103;
    static constexpr int PocketOrbitProject = 42;
    static constexpr int LanternKeepProject = 43;
    static constexpr int TideRunnerProject = 44;
    // Where the program folder bundles Tide Runner, relative to it.
    static constexpr const char *TideRunnerPath = "games/tide-runner/game";

    explicit DemoGames(FakeBackend *backend);

    // Routes the games list, the pictures, the page archive, the maintenance list and the
    // user-attribute routes.
    void install();

    // The games list as sent (JSON text with the escaped address).
    QByteArray gamesListBody() const;
    QByteArray gamesListBody(const QJsonArray &games) const;
    QJsonArray games() const;
    QJsonArray maintenance() const;
    // Puts Pocket Orbit under maintenance, with a notice that holds a link (before install()).
    void setPocketOrbitMaintenance(bool on) { m_pocketOrbitMaintenance = on; }
    // The project configuration's "relative_game_paths" and "game_specific_links" added to `configuration`.
    QJsonObject withConfiguration(QJsonObject configuration) const;
    // config.json's "custom_game_pages".
    QJsonObject customGamePages() const;

    static QString gamesListPath();
    static QString pageArchivePath();
    static QString picturePath(qint64 gameId, const QString &kind);
    // The page archive made at build time; empty when it cannot be read.
    static QByteArray pageArchive();
    // A picture drawn for the game: "icon", "logo", "small", "big" or "art".
    static QByteArray picture(qint64 gameId, const QString &kind);
    // `image` as a PNG file.
    static QByteArray toPng(const QImage &image);
    // A games-list entry of a PC game without packages, pictures or options.
    static QJsonObject gameEntry(qint64 id, int project, uint ordering, const QString &name, const QString &executable);

private:
    QString base() const;

    FakeBackend *m_backend;
    bool m_pocketOrbitMaintenance = false;
};

} // namespace ZivivodeTest
