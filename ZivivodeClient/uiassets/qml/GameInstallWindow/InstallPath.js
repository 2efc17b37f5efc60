.pragma library

// Installation paths of the install window, as pure functions.

// Joins a folder and a name with one "/" between them.
function join(folder, name) {
    var left = String(folder || "")
    var right = String(name || "")
    if (left === "")
        return right
    if (right === "")
        return left
    if (left.charAt(left.length - 1) === "/")
        left = left.substring(0, left.length - 1)
    if (right.charAt(0) === "/")
        right = right.substring(1)
    return left + "/" + right
}

// The local path of a folder dialog's address: "file://" removed and percent-decoding undone;
// empty for anything that is not a local file address.
function localPath(url) {
    var text = String(url || "")
    var match = /^file:\/\/(localhost)?(\/.*)$/i.exec(text)
    if (!match)
        return ""
    try {
        return decodeURIComponent(match[2])
    } catch (e) {
        return ""
    }
}

// The folder dialog's start address for a path field.
function folderUrl(path) {
    var text = String(path || "")
    if (text === "")
        return ""
    return "file://" + encodeURI(text.charAt(0) === "/" ? text : "/" + text).replace(/#/g, "%23").replace(/\?/g, "%3F")
}
