import QtQuick 2.10
import QtWebEngine 1.10
import Vantel.ui 1.0
import "../UI"
import "../Utils.js" as Utils

// The current game's own HTML page, downloaded by the game's page downloader and shown in place
// of the game page. Links that ask for a new window open in the system browser.
Item {
    id: page
    objectName: "gameScreen"

    property var mainWindow: null
    readonly property var _style: (UIStyleManager.style || {}).default_game_page || ({})
    readonly property var currentGame: ZivivodeManager.gamesController ? ZivivodeManager.gamesController.currentGame : null
    readonly property var downloader: currentGame ? currentGame.customGamePageDownloader : null
    readonly property bool inProgress: downloader !== null && downloader.inProgress === true
    readonly property bool ready: downloader !== null && downloader.isReady === true && !inProgress
    readonly property bool failed: downloader !== null && !inProgress && downloader.lastError !== GamePageDownloader.NoError
    readonly property string pageUrl: ready ? "file:" + downloader.path : ""
    // Null when the embedded browser could not be started: a message stands in for the page.
    readonly property var webProfile: ZivivodeManager.webProfile()

    function refresh() {
        if (downloader)
            downloader.loadPage()
    }

    function newGameSelected() {
        if (mainWindow)
            mainWindow.openGameScreen()
    }

    Component.onCompleted: {
        if (downloader && !downloader.isReady && !downloader.inProgress)
            downloader.loadPage()
    }

    Loader {
        id: viewLoader
        anchors.fill: parent
        active: page.pageUrl !== "" && page.webProfile !== null
        visible: !page.failed && !page.inProgress
        sourceComponent: WebEngineView {
            objectName: "html_game_page_view"
            profile: page.webProfile
            url: page.pageUrl
            settings.showScrollBars: false
            settings.unknownUrlSchemePolicy: WebEngineSettings.DisallowUnknownUrlSchemes
            onContextMenuRequested: request.accepted = true
            onNewViewRequested: {
                console.info("onNewViewRequested " + request.requestedUrl)
                Utils.openUrlExternally(request.requestedUrl)
            }
        }
    }

    NoBrowserMessage {
        visible: page.webProfile === null && !page.failed && !page.inProgress
        style: page._style
    }

    VBusyIndicator {
        anchors.centerIn: parent
        width: 50
        height: 50
        running: page.inProgress || (viewLoader.item !== null && viewLoader.item.loading)
    }

    Column {
        anchors.centerIn: parent
        spacing: 12
        visible: page.failed

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Could not load the page content.") + ZivivodeManager.lang.emptyString
            font.family: fontRegularFamily
            font.pixelSize: 15
            color: page._style.primary_window_text_color || "#ffffff"
        }

        TransparentButton {
            objectName: "html_game_page_retry"
            anchors.horizontalCenter: parent.horizontalCenter
            useTextWidth: true
            style: page._style
            text: qsTr("Try again") + ZivivodeManager.lang.emptyString
            onClicked: page.refresh()
        }
    }
}
