#pragma once

#include "vantelcore_export.h"

#include <QByteArray>
#include <QString>

namespace VantelSDK {

// The launcher's own folders (temporary, update and backup folders) are made, filled and removed
// without following a symbolic link: a link found where such a folder or one of its entries
// belongs is taken for what it is, a link, and removed as one. Safe to call from any thread.
class VANTELCORE_EXPORT OwnFolder
{
public:
    // Makes `path` a real folder. Its missing parents are made as usual; a link, a file or any
    // other entry at `path` itself is removed first. True when `path` is a real folder afterwards.
    static bool make(const QString &path, QString *error = nullptr);

    // Opens the real folder `relative` below the folder open at `rootFd`, walking it name by name
    // without following links; missing folders are made when `create` is true, and a link or a
    // file in the place of one is then replaced by a folder. Returns the folder's descriptor (the
    // caller closes it), or -1 with errno set (ELOOP/ENOTDIR when a link or file is in the way and
    // `create` is false). An empty `relative` opens the root again.
    static int openBelow(int rootFd, const QString &relative, bool create);

    // Removes `path` and everything below it without following links: a link, to a folder or a
    // file, is removed as a link. Entries that cannot be removed are skipped; true when nothing is
    // left (also when nothing was there).
    static bool removeTree(const QString &path);
    // The same for the entry `name` of the folder open at `dirFd`.
    static bool removeEntry(int dirFd, const QByteArray &name);

    // Flushes the folder's entries (names made, renamed or removed in it) to the disk.
    static bool syncFolder(int dirFd);

    // Writes `data` as the file `name` of the folder open at `dirFd` in one step (a new file beside
    // it, on the disk, renamed over it); a link at `name` is replaced, never written through. False,
    // with `error` set, when it could not be written.
    static bool writeFileAt(int dirFd, const QByteArray &name, const QByteArray &data, QString *error,
                            int mode = 0644);
};

} // namespace VantelSDK
