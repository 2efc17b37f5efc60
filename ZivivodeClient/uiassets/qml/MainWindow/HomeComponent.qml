import QtQuick 2.10
import QtWebEngine 1.10
import "../UI"
import "../Utils.js" as Utils
import "HomePage.js" as HomePage

// The home screen: the publisher's home page, unpacked by the home-page downloader, connected to
// the launcher's object "core" over the web channel at ZivivodeManager.webCore.port.
Item {
    id: home
    objectName: "homeScreen"

    property var mainWindow: null
    readonly property var homeStyle: (UIStyleManager.style || {}).home_screen || ({})
    readonly property var downloader: HomePageDownloader
    readonly property bool pageReady: downloader !== null && downloader.ready === true
    readonly property bool pageError: downloader !== null && downloader.isError === true
    // An update under way, also one asked for again after a failure.
    readonly property bool pageUpdating: downloader !== null && downloader.updating === true
    readonly property string pageUrl: pageReady ? HomePage.fileUrl(downloader.homePagePath) : ""
    readonly property var webCore: ZivivodeManager.webCore
    // Null when the embedded browser could not be started: a message stands in for the page.
    readonly property var webProfile: ZivivodeManager.webProfile()
    readonly property var view: viewLoader.item

    function newGameSelected() {}

    function openConnection() {
        if (!view)
            return
        view.runJavaScript(HomePage.openConnectionScript(webCore ? webCore.port : 0,
                                                         vApp.settingsManager.languageCode(),
                                                         ZivivodeManager.lang.rtl))
    }

    Component.onCompleted: {
        EventsTracker.trackScreen("Home screen")
        if (webCore)
            webCore.init()
    }

    Connections {
        target: ZivivodeManager.lang
        function onCodeChanged() {
            if (home.view)
                home.view.runJavaScript(HomePage.changeLangScript(ZivivodeManager.lang.code, ZivivodeManager.lang.rtl))
        }
    }

    Loader {
        id: viewLoader
        anchors.fill: parent
        active: home.webProfile !== null
        sourceComponent: WebEngineView {
            objectName: "home_view"
            profile: home.webProfile
            url: home.pageUrl
            visible: home.pageReady
            backgroundColor: "transparent"
            settings.showScrollBars: false
            settings.unknownUrlSchemePolicy: WebEngineSettings.DisallowUnknownUrlSchemes

            onContextMenuRequested: request.accepted = true
            onLoadingChanged: {
                if (loadRequest.status === WebEngineView.LoadSucceededStatus)
                    home.openConnection()
            }
            onNewViewRequested: Utils.openUrlExternally(request.requestedUrl)
        }
    }

    NoBrowserMessage {
        visible: !viewLoader.active
        style: home.homeStyle
    }

    VBusyIndicator {
        objectName: "home_busy"
        anchors.centerIn: parent
        width: 30
        height: 30
        running: viewLoader.active && (home.pageUpdating
                                       || (!home.pageError && ((home.view && home.view.loading) || !home.pageReady)))
    }

    // A page that could not be loaded: the message, and "Try again", which asks for it again.
    Column {
        anchors.centerIn: parent
        width: parent.width - 40
        spacing: 20
        visible: viewLoader.active && home.pageError && !home.pageUpdating

        Text {
            objectName: "home_error"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Could not load the page content.\nPlease try again later.") + ZivivodeManager.lang.emptyString
            font.family: fontRegularFamily
            font.pixelSize: 13
            color: home.homeStyle.primary_window_text_color || "#ffffff"
        }

        TransparentButton {
            objectName: "home_retry"
            anchors.horizontalCenter: parent.horizontalCenter
            height: 28
            textSize: 15
            useTextWidth: true
            autoWidthSideMargin: 10
            style: home.homeStyle
            text: qsTr("Try again") + ZivivodeManager.lang.emptyString
            onClicked: home.downloader.updateHomePage()
        }
    }
}
