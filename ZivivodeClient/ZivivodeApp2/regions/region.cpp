/*
 * Fills a region's three fields and treats two regions as equal only when game, code and name
 * match.
 */
#include "regions/region.h"

Region::Region(qint64 gameId, const QString &regionCode, const QString &regionName)
    : m_gameId(gameId)
    , m_regionCode(regionCode)
    , m_regionName(regionName)
{
}

bool Region::operator==(const Region &other) const
{
    return m_gameId == other.m_gameId && m_regionCode == other.m_regionCode && m_regionName == other.m_regionName;
}
