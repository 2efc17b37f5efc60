#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace ZivivodeTest {

class FakeBackend;

// The demo project's web content: the launcher's home page (an archive packed by the 7-Zip
// program at build time: a page over the web channel's client script with the games, their
// install, play, buy and key buttons, and the news of the object "core") and Star Drift, a web game
// whose page the backend serves. Both are routed always; with the home page on, the project
// configuration enables the home page (custom build, the archive's address) and the JWT in the web
// games' start-up script, and the games list adds Star Drift and switches Pocket Orbit's store on.
//
// | game        | id  | publisher project | access                                  |
// | Star Drift  | 104 | 45                | free, type "web", page /web/star-drift/ |
class DemoWeb
{
public:
    static constexpr qint64 StarDriftId = 104;
    static constexpr int StarDriftProject = 45;

    explicit DemoWeb(FakeBackend *backend);

    // Routes the archive, Star Drift's page and pictures; with `homePage`, the games list above.
    void install(bool homePage);

    // `configuration` (the project configuration) with the home page on.
    QJsonObject withHomePage(QJsonObject configuration) const;
    // DemoGames' list with Pocket Orbit's store on and Star Drift last.
    QJsonArray games() const;
    QJsonObject starDrift() const;

    static QString homePageArchivePath();
    // The address path of Star Drift's page, the game's "address" (its files lie beside it).
    static QString starDriftPath();
    // The archive made at build time; empty when it cannot be read.
    static QByteArray homePageArchive();

private:
    QString base() const;

    FakeBackend *m_backend;
};

} // namespace ZivivodeTest
