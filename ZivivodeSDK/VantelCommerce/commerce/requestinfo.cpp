/*
 * Makes store requests usable as keys: equality and the hash cover the same fields, while the
 * ordering looks only at project and sku.
 */
#include "requestinfo.h"

#include <QHash>

#include <utility>

namespace VantelSDK {

RequestInfo::RequestInfo(QString sku, qint64 projectId, QString language, QString country)
    : country(std::move(country))
    , projectId(projectId)
    , language(std::move(language))
    , sku(std::move(sku))
{
}

bool RequestInfo::operator==(const RequestInfo &other) const
{
    return useUserId == other.useUserId && hideEmail == other.hideEmail && userId == other.userId
        && country == other.country && projectId == other.projectId && language == other.language && sku == other.sku
        && uiSize == other.uiSize && uiTheme == other.uiTheme && itemListView == other.itemListView;
}

bool RequestInfo::operator<(const RequestInfo &other) const
{
    // The cast puts negative ids after all others: -1 becomes 18446744073709551615 and sorts
    // behind 5.
    const auto project = quint64(projectId);
    const auto otherProject = quint64(other.projectId);
    if (project != otherProject)
        return project < otherProject;
    return sku < other.sku;
}

uint qHash(const RequestInfo &info, uint seed)
{
    // Joined without separators, "ab" and "c" hash like "a" and "bc"; operator== then tells them
    // apart. A field hashed here must also be compared there.
    const QString text = info.userId + info.country + info.language + info.sku + info.uiSize + info.uiTheme
        + info.itemListView;
    return qHash(text, seed) ^ uint(quint64(info.projectId) & 0xffffffffu) ^ uint(info.useUserId)
        ^ uint(info.hideEmail) ^ seed;
}

} // namespace VantelSDK
