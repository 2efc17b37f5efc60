.pragma library

// The user menu's shown name and its e-mail masking, as pure functions.

// Network statuses of the signed-in user (the values of its status enumeration).
var NS_OFFLINE = 0
var NS_ONLINE = 1
var NS_AWAY = 2
var NS_IN_GAME = 3

var _emailPattern = /\S+@\S+\.\S+/

function looksLikeEmail(name) { return _emailPattern.test(String(name || "")) }

// Keeps the first character, stars the rest before the first "@", keeps "@" and what follows.
function maskEmail(name) {
    var text = String(name || "")
    var at = text.indexOf("@")
    if (at <= 0)
        return text
    var stars = ""
    for (var i = 1; i < at; ++i)
        stars += "*"
    return text.charAt(0) + stars + text.substring(at)
}

// Whether masking applies: the stored option when there is one, else the configuration's.
function hideEmail(hasStoredOption, storedHide, configHide) {
    return hasStoredOption ? storedHide : configHide
}

// `u` holds: mailRuAutoLogin, mailRuUID, playfabLogin, playfabId, steamAutoLogin, userName,
// login (the stored login); `tr` the translated "Mail.ru ID #", "User ID #" and "Menu".
function shownName(u, tr) {
    var name = ""
    if (u.mailRuAutoLogin)
        name = tr.mailRu + u.mailRuUID
    else if (u.playfabLogin)
        name = u.userName || (tr.userId + u.playfabId)
    else if (u.steamAutoLogin)
        name = u.userName || u.login
    if (!name)
        name = u.login || u.userName
    return name || tr.menu
}

function displayName(u, tr, hide) {
    var name = shownName(u, tr)
    return hide && looksLikeEmail(name) ? maskEmail(name) : name
}
