import QtQuick 2.10
import QtQuick.Window 2.13
import "../UI"
import "../Utils.js" as Utils

// Message dialog with one button, reused by several windows. The button emits confirmed;
// Escape, Return and Enter only close it; every hiding emits canceled. It always opens above its
// parent window and takes the focus: asked for while that window is still being made (before the
// launcher has shown it and brought it to the front), it opens once that is done. It stays on its
// screen: a long message is set wider, and one that is still too tall scrolls.
VWindow {
    id: errorWindow
    objectName: "error_window"

    property string text: ""
    property string message: qsTr("Authorization error. Please log in once again.") + ZivivodeManager.lang.emptyString
    property string buttonCaption: ""
    // Texts that come from outside (a server, a process list) are shown as plain text.
    property int textFormat: Text.AutoText
    readonly property var windowStyle: (UIStyleManager.style || {}).error_window || ({})
    readonly property string shownText: text !== "" ? text : message
    // Asked for while the parent window was still being made or not showing yet.
    property bool _showPending: false
    // One turn of the event loop has passed since the dialog (and the window it belongs to) was
    // made: whoever made the window has shown it and brought it to the front by then.
    property bool _hostSettled: false
    // The screen's room for the window, less a margin on each side.
    readonly property int _roomWidth: (screen ? Math.min(screen.width, screen.desktopAvailableWidth) : 1024) - 32
    readonly property int _roomHeight: (screen ? Math.min(screen.height, screen.desktopAvailableHeight) : 768) - 32

    signal canceled()
    signal confirmed()

    // Shows the dialog on its parent window's screen, centred on that window.
    function show() {
        var host = transientParent
        if (!_hostSettled || (host && !host.visible)) {
            _showPending = true
            return
        }
        _showPending = false
        if (host) {
            screen = host.screen
            var at = Utils.centredOn(host, width, height)
            x = at.x
            y = at.y
        }
        visible = true
        raise()
        requestActivate()
    }

    title: qsTr("Error") + ZivivodeManager.lang.emptyString
    modality: Qt.WindowModal
    resizeEnabled: false
    loaderSizeFromContent: true
    vWidth: (contentItemObject ? contentItemObject.messageWidth : 250) + 40
    vHeight: (buttonsBarItemObject ? buttonsBarItemObject.height : 0)
             + (contentItemObject ? contentItemObject.height : 0)
    backgroundColorEnabled: true
    backgroundColor: windowStyle.primary_window_bg_color || "#313131"

    onVisibleChanged: {
        if (!visible)
            canceled()
    }

    function _settle() {
        _hostSettled = true
        if (_showPending)
            show()
    }

    Component.onCompleted: Qt.callLater(_settle)

    Connections {
        target: errorWindow.transientParent
        ignoreUnknownSignals: true
        function onVisibleChanged() {
            if (errorWindow._showPending && errorWindow.transientParent.visible)
                errorWindow.show()
        }
    }

    buttonsBar: VItem {
        height: titleText.y + titleText.height

        WindowButtonsBar {
            width: parent.width
            targetWindow: errorWindow
            style: errorWindow.windowStyle
            minimizeButtonVisible: false
            maximizeButtonVisible: false
        }

        Text {
            id: titleText
            y: 15
            anchors.horizontalCenter: parent.horizontalCenter
            text: errorWindow.title
            color: errorWindow.windowStyle.primary_window_text_color || "#ffffff"
            font.family: fontRegularFamily
            font.pixelSize: 16
        }
    }

    vContentItem: VItem {
        id: content

        readonly property int messageWidth: messageView.width

        height: 20 + messageArea.height + bottomRow.height
        focus: true

        Keys.onEscapePressed: errorWindow.hide()
        Keys.onReturnPressed: errorWindow.hide()
        Keys.onEnterPressed: errorWindow.hide()
        Keys.onUpPressed: messageView.scrollUp()
        Keys.onDownPressed: messageView.scrollDown()

        Rectangle {
            y: 12
            width: parent.width
            height: 1
            opacity: 0.2
            color: errorWindow.windowStyle.primary_window_text_color || "#ffffff"
        }

        Item {
            id: messageArea
            y: 20
            width: parent.width
            height: messageView.height + 40

            MessageText {
                id: messageView
                anchors.centerIn: parent
                text: errorWindow.shownText
                textFormat: errorWindow.textFormat
                color: errorWindow.windowStyle.primary_window_text_color || "#ffffff"
                style: errorWindow.windowStyle
                maxWidth: errorWindow._roomWidth - errorWindow._marginsWidth - 40
                maxHeight: errorWindow._roomHeight - errorWindow._marginsHeight
                           - (errorWindow.buttonsBarItemObject ? errorWindow.buttonsBarItemObject.height : 0)
                           - 20 - 40 - bottomRow.height
            }
        }

        Item {
            id: bottomRow
            anchors.top: messageArea.bottom
            width: parent.width
            height: 54

            Rectangle {
                width: parent.width
                height: 1
                opacity: 0.2
                color: errorWindow.windowStyle.secondary_button_color || "#ffffff"
            }

            OrangeButton {
                objectName: "error_window_button"
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                height: 32
                useTextWidth: true
                minWidht: 80
                style: errorWindow.windowStyle
                text: (errorWindow.buttonCaption !== "" ? errorWindow.buttonCaption : qsTr("OK"))
                      + ZivivodeManager.lang.emptyString
                onClicked: {
                    errorWindow.confirmed()
                    errorWindow.hide()
                }
            }
        }
    }

    // The frame: 1 px of the style's line colour around the whole window.
    Rectangle {
        x: errorWindow.shadowLeftWidth
        y: errorWindow.shadowTopWidth
        width: errorWindow.vWidth
        height: errorWindow.vHeight
        color: "transparent"
        border.width: 1
        border.color: errorWindow.windowStyle.secondary_button_color || "#ffffff"
    }
}
