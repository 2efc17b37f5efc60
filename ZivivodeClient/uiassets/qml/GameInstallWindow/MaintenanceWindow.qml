import QtQuick 2.10
import QtQuick.Window 2.13
import "../UI"
import "../Utils.js" as Utils

// Shows the current game's maintenance notice; its links open in the system browser.
VWindow {
    id: maintenanceWindow
    objectName: "maintenance_window"

    readonly property var windowStyle: (UIStyleManager.style || {}).maintenance_window || ({})
    readonly property var game: ZivivodeManager.gamesController ? ZivivodeManager.gamesController.currentGame : null
    readonly property var maintenance: game ? game.maintenance : null
    readonly property string noticeTitle: maintenance && maintenance.title ? String(maintenance.title) : ""
    readonly property string noticeMessage: maintenance && maintenance.message ? String(maintenance.message) : ""

    signal closed()

    function openWindow() {
        var host = transientParent
        if (host) {
            screen = host.screen
            x = host.x + (host.width - width) / 2
            y = host.y + (host.height - height) / 2
        }
        show()
        requestActivate()
    }

    title: noticeTitle
    modality: Qt.ApplicationModal
    resizeEnabled: false
    vWidth: 442
    vHeight: 312
    backgroundColorEnabled: true
    backgroundColor: windowStyle.primary_window_bg_color || "#313131"

    onActiveChanged: if (active) EventsTracker.trackScreen("Maintenance window")
    onVisibleChanged: if (!visible) closed()

    vContentItem: Item {
        id: content

        readonly property var s: maintenanceWindow.windowStyle

        Item {
            id: header
            width: parent.width
            height: 56

            Image {
                id: icon
                anchors.left: parent.left
                anchors.leftMargin: 16
                y: 12
                width: 32
                height: 32
                source: content.s.attention_icon ? UIStyleManager.img(content.s.attention_icon) : ""
            }

            Text {
                objectName: "maintenance_title"
                anchors.left: icon.right
                anchors.leftMargin: 13
                anchors.verticalCenter: icon.verticalCenter
                width: 365
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: maintenanceWindow.noticeTitle
                font.family: fontRegularFamily
                font.pixelSize: 20
                color: content.s.primary_window_text_color || "#ffffff"
            }

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                opacity: 0.2
                color: content.s.secondary_button_color || "#ffffff"
            }
        }

        Flickable {
            id: view
            objectName: "maintenance_view"
            anchors.top: header.bottom
            anchors.bottom: bottom.top
            x: 16
            width: parent.width - 32
            contentHeight: messageText.height + 32
            clip: true
            visible: maintenanceWindow.noticeMessage !== ""

            Text {
                id: messageText
                objectName: "maintenance_message"
                y: 16
                width: view.width - 12
                wrapMode: Text.Wrap
                textFormat: Text.RichText
                text: maintenanceWindow.noticeMessage
                font.family: fontRegularFamily
                font.pixelSize: 13
                color: content.s.primary_window_text_color || "#ffffff"
                linkColor: content.s.window_links_text_color || "#4da3ff"
                onTextChanged: view.contentY = 0
                onLinkActivated: Utils.openUrlExternally(link)

                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.NoButton
                    cursorShape: parent.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                }
            }
        }

        MyScrollBar {
            anchors.top: view.top
            anchors.bottom: view.bottom
            anchors.right: parent.right
            width: 8
            flickable: view
            style: content.s
            visible: view.visible && view.contentHeight > view.height
        }

        Text {
            objectName: "maintenance_placeholder"
            anchors.top: header.bottom
            anchors.bottom: bottom.top
            width: parent.width
            visible: maintenanceWindow.noticeMessage === ""
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            text: qsTr("You will be able to play the game after maintenance is finished.") + ZivivodeManager.lang.emptyString
            font.family: fontRegularFamily
            font.pixelSize: 13
            color: content.s.secondary_window_text_color || "#80ffffff"
        }

        Item {
            id: bottom
            anchors.bottom: parent.bottom
            width: parent.width
            height: 62

            Rectangle {
                width: parent.width
                height: 1
                opacity: 0.2
                color: content.s.secondary_button_color || "#ffffff"
            }

            OrangeButton {
                objectName: "maintenance_ok"
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                height: 32
                useTextWidth: true
                minWidht: 80
                style: content.s
                text: qsTr("OK") + ZivivodeManager.lang.emptyString
                onClicked: maintenanceWindow.hide()
            }
        }
    }
}
