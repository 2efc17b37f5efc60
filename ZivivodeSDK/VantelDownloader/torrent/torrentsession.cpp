/*
 * Runs one libtorrent session: builds its settings, adds and removes torrents, switches
 * peer-to-peer use on and off, and reports statistics. poll drives the bookkeeping: it drains the
 * alerts through _processAlerts, then queries the torrents, returns the sums and replaces
 * m_states, which state reads. remove starts a deletion and notes the torrent in m_removing; the
 * matching alert takes it out again, so poll has to keep running while a removal is awaited. add
 * keeps a tracker list in m_savedTrackers, from which setP2pEnabled restores the trackers it had
 * cleared.
 */
#include "torrent/torrentsession.h"

#include "config/deploymentsettings.h"
#include "torrent/torrentconfigmanager.h"

#include <QDir>
#include <QLoggingCategory>

#include <libtorrent/alert_types.hpp>
#include <libtorrent/bdecode.hpp>
#include <libtorrent/fingerprint.hpp>
#include <libtorrent/ip_filter.hpp>
#include <libtorrent/posix_disk_io.hpp>
#include <libtorrent/session_params.hpp>
#include <libtorrent/settings_pack.hpp>
#include <libtorrent/torrent_info.hpp>

namespace Vantel {

Q_LOGGING_CATEGORY(lcTorrentSession, "Transactor.TorrentSession")

namespace {

const char *const kUserAgent = "vlauncher/1.1.12.0";

// Ignores case and surrounding blanks, so " Yes " is true. Anything outside the three words is
// false, including an empty text and "on".
bool isTrue(const QString &text)
{
    const QString value = text.trimmed().toLower();
    return value == QLatin1String("true") || value == QLatin1String("1") || value == QLatin1String("yes");
}

// The key of m_states and m_removing. _processAlerts takes get_best() of the alert's hashes in the
// same way; the two must stay alike or a finished removal would not be found. An invalid handle
// yields a default-constructed hash.
lt::sha1_hash keyOf(const lt::torrent_handle &handle)
{
    return handle.is_valid() ? handle.info_hashes().get_best() : lt::sha1_hash();
}

// The settings of the session: the high-performance seed values with ours on top.
lt::settings_pack makeSettings(const TorrentSession::Options &options, bool p2pEnabled)
{
    // The preset has to come first, since each later set call overrides its value for that one
    // setting.
    lt::settings_pack pack = lt::high_performance_seed();
    pack.set_str(lt::settings_pack::user_agent, kUserAgent);
    pack.set_str(lt::settings_pack::peer_fingerprint, lt::generate_fingerprint("LT", 1, 1, 0, 0));
    pack.set_bool(lt::settings_pack::allow_multiple_connections_per_ip, true);
    pack.set_int(lt::settings_pack::min_reconnect_time, 30);
    pack.set_int(lt::settings_pack::peer_connect_timeout, 10);
    pack.set_int(lt::settings_pack::handshake_timeout, 5);
    pack.set_bool(lt::settings_pack::rate_limit_ip_overhead, false);
    pack.set_bool(lt::settings_pack::announce_to_all_trackers, true);
    pack.set_bool(lt::settings_pack::announce_to_all_tiers, true);
    pack.set_bool(lt::settings_pack::prefer_udp_trackers, false);
    pack.set_bool(lt::settings_pack::anonymous_mode, false);
    // This value is in milliseconds, while the reconnect and timeout values above are in seconds.
    pack.set_int(lt::settings_pack::tick_interval, 80);
    pack.set_int(lt::settings_pack::share_mode_target, 2);
    pack.set_int(lt::settings_pack::dht_upload_rate_limit, 20000);
    pack.set_int(lt::settings_pack::connections_slack, 20);
    pack.set_int(lt::settings_pack::torrent_connect_boost, 30);
    // The stop announces of a shutdown wait at most this long.
    pack.set_int(lt::settings_pack::stop_tracker_timeout, 1);
    // _processAlerts depends on the storage bit: without it the alert for deleted files would not
    // be posted, and the torrent's hash would stay in m_removing.
    pack.set_int(lt::settings_pack::alert_mask,
                 static_cast<int>(lt::alert_category::error | lt::alert_category::storage
                                  | lt::alert_category::tracker | lt::alert_category::status));

    QStringList interfaces;
    if (options.loopbackOnly) {
        interfaces << QStringLiteral("127.0.0.1:%1").arg(options.port);
    } else {
        for (const QString &host : options.listenHosts)
            interfaces << QStringLiteral("%1:%2").arg(host.trimmed()).arg(options.port);
    }
    pack.set_str(lt::settings_pack::listen_interfaces, interfaces.join(QLatin1Char(',')).toStdString());
    pack.set_str(lt::settings_pack::dht_bootstrap_nodes,
                 options.loopbackOnly ? std::string() : options.bootstrapNodes.toStdString());
    // Loopback mode overrides the peer-to-peer switch. setP2pEnabled repeats this condition and
    // the same four settings, so a change here belongs there too.
    const bool services = p2pEnabled && !options.loopbackOnly;
    pack.set_bool(lt::settings_pack::enable_dht, services);
    pack.set_bool(lt::settings_pack::enable_lsd, services);
    pack.set_bool(lt::settings_pack::enable_upnp, services);
    pack.set_bool(lt::settings_pack::enable_natpmp, services);
    return pack;
}

// Whether every file of a multi-file torrent stays below its save folder.
bool filesStayInside(const lt::file_storage &files, QString *why)
{
    // The first offending file ends the check and is reported through *why, which is left
    // untouched on success.
    for (const lt::file_index_t index : files.file_range()) {
        // A link is refused whatever its path, because its target could lie outside the save
        // folder.
        if (files.file_flags(index) & lt::file_storage::flag_symlink) {
            *why = QStringLiteral("the torrent holds a link");
            return false;
        }
        const QString path = QString::fromStdString(files.file_path(index));
        // Split so that whole path parts are compared: "a/../b" is refused, while "a..b" is an
        // ordinary name and passes.
        const QStringList parts = path.split(QLatin1Char('/'));
        if (path.isEmpty() || QDir::isAbsolutePath(path) || path.contains(QChar(0)) || parts.contains(QStringLiteral(".."))
            || parts.contains(QStringLiteral("."))) {
            *why = QStringLiteral("the torrent's file %1 leaves its folder").arg(path);
            return false;
        }
    }
    return true;
}

} // namespace

// Empty parts of the host list are dropped, so "a,,b" gives two hosts; blanks around a host stay
// until makeSettings trims them.
TorrentSession::Options TorrentSession::Options::fromDeployment(int port)
{
    Options options;
    options.port = port;
    options.loopbackOnly = isTrue(VantelSDK::DeploymentSettings::value(QStringLiteral("torrent_loopback_only")));
    options.listenHosts = VantelSDK::DeploymentSettings::value(QStringLiteral("torrent_listen_interfaces"))
                              .split(QLatin1Char(','), Qt::SkipEmptyParts);
    options.bootstrapNodes = VantelSDK::DeploymentSettings::value(QStringLiteral("torrent_dht_bootstrap_nodes"));
    return options;
}

// Keeps a copy of the options because setP2pEnabled has to know later whether the session is bound
// to loopback.
TorrentSession::TorrentSession(const Options &options, bool p2pEnabled)
    : m_options(options)
{
    lt::session_params params(makeSettings(options, p2pEnabled));
    // Selects libtorrent's plain file I/O in place of its default backend. It is part of the
    // construction parameters, so it must be set before the session is created.
    params.disk_io_constructor = lt::posix_disk_io_constructor;
    m_session = std::make_unique<lt::session>(std::move(params));
}

TorrentSession::~TorrentSession()
{
    // Removes the torrents without delete_files, so the downloaded data stays on disk. The catch
    // keeps a libtorrent exception from leaving the destructor, which would end the process.
    try {
        for (const lt::torrent_handle &handle : m_session->get_torrents())
            m_session->remove_torrent(handle);
        lt::settings_pack pack;
        pack.set_bool(lt::settings_pack::enable_dht, false);
        pack.set_bool(lt::settings_pack::enable_lsd, false);
        pack.set_bool(lt::settings_pack::enable_upnp, false);
        pack.set_bool(lt::settings_pack::enable_natpmp, false);
        m_session->apply_settings(std::move(pack));
    } catch (const std::exception &e) {
        qCWarning(lcTorrentSession) << "shutdown:" << e.what();
    }
    // The proxy's destructor waits for the session's threads; the stop announces are bounded by
    // stop_tracker_timeout.
    lt::session_proxy proxy = m_session->abort();
    // The session object goes first; the proxy is a local, so the wait for the threads happens
    // when it is destroyed at the closing brace.
    m_session.reset();
}

// Gives the settings a session would start with, without opening one; currentSettings reads those
// of the running session.
lt::settings_pack TorrentSession::settingsFor(const Options &options, bool p2pEnabled)
{
    return makeSettings(options, p2pEnabled);
}

// "C:\dl\game.bin.torrent" becomes "game.bin". The suffix is matched with case, so "game.TORRENT"
// keeps it. A path ending in a slash, or a file called just ".torrent", leaves no usable name and
// gives an empty string, which add refuses for a single-file torrent.
QString TorrentSession::dataFileNameFor(const QString &torrentFile)
{
    QString name = torrentFile;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.endsWith(QLatin1String(".torrent")))
        name.chop(8);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    return name;
}

