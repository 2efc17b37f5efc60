// A second BitTorrent peer for the tests and benchmarks, on 127.0.0.1 only (no DHT, local
// discovery or port mapping):
//
//   torrentpeer seed [--tuned] [--tcp-only] <file.torrent> <data folder> [<file.torrent> <data folder> …]
//                                                    seeds the data found in the folders
//   torrentpeer leech [--tcp-only] <file.torrent> <save folder>
//                                                    downloads with libtorrent's default settings
//                                                    (disk back end included); data already
//                                                    there is checked first
//
// --tuned seeds with libtorrent's high-performance seed settings; --tcp-only turns uTP off both
// ways (a leecher that tries uTP first falls back to TCP once its attempt times out).
//
// It prints "port <n>" once it listens, then "uploaded <bytes>" (seed, every 200 ms) or
// "progress <bytes>" (leech, at least every 200 ms), and a leech ends with "done <seconds>" (from
// its start until the torrent is complete). SIGTERM ends it.

#include <libtorrent/alert_types.hpp>
#include <libtorrent/session.hpp>
#include <libtorrent/session_params.hpp>
#include <libtorrent/settings_pack.hpp>
#include <libtorrent/torrent_handle.hpp>
#include <libtorrent/torrent_info.hpp>
#include <libtorrent/torrent_status.hpp>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

std::atomic<bool> g_stop{false};

void onSignal(int)
{
    g_stop = true;
}

} // namespace

int main(int argc, char **argv)
{
    const bool seed = argc > 1 && std::strcmp(argv[1], "seed") == 0;
    bool tuned = false;
    bool tcpOnly = false;
    int first = 2;
    for (; first < argc && std::strncmp(argv[first], "--", 2) == 0; ++first) {
        if (seed && std::strcmp(argv[first], "--tuned") == 0)
            tuned = true;
        else if (std::strcmp(argv[first], "--tcp-only") == 0)
            tcpOnly = true;
        else
            break;
    }
    if (argc < 2 || (!seed && std::strcmp(argv[1], "leech") != 0) || argc - first < 2 || (argc - first) % 2 != 0
        || (!seed && argc - first != 2)) {
        std::fprintf(stderr, "usage: %s seed [--tuned] [--tcp-only] <file.torrent> <folder>...\n"
                             "       %s leech [--tcp-only] <file.torrent> <folder>\n", argv[0], argv[0]);
        return 2;
    }
    std::signal(SIGTERM, onSignal);
    std::signal(SIGINT, onSignal);

    lt::settings_pack pack = tuned ? lt::high_performance_seed() : lt::settings_pack();
    pack.set_str(lt::settings_pack::listen_interfaces, "127.0.0.1:0");
    pack.set_bool(lt::settings_pack::enable_dht, false);
    pack.set_bool(lt::settings_pack::enable_lsd, false);
    pack.set_bool(lt::settings_pack::enable_upnp, false);
    pack.set_bool(lt::settings_pack::enable_natpmp, false);
    // Leechers all come from 127.0.0.1; a leecher keeps libtorrent's defaults beyond the above.
    if (seed)
        pack.set_bool(lt::settings_pack::allow_multiple_connections_per_ip, true);
    if (tcpOnly) {
        pack.set_bool(lt::settings_pack::enable_outgoing_utp, false);
        pack.set_bool(lt::settings_pack::enable_incoming_utp, false);
    }
    pack.set_int(lt::settings_pack::alert_mask, static_cast<int>(lt::alert_category::status | lt::alert_category::error));
    lt::session session(lt::session_params{pack});

    const auto started = std::chrono::steady_clock::now();
    std::vector<lt::torrent_handle> handles;
    for (int i = first; i + 1 < argc; i += 2) {
        lt::error_code ec;
        auto info = std::make_shared<lt::torrent_info>(std::string(argv[i]), ec);
        if (ec) {
            std::fprintf(stderr, "cannot read %s: %s\n", argv[i], ec.message().c_str());
            return 1;
        }
        lt::add_torrent_params params;
        params.ti = info;
        params.save_path = argv[i + 1];
        params.flags &= ~(lt::torrent_flags::paused | lt::torrent_flags::auto_managed);
        if (seed)
            params.flags |= lt::torrent_flags::seed_mode;
        handles.push_back(session.add_torrent(std::move(params), ec));
        if (ec) {
            std::fprintf(stderr, "cannot add the torrent: %s\n", ec.message().c_str());
            return 1;
        }
    }

    bool announcedPort = false;
    while (!g_stop) {
        std::vector<lt::alert *> alerts;
        session.pop_alerts(&alerts);
        for (const lt::alert *alert : alerts) {
            if (const auto *listening = lt::alert_cast<lt::listen_succeeded_alert>(alert)) {
                if (!announcedPort && listening->socket_type == lt::socket_type_t::tcp) {
                    std::printf("port %d\n", listening->port);
                    announcedPort = true;
                }
            } else if (const auto *failed = lt::alert_cast<lt::file_error_alert>(alert)) {
                std::fprintf(stderr, "file error: %s\n", failed->message().c_str());
            }
        }
        long long uploaded = 0;
        long long done = 0;
        bool finished = true;
        for (const lt::torrent_handle &handle : handles) {
            const lt::torrent_status status = handle.status();
            uploaded += status.total_payload_upload;
            done += status.total_wanted_done;
            finished = finished && status.is_finished;
        }
        if (seed) {
            std::printf("uploaded %lld\n", uploaded);
        } else {
            std::printf("progress %lld\n", done);
            if (finished) {
                const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
                std::printf("done %.3f\n", elapsed.count());
                std::fflush(stdout);
                break;
            }
        }
        std::fflush(stdout);
        session.wait_for_alert(std::chrono::milliseconds(200));
        std::this_thread::sleep_for(std::chrono::milliseconds(seed ? 200 : 20));
    }
    for (const lt::torrent_handle &handle : handles)
        session.remove_torrent(handle);
    return 0;
}
