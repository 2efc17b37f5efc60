#pragma once

#include "zivivodeapp_export.h"

#include "regions/region.h"
#include "regions/regionsmodel.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSharedPointer>
#include <QVariantList>

class Game;

namespace VantelSDK {
class IHttpApiRequester;
}

// Which regions each game is published in (asked of the update service once per games list), the
// region list of the current game for the QML selector, and the current region, remembered per
// publisher project ("%1.REGION_CODE", "REGION_INFO"). GUI thread only.
//
// A pass asks for one game at a time, from the last game of the list backwards, and carries the
// games' ids only, so games deleted meanwhile do no harm. A new pass supersedes one under way: the
// older pass's answers are dropped. A region is stored under the publisher project of the game it
// was chosen for. When the remembered region is not in the game's list, the first row becomes
// current without being remembered, so the player's choice survives a list that lacks it for a
// while.
class ZIVIVODEAPP_EXPORT RegionsController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Region currentRegion READ currentRegion NOTIFY currentRegionChanged)
    Q_PROPERTY(RegionsModel *regionsModel READ regionsModel NOTIFY regionsModelChanged)

public:
    explicit RegionsController(QSharedPointer<VantelSDK::IHttpApiRequester> requester, QObject *parent = nullptr);
    ~RegionsController() override;

    Region currentRegion() const { return m_currentRegion; }
    RegionsModel *regionsModel() const { return m_regionsModel; }
    // The last pass answered for every game.
    bool regionsLoaded() const { return m_regionsLoaded; }
    qint64 currentGameId() const { return m_currentGameId; }
    // The region objects the update service listed, by game id.
    QMap<qint64, QVariantList> regionsByGame() const { return m_regionsByGame; }
    // Remembers the current region for its game's publisher project when it is shown only in place
    // of a remembered one that is not listed (an installation goes there).
    void rememberCurrentRegion();
    // Names the regions in the language of this code (the update service may list names per
    // interface language); the current region's name follows.
    void setLanguage(const QString &code);
    // The game's page is asked for in this region (a link of the game's menu entry): when the game's
    // regions list it, it becomes current and remembered, at once for the current game, else the
    // next time regions are shown, if they are that game's.
    void requestRegion(qint64 gameId, const QString &regionCode);

public slots:
    void loadRegionsList(QList<Game *> games);
    void onGameIdChanged(qint64 gameId);
    void updateCurrentRegionByIndex(int index);
    void updateCurrentRegionByCode(QString code);

signals:
    void currentRegionChanged(Region currentRegion);
    void regionsModelChanged(RegionsModel *regionsModel);
    void loadRegionsListFinished();
    void loadRegionsListFailed(QString errorMessage);

private slots:
    void _setRegionsModel(RegionsModel *regionsModel);

private:
    struct GameRef
    {
        qint64 gameId;
        qint64 publisherProjectId;
    };

    void _getGameRegions(QList<GameRef> games, quint64 pass);
    // Makes the region current for the current game; remembers it when `persist` is set.
    void _setCurrentRegion(Region region, bool persist = true);
    void showCurrentGameRegions();
    // The publisher project of a game of the last pass; the stored current one for others.
    qint64 publisherProjectOf(qint64 gameId) const;

    QSharedPointer<VantelSDK::IHttpApiRequester> m_requester;
    Region m_currentRegion;
    RegionsModel *m_regionsModel = nullptr;
    qint64 m_currentGameId = -1;
    QMap<qint64, QVariantList> m_regionsByGame;
    QHash<qint64, qint64> m_publisherProjects;
    // A region asked for by requestRegion(), until the next showing of regions.
    qint64 m_requestedGameId = -1;
    QString m_requestedRegion;
    // The current region is the one remembered for its publisher project.
    bool m_currentRegionStored = true;
    bool m_regionsLoaded = false;
    quint64 m_pass = 0;
};
