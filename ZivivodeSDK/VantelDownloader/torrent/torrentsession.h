#pragma once

#include "vanteldownloader_export.h"
#include "torrent/peerinfo.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <libtorrent/announce_entry.hpp>
#include <libtorrent/peer_info.hpp>
#include <libtorrent/session.hpp>
#include <libtorrent/torrent_handle.hpp>
#include <libtorrent/torrent_status.hpp>

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace Vantel {

// The BitTorrent session of one Transactor, over libtorrent-rasterbar 2.0 with the POSIX disk
// back end. DHT, local discovery, UPnP and NAT-PMP run only while peer-to-peer is on; the
// loopback-only deployment switch keeps the session on 127.0.0.1 with none of them. It is made,
// called and destroyed on the Transactor's thread.
class VANTELDOWNLOADER_EXPORT TorrentSession
{
public:
    struct Options
    {
        int port = 6881;
        bool loopbackOnly = false;
        QStringList listenHosts;    // "0.0.0.0", "[::]", …; the port is added to each
        QString bootstrapNodes;     // "host:port,host:port"
        // From the deployment settings ("torrent_listen_interfaces", "torrent_dht_bootstrap_nodes",
        // "torrent_loopback_only") and the given port.
        static Options fromDeployment(int port);
    };

    // What one poll learnt of a torrent.
    struct TorrentState
    {
        lt::torrent_status status;
        qint64 peersDownloadRate = 0; // sum of the positive download rates of its peers
    };

    // What one poll learnt of the whole session.
    struct Totals
    {
        bool anyTorrent = false;
        int peers = 0;
        int seeds = 0;
        qint64 downloadTraffic = 0; // total_wanted_done of every torrent
        qint64 uploadTraffic = 0;   // total_upload of every torrent
        SessionStatus status;
        PeerList peerList;
    };

    TorrentSession(const Options &options, bool p2pEnabled);
    // Removes every torrent with its files kept, then shuts the session down and waits for it.
    ~TorrentSession();

    TorrentSession(const TorrentSession &) = delete;
    TorrentSession &operator=(const TorrentSession &) = delete;

    // Adds a torrent from bencoded data, saving under `savePath` (an absolute local folder).
    // A single-file torrent's file is named `dataFileName`; a multi-file torrent keeps its
    // names, and one with a file that would leave the save folder (or a link) is refused. On
    // failure returns false with `why` set.
    bool add(const QByteArray &data, const QString &dataFileName, const QString &savePath, bool p2pEnabled,
             lt::torrent_handle &handle, QString *why);
    // Removes the torrent and its downloaded files; removalFinished() tells when the files are gone.
    void remove(const lt::torrent_handle &handle);
    bool removalFinished(const lt::torrent_handle &handle) const;

    // Trackers off (and DHT, discovery, port mapping off, ports other than 80 filtered) or on
    // again with the trackers of the first torrent added. The session is paused meanwhile and
    // resumed afterwards only when `resumeAfter` is set.
    void setP2pEnabled(bool enabled, bool resumeAfter);
    void pause();
    void resume();
    bool isPaused() const;

    // Logs every pending alert, then reads each torrent's status and peers once.
    Totals poll();
    // The state of `handle` as the last poll saw it; null when it was not seen.
    const TorrentState *state(const lt::torrent_handle &handle) const;

    lt::session &session() { return *m_session; }
    const std::vector<lt::announce_entry> &savedTrackers() const { return m_savedTrackers; }
    // The settings the session was given (for tests and logs).
    lt::settings_pack currentSettings() const;

    // The settings a session gets for these options and switch.
    static lt::settings_pack settingsFor(const Options &options, bool p2pEnabled);

    // The file name a .torrent file at `torrentFile` gives its data: the base name with a
    // trailing ".torrent" removed; empty when nothing usable is left.
    static QString dataFileNameFor(const QString &torrentFile);

private:
    void _processAlerts();

    std::unique_ptr<lt::session> m_session;
    Options m_options;
    std::vector<lt::announce_entry> m_savedTrackers;
    std::map<lt::sha1_hash, TorrentState> m_states;
    std::set<lt::sha1_hash> m_removing;
};

} // namespace Vantel
