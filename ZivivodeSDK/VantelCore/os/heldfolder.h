#pragma once

#include "vantelcore_export.h"

#include <QString>

namespace VantelSDK {

// A folder this process holds open, reached by a path that resolves through its descriptor:
// "/proc/<pid>/fd/<fd>/…" leads into that very folder whatever is renamed or linked in place of its
// name afterwards, for this process and for the programs it starts (the process id, not "self").
// Such paths are for writing only: messages name the folder as the player knows it. shown() maps
// them back, and the log does so for every line. Any thread.
class VANTELCORE_EXPORT HeldFolder
{
public:
    HeldFolder() = default;
    ~HeldFolder();
    HeldFolder(const HeldFolder &) = delete;
    HeldFolder &operator=(const HeldFolder &) = delete;

    // Holds the folder named `name` and open at `folderFd` (which the caller keeps open until
    // release()); a folder held before is released first.
    void hold(int folderFd, const QString &name);
    void release();
    bool isHeld() const { return !m_prefix.isEmpty(); }

    // `path` below the held folder's name as a path through its descriptor; any other path, or
    // every path when nothing is held, unchanged.
    QString below(const QString &path) const;

    // `text` with every path through a held folder's descriptor named by that folder's name.
    static QString shown(const QString &text);
    // The canonical form of `path`: one through a descriptor of this process keeps its
    // "/proc/<pid>/fd/<fd>" head (resolving it would name whatever holds the folder's name now),
    // and must pass through no link below it; empty when it does or does not exist.
    static QString canonical(const QString &path);

    // The path "/proc/<pid>/fd/<fd>" of the descriptor `fd` of this process.
    static QString pathOf(int fd);
    // Opens the folder `relative` below the folder `root` (opened as it is: a held folder's path
    // opens the folder held), name by name without following a link; missing folders are made when
    // `create`. The descriptor (close-on-exec; the caller closes it), or -1 with errno set: ELOOP
    // when a link stands in the way, ENOTDIR when something else does. An empty `relative` opens
    // `root` itself.
    static int openBelow(const QString &root, const QString &relative, bool create = false);
    // Opens the folder `path`: one through a descriptor of this process ("/proc/<pid>/fd/<fd>/…")
    // as openBelow() opens what lies below that head, any other path as open(2) does (made with
    // its parents when missing and `create`).
    static int openFolder(const QString &path, bool create = false);
    // `path` cut after its head through a descriptor of this process: the head and the rest
    // (without its leading "/"); false for a path without such a head.
    static bool splitHead(const QString &path, QString *head, QString *rest);

private:
    QString m_prefix; // "/proc/<pid>/fd/<fd>"
    QString m_name;
};

} // namespace VantelSDK