// Decodes the torrent, settles its file names, then hands it to the session. The steps that can
// refuse the content come before add_torrent, so a refused torrent never reaches the session.
// Failures return false with the reason in *why, including exceptions thrown by libtorrent.
bool TorrentSession::add(const QByteArray &data, const QString &dataFileName, const QString &savePath,
                         bool p2pEnabled, lt::torrent_handle &handle, QString *why)
{
    try {
        lt::error_code ec;
        int errorPos = 0;
        // The last two arguments cap the nesting depth and the number of tokens, so oversized
        // input ends in an error. The node refers into the buffer of `data` instead of copying it.
        const lt::bdecode_node node =
            lt::bdecode({data.constData(), data.size()}, ec, &errorPos, 1000, 1000000);
        if (ec) {
            *why = QStringLiteral("not a torrent: %1").arg(QString::fromStdString(ec.message()));
            return false;
        }
        auto info = std::make_shared<lt::torrent_info>(node, ec);
        if (ec) {
            *why = QStringLiteral("not a torrent: %1").arg(QString::fromStdString(ec.message()));
            return false;
        }
        // With one file the stored name is replaced, while a torrent with more files keeps its
        // stored paths, so these have to pass filesStayInside first.
        if (info->num_files() == 1) {
            // A single data file takes the name of its .torrent file.
            if (dataFileName.isEmpty()) {
                *why = QStringLiteral("no name for the torrent's file");
                return false;
            }
            info->rename_file(lt::file_index_t{0}, dataFileName.toStdString());
        } else if (!filesStayInside(info->files(), why)) {
            return false;
        }
        lt::add_torrent_params params;
        params.ti = info;
        params.save_path = QDir::toNativeSeparators(savePath).toStdString();
        params.storage_mode = lt::storage_mode_sparse;
        // Both flags are on by default. Clearing them lets the torrent start without a resume call
        // and keeps libtorrent's queueing from pausing it.
        params.flags &= ~(lt::torrent_flags::paused | lt::torrent_flags::auto_managed);
        // Without resume data libtorrent checks the files already in the save path before its
        // first announce, so pieces on disk are kept; a recheck after adding would stop the torrent
        // at the tracker and hold its next announce back.
        handle = m_session->add_torrent(std::move(params), ec);
        if (ec) {
            *why = QString::fromStdString(ec.message());
            return false;
        }
        // The first non-empty tracker list is kept, even when peer-to-peer is off and the torrent
        // loses its own list just below. setP2pEnabled(true) hands this one list to every torrent.
        if (m_savedTrackers.empty())
            m_savedTrackers = info->trackers();
        if (!p2pEnabled)
            handle.replace_trackers({});
        return true;
    } catch (const std::exception &e) {
        *why = QString::fromUtf8(e.what());
        return false;
    }
}

