import QtQuick 2.10
import QtQuick.Window 2.13
import "../UI"

// A fixed dialog of the settings window: title bar with a close button, the title 15 px from
// the top over a line, the body, and a 54 px bottom row under a line.
VWindow {
    id: dialog

    property string styleSection: "error_window"
    readonly property var windowStyle: (UIStyleManager.style || {})[styleSection] || ({})
    property Component body: Item {}
    property Component buttons: Item {}
    property bool framed: false

    signal closeClicked()

    function showCentered(host) {
        if (host) {
            transientParent = host
            screen = host.screen
            x = host.x + (host.width - width) / 2
            y = host.y + (host.height - height) / 2
        }
        show()
        raise()
        requestActivate()
    }

    modality: Qt.ApplicationModal
    resizeEnabled: false
    loaderSizeFromContent: true
    vHeight: (buttonsBarItemObject ? buttonsBarItemObject.height : 0) + (contentItemObject ? contentItemObject.height : 0)
    backgroundColorEnabled: true
    backgroundColor: windowStyle.primary_window_bg_color || "#313131"

    buttonsBar: Item {
        height: titleText.y + titleText.height

        WindowButtonsBar {
            width: parent.width
            targetWindow: dialog
            style: dialog.windowStyle
            minimizeButtonVisible: false
            maximizeButtonVisible: false
            onCloseClicked: dialog.closeClicked()
        }

        Text {
            id: titleText
            y: 15
            anchors.horizontalCenter: parent.horizontalCenter
            text: dialog.title
            textFormat: Text.PlainText
            color: dialog.windowStyle.primary_window_text_color || "#ffffff"
            font.family: fontRegularFamily
            font.pixelSize: 16
        }
    }

    vContentItem: Item {
        height: 13 + bodyLoader.height + 54

        Rectangle {
            y: 12
            width: parent.width
            height: 1
            opacity: 0.2
            color: dialog.windowStyle.primary_window_text_color || "#ffffff"
        }

        Loader {
            id: bodyLoader
            y: 13
            width: parent.width
            sourceComponent: dialog.body
        }

        Item {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 54

            Rectangle {
                width: parent.width
                height: 1
                opacity: 0.2
                color: dialog.windowStyle.secondary_button_color || "#ffffff"
            }

            Loader {
                anchors.fill: parent
                sourceComponent: dialog.buttons
            }
        }
    }

    Rectangle {
        visible: dialog.framed
        x: dialog.shadowLeftWidth
        y: dialog.shadowTopWidth
        width: dialog.vWidth
        height: dialog.vHeight
        color: "transparent"
        border.width: 1
        border.color: dialog.windowStyle.secondary_button_color || "#ffffff"
    }
}
