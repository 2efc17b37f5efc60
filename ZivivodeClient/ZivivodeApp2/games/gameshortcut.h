#pragma once

#include "zivivodeapp_export.h"
#include "utils/urlschemeregistrar.h"

#include <QString>

// The menu entry that opens the launcher on a game's page: a desktop entry
// $XDG_DATA_HOME/applications/<product>/<name>.desktop whose command starts the launcher program
// with "--scheme" and its deep link (as its URL handler does, so that no desktop's URL opener is
// needed), with the game's icon as a PNG picture.
namespace GameShortcut {

// The entry's folder for a product name: empty when the name, cleaned as a folder name, is empty.
ZIVIVODEAPP_EXPORT QString shortcutFolder(const QString &productName);
// The entry's file name: the game's validated name made safe as a file name, or the publisher
// project id when nothing is left of it.
ZIVIVODEAPP_EXPORT QString shortcutFileName(const QString &validateName, qint64 publisherProjectId);
// The entry's text: Type=Application, Name and Comment (both the game's name, or the publisher
// project id when it has none), Icon and an Exec line "<program> --scheme <deep link>" quoted and
// escaped by the Desktop Entry rules.
ZIVIVODEAPP_EXPORT QString desktopEntry(const QString &name, const QString &deepLink, const QString &iconPath,
                                         qint64 publisherProjectId,
                                         const QString &program = ZivivodeUtils::launcherProgram());
// "v<launcher project id>:--link--game_window--<game id>", followed by "--<region code>" for a
// region code that a link can carry (DeepLinkManager::isValidRegionCode).
ZIVIVODEAPP_EXPORT QString deepLink(const QString &launcherProjectId, qint64 gameId, const QString &regionCode);
// Whether the entry's command opens `deepLink` (also in the "xdg-open <deep link>" form of earlier
// launchers).
ZIVIVODEAPP_EXPORT bool opensLink(const QString &entryText, const QString &deepLink);
// The entry's text with its command starting `program` on `deepLink` instead; the rest is kept.
ZIVIVODEAPP_EXPORT QString withLink(const QString &entryText, const QString &deepLink,
                                     const QString &program = ZivivodeUtils::launcherProgram());
// Rewrites the command of each entry in `folder` that opens a "<scheme>:--link--" deep link
// otherwise than by starting `program` (written by an earlier launcher, or one elsewhere), keeping
// the rest of the entry; the number of entries rewritten.
ZIVIVODEAPP_EXPORT int updateEntries(const QString &folder, const QString &scheme, const QString &program);

// Prepared icons beside the program: img/GamesIcons/<publisher project id>.png and defaultIcon.png.
ZIVIVODEAPP_EXPORT QString preparedIconPath(const QString &programFolder, qint64 publisherProjectId);
ZIVIVODEAPP_EXPORT QString defaultIconPath(const QString &programFolder);
// A downloaded picture and the PNG icon made of it, under the per-user data folder.
ZIVIVODEAPP_EXPORT QString cachedPicturePath(qint64 publisherProjectId, const QString &pictureUrl);
ZIVIVODEAPP_EXPORT QString convertedIconPath(qint64 publisherProjectId);
// The picture's suffix: that of the URL path's file name when it is 1 to 5 letters or digits,
// else "png".
ZIVIVODEAPP_EXPORT QString pictureSuffix(const QString &pictureUrl);

// Removes the entry `fileName` of `folder` (a shortcutFolder), then the folder itself when nothing
// else is left in it; true when the folder is gone.
ZIVIVODEAPP_EXPORT bool removeEntry(const QString &folder, const QString &fileName);

// Writes the entry atomically, creating its folder; false on failure.
ZIVIVODEAPP_EXPORT bool writeFile(const QString &path, const QString &text);

} // namespace GameShortcut
