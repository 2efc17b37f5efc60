import QtQuick 2.10
import QtQuick.Window 2.13
import "../UI"
import "../Utils.js" as Utils

// Tells the user that the chosen disk lacks space; "Try again" confirms, "Discard" cancels. It stays
// on its screen: a long message is set wider, and one that is still too tall scrolls.
VWindow {
    id: diskSpaceWindow
    objectName: "not_enough_disk_space_window"

    property string message: ""
    property string text: message
    property bool buttonRetryEnabled: true
    property bool buttonDiscardEnabled: true
    readonly property var windowStyle: (UIStyleManager.style || {}).error_window || ({})
    // The screen's room for the window, less a margin on each side.
    readonly property int _roomWidth: (screen ? Math.min(screen.width, screen.desktopAvailableWidth) : 1024) - 32
    readonly property int _roomHeight: (screen ? Math.min(screen.height, screen.desktopAvailableHeight) : 768) - 32

    signal canceled()
    signal confirmed()

    function confirm() {
        confirmed()
        hide()
    }

    function cancel() {
        canceled()
        hide()
    }

    function show() {
        var host = transientParent
        if (host) {
            screen = host.screen
            var at = Utils.centredOn(host, width, height)
            x = at.x
            y = at.y
        }
        visible = true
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

    buttonsBar: Item {
        height: titleText.y + titleText.height

        WindowButtonsBar {
            width: parent.width
            targetWindow: diskSpaceWindow
            style: diskSpaceWindow.windowStyle
            minimizeButtonVisible: false
            maximizeButtonVisible: false
            onCloseClicked: diskSpaceWindow.canceled()
        }

        Text {
            id: titleText
            y: 15
            anchors.horizontalCenter: parent.horizontalCenter
            text: diskSpaceWindow.title
            color: diskSpaceWindow.windowStyle.primary_window_text_color || "#ffffff"
            font.family: fontRegularFamily
            font.pixelSize: 16
        }
    }

    vContentItem: Item {
        readonly property int messageWidth: messageText.width

        height: messageArea.y + messageArea.height + bottomRow.height
        focus: true

        Keys.onReturnPressed: diskSpaceWindow.confirm()
        Keys.onEnterPressed: diskSpaceWindow.confirm()
        Keys.onEscapePressed: diskSpaceWindow.cancel()
        Keys.onUpPressed: messageText.scrollUp()
        Keys.onDownPressed: messageText.scrollDown()

        Rectangle {
            y: 12
            width: parent.width
            height: 1
            opacity: 0.2
            color: diskSpaceWindow.windowStyle.primary_window_text_color || "#ffffff"
        }

        Item {
            id: messageArea
            y: 20
            width: parent.width
            height: messageText.height + 40

            MessageText {
                id: messageText
                anchors.centerIn: parent
                wrapMode: Text.Wrap
                text: diskSpaceWindow.text
                color: diskSpaceWindow.windowStyle.primary_window_text_color || "#ffffff"
                style: diskSpaceWindow.windowStyle
                maxWidth: diskSpaceWindow._roomWidth - diskSpaceWindow._marginsWidth - 40
                maxHeight: diskSpaceWindow._roomHeight - diskSpaceWindow._marginsHeight
                           - (diskSpaceWindow.buttonsBarItemObject ? diskSpaceWindow.buttonsBarItemObject.height : 0)
                           - messageArea.y - 40 - bottomRow.height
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
                color: diskSpaceWindow.windowStyle.primary_window_text_color || "#ffffff"
            }

            TransparentButton {
                id: retryButton
                objectName: "retry_button"
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                height: 32
                useTextWidth: true
                visible: diskSpaceWindow.buttonRetryEnabled
                style: diskSpaceWindow.windowStyle
                text: qsTr("Try again") + ZivivodeManager.lang.emptyString
                onClicked: diskSpaceWindow.confirm()
            }

            TransparentButton {
                objectName: "discard_button"
                anchors.right: retryButton.visible ? retryButton.left : parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                height: 32
                useTextWidth: true
                visible: diskSpaceWindow.buttonDiscardEnabled
                style: diskSpaceWindow.windowStyle
                text: qsTr("Discard") + ZivivodeManager.lang.emptyString
                onClicked: diskSpaceWindow.cancel()
            }
        }
    }
}
