.pragma library

// The home page's address and the calls of its page contract. The language code is passed as a
// JSON string: whatever it holds stays a value and never becomes code of the page.

// The "file:" address of an absolute local path, each segment percent-encoded.
function fileUrl(path) {
    var text = String(path === undefined || path === null ? "" : path)
    if (text === "")
        return ""
    return "file://" + text.split("/").map(encodeURIComponent).join("/")
}

function _call(name, args) {
    return "if (typeof " + name + " === \"function\") " + name + "(" + args.join(", ") + ")"
}

// openConnection(port, language code, right-to-left) of the page, once it has loaded.
function openConnectionScript(port, languageCode, rtl) {
    var number = Math.max(0, Math.floor(Number(port) || 0))
    return _call("openConnection", [String(number), JSON.stringify(String(languageCode || "")), String(rtl === true)])
}

// changeLang(language code, right-to-left) of the page, after a language change.
function changeLangScript(languageCode, rtl) {
    return _call("changeLang", [JSON.stringify(String(languageCode || "")), String(rtl === true)])
}
