#pragma once

#include "zivivodeapp_export.h"

#include <QMetaType>
#include <QObject>
#include <QString>

// A region a game is published in. Regions of a region list have no game (-1); the current
// region carries the id of the game it was chosen for.
class ZIVIVODEAPP_EXPORT Region
{
    Q_GADGET
    Q_PROPERTY(qint64 gameId READ gameId WRITE setGameId)
    Q_PROPERTY(QString regionCode READ regionCode WRITE setRegionCode)
    Q_PROPERTY(QString regionName READ regionName WRITE setRegionName)

public:
    Region() = default;
    Region(qint64 gameId, const QString &regionCode, const QString &regionName);

    qint64 gameId() const { return m_gameId; }
    void setGameId(qint64 gameId) { m_gameId = gameId; }
    QString regionCode() const { return m_regionCode; }
    void setRegionCode(const QString &regionCode) { m_regionCode = regionCode; }
    QString regionName() const { return m_regionName; }
    void setRegionName(const QString &regionName) { m_regionName = regionName; }

    bool operator==(const Region &other) const;
    bool operator!=(const Region &other) const { return !(*this == other); }

private:
    qint64 m_gameId = -1;
    QString m_regionCode;
    QString m_regionName;
};

Q_DECLARE_METATYPE(Region)
