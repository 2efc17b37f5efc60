#pragma once

#include "vanteldownloader_export.h"

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <QMetaType>
#include <QString>

#include <vector>

namespace Vantel {

// One peer of the BitTorrent statistics, as the engine reports it every tick.
struct VANTELDOWNLOADER_EXPORT PeerInfo
{
    // Connection kinds (bits of connectionType).
    static constexpr quint32 StandardBittorrent = 0x1;
    static constexpr quint32 WebSeed = 0x2;
    static constexpr quint32 HttpSeed = 0x4;
    // Where the peer was learnt from (bits of source).
    static constexpr quint32 FromTracker = 0x1;
    static constexpr quint32 FromDht = 0x2;
    static constexpr quint32 FromPex = 0x4;
    static constexpr quint32 FromLsd = 0x8;
    static constexpr quint32 FromResumeData = 0x10;
    static constexpr quint32 Incoming = 0x20;
    // State bits (flags).
    static constexpr quint32 Seed = 0x400;

    QByteArray pid;          // the 20-byte peer id
    QString client;          // the peer's client name
    QString endpoint;        // "address:port"
    qint64 downSpeed = 0;    // bytes per second
    qint64 upSpeed = 0;      // bytes per second
    quint32 connectionType = StandardBittorrent;
    quint32 source = 0;
    quint32 flags = 0;

    // The peer's log line: id, client, speeds in KiB/s, connection kind, sources and seed bit.
    QString logLine() const;
};

// Chooses which peers of the statistics ticks get a log line: a peer when it appears, when its
// client, connection kind, sources or seed state change, and otherwise once per interval.
class VANTELDOWNLOADER_EXPORT PeerStatsLog
{
public:
    explicit PeerStatsLog(qint64 intervalMs = 30000);

    // The lines to log for this tick's peers at `nowMs` (any monotonic clock).
    QStringList linesFor(const std::vector<PeerInfo> &peers, qint64 nowMs);

private:
    struct Seen
    {
        QString shape;
        qint64 loggedAtMs = 0;
    };
    qint64 m_intervalMs;
    QHash<QString, Seen> m_seen;
};

// The BitTorrent session's totals of one statistics tick.
struct VANTELDOWNLOADER_EXPORT SessionStatus
{
    qint64 payloadDownloadRate = 0; // bytes per second
    qint64 payloadUploadRate = 0;
    qint64 totalDownload = 0;       // bytes since the session started
    qint64 totalUpload = 0;
    int numPeers = 0;
};

using PeerList = std::vector<PeerInfo>;

} // namespace Vantel

Q_DECLARE_METATYPE(Vantel::PeerInfo)
Q_DECLARE_METATYPE(Vantel::SessionStatus)
Q_DECLARE_METATYPE(Vantel::PeerList)
