import QtQuick 2.10
import QtQuick.Window 2.13
import QtWebEngine 1.10
import "../../UI"
import "Store.js" as Store

// The store's payment page in a window of its own: the page for a game package (openWindow, with
// a game-key token from the games controller) or a payment address (openWindowByUrl, from a web
// game). The purchase is over, and the window closes, when the page reaches the game's site or
// reports "status=done". It uses only the root context objects that the web-game window's engine
// also has.
VWindow {
    id: storeWindow
    objectName: "store_window"

    // The main window whose shadow this window shows (openWindow); null in the web-game window.
    property var mainWindow: null
    property var game: null
    property string sku: ""
    property string gameUrl: ""
    property string storeUrl: ""
    property string storeState: "disable_webview"
    property bool byUrl: false
    // Only this window's own token request is answered here: the store screen asks the same games
    // controller for its token.
    property bool _awaitingToken: false
    property bool _purchaseOver: false
    readonly property var storeStyle: (UIStyleManager.style || {}).store_window || ({})
    readonly property var gamesController: ZivivodeManager.gamesController
    readonly property var page: contentItemObject

    function trackScreen() {
        EventsTracker.trackScreen("Store window")
    }

    function requestToken() {
        storeState = "loading"
        if (!gamesController || !game) {
            storeState = "error"
            return
        }
        _awaitingToken = true
        gamesController.receiveGameKeyToken(sku, game.publisherProjectId)
    }

    function refresh() {
        // A payment address has no token to ask for again: its page is loaded again.
        if (byUrl) {
            storeState = "loading"
            if (page.view)
                page.view.reload()
        } else {
            requestToken()
        }
    }

    function openWindow(game, sku) {
        trackScreen()
        if (mainWindow) {
            x = mainWindow.x + (mainWindow.width - width) / 2
            y = mainWindow.y + (mainWindow.height - height) / 2
            mainWindow.shadowVisible = true
        }
        storeWindow.game = game
        storeWindow.sku = sku === undefined || sku === null ? "" : String(sku)
        gameUrl = game && game.webSite ? String(game.webSite) : ""
        storeState = "disable_webview"
        requestToken()
        show()
    }

    function openWindowByUrl(storeUrl, gameUrl) {
        trackScreen()
        game = gamesController ? gamesController.currentGame : null
        storeState = "disable_webview"
        storeWindow.storeUrl = String(storeUrl)
        page.load(storeWindow.storeUrl)
        byUrl = true
        storeWindow.gameUrl = gameUrl === undefined || gameUrl === null ? "" : String(gameUrl)
        show()
    }

    function onNavigation(request) {
        if (!Store.purchaseOver(request.url, gameUrl))
            return
        request.action = WebEngineNavigationRequest.IgnoreRequest
        if (_purchaseOver)
            return
        _purchaseOver = true
        EventsTracker.trackEvent("Store event", "", "Buy the game")
        // Closed once the browser view has finished with this request.
        Qt.callLater(close)
    }

    vWidth: 720
    vHeight: 600
    resizeEnabled: false
    showShadow: false
    modality: Qt.ApplicationModal
    backgroundColorEnabled: true
    backgroundColor: storeStyle.primary_window_bg_color || "#1f2126"

    onActiveChanged: if (active) trackScreen()

    Connections {
        target: storeWindow.gamesController
        enabled: storeWindow._awaitingToken
        ignoreUnknownSignals: true
        function onStoreUrlChanged() {
            storeWindow._awaitingToken = false
            storeWindow.storeUrl = storeWindow.gamesController.storeUrl
            storeWindow.page.load(storeWindow.storeUrl)
            storeWindow.storeState = "loading"
        }
        function onGetStoreTokenFailed() {
            storeWindow._awaitingToken = false
            storeWindow.storeState = "error"
        }
    }

    buttonsBar: WindowButtonsBar {
        objectName: "store_window_bar"
        targetWindow: storeWindow
        style: storeWindow.storeStyle
        minimizeButtonVisible: !storeWindow.byUrl
        // The window keeps its size.
        maximizeButtonVisible: false
    }

    vContentItem: StorePage {
        style: storeWindow.storeStyle
        storeState: storeWindow.storeState
        onLoadEnded: storeWindow.storeState = succeeded ? "ready" : "error"
        onRefreshClicked: storeWindow.refresh()
        onNavigation: storeWindow.onNavigation(request)
    }
}
