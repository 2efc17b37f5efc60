import QtQuick 2.10
import QtWebEngine 1.10
import "../UI"
import "../Utils.js" as Utils

// A configured web page as a tab of the main window. Without an address, or after a failed load,
// it says so and offers to load the page again.
Item {
    id: tab
    objectName: customObjectName

    property var mainWindow: null
    property string pageUrl: ""
    property string customObjectName: ""
    property bool error: false
    readonly property var tabStyle: (UIStyleManager.style || {}).default_game_page || ({})
    // Null when the embedded browser could not be started: a message stands in for the page.
    readonly property var webProfile: ZivivodeManager.webProfile()
    readonly property var view: viewLoader.item

    function newGameSelected() {}

    onPageUrlChanged: if (pageUrl === "") error = true
    Component.onCompleted: if (pageUrl === "") error = true

    Loader {
        id: viewLoader
        anchors.fill: parent
        active: tab.webProfile !== null
        sourceComponent: WebEngineView {
            objectName: "html_tab_view"
            profile: tab.webProfile
            url: tab.pageUrl
            visible: !tab.error && !loading
            backgroundColor: "transparent"
            settings.showScrollBars: false
            settings.unknownUrlSchemePolicy: WebEngineSettings.DisallowUnknownUrlSchemes

            onContextMenuRequested: request.accepted = true
            onNewViewRequested: Utils.openUrlExternally(request.requestedUrl)
            onLoadingChanged: tab.error = loadRequest.status === WebEngineView.LoadFailedStatus
        }
    }

    NoBrowserMessage {
        visible: !viewLoader.active
        style: tab.tabStyle
    }

    VBusyIndicator {
        objectName: "html_tab_busy"
        anchors.centerIn: parent
        width: 30
        height: 30
        running: tab.view !== null && tab.view.loading
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 40
        spacing: 20
        visible: viewLoader.active && tab.error

        Text {
            objectName: "html_tab_error"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Could not load the page content.") + ZivivodeManager.lang.emptyString
            font.family: fontRegularFamily
            font.pixelSize: 13
            color: tab.tabStyle.primary_window_text_color || "#ffffff"
        }

        TransparentButton {
            objectName: "html_tab_retry"
            anchors.horizontalCenter: parent.horizontalCenter
            height: 28
            textSize: 15
            useTextWidth: true
            autoWidthSideMargin: 10
            style: tab.tabStyle
            text: qsTr("Try again") + ZivivodeManager.lang.emptyString
            onClicked: if (tab.view) tab.view.reload()
        }
    }
}
