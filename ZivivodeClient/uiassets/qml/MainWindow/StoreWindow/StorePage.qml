import QtQuick 2.10
import QtWebEngine 1.10
import "../../UI"
import "../../Utils.js" as Utils
import "Store.js" as Store

// The body of the store window and the store screen: the store's page in the browser view, a
// busy indicator while the page is asked for, and a heading, message and "Refresh page" button
// when it failed. The owner keeps `storeState` ("loading", "error", "ready", "disable_webview" or
// "overlay_error") and decides what a finished load (loadEnded), a navigation and "Refresh page"
// mean.
Item {
    id: page

    property var style: ({})
    property string storeState: "loading"
    property string forwardText: qsTr("Forward") + ZivivodeManager.lang.emptyString
    // Null when the embedded browser could not be started: a message stands in for the store.
    readonly property var webProfile: ZivivodeManager.webProfile()
    readonly property var view: viewLoader.item
    readonly property var _style: style || ({})
    readonly property bool _failed: storeState === "error" || storeState === "overlay_error"

    signal refreshClicked()
    signal loadEnded(bool succeeded)
    signal navigation(var request)

    function load(url) {
        if (view)
            view.url = url
    }

    function openMenu(x, y) {
        if (!view)
            return
        var rows = [{ text: qsTr("Refresh") + ZivivodeManager.lang.emptyString, func: function() { view.reload() } }]
        if (view.canGoForward)
            rows.push({ text: forwardText + ZivivodeManager.lang.emptyString, func: function() { view.goForward() } })
        if (view.canGoBack && view.navigationHistory.backItems.rowCount() > 1)
            rows.push({ text: qsTr("Back") + ZivivodeManager.lang.emptyString, func: function() { view.goBack() } })
        // Rows are 26 pixels high; the menu's own height follows only once it has laid them out.
        var height = rows.length * 26 + menu.topPadding + menu.bottomPadding
        var at = Store.menuPosition(x, y, menu.width, height, view.width, view.height)
        menu.x = view.x + at.x
        menu.y = view.y + at.y
        menu.open(rows)
    }

    Loader {
        id: viewLoader
        anchors.fill: parent
        active: page.webProfile !== null
        visible: page.storeState === "ready"
        sourceComponent: WebEngineView {
            objectName: "store_view"
            profile: page.webProfile
            backgroundColor: "transparent"
            settings.accelerated2dCanvasEnabled: true
            // Links of schemes the browser does not know never reach the desktop's handlers.
            settings.unknownUrlSchemePolicy: WebEngineSettings.DisallowUnknownUrlSchemes

            onLoadingChanged: {
                if (loadRequest.status === WebEngineView.LoadSucceededStatus)
                    page.loadEnded(true)
                else if (loadRequest.status === WebEngineView.LoadFailedStatus)
                    page.loadEnded(false)
            }
            onNavigationRequested: page.navigation(request)
            onNewViewRequested: Utils.openUrlExternally(request.requestedUrl)
            onContextMenuRequested: {
                request.accepted = true
                page.openMenu(request.x, request.y)
            }
        }
    }

    NoBrowserMessage {
        visible: !viewLoader.active
        style: page._style
    }

    VBusyIndicator {
        objectName: "store_busy"
        anchors.centerIn: parent
        width: 30
        height: 30
        running: viewLoader.active && page.storeState === "loading"
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 40
        visible: viewLoader.active && page._failed

        Text {
            objectName: "store_heading"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: (page.storeState === "overlay_error" ? qsTr("Cannot load Steam overlay") : qsTr("Cannot load store"))
                  + ZivivodeManager.lang.emptyString
            font.family: fontRegularFamily
            font.pixelSize: 20
            color: page._style.primary_window_text_color || "#ffffff"
        }

        Item { width: 1; height: 4 }

        Text {
            objectName: "store_message"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: (page.storeState === "overlay_error"
                   ? qsTr("Please wait — the store will now open without using Steam overlay")
                   : qsTr("Something went wrong...")) + ZivivodeManager.lang.emptyString
            font.family: fontRegularFamily
            font.pixelSize: 13
            color: page._style.secondary_window_text_color || "#99ffffff"
        }

        Item { width: 1; height: 24; visible: refreshButton.visible }

        TransparentButton {
            id: refreshButton
            objectName: "store_refresh"
            anchors.horizontalCenter: parent.horizontalCenter
            height: 32
            useTextWidth: true
            visible: page.storeState === "error"
            style: page._style
            text: qsTr("Refresh page") + ZivivodeManager.lang.emptyString
            onClicked: page.refreshClicked()
        }
    }

    UniversalPopup {
        id: menu
        objectName: "store_menu"
        width: 100
    }
}
