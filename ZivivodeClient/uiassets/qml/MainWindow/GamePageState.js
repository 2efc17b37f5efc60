.pragma library

// State of the game page: which state the page enters and what it starts, as pure functions of
// the facts the main window reads from the hub. No side effects; the window runs the action.

var stoppablePhases = ["Downloading Files", "Downloading Game Data", "Unpacking"]
var pausablePhases = ["Downloading Game Data"]

function isStoppablePhase(phase) { return stoppablePhases.indexOf(phase) !== -1 }
function isPausablePhase(phase) { return pausablePhases.indexOf(phase) !== -1 }

// The launcher's repair needs of a game (ZivivodeManager.repairNeed): none; advised (an update's
// installer was refused: the build still plays, the update cannot succeed before a repair);
// required (files of the game could not be put back: it must not be played).
var repairNotNeeded = 0
var repairAdvised = 1
var repairRequired = 2

// "maintenance" while the game's maintenance is on, else "play".
function playOrMaintenance(maintenance) { return maintenance ? "maintenance" : "play" }

// The state of an installed game without an update to do: "repair" while it must be repaired,
// else "maintenance" or "play".
function installedState(maintenance, repairNeed) {
    return repairNeed === repairRequired ? "repair" : playOrMaintenance(maintenance)
}

// The derivation. `f` holds: isWebGame, isPlayInSteam, owned, installed, maintenance,
// serverAnswerFile, actionInProgress, hasUpdates, autoupdate, notEnoughSpaceCanceled,
// canSkipUpdate, dontCheckUpdates, repairNeed, initial (the first value: rules of Steam,
// ownership, installed and otherwise only, never an action).
// Returns { state, action, clearCancelMark }; action is "", "startLoad", "updateGame" or
// "checkUpdates"; state is "" when the action sets it.
// A game that must be repaired is offered its repair, never play, an update or a check; an
// update refused once is not started again by itself, and one that needs a repair first, and may
// not be skipped, offers that repair.
function derive(f) {
    var result = { state: "", action: "", clearCancelMark: false }
    var need = f.repairNeed || repairNotNeeded
    if (f.isWebGame && !f.initial) {
        result.state = "play"
    } else if (f.isPlayInSteam) {
        result.state = f.owned && f.installed ? installedState(f.maintenance, need) : "play_in_steam"
    } else if (!f.owned) {
        result.state = "buy_game"
    } else if (!f.initial && f.serverAnswerFile) {
        result.action = "startLoad"
    } else if (!f.initial && f.actionInProgress) {
        result.state = "installation"
    } else if (f.installed && need === repairRequired) {
        result.state = "repair"
    } else if (!f.initial && f.installed && f.hasUpdates) {
        result.clearCancelMark = true
        if (f.autoupdate && !f.notEnoughSpaceCanceled && need === repairNotNeeded)
            result.action = "updateGame"
        else if (need === repairAdvised && !f.canSkipUpdate)
            // The update cannot succeed before a repair, and the game may not skip it: the main
            // button offers the repair.
            result.state = "repair"
        else
            result.state = f.canSkipUpdate ? playOrMaintenance(f.maintenance) : "update"
    } else if (f.installed) {
        result.state = playOrMaintenance(f.maintenance)
        if (!f.initial && !f.dontCheckUpdates)
            result.action = "checkUpdates"
    } else {
        result.state = "preinstall"
    }
    return result
}

// The state the page rests in once a load or a check has ended without bringing the update:
// the derivation without the action it would start (an update that failed is not started again
// by itself, and no check is asked for). A known update stays offered.
function settledState(f) {
    var facts = Object.assign({}, f, { serverAnswerFile: false, actionInProgress: false, autoupdate: false,
                                       dontCheckUpdates: true, initial: false })
    return derive(facts).state
}

// The repair causes of a failed load (ZivivodeManager.RepairCause): none, or why the game cannot
// be played until a repair completes.
var noRepairCause = 0

