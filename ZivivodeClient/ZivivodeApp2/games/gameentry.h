#pragma once

#include "zivivodeapp_export.h"

#include "app/gametypewrapper.h"

#include <QString>
#include <QVariantList>
#include <QVariantMap>

// Pieces of the games-list entry parser (GamesModel::addGame) that stand on their own.
namespace GameEntry {

// "pc" and "web" in any letter case; anything else is a PC game.
ZIVIVODEAPP_EXPORT Vantel::GameTypeWrapper::Type parseGameType(const QString &type);

// A "store_link": the text after the marker "action_open_key_auto_redeem:" (anywhere in it), with
// `autoKeyRedeem` true; otherwise the link normalised by addHttpPrefix.
ZIVIVODEAPP_EXPORT QString storeLink(const QString &text, bool *autoKeyRedeem);

// The buyable variants of "packages": one {"sku", "item_id", "price", "currency"} per enabled
// "DRM Free" variant, "price" taken under the package's default currency (empty when missing).
ZIVIVODEAPP_EXPORT QVariantList buyablePackages(const QVariantList &packages);

// Where the configuration bundles a game inside the program folder: for each path entry
// {"id", "region_code", "path"} ("default" is the empty region code), stores the game path
// <programFolder>/<path>, the temp path beside it (<parent>/update/) and whether
// <game path>/<executable> exists, unless the stored game path already equals it. A path that is
// empty, absolute, holds a ".." step or leads outside the program folder is refused with a
// warning and nothing is written. Returns the number of entries refused.
ZIVIVODEAPP_EXPORT int applyRelativeGamePaths(const QVariantList &entries, const QString &executable,
                                             const QString &programFolder);

} // namespace GameEntry
