#pragma once

#include "zivivodeapp_export.h"

#include <QSharedPointer>
#include <QUrl>
#include <QVariant>

// A web game's window and address, shared read-only by the parser, the game and the window host.
struct ZIVIVODEAPP_EXPORT GameWebConfig
{
    QUrl address;
    QUrl privacyPolicy;
    QUrl termsOfUse;
    bool canResize = true;
    bool fullscreen = false;
    quint64 minWidth = 640;
    quint64 maxWidth = 640;
    quint64 minHeight = 480;
    quint64 maxHeight = 480;
};

namespace Vantel {

class ZIVIVODEAPP_EXPORT IGameWebConfigParser
{
public:
    virtual ~IGameWebConfigParser();
    virtual QSharedPointer<const GameWebConfig> parse(const QVariant &webConfig) const = 0;
};

// Reads a game's "web_config": with a non-empty "address" every key of the record (a missing one
// gives an empty URL, false or 0); otherwise the default record.
class ZIVIVODEAPP_EXPORT GameWebConfigParser : public IGameWebConfigParser
{
public:
    QSharedPointer<const GameWebConfig> parse(const QVariant &webConfig) const override;
};

} // namespace Vantel
