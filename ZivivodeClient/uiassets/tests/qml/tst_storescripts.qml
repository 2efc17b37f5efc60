import QtQuick 2.10
import QtTest 1.2
import "qrc:/qml/MainWindow/StoreWindow/Store.js" as Store
import "qrc:/qml/MainWindow/HomePage.js" as HomePage

TestCase {
    name: "StoreScripts"

    function cleanup() {
        compare(qmlWarningLog.take(), [])
    }

    function test_purchaseOver_data() {
        return [
            { tag: "game site", url: "https://game.example/welcome", game: "https://game.example/", over: true },
            { tag: "status=done", url: "https://pay.example/r?status=done", game: "", over: true },
            { tag: "other status", url: "https://pay.example/r?status=pending", game: "https://game.example/", over: false },
            { tag: "no game url", url: "https://pay.example/", game: "", over: false }
        ]
    }

    function test_purchaseOver(data) {
        compare(Store.purchaseOver(data.url, data.game), data.over)
    }

    function test_preferences() {
        compare(Store.preferencesFrom("https://pay.example/payment?x=1&preferences=card%3Dvisa&y"), "card%3Dvisa&y")
        compare(Store.preferencesFrom("https://pay.example/checkout?preferences=a"), null)
        compare(Store.preferencesFrom("https://pay.example/payment?x=1"), null)
    }

    // The menu opens at the pointer, moved left or up where it would leave the view.
    function test_menuPosition_data() {
        return [
            { tag: "room", x: 10, y: 10, at: { x: 10, y: 10 } },
            { tag: "right edge", x: 350, y: 10, at: { x: 250, y: 10 } },
            { tag: "bottom edge", x: 10, y: 290, at: { x: 10, y: 210 } },
            { tag: "corner", x: 399, y: 299, at: { x: 299, y: 219 } }
        ]
    }

    function test_menuPosition(data) {
        compare(Store.menuPosition(data.x, data.y, 100, 80, 400, 300), data.at)
    }

    function test_pageContract() {
        compare(HomePage.fileUrl("/home/u/My #1/index.html"), "file:///home/u/My%20%231/index.html")
        compare(HomePage.openConnectionScript(4242, "en", false),
                "if (typeof openConnection === \"function\") openConnection(4242, \"en\", false)")
        compare(HomePage.changeLangScript("x\");alert(1)//", true),
                "if (typeof changeLang === \"function\") changeLang(\"x\\\");alert(1)//\", true)")
        compare(HomePage.openConnectionScript("1;alert(1)", "en", true),
                "if (typeof openConnection === \"function\") openConnection(0, \"en\", true)")
    }
}