// What the page says once a load has failed, as the name of the notice; the window holds the
// texts. `f` holds: repairCause, checkInternet (the servers were not reached), repair (the load
// was a repair), update (an update, ZivivodeManager.lastLoadUpdate), installed, refused (turned
// down before it changed the game, ZivivodeManager.lastLoadRefused), refusalFinal (trying again
// cannot help), installerRefused, repairNeed, and state: the state the page rests in after the
// failure (settledState), whose main button the notice names.
// Every notice but the unreached ones carries the load's own error text.
function failureNotice(f) {
    var need = f.repairNeed || repairNotNeeded
    if (f.repairCause !== undefined && f.repairCause !== noRepairCause)
        return "repairCause"
    if (f.checkInternet) {
        if (!f.repair && f.installed)
            return f.state === "play" ? "updateUnreachedPlayable" : "updateUnreached"
        if (f.repair)
            return "repairUnreached"
        return f.update ? "updateUnreachedAgain" : "installUnreached"
    }
    if (f.repair && f.refused)
        return "repairRefused"
    if (!f.installed && f.refused)
        return "installRefused"
    if (f.repair)
        return f.installerRefused ? "repairInstallerRefused" : "repairFailed"
    if (need === repairAdvised)
        return f.state === "repair" ? "installerRefusedRepair" : "installerRefusedOptions"
    if (f.installed) {
        if (f.state === "play")
            return "updateFailedPlayable"
        return f.state === "update" && !f.refusalFinal ? "updateFailedTryAgain" : "updateFailed"
    }
    return "installFailed"
}

// What a "repairCause" notice gives as the load's error: "" for the load's own text, or, when its
// servers could not be reached, the unreached notice of its kind, whose text names the connection
// and nothing of the game (the cause's text says what the game needs).
function causeErrorNotice(f) {
    if (!f.checkInternet)
        return ""
    if (f.repair)
        return "repairUnreached"
    return f.installed || f.update ? "updateUnreachedAgain" : "installUnreached"
}

// Stop pressed: the state after it, or "" for the derivation (install and repair).
function stateAfterStop(isInstall, canSkipUpdate) {
    if (isInstall)
        return ""
    return canSkipUpdate ? "play" : "update"
}

// The first `shown` of `files`, one a line, then `more` (a template with %1) with the number of
// the others.
function fileList(files, shown, more) {
    var list = []
    var count = files ? files.length : 0
    for (var i = 0; i < count && i < shown; ++i)
        list.push(String(files[i]))
    if (count > shown)
        list.push(more.arg(count - shown))
    return list.join("\n")
}

// Whole kilobytes of a byte count.
function kilobytes(bytes) { return Math.floor(Math.max(0, bytes) / 1024) }

// A figure with that many decimals, written as `locale` (a Qt.locale()) writes numbers; without
// one, with a decimal point and no grouping.
function number(value, decimals, locale) {
    if (locale)
        return Number(value).toLocaleString(locale, "f", decimals)
    return decimals > 0 ? Number(value).toFixed(decimals) : String(value)
}

// Megabytes of a byte count as shown: two decimals below 10, whole (rounded down) from 10 on.
function megabytesText(bytes, locale) {
    var mb = kilobytes(bytes) / 1024
    return mb < 10 ? number(mb, 2, locale) : number(Math.floor(mb), 0, locale)
}

// Speed from bytes per second: { value, unit } with unit "kbit/s" below 1000 kbit/s, else "Mbit/s".
function speed(bytesPerSecond, locale) {
    var kbit = Math.floor(Math.max(0, bytesPerSecond) * 8 / 1000)
    if (kbit < 1000)
        return { value: number(kbit, 0, locale), unit: "kbit/s" }
    var mbit = kbit / 1000
    return { value: mbit < 10 ? number(mbit, 2, locale) : number(Math.floor(mbit), 0, locale), unit: "Mbit/s" }
}

