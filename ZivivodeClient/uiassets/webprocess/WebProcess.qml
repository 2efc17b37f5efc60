import QtQuick 2.10
import QtQuick.Window 2.13
import QtWebEngine 1.10
import "qrc:/qml/UI"
import "qrc:/qml/Utils.js" as Utils
import "webprocess.js" as WebProcessJs

// The web-game window: the game's page in the embedded browser, signed by the host's profile.
// Payment pages of the store (as the host recognises them) open in the store window over it;
// other new windows go to the system browser.
VWindow {
    id: webWindow
    objectName: "web_game_window"

    property bool started: false
    readonly property var mainStyle: UIStyleManager.style ? UIStyleManager.style["main_window"] || ({}) : ({})
    readonly property int minW: WebProcessJs.getWidth(WebEngineProcess.getMinWidth(), Screen.desktopAvailableWidth)
    readonly property int maxW: WebProcessJs.getWidth(WebEngineProcess.getMaxWidth(), Screen.desktopAvailableWidth)
    readonly property int minH: WebProcessJs.getHeight(WebEngineProcess.getMinHeight(), Screen.desktopAvailableHeight)
    readonly property int maxH: WebProcessJs.getHeight(WebEngineProcess.getMaxHeight(), Screen.desktopAvailableHeight)
    property var storeWindow: null

    title: WebEngineProcess.getGameName()
    vWidth: minW
    vHeight: minH
    vMinimumWidth: minW
    vMinimumHeight: minH
    vMaximumWidth: maxW
    vMaximumHeight: maxH
    resizeEnabled: WebEngineProcess.getCanResize() && WebProcessJs.checkResize(maxW, maxH, minW, minH)
    showShadow: false
    backgroundColorEnabled: true
    backgroundColor: mainStyle["primary_window_bg_color"] || "black"
    visible: true

    function leavePageFullScreen() {
        var view = webWindow.contentItemObject
        if (view)
            view.runJavaScript("if(document.fullscreenElement && document.exitFullscreen) document.exitFullscreen()")
    }

    function openStoreWindow(url) {
        var component = Qt.createComponent("qrc:/qml/MainWindow/StoreWindow/StoreWindow.qml")
        if (component.status === Component.Error)
            console.log("Error:", component.errorString())
        if (component.status !== Component.Ready)
            return
        var store = component.createObject(webWindow, {
            "transientParent": webWindow,
            "y": webWindow.y + 32,
            "vHeight": webWindow.height
        })
        if (!store)
            return
        store.x = webWindow.x + (webWindow.width - store.width) / 2
        storeWindow = store
        store.closing.connect(function() {
            storeWindow = null
            store.destroy()
        })
        store.openWindowByUrl(url, WebEngineProcess.getGameUrl())
    }

    onClosing: {
        console.log("Closing web game")
        WebEngineProcess.finished()
    }

    buttonsBar: WindowButtonsBar {
        targetWindow: webWindow
        style: webWindow.mainStyle
        titleText: WebEngineProcess.getGameName()
        minimizeButtonVisible: true
        maximizeButtonEnabled: WebEngineProcess.getCanFullscreen()
        onMinimizeClicked: webWindow.leavePageFullScreen()
        // Leaving the maximised (or the page's full-screen) state through the bar.
        onMinimizeToWindowClicked: webWindow.leavePageFullScreen()
    }

    vContentItem: WebEngineView {
        id: view
        objectName: "web_game_view"
        url: WebEngineProcess.getGameUrl()
        profile: WebEngineProcess.getProfile()
        settings.showScrollBars: true
        settings.pluginsEnabled: true
        settings.fullScreenSupportEnabled: true
        settings.unknownUrlSchemePolicy: WebEngineSettings.DisallowUnknownUrlSchemes
        userScripts: [
            WebEngineScript {
                name: "ZivivodeWebGameParams"
                injectionPoint: WebEngineScript.DocumentCreation
                worldId: WebEngineScript.MainWorld
                runOnSubframes: false
                sourceCode: WebEngineProcess.getUserScriptsForGlobalObject()
            }
        ]

        onContextMenuRequested: request.accepted = true

        onLoadingChanged: {
            if (loadRequest.status === WebEngineView.LoadStartedStatus && !webWindow.started) {
                webWindow.started = true
                WebEngineProcess.started()
            } else if (loadRequest.status === WebEngineView.LoadFailedStatus) {
                console.log("Error load web game", loadRequest.errorString)
                WebEngineProcess.errorOccurred()
                webWindow.close()
            }
        }

        onNavigationRequested: {
            console.log("Navigation requested", request.url)
            if (!request.isMainFrame && WebEngineProcess.isPaymentUrl(request.url)) {
                request.action = WebEngineNavigationRequest.IgnoreRequest
                webWindow.openStoreWindow(request.url)
            }
        }

        onNewViewRequested: {
            console.log("New view requested", request.requestedUrl)
            if (WebEngineProcess.isPaymentUrl(request.requestedUrl))
                webWindow.openStoreWindow(request.requestedUrl)
            else
                Utils.openUrlExternally(request.requestedUrl)
        }

        onFullScreenRequested: {
            if (request.toggleOn)
                webWindow.showFullScreen()
            else
                webWindow.showNormal()
            request.accept()
        }
    }

    // The shadow over the game while the store window is open.
    Rectangle {
        parent: webWindow.contentItem
        anchors.fill: parent
        color: "black"
        opacity: 0.6
        visible: webWindow.storeWindow !== null
        z: 100
    }
}
