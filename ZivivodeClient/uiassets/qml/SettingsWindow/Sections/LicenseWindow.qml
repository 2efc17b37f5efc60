import QtQuick 2.10
import QtQuick.Window 2.13
import "../../UI"
import "../../Utils.js" as Utils

// Shows one licence text; its links open in the system browser.
VWindow {
    id: licenseWindow
    objectName: "license_window"

    readonly property var windowStyle: (UIStyleManager.style || {}).license_window || ({})
    property string text: ""

    // Centred on the settings window, within its screen: the licence is taller than the settings.
    function showCentered(host) {
        if (host) {
            transientParent = host
            screen = host.screen
            var at = Utils.centredOn(host, width, height)
            x = at.x
            y = at.y
        }
        show()
        raise()
        requestActivate()
    }

    title: qsTr("License agreement") + ZivivodeManager.lang.emptyString
    modality: Qt.ApplicationModal
    resizeEnabled: false
    vWidth: 480
    vHeight: 640
    backgroundColorEnabled: true
    backgroundColor: windowStyle.primary_window_bg_color || "#313131"

    buttonsBar: Item {
        height: 45

        WindowButtonsBar {
            width: parent.width
            targetWindow: licenseWindow
            style: licenseWindow.windowStyle
            minimizeButtonVisible: false
            maximizeButtonVisible: false
        }

        Text {
            anchors.left: parent.left
            anchors.leftMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            text: licenseWindow.title
            color: licenseWindow.windowStyle.primary_window_text_color || "#ffffff"
            font.family: fontRegularFamily
            font.pixelSize: 16
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            opacity: 0.2
            color: licenseWindow.windowStyle.secondary_button_color || "#ffffff"
        }
    }

    vContentItem: Item {
        Flickable {
            id: view
            objectName: "license_view"
            anchors.fill: parent
            anchors.bottomMargin: 50
            contentHeight: licenseText.height + 48
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Text {
                id: licenseText
                objectName: "license_text"
                x: 24
                y: 24
                width: view.width - 48
                // At word boundaries; a word longer than the line (an address) breaks anywhere.
                wrapMode: Text.Wrap
                textFormat: Text.RichText
                text: licenseWindow.text
                font.family: fontRegularFamily
                font.pixelSize: 13
                color: licenseWindow.windowStyle.primary_window_text_color || "#ffffff"
                onTextChanged: view.contentY = 0
                onLinkActivated: Utils.openUrlExternally(link)

                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.NoButton
                    cursorShape: parent.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                }
            }
        }

        Item {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 50

            Rectangle {
                width: parent.width
                height: 1
                opacity: 0.2
                color: licenseWindow.windowStyle.secondary_button_color || "#ffffff"
            }

            TransparentButton {
                objectName: "license_close"
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                height: 32
                textSize: 13
                useTextWidth: true
                style: licenseWindow.windowStyle
                text: qsTr("Close") + ZivivodeManager.lang.emptyString
                onClicked: licenseWindow.hide()
            }
        }
    }
}
