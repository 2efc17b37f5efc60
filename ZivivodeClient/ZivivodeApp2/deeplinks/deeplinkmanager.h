#pragma once

#include "zivivodeapp_export.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

// Window links of the launcher's URL scheme ("v" + launcher project id):
//
//   v<id>:--link--game_window[--<game id>[--<region code>]]
//   v<id>:--link--news_window
//   v<id>:--link--one_news_window--<news id>
//
// The manager keeps the last link (type and ids) until the main window has acted on it and calls
// clearData(). A second launcher process hands its link over by writing it to the file
// "<app local data>/deeplink/deep_link_<id>", which the running launcher watches. Every part of a
// link is checked: the scheme of this launcher project, the word "link", a known window and, where
// one is given, an id that is a positive decimal number, and a region code of letters, digits,
// "_" and single "-" inside. Any other link changes nothing and is not handed over. A game window
// link with a region asks for the game's page in that region (gameRegionRequested). GUI thread
// only.
class ZIVIVODEAPP_EXPORT DeepLinkManager : public QObject
{
    Q_OBJECT

public:
    enum LINK_TYPE {
        LINK_EMPTY = 0,
        LINK_GAME_WINDOW = 1,
        LINK_NEWS_WINDOW = 2,
        LINK_ONE_NEWS_WINDOW = 3,
        LINK_CHANGE_GAME = 4,
    };
    Q_ENUM(LINK_TYPE)

    // The one manager, for the launcher project id of the core facade's configuration.
    static DeepLinkManager *instance();

    // A manager for the given launcher project id (instance() makes the process's one).
    explicit DeepLinkManager(const QString &zivivodeProjectId, QObject *parent = nullptr);

    Q_INVOKABLE LINK_TYPE getLinkType() const;
    Q_INVOKABLE QString getNewsID() const;
    Q_INVOKABLE QString getGameID() const;
    // Forgets the link type and the news id; the game id stays.
    Q_INVOKABLE void clearData();
    // Shows one news item (an advertising banner's "opennews:" action).
    Q_INVOKABLE void openNewsWithID(const QString &ID);

    // With neither flag (a second launcher process): writes the link to the hand-over file.
    // Otherwise parses it, and emits deepLinkReceived() when `notify` is set. True only for the
    // hand-over.
    bool processDeepLink(const QString &link, bool notify, bool handleHere);

    // Selects another game (a second start's request); `gameId` must be a positive number. A game
    // window link not yet acted on stays one, for this game.
    void changeGame(const QString &gameId);

    QString handOverFilePath() const { return m_handOverFile; }

    // Whether `id` is a positive decimal number that fits 63 bits.
    static bool isValidId(const QString &id);
    // Whether a link can carry the region code: 1 to 32 letters, digits, "_" and "-", with no "-"
    // at either end or next to another.
    static bool isValidRegionCode(const QString &code);

    // The game id of a game-window link of the project's scheme; empty for any other text.
    static QString requestedGameId(const QString &link, const QString &zivivodeProjectId);

signals:
    void deepLinkReceived();
    // A game window link of this launcher asked for the game's page in this region.
    void gameRegionRequested(qint64 gameId, const QString &regionCode);

public slots:
    void onFileChanged(const QString &filePath);

private:
    struct Link
    {
        LINK_TYPE type = LINK_EMPTY; // LINK_EMPTY: refused
        QString id;
        QString regionCode;
        QString refusal;
    };
    static Link parseLink(const QString &link, const QString &zivivodeProjectId);

    void watchHandOverFile();

    LINK_TYPE m_linkType = LINK_EMPTY;
    QString m_newsId;
    QString m_handOverFolder;
    QString m_gameId;
    QString m_handOverFile;
    QFileSystemWatcher m_watcher;
    QString m_projectId;
    QByteArray m_lastSeenFile;
};

Q_DECLARE_METATYPE(DeepLinkManager::LINK_TYPE)