// Deletion runs asynchronously in the session, so returning from here does not mean that the files
// are gone. An invalid handle is ignored.
void TorrentSession::remove(const lt::torrent_handle &handle)
{
    try {
        if (!handle.is_valid())
            return;
        // Noted before the request goes out, so that the removal already counts as pending; the
        // catch takes the note back. Dropping the state makes state() return null without waiting
        // for the next poll.
        m_removing.insert(keyOf(handle));
        m_states.erase(keyOf(handle));
        m_session->remove_torrent(handle, lt::session_handle::delete_files);
    } catch (const std::exception &e) {
        qCInfo(lcTorrentSession).noquote() << "Failed remove torrent: " << e.what();
        m_removing.erase(keyOf(handle));
    }
}

// Tests only for an entry in m_removing, so it is also true for a torrent that remove was never
// called for.
bool TorrentSession::removalFinished(const lt::torrent_handle &handle) const
{
    return m_removing.find(keyOf(handle)) == m_removing.end();
}

// Makes the whole change while the session is paused. With resumeAfter false the session stays
// paused, even if it was running before the call.
void TorrentSession::setP2pEnabled(bool enabled, bool resumeAfter)
{
    m_session->pause();
    for (const lt::torrent_handle &handle : m_session->get_torrents()) {
        try {
            handle.replace_trackers(enabled ? m_savedTrackers : std::vector<lt::announce_entry>());
        } catch (const std::exception &) {
            // a torrent that went away meanwhile
        }
    }
    const bool services = enabled && !m_options.loopbackOnly;
    lt::settings_pack pack;
    pack.set_bool(lt::settings_pack::enable_dht, services);
    pack.set_bool(lt::settings_pack::enable_upnp, services);
    pack.set_bool(lt::settings_pack::enable_natpmp, services);
    pack.set_bool(lt::settings_pack::enable_lsd, services);
    m_session->apply_settings(std::move(pack));
    // A new filter allows every port, so setting it unchanged lifts an earlier block. When
    // disabled, the two ranges leave only port 80 open: 79 and 443 are blocked.
    lt::port_filter filter;
    if (!enabled) {
        filter.add_rule(0, 79, lt::port_filter::blocked);
        filter.add_rule(81, 65535, lt::port_filter::blocked);
    }
    m_session->set_port_filter(filter);
    if (resumeAfter)
        m_session->resume();
}

