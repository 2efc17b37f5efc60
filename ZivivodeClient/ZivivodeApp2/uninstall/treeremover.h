#pragma once

#include "zivivodeapp_export.h"

#include <QString>
#include <QStringList>

// Deletion of folders as the uninstaller does it: never through a symbolic link (a link, to a
// folder or a file, is removed as a link) and never of a folder that holds the user's or the
// system's files. Safe to call from any thread.
namespace TreeRemover {

// Why a folder may not be deleted: empty when it may. Refused are an empty or relative path, the
// root, a mount point, the home folder, the XDG user and base folders, the program folder, and any
// ancestor of these. Symbolic links on the way to the folder are resolved for the comparison; the
// folder itself is taken as it is.
ZIVIVODEAPP_EXPORT QString refusalReason(const QString &path);

// As refusalReason for what a folder holds when the folder itself is a mount point: the mount
// point is allowed, whatever holds another mount point or a protected folder is not.
ZIVIVODEAPP_EXPORT QString contentsRefusalReason(const QString &path);

// Whether the folder itself (links of its parents resolved, the last name taken as it is) is a
// mount point.
ZIVIVODEAPP_EXPORT bool isMountPoint(const QString &path);

// A mount point inside the folder (links of its parents resolved, the last name taken as it is; a
// folder that is itself a link holds none), the first by name; empty when it holds none.
ZIVIVODEAPP_EXPORT QString mountPointInside(const QString &path);

// Removes the folder (or file, or link) and everything below it without following links; entries
// that cannot be removed are skipped. True when nothing is left.
ZIVIVODEAPP_EXPORT bool removeTree(const QString &path);

// The folders refusalReason protects (canonical paths), for the messages of tests and logs.
ZIVIVODEAPP_EXPORT QStringList protectedFolders();

} // namespace TreeRemover
