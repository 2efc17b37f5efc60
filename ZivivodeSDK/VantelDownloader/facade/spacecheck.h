#pragma once

#include "vanteldownloader_export.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace Vantel {

// Whether the disks a start writes to can take it: the game's unpacked size on the disk of the game
// folder (less what the game's files there hold already, when the start writes over them), and what
// is still to be downloaded on the disk of the temporary folder (the bytes of its downloads already
// there, whole or in part, are not asked for again, but for the finished files that a repair
// downloads again). Each disk is the one that holds the nearest existing folder of the path; two
// folders on one disk add up.
class VANTELDOWNLOADER_EXPORT SpaceCheck
{
public:
    struct Disk
    {
        QString mountPoint;
        qint64 available = -1;
    };
    using Probe = std::function<Disk(const QString &path)>;

    // A disk that lacks space: a folder on it and what the start needs there. No path: enough.
    struct Shortfall
    {
        QString path;
        qint64 game = 0;
        qint64 download = 0;
    };

    // `gameSize` and `downloadSize` as the answer declares them (negative: not known, nothing asked);
    // `gameBytesThere`: what the files the start writes over hold in the game folder already;
    // `repair`: the start is a repair, which downloads every finished file again.
    static Shortfall of(const QByteArray &actionsXml, const QString &gamePath, const QString &tempPath,
                        qint64 gameSize, qint64 downloadSize, qint64 gameBytesThere = 0, bool repair = false);

    // The bytes the answer's downloads have on disk already: each target (or its partial file),
    // at most the size the step declares. For a repair only the partial files of HTTP downloads
    // count: a finished target stays beside its new download until that replaces it.
    static qint64 downloadedBytes(const QByteArray &actionsXml, bool repair = false);
    // The bytes the answer's downloads write on the disk of `path`, as their steps declare them: what
    // a download there needs when it starts afresh.
    static qint64 downloadsOn(const QByteArray &actionsXml, const QString &path);

    // The disk of `path` and its free space (statvfs of the nearest existing folder).
    static Disk diskOf(const QString &path);
    // Replaces diskOf() for the checks (an empty probe restores it).
    static void setProbe(Probe probe);
};

} // namespace Vantel
