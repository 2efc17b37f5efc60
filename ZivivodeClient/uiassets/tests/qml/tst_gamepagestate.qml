import QtQuick 2.10
import QtTest 1.2
import "qrc:/qml/MainWindow/GamePageState.js" as State
import "qrc:/qml/MainWindow/UserName.js" as UserName
import "qrc:/qml/GameInstallWindow/InstallPath.js" as InstallPath

TestCase {
    name: "GamePageState"

    function cleanup() {
        compare(qmlWarningLog.take(), [])
    }

    function facts(changes) {
        var f = { isWebGame: false, isPlayInSteam: false, owned: true, installed: false, maintenance: false,
                  serverAnswerFile: false, actionInProgress: false, hasUpdates: false, autoupdate: false,
                  notEnoughSpaceCanceled: false, canSkipUpdate: false, dontCheckUpdates: false, initial: false,
                  repairNeed: State.repairNotNeeded }
        for (var key in changes)
            f[key] = changes[key]
        return f
    }

    function test_derive_data() {
        return [
            { tag: "1 web game", f: { isWebGame: true, owned: false }, state: "play", action: "" },
            { tag: "1 web game with an action", f: { isWebGame: true, actionInProgress: true }, state: "play", action: "" },
            { tag: "2 steam installed", f: { isPlayInSteam: true, installed: true }, state: "play", action: "" },
            { tag: "2 steam maintenance", f: { isPlayInSteam: true, installed: true, maintenance: true }, state: "maintenance", action: "" },
            { tag: "2 steam not installed", f: { isPlayInSteam: true }, state: "play_in_steam", action: "" },
            { tag: "2 steam not owned", f: { isPlayInSteam: true, owned: false, installed: true }, state: "play_in_steam", action: "" },
            { tag: "3 not owned", f: { owned: false, installed: true, actionInProgress: true }, state: "buy_game", action: "" },
            { tag: "4 answer file", f: { serverAnswerFile: true, installed: true }, state: "", action: "startLoad" },
            { tag: "5 action in progress", f: { actionInProgress: true, installed: true }, state: "installation", action: "" },
            { tag: "6 update, auto", f: { installed: true, hasUpdates: true, autoupdate: true }, state: "", action: "updateGame" },
            { tag: "6 update after cancel", f: { installed: true, hasUpdates: true, autoupdate: true, notEnoughSpaceCanceled: true },
              state: "update", action: "" },
            { tag: "6 skippable update", f: { installed: true, hasUpdates: true, canSkipUpdate: true }, state: "play", action: "" },
            { tag: "6 skippable, maintenance", f: { installed: true, hasUpdates: true, canSkipUpdate: true, maintenance: true },
              state: "maintenance", action: "" },
            { tag: "6 required update", f: { installed: true, hasUpdates: true }, state: "update", action: "" },
            { tag: "7 installed", f: { installed: true }, state: "play", action: "checkUpdates" },
            { tag: "7 installed, no check", f: { installed: true, dontCheckUpdates: true }, state: "play", action: "" },
            { tag: "7 maintenance", f: { installed: true, maintenance: true }, state: "maintenance", action: "checkUpdates" },
            { tag: "8 not installed", f: {}, state: "preinstall", action: "" },
            // The first value: rules 2, 3, 7 and 8 only, no action.
            { tag: "first: installed", f: { initial: true, installed: true, hasUpdates: true, autoupdate: true },
              state: "play", action: "" },
            { tag: "first: answer file", f: { initial: true, serverAnswerFile: true }, state: "preinstall", action: "" },
            { tag: "first: action", f: { initial: true, actionInProgress: true }, state: "preinstall", action: "" },
            { tag: "first: steam", f: { initial: true, isPlayInSteam: true }, state: "play_in_steam", action: "" },
            { tag: "first: not owned", f: { initial: true, owned: false }, state: "buy_game", action: "" },
            // An update refused once waits for the player, who is offered the repair: as the main
            // button when the update may not be skipped, beside PLAY when it may.
            { tag: "6 refused update, auto", f: { installed: true, hasUpdates: true, autoupdate: true, repairNeed: 1 },
              state: "repair", action: "" },
            { tag: "6 refused skippable update, auto",
              f: { installed: true, hasUpdates: true, autoupdate: true, canSkipUpdate: true, repairNeed: 1 },
              state: "play", action: "" },
            { tag: "7 refused update, none left", f: { installed: true, repairNeed: 1 }, state: "play", action: "checkUpdates" },
            // Files that could not be put back: the repair, never play, an update or a check.
            { tag: "repair required", f: { installed: true, repairNeed: 2 }, state: "repair", action: "" },
            { tag: "repair required, with an update", f: { installed: true, hasUpdates: true, autoupdate: true, repairNeed: 2 },
              state: "repair", action: "" },
            { tag: "repair required, maintenance", f: { installed: true, maintenance: true, repairNeed: 2 },
              state: "repair", action: "" },
            { tag: "repair required, steam", f: { isPlayInSteam: true, installed: true, repairNeed: 2 },
              state: "repair", action: "" },
            { tag: "repair required, loading", f: { installed: true, actionInProgress: true, repairNeed: 2 },
              state: "installation", action: "" },
            { tag: "repair required, not installed", f: { repairNeed: 2 }, state: "preinstall", action: "" },
            { tag: "first: repair required", f: { initial: true, installed: true, repairNeed: 2 }, state: "repair", action: "" }
        ]
    }

    function test_derive(data) {
        var result = State.derive(facts(data.f))
        compare(result.state, data.state)
        compare(result.action, data.action)
    }

    // The not-enough-space Cancel mark holds back one automatic update: the window clears the
    // mark whenever rule 6 applies, so the derivation after that updates again.
    function test_cancelMarkHoldsBackOneUpdate() {
        var mark = true
        var f = facts({ installed: true, hasUpdates: true, autoupdate: true })
        for (var round = 0; round < 2; ++round) {
            f.notEnoughSpaceCanceled = mark
            var result = State.derive(f)
            if (result.clearCancelMark)
                mark = false
            compare(result.action, round === 0 ? "" : "updateGame")
        }
        verify(!State.derive(facts({ installed: true })).clearCancelMark)
    }

    function test_fileList_data() {
        return [
            { tag: "none", files: [], text: "" },
            { tag: "a few", files: ["bin/a", "data/b"], text: "bin/a\ndata/b" },
            { tag: "as many as shown", files: ["1", "2", "3"], text: "1\n2\n3" },
            { tag: "more", files: ["1", "2", "3", "4", "5"], text: "1\n2\n3\nand 2 more" }
        ]
    }

    function test_fileList(data) {
        compare(State.fileList(data.files, 3, "and %1 more"), data.text)
    }

    // A failed load's notice, and the error a repair-cause notice names: an unreached server is
    // told as such, also when the load left the game needing its repair.
    function test_failureNotice_data() {
        var stopped = 2 // ZivivodeManager.StoppedBeforeItEnded
        return [
            { tag: "repair unreached, files written", f: { repairCause: stopped, checkInternet: true, repair: true, installed: true },
              notice: "repairCause", error: "repairUnreached" },
            { tag: "whole-game update unreached, files written", f: { repairCause: stopped, checkInternet: true, installed: true, update: true },
              notice: "repairCause", error: "updateUnreachedAgain" },
            { tag: "repair failed, files written", f: { repairCause: stopped, repair: true, installed: true },
              notice: "repairCause", error: "" },
            { tag: "repair unreached, nothing written", f: { checkInternet: true, repair: true, installed: true },
              notice: "repairUnreached", error: "repairUnreached" },
            { tag: "update unreached, playable", f: { checkInternet: true, installed: true, update: true, state: "play" },
              notice: "updateUnreachedPlayable", error: "updateUnreachedAgain" },
            { tag: "install unreached", f: { checkInternet: true }, notice: "installUnreached", error: "installUnreached" },
            { tag: "install refused", f: { refused: true }, notice: "installRefused", error: "" }
        ]
    }

    function test_failureNotice(data) {
        compare(State.failureNotice(data.f), data.notice)
        compare(State.causeErrorNotice(data.f), data.error)
    }

    function test_stop_data() {
        return [
            { tag: "skippable update", isInstall: false, canSkip: true, state: "play" },
            { tag: "required update", isInstall: false, canSkip: false, state: "update" },
            { tag: "install or repair", isInstall: true, canSkip: true, state: "" }
        ]
    }

    function test_stop(data) {
        compare(State.stateAfterStop(data.isInstall, data.canSkip), data.state)
    }

    function test_phases() {
        verify(State.isStoppablePhase("Downloading Files"))
        verify(State.isStoppablePhase("Unpacking"))
        verify(!State.isStoppablePhase("Applying patch"))
        verify(State.isPausablePhase("Downloading Game Data"))
        verify(!State.isPausablePhase("Unpacking"))
    }

    function test_megabytes_data() {
        return [
            { tag: "10 MiB", bytes: 10485760, text: "10" },
            { tag: "5 MiB", bytes: 5242880, text: "5.00" },
            { tag: "just under 10", bytes: 10485759, text: "10.00" },
            { tag: "1023 bytes", bytes: 1023, text: "0.00" },
            { tag: "1.5 GiB", bytes: 1610612736, text: "1536" },
            { tag: "negative", bytes: -5, text: "0.00" }
        ]
    }

    function test_megabytes(data) {
        compare(State.megabytesText(data.bytes), data.text)
    }

    function test_speed_data() {
        return [
            { tag: "999 kbit/s", bytes: 124875, value: "999", unit: "kbit/s" },
            { tag: "1000 kbit/s", bytes: 125000, value: "1.00", unit: "Mbit/s" },
            { tag: "12345 kbit/s", bytes: 1543125, value: "12", unit: "Mbit/s" },
            { tag: "rounded down", bytes: 124999, value: "999", unit: "kbit/s" },
            { tag: "idle", bytes: 0, value: "0", unit: "kbit/s" }
        ]
    }

    function test_speed(data) {
        var s = State.speed(data.bytes)
        compare(s.value, data.value)
        compare(s.unit, data.unit)
    }

    // Figures written as the interface language writes numbers (the locale of its table entry).
    function test_figuresInTheLanguage_data() {
        return [
            { tag: "de, two decimals", locale: "de_DE", bytes: 5242880, mb: "5,00", rate: 125000, speed: "1,00" },
            { tag: "de, grouped", locale: "de_DE", bytes: 1610612736, mb: "1.536", rate: 1543125, speed: "12" },
            { tag: "fr", locale: "fr_FR", bytes: 1610612736, mb: "1\u202f536", rate: 124875, speed: "999" },
            { tag: "ar, Arabic digits", locale: "ar_AE", bytes: 5242880, mb: "\u0665\u066b\u0660\u0660", rate: 125000,
              speed: "\u0661\u066b\u0660\u0660" },
            { tag: "en", locale: "en_EN", bytes: 1610612736, mb: "1,536", rate: 125000, speed: "1.00" }
        ]
    }

    function test_figuresInTheLanguage(data) {
        var locale = Qt.locale(data.locale)
        compare(State.megabytesText(data.bytes, locale), data.mb)
        compare(State.speed(data.rate, locale).value, data.speed)
    }

    function test_progressTextInTheLanguage() {
        var p = { phase: "Downloading Game Data", state: "installation", value: 40, patchesDone: 2, patchesTotal: 5,
                  uninstallProgress: 70, loadedSize: 5242880, totalSize: 10485760, speed: 125000, peers: 3, seeds: 1,
                  hidePeerSeedInfo: false, dots: "", tr: templates, locale: Qt.locale("de_DE") }
        compare(State.progressText(p), "Downloading: 5,00 of 10 MB at 1,00 Mbit/s, peers: 3, seeds: 1")
        p.locale = Qt.locale("ar_AE")
        p.phase = "Applying patch"
        compare(State.progressText(p), "Applying patches, \u0662 of \u0665: \u0664\u0660%")
    }

    readonly property var templates: ({
        checking: "Checking for updates...",
        patch: "Applying patch: %1%",
        patches: "Applying patches, %1 of %2: %3%",
        uninstalling: "Uninstalling: %1%",
        extracting: "Extracting: %1% %2 Mb remaining",
        verifying: "Verifying files: %1%",
        installing: "Installing additional software",
        waiting: "Waiting for your permission to install additional software",
        repairing: "Repairing data: %1 MB remaining",
        downloadingPeers: "Downloading: %1 of %2 MB at %3 %4, peers: %5, seeds: %6",
        downloading: "Downloading: %1 of %2 MB, at %3 %4",
        downloadingPeersNoSpeed: "Downloading: %1 of %2 MB, peers: %3, seeds: %4",
        downloadingNoSpeed: "Downloading: %1 of %2 MB",
        stalled: "No data has arrived for a while. Trying again"
    })

    function test_progressText_data() {
        return [
            { tag: "1 checking", p: { phase: "checking_updates" }, text: "Checking for updates..." + ".." },
            { tag: "1 checking, before the hub names the phase", p: { state: "checking_updates", phase: "" },
              text: "Checking for updates..." + ".." },
            { tag: "2 one patch", p: { phase: "Applying patch", patchesTotal: 1 }, text: "Applying patch: 40%.." },
            { tag: "3 patches", p: { phase: "Applying patch", patchesDone: 2, patchesTotal: 5 },
              text: "Applying patches, 2 of 5: 40%.." },
            { tag: "4 uninstalling", p: { state: "deinstallation", phase: "Unpacking" }, text: "Uninstalling: 70%" },
            { tag: "5 extracting", p: { phase: "Unpacking" }, text: "Extracting: 40% 5.00 Mb remaining" },
            { tag: "6 verifying", p: { phase: "Verify patch" }, text: "Verifying files: 40%.." },
            { tag: "6 installing redistributables", p: { phase: "Installing redist" },
              text: "Installing additional software.." },
            { tag: "waiting for the player after unpacking", p: { phase: "Unpacking", waiting: true },
              text: "Waiting for your permission to install additional software.." },
            { tag: "waiting for the player after a patch", p: { phase: "Applying patch", patchesTotal: 1, waiting: true },
              text: "Waiting for your permission to install additional software.." },
            { tag: "7 empty phase", p: { phase: "" }, text: ".." },
            { tag: "7 update before its phase is named", p: { phase: "", state: "installation", updating: true },
              text: "Checking for updates..." + ".." },
            { tag: "8 repairing", p: { state: "repairing", phase: "Downloading Files" }, text: "Repairing data: 5.00 MB remaining" },
            { tag: "8 install with peers", p: { state: "installation", phase: "Downloading Game Data" },
              text: "Downloading: 5.00 of 10 MB at 1.00 Mbit/s, peers: 3, seeds: 1" },
            { tag: "8 install, peers hidden", p: { state: "installation", phase: "Downloading Game Data", hidePeerSeedInfo: true },
              text: "Downloading: 5.00 of 10 MB, at 1.00 Mbit/s" },
            { tag: "8 update", p: { state: "update", phase: "Downloading Game Data" },
              text: "Downloading: 5.00 of 10 MB, at 1.00 Mbit/s" },
            { tag: "9 translated units, Mbit/s", p: { state: "update", phase: "Downloading Game Data" },
              units: { kbit: "кбит/с", mbit: "Мбит/с" }, text: "Downloading: 5.00 of 10 MB, at 1.00 Мбит/с" },
            { tag: "9 translated units, kbit/s", p: { state: "update", phase: "Downloading Game Data", speed: 1000 },
              units: { kbit: "кбит/с", mbit: "Мбит/с" }, text: "Downloading: 5.00 of 10 MB, at 8 кбит/с" },
            // No speed is named before the download has measured one.
            { tag: "10 no speed yet", p: { state: "installation", phase: "Downloading Files", speed: 0 },
              text: "Downloading: 5.00 of 10 MB" },
            { tag: "10 no speed yet, peers", p: { state: "installation", phase: "Downloading Game Data", speed: 0 },
              text: "Downloading: 5.00 of 10 MB, peers: 3, seeds: 1" },
            { tag: "10 no speed yet, update", p: { state: "update", phase: "Downloading Game Data", speed: 0 },
              text: "Downloading: 5.00 of 10 MB" },
            // A download without data says so, on every road; other stages keep their own line.
            { tag: "stalled install", p: { state: "installation", phase: "Downloading Files", stalled: true },
              text: "No data has arrived for a while. Trying again.." },
            { tag: "stalled torrent", p: { state: "installation", phase: "Downloading Game Data", stalled: true },
              text: "No data has arrived for a while. Trying again.." },
            { tag: "stalled repair", p: { state: "repairing", phase: "Downloading Files", stalled: true },
              text: "No data has arrived for a while. Trying again.." },
            { tag: "stalled, but unpacking", p: { phase: "Unpacking", stalled: true },
              text: "Extracting: 40% 5.00 Mb remaining" }
        ]
    }

    function test_progressText(data) {
        var p = { phase: "", state: "installation", value: 40, patchesDone: 0, patchesTotal: 0, uninstallProgress: 70,
                  loadedSize: 5242880, totalSize: 10485760, speed: 125000, peers: 3, seeds: 1,
                  hidePeerSeedInfo: false, dots: "..", tr: templates }
        for (var key in data.p)
            p[key] = data.p[key]
        if (data.units) {
            var tr = {}
            for (var name in templates)
                tr[name] = templates[name]
            tr.kbit = data.units.kbit
            tr.mbit = data.units.mbit
            p.tr = tr
        }
        compare(State.progressText(p), data.text)
    }

    function test_dots() {
        var dots = ""
        var seen = []
        for (var i = 0; i < 7; ++i) {
            dots = State.nextDots(dots)
            seen.push(dots.length)
        }
        compare(seen, [1, 2, 3, 4, 5, 0, 1])
    }

    function test_tabTitle_data() {
        return [
            { tag: "15 characters", name: "abcdefghijklmno", text: "abcdefghijklmno" },
            { tag: "16 characters", name: "abcdefghijklmnop", text: "abcdefghijkl..." },
            { tag: "markup kept", name: "<b>x</b>", text: "<b>x</b>" }
        ]
    }

    function test_tabTitle(data) {
        compare(State.tabTitle(data.name), data.text)
    }

    function test_urlQueryItem_data() {
        return [
            { tag: "found", url: "zivivode://x?game=7&news=3", item: "news", value: "3" },
            { tag: "first", url: "zivivode://x?game=7&news=3", item: "game", value: "7" },
            { tag: "missing", url: "zivivode://x?game=7", item: "news", value: "" },
            { tag: "no query", url: "zivivode://x", item: "game", value: "" },
            { tag: "no value", url: "zivivode://x?game", item: "game", value: "" }
        ]
    }

    function test_urlQueryItem(data) {
        compare(State.urlQueryItem(data.url, data.item), data.value)
    }

    function test_mask_data() {
        return [
            { tag: "two letters", name: "ab@example.com", hide: true, text: "a*@example.com" },
            { tag: "longer", name: "player.one@mail.example", hide: true, text: "p*********@mail.example" },
            { tag: "not hidden", name: "ab@example.com", hide: false, text: "ab@example.com" },
            { tag: "no at sign", name: "player", hide: true, text: "player" },
            { tag: "no full stop after the at", name: "a@b", hide: true, text: "a@b" },
            { tag: "space in the name", name: "a b@c d", hide: true, text: "a b@c d" }
        ]
    }

    function test_mask(data) {
        var user = { login: data.name }
        compare(UserName.displayName(user, { menu: "Menu" }, data.hide), data.text)
    }

    function test_hideOption() {
        verify(UserName.hideEmail(true, true, false))
        verify(!UserName.hideEmail(true, false, true))
        verify(UserName.hideEmail(false, false, true))
    }

    function test_shownName_data() {
        return [
            { tag: "mail.ru", u: { mailRuAutoLogin: true, mailRuUID: "42", login: "x" }, text: "Mail.ru ID #42" },
            { tag: "playfab name", u: { playfabLogin: true, userName: "Ann", playfabId: "9" }, text: "Ann" },
            { tag: "playfab id", u: { playfabLogin: true, playfabId: "9" }, text: "User ID #9" },
            { tag: "steam name", u: { steamAutoLogin: true, userName: "Bob", login: "bob@x.org" }, text: "Bob" },
            { tag: "steam login", u: { steamAutoLogin: true, login: "bob" }, text: "bob" },
            { tag: "login first", u: { login: "carl", userName: "Carl" }, text: "carl" },
            { tag: "user name", u: { userName: "Carl" }, text: "Carl" },
            { tag: "nothing", u: {}, text: "Menu" }
        ]
    }

    function test_shownName(data) {
        compare(UserName.shownName(data.u, { mailRu: "Mail.ru ID #", userId: "User ID #", menu: "Menu" }), data.text)
    }

    // The folder dialog's address becomes an absolute local path; the game folder is joined with
    // one "/".
    function test_localPath_data() {
        return [
            { tag: "plain", url: "file:///home/demo/Games", path: "/home/demo/Games" },
            { tag: "spaces", url: "file:///home/demo/My%20Games", path: "/home/demo/My Games" },
            { tag: "non-ASCII", url: "file:///home/demo/Spi%C3%A8le", path: "/home/demo/Spi\u00e8le" },
            { tag: "localhost", url: "file://localhost/mnt/data", path: "/mnt/data" },
            { tag: "root", url: "file:///", path: "/" },
            { tag: "not a file address", url: "https://127.0.0.1/x", path: "" },
            { tag: "bad escape", url: "file:///home/%E0%A4%A", path: "" }
        ]
    }

    function test_localPath(data) {
        compare(InstallPath.localPath(data.url), data.path)
    }

    function test_join_data() {
        return [
            { tag: "folder", folder: "/home/demo/Games", name: "Tide Runner", path: "/home/demo/Games/Tide Runner" },
            { tag: "trailing slash", folder: "/mnt/data/", name: "Tide Runner", path: "/mnt/data/Tide Runner" },
            { tag: "root", folder: "/", name: "Tide Runner", path: "/Tide Runner" },
            { tag: "drive and relative path", folder: "/home/demo", name: "Games/Zivivode/Tide Runner",
              path: "/home/demo/Games/Zivivode/Tide Runner" },
            { tag: "drive and absolute path", folder: "/", name: "/srv/games", path: "/srv/games" }
        ]
    }

    function test_join(data) {
        compare(InstallPath.join(data.folder, data.name), data.path)
    }

    function test_folderUrlRoundTrip() {
        var path = "/home/demo/My Games #1?"
        compare(InstallPath.localPath(InstallPath.folderUrl(path)), path)
    }
}
