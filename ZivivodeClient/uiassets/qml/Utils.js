// Shared helpers of the interface documents: sign-in provider names, logos and colours, avatar
// colours, message times and paths in sentences. Plain functions without state; they read only
// UIStyleManager.

// Provider code -> display name, button colour and whether the caption is black.
var _providers = {
    "amazon": { name: "Amazon", color: "#221F1F", blackText: false },
    "apple": { name: "Apple", color: "#000000", blackText: false },
    "baidu": { name: "Baidu", color: "#006CB7", blackText: false },
    "china_telecom": { name: "China Telecom", color: "#02489D", blackText: false },
    "discord": { name: "Discord", color: "#7289DA", blackText: false },
    "facebook": { name: "Facebook", color: "#4065B4", blackText: false },
    "github": { name: "Github", color: "#161514", blackText: false },
    "google": { name: "Google", color: "#FFFFFF", blackText: true },
    "google+": { name: "Google+", color: "#CC4A41", blackText: false },
    "instagram": { name: "Instagram", color: "#EE1576", blackText: false },
    "kakao": { name: "Kakao", color: "#FFE812", blackText: true },
    "linkedin": { name: "LinkedIn", color: "#0077B5", blackText: false },
    "mailru": { name: "MailRu", color: "#FF9E00", blackText: false },
    "microsoft": { name: "Microsoft", color: "#FFFFFF", blackText: true },
    "msn": { name: "MSN", color: "#0077C8", blackText: false },
    "naver": { name: "Naver", color: "#5FB346", blackText: false },
    "ok": { name: "Ok", color: "#F78408", blackText: false },
    "paradox": { name: "Paradox", color: "#FFFFFF", blackText: false },
    "paypal": { name: "PayPal", color: "#0070BA", blackText: false },
    "pinterest": { name: "Pinterest", color: "#BD081C", blackText: false },
    "qq": { name: "QQ", color: "#FFFFFF", blackText: true },
    "qzone": { name: "QZone", color: "#FFFFFF", blackText: false },
    "reddit": { name: "Reddit", color: "#FF4500", blackText: false },
    "steam": { name: "Steam", color: "#1A1919", blackText: false },
    "dravo": { name: "Dravo", color: "#FFFFFF", blackText: false },
    "twitch": { name: "Twitch", color: "#605191", blackText: false },
    "twitter": { name: "Twitter", color: "#1DA1F2", blackText: false },
    "vimeo": { name: "Vimeo", color: "#00A3DA", blackText: false },
    "vk": { name: "VK", color: "#5C7DA4", blackText: false },
    "wechat": { name: "WeChat", color: "#ADD954", blackText: false },
    "weibo": { name: "Weibo", color: "#FFFFFF", blackText: true },
    "xbox": { name: "Xbox Live", color: "#107C10", blackText: false },
    "yahoo": { name: "Yahoo", color: "#6001D2", blackText: false },
    "yandex": { name: "Yandex", color: "#FFFFFF", blackText: true },
    "youtube": { name: "YouTube", color: "#FF0000", blackText: false },
    // The game network's own account service.
    "vantel": { name: "Vantel ID", color: "#0C0D11", blackText: false }
}

function _provider(code) {
    return Object.prototype.hasOwnProperty.call(_providers, code) ? _providers[code] : null
}

function _loginWindowStyle() {
    var style = UIStyleManager.style
    return (style && style.login_window) || {}
}

// Logo style keys use the code, except "google+" which becomes "google_plus".
function _logoKey(prefix, code) {
    if (code !== "more" && !_provider(code))
        return ""
    return prefix + (code === "google+" ? "google_plus" : code) + "_image"
}

function _logo(prefix, code) {
    var key = _logoKey(prefix, code)
    if (key === "")
        return ""
    return UIStyleManager.img(_loginWindowStyle()[key] || "")
}

function getSocialNetworkNameByTitleOrCode(code) {
    var provider = _provider(code)
    return provider ? provider.name : ""
}

function getSocialNetworkImgByTitleOrCode(code) {
    return _logo("logo_", code)
}

function getColorisedSocialNetworkImgByTitleOrCode(code) {
    return _logo("color_logo_", code)
}

function getSocialNetworkBackColorByTitleOrCode(code) {
    var provider = _provider(code)
    return provider ? provider.color : _loginWindowStyle().primary_button_bg_color
}

function getSocialNetworkTextColorByTitleOrCode(code) {
    var provider = _provider(code)
    return provider && provider.blackText ? "black" : "white"
}

function getShortName(nickname) {
    if (!nickname)
        return ""
    return String(nickname).charAt(0).toUpperCase()
}

// Hue from the MD5 digest of the id: each hex digit's value times the id's length, summed,
// modulo 360. Saturation 0.51, lightness 0.50.
function getAvatarColorById(userId) {
    var hue = 0
    if (userId !== undefined && userId !== null && String(userId) !== "") {
        var id = String(userId)
        var digest = Qt.md5(id)
        var sum = 0
        for (var i = 0; i < digest.length; ++i)
            sum += parseInt(digest.charAt(i), 16) * id.length
        hue = sum % 360
    }
    return Qt.hsla(hue / 360, 0.51, 0.50, 1).toString()
}

// A file or folder path as a sentence shows it: isolated and read left to right (U+2066 ...
// U+2069), so that a right-to-left translation keeps it whole and in order.
function isolatedPath(path) {
    return "\u2066" + String(path === undefined || path === null ? "" : path) + "\u2069"
}

function messageSendTime(timestamp) {
    return new Date(timestamp).toLocaleTimeString(Qt.locale(), Locale.ShortFormat)
}

// Opens `url` in the system browser when it is a web address (http or https); any other address
// (a local file, a share, a custom scheme) is not opened. Returns whether it was opened.
function openUrlExternally(url) {
    var text = String(url === undefined || url === null ? "" : url)
    if (!/^https?:\/\/[^\/\s]/i.test(text)) {
        console.log("An address that is not a web address was not opened")
        return false
    }
    return Qt.openUrlExternally(text)
}

// Where a window of `width` by `height` stands centred on `host`, moved back into the host's screen
// where it would leave it (a window larger than the screen keeps its top left corner on it).
function centredOn(host, width, height) {
    var x = host.x + (host.width - width) / 2
    var y = host.y + (host.height - height) / 2
    var screen = host.screen
    if (screen) {
        x = Math.max(screen.virtualX, Math.min(x, screen.virtualX + screen.width - width))
        y = Math.max(screen.virtualY, Math.min(y, screen.virtualY + screen.height - height))
    }
    return Qt.point(Math.round(x), Math.round(y))
}
