import QtQuick 2.10
import "../UI"

// Shown over the login window while the games data load after a sign-in.
Rectangle {
    id: gameAccess
    objectName: "game_access_item"

    property var style: ({})
    readonly property var _style: style || ({})

    height: 2 * Math.max(10 + label.height, 60)
    radius: 3
    border.width: 1
    border.color: _style.secondary_button_color || "#ffffff"
    color: _style.primary_window_bg_color || "#313131"

    Text {
        id: label
        objectName: "game_access_text"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.verticalCenter
        anchors.bottomMargin: 10
        width: parent.width * 0.9
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("Loading game access details...") + ZivivodeManager.lang.emptyString
        color: gameAccess._style.primary_window_text_color || "#ffffff"
        font.family: fontRegularFamily
        font.pixelSize: 16
    }

    VBusyIndicator {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.verticalCenter
        anchors.topMargin: 10
        width: 40
        height: 40
        running: gameAccess.visible
        color: gameAccess._style.primary_window_text_color || "#ffffff"
    }
}
