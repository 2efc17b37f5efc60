#!/usr/bin/python3
"""The reference leecher of the BitTorrent benchmark: a plain libtorrent session (python3-libtorrent)
with the base settings the launcher's engine starts from, libtorrent's high-performance seed
values, except that it listens on 127.0.0.1 only and keeps DHT, local discovery, UPnP and NAT-PMP
off.

    reference-leech.py <file.torrent> <save folder>

Prints "progress <bytes>" as the download goes on and "done <seconds>" (from its start until the
torrent is complete) at the end; data already in the folder is checked first, as libtorrent does.
"""

import sys
import time

import libtorrent as lt


def main():
    if len(sys.argv) != 3:
        print("usage: reference-leech.py <file.torrent> <save folder>", file=sys.stderr)
        return 2
    started = time.monotonic()
    pack = lt.default_settings()
    pack.update(lt.high_performance_seed())
    pack.update({
        "listen_interfaces": "127.0.0.1:0",
        "enable_dht": False,
        "enable_lsd": False,
        "enable_upnp": False,
        "enable_natpmp": False,
        "alert_mask": int(lt.alert_category.status | lt.alert_category.error),
    })
    session = lt.session(pack)
    try:
        info = lt.torrent_info(sys.argv[1])
    except RuntimeError as error:
        print(f"cannot read {sys.argv[1]}: {error}", file=sys.stderr)
        return 1
    params = lt.add_torrent_params()
    params.ti = info
    params.save_path = sys.argv[2]
    params.flags &= ~(lt.torrent_flags.paused | lt.torrent_flags.auto_managed)
    handle = session.add_torrent(params)

    while True:
        for alert in session.pop_alerts():
            if isinstance(alert, lt.file_error_alert):
                print(f"file error: {alert.message()}", file=sys.stderr)
                return 1
        status = handle.status()
        print(f"progress {status.total_wanted_done}", flush=True)
        if status.is_finished:
            print(f"done {time.monotonic() - started:.3f}", flush=True)
            break
        session.wait_for_alert(20)
        time.sleep(0.02)
    session.remove_torrent(handle)
    return 0


if __name__ == "__main__":
    sys.exit(main())