void TorrentSession::pause() { m_session->pause(); }
void TorrentSession::resume() { m_session->resume(); }
// The paused state lives in the session, not in a flag here, so this also reports a pause left
// behind by setP2pEnabled.
bool TorrentSession::isPaused() const { return m_session->is_paused(); }

lt::settings_pack TorrentSession::currentSettings() const
{
    return m_session->get_settings();
}

// The session owns the alerts and frees them at the next pop_alerts, so the pointers must not be
// kept beyond this call.
void TorrentSession::_processAlerts()
{
    std::vector<lt::alert *> alerts;
    m_session->pop_alerts(&alerts);
    for (const lt::alert *alert : alerts) {
        TorrentConfigManager::logAlert(alert);
        // A failed deletion ends the wait just like a successful one; otherwise its entry would
        // stay pending for good.
        if (const auto *deleted = lt::alert_cast<lt::torrent_deleted_alert>(alert))
            m_removing.erase(deleted->info_hashes.get_best());
        else if (const auto *failed = lt::alert_cast<lt::torrent_delete_failed_alert>(alert))
            m_removing.erase(failed->info_hashes.get_best());
    }
}

TorrentSession::Totals TorrentSession::poll()
{
    _processAlerts();
    Totals totals;
    // Collected in a new map, so torrents that have left the session vanish from m_states without
    // separate cleanup.
    std::map<lt::sha1_hash, TorrentState> states;
    for (const lt::torrent_handle &handle : m_session->get_torrents()) {
        try {
            TorrentState state;
            // Both queries of the handle come before the first addition, so a torrent that throws
            // here adds nothing to the totals.
            state.status = handle.status();
            std::vector<lt::peer_info> peers;
            handle.get_peer_info(peers);
            totals.anyTorrent = true;
            totals.peers += state.status.num_peers;
            totals.seeds += state.status.num_seeds;
            // Counts the wanted bytes already present, including data found on disk, whereas
            // totalDownload below counts payload received. Likewise uploadTraffic includes
            // protocol overhead and totalUpload does not.
            totals.downloadTraffic += state.status.total_wanted_done;
            totals.uploadTraffic += state.status.total_upload;
            totals.status.payloadDownloadRate += state.status.download_payload_rate;
            totals.status.payloadUploadRate += state.status.upload_payload_rate;
            totals.status.totalDownload += state.status.total_payload_download;
            totals.status.totalUpload += state.status.total_payload_upload;
            totals.status.numPeers += state.status.num_peers;
            for (const lt::peer_info &peer : peers) {
                if (peer.down_speed > 0)
                    state.peersDownloadRate += peer.down_speed;
                PeerInfo info;
                // Built with an explicit length, so zero bytes inside the id are kept.
                info.pid = QByteArray(reinterpret_cast<const char *>(peer.pid.data()), int(peer.pid.size()));
                info.client = QString::fromStdString(peer.client);
                info.endpoint = QString::fromStdString(peer.ip.address().to_string()) + QLatin1Char(':')
                    + QString::number(peer.ip.port());
                info.downSpeed = peer.down_speed;
                info.upSpeed = peer.up_speed;
                // The three bit masks are copied unchanged, so the constants in PeerInfo have to
                // match libtorrent's bit values.
                info.connectionType = static_cast<std::uint32_t>(peer.connection_type);
                info.source = static_cast<std::uint32_t>(peer.source);
                info.flags = static_cast<std::uint32_t>(peer.flags);
                totals.peerList.push_back(std::move(info));
            }
            states.emplace(keyOf(handle), std::move(state));
        } catch (const std::exception &) {
            // a torrent that went away meanwhile is skipped
        }
    }
    // Frees the old entries, so a pointer obtained from state() must not be used after the next
    // poll.
    m_states = std::move(states);
    return totals;
}

// Returns what the last poll saw: null for a torrent added since then, and null again once remove
// has dropped it.
const TorrentSession::TorrentState *TorrentSession::state(const lt::torrent_handle &handle) const
{
    const auto it = m_states.find(keyOf(handle));
    return it == m_states.end() ? nullptr : &it->second;
}

} // namespace Vantel
