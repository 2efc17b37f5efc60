import QtQuick 2.10
import "Store.js" as Store

// The current game's store inside the main window, loaded by the Store tab (which has already
// asked for the store token). While the Steam overlay is on and a payment does not show it, the
// store opens again without the overlay.
Item {
    id: screen
    objectName: "storeScreen"

    property var mainWindow: null
    property string storeState: "loading"
    // The payment preferences of the last payment page, given back when Steam cancels a payment.
    property string preferences: ""
    readonly property var storeStyle: (UIStyleManager.style || {}).store_screen || ({})
    readonly property var gamesController: ZivivodeManager.gamesController
    readonly property var currentGame: gamesController ? gamesController.currentGame : null
    readonly property bool storeEnabled: currentGame !== null && currentGame.storeEnabled === true

    function newGameSelected() {}

    function requestToken(forced) {
        storeState = "loading"
        if (gamesController && currentGame)
            gamesController.receiveStoreToken(currentGame.publisherProjectId, forced === true)
    }

    // The screen is replaced once the handler that asks for it has returned.
    function openGameScreen() {
        var window = mainWindow
        if (window)
            Qt.callLater(function() { window.openGameScreen() })
    }

    function onViewUrlChanged(url) {
        if (!vApp.settingsManager.steamOverlayState())
            return
        var found = Store.preferencesFrom(url)
        if (found !== null)
            preferences = found
        if (String(url).indexOf("status") !== -1)
            overlayCheck.start()
    }

    function onNavigation(request) {
        if (String(request.url).indexOf("status=done") === -1)
            return
        EventsTracker.trackEvent("Store event", "", "Buy the virtual item")
        openGameScreen()
    }

    onStoreEnabledChanged: if (!storeEnabled) openGameScreen()

    Component.onCompleted: {
        EventsTracker.trackScreen("Store screen")
        storeState = "loading"
        preferences = ""
    }

    Connections {
        target: screen.gamesController
        ignoreUnknownSignals: true
        function onStoreUrlChanged() {
            if (vApp.settingsManager.steamOverlayState())
                ZivivodeManager.runSteamApiCallback()
            page.load(screen.gamesController.storeUrl)
            screen.storeState = "loading"
        }
        function onCurrentGameIdChanged() { screen.storeState = "loading" }
        function onGetStoreTokenFailed() { screen.storeState = "error" }
    }

    Connections {
        target: ZivivodeManager
        ignoreUnknownSignals: true
        function onSteamMicroTxnAuthorizationCanceled() {
            page.load(screen.gamesController.storeUrl + "&preferences=" + screen.preferences)
        }
    }

    Connections {
        target: page.view
        function onUrlChanged() { screen.onViewUrlChanged(page.view.url) }
    }

    // After a payment page, the overlay has this long to show before the store gives it up.
    Timer {
        id: overlayCheck
        objectName: "store_overlay_check"
        interval: 5000
        onTriggered: {
            if (vApp.settingsManager.isSteamOverlayActivated())
                return
            screen.storeState = "overlay_error"
            EventsTracker.trackEvent("Error", "Steam", "Overlay disabled")
            overlayFallback.start()
        }
    }

    Timer {
        id: overlayFallback
        objectName: "store_overlay_fallback"
        interval: 5000
        onTriggered: {
            vApp.settingsManager.setSteamOverlayState(false)
            screen.requestToken(true)
        }
    }

    StorePage {
        id: page
        anchors.fill: parent
        style: screen.storeStyle
        storeState: screen.storeState
        forwardText: qsTr("Next") + ZivivodeManager.lang.emptyString
        onLoadEnded: if (screen.storeState !== "overlay_error") screen.storeState = succeeded ? "ready" : "error"
        onRefreshClicked: screen.requestToken(false)
        onNavigation: screen.onNavigation(request)
    }
}
