.pragma library

// Rules of the store pages: when a purchase is over, what the Steam overlay fallback remembers,
// where the context menu opens.

// A purchase is over when the payment page reaches the game's own site or reports "status=done".
function purchaseOver(url, gameUrl) {
    var text = String(url === undefined || url === null ? "" : url)
    var game = String(gameUrl === undefined || gameUrl === null ? "" : gameUrl)
    return (game !== "" && text.indexOf(game) !== -1) || text.indexOf("status=done") !== -1
}

// The text after "preferences=" of a payment page's address; null when the address is not a
// payment page carrying preferences.
function preferencesFrom(url) {
    var text = String(url === undefined || url === null ? "" : url)
    var at = text.indexOf("preferences=")
    if (text.indexOf("payment") === -1 || at === -1)
        return null
    return text.substring(at + "preferences=".length)
}

// The menu's top-left corner at the pointer, moved left or up when the menu would leave the view.
function menuPosition(x, y, menuWidth, menuHeight, viewWidth, viewHeight) {
    return {
        x: x + menuWidth > viewWidth ? Math.max(0, x - menuWidth) : x,
        y: y + menuHeight > viewHeight ? Math.max(0, y - menuHeight) : y
    }
}
