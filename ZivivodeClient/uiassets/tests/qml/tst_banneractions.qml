import QtQuick 2.10
import QtTest 1.2
import "qrc:/qml/MainWindow/GamePageState.js" as State
import "qrc:/qml/MainWindow/AdBanners/BannerActions.js" as Actions

TestCase {
    name: "BannerActions"

    function cleanup() {
        compare(qmlWarningLog.take(), [])
    }

    function test_videoId_data() {
        return [
            { tag: "short link", url: "https://youtu.be/dQw4w9WgXcQ", id: "dQw4w9WgXcQ" },
            { tag: "short link, query", url: "https://youtu.be/abc_-12?t=30", id: "abc_-12" },
            { tag: "watch link", url: "https://www.youtube.com/watch?v=Ab3_x-Y&list=L1", id: "Ab3_x-Y" },
            { tag: "other country", url: "http://youtube.de/watch?feature=x&v=Zz9", id: "Zz9" },
            { tag: "watch link without v", url: "https://www.youtube.com/channel/UC123", id: "" },
            { tag: "id with a quote", url: "https://www.youtube.com/watch?v=ab%22onload", id: "" },
            { tag: "id with a slash", url: "https://youtu.be/ab/..%2F", id: "" },
            { tag: "id with a query injection", url: "https://www.youtube.com/watch?v=ab&v=cd", id: "ab" },
            { tag: "33 characters", url: "https://youtu.be/" + "a".repeat(33), id: "" },
            { tag: "32 characters", url: "https://youtu.be/" + "a".repeat(32), id: "a".repeat(32) },
            { tag: "look-alike host", url: "https://notyoutube.com/watch?v=abc", id: "" },
            { tag: "host as user name", url: "https://youtube.com@evil.test/watch?v=abc", id: "" },
            { tag: "other site", url: "https://example.org/watch?v=abc", id: "" },
            { tag: "not a web address", url: "file:///youtu.be/abc", id: "" },
        ]
    }

    function test_videoId(data) {
        compare(Actions.videoId(data.url, State.urlQueryItem), data.id)
    }

    function test_embedUrl() {
        compare(Actions.embedUrl("Ab3_x-Y", ""),
                "https://www.youtube.com/embed/Ab3_x-Y?autoplay=1&modestbranding=1&disablekb=0&rel=0&showinfo=0&controls=1&")
        compare(Actions.embedUrl("Ab3", "start=5&"), Actions.embedBase + "Ab3?autoplay=1&modestbranding=1&disablekb=0&rel=0&showinfo=0&controls=1&start=5&")
        compare(Actions.embedUrl("a\"b", ""), "")
        compare(Actions.embedUrl("", ""), "")
    }

    function test_parseAction_data() {
        return [
            { tag: "url", action: "openurl:https://a.test/x", kind: "url", value: "https://a.test/x" },
            { tag: "news", action: "opennews:42", kind: "news", value: "42" },
            { tag: "other", action: "news:42", kind: "", value: "" },
            { tag: "none", action: undefined, kind: "", value: "" },
        ]
    }

    function test_parseAction(data) {
        var parsed = Actions.parseAction(data.action)
        compare(parsed.kind, data.kind)
        compare(parsed.value, data.value)
    }

    function test_prices_data() {
        return [
            { tag: "USD", currency: "USD", amount: "4.99", price: "$4.99", old: "$4.99" },
            { tag: "EUR", currency: "EUR", amount: "5", price: "€5", old: "€5" },
            { tag: "other", currency: "RUB", amount: "300", price: "RUB 300", old: "300" },
        ]
    }

    function test_prices(data) {
        compare(Actions.priceText(data.currency, data.amount), data.price)
        compare(Actions.oldPriceText(data.currency, data.amount), data.old)
    }

    function test_timeLeft_data() {
        var minute = 60000
        return [
            { tag: "a day and more", ms: (24 * 60 + 2 * 60 + 5) * minute + 59000, text: "1d 2h 5m " },
            { tag: "under a minute", ms: 59000, text: "0d 0h 0m " },
            { tag: "passed", ms: -5000, text: "0d 0h 0m " },
            { tag: "translated form", ms: (24 * 60 + 2 * 60 + 5) * minute, format: "%1 д %2 ч %3 мин", text: "1 д 2 ч 5 мин" },
        ]
    }

    function test_timeLeft(data) {
        compare(Actions.timeLeftText(data.ms, data.format), data.text)
    }

    function test_timeLeftChange_data() {
        var minute = 60000
        return [
            { tag: "mid-minute", ms: 5 * minute + 30000 },
            { tag: "just into a minute", ms: 5 * minute + 1 },
            { tag: "on a minute's end", ms: 5 * minute },
            { tag: "under a second into a minute", ms: 5 * minute + 300 },
            { tag: "the last minute", ms: 59000 },
            { tag: "passed", ms: -5000 },
        ]
    }

    // The wait ends after the text changes (or the time is up), and not much later unless it is a
    // second at least.
    function test_timeLeftChange(data) {
        var wait = Actions.untilTimeLeftChanges(data.ms)
        verify(wait >= 1000 && wait <= 60020, wait)
        if (data.ms <= 0)
            return
        verify(data.ms - wait < 0 || Actions.timeLeftText(data.ms - wait) !== Actions.timeLeftText(data.ms), wait)
        if (wait > 1000)
            compare(Actions.timeLeftText(data.ms - wait + 40), Actions.timeLeftText(data.ms))
    }

    function test_visibleBanners() {
        var banners = [{ type: "item", id: 1 }, { type: "game", id: 2 }, { type: "", id: 3 }]
        compare(Actions.visibleBanners(banners, true).length, 3)
        compare(Actions.visibleBanners(banners, false).map(function(b) { return b.id }), [2, 3])
        compare(Actions.visibleBanners([{ type: "item" }], false).length, 0)
    }
}
