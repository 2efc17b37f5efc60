#pragma once

#include "zivivodeapp_export.h"

#include "games/game.h"

#include <QAbstractListModel>
#include <QList>
#include <QMap>
#include <QSharedPointer>
#include <QString>
#include <QVariant>

namespace VantelSDK {
class AuthManager;
class IHttpApiRequester;
}

// The games of the games list, sorted by `ordering` (a new game goes before others of equal
// ordering). The all-games model parses the list's entries (addGame with a QVariant) and is the
// parent of every game; the owned-games model lists some of the same objects. Lookups by id and
// by publisher project id fall back to the first game, as the QML expects; findGameById does not.
// Also keeps a has-updates flag per game id and region code, which survives clear(). GUI thread
// only.
class ZIVIVODEAPP_EXPORT GamesModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles {
        IdRole = Qt::UserRole + 1,
        PublisherProjectIdRole,
        OrderingRole,
        StoreEnabledRole,
        BuyOptionEnabledRole,
        StoreLinkRole,
        NotificationsEnabledRole,
        GamePageEnabledRole,
        KeyRedeemEnabledRole,
        LocaleRole,
        DescriptionRole,
        GenreRole,
        SystemRequirementsRole,
        GameLinkRole,
        ExecutiveFileRole,
        InstallationDirectoryRole,
        NameRole,
        GameIconRole,
        GameSkuRole,
        GameParentIdRole,
        AutoKeyRedeemBuyRole,
        WebSiteRole,
        ReturnUrlRole,
        ValidateNameRole,
        IsNewRole,
        IsFeatureRole,
        BigFeatureImageRole,
        SmallFeatureImageRole,
        GameLogoRole,
        DetailsRole,
        TitleRole,
        PackagesRole,
        OwnershipRole,
        FreeAccessEnabledRole,
    };

    explicit GamesModel(QSharedPointer<VantelSDK::IHttpApiRequester> requester,
                        QSharedPointer<VantelSDK::AuthManager> authManager = {}, QObject *parent = nullptr);
    ~GamesModel() override;

    int count() const { return m_count; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The listed game with that id; null when none.
    Game *findGameById(qlonglong id) const;
    // The first listed game of that publisher project; null when none.
    Game *findGameByPublisherProjectId(qlonglong publisherProjectId) const;
    // Applies a newer games-list entry to a listed game of the same kind: the listed values, the
    // links and the bundled paths; the ownership turns true when the game became free and stays
    // as the store answered otherwise; a page address that did not change keeps its unpacked page.
    // False, with nothing changed, when the entry is not shown or is of another kind (type or
    // Steam id), so that the game must be replaced.
    bool updateGame(Game *game, const QVariant &v);
    // Moves a listed game whose ordering changed to its place and tells the views its values
    // changed; nothing for a game that is not listed.
    void gameUpdated(Game *game);
    // Takes a game out of the list; the caller decides what becomes of it.
    bool removeGame(Game *game);

    // The program folder that bundled games' paths are relative to; the program's own by default.
    void setProgramFolder(const QString &folder);

public slots:
    Game *addGame(QVariant v);
    void addGame(Game *game);
    Game *getGameById(qlonglong id);
    Game *getGameByIndex(int index);
    Game *getGameByPublisherProjectId(uint publisherProjectId);
    void setGameHasUpdates(qlonglong gameId, QString regionCode, bool hasUpdates);
    bool gameHasUpdates(qlonglong gameId, QString regionCode);
    void clear();
    QVariant getGameList();
    QList<Game *> rawList() const { return m_games; }

signals:
    void countChanged(int count);
    void loadingVirtualItemsListFinished(Game *game, bool success, QVariantList storeData);

private:
    void fillGame(Game *game, const QVariantMap &entry, bool fresh);
    int insertRow(const Game *game) const;
    void updateCount();
    QString hasUpdatesKey(qlonglong gameId, const QString &regionCode) const;
    QString programFolder() const;

    QSharedPointer<VantelSDK::IHttpApiRequester> m_requester;
    QSharedPointer<VantelSDK::AuthManager> m_authManager;
    QList<Game *> m_games;
    int m_count = 0;
    QMap<QString, bool> m_hasUpdates;
    QString m_programFolder;
};
