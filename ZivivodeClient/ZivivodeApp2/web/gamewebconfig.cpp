/*
 * Turns a loosely typed map into a typed configuration that is read-only for its receivers.
 */
#include "web/gamewebconfig.h"

namespace Vantel {

IGameWebConfigParser::~IGameWebConfigParser() = default;

QSharedPointer<const GameWebConfig> GameWebConfigParser::parse(const QVariant &webConfig) const
{
    const QVariantMap map = webConfig.toMap();
    const QString address = map.value(QStringLiteral("address")).toString();
    // A null value or a missing address gives a default-built configuration, never a null pointer,
    // and the other keys are then ignored.
    if (webConfig.isNull() || address.isEmpty())
        return QSharedPointer<const GameWebConfig>::create();
    auto config = QSharedPointer<GameWebConfig>::create();
    config->address = QUrl(address);
    config->privacyPolicy = QUrl(map.value(QStringLiteral("privacy_policy")).toString());
    config->termsOfUse = QUrl(map.value(QStringLiteral("term_of_use")).toString());
    config->canResize = map.value(QStringLiteral("can_resize")).toBool();
    config->fullscreen = map.value(QStringLiteral("fullscreen")).toBool();
    // Missing or unreadable numbers become 0, just as missing flags above become false, so a bound
    // of 0 cannot be told from an absent one.
    config->minWidth = map.value(QStringLiteral("min_width")).toULongLong();
    config->maxWidth = map.value(QStringLiteral("max_width")).toULongLong();
    config->minHeight = map.value(QStringLiteral("min_height")).toULongLong();
    config->maxHeight = map.value(QStringLiteral("max_height")).toULongLong();
    return config;
}

} // namespace Vantel
