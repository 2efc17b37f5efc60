import QtQuick 2.12
import QtQuick.Window 2.13
import QtWebEngine 1.10
import "../../UI"
import "../../Utils.js" as Utils
import "BannerActions.js" as BannerActions

// Plays one video of the video service in the browser view: its embed page for `videoId`, a
// close button while hovered, full screen over the main window. Closing emits terminated(), on
// which its owner destroys it; an id that is not a video id closes it at once.
FocusScope {
    id: player
    objectName: "banner_video_player"

    property string videoId: ""
    // Further query parameters of the embed page, already encoded ("start=30&").
    property string customParameters: ""
    // The window shown full screen with the video in it.
    property var mainWindow: null
    readonly property string url: BannerActions.embedUrl(videoId, customParameters)
    readonly property bool hovered: hover.hovered
    readonly property bool fullScreen: _fullScreen
    // Null when the embedded browser could not be started: a message stands in for the video.
    readonly property var webProfile: ZivivodeManager.webProfile()
    readonly property var _barStyle: ((UIStyleManager.style || {}).ui_components || {}).window_buttons_bar || ({})

    property bool _fullScreen: false
    property bool _closing: false
    property var _homeParent: null
    property int _savedVisibility: Window.Windowed

    signal terminated()

    function close() {
        if (_closing)
            return
        _closing = true
        if (_fullScreen)
            _leaveFullScreen()
        terminated()
    }

    function _enterFullScreen() {
        if (_fullScreen || !mainWindow || !mainWindow.contentItem)
            return
        _savedVisibility = mainWindow.visibility
        _homeParent = player.parent
        _fullScreen = true
        player.parent = mainWindow.contentItem
        mainWindow.showFullScreen()
    }

    function _leaveFullScreen() {
        if (!_fullScreen)
            return
        _fullScreen = false
        if (mainWindow)
            mainWindow.visibility = _savedVisibility
        if (_homeParent)
            player.parent = _homeParent
    }

    Component.onCompleted: {
        if (url === "")
            Qt.callLater(close)
        else
            forceActiveFocus()
    }

    states: State {
        name: "fullScreen"
        when: player._fullScreen
        PropertyChanges { target: player; x: 0; y: 0; z: 1000
                          width: player.parent ? player.parent.width : 0
                          height: player.parent ? player.parent.height : 0 }
    }

    HoverHandler { id: hover }

    Shortcut {
        sequence: "Esc"
        onActivated: {
            if (player._fullScreen && viewLoader.item)
                viewLoader.item.triggerWebAction(WebEngineView.ExitFullScreen)
            else
                player.close()
        }
    }

    Loader {
        id: viewLoader
        anchors.fill: parent
        active: player.url !== "" && player.webProfile !== null
        sourceComponent: WebEngineView {
            profile: player.webProfile
            url: player.url
            backgroundColor: "black"
            settings.accelerated2dCanvasEnabled: true
            settings.localContentCanAccessFileUrls: false
            settings.unknownUrlSchemePolicy: WebEngineSettings.DisallowUnknownUrlSchemes
            onContextMenuRequested: request.accepted = true
            onNewViewRequested: Utils.openUrlExternally(request.requestedUrl)
            onFullScreenRequested: {
                request.accept()
                if (request.toggleOn)
                    player._enterFullScreen()
                else
                    player._leaveFullScreen()
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
        visible: player.url !== "" && player.webProfile === null

        NoBrowserMessage {}
    }

    Rectangle {
        id: closeButton
        objectName: "banner_video_close"
        anchors.top: parent.top
        anchors.right: parent.right
        width: 47
        height: 32
        visible: player.hovered && !player._fullScreen
        color: closeArea.containsMouse || closeArea.pressed
               ? (player._barStyle.primary_window_bg_color || "#1f2126")
               : (player._barStyle.secondary_window_bg_color || "#33ffffff")

        Image {
            anchors.centerIn: parent
            width: 14
            height: 14
            sourceSize: Qt.size(14, 14)
            source: UIStyleManager.img(player._barStyle.button_close_image || "")
        }

        MouseArea {
            id: closeArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: player.close()
        }
    }
}
