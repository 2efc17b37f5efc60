.pragma library
// The page that the single-news view loads: the news text with the news style and a hidden
// scroll bar, its style blocks moved into the head.

var noDefaultCssMarker = "<!-- [NO DEFAULT CSS] -->"
var hideScrollBarStyle = "<style>\n::-webkit-scrollbar { \n    display: none; \n}\n</style>\n"

// Takes every block from "<style>" to the next "</style>" out of `text`, in order; a "<style>"
// without its end takes the rest. Returns the styles and the remaining text.
function extractStyles(text) {
    var styles = ""
    var rest = ""
    var from = 0
    for (;;) {
        var start = text.indexOf("<style>", from)
        if (start === -1) {
            rest += text.substring(from)
            break
        }
        rest += text.substring(from, start)
        var end = text.indexOf("</style>", start)
        if (end === -1) {
            styles += text.substring(start)
            break
        }
        end += "</style>".length
        styles += text.substring(start, end)
        from = end
    }
    return { styles: styles, rest: rest }
}

function buildPage(textLong, newsStyle) {
    var text = String(textLong === undefined || textLong === null ? "" : textLong)
    var style = String(newsStyle || "")
    var plain = text.indexOf(noDefaultCssMarker) !== -1
    var head = /<head(\s[^>]*)?>/i.exec(text)
    if (text.indexOf("<head") !== -1 && text.indexOf("<body") !== -1 && head) {
        var at = head.index + head[0].length
        var inserted = (plain ? "" : style + "\n") + hideScrollBarStyle + "\n"
        text = text.substring(0, at) + inserted + text.substring(at)
        text = text.replace(/(<iframe\b[^>]*?\bsrc\s*=\s*["']?)\/\//gi, "$1https://")
    } else {
        text = (plain ? "" : style) + hideScrollBarStyle + text
    }
    text = text.replace("// fix h tegs sizes", "")
    var parts = extractStyles(text)
    var page = "<!DOCTYPE html><html lang='en'><head> <meta charset='UTF-8'> "
               + "<meta name='viewport' content='width=device-width, initial-scale=1.0'> <title>Document</title>"
               + parts.styles + "</head><body>" + parts.rest + "</body></html>"
    return page.split("_blank").join("_self")
}
