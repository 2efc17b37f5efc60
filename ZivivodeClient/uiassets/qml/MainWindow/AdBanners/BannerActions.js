.pragma library
// What a banner of the game page does and shows: its click action, the video id of a video link,
// the embed address of the player, prices and the time left of a promotion. Plain functions.

// A video id as the embed player takes it; anything else is no video id.
var _videoIdPattern = /^[A-Za-z0-9_-]{1,32}$/

// The embed player's page: its host and path, followed by the video id.
var embedBase = "https://www.youtube.com/embed/"

// The action's kind ("url", "news" or "") and the text after its prefix.
function parseAction(action) {
    var text = String(action === undefined || action === null ? "" : action)
    if (text.indexOf("openurl:") === 0)
        return { kind: "url", value: text.substring(8) }
    if (text.indexOf("opennews:") === 0)
        return { kind: "news", value: text.substring(9) }
    return { kind: "", value: "" }
}

function isLinkAction(action) {
    return parseAction(action).kind === "url"
}

// The host of a web address, in lower case; empty when it has none.
function _host(url) {
    var match = /^https?:\/\/([^\/?#:@]+@)?([^\/?#:]+)/i.exec(url)
    return match ? match[2].toLowerCase() : ""
}

// The video id of a video site's link: the last path segment of a short link, the query item "v"
// of a watch link (read with `queryItem(url, name)`). Empty for other links and for an id that is
// not made of letters, digits, "_" and "-" (at most 32).
function videoId(url, queryItem) {
    var text = String(url || "")
    var host = _host(text)
    if (host === "")
        return ""
    var id = ""
    if (host === "youtu.be" || host === "www.youtu.be") {
        var path = text.replace(/^https?:\/\/[^\/?#]+/i, "").split(/[?#]/)[0]
        var segments = path.split("/").filter(function(s) { return s !== "" })
        id = segments.length > 0 ? segments[segments.length - 1] : ""
    } else if (/(^|\.)youtube\./.test(host)) {
        id = queryItem(text.split("#")[0], "v")
    }
    return _videoIdPattern.test(id) ? id : ""
}

function isValidVideoId(id) {
    return _videoIdPattern.test(String(id || ""))
}

// The player's address: the embed page of `id` with the fixed parameters, each followed by "&",
// then `extra` (already encoded query text). Empty for an invalid id.
function embedUrl(id, extra) {
    if (!isValidVideoId(id))
        return ""
    return embedBase + id + "?autoplay=1&modestbranding=1&disablekb=0&rel=0&showinfo=0&controls=1&" + (extra || "")
}

function _symbol(currency) {
    if (currency === "USD")
        return "$"
    if (currency === "EUR")
        return "€"
    return ""
}

// "$5", "€5" or "RUB 5".
function priceText(currency, amount) {
    var c = String(currency || "")
    var symbol = _symbol(c)
    return (symbol !== "" ? symbol : c + " ") + String(amount === undefined || amount === null ? "" : amount)
}

// The struck-out old price: "$", "€" or no prefix.
function oldPriceText(currency, amount) {
    return _symbol(String(currency || "")) + String(amount === undefined || amount === null ? "" : amount)
}

// "2d 3h 4m " for the milliseconds left; none left gives "0d 0h 0m ". `format`, when given, is the
// translated form with %1 days, %2 hours and %3 minutes.
function timeLeftText(msLeft, format) {
    var minutes = Math.max(0, Math.floor(msLeft / 60000))
    var days = Math.floor(minutes / 1440)
    var hours = Math.floor((minutes % 1440) / 60)
    return String(format || "%1d %2h %3m ").arg(days).arg(hours).arg(minutes % 60)
}

// Milliseconds from `msLeft` until timeLeftText shows another minute (a little after, so that the
// text read then has changed), at least a second.
function untilTimeLeftChanges(msLeft) {
    if (msLeft <= 0)
        return 1000
    return Math.max(1000, msLeft % 60000 + 20)
}

// The banners a group shows: without the "item" banners while the game is not owned.
function visibleBanners(banners, owned) {
    var result = []
    var list = banners || []
    for (var i = 0; i < list.length; ++i) {
        var banner = list[i]
        if (banner && (owned || banner.type !== "item"))
            result.push(banner)
    }
    return result
}

// Whether a promotion's end (a date or nothing) has passed at `now` (milliseconds).
function promotionEnded(promoEnd, now) {
    if (!promoEnd)
        return false
    var end = new Date(promoEnd).getTime()
    return !isNaN(end) && end <= now
}