// The progress line. `p` holds: phase, state, value (bar value), patchesDone, patchesTotal,
// uninstallProgress, updating (the running load is an update), loadedSize, totalSize, speed
// (bytes per second; 0 until the download has measured one, and the line then names no speed),
// peers, seeds, hidePeerSeedInfo, waiting (the load waits for the player's consent to its
// installers), stalled (the download gets no data and tries again), dots, `tr`, an object of translated templates keyed as below (its optional "kbit"
// and "mbit" are the shown names of the speed units), and the optional `locale` (a Qt.locale())
// whose form the figures are written in.
function progressText(p) {
    var t = p.tr
    var l = p.locale
    var remaining = megabytesText(p.totalSize - p.loadedSize, l)
    // The page checks for updates from the moment it asks the hub, whatever phase the hub names.
    if (p.phase === "checking_updates" || p.state === "checking_updates")
        return t.checking + p.dots
    if (p.waiting && p.state !== "deinstallation")
        return t.waiting + p.dots
    if (p.phase === "Applying patch" && p.patchesTotal <= 1)
        return t.patch.arg(number(p.value, 0, l)) + p.dots
    if (p.phase === "Applying patch")
        return t.patches.arg(number(p.patchesDone, 0, l)).arg(number(p.patchesTotal, 0, l)).arg(number(p.value, 0, l)) + p.dots
    if (p.state === "deinstallation")
        return t.uninstalling.arg(number(p.uninstallProgress, 0, l))
    if (p.phase === "Unpacking")
        return t.extracting.arg(number(p.value, 0, l)).arg(remaining)
    if (p.phase === "Verify patch")
        return t.verifying.arg(number(p.value, 0, l)) + p.dots
    if (p.phase === "Installing redist")
        return t.installing + p.dots
    // An update asks the update service first, before its phase is named.
    if (p.phase === "" && p.updating)
        return t.checking + p.dots
    if (p.phase === "")
        return p.dots
    // No data arrive and the launcher tries again: said instead of figures that stand still.
    if (p.stalled)
        return t.stalled + p.dots
    if (p.state === "repairing")
        return t.repairing.arg(remaining)
    var loaded = megabytesText(p.loadedSize, l)
    var total = megabytesText(p.totalSize, l)
    var peers = p.state === "installation" && p.phase === "Downloading Game Data" && !p.hidePeerSeedInfo
    if (!(p.speed > 0)) {
        if (peers)
            return t.downloadingPeersNoSpeed.arg(loaded).arg(total).arg(number(p.peers, 0, l)).arg(number(p.seeds, 0, l))
        return t.downloadingNoSpeed.arg(loaded).arg(total)
    }
    var s = speed(p.speed, l)
    var unit = (s.unit === "kbit/s" ? t.kbit : t.mbit) || s.unit
    if (peers)
        return t.downloadingPeers.arg(loaded).arg(total).arg(s.value).arg(unit)
                .arg(number(p.peers, 0, l)).arg(number(p.seeds, 0, l))
    return t.downloading.arg(loaded).arg(total).arg(s.value).arg(unit)
}

// The next text of the progress dots: one more up to five, then none.
function nextDots(dots) { return dots.length >= 5 ? "" : dots + "." }

// The name of an HTML tab as shown: up to 15 characters in full, else 12 and "...".
function tabTitle(name) {
    var text = String(name || "")
    return text.length > 15 ? text.substring(0, 12) + "..." : text
}

// Value of `item` in the query of `url`; empty without a query or such an item.
function urlQueryItem(url, item) {
    var text = String(url || "")
    var start = text.indexOf("?")
    if (start === -1)
        return ""
    var pairs = text.substring(start + 1).split("&")
    for (var i = 0; i < pairs.length; ++i) {
        var eq = pairs[i].indexOf("=")
        var key = eq === -1 ? pairs[i] : pairs[i].substring(0, eq)
        if (key === item)
            return eq === -1 ? "" : pairs[i].substring(eq + 1)
    }
    return ""
}
