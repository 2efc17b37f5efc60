/*
 * Converts an artwork between the map of a games-list entry and the Art struct. Both directions
 * use the same nine keys, so a field added to one has to be added to the other.
 */
#include "games/art.h"

#include "utils/zivivodeutils.h"

Art Art::fromEntry(const QVariantMap &entry)
{
    // A key that is absent gives an invalid QVariant, which converts to 0, false or an empty
    // string, so incomplete entries are accepted.
    Art art;
    art.id = entry.value(QStringLiteral("id")).toInt();
    art.locale = entry.value(QStringLiteral("locale")).toString();
    art.date = entry.value(QStringLiteral("date")).toInt();
    art.is_draft = entry.value(QStringLiteral("is_draft")).toBool();
    art.ordering = entry.value(QStringLiteral("ordering")).toInt();
    art.type = entry.value(QStringLiteral("type")).toString();
    art.title = entry.value(QStringLiteral("title")).toString();
    art.description = entry.value(QStringLiteral("description")).toString();
    art.link = ZivivodeUtils::addHttpPrefix(entry.value(QStringLiteral("link")).toString());
    return art;
}

QVariantMap Art::toVariantMap() const
{
    return QVariantMap{
        {QStringLiteral("id"), id},
        {QStringLiteral("locale"), locale},
        {QStringLiteral("date"), date},
        {QStringLiteral("is_draft"), is_draft},
        {QStringLiteral("ordering"), ordering},
        {QStringLiteral("type"), type},
        {QStringLiteral("title"), title},
        {QStringLiteral("description"), description},
        {QStringLiteral("link"), link},
    };
}
